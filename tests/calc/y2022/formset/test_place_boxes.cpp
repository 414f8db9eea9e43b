/*
 * Tests the year box, the synchronisation of personal data between forms, a check between two form
 * types, and two fields used on notifications. The local form classes are registered under their
 * names before AddForm is called, because forms are created by name and some checks depend on the
 * class. Wpisz enters a value as a user would and so passes it on to synchronised fields, while
 * SetValue sets a node directly. Messages are then read from the node or from the set.
 */
#include "identification_fixture.h"

#include "calc/y2022/formset/yes_no_boxes.h"

#include <gtest/gtest.h>

namespace test_place_boxes {

using namespace tid;

namespace rok {

// Forms with a year box (the class name is what the checks look at).
class TPIT11 : public TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
    TRok* Rok = nullptr;

protected:
    // The year box is added after the base form has built its own nodes.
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

// Creates a set and binds the four names to the classes above. It has to run before any AddForm
// whose result is cast to TPIT38R or TPIT11, since those static_casts are unchecked.
SetPtr ZestawZFabryka(TEnumRodzajRozliczenia kind) {
    SetPtr z = MakeIdSet(kind);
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
    PrzeliczBezSprawdzaniaWszystkiego(z.get());
    // Nothing has been typed yet, so the year was filled in by the calculation.
    EXPECT_EQ(pit38->Rok->GetValue(), 2022);
    Wpisz(z.get(), pit38->Rok, 2021);
    EXPECT_EQ(pit38->Rok->GetValue(), 2021); // the typed year stays while the user holds it
    const QString wrong =
        QStringLiteral("Wpisano nieprawidłowy rok podatkowy, za który dokonywane jest rozliczenie. "
                       "Formularz służy do rozliczenia 2022 roku.");
    EXPECT_TRUE(Teksty(pit38->Rok).contains(wrong));
    // The same wrong year on the information form gives no such message, so the check depends on
    // the type of form and not just on the number.
    Wpisz(z.get(), pit11->Rok, 2021);
    EXPECT_FALSE(Teksty(pit11->Rok).contains(wrong));
}

TEST(PlaceBoxes, CountryOfTheSecondPersonOnAFormStaysOutOfTheSynchronisedSet) {
    SetPtr z = MakeIdSet(rroPodatnika);
    auto* f = static_cast<TFormaTestowa*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    EXPECT_TRUE(f->Dane->AdresZamieszkania->Kraj->Synchronizowane());
    EXPECT_EQ(f->Dane->AdresZamieszkania->Kraj->SynchroTypes(), kTypKraj);
    // The country on the form and the one on the taxpayer's side share this context, while the
    // spouse's record below has its own. Both take part in synchronisation, so the context is what
    // keeps the two persons apart.
    EXPECT_EQ(f->Dane->AdresZamieszkania->Kraj->GetContextData(), Ex2022::kKontekstPodatnika);
    EXPECT_TRUE(Rekord(z.get(), kdMal)->Kraj->Synchronizowane());
    EXPECT_EQ(Rekord(z.get(), kdMal)->Kraj->GetContextData(), Ex2022::kKontekstMalzonka);
}

TEST(CrossFormChecks, NIP7NextToZAP3AndTheNamesOnNIP7) {
    SetPtr z = ZestawZFabryka(rroPodatnika);
    // The variables use the base class, which is enough here because only the common block Dane is
    // read.
    auto* nip7 = static_cast<TFormaTestowa*>(z->AddForm(QStringLiteral("TNIP7"), kdPod));
    z->AddForm(QStringLiteral("TZAP3"), kdPod);
    auto* pit38 = static_cast<TFormaTestowa*>(z->AddForm(QStringLiteral("TPIT38"), kdPod));
    z->InvalidateBranch(); // adding forms does not invalidate the set's own checks
    PrzeliczBezSprawdzaniaWszystkiego(z.get());
    EXPECT_TRUE(Teksty(z.get()).contains(
        QStringLiteral("Dla podatnika utworzono jednocześnie NIP-7 i ZAP-3 - odłącz jeden z nich.")));
    // on NIP-7 the names synchronise, the date of birth does not
    Wpisz(z.get(), pit38->Dane->Nazwisko, QStringLiteral("Zielińska"));
    // The name typed on one form has arrived on the other without a separate recalculation in the
    // test.
    EXPECT_EQ(nip7->Dane->Nazwisko->GetValue(), QStringLiteral("Zielińska"));
    // The date goes in as a day number, because Wpisz takes the raw value of the field.
    Wpisz(z.get(), pit38->Dane->DataUrodzenia, TPFData::DateToDays(QDate(1970, 1, 1)));
    EXPECT_TRUE(nip7->Dane->DataUrodzenia->GetEmpty());
}

namespace takNie {

class TZgloszenieTestowe : public tid::TFormaTestowa {
public:
    using TFormaTestowa::TFormaTestowa;
    // The question owns two options, Tak and Nie, and its own value is the index of the chosen
    // one.
    Ex2022::UPITClasses::TPoleLogiczneTakNie* Pytanie = nullptr;
    Ex2022::UPITClasses::TNaczelnikAdresowaniaZgloszenia* Naczelnik = nullptr;

protected:
    void InitializeChilds() override {
        TFormaTestowa::InitializeChilds();
        Pytanie = CreateObj<Ex2022::UPITClasses::TPoleLogiczneTakNie>(this);
        Naczelnik = CreateObj<Ex2022::UPITClasses::TNaczelnikAdresowaniaZgloszenia>(this);
    }
};

} // namespace takNie

TEST(PlaceBoxes, YesNoQuestionAndTheAddressedOffice) {
    SetPtr z = MakeIdSet(rroPodatnika);
    RegisterFormClass<takNie::TZgloszenieTestowe>(QStringLiteral("TZgloszenieTestowe"));
    auto* f =
        dynamic_cast<takNie::TZgloszenieTestowe*>(z->AddForm(QStringLiteral("TZgloszenieTestowe"), kdPod));
    // Done before the assertion below, which would end the test on failure and leave the name
    // registered for later tests.
    TFormRegistry::Unregister(QStringLiteral("TZgloszenieTestowe"));
    // The dynamic_cast gives null if the name produced another class; stopping here avoids using a
    // null pointer.
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Pytanie->EnumCount(), 2);
    EXPECT_EQ(f->Pytanie->Tak->GetCaption(), QStringLiteral("Tak"));
    EXPECT_EQ(f->Pytanie->Nie->GetCaption(), QStringLiteral("Nie"));
    f->Pytanie->Nie->SetValue(true);
    // The index follows the order of the options: 0 is Tak and 1 is Nie.
    EXPECT_EQ(f->Pytanie->GetValue(), 1);
    f->Pytanie->Tak->SetValue(true);
    EXPECT_EQ(f->Pytanie->GetValue(), 0);
    // Choosing one option clears the other, so both cannot be set at once.
    EXPECT_FALSE(f->Pytanie->Nie->GetValue());

    const QString brak =
        QStringLiteral("Nie podano naczelnika urzędu skarbowego, do którego jest adresowane zgłoszenie.");
    PrzeliczBezSprawdzaniaWszystkiego(z.get());
    // An empty office is tolerated until everything is checked; the same field is reported after
    // the next recalculation.
    EXPECT_FALSE(Teksty(f->Naczelnik).contains(brak));
    Przelicz(z.get(), true);
    EXPECT_TRUE(Teksty(f->Naczelnik).contains(brak));
    Wpisz(z.get(), f->Naczelnik, QStringLiteral("Naczelnik Urzędu Skarbowego Warszawa-Bemowo"));
    // Repeated in the strict mode, since the plain one would show no message whether or not the
    // office was filled in.
    Przelicz(z.get(), true);
    EXPECT_FALSE(Teksty(f->Naczelnik).contains(brak));
}

} // namespace test_place_boxes
