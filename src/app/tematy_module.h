#pragma once
// The users' questions of the window's tax year, loaded from the active calculation module's
// resources; inactive when the year has no collection.

#include "app/tematy.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TRozliczenieCore;

class TTematyModule {
public:
    explicit TTematyModule(TRozliczenieCore* RozliczenieCore);
    ~TTematyModule();
    // True when the year's collection is loaded. Damaged data leaves the module inactive (logged),
    // never raises.
    bool Reload();
    bool GetIsGUIDExists(const QString& Text) const;
    uTematy::TTematy* Tematy() const { return FTematy.get(); }
    bool Active() const { return FActive; }
    QString LastLoadResName() const { return FLastLoadResName; }

private:
    TRozliczenieCore* FRozliczenieCore;
    std::unique_ptr<QByteArray> FMemoryStream;
    std::unique_ptr<uTematy::TTematy> FTematy;
    QString FLastLoadResName;
    bool FActive = false;
};
