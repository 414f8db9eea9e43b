/*
 * Prepares returns and shared dictionaries for annex tests: the suite setup registers the year's
 * forms and adds the countries and the branch number that are still lacking, and the helpers
 * create a return or hang a PIT/DS on a person's list. The constructor sets an inherited flag anew
 * for each test, while the dictionary entries outlive the suite, as the teardown gives back only
 * the registry.
 */
#pragma once
// A PIT-36 and a small linear-rate return with the real PIT/DS, PIT/MIT, PIT/NZI and PIT/PM annex lists.

#include "calc/framework/dictionary_module.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace pitds_fixture {

// The linear-rate return is the real one.
using TPIT36L = Ex2022::uPIT36L::TPIT36L;

using kit::Bledy;
using kit::Ile;
using kit::Niezgodna;
using kit::Odczyt;
using kit::Wpisz;
using kit::Zawiera;

class PitDSFixture : public TZestawyFixture {
protected:
    PitDSFixture() { FSprawdzWszystko = true; }
    static void SetUpTestSuite() {
        RejestrujRokDlaSuity();
        TDMKraje& ue = GetDictionaryModule()->KrajeUE();
        if (ue.Count() == 0)
            for (auto [kod, nazwa] : {std::pair{"DE", "NIEMCY"}, {"AT", "AUSTRIA"}})
                new TDMKraj(&ue, QString::fromLatin1(kod), QString::fromLatin1(nazwa));
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        // A list that another suite filled earlier is kept as it is, even if its countries differ:
        // PitBFixture, for one, also puts ANDORA here.
        if (kraje.Count() == 0)
            for (auto [kod, nazwa] : {std::pair{"DE", "NIEMCY"}, {"FR", "FRANCJA"}})
                new TDMKraj(&kraje, QString::fromLatin1(kod), QString::fromLatin1(nazwa));
        // A branch number with a letter, to show the lookup ignores the letter case.
        TDMNumerWyboruDSPRList& l = GetDictionaryModule()->NumerWyboruDSPRRecords();
        // This list may hold other entries, so a count of zero is no test for it and the scan
        // looks for the number itself. The comparison is exact: an entry "9a" would not stop "9A"
        // from being added.
        bool jest = false;
        for (int i = 0; i < l.Count(); ++i)
            jest = jest || l.GetItem(i)->Numer == QLatin1String("9A");
        if (!jest) new TDMNumerWyboruDSPR(&l, 2, QStringLiteral("9A"), QStringLiteral("Dział próbny"));
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    TPITSkala* PIT36(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        auto* r = Dodaj<TPITSkala>(Zestaw(pRodzaj), QStringLiteral("TPITSkala"));
        r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        // Both flags are in place before this pass, so annexes are added to a return whose kind is
        // settled.
        Przelicz(r);
        return r;
    }
    TPIT36L* PIT36L() {
        // No variant flag is set and no pass is run, so the test gets the return just as Dodaj
        // made it.
        auto* r = Dodaj<TPIT36L>(Zestaw(), QStringLiteral("TPIT36L"));
        return r;
    }
    static TPITDS* DodajDS(TPITSkala* r, TKogoDane k = kdPod) {
        auto* d = dynamic_cast<TPITDS*>(r->RycoDS->RycoDSOsoby(k)->AddPITDS());
        EXPECT_NE(d, nullptr) << r->RycoDS->RycoDSOsoby(k)->LastErrorMessage().toStdString();
        return d;
    }
};

} // namespace pitds_fixture
