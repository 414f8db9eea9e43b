/*
 * Lets the user pick a kind of settlement on tabs and the forms with their counts in one or two
 * trees, then creates a settlement or applies the choice to the open one. The frame owns the form
 * structure; items and rows hold plain pointers into it, so the trees are emptied before it is
 * replaced. A user's change runs through CheckBoxChange and ApplyCount into the structure, and
 * RefreshRozliczenieTree then writes the structure's state back into the rows of both trees.
 * FLockOnChange and FUpdatingTreeView keep such write-backs from being taken for edits. Creation
 * begins with a button click, but its work runs in a timer tick after the window has been locked.
 */
#include "ui/main/create_rozliczenie_frame.h"

#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/person_context_buttons.h"
#include "ui/controls/start_layout_buttons.h"
#include "ui/controls/start_year_frame.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/formview/forms_tree.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Windows virtual-key codes, the form in which TreeKeyDown expects its keys.
constexpr int vkReturn = 13, vkDelete = 46;

QString CreateRozliczenieAppName() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                          : QStringLiteral("Ryco 2022");
}

// A missing form or a form without a type counts as not being of this kind.
bool IsSTypeForm(TXMLFormul* F) {
    TXMLFormulType* t = F ? F->GetFormulTypeRef() : nullptr;
    return t && !t->FSTypeAnalytic.isEmpty();
}

// A check box's text is bold while it has the focus.
void BoldWhileFocused(QCheckBox* Box, bool Bold) {
    QFont f = Box->font();
    f.setBold(Bold);
    Box->setFont(f);
}

// A tick turns bold while focused: it keeps the room of its bold text all the time, so that taking the
// focus neither cuts its text nor moves what follows under the row's hover buttons.
void KeepRoomForBold(QCheckBox* Box) {
    if (!Box) return;
    const QFont was = Box->font();
    BoldWhileFocused(Box, true);
    // The hint has to be read while the font is bold; the old font comes back right after, and the
    // bold width stays as the minimum.
    const int bold = Box->sizeHint().width();
    Box->setFont(was);
    Box->setMinimumWidth(bold);
}

// Adds up the forms of all collections. A result of 0 makes the creation step drop the open
// settlement and build a new one.
int InstanceCount(TRozliczenie* R) {
    int n = 0;
    for (int i = 0; i < R->FormulCollections().Count(); ++i)
        n += R->FormulCollections().Items(i)->Count();
    return n;
}

} // namespace

// --- TOsobaListBoxItemLayout ---

TOsobaListBoxItemLayout::TOsobaListBoxItemLayout(TRozliczenieTreeItem* ListBoxItem, const QString& Text,
                                                 TKogoDanePIT Kogo)
    : QWidget(ListBoxItem->ContentLayout()), FListBoxItem(ListBoxItem), FKogo(Kogo), FText(Text) {
    // Rows enter the item's list in the order they are constructed, taxpayer before spouse, and
    // UpdateFromStructure relies on that order. The controls are made later by CreateControls,
    // which needs the final number of rows.
    FListBoxItem->FOsobaLayoutList.push_back(this);
    setMouseTracking(true);
}

TOsobaListBoxItemLayout::~TOsobaListBoxItemLayout() {
    auto& l = FListBoxItem->FOsobaLayoutList;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

TXMLFormul* TOsobaListBoxItemLayout::XMLFormul() const {
    return FListBoxItem->XMLFormul();
}

TRozliczenieTree* TOsobaListBoxItemLayout::Tree() const {
    return FListBoxItem->Tree();
}

void TOsobaListBoxItemLayout::SetText(const QString& Value) {
    FText = Value;
    // A row with two boxes split the title between them when it was built, so a new text must not
    // overwrite the first box.
    if (FCheckBox && !FCheckBoxSType) {
        FCheckBox->setText(Value);
        KeepRoomForBold(FCheckBox);
    }
}

// Builds one of three shapes. An instance of a collection gets just a delete button; a form with
// an S variant gets two ticks; others get one tick, followed by a count field with plus and minus
// when more than one copy is possible.
void TOsobaListBoxItemLayout::CreateControls() {
    TXMLFormul* f = XMLFormul();
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    // True when the form concerns one person: the tick then carries the form's title and the
    // item's own label is hidden. With two rows the label keeps the title and a row shows its
    // person instead.
    const bool single = FListBoxItem->OsobaLayoutList().size() == 1;
    auto watch = [this](QWidget* W) {
        W->installEventFilter(this);
        W->setMouseTracking(true);
    };
    if (f->GetIsCollectionChild()) {
        h->addStretch();
        FDeleteButton = new TFlatButtonMenuDelete(this, KitIcons().FaDelete);
        FDeleteButton->setFixedSize(20, 20);
        FDeleteButton->OnClick = [this](QObject*) {
            if (TMainFormInternal* m = Tree()->CreateRozliczenieFrame()->MainForm()) m->LockInterface();
            // Deleting waits for a timer tick because ApplyCount(0) may free this row together
            // with the button whose click is still being handled. The window stays locked in
            // between.
            if (!FDeleteTimer) {
                FDeleteTimer = new QTimer(this);
                FDeleteTimer->setInterval(1);
                FDeleteTimer->setSingleShot(true);
                QObject::connect(FDeleteTimer, &QTimer::timeout, this, [this] {
                    FDeleteTimer->stop();
                    if (TMainFormInternal* m = Tree()->CreateRozliczenieFrame()->MainForm())
                        m->UnlockInterface();
                    // Comes last, after the unlocking, since the row may no longer exist when it
                    // returns.
                    ApplyCount(0);
                });
            }
            FDeleteTimer->start();
        };
        h->addWidget(FDeleteButton);
        return;
    }
    const QString title = f->GetTitle();
    FCheckBox = new QCheckBox(this);
    watch(FCheckBox);
    // toggled also fires when code sets the box, which is why writers of these boxes raise
    // FLockOnChange first.
    QObject::connect(FCheckBox, &QCheckBox::toggled, this, [this] { CheckBoxChange(FCheckBox); });
    if (single) FListBoxItem->TextLabel()->hide();
    // The second box appears for a form limited to one copy, in kind 1, when the form's type names
    // an S variant.
    const bool sType = f->FMaxCount == 1 && IsSTypeForm(f) && Tree()->RodzajRozliczenia() == 1;
    if (sType) {
        // A title such as "X/XS" gives the first box "X" and the second "XS"; without a slash the
        // first takes the whole title and the second stays without text.
        const int slash = title.indexOf(u'/');
        FCheckBox->setText(slash >= 0 ? title.left(slash) : title);
        FCheckBoxSType = new QCheckBox(slash >= 0 ? title.mid(slash + 1) : QString(), this);
        FCheckBoxSType->setEnabled(false);
        watch(FCheckBoxSType);
        QObject::connect(FCheckBoxSType, &QCheckBox::toggled, this,
                         [this] { CheckBoxChange(FCheckBoxSType); });
        if (!single) h->addWidget(new QLabel(FText, this));
        h->addWidget(FCheckBox);
        h->addWidget(FCheckBoxSType);
    } else {
        FCheckBox->setText(single ? title : FText);
        h->addWidget(FCheckBox);
    }
    // A limit of 0 or less also lands here: GetCount and StepCount then apply no upper bound.
    if (f->FMaxCount != 1) {
        if (single) {
            FLabel = new QLabel(QStringLiteral("Ilość:"), this);
            h->addWidget(FLabel);
        }
        FEdit = new QLineEdit(QStringLiteral("0"), this);
        FEdit->setFixedWidth(61);
        FEdit->setAlignment(Qt::AlignCenter);
        watch(FEdit);
        // textEdited reports typing but not setText, so the code can fill the field without
        // causing another change.
        QObject::connect(FEdit, &QLineEdit::textEdited, this, [this] { CheckBoxChange(FEdit); });
        FAddButton = new TFlatButtonMenu(this, KitIcons().FaPlus);
        FRemoveButton = new TFlatButtonMenu(this, KitIcons().FaMinus);
        FAddButton->setFixedSize(20, 20);
        FRemoveButton->setFixedSize(20, 20);
        FAddButton->OnClick = [this](QObject*) { StepCount(1); };
        FRemoveButton->OnClick = [this](QObject*) { StepCount(-1); };
        h->addWidget(FEdit);
        h->addWidget(FAddButton);
        h->addWidget(FRemoveButton);
    }
    // The deceased-spouse tick belongs to kind 3, and there to forms whose type starts with P37_
    // or P36_.
    if (Tree()->RodzajRozliczenia() == 3 &&
        (f->FType.startsWith(QLatin1String("P37_")) || f->FType.startsWith(QLatin1String("P36_")))) {
        FCheckBoxZmarly = new QCheckBox(QStringLiteral("Ze zmarłym małżonkiem"), this);
        FCheckBoxZmarly->setToolTip(QStringLiteral(
            "Podatnik, który pozostawał w związku małżeńskim i we wspólności majątkowej, a jego małżonek "
            "zmarł w "
            "trakcie\r\nroku podatkowego albo zmarł po upływie roku podatkowego przed złożeniem zeznania "
            "podatkowego za ten rok"));
        watch(FCheckBoxZmarly);
        // Goes straight to the structure without a refresh, because the count of forms does not
        // change with it.
        QObject::connect(FCheckBoxZmarly, &QCheckBox::toggled, this, [this](bool On) {
            if (!FLockOnChange) XMLFormul()->SetZeZmarlym(On);
        });
        h->addSpacing(12);
        h->addWidget(FCheckBoxZmarly);
    }
    // Has to follow the creation of all three boxes, as the reserved width depends on their final
    // text; boxes that were not made are null and skipped.
    for (QCheckBox* b : {FCheckBox, FCheckBoxSType, FCheckBoxZmarly})
        KeepRoomForBold(b);
    h->addStretch();
    const auto& rows = FListBoxItem->OsobaLayoutList();
    // An item has one preview and one info button, however many rows it has, so the first row
    // makes them. A form without a menu description gets neither.
    if (!f->GetMenuShortDesctription().trimmed().isEmpty() && (single || rows.front() == this)) {
        // The parent is the item rather than this row, so the button can stand beside the title,
        // outside the row's area.
        FPreviewButton = new TFlatButtonMenu(FListBoxItem, KitIcons().FaMagnifierEye);
        FPreviewButton->setFixedSize(22, 21);
        FPreviewButton->hide();
        FPreviewButton->OnClick = [this](QObject*) {
            TCreateRozliczenieFrame* frame = Tree()->CreateRozliczenieFrame();
            if (frame->OnShowFormulPreview) frame->OnShowFormulPreview(FPreviewButton, XMLFormul());
        };
        FInfoButton = new TFlatButtonMenu(FListBoxItem, KitIcons().FaInfo);
        FInfoButton->setFixedSize(22, 21);
        FInfoButton->hide();
        // Wraps a value in quotes and doubles the quotes inside it, so the three parts can be
        // joined with commas: a"b becomes "a""b".
        auto quoted = [](QString V) { return u'"' + V.replace(u'"', QStringLiteral("\"\"")) + u'"'; };
        FInfoButton->Hint()->SetText(quoted(f->GetMenuShortDesctription().trimmed()) + u',' +
                                     quoted(f->FType) + u',' + quoted(title));
        FInfoButton->Hint()->SetHintClass(QStringLiteral("TTextFlatCalloutCreateRozliczenieItem"));
        FInfoButton->Hint()->SetTextAlgin(Qt::AlignLeft);
        // The two buttons stand right of the tick's text while the row is hovered: the row keeps that room
        // free, else they cover the text and the count that follow.
        QWidget* anchor = FCheckBoxSType ? static_cast<QWidget*>(FCheckBoxSType)
                          : single       ? static_cast<QWidget*>(FCheckBox)
                                         : nullptr;
        // Reserves 2 * 22 + 4 = 48 pixels after the tick. With two plain rows there is no anchor,
        // because the buttons then stand next to the item's title.
        if (const int at = anchor ? h->indexOf(anchor) : -1; at >= 0) h->insertSpacing(at + 1, 2 * 22 + 4);
    }
    for (TFlatButtonMenu* b : {FAddButton, FRemoveButton})
        if (b) {
            // Plus and minus are made transparent instead of hidden, so they keep their place in
            // the layout and the row does not shift under the mouse.
            auto* e = new QGraphicsOpacityEffect(b);
            e->setOpacity(0);
            b->setGraphicsEffect(e);
        }
}

// Shows or hides the hover buttons of this row. Rows without a preview button, such as the second
// of two, change just their plus and minus.
void TOsobaListBoxItemLayout::SetRowButtonsShown(bool Value) {
    for (TFlatButtonMenu* b : {FAddButton, FRemoveButton})
        if (b && b->graphicsEffect())
            static_cast<QGraphicsOpacityEffect*>(b->graphicsEffect())->setOpacity(Value ? 1 : 0);
    if (!FPreviewButton) return;
    if (!Value) {
        FPreviewButton->hide();
        // While its hint is open the info button stays, and further down it is not moved either,
        // so the hint keeps the button it belongs to.
        if (!FInfoButton->Hint()->IsOpen()) FInfoButton->hide();
        return;
    }
    // Just right of the S box, else of the tick (one row), else of the item's title.
    QWidget* anchor = FCheckBoxSType ? static_cast<QWidget*>(FCheckBoxSType)
                      : (FCheckBox && FListBoxItem->OsobaLayoutList().size() == 1)
                          ? static_cast<QWidget*>(FCheckBox)
                          : nullptr;
    int x = 0;
    if (anchor) {
        // The room of the anchor's text, bold while focused, not the width the row may give it.
        const int text = std::max(anchor->sizeHint().width(), anchor->minimumWidth());
        // A box stretched to 300 pixels whose text needs 120 puts the buttons at 124, close to the
        // text and not at the far edge.
        x = anchor->mapTo(FListBoxItem, QPoint(std::min(anchor->width(), text + 4), 0)).x();
    } else {
        x = FListBoxItem->TextLabel()->mapTo(FListBoxItem, QPoint(0, 0)).x() +
            int(FListBoxItem->TextWidth()) + 4;
    }
    // Centres the 21 pixel button and lifts it by 2, without going above the item: height 40 gives
    // 7, height 22 gives 0.
    const int y = std::max(0, (FListBoxItem->height() - 21) / 2 - 2);
    FPreviewButton->move(x, y);
    FPreviewButton->show();
    FPreviewButton->raise();
    if (!FInfoButton->Hint()->IsOpen()) FInfoButton->move(x + 22, y);
    FInfoButton->show();
    FInfoButton->raise();
}

bool TOsobaListBoxItemLayout::eventFilter(QObject* Watched, QEvent* Event) {
    // Mouse events over a tick or the field go to that control, so the item learns of the hover
    // from here.
    if (Event->type() == QEvent::MouseMove || Event->type() == QEvent::Enter) FListBoxItem->ShowRowButtons();
    auto* box = qobject_cast<QCheckBox*>(Watched);
    if (box && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        BoldWhileFocused(box, Event->type() == QEvent::FocusIn);
    if (Event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Event);
        // Space in the count field works the form's tick instead of being typed.
        if (Watched == FEdit && k->key() == Qt::Key_Space && FCheckBox) {
            FCheckBox->toggle();
            return true;
        }
        // Up and Down walk the list and nothing else: no tick, no count changes with them; Home and End
        // go to its ends the same way.
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            Tree()->FocusNeighbour(FListBoxItem, k->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
        // Without a starting item the walk enters from outside the list, so Home finds the first
        // usable entry and End the last. In the count field both keys keep moving the cursor.
        if ((k->key() == Qt::Key_Home || k->key() == Qt::Key_End) && Watched != FEdit) {
            Tree()->FocusNeighbour(nullptr, k->key() == Qt::Key_Home ? 1 : -1);
            return true;
        }
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (Watched == FEdit &&
                (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Delete))
                break; // the field edits its text
            // Return, Enter and Delete are used up here; Left and Right go on to the normal
            // handling after the tree has been told.
            Tree()->TreeKeyDown(k->key() == Qt::Key_Delete ? vkDelete
                                : (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                                    ? vkReturn
                                    : QtKeyToVirtualKey(k->key()));
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Delete)
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

// Returns false just for a disabled row. When neither the tick nor the field can take the focus,
// as in a row with a delete button, the tree itself takes it and the row still counts as reached.
bool TOsobaListBoxItemLayout::FocusControl() {
    if (!isEnabled()) return false;
    if (FCheckBox && FCheckBox->isEnabled()) {
        FCheckBox->setFocus();
        return true;
    }
    if (FEdit && FEdit->isEnabled()) {
        FEdit->setFocus();
        return true;
    }
    Tree()->setFocus();
    return true;
}

// The field decides when it holds a number, cut to the range from 0 to the limit: with a limit of
// 5, "9" gives 5 and "-2" gives 0. An empty or unreadable field falls back to the ticks, so an
// empty field beside a set tick counts as 1.
int TOsobaListBoxItemLayout::GetCount() const {
    if (FEdit) {
        bool ok = false;
        int n = FEdit->text().trimmed().toInt(&ok);
        if (ok) {
            const int max = XMLFormul()->FMaxCount;
            if (max > 0 && n > max) n = max;
            return std::max(0, n);
        }
    }
    return (FCheckBox && FCheckBox->isChecked()) || (FCheckBoxSType && FCheckBoxSType->isChecked()) ? 1 : 0;
}

void TOsobaListBoxItemLayout::SetCount(int Value) {
    // The old lock is put back at the end rather than cleared, so a caller that already holds it
    // is not unlocked by this call.
    const bool lock = FLockOnChange;
    FLockOnChange = true;
    if (FCheckBox && FCheckBoxSType) {
        // Both boxes are cleared first; then the structure's S setting for this person tells which
        // of them shows the count.
        FCheckBox->setChecked(false);
        FCheckBoxSType->setChecked(false);
        (XMLFormul()->GetFormularzSType(FKogo) ? FCheckBoxSType : FCheckBox)->setChecked(Value > 0);
    } else if (FCheckBox) {
        FCheckBox->setChecked(Value > 0);
    }
    if (FEdit) FEdit->setText(QString::number(Value));
    if (FDeleteButton) FDeleteButton->setVisible(Value > 0);
    // The deceased tick is taken from the open settlement just while UpdateTreeView loads values.
    // In an ordinary refresh the user's own choice stays.
    if (FCheckBoxZmarly && Value > 0 && Tree()->CreateRozliczenieFrame()->UpdatingTreeView())
        FCheckBoxZmarly->setChecked(Tree()->CreateRozliczenieFrame()->OpenRozliczenieMalzonekZmarl());
    FLockOnChange = lock;
}

void TOsobaListBoxItemLayout::UpdateFromStructure() {
    TXMLFormul* f = XMLFormul();
    const auto& rows = FListBoxItem->OsobaLayoutList();
    // With two rows the first gets its permission on the tick alone, while the row as a whole
    // follows the second row. Rows are updated front to back, so rows[1] is read here as the
    // previous pass left it.
    if (rows.size() == 2 && rows[0] == this && FCheckBox) {
        FCheckBox->setEnabled(f->GetCanAddFormul(FKogo));
        setEnabled(rows[1]->isEnabledTo(FListBoxItem));
    } else {
        setEnabled(f->GetCanAddFormul(FKogo));
    }
    SetCount(f->GetCount(FKogo));
}

// Moves a readable count by one and stops at the ends: with a limit of 3, plus does nothing at 3,
// and minus does nothing at 0. Text that is not a number is left alone.
void TOsobaListBoxItemLayout::StepCount(int Delta) {
    if (!FEdit) return;
    bool ok = false;
    int n = FEdit->text().trimmed().toInt(&ok);
    if (!ok) return;
    const int max = XMLFormul()->FMaxCount;
    if (Delta > 0 && max > 0 && n >= max) return;
    if (Delta < 0 && n <= 0) return;
    FEdit->setText(QString::number(n + Delta));
    // setText does not emit textEdited, so the change has to be passed on by hand.
    CheckBoxChange(FEdit);
}

// Keeps natural-person and estate forms apart across the whole tree. It works out which side the
// changed tick stands for, clears the opposite box in two-box rows, then enables or disables those
// boxes by what is still ticked anywhere.
void TOsobaListBoxItemLayout::ApplyEstateRules(QObject* Sender) {
    TXMLFormul* f = XMLFormul();
    const auto wType = f->GetPrzedsiebiorstwoWSpadkuType();
    // Changes from the count field end here; the rules react to ticks alone.
    if (!(Sender == FCheckBox || (FCheckBoxSType && Sender == FCheckBoxSType))) return;
    if (!FCheckBoxSType && wType == TPrzedsiebiorstwoWSpadkuType::Default) return;
    const bool main = FCheckBox && FCheckBox->isChecked();
    // In a two-box row the first box means natural person and the second estate. In a one-box row
    // the form's own type decides, Nie for natural and Tak for estate.
    const bool natural = FCheckBoxSType ? main : (main && wType == TPrzedsiebiorstwoWSpadkuType::Nie);
    const bool estate =
        FCheckBoxSType ? FCheckBoxSType->isChecked() : (main && wType == TPrzedsiebiorstwoWSpadkuType::Tak);
    const bool lock = FLockOnChange;
    FLockOnChange = true;
    std::vector<TOsobaListBoxItemLayout*> all;
    for (TRozliczenieTreeItem* it : Tree()->EntryItems())
        for (TOsobaListBoxItemLayout* r : it->OsobaLayoutList())
            all.push_back(r);
    auto isNatural = [](TOsobaListBoxItemLayout* r) {
        if (!r->FCheckBox || !r->FCheckBox->isChecked()) return false;
        return r->FCheckBoxSType ||
               r->XMLFormul()->GetPrzedsiebiorstwoWSpadkuType() == TPrzedsiebiorstwoWSpadkuType::Nie;
    };
    auto isEstate = [](TOsobaListBoxItemLayout* r) {
        if (r->FCheckBoxSType) return r->FCheckBoxSType->isChecked();
        return r->FCheckBox && r->FCheckBox->isChecked() &&
               r->XMLFormul()->GetPrzedsiebiorstwoWSpadkuType() == TPrzedsiebiorstwoWSpadkuType::Tak;
    };
    for (TOsobaListBoxItemLayout* r : all) {
        if (!r->FCheckBox || !r->FCheckBoxSType) continue;
        const bool rl = r->FLockOnChange;
        // setChecked makes the other row's handler run, so that row is locked too; otherwise it
        // would apply its own count in the middle of this loop.
        r->FLockOnChange = true;
        if (estate) r->FCheckBox->setChecked(false);
        if (natural) r->FCheckBoxSType->setChecked(false);
        r->FLockOnChange = rl;
    }
    // Looked up after the clearing above, because that may have removed the last tick of one side.
    bool anyEstate = false, anyNatural = false;
    for (TOsobaListBoxItemLayout* r : all) {
        anyEstate = anyEstate || isEstate(r);
        anyNatural = anyNatural || isNatural(r);
    }
    for (TOsobaListBoxItemLayout* r : all) {
        if (!r->FCheckBox || !r->FCheckBoxSType) continue;
        r->FCheckBox->setEnabled(!anyEstate);
        r->FCheckBoxSType->setEnabled(!anyNatural);
    }
    // The deceased-spouse choice disappears while the estate variant is ticked.
    if (FCheckBoxZmarly) FCheckBoxZmarly->setVisible(!estate);
    FLockOnChange = lock;
}

// The common entry for ticks, typed counts and the plus and minus buttons. It brings the controls
// into line with each other first and then hands the resulting count to ApplyCount.
void TOsobaListBoxItemLayout::CheckBoxChange(QObject* Sender) {
    if (FLockOnChange || Tree()->CreateRozliczenieFrame()->UpdatingTreeView()) return;
    if (Sender == FCheckBox && FCheckBox->isChecked() && FCheckBoxSType) {
        // Ticking the first box clears the second without a nested change, so the structure sees
        // the final pair once.
        FLockOnChange = true;
        FCheckBoxSType->setChecked(false);
        FLockOnChange = false;
    }
    ApplyEstateRules(Sender);
    // The field must be set before GetCount runs, since a number there outweighs the tick. A new
    // tick writes 1 and selects it, so typing replaces it at once; clearing the tick writes 0.
    if (Sender == FCheckBox && FEdit) {
        FLockOnChange = true;
        if (FCheckBox->isChecked()) {
            XMLFormul()->SetFormularzSType(FKogo, false);
            FEdit->setText(QStringLiteral("1"));
            FEdit->setFocus();
            FEdit->selectAll();
        } else {
            FEdit->setText(QStringLiteral("0"));
        }
        FLockOnChange = false;
    }
    ApplyCount(GetCount());
}

// Writes this person's count into the structure and brings the trees up to date. SetCount may run
// the callbacks that add and remove items, so what is needed later is fetched before it, and the
// item and the row are watched through QPointer.
void TOsobaListBoxItemLayout::ApplyCount(int Value) {
    // The refresh below may free this row (a removed instance), so nothing of it is touched afterwards.
    TXMLFormul* f = XMLFormul();
    TRozliczenieTree* tree = Tree();
    TCreateRozliczenieFrame* frame = tree->CreateRozliczenieFrame();
    QPointer<TRozliczenieTreeItem> item = FListBoxItem;
    const bool collection = f->GetIsCollection() || f->GetIsCollectionChild();
    FLockOnChange = true;
    if (collection) tree->BeginUpdate();
    // Stored before the refresh, because SetCount of the row reads this setting back to choose the
    // box it ticks.
    if (FCheckBoxSType) f->SetFormularzSType(FKogo, FCheckBoxSType->isChecked());
    if (FCheckBoxZmarly) f->SetZeZmarlym(FCheckBoxZmarly->isChecked());
    QPointer<TOsobaListBoxItemLayout> self = this;
    f->SetCount(FKogo, Value);
    // The row can be gone by now, so its lock is released through the watched pointer.
    if (self) FLockOnChange = false;
    // The second pass matters for items with two rows: the first row takes its enabled state from
    // the second, which the first pass updates after it.
    tree->RefreshRozliczenieTree();
    tree->RefreshRozliczenieTree();
    if (item) {
        // The item unfolds when one of its rows has a count and folds when their sum is 0.
        int sum = 0;
        for (TOsobaListBoxItemLayout* r : item->OsobaLayoutList())
            sum += r->GetCount();
        item->SetIsExpanded(sum > 0);
    }
    if (collection) tree->EndUpdate();
    (void)frame;
}

// --- TRozliczenieTreeItem ---

TRozliczenieTreeItem::TRozliczenieTreeItem(TRozliczenieTree* InternalListBox, TXMLFormul* XMLFormul)
    : TListBoxItemInternal(InternalListBox), FXMLFormul(XMLFormul) {
    SetMinHeight(22);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    FMouseMoveTimer = new QTimer(this);
    // Once started by ShowRowButtons the timer repeats, and it checks for the mouse until the
    // pointer has left the item.
    FMouseMoveTimer->setInterval(1);
    connect(FMouseMoveTimer, &QTimer::timeout, this, [this] { MouseMoveTimerTimer(); });
    FContentLayout = new QWidget(TextLayout());
    FContentLayout->setMouseTracking(true);
    // In kind 4 the spouses have separate trees, so a tree skips the other person's row. In the
    // other kinds one tree may show both rows under a form.
    const bool kind4 = InternalListBox->RodzajRozliczenia() == 4;
    const TKogoDanePIT kogo = InternalListBox->Kogo();
    if (XMLFormul->GetEnabled(0) && !(kind4 && kogo == kogo_malzonka))
        new TOsobaListBoxItemLayout(this, QStringLiteral("podatnika"), kogo_podatnika);
    if (XMLFormul->GetEnabled(1) && !(kind4 && kogo == kogo_podatnika))
        new TOsobaListBoxItemLayout(this, QStringLiteral("małżonka"), kogo_malzonka);
    // Runs when the rows are all registered, because CreateControls chooses the row's shape by
    // their number. It goes over a copy of the list.
    for (TOsobaListBoxItemLayout* r : std::vector(FOsobaLayoutList))
        r->CreateControls();
    SetText(XMLFormul->GetTitle());
    if (XMLFormul->GetIsCollection()) {
        // The structure holds this callback, so it checks a watched pointer instead of trusting
        // that the item still exists.
        QPointer<TRozliczenieTreeItem> self = this;
        XMLFormul->SetOnCreateFormul(kogo, [self](TXMLFormul* F) {
            if (self) self->FormulCreated(F);
        });
    }
    LayoutRows();
}

TRozliczenieTreeItem::~TRozliczenieTreeItem() {
    TRozliczenieTree* tree = Tree();
    // Takes the callback out of the structure, unless the whole tree is going down.
    if (FXMLFormul && FXMLFormul->GetIsCollection() && tree && !tree->IsDestroying())
        FXMLFormul->SetOnCreateFormul(tree->Kogo(), {});
    // A selected item hands the selection to the one before it, or else to its parent, so the tree
    // does not stay on an item that is being deleted.
    if (IsSelected() && tree && !tree->IsDestroying()) {
        TListBoxItemInternal* prev = FindPrev();
        if (prev && prev != this)
            tree->SetSelected(prev);
        else if (ParentItem())
            tree->SetSelected(ParentItem());
    }
}

TRozliczenieTree* TRozliczenieTreeItem::Tree() const {
    return static_cast<TRozliczenieTree*>(TreeViewInternal());
}

void TRozliczenieTreeItem::SetText(const QString& Value) {
    TListBoxItemInternal::SetText(Value);
    // With one row the tick shows the title, so a new text has to reach it as well.
    if (FOsobaLayoutList.size() == 1) FOsobaLayoutList.front()->SetText(Value);
}

void TRozliczenieTreeItem::CreateChildren() {
    // The instances of a collection come and go with its count, so FormulCreated adds them instead
    // of this walk.
    if (FXMLFormul->GetIsCollection()) return;
    for (TXMLNode* n : FXMLFormul->ChildNodes())
        if (auto* f = dynamic_cast<TXMLFormul*>(n); f && !f->GetRycoDisable()) {
            auto* item = new TRozliczenieTreeItem(Tree(), f);
            AddObject(item);
            item->CreateChildren();
        }
}

// Compares the collection's instances with the items shown and evens out the difference. It does
// not use its argument, so a repeated call leaves correct items as they are.
void TRozliczenieTreeItem::FormulCreated(TXMLFormul*) {
    TRozliczenieTree* tree = Tree();
    const TKogoDanePIT kogo = tree->Kogo();
    for (TXMLFormul* inst : FXMLFormul->CollectionFormulList()) {
        TRozliczenieTreeItem* have = nullptr;
        for (TListBoxItemInternal* c : Items())
            if (auto* t = dynamic_cast<TRozliczenieTreeItem*>(c); t && t->XMLFormul() == inst) have = t;
        // An instance without a count for this tree's person loses its item. Kind 3 is the
        // exception: its single tree covers both spouses, so a 0 for one says nothing about the
        // other.
        if (inst->GetCount(kogo) == 0 && tree->RodzajRozliczenia() != 3) {
            delete have;
        } else if (!have) {
            auto* item = new TRozliczenieTreeItem(tree, inst);
            AddObject(item);
            item->CreateChildren();
            item->SetIsExpanded(false);
            QPointer<TRozliczenieTreeItem> guard = item;
            // The instance reports its end, and its item goes with it. The watched pointer covers
            // an item that was deleted earlier by the tree.
            inst->SetOnDestroyFormul(kogo, [guard](TXMLFormul*) { delete guard.data(); });
        }
    }
}

// Clears the hover buttons of the other items before showing its own, so two items do not show
// them together, and then starts the timer that hides them again.
void TRozliczenieTreeItem::ShowRowButtons() {
    for (TRozliczenieTreeItem* t : Tree()->EntryItems())
        if (t != this)
            for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
                r->SetRowButtonsShown(false);
    for (TOsobaListBoxItemLayout* r : FOsobaLayoutList)
        r->SetRowButtonsShown(true);
    FMouseMoveTimer->start();
}

void TRozliczenieTreeItem::MouseMoveTimerTimer() {
    bool keep = underMouse();
    // The pointer may be over a child control while the item itself no longer counts as under the
    // mouse, so the children are asked too.
    for (QWidget* w : findChildren<QWidget*>())
        keep = keep || w->underMouse();
    // An open info hint keeps the buttons as well, even with the mouse elsewhere.
    for (TOsobaListBoxItemLayout* r : FOsobaLayoutList)
        if (r->InfoButton() && r->InfoButton()->Hint()->IsOpen()) keep = true;
    if (keep) return;
    FMouseMoveTimer->stop();
    for (TOsobaListBoxItemLayout* r : FOsobaLayoutList)
        r->SetRowButtonsShown(false);
}

void TRozliczenieTreeItem::enterEvent(QEnterEvent* Event) {
    TListBoxItemInternal::enterEvent(Event);
    ShowRowButtons();
}

void TRozliczenieTreeItem::UpdateBackgroundColor() {
    TRozliczenieTree* tree = Tree();
    // In kind 4 an entry is highlighted by the count of its own tree's person; in the other kinds
    // a count for either person is enough.
    const bool chosen = tree->RodzajRozliczenia() == 4
                            ? FXMLFormul->GetCount(tree->Kogo()) > 0
                            : FXMLFormul->GetCount(0) > 0 || FXMLFormul->GetCount(1) > 0;
    // A chosen entry keeps the program's colour even when disabled; the grey is for disabled
    // entries without a count.
    FBackgroundColor = chosen ? ColorManager().Color() : isEnabled() ? 0xFFFFFFFF : 0xFFD3D3D3;
    update();
}

void TRozliczenieTreeItem::paintEvent(QPaintEvent* Event) {
    {
        // The inner block ends this painter before the base class paints, since a widget can have
        // one active painter at a time.
        QPainter p(this);
        QColor c = QColor::fromRgba(FBackgroundColor);
        c.setAlphaF(0.1);
        p.fillRect(rect(), c);
        p.setPen(QColor::fromRgba(0xFFD3D3D3));
        p.drawLine(0, height() - 1, width(), height() - 1);
    }
    TListBoxItemInternal::paintEvent(Event);
}

void TRozliczenieTreeItem::LayoutRows() {
    const int n = int(FOsobaLayoutList.size());
    if (!n) return;
    const int w = TextLayout()->width();
    FContentLayout->setGeometry(0, 0, w, height());
    if (n == 1) {
        FOsobaLayoutList[0]->setGeometry(0, 0, w, height());
        return;
    }
    // Two rows stand at the right, each a third of the tree wide; the title keeps the rest.
    const int third = std::max(120, Tree()->width() / 3);
    for (int i = 0; i < n; ++i)
        FOsobaLayoutList[size_t(i)]->setGeometry(std::max(0, w - third * (n - i)), 0, third, height());
}

void TRozliczenieTreeItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    LayoutRows();
}

// An item does not keep the focus: it passes it to its first row that accepts it, and a disabled
// item gives it to the tree.
void TRozliczenieTreeItem::focusInEvent(QFocusEvent* Event) {
    TListBoxItemInternal::focusInEvent(Event);
    if (!isEnabled()) {
        Tree()->setFocus();
        return;
    }
    for (TOsobaListBoxItemLayout* r : FOsobaLayoutList)
        if (r->FocusControl()) return;
}

// --- TRozliczenieTreeGroupItem ---

TRozliczenieTreeGroupItem::TRozliczenieTreeGroupItem(TRozliczenieTree* InternalListBox,
                                                     TXMLFormulGroup* XMLFormulGroup)
    : TListBoxItemInternal(InternalListBox), FXMLFormulGroup(XMLFormulGroup) {
    // A header is no entry: it cannot be selected, and EntryItems leaves it out by type.
    SetCanSelect(false);
    SetMinHeight(22);
    TextLabel()->hide();
    FCaption = new QLabel(XMLFormulGroup ? XMLFormulGroup->FTitle : QString(), this);
    QFont f = FCaption->font();
    f.setBold(true);
    FCaption->setFont(f);
    FCaption->setStyleSheet(QStringLiteral("color: white"));
    if (InternalListBox->RodzajRozliczenia() == 4) {
        bool first = true;
        // This header is added to the tree after its construction, so finding no other header
        // means that it is the first. In kind 4 that one also names the person the tree belongs
        // to.
        for (TListBoxItemInternal* i : InternalListBox->Items())
            if (dynamic_cast<TRozliczenieTreeGroupItem*>(i)) first = false;
        if (first) {
            FOsobaCaption = new QLabel(InternalListBox->Kogo() == kogo_malzonka ? QStringLiteral("Małżonek")
                                                                                : QStringLiteral("Podatnik"),
                                       this);
            FOsobaCaption->setFont(f);
            FOsobaCaption->setStyleSheet(QStringLiteral("color: white"));
            FOsobaCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

TRozliczenieTreeGroupItem::~TRozliczenieTreeGroupItem() = default;

void TRozliczenieTreeGroupItem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(ColorManager().Color()));
}

void TRozliczenieTreeGroupItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    FCaption->setGeometry(3, 0, width() - 6, height());
    // Both labels cover the same strip; the person's name is aligned right, so it stands opposite
    // the title.
    if (FOsobaCaption) FOsobaCaption->setGeometry(3, 0, width() - 9, height());
}

// --- TRozliczenieTree ---

TRozliczenieTree::TRozliczenieTree(QWidget* AOwner, TKogoDanePIT Kogo,
                                   TCreateRozliczenieFrame* CreateRozliczenieFrame)
    : TListBoxInternal(AOwner), FCreateRozliczenieFrame(CreateRozliczenieFrame), FKogo(Kogo) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Fills the tree from the structure's top-level forms. The structure is not owned here and has to
// outlive the items built from it.
void TRozliczenieTree::SetXMLRozliczenie(TXMLRozliczenie* Value) {
    FXMLRozliczenie = Value;
    // A null value drops the pointer but leaves the items in place, so the caller has to follow it
    // with Clear.
    if (!Value) return;
    FRodzajRozliczenia = Value->RodzajRozliczenia();
    BeginUpdate();
    Clear();
    std::vector<TXMLFormulGroup*> headed;
    for (TXMLNode* n : Value->ChildNodes()) {
        auto* f = dynamic_cast<TXMLFormul*>(n);
        if (!f || f->GetRycoDisable()) continue;
        TXMLFormulGroup* g = f->GetFormulGroup();
        // A group gets its header before its first form. Later forms of that group add no second
        // header, even when other groups stand in between.
        if (g && std::find(headed.begin(), headed.end(), g) == headed.end()) {
            headed.push_back(g);
            AddObject(new TRozliczenieTreeGroupItem(this, g));
        }
        auto* item = new TRozliczenieTreeItem(this, f);
        AddObject(item);
        item->CreateChildren();
    }
    EndUpdate();
    CollapseAll();
}

// The flat list of form entries, nested ones included and group headers left out; refreshing,
// searching and keyboard movement all go through it.
std::vector<TRozliczenieTreeItem*> TRozliczenieTree::EntryItems() const {
    std::vector<TRozliczenieTreeItem*> out;
    for (TListBoxItemInternal* i : GlobalItems())
        if (auto* t = dynamic_cast<TRozliczenieTreeItem*>(i)) out.push_back(t);
    return out;
}

TRozliczenieTreeItem* TRozliczenieTree::ItemOf(TXMLFormul* XMLFormul) const {
    for (TRozliczenieTreeItem* t : EntryItems())
        if (t->XMLFormul() == XMLFormul) return t;
    return nullptr;
}

void TRozliczenieTree::RefreshRozliczenieTree() {
    const std::vector<TRozliczenieTreeItem*> items = EntryItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        TRozliczenieTreeItem* item = *it;
        bool enabled = false;
        for (TOsobaListBoxItemLayout* r : item->OsobaLayoutList()) {
            r->UpdateFromStructure();
            // Asked relative to the item: a disabled item disables its children, so plain
            // isEnabled would stay false for the row and the item could not become enabled again.
            enabled = enabled || r->isEnabledTo(item);
        }
        item->setEnabled(enabled || item->OsobaLayoutList().empty());
        item->UpdateBackgroundColor();
    }
    // The paired tree is refreshed with its flag off, so it does not call back here and the two do
    // not go round in circles.
    if (FOtherRozliczenieTree && FBroadCast) {
        FOtherRozliczenieTree->FBroadCast = false;
        FOtherRozliczenieTree->RefreshRozliczenieTree();
        FOtherRozliczenieTree->FBroadCast = true;
    }
}

void TRozliczenieTree::TreeKeyDown(int Key) {
    if (Key == vkReturn) {
        FCreateRozliczenieFrame->CreateRozliczenieButtonClick();
    } else if (Key == vkDelete) {
        auto* t = dynamic_cast<TRozliczenieTreeItem*>(Selected());
        // Delete clears the count of an entry with one row. With two rows it does nothing, as the
        // key does not tell which person is meant.
        if (t && t->OsobaLayoutList().size() == 1) t->OsobaLayoutList().front()->ApplyCount(0);
    }
}

// Moves the focus and the selection to the next usable entry in the given direction. It does not
// wrap: past the last candidate it returns false and nothing has moved.
bool TRozliczenieTree::FocusNeighbour(TRozliczenieTreeItem* From, int Direction) {
    const std::vector<TRozliczenieTreeItem*> entries = EntryItems();
    auto at = std::find(entries.begin(), entries.end(), From);
    // Without a row to start from, the walk starts past the end it moves away from.
    if (at == entries.end() && From) return false;
    // With 5 entries and no starting item, direction 1 begins at -1 and tries 0 first, while
    // direction -1 begins at 5 and tries 4. The index is signed because of that -1.
    const std::ptrdiff_t from = From            ? at - entries.begin()
                                : Direction > 0 ? -1
                                                : std::ptrdiff_t(entries.size());
    for (auto i = from + Direction; i >= 0 && i < std::ptrdiff_t(entries.size()); i += Direction) {
        TRozliczenieTreeItem* t = entries[size_t(i)];
        // Shown means every entry above it is unfolded: a folded one's rows are not on the screen.
        if (!t->isVisibleTo(this) || !t->isEnabled()) continue;
        for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
            if (r->isEnabled() && r->FocusControl()) {
                // Selected after a row has accepted the focus, so the selection does not land on
                // an entry that refused it.
                SetSelected(t);
                return true;
            }
    }
    return false;
}

void TRozliczenieTree::keyPressEvent(QKeyEvent* Event) {
    TListBoxInternal::keyPressEvent(Event);
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
        TreeKeyDown(vkReturn);
    else if (Event->key() == Qt::Key_Delete)
        TreeKeyDown(vkDelete);
}

// --- TCreateRozliczenieButton ---

TCreateRozliczenieButton::TCreateRozliczenieButton(TCreateRozliczenieFrame* CreateRozliczenieFrame)
    : TFlatButton(CreateRozliczenieFrame), FCreateRozliczenieFrame(CreateRozliczenieFrame) {
    FDropDownButton = new uComponents::TImage(this);
    FDropDownButton->SetFABitmap(KitIcons().FaDropDown);
    FDropDownButton->SetFAColor(0xFF808080);
    // Clicks on the arrow pass through to the button beneath it.
    FDropDownButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    uiplatform::SetWidgetAlign(FDropDownButton, uiplatform::TWidgetAlign::Right);
    FDropDownButton->resize(15, 15);
    FDropDownButton->hide();
    FPopup = new QFrame(CreateRozliczenieFrame->window(), Qt::Popup);
    FPopup->setObjectName(QStringLiteral("KindPopup"));
    FPopup->setStyleSheet(
        QStringLiteral("#KindPopup { background: white; border: 1px solid #%1; border-top: none; }")
            .arg(ColorManager().Color() & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    auto* v = new QVBoxLayout(FPopup);
    v->setContentsMargins(1, 0, 1, 1);
    v->setSpacing(0);
    const struct {
        const char16_t* Text;
        int Height;
    } entries[] = {{u"Indywidualnie", 25},
                   {u"Osoby samotnie wychowującej dziecko", 50},
                   {u"Małżonków razem", 25},
                   {u"Małżonków osobno", 25}};
    // The 1 stands for the bottom margin; with the four entries the height is 1 + 25 + 50 + 25 +
    // 25 = 126.
    int h = 1;
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf16(entries[i].Text), FPopup);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFixedHeight(entries[i].Height);
        l->setContentsMargins(6, 0, 6, 0);
        // The kind is the entry's position plus 1, the numbering that KindTab expects.
        l->setProperty("kind", i + 1);
        l->installEventFilter(this);
        v->addWidget(l);
        FEntries.push_back(l);
        h += entries[i].Height;
    }
    FPopup->setFixedHeight(h);
    FPopup->hide();
}

// Switches the button between running its action and opening the list of kinds. Alt+Down works
// just in the second state.
void TCreateRozliczenieButton::SetDropDownVisible(bool Value) {
    FDropDownVisible = Value;
    FDropDownButton->setVisible(Value);
    SetShortcut(Value ? KeySequenceToShortCut(QKeySequence(QStringLiteral("Alt+Down"))) : TShortCut(0));
    UpdateAutoSizeWidth();
    uiplatform::AlignChildWidgets(this);
}

void TCreateRozliczenieButton::Click() {
    setFocus();
    if (!FDropDownVisible) {
        TFlatButton::Click();
        return;
    }
    FPopup->setFixedWidth(width());
    FPopup->move(mapToGlobal(QPoint(0, height())));
    Highlight(-1);
    FPopup->show();
    // An open popup receives the keys itself, so the button filters them and handles them in its
    // own keyPressEvent. Installing the same filter again at the next opening does not double it.
    FPopup->installEventFilter(this);
}

// An index of -1 leaves all entries plain.
void TCreateRozliczenieButton::Highlight(int Index) {
    FHighlighted = Index;
    for (int i = 0; i < int(FEntries.size()); ++i)
        FEntries[size_t(i)]->setStyleSheet(i == Index ? QStringLiteral("background: #E0E0E0") : QString());
}

// With nothing highlighted, so index -1, the choice falls on kind 1. The list is closed before the
// tab changes.
void TCreateRozliczenieButton::ChooseEntry(int Index) {
    const int kind =
        Index >= 0 && Index < int(FEntries.size()) ? FEntries[size_t(Index)]->property("kind").toInt() : 1;
    Highlight(-1);
    FPopup->hide();
    if (TStartLayoutTabButton* t = FCreateRozliczenieFrame->KindTab(kind))
        t->SetTabItemChecked(true);
    else if (TStartLayoutTabButton* t1 = FCreateRozliczenieFrame->KindTab(1))
        t1->SetTabItemChecked(true);
}

void TCreateRozliczenieButton::keyPressEvent(QKeyEvent* Event) {
    const bool open = FPopup->isVisible();
    switch (Event->key()) {
    case Qt::Key_Escape:
        // With the list closed the key is the window's: the edit dialog closes with it.
        if (!open) break;
        FPopup->hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (open) {
            ChooseEntry(FHighlighted);
            return;
        }
        break;
    case Qt::Key_Up:
        if (open) {
            // Up from the first entry, or with none highlighted, goes to the last, index 3.
            Highlight(FHighlighted <= 0 ? int(FEntries.size()) - 1 : FHighlighted - 1);
            return;
        }
        break;
    case Qt::Key_Down:
        if (open) {
            // Down from the last entry, or with none highlighted, goes to index 0.
            Highlight(FHighlighted < 0 || FHighlighted >= int(FEntries.size()) - 1 ? 0 : FHighlighted + 1);
            return;
        }
        break;
    default:
        break;
    }
    TFlatButton::keyPressEvent(Event);
}

bool TCreateRozliczenieButton::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FPopup && Event->type() == QEvent::KeyPress) {
        // The key counts as used here whatever keyPressEvent did with it, so the popup does not
        // handle it a second time.
        keyPressEvent(static_cast<QKeyEvent*>(Event));
        return true;
    }
    if (Event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < int(FEntries.size()); ++i)
            if (Watched == FEntries[size_t(i)]) {
                ChooseEntry(i);
                return true;
            }
    return TFlatButton::eventFilter(Watched, Event);
}

// --- TCreateRozliczenieFrame ---

TCreateRozliczenieFrame::TCreateRozliczenieFrame(QWidget* AOwner, bool EditMode, TMainFormInternal* MainForm)
    : QFrame(AOwner), FMainForm(MainForm), FEditMode(EditMode) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    // From top to bottom these are the tabs, the progress strip, the year page, the tree area and
    // the bottom buttons. The year page and the tree area take turns on the screen. Inside the
    // tree area Layout9 is the spouse's half, shown in kind 4.
    Layout5 = new QWidget(this);
    Layout5->setFixedHeight(40);
    Layout10 = new QWidget(this);
    Layout10->setFixedHeight(12);
    Layout4 = new QWidget(this);
    Layout1 = new QWidget(this);
    Layout3 = new QWidget(this);
    Layout3->setFixedHeight(44);
    v->addWidget(Layout5);
    v->addWidget(Layout10);
    v->addWidget(Layout4, 1);
    v->addWidget(Layout1, 1);
    v->addWidget(Layout3);
    auto* area = new QHBoxLayout(Layout1);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    Layout8 = new QWidget(Layout1);
    Layout9 = new QWidget(Layout1);
    area->addWidget(Layout8, 1);
    area->addWidget(Layout9, 1);
    auto* l9 = new QHBoxLayout(Layout9);
    l9->setContentsMargins(0, 0, 0, 0);
    l9->setSpacing(0);
    Rectangle1 = new QWidget(Layout9);
    Rectangle1->setFixedWidth(1);
    Rectangle1->setAutoFillBackground(true);
    QPalette grey = Rectangle1->palette();
    grey.setColor(QPalette::Window, QColor::fromRgba(0xFFD3D3D3));
    Rectangle1->setPalette(grey);
    Layout12 = new QWidget(Layout9);
    l9->addWidget(Rectangle1);
    l9->addWidget(Layout12, 1);
    auto* bottom = new QHBoxLayout(Layout3);
    bottom->setContentsMargins(6, 6, 6, 6);
    Layout6 = new QWidget(Layout3);
    Layout2 = new QWidget(Layout3);
    bottom->addWidget(Layout6);
    bottom->addStretch();
    bottom->addWidget(Layout2);
    Layout9->hide();
    Layout10->hide();
    // 0 is no kind at all, so the first real choice, 1 to 4, differs from it and gets past the
    // early return in SetRodzajRozliczenia.
    FRodzajRozliczenia = 0;
    if (FMainForm && FMainForm->RozliczenieCore())
        FMainForm->RozliczenieCore()->OnActiveCalcModuleChange().Add(
            [this](void*) { ActiveCalcModuleChange(); }, this);

    FNewFormulTreePodatnik = new TRozliczenieTree(Layout8, kogo_podatnika, this);
    auto* l8 = new QVBoxLayout(Layout8);
    l8->setContentsMargins(0, 0, 0, 0);
    l8->addWidget(FNewFormulTreePodatnik);

    FCreateRozliczenieTimer = new QTimer(this);
    // One tick of 1 ms lets the click handler finish before the long work of creating begins.
    FCreateRozliczenieTimer->setInterval(1);
    FCreateRozliczenieTimer->setSingleShot(true);
    connect(FCreateRozliczenieTimer, &QTimer::timeout, this, [this] { CreateRozliczenieTimerTimer(); });

    FStartYearFrame = new TStartYearFrame(Layout4);
    auto* l4 = new QVBoxLayout(Layout4);
    l4->setContentsMargins(0, 0, 0, 0);
    l4->addWidget(FStartYearFrame);
    Layout4->hide();
    // When editing, the person buttons start with the data of the open settlement; without one of
    // the expected class they stay as they are.
    if (FEditMode && FMainForm && FMainForm->RozliczenieCore())
        if (auto* r = dynamic_cast<TRozliczenie_2022*>(FMainForm->RozliczenieCore()->Rozliczenie()))
            for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
                FStartYearFrame->GetContextOsobaButton(k)->SetContext(r->GetOsobaDataToDataBaseRecord(k));

    FStartLayoutTabControl = new TStartLayoutTabControl(Layout5);
    auto* l5 = new QVBoxLayout(Layout5);
    l5->setContentsMargins(0, 0, 0, 0);
    l5->addWidget(FStartLayoutTabControl);
    FYearTab = FStartLayoutTabControl->AddTabButton(YearCaption());
    FYearTab->SetTabItemMaxWidth(100);
    FYearTab->SetBold(true);
    FIndywidualne = FStartLayoutTabControl->AddTabButton(QStringLiteral("Indywidualne"));
    FIndywidualne->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    FIndywidualne->SetShortcut(KeySequenceToShortCut(QKeySequence(QStringLiteral("Alt+I"))));
    FSamotnie = FStartLayoutTabControl->AddTabButton(QStringLiteral("Osoby samotnie wychowującej dziecko"));
    FSamotnie->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    FSamotnie->SetShortcut(KeySequenceToShortCut(QKeySequence(QStringLiteral("Alt+S"))));
    FRazem = FStartLayoutTabControl->AddTabButton(QStringLiteral("Małżonków razem"));
    FRazem->AddFaBitmap(KitIcons().FaRozliczenieRazem);
    FRazem->SetShortcut(KeySequenceToShortCut(QKeySequence(QStringLiteral("Alt+R"))));
    FOsobno = FStartLayoutTabControl->AddTabButton(QStringLiteral("Małżonków osobno"));
    FOsobno->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    FOsobno->AddFaBitmap(KitIcons().FaRozliczenieIndywidualne);
    FOsobno->SetShortcut(KeySequenceToShortCut(QKeySequence(QStringLiteral("Alt+O"))));
    const TStartLayoutTabButton* order[] = {FYearTab, FIndywidualne, FSamotnie, FRazem, FOsobno};
    for (int i = 0; i + 1 < 5; ++i)
        setTabOrder(const_cast<TStartLayoutTabButton*>(order[i]),
                    const_cast<TStartLayoutTabButton*>(order[i + 1]));
    int kind = 1;
    for (TStartLayoutTabButton* t : {FIndywidualne, FSamotnie, FRazem, FOsobno}) {
        // The handler needs its own copy, because the counter moves on with the loop. The order of
        // the list gives the tabs the kinds 1 to 4, as in KindTab.
        const int k = kind++;
        t->TabItemOnChange = [this, k](TStartLayoutTabButton* Tab, bool& CanSelect) {
            RodzajTabSelect(Tab, k, CanSelect);
        };
    }
    FYearTab->TabItemOnChange = [this](TStartLayoutTabButton*, bool&) { YearTabSelect(); };
    for (TStartYearLinkLabel* l :
         {FStartYearFrame->IndywidualnieLabel, FStartYearFrame->SamotnieLabel, FStartYearFrame->RazemLabel,
          FStartYearFrame->RazemZeZmarlymLabel, FStartYearFrame->OsobnoLabel})
        l->OnClick = [this](QObject* Sender) { StartYearLabelClick(Sender); };

    // Built on the frame first, since its constructor takes the frame and hangs the popup on the
    // frame's window, and then moved into the bottom strip.
    FCreateRozliczenieButton = new TCreateRozliczenieButton(this);
    FCreateRozliczenieButton->setParent(Layout2);
    auto* l2 = new QHBoxLayout(Layout2);
    l2->setContentsMargins(0, 0, 0, 0);
    l2->addWidget(FCreateRozliczenieButton);
    FCreateRozliczenieButton->SetAutoSize(true);
    FCreateRozliczenieButton->AssignBitmap(KitIcons().Checked);
    FCreateRozliczenieButton->SetText(QStringLiteral("Utwórz rozliczenie"));
    FCreateRozliczenieButton->Caption()->SetBold(true);
    FCreateRozliczenieButton->setFocusPolicy(Qt::StrongFocus);
    FCreateRozliczenieButton->setMinimumHeight(32);
    FCreateRozliczenieButton->OnClick = [this](QObject*) { CreateRozliczenieButtonClick(); };
    FCreateRozliczenieButton->setMinimumWidth(220);

    FClearButton = new TFlatButton(Layout6);
    auto* l6 = new QHBoxLayout(Layout6);
    l6->setContentsMargins(0, 0, 0, 0);
    l6->addWidget(FClearButton);
    FClearButton->SetAutoSize(true);
    FClearButton->AssignBitmap(KitIcons().SearchClear);
    FClearButton->SetText(QStringLiteral("Wyczyść"));
    FClearButton->SetShortcut(KeySequenceToShortCut(QKeySequence(QStringLiteral("Alt+W"))));
    FClearButton->setMinimumHeight(32);
    FClearButton->OnClick = [this](QObject*) { ClearButtonClick(); };
    FClearButton->setMinimumWidth(int(FClearButton->CalculateWidth()) + 20);

    FProgressBar = new TFlatProgressBar(Layout10);
    auto* l10 = new QVBoxLayout(Layout10);
    l10->setContentsMargins(6, 2, 6, 2);
    l10->addWidget(FProgressBar);
}

TCreateRozliczenieFrame::~TCreateRozliczenieFrame() {
    FCreateRozliczenieTimer->stop();
    // The registration was made under this object's address and its callback uses the frame, so it
    // has to be withdrawn here.
    if (FMainForm && FMainForm->RozliczenieCore())
        FMainForm->RozliczenieCore()->OnActiveCalcModuleChange().Remove(this);
    // The trees go before the structure they show.
    delete FNewFormulTreeMalzonek;
    delete FNewFormulTreePodatnik;
    FNewFormulTreeMalzonek = FNewFormulTreePodatnik = nullptr;
}

QString TCreateRozliczenieFrame::YearCaption() const {
    TCalcModuleNG* m = FMainForm && FMainForm->RozliczenieCore()
                           ? FMainForm->RozliczenieCore()->ActiveCalcModuleNG()
                           : nullptr;
    return QString::number(m ? m->GetRokPodatkowy() : 2022) + QStringLiteral(" r.");
}

// Kinds outside 1 to 4 give null, and callers check for that.
TStartLayoutTabButton* TCreateRozliczenieFrame::KindTab(int Kind) const {
    switch (Kind) {
    case 1:
        return FIndywidualne;
    case 2:
        return FSamotnie;
    case 3:
        return FRazem;
    case 4:
        return FOsobno;
    default:
        return nullptr;
    }
}

bool TCreateRozliczenieFrame::StartYearFrameVisible() const {
    // isHidden tells what was set on the page itself, so the answer holds even while the frame
    // around it is not on the screen.
    return !Layout4->isHidden();
}

void TCreateRozliczenieFrame::SetStartYearFrameVisible(bool Value) {
    FYearTab->SetTabItemChecked(Value);
}

// Changes the kind unless the conversion is refused. When editing, the question is put to a
// temporary settlement built from the present tree, so the open one stays unchanged until the user
// confirms the creation.
void TCreateRozliczenieFrame::SetRodzajRozliczenia(int Value) {
    // Also ends the loop in which UpdateRodzajRozliczenia checks a tab and that tab's handler asks
    // for the same kind again.
    if (Value == FRodzajRozliczenia) return;
    bool allowed = true;
    if (FEditMode && FXMLRozliczenie && FMainForm && FMainForm->RozliczenieCore()) {
        TRozliczenieCore* core = FMainForm->RozliczenieCore();
        std::unique_ptr<TRozliczenie_2022> temp =
            TRozliczenie_2022::CreateStructure(core, FNewFormulTreePodatnik->XMLRozliczenie());
        // The structure alone never has the no-spouse switch on: the question is about the open settlement's.
        const bool noSpouse = core->Rozliczenie() && core->Rozliczenie()->PodatnikBezMalzonka();
        if (noSpouse) temp->SetPodatnikBezMalzonka(true);
        allowed = core->CheckConvertRozliczenie(Value, true, temp.get());
        // Remembers that the trial conversion turned the switch off; ApplyStructure repeats this
        // on the real settlement.
        if (allowed && noSpouse && temp->PodatnikBezMalzonka() == false) FNoSpouseSwitchOff = true;
    }
    if (!allowed) return;
    // ApplyStructure needs the kind that was left, because FTreeValues is saved from the structure
    // of that kind.
    FRodzajRozliczeniaPreviousTab = FRodzajRozliczenia;
    FRodzajRozliczenia = Value;
    UpdateRodzajRozliczenia();
    FOnRodzajRozliczeniaChange.BroadCast(this);
}

// Replaces the structure by one of the new kind and rebuilds the trees. The order matters: save
// the counts, empty the trees, free the old structure, create the new one, restore the counts, and
// then fill the trees.
void TCreateRozliczenieFrame::UpdateRodzajRozliczenia() {
    TBusyCursorScope busy;
    // Read before the kind's tab is checked, which would take the selection from the year tab; the
    // last line gives it back.
    const bool yearSelected = FYearTab->TabItemChecked();
    TStartLayoutTabButton* tab = KindTab(FRodzajRozliczenia);
    if (!tab) return;
    tab->SetTabItemChecked(true);
    if (FXMLRozliczenie) FTreeValues = FXMLRozliczenie->GetTreeValues();
    // Items and rows point into the structure, so both trees let go of it before it is freed
    // below.
    FNewFormulTreePodatnik->SetXMLRozliczenie(nullptr);
    FNewFormulTreePodatnik->Clear();
    if (FNewFormulTreeMalzonek) FNewFormulTreeMalzonek->Clear();
    FXMLRozliczenie.reset();
    TCalcModuleNG* m = FMainForm && FMainForm->RozliczenieCore()
                           ? FMainForm->RozliczenieCore()->ActiveCalcModuleNG()
                           : nullptr;
    // Without an active calculation module there is no structure, and the trees stay empty.
    if (m) FXMLRozliczenie = TXMLRozliczenie::CanCreate(m->GetResourceHandle(), FRodzajRozliczenia);
    if (FRodzajRozliczenia == 4) {
        if (!FNewFormulTreeMalzonek) {
            FNewFormulTreeMalzonek = new TRozliczenieTree(Layout12, kogo_malzonka, this);
            auto* l = Layout12->layout() ? Layout12->layout() : new QVBoxLayout(Layout12);
            l->setContentsMargins(0, 0, 0, 0);
            l->addWidget(FNewFormulTreeMalzonek);
        }
        // Linked both ways, so a change in either spouse's tree also refreshes the other.
        FNewFormulTreePodatnik->SetOtherRozliczenieTree(FNewFormulTreeMalzonek);
        FNewFormulTreeMalzonek->SetOtherRozliczenieTree(FNewFormulTreePodatnik);
        Layout9->show();
    } else {
        // The link goes before the spouse's tree is deleted, so the remaining tree does not point
        // to a freed one.
        FNewFormulTreePodatnik->SetOtherRozliczenieTree(nullptr);
        delete FNewFormulTreeMalzonek;
        FNewFormulTreeMalzonek = nullptr;
        Layout9->hide();
    }
    if (FXMLRozliczenie) {
        // Counts carry over to the new kind wherever it has the same entries.
        if (!FTreeValues.isEmpty()) FXMLRozliczenie->SetTreeValues(FTreeValues);
        FNewFormulTreePodatnik->SetXMLRozliczenie(FXMLRozliczenie.get());
        if (FNewFormulTreeMalzonek) FNewFormulTreeMalzonek->SetXMLRozliczenie(FXMLRozliczenie.get());
    }
    RefreshTrees();
    FNewFormulTreePodatnik->CollapseAll();
    if (FNewFormulTreeMalzonek) FNewFormulTreeMalzonek->CollapseAll();
    if (yearSelected) FYearTab->SetTabItemChecked(true);
}

void TCreateRozliczenieFrame::RefreshTrees() {
    FNewFormulTreePodatnik->RefreshRozliczenieTree();
    // A linked spouse's tree was already refreshed by the call above.
    if (FNewFormulTreeMalzonek && !FNewFormulTreePodatnik->OtherRozliczenieTree())
        FNewFormulTreeMalzonek->RefreshRozliczenieTree();
}

// Loads saved counts into the trees. While the flag is up, CheckBoxChange ignores the changing
// controls and SetCount takes over the deceased-spouse tick from the open settlement.
void TCreateRozliczenieFrame::UpdateTreeView(const QString& TreeValues) {
    FUpdatingTreeView = true;
    try {
        if (FXMLRozliczenie) FXMLRozliczenie->SetTreeValues(TreeValues);
        RefreshTrees();
    } catch (...) {
        // The flag must come down on a failure too, or later ticks by the user would have no
        // effect.
        FUpdatingTreeView = false;
        throw;
    }
    FUpdatingTreeView = false;
}

bool TCreateRozliczenieFrame::ZeZmarlymMalzonkiem() const {
    // The taxpayer's tree is enough: this tick is made in kind 3, which has no second tree.
    for (TRozliczenieTreeItem* t : FNewFormulTreePodatnik->EntryItems())
        for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
            if (r->CheckBoxZmarly() && r->CheckBoxZmarly()->isChecked()) return true;
    return false;
}

void TCreateRozliczenieFrame::SetZeZmarlymMalzonkiem(bool Value) {
    for (TRozliczenieTreeItem* t : FNewFormulTreePodatnik->EntryItems())
        for (TOsobaListBoxItemLayout* r : t->OsobaLayoutList())
            if (r->CheckBoxZmarly()) r->CheckBoxZmarly()->setChecked(Value);
}

bool TCreateRozliczenieFrame::OpenRozliczenieMalzonekZmarl() const {
    TRozliczenie* r =
        FMainForm && FMainForm->RozliczenieCore() ? FMainForm->RozliczenieCore()->Rozliczenie() : nullptr;
    return r && r->GetMalzonekZmarl(kogo_malzonka);
}

// Sums the counts of both persons over the structure's forms; without a structure the result is 0,
// which the creation step refuses.
int TCreateRozliczenieFrame::GetFormulCount() const {
    if (!FXMLRozliczenie) return 0;
    int n = 0;
    for (TXMLFormul* f : FXMLRozliczenie->FFormulList)
        n += f->GetCount(0) + f->GetCount(1);
    return n;
}

void TCreateRozliczenieFrame::RodzajTabSelect(TStartLayoutTabButton*, int Kind, bool& CanSelect) {
    FCreateRozliczenieButton->SetText(QStringLiteral("Utwórz rozliczenie"));
    FCreateRozliczenieButton->SetDropDownVisible(false);
    Layout1->show();
    Layout4->hide();
    SetRodzajRozliczenia(Kind);
    // A refused change leaves the old kind in place, so the comparison fails and the tab is told
    // not to take the selection.
    CanSelect = FRodzajRozliczenia == Kind;
    FOnTabChange.BroadCast(this);
}

void TCreateRozliczenieFrame::YearTabSelect() {
    // On the year page no kind is chosen by the tab itself, so the button offers the list of kinds
    // instead of creating.
    FCreateRozliczenieButton->SetText(QStringLiteral("Wybierz rozliczenie"));
    FCreateRozliczenieButton->SetDropDownVisible(true);
    Layout1->hide();
    Layout4->show();
    FOnTabChange.BroadCast(this);
}

void TCreateRozliczenieFrame::StartYearLabelClick(QObject* Sender) {
    TStartYearFrame* y = FStartYearFrame;
    if (Sender == y->IndywidualnieLabel)
        FIndywidualne->SetTabItemChecked(true);
    else if (Sender == y->SamotnieLabel)
        FSamotnie->SetTabItemChecked(true);
    else if (Sender == y->RazemLabel)
        FRazem->SetTabItemChecked(true);
    else if (Sender == y->OsobnoLabel)
        FOsobno->SetTabItemChecked(true);
    else if (Sender == y->RazemZeZmarlymLabel) {
        // The tab comes first: checking it builds the rows of kind 3, whose deceased-spouse boxes
        // the next line then ticks.
        FRazem->SetTabItemChecked(true);
        SetZeZmarlymMalzonkiem(true);
    }
}

void TCreateRozliczenieFrame::ActiveCalcModuleChange() {
    if (FXMLRozliczenie) FXMLRozliczenie->ClearValues();
    // The saved counts go as well, so a later change of kind does not bring back those entered for
    // the previous module.
    FTreeValues.clear();
    FYearTab->SetText(YearCaption());
}

void TCreateRozliczenieFrame::ClearButtonClick() {
    if (!FXMLRozliczenie) return;
    FXMLRozliczenie->ClearValues();
    RefreshTrees();
    for (TKogoDanePIT k : {kogo_podatnika, kogo_malzonka})
        FStartYearFrame->GetContextOsobaButton(k)->Clear();
    FNewFormulTreePodatnik->CollapseAll();
    if (FNewFormulTreeMalzonek) FNewFormulTreeMalzonek->CollapseAll();
}

// Checks that a form was chosen, locks the controls and the window, and leaves the work to the
// timer. What is disabled or locked here is released by FinishCreation.
void TCreateRozliczenieFrame::CreateRozliczenieButtonClick() {
    FCreateRozliczenieTimer->stop();
    FFormulCount = GetFormulCount();
    if (FFormulCount < 1) {
        TMessageBoxForm::Show(
            this, CreateRozliczenieAppName(),
            QStringLiteral("Rozliczenie musi zawierać dokumenty. Wybierz odpowiedni formularz."),
            KitIcons().Warning, {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
        return;
    }
    // The scale has two steps for one form, so 3 forms make 6.
    FProgressBar->SetMax(float(2 * FFormulCount));
    FProgressBar->SetValue(0);
    // The strip is for more than one form; the timer's handler sets up the progress callback under
    // the same condition.
    Layout10->setVisible(FFormulCount > 1);
    Layout1->setEnabled(false);
    FClearButton->setEnabled(false);
    if (FMainForm) FMainForm->LockInterface();
    FCreatingRozliczenie = true;
    if (FCreateRozliczenieButton->hasFocus()) FCreateRozliczenieButton->clearFocus();
    FCreateRozliczenieButton->SetText(QStringLiteral("Tworzenie rozliczenia..."));
    FCreateRozliczenieButton->setEnabled(false);
    FCreateRozliczenieTimer->start();
}

// Does the creation. An empty open settlement is thrown away, a filled one gets the new choice
// through ApplyStructure, and with none open a new one is built from the structure.
void TCreateRozliczenieFrame::CreateRozliczenieTimerTimer() {
    FCreateRozliczenieTimer->stop();
    bool cancelled = false;
    QString error;
    // Window and core are kept in locals because the work may move to the window of a copy.
    TMainFormInternal* window = FMainForm;
    TRozliczenieCore* core = window ? window->RozliczenieCore() : nullptr;
    if (FXMLRozliczenie && core) {
        TBusyCursorScope busy;
        TRozliczenie::TFormulEvent progress;
        if (FFormulCount > 1)
            progress = [this](TPITFormul*) {
                FProgressBar->SetValue(FProgressBar->Value() + 1);
                // Lets the bar repaint but leaves user input waiting, so no click or key
                // interferes while the forms are being made.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            };
        try {
            if (core->Rozliczenie() && InstanceCount(core->Rozliczenie()) == 0) core->FreeAndNilRozliczenie();
            if (core->Rozliczenie()) {
                // A result of 2 cancels, 0 moves the work to the copy's window, and other values
                // go on with the open settlement.
                const int guard = window->CanEditSentFormul(QString());
                bool copy = false;
                if (guard == 2) {
                    cancelled = true;
                } else if (guard == 0) {
                    // The copy's window, the newest of the program, is worked on from here.
                    auto* copyWindow = Core && !Core->MainFormList().empty()
                                           ? dynamic_cast<TMainFormInternal*>(Core->MainFormList().back())
                                           : nullptr;
                    // Without a copy holding a settlement the operation counts as cancelled,
                    // rather than changing the original.
                    if (!copyWindow || !copyWindow->RozliczenieCore()->Rozliczenie()) {
                        cancelled = true;
                    } else {
                        window = copyWindow;
                        core = window->RozliczenieCore();
                        copy = true;
                    }
                }
                // For a copy the deceased mark is left as it is; for the open settlement it is set
                // from the tick.
                if (!cancelled) ApplyStructure(window, progress, !copy);
            } else {
                core->SetRozliczenie(
                    TRozliczenie_2022::CreateStructure(core, FXMLRozliczenie.get(), progress));
                core->Rozliczenie()->SetOnCreateFormul(progress);
                core->Rozliczenie()->SetMalzonekZmarl(kogo_malzonka, ZeZmarlymMalzonkiem());
            }
            if (!cancelled) window->SetRozliczenieVisible(true);
            // The copy's window already showed its settlement; its forms tree follows the new set here.
            if (!cancelled && window != FMainForm) window->FormulTreeUpdate();
        } catch (const ERycoError& e) {
            // The text is kept and shown after FinishCreation, so the window is unlocked again
            // before the message opens.
            error = e.Message();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // The callback uses this frame, while the settlement may live on after it, so it is taken
        // out after a failure too.
        if (TRozliczenie* r = core->Rozliczenie()) r->SetOnCreateFormul({});
    }
    FinishCreation(cancelled);
    if (!error.isEmpty())
        TMessageBoxForm::Show(this, CreateRozliczenieAppName(), error, KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
}

// Puts the chosen kind and counts into the settlement of the given window, converting it first
// when its kind differs.
void TCreateRozliczenieFrame::ApplyStructure(TMainFormInternal* Window,
                                             const TRozliczenie::TFormulEvent& Progress, bool MarkDeceased) {
    TRozliczenieCore* core = Window->RozliczenieCore();
    TRozliczenie* r = core->Rozliczenie();
    // The form tabs are cleared before the forms behind them change.
    Window->ClearFormulTab();
    r->SetOnCreateFormul(Progress);
    if (int(r->RodzajRozliczenia()) != FRodzajRozliczenia) {
        // The choice made before the switch goes into the old kind first, then the settlement converts.
        if (std::unique_ptr<TXMLRozliczenie> prev =
                core->ActiveCalcModuleNG()
                    ? TXMLRozliczenie::CanCreate(core->ActiveCalcModuleNG()->GetResourceHandle(),
                                                 FRodzajRozliczeniaPreviousTab)
                    : nullptr) {
            // These are the counts saved when the previous kind was left, so they fit the
            // structure of that kind and not the new one.
            prev->SetTreeValues(FTreeValues);
            r->SetXMLRozliczenie(prev.get());
        }
        TFormulTree* tree = Window->FormulTree();
        // The earlier lock states are kept, so a lock that someone else had set is still there
        // after the release.
        const bool treeLocked = tree && tree->LockUpdateTree();
        const bool dialogLocked = core->LockDialog0006646();
        core->SetLockDialog0006646(true);
        if (tree) tree->SetLockUpdateTree(true);
        core->RefreshMessagePanelLock();
        // Gives the locks back in the reverse order of taking them; the normal path and the
        // failing one both call it.
        const auto release = [&] {
            core->RefreshMessagePanelUnlock();
            if (tree) tree->SetLockUpdateTree(treeLocked);
            core->SetLockDialog0006646(dialogLocked);
        };
        // The question was answered on the tab; the settlement converted here (the copy's, if one was made)
        // loses the switch.
        if (FNoSpouseSwitchOff && (FRodzajRozliczenia == 3 || FRodzajRozliczenia == 4))
            r->SetPodatnikBezMalzonka(false);
        try {
            core->ConvertRozliczenie(FRodzajRozliczenia, true, true);
        } catch (...) {
            release();
            throw;
        }
        release();
        Window->ClearFormulTab();
    }
    // Fetched again, since the conversion may have put another settlement object into the core;
    // for that reason the callback is set anew.
    r = core->Rozliczenie();
    r->SetOnCreateFormul(Progress);
    r->SetXMLRozliczenie(FXMLRozliczenie.get());
    if (MarkDeceased) r->SetMalzonekZmarl(kogo_malzonka, ZeZmarlymMalzonkiem());
}

// Ends the state that CreateRozliczenieButtonClick set up, after success, cancellation and
// reported errors alike.
void TCreateRozliczenieFrame::FinishCreation(bool Cancelled) {
    Layout10->hide();
    if (FMainForm) FMainForm->UnlockInterface();
    Layout1->setEnabled(true);
    FClearButton->setEnabled(true);
    FCreateRozliczenieButton->setEnabled(true);
    FCreateRozliczenieButton->SetText(QStringLiteral("Utwórz rozliczenie"));
    FCreateRozliczenieButton->AssignBitmap(KitIcons().Checked);
    if (!Cancelled && OnCreateRozliczenie) OnCreateRozliczenie(this);
    // Cleared after the handler has run, so the handler still sees creation in progress. The frame
    // must therefore outlive that call.
    FCreatingRozliczenie = false;
}
