#pragma once
// A flat progress bar whose inner bar in the accent colour grows from the left, and a caption with
// 16-pixel icons to its left sized to its content.

#include "ui/controls/ucomponents.h"

// A widget painting one shape of the shape kit (its root) over its whole rectangle.
class TShapeWidget : public QWidget {
public:
    explicit TShapeWidget(QWidget* AOwner = nullptr);
    uiplatform::TSidesRectangle* Shape() const { return FShape; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    uiplatform::TSidesRectangle* FShape;
};

class TFlatProgressBar : public TShapeWidget {
public:
    explicit TFlatProgressBar(QWidget* AOwner = nullptr);
    ~TFlatProgressBar() override;
    float Max() const { return FMax; }
    void SetMax(float Value);
    float Value() const { return FValue; }
    void SetValue(float Value);
    uiplatform::TRectangle* Progress() const { return FProgress; }

private:
    void UpdateBar();

    uiplatform::TRectangle* FProgress;
    float FMax = 0;
    float FValue = 0;
};

class TLabelIcon : public TShapeWidget {
public:
    explicit TLabelIcon(QWidget* AOwner = nullptr);
    uComponents::TLabel* Caption() const { return FLabel; }
    const std::vector<uComponents::TImage*>& IconList() const { return FIconList; }
    uComponents::TImage* AddIcon();
    void FaColorImages(TAlphaColor Color);
    bool Symetric() const { return FSymetric; }
    void SetSymetric(bool Value);
    void UpdateWidth();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    uComponents::TLabel* FLabel;
    std::vector<uComponents::TImage*> FIconList;
    bool FSymetric = true;
    TAlphaColor FFaColor = 0;
};
