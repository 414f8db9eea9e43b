#pragma once
// The controls manager turns one schema form into live data-entry controls inside a host container, for one
// PIT type and one person, and answers the editing window: modified, may it close, which control holds a
// data path, put the focus there. It also owns the callout in which an amount lists its values for all PIT
// types. The interfaces all data-entry controls share are here too.

#include "Reduvizuzereri/types_and_consts.h"

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QTimer;

namespace RycoPrep {

class TRycoData;
class TRycoDataDef;
class TElementDef;
class TFormDef;
class TSimpleDef;
class TControlsManager;
class TSimpleControl;

class IDataControl {
public:
    virtual ~IDataControl() = default;
    virtual bool IsDataEmpty() = 0;
    virtual bool IsDataModified() = 0;
    virtual void InitDefaultValues() = 0;
    virtual int DeleteDataValues() = 0;
};

class ISimpleControl {
public:
    virtual ~ISimpleControl() = default;
    virtual bool IsDataEmpty() = 0;
    virtual void SetFocus() = 0;
    virtual QString GetDataPathFor(TPITType PITType) = 0;
    virtual QString GetDataPath() = 0;
    virtual TSimpleDef* GetSimpleDef() const = 0;
    virtual void RefreshValue(bool Force) = 0;
};

// Layout: with Qt layouts a control lays out its children by activating its layout.
class IAlignControl {
public:
    virtual ~IAlignControl() = default;
    virtual void AlignControls() = 0;
    virtual void AdjustHeight() = 0;
    virtual float GetContentHeight() = 0;
};

class IComplexControl {
public:
    virtual ~IComplexControl() = default;
    virtual TElementDef* GetElementDef() const = 0;
    virtual TControlsManager* GetControlsManager() const = 0;
    virtual bool IsDataEmpty() = 0;
    virtual bool IsDataModified() = 0;
};

class IControlsManager {
public:
    virtual ~IControlsManager() = default;
    virtual void SetParentControl(QWidget* Control) = 0;
    virtual QWidget* GetParentControl() const = 0;
    virtual TRycoData* GetRycoData() const = 0;
    virtual TFormDef* GetFormDef() const = 0;
    virtual TRycoDataDef* GetFormSchema() const = 0;
    virtual void SetPITType(TPITType T) = 0;
    virtual TPITType GetPITType() const = 0;
    virtual bool GetAutoCreateGlobalValueData() const = 0;
    virtual void CreateControls() = 0;
    virtual void UpdateLayout() = 0;
    virtual bool FindSimpleControlByPath(const QString& Path, ISimpleControl*& Control) = 0;
    virtual bool FocusToControlByPath(const QString& Path) = 0;
    virtual bool CanClose() = 0;
    virtual bool IsDataModified() = 0;
};
using IControlsManagerPtr = std::shared_ptr<IControlsManager>;

// One build target: the container, the element whose children are built there and the manager.
struct TComplexControlInternal {
    QWidget* FControl = nullptr;
    TElementDef* FElementDef = nullptr;
    TControlsManager* FControlManager = nullptr;
    static TComplexControlInternal Create(QWidget* Control, TElementDef* ElementDef,
                                          TControlsManager* Manager);
    // From a composite's item content: its element and manager (none for another control).
    static TComplexControlInternal Create(QWidget* Control);
    operator QWidget*() const { return FControl; }
    float GetMinWidth() const { return 800; }
    void InitDefaultValues() const;
    // Puts a new control into the container (a composite's content may put it into a row).
    void AddChild(QWidget* Child) const;
};

// The children helpers over the direct children with the interfaces.
void InitChildrenDefaults(QWidget* Control);
bool ChildrenDataEmpty(QWidget* Control);
bool ChildrenDataModified(QWidget* Control);
int DeleteChildrenData(QWidget* Control);
void AlignChildren(QWidget* Control);
float FitHeightToChildren(QWidget* Control);
// The children of a container in the order the user sees them (its layout's order).
QList<QWidget*> ChildControls(QWidget* Control);

// The callout under an edit: the text, a close button, dragged with the mouse.
class TValuesPanel : public QFrame {
    Q_OBJECT
public:
    explicit TValuesPanel(QWidget* Parent = nullptr);
    QString Text() const;
    void SetText(const QString& T);
    QLabel* Label() const { return FLabel; }

protected:
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;

private:
    QLabel* FLabel;
    bool FIsDown = false;
    QPoint FLastMousePos;
};

class TControlsManager : public IControlsManager {
public:
    TControlsManager(TFormDef* Form, TPITType PITType, TRycoData* Data, QWidget* Parent, TKogoData Kogo,
                     bool AutoCreateGlobalValueData);
    ~TControlsManager() override;

    void SetParentControl(QWidget* Control) override;
    QWidget* GetParentControl() const override { return FParentControl; }
    TRycoData* GetRycoData() const override { return FRycoData; }
    TFormDef* GetFormDef() const override { return FFormDef; }
    TRycoDataDef* GetFormSchema() const override;
    void SetPITType(TPITType T) override { FPITType = T; }
    TPITType GetPITType() const override { return FPITType; }
    bool GetAutoCreateGlobalValueData() const override { return FAutoCreateGlobalValueData; }
    void CreateControls() override;
    void UpdateLayout() override;
    bool FindSimpleControlByPath(const QString& Path, ISimpleControl*& Control) override;
    bool FocusToControlByPath(const QString& Path) override;
    bool CanClose() override;
    bool IsDataModified() override;

    TKogoData Kogo() const { return FKogo; }
    TRycoData* RycoData() const { return FRycoData; }
    TFormDef* FormDef() const { return FFormDef; }
    TRycoDataDef* RycoDataDef() const { return GetFormSchema(); }
    TPITType PITType() const { return FPITType; }

    void BuildControls(const TComplexControlInternal& Target, TKogoData Kogo);
    void ShowValuesPanel(bool Show, TElementDef* Element, const QString& Text, QLineEdit* Edit);
    TValuesPanel* ValuesPanel() const { return FValuePanel; }
    QWidget* GetOwnerForm() const;

    // A simple control hears only the changes of its own path.
    void RegisterSimpleControl(TSimpleControl* C);
    void UnregisterSimpleControl(TSimpleControl* C);
    void InvalidatePaths() { FPathsDirty = true; }
    // Shows the schema's information messages gathered by the last calculation, each text once.
    void ShowInfoMessages();

private:
    void DataChanged(const QString& Path, class TTreeDataNode* Node);
    void FocusTimerTick();

    TFormDef* FFormDef;
    TRycoData* FRycoData;
    bool FIsCreated = false;
    QPointer<QWidget> FParentControl;
    TComplexControlInternal FInternalParentControl;
    TKogoData FKogo;
    QPointer<QWidget> FSimpleControlToSetFocus;
    QTimer* FTimerSimpleControlToSetFocus = nullptr;
    TPITType FPITType;
    bool FAutoCreateGlobalValueData = false;
    QPointer<TValuesPanel> FValuePanel;
    QList<TSimpleControl*> FSimpleControls;
    QHash<QString, QList<TSimpleControl*>> FByPath;
    bool FPathsDirty = true;
    int FListener = 0;
};

IControlsManagerPtr CreateControlsManager(TFormDef* Form, TPITType PITType, TRycoData* Data,
                                          bool AutoCreateGlobalValueData, TKogoData Kogo, QWidget* Parent);

} // namespace RycoPrep
