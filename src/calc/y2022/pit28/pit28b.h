#pragma once
// PIT-28/B: the revenue from partnerships of one person, two partnership sections per annex; the first
// enabled annex of a person also carries the person's totals by rate, which the PIT-28 takes over.

#include "calc/y2022/formset/kogo_data_bases.h"

#include <QHash>
#include <QList>

class TPFKwotowe;
class TPFTekst;
class TPFDouble;
class TABSLiczba;

namespace Ex2022::UPITClasses {
class TDaneIdentyfikacyjneOsobyFizycznej;
class TRok;
class TIdDaneDoStopk;
} // namespace Ex2022::UPITClasses

namespace Ex2022::uPIT28B {

// Rate tokens in index order of the arrays below.
inline constexpr int kTokeny[9] = {30, 55, 85, 100, 120, 125, 140, 150, 170};

class TPIT28B;

class TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCalculate() override;
    void DoCheckErrors() override;
    // The 18 partnership rate boxes (rates, then Art. 17), in token order.
    QList<TPFKwotowe*> StawkiSpolki() const;
    bool CosPoza(TFormNode* pPomin);

    TPFTekst* PIT28B_NazwaSpolki = nullptr;
    TPFTekst* PIT28B_NIPSP = nullptr;
    TPFDouble* PIT28B_Udzial = nullptr;
    TPFKwotowe* PIT28B_PrzychSP = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika = nullptr;
    // By token index (kTokeny): PIT28B_Przych30 ..., PIT28B_Przych30art17 ..., PIT28B_PrzychPodatnika30 ...,
    // PIT28B_PrzychPodatnika30art17 ...
    TPFKwotowe* Przych[9] = {};
    TPFKwotowe* Przych17[9] = {};
    TPFKwotowe* PrzychPodatnika[9] = {};
    TPFKwotowe* PrzychPodatnika17[9] = {};
    // The same rate boxes by name.
    TPFKwotowe* PIT28B_Przych30 = nullptr;
    TPFKwotowe* PIT28B_Przych55 = nullptr;
    TPFKwotowe* PIT28B_Przych85 = nullptr;
    TPFKwotowe* PIT28B_Przych100 = nullptr;
    TPFKwotowe* PIT28B_Przych120 = nullptr;
    TPFKwotowe* PIT28B_Przych125 = nullptr;
    TPFKwotowe* PIT28B_Przych140 = nullptr;
    TPFKwotowe* PIT28B_Przych150 = nullptr;
    TPFKwotowe* PIT28B_Przych170 = nullptr;
    TPFKwotowe* PIT28B_Przych30art17 = nullptr;
    TPFKwotowe* PIT28B_Przych55art17 = nullptr;
    TPFKwotowe* PIT28B_Przych85art17 = nullptr;
    TPFKwotowe* PIT28B_Przych100art17 = nullptr;
    TPFKwotowe* PIT28B_Przych120art17 = nullptr;
    TPFKwotowe* PIT28B_Przych125art17 = nullptr;
    TPFKwotowe* PIT28B_Przych140art17 = nullptr;
    TPFKwotowe* PIT28B_Przych150art17 = nullptr;
    TPFKwotowe* PIT28B_Przych170art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika30 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika55 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika85 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika100 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika120 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika125 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika140 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika150 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika170 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika30art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika55art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika85art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika100art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika120art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika125art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika140art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika150art17 = nullptr;
    TPFKwotowe* PIT28B_PrzychPodatnika170art17 = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCheckErrors() override;
    const QList<TPFKwotowe*>& ListaPol() const { return FListaPol; }

    TPFKwotowe* Razem[9] = {};
    TPFKwotowe* Razem17[9] = {};
    // The same totals by name.
    TPFKwotowe* PIT28B_RazemPrzychPodatnika30 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika55 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika85 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika100 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika120 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika125 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika140 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika150 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika170 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika30art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika55art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika85art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika100art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika120art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika125art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika140art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika150art17 = nullptr;
    TPFKwotowe* PIT28B_RazemPrzychPodatnika170art17 = nullptr;

protected:
    void InitializeChilds() override;

private:
    QList<TPFKwotowe*> FListaPol;
};

class TPIT28B : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    ~TPIT28B() override;

    void DoCheckErrors() override;
    // The first enabled annex of the person in the PIT-28's list (an annex outside any list counts as first).
    bool PierwszyOsoby();
    // Sum over the person's enabled annexes of the taxpayer part of that class (empty when this annex is not
    // the first of its person).
    void SumFieldType(TPFKwotowe* OutputResult, const QString& pClass);
    // A totals part of this annex by class name (what the PIT-28 reads).
    TPFKwotowe* CzescRazem(const QString& pClass) const { return FCzesciRazem.value(pClass); }
    const QList<TFormNode*>& ListaPolNiewypelnianychNaS() const { return FListaPolNiewypelnianychNaS; }

    Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
    Ex2022::UPITClasses::TRok* Rok = nullptr;
    TABSLiczba* PIT28B_LiczbaSklZalacznikowPIT28B = nullptr;
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki*
        PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[2] = {};
    TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki*
        PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki = nullptr;
    TPFTekst* PIT28B_InformOOkresZawieszenDG = nullptr;
    Ex2022::UPITClasses::TIdDaneDoStopk* IdDaneDoStopk = nullptr;

protected:
    void InitializeChilds() override;

private:
    QList<TFormNode*> FListaPolNiewypelnianychNaS;
    // The taxpayer parts of both sections by class, and the totals parts by class.
    QHash<QString, QList<TPFKwotowe*>> FCzesciPodatnika;
    QHash<QString, TPFKwotowe*> FCzesciRazem;
};

} // namespace Ex2022::uPIT28B
