#pragma once
// The detail screens of boxes, stored as component text in the calculation module's resources: the
// scheme at their root, the placeholder controls, labels, frames, lines and arrows, and the platform's
// line and rectangle they also use. The classes register by name for the reader
// (RegisterFMXEditorComponents), which makes each stored object by its class name and sets its stored
// properties in their order through the setters below.

#include "ui/controls/fmx_object_text.h"
#include "ui/controls/ucomponents.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

struct TAnalysisProperties {
    QString GUID;
    QString AnalysisClassName;
    QString Description;
};

enum TEditType : uint8_t { etText, etCurrency };
enum TFMXEditorLabelTextAlign : uint8_t { ltaLeft, ltaCenter, ltaRight };
enum TFMXEditorLineType : uint8_t { ltHorizontal, ltVertical };
enum TFMXEditorArrowType : uint8_t { atLeft, atRight, atTop, atBottom };

// The platform properties a stored control carries: position and size (fractions kept; the widget takes
// them rounded), tab order, visibility, hit test, cursor, style lookup, styled settings and gestures.
struct TFMXControlData {
    QRectF Bounds;
    int TabOrder = -1;
    bool Visible = true;
    QString StyleLookup;
    QStringList StyledSettings;
    QStringList InteractiveGestures;
};

// An object of a stored screen: sets one stored property; false when its class has no such property.
class IFMXStoredObject {
public:
    virtual ~IFMXStoredObject() = default;
    virtual bool SetStoredProperty(const QString& Path, const TFMXValue& Value) = 0;
    virtual const TFMXControlData* StoredControlData() const { return nullptr; }
};

// Position.X/Y, Size.Width/Height, Size.PlatformDefault, TabOrder, Visible, HitTest, Cursor, StyleLookup,
// StyledSettings, Touch.InteractiveGestures.
bool SetFMXControlProperty(QWidget* Control, TFMXControlData& Data, const QString& Path,
                           const TFMXValue& Value);

template <class TBase> class TFMXControl : public TBase, public IFMXStoredObject {
public:
    using TBase::TBase;
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override {
        return SetFMXControlProperty(this, FControlData, Path, Value);
    }
    const TFMXControlData& ControlData() const { return FControlData; }
    const TFMXControlData* StoredControlData() const override { return &FControlData; }
    QPointF Position() const { return FControlData.Bounds.topLeft(); }
    QSizeF Size() const { return FControlData.Bounds.size(); }
    // Places the widget at the rectangle, rounded.
    void SetBoundsF(const QRectF& Value) {
        FControlData.Bounds = Value;
        this->setGeometry(Value.toRect());
    }
    bool HitTest() const { return !this->testAttribute(Qt::WA_TransparentForMouseEvents); }
    void SetHitTest(bool Value) { this->setAttribute(Qt::WA_TransparentForMouseEvents, !Value); }

protected:
    TFMXControlData FControlData;
};

// The stored data of any control read from a screen; none for another widget.
const TFMXControlData* FMXControlData(const QWidget* Control);

// GUID, AnalysisClassName and Description of a class that publishes them; writing them only stores them.
class TFMXAnalysisHolder {
public:
    const TAnalysisProperties& AnalysisProperties() const { return FAnalysisProperties; }
    QString GUID() const { return FAnalysisProperties.GUID; }
    void SetGUID(const QString& Value) { FAnalysisProperties.GUID = Value; }
    QString AnalysisClassName() const { return FAnalysisProperties.AnalysisClassName; }
    void SetAnalysisClassName(const QString& Value) { FAnalysisProperties.AnalysisClassName = Value; }
    QString Description() const { return FAnalysisProperties.Description; }
    void SetDescription(const QString& Value) { FAnalysisProperties.Description = Value; }

protected:
    bool SetAnalysisProperty(const QString& Path, const TFMXValue& Value);
    TAnalysisProperties FAnalysisProperties;
};

namespace FMXObjects {

// A platform shape with its fill and stroke (Fill.Color, Fill.Kind, Stroke.Color, Stroke.Kind,
// Stroke.Thickness, Stroke.Dash).
class TShape : public TFMXControl<QWidget> {
public:
    explicit TShape(QWidget* Parent = nullptr);
    uiplatform::TBrush* Fill() const { return FFill; }
    uiplatform::TStrokeBrush* Stroke() const { return FStroke; }
    Qt::PenStyle StrokeDash() const { return FStrokeDash; }
    void SetStrokeDash(Qt::PenStyle Value);
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

protected:
    QPen StrokePen() const;

private:
    uiplatform::TBrush* FFill;
    uiplatform::TStrokeBrush* FStroke;
    Qt::PenStyle FStrokeDash = Qt::SolidLine;
};

class TRectangle : public TShape {
public:
    explicit TRectangle(QWidget* Parent = nullptr) : TShape(Parent) {}

protected:
    void paintEvent(QPaintEvent* Event) override;
};

enum class TLineType : uint8_t { Diagonal, Top, Left, Bottom, Right };

// A line along one edge of its rectangle (or its diagonal); LineType.
class TLine : public TShape {
public:
    explicit TLine(QWidget* Parent = nullptr) : TShape(Parent) {}
    TLineType LineType() const { return FLineType; }
    void SetLineType(TLineType Value);
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TLineType FLineType = TLineType::Diagonal;
};

} // namespace FMXObjects

// The strip of icon buttons under a focused placeholder; made on first need.
class TFMXEditorIcons {
public:
    explicit TFMXEditorIcons(QWidget* AOwner);
    ~TFMXEditorIcons();
    TFMXEditorIcons(const TFMXEditorIcons&) = delete;
    TFMXEditorIcons& operator=(const TFMXEditorIcons&) = delete;

    void CreateTestButtons();
    // False while there is no image.
    bool Visible() const;
    void SetVisible(bool Value);
    uComponents::TImage* Image() const { return FImage; }
    uComponents::TSpeedButton* TestButton(int Index) const { return FTestButtons.at(size_t(Index)); }

private:
    void CreateImage();

    QWidget* FOwner;
    QPointer<uComponents::TImage> FImage;
    // FTestButton1 to FTestButton4.
    std::array<QPointer<uComponents::TSpeedButton>, 4> FTestButtons;
};

// A placeholder with its icon strip, shown while it has the focus.
template <class TBase> class TFMXPlaceholder : public TFMXControl<TBase> {
public:
    explicit TFMXPlaceholder(QWidget* Parent = nullptr)
        : TFMXControl<TBase>(Parent), FFMXEditorIcons(std::make_unique<TFMXEditorIcons>(this)) {}
    ~TFMXPlaceholder() override { FFMXEditorIcons.reset(); }
    TFMXEditorIcons* FMXEditorIcons() const { return FFMXEditorIcons.get(); }

protected:
    void focusInEvent(QFocusEvent* Event) override {
        TFMXControl<TBase>::focusInEvent(Event);
        FFMXEditorIcons->SetVisible(true);
    }
    void focusOutEvent(QFocusEvent* Event) override {
        TFMXControl<TBase>::focusOutEvent(Event);
        FFMXEditorIcons->SetVisible(false);
    }

private:
    std::unique_ptr<TFMXEditorIcons> FFMXEditorIcons;
};

class TFMXEditorScheme : public TFMXControl<QWidget>, public TFMXAnalysisHolder {
public:
    explicit TFMXEditorScheme(QWidget* Parent = nullptr);
    ~TFMXEditorScheme() override;

    QString Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    // Frees the tool buttons there are and makes the three afresh.
    void CreateControls();
    uComponents::TSpeedButton* NextButton() const { return FNextButton; }
    uComponents::TSpeedButton* PrevButton() const { return FPrevButton; }
    uComponents::TSpeedButton* InfoButton() const { return FInfoButton; }
    // The click events of the buttons; empty, and not stored, while the buttons are not made.
    TUiNotifyEvent NextButtonOnClick() const;
    void SetNextButtonOnClick(const TUiNotifyEvent& Value);
    TUiNotifyEvent PrevButtonOnClick() const;
    void SetPrevButtonOnClick(const TUiNotifyEvent& Value);
    TUiNotifyEvent InfoButtonOnClick() const;
    void SetInfoButtonOnClick(const TUiNotifyEvent& Value);

    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;
    // What the scheme owns: the objects read into it, in reading order, then its tool buttons; a control
    // taken out of the scheme (parented elsewhere) is no longer listed.
    std::vector<QWidget*> Components() const;
    void AddComponent(QWidget* Component) { FComponents.emplace_back(Component); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool Owns(const QWidget* Component) const;

    QString FTitle;
    QPointer<uComponents::TSpeedButton> FNextButton, FPrevButton, FInfoButton;
    std::vector<QPointer<QWidget>> FComponents;
};

class TFMXEditorEdit : public TFMXPlaceholder<QLineEdit>, public TFMXAnalysisHolder {
public:
    explicit TFMXEditorEdit(QWidget* Parent = nullptr);

    TEditType EditType() const { return FEditType; }
    void SetEditType(TEditType Value);
    // The value as typed.
    QString InputValue() const { return FInputValue; }
    void UpdateDisplayText();
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TEditType FEditType = etText;
    QString FInputValue;
};

class TFMXEditorMemo : public TFMXControl<uComponents::TMemo>, public TFMXAnalysisHolder {
public:
    explicit TFMXEditorMemo(QWidget* Parent = nullptr) : TFMXControl(Parent) {}
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;
};

class TFMXEditorDateEdit : public TFMXPlaceholder<QDateEdit> {
public:
    explicit TFMXEditorDateEdit(QWidget* Parent = nullptr) : TFMXPlaceholder(Parent) {}
    const TAnalysisProperties& AnalysisProperties() const { return FAnalysisProperties; }

private:
    TAnalysisProperties FAnalysisProperties;
};

class TFMXEditorCheckBox : public TFMXPlaceholder<uComponents::TCheckBox>, public TFMXAnalysisHolder {
public:
    explicit TFMXEditorCheckBox(QWidget* Parent = nullptr) : TFMXPlaceholder(Parent) {}
    bool WordWrap() const { return FWordWrap; }
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

private:
    bool FWordWrap = false;
};

class TFMXEditorComboBox : public TFMXPlaceholder<uComponents::TComboBox>, public TFMXAnalysisHolder {
public:
    explicit TFMXEditorComboBox(QWidget* Parent = nullptr) : TFMXPlaceholder(Parent) {}
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;
};

// Text, TextSettings.Font.Size/Style/Family, TextSettings.FontColor, TextSettings.HorzAlign/VertAlign,
// TextSettings.WordWrap besides its own IsLink, TextAlign, DragMode and the analysis properties.
class TFMXEditorLabel : public TFMXControl<uComponents::TLabel>, public TFMXAnalysisHolder {
public:
    explicit TFMXEditorLabel(QWidget* Parent = nullptr);

    bool IsLink() const { return FIsLink; }
    void SetIsLink(bool Value);
    TFMXEditorLabelTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TFMXEditorLabelTextAlign Value);
    // True while the drag frame exists.
    bool DragMode() const { return FDragModeRectangle != nullptr; }
    void SetDragMode(bool Value);
    FMXObjects::TRectangle* DragModeRectangle() const { return FDragModeRectangle; }
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

protected:
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool FIsLink = false;
    TFMXEditorLabelTextAlign FTextAlign = ltaLeft;
    FMXObjects::TRectangle* FDragModeRectangle = nullptr;
};

// Text settings of a stored label or check box; false for another path.
bool SetFMXTextSettingsProperty(uComponents::TLabel* Label, const QString& Path, const TFMXValue& Value);

class TFMXEditorLine : public FMXObjects::TLine {
public:
    explicit TFMXEditorLine(QWidget* Parent = nullptr);
    TFMXEditorLineType FMXEditorLineType() const { return FFMXEditorLineType; }
    void SetFMXEditorLineType(TFMXEditorLineType Value);
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

private:
    TFMXEditorLineType FFMXEditorLineType = ltHorizontal;
};

class TFMXEditorRamka : public FMXObjects::TRectangle {
public:
    explicit TFMXEditorRamka(QWidget* Parent = nullptr) : TRectangle(Parent) {}
};

class TFMXEditorImage : public TFMXControl<uComponents::TImage> {
public:
    explicit TFMXEditorImage(QWidget* Parent = nullptr) : TFMXControl(Parent) {}
};

// The icons module's arrow, turned to its type (the drawing points right) in its colour.
class TFMXEditorArrow : public TFMXControl<QWidget> {
public:
    explicit TFMXEditorArrow(QWidget* Parent = nullptr);
    uint32_t Color() const { return FColor; }
    void SetColor(uint32_t Value);
    TFMXEditorArrowType FMXEditorArrowType() const { return FFMXEditorArrowType; }
    void SetFMXEditorArrowType(TFMXEditorArrowType Value);
    // Degrees, clockwise.
    double RotationAngle() const { return FRotationAngle; }
    bool SetStoredProperty(const QString& Path, const TFMXValue& Value) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TFMXEditorArrowType FFMXEditorArrowType = atRight;
    uint32_t FColor = 0xFF808080;
    double FRotationAngle = 0;
};

// The registry of the classes the reader may make, by class name (case-insensitive).
using TFMXClassFactory = std::function<QWidget*(QWidget* Parent)>;
void RegisterFMXClass(const QString& ClassName, TFMXClassFactory Factory);
QStringList RegisteredFMXClasses();
// The unit's classes in their order, then the platform's TLine and TRectangle; once per process.
void RegisterFMXEditorComponents();

// Reads one stored screen into Instance and returns it. Raises ERycoError, naming the class, the property
// or the line, on text it cannot parse, a class that is not registered, a property its class lacks or a
// value that does not suit; the objects made before the error stay with the scheme.
TFMXEditorScheme* ReadComponentFromText(TFMXEditorScheme* Instance, const QString& Text);
