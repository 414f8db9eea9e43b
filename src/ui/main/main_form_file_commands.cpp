// Opening, saving, renaming and copying settlement files, and the XML texts handed over by other windows.

#include "ui/main/main_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/formul_property_form.h"
#include "ui/main/import_form.h"
#include "ui/main/import_old_slowniki.h"
#include "ui/main/kwoty_autoryzacyjne_form.h"
#include "ui/main/main_form_windows.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/db_module_road.h"
#include "app/history_open_files_module.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/compression.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "settlement/formul.h"
#include "settlement/import_manager.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/settlement_xml.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_forms.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStandardPaths>

#include <sys/stat.h>

namespace main_form_file_commands_cpp {

// Null without Core; callers test it and go on with defaults.
TSettingsModule* Settings() {
    return Core ? Core->SettingsModule() : nullptr;
}

THistoryOpenFilesModule* History() {
    return Core ? Core->HistoryOpenFilesModule() : nullptr;
}

// The tax year the window works in, taken from its calculation module. Without a controller or an
// active module it is 2022.
int YearOf(TRozliczenieCore* C) {
    TCalcModuleNG* m = C ? C->ActiveCalcModuleNG() : nullptr;
    return m ? m->GetRokPodatkowy() : 2022;
}

QString ApplicationName() {
    return Settings() ? Settings()->ApplicationName() : QApplication::applicationDisplayName();
}

// Where a file dialog opens: the folder last used (a file remembered there stands for its folder), else the
// user's documents, never the program's working folder.
QString DialogFolder(const QString& Last) {
    const QFileInfo last(Last);
    // A remembered folder is used as it is. A remembered file such as "/home/x/a.b" gives
    // "/home/x" even if the file itself is gone, as long as that folder exists. A relative or
    // vanished path falls through to the documents folder.
    if (!Last.trimmed().isEmpty() && last.isDir()) return last.absoluteFilePath();
    if (!Last.trimmed().isEmpty() && last.isAbsolute() && QFileInfo(last.absolutePath()).isDir())
        return last.absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The extension without its dot; AddExtToFileName and the check in OpenChosenFile put the dot in
// front themselves.
QString DefaultExt() {
    return Settings() ? Settings()->DefaultExeName() : QStringLiteral("Ryco2022Kvo");
}

// The filter of the program's own files in the dialogs' form.
QString OwnFilter(int Year) {
    return QStringLiteral("Pliki programu ") + ApplicationName() + QStringLiteral(" (*.") +
           TSettingsModule::GetYearExeName(QString::number(Year)) + u')';
}

// Files of the five years before: both program lines, then each line alone.
QString ImportFilter(int Year) {
    // The name functions want a year, so "123" is passed as a marker and cut out again, which
    // leaves the name of the program line without a year.
    const auto name = [](const QString& Full) {
        return QString(Full).remove(QStringLiteral("123")).trimmed();
    };
    const QString a = name(TSettingsModule::GetAsystentApplicationName(QStringLiteral("123")));
    const QString b = name(TSettingsModule::GetYearOldRycoApplicationName(QStringLiteral("123")));
    QStringList both, asystent, old;
    // For the year 2022 the loop runs from 2017 to 2021; the window's own year is not among them.
    for (int y = Year - 5; y <= Year - 1; ++y) {
        const QString ys = QString::number(y);
        both << QStringLiteral("*.") + TSettingsModule::GetAsystentExeName(ys)
             << QStringLiteral("*.") + TSettingsModule::GetYearOldRycoExeName(ys);
        asystent << QStringLiteral("*.") + TSettingsModule::GetAsystentExeName(ys);
        // In the filter of this line alone the years stop at 2019: for 2022 it lists 2017, 2018
        // and 2019.
        if (y < 2020) old << QStringLiteral("*.") + TSettingsModule::GetYearOldRycoExeName(ys);
    }
    both << QStringLiteral("*RycoZub");
    old << QStringLiteral("*.RycoZub");
    // One arg call fills all five places at once, so a percent sign inside a name or pattern is
    // not taken for a further place. %1 and %2 are each used twice.
    return QStringLiteral("Pliki %1, %2 (%3);;Pliki programu %1 (%4);;Pliki programu %2 (%5)")
        .arg(a, b, both.join(u' '), asystent.join(u' '), old.join(u' '));
}

QString TimeStamp() {
    // The clock is read once, so date and time belong together even at midnight. The parts are not
    // padded: 5 March 2023, 9:07:03 gives "2023_3_5 9_7_3", with no colon or slash, as the text
    // ends up in suggested file names.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return QStringLiteral("%1_%2_%3 %4_%5_%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

// The outer trim drops the joining blank when one part is missing. With both missing the result is
// empty, which GetSuggestName takes as "no name known".
QString PersonName(const QString& First, const QString& Last) {
    return (First.trimmed() + u' ' + Last.trimmed()).trimmed();
}

// A name of dots and blanks only would make a hidden or a folder-like file.
bool IsBlankFileName(const QString& Name) {
    // An empty name counts as blank too, since the loop then has nothing to object to. ".." and "
    // . " are blank, ".a" is not.
    for (QChar c : Name)
        if (c != u'.' && !c.isSpace()) return false;
    return true;
}

// The file's bytes as UTF-8 text, expanded when packed; empty, with the reason, when it cannot be read.
QString ReadUtf8File(const QString& FileName, QString& Error) {
    QByteArray bytes;
    try {
        // Loading stops at RozliczenieSizeLimit. Both failures end in an empty text with Error
        // filled, so the caller has to look at Error to tell a failed read from an empty file.
        LoadTextFile(FileName, bytes, RozliczenieSizeLimit);
    } catch (const ETextFileDamaged& e) {
        Error = DamagedPackedFileText(FileName, e.Message());
        return {};
    } catch (const ERycoError& e) {
        Error = e.Message();
        return {};
    }
    return QString::fromUtf8(bytes);
}

// A file that cannot be examined counts as not of the older line. The callers then go on to read
// it as a settlement, and that read deals with the failure.
bool IsOlderLineFile(const QString& FileName) {
    try {
        return TImportManager::IsOldRycoFile(FileName);
    } catch (const ERycoError&) {
        return false;
    }
}

// " dnia … o …" of a change behind the window, in local time.
QString ChangedWhenText(const QDateTime& When) {
    return QStringLiteral(" dnia %1 o %2")
        .arg(When.toString(QStringLiteral("dd.MM.yyyy")), When.toString(QStringLiteral("HH:mm:ss")));
}

// An earlier year's file read whole of which no form comes over: the file, the reader's reason when it gives
// one, and that nothing changed.
QString NothingCarriedText(const QString& FileName, const QString& Report) {
    return QStringLiteral("Import z pliku \"%1\" nie został wykonany.\r\n\r\n%2\r\n\r\nOtwarte rozliczenie "
                          "pozostało bez zmian.")
        .arg(FileName, Report.trimmed().isEmpty()
                           ? QStringLiteral("Plik nie zawiera formularzy, które można przenieść do tego "
                                            "rozliczenia.")
                           : Report.trimmed());
}

QString EarlierProgramFileText(const QString& FileName) {
    bool ok = false;
    // The year goes into the sentence only when it reads as a number above 1900; otherwise its
    // phrase is left out and the sentence still holds together.
    const int year = TImportManager::GetRokFromExtOldRycoFile(FileName).toInt(&ok);
    return QStringLiteral("Plik \"%1\" jest plikiem rozliczenia %2zapisanym przez program z poprzednich lat. "
                          "Dane z niego można przenieść poleceniem \"Import\" → \"Z poprzednich lat\".")
        .arg(FileName, ok && year > 1900 ? QStringLiteral("za %1 r. ").arg(year) : QString());
}

QString ChangedFileText(const QString& FileName, const QString& Changed) {
    return QStringLiteral(
               "Plik \"%1\" zmienił się na dysku, odkąd to okno go otworzyło lub ostatnio zapisało: "
               "%2.")
        .arg(FileName, Changed);
}

} // namespace main_form_file_commands_cpp

namespace uMainForm {

using namespace main_form_file_commands_cpp;

void TMainForm::ShowFileMessage(const QString& Text, int Icon, const QString& Button,
                                const QString& Caption) {
    // The box has a single button, so its answer is not looked at. An empty Caption stands for the
    // program's name.
    MessageBox(Text, Caption.isEmpty() ? ApplicationName() : Caption, Icon, {Button});
}

// ----- dialogs -----

QString TMainForm::RunOpenDialog() {
    const int year = YearOf(RozliczenieCore());
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // FImportOldFile decides the title, the filters and, below, which of the two remembered
    // folders the dialog starts in. ImportZPoprzednichLat raises it for the length of the command.
    if (FImportOldFile) {
        dialog.setWindowTitle(QStringLiteral("Import z rozliczenia z poprzednich lat"));
        dialog.setNameFilter(ImportFilter(year));
    } else {
        dialog.setWindowTitle(QStringLiteral("Otwórz"));
        dialog.setNameFilters({OwnFilter(year), QStringLiteral("Pliki foldera wymiany (*.RycoZub)")});
    }
    if (TSettingsModule* s = Settings()) {
        dialog.setDirectory(main_form_file_commands_cpp::DialogFolder(
            FImportOldFile ? s->GetLastImportDialogPath() : s->GetLastSLDialogPath()));
    }
    // An empty result means cancelled; Otworz stops on it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

QString TMainForm::RunSaveDialog(const QString& FileName, const QString& Folder) {
    const int year = YearOf(RozliczenieCore());
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(OwnFilter(year));
    // Qt adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(TSettingsModule::GetYearExeName(QString::number(year)));
    // Folder comes first and an absolute FileName overrides it below: with Folder "/c" and
    // FileName "/a/b.x" the dialog opens in "/a" with "b.x" filled in. A bare suggested name
    // leaves Folder in force.
    dialog.setDirectory(main_form_file_commands_cpp::DialogFolder(Folder));
    if (!FileName.isEmpty()) {
        const QFileInfo fi(FileName);
        if (fi.isAbsolute()) dialog.setDirectory(fi.absolutePath());
        dialog.selectFile(fi.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// Folder is both the starting place and the result. On cancel it keeps its value and the method
// returns false.
bool TMainForm::ChooseFolder(const QString& Caption, QString& Folder) {
    QFileDialog dialog(this, Caption, Folder);
    dialog.setObjectName(QStringLiteral("ChooseFolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    Folder = dialog.selectedFiles().front();
    return true;
}

bool TMainForm::ShowDBSaveDialog(IDocumentList* Record, bool& ExchangeFolder, QString& Replaces) {
    // Cleared before anything else, so the early return below does not leave a caller with a name
    // from an earlier call.
    Replaces.clear();
    auto* road = dynamic_cast<TDataBaseModuleRoad*>(Record);
    // Each step may be missing: another kind of document list, no module, no list or no current
    // record. All of these end in a null record, and the save then goes on without a name being
    // asked for.
    IRycoZubZeznania* list = road && road->Module() ? road->Module()->RycoZubZeznania() : nullptr;
    TIntfPtr<IRycoZubRecord> record = list ? list->GetCurrentRecord() : TIntfPtr<IRycoZubRecord>();
    // Only the program's own database gives records a name can be asked for.
    if (!record) return true;
    TDataBaseModule* module = road->Module();
    const QString own = record->GetID();
    // The record's own ID goes along with each name the dialog asks about. The captures are
    // copies, and the callback is needed only while the modal dialog runs.
    const auto holderOf = [module, own](const QString& Name) { return module->SavedRecordsNamed(Name, own); };
    return TDBSaveDialogForm::ShowFormModal(this, record.Get(), ExchangeFolder, holderOf, &Replaces);
}

// ----- opening -----

void TMainForm::Otworz() {
    QString chosen;
    // A name left by OpenFile replaces the dialog. "chosen" then stays empty, which tells
    // OpenChosenFile that no dialog folder is to be remembered.
    if (FHistoryFileOpen.isEmpty()) {
        chosen = RunOpenDialog();
        if (chosen.isEmpty()) return;
    }
    OpenChosenFile(FHistoryFileOpen.isEmpty() ? chosen : FHistoryFileOpen, chosen);
}

void TMainForm::OpenFile(const QString& FileName) {
    // The name is handed to Otworz through the field and cleared by TReset on every way out, an
    // exception included. Left behind, it would make the next Otworz open this file again instead
    // of showing the dialog.
    FHistoryFileOpen = FileName;
    struct TReset {
        TMainForm* F;
        ~TReset() { F->FHistoryFileOpen.clear(); }
    } reset{this};
    Otworz();
}

void TMainForm::ImportZPoprzednichLat() {
    // The flag must cover the whole of Otworz: RunOpenDialog reads it for the filters and
    // OpenChosenFile for its choice of path. The rollback restores it even after an exception.
    const QScopedValueRollback importing(FImportOldFile, true);
    Otworz();
}

// Works from questions to checks to the change itself. It first settles conflicts with other
// windows and the kind of import, then reads and checks the file, and only then hides the shown
// settlement through hideShown. After that the new one is built, given to the controller and
// shown. A new check belongs before hideShown, or a refused file would cost the person the open
// settlement.
void TMainForm::OpenChosenFile(const QString& FileName, const QString& DialogFileName) {
    TRozliczenieCore* core = RozliczenieCore();
    // Taken once at the start; the rest of the method goes by this copy.
    const bool import = FImportOldFile;
    const int year = YearOf(core);
    TBusyCursorScope busy;
    // What every way out leaves: no settlement held while none is shown, the flags down.
    struct TEnd {
        TMainForm* W;
        ~TEnd() {
            TRozliczenieCore* c = W->RozliczenieCore();
            // Covers a failure between giving the settlement to the controller and showing it, and
            // also the wizard path, where the settlement is held but not shown.
            if (c->Rozliczenie() && !W->FRozliczenieVisible) c->FreeAndNilRozliczenie();
            W->FLockOpenAddFormulList = false;
            W->FLoadingFile = false;
        }
    } end{this};
    // Raised only once TEnd exists, so no return or exception can leave it up.
    FLockOpenAddFormulList = true;
    // Import and ordinary opening remember their folders separately. A file that came through
    // OpenFile has no dialog name and changes neither. The whole file name is stored; DialogFolder
    // later reduces it to its folder.
    if (TSettingsModule* s = Settings(); s && !DialogFileName.isEmpty())
        import ? s->SetLastImportDialogPath(DialogFileName) : s->SetLastSLDialogPath(DialogFileName);
    // Two windows of one file would each write over what the other saved.
    if (TMainForm* holder = import ? nullptr : WindowHoldingFile(FileName);
        holder && !ConfirmOpenHeldElsewhere(
                      QStringLiteral("Plik \"%1\" jest już otwarty w innym oknie programu (okno %2). Otwarty "
                                     "także tutaj, byłby edytowany w dwóch oknach naraz.")
                          .arg(FileName)
                          .arg(holder->FMainFormIndex + 1),
                      holder))
        return;
    // A file the import dialog takes, brought in while a settlement is open: the person says first whether
    // it goes into the open one (the dialog then offers to merge the current forms) or a new one replaces it.
    if (import && FRozliczenieVisible && GoesToImportDialog(FileName, year)) {
        // Answer 2 gives up, 1 brings the file into the open settlement, and any other answer goes
        // on below, where the file replaces the open one.
        const int answer = TNewOrModifyDialog::ShowDialog(this);
        if (answer == 2) return;
        if (answer == 1) {
            ShowImportFormModalOpen(QFileInfo(FileName).absoluteFilePath());
            return;
        }
    }
    // The file is read and checked before the shown settlement goes: a file refused leaves it as it was.
    if (!QFileInfo(FileName).isFile()) {
        // A folder is refused here as well, since isFile is false for it.
        ShowFileMessage(QStringLiteral("Nie odnaleziono pliku."), MB_ICONWARNING);
        return;
    }
    // Hides the shown settlement (with the save question); false when it stays.
    const auto hideShown = [this, core] {
        SetRozliczenieVisible(false);
        // SetRozliczenieVisible does not return whether it succeeded. The flag still being up
        // means the settlement stays, and every caller must then stop.
        if (FRozliczenieVisible) return false;
        if (core->Rozliczenie()) core->FreeAndNilRozliczenie();
        return true;
    };
    // An exchange file of the database goes through the import dialog; cancelled, the window stays empty.
    if (QFileInfo(FileName).suffix().compare(QLatin1String("RycoZub"), Qt::CaseInsensitive) == 0) {
        // Opening and importing both come here, as the import flag is not looked at. When the
        // shown settlement stays, the file is left alone.
        if (hideShown()) ShowImportFormModalOpen(QFileInfo(FileName).absoluteFilePath());
        return;
    }
    try {
        const QString ext = (u'.' + QFileInfo(FileName).suffix()).toUpper();
        // An import is recognised by its pattern: in ".RYCO2021NG" the dot and "RYCO" take
        // positions 0 to 4, the year 5 to 8, and "NG" starts at 9. An ordinary opening wants
        // exactly the older line's extension for the window's year. Both sides are in capitals, so
        // case does not matter.
        const bool olderLine =
            import ? ext.startsWith(QLatin1String(".RYCO")) && ext.mid(9, 2) == QLatin1String("NG")
                   : ext == (u'.' + TSettingsModule::GetYearOldRycoExeName(QString::number(year))).toUpper();
        TCalcModuleNG* module = core->ActiveCalcModuleNG();
        // The extension alone does not decide: the module must read such files and the file itself
        // must prove to be one. The look into the file comes last, after the cheaper tests.
        if (olderLine && module && module->ReadNGFile() && IsOlderLineFile(FileName)) {
            // An import is read first by a controller of its own, while the shown settlement stays: a file
            // that carries no form leaves it as it was.
            if (import) {
                QString message;
                // The trial controller lives only in this block and works with the window's own
                // calculation module. "read" is declared after it and so is destroyed before it;
                // keep that order, as the settlement was made under this controller.
                TRozliczenieCore reader(nullptr);
                reader.SetActiveCalcModule(module);
                TImportManager* probe = reader.ImportManager();
                const std::unique_ptr<TRozliczenie> read =
                    probe ? probe->ImportOldRyco(FileName, message) : nullptr;
                if (!read) {
                    // Without a message from the reader the command ends silently.
                    if (!message.trimmed().isEmpty()) ShowFileMessage(message, MB_ICONWARNING);
                    return;
                }
                if (read->AllPITFormulList().empty()) {
                    ShowFileMessage(NothingCarriedText(FileName, message), MB_ICONWARNING);
                    return;
                }
            }
            // The trial result belonged to the other controller and is gone by now, so the file is
            // read once more for the window's own controller.
            if (!hideShown()) return;
            FLoadingFile = true;
            QString message;
            TImportManager* manager = core->ImportManager();
            std::unique_ptr<TRozliczenie> r = manager ? manager->ImportOldRyco(FileName, message) : nullptr;
            // The shown settlement has already been let go here, so a failure at this point leaves
            // the window empty.
            if (!r) {
                if (!message.trimmed().isEmpty()) ShowFileMessage(message, MB_ICONWARNING);
                return;
            }
            core->SetRozliczenie(std::move(r));
            SetRozliczenieVisible(true);
            // "r" was moved from, so the settlement is taken from the controller again. It is
            // marked after it is shown, since it exists in no file of this program yet.
            if (TRozliczenie* made = core->Rozliczenie()) made->MarkUnsaved();
            ShowFormsPage();
            // An import is saved under a name the person gives, not beside the earlier program's file.
            if (!import) SetCurrentFileName(FileName);
            FormulTreeUpdate();
            return;
        }
        // An earlier program's file is imported, not opened: the person is told where.
        if (!import && IsOlderLineFile(FileName)) {
            ShowFileMessage(EarlierProgramFileText(FileName), MB_ICONWARNING);
            return;
        }

        QString xml, error;
        // The file as it is read: a save asks before it writes over a later change.
        const TFileStamp read = FileStampOf(FileName);
        // The stamp above is taken before the read. A change that falls between the two then
        // differs from the stamp and is noticed at the next save; stamped after the read, it would
        // pass as the version the window holds.
        if (!ReadRozliczenieXMLFile(core, FileName, xml, error)) {
            ShowFileMessage(error, MB_ICONERROR);
            return;
        }
        // The document's parse is kept for its load; a file refused below lets go of it.
        const auto parsed = qScopeGuard([&xml] { ReleaseParsedRozliczenieXML(xml); });
        const QString rokText = GetRokRozliczeniaFromXML(xml);
        bool rokOk = false;
        // rokOk tells a missing or unreadable year from a real one; toInt alone would give 0 for
        // both.
        const int rok = rokText.trimmed().toInt(&rokOk);
        // A file of the window's own year brought in as an earlier one keeps its amounts through the dialog.
        if (import && rokOk && rok == year) {
            // With the window on 2022, a 2022 file picked through the import command goes to the
            // dialog, while a 2021 file goes on to ImportPrieviousYear below.
            if (hideShown()) ShowImportFormModalOpen(QFileInfo(FileName).absoluteFilePath());
            return;
        }
        // A refusal names the file and what it holds, as the reader's own refusals do.
        if (!import) {
            // For an import an unreadable year is not refused here; the import manager gets the
            // text and its report is shown.
            if (!rokOk) {
                ShowFileMessage(
                    QStringLiteral("Błędny rok zapisanego rozliczenia.\r\n%1")
                        .arg(rokText.trimmed().isEmpty()
                                 ? QStringLiteral("Plik \"%1\" nie podaje roku rozliczenia.").arg(FileName)
                                 : QStringLiteral("Plik \"%1\" podaje jako rok rozliczenia \"%2\".")
                                       .arg(FileName, rokText)),
                    MB_ICONERROR);
                return;
            }
            if (rok != year) {
                QString text = QStringLiteral("Program %appname% może otwierać pliki tylko za %rok% rok.");
                text.replace(QStringLiteral("%appname%"), ApplicationName());
                text.replace(QStringLiteral("%rok%"), QString::number(year), Qt::CaseInsensitive);
                ShowFileMessage(QStringLiteral("Plik \"%1\" zawiera rozliczenie za %2 rok.\r\n")
                                        .arg(FileName, QString::number(rok)) +
                                    text,
                                MB_ICONWARNING);
                return;
            }
        }
        // Two extensions are accepted, compared without regard to case. The test comes after the
        // year, so a file of another year is told about its year even when its extension is wrong
        // too.
        const bool ownExt =
            ext == (u'.' + DefaultExt()).toUpper() ||
            ext == (u'.' + TSettingsModule::GetAsystentExeName(QString::number(year))).toUpper();
        const bool ownYear = rokText.isEmpty() || (rokOk && rok == year);
        if (!import && !(ownExt && ownYear)) {
            ShowFileMessage(QStringLiteral("Program służy do otwierania plików z rozszerzeniem \".%ext%\".")
                                .replace(QStringLiteral("%ext%"), DefaultExt()),
                            MB_ICONWARNING);
            return;
        }
        // The settlement's kind, which its load requires, is looked at while the shown one is still there.
        if (const int kind = GetRodzajRozliczeniaFromXML(xml);
            !import && (kind < rrPodatnika || kind > rrMalzonkowOsobno)) {
            // The kind has to lie between rrPodatnika and rrMalzonkowOsobno. An import is not held
            // to this.
            ShowFileMessage(QStringLiteral("Nieprawidłowe dane. Nie zawierają rodzaju rozliczenia."),
                            MB_ICONERROR);
            return;
        }
        // The turning point: the refusals above leave the shown settlement untouched, while a
        // failure from here until the new one is shown leaves the window empty.
        if (!hideShown()) return;
        FLoadingFile = true;

        if (import) {
            TImportManager* manager = core->ImportManager();
            if (!manager) return;
            // The switch belongs to the import manager, which outlives this call, so its former
            // value is put back both after a normal return and before an exception goes on.
            const bool was = manager->ImportWithKwotyAutoryzacyjne();
            manager->SetImportWithKwotyAutoryzacyjne(true);
            QString report;
            std::unique_ptr<TRozliczenie> r;
            try {
                r = manager->ImportPrieviousYear(nullptr, xml, report, nullptr);
            } catch (...) {
                manager->SetImportWithKwotyAutoryzacyjne(was);
                throw;
            }
            manager->SetImportWithKwotyAutoryzacyjne(was);
            // The report is shown before the result is tested, so the person learns the reason
            // even when no settlement came out.
            if (!report.trimmed().isEmpty())
                ShowFileMessage(report, MB_ICONINFORMATION, QStringLiteral("Ok"),
                                QStringLiteral("Raport z importu"));
            if (!r) return;
            core->SetRozliczenie(std::move(r));
        } else {
            // The controller's own factory builds the settlement when one is set;
            // TRozliczenie_2022 is the fallback.
            core->SetRozliczenie(core->RozliczenieClass() ? core->RozliczenieClass()(core, xml)
                                                          : TRozliczenie_2022::Recreate(core, xml));
        }
        // A file of a wizard (its data kept in a PIT-OP-BIS form) opens that wizard, which reads the data
        // from the settlement held meanwhile; the window then frees it. A PIT-WZ request in the form opens
        // the PIT-WZ wizard, any other such form the PIT-OP one; the year's PIT/WZ annexes open as forms.
        TRozliczenie* held = core->Rozliczenie();
        // StoredPITWZData returns text only when the form has a filled "PITWZ.Data" box, so an
        // empty result, as for a plain PIT-OP file, chooses the PIT-OP wizard.
        const QString wizard =
            held && !StoredPITWZData(held).isEmpty() ? uMainFormWindows::cWZForm : uMainFormWindows::cOPForm;
        if (!import && held && !held->FormulListByClass<uRozliczenie::TPITOPBIS>().empty() &&
            IsMainFormWindowRegistered(wizard)) {
            // Lowered by hand because TEnd does it only when this method ends, and the wizard runs
            // before that.
            FLoadingFile = false;
            // The held settlement is the file as read: the wizard's printing finds it saved.
            SetCurrentFileName(FileName);
            held->ResetModified();
            // The wizard is worked in: no busy cursor over it.
            PopBusyCursor();
            try {
                ShowMainFormWindow(wizard, this, FileName);
            } catch (...) {
                // A file the wizard could not open leaves neither its name nor a recent-files entry behind.
                PushBusyCursor();
                SetCurrentFileName(QString());
                throw;
            }
            // Makes good the pop before the wizard, so that "busy" finds the cursor count as it
            // left it when it goes out of scope. The exception path does the same.
            PushBusyCursor();
            if (THistoryOpenFilesModule* h = History()) h->Add(FileName);
            // The window itself shows no settlement after the wizard, so it must not keep the
            // file's name. TEnd frees the settlement after this return.
            SetCurrentFileName(QString());
            return;
        }
        {
            // The flag is up only while the settlement is being shown. Calculate and then
            // UpdateControls follow below, so the controls are brought up to date from calculated
            // amounts.
            const QScopedValueRollback deferred(FUpdateControlsAfterLoad, true);
            SetRozliczenieVisible(true);
        }
        FLoadingFile = false;
        if (TRozliczenie* r = core->Rozliczenie(); r && FRozliczenieVisible) {
            r->Calculate();
            core->UpdateControls();
        }
        // If the settlement did not become visible, the window takes neither the name nor the
        // stamp, and the recent-files list stays as it was.
        if (!import && FRozliczenieVisible) {
            SetCurrentFileName(FileName);
            // The stamp from before the read, not a new one: a new one would hide a change made
            // during the load.
            FFileStamp = read;
            if (THistoryOpenFilesModule* h = History()) h->Add(FileName);
            // Comes after Calculate, so that what loading and calculating altered does not count
            // as the person's own change.
            if (TRozliczenie* r = core->Rozliczenie()) r->ResetModified();
        } else if (TRozliczenie* r = core->Rozliczenie(); import && r && FRozliczenieVisible) {
            // An import has no file of its own yet: it stays unsaved and gets no name, so the
            // first Zapisz asks for one.
            r->MarkUnsaved();
        }
    } catch (const ERycoError& e) {
        // Only the program's own errors end in a message here. Other exceptions go on to the
        // caller, with TEnd still putting the flags back.
        ShowFileMessage(e.Message(), MB_ICONERROR);
    }
}

bool TMainForm::GoesToImportDialog(const QString& FileName, int Year) {
    // Decides as OpenChosenFile will, but ahead of it, so that the question is put only for files
    // that end in the import dialog. An exchange file is known by its suffix alone, without being
    // read.
    if (QFileInfo(FileName).suffix().compare(QLatin1String("RycoZub"), Qt::CaseInsensitive) == 0) return true;
    if (IsOlderLineFile(FileName)) return false;
    QString xml, error;
    // An unreadable file gives false without a message; OpenChosenFile reads it again and reports
    // the reason.
    if (!QFileInfo(FileName).isFile() || !ReadRozliczenieXMLFile(RozliczenieCore(), FileName, xml, error))
        return false;
    // This read was only a look, so the kept parse is let go at once.
    ReleaseParsedRozliczenieXML(xml);
    bool ok = false;
    // toInt runs first and sets ok, which is tested after it. Without that test a year that is no
    // number would read as 0 and match a Year of 0.
    return GetRokRozliczeniaFromXML(xml).trimmed().toInt(&ok) == Year && ok;
}

bool TMainForm::ShowImportFormModalOpen(const QString& FileName) {
    return TImportForm::ShowFormModalOpen(this, FileName);
}

void TMainForm::ImportOldSlowniki(int Year, const QString&) {
    TCalcModulesNG* modules = Core ? Core->CalcModulesNG() : nullptr;
    TCalcModuleNG* module = modules ? modules->GetCalcModuleNG(Year) : nullptr;
    // A module can only have been found through Core, so Core needs no second test here.
    if (module) ::ImportOldSlowniki(Year, module->GetResourceHandle(), Core->FieldHistoryModule());
}

bool TMainForm::ShowKwotaAutoryzacyjna(int64_t& KwotaRaw) {
    const TCurrencyRecord r = TDocumentListKwotyAutoryzacyjneForm::ShowFormModal(this, 0);
    // KwotaRaw is written only when an amount was chosen; otherwise the caller's value stays.
    if (r.Empty()) return false;
    KwotaRaw = r.Value.Raw;
    return true;
}

// Takes a settlement from text instead of a file. It builds and calculates it in the window's
// controller but does not show it or give it a file name; that is left to the caller. False means
// nothing was opened, and apart from blank text the reason has been shown.
bool TMainForm::OpenRozliczenieFromXML(const QString& XML) {
    if (XML.trimmed().isEmpty()) return false;
    // Text handed over directly has not passed LoadTextFile, so the limit is applied here as well.
    if (XML.size() > RozliczenieSizeLimit) {
        ShowFileMessage(RozliczenieTooLargeText(), MB_ICONERROR);
        return false;
    }
    TBusyCursorScope busy;
    static const QString attribute = QStringLiteral("ROKROZLICZENIA=\"");
    const qsizetype at = XML.indexOf(attribute);
    bool ok = false;
    // Takes the four characters after the opening quote: ROKROZLICZENIA="2022" gives 2022. A
    // missing attribute leaves ok false, and so does a shorter value, because the closing quote
    // falls into the four; both get the same message.
    const int year = at >= 0 ? XML.mid(at + attribute.size(), 4).toInt(&ok) : 0;
    if (!ok) {
        ShowFileMessage(QStringLiteral("Nieprawidłowe dane. Nie zawierają roku rozliczenia."),
                        MB_ICONINFORMATION, QStringLiteral("Ok"));
        return false;
    }
    // The year in the text picks the module, not the year the window had before.
    TCalcModuleNG* module =
        Core && Core->CalcModulesNG() ? Core->CalcModulesNG()->GetCalcModuleNG(year) : nullptr;
    if (!module) {
        ShowFileMessage(
            QStringLiteral(
                "Dane są za rok podatkowy %1. Program w tej wersji nie zawiera rozliczenia za rok %1.")
                .arg(year),
            MB_ICONINFORMATION, QStringLiteral("Ok"));
        return false;
    }
    TRozliczenieCore* core = RozliczenieCore();
    try {
        // The module of the text's year is made active before the settlement is built, so that it
        // is built under the right year.
        core->SetActiveCalcModule(module);
        core->SetRozliczenie(core->RozliczenieClass() ? core->RozliczenieClass()(core, XML)
                                                      : TRozliczenie_2022::Recreate(core, XML));
    } catch (const ERycoError& e) {
        ShowFileMessage(e.Message(), MB_ICONERROR);
        return false;
    }
    TRozliczenie* r = core->Rozliczenie();
    if (auto* set = dynamic_cast<IDataTransferSet*>(r->CustomDataTransferSet())) set->RemoveShortLocks();
    r->ToCalculate();
    r->Calculate();
    FormulTreeUpdate();
    // Reached only on success; each failure above returns before it.
    FOpenedFromText = true;
    return true;
}

bool TMainForm::OpenRozliczenieFromXMLFile(const QString& FileName, bool DeleteAfter) {
    if (!QFileInfo(FileName).isFile()) {
        ShowFileMessage(QStringLiteral("Nie znalazłem pliku: ") + FileName, MB_ICONWARNING);
        return false;
    }
    QString error;
    const QString xml = ReadUtf8File(FileName, error);
    // After a failed read the text is empty, and OpenRozliczenieFromXML turns blank text down
    // without a message of its own, so the person sees one message only.
    if (!error.isEmpty()) ShowFileMessage(error, MB_ICONERROR);
    const bool result = OpenRozliczenieFromXML(xml);
    // With DeleteAfter the file goes whether or not it could be opened, so a caller must pass true
    // only for a file it can do without.
    if (DeleteAfter) QFile::remove(FileName);
    return result;
}

bool TMainForm::OpenRozliczenieFromClipboard() {
    return OpenRozliczenieFromXML(GetClipboardText());
}

// ----- saving -----

bool TMainForm::ConfirmSaveWithoutForms() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    // True without a question when there is no settlement or it has at least one form. Otherwise
    // only the first button, index 0, lets the save go on.
    if (!r || !r->AllPITFormulList().empty()) return true;
    return MessageBox(QStringLiteral("Rozliczenie nie zawiera formularzy, czy kontynuować zapis?"),
                      ApplicationName(), MB_ICONQUESTION,
                      {QStringLiteral("Tak"), QStringLiteral("Anuluj")}) == 0;
}

void TMainForm::Zapisz() {
    const QScopedValueRollback saving(FSaving, true);
    // The consent holds for one save. It is read and cleared in one step, before any return, so a
    // save that stops early cannot leave it for a later one.
    const bool agreed = std::exchange(FOverwriteAgreed, false);
    if (!LeaveAsystentPage()) return;
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    if (!FRozliczenieVisible || !r) return;
    // Put down before the attempt; IsSaved and ZapiszDoBazy read it afterwards to learn whether
    // something was really saved.
    FSaved = false;
    // A settlement of a database record saves into its record, its exchange copy with it: a file is written
    // only where the person chooses one ("Zapisz jako..."). A copy made of a record becomes a record of its
    // own, named in the database's dialog.
    if (ShowsDataBaseRecord() || (FDataBaseCopy && !QFileInfo(FCurrentFileName.trimmed()).isAbsolute())) {
        if (!ConfirmSaveWithoutForms()) return;
        core->FormulControlResetFocus();
        // A pending correction makes this a new record; otherwise the current record is written.
        ZapiszDoBazy(FOverrideSaveAsQuery);
        return;
    }
    // A name without a folder (a database record's caption) is no file to write to.
    if (FCurrentFileName.trimmed().isEmpty() || !QFileInfo(FCurrentFileName).isAbsolute() ||
        FOverrideSaveAsQuery) {
        // A correction goes this way even when the window has a proper file name, so the file it
        // was made from is not written over.
        ZapiszJako(false, true);
        return;
    }
    // Asked only now because ZapiszJako puts the same question itself; placed higher, it would
    // come twice.
    if (!ConfirmSaveWithoutForms()) return;
    // The person is asked only if the file really changed and no consent was given beforehand.
    // Declining leaves both the file and the window as they are.
    if (const QString changed = FileChangedBehind();
        !changed.isEmpty() && !agreed && !ConfirmWriteOverChangedFile(changed))
        return;
    // The focus is reset before SaveRozliczenie takes the XML; keep this order.
    core->FormulControlResetFocus();
    // The stamp is renewed after a successful write, or the next save would take this window's own
    // write for someone else's change. A failed write keeps the old stamp.
    if (SaveRozliczenie(r, FCurrentFileName, true, true)) FFileStamp = FileStampOf(FCurrentFileName);
}

void TMainForm::ZapiszDoBazy(bool AsNewRecord) {
    TRozliczenieCore* core = RozliczenieCore();
    if (!AsNewRecord) {
        // The second argument is false during a quiet save.
        core->DataBaseSave(false, !FQuietSave);
        return;
    }
    // A correction made of the record is a record of its own, named in the dialog; the window keeps the old
    // record when none is made.
    core->DataBaseSaveCurrentRecordID();
    // The order matters: the record's ID is put aside above, then cleared, and only then does the
    // save run in save-as mode, so it has no old record to write into.
    core->DataBaseClearCurrentRecord();
    core->SetDataBaseSaveAsMode(true);
    core->DataBaseSave(false, !FQuietSave);
    core->SetDataBaseSaveAsMode(false);
    // Zapisz put FSaved down before calling, so if it is still down no new record was made, and
    // the window goes back to the old one.
    if (!FSaved) core->DataBaseLoadCurrentRecordID();
}

void TMainForm::ZapiszJako(bool Copy, bool Packed) {
    const QScopedValueRollback saving(FSaving, true);
    if (!LeaveAsystentPage()) return;
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    if (!FRozliczenieVisible || !r) return;
    if (!ConfirmSaveWithoutForms()) return;
    // Put down only after the questions that may still end the command.
    FSaved = false;
    core->FormulControlResetFocus();
    // A copy is offered under the window's present name. A real "save as" gets a name made from
    // the people and forms, because the present one may be the file a correction was made from.
    const QString proposed =
        Copy && !FCurrentFileName.trimmed().isEmpty() ? FCurrentFileName : GetSuggestName(r, false);
    const QString chosen =
        RunSaveDialog(proposed, Settings() ? Settings()->GetLastSLDialogPath() : QString());
    // Cancelling changes neither the name nor the remembered folder.
    if (chosen.isEmpty()) return;
    // The settlement first; the window takes the name of a file that was written.
    const QString target = AddExtToFileName(chosen);
    // For a copy the last argument is false: the settlement stays modified if it was, and the
    // window keeps its name, stamp and recent-files list.
    const bool written = SaveRozliczenie(r, target, Packed, !Copy);
    if (written && !Copy) {
        SetCurrentFileName(target);
        FFileStamp = FileStampOf(target);
        if (THistoryOpenFilesModule* h = History()) h->Add(target);
    }
    // The folder is remembered even if the write failed, so the next dialog opens where the person
    // last was.
    if (TSettingsModule* s = Settings()) s->SetLastSLDialogPath(chosen);
}

bool TMainForm::SaveRozliczenie(TRozliczenie* Rozliczenie, const QString& FileName, bool Packed,
                                bool UpdateStatuses) {
    if (!Rozliczenie) return false;
    bool written = false;
    QString error;
    {
        TBusyCursorScope busy;
        // Callers may pass a name that already has its extension; adding it again changes nothing
        // then.
        written = WriteRozliczenieXMLFile(AddExtToFileName(FileName), Rozliczenie->GetXML(), Packed, error);
        FOverrideSaveAsQuery = false;
        // UpdateStatuses is false for a copy, which must not make the window's own settlement look
        // saved.
        if (written && UpdateStatuses) {
            FSaved = true;
            Rozliczenie->ResetModified();
        }
    }
    // Shown after the inner block has ended, so the busy cursor does not stay over the message.
    if (!written)
        ShowFileMessage(error.isEmpty() ? QStringLiteral("Nie udało się zapisać pliku.") : error,
                        MB_ICONERROR);
    return written;
}

TMainForm::TFileStamp TMainForm::FileStampOf(const QString& FileName) {
    TFileStamp stamp;
    struct stat st {};
    // No name, or a file that cannot be looked up, gives a stamp with Known false.
    // FileChangedBehind then sees no change to ask about.
    if (FileName.trimmed().isEmpty() || ::stat(QFile::encodeName(FileName).constData(), &st) != 0)
        return stamp;
    stamp.Known = true;
    stamp.Device = quint64(st.st_dev);
    stamp.Inode = quint64(st.st_ino);
    stamp.Size = qint64(st.st_size);
    // Seconds and nanoseconds become one number: 5 s and 20 ns give 5000000020.
    stamp.ModifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    QFile f(FileName);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The digest covers the whole content, so a file touched or copied back unchanged can be told
    // from one really changed. If it cannot be read the digest stays empty, and FileChangedBehind
    // does not compare empty ones.
    if (f.open(QIODevice::ReadOnly) && hash.addData(&f)) stamp.Digest = hash.result();
    return stamp;
}

bool TMainForm::ConfirmOpenHeldElsewhere(const QString& Held, TMainForm* Holder) {
    const QString answer = TMessageBoxForm::Show(
        this, ApplicationName(), Held + QStringLiteral("\r\n\r\nCzy przejść do tamtego okna?"),
        KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Przejdź"), true, true, true),
         TMessageBoxButton::Create(QStringLiteral("Otwórz tutaj"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
    // Answers come back as the button's caption, so these texts must match the captions above
    // letter for letter. True means "open here too"; going to the other window and cancelling both
    // give false, as the caller must open nothing in either case.
    if (answer == QStringLiteral("Otwórz tutaj")) return true;
    if (answer == QStringLiteral("Przejdź")) {
        Holder->BringToFront();
        Holder->activateWindow();
    }
    return false;
}

TMainForm* TMainForm::WindowHoldingRecord(const QString& ID) const {
    // An empty ID must not be searched for: a window with only one of its two IDs filled would
    // match it.
    if (ID.isEmpty() || !Core) return nullptr;
    for (::TMainFormBase* b : Core->MainFormList()) {
        auto* w = dynamic_cast<TMainForm*>(b);
        // This window is left out, and so are windows that show nothing or work on a file. Both
        // the current and the temporary ID count, as a record may be held under either.
        if (w && w != this && w->FRozliczenieVisible && w->ShowsDataBaseRecord() &&
            (w->RozliczenieCore()->DataBaseCurrentRecordID() == ID ||
             w->RozliczenieCore()->DataBaseTermoraryRecordID() == ID))
            return w;
    }
    return nullptr;
}

bool TMainForm::ConfirmOpenRecord(const QString& ID) {
    // With no other holder the answer is true and no question is put.
    TMainForm* holder = WindowHoldingRecord(ID);
    return !holder ||
           ConfirmOpenHeldElsewhere(
               QStringLiteral(
                   "Rozliczenie \"%1\" z bazy rozliczeń jest już otwarte w innym oknie programu (okno "
                   "%2). Otwarte także tutaj, byłoby edytowane w dwóch oknach naraz.")
                   .arg(holder->CurrentFileName())
                   .arg(holder->FMainFormIndex + 1),
               holder);
}

bool TMainForm::ConfirmWriteOverChangedRecord(const QString& Caption, const QDateTime& ModifiedUtc) {
    QString who = QStringLiteral("zmieniono je w innym uruchomieniu programu lub na innym komputerze");
    const QString own = RozliczenieCore()->DataBaseCurrentRecordID();
    // Another window is named only if it holds the same record and its stamp equals the time of
    // the change, which means the change is its own save. Otherwise the text speaks of another run
    // or computer.
    if (Core)
        for (::TMainFormBase* b : Core->MainFormList())
            if (auto* w = dynamic_cast<TMainForm*>(b);
                w && w != this && w->RozliczenieCore()->DataBaseCurrentRecordID() == own &&
                w->RozliczenieCore()->DataBaseStamp() == ModifiedUtc)
                who =
                    QStringLiteral("zapisano je w innym oknie programu (okno %1)").arg(w->FMainFormIndex + 1);
    // The store's time is in UTC; the person is shown local time.
    return ConfirmWriteOver(
        QStringLiteral("Rozliczenie \"%1\" zmieniło się w bazie rozliczeń, odkąd to okno je otworzyło lub "
                       "ostatnio zapisało: %2%3.")
            .arg(Caption, who, ChangedWhenText(ModifiedUtc.toLocalTime())));
}

TMainForm* TMainForm::WindowHoldingFile(const QString& FileName) const {
    // The canonical path follows symbolic links and removes "..", so two ways of writing one
    // file's path compare equal. It is empty for a file that does not exist, which no window is
    // then said to hold.
    const QString file = QFileInfo(FileName).canonicalFilePath();
    if (file.isEmpty() || !Core) return nullptr;
    for (::TMainFormBase* b : Core->MainFormList()) {
        auto* w = dynamic_cast<TMainForm*>(b);
        // A window on a database record has a caption instead of a path; the isAbsolute test keeps
        // such a caption from being looked up as a file.
        if (w && w != this && w->FRozliczenieVisible && QFileInfo(w->FCurrentFileName).isAbsolute() &&
            QFileInfo(w->FCurrentFileName).canonicalFilePath() == file)
            return w;
    }
    return nullptr;
}

QString TMainForm::FileChangedBehind() const {
    // Nothing to compare with when no stamp was taken, or when the window's name is no path.
    if (!FFileStamp.Known || !QFileInfo(FCurrentFileName).isAbsolute()) return {};
    // This reads the whole file for its digest. A different time or size alone is not yet a
    // change: below, equal digests settle it.
    const TFileStamp now = FileStampOf(FCurrentFileName);
    // A file gone is no one's later change: writing it loses nothing; nor is one written again as it was.
    if (!now.Known || now == FFileStamp || (!now.Digest.isEmpty() && now.Digest == FFileStamp.Digest))
        return {};
    QString who = QStringLiteral("zmienił go inny program lub inne uruchomienie programu");
    const QString file = QFileInfo(FCurrentFileName).canonicalFilePath();
    // A window whose stamp equals the file's present state is the one that wrote it last. This
    // window's own stamp is known to differ at this point.
    if (Core)
        for (::TMainFormBase* b : Core->MainFormList())
            if (auto* w = dynamic_cast<TMainForm*>(b);
                w && w != this && w->FFileStamp == now &&
                QFileInfo(w->FCurrentFileName).canonicalFilePath() == file)
                who =
                    QStringLiteral("zapisano go w innym oknie programu (okno %1)").arg(w->FMainFormIndex + 1);
    // Nanoseconds divided by a million give the milliseconds Qt wants: 1700000000123456789 becomes
    // 1700000000123. The reason and the time join without a separator, since ChangedWhenText
    // begins with a blank.
    return who + ChangedWhenText(QDateTime::fromMSecsSinceEpoch(now.ModifiedNs / 1000000));
}

bool TMainForm::ConfirmWriteOverChangedFile(const QString& Changed) {
    return ConfirmWriteOver(ChangedFileText(FCurrentFileName, Changed));
}

bool TMainForm::ConfirmWriteOver(const QString& Changed) {
    const QString answer = TMessageBoxForm::Show(
        this, ApplicationName(),
        Changed + QStringLiteral(
                      "\r\n\r\nZapis zastąpi tamte zmiany rozliczeniem z tego okna. Czy zapisać mimo to?"),
        KitIcons().Warning,
        {TMessageBoxButton::Create(QStringLiteral("Zapisz mimo to"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), true, true, true)});
    // Only this caption counts as consent; every other answer keeps the stored changes.
    return answer == QLatin1String("Zapisz mimo to");
}

int TMainForm::ShowChangedFileCloseBox(const QString& Changed) {
    const QString answer = TMessageBoxForm::Show(
        this, ApplicationName(),
        ChangedFileText(FCurrentFileName, Changed) +
            QStringLiteral(
                "\r\n\r\nRozliczenie w tym oknie różni się więc od zapisanego w pliku. Czy zapisać je "
                "w pliku w miejsce tamtych zmian?"),
        KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Zapisz"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Nie zapisuj"), true, true, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
    // The results are 0 to save, 1 to leave the file as it is and 2 to cancel. An answer that is
    // neither of the first two captions counts as cancel.
    if (answer == QLatin1String("Zapisz")) return 0;
    if (answer == QLatin1String("Nie zapisuj")) return 1;
    return 2;
}

QString TMainForm::AddExtToFileName(const QString& FileName) const {
    const QString ext = u'.' + DefaultExt();
    // Compared in capitals, so with the extension Ryco2022Kvo the name "a.RYCO2022KVO" is returned
    // as written. Another extension is kept and the program's own added: "a.txt" becomes
    // "a.txt.Ryco2022Kvo".
    const qsizetype at = FileName.toUpper().indexOf(ext.toUpper());
    if (at >= 0 && at + ext.size() == FileName.size()) return FileName;
    return FileName + ext;
}

bool TMainForm::IsSaved(QObject* Owner) {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    // Without a settlement there is nothing to save first (a wizard prints its own statement).
    if (!r || (!r->Modified() && !FCurrentFileName.trimmed().isEmpty())) return true;
    // Asked when there are changes or when the window has no name yet, even if nothing was
    // modified.
    const QString answer = TMessageBoxForm::Show(
        Owner ? Owner : this, ApplicationName(),
        QStringLiteral("Wykonywana czynność wymaga zapisania rozliczenia.\r\n\r\nCzy zapisać?"),
        KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Zapisz"), true, true, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
    if (answer != QLatin1String("Zapisz")) return false;
    Zapisz();
    // Zapisz returns no result, so FSaved tells it: a save dialog cancelled on the way gives false
    // here.
    return FSaved;
}

// ----- names -----

QString TMainForm::GetSuggestName(TRozliczenie* Rozliczenie, bool AddYear) {
    // This name needs no cleaning: it holds letters, digits, blanks and underscores only.
    if (!Rozliczenie) return QStringLiteral("Rozliczenie ") + TimeStamp();
    QString podatnik, malzonek;
    const auto& all = Rozliczenie->AllPITFormulList();
    if (Rozliczenie->RodzajRozliczenia() == rrMalzonkowRazem) {
        QString firstP, firstM;
        for (TPITFormul* f : all) {
            // Only joint forms can name both spouses, so the others are passed over here and used
            // by firstOf below.
            if (!Rozliczenie->IsFormulJoint(f->FormulName().Index)) continue;
            const QString p = PersonName(f->GetImiePodatnika(), f->GetNazwiskoPodatnika());
            const QString m = PersonName(f->GetImieMalzonka(), f->GetNazwiskoMalzonka());
            // The first form that names both people wins. Until one turns up, the first taxpayer
            // name and the first spouse name seen are kept, perhaps from different forms, and used
            // after the loop if none was complete.
            if (!p.isEmpty() && !m.isEmpty()) {
                podatnik = p, malzonek = m;
                break;
            }
            if (firstP.isEmpty()) firstP = p;
            if (firstM.isEmpty()) firstM = m;
        }
        if (podatnik.isEmpty() && malzonek.isEmpty()) podatnik = firstP, malzonek = firstM;
    }
    // Looks for the first form of the given person with a name in it. On a spouse's own form that
    // name stands in the taxpayer's boxes, so these are read for both people.
    const auto firstOf = [&all](TKogoDanePIT Kogo) {
        for (TPITFormul* f : all)
            if (f->Kogo() == Kogo)
                if (const QString n = PersonName(f->GetImiePodatnika(), f->GetNazwiskoPodatnika());
                    !n.isEmpty())
                    return n;
        return QString();
    };
    if (podatnik.isEmpty()) podatnik = firstOf(kogo_podatnika);
    if (malzonek.isEmpty()) malzonek = firstOf(kogo_malzonka);
    // With AddYear and the year 2022 the name starts "Rozliczenie - 2022, ". If nobody's name is
    // known the prefix is not used and the time stamp takes its place.
    const QString prefix = AddYear ? QStringLiteral("Rozliczenie - %1, ").arg(YearOf(RozliczenieCore()))
                                   : QStringLiteral("Rozliczenie ");
    // With "A B" and "C D" this gives "Rozliczenie A B i C D". With one name missing the two are
    // simply put together, as the missing one is empty.
    QString result;
    if (!podatnik.isEmpty() && !malzonek.isEmpty())
        result = prefix + podatnik + QStringLiteral(" i ") + malzonek;
    else if (!podatnik.isEmpty() || !malzonek.isEmpty())
        result = prefix + podatnik + malzonek;
    else
        result = QStringLiteral("Rozliczenie ") + TimeStamp();
    QStringList kinds;
    // The captions of the collections that have forms are added, each once however many forms it
    // has, separated by commas.
    TFormulCollections& collections = Rozliczenie->FormulCollections();
    for (int i = 0; i < collections.Count(); ++i)
        if (TFormulCollection* c = collections.Items(i); c->Count() > 0) kinds << c->FormulName().Caption;
    if (!result.isEmpty() && !kinds.isEmpty()) result += u' ' + kinds.join(QStringLiteral(", "));
    if (FIsDialog0006646_Copy) result += QStringLiteral("(kopia)");
    // Cleaned last, so that people's names and form captions pass through it too.
    return SanitizeFileName(result);
}

QString TMainForm::GetSuggestNameToPrint(TRozliczenie* Rozliczenie) {
    // A window that has a name prints under it, whether it is a path or a record's caption.
    return FCurrentFileName.trimmed().isEmpty() ? GetSuggestName(Rozliczenie, false) : FCurrentFileName;
}

bool TMainForm::ShowsDataBaseRecord() const {
    const TRozliczenieCore* core = RozliczenieCore();
    // An ID alone is not enough: once the settlement was saved to a file, the name is an absolute
    // path and the window counts as a file's, even if the controller still has an ID. Saving,
    // renaming and the search for other holders go by this.
    return core && core->Rozliczenie() &&
           !(core->DataBaseCurrentRecordID().isEmpty() && core->DataBaseTermoraryRecordID().isEmpty()) &&
           !QFileInfo(FCurrentFileName.trimmed()).isAbsolute();
}

void TMainForm::ZmienNazwe() {
    if (ShowsDataBaseRecord()) {
        ZmienNazweRekordu();
        return;
    }
    const QString old = FCurrentFileName;
    const QFileInfo fi(old);
    // Only the last suffix is left out of the name being edited, so "a.b.Ryco2022Kvo" is shown as
    // "a.b". The notes are asked for by the shared dialog but not used for a file.
    QString name = fi.completeBaseName(), notes;
    if (old.trimmed().isEmpty() || !TDBRenameRecordForm::ShowFormModal(this, name, notes)) return;
    if (!TDBRenameRecordForm::ShowQuestionDialog(this, fi.completeBaseName(), name)) return;
    const QString clean = SanitizeFileName(name);
    // The suffix is put back, so the person cannot change the file's type: "/d/a.Ryco2022Kvo"
    // renamed to "c" becomes "/d/c.Ryco2022Kvo".
    const QString target =
        fi.dir().filePath(clean + (fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix()));
    // The move stays in the file's folder and never replaces another file.
    if (IsBlankFileName(clean) || !fi.isAbsolute() || !fi.isFile() || QFileInfo::exists(target) ||
        !QFile::rename(old, target)) {
        // All the refusals and a failed move share one message, and the window keeps its old name.
        ShowFileMessage(QStringLiteral("Wystąpił błąd podczas zmiany nazwy pliku."), MB_ICONERROR);
        return;
    }
    // The recent-files list and the window follow only after the file has really moved.
    if (THistoryOpenFilesModule* h = History()) h->Rename(old, target);
    SetCurrentFileName(target);
}

// A record's name is no path: the store renames the record, and its exchange copy with it.
void TMainForm::ZmienNazweRekordu() {
    TRozliczenieCore* core = RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    IDataBaseModule* db = core->DataBaseModule();
    // The current record goes first; the temporary ID is used when there is no current one. The
    // caller has checked that at least one is filled.
    const QString id = core->DataBaseCurrentRecordID().isEmpty() ? core->DataBaseTermoraryRecordID()
                                                                 : core->DataBaseCurrentRecordID();
    const QString old = FCurrentFileName;
    // Both go into the dialog as proposals and come back edited; the settlement itself is not
    // touched yet.
    QString name = old, notes = r->Opis();
    if (!db || !TDBRenameRecordForm::ShowFormModal(this, name, notes)) return;
    if (!TDBRenameRecordForm::ShowQuestionDialog(this, old, name)) return;
    // If the store refuses, the window keeps the old caption and notes, so the two do not drift
    // apart.
    if (!db->RenameCaption(id, name, notes)) return;
    // The rename is this window's own change of the record: no later save asks about it.
    core->DataBaseTakeStamp();
    r->SetOpis(notes);
    SetCurrentFileName(name);
}

void TMainForm::KopiujRozliczenie() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    // The clipboard gets the settlement's XML, the form of text OpenRozliczenieFromClipboard
    // takes. The message appears only if the copying succeeded.
    if (SetClipboardText(r->GetXML()))
        ShowFileMessage(QStringLiteral("Dane zostały skopiowane do schowka."), MB_ICONINFORMATION,
                        QStringLiteral("Ok"));
}

// ----- the wizards' files -----

void TMainForm::SaveWizardFile(QObject*, const QString& CollectionSymbol, const QString& Analytic,
                               const QString& Value, QString& FileName, bool DialogFolder, bool& Saved) {
    // Put down first, so each early return below reports "not saved" and leaves FileName as it
    // came.
    Saved = false;
    QString name = FileName.trimmed();
    // An absolute name is written to without a dialog. An empty or bare name leads to one,
    // proposing the suggested name or the bare name without its suffix.
    if (name.isEmpty() || !QFileInfo(name).isAbsolute()) {
        const QString suggestion = GetSuggestName(RozliczenieCore()->Rozliczenie(), false);
        const QString proposed = name.isEmpty() ? suggestion : QFileInfo(name).completeBaseName();
        // Without DialogFolder the dialog gets an empty folder, which DialogFolder() turns into
        // the documents folder, and the choice is not remembered either.
        const QString chosen = RunSaveDialog(
            proposed, DialogFolder && Settings() ? Settings()->GetLastSLDialogPath() : QString());
        if (chosen.isEmpty()) return;
        if (DialogFolder)
            if (TSettingsModule* s = Settings()) s->SetLastSLDialogPath(chosen);
        name = AddExtToFileName(chosen);
    }
    TRozliczenieCore* core = RozliczenieCore();
    // The data travels in a settlement made for this one file and freed on return; the one the
    // window may hold is not changed.
    auto temporary = std::make_unique<TRozliczenie_2022>(core, rrPodatnika);
    TPITFormul* form = temporary->AddFormul(CollectionSymbol, kogo_podatnika);
    // Each link may be null; a missing form or data set ends in the same refusal as a missing box.
    IDataTransferForm* data = form ? form->DataTransferForm() : nullptr;
    TIntfPtr<IDataTransferItem> item =
        data ? data->FindItemByAnalytic(Analytic) : TIntfPtr<IDataTransferItem>();
    // Without the box the statement's data would be lost: nothing is written.
    if (!item) {
        ShowFileMessage(QStringLiteral("Nie można zapisać danych formularza: brak pola ") + Analytic + u'.',
                        MB_ICONERROR);
        return;
    }
    item->SetAsText(Value);
    // The wizard takes the name of a file that was written.
    if (!SaveRozliczenie(temporary.get(), name, true, true)) return;
    // The caller's name changes only now, after the write has succeeded.
    FileName = name;
    if (THistoryOpenFilesModule* h = History()) h->Add(name);
    Saved = true;
}

void TMainForm::SavePITOPFile(QObject* Wizard, const QString& Data, QString& FileName, bool& Saved) {
    // Both wizards store into the same form and differ by the box: "PITOP.Data" here, "PITWZ.Data"
    // in SavePITWZFile. On opening, the second box decides which wizard gets the file, so this
    // method must not fill it.
    SaveWizardFile(Wizard, cFormulSymbols()[size_t(TRyco_2022::PITOPBIS)].Symbol,
                   QStringLiteral("PITOP.Data"), Data, FileName, true, Saved);
}

void TMainForm::SavePITWZFile(QObject* Wizard, const QString& Data, QString& FileName, bool NewName,
                              bool& Saved) {
    // A new name is asked for in the dialog; a save that fails keeps the old one.
    const QString before = FileName;
    // Dropping the folder makes the name relative, which is what brings up the dialog in
    // SaveWizardFile: "/d/a.Ryco2022Kvo" leads to a dialog proposing "a".
    if (NewName) FileName = QFileInfo(FileName).fileName();
    // Base64 in lines of 100; a character the code page lacks keeps the whole text in UTF-8, so no name
    // loses a letter.
    const QString base64 = EncodeBase64TextKeepingCharacters(Data);
    QStringList lines;
    // 250 characters give lines of 100, 100 and 50; mid stops at the end of the text by itself.
    // Empty data gives no lines and so an empty value.
    for (qsizetype i = 0; i < base64.size(); i += 100)
        lines << base64.mid(i, 100);
    SaveWizardFile(Wizard, cFormulSymbols()[size_t(TRyco_2022::PITOPBIS)].Symbol,
                   QStringLiteral("PITWZ.Data"), lines.join(QStringLiteral("\r\n")), FileName, false, Saved);
    // SaveWizardFile leaves FileName alone on failure, but the folder may have been dropped above,
    // so the full name is put back.
    if (!Saved) FileName = before;
}

QString TMainForm::StoredPITWZData(TRozliczenie* Rozliczenie) {
    if (!Rozliczenie) return QString();
    // Only the first such form is looked at.
    const auto forms = Rozliczenie->FormulListByClass<uRozliczenie::TPITOPBIS>();
    if (forms.empty() || !forms.front()->DataTransferForm()) return QString();
    TIntfPtr<IDataTransferItem> item =
        forms.front()->DataTransferForm()->FindItemByAnalytic(QStringLiteral("PITWZ.Data"));
    const QString text = item ? item->GetAsText() : QString();
    // Blank text comes back as an empty string, which OpenChosenFile reads as "no PIT-WZ request
    // here". Filled text is decoded from the Base64 that SavePITWZFile wrote.
    return text.trimmed().isEmpty() ? QString() : DecodeBase64TextOfEitherCode(text);
}

} // namespace uMainForm
