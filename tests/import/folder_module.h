#pragma once
// A year module whose resources are the files of a folder.

#include "app/calc_module_ng2022.h"
#include "base/resource_module.h"

class TFolderModule : public TCalcModuleNG2022 {
public:
    explicit TFolderModule(const QString& Root) { FModule.Root = Root; }
    const TResourceModule* GetResourceHandle() const override { return &FModule; }

private:
    TResourceModule FModule;
};
