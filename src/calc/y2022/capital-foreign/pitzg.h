#pragma once
// PIT/ZG: the annex on the income one person earned abroad in one country, and the list in which a
// return keeps its annexes. One annex class serves PIT-36, PIT-36L, PIT-38 and PIT-39; each return fills
// only its own part (C.1 to C.4), and the annex learns its return from its place in the tree.

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

class TFormularz;
class TPITZG;
class TDochodyZG_PIT36;
class TDochodyZG_PIT36L;
class TDochodyZG_PIT38;
class TDochodyZG_PIT39;

// The list of PIT/ZG annexes of a return; the annexes belong to the list's person.
class TRycoZG : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TPITZG* AddPITZG();
    TFormNode* AddItem() override;
};

// Result of the country lookup: name and code.
struct TPITZG_KrajRecord {
    QString NazwaKraju;
    QString KodKraju;
};

class TPITZG_Rok;
class TPITZG_Panstwo;
class TPITZG_KodKraju;

class TPITZG : public TZalacznikKogoData {
public:
    TPITZG(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
           pugi::xml_node_struct* pNode = nullptr);

    // The return the annex belongs to (cached on the first read).
    TFormularz* MainForm();
    // Attached to a PIT-36/PIT-37 return marked PIT-36.
    bool CzyZalaczonyDoPIT36();

    const QList<TFormNode*>& ListaNieWypelnianychPolPITZGPIT36S() const {
        return FListaNieWypelnianychPolPITZGPIT36S;
    }
    const QList<TFormNode*>& ListaNieWypelnianychPolPITZGPIT36LS() const {
        return FListaNieWypelnianychPolPITZGPIT36LS;
    }
    const QList<TFormNode*>& ListKomunikatPITZGaPIT36Zwolnion() const {
        return FListKomunikatPITZGaPIT36Zwolnion;
    }

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* RokPodatkowy = nullptr;
    TPFTekst240* Panstwo = nullptr;
    TPFTekst240* PITZG_KodKraju = nullptr;
    TDochodyZG_PIT36* PIT36 = nullptr;
    TDochodyZG_PIT36L* PIT36L = nullptr;
    TDochodyZG_PIT38* PIT38 = nullptr;
    TDochodyZG_PIT39* PIT39 = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    void BudujListy();
    // The checks by part; pWszystkie: the form set checks all errors.
    void SprawdzCzescC1(TFormularz* pMain, bool pTrybPIT36, bool pWszystkie);
    void SprawdzCzesciC2DoC4(TFormularz* pMain, bool pWszystkie);
    void SprawdzKraj(TFormularz* pMain, bool pWszystkie);

    TFormularz* FMainForm = nullptr;
    // Not owning: the nodes belong to the tree.
    QList<TFormNode*> FListaNieWypelnianychPolPITZGPIT36S;
    QList<TFormNode*> FListaNieWypelnianychPolPITZGPIT36LS;
    QList<TFormNode*> FListKomunikatPITZGaPIT36Zwolnion;
};
