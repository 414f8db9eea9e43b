#pragma once
// What the topic frames built in code are made of: the small controls carrying the designed names and
// Tags, and the builder that lays out a frame's table of rows (question, kind of answer, control name,
// legal-basis link, help) with them, in the look of the frame.

#include <QString>
#include <Qt>

#include <functional>
#include <span>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace uAsystentControls {
class TCheckBox;
class TEdit;
class TLabel;
class TSpeedButton;
} // namespace uAsystentControls

namespace uAsystentFormRows {

// A control that takes no place in the frame's keyboard order of Tags.
constexpr int kNoTag = -1;

// A block: a named widget of the frame's column with its own column of rows.
QWidget* NewBlock(QVBoxLayout* Column, const char* Name);
// A named part of a block, with no margins of its own, added to the block's column.
QWidget* NewPart(QWidget* Block, const char* Name);
// A row added to a block's column.
QHBoxLayout* NewRow(QWidget* Block);
// A grid added to a block's column.
QGridLayout* NewGrid(QWidget* Block, int HSpacing, int VSpacing);
// A wrapping caption.
QLabel* NewLabel(QWidget* Parent, const QString& Text, const char* Name = nullptr);
// A caption on one line, bold for a heading.
QLabel* NewCaption(QWidget* Parent, const QString& Text, const char* Name = nullptr, bool Bold = false);
// A link label (help, legal basis, "więcej >").
uAsystentControls::TLabel* NewLink(QWidget* Parent, const char* Name, const QString& Text);
uAsystentControls::TEdit* NewEdit(QWidget* Parent, const char* Name, int Tag);
uAsystentControls::TCheckBox* NewCheckBox(QWidget* Parent, const char* Name, const QString& Text, int Tag);
// A help button; its picture comes with its help entry.
uAsystentControls::TSpeedButton* NewHelpButton(QWidget* Parent, const char* Name);
// A button on its own painted rectangle, as large as its text's lines.
QWidget* NewRectangleButton(QWidget* Parent, const char* Rect, const char* Name, const QString& Text,
                            int Tag);

// The Roman number of a month 1 to 12, as the monthly edits' names and captions carry it.
QString RomanMonth(int Month);

// What one row of a frame's table builds.
enum class TRowKind {
    Block,    // a block named Key; the rows after it go into it
    Part,     // a part of the current block named Key; the rows after it go into it
    Text,     // a wrapping caption (named Key)
    Heading,  // a bold caption on a row of its own (named Key)
    Line,     // the text (named Key2, bold for Bold), its link, and at the row's end the More link, the
              // Help button and the amount edit Key
    Check,    // the check box Key with its caption, followed by its link
    Amount,   // the text (with its links) and the amount edit Key, in one grid with the amounts next to it;
              // without a text the frame puts its own caption into the grid's row
    Choice,   // the caption and the check boxes Key and Key2 (Text, Text2) across a row of the grid
    GridMore, // the More link at the end of a row across the grid
    Checks,   // the check boxes Key and Key2 with their captions Text and Text2, the first one's Help button
              // between them, then the More link
    Months,   // the twelve monthly edits of the grid Key down two columns, with the total edit Key2
    Question, // a question with links (an own label named Key), wrapping at the block's width
    Note,     // a wrapping own label named Key
    Total,    // the text, the caption Key2 (Text2) and at the row's end the amount edit Key
    Buttons,  // at the row's end the button Key on its rectangle Link, and the button Key2 on More
};

// One row of a frame's table; the texts are UTF-8.
struct TFormRow {
    TRowKind Kind;
    const char* Text = nullptr;
    const char* Key = nullptr;
    int Tag = kNoTag;
    // The link after the text (legal basis): its name and text; the rectangle of a button.
    const char* Link = nullptr;
    const char* LinkText = nullptr;
    // The "więcej >" link at the row's end (or another text in MoreText); the rectangle of a second button.
    const char* More = nullptr;
    const char* MoreText = nullptr;
    const char* Help = nullptr;
    // The second check box, the total's edit, the caption's name.
    const char* Key2 = nullptr;
    int Tag2 = kNoTag;
    const char* Text2 = nullptr;
    // A link after an amount's edit, in the grid's third column.
    const char* After = nullptr;
    // The caption before a choice's check boxes.
    const char* Caption = nullptr;
    // Months: the third month of each quarter tells its quarter.
    bool Quarters = false;
    bool Bold = false;
};

// How a frame lays its rows out.
struct TRowLook {
    int LineSpacing = 6;
    int CheckSpacing = 6;
    int ButtonSpacing = 6;
    // The gap between two check boxes of a row.
    int CheckGap = 0;
    // The alignment of a link in its row.
    Qt::Alignment LinkAlign = {};
    // A text followed by a link stays on one line, so that the link follows it.
    bool OneLineBeforeLink = false;
    // An amount's caption: the spacing of its text and links (-1: the style's), a stretch after its link.
    int CaptionSpacing = -1;
    bool StretchAfterLink = false;
    Qt::Alignment EditAlign = {};
    // The width a choice's caption keeps at least.
    int ChoiceCaptionWidth = 0;
};

// Lays a frame's table out, block by block, in the table's order.
class TFormRowBuilder {
public:
    // NewBlock makes the block a Block row names; MonthName names a monthly edit (grid prefix, month 1-12).
    TFormRowBuilder(std::function<QWidget*(const char* Name)> NewBlock, const TRowLook& Look,
                    std::function<QString(const QString& Grid, int Month)> MonthName = {});
    void Build(std::span<const TFormRow> Rows);
    // The block or part the next row goes into.
    QWidget* Current() const { return FParent; }
    void SetCurrent(QWidget* Parent);
    // The grid of the amounts built last.
    QGridLayout* Grid() const { return FLastGrid; }

private:
    void Line(const TFormRow& Row);
    void Amount(const TFormRow& Row);
    void Checks(const TFormRow& Row);
    void Choice(const TFormRow& Row);
    QGridLayout* AmountGrid();
    void Months(const TFormRow& Row);
    void Total(const TFormRow& Row);
    void Buttons(const TFormRow& Row);
    QVBoxLayout* Column() const;

    std::function<QWidget*(const char*)> FNewBlock;
    TRowLook FLook;
    std::function<QString(const QString&, int)> FMonthName;
    QWidget* FBlock = nullptr;
    QWidget* FParent = nullptr;
    QGridLayout* FGrid = nullptr;
    QGridLayout* FLastGrid = nullptr;
    int FGridRow = 0;
};

} // namespace uAsystentFormRows
