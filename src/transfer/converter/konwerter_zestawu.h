#pragma once
// TKonwerterZestawu: turns the form set of one settlement into a new set of another settlement kind. The
// source is only read; the target is a new set made by the facade and filled form by form and person by
// person through node copies (a subtree written to XML and loaded into the like subtree of the target).

#include "calc/framework/calc_types.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <QString>
#include <functional>
#include <vector>

namespace pugi {
class xml_document;
}
class TFormNode;
class TFormularz;
class TPITSkala;
class TPITO;
class TPoleFormularza;
class TDataTransferForm_;

class TKonwerterZestawu : public IKonwerterZestawu {
public:
    explicit TKonwerterZestawu(TDataTransferSet* pSource);

    QString CheckConversionTo(TDataTransfer_RodzajRozliczenia pRodzajRozliczenia, bool pAbsolute) override;
    TIntfPtr<IDataTransferSet> KonwertujDo(TDataTransfer_RodzajRozliczenia pRodzajRozliczenia) override;

    static TKogoDanePIT KogoDanePIT(TKogoDane pKogo) {
        return pKogo == kdMal ? kogo_malzonka : kogo_podatnika;
    }
    static TKogoDane InnaOsoba(TKogoDane pKogo) { return pKogo == kdPod ? kdMal : kdPod; }
    // The person's parts (by position) hold data only a PIT-36 carries, or the person has a PIT-36 annex.
    bool MaDanePIT36Osoby(TPITSkala* pForm, TKogoDane pPozycja);
    // The boxes of the person's parts (absolute person) holding the user's data that an own PIT-37 of the
    // person would leave out or empty.
    std::vector<TPoleFormularza*> PolaTylkoPIT36(TPITSkala* pForm, TKogoDane pKogo);
    // The person's parts (by position) hold any data of a return.
    bool MaDaneOsoby(TPITSkala* pForm, TKogoDane pPozycja);

    // --- node copy ---
    static void KopiujWezel(TFormNode* pSource, TFormNode* pTarget, pugi::xml_document& pDoc);
    // The same for two nodes of different classes built by the same creation code.
    static void KopiujWezelTejBudowy(TFormNode* pSource, TFormNode* pTarget, pugi::xml_document& pDoc);
    static bool MaDaneUzytkownika(TFormNode* pNode);
    // Merges the additions to the tax of a return into another's.
    static void KopiujDoliczeniaDoPodatku(TPoleFormularza* pSource, TPoleFormularza* pTarget);

    // The test of a PIT-36L for data that blocks a joint or single-parent settlement; by default the
    // form's own test reached by class name, else any box typed by the user.
    using TTestFormularza = std::function<bool(TFormNode*)>;
    void SetTestPIT36L(TTestFormularza pTest) { FTestPIT36L = std::move(pTest); }
    // Called after every copy step with its name (a test may raise there).
    void SetPoKroku(std::function<void(const char*)> pHook) { FPoKroku = std::move(pHook); }

private:
    // --- blockers ---
    void DodajLinie(QString& pText, const QString& pLine) const;
    bool PIT36LNiezerowy(TFormNode* pForm);
    static bool PIT28Wypelniony(TFormNode* pForm);
    QString SprawdzPare(int pZ, int pNa, bool pAbsolute);
    QString SprawdzUlgeNaDzieci();

    // Which of the person's boxes an own return of the kind keeps, tried on a scratch set.
    std::vector<bool> Zachowane(TPITSkala* pForm, TKogoDane pKogo, const std::vector<TPoleFormularza*>& pPola,
                                bool pPIT36);

    // --- dispatch and drivers ---
    void KonwertujFormularze();
    int RodzajZrodla() const;
    void KopiujDaneOsob();
    void KrokiOsoby(TKogoDane pKogo, bool pBezPIT36LS, bool pBezPIT16A, bool pPITOPPoPIT8C);
    void KopiujFormy(const QString& pKrok, TKogoDane pKogo);
    void KopiujZAP3(TKogoDane pKogo);
    void KopiujPojedynczyZwrot(int pZ, int pNa);
    void RegulaWlasnegoZwrotu();
    void PolaczPITSkala();
    void RozdzielPITSkala();
    // One person's part of a return (by absolute person) into the target's return of that person.
    // pPartneraPIT36: the other person's own return is a PIT-36 (a child claim is read by the claimant's).
    void KopiujZwrotOsoby(TPITSkala* pSource, TKogoDane pKogo, bool pJakoPIT36, bool pPartneraPIT36);
    // The person's annexes of the source return into the target return of the person.
    void KopiujZalacznikiZwrotu(TDataTransferForm_* pSourceWrapper, TPITSkala* pSource, TKogoDane pZKogo,
                                TDataTransferForm_* pTarget, TKogoDane pNaKogo, bool pWszystkieWspolne);
    // The spouse's entered shared amounts added to the joint return's; the spouse's ORD-ZU merged.
    void PolaczKwotyWspolne(TPITSkala* pPod, TPITSkala* pMal, TPITSkala* pCel);
    void PolaczTekstyMalzonka(TPITSkala* pMal, TPITSkala* pCel, pugi::xml_document& pDoc);
    // The spouse's PIT/D and PIT/2K into the joint return's at the same index, each person's part onto that
    // person's part; the taxpayer's own part is filled only where it is empty.
    void PolaczPITDMalzonka(TDataTransferForm_* pMal, TDataTransferForm_* pCel);
    void PolaczORDZU(TDataTransferForm_* pMal, TDataTransferForm_* pCel, bool pJestPodatnik);
    // The PIT/O annexes of the two own returns into those of the joint return.
    void PolaczPITO(TDataTransferForm_* pPod, TDataTransferForm_* pMal, TDataTransferForm_* pCel);
    // One person's share of a joint return's PIT/O annexes into the PIT/O annexes of the own return (a PIT-36
    // or a PIT-37, which tell a child's relief claim apart).
    void RozdzielPITO(TDataTransferForm_* pWspolny, TKogoDane pKogo, TDataTransferForm_* pWlasny, bool pPIT36,
                      bool pPartneraPIT36);
    // The joint return's ORD-ZU annexes as the person's own: the person's subject first, the reason.
    void RozdzielORDZU(TDataTransferForm_* pWspolny, TKogoDane pKogo, TDataTransferForm_* pWlasny);
    void RegulyPITO(TFormularz* pSource, TFormularz* pTarget, bool pWyczyscMalzonka, bool pArt27g,
                    bool pUlgaDzieci);
    void KopiujRachunekBankowy(TPITSkala* pSource, TPITSkala* pTarget);
    void ZamienDolaczeniePITD(TPITSkala* pSource, TPITSkala* pTarget);
    void UrzadZBufora(TKogoDane pKogo, TPITSkala* pTarget);
    void Krok(const char* pName) {
        if (FPoKroku) FPoKroku(pName);
    }
    TDataTransferForm_* Wrapper(TDataTransferSet* pSet, TFormNode* pModel) const;
    TPITSkala* ZwrotZrodla(TKogoDane pKogo, TDataTransferForm_** pWrapper) const;

    TDataTransferSet* FSourceZestaw = nullptr;
    TDataTransferSet* FTargetZestaw = nullptr;
    TTestFormularza FTestPIT36L;
    bool FBezPITO = false;                   // the join places the PIT/O annexes itself
    bool FBezPITD = false;                   // the join places the spouse's PIT/D and PIT/2K itself
    bool FBezORDZU = false;                  // an own return of a split takes its person's ORD-ZU part only
    bool FAdresMalzonkaJakPodatnika = false; // the join found her at his address with no mark of it
    std::function<void(const char*)> FPoKroku;
};

// Installs the converter behind the facade's two conversion exports. Call once at start-up.
void RejestrujKonwerterZestawu();
