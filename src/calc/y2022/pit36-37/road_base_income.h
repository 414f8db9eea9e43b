#pragma once
// Income and loss per source of the scale-rate return: the boxes that take their amounts from annexes and
// information forms, and the two sections of their own (paid disposal of things, unregistered activity).

#include "calc/framework/amount_boxes.h"
#include "calc/y2022/pit36-37/income_sections.h"

#include <initializer_list>

// Income (pDochod) or loss of a source from its revenue and cost boxes: empty when every box is empty;
// income R - C when R >= C, loss C - R when C >= R, the other box empty.
void RoadBaseBilans(TPFKwotowe* pCel, bool pDochod, std::initializer_list<TPFKwotowe*> pPrzychody,
                    std::initializer_list<TPFKwotowe*> pKoszty);

// Domestic business revenue and costs from the last PIT/B or the first PIT/Z of the person.
class TPIT36_pp1PrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
class TPIT36_pp1KosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
// Typed by the user; its caption names the person.
class TPIT36_pp2PrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
// Revenue of special agricultural production shown on PIT/DS.
class TPIT36_pp3PrzychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};
// Domestic revenue of other sources: the user's rows and the rows taken from PIT-11 and PIT-11A.
class TPIT36PIT37_ppKrajPrzychInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// ---------------------------------------------------------------- paid disposal of things

// A total of a domestic and a foreign part on an ordinary PIT-36; pPozaPIT36Pusty empties it elsewhere.
class TRoadBaseSumaKrajZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* Kraj = nullptr;
    TKwota2Nieujemna* Zagr = nullptr;

protected:
    void DoCalculate() override;
    virtual bool PozaPIT36Pusty() const = 0;
};

class TPIT36_PrzychOdplatZbycInnychRzeczy : public TRoadBaseSumaKrajZagr {
public:
    using TRoadBaseSumaKrajZagr::TRoadBaseSumaKrajZagr;

protected:
    void InitializeChilds() override;
    bool PozaPIT36Pusty() const override { return true; }
};
class TPIT36_KosztyOdplatZbycInnychRzeczy : public TRoadBaseSumaKrajZagr {
public:
    using TRoadBaseSumaKrajZagr::TRoadBaseSumaKrajZagr;

protected:
    void InitializeChilds() override;
    bool PozaPIT36Pusty() const override { return true; }
};
class TPIT36_DochodOdplatZbycInnychRzeczy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36_StrataOdplatZbycInnychRzeczy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36_OdplatZbycInnychRzeczy : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_PrzychOdplatZbycInnychRzeczy* PIT36_PrzychOdplatZbycInnychRzeczy = nullptr;
    TPIT36_KosztyOdplatZbycInnychRzeczy* PIT36_KosztyOdplatZbycInnychRzeczy = nullptr;
    TPIT36_DochodOdplatZbycInnychRzeczy* PIT36_DochodOdplatZbycInnychRzeczy = nullptr;
    TPIT36_StrataOdplatZbycInnychRzeczy* PIT36_StrataOdplatZbycInnychRzeczy = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36_OdplatZbycInnychRzeczyOsoby = TPIT36_OdplatZbycInnychRzeczy;
class TPIT36_OdplatZbycInnychRzeczyMalzonkow : public TSkalaParaDochodow<TPIT36_OdplatZbycInnychRzeczy> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};

// ---------------------------------------------------------------- unregistered activity (art. 20 ust. 1ba)

class TPIT36_PrzychDzialNierejestrArt20Ust1ba : public TRoadBaseSumaKrajZagr {
public:
    using TRoadBaseSumaKrajZagr::TRoadBaseSumaKrajZagr;

protected:
    void InitializeChilds() override;
    bool PozaPIT36Pusty() const override { return false; }
};
class TPIT36_KosztyDzialNierejestrArt20Ust1ba : public TRoadBaseSumaKrajZagr {
public:
    using TRoadBaseSumaKrajZagr::TRoadBaseSumaKrajZagr;

protected:
    void InitializeChilds() override;
    bool PozaPIT36Pusty() const override { return false; }
};
class TPIT36_DochodDzialNierejestrArt20Ust1ba : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};
class TPIT36_StrataDzialNierejestrArt20Ust1ba : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TPIT36_DzialNierejestrArt20Ust1baPakiet : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_PrzychDzialNierejestrArt20Ust1ba* PIT36_PrzychDzialNierejestrArt20Ust1ba = nullptr;
    TPIT36_KosztyDzialNierejestrArt20Ust1ba* PIT36_KosztyDzialNierejestrArt20Ust1ba = nullptr;
    TPIT36_DochodDzialNierejestrArt20Ust1ba* PIT36_DochodDzialNierejestrArt20Ust1ba = nullptr;
    TPIT36_StrataDzialNierejestrArt20Ust1ba* PIT36_StrataDzialNierejestrArt20Ust1ba = nullptr;

protected:
    void InitializeChilds() override;
};
using TPIT36_DzialNierejestrArt20Ust1baPakietOsoby = TPIT36_DzialNierejestrArt20Ust1baPakiet;
class TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow
    : public TSkalaParaDochodow<TPIT36_DzialNierejestrArt20Ust1baPakiet> {
public:
    using TSkalaParaDochodow::TSkalaParaDochodow;
};
