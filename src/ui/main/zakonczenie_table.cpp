/*
 * Shows the e-Deklaracje state of a settlement's forms as a table and lets the user send a form,
 * check its status, copy its reference number and attach or delete its receipt. GenerateTable
 * makes a header and one row per form that has a receipt collection; each row reads its state from
 * the form's stored results and picks its button from the status number. A command can run a local
 * event loop in which the table is rebuilt or the settlement closed. Commands are therefore
 * counted, rebuilds and row deletions wait for the last one to end, and rows ask FormulAlive
 * before they use their form again.
 */
#include "ui/main/zakonczenie_table.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/year/year_forms.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_menu.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/edeklaracje_wizard_form.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>

namespace zakonczenie_table_cpp {

// The least height of a row. The header and single-line rows have exactly this, and a wrapped
// status makes a row taller.
constexpr int cRowHeight = 22;
constexpr quint32 cLineColor = 0xFFD3D3D3;
constexpr quint32 cWhite = 0xFFFFFFFF;
constexpr quint32 cAlternate = 0xFFFFFFE0;
// Room for a receipt and the document it answers (the library truncates what does not fit).
constexpr int cStatusTextSize = 1 << 20;

// The top byte is alpha, so 0xFFD3D3D3 is an opaque light grey. QColor's constructor from a QRgb
// would ignore that byte; fromRgba keeps it.
QColor Argb(quint32 Value) {
    return QColor::fromRgba(Value);
}

// Brackets a row command for the table. The end is counted in the destructor, so early returns and
// exceptions cannot leave the table waiting forever with its rebuild.
struct TRowCommand {
    TZakonczenieTable* Table;
    explicit TRowCommand(TZakonczenieTable* T) : Table(T) { Table->BeginRowCommand(); }
    ~TRowCommand() { Table->EndRowCommand(); }
};

} // namespace zakonczenie_table_cpp

using namespace zakonczenie_table_cpp;

// ----- row -----

TZakonczenieTableRow::TZakonczenieTableRow(QWidget* AOwner, TZakonczenieTable* ZakonczenieTable)
    : QWidget(AOwner), FZakonczenieTable(ZakonczenieTable) {
    setObjectName(QStringLiteral("ZakonczenieTableRow"));
    FGrid = new QGridLayout(this);
    // The one pixel at the bottom leaves room for the separating line drawn by paintEvent.
    FGrid->setContentsMargins(4, 0, 4, 1);
    FGrid->setHorizontalSpacing(4);
    FGrid->setVerticalSpacing(0);
    // Each row, the header included, has a grid of its own. Equal minimum widths and the single
    // stretching status column keep the columns aligned between rows.
    FGrid->setColumnMinimumWidth(0, 200);
    FGrid->setColumnMinimumWidth(1, 250);
    FGrid->setColumnMinimumWidth(3, 100);
    FGrid->setColumnMinimumWidth(4, 150);
    FGrid->setColumnStretch(2, 1);
    setMinimumHeight(cRowHeight);
    // Defers the height calculation until the layout has given the labels their new widths, and
    // merges several resizes into one pass.
    FResizeTimer = new uTimerInternal::TTimer(this);
    FResizeTimer->setInterval(1);
    FResizeTimer->setSingleShot(true);
    QObject::connect(FResizeTimer, &QTimer::timeout, this, [this] {
        FResizeTimer->stop();
        FitHeight();
    });
}

// Only the header, the row without a form, subscribed to colour changes in SetFormul, so only it
// has something to remove.
TZakonczenieTableRow::~TZakonczenieTableRow() {
    if (!FFormul) ColorManager().OnChangeList().Remove(this);
}

QLabel* TZakonczenieTableRow::AddLabel(int Column, const QString& Text) {
    auto* l = new QLabel(Text, this);
    QFont f = l->font();
    f.setPixelSize(13);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FGrid->addWidget(l, 0, Column);
    return l;
}

// Builds the row's controls and is meant to run once per row. A null form makes the header, which
// has no checkbox and no buttons; the other methods rely on that by testing FFormul or the
// control.
void TZakonczenieTableRow::SetFormul(TPITFormul* Value) {
    FFormul = Value;
    FUPOCollection = TZakonczenieTable::UPOCollectionOf(Value);
    if (!Value) {
        // The header.
        FNameLabel = AddLabel(0, QStringLiteral("Formularz"));
        FRefLabel = AddLabel(1, QStringLiteral("Numer referencyjny"));
        FStatusLabel = AddLabel(2, QStringLiteral("Status"));
        auto* upo = new QWidget(this);
        auto* ul = new QHBoxLayout(upo);
        ul->setContentsMargins(0, 0, 0, 0);
        ul->setSpacing(2);
        auto* text = new QLabel(QStringLiteral("dołącz UPO"), upo);
        QFont f = text->font();
        f.setPixelSize(13);
        text->setFont(f);
        ul->addWidget(text);
        FInfoButton = new uComponents::TSpeedButton(upo);
        FInfoButton->setObjectName(QStringLiteral("UPOInfoButton"));
        FInfoButton->setFixedSize(16, 16);
        FInfoButton->AssignBitmap(KitIcons().Info);
        FInfoButton->setToolTip(
            QStringLiteral("UPO - Urzędowe Potwierdzenie Odbioru jest dokumentem potwierdzającym "
                           "złożenie zeznania przez podatnika.\r\nUPO zalecamy wydrukować i "
                           "przechowywać."));
        ul->addWidget(FInfoButton);
        ul->addStretch(1);
        FGrid->addWidget(upo, 0, 3);
        AddLabel(4, QStringLiteral("Akcja"));
        // The header's line is drawn in the manager's colour, so a change of colour needs a
        // repaint.
        ColorManager().OnChangeList().Add([this](void*) { update(); }, this);
        return;
    }
    FNameLabel = AddLabel(0, Value->GetCaptionWithOsoba());
    FNameLabel->setObjectName(QStringLiteral("lFormulName"));
    FRefLabel = AddLabel(1, QString());
    FRefLabel->setObjectName(QStringLiteral("lIdRef"));
    FRefLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FStatusLabel = AddLabel(2, QString());
    FStatusLabel->setObjectName(QStringLiteral("lStatus"));
    FStatusLabel->setWordWrap(true);
    FUPOCheckBox = new QCheckBox(this);
    FUPOCheckBox->setObjectName(QStringLiteral("cbUPO"));
    FGrid->addWidget(FUPOCheckBox, 0, 3);
    QObject::connect(FUPOCheckBox, &QCheckBox::toggled, this, [this] {
        // UpdateUPO also changes the box and thereby raises this signal. The flag lets only the
        // user's own click run the command.
        if (!FUpdatingUPO) RunCommand(&TZakonczenieTableRow::UPOCheckChange);
    });
    auto* action = new QWidget(this);
    auto* al = new QHBoxLayout(action);
    al->setContentsMargins(0, 1, 0, 1);
    al->setSpacing(0);
    FActionButton = new TFlatButton(action);
    FActionButton->setObjectName(QStringLiteral("btnAction"));
    FActionButton->CreateIcon();
    FActionButton->CreateCaption();
    if (KitIcons().Letter) FActionButton->Icon()->SetBitmap(*KitIcons().Letter);
    FActionButton->setFixedHeight(cRowHeight - 2);
    FActionButton->OnClick = [this](QObject*) { RunCommand(&TZakonczenieTableRow::ActionClick); };
    al->addWidget(FActionButton, 1);
    FArrowButton = new uComponents::TSpeedButton(action);
    FArrowButton->setObjectName(QStringLiteral("btnActionMenu"));
    FArrowButton->setFixedSize(16, cRowHeight - 2);
    FArrowButton->AssignBitmap(KitIcons().ListDownGreen);
    FArrowButton->OnClick = [this](QObject*) { FZakonczenieTable->ShowPopupMenu(this); };
    al->addWidget(FArrowButton);
    FGrid->addWidget(action, 0, 4);
    // ActionOfStatus may hand back the previous action, so there must be one before the first
    // call.
    FButtonAction = TZakonczenieButtonAction::Send;
    // The order matters: the state is read first, the button is chosen from its number, and the
    // labels show the result.
    ReadEdekState();
    ChooseAction();
    UpdateLabels();
    UpdateUPO();
}

// Looked up on each call, since the main form may hold another settlement by now, or none.
TRozliczenie* TZakonczenieTableRow::Rozliczenie() const {
    uMainForm::TMainForm* m = FZakonczenieTable->MainForm();
    return m && m->RozliczenieCore() ? m->RozliczenieCore()->Rozliczenie() : nullptr;
}

// The row does not own its form, and the settlement can drop it while a command runs. A true
// result also means that Rozliczenie() is not null, which Send and CheckStatus rely on.
bool TZakonczenieTableRow::FormulAlive() const {
    TRozliczenie* r = FFormul ? Rozliczenie() : nullptr;
    return r && r->HoldsFormul(FFormul);
}

// Maps a status number to the button. Empty or unreadable text counts as 0 and gives Send; 200
// gives Done, 300 and 401 give Resend, 302 gives CheckStatus. Numbers outside the ranges, such as
// -1 or 500, keep the previous action.
TZakonczenieButtonAction TZakonczenieTableRow::ActionOfStatus(const QString& StatusNo,
                                                              TZakonczenieButtonAction Previous) {
    bool ok = false;
    int n = StatusNo.trimmed().toInt(&ok);
    if (!ok) n = 0;
    if (n >= 0 && n <= 99) return TZakonczenieButtonAction::Send;
    if ((n >= 100 && n <= 199) || n == 300 || (n >= 400 && n <= 499)) return TZakonczenieButtonAction::Resend;
    if (n >= 200 && n <= 299) return TZakonczenieButtonAction::Done;
    if (n >= 301 && n <= 399) return TZakonczenieButtonAction::CheckStatus;
    return Previous;
}

// "200" with "OK" becomes "200 - OK". An empty number or "0" shows the text alone, and a number
// without text stands by itself.
QString TZakonczenieTableRow::StatusShown(const QString& StatusNo, const QString& StatusTx) {
    const QString no = StatusNo.trimmed();
    if (no.isEmpty() || no == QLatin1String("0")) return StatusTx;
    return StatusTx.isEmpty() ? no : no + QStringLiteral(" - ") + StatusTx;
}

// Derives reference number, status number and status text from the results stored with the form.
// It changes only the fields; ChooseAction and UpdateLabels carry them to the controls.
void TZakonczenieTableRow::ReadEdekState() {
    if (!FFormul) return;
    // A receipt come or gone decides whether there is one to attach.
    UpdateUPO();
    const QString data = FFormul->UPOData();
    // FSendingFrom keeps the stored results as they were when this form's sending began. As long
    // as they are unchanged, no answer of the present run has arrived; it is dropped once the
    // sending is over.
    TRozliczenie* sending = Rozliczenie();
    // Only once its document goes: while the plan or the amount is asked nothing has left yet.
    if (!sending || !sending->SendingToEdek() || !FFormul->SendFormul() ||
        !TEDeklaracjeWizardForm::SendingUnderWay())
        FSendingFrom.reset();
    else if (!FSendingFrom)
        FSendingFrom = data;
    // Cleared first, so a form without stored results ends with empty fields and not with those of
    // an earlier read.
    FIdRef.clear();
    FStatusNo.clear();
    FStatusTx.clear();
    if (!data.isEmpty()) {
        TRozliczenie* r = Rozliczenie();
        ICalcModuleNG* module =
            r && r->RozliczenieCore() ? r->RozliczenieCore()->ActiveCalcModule() : nullptr;
        QString current = module ? module->ExtractCurrentUPO(data) : QString();
        // The module answers only for a received document; a sending still waiting shows its last state.
        if (current.isEmpty()) {
            const QStringList entries = eformzublib::ResultEntries(data);
            if (!entries.isEmpty()) current = entries.last();
        }
        FIdRef = eformzublib::EntryValue(current, QStringLiteral("idRef"));
        FStatusNo = eformzublib::EntryValue(current, QStringLiteral("statusNo"));
        FStatusTx = eformzublib::EntryValue(current, QStringLiteral("statusTx"));
        // "Wyślij" is offered again: the person is told first that the last one may have been filed.
        if (eformzublib::EntryValue(current, eformzublib::cMayHaveArrivedPair) == u"1")
            FStatusTx += u' ' + eformzublib::MayHaveArrivedCaution();
    }
    // While the form goes again nothing of this run is known yet: the last attempt's answer is not its state.
    // A receipt still awaited and a filed form keep theirs.
    const int no = FStatusNo.trimmed().toInt();
    // During a sending an old 401 is replaced by the sending text and its reference number goes. A
    // 200 or a 302 stays, because such a document is filed or still awaits its receipt.
    if (FSendingFrom && *FSendingFrom == data && !(no >= 200 && no <= 299) && !(no >= 301 && no <= 399)) {
        FIdRef.clear();
        FStatusNo.clear();
        FStatusTx = QStringLiteral("Trwa wysyłka do e-Deklaracji");
    }
}

// Sets caption and visibility from the status number. The button vanishes when nothing is left to
// do, and its letter icon shows only for the two sending actions.
void TZakonczenieTableRow::ChooseAction() {
    if (!FFormul) return;
    FButtonAction = ActionOfStatus(FStatusNo, FButtonAction);
    switch (FButtonAction) {
    case TZakonczenieButtonAction::Send:
        FActionButton->SetText(QStringLiteral("Wyślij"));
        break;
    case TZakonczenieButtonAction::Resend:
        FActionButton->SetText(QStringLiteral("Wyślij ponownie"));
        break;
    case TZakonczenieButtonAction::CheckStatus:
        FActionButton->SetText(QStringLiteral("Sprawdź status"));
        break;
    case TZakonczenieButtonAction::Done:
        break;
    }
    FActionButton->setVisible(FButtonAction != TZakonczenieButtonAction::Done);
    FActionButton->Icon()->setVisible(FButtonAction == TZakonczenieButtonAction::Send ||
                                      FButtonAction == TZakonczenieButtonAction::Resend);
}

void TZakonczenieTableRow::UpdateLabels() {
    if (!FFormul) return;
    FRefLabel->setText(FIdRef);
    FStatusLabel->setText(StatusShown(FStatusNo, FStatusTx));
    // Both menu commands need a reference number, so the arrow is hidden without one.
    FArrowButton->setVisible(!FIdRef.isEmpty());
    FitHeight();
}

// Fits the row to its wrapped status. Text needing 48 pixels gives a row of 50; text needing 16
// gives 18, which is raised to 22. The table is told only of a real change, which keeps resizing
// from feeding itself.
void TZakonczenieTableRow::FitHeight() {
    int h = cRowHeight;
    if (FStatusLabel && FStatusLabel->width() > 0 && !FStatusLabel->text().isEmpty())
        h = std::max(h, FStatusLabel->heightForWidth(FStatusLabel->width()) + 2);
    if (h != height() || minimumHeight() != h) {
        setFixedHeight(h);
        FZakonczenieTable->UpdateHeight();
    }
}

// Brings the checkbox in line with the form's receipts; the header has none. It is also the way
// back when the user's click is not carried out.
void TZakonczenieTableRow::UpdateUPO() {
    if (!FUPOCheckBox) return;
    // Holds back the toggled handler during the update and restores the flag on every way out.
    const QScopedValueRollback hold(FUpdatingUPO, true);
    // The box stands for the receipt of the row's filing: a return without one has none to attach, nor one
    // whose settlement's kind has no place for receipts.
    const bool alive = FUPOCollection && FormulAlive();
    const bool shown = alive && FFormul->CurrentReceipt();
    FUPOCheckBox->setChecked(shown);
    // The box can be used when there is a receipt to remove, or one stored that can still be
    // attached.
    FUPOCheckBox->setEnabled(shown || (alive && FFormul->HasReceipt() && FFormul->Receipts()));
}

// Runs after the box has already changed, so its checked state is the user's wish: checked
// attaches the receipt, unchecked deletes it after a question. Exits that do nothing call
// UpdateUPO to put the box back.
void TZakonczenieTableRow::UPOCheckChange() {
    if (!FUPOCollection || !FormulAlive()) {
        UpdateUPO();
        return;
    }
    TRowCommand command(FZakonczenieTable);
    uMainForm::TMainForm* m = FZakonczenieTable->MainForm();
    if (FUPOCheckBox->isChecked()) {
        // The tab and the tree are emptied before the forms change and the tree is filled again
        // afterwards, so neither shows an outdated set meanwhile.
        m->ClearFormulTab();
        m->FormulTreeClear();
        FFormul->AttachReceipt();
        m->FormulTreeUpdate();
        UpdateUPO();
        return;
    }
    const QString answer = TMessageBoxForm::Show(
        m, QApplication::applicationDisplayName(), QStringLiteral("Czy usunąć UPO?"), KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Tak"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Nie"), false, true, true)});
    // The form is tested again because the settlement may have changed while the question was
    // open.
    if (answer != QLatin1String("Tak") || !FormulAlive()) {
        UpdateUPO();
        return;
    }
    // Emptied before the deletion, so that the tab and tree do not refer to a receipt that is
    // about to go.
    m->ClearFormulTab();
    m->FormulTreeClear();
    // The receipts of earlier filings stay with them.
    if (TPITFormul* shown = FFormul->CurrentReceipt()) FUPOCollection->Delete(shown);
    m->FormulTreeUpdate();
}

void TZakonczenieTableRow::ActionClick() {
    switch (FButtonAction) {
    case TZakonczenieButtonAction::Send:
    case TZakonczenieButtonAction::Resend:
        Send();
        break;
    case TZakonczenieButtonAction::CheckStatus:
        CheckStatus();
        break;
    case TZakonczenieButtonAction::Done:
        break;
    }
}

// Commands start from Qt signals and click handlers, and an exception must not travel through Qt's
// event handling. Those derived from std::exception end here as a message box.
void TZakonczenieTableRow::RunCommand(void (TZakonczenieTableRow::*Command)()) {
    try {
        (this->*Command)();
    } catch (const std::exception& e) {
        TMessageBoxForm::Show(FZakonczenieTable->MainForm(), QApplication::applicationDisplayName(),
                              QString::fromUtf8(e.what()), KitIcons().Error,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
    }
}

// Sends the form of this row alone. Any failed check ends the command before a form's choice is
// touched.
void TZakonczenieTableRow::Send() {
    if (!FFormul || !FormulAlive()) return;
    TRozliczenie* r = Rozliczenie();
    // A sending already under way is not started a second time.
    if (r->SendingToEdek()) return;
    TRowCommand command(FZakonczenieTable);
    uMainForm::TMainForm* m = FZakonczenieTable->MainForm();
    if (!m->CheckRozliczenieErrors(true, FFormul)) return;
    if (!m->IsSaved(m)) return;
    if (!m->CanSendToEdek()) return;
    // Only this row's form goes; afterwards every top-level form has its own choice back, also after a
    // failure, so that forms the user left out stay out.
    struct TRestoreSendFormul {
        // Filled before any flag changes and written back by the destructor, so each return below
        // restores the choices as well.
        std::vector<std::pair<TPITFormul*, bool>> Was;
        ~TRestoreSendFormul() {
            for (const auto& [f, v] : Was)
                f->SetSendFormul(v);
        }
    } restore;
    // Sending A of the forms A on, B off, C on leaves only A on during the sending; afterwards the
    // flags are on, off, on again. Forms with an owner form are skipped and keep their flag.
    for (TPITFormul* f : r->AllPITFormulList())
        if (f && !f->OwnerFormul()) {
            restore.Was.emplace_back(f, f->SendFormul());
            if (f != FFormul) f->SetSendFormul(false);
        }
    if (m->SendRozliczenieToEdek()) m->RozliczenieCore()->UpdateControls();
    // The settlement may have been replaced or closed during the sending, so the row is refreshed
    // only if its form is still there.
    if (!FormulAlive()) return;
    ReadEdekState();
    ChooseAction();
    UpdateLabels();
}

// Asks the gateway for the state of the row's document and waits for the answer. The result is
// shown in any case, and a receipt that came with it is stored in the form.
void TZakonczenieTableRow::CheckStatus() {
    if (!FFormul || FIdRef.isEmpty() || !FormulAlive()) return;
    TRowCommand command(FZakonczenieTable);
    uMainForm::TMainForm* m = FZakonczenieTable->MainForm();
    TRozliczenieCore* core = m->RozliczenieCore();
    TRozliczenie* r = Rozliczenie();
    ICalcModuleNG* module = core->ActiveCalcModule();
    // Keeps the libraries loaded to the end of the method. It has to stay declared before the
    // adapter, so that it is released after it and the read function remains callable.
    const std::shared_ptr<void> libraries = core->LoadSendToEdekLibraries();
    TIntfPtr<ICustomSendToEDeklaracjeEx> adapter =
        module ? module->GetSendToEDeklaracje(r->CustomDataTransferSet())
               : TIntfPtr<ICustomSendToEDeklaracjeEx>();
    // A bare function pointer whose signature must match TReadStatus, as nothing checks the cast.
    // Without a module or adapter it stays null and the query is skipped.
    auto proc = adapter ? reinterpret_cast<TReadStatus>(adapter->GetReadStatusProc()) : nullptr;
    bool ok = false;
    int32_t no = 0;
    QString entry, text;
    // A copy, because FIdRef can be read anew during the wait while the call still uses this text,
    // and the answer must name the number that was asked.
    const QString ref = FIdRef;
    if (proc) {
        // The first buffer holds 1 << 20 = 1,048,576 UTF-16 units, about 2 MB, for the result
        // entry, the second 1024 for the status text. Filled with zeros, both read as empty
        // strings if the library writes nothing.
        std::vector<char16_t> out(size_t(cStatusTextSize), u'\0'), tx(1024, u'\0');
        {
            // The library waits for the gateway in a local loop: the window stays locked meanwhile.
            struct TBusy {
                TZakonczenieTable* T;
                uMainForm::TMainForm* M;
                TBusy(TZakonczenieTable* t, uMainForm::TMainForm* m) : T(t), M(m) {
                    // Taken in this order and released in reverse by the destructor, so the
                    // interface is unlocked even if the call throws.
                    M->SetLockInterface(true);
                    T->SetBusy(true);
                }
                ~TBusy() {
                    T->SetBusy(false);
                    M->SetLockInterface(false);
                }
            } busy(FZakonczenieTable, m);
            ok = proc(intptr_t(m->winId()), reinterpret_cast<const char16_t*>(ref.utf16()), out.data(),
                      int(out.size()), &no, tx.data(), int(tx.size()), 0, 0) != 0;
        }
        entry = QString::fromUtf16(out.data());
        text = QString::fromUtf16(tx.data());
    }
    adapter.Reset();
    // The wait ran events, in which the settlement may have been closed; neither the form nor the
    // settlement pointer may be used then.
    if (!FormulAlive()) return;
    if (ok) {
        FStatusNo = QString::number(no);
        FStatusTx = text;
        // A received document's receipt is kept with the form, as a sending keeps it.
        if (no >= 200 && no <= 299 && !eformzublib::EntryValue(entry, QStringLiteral("UPO")).isEmpty()) {
            // The entry is added to the stored results and does not replace them, so the answers
            // of earlier sendings remain.
            FFormul->SetUPOData(eformzublib::AppendResultEntry(FFormul->UPOData(), entry));
            // Only 200 marks the document as filed. Other numbers up to 299 keep their receipt
            // entry without that mark.
            if (no == 200) FFormul->SetFiled(FIdRef);
            r->Calculate();
            r->RestartUndoRedo();
            core->UpdateControls();
            // Reads the state back from the stored results, so the row shows the same as it will
            // after the table is rebuilt.
            ReadEdekState();
            ChooseAction();
        }
    }
    // After a failed query the fields were not changed, so the row keeps its last known state and
    // only the box tells of the failure.
    UpdateLabels();
    // The answer is shown even when it is the state the row already had: the user asked for it.
    QString answer;
    // Tells apart a missing library, an answer and a failed query; a failure shows the library's
    // own text if there is one. Both values go into one arg call, so a "%1" inside a status text
    // is not taken for a placeholder.
    if (!proc)
        answer = QStringLiteral("Nie można sprawdzić statusu: brak biblioteki wysyłki e-Deklaracji.");
    else if (ok)
        answer = QStringLiteral("Status dokumentu o numerze referencyjnym %1: %2.")
                     .arg(ref, StatusShown(QString::number(no), text));
    else
        answer = QStringLiteral("Nie udało się sprawdzić statusu dokumentu o numerze referencyjnym %1. %2")
                     .arg(ref, text.isEmpty() ? QStringLiteral("Spróbuj ponownie później.") : text);
    TMessageBoxForm::Show(m, QApplication::applicationDisplayName(), answer,
                          ok ? KitIcons().Info : KitIcons().Error,
                          {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
}

// Rereads the state on the table's request, for instance when stored results changed outside this
// row. The header and rows whose form is gone stay as they are.
void TZakonczenieTableRow::RefreshEdekState() {
    if (!FFormul || !FormulAlive()) return;
    ReadEdekState();
    ChooseAction();
    UpdateLabels();
}

void TZakonczenieTableRow::CopyNrRef() {
    if (FIdRef.isEmpty()) return;
    SetClipboardText(FIdRef);
    TMessageBoxForm::Show(FZakonczenieTable->MainForm(), QApplication::applicationDisplayName(),
                          QStringLiteral("Numer referencyjny został skopiowany do schowka."), KitIcons().Info,
                          {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
}

void TZakonczenieTableRow::SetLastRow(bool Value) {
    FLastRow = Value;
    update();
}

void TZakonczenieTableRow::SetFill(quint32 Value) {
    FFill = Value;
    update();
}

// Paints the fill and the line below the row. The last row has no line, and the header's line
// takes the manager's colour instead of grey.
void TZakonczenieTableRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Argb(FFill));
    if (FLastRow) return;
    p.setPen(Argb(FFormul ? cLineColor : ColorManager().Color()));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

void TZakonczenieTableRow::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // The wrapped status decides the height once the new width is laid out.
    if (FStatusLabel && FFormul) FResizeTimer->start();
}

// ----- table -----

TFormulCollection* TZakonczenieTable::UPOCollectionOf(TPITFormul* Formul) {
    // Null means that the form cannot have a receipt, and GenerateTable leaves such forms out of
    // the table. The collection is recognised by its class or by the index of its form name; the
    // first match counts.
    if (!Formul || !Formul->HasFormulCollections()) return nullptr;
    TFormulCollections& cs = Formul->FormulCollections();
    for (int i = 0; i < cs.Count(); ++i) {
        TFormulCollection* c = cs.Items(i);
        if (dynamic_cast<uRozliczenie::TUPOCollection*>(c) || c->FormulName().Index == int(UPO)) return c;
    }
    return nullptr;
}

// One menu serves all rows: ShowPopupMenu remembers the row and moves the menu to its arrow.
TZakonczenieTable::TZakonczenieTable(QWidget* AOwner, uMainForm::TMainForm* MainForm)
    : QWidget(AOwner), FMainForm(MainForm) {
    setObjectName(QStringLiteral("FZakonczenieTable"));
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);
    FGrid->setColumnStretch(0, 1);
    FPopupMenu = new TFlatMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupZakonczenieMenu"));
    FPopupMenu->SetPlacement(uiplatform::TCalloutPosition::Bottom);
    const auto item = [this](const char* Name, const QString& Text, void (TZakonczenieTableRow::*Command)()) {
        TFlatMenuItem* i = FPopupMenu->Add(Text);
        i->setObjectName(QLatin1String(Name));
        // The remembered row is looked up among the present rows before use, because a rebuild may
        // have removed it since the menu opened.
        i->OnClickList().Add(
            [this, Command](void*) {
                FPopupMenu->SetVisible(false);
                const auto& rows = FRows;
                if (FPopupRow && std::find(rows.begin(), rows.end(), FPopupRow) != rows.end())
                    FPopupRow->RunCommand(Command);
            },
            this);
    };
    item("btnCheckStatus", QStringLiteral("Sprawdź status"), &TZakonczenieTableRow::CheckStatus);
    item("btnCopyNrRef", QStringLiteral("Kopiuj numer referencyjny"), &TZakonczenieTableRow::CopyNrRef);
    // Puts the rebuild off to the next turn of the event loop, so that several requests lead to
    // one rebuild and none happens inside the caller.
    FRegenerateTimer = new uTimerInternal::TTimer(this);
    FRegenerateTimer->setInterval(1);
    FRegenerateTimer->setSingleShot(true);
    QObject::connect(FRegenerateTimer, &QTimer::timeout, this, [this] {
        FRegenerateTimer->stop();
        if (FRegeneratePending) GenerateTable();
    });
    // An empty table takes no room until GenerateTable has made rows.
    setFixedHeight(0);
}

// The menu goes first, while the arrow button it may point to still exists. The rows are child
// widgets and are deleted by Qt, so the list is only cleared.
TZakonczenieTable::~TZakonczenieTable() {
    FPopupRow = nullptr;
    delete FPopupMenu;
    FRows.clear();
}

// Empties the table and leaves a fresh grid. The menu is closed and its row forgotten first, as
// both refer to rows that are going.
void TZakonczenieTable::FreeRows() {
    if (FPopupMenu->GetVisible()) FPopupMenu->SetVisible(false);
    FPopupRow = nullptr;
    for (TZakonczenieTableRow* r : FRows)
        if (FRowCommands > 0) {
            // A row's command is still running (the page may close under it): the row goes afterwards.
            r->hide();
            FDetachedRows.push_back(r);
        } else {
            delete r;
        }
    FRows.clear();
    // A widget holds one layout at a time, so the old one must go before the new one is installed.
    // Deleting it leaves hidden rows alive, since a layout does not own its widgets.
    delete FGrid;
    FGrid = new QGridLayout(this);
    FGrid->setContentsMargins(0, 0, 0, 0);
    FGrid->setSpacing(0);
    FGrid->setColumnStretch(0, 1);
}

// Rebuilds all rows from the present settlement. While a command runs only the wish is noted, and
// EndRowCommand starts the rebuild later.
void TZakonczenieTable::GenerateTable() {
    if (FRowCommands > 0) {
        FRegeneratePending = true;
        return;
    }
    FRegeneratePending = false;
    // This rebuild also answers any waiting request, so the timer need not cause a second one.
    FRegenerateTimer->stop();
    FreeRows();
    TRozliczenie* r =
        FMainForm && FMainForm->RozliczenieCore() ? FMainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    std::vector<TPITFormul*> forms;
    if (r)
        for (TPITFormul* f : r->AllPITFormulList())
            if (TZakonczenieTable::UPOCollectionOf(f)) forms.push_back(f);
    if (!forms.empty()) {
        // The null entry becomes the header row. Forms A and B give null, A, B: rows 0 and 2 are
        // white, row 1 has the alternate colour and row 2 is the last. Without forms there is no
        // header either and the height is 0.
        forms.insert(forms.begin(), nullptr);
        for (size_t i = 0; i < forms.size(); ++i) {
            auto* row = new TZakonczenieTableRow(this, this);
            row->SetFill(i % 2 == 0 ? cWhite : cAlternate);
            row->SetLastRow(i + 1 == forms.size());
            row->setFixedHeight(cRowHeight);
            FGrid->addWidget(row, int(i), 0);
            // Listed before SetFormul, because fitting the row's height there makes the table add
            // up the heights of the listed rows.
            FRows.push_back(row);
            row->SetFormul(forms[i]);
        }
    }
    UpdateHeight();
}

void TZakonczenieTable::UpdateUPOs() {
    for (TZakonczenieTableRow* r : FRows)
        r->UpdateUPO();
}

// Adds up the row heights: 22 for the header, 22 and 50 for two forms give 94. The parent gets the
// same fixed height, so it must hold nothing but this table.
void TZakonczenieTable::UpdateHeight() {
    int h = 0;
    for (TZakonczenieTableRow* r : FRows)
        h += r->height();
    setFixedHeight(h);
    if (QWidget* host = parentWidget()) host->setFixedHeight(h);
}

// A row without a reference number opens no menu, since neither command could do anything for it.
void TZakonczenieTable::ShowPopupMenu(TZakonczenieTableRow* Row) {
    if (!Row || Row->IdRef().isEmpty()) return;
    FPopupRow = Row;
    FPopupMenu->SetPlacementTarget(Row->ArrowButton());
    FPopupMenu->SetVisible(true);
}

// During a command only the flag is set, and the end of the outermost command starts the timer.
void TZakonczenieTable::RequestGenerate() {
    FRegeneratePending = true;
    if (FRowCommands == 0) FRegenerateTimer->start();
}

void TZakonczenieTable::RefreshEdekStates() {
    for (TZakonczenieTableRow* r : FRows)
        r->RefreshEdekState();
}

// Blocks the rows and covers them with a notice during a status query. Repeating either value is
// harmless: a second true keeps the overlay, and a second false deletes a null pointer.
void TZakonczenieTable::SetBusy(bool Value) {
    for (TZakonczenieTableRow* r : FRows)
        r->setEnabled(!Value);
    if (!Value) {
        delete FBusyOverlay;
        FBusyOverlay = nullptr;
        return;
    }
    if (FBusyOverlay) return;
    FBusyOverlay = new QLabel(QStringLiteral("Sprawdzanie statusu…"), this);
    FBusyOverlay->setObjectName(QStringLiteral("BusyOverlay"));
    FBusyOverlay->setAttribute(Qt::WA_StyledBackground);
    // The selector names the overlay alone, so the style does not spread to other widgets.
    FBusyOverlay->setStyleSheet(
        QStringLiteral("#BusyOverlay{background: rgba(255,255,255,200); font-size: 16px;}"));
    static_cast<QLabel*>(FBusyOverlay)->setAlignment(Qt::AlignCenter);
    FBusyOverlay->setCursor(Qt::BusyCursor);
    FBusyOverlay->setGeometry(rect());
    FBusyOverlay->show();
    // Raised above the rows, as the overlay lies outside the grid and has to cover them.
    FBusyOverlay->raise();
}

void TZakonczenieTable::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // No layout manages the overlay, so it has to follow the table's size by hand.
    if (FBusyOverlay) FBusyOverlay->setGeometry(rect());
}

// Only the end of the outermost command acts: with two nested ones the count goes from 2 to 1 and
// returns, then from 1 to 0 and does the work that was put off.
void TZakonczenieTable::EndRowCommand() {
    if (--FRowCommands > 0) return;
    // The row that asked is still on the stack: it goes, and the rebuild comes, on the next turn of the loop.
    for (TZakonczenieTableRow* r : FDetachedRows)
        r->deleteLater();
    FDetachedRows.clear();
    if (FRegeneratePending) FRegenerateTimer->start();
}
