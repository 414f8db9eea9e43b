#pragma once
// Returns for the PIT/B and PIT/IP tests: a PIT-36 of the return model, a small linear-rate return with
// the annex lists it will hold; the real PIT/WZ gives the list sums PIT/IP reads.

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
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"

#include <gtest/gtest.h>

namespace annexes_pitb_test {


class TTestRycoWZ : public TFormulDataListKogoData {
public:
    using TFormulDataListKogoData::AddItem;
    using TFormulDataListKogoData::TFormulDataListKogoData;
    TFormNode* AddItem() override {
        return TFormulDataListKogoData::AddItem(
            CreateObj<TPITWZ>(this, GetKogoDane(), QStringLiteral("PIT/WZ"), true));
    }
};

// The linear-rate return as its annexes see it.
class TTestPIT36L : public TFormularzKogoData, public IPIT36LZalaczniki {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TRycoB* RycoB = nullptr;
    TRycoIP* RycoIP = nullptr;
    TTestRycoWZ* RycoWZ = nullptr;
    TPFLogiczne* PiecLat = nullptr;
    TPFNumeryczne* RokZwolnienia = nullptr;
    bool S = false;

    bool GetSTypeFormul() override { return S; }
    TFormNode* ListaZalacznikow(const QString& k) override {
        if (k == QLatin1String("TPITB")) return RycoB;
        if (k == QLatin1String("TPITIP")) return RycoIP;
        if (k == QLatin1String("TPITWZ")) return RycoWZ;
        return nullptr;
    }
    TPoleFormularza* Pole5LatZwolnienie() override { return PiecLat; }
    TPoleFormularza* PoleRokZwolnienia() override { return RokZwolnienia; }

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        SetCaption(QStringLiteral("PIT-36L"));
        PiecLat = CreateObj<TPFLogiczne>(this, QString(), true);
        RokZwolnienia = CreateObj<TPFNumeryczne>(this, QString(), true);
        RycoB = CreateObj<TRycoB>(this, GetKogoDane(), true, QStringLiteral("PIT/B"), true);
        RycoIP = CreateObj<TRycoIP>(this, GetKogoDane(), true, QStringLiteral("PIT/IP"), true);
        RycoWZ = CreateObj<TTestRycoWZ>(this, GetKogoDane(), true, QStringLiteral("PIT/WZ"), true);
    }
};

inline Currency zl(double v) {
    return Currency::FromDouble(v);
}
// -1 stands for an empty box in the tables.
inline double Odczyt(TPFKwotowe* p) {
    return p->GetEmpty() ? -1 : p->GetValue().ToDouble();
}
inline void Wpisz(TPFKwotowe* p, double v) {
    if (v < 0)
        p->SetEmpty(true);
    else
        p->SetValue(zl(v));
}

class PitBFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyPITB();
        RejestrujKlasyPITIP();
        RejestrujKlasyPITWZ();
        RegisterFormClass<TTestPIT36L>(QStringLiteral("TTestPIT36L"));
        TDMKraje& kraje = GetDictionaryModule()->KrajeWydaniaISOMf();
        if (kraje.Count() == 0)
            for (auto [kod, nazwa] : {std::pair{"DE", "NIEMCY"}, {"AD", "ANDORA"}, {"FR", "FRANCJA"}})
                new TDMKraj(&kraje, QString::fromLatin1(kod), QString::fromLatin1(nazwa));
        UstawPanstwaSzkodliwejKonkurencji(
            {{QStringLiteral("Andora"), QStringLiteral("Andora"), QDate(2017, 1, 1), QDate(), 0, 0}});
    }
    static void TearDownTestSuite() {
        UstawPanstwaSzkodliwejKonkurencji({});
        TFormRegistry::Unregister(QStringLiteral("TTestPIT36L"));
    }
    void TearDown() override {
        for (TZestawFormularzy* z : FZestawy)
            z->Free();
    }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    // A PIT-36 (or PIT-36S) of the taxpayer.
    TPITSkala* PIT36(bool pS = false, TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        auto* r = dynamic_cast<TPITSkala*>(Zestaw(pRodzaj)->AddForm(QStringLiteral("TPITSkala"), kdPod));
        EXPECT_NE(r, nullptr);
        r->PITSkala_CzymJestem->JestemPIT36->SetValue(true);
        if (pS)
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36S->SetValue(true);
        else
            r->PITSkala_CzymJestemDlaPIT36->JestemPIT36->SetValue(true);
        Przelicz(r);
        return r;
    }
    TTestPIT36L* PIT36L(bool pS = false) {
        auto* r = dynamic_cast<TTestPIT36L*>(Zestaw()->AddForm(QStringLiteral("TTestPIT36L"), kdPod));
        EXPECT_NE(r, nullptr);
        r->S = pS;
        return r;
    }
    static TPITB* DodajB(TPITSkala* r, TKogoDane k = kdPod) {
        auto* b = dynamic_cast<TPITB*>(r->RycoB->RycoBOsoby(k)->AddPITB());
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
    static void Przelicz(TFormNode* n) { n->GlobalSettings()->PerformCalculations(); }
    static void Wszystkie(TFormNode* n) {
        n->SetIsCheckAllErrors(true);
        Przelicz(n);
    }
    static QString Bledy(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l.join(u'|');
    }
    static bool Zawiera(TFormNode* n, const QString& t) { return Bledy(n).contains(t); }
    static int Ile(TFormNode* n, TErrorWeight w) {
        int c = 0;
        for (int i = 0; i < n->ErrorCount(); ++i)
            c += n->GetErrors()->GetError(i)->GetWeight() == w;
        return c;
    }
    static QString Niezgodna(TPoleFormularza* p) {
        std::unique_ptr<TError> e(p->ValueNotEqualMessage());
        return e ? e->GetText() : QString();
    }
    std::vector<TZestawFormularzy*> FZestawy;
};

} // namespace annexes_pitb_test
