// The zero-tax relief node, the 50 %-cost tests, the per-person totals and the cross-form checks on
// real PIT-11 and PIT-R forms.
#include "base/exception.h"
#include "calc/framework/node_tree.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pitr.h"
#include "calc/y2022/taxpayers/relief_node.h"
#include "taxpayers_fixture.h"

namespace ttax {

using Ex2022::PierwszyPotomekKlasy;
using Ex2022::uPIT11::TPIT11;
using Ex2022::uPITR::TPITR;
using Ex2022::uPodatnicy::TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;

// A scale return as the relief node and the limit of 50 % costs see it: the person's exempt-revenue
// boxes with their own part.
class TPIT36PIT37_PrzychZwolnOdPodatStosPrac : public TKwota2Nieujemna, public ISumWithoutDescription {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The person's own part in Currency, kept apart from the value of the box. The relief node's
    // limit follows this field, while the limit of 50 % costs follows the box value, so a test can
    // set the two separately. An invalid QVariant means that there is no own part.
    QVariant Wlasna;
    QVariant GetSumWithoutDescription() override { return Wlasna; }
    // Drops the own part to an invalid QVariant, not to a zero amount. The box value stays as it
    // is.
    void ForgetSumWithoutDescription() override { Wlasna = QVariant(); }
};
// Asks the relief node to calculate while the node reads it: a re-entrant request.
class TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 : public TKwota2Nieujemna, public ISumWithoutDescription {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    // The node to call back while it is reading this box. While it is null the box is passive and
    // reports no own part.
    TFormNode* Wezel = nullptr;
    // Counts the re-entrant requests made, so that a test can prove the re-entry took place.
    int Wywolania = 0;
    // Makes the next reading throw. It is tested before Wezel, so a throwing box makes no
    // re-entrant request and Wywolania stays unchanged.
    bool Rzuc = false;
    // Nothing is stored here, so there is nothing to drop.
    void ForgetSumWithoutDescription() override {}
    QVariant GetSumWithoutDescription() override {
        if (Rzuc) throw ERycoError(QStringLiteral("test"));
        if (Wezel) {
            ++Wywolania;
            Wezel->Calculate(true);
        }
        // An invalid QVariant adds nothing to the exempt revenue: the re-entrancy test still
        // divides the full limit of 8552800.
        return QVariant();
    }
};
// One person's section of the test return. It holds just the two exempt-revenue boxes that the
// tests steer, with typed pointers to them, so no lookup by class name is needed.
class TDodatkoweInformacjePodatnika : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPIT36PIT37_PrzychZwolnOdPodatStosPrac* StosPrac = nullptr;
    TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8* UmZlec = nullptr;

protected:
    // The base class creates its children first and the two boxes follow. The pointers are null
    // until this has run.
    void InitializeChilds() override {
        TFormulKogoData::InitializeChilds();
        StosPrac = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatStosPrac>(this);
        UmZlec = CreateObj<TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8>(this);
    }
};
// Holds one section for the taxpayer and one for the spouse, so that exempt revenue can be entered
// for either of them on a single return.
class TDodatkoweInformacjeMalzonkow : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Indexed by TKogoDane. Only the kdPod and kdMal slots are filled; the remaining slot stays
    // null and must not be dereferenced.
    TDodatkoweInformacjePodatnika* Osoba[3] = {};

protected:
    void InitializeChilds() override {
        Osoba[kdPod] = CreateObj<TDodatkoweInformacjePodatnika>(this, kdPod, true);
        Osoba[kdMal] = CreateObj<TDodatkoweInformacjePodatnika>(this, kdMal, false);
    }
};
// A minimal scale return: a form that also answers the IPITSkala questions. It carries the
// exempt-revenue sections without the rest of a PIT-37, so its boxes hold exactly what a test puts
// there.
class TSkalaTest : public TFormularzKogoData, public IPITSkala {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TDodatkoweInformacjeMalzonkow* Dodatkowe = nullptr;
    // Fixed answers: a PIT-37, not a PIT-36, and no joint taxation. The address queries give null
    // and an empty list, as this form has no address boxes.
    bool CzyPIT36() override { return false; }
    bool CzyPIT37() override { return true; }
    bool OpodatkowanieZMalzonkiem() override { return false; }
    TPoleFormularza* AdresZamieszMalzonkTakiSamJakPodatn() override { return nullptr; }
    QList<TPoleFormularza*> AdresZamieszkania(TKogoDane) override { return {}; }

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Dodatkowe = CreateObj<TDodatkoweInformacjeMalzonkow>(this);
    }
};

class Reliefs : public Taxpayers {
protected:
    // GoogleTest calls the suite set-up through the most derived class, and this static function
    // hides the inherited one. The base set-up therefore has to be called by hand, before the
    // extra form class is registered.
    static void SetUpTestSuite() {
        Taxpayers::SetUpTestSuite();
        // The registered name has to match the string that the tests pass to Dodaj.
        RegisterFormClass<TSkalaTest>(QStringLiteral("TSkalaTest"));
    }
    // The relief node of person k. The pointer belongs to the settlement's tree; the tests keep
    // using it after forms are removed and after recalculation.
    static TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia* Ulgi(TZestawFormularzy* z, TKogoDane k) {
        return Osoba(z, k)->KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;
    }
    // Adds a PIT-11 for the person k, the taxpayer by default. The default version is 29 because
    // maternity benefit in the relief boxes counts from that version; a test of an older form
    // passes its own number.
    TPIT11* PIT11(TZestawFormularzy* z, TKogoDane k = kdPod, const char* pWersja = "29") {
        auto* f = Dodaj<TPIT11>(z, "TPIT11", k);
        f->SetVersion(QLatin1String(pWersja));
        f->Zakres->Uproszczony->SetValue(true);
        return f;
    }
    // Amounts in these tests are whole grosze, while Currency keeps four decimal places. One grosz
    // is thus 100 raw units: 8552800 becomes raw 855280000, which is 85528.00.
    static void Ustaw(TPFKwotowe* b, int64_t pGrosze) { b->SetValue(Currency::FromRaw(pGrosze * 100)); }
    // The inverse of Ustaw, with -1 standing for an empty box. That keeps an empty box apart from
    // one holding 0, and several tests depend on the difference. The division drops any fraction
    // of a grosz.
    static int64_t G(TPFKwotowe* b) { return b->GetEmpty() ? -1 : b->GetValue().Raw / 100; }
};

TEST_F(Reliefs, NodeHoldsItsChildrenInPositionOrderAndAllAreVariables) {
    auto* z = Zestaw(rroPodatnika);
    auto* u = Ulgi(z, kdPod);
    // An ASSERT, because the loops below index the children by position and would be pointless on
    // a grid of another size. Positions run from 0 to 112.
    ASSERT_EQ(u->ChildCount(), 113);
    const std::pair<int, const char*> miejsca[] = {
        {0, "TLimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn"},
        {1, "TRazemPrzychodZwolnionySPUlgaDlaMlodych"},
        {12, "TRazemSPUmZlecPrakAbsStazUcznZwolBezZal"},
        {13, "TRazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych"},
        {48, "TRazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone"},
        {103, "TRazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny"},
        {112, "TRazemZasilekMacierzynskiZwolZZalWiekEmerytalny"}};
    // Samples the first and last positions and some between them. A child inserted or moved in the
    // grid shifts the later positions and shows up here with its index.
    for (auto [i, klasa] : miejsca)
        EXPECT_EQ(u->GetChilds(i)->ClassName(), QLatin1String(klasa)) << i;
    // The static_cast is unchecked and relies on every child of the node being a form box.
    for (int i = 0; i < u->ChildCount(); ++i)
        EXPECT_TRUE(static_cast<TPoleFormularza*>(u->GetChilds(i))->ZmiennaFormularza()) << i;
    // Access by name has to lead to the very same box as the member does, hence the comparison of
    // pointers and not of values.
    EXPECT_EQ(Osoba(z, kdPod)->KwotaZwolnionaDo26RokuZycia(QStringLiteral("RazemSP_RyczaltZwolZZal")),
              u->RazemSP_RyczaltZwolZZal);
    PrzeliczPrzelacznikUstawien(z, false);
    // Nothing reported: the grid stays empty, the limit box holds the common limit.
    EXPECT_EQ(G(u->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 8552800);
    // Starts at 1 because box 0 is the limit, which is filled even when no revenue is reported.
    for (int i = 1; i < u->ChildCount(); ++i)
        EXPECT_TRUE(u->GetChilds(i)->GetEmpty()) << i;
}

// The revenue without advances alone exceeds the limit: each relief's part, rounded once, and the
// rounding difference going to the last relief.
TEST_F(Reliefs, FirstAllocationSplitsTheLimitInProportion) {
    // Revenue of the three reliefs and the expected exempt part of each, in grosze. In the first
    // case the sum is 10000001: 6000000 * 8552800 / 10000001 = 5131679.49, rounded to 5131679, and
    // the senior part is the remainder, 8552800 - 5131679 = 3421121. In the second case a third of
    // the limit is 2850933.33, so two reliefs get 2850933 and the last gets 2850934.
    struct TPrzypadek {
        int64_t Mlodzi, Rodzina, Senior;
        int64_t CzescMlodzi, CzescRodzina, CzescSenior;
    } przypadki[] = {{6000000, 0, 4000001, 5131679, -1, 3421121},
                     {3000001, 3000001, 3000001, 2850933, 2850933, 2850934}};
    for (const TPrzypadek& p : przypadki) {
        auto* z = Zestaw(rroPodatnika);
        auto* f = PIT11(z);
        Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, p.Mlodzi);
        // Index 1 feeds the family relief and index 2 the senior relief. A zero is not typed in,
        // so the box stays empty and the family part is expected to be empty too, which G reports
        // as -1.
        if (p.Rodzina) Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[1], p.Rodzina);
        Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[2], p.Senior);
        PrzeliczPrzelacznikUstawien(z, false);
        auto* u = Ulgi(z, kdPod);
        EXPECT_EQ(G(u->RazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone), p.CzescMlodzi);
        EXPECT_EQ(G(u->RazemSPUmZlecZasMacIInneZwolBezZalRodzina4PlusOgraniczone), p.CzescRodzina);
        EXPECT_EQ(G(u->RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalnyOgraniczone), p.CzescSenior);
        EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), p.CzescMlodzi);
        // What the limit does not cover becomes taxable, so the exempt and taxable parts add up to
        // the revenue: 6000000 - 5131679 = 868321 in the first case.
        EXPECT_EQ(G(u->RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych), p.Mlodzi - p.CzescMlodzi);
        // No revenue with advances was reported, so this box has to stay empty and not show 0.
        EXPECT_TRUE(u->RazemSPUmZlecPrakAbsStazUcznZwolZZalOgraniczone->GetEmpty());
    }
}

TEST_F(Reliefs, FirstAllocationSpreadsARelieflsPartOverItsSources) {
    auto* z = Zestaw(rroPodatnika);
    auto* f = PIT11(z);
    // The young person's revenue comes from two sources, 4000000 of employment and 2000000 of
    // contracts. Their sum is the 6000000 of the previous test's first case, so the relief's part
    // is again 5131679.
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 4000000);
    Ustaw(f->PIT11_WTymPrzychodZlecenieArt21Ust1Pkt148, 2000000);
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[2], 4000001);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* u = Ulgi(z, kdPod);
    EXPECT_EQ(G(u->RazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone), 5131679);
    // The part is divided by source in the ratio 2 to 1: 3421119.33 becomes 3421119 and the
    // contracts take 1710560. Together they give back 5131679, so rounding loses no grosz.
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), 3421119);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych), 1710560);
    // The taxable rest of each source: 4000000 - 3421119 = 578881 and 2000000 - 1710560 = 289440.
    EXPECT_EQ(G(u->RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych), 578881);
    EXPECT_EQ(G(u->RazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych), 289440);
    EXPECT_TRUE(u->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych->GetEmpty());
}

// Young revenue without advances on one PIT-11, senior revenue with advances on another: the young
// revenue is admitted whole, the senior relief gets the rest of the limit, spread over its sources,
// and its costs follow the taxable part. Deleting the first PIT-11 makes everything fit.
TEST_F(Reliefs, TwoPit11FormsYoungWithoutAdvancesSeniorWithAdvancesEndToEnd) {
    auto* z = Zestaw(rroPodatnika);
    auto* mlody = PIT11(z);
    Ustaw(mlody->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 5000000);
    auto* senior = PIT11(z);
    Ustaw(senior->PIT11_SPWiekEmerytalnyKraj->PIT11_PrzychodSPWiekEmerytalnyKraj, 3000000);
    Ustaw(senior->PIT11_SPWiekEmerytalnyKraj->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj, 1000000);
    Ustaw(senior->PIT11_SPWiekEmerytalnyKraj->PIT11_Koszty50ProcSPWiekEmerytalnyKraj, 500000);
    // The box is found by class name below the contract section, and the static_cast is unchecked.
    // The name in the string therefore has to belong to an amount box; the same holds for the
    // costs box that follows.
    Ustaw(static_cast<TPFKwotowe*>(PierwszyPotomekKlasy(senior->PIT11_UmowaZlecWiekEmerytalny,
                                                        QStringLiteral("TPIT11_PrzychodUmowaZlecKraj"))),
          1000000);
    Ustaw(static_cast<TPFKwotowe*>(PierwszyPotomekKlasy(senior->PIT11_UmowaZlecWiekEmerytalny,
                                                        QStringLiteral("TPIT11_KosztyUmowaZlecKraj"))),
          200000);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* u = Ulgi(z, kdPod);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), 5000000);
    // Young revenue of 5000000 is admitted first, which leaves 8552800 - 5000000 = 3552800 for
    // senior revenue of 5000000 in total.
    EXPECT_EQ(G(u->RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalnyOgraniczone), 3552800);
    // The exempt share is 3552800 / 5000000 = 0.71056. Employment counts both its kinds of costs
    // together, 4000000 * 0.71056 = 2842240, and the contract gets 1000000 * 0.71056 = 710560.
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPWiekEmerytalny), 2842240);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny), 710560);
    // The taxable share is 0.28944 of each source: 868320 of the 3000000, and 289440 of each
    // 1000000. Employment with 50 % costs is kept apart from the other employment here, although
    // the exempt box above joins them.
    EXPECT_EQ(G(u->RazemPrzychodOpodatkowanySPWiekEmerytalny), 868320);
    EXPECT_EQ(G(u->RazemPrzychodOpodatkowanySP50ProcWiekEmerytalny), 289440);
    EXPECT_EQ(G(u->RazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny), 289440);
    // Costs are reduced by the same share as the revenue they belong to: 500000 * 0.28944 = 144720
    // and 200000 * 0.28944 = 57888.
    EXPECT_EQ(G(u->RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny), 144720);
    EXPECT_EQ(G(u->RazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny), 57888);
    EXPECT_TRUE(u->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny->GetEmpty());

    // Item 0 is the young person's PIT-11, as it was added first. After its removal the pointer
    // mlody must not be used; the senior form and the node remain.
    ASSERT_TRUE(z->RemoveItem(0));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(u->RazemPrzychodZwolnionySPUlgaDlaMlodych->GetEmpty());
    // Now 5000000 of senior revenue stands against a limit of 8552800, so both sources are wholly
    // exempt. The taxable boxes and the deductible costs have to be emptied, not left at their
    // former amounts.
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPWiekEmerytalny), 4000000);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny), 1000000);
    for (TPFKwotowe* b :
         {u->RazemPrzychodOpodatkowanySPWiekEmerytalny, u->RazemPrzychodOpodatkowanySP50ProcWiekEmerytalny,
          u->RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny,
          u->RazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny})
        EXPECT_TRUE(b->GetEmpty());
}

// A reloaded settlement marks every box as typed until its rule writes it again; the node writes its
// results anew even where the value stays, so saving again gives the same file.
TEST_F(Reliefs, ResultsAreMarkedCalculatedAgainAfterAReload) {
    auto* z = Zestaw(rroPodatnika);
    Ustaw(PIT11(z)->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 5000000);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* u = Ulgi(z, kdPod);
    // Checks the starting state: both boxes were written by the calculation before saving. Without
    // this the check after the reload would prove little.
    for (TPoleFormularza* b :
         {static_cast<TPoleFormularza*>(u->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn),
          static_cast<TPoleFormularza*>(u->RazemPrzychodZwolnionySPUlgaDlaMlodych)})
        ASSERT_EQ(b->GetLastUpdateBy(), lubCalculations) << b->ClassName().toStdString();
    pugi::xml_document doc;
    TZestawFormularzy* k = Kopia(z, doc);
    auto* v = Ulgi(k, kdPod);
    EXPECT_EQ(G(v->RazemPrzychodZwolnionySPUlgaDlaMlodych), 5000000);
    for (TPoleFormularza* b :
         {static_cast<TPoleFormularza*>(v->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn),
          static_cast<TPoleFormularza*>(v->RazemPrzychodZwolnionySPUlgaDlaMlodych)})
        EXPECT_EQ(b->GetLastUpdateBy(), lubCalculations) << b->ClassName().toStdString();
    // Compares the whole document, so a difference in a box's mark counts as much as a difference
    // in its amount.
    EXPECT_EQ(kit::Xml(k), kit::Xml(z));
}

TEST_F(Reliefs, MaternityOnlyFromVersion29AndPit11AOnlyWhenItIsThePit11A) {
    auto* z = Zestaw(rroPodatnika);
    // Three different amounts, 100000, 200000 and 300000, so that the total shows which forms were
    // counted.
    auto* stary = PIT11(z, kdPod, "28");
    Ustaw(stary->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148, 100000);
    auto* nowy = PIT11(z);
    Ustaw(nowy->PIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148, 200000);
    auto* a = Dodaj(z, "TPIT40A11A", kdPod);
    auto* zw = static_cast<TPFKwotowe*>(PierwszyPotomekKlasy(
        a, QStringLiteral("TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26LatZwolniony")));
    Ustaw(zw, 300000);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* u = Ulgi(z, kdPod);
    // 200000 is the version 29 form alone. The 100000 of version 28 and the 300000 of the
    // PIT-40A/11A are left out.
    EXPECT_EQ(G(u->RazemZasilekMacierzynskiZwolBezZalDo26Lat),
              200000); // a PIT-40A/11A with no title struck out
    // Striking out the PIT-40A title makes the form a PIT-11A, and its 300000 joins the 200000.
    // The version 28 amount still does not count.
    static_cast<TPFLogiczne*>(PierwszyPotomekKlasy(a, QStringLiteral("TSkresleniePIT40A")))->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(G(u->RazemZasilekMacierzynskiZwolBezZalDo26Lat), 500000);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych), 500000);
}

TEST_F(Reliefs, ExemptRevenueOfTheReturnLowersTheLimitAndCuts50PercentCosts) {
    auto* z = Zestaw(rroPodatnika);
    auto* skala = Dodaj<TSkalaTest>(z, "TSkalaTest", kdPod);
    auto* stos = skala->Dodatkowe->Osoba[kdPod]->StosPrac;
    // The box value and the own part are both set, as they have different readers: the value
    // drives the limit of 50 % costs, the own part drives the relief node.
    Ustaw(stos, 9000000);
    stos->Wlasna = QVariant::fromValue(Currency::FromRaw(9000000LL * 100));
    auto* f = PIT11(z);
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 1000000);
    Ustaw(f->SPKraj->Przychod50ProcKosztySPKraj, 8000000);
    Ustaw(f->SPKraj->Koszty50ProcSPKraj, 4000000);
    f->SP->RodzajStosKosztSP->Procentowe->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* p = Osoba(z, kdPod);
    auto* u = Ulgi(z, kdPod);
    // 9000000 of exempt revenue exceeds 8552800. The remaining limit is floored at 0, so the whole
    // 1000000 on the PIT-11 becomes taxable.
    EXPECT_EQ(G(u->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 0);
    EXPECT_EQ(G(u->RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych), 1000000);
    // The limit of 50 % costs is 12000000 less the exempt revenue, which counts up to 8552800 at
    // most: 12000000 - 8552800 = 3447200, not 3000000.
    EXPECT_EQ(p->LimitB655E03C().Raw / 100, 3447200);
    EXPECT_TRUE(p->F_2E8EBB10());
    // Holds because the costs of 4000000 exceed the limit of 3447200; the total keeps the full
    // amount and the limited box gets the cut one.
    EXPECT_TRUE(p->F_A1113B92());
    EXPECT_EQ(G(p->LaczneKosztySPIPrAutorFormWejsc), 4000000);
    EXPECT_EQ(G(p->Koszty50ProcSPKrajLimitowane), 3447200);
    // The split was applied, so the author's-rights box holds a written 0. An empty box would read
    // as -1.
    EXPECT_EQ(G(p->Koszty50ProcPrAutorKrajLimitowane), 0);
    const QString m7 = QStringLiteral("ograniczono do przysługującego limitu kosztów");
    // A pass with false computes the amounts but leaves this finding out. The branch is then
    // invalidated and calculated with true to bring the checks in.
    EXPECT_FALSE(Teksty(z).join(u'|').contains(m7));
    z->InvalidateBranch();
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(z, m7), errInfo) << Teksty(z).join(u'|').toStdString();

    // The own part typed on the return changes: the node runs again and the limit follows.
    const int runs = u->IloscObliczen();
    stos->Wlasna = QVariant::fromValue(Currency::FromRaw(5000000LL * 100));
    // Wlasna is a plain member and notifies nobody when it is assigned, so the node has to be
    // marked by hand. A real box does this by itself, as the next test shows.
    u->SetToCalculate(true);
    PrzeliczPrzelacznikUstawien(z, false);
    // 8552800 - 5000000 = 3552800, and the 1000000 on the PIT-11 now fits and turns exempt.
    EXPECT_EQ(G(u->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 3552800);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), 1000000);
    EXPECT_GT(u->IloscObliczen(), runs);
}

TEST_F(Reliefs, OnePit11BoxChangeRecomputesTheNodeOnce) {
    auto* z = Zestaw(rroPodatnika);
    auto* f = PIT11(z);
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 1000000);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* u = Ulgi(z, kdPod);
    const int runs = u->IloscObliczen();
    // Typing the amount is the only trigger here, with no explicit request to the node. The count
    // must rise by exactly one although many of the node's boxes depend on the change.
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 2000000);
    PrzeliczPrzelacznikUstawien(z, false);
    const int poZmianie = u->IloscObliczen();
    EXPECT_EQ(poZmianie, runs + 1);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), 2000000);
    // Nothing changed: nothing runs.
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(u->IloscObliczen(), poZmianie);
}

// Kind and row tests over the person's PIT-11 forms.
TEST_F(Reliefs, FiftyPercentCostTests) {
    auto* z = Zestaw(rroPodatnika);
    auto* p = Osoba(z, kdPod);
    // Without any PIT-11 the first test is false and the row test is already true, so an empty set
    // of forms must not be read as a conflict. The limit is the full 12000000.
    EXPECT_FALSE(p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB());
    EXPECT_TRUE(p->F_63760C4A_60E6_4b9d_AFDF_0B36575F5842());
    EXPECT_EQ(p->LimitB655E03C().Raw / 100, 12000000);

    auto* a = PIT11(z);
    Ustaw(a->SPKraj->KosztyFaktSPKraj, 100000);
    a->SP->RodzajStosKosztSP->Faktyczne->SetValue(true);
    a->SP->WierszPrzychodKosztyZKosztamiFaktSP->DolnePoz->SetValue(true);
    // With a single form using actual costs, the actual kind holds and the percentage kind does
    // not. No calculation pass is needed before these questions, as they read the forms' current
    // state.
    EXPECT_TRUE(p->F_530A1B11());
    EXPECT_TRUE(p->F_C75C0521_472C_4762_93DB_E9B00FCCEA4E());
    EXPECT_TRUE(p->F_B007243C());
    EXPECT_TRUE(p->F_63760C4A_60E6_4b9d_AFDF_0B36575F5842());
    EXPECT_FALSE(p->F_2E8EBB10());
    EXPECT_FALSE(p->F_9B58AFE3());

    // Exempt pkt 152 revenue in the upper row against taxed amounts in the lower row.
    Ustaw(a->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt[0], 50000);
    a->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154->GornePoz->SetValue(true);
    EXPECT_TRUE(p->F_4053F90F_8966_436b_BAEE_0AF22097F83D());
    EXPECT_TRUE(p->F_3DAB0080_3D43_4109_B8EB_90390B0BF452());
    EXPECT_FALSE(p->F_816908C9_0C32_4313_BEA7_41D8D07DCA2B());

    // A second PIT-11 with the percentage kind (the PIT-11 forms keep their choices equal unless the
    // user locks one): neither kind test holds, the check reports the mixture; pkt 148 in two rows.
    a->SP->RodzajStosKosztSP->SetCalcLockByUser(true);
    // Both locks are set before the second form gets its choices. Without them the forms would
    // take over each other's choice and the mixture under test would vanish.
    a->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->SetCalcLockByUser(true);
    auto* b = PIT11(z);
    Ustaw(b->PrAutor->Koszty50ProcPrAutorKraj, 100000);
    b->PrAutor->RodzajStosKosztPrAutor->Procentowe->SetValue(true);
    EXPECT_FALSE(p->F_2E8EBB10());
    EXPECT_FALSE(p->F_530A1B11());
    Ustaw(a->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148, 1000);
    a->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->DolnePoz->SetValue(true);
    Ustaw(b->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148, 1000);
    b->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->GornePoz->SetValue(true);
    // Form a has pkt 148 in the lower row and form b in the upper one, so the two tests of this
    // exemption's row give opposite answers.
    EXPECT_TRUE(p->F_A0EC9418_6963_4f6e_AA25_F3811BB34887());
    EXPECT_FALSE(p->F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4());
    // The second argument is true because the check's message is wanted, not just the amounts.
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(z, QStringLiteral("(50% czy faktyczne) jest RÓŻNY")), errMid)
        << Teksty(z).join(u'|').toStdString();
}

TEST_F(Reliefs, LimitOfFiftyPercentCostsAtTheEdge) {
    auto* z = Zestaw(rroPodatnika);
    auto* skala = Dodaj<TSkalaTest>(z, "TSkalaTest", kdPod);
    // Only the box value is set, without an own part, and the limit still falls to 12000000 -
    // 5000000 = 7000000.
    Ustaw(skala->Dodatkowe->Osoba[kdPod]->StosPrac, 5000000);
    auto* p = Osoba(z, kdPod);
    EXPECT_EQ(p->LimitB655E03C().Raw / 100, 7000000);
    auto* f = PIT11(z);
    Ustaw(f->SPKraj->Koszty50ProcSPKraj, 7000000);
    // Costs equal to the limit do not exceed it; one grosz more does. The answer changes without a
    // calculation pass between the two.
    EXPECT_FALSE(p->F_A1113B92());
    Ustaw(f->SPKraj->Koszty50ProcSPKraj, 7000001);
    EXPECT_TRUE(p->F_A1113B92());
}

TEST_F(Reliefs, ScholarshipExcessOverTheYearlyExemptAmount) {
    auto* z = Zestaw(rroPodatnika);
    Ustaw(PIT11(z)->PIT11_PrzychStypendiumArt21Ust1Pkt40b, 200000);
    auto* druga = PIT11(z);
    Ustaw(druga->PIT11_PrzychStypendiumArt21Ust1Pkt40b, 250000);
    PrzeliczPrzelacznikUstawien(z, false);
    // The amounts of both forms are summed before the exempt 380000 is deducted: 200000 + 250000 -
    // 380000 = 70000. Neither form exceeds it alone.
    EXPECT_EQ(G(Osoba(z, kdPod)->LacznaKwWyplStypendiumArt21Ust1Pkt40b), 70000);
    EXPECT_TRUE(Osoba(z, kdMal)->LacznaKwWyplStypendiumArt21Ust1Pkt40b->GetEmpty());
    // 200000 + 180000 is exactly 380000. With no excess the box is emptied and does not show 0.
    Ustaw(druga->PIT11_PrzychStypendiumArt21Ust1Pkt40b, 180000);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(Osoba(z, kdPod)->LacznaKwWyplStypendiumArt21Ust1Pkt40b->GetEmpty());
}

TEST_F(Reliefs, CivicDutyTotalFromSeveralPitRIsReleasedWhenOnlyOneIsLeft) {
    auto* z = Zestaw(rroPodatnika);
    auto* r1 = Dodaj<TPITR>(z, "TPITR", kdPod);
    auto* r2 = Dodaj<TPITR>(z, "TPITR", kdPod);
    // Both amounts fall in the same month, and the monthly exemption of 300000 applies to their
    // sum: 200000 + 150000 - 300000 = 50000. Each form on its own would stay below it.
    Ustaw(r1->Miesiac[2]->KwWolnaArt21Ust1Pkt17Kraj, 200000);
    Ustaw(r2->Miesiac[2]->KwWolnaArt21Ust1Pkt17Kraj, 150000);
    Ustaw(r1->Miesiac[2]->KwPoOdliczKwWolnychKraj, 0);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* p = Osoba(z, kdPod);
    EXPECT_EQ(G(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), 50000);

    // A PIT-11 with PIT-R revenue typed in without its PIT-R: the total goes, the box is told why.
    auto* f = PIT11(z);
    Ustaw(f->DzialOs->PrzychodDzialOsZPITRKraj, 10000);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj->GetEmpty());
    EXPECT_EQ(Waga(f->DzialOs->PrzychodDzialOsZPITRKraj, QStringLiteral("TYLKO na podstawie danych")),
              errLow);
    // Items are numbered in the order of adding: the two PIT-R forms are 0 and 1, the PIT-11 is 2.
    // Removing it has to bring the total back without any change to the PIT-R forms.
    ASSERT_TRUE(z->RemoveItem(2));

    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(G(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), 50000);
    // With one PIT-R left the total is released; a typed total stays.
    ASSERT_TRUE(z->RemoveItem(1));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj->GetEmpty());
    // With one PIT-R left the total is not computed, so the user may enter it. The next pass must
    // not clear a typed amount as it cleared the calculated one.
    Ustaw(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj, 12300);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(G(p->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), 12300);
}

TEST_F(Reliefs, LimitedCostsSplitBetweenEmploymentAndAuthorsRights) {
    auto* z = Zestaw(rroPodatnika);
    Dodaj<TSkalaTest>(z, "TSkalaTest", kdPod);
    auto* f = PIT11(z);
    // Costs of 10000000 and 5000000 make 15000000 against a limit of 12000000. Each is scaled by
    // 12 / 15, which gives 8000000 and 4000000.
    Ustaw(f->SPKraj->Koszty50ProcSPKraj, 10000000);
    f->SP->RodzajStosKosztSP->Procentowe->SetValue(true);
    Ustaw(f->PrAutor->Koszty50ProcPrAutorKraj, 5000000);
    f->PrAutor->RodzajStosKosztPrAutor->Procentowe->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, false);
    auto* p = Osoba(z, kdPod);
    EXPECT_EQ(G(p->Koszty50ProcSPKrajLimitowane), 8000000);
    EXPECT_EQ(G(p->Koszty50ProcPrAutorKrajLimitowane), 4000000);

    // An actual-costs section: the split no longer applies and the computed boxes are released.
    f->SP->RodzajStosKosztSP->Faktyczne->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_TRUE(p->Koszty50ProcSPKrajLimitowane->GetEmpty());
    EXPECT_TRUE(p->LaczneKosztySPIPrAutorFormWejsc->GetEmpty());
}

TEST_F(Reliefs, MissingReturnAndCapitalGainsChecks) {
    auto* z = Zestaw(rroPodatnika);
    auto* f = PIT11(z);
    Ustaw(f->SPKraj->PrzychodSP, 100000);
    auto* c = Dodaj(z, "TPIT8C", kdPod);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(z, QStringLiteral("Dołącz formularz PIT-37 lub PIT-36 do rozliczenia!")), errMid);
    // Waga gives -1 when no finding contains the text. The PIT-8C is attached but has nothing
    // selected, so it must not ask for a PIT-38 yet.
    EXPECT_EQ(Waga(z, QStringLiteral("Dołącz formularz PIT-38")), -1);
    // Only the wholly taxable option, no amounts: no finding; an amount brings it.
    static_cast<TEnumItem*>(PierwszyPotomekKlasy(c, QStringLiteral("TPodlegaOpodatkCalosc")))->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(z, QStringLiteral("Dołącz formularz PIT-38")), -1);
    // A cost alone is enough: the finding appears with no revenue entered on the PIT-8C.
    Ustaw(static_cast<TPFKwotowe*>(
              PierwszyPotomekKlasy(c, QStringLiteral("TPIT8C_KosztZbyciePapierWartoscArt19"))),
          1000);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(z, QStringLiteral("Dołącz formularz PIT-38")), errMid);
    Skala(z, kdPod);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(z, QStringLiteral("Dołącz formularz PIT-37 lub PIT-36 do rozliczenia!")), -1);
}

} // namespace ttax

namespace ttax {

// The PIT-11 row check of exempt 50 %-cost revenue that turned taxable asks the real aggregate.
TEST_F(Reliefs, Pit11RowCheckOfRevenueThatTurnedTaxableEndToEnd) {
    auto* z = Zestaw(rroPodatnika);
    Skala(z, kdPod);
    auto* f = PIT11(z);
    Ustaw(f->PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148, 10000000);
    PrzeliczPrzelacznikUstawien(z, true);
    auto* p = Osoba(z, kdPod);
    // The exempt revenue of 10000000 exceeds the limit by 10000000 - 8552800 = 1447200, and that
    // part is what makes the check fire.
    EXPECT_EQ(p->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych().Raw / 100, 1447200);
    EXPECT_TRUE(p->F_20CA764C_8F2B_4e21_93D4_D5B06427053A());
    EXPECT_TRUE(p->F_1F7C5313_783B_441b_A80D_9A7F0980E05A());
    const QString tekst = QStringLiteral("podlega opodatkowaniu, zaznacz kwadrat");
    EXPECT_EQ(Waga(f->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->DolnePoz, tekst), errMid);
    // Ticking the lower row is what the message asks for. The amounts stay the same, so the
    // finding can go only because of the tick.
    f->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->DolnePoz->SetValue(true);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_EQ(Waga(f->PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148->DolnePoz, tekst), -1);
}

} // namespace ttax

namespace ttax {

// Exempt revenue entered on the person's returns lowers the limit: a PIT-28 of the person (not its S
// variant), and on a joint scale return each spouse's own section.
TEST_F(Reliefs, ReturnsOfThePersonLowerTheLimit) {
    auto* z = Zestaw(rroMalzonkowRazem);
    auto* pit28 = PIT28(z, kdPod);
    Ustaw(pit28->PIT28_PrzychZwolnOdPodatArt21Ust1Pkt152, 1000000);
    auto* skala = Dodaj<TSkalaTest>(z, "TSkalaTest", kdPod);
    // Only the own part is set, in the spouse's section, while the return itself was added for
    // kdPod. The amount must lower the spouse's limit and leave the taxpayer's alone.
    skala->Dodatkowe->Osoba[kdMal]->StosPrac->Wlasna =
        QVariant::fromValue(Currency::FromRaw(2000000LL * 100));
    PrzeliczPrzelacznikUstawien(z, false);
    // 8552800 - 1000000 = 7552800 for the taxpayer from the PIT-28, and 8552800 - 2000000 =
    // 6552800 for the spouse from the scale return.
    EXPECT_EQ(G(Ulgi(z, kdPod)->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 7552800);
    EXPECT_EQ(G(Ulgi(z, kdMal)->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 6552800);
    NaS(pit28, true);
    // The node is marked by hand so that it reads the returns again after the PIT-28 became its S
    // variant. The full limit then comes back although the amount is still on the form.
    Ulgi(z, kdPod)->SetToCalculate(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(G(Ulgi(z, kdPod)->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 8552800);
    // Above the limit: the limit box stays at 0.
    skala->Dodatkowe->Osoba[kdMal]->StosPrac->Wlasna =
        QVariant::fromValue(Currency::FromRaw(10000000LL * 100));
    // Again a plain member was changed, so the spouse's node needs an explicit request.
    Ulgi(z, kdMal)->SetToCalculate(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(G(Ulgi(z, kdMal)->LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn), 0);
}

} // namespace ttax

#include "calc/y2022/info-pit36l/pit40a11a.h"

namespace ttax {

TEST_F(Reliefs, CrossFormChecksOfRowsActivityKindsAndPit40A) {
    using Ex2022::uPIT40A11A::TPIT40A11A;
    {
        // Two author's-rights sections with actual costs in different rows.
        auto* z = Zestaw(rroPodatnika);
        auto* a = PIT11(z);
        Ustaw(a->PrAutor->KosztyFaktPrAutorKraj, 100000);
        a->PrAutor->RodzajStosKosztPrAutor->Faktyczne->SetValue(true);
        a->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->DolnePoz->SetValue(true);
        // The lock keeps the lower row on this form when the second form picks the upper one;
        // otherwise the forms would equalise their rows and nothing would differ.
        a->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->SetCalcLockByUser(true);
        auto* b = PIT11(z);
        Ustaw(b->PrAutor->KosztyFaktPrAutorKraj, 100000);
        b->PrAutor->RodzajStosKosztPrAutor->Faktyczne->SetValue(true);
        b->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->SetValue(true);
        PrzeliczPrzelacznikUstawien(z, true);
        EXPECT_EQ(Waga(z, QStringLiteral("wiersza \"Prawa autorskie ...\") jest RÓŻNY")), errMid)
            << Teksty(z).join(u'|').toStdString();
        // Both forms use actual costs, so the check of the kind of costs must stay silent while
        // the check of the rows reports.
        EXPECT_EQ(Waga(z, QStringLiteral("(50% czy faktyczne)")), -1);
    }
    {
        // Personal activity of art. 13 pkt 8 with percentage costs, a contract over 26 with actual costs.
        auto* z = Zestaw(rroPodatnika);
        auto* a = PIT11(z);
        Ustaw(a->DzialOs->PrzychodDzialOsKraj, 100000);
        a->DzialOs->RodzajDzialWykOs->Art13Pkt8->SetValue(true);
        a->DzialOs->RodzajStosKosztDzialOsKraj->Procentowe->SetValue(true);
        a->DzialOs->RodzajStosKosztDzialOsKraj->SetCalcLockByUser(true);
        auto* b = PIT11(z);
        auto* umowa = b->PIT11_UmowaZlecPonad26Lat;
        Ustaw(static_cast<TPFKwotowe*>(
                  PierwszyPotomekKlasy(umowa, QStringLiteral("TPIT11_PrzychodUmowaZlecKraj"))),
              100000);
        // The search is nested: first the choice of cost kind, then its option for actual costs.
        // Searching the whole contract section by the option's name could stop at another choice
        // with an option of the same class.
        static_cast<TEnumItem*>(
            PierwszyPotomekKlasy(
                PierwszyPotomekKlasy(umowa, QStringLiteral("TPIT11_RodzajStosKosztUmowaZlecKraj")),
                QStringLiteral("TFaktyczne")))
            ->SetValue(true);
        PrzeliczPrzelacznikUstawien(z, true);
        EXPECT_EQ(Waga(z, QStringLiteral("art. 13 pkt 8 ustawy")), errMid)
            << Teksty(z).join(u'|').toStdString();
    }
    {
        // One PIT-40A with a revenue and no other form: M9 without a PIT-OP, nothing with one.
        auto* z = Zestaw(rroPodatnika);
        auto* a = Dodaj<TPIT40A11A>(z, "TPIT40A11A", kdPod);
        a->PIT40A11A_SkresleniePIT11A->SetValue(true);
        Ustaw(a->PrzychodEmerytKraj, 100000);
        PrzeliczPrzelacznikUstawien(z, true);
        // The text names PIT-OP as a third way out, so it does not match the message for a PIT-11,
        // which offers just PIT-37 and PIT-36.
        const QString m9 = QStringLiteral("Dołącz formularz PIT-37 lub PIT-36 lub PIT-OP do rozliczenia!");
        EXPECT_EQ(Waga(z, m9), errMid) << Teksty(z).join(u'|').toStdString();
        Dodaj(z, "TPITOP", kdPod);
        PrzeliczPrzelacznikUstawien(z, true);
        EXPECT_EQ(Waga(z, m9), -1);
    }
}

} // namespace ttax

namespace ttax {

TEST_F(Reliefs, ReEntrantRequestChangesNothing) {
    auto* z = Zestaw(rroPodatnika);
    auto* skala = Dodaj<TSkalaTest>(z, "TSkalaTest", kdPod);
    auto* u = Ulgi(z, kdPod);
    // From here on, reading this box makes it ask the same node to calculate, in the middle of
    // that node's own run.
    skala->Dodatkowe->Osoba[kdPod]->UmZlec->Wezel = u;
    auto* f = PIT11(z);
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 6000000);
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt[2], 4000001);
    const int przed = u->IloscObliczen();
    PrzeliczPrzelacznikUstawien(z, false);
    // Proves that the nested request was really made; without it the remaining expectations would
    // pass even if the node never read the box.
    EXPECT_GT(skala->Dodatkowe->Osoba[kdPod]->UmZlec->Wywolania, 0);
    // The nested request must not count as a run or disturb the one in progress. The amounts are
    // those of the first allocation case, 5131679 and 3421121.
    EXPECT_EQ(u->IloscObliczen(), przed + 1);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), 5131679);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPWiekEmerytalny), 3421121);
}

} // namespace ttax

namespace ttax {

TEST_F(Reliefs, AnExceptionLeavesTheNodeReadyForItsNextRun) {
    auto* z = Zestaw(rroPodatnika);
    auto* skala = Dodaj<TSkalaTest>(z, "TSkalaTest", kdPod);
    auto* u = Ulgi(z, kdPod);
    auto* f = PIT11(z);
    Ustaw(f->PIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148, 100000);
    skala->Dodatkowe->Osoba[kdPod]->UmZlec->Rzuc = true;
    // The exception has to leave the calculation pass and not be swallowed inside the node.
    EXPECT_ANY_THROW(PrzeliczPrzelacznikUstawien(z, false));
    skala->Dodatkowe->Osoba[kdPod]->UmZlec->Rzuc = false;
    // Requests the node again after the interrupted run. If a mark of a run in progress outlived
    // the exception, this request would be ignored like a re-entrant one and the 100000 would not
    // appear as exempt.
    u->SetToCalculate(true);
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(G(u->RazemPrzychodZwolnionySPUlgaDlaMlodych), 100000);
}

} // namespace ttax

#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

namespace ttax {

// The limit of 50 % costs reads the person's exempt employment revenue on the real scale return.
TEST_F(Reliefs, LimitOfFiftyPercentCostsOnTheRealReturn) {
    // A joint settlement with one scale return carrying both persons' sections, so each person's
    // limit has to come from that person's own section.
    auto* z = Zestaw(rroMalzonkowRazem);
    auto* r = Skala(z, kdPod);
    // The user's own rows of the exempt young-person revenue; the total sums its parts.
    r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdPod)
        ->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148Kraj->SumatorAdd(
            QVariant::fromValue(Currency::FromInt(90000)), QStringLiteral("moje"), false);
    r->DodatkoweInformacje->DodatkoweInformacjeOsoby(kdMal)
        ->PIT36PIT37_PrzychZwolnOdPodatStosPrac->Pkt148Kraj->SumatorAdd(
            QVariant::fromValue(Currency::FromInt(50000)), QStringLiteral("moje"), false);
    // The rows above are in whole zlotys, while the expectations below are in grosze: 90000 there
    // is 9000000 here.
    z->GlobalSettings()->PerformCalculations();
    // The taxpayer's 9000000 counts up to 8552800, so 12000000 - 8552800 = 3447200. The spouse's
    // 5000000 counts in full and leaves 7000000.
    EXPECT_EQ(Osoba(z, kdPod)->LimitB655E03C().Raw / 100, 3447200);
    EXPECT_EQ(Osoba(z, kdMal)->LimitB655E03C().Raw / 100, 7000000);
}

} // namespace ttax
