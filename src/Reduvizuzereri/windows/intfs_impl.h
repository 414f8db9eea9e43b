#pragma once
// The object behind the plug-in's interface: it keeps the assistant windows opened through it and the
// hidden window the conversion uses. The windows live in the program's application object and loop.

#include "Reduvizuzereri/windows/rozliczenie_form.h"
#include "platform/rycoprep_intf.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>

class QTimer;

namespace RycoPrep {

class TRycoPrep_Intfs_Impl : public IRycoPrepIntfs {
public:
    TRycoPrep_Intfs_Impl(intptr_t AppHandle, IRycoPrepEvents* Events);
    virtual ~TRycoPrep_Intfs_Impl();

    void _AddRef() override { ++FRefCount; }
    void _Release() override;

    bool OpenPrepWindow(const char16_t* Data, TRycoPrepID* Form, IRycoPrepText* ErrorText) override;
    bool ShowPrepWindow(TRycoPrepID FormID, const char16_t* Data, IRycoPrepText* ErrorText) override;
    bool CanClosePrepWindow(TRycoPrepID FormID) override;
    bool TransferFile(const char16_t* Data, IRycoPrepText* ErrorText) override;

    IRycoPrepEvents* Events() const { return FEvents; }
    intptr_t AppHandle() const { return FAppHandle; }
    bool Started() const { return FStarted; }
    bool Terminated() const { return FTerminated; }
    const QList<QPointer<TRozliczenieForm>>& RozliczenieFormList() const { return FRozliczenieFormList; }
    TRozliczenieForm* RozliczenieFormForTransfer() const { return FRozliczenieFormForTransfer; }

protected:
    // The operations behind the interface; exceptions of these reach the callers' catch.
    virtual bool DoOpenPrepWindow(const QString& XML, TRycoPrepID& PrepID, QString& ErrorText);
    virtual bool DoShowPrepWindow(const QString& XML, QString& ErrorText);
    virtual bool DoCanClosePrepWindow();
    virtual bool DoTransferFile(const QString& XML, QString& ErrorText);

private:
    TRozliczenieForm* newWindow();

    std::atomic<int> FRefCount{0};
    IRycoPrepEvents* FEvents;
    QTimer* FInitialTimer = nullptr;
    intptr_t FAppHandle;
    bool FStarted = false;
    bool FTerminated = false;
    QList<QPointer<TRozliczenieForm>> FRozliczenieFormList;
    QPointer<TRozliczenieForm> FRozliczenieFormForTransfer;
    int64_t FNextID = 1;
};

// The application type and test mode the program may set (stored, read by no one here).
extern unsigned char gApplicationType;
extern unsigned char gApplicationTestMode;

// The entry point's work: false with ErrorText when there are no events.
bool GetRycoPrepIntfsImpl(intptr_t AppHandle, IRycoPrepEvents* Events, IRycoPrepIntfs** Intfs,
                          IRycoPrepText* ErrorText);

} // namespace RycoPrep
