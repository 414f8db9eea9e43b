#pragma once
// The other editors a field control makes: the multi-line box, the yes/no box, the rectangle that
// covers part of a page and the legal-basis link.

#include "ui/controls/flat_progress.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/control_interface.h"
#include <functional>

class TPITFormul;
namespace uFormulComponents {
class TRectangle;
}

class TFormulMemo : public TFormulWidgetEditor<uComponents::TMemo> {
public:
    TFormulMemo(TFormulControl* FormulControl, const QString& StyleLookup);
    ~TFormulMemo() override;

    // IControlInterface
    void SetControlScale(float Value) override;
    TControlType GetControlType() override { return ctFormulMemo; }
    QString GetSelText() override;
    void PasteFromClipboard() override { paste(); }
    void DeleteSelection() override;
    void SelectAll() override { selectAll(); }
    void CopyToClipboard() override { copy(); }
    void CutToClipboard() override { cut(); }
    void SetReadOnly(bool Value) override { setReadOnly(Value); }
    bool GetReadOnly() override { return isReadOnly(); }
    QStringList GetItems() override;
    void SetText(const QString& Value) override;
    QString GetText() override;
    float GetWidth() override { return float(width()); }
    float GetHeight() override { return float(height()); }

    void SetCaretOnStart(bool SelectAll);
    void SetCaredOnEnd(bool SelectAll);
    // The text as wrapped for measuring, from the caret's line down to the first line needing no break.
    void WrapText();
    void FitText();
    const QStringList& WordWrapLines() const { return FWordWrap; }
    // The squeeze of the last fit: across (the font's stretch) and down (the font's size), 1 when all fits.
    float HorizontalScale() const { return FHorzScale; }
    float VerticalScale() const { return FVertScale; }
    // Wraps Text at spaces to Width, from the line holding the caret position; true when it broke a line.
    static bool WrapLines(const QString& Text, int CaretPosition, double Width, const QFont& Font,
                          QString& Result);

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void UpdateFont();
    void LayoutStyle();
    QFont MeasureFont() const;

    TPITFormul* FPITFormul = nullptr;
    float FOrgWidth = 0, FOrgHeight = 0;
    float FHorzScale = 1, FVertScale = 1;
    double FFontSize = 0;
    bool FIncCaredPos = false;
    QString FTempText;
    bool FWordWrapForce = false;
    [[maybe_unused]] bool FFirstWordWrap = true;
    QStringList FWordWrap;
    uiplatform::TBrush* FForeground = nullptr;
};

class TFormulCheckBox : public TFormulWidgetEditor<uComponents::TCheckBox> {
public:
    TFormulCheckBox(TFormulControl* FormulControl, const QString& StyleLookup);

    // IControlInterface
    void SetControlScale(float Value) override;
    TControlType GetControlType() override { return ctFormulCheckBox; }
    void SetText(const QString& Value) override;
    QString GetText() override { return isChecked() ? QStringLiteral("-1") : QStringLiteral("0"); }
    void SetChecked(bool Value) override { setChecked(Value); }
    bool GetChecked() override { return isChecked(); }
    void SetCaption(const QString& Value) override;
    float GetWidth() override;
    float GetHeight() override;

    void SetWordWrap(bool Value) { FWordWrap = Value; }

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void Changed();
    void LayoutStyle();

    bool FLockPost = false;
    double FOrgFontSize = 0;
    bool FWordWrap = false;
};

class TFormulRectangle : public TShapeWidget, public TFormulEditorBase {
public:
    explicit TFormulRectangle(TFormulControl* FormulControl);

    void SetControlScale(float Value) override;
    QWidget* GetControl() override { return this; }
    TControlType GetControlType() override { return ctUndef; }
    float GetWidth() override;
    float GetHeight() override;

    void SetFillColor(uiplatform::TAlphaColor Value);
    void SetFillOpacity(float Value);
    uComponents::TLabel* PIT11Label() const { return FPIT11Label; }
    void SetPIT11Label(uComponents::TLabel* Value) { FPIT11Label = Value; }
    // A label that says something of the form only while that holds (asked again by UpdateLabel).
    void SetLabelShownWhen(std::function<bool()> Condition) { FLabelShownWhen = std::move(Condition); }
    void UpdateLabel();

private:
    uComponents::TLabel* FPIT11Label = nullptr;
    std::function<bool()> FLabelShownWhen;
};

class TFormulLink : public TShapeWidget, public TFormulEditorBase {
public:
    explicit TFormulLink(TFormulControl* FormulControl);
    ~TFormulLink() override;

    void SetControlScale(float Value) override;
    QWidget* GetControl() override { return this; }
    TControlType GetControlType() override { return ctUndef; }
    float GetWidth() override;
    float GetHeight() override;

    // Lights the link up (and every part of the page's link of the same identifier) or puts it back.
    void Highlight(bool On);
    bool Highlighted() const { return FHighlighted; }
    // Shows the legal-basis text behind the link.
    void Click();
    uFormulComponents::TRectangle* Background() const { return FBackground; }

    static constexpr uiplatform::TAlphaColor DefaultColor = 0xFF7F8C8D;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void SetHighlight(bool On);

    uFormulComponents::TRectangle* FBackground = nullptr;
    uiplatform::TAlphaColor FDefaultColor = DefaultColor;
    bool FHighlighted = false;
};
