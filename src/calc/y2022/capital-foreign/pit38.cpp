/*
 * Builds the PIT-38 return as a tree of boxes and gives the boxes their calculations and checks.
 * TPIT38::InitializeChilds creates the nodes and keeps pointers to them on the form; the boxes
 * find the form through Forma and read one another through those pointers. Amounts flow from
 * PIT-8C forms and PIT/ZG annexes into revenue and costs, then into income, tax base and tax, and
 * finally into the amount to pay or to refund. Blank and zero are different states along this
 * path, and many results turn blank when their inputs are blank. DoCalculate sets values and may
 * add messages, while DoCheckErrors only reports.
 */
#include "calc/y2022/capital-foreign/pit38.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/box_sums.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"

namespace Ex2022::UPIT38 {

namespace pit38_cpp {

using UPITClasses::TDochod;
using UPITClasses::TKoszty;
using UPITClasses::TPodatekNalezny;
using UPITClasses::TPodatekWGr;
using UPITClasses::TPodstawaObliczeniaPodatku;
using UPITClasses::TPrzychody;
using UPITClasses::TStrata;

// Used for the captions of the monthly boxes; index 0 is January, so month m stands at m - 1.
const char* const kMiesiace[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Gives null for a node that is not under a TPIT38, which is why callers test the result before
// using the form.
TPIT38* Forma(const TFormNode* n) {
    return n->GetContextClass<TPIT38>();
}

bool Wszystko(TFormNode* n) {
    return n->GlobalSettings()->CheckAllErrors();
}

// Shared by both foreign tax boxes, the one for securities (box 32) and the one for virtual
// currencies (box 42).
const QString kBrakPrzychoduZagr =
    QStringLiteral("Nie wykazano kwoty przychodu uzyskanego za granicą pomimo podania kwoty podatku.");
const QString kKosztyBezPrzychodu = QStringLiteral(
    "Podano koszty uzyskania przychodu, a nie podano kwoty przychodu. Jeśli przychodu nie było, wpisz 0,00.");
const QString kPrzychodBezKosztow =
    QStringLiteral("Podano przychód, a nie podano kwoty kosztów uzyskania przychodu. Jeśli kosztów uzyskania "
                   "przychodu nie było, wpisz 0,00.");

// Which PIT-8C amounts a box takes.
enum class TDanePIT8C { Przychod, Koszty, PrzychodArt19, KosztArt19 };

// Adds up one kind of amount over the PIT-8C forms of the person this return belongs to. The
// result has no value, as opposed to zero, when there is no person, no form or no filled amount;
// the caller then adds no row. Filled amounts of 0,00 do give a value and therefore a row.
std::optional<Currency> SumaPIT8C(TFormNode* pPole, TDanePIT8C pRodzaj) {
    TPIT38* f = Forma(pPole);
    auto* zestaw = pPole->GetContextClass<TZestawFormularzy>();
    auto* podatnicy = zestaw ? dynamic_cast<IPodatnicy*>(zestaw->Podatnicy) : nullptr;
    ICalcPodatnik* osoba = podatnicy && f ? podatnicy->GetPodatnik(f->GetKogoDane()) : nullptr;
    if (zestaw) zestaw->Count(); // a form added to or removed from the set recalculates the row
    QList<TFormNode*> formy;
    if (!osoba || !osoba->PIT8CExists(&formy) || formy.isEmpty()) return std::nullopt;
    std::optional<Currency> s;
    // The total comes into being with the first filled amount: blank, 100, blank and 50 give 150,
    // while blanks alone leave it without a value.
    auto dodaj = [&](TFormNode* form, const char* klasa) {
        if (auto v = KwotaWlaczonegoNiePustego(KwotaKlasy(form, QLatin1String(klasa))))
            s = s.value_or(Currency()) + *v;
    };
    // Walks the whole tree under the form with an explicit stack, once for each of the two class
    // names. An item that is found but not chosen does not end the search; the first chosen one
    // does. The order of visiting is of no importance, since only the existence of a chosen item
    // counts.
    auto opodatkowany = [](TFormNode* form) {
        for (const char* k : {"TPodlegaOpodatkCalosc", "TPodlegaOpodatkCzesc"}) {
            QList<TFormNode*> stos{form};
            while (!stos.isEmpty()) {
                TFormNode* n = stos.takeLast();
                if (JestKlasy(n, QLatin1String(k)))
                    if (auto* o = dynamic_cast<TEnumItem*>(n); o && o->GetValue()) return true;
                for (int i = 0; i < n->ChildCount(); ++i)
                    stos << n->GetChilds(i);
            }
        }
        return false;
    };
    for (TFormNode* form : formy) {
        switch (pRodzaj) {
        case TDanePIT8C::Przychod:
            dodaj(form, "TPIT8C_PrzychodRazemArt30bUst2");
            break;
        case TDanePIT8C::Koszty:
            // Two cost boxes of one form go into the same sum: 300 and 20 give 320, and either of
            // them alone is enough for a row.
            dodaj(form, "TPIT8C_KosztUzyskPrzychRazemArt30bUst2");
            dodaj(form, "TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2");
            break;
        case TDanePIT8C::PrzychodArt19:
            // Article 19 amounts count only from a form on which taxation in whole or in part is
            // chosen. Revenue and costs use the same test, so a form gives both or neither.
            if (opodatkowany(form)) dodaj(form, "TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19");
            break;
        case TDanePIT8C::KosztArt19:
            if (opodatkowany(form)) dodaj(form, "TPIT8C_KosztZbyciePapierWartoscArt19");
            break;
        }
    }
    return s;
}

// The calculated "Dane z PIT-8C" row of a box; the user's rows stay.
void WierszPIT8C(TPoleFormularza* pPole, TDanePIT8C pRodzaj) {
    // Rows are rebuilt only while calculating; in any other pass the box keeps the rows it has.
    if (!pPole->GlobalSettings()->Calculation()) return;
    // Every calculated row of these boxes is their own, whichever node was calculating when it was added.
    const bool wiersze = pPole->Sumator()->GetCount() > 0;
    // The rows were counted before this call, because afterwards an emptied list looks like one
    // that had none. Given a calculated row of 500 and a user row of 40, only the 40 stays, the
    // count is 1 and the value is not dropped.
    pPole->Sumator()->ClearCalculated(pPole, 0);
    // With only its own rows gone the amount was the calculation's: the sum list must not take it over as
    // a user row when the new row comes.
    if (pPole->Sumator()->GetCount() == 0 && (wiersze || pPole->GetLastUpdateBy() == lubCalculations)) {
        // A reloaded box holds its value as if typed until recalculated, though that value was only the
        // removed rows: drop it first, so that the new row does not take it over.
        pPole->ClearValue();
        pPole->SetEmpty(true);
    }
    // When the forms give no amount no row is added, so a box that was filled only from a PIT-8C
    // since removed ends up blank.
    if (auto s = SumaPIT8C(pPole, pRodzaj))
        pPole->SumatorAdd(QVariant::fromValue(*s), QStringLiteral("Dane z PIT-8C"), true);
}

bool ZaczynaSieOdLiter(const QString& t) {
    // Only the ASCII letters A-Z count, in either case, as in a country code. The length is tested
    // before the two characters are read: "PL12" passes, while "P123", "12" and an empty text do
    // not.
    auto litera = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    return t.size() >= 2 && litera(t[0]) && litera(t[1]);
}

bool Polska(TPFTekst* p) {
    // Case is ignored, so "Polska" and "POLSKA" are the same country here; a blank box is not
    // Poland, and callers test blankness separately.
    return p->GetValue().toUpper() == QStringLiteral("POLSKA");
}

// A box the enabled PIT/ZG annexes fill.
template <class TBaza> class TPolePITZG : public TBaza {
public:
    using TBaza::TBaza;
    // The box takes the sum, over the form's PIT/ZG list, of the annex boxes whose class is named
    // by KlasaZG, and turns blank when there is no such amount. A subclass supplies just that
    // class name and the text shown when the user's value differs from the annexes.
    void DoCalculate() override {
        TBaza::DoCalculate();
        if (TPIT38* f = Forma(this)) UstawLubOproznij(this, SumaZG(f->RycoZG, KlasaZG()));
    }
    TError* ValueNotEqualMessage() override {
        return KomunikatPolaZG(this, Forma(this) ? Forma(this)->RycoZG : nullptr, TekstZZalacznikiem());
    }

protected:
    virtual QString KlasaZG() const = 0;
    virtual QString TekstZZalacznikiem() const = 0;
};

} // namespace pit38_cpp

using namespace pit38_cpp;

// ---------------------------------------------------------------- heading

class TPIT38_Rok : public UPITClasses::TRok {
public:
    using UPITClasses::TRok::TRok;
    int32_t Min() override { return 0; }
};

class TPIT38_UrzadSkarbowy : public UPITClasses::TUrzadSkarbowy {
public:
    using UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override {
        UPITClasses::TUrzadSkarbowy::DoCheckErrors();
        ErrIfNumerOnList0010978(this);
    }
};

// ---------------------------------------------------------------- boxes 20-23

class TPIT38_PrzychPIT8C : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        // The row is rebuilt after the base calculation each time, so a change in a PIT-8C form
        // reaches this box while the user's own rows are kept.
        WierszPIT8C(this, TDanePIT8C::Przychod);
    }
};
class TPIT38_KosztyPIT8C : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        WierszPIT8C(this, TDanePIT8C::Koszty);
    }
};

namespace pit38_cpp {
// Revenue and costs one pair of boxes holds: each without the other is reported in check-all mode.
void SprawdzPare(TFormNode* pSekcja, TPFKwotowe* pPrzychod, TPFKwotowe* pKoszty) {
    if (!Wszystko(pSekcja)) return;
    // Blank and 0,00 are different here: revenue of 0,00 with blank costs still asks for the
    // costs, while two blanks are accepted. The conditions exclude each other, so at most one
    // message appears, and it is put on the blank box that needs filling.
    if (pPrzychod->GetEmpty() && !pKoszty->GetEmpty())
        pPrzychod->AddErr(errLow, Komunikat(kKosztyBezPrzychodu));
    if (pKoszty->GetEmpty() && !pPrzychod->GetEmpty())
        pKoszty->AddErr(errLow, Komunikat(kPrzychodBezKosztow));
}
} // namespace pit38_cpp

// Holds the PIT-8C revenue and costs as a pair. The check sits on the section and not on either
// box, because it needs both of them.
class TPrzychodyPIT8C : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* Przych = nullptr;
    TPFKwotowe* Koszty = nullptr;
    void DoCheckErrors() override {
        TFormNode::DoCheckErrors();
        SprawdzPare(this, Przych, Koszty);
    }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Przych = CreateObj<TPIT38_PrzychPIT8C>(this, QStringLiteral("Przychód"));
        Koszty = CreateObj<TPIT38_KosztyPIT8C>(this, QStringLiteral("Koszty uzyskania przychodów"));
    }
};

class TPIT38_ppInnePrzychody_Przych : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        // Domestic part of the other revenue: the calculated row brings in the article 19 amounts,
        // and the user's rows stand beside it.
        WierszPIT8C(this, TDanePIT8C::PrzychodArt19);
    }
};
class TPIT38_ppInnePrzychody_Koszty : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        WierszPIT8C(this, TDanePIT8C::KosztArt19);
    }
};

class TPIT38_ppInnePrzychody_PrzychZZagranicy : public TPolePITZG<TPrzychody> {
public:
    using TPolePITZG<TPrzychody>::TPolePITZG;

protected:
    // The annex box is found by this string, so it has to match the class name used in PIT/ZG
    // exactly and change together with it.
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychPapiery"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. Proszę "
            "wpisać kwotę przychodu w załączniku(-ach) PIT/ZG.");
    }
};
class TPIT38_ppInnePrzychody_KosztyZZagranicy : public TPolePITZG<TPrzychody> {
public:
    using TPolePITZG<TPrzychody>::TPolePITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBKosztyPapiery"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                              "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodu w "
                              "załączniku(-ach) PIT/ZG.");
    }
};

class TPIT38_InnePrzychody_Przych : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    TPFKwotowe* Kraj = nullptr;
    TPFKwotowe* Zagr = nullptr;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        // Both addends are the box's own children, created in InitializeChilds, so they exist
        // before the first calculation. The domestic part comes from PIT-8C and the user, the
        // foreign part from PIT/ZG.
        UstawSume(this, Kraj, Zagr);
    }

protected:
    void InitializeChilds() override {
        TPrzychody::InitializeChilds();
        Kraj = CreateObj<TPIT38_ppInnePrzychody_Przych>(this, QStringLiteral("Przychód - inne przychody"));
        Zagr = CreateObj<TPIT38_ppInnePrzychody_PrzychZZagranicy>(
            this,
            QStringLiteral("Przychód uzyskany z zagranicy, o którym mowa w art. 30b ust. 5a i 5b ustawy "
                           "wykazany w informacji PIT/ZG"));
    }
};
class TPIT38_InnePrzychody_Koszty : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    TPFKwotowe* Kraj = nullptr;
    TPFKwotowe* Zagr = nullptr;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        UstawSume(this, Kraj, Zagr);
    }

protected:
    void InitializeChilds() override {
        TPrzychody::InitializeChilds();
        Kraj = CreateObj<TPIT38_ppInnePrzychody_Koszty>(
            this, QStringLiteral("Koszty uzyskania przychodów - inne przychody"));
        Zagr = CreateObj<TPIT38_ppInnePrzychody_KosztyZZagranicy>(
            this,
            QStringLiteral("Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30b ust. 5a i 5b "
                           "ustawy wykazany w informacji PIT/ZG"));
    }
};

class TInnePrzychody : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPIT38_InnePrzychody_Przych* Przych = nullptr;
    TPIT38_InnePrzychody_Koszty* Koszty = nullptr;
    TFormulDataListKogoData* RycoZG = nullptr;
    void DoCheckErrors() override {
        TFormNode::DoCheckErrors();
        // Only the domestic parts are compared. The foreign parts come from the annexes, and
        // foreign revenue that is missing is reported by the foreign tax box instead.
        SprawdzPare(this, Przych->Kraj, Koszty->Kraj);
    }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Przych = CreateObj<TPIT38_InnePrzychody_Przych>(this, QStringLiteral("Inne przychody - przychód"));
        Koszty = CreateObj<TPIT38_InnePrzychody_Koszty>(
            this, QStringLiteral("Inne przychody - koszty uzyskania przychodów"));
        TPIT38* f = Forma(this);
        // The list is a child of this section, yet the boxes reach it through the form's RycoZG,
        // which is set only after the section has been built. Without a form the person falls back
        // to kdPod.
        RycoZG = UtworzListePITZG(this, f ? f->GetKogoDane() : kdPod);
    }
};

// ---------------------------------------------------------------- boxes 24-33

class TPIT38_RazemPrzych : public TPrzychody {
public:
    using TPrzychody::TPrzychody;
    void DoCalculate() override {
        TPrzychody::DoCalculate();
        // The second addend already contains its domestic and foreign parts, so these must not be
        // added again: 1000 from PIT-8C and 500 of other revenue give 1500.
        if (TPIT38* f = Forma(this)) UstawSume(this, f->PrzychPIT8C, f->InnePrzychody_Przych);
    }
};
class TPIT38_RazemKoszty : public TKoszty {
public:
    using TKoszty::TKoszty;
    void DoCalculate() override {
        TKoszty::DoCalculate();
        if (TPIT38* f = Forma(this)) UstawSume(this, f->KosztyPIT8C, f->InnePrzychody_Koszty);
    }
};
class TPIT38_RazemDochod : public TDochod {
public:
    using TDochod::TDochod;
    void DoCalculate() override {
        TDochod::DoCalculate();
        // Takes revenue first and costs second; the loss box below passes the same two totals in
        // the opposite order.
        if (TPIT38* f = Forma(this)) ObliczDochod(f->RazemPrzych, f->RazemKoszty, this);
    }
};
class TPIT38_RazemStrata : public TStrata {
public:
    using TStrata::TStrata;
    void DoCalculate() override {
        TStrata::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        // Two blank totals must leave the loss blank, so this case is settled before the
        // calculation. A single filled total is enough to calculate, the other one counting as
        // zero.
        if (f->RazemPrzych->GetEmpty() && f->RazemKoszty->GetEmpty())
            SetEmpty(true);
        else
            ObliczStrate(f->RazemKoszty, f->RazemPrzych, this);
    }
};
class TPIT38_StratyZLatUbieglych : public TStrata {
public:
    using TStrata::TStrata;
    void DoCheckErrors() override {
        TStrata::DoCheckErrors();
        TPIT38* f = Forma(this);
        // Losses equal to the income are accepted, while 500 against an income of 400 is an error.
        // It is raised without check-all mode, and the tax base is held at zero in the meantime.
        if (f && WartoscNiePustego(f->RazemDochod) < WartoscNiePustego(this))
            AddErr(errHigh,
                   Komunikat(QStringLiteral("Kwota straty z lat ubiegłych przekracza dochód z poz. %s.")),
                   {f->RazemDochod->NumerPola()});
    }
};
class TPIT38_PodstawaObliczeniaPodatku : public TPodstawaObliczeniaPodatku {
public:
    using TPodstawaObliczeniaPodatku::TPodstawaObliczeniaPodatku;
    void DoCalculate() override {
        TPodstawaObliczeniaPodatku::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        // There are three outcomes: blank when both inputs are blank, zero when the losses exceed
        // the income (200 and 300), and the difference otherwise (1000 and 300 give 700). The
        // comparison comes before the subtraction, so the base does not become negative.
        if (f->RazemDochod->GetEmpty() && f->StratyZLatUbieglych->GetEmpty())
            SetEmpty(true);
        else if (WartoscNiePustego(f->RazemDochod) < WartoscNiePustego(f->StratyZLatUbieglych))
            SetValue(Currency());
        else
            SetValue(WartoscNiePustego(f->RazemDochod) - WartoscNiePustego(f->StratyZLatUbieglych));
    }
};
class TPIT38_StawkaPodatku : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCalculate() override {
        TPFProcent::DoCalculate();
        TPIT38* f = Forma(this);
        // Only a blank rate in check-all mode gets past this line. The message then depends on the
        // base: above zero the rate is simply missing, while at zero or blank the text explains
        // that electronic filing wants it even so.
        if (!f || !GetEmpty() || !Wszystko(this)) return;
        if (WartoscNiePustego(f->PodstawaObliczeniaPodatku) <= Currency())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano stawki podatku. E-wysyłka wymaga podania stawki "
                                            "podatku w tej poz. w każdym przypadku.")));
        else
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano stawki podatku.")));
    }
};
class TPIT38_PodatekOdDochArt30bUst1 : public TPodatekWGr {
public:
    using TPodatekWGr::TPodatekWGr;
    void DoCalculate() override {
        TPodatekWGr::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        // Both the base and the rate have to be filled, otherwise the tax is blank. A base of 1000
        // at a rate of 19 gives 190; the product is kept in long double until it is turned into
        // Currency at the end.
        if (NiePuste(f->PodstawaObliczeniaPodatku) && NiePuste(f->StawkaPodatku))
            SetValue(Currency::FromDouble(WartoscNiePustego(f->PodstawaObliczeniaPodatku).ToLongDouble() *
                                          static_cast<long double>(f->StawkaPodatku->GetValue()) / 100));
        else
            SetEmpty(true);
    }
};
class TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b : public TPolePITZG<TPodatekWGr> {
public:
    using TPolePITZG<TPodatekWGr>::TPolePITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_PodatekPapiery"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota podatku z załącznika(-ów) PIT/ZG. Proszę "
            "wpisać kwotę podatku w załączniku(-ach) PIT/ZG.");
    }
};
// Foreign tax that may be set against the tax on securities. The child pp1 holds the tax reported
// in PIT/ZG, and this box holds the part of it that fits under a limit proportional to the foreign
// income.
class TPIT38_PodatekZaplZaGranicaArt30bUst5a5b : public TPodatekWGr {
public:
    using TPodatekWGr::TPodatekWGr;
    TPFKwotowe* pp1 = nullptr;
    void DoCalculate() override {
        TPodatekWGr::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        TPFKwotowe* p22b = f->ppInnePrzychody_PrzychZZagranicy;
        TPFKwotowe* p23b = f->ppInnePrzychody_KosztyZZagranicy;
        // The cases below run from missing data to complete data and each one leaves the method.
        // Their order matters, because the last step divides by the total income and may be
        // reached only when that is above zero.
        if (pp1->GetEmpty()) {
            SetEmpty(true);
            return;
        }
        if (p22b->GetEmpty() && p23b->GetEmpty()) {
            // Tax without any foreign revenue or costs gives nothing to deduct. The error is put
            // on the foreign revenue box, where the figure is missing, and not on this one.
            SetValue(Currency());
            p22b->AddErr(errHigh, Komunikat(kBrakPrzychoduZagr));
            return;
        }
        // Costs above revenue mean no foreign income, so the deduction is zero. If the revenue is
        // blank and not merely too small, it is also reported as missing. Equal amounts go on and
        // lead to a limit of zero.
        if (WartoscNiePustego(p23b) > WartoscNiePustego(p22b)) {
            SetValue(Currency());
            if (p22b->GetEmpty()) p22b->AddErr(errHigh, Komunikat(kBrakPrzychoduZagr));
            return;
        }
        // Without income there is no tax to reduce, and the amount tested here is the divisor of
        // the limit.
        if (WartoscNiePustego(f->RazemDochod) <= Currency()) {
            SetValue(Currency());
            return;
        }
        // The limit is the foreign income times the tax, divided by the total income. With foreign
        // revenue of 2000, costs of 500, tax of 1900 and total income of 10000 it is 1500 * 1900 /
        // 10000 = 285. Foreign tax of 200 is then taken whole, while 300 is cut to 285.
        const Currency limit =
            MnozDziel(WartoscNiePustego(p22b) - WartoscNiePustego(p23b),
                      WartoscNiePustego(f->PodatekOdDochArt30bUst1), WartoscNiePustego(f->RazemDochod));
        if (WartoscNiePustego(pp1) <= limit) {
            SetValue(WartoscNiePustego(pp1));
        } else {
            SetValue(limit);
            // The message has the lowest concern, Info: it tells the user why the box shows less
            // than the annexes do.
            AddErr(Komunikat(TUserMsgWeight::Info, false,
                             QStringLiteral(
                                 "Kwotę w poz. %s skorygowano do wysokości limitu wynikającego z art. 30b "
                                 "ust. 5a i 5b ustawy.")),
                   {NumerPola()});
        }
    }

protected:
    void InitializeChilds() override {
        TPodatekWGr::InitializeChilds();
        pp1 = CreateObj<TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (art. 30b ust. 5a i 5b ustawy)"));
    }
};
class TPIT38_PodatekNalezny : public TPodatekNalezny {
public:
    using TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        TPodatekNalezny::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        // Blank only when the tax and the deduction are both blank. A tax of 1900 less a deduction
        // of 285 gives 1615, and a negative difference becomes zero.
        if (f->PodatekOdDochArt30bUst1->GetEmpty() && f->PodatekZaplZaGranicaArt30bUst5a5b->GetEmpty())
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(f->PodatekOdDochArt30bUst1) -
                                   WartoscNiePustego(f->PodatekZaplZaGranicaArt30bUst5a5b)));
    }
};

// ---------------------------------------------------------------- boxes 44-50

class TPIT38_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The first parts of boxes 44 and 45 ask for rounding up; their second parts keep the rounding
    // of their base types.
    uint8_t RoundType() override { return rtUp; }
};
class TPIT38_pp2ZryczPodDochArt29_30_30a : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
// The arithmetic comes from the shared template. This class only fixes the amount type of the
// total, the types of its two parts and the row of the flat-rate tax it stands for.
class TPIT38_ZryczPodDochArt29_30_30a
    : public TZryczPodatekCzesci<TKwota2Nieujemna, TPIT38_pp1ZryczPodDochArt29_30_30a,
                                 TPIT38_pp2ZryczPodDochArt29_30_30a, TWierszZrycz::Art29_30_30a> {
public:
    using TZryczPodatekCzesci::TZryczPodatekCzesci;
};

class TPIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};
class TPIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5
    : public TZryczPodatekCzesci<TKwota2Nieujemna, TPIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                 TPIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5,
                                 TWierszZrycz::Art30aUst1Pkt1_5> {
public:
    using TZryczPodatekCzesci::TZryczPodatekCzesci;
};

class TPIT38_pp1PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT38_pp2PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT38_PodatekZaplZaGranicaArt30aUst9
    : public TPodatekZaplZaGranicaArt30aCzesci<TKwota2Nieujemna, TPIT38,
                                               TPIT38_pp1PodatekZaplZaGranicaArt30aUst9,
                                               TPIT38_pp2PodatekZaplZaGranicaArt30aUst9> {
public:
    using TPodatekZaplZaGranicaArt30aCzesci::TPodatekZaplZaGranicaArt30aCzesci;
};

class TPIT38_RoznicaPomZryczPodAPodZaplZaGranica : public TRoznicaZryczArt30a<TKwota2Nieujemna, TPIT38, 5> {
public:
    using TRoznicaZryczArt30a::TRoznicaZryczArt30a;
};
class TPIT38_SumaZaliczekPrzekazPlatnikow : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

namespace pit38_cpp {
// Boxes 33 + 43 + 44 + 47 as a variant.
std::optional<Currency> Zobowiazanie(TPIT38* f) {
    // Gives no value when none of the four boxes supplies an amount. The refund box uses this to
    // stay blank, while the box of tax to pay reads it as zero.
    return SumaWlaczonychNiePustych({f->PodatekNalezny, f->PodatekNaleznyArt30bUst1a,
                                     f->ZryczPodDochArt29_30_30a, f->RoznicaPomZryczPodAPodZaplZaGranica});
}
} // namespace pit38_cpp

class TPIT38_PodatekDoZaplaty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // A liability of 700 against advances of 500 gives 200 to pay, and the refund box then
        // shows 0; with the amounts swapped it is the other way round. Unlike the refund, this box
        // shows 0 even when nothing at all is filled in.
        if (TPIT38* f = Forma(this))
            SetValue(ZeroGdyUjemna(Zobowiazanie(f).value_or(Currency()) -
                                   WartoscNiePustego(f->SumaZaliczekPrzekazPlatnikow)));
    }
};
class TPIT38_Nadplata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        const std::optional<Currency> z = Zobowiazanie(f);
        // The refund is blank only when there is neither a liability nor an advance. The checks of
        // the IBAN number and of the currency look at this amount, so it also decides what is
        // asked about the account.
        if (!z && f->SumaZaliczekPrzekazPlatnikow->GetEmpty())
            SetEmpty(true);
        else
            SetValue(
                ZeroGdyUjemna(WartoscNiePustego(f->SumaZaliczekPrzekazPlatnikow) - z.value_or(Currency())));
    }
};

// ---------------------------------------------------------------- boxes 51-76

TPFKwotowe* TPIT38_ZryczPodDochodArt44ust1b::GetKwotyWMiesiacach(int pMiesiac) const {
    // Months count from 1, so 3 gives the slot with index 2. Numbers outside 1 to 12, such as 0 or
    // 13, give null, which the caller has to expect.
    return pMiesiac >= 1 && pMiesiac <= 12 ? FMiesiace[pMiesiac - 1] : nullptr;
}

void TPIT38_ZryczPodDochodArt44ust1b::InitializeChilds() {
    TFormNode::InitializeChilds();
    // The slot order must stay January to December, because GetKwotyWMiesiacach turns a month
    // number straight into an index.
    for (int m = 0; m < 12; ++m)
        FMiesiace[m] = CreateObj<TKwotaCNieujemna>(
            this,
            QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy - Kwota "
                           "podatku ") +
                QLatin1String(kMiesiace[m]));
}

class TPIT38_DochPrzychWykazNaPodstArt45Ust3c : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

namespace pit38_cpp {
// The printed number comes from the registry of the data-transfer view; without it, the box's own number.
QString UwagaPrzypisu5(TPFKwotowe* p47) {
    QString nr =
        ConvertAnalyticToFieldNumber(QStringLiteral("PIT38.PIT38_RoznicaPomZryczPodAPodZaplZaGranica.Kwota"));
    if (nr.isEmpty()) nr = p47->NumerPola();
    // The placeholder is %1 because QString::arg fills it at once; the message texts given to
    // Komunikat use %s, which is filled from the argument list passed to AddErr.
    return QStringLiteral("Kwotę w poz. %1 obliczono z zastosowaniem przypisu 5).").arg(nr);
}
} // namespace pit38_cpp

class TPIT38_InneInformacje : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCalculate() override {
        TPFTekst240::DoCalculate();
        TPIT38* f = Forma(this);
        // The remark is touched only in a real calculation. In the check pass, or while the box is
        // locked, nothing is written, so a text the user has just changed is not altered under
        // their hands.
        if (!f || InCheckPass() || GetCalcLock() || ShortLock()) return;
        UtrzymajUwage(this, f->RoznicaPomZryczPodAPodZaplZaGranica,
                      UwagaPrzypisu5(f->RoznicaPomZryczPodAPodZaplZaGranica));
        // The box mixes the automatic remark with the user's free text, so a difference between
        // its content and the calculated value is not to be reported as an error.
        FAddErrorValueNotEqual = false;
    }
};
class TPIT38_IloscPITZG : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        // The annexes are counted on the same list that supplies the amounts, so the number and
        // the sums describe the same annexes.
        if (TPIT38* f = Forma(this)) ObliczLiczbeZG(this, f->RycoZG);
    }
    TError* ValueNotEqualMessage() override {
        TPIT38* f = Forma(this);
        return KomunikatLiczbyZG(this, f ? f->RycoZG : nullptr, QStringLiteral("PIT-38"));
    }
};
class TPIT38_PodpisPodatnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCheckErrors() override {
        TPFTekst240::DoCheckErrors();
        // Raised in every mode, since the error lies in the box being filled; a blank signature is
        // the expected state.
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};
class TPIT38_ImieINazwiskoPelnomocnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
};

// ---------------------------------------------------------------- boxes 34-43

class TPIT38_pp1PrzychWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Boxes 34, 35 and 36 each consist of two parts: pp1, which has no calculation of its own here,
// and pp2, filled from PIT/ZG. The parts stay separate because the limit of the foreign tax in box
// 42 needs the foreign amounts alone.
class TPIT38_pp2PrzychWalutWirtual : public TPolePITZG<TKwota2Nieujemna> {
public:
    using TPolePITZG<TKwota2Nieujemna>::TPolePITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBPrzychWalutWirtual"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG. Proszę "
            "wpisać kwotę przychodu w załączniku(-ach) PIT/ZG.");
    }
};
class TPIT38_pp1KosztPoniesWRokPodatWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT38_pp2KosztPoniesWRokPodatWalutWirtual : public TPolePITZG<TKwota2Nieujemna> {
public:
    using TPolePITZG<TKwota2Nieujemna>::TPolePITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBKosztPoniesWRokPodatWalutWirtual"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodów poniesionych w "
            "roku podatkowym z załącznika(-ów) PIT/ZG. Proszę wpisać kwotę kosztów uzyskania "
            "przychodów poniesionych w roku podatkowym w załączniku(-ach) PIT/ZG.");
    }
};
class TPIT38_pp1KosztNiepotrWLatUbiegWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT38_pp2KosztNiepotrWLatUbiegWalutWirtual : public TPolePITZG<TKwota2Nieujemna> {
public:
    using TPolePITZG<TKwota2Nieujemna>::TPolePITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral(
            "Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodów poniesionych w "
            "latach ubiegłych i niepotrąconych w poprzednim roku podatkowym z załącznika(-ów) "
            "PIT/ZG. Proszę wpisać kwotę kosztów uzyskania przychodów poniesionych w latach "
            "ubiegłych i niepotrąconych w poprzednim roku podatkowym w załączniku(-ach) PIT/ZG.");
    }
};

class TPIT38_PrzychWalutWirtual
    : public TSumaDwochCzesci<TKwota2Nieujemna, TPIT38_pp1PrzychWalutWirtual, TPIT38_pp2PrzychWalutWirtual> {
public:
    using TSumaDwochCzesci::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        // The amount type is initialised first, and Czesci then sets up the two parts with their
        // captions. The form reads pp1 and pp2 as soon as this box has been created, so both must
        // be ready when this method ends.
        TKwota2Nieujemna::InitializeChilds();
        Czesci(QStringLiteral("Przychód z Polski lub z zagranicy, niewykazywany w PIT/ZG"),
               QStringLiteral("Przychód z zagranicy, wykazywany w PIT/ZG"));
    }
};
class TPIT38_KosztPoniesWRokPodatWalutWirtual
    : public TSumaDwochCzesci<TKwota2Nieujemna, TPIT38_pp1KosztPoniesWRokPodatWalutWirtual,
                              TPIT38_pp2KosztPoniesWRokPodatWalutWirtual> {
public:
    using TSumaDwochCzesci::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        Czesci(QStringLiteral(
                   "Koszty uzyskania przychodów poniesione w roku podatkowym z Polski lub z zagranicy, "
                   "niewykazywane w PIT/ZG"),
               QStringLiteral(
                   "Koszty uzyskania przychodów poniesione w roku podatkowym z zagranicy, wykazywane w "
                   "PIT/ZG"));
    }
};
class TPIT38_KosztNiepotrWLatUbiegWalutWirtual
    : public TSumaDwochCzesci<TKwota2Nieujemna, TPIT38_pp1KosztNiepotrWLatUbiegWalutWirtual,
                              TPIT38_pp2KosztNiepotrWLatUbiegWalutWirtual> {
public:
    using TSumaDwochCzesci::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        Czesci(QStringLiteral("Koszty uzyskania przychodów poniesione w latach ubiegłych i niepotrącone w "
                              "poprzednim roku podatkowym z Polski lub z zagranicy, niewykazywane w PIT/ZG"),
               QStringLiteral("Koszty uzyskania przychodów poniesione w latach ubiegłych i niepotrącone w "
                              "poprzednim roku podatkowym z zagranicy, wykazywane w PIT/ZG"));
    }
};

namespace pit38_cpp {
bool WalutyWypelnione(TPIT38* f) {
    // One filled box is enough. With costs alone the income becomes 0 and the whole cost goes to
    // the box of costs not deducted; with nothing filled both of those boxes stay blank.
    return NiePuste(f->PrzychWalutWirtual) || NiePuste(f->KosztPoniesWRokPodatWalutWirtual) ||
           NiePuste(f->KosztNiepotrWLatUbiegWalutWirtual);
}
Currency KosztyWalut(TPIT38* f) {
    // Costs carried over from earlier years and costs of this year count alike: 200 and 300 give
    // 500.
    return WartoscNiePustego(f->KosztNiepotrWLatUbiegWalutWirtual) +
           WartoscNiePustego(f->KosztPoniesWRokPodatWalutWirtual);
}
} // namespace pit38_cpp

class TPIT38_DochodWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        // Revenue of 1500 and costs of 1200 give 300. When costs are higher the income is 0, and
        // the excess is not lost but shown by the next box.
        if (!WalutyWypelnione(f))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(f->PrzychWalutWirtual) - KosztyWalut(f)));
    }
};
class TPIT38_KosztNiepotrWRokPodatWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        // Revenue of 1000 and costs of 1200 leave 200 not deducted. Equal amounts give 0, while
        // revenue above costs leaves the box blank, so this box and the income are not both above
        // zero.
        if (WalutyWypelnione(f) && WartoscNiePustego(f->PrzychWalutWirtual) <= KosztyWalut(f))
            SetValue(KosztyWalut(f) - WartoscNiePustego(f->PrzychWalutWirtual));
        else
            SetEmpty(true);
    }
};
class TPIT38_PodstObliczPodatkuArt30bUst1a : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        // Carries the income over together with its blank state: a blank income gives a blank
        // base, not zero.
        if (TPIT38* f = Forma(this)) UstawLubOproznij(this, KwotaNiePustego(f->DochodWalutWirtual));
    }
};
class TPIT38_StawkaPodatkuArt30bUst1a : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
    void DoCheckErrors() override {
        TPFProcent::DoCheckErrors();
        TPIT38* f = Forma(this);
        // A blank rate is missed only when there is a base to tax, in contrast to the rate in box
        // 30, which is asked for even when the base is zero.
        if (f && Wszystko(this) && WartoscNiePustego(f->PodstObliczPodatkuArt30bUst1a) > Currency() &&
            GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano stawki podatku.")));
    }
};
class TPIT38_PodatekOdDochArt30bUst1a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        const long double stawka =
            f->StawkaPodatkuArt30bUst1a->GetEmpty() ? 0 : f->StawkaPodatkuArt30bUst1a->GetValue();
        // A blank rate and a rate of 0 are treated alike and leave the tax blank, whereas box 31
        // tests only whether its rate is filled. A base of 2000 at a rate of 19 gives 380.
        if (stawka != 0 && NiePuste(f->PodstObliczPodatkuArt30bUst1a))
            SetValue(Currency::FromDouble(WartoscNiePustego(f->PodstObliczPodatkuArt30bUst1a).ToLongDouble() *
                                          stawka / 100));
        else
            SetEmpty(true);
    }
};
class TPIT38_pp1PodatekZaplZaGranicaArt30bUst5e5f : public TPolePITZG<TKwota2Nieujemna> {
public:
    using TPolePITZG<TKwota2Nieujemna>::TPolePITZG;

protected:
    QString KlasaZG() const override { return QStringLiteral("TPITZG_PodatekWalutWirtual"); }
    QString TekstZZalacznikiem() const override {
        return QStringLiteral("Do poz. %s zostanie przeniesiona kwota podatku zapłaconego za granicą z "
                              "załącznika(-ów) PIT/ZG. Proszę wpisać kwotę podatku zapłaconego za granicą w "
                              "załączniku(-ach) PIT/ZG.");
    }
};
// Applies to virtual currencies the same kind of limit as box 32 does to securities. The
// difference lies in the reporting: missing foreign figures are reported on this box in the
// checking pass, not on the revenue box during calculation.
class TPIT38_PodatekZaplZaGranicaArt30bUst5e5f : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPFKwotowe* pp1 = nullptr;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Both passes go through Limit, so the value set and the error raised rest on the same
        // conditions. Passing true allows it to change the box; the checking pass below passes
        // false and leaves the value alone.
        Limit(true);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        Limit(false);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        pp1 = CreateObj<TPIT38_pp1PodatekZaplZaGranicaArt30bUst5e5f>(
            this, QStringLiteral(
                      "Podatek zapłacony za granicą przeliczony na złote (art. 30b ust. 5e i 5f ustawy)"));
    }

private:
    // One routine computes (pLicz) and reports.
    void Limit(bool pLicz) {
        TPIT38* f = Forma(this);
        if (!f) return;
        if (!NiePuste(pp1)) {
            if (pLicz) SetEmpty(true);
            return;
        }
        TPFKwotowe* p34b = f->pp2PrzychWalutWirtual;
        TPFKwotowe* p35b = f->pp2KosztPoniesWRokPodatWalutWirtual;
        TPFKwotowe* p36b = f->pp2KosztNiepotrWLatUbiegWalutWirtual;
        // All three foreign parts have to be blank for the revenue to count as not given; costs
        // alone are enough to go on, and then lead to zero below.
        if (!NiePuste(p34b) && !NiePuste(p35b) && !NiePuste(p36b)) {
            if (pLicz)
                SetValue(Currency());
            else
                AddErr(errHigh, Komunikat(kBrakPrzychoduZagr));
            return;
        }
        // The checking pass ends here. All that follows sets the value, including the message
        // about the limit, which belongs to the pass that applies it.
        if (!pLicz) return;
        // Foreign costs of both kinds are taken off the foreign revenue: 3000 less 500 and 1000
        // leaves 1500.
        const Currency zagr = WartoscNiePustego(p34b) - (WartoscNiePustego(p36b) + WartoscNiePustego(p35b));
        // Both amounts must be above zero. Foreign income may be positive while the total is zero,
        // because domestic costs can use it up, and the total is the divisor of the next step.
        if (zagr <= Currency() || WartoscNiePustego(f->DochodWalutWirtual) <= Currency()) {
            SetValue(Currency());
            return;
        }
        // With foreign income of 1500, tax of 380 and total income of 2000 the limit is 1500 * 380
        // / 2000 = 285. Foreign tax of 400 is cut to 285, and 250 is taken whole.
        const Currency limit = MnozDziel(zagr, WartoscNiePustego(f->PodatekOdDochArt30bUst1a),
                                         WartoscNiePustego(f->DochodWalutWirtual));
        if (WartoscNiePustego(pp1) <= limit) {
            SetValue(WartoscNiePustego(pp1));
        } else {
            SetValue(limit);
            AddErr(Komunikat(TUserMsgWeight::Info, false,
                             QStringLiteral(
                                 "Kwotę w poz. %s skorygowano do wysokości limitu wynikającego z art. 30b "
                                 "ust. 5e i 5f ustawy.")),
                   {NumerPola()});
        }
    }
};
class TPIT38_PodatekNaleznyArt30bUst1a : public TPodatekNalezny {
public:
    using TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        TPodatekNalezny::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        TPFKwotowe* p41 = f->PodatekOdDochArt30bUst1a;
        TPFKwotowe* p42 = f->PodatekZaplZaGranicaArt30bUst5e5f;
        // Blank only when both inputs are blank. Tax of 380 less a deduction of 285 gives 95, and
        // a deduction larger than the tax gives zero.
        if (!NiePuste(p41) && !NiePuste(p42))
            SetEmpty(true);
        else
            SetValue(WartoscNiePustego(p42) <= WartoscNiePustego(p41)
                         ? WartoscNiePustego(p41) - WartoscNiePustego(p42)
                         : Currency());
    }
};

// ---------------------------------------------------------------- refund account (boxes 70-74)

namespace pit38_cpp {
// Any of the account's boxes but the given one is filled.
bool RachunekPodany(TPIT38* f, TPFTekst* pBez) {
    // The box passed as pBez is the one being checked. It is left out so that its own content does
    // not count as a sign that an account was given.
    for (TPFTekst* p : {f->PosiadaczRachunku, f->KrajSiedzibyBankuOddz, f->WalutaProwadzonRachun, f->KodSWIFT,
                        f->NumerIBAN})
        if (p != pBez && NiePuste(p)) return true;
    return false;
}
} // namespace pit38_cpp

class TPIT38_PosiadaczRachunku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    TPFLogiczne* Przepisz = nullptr;
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPIT38* f = Forma(this);
        if (!f) return;
        if (!Przepisz->GetValue()) {
            // With the option off the name belongs to the user, so the box stops being a
            // calculated result and its text is left as it is.
            SetIsResultField(false);
            return;
        }
        const QString imie = f->DaneIdentyfikacyjne->PierwszeImie->GetValue();
        const QString nazwisko = f->DaneIdentyfikacyjne->Nazwisko->GetValue();
        // The space is put in only when both names have visible text, so a first name or a surname
        // alone gets no stray blank beside it.
        const QString odstep =
            !imie.trimmed().isEmpty() && !nazwisko.trimmed().isEmpty() ? QStringLiteral(" ") : QString();
        SetValue(imie + odstep + nazwisko);
    }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPIT38* f = Forma(this);
        // The owner is asked for only once some other account box is filled; an account section
        // left untouched raises nothing, whether or not there is a refund.
        if (f && Wszystko(this) && GetEmpty() &&
            (NiePuste(f->KrajSiedzibyBankuOddz) || NiePuste(f->WalutaProwadzonRachun) ||
             NiePuste(f->KodSWIFT) || NiePuste(f->NumerIBAN)))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano posiadacza rachunku.")));
    }

protected:
    void InitializeChilds() override {
        TPFTekst::InitializeChilds();
        Przepisz =
            CreateObj<TPFLogiczne>(this, QStringLiteral("Przepisz imię i nazwisko składającego,\r\nUwaga: tę "
                                                        "opcję można wybrać tylko wtedy gdy składający jest "
                                                        "jedynym posiadaczem rachunku."));
    }
};
class TPIT38_KrajSiedzibyBankuOddz : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPIT38* f = Forma(this);
        if (!f || !Wszystko(this)) return;
        // The two tests exclude each other, as the first needs "Polska" in the box and the second
        // needs the box blank.
        if (Polska(this))
            AddErr(errLow, Komunikat(QStringLiteral("Kraj siedziby banku (oddziału) uzupełnić wyłącznie, gdy "
                                                    "wskazano rachunek zagraniczny.")));
        if (NiePuste(f->KodSWIFT) && GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano kraju siedziby banku (oddziału) pomimo podania kodu "
                                            "SWIFT (dla rachunku zagranicznego).")));
    }
};
class TPIT38_NumerIBAN : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void SetValue(const QString& v) override {
        // The check runs on a copy without dashes and spaces, and a result of 0 means a valid
        // number. Only then is the shortened form stored; otherwise the text stays exactly as
        // typed, so that the user recognises it when correcting it.
        QString bez = v;
        bez.remove(u'-').remove(u' ');
        TPFTekst::SetValue(CheckIBANCode(bez) == 0 ? bez : v);
    }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPIT38* f = Forma(this);
        if (!f) return;
        const QString dwieLitery =
            QStringLiteral("W przypadku wysyłki elektronicznej numer rachunku IBAN powinien "
                           "zaczynać się od dwuliterowego kodu kraju.");
        if (Wszystko(this)) {
            // Without a refund the number is optional and only the country prefix of a filled one
            // is looked at. With a refund the number is required as soon as another box of the
            // account is filled.
            const bool nadplata = WartoscNiePustego(f->Nadplata) > Currency();
            if (!nadplata) {
                if (NiePuste(this) && !ZaczynaSieOdLiter(GetValue())) AddErr(errLow, Komunikat(dwieLitery));
            } else if (RachunekPodany(f, this)) {
                if (GetEmpty())
                    AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru IBAN.")));
                else if (!ZaczynaSieOdLiter(GetValue()))
                    AddErr(errLow, Komunikat(dwieLitery));
            }
        }
        TPFTekst* kraj = f->KrajSiedzibyBankuOddz;
        // This test runs in every mode, but only for a domestic account, meaning that the country
        // is blank or Poland. A number given with a foreign country is not measured against the
        // IBAN check.
        if (NiePuste(this) && (kraj->GetEmpty() || Polska(kraj)) && CheckIBANCode(GetValue()) != 0)
            AddErr(errMid, Komunikat(QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.")));
    }
};
class TPIT38_KodSWIFT : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TPIT38* f = Forma(this);
        // Counterpart of the check in the country box: a foreign country asks for the SWIFT code,
        // and a SWIFT code asks for the country. A blank country or Poland asks for nothing here.
        if (f && Wszystko(this) && NiePuste(f->KrajSiedzibyBankuOddz) && !Polska(f->KrajSiedzibyBankuOddz) &&
            GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("W przypadku rachunku zagranicznego należy podać kod SWIFT.")));
    }
};
class TPIT38_PelnyNumerRach : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* NumerIBAN = nullptr;
    TPFTekst* KodSWIFT = nullptr;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        NumerIBAN = CreateObj<TPIT38_NumerIBAN>(this, QStringLiteral("Numer IBAN"));
        KodSWIFT = CreateObj<TPIT38_KodSWIFT>(this, QStringLiteral("Kod SWIFT"));
    }
};
class TPIT38_WalutaProwadzonRachun : public UPITClasses::TWalutaProwadzonRachun {
public:
    using UPITClasses::TWalutaProwadzonRachun::TWalutaProwadzonRachun;
    // Three characters are the length of an ISO 4217 currency code such as PLN or EUR.
    int GetMaxLen() override { return 3; }
    void DoCheckErrors() override {
        UPITClasses::TWalutaProwadzonRachun::DoCheckErrors();
        TPIT38* f = Forma(this);
        // The currency matters only when money is to be paid back, so without a refund above zero
        // even a wrong code passes unreported.
        if (!f || WartoscNiePustego(f->Nadplata) <= Currency()) return;
        const bool rachunek = NiePuste(f->KrajSiedzibyBankuOddz) ||
                              !f->PosiadaczRachunku->GetValue().isEmpty() || NiePuste(f->KodSWIFT) ||
                              NiePuste(f->NumerIBAN);
        if (!rachunek) return;
        // A wrong code is reported in every mode, a missing one only in check-all mode.
        if (NiePuste(this) && !IsKodWaluty(GetValue()))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Podano błędną walutę, w której prowadzony jest rachunek.")));
        else if (GetEmpty() && Wszystko(this))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano waluty, w której prowadzony jest rachunek.")));
    }
};

// ---------------------------------------------------------------- the form

bool TPIT38::IsKorekta() {
    // Before InitializeChilds has created the purpose box the pointer is null, and the form counts
    // as not being a correction.
    return CelZlozenia && CelZlozenia->KorektaZeznania->GetValue();
}

int TPIT38::LiczbaORDZU() {
    // The count is taken without starting a calculation, so it can be asked for while one is
    // running. Before the list exists the answer is 0.
    return ORDZUy ? ORDZUy->GetCountWithoutCalcInvok() : 0;
}

void TPIT38::RecreateZalaczniki() {
    // The base restores what it owns first, and then the three lists kept here are refilled.
    // RycoZG lies inside the section of other revenue, but it is handled together with the others
    // through the form's pointer.
    TFormularzKogoData::RecreateZalaczniki();
    OdtworzZalaczniki(this, RycoZG, ORDZUy, USPWy);
}

void TPIT38::InitializeChilds() {
    // Each CreateObj call returns a node whose own children already exist, so pointers to inner
    // boxes can be copied on the following lines. The form's pointers become valid one after
    // another as this method proceeds; code that runs while the tree is being built must not count
    // on those set further down.
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-38"));
    SetVersion(QStringLiteral("12"));
    CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    Rok = CreateObj<TPIT38_Rok>(this, QStringLiteral("Rok"));
    Rok->SetRequired(true);
    UrzadSkarbowy = CreateObj<TPIT38_UrzadSkarbowy>(
        this, QStringLiteral(
                  "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a "
                  "gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
                  "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
                  "opodatkowania osób zagranicznych)"));
    CelZlozenia =
        CreateObj<UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    CreateObj<UPITClasses::TRodzajKorekty>(this, QStringLiteral("Rodzaj korekty"));
    DaneIdentyfikacyjne = CreateObj<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // Both kinds of identifier are allowed, so the person may be identified by a NIP or by a PESEL
    // number.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
    auto* pit8c = CreateObj<TPrzychodyPIT8C>(
        this, QStringLiteral(
                  "Przychody wykazane w części \"Informacja o wysokości dochodów, o których mowa w art. 30b "
                  "ust. 2 ustawy\" informacji PIT-8C"));
    // The form keeps direct pointers to boxes nested in sections, so calculations need not know
    // the nesting. If a box moves to another section, only these assignments change.
    PrzychPIT8C = pit8c->Przych;
    KosztyPIT8C = pit8c->Koszty;
    auto* inne = CreateObj<TInnePrzychody>(this, QStringLiteral("Inne przychody"));
    InnePrzychody_Przych = inne->Przych;
    ppInnePrzychody_Przych = inne->Przych->Kraj;
    ppInnePrzychody_PrzychZZagranicy = inne->Przych->Zagr;
    InnePrzychody_Koszty = inne->Koszty;
    ppInnePrzychody_Koszty = inne->Koszty->Kraj;
    ppInnePrzychody_KosztyZZagranicy = inne->Koszty->Zagr;
    // The boxes based on TPolePITZG and the annex counter read the PIT/ZG list through this
    // pointer, so it has to be set before the first calculation.
    RycoZG = inne->RycoZG;
    RazemPrzych = CreateObj<TPIT38_RazemPrzych>(this, QStringLiteral("Razem przychód"));
    RazemKoszty = CreateObj<TPIT38_RazemKoszty>(this, QStringLiteral("Razem koszty uzyskania przychodów"));
    RazemDochod = CreateObj<TPIT38_RazemDochod>(this, QStringLiteral("Razem dochód"));
    RazemStrata = CreateObj<TPIT38_RazemStrata>(this, QStringLiteral("Razem strata"));
    StratyZLatUbieglych =
        CreateObj<TPIT38_StratyZLatUbieglych>(this, QStringLiteral("Straty z lat ubiegłych"));
    PodstawaObliczeniaPodatku =
        CreateObj<TPIT38_PodstawaObliczeniaPodatku>(this, QStringLiteral("Podstawa obliczenia podatku"));
    StawkaPodatku = CreateObj<TPIT38_StawkaPodatku>(this, QStringLiteral("Stawka podatku"));
    PodatekOdDochArt30bUst1 = CreateObj<TPIT38_PodatekOdDochArt30bUst1>(
        this, QStringLiteral("Podatek od dochodów, o których mowa w art. 30b ustawy"));
    // Kept in a variable of its concrete class, because pp1 is a member of that class and is
    // copied to the form two lines below.
    auto* p32 = CreateObj<TPIT38_PodatekZaplZaGranicaArt30bUst5a5b>(
        this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5a i 5b ustawy"));
    PodatekZaplZaGranicaArt30bUst5a5b = p32;
    pp1PodatekZaplZaGranicaArt30bUst5a5b = p32->pp1;
    PodatekNalezny = CreateObj<TPIT38_PodatekNalezny>(this, QStringLiteral("Podatek należny"));
    // Creates boxes 44, 45 and 46 with their parts and fills the form's pointers to them. The
    // captions set further down depend on those pointers.
    UtworzZryczaltowaneArt30a<TPIT38_ZryczPodDochArt29_30_30a, TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5,
                              TPIT38_PodatekZaplZaGranicaArt30aUst9>(this);
    RoznicaPomZryczPodAPodZaplZaGranica = CreateObj<TPIT38_RoznicaPomZryczPodAPodZaplZaGranica>(
        this, QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą"));
    SumaZaliczekPrzekazPlatnikow = CreateObj<TPIT38_SumaZaliczekPrzekazPlatnikow>(
        this,
        QStringLiteral("Suma zaliczek przekazanych płatnikowi (spółce nieruchomościowej) za rok podatkowy"));
    PodatekDoZaplaty = CreateObj<TPIT38_PodatekDoZaplaty>(this, QStringLiteral("PODATEK DO ZAPŁATY"));
    Nadplata = CreateObj<TPIT38_Nadplata>(this, QStringLiteral("NADPŁATA"));
    ZryczPodDochodArt44ust1b = CreateObj<TPIT38_ZryczPodDochodArt44ust1b>(
        this, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy"));
    DochPrzychWykazNaPodstArt45Ust3c =
        CreateObj<TPIT38_DochPrzychWykazNaPodstArt45Ust3c>(this, QStringLiteral("Dochody (przychody)"));
    OPP = CreateObj<TOPP>(this,
                          QStringLiteral("Wniosek o przekazanie 1,5% podatku należnego na rzecz organizacji "
                                         "pożytku publicznego (OPP)"));
    InneInformacje = CreateObj<TPIT38_InneInformacje>(this, QStringLiteral("Informacje dodatkowe"));
    IloscPITZG =
        CreateObj<TPIT38_IloscPITZG>(this, QStringLiteral("PIT/ZG ... należy podać liczbę załączników"));
    PodpisPodatnika = CreateObj<TPIT38_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    CreateObj<TPIT38_ImieINazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis osoby uprawnionej do podpisania zeznania w imieniu "
                             "podatnika"));
    // Box 44 and its parts name boxes 45 and 46.
    const QString n = QStringLiteral(" z wyjątkiem podatku wykazanego w poz.") +
                      ZryczPodatekOdDochArt30aUst1Pkt1_5->NumerPola() + QStringLiteral(" i ") +
                      PodatekZaplZaGranicaArt30aUst9->NumerPola() + QStringLiteral(" oraz w części F");
    // These captions can be set only now: their common ending quotes the printed numbers of boxes
    // 45 and 46, so both boxes must already exist.
    ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral(
            "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek ten "
            "nie został pobrany przez płatnika,") +
        n);
    pp1ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral(
            "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy, jeżeli "
            "podatek ten nie został pobrany przez płatnika,") +
        n);
    pp2ZryczPodDochArt29_30_30a->SetCaption(
        QStringLiteral(
            "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM art. 30a ust. "
            "1 pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez płatnika,") +
        n);
    // Boxes 34 to 43 are created after boxes with higher printed numbers. Calculations are not
    // affected by this, as they reach the boxes through the form's pointers and not by position.
    auto* p34 = CreateObj<TPIT38_PrzychWalutWirtual>(this, QStringLiteral("Przychód"));
    PrzychWalutWirtual = p34;
    pp1PrzychWalutWirtual = p34->pp1;
    pp2PrzychWalutWirtual = p34->pp2;
    auto* p35 = CreateObj<TPIT38_KosztPoniesWRokPodatWalutWirtual>(
        this, QStringLiteral("Koszty uzyskania przychodów poniesione w roku podatkowym"));
    KosztPoniesWRokPodatWalutWirtual = p35;
    pp1KosztPoniesWRokPodatWalutWirtual = p35->pp1;
    pp2KosztPoniesWRokPodatWalutWirtual = p35->pp2;
    auto* p36 = CreateObj<TPIT38_KosztNiepotrWLatUbiegWalutWirtual>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodów poniesione w latach ubiegłych i niepotrącone w poprzednim "
                  "roku podatkowym"));
    KosztNiepotrWLatUbiegWalutWirtual = p36;
    pp1KosztNiepotrWLatUbiegWalutWirtual = p36->pp1;
    pp2KosztNiepotrWLatUbiegWalutWirtual = p36->pp2;
    DochodWalutWirtual = CreateObj<TPIT38_DochodWalutWirtual>(this, QStringLiteral("Dochód"));
    KosztNiepotrWRokPodatWalutWirtual = CreateObj<TPIT38_KosztNiepotrWRokPodatWalutWirtual>(
        this, QStringLiteral("Koszty uzyskania przychodów, które nie zostały potrącone w roku podatkowym"));
    PodstObliczPodatkuArt30bUst1a =
        CreateObj<TPIT38_PodstObliczPodatkuArt30bUst1a>(this, QStringLiteral("Podstawa obliczenia podatku"));
    StawkaPodatkuArt30bUst1a =
        CreateObj<TPIT38_StawkaPodatkuArt30bUst1a>(this, QStringLiteral("Stawka podatku"));
    PodatekOdDochArt30bUst1a = CreateObj<TPIT38_PodatekOdDochArt30bUst1a>(
        this, QStringLiteral("Podatek od dochodów, o których mowa w art. 30b ust. 1a ustawy"));
    auto* p42 = CreateObj<TPIT38_PodatekZaplZaGranicaArt30bUst5e5f>(
        this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30b ust. 5e i 5f ustawy"));
    PodatekZaplZaGranicaArt30bUst5e5f = p42;
    pp1PodatekZaplZaGranicaArt30bUst5e5f = p42->pp1;
    PodatekNaleznyArt30bUst1a =
        CreateObj<TPIT38_PodatekNaleznyArt30bUst1a>(this, QStringLiteral("Podatek należny"));
    // The concrete type gives access to the option that copies the filer's name; the form keeps
    // both the box and that option.
    auto* p70 = CreateObj<TPIT38_PosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
    PosiadaczRachunku = p70;
    PrzepiszPosiadacza = p70->Przepisz;
    KrajSiedzibyBankuOddz =
        CreateObj<TPIT38_KrajSiedzibyBankuOddz>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    auto* p73 = CreateObj<TPIT38_PelnyNumerRach>(this, QStringLiteral("Pełny numer rachunku"));
    NumerIBAN = p73->NumerIBAN;
    KodSWIFT = p73->KodSWIFT;
    WalutaProwadzonRachun = CreateObj<TPIT38_WalutaProwadzonRachun>(
        this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
    CreateObj<TPFLogiczne>(this, QStringLiteral("... posiada ważną KDR"));
    // This list and the next one are among the three refilled by RecreateZalaczniki, and
    // LiczbaORDZU counts the items of this one.
    ORDZUy = CreateObj<TORDZUy>(this);
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));
    CreateObj<UPITClasses::TIdDaneDoStopk>(this);
}

} // namespace Ex2022::UPIT38

void RejestrujKlasyPIT38() {
    RegisterFormClass<Ex2022::UPIT38::TPIT38>(QStringLiteral("TPIT38"));
}
