// Choosing the authorisation amount of an e-filing from a settlement file of the authorisation year.

#include "ui/main/kwoty_autoryzacyjne_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/main/import_form.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/text_values.h"
#include "settlement/import_manager.h"
#include "settlement/rozliczenie.h"
#include "settlement/settlement_xml.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kwoty_autoryzacyjne_form_cpp {

// The parent is the active window, which Qt reports as null while no window of the program has the
// focus; the box then has no parent.
void ShowKwotyBox(const QString& Text, const QImage* Image) {
    TMessageBoxForm::Show(QApplication::activeWindow(), QApplication::applicationDisplayName(), Text, Image,
                          {TMessageBoxButton::Create(QStringLiteral("Zamknij"), true, true, true)});
}

// Restores the manager's switch on every way out.
struct TOnlyKwotyScope {
    TImportManager* M;
    explicit TOnlyKwotyScope(TImportManager* Manager) : M(Manager) {
        // Tolerates a null manager. The destructor sets the switch to false rather than to its
        // earlier value, so two of these scopes must not be nested on one manager.
        if (M) M->SetGetOnlyKwotyAutoryzacyjne(true);
    }
    ~TOnlyKwotyScope() {
        if (M) M->SetGetOnlyKwotyAutoryzacyjne(false);
    }
};

// "Wczytywanie pliku..." while the worker reads; only the worker's end closes it.
class TKwotyLoadingWindow : public QDialog {
public:
    explicit TKwotyLoadingWindow(QWidget* Parent) : QDialog(Parent) {
        setObjectName(QStringLiteral("KwotyLoadingWindow"));
        setWindowTitle(QStringLiteral("Import kwot autoryzacyjnych"));
        setModal(true);
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel(QStringLiteral("Wczytywanie pliku..."), this));
    }
    // Goes to QDialog::done directly, the one way to end exec() here.
    void Finish() { QDialog::done(QDialog::Accepted); }

protected:
    // Escape and the title bar's close button both end in reject(). Doing nothing keeps the dialog
    // open while the worker still writes to the locals of ImportFile.
    void reject() override {}
};

} // namespace kwoty_autoryzacyjne_form_cpp

using namespace kwoty_autoryzacyjne_form_cpp;

// ----- the document list -----

TDocumentListKwotyAutoryzacyjneForm::TDocumentListKwotyAutoryzacyjneForm(QObject* AOwner)
    : TFormInternal(AOwner), FMainForm(TMainFormInternal::FindMainFormByOwner(AOwner)) {
    setWindowTitle(QStringLiteral("Import kwot autoryzacyjnych"));
}

TDocumentListKwotyAutoryzacyjneForm::~TDocumentListKwotyAutoryzacyjneForm() = default;

TCurrencyRecord TDocumentListKwotyAutoryzacyjneForm::ShowFormModal(QObject* AOwner, intptr_t) {
    // This form is never shown itself. It lends the file dialog its title, finds the main window
    // from the owner and holds the extension list and the result between the steps.
    TDocumentListKwotyAutoryzacyjneForm form(AOwner);
    TRozliczenieCore* core = form.FMainForm ? form.FMainForm->RozliczenieCore() : nullptr;
    TImportManager* manager = core ? core->ImportManager() : nullptr;
    // Without a main window above the owner, or without its import manager, nothing is shown and
    // the result is empty. ImportFile relies on this test: it uses both without testing them
    // again.
    if (!manager) return {};
    QFileDialog dialog(form.FMainForm);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setWindowTitle(form.windowTitle());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The extension list passed here is the one CheckFileExtention tests the chosen file against
    // below.
    TImportForm::UpdateFilterOnOpenDialog(&dialog, &form.FFileExtentions, manager->RokKwotyAutoryzujacej(),
                                          core);
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    // The remembered folder may have been removed since; the dialog then starts in its own default
    // place.
    if (settings && QFileInfo(settings->GetLastSLDialogPath()).isDir())
        dialog.setDirectory(settings->GetLastSLDialogPath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().front();
    // The folder is remembered as soon as a file is picked, even if its extension is refused or
    // its reading fails.
    if (settings) settings->SetLastSLDialogPath(QFileInfo(file).absolutePath());
    QString error;
    if (!TImportForm::CheckFileExtention(form.FFileExtentions, file, error)) {
        // A refusal without a text ends silently.
        if (!error.trimmed().isEmpty()) ShowKwotyBox(error, KitIcons().Warning);
        return {};
    }
    form.ImportFile(file);
    return form.FResult;
}

// Leaves its outcome in FResult: the picked amount, or an empty record after a failure or a
// cancelled choice. A failure is reported below the block, when the busy cursor, the waiting
// window and the reader are gone.
void TDocumentListKwotyAutoryzacyjneForm::ImportFile(const QString& FileName) {
    std::unique_ptr<TRozliczenie> r;
    // Stands for each failure but a wrong year, which puts its own text here; the readers' message
    // is not shown.
    QString errorText = QStringLiteral("Błąd podczas otwerania rozliczenia.");
    {
        TBusyCursorScope busy;
        // A controller of its own, without a window, reads the file: the window's settlement stays as it is.
        TRozliczenieCore* windowCore = FMainForm->RozliczenieCore();
        TRozliczenieCore reader(nullptr);
        if (windowCore->ActiveCalcModuleNG()) reader.SetActiveCalcModule(windowCore->ActiveCalcModuleNG());
        TImportManager* manager = reader.ImportManager();
        const int year = windowCore->ImportManager()->RokKwotyAutoryzujacej();
        if (!manager) return;
        TOnlyKwotyScope only(manager);
        // The file is read on a worker (only the reader's controller and its settlement) while a small window
        // waits, so the program keeps painting.
        TKwotyLoadingWindow wait(QApplication::activeWindow());
        // Both functions below hold references to these locals. That works because the method does
        // not go on until the second one has set this flag or closed the waiting window.
        bool done = false;
        new TImportBackgroundWorkerThread(
            [&] {
                QString message;
                try {
                    if (TImportManager::IsOldRycoFile(FileName)) {
                        r = manager->ImportOldRyco(FileName, message);
                    } else {
                        QString xml;
                        if (ReadRozliczenieXMLFile(&reader, FileName, xml, message)) {
                            // The years are compared as text after trimming: for 2021, " 2021 "
                            // passes, while an empty year gives the wrong-year text.
                            if (GetRokRozliczeniaFromXML(xml).trimmed() != QString::number(year))
                                errorText = QStringLiteral("Nie poprawny rok rozliczenia.\r\nKwoty można "
                                                           "pobrać z rozliczenia z ") +
                                            QString::number(year) + QStringLiteral(" roku.");
                            else
                                r = manager->ImportPrieviousYear(nullptr, xml, message, nullptr);
                        }
                    }
                } catch (...) {
                    // An exception must not leave the worker's function. The empty pointer leads
                    // to the error text below.
                    r.reset();
                }
            },
            [&] {
                done = true;
                wait.Finish();
            });
        // If the end was reported already, exec() must not start: the earlier Finish() would not
        // end it, and the user cannot close the window.
        if (!done) wait.exec();
        // The settlement must not outlive its reader's controller: the amounts are chosen from it right here.
        if (r) {
            FResult = TKwotyAytoryzacyjneForm::ShowFormModal(this, r.get(), 0);
            // Freed by hand, since r is declared outside the block and would otherwise be
            // destroyed after the reader.
            r.reset();
            return;
        }
    }
    ShowKwotyBox(errorText, KitIcons().Error);
}

// ----- one amount row -----

TKwotaAytoryzacyjnaListBoxItem::TKwotaAytoryzacyjnaListBoxItem(TListBoxInternal* ListBox,
                                                               TImportKwotaAytoryzacyjna* Kwota)
    : TListBoxItemInternal(ListBox), FKwota(Kwota) {
    const QString text = Kwota->Text();
    // The amount replaces the placeholder as a bold label of its own, so the text is cut there:
    // "Kwota %s" puts "Kwota " in the left label.
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    // Without a placeholder the text stands whole on the left.
    FLeft = new QLabel(at < 0 ? text : text.left(at), TextLayout());
    FCurrency = new QLabel(Kwota->Currency(), TextLayout());
    QFont bold = FCurrency->font();
    bold.setBold(true);
    FCurrency->setFont(bold);
    FRight = new QLabel(at < 0 ? QString() : text.mid(at + 3), TextLayout());
    auto* row = new QHBoxLayout(TextLayout());
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(FLeft, 1);
    row->addWidget(FCurrency);
    row->addWidget(FRight);
    TextLabel()->setVisible(false);
    // The base label is hidden, but the item still carries the whole line as its text.
    SetText(FLeft->text() + FCurrency->text() + FRight->text());
    SetMinHeight(24);
}

void TKwotaAytoryzacyjnaListBoxItem::paintEvent(QPaintEvent* Event) {
    TListBoxItemInternal::paintEvent(Event);
    QPainter p(this);
    const int index = GlobalIndex();
    // The stripe is laid over what the base class painted; its alpha of 0x15 (21 of 255) lets that
    // show through. The index counts the group headings too.
    if (index % 2 == 1) p.fillRect(rect(), QColor::fromRgba(0x15C0C0C0));
    // A selected row loses its bottom line, and so does the row above it.
    TListBoxItemInternal* next = FindNext();
    if (!IsSelected() && !(next && next->IsSelected())) {
        p.setPen(QColor::fromRgba(0xFFD3D3D3));
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
}

// ----- the chooser -----

TKwotyAytoryzacyjneForm::TKwotyAytoryzacyjneForm(QObject* AOwner, TRozliczenie* Rozliczenie)
    : TFormInternal(AOwner), FRozliczenie(Rozliczenie) {
    setWindowTitle(QStringLiteral("Kwota autoryzacji"));
    setObjectName(QStringLiteral("KwotyAytoryzacyjneForm"));
    setMinimumSize(300, 200);
    resize(520, 360);
    auto* root = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Wybierz kwotę autoryzacji"), this);
    QFont f = heading->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    root->addWidget(heading);
    FListBox = new TListBoxInternal(this);
    root->addWidget(FListBox, 1);
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    FPostButton = new QPushButton(QStringLiteral("Wybierz"), this);
    if (KitIcons().Checked) FPostButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Checked)));
    FPostButton->setDefault(true);
    FPostButton->setEnabled(false);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    footer->addWidget(FPostButton);
    footer->addWidget(FCancelButton);
    root->addLayout(footer);
    connect(FPostButton, &QPushButton::clicked, this, [this] { PostClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
    FListBox->OnSelectedList().Add([this](void*) { SelectionChange(); }, this);
    FListBox->OnDblClick = [this](QObject*) { PostClick(); };
    // The rows built next keep plain pointers into FList, so the list must not change while they
    // stand.
    if (FRozliczenie) FRozliczenie->FillKwotyAutoryzacyjne(FList);
    BuildItems();
}

// A group's heading is created at its first amount, so a settlement without amounts of the spouse
// shows no heading for them, and the group met first in the list stands first.
void TKwotyAytoryzacyjneForm::BuildItems() {
    FListBox->Clear();
    TListBoxItemInternal* groups[2] = {nullptr, nullptr};
    for (int i = 0; i < FList.Count(); ++i) {
        TImportKwotaAytoryzacyjna* k = FList.Items(i);
        const int g = k->Kogo() == kogo_podatnika ? 0 : 1;
        if (!groups[g]) {
            groups[g] = new TListBoxItemInternal(FListBox);
            FListBox->AddObject(groups[g]);
            groups[g]->SetText(g == 0 ? QStringLiteral("Kwoty podatnika z:")
                                      : QStringLiteral("Kwoty małżonka z:"));
            groups[g]->SetMinHeight(24);
        }
        groups[g]->AddObject(new TKwotaAytoryzacyjnaListBoxItem(FListBox, k));
    }
    // Index 0 is the first heading and index 1 the first amount under it. One amount already makes
    // two entries, hence the test for 2.
    if (FListBox->GlobalCount() >= 2) FListBox->SetSelected(FListBox->ItemByGlobalIndex(1));
    SelectionChange();
}

void TKwotyAytoryzacyjneForm::SelectionChange() {
    // Headings are plain items, so the cast fails for them and for an empty selection, and the
    // button goes grey.
    FPostButton->setEnabled(dynamic_cast<TKwotaAytoryzacyjnaListBoxItem*>(FListBox->Selected()) != nullptr);
}

void TKwotyAytoryzacyjneForm::PostClick() {
    // Tested again because Enter and a double click come here without passing the button, also
    // with a heading selected.
    auto* item = dynamic_cast<TKwotaAytoryzacyjnaListBoxItem*>(FListBox->Selected());
    if (!item) return;
    Currency value;
    // Only a text that reads as an amount closes the window; with any other the result is emptied
    // and the window stays.
    if (TryReadPlainAmountText(item->Kwota()->Currency(), value)) {
        FResult = TCurrencyRecord::Create(value, false);
        accept();
    } else {
        FResult = TCurrencyRecord();
    }
}

void TKwotyAytoryzacyjneForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        PostClick();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QApplication::sendEvent(FListBox, Event);
}

TCurrencyRecord TKwotyAytoryzacyjneForm::ShowFormModal(QObject* AOwner, TRozliczenie* Rozliczenie, intptr_t) {
    // A null settlement and one without amounts get the same message, and the chooser is not
    // built.
    if (!Rozliczenie || !Rozliczenie->IsKwotaAutoryzacyjnaExists()) {
        ShowKwotyBox(QStringLiteral("Brak kwot autoryzujących w tym rozliczeniu."), KitIcons().Warning);
        return {};
    }
    TKwotyAytoryzacyjneForm form(AOwner, Rozliczenie);
    // The dialog's return code is not needed: FResult holds an amount only when PostClick has
    // accepted it, and a cancelled window returns the empty record.
    form.exec();
    return form.Result();
}
