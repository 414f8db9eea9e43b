#pragma once
// A layout that places its child widgets one after another, left to right, and wraps them into lines;
// each child keeps its size and its margins (a negative right margin pulls the next one closer).

#include <QWidget>

class TFlowLayout : public QWidget {
public:
    explicit TFlowLayout(QWidget* Parent = nullptr) : QWidget(Parent) {}

    // Places the visible children in their order.
    virtual void Realign();
    // The height the lines took at the last realign.
    int ContentHeight() const { return FContentHeight; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    int FContentHeight = 0;
};
