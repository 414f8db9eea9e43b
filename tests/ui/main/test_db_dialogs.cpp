// The save and rename dialogs of stored settlements and the frame of a record's details, driven with keys and
// the mouse on a record that keeps what the dialog writes.
#include "dialog_test_helpers.h"
#include "main_form_fixture.h"

#include "ui/main/db_dialogs.h"

#include "base/comma_text.h"
#include "kit/window_kit.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <map>

namespace test_db_dialogs {

// The count only moves and nothing is ever deleted at zero, because the fakes live as members of
// other objects or of the fixture. A test compares Refs() with the starting value to see that a
// dialog gave back what it took.
template <class T> class TCountedFake : public T {
public:
    void _AddRef() override { ++FRefs; }
    void _Release() override { --FRefs; }
    int Refs() const { return FRefs; }

private:
    // Starts at 1 for the owner that declares the fake, so balanced calls end at 1 and not at 0.
    int FRefs = 1;
};

// Keeps the texts of a person by field index and the birth date apart from them. A date under
// another index reads as 0 and a write to it is dropped.
class TFakeOsoba : public TCountedFake<IDaneOsobyF> {
public:
    std::map<int, QString> Values;
    // A day number, not a text; 0 is also what GetDate returns for the other indexes.
    double Born = 0;
    double GetDate(int Index) override { return Index == dof_DataUrodzenia ? Born : 0; }
    // Asks count first, because operator[] on a map would insert an empty entry for each index
    // merely read.
    QString GetValue(int Index) override { return Values.count(Index) ? Values[Index] : QString(); }
    void SetDate(int Index, double Value) override {
        if (Index == dof_DataUrodzenia) Born = Value;
    }
    void SetValue(int Index, const QString& Value) override { Values[Index] = Value; }
};

// Hands out a pointer to its own member, so the fake has to outlive each pointer taken from it.
class TFakePodatnik : public TCountedFake<IDanePodatnika> {
public:
    TFakeOsoba Osoba;
    TIntfPtr<IDaneOsobyF> GetDaneOsoby() override { return TIntfPtr<IDaneOsobyF>(&Osoba); }
};

// A record with a name, a description, a year and optional persons.
class TFakeRecord : public TCountedFake<IRycoZubRecord> {
public:
    QString Name, Description;
    int Year = 2022;
    // Slot 0 feeds the taxpayer's part of the details and slot 1 stands for the second person.
    TFakePodatnik Persons[2];
    // Switches what GetPersons and PersonCount report. GetPerson does not look at it and returns
    // the slot in either case.
    bool Has[2] = {false, false};
    // Counts calls of SetName, so writing the same name again can be told from not writing at all.
    int NameWrites = 0;

    void ClearPersons() override {}
    // Uses Kogo as an array index without a range test, so it has to be 0 or 1 here, unlike in
    // GetPersons.
    TIntfPtr<IDaneOsobyF> GetPerson(int Kogo, int) override {
        return TIntfPtr<IDaneOsobyF>(&Persons[Kogo].Osoba);
    }
    bool LoadData(char*, int&, bool&, bool, const QString&, bool) override { return false; }
    void SaveData(const char*, int, bool) override {}
    // Appends to List and leaves it alone when it returns false. The range test stands before
    // Has[Kogo], so -1 or 2 ends the call before the array is read.
    bool GetPersons(int Kogo, TDanePodatnikow& List) override {
        if (Kogo < 0 || Kogo > 1 || !Has[Kogo]) return false;
        List.push_back(TIntfPtr<IDanePodatnika>(&Persons[Kogo]));
        return true;
    }
    QString GetName() override { return Name; }
    // Each flag counts as 0 or 1: {true, false} gives 1.
    int PersonCount() override { return int(Has[0]) + int(Has[1]); }
    QDateTime GetModifyDate() override { return {}; }
    QDateTime GetCreateDate() override { return {}; }
    QString GetID() override { return QStringLiteral("7"); }
    bool IsTemporary() override { return false; }
    QString GetDescription() override { return Description; }
    int GetYear() override { return Year; }
    TIntfPtr<IRycoZubForm> AddForm(const QString&, const QString&) override { return nullptr; }
    // The comma operator joins the store and the count in one statement; both run on each call.
    void SetName(const QString& Value) override { Name = Value, ++NameWrites; }
    void SetDescription(const QString& Value) override { Description = Value; }
    void SetYear(int Value) override { Year = Value; }
};

using kit::Click;

// A person text of the database with a few keys.
QString PersonText(const QString& Nip, const QString& Pesel, const QString& Imie, const QString& Ulica) {
    // An empty argument still writes its key, as in "NIP=", so the reader has to treat an empty
    // value as no data. The surname is fixed, so a person built here has at least one filled
    // entry.
    return CommaTextJoin({QStringLiteral("NIP=") + Nip, QStringLiteral("PESEL=") + Pesel,
                          QStringLiteral("IMIE=") + Imie, QStringLiteral("NAZWISKO=Kowalski"),
                          QStringLiteral("ULICA=") + Ulica});
}

using kit::OnNextModal;

// Each test gets a fresh record with a taxpayer and no spouse. StartCore is left to the tests,
// because some of them store settings before it.
struct DBDialogsTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        record.Name = QStringLiteral("Rozliczenie Kowalski");
        record.Has[0] = true;
        // Three texts and the birth date below make four filled entries, the number of rows the
        // details test expects for the taxpayer.
        record.Persons[0].Osoba.Values = {{dof_PESEL, QStringLiteral("80010112345")},
                                          {dof_Imie, QStringLiteral("Jan")},
                                          {dof_Nazwisko, QStringLiteral("Kowalski")}};
        // Days counted from 30-12-1899. The details show the value as text in the row with index
        // 3.
        record.Persons[0].Osoba.Born = 29221; // 01-01-1980
    }
    // Runs the save dialog on the record; Act drives it once it is up.
    bool RunSave(bool& Exchange, std::function<void(TDBSaveDialogForm*)> Act) {
        // The handler has to be installed before the modal call, which returns only after the
        // dialog has closed. So Act must end by closing the dialog, with a button or a key. An
        // ASSERT in here leaves the handler only, not the test that called RunSave.
        OnNextModal([Act](QWidget* W) {
            auto* d = dynamic_cast<TDBSaveDialogForm*>(W);
            ASSERT_TRUE(d);
            Act(d);
        });
        // Exchange goes in and out by reference. The record is passed by address and stays owned
        // by the fixture.
        return TDBSaveDialogForm::ShowFormModal(nullptr, &record, Exchange);
    }
    TFakeRecord record;
};

TEST_F(DBDialogsTest, TheSaveDialogRefusesABlankNameAndStoresATypedOneAsItStands) {
    // Stored before StartCore, so the core comes up with the setting already in place.
    StoreSettings([](TSettingsModule& s) { s.SetFilesExchangeFolderActive(false); });
    StartCore();
    // The flags start at the failing value, so a handler that never ran fails the checks after the
    // dialog.
    bool exchange = true, refusedOpen = false, marked = false, unmarked = false;
    const bool ok = RunSave(exchange, [&](TDBSaveDialogForm* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zapisz rozliczenie"));
        EXPECT_EQ(d->Tabs()->tabText(d->Tabs()->currentIndex()), QStringLiteral("Zapisz"));
        EXPECT_EQ(d->NameBox()->text(), QStringLiteral("Rozliczenie Kowalski"));
        EXPECT_EQ(d->NameBox()->placeholderText(), QStringLiteral("Nazwa rozliczenia"));
        // Exchange folder off in the settings: the box is hidden (it still starts checked).
        EXPECT_FALSE(d->ExchangeFolderBox()->isVisible());
        EXPECT_TRUE(d->ExchangeFolderBox()->isChecked());
        d->NameBox()->setFocus();
        // Selects the old name so that the blanks replace it. Without this the box would still
        // hold letters, and the refusal of a blank name would not be reached.
        QTest::keyClick(d->NameBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->NameBox(), QStringLiteral("   "));
        Click(d->SaveButton());
        // Taken right after the refused click: the dialog has to be still open, with the caret
        // back in the name box.
        refusedOpen = d->isVisible() && d->focusWidget() == d->NameBox();
        marked = d->NameErrorShown() && d->NameLabel()->font().bold() &&
                 d->NameLabel()->styleSheet().contains(QStringLiteral("#E74C3C"), Qt::CaseInsensitive);
        // The refusal leaves the three blanks in the box, so the typed text lands behind them and
        // makes "   Nowak 2022". The first real letters also have to take the error mark away.
        QTest::keyClicks(d->NameBox(), QStringLiteral("Nowak 2022"));
        unmarked = !d->NameErrorShown() && !d->NameLabel()->font().bold();
        // Enter in the description adds a line; elsewhere it confirms.
        d->DescriptionBox()->setFocus();
        QTest::keyClicks(d->DescriptionBox(), QStringLiteral("pierwsza"));
        QTest::keyClick(d->DescriptionBox(), Qt::Key_Return);
        QTest::keyClicks(d->DescriptionBox(), QStringLiteral("druga"));
        EXPECT_TRUE(d->isVisible());
        d->NameBox()->setFocus();
        // This Enter is the step that closes the dialog with a yes; in the single-line name box it
        // acts as the save button.
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(refusedOpen);
    EXPECT_TRUE(marked);
    EXPECT_TRUE(unmarked);
    // Blanks count as nothing when the name is judged, yet the stored name is not trimmed: the
    // three leading blanks are kept.
    EXPECT_EQ(record.Name, QStringLiteral("   Nowak 2022"));
    EXPECT_EQ(record.Description, QStringLiteral("pierwsza\ndruga"));
    // The hidden box never sends a copy to the exchange folder.
    EXPECT_FALSE(exchange);
    // Each reference the dialog took on the record has been given back.
    EXPECT_EQ(record.Refs(), 1);
}

TEST_F(DBDialogsTest, CancelAndEscapeTouchNeitherTheRecordNorTheExchangeSwitch) {
    StartCore();
    // Both ways out run on one record, which works only because neither round may change it.
    for (bool escape : {false, true}) {
        bool exchange = true;
        record.NameWrites = 0;
        const bool ok = RunSave(exchange, [escape](TDBSaveDialogForm* d) {
            // Leaves an unsaved change in the box, so there is something for the cancel to throw
            // away.
            QTest::keyClicks(d->NameBox(), QStringLiteral("x"));
            if (escape)
                QTest::keyClick(d->NameBox(), Qt::Key_Escape);
            else
                Click(d->CancelButton());
        });
        EXPECT_FALSE(ok);
        // The switch went in as true and has to come out the same, although the dialog had a box
        // of its own for it.
        EXPECT_TRUE(exchange);
        EXPECT_EQ(record.NameWrites, 0);
        EXPECT_EQ(record.Name, QStringLiteral("Rozliczenie Kowalski"));
    }
}

TEST_F(DBDialogsTest, TheExchangeBoxFollowsTheSettingsWithItsHint) {
    StoreSettings([](TSettingsModule& s) {
        // The first setting makes the box visible and the second one decides its tick. The
        // argument does not: exchange goes in as true and the box still starts unticked.
        s.SetFilesExchangeFolderActive(true);
        s.SetFilesExchangeFolder_SaveFile(false);
    });
    StartCore();
    bool exchange = true;
    QString hint;
    const bool ok = RunSave(exchange, [&](TDBSaveDialogForm* d) {
        EXPECT_TRUE(d->ExchangeFolderBox()->isVisible());
        EXPECT_FALSE(d->ExchangeFolderBox()->isChecked());
        // Copied out while the dialog is up, because it is compared only after the dialog has
        // closed.
        hint = d->ExchangeFolderInfo()->toolTip();
        // Turns the tick from off to on, and the save then hands it back through exchange.
        Click(d->ExchangeFolderBox());
        Click(d->SaveButton());
    });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(exchange);
    EXPECT_EQ(hint, QStringLiteral(
                        "Zapis rozliczenia do foldera wymiany następuje wtedy gdy opcja ta jest zaznaczona "
                        "oraz jednocześnie w ustawieniach programu zaznaczono \"Użyj folderu wymiany\"."));
}

TEST_F(DBDialogsTest, TheDetailsTabHidesEmptyEntriesUntilAskedAndTakesTheTypedName) {
    StartCore();
    bool exchange = false;
    // The result is not looked at, since the handler leaves with Escape and the checks are all
    // made inside it.
    RunSave(exchange, [&](TDBSaveDialogForm* d) {
        EXPECT_FALSE(d->HideEmptyRecordsBox()->isVisible());
        // The pictures are only written to the output folder for a person to look at; no check
        // reads them.
        d->grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/db_save_dialog_zapisz.png"));
        // End puts the caret behind the text and drops any selection, so the typing below appends
        // to the name.
        QTest::keyClick(d->NameBox(), Qt::Key_End);
        QTest::keyClicks(d->NameBox(), QStringLiteral(" i Nowak"));
        d->Tabs()->setCurrentIndex(1);
        // The frame belongs to the open dialog, so f and the rows reached through it are used only
        // inside this handler.
        TDBRecordInfoFrame* f = d->InfoFrame();
        EXPECT_TRUE(d->HideEmptyRecordsBox()->isVisible());
        EXPECT_TRUE(d->HideEmptyRecordsBox()->isChecked());
        EXPECT_TRUE(f->HideEmptyRecords());
        // Nothing has been saved yet: the details take the name from the box on the first tab.
        EXPECT_EQ(f->Nazwa(), QStringLiteral("Rozliczenie Kowalski i Nowak"));
        EXPECT_EQ(f->Row(TDBRecordInfoFrame::sRok)->Value(), QStringLiteral("2022"));
        // No description and no spouse: both sections go while empty entries are hidden.
        EXPECT_FALSE(f->Section(TDBRecordInfoFrame::sOpis)->isVisible());
        EXPECT_FALSE(f->Section(TDBRecordInfoFrame::sMalzonek)->isVisible());
        // A hidden section still gets its value, so the placeholder can be read while the section
        // is out of sight.
        EXPECT_EQ(f->Row(TDBRecordInfoFrame::sMalzonek)->Value(), QStringLiteral("Brak danych"));
        // The taxpayer shows PESEL (no NIP), the name and the birth date; the empty rows are hidden.
        TDBRekordInfoDaneOsoby* p = f->Podatnik();
        EXPECT_TRUE(p->isVisible());
        // The first row serves two numbers and its title changes with the data: "NIP:" where a NIP
        // is given, as in the frame test, and "PESEL:" here.
        EXPECT_EQ(p->Rows()[0]->Title(), QStringLiteral("PESEL:"));
        EXPECT_EQ(p->Rows()[0]->Value(), QStringLiteral("80010112345"));
        EXPECT_EQ(p->Rows()[3]->Value(), QStringLiteral("01-01-1980"));
        EXPECT_FALSE(p->Rows()[8]->isVisible()); // Ulica
        // PESEL, first name, surname and birth date are filled, so four rows count; the hidden
        // ones take no height.
        EXPECT_EQ(p->height(), 4 * TDBRecordInfoSectionTitle::RowHeight);
        // The section adds 20 for its title: with rows of 20 this is 80 + 20 = 100.
        EXPECT_EQ(f->Section(TDBRecordInfoFrame::sPodatnik)->height(), p->height() + 20);
        EXPECT_FALSE(f->Section(TDBRecordInfoFrame::sDaneWysylki)->isVisible());
        // Lets the event loop finish the layout and the painting before the picture is taken.
        QTest::qWait(20);
        d->grab().save(dialog_test_helpers::OutDir() + QStringLiteral("/db_save_dialog_informacje.png"));

        // Unticked: every section and row is there, the spouse with its placeholder.
        Click(d->HideEmptyRecordsBox());
        EXPECT_FALSE(f->HideEmptyRecords());
        EXPECT_TRUE(f->Section(TDBRecordInfoFrame::sMalzonek)->isVisible());
        EXPECT_TRUE(f->Section(TDBRecordInfoFrame::sOpis)->isVisible());
        EXPECT_EQ(f->Row(TDBRecordInfoFrame::sOpis)->Value(), QStringLiteral("Brak opisu"));
        EXPECT_TRUE(p->Rows()[8]->isVisible());
        // All 14 rows count now, filled or not: 14 * 20 + 20 = 300 in place of 100.
        EXPECT_EQ(f->Section(TDBRecordInfoFrame::sPodatnik)->height(), 14 * 20 + 20);
        // A description typed on the first tab reaches the details on the next switch.
        d->Tabs()->setCurrentIndex(0);
        EXPECT_FALSE(d->HideEmptyRecordsBox()->isVisible());
        d->DescriptionBox()->setFocus();
        QTest::keyClicks(d->DescriptionBox(), QStringLiteral("opis"));
        d->Tabs()->setCurrentIndex(1);
        EXPECT_EQ(f->Section(TDBRecordInfoFrame::sOpis)->height(), 90);
        // The box shows the new text though the record has not been written, so the switch of tabs
        // reads the first tab again.
        EXPECT_EQ(f->OpisBox()->toPlainText(), QStringLiteral("opis"));
        // Closes the dialog, without which RunSave would not return.
        QTest::keyClick(d->Tabs(), Qt::Key_Escape);
    });
}

TEST_F(DBDialogsTest, TheDetailsFrameReadsTheRecordTextAndSizesEachPersonByItsOwnBlock) {
    StartCore();
    // Stands alone without a dialog or a record: it gets its data as one text.
    TDBRecordInfoFrame f(nullptr);
    f.resize(400, 600);
    f.show();
    struct TCase {
        QString Podatnik, Malzonek;
        // Filled rows expected for each person. The first taxpayer has NIP, first name, surname
        // and street, so 4; his spouse has PESEL and surname, so 2. The second spouse also has a
        // first name, so 3.
        int PodatnikRows, MalzonekRows;
    };
    // A taller taxpayer, an empty one, and a spouse alone.
    const TCase cases[] = {
        {PersonText(QStringLiteral("1234563218"), QString(), QStringLiteral("Jan"), QStringLiteral("Polna")),
         PersonText(QString(), QStringLiteral("80010112345"), QString(), QString()), 4, 2},
        {QString(), PersonText(QString(), QStringLiteral("80010112345"), QStringLiteral("Anna"), QString()),
         0, 3},
    };
    // One frame serves both rounds, so the second also shows that the first taxpayer is cleared
    // when the new text names none.
    for (const TCase& c : cases) {
        // Keys with an empty value are there on purpose: "DATAMODYFIKACJI=" has to hide its
        // section just as missing data would.
        QStringList items = {QStringLiteral("DATAUTWORZENIA=01-02-2023 10:00:00"),
                             QStringLiteral("DATAMODYFIKACJI="), QStringLiteral("ROK=2022"),
                             QStringLiteral("NAZWA=Kowalscy"), QStringLiteral("OPIS=")};
        // With no taxpayer the key is left out altogether, while the spouse's key is written in
        // both rounds.
        if (!c.Podatnik.isEmpty()) items << QStringLiteral("PODATNIK=") + c.Podatnik;
        items << QStringLiteral("MALZONEK=") + c.Malzonek;
        // A person is a joined list inside the joined list, so its separators have to survive the
        // outer join and be split again by the frame.
        f.SetRycoZubRecord(CommaTextJoin(items));
        f.SetHideEmptyRecords(true);
        // isVisibleTo asks about the section within the frame, whatever the state of the windows
        // above it.
        EXPECT_TRUE(f.Section(TDBRecordInfoFrame::sDataUtworzenia)->isVisibleTo(&f));
        EXPECT_FALSE(f.Section(TDBRecordInfoFrame::sDataModyfikacji)->isVisibleTo(&f));
        EXPECT_EQ(f.Row(TDBRecordInfoFrame::sDataUtworzenia)->Value(), QStringLiteral("01-02-2023 10:00:00"));
        EXPECT_EQ(f.Nazwa(), QStringLiteral("Kowalscy"));
        // In the first round the taxpayer takes 4 * 20 = 80 and the spouse 40; in the second the
        // spouse takes 60. A height shared by both persons would fail here.
        EXPECT_EQ(f.Malzonek()->height(), c.MalzonekRows * 20);
        EXPECT_EQ(f.Section(TDBRecordInfoFrame::sMalzonek)->height(), c.MalzonekRows * 20 + 20);
        EXPECT_EQ(f.Section(TDBRecordInfoFrame::sPodatnik)->isVisibleTo(&f), c.PodatnikRows > 0);
        if (c.PodatnikRows > 0) {
            EXPECT_EQ(f.Section(TDBRecordInfoFrame::sPodatnik)->height(), c.PodatnikRows * 20 + 20);
            EXPECT_EQ(f.Podatnik()->Rows()[0]->Title(), QStringLiteral("NIP:"));
        }
        EXPECT_EQ(f.Malzonek()->Rows()[0]->Title(), QStringLiteral("PESEL:"));
        // Leaves the frame showing everything, so hiding in the next round is a real change again.
        f.SetHideEmptyRecords(false);
    }
}

TEST_F(DBDialogsTest, TheRenameButtonNeedsAChangedNameAndTheQuestionNamesBoth) {
    StartCore();
    struct TCase {
        QString Typed;
        bool Enabled;
    };
    // An unchanged and an empty name keep the button off. "KOWALSKI" counts as a change, so the
    // comparison minds the case of letters.
    const TCase cases[] = {{QStringLiteral("Kowalski"), false},
                           {QString(), false},
                           {QStringLiteral("KOWALSKI"), true},
                           {QStringLiteral("Nowak"), true}};
    for (const TCase& c : cases) {
        QString name = QStringLiteral("Kowalski"), notes = QStringLiteral("stare");
        // Starts as the opposite of the expected value, so a handler that did not run cannot pass.
        bool enabled = !c.Enabled, selected = false;
        OnNextModal([&](QWidget* W) {
            auto* d = dynamic_cast<TDBRenameRecordForm*>(W);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Zmień nazwę"));
            EXPECT_EQ(d->OldNameLabel()->text(), QStringLiteral("Kowalski"));
            EXPECT_FALSE(d->DescriptionBox()->isVisible());
            // The dialog opens with the whole old name selected in the focused box, which the
            // Delete below relies on.
            selected = d->focusWidget() == d->NameBox() &&
                       d->NameBox()->selectedText() == QStringLiteral("Kowalski");
            // Removes the selected name before typing. The case with an empty text needs it:
            // typing nothing would leave "Kowalski" in the box.
            QTest::keyClick(d->NameBox(), Qt::Key_Delete);
            QTest::keyClicks(d->NameBox(), c.Typed);
            enabled = d->PostButton()->isEnabled();
            // Sent in each case: it confirms with the button on and has to be ignored with it off.
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
            // Enter does nothing while the rule does not hold; Escape closes.
            if (d->isVisible()) QTest::keyClick(d->NameBox(), Qt::Key_Escape);
        });
        const bool ok = TDBRenameRecordForm::ShowFormModal(nullptr, name, notes);
        EXPECT_TRUE(selected) << qPrintable(c.Typed);
        EXPECT_EQ(enabled, c.Enabled) << qPrintable(c.Typed);
        EXPECT_EQ(ok, c.Enabled) << qPrintable(c.Typed);
        // The name is an in and out argument and changes only on a yes; the notes stay as they
        // were in each case.
        EXPECT_EQ(name, c.Enabled ? c.Typed : QStringLiteral("Kowalski"));
        EXPECT_EQ(notes, QStringLiteral("stare"));
    }

    // Equal names need no question; others are asked, and only "Tak" agrees.
    EXPECT_TRUE(TDBRenameRecordForm::ShowQuestionDialog(nullptr, QStringLiteral("a"), QStringLiteral("a")));
    for (const QString& answer : {QStringLiteral("Tak"), QStringLiteral("Nie")}) {
        // Emptied so that the list below holds the boxes of this round only.
        boxTexts.clear();
        // Set before the call, because the question is modal and would otherwise wait for an
        // answer.
        AnswerNextBox(answer);
        EXPECT_EQ(TDBRenameRecordForm::ShowQuestionDialog(nullptr, QStringLiteral("Kowalski"),
                                                          QStringLiteral("KOWALSKI")),
                  answer == QLatin1String("Tak"));
        // Comparing the whole list also proves that exactly one box came up, with the old name
        // before the new one.
        EXPECT_EQ(boxTexts, QStringList{QStringLiteral(
                                "Czy zmienić nazwę rozliczenia\r\n\"Kowalski\"\r\nna\r\n\"KOWALSKI\"\r\n?")});
    }
}

} // namespace test_db_dialogs
