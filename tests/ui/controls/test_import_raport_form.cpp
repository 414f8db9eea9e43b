// The import report: its groups, ticking and keys; and the import of an earlier year's data folder through
// the database module with the report, the progress frame and the second pass.
#include "base/child_of.h"
#include "kit/window_kit.h"
#include "ui_test_app.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/import_old_ryco_raport_form.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_handlers.h"
#include "ui/controls/work_import_frame.h"

#include "../../app/database_module_fixture.h"
#include "app/database_module.h"
#include "app/settings_module.h"
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

namespace test_import_raport_form {

void Picture(QWidget* W, const QString& Name) {
    kit::Picture(W, QStringLiteral("dialogs"), Name);
}

// Builds one import result as the form receives it. R("a.RYCO2021NG", ir_OK_ToAppend) carries the
// text "FileName=/dane/a.RYCO2021NG,Rok=2021", and that same text is what the form puts in the
// output list for a ticked document.
TImportRecordResult R(const char* File, TImportResult Result) {
    return {QStringLiteral("FileName=/dane/") + QString::fromUtf8(File) + QStringLiteral(",Rok=2021"),
            Result};
}

// Gives a header's rows in display order. The pointers still belong to the form, and a row of
// another type would come out as null.
std::vector<TImportRaportListBoxItem*> Rows(TImportRaportHeaderListBoxItem* Header) {
    std::vector<TImportRaportListBoxItem*> r;
    for (TListBoxItemInternal* i : Header->Items())
        r.push_back(dynamic_cast<TImportRaportListBoxItem*>(i));
    return r;
}

// Flattens a group to "name|error" strings so that one comparison covers order, names and
// messages. The name comes from the check box where the row has one, otherwise from the file name
// label. A row with no message ends in a bare "|", and the select-all box counts as a row of its
// own.
QStringList Names(TImportRaportHeaderListBoxItem* Header) {
    QStringList n;
    for (TImportRaportListBoxItem* r : Rows(Header))
        n << (r->CheckBox() ? r->CheckBox()->text() : r->FileNameLabel()->text()) + u'|' +
                 r->ErrorLabel()->text();
    return n;
}

TEST(ImportRaportForm, GroupsShowTheirDocumentsByResultAndHideTheRest) {
    EnsureTestApp();
    // With no results there is nothing to report: the call returns false at once, with no dialog
    // to answer, and leaves the caller's list as it was.
    QStringList list{QStringLiteral("stale")};
    EXPECT_FALSE(TImportOldRycoRaportForm::ShowFormModal(nullptr, {}, list));
    EXPECT_EQ(list, QStringList{QStringLiteral("stale")});

    // The input is mixed on purpose, so the groups below prove sorting as well as filtering. Six
    // of the ten end up in a group; x, u, d and i appear in none of them.
    const TImportRecordResultArray results = {
        R("c.RYCO2021NG", ir_ConflictAfter),    R("a.RYCO2021NG", ir_OK_ToAppend),
        R("e.RYCO2021NG", ir_Err_FileNull),     R("s.RYCO2021NG", ir_SameExists),
        R("x.RYCO2021NG", ir_Exists),           R("u.RYCO2021NG", ir_unknown),
        R("d.RYCO2021NG", ir_OwerwriteDate),    R("i.RYCO2021NG", ir_Err_Indefinite),
        R("f.RYCO2021NG", ir_Err_FileNotFound), R("b.RYCO2021NG", ir_OK_ToOwerwrite)};
    TImportOldRycoRaportForm form(nullptr, list, results);
    form.show();
    TImportRaportHeaderListBoxItem* ok = form.Header(irlt_Ok);
    TImportRaportHeaderListBoxItem* similar = form.Header(irlt_Warining);
    TImportRaportHeaderListBoxItem* errors = form.Header(irlt_Error);
    EXPECT_EQ(Names(ok), (QStringList{u"a.RYCO2021NG|"_qs, u"b.RYCO2021NG|"_qs}));
    // Within a group by the result's ordinal: the same content (5) before the later-date conflict (7).
    EXPECT_EQ(Names(similar),
              (QStringList{u"Zaznacz/odznacz wszystkie|"_qs,
                           u"s.RYCO2021NG|Istnieje już dokument o takiej zawartości."_qs,
                           u"c.RYCO2021NG|Data modyfikacji dokumentu w bazie jest późniejsza od daty "
                           u"modyfikacji importowanego dokumentu."_qs}));
    // The missing file comes before the empty one although the input has them the other way round.
    EXPECT_EQ(Names(errors),
              (QStringList{u"f.RYCO2021NG|Brak pliku."_qs, u"e.RYCO2021NG|Plik ma zerową wielkość."_qs}));
    EXPECT_EQ(ok->Label1()->Text(), u"Pomyślnie zaimportowane dokumenty. (2)"_qs);
    // The count covers documents alone: the group shows three rows, but the select-all row is not
    // counted.
    EXPECT_EQ(similar->Label1()->Text(), u"Znaleziono podobne dokumenty. (2)"_qs);
    EXPECT_EQ(errors->Label1()->Text(),
              u"Wystąpiły błędy podczas importu. 2 dokumenty(-ów) nie zostało zaimportowanych."_qs);
    // With similar or failed documents the imported ones start collapsed.
    EXPECT_FALSE(ok->IsExpanded());
    EXPECT_EQ(ok->Label2()->Text(), u"Rozwiń aby zobaczyć listę dokumentów."_qs);
    EXPECT_TRUE(similar->IsExpanded());
    EXPECT_EQ(similar->Label2()->Text(), u"Czy dodać do bazy zaznaczone dokumenty?"_qs);
    EXPECT_EQ(errors->Label2()->Text(), u"Ukryj listę dokumentów."_qs);
    EXPECT_EQ(Rows(errors)[0]->ErrorLabel()->palette().color(QPalette::WindowText),
              QColor::fromRgba(0xFFE74C3C));
    // The button is there because similar documents could be overwritten, but stays disabled until
    // one of them is ticked.
    EXPECT_TRUE(form.PostButton()->isVisible());
    EXPECT_FALSE(form.PostButton()->isEnabled());
    // A double click on a header opens its list.
    form.RaportListBox()->SetSelected(ok);
    // The handler is called directly and works on the selected row, so the header has to be
    // selected first.
    form.RaportListBox()->OnDblClick(form.RaportListBox());
    EXPECT_TRUE(ok->IsExpanded());
    EXPECT_EQ(ok->Label2()->Text(), u"Ukryj listę dokumentów."_qs);
    QTest::qWait(100); // the list lays out its rows on a timer
    Picture(&form, QStringLiteral("import-report"));
}

TEST(ImportRaportForm, OnlyImportedDocumentsShowOneOpenGroupAndNoOverwrite) {
    EnsureTestApp();
    QStringList list;
    // The handler must be in place before ShowFormModal, which does not return until the dialog is
    // closed; the click on the cancel button at its end is what lets the test go on.
    WhenModal([&](QWidget* W) {
        auto* form = dynamic_cast<TImportOldRycoRaportForm*>(W);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->Header(irlt_Ok)->Visible());
        EXPECT_TRUE(form->Header(irlt_Ok)->IsExpanded());
        EXPECT_FALSE(form->Header(irlt_Warining)->Visible());
        EXPECT_FALSE(form->Header(irlt_Error)->Visible());
        EXPECT_FALSE(form->PostButton()->isVisible());
        kit::ClickLeft(form->CancelButton());
    });
    // Leaving by the cancel button gives false, and nothing is added to the list.
    EXPECT_FALSE(TImportOldRycoRaportForm::ShowFormModal(nullptr, {R("a.RYCO2021NG", ir_OK_ToAppend)}, list));
    EXPECT_TRUE(list.isEmpty());
}

TEST(ImportRaportForm, TickingFollowsTheSelectAllBoxAndTheButtonOverwritesTheTickedInListOrder) {
    EnsureTestApp();
    QStringList list{QStringLiteral("stale")};
    // The first two share one result and are out of alphabetical order, which lets the last check
    // tell input order from sorting by name.
    const TImportRecordResultArray results = {R("b.RYCO2021NG", ir_ConflictBefore),
                                              R("a.RYCO2021NG", ir_ConflictBefore),
                                              R("c.RYCO2021NG", ir_ConflictDeleted)};
    TImportOldRycoRaportForm form(nullptr, list, results);
    form.show();
    form.activateWindow();
    // Focus and key handling below depend on the window being active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const auto rows = Rows(form.Header(irlt_Warining));
    // Three documents and the select-all row at index 0, so rows[n] stands for results[n - 1].
    ASSERT_EQ(rows.size(), 4u);
    QCheckBox* all = rows[0]->CheckBox();
    // Each document box by a click: all three tick the select-all box.
    for (int i = 1; i <= 3; ++i) {
        kit::ClickLeft(rows[size_t(i)]->CheckBox());
        EXPECT_TRUE(form.PostButton()->isEnabled());
        EXPECT_TRUE(rows[size_t(i)]->CheckBox()->isChecked());
    }
    EXPECT_TRUE(all->isChecked());
    // Taking one tick away clears the select-all box but must not touch the other documents.
    kit::ClickLeft(rows[2]->CheckBox());
    EXPECT_FALSE(all->isChecked());
    EXPECT_TRUE(rows[1]->CheckBox()->isChecked());
    // The select-all box gives its state to all, then takes it away.
    kit::ClickLeft(all);
    // Two documents were still ticked and one was not; the click sets all of them instead of
    // flipping each one.
    EXPECT_TRUE(rows[2]->CheckBox()->isChecked());
    kit::ClickLeft(all);
    for (auto* r : rows)
        EXPECT_FALSE(r->CheckBox()->isChecked());
    EXPECT_FALSE(form.PostButton()->isEnabled());

    // Keys: Space in the list ticks the selected row, Down moves on from a focused box.
    rows[1]->CheckBox()->setFocus();
    // Focus on a check box also selects its row, so the arrow key has a place to start from.
    EXPECT_EQ(form.RaportListBox()->Selected(), rows[1]);
    // The key goes to the check box, not to the list, and still has to move the list's selection.
    QTest::keyClick(rows[1]->CheckBox(), Qt::Key_Down);
    EXPECT_EQ(form.RaportListBox()->Selected(), rows[2]);
    // This time the list itself gets the key and passes the tick to its selected row.
    QTest::keyClick(form.RaportListBox(), Qt::Key_Space);
    EXPECT_TRUE(rows[2]->CheckBox()->isChecked());
    kit::ClickLeft(rows[3]->CheckBox());
    kit::ClickLeft(form.PostButton());
    EXPECT_TRUE(form.Post());
    // Rows 2 and 3 are ticked, which are results 1 and 2. The entries follow the order of the
    // list, the unticked first document is left out and the "stale" entry is gone.
    EXPECT_EQ(list, (QStringList{results[1].CommaTextData, results[2].CommaTextData}));
}

TEST(ImportRaportForm, EscapeAsksAndOnlyZamknijCloses) {
    EnsureTestApp();
    QStringList list;
    TImportOldRycoRaportForm form(nullptr, list, {R("e.RYCO2021NG", ir_Err_FileCorrupted)});
    int asked = 0;
    QString focused;
    // Prepares the reply to the next question box. Button is captured by value because the handler
    // runs after this function has returned, when a reference to its parameter would dangle.
    const auto answer = [&](const char* Button) {
        WhenModal([&, Button](QWidget* W) {
            auto* box = dynamic_cast<TMessageBoxForm*>(W);
            ASSERT_TRUE(box);
            ++asked;
            EXPECT_EQ(box->LabelText()->text(), u"Czy napewno zamknąć okno?"_qs);
            // Noted before the button is pressed, since pressing it closes the box and moves the
            // focus.
            if (QWidget* f = QApplication::focusWidget()) focused = f->property("text").toString();
            kit::Press(box, QString::fromUtf8(Button));
        });
    };
    // Two modal loops are nested here: this handler runs inside the form's exec(), and each Escape
    // opens a question box on top. The reply has to be prepared before the key is sent, because
    // keyClick does not return until the box is answered.
    WhenModal([&](QWidget* W) {
        answer("Anuluj");
        QTest::keyClick(W, Qt::Key_Escape);
        EXPECT_TRUE(W->isVisible()); // "Anuluj" keeps the report open
        answer("Zamknij");
        QTest::keyClick(W, Qt::Key_Escape);
    });
    form.exec();
    // One question for each Escape; a count of 1 would mean that the form closed on the first or
    // that the second was not asked.
    EXPECT_EQ(asked, 2);
    // The keyboard starts on the button that keeps the window open, so a stray Enter does not
    // close the report.
    EXPECT_EQ(focused, u"Anuluj"_qs);
    EXPECT_FALSE(form.Post());
}

// The database module's import of an earlier year's folder with the program's hooks installed.
class ImportRaportRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApp();
        ASSERT_TRUE(dir.isValid());
        // The settings folder is global state. It is saved here for TearDown and pointed at the
        // temporary folder before the settings module is created.
        savedRoot = platform::TSettingsStore::RootFolder();
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("config")));
        settings = std::make_unique<TSettingsModule>();
        module = SQLiteDataBaseModule(settings.get(), dir.filePath(QStringLiteral("main.sdb")));
        // Messages are collected instead of shown; a real box would wait for an answer that nobody
        // gives.
        module->Hooks().MessageBox = [this](QObject*, const QString&, TDataBaseMessagePicture,
                                            const QString& Text) { messages << Text; };
        InstallDataBaseImportHooks(*module);
        module->SetConnected(true);
        ASSERT_TRUE(module->Connected()) << module->LastErrorMessage().toStdString();
    }
    void TearDown() override {
        // The module was given a bare pointer to the settings, so it goes first. The global root
        // folder is put back once both are gone.
        module.reset();
        settings.reset();
        platform::TSettingsStore::SetRootFolder(savedRoot);
    }
    // The folder must already exist, as opening a file does not create it. A failed open ends this
    // helper alone, not the test that called it.
    void Write(const QString& Name, const QByteArray& Bytes) {
        QFile f(folder + u'/' + Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    QTemporaryDir dir;
    QString savedRoot;
    // Built from dir, so it has to stay declared after it: members are initialised in order of
    // declaration.
    QString folder = dir.filePath(QStringLiteral("Dokumenty Wep 2021"));
    std::unique_ptr<TSettingsModule> settings;
    std::unique_ptr<TDataBaseModule> module;
    QStringList messages;
};

TEST_F(ImportRaportRoundTest, AConflictTickedInTheReportIsImportedInTheSecondPass) {
    QDir().mkpath(folder);
    // The index names a taxpayer in the first section and lists that taxpayer's files in a section
    // of its own, each as file name and title. The title "Kowalski 2021" is what the search
    // further down looks for.
    const QByteArray index = "[podatnicy]\r\n5260250274_Kowalski_Jan=1\r\n"
                             "[formul_5260250274_Kowalski_Jan]\r\nkowalski.RYCO2021NG=Kowalski 2021\r\n";
    Write(QStringLiteral("RYCO2021NG.index"), index);
    // The literal is split because F is a hexadecimal digit and would otherwise be read as part of
    // the last \xFF. The length is 3 bytes of 0xFF and 12 of text, 15 in all.
    Write(QStringLiteral("kowalski.RYCO2021NG"), QByteArray("\xFF\xFF\xFF"
                                                            "F3I old data",
                                                            15));
    QWidget window;
    window.resize(800, 500);
    window.show();
    QList<int> years{2021};
    // The folder to import from is set here, ahead of the call, and stays set for the second
    // import.
    module->SetLastDirDef(folder);
    module->Import(&window, &years, QString(), false, nullptr, nullptr, nullptr);
    // The first run meets an empty base, so the document goes straight in and no report has to be
    // answered.
    EXPECT_EQ(messages.last(), u"Zaimportowano 1 dokumenty(-ów)."_qs);

    // The document changes in the base and the old file later still: a conflict, beside a new empty file.
    Write(QStringLiteral("RYCO2021NG.index"), index + "pusty.RYCO2021NG=Pusty\r\n");
    Write(QStringLiteral("pusty.RYCO2021NG"), QByteArray());
    {
        QFile old(folder + u"/kowalski.RYCO2021NG"_qs);
        // The file has to be open for its time to be set. Sixty seconds ahead keeps it later than
        // the change made to the record just below.
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            old.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    IRycoZubZeznania* z = module->RycoZubZeznania();
    z->SetIDFilter(QString(), false);
    z->Open();
    // The break leaves the cursor on the wanted record, and the edit and Post that follow act on
    // whatever record is current.
    for (z->First(); !z->Eof(); z->Next())
        if (z->GetCurrentRecord()->GetName() == u"Kowalski 2021"_qs) break;
    z->GetCurrentRecord()->SetDescription(u"zmiana"_qs);
    ASSERT_TRUE(z->Post(false));

    // Filled in by the handler and checked after the import. An assertion that fails inside the
    // handler leaves just the handler, and one that never ran would go unnoticed without the flag.
    bool dimmed = false, reported = false;
    QStringList similar, failed;
    WhenModal([&](QWidget* W) {
        auto* form = dynamic_cast<TImportOldRycoRaportForm*>(W);
        ASSERT_TRUE(form);
        reported = true;
        // The progress frame dims the caller's window behind the report.
        auto* frame = ChildOf<TWorkImportFrame>(&window);
        // Equal to the window's own rectangle, so the frame covers all of it.
        dimmed = frame && frame->isVisible() && frame->geometry() == window.rect();
        if (frame) Picture(&window, QStringLiteral("import-progress"));
        Picture(form, QStringLiteral("import-report-round"));
        // Copied out as strings, because the rows belong to the form and are not to be used after
        // it closes.
        similar = Names(form->Header(irlt_Warining));
        failed = Names(form->Header(irlt_Error));
        const auto rows = Rows(form->Header(irlt_Warining));
        // The select-all row and the one conflict; the click below goes to index 1, the document
        // itself.
        ASSERT_EQ(rows.size(), 2u);
        kit::ClickLeft(rows[1]->CheckBox());
        kit::ClickLeft(form->PostButton());
    });
    // Returns after the report has been answered and the ticked document has gone through the
    // second pass.
    module->Import(&window, &years, QString(), false, nullptr, nullptr, nullptr);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(dimmed);
    ASSERT_EQ(similar.size(), 2);
    EXPECT_TRUE(similar[1].startsWith(u"kowalski.RYCO2021NG|Data modyfikacji dokumentu w bazie jest"_qs))
        << similar[1].toStdString();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].startsWith(u"pusty.RYCO2021NG|"_qs)) << failed[0].toStdString();
    // The total is 1: the ticked conflict counts, the empty file does not.
    EXPECT_EQ(messages.last(), u"Zaimportowano łącznie 1 dokumenty(-ów)."_qs);
    // The frame is gone once the import ends.
    EXPECT_EQ(ChildOf<TWorkImportFrame>(&window), nullptr);
}

} // namespace test_import_raport_form
