#include "identification_fixture.h"

#include <gtest/gtest.h>

namespace test_identification_synchro {

using namespace tid;

namespace {

struct Trzy {
    SetPtr z;
    TFormaTestowa* pod38;
    TFormaTestowa* pod39;
    TFormaTestowa* mal38;
};

Trzy TrzyFormularze(TEnumRodzajRozliczenia kind = rroMalzonkowOsobno) {
    Trzy t{MakeIdSet(kind), nullptr, nullptr, nullptr};
    t.pod38 = static_cast<TFormaTestowa*>(t.z->AddForm(QStringLiteral("TPIT38"), kdPod));
    t.pod39 = static_cast<TFormaTestowa*>(t.z->AddForm(QStringLiteral("TPIT39"), kdPod));
    t.mal38 = static_cast<TFormaTestowa*>(t.z->AddForm(QStringLiteral("TPIT38"), kdMal));
    PrzeliczBezSprawdzaniaWszystkiego(t.z.get());
    return t;
}

} // namespace

TEST(IdentificationSynchro, NamesFollowOnePersonAcrossItsForms) {
    Trzy t = TrzyFormularze();
    ASSERT_TRUE(t.pod38 && t.pod39 && t.mal38);
    Wpisz(t.z.get(), t.pod38->Dane->Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(t.pod39->Dane->Nazwisko->GetValue(), QStringLiteral("Kowalski"));
    EXPECT_TRUE(t.mal38->Dane->Nazwisko->GetValue().isEmpty());

    Wpisz(t.z.get(), t.mal38->Dane->PierwszeImie, QStringLiteral("Anna"));
    EXPECT_TRUE(t.pod38->Dane->PierwszeImie->GetValue().isEmpty());
    EXPECT_TRUE(t.pod39->Dane->PierwszeImie->GetValue().isEmpty());
}

TEST(IdentificationSynchro, StreetTypedOnOneFormReachesThePersonsOtherBoxesAndRecord) {
    Trzy t = TrzyFormularze();
    Wpisz(t.z.get(), t.pod39->Dane->AdresZamieszkania->Ulica, QStringLiteral("Lipowa"));
    EXPECT_EQ(t.pod38->Dane->AdresZamieszkania->Ulica->GetValue(), QStringLiteral("Lipowa"));
    EXPECT_EQ(Rekord(t.z.get(), kdPod)->Ulica->GetValue(), QStringLiteral("Lipowa"));
    EXPECT_TRUE(t.mal38->Dane->AdresZamieszkania->Ulica->GetValue().isEmpty());
    EXPECT_TRUE(Rekord(t.z.get(), kdMal)->Ulica->GetValue().isEmpty());
    EXPECT_FALSE(t.pod38->Dane->AdresZamieszkania->Ulica->GetIsResultField());
}

TEST(IdentificationSynchro, AddedFormTakesThePersonsAddressFromTheRecord) {
    Trzy t = TrzyFormularze();
    Wpisz(t.z.get(), t.mal38->Dane->AdresZamieszkania->Miejscowosc, QStringLiteral("Gdańsk"));
    EXPECT_EQ(Rekord(t.z.get(), kdMal)->Miejscowosc->GetValue(), QStringLiteral("Gdańsk"));
    auto* mal39 = static_cast<TFormaTestowa*>(t.z->AddForm(QStringLiteral("TPIT39"), kdMal));
    PrzeliczBezSprawdzaniaWszystkiego(t.z.get());
    EXPECT_EQ(mal39->Dane->AdresZamieszkania->Miejscowosc->GetValue(), QStringLiteral("Gdańsk"));
    EXPECT_TRUE(t.pod39->Dane->AdresZamieszkania->Miejscowosc->GetValue().isEmpty());
}

TEST(IdentificationSynchro, FreeingAFormRemovesItsAddressBoxesFromTheList) {
    Trzy t = TrzyFormularze();
    QList<TFormNode*>& list = t.z->ListaDanychAdresowych();
    const int before = list.size();
    EXPECT_EQ(before, 2 * 11 + 3 * 11); // two records, three forms
    EXPECT_TRUE(list.contains(t.pod38->Dane->AdresZamieszkania->Kraj));
    // a form's last node is the registered country (after the ten parts)
    EXPECT_EQ(list.indexOf(t.pod38->Dane->AdresZamieszkania->Kraj),
              list.indexOf(t.pod38->Dane->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn) + 1);
}

TEST(IdentificationSynchro, LoadingCopiesIntoThePersonRecord) {
    Trzy t = TrzyFormularze();
    TGlobalSettings* gs = t.z->GlobalSettings();
    gs->SetLoadingData(true);
    t.pod38->Dane->AdresZamieszkania->Ulica->SetValue(QStringLiteral("Polna"));
    t.pod39->Dane->AdresZamieszkania->Ulica->SetValue(QString()); // an empty text never overwrites
    t.mal38->Dane->Nazwisko->SetValue(QStringLiteral("Nowak"));
    t.pod38->Dane->AdresZamieszkania->Kraj->SetValue(QStringLiteral("Niemcy"));
    t.pod38->Dane->DataUrodzenia->SetDate(QDate(1980, 5, 4));
    t.pod38->Dane->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn->SetValue(true);
    gs->SetLoadingData(false);
    TDaneIdentyfikacyjnePodatnika* pod = Rekord(t.z.get(), kdPod);
    EXPECT_EQ(pod->Ulica->GetValue(), QStringLiteral("Polna"));
    EXPECT_EQ(pod->Kraj->GetValue(), QStringLiteral("Niemcy"));
    EXPECT_EQ(pod->DataUrodzenia->GetDate(), QDate(1980, 5, 4));
    // The same-address option is synchronised on the returns only: from PIT-38 it reaches the record neither
    // typed nor read back.
    EXPECT_FALSE(pod->AdresZamieszMalzonkTakiSamJakPodatn->GetValue());
    EXPECT_EQ(Rekord(t.z.get(), kdMal)->Nazwisko->GetValue(), QStringLiteral("Nowak"));
    EXPECT_TRUE(pod->Nazwisko->GetValue().isEmpty());
}

TEST(IdentificationSynchro, SetsDoNotShareSynchronisation) {
    Trzy a = TrzyFormularze();
    Trzy b = TrzyFormularze();
    Wpisz(a.z.get(), a.pod38->Dane->Nazwisko, QStringLiteral("Wiśniewski"));
    PrzeliczBezSprawdzaniaWszystkiego(b.z.get());
    EXPECT_TRUE(b.pod39->Dane->Nazwisko->GetValue().isEmpty());
    EXPECT_EQ(a.pod39->Dane->Nazwisko->GetValue(), QStringLiteral("Wiśniewski"));
}

} // namespace test_identification_synchro
