#pragma once
// Form sets with capital-gains and real-estate returns: a small PIT/ZG annex with the boxes the returns
// sum, and a person aggregate that finds the person's PIT-8C forms.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38.h"
#include "calc/y2022/capital-foreign/pit39.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/info-pit36l/pit8c.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <vector>

namespace pit38_test {

using Ex2022::UPIT38::TPIT38;
using Ex2022::UPIT39::TPIT39;
using Ex2022::uPIT8C::TPIT8C;

inline Currency Zl(double v) {
    return Currency::FromDouble(v);
}

class TPITZG_ppBPrzychPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekPapiery : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztPoniesWRokPodatWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekWalutWirtual : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBPrzychNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBKosztyNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_ppBSumaOdpisowAmort : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_PodatekNieruchomosci : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The PIT/ZG annex as the two returns read it.
class TPITZG : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    TPFKwotowe* PrzychPapiery = nullptr;
    TPFKwotowe* KosztyPapiery = nullptr;
    TPFKwotowe* PodatekPapiery = nullptr;
    TPFKwotowe* PrzychWalut = nullptr;
    TPFKwotowe* KosztWalutRok = nullptr;
    TPFKwotowe* KosztWalutLata = nullptr;
    TPFKwotowe* PodatekWalut = nullptr;
    TPFKwotowe* PrzychNieruch = nullptr;
    TPFKwotowe* KosztyNieruch = nullptr;
    TPFKwotowe* OdpisyNieruch = nullptr;
    TPFKwotowe* PodatekNieruch = nullptr;

protected:
    void InitializeChilds() override {
        TZalacznikKogoData::InitializeChilds();
        SetCaption(QStringLiteral("PIT/ZG"));
        PrzychPapiery = CreateObj<TPITZG_ppBPrzychPapiery>(this);
        KosztyPapiery = CreateObj<TPITZG_ppBKosztyPapiery>(this);
        PodatekPapiery = CreateObj<TPITZG_PodatekPapiery>(this);
        PrzychWalut = CreateObj<TPITZG_ppBPrzychWalutWirtual>(this);
        KosztWalutRok = CreateObj<TPITZG_ppBKosztPoniesWRokPodatWalutWirtual>(this);
        KosztWalutLata = CreateObj<TPITZG_ppBKosztNiepotrWLatUbiegWalutWirtual>(this);
        PodatekWalut = CreateObj<TPITZG_PodatekWalutWirtual>(this);
        PrzychNieruch = CreateObj<TPITZG_ppBPrzychNieruchomosci>(this);
        KosztyNieruch = CreateObj<TPITZG_ppBKosztyNieruchomosci>(this);
        OdpisyNieruch = CreateObj<TPITZG_ppBSumaOdpisowAmort>(this);
        PodatekNieruch = CreateObj<TPITZG_PodatekNieruchomosci>(this);
    }
};

// The person aggregate: the person's PIT-8C forms of the set, in set order.
class TTestCalcPodatnik : public TFormNode, public ICalcPodatnik {
public:
    using TFormNode::TFormNode;
    TKogoDane Kogo = kdPod;
    TFormNode* PITSkala() override { return nullptr; }
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override { return {}; }
    bool PIT8CExists(QList<TFormNode*>* pCollection, const QString& Version) override {
        auto* z = GetContextClass<TZestawFormularzy>();
        bool jest = false;
        for (int i = 0; z && i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            if (!JestKlasy(f, QStringLiteral("TPIT8C")) || f->GetKogoDane() != Kogo) continue;
            if (!Version.isEmpty() && f->GetVersion() != Version) continue;
            jest = true;
            if (pCollection) pCollection->append(f);
        }
        return jest;
    }
};
class TTestPodatnicy : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    TTestCalcPodatnik* Osoby[3] = {};
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod || k == kdMal ? Osoby[k] : nullptr; }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Osoby[kdPod] = CreateObj<TTestCalcPodatnik>(this);
        Osoby[kdMal] = CreateObj<TTestCalcPodatnik>(this);
        Osoby[kdMal]->Kogo = kdMal;
    }
};

inline QStringList Teksty(TFormNode* pNode) {
    QStringList l;
    for (int i = 0; i < pNode->ErrorCount(); ++i)
        l << pNode->GetErrors()->GetError(i)->GetText();
    return l;
}

inline std::string Tekst(const pugi::xml_document& d) {
    std::ostringstream s;
    d.save(s);
    return s.str();
}

class Kapital : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyPIT8C();
        RegisterFormClass<TPITZG>(QStringLiteral("TPITZG"));
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) -> TFormNode* {
            return TFormNode::CreateObj<TTestPodatnicy>(p);
        });
    }
    // Other suites of the binary keep the plain aggregate and whatever PIT/ZG the library registers.
    static void TearDownTestSuite() {
        TFormRegistry::Unregister(QStringLiteral("TPITZG"));
        RejestrujKlasyPITZG();
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode*) -> TFormNode* { return nullptr; });
    }
    void TearDown() override {
        for (TZestawFormularzy* z : FZestawy)
            z->Free();
    }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    static TPIT38* PIT38(TZestawFormularzy* z, TKogoDane k = kdPod) {
        auto* f = dynamic_cast<TPIT38*>(z->AddForm(QStringLiteral("TPIT38"), k));
        EXPECT_NE(f, nullptr);
        return f;
    }
    static TPIT39* PIT39(TZestawFormularzy* z, TKogoDane k = kdPod) {
        auto* f = dynamic_cast<TPIT39*>(z->AddForm(QStringLiteral("TPIT39"), k));
        EXPECT_NE(f, nullptr);
        return f;
    }
    static TPITZG* ZG(TFormulDataList* pLista) {
        auto* a = dynamic_cast<TPITZG*>(pLista->AddItem());
        EXPECT_NE(a, nullptr);
        return a;
    }
    static void Przelicz(TZestawFormularzy* z, bool pSprawdzWszystko = false) {
        if (z->GlobalSettings()->CheckAllErrors() != pSprawdzWszystko)
            z->SetIsCheckAllErrors(pSprawdzWszystko);
        z->GlobalSettings()->PerformCalculations();
    }
    // Typed values: an empty optional leaves the box empty.
    static void Wpisz(TPFKwotowe* p, double v) { p->SetValue(Zl(v)); }

    std::vector<TZestawFormularzy*> FZestawy;
};

} // namespace pit38_test
