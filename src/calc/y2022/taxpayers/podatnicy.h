#pragma once
// The person list of a form set and the per-person aggregate: which forms belong to a person, the
// person's words and the whole-set predicates, and the children that later totals and splits fill.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/later_forms.h"

#include <memory>

class TZestawFormularzy;
class TFormularzKogoData;
class TPFKwotowe;
class TPFEnum;
class TPFLogiczne;

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjnePodatnika;
class TUrzadSkarbowyPodatnika;
} // namespace Ex2022::UPITClasses

namespace Ex2022::uPodatnicy {

class TCalcPodatnik;
class TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;

class TPodatnicy : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    ICalcPodatnik* GetPodatnik(TKogoDane pKogo) override;
    TCalcPodatnik* Podatnik(TKogoDane pKogo) const;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;

private:
    TCalcPodatnik* FPodatnicy[3] = {};
};

class TCalcPodatnik : public TFormulKogoData, public ICalcPodatnik {
public:
    TCalcPodatnik(TFormNode* AParent, TKogoDane AKogo, bool APodatnikOnForm, const QString& ACaption);

    // --- navigation ---
    TZestawFormularzy* Zestaw() const;
    TCalcPodatnik* MalzonekPodatnika() const;
    QString Opis(int pDeklinacja) override;

    // --- form queries ---
    TFormNode* PITSkala() override;
    TFormularzKogoData* PIT28();
    TFormularzKogoData* PIT36L();
    TFormularzKogoData* GetPIT36Istnieje();
    TFormularzKogoData* GetPIT37Istnieje();
    bool PIT36Istnieje() override { return GetPIT36Istnieje() != nullptr; }
    bool PIT37Istnieje() override { return GetPIT37Istnieje() != nullptr; }
    bool PIT11Exists(QList<TFormNode*>* pCollection = nullptr, const QString& Version = QString()) override;
    bool PIT11Istnieje() override;
    bool PIT8CExists(QList<TFormNode*>* pCollection = nullptr, const QString& Version = QString()) override;
    bool PIT38Exists(QList<TFormNode*>* pCollection = nullptr);
    bool PIT38Istnieje() { return PIT38Exists(); }
    bool PIT40A11AExists(QList<TFormNode*>* pCollection = nullptr) override;
    bool PIT40A11AIstnieje() override { return PIT40A11AExists(); }
    bool PIT40AIstnieje() override;
    bool PIT11AIstnieje() override;
    bool PITOPExists(QList<TFormNode*>* pCollection = nullptr);
    bool PITRGlownyExists(QList<TFormNode*>* pCollection = nullptr) override;
    bool PITRGlownyIstnieje() override;
    bool PITRZalacznikExists(QList<TFormNode*>* pCollection = nullptr) override;
    bool PITRZalaczIstnieje() override;
    bool PITRGlownyZalacznikExists(QList<TFormNode*>* pCollection = nullptr) override;
    bool Check1() override;

    // --- whole-set predicates ---
    bool NoneFormsOr16_19_Only() override;
    bool NoneFormsOr16_19_36L_OP_Only() override;
    bool NoneFormsOr16_19_ZAP3_NIP7_Only() override;
    bool NoneFormsOrOnly(const QStringList& Forms);
    bool NoneFormsOr37Only(const QStringList& Forms);
    bool NoneFormsOr37Only() { return NoneFormsOr37Only(QStringList()); }

    // --- 50 %-cost tests of the person's PIT-11 forms and the remaining limit of 50 % costs ---
    bool F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() override;
    bool F_2E8EBB10() override;
    bool F_E43EE675_6DCB_449e_A877_78D218D97B15() override;
    bool F_530A1B11() override;
    bool F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() override;
    bool F_B007243C() override;
    bool F_9B58AFE3() override;
    bool F_63760C4A_60E6_4b9d_AFDF_0B36575F5842() override;
    bool F_61675A6B() override;
    bool F_F11877FC() override;
    bool F_3DAB0080_3D43_4109_B8EB_90390B0BF452() override;
    bool F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4() override;
    bool F_A0EC9418_6963_4f6e_AA25_F3811BB34887() override;
    bool F_816908C9_0C32_4313_BEA7_41D8D07DCA2B() override;
    bool F_1F7C5313_783B_441b_A80D_9A7F0980E05A() override;
    bool F_4053F90F_8966_436b_BAEE_0AF22097F83D() override;
    bool F_20CA764C_8F2B_4e21_93D4_D5B06427053A() override;
    bool F_A1113B92() override;
    Currency LimitB655E03C() override;
    Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych() override;
    Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny() override;
    Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr() override;
    Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus() override;

    // --- data tests of the information forms ---
    bool MaDaneZInformacji() override;
    bool MaDaneZInformacjiLubPIT40A() override;
    bool JedenPIT40A() override;
    bool PIT40AZawieraDane() override;
    bool MaPrzychodArt20Ust1() override;
    bool MaKwotyPITR() override;
    bool MaKwotyPITRLubDzialOs() override;
    int IloscPITR() override;

    // --- totals and the relief node through the interface ---
    TPFKwotowe* GetLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj() override {
        return LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj;
    }
    TPFKwotowe* GetLaczneKoszty50ProcPrAutorKraj() override { return LaczneKoszty50ProcPrAutorKraj; }
    TPFKwotowe* GetLaczne50ProcSPKraj() override { return Laczne50ProcSPKraj; }
    TPFKwotowe* GetLacznaKwWyplStypendiumArt21Ust1Pkt40b() override {
        return LacznaKwWyplStypendiumArt21Ust1Pkt40b;
    }
    TPFKwotowe* GetLaczneKosztySPIPrAutorFormWejsc() override { return LaczneKosztySPIPrAutorFormWejsc; }
    TPFKwotowe* GetKoszty50ProcSPKrajLimitowane() override { return Koszty50ProcSPKrajLimitowane; }
    TPFKwotowe* GetKoszty50ProcPrAutorKrajLimitowane() override { return Koszty50ProcPrAutorKrajLimitowane; }
    TFormNode* GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia() override;
    TPFKwotowe* KwotaZwolnionaDo26RokuZycia(const QString& pNazwa) override;
    // The four 50 % costs to deduct of the relief node (empty counts as 0).
    Currency KosztyDoOdliczeniaZUlg();

    // --- what the foundation asks ---
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override;
    TFormNode* DaneIdentyfikacyjneOsoby() override;
    TFormNode* UrzadSkarbowyOsoby() override;
    TPFLogiczne* TenUrzadWykazNaWspolnymRozliczeniu() override {
        return Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow;
    }
    TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() override { return FPodzialOdliczenAuto; }
    TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto() override { return FPodzialZUSAuto; }
    TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto() override { return FPodzialZdrowotnychAuto; }

    // The last answer of the 50 %-cost walk over the person's PIT-11 forms, kept for the reader that asked
    // (person_tests.cpp).
    struct TPamiecDane50;
    std::shared_ptr<TPamiecDane50> PamiecDane50;

    // --- children, in creation order ---
    UPITClasses::TDaneIdentyfikacyjnePodatnika* DaneIdentyfikacyjne = nullptr;
    UPITClasses::TUrzadSkarbowyPodatnika* UrzadSkarbowy = nullptr;
    TPFLogiczne* Ten_urzad_wykaz_na_wspolnym_rozliczeniu_malzonkow = nullptr;
    TPFKwotowe* LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj = nullptr;
    TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia*
        KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia = nullptr;
    TPFKwotowe* LaczneKoszty50ProcPrAutorKraj = nullptr;
    TPFKwotowe* Laczne50ProcSPKraj = nullptr;
    TPFKwotowe* LacznaKwWyplStypendiumArt21Ust1Pkt40b = nullptr;
    TPFKwotowe* LaczneKosztySPIPrAutorFormWejsc = nullptr;
    TPFKwotowe* Koszty50ProcSPKrajLimitowane = nullptr;
    TPFKwotowe* Koszty50ProcPrAutorKrajLimitowane = nullptr;
    TPFEnum* IloscPlatnikowStypendiumArt21Ust1Pkt40b = nullptr;
    TFormNode* PodzialOdliczOdDochPrzychRazemPITWejsc = nullptr;
    TFormNode* PodzialSkladekZUSRazemPITWejsc = nullptr;
    TFormNode* PodzialSkladekZdrowotnychRazemPITWejsc = nullptr;
    // Children 16 to 39 (maxima, contribution switch and totals, cross-return totals).
    QList<TFormNode*> Dalsze;
    // Children 26 to 39 by name: the contribution switch and totals, and the cross-return totals.
    TPFLogiczne* KwSkladekZUSZdrowotnychDoOdliczObliczAuto = nullptr;
    TPFKwotowe* LacznaKwSkladekZUS = nullptr;
    TPFKwotowe* LacznaKwSkladekZdrowotnych = nullptr;
    TPFKwotowe* LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154 = nullptr;
    TPFKwotowe* LacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148 = nullptr;
    TPFKwotowe* SkladkiCzlonkowskieZwiazkiZawodoweOgolem = nullptr;
    TPFKwotowe* WydatkiNaNabycieObjecieUdzialowAkcjiOgolem = nullptr;
    TPFKwotowe* NabycieZabytkuNieruchomegoOgolem = nullptr;
    TPFKwotowe* OdliczZTytKUPCelZwiekszPrzychArt26gbOgolem = nullptr;
    TPFKwotowe* OdliczZTytWydatkTerminalPlatniczArt26hdOgolem = nullptr;
    TPFKwotowe* PrzychZwolnOdPodatArt21Ust1Pkt152Ogolem = nullptr;
    TPFKwotowe* PrzychZwolnOdPodatArt21Ust1Pkt153Ogolem = nullptr;
    TPFKwotowe* PrzychZwolnOdPodatArt21Ust1Pkt154Ogolem = nullptr;
    TPFKwotowe* PrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154Ogolem = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;

private:
    // The cross-form checks of the person, in their order.
    void SprawdzKoszty50ProcPIT11();
    void SprawdzRodzajKosztowArt13(const QString& pPunkt);
    void SprawdzRodzajKosztowArt13Pkt8();
    void SprawdzNieodliczoneSkladkiZUS();
    void KomunikatLimitKosztow50Proc();
    void SprawdzBrakZeznaniaPIT36PIT37();
    void SprawdzBrakPIT38();
    void SprawdzWierszePrzychodowZwolnionych();
    void SprawdzWierszeStosunkuPracy();

    // Forms of the set that belong to the person, a joint PIT-36/37 counting for both when asked.
    bool NalezyDoOsoby(TFormularzKogoData* pForm, bool pWspolnySkalaObu) const;
    bool Zbierz(const QString& pKlasa, QList<TFormNode*>* pCollection, const QString& pVersion = QString());
    template <class P> bool JakasForma(const QString& pKlasa, P pWarunek);
    bool TylkoFormy(const QStringList& pKlasy);
    TFormularzKogoData* PierwszySkala(bool (*pWarunek)(TFormularzKogoData*));

    TPFLogiczne* FPodzialOdliczenAuto = nullptr;
    TPFLogiczne* FPodzialZUSAuto = nullptr;
    TPFLogiczne* FPodzialZdrowotnychAuto = nullptr;
    TPFKwotowe* FZUSNaSkala = nullptr;
    TPFKwotowe* FZUSNa28 = nullptr;
    TPFKwotowe* FZdrowNaSkala = nullptr;
    TPFKwotowe* FZdrowNa28 = nullptr;
    TPFKwotowe* FZdrowNa36L = nullptr;
};

// For the guard test, on this thread: the kept answer of the 50 %-cost walk switched off (every test walks)
// or checked (each answer taken again is compared with a walk), how many answers were taken again so far and
// how many of them a walk answered otherwise.
void UstawPamiecDane50(bool pWlaczona, bool pSprawdzana = false);
int TrafieniaPamieciDane50();
int RozbieznosciPamieciDane50();

} // namespace Ex2022::uPodatnicy
