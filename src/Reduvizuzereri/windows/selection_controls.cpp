/*
 * Shows selection fields as a single tick box, a group of tick boxes or a group of radio buttons,
 * and keeps them in step with the field's stored value. A user's toggle runs CheckChanged, which
 * writes the selection as text, recalculates, then lets RefreshValue redraw the buttons from the
 * stored data. That redraw blocks the buttons' signals, so it does not start another write.
 * Prepare has to run before the other methods, because it creates the widgets they use.
 */
#include "Reduvizuzereri/windows/selection_controls.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/utils.h"
#include "Reduvizuzereri/windows/complex_controls.h"
#include "Reduvizuzereri/windows/flow_layout.h"
#include "Reduvizuzereri/windows/prep_ui.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace RycoPrep {

namespace selection_controls_cpp {
// The arrow keys move the focus like Tab.
bool arrowAsTab(QWidget* W, QKeyEvent* E) {
    const int k = E->key();
    const bool next = k == Qt::Key_Right || k == Qt::Key_Down;
    if (!next && k != Qt::Key_Left && k != Qt::Key_Up) return false;
    QKeyEvent tab(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab,
                  next ? Qt::NoModifier : Qt::ShiftModifier);
    // The synthetic key goes to the same widget and cannot loop: Tab and Backtab are not arrow
    // keys, so a second pass through this function returns false.
    QCoreApplication::sendEvent(W, &tab);
    return true;
}
QString itemText(TSimpleDef* D, int I, TKogoData K) {
    QString t = D->Attributes()->GetItems(I);
    return ReplaceCaptionTags(t, K, 0);
}
} // namespace selection_controls_cpp

// A read-only box stays enabled and merely swallows the mouse, so press and release must both be
// filtered.
void TCheckBox::mousePressEvent(QMouseEvent* E) {
    if (!FIsReadOnly) QCheckBox::mousePressEvent(E);
}
void TCheckBox::mouseReleaseEvent(QMouseEvent* E) {
    if (!FIsReadOnly) QCheckBox::mouseReleaseEvent(E);
}
void TCheckBox::keyPressEvent(QKeyEvent* E) {
    // Tested before the read-only flag, so arrows still move the focus from a read-only box that
    // holds it.
    if (selection_controls_cpp::arrowAsTab(this, E)) return;
    if (!FIsReadOnly) QCheckBox::keyPressEvent(E);
}

void TRadioButton::mousePressEvent(QMouseEvent* E) {
    if (!FIsReadOnly) QRadioButton::mousePressEvent(E);
}
void TRadioButton::mouseReleaseEvent(QMouseEvent* E) {
    if (!FIsReadOnly) QRadioButton::mouseReleaseEvent(E);
}
void TRadioButton::keyPressEvent(QKeyEvent* E) {
    if (selection_controls_cpp::arrowAsTab(this, E)) return;
    if (FIsReadOnly) return;
    // Qt does not let a click uncheck the checked button of an exclusive set, so Space on it is
    // reported by a signal instead, and the group clears the choice.
    if (E->key() == Qt::Key_Space && isChecked()) {
        Q_EMIT SpaceOnChecked();
        return;
    }
    QRadioButton::keyPressEvent(E);
}

// ---- TSingleSelection

void TSingleSelection::Prepare() {
    TSimpleControl::Prepare();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(6, 6, 0, 6);
    FCheckbox = new TCheckBox(this);
    QString text;
    if (FSimpleDef->Attributes()->Count() > 0) text = selection_controls_cpp::itemText(FSimpleDef, 0, FKogo);
    const QString cpt = FSimpleDef->Caption().AsText_format(FKogo, 0);
    if (!cpt.trimmed().isEmpty()) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += cpt;
    }
    FCheckbox->setText(text);
    l->addWidget(FCheckbox);
    RefreshValue(false);
    FCheckbox->SetIsReadOnly(IsResultData());
    FCheckbox->setFocusPolicy(FCheckbox->IsReadOnly() ? Qt::NoFocus : Qt::StrongFocus);
    connect(FCheckbox, &QCheckBox::toggled, this, [this] { CheckChanged(); });
}

QString TSingleSelection::GetCheckedText() {
    return FCheckbox->isChecked() ? QStringLiteral("1") : QString();
}

// Stores "1" or empty text. The value is fetched again after Recalculate instead of reusing the
// earlier pointer, and the final refresh makes the box show what was actually stored, which may
// differ from the click.
void TSingleSelection::CheckChanged() {
    TValueData* v = GetValueData(true);
    if (!v) return;
    v->SetInputText(GetCheckedText());
    FSimpleDef->PrepareValue(v, true, false);
    Recalculate(v);
    if ((v = GetValueData(false))) SetErrorMark(this, v->ErrRec());
    RefreshValue(false);
    FIsAutoChecked = false;
}

void TSingleSelection::RefreshValue(bool) {
    // Without the block, setChecked would emit toggled and re-enter CheckChanged.
    const QSignalBlocker block(FCheckbox);
    if (TValueData* v = GetValueData(false)) {
        FCheckbox->setChecked(v->Value().ToString() == QLatin1String("1"));
        FCheckbox->SetIsReadOnly(v->IsResultfield());
        FCheckedAsTextOrg = GetCheckedText();
        SetErrorMark(this, v->ErrRec());
    }
}

// A leading ^ in the raw first item means ticked by default, applied only while the field has no
// data. CheckChanged stores the default like an entry, so the changed flag is cleared afterwards.
// FIsAutoChecked must also be set after that call, which resets it.
void TSingleSelection::InitDefaultValues() {
    if (!IsDataEmpty() || !FSimpleDef->Attributes()->GetItemsRAW(0).startsWith(QLatin1Char('^'))) return;
    {
        const QSignalBlocker block(FCheckbox);
        FCheckbox->setChecked(true);
    }
    CheckChanged();
    if (TValueData* v = GetValueData(false)) v->SetIsChanged(false);
    FIsAutoChecked = true;
    FCheckedAsTextOrg = GetCheckedText();
}

void TSingleSelection::SetReadOnly(bool Value) {
    FCheckbox->SetIsReadOnly(Value);
    FCheckbox->setFocusPolicy(Value ? Qt::NoFocus : Qt::StrongFocus);
}

void TSingleSelection::SetFocus() {
    if (FCheckbox->isEnabled() && FCheckbox->focusPolicy() != Qt::NoFocus)
        FCheckbox->setFocus(Qt::OtherFocusReason);
}

void TSingleSelection::DataChanged(TValueData*) {
    ++DataChangedCalls;
    RefreshValue(false);
}

// ---- groups

void TCustomSelectionElementsGroup::Prepare() {
    TSimpleControl::Prepare();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 5, 0, 5);
    FGroup = new TGroupBox(FSimpleDef->Caption().AsText_format(FKogo, 0), this);
    FGroup->setFocusPolicy(Qt::StrongFocus);
    auto* flow = new TFlowLayout(FGroup, 10, 5);
    flow->setContentsMargins(5, 20, 5, 5);
    l->addWidget(FGroup);
    // The buttons go into FGroup's layout, so that must exist first; the refresh then ticks them
    // by position, so it has to follow.
    CreateButtons();
    RefreshValue(false);
}

// Positions count from 1: the first and third buttons checked give "1,3", none gives an empty
// string.
QString TCustomSelectionElementsGroup::GetCheckedAsText() {
    QStringList n;
    for (int i = 0; i < FCheckControls.size(); ++i)
        if (FCheckControls[i]->isChecked()) n << QString::number(i + 1);
    return n.join(QLatin1Char(','));
}

// Auto-exclusivity is suspended because Qt ignores unchecking the checked button of an exclusive
// set. Signals are blocked, so a caller that wants the change stored must call CheckChanged
// itself.
void TCustomSelectionElementsGroup::setChecked(QAbstractButton* B, bool V) {
    const QSignalBlocker block(B);
    const bool excl = B->autoExclusive();
    B->setAutoExclusive(false);
    B->setChecked(V);
    B->setAutoExclusive(excl);
}

// The inverse of GetCheckedAsText: "1,3" checks the first and third buttons and unchecks the rest.
// Text that is not a number becomes 0 and matches no button, as does a number above the button
// count; an empty string clears the group.
void TCustomSelectionElementsGroup::SetCheckedAsText(const QString& Value) {
    QList<int> nums;
    for (const QString& s : Value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        nums << s.trimmed().toInt();
    std::sort(nums.begin(), nums.end());
    for (int i = 0; i < FCheckControls.size(); ++i)
        setChecked(FCheckControls[i], nums.contains(i + 1));
}

void TCustomSelectionElementsGroup::RefreshValue(bool) {
    if (TValueData* v = GetValueData(false)) {
        SetCheckedAsText(v->ValueAsJSONString());
        FCheckedAsTextOrg = GetCheckedAsText();
        SetReadOnly(v->IsResultfield());
        SetErrorMark(this, v->ErrRec());
    }
}

void TCustomSelectionElementsGroup::CheckChanged() {
    if (FLoading) return;
    TValueData* v = GetValueData(true);
    if (!v) return;
    v->SetInputText(GetCheckedAsText());
    FSimpleDef->PrepareValue(v, true, false);
    Recalculate(v);
    if ((v = GetValueData(false))) SetErrorMark(this, v->ErrRec());
    RefreshValue(false);
    FIsAutoChecked = false;
}

void TCustomSelectionElementsGroup::InitDefaultValues() {
    if (IsDataEmpty()) {
        bool any = false;
        for (int i = 0; i < FCheckControls.size(); ++i)
            if (FSimpleDef->Attributes()->GetItemsRAW(i).startsWith(QLatin1Char('^'))) {
                // Ticked silently, so several defaults lead to one CheckChanged below: with ^ on
                // items 1 and 3 it stores "1,3" once.
                setChecked(FCheckControls[i], true);
                any = true;
            }
        if (any) {
            CheckChanged();
            if (TValueData* v = GetValueData(false)) v->SetIsChanged(false);
            FIsAutoChecked = true;
        }
    }
    FCheckedAsTextOrg = GetCheckedAsText();
}

// The first button answers for the group, since SetReadOnly gives all of them the same state. A
// group without buttons counts as editable.
bool TCustomSelectionElementsGroup::GetReadOnly() {
    if (FCheckControls.isEmpty()) return false;
    if (auto* r = qobject_cast<TRadioButton*>(FCheckControls.first())) return r->IsReadOnly();
    if (auto* c = qobject_cast<TCheckBox*>(FCheckControls.first())) return c->IsReadOnly();
    return false;
}

void TCustomSelectionElementsGroup::SetReadOnly(bool Value) {
    for (QAbstractButton* b : std::as_const(FCheckControls)) {
        if (auto* r = qobject_cast<TRadioButton*>(b)) r->SetIsReadOnly(Value);
        if (auto* c = qobject_cast<TCheckBox*>(b)) c->SetIsReadOnly(Value);
        b->setFocusPolicy(Value ? Qt::NoFocus : Qt::StrongFocus);
    }
}

void TCustomSelectionElementsGroup::SetFocus() {
    for (QAbstractButton* b : std::as_const(FCheckControls))
        if (b->isEnabled() && b->focusPolicy() != Qt::NoFocus) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TCustomSelectionElementsGroup::DataChanged(TValueData*) {
    ++DataChangedCalls;
    RefreshValue(false);
}

// ---- radio buttons

void TChoiceElementsGrop::CreateButtons() {
    // The item index is added for a field inside a complex control, so the same field in two items
    // gets different group names, for instance ending in _0 and _1.
    QString group = PITTypeTag(PITType()) + QLatin1Char('_') + FSimpleDef->GetName();
    if (auto* content = qobject_cast<TComplexControlContent*>(FParentComplex.FControl))
        if (auto* item = dynamic_cast<TComplexControl::TItemRec*>(content->parentWidget()))
            group += QLatin1Char('_') + QString::number(item->Index());
    for (int i = 0; i < FSimpleDef->Attributes()->Count(); ++i) {
        auto* b = new TRadioButton(selection_controls_cpp::itemText(FSimpleDef, i, FKogo), FGroup);
        b->GroupName = group;
        FGroup->layout()->addWidget(b);
        FCheckControls << b;
        // The state is noted at press time because by clicked the button is checked either way.
        // Only a click on a button that was already checked clears the choice.
        connect(b, &QAbstractButton::pressed, this,
                [this, b] { FPressedChecked = b->isChecked() ? b : nullptr; });
        connect(b, &QAbstractButton::clicked, this, [this, b] {
            if (FPressedChecked == b) RadioToggle(false);
            FPressedChecked = nullptr;
        });
        connect(b, &TRadioButton::SpaceOnChecked, this, [this] { RadioToggle(false); });
        // Moving from button 1 to 2 toggles both, but only the one switched on writes, so "2" is
        // stored once. Clearing is silent and goes through RadioToggle.
        connect(b, &QAbstractButton::toggled, this, [this](bool on) {
            if (on) CheckChanged();
        });
    }
}

TChoiceElementsGrop::~TChoiceElementsGrop() {
    delete FClickTimer;
}

// Works in two steps: a request with false starts a 1 ms timer, and its timeout calls back with
// true to do the clearing. The uncheck thus happens after the click or key handler has returned.
// Repeated requests restart the same timer and clear once.
void TChoiceElementsGrop::RadioToggle(bool FromTimer) {
    if (FromTimer) {
        // Deletion is deferred because this runs inside the timer's own timeout signal. The
        // pointer is nulled at once, so the destructor cannot delete it again and the next request
        // creates a new timer.
        FClickTimer->deleteLater();
        FClickTimer = nullptr;
        for (QAbstractButton* b : std::as_const(FCheckControls))
            if (b->isChecked()) {
                setChecked(b, false);
                CheckChanged();
                break;
            }
        return;
    }
    if (!FClickTimer) {
        FClickTimer = new QTimer(this);
        FClickTimer->setSingleShot(true);
        FClickTimer->setInterval(1);
        connect(FClickTimer, &QTimer::timeout, this, [this] { RadioToggle(true); });
    }
    FClickTimer->start();
}

// Prefers the checked button, then falls back to the first focusable one.
void TChoiceElementsGrop::SetFocus() {
    for (QAbstractButton* b : std::as_const(FCheckControls))
        if (b->isChecked() && b->focusPolicy() != Qt::NoFocus) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    TCustomSelectionElementsGroup::SetFocus();
}

// ---- check boxes

void TSelectionElementsGroup::CreateButtons() {
    for (int i = 0; i < FSimpleDef->Attributes()->Count(); ++i) {
        auto* b = new TCheckBox(selection_controls_cpp::itemText(FSimpleDef, i, FKogo), FGroup);
        FGroup->layout()->addWidget(b);
        FCheckControls << b;
        // Unlike the radio buttons, both directions write, since unticking one box must also be
        // stored: "1,3" becomes "1" when the third is cleared.
        connect(b, &QAbstractButton::toggled, this, [this] { CheckChanged(); });
    }
}

} // namespace RycoPrep
