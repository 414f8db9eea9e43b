#pragma once
// TPITSkala: one model for the scale-rate returns PIT-36, PIT-36S and PIT-37 of one person. Which return
// it is follows the choices PITSkala_CzymJestem and PITSkala_CzymJestemDlaPIT36; switching only enables,
// disables or empties nodes, the 98 children stay in their fixed order (node numbers and saved order).

#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/pit36-37/skala_join_record.h"

#include <QList>
#include <QString>
#include <map>

namespace pugi {
class xml_node;
}
class TPITSkala;
class TPFTekst;
class TPFEnum;
class TPoleFormularza;
class TKwota2Nieujemna;
class TPFKwotowe;
class TABSLiczba;
class TPITSkala_CzymJestem;
class TPITSkala_CzymJestemDlaPIT36;
class TPITSkala_AktualizacjaPolPIT36PIT37;
class TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania;
class TPITSkala_Rok;
class TPIT36PIT37_SposOpodatkowania;
class TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow;
class TPITSkalaUrzadSkarbowy;
class TDodatkoweInformacjeMalzonkow;
class TDochodyStosunekPracyMalzonkow;
class TPIT36PIT37_EmerMalzonkow;
class TPIT36_DGMalzonkow;
class TPIT36_DSPRMalzonkow;
class TPIT36PIT37_DzialOsobMalzonkow;
class TPIT36_NajemMalzonkow;
class TPIT36PIT37_PrawaMalzonkow;
class TPIT36_OdplatZbycInnychRzeczyMalzonkow;
class TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow;
class TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow;
class TPIT36PIT37_InneZrodlaMalzonkow;
class TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow;
class TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow;
class TPIT36PIT37_RazemDochodyMalzonkow;
class TPIT36_DochodMaloletnichDzieciMalzonkow;
class TPIT36_StratyZLatUbieglychOpis;
class TOdliczeniaOdDochoduStratMalzonkow;
class TOdliczeniaOdDochoduMalzonkow;
class TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow;
class TObliczeniePodatku;
class TObliczeniePodatkuMalzonkow;
class TPIT36_OdliczeniaOdPodatku;
class TPIT36_OdliczeniaOdPodatkuMalzonkow;
class TPIT36_ObliczenieZobowiazaniaPodatkowego;
class TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci;
class TPIT36PIT37_KwDoZaplaty;
class TPIT36_KwotaDoZaplatyMalzonkow;
class TPIT36_ZryczPodDochArt44Ust1bMalzonkow;
class TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow;
class TPIT36_NaleznZalArt44Ust1MMalzonkow;
class TPIT36_NaleznPodatekArt30gMMalzonkow;
class TPIT36_ZaplaconPodatekArt30gMMalzonkow;
class TPIT36_ZaplaconZalArt44Ust1MMalzonkow;
class TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow;
class TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c;
class TPITSkala_InneInformacje;
class TPIT36PIT37_ZalacznikPITDDolacza;
class TPIT36PIT37_KodFormularzaDlaPITD;
class TPIT36PIT37_InforOZalacznikachDaneMalzonka;
class TPIT36PIT37_OsobaZglaszajacaRachunek;
class TPIT36PIT37_PosiadaczRachunku;
class TPIT36PIT37_KrajSiedzibyBankuOddz;
class TPIT36PIT37_WalutaProwadzonRachun;
class TPIT36PIT37_PelnyNumerRach;
class TPIT36PIT37_PosiadaWaznKDR;
class TPITSkala_PodpisMalzonkow;
class TPITSkala_ImieINazwiskoPelnomocnika;
class TPIT36_ImieNazwPodpisZarzadcySukcesyj;
class TPIT36_RycoBMalzonkow;
class TPIT36_RycoZMalzonkow;
class TPIT36_RycoD;
class TPIT36_Ryco2K;
class TPIT36_RycoMMalzonkow;
class TPIT36_TRycoO;
class TPIT36_RycoZGMalzonkow;
class TSSERyMalzonkow;
class TORDZUy;
class TUSPWy;
class TPIT36_RycoDSMalzonkow;
class TPIT36_RycoBRMalzonkow;
class TPIT36_RycoMITMalzonkow;
class TPIT36_RycoNZIMalzonkow;
class TPIT36_RycoPMMalzonkow;
class TPIT36_RycoIPMalzonkow;
class TPIT36_RycoSEMalzonkow;
class TPIT36_RycoWZMalzonkow;
class TKalkulator_HPNMalzonkow;

enum TPopForm : uint8_t { pfUndef, pfPIT36, pfPIT37 };

// Accessor of one person's child-relief refund and contribution boxes.
class TPITSkalaPodatnik {
public:
    TPITSkalaPodatnik(TPITSkala* AOwner, bool APodatnik) : FOwner(AOwner), FKogo(APodatnik ? kdPod : kdMal) {}
    TPITSkala* Owner() const { return FOwner; }
    TKogoDane Kogo() const { return FKogo; }
    // The boxes of its position, looked up on every call.
    TKwota2Nieujemna* PIT36PIT37_SkladNaUbezpSpoleczIZdrow() const;
    TKwota2Nieujemna* PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a() const;
    TKwota2Nieujemna* PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow() const;
    TKwota2Nieujemna* PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod() const;
    TPFEnum* PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci() const;
    // Empties the contributions, their social and health parts, the difference and the choice.
    void ClearFields();

private:
    TPITSkala* FOwner;
    TKogoDane FKogo;
};

namespace Ex2022::UPITClasses {
class TRodzajKorekty;
class TCelZlozeniaFormularza;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

class TPITSkala : public TFormularzKogoData,
                  public IPITSkala,
                  public Ex2022::UPITClasses::IUlgaDlaRodzin4Plus,
                  public Ex2022::IZalacznikiPITOPITD,
                  public IPierwszyPIT2K,
                  public Ex2022::IORDZUy,
                  public Ex2022::IPITSkalaIdentyfikacja {
public:
    TPITSkala(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
              bool AEnable = true, pugi::xml_node_struct* pNode = nullptr);
    ~TPITSkala() override;
    void AfterConstruction() override;

    // --- identity ---
    bool GetSTypeFormul() override;
    QString GetCaption() override;
    QString SymbolFormularza() override;
    QString GetVersion() override;
    bool IsKorekta() override;
    bool BrakDanychUzytkownika() override;
    // The return's own list of box classes offered as form variables (road_variant_vars.cpp).
    bool ZmiennaFormularzaPola(TPoleFormularza* pPole) override;

    // --- return kind ---
    bool CzyPIT36() override;
    bool CzyPIT37() override;
    bool OpodatkowanieZMalzonkiem() override;
    TPoleFormularza* AdresZamieszMalzonkTakiSamJakPodatn() override;
    QList<TPoleFormularza*> AdresZamieszkania(TKogoDane pPozycja) override;

    // --- persons ---
    TPITSkalaPodatnik* PitPodatnik(TKogoDane pKD);
    TPITSkalaPodatnik* Podatnik(TKogoDane pKD);
    TKwota2Nieujemna* PIT36PIT37_PrzyslugKwRoznicy();
    TKwota2Nieujemna* PIT36PIT37_ppPrzyslugKwRoznicy();
    void ClearFields();
    bool RycoOZawierajaDaneOsoby(TKogoDane pKogo);

    // --- what the form set's cross-form checks read ---
    TPoleFormularza* UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane pPozycja) override;
    QList<TFormNode*> ZalacznikiPITO() override;
    QList<TFormNode*> ZalacznikiPITD() override;
    TFormNode* PierwszyPIT2K() override;
    // The ORD-ZU the filing purpose looks for.
    int LiczbaORDZU() override;
    // The other person's column may be filled: a joint taxation method chosen, not a PIT-36S.
    bool WypelnianiePolMalzonkaDozwolone() override;
    // --- what the form set's identification boxes read ---
    bool OpodatkowWspolnieZMalzonkiemZyjacym() override;
    bool OpodatkowWspolnieZMalzonkiemZmarlym() override;
    TFormNode* AdresZamieszkaniaBloku(TKogoDane pPozycja) override;
    TFormNode* DaneIdentyfikacyjneBloku(TKogoDane pPozycja) override;
    bool WarunekWypelnianiaMalzonka(TPoleFormularza* Pole);

    // --- checks ---
    void AddMessages(TFormNode* pFormNode);
    bool BrakDanychPIT36(TKogoDane pKogo);

    // --- annexes ---
    // Recreates the annexes of the element being loaded in their lists (called while the return is built
    // from a saved element).
    void RecreateZalaczniki() override;

    void SetKalkulatorHPN(bool Value);

    // Saved with the return as two attributes of its element (older files: pfUndef).
    TPopForm PopFormPod = pfUndef;
    TPopForm PopFormMal = pfUndef;
    // What a join of two own returns moved where the joint return keeps no person's share, saved with the
    // return as one more attribute, so that a later split gives each person back what the person brought.
    // Empty on a return no join made.
    TZapisPolaczenia ZapisPolaczenia;
    // The three above as attributes of an element: of the return's own element, and of the element the
    // settlement document keeps for the return (which writes the boxes, not the model's elements).
    void ZapiszStanPolaczenia(pugi::xml_node& pElement) const;
    // Reads them back; what the element does not hold is left empty, as on a return no join made.
    void UstawStanPolaczenia(const pugi::xml_node& pElement);
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override;

    // --- children, in creation order ---
    TPITSkala_CzymJestem* PITSkala_CzymJestem = nullptr;
    TPITSkala_CzymJestemDlaPIT36* PITSkala_CzymJestemDlaPIT36 = nullptr;
    TPITSkala_AktualizacjaPolPIT36PIT37* PITSkala_AktualizacjaPolPIT36PIT37 = nullptr;
    Ex2022::UPITClasses::TRodzajKorekty* RodzajKorekty = nullptr;
    TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania* DaneIdentyfikacyjneOsobyFizycznej = nullptr;
    TPFTekst* NrDokumentu = nullptr;
    TPITSkala_Rok* Rok = nullptr;
    TPIT36PIT37_SposOpodatkowania* PIT36PIT37_SposOpodatkowania = nullptr;
    TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow* PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy =
        nullptr;
    TPITSkalaUrzadSkarbowy* UrzadSkarbowy = nullptr;
    Ex2022::UPITClasses::TCelZlozeniaFormularza* CelZlozenia = nullptr;
    TDodatkoweInformacjeMalzonkow* DodatkoweInformacje = nullptr;
    TDochodyStosunekPracyMalzonkow* DochodyStosunekPracy = nullptr;
    TPIT36PIT37_EmerMalzonkow* DochodyEmerytura = nullptr;
    TPIT36_DGMalzonkow* DochodyDG = nullptr;
    TPIT36_DSPRMalzonkow* DochodyDSPR = nullptr;
    TPIT36PIT37_DzialOsobMalzonkow* DochodyDzialOsob = nullptr;
    TPIT36_NajemMalzonkow* DochodyNajem = nullptr;
    TPIT36PIT37_PrawaMalzonkow* DochodyPrawa = nullptr;
    TPIT36_OdplatZbycInnychRzeczyMalzonkow* DochodyOdplatZbycInnychRzeczy = nullptr;
    TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow* DzialNierejestrArt20Ust1baPakietMalzonkow = nullptr;
    TPIT36_SprzPrzetProdRoslZwierzPakietMalzonkow* PIT36_SprzPrzetProdRoslZwierzPakietMalzonkow = nullptr;
    TPIT36PIT37_InneZrodlaMalzonkow* DochodyInneZrodla = nullptr;
    TPIT36PIT37_PrzychPrakAbsStazUcznMalzonkow* PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow = nullptr;
    TPIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow* PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow = nullptr;
    TPIT36PIT37_RazemDochodyMalzonkow* RazemDochodyMalzonkow = nullptr;
    TPIT36_DochodMaloletnichDzieciMalzonkow* DochodMaloletnichDzieciMalzonkow = nullptr;
    TPIT36_StratyZLatUbieglychOpis* PIT36_StratyZLatUbieglychOpis = nullptr;
    TOdliczeniaOdDochoduStratMalzonkow* OdliczeniaOdDochoduStratMalzonkow = nullptr;
    TOdliczeniaOdDochoduMalzonkow* OdliczeniaOdDochoduMalzonkow = nullptr;
    TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow* KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow =
        nullptr;
    TObliczeniePodatku* ObliczeniePodatku = nullptr;
    TObliczeniePodatkuMalzonkow* ObliczeniePodatkuMalzonkow = nullptr;
    TPIT36_OdliczeniaOdPodatku* OdliczeniaOdPodatku = nullptr;
    TPIT36_OdliczeniaOdPodatkuMalzonkow* OdliczeniaOdPodatkuMalzonkow = nullptr;
    TPIT36_ObliczenieZobowiazaniaPodatkowego* ObliczenieZobowiazaniaPodatkowego = nullptr;
    TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci* DodatkowyZwrotZTytuluUlgiNaDzieci = nullptr;
    TPIT36PIT37_KwDoZaplaty* KwDoZaplaty = nullptr;
    TPIT36_KwotaDoZaplatyMalzonkow* KwotaDoZaplatyMalzonkow = nullptr;
    TPIT36_ZryczPodDochArt44Ust1bMalzonkow* ZryczPodDochArt44Ust1bMalzonkow = nullptr;
    TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow* OdsetkiArt22eUst1Pkt4IUst2Malzonkow = nullptr;
    TPIT36_NaleznZalArt44Ust1MMalzonkow* PIT36_NaleznZalArt44Ust1MMalzonkow = nullptr;
    TPIT36_NaleznPodatekArt30gMMalzonkow* PIT36_NaleznPodatekArt30gMMalzonkow = nullptr;
    TPIT36_ZaplaconPodatekArt30gMMalzonkow* PIT36_ZaplaconPodatekArt30gMMalzonkow = nullptr;
    TPIT36_ZaplaconZalArt44Ust1MMalzonkow* PIT36_ZaplaconZalArt44Ust1MMalzonkow = nullptr;
    TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow* NalezneZalArt44Ust1a1cI7UstawyMalzonkow = nullptr;
    TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c* PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c = nullptr;
    TOPP* PITSkala_OPP = nullptr;
    TPITSkala_InneInformacje* PITSkala_InneInformacje = nullptr;
    TABSLiczba* PIT36_IloscPITB = nullptr;
    TABSLiczba* PIT36PIT37_IloscPITD = nullptr;
    TABSLiczba* PIT36PIT37_IloscPIT2K = nullptr;
    TABSLiczba* PIT36_IloscPITM = nullptr;
    TABSLiczba* PIT36PIT37_IloscPITO = nullptr;
    TABSLiczba* PIT36_IloscPITZG = nullptr;
    TABSLiczba* PIT36_IloscPITMIT = nullptr;
    TABSLiczba* PIT36_IloscPITZ = nullptr;
    TABSLiczba* PIT36_IloscPITBR = nullptr;
    TABSLiczba* PIT36_IloscPITDS = nullptr;
    TABSLiczba* PIT36_IloscPITIP = nullptr;
    TABSLiczba* PIT36_IloscPITPM = nullptr;
    TABSLiczba* PIT36_IloscPITNZI = nullptr;
    TABSLiczba* PIT36_IloscSSER = nullptr;
    TABSLiczba* PIT36_IloscPITSE = nullptr;
    TABSLiczba* PIT36_IloscPITWZ = nullptr;
    TABSLiczba* PIT36PIT37_CertyfikatRezydencji = nullptr;
    TPIT36PIT37_ZalacznikPITDDolacza* PIT36PIT37_ZalacznikPITDDolacza = nullptr;
    TPIT36PIT37_KodFormularzaDlaPITD* PIT36PIT37_KodFormularzaDlaPITD = nullptr;
    TPIT36PIT37_InforOZalacznikachDaneMalzonka* PIT36PIT37_InforOZalacznikachDaneMalzonka = nullptr;
    TPIT36PIT37_OsobaZglaszajacaRachunek* PIT36PIT37_OsobaZglaszajacaRachunek = nullptr;
    TPIT36PIT37_PosiadaczRachunku* PIT36PIT37_PosiadaczRachunku = nullptr;
    TPIT36PIT37_KrajSiedzibyBankuOddz* PIT36PIT37_KrajSiedzibyBankuOddz = nullptr;
    TPIT36PIT37_WalutaProwadzonRachun* PIT36PIT37_WalutaProwadzonRachun = nullptr;
    TPIT36PIT37_PelnyNumerRach* PIT36PIT37_PelnyNumerRach = nullptr;
    TPIT36PIT37_PosiadaWaznKDR* PIT36PIT37_PosiadaWaznKDR = nullptr;
    TPITSkala_PodpisMalzonkow* PITSkala_PodpisMalzonkow = nullptr;
    TPITSkala_ImieINazwiskoPelnomocnika* PITSkala_ImieINazwiskoPelnomocnika = nullptr;
    TPIT36_ImieNazwPodpisZarzadcySukcesyj* PIT36_ImieNazwPodpisZarzadcySukcesyj = nullptr;
    TPIT36_RycoBMalzonkow* RycoB = nullptr;
    TPIT36_RycoZMalzonkow* RycoZ = nullptr;
    TPIT36_RycoD* RycoD = nullptr;
    TPIT36_Ryco2K* Ryco2K = nullptr;
    TPIT36_RycoMMalzonkow* RycoM = nullptr;
    TPIT36_TRycoO* RycoO = nullptr;
    TPIT36_RycoZGMalzonkow* RycoZG = nullptr;
    TSSERyMalzonkow* SSERy = nullptr;
    TORDZUy* ORDZUy = nullptr;
    TUSPWy* USPWy = nullptr;
    TPIT36_RycoDSMalzonkow* RycoDS = nullptr;
    TPIT36_RycoBRMalzonkow* RycoBR = nullptr;
    TPIT36_RycoMITMalzonkow* RycoMIT = nullptr;
    TPIT36_RycoNZIMalzonkow* RycoNZI = nullptr;
    TPIT36_RycoPMMalzonkow* RycoPM = nullptr;
    TPIT36_RycoIPMalzonkow* RycoIP = nullptr;
    TPIT36_RycoSEMalzonkow* RycoSE = nullptr;
    TPIT36_RycoWZMalzonkow* RycoWZ = nullptr;
    TKalkulator_HPNMalzonkow* Kalkulator_HPNMalzonkow = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    void UstawOpisyZNumerowPol();
    void WczytajPopForm(const pugi::xml_node& pNode);
    void SprawdzPITZ(TKogoDane pPozycja);

    TPITSkalaPodatnik* FPitPodatnik = nullptr;
    TPITSkalaPodatnik* FPitMalznek = nullptr;
};

// Spouse-data message on one box of the return (check pass only).
void KomunikatPolaWypelnionegoPrzezUzytkownika(TPITSkala* pZeznanie, TPoleFormularza* pPole);
// Whether an option of the return's cost and relationship choices starts chosen for its person.
bool PoleOsobyDozwolone(TPITSkala* pZeznanie, TFormNode* pOpcja);
// Shared steps of the exempt-revenue boxes, called from their DoCalculate.
void KontrolaCzesciZagrPrzychoduZwolnionego(TPITSkala* pZeznanie, TKwota2Nieujemna* pPole,
                                            const QVariant& pWartosc);
void KontrolaSumyPrzychoduZwolnionego(TPITSkala* pZeznanie, TKwota2Nieujemna* pKraj, TKwota2Nieujemna* pZagr,
                                      TKwota2Nieujemna* pRazem);

// Registers the return's class with the framework's registry of form classes. Call once at start-up.
void RejestrujKlasyPIT36PIT37();
