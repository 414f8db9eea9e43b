/*
 * Registers itself as the controls' application object when constructed and clears that
 * registration when destroyed, so controls made in between join its timer lists and read its icons
 * and shadow flag, while the other module getters answer null.
 */
#pragma once
// An application object as the controls see it, registered while it lives.

#include "ui/controls/icons_module.h"

#include "app/utils/controls_host.h"

#include <memory>
#include <vector>

class TFakeControlsHost : public IControlsHost {
public:
    TFakeControlsHost() { SetControlsHost(this); }
    // Sets the host to null instead of putting an earlier one back, so two fakes must not overlap:
    // the first to go would unregister the other.
    ~TFakeControlsHost() override { SetControlsHost(nullptr); }
    std::vector<QTimer*>& AllTimerList() override { return All; }
    std::vector<QTimer*>& NonWindowedTimerList() override { return NonWindowed; }
    // Only cmIcons is answered, and that too is null until a test fills Icons.
    std::shared_ptr<void> Module(TCoreModuleKind Kind) const override {
        return Kind == TCoreModuleKind::cmIcons ? Icons : nullptr;
    }
    bool HasMainForms() const override { return false; }
    QString ApplicationName() const override { return QStringLiteral("Program"); }
    bool ShadowsEnabled() const override { return Shadows; }
    TCalcModuleNG* HighestCalcModule() const override { return nullptr; }
    TSettingsModule* SettingsModule() const override { return nullptr; }
    TFieldHistoryModule* FieldHistoryModule() const override { return nullptr; }
    IDataBaseModule* DataBaseModule() const override { return nullptr; }
    TOPPModule* OPPModule() const override { return nullptr; }
    TRycoProcessMessageReceiver* RycoProcessMessageReceiver() const override { return nullptr; }
    bool OpenItemFromId(TMainFormBase*, const QString&, void*) override { return false; }

    std::vector<QTimer*> All, NonWindowed;
    std::shared_ptr<TIconsModule> Icons;
    bool Shadows = true;
};
