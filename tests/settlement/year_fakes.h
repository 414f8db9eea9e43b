#pragma once
// The year's module over the real data-transfer set; instances come from the year's rule classes.

#include "fake_core.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/rules_2022.h"

#include "transfer/year/transfer_exports.h"

#include <gtest/gtest.h>

class TFakeCalcModule : public ICalcModuleNG {
public:
    bool FailCreate = false;
    int Created = 0;
    int RokPodatkowy() const override { return 2022; }
    TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t Kind) override {
        if (FailCreate) return nullptr;
        ++Created;
        IDataTransferSet* raw = nullptr;
        ::CreateDataTransferSet(&raw, Kind);
        return TIntfPtr<IDataTransferSet>::Adopt(raw);
    }
    bool CheckConvertRodzajRozliczenia(IDataTransferSet*, uint8_t, QString&) override { return true; }
    // No set unless the year's own transform is asked for.
    bool Transform = false;
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet* Set,
                                                                  uint8_t Kind) override {
        if (!Transform) return nullptr;
        IDataTransferSet* raw = nullptr;
        ::TransformZestawToRodzajRozliczenia(&raw, Set, Kind);
        return TIntfPtr<IDataTransferSet>::Adopt(raw);
    }
    QString ExtractCurrentUPO(const QString& Data) override { return Data; }
};

template <class T> std::unique_ptr<TPITFormul> MakeForSet(TFormulCollection* c, TKogoDanePIT kogo) {
    IDataTransferForm* form = TPITFormul::FindFormForNewInstance(c, kogo);
    return form ? std::make_unique<T>(c, kogo, form) : nullptr;
}

// The year's rule classes replace whatever a test registered before.
inline void RegisterTestFormClasses() {
    RejestrujKlasyRozliczenia2022();
}

// A fixture with the year's module and rule classes in place.
struct TYearModuleFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFakeRozliczenieCore Core;
    void SetUp() override {
        RegisterTestFormClasses();
        Core.Module = &Module;
    }
};

// The settlement's top-level collection of a form kind.
inline TFormulCollection* YearCollection(TRozliczenie& r, TRyco_2022 kind) {
    return r.FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(kind)].Symbol);
}
