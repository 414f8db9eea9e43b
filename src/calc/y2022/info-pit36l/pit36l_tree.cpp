// The PIT-36L tree: the box classes in creation order and the form's InitializeChilds.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_calc.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT36L {

class TPIT36L_ppPrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychDG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPrzychDG(this); }
};

class TPIT36L_ppPrzychDGUtrataPrawIDoliczen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppPrzychDGZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychDGZZagr(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppPrzychDGZZagr(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPrzychDGZZagr(this); }
};

class TPIT36L_LacznyDochodPITZArt44Ust7F : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_ppKosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppKosztyDG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppKosztyDG(this); }
};

class TPIT36L_ppKosztyDGZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppKosztyDGZZagr(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppKosztyDGZZagr(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppKosztyDGZZagr(this); }
};

class TPIT36L_LacznaStrataPITZArt44Ust7F : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_LacznaStrataPITZArt44Ust7F(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_ppPrzychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychDSPR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPrzychDSPR(this); }
};

class TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppStratyZLatUbieglychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppStratyZLatUbieglychDG(this);
    }
};

class TPIT36L_ppStratyZLatUbieglychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ppStratyZLatUbieglychDSPR(this);
    }
};

class TPIT36L_pp1SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ZwiekszPodstObliczPodatDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstObliczPodatDG(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_ZwiekszPodstObliczPodatDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstObliczPodatDSPR(this);
    }
    bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5(this); }
};

class TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};

class TPIT36L_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};

class TPIT36L_pp2ZryczPodDochArt29_30_30a : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

class TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    uint8_t RoundType() override { return rtUp; }
};

class TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_NumerIBAN : public UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT36L>;
    using Baza::Baza;
};

class TPIT36L_KodSWIFT : public UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT36L>;
    using Baza::Baza;
};

class TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj(this);
    }
};

class TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr(this);
    }
};

class TPIT36L_ppOdliczZTytKosztProdProbnArt26ga : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk : public UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TDwiescieProcT<TPolitykaPIT36L>;
    using Baza::Baza;
};

class TPIT36L_ppOdliczZTytKUPRobotyzacArt52jb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f(this);
    }
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f(this);
    }
};

class TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea(this);
    }
};

class TPIT36L_RokZwolnieniaArt44Ust7a : public UPITClasses::TABSRok {
public:
    using UPITClasses::TABSRok::TABSRok;
    void DoCheckErrors() override {
        UPITClasses::TABSRok::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_RokZwolnieniaArt44Ust7a(this);
    }
    void AfterCalculate() override {
        UPITClasses::TABSRok::AfterCalculate();
        SetIsResultField(false);
    }
};

class TPIT36L_ZlozylSprawozdAPAP : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybMetUstalDatPowstPrzychArt14Ust1j : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybMetUstalRoznKursArt14bUst2 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_RezygnZeStosUstalRoznKursArt14bUst2 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_RezygnZeStosUstalRoznKursArt14bUst2(this);
    }
};

class TPIT36L_WybProwadzKsiagRachArt24aUst5 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybrKwartSposWplacZalArt44Ust3h : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybWplacZalFormUproszczonArt44Ust6b : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_WybWplacZalFormUproszczonArt44Ust6b(this);
    }
};

class TPIT36L_PrzychDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychDG(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychDG>(this, QStringLiteral("Przychód z pozarolniczej działalności gospodarczej uzyskany na terytorium RP wykazany w informacji PIT/B"));
        CreateObj<TPIT36L_ppPrzychDGUtrataPrawIDoliczen>(this, QStringLiteral("Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.) - jeśli tej kwoty nie wykazano w przychodzie w załączniku PIT/B - i doliczenia do dochodu z tytułów wymienionych w art. 45 ust. 3a ustawy (tj. otrzymania zwrotu uprzednio odliczonych od dochodu kwot), w wysokości uprzednio odliczonej od źródła przychodów"));
        CreateObj<TPIT36L_ppPrzychDGZZagr>(this, QStringLiteral("Przychód uzyskany z zagranicy, o którym mowa w art. 30c ust. 4 i 5 ustawy wykazany w informacji PIT/ZG (te same kwoty wykazane w PIT/B)"));
        CreateObj<TPIT36L_LacznyDochodPITZArt44Ust7F>(this, QStringLiteral("Łączny dochód na podstawie art. 44 ust. 7f ustawy wynikający z zeznania PIT/Z pomniejszony o różnicę przychodu z zagranicy i kosztów z zagranicy wykazanych na PIT/B"));
    }
};

class TPIT36L_KosztyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KosztyDG(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppKosztyDG>(this, QStringLiteral("Koszty uzyskania przychodów z pozarolniczej działalności gospodarczej prowadzonej na terytorium RP wykazane w informacji PIT/B"));
        CreateObj<TPIT36L_ppKosztyDGZZagr>(this, QStringLiteral("Koszty uzyskania przychodów z zagranicy, o których mowa w art. 30c ust. 4 i 5 ustawy wykazanych w informacji PIT/ZG (te same kwoty wykazane w PIT/B)"));
        CreateObj<TPIT36L_LacznaStrataPITZArt44Ust7F>(this, QStringLiteral("Łączna strata na podstawie art. 44 ust. 7f ustawy wynikająca z zeznania PIT/Z pomniejszona o różnicę przychodu z zagranicy i kosztów z zagranicy wykazanych na PIT/B"));
    }
};

class TPIT36L_DochodDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_DochodDG(this);
    }
};

class TPIT36L_StrataDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDG(this);
    }
};

class TPIT36L_ZaliczkaDG : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ZaliczkaDG(this);
    }
};

class TPIT36L_PrzychDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychDSPR(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychDSPR>(this, QStringLiteral("Przychód z działów specjalnych produkcji rolnej wykazany w informacji PIT/DS"));
        CreateObj<TPIT36L_ppPrzychDSPRUtrataPrawIDoliczen>(this, QStringLiteral("Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.) - jeśli tej kwoty nie wykazano w przychodzie w załączniku PIT/DS - i doliczenia do dochodu z tytułów wymienionych w art. 45 ust. 3a ustawy (tj. otrzymania zwrotu uprzednio odliczonych od dochodu kwot), w wysokości uprzednio odliczonej od źródła przychodów"));
    }
};

class TPIT36L_KosztyDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KosztyDSPR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_KosztyDSPR(this); }
};

class TPIT36L_DochodDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_DochodDSPR(this);
    }
};

class TPIT36L_StrataDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDSPR(this);
    }
};

class TPIT36L_ZaliczkaDSPR : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCheckErrors() override {
        TKwotaCNieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_ZaliczkaDSPR(this);
    }
};

class TPIT36L_StratyZLatUbieglych_zrodla : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_StratyZLatUbieglych_zrodla(this);
    }
};

class TPIT36L_StratyZLatUbieglych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StratyZLatUbieglych(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_StratyZLatUbieglych(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppStratyZLatUbieglychDG>(this, QStringLiteral("Straty z lat ubiegłych z pozarolniczej działalności gospodarczej"));
        CreateObj<TPIT36L_ppStratyZLatUbieglychDSPR>(this, QStringLiteral("Straty z lat ubiegłych z działów specjalnych produkcji rolnej"));
    }
};

class TPIT36L_SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SkladkiZUS(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1SkladkiZUS>(this, QStringLiteral("Składki na ubezpieczenia społeczne"));
    }
};

class TPIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2>(this, QStringLiteral("Składki na ubezpieczenie zdrowotne, o których mowa w art. 30c ust. 2 pkt 2 ustawy"));
    }
};

class TPIT36L_OdliczenOdDochodZPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczenOdDochodZPITO(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_OdliczenOdDochodZPITO(this); }
};

class TPIT36L_DochodPoOdliczeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_DochodPoOdliczeniach(this);
    }
};

class TPIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność badawczo-rozwojową, na podstawie art. 26e ustawy"));
    }
};

class TPIT36L_OdliczeniaDoKtorychUtraconoPrawo : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczeniaDoKtorychUtraconoPrawo(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG>(this, QStringLiteral("Utrata prawa do odliczeń z pozarolniczej działalności gospodarczej albo utrata prawa do zwolnienia na podst. przepisów wykonawcz. do ustawy o SSE lub art. 21 ust. 5b i 5c ustawy"));
        CreateObj<TPIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR>(this, QStringLiteral("Utrata prawa do odliczeń z działów specjalnych produkcji rolnej"));
    }
};

class TPIT36L_ZwiekszPodstObliczPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstObliczPodat(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ZwiekszPodstObliczPodatDG>(this, QStringLiteral("Zwiększenia podstawy opodatkowania z pozarolniczej dział. gospodarczej"));
        CreateObj<TPIT36L_ZwiekszPodstObliczPodatDSPR>(this, QStringLiteral("Zwiększenia podstawy opodatkowania z działów spec. prod. rolnej"));
    }
};

class TPIT36L_ZmniejszenieStratyDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszenieStratyDG(this);
    }
};

class TPIT36L_ZmniejszenieStratyDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszenieStratyDSPR(this);
    }
};

class TPIT36L_StrataDGPoZmniejszeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDGPoZmniejszeniach(this);
    }
};

class TPIT36L_StrataDSPRPoZmniejszeniach : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataDSPRPoZmniejszeniach(this);
    }
};

class TPIT36L_PodstawObliczPodatkPrzedZaokragl : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstawObliczPodatkPrzedZaokragl(this);
    }
};

class TPIT36L_PodstawaObliczeniaPodatku : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstawaObliczeniaPodatku(this);
    }
};

class TPIT36L_ObliczonyPodatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ObliczonyPodatek(this);
    }
};

class TPIT36L_DoliczeniaDoPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_DoliczeniaDoPodatku(this);
    }
};

class TPIT36L_TytulDoliczeniaDoPodatku : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_TytulDoliczeniaDoPodatku(this);
    }
};

class TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5>(this, QStringLiteral("Podatek zapłacony za granicą przeliczony na złote"));
        CreateObj<TPIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5>(this, QString());
    }
};

class TPIT36L_Podatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_Podatek(this);
    }
};

class TPIT36L_OdliczenOdPodatkuZPITO : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczenOdPodatkuZPITO(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_OdliczenOdPodatkuZPITO(this); }
};

class TPIT36L_PodatekPoOdliczeniu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekPoOdliczeniu(this);
    }
};

class TPIT36L_PodatekNalezny : public UPITClasses::TPodatekNalezny {
public:
    using UPITClasses::TPodatekNalezny::TPodatekNalezny;
    void DoCalculate() override {
        UPITClasses::TPodatekNalezny::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekNalezny(this);
    }
};

class TPIT36L_SumaNaleznychZaliczekZaRok : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SumaNaleznychZaliczekZaRok(this);
    }
};

class TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaPomPodatkiemNalASumaZaliczek(this);
    }
};

class TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal(this);
    }
};

class TPIT36L_ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZryczPodDochArt29_30_30a(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1ZryczPodDochArt29_30_30a>(this, QString());
        CreateObj<TPIT36L_pp2ZryczPodDochArt29_30_30a>(this, QString());
    }
};

class TPIT36L_ZryczPodObliczOdPrzychPozaRP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZryczPodObliczOdPrzychPozaRP(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1ZryczPodObliczOdPrzychPozaRP>(this, QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"));
        CreateObj<TPIT36L_pp2ZryczPodObliczOdPrzychPozaRP>(this, QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"));
    }
};

class TPIT36L_PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekZaplZaGranicaArt30aUst9(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_pp1PodatekZaplZaGranicaArt30aUst9>(this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 ustawy"));
        CreateObj<TPIT36L_pp2PodatekZaplZaGranicaArt30aUst9>(this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony na złote) dotyczący przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 pkt 1-3 ustawy"));
    }
};

class TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica(this);
    }
};

class TPIT36L_PodatekWykazWPITIP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodatekWykazWPITIP(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_PodatekWykazWPITIP(this); }
};

class TPIT36L_KwotaDoZaplaty : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    using TKwota2NieujemnaORTKwotaCNieujemna::TKwota2NieujemnaORTKwotaCNieujemna;
    void DoCalculate() override {
        TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KwotaDoZaplaty(this);
    }
};

class TPIT36L_Nadplata : public TKwota2NieujemnaORTKwotaCNieujemna {
public:
    using TKwota2NieujemnaORTKwotaCNieujemna::TKwota2NieujemnaORTKwotaCNieujemna;
    void DoCalculate() override {
        TKwota2NieujemnaORTKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_Nadplata(this);
    }
};

class TPIT36L_DochPrzychWykazNaPodstArt45Ust3c : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT36L_InneInformacje : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_InneInformacje(this);
    }
};

class TPIT36L_IloscPITB : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITB(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITB(this); }
};

class TPIT36L_IloscPITZ : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITZ(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITZ(this); }
};

class TPIT36L_IloscPITWZ : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITWZ(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITWZ(this); }
};

class TPIT36L_IloscPITSE : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITSE(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITSE(this); }
};

class TPIT36L_IloscPITZG : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITZG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITZG(this); }
};

class TPIT36L_IloscPITBR : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITBR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITBR(this); }
};

class TPIT36L_IloscPITDS : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITDS(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITDS(this); }
};

class TPIT36L_IloscPITMIT : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITMIT(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITMIT(this); }
};

class TPIT36L_IloscPITIP : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITIP(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITIP(this); }
};

class TPIT36L_IloscPITPM : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITPM(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITPM(this); }
};

class TPIT36L_IloscPITO : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITO(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITO(this); }
};

class TPIT36L_IloscPITNZI : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITNZI(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITNZI(this); }
};

class TPIT36L_PosiadaczRachunku : public UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT36L>;
    using Baza::Baza;

protected:
    void InitializeChilds() override {
        Baza::InitializeChilds();
        CreateObj<TPFLogiczne>(this, QStringLiteral("Przepisz imię i nazwisko składającego\r\nUwaga: tę opcję można wybrać tylko wtedy gdy składający jest jedynym posiadaczem rachunku."));
    }
};

class TPIT36L_KrajSiedzibyBankuOddz : public UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT36L>;
    using Baza::Baza;
};

class TPIT36L_PelnyNumerRach : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        CreateObj<TPIT36L_NumerIBAN>(this, QStringLiteral("Numer IBAN"));
        CreateObj<TPIT36L_KodSWIFT>(this, QStringLiteral("Kod SWIFT"));
    }
};

class TPIT36L_WalutaProwadzonRachun : public UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT36L>;
    using Baza::Baza;
};

class TPIT36L_PodpisPodatnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCheckErrors() override {
        TPFTekst240::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PodpisPodatnika(this);
    }
};

class TPIT36L_ImieINazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT36L_Progresja : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_StrataNieodliczPrzezZmarlPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataNieodliczPrzezZmarlPrzeds(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_StrataNieodliczPrzezZmarlPrzeds(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppStrataNieodliczPrzezZmarlPrzeds>(this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę"));
    }
};

class TPIT36L_NaleznZalArt44Ust1Pkt1Razem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_NaleznZalArt44Ust1Pkt1Razem(this);
    }
};

class TPIT36L_NaleznPodatekArt30gRazem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_NaleznPodatekArt30gRazem(this);
    }
};

class TPIT36L_ZaplaconPodatekArt30gRazem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZaplaconPodatekArt30gRazem(this);
    }
};

class TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZaplaconZalArt44Ust1Pkt1Razem(this);
    }
};

class TPIT36L_SumaWplatDokonPrzezPodatn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_SumaWplatDokonPrzezPodatn(this);
    }
};

class TPIT36L_RoznicaNalPodArt30gAPodatNalezn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_RoznicaNalPodArt30gAPodatNalezn(this);
    }
};

class TPIT36L_ImieNazwPodpisZarzadcySukcesyj : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

class TPIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L(this);
    }
};

class TPIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L(this);
    }
};

class TPIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L(this);
    }
};

class TPIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L(this);
    }
};

class TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG(this); }
};

class TPIT36L_StrataPoZwiekszDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZwiekszDG(this);
    }
};

class TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG(this); }
};

class TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG(this);
    }
};

class TPIT36L_KwDoliczenDoPodstOblPodatDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KwDoliczenDoPodstOblPodatDG(this);
    }
};

class TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR(this); }
};

class TPIT36L_StrataPoZwiekszDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZwiekszDSPR(this);
    }
};

class TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR(this); }
};

class TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR(this);
    }
};

class TPIT36L_KwDoliczenDoPodstOblPodatDSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_KwDoliczenDoPodstOblPodatDSPR(this);
    }
};

class TPIT36L_PodstawObliczPodatkCzescZwZm : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstawObliczPodatkCzescZwZm(this);
    }
};

class TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG(this);
    }
};

class TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR(this);
    }
};

class TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7(this); }
};

class TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG(this);
    }
};

class TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR(this);
    }
};

class TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8(this); }
};

class TPIT36L_PodstOblPodatPoZwiekszZmniejsz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstOblPodatPoZwiekszZmniejsz(this);
    }
};

class TPIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat>(this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności zmniejszających podstawę obliczenia podatku"));
    }
};

class TPIT36L_PodstOblPodatPoOdlicz : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PodstOblPodatPoOdlicz(this);
    }
};

class TPIT36L_UlgaNaPowrotArt21Ust1Pkt152 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 152> {
public:
    using Baza = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 152>;
    using Baza::Baza;
};

class TPIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 153> {
public:
    using Baza = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 153>;
    using Baza::Baza;
};

class TPIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154 : public UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 154> {
public:
    using Baza = UBlokiRyczaltu::TUlgaArt21T<TPolitykaPIT36L, 154>;
    using Baza::Baza;
};

class TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj>(this, QStringLiteral("Przychody krajowe objęte zwolnieniem\r\nUlga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr>(this, QStringLiteral("Przychody zagraniczne objęte zwolnieniem\r\nUlga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy"));
    }
};

class TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj>(this, QStringLiteral("Przychody krajowe objęte zwolnieniem\r\nUlga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr>(this, QStringLiteral("Przychody zagraniczne objęte zwolnieniem\r\nUlga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy"));
    }
};

class TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154(this);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj>(this, QStringLiteral("Przychody krajowe objęte zwolnieniem\r\nUlga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
        CreateObj<TPIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr>(this, QStringLiteral("Przychody zagraniczne objęte zwolnieniem\r\nUlga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy"));
    }
};

class TPIT36L_KorzystZeZwolnArt21Ust1Pkt63b : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_KorzystZeZwolnArt21Ust1Pkt63b(this);
    }
};

class TPIT36L_OdliczZTytKosztProdProbnArt26ga : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKosztProdProbnArt26ga(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKosztProdProbnArt26ga>(this, QStringLiteral("Odliczenie z tytułu kosztów produkcji próbnej nowego produktu i wprowadzenia na rynek nowego produktu, na podstawie art. 26ga ustawy"));
    }
};

class TPIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb>(this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych w celu zwiększenia przychodów ze sprzedaży produktów, na podstawie art. 26gb ustawy"));
    }
};

class TPIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha>(this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na działalność sportową, kulturalną oraz wspierającą szkolnictwo wyższe i naukę, na podstawie art. 26ha ustawy"));
    }
};

class TPIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd : public UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TTerminalPlatniczyT<TPolitykaPIT36L>;
    using Baza::Baza;

protected:
    void InitializeChilds() override {
        Baza::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd>(this, QStringLiteral("Odliczenie z tytułu wydatków na nabycie terminala płatniczego oraz wydatków związanych z obsługą transakcji płatniczych przy użyciu terminala płatniczego, na podstawie art. 26hd ustawy"));
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow>(this, QStringLiteral("Rodzaj wydatków"));
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika>(this, QStringLiteral("Rodzaj podatnika"));
        CreateObj<TPIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk>(this, QStringLiteral("Kwota odpowiadająca 200% poniesionych wydatków"));
    }
};

class TPIT36L_OdliczZTytKUPRobotyzacArt52jb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_OdliczZTytKUPRobotyzacArt52jb(this);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        CreateObj<TPIT36L_ppOdliczZTytKUPRobotyzacArt52jb>(this, QStringLiteral("Odliczenie z tytułu kosztów uzyskania przychodów poniesionych na robotyzację, na podstawie art. 52jb ustawy"));
    }
};

class TPIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};

void TPIT36L::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-36L"));
    SetVersion(QStringLiteral("15"));
    CzymJestem = CreateObj<TPIT36L_CzymJestem>(this);
    CzymJestem->JestemPIT36L->SetValue(true);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    PIT36L_Rok = CreateObj<TPIT36L_Rok>(this, QStringLiteral("Rok"));
    PIT36L_Rok->SetRequired(true);
    UrzadSkarbowy = CreateObj<TPIT36L_UrzadSkarbowy>(this, QStringLiteral("Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach opodatkowania osób zagranicznych)"));
    CelZlozenia = CreateObj<UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    RodzajKorekty = CreateObj<UPITClasses::TRodzajKorekty>(this, QStringLiteral("Rodzaj korekty"));
    UtworzDaneIdentyfikacyjne(QStringLiteral("Dane identyfikacyjne"));
    PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f = CreateObj<TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f>(this, QStringLiteral("podatnik korzystał w jednym z pięciu lat poprzedzających rok, za który składane jest zeznanie, ze zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym, za który składane jest zeznanie, dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy"));
    PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea = CreateObj<TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea>(this, QStringLiteral("podatnik występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy"));
    PIT36L_RokZwolnieniaArt44Ust7a = CreateObj<TPIT36L_RokZwolnieniaArt44Ust7a>(this, QStringLiteral("Rok (w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)"));
    PIT36L_ZlozylSprawozdAPAP = CreateObj<TPIT36L_ZlozylSprawozdAPAP>(this, QStringLiteral("podatnik złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P"));
    PIT36L_WybMetUstalDatPowstPrzychArt14Ust1j = CreateObj<TPIT36L_WybMetUstalDatPowstPrzychArt14Ust1j>(this, QStringLiteral("podatnik wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy"));
    PIT36L_WybMetUstalRoznKursArt14bUst2 = CreateObj<TPIT36L_WybMetUstalRoznKursArt14bUst2>(this, QStringLiteral("podatnik wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"));
    PIT36L_RezygnZeStosUstalRoznKursArt14bUst2 = CreateObj<TPIT36L_RezygnZeStosUstalRoznKursArt14bUst2>(this, QStringLiteral("podatnik rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"));
    PIT36L_WybProwadzKsiagRachArt24aUst5 = CreateObj<TPIT36L_WybProwadzKsiagRachArt24aUst5>(this, QStringLiteral("podatnik wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy"));
    PIT36L_WybrKwartSposWplacZalArt44Ust3h = CreateObj<TPIT36L_WybrKwartSposWplacZalArt44Ust3h>(this, QStringLiteral("podatnik wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3h ustawy"));
    PIT36L_WybWplacZalFormUproszczonArt44Ust6b = CreateObj<TPIT36L_WybWplacZalFormUproszczonArt44Ust6b>(this, QStringLiteral("podatnik wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy"));
    PIT36L_PrzychDG = CreateObj<TPIT36L_PrzychDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - przychód"));
    Przypisz(PIT36L_ppPrzychDG, PIT36L_PrzychDG, 0);
    Przypisz(PIT36L_ppPrzychDGUtrataPrawIDoliczen, PIT36L_PrzychDG, 1);
    Przypisz(PIT36L_ppPrzychDGZZagr, PIT36L_PrzychDG, 2);
    Przypisz(PIT36L_LacznyDochodPITZArt44Ust7F, PIT36L_PrzychDG, 3);
    PIT36L_KosztyDG = CreateObj<TPIT36L_KosztyDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - koszty uzyskania przychodów"));
    Przypisz(PIT36L_ppKosztyDG, PIT36L_KosztyDG, 0);
    Przypisz(PIT36L_ppKosztyDGZZagr, PIT36L_KosztyDG, 1);
    Przypisz(PIT36L_LacznaStrataPITZArt44Ust7F, PIT36L_KosztyDG, 2);
    PIT36L_DochodDG = CreateObj<TPIT36L_DochodDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - dochód"));
    PIT36L_StrataDG = CreateObj<TPIT36L_StrataDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - strata"));
    PIT36L_ZaliczkaDG = CreateObj<TPIT36L_ZaliczkaDG>(this, QStringLiteral("Pozarolnicza działalność gospodarcza - należna zaliczka"));
    PIT36L_PrzychDSPR = CreateObj<TPIT36L_PrzychDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - przychód"));
    Przypisz(PIT36L_ppPrzychDSPR, PIT36L_PrzychDSPR, 0);
    Przypisz(PIT36L_ppPrzychDSPRUtrataPrawIDoliczen, PIT36L_PrzychDSPR, 1);
    PIT36L_KosztyDSPR = CreateObj<TPIT36L_KosztyDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - koszty uzyskania przychodów"));
    PIT36L_DochodDSPR = CreateObj<TPIT36L_DochodDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - dochód"));
    PIT36L_StrataDSPR = CreateObj<TPIT36L_StrataDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - strata"));
    PIT36L_ZaliczkaDSPR = CreateObj<TPIT36L_ZaliczkaDSPR>(this, QStringLiteral("Działy specjalne produkcji rolnej - należna zaliczka"));
    PIT36L_StratyZLatUbieglych_zrodla = CreateObj<TPIT36L_StratyZLatUbieglych_zrodla>(this, QStringLiteral("Straty z lat ubiegłych (wymienić źródła):"));
    PIT36L_StratyZLatUbieglych = CreateObj<TPIT36L_StratyZLatUbieglych>(this, QStringLiteral("Straty z lat ubiegłych - w wysokości nieprzekraczającej dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy"));
    Przypisz(PIT36L_ppStratyZLatUbieglychDG, PIT36L_StratyZLatUbieglych, 0);
    Przypisz(PIT36L_ppStratyZLatUbieglychDSPR, PIT36L_StratyZLatUbieglych, 1);
    PIT36L_SkladkiZUS = CreateObj<TPIT36L_SkladkiZUS>(this, QStringLiteral("Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust.1 pkt 63b ustawy, straty z lat ubiegłych i straty nieodliczone przez zmarłego przedsiębiorcę"));
    Przypisz(PIT36L_pp1SkladkiZUS, PIT36L_SkladkiZUS, 0);
    PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2 = CreateObj<TPIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2>(this, QString());
    Przypisz(PIT36L_ppSkladkUbezpZdrowotnArt30cUst2Pkt2, PIT36L_SkladkUbezpZdrowotnArt30cUst2Pkt2, 0);
    PIT36L_OdliczenOdDochodZPITO = CreateObj<TPIT36L_OdliczenOdDochodZPITO>(this, QStringLiteral("Odliczenia – wykazane w części \"Odliczenia od dochodu (przychodu)\" załącznika PIT/O"));
    PIT36L_DochodPoOdliczeniach = CreateObj<TPIT36L_DochodPoOdliczeniach>(this, QStringLiteral("Dochód po odliczeniach"));
    PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj = CreateObj<TPIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj>(this, QStringLiteral("Odliczenie z tytułu kosztów kwalifikowanych w roku podatkowym"));
    Przypisz(PIT36L_ppOdliczZTytKUPPoniesNaDzialalnBadawRozwoj, PIT36L_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj, 0);
    PIT36L_OdliczeniaDoKtorychUtraconoPrawo = CreateObj<TPIT36L_OdliczeniaDoKtorychUtraconoPrawo>(this, QStringLiteral("Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń związanych z nabyciem nowych technologii albo utrata prawa do zwolnienia na podstawie przepisów wykonawczych do ustawy z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2020 r. poz. 1670) lub art. 21 ust. 5b i 5c ustawy"));
    Przypisz(PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDG, PIT36L_OdliczeniaDoKtorychUtraconoPrawo, 0);
    Przypisz(PIT36L_ppOdliczeniaDoKtorychUtraconoPrawoDSPR, PIT36L_OdliczeniaDoKtorychUtraconoPrawo, 1);
    PIT36L_ZwiekszPodstObliczPodat = CreateObj<TPIT36L_ZwiekszPodstObliczPodat>(this, QStringLiteral("Zwiększenia podstawy obliczenia podatku"));
    Przypisz(PIT36L_ZwiekszPodstObliczPodatDG, PIT36L_ZwiekszPodstObliczPodat, 0);
    Przypisz(PIT36L_ZwiekszPodstObliczPodatDSPR, PIT36L_ZwiekszPodstObliczPodat, 1);
    PIT36L_ZmniejszenieStratyDG = CreateObj<TPIT36L_ZmniejszenieStratyDG>(this, QStringLiteral("Zmniejszenia straty z pozarolniczej działalności gospodarczej"));
    PIT36L_ZmniejszenieStratyDSPR = CreateObj<TPIT36L_ZmniejszenieStratyDSPR>(this, QStringLiteral("Zmniejszenia straty z działów specjalnych produkcji rolnej"));
    PIT36L_StrataDGPoZmniejszeniach = CreateObj<TPIT36L_StrataDGPoZmniejszeniach>(this, QStringLiteral("Strata z pozarolniczej działalności gospodarczej po zmniejszeniach"));
    PIT36L_StrataDSPRPoZmniejszeniach = CreateObj<TPIT36L_StrataDSPRPoZmniejszeniach>(this, QStringLiteral("Strata z działów specjalnych produkcji rolnej po zmniejszeniach"));
    PIT36L_PodstawObliczPodatkPrzedZaokragl = CreateObj<TPIT36L_PodstawObliczPodatkPrzedZaokragl>(this, QStringLiteral("Dochód do opodatkowania"));
    PIT36L_PodstawaObliczeniaPodatku = CreateObj<TPIT36L_PodstawaObliczeniaPodatku>(this, QStringLiteral("Podstawa obliczenia podatku"));
    PIT36L_ObliczonyPodatek = CreateObj<TPIT36L_ObliczonyPodatek>(this, QStringLiteral("Obliczony podatek - zgodnie z art. 30c ust. 1 ustawy przy zastosowaniu stawki 19%"));
    PIT36L_DoliczeniaDoPodatku = CreateObj<TPIT36L_DoliczeniaDoPodatku>(this, QStringLiteral("Doliczenia do podatku"));
    PIT36L_TytulDoliczeniaDoPodatku = CreateObj<TPIT36L_TytulDoliczeniaDoPodatku>(this, QStringLiteral("Tytuł"));
    PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 = CreateObj<TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5>(this, QStringLiteral("Podatek zapłacony za granicą - zgodnie z art. 30c ust. 4 i 5 ustawy"));
    Przypisz(PIT36L_ppPodatekZaplaconyZaGranicaArt30cUst4i5, PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5, 0);
    Przypisz(PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5, PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5, 1);
    PIT36L_Podatek = CreateObj<TPIT36L_Podatek>(this, QStringLiteral("Podatek"));
    PIT36L_OdliczenOdPodatkuZPITO = CreateObj<TPIT36L_OdliczenOdPodatkuZPITO>(this, QStringLiteral("Odliczenia od podatku – wykazane w części \"Odliczenia od podatku\" załącznika PIT/O"));
    PIT36L_PodatekPoOdliczeniu = CreateObj<TPIT36L_PodatekPoOdliczeniu>(this, QStringLiteral("Podatek po odliczeniach"));
    PIT36L_PodatekNalezny = CreateObj<TPIT36L_PodatekNalezny>(this, QStringLiteral("Podatek należny"));
    PIT36L_SumaNaleznychZaliczekZaRok = CreateObj<TPIT36L_SumaNaleznychZaliczekZaRok>(this, QStringLiteral("Suma należnych zaliczek za rok podatkowy"));
    PIT36L_RoznicaPomPodatkiemNalASumaZaliczek = CreateObj<TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek>(this, QStringLiteral("Różnica pomiędzy podatkiem należnym a sumą należnych zaliczek za rok podatkowy"));
    PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal = CreateObj<TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal>(this, QStringLiteral("Różnica pomiędzy sumą należnych zaliczek za rok podatkowy a podatkiem należnym"));
    PIT36L_ZryczPodDochArt29_30_30a = CreateObj<TPIT36L_ZryczPodDochArt29_30_30a>(this, QString());
    Przypisz(PIT36L_pp1ZryczPodDochArt29_30_30a, PIT36L_ZryczPodDochArt29_30_30a, 0);
    Przypisz(PIT36L_pp2ZryczPodDochArt29_30_30a, PIT36L_ZryczPodDochArt29_30_30a, 1);
    PIT36L_ZryczPodObliczOdPrzychPozaRP = CreateObj<TPIT36L_ZryczPodObliczOdPrzychPozaRP>(this, QStringLiteral("Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. 1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"));
    Przypisz(PIT36L_pp1ZryczPodObliczOdPrzychPozaRP, PIT36L_ZryczPodObliczOdPrzychPozaRP, 0);
    Przypisz(PIT36L_pp2ZryczPodObliczOdPrzychPozaRP, PIT36L_ZryczPodObliczOdPrzychPozaRP, 1);
    PIT36L_PodatekZaplZaGranicaArt30aUst9 = CreateObj<TPIT36L_PodatekZaplZaGranicaArt30aUst9>(this, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy - możliwy do odliczenia przeliczony na złote"));
    Przypisz(PIT36L_pp1PodatekZaplZaGranicaArt30aUst9, PIT36L_PodatekZaplZaGranicaArt30aUst9, 0);
    Przypisz(PIT36L_pp2PodatekZaplZaGranicaArt30aUst9, PIT36L_PodatekZaplZaGranicaArt30aUst9, 1);
    PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica = CreateObj<TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica>(this, QStringLiteral("Różnica pomiędzy zryczałtowanym podatkiem a podatkiem zapłaconym za granicą"));
    PIT36L_PodatekWykazWPITIP = CreateObj<TPIT36L_PodatekWykazWPITIP>(this, QStringLiteral("Podatek wykazany w załączniku PIT/IP"));
    PIT36L_KwotaDoZaplaty = CreateObj<TPIT36L_KwotaDoZaplaty>(this, QStringLiteral("PODATEK DO ZAPŁATY"));
    PIT36L_Nadplata = CreateObj<TPIT36L_Nadplata>(this, QStringLiteral("NADPŁATA"));
    PIT36L_DochPrzychWykazNaPodstArt45Ust3c = CreateObj<TPIT36L_DochPrzychWykazNaPodstArt45Ust3c>(this, QStringLiteral("Dochody (przychody)"));
    OPP = CreateObj<TOPP>(this, QStringLiteral("Wniosek o przekazanie 1,5% podatku należnego na rzecz organizacji pożytku publicznego (OPP)"));
    PIT36L_InneInformacje = CreateObj<TPIT36L_InneInformacje>(this, QStringLiteral("... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"));
    PIT36L_IloscPITB = CreateObj<TPIT36L_IloscPITB>(this, QStringLiteral("PIT/B ... należy podać liczbę załączników"));
    PIT36L_IloscPITZ = CreateObj<TPIT36L_IloscPITZ>(this, QStringLiteral("PIT/Z ... należy podać liczbę załączników"));
    PIT36L_IloscPITWZ = CreateObj<TPIT36L_IloscPITWZ>(this, QStringLiteral("PIT/WZ ... należy podać liczbę załączników"));
    PIT36L_IloscPITSE = CreateObj<TPIT36L_IloscPITSE>(this, QStringLiteral("PIT/SE ... należy podać liczbę załączników"));
    PIT36L_IloscPITZG = CreateObj<TPIT36L_IloscPITZG>(this, QStringLiteral("PIT/ZG ... należy podać liczbę załączników"));
    PIT36L_IloscPITBR = CreateObj<TPIT36L_IloscPITBR>(this, QStringLiteral("PIT/BR\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITDS = CreateObj<TPIT36L_IloscPITDS>(this, QStringLiteral("PIT/DS\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITMIT = CreateObj<TPIT36L_IloscPITMIT>(this, QStringLiteral("PIT/MIT\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITIP = CreateObj<TPIT36L_IloscPITIP>(this, QStringLiteral("PIT/IP\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITPM = CreateObj<TPIT36L_IloscPITPM>(this, QStringLiteral("PIT/PM\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITO = CreateObj<TPIT36L_IloscPITO>(this, QStringLiteral("PIT/O\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITNZI = CreateObj<TPIT36L_IloscPITNZI>(this, QStringLiteral("PIT/NZI\r\n... należy podać liczbę załączników"));
    PIT36L_PosiadaczRachunku = CreateObj<TPIT36L_PosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
    Przypisz(PIT36L_ppPosiadaczRachunkuPrzepisz, PIT36L_PosiadaczRachunku, 0);
    PIT36L_KrajSiedzibyBankuOddz = CreateObj<TPIT36L_KrajSiedzibyBankuOddz>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    PIT36L_PelnyNumerRach = CreateObj<TPIT36L_PelnyNumerRach>(this, QStringLiteral("Pełny numer rachunku"));
    Przypisz(PIT36L_NumerIBAN, PIT36L_PelnyNumerRach, 0);
    Przypisz(PIT36L_KodSWIFT, PIT36L_PelnyNumerRach, 1);
    PIT36L_WalutaProwadzonRachun = CreateObj<TPIT36L_WalutaProwadzonRachun>(this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
    PIT36L_PodpisPodatnika = CreateObj<TPIT36L_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    PIT36L_ImieINazwiskoPelnomocnika = CreateObj<TPIT36L_ImieINazwiskoPelnomocnika>(this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    PIT36L_RycoB = CreateObj<TPIT36L_RycoB>(this, GetKogoDane(), true, QStringLiteral("PIT/B"), true);
    PIT36L_RycoZ = CreateObj<TPIT36L_RycoZ>(this, GetKogoDane(), true, QStringLiteral("PIT/Z"), true);
    PIT36L_RycoZG = CreateObj<TRycoZG>(this, GetKogoDane(), true, QStringLiteral("PIT/ZG"), true);
    PIT36L_RycoO = CreateObj<TRycoO>(this, GetKogoDane(), true, QString(), true);
    ORDZUy = CreateObj<TORDZUy>(this, QString());
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));
    PIT36L_RycoDS = CreateObj<TRycoDS>(this, QStringLiteral("PIT/DS"));
    PIT36L_RycoBR = CreateObj<TPIT36L_RycoBR>(this, QStringLiteral("PIT/BR"));
    PIT36L_RycoMIT = CreateObj<TRycoMIT>(this, QStringLiteral("PIT/MIT"));
    PIT36L_RycoNZI = CreateObj<TRycoNZI>(this, QStringLiteral("PIT/NZI"));
    PIT36L_RycoPM = CreateObj<TRycoPM>(this, QStringLiteral("PIT/PM"));
    PIT36L_RycoIP = CreateObj<TRycoIP>(this, QStringLiteral("PIT/IP"));
    PIT36L_RycoSE = CreateObj<TRycoSE>(this, QStringLiteral("PIT/SE"));
    PIT36L_RycoWZ = CreateObj<TRycoWZ>(this, QStringLiteral("PIT/WZ"));
    PIT36L_Progresja = CreateObj<TPIT36L_Progresja>(this, QString());
    PIT36L_Progresja->SetValue(false);
    PIT36L_Progresja->SetInitialValueAndSetLastUpdateToUndef();
    UstawPodpisyZryczaltowanego();
    PIT36L_StrataNieodliczPrzezZmarlPrzeds = CreateObj<TPIT36L_StrataNieodliczPrzezZmarlPrzeds>(this, QStringLiteral("Strata nieodliczona przez zmarłego przedsiębiorcę - w wysokości nieprzekraczającej dochodu pomniejszonego o dochód zwolniony od podatku na podstawie art. 21 ust. 1 pkt 63b ustawy i straty z lat ubiegłych"));
    Przypisz(PIT36L_ppStrataNieodliczPrzezZmarlPrzeds, PIT36L_StrataNieodliczPrzezZmarlPrzeds, 0);
    UtworzMiesiace();
    PIT36L_ZaplaconPodatekArt30gCzyRowne = CreateObj<UPITClasses::TPoleLogiczneTakNie>(this, QStringLiteral("Czy w całym roku podatkowym kwoty miesięczne/kwartalne ZAPŁACONYCH podatków, o których mowa w art. 30g ustawy równe były NALEŻNYM podatkom, o którym mowa w art. 30g ustawy?"));
    PIT36L_ZaplaconZalArt44Ust1Pkt1CzyRowne = CreateObj<UPITClasses::TPoleLogiczneTakNie>(this, QString());
    PIT36L_NaleznZalArt44Ust1Pkt1Razem = CreateObj<TPIT36L_NaleznZalArt44Ust1Pkt1Razem>(this, QStringLiteral("Należna zaliczka Razem"));
    PIT36L_NaleznPodatekArt30gRazem = CreateObj<TPIT36L_NaleznPodatekArt30gRazem>(this, QStringLiteral("Należny podatek, o którym mowa w art. 30g ustawy Razem"));
    PIT36L_ZaplaconPodatekArt30gRazem = CreateObj<TPIT36L_ZaplaconPodatekArt30gRazem>(this, QStringLiteral("Zapłacony podatek, o którym mowa w art. 30g ustawy Razem"));
    PIT36L_ZaplaconZalArt44Ust1Pkt1Razem = CreateObj<TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem>(this, QStringLiteral("Zapłacona zaliczka Razem"));
    PIT36L_ZryczPodDochArt44Ust1b = CreateObj<TPIT36L_ZryczPodDochArt44Ust1b>(this, QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 44 ust. 1b ustawy"));
    PIT36L_OdsetkiArt22eUst1Pkt4IUst2 = CreateObj<TPIT36L_OdsetkiArt22eUst1Pkt4IUst2>(this, QStringLiteral("Odsetki naliczone zgodnie z art. 22e ust. 1 pkt 4 i ust. 2 ustawy"));
    PIT36L_SumaWplatDokonPrzezPodatn = CreateObj<TPIT36L_SumaWplatDokonPrzezPodatn>(this, QStringLiteral("Suma wpłat dokonanych przez podatnika"));
    PIT36L_RoznicaNalPodArt30gAPodatNalezn = CreateObj<TPIT36L_RoznicaNalPodArt30gAPodatNalezn>(this, QStringLiteral("Różnica między należnym podatkiem, o którym mowa w art. 30g ustawy, a podatkiem należnym"));
    PosiadaWaznKDR = CreateObj<UPITClasses::TPosiadaWaznKDR>(this, QStringLiteral("... posiada ważną KDR"));
    PIT36L_ImieNazwPodpisZarzadcySukcesyj = CreateObj<TPIT36L_ImieNazwPodpisZarzadcySukcesyj>(this, QStringLiteral("Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do podpisania zeznania w imieniu przedsiębiorstwa w spadku"));
    PIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L = CreateObj<TPIT36L_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L = CreateObj<TPIT36L_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L = CreateObj<TPIT36L_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L = CreateObj<TPIT36L_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36L>(this, QString());
    PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG = CreateObj<TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DG>(this, QStringLiteral("Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy"));
    PIT36L_StrataPoZwiekszDG = CreateObj<TPIT36L_StrataPoZwiekszDG>(this, QStringLiteral("Strata po zwiększeniach"));
    PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG = CreateObj<TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DG>(this, QStringLiteral("Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy"));
    PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG = CreateObj<TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG>(this, QStringLiteral("Strata po zmniejszeniach - do odliczenia w kolejnych latach"));
    PIT36L_KwDoliczenDoPodstOblPodatDG = CreateObj<TPIT36L_KwDoliczenDoPodstOblPodatDG>(this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"));
    PIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR = CreateObj<TPIT36L_ZwiekszStratArt26iUst2Pkt1Ust8DSPR>(this, QStringLiteral("Zwiększenia straty na podstawie art. 26i ust. 2 pkt 1 oraz ust. 8 ustawy"));
    PIT36L_StrataPoZwiekszDSPR = CreateObj<TPIT36L_StrataPoZwiekszDSPR>(this, QStringLiteral("Strata po zwiększeniach"));
    PIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR = CreateObj<TPIT36L_ZmniejszStratArt26iUst2Pkt2Ust7DSPR>(this, QStringLiteral("Zmniejszenia straty na podstawie art. 26i ust. 2 pkt 2 oraz ust. 7 ustawy"));
    PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR = CreateObj<TPIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR>(this, QStringLiteral("Strata po zmniejszeniach - do odliczenia w kolejnych latach"));
    PIT36L_KwDoliczenDoPodstOblPodatDSPR = CreateObj<TPIT36L_KwDoliczenDoPodstOblPodatDSPR>(this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"));
    PIT36L_PodstawObliczPodatkCzescZwZm = CreateObj<TPIT36L_PodstawObliczPodatkCzescZwZm>(this, QStringLiteral("Kwota podlegająca doliczeniu do podstawy obliczenia podatku"));
    PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG = CreateObj<TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG>(this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy - działalność gospodarcza"));
    PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR = CreateObj<TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR>(this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy - działy specjalne produkcji rolnej"));
    PIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7 = CreateObj<TPIT36L_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7>(this, QStringLiteral("Wartość zobowiązań i wierzytelności zwiększających podstawę obliczenia podatku, o których mowa w art. 26i ust. 1 pkt 2 i ust. 7 ustawy"));
    PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG = CreateObj<TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG>(this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy - działalność gospodarcza"));
    PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR = CreateObj<TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR>(this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy - działy specjalne produkcji rolnej"));
    PIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8 = CreateObj<TPIT36L_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8>(this, QStringLiteral("Wartość wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku, o których mowa w art. 26i ust. 1 pkt 1 i ust. 8 ustawy"));
    PIT36L_PodstOblPodatPoZwiekszZmniejsz = CreateObj<TPIT36L_PodstOblPodatPoZwiekszZmniejsz>(this, QStringLiteral("Podstawa obliczenia podatku po zwiększeniach i zmniejszeniach"));
    PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat = CreateObj<TPIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat>(this, QStringLiteral("Wartość nieodliczonych w poprzednich latach wierzytelności i zobowiązań zmniejszających podstawę obliczenia podatku - ograniczona do limitu"));
    Przypisz(PIT36L_ppNieodlWPoprzedLatZmniejszPodstOblPodat, PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat, 0);
    PIT36L_PodstOblPodatPoOdlicz = CreateObj<TPIT36L_PodstOblPodatPoOdlicz>(this, QStringLiteral("Podstawa obliczenia podatku po odliczeniu"));
    PIT36L_UlgaNaPowrotArt21Ust1Pkt152 = CreateObj<TPIT36L_UlgaNaPowrotArt21Ust1Pkt152>(this, QString());
    PIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153 = CreateObj<TPIT36L_UlgaDlaRodzin4PlusArt21Ust1Pkt153>(this, QString());
    PIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154 = CreateObj<TPIT36L_UlgaDlaPracujSeniorArt21Ust1Pkt154>(this, QString());
    PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152 = CreateObj<TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152>(this, QString());
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Kraj, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152, 0);
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt152Zagr, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt152, 1);
    PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153 = CreateObj<TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153>(this, QString());
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Kraj, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, 0);
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt153Zagr, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt153, 1);
    PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154 = CreateObj<TPIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154>(this, QString());
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Kraj, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154, 0);
    Przypisz(PIT36L_ppPrzychZwolnOdPodatArt21Ust1Pkt154Zagr, PIT36L_PrzychZwolnOdPodatArt21Ust1Pkt154, 1);
    PIT36L_KorzystZeZwolnArt21Ust1Pkt63b = CreateObj<TPIT36L_KorzystZeZwolnArt21Ust1Pkt63b>(this, QString());
    PIT36L_OdliczZTytKosztProdProbnArt26ga = CreateObj<TPIT36L_OdliczZTytKosztProdProbnArt26ga>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKosztProdProbnArt26ga, PIT36L_OdliczZTytKosztProdProbnArt26ga, 0);
    PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb = CreateObj<TPIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKUPCelZwiekszPrzychArt26gb, PIT36L_OdliczZTytKUPCelZwiekszPrzychArt26gb, 0);
    PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha = CreateObj<TPIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKUPDzialSportKultSzkolnArt26ha, PIT36L_OdliczZTytKUPDzialSportKultSzkolnArt26ha, 0);
    PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd = CreateObj<TPIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatniczArt26hd, PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 0);
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajWydatkow, PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 1);
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatniczRodzajPodatnika, PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 2);
    Przypisz(PIT36L_ppOdliczZTytWydatkTerminalPlatnicz200ProcPoniesWydatk, PIT36L_OdliczZTytWydatkTerminalPlatniczArt26hd, 3);
    PIT36L_OdliczZTytKUPRobotyzacArt52jb = CreateObj<TPIT36L_OdliczZTytKUPRobotyzacArt52jb>(this, QString());
    Przypisz(PIT36L_ppOdliczZTytKUPRobotyzacArt52jb, PIT36L_OdliczZTytKUPRobotyzacArt52jb, 0);
    PIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c = CreateObj<TPIT36L_PodatNalDochZCofnZezwUchylDecOWspArt21Ust5c>(this, QString());
    IdDaneDoStopk = CreateObj<UPITClasses::TIdDaneDoStopk>(this);
    UtworzListyNiewypelnianych();
}

} // namespace Ex2022::uPIT36L
