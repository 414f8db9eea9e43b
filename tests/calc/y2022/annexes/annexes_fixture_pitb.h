/*
 * Builds returns for annex tests: helpers add a form to a settlement, set the flags that say which
 * form and variant it is, and hang annexes on the list of the chosen person. The suite setup
 * registers the year's forms and fills two tables that tests share, the countries of the
 * dictionary module and the states of harmful competition. The return has to exist before an annex
 * can be added, and results are read after a calculation pass.
 */
#pragma once
// Returns for the PIT/B and PIT/IP tests: a PIT-36 of the return model and the linear-rate return; the real
// PIT/WZ gives the list sums PIT/IP reads.

#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "kit/calc_test_kit.h"

#include <gtest/gtest.h>

namespace annexes_pitb_test {

// The linear-rate return is the real one.
using TPIT36L = Ex2022::uPIT36L::TPIT36L;

using kit::Bledy;
using kit::Ile;
using kit::Niezgodna;
using kit::Odczyt;
using kit::Wpisz;
using kit::Zawiera;

class PitBFixture : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        RejestrujRokDlaSuity();
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        // The teardown leaves these countries in the dictionary, so a later suite in the same
        // process must not add them a second time.
        if (kraje.Count() == 0)
            for (auto [kod, nazwa] : {std::pair{"DE", "NIEMCY"}, {"AD", "ANDORA"}, {"FR", "FRANCJA"}})
                new TDMKraj(&kraje, QString::fromLatin1(kod), QString::fromLatin1(nazwa));
        // Set for the whole suite and emptied again in the teardown, so that Andora does not stay
        // listed for suites that run later.
        UstawPanstwaSzkodliwejKonkurencji(
            {{QStringLiteral("Andora"), QStringLiteral("Andora"), QDate(2017, 1, 1), QDate(), 0, 0}});
    }
    static void TearDownTestSuite() {
        UstawPanstwaSzkodliwejKonkurencji({});
        OddajRejestrSuity();
    }
    // A PIT-36 (or PIT-36S) of the taxpayer.
    TPITSkala* PIT36(bool pS = false, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        auto* r = Dodaj<TPITSkala>(Zestaw(pRodzaj), QStringLiteral("TPITSkala"));
        r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        // The variant sits in a second group of flags beside the PIT-36 flag itself, so both have
        // to be set before the pass.
        if (pS)
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        else
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        Przelicz(r);
        return r;
    }
    // Unlike PIT36, this runs no pass: the test calls Przelicz once its data is in.
    TPIT36L* PIT36L(bool pS = false) {
        auto* r = Dodaj<TPIT36L>(Zestaw(), QStringLiteral("TPIT36L"));
        (pS ? r->CzymJestem->JestemPIT36LS : r->CzymJestem->JestemPIT36L)->SetValue(true);
        return r;
    }
    static TPITB* DodajB(TPITSkala* r, TKogoDane k = kdPod) {
        auto* b = dynamic_cast<TPITB*>(r->RycoB->RycoBOsoby(k)->AddPITB());
        // A null from the cast is reported with the list's last error, but the null still goes
        // back to the caller.
        EXPECT_NE(b, nullptr) << r->RycoB->RycoBOsoby(k)->LastErrorMessage().toStdString();
        return b;
    }
    static TPITIP* DodajIP(TPITSkala* r, TKogoDane k = kdPod) {
        auto* ip = dynamic_cast<TPITIP*>(r->RycoIP->RycoIPOsoby(k)->AddPITIP());
        EXPECT_NE(ip, nullptr) << r->RycoIP->RycoIPOsoby(k)->LastErrorMessage().toStdString();
        return ip;
    }
    static TPITWZ* DodajWZ(TPITSkala* r, TKogoDane k = kdPod) {
        auto* wz = dynamic_cast<TPITWZ*>(r->RycoWZ->RycoWZOsoby(k)->AddPITWZ());
        EXPECT_NE(wz, nullptr) << r->RycoWZ->RycoWZOsoby(k)->LastErrorMessage().toStdString();
        return wz;
    }
    static void Wszystkie(TFormNode* n) {
        // The flag goes in first so that the pass right after it already runs with it.
        n->SetIsCheckAllErrors(true);
        Przelicz(n);
    }
};

} // namespace annexes_pitb_test
