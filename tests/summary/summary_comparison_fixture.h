/*
 * Builds one filled and calculated settlement in memory. A caller runs RegisterYear, puts a
 * TYearModule into the Module of a TWindowCore and passes that core to JointSettlement, which adds
 * the forms, writes their boxes through SetBox and calculates. Core and module are handed over as
 * plain pointers, so the caller keeps them alive as long as the settlement.
 */
#pragma once
// The settlement the comparison is tried on: spouses jointly (kind 3) with a joint PIT-37 and its PIT/O,
// and two PIT-11 of each spouse; the year's module over the real facade, without a window.

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/rules_2022.h"
#include "settlement/value_text.h"

#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/year/person_view.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_forms.h"

#include <QStringList>

#include <memory>

namespace summary_comparison_fixture {

// The year's entry points, as the program's yearly module binds them.
class TYearModule : public ICalcModuleNG {
public:
    int RokPodatkowy() const override { return 2022; }
    TIntfPtr<IDataTransferSet> CreateDataTransferSet(uint8_t Kind) override {
        // The global function in the next statement needs its leading colons: the member of the
        // same name hides it inside the class.
        IDataTransferSet* raw = nullptr;
        ::CreateDataTransferSet(&raw, Kind);
        return TIntfPtr<IDataTransferSet>::Adopt(raw);
    }
    bool CheckConvertRodzajRozliczenia(IDataTransferSet* Set, uint8_t Kind, QString& Message) override {
        // Zeroed so that fromUtf16, which reads up to a terminator, finds one even when no message
        // is written. The buffer holds 4096 UTF-16 units, terminator included.
        char16_t buf[4096] = {};
        const bool ok = ::CheckConvertRodzajRozliczenia(Set, Kind, buf, 4096);
        Message = QString::fromUtf16(buf);
        return ok;
    }
    TIntfPtr<IDataTransferSet> TransformZestawToRodzajRozliczenia(IDataTransferSet* Set,
                                                                  uint8_t Kind) override {
        IDataTransferSet* raw = nullptr;
        ::TransformZestawToRodzajRozliczenia(&raw, Set, Kind);
        return TIntfPtr<IDataTransferSet>::Adopt(raw);
    }
    QString ExtractCurrentUPO(const QString& Data) override { return Data; }
};

// A window's controller as far as the document asks for it.
class TWindowCore : public IRozliczenieCore {
public:
    // Null until the caller sets it; this has to happen before a settlement is made on the core.
    ICalcModuleNG* Module = nullptr;
    QStringList Hidden;
    ICalcModuleNG* ActiveCalcModule() const override { return Module; }
    // Answers every question with Nie at once, so a run without a window never waits for a user.
    TMessageAnswer MessageBox(const QString&, bool) override { return TMessageAnswer::Nie; }
    QStringList& ProgramHiddenMessages() override { return Hidden; }
    void SaveProgramHiddenMessages(const QString&) override {}
    void RefreshWindows(bool) override {}
};

// Call before JointSettlement: the forms are made from the registered rule classes. The converter
// serves a later change of the settlement kind.
inline void RegisterYear() {
    RejestrujKlasyRozliczenia2022();
    RejestrujKonwerterZestawu();
}

inline TFormulCollection* Collection(TRozliczenie& R, TRyco_2022 Kind) {
    // The enum value is the index into the symbol table, so both have to keep the same order.
    return R.FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
}

// The first box of the form whose analytic path ends with the text.
inline bool SetBox(TPITFormul* F, const QString& AnalyticEnd, const QString& Text) {
    // A null form ends in false with nothing written, so callers may pass on the result of
    // AddExternal unchecked.
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0; form && i < form->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = form->GetItem(i);
        // Stops at the first match, so the ending has to carry enough of the path; "Kwota" alone
        // would take whichever such box comes first.
        if (item && item->GetAnalytic().endsWith(AnalyticEnd)) return SetItemValueFromText(item.Get(), Text);
    }
    return false;
}

inline void AddPIT11(TRozliczenie& R, TKogoDanePIT Kogo, int Przychod, int Zaliczka) {
    TPITFormul* f = Collection(R, PIT11_29)->AddExternal(Kogo);
    SetBox(f, QStringLiteral("PIT11_SPKraj.PIT11_PrzychodSPKraj.Kwota"), QString::number(Przychod));
    // The costs are the same on each form; only income and advance vary.
    SetBox(f, QStringLiteral("PIT11_SPKraj.PIT11_KosztySPUstawoweKraj.Kwota"), QStringLiteral("3000"));
    SetBox(f, QStringLiteral("PIT11_SP.PIT11_ZaliczkaSP.Kwota"), QString::number(Zaliczka));
}

// The joint settlement of the comparison's tests and benchmark.
inline std::unique_ptr<TRozliczenie_2022> JointSettlement(IRozliczenieCore* Core) {
    auto r = std::make_unique<TRozliczenie_2022>(Core, rrMalzonkowRazem);
    TPITFormul* pit37 = Collection(*r, PIT37)->AddExternal(kogo_podatnika);
    // The PIT/O goes into the first nested collection of the PIT-37, not into a top-level one.
    if (pit37 && pit37->FormulCollections().Count() > 0) {
        TPITFormul* pito = pit37->FormulCollections().Items(0)->AddExternal(kogo_podatnika);
        SetBox(pito, QStringLiteral("Podatnik.PITO_UlgaInternetowa.Kwota"), QStringLiteral("500"));
    }
    r->CustomDataTransferSet()
        ->GetPodatnik(kogo_podatnika)
        ->GetNazwisko()
        ->SetAsString(QStringLiteral("Nowak"));
    r->CustomDataTransferSet()
        ->GetPodatnik(kogo_malzonka)
        ->GetNazwisko()
        ->SetAsString(QStringLiteral("Nowak"));
    // Two forms each, so every total has two rows: 120000 income and 11000 advances for the
    // taxpayer, 18000 and 400 for the spouse.
    AddPIT11(*r, kogo_podatnika, 90000, 9000);
    AddPIT11(*r, kogo_podatnika, 30000, 2000);
    AddPIT11(*r, kogo_malzonka, 12000, 300);
    AddPIT11(*r, kogo_malzonka, 6000, 100);
    // Runs after all boxes are written, so the caller gets derived boxes that match the input.
    r->Calculate();
    return r;
}

} // namespace summary_comparison_fixture
