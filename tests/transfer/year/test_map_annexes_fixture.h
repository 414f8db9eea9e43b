/*
 * Makes annex forms for the tests from the name of a field map: the name without its common prefix
 * picks the getter, on the PIT-36 or on its SSE/R. The struct keeps the set, the return and the
 * forms it handed out, so a test can work with plain box pointers while its TAnnexSet lives. Box
 * leads from an item's interface to the model box behind it.
 */
#pragma once
// The annexes of a joint PIT-36 settlement by the name of their map, for the tests of the annex maps.

#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"
#include "year_fixture.h"

#include <vector>

namespace map_annexes_fixture {

// One annex of a joint PIT-36 settlement, made by its owner's getter as a host makes it.
struct TAnnexSet {
    TIntfPtr<IDataTransferSet> Set = NowyZestaw(rrMalzonkowRazem);
    // Members are initialised in the order they are declared, and this one calls Set, so it must
    // stay below it.
    TIntfPtr<IDataTransferPITSkala> PIT36 = Set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    TIntfPtr<IDataTransferSSER> SSER;

    // Gives null for a name no branch knows, so callers assert the result before using it.
    TIntfPtr<IDataTransferForm> Annex(const QString& pMap) {
        IDataTransferForm* f = nullptr;
        // Only the length of the prefix is cut, its text is not compared: "FillDataTransferPITO"
        // leaves "PITO".
        const QString n = pMap.mid(QStringLiteral("FillDataTransfer").size());
        // Generic because the getters return pointers to different interfaces. The parameter p
        // ends with the call while f is a plain pointer, so FHeld takes a reference of its own.
        auto keep = [&f, this](auto p) {
            f = p.Get();
            FHeld.push_back(TIntfPtr<IDataTransferForm>(f));
        };
        if (n == u"PITO")
            keep(PIT36->GetDataTransferPITO(0, true));
        else if (n == u"PITB")
            keep(PIT36->GetDataTransferPITB(kogo_podatnika, 0, true));
        else if (n == u"PITZG")
            keep(PIT36->GetDataTransferPITZG(kogo_podatnika, 0, true));
        else if (n == u"PITD")
            keep(PIT36->GetDataTransferPITD(0, true));
        else if (n == u"PIT2K")
            keep(PIT36->GetDataTransferPIT2K(0, true));
        else if (n == u"ORDZU")
            keep(PIT36->GetDataTransferORDZU(0, true));
        else if (n == u"PITZ")
            keep(PIT36->GetDataTransferPITZ(kogo_podatnika, 0, true));
        else if (n == u"PITM")
            keep(PIT36->GetDataTransferPITM(kogo_podatnika, 0, true));
        else if (n == u"USPW")
            keep(PIT36->GetDataTransferUSPW(0, true, urpUsp1));
        else if (n == u"PITDS")
            keep(PIT36->GetDataTransferPITDS(kogo_podatnika, 0, true));
        else if (n == u"PITBR")
            keep(PIT36->GetDataTransferPITBR(kogo_podatnika, 0, true));
        else if (n == u"PITWZ")
            keep(PIT36->GetDataTransferPITWZ(kogo_podatnika, 0, true));
        else if (n == u"PITMIT")
            keep(PIT36->GetDataTransferPITMIT(kogo_podatnika, 0, true));
        else if (n == u"PITNZI")
            keep(PIT36->GetDataTransferPITNZI(kogo_podatnika, 0, true));
        else if (n == u"PITPM")
            keep(PIT36->GetDataTransferPITPM(kogo_podatnika, 0, true));
        else if (n == u"PITIP")
            keep(PIT36->GetDataTransferPITIP(kogo_podatnika, 0, true));
        else if (n == u"PITSE")
            keep(PIT36->GetDataTransferPITSE(kogo_podatnika, 0, true));
        else if (n.startsWith(u"SSE")) {
            // SSE/R owns the SSE/R/A and SSE/A annexes, so it is made at the first request for any
            // of the three and used again for the others.
            if (!SSER) SSER = PIT36->GetDataTransferSSER(kogo_podatnika, 0, true);
            if (n == u"SSER")
                keep(SSER);
            else if (n == u"SSERA")
                keep(SSER->GetDataTransferSSERA(0, true));
            else if (n == u"SSEA")
                keep(SSER->GetDataTransferSSEA(0, true));
        }
        return TIntfPtr<IDataTransferForm>(f);
    }

private:
    std::vector<TIntfPtr<IDataTransferForm>> FHeld;
};

// Null for a null item, for one that is not a TDataTransferItem and for one without a box. The
// pointer is borrowed.
inline TPoleFormularza* Box(const TIntfPtr<IDataTransferItem>& pItem) {
    auto* item = dynamic_cast<TDataTransferItem*>(pItem.Get());
    return item ? item->PFBox() : nullptr;
}

} // namespace map_annexes_fixture
