/*
 * Edits a list of descriptions and amounts in a modal grid, shows its total and prints it together
 * with notes. The whole grid travels as one text: SetAsCommaText loads it, GetAsCommaText reads it
 * back, and that text serves as the result, the undo state and the test for unsaved changes. An
 * edit passes from itemChanged to CellChanged, which updates the total, and moving to another cell
 * passes to CellLeft, which stores the undo state; FLoading silences both while code fills the
 * cells. An open cell editor must be committed before the grid is read. FPostClose, not the result
 * of exec(), tells ShowFormModal whether to hand the text back.
 */
#include "ui/formview/formul_tooltip_sumator_form.h"

#include "calc/framework/text_values.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/field_tools_helpers.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_tooltip_note_form.h"
#include "ui/formview/html_table_maker.h"
#include "ui/formview/popup_busy_guard.h"
#include "ui/formview/strona_formularza.h"

#include "app/rozliczenie_core.h"
#include "app/send_to_edek_lib.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/data_transfer_intf.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

namespace formul_tooltip_sumator_form_cpp {
// Held for the whole of ShowFormModal, so a second sumator cannot open on top of the first.
bool gBusy = false;
QPointer<TFormulTooltipSumatorForm> gCurrent;
// Column 0 holds the row number. Several methods write 1 and 2 directly, so a change of the column
// order has to cover those too.
constexpr int cOpis = 1, cKwota = 2;

// Calculated rows get their grey fill; every editor tells the popup of undo and redo keys.
class TSumatorDelegate : public QStyledItemDelegate {
public:
    TSumatorDelegate(TFormulTooltipSumatorForm* Form) : QStyledItemDelegate(Form), FForm(Form) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        // The fill is light grey with an alpha of 0x20 (32 of 255) and is painted before the base
        // class draws, so the text stays on top.
        if (FForm->IsRowDisabled(Index.row())) Painter->fillRect(Option.rect, QColor::fromRgba(0x20D3D3D3));
        QStyledItemDelegate::paint(Painter, Option, Index);
    }
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override {
        QWidget* e = QStyledItemDelegate::createEditor(Parent, Option, Index);
        // Cell editors are created on demand, so each one gets the popup's filter here;
        // eventFilter uses it to keep undo and redo keys away from the editor.
        if (e) e->installEventFilter(FForm);
        return e;
    }

private:
    TFormulTooltipSumatorForm* FForm;
};

// Brings an amount to its stored form: "1 234.50" becomes "1234,50".
QString AmountCellText(QString Text) {
    Text.remove(u' ');
    Text.replace(u'.', u',');
    return Text;
}

// Changes the first point to the decimal separator of the field tools, so that an amount typed
// with a point can be parsed; text without a point comes back as it was.
QString ReplaceFirstPoint(QString Text) {
    const qsizetype at = Text.indexOf(u'.');
    if (at >= 0) Text[at] = FieldToolsFormatSettings().DecimalSeparator;
    return Text;
}
} // namespace formul_tooltip_sumator_form_cpp

// Tab walks the editable cells only and never leaves the grid.
class TSumatorGrid : public QTableWidget {
public:
    TSumatorGrid(TFormulTooltipSumatorForm* Form)
        : QTableWidget(TFormulTooltipSumatorForm::RowCount, 3, Form), FForm(Form) {}
    // state() is protected in the Qt view class, so the popup asks through this method.
    bool IsEditing() const { return state() == EditingState; }
    // Puts the text being typed into its item. The commit must precede the closing, which by
    // itself would drop the text; it also fires itemChanged, so the total is up to date on return.
    // Without an open editor nothing happens.
    void CommitOpenEditor() {
        if (state() != EditingState) return;
        if (QWidget* e = indexWidget(currentIndex())) {
            commitData(e);
            closeEditor(e, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override {
        if (Action == MoveNext || Action == MovePrevious) {
            int r = currentRow(), c = currentColumn();
            // No current cell gives row and column -1; the walk then starts at the row number
            // cell, and Tab moves to the first editable cell after it.
            if (r < 0) r = 0, c = 0;
            // At either end of the grid the position comes back unchanged, so the cursor stays put
            // instead of leaving the grid.
            FForm->NextEditableCell(r, c, Action == MovePrevious);
            return model()->index(r, c);
        }
        return QTableWidget::moveCursor(Action, Modifiers);
    }

private:
    TFormulTooltipSumatorForm* FForm;
};

TFormulTooltipSumatorForm* TFormulTooltipSumatorForm::Current() {
    return formul_tooltip_sumator_form_cpp::gCurrent;
}

bool TFormulTooltipSumatorForm::ShowFormModal(QObject* AOwner, TFormulControl* FormulControl,
                                              const QString& OutputFormat, QString& Sumator) {
    using namespace formul_tooltip_sumator_form_cpp;
    TPopupBusyGuard busy(gBusy);
    // A popup already open gives the same false as a cancelled one, and Sumator is left alone.
    if (!busy.Taken()) return false;
    TFormulTooltipSumatorForm f(AOwner, FormulControl);
    f.FOutputFormat = OutputFormat;
    f.SetAsCommaText(false, Sumator);
    // The reference text is read back from the grid because reading normalises it: a stored
    // "12.50" comes back as "12,50", and a comparison with the caller's text could then see a
    // change without any edit.
    f.FSavedValue = f.GetAsCommaText(false);
    f.RefreshUsun();
    f.CheckAndSum(false);
    // Setting the flag by hand makes CellLeft store the loaded text as the first undo state, the
    // one later undo steps can return to.
    f.FIsEditorModifiedForUndoRedo = true;
    f.CellLeft(f.FGrid->currentRow(), f.FGrid->currentColumn());
    gCurrent = &f;
    f.exec();
    gCurrent = nullptr;
    if (f.FPostClose) Sumator = f.GetAsCommaText(false);
    return f.FPostClose;
}

// Opens the popup for one box and carries the result through. Nothing is touched if the popup is
// cancelled or StoreSumatorText refuses the text; otherwise the undo state is saved first, then
// the settlement is calculated, and the controls are refreshed last so that they show the new
// values.
bool TFormulTooltipSumatorForm::EditControlSumator(TFormulControl* Control) {
    IDataTransferItem* item = Control ? Control->DataTransferItem() : nullptr;
    TPITFormul* formul = Control ? Control->PITFormul() : nullptr;
    if (!item || !formul) return false;
    QWidget* editor = Control->ControlInterface() ? Control->ControlInterface()->GetControl() : nullptr;
    QString text = item->GetSumatorObliczeniowki();
    if (!ShowFormModal(editor ? editor : static_cast<QObject*>(Control->StronaFormularza()), Control,
                       QString(), text))
        return false;
    if (!StoreSumatorText(item, text)) return false;
    formul->SetIsNew(false);
    if (TRozliczenie* r = formul->Rozliczenie()) {
        r->SaveUndoRedoState(false, QString());
        r->Calculate();
    }
    if (TRozliczenieCore* core = Control->RozliczenieCore()) core->UpdateControls();
    return true;
}

// FormulControl may be null: the popup then works on a bare text, with no symbol in the title and
// no printing of the form or the settlement.
TFormulTooltipSumatorForm::TFormulTooltipSumatorForm(QObject* AOwner, TFormulControl* FormulControl)
    : TFormInternal(AOwner), FFormulControl(FormulControl) {
    using namespace formul_tooltip_sumator_form_cpp;
    if (FFormulControl) FUserSymbol = FFormulControl->GetUserSymbol();
    setWindowTitle(QStringLiteral("Sumator do pola ") + FUserSymbol);
    setWindowFlag(Qt::Tool, true);
    setSizeGripEnabled(true);
    resize(535, 385);

    auto* menu = new QMenuBar(this);
    QMenu* edycja = menu->addMenu(QStringLiteral("Edycja"));
    FCofnij = edycja->addAction(QStringLiteral("Cofnij"), [this] { Cofnij(); });
    FCofnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FPrzywroc = edycja->addAction(QStringLiteral("Przywróć"), [this] { Przywroc(); });
    FPrzywroc->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edycja->addSeparator();
    FUsun = edycja->addAction(QStringLiteral("Usuń sumator"), [this] { UsunSumator(); });
    QMenu* drukuj = menu->addMenu(QStringLiteral("Drukuj"));
    FPrintField = drukuj->addAction(FFormulControl ? QStringLiteral("Drukuj sumator i notatkę pola")
                                                   : QStringLiteral("Drukuj sumator"),
                                    [this] { Print(hpm_field); });
    FPrintFormul = drukuj->addAction(QStringLiteral("Drukuj sumatory i notatki formularza"),
                                     [this] { Print(hpm_formul); });
    FPrintAll = drukuj->addAction(QStringLiteral("Drukuj sumatory i notatki rozliczenia"),
                                  [this] { Print(hpm_allforms); });
    FPrintFormul->setVisible(FFormulControl != nullptr);
    FPrintAll->setVisible(FFormulControl != nullptr);
    // Adding the actions to the popup as well as to the menu ties their shortcuts to the window
    // itself.
    for (QAction* a : {FCofnij, FPrzywroc})
        addAction(a);

    auto* grid = new TSumatorGrid(this);
    FGrid = grid;
    FGrid->setItemDelegate(new TSumatorDelegate(this));
    FGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Lp."), QStringLiteral("Opis"), QStringLiteral("Kwota")});
    FGrid->verticalHeader()->setVisible(false);
    FGrid->verticalHeader()->setDefaultSectionSize(21);
    // Dragging a header changes only the visual order; the code uses logical column numbers, which
    // stay the same.
    FGrid->horizontalHeader()->setSectionsMovable(true);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    FGrid->setTabKeyNavigation(true);
    for (int r = 0; r < RowCount; ++r) {
        auto* lp = new QTableWidgetItem(QString::number(r + 1));
        lp->setFlags(Qt::ItemIsEnabled);
        FGrid->setItem(r, 0, lp);
        // Every cell gets an item here, and the other methods rely on it: they use the result of
        // item() without a null check.
        FGrid->setItem(r, cOpis, new QTableWidgetItem);
        FGrid->setItem(r, cKwota, new QTableWidgetItem);
    }
    FGrid->setColumnWidth(0, 30);
    // The viewport's size, unlike the popup's, leaves out the header and the scroll bar, so the
    // columns are fitted from its resize events.
    FGrid->viewport()->installEventFilter(this);

    FTotal = new QLabel(QStringLiteral("Razem: "), this);
    FZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    FZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    for (QPushButton* b : {FZapisz, FZamknij})
        b->setAutoDefault(false);
    if (const QImage* i = KitIcons().Checked) FZapisz->setIcon(QPixmap::fromImage(*i));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(FGrid, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FTotal, 1);
    bottom->addWidget(FZapisz);
    bottom->addWidget(FZamknij);
    layout->addLayout(bottom);

    QObject::connect(FZapisz, &QPushButton::clicked, this, [this] {
        // A value still in the open editor is not in its item yet, so it has to be committed
        // before the check. A wrong amount keeps the popup open with that cell selected.
        static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
        if (!CheckAndSum(true)) return;
        Accept();
    });
    QObject::connect(FZamknij, &QPushButton::clicked, this, [this] {
        // Turns off the question about saving; FPostClose stays false, so the caller's text does
        // not change.
        FShowDialog = false;
        reject();
    });
    // Connected after the cells are created, so filling the grid above does not count as editing.
    QObject::connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) { CellChanged(); });
    QObject::connect(FGrid, &QTableWidget::currentCellChanged, this,
                     [this](int Row, int Col, int PrevRow, int PrevCol) {
                         CellLeft(PrevRow, PrevCol);
                         // The editor is opened from the event loop, once the change of cell is
                         // complete. By then the cursor may have moved on or an editor may be
                         // open, so both are checked again; calculated rows and the number column
                         // are left out.
                         if (Row >= 0 && Col > 0 && !IsRowDisabled(Row))
                             QTimer::singleShot(0, this, [this, Row, Col] {
                                 if (FGrid->currentRow() == Row && FGrid->currentColumn() == Col &&
                                     !static_cast<TSumatorGrid*>(FGrid)->IsEditing())
                                     FGrid->editItem(FGrid->item(Row, Col));
                             });
                     });
    QTimer::singleShot(100, this, [this] { FitColumns(); });
    RefreshUndoActions();
}

TFormulTooltipSumatorForm::~TFormulTooltipSumatorForm() = default;

// Splits the width between the two text columns, each at least 40 pixels. With a client width of
// 500 "Opis" gets (500 - 30) / 2 = 235 and "Kwota" 500 - 30 - 235 - 35 = 200, which leaves 35
// pixels free.
void TFormulTooltipSumatorForm::FitColumns() {
    const int client = FGrid->viewport()->width();
    const int opis = std::max(40, (client - 30) / 2);
    FGrid->setColumnWidth(1, opis);
    FGrid->setColumnWidth(2, std::max(40, client - 30 - opis - 35));
}

void TFormulTooltipSumatorForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
}

// Steps through columns 1 and 2 row by row and skips disabled rows. Forward from (4, 2) with row 5
// disabled it passes (5, 1) and (5, 2) and stops at (6, 1); back from (5, 1) it tries (4, 2).
void TFormulTooltipSumatorForm::NextEditableCell(int& Row, int& Col, bool Back) const {
    int r = Row, c = Col;
    for (;;) {
        if (!Back) {
            if (c < 2)
                ++c;
            else
                ++r, c = 1;
        } else {
            if (c > 1)
                --c;
            else
                --r, c = 2;
        }
        // Row and Col are written only after an editable cell is found, so this return leaves the
        // caller's position as it was.
        if (r < 0 || r >= RowCount) return; // the grid's end: stay
        if (!IsRowDisabled(r)) break;
    }
    Row = r, Col = c;
}

void TFormulTooltipSumatorForm::SetAsCommaText(bool, const QString& Value) {
    // An empty text is no request to clear: the cells and FDisabledRows stay as they are. Callers
    // that need empty cells clear them first.
    if (Value.isEmpty()) return;
    const std::vector<TSumatorTextRow> rows = SumatorTextRows(Value);
    FDisabledRows.assign(rows.size(), false);
    FLoading = true;
    int at = 0;
    // Two passes put the calculated rows on top and keep the order within each group: own A,
    // calculated B, own C are listed as B, A, C, with only row 0 disabled.
    for (bool calculated : {true, false})
        for (const TSumatorTextRow& r : rows) {
            // Rows that no longer fit in the grid are left out.
            if (r.Calculated != calculated || at >= RowCount) continue;
            FGrid->item(at, 1)->setText(r.Description);
            FGrid->item(at, 2)->setText(r.Amount);
            if (at < int(FDisabledRows.size())) FDisabledRows[size_t(at)] = calculated;
            // Calculated rows can be neither selected nor edited.
            const Qt::ItemFlags f = calculated
                                        ? Qt::ItemIsEnabled
                                        : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
            FGrid->item(at, 1)->setFlags(f);
            FGrid->item(at, 2)->setFlags(f);
            ++at;
        }
    // Rows below the loaded ones become editable again, because an earlier load may have locked
    // them; their text is not cleared here.
    for (int r = at; r < RowCount; ++r)
        for (int c : {1, 2})
            FGrid->item(r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    FLoading = false;
    if (at < RowCount) {
        // With signals blocked, placing the cursor neither stores an undo state nor opens an
        // editor. A full grid has no free row, and the cursor is then left where it was.
        const QSignalBlocker block(FGrid);
        FGrid->setCurrentCell(at, 1);
    }
    FGrid->viewport()->update();
}

QString TFormulTooltipSumatorForm::GetAsCommaText(bool) const {
    std::vector<TSumatorTextRow> rows;
    for (int r = 0; r < RowCount; ++r) {
        const QString opis = FGrid->item(r, 1)->text(), kwota = FGrid->item(r, 2)->text();
        // A row counts as soon as either cell has text. Blank rows are dropped, so gaps between
        // entries close up at the next load.
        if (opis.trimmed().isEmpty() && kwota.trimmed().isEmpty()) continue;
        rows.push_back({opis, formul_tooltip_sumator_form_cpp::AmountCellText(kwota), IsRowDisabled(r)});
    }
    return SumatorTextFromRows(rows);
}

// Works in two ways. With ShowError it stops at the first unreadable amount, selects it, reports
// it and returns false. Without it the unreadable amounts are left out of the total, the label
// turns red, and the result is true even so.
bool TFormulTooltipSumatorForm::CheckAndSum(bool ShowError) {
    using namespace formul_tooltip_sumator_form_cpp;
    if (FOutputFormat.isEmpty()) FOutputFormat = QStringLiteral("0.00");
    const TFormatSettings& fs = FieldToolsFormatSettings();
    long double total = 0;
    bool error = false;
    for (int r = 0; r < RowCount; ++r) {
        const QString cell = FGrid->item(r, 2)->text();
        // A row with a description but no amount is not an error.
        if (cell.trimmed().isEmpty()) continue;
        long double v = 0;
        if (TryStrToFloat(EvaluateNumberExpression(ReplaceFirstPoint(cell)), v, fs)) {
            total += v;
            continue;
        }
        if (ShowError) {
            FGrid->setCurrentCell(r, 2);
            FieldToolsMessage(this, FieldToolsTitle(), QStringLiteral("Błędny zapis kwoty: ") + cell,
                              KitIcons().Error, QStringLiteral("Popraw"));
            return false;
        }
        error = true;
    }
    const QString sum = FormatFloat(FOutputFormat, total, fs);
    FTotal->setText(error ? QStringLiteral("(błąd) Razem: ") + sum : QStringLiteral("Razem: ") + sum);
    QPalette p = FTotal->palette();
    // The normal colour is taken from the popup's palette, not the label's, which may still be red
    // from the previous check.
    p.setColor(QPalette::WindowText,
               error ? QColor::fromRgba(0xFFFF0000) : palette().color(QPalette::WindowText));
    FTotal->setPalette(p);
    return true;
}

void TFormulTooltipSumatorForm::RefreshUsun() {
    int filled = 0;
    for (int r = 0; r < RowCount; ++r)
        if (!FGrid->item(r, 1)->text().trimmed().isEmpty() || !FGrid->item(r, 2)->text().trimmed().isEmpty())
            ++filled;
    // The command is disabled when the filled rows are just the loaded calculated ones. Two
    // calculated rows alone give 2 == 2 and disable it, and a third, typed row gives 3 and enables
    // it. An empty grid gives 0 == 0 and disables it too.
    bool onlyCalculated = filled == int(FDisabledRows.size());
    for (bool d : FDisabledRows)
        onlyCalculated = onlyCalculated && d;
    FUsun->setEnabled(!onlyCalculated);
}

void TFormulTooltipSumatorForm::RefreshUndoActions() {
    FCofnij->setEnabled(FUndoRedo.CanUndo());
    FPrzywroc->setEnabled(FUndoRedo.CanRedo());
}

void TFormulTooltipSumatorForm::CellChanged() {
    // Cells filled by code must not count as edits; whoever fills them refreshes the total
    // afterwards.
    if (FLoading) return;
    CheckAndSum(false);
    RefreshUsun();
    FIsEditorModifiedForUndoRedo = true;
}

// Stores one undo state per edited cell instead of one per keystroke, along with the cell where
// the edit took place, so that the cursor can go back there. Moving without an edit stores
// nothing.
void TFormulTooltipSumatorForm::CellLeft(int PrevRow, int PrevCol) {
    if (!FIsEditorModifiedForUndoRedo || FLoading) return;
    FUndoRedo.Save(GetAsCommaText(false), PrevRow, PrevCol);
    FIsEditorModifiedForUndoRedo = false;
    RefreshUndoActions();
}

void TFormulTooltipSumatorForm::ApplyState(const QString& Text, int Row, int Col) {
    // Own rows are emptied first, since the restored text may have fewer rows than the grid shows
    // now and the surplus would remain.
    FLoading = true;
    for (int r = 0; r < RowCount; ++r)
        if (!IsRowDisabled(r)) FGrid->item(r, 1)->setText(QString()), FGrid->item(r, 2)->setText(QString());
    FLoading = false;
    SetAsCommaText(false, Text);
    if (Row >= 0 && Col > 0) {
        // A signal here would run CellLeft in the middle of the restore; the editor it would also
        // have opened is opened at the end of the method instead.
        const QSignalBlocker block(FGrid);
        FGrid->setCurrentCell(Row, Col);
    }
    CheckAndSum(false);
    RefreshUsun();
    // A restored state is not a new edit and must not be stored as another undo step.
    FIsEditorModifiedForUndoRedo = false;
    RefreshUndoActions();
    const int r = FGrid->currentRow(), c = FGrid->currentColumn();
    if (r >= 0 && c > 0 && !IsRowDisabled(r)) FGrid->editItem(FGrid->item(r, c));
}

void TFormulTooltipSumatorForm::Cofnij() {
    auto* grid = static_cast<TSumatorGrid*>(FGrid);
    grid->CommitOpenEditor();
    // An edit not yet stored becomes a state of its own first, so that undo starts from what the
    // grid shows, including the text just committed.
    CellLeft(FGrid->currentRow(), FGrid->currentColumn());
    QString t;
    int r = -1, c = -1;
    if (FUndoRedo.Undo(t, r, c)) ApplyState(t, r, c);
}

void TFormulTooltipSumatorForm::Przywroc() {
    static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
    QString t;
    int r = -1, c = -1;
    if (FUndoRedo.Redo(t, r, c)) ApplyState(t, r, c);
}

void TFormulTooltipSumatorForm::UsunSumator() {
    static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
    FLoading = true;
    for (int r = 0; r < RowCount; ++r)
        FGrid->item(r, 1)->setText(QString()), FGrid->item(r, 2)->setText(QString());
    FLoading = false;
    // Calculated rows are emptied as well, so their marks have to go with them. ShowFormModal then
    // reads a grid without rows and hands that back as the accepted result.
    FDisabledRows.clear();
    FPostClose = true;
    FShowDialog = false;
    accept();
}

void TFormulTooltipSumatorForm::Accept() {
    // Both flags are set before accept(), so that a close event on the way out finds nothing to
    // ask.
    FPostClose = true;
    FShowDialog = false;
    accept();
}

void TFormulTooltipSumatorForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    if (QWidget* owner = FindFormByOwner(parent()); owner && owner != this && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    FGrid->setFocus();
    // The cursor starts in the first row that is free and editable.
    for (int r = 0; r < RowCount; ++r)
        if (!IsRowDisabled(r) && FGrid->item(r, 1)->text().trimmed().isEmpty() &&
            FGrid->item(r, 2)->text().trimmed().isEmpty()) {
            FGrid->setCurrentCell(r, 1);
            return;
        }
    const QSignalBlocker block(FGrid);
    // A grid without a free row starts with no current cell, so no existing entry is opened for
    // editing.
    FGrid->setCurrentCell(-1, -1);
}

void TFormulTooltipSumatorForm::closeEvent(QCloseEvent* Event) {
    // Committed first, or text still in the editor would be missing from the comparison with
    // FSavedValue.
    static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
    if (!FShowDialog || FPostClose || GetAsCommaText(false) == FSavedValue) {
        TFormInternal::closeEvent(Event);
        return;
    }
    const QString r = TMessageBoxForm::Show(
        this, FieldToolsTitle(), QStringLiteral("Czy zapisać sumator?"), KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Zapisz"), true, false, true),
         TMessageBoxButton::Create(QStringLiteral("Nie zapisuj"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, true, true)});
    // A popup opened for a box saves even with an unreadable amount, while one working on a bare
    // text must pass the check. If it fails, the last branch is taken and the popup stays open.
    if (r == QStringLiteral("Zapisz") && (FFormulControl || CheckAndSum(true))) {
        FPostClose = true;
        TFormInternal::closeEvent(Event);
    } else if (r == QStringLiteral("Nie zapisuj")) {
        TFormInternal::closeEvent(Event);
    } else {
        Event->ignore();
    }
}

void TFormulTooltipSumatorForm::keyPressEvent(QKeyEvent* Event) {
    // The open cell editor is a descendant of the grid, so typing in a cell counts as being in the
    // grid.
    const bool inGrid =
        FGrid->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == FGrid;
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Inside the grid Enter only finishes the cell; the popup is accepted only when the focus
        // is outside it. Escape below is divided in the same way.
        if (inGrid) {
            static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
            return;
        }
        // The same rule as in closeEvent: the amounts are checked only when no box stands behind
        // the popup.
        if (!FFormulControl && !CheckAndSum(true)) return;
        Accept();
        return;
    case Qt::Key_Escape:
        if (inGrid) {
            static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
            return;
        }
        FShowDialog = false;
        reject();
        return;
    default:
        TFormInternal::keyPressEvent(Event);
    }
}

bool TFormulTooltipSumatorForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FGrid->viewport() && Event->type() == QEvent::Resize) {
        // The first size fits both columns; later ones give "Opis" what is left.
        const int client = FGrid->viewport()->width();
        // Later, with a client width of 600 and the other columns at 30 and 200, "Opis" gets 600 -
        // 30 - 200 - 2 = 368.
        if (!FColumnsFitted)
            FitColumns(), FColumnsFitted = true;
        else
            FGrid->setColumnWidth(1,
                                  std::max(40, client - FGrid->columnWidth(0) - FGrid->columnWidth(2) - 2));
    }
    if (Event->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(Event);
        // Ctrl+Shift+Z is tested separately because the standard redo key differs between
        // platforms. Stopping the event keeps the editor from claiming the key, so it reaches the
        // menu action.
        if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
            (k->key() == Qt::Key_Z && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)))
            return true; // the popup's own undo, not the cell editor's
    }
    return TFormInternal::eventFilter(Watched, Event);
}

// Printing

QString TFormulTooltipSumatorForm::MakeHTML(const QString& Sumator, const QString& FieldSymbol) {
    using namespace formul_tooltip_sumator_form_cpp;
    // A blank text gives no table at all, so boxes without a sumator add nothing to the printout.
    if (Sumator.trimmed().isEmpty()) return {};
    const TFormatSettings& fs = LocaleFormatSettings();
    QString h = QStringLiteral("<table bgcolor=\"gray\">");
    if (!FieldSymbol.isEmpty())
        h += QStringLiteral("<tr><td colspan=\"3\" bgcolor=\"#f0f0f0\"><b>Poz. ") +
             FieldSymbol.toHtmlEscaped() + QStringLiteral("<br></td></tr>");
    h += QStringLiteral(
        "<tr bgcolor=\"#f0f0f0\"><td>Lp.</td><td style=\"padding-right: 10px\">Opis</td><td>Kwota</td></tr>");
    // Summed as Currency, which keeps decimal fractions exact, unlike the long double total shown
    // in the popup.
    Currency total;
    int n = 0;
    for (const TSumatorTextRow& r : SumatorTextRows(Sumator)) {
        Currency a;
        QString shown;
        // An amount that cannot be read is printed as it stands, escaped, and is left out of the
        // sum; its row is still numbered.
        if (TryReadStoredAmountText(EvaluateNumberExpression(ReplaceFirstPoint(r.Amount)), fs, a)) {
            total += a;
            shown = FormatFloat(QStringLiteral("0.00"), a.ToLongDouble(), fs);
        } else {
            shown = r.Amount.toHtmlEscaped();
        }
        h += QStringLiteral("<tr bgcolor=\"#ffffff\">  <td bgcolor=\"#f0f0f0\">") + QString::number(++n) +
             QStringLiteral("</td>  <td style=\"padding-right: 10px\">") + r.Description.toHtmlEscaped() +
             QStringLiteral("</td>  <td style=\"text-align:right;padding-left: 10px\">") + shown +
             QStringLiteral("</td></tr>");
    }
    h += QStringLiteral("<tr><td style=\"text-align:right\" colspan=\"3\" bgcolor=\"#f0f0f0\">Suma: ") +
         FormatFloat(QStringLiteral("0.00"), total.ToLongDouble(), fs) + QStringLiteral("</td></tr></table>");
    return h;
}

QString TFormulTooltipSumatorForm::BoxPart(TPITFormul* Formul, IDataTransferItem* Item, bool Sumatory,
                                           bool Notatki) {
    const QString label = TFormulControl::GetFieldUserSymbol(Formul, Item);
    QString h;
    if (Sumatory) {
        // For the box being edited the grid's present content is printed, saved or not; other
        // boxes give their stored text.
        const bool own = FFormulControl && FFormulControl->DataTransferItem() == Item;
        h += MakeHTML(own ? GetAsCommaText(false) : Item->GetSumatorObliczeniowki(), label);
    }
    if (Notatki) h += TFormulTooltipNoteForm::MakeHTML(Item->GetNote(), label);
    return h;
}

// Runs once from Print and again from the browser's event when its checkboxes are reported, each
// time with the mode Print set last. It gives an empty string if there is nothing to print.
QString TFormulTooltipSumatorForm::BuildPrintHTML(bool Sumatory, bool Notatki) {
    if (FHTMLPrintMode == hpm_none || (!Sumatory && !Notatki)) return {};
    static_cast<TSumatorGrid*>(FGrid)->CommitOpenEditor();
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(this);
    TRozliczenie* rozliczenie = nullptr;
    // The settlement of the box's own form comes first; the main window's is used only when there
    // is none.
    if (FFormulControl && FFormulControl->PITFormul())
        rozliczenie = FFormulControl->PITFormul()->Rozliczenie();
    if (!rozliczenie && main && main->RozliczenieCore()) rozliczenie = main->RozliczenieCore()->Rozliczenie();
    THTMLTableMaker maker;
    auto formulPart = [&](TPITFormul* f) {
        IDataTransferForm* form = f ? f->DataTransferForm() : nullptr;
        if (!form) return;
        maker.AddFormulHeader(f->GetCaption().toHtmlEscaped());
        for (int i = 0; i < form->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = form->GetItem(i))
                maker.AddToTable(BoxPart(f, item.Get(), Sumatory, Notatki));
    };
    TPITFormul* own = FFormulControl ? FFormulControl->PITFormul() : nullptr;
    IDataTransferItem* ownItem = FFormulControl ? FFormulControl->DataTransferItem() : nullptr;
    // Without a box there is just the grid to print, whatever the mode, and no note to go with it.
    if (!own || !ownItem) {
        if (Sumatory) maker.AddToTable(MakeHTML(GetAsCommaText(false), QString()));
    } else if (FHTMLPrintMode == hpm_field) {
        maker.AddFormulHeader(own->GetCaption().toHtmlEscaped());
        maker.AddToTable(BoxPart(own, ownItem, Sumatory, Notatki));
    } else if (FHTMLPrintMode == hpm_formul) {
        formulPart(own);
    } else if (rozliczenie) {
        for (TPITFormul* f : rozliczenie->AllPITFormulList())
            formulPart(f);
    }
    const QString html = maker.HTML();
    // Tested before the title is added, as a heading alone would make the result look non-empty
    // and open the browser.
    if (html.trimmed().isEmpty()) return {};
    QString title = main ? main->CurrentFileName() : QString();
    if (title.isEmpty() && main) title = main->GetSuggestName(rozliczenie);
    return QStringLiteral("<h2>") + title.toHtmlEscaped() + QStringLiteral("</h2>") + html;
}

namespace formul_tooltip_sumator_form_cpp {
class THTMLBrowserEvent final : public IHTMLBrowserEvent {
public:
    explicit THTMLBrowserEvent(TFormulTooltipSumatorForm* Form) : FTooltipSumatorform(Form) {}
    // Reads the checkbox states, one per line, and answers with "HTML=" followed by the rebuilt
    // page.
    void OnEvent(const char16_t* States, char16_t** OutValue) override {
        if (!OutValue) return;
        *OutValue = nullptr;
        bool notatki = false, sumatory = false;
        const QString states = States ? QString::fromUtf16(States) : QString();
        for (const QString& line :
             states.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0 ||
                line.left(eq).trimmed().compare(QStringLiteral("checkbox"), Qt::CaseInsensitive) != 0)
                continue;
            // A line like checkbox=Notatki,"pokaż notatki",1 splits into name, caption and state,
            // and only a state of "1" switches the part on. Other lines are skipped, and a
            // checkbox that is not listed counts as off.
            const QStringList items = SumatorTextItems(line.mid(eq + 1));
            if (items.size() < 3) continue;
            const bool on = items[2].trimmed() == QStringLiteral("1");
            if (items[0].compare(QStringLiteral("Notatki"), Qt::CaseInsensitive) == 0)
                notatki = on;
            else if (items[0].compare(QStringLiteral("Sumatory"), Qt::CaseInsensitive) == 0)
                sumatory = on;
        }
        QString out = QStringLiteral("HTML=");
        // No exception may pass through the interface to the calling library; after one, the
        // answer is just "HTML=".
        try {
            if (FTooltipSumatorform) out += FTooltipSumatorform->BuildPrintHTML(sumatory, notatki);
        } catch (...) {
        }
        // One extra unit holds the closing zero. The buffer is handed over through OutValue and is
        // not freed here.
        auto* buffer = new char16_t[size_t(out.size()) + 1];
        std::memcpy(buffer, out.utf16(), size_t(out.size()) * sizeof(char16_t));
        buffer[out.size()] = 0;
        *OutValue = buffer;
    }

private:
    // Becomes null if the popup is destroyed, and OnEvent then answers without building a page.
    QPointer<TFormulTooltipSumatorForm> FTooltipSumatorform;
};
} // namespace formul_tooltip_sumator_form_cpp

void TFormulTooltipSumatorForm::PrintHTML(const QString& html) {
    if (html.trimmed().isEmpty()) return;
    // Declared before the browser is obtained and destroyed at the end of the method, so it
    // outlasts every call to the browser.
    TSendToEdekLib lib;
    TSendToEdekLib::TGetHTMLBrowserIntf get = lib.GetHTMLBrowserIntf();
    if (!get) return;
    void* raw = nullptr;
    get(&raw);
    auto* browser = static_cast<IHTMLBrowserIntf*>(raw);
    if (!browser) return;
    // The event object is on the stack, so it has to be detached with SetEvent(nullptr) before
    // this method returns.
    formul_tooltip_sumator_form_cpp::THTMLBrowserEvent event(this);
    browser->SetEvent(&event);
    // The checkbox lines have the form OnEvent parses, and their names must match the ones it
    // compares. Both start at 1, in step with the first page, which Print builds with both parts
    // on.
    const QString options = QStringLiteral("Print=1\r\nPomocZub=1\r\ncheckbox=Notatki,\"pokaż notatki\",1\r\n"
                                           "checkbox=Sumatory,\"pokaż sumatory\",1");
    const QString caption = QStringLiteral("Sumatory i notatki");
    // The browser receives bare pointers into these strings, so they are kept in named variables
    // that live through the call.
    browser->Show(intptr_t(winId()), reinterpret_cast<const char16_t*>(html.utf16()),
                  reinterpret_cast<const char16_t*>(caption.utf16()),
                  reinterpret_cast<const char16_t*>(options.utf16()));
    browser->SetEvent(nullptr);
    browser->Release();
}

void TFormulTooltipSumatorForm::Print(THTMLPrintMode Mode) {
    // Set before building, since BuildPrintHTML reads the mode from the field and returns nothing
    // for hpm_none.
    FHTMLPrintMode = Mode;
    PrintHTML(BuildPrintHTML(true, true));
}
