/*
 * Shows a modal list of countries with their currencies and hands the chosen one back as a record.
 * LinesOf turns the module's table, or its list of currencies, into CSV lines. RefreshCountryList
 * filters those lines by the search text into FShownLines, whose indexes match the grid rows one
 * for one. Choose stores the line of the selected row and accepts the dialog, and ShowFormModal
 * parses that line with GetRecord. The static builders for grid, label and footer also serve the
 * rates window.
 */
#include "ui/main/kraj_waluta_form.h"

#include "ui/main/kursy_walut_form.h"

#include "services/kursy_walut.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/grid.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/search_edit.h"
#include "ui/controls/ucomponents.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kraj_waluta_form {

// Quotes a value so that a comma inside it does not split the field when the line is parsed again.
// Inner quotes are doubled: a"b,c becomes "a""b,c", while plain USD is returned as it is.
QString CsvField(const QString& Text) {
    if (!Text.contains(u',') && !Text.contains(u'"') && !Text.contains(u' ')) return Text;
    QString q = Text;
    q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Without the country table the fetched currencies stand in, under the bank's names.
QStringList LinesOf(TKursWalutModule* Module) {
    QStringList lines;
    if (!Module) return lines;
    const QString text = Module->GetKrajWalutaTable();
    // Each line is parsed on its own and kept only if it gives a record, so blank or unreadable
    // lines never become grid rows. The raw text is kept, since search and GetRecord both work on
    // it.
    for (const QString& l : text.split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts))
        if (!TKursWalutModule::ParseKrajWalutaTable(l).empty()) lines << l.trimmed();
    if (!lines.isEmpty()) return lines;
    for (TKursWalutCurrency* c : Module->KursWalutCurrencyList()) {
        const QString name = CsvField(c->Currency().isEmpty() ? c->Code() : c->Currency());
        // Builds the nine fields in the order GetRecord expects: the name in 0, 1 and 6, the code
        // in 7 and the rest empty. The currency name thus appears in the country column too.
        lines << QStringList{name,      name, QString(), QString(), QString(),
                             QString(), name, c->Code(), QString()}
                     .join(u',');
    }
    return lines;
}

} // namespace kraj_waluta_form

TGridInternal* TKrajWalutaForm::CreateGrid(QWidget* Parent, const QStringList& Columns,
                                           const QList<int>& Widths) {
    auto* grid = new TGridInternal(Parent);
    grid->setProperty("StyleLookup", QStringLiteral("customgridstyle"));
    grid->setColumnCount(int(Columns.size()));
    grid->setHorizontalHeaderLabels(Columns);
    for (int c = 0; c < Widths.size(); ++c)
        grid->setColumnWidth(c, Widths[c]);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->setShowGrid(true);
    return grid;
}

// The label is a child of the grid but in no layout, so the owning window must set its geometry
// whenever the grid changes size.
QLabel* TKrajWalutaForm::CreateNoDataLabel(TGridInternal* Grid) {
    auto* label = new QLabel(QStringLiteral("Brak danych"), Grid);
    QFont f = label->font();
    f.setPointSize(15);
    label->setFont(f);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: grey; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    // Lets clicks through to the grid that lies underneath the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Layout is an output parameter. The leading stretch pushes whatever the caller adds later to the
// right edge.
QWidget* TKrajWalutaForm::CreateFooterBand(QWidget* Parent, QHBoxLayout*& Layout) {
    auto* band = new QWidget(Parent);
    band->setObjectName(QStringLiteral("Footer"));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#Footer{background:#F0F0F0;border-top:1px solid #D0D0D0;}"));
    Layout = new QHBoxLayout(band);
    Layout->setContentsMargins(8, 6, 8, 6);
    Layout->addStretch(1);
    return band;
}

// Fields holding only spaces count as empty, so one field with visible text is enough to make the
// record usable.
bool TKrajWalutaFormResult::IsEmpty() const {
    for (const QString* s :
         {&PanstwoNazwaSkrocona, &PanstwoNazwaPelna, &KodKraju, &NazwaWaluty, &KodWaluty, &PodJednostka})
        if (!s->trimmed().isEmpty()) return false;
    return true;
}

TKrajWalutaFormResult TKrajWalutaForm::GetRecord(const QString& Line) {
    TKrajWalutaFormResult r;
    const auto rows = TKursWalutModule::ParseKrajWalutaTable(Line.trimmed());
    // A line that cannot be parsed gives an empty record, which callers can detect with IsEmpty.
    if (rows.empty()) return r;
    const TKrajWalutaRecord& f = rows.front();
    r.PanstwoNazwaSkrocona = f.PanstwoNazwaSkrocona;
    r.PanstwoNazwaPelna = f.PanstwoNazwaPelna;
    r.KodKraju = f.KodKraju;
    r.NazwaWaluty = f.NazwaWaluty;
    r.KodWaluty = f.KodWaluty;
    r.PodJednostka = f.PodJednostka;
    return r;
}

bool TKrajWalutaForm::ShowFormModal(QObject* AOwner, TKrajWalutaFormResult& Result) {
    Result.Clear();
    TKrajWalutaForm window(AOwner, TKursyWalutForm::KursWalutModule());
    window.exec();
    // The result of exec is not needed: only Choose sets the chosen line, so closing or cancelling
    // leaves it empty and Result stays cleared.
    if (window.ChosenLine().trimmed().isEmpty()) return false;
    Result = GetRecord(window.ChosenLine());
    return true;
}

TKrajWalutaForm::TKrajWalutaForm(QObject* AOwner, TKursWalutModule* Module) : TFormInternal(AOwner) {
    setWindowTitle(QStringLiteral("Waluta - kraj"));
    resize(517, 480);
    // The lines are read once here. Later searches filter this copy and do not ask the module
    // again.
    FLines = kraj_waluta_form::LinesOf(Module);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FSearchEdit = new TFlatSearchEdit(this);
    FSearchEdit->setFixedHeight(22);
    root->addWidget(FSearchEdit);
    FGrid = CreateGrid(this, {QStringLiteral("Kod waluty"), QStringLiteral("Nazwa kraju")}, {100, 400});
    root->addWidget(FGrid, 1);
    FNoDataLabel = CreateNoDataLabel(FGrid);

    QHBoxLayout* footer = nullptr;
    QWidget* footerBand = CreateFooterBand(this, footer);
    FChooseButton = new TFlatButton(footerBand);
    FChooseButton->SetText(QStringLiteral("Wybierz"));
    if (KitIcons().Checked) FChooseButton->AssignBitmap(KitIcons().Checked);
    FChooseButton->SetDefault(true);
    FChooseButton->setEnabled(false);
    FCloseButton = new TFlatButton(footerBand);
    FCloseButton->SetText(QStringLiteral("Zamknij"));
    for (TFlatButton* b : {FChooseButton, FCloseButton}) {
        b->setMinimumHeight(28);
        b->setMinimumWidth(int(b->CalculateWidth()) + 24);
        footer->addWidget(b);
    }
    root->addWidget(footerBand);

    FChooseButton->OnClick = [this](QObject*) { Choose(); };
    FCloseButton->OnClick = [this](QObject*) { reject(); };
    FGrid->OnDblClick = [this](QObject*) { Choose(); };
    FGrid->OnSelChanged = [this](QObject*) { SelectionChanged(); };
    FSearchEdit->OnSearch = [this](QObject*) { RefreshCountryList(); };
    FSearchEdit->Edit()->installEventFilter(this);
    FGrid->installEventFilter(this);

    // Must come after the grid, label and buttons are created, because the refresh fills the first
    // two and sets the state of the choose button.
    RefreshCountryList();
    FSearchEdit->Edit()->setFocus();
}

void TKrajWalutaForm::RefreshCountryList() {
    FShownLines.clear();
    const QString search = FSearchEdit->Edit()->text().trimmed().toUpper();
    QSet<QString> seen;
    for (const QString& line : FLines) {
        // The search looks at the whole CSV line in upper case, so a match in a field that the
        // grid does not show, such as the country code, also keeps the row.
        if (!search.isEmpty() && !line.toUpper().contains(search)) continue;
        const TKrajWalutaFormResult r = GetRecord(line);
        // Lines with the same full name and currency code appear once, the first one winning. The
        // separator keeps "AB" + "C" apart from "A" + "BC".
        const QString key = r.PanstwoNazwaPelna + u'\x1f' + r.KodWaluty;
        if (seen.contains(key)) continue;
        seen.insert(key);
        FShownLines << line;
    }
    FGrid->setUpdatesEnabled(false);
    // Dropping to zero rows first discards the items of the previous search before the new rows
    // are made.
    FGrid->SetRowCount(0);
    FGrid->SetRowCount(int(FShownLines.size()));
    for (int i = 0; i < FShownLines.size(); ++i) {
        const TKrajWalutaFormResult r = GetRecord(FShownLines[i]);
        FGrid->setItem(i, 0, new QTableWidgetItem(r.KodWaluty));
        FGrid->setItem(i, 1, new QTableWidgetItem(r.PanstwoNazwaPelna));
    }
    // A search that leaves one row has made the choice.
    FGrid->SetSelected(FShownLines.size() == 1 ? 0 : -1);
    FGrid->setUpdatesEnabled(true);
    FNoDataLabel->setVisible(FShownLines.isEmpty());
    // Called directly so that the button matches the new rows even if the grid reports no change
    // of selection.
    SelectionChanged();
}

void TKrajWalutaForm::SelectionChanged() {
    const int row = FGrid->Selected();
    FChooseButton->setEnabled(row >= 0 && row < FShownLines.size());
}

// Enter and double click arrive here without passing through the button, so the row is checked
// again and nothing happens when none is selected.
void TKrajWalutaForm::Choose() {
    const int row = FGrid->Selected();
    if (row < 0 || row >= FShownLines.size()) return;
    FChosenLine = FShownLines[row];
    accept();
}

void TKrajWalutaForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    FNoDataLabel->setGeometry(FGrid->rect());
}

// Enter and Escape on the grid are consumed here and end the dialog, while its other keys go on to
// the grid itself.
bool TKrajWalutaForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress) return TFormInternal::eventFilter(Watched, Event);
    auto* k = static_cast<QKeyEvent*>(Event);
    if (Watched == FGrid) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Choose();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
    } else if (Watched == FSearchEdit->Edit()) {
        // The list's keys reach the grid from the search box, on the rows of the text typed so far.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape ||
            k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            // The search must run before the key is passed on, or Enter could choose from the rows
            // of an older text. Escape only closes, so it needs no fresh rows. The event sent to
            // the grid runs through this same filter again, in the branch for the grid.
            if (k->key() != Qt::Key_Escape) FSearchEdit->SearchNow();
            QApplication::sendEvent(FGrid, k);
            return true;
        }
    }
    return TFormInternal::eventFilter(Watched, Event);
}

// Keys that reach the form are offered to the grid. If the grid ignores one, Qt passes it up to
// this form again, and the flag stops that second call from sending it down without end.
void TKrajWalutaForm::keyPressEvent(QKeyEvent* Event) {
    if (FPassingKey) return;
    FPassingKey = true;
    QApplication::sendEvent(FGrid, Event);
    FPassingKey = false;
}
