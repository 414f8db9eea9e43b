#include "ui/formview/sub_field_panel.h"

#include "app/calc_module_ng.h"
#include "app/rozliczenie_core.h"
#include "calc/framework/html_text.h"
#include "settlement/formul.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/callouts.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/fmx_html_label.h"
#include "ui/controls/fmx_screens.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/formview_helpers.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/user_font_size.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace sub_field_panel {

// Rectangles and lines scale by their size: the platform has no scale of a control.
bool IsShape(const QWidget* W) {
    return dynamic_cast<const FMXObjects::TShape*>(W) ||
           dynamic_cast<const uFormulComponents::TRectangle*>(W);
}

bool IsLabel(const QWidget* W) {
    return dynamic_cast<const uComponents::TLabel*>(W) != nullptr;
}

// The recorded controls: labels with their font size, HTML labels with 11, flat buttons with their
// caption's, the shapes, images, arrows and buttons with 0; nothing else.
bool Recorded(QWidget* W, float& FontSize) {
    FontSize = 0;
    if (auto* l = dynamic_cast<uComponents::TLabel*>(W)) {
        FontSize = float(l->FontSize());
        return true;
    }
    if (dynamic_cast<TFMXEditorHTMLLabel*>(W)) {
        FontSize = 11;
        return true;
    }
    if (auto* b = dynamic_cast<TFlatButton*>(W)) {
        if (b->Caption()) FontSize = float(b->Caption()->FontSize());
        return true;
    }
    return IsShape(W) || dynamic_cast<TFMXEditorImage*>(W) || dynamic_cast<TFMXEditorArrow*>(W) ||
           dynamic_cast<uComponents::TImage*>(W) || dynamic_cast<uComponents::TSpeedButton*>(W);
}

QRect Scaled(float S, float X, float Y, float W, float H) {
    return QRectF(S * X, S * Y, S * W, S * H).toRect();
}

// A label scaled with the panel keeps its text whole: the font does not grow exactly as the geometry does, so
// a line laid out at its text's width gets the width the text takes at the new size (within the panel), and
// wrapped lines the height they take.
void KeepTextWhole(uComponents::TLabel* L, float PanelWidth) {
    const QString text = L->Text();
    if (text.isEmpty()) return;
    const QFontMetricsF m(L->font());
    QRect g = L->geometry();
    const double line = m.lineSpacing();
    const int room = std::max(g.width(), int(PanelWidth) - g.x() - 4);
    if (g.height() < 2 * line) {
        const int width = int(std::ceil(m.horizontalAdvance(text))) + 2;
        if (width > g.width()) g.setWidth(std::min(width, room));
    }
    const int height =
        int(std::ceil(m.boundingRect(QRectF(0, 0, g.width(), 1e6), Qt::TextWordWrap, text).height()));
    if (height > g.height()) g.setHeight(height);
    L->setGeometry(g);
}

} // namespace sub_field_panel

TSubFieldPanel::TSubFieldPanel(TFormulControl* FormulControl)
    : QWidget(nullptr), FFormulControl(FormulControl),
      FCallout(new uComponents::TCalloutRectangleInternal(this)) {
    TStronaFormularza* page = BoxPage();
    TWidokStronFormularzy* view = View();
    // In the view's content, so that no page cuts it off where it reaches past its box's page.
    setParent(view ? view->Content() : static_cast<QWidget*>(page));
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget::setVisible(false);
    FCallout->SetShadow(true);
    FCallout->SetMainColorStroke(true);
    FCallout->SetAutoPadding(true);
    if (FCallout->ShadowEffect() && KitShadowsEnabled()) setGraphicsEffect(FCallout->ShadowEffect());
    FDefaultShadowEffectDistance = FCallout->ShadowEffect() ? float(FCallout->ShadowEffect()->yOffset()) : 0;
    FDefaultCalloutWidth = FCallout->CalloutWidth();
    FDefaultCalloutLength = FCallout->CalloutLength();
    if (page) page->SubFieldPanelList().push_back(this);
    if (view) view->SubFieldPanelList().push_back(this);
}

TSubFieldPanel::~TSubFieldPanel() {
    if (TStronaFormularza* page = BoxPage()) {
        std::erase(page->SubFieldPanelList(), this);
        if (page->SubFieldPanel() == this) page->SetSubFieldPanel(nullptr);
        if (page->FRefreshTempSubFieldPanel == this) page->FRefreshTempSubFieldPanel = nullptr;
    }
    if (TWidokStronFormularzy* view = View()) std::erase(view->SubFieldPanelList(), this);
    // The sub-field controls go while their box still exists.
    delete FStronaFormularza;
    FStronaFormularza = nullptr;
    FCoordRecordList.clear();
}

TStronaFormularza* TSubFieldPanel::BoxPage() const {
    return FFormulControl ? FFormulControl->StronaFormularza() : nullptr;
}

TWidokStronFormularzy* TSubFieldPanel::View() const {
    return FFormulControl ? FFormulControl->GetWidokStronFormularzy() : nullptr;
}

void TSubFieldPanel::setVisible(bool Visible) {
    QWidget::setVisible(Visible);
    TStronaFormularza* page = BoxPage();
    if (!page) return;
    if (Visible)
        page->SetSubFieldPanel(this);
    else if (page->SubFieldPanel() == this)
        page->SetSubFieldPanel(nullptr);
}

void TSubFieldPanel::RecordGeometry() {
    using namespace sub_field_panel;
    FInternalWidth = float(width());
    FInternalHight = float(height());
    FCoordRecordList.clear();
    if (!FStronaFormularza) return;
    const QObjectList children = FStronaFormularza->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        float fontSize = 0;
        if (!w || !Recorded(w, fontSize)) continue;
        // Placed controls of a screen keep their fractions.
        const TFMXControlData* d = FMXControlData(w);
        const QRectF r = d ? d->Bounds : QRectF(w->geometry());
        FCoordRecordList.push_back(
            {w, float(r.x()), float(r.y()), float(r.width()), float(r.height()), fontSize});
    }
}

void TSubFieldPanel::UpdatePanel() {
    using namespace sub_field_panel;
    TFormulControl* fc = FFormulControl;
    IControlInterface* editor = fc ? fc->ControlInterface() : nullptr;
    if (!editor) return;
    QWidget* box = editor->GetControl();
    // 1. Under the box, at 1.6 times its scale.
    TPositionInPageView place;
    GetPositionInPageView(box, place);
    TWidokStronFormularzy* view = place.WidokStronFormularzy;
    if (!view) {
        place.X = float(box->x());
        place.Y = float(box->y());
    }
    const float boxX = place.X, boxY = place.Y;
    QWidget* content = parentWidget();
    const float pageScale = editor->GetControlScale();
    float s = pageScale * 1.6f;
    // A panel taller than the room under its box is drawn smaller, down to the page's own scale, to stand
    // under it, or else over it: a panel put back inside the content would cover its own box.
    if (content && FInternalHight > 0) {
        const float below = float(content->height()) - (boxY + float(box->height()));
        const float above = boxY;
        if (s * FInternalHight > below && s * FInternalHight > above) {
            if (below >= pageScale * FInternalHight)
                s = below / FInternalHight;
            else if (above >= pageScale * FInternalHight)
                s = above / FInternalHight;
            else
                s = pageScale;
        }
    }
    FScale = s;
    // 2. The callout and the size.
    FCallout->SetCalloutWidth(FDefaultCalloutWidth * s);
    FCallout->SetCalloutLength(FDefaultCalloutLength * s);
    FCallout->Stroke()->SetThickness(s);
    if (uComponents::TShadowEffect* e = FCallout->ShadowEffect())
        e->setOffset(0, FDefaultShadowEffectDistance * s);
    float w = s * FInternalWidth;
    const float h = s * FInternalHight;
    float x = boxX, y = boxY + float(box->height());
    // 3., 4. Inside the page: not left of 0, not past the right limit, above the box when the content
    // ends below it, never above the content's top.
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (view && !view->Formularze().empty() && !view->Formularze().front()->StronyFormularza().empty()) {
        const TStronaFormularza* first = view->Formularze().front()->StronyFormularza().front();
        float limit = float(first->width());
        if (std::lround(view->ClientWidthInternal()) == first->width()) limit = float(content->width());
        if (x + w > limit) x = limit - w;
    } else if (content && x + w > float(content->width()))
        x = float(content->width()) - w;
    if (content && y + h > float(content->height())) {
        y = boxY - h;
        // Taller than the room above as well: kept inside the content all the same, where the view can
        // scroll to it (above its top no box of it could be reached).
        if (y < 0) y = std::max(0.0f, float(content->height()) - h);
    }
    // 5. The tip over the box.
    FCallout->SetCalloutOffset(s + (boxX - x - w + FCallout->CalloutWidth()));
    FCallout->SetSize(w, h);
    setGeometry(QRectF(x, y, w, h).toRect());
    // 6. Every recorded control from its designed geometry, never from what it has now.
    for (const TCoordRecord& r : FCoordRecordList) {
        QWidget* c = r.Control.data();
        if (!c) continue;
        if (IsShape(c)) {
            c->setGeometry(Scaled(s, r.X, r.Y, r.Width, r.Hight));
        } else if (auto* b = dynamic_cast<TFlatButton*>(c)) {
            if (r.FontSize > 0 && b->Caption()) {
                b->Caption()->SetFontSize(s * r.FontSize);
                // As wide as its caption at that size.
                const float cw = b->CalculateWidth();
                b->setGeometry(Scaled(s, r.X, r.Y, cw > 0 ? cw / s : r.Width, r.Hight));
            } else
                b->setGeometry(Scaled(s, r.X, r.Y, r.Width, r.Hight));
            uiplatform::AlignChildWidgets(b);
        } else {
            c->setGeometry(Scaled(s, r.X, r.Y, r.Width, r.Hight));
            if (auto* l = dynamic_cast<uComponents::TLabel*>(c)) {
                l->SetFontSize(s * r.FontSize);
                KeepTextWhole(l, w);
            } else if (auto* html = dynamic_cast<TFMXEditorHTMLLabel*>(c))
                html->SetFontSize(s * r.FontSize);
        }
    }
    // 7. Fonts kept at their size for the user's font size; check boxes only the first two times.
    if (!UserFontSizeIsNormal() && FStronaFormularza) {
        ApplyUserFontSizeEx(FStronaFormularza, FScaleCounter < 2);
        ++FScaleCounter;
    }
    // 8. The page under the tip, its field controls at the same scale.
    if (FStronaFormularza) {
        const float top = FCallout->CalloutLength();
        FStronaFormularza->SetPageSize(s * float(FStronaFormularza->CIFWidth()), std::max(0.0f, h - top));
        FStronaFormularza->move(0, int(std::lround(top)));
        FStronaFormularza->SetScaleControl();
    }
    update();
}

void TSubFieldPanel::UpdateSymbols(TFMXEditorScheme* FMXEditorScheme) {
    if (!FMXEditorScheme) return;
    const QString symbol = FFormulControl ? FFormulControl->GetUserSymbol() : QString();
    TRozliczenieCore* core = FFormulControl ? FFormulControl->RozliczenieCore() : nullptr;
    const auto replace = [&](QString Text, bool Links) {
        Text.replace(u'$', symbol);
        if (core) Text = core->ReplaceAnalitycSymbols(Text);
        if (Links)
            Text = ReplaceTaggedSpans(
                Text, QStringLiteral("<a href"), QStringLiteral("</a>"),
                [](void*, const QString& Inner) { return TRozliczenieCore::OnDeleteHTMLLink(Inner); }, core);
        return Text;
    };
    for (QWidget* c : FMXEditorScheme->Components()) {
        if (auto* html = dynamic_cast<TFMXEditorHTMLLabel*>(c))
            html->SetText(replace(html->Text(), false));
        else if (auto* l = dynamic_cast<uComponents::TLabel*>(c))
            l->SetText(replace(l->Text(), true));
        else if (auto* e = dynamic_cast<QLineEdit*>(c))
            e->setText(replace(e->text(), true));
        else if (auto* b = dynamic_cast<QAbstractButton*>(c))
            b->setText(replace(b->text(), true));
        else if (auto* cb = dynamic_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i)
                cb->setItemText(i, replace(cb->itemText(i), true));
    }
}

QString TSubFieldPanel::DescriptionText(const TFMXEditorLabel* Label) const {
    if (!Label) return {};
    QString text = Label->Description();
    if (text.startsWith(QLatin1String("TITLE="), Qt::CaseInsensitive) && text.contains(u'$'))
        text.replace(u'$', FFormulControl ? FFormulControl->GetUserSymbol() : QString());
    return text;
}

void TSubFieldPanel::DescriptionClick(TFMXEditorLabel* Label) {
    if (!Label || !FFormulControl) return;
    TRozliczenieCore* core = FFormulControl->RozliczenieCore();
    TFormulControl* focused = core ? dynamic_cast<TFormulControl*>(core->FocusedControl()) : nullptr;
    if (core) core->FormulControlResetFocus();
    const auto refocus = [focused] {
        if (focused && TFormulTooltipWebBrowserForm::IsModal()) focused->SetFocus();
    };
    if (const QString text = DescriptionText(Label); !text.isEmpty()) {
        ShowHTMLTextInBrowserForm(this, QString(), text);
        refocus();
    }
    const QString guid = Label->GUID().trimmed();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    if (!core || !core->Rozliczenie() || guid.isEmpty() || !module) return;
    TPITFormul* form = FStronaFormularza ? FStronaFormularza->PITFormul() : FFormulControl->PITFormul();
    QString html;
    module->GetPodstawaPrawna(guid, QString(), html, form ? form->DataTransferForm() : nullptr);
    if (html.isEmpty()) return;
    ShowHTMLTextInBrowserForm(this, QStringLiteral("Podstawa prawna"), html);
    refocus();
}

void TSubFieldPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const uiplatform::TStrokeBrush* stroke = FCallout->Stroke();
    p.setPen(QPen(QColor::fromRgba(stroke->Color()), stroke->Thickness()));
    p.setBrush(QColor::fromRgba(FCallout->Fill()->Color()));
    p.drawPath(CalloutOutline(*FCallout));
}

// A press drag-scrolls the view; a click without a drag takes the focus from the focused box.
void TSubFieldPanel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        FLastClick = Event->globalPosition().toPoint();
        FDragging = true;
        FDragged = false;
    }
    Event->accept();
}

void TSubFieldPanel::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint at = Event->globalPosition().toPoint();
    if (!FDragging || at == FLastClick) return;
    if (TWidokStronFormularzy* view = View()) {
        setCursor(Qt::SizeAllCursor);
        view->DragScroll(at - FLastClick);
    }
    FLastClick = at;
    FDragged = true;
}

void TSubFieldPanel::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const bool click = FDragging && !FDragged;
    FDragging = false;
    unsetCursor();
    if (!click || !FFormulControl) return;
    if (TRozliczenieCore* core = FFormulControl->RozliczenieCore()) core->FormulControlResetFocus();
}
