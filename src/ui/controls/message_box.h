#pragma once
// The program's one message box: the caller names its buttons and gets back the caption of the one
// pressed (empty when the box was closed otherwise).

#include "ui/controls/base_windows.h"

#include "app/utils/database_error_result.h"

#include <QImage>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;

// A panel filled with one colour (ARGB) behind its children.
void FillPanel(QWidget* Panel, uint32_t Color);

struct TMessageBoxButton {
    QString Text;
    bool BoldText = false;
    bool IsFocused = false;
    bool Enabled = true;
    static TMessageBoxButton Create(const QString& Text, bool BoldText, bool IsFocused, bool Enabled) {
        return {Text, BoldText, IsFocused, Enabled};
    }
};
using TMessageBoxButtonArray = std::vector<TMessageBoxButton>;

class TMessageBoxForm : public TFormInternal {
public:
    // Width and Height of -1 size the box to its text.
    static QString Show(QObject* Owner, const QString& Title, const QString& Text, const QImage* Image,
                        const TMessageBoxButtonArray& Buttons, int Width = -1, int Height = -1,
                        bool EscEnabled = true);
    static TShowDataBaseErrorResult ShowDataBaseError(QObject* Owner, const QString& Title,
                                                      const QString& Text, bool SettingsButton,
                                                      bool TryAgainButton);
    static void ShowNotReadyYetMessage(QObject* Owner);

    TMessageBoxForm(QObject* Owner, const QString& Title, const QString& Text, const QImage* Image,
                    const TMessageBoxButtonArray& Buttons);

    // The sizing step after creation, before showing.
    void ApplySize(int Width, int Height, bool EscEnabled);
    QString Result() const { return FResult; }
    // Right to left.
    const std::vector<QPushButton*>& Buttons() const { return FButtons; }
    QLabel* LabelText() const { return FLabelText; }
    QLabel* Image() const { return FImage; }
    QWidget* LayoutUp() const { return FLayoutUp; }
    QWidget* LayoutDown() const { return FLayoutDown; }

    static constexpr int DesignWidth = 319, DesignHeight = 102, ImageWidth = 50, ImageHeight = 46;
    static constexpr int LayoutDownHeight = 35, LayoutUpPadding = 10;

protected:
    // True when the key was handled here.
    bool KeyDown(int Key);
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Realign();
    int LabelHeightAt(int Width) const;

    QWidget* FLayoutDown;
    QWidget* FLayoutUp;
    QLabel* FImage;
    QLabel* FLabelText;
    QWidget* FLine;
    QString FResult;
    int FHeightLabel = 16;
    std::vector<QPushButton*> FButtons;
    int FStateWidth = -1, FStateHeight = -1;
    bool FEscEnabled = true;
    int FLabelMarginLeft = 20;
    bool FLabelCentred = false;
    bool FLabelFills = false;
};
