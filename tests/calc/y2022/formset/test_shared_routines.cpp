/*
 * Calls calculation and checking routines for 2022 tax boxes directly on loose boxes, without
 * building whole forms around them. A test that needs boxes hangs them from a set made by MakeSet,
 * enters amounts or choices, calls the routine and reads the result box or its messages. Steps
 * within a test build on each other, because values stay in the boxes from one call to the next,
 * so their order matters.
 */
#include "formset_fixture.h"

#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/shared_routines.h"

#include <gtest/gtest.h>

#include <memory>

// Two hyphen groupings of the ten digits pass, 3-3-2-2 and 3-2-2-3, while 3-4-3 is refused
// although it also holds ten digits.
TEST(SharedRoutines, IdentifierFormats) {
    EXPECT_TRUE(IsNIPFormat(QStringLiteral("1234567890")));
    EXPECT_TRUE(IsNIPFormat(QStringLiteral("123-456-78-90")));
    EXPECT_TRUE(IsNIPFormat(QStringLiteral("123-45-67-890")));
    EXPECT_FALSE(IsNIPFormat(QStringLiteral("123-4567-890")));
    EXPECT_FALSE(IsNIPFormat(QStringLiteral("12345678901")));
    EXPECT_TRUE(IsElevenDigitNumber(QStringLiteral("12345678901")));
    EXPECT_FALSE(IsElevenDigitNumber(QStringLiteral("1234567890")));
}

// The answer is true when a typed zero follows a positive month and no later month is positive:
// 100 then 0 gives true, and 50 typed in the third month turns it back to false.
TEST(SharedRoutines, ZeroAfterPositiveMonths) {
    SetPtr set = MakeSet();
    QList<TPFKwotowe*> m;
    for (int i = 0; i < 12; ++i)
        m << TFormNode::CreateObj<TKwota2>(set.get(), QString::number(i + 1));
    EXPECT_FALSE(ZerowaKwotaPoDodatnich(m));
    m[0]->SetValue(Currency::FromInt(100));
    m[1]->SetValue(Currency());
    EXPECT_TRUE(ZerowaKwotaPoDodatnich(m));
    m[2]->SetValue(Currency::FromInt(50));
    EXPECT_FALSE(ZerowaKwotaPoDodatnich(m));
    // The months now read 0, 100 and ten empty ones. The zero stands before the positive amount
    // and the empty months after it do not count as zeros, so the answer is false.
    m[2]->SetEmpty(true);
    m[0]->SetValue(Currency());
    m[1]->SetValue(Currency::FromInt(100));
    EXPECT_FALSE(ZerowaKwotaPoDodatnich(m));
}

// Income stays empty when both inputs are empty; once one is filled, the empty one counts as zero.
TEST(SharedRoutines, IncomeFromRevenueAndCosts) {
    SetPtr set = MakeSet();
    auto* r = TFormNode::CreateObj<TKwota2>(set.get());
    auto* k = TFormNode::CreateObj<TKwota2>(set.get());
    auto* d = TFormNode::CreateObj<TKwota2>(set.get());
    DochodZPrzychoduIKosztow(r, k, d);
    EXPECT_TRUE(d->GetEmpty());
    r->SetValue(Currency::FromInt(100));
    DochodZPrzychoduIKosztow(r, k, d);
    EXPECT_EQ(d->GetValue(), Currency::FromInt(100));
    // d still holds 100 from the previous call, so the 0 below shows that it was overwritten: 0 -
    // 50 is cut to 0.
    r->SetEmpty(true);
    k->SetValue(Currency::FromInt(50));
    DochodZPrzychoduIKosztow(r, k, d);
    EXPECT_FALSE(d->GetEmpty());
    EXPECT_EQ(d->GetValue(), Currency());

    auto* wynik = TFormNode::CreateObj<TKwota2>(set.get());
    auto* przychod = TFormNode::CreateObj<TKwota2>(set.get());
    auto* poLimicie = TFormNode::CreateObj<TKwota2>(set.get());
    przychod->SetValue(Currency::FromInt(1000));
    poLimicie->SetValue(Currency::FromInt(3000));
    // The routine has to accept null for boxes that are not supplied. 1000 less 3000 would be
    // -2000, so the result is cut to 0.
    ObliczKwotePoOdliczeniach(przychod, nullptr, nullptr, poLimicie, nullptr, nullptr, nullptr, wynik);
    EXPECT_EQ(wynik->GetValue(), Currency());
}

// Two choices pick the limit. Both left unselected give kind 11 and 3000; the first option of
// dojazd with the second of ilosc gives kind 8 and 5400. The typed 6000 is above both limits, so
// each result shows the limit itself.
TEST(SharedRoutines, EmploymentCostLimits) {
    SetPtr set = MakeSet();
    auto* ilosc = TFormNode::CreateObj<TRodzajKosztSP>(set.get());
    auto* dojazd = TFormNode::CreateObj<TKosztyADodatekRozlaka>(set.get()); // any two-option choice
    TEnumItem* zDojazdem = dojazd->ZDodatkiem;
    TEnumItem* bezDojazdu = dojazd->BezDodatku;
    auto* koszty = TFormNode::CreateObj<TKwota2>(set.get());
    auto* wynik = TFormNode::CreateObj<TKwota2>(set.get());
    koszty->SetValue(Currency::FromInt(6000));
    auto* gs = set->GlobalSettings();
    EXPECT_EQ(
        RodzajLimituKosztowPracy(ilosc, dojazd, zDojazdem, ilosc->Jeden, ilosc->WiecejNizJeden, bezDojazdu),
        11);
    ObliczKosztyPracyZLimitem(dojazd, ilosc, zDojazdem, gs, wynik, koszty, ilosc->Jeden,
                              ilosc->WiecejNizJeden, bezDojazdu);
    EXPECT_EQ(wynik->GetValue(), Currency::FromInt(3000));
    ilosc->SetValue(1);
    dojazd->SetValue(0);
    EXPECT_EQ(
        RodzajLimituKosztowPracy(ilosc, dojazd, zDojazdem, ilosc->Jeden, ilosc->WiecejNizJeden, bezDojazdu),
        8);
    ObliczKosztyPracyZLimitem(dojazd, ilosc, zDojazdem, gs, wynik, koszty, ilosc->Jeden,
                              ilosc->WiecejNizJeden, bezDojazdu);
    EXPECT_EQ(wynik->GetValue(), Currency::FromInt(5400));
    // wynik already holds 5400, equal to the limit, so no excess is reported although koszty still
    // holds 6000.
    EXPECT_FALSE(KosztyPracyPrzekraczajaLimit(ilosc, dojazd, zDojazdem, gs, wynik, nullptr, koszty,
                                              ilosc->Jeden, ilosc->WiecejNizJeden, bezDojazdu));
    RunPasses(set.get(), {}, [&] {
        ErrKosztyPracyLimit(ilosc, dojazd, zDojazdem, gs, koszty, wynik, nullptr, koszty, ilosc->Jeden,
                            ilosc->WiecejNizJeden, bezDojazdu);
    });
    EXPECT_EQ(Texts(koszty),
              QStringList{QStringLiteral("Kwotę kosztów uzyskania przychodu ograniczono do "
                                         "przysługującego limitu kosztów z wielu stosunków pracy z "
                                         "dojazdem w wysokości 5400 zł.")});
}

// The part above the monthly limit is deductible: 150 gives 50, and exactly 100 gives 0. With no
// amount typed the deductible is emptied, which also clears the 50 left by the previous call.
TEST(SharedRoutines, MedicinesAboveTheMonthlyLimit) {
    SetPtr set = MakeSet();
    auto* leki = TFormNode::CreateObj<TKwota2>(set.get());
    auto* doOdl = TFormNode::CreateObj<TKwota2>(set.get());
    const Currency limit = set->GlobalSettings()->LimitPodatkowy(12, 2022);
    leki->SetValue(Currency::FromInt(100));
    ObliczLekiDoOdliczenia(leki, doOdl, nullptr, nullptr, 1, false, set.get(), kdPod, limit);
    EXPECT_EQ(doOdl->GetValue(), Currency());
    leki->SetValue(Currency::FromInt(150));
    ObliczLekiDoOdliczenia(leki, doOdl, nullptr, nullptr, 1, false, set.get(), kdPod, limit);
    EXPECT_EQ(doOdl->GetValue(), Currency::FromInt(50));
    leki->SetEmpty(true);
    ObliczLekiDoOdliczenia(leki, doOdl, nullptr, nullptr, 1, false, set.get(), kdPod, limit);
    EXPECT_TRUE(doOdl->GetEmpty());
}

TEST(SharedRoutines, RepresentativeIdentifier) {
    SetPtr set = MakeSet();
    auto* nip = TFormNode::CreateObj<TPFLogiczne>(set.get());
    auto* pesel = TFormNode::CreateObj<TPFLogiczne>(set.get());
    auto* skladajacy = TFormNode::CreateObj<TPFLogiczne>(set.get());
    auto* reprezentant = TFormNode::CreateObj<TPFLogiczne>(set.get());
    skladajacy->SetValue(true);
    ASSERT_FALSE(CheckPESEL(QStringLiteral("12345678901"))); // eleven digits, neither NIP nor PESEL
    // The number box runs the routine from its own calculation: emulate it with a box rule.
    class TNr : public TPFTekst {
    public:
        using TPFTekst::TPFTekst;
        // These stay null until the test fills them after CreateObj, which has to happen before
        // the calculations run.
        TPFLogiczne *N = nullptr, *P = nullptr, *S = nullptr, *R = nullptr;
        void DoCalculate() override {
            ObliczISprawdzNrId(this, N, P, S, R, QStringLiteral("brak"), QStringLiteral("zbędny"));
        }
        void DoCheckErrors() override {
            TPFTekst::DoCheckErrors();
            ObliczISprawdzNrId(this, N, P, S, R, QStringLiteral("brak"), QStringLiteral("zbędny"));
        }
    };
    auto* tnr = TFormNode::CreateObj<TNr>(set.get(), QStringLiteral("7"));
    tnr->N = nip;
    tnr->P = pesel;
    tnr->S = skladajacy;
    tnr->R = reprezentant;
    tnr->SetValue(QStringLiteral("12345678901"));
    set->GlobalSettings()->SetShortLockField(nullptr);
    set->GlobalSettings()->PerformCalculations();
    // Eleven digits that fail CheckPESEL tick the NIP box and not the PESEL one, yet the message
    // speaks of a wrong PESEL.
    EXPECT_TRUE(nip->GetValue());
    EXPECT_FALSE(pesel->GetValue());
    EXPECT_TRUE(Texts(tnr).contains(QStringLiteral("Wpisano błędny numer PESEL.")));
}

TEST(SharedRoutines, HarmfulJurisdictions) {
    UstawPanstwaSzkodliwejKonkurencji({{QStringLiteral("Andora"), QStringLiteral("Andora"), QDate(2017, 1, 1),
                                        QDate(2099, 1, 1), 2017, 2099}});
    EXPECT_TRUE(IsPanstwoSzkodliwa(QStringLiteral("andora"), 2022));
    EXPECT_FALSE(IsPanstwoSzkodliwa(QStringLiteral("Andora"), 2016));
    // The list is set without reference to any form set, so it would outlast this test; emptying
    // it keeps the entry from reaching later ones.
    UstawPanstwaSzkodliwejKonkurencji({});
}

TEST(SharedRoutines, FieldListAndChoices) {
    SetPtr set = MakeSet();
    TFieldList list;
    // A list with no boxes does not count as empty, but one holding just an empty box does. A
    // typed zero is a value and ends that.
    EXPECT_FALSE(list.IsEmpty());
    auto* a = TFormNode::CreateObj<TKwota2>(set.get());
    list << a;
    EXPECT_TRUE(list.IsEmpty());
    a->SetValue(Currency());
    EXPECT_FALSE(list.IsEmpty());

    auto* dzial = TFormNode::CreateObj<TRodzajDzialWykOs>(set.get());
    EXPECT_EQ(dzial->EnumCount(), 7);
    EXPECT_EQ(dzial->Art13Pkt7->GetCaption(),
              QStringLiteral("- udziału w organach os. prawnej ... (art. 13 pkt 7 ustawy)  "));
    auto* zakres = TFormNode::CreateObj<TZakresPIT>(set.get());
    zakres->SetValue(1);
    zakres->SetDeepEmpty(true);
    EXPECT_EQ(zakres->GetValue(), 1);
    auto* k50 = TFormNode::CreateObj<TRodzajKosztowFakt50Procent>(set.get());
    EXPECT_EQ(k50->GetCaption(), QStringLiteral("Rodzaj kosztów"));
    EXPECT_EQ(k50->Procentowe->GetCaption(), QStringLiteral("ryczałtowe (50%)"));
}
