#pragma once
// The welcome window of the first start ("Dzień dobry!"): a welcome page, then the agreement with the
// choice of where the program's entry goes (desktop, application menu).

#include "ui/controls/base_windows.h"

class QLabel;
class QPushButton;
class QScrollArea;
class TProgramWebBrowser;

class TStartForm : public TFormInternal {
public:
    static inline const QString cShortcutName = QStringLiteral("Ryco 2022 Asystent");
    static inline const QString cShortcutDescription =
        QStringLiteral("Program do wypełniania i wysyłania zeznań PIT za 2022 rok");

    TStartForm(QObject* AOwner, bool AgreementOnly, bool Starting);
    ~TStartForm() override;
    // 1 when the user went through "dalej" with a place chosen; 0 otherwise.
    static int ShowFormModal(QObject* AOwner, bool AgreementOnly, bool Starting);
    // The agreement: the program's own text (resource "Lic_htm").
    static QString AgreementHtml();

    bool IsStarting() const { return FIsStarting; }
    QWidget* WelcomePanel() const { return FWelcomePanel; }
    QWidget* AgreementPage() const { return FAgreementPage; }
    QWidget* ChoiceRow() const { return FChoiceRow; }
    QPushButton* WelcomeNextButton() const { return FWelcomeNext; }
    QPushButton* DesktopButton() const { return FDesktopButton; }
    QPushButton* MenuButton() const { return FMenuButton; }
    QPushButton* NextButton() const { return FNextButton; }
    // "Zamknij": shown when the window is opened from the program, not at the first start.
    QPushButton* CloseButton() const { return FCloseButton; }
    QLabel* ReminderLabel() const { return FReminder; }
    QLabel* MailLabel() const { return FMail; }
    TProgramWebBrowser* Browser() const { return FBrowser; }
    QScrollArea* Pictures() const { return FPictures; }

    void ShowAgreement();
    void NextClick();
    void ScrollDown();
    void AgreementLinkClicked(const QUrl& Url);

private:
    bool FIsStarting;
    bool FSavedLinkSwitch;
    QWidget* FWelcomePanel;
    QScrollArea* FPictures;
    QLabel* FMail;
    QPushButton* FWelcomeNext;
    QWidget* FAgreementPage;
    TProgramWebBrowser* FBrowser;
    QWidget* FChoiceRow;
    QPushButton* FDesktopButton;
    QPushButton* FMenuButton;
    QPushButton* FNextButton;
    QLabel* FReminder = nullptr;
    QPushButton* FCloseButton;
};
