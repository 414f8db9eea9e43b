// New settlements of a kind, the kind of the open one, and the commands that swap, join and split persons.

#include "ui/main/main_form.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/forms_tree.h"
#include "ui/main/edit_rozliczenie_form.h"
#include "ui/main/formul_property_form.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/spouses_xml.h"
#include "transfer/year/data_transfer_set.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace main_form_kind_commands_cpp {

// Falls back to 2022 when there is no core or no active module, so callers can use the year in
// texts and comparisons without a null check.
int KindYear(TRozliczenieCore* Core) {
    TCalcModuleNG* m = Core ? Core->ActiveCalcModuleNG() : nullptr;
    return m ? m->GetRokPodatkowy() : 2022;
}

// Works on its own copy of the text and replaces every %ROK%, whatever its letter case: "%ROK% r."
// with 2022 gives "2022 r.". A text without the mark comes back unchanged.
QString WithYear(QString Text, int Year) {
    return Text.replace(QStringLiteral("%ROK%"), QString::number(Year), Qt::CaseInsensitive);
}

// The platform's own message box, as the join and the split report.
void SystemInformation(QWidget* Owner, const QString& Caption, const QString& Text) {
    QMessageBox box(QMessageBox::Information, Caption, Text, QMessageBox::Ok, Owner);
    box.exec();
}

// Four paths, walked in this order by FormulTreeOnSkalaChange, so the order also sets that of the
// box numbers in its question. The second and third are each split over two literals that the
// language joins. A comma between the halves would make two paths out of one, and a path that
// finds no item suppresses the question.
const char* const cPIT36MalzonekMieszkaniowe[] = {
    "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_OdsetkiOdKredytu.Kwota",
    "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu."
    "PIT36PIT37_OdliczeniaMieszkanioweOdDochodu.Kwota",
    "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu."
    "PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.Kwota",
};

// The window opened last: the copy the sent-form guard made, or the new window of a split.
uMainForm::TMainForm* NewestWindow(const uMainForm::TMainForm* Than) {
    // The last entry of the list counts as the newest. The result is null when the list is empty,
    // when its last entry is not a TMainForm, or when it is the window passed in, so a caller
    // passing itself reads null as "no newer window than me".
    auto* w = Core && !Core->MainFormList().empty()
                  ? dynamic_cast<uMainForm::TMainForm*>(Core->MainFormList().back())
                  : nullptr;
    return w == Than ? nullptr : w;
}

} // namespace main_form_kind_commands_cpp

namespace uMainForm {

using namespace main_form_kind_commands_cpp;
using uComponents::TMenuItem;

// ----- new settlement -----

void TMainForm::NoweRozliczenieRodzaju(int RodzajRozliczenia) {
    // NoweRozliczenie() takes no argument, so the kind travels in this member and must be set
    // before the call. The lock has to be up before it too, as NoweRozliczenie() puts back
    // whatever value it found.
    FNewRodzajRozliczenia = RodzajRozliczenia;
    FLockOpenAddFormulList = true;
    // The kinds list is a popup: it goes once one of its entries is chosen, whatever the kind.
    if (FKindsPopup) FKindsPopup->hide();
    // Runs after success and after an exception alike, so neither the lock nor the chosen kind
    // leaks into the next command. The kind returns to 1, and the marriage popup is hidden for the
    // other kinds.
    const auto restore = [this, RodzajRozliczenia] {
        FLockOpenAddFormulList = false;
        FNewRodzajRozliczenia = 1;
        if (RodzajRozliczenia != 1 && FNewRozliczenieSettingPopup) FNewRozliczenieSettingPopup->hide();
    };
    try {
        NoweRozliczenie();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TMainForm::NoweRozliczeniePodatnika() {
    NoweRozliczenieRodzaju(1);
}

// Kind 2 is the return of a person raising a child alone. The marriage popup picks it when box 7
// is ticked and the other answers do not contradict it.
void TMainForm::NoweRozliczenieSamotnie() {
    NoweRozliczenieRodzaju(2);
}

void TMainForm::NoweRozliczenieRazem() {
    NoweRozliczenieRodzaju(3);
}

void TMainForm::NoweRozliczenieOsobno() {
    NoweRozliczenieRodzaju(4);
}

// With a settlement on screen the user is asked first: 2 stops, 1 turns the command into an edit
// of the open settlement, and any other answer goes on to a new one. With nothing shown the
// question is skipped and the answer counts as 0.
void TMainForm::NoweRozliczenie() {
    const int answer = FRozliczenieVisible ? TNewOrModifyDialog::ShowDialog(this) : 0;
    if (answer == 2) return;
    if (answer == 1) {
        ModyfikujZestaw();
        return;
    }
    if (FRozliczenieVisible) {
        // Hiding can be refused, which shows in the flag still being set afterwards. Then the open
        // settlement stays and no new one is started.
        SetRozliczenieVisible(false);
        if (FRozliczenieVisible) return;
    }
    // The earlier value is kept rather than assuming false: when NoweRozliczenieRodzaju() calls,
    // the lock is already true and must stay so through the edit window, until that method's own
    // restore.
    const bool lock = FLockOpenAddFormulList;
    FLockOpenAddFormulList = true;
    SetRozliczenieVisible(true);
    FLockOpenAddFormulList = lock;
    if (!FRozliczenieVisible) return;
    ClearFormulTab();
    bool created = false;
    // The refresh is needed however the edit window ends, since the settlement may have been
    // altered before a cancel or an exception. The exception still reaches the caller.
    try {
        created = TEditRozliczenieForm::ShowFormModal(this, RozliczenieCore()->Rozliczenie(),
                                                      QStringLiteral("Nowe rozliczenie"));
    } catch (...) {
        AfterRozliczenieEdit();
        throw;
    }
    AfterRozliczenieEdit();
    // What is typed next goes into the first box of the new settlement's form (the window gives it the keys
    // when it is active again after the edit window).
    if (created && FRozliczenieVisible) FocusIntoForm(true);
}

void TMainForm::ModyfikujZestaw() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    bool changed = false;
    // Remembered before the edit window opens, so that a copy made meanwhile can be told from a
    // window that was already there. With A editing and B newest, seeing B again afterwards means
    // no copy. A new window C differs from B and is taken if it carries the copy flag.
    TMainForm* newest = NewestWindow(this);
    try {
        changed = TEditRozliczenieForm::ShowFormModal(this, r, QStringLiteral("Zmień rozliczenie"));
    } catch (...) {
        AfterRozliczenieEdit();
        throw;
    }
    // A filed settlement may take the change in a copy the sent-form guard opened: that window is edited,
    // this one keeps its settlement as it was.
    TMainForm* edited = NewestWindow(this);
    if (!edited || edited == newest || !edited->FIsDialog0006646_Copy) edited = this;
    // The edited state follows the dialog's result, while the flag below is set even after a
    // cancel. Both go to the window that took the change, but the page switch and refresh that
    // follow act on this one.
    edited->SetEdited(changed);
    edited->FRozliczenieEdited = true;
    if (FRozliczenieVisible) ShowFormsPage();
    AfterRozliczenieEdit();
}

// Ties the window to whatever settlement the core holds now. The error setting and the undo
// callback belong to the settlement object, so a replaced object needs both again, or the undo
// items would no longer follow it. The forms tree is refreshed even when no settlement is shown.
void TMainForm::AfterRozliczenieEdit() {
    // The frame may have put a settlement of its own into the shown window.
    if (TRozliczenie* r = RozliczenieCore()->Rozliczenie(); r && FRozliczenieVisible) {
        if (IDataTransferSet* set = r->CustomDataTransferSet())
            set->SetCheckAllErrors(RozliczenieCore()->CheckAllErrors());
        r->SetOnUndoRedoSave([this](TRozliczenie*) { UpdateUndoRedoItems(); });
        UpdateKindMenu();
        UpdateFormsTabCaption();
        UpdateUndoRedoItems();
        UpdateEnabledButtons();
    }
    FormulTreeUpdate();
}

// ----- kind -----

void TMainForm::ZmienRodzajRozliczenia(int RodzajRozliczenia) {
    if (!LeaveAsystentPage()) return;
    if (!RozliczenieCore()->Rozliczenie()) return;
    RozliczenieCore()->ConvertRozliczenie(RodzajRozliczenia, true, false);
    UpdateKindMenu();
    UpdateEnabledButtons();
}

// A zero timer runs the change once control is back in the event loop, letting the calling handler
// finish first. The guarded pointer covers a window closed in between.
void TMainForm::ZmienRodzajRozliczeniaLater(int RodzajRozliczenia) {
    QPointer<TMainForm> self(this);
    QTimer::singleShot(0, this, [self, RodzajRozliczenia] {
        if (self) self->Guarded([&] { self->ZmienRodzajRozliczenia(RodzajRozliczenia); });
    });
}

// Returns true when the switch to the given kind may go ahead. The question arises just for the
// two spouse kinds, 3 and 4, and when the settlement says the taxpayer had no spouse all year. A
// null settlement argument stands for the window's own.
bool TMainForm::Mantis0005675(int RodzajRozliczenia, TRozliczenie* Rozliczenie) {
    if (RodzajRozliczenia != 3 && RodzajRozliczenia != 4) return true;
    TRozliczenie* r = Rozliczenie ? Rozliczenie : RozliczenieCore()->Rozliczenie();
    if (!r || !r->PodatnikBezMalzonka()) return true;
    const QString year = QString::number(KindYear(RozliczenieCore()));
    const QString q = QStringLiteral("\"");
    const QString sw =
        QStringLiteral("przez cały ") + year + QStringLiteral(" rok podatnik nie miał małżonka ...");
    const QString text =
        QStringLiteral("Zaznaczono ") + q + sw + q +
        QStringLiteral(" i jednocześnie próbowano wybrać rozliczenie z małżonkiem.") +
        QStringLiteral("\r\n") + QStringLiteral("Czy kontynuować?") + QStringLiteral("\r\n\r\n") +
        QStringLiteral("Uwaga: jeśli wybierzesz ") + q + QStringLiteral("Tak") + q +
        QStringLiteral(", przełącznik ") + q + sw + q +
        QStringLiteral(" zostanie odznaczony (bez możliwości ponownego zaznaczenia na rozliczeniu "
                       "małżonków).");
    // Closed without an answer: nothing changes.
    if (MessageBox(text, QString(), MB_ICONQUESTION, {QStringLiteral("Tak"), QStringLiteral("Nie")}) != 0)
        return false;
    // The contradicting mark is cleared before the caller is told to go on, so the spouse kind
    // never starts with it set.
    r->SetPodatnikBezMalzonka(false);
    return true;
}

// CanChange carries a value in as well as out: when no branch applies, the caller's value stands.
// The order of the branches matters, as a PIT-36 with subforms gets the question about attachments
// and never reaches the one about housing amounts.
void TMainForm::FormulTreeOnSkalaChange(QObject*, TPITFormul* PITFormul, bool& CanChange) {
    auto* pit36 = dynamic_cast<uRozliczenie::TPIT36*>(PITFormul);
    const bool pitd = PITFormul && !PITFormul->FormulListByClass<uRozliczenie::TPITD>().empty();
    // Only the first button counts as consent. "Anuluj", or closing the box without a button,
    // refuses the swap.
    const auto ask = [this](const QString& Text) {
        return MessageBox(Text, QString(), MB_ICONQUESTION,
                          {QStringLiteral("Tak"), QStringLiteral("Anuluj")}) == 0;
    };
    if (pit36 && pit36->IsExistsPIT36SubFormuls()) {
        CanChange = ask(
            QStringLiteral("Zamiana formularza spowoduje usunięcie części załączników, których nie może być "
                           "na PIT-37.\r\n\r\nCzy kontynuować?"));
    } else if (pit36 && !pitd && RozliczenieCore()->Rozliczenie()->RodzajRozliczenia() != rrMalzonkowRazem) {
        // A joint return's swap moves the spouse's housing amounts into the one box a PIT-37 reads: nothing
        // of them is lost there.
        IDataTransferForm* form = pit36->DataTransferForm();
        QStringList numbers;
        std::vector<TIntfPtr<IDataTransferItem>> items;
        // Without a transfer form nothing can be looked up, which counts as missing. The empty
        // flag starts true and falls at the first item that holds a value.
        bool missing = !form, empty = true;
        TCalcModuleNG* module = RozliczenieCore()->ActiveCalcModuleNG();
        for (const char* analytic : cPIT36MalzonekMieszkaniowe) {
            TIntfPtr<IDataTransferItem> item =
                form ? form->FindItemByAnalytic(QLatin1String(analytic)) : nullptr;
            if (!item) {
                // A single path that cannot be found ends the search and drops the question
                // altogether. The swap is then allowed and the items gathered so far are left
                // untouched.
                missing = true;
                break;
            }
            empty = empty && item->GetIsEmpty();
            // The question should name boxes as the user sees them, so the module's field number
            // is preferred. The item's own symbol stands in when there is no module or it returns
            // no number.
            QString number = module ? module->ConvertAnalyticToFieldNumber(item->GetAnalytic()) : QString();
            if (number.isEmpty()) number = item->GetUserSymbol();
            numbers << number;
            items.push_back(item);
        }
        // Asked only if all four items exist and at least one is filled. With just the first
        // filled, the question lists all four boxes, and consent clears that first one alone.
        const bool asked = !missing && !empty;
        CanChange = !asked ||
                    ask(QStringLiteral("Zamiana formularza spowoduje usunięcie części danych (z poz. ") +
                        numbers.join(QStringLiteral(", ")) + QStringLiteral(" na PIT-36). Czy kontynuować?"));
        // The PIT-37 would keep them unseen, for a swap back and in its file: what the question names goes.
        if (asked && CanChange)
            for (const TIntfPtr<IDataTransferItem>& item : items)
                if (!item->GetIsEmpty()) item->SetIsEmpty(true);
    } else if (pitd) {
        // Overrides a refusal the caller may have passed in. No question is asked on this path.
        CanChange = true;
    }
    // A refused swap leaves the open form on screen. The tab is emptied once the change is
    // certain.
    if (CanChange) ClearFormulTab();
}

// ----- persons -----

void TMainForm::ChangePersons(void (TMainForm::*Change)()) {
    if (!RozliczenieCore()->Rozliczenie()) return;
    const int answer = CanEditSentFormul(QString());
    if (answer == 2) return;
    if (answer == 1) {
        (this->*Change)();
        return;
    }
    // The guard opened the copy in the newest window; the change waits for that window's next turn.
    TMainForm* copy = NewestWindow(this);
    if (!copy) return;
    // The copy owns the timer and is also the context of the connection, so closing that window
    // early takes the pending change with it.
    auto* timer = new uTimerInternal::TTimer(copy);
    timer->setInterval(1);
    QPointer<TMainForm> target = copy;
    QObject::connect(timer, &QTimer::timeout, copy, [timer, target, Change] {
        // Stopped before the change runs: the change can show a message box with its own event
        // loop, where a timer still repeating every millisecond would start it again. The timer is
        // deleted later because this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        if (target) target->Guarded([&] { (target->*Change)(); });
    });
    timer->start();
}

void TMainForm::ZamienOsoby() {
    ChangePersons(&TMainForm::ZamienOsobyNow);
}

void TMainForm::DolaczMalzonka() {
    ChangePersons(&TMainForm::DolaczMalzonkaNow);
}

void TMainForm::RozlaczMalzonkow() {
    ChangePersons(&TMainForm::RozlaczMalzonkowNow);
}

// Replaces the window's settlement with the one in the XML. The pointer is read after the
// assignment, as one fetched earlier may refer to the replaced object. Calculation precedes the
// tree and button updates, so they show the new results.
void TMainForm::ApplyPersonsXML(const QString& XML) {
    TBusyCursorScope busy;
    AssignRozliczenie(XML);
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    r->Calculate();
    FormulTreeUpdate();
    UpdateEnabledButtons();
}

// The swapped settlement arrives as XML through the reference argument and is applied only if the
// call reports a change. Otherwise the open settlement stays as it is.
void TMainForm::ZamienOsobyNow() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    QString xml;
    bool changed = false;
    {
        TBusyCursorScope busy;
        changed = r->ZamianaOsobNaRozliczeniu(xml);
    }
    if (changed) ApplyPersonsXML(xml);
}

// The spouse's settlement comes from the clipboard and passes a chain of checks, of which the
// first to fail supplies the message. Messages are gathered and shown after the inner block ends,
// so the busy cursor is gone before the box opens.
void TMainForm::DolaczMalzonkaNow() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    QStringList messages;
    QString joined;
    bool ok = false;
    {
        TBusyCursorScope busy;
        const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
        // The settlement's own module decides the year, and the active module is the fallback. The
        // year gates the feature, 2019 being refused and 2020 accepted, and is later compared with
        // that of the clipboard.
        const int year = r->CalcModuleNG() ? r->CalcModuleNG()->RokPodatkowy() : KindYear(RozliczenieCore());
        TCalcModuleNG* module = RozliczenieCore()->ActiveCalcModuleNG();
        const QString again =
            QStringLiteral("Otwórz rozliczenie małżonka w innym oknie (Rozliczenie / Nowe okno), skopiuj "
                           "do schowka (Edycja / Kopiuj rozliczenie) i ponów dołączenie.");
        if (clipboard.isEmpty()) {
            messages << QStringLiteral("Schowek Windows jest pusty. ") + again;
        } else if (year <= 2019 || !module || !module->RecognizeImportDataType()) {
            messages << QStringLiteral("Opcja dołączania małżonka jest możliwa dla rozliczeń od 2020 roku.");
        } else {
            uint16_t dataYear = 0;
            // The recogniser reads the string's own buffer, so the clipboard text must stay alive
            // and unmodified during the call. It returns the kind of data and fills in the year.
            const uint8_t kind = module->RecognizeImportDataType()(
                reinterpret_cast<const char16_t*>(clipboard.utf16()), &dataYear);
            if (kind != 1) {
                messages << QStringLiteral(
                                "Dane w schowku nie zawierają danych rozliczenia małżonka.\r\n\r\n") +
                                again;
            } else if (dataYear != 0 && int(dataYear) != year) {
                messages
                    << QStringLiteral(
                           "Dane w schowku zawierają rozliczenie z %1 roku.Najpierw importuj rozliczenie "
                           "małżonka do roku %2, skopiuj do schowka i ponów dołączenie.")
                           .arg(dataYear)
                           .arg(year);
            } else {
                QString errors;
                ok = DolaczMalzonkaDoRozliczenia(r->GetXML(), clipboard, joined, errors);
                if (!errors.trimmed().isEmpty()) messages << errors.trimmed();
            }
        }
    }
    // A successful join applies the result and shows no message, even if some text was collected.
    // The open settlement is not replaced when the join fails.
    if (ok) {
        ApplyPersonsXML(joined);
    } else if (!messages.isEmpty()) {
        SystemInformation(this, QStringLiteral("Dołączanie rozliczenia małżonka"),
                          messages.join(QStringLiteral("\r\n")));
    }
}

void TMainForm::RozlaczMalzonkowNow() {
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    if (!r) return;
    const QString caption = QStringLiteral("Rozłącz rozliczenie");
    // Only kind 4, spouses filing separately, can be split. Kind 3 gets its own message because
    // converting it to separate returns makes the split possible.
    const int kind = int(r->RodzajRozliczenia());
    if (kind == 3) {
        SystemInformation(
            this, caption,
            QStringLiteral(
                "Rozłączyć można tylko rozliczenie małżonków osobno. Przekształć rozliczenie razem "
                "na osobno i ponów rozłączenie."));
        return;
    }
    if (kind != 4) {
        SystemInformation(this, caption, QStringLiteral("Rozłączyć można tylko rozliczenie małżonków."));
        return;
    }
    QString podatnik, malzonek, errors;
    bool ok = false;
    {
        TBusyCursorScope busy;
        ok = RozdzielRozliczeniaMalzonkow(r->GetXML(), podatnik, malzonek, errors);
    }
    if (!ok) {
        if (!errors.trimmed().isEmpty()) SystemInformation(this, caption, errors.trimmed());
        return;
    }
    // The taxpayer's part replaces the settlement here before the second window opens. An empty
    // spouse's part ends the command with this window already changed.
    ApplyPersonsXML(podatnik);
    if (malzonek.trimmed().isEmpty()) return;
    TBusyCursorScope busy;
    NoweOkno();
    // The new window is found through the list of windows. If none newer than this one is there,
    // the spouse's part is not opened.
    TMainForm* other = NewestWindow(this);
    if (!other) return;
    TRozliczenieCore* core = other->RozliczenieCore();
    // The new core gets this window's module before the spouse's settlement is recreated on it, so
    // both parts work with the same one.
    core->SetActiveCalcModule(RozliczenieCore()->ActiveCalcModuleNG());
    core->SetRozliczenie(TRozliczenie_2022::Recreate(core, malzonek));
    TRozliczenie* spouse = core->Rozliczenie();
    if (IDataTransferSet* set = spouse->CustomDataTransferSet()) set->RemoveShortLocks();
    spouse->Calculate();
    other->SetRozliczenieVisible(true);
    // Her return is checked as this one is: the window took "Pokaż wszystkie" from the stored settings,
    // which would hide the findings of her empty required boxes that this window shows.
    if (other->FAllErrors->isChecked() != FAllErrors->isChecked()) {
        other->FAllErrors->setChecked(FAllErrors->isChecked());
        // Setting the box from code may or may not have passed the change on to the core.
        // Comparing the core's flag runs the handler just when it is still behind.
        if (other->RozliczenieCore()->CheckAllErrors() != FAllErrors->isChecked()) other->AllErrorsChange();
        if (TMenuItem* m = other->MenuItem(QStringLiteral("miWszystkieBledy")))
            m->SetIsChecked(FAllErrors->isChecked());
    }
    // Comes last, after calculation and display. This settlement came out of the split rather than
    // a file, so it has to count as unsaved.
    spouse->MarkUnsaved();
}

// ----- the marriage questions -----

QCheckBox* TMainForm::NewRozliczenieSettingCheckBox(int Number) const {
    return Number >= 1 && Number <= int(FNewRozliczenieSettingCheckBoxes.size())
               ? FNewRozliczenieSettingCheckBoxes[size_t(Number - 1)]
               : nullptr;
}

// The index relies on the order in which the popup adds its help buttons: 18 first, then 19. Any
// other number gives null.
uComponents::TSpeedButton* TMainForm::NewRozliczenieSettingHelpButton(int Number) const {
    const int at = Number == 18 ? 0 : Number == 19 ? 1 : -1;
    return at >= 0 && at < int(FNewRozliczenieSettingHelpButtons.size())
               ? FNewRozliczenieSettingHelpButtons[size_t(at)]
               : nullptr;
}

// Builds the popup once as a hidden child of the window. Texts are stored with %ROK% still in
// them, so the year can be filled in anew whenever it changes.
void TMainForm::BuildNewRozliczenieSettingPopup() {
    auto* p = new QFrame(this);
    p->setObjectName(QStringLiteral("NewRozliczenieSettingPopup"));
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    p->setVisible(false);
    FNewRozliczenieSettingPopup = p;
    auto* col = new QVBoxLayout(p);
    col->setContentsMargins(10, 10, 10, 10);
    col->setSpacing(4);
    const auto text = [this](QObject* Control, const QString& Text) {
        FNewRozliczenieSettingTexts.emplace_back(Control, Text);
    };

    auto* label72 = new uComponents::TLabel(p);
    label72->setObjectName(QStringLiteral("Label72"));
    label72->SetBold(true);
    label72->setMinimumHeight(22);
    text(label72, QStringLiteral("Czy podatnik w %ROK% roku był w prawomocnym związku małżeńskim:"));
    col->addWidget(label72);

    // Eight empty slots must exist before the first box is made, as each box is written to the
    // slot of its number minus one, not appended.
    FNewRozliczenieSettingCheckBoxes.assign(8, nullptr);
    const auto check = [&](int Number, QWidget* Parent, QBoxLayout* Into, const QString& Text) {
        auto* c = new QCheckBox(Parent);
        c->setObjectName(QStringLiteral("CheckBox%1").arg(Number));
        text(c, Text);
        FNewRozliczenieSettingCheckBoxes[size_t(Number - 1)] = c;
        // The handler outlives this method, so it takes the number by value, unlike the enclosing
        // helper, which captures by reference and is used just while building.
        QObject::connect(c, &QCheckBox::toggled, this, [this, Number](bool On) {
            Guarded([&] { NewRozliczenieSettingChange(Number, On); });
        });
        Into->addWidget(c);
        return c;
    };
    const auto help = [&](const char* Name, QBoxLayout* Into, const QString& Hint) {
        auto* b = new uComponents::TSpeedButton(p);
        b->setObjectName(QLatin1String(Name));
        text(b, Hint);
        b->AssignBitmap(KitIcons().Question);
        b->setFixedSize(22, 22);
        FNewRozliczenieSettingHelpButtons.push_back(b);
        Into->addWidget(b);
    };
    const auto row = [&] {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        col->addLayout(h);
        return h;
    };
    QHBoxLayout* r1 = row();
    check(1, p, r1, QStringLiteral("wcale"));
    help("SpeedButton18", r1,
         QStringLiteral(
             "Przez cały %ROK% rok podatnik nie miał małżonka (był kawalerem, panną, rozwodnikiem, wdowcem - "
             "małżonek zmarł przed %ROK% rokiem)"));
    r1->addStretch(1);
    QHBoxLayout* r2 = row();
    check(2, p, r2, QStringLiteral("cały rok"));
    help("SpeedButton19", r2, QStringLiteral("Związek małżeński był zawarty przed %ROK% rokiem."));
    r2->addStretch(1);
    check(3, p, row(), QStringLiteral("część roku"));
    QCheckBox* c4 =
        check(4, p, row(),
              QStringLiteral("zaznacz jeśli współmałżonek zmarł w trakcie lub po upływie %ROK% r. przed "
                             "złożeniem zeznania podatkowego"));
    c4->setContentsMargins(20, 0, 0, 0);

    FLayout32 = new QWidget(p);
    FLayout32->setObjectName(QStringLiteral("Layout32"));
    auto* l32 = new QVBoxLayout(FLayout32);
    l32->setContentsMargins(0, 8, 0, 0);
    auto* label85 = new uComponents::TLabel(FLayout32);
    label85->setObjectName(QStringLiteral("Label85"));
    label85->setMinimumHeight(22);
    text(label85, QStringLiteral("Czy między małżonkami była wspólność majątkowa przez cały %ROK% r."));
    l32->addWidget(label85);
    auto* yesNo = new QHBoxLayout;
    l32->addLayout(yesNo);
    check(5, FLayout32, yesNo, QStringLiteral("Tak"));
    check(8, FLayout32, yesNo, QStringLiteral("Nie"));
    yesNo->addStretch(1);
    // Matches the starting state, in which "cały rok" is not ticked. From then on
    // NewRozliczenieSettingChange() switches this part on and off.
    FLayout32->setEnabled(false);
    col->addWidget(FLayout32);

    auto* c7row = row();
    c7row->setContentsMargins(0, 8, 0, 0);
    check(7, p, c7row, QStringLiteral("Podatnik jest osobą samotnie wychowującą dziecko(-ci)"));

    auto* tworz = new TFlatButton(p);
    tworz->setObjectName(QStringLiteral("CornerButton4"));
    tworz->CreateCaption();
    tworz->SetText(QStringLiteral("Twórz"));
    tworz->setFixedSize(120, 32);
    tworz->OnClick = [this](QObject*) { Guarded([this] { NewRozliczenieSettingTworz(); }); };
    auto* bottom = row();
    bottom->addStretch(1);
    bottom->addWidget(tworz);
    FCornerButtons[3] = tworz;
    UpdateNewRozliczenieSettingTexts();
}

// Fills the year into the stored templates without altering them, so it can run again for another
// year. Labels and check boxes are tested first because they are widgets too. What remains, the
// help buttons, gets its text as a tooltip.
void TMainForm::UpdateNewRozliczenieSettingTexts() {
    const int year = KindYear(RozliczenieCore());
    for (const auto& [control, text] : FNewRozliczenieSettingTexts) {
        const QString t = WithYear(text, year);
        if (auto* l = dynamic_cast<uComponents::TLabel*>(control))
            l->SetText(t);
        else if (auto* c = qobject_cast<QCheckBox*>(control))
            c->setText(t);
        else if (auto* w = qobject_cast<QWidget*>(control))
            w->setToolTip(t);
    }
}

void TMainForm::NewRozliczenieSettingChange(int Number, bool Checked) {
    if (FLockNewRozliczenieSettingChange) return;
    // Unticking the other boxes sends their own toggled signals, which lead back here. The lock
    // makes those nested calls return at once, and it is released on leaving the method.
    const QScopedValueRollback lock(FLockNewRozliczenieSettingChange, true);
    const auto others = [this](std::initializer_list<int> Numbers) {
        for (int n : Numbers)
            NewRozliczenieSettingCheckBox(n)->setChecked(false);
    };
    // Boxes 1, 2 and 3 exclude each other, as do 5 and 8, while 4 and 7 are free. Ticking 3 with 1
    // on clears 1. Unticking clears nothing else, so a group may end up with no answer.
    if (Checked) {
        if (Number == 1)
            others({2, 3});
        else if (Number == 2)
            others({1, 3});
        else if (Number == 3)
            others({1, 2});
        else if (Number == 5)
            others({8});
        else if (Number == 8)
            others({5});
    }
    // Evaluated after the clearing, so ticking 1 or 3 also greys out the question on joint
    // property. Its boxes keep their marks, which do no harm because Twórz reads 5 and 8 only
    // together with 2.
    FLayout32->setEnabled(NewRozliczenieSettingCheckBox(2)->isChecked());
}

void TMainForm::ShowNewRozliczenieSettingPopup() {
    if (FKindsPopup) FKindsPopup->hide();
    // The texts go in before the size is adjusted, since their length decides how large the popup
    // must be.
    UpdateNewRozliczenieSettingTexts();
    QWidget* p = FNewRozliczenieSettingPopup;
    p->adjustSize();
    QWidget* target = CornerButton(2);
    QPoint at = target ? target->mapTo(this, QPoint(0, target->height())) : QPoint(30, 100);
    // Keeps the popup inside the window: with a width of 800 and a popup of 300, an x of 700
    // becomes 500. If the popup is wider than the window, the inner maximum makes the upper bound
    // 0, as the clamp needs a bound not below the lower one.
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - p->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - p->height())));
    p->move(at);
    p->show();
    p->raise();
    AddPopupToESCClose(p);
}

void TMainForm::NewRozliczenieSettingTworz() {
    // The lock is lifted for the whole command, including the creation of the settlement at the
    // end. The small guard below sets it again on every way out, exceptions included.
    FLockSetNewRozliczenieSettings = false;
    struct TRelock {
        bool& Flag;
        ~TRelock() { Flag = true; }
    } relock{FLockSetNewRozliczenieSettings};
    const auto on = [this](int Number) { return NewRozliczenieSettingCheckBox(Number)->isChecked(); };
    const int year = KindYear(RozliczenieCore());
    const auto ok = [this, year](const QString& Text) {
        MessageBox(WithYear(Text, year), QString(), MB_ICONINFORMATION, {QStringLiteral("Ok")});
    };
    FNewRozliczenieSettingPopup->hide();
    RemovePopupToESCClose(FNewRozliczenieSettingPopup);
    // Zero means no settlement can be made from the answers, and leads back to the popup with its
    // marks kept.
    int kind = 0;
    // The order of these tests decides the result, with the narrower combinations first. Boxes 2,
    // 7 and 8 give kind 2 with a notice, and 2, 7 and 5 ask first. Testing 7 alone any earlier
    // would skip both.
    if ((on(1) || on(3)) && on(4)) {
        ok(QStringLiteral(
            "Popraw zaznaczenia - jeśli współmałżonek zmarł w trakcie lub po upływie %ROK% r. przed "
            "złożeniem zeznania podatkowego a małżeństwo trwało przynajmniej od początku %ROK% r. to "
            "zaznacz \"cały rok\"."));
    } else if (on(2) && on(7) && on(8)) {
        ok(QStringLiteral(
            "Utwórz dwa oddzielne rozliczenia dla współmałżonków. Program zaproponuje rozliczenie jako "
            "osoba samotnie wychowująca dziecko dla jednego ze współmałżonków."));
        kind = 2;
    } else if (on(2) && !on(5) && !on(8)) {
        ok(QStringLiteral(
            "Popraw zaznaczenia - wybrano \"cały rok\" a nie podano informacji dotyczącej wspólności "
            "majątkowej przez cały %ROK% r."));
    } else if (on(2) && on(7) && on(5)) {
        // Closed without a button: as "Powrót".
        const int answer = MessageBox(
            WithYear(
                QStringLiteral(
                    "Program zaproponuje rozliczenie jako osoba samotnie wychowująca dziecko dla jednego "
                    "ze współmałżonków. Dla drugiego ze współmałżonków należy utworzyć oddzielne "
                    "rozliczenie. Jeśli chcesz rozliczyć się wspólnie z współmałżonkiem to odznacz "
                    "\"Podatnik jest osobą samotnie wychowującą dziecko(-ci)\"."),
                year),
            QString(), MB_ICONQUESTION, {QStringLiteral("Twórz"), QStringLiteral("Powrót")});
        if (answer == 0) kind = 2;
    } else if (on(7)) {
        kind = 2;
    } else if (on(2) && on(5)) {
        kind = 3;
    } else if (on(2) && on(8)) {
        kind = 4;
    } else if (on(3)) {
        // A marriage lasting part of the year leads to separate returns, with no question about
        // joint property.
        kind = 4;
    } else if (on(1)) {
        kind = 1;
    } else {
        ok(QStringLiteral("Nie dokonano wyboru(-ów)."));
    }
    // Creation goes through the same four commands used for a directly chosen kind, so the locks
    // and the reset of the kind apply here too. The default branch serves kind 4.
    switch (kind) {
    case 0:
        ShowNewRozliczenieSettingPopup();
        break;
    case 1:
        NoweRozliczeniePodatnika();
        break;
    case 2:
        NoweRozliczenieSamotnie();
        break;
    case 3:
        NoweRozliczenieRazem();
        break;
    default:
        NoweRozliczenieOsobno();
    }
}

} // namespace uMainForm
