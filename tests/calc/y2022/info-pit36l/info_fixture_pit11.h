/*
 * Lets PIT-11 tests run real forms against a stub that answers their questions about the person.
 * The suite registers the stub aggregate as the TPodatnicy node before any set is built, so sets
 * from Zestaw carry it, and Osoba hands a test the person whose public fields it can change. The
 * test then adds a form with PIT11 and reads amounts and messages through the static helpers.
 */
#pragma once
// A form set with the real PIT-11 and PIT-R forms and a small person aggregate whose answers a test sets.

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit11.h"
#include "calc/y2022/info-pit36l/pitr.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace tpit11 {

using Ex2022::uPIT11::TPIT11;
using Ex2022::uPITR::TPITR;

class TTestowyPodatnik : public TFormNode, public ICalcPodatnik {
public:
    using TFormNode::TFormNode;
    TFormNode* PITSkala() override { return nullptr; }
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override { return {}; }
    bool PIT11Istnieje() override { return FPIT11Istnieje; }
    TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() override { return Podzial[0]; }
    TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto() override { return Podzial[1]; }
    TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto() override { return Podzial[2]; }
    // Fixed at false, unlike the PIT-37 answer below, which a test can switch.
    bool PIT36Istnieje() override { return false; }
    bool PIT37Istnieje() override { return FPIT37; }
    bool Check1() override { return FCheck1; }
    // This query and the next both answer from FWzorzecB, so a test can switch them only together.
    bool F_20CA764C_8F2B_4e21_93D4_D5B06427053A() override { return FWzorzecB; }
    bool F_1F7C5313_783B_441b_A80D_9A7F0980E05A() override { return FWzorzecB; }
    Currency RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny() override { return FSenior; }

    bool FPIT11Istnieje = false, FPIT37 = false, FCheck1 = false, FWzorzecB = false;
    Currency FSenior;
    // The index ties each box to one of the getters above, so the order matters. The entries are
    // null until InitializeChilds runs.
    TPFLogiczne* Podzial[3] = {};

protected:
    void InitializeChilds() override {
        for (TPFLogiczne*& p : Podzial)
            p = CreateObj<TPFLogiczne>(this);
    }
};

class TTestowiPodatnicy : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod ? Pod : k == kdMal ? Mal : nullptr; }
    TTestowyPodatnik* Pod = nullptr;
    TTestowyPodatnik* Mal = nullptr;

protected:
    void InitializeChilds() override {
        Pod = CreateObj<TTestowyPodatnik>(this);
        Mal = CreateObj<TTestowyPodatnik>(this);
    }
};

class PIT11Test : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        // Comes before the registrations and is paired with OddajRejestrSuity in
        // TearDownTestSuite, so keep the two together.
        ZachowajRejestrSuity();
        RejestrujKlasyInfoPIT36L();
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"),
                              [](TFormNode* p) { return TFormNode::CreateObj<TTestowiPodatnicy>(p); });
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj = rroMalzonkowOsobno) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    TPIT11* PIT11(TZestawFormularzy* z, TKogoDane pKogo = kdPod,
                  const QString& pWersja = QStringLiteral("29")) {
        auto* f = dynamic_cast<TPIT11*>(z->AddForm(QStringLiteral("TPIT11"), pKogo));
        // EXPECT_NE does not stop the test, so after a failed AddForm the caller gets null and has
        // to allow for it.
        EXPECT_NE(f, nullptr) << z->LastErrorMessage().toStdString();
        if (f) f->SetVersion(pWersja);
        return f;
    }
    static TTestowyPodatnik* Osoba(TZestawFormularzy* z, TKogoDane k) {
        // The unchecked cast relies on the stub registered in SetUpTestSuite. Any person other
        // than kdPod is answered with Mal.
        auto* p = static_cast<TTestowiPodatnicy*>(z->Podatnicy);
        return k == kdPod ? p->Pod : p->Mal;
    }
    // n only leads to the global settings; the switch is not set on the node itself.
    static void Sprawdzaj(TFormNode* n, bool v) { n->GlobalSettings()->SetCheckAllErrors(v); }
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    static QString Tekst(TFormNode* n) { return Teksty(n).join(QStringLiteral(" | ")); }
    static bool Ma(TFormNode* n, const QString& pFragment) { return Tekst(n).contains(pFragment); }
    // An empty box gives -1, which keeps it apart from a typed zero. The integer division drops
    // the remainder: Raw 123456 gives 1234.
    static int64_t Grosze(TPFKwotowe* p) { return p->GetEmpty() ? -1 : p->GetValue().Raw / 100; }
};

} // namespace tpit11
