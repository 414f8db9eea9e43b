/*
 * Declares a searchable list of organisation cards and the window that offers it as a choice.
 * TOPPFrame holds the search field, the random button and the cards and keeps the chosen
 * organisation in FResult; a TOPPVisualItem points back to its frame and its item. OnSelect tells
 * the owner that a choice was made, and ShowOPPListForm hands it to its caller as a plain record.
 */
#pragma once
// The organisation list: cards of the built-in organisations with search, a random pick and the default
// mark, in a frame and in the modal chooser window.

#include "ui/controls/base_windows.h"

#include "app/utils/opp_record.h"

#include <QFrame>

#include <functional>
#include <vector>

// Only pointers and references to these are used here, so the names suffice; FResult is a
// TOPPRecord by value and needs the full type.
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TDefaultOPPButton;
class TFlatSearchEdit;
class TOPPFrame;
class TOPPItem;
class TOPPModule;
namespace uComponents {
class TLabel;
class TSpeedButton;
} // namespace uComponents

class TOPPVisualItem : public QFrame {
public:
    TOPPVisualItem(TOPPFrame* Frame, TOPPItem* Item, bool Selectable, bool OnlyOneItem);
    TOPPItem* Item() const { return FItem; }
    TDefaultOPPButton* DefaultButton() const { return FDefaultButton; }
    uComponents::TSpeedButton* ResetButton() const { return FResetButton; }
    QPushButton* SelectButton() const { return FSelectButton; }
    QLabel* Picture() const { return FPicture; }
    uComponents::TLabel* NameLabel() const { return FName; }
    uComponents::TLabel* WWWLabel() const { return FWWW; }
    uComponents::TLabel* EmailLabel() const { return FEmail; }
    uComponents::TLabel* MoreLabel() const { return FMore; }
    void MarkDefault(const QString& DefaultKRS);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdatePicture();

    TOPPFrame* FFrame;
    TOPPItem* FItem;
    QLabel* FPicture;
    QImage FImage;
    uComponents::TLabel* FName;
    // These start null, so users of their accessors have to allow for null; FPicture and FName
    // have no initialiser and must be set by the constructor.
    uComponents::TLabel* FWWW = nullptr;
    uComponents::TLabel* FEmail = nullptr;
    uComponents::TLabel* FMore = nullptr;
    TDefaultOPPButton* FDefaultButton = nullptr;
    uComponents::TSpeedButton* FResetButton = nullptr;
    QPushButton* FSelectButton = nullptr;
};

class TOPPFrame : public uFrameInternal::TFrame {
public:
    // Module: the core's organisation module when none is given.
    TOPPFrame(QWidget* AOwner, bool Selectable, bool OnlyOneItem, TOPPModule* Module = nullptr);
    ~TOPPFrame() override;

    TOPPModule* Module() const { return FModule; }
    // The chosen organisation; empty until "Wybierz".
    const TOPPRecord& Result() const { return FResult; }
    // Runs after "Wybierz" (the chooser window closes).
    std::function<void()> OnSelect;

    void Fill();
    void MarkDefault();
    void RandomButtonClick();
    void Select(TOPPItem* Item);
    static bool Matches(const TOPPItem& Item, const QString& UpperText);

    const std::vector<TOPPVisualItem*>& Cards() const { return FCards; }
    QWidget* TopBar() const { return FTopBar; }
    TFlatSearchEdit* SearchEdit() const { return FSearchEdit; }
    QPushButton* RandomButton() const { return FRandomButton; }
    QLabel* EmptyLabel() const { return FEmptyLabel; }
    QScrollArea* ScrollBox() const { return FScrollBox; }
    bool RandomMode() const { return FRandomMode; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TOPPModule* FModule;
    bool FSelectable, FOnlyOneItem;
    bool FRandomMode = false;
    TOPPItem* FLastDrawn = nullptr;
    // Result() returns a reference to this member, so copy it before the frame goes away.
    TOPPRecord FResult;
    QWidget* FTopBar;
    TFlatSearchEdit* FSearchEdit;
    QPushButton* FRandomButton;
    QLabel* FEmptyLabel;
    QScrollArea* FScrollBox;
    QWidget* FCardsHolder;
    QVBoxLayout* FCardsLayout;
    // Cards() returns this vector itself, so a loop over it must not run anything that adds or
    // removes cards.
    std::vector<TOPPVisualItem*> FCards;
};

class TFormulTooltipOPPListForm : public TFormInternal {
public:
    // The flags come in the opposite order to TOPPFrame and ShowOPPListForm. Both are bool, so a
    // swap compiles silently: (true, false) sets OnlyOneItem here but Selectable there.
    TFormulTooltipOPPListForm(QObject* AOwner, bool OnlyOneItem, bool Selectable,
                              TOPPModule* Module = nullptr);
    TOPPFrame* Frame() const { return FFrame; }
    QPushButton* CloseButton() const { return FCloseButton; }

private:
    TOPPFrame* FFrame;
    QPushButton* FCloseButton;
};

// Shows the chooser modally over AOwner; Record is the organisation chosen (empty when none was).
bool ShowOPPListForm(QObject* AOwner, bool Selectable, bool OnlyOneItem, TOPPRecord& Record);
