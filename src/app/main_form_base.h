#pragma once
// What the application core, the settlement controller and the message receiver ask of the form view laid
// over a main window (the window itself is app/utils/main_form_base.h). The views derive from these; tests
// use doubles.

#include "app/utils/main_form_base.h"
#include "app/utils/message_type.h"
#include "transfer/data_transfer_intf.h"

#include <QString>

#include <memory>
#include <vector>

class TPITFormul;
class THiddenMessagesModule;

// The kind of message a data-transfer message's weight gives (mteNull for a weight outside the four).
TMessageTypeEnum MessageTypeOfWeight(TDataTransferErrorWeight Weight);
// Pages in a row: 1 to 6, or all pages of the form in one row.
enum class TWidokStronyMode { wsm1Page, wsm2Page, wsm3Page, wsm4Page, wsm5Page, wsm6Page, wsmLine };

// One field control of the form view, as the controller lists, refreshes and focuses it.
class IFormulControl {
public:
    virtual ~IFormulControl() = default;
    virtual void UpdateControl() = 0;
    virtual void CreateSubFieldForm() {}
    // The box the focus moves to from this one; WithoutOrder walks all boxes of the form, not its field
    // order.
    virtual IFormulControl* FindNextControl(bool Reverse, bool WithoutOrder) { return nullptr; }
    virtual IDataTransferItem* DataTransferItem() const = 0;
    virtual TPITFormul* PITFormul() const = 0;
    // The layout record's symbol of the box.
    virtual QString LayoutSymbol() const { return {}; }
    virtual bool IsSubFieldControl() const { return false; }
    // The on-screen control: whether there is one, and its state.
    virtual bool HasOnScreenControl() const { return true; }
    virtual bool OnScreenEnabled() const { return true; }
    virtual void SetOnScreenVisible(bool Value) {}
    virtual bool IsFocused() const { return false; }
    virtual void SetFocus() {}
    // Leaves the editor, so that what was typed is committed.
    virtual void ResetFocus() {}
};

// A page view of one form tab, as the controller lists, activates and caches it.
class IWidokStronFormularzy {
public:
    virtual ~IWidokStronFormularzy() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool Value) = 0;
    virtual TPITFormul* GetFormul() const = 0;
    virtual void SetZoom(int Value) {}
    virtual void SetWidokStronyMode(TWidokStronyMode Value) {}
    virtual void HideSubFieldPanel() {}
    virtual void ReleasePageBitmaps() {}
    // A view may make its field controls only when first shown; these make them now.
    virtual void BuildControls() {}
    virtual bool ControlsBuilt() const { return true; }
    // Before they are made: the boxes the controls would show, in the order of the window's control list
    // (a box, then its sub-fields' boxes), with whether each would be enabled; false when that cannot be
    // told without making them.
    struct TUnbuiltBox {
        TIntfPtr<IDataTransferItem> Item;
        bool Enabled = false;
        bool SubField = false;
    };
    virtual bool UnbuiltBoxes(std::vector<TUnbuiltBox>& Out) { return false; }
    // Before they are made: what a refresh of the boxes does beyond themselves (the form's own reaction).
    virtual void UpdateUnbuilt() {}
};

// One line of the message panel.
class TFormulMessage {
public:
    // Nullptr when a control is given whose on-screen control is missing or disabled.
    static std::unique_ptr<TFormulMessage> CanCreate(TMessageTypeEnum MessageType, const QString& Text,
                                                     const QString& TextEx, TPITFormul* Formul,
                                                     IFormulControl* Control, THiddenMessagesModule* Hidden,
                                                     int Code);
    TMessageTypeEnum MessageType = mteNull;
    // BaseText as made; Text as shown, rewritten by the owner of an all-messages panel.
    QString BaseText, Text, TextEx;
    TPITFormul* Formul = nullptr;
    IFormulControl* Control = nullptr;
    // The box of a view whose controls are not made yet, in place of its control.
    IDataTransferItem* Item = nullptr;
    bool ItemIsSubField = false;
    int Code = 0;
    bool Hidden = false;
    QString Key; // filled when the message enters a list
};

class TMessagePanel {
public:
    virtual ~TMessagePanel() = default;
    // Its update event fires unless WithoutEvent.
    virtual void Clear(bool WithoutEvent) = 0;
    virtual void Add(std::unique_ptr<TFormulMessage> Message) = 0;
    virtual void UpdatePanel() = 0;
    // Messages shown (all kinds).
    virtual int CountAll() const = 0;
};
