#pragma once
// Choice controls: one check box for an element of fewer than two items, else a framed group of radio
// buttons (one choice) or check boxes (several). They write their value at once on every change and
// recalculate; default items ("^") are pre-selected on empty values, and a chosen radio button is cleared
// by clicking it again.

#include "Reduvizuzereri/windows/data_form_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

class QTimer;

namespace RycoPrep {

// Read-only: the mouse and keys do nothing; the arrow keys still move the focus like Tab.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    bool IsReadOnly() const { return FIsReadOnly; }
    void SetIsReadOnly(bool V) { FIsReadOnly = V; }

protected:
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;

private:
    bool FIsReadOnly = false;
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
    bool IsReadOnly() const { return FIsReadOnly; }
    void SetIsReadOnly(bool V) { FIsReadOnly = V; }
    QString GroupName;
Q_SIGNALS:
    void SpaceOnChecked();

protected:
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;

private:
    bool FIsReadOnly = false;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
};

class TCustomSingleSelection : public TSimpleControl {
    Q_OBJECT
public:
    using TSimpleControl::TSimpleControl;
    virtual QString GetCheckedText() = 0;
    bool IsDataEmpty() override { return FIsAutoChecked || TSimpleControl::IsDataEmpty(); }

protected:
    int FCheckElemWidth = 0;
    bool FIsAutoChecked = false;
};

class TSingleSelection : public TCustomSingleSelection {
    Q_OBJECT
public:
    using TCustomSingleSelection::TCustomSingleSelection;
    void Prepare() override;
    QString GetCheckedText() override;
    bool IsInputModified() override { return GetCheckedText() != FCheckedAsTextOrg; }
    void RefreshValue(bool Force) override;
    void InitDefaultValues() override;
    bool GetReadOnly() override { return FCheckbox->IsReadOnly(); }
    void SetReadOnly(bool Value) override;
    void SetFocus() override;
    void DataChanged(TValueData* Node) override;
    TCheckBox* CheckBox() const { return FCheckbox; }

private:
    void CheckChanged();
    TCheckBox* FCheckbox = nullptr;
    QString FCheckedAsTextOrg;
};

class TCustomSelectionElementsGroup : public TSimpleControl {
    Q_OBJECT
public:
    using TSimpleControl::TSimpleControl;
    void Prepare() override;
    virtual QString GetCheckedAsText();
    virtual void SetCheckedAsText(const QString& Value);
    QString CheckedAsText() { return GetCheckedAsText(); }
    void RefreshValue(bool Force) override;
    bool IsInputModified() override { return GetCheckedAsText() != FCheckedAsTextOrg; }
    void InitDefaultValues() override;
    bool GetReadOnly() override;
    void SetReadOnly(bool Value) override;
    void SetFocus() override;
    void DataChanged(TValueData* Node) override;
    bool IsDataEmpty() override { return FIsAutoChecked || TSimpleControl::IsDataEmpty(); }
    TGroupBox* Group() const { return FGroup; }
    const QList<QAbstractButton*>& CheckControls() const { return FCheckControls; }

protected:
    virtual void CreateButtons() = 0;
    void CheckChanged();
    void setChecked(QAbstractButton* B, bool V);
    TGroupBox* FGroup = nullptr;
    QList<QAbstractButton*> FCheckControls;
    QString FCheckedAsTextOrg;
    bool FIsAutoChecked = false;
    bool FLoading = false;
};

class TChoiceElementsGrop : public TCustomSelectionElementsGroup {
    Q_OBJECT
public:
    using TCustomSelectionElementsGroup::TCustomSelectionElementsGroup;
    ~TChoiceElementsGrop() override;
    void SetFocus() override;
    // Clears the choice after the button has finished its own click handling.
    void RadioToggle(bool FromTimer);

protected:
    void CreateButtons() override;

private:
    QTimer* FClickTimer = nullptr;
    QAbstractButton* FPressedChecked = nullptr;
};

class TSelectionElementsGroup : public TCustomSelectionElementsGroup {
    Q_OBJECT
public:
    using TCustomSelectionElementsGroup::TCustomSelectionElementsGroup;

protected:
    void CreateButtons() override;
};

} // namespace RycoPrep
