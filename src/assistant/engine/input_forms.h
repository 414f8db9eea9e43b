#pragma once
// The input-forms handler: information forms with data (PIT-11, PIT-R, PIT-40A/11A, PIT-8C) get the return
// they flow into, and tell the root which settlement kind they require.

#include "assistant/engine/engine_nodes.h"
#include "assistant/engine/holder_tree.h"

class TAstObslugatorFormularzyWejsciowych : public TSubNode {
public:
    explicit TAstObslugatorFormularzyWejsciowych(TSysNode* AParent)
        : TSubNode(AParent, QString(), QString()) {}
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void UpdateForms() override;

    // The person holds data on a root form of that holder kind.
    bool MaDane(THolderClass pClass, TKogoDane pKogo) const;
    bool MaDanePIT11(TKogoDane pKogo) const;
    // PIT-8C data of any kind, with capital income (the PIT-38 test), with a scholarship.
    bool MaDanePIT8C(TKogoDane pKogo) const;
    bool MaDanePIT8CKapitaly(TKogoDane pKogo) const;
    bool MaDanePIT8CStypendium(TKogoDane pKogo) const;

    // The tests of one form.
    static bool FormPIT11MaDane(TFormularz* pForm);
    static bool FormPIT8CMaDane(TFormularz* pForm);
    static bool FormPITRMaDane(TFormularz* pForm);
    static bool FormPIT40A11AMaDane(TFormularz* pForm);
    static bool FormPIT8CKapitaly(TFormularz* pForm);
    static bool FormPIT8CStypendium(TFormularz* pForm);

private:
    bool Test(THolderClass pClass, TKogoDane pKogo, bool (*pTest)(TFormularz*)) const;
};
