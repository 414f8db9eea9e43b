/*
 * Turns the state of a box into a fill, a border and an underline on the shapes of its editor's
 * style. The setters store their value and call Repaint, which runs ChooseColor and then PaintEdit
 * and PaintCheckBox; each of these leaves early when the editor's style is not its own.
 * BeginUpdate and EndUpdate hold repainting back so that several changes cost one repaint. While
 * there is no control or editor, the state is stored but nothing is painted.
 */
#include "ui/formview/control_color.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "settlement/formul.h"
#include "ui/controls/color_utils.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QWidget>

namespace control_color {

// Without a core or its settings the answer is true, so boxes are coloured by default.
bool EnableControlBackground() {
    return !Core || !Core->FormulSettings() || Core->FormulSettings()->EnableControlBackground;
}

// Missing settings count as true here too, which makes boxes of an inactive view keep their
// colours.
bool ColorFieldOnlyActiveFormul() {
    return !Core || !Core->FormulSettings() || Core->FormulSettings()->ColorFieldOnlyActiveFormul;
}

// Null when the style has no such resource or it is not a shape, so callers test the result.
uiplatform::TShape* ShapeOf(IControlInterface* Editor, const QString& Name) {
    return dynamic_cast<uiplatform::TShape*>(Editor->FindStyleResource(Name));
}

void SetStroke(uiplatform::TShape* S, bool On, float Thickness, Qt::PenStyle Dash) {
    S->Stroke()->SetKind(On ? uiplatform::TBrushKind::Solid : uiplatform::TBrushKind::None);
    S->Stroke()->SetColor(TControlColor::BorderColor);
    S->Stroke()->SetThickness(Thickness);
    // Only TFormulStyleRectangle carries a dash style; on another shape the argument has no
    // effect.
    if (auto* f = dynamic_cast<TFormulStyleRectangle*>(S)) f->Dash = Dash;
}

void SetFill(uiplatform::TShape* S, bool On, uiplatform::TAlphaColor Color) {
    S->Fill()->SetKind(On ? uiplatform::TBrushKind::Solid : uiplatform::TBrushKind::None);
    S->Fill()->SetColor(Color);
}

} // namespace control_color

TControlColor::TControlColor(TFormulControl* FormulControl) : FFormulControl(FormulControl) {}

void TControlColor::SetControlState(TControlState Value) {
    FControlState = Value;
    Repaint();
}

// Passing mteNull sets the flag, yet HasFinding stays false and the box is painted as one without
// a finding.
void TControlColor::SetError(TMessageTypeEnum Value) {
    FError = Value;
    FErrorEnabled = true;
    Repaint();
}

void TControlColor::ClearError() {
    FError = mteNull;
    FErrorEnabled = false;
    Repaint();
}

// The repaint is marked as due right away, so EndUpdate repaints even if nothing changed in
// between. The lock is a flag, not a count: the first EndUpdate releases it however many times
// BeginUpdate was called.
void TControlColor::BeginUpdate() {
    FLockUpdate = true;
    FEndUpdateRepaint = true;
}

void TControlColor::EndUpdate() {
    if (!FLockUpdate) return;
    FLockUpdate = false;
    if (FEndUpdateRepaint) {
        FEndUpdateRepaint = false;
        Repaint();
    }
}

void TControlColor::Repaint() {
    if (FLockUpdate) {
        FEndUpdateRepaint = true;
        return;
    }
    if (!FFormulControl || !FFormulControl->ControlInterface()) return;
    // State and finding are already stored at this point, so a Repaint made once the view is
    // active shows them; until then ActiveColor keeps its old value.
    if (KeepsInactiveColors()) return;
    try {
        // Has to come first: the paint methods read the FActiveColor and FSetDefaultColorBorder it
        // sets.
        ChooseColor();
        PaintEdit();
        PaintCheckBox();
        if (QWidget* w = FFormulControl->ControlInterface()->GetControl()) w->update();
    } catch (...) {
    }
}

bool TControlColor::KeepsInactiveColors() const {
    if (!control_color::ColorFieldOnlyActiveFormul()) return false;
    TWidokStronFormularzy* view = FFormulControl->GetWidokStronFormularzy();
    return view && !view->Active();
}

// In the default state a finding comes first, then a result or silver field, then shown sub-boxes,
// then the field order. With neither a finding nor a data item, FActiveColor keeps its previous
// value.
void TControlColor::ChooseColor() {
    TFormulControl* fc = FFormulControl;
    IDataTransferItem* item = fc->DataTransferItem();
    const bool result = item && item->IsResultField();
    const bool silver = item && fc->IsFieldSilver();
    const bool hasSubFields = item && item->SubfieldCount() > 0;
    // Only a box made of its shown sub-boxes is coloured as one that takes no typing.
    const bool subShown = hasSubFields && fc->ValueFromSubFields();
    // Dereferences item unchecked, so it may be called only where hasSubFields or subShown holds,
    // as both imply an item. One sub-field that is not a result is enough.
    const auto anySubEditable = [&] {
        for (int i = 0; i < item->SubfieldCount(); ++i)
            if (TIntfPtr<IDataTransferItem> s = item->GetSubField(i); s && !s->IsResultField()) return true;
        return false;
    };
    auto* underline = control_color::ShapeOf(fc->ControlInterface(), QStringLiteral("podkreslenie"));
    const bool underLine = fc->CIFRecord().UnderLine;
    switch (FControlState) {
    case csDefault: {
        FSetDefaultColorBorder = false;
        if (underline) {
            TWidokStronFormularzy* view = fc->GetWidokStronFormularzy();
            underline->SetVisible(underLine && view && view->VisibleFormulBackgroundInNoThreadMode());
        }
        // Does more than pick a colour: outside the field order it also turns on the default
        // border for a sub-field, so it is called only in the branch that uses its result.
        const auto rule = [&] {
            if (fc->GetIsInFieldOrder()) return FieldColorOK;
            FSetDefaultColorBorder = fc->SubField();
            return FieldColorNormal;
        };
        if (HasFinding())
            FActiveColor = FError == mteNote ? FieldColorNote : GetMessageTypeBackgroundFieldColor(FError);
        else if (item) {
            // Being in the field order is tested before rule() here, so a calculated box with an
            // editable sub-field gets FieldColorOK and every other one outside a sub-field gets
            // the normal colour.
            if (result || silver) {
                if (fc->SubField())
                    FActiveColor = FieldColorSubField;
                else if (hasSubFields)
                    FActiveColor = fc->GetIsInFieldOrder() && anySubEditable() ? rule() : FieldColorNormal;
                else
                    FActiveColor = FieldColorNormal;
            } else if (subShown)
                FActiveColor = anySubEditable() ? rule() : FieldColorNormal;
            else
                FActiveColor = rule();
        }
        break;
    }
    case csMouseOver:
        if (underline) underline->SetVisible(underLine);
        // A note gives way to the ordinary colours under the pointer, although it has its own
        // colour in the default state.
        if (HasFinding() && FError != mteNote)
            FActiveColor = GetMessageTypeUnfocusColor(FError);
        else if (subShown)
            FActiveColor = FieldColorMouseOver;
        else if (result || silver)
            FActiveColor = FieldColorNormal;
        else
            FActiveColor = FieldColorMouseOver;
        break;
    case csFocused:
        if (underline) underline->SetVisible(false);
        // Findings play no part while the box has the focus; what counts is whether the box itself
        // takes typing.
        FActiveColor = subShown || result || silver ? FieldColorReadOnly : FieldColorFocused;
        break;
    }
}

void TControlColor::PaintEdit() {
    using namespace control_color;
    IControlInterface* editor = FFormulControl->ControlInterface();
    if (editor->GetStyleLookup().compare(QLatin1String("formuledit"), Qt::CaseInsensitive) != 0) return;
    if (auto* background = ShapeOf(editor, QStringLiteral("background"))) background->SetVisible(false);
    auto* content = ShapeOf(editor, QStringLiteral("content1"));
    if (!content) return;
    const TCIFRecord& rec = FFormulControl->CIFRecord();
    const bool sub = FFormulControl->SubField();
    switch (FControlState) {
    case csDefault: {
        const uiplatform::TAlphaColor fill = EnableControlBackground() ? FActiveColor : 0xFFFFFFFF;
        SetFill(content, true, fill);
        // With coloured backgrounds switched off the fill is white, and the second condition then
        // gives a sub-field its dashed border.
        SetStroke(content, FSetDefaultColorBorder || (fill == 0xFFFFFFFF && sub), 1, Qt::DashLine);
        bool visible;
        // The order matters: a sub-field, or a finding on an enabled box, is shown even for
        // symbols 600 and 700, which are otherwise hidden. For the rest the form decides, and
        // without a form the background is visible.
        if ((HasFinding() && rec.Enabled) || sub)
            visible = true;
        else if (rec.Symbol == QLatin1String("600") || rec.Symbol == QLatin1String("700"))
            visible = false;
        else {
            IDataTransferItem* item = FFormulControl->DataTransferItem();
            TPITFormul* form = FFormulControl->PITFormul();
            visible = !form || form->VisibleBackgroundField(item ? item->GetAnalytic() : QString());
        }
        content->SetVisible(visible);
        content->SetOpacity(rec.LowOpacity ? 0.5f : 1.0f);
        break;
    }
    case csMouseOver:
    case csFocused:
        SetFill(content, true, FActiveColor);
        SetStroke(content, true, 1.5f, Qt::DashLine);
        content->SetVisible(true);
        // A low-opacity box stays at half strength under the pointer but is drawn at full strength
        // while focused.
        content->SetOpacity(FControlState == csMouseOver && rec.LowOpacity ? 0.5f : 1.0f);
        break;
    }
    TPITFormul* form = FFormulControl->PITFormul();
    // dynamic_cast of a null form gives null, so a box without a form skips this.
    if (!rec.Enabled &&
        (dynamic_cast<uRozliczenie::TUSPW1*>(form) || dynamic_cast<uRozliczenie::TUSPW2*>(form)))
        if (auto* fg =
                dynamic_cast<uiplatform::TBrush*>(editor->FindStyleResource(QStringLiteral("foreground"))))
            fg->SetColor(ColorWithAlpha(fg->Color(), 0x80));
}

void TControlColor::PaintCheckBox() {
    using namespace control_color;
    IControlInterface* editor = FFormulControl->ControlInterface();
    const QString style = editor->GetStyleLookup();
    auto* b = ShapeOf(editor, QStringLiteral("background1"));
    if (!b) return;
    const bool idle = FControlState == csDefault;
    if (style.compare(QLatin1String("FormulCheckbox"), Qt::CaseInsensitive) == 0) {
        SetFill(b, true, FActiveColor);
        SetStroke(b, true, idle ? 1 : 1.5f, Qt::SolidLine);
    } else if (style.compare(QLatin1String("FormulCheckboxZaznaczenie"), Qt::CaseInsensitive) == 0 ||
               style.compare(QLatin1String("FormulCheckboxSkreslenie"), Qt::CaseInsensitive) == 0) {
        // These two styles get no fill, so a finding does not tint them; the border appears only
        // under the pointer or with focus.
        SetFill(b, false, 0);
        SetStroke(b, !idle, 1.5f, Qt::SolidLine);
    }
}
