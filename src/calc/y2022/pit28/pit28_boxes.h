#pragma once
// The box bases of the PIT-28 tree and the arithmetic its boxes share. Included by the pit28 sources and by
// the assistant's holder tree (which finds PIT-28 boxes).

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pit2k.h"
#include "calc/y2022/annexes/pitd.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/lump_sum_blocks.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit28/pit28.h"

#include <optional>

namespace Ex2022::uPIT28 {

// ---------------------------------------------------------------- shared arithmetic

TPIT28* F28(const TFormNode* pNode);
// The S variant of the node's form.
bool S28(const TFormNode* pNode);
using UBlokiRyczaltu::Kid;
using UBlokiRyczaltu::Przypisz;
// The number of the first descendant of a class of an annex (nothing when it has none or it is empty).
QVariant WartoscPolaZalacznika(TFormNode* pZal, const QString& pKlasa);
// The sum of a box of the enabled PIT-28/B annexes of the form (the box's person).
std::optional<Currency> SumaZPIT28B(TFormNode* pBox, const QString& pKlasa);
// Share of a total in the sum of all revenue (rounded to two decimals); the 2 % shares show 0 when
// there is no revenue at all.
void UdzialWeWszystkich(TPFProcent* pUdzial, TPFKwotowe* pLicznik, TPIT28* f, bool pZeroPrzyBrakuMianownika);
// Share as an amount with two decimals; share as a percentage (stored as the box rounds).
void UdzialKwotowy(TPFKwotowe* pUdzial, TPFKwotowe* pLicznik, TPFKwotowe* pMianownik);
void UdzialProcentowy(TPFProcent* pUdzial, TPFKwotowe* pLicznik, TPFKwotowe* pMianownik);
// Losses, contributions and deductions from revenue.
void StrataDG(TPFKwotowe* pBox, TPIT28* f);
void StrataNajem(TPFKwotowe* pBox, TPIT28* f);
void StrataSPPRiZ(TPFKwotowe* pBox, TPIT28* f);
void StratyRazem(TPFKwotowe* pBox, TPIT28* f);
void StrataZmarlego(TPFKwotowe* pBox, TPIT28* f);
void SkladkiZUSZPIT11(TPFKwotowe* pBox);
void SkladkiZUS(TPFKwotowe* pBox, TPIT28* f);
void OdliczeniaPITO(TPFKwotowe* pBox, TPIT28* f);
void PrzychodPoOdliczeniach(TPFKwotowe* pBox, TPIT28* f);
// The PIT/D boxes of this form were filled without a PIT/D anywhere that would carry them.
void KomunikatBrakuPITD(TPoleFormularza* pPole, TPIT28* f, const QString& pCo);

// ---------------------------------------------------------------- the rates of the revenue determined under
// art. 17

using PKwotaPIT28 = TPFKwotowe* TPIT28::*;
using PProcentPIT28 = TPFProcent* TPIT28::*;
// One rate with its boxes by role, in the order 20, 30, 55, 85, 100, 120, 125, 140, 150, 170: the tree makes
// each role's boxes rate by rate in this order, the arithmetic reads them.
struct TStawka17 {
    int Stawka;
    PKwotaPIT28 Przychod, BezLimitu, Odliczenie, PoOdliczeniu, Zdrowotna, ZdrowBezLimitu, PoZmianach,
        Nieodliczone, Podstawa, RyczaltPrzychod, RyczaltKarny, Ryczalt;
    PProcentPIT28 Udzial, UdzialDG;
    PKwotaPIT28 Zwiekszenie, Zmniejszenie;
    PProcentPIT28 UdzialSPRZiDG;
};
extern const TStawka17 kStawki17[10];
// Makers of a box of a class as its base, for the tables the tree is built from.
template <class T> TPFKwotowe* NowaKwota(TFormNode* pRodzic, const QString& pTytul) {
    return TFormNode::CreateObj<T>(pRodzic, pTytul);
}
template <class T> TPFProcent* NowyProcent(TFormNode* pRodzic, const QString& pTytul) {
    return TFormNode::CreateObj<T>(pRodzic, pTytul);
}
// A box of a table: its member, its maker and its rate's words in the caption (none: no caption).
template <class B> struct TWierszPola {
    B* TPIT28::*Pole;
    B* (*Utworz)(TFormNode*, const QString&);
    const char* Stawka;
};
using TWierszKwoty = TWierszPola<TPFKwotowe>;
using TWierszUdzialu = TWierszPola<TPFProcent>;
// The boxes of a table in its order, each captioned with its rate between the two texts.
template <class B, size_t N>
void UtworzPola(TPIT28* f, const TWierszPola<B> (&pWiersze)[N], const QString& pPrzed,
                const QString& pPo = QString()) {
    for (const TWierszPola<B>& w : pWiersze)
        f->*w.Pole = w.Utworz(f, w.Stawka ? pPrzed + QString::fromUtf8(w.Stawka) + pPo : QString());
}

// ---------------------------------------------------------------- box bases

class TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania
    : public UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania {
public:
    using UPITClasses::TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania::
        TCustomDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania;
    void DoCalculate() override;
    void DoCheckErrors() override;
};

class TPIT28_PIT28 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT28_PIT28S : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT28_CzymJestem : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* PIT28 = nullptr;
    TEnumItem* PIT28S = nullptr;
    // The variant is no data of the user and survives clearing the form.
    bool BrakDanychUzytkownika() override { return true; }
    void SetDeepEmpty(bool) override {}
    void DoCalculate() override;

protected:
    void InitializeChilds() override;
};

class TPodatnikEnumItem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TMalzonekEnumItem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT28EnumItem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT36EnumItem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT37EnumItem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT28_ZalacznikPITDDolacza : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Podatnik = nullptr;
    TEnumItem* Malzonek = nullptr;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};
class TPIT28_KodFormularzaDlaPITD : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* PIT28 = nullptr;
    TEnumItem* PIT36 = nullptr;
    TEnumItem* PIT37 = nullptr;
    void DoCheckErrors() override;

protected:
    void InitializeChilds() override;
};

// Own-business revenue boxes whose caption follows the variant.
class TPIT28_PFUpdateCaption : public TKwota2Nieujemna {
public:
    TPIT28_PFUpdateCaption(TFormNode* AParent, const QString& ACaptionSufix);
    void UpdateCaption();

protected:
    QString FCaptionPrefix;
    QString FCaptionPrefixS;
    QString FCaptionSufix;
};
class TPIT28_PrzychDG : public TPIT28_PFUpdateCaption {
public:
    TPIT28_PrzychDG(TFormNode* AParent, const QString& ACaptionSufix);
};

// Boxes carried from the enabled PIT-28/B annexes.
class TPIT28_DaneZPIT28B : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override;
    TError* ValueNotEqualMessage() override;
    // The value of this box on one annex (nothing in the base).
    virtual QVariant WartoscNaZalaczniku(TFormNode*) { return QVariant(); }
};
// The partnership parts of the per-rate partnership revenue (summed in their own DoCalculate).
class TPIT28_CzescSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override;
    // The exempt parts report like the others only on PIT-28.
    virtual bool TylkoPIT28() const { return false; }
};

// Amounts written from the PIT/D annex by the aggregation (or typed).
class TPIT28_GeneratorCalcs : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCheckErrors() override;
};

class TPIT28_ObliczanaPrzezProgram : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPIT28_ObliczanaSamodzielnie : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
// How an Art. 17 amount is found: by the program or by the user.
class TPIT28_SposobObliczenia : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* ObliczanaPrzezProgram = nullptr;
    TEnumItem* ObliczanaSamodzielnie = nullptr;

protected:
    void InitializeChilds() override;
};

class TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG : public TPFProcent {
public:
    TPIT28_UdzialProcentowyPrzychRazemnArt17SPRZiDG(TFormNode* AParent, TPFKwotowe* PIT28_Przychnart17);
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override;

private:
    TPFKwotowe* FPIT28_Przychnart17;
};

// ---------------------------------------------------------------- annex lists

class TRyco28A : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPIT28A(); }
    // The new annex; nothing when no form set is above the list.
    TFormNode* AddPIT28A();
    QString GetXMLTag() override { return QStringLiteral("TPIT28A"); }
};
class TRyco28B : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override { return AddPIT28B(); }
    // The new annex; nothing when no form set is above the list.
    TFormNode* AddPIT28B();
    QString GetXMLTag() override { return QStringLiteral("TPIT28B"); }
};
class TPIT28_RycoD : public TRycoD {
public:
    using TRycoD::TRycoD;
    TPITD* AddPITD() override;
    bool RemoveItem(int index) override;
};
class TPIT28_Ryco2K : public TRyco2K {
public:
    using TRyco2K::TRyco2K;
    TPIT2K* AddPIT2K() override;
};

} // namespace Ex2022::uPIT28

namespace Ex2022::uPIT28 {

// ---------------------------------------------------------------- increases and decreases (PIT/WZR)

enum TRodzajArt17 { raZwiekszenie, raZmniejszenie, raNieodliczone };
// The PIT/WZR annex the totals read: the last of the list (it keeps the sums of the list), when some
// annex of the list is enabled.
TFormNode* ZalacznikWZR(TPIT28* f);
std::optional<Currency> SumaWZR(TPIT28* f, bool pZmniejszenie);
void ZmniejszenieOgolem(TPFKwotowe* pBox, TPIT28* f);
void ZwiekszenieOgolem(TPFKwotowe* pBox, TPIT28* f);
TError* KomunikatPITWZR(TPoleFormularza* pBox);
void CzescStawki(TPFKwotowe* pBox, TPFKwotowe* pSuma, int pStawka, TPIT28* f);
void CzescArt17(TPFKwotowe* pBox, TPIT28* f, TRodzajArt17 pRodzaj);
void NierozliczoneNaKolejneLata(TPFKwotowe* pBox, TPIT28* f);
void LacznaCzesci(TPFKwotowe* pBox, TPIT28* f, bool pZwiekszenie);
void PrzychodPoZmianach(TPFKwotowe* pBox, TPIT28* f, int pStawka);
void PrzychodPoZmianachArt17(TPFKwotowe* pBox, TPIT28* f);
void LacznyPrzychodPoZmianach(TPFKwotowe* pBox, TPIT28* f);
void NieodliczoneOgolem(TPFKwotowe* pBox, TPIT28* f);

} // namespace Ex2022::uPIT28

namespace Ex2022::uPIT28 {

// ---------------------------------------------------------------- from deductions by rate to the amount
// payable

// v × licznik / mianownik, rounded half away from zero to a step given in ten-thousandths (exact).
Currency Ulamek(Currency v, int64_t pLicznik, int64_t pMianownik, int64_t pKrokRaw);
// A percentage with two decimals of an amount, in grosze.
Currency ProcentKwoty(Currency v, long double pProcent);
// A lump sum at a rate given in per mille (20 = 2 %), in grosze.
Currency RyczaltOdPodstawy(Currency pPodstawa, int pStawkaPromile);
QList<TPFKwotowe*> Zaliczki(TPIT28* f);
// The lump-sum rate lines of the form, in the form's order; a box of a line names its line.
enum TLiniaRyczaltu : uint8_t {
    lr20,
    lr30,
    lr55,
    lr85DGiSP,
    lr85Najem,
    lr100,
    lr120,
    lr125DGiSP,
    lr125Najem,
    lr140,
    lr150,
    lr170
};
void OdliczenieStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia);
void OdliczenieArt17(TPFKwotowe* pBox);
void PrzychPoOdliczStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia);
void PrzychPoOdliczArt17(TPFKwotowe* pBox);
void PrzychPoOdliczLacznie(TPFKwotowe* pBox);
void SkladkaZdrowotna(TPFKwotowe* pBox);
void OdliczeniaZdrowotneOgolem(TPFKwotowe* pBox);
void ZdrowotnaPrzedLimitem(TPFKwotowe* pBox);
void ZdrowotnaStawki(TPFKwotowe* pBox);
void ZdrowotnaArt17(TPFKwotowe* pBox);
void PodstawaStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia);
void RyczaltStawki(TPFKwotowe* pBox, TLiniaRyczaltu pLinia);
void PodstawaArt17(TPFKwotowe* pBox);
void RyczaltArt17(TPFKwotowe* pBox);
void RyczaltRazem(TPFKwotowe* pBox);
void RyczaltPoOdliczeniach(TPFKwotowe* pBox);
void SprawdzWTymDoliczenie(TPFKwotowe* pBox);
void PodatekZagranicaRazem(TPFKwotowe* pBox);
void PodatekZagranica(TPFKwotowe* pBox);
void RyczaltOdPrzychEwid(TPFKwotowe* pBox);
void OdliczeniaRyczaltuPITO(TPFKwotowe* pBox);
void OdliczMieszkPoLimicie(TPFKwotowe* pBox);
void UlgiMieszkNaLataNast(TPFKwotowe* pBox);
void KwotaNaleznegoRyczaltu(TPFKwotowe* pBox);
void KwotaNaleznegoZwolniona(TPFKwotowe* pBox);
void SprawdzKwoteNaleznegoZwolniona(TPFKwotowe* pBox);
void SprawdzCzyZwolnienie(TPFEnum* pBox);
void SprawdzRokKredytu(TPoleFormularza* pBox);
void SprawdzKwoteSplaty(TPoleFormularza* pBox);
void SumaZaliczekWplaconych(TPFKwotowe* pBox);
void PytanieZaliczek(TPFEnum* pBox);
void DoZaplatyLubNadplata(TPFKwotowe* pBox, bool pNadplata);
void SprawdzZaliczke(TPFKwotowe* pBox);
void SprawdzSumeZaliczek(TPFKwotowe* pBox);
void SprawdzPytanieZaliczek(TPFEnum* pBox);
// The value-not-equal message of the boxes carried from the PIT/O annex.
TError* KomunikatPITO(TPoleFormularza* pBox);

// The boxes of one lump-sum rate line: revenue after deductions, the base and the lump sum of the line.
template <TLiniaRyczaltu L> class TPrzychPoOdliczStawkiT : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        PrzychPoOdliczStawki(this, L);
    }
};
template <TLiniaRyczaltu L> class TPodstawaStawkiT : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        PodstawaStawki(this, L);
    }
};
template <TLiniaRyczaltu L> class TRyczaltStawkiT : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        RyczaltStawki(this, L);
    }
};

} // namespace Ex2022::uPIT28
