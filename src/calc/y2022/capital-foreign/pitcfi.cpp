/*
 * Implements the PIT/CFI annex of the PIT-CFC return: its boxes, their calculations and checks,
 * and the list that adds annexes. Boxes find their annex through Zalacznik and read other boxes
 * through pointers that TPITCFI::InitializeChilds sets, so creation comes before any calculation.
 * Income flows from the entity's figures to an amount per day, then through a row's days and
 * profit share into the row's income and the annex total. The entity's figures belong to the first
 * annex in the return's list; rows of later annexes take the daily amount from it. The kind of
 * entity chosen in the return decides which boxes may be filled.
 */
#include "calc/y2022/capital-foreign/pitcfi.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/capital-foreign/pitcfc.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/yes_no_boxes.h"

#include <QDate>

namespace Ex2022::UPITCFI {

using UPITCFC::TPITCFC;

namespace pitcfi_cpp {

// Lookup key handed to LimitPodatkowy together with the year 2022. It is not the percentage
// itself: the share is compared with the amount the lookup returns.
constexpr int kLimitUdzialuPrzychodow = 66;

// Finds the annex that a box or a row sits in by its context class. Callers test the result for
// null before they use it.
TPITCFI* Zalacznik(const TFormNode* n) {
    return n->GetContextClass<TPITCFI>();
}
// The return's box 22 (the kind of entity).
TPoleFormularza* Pole22(TPITCFC* f) {
    // Reads through f without a test, so callers must already hold a non-null return.
    return f->ZagrJednKontrolowana->ZagrJednOKtorejMowaW;
}
// a ÷ b × 100 cut to a whole number (both non-negative); nothing for a divisor of 0.
void UstawUdzial(TPFDouble* pWynik, TPFKwotowe* a, TPFKwotowe* b) {
    // The emptiness tests come first so that GetValue is read from filled boxes, and the zero test
    // keeps the division below defined.
    if (!NiePuste(a) || !NiePuste(b) || b->GetValue().Raw == 0) {
        pWynik->SetEmpty(true);
        return;
    }
    // Multiplying before dividing keeps the fraction until the final cut, and the 128-bit type
    // leaves room for the product. Both amounts share one raw scale, which cancels out: 2 000 over
    // 3 000 gives 66, not 67.
    const __int128 q = static_cast<__int128>(a->GetValue().Raw) * 100 / b->GetValue().Raw;
    pWynik->SetValue(static_cast<long double>(q));
}
// a ÷ n days to grosze; nothing for 0 days.
void UstawNaDzien(TPFKwotowe* pWynik, TPFKwotowe* a, TPFNumeryczne* n) {
    // A missing or zero number of days empties the result, so a daily amount left from an earlier
    // calculation does not stay behind and feed the rows.
    if (!NiePuste(a) || !NiePuste(n) || n->GetValue() == 0) {
        pWynik->SetEmpty(true);
        return;
    }
    // Dividing is done as a × 1 ÷ n in Currency: 36 500 over 365 days gives 100 a day.
    pWynik->SetValue(
        UPIT38::MnozDziel(a->GetValue(), Currency::FromInt(1), Currency::FromInt(n->GetValue())));
}
// Difference b − a of the first annex (0 when a exceeds b); empty when both are empty.
void UstawRoznice(TPITCFI* z, TPFKwotowe* pWynik, TPFKwotowe* pOdjemna, TPFKwotowe* pOdjemnik) {
    // The minuend is passed before the subtrahend, right after the result box. One filled side is
    // enough for a result; on a later annex the box is emptied whatever its inputs hold.
    if (!z->NrZalacznika01() || (!NiePuste(pOdjemna) && !NiePuste(pOdjemnik))) {
        pWynik->SetEmpty(true);
        return;
    }
    // Here a is the subtrahend and b the minuend. Tax due of 190 and tax paid of 50 give 140; with
    // 250 paid the difference of -60 is stored as 0.
    const Currency a = WartoscNiePustego(pOdjemnik), b = WartoscNiePustego(pOdjemna);
    pWynik->SetValue(ZeroGdyUjemna(b - a));
}

// The rule of a box of one kind of entity: on the first annex, a filled box whose kind is not chosen.
struct TRegulaRodzaju {
    // True means that the box may be filled for the chosen kind. TGrupa::Warunek further down has
    // the opposite sense.
    bool (*Warunek)(TPITCFC* f);
    // Completes the message after the word "kwadrat". It is read with QLatin1String, so the text
    // has to stay within Latin-1.
    const char* Kwadraty;
};
bool Pkt3lub4(TPITCFC* f) {
    return f->Pkt(3) || f->Pkt(4);
}
bool Pkt4(TPITCFC* f) {
    return f->Pkt(4);
}
bool Pkt4lub5(TPITCFC* f) {
    return f->Pkt(4) || f->Pkt(5);
}
bool Pkt5(TPITCFC* f) {
    return f->Pkt(5);
}
// TPoleRodzaju takes a rule as a reference template argument, so the rules must be objects with
// static storage rather than temporaries.
inline constexpr TRegulaRodzaju kPkt3lub4{&Pkt3lub4, "nr 3 lub nr 4"};
inline constexpr TRegulaRodzaju kPkt4{&Pkt4, "nr 4"};
inline constexpr TRegulaRodzaju kPkt4lub5{&Pkt4lub5, "nr 4 lub nr 5"};
inline constexpr TRegulaRodzaju kPkt5{&Pkt5, "nr 5"};

// Shared by TPoleRodzaju, which calls it during the error check, and by calculated boxes that call
// it from DoCalculate before they overwrite their value.
void SprawdzRodzaj(TPoleFormularza* pPole, const TRegulaRodzaju& pRegula) {
    TPITCFI* z = Zalacznik(pPole);
    TPITCFC* f = z ? z->PITCFC() : nullptr;
    // A null annex leaves f null, so testing f first also guards z. The rule is asked last, when
    // the return is known to exist.
    if (!f || !z->NrZalacznika01() || pPole->GetEmpty() || pRegula.Warunek(f)) return;
    // The two numbers in the list fill the placeholders in order: the box at fault, then box 22
    // where the kind is chosen.
    pPole->AddErr(
        Komunikat(
            TUserMsgWeight::High, false,
            QStringLiteral("Poz. %s wypełniają podatnicy, którzy w PIT-CFC w poz. %s zaznaczyli kwadrat ") +
                QLatin1String(pRegula.Kwadraty) + QStringLiteral(".")),
        {pPole->NumerPola(), Pole22(f)->NumerPola()});
}

// A box of one kind of entity checked as a whole box.
template <class TBaza, const TRegulaRodzaju& Regula> class TPoleRodzaju : public TBaza {
public:
    using TBaza::TBaza;
    // The checks of the base box run first, so the finding about the kind of entity is added to
    // them and does not replace them.
    void DoCheckErrors() override {
        TBaza::DoCheckErrors();
        SprawdzRodzaj(this, Regula);
    }
};

// A check-all finding on an empty box of a row in use.
void BrakWWierszu(TPoleFormularza* pPole, const char* pTekst) {
    // Missing entries are reported in a check of the whole form, not while the user is still
    // filling in a row.
    if (!pPole->GetIsCheckAllErrors() || !pPole->GetEmpty()) return;
    auto* w = pPole->GetContextClass<TPITCFI_DaneOUdzialWZJK>();
    // A row with nothing in it is left alone, so unused rows of the annex give no findings. The
    // text goes through fromUtf8 because callers pass Polish letters.
    if (w && w->Uzywany()) pPole->AddErr(errLow, Komunikat(QString::fromUtf8(pTekst)));
}

} // namespace pitcfi_cpp

using namespace pitcfi_cpp;

// ---------------------------------------------------------------- header

// Boxes 4 and 5 of the first annex copy the return's entity year.
class TPITCFI_DataOd : public TPFData {
public:
    using TPFData::TPFData;
    // Later annexes get no date from this calculation. If one of them holds a date,
    // TPITCFI::DoCheckErrors reports it, as both dates are in FListaPol.
    void DoCalculate() override {
        TPFData::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (z && z->NrZalacznika01()) SetAsVariant(z->PITCFC()->DataOd->GetAsVariant());
    }
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        // The first accepted day is 1 January 2022: a year starting on 31 December 2021 is
        // reported, one starting a day later is not. An empty date is skipped.
        if (!GetEmpty() && GetDate() < QDate(2022, 1, 1))
            AddErr(Komunikat(TUserMsgWeight::High, false,
                             QStringLiteral(
                                 "Formularz PIT/CFI w wersji 2 dotyczy dochodów z zagranicznej jednostki "
                                 "kontrolowanej, której rok podatkowy rozpoczął się po 31 grudnia 2021 r. "
                                 "W poz. %s wpisano datę wcześniejszą od 1 stycznia 2022 r. - należy "
                                 "wypełnić PIT/CFI na module za 2021 rok lub odpowiednio wcześniejszym.")),
                   {NumerPola()});
    }
};
class TPITCFI_DataDo : public TPFData {
public:
    using TPFData::TPFData;
    // Works as the start date does, but without a check against 2022: a year is judged by the day
    // it starts.
    void DoCalculate() override {
        TPFData::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (z && z->NrZalacznika01()) SetAsVariant(z->PITCFC()->DataDo->GetAsVariant());
    }
};
// The annex's place in the return's list written as XX/YY. It is calculated on every annex, not
// just the first.
class TPITCFI_NrZalacznika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Two digits, a slash and two digits.
    int GetMaxLen() override { return 5; }
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        if (!f) return;
        const int n = f->PITCFIy->Count();
        const int i = f->PITCFIy->IndexOf(z);
        // An annex is created before it is added to the list, so it can be asked for its number
        // while it has no place there. The value is then left as it is.
        if (i < 0) return;
        // The index counts from 0 and the printed number from 1. The second of three annexes
        // becomes "02/03", each part padded with zeros to two digits.
        SetValue(QStringLiteral("%1/%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(n, 2, 10, QLatin1Char('0')));
    }
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!GetIsCheckAllErrors()) return;
        if (GetEmpty()) {
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru załącznika.")));
            return;
        }
        const QString v = GetValue();
        // The length is tested first because at(2) must not be called on a shorter text.
        if (v.size() != 5 || v.at(2) != QLatin1Char('/'))
            AddErr(errMid,
                   Komunikat(QStringLiteral("Nieprawidłowy format danych - należy podać kolejny numer "
                                            "załącznika w ogólnej liczbie składanych załączników PIT/CFI, "
                                            "tj. XX/YY.")));
    }
    // Gives a new error object to the caller; nothing here keeps or frees it. An empty box returns
    // null because DoCheckErrors has its own finding for a missing number.
    TError* ValueNotEqualMessage() override {
        if (GetEmpty()) return nullptr;
        return new TError(errMid,
                          Komunikat(QStringLiteral("Podano liczbę składanych załączników PIT/CFI niezgodną z "
                                                   "ilością faktycznie załączonych.")));
    }
};
class TPITCFI_PelnaNazwaZagrJednKontrol : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // Unlike the dates, the name is copied on later annexes too. They have to carry it, and it is
    // therefore left out of FListaPol.
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (TPITCFC* f = z ? z->PITCFC() : nullptr)
            SetAsVariant(f->ZagrJednKontrolowana->NazwaZagrJednKontrolow->GetAsVariant());
    }
};

// ---------------------------------------------------------------- the entity's figures

class TPITCFI_UdzialPrzychZagrJednKontrol : public TPFProcentCFlor {
public:
    using TPFProcentCFlor::TPFProcentCFlor;
    // Two separate findings can arise from one value: a share below the limit, and a share given
    // although kind 3 is not chosen.
    void DoCheckErrors() override {
        TPFProcentCFlor::DoCheckErrors();
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        if (!f || !z->NrZalacznika01() || GetEmpty()) return;
        // The limit comes back as Currency and is converted to long double to be compared with the
        // percentage. The message takes its text from the same key and year, so both must be
        // changed together.
        const Currency limit = GlobalSettings()->LimitPodatkowy(kLimitUdzialuPrzychodow, 2022);
        // A share equal to the limit passes.
        if (GetValue() < limit.ToLongDouble())
            AddErr(Komunikat(TUserMsgWeight::High, true,
                             QStringLiteral(
                                 "Udział przychodów zagranicznej jednostki ze źródeł, o których mowa w art. "
                                 "30f ust. 3 pkt 3 lit. b ustawy, w przychodach zagranicznej jednostki "
                                 "osiągniętych w roku podatkowym nie może być mniejszy niż %s%%.")),
                   {GlobalSettings()->LimitPodatkowyAsText(kLimitUdzialuPrzychodow, 2022)});
        if (!f->Pkt(3))
            AddErr(
                Komunikat(TUserMsgWeight::High, false,
                          QStringLiteral(
                              "Poz. %s wypełniają podatnicy, którzy w PIT-CFC w poz. %s zaznaczyli kwadrat "
                              "nr 3.")),
                {NumerPola(), Pole22(f)->NumerPola()});
    }
};
// The amount taken away from PodatekNaleznWgPrzepOsPraw to get the difference in tax for an entity
// of kind 3.
class TPITCFI_FaktyczZaplacPodatekArt30fUst3Pkt3Litc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// No calculation here reads this income; the annex only checks that it stays empty when kind 3 is
// not chosen.
class TPITCFI_RoczDochZagrJednKontrolObliczWgPrzepOsPraw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Used twice: as the minuend of the tax difference and as the divisor of that difference's
// percentage share.
class TPITCFI_PodatekNaleznOdDochObliczWgPrzepOsPraw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFI_RoznicPodOblWgPrzepOsPrawAFaktZaplPod : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Tax due is passed before tax paid. Swapping them would turn most real differences into
        // 0, because negative results are cut off.
        if (TPITCFI* z = Zalacznik(this))
            UstawRoznice(z, this, z->PodatekNaleznWgPrzepOsPraw, z->FaktyczZaplacPodatekArt30fUst3Pkt3Litc);
    }
};
class TPITCFI_PrzychZagrJednKontrol : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFI_KosztUzyskPrzychZagrJednKontrol : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFI_DochZagrJednKontrol : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Revenue less costs, with a loss shown as 0. Revenue of 500 and costs of 800 therefore give
    // an income of 0, not an empty box, and the daily amount follows from that 0.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPITCFI* z = Zalacznik(this))
            UstawRoznice(z, this, z->PrzychZagrJednKontrol, z->KosztUzyskPrzychZagrJednKontrol);
    }
};
// The divisor of the daily income. The box is a child of TPITCFI_DochZagrJednKontrolPrzypNa1Dzien,
// and the annex keeps a second pointer to it.
class TPITCFI_LiczbaDniZJK : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCheckErrors() override {
        TABSLiczba::DoCheckErrors();
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        // Days are asked for once the income box holds something, since without income there is
        // nothing to divide.
        if (!f || !z->NrZalacznika01() || !GetEmpty() || !NiePuste(z->DochZagrJednKontrol)) return;
        // Kind 4 is missing from this list because its income goes through
        // DochodZagrJednArt30fUst7a, which has a box for days of its own.
        if (f->Pkt(1) || f->Pkt(2) || f->Pkt(3) || f->Pkt(5))
            AddErr(Komunikat(
                TUserMsgWeight::Low, true,
                QStringLiteral(
                    "Nie podano ilości dni roku podatkowego zagranicznej jednostki kontrolowanej.")));
    }
};
class TPITCFI_DochZagrJednKontrolPrzypNa1Dzien : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Set in InitializeChilds. The annex copies this pointer right after creating the box, so the
    // child has to exist by the time CreateObj returns.
    TPFNumeryczne* LiczbaDni = nullptr;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        // Later annexes stay empty here. Their rows reach the daily amount through
        // PierwszyZalacznik instead.
        if (z->NrZalacznika01())
            UstawNaDzien(this, z->DochZagrJednKontrol, LiczbaDni);
        else
            SetEmpty(true);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        LiczbaDni = CreateObj<TPITCFI_LiczbaDniZJK>(
            this, QStringLiteral("Liczba dni roku podatkowego zagranicznej jednostki kontrolowanej"));
    }
};

// Adds up the income of this annex's own rows; other annexes are not included in the sum.
class TPITCFI_KwOdpDochZJKPropDoOkres : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        Currency s;
        // Walks the whole fixed array and reads a member of each entry, so InitializeChilds must
        // have created every row first.
        for (TPITCFI_DaneOUdzialWZJK* w : z->Wiersze)
            s = s + WartoscNiePustego(w->DochPrzypNaPodatZZJK);
        // The sum is written even if no row holds an income, so this calculation does not empty
        // the box as the others do.
        SetValue(s);
    }
};
class TPITCFI_LiczbaPodatnArt30fUst9 : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCheckErrors() override {
        TABSLiczba::DoCheckErrors();
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        // Kinds 1 and 2 may give this number, so the check leaves early for them. For another
        // kind, or none chosen, a filled box on the first annex is reported.
        if (!f || !z->NrZalacznika01() || GetEmpty() || f->Pkt(1) || f->Pkt(2)) return;
        AddErr(Komunikat(TUserMsgWeight::Mid, true,
                         QStringLiteral(
                             "Poz. %s wypełniają tylko podatnicy uzyskujący dochody z zagranicznej jednostki "
                             "kontrolowanej, o której mowa w art. 30f ust. 3 pkt 1 i pkt 2 ustawy - sprawdź "
                             "dane (np. zaznaczenie kwadratu w poz. %s na PIT-CFC).")),
               {NumerPola(), Pole22(f)->NumerPola()});
    }
};

// Accepted for kinds 3 and 4. For kind 4 it is also the dividend of UdzialPrzychSumaWartAktyw.
class TPITCFI_PrzychZagrJednOsiagArt30fUst3Pkt3 : public TPoleRodzaju<TKwota2Nieujemna, kPkt3lub4> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt3lub4>::TPoleRodzaju;
};
// The divisor of UdzialPrzychSumaWartAktyw; zero or nothing here leaves that share empty.
class TPITCFI_SumaWartAktywZagrJednArt30fUst3Pkt4Litc : public TPoleRodzaju<TKwota2Nieujemna, kPkt4> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt4>::TPoleRodzaju;
};
// Checked while it calculates, on the value it held before.
class TPITCFI_UdzialPrzychZagrJednKontrolSumaWartAktyw : public TPFProcentCFlor {
public:
    using TPFProcentCFlor::TPFProcentCFlor;
    void DoCalculate() override {
        TPFProcentCFlor::DoCalculate();
        // Has to stay before UstawUdzial, which may replace or clear the value being checked.
        SprawdzRodzaj(this, kPkt4);
        // There is no test for the first annex at this point, so on a later annex the result
        // depends on that annex's own two boxes and is empty when they are.
        if (TPITCFI* z = Zalacznik(this))
            UstawUdzial(this, z->PrzychZagrJednOsiagArt30fUst3Pkt3, z->SumaWartAktywArt30fUst3Pkt4Litc);
    }
};
// Shared by two calculations, which is why two kinds may fill it: the divisor of an asset share
// for kind 4 and a part of the 20% indicator for kind 5.
class TPITCFI_WartBilansowAktywZagrJedn : public TPoleRodzaju<TKwota2Nieujemna, kPkt4lub5> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt4lub5>::TPoleRodzaju;
};
// The dividend of UdzialSumyWartAktywPoOdliczen, measured against the balance sheet value of the
// assets.
class TPITCFI_SumaWartAktywZagrJednArt30fUst3Pkt4LitcPoOdliczen
    : public TPoleRodzaju<TKwota2Nieujemna, kPkt4> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt4>::TPoleRodzaju;
};
class TPITCFI_UdzialSumyWartAktywZagrJednArt30fUst3Pkt4LitcPoOdliczen : public TPFProcentCFlor {
public:
    using TPFProcentCFlor::TPFProcentCFlor;
    void DoCalculate() override {
        TPFProcentCFlor::DoCalculate();
        // The value held so far is checked before it is recalculated or emptied below.
        SprawdzRodzaj(this, kPkt4);
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        if (z->NrZalacznika01())
            UstawUdzial(this, z->SumaWartAktywPoOdliczen, z->WartBilansowAktywZagrJedn);
        else
            SetEmpty(true);
    }
};
// One of the three parts added up in WartosWskaznikArt30fUst3Pkt5Litb.
class TPITCFI_RoczneKosztyZatrudnZagrJedn : public TPoleRodzaju<TKwota2Nieujemna, kPkt5> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt5>::TPoleRodzaju;
};
// Also a part of that indicator. It may be given alone, as one filled part is enough for a result.
class TPITCFI_ZakumulowDotychczasWartOdpisAmortZagrJedn : public TPoleRodzaju<TKwota2Nieujemna, kPkt5> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt5>::TPoleRodzaju;
};
class TPITCFI_WartosWskaznikArt30fUst3Pkt5Litb : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Gives 20% of three amounts added together, for kind 5 on the first annex. The early exits
    // below separate a missing return, which leaves the value alone, from cases that empty the
    // box.
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SetValueNotEqualMessageEnabled(true);
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        if (!f) return;
        if (!z->NrZalacznika01()) {
            SetEmpty(true);
            return;
        }
        if (!f->Pkt(5)) {
            // The check must come before SetEmpty: once the box is emptied, SprawdzRodzaj finds
            // nothing to report and a value entered for the wrong kind would vanish silently.
            SprawdzRodzaj(this, kPkt5);
            SetEmpty(true);
            return;
        }
        // Three empty parts give an empty box, while a part entered as 0 gives a calculated 0.
        if (!NiePuste(z->WartBilansowAktywZagrJedn) && !NiePuste(z->RoczneKosztyZatrudnZagrJedn) &&
            !NiePuste(z->ZakumulowWartOdpisAmort)) {
            SetEmpty(true);
            return;
        }
        const Currency s = WartoscNiePustego(z->WartBilansowAktywZagrJedn) +
                           WartoscNiePustego(z->RoczneKosztyZatrudnZagrJedn) +
                           WartoscNiePustego(z->ZakumulowWartOdpisAmort);
        // Multiplying before dividing avoids losing digits of the raw amount. Parts of 600, 300
        // and 100 add up to 1 000 and give 200.
        SetValue(DoGroszy(Currency::FromRaw(s.Raw * 2 / 10)));
    }
};
class TPITCFI_PrzychZagrJednPochodzZTransDokonZPodmNiepowZTegoPanstw
    : public TPoleRodzaju<TKwota2Nieujemna, kPkt5> {
public:
    using TPoleRodzaju<TKwota2Nieujemna, kPkt5>::TPoleRodzaju;
};
// An entered percentage: it is not calculated from PrzychZTransZPodmNiepow, so changing that
// amount does not update it.
class TPITCFI_UdzialPrzychZagrJednPochodzZTransDokonZPodmNiepowZTegoPanstw
    : public TPoleRodzaju<TPFProcentCFlor, kPkt5> {
public:
    using TPoleRodzaju<TPFProcentCFlor, kPkt5>::TPoleRodzaju;
};
class TPITCFI_UdzialRoznicPodOblWgPrzepOsPrawAFaktZaplPod : public TPFProcentCFlor {
public:
    using TPFProcentCFlor::TPFProcentCFlor;
    // Shows what part of the tax due was not paid. Tax due of 1 900 and tax paid of 1 000 leave
    // 900, and 900 × 100 ÷ 1 900 is cut to 47.
    void DoCalculate() override {
        TPFProcentCFlor::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        if (z->NrZalacznika01())
            UstawUdzial(this, z->RoznicPodOblAFaktZaplPod, z->PodatekNaleznWgPrzepOsPraw);
        else
            SetEmpty(true);
    }
};
// Subtracted from PodatekNaleznPkt4Pkt5. This set of boxes repeats the tax comparison of kind 3
// for kinds 4 and 5.
class TPITCFI_FaktyczZaplacPodatekArt30fUst3Pkt4LitbPkt5Litd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFI_RoczDochZagrJednArt30fUst3Pkt4LitbPkt5Litd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// As in the set for kind 3, it serves both as the minuend of the difference and as the divisor of
// the share.
class TPITCFI_PodatekNaleznOdDochArt30fUst3Pkt4LitbPkt5Litd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCFI_RoznicPodOblAFaktZaplPodArt30fUst3Pkt4LitbPkt5Litd : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Tax paid above the tax due gives 0 here, and so a share of 0 as long as the tax due is
        // not 0.
        if (TPITCFI* z = Zalacznik(this))
            UstawRoznice(z, this, z->PodatekNaleznPkt4Pkt5, z->FaktyczZaplacPodatekPkt4Pkt5);
    }
};
class TPITCFI_UdzialRoznicArt30fUst3Pkt4LitbPkt5Litd : public TPFProcentCFlor {
public:
    using TPFProcentCFlor::TPFProcentCFlor;
    void DoCalculate() override {
        TPFProcentCFlor::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        if (z->NrZalacznika01())
            UstawUdzial(this, z->RoznicPkt4Pkt5, z->PodatekNaleznPkt4Pkt5);
        else
            SetEmpty(true);
    }
};
// The base of the 8% income for kind 4; without it that income, the daily amount and the rows'
// income stay empty.
class TPITCFI_SumaWartAktywZagrJednArt30fUst3Pkt4LitcZwArt30fUst7a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// For kind 4 this income, worked out from assets, takes the place of revenue less costs.
class TPITCFI_DochodZagrJednArt30fUst7a : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        // Takes 8% of the assets, multiplying before dividing to keep the digits: assets of 50 000
        // give an income of 4 000. An entered 0 gives 0, an empty box gives nothing.
        if (z->NrZalacznika01() && NiePuste(z->SumaWartAktywArt30fUst7a))
            SetValue(DoGroszy(Currency::FromRaw(z->SumaWartAktywArt30fUst7a->GetValue().Raw * 8 / 100)));
        else
            SetEmpty(true);
    }
};
// The days for the kind 4 path, separate from LiczbaDniZJK. Filling in one of them does not fill
// in the other.
class TPITCFI_LiczbaDniZJKArt30fUst7a : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
    void DoCheckErrors() override {
        TPFNumeryczne::DoCheckErrors();
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        // Asks for the days when kind 4 is chosen and the 8% income exists, the one case in which
        // the rows need them.
        if (f && z->NrZalacznika01() && f->Pkt(4) && NiePuste(z->DochodZagrJednArt30fUst7a) && GetEmpty())
            AddErr(Komunikat(
                TUserMsgWeight::Low, true,
                QStringLiteral(
                    "Nie podano ilości dni roku podatkowego zagranicznej jednostki kontrolowanej.")));
    }
};
class TPITCFI_DochodZagrJednArt30fUst7aNa1Dzien : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // Works like the field of the same name in the other daily box: set in InitializeChilds and
    // copied by the annex straight after creation.
    TPFNumeryczne* LiczbaDni = nullptr;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        if (!z) return;
        if (z->NrZalacznika01())
            UstawNaDzien(this, z->DochodZagrJednArt30fUst7a, LiczbaDni);
        else
            SetEmpty(true);
    }

protected:
    void InitializeChilds() override {
        TKwota2Nieujemna::InitializeChilds();
        LiczbaDni = CreateObj<TPITCFI_LiczbaDniZJKArt30fUst7a>(
            this, QStringLiteral("Ilość dni roku podatkowego zagranicznej jednostki kontrolowanej"));
    }
};
// Takes part in no calculation here. It is listed in FListaPol, so a later annex that fills it is
// reported.
class TPITCFI_LiczbaInnychPodatnNaTerytRPArt30fUst3d : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
};

// ---------------------------------------------------------------- rows of periods

class TPITCFI_NrOkresu : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        BrakWWierszu(this, "Nie podano numeru okresu.");
    }
};
// Base of the percentage boxes in a row.
class TPITCFI_UdzialProcentowy : public TPFProcent {
public:
    using TPFProcent::TPFProcent;
    // The # places print decimals only where they exist, so a share such as 33.333333 is shown in
    // full and 50 appears without trailing zeros.
    QString OutputFormat() override { return QStringLiteral("0.##############"); }
};
class TPITCFI_UdzialPodatnWZJK : public TPITCFI_UdzialProcentowy {
public:
    using TPITCFI_UdzialProcentowy::TPITCFI_UdzialProcentowy;
};
class TPITCFI_UdzialPodatWPrawGlosWZJK : public TPITCFI_UdzialProcentowy {
public:
    using TPITCFI_UdzialProcentowy::TPITCFI_UdzialProcentowy;
};
class TPITCFI_UdzialPodatWPrawDoZyskWZJK : public TPITCFI_UdzialProcentowy {
public:
    using TPITCFI_UdzialProcentowy::TPITCFI_UdzialProcentowy;
};
class TPITCFI_SprawowKontrFaktNadZJK : public UPITClasses::TPoleLogiczneTakNie {
public:
    using UPITClasses::TPoleLogiczneTakNie::TPoleLogiczneTakNie;
};
class TPITCFI_DataPoczOkresNiezmStanWWielk : public TPFData {
public:
    using TPFData::TPFData;
};
class TPITCFI_DataKoncOkresNiezmStanWWielk : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        auto* w = GetContextClass<TPITCFI_DaneOUdzialWZJK>();
        // Both dates must be filled before they are compared. Equal dates pass, which allows a
        // period of one day.
        if (GetIsCheckAllErrors() && w && !GetEmpty() && NiePuste(w->DataPoczOkresu) &&
            w->DataPoczOkresu->GetValue() > GetValue())
            AddErr(errMid,
                   Komunikat(QStringLiteral("Data końca okresu jest wcześniejsza od daty początku okresu - "
                                            "popraw wprowadzone dane.")));
    }
};
// The number of days is entered, not worked out from the two dates, so the row's income follows
// this box and ignores the dates.
class TPITCFI_LiczbaDniWOkresWykaz : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCheckErrors() override {
        TABSLiczba::DoCheckErrors();
        BrakWWierszu(this, "Nie podano liczby dni.");
    }
};
class TPITCFI_PrawoPodatDoUczesWZyskZJK : public TPITCFI_UdzialProcentowy {
public:
    using TPITCFI_UdzialProcentowy::TPITCFI_UdzialProcentowy;
    // The base class runs first so that its own setup cannot undo the setting made here.
    void AfterConstruction() override {
        TPITCFI_UdzialProcentowy::AfterConstruction();
        // the full fraction enters the row's income
        FGetValueRoundEnabled = false;
    }
    void DoCheckErrors() override {
        TPITCFI_UdzialProcentowy::DoCheckErrors();
        BrakWWierszu(this, "Nie podano prawa podatnika do uczestnictwa w zysku zagranicznej jednostki "
                           "kontrolowanej, o którym mowa w art. 30f ust. 5 ustawy w %.");
    }
};
// The income of one period: the taxpayer's share of profit × days in the period × the entity's
// income per day.
class TPITCFI_DochPrzypNaPodatZZJK : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCFI* z = Zalacznik(this);
        TPITCFC* f = z ? z->PITCFC() : nullptr;
        // Only the first annex holds daily amounts, so a row on a later annex reads them from
        // there rather than from its own annex.
        TPITCFI* pierwszy = z ? z->PierwszyZalacznik() : nullptr;
        auto* w = GetContextClass<TPITCFI_DaneOUdzialWZJK>();
        // Without a return, a first annex or a row the old value is kept, unlike missing inputs
        // further down, which empty the box.
        if (!f || !pierwszy || !w) return;
        TPFKwotowe* naDzien = nullptr;
        // Picks the source of income by kind. Kind 4 is tried last and uses the 8% income per day;
        // with no kind chosen the pointer stays null and the row's income is emptied.
        if (f->Pkt(1) || f->Pkt(2) || f->Pkt(3) || f->Pkt(5))
            naDzien = pierwszy->DochZagrJednKontrolPrzypNa1Dzien;
        else if (f->Pkt(4))
            naDzien = pierwszy->DochodZagrJednArt30fUst7aNa1Dzien;
        // The null test on naDzien leads the condition and its value is tested last.
        if (!naDzien || !NiePuste(w->PrawoPodatDoUczesWZyskZJK) || !NiePuste(w->LiczbaDniWOkresWykaz) ||
            !NiePuste(naDzien)) {
            SetEmpty(true);
            return;
        }
        // Calculated in long double and turned into Currency once, at the end, so that the steps
        // between are not rounded. A 25% share over 100 days at 40.00 a day gives 0.25 × 100 × 40
        // = 1 000.00.
        const long double v = w->PrawoPodatDoUczesWZyskZJK->GetValue() / 100.0L *
                              static_cast<long double>(w->LiczbaDniWOkresWykaz->GetValue()) *
                              naDzien->GetValue().ToLongDouble();
        SetValue(DoGroszy(Currency::FromDouble(v)));
    }
};

// One filled child is enough, whichever column it is in. BrakWWierszu uses this to tell a row with
// gaps from a row left blank.
bool TPITCFI_DaneOUdzialWZJK::Uzywany() {
    for (int i = 0; i < ChildCount(); ++i)
        if (!GetChilds(i)->GetEmpty()) return true;
    return false;
}

// Boxes are created in the order of the columns a to j that the labels refer to: number, three
// shares, control, two dates, days, profit right and income.
void TPITCFI_DaneOUdzialWZJK::InitializeChilds() {
    TFormNode::InitializeChilds();
    NrOkresu = CreateObj<TPITCFI_NrOkresu>(this, QStringLiteral("Nr okresu"));
    UdzialPodatnWZJK = CreateObj<TPITCFI_UdzialPodatnWZJK>(
        this, QStringLiteral("Udział podatnika w kapitale zagranicznej jednostki kontrolowanej w %"));
    UdzialPodatWPrawGlosWZJK = CreateObj<TPITCFI_UdzialPodatWPrawGlosWZJK>(
        this, QStringLiteral("Udział podatnika w prawach głosu w zagranicznej jednostce kontrolowanej w %"));
    UdzialPodatWPrawDoZyskWZJK = CreateObj<TPITCFI_UdzialPodatWPrawDoZyskWZJK>(
        this, QStringLiteral(
                  "Udział podatnika w prawie do uczestnictwa w zysku zagranicznej jednostki kontrolowanej "
                  "w %"));
    SprawowKontrFaktNadZJK = CreateObj<TPITCFI_SprawowKontrFaktNadZJK>(
        this,
        QStringLiteral("Sprawowanie kontroli faktycznej, o której mowa w art. 30f ust. 2 pkt 1b ustawy, nad "
                       "zagraniczną jednostką kontrolowaną"));
    DataPoczOkresu = CreateObj<TPITCFI_DataPoczOkresNiezmStanWWielk>(
        this, QStringLiteral(
                  "\"Data początku okresu niezmienionego stanu w wielkościach, o których mowa w kol. b-e "
                  "oraz i\" - \"Od\""));
    DataKoncOkresu = CreateObj<TPITCFI_DataKoncOkresNiezmStanWWielk>(
        this, QStringLiteral(
                  "\"Data końca okresu niezmienionego stanu w wielkościach, o których mowa w kol. b-e oraz "
                  "i\" - \"Do\""));
    LiczbaDniWOkresWykaz = CreateObj<TPITCFI_LiczbaDniWOkresWykaz>(
        this, QStringLiteral("Liczba dni w okresie wykazanym w kol. f i g"));
    PrawoPodatDoUczesWZyskZJK = CreateObj<TPITCFI_PrawoPodatDoUczesWZyskZJK>(
        this, QStringLiteral(
                  "Prawo podatnika do uczestnictwa w zysku zagranicznej jednostki kontrolowanej, o którym "
                  "mowa w art. 30f ust. 5 ustawy w %"));
    DochPrzypNaPodatZZJK = CreateObj<TPITCFI_DochPrzypNaPodatZZJK>(
        this, QStringLiteral(
                  "Dochód przypadający na podatnika z zagranicznej jednostki kontrolowanej w danym okresie "
                  "z kol. a"));
}

// ---------------------------------------------------------------- the annex

TPITCFC* TPITCFI::PITCFC() {
    // The main form is looked up once and then remembered. A failed lookup or a form of another
    // class leaves null, so the next call tries again.
    if (!FPITCFC) FPITCFC = dynamic_cast<TPITCFC*>(FormularzGlownyZalacznika(this));
    return FPITCFC;
}

// The first annex is known by its place in the list, not by the text in NrZalacznika. It is false
// while the annex has not yet been added, so calculations made then treat it as a later one.
bool TPITCFI::NrZalacznika01() {
    TPITCFC* f = PITCFC();
    return f && f->PITCFIy->Count() > 0 && f->PITCFIy->GetItem(0) == this;
}

// Returns null for an empty list or a missing return; callers have to test it.
TPITCFI* TPITCFI::PierwszyZalacznik() {
    TPITCFC* f = PITCFC();
    return f && f->PITCFIy->Count() > 0 ? dynamic_cast<TPITCFI*>(f->PITCFIy->GetItem(0)) : nullptr;
}

// Checks that span several boxes. A later annex is tested for boxes it must leave empty, and the
// first annex for groups of boxes that do not fit the kind of entity.
void TPITCFI::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    TPITCFC* f = PITCFC();
    if (!f) return;
    // This finding does not end the check: the annex is reported as unwanted and its boxes are
    // still examined.
    if (f->ProwadziRzeczywistaDG())
        AddErr(errHigh,
               Komunikat(QStringLiteral(
                   "W przypadku zaznaczenia na PIT-CFC w poz. %s kwadratu \"tak\", podatnik nie "
                   "składa do tego zeznania załącznika PIT/CFI - popraw dane.")),
               {f->ZJKProwadzIstotRzeczywDG->NumerPola()});
    if (!NrZalacznika01()) {
        // Stops at the first filled box, so a later annex gets one finding of this sort however
        // many boxes are filled.
        for (TPoleFormularza* p : FListaPol)
            if (NiePuste(p)) {
                // Relies on the identification block being child 0. The static_cast does not
                // verify that, so a child created ahead of the block would be read as the wrong
                // type.
                auto* dane = static_cast<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania*>(
                    ChildCount() > 0 ? GetChilds(0) : nullptr);
                // The numbers fill six placeholders: two single boxes and two ranges, one from
                // surname to entity name and one from the first row to the annex total. Their
                // order has to match the text.
                p->AddErr(
                    errMid,
                    Komunikat(QStringLiteral("Na kolejnym załączniku PIT/CFI wypełnia się tylko poz. %s, %s, "
                                             "%s-%s, %s-%s - popraw dane.")),
                    {dane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->NumerPola(),
                     NrZalacznika->NumerPola(), dane->Nazwisko->NumerPola(),
                     PelnaNazwaZagrJednKontrol->NumerPola(), Wiersze[0]->NrOkresu->NumerPola(),
                     KwOdpDochZJKPropDoOkres->NumerPola()});
                break;
            }
        // The kind of entity is tested on the first annex alone, where the entity's figures are
        // kept.
        return;
    }
    struct TGrupa {
        // True means that the group must stay empty for the chosen kind.
        bool Warunek;
        // In order of the form: the message names the first and last entries as the ends of the
        // range.
        QList<TPoleFormularza*> Pola;
        const char* Kwadraty;
    };
    // With kind 5 alone chosen, the second and fourth groups are barred and the first and third
    // are open. With kind 1 alone, only the first is open.
    const TGrupa grupy[] = {
        {!(f->Pkt(1) || f->Pkt(2) || f->Pkt(3) || f->Pkt(5)),
         {PrzychZagrJednKontrol, KosztUzyskPrzychZagrJednKontrol, DochZagrJednKontrol, LiczbaDniZJK,
          DochZagrJednKontrolPrzypNa1Dzien},
         "nr 1, 2, 3 lub 5"},
        {!f->Pkt(3),
         {FaktyczZaplacPodatekArt30fUst3Pkt3Litc, RoczDochWgPrzepOsPraw, PodatekNaleznWgPrzepOsPraw,
          RoznicPodOblAFaktZaplPod, UdzialRoznicPodOblAFaktZaplPod},
         "nr 3"},
        {!(f->Pkt(4) || f->Pkt(5)),
         {FaktyczZaplacPodatekPkt4Pkt5, RoczDochPkt4Pkt5, PodatekNaleznPkt4Pkt5, RoznicPkt4Pkt5,
          UdzialRoznicPkt4Pkt5},
         "nr 4 lub nr 5"},
        {!f->Pkt(4),
         {SumaWartAktywArt30fUst7a, DochodZagrJednArt30fUst7a, LiczbaDniZJKArt30fUst7a,
          DochodZagrJednArt30fUst7aNa1Dzien},
         "nr 4"},
    };
    for (const TGrupa& g : grupy) {
        if (!g.Warunek) continue;
        // One finding per group, placed on its first filled box; the loop over the groups then
        // goes on.
        for (TPoleFormularza* p : g.Pola)
            if (NiePuste(p)) {
                p->AddErr(Komunikat(TUserMsgWeight::High, false,
                                    QStringLiteral(
                                        "Poz. od %s do %s wypełniają podatnicy, którzy w PIT-CFC w poz. %s "
                                        "zaznaczyli kwadrat ") +
                                        QLatin1String(g.Kwadraty) + QStringLiteral(".")),
                          {g.Pola.first()->NumerPola(), g.Pola.last()->NumerPola(), Pole22(f)->NumerPola()});
                break;
            }
    }
}

// Builds the annex's boxes and keeps pointers to those that calculations and checks use. A pointer
// is valid only after its own CreateObj, which fixes the order of the steps that copy one.
void TPITCFI::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    // Drops a remembered return so that the next PITCFC call looks it up again.
    FPITCFC = nullptr;
    // Created before the annex's other boxes here, because DoCheckErrors expects to find it as
    // child 0.
    auto* dane = CreateObj<UPITClasses::TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
        this, GetKogoDane(), true, QString());
    dane->NrIdent->SetNIPEnabled(true);
    dane->NrIdent->SetPESELEnabled(true);
    CreateObj<TPFTekst>(this, QStringLiteral("NrDokumentu"));
    DataOd = CreateObj<TPITCFI_DataOd>(this, QStringLiteral("Od"));
    DataDo = CreateObj<TPITCFI_DataDo>(this, QStringLiteral("Do"));
    NrZalacznika = CreateObj<TPITCFI_NrZalacznika>(this, QStringLiteral("Nr załącznika"));
    PelnaNazwaZagrJednKontrol = CreateObj<TPITCFI_PelnaNazwaZagrJednKontrol>(
        this, QStringLiteral("Pełna nazwa zagranicznej jednostki kontrolowanej"));
    UdzialPrzychZagrJednKontrol = CreateObj<TPITCFI_UdzialPrzychZagrJednKontrol>(
        this, QStringLiteral(
                  "Udział przychodów, o których mowa w art. 30f ust. 3 pkt 3 lit. b ustawy, w przychodach "
                  "zagranicznej jednostki kontrolowanej osiągniętych w roku podatkowym"));
    FaktyczZaplacPodatekArt30fUst3Pkt3Litc = CreateObj<TPITCFI_FaktyczZaplacPodatekArt30fUst3Pkt3Litc>(
        this,
        QStringLiteral("Faktycznie zapłacony podatek, o którym mowa w art. 30f ust. 3 pkt 3 lit. c ustawy"));
    RoczDochWgPrzepOsPraw = CreateObj<TPITCFI_RoczDochZagrJednKontrolObliczWgPrzepOsPraw>(
        this,
        QStringLiteral("Roczny dochód zagranicznej jednostki kontrolowanej obliczony zgodnie z przepisami "
                       "ustawy z dnia 15 lutego 1992 r. o podatku dochodowym od osób prawnych"));
    PodatekNaleznWgPrzepOsPraw = CreateObj<TPITCFI_PodatekNaleznOdDochObliczWgPrzepOsPraw>(
        this, QStringLiteral(
                  "Podatek należny od dochodu obliczony zgodnie z przepisami ustawy z dnia 15 lutego 1992 "
                  "r. o podatku dochodowym od osób prawnych"));
    RoznicPodOblAFaktZaplPod = CreateObj<TPITCFI_RoznicPodOblWgPrzepOsPrawAFaktZaplPod>(
        this, QStringLiteral(
                  "Różnica między podatkiem obliczonym zgodnie z przepisami ustawy z dnia 15 lutego 1992 r. "
                  "o podatku dochodowym od osób prawnych a faktycznie zapłaconym podatkiem"));
    PrzychZagrJednKontrol = CreateObj<TPITCFI_PrzychZagrJednKontrol>(
        this, QStringLiteral("Przychody zagranicznej jednostki kontrolowanej"));
    KosztUzyskPrzychZagrJednKontrol = CreateObj<TPITCFI_KosztUzyskPrzychZagrJednKontrol>(
        this, QStringLiteral("Koszty uzyskania przychodów zagranicznej jednostki kontrolowanej"));
    DochZagrJednKontrol = CreateObj<TPITCFI_DochZagrJednKontrol>(
        this, QStringLiteral("Dochód zagranicznej jednostki kontrolowanej"));
    // Kept in a variable of its concrete type because LiczbaDni is a member of that class; the box
    // for days was created along with it.
    auto* p14 = CreateObj<TPITCFI_DochZagrJednKontrolPrzypNa1Dzien>(
        this,
        QStringLiteral("Dochód zagranicznej jednostki kontrolowanej przypadający na jeden dzień jej roku "
                       "podatkowego"));
    DochZagrJednKontrolPrzypNa1Dzien = p14;
    LiczbaDniZJK = p14->LiczbaDni;
    // The reference is needed: it stores each new row in the array instead of in a copy of the
    // pointer.
    for (auto& w : Wiersze)
        w = CreateObj<TPITCFI_DaneOUdzialWZJK>(this);
    KwOdpDochZJKPropDoOkres = CreateObj<TPITCFI_KwOdpDochZJKPropDoOkres>(
        this, QStringLiteral(
                  "Kwota odpowiadająca dochodowi zagranicznej jednostki kontrolowanej proporcjonalnie do "
                  "okresu, w którym jednostka zagraniczna była kontrolowana przez podatnika w jej roku "
                  "podatkowym, albo do okresu, o którym mowa w art. 30f ust. 9 albo 10 ustawy, w takiej "
                  "części, jaka odpowiada posiadanym prawom do uczestnictwa w zysku tej jednostki "
                  "kontrolowanej"));
    LiczbaPodatnArt30fUst9 = CreateObj<TPITCFI_LiczbaPodatnArt30fUst9>(
        this,
        QStringLiteral("Liczba podatników, o których mowa w art. 30f ust. 9 ustawy, którym wspólnie z "
                       "podatnikiem przysługiwały przez cały rok podatkowy wszystkie prawa do uczestnictwa w "
                       "zysku zagranicznej jednostki kontrolowanej"));
    PrzychZagrJednOsiagArt30fUst3Pkt3 = CreateObj<TPITCFI_PrzychZagrJednOsiagArt30fUst3Pkt3>(this);
    SumaWartAktywArt30fUst3Pkt4Litc = CreateObj<TPITCFI_SumaWartAktywZagrJednArt30fUst3Pkt4Litc>(this);
    UdzialPrzychSumaWartAktyw = CreateObj<TPITCFI_UdzialPrzychZagrJednKontrolSumaWartAktyw>(this);
    WartBilansowAktywZagrJedn = CreateObj<TPITCFI_WartBilansowAktywZagrJedn>(this);
    SumaWartAktywPoOdliczen = CreateObj<TPITCFI_SumaWartAktywZagrJednArt30fUst3Pkt4LitcPoOdliczen>(this);
    UdzialSumyWartAktywPoOdliczen =
        CreateObj<TPITCFI_UdzialSumyWartAktywZagrJednArt30fUst3Pkt4LitcPoOdliczen>(this);
    RoczneKosztyZatrudnZagrJedn = CreateObj<TPITCFI_RoczneKosztyZatrudnZagrJedn>(this);
    ZakumulowWartOdpisAmort = CreateObj<TPITCFI_ZakumulowDotychczasWartOdpisAmortZagrJedn>(this);
    WartosWskaznikArt30fUst3Pkt5Litb = CreateObj<TPITCFI_WartosWskaznikArt30fUst3Pkt5Litb>(this);
    PrzychZTransZPodmNiepow = CreateObj<TPITCFI_PrzychZagrJednPochodzZTransDokonZPodmNiepowZTegoPanstw>(this);
    UdzialPrzychZTransZPodmNiepow =
        CreateObj<TPITCFI_UdzialPrzychZagrJednPochodzZTransDokonZPodmNiepowZTegoPanstw>(this);
    UdzialRoznicPodOblAFaktZaplPod = CreateObj<TPITCFI_UdzialRoznicPodOblWgPrzepOsPrawAFaktZaplPod>(this);
    FaktyczZaplacPodatekPkt4Pkt5 = CreateObj<TPITCFI_FaktyczZaplacPodatekArt30fUst3Pkt4LitbPkt5Litd>(this);
    RoczDochPkt4Pkt5 = CreateObj<TPITCFI_RoczDochZagrJednArt30fUst3Pkt4LitbPkt5Litd>(this);
    PodatekNaleznPkt4Pkt5 = CreateObj<TPITCFI_PodatekNaleznOdDochArt30fUst3Pkt4LitbPkt5Litd>(this);
    RoznicPkt4Pkt5 = CreateObj<TPITCFI_RoznicPodOblAFaktZaplPodArt30fUst3Pkt4LitbPkt5Litd>(this);
    UdzialRoznicPkt4Pkt5 = CreateObj<TPITCFI_UdzialRoznicArt30fUst3Pkt4LitbPkt5Litd>(this);
    SumaWartAktywArt30fUst7a = CreateObj<TPITCFI_SumaWartAktywZagrJednArt30fUst3Pkt4LitcZwArt30fUst7a>(this);
    DochodZagrJednArt30fUst7a = CreateObj<TPITCFI_DochodZagrJednArt30fUst7a>(this);
    // The same step as for p14: the typed pointer gives access to the child that holds the days.
    auto* p39 = CreateObj<TPITCFI_DochodZagrJednArt30fUst7aNa1Dzien>(this);
    DochodZagrJednArt30fUst7aNa1Dzien = p39;
    LiczbaDniZJKArt30fUst7a = p39->LiczbaDni;
    LiczbaInnychPodatnArt30fUst3d = CreateObj<TPITCFI_LiczbaInnychPodatnNaTerytRPArt30fUst3d>(this);
    CreateObj<UPITClasses::TIdDaneDoStopk>(this);

    // Boxes that a later annex must leave empty. Built last because it copies pointers set above.
    // Its order decides which box carries the finding, and a new box for the first annex has to be
    // added here to be covered. The number, the entity's name, the rows and the total are left out
    // because later annexes fill them.
    FListaPol = {DataOd,
                 DataDo,
                 PrzychZagrJednKontrol,
                 KosztUzyskPrzychZagrJednKontrol,
                 DochZagrJednKontrol,
                 LiczbaDniZJK,
                 DochZagrJednKontrolPrzypNa1Dzien,
                 PrzychZagrJednOsiagArt30fUst3Pkt3,
                 UdzialPrzychZagrJednKontrol,
                 SumaWartAktywArt30fUst3Pkt4Litc,
                 UdzialPrzychSumaWartAktyw,
                 WartBilansowAktywZagrJedn,
                 SumaWartAktywPoOdliczen,
                 UdzialSumyWartAktywPoOdliczen,
                 RoczneKosztyZatrudnZagrJedn,
                 ZakumulowWartOdpisAmort,
                 WartosWskaznikArt30fUst3Pkt5Litb,
                 PrzychZTransZPodmNiepow,
                 UdzialPrzychZTransZPodmNiepow,
                 FaktyczZaplacPodatekArt30fUst3Pkt3Litc,
                 RoczDochWgPrzepOsPraw,
                 PodatekNaleznWgPrzepOsPraw,
                 RoznicPodOblAFaktZaplPod,
                 UdzialRoznicPodOblAFaktZaplPod,
                 FaktyczZaplacPodatekPkt4Pkt5,
                 RoczDochPkt4Pkt5,
                 PodatekNaleznPkt4Pkt5,
                 RoznicPkt4Pkt5,
                 UdzialRoznicPkt4Pkt5,
                 SumaWartAktywArt30fUst7a,
                 DochodZagrJednArt30fUst7a,
                 LiczbaDniZJKArt30fUst7a,
                 DochodZagrJednArt30fUst7aNa1Dzien,
                 LiczbaPodatnArt30fUst9,
                 LiczbaInnychPodatnArt30fUst3d};
}

// ---------------------------------------------------------------- the list

TPITCFI* TPITCFIy::AddPITCFI() {
    // The annex is created under this list first and added second, so until AddItem it has no
    // number and does not count as the first.
    auto* zal = CreateObj<TPITCFI>(this, GetKogoDane(), QStringLiteral("PIT/CFI"), true, nullptr);
    AddItem(zal);
    // Comes after AddItem, so that values worked out before the annex had a place in the list,
    // such as its number and the first annex's dates, are calculated again.
    zal->InvalidateBranch();
    return zal;
}

// Lets code that knows only the general list add an annex in the same way. The call inside
// AddPITCFI passes an argument and so does not come back here.
TFormNode* TPITCFIy::AddItem() {
    return AddPITCFI();
}

} // namespace Ex2022::UPITCFI
