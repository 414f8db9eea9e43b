/*
 * Exercises the block that passes 1.5% of the tax due to a chosen organisation. A small return
 * class holds a tax box and the block; the tests set the tax, fill in the number or a ceiling,
 * recalculate the set and then read values and error texts. The fixture gives its block a lookup
 * that knows a single organisation and fixes today's date, because the default organisation
 * depends on a deadline. The date is process-wide, so it is reset after the tests, and sets
 * created inside a test are freed there.
 */
#include "calc/framework/clock.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/opp.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/result_boxes.h"
#include "test_kit.h"

#include <gtest/gtest.h>

namespace opp_test {

// A return's own tax-due box and a return holding the block, as the returns of the year provide them.
class TPIT28_Podatek : public Ex2022::UPITClasses::TPodatekNalezny {
public:
    using TPodatekNalezny::TPodatekNalezny;
};
class TPIT28 : public TFormularzKogoData {
public:
    TPIT28(TFormNode* AParent, TKogoDane AKogo) : TFormularzKogoData(AParent, AKogo) {}
    // Answers from a plain flag, so a test can turn the return into a correction without filling
    // in any box.
    bool IsKorekta() override { return Korekta; }
    bool Korekta = false;
    TPIT28_Podatek* Podatek = nullptr;
    TOPP* OPP = nullptr;

protected:
    void InitializeChilds() override {
        // The base part is built first, then the tax box and the block are created with this
        // return as their parent.
        TFormularzKogoData::InitializeChilds();
        Podatek = CreateObj<TPIT28_Podatek>(this);
        OPP = CreateObj<TOPP>(this);
    }
};

class OppShare : public ::testing::Test {
protected:
    void SetUp() override {
        FZestaw = TZestawFormularzy::Create(rroPodatnika);
        FForm = TFormNode::CreateObj<TPIT28>(FZestaw, kdPod);
        FOpp = FForm->OPP;
        // Stands in for the organisation list of this block only. For another number it returns
        // false and leaves both outputs as they were; sets created inside a test do not get this
        // lookup.
        FOpp->SetWyszukiwanie([](const QString& krs, QString& nazwa, QString& miejscowosc) {
            if (krs != QLatin1String("0000012345")) return false;
            nazwa = QStringLiteral("Fundacja Pomocy");
            miejscowosc = QStringLiteral("Kraków");
            return true;
        });
        // Lies well before the end of May, where the rule for the default organisation changes.
        SetRycoToday(QDate(2023, 3, 1));
    }
    void TearDown() override {
        // An empty date replaces the fixed one, so that later tests do not run under this
        // fixture's calendar.
        SetRycoToday(QDate());
        FZestaw->Free();
    }
    // Collects the texts in the order the node holds them, so a comparison with a whole list also
    // checks that no further message is present.
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    TZestawFormularzy* FZestaw = nullptr;
    TPIT28* FForm = nullptr;
    TOPP* FOpp = nullptr;
};

TEST_F(OppShare, MaximumIsOneAndHalfPercentTowardZero) {
    FForm->Podatek->SetValue(Currency::FromDouble(1234.56));
    // 1.5% of 1234.56 is 18.5184. The result is cut down to full tens of groszy, giving 18.50;
    // cutting to single groszy would give 18.51.
    EXPECT_EQ(FOpp->MaxKwotaOPP(), Currency::FromDouble(18.50));
}

TEST_F(OppShare, TypedNumberIsPaddedAndNamed) {
    FForm->Podatek->SetValue(Currency::FromInt(1000));
    // Set before the number; the recalculation is expected to empty it again.
    FOpp->CelSzczegolowyOPP->SetValue(QStringLiteral("cel"));
    FOpp->KRSOPP->SetValue(QStringLiteral("12345"));
    Przelicz(FZestaw);
    EXPECT_EQ(FOpp->KRSOPP->GetValue(), "0000012345");
    // The name and the place returned by the lookup are joined with a space.
    EXPECT_EQ(FOpp->KRSOPP->NazwaOPP->GetValue(), "Fundacja Pomocy Kraków");
    EXPECT_TRUE(FOpp->CelSzczegolowyOPP->GetValue().isEmpty());
    EXPECT_EQ(FOpp->WnioskowanaKwotaOPP->GetValue(), Currency::FromInt(15));
}

TEST_F(OppShare, CeilingLimitsTheRequestedAmount) {
    FForm->Podatek->SetValue(Currency::FromDouble(1234.56));
    FOpp->KRSOPP->SetValue(QStringLiteral("0000012345"));
    FZestaw->GlobalSettings()->SetCheckAllErrors(true);
    // The ceiling is a node below the requested amount and carries its own messages.
    auto* pulap = FOpp->WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax;
    pulap->SetValue(Currency::FromInt(10));
    Przelicz(FZestaw);
    // The lower of the two wins: the maximum is 18.50 and the ceiling 10, so 10 is requested. With
    // a ceiling of 20 further down, the maximum of 18.50 applies.
    EXPECT_EQ(FOpp->WnioskowanaKwotaOPP->GetValue(), Currency::FromInt(10));
    ASSERT_EQ(pulap->ErrorCount(), 1);
    EXPECT_EQ(pulap->GetErrors()->GetError(0)->GetWeight(), errInfo);
    // The note quotes the amount that could have been given, not the ceiling.
    EXPECT_TRUE(Teksty(pulap).first().contains("18,50 zł"));
    pulap->SetValue(Currency::FromInt(20));
    Przelicz(FZestaw);
    EXPECT_EQ(FOpp->WnioskowanaKwotaOPP->GetValue(), Currency::FromDouble(18.50));
}

TEST_F(OppShare, DefaultOrganisationUntilTheDeadline) {
    struct Case {
        QDate Dzis;
        bool Korekta;
        bool Wpisana;
    };
    // 31 May is the last day on which the default is filled in and 1 June is too late, but a
    // correction still receives it on 30 June.
    for (const Case& c : {Case{QDate(2023, 5, 31), false, true}, Case{QDate(2023, 6, 1), false, false},
                          Case{QDate(2023, 6, 30), true, true}}) {
        SetRycoToday(c.Dzis);
        // A set of its own for each date, so that a number filled in by one case cannot carry over
        // to the next.
        auto* zestaw = TZestawFormularzy::Create(rroPodatnika);
        zestaw->OPP_DefaultKRS->SetValue(QStringLiteral("0000012345"));
        zestaw->OPP_DefaultName->SetValue(QStringLiteral("Fundacja Pomocy"));
        auto* form = TFormNode::CreateObj<TPIT28>(zestaw, kdPod);
        form->Korekta = c.Korekta;
        form->Podatek->SetValue(Currency::FromInt(1000));
        zestaw->GlobalSettings()->PerformCalculations();
        // Expectations here do not end the test on failure, so the Free at the end of the loop is
        // still reached; an ASSERT would skip it.
        EXPECT_EQ(form->OPP->KRSOPP->GetValue() == "0000012345", c.Wpisana)
            << c.Dzis.toString().toStdString();
        if (c.Wpisana) {
            // Without tax the default filled in by the calculation goes away again.
            form->Podatek->SetValue(Currency());
            zestaw->GlobalSettings()->PerformCalculations();
            EXPECT_TRUE(form->OPP->KRSOPP->GetValue().isEmpty());
            EXPECT_TRUE(form->OPP->KRSOPP->NazwaOPP->GetValue().isEmpty());
        }
        zestaw->Free();
    }
}

TEST_F(OppShare, ChecksOfTheBlock) {
    FZestaw->GlobalSettings()->SetCheckAllErrors(true);
    FForm->Podatek->SetValue(Currency::FromInt(1000));
    Przelicz(FZestaw);
    // No organisation: the suggestion, unless a ceiling of 0 says no.
    ASSERT_EQ(FOpp->KRSOPP->ErrorCount(), 1);
    EXPECT_TRUE(Teksty(FOpp->KRSOPP)
                    .first()
                    .contains("1,5% podatku należnego! Dla OPP możesz przeznaczyć 15,00 zł!"));
    // Currency() is an entered zero, which differs from the untouched ceiling above. It stays for
    // the rest of the test and silences the suggestion, not the checks of the number.
    FOpp->WnioskowanaKwotaOPP->ppWnioskowanaKwotaOPPmax->SetValue(Currency());
    Przelicz(FZestaw);
    EXPECT_EQ(FOpp->KRSOPP->ErrorCount(), 0);
    // A number of the wrong form, whatever the list holds.
    for (const char* zly : {"999", "12ab", "00001234567", "0000 12345"}) {
        FOpp->KRSOPP->SetValue(QString::fromUtf8(zly));
        Przelicz(FZestaw);
        EXPECT_EQ(Teksty(FOpp->KRSOPP), QStringList{"Numer KRS składa się z 10 cyfr (np. 0000123456)."})
            << zly;
    }
    // A number the list does not hold.
    FOpp->KRSOPP->SetValue(QStringLiteral("0000099999"));
    Przelicz(FZestaw);
    EXPECT_EQ(Teksty(FOpp->KRSOPP),
              QStringList{"Wpisany numer KRS nie został odnaleziony w aktualnym wykazie "
                          "prowadzonym na podstawie odrębnych przepisów."});
    EXPECT_TRUE(FOpp->KRSOPP->NazwaOPP->GetValue().isEmpty());
    // Data of the request without any tax.
    FForm->Podatek->SetValue(Currency());
    FOpp->PrzekazanieOPPDanych->SetValue(true);
    Przelicz(FZestaw);
    // A single message remains: the one about the request takes the place of the one about the
    // number not being found.
    EXPECT_EQ(FOpp->KRSOPP->ErrorCount(), 1);
    EXPECT_TRUE(Teksty(FOpp->KRSOPP).first().startsWith("Podano dane dotyczące wniosku"));
}

TEST_F(OppShare, WithoutAnOrganisationListNothingIsFoundAndNoNumberIsBlamedForIt) {
    QString nazwa, miejscowosc;
    // With no list loaded the search reports false and leaves both outputs empty, the same answer
    // as for an unknown number; WykazOPPWczytany tells the two cases apart.
    EXPECT_FALSE(WyszukajOPPWWykazie(QStringLiteral("0000012345"), nazwa, miejscowosc));
    EXPECT_TRUE(nazwa.isEmpty());
    EXPECT_FALSE(WykazOPPWczytany());
    // The block of a return that looks in the program's own (missing) list.
    auto* zestaw = TZestawFormularzy::Create(rroPodatnika);
    auto* form = TFormNode::CreateObj<TPIT28>(zestaw, kdPod);
    zestaw->GlobalSettings()->SetCheckAllErrors(true);
    form->Podatek->SetValue(Currency::FromInt(1000));
    form->OPP->KRSOPP->SetValue(QStringLiteral("0000123456"));
    zestaw->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(Teksty(form->OPP->KRSOPP), QStringList());
    // The amount is still requested for a number that could not be looked up: 1.5% of 1000 is 15.
    EXPECT_EQ(form->OPP->WnioskowanaKwotaOPP->GetValue(), Currency::FromInt(15));
    // The check of the form needs no list, so it still applies.
    form->OPP->KRSOPP->SetValue(QStringLiteral("12ab"));
    zestaw->GlobalSettings()->PerformCalculations();
    EXPECT_EQ(Teksty(form->OPP->KRSOPP), QStringList{"Numer KRS składa się z 10 cyfr (np. 0000123456)."});
    zestaw->Free();
}

} // namespace opp_test
