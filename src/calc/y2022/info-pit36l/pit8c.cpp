/*
 * Builds the PIT-8C form as a tree of amount boxes whose classes carry their own checks and
 * formulas. TPIT8C creates the children and then copies pointers to the inner boxes into its own
 * flat fields and arrays. A box that needs a neighbour climbs to the form through Formularz and
 * reads those fields, so the fields are the state shared by the rules. Section revenues and costs
 * flow through the arrays into the totals, and the revenue and payer's cost totals flow on into
 * income or loss. The art. 19 group and the scholarship group work apart from those totals.
 */
#include "calc/y2022/info-pit36l/pit8c.h"

#include "base/xml_attr.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/info_registration.h"

#include <optional>

namespace Ex2022 {

// A blank or missing "wersja" leaves the version the form already has, for instance the "8" that
// TPIT8C sets in InitializeChilds.
void TFormularzInformacyjny::AfterConstruction() {
    // Taken before the base call, so what is read below does not depend on what that call does
    // with the loading node.
    const pugi::xml_node element = LoadingNode();
    TFormularzKogoData::AfterConstruction();
    const QString wersja = XmlAttr(element, "wersja").trimmed();
    // Comes after the base call, so a stored version replaces one that was set during it.
    if (!wersja.isEmpty()) SetVersion(wersja);
}

pugi::xml_node TFormularzInformacyjny::CreateNode(pugi::xml_node& pParent) {
    pugi::xml_node element = TFormularzKogoData::CreateNode(pParent);
    // An empty version writes no attribute, which AfterConstruction reads back as "keep the
    // default". The temporary UTF-8 array lives until the end of the statement, long enough for
    // pugixml to copy the text.
    if (!GetVersion().isEmpty()) element.append_attribute("wersja") = GetVersion().toUtf8().constData();
    return element;
}

} // namespace Ex2022

namespace Ex2022::uPIT8C {

namespace pit8c_cpp {

// Finds the enclosing form by type, so a box can be nested in a section and still reach boxes
// elsewhere in the form. The result can be null, and the callers leave their rule out in that
// case.
TPIT8C* Formularz(const TFormNode* n) {
    return n->GetContextClass<TPIT8C>();
}

} // namespace pit8c_cpp

using namespace pit8c_cpp;

// ---------------------------------------------------------------- scholarship

class TPIT8C_WyplaconaKwStypendium : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Asks for the paid amount only when the tax-free amount or the advance is filled. A
    // scholarship group left wholly blank raises nothing here.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        const bool inne =
            NiePuste(f->PIT8C_KwWolnaStypendium) || NiePuste(f->PIT8C_StypendiumZalPobranaPrzezPlatnika);
        if (!NiePuste(this) && inne)
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano wypłaconej kwoty stypendium.")));
    }
};

// This box reports when it is missing although the scholarship is in use, when it exceeds the paid
// amount, and when it exceeds the yearly limit.
class TPIT8C_KwWolnaStypendium : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        // The optionals keep "not filled" apart from zero, which matters because the message below
        // asks the user to enter 0,00 when there was no such amount.
        const std::optional<Currency> wolna = KwotaWlaczonegoNiePustego(this),
                                      wyplacona = KwotaWlaczonegoNiePustego(f->PIT8C_WyplaconaKwStypendium);
        const bool zaliczka = NiePuste(f->PIT8C_StypendiumZalPobranaPrzezPlatnika);
        if (!wolna) {
            if (wyplacona || zaliczka)
                AddErr(errLow,
                       Komunikat(QStringLiteral(
                           "Nie podano kwoty wolnej od podatku dochodowego na podstawie art. 21 ust. 1 pkt "
                           "40b ustawy. Jeśli takiej kwoty nie było, wpisz 0,00.")));
            // The comparisons below dereference the amount, so an unfilled box has to leave here.
            return;
        }
        // Equal amounts pass: 2000 free of 2000 paid is accepted, while 2500 free of 2000 paid is
        // an error. With no paid amount there is nothing to compare, and the check of the paid box
        // asks for it.
        if (wyplacona && *wolna > *wyplacona)
            AddErr(errHigh,
                   Komunikat(QStringLiteral("Kwot wolna na podstawie art. 21 ust. 1 pkt 40b ustawy nie może "
                                            "przekroczyć wypłaconej kwoty stypendium z poz. %s.")),
                   {f->PIT8C_WyplaconaKwStypendium->NumerPola()});
        // The limit is looked up for 2022 and does not depend on the paid amount, so one excessive
        // entry can raise both this error and the one above.
        const Currency limit = GlobalSettings()->LimitPodatkowy(35, 2022);
        if (*wolna > limit)
            AddErr(errHigh,
                   Komunikat(QStringLiteral(
                       "Kwota wolna na podstawie art. 21 ust. 1 pkt 40b ustawy przekracza roczny "
                       "limit zwolnienia w wysokości %s zł.")),
                   {CurrencyToGeneralText(limit)});
    }
};

// Paid minus free, never below 0; empty while both are empty.
class TPIT8C_KwStypendiumPoOdliczKwWolnej : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Overwrites the box on each calculation, so a value typed here does not survive unless it
    // equals the result.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        SetIsResultField(true);
        const std::optional<Currency> wyplacona = KwotaWlaczonegoNiePustego(f->PIT8C_WyplaconaKwStypendium),
                                      wolna = KwotaWlaczonegoNiePustego(f->PIT8C_KwWolnaStypendium);
        if (!wyplacona && !wolna) {
            SetEmpty(true);
            return;
        }
        // A missing side counts as zero once the other is filled. Paid 3000 with no free amount
        // gives 3000; a free amount of 500 with nothing paid gives -500, which becomes 0.
        const Currency p = wyplacona.value_or(Currency()), w = wolna.value_or(Currency());
        SetValue(ZeroGdyUjemna(p - w));
    }
};

// Mirror of the check on the paid amount: the advance is asked for once either the paid or the
// tax-free amount is filled. Together the scholarship checks push the user to fill the three entry
// boxes as a set.
class TPIT8C_StypendiumZalPobranaPrzezPlatnika : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        const bool inne = NiePuste(f->PIT8C_WyplaconaKwStypendium) || NiePuste(f->PIT8C_KwWolnaStypendium);
        if (!NiePuste(this) && inne) AddErr(errLow, Komunikat(kTekstBrakZaliczki));
    }
};

// Groups the scholarship boxes under one node. The rules of those boxes do not use this class;
// they read the copies of these pointers held by TPIT8C.
class TPIT8C_Stypendium : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Null until InitializeChilds has run. The members keep the concrete types here, while the
    // form stores them as plain amount boxes.
    TPIT8C_WyplaconaKwStypendium* Wyplacona = nullptr;
    TPIT8C_KwWolnaStypendium* Wolna = nullptr;
    TPIT8C_KwStypendiumPoOdliczKwWolnej* PoOdliczeniu = nullptr;
    TPIT8C_StypendiumZalPobranaPrzezPlatnika* Zaliczka = nullptr;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Wyplacona = CreateObj<TPIT8C_WyplaconaKwStypendium>(this, QStringLiteral("Kwota wypłacona"));
        Wolna = CreateObj<TPIT8C_KwWolnaStypendium>(
            this,
            QStringLiteral("Kwota wolna od podatku dochodowego na podstawie art. 21 ust. 1 pkt 40b ustawy"));
        // The only computed box of the group; the other three are entered and have checks instead
        // of a formula.
        PoOdliczeniu = CreateObj<TPIT8C_KwStypendiumPoOdliczKwWolnej>(
            this, QStringLiteral("Kwota po odliczeniu kwoty wolnej od podatku"));
        Zaliczka = CreateObj<TPIT8C_StypendiumZalPobranaPrzezPlatnika>(
            this, QStringLiteral("Zaliczka pobrana przez płatnika"));
    }
};

// ---------------------------------------------------------------- capital-gains sections

class TPIT8C_SekcjaZyskowKapitalowych;

// The revenue box of a section asks for itself when the section's costs are filled.
class TPIT8C_PrzychodSekcji : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Defined further down, because the body needs the complete section class to read its cost
    // boxes.
    void DoCheckErrors() override;
};

// Common base of the five sections. It creates no boxes by itself: a derived class has to call
// UtworzPola from its InitializeChilds, or these pointers stay null and the form copies nulls into
// its arrays.
class TPIT8C_SekcjaZyskowKapitalowych : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* Przychod = nullptr;
    TPFKwotowe* Koszt = nullptr;
    TPFKwotowe* InnyKoszt = nullptr;

protected:
    // The box types are parameters so that sections share captions and layout while their boxes
    // remain distinct classes. The argument order is revenue, payer's costs, other costs; swapping
    // two arguments would compile and put the wrong class behind a caption.
    template <class TPrzychod, class TKoszt, class TInny> void UtworzPola() {
        Przychod = CreateObj<TPrzychod>(this, QStringLiteral("Przychód"));
        Koszt = CreateObj<TKoszt>(
            this,
            QStringLiteral(
                "Koszty uzyskania przychodu wykazane w informacji PIT-8C przez podmiot ją sporządzający"));
        InnyKoszt = CreateObj<TInny>(
            this, QStringLiteral("Inne koszty niewykazane w informacji PIT-8C przez podmiot ją "
                                 "sporządzający, ustalone na podst. dokumentów posiadanych "
                                 "przez podatnika"));
    }
};

void TPIT8C_PrzychodSekcji::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    // Looks at the direct parent and not at the form, so one implementation serves the five
    // sections and sees only the costs of its own. UtworzPola makes the section the parent.
    auto* s = dynamic_cast<TPIT8C_SekcjaZyskowKapitalowych*>(Parent());
    // The revenue box is created before the cost boxes, so for a short time the section exists
    // without them.
    if (!s || !s->Koszt || !s->InnyKoszt) return;
    // Costs from either source are enough. Other costs of 200 with no payer's costs and no revenue
    // still raise the message.
    const bool koszty = NiePuste(s->Koszt) || NiePuste(s->InnyKoszt);
    if (!NiePuste(this) && koszty) AddErr(errLow, Komunikat(kTekstBrakPrzychodu));
}

// Adds no behaviour, and the missing-revenue check is inherited. The separate type tells this box
// apart from the revenue boxes of the other sections.
class TPIT8C_PrzychodZbyciePapierWartosc : public TPIT8C_PrzychodSekcji {
public:
    using TPIT8C_PrzychodSekcji::TPIT8C_PrzychodSekcji;
};
// A plain amount with no check of its own: empty costs beside a filled revenue raise nothing here.
class TPIT8C_KosztUzyskPrzychZbyciePapierWartosc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// First section in the form, so its boxes land at index 0 of the form's arrays.
class TPIT8C_ZbyciePapierWartosc : public TPIT8C_SekcjaZyskowKapitalowych {
public:
    using TPIT8C_SekcjaZyskowKapitalowych::TPIT8C_SekcjaZyskowKapitalowych;

protected:
    // Boxes are created here and not in a constructor, since the form reads the three pointers as
    // soon as CreateObj returns.
    void InitializeChilds() override {
        TPIT8C_SekcjaZyskowKapitalowych::InitializeChilds();
        UtworzPola<TPIT8C_PrzychodZbyciePapierWartosc, TPIT8C_KosztUzyskPrzychZbyciePapierWartosc,
                   TPIT8C_InnyKosztUzyskPrzychZbyciePapierWartosc>();
    }
};

class TPIT8C_PrzychodPrawaPapierWartosc : public TPIT8C_PrzychodSekcji {
public:
    using TPIT8C_PrzychodSekcji::TPIT8C_PrzychodSekcji;
};
class TPIT8C_KosztUzyskPrzychPrawaPapierWartosc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT8C_InnyKosztUzyskPrzychPrawaPapierWartosc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Second section, index 1 in the form's arrays. It differs from the first only in the box types
// and the caption that the form passes.
class TPIT8C_PrawaPapierWartosc : public TPIT8C_SekcjaZyskowKapitalowych {
public:
    using TPIT8C_SekcjaZyskowKapitalowych::TPIT8C_SekcjaZyskowKapitalowych;

protected:
    void InitializeChilds() override {
        TPIT8C_SekcjaZyskowKapitalowych::InitializeChilds();
        UtworzPola<TPIT8C_PrzychodPrawaPapierWartosc, TPIT8C_KosztUzyskPrzychPrawaPapierWartosc,
                   TPIT8C_InnyKosztUzyskPrzychPrawaPapierWartosc>();
    }
};

class TPIT8C_PrzychodZbycieInstrFin : public TPIT8C_PrzychodSekcji {
public:
    using TPIT8C_PrzychodSekcji::TPIT8C_PrzychodSekcji;
};
class TPIT8C_KosztUzyskPrzychZbycieInstrFin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT8C_InnyKosztUzyskPrzychZbycieInstrFin : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Third section, index 2 in the form's arrays, with the same revenue rule taken from the shared
// base.
class TPIT8C_ZbycieInstrFin : public TPIT8C_SekcjaZyskowKapitalowych {
public:
    using TPIT8C_SekcjaZyskowKapitalowych::TPIT8C_SekcjaZyskowKapitalowych;

protected:
    void InitializeChilds() override {
        TPIT8C_SekcjaZyskowKapitalowych::InitializeChilds();
        UtworzPola<TPIT8C_PrzychodZbycieInstrFin, TPIT8C_KosztUzyskPrzychZbycieInstrFin,
                   TPIT8C_InnyKosztUzyskPrzychZbycieInstrFin>();
    }
};

class TPIT8C_PrzychodZbycieUdzialowSpolka : public TPIT8C_PrzychodSekcji {
public:
    using TPIT8C_PrzychodSekcji::TPIT8C_PrzychodSekcji;
};
class TPIT8C_KosztUzyskPrzychZbycieUdzialowSpolka : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT8C_InnyKosztUzyskPrzychZbycieUdzialowSpolka : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Fourth section, index 3 in the form's arrays.
class TPIT8C_ZbycieUdzialowSpolka : public TPIT8C_SekcjaZyskowKapitalowych {
public:
    using TPIT8C_SekcjaZyskowKapitalowych::TPIT8C_SekcjaZyskowKapitalowych;

protected:
    void InitializeChilds() override {
        TPIT8C_SekcjaZyskowKapitalowych::InitializeChilds();
        UtworzPola<TPIT8C_PrzychodZbycieUdzialowSpolka, TPIT8C_KosztUzyskPrzychZbycieUdzialowSpolka,
                   TPIT8C_InnyKosztUzyskPrzychZbycieUdzialowSpolka>();
    }
};

class TPIT8C_PrzychodObjecieUdzialowSpolka : public TPIT8C_PrzychodSekcji {
public:
    using TPIT8C_PrzychodSekcji::TPIT8C_PrzychodSekcji;
};
class TPIT8C_KosztUzyskPrzychObjecieUdzialowSpolka : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT8C_InnyKosztUzyskPrzychObjecieUdzialowSpolka : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Fifth and last section, index 4. A further section would need a larger array size in the header
// as well as a new entry and loop bound in TPIT8C::InitializeChilds.
class TPIT8C_ObjecieUdzialowSpolka : public TPIT8C_SekcjaZyskowKapitalowych {
public:
    using TPIT8C_SekcjaZyskowKapitalowych::TPIT8C_SekcjaZyskowKapitalowych;

protected:
    void InitializeChilds() override {
        TPIT8C_SekcjaZyskowKapitalowych::InitializeChilds();
        UtworzPola<TPIT8C_PrzychodObjecieUdzialowSpolka, TPIT8C_KosztUzyskPrzychObjecieUdzialowSpolka,
                   TPIT8C_InnyKosztUzyskPrzychObjecieUdzialowSpolka>();
    }
};

// ---------------------------------------------------------------- totals of art. 30b ust. 2

class TPIT8C_PrzychodRazemArt30bUst2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Sums the section revenues through the form's array, so the formula names no section.
    // Revenues of 100 and 50 with three empty sections give 150.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT8C* f = Formularz(this)) UstawLubOproznij(this, SumaWlaczonychNiePustych(f->Przychody));
    }
};
class TPIT8C_KosztUzyskPrzychRazemArt30bUst2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Covers the payer's costs only. This total is the one that is deducted when income or loss is
    // worked out.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT8C* f = Formularz(this)) UstawLubOproznij(this, SumaWlaczonychNiePustych(f->Koszty));
    }
};
class TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Kept apart from the payer's costs, so other costs entered by the taxpayer change this total
    // but neither income nor loss.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPIT8C* f = Formularz(this)) UstawLubOproznij(this, SumaWlaczonychNiePustych(f->InneKoszty));
    }
};

// Income (pDochod) or loss from the revenue and payer's cost totals; the other costs stay out.
void DochodLubStrata(TPFKwotowe* pPole, bool pDochod) {
    TPIT8C* f = Formularz(pPole);
    if (!f) return;
    // Reads the totals and not the sections, so the totals have to be up to date before this
    // result can be right.
    const std::optional<Currency> r = KwotaWlaczonegoNiePustego(f->PIT8C_PrzychodRazemArt30bUst2),
                                  k = KwotaWlaczonegoNiePustego(f->PIT8C_KosztUzyskPrzychRazemArt30bUst2);
    // With neither total present both result boxes stay blank, which differs from a computed zero.
    if (!r && !k) {
        pPole->SetEmpty(true);
        return;
    }
    const Currency R = r.value_or(Currency()), K = k.value_or(Currency());
    // The side that does not apply is emptied and not set to zero. Revenue 100 and costs 130 leave
    // income empty and give a loss of 30. Equal totals satisfy both conditions, so both boxes then
    // show 0. A missing total counts as zero, so costs of 40 alone give a loss of 40.
    if (pDochod ? R >= K : K >= R)
        pPole->SetValue(pDochod ? R - K : K - R);
    else
        pPole->SetEmpty(true);
}

// Shares its formula with the loss box below; the flag picks the direction, so the two cannot
// drift apart.
class TPIT8C_DochodRazemArt30bUst2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        DochodLubStrata(this, true);
    }
};
class TPIT8C_StrataRazemArt30bUst2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        DochodLubStrata(this, false);
    }
};

// ---------------------------------------------------------------- art. 19

class TPIT8C_PrzychodZbyciePapierWartoscArt19 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Revenue is asked for as soon as something else in the art. 19 group is filled: the costs,
    // the taxation choice or the taxed part.
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        const bool dane = NiePuste(f->PIT8C_KosztZbyciePapierWartoscArt19) ||
                          !f->PIT8C_InformPrzychodPapierWartoscAOpodatk->GetEmpty() ||
                          NiePuste(f->PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19);
        if (!NiePuste(this) && dane)
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Podano dane dot. odpłatnego zbycia papierów wartościowych w części E, a "
                       "nie podano kwoty przychodu w poz. %s.")),
                   {NumerPola()});
    }
};

// The three choices are separate types with no behaviour of their own; the rules tell them apart
// through the pointers kept by the choice box and the form.
class TPodlegaOpodatkCalosc : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPodlegaOpodatkCzesc : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TNIEPodlegaOpodatk : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// Holds the answer to how far the art. 19 revenue is taxed. The answer steers the taxed-revenue
// box, and an empty choice is a valid state that gets reported only when there is revenue.
class TPIT8C_InformPrzychodPapierWartoscAOpodatk : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // Null until InitializeChilds adds the items; the form copies them afterwards so that other
    // boxes can test a single choice.
    TEnumItem* Calosc = nullptr;
    TEnumItem* Czesc = nullptr;
    TEnumItem* Nie = nullptr;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        const std::optional<Currency> przychod =
            KwotaWlaczonegoNiePustego(f->PIT8C_PrzychodZbyciePapierWartoscArt19);
        // A revenue of zero needs no answer, so 0,00 with no choice passes and 0,01 does not.
        if (przychod && *przychod > Currency() && GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie określono informacji czy przychód z odpłatnego zbycia "
                                            "papierów wartościowych wykazany na PIT-8C podlega "
                                            "opodatkowaniu.")));
    }

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // The pointers are stored as the items are added, so the rules do not rely on an item's
        // position in the list.
        Calosc = AddEnum<TPodlegaOpodatkCalosc>();
        Calosc->SetCaption(QStringLiteral("podlega opodatkowaniu w całości"));
        Czesc = AddEnum<TPodlegaOpodatkCzesc>();
        Czesc->SetCaption(QStringLiteral("podlega opodatkowaniu w części"));
        Nie = AddEnum<TNIEPodlegaOpodatk>();
        Nie->SetCaption(QStringLiteral("NIE podlega opodatkowaniu"));
    }
};

// Box 37b: follows box 37 when all of it is taxed, is empty when none is, and is the user's otherwise.
class TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        // Both flags are read once because they decide the value below and also whether the box
        // counts as a result.
        const bool calosc = f->PodlegaOpodatkCalosc->GetValue(), nie = f->NIEPodlegaOpodatk->GetValue();
        if (calosc)
            UstawLubOproznij(this, KwotaWlaczonegoNiePustego(f->PIT8C_PrzychodZbyciePapierWartoscArt19));
        else if (nie)
            SetEmpty(true);
        else if (GetLastUpdateBy() == lubCalculations || GetIsInitialValue())
            SetEmpty(true);
        // The box is a result only while the choice dictates its content; under "in part" it has
        // to stay open for entry.
        SetIsResultField(calosc || nie);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        TPIT8C* f = Formularz(this);
        if (!f) return;
        TEnumItem* czesc = f->PodlegaOpodatkCzesc;
        const std::optional<Currency> p37 = KwotaWlaczonegoNiePustego(
                                          f->PIT8C_PrzychodZbyciePapierWartoscArt19),
                                      p37b = KwotaWlaczonegoNiePustego(this);
        // Only "in part" needs checking, since the other two choices let DoCalculate set the box.
        // Without the full revenue there is nothing to measure the part against.
        if (!czesc->GetValue() || !p37) return;
        if (!p37b) {
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "W poz. %s zaznaczono kwadrat \"podlega opodatkowaniu w części\", a w poz. "
                       "%s nie podano kwoty przychodu podlegającej opodatkowaniu.")),
                   {czesc->NumerPola(), NumerPola()});
            // Leaves before the comparisons, which dereference the missing amount.
            return;
        }
        // A taxed part has to be smaller than the whole. With a revenue of 1000, a part of 1200 is
        // reported as exceeding it, 1000 as equal to it, and 999 passes.
        if (*p37b > *p37)
            AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "W poz. %s zaznaczono kwadrat \"podlega opodatkowaniu w części\", a kwota "
                       "z poz. %s przekracza kwotę z poz. %s.")),
                   {czesc->NumerPola(), NumerPola(), f->PIT8C_PrzychodZbyciePapierWartoscArt19->NumerPola()});
        else if (*p37b == *p37)
            AddErr(errMid,
                   Komunikat(QStringLiteral(
                       "W poz. %s zaznaczono kwadrat \"podlega opodatkowaniu w części\", a kwota "
                       "z poz. %s jest równa kwocie z poz. %s.")),
                   {czesc->NumerPola(), NumerPola(), f->PIT8C_PrzychodZbyciePapierWartoscArt19->NumerPola()});
    }
};

// Takes no part in the art. 30b totals. Filling it does make the art. 19 revenue box ask for its
// amount.
class TPIT8C_KosztZbyciePapierWartoscArt19 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// ---------------------------------------------------------------- the form

TPIT8C::TPIT8C(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
               pugi::xml_node_struct* pNode)
    : TFormularzInformacyjny(AParent, AKogoDane, ACaption, AEnable, pNode) {}

// The order of creation matters: a group has to exist before its inner boxes can be copied into
// the form's fields, and the rules in the boxes work only through those copies.
void TPIT8C::InitializeChilds() {
    TFormularzInformacyjny::InitializeChilds();
    SetCaption(QStringLiteral("PIT-8C"));
    // The default for a new form; AfterConstruction replaces it when the loaded element carries a
    // version.
    SetVersion(QStringLiteral("8"));
    RokPodatkowy = CreateObj<UPITClassesNew::TRokPodatkowy>(this, QStringLiteral("Rok"));
    NazwaOpisPlatnika =
        CreateObj<UPITClassesNew::TNazwaOpisPlatnika>(this, QStringLiteral("Opis składającego"));
    DaneIdentOsFiz = CreateObj<UPITClassesNew::TDaneIdentOsFiz>(this);
    auto* stypendium = CreateObj<TPIT8C_Stypendium>(
        this, QStringLiteral(
                  "Informacja o wys. wypłaconego stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy"));
    PIT8C_Stypendium = stypendium;
    // Relies on CreateObj having built the group's children before it returns. Were that delayed,
    // the four copies would be null and the scholarship rules would have no boxes to read.
    PIT8C_WyplaconaKwStypendium = stypendium->Wyplacona;
    PIT8C_KwWolnaStypendium = stypendium->Wolna;
    PIT8C_KwStypendiumPoOdliczKwWolnej = stypendium->PoOdliczeniu;
    PIT8C_StypendiumZalPobranaPrzezPlatnika = stypendium->Zaliczka;
    // Elements of a braced list are evaluated from left to right, so the sections are created in
    // the order written, which also fixes their index in the arrays below.
    TPIT8C_SekcjaZyskowKapitalowych* sekcje[5] = {
        CreateObj<TPIT8C_ZbyciePapierWartosc>(this, QStringLiteral("Odpłatne zbycie papierów wartościowych")),
        CreateObj<TPIT8C_PrawaPapierWartosc>(
            this, QStringLiteral("Realizacja praw wynikających z papierów wartościowych")),
        CreateObj<TPIT8C_ZbycieInstrFin>(
            this, QStringLiteral("Odpłatne zbycie pochodnych instrumentów finansowych")),
        CreateObj<TPIT8C_ZbycieUdzialowSpolka>(
            this, QStringLiteral("Odpłatne zbycie ... udziałów (akcji) w spółkach")),
        CreateObj<TPIT8C_ObjecieUdzialowSpolka>(
            this, QStringLiteral("Objęcie udziałów (akcji) w spółkach albo wkładów"))};
    // The same index means the same section in all four arrays. The totals go through these
    // arrays, so a section left out here would be missing from the sums without any error.
    for (int i = 0; i < 5; ++i) {
        Sekcje[i] = sekcje[i];
        Przychody[i] = sekcje[i]->Przychod;
        Koszty[i] = sekcje[i]->Koszt;
        InneKoszty[i] = sekcje[i]->InnyKoszt;
    }
    PIT8C_PrzychodRazemArt30bUst2 =
        CreateObj<TPIT8C_PrzychodRazemArt30bUst2>(this, QStringLiteral("Przychód"));
    PIT8C_KosztUzyskPrzychRazemArt30bUst2 =
        CreateObj<TPIT8C_KosztUzyskPrzychRazemArt30bUst2>(this, QStringLiteral("Koszty uzyskania przychodu"));
    PIT8C_InnyKosztUzyskPrzychRazemArt30bUst2 = CreateObj<TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2>(
        this, QStringLiteral(
                  "Inne koszty niewykazane w informacji PIT-8C przez podmiot ją sporządzający, ustalone na "
                  "podst. dokumentów posiadanych przez podatnika - RAZEM"));
    PIT8C_DochodRazemArt30bUst2 = CreateObj<TPIT8C_DochodRazemArt30bUst2>(this, QStringLiteral("Dochód"));
    PIT8C_StrataRazemArt30bUst2 = CreateObj<TPIT8C_StrataRazemArt30bUst2>(this, QStringLiteral("Strata"));
    PIT8C_PrzychodZbyciePapierWartoscArt19 = CreateObj<TPIT8C_PrzychodZbyciePapierWartoscArt19>(
        this, QStringLiteral("Przychód z odpłatnego zbycia papierów wartościowych"));
    auto* inform = CreateObj<TPIT8C_InformPrzychodPapierWartoscAOpodatk>(this, QStringLiteral("Przychód:"));
    PIT8C_InformPrzychodPapierWartoscAOpodatk = inform;
    // The choices are published on the form because the taxed-revenue box calls GetValue on them
    // directly, without a null test.
    PodlegaOpodatkCalosc = inform->Calosc;
    PodlegaOpodatkCzesc = inform->Czesc;
    NIEPodlegaOpodatk = inform->Nie;
    PIT8C_PrzychodOpodatkZbyciePapierWartoscArt19 = CreateObj<TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19>(
        this, QStringLiteral("Przychód podlegający opodatkowaniu"));
    PIT8C_KosztZbyciePapierWartoscArt19 = CreateObj<TPIT8C_KosztZbyciePapierWartoscArt19>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodu (określone na podst. posiadanych przez podatnika dokumentów)"));
}

} // namespace Ex2022::uPIT8C

void RejestrujKlasyPIT8C() {
    RegisterFormClass<Ex2022::uPIT8C::TPIT8C>(QStringLiteral("TPIT8C"));
}
