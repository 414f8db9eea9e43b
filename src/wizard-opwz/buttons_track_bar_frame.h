#pragma once
// A row of number buttons from Min to Max sharing the frame's width: one of them is pressed at a time and
// its number is the Value (-1 when none is).

#include <QFrame>

#include <functional>
#include <vector>

class QToolButton;

namespace UButtonsTrackBarFrame {

class TButtonsTrackBarFrame : public QFrame {
public:
    explicit TButtonsTrackBarFrame(QWidget* AOwner = nullptr);
    ~TButtonsTrackBarFrame() override;

    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Value() const { return FValue; }
    void SetValue(int Value);
    // Called with the button the user pressed.
    void SetOnTracking(std::function<void(QObject* Sender)> Value) { FOnTracking = std::move(Value); }
    const std::function<void(QObject* Sender)>& OnTracking() const { return FOnTracking; }
    const std::vector<QToolButton*>& Buttons() const { return FButtons; }

protected:
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void Rebuild();
    void Place();
    void ButtonClicked(QToolButton* Button);

    int FMax = 0, FMin = 0;
    std::vector<QToolButton*> FButtons;
    int FValue = -1;
    std::function<void(QObject* Sender)> FOnTracking;
};

} // namespace UButtonsTrackBarFrame
