#pragma once
// The one-line editor of text, number, amount and date boxes: plain text while edited, the character
// boxes of the paper form while idle, a text squeezed to fit its box.

#include "ui/formview/control_interface.h"

#include <QLineEdit>

#include <optional>

class TPITFormul;

// The sound a box that takes no typing makes for a typed key (the system's beep); a test listens in with its
// own. Returns the one it replaces.
using TFormulEditBeep = void (*)();
TFormulEditBeep SetFormulEditBeep(TFormulEditBeep Beep);

// A text pasted into an amount box, as it is then read as typed: without the blanks and tabs around it,
// dots before groups of three digits gone, and a last dot before one, two or four and more digits made the
// decimal separator ("12.50 zł" gives "12,50 zł", "1.234.56" "1234,56", "1.234" "1234").
QString PastedAmountText(const QString& Text, QChar DecimalSeparator);

class TFormulEdit : public TFormulWidgetEditor<QLineEdit> {
public:
    TFormulEdit(TFormulControl* FormulControl, const QString& StyleLookup);
    ~TFormulEdit() override;

    // IControlInterface
    void SetTextAlign(Qt::Alignment Value) override;
    void SetControlScale(float Value) override;
    TControlType GetControlType() override { return ctFormulEdit; }
    QString GetSelText() override { return selectedText(); }
    void PasteFromClipboard() override;
    void DeleteSelection() override;
    void SelectAll() override { selectAll(); }
    void CopyToClipboard() override { copy(); }
    void CutToClipboard() override { cut(); }
    void SetReadOnly(bool Value) override { setReadOnly(Value); }
    bool GetReadOnly() override { return isReadOnly(); }
    void SetText(const QString& Value) override;
    QString GetText() override;
    float GetWidth() override { return float(width()); }
    float GetHeight() override { return float(height()); }
    void SetSelStart(int Value) override;
    void KeyDownBeforePopupMenu(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) override;

    void SetCaretOnStart(bool SelectAll);
    void SetCaredOnEnd(bool SelectAll);
    QString UnfocusText() const { return FUnfocusText; }
    void SetUnfocusText(const QString& Value);
    // Squeezes the text into the box: first across (the font's stretch), then smaller.
    void FitText();
    // The horizontal text scale of the last fit, 1 when the text fits.
    float HorizontalScale() const { return FHorzScale; }
    QString DrawText() const { return FDrawText; }
    // The idle text is painted one character per box.
    bool CellMode() const;
    // A number box selects its whole text at the release after a double click.
    bool SelectAllPending() const { return FSelectAll; }
    void setVisible(bool Visible) override;

    static constexpr float CIFMaxLengthLimit = 2;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    int MaxLength() const;
    bool FitsCells(const QString& Text) const;
    QString FormatText(const QString& Value, bool Add) const;
    QString AddSumPrefix(const QString& Text) const;
    void AutoCompleteText(const QString& Suggestion);
    // The rest of a suggestion put after the typed text, still selected: proposed, not yet taken.
    bool ProposalShown() const;
    // The suggestion the person chose, else only what was typed: a proposed rest goes.
    void TakeChosenSuggestion(bool Proposed);
    void UpdateFont();
    void SettingsSaved();
    void LayoutStyle();
    void FitTextFrom(double FloorSize);

    TPITFormul* FPITFormul = nullptr;
    QString FDrawText;
    float FOrgWidth = 0;
    float FHorzScale = 1;
    // What the last fitting left: fitting again from there changes nothing, so an unchanged box is not
    // measured again.
    struct TFitted {
        QString Text;
        QFont Font;
        QSize Size;
        float OrgWidth = 0, HorzScale = 1;
        double FloorSize = 0;
    };
    std::optional<TFitted> FFitted;
    double FStartFontSize = 0;
    bool FSelectAll = false;
    // Where the proposed rest of a suggestion begins (-1: none shown).
    int FProposedFrom = -1;
    QString FTextTemp;
    QString FUnfocusText;
    bool FRemoveOnSettingsSave = false;
    uiplatform::TBrush* FForeground = nullptr;
};
