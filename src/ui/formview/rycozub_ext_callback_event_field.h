#pragma once
// The callback a box extension writes its answers through: the boxes it returns are written into the form
// (one undo state, one calculation, one refresh) and it gets the fresh values back.

#include "platform/rycozub_ext.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>

class TPITFormul;
class TMainFormBase;

class TRycoZubExtCallbackEvent_Field : public IRycoZubExtCallbackEvent {
public:
    // Made counted once for the caller. MainForm: the window whose settlement holds the form.
    static TRycoZubExtCallbackEvent_Field* Create(TPITFormul* PITFormul, TMainFormBase* MainForm);
    // The boxes of the form that the extension lists for it, as the program writes them ("{}" for none).
    static QString CreateJSON(IRycoZubExtField* RycoZubExtField, TPITFormul* PITFormul);

    void _AddRef() override { ++FRefCount; }
    void _Release() override;
    bool QueryInterface(const char16_t* IID, void** Obj) override;
    // Off the UI thread the call waits for the UI thread; a form or window gone meanwhile ignores it.
    void Notify(IRycoZubExt* Extension, const char16_t* JSON) override;
    // The reply applied on the UI thread; false when nothing was written.
    bool Apply(IRycoZubExt* Sender, const QString& JSON);
    TPITFormul* PITFormul() const { return FPITFormul; }

private:
    TRycoZubExtCallbackEvent_Field(TPITFormul* PITFormul, TMainFormBase* MainForm);
    ~TRycoZubExtCallbackEvent_Field();
    // The form, still in its window's settlement; none once it went.
    TPITFormul* LiveFormul() const;

    TPITFormul* FPITFormul;
    TMainFormBase* FMainForm;
    QPointer<QWidget> FWindow;
    std::atomic<int> FRefCount{0};
};
