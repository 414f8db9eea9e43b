#pragma once
// The simple data-entry controls of a schema form: the common base bound to one value of the entered data,
// the edit boxes by value type (filter, width, prompt, alignment), the caption-only elements and the line
// break. An edit shows the formatted output while not edited and the raw input while it has the focus;
// leaving it commits the text, recalculates and shows the result with its error marker.

#include "Reduvizuzereri/windows/controls_manager.h"

#include <QLineEdit>
#include <QWidget>

class QLabel;

namespace RycoPrep {

class TValueData;

class TCustomControlElement : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual bool TakesOwnLine() { return true; }
    virtual bool CanShareRow() { return false; }
    virtual QString GetDataPathFor(TPITType PITType) = 0;
    virtual QString GetDataPath() = 0;
    virtual void RefreshValue(bool Force) {}
    virtual TErrRec CommitInput() { return TErrRec(); }
    virtual bool IsInputModified() { return false; }
    virtual bool GetReadOnly() { return true; }
    virtual void SetReadOnly(bool Value) {}
    virtual void ShowValues(bool Show) {}
};

class TSimpleControl : public TCustomControlElement,
                       public IDataControl,
                       public ISimpleControl,
                       public IAlignControl {
    Q_OBJECT
public:
    TSimpleControl(const TComplexControlInternal& ParentComplex, TSimpleDef* ElementDef, TKogoData Kogo);
    ~TSimpleControl() override;
    // The second step of creation (the virtual preparation); the manager calls it.
    void Init();

    TControlsManager* ControlManager() const { return FParentComplex.FControlManager; }
    TSimpleDef* SimpleDef() const { return FSimpleDef; }
    TSimpleDef* GetSimpleDef() const override { return FSimpleDef; }
    TPITType PITType() const;
    const TComplexControlInternal& ParentComplex() const { return FParentComplex; }
    TComplexControlInternal& ParentComplexRef() { return FParentComplex; }
    TKogoData Kogo() const { return FKogo; }

    // The control's value, found (or created) at its data path each time: an item deleted elsewhere or an
    // undo never leaves it holding a freed node.
    TValueData* GetValueData(bool Create);
    std::unique_ptr<TValueData> GetTemporaryValue(const QString& Name);

    bool TakesOwnLine() override;
    QString GetDataPathFor(TPITType PITType) override;
    QString GetDataPath() override;
    bool SimpleControlsExists(unsigned Required, unsigned Excluded) const;
    virtual bool IsResultData() { return false; }
    void SetTopGap(int G);

    virtual void Prepare();
    void InitDefaultValues() override {}
    int DeleteDataValues() override;
    void AdjustHeight() override {}
    void AlignControls() override {}
    float GetContentHeight() override { return float(sizeHint().height()); }
    virtual void DataChanged(TValueData* Node) {}
    bool IsDataEmpty() override;
    bool IsDataModified() override;
    void SetFocus() override {}
    void RefreshValue(bool Force) override {}
    // How often DataChanged ran (tests count it).
    int DataChangedCalls = 0;

protected:
    // Recalculates the schema with this control's value as sender, then shows any information messages.
    void Recalculate(TValueData* V);
    TComplexControlInternal FParentComplex;
    TSimpleDef* FSimpleDef;
    TKogoData FKogo;
};

// The edit box: its focus changes reach the element.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    // The box holds its window's focus, also while the window is not the active one.
    bool InEdit() const;
Q_SIGNALS:
    void Entered();
    void Exited();

protected:
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
};

class TCustomEditElement : public TSimpleControl {
    Q_OBJECT
public:
    using TSimpleControl::TSimpleControl;
    bool CanShareRow() override { return !TakesOwnLine(); }
    bool GetReadOnly() override;
    void SetReadOnly(bool Value) override;
    void SetFocus() override;
    void Prepare() override;
    void RefreshValue(bool Force) override;
    TErrRec CommitInput() override;
    bool IsInputModified() override;
    void ShowValues(bool Show) override;
    void DataChanged(TValueData* Node) override;

    virtual void EditEnter();
    virtual void EditExit();
    virtual QString GetOutputText(bool GenErrOutputText);
    virtual QString GetInputText();
    virtual QString SetInputText(const QString& Text);
    virtual bool IsValueEnabled();

    TEdit* Edit() const { return FEdit; }
    QLabel* Label() const { return FLabel; }
    bool HasReadOnlyShade() const { return FReadOnlyRect != nullptr; }

protected:
    // The box's width, character filter and prompt of the kind.
    virtual void PrepareKind() {}
    void SetCharFilter(const QString& Chars);
    void SetBoxWidthOf(const QString& Sample);
    void ShowText(const QString& T);
    void ApplyEnabled();
    TEdit* FEdit = nullptr;
    QLabel* FLabel = nullptr;
    int FEditOrgExtWidth = 200;
    QWidget* FReadOnlyRect = nullptr;
    QString FEditOrgText;
};

class TTekstEdit : public TCustomEditElement {
    Q_OBJECT
public:
    using TCustomEditElement::TCustomEditElement;

protected:
    void PrepareKind() override;
};
class TComboEdit : public TTekstEdit {
    Q_OBJECT
public:
    using TTekstEdit::TTekstEdit;
};
class TNIPEdit : public TTekstEdit {
    Q_OBJECT
public:
    using TTekstEdit::TTekstEdit;

protected:
    void PrepareKind() override;
};
class TPESELEdit : public TTekstEdit {
    Q_OBJECT
public:
    using TTekstEdit::TTekstEdit;

protected:
    void PrepareKind() override;
};
class TNIPPESELEdit : public TTekstEdit {
    Q_OBJECT
public:
    using TTekstEdit::TTekstEdit;

protected:
    void PrepareKind() override;
};
class TDateEdit : public TTekstEdit {
    Q_OBJECT
public:
    using TTekstEdit::TTekstEdit;

protected:
    void PrepareKind() override;
};
class TRokEdit : public TTekstEdit {
    Q_OBJECT
public:
    using TTekstEdit::TTekstEdit;

protected:
    void PrepareKind() override;
};

// Amounts, percentages and numbers: caption left, a framed box right, the text right-aligned.
class TFloatEdit : public TCustomEditElement {
    Q_OBJECT
public:
    using TCustomEditElement::TCustomEditElement;
    void EditEnter() override;
    void EditExit() override;

protected:
    void PrepareKind() override;
    virtual QString Prompt() const;
};
class TKwotaEdit : public TFloatEdit {
    Q_OBJECT
public:
    using TFloatEdit::TFloatEdit;

protected:
    QString Prompt() const override;
};
class TKwotaCEdit : public TKwotaEdit {
    Q_OBJECT
public:
    using TKwotaEdit::TKwotaEdit;

protected:
    QString Prompt() const override { return QStringLiteral("zł"); }
};
class TKwotaNUEdit : public TKwotaEdit {
    Q_OBJECT
public:
    using TKwotaEdit::TKwotaEdit;
};
class TKwotaGEdit : public TKwotaEdit {
    Q_OBJECT
public:
    using TKwotaEdit::TKwotaEdit;
};
class TKwotaGGEdit : public TKwotaEdit {
    Q_OBJECT
public:
    using TKwotaEdit::TKwotaEdit;
};
class TProcentEdit : public TFloatEdit {
    Q_OBJECT
public:
    using TFloatEdit::TFloatEdit;

protected:
    QString Prompt() const override { return QStringLiteral("%"); }
};
class TProcent10Edit : public TProcentEdit {
    Q_OBJECT
public:
    using TProcentEdit::TProcentEdit;
};
class TLiczbaEdit : public TFloatEdit {
    Q_OBJECT
public:
    using TFloatEdit::TFloatEdit;

protected:
    QString Prompt() const override { return QStringLiteral("_"); }
};

class TCustomTekstElement : public TSimpleControl {
    Q_OBJECT
public:
    using TSimpleControl::TSimpleControl;
    void Prepare() override;
    QLabel* Label() const { return FLabel; }

protected:
    QLabel* FLabel = nullptr;
};
class TTitleElement : public TCustomTekstElement {
    Q_OBJECT
public:
    using TCustomTekstElement::TCustomTekstElement;
    void Prepare() override;
    bool IsDataEmpty() override { return true; }
    bool IsDataModified() override { return false; }
    int DeleteDataValues() override { return 0; }
};
class TLabelElement : public TCustomTekstElement {
    Q_OBJECT
public:
    using TCustomTekstElement::TCustomTekstElement;
    void Prepare() override;
    bool IsDataEmpty() override { return true; }
    bool IsDataModified() override { return false; }
};
// A line break: it cannot share a row, so the next edit starts a new one.
class TBRControl : public TSimpleControl {
    Q_OBJECT
public:
    using TSimpleControl::TSimpleControl;
    void Prepare() override;
    bool IsDataEmpty() override { return true; }
    bool IsDataModified() override { return false; }
    int DeleteDataValues() override { return 0; }
};

} // namespace RycoPrep
