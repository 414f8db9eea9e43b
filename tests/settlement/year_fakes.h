#pragma once
// The year's module over the real data-transfer set, and instance classes for the tests (the
// screen-rule classes of the year register the real ones).

#include "fake_core.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"

#include "transfer/year/transfer_exports.h"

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
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet*, uint8_t) override { return nullptr; }
    QString ExtractCurrentUPO(const QString& Data) override { return Data; }
};

template <class T> std::unique_ptr<TPITFormul> MakeForSet(TFormulCollection* c, TKogoDanePIT kogo) {
    IDataTransferForm* form = TPITFormul::FindFormForNewInstance(c, kogo);
    return form ? std::make_unique<T>(c, kogo, form) : nullptr;
}

class TTestPITO : public uRozliczenie::TPITO {
public:
    using uRozliczenie::TPITO::TPITO;
};

class TTestPIT37 : public uRozliczenie::TPIT37 {
public:
    using uRozliczenie::TPIT37::TPIT37;
    void CreateSubFormulCollections() override {
        const auto& names = cFormulSymbols();
        FormulCollections().Add(std::make_unique<uRozliczenie::TPITOCollection>(Rozliczenie(), this, QStringLiteral("TPITO_2022"),
                                                                  &names[size_t(PITO)]));
    }
};

class TTestPITB : public uRozliczenie::TPITB {
public:
    using uRozliczenie::TPITB::TPITB;
};
class TTestPITZ : public uRozliczenie::TPITZ {
public:
    using uRozliczenie::TPITZ::TPITZ;
};

// A PIT-36 with its PIT/B and the PIT/Z that depends on it.
class TTestPIT36 : public uRozliczenie::TPIT36 {
public:
    using uRozliczenie::TPIT36::TPIT36;
    void CreateSubFormulCollections() override {
        const auto& names = cFormulSymbols();
        FormulCollections().Add(std::make_unique<uRozliczenie::TPITBCollection>(Rozliczenie(), this, QStringLiteral("TPITB_2022"),
                                                                                &names[size_t(PITB)]));
        FormulCollections().Add(std::make_unique<uRozliczenie::TPITZCollection>(Rozliczenie(), this, QStringLiteral("TPITZ_2022"),
                                                                                &names[size_t(PITZ)]));
    }
};

inline void RegisterTestFormClasses() {
    RegisterFormClass(QStringLiteral("TPIT37_2022"), MakeForSet<TTestPIT37>);
    RegisterFormClass(QStringLiteral("TPITO_2022"), MakeForSet<TTestPITO>);
}
