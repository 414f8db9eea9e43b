/*
 * Stacks widgets as control, item, title and content, and passes data and layout requests down
 * that stack. A TComplexControl keeps a vector of TItemRec blocks, and an item hands its questions
 * to its TComplexControlContent, which asks its own child widgets through the helpers of the
 * manager. The answers come back combined: empty when no child objects, modified when one child
 * says so or a deletion was noted on the way. Creation has two steps, the constructor and then
 * AfterConstruction, and the three subclasses differ in their occurrence bounds and in that second
 * step.
 */
#pragma once
// The schema's containers as composite controls: a group (always open, its edits in rows), a section (an
// expander the user opens and closes) and a list of repeated items (one block per entered item and a
// closed last block that adds one). Each item has a title bar with an optional button and a content into
// which the manager builds the element's children.

#include "Reduvizuzereri/windows/controls_manager.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>
#include <vector>

class QLabel;
class QMenu;
class QVBoxLayout;

namespace RycoPrep {

enum TTitlePanelButtonType { bt_none, bt_AddItem, bt_DelItem, bt_Expand, bt_Collapse };

class TTitlePanelButton : public QToolButton {
    Q_OBJECT
public:
    explicit TTitlePanelButton(QWidget* Parent);
    TTitlePanelButtonType ButtonType() const { return FButtonType; }
    void SetButtonType(TTitlePanelButtonType T);

private:
    TTitlePanelButtonType FButtonType = bt_none;
};

// The widget base has to stay first in the base list, since moc expects the QObject base there.
// The interface is found at run time with dynamic_cast, so a title takes part in AlignChildren
// without being known to it.
class TTitlePanel : public QFrame, public IAlignControl {
    Q_OBJECT
public:
    explicit TTitlePanel(QWidget* Parent);
    QString Text() const;
    void SetText(const QString& T);
    // A panel without a button answers bt_none, so callers can ask for the type without testing
    // Button() for null first.
    TTitlePanelButtonType ButtonType() const { return FButton ? FButton->ButtonType() : bt_none; }
    void SetButtonType(TTitlePanelButtonType T);
    std::function<void(TTitlePanel*)> OnClickButton;
    TTitlePanelButton* Button() const { return FButton; }
    QMenu* ButtonPopupMenu() const { return FButtonPopupMenu; }
    // The button's action, through the confirmation menu where data would go.
    void ButtonClick(bool FromMenu);

    // A title has no child controls to arrange, so both layout steps are empty and its height
    // follows from the size hint alone.
    void AlignControls() override {}
    void AdjustHeight() override {}
    float GetContentHeight() override { return float(sizeHint().height()); }

protected:
    void mousePressEvent(QMouseEvent* E) override;

private:
    QLabel* FLabel;
    TTitlePanelButton* FButton = nullptr;
    QMenu* FButtonPopupMenu = nullptr;
};

// TComplexControlInternal::AddChild recognises this class and hands children to AddChildControl
// instead of giving the widget a layout of its own. The content's parent must be its TItemRec,
// because the manager climbs from here to the element definition.
class TComplexControlContent : public QWidget, public IDataControl, public IAlignControl {
    Q_OBJECT
public:
    TComplexControlContent(QWidget* Owner, bool InRow);
    void AddChildControl(QWidget* Child);
    void FreeControls();
    // Both arguments are bit masks with bit 1u << type for a simple type. The manager passes 0 and
    // the bits of title, label and BR, and deletes a section or group that answers false.
    bool SimpleControlsExists(unsigned Required, unsigned Excluded);
    bool InRow() const { return FInRow; }

    bool IsDataEmpty() override { return ChildrenDataEmpty(this); }
    // Deleted values may leave no child that reports a change, so the flag alone is enough to make
    // the content count as modified.
    bool IsDataModified() override { return FIsDeletedDataValues || ChildrenDataModified(this); }
    void InitDefaultValues() override { InitChildrenDefaults(this); }
    int DeleteDataValues() override;
    void AlignControls() override { AlignChildren(this); }
    void AdjustHeight() override { FitHeightToChildren(this); }
    float GetContentHeight() override { return float(sizeHint().height()); }

private:
    QVBoxLayout* FLayout;
    bool FInRow;
    bool FIsDeletedDataValues = false;
};

// Edits side by side, wrapping to a new line 3 units below; the fields of one line get one height.
class TRowControl : public QWidget, public IDataControl, public IAlignControl {
    Q_OBJECT
public:
    explicit TRowControl(QWidget* Control);
    void AddControl(QWidget* Child);
    bool SimpleControlsExists(unsigned Required, unsigned Excluded);
    bool IsDataEmpty() override { return ChildrenDataEmpty(this); }
    // Unlike the content and the item, a row keeps no flag for deleted data: it is modified
    // exactly when one of its children says so.
    bool IsDataModified() override { return ChildrenDataModified(this); }
    void InitDefaultValues() override { InitChildrenDefaults(this); }
    int DeleteDataValues() override { return DeleteChildrenData(this); }
    void AlignControls() override { AlignChildren(this); }
    void AdjustHeight() override { FitHeightToChildren(this); }
    float GetContentHeight() override { return float(sizeHint().height()); }
};

class TComplexControl : public QFrame, public IDataControl, public IComplexControl, public IAlignControl {
    Q_OBJECT
public:
    enum TFrameType { ft_none, ft_thinLine, ft_line };
    enum TMode { ccm_Group, ccm_Expander, ccm_Items };

    // Has no Q_OBJECT, so it must be looked up with dynamic_cast; qobject_cast does not accept it.
    // Its parent widget has to be the TComplexControl, as the manager relies on that step when it
    // climbs from a content.
    class TItemRec : public QWidget, public IDataControl, public IAlignControl {
    public:
        TItemRec(TComplexControl* ComplexControl, bool InRow);
        TTitlePanel* Title() const { return FTitle; }
        TComplexControlContent* Content() const { return FContent; }
        bool Expanded() const { return FExpanded; }
        void SetExpanded(bool V);
        int Index() const;
        // An item without content answers true, so it is not mistaken for one that holds nothing
        // but captions.
        bool SimpleControlsExists(unsigned Required, unsigned Excluded) {
            return !FContent || FContent->SimpleControlsExists(Required, Excluded);
        }
        // Without content there is nothing entered, so the item counts as empty; IsDataModified
        // then depends on the item's own deletion flag.
        bool IsDataEmpty() override { return !FContent || FContent->IsDataEmpty(); }
        bool IsDataModified() override {
            return FIsDeletedDataValues || (FContent && FContent->IsDataModified());
        }
        void InitDefaultValues() override { InitChildrenDefaults(this); }
        int DeleteDataValues() override;
        void AlignControls() override { AlignChildren(this); }
        void AdjustHeight() override { FitHeightToChildren(this); }
        float GetContentHeight() override { return float(sizeHint().height()); }

    private:
        friend class TComplexControl;
        TComplexControl* FComplexControl;
        TTitlePanel* FTitle;
        TComplexControlContent* FContent;
        bool FExpanded = false;
        int FIndex = 0;
        bool FIsDeletedDataValues = false;
    };

    // A virtual call made in here would not reach the subclass, so whoever creates the control
    // must call AfterConstruction after new has returned, as makeComplex does.
    TComplexControl(const TComplexControlInternal& Target, int MinOccurs, int MaxOccurs,
                    TElementDef* ElementDef, TControlsManager* ControlsManager, TKogoData Kogo);
    ~TComplexControl() override;
    // The second step of creation: caption and first items (virtual).
    virtual void AfterConstruction();

    TFrameType FrameType() const { return FFrameType; }
    void SetFrameType(TFrameType V);
    int MinOccurs() const { return FMinOccurs; }
    int MaxOccurs() const { return FMaxOccurs; }
    TMode Mode() const;
    TElementDef* GetElementDef() const override { return FElementDef; }
    TControlsManager* GetControlsManager() const override { return FControlsManager; }
    TKogoData Kogo() const { return FKogo; }
    TPITType PITType() const;

    QString ItemCaption(int N) const;
    void SetText(const QString& T);
    int ItemCount() const { return int(FItems.size()); }
    TItemRec* Item(int I) const { return FItems[size_t(I)]; }
    // Adds an item (built when Expand; open unless ExpandIfNotEmpty and the data is empty).
    TItemRec* New(bool Expand, bool ExpandIfNotEmpty, bool InRow);
    void DeleteData(int Index);
    void Delete(int Index);
    void TitleButtonClick(TTitlePanel* Panel);
    void UpdateButtons();

    bool IsDataEmpty() override;
    bool IsDataModified() override;
    void InitDefaultValues() override { InitChildrenDefaults(this); }
    int DeleteDataValues() override;
    bool SimpleControlsExists(unsigned Required, unsigned Excluded);
    void AlignControls() override;
    void AdjustHeight() override {}
    float GetContentHeight() override { return float(sizeHint().height()); }

protected:
    QString FText;
    std::vector<TItemRec*> FItems;
    TElementDef* FElementDef;
    TControlsManager* FControlsManager;
    TFrameType FFrameType = ft_none;
    int FMaxOccurs;
    int FMinOccurs;
    TKogoData FKogo;
    bool FIsDeleteDataValues = false;
    QVBoxLayout* FLayout;
};

class TGroupBoxControl : public TComplexControl {
    Q_OBJECT
public:
    TGroupBoxControl(const TComplexControlInternal& Target, TElementDef* E, TControlsManager* M, TKogoData K)
        : TComplexControl(Target, 1, 1, E, M, K) {}
    void AfterConstruction() override;
};

class TExpander : public TComplexControl {
    Q_OBJECT
public:
    TExpander(const TComplexControlInternal& Target, TElementDef* E, TControlsManager* M, TKogoData K)
        : TComplexControl(Target, 0, 1, E, M, K) {}
    void AfterConstruction() override;
};

// The bounds tell the three subclasses apart: 0 to 9999 for a list, 0 to 1 for a section and
// exactly 1 for a group.
class TItems : public TComplexControl {
    Q_OBJECT
public:
    TItems(const TComplexControlInternal& Target, TElementDef* E, TControlsManager* M, TKogoData K)
        : TComplexControl(Target, 0, 9999, E, M, K) {}
    void AfterConstruction() override;
};

} // namespace RycoPrep
