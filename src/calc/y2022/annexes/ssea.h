#pragma once
// The SSE/A (partnerships of the zone activity) and SSE-R/A (aid received, discounted qualifying costs)
// annexes of the zone settlement, and the SSE-R's two lists of them (at most 99 each).

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <array>

namespace Ex2022::UPITClasses {
class TIdDaneDoStopk;
}

class TSSEA : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    TPFTekst* SSEA_DaneSkladajacego = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFTekst* SSEA_NrZalacznika = nullptr;
    std::array<TFormNode*, 7> SSEA_DaneSpolkiIAdresSiedziby{};
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};

class TSSERA : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    TPFTekst* SSERA_DaneSkladajacego = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPFTekst* SSERA_NrZalacznika = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;
    std::array<TFormNode*, 6> SSERA_DaneDotyczaceOtrzymanejPomocyPublicznej{};
    std::array<TFormNode*, 26> SSERA_RozliczenieZdyskontowanejWartosciKosztow{};

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

// At most this many annexes of each kind under one SSE-R.
inline constexpr int kMaksZalacznikowSSE = 99;

class TSSEAy : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::TFormulDataListKogoData;
    // nullptr (and nothing added) when the list is full.
    virtual TSSEA* AddSSEA();
    using TFormulDataListKogoData::AddItem;
    TFormNode* AddItem() override;
};

class TSSERAy : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::TFormulDataListKogoData;
    virtual TSSERA* AddSSERA();
    using TFormulDataListKogoData::AddItem;
    TFormNode* AddItem() override;
};
