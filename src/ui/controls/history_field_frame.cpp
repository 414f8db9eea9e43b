/*
 * Lets the user pick a dictionary of remembered field values, edit its values row by row and set
 * the completion options. The combo box picks a TFieldSymbol from the field history, the list
 * shows its entries, and a row opens an editor in place. Changes to values go straight into the
 * history in memory, so Load first takes a text copy that Cancel puts back, while the options
 * reach the settings only in Save. The frame's Closing and LastPost flags tell a row whether to
 * end an open edit with a question or silently. Two callbacks from the list keep the buttons in
 * step.
 */
#include "ui/controls/history_field_frame.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/ucomponents.h"

#include "app/field_history.h"
#include "app/settings_module.h"
#include "app/utils/controls_host.h"
#include "calc/framework/resources.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace history_field_frame {

// The program's question box; true when the first button answered.
bool Ask(QObject* Owner, const QString& Title, const QString& Text, const QString& Yes, const QString& No,
         int Focused) {
    // The answer is compared with the caption Yes, so the two captions must differ. Focused is 0
    // for the first button and 1 for the second; -1, as CloseEdit passes, marks neither.
    TIconsModule* icons = IconsModule();
    return TMessageBoxForm::Show(Owner, Title, Text, icons ? icons->Question : nullptr,
                                 {TMessageBoxButton::Create(Yes, false, Focused == 0, true),
                                  TMessageBoxButton::Create(No, false, Focused == 1, true)}) == Yes;
}

// A null Picture gives a button with text only, so the column can still be built when the icons
// are not available.
TFlatButton* ColumnButton(QWidget* Parent, const QString& Text, const QImage* Picture) {
    auto* b = new TFlatButton(Parent);
    b->SetText(Text);
    if (Picture) {
        b->CreateIcon();
        b->Icon()->SetBitmap(*Picture);
    }
    b->setFixedHeight(25);
    return b;
}

const TIconsModule* Icons() {
    return IconsModule();
}

} // namespace history_field_frame
using namespace history_field_frame;

// ---- TSlownikListBoxItem

TSlownikListBoxItem::TSlownikListBoxItem(TSlownikListBox* ListBox) : TListBoxItemInternal(ListBox) {
    SetMinHeight(25);
    setMinimumHeight(25);
    FEdit = new TFlatSearchEdit(this);
    FEdit->DefaultText()->SetText(QStringLiteral("Wprowadź nową wartość"));
    FEdit->SetGrayIconIfEmpty(false);
    // The keys and the focus go to the inner line edit, not to the row, so the row has to watch
    // that edit to learn when editing ends.
    FEdit->Edit()->installEventFilter(this);
    FEdit->hide();
}

TSlownikListBoxItem::~TSlownikListBoxItem() {
    if (FEdit) FEdit->Edit()->removeEventFilter(this);
    TSlownikListBox* list = SlownikListBox();
    // The handler is queued because the row is still half destroyed here and the list may still
    // refer to it; the buttons are refreshed once it is gone. By the time the call runs, the list
    // may have been deleted or its callback cleared, so both are tested again.
    if (list && !list->IsDestroying() && list->OnSelectedChange) {
        QPointer<TSlownikListBox> guard(list);
        QMetaObject::invokeMethod(
            list,
            [guard] {
                if (guard && guard->OnSelectedChange) guard->OnSelectedChange(guard);
            },
            Qt::QueuedConnection);
    }
}

// The cast needs no check because the constructor accepts only a TSlownikListBox as the list.
TSlownikListBox* TSlownikListBoxItem::SlownikListBox() const {
    return static_cast<TSlownikListBox*>(TreeViewInternal());
}

// There is no separate flag: a row is in edit mode while its editor is really visible. Under a
// hidden row or window the editor counts as closed, so a row must be shown before it is put into
// edit mode.
bool TSlownikListBoxItem::EditMode() const {
    return FEdit && FEdit->isVisible();
}

// Opening copies the row's text into the editor. Closing goes through CloseEdit, which may ask a
// question and may end with the row being deleted, so a caller should not count on the row after
// passing false.
void TSlownikListBoxItem::SetEditMode(bool Value) {
    if (Value == EditMode()) return;
    if (!Value) {
        CloseEdit();
        return;
    }
    // Masks: the edit recolours its picture as the text changes.
    FEdit->Image()->SetFABitmap(Text().trimmed().isEmpty() ? KitIcons().FaPlus
                                                           : KitIcons().FaEditRozliczenie);
    // Reset at each opening, so that CloseEdit can tell whether this edit was already accepted by
    // Commit.
    FPosted = false;
    FEdit->Edit()->setText(Text());
    FEdit->setGeometry(rect());
    // The editor is shown before it is given the focus, since a hidden widget cannot take it at
    // once.
    FEdit->show();
    FEdit->raise();
    FEdit->Edit()->setFocus();
    FEdit->Edit()->selectAll();
    TextLabel()->hide();
    // Called only after the editor is visible, because the frame's handler looks for the editing
    // row through EditingItem.
    if (TSlownikListBox* l = SlownikListBox(); l->OnEditModeChange) l->OnEditModeChange(this);
}

void TSlownikListBoxItem::Commit() {
    if (!EditMode()) return;
    // Set before CloseEdit runs, which then skips its question and only puts the editor away.
    FPosted = true;
    TSlownikListBox* list = SlownikListBox();
    const QString value = FEdit->Edit()->text();
    if (TFieldSymbol* s = list->FieldSymbol()) {
        // Rows are tied to history entries by their text alone, so a change is a removal and an
        // addition. Changing "Abc" to "Abd" removes "Abc" and adds "Abd"; the removal must come
        // before SetText, while Text() still gives the old value.
        s->Items()->Remove(Text());
        SetText(value);
        s->Items()->Add(value);
    } else {
        SetText(value);
    }
    CloseEdit();
}

// Ends the edit in one of three ways: the text was posted or not changed and nothing is asked; the
// frame is closing and LastPost decides; or the user is asked. Emptying "Abc" brings up the delete
// question, and changing it to "Abd" the save question. A refusal leaves the row with its old
// text.
void TSlownikListBoxItem::CloseEdit() {
    if (!EditMode() || FClosingEdit) return;
    // The question box takes the focus from the editor, and the FocusOut comes back here through
    // eventFilter. This flag makes that second call return instead of asking again.
    FClosingEdit = true;
    TSlownikListBox* list = SlownikListBox();
    THistoryFieldFrame* frame = list->HistoryFieldFrame();
    const QString edited = FEdit->Edit()->text();
    if (!FPosted && edited != Text()) {
        bool keep = false;
        // Save sets LastPost before it ends the edit, so the typed text is kept without a
        // question.
        if (frame && frame->Closing())
            keep = frame->LastPost();
        else if (edited.isEmpty() && Text().isEmpty())
            keep = false;
        else
            keep = Ask(frame, QStringLiteral("Słowniki"),
                       edited.isEmpty() ? QStringLiteral("Czy usunać wartość?")
                                        : QStringLiteral("Czy zapisać wartość?"),
                       edited.isEmpty() ? QStringLiteral("Usuń") : QStringLiteral("Zapisz"),
                       QStringLiteral("Anuluj"), -1);
        if (keep) {
            FPosted = true;
            if (TFieldSymbol* s = list->FieldSymbol()) {
                s->Items()->Remove(Text());
                SetText(edited);
                s->Items()->Add(edited);
            } else {
                SetText(edited);
            }
        }
    }
    // The focus leaves the editor before it hides, so that hiding does not move it elsewhere in the list.
    if (FEdit->Edit()->hasFocus()) list->setFocus();
    FEdit->hide();
    TextLabel()->show();
    // Lowered only after the editor is hidden, so a loss of focus caused by hiding does not start
    // a second close.
    FClosingEdit = false;
    // A row without text stands for no value and is dropped. This covers a row from AddValue left
    // untouched: the editor and the row are both empty, nothing is asked, and the row goes away.
    const bool release = Text().isEmpty() && !list->IsDestroying();
    if (list->OnEditModeChange) list->OnEditModeChange(this);
    if (release) {
        // Deletion is deferred because the call often comes from this row's own event filter,
        // which still has to return. The row is hidden before the label is updated, since
        // UpdateNoDataLabel would otherwise still count it.
        deleteLater();
        hide();
        list->UpdateNoDataLabel();
    }
}

void TSlownikListBoxItem::DoSelected() {
    TListBoxItemInternal::DoSelected();
    FSelected = true;
    if (TSlownikListBox* l = SlownikListBox(); l->OnSelectedChange) l->OnSelectedChange(l);
}

void TSlownikListBoxItem::DoUnselected() {
    TListBoxItemInternal::DoUnselected();
    // Moving the selection to another row ends the edit here, with the same question as any other
    // close. The test limits this to rows that DoSelected has marked.
    if (FSelected) SetEditMode(false);
    if (TSlownikListBox* l = SlownikListBox(); l->OnSelectedChange) l->OnSelectedChange(l);
}

void TSlownikListBoxItem::mouseDoubleClickEvent(QMouseEvent* Event) {
    TListBoxItemInternal::mouseDoubleClickEvent(Event);
    SetEditMode(true);
}

void TSlownikListBoxItem::resizeEvent(QResizeEvent* Event) {
    TListBoxItemInternal::resizeEvent(Event);
    // The list lays a new row out after its editor opened: the editor keeps filling the row.
    if (FEdit) FEdit->setGeometry(rect());
}

// Ends the edit when the focus leaves the editor and handles Enter and Escape typed in it; other
// keys go on to the edit.
bool TSlownikListBoxItem::eventFilter(QObject* Watched, QEvent* Event) {
    if (FEdit && Watched == FEdit->Edit()) {
        if (Event->type() == QEvent::FocusOut && EditMode()) {
            SetEditMode(false);
        } else if (Event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(Event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Commit();
                // Enter must stop here. After Commit the row is no longer in edit mode, so
                // THistoryFieldFrame::KeyDown, given the same key, would open the editor again.
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                // Nothing is closed directly: giving the focus to the list sends FocusOut to the
                // editor, and the branch above then ends the edit. A changed text therefore still
                // brings up the question.
                SlownikListBox()->setFocus();
                return true;
            }
        }
    }
    return TListBoxItemInternal::eventFilter(Watched, Event);
}

// ---- TSlownikListBox

TSlownikListBox::TSlownikListBox(QWidget* AOwner, THistoryFieldFrame* HistoryFieldFrame)
    : TListBoxInternal(AOwner), FHistoryFieldFrame(HistoryFieldFrame) {
    FNoDataLabel = new uComponents::TLabel(this);
    FNoDataLabel->SetTextAlign(Qt::AlignHCenter);
    FNoDataLabel->SetVertTextAlign(Qt::AlignVCenter);
    QPalette p = FNoDataLabel->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(0xFF808080));
    FNoDataLabel->setPalette(p);
    // The label covers the whole viewport, so it lets the mouse through to the list below.
    FNoDataLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    UpdateNoDataLabel();
}

TSlownikListBox::~TSlownikListBox() {
    // From here on nothing can call back into the frame through a list that is being torn down.
    OnSelectedChange = nullptr;
    OnEditModeChange = nullptr;
}

void TSlownikListBox::resizeEvent(QResizeEvent* Event) {
    TListBoxInternal::resizeEvent(Event);
    FNoDataLabel->setGeometry(viewport()->geometry());
}

// Rebuilds the rows from the dictionary; null leaves the list empty. The list only borrows the
// pointer, so it must be given null or a new symbol before the history replaces its dictionaries,
// as Cancel does.
void TSlownikListBox::SetFieldSymbol(TFieldSymbol* Value) {
    BeginUpdate();
    Clear();
    FFieldSymbol = Value;
    if (Value)
        for (int i = 0; i < Value->Items()->Count(); ++i) {
            auto* item = new TSlownikListBoxItem(this);
            item->SetText(Value->Items()->GetItem(i)->Value());
            AddObject(item);
        }
    EndUpdate();
    UpdateNoDataLabel();
    // Called for null as well, so that the frame disables the buttons that need a dictionary.
    if (OnSelectedChange) OnSelectedChange(this);
}

TSlownikListBoxItem* TSlownikListBox::EditingItem() const {
    for (TListBoxItemInternal* i : GlobalItems())
        if (auto* s = dynamic_cast<TSlownikListBoxItem*>(i); s && s->EditMode()) return s;
    return nullptr;
}

// Does nothing without a dictionary or while another row is being edited. The new row is not in
// the history yet: its value is added only when the edit is accepted, and a row left empty is
// removed.
void TSlownikListBox::AddValue() {
    if (!FFieldSymbol || EditingItem()) return;
    auto* item = new TSlownikListBoxItem(this);
    AddObject(item);
    // The row has to be visible before SetEditMode, because EditMode reads the editor's
    // visibility. Selecting it first also lets the previously selected row finish before this
    // editor opens.
    item->show();
    SetSelected(item);
    item->SetEditMode(true);
    UpdateNoDataLabel();
}

void TSlownikListBox::EditValue() {
    if (auto* s = dynamic_cast<TSlownikListBoxItem*>(Selected())) s->SetEditMode(true);
}

// Deletes at once, without a question. The history entry goes first because its key is the row's
// text; the row's destructor then queues the selection callback that refreshes the buttons.
void TSlownikListBox::DeleteValue() {
    auto* s = dynamic_cast<TSlownikListBoxItem*>(Selected());
    if (!s) return;
    if (FFieldSymbol) FFieldSymbol->Items()->Remove(s->Text());
    delete s;
    UpdateNoDataLabel();
}

// Raises Closing for the length of the call, so CloseEdit follows LastPost instead of asking. The
// former value is put back even after an exception; otherwise later edits would end without their
// question.
void TSlownikListBox::CancelEditValue() {
    auto* s = dynamic_cast<TSlownikListBoxItem*>(Selected());
    if (!s || !FHistoryFieldFrame) return;
    const bool was = FHistoryFieldFrame->Closing();
    FHistoryFieldFrame->SetClosing(true);
    try {
        s->SetEditMode(false);
    } catch (...) {
        FHistoryFieldFrame->SetClosing(was);
        throw;
    }
    FHistoryFieldFrame->SetClosing(was);
}

void TSlownikListBox::UpdateNoDataLabel() {
    FNoDataLabel->SetText(FFieldSymbol ? QStringLiteral("Wybrany słownik nie posiada danych.")
                                       : QStringLiteral("Nie wybrano słownika."));
    // Only rows that are not hidden count, so one that CloseEdit has hidden but that still waits
    // for deletion does not keep the label away.
    int live = 0;
    for (TListBoxItemInternal* i : GlobalItems())
        if (!i->isHidden() || i->isVisible()) ++live;
    FNoDataLabel->setVisible(live == 0);
    FNoDataLabel->setGeometry(viewport()->geometry());
    FNoDataLabel->raise();
}

// ---- THistoryFieldFrame

THistoryFieldFrame::THistoryFieldFrame(QWidget* AOwner) : TFrame(AOwner) {
    const TIconsModule* icons = Icons();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(5, 5, 5, 5);

    SlownikiRectangle = new QWidget(this);
    auto* bar = new QHBoxLayout(SlownikiRectangle);
    bar->setContentsMargins(0, 0, 0, 0);
    FSlownikiComboBox = new uComponents::TComboBox(SlownikiRectangle);
    FSlownikiComboBox->DefaultTextLabel()->SetText(QStringLiteral("Wybierz słownik"));
    FSlownikiComboBox->addItems(SlownikiNames());
    // Filling an empty combo box can make its first entry current. Going back to -1 leaves no
    // dictionary chosen, and since the change signal is connected further down, nothing is loaded
    // yet.
    FSlownikiComboBox->setCurrentIndex(-1);
    FSlownikiComboBox->UpdateToMaxWidthItem();
    bar->addWidget(FSlownikiComboBox);
    bar->addStretch();
    FClearSlownikButton = new TFlatButtonDelete(SlownikiRectangle);
    FClearSlownikButton->SetText(QStringLiteral("Wyczyść bieżący słownik"));
    FClearSlownikButton->SetAutoSize(true);
    FClearSlownikButton->setEnabled(false);
    FitFlatButtonToLayout(FClearSlownikButton, 25);
    bar->addWidget(FClearSlownikButton);
    v->addWidget(SlownikiRectangle);

    auto* middle = new QHBoxLayout;
    Layout1 = new QWidget(this);
    auto* l1 = new QVBoxLayout(Layout1);
    l1->setContentsMargins(0, 0, 5, 0);
    FSlownikListBox = new TSlownikListBox(Layout1, this);
    l1->addWidget(FSlownikListBox);
    middle->addWidget(Layout1, 1);
    Layout2 = new QWidget(this);
    Layout2->setFixedWidth(110);
    auto* l2 = new QVBoxLayout(Layout2);
    l2->setContentsMargins(0, 0, 0, 0);
    l2->setSpacing(5);
    FAddButton = ColumnButton(Layout2, QStringLiteral("Dodaj"), icons ? icons->Add : nullptr);
    FEditButton = ColumnButton(Layout2, QStringLiteral("Edytuj"), icons ? icons->Notes : nullptr);
    FDeleteButton = ColumnButton(Layout2, QStringLiteral("Usuń"), icons ? icons->Delete : nullptr);
    FAcceptEditButton = ColumnButton(Layout2, QStringLiteral("Akceptuj"), icons ? icons->Checked : nullptr);
    FCancelEditButton = ColumnButton(Layout2, QStringLiteral("Anuluj"), icons ? icons->Delete : nullptr);
    // The column holds two sets that take turns: the first three buttons while no row is edited,
    // the last two during an edit. UpdateEditButtons swaps them.
    for (TFlatButton* b : {FAddButton, FEditButton, FDeleteButton, FAcceptEditButton, FCancelEditButton})
        l2->addWidget(b);
    l2->addStretch();
    FAddButton->setEnabled(false);
    FEditButton->setEnabled(false);
    FDeleteButton->setEnabled(false);
    FAcceptEditButton->hide();
    FCancelEditButton->hide();
    middle->addWidget(Layout2);
    v->addLayout(middle, 1);

    Label3 = new QLabel(QStringLiteral("Ustawienia słownika:"), this);
    v->addWidget(Label3);
    SlownikActive = new uComponents::TCheckBox(this);
    SlownikActive->setText(QStringLiteral("Bieżący słownik aktywny"));
    SlownikActive->setEnabled(false);
    v->addWidget(SlownikActive);

    Rectangle1 = new QWidget(this);
    auto* r1 = new QVBoxLayout(Rectangle1);
    r1->setContentsMargins(0, 5, 0, 0);
    Label2 = new QLabel(QStringLiteral("Ustawienia ogólne:"), Rectangle1);
    r1->addWidget(Label2);
    AutoComplete = new uComponents::TCheckBox(Rectangle1);
    AutoComplete->setText(QStringLiteral("Używaj słowników do autopodpowiedzi"));
    r1->addWidget(AutoComplete);
    Layout3 = new QWidget(Rectangle1);
    auto* l3 = new QHBoxLayout(Layout3);
    l3->setContentsMargins(0, 0, 0, 0);
    AutoCompleteMoreThan = new uComponents::TCheckBox(Layout3);
    AutoCompleteMoreThan->setText(QStringLiteral("Zapamiętuj wyrazy dłuższe niż"));
    AutoCompleteLength = new QSpinBox(Layout3);
    // The spin box clamps to this range: a stored length of 1200 is shown as 999 after Load, and
    // Save then writes 999.
    AutoCompleteLength->setRange(0, 999);
    Label1 = new QLabel(QStringLiteral(" znaków."), Layout3);
    Layout5 = new QWidget(Layout3);
    auto* l5 = new QHBoxLayout(Layout5);
    l5->setContentsMargins(0, 0, 0, 0);
    FInfoButton = new TFlatButtonMenu(Layout5);
    if (icons && icons->Info) {
        FInfoButton->CreateIcon();
        FInfoButton->Icon()->SetBitmap(*icons->Info);
    }
    FInfoButton->setFixedSize(22, 22);
    FInfoButton->setToolTip(
        QStringLiteral("Odznaczenie tej opcji powoduje zapamiętanie\r\nwyrazów niezależnie od długości."));
    l5->addWidget(FInfoButton);
    l3->addWidget(AutoCompleteMoreThan);
    l3->addWidget(AutoCompleteLength);
    l3->addWidget(Label1);
    l3->addWidget(Layout5);
    l3->addStretch();
    r1->addWidget(Layout3);
    Layout4 = new QWidget(Rectangle1);
    auto* l4 = new QHBoxLayout(Layout4);
    l4->setContentsMargins(0, 0, 0, 0);
    l4->addStretch();
    FClearAllButton = new TFlatButtonDelete(Layout4);
    FClearAllButton->SetText(QStringLiteral("Wyczyść wszystkie słowniki"));
    FClearAllButton->SetAutoSize(true);
    FitFlatButtonToLayout(FClearAllButton, 25);
    l4->addWidget(FClearAllButton);
    r1->addWidget(Layout4);
    v->addWidget(Rectangle1);
    for (uComponents::TCheckBox* c : {SlownikActive, AutoComplete, AutoCompleteMoreThan})
        c->SetAutoSize(true);

    FSlownikListBox->OnSelectedChange = [this](QObject*) { UpdateButtons(); };
    FSlownikListBox->OnEditModeChange = [this](QObject*) { UpdateEditButtons(); };
    connect(FSlownikiComboBox, &QComboBox::currentIndexChanged, this, [this] { SlownikiComboBoxChange(); });
    // The tick goes straight into the current dictionary in memory, without waiting for Save.
    connect(SlownikActive, &QCheckBox::toggled, this, [this](bool On) {
        if (TFieldSymbol* s = FSlownikListBox->FieldSymbol()) s->SetEnabled(On);
    });
    connect(AutoComplete, &QCheckBox::toggled, this, [this] { UpdateOptions(); });
    FAddButton->OnClick = [this](QObject*) { FSlownikListBox->AddValue(); };
    FEditButton->OnClick = [this](QObject*) { FSlownikListBox->EditValue(); };
    FDeleteButton->OnClick = [this](QObject*) { FSlownikListBox->DeleteValue(); };
    FAcceptEditButton->OnClick = [this](QObject*) {
        if (TSlownikListBoxItem* i = FSlownikListBox->EditingItem()) i->Commit();
    };
    // Closing is not raised here, so cancelling a changed text with this button asks first, unlike
    // the Escape handled in KeyDown, which goes through CancelEditValue.
    FCancelEditButton->OnClick = [this](QObject*) {
        if (TSlownikListBoxItem* i = FSlownikListBox->EditingItem()) i->SetEditMode(false);
    };
    FClearSlownikButton->OnClick = [this](QObject*) { ClearSlownikClick(); };
    FClearAllButton->OnClick = [this](QObject*) { ClearAllClick(); };
    UpdateOptions();
}

THistoryFieldFrame::~THistoryFieldFrame() {
    // The list is a child widget and is destroyed by the base class after this destructor. Its
    // callbacks capture the frame, so they are cleared while the frame is still whole.
    FSlownikListBox->OnSelectedChange = nullptr;
    FSlownikListBox->OnEditModeChange = nullptr;
}

// Takes the names from the lines of a text resource that begin with "@": "@Abc" followed by a
// carriage return is trimmed and gives "Abc", and other lines are skipped. A missing resource
// gives an empty list. The order ignores letter case.
QStringList THistoryFieldFrame::SlownikiNames() {
    // The year module's resources are the program's own.
    const TResourceModule* module = nullptr;
    const QString name = QStringLiteral("SLOWNIKI_SLOWNIKI");
    if (!ResourceExists(name, module)) return {};
    QStringList names;
    for (const QString& line : LoadResourceText(name, QStringConverter::Utf8, module).split(u'\n')) {
        const QString l = line.trimmed();
        if (l.startsWith(u'@')) names << l.mid(1);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    return names;
}

// Loads the chosen dictionary into the list and sets the controls that depend on it. It is also
// called directly to rebuild the rows after the data changed under the same choice. With no choice
// or no history it leaves all as it is.
void THistoryFieldFrame::SlownikiComboBoxChange() {
    if (FSlownikiComboBox->currentIndex() < 0 || !ControlsHost() || !ControlsHost()->FieldHistoryModule())
        return;
    TFieldSymbol* s = ControlsHost()->FieldHistoryModule()->GetFieldSymbol(FSlownikiComboBox->currentText());
    FSlownikListBox->SetFieldSymbol(s);
    SlownikActive->setEnabled(s != nullptr);
    {
        // Showing the stored state is not a user's change, so the toggled handler must not write
        // it back to the dictionary.
        const QSignalBlocker b(SlownikActive);
        SlownikActive->setChecked(s && s->Enabled());
    }
    Label3->setText(QStringLiteral("Ustawienia słownika \"%1\":").arg(s ? s->Symbol() : QString()));
    FClearSlownikButton->setEnabled(s && s->Items()->Count() > 0);
    UpdateButtons();
}

void THistoryFieldFrame::UpdateButtons() {
    const bool selected = FSlownikListBox->Selected() != nullptr;
    FAddButton->setEnabled(FSlownikListBox->FieldSymbol() != nullptr);
    FEditButton->setEnabled(selected);
    FDeleteButton->setEnabled(selected);
    const TFieldSymbol* s = FSlownikListBox->FieldSymbol();
    // A selected row is enough, even when the dictionary has no entries: a row just added by
    // AddValue is selected before its value is in the history.
    FClearSlownikButton->setEnabled(selected || (s && s->Items()->Count() > 0));
}

void THistoryFieldFrame::UpdateEditButtons() {
    const bool editing = FSlownikListBox->EditingItem() != nullptr;
    FAddButton->setVisible(!editing);
    FEditButton->setVisible(!editing);
    FDeleteButton->setVisible(!editing);
    FAcceptEditButton->setVisible(editing);
    FCancelEditButton->setVisible(editing);
    UpdateButtons();
}

void THistoryFieldFrame::UpdateOptions() {
    const bool on = AutoComplete->isChecked();
    AutoCompleteMoreThan->setEnabled(on);
    // The length condition has no meaning with completion off, so its tick is removed as well, and
    // Save then stores it as false.
    if (!on) AutoCompleteMoreThan->setChecked(false);
    AutoCompleteLength->setEnabled(on);
    Label1->setEnabled(on);
}

void THistoryFieldFrame::SetFocusData(const QString& FocusSymbol, const QString& FocusValue, bool) {
    if (FocusSymbol.isEmpty()) return;
    // MatchFixedString ignores letter case, as the comparison of values below does. An unknown
    // symbol leaves the current choice alone.
    const int i = FSlownikiComboBox->findText(FocusSymbol, Qt::MatchFixedString);
    if (i < 0) return;
    // The change signal runs SlownikiComboBoxChange before this call returns, so the loop below
    // already sees the new rows. If the entry was current before, no signal comes and the rows are
    // already those of this dictionary. The first match is opened for editing; with none, only the
    // dictionary is chosen.
    FSlownikiComboBox->setCurrentIndex(i);
    for (TListBoxItemInternal* item : FSlownikListBox->GlobalItems())
        if (item->Text().toUpper() == FocusValue.toUpper()) {
            FSlownikListBox->SetSelected(item);
            FSlownikListBox->EditValue();
            return;
        }
}

void THistoryFieldFrame::Load() {
    // The copy covers the whole history as text and is what Cancel restores, so Load has to run
    // before the user can change a value.
    if (ControlsHost() && ControlsHost()->FieldHistoryModule())
        FSavedValue = ControlsHost()->FieldHistoryModule()->GetAsText();
    if (ControlsHost() && ControlsHost()->SettingsModule()) {
        const TSettingsModule* s = ControlsHost()->SettingsModule();
        AutoComplete->setChecked(s->GetAutoComplete());
        // Called directly because toggled is not sent when the box already had the loaded state.
        // It comes before the next line, as it may clear the tick set there.
        UpdateOptions();
        AutoCompleteMoreThan->setChecked(s->GetAutoCompleteMoreThan() && AutoComplete->isChecked());
        AutoCompleteLength->setValue(s->GetAutoCompleteLength());
    }
}

void THistoryFieldFrame::Save() {
    // Set before the open edit is ended, since CloseEdit reads it to decide whether to keep the
    // text.
    FLastPost = true;
    // A value still being edited is kept, before the owner stores the dictionaries.
    if (TSlownikListBoxItem* i = FSlownikListBox->EditingItem()) {
        const bool was = FClosing;
        FClosing = true;
        i->SetEditMode(false);
        FClosing = was;
    }
    if (!ControlsHost() || !ControlsHost()->SettingsModule()) return;
    TSettingsModule* s = ControlsHost()->SettingsModule();
    s->SetAutoComplete(AutoComplete->isChecked());
    s->SetAutoCompleteMoreThan(AutoCompleteMoreThan->isChecked());
    s->SetAutoCompleteLength(AutoCompleteLength->value());
}

// Undoes the changes to the dictionaries since Load. The option boxes are left as they are,
// because their values reach the settings only in Save.
void THistoryFieldFrame::Cancel() {
    if (!ControlsHost() || !ControlsHost()->FieldHistoryModule()) return;
    // An open edit ends first, and the list lets go of its dictionary before the history frees it.
    const bool was = FClosing;
    FClosing = true;
    if (TSlownikListBoxItem* i = FSlownikListBox->EditingItem()) i->SetEditMode(false);
    FClosing = was;
    const QString current = FSlownikiComboBox->currentText();
    FSlownikListBox->SetFieldSymbol(nullptr);
    ControlsHost()->FieldHistoryModule()->SetAsText(FSavedValue);
    // SetAsText replaced the data, so the dictionary is looked up again by name and the rows are
    // built from the restored values.
    if (FSlownikiComboBox->currentIndex() >= 0) SlownikiComboBoxChange();
}

void THistoryFieldFrame::Close() {
    // The flag stays raised, so an editor that closes later, for example while the window goes
    // away, asks nothing and follows LastPost.
    FClosing = true;
}

// Handles the keys for the whole frame and marks a used key by clearing it. Enter opens the
// selected row or accepts its edit, and Escape ends an open edit. A key that has nothing to act on
// is left for the caller.
void THistoryFieldFrame::KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    TSlownikListBoxItem* editing = FSlownikListBox->EditingItem();
    auto* selected = dynamic_cast<TSlownikListBoxItem*>(FSlownikListBox->Selected());
    bool used = true;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!selected) {
            used = false;
            break;
        }
        if (selected->EditMode())
            selected->Commit();
        else
            selected->SetEditMode(true);
        break;
    case Qt::Key_Escape:
        if (!editing) {
            used = false;
            break;
        }
        FSlownikListBox->CancelEditValue();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // While an editor is open the arrows do not move the selection, which would end the edit.
        if (editing) {
            used = false;
            break;
        }
        FSlownikListBox->KeyDown(Key, KeyChar, Shift);
        break;
    case Qt::Key_Insert:
        FSlownikListBox->AddValue();
        break;
    case Qt::Key_Delete:
        // Inside an open editor the key edits the text.
        if (editing)
            used = false;
        else
            FSlownikListBox->DeleteValue();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Inside an editor these keys move the text cursor and are passed on. Otherwise they are
        // used up with no effect.
        used = editing == nullptr;
        break;
    default:
        used = false;
    }
    if (used) {
        Key = 0;
        KeyChar = QChar();
    }
}

void THistoryFieldFrame::ClearSlownikClick() {
    TFieldSymbol* s = FSlownikListBox->FieldSymbol();
    if (!s) return;
    if (Ask(this, QStringLiteral("Edycja słowników"),
            QStringLiteral("Czy wyczyścić słownik:\r\n") + s->Symbol(), QStringLiteral("Tak"),
            QStringLiteral("Nie"), 1)) {
        // Only the history is cleared here; the call below builds the rows again from the now
        // empty dictionary.
        s->Items()->Clear();
        SlownikiComboBoxChange();
    } else {
        FClearSlownikButton->setEnabled(FSlownikListBox->GlobalCount() > 0);
    }
}

void THistoryFieldFrame::ClearAllClick() {
    if (!ControlsHost() || !ControlsHost()->FieldHistoryModule()) return;
    if (!Ask(this, QStringLiteral("Edycja słowników"), QStringLiteral("Czy wyczyścić wszystkie słowniki?"),
             QStringLiteral("Tak"), QStringLiteral("Nie"), 1))
        return;
    // Cleared in memory like any other change: the owner's Cancel still gives the values back.
    FSlownikListBox->SetFieldSymbol(nullptr);
    // Goes by the names in the combo box, so only dictionaries listed there are cleared; a name
    // the history has no symbol for is skipped.
    for (int i = 0; i < FSlownikiComboBox->count(); ++i)
        if (TFieldSymbol* s =
                ControlsHost()->FieldHistoryModule()->GetFieldSymbol(FSlownikiComboBox->itemText(i)))
            s->Items()->Clear();
    // Shows the chosen dictionary again, now empty. With none chosen it returns at once, and the
    // list stays without a dictionary.
    SlownikiComboBoxChange();
}
