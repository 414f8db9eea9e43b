// PIT-28/B: the annex (the person's totals, of the enabled annexes, on the first annex of that person,
// disabled or not; the count of annexes and the checks); the partnership section and the totals by rate
// have files of their own.

#include "calc/y2022/pit28/pit28b.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/money.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"

namespace Ex2022::uPIT28B {

using Ex2022::uPIT28::Kid;

// A type of its own, so that a lower bound of 0 holds for the year on this annex alone.
class TPIT28B_Rok : public Ex2022::UPITClasses::TRok {
public:
    using Ex2022::UPITClasses::TRok::TRok;
    int32_t Min() override { return 0; }
};
// Counts every enabled annex in the list, whoever it belongs to, and not just those of this
// annex's person: of three annexes with one disabled the count is 2.
class TPIT28B_LiczbaSklZalacznikowPIT28B : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    int32_t Max() override { return 99; }
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        // An annex outside a list has nothing to count, so the value stays as the base calculation
        // left it.
        if (auto* l = GetContextClass<TFormulDataList>()) SetValue(l->CountEnabled());
    }
    // An empty count is no mismatch; DoCheckErrors reports it as missing, at a lower level and
    // only in a full check.
    TError* ValueNotEqualMessage() override {
        if (GetEmpty()) return nullptr;
        return new TError(
            errHigh, Komunikat(QStringLiteral("Podano liczbę składanych załączników PIT-28/B niezgodną z "
                                              "ilością faktycznie załączonych.")));
    }
    void DoCheckErrors() override {
        TABSLiczba::DoCheckErrors();
        if (GetIsCheckAllErrors() && GetEmpty())
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano liczby składanych załączników PIT-28/B.")));
    }
};

// ---------------------------------------------------------------- annex

TPIT28B::~TPIT28B() = default;

void TPIT28B::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-28/B"));
    SetVersion(QStringLiteral("14"));
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // On this annex the person is identified by NIP alone, hence PESEL is switched off and the box
    // gets a caption that names just the NIP.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    if (auto* nr = DaneIdentyfikacyjne->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej)
        nr->SetCaption(QStringLiteral("Identyfikator podatkowy NIP"));
    Rok = CreateObj<TPIT28B_Rok>(this, QStringLiteral("Rok"));
    PIT28B_LiczbaSklZalacznikowPIT28B = CreateObj<TPIT28B_LiczbaSklZalacznikowPIT28B>(
        this, QStringLiteral("Ogólna liczba składanych załączników PIT-28/B"));
    // Both sections and the totals below have to exist before the lists further down are filled,
    // because Kid reaches into their child boxes.
    for (int i = 0; i < 2; ++i)
        PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki[i] =
            CreateObj<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>(
                this,
                QStringLiteral("Dane dotyczące spółki i dane dotyczące przychodów spółki %1").arg(i + 1));
    PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki =
        CreateObj<TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki>(
            this, QStringLiteral(
                      "Razem przychody z działalności prowadzonej w formie spółki (spółek) osób fizycznych "
                      "opodatkowane według poszczególnych stawek"));
    PIT28B_InformOOkresZawieszenDG = CreateObj<TPFTekst>(
        this, QStringLiteral(
                  "Informacja o okresie zawieszenia działalności gospodarczej prowadzonej w formie spółki "
                  "(spółek) w roku podatkowym"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);

    // The boxes a PIT-28S leaves empty; the order of the rates is that of the official list.
    static const int kKolejnosc[9] = {0, 1, 2, 3, 4, 6, 7, 8, 5};
    // Parts 2 and 3 of a rate are the ones captioned as exempt. Two sections with two arrays of
    // nine rates give 72 boxes, and the totals add 18, so 90 in all. Clearing first keeps a second
    // run from doubling them.
    FListaPolNiewypelnianychNaS.clear();
    for (auto* s : PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki) {
        for (int i : kKolejnosc)
            FListaPolNiewypelnianychNaS << Kid(s->Przych[i], 2) << Kid(s->Przych[i], 3);
        for (int i : kKolejnosc)
            FListaPolNiewypelnianychNaS << Kid(s->PrzychPodatnika[i], 2) << Kid(s->PrzychPodatnika[i], 3);
    }
    for (int i : kKolejnosc)
        FListaPolNiewypelnianychNaS
            << Kid(PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->Razem[i], 2)
            << Kid(PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->Razem[i], 3);
    // Index of the parts by class, so that the totals need no tree walks.
    FCzesciPodatnika.clear();
    FCzesciRazem.clear();
    // Each part class occurs once per section, so one class name leads to two boxes, one per
    // partnership. The limits 4 and 2 stop short of the ignore flag, the last child of a taxpayer
    // box.
    for (auto* s : PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki)
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 4; ++j)
                if (TPFKwotowe* p = Kid(s->PrzychPodatnika[i], j)) FCzesciPodatnika[p->ClassName()] << p;
            for (int j = 0; j < 2; ++j)
                if (TPFKwotowe* p = Kid(s->PrzychPodatnika17[i], j)) FCzesciPodatnika[p->ClassName()] << p;
        }
    // The hash holds one box per key, so each totals part needs a class of its own; with two of
    // the same class the later would replace the earlier.
    for (TPFKwotowe* p : PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki->ListaPol())
        FCzesciRazem.insert(p->ClassName(), p);
}

// Persons are matched by GetKogoDane. For annexes of A, B and A the first two answer true and the
// third false.
bool TPIT28B::PierwszyOsoby() {
    auto* f = GetContextClass<Ex2022::uPIT28::TPIT28>();
    TFormulDataList* l = f ? f->PIT28_Ryco28B : nullptr;
    if (!l || l->IndexOf(this) < 0) return true;
    // Read as a value: an annex added or removed before this one changes which is first.
    const int n = l->Count();
    for (int i = 0; i < n; ++i) {
        auto* a = dynamic_cast<TPIT28B*>(l->GetItem(i));
        // Disabled annexes count too: a disabled first annex keeps its place and adds nothing.
        if (a && a->GetKogoDane() == GetKogoDane()) return a == this;
    }
    return false;
}

// With enabled annexes of one person holding 100.00, 50.00 and nothing for this class, the first
// annex gets 150.00 and the other two get an empty box. The unset optional keeps "no amount" apart
// from a sum of 0.00.
void TPIT28B::SumFieldType(TPFKwotowe* OutputResult, const QString& pClass) {
    std::optional<Currency> suma;
    auto* f = GetContextClass<Ex2022::uPIT28::TPIT28>();
    TFormulDataList* l = f ? f->PIT28_Ryco28B : nullptr;
    if (PierwszyOsoby()) {
        auto dodaj = [&](TPIT28B* a) {
            for (TPFKwotowe* p : a->FCzesciPodatnika.value(pClass))
                if (auto v = KwotaWlaczonegoNiePustego(p)) suma = suma.value_or(Currency()) + *v;
        };
        // Outside a list just this annex's own sections are added, and its enabled state is not
        // asked.
        if (!l || l->IndexOf(this) < 0)
            dodaj(this);
        else
            for (int i = 0; i < l->Count(); ++i) {
                auto* a = dynamic_cast<TPIT28B*>(l->GetItem(i));
                if (a && a->GetKogoDane() == GetKogoDane() && a->GetEnabled()) dodaj(a);
            }
    }
    UstawLubOproznij(OutputResult, suma);
}

void TPIT28B::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    TFormNode* glowny = nullptr;
    try {
        // Without a main form the kind of return is unknown, so the PIT-28S check is skipped; the
        // base checks have already run.
        glowny = GetContextMainForm();
    } catch (...) {
        return;
    }
    // The list order set in InitializeChilds decides which filled box takes the message.
    if (glowny && glowny->GetSTypeFormul())
        AddErrToFirstFilledField(
            {FListaPolNiewypelnianychNaS},
            Komunikat(QStringLiteral("Na PIT-28/B załączonym do PIT-28S wypełniono poz. %s - popraw.")));
}

} // namespace Ex2022::uPIT28B
