#include "formset_fixture.h"

#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/identification_context.h"

#include <gtest/gtest.h>

namespace test_cross_form_family_relief {

using namespace Ex2022;
using namespace Ex2022::UPITClasses;

namespace rodzina4 {

// A PIT/O with the 4+ relief boxes of its eight child blocks at both positions.
class TPITO : public TZalacznikKogoData, public IZalacznikIdentyfikacja, public IPITOMiedzyformularzowe {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    int NrZalacznika() override { return Nr; }
    bool BezDanychMalzonka() override { return false; }
    bool CzyWykonacObliczenia(TFormNode*) override { return Liczy; }
    TFormNode* DaneIdentyfikacyjneBloku(TKogoDane) override { return nullptr; }
    Currency DarowiznaKsztalcenieZawodowe(TKogoDane) override { return Currency(); }
    TPoleFormularza* UlgaNaZabytki(TKogoDane, int) override { return nullptr; }
    TPoleFormularza* UlgaDlaRodzin4PlusDziecka(TKogoDane p, int d) override { return Dziecko(p, d); }
    TPFLogiczne* Dziecko(TKogoDane p, int d) { return Dzieci[p == kdPod ? 0 : 1][d - 1]; }
    int Nr = 1;
    bool Liczy = true;
    TPFLogiczne* Dzieci[2][8] = {};

protected:
    void InitializeChilds() override {
        TZalacznikKogoData::InitializeChilds();
        for (auto& pozycja : Dzieci)
            for (auto*& b : pozycja)
                b = CreateObj<TPFLogiczne>(this);
    }
};

// A return with its mark at both positions and its PIT/O annexes.
class TZeznanie : public TFormularzKogoData, public IZalacznikiPITOPITD, public IUlgaDlaRodzin4Plus {
public:
    using TFormularzKogoData::TFormularzKogoData;
    QList<TFormNode*> ZalacznikiPITO() override { return PITO; }
    QList<TFormNode*> ZalacznikiPITD() override { return {}; }
    TPoleFormularza* UlgaDlaRodzin4PlusArt21Ust1Pkt153(TKogoDane p) override {
        return Znak[p == kdPod ? 0 : 1];
    }
    bool GetSTypeFormul() override { return SVariant; }
    TPITO* DodajPITO(int pNr = 1, bool pLiczy = true) {
        auto* a = CreateObj<TPITO>(this, GetKogoDane());
        a->Nr = pNr;
        a->Liczy = pLiczy;
        PITO << a;
        return a;
    }
    QList<TFormNode*> PITO;
    TPFLogiczne* Znak[2] = {};
    bool SVariant = false;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Znak[0] = CreateObj<TPFLogiczne>(this);
        Znak[1] = CreateObj<TPFLogiczne>(this);
    }
};
class TPIT28 : public TZeznanie {
public:
    using TZeznanie::TZeznanie;
};
class TPIT36L : public TZeznanie {
public:
    using TZeznanie::TZeznanie;
};
class TPITSkala : public TZeznanie, public IPITSkala {
public:
    using TZeznanie::TZeznanie;
    bool CzyPIT36() override { return !Pit37; }
    bool CzyPIT37() override { return Pit37; }
    bool OpodatkowanieZMalzonkiem() override { return Wspolnie; }
    TPoleFormularza* AdresZamieszMalzonkTakiSamJakPodatn() override { return nullptr; }
    QList<TPoleFormularza*> AdresZamieszkania(TKogoDane) override { return {}; }
    bool Pit37 = false;
    bool Wspolnie = false;
};

} // namespace rodzina4

namespace {

SetPtr Zestaw(TEnumRodzajRozliczenia kind = rroPodatnika) {
    SetPtr z = MakeSet(kind);
    RegisterFormClass<rodzina4::TPIT28>(QStringLiteral("TPIT28"));
    RegisterFormClass<rodzina4::TPIT36L>(QStringLiteral("TPIT36L"));
    RegisterFormClass<rodzina4::TPITSkala>(QStringLiteral("TPITSkala"));
    return z;
}

rodzina4::TZeznanie* Dodaj(TZestawFormularzy* z, const char* pKlasa, TKogoDane pKogo = kdPod) {
    return static_cast<rodzina4::TZeznanie*>(z->AddForm(QString::fromLatin1(pKlasa), pKogo));
}

void Sprawdz(TZestawFormularzy* z, bool pWszystko = true) {
    z->InvalidateBranch(); // adding forms does not invalidate the set's own checks
    z->SetIsCheckAllErrors(pWszystko);
    z->GlobalSettings()->PerformCalculations();
}

// Marks children first..last of an annex at a position.
void Dzieci(rodzina4::TPITO* a, int pOd, int pDo, TKogoDane p = kdPod) {
    for (int d = pOd; d <= pDo; ++d)
        a->Dziecko(p, d)->SetValue(true);
}

// Every message of a node and its descendants.
QStringList Wszystkie(TFormNode* pNode) {
    QStringList list;
    for (const QString& t : Texts(pNode))
        list << t;
    for (int i = 0; i < pNode->ChildCount(); ++i)
        list << Wszystkie(pNode->GetChilds(i));
    return list;
}

QString Pierwszy(const QString& pNr, const QString& pSymbol) {
    return QStringLiteral(
               "Zaznaczono kwadrat w poz. %1 na zeznaniu %2 a na PIT/O w części E nie podano danych co "
               "najmniej czworga dzieci uprawniających do ulgi dla rodzin 4+.")
        .arg(pNr, pSymbol);
}
QString Drugi(const QString& pNr, const QString& pSymbol) {
    return QStringLiteral(
               "Na PIT/O w części E podano dane co najmniej czworga dzieci uprawniających do ulgi dla "
               "rodzin 4+ a na zeznaniu %2 nie zaznaczono kwadratu w poz. %1.")
        .arg(pNr, pSymbol);
}

} // namespace

// Mark set with three children: the first message on child 1 of annex No. 1, wherever that annex is listed.
TEST(FamilyRelief4Plus, MarkWithoutFourChildrenReportsOnTheFirstChildOfAnnexOne) {
    struct Case {
        const char* klasa;
        bool pit37;
        QString symbol;
    };
    const Case cases[] = {
        {"TPITSkala", true, "PIT-37"},
        {"TPITSkala", false, "PIT-36"},
        {"TPIT36L", false, "PIT-36L"},
        {"TPIT28", false, "PIT-28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klasa + (" " + c.symbol.toStdString()));
        SetPtr z = Zestaw();
        auto* f = Dodaj(z.get(), c.klasa);
        if (auto* s = dynamic_cast<rodzina4::TPITSkala*>(f)) s->Pit37 = c.pit37;
        auto* drugi = f->DodajPITO(2);
        auto* pierwszy = f->DodajPITO(1);
        Dzieci(drugi, 1, 2);
        Dzieci(pierwszy, 3, 3);
        f->Znak[0]->SetValue(true);
        Sprawdz(z.get());
        EXPECT_EQ(Texts(pierwszy->Dziecko(kdPod, 1)),
                  QStringList{Pierwszy(f->Znak[0]->NumerPola(), c.symbol)});
        EXPECT_EQ(Wszystkie(f).size(), 1);
        TErrors* e = pierwszy->Dziecko(kdPod, 1)->GetErrors();
        ASSERT_TRUE(e && e->Count() == 1);
        EXPECT_EQ(e->GetError(0)->GetWeight(), errMid);

        // Four children make the mark right; without the mark the second message follows.
        Dzieci(pierwszy, 4, 4);
        Sprawdz(z.get());
        EXPECT_TRUE(Wszystkie(f).isEmpty());
        f->Znak[0]->SetValue(false);
        Sprawdz(z.get());
        EXPECT_EQ(Texts(drugi->Dziecko(kdPod, 1)), QStringList{Drugi(f->Znak[0]->NumerPola(), c.symbol)});
        EXPECT_EQ(Wszystkie(f).size(), 1);
    }
}

// Without the mark the second message goes on the first counted child of an annex that calculates; the
// count stops at four, so a box met later is never a target.
TEST(FamilyRelief4Plus, FourChildrenWithoutTheMark) {
    SetPtr z = Zestaw();
    auto* f = Dodaj(z.get(), "TPIT28");
    auto* biernyA = f->DodajPITO(1, false);
    auto* liczacy = f->DodajPITO(2);
    Dzieci(biernyA, 2, 3);
    Dzieci(liczacy, 5, 6);
    Sprawdz(z.get());
    EXPECT_EQ(Texts(liczacy->Dziecko(kdPod, 5)), QStringList{Drugi(f->Znak[0]->NumerPola(), "PIT-28")});
    EXPECT_EQ(Wszystkie(f).size(), 1);

    // Three children with no mark, or four counted on annexes that do not calculate: nothing.
    liczacy->Dziecko(kdPod, 6)->SetValue(false);
    Sprawdz(z.get());
    EXPECT_TRUE(Wszystkie(f).isEmpty());
    Dzieci(biernyA, 4, 5);
    Dzieci(liczacy, 6, 6); // the fifth child: past the count of four
    Sprawdz(z.get());
    EXPECT_TRUE(Wszystkie(f).isEmpty());
}

// A joint return is examined for both positions with each position's mark and children; a return of one
// person ignores the second position.
TEST(FamilyRelief4Plus, JointReturnForBothPositions) {
    for (bool wspolnie : {true, false}) {
        SCOPED_TRACE(wspolnie);
        SetPtr z = Zestaw(rroMalzonkowRazem);
        auto* f = static_cast<rodzina4::TPITSkala*>(Dodaj(z.get(), "TPITSkala"));
        f->Pit37 = true;
        f->Wspolnie = wspolnie;
        auto* a = f->DodajPITO(1);
        Dzieci(a, 1, 4); // position 1: four children, mark set
        f->Znak[0]->SetValue(true);
        f->Znak[1]->SetValue(true); // position 2: mark set, two children
        Dzieci(a, 3, 4, kdMal);
        Sprawdz(z.get());
        EXPECT_EQ(Wszystkie(f),
                  wspolnie ? QStringList{Pierwszy(f->Znak[1]->NumerPola(), "PIT-37")} : QStringList());
        EXPECT_EQ(Texts(a->Dziecko(kdMal, 1)).size(), wspolnie ? 1 : 0);

        // The second message on position 2 alone.
        f->Znak[1]->SetValue(false);
        Dzieci(a, 5, 6, kdMal);
        Sprawdz(z.get());
        if (wspolnie) {
            EXPECT_EQ(Texts(a->Dziecko(kdMal, 3)), QStringList{Drugi(f->Znak[1]->NumerPola(), "PIT-37")});
        }
        EXPECT_EQ(Wszystkie(f).size(), wspolnie ? 1 : 0);
    }
}

// Cases with no message: S variant, outside check-all, no target box, no annexes, another form.
TEST(FamilyRelief4Plus, Silent) {
    struct Case {
        const char* nazwa;
        std::function<void(TZestawFormularzy*)> build;
        bool wszystko = true;
    };
    auto zeznanie = [](TZestawFormularzy* z, const char* klasa, bool s, int nr, int dzieci, bool znak) {
        auto* f = Dodaj(z, klasa);
        f->SVariant = s;
        if (nr > 0) Dzieci(f->DodajPITO(nr), 1, dzieci);
        f->Znak[0]->SetValue(znak);
    };
    const Case cases[] = {
        {"PIT-36S", [&](TZestawFormularzy* z) { zeznanie(z, "TPITSkala", true, 1, 3, true); }},
        {"PIT-28S", [&](TZestawFormularzy* z) { zeznanie(z, "TPIT28", true, 1, 4, false); }},
        {"check-all off", [&](TZestawFormularzy* z) { zeznanie(z, "TPITSkala", false, 1, 3, true); }, false},
        {"check-all off, second", [&](TZestawFormularzy* z) { zeznanie(z, "TPIT36L", false, 1, 4, false); },
         false},
        {"no annex No. 1", [&](TZestawFormularzy* z) { zeznanie(z, "TPIT36L", false, 2, 3, true); }},
        {"no PIT/O", [&](TZestawFormularzy* z) { zeznanie(z, "TPIT28", false, 0, 0, true); }},
        {"no mark box",
         [&](TZestawFormularzy* z) {
             auto* f = Dodaj(z, "TPIT28");
             Dzieci(f->DodajPITO(1), 1, 4);
             f->Znak[0] = nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        SetPtr z = Zestaw();
        c.build(z.get());
        Sprawdz(z.get(), c.wszystko);
        EXPECT_TRUE(Wszystkie(z.get()).isEmpty()) << Wszystkie(z.get()).join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace test_cross_form_family_relief
