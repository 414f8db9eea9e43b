#pragma once
// Controls left to right, wrapping to a new line when the next one does not fit; all controls of one line
// get the line's height.

#include <QLayout>
#include <QList>

namespace RycoPrep {

class TFlowLayout : public QLayout {
public:
    TFlowLayout(QWidget* Parent, int HGap, int VGap);
    ~TFlowLayout() override;
    void addItem(QLayoutItem* Item) override { FItems << Item; }
    int count() const override { return int(FItems.size()); }
    QLayoutItem* itemAt(int I) const override { return FItems.value(I); }
    QLayoutItem* takeAt(int I) override { return I >= 0 && I < FItems.size() ? FItems.takeAt(I) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int W) const override { return place(QRect(0, 0, W, 0), false); }
    void setGeometry(const QRect& R) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    int place(const QRect& R, bool Apply) const;
    QList<QLayoutItem*> FItems;
    int FHGap, FVGap;
};

} // namespace RycoPrep
