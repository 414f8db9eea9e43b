/*
 * Builds the widget tree of a form from its schema and carries data changes to the controls that
 * show them. Construction subscribes to the data, hides the host and builds into it; UpdateLayout
 * then aligns the tree and shows the host again. BuildControls handles one level of the schema,
 * and the containers have their contents filled through the manager in turn. Simple controls enter
 * themselves in a shared list, from which DataChanged makes its index by path when that is out of
 * date. The free helpers visit one level of children each and leave deeper levels to the
 * children's own methods.
 */
#include "Reduvizuzereri/windows/controls_manager.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/complex_controls.h"
#include "Reduvizuzereri/windows/data_form_controls.h"
#include "Reduvizuzereri/windows/prep_ui.h"
#include "Reduvizuzereri/windows/selection_controls.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

namespace RycoPrep {

namespace controls_manager_cpp {
// Init runs after the constructor has finished, so virtual calls made in it reach the overrides of
// T.
template <class T> T* make(const TComplexControlInternal& Target, TSimpleDef* D, TKogoData K) {
    auto* c = new T(Target, D, K);
    c->Init();
    return c;
}
template <class T>
T* makeComplex(const TComplexControlInternal& Target, TElementDef* E, TControlsManager* M, TKogoData K) {
    auto* c = new T(Target, E, M, K);
    c->AfterConstruction();
    return c;
}
// One bit per simple type that takes no input. BuildControls uses the mask to throw away sections
// and groups in which nothing else was built.
constexpr unsigned cCaptionOnly = (1u << title) | (1u << label) | (1u << BR);
} // namespace controls_manager_cpp

// ---- build targets and children helpers

TComplexControlInternal TComplexControlInternal::Create(QWidget* Control, TElementDef* ElementDef,
                                                        TControlsManager* Manager) {
    return TComplexControlInternal{Control, ElementDef, Manager};
}

// Climbs from a content to its item and on to the complex control to recover definition and
// manager. A widget outside such a chain gets a null definition, which BuildControls refuses with
// an exception.
TComplexControlInternal TComplexControlInternal::Create(QWidget* Control) {
    if (auto* content = qobject_cast<TComplexControlContent*>(Control))
        if (auto* item = dynamic_cast<TComplexControl::TItemRec*>(content->parentWidget()))
            if (auto* cc = qobject_cast<TComplexControl*>(item->parentWidget()))
                return TComplexControlInternal{Control, cc->GetElementDef(), cc->GetControlsManager()};
    return TComplexControlInternal{Control, nullptr, nullptr};
}

void TComplexControlInternal::InitDefaultValues() const {
    InitChildrenDefaults(FControl);
}

void TComplexControlInternal::AddChild(QWidget* Child) const {
    if (auto* content = qobject_cast<TComplexControlContent*>(FControl)) {
        content->AddChildControl(Child);
        return;
    }
    Child->setParent(FControl);
    // A plain host gets its layout with the first child. Children have to go through the layout,
    // because ChildControls reads the layout alone once there is one.
    if (!FControl->layout()) {
        auto* l = new QVBoxLayout(FControl);
        l->setContentsMargins(3, 3, 3, 3);
        l->setSpacing(2);
        l->setAlignment(Qt::AlignTop);
    }
    FControl->layout()->addWidget(Child);
}

// With a layout, the result is the widgets in it, in layout order; child widgets that float above
// it, such as the values panel, are left out. Without a layout, all direct child widgets count.
// Null gives an empty list, so the helpers built on this treat a null control as having no
// children.
QList<QWidget*> ChildControls(QWidget* Control) {
    QList<QWidget*> out;
    if (!Control) return out;
    if (QLayout* l = Control->layout()) {
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = l->itemAt(i)->widget()) out << w;
        return out;
    }
    for (QObject* o : Control->children())
        if (auto* w = qobject_cast<QWidget*>(o)) out << w;
    return out;
}

void InitChildrenDefaults(QWidget* Control) {
    for (QWidget* c : ChildControls(Control))
        if (auto* d = dynamic_cast<IDataControl*>(c)) d->InitDefaultValues();
}

// Widgets that do not implement IDataControl are passed over, so a control with no data children
// at all counts as empty.
bool ChildrenDataEmpty(QWidget* Control) {
    for (QWidget* c : ChildControls(Control))
        if (auto* d = dynamic_cast<IDataControl*>(c); d && !d->IsDataEmpty()) return false;
    return true;
}

bool ChildrenDataModified(QWidget* Control) {
    for (QWidget* c : ChildControls(Control))
        if (auto* d = dynamic_cast<IDataControl*>(c); d && d->IsDataModified()) return true;
    return false;
}

// Adds up what the children return; unlike the two queries above, it does not stop early, since
// each child has to delete its own data.
int DeleteChildrenData(QWidget* Control) {
    int n = 0;
    for (QWidget* c : ChildControls(Control))
        if (auto* d = dynamic_cast<IDataControl*>(c)) n += d->DeleteDataValues();
    return n;
}

void AlignChildren(QWidget* Control) {
    for (QWidget* c : ChildControls(Control))
        if (auto* a = dynamic_cast<IAlignControl*>(c)) {
            // A child first arranges its own children and then fits its height, so heights settle
            // from the innermost level outwards.
            a->AlignControls();
            a->AdjustHeight();
        }
}

float FitHeightToChildren(QWidget* Control) {
    // Carries out a pending layout now instead of in a later event, so the height returned already
    // reflects it. Control must not be null here, unlike in the helpers that go through
    // ChildControls.
    if (QLayout* l = Control->layout()) l->activate();
    return float(Control->height());
}

// ---- TValuesPanel

TValuesPanel::TValuesPanel(QWidget* Parent) : QFrame(Parent) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
    setPalette(p);
    FLabel = new QLabel(this);
    FLabel->move(3, 3);
    auto* close = new QPushButton(QStringLiteral("X"), this);
    close->setFlat(true);
    close->setFixedSize(15, 15);
    // SetText finds the button again by this name; the two strings must stay the same.
    close->setObjectName(QStringLiteral("valuesPanelClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

QString TValuesPanel::Text() const {
    return FLabel->text();
}

void TValuesPanel::SetText(const QString& T) {
    FLabel->setWordWrap(false);
    FLabel->setText(T);
    FLabel->adjustSize();
    // Leaves 3 units on each side of the label and 18 more for the close button. A label of 100 by
    // 16 gives a panel of 124 by 22, with the button at x = 109.
    resize(FLabel->width() + 3 + 3 + 18, FLabel->height() + 6);
    if (auto* b = findChild<QPushButton*>(QStringLiteral("valuesPanelClose"))) b->move(width() - 15, 0);
}

void TValuesPanel::mousePressEvent(QMouseEvent* E) {
    FIsDown = true;
    // Global coordinates are needed because the panel itself moves during the drag, which would
    // shift positions measured inside it.
    FLastMousePos = E->globalPosition().toPoint();
    setCursor(Qt::SizeAllCursor);
}

void TValuesPanel::mouseMoveEvent(QMouseEvent* E) {
    if (!FIsDown) return;
    const QPoint now = E->globalPosition().toPoint();
    move(pos() + now - FLastMousePos);
    FLastMousePos = now;
}

void TValuesPanel::mouseReleaseEvent(QMouseEvent*) {
    FIsDown = false;
    unsetCursor();
}

// ---- TControlsManager

TControlsManager::TControlsManager(TFormDef* Form, TPITType PITType, TRycoData* Data, QWidget* Parent,
                                   TKogoData Kogo, bool AutoCreateGlobalValueData)
    : FFormDef(Form), FRycoData(Data), FKogo(Kogo), FPITType(PITType) {
    // The listener captures this, so its handle is kept for the destructor to remove; otherwise
    // the data would go on calling a destroyed manager.
    if (FRycoData)
        FListener = FRycoData->AddOnChangeChild([this](TTreeDataNode* n) {
            if (n) DataChanged(n->Path(), n);
        });
    // The host stays hidden while it is filled; UpdateLayout is what shows it again.
    if (Parent) Parent->hide();
    SetParentControl(Parent);
    // Assigned after the controls are built, so the build and its default values run before the
    // passed setting takes effect.
    FAutoCreateGlobalValueData = AutoCreateGlobalValueData;
}

TControlsManager::~TControlsManager() {
    if (FRycoData && FListener) FRycoData->RemoveOnChangeChild(FListener);
    delete FTimerSimpleControlToSetFocus;
    delete FValuePanel;
    // the controls go with the host; they must not call back
    for (TSimpleControl* c : std::as_const(FSimpleControls))
        c->ParentComplexRef().FControlManager = nullptr;
}

TRycoDataDef* TControlsManager::GetFormSchema() const {
    return FFormDef ? FFormDef->RycoDataDef() : nullptr;
}

void TControlsManager::SetParentControl(QWidget* Control) {
    if (Control == FParentControl) return;
    FParentControl = Control;
    CreateControls();
}

void TControlsManager::CreateControls() {
    // Does nothing until both form and parent are known, and builds once: a parent set later is
    // stored but not filled.
    if (!FFormDef || FIsCreated || !FParentControl) return;
    FInternalParentControl = TComplexControlInternal::Create(FParentControl, FFormDef, this);
    BuildControls(FInternalParentControl, FKogo);
    // Defaults are set when the whole tree exists, after the last control has been built.
    FInternalParentControl.InitDefaultValues();
    FIsCreated = true;
}

void TControlsManager::UpdateLayout() {
    if (!FParentControl) return;
    // Inner controls are aligned before the host's own layout is brought up to date, and the host
    // is shown last, so it appears already arranged.
    AlignChildren(FParentControl);
    FitHeightToChildren(FParentControl);
    FParentControl->show();
}

void TControlsManager::BuildControls(const TComplexControlInternal& Target, TKogoData Kogo) {
    using namespace controls_manager_cpp;
    if (!Target.FElementDef) throw EPrepError(QStringLiteral("Do Parent control nie wpisano ElementDef"));
    const bool updates = FParentControl ? FParentControl->updatesEnabled() : true;
    if (FParentControl) FParentControl->setUpdatesEnabled(false);
    // Restores the saved state on any way out, exceptions included. Nested calls work too: the
    // outer call saves true, an inner one saves and restores false, so painting resumes when the
    // outermost call ends.
    struct TResume {
        QWidget* W;
        bool U;
        ~TResume() {
            if (W) W->setUpdatesEnabled(U);
        }
    } resume{FParentControl, updates};
    // Last simple control built at this level, kept to find titles with nothing under them. The
    // guarded pointer turns null if that control is deleted.
    QPointer<TSimpleControl> last;
    TElementDef* def = Target.FElementDef;
    for (int i = 0; i < def->ChildCount(); ++i) {
        TElementDef* e = def->GetChildElement(i);
        switch (e->Kind()) {
        case TElementKind::Simple: {
            auto* s = static_cast<TSimpleDef*>(e);
            const TSimpleType t = s->Type();
            // A field with a formula and no PIT fields of its own skips the filters below and is
            // built for any form type and person.
            const bool formulaOnly = !s->Formula().IsEmpty() && s->PITFields().IsEmpty();
            if (!formulaOnly) {
                // Captions and breaks have no PIT fields to check, but the attribute filters below
                // still apply to them.
                if (t != title && t != label && t != BR) {
                    // Outside PIT_Skala the fields are looked up as those of kd_podatnika,
                    // whichever person the form is built for.
                    const TKogoData k = FPITType == PIT_Skala ? Kogo : kd_podatnika;
                    if (!s->PITFields().IsPITTypes(FPITType, k, DirSet(dir_Undef))) continue;
                }
                // An empty mask means no restriction; a mask with bits set must contain the
                // current form type. The person mask below works the same way, except that
                // kd_wspolne passes whatever the mask holds.
                const TPITTypes types = s->Attributes()->PITTypes();
                if (types && !(types & PITTypeSet(FPITType))) continue;
                const TDlaKogo dk = s->Attributes()->DlaKogo();
                if (Kogo != kd_wspolne && dk && !(dk & KogoSet(Kogo))) continue;
            }
            // A title directly after a title means that the earlier one heads nothing, so it is
            // removed.
            if (t == title && last && last->SimpleDef()->Type() == title) delete last.data();
            TSimpleControl* c = nullptr;
            const int items = s->Attributes()->Count();
            switch (t) {
            case tekst:
                c = make<TTekstEdit>(Target, s, Kogo);
                break;
            case combo:
                c = make<TComboEdit>(Target, s, Kogo);
                break;
            case kwota:
                c = make<TKwotaEdit>(Target, s, Kogo);
                break;
            case kwotaC:
                c = make<TKwotaCEdit>(Target, s, Kogo);
                break;
            case kwotaNU:
                c = make<TKwotaNUEdit>(Target, s, Kogo);
                break;
            case kwotaG:
                c = make<TKwotaGEdit>(Target, s, Kogo);
                break;
            case kwotaGG:
                c = make<TKwotaGGEdit>(Target, s, Kogo);
                break;
            case procent:
                c = make<TProcentEdit>(Target, s, Kogo);
                break;
            case procent10:
                c = make<TProcent10Edit>(Target, s, Kogo);
                break;
            case dataType:
                c = make<TDateEdit>(Target, s, Kogo);
                break;
            case wybor:
                // With no item or one item a single selection is enough; from two on a group is
                // built. wybor and wyborM therefore differ only from the second item on. The cast
                // gives both branches one common type.
                c = items < 2 ? static_cast<TSimpleControl*>(make<TSingleSelection>(Target, s, Kogo))
                              : make<TChoiceElementsGrop>(Target, s, Kogo);
                break;
            case wyborM:
                c = items < 2 ? static_cast<TSimpleControl*>(make<TSingleSelection>(Target, s, Kogo))
                              : make<TSelectionElementsGroup>(Target, s, Kogo);
                break;
            case title:
                c = make<TTitleElement>(Target, s, Kogo);
                break;
            case label:
                c = make<TLabelElement>(Target, s, Kogo);
                break;
            case liczba:
                c = make<TLiczbaEdit>(Target, s, Kogo);
                break;
            case rok:
                c = make<TRokEdit>(Target, s, Kogo);
                break;
            case NIP:
                c = make<TNIPEdit>(Target, s, Kogo);
                break;
            case PESEL:
                c = make<TPESELEdit>(Target, s, Kogo);
                break;
            case NIPPESEL:
                c = make<TNIPPESELEdit>(Target, s, Kogo);
                break;
            case BR:
                c = make<TBRControl>(Target, s, Kogo);
                break;
            default:
                throw EPrepError(QStringLiteral("Nieznany element ") + SimpleTypeName(t));
            }
            // Elements that were filtered out do not reach this point. For title A, a skipped
            // field and title B, last is still A when B arrives, and A is deleted.
            last = c;
            break;
        }
        case TElementKind::Item:
            makeComplex<TItems>(Target, e, this, Kogo);
            // A list counts as content even with no items entered, so the title above it stays.
            last = nullptr;
            break;
        case TElementKind::Section:
        case TElementKind::Grupa: {
            TComplexControl* c =
                e->Kind() == TElementKind::Section
                    ? static_cast<TComplexControl*>(makeComplex<TExpander>(Target, e, this, Kogo))
                    : makeComplex<TGroupBoxControl>(Target, e, this, Kogo);
            // Whether a section or group has any input is known only after its children went
            // through the filters, so it is built first and then kept or deleted. When it is
            // deleted, last is left alone, and a title before it can still be removed.
            if (c->SimpleControlsExists(0, cCaptionOnly))
                last = nullptr;
            else
                delete c;
            break;
        }
        default:
            throw EPrepError(QStringLiteral("TElementDef"));
        }
    }
    // A title at the end of the level has nothing below it and goes as well.
    if (last && last->SimpleDef()->Type() == title) delete last.data();
    FPathsDirty = true;
}

// Searches depth first through all child widgets, including those outside a layout, ignores case
// and returns the first match. It asks the controls for their paths directly and does not depend
// on the index used by DataChanged.
bool TControlsManager::FindSimpleControlByPath(const QString& Path, ISimpleControl*& Control) {
    Control = nullptr;
    if (!FParentControl) return false;
    std::function<bool(QWidget*)> walk = [&](QWidget* w) {
        if (auto* s = dynamic_cast<TSimpleControl*>(w);
            s && s->GetDataPath().compare(Path, Qt::CaseInsensitive) == 0) {
            Control = s;
            return true;
        }
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && walk(c)) return true;
        return false;
    };
    return walk(FParentControl);
}

bool TControlsManager::FocusToControlByPath(const QString& Path) {
    ISimpleControl* c = nullptr;
    if (!FindSimpleControlByPath(Path, c)) return false;
    // Focus is given later by the timer, as the control may not be visible yet. A second call
    // while the timer runs just replaces the target, and true means that the control was found,
    // not that it has the focus.
    FSimpleControlToSetFocus = dynamic_cast<QWidget*>(c);
    if (!FTimerSimpleControlToSetFocus) {
        FTimerSimpleControlToSetFocus = new QTimer;
        FTimerSimpleControlToSetFocus->setInterval(10);
        QObject::connect(FTimerSimpleControlToSetFocus, &QTimer::timeout, FTimerSimpleControlToSetFocus,
                         [this] { FocusTimerTick(); });
        FTimerSimpleControlToSetFocus->start();
    }
    return true;
}

void TControlsManager::FocusTimerTick() {
    QWidget* target = FSimpleControlToSetFocus;
    if (target) {
        // visible only when the control and all its ancestors are
        if (!target->isVisible()) return;
    }
    // This runs inside the timer's own signal, so the timer must not be deleted on the spot.
    FTimerSimpleControlToSetFocus->deleteLater();
    FTimerSimpleControlToSetFocus = nullptr;
    if (auto* s = dynamic_cast<ISimpleControl*>(target)) s->SetFocus();
    FSimpleControlToSetFocus = nullptr;
}

QWidget* TControlsManager::GetOwnerForm() const {
    return FParentControl ? FParentControl->window() : nullptr;
}

// Commits input still being typed before the window closes. Closing is allowed at once when
// nothing has the focus, the focus is outside a data control or its input is unchanged.
bool TControlsManager::CanClose() {
    QWidget* form = GetOwnerForm();
    QWidget* focused = form ? form->focusWidget() : nullptr;
    if (!form || !focused) return true;
    TCustomControlElement* e = nullptr;
    // The focus may sit on a widget inside the control, so the search climbs to the nearest
    // enclosing TCustomControlElement.
    for (QWidget* w = focused; w && !e; w = w->parentWidget())
        e = qobject_cast<TCustomControlElement*>(w);
    if (!e || !e->IsInputModified()) return true;
    const TErrRec err = e->CommitInput();
    e->ShowValues(true);
    // Read after the commit and ShowValues: a values panel that is visible by then keeps the
    // window open, even without an error text.
    bool result = !FValuePanel || !FValuePanel->isVisible();
    if (!err.FErrText.isEmpty()) {
        PrepMessageBox(form, form->windowTitle(), err.FErrText, TBoxIcon::Warning, {QStringLiteral("OK")});
        result = false;
    }
    return result;
}

bool TControlsManager::IsDataModified() {
    return FParentControl && ChildrenDataModified(FParentControl);
}

void TControlsManager::ShowValuesPanel(bool Show, TElementDef*, const QString& Text, QLineEdit* Edit) {
    if (!Show) {
        delete FValuePanel;
        return;
    }
    if (!FParentControl || !Edit) return;
    if (!FValuePanel) FValuePanel = new TValuesPanel(FParentControl);
    FValuePanel->SetText(Text);
    const QPoint p = Edit->mapTo(FParentControl, QPoint(0, 0));
    // The panel starts 5 units left of the edit unless it would cross the right edge. With a host
    // 400 wide, a panel of 150 and an edit at x = 300, the offset is -55, so the panel spans 245
    // to 395.
    const int off = FValuePanel->width() + p.x() > FParentControl->width()
                        ? FParentControl->width() - (FValuePanel->width() + p.x()) - 5
                        : -5;
    FValuePanel->move(p.x() + off, p.y() + Edit->height());
    FValuePanel->show();
    FValuePanel->raise();
}

void TControlsManager::RegisterSimpleControl(TSimpleControl* C) {
    FSimpleControls << C;
    FPathsDirty = true;
}

// Marking the index out of date matters here, as it may still hold the pointer; it is rebuilt
// before the next lookup.
void TControlsManager::UnregisterSimpleControl(TSimpleControl* C) {
    FSimpleControls.removeAll(C);
    FPathsDirty = true;
}

void TControlsManager::DataChanged(const QString& Path, TTreeDataNode* Node) {
    if (FPathsDirty) {
        // Rebuilt on demand, so registering many controls during a build costs a single pass. Keys
        // are in lower case to match the lookup, and one path can lead to several controls.
        FByPath.clear();
        for (TSimpleControl* c : std::as_const(FSimpleControls))
            FByPath[c->GetDataPath().toLower()] << c;
        FPathsDirty = false;
    }
    const auto it = FByPath.constFind(Path.toLower());
    if (it == FByPath.constEnd()) return;
    // Works on a copy because a control's reaction may remove other controls or have the index
    // rebuilt. Membership in FSimpleControls is tested before each call, so controls that have
    // gone are skipped.
    const QList<TSimpleControl*> hearing = *it;
    for (TSimpleControl* c : hearing)
        if (FSimpleControls.contains(c))
            c->DataChanged(Node && Node->IsValueNode() ? static_cast<TValueData*>(Node) : nullptr);
}

void TControlsManager::ShowInfoMessages() {
    TRycoDataDef* def = GetFormSchema();
    if (!def || def->InfoMessages.isEmpty()) return;
    QStringList texts;
    for (const QString& m : std::as_const(def->InfoMessages))
        if (!texts.contains(m)) texts << m;
    // Cleared before the box appears, so a later call does not show the same messages again.
    def->InfoMessages.clear();
    // after the event that calculated has ended
    QTimer::singleShot(0, FParentControl.data(), [texts] { ShowInfoMessage(texts.join(QLatin1Char('\n'))); });
}

// With a null Parent the manager listens to the data but has no controls until SetParentControl
// supplies a host.
IControlsManagerPtr CreateControlsManager(TFormDef* Form, TPITType PITType, TRycoData* Data,
                                          bool AutoCreateGlobalValueData, TKogoData Kogo, QWidget* Parent) {
    return std::make_shared<TControlsManager>(Form, PITType, Data, Parent, Kogo, AutoCreateGlobalValueData);
}

} // namespace RycoPrep
