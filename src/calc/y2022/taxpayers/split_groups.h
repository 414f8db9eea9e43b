#pragma once
// The three groups of a person that split amounts from the input forms (refunds and trade-union fees,
// ZUS contributions, health contributions) between the person's PIT-36/37, PIT-28 and PIT-36L, each
// automatically or as the user types the shares, with their checks and notices.

#include "calc/framework/node_tree.h"

#include <QList>

class TPFKwotowe;
class TPFLogiczne;
class TPITO;

namespace Ex2022::uPodatnicy {

class TCalcPodatnik;

// The PIT/O annexes of a return in list order (none for a form without an annex list).
QList<TPITO*> ZalacznikiPITOZeznania(TFormNode* pZeznanie);
// The return exists, is not an S variant and one of its annexes is numbered 1.
bool ZeznanieMaPITONr1(TFormNode* pZeznanie);
// The return exists, is not an S variant and has at least one annex.
bool ZeznanieMaPITO(TFormNode* pZeznanie);

class TPodzialOdliczOdDochPrzychRazemPITWejsc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* RazemKwOdliczenOdDochPrzychPITWejsc = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28 = nullptr;
    TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto = nullptr;
    TPFKwotowe* RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28 = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    void UstalKwoteRazem(bool pObliczenia);
    void PodzielKwoty(bool pObliczenia);
    void SprawdzZalacznikiPITO(bool pObliczenia);
    void PodzielAutomatycznie();
};

class TPodzialSkladekZUSRazemPITWejsc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* RazemKwSkladekZUSPITWejsc = nullptr;
    TPFKwotowe* KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwSkladekZUSPITWejscZTegoOdliczNaPIT28 = nullptr;
    TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto = nullptr;
    // The person's ZUS totals from the PIT-11 forms (contribution_totals.cpp).
    void ObliczKwotySkladek();

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    void PodzielKwoty();
    void PodzielAutomatycznie();
};

class TPodzialSkladekZdrowotnychRazemPITWejsc : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFKwotowe* RazemKwSkladekZdrowotnychPITWejsc = nullptr;
    TPFKwotowe* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37 = nullptr;
    TPFKwotowe* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L = nullptr;
    TPFKwotowe* KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28 = nullptr;
    TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    void PodzielKwoty();
};

// The form set's node of the same family: only a node of the tree.
class TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void DoCalculate() override { TFormNode::DoCalculate(); }
};

} // namespace Ex2022::uPodatnicy
