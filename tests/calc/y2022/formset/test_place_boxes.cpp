#include "identification_fixture.h"

#include <gtest/gtest.h>

using namespace tid;

namespace rok {

// Forms with a year box (the class name is what the checks look at).
class TPIT11 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
    TRok* Rok = nullptr;

protected:
    void InitializeChilds() override {
        TFormaTestowa::InitializeChilds();
        Rok = CreateObj<TRok>(this);
    }
};
class TPIT38 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
    TRok* Rok = nullptr;

protected:
    void InitializeChilds() override {
        TFormaTestowa::InitializeChilds();
        Rok = CreateObj<TRok>(this);
    }
};
class TNIP7 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
};
class TZAP3 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
};

} // namespace rok

namespace {

using TPIT38R = rok::TPIT38;
using rok::TPIT11;

SetPtr ZestawZFabryka(TEnumRodzajRozliczenia kind) {
    SetPtr z = MakeSet(kind);
    RegisterFormClass<rok::TPIT11>(QStringLiteral("TPIT11"));
    RegisterFormClass<rok::TPIT38>(QStringLiteral("TPIT38"));
    RegisterFormClass<rok::TNIP7>(QStringLiteral("TNIP7"));
    RegisterFormClass<rok::TZAP3>(QStringLiteral("TZAP3"));
    return z;
}

} // namespace

TEST(PlaceBoxes, YearIsTheTaxYearAndAWrongOneIsReportedExceptOnInformationForms) {
    SetPtr z = ZestawZFabryka(rroPodatnika);
    auto* pit38 = static_cast<TPIT38R*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    auto* pit11 = static_cast<TPIT11*>(z->AddForm(QStringLiteral("TPIT11"), kdPod));
    Przelicz(z.get());
    EXPECT_EQ(pit38->Rok->GetValue(), 2022);
    Wpisz(z.get(), pit38->Rok, 2021);
    EXPECT_EQ(pit38->Rok->GetValue(), 2021); // the typed year stays while the user holds it
    const QString wrong =
        QStringLiteral("Wpisano nieprawidłowy rok podatkowy, za który dokonywane jest rozliczenie. "
                       "Formularz służy do rozliczenia 2022 roku.");
    EXPECT_TRUE(Teksty(pit38->Rok).contains(wrong));
    Wpisz(z.get(), pit11->Rok, 2021);
    EXPECT_FALSE(Teksty(pit11->Rok).contains(wrong));
}

TEST(PlaceBoxes, CountryOfTheSecondPersonOnAFormStaysOutOfTheSynchronisedSet) {
    SetPtr z = MakeSet(rroPodatnika);
    auto* f = static_cast<TFormaTestowa*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    EXPECT_TRUE(f->Dane->AdresZamieszkania->Kraj->Synchronizowane());
    EXPECT_EQ(f->Dane->AdresZamieszkania->Kraj->SynchroTypes(), kTypKraj);
    EXPECT_EQ(f->Dane->AdresZamieszkania->Kraj->GetContextData(), Ex2022::kKontekstPodatnika);
    EXPECT_TRUE(Rekord(z.get(), kdMal)->Kraj->Synchronizowane());
    EXPECT_EQ(Rekord(z.get(), kdMal)->Kraj->GetContextData(), Ex2022::kKontekstMalzonka);
}

TEST(CrossFormChecks, NIP7NextToZAP3AndTheNamesOnNIP7) {
    SetPtr z = ZestawZFabryka(rroPodatnika);
    auto* nip7 = static_cast<TFormaTestowa*>(z->AddForm(QStringLiteral("TNIP7"), kdPod));
    z->AddForm(QStringLiteral("TZAP3"), kdPod);
    auto* pit38 = static_cast<TFormaTestowa*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    z->InvalidateBranch(); // adding forms does not invalidate the set's own checks
    Przelicz(z.get());
    EXPECT_TRUE(Teksty(z.get()).contains(
        QStringLiteral("Dla podatnika utworzono jednocześnie NIP-7 i ZAP-3 - odłącz jeden z nich.")));
    // on NIP-7 the names synchronise, the date of birth does not
    Wpisz(z.get(), pit38->Dane->Nazwisko, QStringLiteral("Zielińska"));
    EXPECT_EQ(nip7->Dane->Nazwisko->GetValue(), QStringLiteral("Zielińska"));
    Wpisz(z.get(), pit38->Dane->DataUrodzenia, TPFData::DateToDays(QDate(1970, 1, 1)));
    EXPECT_TRUE(nip7->Dane->DataUrodzenia->GetEmpty());
}
