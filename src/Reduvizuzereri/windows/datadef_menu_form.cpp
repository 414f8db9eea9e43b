/*
 * Lets the user pick one entry from a menu tree, and with it a form definition and a PIT type.
 * Edits to the filter box or the type buttons restart FilterTimer; its tick tries the text as
 * accelerator keys and, unless every key matches, calls Rebuild, which refills the tree by type
 * through AddItem and trims it by text through Prune. Selection changes feed the info panel and
 * store the caption path by which the next Rebuild reselects. FLastFilter and FLastPITTypesFilter
 * let Rebuild skip unchanged input, and FSelectionLock keeps selection changes made by code apart
 * from the user's.
 */
#include "Reduvizuzereri/windows/datadef_menu_form.h"

#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/info_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace RycoPrep {

namespace datadef_menu_form_cpp {
// Data roles on column 0 of a tree item. cTagText can differ from the menu entry's own Tag,
// because AddItem overwrites it when a single PIT type is asked for.
constexpr int cRunning = Qt::UserRole;
constexpr int cTagText = Qt::UserRole + 1;
constexpr int cMenuItem = Qt::UserRole + 2;
constexpr int cSourceTag = Qt::UserRole + 3;

// The tree stores the entry's address as a plain integer and owns nothing, so the source menu has
// to outlive the items built from it. Gives null for a null item and for an entry without a
// MenuItem.
TDataDef_MenuItem* menuOf(const QTreeWidgetItem* I) {
    return I ? reinterpret_cast<TDataDef_MenuItem*>(I->data(0, cMenuItem).value<quintptr>()) : nullptr;
}
// The loop starts at 1, so the caption of type 0 never counts as a type name.
bool endsWithTypeName(const QString& Text) {
    for (int t = 1; t < PITTypeCount; ++t)
        if (Text.endsWith(PITTypeCaption(TPITType(t)))) return true;
    return false;
}
} // namespace datadef_menu_form_cpp

QString NormalizeFilterText(const QString& Text) {
    QString s = Text.trimmed().toUpper();
    for (QChar c :
         {QLatin1Char(','), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('\\')})
        s.remove(c);
    return s;
}

TDataDefMenu_form::TDataDefMenu_form(QWidget* Parent) : QDialog(Parent) {
    FCaptionOrg = QStringLiteral("Dodaj dane wejściowe %s");
    resize(760, 620);
    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Filtruj:"), this));
    eFilter = new QLineEdit(this);
    eFilter->setObjectName(QStringLiteral("eFilter"));
    eFilter->installEventFilter(this);
    top->addWidget(eFilter, 1);
    rbAll = new QRadioButton(QStringLiteral("Wszystkie"), this);
    rbSkala = new QRadioButton(QStringLiteral("wg skali"), this);
    rbLiniowy = new QRadioButton(QStringLiteral("liniowy"), this);
    rbRyczalt = new QRadioButton(QStringLiteral("Ryczałt"), this);
    cbSpadek = new QCheckBox(QStringLiteral("Spadek"), this);
    // Set before the signals are connected, so building the dialog does not start FilterTimer. The
    // four radio buttons share one parent, which makes them exclude each other; cbSpadek combines
    // with whichever is chosen.
    rbAll->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{rbAll, rbSkala, rbLiniowy, rbRyczalt, cbSpadek})
        top->addWidget(w);
    l->addLayout(top);
    auto* split = new QSplitter(Qt::Vertical, this);
    TreeView = new QTreeWidget(split);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->installEventFilter(this);
    auto* layWebBrowser = new QWidget(split);
    layWebBrowser->setObjectName(QStringLiteral("layWebBrowser"));
    auto* wl = new QVBoxLayout(layWebBrowser);
    wl->setContentsMargins(0, 0, 0, 0);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    l->addWidget(split, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    bSelect = new QPushButton(QStringLiteral("Wybierz"), this);
    bSelect->setDefault(true);
    bCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    buttons->addWidget(bSelect);
    buttons->addWidget(bCancel);
    l->addLayout(buttons);
    // A single shot restarted by each change: the tree is rebuilt once, 250 ms after the last
    // keystroke. Switching radio buttons emits toggled twice, for the old and the new one, and
    // this also ends in one tick.
    FilterTimer = new QTimer(this);
    FilterTimer->setInterval(250);
    FilterTimer->setSingleShot(true);
    // Puts the rebuild after a double click off to the event loop, since Rebuild deletes all tree
    // items and must not do so while the tree is still handling the click on one of them.
    DblClickTimer = new QTimer(this);
    DblClickTimer->setInterval(1);
    DblClickTimer->setSingleShot(true);
    connect(FilterTimer, &QTimer::timeout, this, &TDataDefMenu_form::FilterTimerTick);
    connect(DblClickTimer, &QTimer::timeout, this, [this] {
        if (QTreeWidgetItem* i = TreeView->currentItem()) {
            FLastFilter = QStringLiteral("-");
            Rebuild(eFilter->text(), TypesFilter(), i->data(0, datadef_menu_form_cpp::cRunning).toInt());
        }
    });
    connect(eFilter, &QLineEdit::textChanged, this, [this] { FilterTimer->start(); });
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{rbAll, rbSkala, rbLiniowy, rbRyczalt, cbSpadek})
        connect(b, &QAbstractButton::toggled, this, [this] { FilterTimer->start(); });
    // Rebuild and Accelerators move the current item under the lock; without this test a Rebuild
    // would overwrite the stored path while it still needs it.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] {
        if (!FSelectionLock) SelectionChanged();
    });
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, [this] { SelectClick(true); });
    connect(bSelect, &QPushButton::clicked, this, [this] { SelectClick(false); });
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateCaption();
}

void TDataDefMenu_form::SetKogo(TKogoData K) {
    FKogo = K;
    UpdateCaption();
}

void TDataDefMenu_form::UpdateCaption() {
    setWindowTitle(QString(FCaptionOrg).replace(QStringLiteral("%s"), KogoCaption(FKogo)));
}

void TDataDefMenu_form::SetSourceMenu(TPersonMenuItem* M) {
    FSourceMenu = M;
    // A normalized filter never contains "-", so this value matches no filter and forces the next
    // Rebuild to run. It is needed here because Rebuild compares only the filter and the types,
    // not the menu.
    FLastFilter = QStringLiteral("-");
    Rebuild(eFilter->text(), TypesFilter(), 0);
}

// The length of the result matters as much as its content: AddItem treats a single type
// differently from several. For example "Ryczałt" with "Spadek" gives only PIT_RyczaltS,
// "Wszystkie" with "Spadek" gives four entries, and "Wszystkie" alone gives seven. The order is
// fixed for each case, so Rebuild can compare the vectors directly.
std::vector<TPITType> TDataDefMenu_form::TypesFilter() const {
    const bool s = cbSpadek->isChecked();
    if (rbSkala->isChecked()) return {s ? PIT_SkalaS : PIT_Skala};
    if (rbLiniowy->isChecked()) return {s ? PIT_LiniowyS : PIT_Liniowy};
    if (rbRyczalt->isChecked()) return {s ? PIT_RyczaltS : PIT_Ryczalt};
    if (s) return {PIT_NoType, PIT_SkalaS, PIT_LiniowyS, PIT_RyczaltS};
    return {PIT_NoType, PIT_Skala, PIT_Liniowy, PIT_Ryczalt, PIT_SkalaS, PIT_LiniowyS, PIT_RyczaltS};
}

// Only an item without children in the present tree counts as a choice, so an entry with a form
// that still shows children gives null. SelectClick relies on this to tell accepting from opening
// a branch.
TFormDef* TDataDefMenu_form::FormDefSelected() const {
    QTreeWidgetItem* i = TreeView->currentItem();
    TDataDef_MenuItem* m = datadef_menu_form_cpp::menuOf(i);
    return i && i->childCount() == 0 && m ? m->FFormDef : nullptr;
}

TPITType TDataDefMenu_form::PITTypeSelected() const {
    QTreeWidgetItem* i = TreeView->currentItem();
    bool ok = false;
    const int t = i ? i->data(0, datadef_menu_form_cpp::cTagText).toString().toInt(&ok) : 0;
    // A tag that is not a number or lies outside 0 to PITTypeCount - 1 falls back to PIT_NoType.
    return ok && t >= 0 && t < PITTypeCount ? TPITType(t) : PIT_NoType;
}

// Protected is the running number of an item whose whole subtree stays whatever its types; numbers
// start at 1, so 0 protects nothing. The text filter still applies to protected items.
void TDataDefMenu_form::Rebuild(const QString& Filter, const std::vector<TPITType>& Types, int Protected) {
    const QString f = NormalizeFilterText(Filter);
    if (f == FLastFilter && Types == FLastPITTypesFilter) return;
    FLastFilter = f;
    FLastPITTypesFilter = Types;
    // Clearing the tree and reselecting both emit currentItemChanged. Under the lock
    // SelectionChanged does not run, so the stored path, the info panel and FIsFinded stay as they
    // were.
    FSelectionLock = true;
    TreeView->setUpdatesEnabled(false);
    TreeView->clear();
    FRunning = 0;
    if (FSourceMenu)
        for (const auto& m : FSourceMenu->Items)
            AddItem(nullptr, m.get(), false, Protected, Types);
    if (!f.isEmpty()) {
        // Backwards, because Prune may delete the item and shift the ones after it.
        for (int i = TreeView->topLevelItemCount() - 1; i >= 0; --i)
            Prune(TreeView->topLevelItem(i), f);
        TreeView->expandAll();
    }
    // Follows the stored captions from the top level down and selects the deepest one still
    // present. With the path A, B, C and C filtered away, B becomes current; if A is gone too,
    // nothing is selected. Among siblings with equal captions the first wins.
    if (TreeView->topLevelItemCount() > 0 && !FLastSelectTreeViewPath.isEmpty()) {
        QTreeWidgetItem* found = nullptr;
        for (const QString& text : std::as_const(FLastSelectTreeViewPath)) {
            QTreeWidgetItem* next = nullptr;
            const int n = found ? found->childCount() : TreeView->topLevelItemCount();
            for (int c = 0; c < n && !next; ++c) {
                QTreeWidgetItem* cand = found ? found->child(c) : TreeView->topLevelItem(c);
                if (cand->text(0) == text) next = cand;
            }
            if (!next) break;
            found = next;
        }
        if (found) TreeView->setCurrentItem(found);
    }
    TreeView->setUpdatesEnabled(true);
    FSelectionLock = false;
}

// Adds M and its subtree, then removes the item again if nothing justifies it. The children go
// first because the decision depends on how many of them remain.
bool TDataDefMenu_form::AddItem(QTreeWidgetItem* Parent, TPersonMenuItem* M, bool ParentProtected,
                                int Protected, const std::vector<TPITType>& Types) {
    using namespace datadef_menu_form_cpp;
    auto* item = new QTreeWidgetItem;
    item->setText(0, M->Text);
    // Counted for each menu entry before any filtering, so an entry keeps its number between
    // rebuilds of the same menu. That is what lets a number read from the old tree protect the
    // matching item in the new one.
    const int running = ++FRunning;
    item->setData(0, cRunning, running);
    item->setData(0, cTagText, QString::number(M->Tag));
    item->setData(0, cSourceTag, M->TagString);
    item->setData(0, cMenuItem, QVariant::fromValue(quintptr(M->MenuItem)));
    const bool isProtected = ParentProtected || running == Protected;
    TFormDef* form = M->MenuItem ? M->MenuItem->FFormDef : nullptr;
    bool passes = true;
    // An empty PITTypes set means no restriction; otherwise at least one asked type has to be in
    // the set.
    if (form && form->Attributes()->PITTypes()) {
        passes = false;
        for (TPITType t : Types)
            passes = passes || (form->Attributes()->PITTypes() & PITTypeSet(t));
    }
    const bool tagInFilter = std::find(Types.begin(), Types.end(), TPITType(M->Tag)) != Types.end();
    // Entries with children or with tag 0 pass on the form's types alone. A tagged leaf also needs
    // its tag among the asked types, and when just one type is asked, its MenuItem, if it has one,
    // must have no FChilds.
    passes = passes && (!M->Items.empty() || M->Tag == 0 ||
                        (tagInFilter && (Types.size() > 1 || !M->MenuItem || M->MenuItem->FChilds.empty())));
    if (Parent)
        Parent->addChild(item);
    else
        TreeView->addTopLevelItem(item);
    for (const auto& sub : M->Items)
        AddItem(item, sub.get(), isProtected, Protected, Types);
    bool keep;
    // A top-level item stays only with children, even when protected. Below that, an item stays if
    // it is protected, has children left or is a passing leaf. With a single type a passing branch
    // that lost all its children stays as well and, now childless, can be chosen itself.
    if (!Parent)
        keep = item->childCount() > 0;
    else if (isProtected || item->childCount() > 0 || (M->Items.empty() && passes))
        keep = true;
    else
        keep = !M->Items.empty() && Types.size() == 1 && passes;
    if (!keep) {
        // Deleting the item also detaches it from its parent or the tree.
        delete item;
        return false;
    }
    // With one type asked, each kept item reports that type through PITTypeSelected, including a
    // branch that has taken the place of its type children.
    if (Types.size() == 1) item->setData(0, cTagText, QString::number(int(Types.front())));
    return true;
}

// Returns true when Item was deleted, after which the pointer must not be used. Items tagged
// "noFilter" or ending in a type name are never removed for themselves, only together with an
// ancestor.
bool TDataDefMenu_form::Prune(QTreeWidgetItem* Item, const QString& Filter) {
    using namespace datadef_menu_form_cpp;
    if (Item->data(0, cSourceTag).toString() == QLatin1String("noFilter") || endsWithTypeName(Item->text(0)))
        return false;
    if (TDataDef_MenuItem* m = menuOf(Item)) {
        // Both sides are normalized alike, so typing "pit28" finds "PIT-28". A match returns
        // before the children are visited, which keeps the whole subtree.
        if (NormalizeFilterText(m->FCaption.AsText()).contains(Filter) ||
            NormalizeFilterText(m->FCaptionEx.AsText()).contains(Filter))
            return false;
    }
    for (int c = Item->childCount() - 1; c >= 0; --c)
        Prune(Item->child(c), Filter);
    bool allTypes = Item->childCount() > 0;
    for (int c = 0; c < Item->childCount(); ++c)
        allTypes = allTypes && endsWithTypeName(Item->child(c)->text(0));
    // Children that end in a type name survive their own Prune, so a branch left with only those
    // has no match below it and goes along with them.
    if (Item->childCount() == 0 || allTypes) {
        delete Item;
        return true;
    }
    return false;
}

// Reads up to three characters as a path of accelerators: "ab" looks for a top-level caption
// starting with "&A" and then for its child starting with "&B". Returns true only if each
// character matched, and the caller then leaves the tree as it is. After a partial match the
// deepest hit is selected but false is returned, so the text is also applied as a filter.
bool TDataDefMenu_form::Accelerators() {
    const QString f = eFilter->text().trimmed();
    if (f.isEmpty()) {
        if (!TreeView->currentItem() && TreeView->topLevelItemCount() > 0)
            TreeView->setCurrentItem(TreeView->topLevelItem(0));
        return false;
    }
    if (f.size() >= 4) return false;
    QTreeWidgetItem* found = nullptr;
    bool full = true;
    for (QChar ch : f.toUpper()) {
        QTreeWidgetItem* next = nullptr;
        const int n = found ? found->childCount() : TreeView->topLevelItemCount();
        for (int c = 0; c < n && !next; ++c) {
            QTreeWidgetItem* cand = found ? found->child(c) : TreeView->topLevelItem(c);
            if (cand->text(0).startsWith(QLatin1Char('&') + QString(ch), Qt::CaseInsensitive)) next = cand;
        }
        if (!next) {
            full = false;
            break;
        }
        found = next;
    }
    if (found) {
        FSelectionLock = true;
        TreeView->setCurrentItem(found);
        found->setExpanded(true);
        SelectionChanged(); // the panel follows; the lock keeps the accelerator mark
        FSelectionLock = false;
        FIsFinded = true;
    }
    return full;
}

void TDataDefMenu_form::FilterTimerTick() {
    FilterTimer->stop();
    const QString f = eFilter->text().trimmed();
    // One character fewer than the last filter is taken as deleting from a search: after "ABCD",
    // the text "abc" filters again instead of being read as accelerators. The "-" marker also has
    // length 1 and is excluded, or an empty box would match it.
    if (f.size() == FLastFilter.size() - 1 && FLastFilter != QLatin1String("-")) {
        Rebuild(f, TypesFilter(), 0);
        return;
    }
    if (!Accelerators()) Rebuild(f, TypesFilter(), 0);
}

void TDataDefMenu_form::SelectionChanged() {
    QTreeWidgetItem* i = TreeView->currentItem();
    TDataDef_MenuItem* m = datadef_menu_form_cpp::menuOf(i);
    if (m && m->FFormDef) {
        // The panel is created with the first entry that has a form, so until then WebBrowser1 is
        // null.
        if (!WebBrowser1) {
            auto* lay = findChild<QWidget*>(QStringLiteral("layWebBrowser"));
            WebBrowser1 = new Data::InfoPanel::TWebBrowser(lay);
            lay->layout()->addWidget(WebBrowser1);
        }
        WebBrowser1->MakeInfoHTML(nullptr, m->FFormDef, QString(), FKogo, 0, PITTypeSelected());
    } else if (WebBrowser1) {
        WebBrowser1->MakeInfoHTML();
    }
    FLastSelectTreeViewPath.clear();
    for (QTreeWidgetItem* p = i; p; p = p->parent())
        FLastSelectTreeViewPath.prepend(p->text(0));
    // A selection made by the user ends the accelerator state, so SelectClick then leaves the
    // filter text alone.
    if (!FSelectionLock) FIsFinded = false;
}

void TDataDefMenu_form::SelectClick(bool DoubleClick) {
    if (FormDefSelected()) {
        if (FIsFinded) {
            // Without the blocker, clearing the text would start FilterTimer and rebuild the tree
            // after the dialog was accepted.
            const QSignalBlocker block(eFilter);
            eFilter->clear();
        }
        accept();
        return;
    }
    QTreeWidgetItem* i = TreeView->currentItem();
    if (!i) return;
    if (DoubleClick) {
        DblClickTimer->start();
    } else {
        FLastFilter = QStringLiteral("-");
        // Rebuilds with the current branch protected, which brings back the children that the type
        // filter had hidden. The old item pointer is dead after this, so the current item is read
        // anew.
        Rebuild(eFilter->text(), TypesFilter(), i->data(0, datadef_menu_form_cpp::cRunning).toInt());
        if (QTreeWidgetItem* cur = TreeView->currentItem())
            TreeView->scrollToItem(cur, QAbstractItemView::PositionAtTop);
    }
    eFilter->selectAll();
    if (QTreeWidgetItem* cur = TreeView->currentItem(); cur && !cur->isExpanded()) {
        std::function<void(QTreeWidgetItem*)> expand = [&](QTreeWidgetItem* x) {
            x->setExpanded(true);
            for (int c = 0; c < x->childCount(); ++c)
                expand(x->child(c));
        };
        expand(cur);
    }
}

bool TDataDefMenu_form::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress) return QDialog::eventFilter(Watched, Event);
    auto* k = static_cast<QKeyEvent*>(Event);
    const int key = k->key();
    // Navigation keys typed in the filter box move the tree selection while the focus stays in the
    // box. Combinations such as Shift+Home have a modifier and still reach the edit.
    if (Watched == eFilter && k->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Home ||
         key == Qt::Key_Up || key == Qt::Key_Down)) {
        if (TreeView->topLevelItemCount() > 0) {
            if (TreeView->currentItem()) {
                QKeyEvent copy(QEvent::KeyPress, key, Qt::NoModifier);
                // The copy passes through this same filter with TreeView as the receiver, so page
                // keys also take the branch below.
                QCoreApplication::sendEvent(TreeView, &copy);
            } else {
                const bool last = key == Qt::Key_PageUp || key == Qt::Key_End || key == Qt::Key_Up;
                TreeView->setCurrentItem(
                    TreeView->topLevelItem(last ? TreeView->topLevelItemCount() - 1 : 0));
            }
        }
        return true;
    }
    // Moves ten top-level items from the root of the current item, within the ends: from index 3,
    // page up gives 0, and page down among eight items gives 7. Returning false lets the tree
    // handle the key as well.
    if (Watched == TreeView && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        QTreeWidgetItem* cur = TreeView->currentItem();
        while (cur && cur->parent())
            cur = cur->parent();
        if (cur) {
            const int at = TreeView->indexOfTopLevelItem(cur);
            const int to =
                std::clamp(at + (key == Qt::Key_PageUp ? -10 : 10), 0, TreeView->topLevelItemCount() - 1);
            TreeView->setCurrentItem(TreeView->topLevelItem(to));
        }
        return false;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TDataDefMenu_form::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!TreeView->currentItem() && TreeView->topLevelItemCount() > 0)
        TreeView->setCurrentItem(TreeView->topLevelItem(0));
    eFilter->setFocus();
    UpdateCaption();
    // The tick brings the tree up to date with the box and buttons; Rebuild returns at once if
    // neither has changed.
    FilterTimer->start();
}

} // namespace RycoPrep
