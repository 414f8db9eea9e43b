// The e-filing window and the library's wizard behind it.

#include "ui/main/edeklaracje_wizard_form.h"

#include "calc/framework/text_values.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/list_box_internal.h"
#include "ui/main/main_form_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

extern "C" {
// Declared by hand with C linkage, so the linker matches the name alone: a change to the parameter
// where the function is defined would still link and has to be repeated here.
void SetEFormZubLibWizard(IEFormZubLibWizard* Wizard);
}

namespace edeklaracje_wizard_form_cpp {

// The window of the run under way, null between runs. As a QPointer it also turns null if the
// window is destroyed by another way than EndRun, so each library call tests it before use.
QPointer<TEDeklaracjeWizardForm> gCurrent;
std::function<void()> gOnSendingStage;

void TellSendingStage() {
    if (gOnSendingStage) gOnSendingStage();
}

// Looks for an owner in falling order: the widget behind the native handle, the active modal
// window, the active window. A zero handle, or one that belongs to no widget of this process,
// moves on to the next choice, and null at the end gives a window without an owner. window() turns
// a child control into its top-level window.
QWidget* WindowOfHandle(intptr_t Handle) {
    QWidget* w = Handle ? QWidget::find(WId(Handle)) : nullptr;
    if (!w) w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    return w ? w->window() : nullptr;
}

// The library's calls, handed to the window of the run under way.
class TLibraryWizard final : public IEFormZubLibWizard {
public:
    void BeginRun(intptr_t ParentWindow) override {
        // A window left from a run that was not ended is finished first, which answers its waiting
        // step with no. It is deleted later, so for a moment it can exist beside the new one.
        if (gCurrent) gCurrent->Finish();
        gCurrent = new TEDeklaracjeWizardForm(WindowOfHandle(ParentWindow));
        gCurrent->show();
        gCurrent->raise();
        gCurrent->activateWindow();
    }
    void EndRun() override {
        if (!gCurrent) return;
        // gCurrent is cleared before Finish, so whatever asks Current() or SendingUnderWay() while
        // the window hides already sees no run. The plain pointer stays usable because Finish only
        // schedules the deletion.
        TEDeklaracjeWizardForm* w = gCurrent;
        gCurrent = nullptr;
        w->Finish();
    }
    bool ConfirmPlan(intptr_t, const QStringList& Actions, const QStringList& Failures,
                     bool AnyWork) override {
        // Without a window the answer is no, so nothing goes out that the user has not confirmed.
        // The handle is not needed here: the owner was settled in BeginRun.
        return gCurrent && gCurrent->ConfirmPlan(Actions, Failures, AnyWork);
    }
    bool AskKwota(intptr_t, const QString& Person, int64_t& Kwota,
                  const std::function<bool(int64_t&)>& FromFile) override {
        return gCurrent && gCurrent->AskKwota(Person, Kwota, FromFile);
    }
    void Progress(const QString& Text, int Done, int Total) override {
        if (gCurrent) gCurrent->Progress(Text, Done, Total);
    }
    void ShowStatuses(intptr_t, const QStringList& Statuses) override {
        if (gCurrent) gCurrent->ShowStatuses(Statuses);
    }
    // A run that has lost its window counts as cancelled, since nobody could press "Przerwij" any
    // more.
    bool Cancelled() override { return !gCurrent || gCurrent->Cancelled(); }
};

TLibraryWizard gLibraryWizard;

QLabel* HeadingLabel(QWidget* Parent) {
    auto* l = new QLabel(Parent);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A page of the stack with its column.
std::pair<QWidget*, QVBoxLayout*> NewPage(QStackedWidget* Pages) {
    auto* page = new QWidget(Pages);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    // The stack numbers its pages in the order they are added, and ShowPage and Page() cast
    // between that number and TPage. The constructor must therefore build plan, amount, progress
    // and result in the order of the enum, pgPlan being 0 and pgResult 3.
    Pages->addWidget(page);
    return {page, column};
}

// The buttons at the bottom right of a page.
QHBoxLayout* ButtonRow(QVBoxLayout* Column) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    Column->addLayout(row);
    return row;
}

// Returns the widget it was given, with its own type, so that naming fits inside the assignment to
// a field.
template <class T> T* Named(T* Widget, const char* Name) {
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QPushButton* Button(const QString& Text, const QString& Name, QWidget* Parent, QHBoxLayout* Row) {
    auto* b = new QPushButton(Text, Parent);
    b->setObjectName(Name);
    Row->addWidget(b);
    return b;
}

} // namespace edeklaracje_wizard_form_cpp

using namespace edeklaracje_wizard_form_cpp;

// The library gets the address of a static object, so the pointer holds for every run. The
// registered function opens nothing: it returns 1 while there is no run and 0 during one, and the
// window itself is made in BeginRun.
void TEDeklaracjeWizardForm::RegisterWindow() {
    SetEFormZubLibWizard(&gLibraryWizard);
    // Asked by class name, the window answers whether a sending can start now (one at a time).
    RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard,
                           [](QWidget*, const QString&) { return gCurrent ? 0 : 1; });
}

IEFormZubLibWizard* TEDeklaracjeWizardForm::LibraryWizard() {
    return &gLibraryWizard;
}

TEDeklaracjeWizardForm* TEDeklaracjeWizardForm::Current() {
    return gCurrent;
}

// True from the first Progress call with a total until ShowStatuses, and false at once when EndRun
// clears gCurrent.
bool TEDeklaracjeWizardForm::SendingUnderWay() {
    return gCurrent && gCurrent->FSending;
}

void TEDeklaracjeWizardForm::SetOnSendingStage(std::function<void()> Listener) {
    gOnSendingStage = std::move(Listener);
}

TEDeklaracjeWizardForm::TEDeklaracjeWizardForm(QWidget* Owner) : TFormInternal(Owner) {
    setObjectName(QStringLiteral("EDeklaracjeWizardForm"));
    setWindowTitle(QStringLiteral("Wysyłka do e-Deklaracji"));
    setWindowFlag(Qt::Window);
    // The window is opened with show(), not exec(), because the library's code has to run on
    // between the steps. The modality keeps the other windows blocked all that time, also while no
    // step is waiting.
    setWindowModality(Qt::ApplicationModal);
    // Closing must not delete the window, as a step may still be inside Wait() on it; its life
    // ends through Finish().
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMinimumSize(520, 360);
    resize(640, 420);
    auto* root = new QVBoxLayout(this);
    FHeading = HeadingLabel(this);
    FHeading->setObjectName(QStringLiteral("Heading"));
    root->addWidget(FHeading);
    FPages = new QStackedWidget(this);
    root->addWidget(FPages, 1);

    // The plan.
    auto [plan, pl] = NewPage(FPages);
    FPlanList = Named(new TListBoxInternal(plan), "PlanList");
    pl->addWidget(FPlanList, 2);
    FFailureLabel = new QLabel(QStringLiteral("Nie zostaną wysłane (błędy):"), plan);
    pl->addWidget(FFailureLabel);
    FFailureList = Named(new TListBoxInternal(plan), "FailureList");
    pl->addWidget(FFailureList, 1);
    QHBoxLayout* pb = ButtonRow(pl);
    FSendButton = Button(QStringLiteral("Wyślij"), QStringLiteral("SendButton"), plan, pb);
    FCancelButton = Button(QStringLiteral("Anuluj"), QStringLiteral("CancelButton"), plan, pb);
    // The three buttons are never offered together: ConfirmPlan shows either "Wyślij" with
    // "Anuluj", or "Zamknij" alone.
    FCloseButton = Button(QStringLiteral("Zamknij"), QStringLiteral("CloseButton"), plan, pb);

    // The authorisation amount.
    auto [kwota, kl] = NewPage(FPages);
    FPersonLabel = Named(new QLabel(kwota), "PersonLabel");
    FPersonLabel->setWordWrap(true);
    kl->addWidget(FPersonLabel);
    FKwotaHint = Named(
        new QLabel(QStringLiteral(
                       "Deklarację wysyłaną bez podpisu kwalifikowanego urząd skarbowy przyjmuje po "
                       "sprawdzeniu kwoty przychodu wykazanej w zeznaniu podatnika za rok poprzedni (0,00, "
                       "gdy zeznania nie składał albo przychodu nie było). Wpisz ją albo wczytaj z pliku "
                       "rozliczenia za rok poprzedni. Program pamięta ją do zamknięcia programu; zapyta o "
                       "nią ponownie "
                       "tylko wtedy, gdy bramka odrzuci dane autoryzujące."),
                   kwota),
        "KwotaHint");
    FKwotaHint->setWordWrap(true);
    kl->addWidget(FKwotaHint);
    auto* kwotaRow = new QHBoxLayout;
    FKwotaEdit = Named(new QLineEdit(kwota), "KwotaEdit");
    FKwotaEdit->setPlaceholderText(QStringLiteral("0,00"));
    kwotaRow->addWidget(FKwotaEdit, 1);
    FKwotaFileButton =
        Named(new QPushButton(QStringLiteral("Wczytaj z pliku za rok poprzedni…"), kwota), "KwotaFileButton");
    kwotaRow->addWidget(FKwotaFileButton);
    kl->addLayout(kwotaRow);
    FKwotaError = Named(new QLabel(kwota), "KwotaError");
    FKwotaError->setStyleSheet(QStringLiteral("color: #c00000;"));
    kl->addWidget(FKwotaError);
    kl->addStretch(1);
    QHBoxLayout* kb = ButtonRow(kl);
    FKwotaOkButton = Button(QStringLiteral("Dalej"), QStringLiteral("KwotaOkButton"), kwota, kb);
    FKwotaCancelButton = Button(QStringLiteral("Anuluj"), QStringLiteral("KwotaCancelButton"), kwota, kb);

    // The progress.
    auto [progress, gl] = NewPage(FPages);
    gl->addStretch(1);
    FProgressLabel = Named(new QLabel(progress), "ProgressLabel");
    FProgressLabel->setWordWrap(true);
    gl->addWidget(FProgressLabel);
    FProgressBar = new TFlatProgressBar(progress);
    FProgressBar->setMinimumHeight(8);
    gl->addWidget(FProgressBar);
    gl->addStretch(1);
    FStopButton = Button(QStringLiteral("Przerwij"), QStringLiteral("StopButton"), progress, ButtonRow(gl));

    // The result.
    auto [result, rl] = NewPage(FPages);
    FResultList = Named(new TListBoxInternal(result), "ResultList");
    rl->addWidget(FResultList, 1);
    FResultCloseButton =
        Button(QStringLiteral("Zamknij"), QStringLiteral("ResultCloseButton"), result, ButtonRow(rl));

    // The number handed to Answer is what Wait returns to the step: 1 means go on, 0 is every way
    // back. "Przerwij" gives no answer, because the progress page waits for none; it only raises
    // the flag that Cancelled() reports.
    connect(FSendButton, &QPushButton::clicked, this, [this] { Answer(1); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { Answer(0); });
    connect(FCloseButton, &QPushButton::clicked, this, [this] { Answer(0); });
    connect(FKwotaOkButton, &QPushButton::clicked, this, [this] { KwotaOkClick(); });
    connect(FKwotaFileButton, &QPushButton::clicked, this, [this] { KwotaFileClick(); });
    connect(FKwotaCancelButton, &QPushButton::clicked, this, [this] { Answer(0); });
    connect(FKwotaEdit, &QLineEdit::returnPressed, this, [this] { KwotaOkClick(); });
    connect(FStopButton, &QPushButton::clicked, this, [this] { Stop(); });
    connect(FResultCloseButton, &QPushButton::clicked, this, [this] { Answer(0); });
    // The window opens on the progress page, so it has something to show until the first step.
    // FProgressText is set as well as the label, so a first Progress call with an empty text keeps
    // this line.
    ShowPage(pgProgress, QStringLiteral("Wysyłka do e-Deklaracji"));
    FProgressText = QStringLiteral("Przygotowanie wysyłki");
    FProgressLabel->setText(FProgressText);
}

TEDeklaracjeWizardForm::~TEDeklaracjeWizardForm() {
    FKwotaEdit->clear();
    if (FLoop) FLoop->exit(0);
}

TEDeklaracjeWizardForm::TPage TEDeklaracjeWizardForm::Page() const {
    return TPage(FPages->currentIndex());
}

// Call this after the visibility of the page's buttons is set, since the choice of the default
// button depends on it.
void TEDeklaracjeWizardForm::ShowPage(TPage Page, const QString& Heading) {
    FPages->setCurrentIndex(int(Page));
    FHeading->setText(Heading);
    // The defaults are taken away first, so that Enter does not go to a button on a page that is
    // no longer in view.
    for (QPushButton* b : {FSendButton, FKwotaOkButton})
        b->setDefault(false);
    // isHidden() tells only whether the button itself was hidden. isVisible() would also be false
    // while the window or the page is not on screen yet, and the default would then be missed.
    if (Page == pgPlan && !FSendButton->isHidden()) FSendButton->setDefault(true);
    if (Page == pgKwota) FKwotaOkButton->setDefault(true);
    if (Page == pgResult) FResultCloseButton->setDefault(true);
}

void TEDeklaracjeWizardForm::FillList(TListBoxInternal* List, const QStringList& Lines) {
    // Emptied first, so a page shown twice in one run lists only its latest lines.
    List->Clear();
    for (const QString& line : Lines) {
        auto* item = new TListBoxItemInternal(List);
        List->AddObject(item);
        item->SetText(line);
        item->SetMinHeight(22);
    }
}

// Holds the library's call here while a local loop keeps the window alive, until Answer ends that
// loop. There is one FLoop, so a step must not start inside another: the inner one would leave the
// pointer null and the outer loop could no longer be ended by Answer.
int TEDeklaracjeWizardForm::Wait() {
    QEventLoop loop;
    FLoop = &loop;
    // Reset before the loop runs, so a loop ended without an answer reads as no.
    FAnswer = 0;
    ++FWaitCount;
    loop.exec();
    FLoop = nullptr;
    return FAnswer;
}

// With no step waiting the value is merely stored, and the next Wait sets it back to 0, so a late
// click cannot answer a question not yet asked.
void TEDeklaracjeWizardForm::Answer(int Value) {
    FAnswer = Value;
    // exit() only marks the loop; exec() returns after the handler that called Answer has
    // finished.
    if (FLoop) FLoop->exit(0);
}

bool TEDeklaracjeWizardForm::ConfirmPlan(const QStringList& Actions, const QStringList& Failures,
                                         bool AnyWork) {
    FillList(FPlanList, Actions);
    FillList(FFailureList, Failures);
    FFailureLabel->setVisible(!Failures.isEmpty());
    FFailureList->setVisible(!Failures.isEmpty());
    // With nothing to send, only "Zamknij" remains. For example, no work and two failures gives
    // the failure list, a focused "Zamknij" and the result false.
    FSendButton->setVisible(AnyWork);
    FCancelButton->setVisible(AnyWork);
    FCloseButton->setVisible(!AnyWork);
    ShowPage(pgPlan, QStringLiteral("Plan wysyłki"));
    (AnyWork ? FSendButton : FCloseButton)->setFocus();
    // The second test keeps the promise that true means there is work, whatever ended the wait.
    return Wait() == 1 && AnyWork;
}

bool TEDeklaracjeWizardForm::AskKwota(const QString& Person, int64_t& Kwota,
                                      const std::function<bool(int64_t&)>& FromFile) {
    FPersonLabel->setText(QStringLiteral("Kwota autoryzacji dla: ") + Person);
    FKwotaEdit->clear();
    FKwotaError->clear();
    // Kept only for the length of this wait and dropped right after it, because the function may
    // refer to things that live no longer than the caller's step.
    FFromFile = FromFile;
    FKwotaFileButton->setVisible(bool(FromFile));
    ShowPage(pgKwota, QStringLiteral("Kwota autoryzacji"));
    FKwotaEdit->setFocus();
    const bool given = Wait() == 1;
    // The amount leaves the window with the answer only.
    FFromFile = nullptr;
    FKwotaEdit->clear();
    FPersonLabel->clear();
    // After "Anuluj" the caller's variable keeps the value it came with. FKwota is then zeroed, so
    // neither it nor the edit box holds the amount after the step.
    if (given) Kwota = FKwota;
    FKwota = 0;
    return given;
}

void TEDeklaracjeWizardForm::KwotaFileClick() {
    if (!FFromFile) return;
    int64_t k = 0;
    const bool read = FFromFile(k);
    // Reading may open a file dialog with an event loop of its own, and meanwhile the run may have
    // ended or the step been answered. The amount then no longer belongs to any question and is
    // dropped.
    if (!IsWaiting() || Page() != pgKwota) return;
    // A failed reading gives no answer: the page stays open and the amount can still be typed.
    if (!read) {
        FKwotaError->setText(QStringLiteral("Nie wczytano kwoty z pliku: wpisz ją albo wybierz inny plik."));
        FKwotaEdit->setFocus();
        return;
    }
    // Taken as it comes, without ParseKwota, so the function must deliver ten-thousandths of a
    // złoty too.
    FKwota = k;
    Answer(1);
}

bool TEDeklaracjeWizardForm::ParseKwota(const QString& Text, int64_t& Kwota) {
    // One to 13 digits, then optionally a comma or a dot with up to two digits. There is no place
    // for a minus sign, which is how negative amounts are refused. The limit of 13 digits keeps
    // the result below 10 to the 17th, well within int64_t.
    static const QRegularExpression cAmount(QStringLiteral("^(\\d{1,13})(?:[.,](\\d{0,2}))?$"));
    const QRegularExpressionMatch m = cAmount.match(NormalizeNumberText(Text.trimmed()));
    if (!m.hasMatch()) return false;
    QString grosze = m.captured(2);
    // Padded on the right, so "5,5" means 50 grosze and not 5; without decimals it becomes "00".
    while (grosze.size() < 2)
        grosze += u'0';
    // First to grosze, then to ten-thousandths: "12345,67" gives 1234500 + 67 = 1234567, times 100
    // is 123456700.
    Kwota = (m.captured(1).toLongLong() * 100 + grosze.toLongLong()) * 100;
    return true;
}

void TEDeklaracjeWizardForm::KwotaOkClick() {
    int64_t k = 0;
    if (!ParseKwota(FKwotaEdit->text(), k)) {
        // No Answer is given for unreadable text, so the step goes on waiting, with the text
        // selected for retyping.
        FKwotaError->setText(QStringLiteral("Podaj kwotę nieujemną, np. 12 345,67 (najwyżej dwa miejsca po "
                                            "przecinku)."));
        FKwotaEdit->setFocus();
        FKwotaEdit->selectAll();
        return;
    }
    // Stored before the answer, because AskKwota copies it as soon as its wait returns 1.
    FKwota = k;
    Answer(1);
}

void TEDeklaracjeWizardForm::Progress(const QString& Text, int Done, int Total) {
    if (Page() != pgProgress) ShowPage(pgProgress, QStringLiteral("Wysyłka do e-Deklaracji"));
    // An empty text means no news: the last line stays.
    if (!Text.isEmpty()) FProgressText = Text;
    ShowProgressText();
    // Without a total the bar keeps its state, and a negative count is shown as 0.
    if (Total > 0) {
        FProgressBar->SetMax(float(Total));
        FProgressBar->SetValue(float(std::max(0, Done)));
    }
    FStopButton->setEnabled(!FCancelled);
    // The library counts the documents only once they go.
    if (Total > 0 && !FSending) {
        // Set before the listener is told, so that SendingUnderWay() is already true when it asks.
        // Calls with (0, 3) and then (1, 3) tell it once.
        FSending = true;
        TellSendingStage();
    }
}

// There is no way back from an interruption within a run: nothing clears FCancelled, and the next
// run starts with a new window. A second call changes nothing.
void TEDeklaracjeWizardForm::Stop() {
    if (FCancelled) return;
    FCancelled = true;
    FStopButton->setEnabled(false);
    ShowProgressText();
}

// After "Przerwij" the wait goes on (a document sent is never given up): its countdown stays in view, under
// it what the interruption waits for.
void TEDeklaracjeWizardForm::ShowProgressText() {
    if (!FCancelled) {
        FProgressLabel->setText(FProgressText);
        return;
    }
    FProgressLabel->setText((FProgressText.isEmpty() ? QString() : FProgressText + u'\n') +
                            QStringLiteral("Przerywanie: czekam na odpowiedź bramki na wysłany dokument…"));
}

void TEDeklaracjeWizardForm::ShowStatuses(const QStringList& Statuses) {
    // The end of sending is told before the wait below, which lasts until the user closes the
    // result; otherwise the sending would seem to go on all that time. A run that never counted
    // documents tells nothing here.
    if (FSending) {
        FSending = false;
        TellSendingStage();
    }
    FillList(FResultList, Statuses.isEmpty() ? QStringList{QStringLiteral("Nic nie wysłano.")} : Statuses);
    ShowPage(pgResult, QStringLiteral("Wynik wysyłki"));
    FResultCloseButton->setFocus();
    // The answer is not used, as every way out of this page means the same.
    Wait();
}

// The inherited reject is deliberately not called, because it would hide the dialog in the middle
// of a run. During progress this is "Przerwij", and on the other pages it is answer 0.
void TEDeklaracjeWizardForm::reject() {
    switch (Page()) {
    case pgProgress:
        Stop();
        break;
    default:
        Answer(0);
        break;
    }
}

// Only after Finish is the close let through; before that it becomes the same step back as Escape.
void TEDeklaracjeWizardForm::closeEvent(QCloseEvent* Event) {
    if (FFinished) {
        Event->accept();
        return;
    }
    // The close box is the page's way back; the window itself closes when the run ends.
    Event->ignore();
    reject();
}

// The flag goes first, so that a close arriving from here on is accepted. A step still waiting is
// then released with no.
void TEDeklaracjeWizardForm::Finish() {
    FFinished = true;
    Answer(0);
    hide();
    // Not deleted at once: Finish can be reached from inside the window's own loop, with Wait and
    // its caller still on the stack and about to read the fields.
    deleteLater();
}
