#pragma once
// The assistant's four small questions: what to do with changed data, whether to delete an element, which
// return to create and what a pension authority's form is. Each window lives for one answer; closing it
// without a button that sets an answer keeps its initial one.

#include "ui/controls/base_windows.h"

#include "settlement/calc_module_intf.h" // TPIT40A10ADialogResult

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

enum TAsystentItemAcceptCancelDialogResult { aiacdAccept, aiacdCancel, aiacdBack };
enum TAsystentItemDeleteDialogResult { aiddAccept, aiddCancel };
enum TCreateSkalaRyczaltDialogResult { csrdrCancel, csrdrSkala, csrdrRyczalt };

// The look the four share: a white upper part with the question icon at the left, a light-grey line and a
// bottom strip of buttons aligned right. Captioned with the application name, centred on its owner.
class TAsystentQuestionForm : public TFormInternal {
public:
    TAsystentQuestionForm(QObject* AOwner, int ClientWidth, int ClientHeight);

    QWidget* LayoutUp() const { return FLayoutUp; }
    QLabel* Image() const { return FImage; }
    // Left to right.
    const std::vector<QPushButton*>& Buttons() const { return FButtons; }
    QPushButton* ButtonByText(const QString& Text) const;
    // Centres the window on its owner's window, then shows it modally.
    void ShowModalCentred();

    static constexpr int ButtonsHeight = 35, ButtonWidth = 80, ButtonHeight = 25;

protected:
    // Adds the next button to the right of the earlier ones; every button closes the window after Click.
    QPushButton* AddButton(const QString& Text, bool Bold, std::function<void()> Click,
                           int Width = ButtonWidth);
    // The place of the text right of the icon.
    QRect TextRect() const;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Realign();

    QObject* FOwner;
    QWidget* FLayoutUp;
    QWidget* FLine;
    QWidget* FLayoutDown;
    QLabel* FImage;
    std::vector<QPushButton*> FButtons;
};

class TAsystentItemAcceptCancelDialog : public TAsystentQuestionForm {
public:
    explicit TAsystentItemAcceptCancelDialog(QObject* AOwner);
    TAsystentItemAcceptCancelDialogResult Result() const { return FAsystentItemAcceptCancelDialogResult; }
    QLabel* Text() const { return FText; }

private:
    TAsystentItemAcceptCancelDialogResult FAsystentItemAcceptCancelDialogResult = aiacdBack;
    QLabel* FText;
};

class TAsystentItemDeleteDialog : public TAsystentQuestionForm {
public:
    explicit TAsystentItemDeleteDialog(QObject* AOwner);
    TAsystentItemDeleteDialogResult Result() const { return FAsystentItemDeleteDialogResult; }
    QLabel* Text() const { return FText; }
    QPushButton* DeleteButton() const { return Buttons()[0]; }
    QPushButton* CancelButton() const { return Buttons()[1]; }

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // True when the key was handled.
    bool KeyDown(int Key);

    TAsystentItemDeleteDialogResult FAsystentItemDeleteDialogResult = aiddCancel;
    bool FFirstActive = true;
    QLabel* FText;
};

class TCreateSkalaRyczaltDialog : public TAsystentQuestionForm {
public:
    explicit TCreateSkalaRyczaltDialog(QObject* AOwner);
    TCreateSkalaRyczaltDialogResult Result() const { return FCreateSkalaRyczaltDialogResult; }
    QRadioButton* SkalaRadioButton() const { return FSkalaRadioButton; }
    QRadioButton* RyczaltRadioButton() const { return FRyczaltRadioButton; }
    QPushButton* CreateButton() const { return Buttons()[1]; }

private:
    void UpdateCreateButton();

    TCreateSkalaRyczaltDialogResult FCreateSkalaRyczaltDialogResult = csrdrCancel;
    QRadioButton* FSkalaRadioButton;
    QRadioButton* FRyczaltRadioButton;
};

class TPIT40A10ADialog : public TAsystentQuestionForm {
public:
    explicit TPIT40A10ADialog(QObject* AOwner);
    TPIT40A10ADialogResult Result() const { return FPIT40A10ADialogResult; }
    QLabel* Text() const { return FText; }

    // Modal; uPIT40A10ADialog_Cancel unless a form button was pressed.
    static TPIT40A10ADialogResult ShowDialog(QObject* AOwner);
    // Makes the main window's registry answer for this window by its class name.
    static void RegisterWindow();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    TPIT40A10ADialogResult FPIT40A10ADialogResult = uPIT40A10ADialog_Cancel;
    QLabel* FText;
};

// The assistant of Owner's main window commits its focused answer first; the window is freed after the
// answer is read.
TAsystentItemAcceptCancelDialogResult ShowAsystentItemAcceptCancelDialog(QObject* Owner);
// Not re-entrant: a request while the question is up answers aiddCancel at once.
TAsystentItemDeleteDialogResult ShowAsystentItemDeleteDialog(QObject* Owner);
TCreateSkalaRyczaltDialogResult ShowSkalaRyczaltCreateDialog(QObject* Owner);
