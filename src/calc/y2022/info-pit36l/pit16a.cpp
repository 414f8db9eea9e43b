/*
 * Builds the 2022 PIT-16A form as a tree of boxes and gives some of those boxes their own
 * calculation and error checks. Form-wide facts, such as whether an ORD-ZU annex is attached, live
 * on TPIT16A, and the filing-purpose box reaches them through Formularz(). The annex count thus
 * steers the choice between first filing and correction, while the other checks look mainly at the
 * value of their own box. InitializeChilds creates the boxes and the annex list; the query methods
 * allow for these still being null.
 */
#include "calc/y2022/info-pit36l/pit16a.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/info_registration.h"

namespace Ex2022::UPIT16A {

namespace pit16a_cpp {

// Indexed by a zero-based month, so 0 gives "I" and 11 gives "XII". The entries are plain ASCII,
// which suits the QLatin1String conversion in InitializeChilds.
const char* const kMiesiace[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Finds the form through the node's context. The result can be null, so callers test it before
// use.
TPIT16A* Formularz(const TFormNode* n) {
    return n->GetContextClass<TPIT16A>();
}

} // namespace pit16a_cpp

using namespace pit16a_cpp;

// ---------------------------------------------------------------- boxes

class TPIT16A_Rok : public UPITClasses::TRok {
public:
    using UPITClasses::TRok::TRok;
    int32_t Min() override { return 0; }
};

// Tax office box. An empty value and a filled one take separate paths, so a missing office is
// never also looked up in the lists.
class TPIT16A_US : public TPFTekst3500 {
public:
    using TPFTekst3500::TPFTekst3500;
    void DoCheckErrors() override {
        TPFTekst3500::DoCheckErrors();
        if (GetEmpty()) {
            // Silence about a missing office is deliberate unless both full checking and the
            // identification-data messages are switched on.
            if (GlobalSettings()->CheckAllErrors() && KomunikatyDanychIdentyfikacyjnychAktywne())
                AddErr(errLow, Komunikat(QStringLiteral(
                                   "Nie podano urzędu, do którego jest adresowana deklaracja.")));
            return;
        }
        ErrIfNumerOnList0010978(this);
        ErrIfSpozaListy(this, true);
    }
};

// Two-way choice between first filing and correction, in which an attached ORD-ZU pushes the
// calculation towards correction.
class TPIT16A_CelZlozeniaFormularza : public UPITClasses::TCustomCelZlozeniaFormularza {
public:
    using UPITClasses::TCustomCelZlozeniaFormularza::TCustomCelZlozeniaFormularza;
    void DoCalculate() override {
        UPITClasses::TCustomCelZlozeniaFormularza::DoCalculate();
        TPIT16A* f = Formularz(this);
        if (!f) return;
        // Read once, so both branches below act on the same annex state.
        const bool ordzu = f->LiczbaORDZU() > 0;
        if (KorektaZeznania->GetValue()) {
            // With an annex the correction stays the calculation's choice, so a reloaded declaration
            // shows it the same way as before it was saved.
            if (ordzu)
                KorektaZeznania->SetValue(true);
            else
                SetIsResultField(false);
            return;
        }
        // Reached only when correction was not selected on entry. Without an annex nothing here
        // forces a choice, and the purpose stops being a result field.
        if (ordzu)
            KorektaZeznania->SetValue(true);
        else
            SetIsResultField(false);
        // The user's first filing holds against the calculation.
        if (ordzu && ZlozenieZeznania->GetValue() && !KorektaZeznania->GetValue()) {
            // Correction is read again after SetValue(true), because a user's own choice can win.
            // With one annex, first filing ticked and correction still false, this low-weight
            // message appears; with no annex it cannot.
            TUserMsg m = Komunikat(
                TUserMsgWeight::Low, true,
                QStringLiteral("Załączono ORD-ZU, a nie określono korekty jako celu złożenia formularza."));
            AddErr(m);
        }
    }
    void DoCheckErrors() override {
        UPITClasses::TCustomCelZlozeniaFormularza::DoCheckErrors();
        // Leaving both options unticked is reported only under full checking.
        if (GlobalSettings()->CheckAllErrors() && !ZlozenieZeznania->GetValue() &&
            !KorektaZeznania->GetValue())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano celu złożenia formularza.")));
    }

protected:
    void InitializeChilds() override {
        UPITClasses::TCustomCelZlozeniaFormularza::InitializeChilds();
        // The base class must run first, since it supplies the two option boxes that are renamed
        // here.
        ZlozenieZeznania->SetCaption(QStringLiteral("Złożenie deklaracji"));
        KorektaZeznania->SetCaption(QStringLiteral("Korekta deklaracji"));
    }
};

// A monthly contribution may be typed negative; it is kept and reported.
void BrakUjemnych(TPFKwotowe* p) {
    // Zero and empty both pass: 0.00 is not below a default Currency, while -0.01 is reported.
    if (!p->GetEmpty() && p->GetValue() < Currency())
        p->AddErr(errMid, Komunikat(QStringLiteral("Kwota nie może być ujemna.")));
}

class TPIT16A_ZaplaconaKwotaSkladki : public TKwota2 {
public:
    using TKwota2::TKwota2;
    void DoCheckErrors() override {
        TKwota2::DoCheckErrors();
        BrakUjemnych(this);
    }
};
class TPIT16A_OdliczonaKwotaSkladki : public TKwota2 {
public:
    using TKwota2::TKwota2;
    void DoCheckErrors() override {
        TKwota2::DoCheckErrors();
        BrakUjemnych(this);
    }
};

class TPIT16A_PodpisPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // Any text at all in this box is an error, so it has to stay empty.
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};
class TPIT16A_ImieNazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

// ---------------------------------------------------------------- the form

bool TPIT16A::IsKorekta() {
    // Answers false while the purpose box does not exist yet.
    return PIT16A_CelZlozeniaFormularza && PIT16A_CelZlozeniaFormularza->KorektaZeznania->GetValue();
}

// Counts zero until the list is created, which DoCalculate treats the same as having no annex.
int TPIT16A::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->Count() : 0;
}

// Returns null when there is no list to add to, so the caller must check the result.
TFormNode* TPIT16A::AddORDZU() {
    return ORDZUy ? ORDZUy->AddItem() : nullptr;
}

// Runs the base step, then hands over the annex list paired with its class name. A new annex type
// would need its own pair here.
void TPIT16A::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    OdtworzZalaczniki(this, {{QStringLiteral("TORDZU"), ORDZUy}});
}

void TPIT16A::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-16A"));
    SetVersion(QStringLiteral("9"));
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    PIT16A_Rok = CreateObj<TPIT16A_Rok>(this, QStringLiteral("Rok"));
    PIT16A_US = CreateObj<TPIT16A_US>(this, QStringLiteral("Urząd, do którego jest adresowana deklaracja"));
    PIT16A_CelZlozeniaFormularza =
        CreateObj<TPIT16A_CelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    auto* dane = CreateObj<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne podatnika"));
    // The taxpayer is identified on this form by NIP alone, so PESEL is turned off and the caption
    // names NIP.
    dane->NrIdent->SetPESELEnabled(false);
    dane->NrIdent->SetNIPEnabled(true);
    dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
        QStringLiteral("Identyfikator podatkowy NIP"));
    DaneIdentyfikacyjne = dane;
    // The index is the month minus one: m = 3 creates the box captioned "Zapłacona składka IV".
    // All twelve paid boxes are created before the twelve deducted ones, and both arrays share
    // this indexing.
    for (int m = 0; m < 12; ++m)
        ZaplaconaKwotaSkladki[m] = CreateObj<TPIT16A_ZaplaconaKwotaSkladki>(
            this, QStringLiteral("Zapłacona składka ") + QLatin1String(kMiesiace[m]));
    for (int m = 0; m < 12; ++m)
        OdliczonaKwotaSkladki[m] = CreateObj<TPIT16A_OdliczonaKwotaSkladki>(
            this, QStringLiteral("Odliczona składka ") + QLatin1String(kMiesiace[m]));
    PIT16A_PodpisPodatnika = CreateObj<TPIT16A_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    PIT16A_ImieNazwiskoPelnomocnika = CreateObj<TPIT16A_ImieNazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    ORDZUy = CreateObj<TORDZUy>(this);
    IdDaneDoStopk = CreateObj<UPITClasses::TIdDaneDoStopk>(this);
}

} // namespace Ex2022::UPIT16A

// Sits outside the form's namespace, hence the fully qualified class. The string is the key the
// class is registered under, so renaming the class does not change it.
void RejestrujKlasyPIT16A() {
    RegisterFormClass<Ex2022::UPIT16A::TPIT16A>(QStringLiteral("TPIT16A"));
}
