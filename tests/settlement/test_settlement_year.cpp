/*
 * Runs whole 2022 settlements against a fake core and a fake calculation module. Tests add forms
 * and person values, turn the settlement into XML, and bring that XML back through a new
 * settlement, a full load, a values-only load or an undo step. What must survive each way differs,
 * and that is what they compare: amounts, persons, states, root attributes and the modified flag.
 * The core's switches must be set before a settlement is built, as its new set takes them over at
 * that moment.
 */
#include "year_fakes.h"

#include "settlement/settlement_xml.h"

#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"

#include "calc/y2022/formset/form_set.h"

#include "base/currency.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Module stands before Core, so it is destroyed after it and the pointer Core holds stays valid to
// the end. SetUp links the two before a test body runs, which is needed because settlements built
// there get their calculation set through the core.
struct TYearFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    void SetUp() override {
        RegisterTestFormClasses();
        Core.Module = &Module;
    }
};

// Adds a PIT37 for the person, and inside it a form in its first sub-collection, so one call
// brings two forms. Failures are reported with EXPECT and an explicit null return, since ASSERT
// can't be used in a function that returns a value.
TPITFormul* AddPIT37WithPITO(TRozliczenie& r, TKogoDanePIT kogo, double revenue) {
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo);
    EXPECT_TRUE(pit37);
    if (!pit37) return nullptr;
    EXPECT_TRUE(pit37->FormulCollections().Items(0)->AddExternal(kogo));
    // Box 52 is the one that Income reads back.
    pit37->DataTransferForm()->FindItem(52)->SetAsCurr(Currency::FromDouble(revenue));
    return pit37;
}

// Returns box 52 of the person's first PIT37, or -1 where there is none. No test puts in a
// negative amount, so a lost form can't pass for an empty or zero box. The form is looked up on
// each call, which keeps this usable after a load or an undo that replaced the forms.
Currency Income(TRozliczenie& r, TKogoDanePIT kogo) {
    TPITFormul* f = YearCollection(r, PIT37)->GetInstanceOfKogo(0, kogo);
    return f ? f->DataTransferForm()->FindItem(52)->GetAsCurr() : Currency::FromInt(-1);
}

} // namespace

TEST_F(TYearFixture, KindFourSettlementRoundTripsThroughItsXml) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    AddPIT37WithPITO(r, kogo_podatnika, 60000);
    // The half shows that fractions get through the XML too.
    AddPIT37WithPITO(r, kogo_malzonka, 41000.5);
    r.CustomDataTransferSet()
        ->GetPodatnik(kogo_podatnika)
        ->GetNazwisko()
        ->SetAsString(QStringLiteral("Kowalski"));
    r.CustomDataTransferSet()
        ->GetPodatnik(kogo_malzonka)
        ->GetNazwisko()
        ->SetAsString(QStringLiteral("Kowalska"));
    YearCollection(r, PIT37)->Get(0)->HiddenMessageList() << QStringLiteral("ABC");
    r.Calculate();
    // Two persons, each with a PIT37 and the form nested in it, make four.
    EXPECT_EQ(r.AllPITFormulList().size(), 4u);

    const QString xml = r.GetXML();
    EXPECT_EQ(CheckRozliczenieCRC(xml), TRozliczenieCRCCheck::Ok);
    // The kind rrMalzonkowOsobno is written as 4, and the root's attributes have a fixed order
    // that the digest depends on.
    EXPECT_TRUE(xml.startsWith(
        QStringLiteral("<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"4\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<FORMULCOLLECTION NAME=\"") + cFormulSymbols()[PIT37].Symbol));

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("r.xml"));
    QString error, read;
    // Written packed and read with a null core, so a checksum that did not match would end the
    // test here and not turn into a question.
    ASSERT_TRUE(WriteRozliczenieXMLFile(name, xml, true, error)) << error.toStdString();
    ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, name, read, error)) << error.toStdString();

    auto back = TRozliczenie_2022::Recreate(&Core, read);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->RodzajRozliczenia(), rrMalzonkowOsobno);
    EXPECT_EQ(back->AllPITFormulList().size(), 4u);
    EXPECT_EQ(Income(*back, kogo_podatnika), Currency::FromInt(60000));
    EXPECT_EQ(Income(*back, kogo_malzonka), Currency::FromDouble(41000.5));
    EXPECT_EQ(back->CustomDataTransferSet()->GetPodatnik(kogo_malzonka)->GetNazwisko()->GetAsString(),
              QStringLiteral("Kowalska"));
    EXPECT_EQ(YearCollection(*back, PIT37)->Get(0)->HiddenMessageList(), QStringList{QStringLiteral("ABC")});
    // The strictest check of the round trip: a value, state, message or attribute that got lost or
    // moved would change the text or its checksum.
    EXPECT_EQ(back->GetXML(), xml);
    // Loading is not an edit. A settlement just opened has nothing to save and nothing to undo.
    EXPECT_FALSE(back->Modified());
    EXPECT_FALSE(back->CanUndo());
}

// A full load makes the settlement match the document: forms are paired by person, missing ones
// are created and surplus ones removed.
TEST_F(TYearFixture, FullLoadingPairsByPersonAndDropsSurplusInstances) {
    TRozliczenie_2022 r(&Core, rrMalzonkowOsobno);
    AddPIT37WithPITO(r, kogo_podatnika, 1000);
    AddPIT37WithPITO(r, kogo_malzonka, 2000);
    // Taken before the load below drops the spouse's form, so it can bring that form back at the
    // end.
    const QString two = r.GetXML();
    // Only the taxpayer's return in the document: the spouse's instance goes, with its form.
    TRozliczenie_2022 one(&Core, rrMalzonkowOsobno);
    AddPIT37WithPITO(one, kogo_podatnika, 5);
    const QString onlyTaxpayer = one.GetXML();
    r.SetXML(onlyTaxpayer);
    EXPECT_EQ(YearCollection(r, PIT37)->Count(), 1);
    EXPECT_EQ(Income(r, kogo_podatnika), Currency::FromInt(5));
    // The form must be gone from the calculation set as well as from the collection; otherwise it
    // would go on taking part in the sums.
    EXPECT_FALSE(r.CustomDataTransferSet()->GetPIT(PIT37, kogo_malzonka, 0, false));
    r.SetXML(two);
    EXPECT_EQ(YearCollection(r, PIT37)->Count(), 2);
    EXPECT_EQ(Income(r, kogo_malzonka), Currency::FromInt(2000));
}

TEST_F(TYearFixture, UndoAndRedoOfAnEdit) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    // State 0, the settlement with no forms, is the one the last undo returns to.
    r.SaveUndoRedoState(false, QString());
    // Saving is off while the form and its amount are put in, so building does not leave states of
    // its own and the numbering below holds.
    r.SetUndoRedoSaveEnabled(false);
    TPITFormul* f = AddPIT37WithPITO(r, kogo_podatnika, 100);
    r.SetUndoRedoSaveEnabled(true);
    r.SaveUndoRedoState(true, QString()); // reached by a change of structure
    f->DataTransferForm()->FindItem(52)->SetAsCurr(Currency::FromInt(200));
    // State 2 differs from state 1 only in the amount, 200 in place of 100. State 1 was saved with
    // true, the mark that separates it from state 0 in structure.
    r.SaveUndoRedoState(false, QString());
    ASSERT_EQ(r.UndoRedoIndex(), 2);
    // Undo states leave out the empty boxes that hold nothing else.
    EXPECT_LT(r.UndoRedoStates().Items(2)->XML().count(QStringLiteral("<FIELD ")),
              r.GetXML().count(QStringLiteral("<FIELD ")) / 2);
    EXPECT_TRUE(r.UndoRedoStates().Items(2)->XML().contains(QStringLiteral(" CRC=\"")));
    // Counts the sets made so far. An undo that only changes values must leave the number alone,
    // one across a marked state must raise it.
    const int created = Module.Created;
    // From state 2 to 1: same structure, so the amount goes back to 100 within the existing set.
    ASSERT_TRUE(r.Undo({}));
    EXPECT_EQ(Module.Created, created);
    EXPECT_EQ(Income(r, kogo_podatnika), Currency::FromInt(100));
    ASSERT_TRUE(r.Redo({}));
    EXPECT_EQ(Income(r, kogo_podatnika), Currency::FromInt(200));
    ASSERT_TRUE(r.Undo({}));
    int needRecreate = 0;
    // From state 1 to 0. The callback runs once to tell the owner that the set is replaced, and
    // the form held in f is gone, so from here on forms are looked up through the collection.
    ASSERT_TRUE(r.Undo([&](TRozliczenie*) { ++needRecreate; })); // leaves the marked state: a new set
    EXPECT_EQ(needRecreate, 1);
    EXPECT_EQ(Module.Created, created + 1);
    EXPECT_EQ(YearCollection(r, PIT37)->Count(), 0);
    // State 0 is the oldest, so there is nothing left to undo and the call answers false without
    // throwing.
    EXPECT_FALSE(r.Undo({}));
    ASSERT_TRUE(r.Redo({})); // enters it again: a new set, the forms come back
    EXPECT_EQ(Module.Created, created + 2);
    EXPECT_EQ(YearCollection(r, PIT37)->Count(), 1);
    EXPECT_EQ(Income(r, kogo_podatnika), Currency::FromInt(100));
}

TEST_F(TYearFixture, RecreateRefusesWhatItCannotBuild) {
    // The document names no kind of settlement, so Recreate can't tell what to build. The module
    // still works at this point, which leaves the document as the cause.
    EXPECT_THROW(TRozliczenie_2022::Recreate(&Core, QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"/>")),
                 ERycoError);
    // Now the document does name a kind but the module makes no set, and that too ends in an
    // exception rather than a half-built settlement.
    Module.FailCreate = true;
    EXPECT_THROW(TRozliczenie_2022::Recreate(&Core, QStringLiteral("<ROZLICZENIE RODZAJROZLICZENIA=\"1\"/>")),
                 ERycoError);
}

// A new settlement's set starts with the identification buffer on and the window's switches, so the summary
// checks of the set run while the window shows the summary.
TEST_F(TYearFixture, ANewSetStartsWithTheWindowsSwitches) {
    const QString same =
        QStringLiteral("Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.");
    // Collects the texts of the set's current errors. If the cast, the form set or its error list
    // gives null the result is an empty list; the pass with the switches on shows that the chain
    // does reach real messages.
    const auto setMessages = [](TRozliczenie_2022& r) {
        QStringList texts;
        auto* own = dynamic_cast<IDataTransferSet_RycoEx*>(r.CustomDataTransferSet());
        TZestawFormularzy* z = own ? own->RycoSet()->Zestaw() : nullptr;
        if (TErrors* e = z ? z->GetErrors() : nullptr)
            for (int i = 0; i < e->Count(); ++i)
                texts << e->GetError(i)->GetText();
        return texts;
    };
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // Has to come before r is built, since the new set takes the switches and the default
        // organisation over in the constructor.
        Core.Komunikaty = Core.CheckAll = on;
        Core.OPPKrs = on ? QStringLiteral("0000012345") : QString();
        Core.OPPNazwa = QStringLiteral("Fundacja");
        Core.OPPCel = QStringLiteral("Cel");
        TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
        IDataTransferSet* set = r.CustomDataTransferSet();
        ASSERT_TRUE(set);
        EXPECT_EQ(set->GetKomunikatyDanychIdentyfikacyjnychAktywne(), on);
        EXPECT_EQ(set->GetKomunikatyNaZakladcePodsumowaniaAktywne(), on);
        EXPECT_EQ(r.GetKomunikatyPodsumowanie(), on);
        EXPECT_EQ(set->GetCheckAllErrors(), on);
        EXPECT_TRUE(set->GetBuforDanychIdentyfikacyjnychAktywny());
        // The organisation list's default organisation, where it has one.
        EXPECT_EQ(set->GetOPP_DefaultKRS(), Core.OPPKrs);
        // Core holds a name and a purpose in both passes, but without a KRS number there is no
        // default organisation, so the purpose stays empty as well.
        EXPECT_EQ(set->GetOPP_DefaultCel(), on ? QStringLiteral("Cel") : QString());
        // Both persons get the same number, which is what the message looked for below complains
        // of. It may appear only while the summary messages are on.
        set->GetPodatnik(kogo_podatnika)->GetNrIdent()->SetAsString(QStringLiteral("5260250274"));
        set->GetPodatnik(kogo_malzonka)->GetNrIdent()->SetAsString(QStringLiteral("5260250274"));
        r.Calculate();
        EXPECT_EQ(setMessages(r).contains(same), on);
        // Switched by the window afterwards, the set follows.
        r.SetKomunikatyPodsumowanie(!on);
        EXPECT_EQ(set->GetKomunikatyNaZakladcePodsumowaniaAktywne(), !on);
    }
}

// The import modes keep the person values a document leaves out or empty; a document without the
// settlement's root changes nothing.
TEST_F(TYearFixture, ImportModesAndADocumentWithoutItsRoot) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    IDataTransferSet* set = r.CustomDataTransferSet();
    // Held across the loads below, so these also show that a load writes into the existing person
    // values and does not replace the objects.
    TIntfPtr<IDataTransferString> name = set->GetPodatnik(kogo_podatnika)->GetNazwisko();
    name->SetAsString(QStringLiteral("Kowalski"));
    const QString head =
        QStringLiteral("<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\" RODZAJROZLICZENIA=\"1\">");
    const QString emptyName =
        head +
        QStringLiteral("<PODZIALKWOTPODATNIK><Nazwisko VALUE=\"\"/></PODZIALKWOTPODATNIK></ROZLICZENIE>");
    // A foreign root is passed over quietly: no exception, and the surname stays.
    EXPECT_NO_THROW(r.SetXML(QStringLiteral("<INNY/>")));
    EXPECT_EQ(name->GetAsString(), QStringLiteral("Kowalski"));
    // This mode leaves the persons alone altogether. The document here has no person block, which
    // without the switch would empty the surname.
    r.SetImportDontPodsumowanie(true);
    r.SetXML(head + QStringLiteral("</ROZLICZENIE>"));
    EXPECT_EQ(name->GetAsString(), QStringLiteral("Kowalski"));
    r.SetImportDontPodsumowanie(false);
    // This mode reads the persons but skips empty values, so VALUE="" does not wipe the surname.
    r.SetImportDontClearValueOnPodsumowanie(true);
    r.SetXML(emptyName);
    EXPECT_EQ(name->GetAsString(), QStringLiteral("Kowalski"));
    r.SetImportDontClearValueOnPodsumowanie(false);
    // The same document with both switches off does clear it, which proves that the surname was
    // kept above by the switch and not for want of something to read.
    r.SetXML(emptyName);
    EXPECT_TRUE(name->GetAsString().isEmpty());
}

// The persons' values of a document on their own (the import's last step): what the blocks hold replaces the
// settlement's, a value or block left out empties it, and the summary switch keeps them all.
TEST_F(TYearFixture, PersonsValuesOfADocumentReplaceTheSettlementsOwn) {
    TRozliczenie_2022 r(&Core, rrMalzonkowRazem);
    IDataTransferSet* set = r.CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set->GetPodatnik(kogo_podatnika), m = set->GetPodatnik(kogo_malzonka);
    // Used twice, because the first document empties the values that the blank text further down
    // must be seen to empty again.
    const auto fill = [&] {
        p->GetNazwisko()->SetAsString(QStringLiteral("KOWALSKI"));
        p->GetImie()->SetAsString(QStringLiteral("JAN"));
        m->GetNazwisko()->SetAsString(QStringLiteral("KOWALSKA"));
    };
    fill();
    const QString doc =
        QStringLiteral("<ROZLICZENIE RODZAJROZLICZENIA=\"3\"><PODZIALKWOTPODATNIK>"
                       "<Nazwisko VALUE=\"NOWAK\" VALUESTATE=\"1\"/></PODZIALKWOTPODATNIK></ROZLICZENIE>");
    // With the switch on, the call returns without touching a value, though the document brings a
    // surname.
    r.SetImportDontPodsumowanie(true);
    r.SetXMLPodsumowanieData(doc);
    EXPECT_EQ(p->GetNazwisko()->GetAsString(), QStringLiteral("KOWALSKI"));
    r.SetImportDontPodsumowanie(false);
    // The document has one block with one value. The surname becomes NOWAK, VALUESTATE="1" is read
    // as vs_user, the first name missing from the block is emptied, and so is the spouse, whose
    // block is missing.
    r.SetXMLPodsumowanieData(doc);
    EXPECT_EQ(p->GetNazwisko()->GetAsString(), QStringLiteral("NOWAK"));
    EXPECT_EQ(p->GetNazwisko()->GetValueState(), vs_user);
    EXPECT_TRUE(p->GetImie()->GetIsEmpty());
    EXPECT_TRUE(m->GetNazwisko()->GetIsEmpty());
    fill();
    // Blank text counts as a document without blocks and so empties both persons, while a tag left
    // unfinished is an error and throws. Callers must not pass a blank text to mean "no change".
    r.SetXMLPodsumowanieData(QStringLiteral("  "));
    EXPECT_TRUE(p->GetNazwisko()->GetIsEmpty() && m->GetNazwisko()->GetIsEmpty());
    EXPECT_THROW(r.SetXMLPodsumowanieData(QStringLiteral("<ROZLICZENIE")), ERycoError);
}

// Values only (an import merged into the settlement): the forms' values are taken, the document's root is
// not, so the settlement keeps its version, year, default organisation and authorisation amounts.
TEST_F(TYearFixture, ValuesOnlyReadingKeepsTheSettlementsOwnRootAttributes) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    AddPIT37WithPITO(r, kogo_podatnika, 500);
    IDataTransferSet* set = r.CustomDataTransferSet();
    set->SetOPP_DefaultKRS(QStringLiteral("0000111111"));
    set->SetOPP_DefaultName(QStringLiteral("FUNDACJA WŁASNA"));
    r.SetKwotyAutoryzacyjne(QStringLiteral("1234,00"));
    // Loads the settlement's own document, so that the version and year noted next are ones read
    // from a root.
    r.SetXML(r.GetXML());
    const QString version = r.Version(), rok = r.Rok();

    TRozliczenie_2022 other(&Core, rrPodatnika);
    AddPIT37WithPITO(other, kogo_podatnika, 700);
    other.CustomDataTransferSet()->SetOPP_DefaultKRS(QStringLiteral("0000222222"));
    other.CustomDataTransferSet()->SetOPP_DefaultName(QStringLiteral("FUNDACJA OBCA"));
    other.SetKwotyAutoryzacyjne(QStringLiteral("9876,00"));
    QString xml = other.GetXML();
    // The edits come after signing, so the CRC in the text no longer fits. SetXML and
    // SetXMLOnlyValues take it all the same; the checksum is looked at when a file is read.
    xml.replace(QStringLiteral("VERSION=\"0.4\""), QStringLiteral("VERSION=\"0.2\""));
    xml.replace(QStringLiteral("ROKROZLICZENIA=\"2022\""), QStringLiteral("ROKROZLICZENIA=\"2021\""));

    // Only the amount of 700 may cross over. The root of this document differs from the settlement
    // in each of the attributes checked below, so one that was copied would show.
    r.SetXMLOnlyValues(xml, false);
    EXPECT_EQ(Income(r, kogo_podatnika), Currency::FromInt(700));
    EXPECT_EQ(r.Version(), version);
    EXPECT_EQ(r.Rok(), rok);
    EXPECT_EQ(set->GetOPP_DefaultKRS(), QStringLiteral("0000111111"));
    EXPECT_EQ(set->GetOPP_DefaultName(), QStringLiteral("FUNDACJA WŁASNA"));
    EXPECT_EQ(r.KwotyAutoryzacyjne(), QStringLiteral("1234,00"));
    // Read whole, the document brings them.
    r.SetXML(xml);
    EXPECT_EQ(r.Rok(), QStringLiteral("2021"));
    EXPECT_EQ(set->GetOPP_DefaultKRS(), QStringLiteral("0000222222"));
    EXPECT_EQ(r.KwotyAutoryzacyjne(), QStringLiteral("9876,00"));
}

// A calculation that only settles the state of a person's value (undefined to calculated) changes nothing the
// person did: the settlement is not changed by it, while the file still keeps the state; a changed value is a
// change.
TEST_F(TYearFixture, APersonsValueStateAloneDoesNotChangeTheSettlement) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TIntfPtr<IPodatnik> p = r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    ASSERT_TRUE(p);
    TIntfPtr<IDataTransferItem> kraj = p->GetKraj();
    // The state is set before ResetModified, so the next step is the only change the flag can
    // answer to.
    kraj->SetValueState(vs_undefined);
    r.ResetModified();
    ASSERT_FALSE(r.Modified());
    kraj->SetValueState(vs_default);
    EXPECT_FALSE(r.Modified());
    // The flag stays down, but the new state still has to reach the file: vs_default is written as
    // VALUESTATE="2" beside an empty value.
    EXPECT_TRUE(r.GetXML().contains(QStringLiteral("<Kraj VALUE=\"\" VALUESTATE=\"2\"/>")));
    p->GetNazwisko()->SetAsString(QStringLiteral("NOWAK"));
    EXPECT_TRUE(r.Modified());
}

TEST_F(TYearFixture, ForceCalculateLeavesTheValueStateItFound) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* f = AddPIT37WithPITO(r, kogo_podatnika, 500);
    ASSERT_TRUE(f);
    // Finds the form's first whole-number box; the loop stops as soon as first is set.
    TIntfPtr<IDataTransferItem> first;
    for (int i = 0; i < f->DataTransferForm()->ItemCount() && !first; ++i)
        if (f->DataTransferForm()->GetItem(i)->DataType() == dtt_Integer)
            first = f->DataTransferForm()->GetItem(i);
    // An ordinary calculation settles values and states first, so a difference after
    // ForceCalculate can only come from the forced one.
    r.Calculate();
    const QString before = r.GetXML();
    // Without a whole-number box the state is a mere filler; the check on it is skipped and the
    // comparison of the full XML carries the test.
    const auto state = first ? first->GetValueState() : vs_undefined;
    r.ForceCalculate();
    EXPECT_EQ(r.GetXML().toStdString(), before.toStdString());
    if (first) {
        EXPECT_EQ(first->GetValueState(), state);
    }
}

// A box's element is read by its attributes' names whatever their order; of a name given twice the first
// counts, and a name in other letters is another attribute.
TEST_F(TYearFixture, ABoxElementIsReadByTheNamesOfItsAttributes) {
    struct TCase {
        const char* Attributes; // before ANALYTIC
        bool Empty;
        int Value;
        bool Lock;
        const char* Note;
    };
    // In the first row 123 is taken: 456 comes second under the same name, and 999 sits under
    // lower-case "value". In the second, EMPTY="TRUE" counts as true despite its capitals, and 777
    // is dropped. In the third, LOCK="tak" is not a true value, so the box stays unlocked.
    const TCase cases[] = {
        {R"(VALUESTATE="0" value="999" VALUE="123" LOCK="true" VALUE="456" NOTE="uwaga" NOTE="inna")", false,
         123, true, "uwaga"},
        {R"(VALUE="777" EMPTY="TRUE")", true, 0, false, ""},
        {R"(VALUE="88" EMPTY="false" LOCK="tak")", false, 88, false, ""},
    };
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* f = AddPIT37WithPITO(r, kogo_podatnika, 500);
    ASSERT_TRUE(f);
    const QString analytic = f->DataTransferForm()->FindItem(52)->GetAnalytic();
    const QString xml = r.GetXML();
    // Because [^>]* can't run past the end of a tag, the match stays within one FIELD element. The
    // analytic name is escaped, as its dots would otherwise match any character.
    const QRegularExpression element(QStringLiteral("<FIELD [^>]*ANALYTIC=\"") +
                                     QRegularExpression::escape(analytic) + QStringLiteral("\"[^>]*/>"));
    // With no match the replacement would change nothing, and with several it would alter other
    // boxes too, so exactly one is required.
    ASSERT_EQ(xml.count(element), 1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Attributes);
        QString changed = xml;
        // ANALYTIC now stands last, so a reader that counted on it coming first would miss the
        // box. The two-argument arg fills both places in one go, so a percent sign in the
        // attributes could not be taken for a place marker.
        changed.replace(
            element,
            QStringLiteral("<FIELD %1 ANALYTIC=\"%2\"/>").arg(QString::fromUtf8(c.Attributes), analytic));
        auto back = TRozliczenie_2022::Recreate(&Core, changed);
        ASSERT_TRUE(back);
        TPITFormul* g = YearCollection(*back, PIT37)->GetInstanceOfKogo(0, kogo_podatnika);
        ASSERT_TRUE(g);
        auto item = g->DataTransferForm()->FindItem(52);
        EXPECT_EQ(item->GetIsEmpty(), c.Empty);
        // An empty box has no amount worth comparing, so Value is used only in the other rows.
        if (!c.Empty) {
            EXPECT_EQ(item->GetAsCurr(), Currency::FromInt(c.Value));
        }
        EXPECT_EQ(item->GetCalcLockByUser(), c.Lock);
        EXPECT_EQ(item->GetNote(), QString::fromUtf8(c.Note));
    }
}

TEST(FormulSymbols, TheYearRegistersItsTable) {
    // The table is found only after this call. The last check needs a year that nothing in the
    // test program registers, and it must give null rather than the nearest year's table.
    RejestrujRozliczenie2022();
    ASSERT_TRUE(FindFormulSymbols(2022));
    EXPECT_EQ(FindFormulSymbols(2022)->size(), 71u);
    EXPECT_FALSE(FindFormulSymbols(2021));
}

// With the identification buffer on, a person's data and the identification boxes of the person's forms are
// one value, whichever side is written.
TEST_F(TYearFixture, PersonsAndTheirFormsShareTheIdentificationData) {
    TRozliczenie_2022 r(&Core, rrPodatnika);
    TPITFormul* pit37 = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    ASSERT_TRUE(pit37);
    TIntfPtr<IDataTransferItem> formSurname = pit37->DataTransferForm()->FindItemByAnalytic(
        QStringLiteral("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"));
    ASSERT_TRUE(formSurname);
    TIntfPtr<IDataTransferString> personSurname =
        r.CustomDataTransferSet()->GetPodatnik(kogo_podatnika)->GetNazwisko();
    personSurname->SetAsString(QStringLiteral("Kowalski"));
    // The value travels during the calculation, so the form is read after it. The second half does
    // the same the other way round, from form to person.
    r.Calculate();
    EXPECT_EQ(formSurname->GetAsString(), QStringLiteral("Kowalski"));
    formSurname->SetAsString(QStringLiteral("Nowak"));
    r.Calculate();
    EXPECT_EQ(personSurname->GetAsString(), QStringLiteral("Nowak"));
    // A second form of the person takes it too.
    TPITFormul* second = YearCollection(r, PIT37)->AddExternal(kogo_podatnika);
    // The surname is not written again here: the new form has to get "Nowak" from the shared data
    // through the calculation alone.
    r.Calculate();
    // AddExternal may give no second form for the person. That is accepted, and then nothing
    // further is checked.
    if (second) {
        EXPECT_EQ(second->DataTransferForm()
                      ->FindItemByAnalytic(QStringLiteral(
                          "PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"))
                      ->GetAsString(),
                  QStringLiteral("Nowak"));
    }
}
