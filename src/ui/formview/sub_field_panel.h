#pragma once
// The callout under a box with sub-fields: the box's stored screen on a small page of its own, with one
// field control per sub-field. Laid out from the designed geometry it recorded once, scaled with the box.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <vector>

class TFMXEditorLabel;
class TFMXEditorScheme;
class TFormulControl;
class TStronaFormularza;
class TWidokStronFormularzy;
namespace uComponents {
class TCalloutRectangleInternal;
class TShadowEffect;
} // namespace uComponents

// The designed place, size and font size of one control of the panel's page.
struct TCoordRecord {
    QPointer<QWidget> Control;
    float X = 0, Y = 0, Width = 0, Hight = 0, FontSize = 0;
};

class TSubFieldPanel : public QWidget {
public:
    // Hidden, in the content of the box's page view (the box's page when it is in none), listed by the
    // page and the view.
    explicit TSubFieldPanel(TFormulControl* FormulControl);
    ~TSubFieldPanel() override;

    TFormulControl* FormulControl() const { return FFormulControl; }
    // The panel's own page; the panel frees it.
    TStronaFormularza* StronaFormularza() const { return FStronaFormularza; }
    void SetStronaFormularza(TStronaFormularza* Value) { FStronaFormularza = Value; }
    bool ShowSubField() const { return FShowSubField; }
    void SetShowSubField(bool Value) { FShowSubField = Value; }
    // Showing makes the panel its page's current one; hiding clears that.
    void setVisible(bool Visible) override;

    // The panel's size and its page's controls as designed, once the page is filled.
    void RecordGeometry();
    // Places the panel under the box (above it when there is no room below, within the content when there
    // is room on neither side), inside the page, and scales everything by 1.6 times the box's scale from the
    // recorded geometry.
    void UpdatePanel();
    // "$" becomes the box's symbol, analytic symbols their values; links leave plain texts.
    void UpdateSymbols(TFMXEditorScheme* FMXEditorScheme);
    // A scheme label's description, then the legal basis of its GUID, each in a browser window.
    void DescriptionClick(TFMXEditorLabel* Label);
    // The description the click shows, "$" replaced in a "TITLE=" text.
    QString DescriptionText(const TFMXEditorLabel* Label) const;

    uComponents::TCalloutRectangleInternal* Callout() const { return FCallout; }
    const std::vector<TCoordRecord>& CoordRecordList() const { return FCoordRecordList; }
    float InternalWidth() const { return FInternalWidth; }
    float InternalHight() const { return FInternalHight; }
    int ScaleCounter() const { return FScaleCounter; }
    // The scale of the last update.
    float PanelScale() const { return FScale; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TWidokStronFormularzy* View() const;
    TStronaFormularza* BoxPage() const;

    TFormulControl* FFormulControl;
    int FScaleCounter = 0;
    float FInternalWidth = 0, FInternalHight = 0;
    std::vector<TCoordRecord> FCoordRecordList;
    TStronaFormularza* FStronaFormularza = nullptr;
    bool FShowSubField = false;
    float FDefaultCalloutWidth = 0, FDefaultCalloutLength = 0, FDefaultShadowEffectDistance = 0;
    uComponents::TCalloutRectangleInternal* FCallout;
    float FScale = 1;
    QPoint FLastClick;
    bool FDragging = false, FDragged = false;
};
