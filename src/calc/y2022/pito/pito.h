#pragma once
// The PIT/O annex: the deductions from income and from tax that its main return (PIT-36/37, PIT-36L or
// PIT-28, also their S variants) takes over. Its number is its position in the return's list; only
// PIT/O no. 1 calculates rows, totals and maxima, and every calculated box asks CzyWykonacObliczenia first.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/pito_annex.h"

#include <QHash>
#include <QList>
#include <cstdint>

class TPFTekst;
class TPFEnum;
class TPFLogiczne;
class TPoleFormularza;
class TPITO_NieWypelniamDanychMalzonkaNaPITO;
class TPITO_Rok;
class TPITO_NrZalacznika;
class TPITO_OdliczeniaOdPodatku;
class TPITO_DaneIdentyfikacyjneDziecka;
// The deduction groups share their names with the return's own groups, so they live in a namespace (the
// class names, which the XML carries, are unchanged).
namespace Ex2022::PITOClasses {
class TOdliczeniaOdDochoduMalzonkow;
class TOdliczeniaOdPodatkuMalzonkow;
class TOdliczeniaOdDochodu;
class TOdliczeniaOdPodatku;
} // namespace Ex2022::PITOClasses
class TPITO_IdDaneDoStopk;

class TEnumItem;
class TKwota2Nieujemna;
// One person's boxes of the child relief on an annex, by position (1 the annex's person, 2 the other).
class TPITOPodatnik {
public:
    TPITOPodatnik(class TPITO* pPIT, bool pPitPodatnik) : FPIT(pPIT), FKogoDane(pPitPodatnik ? 1 : 2) {}
    TPITO* PITO() const { return FPIT; }
    bool Podatnik() const { return FKogoDane == 1; }
    TPFEnum* PITO_pp1UlgaNaDzieci() const;
    TEnumItem* DochodMalzonkowWZwiazkuPrzezCalyRok() const;
    TEnumItem* DochodOsSamotnieWychowujacejDziecko() const;
    TEnumItem* DochodOsNiePozostajacejWZwiazku() const;
    TPFLogiczne* PITO_OdliczenieCalyRok(int pSekcja) const;
    TPFLogiczne* PITO_OdliczenieMiesiac(int pSekcja, int pMiesiac) const;
    TKwota2Nieujemna* PITO_PrzyslugOdliczenieZTytUlgiNaDzieci(int pSekcja) const;
    void ClearFields();

private:
    TPFEnum* Dochod() const;
    TPITO* FPIT;
    int FKogoDane;
};

class TPITO_DaneIdentyfikacyjneOsobyFizycznej
    : public Ex2022::UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznej {
public:
    using TCustomDaneIdentyfikacyjneOsobyFizycznej::TCustomDaneIdentyfikacyjneOsobyFizycznej;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// The identification data of both persons: position 1 the annex's person, position 2 the other.
class TPITO_DaneIdentyfikacyjneMalzonkow : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPITO_DaneIdentyfikacyjneOsobyFizycznej* GetDaneIdentyfikacyjne(int KogoDane);
    TPITO_DaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsoby(TKogoDane pKogoDane);

protected:
    void InitializeChilds() override;

private:
    TPITO_DaneIdentyfikacyjneOsobyFizycznej* FDane[2] = {};
};

class TPITO : public TZalacznikKogoData,
              public Ex2022::IZalacznikIdentyfikacja,
              public Ex2022::UPITClasses::IPITOTermomodernizacja,
              public IPITOLeki,
              public IZawieraDaneOsoby,
              public IPITOZalacznik,
              public Ex2022::UPITClasses::IPITOMiedzyformularzowe {
public:
    // The list a PIT/O is added to gives the person; AKogoDane is kept for the form registry's signature.
    TPITO(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(), bool AEnable = true,
          pugi::xml_node_struct* pNode = nullptr);
    ~TPITO() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    bool GetSTypeFormul() override;
    TFormNode* MainForm();
    int NumerZalacznika();

    // The calculation switch: whether the box pPole calculates its value on this annex.
    bool CzyWykonacObliczenia(TFormNode* pPole) override;
    bool CzyWykonacObliczenia2(TFormNode* pPole, bool Calculate);

    static constexpr int PITO_DaneIdentyfikacyjneDziecka_Max = 8;
    TPoleFormularza* PITO_PESELDziecka(int pIndex);
    TPoleFormularza* PITO_ImieDziecka(int pIndex);
    TPoleFormularza* PITO_NazwiskoDziecka(int pIndex);
    TPoleFormularza* PITO_DataUrDziecka(int pIndex);

    TPITOPodatnik* PitPodatnik(TKogoDane pKD) { return pKD == kdPod ? FPitPodatnik : FPitMalznek; }
    TPITOPodatnik* Podatnik(TKogoDane pKD);
    void ClearFields();

    // The person groups of parts B and C by absolute person.
    Ex2022::PITOClasses::TOdliczeniaOdDochodu* OdliczeniaOdDochoduOsoby(TKogoDane pKogo);
    Ex2022::PITOClasses::TOdliczeniaOdPodatku* OdliczeniaOdPodatkuOsoby(TKogoDane pKogo);

    // IZalacznikIdentyfikacja
    int NrZalacznika() override { return NumerZalacznika(); }
    bool BezDanychMalzonka() override;
    TFormNode* DaneIdentyfikacyjneBloku(TKogoDane pPozycja) override;
    // IPITOTermomodernizacja
    Currency Termomodernizacja(TKogoDane pKogo) override;
    // IPITOLeki: the medicine rows come with the rehabilitation expenses.
    TPFKwotowe* Leki(TKogoDane pKogo, int pMiesiac) override;
    TPFKwotowe* LekiDoOdliczenia(TKogoDane pKogo, int pMiesiac) override;
    // IZawieraDaneOsoby
    bool ZawieraDaneOsoby(TKogoDane pKogo) override;
    // IPITOMiedzyformularzowe
    Currency DarowiznaKsztalcenieZawodowe(TKogoDane pKogo) override;
    TPoleFormularza* UlgaNaZabytki(TKogoDane pPozycja, int pRodzaj) override;
    TPoleFormularza* UlgaDlaRodzin4PlusDziecka(TKogoDane pPozycja, int pDziecko) override;
    // IPITOZalacznik
    int NumerPITO() override { return NumerZalacznika(); }
    TFormNode* GlownyFormularzPITO() override { return MainForm(); }
    std::optional<Currency> RazemOdliczeniaOdDochodu(TKogoDane pPozycja) override;
    std::optional<Currency> RazemOdliczeniaOdPodatku(TKogoDane pPozycja) override;
    bool PodanoDaneDzieci() override;

    // --- children, in creation order ---
    TPITO_DaneIdentyfikacyjneMalzonkow* DaneIdentyfikacyjne = nullptr;
    TPITO_NieWypelniamDanychMalzonkaNaPITO* PITO_NieWypelniamDanychMalzonkaNaPITO = nullptr;
    TPITO_Rok* Rok = nullptr;
    TPITO_NrZalacznika* PITO_NrZalacznika = nullptr;
    Ex2022::PITOClasses::TOdliczeniaOdDochoduMalzonkow* PITO_OdliczeniaOdDochoduMalzonkow = nullptr;
    TPFTekst* PITO_InneUlgiOdDochodu_opis = nullptr;
    Ex2022::PITOClasses::TOdliczeniaOdPodatkuMalzonkow* PITO_OdliczeniaOdPodatkuMalzonkow = nullptr;
    TPITO_OdliczeniaOdPodatku* PITO_OdliczeniaOdPodatku = nullptr;
    TPFEnum* PITO_ppSposobObliczeniaUlgaArt27g = nullptr;
    TFormNode* PITO_InformacjaOObdarowanymIDarowiznie[7] = {};
    TPITO_DaneIdentyfikacyjneDziecka* PITO_DaneIdentyfikacyjneDziecka[PITO_DaneIdentyfikacyjneDziecka_Max] =
        {};
    TPFLogiczne* PITO_UlgaNaDzieciObliczanaAutomatycznie = nullptr;
    TPITO_IdDaneDoStopk* IdDaneDoStopk = nullptr;

    // The box lists of the restriction checks and messages (filled with those checks).
    QList<TPoleFormularza*> FListaAC, FListaBD, FListaAE, FListaBF, FListaBDF, FListaACE;
    QList<TPoleFormularza*> FList_ZbedneWypelnieniePola, FList_ZbedneWypelnieniePola2,
        FList_ZbedneWypelnieniePolaCzescE, FList_KomunikatPITOZbedneWypelnieniePolaMalzonka,
        FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT28,
        FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka,
        FList_KomunikatPITOKwOdliczeniaANumerZalacznika, FList_KomunikatPITORodzajOdliczeniaANumerZalacznika,
        FList_KomunikatPITOZbedneWypelnieniePolaMalzonka2,
        FList_KomunikatPITOZbedneWypelnieniePolaMalzonka_NaDole,
        FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka_NaDole,
        FList_KomunikatPITOZbedneWypelnieniePolaMalzonka_PoLewej,
        FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT36PIT37_PoLewej,
        FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka_PoLewej;

    // The check of children entered twice among the person's annexes of the return.
    void SprawdzPowieloneDaneDzieci();

    // The abolition relief before the limit of the own person on an annex of a PIT-36L, from an in-memory
    // copy of the set without the exempt foreign income.
    void Calculate_PITO_pp1UlgaArt27gPrzedLimitem();
    // Why the last copy of the set for the abolition relief failed (empty when it did not).
    QString FBladKopiiUlgiArt27g;
    // What the set's generator found about the relief of this annex in its last calculation (weight, text);
    // the annex's method copy attaches them in the check pass.
    QList<std::pair<int, QString>> FKomunikatyUlgiArt27g;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;

private:
    void ZbudujZbiory();
    // The box lists of the checks, built once after the children exist.
    void ZbudujListy();
    // The check mode of the switch: the messages of its restriction rules.
    void SprawdzKomunikatyOgraniczen();
    bool FListyZbudowane = false;
    uint32_t Zbiory(TFormNode* pPole);
    uint32_t ObliczZbiory(TFormNode* pPole);
    // The switch's answer; pWlasna when its messages concern the box itself.
    bool Odpowiedz(TFormNode* pPole, bool& pWlasna);
    // The last answer given to a calculating node, with what it holds for (see CzyWykonacObliczenia2).
    struct TOstatniaOdpowiedz {
        TFormNode* Pytajacy = nullptr;
        TFormNode* Rodzic = nullptr;
        TFormNode* Pole = nullptr;
        uint64_t Epoka = 0, Linki = 0;
        bool Obliczenia = false, Wynik = false;
    } FOstatnia;
    TFormNode* FMainForm = nullptr;
    TPITOPodatnik* FPitPodatnik = nullptr;
    TPITOPodatnik* FPitMalznek = nullptr;
    // Set membership of the switch by (box class, position), and of whole groups.
    QHash<quint64, uint32_t> FZbiory;
    QHash<quint64, uint32_t> FZbioryGrup;
};

// The phrase naming the tax of the main return of pNode in the correction messages; left as it was for
// a main return of another kind.
void OpisPodatkuZeznania(TFormNode* pNode, QString& pTekst);
void OpisPodatkuZeznaniaPomniejszonego(TFormNode* pNode, QString& pTekst);
// The monument-relief boxes of a PIT/O are result fields unless the PIT/O annexes of the set conflict
// with the settlement kind.
bool CzyPolaZabytkowWynikowe(TFormNode* pNode);
// The PIT/O that holds a box, cached in the box.
TPITO* PITOPola(TFormNode* pPole);
// The main return's list of PIT/O annexes (nullptr for a form without one).
TFormulDataList* ListaZalacznikowPITO(TFormNode* pMainForm);
// The kind of the main return of an annex.
enum class TRodzajGlownego { Inny, Skala, PIT28, PIT36L };
TRodzajGlownego RodzajGlownego(TFormNode* pMainForm);
