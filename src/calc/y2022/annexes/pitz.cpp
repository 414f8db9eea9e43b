// The PIT/Z annex: its tree, the values taken from the person's PIT/B and PIT/IP, the year bound to the
// return and its checks.

#include "calc/y2022/annexes/pitz.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <optional>

using Ex2022::Komunikat;

namespace pitz_cpp {

// The annex the node sits in. The rules below use the pointer without a null test, so their boxes
// must be created inside a TPITZ.
TPITZ* ZZal(const TFormNode* p) {
    return p->GetContextClass<TPITZ>();
}
// The printed number that goes into the "%s" of a message about a box of the return. Null, or a
// node that is not a box, gives an empty string, so a message can still be built when the return
// has no such box.
QString ZNumer(TFormNode* p) {
    auto* b = dynamic_cast<TPoleFormularza*>(p);
    return b ? b->NumerPola() : QString();
}
// Null, or a box that is not a yes/no box, reads as not ticked. ZFlagaRoku and ZFlaga5Lat pass on
// whatever their lookup finds and rely on this when the return lacks the box.
bool ZLogiczne(TPoleFormularza* p) {
    auto* f = dynamic_cast<TPFLogiczne*>(p);
    return f && f->GetValue();
}

// The plain PIT-36 (not its S variant).
bool ZPrzypadek36(const TFormNode* p) {
    return ZeznaniePIT36NieS(PITBZeznanieSkala(p));
}
bool ZFlagaRoku(const TFormNode* p) {
    return ZLogiczne(PITBFlagaRokuZwolnienia(p));
}
// Finds the five-year box on whichever return the annex belongs to. A scale return settles the
// matter by itself: if it is not a PIT-36, or has no additional information for this person, the
// answer is null and PIT-36L is not tried. On a PIT-36 the box is looked up for the person the
// node belongs to, so two people on one return have separate answers.
TPoleFormularza* ZPole5Lat(const TFormNode* p) {
    if (TPITSkala* r = PITBZeznanieSkala(p)) {
        if (!ZeznaniePIT36(r) || !r->DodatkoweInformacje) return nullptr;
        TDodatkoweInformacjePodatnika* d = r->DodatkoweInformacje->DodatkoweInformacjeOsoby(PITBOsoba(p));
        return d ? d->PIT36_InfDodat_5LatZwolnienieArt44Ust7a : nullptr;
    }
    IPIT36LZalaczniki* l = PITBZeznanie36L(p);
    return l ? l->Pole5LatZwolnienie() : nullptr;
}
bool ZFlaga5Lat(const TFormNode* p) {
    return ZLogiczne(ZPole5Lat(p));
}
// The PIT/B at the end of the person's list, enabled or not.
TPITB* ZPITB(const TFormNode* p) {
    // The item is taken by its position in the list. An empty list, a missing list or a last item
    // of another class gives null, and callers must test for that.
    TFormulDataList* l = PITBListaOsoby(p, QStringLiteral("TPITB"));
    return l && l->Count() > 0 ? dynamic_cast<TPITB*>(l->GetItem(l->Count() - 1)) : nullptr;
}
// Differs from ZPITB in asking for nothing but a non-empty list. It serves to choose between two
// messages: attach the annex, or fill in the one already attached.
bool ZJestPITB(const TFormNode* p) {
    TFormulDataList* l = PITBListaOsoby(p, QStringLiteral("TPITB"));
    return l && l->Count() > 0;
}

// The text is built once, on the first call, and handed out by reference. The "%s" stays in it,
// and the box number is supplied as an argument of the error.
const QString& ZBrakPITB() {
    static const QString t = QStringLiteral("Nie załączono załącznika(-ów) PIT/B. Do poz. %s zostanie "
                                            "przeniesiona kwota z załącznika(-ów) PIT/B - "
                                            "proszę załączyć PIT/B i wypełnić na nim odpowiednie pozycje.");
    return t;
}
// The argument is an index into the array, so its order must match TZRodzaj and the value must lie
// between 0 and 3. For zrKoszty, which is 1, the text speaks of "kosztów uzyskania przychodów".
// The words contain Polish letters in a plain char array, hence the explicit fromUtf8. The "%s" is
// left for the box number.
QString ZTekstZrodla(int pRodzaj) {
    static const char* const rodzaje[] = {"przychodów", "kosztów uzyskania przychodów", "dochodu", "straty"};
    return QStringLiteral("Do poz. %s zostanie przeniesiona kwota ") + QString::fromUtf8(rodzaje[pRodzaj]) +
           QStringLiteral(" z załącznika(-ów) PIT/B. Proszę wypełnić załącznik PIT/B.");
}

// The source kinds of the PIT/B boxes.
enum TZRodzaj { zrPrzychod = 0, zrKoszty = 1, zrDochod = 2, zrStrata = 3 };

// A box that takes a total of the person's PIT/B: in part B on the PIT-36 of the exempt year, in part C
// with the five-year statement.
class TPitzZPITB : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Names the PIT/B box to read. DoCalculate calls it after testing the annex for null, so an
    // override may use the pointer directly, but the total boxes of the PIT/B must already have
    // been created.
    virtual TKwota2Nieujemna* Zrodlo(TPITB* b) = 0;
    // Chooses the word in the message and also the branch of DoCalculate: the comparison with
    // zrDochod there separates revenue and costs from income and loss, so the order of the enum
    // matters.
    virtual TZRodzaj Rodzaj() const = 0;
    // False means part B. The part C classes further down override nothing but this, which
    // switches both the calculation and the message to the five-year statement.
    virtual bool CzescC() const { return false; }

protected:
    // Tells whether a transfer from PIT/B applies, so that the message may speak of it. The
    // conditional operator binds last: part C asks for the five-year box alone, part B for a plain
    // PIT-36 and the flag of the exempt year together.
    bool Aktywny() { return CzescC() ? ZFlaga5Lat(this) : ZPrzypadek36(this) && ZFlagaRoku(this); }
    // First decides whether the box may hold a transferred amount, then copies it. A plain return
    // from the function leaves the value as it stands, while SetEmpty removes it, and the two are
    // not interchangeable. On a PIT-36S, for example, a part B revenue box keeps its value,
    // whereas the part B income box is emptied.
    void DoCalculate() override {
        if (CzescC()) {
            if (!ZFlaga5Lat(this)) return SetEmpty(true);
        } else if (Rodzaj() < zrDochod) {
            if (!ZPrzypadek36(this)) return;
            if (!ZFlagaRoku(this)) return SetEmpty(true);
        } else {
            TPITSkala* r = PITBZeznanieSkala(this);
            if (!r) return;
            // The S variant is tested before the kind of return, so income and loss are cleared on
            // an S return of either kind. A scale return that is not a PIT-36 reaches the last
            // test when the flag is set and is then left alone.
            if (r->GetSTypeFormul()) return SetEmpty(true);
            if (!ZFlagaRoku(this)) return SetEmpty(true);
            if (!ZeznaniePIT36(r)) return;
        }
        // The income and loss of part B need the last PIT/B; the other boxes any annex of the list.
        TPITB* b = ZPITB(this);
        // Without a PIT/B the box keeps what it holds, so a typed amount survives until an annex
        // is attached. With one, the box follows the source completely, and an empty source
        // empties it instead of writing 0.00.
        if (b) UstawLubOproznij(this, KwotaNiePustego(Zrodlo(b)));
    }
    // Supplies the text for a typed value that differs from the calculated one. Where no transfer
    // applies the general message of the base class is used; otherwise the text depends on whether
    // the person has any PIT/B.
    TError* ValueNotEqualMessage() override {
        if (!Aktywny()) return TKwota2Nieujemna::ValueNotEqualMessage();
        if (!ZJestPITB(this)) return new TError(errHigh, Komunikat(ZBrakPITB()), {NumerPola()});
        return new TError(errHigh, Komunikat(ZTekstZrodla(Rodzaj())), {NumerPola()});
    }
};

// --- boxes no other file names ---

class TPITZ_ppKrajWszystkiePrzychody : public TPitzZPITB {
public:
    using TPitzZPITB::TPitzZPITB;
    // The part B boxes differ in the source they name and in its kind; the conditions and the
    // messages come from TPitzZPITB. Revenue and costs are read in two parts, domestic and
    // foreign, because the sum box above them adds the parts itself.
    TKwota2Nieujemna* Zrodlo(TPITB* b) override {
        return b->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppKrajLacznyPrzych;
    }
    TZRodzaj Rodzaj() const override { return zrPrzychod; }
};
class TPITZ_ppZagrWszystkiePrzychody : public TPitzZPITB {
public:
    using TPitzZPITB::TPitzZPITB;
    TKwota2Nieujemna* Zrodlo(TPITB* b) override {
        return b->PITB_LaczneKwoty->PITB_LacznyPrzych->PITB_ppZagrLacznyPrzych;
    }
    TZRodzaj Rodzaj() const override { return zrPrzychod; }
};
class TPITZ_ppKrajWszystkieKoszty : public TPitzZPITB {
public:
    using TPitzZPITB::TPitzZPITB;
    TKwota2Nieujemna* Zrodlo(TPITB* b) override {
        return b->PITB_LaczneKwoty->PITB_LaczneKoszty->PITB_ppKrajLaczneKoszty;
    }
    TZRodzaj Rodzaj() const override { return zrKoszty; }
};
class TPITZ_ppZagrWszystkieKoszty : public TPitzZPITB {
public:
    using TPitzZPITB::TPitzZPITB;
    TKwota2Nieujemna* Zrodlo(TPITB* b) override {
        return b->PITB_LaczneKwoty->PITB_LaczneKoszty->PITB_ppZagrLaczneKoszty;
    }
    TZRodzaj Rodzaj() const override { return zrKoszty; }
};
class TPITZ_WszystkieDochody : public TPitzZPITB {
public:
    using TPitzZPITB::TPitzZPITB;
    TKwota2Nieujemna* Zrodlo(TPITB* b) override { return b->PITB_LaczneKwoty->PITB_LacznyDochod; }
    TZRodzaj Rodzaj() const override { return zrDochod; }
};
class TPITZ_WszystkieStraty : public TPitzZPITB {
public:
    using TPitzZPITB::TPitzZPITB;
    TKwota2Nieujemna* Zrodlo(TPITB* b) override { return b->PITB_LaczneKwoty->PITB_LacznaStrata; }
    TZRodzaj Rodzaj() const override { return zrStrata; }
};

// The part C box reads the same PIT/B total as its part B parent, and the condition alone changes.
// On a plain PIT-36 with both statements ticked, a domestic revenue of 1000.00 on the PIT/B
// therefore appears in part B and again in part C.
class TPITZ_ppKrajPrzychodZPITB : public TPITZ_ppKrajWszystkiePrzychody {
public:
    using TPITZ_ppKrajWszystkiePrzychody::TPITZ_ppKrajWszystkiePrzychody;
    bool CzescC() const override { return true; }
};
class TPITZ_ppZagrPrzychodZPITB : public TPITZ_ppZagrWszystkiePrzychody {
public:
    using TPITZ_ppZagrWszystkiePrzychody::TPITZ_ppZagrWszystkiePrzychody;
    bool CzescC() const override { return true; }
};
class TPITZ_ppKrajKosztyZPITB : public TPITZ_ppKrajWszystkieKoszty {
public:
    using TPITZ_ppKrajWszystkieKoszty::TPITZ_ppKrajWszystkieKoszty;
    bool CzescC() const override { return true; }
};
class TPITZ_ppZagrKosztyZPITB : public TPITZ_ppZagrWszystkieKoszty {
public:
    using TPITZ_ppZagrWszystkieKoszty::TPITZ_ppZagrWszystkieKoszty;
    bool CzescC() const override { return true; }
};
class TPITZ_DochodZPITB : public TPITZ_WszystkieDochody {
public:
    using TPITZ_WszystkieDochody::TPITZ_WszystkieDochody;
    bool CzescC() const override { return true; }
};
class TPITZ_StrataZPITB : public TPITZ_WszystkieStraty {
public:
    using TPITZ_WszystkieStraty::TPITZ_WszystkieStraty;
    bool CzescC() const override { return true; }
};

// A box whose value is a rule over other boxes of the annex.
class TPitzWyliczane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Returns the new value of the box. No value and zero are different answers: std::nullopt
    // empties the box, while 0 is written as 0.00.
    virtual std::optional<Currency> Wylicz(TPITZ* z) = 0;

protected:
    // The rule's result replaces whatever the box held, on each calculation. The annex is looked
    // up here and handed to the rule, so a rule can read the other boxes through it without having
    // pointers wired beforehand.
    void DoCalculate() override { UstawLubOproznij(this, Wylicz(ZZal(this))); }
};

// A sum of the box's own domestic and foreign parts.
class TPitzSumaCzesci : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The parts are children of the sum box, so they can be created only after it. Para fills in
    // both pointers once they exist, and this must happen before the first calculation.
    TKwota2Nieujemna* Kraj = nullptr;
    TKwota2Nieujemna* Zagr = nullptr;
    // The annex is not needed here, because the operands are held as pointers. That lets one rule
    // serve the sums of both parts, whichever boxes they add.
    std::optional<Currency> Wylicz(TPITZ*) override { return SumaNiePustych({Kraj, Zagr}); }
};
// This class and the sum classes after it add no behaviour. They give each sum box a type of its
// own, and the boxes differ in the parts that Para assigns to them.
class TPITZ_WszystkiePrzychody : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_WszystkieKoszty : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_LacznyPrzych : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_LaczneKoszty : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_PrzychodZPITB : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_KosztyZPITB : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_LacznyPrzychArt44Ust7f : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};
class TPITZ_LaczneKosztyArt44Ust7f : public TPitzSumaCzesci {
public:
    using TPitzSumaCzesci::TPitzSumaCzesci;
};

// A copy of another box of the annex, its emptiness included.
class TPitzKopia : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // Set through Kopia or directly, always to a box that already exists at that moment, since the
    // pointer is stored and not looked up again.
    TKwota2Nieujemna* Zrodlo = nullptr;
    // An empty source yields no value, so the copy is emptied with it and does not show 0.00 for
    // something that was not filled in.
    std::optional<Currency> Wylicz(TPITZ*) override { return KwotaNiePustego(Zrodlo); }
};
// As with the sums, the copy classes exist for their type; what each one repeats is decided where
// it is created, in UtworzCzescB and UtworzCzescC.
class TPITZ_ppKrajLacznyPrzych : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppZagrLacznyPrzych : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppKrajLaczneKoszty : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppZagrLaczneKoszty : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_LacznyDochod : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
// Its source, PITZ_DochodPoDolicz, is created later in UtworzCzescB than this box, so the pointer
// is set in a separate step there instead of through Kopia.
class TPITZ_LacznyDochodObjetyZwolnieniem : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppKrajLacznyPrzychArt44Ust7f : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppZagrLacznyPrzychArt44Ust7f : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppKrajLaczneKosztyArt44Ust7f : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_ppZagrLaczneKosztyArt44Ust7f : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_LacznyDochodArt44Ust7f : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};
class TPITZ_LacznaStrataArt44Ust7f : public TPitzKopia {
public:
    using TPitzKopia::TPitzKopia;
};

// The typed boxes of sections B.2 and B.3: the income and loss boxes carry no differing-value message.
class TPitzWpisywane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // When set, a typed value that differs from the calculated one produces no message at all, not
    // even the general one of the base class. UtworzCzescB sets it on the income and loss boxes of
    // both sections.
    bool BezKomunikatu = false;
    // The section's flag: revenue and costs clear it, income and loss set it.
    TPFLogiczne* Flaga = nullptr;
    // True for an income or loss box, false for revenue and costs. The same value is written to
    // the section's flag by SetValue.
    bool Wynik = false;
    // The flag records which kind of box in the section was written last. Entering 500.00 as
    // revenue clears it; entering 200.00 as income afterwards sets it again. The amount is stored
    // before the flag changes, so whatever reacts to the flag already sees the new amount.
    void SetValue(Currency v) override {
        TKwota2Nieujemna::SetValue(v);
        Oznacz(Wynik);
    }
    // Emptying a revenue or costs box clears the flag just as a new amount does. Emptying an
    // income or loss box leaves the flag as it was, since removing a result says nothing about
    // where the next one is to come from.
    void SetEmpty(bool v) override {
        TKwota2Nieujemna::SetEmpty(v);
        if (!Wynik) Oznacz(false);
    }

private:
    void Oznacz(bool v) {
        TGlobalSettings* g = GlobalSettings();
        // No flag is touched until UtworzCzescB has wired the box. While a settlement is being
        // loaded or converted the boxes are filled one after another, and marking then would
        // overwrite the stored flags with the effect of whichever box came last. Missing settings
        // count as normal work, so the flag is written.
        if (!Flaga || (g && (g->LoadingData() || g->Loading() || g->KonwersjaZestawu()))) return;
        Flaga->SetValue(v);
    }

protected:
    TError* ValueNotEqualMessage() override {
        return BezKomunikatu ? nullptr : TKwota2Nieujemna::ValueNotEqualMessage();
    }
};
class TPITZ_PrzychodyNiezwolnione : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
};
class TPITZ_KosztyNiezwolnione : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
};
class TPITZ_DochodyNiezwolnione : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
};
class TPITZ_PrzychodyZwolnione : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
};
class TPITZ_KosztyZwolnione : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
};
class TPITZ_DochodyZwolnione : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
};

// Box 18: from the first PIT/IP of the person.
class TPITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Takes the first annex of the list, unlike ZPITB, which takes the last. An empty or missing
    // list, or a first item of another class, gives null.
    TPITIP* PITIP() {
        TFormulDataList* l = PITBListaOsoby(this, QStringLiteral("TPITIP"));
        return l && l->Count() > 0 ? dynamic_cast<TPITIP*>(l->GetItem(0)) : nullptr;
    }
    void DoCalculate() override {
        TPITIP* ip = PITIP();
        // With no PIT/IP the box is emptied, unlike the boxes fed from PIT/B, which keep their
        // value when that annex is missing. A typed amount therefore does not outlast the
        // calculation here unless something else holds it.
        UstawLubOproznij(this, ip ? KwotaNiePustego(ip->PITIP_DochKwNiePodlOpodZwArt44Ust7a) : std::nullopt);
    }
    TError* ValueNotEqualMessage() override {
        // The transfer is announced without asking about the year flag or the kind of return,
        // because DoCalculate copies the amount under no such condition either.
        if (!PITIP())
            return new TError(errHigh,
                              Komunikat(QStringLiteral(
                                  "Nie załączono załącznika PIT/IP. Do poz. %s zostanie przeniesiona kwota z "
                                  "załącznika PIT/IP - proszę załączyć PIT/IP i wypełnić na nim odpowiednie "
                                  "pozycje.")),
                              {NumerPola()});
        return new TError(
            errHigh,
            Komunikat(QStringLiteral("Do poz. %s zostanie przeniesiona kwota z załącznika PIT/IP. "
                                     "Proszę wypełnić załącznik PIT/IP.")),
            {NumerPola()});
    }
};

class TPITZ_StrataPoZmniejsz : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The exempt loss less the amount from PIT/IP, not below zero. A loss of 1000.00 and 300.00
    // from PIT/IP give 700.00; a loss of 300.00 and 1000.00 from PIT/IP give 0.00, and the
    // remaining 700.00 goes to PITZ_DochodPodlegDolicz. The amount from PIT/IP does not fill this
    // box by itself: with no revenue, costs or exempt loss the box stays empty.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        if (!NiePuste(z->PITZ_WszystkiePrzychody) && !NiePuste(z->PITZ_WszystkieKoszty) &&
            !NiePuste(z->PITZ_StratyZwolnione))
            return std::nullopt;
        return ZeroGdyUjemna(WartoscNiePustego(z->PITZ_StratyZwolnione) -
                             WartoscNiePustego(z->PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw));
    }
};
class TPITZ_DochodPodlegDolicz : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The mirror of the loss after reduction: the same two amounts subtracted the other way round,
    // so at most one of the two boxes is above zero. Here the PIT/IP amount is enough to produce a
    // value: 300.00 with nothing else filled in gives 300.00, while the loss box stays empty. An
    // exempt loss without revenue, costs or a PIT/IP amount leaves this box empty.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        if (!NiePuste(z->PITZ_WszystkiePrzychody) && !NiePuste(z->PITZ_WszystkieKoszty) &&
            !NiePuste(z->PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw))
            return std::nullopt;
        return ZeroGdyUjemna(WartoscNiePustego(z->PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw) -
                             WartoscNiePustego(z->PITZ_StratyZwolnione));
    }
};
class TPITZ_DochodPoDolicz : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The exempt income of section B.3 plus what was left of the PIT/IP amount after covering the
    // exempt loss. With an income of 400.00 and 700.00 to add the result is 1100.00, which section
    // B.4 then repeats as the exempt income.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        return SumaNiePustych({z->PITZ_DochodyZwolnione, z->PITZ_DochodPodlegDolicz});
    }
};
class TPITZ_LacznaStrata : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The exempt loss enters the total after its reduction, not as typed. A non-exempt loss of
    // 200.00 and an exempt loss of 1000.00 reduced by 300.00 give 900.00, not 1200.00.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        return SumaNiePustych({z->PITZ_StratyNiezwolnione, z->PITZ_StrataPoZmniejsz});
    }
};
class TPITZ_StrataDGArt44Ust7f : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The PIT/B loss less the amount of box 32, not below zero. A loss of 5000.00 and an amount of
    // 2000.00 give 3000.00. One of the two is enough for a value, the other then counting as zero;
    // with both empty the box is empty.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        if (!NiePuste(z->PITZ_StrataZPITB) && !NiePuste(z->PITZ_KwotaSplatyKredytuPodatkowego))
            return std::nullopt;
        return ZeroGdyUjemna(WartoscNiePustego(z->PITZ_StrataZPITB) -
                             WartoscNiePustego(z->PITZ_KwotaSplatyKredytuPodatkowego));
    }
};
class TPITZ_DochPodlegajacyDolDoDGArt44ust7f : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // The part of box 32 that the loss does not absorb. With a loss of 5000.00 and an amount of
    // 2000.00 it is 0.00; with a loss of 500.00 it is 1500.00; with no loss the whole 2000.00 goes
    // on to the income. The emptiness test is the same as for the reduced loss, so the two boxes
    // are filled or empty together.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        if (!NiePuste(z->PITZ_StrataZPITB) && !NiePuste(z->PITZ_KwotaSplatyKredytuPodatkowego))
            return std::nullopt;
        return ZeroGdyUjemna(WartoscNiePustego(z->PITZ_KwotaSplatyKredytuPodatkowego) -
                             WartoscNiePustego(z->PITZ_StrataZPITB));
    }
};
class TPITZ_DochDGPoDoliczeniuArt44Ust7f : public TPitzWyliczane {
public:
    using TPitzWyliczane::TPitzWyliczane;
    // Adds the unabsorbed amount to the income taken from PIT/B: 2000.00 and 10000.00 give
    // 12000.00. Section C.3 repeats this result as the total income, so the addition must not be
    // made a second time there.
    std::optional<Currency> Wylicz(TPITZ* z) override {
        return SumaNiePustych({z->PITZ_DochPodlegajacyDolDoDGArt44ust7f, z->PITZ_DochodZPITB});
    }
};

// Box 32: typed; needed once the year is given.
class TPITZ_KwotaSplatyKredytuPodatkowego : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // The year alone is not enough to ask for the amount: the five-year box must be ticked as
        // well, since without it part C is not to be filled in. Entering the missing 0.00 or any
        // other amount ends the message.
        if (GetIsCheckAllErrors() && GetEmpty() && NiePuste(ZZal(this)->PITZ_RokObjetyZwolnieniem) &&
            ZFlaga5Lat(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Podano rok, w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. "
                       "7a ustawy, a nie podano 20% dochodu wykazanego w zeznaniu PIT-36 składanym za "
                       "rok podatkowy objęty tym zwolnieniem.")));
    }
};

// Box 31: the exemption year, bound both ways to the year box of the return.
class TPITZ_RokObjetyZwolnieniem : public Ex2022::UPITClasses::TABSRok {
public:
    using TABSRok::TABSRok;

protected:
    // The base calculation is not called; the whole value comes from the link with the return. The
    // box is then marked as not being a result, because the user may type the year here as well as
    // on the return.
    void DoCalculate() override {
        Powiaz();
        SetIsResultField(false);
    }
    // The mark is cleared once more after the base step, so that the box ends the pass as an input
    // box whatever that step does with the mark.
    void AfterCalculate() override {
        TABSRok::AfterCalculate();
        SetIsResultField(false);
    }
    void DoCheckErrors() override {
        TABSRok::DoCheckErrors();
        // The year is judged only in check-all mode and with the five-year box ticked. Without the
        // tick Powiaz empties the box on PIT-36 and PIT-36L, and a missing year is then correct.
        if (!GetIsCheckAllErrors() || !ZFlaga5Lat(this)) return;
        if (GetEmpty()) {
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano roku, w którym podatnik korzystał ze zwolnienia na "
                                            "podstawie art. 44 ust. 7a ustawy.")));
            // An empty box gets the message about the missing year and nothing more; going on
            // would also judge its value against the range.
            return;
        }
        // For a settlement of 2022 the five preceding years qualify: 2021 is the latest and 2017,
        // whose fifth following year is 2022, the earliest. 2016 and 2022 are both reported. The
        // limits are plain numbers and go with the tax year of this set of forms.
        if (GetValue() < 2017 || GetValue() > 2021)
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Zwolnienie, o którym mowa w art. 44 ust. 7a ustawy, można doliczać przez 5 lat "
                       "następujących bezpośrednio po roku, w którym korzystano ze zwolnienia.")));
    }

private:
    // Keeps the year here and the year on the return equal. A year just typed here goes to the
    // return; otherwise the return's year comes here. Returns other than PIT-36 and PIT-36L are
    // not touched, and with the five-year box unticked the year here is removed before either
    // direction is considered.
    void Powiaz() {
        TPITSkala* r = PITBZeznanieSkala(this);
        const bool l36 = !r && PITBZeznanie36L(this);
        if (!l36 && !(r && ZeznaniePIT36(r))) return;
        if (!ZFlaga5Lat(this)) return SetEmpty(true);
        // The link needs a numeric box on the return. If the lookup gives null or a box of another
        // kind, the year here stays as it is.
        auto* rok = dynamic_cast<TPFNumeryczne*>(PITBRokZwolnienia(this));
        if (!rok) return;
        // The short lock marks the box the user is working on, which settles the direction of the
        // copy for this pass.
        const bool wpisano = GlobalSettings() && GlobalSettings()->HasShortLockField(this);
        if (wpisano) {
            // A year the user fixed on the return has priority, so the two boxes may differ here;
            // neither is overwritten.
            if (rok->GetCalcLockByUser()) return;
            if (!GetEmpty())
                rok->SetValue(GetValue());
            else if (!l36)
                rok->SetEmpty(true);
            return;
        }
        // The year already held is left as it is: rewritten, a year typed here would become the
        // calculation's on the next pass only, and so only once the settlement is read back.
        if (l36 ? NiePuste(rok) : !GetCalcLockByUser()) {
            if (NiePuste(rok)) {
                // Written only on a difference: with 2019 in both boxes nothing happens, with 2018
                // here and 2019 on the return this box becomes 2019.
                if (GetEmpty() || GetValue() != rok->GetValue()) SetValue(rok->GetValue());
            } else if (!GetEmpty()) {
                SetEmpty(true);
            }
        }
    }
};

// Boxes 13 and 17: a section with revenue or costs needs its income or loss.
class TPitzStrataSekcji : public TPitzWpisywane {
public:
    using TPitzWpisywane::TPitzWpisywane;
    // The three neighbours are assigned together at the end of UtworzCzescB. DoCalculate tests
    // this pointer alone and takes it to stand for the other two, so they must not be set
    // separately.
    TKwota2Nieujemna* Przychod = nullptr;
    TKwota2Nieujemna* Koszty = nullptr;
    TKwota2Nieujemna* Dochod = nullptr;

protected:
    // Leaves the value alone and only attaches the finding. With revenue of 500.00 and both income
    // and loss empty the loss box is reported; an amount in either of them ends it. It applies to
    // a plain PIT-36 with the year flag set, where part B is to be filled in.
    void DoCalculate() override {
        if (ZPrzypadek36(this) && ZFlagaRoku(this) && Przychod && (NiePuste(Przychod) || NiePuste(Koszty)) &&
            !NiePuste(Dochod) && !NiePuste(this))
            AddErr(errHigh,
                   Komunikat(QStringLiteral(
                       "Podano przychód i/lub koszty uzyskania przychodu, a nie podano dochodu/straty.")));
    }
};

class TPITZ_StratyNiezwolnione : public TPitzStrataSekcji {
public:
    using TPitzStrataSekcji::TPitzStrataSekcji;
};
class TPITZ_StratyZwolnione : public TPitzStrataSekcji {
public:
    using TPitzStrataSekcji::TPitzStrataSekcji;
};
// The sections of the tree.
class TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    // Checks the two typed sections against each other and against the totals from PIT/B. Nothing
    // is checked without a scale return or with the year flag unset, as part B is then not in use.
    void DoCheckErrors() override {
        TFormNode::DoCheckErrors();
        TPITZ* z = ZZal(this);
        TPITSkala* r = PITBZeznanieSkala(this);
        if (!r || !ZFlagaRoku(this)) return;
        // P and K are the revenue and costs of the section under test, Suma and SumaK the totals,
        // Drugi and DrugiK the same boxes of the other section. The totals are given for the first
        // section alone: the sum covers both sections, and a second comparison would report the
        // same difference twice.
        const struct {
            TKwota2Nieujemna *P, *K, *Suma, *SumaK, *Drugi, *DrugiK;
        } sekcje[] = {
            {z->PITZ_PrzychodyNiezwolnione, z->PITZ_KosztyNiezwolnione, z->PITZ_WszystkiePrzychody,
             z->PITZ_WszystkieKoszty, z->PITZ_PrzychodyZwolnione, z->PITZ_KosztyZwolnione},
            {z->PITZ_PrzychodyZwolnione, z->PITZ_KosztyZwolnione, nullptr, nullptr, nullptr, nullptr}};
        if (!GetIsCheckAllErrors()) return;
        for (const auto& s : sekcje) {
            if (ZeznaniePIT36(r)) {
                // Revenue and costs are expected as a pair. The missing one carries the message,
                // and a typed 0,00 satisfies it, because a zero amount is a filled box and an
                // empty one is not.
                if (!NiePuste(s.P) && NiePuste(s.K))
                    s.P->AddErr(errLow,
                                Komunikat(QStringLiteral(
                                    "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. "
                                    "Jeśli przychodu nie było, wpisz 0,00.")));
                if (NiePuste(s.P) && !NiePuste(s.K))
                    s.K->AddErr(errLow,
                                Komunikat(QStringLiteral(
                                    "Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. "
                                    "Jeśli kosztów uzyskania przychodu nie było, wpisz 0,00.")));
            }
            // The second section ends here, having no totals; the pointers used below would be
            // null for it.
            if (!s.Suma) continue;
            const QString t = QStringLiteral(
                "Suma kwot z poz. %s i %s nie jest równa kwocie z poz. %s - popraw wprowadzone dane.");
            // Empty boxes count as zero. A total of 1000.00 with 600.00 not exempt and 400.00
            // exempt passes; with 300.00 exempt the sum is 900.00 and the non-exempt box is
            // reported. The arguments follow the order of the three "%s" marks: the two parts,
            // then the total.
            if (WartoscNiePustego(s.Suma) != WartoscNiePustego(s.Drugi) + WartoscNiePustego(s.P))
                s.P->AddErr(errMid, Komunikat(t),
                            {s.P->NumerPola(), s.Drugi->NumerPola(), s.Suma->NumerPola()});
            if (WartoscNiePustego(s.SumaK) != WartoscNiePustego(s.DrugiK) + WartoscNiePustego(s.K))
                s.K->AddErr(errMid, Komunikat(t),
                            {s.K->NumerPola(), s.DrugiK->NumerPola(), s.SumaK->NumerPola()});
        }
    }
};
// The node groups the boxes of part C and has no checks of its own. Those are made by the year and
// amount boxes, and TPITZ::DoCalculate judges whether the part may be filled in at all.
class TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class
    TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy
    : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class
    TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy
    : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class
    TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy
    : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class
    TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy
    : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class TKwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy
    : public TFormNode {
public:
    using TFormNode::TFormNode;
};
class TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy
    : public TFormNode {
public:
    using TFormNode::TFormNode;
};

class TPITZ_Rok : public Ex2022::UPITClasses::TRok {
public:
    using TRok::TRok;
    // Replaces the lower limit of the base class with 0 for the annex's own year box; the other
    // behaviour of TRok is kept.
    int32_t Min() override { return 0; }
};

// The two section flags: form variables, not printed boxes.
class TWynalazekAni : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool ZmiennaFormularza() override { return true; }
};

// Returns the first filled node in the order given, or null when none is filled. A message about a
// whole part is attached to a single box, so the order of the list decides where the user sees it.
TFormNode* ZPierwszyWypelniony(std::initializer_list<TFormNode*> pPola) {
    for (TFormNode* p : pPola)
        if (NiePuste(p)) return p;
    return nullptr;
}

} // namespace pitz_cpp

// On a scale return the last PIT/B is returned whether or not it is enabled. On other returns at
// least one annex of the list must be enabled; the result is still the last by position, which
// need not be the enabled one.
TPITB* TPITZ::OstatniPITBOsoby() {
    if (PITBZeznanieSkala(this)) return pitz_cpp::ZPITB(this);
    TFormulDataList* l = PITBListaOsoby(this, QStringLiteral("TPITB"));
    return l && l->CountEnabled() > 0 ? pitz_cpp::ZPITB(this) : nullptr;
}

// Null when the annex belongs to a PIT-36L, so callers must allow for it.
TPITSkala* TPITZ::GlownyFormularzPITSkala() {
    return PITBZeznanieSkala(this);
}

// The arguments are ignored, because the return and the person are found from the annex's own
// place in the tree.
bool TPITZ::ZaznaczonoDoliczenie5Lat(TPITSkala*, IPIT36LZalaczniki*) {
    return pitz_cpp::ZFlaga5Lat(this);
}

namespace pitz_cpp {
// The captions both parts share; the foreign rows name the article of the return the annex belongs to.
struct TPodpisyPITZ {
    // Nine strings of one type, filled and unpacked by position: the initialiser in PodpisyPITZ
    // and the bindings in both UtworzCzesc methods must keep this order. Two names exchanged in
    // one of them would still compile and put a caption on the wrong box.
    QString przychod, koszty, kosztyKraj, zagrB, zagrBK, art, zagrC, zagrCK, kosztyKrajC;
};
// The argument is true for a scale return. For a PIT-36L the foreign captions of part B are empty,
// part B not being meant for that return, while those of part C remain and name a different
// article.
TPodpisyPITZ PodpisyPITZ(bool pit36) {
    const QString przychod = QStringLiteral("Przychód"),
                  koszty = QStringLiteral("Koszty uzyskania przychodu");
    const QString kosztyKraj = QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu "
                                              "osiągnięcia przychodu uzyskanego na terytorium RP");
    const QString zagrB =
        pit36 ? QStringLiteral("Przychód uzyskany z zagranicy, o którym mowa w art. 27 ust. 9 i 9a "
                               "ustawy (wykazany także w informacji PIT/ZG)")
              : QString();
    const QString zagrBK =
        pit36 ? QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia "
                               "przychodu, o którym mowa w art. 27 ust. 9 i 9a ustawy (wykazanych "
                               "także w informacji PIT/ZG)")
              : QString();
    // Goes in place of "%1" in the foreign captions of part C, and UtworzCzescC uses it once more
    // for a caption of section C.3. On a PIT-36L those captions read "art. 30c ust. 4 i 5".
    const QString art = pit36 ? QStringLiteral("art. 27 ust. 9 i 9a") : QStringLiteral("art. 30c ust. 4 i 5");
    const QString zagrC =
        QStringLiteral("Przychód uzyskane z zagranicy, o których mowa w %1 ustawy (wykazane także "
                       "w informacji PIT/ZG)")
            .arg(art);
    const QString zagrCK =
        QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia "
                       "przychodów, o którym mowa w %1 ustawy (wykazanych także w informacji "
                       "PIT/ZG)")
            .arg(art);
    const QString kosztyKrajC =
        QStringLiteral("Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia "
                       "przychodów uzyskanych na terytorium RP");
    return {przychod, koszty, kosztyKraj, zagrB, zagrBK, art, zagrC, zagrCK, kosztyKrajC};
}
// The domestic part comes first, the foreign one second. Both must exist, as the pointers are
// stored immediately.
void Para(TPitzSumaCzesci* s, TKwota2Nieujemna* k, TKwota2Nieujemna* z) {
    s->Kraj = k;
    s->Zagr = z;
}
// Returns the copy it was given, so that a box can be created, given its source and assigned to
// its member in one expression. The source is stored as it is at the call: a member not yet
// created would be stored as null.
TPitzKopia* Kopia(TPitzKopia* k, TKwota2Nieujemna* z) {
    k->Zrodlo = z;
    return k;
}
} // namespace pitz_cpp

// Builds the tree from the top down. The two flags have to exist before UtworzCzescB, which hands
// them to the typed boxes, and the base call comes before any child of this class is created.
void TPITZ::InitializeChilds() {
    using namespace pitz_cpp;
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/Z"));
    // True for any scale return and not for a PIT-36 alone; the value chooses captions, while the
    // stricter tests are made when calculating.
    const bool pit36 = PITBZeznanieSkala(this) != nullptr;
    ZwolnioneLockCalculate = CreateObj<TWynalazekAni>(this, QString(), true);
    NiezwolnioneLockCalculate = CreateObj<TWynalazekAni>(this, QString(), true);
    // A new annex starts with both flags set; a loaded one keeps what was stored (a cleared flag is saved
    // empty).
    const TGlobalSettings* g = GlobalSettings();
    // Missing settings are treated like a new annex, so the flags are set then too.
    if (!g || !(g->Loading() || g->LoadingData())) {
        ZwolnioneLockCalculate->SetValue(true);
        NiezwolnioneLockCalculate->SetValue(true);
    }
    Rok = CreateObj<TPITZ_Rok>(this, QStringLiteral("Rok"), true);
    DaneIdentyfikacyjneOsobyFizycznej = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The person is identified on this annex by the NIP, so that half of the identifier is opened
    // and the PESEL half closed.
    DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjneOsobyFizycznej->NrIdent->SetPESELEnabled(false);
    UtworzCzescB(pit36);
    UtworzCzescC(pit36);

    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString(), true);
}

// Part B: the business income, exempt and not, and its totals.
void TPITZ::UtworzCzescB(bool pit36) {
    using namespace pitz_cpp;
    // Unpacked by position. Part B uses the first five captions; the rest serve part C.
    const auto [przychod, koszty, kosztyKraj, zagrB, zagrBK, art, zagrC, zagrCK, kosztyKrajC] =
        PodpisyPITZ(pit36);
    PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej =
        CreateObj<TPITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej>(
            this,
            QStringLiteral(
                "Dane dotyczące pozarolniczej działalności gospodarczej, zwanej dalej \"działalnością "
                "gospodarczą\""),
            true);
    TFormNode* b = PITZ_DaneDotyczacePozarolniczejDzialalnosciGospodarczej;
    TFormNode* b1 = CreateObj<
        TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejWTymObjetejZwolnieniemNaPodstawieArt44Ust7aUstawy>(
        b,
        QStringLiteral(
            "Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej, w tym "
            "objętej zwolnieniem na podstawie art. 44 ust. 7a ustawy"),
        true);
    // Kept in a local of its own class as well as in the member, because Para needs the pointers
    // to the parts that TPitzSumaCzesci declares. The domestic and foreign boxes are then created
    // as children of this one.
    auto* s6 = CreateObj<TPITZ_WszystkiePrzychody>(b1, przychod, true);
    PITZ_WszystkiePrzychody = s6;
    PITZ_ppKrajWszystkiePrzychody = CreateObj<TPITZ_ppKrajWszystkiePrzychody>(
        s6, QStringLiteral("Przychód uzyskane na terytorium RP"), true);
    PITZ_ppZagrWszystkiePrzychody = CreateObj<TPITZ_ppZagrWszystkiePrzychody>(s6, zagrB, true);
    Para(s6, PITZ_ppKrajWszystkiePrzychody, PITZ_ppZagrWszystkiePrzychody);
    auto* s7 = CreateObj<TPITZ_WszystkieKoszty>(b1, koszty, true);
    PITZ_WszystkieKoszty = s7;
    PITZ_ppKrajWszystkieKoszty = CreateObj<TPITZ_ppKrajWszystkieKoszty>(s7, kosztyKraj, true);
    PITZ_ppZagrWszystkieKoszty = CreateObj<TPITZ_ppZagrWszystkieKoszty>(s7, zagrBK, true);
    Para(s7, PITZ_ppKrajWszystkieKoszty, PITZ_ppZagrWszystkieKoszty);
    PITZ_WszystkieDochody = CreateObj<TPITZ_WszystkieDochody>(b1, QStringLiteral("Dochód"), true);
    PITZ_WszystkieStraty = CreateObj<TPITZ_WszystkieStraty>(b1, QStringLiteral("Strata"), true);

    TFormNode* b2 = CreateObj<
        TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNieobjetejZwolnieniemNaPodstawieArt44Ust7aUstawy>(
        b,
        QStringLiteral("Przychód, koszty, dochód lub strata podatnika z działalności gospodarczej nieobjętej "
                       "zwolnieniem na podstawie art. 44 ust. 7a ustawy"),
        true);
    PITZ_PrzychodyNiezwolnione = CreateObj<TPITZ_PrzychodyNiezwolnione>(b2, przychod, true);
    PITZ_KosztyNiezwolnione = CreateObj<TPITZ_KosztyNiezwolnione>(b2, koszty, true);
    auto* d12 = CreateObj<TPITZ_DochodyNiezwolnione>(b2, QStringLiteral("Dochód"), true);
    // The typed income gets no message about a differing value; the loss boxes are given the same
    // setting further down.
    d12->BezKomunikatu = true;
    PITZ_DochodyNiezwolnione = d12;
    auto* s13 = CreateObj<TPITZ_StratyNiezwolnione>(b2, QStringLiteral("Strata"), true);
    PITZ_StratyNiezwolnione = s13;

    TFormNode* b3 = CreateObj<
        TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7austawy>(
        b,
        QStringLiteral("Przychód, koszty, dochód lub strata podatnika z działalności gospodarczej objętej "
                       "zwolnieniem na podstawie art. 44 ust. 7a ustawy"),
        true);
    PITZ_PrzychodyZwolnione = CreateObj<TPITZ_PrzychodyZwolnione>(b3, przychod, true);
    PITZ_KosztyZwolnione = CreateObj<TPITZ_KosztyZwolnione>(b3, koszty, true);
    auto* d16 = CreateObj<TPITZ_DochodyZwolnione>(b3, QStringLiteral("Dochód"), true);
    d16->BezKomunikatu = true;
    PITZ_DochodyZwolnione = d16;
    auto* s17 = CreateObj<TPITZ_StratyZwolnione>(b3, QStringLiteral("Strata"), true);
    PITZ_StratyZwolnione = s17;

    TFormNode* b4 = CreateObj<
        TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejZWyodrebnieniemDochoduZDzialalnosciGospodarczejObjetejZwolnieniemNaPodstawieArt44Ust7AUstawy>(
        b,
        QStringLiteral(
            "Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej, z "
            "wyodrębnieniem dochodu z działalności gospodarczej objętej zwolnieniem na podstawie art. 44 "
            "ust. 7a ustawy"),
        true);
    auto* s22 = CreateObj<TPITZ_LacznyPrzych>(b4, przychod, true);
    PITZ_LacznyPrzych = s22;
    // Section B.4 repeats the parts from section B.1 and adds them up again. Kopia stores the
    // source pointer at once, so B.1 must have been built before this point.
    PITZ_ppKrajLacznyPrzych = Kopia(
        CreateObj<TPITZ_ppKrajLacznyPrzych>(s22, QStringLiteral("Przychód uzyskany na terytorium RP"), true),
        PITZ_ppKrajWszystkiePrzychody);
    PITZ_ppZagrLacznyPrzych =
        Kopia(CreateObj<TPITZ_ppZagrLacznyPrzych>(s22, zagrB, true), PITZ_ppZagrWszystkiePrzychody);
    Para(s22, PITZ_ppKrajLacznyPrzych, PITZ_ppZagrLacznyPrzych);
    auto* s23 = CreateObj<TPITZ_LaczneKoszty>(b4, koszty, true);
    PITZ_LaczneKoszty = s23;
    PITZ_ppKrajLaczneKoszty =
        Kopia(CreateObj<TPITZ_ppKrajLaczneKoszty>(s23, kosztyKraj, true), PITZ_ppKrajWszystkieKoszty);
    PITZ_ppZagrLaczneKoszty =
        Kopia(CreateObj<TPITZ_ppZagrLaczneKoszty>(s23, zagrBK, true), PITZ_ppZagrWszystkieKoszty);
    Para(s23, PITZ_ppKrajLaczneKoszty, PITZ_ppZagrLaczneKoszty);
    // Takes over the non-exempt income alone; the exempt income has a box of its own next to it.
    // With 600.00 not exempt and 400.00 exempt the two are shown separately and not as 1000.00.
    PITZ_LacznyDochod =
        Kopia(CreateObj<TPITZ_LacznyDochod>(b4, QStringLiteral("Dochód"), true), PITZ_DochodyNiezwolnione);
    auto* d25 =
        CreateObj<TPITZ_LacznyDochodObjetyZwolnieniem>(b4, QStringLiteral("Dochód objęty zwolnieniem"), true);
    PITZ_LacznyDochodObjetyZwolnieniem = d25;
    PITZ_LacznaStrata = CreateObj<TPITZ_LacznaStrata>(b4, QStringLiteral("Strata"), true);

    PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw =
        CreateObj<TPITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw>(
            b,
            QStringLiteral(
                "Kwota dochodu z kwalifikowanych praw własności intelektualnej niepodlegającego "
                "opodatkowaniu na podstawie art. 30ca ust. 1 ustawy, tj. według stawki 5%, który doliczany "
                "jest do dochodu objętego zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"),
            true);
    PITZ_StrataPoZmniejsz =
        CreateObj<TPITZ_StrataPoZmniejsz>(b, QStringLiteral("Strata po zmniejszeniu"), true);
    PITZ_DochodPodlegDolicz =
        CreateObj<TPITZ_DochodPodlegDolicz>(b, QStringLiteral("Dochód podlegający doliczeniu"), true);
    PITZ_DochodPoDolicz = CreateObj<TPITZ_DochodPoDolicz>(b, QStringLiteral("Dochód po doliczeniu"), true);
    // The source did not exist when the box was created in B.4, so it is assigned here. Left out,
    // the box would have no source.
    d25->Zrodlo = PITZ_DochodPoDolicz;
    // Both casts go to the common base, because the elements of the braced list must have one
    // type.
    for (TPitzStrataSekcji* st : {static_cast<TPitzStrataSekcji*>(s13), static_cast<TPitzStrataSekcji*>(s17)})
        st->BezKomunikatu = true;
    // Ties each typed box to the flag of its section and says whether it holds a result. The first
    // row spells out the tuple and fixes the element type for the rows after it. Boxes of one
    // section must share a flag, since entering revenue has to undo what entering income set.
    for (auto [pole, flaga, wynik] :
         {std::tuple{PITZ_PrzychodyNiezwolnione, NiezwolnioneLockCalculate, false},
          {PITZ_KosztyNiezwolnione, NiezwolnioneLockCalculate, false},
          {PITZ_DochodyNiezwolnione, NiezwolnioneLockCalculate, true},
          {PITZ_StratyNiezwolnione, NiezwolnioneLockCalculate, true},
          {PITZ_PrzychodyZwolnione, ZwolnioneLockCalculate, false},
          {PITZ_KosztyZwolnione, ZwolnioneLockCalculate, false},
          {PITZ_DochodyZwolnione, ZwolnioneLockCalculate, true},
          {PITZ_StratyZwolnione, ZwolnioneLockCalculate, true}}) {
        // The members are declared with a more general type, so this cast is needed and is not
        // checked at run time. A box added to the list must be created from a class derived from
        // TPitzWpisywane.
        auto* w = static_cast<TPitzWpisywane*>(pole);
        w->Flaga = flaga;
        w->Wynik = wynik;
    }
    // Gives each loss box the neighbours it checks. This comes last because the boxes must exist,
    // and from here on the test for missing income or loss is active.
    s13->Przychod = PITZ_PrzychodyNiezwolnione;
    s13->Koszty = PITZ_KosztyNiezwolnione;
    s13->Dochod = d12;
    s17->Przychod = PITZ_PrzychodyZwolnione;
    s17->Koszty = PITZ_KosztyZwolnione;
    s17->Dochod = d16;
}

// Part C: the addition under art. 44 ust. 7f and 7l.
void TPITZ::UtworzCzescC(bool pit36) {
    using namespace pitz_cpp;
    // The same captions by position; part C takes the domestic costs and the foreign rows from the
    // later fields, worded differently from those of part B.
    const auto [przychod, koszty, kosztyKraj, zagrB, zagrBK, art, zagrC, zagrCK, kosztyKrajC] =
        PodpisyPITZ(pit36);
    PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy =
        CreateObj<TPITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy>(
            this, QStringLiteral("Dane dotyczące doliczenia na podstawie art. 44 ust. 7f i 7l ustawy"), true);
    TFormNode* c = PITZ_DaneDotyczaceDoliczeniaNaPodstawieArt44Ust7fUstawy;
    TFormNode* c1 = CreateObj<TPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczej>(
        c, QStringLiteral("Przychód, koszty, dochód lub strata podatnika z działalności gospodarczej"), true);
    // Section C.1 is built like B.1, a sum box with a domestic and a foreign child, but its boxes
    // depend on the five-year statement and work on a PIT-36L as well.
    auto* s27 = CreateObj<TPITZ_PrzychodZPITB>(c1, przychod, true);
    PITZ_PrzychodZPITB = s27;
    PITZ_ppKrajPrzychodZPITB =
        CreateObj<TPITZ_ppKrajPrzychodZPITB>(s27, QStringLiteral("Przychód uzyskany na terytorium RP"), true);
    PITZ_ppZagrPrzychodZPITB = CreateObj<TPITZ_ppZagrPrzychodZPITB>(s27, zagrC, true);
    Para(s27, PITZ_ppKrajPrzychodZPITB, PITZ_ppZagrPrzychodZPITB);
    auto* s28 = CreateObj<TPITZ_KosztyZPITB>(c1, koszty, true);
    PITZ_KosztyZPITB = s28;
    PITZ_ppKrajKosztyZPITB = CreateObj<TPITZ_ppKrajKosztyZPITB>(s28, kosztyKrajC, true);
    PITZ_ppZagrKosztyZPITB = CreateObj<TPITZ_ppZagrKosztyZPITB>(s28, zagrCK, true);
    Para(s28, PITZ_ppKrajKosztyZPITB, PITZ_ppZagrKosztyZPITB);
    PITZ_DochodZPITB = CreateObj<TPITZ_DochodZPITB>(c1, QStringLiteral("Dochód"), true);
    PITZ_StrataZPITB = CreateObj<TPITZ_StrataZPITB>(c1, QStringLiteral("Strata"), true);

    TFormNode* c2 = CreateObj<
        TKwotyZwiekszajaceDochodZmniejszajaceStrateZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy>(
        c,
        QStringLiteral(
            "Kwoty zwiększające dochód/zmniejszające stratę z działalności gospodarczej na podstawie "
            "art. 44 ust. 7f i 7l ustawy"),
        true);
    PITZ_RokObjetyZwolnieniem = CreateObj<TPITZ_RokObjetyZwolnieniem>(
        c2,
        QStringLiteral("Rok (w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)"),
        true);
    PITZ_KwotaSplatyKredytuPodatkowego = CreateObj<TPITZ_KwotaSplatyKredytuPodatkowego>(
        c2,
        QStringLiteral("20% kwoty dochodu wykazanego w zeznaniu PIT-36 składanym za rok podatkowy objęty "
                       "zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy"),
        true);
    // This box and the two after it look up their operands through the annex when calculated, so
    // they need no wiring and do not depend on the order of creation, unlike the copies in section
    // C.3.
    PITZ_StrataDGArt44Ust7f = CreateObj<TPITZ_StrataDGArt44Ust7f>(
        c2,
        QStringLiteral(
            "Strata z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f i 7l ustawy"),
        true);
    PITZ_DochPodlegajacyDolDoDGArt44ust7f = CreateObj<TPITZ_DochPodlegajacyDolDoDGArt44ust7f>(
        c2,
        QStringLiteral(
            "Dochód podlegający doliczeniu do dochodu z działalności gospodarczej na podstawie art. 44 "
            "ust. 7f i 7l ustawy"),
        true);
    PITZ_DochDGPoDoliczeniuArt44Ust7f = CreateObj<TPITZ_DochDGPoDoliczeniuArt44Ust7f>(
        c2,
        QStringLiteral(
            "Dochód z działalności gospodarczej po doliczeniu na podstawie art. 44 ust. 7f i 7l ustawy"),
        true);

    TFormNode* c3 = CreateObj<
        TLacznyPrzychodKosztyDochodLubStrataPodatnikaZDzialalnosciGospodarczejNaPodstawieArt44Ust7FUstawy>(
        c,
        QStringLiteral("Łączny przychód, koszty, dochód lub strata podatnika z działalności gospodarczej na "
                       "podstawie art. 44 ust. 7f i 7l ustawy"),
        true);
    const QString zagrC3 =
        QStringLiteral("Przychody uzyskane z zagranicy, o których mowa w %1 ustawy (wykazane "
                       "także w informacji PIT/ZG)")
            .arg(art);
    auto* s36 = CreateObj<TPITZ_LacznyPrzychArt44Ust7f>(c3, QStringLiteral("Przychody"), true);
    PITZ_LacznyPrzychArt44Ust7f = s36;
    // The sources are the section C.1 boxes, not those of part B, so this total follows the
    // five-year statement together with them.
    PITZ_ppKrajLacznyPrzychArt44Ust7f =
        Kopia(CreateObj<TPITZ_ppKrajLacznyPrzychArt44Ust7f>(
                  s36, QStringLiteral("Przychody uzyskane na terytorium RP"), true),
              PITZ_ppKrajPrzychodZPITB);
    PITZ_ppZagrLacznyPrzychArt44Ust7f =
        Kopia(CreateObj<TPITZ_ppZagrLacznyPrzychArt44Ust7f>(s36, zagrC3, true), PITZ_ppZagrPrzychodZPITB);
    Para(s36, PITZ_ppKrajLacznyPrzychArt44Ust7f, PITZ_ppZagrLacznyPrzychArt44Ust7f);
    auto* s37 = CreateObj<TPITZ_LaczneKosztyArt44Ust7f>(c3, koszty, true);
    PITZ_LaczneKosztyArt44Ust7f = s37;
    PITZ_ppKrajLaczneKosztyArt44Ust7f =
        Kopia(CreateObj<TPITZ_ppKrajLaczneKosztyArt44Ust7f>(s37, kosztyKrajC, true), PITZ_ppKrajKosztyZPITB);
    PITZ_ppZagrLaczneKosztyArt44Ust7f =
        Kopia(CreateObj<TPITZ_ppZagrLaczneKosztyArt44Ust7f>(s37, zagrCK, true), PITZ_ppZagrKosztyZPITB);
    Para(s37, PITZ_ppKrajLaczneKosztyArt44Ust7f, PITZ_ppZagrLaczneKosztyArt44Ust7f);
    // The income and loss of C.3 are taken after the addition, while revenue and costs are
    // repeated unchanged. With an income of 10000.00 and 2000.00 to add, this box shows 12000.00;
    // a loss of 5000.00 would appear in the next one as 3000.00.
    PITZ_LacznyDochodArt44Ust7f =
        Kopia(CreateObj<TPITZ_LacznyDochodArt44Ust7f>(c3, QStringLiteral("Dochód"), true),
              PITZ_DochDGPoDoliczeniuArt44Ust7f);
    PITZ_LacznaStrataArt44Ust7f = Kopia(
        CreateObj<TPITZ_LacznaStrataArt44Ust7f>(c3, QStringLiteral("Strata"), true), PITZ_StrataDGArt44Ust7f);
}

// Calculates no amounts itself: after the base step it checks whether parts B and C may be filled
// in on this return and attaches a finding to the first filled box of a part. At most one finding
// is made for each part.
void TPITZ::DoCalculate() {
    using namespace pitz_cpp;
    TZalacznikKogoData::DoCalculate();
    TPITSkala* r = PITBZeznanieSkala(this);
    // Looked up only when there is no scale return, so at most one of the two pointers is set and
    // later tests of this one mean PIT-36L.
    IPIT36LZalaczniki* l = r ? nullptr : PITBZeznanie36L(this);
    const bool skala36 = r && ZeznaniePIT36(r);
    if (!skala36 && !l) return;
    // The S variant counts if either the annex or its return is of that type.
    const bool s = GetSTypeFormul() || (r ? r->GetSTypeFormul() : PITBTypS(this));
    // Part C needs the five-year box on both returns. Without the tick the boxes fed from PIT/B
    // and the year are emptied by their own calculation, but a typed amount in box 32 is not, and
    // the results drawn from it stay as well; such a value is what this finds.
    if (TFormNode* c = ZPierwszyWypelniony(
            {PITZ_ppKrajPrzychodZPITB, PITZ_ppZagrPrzychodZPITB, PITZ_ppKrajKosztyZPITB,
             PITZ_ppZagrKosztyZPITB, PITZ_DochodZPITB, PITZ_StrataZPITB, PITZ_RokObjetyZwolnieniem,
             PITZ_KwotaSplatyKredytuPodatkowego, PITZ_StrataDGArt44Ust7f,
             PITZ_DochPodlegajacyDolDoDGArt44ust7f, PITZ_DochDGPoDoliczeniuArt44Ust7f,
             PITZ_ppKrajLacznyPrzychArt44Ust7f, PITZ_ppZagrLacznyPrzychArt44Ust7f,
             PITZ_ppKrajLaczneKosztyArt44Ust7f, PITZ_ppZagrLaczneKosztyArt44Ust7f,
             PITZ_LacznyDochodArt44Ust7f, PITZ_LacznaStrataArt44Ust7f});
        c && !ZFlaga5Lat(this)) {
        const QString symbol = l ? (s ? QStringLiteral("PIT-36LS") : QStringLiteral("PIT-36L"))
                                 : (s ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36"));
        c->AddErr(errMid,
                  Komunikat(QStringLiteral("Część C na PIT/Z wypełniają podatnicy, którzy zaznaczyli na ") +
                            symbol + QStringLiteral(" kwadrat w poz. %s - popraw wprowadzone dane.")),
                  {ZNumer(ZPole5Lat(this))});
    }
    // The transferred and typed boxes stand before the calculated ones, so the message lands on a
    // box the user can act on where one is filled, and on a total only if nothing earlier is.
    TFormNode* b = ZPierwszyWypelniony({PITZ_ppKrajWszystkiePrzychody,
                                        PITZ_ppZagrWszystkiePrzychody,
                                        PITZ_ppKrajWszystkieKoszty,
                                        PITZ_ppZagrWszystkieKoszty,
                                        PITZ_WszystkieDochody,
                                        PITZ_WszystkieStraty,
                                        PITZ_PrzychodyNiezwolnione,
                                        PITZ_KosztyNiezwolnione,
                                        PITZ_DochodyNiezwolnione,
                                        PITZ_StratyNiezwolnione,
                                        PITZ_PrzychodyZwolnione,
                                        PITZ_KosztyZwolnione,
                                        PITZ_DochodyZwolnione,
                                        PITZ_StratyZwolnione,
                                        PITZ_DochZKwalPrWlIntelNiepOpArt30caUst1DolDoZw,
                                        PITZ_StrataPoZmniejsz,
                                        PITZ_DochodPodlegDolicz,
                                        PITZ_DochodPoDolicz,
                                        PITZ_ppKrajLacznyPrzych,
                                        PITZ_ppZagrLacznyPrzych,
                                        PITZ_ppKrajLaczneKoszty,
                                        PITZ_ppZagrLaczneKoszty,
                                        PITZ_LacznyDochod,
                                        PITZ_LacznyDochodObjetyZwolnieniem,
                                        PITZ_LacznaStrata});
    if (!b) return;
    // The cases exclude one another and go from the broadest obstacle to the narrowest: part B is
    // not for a PIT-36L at all, nor for a PIT-36S, and on a plain PIT-36 it needs the year flag.
    // With that flag set no case applies and a filled part B is accepted.
    if (l)
        b->AddErr(errMid,
                  Komunikat(QStringLiteral("Części B nie wypełniają podatnicy, którzy są opodatkowani na "
                                           "zasadach określonych w art. 30c ustawy.")));
    else if (s)
        b->AddErr(errMid,
                  Komunikat(QStringLiteral(
                      "Części B na PIT/Z nie wypełnia się, jeśli PIT/Z jest załącznikiem do PIT-36S.")));
    else if (!ZFlagaRoku(this))
        b->AddErr(errMid,
                  Komunikat(QStringLiteral(
                      "Część B na PIT/Z wypełniają podatnicy, którzy zaznaczyli na PIT-36 kwadrat w "
                      "poz. %s - popraw wprowadzone dane (np. zaznacz odpowiedni kwadrat).")),
                  {ZNumer(PITBFlagaRokuZwolnienia(this))});
}

// Creates the annex under this list, so that lookups through the tree find the person and the
// return, and then adds it. The base AddItem is named explicitly, which keeps the call from going
// to an AddItem of this class.
TPITZ* TRycoZ::AddPITZ() {
    auto* z = CreateObj<TPITZ>(this, GetKogoDane(), QStringLiteral("PIT/Z"), true);
    TFormulDataListKogoData::AddItem(z);
    // Marks the branch for recalculation once the annex is in the list, so that the new boxes take
    // up the values held by the person's other annexes.
    z->InvalidateBranch();
    return z;
}

// Makes the class available to the form registry under its name. It has to be called before
// anything asks the registry for "TPITZ", and the string must match the one used there.
void RejestrujKlasyPITZ() {
    RegisterFormClass<TPITZ>(QStringLiteral("TPITZ"));
}
