#pragma once
// PIT-DZ: the information on children for the relief for families of four or more. One class serves the
// first information (a main form of the person) and the further ones, kept in the first one's list.

#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/shared_annex_lists.h"

class TEnumItem;
class TPFEnum;
class TPITDZ;

namespace Ex2022::UPITClassesNew {
class TNrDokumentu;
class TRokPodatkowy;
} // namespace Ex2022::UPITClassesNew

// One child: PESEL, or first name, surname and date of birth; the date used is computed.
class TPITDZ_DaneIdentyfikacyjneDziecka : public TFormNode {
public:
    using TFormNode::TFormNode;
    // None of the four boxes is filled.
    bool IsEmpty();
    // Whether the two sections describe one child; when they do, both get the duplicate finding.
    bool CzySaPowtorzenia(TPITDZ_DaneIdentyfikacyjneDziecka* Sekcja);
    // The same child, without findings.
    bool TenSamChild(TPITDZ_DaneIdentyfikacyjneDziecka* Sekcja);
    void DodajKomunikatZeSiePowtarza();

    QList<TPoleFormularza*> FList;
    TPFTekst* PITDZ_PESELDziecka = nullptr;
    TPFTekst* PITDZ_ImieDziecka = nullptr;
    TPFTekst* PITDZ_NazwiskoDziecka = nullptr;
    TPFData* PITDZ_DataUrDziecka = nullptr;
    TPFData* PITDZ_DefDataUrodzeniaDziecka = nullptr;

protected:
    void InitializeChilds() override;
};

// The further informations of a first information: at most kMaksInformacji; a further information's own
// list takes none.
class TPITDZy : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    static constexpr int kMaksInformacji = 99;
    TPITDZ* AddPITDZ();
    TFormNode* AddItem() override;
    bool RemoveItem(int index) override;
};

// The ORD-ZU list of PIT-DZ: a further information takes no statement.
class TPITDZ_ORDZUy : public TORDZUy {
public:
    using TORDZUy::AddItem;
    using TORDZUy::TORDZUy;
    TFormNode* AddItem() override;
};

class TPITDZ : public TFormularzKogoData, public Ex2022::IORDZUy {
public:
    using TFormularzKogoData::TFormularzKogoData;

    bool PierwszaInformacja();
    bool DalszaInformacja();
    // For a further information, the first one that holds it.
    TPITDZ* Pierwsza();
    int LiczbaORDZU() override;
    // A further information loaded from its element; what its lists hold is refused.
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override;
    void DoCheckErrors() override;

    TPFEnum* PITDZ_CzymJestem = nullptr;
    TEnumItem* PITDZGlow = nullptr;
    TEnumItem* PITDZZal = nullptr;
    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClassesNew::TNrDokumentu* NrDokumentu = nullptr;
    Ex2022::UPITClassesNew::TRokPodatkowy* RokPodatkowy = nullptr;
    TPFNumeryczne* PITDZ_NrInformacji = nullptr;
    TPFTekst* UrzadSkarbowy = nullptr;
    Ex2022::UPITClasses::TCelZlozeniaFormularza* PITDZ_CelZlozInform = nullptr;
    TPITDZ_DaneIdentyfikacyjneDziecka* PITDZ_DaneIdentyfikacyjneDziecka[4] = {};
    TPFTekst* PITDZ_PodpisPodatn = nullptr;
    TPFTekst* PITDZ_ImieNazwisPodpisUprawnZaPodatn = nullptr;
    TPITDZy* PITDZy = nullptr;
    TPITDZ_ORDZUy* ORDZUy = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
    void RecreateZalaczniki() override;

private:
    void SprawdzPowtorzenia();
};
