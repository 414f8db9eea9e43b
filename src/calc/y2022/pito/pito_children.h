#pragma once
// Part E of a PIT/O: eight child sections with both persons' whole-year and month marks, the values
// derived from them (section in use, defined date of birth, ordinal number per month, monthly and section
// maxima, the joint amount) and the choices of how the child relief is computed.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/named_fields.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_number.h"

#include <QList>

class TPITO;

// The caption of month box pMiesiac (1 to 12): made once, as every child section of every annex has such
// boxes.
inline const QString& PITO_NazwaMiesiaca(int pMiesiac) {
    static const QString kNazwy[12] = {
        QStringLiteral("Miesiąc 1"),  QStringLiteral("Miesiąc 2"),  QStringLiteral("Miesiąc 3"),
        QStringLiteral("Miesiąc 4"),  QStringLiteral("Miesiąc 5"),  QStringLiteral("Miesiąc 6"),
        QStringLiteral("Miesiąc 7"),  QStringLiteral("Miesiąc 8"),  QStringLiteral("Miesiąc 9"),
        QStringLiteral("Miesiąc 10"), QStringLiteral("Miesiąc 11"), QStringLiteral("Miesiąc 12")};
    return kNazwy[pMiesiac - 1];
}

// Twelve month boxes, month 1 to 12, kept in an array and in a list.
template <class T> class TPITO_Miesiace : public TFormNode {
public:
    using TFormNode::TFormNode;
    T* GetMiesiac(int miesiac) const {
        return miesiac >= 1 && miesiac <= 12 ? FMiesiace[miesiac - 1] : nullptr;
    }
    bool IsFieldExists(TFormNode* Field) const { return FList.contains(static_cast<T*>(Field)); }
    const QList<T*>& List() const { return FList; }
    void AddToList(QList<TPoleFormularza*>& pLista) {
        for (T* m : FList)
            if (DodajDoListy(m)) pLista.append(m);
    }
    T* FirstNonEmpty() const {
        for (T* m : FList)
            if (!m->GetEmpty()) return m;
        return nullptr;
    }

protected:
    virtual bool DodajDoListy(T* m) { return !m->GetEmpty(); }
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        FList.reserve(12);
        for (int i = 0; i < 12; ++i) {
            FMiesiace[i] = CreateObj<T>(this, PITO_NazwaMiesiaca(i + 1));
            FList.append(FMiesiace[i]);
        }
    }
    T* FMiesiace[12] = {};
    QList<T*> FList;
};

class TPITO_OdliczenieMiesiacami : public TPITO_Miesiace<TPFLogiczne> {
public:
    using TPITO_Miesiace::TPITO_Miesiace;
    TPFLogiczne* FirstCheckedMounth() const { return FirstNonEmpty(); }
    bool AtLestOneChecked() const { return FirstNonEmpty() != nullptr; }

protected:
    bool DodajDoListy(TPFLogiczne*) override { return true; }
};

class TPITO_MaxKwUlgiNaDziecko : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
};
class TPITO_MaxKwUlgiNaDzieckoMiesiacami : public TPITO_Miesiace<TPITO_MaxKwUlgiNaDziecko> {
public:
    using TPITO_Miesiace::TPITO_Miesiace;

protected:
    void DoCalculate() override;
};

class TPITO_NrDziecka : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    bool ZmiennaFormularza() override { return true; }
};
class TPITO_NrDzieckaMiesiacami : public TPITO_Miesiace<TPITO_NrDziecka> {
public:
    using TPITO_Miesiace::TPITO_Miesiace;

protected:
    void DoCalculate() override;
};

class TPITO_OdliczenieCalyRok : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPITO_MaxKwUlgiNaDzieckoZSekcji : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
};

// What the other guardian deducts for the same child in the same time.
class TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// The deduction due for the child: typed, or written by the child-relief computations.
class TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TPITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci* PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci = nullptr;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITO_LiczbaMiesiecyUlgaNaDzieci : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    int32_t Min() override { return 0; }
    int32_t Max() override { return 99; }
    // Zero months counts as no child months at all, so a block with only a 0 here reads empty.
    bool GetDeepEmpty() override { return GetEmpty() || GetValue() == 0; }
    TError* ValueNotEqualMessage() override;

protected:
    void DoCalculate() override;
};

class TPITO_UlgaDlaRodzin4Plus : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// One person's column of a child section.
class TPITO_OdliczeniePITOsobaFizyczna : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPITO_OdliczenieCalyRok* PITO_OdliczenieCalyRok = nullptr;
    TPITO_OdliczenieMiesiacami* PITO_OdliczenieMiesiacami = nullptr;
    TPITO_MaxKwUlgiNaDzieckoZSekcji* PITO_MaxKwUlgiNaDzieckoZSekcji = nullptr;
    TPITO_PrzyslugOdliczenieZTytUlgiNaDzieci* PITO_PrzyslugOdliczenieZTytUlgiNaDzieci = nullptr;
    TPITO_MaxKwUlgiNaDzieckoMiesiacami* PITO_MaxKwUlgiNaDzieckoMiesiacami = nullptr;
    TPITO_NrDzieckaMiesiacami* PITO_NrDzieckaMiesiacami = nullptr;
    TPITO_LiczbaMiesiecyUlgaNaDzieci* PITO_LiczbaMiesiecyUlgaNaDzieci = nullptr;
    TPITO_UlgaDlaRodzin4Plus* PITO_UlgaDlaRodzin4Plus = nullptr;

    // The whole-year box when checked, else the first checked month, else none.
    TPoleFormularza* FirstCheckedYearOrMonth() const;
    // The whole year or month m (1..12) is claimed.
    bool Zaznaczono(int pMiesiac) const;
    bool ZaznaczonoCokolwiek() const { return FirstCheckedYearOrMonth() != nullptr; }

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPITO_OdliczeniePITMalzonkow : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPITO_OdliczeniePITOsobaFizyczna* GetOdliczeniePIT(int KogoDane) const {
        return KogoDane == 1 ? FKol[0] : FKol[1];
    }
    TPITO_OdliczeniePITOsobaFizyczna* OdliczeniePITOsoby(TKogoDane pKogoDane) const {
        return FKol[0]->GetKogoDane() == pKogoDane ? FKol[0] : FKol[1];
    }

protected:
    void InitializeChilds() override;

private:
    TPITO_OdliczeniePITOsobaFizyczna* FKol[2] = {};
};

class TPITO_MaxKwUlgiNaDzieckoWspolna : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
};

class TPITO_WymaganeDaneDziecka : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
};

class TPITO_NazwiskoDziecka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITO_ImieDziecka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITO_PESELDziecka : public Ex2022::UPITClasses::TPesel {
public:
    using Ex2022::UPITClasses::TPesel::TPesel;

protected:
    void DoCheckErrors() override;
};
class TPITO_DataUrDziecka : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override;
};
class TPITO_DefDataUrodzeniaDziecka : public TPFData {
public:
    using TPFData::TPFData;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
    void DoCheckErrors() override;
};

// A child of part E.
class TPITO_DaneIdentyfikacyjneDziecka : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPITO_MaxKwUlgiNaDzieckoWspolna* PITO_MaxKwUlgiNaDzieckoWspolna = nullptr;
    TPITO_WymaganeDaneDziecka* PITO_WymaganeDaneDziecka = nullptr;
    TPITO_NazwiskoDziecka* PITO_NazwiskoDziecka = nullptr;
    TPITO_PESELDziecka* PITO_PESELDziecka = nullptr;
    TPITO_DataUrDziecka* PITO_DataUrDziecka = nullptr;
    TPITO_ImieDziecka* PITO_ImieDziecka = nullptr;
    TPITO_DefDataUrodzeniaDziecka* PITO_DefDataUrodzeniaDziecka = nullptr;
    TPITO_OdliczeniePITMalzonkow* PITO_OdliczeniePITMalzonkow = nullptr;

    // True when the section holds nothing.
    bool Wartosc() { return GetDeepNull(); }
    bool PodanoDaneDziecka();
    TPoleFormularza* FirstNotEmptyIdentyficationField();
    TPoleFormularza* FirstCheckedYearOrMountIdx(int pPITPodatnik);
    TPoleFormularza* FirstCheckedYearOrMountOso(TKogoDane pPodatnik);
    bool WUzyciu() { return PITO_WymaganeDaneDziecka->GetValue(); }
    int Numer();
    // Marks of a joint return made from two own returns (as on the donation blocks).
    bool IstnialPrzedKonwersjaDlaPodatnika = false;
    bool IstnialPrzedKonwersjaDlaMalzonka = false;

protected:
    void InitializeChilds() override;
    void DoCheckErrors() override;
};

class TPITO_UlgaNaDzieciObliczanaAutomatycznie : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool ZmiennaFormularza() override { return true; }

protected:
    void DoCalculate() override;
};

// ---------------------------------------------------------------- the choices

class TUlgaNaDzieciObliczanaSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    bool GetIsResultField() const override { return false; }
};
class TUlgaNaDzieciObliczanaPrzezProgram : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    bool GetIsResultField() const override { return false; }
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
class TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    bool GetIsResultField() const override { return false; }
};

// A per-person copy of the method choice (FKogo 1 position 1, 2 position 2).
class TPITO_pp1UlgaNaDzieci_pod : public TPFEnum {
public:
    TPITO_pp1UlgaNaDzieci_pod(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    uint8_t FKogo = 1;
    void SetCalcLock(bool v) override;

protected:
    void InitializeChilds() override;
    void AfterCalculate() override;
    void DoCheckErrors() override;
};
class TPITO_pp1UlgaNaDzieci_mal : public TPITO_pp1UlgaNaDzieci_pod {
public:
    TPITO_pp1UlgaNaDzieci_mal(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true)
        : TPITO_pp1UlgaNaDzieci_pod(AParent, ACaption, AEnabled) {
        FKogo = 2;
    }
};

// The method of the child relief: 0 typed, 1 by the program, 2 by the program with all returns known.
class TPITO_pp1UlgaNaDzieci : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TPITO_pp1UlgaNaDzieci_pod* PITO_pp1UlgaNaDzieci_pod = nullptr;
    TPITO_pp1UlgaNaDzieci_mal* PITO_pp1UlgaNaDzieci_mal = nullptr;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void AfterCalculate() override;
    void DoCheckErrors() override;
};

class TDochodMalzonkowWZwiazkuPrzezCalyRok : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TDochodOsSamotnieWychowujacejDziecko : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TDochodOsNiePozostajacejWZwiazku : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

class TPITO_pp3UlgaNaDzieci_pod : public TPFEnum {
public:
    TPITO_pp3UlgaNaDzieci_pod(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    void SetCalcLock(bool v) override;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void AfterCalculate() override;
    void DoCheckErrors() override;
};

// The income condition of the relief for one child: 0 joint, 1 single parent, 2 not married.
class TPITO_pp3UlgaNaDzieci : public TPFEnum, public INamedFields {
public:
    using TPFEnum::TPFEnum;
    TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci_pod = nullptr;
    TPITO_pp3UlgaNaDzieci_pod* PITO_pp3UlgaNaDzieci_mal = nullptr;
    // The taxpayer's and the spouse's choice are of one class: their fields tell them apart.
    TFormNode* FieldNamed(const QString& pName) const override {
        if (pName == QStringLiteral("PITO_pp3UlgaNaDzieci_pod")) return PITO_pp3UlgaNaDzieci_pod;
        if (pName == QStringLiteral("PITO_pp3UlgaNaDzieci_mal")) return PITO_pp3UlgaNaDzieci_mal;
        return nullptr;
    }
    // The choice applies: annex 1, one child or none counted, automatic.
    bool Dotyczy();

protected:
    void InitializeChilds() override;
    void DoCalculate() override;
    void AfterCalculate() override;
    void DoCheckErrors() override;
};

// ---------------------------------------------------------------- helpers shared with the set node

namespace Ex2022::PITOClasses {
class TOdliczeniaOdPodatku;
}
TPITO_DaneIdentyfikacyjneDziecka* SekcjaDziecka(TPITO* pPITO, int pNr);
// The first matching section of the same child (surname and first name ignoring letter case; PESEL, date
// of birth and in-use flag equal) among pAneksy, in list and section order.
TPITO_DaneIdentyfikacyjneDziecka* ZnajdzDziecko(const QList<TPITO*>& pAneksy,
                                                TPITO_DaneIdentyfikacyjneDziecka* pWzor);
// The annexes of a main return in list order.
QList<TPITO*> AneksyZeznania(TFormNode* pMainForm);
// The PIT-36/37 of the set with their annexes, in set order (pKogo kdUndef: every one).
QList<TFormNode*> ZeznaniaSkalaOsoby(TFormNode* pZestaw, TKogoDane pKogo);
// The main PIT-36/37 is taxed jointly with a living or a deceased spouse.
bool OpodatkowanieWspolne(TFormNode* pMainForm);
// The method (0..2, -1 none) of the annex-level choice and the automatic flag of an annex.
int MetodaUlgiNaDzieci(TPITO* pPITO);
int MetodaKopii1(TPITO* pPITO);
bool UlgaAutomatyczna(TPITO* pPITO);
int LiczbaDzieci(TPITO* pPITO); // -1 empty
