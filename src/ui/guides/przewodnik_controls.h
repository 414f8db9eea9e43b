#pragma once
// The guides' on/off switch: a tick at its right edge while on.

#include <QAbstractButton>

namespace uPrzewodnikControls {

class TSwitch : public QAbstractButton {
public:
    explicit TSwitch(QWidget* Parent = nullptr);
    bool IsChecked() const { return isChecked(); }
    void SetIsChecked(bool Value);
    // Whether the tick is shown (the switch is on).
    bool TickShown() const { return isChecked(); }
    QSize sizeHint() const override { return {54, 22}; }

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace uPrzewodnikControls
