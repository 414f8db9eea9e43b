/*
 * Makes a set through the exported factory and gives tests a typed view of it: the implementing
 * object behind the interface, or the scale set seen as a form; a null set gives a null form.
 */
#pragma once
// Sets of the year made through the export, as a host makes them.

#include "test_kit.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <gtest/gtest.h>

inline TIntfPtr<IDataTransferSet> NowyZestaw(uint8_t pRodzaj) {
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, pRodzaj);
    return TIntfPtr<IDataTransferSet>::Adopt(raw);
}

inline TDataTransferSet* Obiekt(const TIntfPtr<IDataTransferSet>& pSet) {
    // Null also comes back when the set does not support IDataTransferSet_RycoEx.
    TIntfPtr<IDataTransferSet_RycoEx> own = Supports<IDataTransferSet_RycoEx>(pSet.Get());
    return own ? own->RycoSet() : nullptr;
}

inline TIntfPtr<IDataTransferForm> Formularz(const TIntfPtr<IDataTransferPITSkala>& p) {
    return p ? TIntfPtr<IDataTransferForm>(static_cast<IDataTransferForm*>(p.Get())) : nullptr;
}
