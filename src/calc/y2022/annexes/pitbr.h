#pragma once
// The PIT/BR annex: the research-and-development relief (art. 26e) and the cash amount of art. 26ea, with
// the list of these annexes a return owns. The first annex of the list carries all the data; a further
// annex is a continuation sheet with only its identifier, document number and more scientific units.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/kogo_data_bases.h"

#include <QList>
#include <QSet>

namespace Ex2022::UPITClasses {
class TCustomDaneIdentyfikacyjneOsobyFizycznej;
class TPoleLogiczneTakNie;
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

// Part D: the partnership.
class TPITBR_DaneSpolka : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITBR_NazwaPelna = nullptr;
    TPFTekst240* PITBR_IdPodatkNIP = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITBR_SpolkaJestMikroMalySredniPrzeds = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITBR_SpolkaKwOdliczen : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* PITBR_SpolkaKwOdliczZTytPracRozwoj = nullptr;
    TKwota2Nieujemna* PITBR_SpolkaKwOdliczZTytBadPodstaw = nullptr;
    TKwota2Nieujemna* PITBR_SpolkaKwOdliczZTytBadAplikac = nullptr;
    TKwota2Nieujemna* PITBR_SpolkaKwOdliczZTytPatenWzor = nullptr;

protected:
    void InitializeChilds() override;
};

class TPITBR_AdresSiedzibyJednostkiNaukowej : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITBR_Kraj = nullptr;
    TPFTekst* PITBR_Wojewodztwo = nullptr;
    TPFTekst* PITBR_Powiat = nullptr;
    TPFTekst* PITBR_Gmina = nullptr;
    TPFTekst* PITBR_Ulica = nullptr;
    TPFTekst* PITBR_NrDomu = nullptr;
    TPFTekst* PITBR_NrLokalu = nullptr;
    TPFTekst* PITBR_Miejscowosc = nullptr;
    TPFTekst* PITBR_KodPocztowy = nullptr;
    QList<TPFTekst*> Pola() const;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITBR_DaneJednostkiNaukowej : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* PITBR_NazwaPelnaJednostkiNaukowej = nullptr;
    TPITBR_AdresSiedzibyJednostkiNaukowej* PITBR_AdresSiedzibyJednostkiNaukowej = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITBR : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;

    TPFTekst240* PITBR_NrDokumentu = nullptr;
    Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej* PITBR_DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* PITBR_Rok = nullptr;
    TABSLiczba* PITBR_LacznaLiczbaPITBR = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITBR_PodatPosiadStatusCBR = nullptr;
    TPFData* PITBR_PodatPosiadStatusCBROd = nullptr;
    TPFData* PITBR_PodatPosiadStatusCBRDo = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITBR_PodatnikMikroprzedsiebiorMalySredni = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITBR_BadaniaNaukowe = nullptr;
    Ex2022::UPITClasses::TPoleLogiczneTakNie* PITBR_PraceRozwojowe = nullptr;
    TPFLogiczne* PITBR_RodzBadaniaPodstawowe = nullptr;
    TPFLogiczne* PITBR_RodzBadaniaAplikacyjne = nullptr;
    // Boxes 13 to 30 in order: the odd ones without, the even ones with the centre status.
    TKwota2Nieujemna* KosztyKwalifikowane[18] = {};
    TKwota2Nieujemna* PITBR_RazemKKBezCBR = nullptr;
    TKwota2Nieujemna* PITBR_RazemKKZCBR = nullptr;
    TKwota2Nieujemna* PITBR_DodatKwOdliczArt26eUst7Pkt1 = nullptr;
    TKwota2Nieujemna* PITBR_DodatKwOdliczArt26eUst7Pkt2 = nullptr;
    TKwota2Nieujemna* PITBR_DodatKKAmortOdBudLokArt26eUst3aPkt1 = nullptr;
    TKwota2Nieujemna* PITBR_DodatKKEkspertOpiniiArt26eUst3aPkt2 = nullptr;
    TKwota2Nieujemna* PITBR_RazemDodatkOdlicz = nullptr;
    TKwota2Nieujemna* PITBR_LacznaKwOdliczArt26eUst7Pkt3 = nullptr;
    TKwota2Nieujemna* PITBR_LacznaKwOdliczArt26eUst7Pkt1I2 = nullptr;
    TKwota2Nieujemna* PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst = nullptr;
    TKwota2Nieujemna* PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk = nullptr;
    TKwota2Nieujemna* PITBR_RazemLaczneOdliczenia = nullptr;
    TKwota2Nieujemna* PITBR_KwDochZZalaczPITB = nullptr;
    TKwota2Nieujemna* PITBR_KosztKwalifikDoOdliczOgraniczDoKwDochDG = nullptr;
    TKwota2Nieujemna* PITBR_KwArt26eaUst1I2 = nullptr;
    TKwota2Nieujemna* PITBR_KwArt26eaUst1I2MaxPIT36 = nullptr;
    TKwota2Nieujemna* PITBR_KwArt26eaUst1I2MaxPIT36L = nullptr;
    TKwota2Nieujemna* PITBR_KwZwrotDoUrzSkarbArt26eaUst5a = nullptr;
    TKwota2Nieujemna* PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst = nullptr;
    TKwota2Nieujemna* PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk = nullptr;
    TKwota2Nieujemna* PITBR_OdliczZTytPracRozwoj = nullptr;
    TKwota2Nieujemna* PITBR_OdliczZTytBadPodstaw = nullptr;
    TKwota2Nieujemna* PITBR_OdliczZTytBadAplikac = nullptr;
    TKwota2Nieujemna* PITBR_OdliczZTytPatenWzor = nullptr;
    TPITBR_DaneSpolka* PITBR_DaneSpolka = nullptr;
    TPITBR_SpolkaKwOdliczen* PITBR_SpolkaKwOdliczen = nullptr;
    TPITBR_DaneJednostkiNaukowej* PITBR_DaneJednostkiNaukowej_1 = nullptr;
    TPITBR_DaneJednostkiNaukowej* PITBR_DaneJednostkiNaukowej_2 = nullptr;
    TPITBR_DaneJednostkiNaukowej* PITBR_DaneJednostkiNaukowej_3 = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

    // The list the annex belongs to (nullptr when its parent is no list).
    TFormulDataList* ListaWlasna();
    bool CzyJestToPierwszyZalacznik();
    // Whether the calculation and the checks of a node of this annex run here.
    bool CzyWykonywacObliczeniaIKomunikaty(TFormNode* pPole);
    // The boxes only the first annex fills, in their reporting order.
    const QList<TFormNode*>& FieldList() const { return FFieldList; }

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    void BudujFieldList();
    QList<TFormNode*> FFieldList;
    QSet<TFormNode*> FFieldSet;
    QSet<TFormNode*> FZawsze;
};

// The list of PIT/BR annexes of one return (and, on the scale-rate return, one person).
class TRycoBR : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPITBR(); }
    virtual TPITBR* AddPITBR();
};
