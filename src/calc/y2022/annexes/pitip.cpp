// The PIT/IP annex: its tree, its computed boxes, the totals it takes from PIT/WZ and its checks.

#include "calc/y2022/annexes/pitip.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"

using Ex2022::Komunikat;

namespace pitip_cpp {

// The boxes use the result straight away, so they must sit inside a TPITIP; SumujPITWZ tests it
// for null.
TPITIP* IpZal(const TFormNode* p) {
    return p->GetContextClass<TPITIP>();
}
QString IpNumer(TFormNode* p) {
    // A null pointer, or a node that is not a form box, gives an empty text. A message can
    // therefore still be built when the return has no such box.
    auto* b = dynamic_cast<TPoleFormularza*>(p);
    return b ? b->NumerPola() : QString();
}

// The box of a class below a node, searched depth-first.
TFormNode* IpZnajdzKlase(TFormNode* pNode, const QString& pKlasa) {
    return FirstDescendantOfClass(pNode, pKlasa);
}
// The part of a PIT/WZ list sum: the sum box, then its part.
QVariant IpCzescWZ(TFormNode* pPITWZ, const char* pSuma, const char* pCzesc) {
    // Works in two steps, first the sum box below the annex and then its part below that sum, so
    // the part is taken from the right sum. A part that is absent or empty gives an invalid
    // variant, which means "no amount" and not zero.
    auto* p = dynamic_cast<TPFKwotowe*>(
        IpZnajdzKlase(IpZnajdzKlase(pPITWZ, QString::fromLatin1(pSuma)), QString::fromLatin1(pCzesc)));
    return NiePuste(p) ? QVariant::fromValue(p->GetValue()) : QVariant();
}
QVariant IpDodajWarianty(const QVariant& a, const QVariant& b) {
    // An invalid variant is neutral: nothing plus 200,00 is 200,00, and two invalid ones stay
    // invalid, so a total without any amount can still end as an empty box. Two valid ones must
    // both hold a Currency.
    if (!a.isValid()) return b;
    if (!b.isValid()) return a;
    return QVariant::fromValue(a.value<Currency>() + b.value<Currency>());
}
std::optional<Currency> IpZWariantu(const QVariant& v) {
    // The test is needed because reading a Currency from an invalid variant would give a default
    // value, and an empty total would turn into 0,00.
    if (!v.isValid()) return std::nullopt;
    return v.value<Currency>();
}

// A PIT-36L, or a scale-rate return in its S variant.
bool IpNie36(const TFormNode* p) {
    TPITSkala* r = PITBZeznanieSkala(p);
    // A null r gives true as well, so an annex for which no return is found is treated like one
    // attached to a PIT-36L.
    return !r || r->GetSTypeFormul();
}
bool IpFlagaRoku(const TFormNode* p) {
    // A missing flag box, or one that is not a TPFLogiczne, gives false: the year counts as exempt
    // only if the box is there and ticked.
    auto* f = dynamic_cast<TPFLogiczne*>(PITBFlagaRokuZwolnienia(p));
    return f && f->GetValue();
}

// --- boxes no other file names ---

class TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // An empty box reads as zero, so both empty and 0,00 end the check here.
        if (WartoscNiePustego(this) <= Currency()) return;
        TFormulDataList* b = PITBListaOsoby(this, QStringLiteral("TPITB"));
        // A PIT/B list that exists but has no annex in it counts the same as no list.
        if (b && b->Count() > 0) return;
        const QString o = PITBSlowoOsoby(this);
        AddErr(errMid,
               Komunikat(QStringLiteral(
                   "Na PIT/IP %s podano dochód z kwalifikowanych praw niepodlegający opodatkowaniu "
                   "stawką 5%%, o której mowa w art. 30ca ust. 1 ustawy, niekorzystający ze "
                   "zwolnienia na podstawie art. 44 ust. 7a ustawy, a do tego samego zeznania nie "
                   "dołączono PIT/B %s.")),
               {o, o});
    }
};

class TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // Tests for emptiness and not for an amount, so a typed 0,00 is checked further, unlike in
        // the class above.
        if (GetEmpty()) return;
        TPITSkala* r = PITBZeznanieSkala(this);
        // The first stage deals with the wrong kind of return: one without the tax scale, or a
        // PIT-36 in its S variant. It returns so that the second message, about the tick box, is
        // not added on top.
        if (!r || (ZeznaniePIT36(r) && r->GetSTypeFormul())) {
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Dochód z kwalifikowanych praw niepodlegają\u00ADcy opodatkowaniu "
                               "stawką 5%, o której mowa w art. 30ca ust. 1 ustawy, korzystający ze "
                               "zwolnienia na podstawie art. 44 ust. 7a ustawy podaje się tylko "
                               "wtedy, gdy PIT/IP jest załącznikiem do PIT-36.")));
            return;
        }
        // An ordinary PIT-36 with the exemption year ticked is what passes here. An ordinary
        // PIT-36 without the tick, or a scale-rate return that is not a PIT-36, goes on to the
        // message.
        if (!r->GetSTypeFormul() && ZeznaniePIT36(r) && IpFlagaRoku(this)) return;
        AddErr(errMid,
               Komunikat(QStringLiteral(
                   "Poz. %s i %s na PIT/IP wypełniają podatnicy, którzy zaznaczyli na PIT-36 kwadrat "
                   "w poz. %s - popraw wprowadzone dane.")),
               {NumerPola(), IpNumer(IpZal(this)->PITIP_DochKwNiePodlOpodZwArt44Ust7a),
                IpNumer(PITBFlagaRokuZwolnienia(this))});
    }
};

// Box 24: the exempt part of box 21 on an ordinary PIT-36 of an exemption year.
class TPITIP_DochKwNiePodlOpodZwArt44Ust7a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // The source is the second part below the box, the income that uses the exemption, and not
        // the sum of both parts.
        TKwota2Nieujemna* b21 = z->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1
                                    ->PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a;
        if (NiePuste(b21)) {
            // The amount is copied before the return is examined. On a return that must not carry
            // it, the value therefore stays visible beside the error.
            SetValue(b21->GetValue());
            // Applies to a PIT-36L, an S variant or no return found. The message names the return
            // by its caption, with an empty text if there is none, and the return below ends the
            // calculation there.
            if (IpNie36(this)) {
                TFormularz* f = PITBZeznanie(this);
                AddErr(
                    errMid,
                    Komunikat(QStringLiteral("Poz. %s i %s na PIT/IP nie wypełniają podatnicy, którzy PIT/IP "
                                             "załączają do %s - popraw dane.")),
                    {NumerPola(), b21->NumerPola(), f ? f->GetCaption() : QString()});
                return;
            }
        } else {
            SetEmpty(true);
        }
        TPITSkala* r = PITBZeznanieSkala(this);
        if (!ZeznaniePIT36Zaznaczone(r)) return;
        if (!r->GetSTypeFormul() && IpFlagaRoku(this)) return;
        if (!GetEmpty() && !NiePuste(b21))
            AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "Poz. %s i %s na PIT/IP wypełniają podatnicy, którzy zaznaczyli na PIT-36 "
                       "kwadrat w poz. %s - popraw wprowadzone dane.")),
                   {b21->NumerPola(), NumerPola(), IpNumer(PITBFlagaRokuZwolnienia(this))});
    }
};

// Box 25: the year of the exemption, always typed.
class TPITIP_RokObjZwolArt44Ust7a : public Ex2022::UPITClasses::TABSRok {
public:
    using TABSRok::TABSRok;
    // The mark of a result field is cleared after the base has finished, so whatever the base left
    // in it is overridden and the box stays one for typing.
    void AfterCalculate() override {
        TABSRok::AfterCalculate();
        SetIsResultField(false);
    }
    void DoCheckErrors() override {
        TABSRok::DoCheckErrors();
        if (!GetIsCheckAllErrors()) return;
        TPITIP* z = IpZal(this);
        // The year and the amount go together. This box reports a missing year beside a filled
        // amount, and TPITIP_KwObjZwolArt44Ust7a reports the opposite case.
        if (GetEmpty()) {
            if (NiePuste(z->PITIP_KwObjZwolArt44Ust7a))
                AddErr(errLow, Komunikat(QStringLiteral(
                                   "Nie podano roku podatkowego objętego zwolnieniem, o którym mowa "
                                   "w art. 44 ust. 7a ustawy, pomimo podania kwoty.")));
            return;
        }
        // For a return for 2022 the exempt year must be one of the five before it, so 2017 and
        // 2021 pass while 2016 and 2022 are reported.
        if (GetValue() < 2017 || GetValue() > 2021)
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać "
                               "przez 5 lat następujących bezpośrednio po roku, w którym korzystano "
                               "ze zwolnienia.")));
        TPITSkala* r = PITBZeznanieSkala(this);
        // The comparison is made for a PIT-36 and when no scale-rate return is found. For another
        // scale-rate return the pointer stays null and the test below is skipped; an empty year in
        // the main return is not a difference either.
        auto* rok =
            dynamic_cast<TPFNumeryczne*>((!r || ZeznaniePIT36(r)) ? PITBRokZwolnienia(this) : nullptr);
        if (NiePuste(rok) && rok->GetValue() != GetValue())
            AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "Rok podatkowy objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy "
                       "wpisany w poz. %s różni się od roku z poz. %s z zeznania głównego.")),
                   {NumerPola(), rok->NumerPola()});
    }
};

class TPITIP_KwObjZwolArt44Ust7a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // Runs in a full check only, like its counterpart in the year box, so that typing the year
        // first does not bring up a message about the amount at once.
        if (GetIsCheckAllErrors() && GetEmpty() && NiePuste(IpZal(this)->PITIP_RokObjZwolArt44Ust7a))
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie podano 20% kwoty dochodu wykazanego w załączniku PIT/IP "
                               "składanym za rok podatkowy objęty zwolnieniem, o którym mowa w art. "
                               "44 ust. 7a ustawy, pomimo podania roku.")));
    }
};

// Boxes 27 and 28: the loss against the add-back.
class TPITIP_StrataKwPrawPoDoliczArt44Ust7fI7l : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // A loss of 1000,00 and an add-back of 300,00 leave 700,00 here and 0,00 in box 28. One filled
    // source is enough to fill the box, with the other read as zero; with both empty it is
    // emptied.
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        if (!NiePuste(z->PITIP_StratZKwPrawWlasWBiezacRok) && !NiePuste(z->PITIP_KwObjZwolArt44Ust7a))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_StratZKwPrawWlasWBiezacRok) -
                                   WartoscNiePustego(z->PITIP_KwObjZwolArt44Ust7a)));
    }
};
class TPITIP_DochKwPrawPoDoliczArt44Ust7fI7l : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The mirror of box 27, with the two sources swapped: a loss of 300,00 and an add-back of
    // 1000,00 give 700,00 here and 0,00 there. Because both are cut at zero, no more than one of
    // them can be above it.
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        if (!NiePuste(z->PITIP_StratZKwPrawWlasWBiezacRok) && !NiePuste(z->PITIP_KwObjZwolArt44Ust7a))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_KwObjZwolArt44Ust7a) -
                                   WartoscNiePustego(z->PITIP_StratZKwPrawWlasWBiezacRok)));
    }
};

// Kept only on a scale-rate return.
class TPITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // This box checks the pair together with PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a, which is
        // created as a plain amount without a check of its own.
        if (PITBZeznanieSkala(this)) return;
        TPITIP* z = IpZal(this);
        // The message names both boxes but is attached to the first filled one, so the user gets
        // it once. With both empty the pointer is null and nothing is reported.
        TFormNode* pierwszy = NiePuste(z->PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a)
                                  ? z->PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a
                              : NiePuste(this) ? this
                                               : nullptr;
        if (pierwszy)
            pierwszy->AddErr(
                errMid,
                Komunikat(QStringLiteral("Kwoty w poz. %s-%s podaje się tylko wtedy, gdy PIT/IP jest "
                                         "załącznikiem do PIT-36 lub PIT-36S.")),
                {z->PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a->NumerPola(), NumerPola()});
    }
};

// Box 29 (whole złoty).
class TPITIP_PodstOblPodatPoZwoln : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // The cut at zero covers the whole expression and not its single steps. Income of 500,00
        // less 800,00 plus an add-back of 400,00 gives 100,00; cutting after the first subtraction
        // would give 400,00. The box is filled even if its five sources are empty, and then holds
        // 0.
        SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_KwDochOblArt30caUst4) -
                               WartoscNiePustego(z->PITIP_KwDochPodlOpodZwArt44Ust7a) +
                               WartoscNiePustego(z->PITIP_DochKwPrawPoDoliczArt44Ust7fI7l) -
                               WartoscNiePustego(z->PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a) -
                               WartoscNiePustego(z->PITIP_KwDochPodlOpodZwArt21Ust1Pkt63b)));
    }
};

// The hidden totals Z and M of the person's PIT/WZ annexes.
class TPITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    // Called by SumujPITWZ for one PIT/WZ at a time. It joins unsettled receivables with
    // liabilities settled in the year, the two sums that raise a loss or lower the tax base.
    QVariant KwotaZPITWZ(TFormNode* w) override {
        return IpDodajWarianty(IpCzescWZ(w, "TPITWZ_SumaKwWartWierzytDluzNieUreg",
                                         "TPITWZ_ppSumaKwWartWierzytDluzNieUregNaPITIP"),
                               IpCzescWZ(w, "TPITWZ_SumaKwWartZobowWierzUregWRok",
                                         "TPITWZ_ppSumaKwWartZobowWierzUregWRokNaPITIP"));
    }
    // With no PIT/WZ, or with none of these parts filled, the sum stays invalid and the box is
    // emptied.
    void DoCalculate() override { UstawLubOproznij(this, IpZWariantu(SumujPITWZ().Value)); }
};
class TPITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    // The opposite pair: unsettled liabilities and receivables settled in the year, which lower a
    // loss or raise the tax base.
    QVariant KwotaZPITWZ(TFormNode* w) override {
        return IpDodajWarianty(
            IpCzescWZ(w, "TPITWZ_SumaKwWartZobowWierzNieUreg", "TPITWZ_ppSumaKwWartZobowWierzNieUregNaPITIP"),
            IpCzescWZ(w, "TPITWZ_SumaKwWartWierzytDluzUregWRok",
                      "TPITWZ_ppSumaKwWartWierzytDluzUregWRokNaPITIP"));
    }
    // The sum itself is shared with the Z total; the override above is what makes the two differ.
    void DoCalculate() override { UstawLubOproznij(this, IpZWariantu(SumujPITWZ().Value)); }
};

// Boxes 30, 32, 36 and 37 take a PIT/WZ total: a typed value that differs names the PIT/WZ.
class TIpPoleZWZ : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    TError* ValueNotEqualMessage() override {
        const QString o = PITBSlowoOsoby(this);
        // The two texts separate a PIT/WZ that exists but carries a different amount from one that
        // is not attached. Their arguments are ordered differently: the first text opens with the
        // box number, the second with the word for the person.
        if (SumujPITWZ().WZExists)
            return new TError(
                errHigh,
                Komunikat(QStringLiteral("Do poz. %s zostanie przeniesiona (po uwzględnieniu warunków "
                                         "wymienionych na PIT/IP) kwota z załącznika PIT/WZ %s. Proszę "
                                         "wypełnić odpowiednie pozycje w załączniku PIT/WZ %s.")),
                {NumerPola(), o, o});
        return new TError(
            errHigh,
            Komunikat(QStringLiteral("Nie załączono załącznika PIT/WZ %s. Do poz. %s zostanie przeniesiona "
                                     "(po uwzględnieniu warunków wymienionych na PIT/IP) kwota z załącznika "
                                     "PIT/WZ %s - proszę załączyć PIT/WZ %s i wypełnić na nim odpowiednie "
                                     "pozycje.")),
            {o, NumerPola(), o, o});
    }

protected:
    // Returned as an optional, so an empty hidden total leaves the box that takes it empty and
    // does not fill it with 0,00.
    std::optional<Currency> Z() {
        return KwotaNiePustego(IpZal(this)->PITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP);
    }
    // The counterpart of Z(). Box 32 takes it when there is a loss and box 36 when there is none.
    std::optional<Currency> M() {
        return KwotaNiePustego(IpZal(this)->PITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP);
    }
    // Reads the loss after the add-back, box 27, and not the loss entered for the year. A loss
    // that the add-back has used up entirely thus counts as no loss.
    Currency Strata() { return WartoscNiePustego(IpZal(this)->PITIP_StrataKwPrawPoDoliczArt44Ust7fI7l); }
    // Boxes 36 and 37 apply without a loss (27 empty or 0,00).
    bool BezStraty() { return Strata() == Currency(); }
};

class TPITIP_ZwiekszStratArt26iUst2Pkt1Ust8 : public TIpPoleZWZ {
public:
    using TIpPoleZWZ::TIpPoleZWZ;
    void DoCalculate() override {
        // Box 27 is not below zero, so "above zero" here and BezStraty() in boxes 36 and 37
        // exclude each other, and Z lands either here or in box 37. With box 27 at 1000,00 and Z
        // at 200,00 this box gets 200,00 and box 37 stays empty.
        UstawLubOproznij(this, SumujPITWZ().WZExists && Strata() > Currency() ? Z() : std::nullopt);
    }
};
class TPITIP_ZmniejszStratArt26iUst2Pkt2Ust7 : public TIpPoleZWZ {
public:
    using TIpPoleZWZ::TIpPoleZWZ;
    void DoCalculate() override {
        // M lowers the loss under the same condition. It may be larger than the loss; the two
        // boxes that follow split the outcome.
        UstawLubOproznij(this, SumujPITWZ().WZExists && Strata() > Currency() ? M() : std::nullopt);
    }
};
class TPITIP_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 : public TIpPoleZWZ {
public:
    using TIpPoleZWZ::TIpPoleZWZ;
    void DoCalculate() override {
        // Without a loss there is nothing for M to reduce, so it goes straight to the tax base.
        UstawLubOproznij(this, SumujPITWZ().WZExists && BezStraty() ? M() : std::nullopt);
    }
};
class TPITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 : public TIpPoleZWZ {
public:
    using TIpPoleZWZ::TIpPoleZWZ;
    void DoCalculate() override {
        // Takes the same Z as box 30, but in the case without a loss, where it lowers the tax
        // base.
        UstawLubOproznij(this, SumujPITWZ().WZExists && BezStraty() ? Z() : std::nullopt);
    }
};

class TPITIP_StrataPoZwieksz : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // Box 27 of 1000,00 and an increase of 200,00 give 1200,00. A box 27 that holds 0,00 still
        // fills this one, as the sum is empty only if both parts are.
        UstawLubOproznij(this, SumaNiePustych({z->PITIP_StrataKwPrawPoDoliczArt44Ust7fI7l,
                                               z->PITIP_ZwiekszStratArt26iUst2Pkt1Ust8}));
    }
};
class TPITIP_StrataPoZmniejszDoOdliczWKolejnLat : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // The remaining loss, cut at zero: 1200,00 less a reduction of 1500,00 gives 0,00, and the
        // 300,00 left over appears in PITIP_KwDoliczenDoPodstOblPodat. With both sources empty
        // there is no loss to carry and the box is emptied.
        if (!NiePuste(z->PITIP_StrataPoZwieksz) && !NiePuste(z->PITIP_ZmniejszStratArt26iUst2Pkt2Ust7))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_StrataPoZwieksz) -
                                   WartoscNiePustego(z->PITIP_ZmniejszStratArt26iUst2Pkt2Ust7)));
    }
};
class TPITIP_KwDoliczenDoPodstOblPodat : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        if (!NiePuste(z->PITIP_StrataPoZwieksz) && !NiePuste(z->PITIP_ZmniejszStratArt26iUst2Pkt2Ust7))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_ZmniejszStratArt26iUst2Pkt2Ust7) -
                                   WartoscNiePustego(z->PITIP_StrataPoZwieksz)));
    }
};
class TPITIP_PodstOblPodatCzescZwZm : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // Set without a test for emptiness, because box 29 itself is filled in any case. The
        // surplus of the reduction over the loss enters the tax base here.
        SetValue(WartoscNiePustego(z->PITIP_PodstOblPodatPoZwoln) +
                 WartoscNiePustego(z->PITIP_KwDoliczenDoPodstOblPodat));
    }
};
class TPITIP_PodstOblPodatPoZwiekszZmniejsz : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // Boxes 36 and 37 are filled only without a loss, so with a loss this equals the box
        // before it. A decrease larger than the base ends at zero.
        SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_PodstOblPodatCzescZwZm) +
                               WartoscNiePustego(z->PITIP_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7) -
                               WartoscNiePustego(z->PITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8)));
    }
};
// Holds the amount as entered and calculates nothing. It hangs below box 39, which cuts it to the
// limit.
class TPITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Box 39: the carried-over deductions, up to box 38.
class TPITIP_NieodlWPoprzedLatZmniejszPodstOblPodat : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        TKwota2Nieujemna* a = z->PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat;
        // Nothing entered means nothing to deduct, so the box is emptied and box 40 reads it as
        // zero.
        if (!NiePuste(a)) {
            SetEmpty(true);
            return;
        }
        const Currency p38 = WartoscNiePustego(z->PITIP_PodstOblPodatPoZwiekszZmniejsz);
        // With 900,00 entered and 600,00 in box 38, box 39 gets 600,00 and the entered box gets a
        // note, while its own 900,00 stays. Equal amounts go to the other branch and raise no
        // note.
        if (p38 < a->GetValue()) {
            SetValue(p38);
            a->AddErr(errInfo,
                      Komunikat(QStringLiteral("Kwotę odliczenia skorygowano do wysokości kwoty z poz. %s.")),
                      {z->PITIP_PodstOblPodatPoZwiekszZmniejsz->NumerPola()});
        } else {
            SetValue(a->GetValue());
        }
    }
};
// Box 40: whole złoty.
class TPITIP_PodstOblPodatPoOdlicz : public TPITIP_SumWZ {
public:
    using TPITIP_SumWZ::TPITIP_SumWZ;
    // The base TPITIP_SumWZ is shared with boxes that keep grosze, so the unit of 1 and the
    // matching output format are set here for this box.
    double Digit() override { return 1; }
    QString OutputFormat() override { return QStringLiteral("0"); }
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        const Currency p38 = WartoscNiePustego(z->PITIP_PodstOblPodatPoZwiekszZmniejsz);
        const Currency p39 = WartoscNiePustego(z->PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat);
        // Box 39 is limited to box 38 when it is calculated, so the cut at zero comes into play
        // only if box 39 holds some other value.
        SetValue(ZeroGdyUjemna(p38 - p39));
    }
};
class TPITIP_OblPodatArt30caUst1 : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        // The tax is 5% of box 40, passed on unrounded: 1234 gives 61.70. The base class, the same
        // as for box 29, keeps whole złoty.
        SetAsExtended(WartoscNiePustego(IpZal(this)->PITIP_PodstOblPodatPoOdlicz).ToLongDouble() * 0.05L);
    }
};
// An amount without a calculation. It raises both the tax and the limit for deductions in box 43.
class TPITIP_DoliczenDoPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The deductions as entered, before box 43 limits them.
class TPITIP_ppOdliczenOdPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Box 43: the deductions, up to the tax and its add-ons.
class TPITIP_OdliczenOdPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Set by InitializeChilds of this class. TPITIP copies the pointer into
    // PITIP_ppOdliczenOdPodat, so both fields refer to the same box.
    TKwota2Nieujemna* Czesc = nullptr;

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        Czesc = CreateObj<TPITIP_ppOdliczenOdPodat>(this, QStringLiteral("Odliczenia od podatku"), true);
    }
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // The emptiness of the entered part decides, not its amount: a typed 0,00 gives a filled
        // 0,00.
        if (!NiePuste(Czesc)) {
            SetEmpty(true);
            return;
        }
        // Tax of 62,00 and add-ons of 10,00 make a limit of 72,00. Deductions of 100,00 are cut to
        // 72,00, with a note on the entered box; exactly 72,00 passes without one. Empty boxes
        // count as zero in the limit.
        const Currency limit =
            WartoscNiePustego(z->PITIP_DoliczenDoPodat) + WartoscNiePustego(z->PITIP_OblPodatArt30caUst1);
        if (Czesc->GetValue() > limit) {
            SetValue(limit);
            Czesc->AddErr(
                errInfo,
                Komunikat(QStringLiteral("Odliczenia od podatku skorygowano do wysokości sumy kwot z "
                                         "poz. %s i %s.")),
                {z->PITIP_OblPodatArt30caUst1->NumerPola(), z->PITIP_DoliczenDoPodat->NumerPola()});
        } else {
            SetValue(Czesc->GetValue());
        }
    }
};
class TPITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TPITIP* z = IpZal(this);
        // With the limit of box 43 the result does not drop below zero: 10,00 + 62,00 - 72,00 =
        // 0,00. The cut at zero covers a box 43 that holds more than its limit.
        SetValue(ZeroGdyUjemna(WartoscNiePustego(z->PITIP_DoliczenDoPodat) +
                               WartoscNiePustego(z->PITIP_OblPodatArt30caUst1) -
                               WartoscNiePustego(z->PITIP_OdliczenOdPodat)));
    }
};
class TPITIP_DochodZKwalifPraw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITIP_OdliczZmniejszDochodZKwalifPrawZTytKUP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

} // namespace pitip_cpp

// ---------------------------------------------------------------- PIT/WZ totals

QVariant TPITIP_SumWZ::KwotaZPITWZ(TFormNode*) {
    // The default contributes nothing. The two hidden totals override it; boxes 30, 32, 36 and 37
    // leave it and use SumujPITWZ for WZExists, taking their amounts from the hidden totals.
    return QVariant();
}

TSumWZResult TPITIP_SumWZ::SumujPITWZ() {
    TSumWZResult r;
    // Outside a TPITIP the person is recorded as kdUndef, and the sum still runs.
    r.Kogo = pitip_cpp::IpZal(this) ? pitip_cpp::IpZal(this)->GetKogoDane() : kdUndef;
    TFormulDataList* l = PITBListaOsoby(this, QStringLiteral("TPITWZ"));
    const int n = l ? l->Count() : 0;
    // Depends on the number of annexes alone. An attached PIT/WZ without any amount still counts
    // as existing, which ValueNotEqualMessage needs to choose its text.
    r.WZExists = n > 0;
    // KwotaZPITWZ is virtual, so the calling box decides which parts of an annex count. Annexes
    // giving 100,00, nothing and 50,00 add up to 150,00.
    for (int i = 0; i < n; ++i)
        r.Value = pitip_cpp::IpDodajWarianty(r.Value, KwotaZPITWZ(l->GetItem(i)));
    return r;
}

// ---------------------------------------------------------------- tree

void TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1::InitializeChilds() {
    // Both parts hang below the sum box. Their pointers are read without a test by DoCalculate
    // here and by box 24, so they must be created together with it.
    TKwota2Nieujemna::InitializeChilds();
    PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a =
        CreateObj<pitip_cpp::TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a>(
            this,
            QStringLiteral(
                "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, o której mowa w art. "
                "30ca ust. 1 ustawy niekorzystający ze zwolnienia na podstawie art. 44 ust. 7a ustawy"),
            true);
    PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a =
        CreateObj<pitip_cpp::TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a>(
            this,
            QStringLiteral(
                "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, o której mowa w art. "
                "30ca ust. 1 ustawy korzystający ze zwolnienia na podstawie art. 44 ust. 7a ustawy"),
            true);
}

void TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1::DoCalculate() {
    // Empty if both parts are empty, otherwise the sum of the filled ones.
    UstawLubOproznij(this, SumaNiePustych({PITIP_DochKwPrawNiepodlOpodWgArt30caUst1NieKorzystArt44Ust7a,
                                           PITIP_DochKwPrawNiepodlOpodWgArt30caUst1KorzystArt44Ust7a}));
}

// Builds the annex for one person. The calculations reach their sources through these fields and
// do not test them for null, so the fields must be assigned before the first calculation runs. A
// box that computes or checks something gets its own class; the others are made by the two small
// lambdas.
void TPITIP::InitializeChilds() {
    using namespace pitip_cpp;
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/IP"));
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The NIP is the identifier accepted here and PESEL is switched off. Both calls need the
    // identification node created just above.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    Rok = CreateObj<Ex2022::UPITClasses::TRok_NowaAnaliza>(this, QStringLiteral("Rok"), true);
    // Makes a plain number box for the counts of rights; the caption is all that differs between
    // them.
    auto liczba = [this](const QString& c) { return CreateObj<TPFNumeryczne>(this, c, true); };
    PITIP_Patent = liczba(QStringLiteral("Patent"));
    PITIP_PrawoOchronNaWzorUzytk = liczba(QStringLiteral("Prawo ochronne na wzór użytkowy"));
    PITIP_PrawoZRejestrWzorPrzemys = liczba(QStringLiteral("Prawo z rejestracji wzoru przemysłowego"));
    PITIP_PrawoZRejestrTopografUkladScalon =
        liczba(QStringLiteral("Prawo z rejestracji topografii układu scalonego"));
    PITIP_DodaPrawOchrPatent = liczba(QStringLiteral(
        "Dodatkowe prawo ochronne dla patentu na produkt leczniczy lub produkt ochronny roślin"));
    PITIP_PrawoZRejestrProdukLeczn =
        liczba(QStringLiteral("Prawo z rejestracji produktu leczniczego i produktu "
                              "leczniczego weterynaryjnego dopuszczonych do obrotu"));
    PITIP_WylacznPrawoOchrOdmRosl =
        liczba(QStringLiteral("Wyłączne prawo o którym mowa w ustawie z dnia 26 czerwca 2003 "
                              "r. o ochronie prawnej odmian roślin (Dz. U. z 2018 r. poz. "
                              "432, z późn. zm.)"));
    PITIP_AutorPrawoProgrKomp = liczba(QStringLiteral("Autorskie prawo do programu komputerowego"));
    PITIP_Ekspektatywa = liczba(QStringLiteral("Ekspektatywa"));
    PITIP_KwDochZKwPrOblDlaTegoSamRodz =
        CreateObj<TPFLogiczne>(this,
                               QStringLiteral("Kwalifikowany dochód z kwalifikowanego prawa obliczany jest "
                                              "dla tego samego rodzaju produktu lub "
                                              "usługi lub dla tej samej grupy produktów lub usług"),
                               true);
    // Makes a plain non-negative amount that is entered by the user. A box moved from here to a
    // class with its own DoCalculate has to be created by CreateObj with that class.
    auto kwota = [this](const QString& c) { return CreateObj<TKwota2Nieujemna>(this, c, true); };
    PITIP_PrzychZKwalifPraw = kwota(QStringLiteral("Przychody z kwalifikowanych praw"));
    PITIP_KUPZwiazZKwalifPraw =
        kwota(QStringLiteral("Koszty uzyskania przychodu związane z kwalifikowanymi prawami"));
    PITIP_KwDochOblArt30caUst4 =
        kwota(QStringLiteral("Kwalifikowany dochód (dochody) z kwalifikowanych praw obliczony "
                             "(obliczone) zgodnie z art. 30ca ust. 4 ustawy"));
    PITIP_DochKwPrawNiepodlOpodWgArt30caUst1 = CreateObj<TPITIP_DochKwPrawNiepodlOpodWgArt30caUst1>(
        this,
        QStringLiteral("Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką") + QChar(0x0006) +
            QStringLiteral(" 5%, o której mowa w art. 30ca ust. 1 ustawy"),
        true);
    PITIP_StratZKwPrawWlasWBiezacRok = kwota(
        QStringLiteral("Strata (straty) z kwalifikowanych praw poniesiona (-e) w bieżącym roku podatkowym"));
    PITIP_KwDochPodlOpodZwArt44Ust7a =
        kwota(QStringLiteral("Kwalifikowany dochód z kwalifikowanych praw podlegający "
                             "opodatkowaniu stawką 5%, który korzysta ze zwolnienia na "
                             "podstawie art. 44 ust. 7a ustawy"));
    PITIP_DochKwNiePodlOpodZwArt44Ust7a = CreateObj<TPITIP_DochKwNiePodlOpodZwArt44Ust7a>(
        this,
        QStringLiteral(
            "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, który korzysta ze "
            "zwolnienia na podstawie art. 44 ust. 7a ustawy"),
        true);
    PITIP_RokObjZwolArt44Ust7a = CreateObj<TPITIP_RokObjZwolArt44Ust7a>(
        this, QStringLiteral("Rok podatkowy objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"),
        true);
    PITIP_KwObjZwolArt44Ust7a = CreateObj<TPITIP_KwObjZwolArt44Ust7a>(
        this,
        QStringLiteral(
            "20% kwoty dochodu wykazanego w poz. 23 załącznika PIT/IP składanego za rok podatkowy objęty "
            "zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"),
        true);
    // Boxes 27 and 28 split one difference between them, so their two classes must read the same
    // sources.
    PITIP_StrataKwPrawPoDoliczArt44Ust7fI7l = CreateObj<TPITIP_StrataKwPrawPoDoliczArt44Ust7fI7l>(
        this,
        QStringLiteral(
            "Strata z kwalifikowanych praw po doliczeniu na podstawie art. 44 ust. 7f i 7l ustawy"),
        true);
    PITIP_DochKwPrawPoDoliczArt44Ust7fI7l = CreateObj<TPITIP_DochKwPrawPoDoliczArt44Ust7fI7l>(
        this,
        QStringLiteral(
            "Dochód podlegający doliczeniu do kwalifikowanego dochodu z kwalifikowanych praw na podstawie "
            "art. 44 ust. 7f i 7l ustawy"),
        true);
    PITIP_KwDochPodlOpodZwArt21Ust1Pkt63a = kwota(QStringLiteral(
        "Kwalifikowany dochód z kwalifikowanych praw obliczony zgodnie z art. 30ca ust. 4 ustawy, "
        "zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63a ustawy"));
    PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a = CreateObj<TPITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63a>(
        this,
        QStringLiteral(
            "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, o której mowa w art. 30ca "
            "ust. 1 ustawy, zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63a ustawy"),
        true);
    PITIP_KwDochPodlOpodZwArt21Ust1Pkt63b = kwota(QStringLiteral(
        "Kwalifikowany dochód z kwalifikowanych praw obliczony zgodnie z art. 30ca ust. 4 ustawy, "
        "zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy"));
    PITIP_DochKwNiePodlOpodZwArt21Ust1Pkt63b = kwota(QStringLiteral(
        "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, o której mowa w art. "
        "30ca ust. 1 ustawy, zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy"));
    PITIP_PodstOblPodatPoZwoln =
        CreateObj<TPITIP_PodstOblPodatPoZwoln>(this, QStringLiteral("Podstawa obliczenia podatku"), true);
    PITIP_ZwiekszStratArt26iUst2Pkt1Ust8 = CreateObj<TPITIP_ZwiekszStratArt26iUst2Pkt1Ust8>(
        this, QStringLiteral("Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy"),
        true);
    PITIP_StrataPoZwieksz =
        CreateObj<TPITIP_StrataPoZwieksz>(this, QStringLiteral("Strata po zwiększeniu"), true);
    PITIP_ZmniejszStratArt26iUst2Pkt2Ust7 = CreateObj<TPITIP_ZmniejszStratArt26iUst2Pkt2Ust7>(
        this, QStringLiteral("Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy"),
        true);
    PITIP_StrataPoZmniejszDoOdliczWKolejnLat = CreateObj<TPITIP_StrataPoZmniejszDoOdliczWKolejnLat>(
        this, QStringLiteral("Strata po zmniejszeniu – do odliczenia w kolejnych latach"), true);
    PITIP_KwDoliczenDoPodstOblPodat = CreateObj<TPITIP_KwDoliczenDoPodstOblPodat>(
        this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"), true);
    PITIP_PodstOblPodatCzescZwZm =
        CreateObj<TPITIP_PodstOblPodatCzescZwZm>(this, QStringLiteral("Podstawa obliczenia podatku"), true);
    PITIP_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = CreateObj<TPITIP_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7>(
        this,
        QStringLiteral(
            "Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których mowa "
            "w art. 26i ust. 1 pkt 2 i ust. 7 ustawy"),
        true);
    PITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 = CreateObj<TPITIP_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8>(
        this,
        QStringLiteral(
            "Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których mowa "
            "w art. 26i ust. 1 pkt 1 i ust. 8 ustawy"),
        true);
    PITIP_PodstOblPodatPoZwiekszZmniejsz = CreateObj<TPITIP_PodstOblPodatPoZwiekszZmniejsz>(
        this, QStringLiteral("Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach"), true);
    PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat = CreateObj<TPITIP_NieodlWPoprzedLatZmniejszPodstOblPodat>(
        this,
        QStringLiteral(
            "Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających "
            "podstawę obliczenia podatku - ograniczona do limitu"),
        true);
    // The entered amount is created with box 39 as its parent, which therefore has to exist by
    // now. The pointer is kept in the annex, where the calculation of box 39 looks for it.
    PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat = CreateObj<
        TPITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat>(
        PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat,
        QStringLiteral(
            "Wartość nieodliczonych w poprzednich latach wierzytelności zmniejszających podstawę obliczenia "
            "podatku"),
        true);
    PITIP_PodstOblPodatPoOdlicz = CreateObj<TPITIP_PodstOblPodatPoOdlicz>(
        this, QStringLiteral("Podstawa obliczenia podatku po odliczeniu"), true);
    // The hidden totals Z and M hang directly below the annex, where the boxes that take a PIT/WZ
    // total find them through IpZal.
    PITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP = CreateObj<
        TPITIP_PITWZppSumaKwZwiekszStratZmniejszPodstOblPodNaPITIP>(
        this,
        QStringLiteral(
            R"(Suma kwot z PIT/WZ z poz. "Suma kwot z poz. "Wartość wierzytelności w części, w jakiej nie została uregulowana lub zbyta - kwota podlegająca przeniesieniu do PIT/IP"" i "Suma kwot z poz. "Wartość zobowiązania w części, w jakiej zostało uregulowane w roku podatkowym - kwota podlegająca przeniesieniu do PIT/IP"")"),
        true);
    PITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP = CreateObj<
        TPITIP_PITWZppSumaKwZmniejszStratZwiekszPodstOblPodNaPITIP>(
        this,
        QStringLiteral(
            R"(Suma kwot z PIT/WZ z poz. "Suma kwot z poz. "Wartość zobowiązania w części, w jakiej nie zostało uregulowane - kwota podlegająca przeniesieniu do PIT/IP"" i "Suma kwot z poz. "Wartość wierzytelności w części, w jakiej została uregulowana lub zbyta w roku podatkowym - kwota podlegająca przeniesieniu do PIT/IP"")"),
        true);
    PITIP_DoliczenDoPodat =
        CreateObj<TPITIP_DoliczenDoPodat>(this, QStringLiteral("Doliczenia do podatku"), true);
    // The local variable keeps the concrete class, so that its Czesc can be read. Czesc is copied
    // once, so the children of the box must already exist when CreateObj returns.
    auto* odliczenia = CreateObj<TPITIP_OdliczenOdPodat>(this, QStringLiteral("Odliczenia od podatku"), true);
    PITIP_OdliczenOdPodat = odliczenia;
    PITIP_ppOdliczenOdPodat = odliczenia->Czesc;
    PITIP_OblPodatArt30caUst1 = CreateObj<TPITIP_OblPodatArt30caUst1>(
        this,
        QStringLiteral("Obliczony podatek zgodnie z art. 30ca ust. 1 ustawy przy zastosowaniu stawki 5%"),
        true);
    PITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz =
        CreateObj<TPITIP_PodatObliczArt30caUst1PoUwzglDoliczIOdlicz>(
            this,
            QStringLiteral(
                "Odliczenia Podatek obliczony zgodnie z art. 30ca ust. 1 ustawy po uwzględnieniu doliczeń i "
                "odliczeń z poz. PITIP_DoliczenDoPodat i PITIP_OdliczenOdPodat"),
            true);
    // Both are plain amounts with an empty caption.
    PITIP_DochodZKwalifPraw = CreateObj<TPITIP_DochodZKwalifPraw>(this, QString(), true);
    PITIP_OdliczZmniejszDochodZKwalifPrawZTytKUP =
        CreateObj<TPITIP_OdliczZmniejszDochodZKwalifPrawZTytKUP>(this, QString(), true);
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString(), true);
}

void TPITIP::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    using namespace pitip_cpp;
    // On an ordinary PIT-36 these amounts are allowed, so the check ends here.
    if (!IpNie36(this)) return;
    // The sum is tested, so two boxes that are empty or hold 0,00 raise no message.
    if (WartoscNiePustego(PITIP_KwDochPodlOpodZwArt44Ust7a) +
            WartoscNiePustego(PITIP_DochKwNiePodlOpodZwArt44Ust7a) <=
        Currency())
        return;
    // One message is enough for the pair: it names both boxes and is attached to the first filled
    // one.
    TFormNode* pierwszy = NiePuste(PITIP_KwDochPodlOpodZwArt44Ust7a)
                              ? static_cast<TFormNode*>(PITIP_KwDochPodlOpodZwArt44Ust7a)
                              : PITIP_DochKwNiePodlOpodZwArt44Ust7a;
    pierwszy->AddErr(
        errMid,
        Komunikat(QStringLiteral("Poz. %s i %s na PIT/IP wypełnia się tylko, jeśli jest on załącznikiem do "
                                 "PIT-36.")),
        {PITIP_KwDochPodlOpodZwArt44Ust7a->NumerPola(), PITIP_DochKwNiePodlOpodZwArt44Ust7a->NumerPola()});
}

TPITIP* TRycoIP::AddPITIP() {
    auto* ip = CreateObj<TPITIP>(this, GetKogoDane(), QStringLiteral("PIT/IP"), true);
    TFormulDataListKogoData::AddItem(ip);
    // Invalidated after it has joined the list, so that it is recalculated as a member of it.
    ip->InvalidateBranch();
    return ip;
}

void RejestrujKlasyPITIP() {
    // The text equals the class name, the same form in which other annexes are looked up here,
    // such as "TPITB" and "TPITWZ".
    RegisterFormClass<TPITIP>(QStringLiteral("TPITIP"));
}
