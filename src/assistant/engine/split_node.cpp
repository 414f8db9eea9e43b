/*
 * Turns split amounts in the data set into holders in the return tree. UpdateForms runs the base
 * update, fetches the data set and the engine root, then handles the taxpayer and the spouse one
 * after the other. For each person it first looks for the input forms, because their presence
 * decides whether a filled box creates a return or both boxes are cleared. The small helpers test
 * a box, clear it, or request the holders.
 */
#include "assistant/engine/split_node.h"

#include "assistant/engine/asystent.h"
#include "assistant/engine/holder_tree.h"
#include "calc/framework/node_tree.h"
#include "transfer/year/person_view.h"

namespace split_node_cpp {
// A missing box and an empty box give the same answer, so callers need no null test of their own.
bool HasValue(const TIntfPtr<IDataTransferCurr>& pBox) {
    return pBox && !pBox->GetIsEmpty();
}
void Empty(const TIntfPtr<IDataTransferCurr>& pBox) {
    // Writes only when the box still holds something, so a repeated update does not set an already
    // empty box again.
    if (pBox && !pBox->GetIsEmpty()) pBox->SetIsEmpty(true);
}
// The return and its PIT/O.
void Make(THZestaw* z, THolderClass pClass, TKogoDane pKogo, TPITSkalaRodzajPowiazan pSkala) {
    // PIT/O is requested from the return's own holder, so the return has to come first; if none is
    // obtained, nothing more is requested. The true argument asks for creation, unlike the false
    // in the lookups of UpdateForms.
    if (THolder* h = z->FHolder(pClass, pKogo, true, 0, pSkala))
        h->FHolder(THolderClass::THPITO, kdUndef, true, 0, rp_Default);
}
} // namespace split_node_cpp

void TPodzialKwot::UpdateForms() {
    using namespace split_node_cpp;
    TSubNode::UpdateForms();
    THZestaw* z = GetHolder();
    auto* root = dynamic_cast<uAstSystem::TAsystent*>(GetAsystent());
    IDataTransferSet* set = z ? z->Zestaw() : nullptr;
    TDataTransferSet* s = z ? z->GetZestaw() : nullptr;
    if (!set || !root || !s) return;
    if (s->Zestaw()) s->Zestaw()->GetNextModifedObject();
    auto has = [z](THolderClass c, TKogoDane k) { return z->FHolder(c, k, false, 0, rp_Default) != nullptr; };
    const TEnumRodzajRozliczenia rr = z->RodzajRozliczenia();
    const bool spouses = rr == rroMalzonkowRazem || rr == rroMalzonkowOsobno;

    if (TIntfPtr<IPodatnik> p = set->GetPodatnik(kogo_podatnika)) {
        TIntfPtr<IDataTransferCurr> d36 = p->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37();
        TIntfPtr<IDataTransferCurr> d28 = p->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28();
        if (has(THolderClass::THPIT11, kdPod) || has(THolderClass::THPIT40A11A, kdPod)) {
            if (HasValue(d36))
                Make(z, THolderClass::THPITSkala, kdPod, root->RequiredSkalaType(kdPod, rp_PIT37));
            if (HasValue(d28)) Make(z, THolderClass::THPIT28, kdPod, rp_Default);
        } else {
            Empty(d36);
            Empty(d28);
        }
    }
    if (TIntfPtr<IPodatnik> m = set->GetPodatnik(kogo_malzonka)) {
        TIntfPtr<IDataTransferCurr> d36 = m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37();
        TIntfPtr<IDataTransferCurr> d28 = m->GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28();
        // A THPIT11 holder of the spouse is enough in any settlement, while THPIT40A11A counts
        // only when the spouses settle, jointly or separately. With THPIT40A11A alone and another
        // settlement type, both boxes are emptied.
        if (!has(THolderClass::THPIT11, kdMal) && (!has(THolderClass::THPIT40A11A, kdMal) || !spouses)) {
            Empty(d36);
            Empty(d28);
            return;
        }
        if (HasValue(d36)) {
            // In a joint settlement the scale return belongs to the taxpayer, so the spouse's
            // amount requests the kdPod holder. The PIT-28 below stays under kdMal in either case.
            if (rr == rroMalzonkowRazem)
                Make(z, THolderClass::THPITSkala, kdPod, root->RequiredSkalaType(kdPod, rp_PIT37));
            else
                Make(z, THolderClass::THPITSkala, kdMal, root->RequiredSkalaType(kdMal, rp_PIT37));
        }
        if (HasValue(d28)) Make(z, THolderClass::THPIT28, kdMal, rp_Default);
    }
}
