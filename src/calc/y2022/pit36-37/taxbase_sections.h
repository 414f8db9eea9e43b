#pragma once
// Sections of the scale-rate return between the income sources and the tax: the totals, minors' income,
// losses and contributions, deductions from income, the tax-base changes, the tax computation group, the
// tax additions, the additional information and the account currency. The boxes they hold are declared in
// taxbase_boxes.h; most of them only in the .cpp files.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/taxbase_exempt.h"

#include <QList>

class TSkalaParaMalzonkow;

// The other person's column of a pair gets the spouse-data messages when it may not be filled.
void TbKomunikatyDrugiejOsoby(TSkalaParaMalzonkow* pPara);

template <class TOsoba> class TTbPara : public TSkalaPara<TOsoba> {
public:
    using TSkalaPara<TOsoba>::TSkalaPara;
    TOsoba* DochodyOsoby(TKogoDane k) const { return this->Osoby(k); }
    TOsoba* GetDochody(TKogoDane p) const { return this->Pozycja(p); }

protected:
    void DoCheckErrors() override {
        TSkalaPara<TOsoba>::DoCheckErrors();
        TbKomunikatyDrugiejOsoby(this);
    }
};

// ---------------------------------------------------------------- income totals and minors' income

class TPIT36PIT37_RazemDochody : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TKwota2Nieujemna* PIT36PIT37_RazemPrzych = nullptr;
    TKwota2Nieujemna* PIT36PIT37_RazemKoszty = nullptr;
    TKwota2Nieujemna* PIT36PIT37_RazemDochod = nullptr;
    TKwotaCNieujemna* PIT36PIT37_RazemZal = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36PIT37_RazemDochodyMalzonkow : public TTbPara<TPIT36PIT37_RazemDochody> {
public:
    using TTbPara::TTbPara;
};

class TPIT36_DochodyMaloletnichDzieci : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TKwota2Nieujemna* PIT36_DochodMaloletnichDzieci = nullptr;
    TKwota2Nieujemna* PIT36_ZalMaloletnichDzieci = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_DochodMaloletnichDzieciMalzonkow : public TTbPara<TPIT36_DochodyMaloletnichDzieci> {
public:
    using TTbPara::TTbPara;
};

// ---------------------------------------------------------------- losses and contributions

class TPIT36PIT37_ppSkladkaZUS;

// The person's total of losses of past years, cut to the income; its children are the limited boxes
// and the typed boxes of every source.
class TPIT36_StratyZLatUbieglych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // One bit per limited box that holds an amount cut to its limit (memory only).
    uint16_t FWystapieniaKorekt = 0;
    TKwota2Nieujemna* PIT36_StratyZLatUbieglychOgol = nullptr;
    // Limited and typed boxes, rows 2-25 in pairs.
    QList<TKwota2Nieujemna*>
        Ograniczone;                  // SP, DG, DSPR, DzialOsob, Najem, Prawa, InneZrodla, DzialNierejestr,
                                      // DzieciNajem, DzieciPrawa, DzieciInneZrodla, SprzPrzetProdRoslZwierz
    QList<TKwota2Nieujemna*> Wpisane; // the same order
    TKwota2Nieujemna* Ograniczona(int i) const {
        return i >= 0 && i < Ograniczone.size() ? Ograniczone[i] : nullptr;
    }
    TKwota2Nieujemna* Wpisana(int i) const { return i >= 0 && i < Wpisane.size() ? Wpisane[i] : nullptr; }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};
// Indices of the sources in the lists above.
enum TbStrata {
    tsSP,
    tsDG,
    tsDSPR,
    tsDzialOsob,
    tsNajem,
    tsPrawa,
    tsInneZrodla,
    tsDzialNierejestr,
    tsDzieciNajem,
    tsDzieciPrawa,
    tsDzieciInneZrodla,
    tsSprzPrzet,
    tsIlosc
};

// Social contributions deducted, cut to the income.
class TPIT36PIT37_SkladkaZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPIT36PIT37_ppSkladkaZUS* PIT36PIT37_ppSkladkaZUS = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
};

// Contributions typed by the user on top of the PIT-11 data: the user part is reported back to the
// person aggregate so that the split of contributions between returns is recomputed.
class TTbSkladkaZPIT11 : public TKwota2Nieujemna, public ISumWithoutDescription {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    QVariant SumWithoutDescription;
    QVariant GetSumWithoutDescription() override { return SumWithoutDescription; }
    void ForgetSumWithoutDescription() override { SumWithoutDescription = QVariant(); }

protected:
    // Replaces the calculated item with pKwota ("Dane z PIT-11"); then reports a changed user part.
    void UzupelnijZPIT11(TPFKwotowe* pKwota, bool pDodajPozycje);
};
class TPIT36PIT37_ppSkladkaZUS : public TTbSkladkaZPIT11 {
public:
    using TTbSkladkaZPIT11::TTbSkladkaZPIT11;

protected:
    void DoCalculate() override;
};
class TPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154 : public TTbSkladkaZPIT11 {
public:
    using TTbSkladkaZPIT11::TTbSkladkaZPIT11;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
// The contributions group of the child-relief refund.
class TPIT36PIT37_SkladNaUbezpSpoleczIZdrow : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2Nieujemna* PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow = nullptr;
    TPIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154*
        PIT36PIT37_ppSkladNaUbezpSpolDotArt21Ust1Pkt148IOd152Do154 = nullptr;
    TPFLogiczne* PIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2aCzyPrzenos = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};
// Its social part, taken over from the contributions deducted from income on request.
class TPIT36PIT37_ppSkladNaUbezpSpoleczArt26Ust1Pkt2I2a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};
// Its health part: the information forms' total as a computed row beside the user's rows.
class TPIT36PIT37_ppSkladNaUbezpZdrowUstawOSwiadczOpiekZdrow : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
};

class TOdliczeniaOdDochoduStratOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_StratyZLatUbieglych* PIT36_StratyZLatUbieglych = nullptr;
    TKwota2Nieujemna* PIT36_StratNieodliczPrzezZmarlPrzeds = nullptr;
    TPIT36PIT37_SkladkaZUS* PIT36PIT37_SkladkaZUS = nullptr;
    TKwota2Nieujemna* PIT36_DochodPoOdliczenCzesc = nullptr;

protected:
    void InitializeChilds() override;
};
class TOdliczeniaOdDochoduStratMalzonkow : public TTbPara<TOdliczeniaOdDochoduStratOsoby> {
public:
    using TTbPara::TTbPara;
};

// ---------------------------------------------------------------- deductions from income

class TOdliczeniaOdDochoduOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TKwota2Nieujemna* PIT36PIT37_OdliczeniaOdDochodu = nullptr;
    TKwota2Nieujemna* PIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj = nullptr;
    TKwota2Nieujemna* PIT36_DodatkowaObnizkaDochod = nullptr;
    TKwota2Nieujemna* PIT36_ppDodatkowaObnizkaDochod = nullptr;
    TKwota2Nieujemna* PIT36_DochodZwolnionyOdPodatku = nullptr;
    TKwota2Nieujemna* PIT36_ppDochodZwolnionyOdPodatku = nullptr;
    TKwota2Nieujemna* PIT36_ppOdsetkiOdKredytu = nullptr;
    TKwota2Nieujemna* PIT36_ppWydatkiMieszkDoOdliczOdDochodu = nullptr;
    TKwota2Nieujemna* PIT36PIT37_OdsetkiOdKredytu = nullptr;
    TKwota2Nieujemna* PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu = nullptr;
    TKwota2Nieujemna* PIT36PIT37_DochodPoOdliczeniach = nullptr;
    TKwota2Nieujemna* PIT36_OdliczZTytKosztProdProbnArt26ga = nullptr;
    TKwota2Nieujemna* PIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb = nullptr;
    TKwota2Nieujemna* PIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha = nullptr;
    TKwota2Nieujemna* PIT36_OdliczZTytWydatkTerminalPlatniczArt26hd = nullptr;
    TKwota2Nieujemna* PIT36_OdliczZTytKUPRobotyzacArt52jb = nullptr;

protected:
    void InitializeChilds() override;
};
class TOdliczeniaOdDochoduMalzonkow : public TTbPara<TOdliczeniaOdDochoduOsoby> {
public:
    using TTbPara::TTbPara;
};

// ---------------------------------------------------------------- tax-base changes (art. 26i)

class TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    // By the field names of the group; rows in creation order.
    TKwota2Nieujemna* PIT36_UtrataPrawDoOdliczen = nullptr;
    TKwota2Nieujemna* PIT36_pp1UtrataPrawDoOdliczen = nullptr;
    TKwota2Nieujemna* PIT36_pp2UtrataPrawDoOdliczen = nullptr;
    TKwota2Nieujemna* PIT36_KwotyWplywNaZwiekszPodstObliczPodat = nullptr;
    TKwota2Nieujemna* PIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG = nullptr;
    TKwota2Nieujemna* PIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR = nullptr;
    TKwota2Nieujemna* PIT36_KwotyWplywNaZmniejszenieStratyDG = nullptr;
    TKwota2Nieujemna* PIT36_KwotyWplywNaZmniejszenieStratyDSPR = nullptr;
    TKwota2Nieujemna* PIT36_StrataDGPoZmniejszeniach = nullptr;
    TKwota2Nieujemna* PIT36_StrataDSPRPoZmniejszeniach = nullptr;
    // Loss chains: [0] DG, [1] DSPR, [2] SPRZ.
    TKwota2Nieujemna* ZwiekszStrat[3] = {};
    TKwota2Nieujemna* StrataPoZwieksz[3] = {};
    TKwota2Nieujemna* ZmniejszStrat[3] = {};
    TKwota2Nieujemna* StrataPoZmniejszDoOdliczWKolejnLat[3] = {};
    TKwota2Nieujemna* KwDoliczenDoPodstOblPodat[3] = {};
    TKwota2Nieujemna* PIT36_PodstawObliczPodatkCzescZwZm = nullptr;
    TKwota2Nieujemna* PIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = nullptr;
    TKwota2Nieujemna* PIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 = nullptr;
    TKwota2Nieujemna* PIT36_PodstOblPodatPoZwiekszZmniejsz = nullptr;
    TKwota2Nieujemna* PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat = nullptr;
    TKwota2Nieujemna* PIT36_ppNieodlWPoprzedLatZmniejszPodstOblPodat = nullptr;
    TKwota2Nieujemna* PIT36_PodstOblPodatPoOdlicz = nullptr;
    // PIT/WZ sums per activity: increase of loss (decrease of base), decrease of loss (increase of base).
    TKwota2Nieujemna* PITWZSumaZwiekszStrat[3] = {};
    TKwota2Nieujemna* PITWZSumaZmniejszStrat[3] = {};
    // Art. 26i parts per activity.
    TKwota2Nieujemna* ZwiekszPodst[3] = {};
    TKwota2Nieujemna* ZmniejszPodst[3] = {};

protected:
    void InitializeChilds() override;
};
class TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow
    : public TTbPara<TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby> {
public:
    using TTbPara::TTbPara;
};

// ---------------------------------------------------------------- tax computation

class TObliczeniePodatku : public TFormNode {
public:
    using TFormNode::TFormNode;
    TKwota2Nieujemna* PIT36_PodstawObliczPodatkPrzedDochZZagrDotStopProc = nullptr;
    TKwota2Nieujemna* PIT36PIT37_PodstawaObliczeniaPodatku = nullptr;
    TKwota2Nieujemna* PIT36PIT37_ObliczonyPodatek = nullptr;
    TKwota2Nieujemna* PIT36PIT37_DoliczeniaDoPodatku = nullptr;
    TKwota2Nieujemna* PIT36_Podatek = nullptr;

protected:
    void InitializeChilds() override;
};

class TObliczeniePodatkuOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TKwota2Nieujemna* PIT36_DochodyOsiagnieteZaGranica = nullptr;
    TKwota2Nieujemna* PIT36_PodatekZaplaconyZaGranica = nullptr;

protected:
    void InitializeChilds() override;
};
class TObliczeniePodatkuMalzonkow : public TTbPara<TObliczeniePodatkuOsoby> {
public:
    using TTbPara::TTbPara;
    TObliczeniePodatkuOsoby* ObliczeniePodatkuOsoby(TKogoDane k) const { return Osoby(k); }
    TObliczeniePodatkuOsoby* GetObliczeniePodatku(TKogoDane p) const { return Pozycja(p); }
};

class TPIT36PIT37_ppDoliczeniaDoPodatku;
class TPIT36PIT37_ppTytulDoliczeniaDoPodatku;

class TPIT36_OdliczeniaOdPodatkuOsoby : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TKwota2Nieujemna* PIT36PIT37_SkladkaZdrowotna = nullptr;
    TKwota2Nieujemna* PIT36PIT37_OdliczeniaOdPodatku = nullptr;
    TPIT36PIT37_ppDoliczeniaDoPodatku* PIT36PIT37_ppDoliczeniaDoPodatku = nullptr;
    TPFTekst* PIT36PIT37_TytulDoliczeniaDoPodatku = nullptr;
    TPIT36PIT37_ppTytulDoliczeniaDoPodatku* PIT36PIT37_ppTytulDoliczeniaDoPodatku = nullptr;

protected:
    void InitializeChilds() override;
};
class TPIT36_OdliczeniaOdPodatkuMalzonkow : public TSkalaPara<TPIT36_OdliczeniaOdPodatkuOsoby> {
public:
    using TSkalaPara::TSkalaPara;
    TPIT36_OdliczeniaOdPodatkuOsoby* OdliczeniaOdPodatkuOsoby(TKogoDane k) const { return Osoby(k); }
    TPIT36_OdliczeniaOdPodatkuOsoby* GetOdliczeniaOdPodatku(TKogoDane p) const { return Pozycja(p); }
};

// Currency of the refund account; its check replaces the required-value rule.
class TPIT36PIT37_WalutaProwadzonRachun : public Ex2022::UPITClasses::TWalutaProwadzonRachun {
public:
    using TWalutaProwadzonRachun::TWalutaProwadzonRachun;

protected:
    void DoCheckErrors() override;
};

// ---------------------------------------------------------------- additional information

class TPIT36_InfDodat_PrzychWylacznieZEmerZagr : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};
class TPIT36_InfDodat_RokZwolnienieArt44Ust7a : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};
// On PIT-36S it follows the person's PIT/Z list.
class TPIT36_InfDodat_5LatZwolnienieArt44Ust7a : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TDodatkoweInformacjePodatnika : public TSkalaOsoba {
public:
    using TSkalaOsoba::TSkalaOsoba;
    TPIT36_InfDodat_PrzychWylacznieZEmerZagr* PIT36_InfDodat_PrzychWylacznieZEmerZagr = nullptr;
    TPIT36_InfDodat_RokZwolnienieArt44Ust7a* PIT36_InfDodat_RokZwolnienieArt44Ust7a = nullptr;
    TPIT36_InfDodat_5LatZwolnienieArt44Ust7a* PIT36_InfDodat_5LatZwolnienieArt44Ust7a = nullptr;
    TPFLogiczne* PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea = nullptr;
    TPFLogiczne* PIT36_ZrezygZWplacZaliczUproszczArt52r = nullptr;
    TPFLogiczne* PIT36_ZlozylSprawozdAPAP = nullptr;
    TPFNumeryczne* PIT36_RokZwolnieniaArt44Ust7a = nullptr;
    TPFLogiczne* PIT36_WybMetUstalDatPowstPrzychArt14Ust1j = nullptr;
    TPFLogiczne* PIT36_WybMetUstalRoznKursArt14bUst2 = nullptr;
    TPFLogiczne* PIT36_RezygnZeStosUstalRoznKursArt14bUst2 = nullptr;
    TPFLogiczne* PIT36_WybProwadzKsiagRachArt24aUst5 = nullptr;
    TPFLogiczne* PIT36_WybrKwartSposWplacZalArt44Ust3g = nullptr;
    TPFLogiczne* PIT36_WybWplacZalFormUproszczonArt44Ust6b = nullptr;
    TTbPrzychodZwolniony* PIT36PIT37_PrzychZwolnOdPodatStosPrac = nullptr;
    TTbPrzychodZwolniony* PIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 = nullptr;
    TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn* PIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn = nullptr;
    TKwotaCNieujemna* PIT36_ppSumaWplaconychZaliczek = nullptr;
    TPFLogiczne* PIT36PIT37_UlgaDlaMlodychArt21Ust1Pkt148 = nullptr;
    TPFLogiczne* PIT36PIT37_UlgaNaPowrotArt21Ust1Pkt152 = nullptr;
    TPFLogiczne* PIT36PIT37_UlgaDlaRodzin4PlusArt21Ust1Pkt153 = nullptr;
    TPFLogiczne* PIT36PIT37_UlgaDlaPracujSeniorArt21Ust1Pkt154 = nullptr;
    TTbPrzychodZwolniony* PIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn = nullptr;
    TTbPrzychodZwolniony* PIT36_PrzychZwolnOdPodatZPDG = nullptr;
    TPFLogiczne* PIT36_KorzystZeZwolnArt21Ust1Pkt63aLub63b = nullptr;
    TPFLogiczne* PIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkLiniowo = nullptr;
    TPFLogiczne* PIT36_WybralOpodatkSkalaDlaDochDSPRZRokuOpodatkLiniowo = nullptr;
    TPFLogiczne* PIT36_WybralOpodatkSkalaDlaDochPDGZRokuOpodatkRyczalt = nullptr;
    TPFLogiczne* PIT36_WybralOpodatkSkalaDlaDochNajemPrywZRokuOpodatkRyczalt = nullptr;
    TPFLogiczne* PIT36_WybralOpodatkSkalaDlaDochSprzProdRosZwZRokuOpodatkRyczalt = nullptr;

    // The relief parts checked together: 13 boxes on a PIT-37, 16 on a PIT-36 (not owned: children).
    QList<TPoleFormularza*> FList_0CDB95B4_D45F_4772_9309_A6139C46B0C9;
    QList<TPoleFormularza*> FList_974CA0EE_6A1B_4835_800E_F7F02135E967;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TDodatkoweInformacjeMalzonkow : public TSkalaPara<TDodatkoweInformacjePodatnika> {
public:
    using TSkalaPara::TSkalaPara;
    TDodatkoweInformacjePodatnika* GetDodatkoweInformacje(TKogoDane p) const { return Pozycja(p); }
    TDodatkoweInformacjePodatnika* DodatkoweInformacjeOsoby(TKogoDane k) const { return Osoby(k); }

protected:
    void DoCheckErrors() override;
};
