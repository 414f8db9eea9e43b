// The zone settlement: its tree, the submitter line and automatic choices, the numbering of its own
// annexes and the checks of the identification, permit and partnership boxes.

#include "calc/y2022/annexes/sser.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/money.h"
#include "calc/y2022/annexes/ssea.h"
#include "calc/y2022/annexes/ssea_common.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/year_exports.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <QDate>
#include <optional>

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;

namespace sser_cpp {

// The return above is a PIT-36.
bool NaPIT36(const TFormNode* pNode) {
    // The walk starts at the parent and stops at the first ancestor that implements IPITSkala;
    // that node alone decides, even if a further one sits above it. With no such ancestor the
    // answer is false, and the automatic choices that depend on it are not made.
    for (TFormNode* f = pNode->Parent(); f; f = f->Parent())
        if (auto* s = dynamic_cast<IPITSkala*>(f)) return s->CzyPIT36();
    return false;
}

// Puts the same finding on each option rather than on the group itself, so a three-way choice
// carries three entries. Callers test the conditions first; nothing is filtered here.
void BladOpcji(TPFEnum* pPole, TErrorWeight pWaga, const QString& pTekst) {
    for (int i = 0; i < pPole->EnumCount(); ++i)
        pPole->GetItems(i)->AddErr(pWaga, Komunikat(pTekst));
}

// A check-all finding on an empty box.
void BrakWartosci(TPoleFormularza* pPole, const QString& pTekst) {
    // Outside the check-all pass an empty box stays silent, so a form still being filled in does
    // not report its gaps. Callers that also judge a filled value do so separately, because this
    // helper reacts to emptiness alone.
    if (pPole->GetIsCheckAllErrors() && pPole->GetEmpty()) pPole->AddErr(errLow, Komunikat(pTekst));
}

} // namespace sser_cpp

using namespace sser_cpp;

namespace sser_cpp {

// Rounds to two decimals, to the nearest: 1234.567 becomes 1234.57. Callers hand over a long
// double product, so the intermediate steps keep their precision until this point.
Currency R2(long double zl) {
    return RoundToDigitCurr(rtNearest, 0.01, zl);
}

// The chosen taxation (0 scale, 1 flat 19 %, 2 legal persons); -1 when none.
int FormaOpodatkowania(TPFEnum* pWybor) {
    // The result is the option's position in the order of the AddEnum calls in
    // TSSERFormaOpodatkowania, and the tax switches are written against those positions.
    // Reordering the options would silently apply another tax rule.
    for (int i = 0; i < pWybor->EnumCount(); ++i)
        if (pWybor->GetItems(i)->GetValue()) return i;
    return -1;
}
// Reads one entry of the limits for 2022. The tax boxes use the entries as a threshold, two
// percentage rates and a reducing amount, so a rate has to be divided by 100 before use.
long double LimitSSER(uint8_t pRodzaj) {
    return LimitPodatkowyEx(pRodzaj, 2022);
}
// A tax typed for legal persons stays; one left by a calculation goes.
void ZostawWpisany(TPFKwotowe* pPole) {
    // Called when no computed rule applies, which covers legal persons and also no choice at all.
    // Suppose the flat tax gave 1 900 and the user then switches to legal persons: that figure did
    // not come from outside, so it is cleared, whereas one last updated as lubExternal is kept.
    if (pPole->GetLastUpdateBy() != lubExternal) pPole->SetEmpty(true);
}

} // namespace sser_cpp

// The submitter box of this annex. It creates its own identification child, bound to what
// GetKogoDane returns, and hands it to the base class, which composes the visible line from it.
class TSSER_DaneSkladajacego : public TSSELiniaSkladajacego {
public:
    using TSSELiniaSkladajacego::TSSELiniaSkladajacego;
    TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjneOsobyFizycznej = nullptr;
    // These settings reach into children of the identification node, so InitializeChilds must have
    // created that node before they are made.
    void AfterConstruction() override {
        TSSELiniaSkladajacego::AfterConstruction();
        auto* nr = DaneIdentyfikacyjneOsobyFizycznej->NrIdent;
        nr->NumerIdentyfikacyjnyOsobyFizycznej->SetCaption(
            QStringLiteral("Identyfikator podatkowy NIP składającego"));
        DaneIdentyfikacyjneOsobyFizycznej->Nazwisko->SetCaption(QStringLiteral("Nazwa pełna / Nazwisko"));
        nr->SetNIPEnabled(true);
        nr->SetPESELEnabled(false);
    }

protected:
    void InitializeChilds() override {
        TSSELiniaSkladajacego::InitializeChilds();
        DaneIdentyfikacyjneOsobyFizycznej = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
            this, GetContextClass<TSSER>()->GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
        // Without this assignment the base would keep a null FDane, and the line would stay empty
        // whatever the identification data holds.
        FDane = DaneIdentyfikacyjneOsobyFizycznej;
    }
};

class TSSER_ZaRokPodatkowyOd : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        BrakWartosci(this, QStringLiteral("Nie podano daty \"Od\"."));
    }
};

class TSSER_ZaRokPodatkowyDo : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        BrakWartosci(this, QStringLiteral("Nie podano daty \"Do\"."));
        auto* od = GetContextClass<TSSER>()->SSER_ZaRokPodatkowyOd;
        // Compares the period only when both ends are filled, so a missing date yields just its
        // own finding. Equal dates pass: "Od" 2022-05-01 accepts "Do" 2022-05-01 and reports "Do"
        // 2022-04-30.
        if (GetIsCheckAllErrors() && !GetEmpty() && !od->GetEmpty() && od->GetDate() > GetDate())
            AddErr(errMid, Komunikat(QStringLiteral(
                               "Data \"Do\" jest wcześniejsza od daty \"Od\" - popraw wprowadzone dane.")));
    }
};

class TFizycznych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPrawnych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// Item 0 is natural persons and item 1 legal persons. TSSER_InformacjaOPrzedsiebiorcy reads item 0
// by index, so the order of the AddEnum calls must be kept.
class TSSER_InformacjaOSkaladajacym : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Fizycznych = nullptr;
    TEnumItem* Prawnych = nullptr;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        Fizycznych = AddEnum<TFizycznych>();
        Prawnych = AddEnum<TPrawnych>();
        Fizycznych->SetCaption(QStringLiteral("fizycznych"));
        Prawnych->SetCaption(QStringLiteral("prawnych"));
    }
    void DoCalculate() override {
        TPFEnum::DoCalculate();
        // On a PIT-36 the answer follows from the return itself, so the option is checked again on
        // each calculation and the user need not answer.
        if (NaPIT36(this)) Fizycznych->Check();
    }
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (GetIsCheckAllErrors() && GetEmpty())
            BladOpcji(
                this, errLow,
                QStringLiteral("Nie podano czy składający informację jest podatnikiem podatku dochodowego od "
                               "osób fizycznych / prawnych."));
    }
};

class TMalym : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TSrednim : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TDuzym : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// The size of the enterprise, read elsewhere by index: items 0 and 1 answer
// MalyLubSredniPrzedsiebiorca, and item 2 enables the calculation for a large one. An option
// inserted in between would shift those readings.
class TSSER_InformacjaOPrzedsiebiorcy : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* Malym = nullptr;
    TEnumItem* Srednim = nullptr;
    TEnumItem* Duzym = nullptr;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        Malym = AddEnum<TMalym>();
        Srednim = AddEnum<TSrednim>();
        Duzym = AddEnum<TDuzym>();
        Malym->SetCaption(QStringLiteral("małym przedsiębiorcą"));
        Srednim->SetCaption(QStringLiteral("średnim przedsiębiorcą"));
        Duzym->SetCaption(QStringLiteral("dużym przedsiębiorcą"));
    }
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        auto* skladajacy = GetContextClass<TSSER>()->SSER_InformacjaOSkaladajacym;
        // The size is asked for only once the submitter is marked as a natural person, item 0. For
        // legal persons, or with no answer yet, an empty group is not reported here.
        if (GetIsCheckAllErrors() && GetEmpty() && skladajacy->GetItems(0)->GetValue())
            BladOpcji(
                this, errLow,
                QStringLiteral("Nie podano czy składana informacja dotyczy przedsiębiorcy będącego w dniu "
                               "wejścia w życie ustawy małym / średnim / dużym przedsiębiorcą."));
    }
};

class TSSER_KodStrefyEkonomicznejDG : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    int GetMaxLen() override { return 2; }

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWartosci(
            this, QStringLiteral("Nie podano kodu strefy ekonomicznej, na której terenie podatnik prowadzi "
                                 "działalność gospodarczą."));
        // An empty code is left to the check above, while a filled one is tested in ordinary
        // passes too. "3" passes as "03"; "15" is not in the table and is reported.
        if (!GetEmpty() && !KodStrefySSEPoprawny(GetValue()))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Kod strefy niezgodny z wyborami z tablicy dopiętej do pola.")));
    }
};

class TSSER_NumerZezwolenia : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWartosci(this, QStringLiteral("Nie podano numeru zezwolenia."));
    }
};

class TSSER_DataWydaniaZezwolenia : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        BrakWartosci(this, QStringLiteral("Nie podano daty wydania zezwolenia."));
        const QDate d = GetDate();
        // Both bounds belong to the range: 1995-10-01 and 2000-12-31 pass, 2001-01-01 does not. An
        // empty box gets only the missing-date finding.
        if (GetIsCheckAllErrors() && !GetEmpty() && (d < QDate(1995, 10, 1) || d > QDate(2000, 12, 31)))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Data wydania zezwolenia nie zawiera się w przedziale dat: od "
                                            "01-10-1995 r. do 31-12-2000 r.")));
    }
};

class TSSER_DataRozpoczeciaDzialalnosci : public TPFData {
public:
    using TPFData::TPFData;

protected:
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        BrakWartosci(this, QStringLiteral("Nie podano daty rozpoczęcia działalności."));
    }
};

class TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5 : public Ex2022::UPITClasses::TPoleLogiczneTakNie {
public:
    using Ex2022::UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;

protected:
    void DoCheckErrors() override {
        TPoleLogiczneTakNie::DoCheckErrors();
        if (GetIsCheckAllErrors() && GetEmpty())
            BladOpcji(
                this, errLow,
                QStringLiteral("Nie podano czy podatnik prowadzi działalność w sektorze motoryzacyjnym w "
                               "rozumieniu art. 5 ust. 5 ustawy."));
    }
};

// The achieved aid intensity in percent: the three period totals together, times 100, divided by
// the total costs. Totals of 30 000, 20 000 and 0 with costs of 200 000 give 25.00.
class TSSER_IntensywnoscPomocy : public TPFDouble {
public:
    using TPFDouble::TPFDouble;
    QString OutputFormat() override { return QStringLiteral("0.00"); }

protected:
    void DoCalculate() override {
        TPFDouble::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        auto *p1 = z->SSER_LacznaWartoscPomocyWOkresieOdDo, *p2 = z->SSER_LacznaWartoscPomocyRokPodatkowy,
             *p3 = z->SSER_LacznaWartoscPomocyRokZlozeniaInformacji;
        const Currency k = WartoscNiePustego(z->SSER_LacznaWartoscKosztow);
        // Guards the division. With no aid, or with costs that are not above zero, the result is a
        // plain 0 and not an empty box, and the test against 100 is skipped.
        if (WszystkiePuste({p1, p2, p3}) || k <= Currency()) {
            SetValue(0);
            return;
        }
        SetValue(R2((WartoscNiePustego(p1) + WartoscNiePustego(p2) + WartoscNiePustego(p3)).ToLongDouble() *
                    100 / k.ToLongDouble())
                     .ToLongDouble());
        // The excess is reported in the calculation, directly after the value is set, so it does
        // not wait for the check-all pass. The comparison sees the rounded value: 100.004 has
        // become 100.00 and passes.
        if (GetValue() > 100)
            AddErr(errMid,
                   Komunikat(QStringLiteral("Obliczona osiągnięta intensywność pomocy przekracza 100% - "
                                            "sprawdź dane (e-wysyłka wymaga wartości od 0 do 100).")));
    }
};

class TSSER_MaxIntensywnoscPomocy : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
};

// The percentage form of the exemption. TSSER_DochodJakiBylbyMozliwyDoZwolnienia prefers it to the
// amount form when it is above zero, and TSSER_StrataNiePrzypisanaDoDochodu works from this form
// alone.
class TSSER_WielkoscZwolnieniaProcentowo : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    QString OutputFormat() override { return QStringLiteral("0.00"); }
};

// The taxation choice: on a PIT-36 the scale.
template <class TSkala, class TLiniowy, class TOsPrawnych> class TSSERFormaOpodatkowania : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* FormaOpodatPodatekWgSkaliPodatkowej = nullptr;
    TEnumItem* FormaOpodatPodatekLiniowy = nullptr;
    TEnumItem* FormaOpodatPodatekOsPrawnych = nullptr;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // These three calls fix the indexes used by the tax switches: scale 0, flat rate 1, legal
        // persons 2.
        FormaOpodatPodatekWgSkaliPodatkowej = AddEnum<TSkala>();
        FormaOpodatPodatekLiniowy = AddEnum<TLiniowy>();
        FormaOpodatPodatekOsPrawnych = AddEnum<TOsPrawnych>();
        FormaOpodatPodatekWgSkaliPodatkowej->SetCaption(
            QStringLiteral("Podatnik podatku dochodowego od osób fizycznych wg skali podatkowej"));
        FormaOpodatPodatekLiniowy->SetCaption(QStringLiteral(
            "Podatnik podatku dochodowego od osób fizycznych - stawka 19% \"podatek liniowy\""));
        FormaOpodatPodatekOsPrawnych->SetCaption(
            QStringLiteral("Podatnik podatku dochodowego od osób prawnych"));
    }
    void DoCalculate() override {
        TPFEnum::DoCalculate();
        // The scale is checked again on each calculation under a PIT-36, which leads the tax boxes
        // to case 0.
        if (NaPIT36(this)) FormaOpodatPodatekWgSkaliPodatkowej->Check();
    }
    // The amount the tax is computed on (a choice is needed once it is filled).
    virtual TPoleFormularza* Podstawa() = 0;
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        // The question is raised only when there is an amount to tax; with an empty Podstawa a
        // missing choice goes unreported.
        if (GetIsCheckAllErrors() && GetEmpty() && !Podstawa()->GetEmpty())
            BladOpcji(this, errLow, QStringLiteral("Nie wybrano sposobu opodatkowania."));
    }
};

class TFormaOpodatPodatekWgSkaliPodatkowej : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TFormaOpodatPodatekLiniowy : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TFormaOpodatPodatekOsPrawnych : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TFormaOpodatPodatekWgSkaliPodatkowej1 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TFormaOpodatPodatekLiniowy1 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TFormaOpodatPodatekOsPrawnych1 : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// The choice behind TSSER_PodatekOdDochodu. It is stored apart from the one under TSSER_Podatek,
// so outside a PIT-36 the two can differ.
class TSSER_pp1PodatekOdDochodu
    : public TSSERFormaOpodatkowania<TFormaOpodatPodatekWgSkaliPodatkowej, TFormaOpodatPodatekLiniowy,
                                     TFormaOpodatPodatekOsPrawnych> {
public:
    using TSSERFormaOpodatkowania::TSSERFormaOpodatkowania;

protected:
    TPoleFormularza* Podstawa() override {
        return GetContextClass<TSSER>()->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty;
    }
};

// The choice behind TSSER_Podatek. It has its own item classes and its own base amount, while the
// option order comes from the shared template.
class TSSER_pp1Podatek
    : public TSSERFormaOpodatkowania<TFormaOpodatPodatekWgSkaliPodatkowej1, TFormaOpodatPodatekLiniowy1,
                                     TFormaOpodatPodatekOsPrawnych1> {
public:
    using TSSERFormaOpodatkowania::TSSERFormaOpodatkowania;

protected:
    TPoleFormularza* Podstawa() override { return GetContextClass<TSSER>()->SSER_PodstawaOpodatkowania; }
};

class TSSER_DataZmianyZezwolenia : public TPFData {
public:
    using TPFData::TPFData;
};

// Formula for the aid still available: the maximum aid less the three period totals, not below
// zero. A maximum of 100 000 with totals of 30 000, 20 000 and 5 000 gives 45 000; totals of 120
// 000 together give 0. The result is a hint: the parent box does not copy it, but asks for its own
// value once this one is filled.
class TSSER_ppWartoscPomocyDoWykorzystania : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        auto *p1 = z->SSER_LacznaWartoscPomocyWOkresieOdDo, *p2 = z->SSER_LacznaWartoscPomocyRokPodatkowy,
             *p3 = z->SSER_LacznaWartoscPomocyRokZlozeniaInformacji;
        // With all four inputs empty the box is emptied, not set to zero, which also keeps the
        // parent's reminder quiet.
        if (WszystkiePuste({z->SSER_MaxWartoscPomocy, p1, p2, p3}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(z->SSER_MaxWartoscPomocy) -
                                   (WartoscNiePustego(p1) + WartoscNiePustego(p2) + WartoscNiePustego(p3))));
    }
};
class TSSER_ppPoniesioneStratyNieodliczoneWSSER : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// For a large enterprise, the zone income less the exempt income: 80 000 less 50 000 gives 30 000.
// For other sizes the box is emptied, and TSSER_DochodNieobjetyRozliczeniem looks to its other
// child.
class TSSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *y = z->SSER_DochodSSENaPodstZezwolenia, *x = z->SSER_DochodZwolniony;
        // Item 2 is the large enterprise. An exempt income above the zone income gives zero, not a
        // negative amount.
        if (z->SSER_InformacjaOPrzedsiebiorcy->GetItems(2)->GetValue() && !WszystkiePuste({y, x}))
            SetValue(WartoscNiePustego(x) <= WartoscNiePustego(y)
                         ? WartoscNiePustego(y) - WartoscNiePustego(x)
                         : Currency());
        else
            SetEmpty(true);
    }
};
// Entered by hand; the parent copies it only when the small or medium size is chosen.
class TSSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TSSER_ppUlgaOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TSSER_ppOdliczeniaOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The eight aid boxes from here to TSSER_InnaPomocRokZlozeniaInformacji form a grid of aid kind by
// period. The totals further down add them by period, not by kind.
class TSSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_ZwolnienieWPodatkuDochodowymRokPodatkowy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_UlgaPodatekOdNieruchomosciWOkresieOdDo : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_UlgaPodatekOdNieruchomosciRokPodatkowy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_InnaPomocWOkresieOdDo : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_InnaPomocRokPodatkowy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_InnaPomocRokZlozeniaInformacji : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        auto* z = GetContextClass<TSSER>();
        // Fires when other aid is described but none of its three amounts is given. The finding
        // sits on the last box and names the first and last positions, so the two arguments must
        // keep the order of the placeholders.
        if (GetIsCheckAllErrors() && !z->SSER_InnaPomoc->GetEmpty() &&
            WszystkiePuste({z->SSER_InnaPomocWOkresieOdDo, z->SSER_InnaPomocRokPodatkowy, this}))
            AddErr(
                errLow,
                Komunikat(QStringLiteral("Wymieniono inne formy pomocy, a nie podano kwot w poz. %s - %s.")),
                {z->SSER_InnaPomocWOkresieOdDo->NumerPola(), NumerPola()});
    }
};

// The reverse half of the check in TSSER_InnaPomocRokZlozeniaInformacji: an amount in one of the
// three periods requires a description. With text and amounts all empty, neither side reports
// anything.
class TSSER_InnaPomoc : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        auto* z = GetContextClass<TSSER>();
        if (GetIsCheckAllErrors() && GetEmpty() &&
            !WszystkiePuste({z->SSER_InnaPomocWOkresieOdDo, z->SSER_InnaPomocRokPodatkowy,
                             z->SSER_InnaPomocRokZlozeniaInformacji}))
            AddErr(errLow, Komunikat(QStringLiteral("Nie wymieniono innych form pomocy.")));
    }
};

// A total of boxes of the annex: empty when all of them are empty.
class TSSERSuma : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // Names the boxes to add. It is called at calculation and not at construction, when the later
    // boxes of the annex do not exist yet.
    virtual QList<TPFKwotowe*> Skladniki(TSSER* z) = 0;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // The optional separates "nothing filled" from a sum of zero: empty boxes alone leave the
        // total empty, while one filled box worth 0 gives a total of 0.
        std::optional<Currency> suma;
        for (TPFKwotowe* p : Skladniki(GetContextClass<TSSER>()))
            if (!p->GetEmpty()) suma = suma.value_or(Currency()) + p->GetValue();
        if (suma)
            SetValue(*suma);
        else
            SetEmpty(true);
    }
};

class TSSER_LacznaWartoscPomocyWOkresieOdDo : public TSSERSuma {
public:
    using TSSERSuma::TSSERSuma;

protected:
    QList<TPFKwotowe*> Skladniki(TSSER* z) override {
        return {z->SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo,
                z->SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo, z->SSER_InnaPomocWOkresieOdDo};
    }
};

class TSSER_LacznaWartoscPomocyRokPodatkowy : public TSSERSuma {
public:
    using TSSERSuma::TSSERSuma;

protected:
    QList<TPFKwotowe*> Skladniki(TSSER* z) override {
        return {z->SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy,
                z->SSER_UlgaPodatekOdNieruchomosciRokPodatkowy, z->SSER_InnaPomocRokPodatkowy};
    }
};

class TSSER_LacznaWartoscPomocyRokZlozeniaInformacji : public TSSERSuma {
public:
    using TSSERSuma::TSSERSuma;

protected:
    // No income tax term here: that aid has boxes for the earlier period and the tax year, but
    // none for the year of filing.
    QList<TPFKwotowe*> Skladniki(TSSER* z) override {
        return {z->SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji,
                z->SSER_InnaPomocRokZlozeniaInformacji};
    }
};

class TSSER_KosztZakupSrodkowTrwalych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_KosztRozbudowaSrodkowTrwalych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_KosztWytworzenieWartNiematerialnych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_KosztWniesionyWklad : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The four cost boxes matter twice through this sum: it divides the aid in
// TSSER_IntensywnoscPomocy and is the base of the percentage in TSSER_MaxWartoscPomocy.
class TSSER_LacznaWartoscKosztow : public TSSERSuma {
public:
    using TSSERSuma::TSSERSuma;

protected:
    QList<TPFKwotowe*> Skladniki(TSSER* z) override {
        return {z->SSER_KosztZakupSrodkowTrwalych, z->SSER_KosztRozbudowaSrodkowTrwalych,
                z->SSER_KosztWytworzenieWartNiematerialnych, z->SSER_KosztWniesionyWklad};
    }
};

// The ceiling of aid: the maximum intensity taken as a percentage of the total costs, so 50
// percent of 200 000 gives 100 000. The box is emptied only when both factors are empty.
class TSSER_MaxWartoscPomocy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        if (z->SSER_LacznaWartoscKosztow->GetEmpty() && z->SSER_MaxIntensywnoscPomocy->GetEmpty())
            SetEmpty(true);
        else
            SetValue(R2(z->SSER_MaxIntensywnoscPomocy->GetValue() / 100 *
                        WartoscNiePustego(z->SSER_LacznaWartoscKosztow).ToLongDouble()));
    }
};

// The aid still available, as entered. There is no DoCalculate here: the formula result stays in
// the child, while the boxes for remaining aid, excess tax and exempt income read this one.
// Leaving it empty therefore matters even when the child shows a figure.
class TSSER_WartoscPomocyDoWykorzystania : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        auto* z = GetContextClass<TSSER>();
        // A reminder, not a comparison: it appears when the formula has a result and this box is
        // empty. A typed value that differs from the formula is not reported here.
        if (GetIsCheckAllErrors() && GetEmpty() && !z->SSER_ppWartoscPomocyDoWykorzystania->GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie wpisano wartości pomocy do wykorzystania.")));
    }
};

class TSSER_DochodSSENaPodstZezwolenia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The deductible part of the typed loss, which is the smaller of that loss and the zone income. A
// loss of 50 000 against an income of 30 000 gives 30 000. The typed amount stays unchanged in the
// child.
class TSSER_PoniesioneStratyNieodliczoneWSSER : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* wpisana = z->SSER_ppPoniesioneStratyNieodliczoneWSSER;
        if (!NiePuste(wpisana)) {
            SetEmpty(true);
            return;
        }
        const Currency y = WartoscNiePustego(z->SSER_DochodSSENaPodstZezwolenia);
        if (y < wpisana->GetValue()) {
            SetValue(y);
            // The value is limited on each calculation, but the notice with the original amount
            // appears only in check-all. It sits on this box, whereas the similar limits for
            // reliefs and deductions put theirs on the typed child.
            if (GetIsCheckAllErrors())
                AddErr(errInfo,
                       Komunikat(QStringLiteral(
                           "Równowartość strat poniesionych na tej działalności nieodliczonych w "
                           "informacjach SSE-R składanych za poprzednie lata podatkowe (tj. "
                           "kwota %f zł) została ograniczona do wartości wykazanej w poz. %s.")),
                       {wpisana->GetValue().ToDouble(), z->SSER_DochodSSENaPodstZezwolenia->NumerPola()});
        } else {
            SetValue(wpisana->GetValue());
        }
    }
};

// Income less the limited loss, 100 000 less 20 000 giving 80 000. This is the base of
// TSSER_PodatekOdDochodu and of the proportion in TSSER_DochodZwolniony.
class TSSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        auto *y = z->SSER_DochodSSENaPodstZezwolenia, *st = z->SSER_PoniesioneStratyNieodliczoneWSSER;
        if (WszystkiePuste({y, st}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(y) - WartoscNiePustego(st)));
    }
};

// Tax on the zone income after losses, by the choice in its own child: the scale, 19 percent, or
// otherwise a typed amount. TSSER_DopuszczalnaPomoc and the two boxes after it compare the result
// with the available aid.
class TSSER_PodatekOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* b1 = z->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty;
        if (!NiePuste(b1)) {
            SetEmpty(true);
            return;
        }
        // In the order read: the threshold, the rate up to it, the rate above it and the amount
        // that reduces the tax.
        const long double b = WartoscNiePustego(b1).ToLongDouble(), l = LimitSSER(25), r1 = LimitSSER(23),
                          r2 = LimitSSER(24), zm = LimitSSER(40);
        switch (FormaOpodatkowania(z->SSER_pp1PodatekOdDochodu)) {
        case 0:
            // Take an illustrative threshold of 100 000, rates of 10 and 20 and a reducing amount
            // of 1 000. A base of 8 000 gives 800 - 1 000, raised to 0; a base of 150 000 gives 9
            // 000 + 10 000 = 19 000. A base equal to the threshold takes the first branch. Above
            // it, the part up to the threshold is rounded on its own before the excess is added.
            if (b <= l)
                SetValue(ZeroGdyUjemna(R2(b * r1 / 100 - zm)));
            else
                SetValue(R2(l * r1 / 100 - zm) + Currency::FromDouble((b - l) * r2 / 100));
            break;
        case 1:
            SetValue(Currency::FromDouble(b * 0.19L));
            break;
        // Reached for legal persons and when nothing is chosen: no rate applies, and a typed tax
        // is the only source.
        default:
            ZostawWpisany(this);
        }
    }
};

// What remains of the available aid after this tax. This box and the next two split the same pair
// of figures: aid of 30 000 and tax of 19 000 give 11 000, 0 and 19 000; aid of 10 000 with the
// same tax gives 0, 9 000 and 10 000. At most one of the first two is above zero.
class TSSER_DopuszczalnaPomoc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        if (WszystkiePuste({z->SSER_WartoscPomocyDoWykorzystania, z->SSER_PodatekOdDochodu})) {
            SetEmpty(true);
            return;
        }
        const Currency w = WartoscNiePustego(z->SSER_WartoscPomocyDoWykorzystania),
                       t1 = WartoscNiePustego(z->SSER_PodatekOdDochodu);
        SetValue(ZeroGdyUjemna(w - t1));
    }
};

// Tax beyond the available aid. Together with TSSER_PodatekOdDochoduZwolnionego it adds up to the
// whole tax, so a change to one of the two formulas has to be matched in the other.
class TSSER_PodatekPrzekrIntensywnoscPomocy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        if (WszystkiePuste({z->SSER_WartoscPomocyDoWykorzystania, z->SSER_PodatekOdDochodu})) {
            SetEmpty(true);
            return;
        }
        const Currency w = WartoscNiePustego(z->SSER_WartoscPomocyDoWykorzystania),
                       t1 = WartoscNiePustego(z->SSER_PodatekOdDochodu);
        SetValue(ZeroGdyUjemna(t1 - w));
    }
};

// The part of the tax covered by the aid, the smaller of the two figures. It cannot exceed the
// tax, so the ratio built from it in TSSER_DochodZwolniony is at most one.
class TSSER_PodatekOdDochoduZwolnionego : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        if (WszystkiePuste({z->SSER_WartoscPomocyDoWykorzystania, z->SSER_PodatekOdDochodu})) {
            SetEmpty(true);
            return;
        }
        const Currency w = WartoscNiePustego(z->SSER_WartoscPomocyDoWykorzystania),
                       t1 = WartoscNiePustego(z->SSER_PodatekOdDochodu);
        SetValue(t1 <= w ? t1 : w);
    }
};

// The exempt income, in three cases: no available aid exempts nothing; aid left over after the tax
// exempts the whole zone income; otherwise the exemption is in proportion to the tax that the aid
// covers. A value is written in each case, zero included, and the box is not emptied.
class TSSER_DochodZwolniony : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        const Currency w = WartoscNiePustego(z->SSER_WartoscPomocyDoWykorzystania),
                       y = WartoscNiePustego(z->SSER_DochodSSENaPodstZezwolenia),
                       t1 = WartoscNiePustego(z->SSER_PodatekOdDochodu),
                       t2 = WartoscNiePustego(z->SSER_PodatekOdDochoduZwolnionego),
                       b1 = WartoscNiePustego(z->SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty);
        // This initial zero stays when no aid is left over and one of the inputs of the proportion
        // is not above zero.
        Currency x;
        if (w == Currency())
            x = Currency();
        else if (WartoscNiePustego(z->SSER_DopuszczalnaPomoc) > Currency())
            x = y;
        else if (t2 > Currency() && t1 > Currency() && b1 > Currency()) {
            // Scales the income after losses by the covered share of the tax and adds back the
            // loss, which was taken off before the tax was computed. Zone income 100 000, loss 20
            // 000, base 80 000, tax 16 000 and aid 4 000 give 80 000 * 4 000 / 16 000 + 20 000 =
            // 40 000. The condition above keeps the divisor positive.
            const Currency e =
                Currency::FromDouble(b1.ToLongDouble() * t2.ToLongDouble() / t1.ToLongDouble()) +
                WartoscNiePustego(z->SSER_PoniesioneStratyNieodliczoneWSSER);
            // The exemption may not exceed the zone income. When aid equals tax the share is one,
            // and base plus loss is the zone income again, so this case meets the full exemption
            // without a jump.
            x = e > y ? y : e;
        }
        SetValue(x);
    }
};

// Chooses between its two children by the size of the enterprise: computed for a large one,
// entered for a small or medium one. The boxes that follow work from this result and need not ask
// for the size.
class TSSER_DochodNieobjetyRozliczeniem : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* zrodlo = nullptr;
        if (z->SSER_InformacjaOPrzedsiebiorcy->GetItems(2)->GetValue())
            zrodlo = z->SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds;
        else if (z->MalyLubSredniPrzedsiebiorca())
            zrodlo = z->SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds;
        // With no size chosen the pointer is still null here, so this step depends on NiePuste
        // refusing a null before GetValue is reached.
        if (NiePuste(zrodlo))
            SetValue(zrodlo->GetValue());
        else
            SetEmpty(true);
    }
};

class TSSER_StrataRokPodatkowy : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The amount form of the exemption, an alternative to the percentage. Filling both is reported in
// ordinary passes too; the calculation meanwhile uses the percentage if it is above zero.
class TSSER_WielkoscZwolnieniaKwotowo : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        if (!GetEmpty() && !GetContextClass<TSSER>()->SSER_WielkoscZwolnieniaProcentowo->GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Podano wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na "
                               "podstawie przepisów o specjalnych strefach ekonomicznych w brzmieniu "
                               "obowiązującym w dniu 31 grudnia 2000 r. zarówno kwotowo jak i "
                               "procentowo. Nie wypełnia się jednocześnie obu pozycji.")));
    }
};

// The income that would have been exempt, by percentage or up to an amount. For an income of 50
// 000, 60 percent gives 30 000; an amount of 20 000 gives 20 000, and an amount of 70 000 is
// limited to 50 000.
class TSSER_DochodJakiBylbyMozliwyDoZwolnienia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* u = z->SSER_DochodNieobjetyRozliczeniem;
        // An empty percentage is read as 0, which passes the decision to the amount form; a typed
        // 0 does the same.
        const long double pc = z->SSER_WielkoscZwolnieniaProcentowo->GetEmpty()
                                   ? 0
                                   : z->SSER_WielkoscZwolnieniaProcentowo->GetValue();
        const Currency ka = WartoscNiePustego(z->SSER_WielkoscZwolnieniaKwotowo);
        if (u->GetEmpty() || u->GetValue() == Currency())
            SetEmpty(true);
        else if (pc > 0)
            SetValue(Currency::FromDouble(pc / 100 * u->GetValue().ToLongDouble()));
        else if (ka > Currency())
            SetValue(u->GetValue() < ka ? u->GetValue() : ka);
        else
            SetEmpty(true);
    }
};

// The rest of the income after the hypothetical exemption: 50 000 less 30 000 gives 20 000. It
// enters TSSER_Dochod as a gain.
class TSSER_DochodJakiNiePodlegalbyZwolnieniu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *u = z->SSER_DochodNieobjetyRozliczeniem, *v = z->SSER_DochodJakiBylbyMozliwyDoZwolnienia;
        if (WszystkiePuste({u, v}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(u) - WartoscNiePustego(v)));
    }
};

// The share of the year's loss outside the exempt part. With 40 percent exempt, a loss of 10 000
// leaves 10 000 * (1 - 0.4) = 6 000.
class TSSER_StrataNiePrzypisanaDoDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* l0 = z->SSER_StrataRokPodatkowy;
        TPFProcent* pc = z->SSER_WielkoscZwolnieniaProcentowo;
        // At 100 percent the whole loss belongs to the exempt part and the box is emptied. An
        // empty percentage empties it too, since the amount form is not consulted here.
        if (!l0->GetEmpty() && !pc->GetEmpty() && l0->GetValue() > Currency() && pc->GetValue() < 100)
            SetValue(Currency::FromDouble((1 - pc->GetValue() / 100) * l0->GetValue().ToLongDouble()));
        else
            SetEmpty(true);
    }
};

class TSSER_DochodInnaDzialalnosc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TSSER_StrataInnaDzialalnosc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Other income plus the non-exempt zone income, less other losses plus the unassigned loss. 20 000
// and 20 000 against 10 000 and 6 000 give 24 000. A negative result becomes 0 and shows up in
// TSSER_StrataPrzedZmniejszeniamiZwiekszeniami instead.
class TSSER_Dochod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *q = z->SSER_DochodJakiNiePodlegalbyZwolnieniu, *di = z->SSER_DochodInnaDzialalnosc,
                   *n = z->SSER_StrataNiePrzypisanaDoDochodu, *si = z->SSER_StrataInnaDzialalnosc;
        if (WszystkiePuste({q, di, n, si}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna((WartoscNiePustego(di) + WartoscNiePustego(q)) -
                                   (WartoscNiePustego(si) + WartoscNiePustego(n))));
    }
};

// The same four boxes with the signs reversed, so at most one of the two results is above zero.
// Gains of 10 000 against losses of 15 000 give 5 000 here and an income of 0. The two formulas
// have to change together.
class TSSER_StrataPrzedZmniejszeniamiZwiekszeniami : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *q = z->SSER_DochodJakiNiePodlegalbyZwolnieniu, *di = z->SSER_DochodInnaDzialalnosc,
                   *n = z->SSER_StrataNiePrzypisanaDoDochodu, *si = z->SSER_StrataInnaDzialalnosc;
        if (WszystkiePuste({q, di, n, si}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna((WartoscNiePustego(si) + WartoscNiePustego(n)) -
                                   (WartoscNiePustego(di) + WartoscNiePustego(q))));
    }
};

// The usable part of the typed relief, at most the income in TSSER_Dochod: a relief of 30 000
// against an income of 24 000 gives 24 000.
class TSSER_UlgaOdDochodu : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* wpisana = z->SSER_ppUlgaOdDochodu;
        if (!NiePuste(wpisana)) {
            SetEmpty(true);
            return;
        }
        const Currency gorna = WartoscNiePustego(z->SSER_Dochod);
        // With an income of zero the relief drops to zero as well, so in a loss year it does not
        // enlarge TSSER_Strata.
        if (gorna < wpisana->GetValue()) {
            SetValue(gorna);
            // The notice goes to the child, which still holds the amount as typed, while this box
            // already has the limited value.
            if (GetIsCheckAllErrors())
                wpisana->AddErr(errInfo,
                                Komunikat(QStringLiteral("Kwotę ulgi od dochodu/przychodu (tj. kwotę %f zł) "
                                                         "skorygowano do wysokości dochodu.")),
                                {wpisana->GetValue().ToDouble()});
        } else {
            SetValue(wpisana->GetValue());
        }
    }
};

// An entered amount with two effects: it raises the base in TSSER_PodstawaOpodatkowania and lowers
// the loss in TSSER_Strata.
class TSSER_KwotaZwiekszajacaPodstOpodatkowania : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The base of the final tax. An income of 24 000 with a relief of 4 000 and an increase of 1 000
// gives 21 000. Unlike TSSER_Strata, it writes a zero when there is nothing to compute from,
// instead of becoming empty.
class TSSER_PodstawaOpodatkowania : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;

protected:
    void DoCalculate() override {
        TKwotaCNieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        const Currency dh = WartoscNiePustego(z->SSER_Dochod), g = WartoscNiePustego(z->SSER_UlgaOdDochodu),
                       kz = WartoscNiePustego(z->SSER_KwotaZwiekszajacaPodstOpodatkowania),
                       sp = WartoscNiePustego(z->SSER_StrataPrzedZmniejszeniamiZwiekszeniami);
        // With income the loss is left out, because the two are not above zero together. Without
        // income the increase has to cover the loss first: a loss of 5 000 with an increase of 8
        // 000 leaves a base of 3 000; with an increase of 2 000 the base is 0 and the remaining 3
        // 000 appears in TSSER_Strata.
        if (dh > Currency())
            SetValue(ZeroGdyUjemna(dh - g + kz));
        else if (dh == Currency() && sp <= kz && kz - (g + sp) >= Currency())
            SetValue(kz - (g + sp));
        else
            SetValue(Currency());
    }
};

// The final loss: the loss before adjustments plus the relief, less the income plus the increase,
// not below zero. The relief was limited to the income, so it cannot turn an income into a loss by
// itself: 24 000 of each gives 0.
class TSSER_Strata : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *sp = z->SSER_StrataPrzedZmniejszeniamiZwiekszeniami, *g = z->SSER_UlgaOdDochodu,
                   *dh = z->SSER_Dochod, *kz = z->SSER_KwotaZwiekszajacaPodstOpodatkowania;
        if (WszystkiePuste({sp, g, dh, kz}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna((WartoscNiePustego(sp) + WartoscNiePustego(g)) -
                                   (WartoscNiePustego(dh) + WartoscNiePustego(kz))));
    }
};

// Tax on the final base, by its own taxation choice and with the same table entries as
// TSSER_PodatekOdDochodu. Above the threshold the two differ: here the whole sum is rounded once,
// there the two parts are converted separately.
class TSSER_Podatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* bp = z->SSER_PodstawaOpodatkowania;
        if (bp->GetEmpty()) {
            SetEmpty(true);
            return;
        }
        const long double b = bp->GetValue().ToLongDouble(), l = LimitSSER(25), r1 = LimitSSER(23),
                          r2 = LimitSSER(24), zm = LimitSSER(40);
        switch (FormaOpodatkowania(z->SSER_pp1Podatek)) {
        case 0:
            // The reducing amount can make the tax on a small base negative, which becomes 0. With
            // the illustrative threshold of 100 000, rates of 10 and 20 and reducing amount of 1
            // 000, a base of 21 000 gives 1 100, and 120 000 gives 4 000 + 10 000 - 1 000 = 13
            // 000.
            if (b <= l)
                SetValue(ZeroGdyUjemna(R2(b * r1 / 100 - zm)));
            else
                SetValue(R2((b - l) * r2 / 100 + l * r1 / 100 - zm));
            break;
        case 1:
            SetValue(R2(b * 0.19L));
            break;
        default:
            ZostawWpisany(this);
        }
    }
};

// The usable deductions, at most the tax from TSSER_Podatek: 5 000 typed against a tax of 3 000
// gives 3 000, while an amount equal to the tax is taken whole and without a notice.
class TSSER_OdliczeniaOdPodatku : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void InitializeChilds() override;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe* wpisana = z->SSER_ppOdliczeniaOdPodatku;
        if (!NiePuste(wpisana)) {
            SetEmpty(true);
            return;
        }
        const Currency gorna = WartoscNiePustego(z->SSER_Podatek);
        if (gorna < wpisana->GetValue()) {
            SetValue(gorna);
            if (GetIsCheckAllErrors())
                wpisana->AddErr(
                    errInfo,
                    Komunikat(QStringLiteral("Kwotę odliczeń od podatku (tj. kwotę %f zł) skorygowano do "
                                             "wysokości podatku obliczonego od podstawy opodatkowania.")),
                    {wpisana->GetValue().ToDouble()});
        } else {
            SetValue(wpisana->GetValue());
        }
    }
};

class TSSER_NaleznyPodatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Tax less deductions. No lower bound is applied here: the difference relies on
// TSSER_OdliczeniaOdPodatku being limited to the same tax, and without that limit it could fall
// below zero.
class TSSER_PodatekPrzyUwzglZwolnien : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *t3 = z->SSER_Podatek, *o = z->SSER_OdliczeniaOdPodatku;
        if (WszystkiePuste({t3, o}))
            SetEmpty(true);
        else
            SetValue(WartoscNiePustego(t3) - WartoscNiePustego(o));
    }
};

// The entered tax due less the tax that would have been payable with the exemptions. 10 000 less 8
// 000 gives 2 000; the reverse gives 0.
class TSSER_PodatekNaRachFunduszuStrefowego : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        auto* z = GetContextClass<TSSER>();
        TPFKwotowe *np = z->SSER_NaleznyPodatek, *t4 = z->SSER_PodatekPrzyUwzglZwolnien;
        if (WszystkiePuste({np, t4}))
            SetEmpty(true);
        else
            SetValue(ZeroGdyUjemna(WartoscNiePustego(np) - WartoscNiePustego(t4)));
    }
};

// A partnership the taxpayer holds shares in.
class TSSER_DaneSpolkiIAdresSiedziby;

// The five box classes from here bind the shared partnership boxes to this annex's section class.
// A box uses that template argument to find its section, so one placed outside
// TSSER_DaneSpolkiIAdresSiedziby would not report a missing value.
class TSSER_NIPSpolki : public TSSENIPSpolki<TSSER_DaneSpolkiIAdresSiedziby> {
public:
    using TSSENIPSpolki::TSSENIPSpolki;
};
class TSSER_Udzial : public TSSEUdzial<TSSER_DaneSpolkiIAdresSiedziby> {
public:
    using TSSEUdzial::TSSEUdzial;
};
class TSSER_NazwaPelnaSpolki : public TSSETekstSpolki<TSSER_DaneSpolkiIAdresSiedziby> {
public:
    using TSSETekstSpolki::TSSETekstSpolki;
};
class TSSER_KodStrefyDGSpolki : public TSSEKodStrefySpolki<TSSER_DaneSpolkiIAdresSiedziby> {
public:
    using TSSEKodStrefySpolki::TSSEKodStrefySpolki;
};
class TSSER_AdresSiedzibySpolki : public TSSETekstSpolki<TSSER_DaneSpolkiIAdresSiedziby> {
public:
    using TSSETekstSpolki::TSSETekstSpolki;
};

// One partnership, whose five boxes depend on each other through this node. A section left wholly
// empty reports nothing missing in check-all; a name typed alone makes the NIP, the share, the
// zone code and the seat report theirs.
class TSSER_DaneSpolkiIAdresSiedziby : public TFormNode {
public:
    using TFormNode::TFormNode;
    TPFTekst* SSER_NIPSpolki = nullptr;
    TPFDouble* SSER_Udzial = nullptr;
    TPFTekst* SSER_NazwaPelnaSpolki = nullptr;
    TPFTekst* SSER_KodStrefyDGSpolki = nullptr;
    TPFTekst* SSER_AdresSiedzibySpolki = nullptr;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        SSER_NIPSpolki =
            CreateObj<TSSER_NIPSpolki>(this, QStringLiteral("Identyfikator podatkowy NIP spółki"));
        SSER_Udzial = CreateObj<TSSER_Udzial>(this, QStringLiteral("Udział w %"));
        // The last argument is the finding for an empty box. The class keeps only the pointer, so
        // the text must be a literal or live as long as the box.
        SSER_NazwaPelnaSpolki = CreateObj<TSSER_NazwaPelnaSpolki>(this, QStringLiteral("Nazwa pełna"),
                                                                  "Nie podano nazwy pełnej.");
        SSER_KodStrefyDGSpolki = CreateObj<TSSER_KodStrefyDGSpolki>(
            this, QStringLiteral(
                      "Kod strefy, na której terenie spółka prowadzi działalność gospodarczą na podstawie "
                      "zezwolenia wydanego przed dniem 01.01.2001 r."));
        SSER_AdresSiedzibySpolki = CreateObj<TSSER_AdresSiedzibySpolki>(
            this, QStringLiteral("Adres siedziby spółki"), "Nie podano adresu siedziby spółki.");
    }
};

// The number of annexes of one kind: computed; a differing typed count is reported.
class TSSERLiczbaZalacznikow : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    // Builds the message for a typed count that differs from the computed one. If annexes exist,
    // the text says the number does not match; if none exist but a positive count was typed, it
    // says none is attached; otherwise nullptr means no finding. A non-null result is a newly
    // allocated TError.
    TError* ValueNotEqualMessage() override {
        const int n = Lista()->Count();
        if (n > 0)
            return new TError(errHigh,
                              Komunikat(QStringLiteral("Podano liczbę załączników niezgodną z ilością "
                                                       "faktycznie załączonych %1 do tego SSE-R.")
                                            .arg(Rodzaj())));
        // One arg call fills both markers, since Qt replaces each occurrence of the
        // lowest-numbered one.
        if (!GetEmpty() && GetValue() > 0)
            return new TError(errHigh,
                              Komunikat(QStringLiteral("Podano liczbę załączników %1, a faktycznie nie "
                                                       "załączono do zestawu żadnego załącznika %1.")
                                            .arg(Rodzaj())));
        return nullptr;
    }

protected:
    // Looked up on each use and not stored: the annex creates the count boxes before the lists, so
    // a pointer taken at construction would not point to a list yet.
    virtual TFormulDataList* Lista() const = 0;
    virtual QString Rodzaj() const = 0;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        const int n = Lista()->Count();
        // No annexes gives an empty box instead of 0, so an unused kind leaves no figure on the
        // form.
        if (n > 0)
            SetValue(n);
        else
            SetEmpty(true);
    }
};

class TSSER_IloscSSEA : public TSSERLiczbaZalacznikow {
public:
    using TSSERLiczbaZalacznikow::TSSERLiczbaZalacznikow;

protected:
    TFormulDataList* Lista() const override { return GetContextClass<TSSER>()->SSEAy; }
    QString Rodzaj() const override { return QStringLiteral("SSE/A"); }
};
class TSSER_IloscSSERA : public TSSERLiczbaZalacznikow {
public:
    using TSSERLiczbaZalacznikow::TSSERLiczbaZalacznikow;

protected:
    TFormulDataList* Lista() const override { return GetContextClass<TSSER>()->SSERAy; }
    QString Rodzaj() const override { return QStringLiteral("SSE-R/A"); }
};

// Creates the formula child and records it in the annex, because the check of this box finds it
// through TSSER. Without a TSSER above, the child is still created and only the record is skipped.
// The boxes below that have a pp child follow the same pattern.
void TSSER_WartoscPomocyDoWykorzystania::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_ppWartoscPomocyDoWykorzystania>(
            this, QStringLiteral("Wartość pomocy do wykorzystania wyliczana wg wzoru"));
        if (z) z->SSER_ppWartoscPomocyDoWykorzystania = p;
    }
}

void TSSER_PoniesioneStratyNieodliczoneWSSER::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_ppPoniesioneStratyNieodliczoneWSSER>(
            this, QStringLiteral("Równowartość strat poniesionych na tej działalności nieodliczonych w "
                                 "informacjach SSE-R składanych za poprzednie lata podatkowe"));
        if (z) z->SSER_ppPoniesioneStratyNieodliczoneWSSER = p;
    }
}

void TSSER_PodatekOdDochodu::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_pp1PodatekOdDochodu>(
            this, QStringLiteral("Oznaczenie sposobu opodatkowania (proszę wybrać z listy)"));
        if (z) z->SSER_pp1PodatekOdDochodu = p;
    }
}

// Both alternatives are created whatever the size of the enterprise. The size decides at
// calculation which one is read, so it can change without rebuilding the tree.
void TSSER_DochodNieobjetyRozliczeniem::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds>(
            this,
            QStringLiteral(
                "Dochód osiągnięty w roku podatkowym przez dużego przedsiębiorcę, w zakresie nieobjętym "
                "rozliczeniem pomocy publicznej (zwolnieniem), o którym mowa w części \"Rozliczenie podatku "
                "stanowiącego źródło finansowania przedsiębiorców, o których mowa w art. 5 ust. 2 ustawy\""));
        if (z) z->SSER_ppDochodNieobjetyRozliczeniemDuzyPrzeds = p;
    }
    {
        auto* p = CreateObj<TSSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds>(
            this,
            QStringLiteral("Dochód osiągnięty w roku podatkowym przez małego lub średniego przedsiębiorcę, w "
                           "zakresie nieobjętym rozliczeniem pomocy publicznej (zwolnieniem), o którym mowa "
                           "w części \"Rozliczenie podatku stanowiącego źródło finansowania przedsiębiorców, "
                           "o których mowa w art. 5 ust. 2 ustawy\""));
        if (z) z->SSER_ppDochodNieobjetyRozliczeniemMalyLubSredniPrzeds = p;
    }
}

void TSSER_UlgaOdDochodu::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_ppUlgaOdDochodu>(this, QStringLiteral("Ulgi od dochodu/przychodu"));
        if (z) z->SSER_ppUlgaOdDochodu = p;
    }
}

// Has the same caption as the choice under TSSER_PodatekOdDochodu; the separate pointers in TSSER
// keep the two apart.
void TSSER_Podatek::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_pp1Podatek>(
            this, QStringLiteral("Oznaczenie sposobu opodatkowania (proszę wybrać z listy)"));
        if (z) z->SSER_pp1Podatek = p;
    }
}

void TSSER_OdliczeniaOdPodatku::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    auto* z = GetContextClass<TSSER>();
    {
        auto* p = CreateObj<TSSER_ppOdliczeniaOdPodatku>(this, QStringLiteral("Odliczenia od podatku"));
        if (z) z->SSER_ppOdliczeniaOdPodatku = p;
    }
}
// Also false when no size is chosen, so it is not simply the opposite of a large enterprise.
bool TSSER::MalyLubSredniPrzedsiebiorca() {
    return SSER_InformacjaOPrzedsiebiorcy->GetItems(0)->GetValue() ||
           SSER_InformacjaOPrzedsiebiorcy->GetItems(1)->GetValue();
}

// Builds the tree of the annex and fills the pointers through which the boxes read each other. The
// pp pointers have no line here: the parent boxes set them in their own InitializeChilds. A box
// must not read a sibling created further down until the whole tree stands.
void TSSER::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("SSE-R"));
    SetVersion(QStringLiteral("5"));
    SSER_DaneSkladajacego = CreateObj<TSSER_DaneSkladajacego>(
        this, QStringLiteral("Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"));
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    SSER_ZaRokPodatkowyOd = CreateObj<TSSER_ZaRokPodatkowyOd>(this, QStringLiteral("Od"));
    SSER_ZaRokPodatkowyDo = CreateObj<TSSER_ZaRokPodatkowyDo>(this, QStringLiteral("Do"));
    SSER_InformacjaOSkaladajacym = CreateObj<TSSER_InformacjaOSkaladajacym>(
        this, QStringLiteral("Składający informację jest podatnikiem podatku dochodowego od osób"));
    SSER_InformacjaOPrzedsiebiorcy = CreateObj<TSSER_InformacjaOPrzedsiebiorcy>(
        this,
        QStringLiteral("Składana informacja dotyczy przedsiębiorcy będącego w dniu wejścia w życie ustawy"));
    SSER_KodStrefyEkonomicznejDG = CreateObj<TSSER_KodStrefyEkonomicznejDG>(
        this, QStringLiteral(
                  "Kod strefy ekonomicznej, na której terenie podatnik prowadzi działalność gospodarczą"));
    SSER_NumerZezwolenia = CreateObj<TSSER_NumerZezwolenia>(this, QStringLiteral("Numer zezwolenia"));
    SSER_DataWydaniaZezwolenia =
        CreateObj<TSSER_DataWydaniaZezwolenia>(this, QStringLiteral("Data wydania zezwolenia"));
    SSER_DataRozpoczeciaDzialalnosci =
        CreateObj<TSSER_DataRozpoczeciaDzialalnosci>(this, QStringLiteral("Data rozpoczęcia działalności"));
    SSER_DataZmianyZezwolenia =
        CreateObj<TSSER_DataZmianyZezwolenia>(this, QStringLiteral("Data zmiany zezwolenia"));
    SSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5 = CreateObj<TSSER_DzialalnoscSektorMotoryzacyjnyArt5Ust5>(
        this,
        QStringLiteral(
            "Podatnik prowadzi działalność w sektorze motoryzacyjnym w rozumieniu art. 5 ust. 5 ustawy"));
    SSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo = CreateObj<TSSER_ZwolnienieWPodatkuDochodowymWOkresieOdDo>(
        this, QStringLiteral("Zwolnienia i preferencje w podatku dochodowym. W okresie od 01.01.2001 r. do "
                             "końca roku poprzedzającego rok podatkowy"));
    SSER_ZwolnienieWPodatkuDochodowymRokPodatkowy = CreateObj<TSSER_ZwolnienieWPodatkuDochodowymRokPodatkowy>(
        this, QStringLiteral("Zwolnienia i preferencje w podatku dochodowym. W roku podatkowym"));
    SSER_UlgaPodatekOdNieruchomosciWOkresieOdDo = CreateObj<TSSER_UlgaPodatekOdNieruchomosciWOkresieOdDo>(
        this,
        QStringLiteral("Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i opłatach "
                       "lokalnych. W okresie od 01.01.2001 r. do końca roku poprzedzającego rok podatkowy"));
    SSER_UlgaPodatekOdNieruchomosciRokPodatkowy = CreateObj<TSSER_UlgaPodatekOdNieruchomosciRokPodatkowy>(
        this, QStringLiteral("Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i "
                             "opłatach lokalnych. W roku podatkowym"));
    SSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji =
        CreateObj<TSSER_UlgaPodatekOdNieruchomosciRokZlozeniaInformacji>(
            this, QStringLiteral(
                      "Ulgi w podatku od nieruchomości, zgodnie z przepisami ustawy o podatkach i opłatach "
                      "lokalnych. W roku, w którym składana jest informacja, do dnia jej złożenia"));
    SSER_InnaPomocWOkresieOdDo = CreateObj<TSSER_InnaPomocWOkresieOdDo>(
        this, QStringLiteral("Inne. W okresie od 01.01.2001 r. do końca roku poprzedzającego rok podatkowy"));
    SSER_InnaPomocRokPodatkowy =
        CreateObj<TSSER_InnaPomocRokPodatkowy>(this, QStringLiteral("Inne. W roku podatkowym"));
    SSER_InnaPomocRokZlozeniaInformacji = CreateObj<TSSER_InnaPomocRokZlozeniaInformacji>(
        this, QStringLiteral("Inne. W roku, w którym składana jest informacja, do dnia jej złożenia"));
    SSER_InnaPomoc = CreateObj<TSSER_InnaPomoc>(this, QStringLiteral("Inne (podać jakie):"));
    SSER_LacznaWartoscPomocyWOkresieOdDo = CreateObj<TSSER_LacznaWartoscPomocyWOkresieOdDo>(
        this,
        QStringLiteral(
            "Łączna wartość pomocy. W okresie od 01.01.2001 r. do końca roku poprzedzającego rok podatkowy"));
    SSER_LacznaWartoscPomocyRokPodatkowy = CreateObj<TSSER_LacznaWartoscPomocyRokPodatkowy>(
        this, QStringLiteral("Łączna wartość pomocy. W roku podatkowym"));
    SSER_LacznaWartoscPomocyRokZlozeniaInformacji = CreateObj<TSSER_LacznaWartoscPomocyRokZlozeniaInformacji>(
        this, QStringLiteral(
                  "Łączna wartość pomocy. W roku, w którym składana jest informacja, do dnia jej złożenia"));
    SSER_KosztZakupSrodkowTrwalych = CreateObj<TSSER_KosztZakupSrodkowTrwalych>(
        this,
        QStringLiteral("Wielkość poniesionych kosztów. Zakup albo wytworzenie we własnym zakresie środków "
                       "trwałych lub ich spłata określona w umowie leasingu  lub innej umowie o podobnym "
                       "charakterze, z wyłączeniem środków transportu nabywanych przez przedsiębiorcę "
                       "prowadzącego działalność gospodarczą w sektorze transportu, pod warunkiem zaliczenia "
                       "ich - zgodnie z odrębnymi przepisami - do składników majątku podatnika"));
    SSER_KosztRozbudowaSrodkowTrwalych = CreateObj<TSSER_KosztRozbudowaSrodkowTrwalych>(
        this, QStringLiteral("Wielkość poniesionych kosztów. Rozbudowa lub modernizacja istniejących środków "
                             "trwałych, zaliczonych do wartości początkowej tych środków trwałych zgodnie z "
                             "przepisami o podatku dochodowym"));
    SSER_KosztWytworzenieWartNiematerialnych = CreateObj<TSSER_KosztWytworzenieWartNiematerialnych>(
        this, QStringLiteral("Wielkość poniesionych kosztów. Wytworzenie lub zakup wartości niematerialnych "
                             "i prawnych związanych z uzyskaniem patentów, licencji operacyjnych bądź "
                             "opatentowanych licencji typu know-how"));
    SSER_KosztWniesionyWklad = CreateObj<TSSER_KosztWniesionyWklad>(
        this, QStringLiteral("Wielkość poniesionych kosztów. Wkłady niepieniężne wniesione do "
                             "przedsiębiorstwa przed dniem 01.05.2004 r., spełniające kryteria kosztów "
                             "kwalifikujących się do objęcia pomocą - zgodnie z odrębnymi przepisami"));
    SSER_LacznaWartoscKosztow =
        CreateObj<TSSER_LacznaWartoscKosztow>(this, QStringLiteral("Łączna wartość kosztów"));
    SSER_IntensywnoscPomocy =
        CreateObj<TSSER_IntensywnoscPomocy>(this, QStringLiteral("Osiągnięta intensywność pomocy"));
    SSER_MaxIntensywnoscPomocy = CreateObj<TSSER_MaxIntensywnoscPomocy>(
        this, QStringLiteral("Maksymalna intensywność pomocy właściwa dla danego przedsiębiorcy, którego "
                             "dotyczy informacja, określona w art. 5 ust. 2 i 8 ustawy"));
    SSER_MaxWartoscPomocy =
        CreateObj<TSSER_MaxWartoscPomocy>(this, QStringLiteral("Maksymalna wartość pomocy"));
    SSER_WartoscPomocyDoWykorzystania = CreateObj<TSSER_WartoscPomocyDoWykorzystania>(
        this, QStringLiteral("Wartość pomocy do wykorzystania"));
    SSER_DochodSSENaPodstZezwolenia = CreateObj<TSSER_DochodSSENaPodstZezwolenia>(
        this, QStringLiteral("Dochód osiągnięty z działalności w SSE na podstawie zezwolenia wydanego przed "
                             "dniem 01.01.2001 r. w okresie, za który składana jest niniejsza informacja"));
    SSER_PoniesioneStratyNieodliczoneWSSER = CreateObj<TSSER_PoniesioneStratyNieodliczoneWSSER>(
        this,
        QStringLiteral("Równowartość strat poniesionych na tej działalności nieodliczonych w informacjach "
                       "SSE-R składanych za poprzednie lata podatkowe - możliwa do odliczenia"));
    SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty =
        CreateObj<TSSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty>(
            this, QStringLiteral("Dochód osiągnięty w roku objętym informacją, z działalności w SSE na "
                                 "podstawie zezwolenia wydanego przed dniem 01.01.2001 r. po odliczeniu "
                                 "straty, ustalony w celu określenia wielkości pomocy"));
    SSER_PodatekOdDochodu = CreateObj<TSSER_PodatekOdDochodu>(
        this, QStringLiteral(
                  "Podatek od dochodu wykazanego w poz. SSER_DochodSSENaPodstZezwoleniaPoOdliczeniuStraty "
                  "wyliczony w celu ustalenia wielkości pomocy publicznej"));
    SSER_DopuszczalnaPomoc = CreateObj<TSSER_DopuszczalnaPomoc>(
        this, QStringLiteral("Dopuszczalna kwota udzielenia pomocy po uwzględnieniu rozliczenia podatku za "
                             "dany rok podatkowy"));
    SSER_PodatekPrzekrIntensywnoscPomocy = CreateObj<TSSER_PodatekPrzekrIntensywnoscPomocy>(
        this, QStringLiteral("Kwota podatku przekraczająca dopuszczalną intensywność pomocy"));
    SSER_PodatekOdDochoduZwolnionego = CreateObj<TSSER_PodatekOdDochoduZwolnionego>(
        this, QStringLiteral("Podatek od dochodu zwolnionego z tytułu prowadzenia działalności w SSE na "
                             "podstawie zezwolenia wydanego przed dniem 01.01.2001 r."));
    SSER_DochodZwolniony = CreateObj<TSSER_DochodZwolniony>(
        this, QStringLiteral("Kwota dochodu zwolnionego z tytułu prowadzenia działalności na terenie strefy "
                             "na podstawie zezwolenia wydanego przed dniem 01.01.2001 r."));
    SSER_DochodNieobjetyRozliczeniem = CreateObj<TSSER_DochodNieobjetyRozliczeniem>(
        this,
        QStringLiteral("Dochód osiągnięty w roku podatkowym, w zakresie nieobjętym rozliczeniem pomocy "
                       "publicznej (zwolnieniem), o którym mowa w części \"Rozliczenie podatku stanowiącego "
                       "źródło finansowania przedsiębiorców, o których mowa w art. 5 ust. 2 ustawy\". W "
                       "przypadku małego lub średniego przedsiębiorcy należy wpisać kwotę dochodu "
                       "osiągniętego z działalności w SSE na podstawie zezwolenia wydanego przed dniem "
                       "01.01.2001 r., w okresie, za który składana jest niniejsza informacja"));
    SSER_StrataRokPodatkowy =
        CreateObj<TSSER_StrataRokPodatkowy>(this, QStringLiteral("Strata poniesiona w roku podatkowym"));
    SSER_WielkoscZwolnieniaProcentowo = CreateObj<TSSER_WielkoscZwolnieniaProcentowo>(
        this, QStringLiteral("Wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na podstawie "
                             "przepisów o specjalnych strefach ekonomicznych w brzmieniu obowiązującym w "
                             "dniu 31 grudnia 2000 r. Podać procentowo"));
    SSER_WielkoscZwolnieniaKwotowo = CreateObj<TSSER_WielkoscZwolnieniaKwotowo>(
        this, QStringLiteral("Wielkość zwolnienia dochodu, jaka przysługiwałaby podatnikowi na podstawie "
                             "przepisów o specjalnych strefach ekonomicznych w brzmieniu obowiązującym w "
                             "dniu 31 grudnia 2000 r. Podać kwotowo"));
    SSER_DochodJakiBylbyMozliwyDoZwolnienia = CreateObj<TSSER_DochodJakiBylbyMozliwyDoZwolnienia>(
        this, QStringLiteral("Dochód, jaki byłby zwolniony od podatku na podstawie przepisów o specjalnych "
                             "strefach ekonomicznych w brzmieniu obowiązującym w dniu 31 grudnia 2000 r."));
    SSER_DochodJakiNiePodlegalbyZwolnieniu = CreateObj<TSSER_DochodJakiNiePodlegalbyZwolnieniu>(
        this, QStringLiteral("Dochód, jaki nie podlegałby zwolnieniu od podatku"));
    SSER_StrataNiePrzypisanaDoDochodu = CreateObj<TSSER_StrataNiePrzypisanaDoDochodu>(
        this, QStringLiteral("Strata nieprzypisana do części źródła dochodu zwolnionej od podatku"));
    SSER_DochodInnaDzialalnosc = CreateObj<TSSER_DochodInnaDzialalnosc>(
        this,
        QStringLiteral("Dochody z działalności innej niż wymieniona w części  \"Dane dotyczące działalności "
                       "w SSE wymienionej w zezwoleniu wydanym przed dniem 1 stycznia 2001 r.\""));
    SSER_StrataInnaDzialalnosc = CreateObj<TSSER_StrataInnaDzialalnosc>(
        this,
        QStringLiteral("Straty z działalności innej niż wymieniona w części  \"Dane dotyczące działalności w "
                       "SSE wymienionej w zezwoleniu wydanym przed dniem 1 stycznia 2001 r.\""));
    SSER_Dochod = CreateObj<TSSER_Dochod>(this, QStringLiteral("Dochód"));
    SSER_StrataPrzedZmniejszeniamiZwiekszeniami = CreateObj<TSSER_StrataPrzedZmniejszeniamiZwiekszeniami>(
        this, QStringLiteral("Strata przed zmniejszeniami i zwiększeniami"));
    SSER_UlgaOdDochodu = CreateObj<TSSER_UlgaOdDochodu>(
        this, QStringLiteral("Ulgi od dochodu/przychodu - do wysokości dochodu"));
    SSER_KwotaZwiekszajacaPodstOpodatkowania = CreateObj<TSSER_KwotaZwiekszajacaPodstOpodatkowania>(
        this, QStringLiteral("Kwota zwiększająca podstawę opodatkowania/zmniejszająca stratę"));
    SSER_PodstawaOpodatkowania =
        CreateObj<TSSER_PodstawaOpodatkowania>(this, QStringLiteral("Podstawa opodatkowania"));
    SSER_Strata = CreateObj<TSSER_Strata>(this, QStringLiteral("Strata"));
    SSER_Podatek = CreateObj<TSSER_Podatek>(
        this,
        QStringLiteral("Podatek obliczony od podstawy opodatkowania z poz. SSER_PodstawaOpodatkowania"));
    SSER_OdliczeniaOdPodatku = CreateObj<TSSER_OdliczeniaOdPodatku>(
        this, QStringLiteral("Odliczenia od podatku - do wysokości podatku"));
    SSER_NaleznyPodatek = CreateObj<TSSER_NaleznyPodatek>(
        this,
        QStringLiteral("Kwota należnego i zapłaconego podatku dochodowego w terminie złożenia deklaracji o "
                       "wysokości osiągniętego dochodu, do której informacja stanowi załącznik"));
    SSER_PodatekPrzyUwzglZwolnien = CreateObj<TSSER_PodatekPrzyUwzglZwolnien>(
        this, QStringLiteral(
                  "Kwota podatku, która podlegałaby zapłacie przy uwzględnieniu zwolnień podatkowych "
                  "wynikających z art. 12 ustawy o SSE w brzmieniu obowiązującym w dniu 31 grudnia 2000 r."));
    SSER_PodatekNaRachFunduszuStrefowego = CreateObj<TSSER_PodatekNaRachFunduszuStrefowego>(
        this, QStringLiteral(
                  "Kwota podatku podlegająca zgromadzeniu na rachunku Funduszu Strefowego za rok podatkowy"));
    // Two partnerships fit on the annex itself. Each section judges its emptiness alone, so an
    // unused second one reports no missing values.
    SSER_DaneSpolkiIAdresSiedziby1 =
        CreateObj<TSSER_DaneSpolkiIAdresSiedziby>(this, QStringLiteral("Dane spółki i adres siedziby"));
    SSER_DaneSpolkiIAdresSiedziby2 =
        CreateObj<TSSER_DaneSpolkiIAdresSiedziby>(this, QStringLiteral("Dane spółki i adres siedziby"));
    SSER_IloscSSEA = CreateObj<TSSER_IloscSSEA>(this, QStringLiteral("SSE/A"));
    SSER_IloscSSERA = CreateObj<TSSER_IloscSSERA>(this, QStringLiteral("SSE-R/A"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
    // Both lists have to exist before DoCalculate, DoCheckErrors and RecreateZalaczniki, which use
    // them directly.
    SSEAy = CreateObj<TSSEAy>(this);
    SSERAy = CreateObj<TSSERAy>(this);
}

namespace sser_cpp {

// Writes position and count into the annexes of the expected class, so a change in the list
// renumbers the rest: after the first of three is removed, "02/03" becomes "01/02". The pointer to
// member selects the number box, letting one template serve both kinds.
template <class TZal> void NumerujZalaczniki(TFormulDataList* pLista, TPFTekst* TZal::*pNumer) {
    const int n = pLista->Count();
    // An item of another class is skipped but still takes up a position and counts in n.
    for (int i = 0; i < n; ++i)
        if (auto* z = dynamic_cast<TZal*>(pLista->GetItem(i)))
            (z->*pNumer)->SetValue(NumerZalacznikaSSE(i + 1, n));
}

// Compares the number in each annex with the one NumerujZalaczniki would write. Both use
// NumerZalacznikaSSE, so the padding has to agree: in a list of three, "02/03" passes for the
// second and "2/3" is reported.
template <class TZal>
void SprawdzNumeryZalacznikow(TFormulDataList* pLista, TPFTekst* TZal::*pNumer, const QString& pTekst) {
    const int n = pLista->Count();
    for (int i = 0; i < n; ++i)
        if (auto* z = dynamic_cast<TZal*>(pLista->GetItem(i))) {
            TPFTekst* nr = z->*pNumer;
            // An empty number is not reported, and the test does not depend on check-all.
            if (!nr->GetEmpty() && nr->GetValue() != NumerZalacznikaSSE(i + 1, n))
                nr->AddErr(errMid, Komunikat(pTekst));
        }
}

} // namespace sser_cpp

// The annexes get their numbers from the settlement, which holds the lists and so knows position
// and count. The count boxes read the same lists, which keeps numbers and counts in step.
void TSSER::DoCalculate() {
    TZalacznikKogoData::DoCalculate();
    NumerujZalaczniki<TSSEA>(SSEAy, &TSSEA::SSEA_NrZalacznika);
    NumerujZalaczniki<TSSERA>(SSERAy, &TSSERA::SSERA_NrZalacznika);
}

// Looks only at the numbers inside the annexes; a differing typed count is the business of
// ValueNotEqualMessage in the count boxes. The findings are placed on the number box of the annex
// concerned, not on this form.
void TSSER::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    SprawdzNumeryZalacznikow<TSSEA>(
        SSEAy, &TSSEA::SSEA_NrZalacznika,
        QStringLiteral(
            "Podano liczbę składanych załączników SSE/A niezgodną z ilością faktycznie załączonych."));
    SprawdzNumeryZalacznikow<TSSERA>(
        SSERAy, &TSSERA::SSERA_NrZalacznika,
        QStringLiteral(
            "Podano liczbę składanych załączników SSE-R/A niezgodną z ilością faktycznie załączonych."));
}

// Rebuilds the annexes from an XML node. Their nodes are collected first and then handed over with
// a table that maps the names TSSEA and TSSERA to the two lists, so a new annex kind would need
// its own entry there as well as its own list.
void TSSER::RecreateZalaczniki(const pugi::xml_node& pNode) {
    TZalacznikKogoData::RecreateZalaczniki(pNode);
    QList<pugi::xml_node> wezly;
    ZbierzWezlyZalacznikow(pNode, wezly);
    // A refusal is kept on the return, with the annexes it refused itself.
    OdtworzZalaczniki(this, wezly, {{QStringLiteral("TSSEA"), SSEAy}, {QStringLiteral("TSSERA"), SSERAy}});
}
