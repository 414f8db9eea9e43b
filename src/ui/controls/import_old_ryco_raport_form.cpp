/*
 * Shows the outcome of a document import as a modal dialog with three collapsible groups:
 * imported, similar and failed. ShowFormModal builds the form, whose constructor has FillList sort
 * the results into headers and rows. Rows of the similar group get a check box, and each toggle
 * goes through CheckBoxChange, which keeps the select-all box and the overwrite button in step.
 * PostClick then collects the ticked documents into the override list and accepts, while closing
 * the dialog leaves that list alone. The rows also draw their own separator lines, which depend on
 * the selection of the row below.
 */
#include "ui/controls/import_old_ryco_raport_form.h"

#include "ui/controls/color_utils.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/utils/controls_host.h"
#include "app/utils/string_list_core.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace import_old_ryco_raport_form {

// Read by QColor::fromRgba as alpha, red, green, blue: a fully opaque light grey.
constexpr uint32_t cLineColor = 0xFFD3D3D3;
// Width of the picture column in a group header. The labels start 10 pixels after it, at x = 42.
constexpr int cImageWidth = 32;

// Without a controls host the name is empty, so the windows simply get an empty title.
QString RaportApplicationName() {
    return ControlsHost() ? ControlsHost()->ApplicationName() : QString();
}

// The row shown above Item in the list (hidden rows skipped).
TListBoxItemInternal* VisibleAbove(TListBoxItemInternal* Item) {
    const auto& all = Item->TreeViewInternal()->GlobalItems();
    // Walks up from the row just before Item. With row 0 visible and rows 1 and 2 hidden, row 3
    // tries 2 and 1 and returns row 0. For the first row the loop does not run and the result is
    // null.
    for (int i = Item->GlobalIndex() - 1; i >= 0; --i)
        if (all[size_t(i)]->Visible()) return all[size_t(i)];
    return nullptr;
}

// The mirror of VisibleAbove. Null means that Item is the last visible row.
TListBoxItemInternal* VisibleBelow(TListBoxItemInternal* Item) {
    const auto& all = Item->TreeViewInternal()->GlobalItems();
    for (int i = Item->GlobalIndex() + 1; i < int(all.size()); ++i)
        if (all[size_t(i)]->Visible()) return all[size_t(i)];
    return nullptr;
}

// A row's bottom line is hidden while it or the visible row below it is selected.
bool BottomLineShown(TListBoxItemInternal* Item) {
    if (Item->IsSelected()) return false;
    TListBoxItemInternal* below = VisibleBelow(Item);
    // The last visible row has nothing below it, so its line depends on its own selection only.
    return !(below && below->IsSelected());
}

// Called when Item's selection changes. The row above must be repainted too, because its bottom
// line depends on whether Item is selected. The row below is not affected, as its lines look only
// at itself and further down.
void RepaintNeighbour(TListBoxItemInternal* Item) {
    if (TListBoxItemInternal* above = VisibleAbove(Item)) above->update();
    Item->update();
}

} // namespace import_old_ryco_raport_form
using namespace import_old_ryco_raport_form;

// ----- the list -----

TImportRaportListBox::TImportRaportListBox(QWidget* AOwner, TImportOldRycoRaportForm* Form)
    : TListBoxInternal(AOwner), FImportOldRycoRaportForm(Form) {}

// Space ticks or unticks the selected row's box even when the list has the focus. Headers, rows
// without a box and an empty selection fail the test and go to the base class, as do other keys.
void TImportRaportListBox::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Space) {
        if (auto* row = dynamic_cast<TImportRaportListBoxItem*>(Selected()); row && row->CheckBox()) {
            row->CheckBox()->toggle();
            Event->accept();
            return;
        }
    }
    TListBoxInternal::keyPressEvent(Event);
}

// ----- a group header -----

TImportRaportHeaderListBoxItem::TImportRaportHeaderListBoxItem(TListBoxInternal* ListBox,
                                                               TImportRaportListType ListType)
    : TListBoxItemInternal(ListBox), FImportRaportListType(ListType) {
    SetMinHeight(50);
    // The base label gives way to the picture and the two labels created below, which share the
    // same text area.
    TextLabel()->setVisible(false);
    FImage = new uComponents::TImage(TextLayout());
    // Mouse events pass through the picture to the widget beneath, so clicking the icon acts like
    // clicking the header. The labels get the same setting.
    FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (TIconsModule* icons = &KitIcons()) {
        if (ListType == irlt_Ok) {
            FImage->SetFABitmap(icons->FaInfo32);
            // Follows later accent changes.
            ColorManager().SetObjectColor(FImage);
        } else {
            // These two colours carry a meaning, yellow for similar and red for failed, so they
            // are fixed here and not registered with ColorManager.
            FImage->SetFABitmap(icons->FaWarning322);
            FImage->SetFAColor(ListType == irlt_Warining ? 0xFFF1C40F : 0xFFE74C3C);
        }
    }
    FLabel1 = new uComponents::TLabel(TextLayout());
    FLabel1->SetBold(true);
    FLabel2 = new uComponents::TLabel(TextLayout());
    QFont italic = FLabel2->font();
    italic.setItalic(true);
    FLabel2->setFont(italic);
    // The casts give both list elements the same type, which the braced list needs to be deduced.
    for (QWidget* w : {static_cast<QWidget*>(FLabel1), static_cast<QWidget*>(FLabel2)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Leaves out the select-all row, so a similar group with three documents has four child rows but
// counts 3.
int TImportRaportHeaderListBoxItem::DocumentCount() const {
    int n = 0;
    for (TListBoxItemInternal* i : Items())
        if (auto* row = dynamic_cast<TImportRaportListBoxItem*>(i); row && !row->SelectAllMode()) ++n;
    return n;
}

// The texts depend on the number of rows and on the expanded state, so this must run again after
// either changes. FillList calls it once the rows are in, and SetIsExpanded after each change of
// state.
void TImportRaportHeaderListBoxItem::UpdateTexts() {
    const int n = DocumentCount();
    switch (FImportRaportListType) {
    case irlt_Ok:
        FLabel1->SetText(QStringLiteral("Pomyślnie zaimportowane dokumenty. (%1)").arg(n));
        break;
    case irlt_Warining:
        FLabel1->SetText(QStringLiteral("Znaleziono podobne dokumenty. (%1)").arg(n));
        break;
    case irlt_Error:
        FLabel1->SetText(QStringLiteral("Wystąpiły błędy podczas importu. %1 dokumenty(-ów) nie zostało "
                                        "zaimportowanych.")
                             .arg(n));
        break;
    }
    if (!IsExpanded())
        FLabel2->SetText(QStringLiteral("Rozwiń aby zobaczyć listę dokumentów."));
    else if (FImportRaportListType == irlt_Warining)
        FLabel2->SetText(QStringLiteral("Czy dodać do bazy zaznaczone dokumenty?"));
    else
        FLabel2->SetText(QStringLiteral("Ukryj listę dokumentów."));
    // The label heights come from their size hints, so new texts call for a new layout.
    LayoutLabels();
    update();
}

// The base class must store the new state first, because UpdateTexts reads IsExpanded() to choose
// the second line.
void TImportRaportHeaderListBoxItem::SetIsExpanded(bool Value) {
    TListBoxItemInternal::SetIsExpanded(Value);
    UpdateTexts();
}

void TImportRaportHeaderListBoxItem::DoSelected() {
    TListBoxItemInternal::DoSelected();
    RepaintNeighbour(this);
}

void TImportRaportHeaderListBoxItem::DoUnselected() {
    TListBoxItemInternal::DoUnselected();
    RepaintNeighbour(this);
}

void TImportRaportHeaderListBoxItem::LayoutLabels() {
    QWidget* area = TextLayout();
    // The clamp keeps the width from going negative while the area is narrower than the picture
    // column and its gap.
    const int w = std::max(0, area->width() - cImageWidth - 10);
    FImage->setGeometry(0, 0, cImageWidth, area->height());
    const int h1 = FLabel1->sizeHint().height(), h2 = FLabel2->sizeHint().height();
    // Centres the two labels as one block. In an area 50 high with labels of 16 each, top is (50 -
    // 32) / 2 = 9 and the second label starts at 25. If they don't fit, they start at 0.
    const int top = std::max(0, (area->height() - h1 - h2) / 2);
    FLabel1->setGeometry(cImageWidth + 10, top, w, h1);
    FLabel2->setGeometry(cImageWidth + 10, top + h1, w, h2);
}

void TImportRaportHeaderListBoxItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    LayoutLabels();
}

void TImportRaportHeaderListBoxItem::paintEvent(QPaintEvent* Event) {
    TListBoxItemInternal::paintEvent(Event);
    QPainter p(this);
    p.setPen(QColor::fromRgba(cLineColor));
    // Other rows get their upper edge from the bottom line of the row above. The first row has
    // none above it, so it draws its own top line.
    if (GlobalIndex() == 0 && !IsSelected()) p.drawLine(0, 0, width(), 0);
    // An expanded header with children draws no bottom line and so runs straight into its rows. A
    // collapsed or childless one follows the common rule.
    if (!(IsExpanded() && !Items().empty()) && BottomLineShown(this))
        p.drawLine(0, height() - 1, width(), height() - 1);
}

// ----- a document row -----

TImportRaportListBoxItem::TImportRaportListBoxItem(TListBoxInternal* ListBox, TImportOldRycoRaportForm* Form,
                                                   const TImportRecordResult& ImportRecordResult,
                                                   bool SelectAllMode)
    : TListBoxItemInternal(ListBox), FForm(Form), FImportRecordResult(ImportRecordResult),
      FSelectAllMode(SelectAllMode) {
    SetMinHeight(24);
    TextLabel()->setVisible(false);
    // The import result carries its data as one comma text. Only the FileName value is needed
    // here, and its folder is cut off, so "docs/a.xml" is shown as "a.xml".
    TStringListCore values;
    values.SetCommaText(ImportRecordResult.CommaTextData);
    FFileNameLabel =
        new QLabel(QFileInfo(values.GetValue(QStringLiteral("FileName"))).fileName(), TextLayout());
    FErrorLabel =
        new QLabel(TImportOldRycoRaportForm::ResultText(ImportRecordResult.ImportResult), TextLayout());
    // A wrapped message would need more than the row's small height.
    FErrorLabel->setWordWrap(false);
    QFont italic = FErrorLabel->font();
    italic.setItalic(true);
    FErrorLabel->setFont(italic);
    auto* row = new QHBoxLayout(TextLayout());
    row->setContentsMargins(4, 0, 5, 0);
    // The stretch of 1 gives the name all spare width and pushes the result text to the right
    // edge.
    row->addWidget(FFileNameLabel, 1);
    row->addWidget(FErrorLabel);
    // The base label is hidden, so this text is not shown by it, but the row's own text still
    // matches the visible file name.
    SetText(FFileNameLabel->text());
}

// Index among the parent's children, used for the striping. The select-all row counts as well, and
// a row without a parent gets 0.
int TImportRaportListBoxItem::Position() const {
    if (!ParentItem()) return 0;
    const auto& siblings = ParentItem()->Items();
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The group is known only once the row has a parent, so the message colour and the check box are
// settled here and not in the constructor.
void TImportRaportListBoxItem::SetParentItem(TListBoxItemInternal* Item) {
    TListBoxItemInternal::SetParentItem(Item);
    auto* header = dynamic_cast<TImportRaportHeaderListBoxItem*>(Item);
    if (!header) return;
    QPalette p = FErrorLabel->palette();
    p.setColor(QPalette::WindowText,
               QColor::fromRgba(header->ImportRaportListType() == irlt_Error ? 0xFFE74C3C : 0xFF808080));
    FErrorLabel->setPalette(p);
    // The FCheckBox test keeps a second call from adding another box to the same row.
    if (header->ImportRaportListType() != irlt_Warining || FCheckBox) return;
    // The similar group ticks its documents: the box takes the file name's place.
    FFileNameLabel->hide();
    FCheckBox = new uComponents::TCheckBox(TextLayout());
    FCheckBox->setText(FSelectAllMode ? QStringLiteral("Zaznacz/odznacz wszystkie") : FFileNameLabel->text());
    if (FSelectAllMode) {
        QFont bold = FCheckBox->font();
        bold.setBold(true);
        FCheckBox->setFont(bold);
    }
    // The hidden label takes no room in the layout, so the box at index 0 with stretch 1 fills its
    // place. The cast relies on the constructor having given TextLayout() a QHBoxLayout.
    static_cast<QHBoxLayout*>(TextLayout()->layout())->insertWidget(0, FCheckBox, 1);
    // Lets eventFilter see the box's focus and key events before the box does.
    FCheckBox->installEventFilter(this);
    // With this as the context object, the connection ends together with the row.
    QObject::connect(FCheckBox, &QCheckBox::toggled, this, [this] {
        if (FForm) FForm->CheckBoxChange(this);
    });
}

bool TImportRaportListBoxItem::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FCheckBox) {
        if (Event->type() == QEvent::FocusIn) {
            // Moving the focus into a box also selects its row, so the keyboard position and the
            // highlight agree.
            if (!IsSelected()) SetIsSelected(true);
        } else if (Event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(Event);
            // The arrow keys keep moving through the list; Space stays the box's.
            if (key->key() != Qt::Key_Space) {
                // The list gets its own copy of the key event. sendEvent returns only after the
                // event is handled, so a local object lives long enough.
                QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
                QCoreApplication::sendEvent(TreeViewInternal(), &copy);
                // If the key moved the selection, the focus follows to the new row's box and the
                // next key takes the same path. A header has no box, so the focus then stays where
                // it is.
                if (TListBoxItemInternal* s = TreeViewInternal()->Selected(); s && s != this)
                    if (auto* row = dynamic_cast<TImportRaportListBoxItem*>(s); row && row->CheckBox())
                        row->CheckBox()->setFocus();
                // Stops the original event, so the box does not act on a key the list has already
                // received.
                return true;
            }
        }
    }
    return TListBoxItemInternal::eventFilter(Watched, Event);
}

void TImportRaportListBoxItem::DoSelected() {
    TListBoxItemInternal::DoSelected();
    RepaintNeighbour(this);
}

void TImportRaportListBoxItem::DoUnselected() {
    TListBoxItemInternal::DoUnselected();
    RepaintNeighbour(this);
}

void TImportRaportListBoxItem::paintEvent(QPaintEvent* Event) {
    QPainter p(this);
    // Tints rows 0, 2, 4 and so on with a faint grey, alpha 0x15 or 21 of 255. It is painted
    // before the base class so that the base drawing lies on top.
    if (Position() % 2 == 0) p.fillRect(rect(), QColor::fromRgba(0x15C0C0C0));
    // Two painters must not be active on one widget at once, so this one ends before the base
    // class paints.
    p.end();
    TListBoxItemInternal::paintEvent(Event);
    if (BottomLineShown(this)) {
        QPainter line(this);
        line.setPen(QColor::fromRgba(cLineColor));
        line.drawLine(0, height() - 1, width(), height() - 1);
    }
}

// ----- the dialog -----

bool TImportOldRycoRaportForm::GroupOf(TImportResult Result, TImportRaportListType& ListType) {
    // Sorts a result into its group. For a result that belongs to none, the function returns false
    // and leaves ListType unset, so callers must check the return value first; FillList leaves
    // such results out of the report.
    switch (Result) {
    case ir_OK_ToAppend:
    case ir_OK_ToOwerwrite:
        ListType = irlt_Ok;
        return true;
    case ir_SameExists:
    case ir_ConflictBefore:
    case ir_ConflictAfter:
    case ir_ConflictDeleted:
        ListType = irlt_Warining;
        return true;
    case ir_Err_FileNotFound:
    case ir_Err_DateOdBounds:
    case ir_Err_FileNull:
    case ir_Err_FileCorrupted:
    case ir_Err_FileNotRyco:
        ListType = irlt_Error;
        return true;
    default:
        return false;
    }
}

// Gives the message shown at the right of a row. Successful results fall to the default and get an
// empty text, so their rows show the file name alone.
QString TImportOldRycoRaportForm::ResultText(TImportResult Result) {
    switch (Result) {
    case ir_SameExists:
        return QStringLiteral("Istnieje już dokument o takiej zawartości.");
    case ir_ConflictBefore:
        return QStringLiteral("Data modyfikacji dokumentu w bazie jest wcześniejsza od daty modyfikacji "
                              "importowanego dokumentu.");
    case ir_ConflictAfter:
        return QStringLiteral("Data modyfikacji dokumentu w bazie jest późniejsza od daty modyfikacji "
                              "importowanego dokumentu.");
    case ir_ConflictDeleted:
        return QStringLiteral("Dokument został usunięty z bazy przez użytkownika");
    case ir_Err_FileNotFound:
        return QStringLiteral("Brak pliku.");
    case ir_Err_DateOdBounds:
        return QStringLiteral("Rok rozliczeń spoza zakresu.");
    case ir_Err_FileNull:
        return QStringLiteral("Plik ma zerową wielkość.");
    case ir_Err_FileCorrupted:
        return QStringLiteral("Plik jest uszkodzony.");
    case ir_Err_FileNotRyco:
        return QStringLiteral("Plik nie jest plikiem ryco-ów.");
    default:
        return {};
    }
}

TImportOldRycoRaportForm::TImportOldRycoRaportForm(QObject* AOwner, QStringList& OverrideList,
                                                   const TImportRecordResultArray& Results)
    : TFormInternal(AOwner), FOverrideFileList(OverrideList) {
    setWindowTitle(RaportApplicationName());
    setObjectName(QStringLiteral("ImportOldRycoRaportForm"));
    resize(820, 420);
    FillPanel(this, 0xFFFFFFFF);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* heading = new QWidget(this);
    auto* hl = new QHBoxLayout(heading);
    hl->setContentsMargins(10, 8, 10, 8);
    auto* label1 = new QLabel(QStringLiteral("Raport z importu dokumentów:"), heading);
    QFont f = label1->font();
    f.setBold(true);
    label1->setFont(f);
    hl->addWidget(label1);
    root->addWidget(heading);
    FRaportListBox = new TImportRaportListBox(this, this);
    root->addWidget(FRaportListBox, 1);

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("Footer"));
    footer->setFixedHeight(35);
    // The #Footer selector matches the object name set above, which keeps the background and
    // border off the buttons inside.
    footer->setStyleSheet(QStringLiteral("#Footer { background: #F0F0F0; border-top: 1px solid #D3D3D3; }"));
    auto* fl = new QHBoxLayout(footer);
    fl->setContentsMargins(3, 5, 3, 5);
    fl->setSpacing(6);
    fl->addStretch();
    FPostButton = new TFlatButton(footer);
    FPostButton->SetText(QStringLiteral("Nadpisz wybrane dokumenty"));
    if (TIconsModule* icons = &KitIcons(); icons->FaChecked) {
        FPostButton->CreateIcon();
        FPostButton->Icon()->SetFABitmap(icons->FaChecked);
        ColorManager().SetObjectColor(FPostButton->Icon());
    }
    FPostButton->SetAutoSize(true);
    FitFlatButtonToLayout(FPostButton, 25);
    // Nothing is ticked yet. UpdatePostButton enables the button once a document is chosen.
    FPostButton->setEnabled(false);
    FPostButton->OnClick = [this](QObject*) { PostClick(); };
    fl->addWidget(FPostButton);
    FCancelButton = new TFlatButton(footer);
    FCancelButton->SetText(QStringLiteral("Zamknij"));
    FCancelButton->SetAutoSize(true);
    FitFlatButtonToLayout(FCancelButton, 25);
    FCancelButton->OnClick = [this](QObject*) { reject(); };
    fl->addWidget(FCancelButton);
    root->addWidget(footer);

    // A double click opens or closes the selected group. On a document row the cast fails and
    // nothing happens.
    FRaportListBox->OnDblClick = [this](QObject*) {
        if (auto* h = dynamic_cast<TImportRaportHeaderListBoxItem*>(FRaportListBox->Selected()))
            h->SetIsExpanded(!h->IsExpanded());
    };
    // Must come after the list and the buttons are created, because FillList fills the one and
    // shows or hides FPostButton.
    FillList(Results);
    if (auto* owner = qobject_cast<QWidget*>(AOwner)) {
        const QRect r = owner->window()->geometry();
        // Centres the form over the owner's window. For a window at (0, 0) of 1000 x 800 the
        // centre is (499, 399), the form's own is (409, 209), and the form goes to (90, 190). An
        // owner that is not a widget leaves the position alone.
        move(r.center() - rect().center());
    }
}

void TImportOldRycoRaportForm::FillList(const TImportRecordResultArray& Results) {
    FRaportListBox->BeginUpdate();
    FRaportListBox->Clear();
    for (TImportRaportListType type : {irlt_Ok, irlt_Warining, irlt_Error}) {
        auto* header = new TImportRaportHeaderListBoxItem(FRaportListBox, type);
        FRaportListBox->AddObject(header);
        (type == irlt_Ok ? FListOk : type == irlt_Warining ? FListWarning : FListError) = header;
        // The select-all row has to be the first child, since CheckBoxChange finds it through
        // Items().front(). It gets an empty result, as it stands for no document.
        if (type == irlt_Warining)
            header->AddObject(new TImportRaportListBoxItem(FRaportListBox, this, {}, true));
        // By the result's ordinal, in input order within one.
        std::vector<const TImportRecordResult*> rows;
        for (const TImportRecordResult& r : Results) {
            TImportRaportListType t;
            // The order of the two tests matters: t has a value only when GroupOf returned true.
            if (GroupOf(r.ImportResult, t) && t == type) rows.push_back(&r);
        }
        // Stable, so results of one kind keep their input order: ordinals 3, 1, 3 for files a, b,
        // c come out as b, a, c.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TImportRecordResult* A, const TImportRecordResult* B) {
                             return A->ImportResult < B->ImportResult;
                         });
        for (const TImportRecordResult* r : rows)
            header->AddObject(new TImportRaportListBoxItem(FRaportListBox, this, *r, false));
        // Goes by documents and not by children, because the similar group holds its select-all
        // row even when it has no documents.
        header->SetVisible(header->DocumentCount() > 0);
        // The rows of a hidden group are hidden one by one too, since VisibleAbove and
        // VisibleBelow ask each row for its own flag.
        if (!header->Visible())
            for (TListBoxItemInternal* i : header->Items())
                i->SetVisible(false);
        header->UpdateTexts();
    }
    FRaportListBox->EndUpdate();
    // Groups that need attention open first. With five imported documents and one error, the
    // imported group stays closed and the error group opens; if all went well, the imported group
    // is the open one.
    const bool others = FListWarning->Visible() || FListError->Visible();
    FListOk->SetIsExpanded(!others);
    if (FListWarning->Visible()) FListWarning->SetIsExpanded(true);
    if (FListError->Visible()) FListError->SetIsExpanded(true);
    FPostButton->setVisible(FListWarning->Visible());
}

// Any value other than the first two yields the error header. The pointers are set by FillList.
TImportRaportHeaderListBoxItem* TImportOldRycoRaportForm::Header(TImportRaportListType ListType) const {
    return ListType == irlt_Ok ? FListOk : ListType == irlt_Warining ? FListWarning : FListError;
}

// The document rows that can be ticked, in the order shown. Only the similar group is searched, as
// its rows are the ones that get boxes, and the select-all row is left out.
std::vector<TImportRaportListBoxItem*> TImportOldRycoRaportForm::DocumentRows() const {
    std::vector<TImportRaportListBoxItem*> rows;
    for (TListBoxItemInternal* i : FListWarning->Items())
        if (auto* row = dynamic_cast<TImportRaportListBoxItem*>(i);
            row && !row->SelectAllMode() && row->CheckBox())
            rows.push_back(row);
    return rows;
}

void TImportOldRycoRaportForm::UpdatePostButton() {
    const auto rows = DocumentRows();
    FPostButton->setEnabled(
        std::any_of(rows.begin(), rows.end(), [](auto* r) { return r->CheckBox()->isChecked(); }));
}

void TImportOldRycoRaportForm::CheckBoxChange(TImportRaportListBoxItem* Item) {
    // setChecked below fires toggled again and leads back here. The flag makes those nested calls
    // return at once, so ticking the select-all box doesn't have each row recompute it in turn.
    if (FUpdatingBoxes || !Item || !Item->CheckBox()) return;
    FUpdatingBoxes = true;
    const auto rows = DocumentRows();
    if (Item->SelectAllMode()) {
        const bool on = Item->CheckBox()->isChecked();
        for (TImportRaportListBoxItem* r : rows)
            r->CheckBox()->setChecked(on);
    } else if (auto* all = dynamic_cast<TImportRaportListBoxItem*>(FListWarning->Items().front());
               all && all->CheckBox()) {
        // The select-all box is ticked only while each document is: with three rows, unticking one
        // clears it and ticking that one again restores it. The test for no rows is needed because
        // all_of is true for an empty range.
        all->CheckBox()->setChecked(!rows.empty() && std::all_of(rows.begin(), rows.end(), [](auto* r) {
            return r->CheckBox()->isChecked();
        }));
    }
    FUpdatingBoxes = false;
    // Runs once, after the boxes have reached their final state, so the button reflects the whole
    // change.
    UpdatePostButton();
}

void TImportOldRycoRaportForm::PostClick() {
    // Starts from an empty list, so it ends up holding just the ticked documents, each as the
    // comma text it came with.
    FOverrideFileList.clear();
    for (TImportRaportListBoxItem* r : DocumentRows())
        if (r->CheckBox()->isChecked()) FOverrideFileList << r->ImportRecordResult().CommaTextData;
    // Set before accept() ends exec(), because ShowFormModal reads it right after.
    FPost = true;
    accept();
}

void TImportOldRycoRaportForm::keyPressEvent(QKeyEvent* Event) {
    // Escape asks before closing. The event is accepted whatever the answer, so the base class
    // does not get to handle the key itself.
    if (Event->key() == Qt::Key_Escape) {
        const QImage* question = KitIcons().Question;
        const QString answer = TMessageBoxForm::Show(
            this, RaportApplicationName(), QStringLiteral("Czy napewno zamknąć okno?"), question,
            {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, false, true),
             TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, true, true)},
            -1, -1, true);
        // The answer is compared with a button caption, so this text must stay the same as the one
        // given to the first button above.
        if (answer == QLatin1String("Zamknij")) reject();
        Event->accept();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

bool TImportOldRycoRaportForm::ShowFormModal(QObject* AOwner, const TImportRecordResultArray& Results,
                                             QStringList& OverrideList) {
    // With nothing to report no window opens, and the caller's list is left as it was.
    if (Results.empty()) return false;
    TImportOldRycoRaportForm form(AOwner, OverrideList, Results);
    // Blocks until the dialog is closed. The form is a local object, so its state is read before
    // it is destroyed on return.
    form.exec();
    return form.Post();
}
