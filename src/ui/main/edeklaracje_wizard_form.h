#pragma once
// The e-filing window: the e-form library's steps of one sending (plan, authorisation amount, progress,
// result) in one application-modal window over the window that sends. The library opens it when a run
// begins and closes it when the run ends; each step waits for the user in a local event loop.

#include "ui/controls/base_windows.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class IEFormZubLibWizard;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TFlatProgressBar;
class TListBoxInternal;

class TEDeklaracjeWizardForm : public TFormInternal {
public:
    enum TPage { pgPlan, pgKwota, pgProgress, pgResult };

    explicit TEDeklaracjeWizardForm(QWidget* Owner);
    ~TEDeklaracjeWizardForm() override;

    // Registers the library's wizard and the window's class name (the main window then offers e-filing).
    static void RegisterWindow();
    // The library's side of the window (one object for every run).
    static IEFormZubLibWizard* LibraryWizard();
    // The window of the run under way; none between runs.
    static TEDeklaracjeWizardForm* Current();
    // From the first document on its way to the result: the plan and the amount are only questions.
    static bool SendingUnderWay();
    // Told when a run's documents start going and when its result shows (one listener, the sending
    // window's; empty removes it).
    static void SetOnSendingStage(std::function<void()> Listener);

    bool ConfirmPlan(const QStringList& Actions, const QStringList& Failures, bool AnyWork);
    // The amount page: typed, or read from last year's settlement file by FromFile (its button hidden
    // without).
    bool AskKwota(const QString& Person, int64_t& Kwota, const std::function<bool(int64_t&)>& FromFile = {});
    void Progress(const QString& Text, int Done, int Total);
    void ShowStatuses(const QStringList& Statuses);
    bool Cancelled() const { return FCancelled; }
    // Przerwij: the library stops between requests and stops waiting for a receipt.
    void Stop();
    // Closes for good at the run's end.
    void Finish();

    // The amount as typed in the program's number format: not negative, two decimals at most, in
    // ten-thousandths of a złoty; false when unreadable.
    static bool ParseKwota(const QString& Text, int64_t& Kwota);

    TPage Page() const;
    // Set while a step waits for the user; each wait has its own number.
    bool IsWaiting() const { return FLoop != nullptr; }
    int WaitCount() const { return FWaitCount; }
    QLabel* Heading() const { return FHeading; }
    TListBoxInternal* PlanList() const { return FPlanList; }
    TListBoxInternal* FailureList() const { return FFailureList; }
    QLabel* FailureLabel() const { return FFailureLabel; }
    TListBoxInternal* ResultList() const { return FResultList; }
    QLabel* PersonLabel() const { return FPersonLabel; }
    QLineEdit* KwotaEdit() const { return FKwotaEdit; }
    QLabel* KwotaError() const { return FKwotaError; }
    QLabel* ProgressLabel() const { return FProgressLabel; }
    TFlatProgressBar* ProgressBar() const { return FProgressBar; }
    QPushButton* SendButton() const { return FSendButton; }
    QPushButton* CancelButton() const { return FCancelButton; }
    QPushButton* CloseButton() const { return FCloseButton; }
    QPushButton* KwotaOkButton() const { return FKwotaOkButton; }
    QPushButton* KwotaCancelButton() const { return FKwotaCancelButton; }
    QPushButton* KwotaFileButton() const { return FKwotaFileButton; }
    QLabel* KwotaHint() const { return FKwotaHint; }
    QPushButton* StopButton() const { return FStopButton; }
    QPushButton* ResultCloseButton() const { return FResultCloseButton; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    // Escape and the close box: the page's way back (Anuluj, Przerwij or Zamknij).
    void reject() override;

private:
    void ShowProgressText();
    void ShowPage(TPage Page, const QString& Heading);
    static void FillList(TListBoxInternal* List, const QStringList& Lines);
    int Wait();
    void Answer(int Value);
    void KwotaOkClick();
    void KwotaFileClick();

    QStackedWidget* FPages;
    QLabel *FHeading, *FFailureLabel, *FPersonLabel, *FKwotaHint, *FKwotaError, *FProgressLabel;
    TListBoxInternal *FPlanList, *FFailureList, *FResultList;
    QLineEdit* FKwotaEdit;
    TFlatProgressBar* FProgressBar;
    QPushButton *FSendButton, *FCancelButton, *FCloseButton, *FKwotaOkButton, *FKwotaCancelButton,
        *FStopButton, *FResultCloseButton, *FKwotaFileButton;
    std::function<bool(int64_t&)> FFromFile;
    class QEventLoop* FLoop = nullptr;
    int FAnswer = 0, FWaitCount = 0;
    int64_t FKwota = 0;
    bool FCancelled = false, FFinished = false, FSending = false;
    QString FProgressText; // the library's last line, shown also after "Przerwij"
};
