// The PIT/BR annex: its tree, the continuation-sheet rule, the relief sums, the art. 26ea limit and the
// checks.

#include "calc/y2022/annexes/pitbr.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/year_exports.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

#include <optional>

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TPoleLogiczneTakNie;

namespace pitbr_cpp {

// A node that is not a form box gives an empty string, so the message built from the field list in
// TPITBR::DoCheckErrors still receives its argument.
QString BrNr(TFormNode* p) {
    auto* b = dynamic_cast<TPoleFormularza*>(p);
    return b ? b->NumerPola() : QString();
}
TPITBR* BrZal(const TFormNode* p) {
    return p->GetContextClass<TPITBR>();
}
// The boxes below ask this before they calculate or check. The decision belongs to the annex,
// because it depends on the position of the sheet in its list. A node with no TPITBR above it is
// let through.
bool BrBramka(TFormNode* p) {
    TPITBR* z = BrZal(p);
    return !z || z->CzyWykonywacObliczeniaIKomunikaty(p);
}
// A null box counts as not ticked. An unanswered choice is neither BrTak nor BrNie, so !BrTak must
// not be read as "no": it also covers the missing answer.
bool BrTak(TPoleLogiczneTakNie* p) {
    return p && p->Tak->GetValue();
}
bool BrNie(TPoleLogiczneTakNie* p) {
    return p && p->Nie->GetValue();
}
bool BrOdpowiedz(TPoleLogiczneTakNie* p) {
    return BrTak(p) || BrNie(p);
}
// A scale-rate return is not enough on its own: ZeznaniePIT36 makes the final decision. It is also
// called with nullptr when the return is of another kind or there is none.
bool BrPIT36(const TFormNode* p) {
    return ZeznaniePIT36(PITBZeznanieSkala(p));
}
bool BrPIT36L(const TFormNode* p) {
    return PITBZeznanie36L(p) != nullptr;
}
// The person's PIT/BR list of the return (nullptr under any other main form).
TFormulDataList* BrListaOsoby(const TFormNode* p) {
    // PITBListaOsoby cannot serve here, because under a scale-rate return it gives nullptr for the
    // class name TPITBR. The list is therefore taken straight from RycoBR, by the person of the
    // node.
    if (TPITSkala* r = PITBZeznanieSkala(p))
        return r->RycoBR ? r->RycoBR->RycoBROsoby(PITBOsoba(p)) : nullptr;
    // The linear-rate return is asked by class name alone, without a person.
    if (IPIT36LZalaczniki* l = PITBZeznanie36L(p))
        return dynamic_cast<TFormulDataList*>(l->ListaZalacznikow(QStringLiteral("TPITBR")));
    return nullptr;
}
// The first annex of the annex's own list.
TPITBR* BrPierwszy(const TFormNode* p) {
    // The first sheet is sought in the list that holds the asking annex, not through the return.
    // The result is nullptr when the node is outside a PIT/BR, when the annex is not in a list,
    // and when the list is empty.
    TPITBR* z = BrZal(p);
    TFormulDataList* l = z ? z->ListaWlasna() : nullptr;
    return l && l->GetCountWithoutCalcInvok() > 0 ? dynamic_cast<TPITBR*>(l->GetItem(0)) : nullptr;
}
// Each sheet takes this answer from the first one, because the kind of research is entered there
// only. A scientific unit described on the second sheet is thus judged by the tick on the first.
// With no first sheet the answer is false.
bool BrBadaniaPodstawowe(const TFormNode* p) {
    TPITBR* f = BrPierwszy(p);
    return f && f->PITBR_RodzBadaniaPodstawowe->GetValue();
}

// A box whose calculation and checks run only where the continuation-sheet rule lets them.
template <class B> class TBrBramka : public B {
public:
    using B::B;

protected:
    // Derived boxes put their own work into these two hooks, so that the gate cannot be forgotten.
    // A gated box must also be entered in FFieldList or FZawsze by TPITBR::BudujFieldList. In
    // neither of them, it would be skipped on the first sheet and run on the later ones.
    virtual void Oblicz() {}
    virtual void Sprawdz() {}
    // A closed gate skips the base calculation too, so a value already in the box is neither
    // recalculated nor cleared. The annex reports such a leftover on a later sheet. With the gate
    // open the base goes first, and Oblicz then has the last word on the value.
    void DoCalculate() override {
        if (!BrBramka(this)) return;
        B::DoCalculate();
        Oblicz();
    }
    void DoCheckErrors() override {
        if (!BrBramka(this)) return;
        B::DoCheckErrors();
        Sprawdz();
    }
};
using TBrKwota = TBrBramka<TKwota2Nieujemna>;
using TBrLogiczne = TBrBramka<TPFLogiczne>;

// Gives a box its own type without adding behaviour. Entries based on TBrKwota or TBrLogiczne get
// the gate with empty hooks. Entries based on the text classes have no gate at all: the document
// number and the boxes of the scientific unit.
#define PITBR_POLE(Klasa, Baza)                                                                              \
    class Klasa : public Baza {                                                                              \
    public:                                                                                                  \
        using Baza::Baza;                                                                                    \
    };
PITBR_POLE(TPITBR_NrDokumentu, TPFTekst240)
PITBR_POLE(TPITBR_RodzBadaniaAplikacyjne, TBrLogiczne)
PITBR_POLE(TPITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNalISklArt26eUst2Pkt1I1aZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNabMatISurArt26eUst2Pkt2BezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNabMatISurArt26eUst2Pkt2ZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKEkspOpiArt26eUst2Pkt3BezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKEkspOpiArt26eUst2Pkt3ZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKPatentWzorArt26eUst2Pkt5BezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKPatentWzorArt26eUst2Pkt5ZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKAmortKosztRozwArt26eUst2aBezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKAmortKosztRozwArt26eUst2aZCBR, TBrKwota)
PITBR_POLE(TPITBR_KKAmortArt26eUst3BezCBR, TBrKwota)
PITBR_POLE(TPITBR_KKAmortArt26eUst3ZCBR, TBrKwota)
PITBR_POLE(TPITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1, TBrKwota)
PITBR_POLE(TPITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2, TBrKwota)
PITBR_POLE(TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst, TBrKwota)
PITBR_POLE(TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk, TBrKwota)
PITBR_POLE(TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a, TBrKwota)
PITBR_POLE(TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk, TBrKwota)
PITBR_POLE(TPITBR_OdliczZTytPracRozwoj, TBrKwota)
PITBR_POLE(TPITBR_OdliczZTytBadPodstaw, TBrKwota)
PITBR_POLE(TPITBR_OdliczZTytBadAplikac, TBrKwota)
PITBR_POLE(TPITBR_SpolkaKwOdliczZTytPracRozwoj, TBrKwota)
PITBR_POLE(TPITBR_SpolkaKwOdliczZTytBadPodstaw, TBrKwota)
PITBR_POLE(TPITBR_SpolkaKwOdliczZTytBadAplikac, TBrKwota)
PITBR_POLE(TPITBR_NazwaPelnaJednostkiNaukowej, TPFTekst)
PITBR_POLE(TKraj_JN, TPFTekst)
PITBR_POLE(TWojewodztwo_JN, TPFTekst)
PITBR_POLE(TPowiat_JN, TPFTekst)
PITBR_POLE(TGmina_JN, TPFTekst)
PITBR_POLE(TUlica_JN, TPFTekst)
PITBR_POLE(TNrDomu_JN, TPFTekst)
PITBR_POLE(TNrLokalu_JN, TPFTekst)
PITBR_POLE(TMiejscowosc_JN, TPFTekst)
PITBR_POLE(TKodPocztowy_JN, TPFTekst)
#undef PITBR_POLE

// Box 46: no checks at all, not even those of its kind.
class TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst : public TBrKwota {
public:
    using TBrKwota::TBrKwota;
    // Only the checks are dropped; the calculation is still inherited together with its gate. An
    // amount left here on a later sheet is still reported, because TPITBR::DoCheckErrors raises
    // that message itself.
    void DoCheckErrors() override {}
};

class TPITBR_Rok : public TBrBramka<Ex2022::UPITClasses::TRok> {
public:
    using TBrBramka<Ex2022::UPITClasses::TRok>::TBrBramka;
    // The lower bound of the year is zero here, whatever the base class uses.
    int32_t Min() override { return 0; }
};

class TPITBR_LacznaLiczbaPITBR : public TBrBramka<TABSLiczba> {
public:
    using TBrBramka<TABSLiczba>::TBrBramka;
    // The bounds are 2^31 - 1 in both directions, so the range does not limit the count in
    // practice. The limit that matters is the two-digit one in Sprawdz.
    int32_t Max() override { return 2147483647; }
    int32_t Min() override { return -2147483647; }
    // An empty box gives no mismatch message, since a missing count is reported by Sprawdz.
    TError* ValueNotEqualMessage() override {
        if (GetEmpty()) return nullptr;
        return new TError(errHigh,
                          Komunikat(QStringLiteral("Podano liczbę składanych załączników PIT/BR niezgodną z "
                                                   "ilością faktycznie załączonych.")));
    }

protected:
    // Counts the annexes on the person's list of the return, this one included. When no list is
    // found the present value stays as it is.
    void Oblicz() override {
        if (TFormulDataList* l = BrListaOsoby(this)) SetValue(l->GetCountWithoutCalcInvok());
    }
    void Sprawdz() override {
        TPITBR* z = BrZal(this);
        TFormulDataList* l = z ? z->ListaWlasna() : nullptr;
        // A missing count is reported in the full check only, and only for the annex at index 0 of
        // its list. A filled count is tested in each check: 99 passes, while 100 has three digits
        // and is reported as too long.
        if (GetEmpty()) {
            if (GetIsCheckAllErrors() && l && l->IndexOf(z) == 0)
                AddErr(errLow,
                       Komunikat(QStringLiteral("Nie podano łącznej liczby składanych załączników PIT/BR.")));
        } else if (GetValue() >= 100) {
            AddErr(errLow,
                   Komunikat(QStringLiteral("W poz. ") + NumerPola() +
                             QStringLiteral(" tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn.")));
        }
    }
};

class TPITBR_PodatPosiadStatusCBR : public TBrBramka<TPoleLogiczneTakNie> {
public:
    using TBrBramka<TPoleLogiczneTakNie>::TBrBramka;

protected:
    // The checks of the dates, of the entrepreneur status and of the kind of research stay silent
    // while this choice is unanswered. This message is what tells the user to answer it first.
    void Sprawdz() override {
        if (GetIsCheckAllErrors() && !BrOdpowiedz(this))
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Nie określono czy podatnik posiadał w roku podatkowym status centrum "
                               "badawczo-rozwojowego w rozumieniu art. 17 ustawy z dnia 30 maja 2008 r. o "
                               "niektórych formach wspierania działalności innowacyjnej.")));
    }
};

// The two dates of the centre status.
class TBrDataCBR : public TBrBramka<TPFData> {
public:
    using TBrBramka<TPFData>::TBrBramka;
    // Tells the end of the period from its start. It selects the word used in the messages and
    // decides which of the two boxes compares the dates.
    virtual bool Do() const = 0;

protected:
    void Sprawdz() override {
        if (!GetIsCheckAllErrors()) return;
        TPITBR* z = BrZal(this);
        TPoleLogiczneTakNie* cbr = z->PITBR_PodatPosiadStatusCBR;
        // The word is joined into the text itself, which leaves the single %s free for the number
        // of the centre-status box.
        const QString slowo = Do() ? QStringLiteral("do") : QStringLiteral("od");
        if (BrTak(cbr) && GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano daty \"") + slowo +
                             QStringLiteral("\" pomimo zaznaczenia \"tak\" w poz. %s.")),
                   {cbr->NumerPola()});
        if (BrNie(cbr) && !GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Podano datę \"") + slowo +
                             QStringLiteral("\" pomimo zaznaczenia \"nie\" w poz. %s.")),
                   {cbr->NumerPola()});
        // Only the "do" box compares the dates, so a wrong pair gives one message instead of two.
        // Both dates must be filled and equal dates pass. From 10 March to 1 March is reported,
        // whatever the centre-status answer is.
        if (Do() && !GetEmpty() && !z->PITBR_PodatPosiadStatusCBROd->GetEmpty() &&
            static_cast<int64_t>(z->PITBR_PodatPosiadStatusCBROd->GetValue()) >
                static_cast<int64_t>(GetValue()))
            AddErr(errLow, Komunikat(QStringLiteral("Data \"do\" jest wcześniejsza od daty \"od\".")));
    }
};
class TPITBR_PodatPosiadStatusCBROd : public TBrDataCBR {
public:
    using TBrDataCBR::TBrDataCBR;
    bool Do() const override { return false; }
};
class TPITBR_PodatPosiadStatusCBRDo : public TBrDataCBR {
public:
    using TBrDataCBR::TBrDataCBR;
    bool Do() const override { return true; }
};

class TPITBR_PodatnikMikroprzedsiebiorMalySredni : public TBrBramka<TPoleLogiczneTakNie> {
public:
    using TBrBramka<TPoleLogiczneTakNie>::TBrBramka;

protected:
    void Sprawdz() override {
        if (!GetIsCheckAllErrors()) return;
        // The answer is tied to the centre status in both directions: with "tak" it is required,
        // with "nie" it must be absent. While the status itself is unanswered, neither message
        // appears.
        TPoleLogiczneTakNie* cbr = BrZal(this)->PITBR_PodatPosiadStatusCBR;
        if (BrTak(cbr) && !BrOdpowiedz(this))
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Nie określono czy podatnik był w roku podatkowym "
                               "mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu "
                               "odrębnych przepisów.")));
        if (BrNie(cbr) && BrOdpowiedz(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Podano czy podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub "
                       "średnim przedsiębiorcą w rozumieniu odrębnych przepisów pomimo "
                       "zaznaczenia \"nie\" w poz. %s.")),
                   {cbr->NumerPola()});
    }
};

// A Tak/Nie choice that must be answered (check-all).
class TBrWymaganyWybor : public TBrBramka<TPoleLogiczneTakNie> {
public:
    using TBrBramka<TPoleLogiczneTakNie>::TBrBramka;
    // Supplies the only thing that differs between the derived choices, the text shown when
    // neither answer is ticked.
    virtual QString TekstBraku() const = 0;

protected:
    void Sprawdz() override {
        if (GetIsCheckAllErrors() && !BrOdpowiedz(this)) AddErr(errLow, Komunikat(TekstBraku()));
    }
};
class TPITBR_BadaniaNaukowe : public TBrWymaganyWybor {
public:
    using TBrWymaganyWybor::TBrWymaganyWybor;
    QString TekstBraku() const override {
        return QStringLiteral(
            "Nie określono czy koszty kwalifikowane ponoszone są w ramach badań naukowych.");
    }
};
class TPITBR_PraceRozwojowe : public TBrWymaganyWybor {
public:
    using TBrWymaganyWybor::TBrWymaganyWybor;
    QString TekstBraku() const override {
        return QStringLiteral(
            "Nie określono czy koszty kwalifikowane ponoszone są w ramach prac rozwojowych.");
    }
};

// Box 61_1 carries both findings on the kind of research (61_2 only when 61_1 is not ticked).
class TPITBR_RodzBadaniaPodstawowe : public TBrBramka<TPFLogiczne> {
public:
    using TBrBramka<TPFLogiczne>::TBrBramka;

protected:
    void Sprawdz() override {
        TPITBR* z = BrZal(this);
        TPoleLogiczneTakNie* cbr = z->PITBR_PodatPosiadStatusCBR;
        // Without an answer about the centre status it is not known whether a kind of research is
        // expected, so both findings are withheld.
        if (!BrOdpowiedz(cbr)) return;
        const bool p = GetValue(), a = z->PITBR_RodzBadaniaAplikacyjne->GetValue();
        // The kind of research belongs only to a taxpayer who is not a centre and who carries out
        // scientific research. If the status is "nie" and research is "tak", at least one kind is
        // needed; in any other answered combination neither may be ticked.
        const bool wlasciwe = BrNie(cbr) && BrTak(z->PITBR_BadaniaNaukowe);
        if (wlasciwe && !p && !a)
            AddErr(errLow, Komunikat(QStringLiteral("Nie określono rodzaju prowadzonych badań naukowych.")));
        // The message goes to the box that is ticked, so the user lands on the wrong entry. With
        // both ticked, only this box gets it. The cast gives the two branches of the conditional a
        // common pointer type.
        if ((p || a) && !wlasciwe)
            (p ? static_cast<TFormNode*>(this) : z->PITBR_RodzBadaniaAplikacyjne)
                ->AddErr(errMid,
                         Komunikat(QStringLiteral(
                             "Rodzaj badań naukowych określa się tylko w przypadku zaznaczenia "
                             "\"nie\" w poz. %s oraz \"tak\" w poz. %s - popraw zaznaczenia.")),
                         {cbr->NumerPola(), z->PITBR_BadaniaNaukowe->NumerPola()});
    }
};

// A sum box: empty when all its parts are empty.
class TBrSuma : public TBrKwota {
public:
    using TBrKwota::TBrKwota;
    // Pointers to other boxes of the same annex, filled in by TPITBR::InitializeChilds after the
    // box is created. A part may itself be a sum box, which is how the totals build on one
    // another.
    QList<TKwota2Nieujemna*> Skladniki;

protected:
    void Oblicz() override {
        // The optional separates "nothing entered" from a sum of zero. Parts of 100.00, empty and
        // 50.00 give 150.00; a single part of 0.00 gives 0.00; with all parts empty the value
        // stays unset and the box is emptied.
        std::optional<Currency> s;
        for (TKwota2Nieujemna* p : Skladniki)
            if (!p->GetEmpty()) s = s.value_or(Currency()) + p->GetValue();
        UstawLubOproznij(this, s);
    }
};
class TPITBR_RazemKKBezCBR : public TBrSuma {
public:
    using TBrSuma::TBrSuma;
};
class TPITBR_RazemKKZCBR : public TBrSuma {
public:
    using TBrSuma::TBrSuma;

protected:
    void Sprawdz() override {
        TPoleLogiczneTakNie* cbr = BrZal(this)->PITBR_PodatPosiadStatusCBR;
        // Costs of a centre contradict the answer "nie". An unanswered status is not reported
        // here, because its own box asks for it in the full check.
        if (!GetEmpty() && BrNie(cbr))
            AddErr(errMid,
                   Komunikat(
                       QStringLiteral("Podano koszty kwalifikowane przypadające na podatnika posiadającego "
                                      "status centrum badawczo-rozwojowego, a w poz. %s zaznaczono "
                                      "\"nie\".")),
                   {cbr->NumerPola()});
    }
};
class TPITBR_RazemDodatkOdlicz : public TBrSuma {
public:
    using TBrSuma::TBrSuma;

protected:
    void Sprawdz() override {
        // Additional deductions are open to a centre, and also to a taxpayer who filled in the
        // company part. It is enough that either the company data or the company deductions hold
        // something, so each of these cases leaves without a message.
        if (GetEmpty() || !GetIsCheckAllErrors()) return;
        TPITBR* z = BrZal(this);
        if (BrTak(z->PITBR_PodatPosiadStatusCBR)) return;
        if (!z->PITBR_DaneSpolka->GetDeepEmpty() || !z->PITBR_SpolkaKwOdliczen->GetDeepEmpty()) return;
        AddErr(errMid,
               Komunikat(QStringLiteral("Dodatkowe odliczenia podają podatnicy, którzy w poz. %s zaznaczyli "
                                        "\"tak\" lub wypełnili część D - popraw dane.")),
               {z->PITBR_PodatPosiadStatusCBR->NumerPola()});
    }
};
class TPITBR_LacznaKwOdliczArt26eUst7Pkt3 : public TBrSuma {
public:
    using TBrSuma::TBrSuma;
};
class TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2 : public TBrSuma {
public:
    using TBrSuma::TBrSuma;
};
class TPITBR_RazemLaczneOdliczenia : public TBrSuma {
public:
    using TBrSuma::TBrSuma;
};

class TPITBR_DodatKwOdliczArt26eUst7Pkt1 : public TBrKwota {
public:
    using TBrKwota::TBrKwota;

protected:
    void Sprawdz() override {
        TKwota2Nieujemna* k32 = BrZal(this)->PITBR_RazemKKZCBR;
        // The ceiling is the whole total of box 32, cut down to full grosze. With 1000.00 there,
        // 1000.00 is accepted and 1000.01 is reported. The rounded limit is also the amount
        // printed in the message.
        const Currency limit = RoundCurrToDigit(rtDown, 0.01, WartoscNiePustego(k32));
        if (!GetEmpty() && GetValue() > limit)
            AddErr(errMid,
                   Komunikat(QStringLiteral("Kwota odliczenia z poz. %s nie może przekroczyć 100%% kwoty "
                                            "wykazanej w poz. %s (tj. kwoty %m zł).")),
                   {NumerPola(), k32->NumerPola(), limit.ToDouble()});
    }
};
class TPITBR_DodatKwOdliczArt26eUst7Pkt2 : public TBrKwota {
public:
    using TBrKwota::TBrKwota;

protected:
    void Sprawdz() override {
        TPITBR* z = BrZal(this);
        // The even cost boxes 14 to 30 without box 26.
        QVariantList args{NumerPola()};
        Currency suma;
        // Odd indexes hold the costs of a centre, and the box number is the index plus 13: index 1
        // is box 14 and index 17 is box 30. Index 13, box 26, is left out.
        for (int i = 1; i < 18; i += 2) {
            if (i == 13) continue;
            suma = suma + WartoscNiePustego(z->KosztyKwalifikowane[i]);
            args << z->KosztyKwalifikowane[i]->NumerPola();
        }
        suma = RoundCurrToDigit(rtDown, 0.01, suma);
        // The arguments must follow the order of the placeholders: this box, the eight cost boxes,
        // then the amount. Adding or leaving out another cost box means changing the number of %s
        // in the text as well.
        args << suma.ToDouble();
        if (!GetEmpty() && GetValue() > suma)
            AddErr(
                errMid,
                Komunikat(QStringLiteral("Kwota odliczenia z poz. %s nie może przekroczyć 100%% sumy kosztów "
                                         "z poz. %s, %s, %s, %s, %s, %s, %s i %s (tj. kwoty %m zł).")),
                args);
    }
};

// The income of the person's last PIT/B.
class TPITBR_KwDochZZalaczPITB : public TBrKwota {
public:
    using TBrKwota::TBrKwota;
    bool ZmiennaFormularza() override { return true; }

protected:
    // An empty list counts the same as no list.
    bool JestPITB() {
        TFormulDataList* l = PITBListaOsoby(this, QStringLiteral("TPITB"));
        return l && l->GetCountWithoutCalcInvok() > 0;
    }
    void Oblicz() override {
        TFormulDataList* l = PITBListaOsoby(this, QStringLiteral("TPITB"));
        if (l && l->GetCountWithoutCalcInvok() > 0) {
            // Only the last annex on the list is read; the incomes of the earlier ones are not
            // added here. If the item is not a TPITB, the box is emptied.
            auto* b = dynamic_cast<TPITB*>(l->GetItem(l->GetCountWithoutCalcInvok() - 1));
            UstawLubOproznij(this,
                             b ? KwotaNiePustego(b->PITB_LaczneKwoty->PITB_LacznyDochod) : std::nullopt);
            return;
        }
        // With no PIT/B there is no income to take over, so an old amount must not remain, except
        // while ShortLock() holds. The error is raised during calculation, not in Sprawdz.
        if (!ShortLock()) SetEmpty(true);
        AddErr(errHigh,
               Komunikat(QStringLiteral("Nie załączono załącznika(-ów) PIT/B - proszę załączyć PIT/B i "
                                        "wypełnić na nim odpowiednie pozycje.")));
    }
    void Sprawdz() override {
        // Repeats the clearing at check time, so an amount that appeared after the calculation
        // does not survive without a PIT/B.
        if (!JestPITB() && !ShortLock()) SetEmpty(true);
    }
};

class TPITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG : public TBrKwota {
public:
    using TBrKwota::TBrKwota;

protected:
    // Takes the smaller of the income and the total deduction in box 42, since costs can be
    // deducted only up to the income. An income of 50000.00 and deductions of 80000.00 give
    // 50000.00; with an income of 90000.00 the result is 80000.00. An equal pair takes the value
    // of box 42.
    void Oblicz() override {
        TPITBR* z = BrZal(this);
        TKwota2Nieujemna* dochod = z->PITBR_KwDochZZalaczPITB;
        TKwota2Nieujemna* k42 = z->PITBR_RazemLaczneOdliczenia;
        UstawLubOproznij(this, WartoscNiePustego(dochod) < WartoscNiePustego(k42) ? KwotaNiePustego(dochod)
                                                                                  : KwotaNiePustego(k42));
    }
};

// (42 - 43) at a rate when positive, else 0,00; empty outside its return.
std::optional<Currency> BrLimit26ea(TPITBR* z, long double pStawka) {
    TKwota2Nieujemna *k42 = z->PITBR_RazemLaczneOdliczenia,
                     *k43 = z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG;
    // The part of the deductions that the income did not cover is the base of the limit.
    const Currency roznica = WartoscNiePustego(k42) - WartoscNiePustego(k43);
    // Nothing entered, or no uncovered part, gives a real zero and not an empty box. Emptiness is
    // kept for the case when the annex is under the other kind of return.
    if ((k42->GetEmpty() && k43->GetEmpty()) || roznica <= Currency()) return Currency();
    // The rate is given in percent. Box 42 at 80000.00 and box 43 at 50000.00 leave 30000.00,
    // which at 19 percent is 5700.00.
    return Currency::FromDouble(roznica.ToLongDouble() * pStawka / 100.0L);
}
// The rate for 2022, in percent. It feeds both the calculated limit and the text of the message,
// so the two cannot drift apart.
long double BrStawkaPIT36() {
    return LimitPodatkowyEx(23, 2022);
}

// A helper box that works without the gate, on every sheet. It is not in the annex's field lists,
// so deriving it from TBrKwota would stop its calculation on the first sheet, the very one whose
// check reads it.
class TPITBR_KwArt26eaUst1I2MaxPIT36 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITBR* z = BrZal(this);
        UstawLubOproznij(this, z && BrPIT36(this) ? BrLimit26ea(z, BrStawkaPIT36()) : std::nullopt);
    }
};
class TPITBR_KwArt26eaUst1I2MaxPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TPITBR* z = BrZal(this);
        // The rate is fixed here, and the text of the message in TPITBR_KwArt26eaUst1I2 repeats
        // the 19 percent literally. A change of one needs the same change in the other.
        UstawLubOproznij(this, z && BrPIT36L(this) ? BrLimit26ea(z, 19) : std::nullopt);
    }
};

class TPITBR_KwArt26eaUst1I2 : public TBrKwota {
public:
    using TBrKwota::TBrKwota;

protected:
    void Sprawdz() override {
        TPITBR* z = BrZal(this);
        // An empty box is not taken as zero: the user has to enter 0.00 when no amount is due. The
        // rest of the check needs a value, hence the return.
        if (GetEmpty()) {
            AddErr(Komunikat(TUserMsgWeight::Low, true,
                             QStringLiteral(
                                 "E-wysyłka wymaga wypełnienia poz. %s - jeśli nie ma kwoty przysługującej "
                                 "podatnikowi na podstawie art. 26ea ust. 1 i 2 ustawy, wpisz 0,00.")),
                   {NumerPola()});
            return;
        }
        // Zero is accepted at once, whatever the limit is, so a taxpayer may leave the amount
        // unclaimed.
        if (GetValue() == Currency()) return;
        const QString k42 = z->PITBR_RazemLaczneOdliczenia->NumerPola();
        const QString k43 = z->PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG->NumerPola();
        // A non-zero amount has to equal the limit exactly; a smaller one is reported too. With a
        // limit of 5700.00 only 0.00 and 5700.00 pass. Under a return of neither kind there is no
        // limit to compare with, and nothing is reported.
        if (BrPIT36(this)) {
            const Currency max = WartoscNiePustego(z->PITBR_KwArt26eaUst1I2MaxPIT36);
            if (GetValue() != max)
                AddErr(Komunikat(TUserMsgWeight::Low, true,
                                 QStringLiteral(
                                     "W poz. %s wpisano kwotę różną od 0,00 i różną od %s%% różnicy kwot z "
                                     "poz. %s i %s (tj. kwoty %m) - popraw dane.")),
                       {NumerPola(), QString::number(static_cast<double>(BrStawkaPIT36())), k42, k43,
                        max.ToDouble()});
        } else if (BrPIT36L(this)) {
            const Currency max = WartoscNiePustego(z->PITBR_KwArt26eaUst1I2MaxPIT36L);
            if (GetValue() != max)
                AddErr(Komunikat(TUserMsgWeight::Low, true,
                                 QStringLiteral(
                                     "W poz. %s wpisano kwotę różną od 0,00 i różną od 19%% różnicy kwot z "
                                     "poz. %s i %s (tj. kwoty %m) - popraw dane.")),
                       {NumerPola(), k42, k43, max.ToDouble()});
        }
    }
};

// The limit of the deductions of 48 to 51 and 55 to 58: 41 + 37 - 47.
Currency BrLimitOdliczen(TPITBR* z) {
    // Additional costs from earlier years plus this year's additional deductions, less what is
    // carried over to later years. With 10000.00 in box 41, 5000.00 in box 37 and 3000.00 in box
    // 47 the limit is 12000.00. It goes below zero when the carried amount is the largest.
    return WartoscNiePustego(z->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk) +
           WartoscNiePustego(z->PITBR_RazemDodatkOdlicz) -
           WartoscNiePustego(z->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk);
}
// The taxpayer's own deductions, boxes 48 to 51. When all are empty the result is zero, so callers
// test for a positive sum and not for emptiness.
Currency BrOdliczenia(TPITBR* z) {
    return SumaNiePustych({z->PITBR_OdliczZTytPracRozwoj, z->PITBR_OdliczZTytBadPodstaw,
                           z->PITBR_OdliczZTytBadAplikac, z->PITBR_OdliczZTytPatenWzor})
        .value_or(Currency());
}
// The same sum for the company's boxes 55 to 58, kept apart because each group is tested alone
// before the two are tested together.
Currency BrOdliczeniaSpolki(TPITBR* z) {
    TPITBR_SpolkaKwOdliczen* s = z->PITBR_SpolkaKwOdliczen;
    return SumaNiePustych({s->PITBR_SpolkaKwOdliczZTytPracRozwoj, s->PITBR_SpolkaKwOdliczZTytBadPodstaw,
                           s->PITBR_SpolkaKwOdliczZTytBadAplikac, s->PITBR_SpolkaKwOdliczZTytPatenWzor})
        .value_or(Currency());
}
// Shared by both groups of deductions. The arguments must come as first box, last box, box 37, box
// 41 and box 47.
QString BrTekstLimitu() {
    return QStringLiteral(
        "Kwota odliczeń wykazanych w poz. %s-%s nie może przekroczyć sumy kwot z poz. %s i %s "
        "pomniejszonej o kwotę z poz. %s.");
}

class TPITBR_OdliczZTytPatenWzor : public TBrKwota {
public:
    using TBrKwota::TBrKwota;

protected:
    void Sprawdz() override {
        TPITBR* z = BrZal(this);
        const Currency t = BrOdliczenia(z);
        // The last box of the group checks the whole group, so an excess is reported once.
        // Deductions of 13000.00 against a limit of 12000.00 are reported and 12000.00 passes. The
        // test for a positive sum keeps a negative limit from being reported when nothing is
        // deducted.
        if (t > Currency() && BrLimitOdliczen(z) < t)
            AddErr(errMid, Komunikat(BrTekstLimitu()),
                   {z->PITBR_OdliczZTytPracRozwoj->NumerPola(), NumerPola(),
                    z->PITBR_RazemDodatkOdlicz->NumerPola(),
                    z->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk->NumerPola(),
                    z->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk->NumerPola()});
    }
};

// One of the three items is enough for the company to count as described; an answered "nie" about
// its size counts as well.
bool BrSpolkaOpisana(TPITBR_DaneSpolka* d) {
    return NiePuste(d->PITBR_NazwaPelna) || NiePuste(d->PITBR_IdPodatkNIP) ||
           BrOdpowiedz(d->PITBR_SpolkaJestMikroMalySredniPrzeds);
}

class TPITBR_SpolkaKwOdliczZTytPatenWzor : public TBrKwota {
public:
    using TBrKwota::TBrKwota;

protected:
    void Sprawdz() override {
        TPITBR* z = BrZal(this);
        TPITBR_SpolkaKwOdliczen* s = z->PITBR_SpolkaKwOdliczen;
        // All three sums are taken once and used by both limit checks below. This box is the last
        // of its group and speaks for the whole of it.
        const Currency sp = BrOdliczeniaSpolki(z), t = BrOdliczenia(z), limit = BrLimitOdliczen(z);
        const QString k37 = z->PITBR_RazemDodatkOdlicz->NumerPola();
        const QString k41 = z->PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk->NumerPola();
        const QString k47 = z->PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk->NumerPola();
        if (sp > Currency() && limit < sp)
            AddErr(errMid, Komunikat(BrTekstLimitu()),
                   {s->PITBR_SpolkaKwOdliczZTytPracRozwoj->NumerPola(), NumerPola(), k37, k41, k47});
        // Both groups draw on one limit, so each can fit alone and still exceed it together:
        // 7000.00 and 6000.00 against 12000.00 pass separately but add up to 13000.00. When one
        // group is empty, its own check already covers the case.
        if (sp > Currency() && t > Currency() && limit < t + sp)
            AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "W przypadku wykazania kwot w poz. %s-%s oraz poz. %s-%s, ogólna kwota "
                       "odliczeń nie może przekroczyć sumy kwot z poz. %s i %s pomniejszonej o "
                       "kwotę z poz. %s.")),
                   {z->PITBR_OdliczZTytPracRozwoj->NumerPola(), z->PITBR_OdliczZTytPatenWzor->NumerPola(),
                    s->PITBR_SpolkaKwOdliczZTytPracRozwoj->NumerPola(), NumerPola(), k37, k41, k47});
        // The counterpart of the check in TPITBR_NazwaPelna: here the company is described without
        // amounts, there the amounts stand without a company. GetDeepEmpty is used instead of the
        // sum, so an entered 0.00 counts as filled.
        if (GetIsCheckAllErrors() && s->GetDeepEmpty() && BrSpolkaOpisana(z->PITBR_DaneSpolka))
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie podano kwot odliczeń według prowadzonych badań naukowych, prac "
                               "rozwojowych lub poniesionych wydatków, o których mowa w art. 26e "
                               "ust. 2 pkt 5 pomimo podania danych spółki.")));
    }
};

class TPITBR_NazwaPelna : public TBrBramka<TPFTekst> {
public:
    using TBrBramka<TPFTekst>::TBrBramka;

protected:
    void Sprawdz() override {
        if (!GetIsCheckAllErrors() || !GetEmpty()) return;
        auto* d = GetContextClass<TPITBR_DaneSpolka>();
        TPITBR* z = BrZal(this);
        // Other company data take precedence, and the message then asks for the name alone. Only
        // when the whole description is empty is the second case tried, where deductions were
        // entered for a company that is not described at all. At most one of the two messages
        // appears.
        const bool inne =
            NiePuste(d->PITBR_IdPodatkNIP) || BrOdpowiedz(d->PITBR_SpolkaJestMikroMalySredniPrzeds);
        if (inne)
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano nazwy pełnej pomimo podania innych danych spółki.")));
        else if (!z->PITBR_SpolkaKwOdliczen->GetDeepEmpty())
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Podano kwoty odliczeń według prowadzonych badań naukowych, prac "
                               "rozwojowych lub poniesionych wydatków, o których mowa w art. 26e "
                               "ust. 2 pkt 5, a nie podano danych spółki.")));
    }
};

class TPITBR_IdPodatkNIP : public TBrBramka<Ex2022::UPITClasses::TNIP> {
public:
    using TBrBramka<Ex2022::UPITClasses::TNIP>::TBrBramka;

protected:
    void Sprawdz() override {
        auto* d = GetContextClass<TPITBR_DaneSpolka>();
        // A missing number matters only in the full check and only when the company is otherwise
        // described. A number that was entered is verified in each check that passes the gate.
        if (GetEmpty()) {
            if (GetIsCheckAllErrors() &&
                (NiePuste(d->PITBR_NazwaPelna) || BrOdpowiedz(d->PITBR_SpolkaJestMikroMalySredniPrzeds)))
                AddErr(
                    errLow,
                    Komunikat(QStringLiteral(
                        "Nie podano identyfikatora podatkowego NIP pomimo podania innych danych spółki.")));
        } else if (!CheckNIP(GetValue())) {
            AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
        }
    }
};

// Box 54 runs the checks of its kind before the gate.
class TPITBR_SpolkaJestMikroMalySredniPrzeds : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    // TBrBramka is not the base here because it would put the base checks behind the gate as well.
    // Only the calculation is gated in the usual way.
    void DoCalculate() override {
        if (BrBramka(this)) TPoleLogiczneTakNie::DoCalculate();
    }
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        // The demand for an answer applies where the gate is open, in the full check, and only if
        // the name or the tax number of the company is given.
        if (!BrBramka(this) || !GetIsCheckAllErrors() || BrOdpowiedz(this)) return;
        auto* d = GetContextClass<TPITBR_DaneSpolka>();
        if (NiePuste(d->PITBR_NazwaPelna) || NiePuste(d->PITBR_IdPodatkNIP))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie określono czy spółka jest mikroprzedsiębiorcą, małym lub "
                                            "średnim przedsiębiorcą w rozumieniu odrębnych przepisów pomimo "
                                            "podania innych danych spółki.")));
    }
};

// The identification block: the identifier is checked on every sheet, the personal data on the first only.
class TPITBR_DaneIdentyfikacyjneOsobyFizycznej
    : public Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej {
public:
    using Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej::
        TCustomDaneIdentyfikacyjneOsobyFizycznej;
    void DoCalculate() override {
        TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCalculate();
        TPITBR* z = BrZal(this);
        const TGlobalSettings* g = GlobalSettings();
        // The switching is done only while the global settings exist and report Calculation().
        if (z && g && g->Calculation()) {
            const bool pierwszy = z->CzyJestToPierwszyZalacznik();
            // The three boxes are switched together, so the state of the surname stands for all of
            // them and the setters run only when the role of the sheet has changed. That happens,
            // for instance, when the first annex is removed and the next one takes its place.
            if (Nazwisko->Synchronization() != pierwszy) {
                Nazwisko->SetSynchronization(pierwszy);
                PierwszeImie->SetSynchronization(pierwszy);
                DataUrodzenia->SetSynchronization(pierwszy);
            }
        }
        // Both defaults are applied on each sheet and after the synchronization has been settled.
        NrIdent->SetDefaultSkreslenia();
        SetDefaultDataUrodzenia();
    }
    void DoCheckErrors() override {
        TCustomDaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors();
        NrIdent->CheckNumerIdentyfikacyjny();
        TPITBR* z = BrZal(this);
        // On a later sheet these boxes are meant to stay empty, and TPITBR::DoCheckErrors reports
        // them when filled. Demanding them there would contradict that message.
        if (z && z->CzyJestToPierwszyZalacznik()) {
            CheckNazwisko();
            CheckPierwszeImie();
            CheckDataUrodzenia();
        }
    }
};

// Every sheet prints the first sheet's identification.
class TPITBR_IdDaneDoStopk : public Ex2022::UPITClasses::TIdDaneDoStopk {
public:
    using Ex2022::UPITClasses::TIdDaneDoStopk::TIdDaneDoStopk;
    void DoCalculate() override {
        // The text is taken from the first sheet of the same list, because the later ones do not
        // carry the name and date of birth. Without a first sheet the value stays unchanged.
        if (TPITBR* f = BrPierwszy(this)) SetValue(OutputText(f->PITBR_DaneIdentyfikacyjne));
    }
};

const QString kBrKoszty = QStringLiteral("Koszty kwalifikowane dotyczące ");
// Builds the caption of a cost box as subject, legal basis and fixed ending. pKtorym chooses the
// singular "o którym" for a singular noun such as "sprzętu"; the default is the plural "o
// których".
QString BrKosztBez(const QString& pPrzedmiot, const QString& pPrzepis, bool pKtorym = false) {
    return kBrKoszty + pPrzedmiot +
           (pKtorym ? QStringLiteral(", o którym mowa w ") : QStringLiteral(", o których mowa w ")) +
           pPrzepis +
           QStringLiteral(
               " ustawy przypadające na podatnika nieposiadającego statusu centrum badawczo-rozwojowego");
}
// Differs from BrKosztBez only in the ending, so the two captions of a cost pair stay alike when
// they get the same arguments.
QString BrKosztZ(const QString& pPrzedmiot, const QString& pPrzepis, bool pKtorym = false) {
    return kBrKoszty + pPrzedmiot +
           (pKtorym ? QStringLiteral(", o którym mowa w ") : QStringLiteral(", o których mowa w ")) +
           pPrzepis +
           QStringLiteral(
               " ustawy przypadające na podatnika posiadającego status centrum badawczo-rozwojowego");
}

} // namespace pitbr_cpp

using namespace pitbr_cpp;

void TPITBR_DaneSpolka::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITBR_NazwaPelna = CreateObj<TPITBR_NazwaPelna>(this, QStringLiteral("Nazwa pełna"), true);
    PITBR_IdPodatkNIP =
        CreateObj<TPITBR_IdPodatkNIP>(this, QStringLiteral("Identyfikator podatkowy NIP"), true);
    PITBR_SpolkaJestMikroMalySredniPrzeds = CreateObj<TPITBR_SpolkaJestMikroMalySredniPrzeds>(
        this,
        QStringLiteral(
            "Spółka jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu odrębnych "
            "przepisów"),
        true);
}

void TPITBR_SpolkaKwOdliczen::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITBR_SpolkaKwOdliczZTytPracRozwoj = CreateObj<TPITBR_SpolkaKwOdliczZTytPracRozwoj>(
        this, QStringLiteral("Odliczenia z tytułu prac rozwojowych"), true);
    PITBR_SpolkaKwOdliczZTytBadPodstaw = CreateObj<TPITBR_SpolkaKwOdliczZTytBadPodstaw>(
        this, QStringLiteral("Odliczenia z tytułu badań naukowych: badania podstawowe"), true);
    PITBR_SpolkaKwOdliczZTytBadAplikac = CreateObj<TPITBR_SpolkaKwOdliczZTytBadAplikac>(
        this, QStringLiteral("Odliczenia z tytułu badań naukowych: badania aplikacyjne"), true);
    PITBR_SpolkaKwOdliczZTytPatenWzor = CreateObj<TPITBR_SpolkaKwOdliczZTytPatenWzor>(
        this,
        QStringLiteral(
            "Odliczenia z tytułu uzyskania i utrzymania patentu, prawa ochronnego na wzór użytkowy, prawa "
            "z rejestracji wzoru przemysłowego"),
        true);
}

// The order matters: TPITBR_DaneJednostkiNaukowej reports on the first filled box of this list.
// BudujFieldList uses the same list to keep the address active on each sheet, so a new address box
// has to be added here.
QList<TPFTekst*> TPITBR_AdresSiedzibyJednostkiNaukowej::Pola() const {
    return {PITBR_Kraj,   PITBR_Wojewodztwo, PITBR_Powiat,      PITBR_Gmina,      PITBR_Ulica,
            PITBR_NrDomu, PITBR_NrLokalu,    PITBR_Miejscowosc, PITBR_KodPocztowy};
}

void TPITBR_AdresSiedzibyJednostkiNaukowej::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITBR_Kraj = CreateObj<TKraj_JN>(this, QStringLiteral("Kraj"), true);
    PITBR_Wojewodztwo = CreateObj<TWojewodztwo_JN>(this, QStringLiteral("Województwo"), true);
    PITBR_Powiat = CreateObj<TPowiat_JN>(this, QStringLiteral("Powiat"), true);
    PITBR_Gmina = CreateObj<TGmina_JN>(this, QStringLiteral("Gmina"), true);
    PITBR_Ulica = CreateObj<TUlica_JN>(this, QStringLiteral("Ulica"), true);
    PITBR_NrDomu = CreateObj<TNrDomu_JN>(this, QStringLiteral("Nr domu"), true);
    PITBR_NrLokalu = CreateObj<TNrLokalu_JN>(this, QStringLiteral("Nr lokalu"), true);
    PITBR_Miejscowosc = CreateObj<TMiejscowosc_JN>(this, QStringLiteral("Miejscowość"), true);
    PITBR_KodPocztowy = CreateObj<TKodPocztowy_JN>(this, QStringLiteral("Kod pocztowy"), true);
}

void TPITBR_AdresSiedzibyJednostkiNaukowej::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    // Without basic research the address is not wanted at all, and the enclosing unit reports any
    // data entered. Asking for the missing parts as well would contradict it.
    if (!GetIsCheckAllErrors() || !BrBadaniaPodstawowe(this)) return;
    auto* jednostka = GetContextClass<TPITBR_DaneJednostkiNaukowej>();
    const QList<TPFTekst*> pola = Pola();
    bool pusty = true;
    for (TPFTekst* p : pola)
        pusty = pusty && p->GetEmpty();
    // A wholly empty address is an omission only when the unit has a name. One message on the
    // country box then replaces a separate one for each missing part, and an unused unit stays
    // silent.
    if (pusty) {
        if (jednostka && NiePuste(jednostka->PITBR_NazwaPelnaJednostkiNaukowej))
            PITBR_Kraj->AddErr(errLow,
                               Komunikat(QStringLiteral("Nie podano adresu siedziby jednostki naukowej.")));
        return;
    }
    // The comparison ignores letter case. An empty country does not count as Poland, so the
    // domestic requirements wait until the country is entered.
    const bool polska = PITBR_Kraj->GetValue().toLower() == QStringLiteral("polska");
    // The texts come as plain char literals with Polish letters, so they have to be decoded as
    // UTF-8.
    auto brak = [](TPFTekst* p, const char* pTekst) {
        if (p->GetEmpty()) p->AddErr(errLow, Komunikat(QString::fromUtf8(pTekst)));
    };
    brak(PITBR_Kraj, "Nie podano kraju.");
    // Province, district and commune are required for a Polish address only. The street and the
    // flat number are never demanded, since an address may have neither.
    if (polska) {
        brak(PITBR_Wojewodztwo, "Nie podano województwa.");
        brak(PITBR_Powiat, "Nie podano powiatu.");
        brak(PITBR_Gmina, "Nie podano gminy.");
    }
    brak(PITBR_NrDomu, "Nie podano numeru domu.");
    brak(PITBR_Miejscowosc, "Nie podano miejscowości.");
    brak(PITBR_KodPocztowy, "Nie podano kodu pocztowego.");
    // The format is checked for Poland only, and an empty code is skipped because the line above
    // has already reported it.
    if (polska && !PITBR_KodPocztowy->GetEmpty() && !CheckKodPocztowy(PITBR_KodPocztowy->GetValue()))
        PITBR_KodPocztowy->AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
}

void TPITBR_DaneJednostkiNaukowej::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITBR_NazwaPelnaJednostkiNaukowej =
        CreateObj<TPITBR_NazwaPelnaJednostkiNaukowej>(this, QStringLiteral("Nazwa pełna"), true);
    PITBR_AdresSiedzibyJednostkiNaukowej =
        CreateObj<TPITBR_AdresSiedzibyJednostkiNaukowej>(this, QString(), true);
}

void TPITBR_DaneJednostkiNaukowej::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    QList<TPFTekst*> pola{PITBR_NazwaPelnaJednostkiNaukowej};
    // The name stands first and the address follows, so the search below finds the earliest filled
    // box in form order.
    pola += PITBR_AdresSiedzibyJednostkiNaukowej->Pola();
    TPFTekst* pierwszy = nullptr;
    for (TPFTekst* p : pola)
        if (!p->GetEmpty()) {
            pierwszy = p;
            break;
        }
    // A unit with nothing in it is valid, as the annex always has three of them and not all need
    // to be used.
    if (!pierwszy) return;
    // Data of a unit make sense only for basic research. The one message goes to the first filled
    // box, and the return keeps the missing name from being demanded for data that should not be
    // there.
    if (!BrBadaniaPodstawowe(this)) {
        pierwszy->AddErr(errLow,
                         Komunikat(QStringLiteral("Nie wybrano \"badań podstawowych\" jako rodzaju badań "
                                                  "naukowych - w takim przypadku nie podaje się danych "
                                                  "jednostki(-ek) naukowej(-ych).")));
        return;
    }
    // At this point something is filled in, so an empty name means that at least one part of the
    // address was given without it.
    if (GetIsCheckAllErrors() && PITBR_NazwaPelnaJednostkiNaukowej->GetEmpty())
        PITBR_NazwaPelnaJednostkiNaukowej->AddErr(errLow,
                                                  Komunikat(QStringLiteral("Nie podano nazwy pełnej.")));
}

// Creates the whole tree of the annex. The order is binding in places: the parts of a sum must
// exist before they are put into its Skladniki, and BudujFieldList has to come last because it
// follows the pointers set here.
void TPITBR::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/BR"));
    FVersion = QStringLiteral("3");
    PITBR_NrDokumentu = CreateObj<TPITBR_NrDokumentu>(this, QStringLiteral("Nr dokumentu"), true);
    PITBR_DaneIdentyfikacyjne =
        CreateObj<TPITBR_DaneIdentyfikacyjneOsobyFizycznej>(this, GetKogoDane(), true, QString());
    PITBR_Rok = CreateObj<TPITBR_Rok>(this, QStringLiteral("Rok"), true);
    PITBR_LacznaLiczbaPITBR = CreateObj<TPITBR_LacznaLiczbaPITBR>(
        this, QStringLiteral("Łączna liczba składanych załączników PIT/BR"), true);
    PITBR_DaneIdentyfikacyjne->NrIdent->SetCaption(QStringLiteral("Identyfikator podatkowy NIP podatnika"));
    // The annex identifies the taxpayer by NIP only, so PESEL is switched off.
    PITBR_DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    PITBR_DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    PITBR_PodatPosiadStatusCBR = CreateObj<TPITBR_PodatPosiadStatusCBR>(
        this,
        QStringLiteral(
            "Podatnik posiadał w roku podatkowym status centrum badawczo-rozwojowego w rozumieniu art. 17 "
            "ustawy z dnia 30 maja 2008 r. o niektórych formach wspierania działalności innowacyjnej (Dz. "
            "U. z 2021 r. poz. 706, z późn. zm.)"),
        true);
    PITBR_PodatPosiadStatusCBROd = CreateObj<TPITBR_PodatPosiadStatusCBROd>(
        this,
        QStringLiteral(
            "Podatnik w roku podatkowym posiadał status centrum badawczo-rozwojowego w okresie od"),
        true);
    PITBR_PodatPosiadStatusCBRDo = CreateObj<TPITBR_PodatPosiadStatusCBRDo>(
        this,
        QStringLiteral(
            "Podatnik w roku podatkowym posiadał status centrum badawczo-rozwojowego w okresie do"),
        true);
    PITBR_PodatnikMikroprzedsiebiorMalySredni = CreateObj<TPITBR_PodatnikMikroprzedsiebiorMalySredni>(
        this,
        QStringLiteral(
            "Podatnik był w roku podatkowym mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w "
            "rozumieniu odrębnych przepisów"),
        true);
    PITBR_BadaniaNaukowe = CreateObj<TPITBR_BadaniaNaukowe>(this, QStringLiteral("Badania naukowe"), true);
    PITBR_PraceRozwojowe = CreateObj<TPITBR_PraceRozwojowe>(this, QStringLiteral("Prace rozwojowe"), true);
    PITBR_RodzBadaniaPodstawowe = CreateObj<TPITBR_RodzBadaniaPodstawowe>(
        this, QStringLiteral("Rodzaj badań naukowych badania podstawowe"), true);
    PITBR_RodzBadaniaAplikacyjne =
        CreateObj<TPITBR_RodzBadaniaAplikacyjne>(this, QStringLiteral("badania aplikacyjne"), true);

    // Each pair holds the subject and the legal basis of one kind of cost. Both boxes of that kind
    // use it, one for a taxpayer without the centre status and one for a centre.
    const QString p1 = QStringLiteral("należności i składek"),
                  a1 = QStringLiteral("art. 26e ust. 2 pkt 1 i 1a");
    const QString p2 = QStringLiteral("nabycia materiałów i surowców"),
                  a2 = QStringLiteral("art. 26e ust. 2 pkt 2");
    const QString p3 = QStringLiteral("nabycia niebędącego środkami trwałymi sprzętu specjalistycznego"),
                  a3 = QStringLiteral("art. 26e ust. 2 pkt 2a");
    const QString p4 = QStringLiteral("m.in. ekspertyz, opinii, usług doradczych"),
                  a4 = QStringLiteral("art. 26e ust. 2 pkt 3");
    const QString p5 = QStringLiteral("odpłatnego korzystania z aparatury naukowo-badawczej"),
                  a5 = QStringLiteral("art. 26e ust. 2 pkt 4");
    const QString p6 = QStringLiteral("nabycia usługi wykorzystania aparatury naukowo-badawczej"),
                  a6 = QStringLiteral("art. 26e ust. 2 pkt 4a");
    const QString p7 = QStringLiteral(
                      "uzyskania i utrzymania patentu, prawa ochronnego na wzór użytkowy, prawa z "
                      "rejestracji wzoru przemysłowego"),
                  a7 = QStringLiteral("art. 26e ust. 2 pkt 5");
    const QString p8 = QStringLiteral("odpisów amortyzacyjnych od kosztów prac rozwojowych"),
                  a8 = QStringLiteral("art. 26e ust. 2a");
    const QString p9 = QStringLiteral("odpisów amortyzacyjnych"), a9 = QStringLiteral("art. 26e ust. 3");
    // Even indexes are costs without the centre status, odd ones are costs of a centre. The
    // summing loop below and the limit in TPITBR_DodatKwOdliczArt26eUst7Pkt2 rely on this
    // alternation, so the boxes must not be reordered.
    TKwota2Nieujemna** k = KosztyKwalifikowane;
    k[0] = CreateObj<TPITBR_KKNalISklArt26eUst2Pkt1I1aBezCBR>(this, BrKosztBez(p1, a1), true);
    k[1] = CreateObj<TPITBR_KKNalISklArt26eUst2Pkt1I1aZCBR>(this, BrKosztZ(p1, a1), true);
    k[2] = CreateObj<TPITBR_KKNabMatISurArt26eUst2Pkt2BezCBR>(this, BrKosztBez(p2, a2), true);
    k[3] = CreateObj<TPITBR_KKNabMatISurArt26eUst2Pkt2ZCBR>(this, BrKosztZ(p2, a2), true);
    k[4] = CreateObj<TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aBezCBR>(this, BrKosztBez(p3, a3, true), true);
    k[5] = CreateObj<TPITBR_KKNabSprzSpecjArt26eUst2Pkt2aZCBR>(this, BrKosztZ(p3, a3, true) + u'"', true);
    k[6] = CreateObj<TPITBR_KKEkspOpiArt26eUst2Pkt3BezCBR>(this, BrKosztBez(p4, a4), true);
    k[7] = CreateObj<TPITBR_KKEkspOpiArt26eUst2Pkt3ZCBR>(this, BrKosztZ(p4, a4), true);
    k[8] = CreateObj<TPITBR_KKOdplKorzAparArt26eUst2Pkt4BezCBR>(this, BrKosztBez(p5, a5), true);
    k[9] = CreateObj<TPITBR_KKOdplKorzAparArt26eUst2Pkt4ZCBR>(this, BrKosztZ(p5, a5), true);
    k[10] = CreateObj<TPITBR_KKNabUslWykAparArt26eUst2Pkt4aBezCBR>(this, BrKosztBez(p6, a6), true);
    k[11] = CreateObj<TPITBR_KKNabUslWykAparArt26eUst2Pkt4aZCBR>(this, BrKosztZ(p6, a6), true);
    k[12] = CreateObj<TPITBR_KKPatentWzorArt26eUst2Pkt5BezCBR>(this, BrKosztBez(p7, a7), true);
    k[13] = CreateObj<TPITBR_KKPatentWzorArt26eUst2Pkt5ZCBR>(this, BrKosztZ(p7, a7), true);
    k[14] = CreateObj<TPITBR_KKAmortKosztRozwArt26eUst2aBezCBR>(this, BrKosztBez(p8, a8), true);
    k[15] = CreateObj<TPITBR_KKAmortKosztRozwArt26eUst2aZCBR>(this, BrKosztZ(p8, a8), true);
    k[16] = CreateObj<TPITBR_KKAmortArt26eUst3BezCBR>(this, BrKosztBez(p9, a9), true);
    k[17] = CreateObj<TPITBR_KKAmortArt26eUst3ZCBR>(this, BrKosztZ(p9, a9), true);

    // The sum boxes are kept in locals of their concrete type, because Skladniki belongs to
    // TBrSuma and has to be filled after creation.
    auto* s31 = CreateObj<TPITBR_RazemKKBezCBR>(
        this,
        QStringLiteral(
            "Razem koszty kwalifikowane przypadające na podatnika nieposiadającego statusu centrum "
            "badawczo-rozwojowego"),
        true);
    auto* s32 = CreateObj<TPITBR_RazemKKZCBR>(
        this,
        QStringLiteral("Razem koszty kwalifikowane przypadające na podatnika posiadającego status centrum "
                       "badawczo-rozwojowego"),
        true);
    // Splits the 18 costs by the parity of the index, nine to each total. The casts are needed
    // because the two total classes share only a base class.
    for (int i = 0; i < 18; ++i)
        (i % 2 ? static_cast<TBrSuma*>(s32) : static_cast<TBrSuma*>(s31))->Skladniki << k[i];
    PITBR_RazemKKBezCBR = s31;
    PITBR_RazemKKZCBR = s32;
    PITBR_DodatKwOdliczArt26eUst7Pkt1 = CreateObj<TPITBR_DodatKwOdliczArt26eUst7Pkt1>(
        this,
        QStringLiteral("Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1 ustawy"),
        true);
    PITBR_DodatKwOdliczArt26eUst7Pkt2 = CreateObj<TPITBR_DodatKwOdliczArt26eUst7Pkt2>(
        this,
        QStringLiteral("Dodatkowa kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 2 ustawy"),
        true);
    PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1 = CreateObj<TPITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1>(
        this,
        QStringLiteral(
            "Dodatkowe koszty kwalifikowane w zakresie odpisów amortyzacyjnych od budowli, budynków i "
            "lokali na podstawie art. 26e ust. 3a pkt 1 ustawy"),
        true);
    PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2 = CreateObj<TPITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2>(
        this,
        QStringLiteral(
            "Dodatkowe koszty kwalifikowane dotyczące m.in. ekspertyz, opinii, usług doradczych i usług "
            "równorzędnych, badań wykonywanych na podstawie umowy, wiedzy technicznej i patentów lub "
            "licencji na chroniony wynalazek, uzyskanych od podmiotów innych niż jednostki naukowe na "
            "podstawie art. 26e ust. 3a pkt 2 ustawy"),
        true);
    auto* s37 = CreateObj<TPITBR_RazemDodatkOdlicz>(this, QStringLiteral("Razem dodatkowe odliczenia"), true);
    s37->Skladniki = {PITBR_DodatKwOdliczArt26eUst7Pkt1, PITBR_DodatKwOdliczArt26eUst7Pkt2,
                      PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1, PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2};
    PITBR_RazemDodatkOdlicz = s37;
    auto* s38 = CreateObj<TPITBR_LacznaKwOdliczArt26eUst7Pkt3>(
        this,
        QStringLiteral("Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 3 ustawy"),
        true);
    // A total with a single part: the box copies box 31 and is empty when that one is empty.
    s38->Skladniki = {s31};
    PITBR_LacznaKwOdliczArt26eUst7Pkt3 = s38;
    auto* s39 = CreateObj<TPITBR_LacznaKwOdliczArt26eUst7Pkt1I2>(
        this,
        QStringLiteral("Łączna kwota podlegająca odliczeniu, na podstawie art. 26e ust. 7 pkt 1 i 2 ustawy"),
        true);
    // Box 37 enters the final total only through this box. Adding it to box 42 directly would
    // count it twice.
    s39->Skladniki = {s32, s37};
    PITBR_LacznaKwOdliczArt26eUst7Pkt1I2 = s39;
    const QString linia = QStringLiteral("Koszty kwalifikowane nieodliczone w poprzednich latach podlegające "
                                         "odliczeniu w roku podatkowym na podstawie art. 26e ust. 8 ustawy");
    PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst =
        CreateObj<TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst>(
            this,
            linia + QStringLiteral(
                        "\r\n(obejmuje rodzaje kosztów wykazane w części \"Koszty kwalifikowane, o których "
                        "mowa w art. 26e ust. 2-3 ustawy\")"),
            true);
    PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk =
        CreateObj<TPITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk>(
            this,
            linia + QStringLiteral("\r\n(obejmuje rodzaje kosztów wykazane w części \"Dodatkowe odliczenia "
                                   "przysługujące podatnikowi ...\")"),
            true);
    auto* s42 = CreateObj<TPITBR_RazemLaczneOdliczenia>(
        this, QStringLiteral("Łączna kwota podlegająca odliczeniu"), true);
    // With 100.00 in box 31, 200.00 in box 32, 50.00 in box 37, 10.00 in box 40 and 5.00 in box
    // 41, box 38 is 100.00, box 39 is 250.00 and this total is 365.00.
    s42->Skladniki = {s38, s39, PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst,
                      PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk};
    PITBR_RazemLaczneOdliczenia = s42;
    PITBR_KwDochZZalaczPITB = CreateObj<TPITBR_KwDochZZalaczPITB>(this, QString(), true);
    PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG = CreateObj<TPITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG>(
        this, QStringLiteral("Kwota kosztów kwalifikowanych do odliczenia w roku podatkowym"), true);
    PITBR_KwArt26eaUst1I2 = CreateObj<TPITBR_KwArt26eaUst1I2>(
        this, QStringLiteral("Kwota przysługująca podatnikowi na podstawie art. 26ea ust. 1 i 2 ustawy"),
        true);
    // The two limits exist side by side on every annex; at calculation the one that does not match
    // the kind of return is emptied.
    PITBR_KwArt26eaUst1I2MaxPIT36 = CreateObj<TPITBR_KwArt26eaUst1I2MaxPIT36>(this, QString(), true);
    PITBR_KwArt26eaUst1I2MaxPIT36L = CreateObj<TPITBR_KwArt26eaUst1I2MaxPIT36L>(this, QString(), true);
    PITBR_KwZwrotDoUrzSkarbArt26eaUst5a = CreateObj<TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a>(
        this,
        QStringLiteral(
            "Kwota podlegająca zwrotowi do urzędu skarbowego na podstawie art. 26ea ust. 5a ustawy"),
        true);
    const QString pozostale =
        QStringLiteral("Koszty kwalifikowane pozostające do odliczenia w latach następnych na "
                       "podstawie art. 26e ust. 8 ustawy\"+#13#10+\"(obejmuje rodzaje kosztów "
                       "wykazane w części \"");
    PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst =
        CreateObj<TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst>(
            this,
            pozostale + QStringLiteral("Koszty kwalifikowane, o których mowa w art. 26e ust. 2-3 ustawy\")"),
            true);
    PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk =
        CreateObj<TPITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk>(
            this, pozostale + QStringLiteral("Dodatkowe odliczenia przysługujące podatnikowi ...\")"), true);
    PITBR_OdliczZTytPracRozwoj = CreateObj<TPITBR_OdliczZTytPracRozwoj>(
        this, QStringLiteral("Kwota odliczeń z tytułu prac rozwojowych"), true);
    PITBR_OdliczZTytBadPodstaw = CreateObj<TPITBR_OdliczZTytBadPodstaw>(
        this, QStringLiteral("Odliczenia z tytułu badań naukowych: badania podstawowe"), true);
    PITBR_OdliczZTytBadAplikac = CreateObj<TPITBR_OdliczZTytBadAplikac>(
        this, QStringLiteral("Odliczenia z tytułu badań naukowych: badania aplikacyjne"), true);
    PITBR_OdliczZTytPatenWzor = CreateObj<TPITBR_OdliczZTytPatenWzor>(
        this,
        QStringLiteral(
            "Odliczenia z tytułu uzyskania i utrzymania patentu, prawa ochronnego na wzór użytkowy, prawa "
            "z rejestracji wzoru przemysłowego"),
        true);
    PITBR_DaneSpolka = CreateObj<TPITBR_DaneSpolka>(this, QStringLiteral("Dane spółki"), true);
    PITBR_SpolkaKwOdliczen = CreateObj<TPITBR_SpolkaKwOdliczen>(
        this,
        QStringLiteral(
            "Kwota odliczeń według prowadzonych badań naukowych, prac rozwojowych lub poniesionych "
            "wydatków, o których mowa w art. 26e ust. 2 pkt 5"),
        true);
    const QString jednostka = QStringLiteral("Dane jednostki naukowej");
    // Three units fit on one sheet. Further ones go on later sheets, which is why their boxes stay
    // active there.
    PITBR_DaneJednostkiNaukowej_1 = CreateObj<TPITBR_DaneJednostkiNaukowej>(this, jednostka, true);
    PITBR_DaneJednostkiNaukowej_2 = CreateObj<TPITBR_DaneJednostkiNaukowej>(this, jednostka, true);
    PITBR_DaneJednostkiNaukowej_3 = CreateObj<TPITBR_DaneJednostkiNaukowej>(this, jednostka, true);
    IdDaneDoStopk = CreateObj<TPITBR_IdDaneDoStopk>(this, QString(), true);
    // Until this call the gate has no lists to consult, so the boxes cannot be told apart by
    // sheet.
    BudujFieldList();
}

// Sorts the boxes into those of the first sheet only, FFieldList, and those active on each sheet,
// FZawsze. The order of FFieldList is also the order of the messages on a wrongly filled later
// sheet. The method only appends, so it is meant to run once for an annex.
void TPITBR::BudujFieldList() {
    // The parameter type is spelled out because a generic lambda could not deduce it from a braced
    // list.
    auto dodaj = [this](std::initializer_list<TFormNode*> l) {
        for (TFormNode* p : l)
            FFieldList << p;
    };
    // A choice is entered together with its two answers, since the gate looks up the exact node it
    // is given and does not search the parents.
    auto takNie = [&](TPoleLogiczneTakNie* p) { dodaj({p, p->Tak, p->Nie}); };
    dodaj({PITBR_Rok, PITBR_LacznaLiczbaPITBR, PITBR_DaneIdentyfikacyjne->Nazwisko,
           PITBR_DaneIdentyfikacyjne->PierwszeImie, PITBR_DaneIdentyfikacyjne->DataUrodzenia});
    takNie(PITBR_PodatPosiadStatusCBR);
    dodaj({PITBR_PodatPosiadStatusCBROd, PITBR_PodatPosiadStatusCBRDo});
    takNie(PITBR_PodatnikMikroprzedsiebiorMalySredni);
    for (TKwota2Nieujemna* k : KosztyKwalifikowane)
        FFieldList << k;
    dodaj({PITBR_RazemKKBezCBR,
           PITBR_RazemKKZCBR,
           PITBR_DodatKwOdliczArt26eUst7Pkt1,
           PITBR_DodatKwOdliczArt26eUst7Pkt2,
           PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1,
           PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2,
           PITBR_RazemDodatkOdlicz,
           PITBR_LacznaKwOdliczArt26eUst7Pkt3,
           PITBR_LacznaKwOdliczArt26eUst7Pkt1I2,
           PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst,
           PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk,
           PITBR_KwDochZZalaczPITB,
           PITBR_RazemLaczneOdliczenia,
           PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG,
           PITBR_KwArt26eaUst1I2,
           PITBR_KwZwrotDoUrzSkarbArt26eaUst5a,
           PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst,
           PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk,
           PITBR_OdliczZTytPracRozwoj,
           PITBR_OdliczZTytBadPodstaw,
           PITBR_OdliczZTytBadAplikac,
           PITBR_OdliczZTytPatenWzor,
           PITBR_DaneSpolka->PITBR_NazwaPelna,
           PITBR_DaneSpolka->PITBR_IdPodatkNIP});
    takNie(PITBR_DaneSpolka->PITBR_SpolkaJestMikroMalySredniPrzeds);
    TPITBR_SpolkaKwOdliczen* s = PITBR_SpolkaKwOdliczen;
    dodaj({s->PITBR_SpolkaKwOdliczZTytPracRozwoj, s->PITBR_SpolkaKwOdliczZTytBadPodstaw,
           s->PITBR_SpolkaKwOdliczZTytBadAplikac, s->PITBR_SpolkaKwOdliczZTytPatenWzor});
    takNie(PITBR_BadaniaNaukowe);
    takNie(PITBR_PraceRozwojowe);
    dodaj({PITBR_RodzBadaniaPodstawowe, PITBR_RodzBadaniaAplikacyjne});
    // Holds the same nodes as the list, for quick lookup by the gate; the list itself keeps the
    // order. It must be built after the last box has been appended.
    FFieldSet = QSet<TFormNode*>(FFieldList.begin(), FFieldList.end());
    // A later sheet carries the tax identifier and the scientific units, and nothing else from the
    // boxes sorted here. They are active on the first sheet as well.
    FZawsze << PITBR_DaneIdentyfikacyjne->NrIdent;
    for (TPITBR_DaneJednostkiNaukowej* j :
         {PITBR_DaneJednostkiNaukowej_1, PITBR_DaneJednostkiNaukowej_2, PITBR_DaneJednostkiNaukowej_3}) {
        FZawsze << j->PITBR_NazwaPelnaJednostkiNaukowej;
        for (TPFTekst* p : j->PITBR_AdresSiedzibyJednostkiNaukowej->Pola())
            FZawsze << p;
    }
}

// An annex is created with its list as the parent, so the parent is the list. Outside a list the
// result is nullptr.
TFormulDataList* TPITBR::ListaWlasna() {
    return dynamic_cast<TFormulDataList*>(Parent());
}

// An annex outside a list does not count as the first one, and the boxes of the first sheet are
// then inactive on it.
bool TPITBR::CzyJestToPierwszyZalacznik() {
    TFormulDataList* l = ListaWlasna();
    return l && l->First() == this;
}

// The rule behind BrBramka. A box from FFieldList is active on the first sheet (true == true) and
// inactive on a later one (false == true). A box in neither collection gets the reverse: it is off
// on the first sheet and on afterwards, so new gated boxes need an entry in BudujFieldList.
bool TPITBR::CzyWykonywacObliczeniaIKomunikaty(TFormNode* pPole) {
    if (FZawsze.contains(pPole)) return true;
    return CzyJestToPierwszyZalacznik() == FFieldSet.contains(pPole);
}

void TPITBR::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    // The gate has already silenced the boxes themselves on a later sheet, so the annex has to
    // report the filled ones. This runs in each check, not just the full one.
    if (!CzyJestToPierwszyZalacznik()) {
        for (TFormNode* p : FFieldList) {
            // TPFEnum nodes are passed over, and only boxes with content are reported.
            if (dynamic_cast<TPFEnum*>(p) || !NiePuste(p)) continue;
            p->AddErr(
                errLow,
                Komunikat(QStringLiteral("W kolejnych załącznikach PIT/BR nie należy wypełniać poz. %s.")),
                {BrNr(p)});
        }
    }
    if (!GetIsCheckAllErrors()) return;
    // Looks for the first filled box of 48 to 51 and reports on that one, so the group gets a
    // single message however many of its boxes are filled.
    for (TKwota2Nieujemna* p : {PITBR_OdliczZTytPracRozwoj, PITBR_OdliczZTytBadPodstaw,
                                PITBR_OdliczZTytBadAplikac, PITBR_OdliczZTytPatenWzor}) {
        if (p->GetEmpty()) continue;
        // Both boxes belong to the first sheet, so this finding does not appear on later ones. An
        // unanswered centre status is treated like "nie" here, because only "tak" opens these
        // boxes.
        if (CzyWykonywacObliczeniaIKomunikaty(p) &&
            CzyWykonywacObliczeniaIKomunikaty(PITBR_PodatPosiadStatusCBR) &&
            !BrTak(PITBR_PodatPosiadStatusCBR))
            p->AddErr(errMid,
                      Komunikat(QStringLiteral("Poz. %s-%s wypełniają podatnicy, którzy w poz. %s zaznaczyli "
                                               "\"tak\".")),
                      {PITBR_OdliczZTytPracRozwoj->NumerPola(), PITBR_OdliczZTytPatenWzor->NumerPola(),
                       PITBR_PodatPosiadStatusCBR->NumerPola()});
        // Leaves after the first filled box whether or not it was reported, since the condition
        // would be the same for the rest.
        break;
    }
}

// The new annex takes over the person of the list, so its identification and the lists it looks up
// concern the same taxpayer or spouse.
TPITBR* TRycoBR::AddPITBR() {
    auto* z = CreateObj<TPITBR>(this, GetKogoDane(), QStringLiteral("PIT/BR"), true);
    TFormulDataListKogoData::AddItem(z);
    // Comes after AddItem, because the role of a sheet, and with it the set of active boxes,
    // depends on its place in the list.
    z->InvalidateBranch();
    return z;
}

void RejestrujKlasyPITBR() {
    // BrListaOsoby uses the same class name when it asks the linear-rate return for its PIT/BR
    // list.
    RegisterFormClass<TPITBR>(QStringLiteral("TPITBR"));
}
