#pragma once
// The three roads a settlement changes its kind by: the facade's export, the settlement's own change, and the
// settlement saved and opened again after every change and every edit. A test walks one road with the same
// steps and compares what each road gives.

#include "settlement/rozliczenie_2022.h"

#include "transfer/converter/konwerter_kit.h"

#include <functional>
#include <memory>
#include <string>

namespace konwerter_drogi {

using TSet = TIntfPtr<IDataTransferSet>;

enum class TDroga { Eksport, Rozliczenie, ZapisIOdczyt };
constexpr TDroga cDrogi[] = {TDroga::Eksport, TDroga::Rozliczenie, TDroga::ZapisIOdczyt};

inline std::string Nazwa(TDroga pDroga) {
    switch (pDroga) {
    case TDroga::Eksport:
        return "eksport";
    case TDroga::Rozliczenie:
        return "rozliczenie";
    case TDroga::ZapisIOdczyt:
        return "zapis i odczyt";
    }
    return {};
}

// A settlement on its road: changed in kind and edited, calculated after each step as the window takes it.
class TDrogaRozliczenia {
public:
    TDrogaRozliczenia(TSet pStart, TDroga pDroga) : FDroga(pDroga), FSet(std::move(pStart)) {
        if (FDroga != TDroga::Eksport) FR = std::make_unique<TRozliczenie_2022>(&Rdzen().Core, FSet.Get());
    }
    // The settlement as it stands (null when a step failed).
    TSet Zestaw() const {
        if (FDroga == TDroga::Eksport) return FSet;
        return FR ? TSet(FR->CustomDataTransferSet()) : TSet();
    }
    bool Na(uint8_t pRodzaj) {
        if (FDroga == TDroga::Eksport) {
            FSet = konwerter_kit::Konwertuj(FSet, pRodzaj);
            if (FSet) FSet->Calculate();
            return bool(FSet);
        }
        if (!FR) return false;
        FR->ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia(pRodzaj));
        FR->Calculate();
        return Zapisz();
    }
    // The settlement whose own lists a person edits (none on the export's road).
    TRozliczenie_2022* Rozliczenie() const { return FR.get(); }
    // What a person does on the settlement between two changes.
    bool Edytuj(const std::function<void(const TSet&)>& pEdycja) {
        TSet s = Zestaw();
        if (!s) return false;
        pEdycja(s);
        konwerter_kit::Licz(s);
        if (FDroga == TDroga::Eksport) {
            s->Calculate();
            return true;
        }
        FR->Calculate();
        return Zapisz();
    }

private:
    static konwerter_kit::TRozliczenieTestowe& Rdzen() {
        static konwerter_kit::TRozliczenieTestowe t;
        return t;
    }
    bool Zapisz() {
        if (FDroga != TDroga::ZapisIOdczyt) return true;
        FR = TRozliczenie_2022::Recreate(&Rdzen().Core, FR->GetXML());
        if (FR) FR->Calculate();
        return bool(FR);
    }
    TDroga FDroga;
    TSet FSet;
    std::unique_ptr<TRozliczenie_2022> FR;
};

} // namespace konwerter_drogi
