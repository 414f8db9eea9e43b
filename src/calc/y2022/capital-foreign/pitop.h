#pragma once
// PIT-OP: the statement of a taxpayer settled by the tax office on passing part of the tax to a
// public-benefit organisation (part C) or withdrawing an earlier consent (part D).

#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/opp_share.h"

namespace Ex2022::UPITClassesNew {
class TDaneIdentOsFiz;
class TNrDokumentu;
class TRokPodatkowy;
class TUrzadSkarbowy;
} // namespace Ex2022::UPITClassesNew

// The organisation block: its checks that depend on a tax due are left out on this statement.
class TPITOP_DaneOPP : public TOPP {
public:
    using TOPP::TOPP;
    bool NaPITOP() override { return true; }
    void DoCheckErrors() override;
};

class TPITOP : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // Part C: the organisation's KRS number, name, purpose, consent or the additional information given.
    bool CzescCWypelniona();

    Ex2022::UPITClassesNew::TDaneIdentOsFiz* DaneIdentOsFiz = nullptr;
    Ex2022::UPITClassesNew::TNrDokumentu* NrDokumentu = nullptr;
    Ex2022::UPITClassesNew::TRokPodatkowy* RokPodatkowy = nullptr;
    Ex2022::UPITClassesNew::TUrzadSkarbowy* UrzadSkarbowy = nullptr;
    TPITOP_DaneOPP* DaneOPP = nullptr;
    TPFTekst* PITOP_InneInformacje = nullptr;
    TPFTekst* PITOP_PodpisPodatnika = nullptr;
    TPFTekst* PITOP_OsobaReprezent = nullptr;
    TPFLogiczne* PITOP_WycofanieZgody = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
};
