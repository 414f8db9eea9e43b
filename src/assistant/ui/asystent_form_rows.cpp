/*
 * Turns a table of rows into Qt widgets and layouts. Free functions make the single controls, set
 * their object names and, for edits, check boxes and rectangle buttons, a "Tag" property. The
 * builder walks the table in order and keeps the current block, the current parent and an open
 * amount grid between rows, so a row's place depends on the rows before it. A Block row has to
 * come before any Part row, and a parent has to be set before any row that adds controls. Widgets
 * get their Qt parent on creation, while new layouts get theirs when added to the parent's layout.
 */
#include "assistant/ui/asystent_form_rows.h"

#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_controls_buttons.h"
#include "ui/controls/flat_progress.h"
#include "ui/controls/ucomponents.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace uAsystentFormRows {

using namespace uAsystentControls;

namespace {

// Indexed by month minus one; the first four entries also serve as quarter numbers in Months.
const char* const kRomanMonths[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// A text left out of a row (null) becomes an empty string, so the row methods can pass optional
// texts on unchecked.
QString Utf8(const char* Text) {
    return Text ? QString::fromUtf8(Text) : QString();
}

} // namespace

// Month has to be within 1 to 12, as it is not checked here: 12 reads the last entry, index 11.
QString RomanMonth(int Month) {
    return QLatin1String(kRomanMonths[Month - 1]);
}

// The widget becomes a child of the widget that Column lays out. Its own QVBoxLayout is what
// NewPart, NewRow, NewGrid and the builder's Column later reach through layout().
QWidget* NewBlock(QVBoxLayout* Column, const char* Name) {
    auto* w = new QWidget(Column->parentWidget());
    w->setObjectName(QLatin1String(Name));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(8, 3, 8, 3);
    l->setSpacing(3);
    Column->addWidget(w);
    return w;
}

// Block must already have a layout. The part gets a QVBoxLayout too, so it can stand as the
// current parent just as a block does.
QWidget* NewPart(QWidget* Block, const char* Name) {
    auto* w = new QWidget(Block);
    w->setObjectName(QLatin1String(Name));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(3);
    Block->layout()->addWidget(w);
    return w;
}

QHBoxLayout* NewRow(QWidget* Block) {
    auto* r = new QHBoxLayout;
    r->setSpacing(6);
    // QLayout itself has no addLayout, hence the cast: Block's layout has to be a box layout.
    // Adding the row also hands its ownership to that layout.
    static_cast<QBoxLayout*>(Block->layout())->addLayout(r);
    return r;
}

QGridLayout* NewGrid(QWidget* Block, int HSpacing, int VSpacing) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(HSpacing);
    g->setVerticalSpacing(VSpacing);
    static_cast<QBoxLayout*>(Block->layout())->addLayout(g);
    return g;
}

QLabel* NewLabel(QWidget* Parent, const QString& Text, const char* Name) {
    auto* l = new QLabel(Text, Parent);
    l->setWordWrap(true);
    if (Name) l->setObjectName(QLatin1String(Name));
    return l;
}

// Builds on NewLabel and turns its word wrap off again, so the caption keeps to one line.
QLabel* NewCaption(QWidget* Parent, const QString& Text, const char* Name, bool Bold) {
    QLabel* l = NewLabel(Parent, Text, Name);
    l->setWordWrap(false);
    if (Bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

uAsystentControls::TLabel* NewLink(QWidget* Parent, const char* Name, const QString& Text) {
    auto* l = new uAsystentControls::TLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->SetText(Text);
    return l;
}

TEdit* NewEdit(QWidget* Parent, const char* Name, int Tag) {
    auto* e = new TEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setFixedSize(130, 22);
    // With kNoTag the property is not created at all, so reading "Tag" gives an invalid QVariant
    // rather than -1.
    if (Tag != kNoTag) e->setProperty("Tag", Tag);
    return e;
}

TCheckBox* NewCheckBox(QWidget* Parent, const char* Name, const QString& Text, int Tag) {
    auto* c = new TCheckBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->SetCaption(Text);
    if (Tag != kNoTag) c->setProperty("Tag", Tag);
    return c;
}

TSpeedButton* NewHelpButton(QWidget* Parent, const char* Name) {
    auto* b = new TSpeedButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setFixedSize(22, 22);
    return b;
}

// Returns the rectangle, not the button: the caller places the rectangle, and the button inside is
// found by Name. The one-pixel margins keep the button off the rectangle's edge.
QWidget* NewRectangleButton(QWidget* Parent, const char* Rect, const char* Name, const QString& Text,
                            int Tag) {
    auto* r = new TShapeWidget(Parent);
    r->setObjectName(QLatin1String(Rect));
    auto* l = new QHBoxLayout(r);
    l->setContentsMargins(1, 1, 1, 1);
    auto* b = new TSpeedButton(r);
    b->setObjectName(QLatin1String(Name));
    b->setText(Text);
    b->setProperty("Tag", Tag);
    // The button has no size of its own: its text's lines give it one.
    int w = 0;
    for (const QString& line : Text.split(u'\n'))
        w = std::max(w, b->fontMetrics().horizontalAdvance(line));
    // The widest line plus 16 pixels, and the line count times the font height plus 10. A text
    // with one line break counts as two lines; an empty text still counts as one.
    b->setMinimumSize(w + 16, int(Text.count(u'\n') + 1) * b->fontMetrics().height() + 10);
    l->addWidget(b);
    return r;
}

// ---------------------------------------------------------------- the builder

TFormRowBuilder::TFormRowBuilder(std::function<QWidget*(const char*)> NewBlock, const TRowLook& Look,
                                 std::function<QString(const QString&, int)> MonthName)
    : FNewBlock(std::move(NewBlock)), FLook(Look), FMonthName(std::move(MonthName)) {}

// Parent needs a QVBoxLayout, since Column casts to it. Dropping the open grid makes the next
// amount start a new one inside Parent instead of going on in the previous parent's grid. FBlock
// stays as it was, so a later Part row still goes into the last Block row's widget.
void TFormRowBuilder::SetCurrent(QWidget* Parent) {
    FParent = Parent;
    FGrid = nullptr;
}

QVBoxLayout* TFormRowBuilder::Column() const {
    return static_cast<QVBoxLayout*>(FParent->layout());
}

// Amount, Choice and GridMore rows continue the open grid; any other kind closes it. Two amounts,
// a choice and an amount take grid rows 0 to 3, but a Text row after the first amount would put
// the rest into a second grid, starting again at row 0.
void TFormRowBuilder::Build(std::span<const TFormRow> Rows) {
    for (const TFormRow& row : Rows) {
        // Amounts next to each other share one grid.
        if (row.Kind != TRowKind::Amount && row.Kind != TRowKind::Choice && row.Kind != TRowKind::GridMore)
            FGrid = nullptr;
        switch (row.Kind) {
        case TRowKind::Block:
            FBlock = FNewBlock(row.Key);
            SetCurrent(FBlock);
            break;
        case TRowKind::Part:
            // Made in FBlock rather than in the current parent, so consecutive parts are siblings
            // and not nested in each other.
            SetCurrent(NewPart(FBlock, row.Key));
            break;
        case TRowKind::Text:
            Column()->addWidget(NewLabel(FParent, Utf8(row.Text), row.Key));
            break;
        case TRowKind::Heading:
            NewRow(FParent)->addWidget(NewCaption(FParent, Utf8(row.Text), row.Key, true));
            break;
        case TRowKind::Line:
            Line(row);
            break;
        case TRowKind::Amount:
            Amount(row);
            break;
        case TRowKind::Checks:
            Checks(row);
            break;
        case TRowKind::Check: {
            TCheckBox* c = NewCheckBox(FParent, row.Key, Utf8(row.Text), row.Tag);
            if (!row.Link) {
                Column()->addWidget(c);
                break;
            }
            // A caption of more lines is followed by its link on the last.
            auto* r = new QHBoxLayout;
            r->setSpacing(FLook.LineSpacing);
            r->addWidget(c);
            r->addWidget(NewLink(FParent, row.Link, Utf8(row.LinkText)), 0, Qt::AlignBottom);
            r->addStretch(1);
            Column()->addLayout(r);
            break;
        }
        case TRowKind::Choice:
            Choice(row);
            break;
        case TRowKind::GridMore: {
            auto* c = new QHBoxLayout;
            c->addStretch(1);
            c->addWidget(NewLink(FParent, row.More, QStringLiteral("więcej >")));
            // AmountGrid may open a new grid and reset FGridRow to 0. Since C++17 the object
            // expression is evaluated before the arguments, so FGridRow++ sees the reset value.
            AmountGrid()->addLayout(c, FGridRow++, 0, 1, 3);
            break;
        }
        case TRowKind::Months:
            Months(row);
            break;
        case TRowKind::Question: {
            // Qualified because the TLabel visible through the using directive is the link label
            // of uAsystentControls.
            auto* l = new uComponents::TLabel(FParent);
            // Ignoring the width hint keeps a long question from widening the block; the label
            // takes the width the column gives it.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            l->setObjectName(QLatin1String(row.Key));
            // Without a text the label is left untouched and can be filled later by its name.
            if (row.Text) l->SetText(Utf8(row.Text));
            Column()->addWidget(l);
            break;
        }
        case TRowKind::Note: {
            auto* l = new uComponents::TLabel(FParent);
            l->setObjectName(QLatin1String(row.Key));
            l->SetWordWrap(true);
            l->SetText(Utf8(row.Text));
            Column()->addWidget(l);
            break;
        }
        case TRowKind::Total:
            Total(row);
            break;
        case TRowKind::Buttons:
            Buttons(row);
            break;
        }
    }
}

// Items are added from left to right. The stretch after the text and its link pushes the More
// link, the Help button and the edit to the row's end; each of these appears only when its name is
// set.
void TFormRowBuilder::Line(const TFormRow& Row) {
    auto* r = new QHBoxLayout;
    r->setSpacing(FLook.LineSpacing);
    QLabel* text = Row.Bold ? NewCaption(FParent, Utf8(Row.Text), Row.Key2, true)
                            : NewLabel(FParent, Utf8(Row.Text), Row.Key2);
    if (Row.Link && FLook.OneLineBeforeLink) text->setWordWrap(false);
    r->addWidget(text, 0);
    if (Row.Link) r->addWidget(NewLink(FParent, Row.Link, Utf8(Row.LinkText)), 0, FLook.LinkAlign);
    r->addStretch(1);
    if (Row.More)
        r->addWidget(
            NewLink(FParent, Row.More, Row.MoreText ? Utf8(Row.MoreText) : QStringLiteral("więcej >")), 0,
            FLook.LinkAlign);
    if (Row.Help) r->addWidget(NewHelpButton(FParent, Row.Help));
    if (Row.Key) r->addWidget(NewEdit(FParent, Row.Key, Row.Tag));
    Column()->addLayout(r);
}

// Opens the grid on first use after FGrid was cleared. Column 0 takes the spare width, which lines
// the edits up in column 1; column 2 holds the After links. FLastGrid is not cleared with FGrid,
// so Grid() still works after the rows are built. FGridRow is the next free row.
QGridLayout* TFormRowBuilder::AmountGrid() {
    if (!FGrid) {
        FGrid = FLastGrid = NewGrid(FParent, 8, 3);
        FGrid->setColumnStretch(0, 1);
        FGridRow = 0;
    }
    return FGrid;
}

void TFormRowBuilder::Amount(const TFormRow& Row) {
    QGridLayout* g = AmountGrid();
    // Without a text, column 0 stays empty but the row is still used up by the edit.
    if (Row.Text) {
        QLabel* text = NewLabel(FParent, Utf8(Row.Text), Row.Key2);
        if (Row.Link || Row.More) {
            auto* h = new QHBoxLayout;
            h->setSpacing(FLook.CaptionSpacing);
            if (Row.Link && FLook.OneLineBeforeLink) text->setWordWrap(false);
            // With a legal-basis link the text takes no stretch, so the link can stand right after
            // it. With only a More link the text takes the spare width and pushes that link to the
            // end of the column.
            h->addWidget(text, Row.Link ? 0 : 1);
            if (Row.Link) {
                h->addWidget(NewLink(FParent, Row.Link, Utf8(Row.LinkText)), 0, FLook.LinkAlign);
                if (FLook.StretchAfterLink) h->addStretch(1);
            }
            if (Row.More)
                h->addWidget(NewLink(FParent, Row.More,
                                     Row.MoreText ? Utf8(Row.MoreText) : QStringLiteral("więcej >")));
            g->addLayout(h, FGridRow, 0);
        } else {
            g->addWidget(text, FGridRow, 0);
        }
    }
    g->addWidget(NewEdit(FParent, Row.Key, Row.Tag), FGridRow, 1, FLook.EditAlign);
    if (Row.After) g->addWidget(NewLink(FParent, Row.After, QStringLiteral("więcej >")), FGridRow, 2);
    // Advanced only now, because caption, edit and After link share one row.
    ++FGridRow;
}

// Spans all three grid columns, so its check boxes do not affect the edit column. The caption's
// minimum width lets the check boxes of successive choices start at the same place as long as the
// captions fit in it.
void TFormRowBuilder::Choice(const TFormRow& Row) {
    auto* c = new QHBoxLayout;
    QLabel* l = NewCaption(FParent, Utf8(Row.Caption));
    l->setMinimumWidth(FLook.ChoiceCaptionWidth);
    c->addWidget(l);
    c->addWidget(NewCheckBox(FParent, Row.Key, Utf8(Row.Text), Row.Tag));
    c->addWidget(NewCheckBox(FParent, Row.Key2, Utf8(Row.Text2), Row.Tag2));
    c->addStretch(1);
    AmountGrid()->addLayout(c, FGridRow++, 0, 1, 3);
}

void TFormRowBuilder::Checks(const TFormRow& Row) {
    auto* r = new QHBoxLayout;
    r->setSpacing(FLook.CheckSpacing);
    r->addWidget(NewCheckBox(FParent, Row.Key, Utf8(Row.Text), Row.Tag));
    if (Row.Help) r->addWidget(NewHelpButton(FParent, Row.Help));
    if (FLook.CheckGap) r->addSpacing(FLook.CheckGap);
    r->addWidget(NewCheckBox(FParent, Row.Key2, Utf8(Row.Text2), Row.Tag2));
    if (Row.More) r->addWidget(NewLink(FParent, Row.More, QStringLiteral("więcej >")), 0, Qt::AlignVCenter);
    r->addStretch(1);
    Column()->addLayout(r);
}

// Uses a grid of its own, so neither the open amount grid nor what Grid() returns is changed by
// it. All twelve edits carry the same Tag.
void TFormRowBuilder::Months(const TFormRow& Row) {
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(2, 1);
    const QString grid = QLatin1String(Row.Key);
    const auto label = [this](const QString& Text) {
        QLabel* l = NewLabel(FParent, Text);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    for (int m = 1; m <= 12; ++m) {
        QString text = RomanMonth(m);
        // Month 9 reads "IX / III kwartał", as 9 / 3 is the third quarter.
        if (Row.Quarters && m % 3 == 0)
            text += QStringLiteral(" / ") + RomanMonth(m / 3) + QStringLiteral(" kwartał");
        // Six months per column pair: month 8 goes to row 1, with its label in column 2 and its
        // edit in column 3.
        const int r = (m - 1) % 6;
        const int c = m <= 6 ? 0 : 2;
        g->addWidget(label(text), r, c);
        // Without a naming function, the prefix is followed by the Roman number: "Grid" and month
        // 8 give "GridVIII".
        const QString name = FMonthName ? FMonthName(grid, m) : grid + RomanMonth(m);
        // The temporary byte array lives until the end of this statement, long enough for NewEdit
        // to copy the name.
        g->addWidget(NewEdit(FParent, name.toLatin1().constData(), Row.Tag), r, c + 1);
    }
    if (Row.Key2) {
        // Row 6 is the first one below the months, so the total stands under December.
        g->addWidget(label(QStringLiteral("Razem")), 6, 2);
        g->addWidget(NewEdit(FParent, Row.Key2, Row.Tag2), 6, 3);
    }
    Column()->addLayout(g);
}

void TFormRowBuilder::Total(const TFormRow& Row) {
    auto* r = new QHBoxLayout;
    r->setSpacing(4);
    r->addWidget(NewCaption(FParent, Utf8(Row.Text)));
    r->addWidget(NewLabel(FParent, Utf8(Row.Text2), Row.Key2));
    r->addStretch(1);
    r->addWidget(NewEdit(FParent, Row.Key, Row.Tag));
    Column()->addLayout(r);
}

// For this kind Link and More name the rectangles behind the buttons, not links. Key2 decides
// whether there is a second button.
void TFormRowBuilder::Buttons(const TFormRow& Row) {
    QHBoxLayout* r = NewRow(FParent);
    r->setSpacing(FLook.ButtonSpacing);
    r->addStretch(1);
    r->addWidget(NewRectangleButton(FParent, Row.Link, Row.Key, Utf8(Row.Text), Row.Tag));
    if (Row.Key2) r->addWidget(NewRectangleButton(FParent, Row.More, Row.Key2, Utf8(Row.Text2), Row.Tag2));
}

} // namespace uAsystentFormRows
