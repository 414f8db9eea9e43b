// Row 4 of part C: the relief of art. 27g, its box 1 by the main return and box 4, and the method choice.

#include "pito_fixture.h"

#include "calc/y2022/pito/pito_art27g.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace pito_art27g_test {

using namespace pito_fixture;

class PitOArt27g : public PitOSet {
protected:
    static TPITO_ppSposobObliczeniaUlgaArt27g* Metoda(TPITO* o) {
        return static_cast<TPITO_ppSposobObliczeniaUlgaArt27g*>(o->PITO_ppSposobObliczeniaUlgaArt27g);
    }
    static bool Ma(TFormNode* n, const QString& pFragment) {
        for (const QString& t : Teksty(n))
            if (t.contains(pFragment)) return true;
        return false;
    }
};

TEST_F(PitOArt27g, Pit36BoxOneFollowsWhatThePersonEarned) {
    struct TCase {
        int Opcja;    // -1 nothing chosen
        double Wynik; // -1 empty
        const char* Komunikat;
    };
    const TCase przypadki[] = {
        {0, 2000, "nie ogranicza jej do wysokości limitu"},
        {1, -1, "należy samodzielnie obliczyć kwotę"},
        {2, 1360, "ograniczono do wysokości limitu"},
        {-1, -1, nullptr},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(c.Opcja);
        TZestawFormularzy* z = Zestaw(rroPodatnika);
        TPITSkala* r = Zeznanie(z, 36);
        TPITO* o = Dodaj(r);
        Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod->GetItems(0)->Check();
        Przelicz(z);
        EXPECT_EQ(Metoda(o)->GetValue(), 0) << "the annex-level choice follows the person's copy";
        TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, 1);
        w->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(Zl(2000));
        if (c.Opcja >= 0) w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(c.Opcja)->Check();
        Sprawdz(z);
        if (c.Wynik < 0)
            EXPECT_TRUE(w->PITO_pp1UlgaArt27g->GetEmpty());
        else
            EXPECT_EQ(w->PITO_pp1UlgaArt27g->GetValue(), Zl(c.Wynik));
        if (c.Komunikat) {
            EXPECT_TRUE(Ma(w->PITO_pp1UlgaArt27g, QString::fromUtf8(c.Komunikat)))
                << Teksty(w->PITO_pp1UlgaArt27g).join(u'|').toStdString();
        }
    }
}

TEST_F(PitOArt27g, TypedReliefStaysOnAPit37AndTheUsersMethodFlagsBox3) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* o = Dodaj(r);
    Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_pod->GetItems(1)->Check();
    TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, 1);
    w->PITO_pp1UlgaArt27g->SetValue(Zl(300));
    w->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(Zl(100));
    w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0)->Check();
    Sprawdz(z);
    EXPECT_EQ(w->PITO_pp1UlgaArt27g->GetValue(), Zl(300));
    EXPECT_FALSE(w->PITO_pp1UlgaArt27g->GetIsResultField());
    EXPECT_TRUE(
        Ma(w->PITO_pp1UlgaArt27gPrzedLimitem, QStringLiteral("może być uzupełniona tylko w przypadku")));
    EXPECT_TRUE(
        Ma(w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0), QStringLiteral("innego zeznania niż PIT-36")));
}

TEST_F(PitOArt27g, JointReturnTheSpousesChoiceIsFollowedByTheOthers) {
    TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
    TPITSkala* r = Zeznanie(z, 36);
    TPITO* o = Dodaj(r);
    TPITO_ppSposobObliczeniaUlgaArt27g* m = Metoda(o);
    m->PITO_ppSposobObliczeniaUlgaArt27g_mal->GetItems(1)->SetShortLock(true);
    m->PITO_ppSposobObliczeniaUlgaArt27g_mal->GetItems(1)->Check();
    Przelicz(z);
    EXPECT_EQ(m->GetValue(), 1);
    EXPECT_EQ(m->PITO_ppSposobObliczeniaUlgaArt27g_pod->GetValue(), 1);
    m->PITO_ppSposobObliczeniaUlgaArt27g_mal->GetItems(1)->SetShortLock(false);
    EXPECT_EQ(m->Osoby(kdMal), m->PITO_ppSposobObliczeniaUlgaArt27g_mal);
}

// The spouse's boxes of the row on a return of one person: the annex's "not needed" finding names them.
TEST_F(PitOArt27g, SpousesBoxOfTheRowIsReportedOnASinglePersonsReturn) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* o = Dodaj(r);
    TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, 2);
    w->PITO_ppSkladkSpolecznDotUlgArt27g->SetValue(Zl(50));
    Sprawdz(z);
    EXPECT_TRUE(
        Ma(w->PITO_ppSkladkSpolecznDotUlgArt27g, QStringLiteral("niepotrzebnie wpisano odliczenia małżonka")))
        << Teksty(w->PITO_ppSkladkSpolecznDotUlgArt27g).join(u'|').toStdString();
}

// Aborts the test run when the guarded scope does not end in time, so a check pass that never ends fails.
class TStraznik {
public:
    explicit TStraznik(int pSekundy)
        : FWatek([this, pSekundy] {
              std::unique_lock<std::mutex> l(FMutex);
              if (!FWarunek.wait_for(l, std::chrono::seconds(pSekundy), [this] { return FKoniec; })) {
                  std::fprintf(stderr, "the check pass did not end within %d s\n", pSekundy);
                  std::abort();
              }
          }) {}
    ~TStraznik() {
        {
            std::lock_guard<std::mutex> l(FMutex);
            FKoniec = true;
        }
        FWarunek.notify_all();
        FWatek.join();
    }

private:
    std::mutex FMutex;
    std::condition_variable FWarunek;
    bool FKoniec = false;
    std::thread FWatek;
};

// The spouse's box 2 filled and checked, then emptied and box 4 ticked: both findings move between the boxes
// and the check pass ends.
TEST_F(PitOArt27g, SpousesBoxesOfTheRowFilledInTurnEndTheCheckPass) {
    TZestawFormularzy* z = Zestaw(rroPodatnika);
    TPITSkala* r = Zeznanie(z, 37);
    TPITO* o = Dodaj(r);
    TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, 2);
    TStraznik straznik(60);
    w->PITO_ppSkladkSpolecznDotUlgArt27g->SetValue(Zl(50));
    Sprawdz(z);
    EXPECT_TRUE(Ma(w->PITO_ppSkladkSpolecznDotUlgArt27g,
                   QStringLiteral("niepotrzebnie wpisano odliczenia małżonka")));
    w->PITO_ppSkladkSpolecznDotUlgArt27g->SetEmpty(true);
    w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0)->Check();
    Sprawdz(z);
    EXPECT_TRUE(Teksty(w->PITO_ppSkladkSpolecznDotUlgArt27g).isEmpty());
    EXPECT_FALSE(Teksty(w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0)).isEmpty());
    w->PITO_pp1UlgaArt27gJakieZrodla->SetEmpty(true);
    w->PITO_ppSkladkSpolecznDotUlgArt27g->SetValue(Zl(70));
    Sprawdz(z);
    EXPECT_TRUE(Ma(w->PITO_ppSkladkSpolecznDotUlgArt27g,
                   QStringLiteral("niepotrzebnie wpisano odliczenia małżonka")));
    EXPECT_TRUE(Teksty(w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(0)).isEmpty());
}

// The spouse's column of a joint PIT-36: on the first annex her relief is what she typed when her method is
// her own, and box 3 capped at the limit when the program computes it (no income of the kind at all); the
// row takes the relief within the tax. On an annex numbered otherwise nothing of the row is computed: what
// she typed stays hers.
TEST_F(PitOArt27g, JointReturnSpousesColumnFollowsHerMethodOnTheFirstAnnexOnly) {
    struct TCase {
        int Metoda; // her option: 0 by the program, 1 her own
        int Numer;  // the annex number typed over the computed one (0: left to the program)
        double Ulga;
        bool UlgaWynikiem;
        bool WierszWynikiem;
    };
    const TCase przypadki[] = {
        {1, 0, 1234, false, true},
        {0, 0, 1360, true, true},
        {1, 7, 1234, false, false},
    };
    for (const TCase& c : przypadki) {
        SCOPED_TRACE(c.Metoda * 10 + c.Numer);
        TZestawFormularzy* z = Zestaw(rroMalzonkowRazem);
        TPITSkala* r = Zeznanie(z, 36);
        TPITO* o = Dodaj(r);
        o->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->SetCalcLockByUser(true);
        o->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->SetValue(Zl(10000));
        if (c.Numer) {
            o->PITO_NrZalacznika->SetCalcLockByUser(true);
            o->PITO_NrZalacznika->SetValue(c.Numer);
        }
        TPFEnum* jej = Metoda(o)->PITO_ppSposobObliczeniaUlgaArt27g_mal;
        jej->GetItems(c.Metoda)->SetShortLock(true);
        jej->GetItems(c.Metoda)->Check();
        Przelicz(z);
        jej->GetItems(c.Metoda)->SetShortLock(false);
        TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, 2);
        if (c.Numer) w->SetValue(Zl(1234));
        if (c.Metoda == 1) w->PITO_pp1UlgaArt27g->SetValue(Zl(1234));
        if (c.Metoda == 0) {
            w->PITO_pp1UlgaArt27gJakieZrodla->GetItems(2)->Check();
            w->PITO_pp1UlgaArt27gPrzedLimitem->SetCalcLockByUser(true);
            w->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(Zl(2000));
        }
        Sprawdz(z);
        EXPECT_EQ(w->PITO_pp1UlgaArt27g->GetValue(), Zl(c.Ulga));
        EXPECT_EQ(w->PITO_pp1UlgaArt27g->GetIsResultField(), c.UlgaWynikiem);
        EXPECT_EQ(w->GetValue(), Zl(c.Ulga));
        EXPECT_EQ(w->GetIsResultField(), c.WierszWynikiem);
    }
}

} // namespace pito_art27g_test
