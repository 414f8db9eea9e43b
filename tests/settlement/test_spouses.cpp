/*
 * Exercises splitting a couple's settlement into two single ones, joining them again and swapping
 * the persons, along with rollback of a failed change of kind, lookups by symbol and GUID,
 * deletion, and matching of form names to collections. The round-trip test builds a settlement
 * through AddPIT37WithPITO, passes its XML from one operation to the next, rebuilds an object with
 * Recreate after each step and compares what Person reads from it. The refusal and joint swap
 * tests feed handwritten XML straight to the functions, so they build no settlement. The fixture
 * fills the form class registry and links the core to its module, which has to happen before a
 * settlement is created.
 */
#include "year_fakes.h"

#include "settlement/spouses_xml.h"

#include "base/currency.h"
#include "base/exception.h"
#include "transfer/year/person_view.h"

#include <gtest/gtest.h>

namespace {

// Core keeps the address of Module. Module is declared first and so is destroyed last, which keeps
// that pointer valid for the whole life of Core; settlements made in a test body are gone before
// either of them.
struct TSpousesFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    void SetUp() override {
        // The registry outlives a fixture and other suites register their own classes, so it is
        // filled again for each test.
        RegisterTestFormClasses();
        Core.Module = &Module;
    }
};

// The revenue goes into the form's own box, the surname into the person block of the set, so later
// checks can tell whether forms and persons travelled together. ASSERT_TRUE leaves only this
// function, not the calling test, and it needs a void return type.
void AddPIT37WithPITO(TRozliczenie& r, TKogoDanePIT kogo, int revenue, const QString& surname) {
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo);
    ASSERT_TRUE(pit37);
    ASSERT_TRUE(pit37->FormulCollections().Items(0)->AddExternal(kogo));
    pit37->DataTransferForm()->FindItem(52)->SetAsCurr(Currency::FromInt(revenue));
    r.CustomDataTransferSet()->GetPodatnik(kogo)->GetNazwisko()->SetAsString(surname);
}

// A person without a PIT-37 keeps the zero counts and the default revenue.
struct TSeen {
    int Forms = 0;
    int Annexes = 0;
    Currency Revenue;
    QString Surname;
};

// Index 0 counts within the person's own forms, not within the collection: a spouse's PIT-37 at
// position 1 is still found as the spouse's number 0. The surname is read even when the person has
// no form.
TSeen Person(TRozliczenie& r, TKogoDanePIT kogo) {
    TSeen s;
    TFormulCollection* c = YearCollection(r, PIT37);
    s.Forms = c->GetCountKogoDanePIT(kogo);
    if (TPITFormul* f = c->GetInstanceOfKogo(0, kogo)) {
        s.Annexes = f->FormulCollections().Items(0)->GetCountKogoDanePIT(kogo);
        s.Revenue = f->DataTransferForm()->FindItem(52)->GetAsCurr();
    }
    s.Surname = r.CustomDataTransferSet()->GetPodatnik(kogo)->GetNazwisko()->GetAsString();
    return s;
}

} // namespace

// Each stage works on the output of the one before, so the operations themselves are asserted and
// the results only expected. The amounts 60000 and 45000 differ so that an exchange of persons can
// be seen.
TEST_F(TSpousesFixture, SplitJoinAndSwapKeepFormsPersonsAndAmounts) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    AddPIT37WithPITO(r, kogo_podatnika, 60000, QStringLiteral("Nowak"));
    AddPIT37WithPITO(r, kogo_malzonka, 45000, QStringLiteral("Nowakowa"));
    // A note that happens to hold the text of a spouse's form stays as it is.
    YearCollection(r, PIT37)->Get(0)->DataTransferForm()->SetNote(QStringLiteral("KOGO=\"1\""));
    r.Calculate();

    QString taxpayer, spouse, errors;
    ASSERT_TRUE(RozdzielRozliczeniaMalzonkow(r.GetXML(), taxpayer, spouse, errors)) << errors.toStdString();
    auto t = TRozliczenie_2022::Recreate(&Core, taxpayer);
    auto s = TRozliczenie_2022::Recreate(&Core, spouse);
    // Both halves are ordinary single settlements. The spouse is the taxpayer of her own file,
    // which is why both are read with kogo_podatnika below.
    EXPECT_EQ(t->RodzajRozliczenia(), rrPodatnika);
    EXPECT_EQ(s->RodzajRozliczenia(), rrPodatnika);
    TSeen ts = Person(*t, kogo_podatnika), ss = Person(*s, kogo_podatnika);
    EXPECT_EQ(ts.Forms, 1);
    EXPECT_EQ(ts.Annexes, 1);
    EXPECT_EQ(ts.Revenue, Currency::FromInt(60000));
    EXPECT_EQ(ts.Surname, QStringLiteral("Nowak"));
    EXPECT_EQ(YearCollection(*t, PIT37)->Get(0)->DataTransferForm()->GetNote(), QStringLiteral("KOGO=\"1\""));
    EXPECT_EQ(ss.Forms, 1);
    EXPECT_EQ(ss.Annexes, 1);
    EXPECT_EQ(ss.Revenue, Currency::FromInt(45000));
    EXPECT_EQ(ss.Surname, QStringLiteral("Nowakowa"));
    // Splitting keeps both person blocks; with the identification buffer the spouse's file keeps her husband
    // as its spouse.
    EXPECT_EQ(s->CustomDataTransferSet()->GetPodatnik(kogo_malzonka)->GetNazwisko()->GetAsString(),
              QStringLiteral("Nowak"));

    QString joined;
    // The first document is the current settlement and its person stays the taxpayer. The second
    // document's taxpayer comes in as the spouse, so her 45000 is read with kogo_malzonka again.
    ASSERT_TRUE(DolaczMalzonkaDoRozliczenia(t->GetXML(), s->GetXML(), joined, errors))
        << errors.toStdString();
    auto j = TRozliczenie_2022::Recreate(&Core, joined);
    EXPECT_EQ(j->RodzajRozliczenia(), rrMalzonkowOsobno);
    TSeen jp = Person(*j, kogo_podatnika), jm = Person(*j, kogo_malzonka);
    EXPECT_EQ(jp.Forms, 1);
    EXPECT_EQ(jp.Revenue, Currency::FromInt(60000));
    EXPECT_EQ(jm.Forms, 1);
    EXPECT_EQ(jm.Annexes, 1);
    EXPECT_EQ(jm.Revenue, Currency::FromInt(45000));
    EXPECT_EQ(jm.Surname, QStringLiteral("Nowakowa"));

    QString swapped;
    // Forms and person blocks have to change sides together: 45000 and its surname go to the
    // taxpayer, 60000 and its surname to the spouse.
    ASSERT_TRUE(ZamianaOsobNaRozliczeniu(j->GetXML(), swapped));
    auto w = TRozliczenie_2022::Recreate(&Core, swapped);
    TSeen wp = Person(*w, kogo_podatnika), wm = Person(*w, kogo_malzonka);
    EXPECT_EQ(wp.Revenue, Currency::FromInt(45000));
    EXPECT_EQ(wp.Surname, QStringLiteral("Nowakowa"));
    EXPECT_EQ(wp.Annexes, 1);
    EXPECT_EQ(wm.Revenue, Currency::FromInt(60000));
    EXPECT_EQ(wm.Surname, QStringLiteral("Nowak"));
}

TEST_F(TSpousesFixture, RefusalsOfJoiningAndSplitting) {
    // The first arg call replaces %1 with the kind, the second replaces %2, then the lowest marker
    // left. The data is read as Latin-1, so it has to stay free of the Polish letters that the
    // messages below carry through fromUtf8.
    const auto doc = [](int kind, const char* data) {
        return QStringLiteral("<ROZLICZENIE VERSION=\"0.4\" "
                              "RODZAJROZLICZENIA=\"%1\"><ROZLICZENIEDATA>%2</ROZLICZENIEDATA></ROZLICZENIE>")
            .arg(kind)
            .arg(QString::fromLatin1(data));
    };
    // A single settlement whose one PIT-37 belongs to its own taxpayer. It is acceptable for
    // joining, so the first three refusals below come from the current settlement.
    const QString spouse =
        doc(1, "<FORMULCOLLECTION NAME=\"P37_29\"><FORMUL NAME=\"P37_29\" KOGO=\"0\"/></FORMULCOLLECTION>");
    // Kind 4 is refused because it already has a form with KOGO 1, kinds 3 and 2 are refused even
    // with no forms in them. The fourth case has a PD_7 on both sides, and the last spouse
    // document lacks the data section.
    struct Case {
        QString current;
        QString spouse;
        const char* message;
    } cases[] = {
        {doc(4, "<FORMULCOLLECTION NAME=\"P37_29\"><FORMUL NAME=\"P37_29\" KOGO=\"1\"/></FORMULCOLLECTION>"),
         spouse, "W aktualnym rozliczeniu małżonków osobno dane małżonka zawierają już formularze."},
        {doc(3, ""), spouse, "Do rozliczenia wspólnego małżonków nie można dołączyć"},
        {doc(2, ""), spouse, "Do rozliczenia osoby samotnie wychowującej dziecko"},
        {doc(1, "<FORMULCOLLECTION NAME=\"PD_7\"><FORMUL NAME=\"PD_7\" KOGO=\"0\"/></FORMULCOLLECTION>"),
         doc(1, "<FORMULCOLLECTION NAME=\"PD_7\"><FORMUL NAME=\"PD_7\" KOGO=\"0\"/></FORMULCOLLECTION>"),
         "W aktualnym rozliczeniu i rozliczeniu małżonka jest załacznik PIT/D."},
        {doc(1, ""), QStringLiteral("<ROZLICZENIE RODZAJROZLICZENIA=\"1\"/>"),
         "W danych rozliczenia małżonka brakuje sekcji ROZLICZENIEDATA."},
    };
    for (const auto& c : cases) {
        // Fresh strings for each case, so no message or result of an earlier case can satisfy the
        // checks. Messages are compared by their beginning and may go on after it.
        QString out, errors;
        EXPECT_FALSE(DolaczMalzonkaDoRozliczenia(c.current, c.spouse, out, errors));
        EXPECT_TRUE(errors.startsWith(QString::fromUtf8(c.message))) << errors.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
    // Text that only looks like a spouse's form or a PIT/D (a note) refuses nothing.
    QString out, errors;
    // The form's own KOGO is 0; only its NOTE, once the entities are resolved, reads like a
    // spouse's form and a PIT/D. The check therefore has to look at the attributes of elements,
    // not at the text of the document.
    const QString noted = doc(4, "<FORMULCOLLECTION NAME=\"P37_29\"><FORMUL NAME=\"P37_29\" KOGO=\"0\" "
                                 "NOTE=\"KOGO=&quot;1&quot; NAME=&quot;PD_\"/></FORMULCOLLECTION>");
    EXPECT_TRUE(DolaczMalzonkaDoRozliczenia(noted, spouse, out, errors)) << errors.toStdString();
    // In its own file the spouse's form had KOGO 0; joining renumbers it to 1.
    EXPECT_TRUE(out.contains(QStringLiteral("KOGO=\"1\"")));

    QString a, b;
    // Kind 1 is turned down silently, while a couple's settlement without a form of the spouse
    // gets a message. The silent case runs first because errors is shared and has to be empty
    // after it.
    EXPECT_FALSE(RozdzielRozliczeniaMalzonkow(doc(1, ""), a, b, errors));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(RozdzielRozliczeniaMalzonkow(noted, a, b, errors));
    EXPECT_EQ(errors, QStringLiteral("W aktualnym rozliczeniu małżonków nie ma formularzy małżonka."));
    EXPECT_FALSE(ZamianaOsobNaRozliczeniu(doc(1, ""), a));
}

// A joint form holds both persons in one element, so swapping exchanges the person part of its
// analytics: value 1 moves from Podatnik.X to Malzonek.X and value 2 the other way.
TEST_F(TSpousesFixture, JointSwapExchangesPersonBoxesOfJointForms) {
    const QString xml = QStringLiteral(
        "<ROZLICZENIE RODZAJROZLICZENIA=\"3\"><PODZIALKWOTPODATNIK Imie=\"Jan\"/><PODZIALKWOTMALZONEK "
        "Imie=\"Ewa\"/>"
        "<ROZLICZENIEDATA><FORMULCOLLECTION NAME=\"P37_29\"><FORMUL NAME=\"P37_29\" KOGO=\"0\"><FORMULDATA>"
        "<FIELD ANALYTIC=\"PIT37.PIT36PIT37.Podatnik.X\" VALUE=\"1\"/><FIELD "
        "ANALYTIC=\"PIT37.PIT36PIT37.Malzonek.X\" VALUE=\"2\"/>"
        "</FORMULDATA></FORMUL></FORMULCOLLECTION><FORMULCOLLECTION NAME=\"P11_29\"><FORMUL NAME=\"P11_29\" "
        "KOGO=\"0\"/>"
        "</FORMULCOLLECTION></ROZLICZENIEDATA></ROZLICZENIE>");
    QString out;
    // The predicate names the joint forms. P37_29 passes and has its boxes exchanged; P11_29 does
    // not, so its KOGO turns from 0 to 1.
    ASSERT_TRUE(ZamianaOsobNaRozliczeniu(
        xml, out, [](const QString& s) { return s.startsWith(QLatin1String("P37_")); }));
    EXPECT_TRUE(out.contains(QStringLiteral("<PODZIALKWOTMALZONEK Imie=\"Jan\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("ANALYTIC=\"PIT37.PIT36PIT37.Malzonek.X\" VALUE=\"1\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("ANALYTIC=\"PIT37.PIT36PIT37.Podatnik.X\" VALUE=\"2\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("<FORMUL NAME=\"P11_29\" KOGO=\"1\"")));
}

TEST_F(TSpousesFixture, FailedConversionBringsTheOldSetBack) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    AddPIT37WithPITO(r, kogo_podatnika, 1234, QStringLiteral("Lis"));
    r.CustomDataTransferSet()->SetCheckAllErrors(true);
    // The address is kept because the very same set has to come back, not an equal copy.
    IDataTransferSet* before = r.CustomDataTransferSet();
    // The fake module's transform gives no set.
    EXPECT_THROW(r.ConvertRodzajRozliczenia(rrMalzonkowRazem), ERycoError);
    EXPECT_EQ(r.CustomDataTransferSet(), before);
    EXPECT_EQ(r.RodzajRozliczenia(), rrPodatnika);
    EXPECT_TRUE(r.CustomDataTransferSet()->GetCheckAllErrors());
    // Reading the amount through the instances shows that they still work on the restored set,
    // which a count of forms would not.
    TSeen p = Person(r, kogo_podatnika);
    EXPECT_EQ(p.Forms, 1);
    EXPECT_EQ(p.Annexes, 1);
    EXPECT_EQ(p.Revenue, Currency::FromInt(1234));
}

TEST_F(TSpousesFixture, YearLookupsAndDeletion) {
    EXPECT_EQ(TRozliczenie_2022::GetFormulCaptionBySymbol(QStringLiteral("P36_25")),
              QStringLiteral("PIT-36"));
    EXPECT_EQ(TRozliczenie_2022::GetFormulCaptionBySymbol(QStringLiteral("P36")), QString());
    // A symbol of the table names its own form, so that findings and tabs say the same version.
    EXPECT_EQ(TRozliczenie_2022::GetFormulCaptionBySymbol(QStringLiteral("P11_29")),
              QStringLiteral("PIT-11(29) (przychody z Polski)"));
    // Classes can be registered without a GUID, so an empty or blank one must not find them.
    EXPECT_TRUE(TRozliczenie_2022::FormulClassByGUID(QString()).isEmpty());
    // The class is registered with the year in its name, but the lookup answers without it:
    // TPITR_2022 gives TPITR. The GUID is compared without regard to case.
    RegisterFormClass(QStringLiteral("TPITR_2022"), MakeForSet<uRozliczenie::TPITR>,
                      QStringLiteral("{ABC-1}"));
    EXPECT_EQ(TRozliczenie_2022::FormulClassByGUID(QStringLiteral("{abc-1}")), QStringLiteral("TPITR"));
    EXPECT_TRUE(TRozliczenie_2022::FormulClassByGUID(QStringLiteral("   ")).isEmpty());

    TRozliczenie_2022 r(&Core, rrPodatnika);
    AddPIT37WithPITO(r, kogo_podatnika, 10, QStringLiteral("A"));
    TFormulCollection* c = YearCollection(r, PIT37);
    QString message;
    // The last main form has to stay, while its annex may go.
    EXPECT_FALSE(r.CanDeleteFormul(c, c->Get(0), message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Rozliczenie musi zawierać dokumenty.")));
    TFormulCollection* annexes = c->Get(0)->FormulCollections().Items(0);
    EXPECT_TRUE(r.CanDeleteFormul(annexes, annexes->Get(0), message));
    // Deleting an annex takes its form out of the set.
    IDataTransferForm* form = annexes->Get(0)->DataTransferForm();
    ASSERT_TRUE(form);
    r.DeleteFormul(annexes->Get(0));
    EXPECT_EQ(annexes->Count(), 0);
    auto pit = Supports<IDataTransferPITForm>(c->Get(0)->DataTransferForm());
    EXPECT_FALSE(pit->GetPIT(PITO, kogo_podatnika, 0, false));
    // A full rebuild from the set gives no instance for the removed form.
    c->LoadFromCalc();
    EXPECT_EQ(c->Get(0)->FormulCollections().Items(0)->Count(), 0);
}

// The PIT-36 collection compares up to and including the underscore, without regard to case:
// P36_25 and p36_30 fit, P36S_10 does not. The final true argument makes an input form collection,
// which compares the whole symbol and so keeps P11_28 and P11_29 apart.
TEST(FormulCollectionMatching, NamesUpToTheFirstUnderscoreExceptInputForms) {
    const auto& names = cFormulSymbols();
    TFormulCollection p36(nullptr, nullptr, QStringLiteral("TPIT36_2022"), &names[size_t(PIT36)]);
    EXPECT_TRUE(p36.SymbolMatches(QStringLiteral("P36_25")));
    EXPECT_TRUE(p36.SymbolMatches(QStringLiteral("p36_30")));
    EXPECT_FALSE(p36.SymbolMatches(QStringLiteral("P36S_10")));
    TFormulCollection p11(nullptr, nullptr, QStringLiteral("TPIT11_2022"), &names[size_t(PIT11_29)], true);
    EXPECT_FALSE(p11.SymbolMatches(QStringLiteral("P11_28")));
    EXPECT_TRUE(p11.SymbolMatches(QStringLiteral("p11_29")));
    // No two top-level collections of the year take the same element.
    QStringList cut;
    for (int k = 0; k < int(names.size()); ++k)
        if (TRozliczenie_2022::IsTopLevelKind(k) && !TRozliczenie_2022::IsInputFormKind(k)) {
            // P36_25 is cut to "P36_". A symbol without an underscore would be cut to nothing, so
            // two of those would count as duplicates. Input form kinds are skipped because their
            // versions share a beginning.
            const QString s = names[size_t(k)].Symbol.toUpper();
            cut << s.left(s.indexOf(QLatin1Char('_')) + 1);
        }
    // removeDuplicates returns how many entries it took out, so 0 means that all beginnings
    // differ.
    EXPECT_EQ(cut.removeDuplicates(), 0) << cut.join(QLatin1Char(' ')).toStdString();
}
