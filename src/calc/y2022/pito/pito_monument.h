#pragma once
// The monument relief of a person's part B (chain position 17): own payments, works and acquisition with
// what may be deducted of them, the spouses' joint amounts kept equal across all PIT/O annexes, and the
// set-level node that splits the joint amounts between the spouses and their returns.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"

#include <QList>

class TPITO;
class TZestawFormularzy;

namespace Ex2022::PITOClasses {

class TPITO_UlgaNaZabytki : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna *PITO_pp1UlgaNaZabytki = nullptr, *PITO_pp2UlgaNaZabytki = nullptr,
                     *PITO_pp3UlgaNaZabytki = nullptr;
    // Joint inputs of rows pp1a-pp3a (index 0-2) and the halves mark.
    TKwota2Nieujemna* PITO_ppAaUlgaNaZabytki[3] = {};
    TPFLogiczne* PITO_pp4aUlgaNaZabytki = nullptr;
    TKwota2Nieujemna *PITO_pp1UlgaNaZabytkiDoOdliczenia = nullptr,
                     *PITO_pp3UlgaNaZabytkiDoOdliczenia = nullptr,
                     *PITO_pp2UlgaNaZabytkiDoOdliczenia = nullptr;
    // Per joint row (index 0-2): the share to deduct, the most this return can take, the share before the
    // cut.
    TKwota2Nieujemna* DoOdliczenia[3] = {};
    TKwota2Nieujemna* MaxKwOdliczenia[3] = {};
    TKwota2Nieujemna* PrzedPrzycieciem[3] = {};

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

} // namespace Ex2022::PITOClasses

// Splits each joint monument amount between the spouses and then among each spouse's returns with a
// PIT/O no. 1 (PIT-36/37, PIT-36L, PIT-28), writing the shares back into the annexes.
class TPITO_UlgaNaZabytki_PodzialKwot : public TFormNode {
public:
    TPITO_UlgaNaZabytki_PodzialKwot(TFormNode* AParent, const QString& ACaption = QString(),
                                    bool AEnabled = true);

protected:
    void DoCalculate() override;

private:
    using TWiersz = Ex2022::PITOClasses::TPITO_UlgaNaZabytki;
    enum TRegula { rPrzypisz, rWGranicach, rZPrzycieciem, rDoLimitu };
    void OdswiezListyPITO();
    bool PodzialMozliwy() const;
    void WyczyscPolaWspolne(int pWiersz);
    void ObliczMaksymalneKwoty(const QList<TPITO*>& pLista, TKogoDane pKogo, int pWiersz);
    void PodzielKwoteWspolna(int pWiersz);
    void Rozdziel(TRegula pRegula, TKogoDane pKogo, Currency pKwota, Currency pMaks, Currency pLimit,
                  int pWiersz);
    // The row of person p in the annex of a return slot (0 PIT-36/37, 1 PIT-36L, 2 PIT-28), nullptr when
    // none.
    TWiersz* WierszZeznania(int pSlot, TKogoDane pKogo) const;
    bool Razem() const;

    bool FLocked = false;
    TZestawFormularzy* FZestaw = nullptr;
    TPITO* PITSkala[3] = {};
    TPITO* PIT36L[3] = {};
    TPITO* PIT28[3] = {};
    QList<TPITO*> PITSkalaList[3], PIT36LList[3], PIT28List[3];
};

void RejestrujPodzialUlgiNaZabytki();
