/*
 * Declares a reference-counted set of dialogs that keeps questions and answers in one JSON object.
 * The caller assigns the object, lets the assistant ask, then reads DialogRequire and JSONObject
 * to learn what is still open. Dialogs with a fixed answer in their body leave no trace in the
 * JSON.
 */
#pragma once
// The questions answered from the caller's JSON (no windows): answers are read from "RequireDialog" and a
// question without an answer is reported back there.

#include "assistant/engine/asystent.h"

#include <QJsonObject>
#include <atomic>

class TAsystentJSONDialogs : public IAsystentDialogs {
public:
    explicit TAsystentJSONDialogs(uAstSystem::TAsystent* pAsystent) : FAsystent(pAsystent) {}
    virtual ~TAsystentJSONDialogs() = default;

    int QueryInterface(const QUuid& IID, void** Obj) override;
    int _AddRef() override { return FRefCount.fetch_add(1) + 1; }
    int _Release() override;

    bool ShowCreateSkalaRyczaltDialogResult() override { return false; }
    uint8_t ShowConvertRozliczenieDialog(const QString& Text, bool OsobneEnabled,
                                         bool WspolneEnabled) override;
    bool ShowAcceptKraj(const QString& Text) override;
    uint8_t ShowDialogMantis0005234(const QString&) override { return 1; }
    void ShowOKDialog(const QString&) override {}
    bool ShowDialogMantis0005063(const QString&, TKogoDane) override { return true; }
    uint8_t ShowDialogMantis0005928(bool OsobnoEnabled) override;
    // ZastosujOdpowiedziPIT40A acts only on the answer 1, so 0 leaves the PIT-37 in place.
    uint8_t ShowDialogMantis0006357(const QString&) override { return 0; }

    void AssignJSONObject(const QJsonObject& pValue) {
        FJSONObject = pValue;
        FHasObject = true;
    }
    bool DialogRequire() const { return FDialogRequire; }
    bool HasObject() const { return FHasObject; }
    const QJsonObject& JSONObject() const { return FJSONObject; }
    bool DefaultValues() const { return FDefaultValues; }
    void SetDefaultValues(bool v) { FDefaultValues = v; }

private:
    QJsonObject GetDialogObject(const QString& pName);
    void SetDialogText(const QString& pQuestion, const QString& pName, const QString& pText);
    void RequireAnswer(const QString& pQuestion);
    // The answer of a question: nullopt when missing or blank.
    std::optional<QString> Answer(const QString& pQuestion);

    uAstSystem::TAsystent* FAsystent;
    QJsonObject FJSONObject;
    // Also set by GetDialogObject, so it can be true without a call to AssignJSONObject.
    bool FHasObject = false;
    // Set by RequireAnswer and cleared by no method here, so one open question marks the object
    // for good.
    bool FDialogRequire = false;
    bool FDefaultValues = false;
    // Starts at 0: the first _AddRef gives 1, and its matching _Release deletes the object.
    std::atomic<int> FRefCount{0};
};
