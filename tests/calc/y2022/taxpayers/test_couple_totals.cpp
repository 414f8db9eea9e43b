/*
 * Builds tax returns in memory, types amounts into their PIT/O annexes, recalculates the whole
 * form set and checks the per-person totals and the messages that result. Each test takes a form
 * set from the fixture, fills rows through the `CoupleTotals` helpers, runs
 * `PrzeliczPrzelacznikUstawien`, and only then reads totals with `Suma` or searches message texts
 * with `Ma`. The flag passed to the recalculation selects the check-all mode, on which some of the
 * messages depend. Amounts are whole grosze, converted by `Gr`.
 */
#include "kit/calc_test_kit.h"
#include "taxpayers_fixture.h"

#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/pito/pito_rows.h"

#include <functional>

namespace ttax {
namespace {

// Looks the person up by the group's own `GetKogoDane`, not by position, and takes the group's
// first child as the amount. Gives nullptr when no group matches or that child is not a
// `TPFKwotowe`; the tests dereference the result directly, so a missing group crashes instead of
// failing an expectation.
TPFKwotowe* Suma(TFormNode* pPara, TKogoDane k) {
    for (int i = 0; i < pPara->ChildCount(); ++i) {
        auto* g = dynamic_cast<TFormulKogoData*>(pPara->GetChilds(i));
        if (g && g->GetKogoDane() == k) return dynamic_cast<TPFKwotowe*>(g->GetChilds(0));
    }
    return nullptr;
}

// `%1` takes the optional name with its leading space and brackets, as in " (Jan Kowalski)"; an
// empty argument gives the nameless wording.
const QString kIKZE =
    QStringLiteral("Suma wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE) danej "
                   "osoby fizycznej%1 wykazanych w PIT/O przekracza limit 7106,40 zł.");
const QString kMaloletniBezZeznania = QStringLiteral("Nie załączono PIT-36 / PIT-37 dla małoletniego");
// Cannot match the ordinary limit message above, which spells the account name out and puts IKZE
// in brackets, so the two checks can be told apart by text.
const QString kMaloletniPonadDochod = QStringLiteral("Suma wpłat na IKZE danej osoby fizycznej");

class CoupleTotals : public Taxpayers {
protected:
    static void SetUpTestSuite() { Taxpayers::SetUpTestSuite(); }
    // PIT/O no. 1 of the return, added on first use.
    static ::TPITO* PITO(TPIT28* f) {
        // Adding only when the list is empty lets several helpers in one test write to the same
        // annex.
        if (f->PIT28_RycoO->Count() == 0) f->PIT28_RycoO->AddPITO();
        return dynamic_cast<::TPITO*>(f->PIT28_RycoO->GetItem(0));
    }
    // The person's row of part B, typed as the user's: the aggregate sums what it holds, whatever its caps.
    static void Wiersz(TPIT28* f, TKogoDane k,
                       TKwota2Nieujemna* Ex2022::PITOClasses::TOdliczeniaOdDochodu::*pWiersz,
                       int64_t pGrosze) {
        // The row is picked by a pointer to member, so one helper serves every deduction row of
        // this type in either person's column.
        TKwota2Nieujemna* w = PITO(f)->OdliczeniaOdDochoduOsoby(k)->*pWiersz;
        w->SetValue(Gr(pGrosze));
        w->SetCalcLockByUser(true);
    }
    static void IKZE(TPIT28* f, TKogoDane k, int64_t pGrosze) {
        Wiersz(f, k, &Ex2022::PITOClasses::TOdliczeniaOdDochodu::PITO_WplatyNaIKZE, pGrosze);
    }
    static void Internet(TPIT28* f, TKogoDane k, int64_t pGrosze) {
        Wiersz(f, k, &Ex2022::PITOClasses::TOdliczeniaOdDochodu::PITO_UlgaInternetowa, pGrosze);
    }
    static void Dzialalnosc(TPIT28* f, TKogoDane k, bool pTak) {
        // The flag belongs to the concrete row class while the column declares a more general
        // type, hence the downcast; it holds only while this row is created as
        // `TPITO_WplatyNaIKZE`.
        static_cast<Ex2022::PITOClasses::TPITO_WplatyNaIKZE*>(
            PITO(f)->OdliczeniaOdDochoduOsoby(k)->PITO_WplatyNaIKZE)
            ->PITO_ppWplatyNaIKZEProwadzPozarolDzial->SetValue(pTak);
    }
    // The birth date on the PIT/O, kept as typed.
    static void Urodzenie(TPIT28* f, TKogoDane k, QDate pData) {
        TPFData* d = PITO(f)->DaneIdentyfikacyjne->DaneIdentyfikacyjneOsoby(k)->DataUrodzenia;
        d->SetDate(pData);
        d->SetCalcLockByUser(true);
    }
    // Searches all texts below the node as one joined string, so it tells whether a message exists
    // but not which person or form it is attached to.
    static bool Ma(TFormNode* n, const QString& pFragment) {
        return Teksty(n).join(QStringLiteral(" | ")).contains(pFragment);
    }
};

TEST_F(CoupleTotals, NodesAndCaptions) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    for (TFormNode* para : {z->WplatyNaIKZEOgolem, z->UlgaInternetowaDoOdliczeniaOgolemMalzonkow,
                            z->IndywidualnaKwUlgiNaDzieci}) {
        // Must be an ASSERT, because the lines below index both children.
        ASSERT_EQ(para->ChildCount(), 2);
        EXPECT_EQ(para->GetChilds(0)->GetCaption(), QStringLiteral("Dane podatnika"));
        EXPECT_EQ(para->GetChilds(1)->GetCaption(), QStringLiteral("Dane małżonka"));
        for (TKogoDane k : {kdPod, kdMal})
            EXPECT_TRUE(Suma(para, k)->ZmiennaFormularza());
    }
    EXPECT_EQ(z->WplatyNaIKZEOgolem->ClassName(), QStringLiteral("TWplatyNaIKZEOgolemMalzonkow"));
    EXPECT_EQ(Suma(z->WplatyNaIKZEOgolem, kdPod)->ClassName(), QStringLiteral("TWplatyNaIKZEOgolem"));
    EXPECT_EQ(Suma(z->UlgaInternetowaDoOdliczeniaOgolemMalzonkow, kdMal)->GetContextData(),
              QStringLiteral("{7DFE8B52-8F1D-426B-B12E-18ADF556493F}"));
}

TEST_F(CoupleTotals, NoPitOLeavesBothTotalsEmpty) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPIT28* mal = PIT28(z, kdMal);
    // 9,000 zł is above the 7,106.40 zł limit, so if this column leaked into the taxpayer's total,
    // the limit message would show as well as a non-empty total.
    IKZE(mal, kdPod, 900000); // the taxpayer's column of the spouse's annex
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Suma(z->WplatyNaIKZEOgolem, kdPod)->GetEmpty());
    EXPECT_TRUE(Suma(z->UlgaInternetowaDoOdliczeniaOgolemMalzonkow, kdPod)->GetEmpty());
    EXPECT_FALSE(Ma(z, QStringLiteral("przekracza limit")));
}

TEST_F(CoupleTotals, IkzeLimitsOfAnAdult) {
    // Amounts come in pairs, exactly at the limit and one grosz over, to pin the comparison as
    // strictly greater. Business activity raises the limit from 7,106.40 to 10,659.60 zł.
    struct {
        int64_t grosze;
        bool dzialalnosc;
        bool imie;
        const char* oczekiwany; // fragment, nullptr: no limit message
    } const cases[] = {
        {710640, false, false, nullptr},
        {710641, false, false, "osoby fizycznej wykazanych w PIT/O przekracza limit 7106,40 zł."},
        {710641, false, true,
         "osoby fizycznej (Jan Kowalski) wykazanych w PIT/O przekracza limit 7106,40 zł."},
        {1065960, true, false, nullptr},
        {1065961, true, false,
         "prowadzącej pozarolniczą działalność wykazanych w PIT/O przekracza limit 10659,60 zł."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grosze);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPIT28* f = PIT28(z);
        if (c.imie) {
            f->DaneIdentyfikacyjneIAdres->PierwszeImie->SetValue(QStringLiteral("Jan"));
            f->DaneIdentyfikacyjneIAdres->Nazwisko->SetValue(QStringLiteral("Kowalski"));
        }
        IKZE(f, kdPod, c.grosze);
        Dzialalnosc(f, kdPod, c.dzialalnosc);
        // The latest birth date that still makes an adult by the end of 2022; one day later the
        // minor rules would apply.
        Urodzenie(f, kdPod, QDate(2004, 12, 31));
        PrzeliczPrzelacznikUstawien(z, true);
        // The total keeps the full sum even over the limit: 7,106.41 zł stays 7,106.41 and only a
        // message is added.
        EXPECT_EQ(Suma(z->WplatyNaIKZEOgolem, kdPod)->GetValue(), Gr(c.grosze));
        if (c.oczekiwany) {
            EXPECT_TRUE(Ma(z, QString::fromUtf8(c.oczekiwany))) << Teksty(z).join(u'|').toStdString();
            EXPECT_EQ(Waga(z, QStringLiteral("przekracza limit")), errMid);
        } else {
            EXPECT_FALSE(Ma(z, QStringLiteral("przekracza limit"))) << Teksty(z).join(u'|').toStdString();
        }
    }
}

TEST_F(CoupleTotals, MinorWithoutAScaleReturnOnlyInTheCheckAllMode) {
    // Born 2005: under 18 at the end of 2022.
    for (bool wszystkie : {false, true}) {
        for (int64_t kwota : {0, 100}) {
            TZestawFormularzy* z = Zestaw(rroPodatnika);
            TPIT28* f = PIT28(z);
            Urodzenie(f, kdPod, QDate(2005, 1, 1));
            // For zero the row is left untouched, which covers a minor with no contribution
            // entered.
            if (kwota) IKZE(f, kdPod, kwota);
            PrzeliczPrzelacznikUstawien(z, wszystkie);
            // Of the four combinations only check-all with 1 zł paid in gives the message.
            EXPECT_EQ(Ma(z, kMaloletniBezZeznania), wszystkie && kwota > 0) << wszystkie << kwota;
            if (wszystkie && kwota) {
                EXPECT_EQ(Waga(z, kMaloletniBezZeznania), errInfo);
            }
        }
    }
    // Born 2004: an adult, the minor rule does not apply.
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPIT28* f = PIT28(z);
    Urodzenie(f, kdPod, QDate(2004, 12, 31));
    IKZE(f, kdPod, 100);
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_FALSE(Ma(z, kMaloletniBezZeznania));
}

TEST_F(CoupleTotals, MinorCappedByTheEmploymentIncomeOfHisReturn) {
    // The cap is revenue less costs: 5,000 - 250 = 4,750 zł. Paying in 4,800 exceeds it, while
    // exactly 4,750 passes. In the last row the income of 10,000 zł is no obstacle, but 7,200 zł
    // is over 7,106.40, and that message appears without the check-all mode too.
    struct {
        int64_t przychod, koszty, ikze;
        bool wszystkie;
        bool ponadDochod, ponadLimit;
    } const cases[] = {
        {500000, 25000, 480000, true, true, false},   // 4,800 > 4,750
        {500000, 25000, 480000, false, false, false}, // only in the check-all mode
        {500000, 25000, 475000, true, false, false},
        {1000000, 0, 720000, false, false, true}, // income above the limit: the ordinary check
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ikze);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPIT28* f = PIT28(z);
        TPITSkala* r = Skala(z, kdPod);
        Urodzenie(f, kdPod, QDate(2006, 5, 5));
        IKZE(f, kdPod, c.ikze);
        auto* sp = r->DochodyStosunekPracy->DochodyOsoby(kdPod);
        // Both fields are locked as user entries before the recalculation, so the income stays at
        // the case's figures.
        sp->PIT36PIT37_PrzychSP->SetCalcLockByUser(true);
        sp->PIT36PIT37_KosztySP->SetCalcLockByUser(true);
        sp->PIT36PIT37_PrzychSP->SetValue(Gr(c.przychod));
        sp->PIT36PIT37_KosztySP->SetValue(Gr(c.koszty));
        PrzeliczPrzelacznikUstawien(z, c.wszystkie);
        EXPECT_EQ(Ma(z, kMaloletniPonadDochod), c.ponadDochod) << Teksty(z).join(u'|').toStdString();
        // No name is entered in this test, so the nameless wording is expected.
        EXPECT_EQ(Ma(z, kIKZE.arg(QString())), c.ponadLimit) << Teksty(z).join(u'|').toStdString();
    }
}

TEST_F(CoupleTotals, InternetLimit) {
    // Exactly 760 zł passes and 760.01 zł is reported.
    for (int64_t kwota : {76000, 76001}) {
        TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
        TPIT28* f = PIT28(z, kdMal);
        Internet(f, kdMal, kwota);
        PrzeliczPrzelacznikUstawien(z, true);
        EXPECT_EQ(Suma(z->UlgaInternetowaDoOdliczeniaOgolemMalzonkow, kdMal)->GetValue(), Gr(kwota));
        // The spouse's amount must not reach the taxpayer's total.
        EXPECT_TRUE(Suma(z->UlgaInternetowaDoOdliczeniaOgolemMalzonkow, kdPod)->GetEmpty());
        EXPECT_EQ(
            Ma(z, QStringLiteral("Suma kwot do odliczenia wydatków z tytułu użytkowania sieci Internet danej "
                                 "osoby fizycznej wykazanych w PIT/O przekracza limit 760 zł.")),
            kwota > 76000)
            << Teksty(z).join(u'|').toStdString();
    }
}

TEST_F(CoupleTotals, InternetMessageNamesThePersonFromTheSynchronisedNameBoxes) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPITSkala* r = Skala(z, kdMal);
    TPIT28* f = PIT28(z, kdMal);
    // 800 zł is over the 760 zł limit, so there is a message for the name to appear in.
    Internet(f, kdMal, 80000);
    QList<TPoleFormularza*> imie, nazwisko;
    // A `std::function` is needed because the lambda calls itself. It visits descendants depth
    // first, so the lists follow tree order and the root itself is not tested.
    std::function<void(TFormNode*)> walk = [&](TFormNode* n) {
        for (int i = 0; i < n->ChildCount(); ++i) {
            TFormNode* c = n->GetChilds(i);
            if (c->SynchroTypes() == QStringLiteral("{3A7141AC-7675-434A-B02A-EC5D7AEBC60C}"))
                imie << static_cast<TPoleFormularza*>(c);
            if (c->SynchroTypes() == QStringLiteral("{7BB816B3-1D2C-4AD2-9CE2-15B79C4213ED}"))
                nazwisko << static_cast<TPoleFormularza*>(c);
            walk(c);
        }
    };
    walk(r);
    // Guards the `first()` calls below, which are invalid on an empty list.
    ASSERT_FALSE(imie.isEmpty());
    ASSERT_FALSE(nazwisko.isEmpty());
    PrzeliczPrzelacznikUstawien(z, false);
    // Only the first box of each kind is filled, and on the scale return, while the deduction sits
    // on the PIT-28. The next recalculation has to carry the name across for the message to show
    // it.
    imie.first()->SetAsVariant(QStringLiteral("Anna"));
    nazwisko.first()->SetAsVariant(QStringLiteral("Nowak"));
    PrzeliczPrzelacznikUstawien(z, true);
    EXPECT_TRUE(Ma(
        z, QStringLiteral("danej osoby fizycznej (Anna Nowak) wykazanych w PIT/O przekracza limit 760 zł.")))
        << Teksty(z).join(u'|').toStdString();
}

TEST_F(CoupleTotals, IndividualChildReliefStartsEmptyUnlessTyped) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowOsobno);
    TPFKwotowe* k = Suma(z->IndywidualnaKwUlgiNaDzieci, kdPod);
    // Set without a user lock, unlike the annex rows, and still expected to survive the
    // recalculation as 5 zł.
    k->SetValue(Gr(500));
    PrzeliczPrzelacznikUstawien(z, false);
    EXPECT_EQ(k->GetValue(), Gr(500));
}

} // namespace
} // namespace ttax
