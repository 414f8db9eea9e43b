/*
 * Runs a dialog that builds its data-entry controls on demand, with one controls manager per PIT
 * type. showEvent picks up what the setters stored: it makes the tabs, builds the controls of the
 * current type, composes the title and applies a waiting selection path. Focus moves and data
 * changes both lead to RefreshInfo, which describes the focused element in the lower panel.
 * Closing goes through accept or reject, and the question about saving rests on a JSON snapshot
 * taken in the constructor.
 */
#include "Reduvizuzereri/windows/data_form.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/info_panel.h"
#include "Reduvizuzereri/windows/prep_ui.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace RycoPrep {

TData_form::TData_form(QWidget* Owner, std::unique_ptr<TRycoData> RycoData)
    : QDialog(Owner), FRycoData(std::move(RycoData)) {
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(900, 700);
    // Taken before any control exists, because building the controls can itself add global values
    // to the data. IsDataModified measures against this text.
    FJSONStringOrg = FRycoData ? FRycoData->AsJSONString() : QString();
    auto* l = new QVBoxLayout(this);
    LabelTitle = new QLabel(this);
    LabelTitle->setWordWrap(true);
    l->addWidget(LabelTitle);
    auto* split = new QSplitter(Qt::Vertical, this);
    auto* top = new QWidget(split);
    auto* tl = new QVBoxLayout(top);
    tl->setContentsMargins(0, 0, 0, 0);
    FScrollBox = NewScrollBox(top);
    tl->addWidget(FScrollBox);
    TabControl = new QTabWidget(top);
    TabControl->hide();
    tl->addWidget(TabControl);
    layWebBrowser = new QWidget(split);
    auto* wl = new QVBoxLayout(layWebBrowser);
    wl->setContentsMargins(0, 0, 0, 0);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    l->addWidget(split, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    bOK = new QPushButton(QStringLiteral("Akceptuj"), this);
    bOK->setDefault(true);
    bCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    // A click leaves the focus in the edited box, so that accepting commits and checks what was typed there
    // and warns about it instead of closing over it.
    for (QPushButton* b : {bOK, bCancel})
        b->setFocusPolicy(Qt::TabFocus);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    l->addLayout(buttons);
    connect(bOK, &QPushButton::clicked, this, &TData_form::accept);
    connect(bCancel, &QPushButton::clicked, this, &TData_form::reject);
    connect(TabControl, &QTabWidget::currentChanged, this, [this](int I) {
        // The index is -1 when no tab is left, and then there is no type to read.
        if (I >= 0 && FTabsCreated) {
            FCurrentPITType = TPITType(TabControl->tabBar()->tabData(I).toInt());
            CreateControlsForCurrent();
        }
    });
    // A change can arrive before the first show; RefreshInfo then returns at once, as the panel is
    // not there yet.
    if (FRycoData) FListener = FRycoData->AddOnChangeChild([this](TTreeDataNode*) { RefreshInfo(); });
    // The signal covers the whole application, so focus moves into other windows are dropped by
    // the window() test.
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        if (Now && Now->window() == this) {
            if (OnFocusChangedOwner) OnFocusChangedOwner(Now);
            FocusChanged(Now);
        }
    });
}

TData_form::~TData_form() {
    // Deleting the controls below can move the focus, and the handler would then work on a
    // half-destroyed window.
    disconnect(FFocusConnection);
    // the controls go before their managers
    delete TabControl;
    delete FScrollBox;
    // Members die in reverse order of declaration, so FRycoData would go before FControlsManager.
    // The explicit reset ends the managers while the data they were given still exist.
    for (auto& m : FControlsManager)
        m.reset();
    if (FRycoData && FListener) FRycoData->RemoveOnChangeChild(FListener);
}

QScrollArea* TData_form::NewScrollBox(QWidget* Parent) {
    auto* s = new QScrollArea(Parent);
    s->setWidgetResizable(true);
    auto* content = new QWidget(s);
    content->setObjectName(QStringLiteral("content"));
    s->setWidget(content);
    return s;
}

void TData_form::SetFormDef(TFormDef* F) {
    FFormDef = F;
    if (!F) return;
    F->Prepare();
    const QString ex = F->CaptionEx().AsText().trimmed();
    LabelTitle->setText(ex);
    LabelTitle->setVisible(!ex.isEmpty());
}

void TData_form::SetPITTypes(TPITTypes T) {
    if (T == FPITTypes) return;
    FPITTypes = T;
    while (TabControl->count())
        delete TabControl->widget(0);
    FTabsCreated = false;
}

void TData_form::SetMainPITType(TPITType T) {
    FMainPITType = T;
    SetCurrentPITType(T);
}

// Before the tabs exist this only stores the type, and CreateTabs calls it again. Later, switching
// to another tab fires currentChanged, which builds that type's controls if needed.
void TData_form::SetCurrentPITType(TPITType T) {
    FCurrentPITType = T;
    for (int i = 0; i < TabControl->count(); ++i)
        if (TabControl->tabBar()->tabData(i).toInt() == int(T)) TabControl->setCurrentIndex(i);
}

QWidget* TData_form::CurrentContainer() const {
    if (PITTypesContains(FPITTypes, PIT_NoType) || TabControl->count() == 0) return FScrollBox->widget();
    auto* s = qobject_cast<QScrollArea*>(TabControl->currentWidget());
    return s ? s->widget() : FScrollBox->widget();
}

void TData_form::CreateTabs() {
    if (FTabsCreated) return;
    FTabsCreated = true;
    if (PITTypesContains(FPITTypes, PIT_NoType)) {
        FScrollBox->show();
        TabControl->hide();
        return;
    }
    FScrollBox->hide();
    TabControl->show();
    // The first addTab makes its tab current and would fire currentChanged before setTabData has
    // stored the type. FTabsCreated is already true here, so the handler would act on it.
    const QSignalBlocker block(TabControl);
    for (int t = 0; t < PITTypeCount; ++t)
        if (FPITTypes & PITTypeSet(TPITType(t))) {
            const int i = TabControl->addTab(NewScrollBox(TabControl), PITTypeCaption(TPITType(t)));
            TabControl->tabBar()->setTabData(i, t);
        }
    SetCurrentPITType(FCurrentPITType);
    // The wanted type may have no tab in this set. The field then follows the tab that is really
    // selected, so that the manager slot and CurrentContainer agree.
    FCurrentPITType = TPITType(TabControl->tabBar()->tabData(TabControl->currentIndex()).toInt());
}

void TData_form::CreateControlsForCurrent() {
    // A reference into the array, so the assignment below fills the slot. A filled slot ends the
    // call, which makes repeated shows and tab switches harmless.
    auto& m = FControlsManager[size_t(FCurrentPITType)];
    if (m || !FFormDef) return;
    // The comparison is passed as AutoCreateGlobalValueData: only under the main type may a
    // control create a missing global value.
    m = CreateControlsManager(FFormDef, FCurrentPITType, FRycoData.get(), FCurrentPITType == FMainPITType,
                              FKogo, CurrentContainer());
    m->UpdateLayout();
}

void TData_form::showEvent(QShowEvent* E) {
    QDialog::showEvent(E);
    CreateTabs();
    if (TabControl->isVisible()) TabControl->setFocus();
    CreateControlsForCurrent();
    QString c = FFormDef ? FFormDef->Caption().AsText_format(FKogo, 0) : QString();
    // A title that names neither the taxpayer nor the spouse gets the person's caption in front:
    // "Darowizny" becomes that caption, a colon and "Darowizny". The stem "małżon" also matches
    // inflected forms such as "małżonka".
    if (FKogo != kd_wspolne && !c.toLower().contains(QStringLiteral("podatnik")) &&
        !c.toLower().contains(QStringLiteral("małżon")))
        c = KogoCaption(FKogo) + QStringLiteral(": ") + c;
    if (TabControl->isVisible() && TabControl->count() == 1)
        c += QStringLiteral(" - ") + PITTypesCaptions(FPITTypes);
    setWindowTitle(c);
    if (!FSelByDataPath.isEmpty()) SetSelByDataPath(FSelByDataPath);
    if (!WebBrowser1) {
        WebBrowser1 = new Data::InfoPanel::TWebBrowser(layWebBrowser);
        WebBrowser1->SetBackground(Qt::white);
        WebBrowser1->setFocusPolicy(Qt::NoFocus);
        layWebBrowser->layout()->addWidget(WebBrowser1);
    }
    WebBrowser1->MakeInfoHTML();
}

// Without a manager for the current type the path just waits, and showEvent passes it in again
// once the controls exist. That call hands over FSelByDataPath itself, so P refers to the field
// and must not be used after the clear().
void TData_form::SetSelByDataPath(const QString& P) {
    FSelByDataPath = P;
    if (auto& m = FControlsManager[size_t(FCurrentPITType)]; m && FFormDef && !P.isEmpty()) {
        m->FocusToControlByPath(P);
        FSelByDataPath.clear();
    }
}

void TData_form::FocusChanged(QWidget* Now) {
    QWidget* container = CurrentContainer();
    if (!container || !container->isAncestorOf(Now)) return;
    // The container's parent is the scroll area's viewport, and the viewport's parent is the
    // scroll area.
    if (auto* s = qobject_cast<QScrollArea*>(container->parentWidget()->parentWidget()))
        s->ensureWidgetVisible(Now, 50, 50);
    // The focus sits in an inner edit box, so the walk goes upwards to the control that knows the
    // data path.
    for (QWidget* w = Now; w; w = w->parentWidget())
        if (auto* s = dynamic_cast<ISimpleControl*>(w)) {
            FSelByDataPath = s->GetDataPath();
            break;
        }
    RefreshInfo();
}

void TData_form::RefreshInfo() {
    if (!WebBrowser1) return;
    QWidget* f = focusWidget();
    for (QWidget* w = f; w; w = w->parentWidget())
        if (auto* s = dynamic_cast<ISimpleControl*>(w)) {
            WebBrowser1->MakeInfoHTML(FRycoData.get(), s->GetSimpleDef(), s->GetDataPath());
            return;
        }
    WebBrowser1->MakeInfoHTML();
}

// Both tests must agree: the JSON text differs from the snapshot and some manager reports a
// change. A value typed and then restored to the same JSON does not count.
bool TData_form::IsDataModified() {
    if (!FRycoData || FRycoData->AsJSONString() == FJSONStringOrg) return false;
    for (auto& m : FControlsManager)
        if (m && m->IsDataModified()) return true;
    return false;
}

// When the manager refuses, the window stays open and the panel is refreshed for the element that
// has the focus.
void TData_form::accept() {
    auto& m = FControlsManager[size_t(FCurrentPITType)];
    if (m && !m->CanClose()) {
        RefreshInfo();
        return;
    }
    QDialog::accept();
}

// Escape and the window's close button arrive here too, as QDialog routes both to reject().
void TData_form::reject() {
    // a pending edit counts
    if (QWidget* f = focusWidget()) f->clearFocus();
    if (IsDataModified()) {
        const int a = PrepMessageBox(
            this, windowTitle(), QStringLiteral("Czy zapisać wprowadzone zmiany ?"), TBoxIcon::Question,
            {QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")}, 2);
        if (a == 0) {
            QDialog::accept();
            return;
        }
        // Index 1 is "Nie", which drops the changes; any other answer left at this point keeps the
        // window open.
        if (a != 1) return;
    }
    QDialog::reject();
}

} // namespace RycoPrep
