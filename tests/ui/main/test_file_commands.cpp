// The main window's file commands on real settlements: saving through the save dialog and reopening from the
// recent files, the refusals of the open command, XML handed over as text, the export copy, renaming, the
// clipboard, the suggested names, the database save and the wizards' save routines.
#include "../../import/import_samples.h"
#include "file_commands_fixture.h"
#include "full_disk.h"
#include "peak_memory.h"

#include "app/database_settings.h"
#include "app/db_module_road.h"
#include "app/history_open_files_module.h"
#include "app/rycoprep_module.h"
#include "app/utils/utils.h"
#include "base/text_file.h"
#include "base/zlib_stream.h"
#include "kit/window_kit.h"
#include "platform/eformzublib/eform_gateway.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/settlement_xml.h"
#include "settlement/value_text.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "ui/controls/shell_handlers.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/zakonczenie_table.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>

#include <optional>
#include <tuple>

using uComponents::TMenuItem;
using uMainForm::TMainForm;

namespace test_file_commands {

using namespace file_commands_fixture;

struct FileCommandsTest : MainFormTest {
    TMainForm* ShownWithPIT37() {
        TMainForm* w = NewWindow();
        EXPECT_TRUE(w->SetRozliczenieVisible(true));
        pit37 = AddForm(w, PIT37);
        EXPECT_TRUE(pit37);
        w->FormulTreeUpdate();
        w->RozliczenieCore()->Rozliczenie()->ResetModified();
        return w;
    }
    // Answers the next message boxes in turn with the buttons of these captions, remembering their texts.
    void AnswerBoxes(QStringList Answers) {
        if (Answers.isEmpty()) return;
        const QString first = Answers.takeFirst();
        WhenModal([this, first, Answers](QWidget* m) {
            auto* box = dynamic_cast<TMessageBoxForm*>(m);
            if (!box) {
                m->close();
                return;
            }
            boxTexts << box->LabelText()->text();
            AnswerBoxes(Answers);
            kit::PressOrClose(box, first);
        });
    }
    QString Path(const QString& Name) const { return dir.filePath(Name); }
    // Opens a file of these bytes in W as the open command does, its message boxes answered in turn: how far
    // the resident memory rose meanwhile.
    qint64 OpenedFileMemoryRise(TMainForm* W, const QString& Name, const QByteArray& Bytes,
                                const QStringList& Answers);
    // Every message box that comes up while the returned watcher lives is answered "Ok", its text kept.
    std::unique_ptr<QTimer> RecordBoxes() {
        auto poll = std::make_unique<QTimer>();
        poll->setInterval(10);
        QObject::connect(poll.get(), &QTimer::timeout, [this] {
            if (auto* box = dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget());
                box && box->isVisible()) {
                boxTexts << box->LabelText()->text();
                kit::PressOrClose(box, QStringLiteral("Ok"));
            }
        });
        poll->start();
        return poll;
    }
    static QByteArray Bytes(const QString& File) {
        QFile f(File);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The window's settlement as the year before wrote it, its PIT-37 in that year's form version.
    static void WriteYearBefore(TMainForm* W, const QString& File) {
        QString digested, crc;
        ASSERT_TRUE(StripRozliczenieCRC(W->RozliczenieCore()->Rozliczenie()->GetXML(), digested, crc));
        digested.replace(QStringLiteral("NAME=\"P37_29\""), QStringLiteral("NAME=\"P37_28\""));
        QString error;
        ASSERT_TRUE(WriteRozliczenieXMLFile(
            File, WithYear(AddRozliczenieCRC(digested), QStringLiteral("2021")), false, error))
            << qPrintable(error);
    }
    TPITFormul* pit37 = nullptr;
};

// The settlement comes first: a settings store that cannot be written (its disk full, its folder without the
// right to write) stops neither the save nor the opening; the folder and the recent files are kept for the
// session only, and the person is told so once, with the cause.
TEST_F(FileCommandsTest, SaveAsAndOpenGoOnWhenTheSettingsCannotBeStored) {
    platform::ShellServices().MessageBox = ShowAppMessageBoxForm;
    // The store larger than the full disk lets any file grow, so that each rewrite of it fails while a
    // settlement still fits.
    const QString settings = dir.filePath(QStringLiteral("settings"));
    platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                         QStringLiteral("Software\\Kvo_software\\Zapas"),
                                         QStringLiteral("Tekst"), QString(512 * 1024, u'x'));
    StartCore();
    const QString store = platform::TSettingsStore::FileName(platform::TRegistryRoot::CurrentUser);
    const QByteArray stored = Bytes(store);
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "no right to write");
        boxTexts.clear();
        TMainForm* w = ShownWithPIT37();
        Set(pit37, cBox52, QStringLiteral("60000"));
        const QString file = Path(fullDisk ? QStringLiteral("pelny") : QStringLiteral("bez-prawa"));
        std::optional<TRefusedWritesScope> refused;
        refused.emplace(fullDisk, settings, 256 * 1024);
        ASSERT_TRUE(refused->Holds());
        const auto boxes = RecordBoxes();
        ChooseInNextFileDialog(file);
        w->ZapiszJako(false, true);
        // Told at the first write refused; no store written since, the second refusal is not told again.
        if (fullDisk)
            EXPECT_EQ(boxTexts,
                      QStringList{QStringLiteral("Nie zapamiętano ustawień programu.\r\n\r\nNie można "
                                                 "zapisać magazynu ustawień \"%1\". Brak miejsca na dysku.")
                                      .arg(store)});
        else
            EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
        boxTexts.clear();
        ASSERT_TRUE(QFileInfo::exists(file + cExt));
        EXPECT_TRUE(w->Saved());
        EXPECT_EQ(w->CurrentFileName(), file + cExt);
        EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), file + cExt);
        EXPECT_EQ(Core->SettingsModule()->GetLastSLDialogPath(), AddPathDelimiter(dir.path()));

        // Opened again through the dialog, which remembers its folder on the way.
        ASSERT_TRUE(w->SetRozliczenieVisible(false));
        ChooseInNextFileDialog(file + cExt);
        w->Otworz();
        EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
        ASSERT_TRUE(w->RozliczenieVisible());
        EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("60000"));
        EXPECT_EQ(Bytes(store), stored);
        if (!fullDisk) {
            // Nor does the program's end, which stores the typed values' history.
            ASSERT_TRUE(w->SetRozliczenieVisible(false));
            FreeWindows();
            TCore::Finalize();
            EXPECT_EQ(Bytes(store), stored);
            break;
        }
        refused.reset();
        ASSERT_TRUE(w->SetRozliczenieVisible(false));
        delete w;
    }
}

// A file's name may hold a line break; the window's title stays one line.
TEST_F(FileCommandsTest, AFileNameWithALineBreakShowsInTheTitleOnOneLine) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString saved = Path(QStringLiteral("zwykly") + cExt);
    ChooseInNextFileDialog(saved);
    w->ZapiszJako(false, true);
    ASSERT_TRUE(QFileInfo::exists(saved));
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    const QString file = Path(QStringLiteral("pierwszy\ndrugi\r\tx") + cExt);
    ASSERT_TRUE(QFile::copy(saved, file));
    w->OpenFile(file);
    ASSERT_EQ(w->CurrentFileName(), file);
    EXPECT_TRUE(
        w->windowTitle().endsWith(QStringLiteral(" - ") + Path(QStringLiteral("pierwszy drugi  x") + cExt)))
        << qPrintable(w->windowTitle());
}

// A save that is refused says why and leaves the window under its old name, the recent files as they were.
TEST_F(FileCommandsTest, ARefusedSaveAsSaysWhyAndKeepsTheWindowsName) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString first = Path(QStringLiteral("pierwszy") + cExt);
    ChooseInNextFileDialog(first);
    w->ZapiszJako(false, true);
    ASSERT_EQ(w->CurrentFileName(), first);
    const QString title = w->windowTitle();
    const QString closed = Path(QStringLiteral("zamkniety"));
    ASSERT_TRUE(QDir().mkpath(closed));
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "no right to write");
        boxTexts.clear();
        Set(pit37, cBox52, fullDisk ? QStringLiteral("2") : QStringLiteral("1"));
        const QString target = fullDisk ? Path(QStringLiteral("duzy") + cExt)
                                        : QDir(closed).filePath(QStringLiteral("drugi") + cExt);
        std::optional<TRefusedWritesScope> refused;
        refused.emplace(fullDisk, closed);
        ASSERT_TRUE(refused->Holds());
        const auto boxes = RecordBoxes();
        ChooseInNextFileDialog(target);
        w->ZapiszJako(false, true);
        refused.reset();
        EXPECT_EQ(boxTexts,
                  QStringList{fullDisk ? QStringLiteral("Nie można zapisać pliku \"%1\". Brak miejsca "
                                                        "na dysku.")
                                             .arg(target)
                                       : QStringLiteral("Nie można utworzyć pliku \"%1\". Brak prawa "
                                                        "zapisu.")
                                             .arg(target)});
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(w->CurrentFileName(), first);
        EXPECT_EQ(w->windowTitle(), title);
        EXPECT_FALSE(w->Saved());
        EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
        ASSERT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 1);
        EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), first);
    }
}

// The folder of the window's file removed meanwhile: Ctrl+S says the folder is gone, and the settlement stays
// unsaved.
TEST_F(FileCommandsTest, ASaveWhoseFolderIsGoneSaysSo) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString folder = Path(QStringLiteral("pendrive"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = QDir(folder).filePath(QStringLiteral("zeznanie") + cExt);
    ChooseInNextFileDialog(file);
    w->ZapiszJako(false, true);
    ASSERT_EQ(w->CurrentFileName(), file);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    TypeIntoBox(w, QStringLiteral("52"), QStringLiteral("60000"));
    boxTexts.clear();
    const auto boxes = RecordBoxes();
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(boxTexts,
              QStringList{QStringLiteral("Nie można utworzyć pliku \"%1\". Folder nie istnieje.").arg(file)});
    EXPECT_FALSE(w->Saved());
    EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
    EXPECT_EQ(w->CurrentFileName(), file);
}

TEST_F(FileCommandsTest, TypedValuesSurviveTheSaveDialogAndTheReopeningFromTheRecentFiles) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    TypeIntoBox(w, QStringLiteral("52"), QStringLiteral("60000"));
    ASSERT_EQ(Value(pit37, cBox52), QStringLiteral("60000"));

    // Ctrl+S without a file name asks for one; the dialog offers the suggested name.
    const QString file = Path(QStringLiteral("kowalski"));
    QString proposed;
    ChooseInNextFileDialog(file, &proposed);
    w->MenuItem(QStringLiteral("miZapisz"))->trigger();
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("Rozliczenie "))) << qPrintable(proposed);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(" PIT-37"))) << qPrintable(proposed);
    ASSERT_TRUE(QFileInfo::exists(file + cExt));
    EXPECT_TRUE(w->Saved());
    EXPECT_EQ(w->CurrentFileName(), file + cExt);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - ") + file + cExt))
        << qPrintable(w->windowTitle());
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
    ASSERT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 1);
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), file + cExt);
    EXPECT_EQ(Core->SettingsModule()->GetLastSLDialogPath(),
              AddPathDelimiter(QFileInfo(file).absolutePath()));

    // Closed, and opened again from the recent-files menu: the same value, saved state, no question.
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    QTest::qWait(20);
    TMenuItem* recent = w->MenuItem(QStringLiteral("miHistory0"));
    ASSERT_TRUE(recent && recent->isEnabled());
    recent->trigger();
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
    ASSERT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(w->CurrentFileName(), file + cExt);
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("60000"));
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
    QTest::qWait(20);
    EXPECT_TRUE(w->MenuItem(QStringLiteral("miHistory0"))->isChecked());

    // A second save writes to the same file without a dialog.
    Set(FirstPIT37(w), cBox52, QStringLiteral("70000"));
    w->Zapisz();
    EXPECT_TRUE(w->Saved());
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 1);
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    w->OpenFile(file + cExt);
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("70000"));
}

// A file that cannot be opened says why, naming a file it cannot read, and the settlement shown before stays
// as it was, changes and all: the person is asked nothing about it and does not land on the start page.
TEST_F(FileCommandsTest, RefusedOpensShowTheirTextAndKeepTheShownSettlement) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString xml = w->RozliczenieCore()->Rozliczenie()->GetXML();
    // A file as the program saves it (packed), cut in the middle.
    const QString saved = Path(QStringLiteral("zapisany") + cExt);
    ChooseInNextFileDialog(saved);
    w->ZapiszJako(false, true);
    ASSERT_TRUE(QFileInfo::exists(saved));
    const QByteArray packed = Bytes(saved);
    TypeIntoBox(w, QStringLiteral("52"), QStringLiteral("60000"));
    ASSERT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
    const auto bad = [this](const QString& Name) {
        return QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku \"%1\" jest nieprawidłowa.")
            .arg(Path(Name));
    };
    struct TCase {
        QString Name;
        QByteArray Bytes; // written as they stand; empty: the settlement of this year
        QString Year;     // the settlement's year when written from it
        QString Text;     // empty: the message names the file
    };
    // A settlement without its kind, its checksum right.
    QString noKind, crc;
    ASSERT_TRUE(StripRozliczenieCRC(xml, noKind, crc));
    noKind.remove(QRegularExpression(QStringLiteral(" RODZAJROZLICZENIA=\"[^\"]*\"")));
    QString error;
    ASSERT_TRUE(WriteRozliczenieXMLFile(Path(QStringLiteral("bezrodzaju") + cExt), AddRozliczenieCRC(noKind),
                                        false, error))
        << qPrintable(error);
    const TCase cases[] = {
        {QStringLiteral("r2019") + cExt,
         {},
         QStringLiteral("2019"),
         QStringLiteral("Plik \"%1\" zawiera rozliczenie za 2019 rok.\r\nProgram Ryco 2022 Asystent może "
                        "otwierać pliki tylko za 2022 rok.")
             .arg(Path(QStringLiteral("r2019") + cExt))},
        {QStringLiteral("rabc") + cExt,
         {},
         QStringLiteral("abc"),
         QStringLiteral(
             "Błędny rok zapisanego rozliczenia.\r\nPlik \"%1\" podaje jako rok rozliczenia \"abc\".")
             .arg(Path(QStringLiteral("rabc") + cExt))},
        // An XML document of another kind: no question about its checksum, and it is named for what it is.
        {QStringLiteral("faktura") + cExt,
         QByteArray(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Faktura><Pozycja Kwota=\"12\"/></Faktura>"),
         QString(),
         QStringLiteral("Błąd podczas odczytu danych.\r\nPlik \"%1\" nie jest plikiem rozliczenia programu.")
             .arg(Path(QStringLiteral("faktura") + cExt))},
        {QStringLiteral("r2022.xml"),
         {},
         QStringLiteral("2022"),
         QStringLiteral("Program służy do otwierania plików z rozszerzeniem \".Ryco2022Kvo\".")},
        {QStringLiteral("missing") + cExt, {}, QString(), QStringLiteral("Nie odnaleziono pliku.")},
        {QStringLiteral("broken") + cExt, QByteArray("<ROZLICZENIE VERSION=\"0.4\" ROKROZLICZENIA=\"2022\""),
         QString(), bad(QStringLiteral("broken") + cExt)},
        {QStringLiteral("obciety") + cExt, packed.left(packed.size() / 2), QString(), QString()},
        {QStringLiteral("bezrodzaju") + cExt,
         {},
         QString(),
         QStringLiteral("Nieprawidłowe dane. Nie zawierają rodzaju rozliczenia.")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.Name));
        if (!c.Bytes.isEmpty()) {
            QFile f(Path(c.Name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Bytes);
        } else if (!c.Year.isEmpty()) {
            ASSERT_TRUE(WriteRozliczenieXMLFile(Path(c.Name), WithYear(xml, c.Year), false, error))
                << qPrintable(error);
        }
        boxTexts.clear();
        AnswerNextBox(QStringLiteral("Zamknij"));
        w->OpenFile(Path(c.Name));
        ASSERT_EQ(boxTexts.size(), 1) << qPrintable(boxTexts.join(u'|'));
        if (!c.Text.isEmpty())
            EXPECT_EQ(boxTexts.front(), c.Text);
        else
            EXPECT_TRUE(boxTexts.front().contains(u'"' + Path(c.Name) + u'"'))
                << qPrintable(boxTexts.front());
        ASSERT_TRUE(w->RozliczenieVisible());
        ASSERT_TRUE(w->RozliczenieCore()->Rozliczenie());
        EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("60000"));
        EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
        EXPECT_EQ(w->CurrentFileName(), saved);
        EXPECT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 1);
    }
}

namespace {

// Answers the next question about a filed return: a copy or the settlement itself, the e-filing data removed
// or kept; Asked tells that it came.
void AnswerSentFormQuestion(bool& Asked, bool Copy, bool Delete) {
    WhenModal([&Asked, Copy, Delete](QWidget* m) {
        auto* d = dynamic_cast<TDialog0006646*>(m);
        if (!d) {
            m->close();
            return;
        }
        Asked = true;
        kit::Click(Copy ? d->EditCopy() : d->EditCurrent());
        kit::Click(Delete ? d->DeleteYes() : d->DeleteNo());
        kit::Click(d->EditButton());
    });
}

void WriteBytes(const QString& Name, const QByteArray& Bytes) {
    QFile f(Name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(Bytes), Bytes.size());
}

} // namespace

qint64 FileCommandsTest::OpenedFileMemoryRise(TMainForm* W, const QString& Name, const QByteArray& Bytes,
                                              const QStringList& Answers) {
    const QString file = Path(Name + cExt);
    WriteBytes(file, Bytes);
    EXPECT_TRUE(W->SetRozliczenieVisible(true));
    boxTexts.clear();
    AnswerBoxes(Answers);
    return PeakMemoryRiseOf([&] { W->OpenFile(file); });
}

// A file over the size limit, however small packed (16 KB unpack to 16 MB of markup), is refused as too
// large while it is read or unpacked, before any of it is parsed: memory rises by a few times the limit at
// most, as no more than the limit is ever unpacked.
TEST_F(FileCommandsTest, AFileOverTheSizeLimitIsRefusedAsTooLargeBeforeItsParse) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QByteArray marker("\x7A\x69\x50\x01", 4);
    const QByteArray over = EmptyElements(RozliczenieSizeLimit / 4 + 16), packed = ZlibDeflate(over, 9);
    QByteArray length(4, '\0');
    for (int i = 0; i < 4; ++i)
        length[i] = char((quint32(over.size()) >> (8 * i)) & 0xFF);
    const std::pair<const char*, QByteArray> cases[] = {
        {"packed", marker + packed}, {"older", marker + length + packed}, {"plain", over}};
    EXPECT_LT(packed.size(), 20 * 1024);
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const qint64 rise =
            OpenedFileMemoryRise(w, QString::fromLatin1(name), bytes, {QStringLiteral("Zamknij")});
        EXPECT_EQ(boxTexts,
                  QStringList{QStringLiteral("Plik \"%1\" jest zbyt duży: jego dane przekraczają 16 MB.")
                                  .arg(Path(QString::fromLatin1(name) + cExt))});
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        EXPECT_LT(rise, 4 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
        // The settlement shown before stays.
        EXPECT_TRUE(w->RozliczenieVisible());
        EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie());
    }
}

// Within the limit the document is parsed once and that parse is kept through the checksum question, so the
// costliest markup a file can hold (empty elements up to the limit), plain or packed, costs at most some 24
// bytes of memory per byte while the question is up.
TEST_F(FileCommandsTest, AFileWithinTheSizeLimitIsParsedOnceWithinABoundedMemory) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QByteArray marker("\x7A\x69\x50\x01", 4);
    const QByteArray under = EmptyElements(RozliczenieSizeLimit / 4 - 64);
    ASSERT_LE(under.size(), RozliczenieSizeLimit);
    const std::pair<const char*, QByteArray> cases[] = {{"packed", marker + ZlibDeflate(under, 9)},
                                                        {"plain", under}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const qint64 rise = OpenedFileMemoryRise(w, QString::fromLatin1(name), bytes,
                                                 {QStringLiteral("Nie"), QStringLiteral("Zamknij")});
        ASSERT_EQ(boxTexts.size(), 2) << qPrintable(boxTexts.join(u'|'));
        EXPECT_TRUE(boxTexts[0].startsWith(QStringLiteral("Uwaga: suma kontrolna pliku nie zgadza się.")));
        ASSERT_GE(rise, 0) << "the kernel does not reset the peak of resident memory";
        EXPECT_LT(rise, 24 * RozliczenieSizeLimit) << (rise >> 20) << " MB";
    }
}

// The data assistant's hand-over of a settlement over the limit is refused before a window is taken or made
// for it, with the text road's message given back to the plug-in to show.
TEST_F(FileCommandsTest, ASettlementHandedOverByThePlugInOverTheSizeLimitIsRefusedWithoutAWindow) {
    StartCore();
    NewWindow();
    const size_t windows = Core->MainFormList().size();
    struct TText final : IRycoPrepText {
        void Assign(const char16_t* T) override { Value = T ? QString::fromUtf16(T) : QString(); }
        QString Value;
    } error;
    const QString over = QString::fromLatin1(EmptyElements(RozliczenieSizeLimit / 4 + 16));
    int64_t handle = 1;
    EXPECT_FALSE(CoreRycoPrepEvents()->NewRozliczenieFromXML(reinterpret_cast<const char16_t*>(over.utf16()),
                                                             &handle, &error));
    EXPECT_EQ(error.Value, RozliczenieTooLargeText());
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(Core->MainFormList().size(), windows);
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
}

// "Z poprzednich lat" brings a file of the year before straight into a new settlement of this year, without
// the import dialog: the persons' data arrive; the forms only with the year's lists of importable boxes (the
// "_FI" resources), which this version does not carry, so the report says that no form was carried over.
TEST_F(FileCommandsTest, AFileOfTheYearBeforeImportedFromEarlierYearsArrivesWithoutTheDialog) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cNazwisko, QStringLiteral("KOWALSKI"));
    const QString file = Path(QStringLiteral("r2021.Ryco2021Kvo"));
    ASSERT_NO_FATAL_FAILURE(WriteYearBefore(w, file));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
    bool dialog = false;
    WhenModalMatching([](QWidget* m) { return m->objectName() == QLatin1String("ImportForm"); },
                      [&dialog](QWidget* m) {
                          dialog = true;
                          m->close();
                      });
    ChooseInNextFileDialog(file);
    std::unique_ptr<QTimer> boxes = RecordBoxes();
    w->ImportZPoprzednichLat();
    boxes.reset();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Z importowanego rozliczenia za 2021 r. nie przeniesiono "
                                                   "żadnego formularza: jego formularzy (P37_28) nie można "
                                                   "przenieść do rozliczenia za 2022 r.")});
    boxTexts.clear();
    ASSERT_TRUE(w->RozliczenieVisible());
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    EXPECT_EQ(r->RodzajRozliczenia(), rrPodatnika);
    TIntfPtr<IPodatnik> person = r->CustomDataTransferSet()->GetPodatnik(kogo_podatnika);
    ASSERT_TRUE(person);
    EXPECT_EQ(GetItemValueText(person->GetNazwisko().Get()), QStringLiteral("KOWALSKI"));
    EXPECT_TRUE(r->AllPITFormulList().empty());
    EXPECT_TRUE(w->CurrentFileName().isEmpty());
    // What the import made is kept nowhere yet: a file opened from the recent list over it asks first.
    const QString other = Path(QStringLiteral("inny") + cExt);
    QString error;
    ASSERT_TRUE(WriteRozliczenieXMLFile(other, r->GetXML(), false, error)) << qPrintable(error);
    AnswerNextBox(QStringLiteral("Anuluj"));
    w->OpenFile(other);
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Czy zapisać aktualne rozliczenie?")});
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie(), r);
    r->ResetModified();
}

// An earlier program's file of the year before from which no form comes over: "Z poprzednich lat" says which
// file carried nothing and why and leaves the open settlement as it was, so nothing is saved under a name the
// person did not give; "Otwórz" says it is such a file and where it is imported.
TEST_F(FileCommandsTest, AnEarlierProgramsFileThatCarriesNoFormLeavesTheOpenSettlementAndSaysSo) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cNazwisko, QStringLiteral("NOWAK"));
    TRozliczenie* own = w->RozliczenieCore()->Rozliczenie();
    own->ResetModified();
    const QString before = own->GetXML();
    const QString file = Path(QStringLiteral("stary.Ryco2021NG"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(import_samples::YearBeforePIT37Container());
    }
    // For walking it by hand.
    QFile::remove(OutDir() + QStringLiteral("/stary.Ryco2021NG"));
    QFile::copy(file, OutDir() + QStringLiteral("/stary.Ryco2021NG"));
    const std::unique_ptr<QTimer> boxes = RecordBoxes();
    ChooseInNextFileDialog(file);
    w->MenuItem(QStringLiteral("miImportZPoprzednichLat"))->trigger();
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts.value(0),
              QStringLiteral("Import z pliku \"%1\" nie został wykonany.\r\n\r\nZ importowanego rozliczenia "
                             "za 2021 r. nie przeniesiono żadnego formularza: jego formularzy (P37_28) nie "
                             "można przenieść do rozliczenia za 2022 r.\r\n\r\nOtwarte rozliczenie pozostało "
                             "bez zmian.")
                  .arg(file));
    boxTexts.clear();
    ASSERT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie(), own);
    EXPECT_EQ(FirstPIT37(w), pit37);
    EXPECT_TRUE(own->GetXML() == before);
    EXPECT_FALSE(own->Modified());
    EXPECT_TRUE(w->CurrentFileName().isEmpty());

    ChooseInNextFileDialog(file);
    w->MenuItem(QStringLiteral("miOtworz"))->trigger();
    EXPECT_EQ(boxTexts,
              QStringList{QStringLiteral("Plik \"%1\" jest plikiem rozliczenia za 2021 r. zapisanym "
                                         "przez program z poprzednich lat. Dane z niego można "
                                         "przenieść poleceniem \"Import\" → \"Z poprzednich lat\".")
                              .arg(file)});
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie(), own);
    EXPECT_TRUE(own->GetXML() == before);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.Ryco2022Kvo")}, QDir::Files), QStringList());

    // An earlier program's file of this year whose form comes over takes the window, but its save asks for
    // a name: nothing is written beside the earlier program's file.
    const QString current = Path(QStringLiteral("biezacy.RYCO2022NG"));
    {
        QFile f(current);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(import_samples::Container(
            {import_samples::NgBlock(QStringLiteral("p1"), QStringLiteral("PIT36_25"), QString(),
                                     {QStringLiteral("Nazwisko=Kowalski")})},
            true));
    }
    boxTexts.clear();
    ChooseInNextFileDialog(current);
    w->MenuItem(QStringLiteral("miImportZPoprzednichLat"))->trigger();
    EXPECT_EQ(boxTexts, QStringList());
    ASSERT_TRUE(w->RozliczenieVisible());
    ASSERT_NE(w->RozliczenieCore()->Rozliczenie(), own);
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->AllPITFormulList().empty());
    EXPECT_TRUE(w->CurrentFileName().isEmpty());
    bool dialog = false;
    WhenModalMatching([](QWidget* m) { return qobject_cast<QFileDialog*>(m) != nullptr; },
                      [&dialog](QWidget* m) {
                          dialog = true;
                          qobject_cast<QFileDialog*>(m)->reject();
                      });
    w->MenuItem(QStringLiteral("miZapisz"))->trigger();
    EXPECT_TRUE(dialog);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.Ryco2022Kvo")}, QDir::Files), QStringList());
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
}

// The start area's "Rodzaj rozliczenia" popup goes when a settlement of an earlier year takes the window,
// whether its own entry "import z poprzednich lat" or the button beside its arrow brought it.
TEST_F(FileCommandsTest, TheKindsPopupClosesOverASettlementImportedFromAnEarlierYear) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString file = Path(QStringLiteral("r2021.Ryco2021Kvo"));
    ASSERT_NO_FATAL_FAILURE(WriteYearBefore(w, file));
    // The file beside the pictures, for trying the import by hand.
    QFile::remove(OutDir() + QStringLiteral("/r2021.Ryco2021Kvo"));
    QFile::copy(file, OutDir() + QStringLiteral("/r2021.Ryco2021Kvo"));
    QWidget* popup = nullptr;
    // The import's report (no form of the year before is carried over) is read and closed.
    const std::unique_ptr<QTimer> boxes = RecordBoxes();
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road == 0 ? "its entry" : "the button beside the arrow");
        TMainForm* v = NewWindow();
        popup = v->findChild<QWidget*>(QStringLiteral("NewRozliczenieCornerButtonPopup"));
        ASSERT_TRUE(popup);
        kit::Click(v->CornerButton(8));
        ASSERT_TRUE(popup->isVisible());
        ChooseInNextFileDialog(file);
        if (road == 0)
            kit::Click(v->findChild<uComponents::TSpeedButton*>(QStringLiteral("SpeedButton1")));
        else
            kit::Click(v->CornerButton(7));
        ASSERT_SOON(v->RozliczenieVisible());
        EXPECT_FALSE(popup->isVisible());
        v->grab().save(OutDir() + QStringLiteral("/kinds_popup_after_import_%1.png").arg(road));
        v->RozliczenieCore()->Rozliczenie()->ResetModified();
        delete v;
    }
}

TEST_F(FileCommandsTest, XMLHandedOverAsTextOrFileNeedsAYearTheProgramHas) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("1234"));
    const QString xml = w->RozliczenieCore()->Rozliczenie()->GetXML();
    AnswerNextBox(QStringLiteral("Nie zapisuj"));
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    boxTexts.clear();

    EXPECT_FALSE(w->OpenRozliczenieFromXML(QStringLiteral("  \n ")));
    EXPECT_TRUE(boxTexts.isEmpty());
    struct TCase {
        QString XML, Text;
    };
    const TCase refused[] = {
        {QStringLiteral("<ROZLICZENIE VERSION=\"0.4\"/>"),
         QStringLiteral("Nieprawidłowe dane. Nie zawierają roku rozliczenia.")},
        {QStringLiteral("<ROZLICZENIE ROKROZLICZENIA=\"20x9\"/>"),
         QStringLiteral("Nieprawidłowe dane. Nie zawierają roku rozliczenia.")},
        {WithYear(xml, QStringLiteral("2019")),
         QStringLiteral(
             "Dane są za rok podatkowy 2019. Program w tej wersji nie zawiera rozliczenia za rok 2019.")},
    };
    for (const TCase& c : refused) {
        boxTexts.clear();
        AnswerNextBox(QStringLiteral("Ok"));
        EXPECT_FALSE(w->OpenRozliczenieFromXML(c.XML));
        EXPECT_EQ(boxTexts, QStringList{c.Text});
        EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie());
    }

    // A good text becomes the controller's settlement, calculated, not yet shown.
    ASSERT_TRUE(w->OpenRozliczenieFromXML(xml));
    EXPECT_FALSE(w->RozliczenieVisible());
    ASSERT_TRUE(FirstPIT37(w));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("1234"));
    w->RozliczenieCore()->FreeAndNilRozliczenie();

    // From a file, deleted afterwards when asked; a missing file is named.
    const QString handed = Path(QStringLiteral("handed.xml"));
    {
        QFile f(handed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
    }
    EXPECT_TRUE(w->OpenRozliczenieFromXMLFile(handed, true));
    EXPECT_FALSE(QFileInfo::exists(handed));
    EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie());
    w->RozliczenieCore()->FreeAndNilRozliczenie();
    boxTexts.clear();
    AnswerNextBox(QStringLiteral("Zamknij"));
    EXPECT_FALSE(w->OpenRozliczenieFromXMLFile(handed, false));
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Nie znalazłem pliku: ") + handed});
    // A packed file whose stream is damaged is named with the reader's text.
    {
        QFile f(handed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x7A\x69\x50\x01", 4) + QByteArray(12, '\x55'));
    }
    boxTexts.clear();
    AnswerNextBox(QStringLiteral("Zamknij"));
    EXPECT_FALSE(w->OpenRozliczenieFromXMLFile(handed, false));
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Plik \"%1\" jest spakowany, a jego zawartość jest "
                                                   "uszkodzona i nie można jej odczytać. Błąd w danych: "
                                                   "uszkodzony strumień zlib.")
                                        .arg(handed)});

    // And from the clipboard.
    platform::ShellServices().GetClipboardText = [&xml] { return xml; };
    EXPECT_TRUE(w->OpenRozliczenieFromClipboard());
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("1234"));
}

TEST_F(FileCommandsTest, ASettlementWithoutFormsIsSavedOnlyAfterTheQuestion) {
    StartCore();
    TMainForm* w = NewWindow();
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    const QString file = Path(QStringLiteral("pusty") + cExt);
    w->SetCurrentFileName(file);
    AnswerNextBox(QStringLiteral("Anuluj"));
    w->Zapisz();
    EXPECT_EQ(boxTexts,
              QStringList{QStringLiteral("Rozliczenie nie zawiera formularzy, czy kontynuować zapis?")});
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(w->Saved());
    AnswerNextBox(QStringLiteral("Tak"));
    w->Zapisz();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(w->Saved());
}

TEST_F(FileCommandsTest, TheSavedStateGuardAsksOnlyForAnUnsavedSettlement) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString file = Path(QStringLiteral("guard") + cExt);
    w->SetCurrentFileName(file);
    Set(pit37, cBox52, QStringLiteral("1"));
    AnswerNextBox(QStringLiteral("Anuluj"));
    EXPECT_FALSE(w->IsSaved(w));
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral(
                            "Wykonywana czynność wymaga zapisania rozliczenia.\r\n\r\nCzy zapisać?")});
    EXPECT_FALSE(QFileInfo::exists(file));
    AnswerNextBox(QStringLiteral("Zapisz"));
    EXPECT_TRUE(w->IsSaved(w));
    EXPECT_TRUE(QFileInfo::exists(file));
    boxTexts.clear();
    EXPECT_TRUE(w->IsSaved(w));
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(FileCommandsTest, ExportToAFileLeavesTheWindowsNameStateAndRecentListAlone) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString file = Path(QStringLiteral("glowny") + cExt);
    ChooseInNextFileDialog(file);
    w->ZapiszJako(false, true);
    ASSERT_EQ(w->CurrentFileName(), file);
    Set(pit37, cBox52, QStringLiteral("500"));
    ASSERT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());

    const QString copy = Path(QStringLiteral("kopia"));
    QString proposed;
    ChooseInNextFileDialog(copy, &proposed);
    w->ZapiszJako(true, true);
    EXPECT_EQ(proposed, QFileInfo(file).fileName());
    ASSERT_TRUE(QFileInfo::exists(copy + cExt));
    EXPECT_EQ(w->CurrentFileName(), file);
    EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
    EXPECT_FALSE(w->Saved());
    ASSERT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 1);
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), file);
    // The copy holds the changed value, written packed.
    QString xml, error;
    ASSERT_TRUE(ReadRozliczenieXMLFile(nullptr, copy + cExt, xml, error)) << qPrintable(error);
    std::unique_ptr<TRozliczenie_2022> read = TRozliczenie_2022::Recreate(w->RozliczenieCore(), xml);
    const auto forms = read->FormulListByClass<uRozliczenie::TPIT37>();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(Value(forms.front(), cBox52), QStringLiteral("500"));
    QFile raw(copy + cExt);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.read(3) == "ziP");
}

TEST_F(FileCommandsTest, TheExtensionIsAddedOnceInAnyLetterCase) {
    StartCore();
    TMainForm* w = NewWindow();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/a/b"), QStringLiteral("/a/b.Ryco2022Kvo")},
        {QStringLiteral("/a/b.Ryco2022Kvo"), QStringLiteral("/a/b.Ryco2022Kvo")},
        {QStringLiteral("/a/b.RYCO2022KVO"), QStringLiteral("/a/b.RYCO2022KVO")},
        {QStringLiteral("/a/b.ryco2022kvo.txt"), QStringLiteral("/a/b.ryco2022kvo.txt.Ryco2022Kvo")},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(w->AddExtToFileName(in), out) << qPrintable(in);
}

TEST_F(FileCommandsTest, SuggestedNamesFollowThePersonsTheFormsAndTheCopyMark) {
    StartCore();
    TMainForm* w = NewWindow();
    const QRegularExpression stamp(
        QStringLiteral("^Rozliczenie \\d{4}_\\d{1,2}_\\d{1,2} \\d{1,2}_\\d{1,2}_\\d{1,2}$"));
    EXPECT_TRUE(stamp.match(w->GetSuggestName(nullptr, false)).hasMatch())
        << qPrintable(w->GetSuggestName(nullptr, false));
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    EXPECT_TRUE(stamp.match(w->GetSuggestName(r, false)).hasMatch())
        << qPrintable(w->GetSuggestName(r, false));
    ASSERT_TRUE(w->SetRozliczenieVisible(false));

    // Spouses jointly: the joint return gives both names; a spouse-only name stands alone.
    w->SetNewRodzajRozliczenia(3);
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    r = w->RozliczenieCore()->Rozliczenie();
    ASSERT_EQ(int(r->RodzajRozliczenia()), 3);
    TPITFormul* f = AddForm(w, PIT37);
    ASSERT_TRUE(f);
    Set(f, cImieM, QStringLiteral(" Anna "));
    Set(f, cNazwiskoM, QStringLiteral("Nowak"));
    EXPECT_EQ(w->GetSuggestName(r, false), QStringLiteral("Rozliczenie Anna Nowak PIT-37"));
    Set(f, cImie, QStringLiteral("Jan"));
    Set(f, cNazwisko, QStringLiteral("Kowalski/Nowak"));
    EXPECT_EQ(w->GetSuggestName(r, false),
              QStringLiteral("Rozliczenie Jan Kowalski_Nowak i Anna Nowak PIT-37"));
    EXPECT_EQ(w->GetSuggestName(r, true),
              QStringLiteral("Rozliczenie - 2022, Jan Kowalski_Nowak i Anna Nowak PIT-37"));
    // The controller's record name is the one without the year.
    EXPECT_EQ(static_cast<::TMainFormBase*>(w)->GetSuggestName(r), w->GetSuggestName(r, false));
    EXPECT_EQ(w->GetSuggestNameToPrint(r), w->GetSuggestName(r, false));
    w->SetCurrentFileName(QStringLiteral("/x/y") + cExt);
    EXPECT_EQ(w->GetSuggestNameToPrint(r), QStringLiteral("/x/y") + cExt);
    w->FIsDialog0006646_Copy = true;
    EXPECT_TRUE(w->GetSuggestName(r, false).endsWith(QStringLiteral("PIT-37(kopia)")));
}

TEST_F(FileCommandsTest, RenameMovesTheFileInItsFolderAndRefusesBadOrTakenNames) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    const QString file = Path(QStringLiteral("stary") + cExt);
    ChooseInNextFileDialog(file);
    w->ZapiszJako(false, true);
    ASSERT_TRUE(QFileInfo::exists(file));
    {
        QFile taken(Path(QStringLiteral("zajety") + cExt));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("inny");
    }
    // Types the new name into the rename window and answers the question with Tak.
    const auto rename = [&](const QString& NewName, bool Refused, QString* Shown) {
        WhenModal([this, NewName, Refused, Shown](QWidget* m) {
            auto* d = dynamic_cast<TDBRenameRecordForm*>(m);
            if (!d) {
                m->close();
                return;
            }
            if (Shown) *Shown = d->NameBox()->text();
            d->NameBox()->selectAll();
            QTest::keyClicks(d->NameBox(), NewName);
            AnswerBoxes(Refused ? QStringList{QStringLiteral("Tak"), QStringLiteral("Zamknij")}
                                : QStringList{QStringLiteral("Tak")});
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
        });
        w->MenuItem(QStringLiteral("miZmienNazwe"))->trigger();
    };
    struct TCase {
        QString Name;
        bool Refused;
        QString Result;
    };
    const TCase cases[] = {
        {QStringLiteral(".."), true, file},
        {QStringLiteral("zajety"), true, file},
        {QStringLiteral("a/b"), false, Path(QStringLiteral("a_b") + cExt)},
        {QStringLiteral("A_B"), false, Path(QStringLiteral("A_B") + cExt)},
    };
    QString current = file;
    for (const TCase& c : cases) {
        boxTexts.clear();
        QString shown;
        rename(c.Name, c.Refused, &shown);
        EXPECT_EQ(shown, QFileInfo(current).completeBaseName()) << qPrintable(c.Name);
        ASSERT_FALSE(boxTexts.isEmpty()) << qPrintable(c.Name);
        EXPECT_TRUE(boxTexts.front().startsWith(QStringLiteral("Czy zmienić nazwę rozliczenia\r\n\"")))
            << qPrintable(boxTexts.front());
        if (c.Refused) {
            EXPECT_EQ(boxTexts.back(), QStringLiteral("Wystąpił błąd podczas zmiany nazwy pliku."))
                << qPrintable(c.Name);
        }
        EXPECT_EQ(w->CurrentFileName(), c.Result) << qPrintable(c.Name);
        EXPECT_TRUE(QFileInfo::exists(c.Result)) << qPrintable(c.Name);
        EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), c.Result) << qPrintable(c.Name);
        current = c.Result;
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    QFile taken(Path(QStringLiteral("zajety") + cExt));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("inny"));
}

TEST_F(FileCommandsTest, CopyingPutsTheSettlementTextOnTheClipboard) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    QString clip;
    platform::ShellServices().SetClipboardText = [&clip](const QString& T) {
        clip = T;
        return true;
    };
    AnswerNextBox(QStringLiteral("Ok"));
    w->MenuItem(QStringLiteral("miKopiujRozliczenie"))->trigger();
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Dane zostały skopiowane do schowka.")});
    EXPECT_EQ(clip, w->RozliczenieCore()->Rozliczenie()->GetXML());
    // A clipboard that refuses says nothing.
    platform::ShellServices().SetClipboardText = [](const QString&) { return false; };
    boxTexts.clear();
    w->KopiujRozliczenie();
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(FileCommandsTest, ThePITOPRoutineStoresTheStatementAndSuchAFileOpensAsForms) {
    StartCore();
    TMainForm* w = NewWindow();
    const QString data = QStringLiteral("[PITOP]\r\n1=Kowalski\r\n2=0000012345");
    QString name, proposed;
    bool saved = true;
    // Without a name the dialog asks; cancelled, nothing is written.
    CancelNextFileDialog();
    w->SavePITOPFile(nullptr, data, name, saved);
    EXPECT_FALSE(saved);
    // A bare name is proposed without its folder and extension.
    name = QStringLiteral("oswiadczenie.txt");
    ChooseInNextFileDialog(Path(QStringLiteral("pitop")), &proposed);
    w->SavePITOPFile(nullptr, data, name, saved);
    EXPECT_EQ(proposed, QStringLiteral("oswiadczenie"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(name, Path(QStringLiteral("pitop") + cExt));
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), name);
    // A name with a folder is written as it is.
    QString direct = Path(QStringLiteral("pitop2") + cExt);
    w->SavePITOPFile(nullptr, data, direct, saved);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(QFileInfo::exists(direct));

    // Without the wizard the file opens as forms.
    w->OpenFile(name);
    ASSERT_TRUE(w->RozliczenieVisible());
    TRozliczenie* r = w->RozliczenieCore()->Rozliczenie();
    const auto forms = r->FormulListByClass<uRozliczenie::TPITOPBIS>();
    ASSERT_EQ(forms.size(), 1u);
    TIntfPtr<IDataTransferItem> item = Item(forms.front(), QStringLiteral("PITOP.Data"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetAsText(), data);
}

TEST_F(FileCommandsTest, APITOPFileOpensTheWizardWhichFindsTheStatementAndLeavesNoSettlement) {
    StartCore();
    TMainForm* w = NewWindow();
    const QString data = QStringLiteral("[PITOP]\r\n1=Kowalski");
    QString name = Path(QStringLiteral("kreator") + cExt);
    bool saved = false;
    w->SavePITOPFile(nullptr, data, name, saved);
    ASSERT_TRUE(saved);
    QString argument, seen, current;
    bool modified = true;
    RegisterMainFormWindow(uMainFormWindows::cOPForm, [&](QWidget*, const QString& Argument) {
        argument = Argument;
        current = w->CurrentFileName();
        TRozliczenie* held = w->RozliczenieCore()->Rozliczenie();
        if (held) {
            modified = held->Modified();
            const auto forms = held->FormulListByClass<uRozliczenie::TPITOPBIS>();
            if (!forms.empty())
                if (TIntfPtr<IDataTransferItem> item = Item(forms.front(), QStringLiteral("PITOP.Data")))
                    seen = item->GetAsText();
        }
        return 1;
    });
    Core->HistoryOpenFilesModule()->Clear();
    w->OpenFile(name);
    RegisterMainFormWindow(uMainFormWindows::cOPForm, {});
    EXPECT_EQ(argument, name);
    EXPECT_EQ(current, name);
    EXPECT_EQ(seen, data);
    EXPECT_FALSE(modified);
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), name);
    // Afterwards the window holds nothing and is saved as far as printing asks.
    EXPECT_FALSE(w->RozliczenieVisible());
    EXPECT_EQ(w->RozliczenieCore()->Rozliczenie(), nullptr);
    EXPECT_TRUE(w->CurrentFileName().isEmpty());
    boxTexts.clear();
    EXPECT_TRUE(w->IsSaved(w));
    EXPECT_TRUE(boxTexts.isEmpty());

    // A settlement holding only the PIT-OP form of the start button opens as forms: the wizard is not asked.
    OpenNew(w);
    ASSERT_TRUE(AddForm(w, PITOP));
    const QString forms = Path(QStringLiteral("formularz") + cExt);
    w->SetCurrentFileName(forms);
    w->Zapisz();
    ASSERT_TRUE(QFileInfo::exists(forms));
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    bool asked = false;
    RegisterMainFormWindow(uMainFormWindows::cOPForm, [&](QWidget*, const QString&) {
        asked = true;
        return 1;
    });
    w->OpenFile(forms);
    RegisterMainFormWindow(uMainFormWindows::cOPForm, {});
    EXPECT_FALSE(asked);
    EXPECT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(w->CurrentFileName(), forms);
}

TEST_F(FileCommandsTest, APITWZRequestIsStoredBesideTheStatementAndItsFileOpensThePITWZWizard) {
    StartCore();
    TMainForm* w = NewWindow();
    // A request long enough for several Base64 lines, with letters in and outside the Polish code page.
    const QString data =
        QStringLiteral("[Podatnik]\r\nRR=2\r\nnazwisko=Żółć Nguyễn\r\nuli=") + QString(200, u'ą');
    QString name = Path(QStringLiteral("wniosek") + cExt);
    bool saved = false;
    w->SavePITWZFile(nullptr, data, name, false, saved);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetItem(0), name);
    // "Save as" drops the folder: the dialog asks, proposing the bare name, in no preset folder.
    QString again = name, proposed;
    ChooseInNextFileDialog(Path(QStringLiteral("kopia")), &proposed);
    w->SavePITWZFile(nullptr, data, again, true, saved);
    ASSERT_TRUE(saved);
    EXPECT_EQ(proposed, QStringLiteral("wniosek"));
    EXPECT_EQ(again, Path(QStringLiteral("kopia") + cExt));

    // The file opens the PIT-WZ wizard, which finds the request in the held settlement.
    QString opSeen, wzArgument, wzSeen;
    RegisterMainFormWindow(uMainFormWindows::cOPForm, [&](QWidget*, const QString& Argument) {
        opSeen = Argument;
        return 1;
    });
    RegisterMainFormWindow(uMainFormWindows::cWZForm, [&](QWidget*, const QString& Argument) {
        wzArgument = Argument;
        wzSeen = TMainForm::StoredPITWZData(w->RozliczenieCore()->Rozliczenie());
        return 1;
    });
    w->OpenFile(name);
    EXPECT_EQ(wzArgument, name);
    EXPECT_EQ(wzSeen, data);
    EXPECT_TRUE(opSeen.isEmpty());
    EXPECT_FALSE(w->RozliczenieVisible());
    // The item holds the Base64 in lines of 100 characters.
    {
        QString xml, error;
        ASSERT_TRUE(ReadRozliczenieXMLFile(w->RozliczenieCore(), name, xml, error)) << qPrintable(error);
        const auto held = TRozliczenie_2022::Recreate(w->RozliczenieCore(), xml);
        const auto forms = held->FormulListByClass<uRozliczenie::TPITOPBIS>();
        ASSERT_EQ(forms.size(), 1u);
        const QStringList lines =
            Item(forms.front(), QStringLiteral("PITWZ.Data"))->GetAsText().split(QStringLiteral("\r\n"));
        ASSERT_GT(lines.size(), 2);
        EXPECT_EQ(lines.front().size(), 100);
        EXPECT_TRUE(Item(forms.front(), QStringLiteral("PITOP.Data"))->GetAsText().isEmpty());
    }

    // A statement file, whose PIT-WZ item is empty, still opens the PIT-OP wizard.
    QString statement = Path(QStringLiteral("oswiadczenie") + cExt);
    w->SavePITOPFile(nullptr, QStringLiteral("1=Kowalski"), statement, saved);
    ASSERT_TRUE(saved);
    wzArgument.clear();
    w->OpenFile(statement);
    EXPECT_EQ(opSeen, statement);
    EXPECT_TRUE(wzArgument.isEmpty());
    RegisterMainFormWindow(uMainFormWindows::cOPForm, {});
    RegisterMainFormWindow(uMainFormWindows::cWZForm, {});
    // Without the PIT-WZ wizard its file opens as forms.
    w->OpenFile(name);
    EXPECT_TRUE(w->RozliczenieVisible());
}

// A box of a sent return, its text all selected: the first key brings up the question, and after "Edytować
// istniejące rozliczenie" that key takes the box's place as any key over a selection does.
TEST_F(FileCommandsTest, TheFirstKeyAfterEditingASentReturnReplacesTheSelectedText) {
    StartCore();
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("19"));
    pit37->SeteDekNrRef(QStringLiteral("ref1"));
    pit37->SetUPOData(QStringLiteral("upo"));
    w->RozliczenieCore()->Rozliczenie()->ResetModified();
    ASSERT_TRUE(w->RozliczenieCore()->WidokStronFormularzyActiveByFormul(pit37));
    const auto soon = [](const std::function<bool()>& Cond) { return QTest::qWaitFor(Cond, 10000); };
    ASSERT_TRUE(soon([w] { return w->ActivePageView() != nullptr; }));
    auto& pages = w->ActivePageView()->Formularze().front()->StronyFormularza();
    ASSERT_TRUE(soon([&pages] { return !pages.empty() && !pages.front()->Bitmap().isNull(); }));
    TFormulControl* box = nullptr;
    for (TStronaFormularza* p : pages)
        for (TFormulControl* c : p->ControlList())
            if (c->DataTransferItem() && c->DataTransferItem() == Item(pit37, cBox52).Get()) box = c;
    ASSERT_TRUE(box);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->RozliczenieCore()->FormulControlResetFocus();
    pages[size_t(box->CIFRecord().PageNR)]->SetScrollToPage();
    auto* editor = qobject_cast<QLineEdit*>(box->ControlInterface()->GetControl());
    ASSERT_TRUE(editor);
    ASSERT_TRUE(soon([editor] { return editor->isVisible(); }));
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(5, editor->height() / 2));
    ASSERT_TRUE(soon([editor] { return editor->hasFocus(); }));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    const QString shown = editor->text();
    ASSERT_EQ(editor->selectedText(), shown);
    bool asked = false;
    AnswerSentFormQuestion(asked, false, false);
    QTest::keyClicks(editor, QStringLiteral("1"));
    EXPECT_TRUE(asked);
    EXPECT_EQ(editor->text(), QStringLiteral("1")) << qPrintable(shown);
    // The window the question came over is active again, as the platform makes it once the question goes.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(soon([editor] { return editor->hasFocus(); }));
    QTest::keyClicks(editor, QStringLiteral("5"));
    EXPECT_EQ(editor->text(), QStringLiteral("15"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(soon([w] { return Value(FirstPIT37(w), cBox52) == QStringLiteral("15"); }))
        << qPrintable(Value(FirstPIT37(w), cBox52)) << " " << (FirstPIT37(w) == pit37);
}

namespace {

// The settlement text a saved file holds, unpacked.
QString SavedText(const QString& File) {
    QByteArray bytes;
    LoadTextFile(File, bytes, RozliczenieSizeLimit);
    return QString::fromUtf8(bytes);
}

// Ctrl+S pressed in the window, as a user saves.
void PressSave(TMainForm* W) {
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : W, Qt::Key_S, Qt::ControlModifier);
}

// The number of the window's box of that analytic, once its pages are drawn.
QString BoxSymbol(TMainForm* W, const QString& Analytic) {
    if (!QTest::qWaitFor([W] { return W->ActivePageView() != nullptr; }, 10000)) return {};
    TFormulControl* c = W->ActivePageView()->FindControlByAnalytic(Analytic);
    return c ? c->CIFRecord().Symbol : QString();
}

} // namespace

// The embedded database of the window's controller, on a file of the test folder.
struct FileCommandsDataBaseTest : FileCommandsTest {
    void SetUp() override {
        FileCommandsTest::SetUp();
        saved = UseEmbeddedDataBase(*this, Path(QStringLiteral("r.sdb")), Path(QStringLiteral("wymiana")));
    }
    void TearDown() override {
        FileCommandsTest::TearDown();
        CoreFactories().DataBase = saved;
    }
    std::function<std::shared_ptr<IDataBaseModule>(TCore&)> saved;
    // The names of the saved records, sorted.
    static QStringList RecordNames(TDataBaseModule* Module) {
        QStringList n;
        TIntfPtr<IRycoZubZeznania> all = Module->RycoZubDB()->GetZeznania();
        all->SetKindFilter(0);
        all->Open();
        for (all->First(); !all->Eof(); all->Next())
            n << all->GetCurrentRecord()->GetName().trimmed();
        n.sort();
        return n;
    }
    // What the database module told the user, in turn.
    QStringList told;
    // The core started and connected; Module its database module, whose messages go to told.
    void StartTelling(TDataBaseModule*& Module) {
        StartCore();
        ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
        auto* road = dynamic_cast<TDataBaseModuleRoad*>(Core->DataBaseModule());
        Module = road ? road->Module() : nullptr;
        ASSERT_TRUE(Module && Module->RycoZubDB());
        Module->Hooks().MessageBox = [this](QObject*, const QString&, TDataBaseMessagePicture,
                                            const QString& Text) { told << Text; };
    }
    // "Zapisz do bazy i foldera wymiany" on W: Name typed into the save dialog (empty: the proposed one
    // kept); Proposed gets the name the dialog offered, Told the message that follows. Whether the dialog
    // came.
    static bool SaveToDataBase(TMainForm* W, const QString& Name, QString* Proposed = nullptr,
                               QString* Told = nullptr) {
        bool named = false;
        WhenModal([&](QWidget* m) {
            auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
            if (!d) {
                m->close();
                return;
            }
            named = true;
            if (Proposed) *Proposed = d->NameBox()->text();
            WhenModal([Told](QWidget* n) {
                auto* box = dynamic_cast<TMessageBoxForm*>(n);
                if (Told) *Told = box ? box->LabelText()->text() : QStringLiteral("?");
                n->close();
            });
            if (!Name.isEmpty()) {
                d->NameBox()->selectAll();
                QTest::keyClicks(d->NameBox(), Name);
            }
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
        });
        W->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
        return named;
    }
    // "Zapisz do bazy i foldera wymiany" on W: each name typed in turn into the dialog, each question
    // answered in turn; what the questions said.
    static QStringList SaveAs(TMainForm* W, QStringList Typed, QStringList Answers) {
        auto asked = std::make_shared<QStringList>();
        auto typed = std::make_shared<QStringList>(std::move(Typed));
        auto answers = std::make_shared<QStringList>(std::move(Answers));
        // Each wait holds a copy of the answerer: what is left to type and answer is shared.
        auto answer = std::make_shared<std::function<void(QWidget*)>>();
        *answer = [asked, answer, typed, answers](QWidget* m) {
            if (auto* d = dynamic_cast<TDBSaveDialogForm*>(m)) {
                if (typed->isEmpty()) {
                    d->reject();
                    return;
                }
                WhenModal(*answer);
                d->NameBox()->selectAll();
                QTest::keyClicks(d->NameBox(), typed->takeFirst());
                QTest::keyClick(d->NameBox(), Qt::Key_Return);
            } else if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
                const QString text = box->LabelText()->text();
                if (text.startsWith(QStringLiteral("Rozliczenie zapisano"))) {
                    kit::PressOrClose(box, QStringLiteral("Ok"));
                    return;
                }
                *asked << text;
                const QString pressed = answers->isEmpty() ? QString() : answers->takeFirst();
                // Then the word that it was saved, or (not replaced) the dialog again, which the wait may
                // see before the box has gone.
                if (pressed == QStringLiteral("Zastąp"))
                    WhenModalMatching(
                        [](QWidget* n) {
                            auto* b = dynamic_cast<TMessageBoxForm*>(n);
                            return b &&
                                   b->LabelText()->text().startsWith(QStringLiteral("Rozliczenie zapisano"));
                        },
                        *answer);
                else
                    WhenModal(*answer);
                if (pressed.isEmpty() || !kit::Press(box, pressed)) box->close();
            } else {
                m->close();
            }
        };
        WhenModal(*answer);
        W->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
        return *asked;
    }
};

TEST_F(FileCommandsDataBaseTest, ADatabaseSaveNamesTheWindowAfterTheRecordAndLoadsBackByItsIdentifier) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("4321"));
    TMenuItem* item = w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"));
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
    bool dialogSeen = false, exchangeShown = false;
    QString told;
    WhenModal([&](QWidget* m) {
        auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
        if (!d) {
            m->close();
            return;
        }
        dialogSeen = true;
        exchangeShown = d->ExchangeFolderBox()->isVisible() && d->ExchangeFolderBox()->isChecked();
        // Then the word that it was saved, and where.
        WhenModal([&](QWidget* n) {
            auto* box = dynamic_cast<TMessageBoxForm*>(n);
            told = box ? box->LabelText()->text() : QStringLiteral("?");
            if (!box || !kit::Press(box, QStringLiteral("Ok"))) n->close();
        });
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("Kowalscy 2022"));
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    item->trigger();
    ASSERT_TRUE(dialogSeen);
    EXPECT_TRUE(exchangeShown);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"Kowalscy "
                                               "2022\".\n\nKopię zapisano w folderze "
                                               "wymiany:\n") +
                                QDir::toNativeSeparators(Path(QStringLiteral("wymiana")))))
        << qPrintable(told);
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(w->CurrentFileName(), QStringLiteral("Kowalscy 2022"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - Kowalscy 2022")))
        << qPrintable(w->windowTitle());
    EXPECT_TRUE(w->Saved());
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
    EXPECT_FALSE(QDir(Path(QStringLiteral("wymiana"))).entryList(QDir::Files).isEmpty());

    // The record's caption is no file: nothing is written beside the program.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Kowalscy 2022") + cExt));

    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(id));
    ASSERT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(w->CurrentFileName(), QStringLiteral("Kowalscy 2022"));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("4321"));
}

// A settlement brought in from a file of this program is saved to the database as a record of its own, named
// in the dialog (the file's name proposed): the list takes only earlier programs' files as documents.
TEST_F(FileCommandsDataBaseTest, AnImportedSettlementOfThisProgramIsSavedUnderTheNameGivenInTheDialog) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("4321"));
    QString error;
    const QString file = Path(QStringLiteral("nowak") + cExt);
    ASSERT_TRUE(WriteRozliczenieXMLFile(file, w->RozliczenieCore()->Rozliczenie()->GetXML(), false, error));
    w->RozliczenieCore()->DataBaseSetLastImportedFile(file, 2022);
    QString proposed, told;
    EXPECT_TRUE(SaveToDataBase(w, QString(), &proposed, &told));
    EXPECT_EQ(proposed, QStringLiteral("nowak"));
    EXPECT_TRUE(
        told.startsWith(QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"nowak\".")))
        << qPrintable(told);
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(id));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("4321"));
}

// A settlement saved to the database and closed: the next one of the window is saved as a record of its own,
// named in the dialog, and the first record keeps its settlement.
TEST_F(FileCommandsDataBaseTest, TheNextSettlementOfTheWindowIsSavedBesideTheRecordOfTheClosedOne) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("1000"));
    ASSERT_TRUE(SaveToDataBase(w, QStringLiteral("pierwsze")));
    const QString first = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    ASSERT_TRUE(w->SetRozliczenieVisible(true));
    TPITFormul* next = AddForm(w, PIT37);
    ASSERT_TRUE(next);
    Set(next, cBox52, QStringLiteral("2000"));
    EXPECT_TRUE(SaveToDataBase(w, QStringLiteral("drugie")));
    const QString second = w->RozliczenieCore()->DataBaseCurrentRecordID();
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(first));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("1000"));
    EXPECT_EQ(w->CurrentFileName(), QStringLiteral("pierwsze"));
}

// A window of a file saved to the database under a name of the person's own: the next database save of the
// window writes the same record under that name (no dialog), not the file's, so that the exchange folder
// holds one copy of the record; the confirmation shows the copy's name whole.
TEST_F(FileCommandsDataBaseTest, ASecondDatabaseSaveOfAFilesWindowKeepsTheRecordsNameAndItsOneCopy) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    const QString file = Path(QStringLiteral("korA") + cExt);
    ChooseInNextFileDialog(file);
    w->ZapiszJako(false, true);
    ASSERT_EQ(w->CurrentFileName(), file);
    ASSERT_TRUE(SaveToDataBase(w, QStringLiteral("mojeA")));
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    const QString folder = Path(QStringLiteral("wymiana"));
    const QString copy = QStringLiteral("mojeA.") + id + QStringLiteral(".RycoZub");
    ASSERT_EQ(QDir(folder).entryList(QDir::Files), QStringList{copy});

    Set(pit37, cBox52, QStringLiteral("5"));
    QString told;
    bool dialog = false, whole = false;
    WhenModal([&](QWidget* m) {
        auto* box = dynamic_cast<TMessageBoxForm*>(m);
        dialog = dynamic_cast<TDBSaveDialogForm*>(m) != nullptr;
        if (box) {
            told = box->LabelText()->text();
            const QFontMetrics fm(box->LabelText()->font());
            whole = fm.horizontalAdvance(copy) <= box->LabelText()->width();
        }
        m->close();
    });
    w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(told, QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"mojeA\".\n\nKopię "
                                   "zapisano w folderze wymiany:\n") +
                        QDir::toNativeSeparators(QDir(folder).filePath(copy)));
    EXPECT_TRUE(whole);
    EXPECT_EQ(w->RozliczenieCore()->DataBaseCurrentRecordID(), id);
    EXPECT_EQ(w->CurrentFileName(), file);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{copy});
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
}

// The exchange copy that cannot be written (a folder without the right to write) is told with its cause; the
// record it copies is written and the settlement saved.
TEST_F(FileCommandsDataBaseTest, AnExchangeCopyThatCannotBeWrittenSaysWhy) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    const QString folder = Path(QStringLiteral("wymiana"));
    Set(pit37, cBox52, QStringLiteral("1"));
    QString told;
    {
        TRefusedWritesScope refused(false, folder);
        ASSERT_TRUE(refused.Holds());
        WhenModal([&](QWidget* m) {
            auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
            if (!d) {
                m->close();
                return;
            }
            WhenModal([&told](QWidget* n) {
                auto* box = dynamic_cast<TMessageBoxForm*>(n);
                told = box ? box->LabelText()->text() : QStringLiteral("?");
                n->close();
            });
            d->NameBox()->selectAll();
            QTest::keyClicks(d->NameBox(), QStringLiteral("zamkniety"));
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
        });
        w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    }
    EXPECT_TRUE(told.startsWith(QStringLiteral("Rozliczenie zapisano w bazie, ale nie udało się zapisać jego "
                                               "kopii w folderze wymiany")))
        << qPrintable(told);
    EXPECT_TRUE(told.endsWith(QStringLiteral(" Brak prawa zapisu."))) << qPrintable(told);
    EXPECT_FALSE(w->RozliczenieCore()->DataBaseCurrentRecordID().isEmpty());
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// A settlement of a database record saves into its record on every road that saves it ("Zapisz", the close
// question's "Zapisz", the question of a command that needs it saved), told as the database save tells it,
// its exchange copy with it: no file dialog comes and no file is written. "Zapisz jako..." writes the file
// the person chooses.
TEST_F(FileCommandsDataBaseTest, ARecordsSettlementSavesIntoItsRecordOnEveryRoad) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("1"));
    ASSERT_TRUE(SaveToDataBase(w, QStringLiteral("Jan DB")));
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    const QString copy = QDir(Path(QStringLiteral("wymiana")))
                             .filePath(QStringLiteral("Jan DB.") + id + QStringLiteral(".RycoZub"));
    const auto settlementFiles = [this] {
        QStringList found;
        for (const QString& folder : {dir.path(), QDir::currentPath(),
                                      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
            found << QDir(folder).entryList({QStringLiteral("*") + cExt}, QDir::Files);
        return found;
    };
    const QStringList filesBefore = settlementFiles();
    enum TRoad { Menu, CloseQuestion, SavedQuestion };
    for (const TRoad road : {Menu, CloseQuestion, SavedQuestion}) {
        SCOPED_TRACE(int(road));
        if (!w->RozliczenieVisible()) ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(id));
        const QString value = QString::number(100 + int(road));
        Set(FirstPIT37(w), cBox52, value);
        ASSERT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
        bool fileDialog = false;
        QStringList told;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(m); d && d->isVisible()) {
                fileDialog = true;
                d->reject();
            } else if (auto* box = dynamic_cast<TMessageBoxForm*>(m); box && box->isVisible()) {
                told << box->LabelText()->text();
                if (!kit::Press(box, QStringLiteral("Zapisz"))) kit::PressOrClose(box, QStringLiteral("Ok"));
            }
        });
        poll.start();
        switch (road) {
        case Menu:
            w->MenuItem(QStringLiteral("miZapisz"))->trigger();
            break;
        case CloseQuestion:
            w->MenuItem(QStringLiteral("miZamknijRozliczenie"))->trigger();
            break;
        case SavedQuestion:
            EXPECT_TRUE(w->IsSaved(w));
            break;
        }
        poll.stop();
        EXPECT_FALSE(fileDialog);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_TRUE(told.last().startsWith(
            QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"Jan DB\".\n\nKopię zapisano w "
                           "folderze wymiany:\n") +
            copy))
            << qPrintable(told.join(u'|'));
        EXPECT_EQ(w->RozliczenieVisible(), road != CloseQuestion);
        if (road != CloseQuestion) {
            EXPECT_TRUE(w->Saved());
            EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
            EXPECT_EQ(w->CurrentFileName(), QStringLiteral("Jan DB"));
            ASSERT_TRUE(w->SetRozliczenieVisible(false));
        }
        ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(id));
        EXPECT_EQ(Value(FirstPIT37(w), cBox52), value);
        EXPECT_EQ(w->RozliczenieCore()->DataBaseCurrentRecordID(), id);
        EXPECT_EQ(settlementFiles(), filesBefore);
    }
    // A correction made of the record (to be saved under a new name) is saved as a record of its own, named
    // in the dialog; cancelled, the window keeps its record.
    w->FOverrideSaveAsQuery = true;
    Set(FirstPIT37(w), cBox52, QStringLiteral("300"));
    WhenModal([](QWidget* m) {
        if (auto* d = dynamic_cast<TDBSaveDialogForm*>(m))
            d->reject();
        else
            m->close();
    });
    w->MenuItem(QStringLiteral("miZapisz"))->trigger();
    EXPECT_FALSE(w->Saved());
    EXPECT_EQ(w->RozliczenieCore()->DataBaseCurrentRecordID(), id);
    EXPECT_TRUE(w->FOverrideSaveAsQuery);
    bool named = false;
    WhenModal([&named](QWidget* m) {
        auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
        if (!d) {
            m->close();
            return;
        }
        named = true;
        WhenModal([](QWidget* n) { n->close(); });
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("Jan DB korekta"));
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    w->MenuItem(QStringLiteral("miZapisz"))->trigger();
    EXPECT_TRUE(named);
    EXPECT_TRUE(w->Saved());
    EXPECT_FALSE(w->FOverrideSaveAsQuery);
    const QString correction = w->RozliczenieCore()->DataBaseCurrentRecordID();
    EXPECT_FALSE(correction.isEmpty());
    EXPECT_NE(correction, id);
    EXPECT_EQ(w->CurrentFileName(), QStringLiteral("Jan DB korekta"));
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(id));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QStringLiteral("102"));

    // "Zapisz jako..." is the person's choice of a file.
    const QString file = Path(QStringLiteral("wybrany") + cExt);
    ChooseInNextFileDialog(file);
    w->MenuItem(QStringLiteral("miZapiszJako"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(w->CurrentFileName(), file);
}

// A record saved with its copy, then the store's files, the store's folder or the exchange folder made
// immutable under the open connection, and "Zapisz do bazy i foldera wymiany" chosen again: the program
// says why and goes on; a store that refuses keeps the record as it was and the settlement unsaved, a
// folder that refuses keeps the old copy while the record is written; once writable, the save is done.
TEST_F(FileCommandsDataBaseTest, ADatabaseSaveWhileTheStoreOrTheFolderIsMadeImmutableSaysWhy) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("1"));
    ASSERT_TRUE(SaveToDataBase(w, QStringLiteral("Jan DB")));
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    const QString store = Path(QStringLiteral("r.sdb")), folder = Path(QStringLiteral("wymiana"));
    const QString copy = QDir(folder).filePath(QStringLiteral("Jan DB.") + id + QStringLiteral(".RycoZub"));
    QStringList storeFiles{store};
    for (const char* side : {"-wal", "-shm", "-journal"})
        if (QFile::exists(store + QLatin1String(side))) storeFiles << store + QLatin1String(side);
    struct TCase {
        const char* Name;
        QStringList Immutable;
        bool StoreRefuses;
    };
    const TCase cases[] = {{"pliki bazy", storeFiles, true},
                           {"folder bazy", {store, dir.path()}, true},
                           {"folder wymiany", {folder}, false}};
    int value = 10;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(FirstPIT37(w), cBox52, QString::number(++value));
        const QByteArray copyBefore = Bytes(copy);
        QStringList told;
        {
            TImmutableScope immutable(c.Immutable);
            if (!immutable.Holds()) GTEST_SKIP() << "the immutable flag cannot be set here";
            const auto boxes = RecordBoxes();
            w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
            told = boxTexts;
            boxTexts.clear();
        }
        ASSERT_EQ(told.size(), 1) << qPrintable(told.join(u'|'));
        if (c.StoreRefuses) {
            EXPECT_EQ(told[0],
                      QStringLiteral(
                          "Nie można zapisać rozliczenia \"Jan DB\" w bazie rozliczeń. Brak prawa zapisu."));
            EXPECT_TRUE(w->RozliczenieCore()->Rozliczenie()->Modified());
        } else {
            EXPECT_TRUE(told[0].startsWith(QStringLiteral(
                "Rozliczenie zapisano w bazie, ale nie udało się zapisać jego kopii w folderze wymiany")))
                << qPrintable(told[0]);
            EXPECT_TRUE(told[0].endsWith(QStringLiteral(" Brak prawa zapisu."))) << qPrintable(told[0]);
            EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
        }
        EXPECT_EQ(Bytes(copy), copyBefore);
        // Writable again: the record and its copy take the settlement.
        {
            const auto boxes = RecordBoxes();
            w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
        }
        EXPECT_TRUE(boxTexts.value(0).startsWith(QStringLiteral("Rozliczenie zapisano w bazie rozliczeń")))
            << qPrintable(boxTexts.join(u'|'));
        boxTexts.clear();
        EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
        EXPECT_NE(Bytes(copy), copyBefore);
    }
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    ASSERT_TRUE(w->RozliczenieCore()->DataBaseLoad(id));
    EXPECT_EQ(Value(FirstPIT37(w), cBox52), QString::number(value));
}

// A record's name is no file's: "Zmień nazwę" renames the record in the store, its exchange copy with it, and
// the window takes the name. With the exchange folder refusing writes the rename says why, and the record,
// its copy and the window keep the old name.
TEST_F(FileCommandsDataBaseTest, ARecordIsRenamedInTheStoreWithItsExchangeCopy) {
    TDataBaseModule* module = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTelling(module));
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("7"));
    ASSERT_TRUE(SaveToDataBase(w, QStringLiteral("Jan DB")));
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    const QString folder = Path(QStringLiteral("wymiana"));
    const auto copy = [&](const QString& Name) {
        return QDir(folder).filePath(Name + u'.' + id + QStringLiteral(".RycoZub"));
    };
    const auto recordName = [&] {
        TIntfPtr<IRycoZubZeznania> all = module->RycoZubDB()->GetZeznania();
        all->Open();
        for (all->First(); !all->Eof(); all->Next())
            if (all->GetCurrentRecord()->GetID() == id) return all->GetCurrentRecord()->GetName();
        return QStringLiteral("<none>");
    };
    ASSERT_TRUE(QFileInfo::exists(copy(QStringLiteral("Jan DB"))));
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "folder refusing writes" : "healthy");
        told.clear();
        boxTexts.clear();
        QString shown;
        WhenModal([this, &shown](QWidget* m) {
            auto* d = dynamic_cast<TDBRenameRecordForm*>(m);
            if (!d) {
                m->close();
                return;
            }
            shown = d->NameBox()->text();
            d->NameBox()->selectAll();
            QTest::keyClicks(d->NameBox(), QStringLiteral("Jan Kowalski"));
            AnswerBoxes({QStringLiteral("Tak")});
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
        });
        {
            std::optional<TRefusedWritesScope> scope;
            if (refused) {
                scope.emplace(false, folder);
                ASSERT_TRUE(scope->Holds());
            }
            w->MenuItem(QStringLiteral("miZmienNazwe"))->trigger();
        }
        EXPECT_EQ(shown, QStringLiteral("Jan DB"));
        ASSERT_EQ(boxTexts.size(), 1);
        EXPECT_TRUE(boxTexts[0].startsWith(QStringLiteral("Czy zmienić nazwę rozliczenia\r\n\"Jan DB\"")));
        const QString now = refused ? QStringLiteral("Jan DB") : QStringLiteral("Jan Kowalski");
        if (refused)
            EXPECT_EQ(told,
                      QStringList{QStringLiteral("Wystąpił błąd podczas zmiany nazwy.\n\nNie można zmienić "
                                                 "nazwy kopii rozliczenia w folderze wymiany: \"%1\". Brak "
                                                 "prawa zapisu.")
                                      .arg(copy(QStringLiteral("Jan DB")))});
        else
            EXPECT_EQ(told, QStringList());
        EXPECT_EQ(w->CurrentFileName(), now);
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - ") + now)) << qPrintable(w->windowTitle());
        EXPECT_EQ(recordName(), now);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(copy(now)).fileName()});
    }
    // Saved again, the record keeps the new name and one copy under it.
    Set(pit37, cBox52, QStringLiteral("8"));
    SaveToDataBase(w, QString());
    EXPECT_EQ(recordName(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              QStringList{QFileInfo(copy(QStringLiteral("Jan Kowalski"))).fileName()});
}

// A second settlement saved to the database under a name a record already holds (in any case, with blanks
// around it) is asked about as a file dialog asks: "Anuluj" goes back to the name, "Zastąp" puts the new
// record in the old one's place, its exchange copy with it; another name makes a second record.
TEST_F(FileCommandsDataBaseTest, ASecondSettlementUnderANameTheDatabaseHoldsAsksBeforeReplacingIt) {
    TDataBaseModule* module = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTelling(module));
    const auto names = [module] { return RecordNames(module); };
    const QString folder = Path(QStringLiteral("wymiana"));
    const auto copies = [&folder] {
        return QDir(folder).entryList({QStringLiteral("*.RycoZub")}, QDir::Files, QDir::Name);
    };
    TMainForm* first = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("1000"));
    EXPECT_TRUE(SaveAs(first, {QStringLiteral("scen1")}, {}).isEmpty());
    const QString firstID = first->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(firstID.isEmpty());
    ASSERT_EQ(copies().size(), 1);

    // Declined, then named otherwise: two records, two copies.
    TMainForm* second = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("2000"));
    const QStringList asked =
        SaveAs(second, {QStringLiteral(" SCEN1 "), QStringLiteral("scen2")}, {QStringLiteral("Anuluj")});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^W bazie rozliczeń jest już rozliczenie o nazwie \"SCEN1\" "
                                          "\\(zapisane \\d\\d-\\d\\d-\\d{4} [0-9:]{8}\\)\\.\r\n"
                                          "Zastąpione, zostanie usunięte z bazy rozliczeń razem z "
                                          "kopią w folderze wymiany\\.\r\nCzy chcesz je zastąpić\\?$"))
            .match(asked[0])
            .hasMatch())
        << qPrintable(asked[0]);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("scen1"), QStringLiteral("scen2")}));
    EXPECT_EQ(second->CurrentFileName(), QStringLiteral("scen2"));
    EXPECT_EQ(copies().size(), 2);

    // The first settlement saved again keeps its own name without a question.
    Set(FirstPIT37(first), cBox52, QStringLiteral("1001"));
    EXPECT_TRUE(SaveAs(first, {}, {}).isEmpty());
    EXPECT_EQ(first->RozliczenieCore()->DataBaseCurrentRecordID(), firstID);

    // Replaced: one record of the name, the new one, and one copy of it.
    TMainForm* third = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("3000"));
    EXPECT_EQ(SaveAs(third, {QStringLiteral("scen1")}, {QStringLiteral("Zastąp")}).size(), 1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("scen1"), QStringLiteral("scen2")}));
    const QString thirdID = third->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(thirdID.isEmpty());
    EXPECT_NE(thirdID, firstID);
    const QStringList left = copies();
    ASSERT_EQ(left.size(), 2) << left.join(u'|').toStdString();
    EXPECT_EQ(left.filter(QStringLiteral("scen1.")).size(), 1);
    EXPECT_TRUE(left.filter(QStringLiteral("scen1.")).front().contains(thirdID))
        << left.join(u'|').toStdString();
    ASSERT_TRUE(third->SetRozliczenieVisible(false));
    ASSERT_TRUE(third->RozliczenieCore()->DataBaseLoad(thirdID));
    EXPECT_EQ(Value(FirstPIT37(third), cBox52), QStringLiteral("3000"));
}

// A record renamed to the name of another is refused (a later save of that name could not tell them
// apart); a save under the name of an e-filed return says which record the replace deletes and that its
// receipt goes with it; a name two records hold is never replaced, as no one can tell which of them goes.
TEST_F(FileCommandsDataBaseTest, ANameInUseIsRefusedToARenameAndAReplaceNamesTheFiledReturnItDeletes) {
    TDataBaseModule* module = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTelling(module));
    const auto names = [module] { return RecordNames(module); };
    TMainForm* k = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("14"));
    ASSERT_TRUE(SaveAs(k, {QStringLiteral("Rekord K1.4")}, {}).isEmpty());

    // "Rekord B": a return filed, with its receipt.
    TMainForm* b = ShownWithPIT37();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(b, BoxSymbol(b, cNazwisko), QStringLiteral("NOWAK")));
    FirstPIT37(b)->SeteDekNrRef(QStringLiteral("REF1"));
    FirstPIT37(b)->SetUPOData(eformzublib::AppendResultEntry(
        QString(), QStringLiteral("idRef=REF1,StatusNo=200,StatusTx=Sesja zakończona")));
    ASSERT_TRUE(SaveAs(b, {QStringLiteral("Rekord B")}, {}).isEmpty());
    const QString filedID = b->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(filedID.isEmpty());

    // Renamed to the other record's name (in another case): refused, both keep their names.
    boxTexts.clear();
    WhenModal([this](QWidget* m) {
        auto* d = dynamic_cast<TDBRenameRecordForm*>(m);
        if (!d) {
            m->close();
            return;
        }
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("rekord k1.4"));
        AnswerBoxes({QStringLiteral("Tak")});
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    b->MenuItem(QStringLiteral("miZmienNazwe"))->trigger();
    EXPECT_EQ(told,
              QStringList{QStringLiteral("Nie zmieniono nazwy: w bazie rozliczeń jest już rozliczenie o "
                                         "nazwie \"rekord k1.4\". Podaj inną nazwę.")});
    EXPECT_EQ(b->CurrentFileName(), QStringLiteral("Rekord B"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Rekord B"), QStringLiteral("Rekord K1.4")}));

    // A new return saved under the filed one's name: the question names the record and its receipt;
    // declined, it is saved under another name and the filed return stays.
    TMainForm* n = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("37"));
    const QStringList asked =
        SaveAs(n, {QStringLiteral("Rekord B"), QStringLiteral("Rekord N")}, {QStringLiteral("Anuluj")});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(
        asked[0].startsWith(QStringLiteral("W bazie rozliczeń jest już rozliczenie o nazwie \"Rekord B\" "
                                           "(zapisane ")))
        << qPrintable(asked[0]);
    EXPECT_TRUE(
        asked[0].contains(QStringLiteral(", podatnik: NOWAK).\r\nJest to rozliczenie wysłane jako "
                                         "e-deklaracja: PIT-37 (numer referencyjny REF1), z urzędowym "
                                         "poświadczeniem odbioru (UPO). Zastąpione, zostanie usunięte "
                                         "z bazy rozliczeń razem z poświadczeniem odbioru i kopią w "
                                         "folderze wymiany.\r\nCzy chcesz je zastąpić?")))
        << qPrintable(asked[0]);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Rekord B"), QStringLiteral("Rekord K1.4"),
                                    QStringLiteral("Rekord N")}));

    // Two records of one name (another program's, or an earlier version's): neither is picked.
    {
        TIntfPtr<IRycoZubZeznania> z = module->RycoZubDB()->GetZeznania();
        z->Append(false);
        z->GetCurrentRecord()->SetName(QStringLiteral("Rekord K1.4"));
        const QByteArray xml = k->RozliczenieCore()->Rozliczenie()->GetXML().toUtf8();
        z->GetCurrentRecord()->SaveData(xml.constData(), int(xml.size()), false);
        ASSERT_TRUE(z->Post(false));
    }
    TMainForm* t = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("2"));
    const QStringList twice =
        SaveAs(t, {QStringLiteral("Rekord K1.4"), QStringLiteral("Rekord T")}, {QStringLiteral("Zamknij")});
    EXPECT_EQ(twice,
              QStringList{QStringLiteral("W bazie rozliczeń jest kilka rozliczeń o nazwie \"Rekord K1.4\" "
                                         "(razem 2), więc nie wiadomo, które z nich zastąpić.\r\nPodaj "
                                         "inną nazwę.")});
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Rekord B"), QStringLiteral("Rekord K1.4"),
                                    QStringLiteral("Rekord K1.4"), QStringLiteral("Rekord N"),
                                    QStringLiteral("Rekord T")}));
    ASSERT_TRUE(n->SetRozliczenieVisible(false));
    AnswerNextBox(QStringLiteral("Otwórz tutaj"));
    ASSERT_TRUE(n->RozliczenieCore()->DataBaseLoad(filedID));
    EXPECT_EQ(FirstPIT37(n)->GeteDekNrRef(), QStringLiteral("REF1"));
}

// One record in two windows, as one file is: opening it in a second window offers the window that shows it
// first; opened there too, a save over what the other window (or another run of the program, or another
// computer) wrote to the record since asks before it writes, and says who wrote it; cancelled, the record
// and its exchange copy keep what the other one saved.
TEST_F(FileCommandsDataBaseTest, OneRecordInTwoWindowsAsksBeforeASaveLosesWhatTheOtherSaved) {
    TMainForm* first = nullptr;
    TDataBaseModule* module = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTelling(module));
    first = ShownWithPIT37();
    ASSERT_TRUE(SaveToDataBase(first, QStringLiteral("Wspolny")));
    const QString id = first->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    const QString copy = QDir(Path(QStringLiteral("wymiana")))
                             .filePath(QStringLiteral("Wspolny.") + id + QStringLiteral(".RycoZub"));
    const auto stored = [&] {
        TIntfPtr<IRycoZubZeznania> all = module->RycoZubDB()->GetZeznania();
        all->SetIDFilter(u'"' + id + u'"', false);
        all->Open();
        TIntfPtr<IRycoZubRecord> r = all->GetCurrentRecord();
        int size = 0;
        bool packed = false;
        if (!r || !r->LoadData(nullptr, size, packed, false, QString(), false)) return QString();
        QByteArray data(size, Qt::Uninitialized);
        if (!r->LoadData(data.data(), size, packed, false, QString(), false)) return QString();
        QByteArray plain;
        return packed && ZlibInflate(data, plain, RozliczenieSizeLimit) == TZlibResult::Ok
                   ? QString::fromUtf8(plain)
                   : QString::fromUtf8(data);
    };

    auto* second = dynamic_cast<TMainForm*>(first->NoweOkno());
    ASSERT_TRUE(second);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Core->FAddingNewWindow; }));
    const QString held = QStringLiteral(
        "Rozliczenie \"Wspolny\" z bazy rozliczeń jest już otwarte w innym oknie programu (okno "
        "1). Otwarte także tutaj, byłoby edytowane w dwóch oknach naraz.\r\n\r\nCzy przejść do "
        "tamtego okna?");
    for (const QString& answer : {QStringLiteral("Przejdź"), QStringLiteral("Otwórz tutaj")}) {
        SCOPED_TRACE(qPrintable(answer));
        boxTexts.clear();
        AnswerNextBox(answer);
        EXPECT_EQ(second->RozliczenieCore()->DataBaseLoad(id), answer == QStringLiteral("Otwórz tutaj"));
        EXPECT_EQ(boxTexts, QStringList{held});
    }
    ASSERT_TRUE(second->RozliczenieVisible());
    EXPECT_EQ(second->CurrentFileName(), QStringLiteral("Wspolny"));

    // The second window saves first: the record is as it read it, no question.
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(second, BoxSymbol(second, cNazwisko), QStringLiteral("OKNO3")));
    AnswerNextBox(QStringLiteral("Ok"));
    ASSERT_NO_FATAL_FAILURE(PressSave(second));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts[0].startsWith(QStringLiteral("Rozliczenie zapisano w bazie rozliczeń")))
        << qPrintable(boxTexts[0]);
    ASSERT_TRUE(stored().contains(QStringLiteral("OKNO3")));

    // The first one's save would write over it: asked, and cancelled the record and its copy keep it.
    const auto changedBy = [](const QString& Who, const QString& Name = QStringLiteral("Wspolny")) {
        return QRegularExpression(
            QRegularExpression::escape(
                QStringLiteral("Rozliczenie \"%1\" zmieniło się w bazie rozliczeń, odkąd to okno je "
                               "otworzyło lub ostatnio zapisało: ")
                    .arg(Name) +
                Who) +
            QStringLiteral(" dnia \\d\\d\\.\\d\\d\\.\\d{4} o \\d\\d:\\d\\d:\\d\\d\\.\r\n\r\nZapis zastąpi "
                           "tamte zmiany rozliczeniem z tego okna\\. Czy zapisać mimo to\\?$"));
    };
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(first, BoxSymbol(first, cNazwisko), QStringLiteral("OKNO2")));
    AnswerNextBox(QStringLiteral("Anuluj"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(changedBy(QStringLiteral("zapisano je w innym oknie programu (okno 2)"))
                    .match(boxTexts[0])
                    .hasMatch())
        << qPrintable(boxTexts[0]);
    EXPECT_TRUE(stored().contains(QStringLiteral("OKNO3")));
    EXPECT_TRUE(QString::fromUtf8(Bytes(copy)).contains(QStringLiteral("OKNO3")));
    EXPECT_TRUE(first->RozliczenieCore()->Rozliczenie()->Modified());
    AnswerNextBox(QStringLiteral("Zapisz mimo to"));
    AnswerNextBox(QStringLiteral("Ok"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 3) << qPrintable(boxTexts.join(u'|'));
    EXPECT_TRUE(stored().contains(QStringLiteral("OKNO2")));
    EXPECT_FALSE(first->RozliczenieCore()->Rozliczenie()->Modified());
    // Saved again, after its own rename too, it asks nothing.
    WhenModal([this](QWidget* m) {
        auto* d = dynamic_cast<TDBRenameRecordForm*>(m);
        if (!d) {
            m->close();
            return;
        }
        QTest::keyClick(d->NameBox(), Qt::Key_End);
        QTest::keyClicks(d->NameBox(), QStringLiteral(" 2"));
        AnswerBoxes({QStringLiteral("Tak")});
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    first->MenuItem(QStringLiteral("miZmienNazwe"))->trigger();
    ASSERT_EQ(first->CurrentFileName(), QStringLiteral("Wspolny 2"));
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(first, BoxSymbol(first, cNazwisko), QStringLiteral("OKNO4")));
    AnswerNextBox(QStringLiteral("Ok"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 1) << qPrintable(boxTexts.join(u'|'));
    EXPECT_TRUE(boxTexts[0].startsWith(QStringLiteral("Rozliczenie zapisano"))) << qPrintable(boxTexts[0]);

    // Another run of the program writes the record: told as such.
    {
        TIntfPtr<IRycoZubZeznania> all = module->RycoZubDB()->GetZeznania();
        all->SetIDFilter(u'"' + id + u'"', false);
        all->Open();
        ASSERT_TRUE(all->GetCurrentRecord());
        const QByteArray data = stored().replace(QStringLiteral("OKNO4"), QStringLiteral("INNY")).toUtf8();
        all->GetCurrentRecord()->SaveData(data.constData(), int(data.size()), false);
        QTest::qWait(5);
        ASSERT_TRUE(all->Post(false));
    }
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(first, BoxSymbol(first, cNazwisko), QStringLiteral("OKNO5")));
    AnswerNextBox(QStringLiteral("Anuluj"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(
        changedBy(QStringLiteral("zmieniono je w innym uruchomieniu programu lub na innym komputerze"),
                  QStringLiteral("Wspolny 2"))
            .match(boxTexts[0])
            .hasMatch())
        << qPrintable(boxTexts[0]);
    EXPECT_TRUE(stored().contains(QStringLiteral("INNY")));
}

// A filed record edited as a copy with its e-filing data removed: the copy holds neither the reference
// number nor the receipt of the original's filing, and its "Zapisz" makes a record of its own through the
// database's dialog (no file dialog); the original record keeps its filing and its receipt.
TEST_F(FileCommandsDataBaseTest, ACorrectionCopyOfAFiledRecordSavesAsARecordOfItsOwnWithoutTheReceipt) {
    TDataBaseModule* module = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTelling(module));
    TMainForm* w = ShownWithPIT37();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, BoxSymbol(w, cNazwisko), QStringLiteral("NOWAK")));
    TPITFormul* filed = FirstPIT37(w);
    filed->SeteDekNrRef(QStringLiteral("REF1"));
    filed->SetUPOData(eformzublib::AppendResultEntry(
        QString(), QStringLiteral("idRef=REF1,StatusNo=200,StatusTx=Sesja zakończona")));
    ASSERT_TRUE(TZakonczenieTable::UPOCollectionOf(filed));
    TZakonczenieTable::UPOCollectionOf(filed)->AddExternal(filed->Kogo());
    w->RozliczenieCore()->Rozliczenie()->Calculate();
    w->FormulTreeUpdate();
    w->SelectFormul(FormulPath(filed), QString(), false);
    ASSERT_TRUE(SaveToDataBase(w, QStringLiteral("Rekord B")));
    const QString original = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(original.isEmpty());
    const auto receipts = [](TMainForm* W) {
        int n = 0;
        for (TPITFormul* f : W->RozliczenieCore()->Rozliczenie()->AllPITFormulList())
            n += f->FormulName().Symbol.startsWith(QLatin1String("UPO")) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(receipts(w), 1);

    const size_t windows = Core->MainFormList().size();
    bool asked = false;
    AnswerSentFormQuestion(asked, true, true);
    // One key: the copy takes it, and the original, left as it was, would ask again at the next.
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(w, BoxSymbol(w, cImie), QStringLiteral("A")));
    ASSERT_TRUE(asked);
    ASSERT_EQ(Core->MainFormList().size(), windows + 1);
    auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList().back());
    ASSERT_TRUE(copy && copy != w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(copy));
    EXPECT_TRUE(FirstPIT37(copy)->GeteDekNrRef().isEmpty());
    EXPECT_EQ(receipts(copy), 0);
    EXPECT_EQ(receipts(w), 1);

    // "Zapisz": the database's dialog, the record named there.
    bool fileDialog = false, named = false;
    QString told;
    WhenModal([&](QWidget* m) {
        auto* d = dynamic_cast<TDBSaveDialogForm*>(m);
        if (!d) {
            fileDialog = qobject_cast<QFileDialog*>(m) != nullptr;
            m->close();
            return;
        }
        named = true;
        WhenModal([&told](QWidget* n) {
            auto* box = dynamic_cast<TMessageBoxForm*>(n);
            told = box ? box->LabelText()->text() : QStringLiteral("?");
            n->close();
        });
        d->NameBox()->selectAll();
        QTest::keyClicks(d->NameBox(), QStringLiteral("Rekord B korekta"));
        QTest::keyClick(d->NameBox(), Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(PressSave(copy));
    EXPECT_FALSE(fileDialog);
    ASSERT_TRUE(named);
    EXPECT_TRUE(told.startsWith(
        QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"Rekord B korekta\".")))
        << qPrintable(told);
    const QString own = copy->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_NE(own, original);
    EXPECT_EQ(copy->CurrentFileName(), QStringLiteral("Rekord B korekta"));
    EXPECT_EQ(RecordNames(module),
              (QStringList{QStringLiteral("Rekord B"), QStringLiteral("Rekord B korekta")}));

    // Opened again, each record holds what it held: the copy no filing, the original its filing.
    for (const auto& [id, ref, upo] :
         {std::tuple{own, QString(), 0}, std::tuple{original, QStringLiteral("REF1"), 1}}) {
        ASSERT_TRUE(copy->SetRozliczenieVisible(false));
        // The original's window still shows it: opened here too.
        if (id == original) AnswerNextBox(QStringLiteral("Otwórz tutaj"));
        ASSERT_TRUE(copy->RozliczenieCore()->DataBaseLoad(id));
        EXPECT_EQ(FirstPIT37(copy)->GeteDekNrRef(), ref);
        EXPECT_EQ(receipts(copy), upo);
    }
}

// A settlement of a file saved "to the database and the exchange folder" while no exchange folder is chosen
// yet: the name proposed is the file's own, the notice and the folder chooser come after the record's dialog,
// and the record and its copy are both written, the copy named after the record; the user is told where
// both went, and the window still names the file and saves to it. A copy that cannot be written says so,
// and the record stays.
TEST_F(FileCommandsDataBaseTest, AFileSavedToTheDatabaseAndAFolderChosenThenKeepsItsNameAndBothCopies) {
    StartCore();
    ASSERT_TRUE(Core->DataBaseModule() && Core->DataBaseModule()->Connect());
    Core->SettingsModule()->SetFilesExchangeFolder(QString());
    Core->SettingsModule()->Save();
    const QString folder = Path(QStringLiteral("pendrive"));
    QDir().mkpath(folder);
    TMainForm* w = ShownWithPIT37();
    Set(pit37, cBox52, QStringLiteral("4321"));
    const QString file = Path(QStringLiteral("Kowalscy 2022") + cExt);
    w->SetCurrentFileName(file);
    w->Zapisz();
    ASSERT_TRUE(QFileInfo::exists(file));
    QString proposed;
    QStringList seen;
    const QString title = w->windowTitle();
    ASSERT_TRUE(title.endsWith(QStringLiteral(" - ") + file)) << qPrintable(title);
    // The windows expected to come up in turn; none is waited for past the last.
    int expected = 4;
    std::function<void(QWidget*)> answer = [&](QWidget* m) {
        const bool more = --expected > 0;
        if (auto* d = dynamic_cast<TDBSaveDialogForm*>(m)) {
            seen << QStringLiteral("zapis");
            proposed = d->NameBox()->text();
            if (more) WhenModal(answer);
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
        } else if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
            seen << box->LabelText()->text();
            if (more) WhenModal(answer);
            if (!kit::Press(box, QStringLiteral("Ok"))) kit::PressOrClose(box, QStringLiteral("Zamknij"));
        } else if (auto* f = qobject_cast<QFileDialog*>(m)) {
            seen << f->objectName();
            if (more) WhenModal(answer);
            f->setDirectory(folder);
            if (auto* edit = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->clear();
            static_cast<QDialog*>(f)->accept();
        } else {
            m->close();
        }
    };
    WhenModal(answer);
    w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    EXPECT_EQ(proposed, QStringLiteral("Kowalscy 2022"));
    ASSERT_EQ(seen.size(), 4) << seen.join(u'|').toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("zapis"));
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("Folder wymiany służy"))) << seen[1].toStdString();
    EXPECT_EQ(seen[2], QStringLiteral("ChooseFolderDialog"));
    const QString id = w->RozliczenieCore()->DataBaseCurrentRecordID();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(w->CurrentFileName(), file);
    const QStringList copies = QDir(folder).entryList({QStringLiteral("*.RycoZub")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith(QStringLiteral("Kowalscy 2022."))) << copies[0].toStdString();
    EXPECT_EQ(seen[3],
              QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"Kowalscy 2022\".\n\n"
                             "Kopię zapisano w folderze wymiany:\n") +
                  QDir::toNativeSeparators(QDir(folder).filePath(copies[0])));
    // The next save goes to the file, without a question.
    const auto bytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    Set(pit37, cBox52, QStringLiteral("4323"));
    w->Zapisz();
    EXPECT_TRUE(w->Saved());
    EXPECT_NE(bytes(), before);
    EXPECT_EQ(AddPathDelimiter(QDir::cleanPath(Core->SettingsModule()->GetFilesExchangeFolder())),
              AddPathDelimiter(folder));

    // The copy's place taken by a folder: the record is saved again, and the user hears the copy failed.
    const QString copy = QDir(folder).filePath(copies[0]);
    ASSERT_TRUE(QFile::remove(copy));
    ASSERT_TRUE(QDir().mkpath(copy));
    Set(pit37, cBox52, QStringLiteral("4322"));
    seen.clear();
    expected = 1;
    WhenModal(answer);
    w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
    ASSERT_EQ(seen.size(), 1) << seen.join(u'|').toStdString();
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral(
        "Rozliczenie zapisano w bazie, ale nie udało się zapisać jego kopii w folderze wymiany")))
        << seen[0].toStdString();
    EXPECT_EQ(w->RozliczenieCore()->DataBaseCurrentRecordID(), id);
    EXPECT_FALSE(w->RozliczenieCore()->Rozliczenie()->Modified());
}

// One file in two windows. Opening it in a second window offers the window that holds it first; opened there
// too, a save over what the other window saved since asks before it writes and says which window wrote it
// (and another program's change the same way), and the window whose save was written over asks before it lets
// go of its settlement instead of passing for the file's.
TEST_F(FileCommandsTest, OneFileInTwoWindowsAsksBeforeASaveOrACloseLosesWhatTheOtherSaved) {
    StartCore();
    TMainForm* first = ShownWithPIT37();
    const QString file = Path(QStringLiteral("wspolny") + cExt);
    QString error;
    ASSERT_TRUE(
        WriteRozliczenieXMLFile(file, first->RozliczenieCore()->Rozliczenie()->GetXML(), true, error));
    ASSERT_TRUE(first->SetRozliczenieVisible(false));
    first->OpenFile(file);
    ASSERT_TRUE(first->RozliczenieVisible());
    ASSERT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));

    auto* second = dynamic_cast<TMainForm*>(first->NoweOkno());
    ASSERT_TRUE(second);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Core->FAddingNewWindow; }));
    const QString held =
        QStringLiteral("Plik \"%1\" jest już otwarty w innym oknie programu (okno 1). Otwarty także tutaj, "
                       "byłby edytowany w dwóch oknach naraz.\r\n\r\nCzy przejść do tamtego okna?")
            .arg(file);
    // From the recent files, as the menu opens them: first to the window that holds it, then here too.
    for (const QString& answer : {QStringLiteral("Przejdź"), QStringLiteral("Otwórz tutaj")}) {
        SCOPED_TRACE(qPrintable(answer));
        boxTexts.clear();
        AnswerNextBox(answer);
        TMenuItem* recent = second->MenuItem(QStringLiteral("miHistory0"));
        ASSERT_TRUE(recent && recent->isEnabled());
        recent->trigger();
        EXPECT_EQ(boxTexts, QStringList{held});
    }
    ASSERT_TRUE(second->RozliczenieVisible());
    EXPECT_EQ(second->CurrentFileName(), file);

    // The second window saves first: the file is as it read it, no question.
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(second, BoxSymbol(second, cNazwisko), QStringLiteral("NOWAK")));
    ASSERT_NO_FATAL_FAILURE(PressSave(second));
    EXPECT_TRUE(boxTexts.isEmpty()) << qPrintable(boxTexts.join(u'|'));
    ASSERT_TRUE(SavedText(file).contains(QStringLiteral("NOWAK")));

    // The first one's save would write over it: asked, and cancelled the file keeps the second one's save.
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(first, BoxSymbol(first, cImie), QStringLiteral("ADAM")));
    const auto changedBy = [&](const QString& Who) {
        return QRegularExpression(
            QRegularExpression::escape(
                QStringLiteral("Plik \"%1\" zmienił się na dysku, odkąd to okno go otworzyło "
                               "lub ostatnio zapisało: ")
                    .arg(file) +
                Who) +
            QStringLiteral(" dnia \\d\\d\\.\\d\\d\\.\\d{4} o \\d\\d:\\d\\d:\\d\\d\\.\r\n\r\n"));
    };
    const QRegularExpression bySecond =
        changedBy(QStringLiteral("zapisano go w innym oknie programu (okno 2)"));
    AnswerNextBox(QStringLiteral("Anuluj"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(bySecond.match(boxTexts[0]).hasMatch()) << qPrintable(boxTexts[0]);
    EXPECT_TRUE(boxTexts[0].endsWith(
        QStringLiteral("Zapis zastąpi tamte zmiany rozliczeniem z tego okna. Czy zapisać mimo to?")));
    EXPECT_TRUE(SavedText(file).contains(QStringLiteral("NOWAK")));
    EXPECT_TRUE(first->RozliczenieCore()->Rozliczenie()->Modified());
    AnswerNextBox(QStringLiteral("Zapisz mimo to"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 2);
    EXPECT_TRUE(SavedText(file).contains(QStringLiteral("ADAM")));
    EXPECT_FALSE(SavedText(file).contains(QStringLiteral("NOWAK")));
    EXPECT_FALSE(first->RozliczenieCore()->Rozliczenie()->Modified());
    // A file written again as it was (another file of the same bytes put in its place) has not changed.
    {
        const QByteArray same = Bytes(file);
        QTest::qWait(20);
        WriteBytes(file + QStringLiteral(".tmp"), same);
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QFile::rename(file + QStringLiteral(".tmp"), file));
    }
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(first, BoxSymbol(first, cImie), QStringLiteral("ADAMA")));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    EXPECT_EQ(boxTexts.size(), 2) << qPrintable(boxTexts.join(u'|'));
    EXPECT_TRUE(SavedText(file).contains(QStringLiteral("ADAMA")));

    // The second window's settlement, saved but written over since, is in no file: closing it asks.
    boxTexts.clear();
    AnswerNextBox(QStringLiteral("Anuluj"));
    second->SetRozliczenieVisible(false);
    EXPECT_TRUE(second->RozliczenieVisible());
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(changedBy(QStringLiteral("zapisano go w innym oknie programu (okno 1)"))
                    .match(boxTexts[0])
                    .hasMatch())
        << qPrintable(boxTexts[0]);
    EXPECT_TRUE(boxTexts[0].endsWith(QStringLiteral("Rozliczenie w tym oknie różni się więc od zapisanego w "
                                                    "pliku. Czy zapisać je w pliku w miejsce tamtych "
                                                    "zmian?")));
    // Saved from that question, it is written at once: the question was asked.
    AnswerNextBox(QStringLiteral("Zapisz"));
    second->SetRozliczenieVisible(false);
    EXPECT_FALSE(second->RozliczenieVisible());
    EXPECT_EQ(boxTexts.size(), 2) << qPrintable(boxTexts.join(u'|'));
    EXPECT_TRUE(SavedText(file).contains(QStringLiteral("NOWAK")));

    // Another program's change is told as such.
    QTest::qWait(20);
    ASSERT_TRUE(
        WriteRozliczenieXMLFile(file, first->RozliczenieCore()->Rozliczenie()->GetXML(), false, error));
    boxTexts.clear();
    ASSERT_NO_FATAL_FAILURE(TypeIntoBox(first, QStringLiteral("52"), QStringLiteral("100")));
    AnswerNextBox(QStringLiteral("Anuluj"));
    ASSERT_NO_FATAL_FAILURE(PressSave(first));
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(changedBy(QStringLiteral("zmienił go inny program lub inne uruchomienie programu"))
                    .match(boxTexts[0])
                    .hasMatch())
        << qPrintable(boxTexts[0]);
}

} // namespace test_file_commands
