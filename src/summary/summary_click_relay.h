#pragma once
// A filter that reads a left click released on the widget it watches as the owner's own click (labels and
// layouts of the summary have no click signal).

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

#include <functional>
#include <utility>

class TPodsumowanieClickRelay : public QObject {
public:
    TPodsumowanieClickRelay(QObject* Parent, std::function<void()> OnClick)
        : QObject(Parent), FOnClick(std::move(OnClick)) {}

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            FOnClick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> FOnClick;
};
