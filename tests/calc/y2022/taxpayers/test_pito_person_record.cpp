// The names and date of birth on a PIT/O reach a person's record only from PIT/O no. 1: the annex's number,
// as the window holds it, says so in the window and in the settlement opened anew alike.
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/info-pit36l/pit36l.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_list.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace test_pito_person_record {

using Ex2022::uPIT36L::TPIT36L;
using Ex2022::UPITClasses::TDaneIdentyfikacyjnePodatnika;

class IdentificationSynchroPITO : public TZestawyFixture {
protected:
    static void SetUpTestSuite() { RejestrujRokDlaSuity(); }
    static void TearDownTestSuite() { OddajRejestrSuity(); }

    // The first PIT/O of a PIT-36L or of a PIT-37 taxed individually.
    static TPITO* PITO(TZestawFormularzy* z, bool pPIT36L) {
        if (pPIT36L) {
            auto* f = ::Dodaj<TPIT36L>(z, QStringLiteral("TPIT36L"));
            return f ? dynamic_cast<TPITO*>(f->PIT36L_RycoO->AddItem()) : nullptr;
        }
        auto* r = ::Dodaj<TPITSkala>(z, QStringLiteral("TPITSkala"));
        if (!r) return nullptr;
        r->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        return dynamic_cast<TPITO*>(r->RycoO->AddPITO());
    }
    static TPFData* Data(TPITO* o, int pPozycja) {
        return o->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(pPozycja)->DataUrodzenia;
    }
    static TDaneIdentyfikacyjnePodatnika* Rekord(TFormNode* n, int pPozycja) {
        return Ex2022::RekordOsoby(n, pPozycja == 1 ? kdPod : kdMal);
    }
    // The settlement saved and opened anew, calculated.
    TZestawFormularzy* OtwartyNaNowo(TZestawFormularzy* z) {
        pugi::xml_document doc;
        z->SaveToDocument(doc);
        TZestawFormularzy* nowy = Zestaw();
        nowy->SetBuforDanychIdentyfikacyjnychAktywny(true);
        nowy->LoadFromNode(doc.document_element());
        Przelicz(nowy);
        return nowy;
    }
};

// A date typed on PIT/O no. 1 is the person's; on an annex the user numbered 2 it is the annex's own, and the
// file read back gives it to no record either, for the taxpayer's block and the spouse's.
TEST_F(IdentificationSynchroPITO, TheDateOnAnAnnexNumberedByHandFollowsItsNumber) {
    for (bool pit36l : {true, false})
        for (int pozycja : {1, 2})
            for (int numer : {1, 2}) {
                SCOPED_TRACE(std::string(pit36l ? "PIT-36L" : "PIT-37") + ", block " +
                             std::to_string(pozycja) + ", annex no. " + std::to_string(numer));
                TZestawFormularzy* z = Zestaw();
                z->SetBuforDanychIdentyfikacyjnychAktywny(true);
                TPITO* o = PITO(z, pit36l);
                ASSERT_TRUE(o);
                Przelicz(z);
                if (numer != 1) {
                    o->PITO_NrZalacznika->SetAsText(QString::number(numer));
                    o->PITO_NrZalacznika->SetCalcLockByUser(true);
                    Przelicz(z);
                    ASSERT_EQ(o->NumerZalacznika(), numer);
                }
                Data(o, pozycja)->SetDate(QDate(1944, 5, 14));
                Data(o, pozycja)->SetCalcLockByUser(true);
                Przelicz(z);
                const QDate wRekordzie = numer == 1 ? QDate(1944, 5, 14) : QDate();
                ASSERT_EQ(Rekord(o, pozycja)->DataUrodzenia->GetDate(), wRekordzie) << "in the window";

                TZestawFormularzy* nowy = OtwartyNaNowo(z);
                ASSERT_EQ(nowy->FormCount(), 1);
                TPITO* w = dynamic_cast<TPITO*>(
                    pit36l ? static_cast<TFormNode*>(
                                 static_cast<TPIT36L*>(nowy->FormAt(0))->PIT36L_RycoO->GetItem(0))
                           : static_cast<TPITSkala*>(nowy->FormAt(0))->RycoO->GetItem(0));
                ASSERT_TRUE(w);
                EXPECT_EQ(w->NumerZalacznika(), numer);
                EXPECT_EQ(Data(w, pozycja)->GetDate(), QDate(1944, 5, 14));
                EXPECT_EQ(Rekord(w, pozycja)->DataUrodzenia->GetDate(), wRekordzie) << "opened anew";
                EXPECT_TRUE(Rekord(w, 3 - pozycja)->DataUrodzenia->GetEmpty());
            }
}

// A number typed over PIT/O no. 1 holds only while the person stays in the box: the date typed next goes in
// while the annex is still numbered 2, then the rule numbers it 1 again and the date is the person's, in the
// window as in the settlement opened anew.
TEST_F(IdentificationSynchroPITO, ADateTypedWhileANumberTypedOverHoldsIsThePersonsOnceTheRuleTakesItBack) {
    for (bool pit36l : {true, false})
        for (int pozycja : {1, 2}) {
            SCOPED_TRACE(std::string(pit36l ? "PIT-36L" : "PIT-37") + ", block " + std::to_string(pozycja));
            TZestawFormularzy* z = Zestaw();
            z->SetBuforDanychIdentyfikacyjnychAktywny(true);
            TPITO* o = PITO(z, pit36l);
            ASSERT_TRUE(o);
            Przelicz(z);
            o->PITO_NrZalacznika->SetAsText(QStringLiteral("2"));
            Przelicz(z);
            ASSERT_EQ(o->NumerZalacznika(), 2) << "held while the person is in the box";
            Data(o, pozycja)->SetDate(QDate(1944, 5, 14));
            Przelicz(z);
            ASSERT_EQ(o->NumerZalacznika(), 1) << "the rule's again";
            EXPECT_EQ(Data(o, pozycja)->GetDate(), QDate(1944, 5, 14));
            EXPECT_EQ(Rekord(o, pozycja)->DataUrodzenia->GetDate(), QDate(1944, 5, 14)) << "in the window";
            EXPECT_TRUE(Rekord(o, 3 - pozycja)->DataUrodzenia->GetEmpty());

            TZestawFormularzy* nowy = OtwartyNaNowo(z);
            EXPECT_EQ(
                Ex2022::RekordOsoby(nowy->FormAt(0), pozycja == 1 ? kdPod : kdMal)->DataUrodzenia->GetDate(),
                QDate(1944, 5, 14))
                << "opened anew";
        }
}

} // namespace test_pito_person_record
