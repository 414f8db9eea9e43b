// The pensioner's question on a page change: income shown only on a PIT-40A makes a PIT-37 or a PIT-OP,
// and the update cycle applies the answer.

#include "assistant/engine/form_control.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitop.h"
#include "calc/y2022/info-pit36l/pit40a11a.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_rows.h"
#include "engine_fixture.h"
#include "test_kit.h"

namespace test_pit40a_question {

using Ex2022::uPIT40A11A::TPIT40A11A;

// Answers the pensioner's question from a script and keeps the texts asked.
class TPytania : public TScriptDialogs {
public:
    uint8_t ShowDialogMantis0006357(const QString& Text) override {
        Teksty << Text;
        return Odpowiedz;
    }
    uint8_t Odpowiedz = 0;
    QStringList Teksty;
};

// A settlement with a crossed PIT-40A of the person (pension 30,000 zł) and the person's PIT-37 whose
// income is the same amount, held by a root with the scripted questions.
struct TRun {
    TIntfPtr<IDataTransferSet> Set;
    uAstSystem::TAsystent* Root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> Ref{static_cast<IAsystent*>(Root)};
    TPytania* Pytania = new TPytania;
    TIntfPtr<IAsystentDialogs> PytaniaRef{Pytania};
    TPIT40A11A* A = nullptr;
    THolder* Zwrot = nullptr;

    explicit TRun(TDataTransfer_RodzajRozliczenia pKind, TKogoDane pKogo = kdPod) : Set(NewSet(pKind)) {
        Root->SetAsystentDialogs(Pytania);
        Root->SetZestaw(Set.Get());
        Root->Update();
        A = dynamic_cast<TPIT40A11A*>(Add(THolderClass::THPIT40A11A, pKogo)->Form());
        A->PIT40A11A_SkresleniePIT11A->SetValue(true);
        A->PrzychodEmerytKraj->SetValue(Zl(30000));
        Zwrot = Add(THolderClass::THPITSkala, pKogo);
        TPoleFormularza* dochod = Skala()->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod;
        dochod->SetAsVariant(QVariant::fromValue(Zl(30000)));
        dochod->SetCalcLockByUser(true);
        Root->Update();
    }
    ~TRun() { Root->ReleseZestaw(); }
    THolder* Add(THolderClass pClass, TKogoDane pKogo, int pIndex = 0) {
        THolder* h = Root->Holder()->FHolder(pClass, pKogo, true, pIndex, rp_PIT37);
        EXPECT_TRUE(h && h->Form());
        h->Form()->SetCreatedByAsystent(false);
        return h;
    }
    // The PIT/O of the PIT-37, kept as the user's.
    TPITO* PITO() {
        THolder* o = Zwrot->FHolder(THolderClass::THPITO, kdPod, true, 0, rp_Default);
        EXPECT_TRUE(o && o->Form());
        o->Form()->SetCreatedByAsystent(false);
        return dynamic_cast<TPITO*>(o->Form());
    }
    bool Has(THolderClass pClass, TKogoDane pKogo) {
        return Root->Holder()->FHolder(pClass, pKogo, false, 0, rp_Default) != nullptr;
    }
    TPITSkala* Skala() { return dynamic_cast<TPITSkala*>(Zwrot->Form()); }
};

const QString kPytaniePodatnika = QStringLiteral(
    "Wykazano dochody tylko na PIT-40A dla podatnika.\r\nCzy utworzyć PIT-37 czy PIT-OP dla podatnika?");

TEST(Pit40aQuestion, IncomeOnlyOnAPit40aAsksAndTheAnswerMakesThePitOp) {
    for (uint8_t odpowiedz : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(odpowiedz));
        TRun run(rrPodatnika);
        ASSERT_TRUE(run.Root->DochodyTylkoNaPIT40A(kdPod));
        EXPECT_FALSE(run.Root->DochodyTylkoNaPIT40A(kdMal));
        run.Pytania->Odpowiedz = odpowiedz;
        run.Root->DoOnChangeBookmark();
        EXPECT_EQ(run.Pytania->Teksty, QStringList{kPytaniePodatnika});
        EXPECT_TRUE(run.Root->PytaniePIT40AZadane());
        EXPECT_FALSE(run.Root->PytaniePIT40AMalzonkaZadane());
        // PIT-OP: the PIT-37 goes and the statement comes; PIT-37: nothing changes.
        EXPECT_EQ(run.Has(THolderClass::THPITSkala, kdPod), odpowiedz == 0);
        EXPECT_EQ(run.Has(THolderClass::THPITOP, kdPod), odpowiedz == 1);
        // Later cycles keep applying the answer.
        run.Root->Update();
        EXPECT_EQ(run.Has(THolderClass::THPITOP, kdPod), odpowiedz == 1);
        EXPECT_EQ(run.Pytania->Teksty.size(), 1);
    }
}

TEST(Pit40aQuestion, AnythingBesideThePensionAsksNothing) {
    using Ex2022::PITOClasses::TWierszPITO;
    struct TCase {
        const char* Opis;
        std::function<void(TRun&)> Zmiana;
    };
    const TCase przypadki[] = {
        {"another income on the PIT-37",
         [](TRun& r) {
             r.Skala()->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod->SetAsVariant(
                 QVariant::fromValue(Zl(31000)));
         }},
        {"the PIT-40A part crossed too", [](TRun& r) { r.A->PIT40A11A_SkresleniePIT40A->SetValue(true); }},
        {"additions to the tax without a refunded health contribution",
         [](TRun& r) {
             TPoleFormularza* d = r.Skala()->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku;
             d->SetAsVariant(QVariant::fromValue(Zl(50)));
             d->SetCalcLockByUser(true);
         }},
        {"a PIT/O with a deduction of its own",
         [](TRun& r) {
             TPITO* pito = r.PITO();
             r.Root->Update();
             static_cast<TWierszPITO*>(
                 pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_Rehabilitacyjne)
                 ->Wpis->SetAsVariant(QVariant::fromValue(Zl(100)));
         }},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TRun run(rrPodatnika);
        c.Zmiana(run);
        EXPECT_FALSE(run.Root->DochodyTylkoNaPIT40A(kdPod));
        run.Root->DoOnChangeBookmark();
        EXPECT_TRUE(run.Pytania->Teksty.isEmpty());
        EXPECT_FALSE(run.Root->PytaniePIT40AZadane());
        EXPECT_TRUE(run.Has(THolderClass::THPITSkala, kdPod));
    }
}

TEST(Pit40aQuestion, APitOpAlreadyThereTakesThePlaceOfThePit37) {
    TRun run(rrPodatnika);
    THolder* op = run.Add(THolderClass::THPITOP, kdPod);
    dynamic_cast<TPITOP*>(op->Form())->PITOP_InneInformacje->SetValue(QStringLiteral("Przekazanie 1,5%"));
    TPITO* pito = run.PITO();
    run.Root->Update();
    // The answers write these boxes in every cycle; typed here as the last cycle left them.
    // A PIT/O that only repeats the refund of unduly received benefits of the pension form is no obstacle.
    run.A->ZwrotPotracenieArt34Ust10Ust10b->SetValue(Zl(200));
    static_cast<Ex2022::PITOClasses::TWierszPITO*>(
        pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)->PITO_ZwrotSwiadczen)
        ->Wpis->SetAsVariant(QVariant::fromValue(Zl(200)));
    ASSERT_TRUE(run.Root->DochodyTylkoNaPIT40A(kdPod));
    run.Root->DoOnChangeBookmark();
    EXPECT_TRUE(run.Pytania->Teksty.isEmpty());
    EXPECT_FALSE(run.Root->PytaniePIT40AZadane());
    // The user's PIT-37 is gone; the input forms may only bring back one of the assistant's own.
    THolder* h = run.Root->Holder()->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default);
    EXPECT_TRUE(!h || h->Form()->CreatedByAsystent());
    EXPECT_TRUE(run.Has(THolderClass::THPITOP, kdPod));
}

TEST(Pit40aQuestion, SpousesSeparatelyTheSpousesAnswerActsOnHerForms) {
    TRun run(rrMalzonkowOsobno, kdMal);
    // The taxpayer's own return with an income of his.
    auto* pod = dynamic_cast<TPITSkala*>(run.Add(THolderClass::THPITSkala, kdPod)->Form());
    ASSERT_NE(pod, nullptr);
    TPoleFormularza* dochod = pod->RazemDochodyMalzonkow->GetDochody(kdPod)->PIT36PIT37_RazemDochod;
    dochod->SetAsVariant(QVariant::fromValue(Zl(45000)));
    dochod->SetCalcLockByUser(true);
    EXPECT_FALSE(run.Root->DochodyTylkoNaPIT40A(kdPod));
    ASSERT_TRUE(run.Root->DochodyTylkoNaPIT40A(kdMal));
    run.Pytania->Odpowiedz = 1;
    run.Root->DoOnChangeBookmark();
    EXPECT_EQ(run.Pytania->Teksty,
              QStringList{QStringLiteral("Wykazano dochody tylko na PIT-40A dla małżonka.\r\n"
                                         "Czy utworzyć PIT-37 czy PIT-OP dla małżonka?")});
    EXPECT_TRUE(run.Root->PytaniePIT40AMalzonkaZadane());
    EXPECT_FALSE(run.Has(THolderClass::THPITSkala, kdMal));
    EXPECT_TRUE(run.Has(THolderClass::THPITOP, kdMal));
    EXPECT_TRUE(run.Has(THolderClass::THPITSkala, kdPod));
    EXPECT_FALSE(run.Has(THolderClass::THPITOP, kdPod));
}

} // namespace test_pit40a_question
