#pragma once
// The bases every window, popup, frame and timer of the program stands on.

#include "app/utils/main_form_base.h"
#include "transfer/data_transfer_intf.h"

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QScreen;
class TInternalPopupForm;

namespace uTimerInternal {

// Known to the core (all timers, and those without a window) and to the controller of its main window.
class TTimer : public QTimer {
public:
    explicit TTimer(QObject* AOwner);
    ~TTimer() override;
    TMainFormBase* MainForm() const { return FMainForm; }

private:
    TMainFormBase* FMainForm = nullptr;
};

} // namespace uTimerInternal

// The base of the program's windows: keeps the popups opened from it and hides the auto-hiding ones on a
// click elsewhere in it. Escape does not close it.
class TFormInternal : public QDialog {
public:
    explicit TFormInternal(QObject* AOwner = nullptr);
    ~TFormInternal() override;

    virtual bool ParentToOwner() { return true; }
    QRect WindowRect() const;
    QScreen* Display() const;
    const std::vector<TInternalPopupForm*>& InternalPopupFormList() const { return FInternalPopupFormList; }

    // The first window in the chain of owners (an owner-less object climbs through its parents).
    static QWidget* FindFormByOwner(QObject* Component);
    // Escape closes the window as its close button does (kept by the window otherwise).
    void SetEscapeCloses(bool Value) { FEscapeCloses = Value; }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    friend class TInternalPopupForm;
    std::vector<TInternalPopupForm*> FInternalPopupFormList;
    bool FEscapeCloses = false;
};

class TFormulTree;
class TPITFormul;

// The input forms the assistant shows instead of the forms tree.
enum TAsystentFormulKind { fwtPIT11_29, fwtPITR, fwtPIT8C, fwtPIT40 };

// The window members a control asks of its main window, with neutral answers; the main window and the
// test windows derive from it.
class TMainFormInternal : public TFormInternal, public TMainFormBase {
public:
    explicit TMainFormInternal(QObject* AOwner = nullptr) : TFormInternal(AOwner) {}

    // The forms tree of the window; none without one.
    virtual TFormulTree* FormulTree() const { return nullptr; }
    // Open popups and menus of the window: Escape closes them last to first (a platform popup closes,
    // another control hides); every press on the window reaches CloseByClick of the visible flat menus.
    virtual void AddPopupToESCClose(QObject* Control) {}
    virtual void RemovePopupToESCClose(QObject* Control) {}
    // Selects the form at that place (its id after its owners', as FormulPath gives it: an id alone may be
    // another form's) and, with an analytic path, its box; with Timer about 1 ms later (a later request
    // replaces a pending one).
    virtual void SelectFormul(const QStringList& Place, const QString& Analytic, bool Timer) {}
    virtual bool GetCanAsystentVisible() const { return false; }
    // The assistant stops its timers and shows the person's last form of the kind.
    virtual void AsystentShowLastFormularz(TAsystentFormulKind Kind, TKogoDanePIT Kogo) {}
    // Set while the forms tree deletes a form.
    bool DeletingFormul() const { return FDeletingFormul; }
    void SetDeletingFormul(bool Value) { FDeletingFormul = Value; }
    // The edited flag the command "Modyfikuj zestaw" leaves set when the set of forms changed.
    bool Edited() const { return FEdited; }
    void SetEdited(bool Value) { FEdited = Value; }
    virtual void miModyfikujZestaw() {}
    // The window's handlers of the forms tree's events.
    virtual void FormulTreeOnUpdate(QObject* Sender) {}
    virtual void FormulTreeOnItemClick(QObject* Sender) {}
    virtual void FormulTreeOnSkalaChange(QObject* Sender, TPITFormul* PITFormul, bool& CanChange) {}
    // The year's split of amounts for a person (0 taxpayer, 1 spouse) with the box of the code focused, and
    // the HPN calculator over Owner; the main window opens them from its register of windows. -1 when the
    // window has no such dialog.
    virtual int ShowPodzialKwotForm(int Kogo, int FocusField) { return -1; }
    virtual int ShowKalkulatorHPN(QWidget* Owner) { return -1; }
    // Set on a window the sent-form guard opened with a copy of a filed settlement.
    bool FIsDialog0006646_Copy = false;
    // Set on such a copy of a database record: it saves into the database as a record of its own.
    bool FDataBaseCopy = false;
    // The window shows a settlement of a database record (not of a file).
    virtual bool ShowsDataBaseRecord() const { return false; }

    bool RozliczenieVisible() const override { return false; }
    bool SetRozliczenieVisible(bool) override { return false; }
    TMainFormBase* NoweOkno() override { return nullptr; }
    bool OpenRozliczenieFromXML(const QString&) override { return false; }
    bool OpenRozliczenieFromXMLFile(const QString&, bool) override { return false; }
    void Close() override { QDialog::close(); }
    int MessageBox(const QString&, const QString&, int, const QStringList&) override { return -1; }
    // The open popups that Escape closes and whose flat menus hear of every press; the window that shows
    // them keeps the list, guarded (a listed popup may be freed with the window).
    virtual void AddPopupToESCClose(QWidget* Control) {}
    virtual void RemovePopupToESCClose(QWidget* Control) {}

    // The assistant of the window's controller, while its page is open.
    bool AsystentCreateFrameByGUID(const QString& GUID) override;
    bool AsystentCreateFormulByGUID(const QString& GUID) override;

    // The main window above a control, none outside any.
    static TMainFormInternal* FindMainFormByOwner(QObject* AOwner);
    // Makes the window's controller; descendants call it once they are ready.
    void CreateRozliczenieCore();

private:
    bool FDeletingFormul = false;
    bool FEdited = false;
};

// A borderless popup below its target control; hides on Escape, on losing the activation and on a click
// into the window that opened it.
class TInternalPopupForm : public TFormInternal {
public:
    explicit TInternalPopupForm(QObject* AOwner);
    ~TInternalPopupForm() override;

    QWidget* CustomForm() const { return FCustomForm; }
    QWidget* PlacementTarget() const { return FPlacementTarget; }
    void SetPlacementTarget(QWidget* Value) { FPlacementTarget = Value; }
    std::function<void(TInternalPopupForm*)> OnVisibleChanged;

    virtual void SetVisible(bool Value);
    virtual bool GetVisible() const { return isVisible(); }
    virtual bool GetAutoHide() const { return true; }

protected:
    virtual void DoVisibleChanged();
    void keyPressEvent(QKeyEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    friend class TFormInternal;
    TFormInternal* FParentForm = nullptr;
    QPointer<QWidget> FCustomForm;
    QPointer<QWidget> FPlacementTarget;
};

namespace uFrameInternal {

class TFrame : public QFrame {
public:
    explicit TFrame(QWidget* Parent = nullptr) : QFrame(Parent) {}
    // Found once; an absent answer is not kept.
    TMainFormInternal* MainForm();
    QWidget* ParentForm();

private:
    TMainFormInternal* FMainForm = nullptr;
    QWidget* FParentForm = nullptr;
};

} // namespace uFrameInternal

class QObject;
class IDataTransferItem;

// The summary frames of the year override these.
class TPodsumowanieFrame : public uFrameInternal::TFrame {
public:
    explicit TPodsumowanieFrame(QWidget* Parent = nullptr) : TFrame(Parent) {}
    ~TPodsumowanieFrame() override;
    virtual void UpdateHeight() {}
    virtual void CreateFrames() {}
    virtual void CreateThread() {}
    virtual void UpdateThreadDilay() {}
    virtual void UpdateCheckboxes() {}
    virtual void FreeFrames() {}
    virtual void UpdateControls() {}
    virtual void LockControls() {}
    virtual void UnlockControls() {}
    virtual bool SetFocusControlByInterface(IDataTransferItem*) { return false; }
    std::vector<QObject*>& PodsumowanieFrames() { return FPodsumowanieFrames; }
    // Frees the child frames last to first; the list is empty afterwards.
    void FreePodsumowanieFrames();

protected:
    bool FLockedControls = false;

private:
    std::vector<QObject*> FPodsumowanieFrames;
};
