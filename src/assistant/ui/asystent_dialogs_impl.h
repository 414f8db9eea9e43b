#pragma once
// The engine's questions to the user, asked in the program's message box owned by the main window. The
// engine takes the answers as the ordinals of the result types below.

#include "assistant/engine/asystent.h"

#include <atomic>

namespace uAsystent {
class TAsystent;
}

namespace uAsystentDialogsIntf {
enum TCreateSkalaRyczaltDialogResult { csrdrCancel, csrdrSkala, csrdrRyczalt };
enum TConvertRozliczenieDialog { crdWspolne, crdOsobne, crdAnuluj, crdOk };
enum TWyborDialogResult { wdrUsunac, wdrPrzeniesc, wdrAnuluj };
enum TOKCancelDialogResult { Ok, Cancel };
enum TDialogResultMantis0005928 { MalzonkowOsobno5928, Podatnika5928, Cancel5928 };
enum TDialogResultMantis0006357 { PIT37_6357, PITOP_6357 };
} // namespace uAsystentDialogsIntf

class TAsystentDialogsImpl : public IAsystentDialogs {
public:
    explicit TAsystentDialogsImpl(uAsystent::TAsystent* AAsystent) : FAsystent(AAsystent) {}
    virtual ~TAsystentDialogsImpl() = default;

    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return FRefCount.fetch_add(1) + 1; }
    int _Release() override;

    // The return-kind window's answer; the engine's Boolean is whether a kind was chosen.
    bool ShowCreateSkalaRyczaltDialogResult() override;
    uAsystentDialogsIntf::TCreateSkalaRyczaltDialogResult CreateSkalaRyczaltDialogResult();
    uint8_t ShowConvertRozliczenieDialog(const QString& Text, bool OsobneEnabled,
                                         bool WspolneEnabled) override;
    bool ShowAcceptKraj(const QString& Text) override;
    uint8_t ShowDialogMantis0005234(const QString& Text) override;
    void ShowOKDialog(const QString& Text) override;
    bool ShowDialogMantis0005063(const QString& Text, TKogoDane Kogo) override;
    uint8_t ShowDialogMantis0005928(bool OsobnoEnabled) override;
    uint8_t ShowDialogMantis0006357(const QString& Text) override;

    bool FLocked = false;
    // The controller goes before its dialogs object when the engine still holds it.
    void ForgetAsystent() { FAsystent = nullptr; }

private:
    uAsystent::TAsystent* FAsystent;
    std::atomic<int> FRefCount{0};
};
