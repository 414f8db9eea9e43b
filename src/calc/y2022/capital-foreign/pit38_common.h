#pragma once
// What the capital-gains (PIT-38) and real-estate (PIT-39) returns share: their PIT/ZG list, variant
// arithmetic on amount boxes, the foreign lump-sum tax rows and the footnote remark.

#include "base/currency.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_annex_lists.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TError;
class TFormNode;
class TFormulDataList;
class TPFKwotowe;
class TPFTekst;
class TPoleFormularza;
class TABSLiczba;
class TFormularzKogoData;

namespace Ex2022::UPIT38 {

// A box of two parts, made by Czesci from InitializeChilds.
template <class TBaza, class TCzesc1, class TCzesc2> class TDwieCzesci : public TBaza {
public:
    using TBaza::TBaza;
    TPFKwotowe* pp1 = nullptr;
    TPFKwotowe* pp2 = nullptr;

protected:
    void Czesci(const QString& p1, const QString& p2) {
        pp1 = TFormNode::template CreateObj<TCzesc1>(this, p1);
        pp2 = TFormNode::template CreateObj<TCzesc2>(this, p2);
    }
};

// A box that is the variant sum of its two parts.
template <class TBaza, class TCzesc1, class TCzesc2>
class TSumaDwochCzesci : public TDwieCzesci<TBaza, TCzesc1, TCzesc2> {
public:
    using TDwieCzesci<TBaza, TCzesc1, TCzesc2>::TDwieCzesci;
    void DoCalculate() override {
        TBaza::DoCalculate();
        UstawSume(this, this->pp1, this->pp2);
    }
};

// Makes the PIT/ZG list of a return under the node (caption "PIT/ZG", the return's person).
TFormulDataListKogoData* UtworzListePITZG(TFormNode* pParent, TKogoDane pKogo);

// The variant sum of two parts into the box (SumaWlaczonychNiePustych: a disabled part adds nothing).
void UstawSume(TPFKwotowe* pWynik, TPFKwotowe* a, TPFKwotowe* b);
// a × b / c at four decimals, half away from zero; 0 for c = 0.
Currency MnozDziel(Currency a, Currency b, Currency c);

// The first amount box of the class below the node, depth first.
TPFKwotowe* KwotaKlasy(TFormNode* pRoot, const QString& pKlasa);
// Variant sum of the box of the class over the list's enabled annexes; nothing without one.
std::optional<Currency> SumaZG(TFormulDataList* pLista, const QString& pKlasa);
int LiczbaWlaczonych(TFormulDataList* pLista);

// The finding on a typed value of a box the PIT/ZG annexes fill.
TError* KomunikatPolaZG(TPoleFormularza* pPole, TFormulDataList* pLista, const QString& pZZalacznikiem);
// The count of enabled annexes (empty for none) and the finding on a typed count.
void ObliczLiczbeZG(TABSLiczba* pPole, TFormulDataList* pLista);
TError* KomunikatLiczbyZG(TABSLiczba* pPole, TFormulDataList* pLista, const QString& pSymbol);
// The same for annexes of the symbol pZalacznik (e.g. "PIT/CFI").
TError* KomunikatLiczbyZalacznikow(TABSLiczba* pPole, TFormulDataList* pLista, const QString& pZalacznik,
                                   const QString& pSymbol);

// The foreign tax of art. 30a ust. 9: each filled foreign part, cut to its lump-sum part.
void ObliczPodatekZaplZaGranicaArt30a(TPFKwotowe* pWynik, TPFKwotowe* pZrycz1, TPFKwotowe* pZagr1,
                                      TPFKwotowe* pZrycz2, TPFKwotowe* pZagr2);
// Their difference: part 1 in grosze, part 2 in whole złoty.
void ObliczRozniceArt30a(TPFKwotowe* pWynik, TPFKwotowe* pZrycz1, TPFKwotowe* pZagr1, TPFKwotowe* pZrycz2,
                         TPFKwotowe* pZagr2);
// The box holds grosze (not a whole number of złoty) above 0.
bool KwotaZGroszami(TPFKwotowe* p);
// Keeps the remark in the text box exactly while the difference box holds grosze.
void UtrzymajUwage(TPFTekst* pTekst, TPFKwotowe* pRoznica, const QString& pUwaga);

// The rows of the lump-sum taxes the payer did not collect (PIT-38 boxes 44-47, PIT-39 boxes 30-33), the
// same in both returns but for their numbers; TForma is the return, whose fields of these names they fill
// and read.

// The two lump-sum rows in two parts each: art. 29, 30 and 30a (their captions name the boxes of the next
// rows, set by the return), and art. 30a ust. 1 pkt 1-5 on foreign income, pkt 1-3 and the rest.
enum class TWierszZrycz { Art29_30_30a, Art30aUst1Pkt1_5 };
template <class TBaza, class TCzesc1, class TCzesc2, TWierszZrycz Wiersz>
class TZryczPodatekCzesci : public TSumaDwochCzesci<TBaza, TCzesc1, TCzesc2> {
public:
    using TSumaDwochCzesci<TBaza, TCzesc1, TCzesc2>::TSumaDwochCzesci;

protected:
    void InitializeChilds() override {
        TBaza::InitializeChilds();
        if constexpr (Wiersz == TWierszZrycz::Art29_30_30a)
            this->Czesci(QString(), QString());
        else
            this->Czesci(
                QStringLiteral(
                    "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. "
                    "30a ust. 1 pkt 1-3 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"),
                QStringLiteral(
                    "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. "
                    "30a ust. 1 pkt 1-5 (Z WYJĄTKIEM art. 30a ust. 1 pkt 1-3) ustawy, uzyskanych "
                    "poza granicami Rzeczypospolitej Polskiej"));
    }
};

// The tax paid abroad of art. 30a ust. 9 in the same two parts, each cut to its part of the lump-sum tax.
template <class TBaza, class TForma, class TCzesc1, class TCzesc2>
class TPodatekZaplZaGranicaArt30aCzesci : public TDwieCzesci<TBaza, TCzesc1, TCzesc2> {
public:
    using TDwieCzesci<TBaza, TCzesc1, TCzesc2>::TDwieCzesci;
    void DoCalculate() override {
        TBaza::DoCalculate();
        if (TForma* f = this->template GetContextClass<TForma>())
            ObliczPodatekZaplZaGranicaArt30a(this, f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, this->pp1,
                                             f->pp2ZryczPodatekOdDochArt30aUst1Pkt1_5, this->pp2);
    }

protected:
    void InitializeChilds() override {
        TBaza::InitializeChilds();
        this->Czesci(QStringLiteral(
                         "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony "
                         "na złote) dotyczący przychodów (dochodów) wymienionych w art. 30a ust. 1 pkt 1-3 "
                         "ustawy"),
                     QStringLiteral(
                         "Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy (przeliczony "
                         "na złote) dotyczący przychodów (dochodów) INNYCH NIŻ wymienione w art. 30a ust. 1 "
                         "pkt 1-3 ustawy"));
    }
};

// The lump-sum tax less the tax paid abroad; a result in grosze is explained by the return's footnote.
template <class TBaza, class TForma, int Przypis> class TRoznicaZryczArt30a : public TBaza {
public:
    using TBaza::TBaza;
    void DoCalculate() override {
        TBaza::DoCalculate();
        if (TForma* f = this->template GetContextClass<TForma>())
            ObliczRozniceArt30a(
                this, f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, f->pp1PodatekZaplZaGranicaArt30aUst9,
                f->pp2ZryczPodatekOdDochArt30aUst1Pkt1_5, f->pp2PodatekZaplZaGranicaArt30aUst9);
    }
    void DoCheckErrors() override {
        TBaza::DoCheckErrors();
        if (this->GlobalSettings()->CheckAllErrors() && KwotaZGroszami(this))
            this->AddInfo(Komunikat(QStringLiteral("Kwota została obliczona z uwzględnieniem przypisu %1) - "
                                                   "szczegóły w tekście pomocy dołączonym do pola.")
                                        .arg(Przypis)));
    }
};

// Makes the three rows with parts under the return, into its fields.
template <class TZrycz, class TZryczArt30a, class TZaplZaGranica, class TForma>
void UtworzZryczaltowaneArt30a(TForma* f) {
    auto* zrycz = TFormNode::template CreateObj<TZrycz>(f);
    f->ZryczPodDochArt29_30_30a = zrycz;
    f->pp1ZryczPodDochArt29_30_30a = zrycz->pp1;
    f->pp2ZryczPodDochArt29_30_30a = zrycz->pp2;
    auto* art30a = TFormNode::template CreateObj<TZryczArt30a>(
        f, QStringLiteral(
               "Zryczałtowany podatek obliczony od przychodów (dochodów), o których mowa w art. 30a ust. "
               "1 pkt 1-5 ustawy, uzyskanych poza granicami Rzeczypospolitej Polskiej"));
    f->ZryczPodatekOdDochArt30aUst1Pkt1_5 = art30a;
    f->pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 = art30a->pp1;
    f->pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 = art30a->pp2;
    auto* zagr = TFormNode::template CreateObj<TZaplZaGranica>(
        f, QStringLiteral("Podatek zapłacony za granicą, o którym mowa w art. 30a ust. 9 ustawy - możliwy do "
                          "odliczenia przeliczony na złote"));
    f->PodatekZaplZaGranicaArt30aUst9 = zagr;
    f->pp1PodatekZaplZaGranicaArt30aUst9 = zagr->pp1;
    f->pp2PodatekZaplZaGranicaArt30aUst9 = zagr->pp2;
}

// Rebuilds the saved PIT/ZG, ORD-ZU and US-PW annexes of a return through its lists.
void OdtworzZalaczniki(TFormularzKogoData* pForm, TFormulDataList* pZG, TFormulDataList* pORDZU,
                       TFormulDataList* pUSPW);

} // namespace Ex2022::UPIT38
