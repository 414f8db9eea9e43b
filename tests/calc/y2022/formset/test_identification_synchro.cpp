/*
 * Exercises how identification data spreads inside one set: from a box on one form to like boxes
 * on the same person's other forms and to that person's record, but not to the other spouse. The
 * early tests type values and recalculate; later ones write under the loading flag, or save a set
 * and read it into another. Locked boxes are the hard case, as they stay out of step with their
 * like boxes and must not decide the record. The set holds the shared state, so two sets must not
 * influence each other.
 */
#include "identification_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace test_identification_synchro {

using namespace tid;

namespace {

// Two forms of one person and one of the other: the smallest group that shows both that a value
// spreads and that it stops at the person.
struct Trzy {
    SetPtr z;
    TFormaTestowa* pod38;
    TFormaTestowa* pod39;
    TFormaTestowa* mal38;
};

// Separate settlement of spouses is the default, so forms for both persons can be added. The
// recalculation settles the new forms before a test types anything.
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
    // The fixture casts without checking, so a refused form would show up here as null before it
    // is dereferenced.
    ASSERT_TRUE(t.pod38 && t.pod39 && t.mal38);
    Wpisz(t.z.get(), t.pod38->Dane->Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(t.pod39->Dane->Nazwisko->GetValue(), QStringLiteral("Kowalski"));
    EXPECT_TRUE(t.mal38->Dane->Nazwisko->GetValue().isEmpty());

    // Repeated from the spouse's side, to show that the separation holds in both directions.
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
    // A box filled by synchronisation still counts as an ordinary entry and not as a calculated
    // result.
    EXPECT_FALSE(t.pod38->Dane->AdresZamieszkania->Ulica->GetIsResultField());
}

TEST(IdentificationSynchro, AddedFormTakesThePersonsAddressFromTheRecord) {
    Trzy t = TrzyFormularze();
    Wpisz(t.z.get(), t.mal38->Dane->AdresZamieszkania->Miejscowosc, QStringLiteral("Gdańsk"));
    EXPECT_EQ(Rekord(t.z.get(), kdMal)->Miejscowosc->GetValue(), QStringLiteral("Gdańsk"));
    // Added after the town was typed, so the new form has to pick up a value that is already there
    // instead of following an edit.
    auto* mal39 = static_cast<TFormaTestowa*>(t.z->AddForm(QStringLiteral("TPIT39"), kdMal));
    PrzeliczBezSprawdzaniaWszystkiego(t.z.get());
    EXPECT_EQ(mal39->Dane->AdresZamieszkania->Miejscowosc->GetValue(), QStringLiteral("Gdańsk"));
    EXPECT_TRUE(t.pod39->Dane->AdresZamieszkania->Miejscowosc->GetValue().isEmpty());
}

TEST(IdentificationSynchro, FreeingAFormRemovesItsAddressBoxesFromTheList) {
    Trzy t = TrzyFormularze();
    QList<TFormNode*>& list = t.z->ListaDanychAdresowych();
    const int before = list.size();
    // Eleven address boxes for a record and as many for a form: 22 + 33 = 55. Adding a part to the
    // address group changes both factors of 11.
    EXPECT_EQ(before, 2 * 11 + 3 * 11); // two records, three forms
    EXPECT_TRUE(list.contains(t.pod38->Dane->AdresZamieszkania->Kraj));
    // a form's last node is the registered country (after the ten parts)
    EXPECT_EQ(list.indexOf(t.pod38->Dane->AdresZamieszkania->Kraj),
              list.indexOf(t.pod38->Dane->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn) + 1);
}

TEST(IdentificationSynchro, LoadingCopiesIntoThePersonRecord) {
    Trzy t = TrzyFormularze();
    TGlobalSettings* gs = t.z->GlobalSettings();
    // Values are set under the loading flag and no recalculation follows, so the record has to be
    // filled while the fields are being set.
    gs->SetLoadingData(true);
    t.pod38->Dane->AdresZamieszkania->Ulica->SetValue(QStringLiteral("Polna"));
    // Comes after "Polna" on purpose; in the reverse order the record would end up right even if
    // empty texts did overwrite.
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
    // The surname was set on the spouse's form alone, so the taxpayer's record has to stay without
    // one.
    EXPECT_TRUE(pod->Nazwisko->GetValue().isEmpty());
}

TEST(IdentificationSynchro, SetsDoNotShareSynchronisation) {
    Trzy a = TrzyFormularze();
    Trzy b = TrzyFormularze();
    Wpisz(a.z.get(), a.pod38->Dane->Nazwisko, QStringLiteral("Wiśniewski"));
    // The second set is recalculated too, giving a value leaked from the first a chance to show up
    // before the check.
    PrzeliczBezSprawdzaniaWszystkiego(b.z.get());
    EXPECT_TRUE(b.pod39->Dane->Nazwisko->GetValue().isEmpty());
    EXPECT_EQ(a.pod39->Dane->Nazwisko->GetValue(), QStringLiteral("Wiśniewski"));
}

// A locked box keeps its value against one typed into a like box, and the person's record follows the typed
// one. Read back, the locked box is read as the others are, but it does not decide the record: the record
// holds what it held in the window, for either person.
TEST(IdentificationSynchro, ALockedBoxOutOfStepLeavesTheRecordToItsLikeBoxesReadBack) {
    using Box = std::function<TPoleFormularza*(TFormaTestowa*)>;
    using Put = std::function<void(TPoleFormularza*, int)>;
    // Index 0 gives the value that the locked box will keep, index 1 the one typed later into its
    // like box; the two must differ.
    const Put text = [](TPoleFormularza* b, int i) {
        static_cast<TPFTekst*>(b)->SetValue(i == 0 ? QStringLiteral("Pierwsza") : QStringLiteral("Druga"));
    };
    // Ten digits go in and the helper supplies a complete number. The two also encode different
    // birth dates, 1 January 1980 and 5 May 1975.
    const Put pesel = [](TPoleFormularza* b, int i) {
        static_cast<TPFTekst*>(b)->SetValue(
            Pesel(i == 0 ? QStringLiteral("8001010012") : QStringLiteral("7505050034")));
    };
    // A row names a box, tells how to find it on a form and how to write either value. EmptyTyped
    // says whether the second write is expected to leave the box empty.
    const struct {
        const char* Name;
        Box Of;
        Put Set;
        bool EmptyTyped;
    } cases[] = {
        {"date", [](TFormaTestowa* f) -> TPoleFormularza* { return f->Dane->DataUrodzenia; },
         [](TPoleFormularza* b, int i) {
             static_cast<TPFData*>(b)->SetDate(i == 0 ? QDate(2022, 1, 1) : QDate(1980, 5, 15));
         },
         false},
        {"date emptied", [](TFormaTestowa* f) -> TPoleFormularza* { return f->Dane->DataUrodzenia; },
         [](TPoleFormularza* b, int i) {
             // The second write is a day that does not exist, so the date box ends up empty. It
             // held 1 January 2022 before that, received from its like box, so this is a real
             // change.
             if (i == 0)
                 static_cast<TPFData*>(b)->SetDate(QDate(2022, 1, 1));
             else
                 b->SetAsText(QStringLiteral("31-02-2022"));
         },
         true},
        {"surname", [](TFormaTestowa* f) -> TPoleFormularza* { return f->Dane->Nazwisko; }, text, false},
        {"first name", [](TFormaTestowa* f) -> TPoleFormularza* { return f->Dane->PierwszeImie; }, text,
         false},
        {"identifier",
         [](TFormaTestowa* f) -> TPoleFormularza* {
             return f->Dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
         },
         pesel, false},
    };
    // The first index of f is the person (0 taxpayer, 1 spouse), the second the form (0 TPIT38, 1
    // TPIT39).
    struct Cztery {
        SetPtr z;
        TFormaTestowa* f[2][2];
    };
    const auto make = [] {
        Cztery c{MakeIdSet(rroMalzonkowOsobno), {}};
        // Switched on before the forms are added, and again on the reading set before it loads, so
        // both sets work under the same setting.
        c.z->SetBuforDanychIdentyfikacyjnychAktywny(true);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 2; ++i)
                c.f[k][i] = static_cast<TFormaTestowa*>(c.z->AddForm(
                    i == 0 ? QStringLiteral("TPIT38") : QStringLiteral("TPIT39"), k == 0 ? kdPod : kdMal));
        PrzeliczBezSprawdzaniaWszystkiego(c.z.get());
        return c;
    };
    // Finds the record's counterpart through the synchronisation types of a form box. Nothing else
    // is taken from that box, so one from the written set can also be used to search the set read
    // back.
    const auto recordBox = [](TZestawFormularzy* z, int k, TPoleFormularza* like) {
        return Rekord(z, k == 0 ? kdPod : kdMal)->PoleTypu(like->SynchroTypes());
    };
    // Five cases, two persons and two positions of the locked box make 20 runs, each on newly
    // built sets.
    for (const auto& c : cases)
        for (int k = 0; k < 2; ++k)
            for (int h = 0; h < 2; ++h) {
                SCOPED_TRACE(std::string(c.Name) + (k == 0 ? ", taxpayer" : ", spouse") +
                             (h == 0 ? ", the locked box read first" : ", the locked box read last"));
                Cztery w = make();
                // With h = 0 the locked box is on TPIT38 and the typed one on TPIT39; h = 1 swaps
                // them, which reverses the order in which the two are read back.
                TPoleFormularza* held = c.Of(w.f[k][h]);
                TPoleFormularza* typed = c.Of(w.f[k][1 - h]);
                c.Set(held, 0);
                // Has to run before the lock is set, so that both boxes and the record start from
                // the same first value.
                PrzeliczBezSprawdzaniaWszystkiego(w.z.get());
                // From here the box refuses the synchronised value, which is what brings the two
                // boxes out of step.
                held->SetCalcLockByUser(true);
                c.Set(typed, 1);
                PrzeliczBezSprawdzaniaWszystkiego(w.z.get());
                const QVariant heldValue = held->GetAsVariant();
                const QVariant typedValue = typed->GetAsVariant();
                // These fatal checks establish the starting point: the boxes differ, the typed one
                // is empty just where expected, and the record follows it. Without them the
                // comparisons after loading could pass without testing anything.
                ASSERT_NE(heldValue, typedValue);
                ASSERT_EQ(typed->GetEmpty(), c.EmptyTyped);
                TPoleFormularza* rec = recordBox(w.z.get(), k, typed);
                ASSERT_TRUE(rec);
                ASSERT_EQ(rec->GetAsVariant(), typedValue);
                pugi::xml_document doc;
                w.z->SaveToDocument(doc);

                Cztery r{MakeIdSet(rroMalzonkowOsobno), {}};
                r.z->SetBuforDanychIdentyfikacyjnychAktywny(true);
                r.z->LoadFromNode(doc.document_element());
                ASSERT_EQ(r.z->FormCount(), w.z->FormCount());
                // The new set has its own form objects, so the position of a form in the written
                // set is used to find its counterpart. Equal form counts, asserted above, keep the
                // index valid.
                for (int i = 0; i < w.z->FormCount(); ++i)
                    for (int kk = 0; kk < 2; ++kk)
                        for (int j = 0; j < 2; ++j)
                            if (w.z->FormAt(i) == w.f[kk][j])
                                r.f[kk][j] = static_cast<TFormaTestowa*>(r.z->FormAt(i));
                PrzeliczBezSprawdzaniaWszystkiego(r.z.get());
                EXPECT_EQ(c.Of(r.f[k][h])->GetAsVariant(), heldValue);
                EXPECT_EQ(c.Of(r.f[k][1 - h])->GetAsVariant(), typedValue);
                EXPECT_EQ(recordBox(r.z.get(), k, typed)->GetAsVariant(), typedValue);
                // Followed as the edit had it, not typed into: no short lock holds it against a rule.
                EXPECT_FALSE(recordBox(r.z.get(), k, typed)->ShortLock());
                // The other person's record is compared across the two sets, so a value that
                // strayed to the wrong spouse during loading would be noticed.
                EXPECT_EQ(recordBox(r.z.get(), 1 - k, typed)->GetAsVariant(),
                          recordBox(w.z.get(), 1 - k, typed)->GetAsVariant());
            }
}

// A text the date box refused, typed over the date the PESEL gives while a locked box of another form keeps
// that date: the record follows the emptied box and its rule gives the PESEL's date again. Read back, the
// record follows the emptied box as the edit had it, not as a box typed into, so its rule gives the date
// again there too, for either person, whether the locked box's form is synchronised or not.
TEST(IdentificationSynchro, ARecordEmptiedByARefusedDateReadBackTakesThePESELsDateAgain) {
    // The digits 44 05 14 give 14 May 1944, the date expected throughout this test.
    const QString pesel = Pesel(QStringLiteral("4405140145"));
    const QDate date(1944, 5, 14);
    // Two kinds of form for the locked box, each run for both persons: four runs.
    for (const char* held : {"TPIT39", "TPIT8C"})
        for (TKogoDane k : {kdPod, kdMal}) {
            SCOPED_TRACE(std::string(held) + (k == kdPod ? ", taxpayer" : ", spouse"));
            SetPtr w = MakeIdSet(rroMalzonkowOsobno);
            w->SetBuforDanychIdentyfikacyjnychAktywny(true);
            auto* typed = static_cast<TFormaTestowa*>(w->AddForm(QStringLiteral("TPIT38"), k));
            auto* locked = static_cast<TFormaTestowa*>(w->AddForm(QLatin1String(held), k));
            PrzeliczBezSprawdzaniaWszystkiego(w.get());
            Wpisz(w.get(), typed->Dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, pesel);
            // No date has been typed yet, so this one can only have come from the PESEL.
            ASSERT_EQ(Rekord(w.get(), k)->DataUrodzenia->GetDate(), date);
            // Written directly, so that the box holds the date before it is locked even on a form
            // that synchronisation does not reach.
            locked->Dane->DataUrodzenia->SetDate(date);
            PrzeliczBezSprawdzaniaWszystkiego(w.get());
            locked->Dane->DataUrodzenia->SetCalcLockByUser(true);
            // There is no 31 February, so the box drops its date and becomes empty, as asserted
            // below.
            typed->Dane->DataUrodzenia->SetAsText(QStringLiteral("31-02-2022"));
            PrzeliczBezSprawdzaniaWszystkiego(w.get());
            ASSERT_TRUE(typed->Dane->DataUrodzenia->GetEmpty());
            // The typed box stays empty while the record has its date again: the rule fills the
            // record without pushing the date back over the refused entry.
            ASSERT_EQ(Rekord(w.get(), k)->DataUrodzenia->GetDate(), date);
            pugi::xml_document doc;
            w->SaveToDocument(doc);

            SetPtr r = MakeIdSet(rroMalzonkowOsobno);
            r->SetBuforDanychIdentyfikacyjnychAktywny(true);
            r->LoadFromNode(doc.document_element());
            // Loading alone is not the state under test; the recalculation gives the record's rule
            // its chance to derive the date again.
            PrzeliczBezSprawdzaniaWszystkiego(r.get());
            EXPECT_EQ(Rekord(r.get(), k)->DataUrodzenia->GetDate(), date);
        }
}

} // namespace test_identification_synchro
