#pragma once
// A text of a stored screen with links written as HTML anchors, shown as a flowing row of word labels;
// the words of one anchor light up together and report their link.

#include "ui/controls/flow_layout.h"
#include "ui/controls/fmx_screens.h"

#include <functional>
#include <vector>

class TFMXEditorLinkLabel;

using TClickLinkEvent = std::function<void(QObject* Sender, const QString& Text, const QString& Link)>;

struct TLinkRecord {
    QString Text; // what is shown
    QString Link; // the target
    bool IsEmpty() const { return Text.isEmpty() && Link.isEmpty(); }
    bool operator==(const TLinkRecord&) const = default;
};

class TFMXEditorHTMLLabel : public TFMXControl<TFlowLayout> {
public:
    explicit TFMXEditorHTMLLabel(QWidget* Parent = nullptr);
    ~TFMXEditorHTMLLabel() override;

    QString Text() const { return FText; }
    // Frees the word labels and makes them afresh from the text.
    void SetText(const QString& Value);
    void SetFontSize(float Value);
    TClickLinkEvent OnClickLink;
    // The word labels in the order made.
    const std::vector<TFMXEditorLinkLabel*>& LinkLabels() const { return FLinkLabelList; }
    // One realign about 1 ms later, however often asked before.
    void ScheduleRealign();
    uTimerInternal::TTimer* RealignTimer() const { return FRealignTimer; }
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

protected:
    virtual void DoClickLink(const QString& Text, const QString& Link);

private:
    friend class TFMXEditorLinkLabel;
    TFMXEditorLinkLabel* AddWord(const QString& Text);

    QString FText;
    std::vector<TFMXEditorLinkLabel*> FLinkLabelList; // not owning: the labels are children
    uTimerInternal::TTimer* FRealignTimer;
};

// One word of an HTML label, owned by and inside it.
class TFMXEditorLinkLabel : public uComponents::TLabel {
public:
    explicit TFMXEditorLinkLabel(TFMXEditorHTMLLabel* HTMLLabel);
    ~TFMXEditorLinkLabel() override;

    const TLinkRecord& Link() const { return FLink; }
    void SetLink(const TLinkRecord& Value);
    // Pulls the next word in by the width of one space.
    void AdjustMarginRight();
    // The number of its anchor in the text, from 1; 0 for a plain word.
    int ID() const { return FID; }
    bool PaintUnderLine() const { return FPaintUnderLine; }
    bool PaintWidthRightMargin() const { return FPaintWidthRightMargin; }
    // The word and the space after it.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    friend class TFMXEditorHTMLLabel;
    void Hover(bool On);
    double SpaceWidth() const;

    TFMXEditorHTMLLabel* FHTMLLabel;
    TLinkRecord FLink;
    int FID = 0;
    bool FPaintUnderLine = false;
    bool FPaintWidthRightMargin = false;
    bool FNoLinkHitTest = false;
    uiplatform::TAlphaColor FNoLinkColor = 0xFF000000;
};
