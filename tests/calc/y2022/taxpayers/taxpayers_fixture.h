#pragma once
// A form set with the real person aggregates, the real PIT-36/37, PIT-28 and information forms, and
// small test forms built with the class names the aggregate reads.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pit38_common.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pito/pito_list.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <gtest/gtest.h>

namespace ttax {

using Ex2022::uPIT28::TPIT28;
using Ex2022::uPodatnicy::TCalcPodatnik;
using Ex2022::uPodatnicy::TPodatnicy;

// A small linear-rate return with the boxes and lists the generators and PIT/O read (the real PIT-36L is
// built elsewhere): its tax is the typed base plus 2,000 zł for every PIT/ZG, so a copy without an exempt
// PIT/ZG shows the relief.
class TPIT36L_PodatekBazowy : public TKwota2 {
public:
    using TKwota2::TKwota2;
};
class TPIT36L_pp1SkladkiZUS : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT36L_KwotaDoZaplaty : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT36L_Podatek : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TKwota2* Baza = nullptr;
    TFormulDataList* ZG = nullptr;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        SetValue((Baza->GetEmpty() ? Currency() : Baza->GetValue()) + Currency::FromInt(2000) * ZG->Count());
    }
};
class TPIT36L : public TFormularzKogoData, public IPIT36LZalaczniki, public IWypelnionePolaZeznania {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TKwota2* PIT36L_PodatekBazowy = nullptr;
    TKwota2Nieujemna* PIT36L_pp1SkladkiZUS = nullptr;
    TPIT36L_Podatek* PIT36L_Podatek = nullptr;
    TKwota2Nieujemna* PIT36L_KwotaDoZaplaty = nullptr;
    TRycoO* PIT36L_RycoO = nullptr;
    TRycoZG* PIT36L_RycoZG = nullptr;
    TUSPWy* USPWy = nullptr;
    TFormNode* ListaZalacznikow(const QString& pKlasa) override {
        return pKlasa == u"TPITZG" ? PIT36L_RycoZG : nullptr;
    }
    TPoleFormularza* Pole5LatZwolnienie() override { return nullptr; }
    TPoleFormularza* PoleRokZwolnienia() override { return nullptr; }
    bool CzyWypelnionePola() override { return !PIT36L_PodatekBazowy->GetEmpty() && PIT36L_PodatekBazowy->GetValue() > Currency(); }
    void RecreateZalaczniki() override {
        TFormularzKogoData::RecreateZalaczniki();
        Ex2022::UPIT38::OdtworzZalaczniki(
            this, {{QStringLiteral("TPITO"), PIT36L_RycoO}, {QStringLiteral("TPITZG"), PIT36L_RycoZG}, {QStringLiteral("TUSPW"), USPWy}});
    }

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        SetCaption(QStringLiteral("PIT-36L"));
        PIT36L_PodatekBazowy = CreateObj<TPIT36L_PodatekBazowy>(this);
        PIT36L_pp1SkladkiZUS = CreateObj<TPIT36L_pp1SkladkiZUS>(this);
        PIT36L_RycoZG = CreateObj<TRycoZG>(this, GetKogoDane(), true, QStringLiteral("Ryco ZG"), true);
        PIT36L_Podatek = CreateObj<TPIT36L_Podatek>(this);
        PIT36L_Podatek->Baza = PIT36L_PodatekBazowy;
        PIT36L_Podatek->ZG = PIT36L_RycoZG;
        PIT36L_KwotaDoZaplaty = CreateObj<TPIT36L_KwotaDoZaplaty>(this);
        PIT36L_RycoO = CreateObj<TRycoO>(this, GetKogoDane(), true, QStringLiteral("Ryco O"), true);
        USPWy = CreateObj<TUSPWy>(this, GetKogoDane(), true, QStringLiteral("USPWy"), true);
    }
};
class TPITOP : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};

inline Currency gr(int64_t v) { return Currency::FromRaw(v * 100); }

class Taxpayers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyInfoPIT36L();
        RejestrujKlasyPodatnikow();
        RejestrujKlasyZalacznikow();
        RejestrujKlasyKapitalZagr();
        RejestrujKlasyPIT28();
        RejestrujKlasyPITOZalacznika();
        RegisterFormClass<TPIT36L>(QStringLiteral("TPIT36L"));
        RegisterFormClass<TPITOP>(QStringLiteral("TPITOP"));
    }
    void TearDown() override {
        for (TZestawFormularzy* z : FZestawy)
            z->Free();
    }
    TZestawFormularzy* Zestaw(TEnumRodzajRozliczenia pRodzaj) {
        FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
        return FZestawy.back();
    }
    template <class T = TFormularzKogoData> T* Dodaj(TZestawFormularzy* z, const char* pKlasa, TKogoDane k) {
        auto* f = dynamic_cast<T*>(z->AddForm(QLatin1String(pKlasa), k));
        EXPECT_NE(f, nullptr) << pKlasa << " " << z->LastErrorMessage().toStdString();
        return f;
    }
    TPITSkala* Skala(TZestawFormularzy* z, TKogoDane k, bool pPIT36 = false) {
        auto* r = Dodaj<TPITSkala>(z, "TPITSkala", k);
        if (r)
            (pPIT36 ? static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT36)
                    : static_cast<TEnumItem*>(r->PITSkala_CzymJestem->JestemPIT37))
                ->SetValue(true);
        return r;
    }
    TPIT28* PIT28(TZestawFormularzy* z, TKogoDane k = kdPod) { return Dodaj<TPIT28>(z, "TPIT28", k); }
    // PIT-28 or its variant PIT-28S.
    static void NaS(TPIT28* f, bool pS) { (pS ? f->CzymJestem->PIT28S : f->CzymJestem->PIT28)->SetValue(true); }
    static TCalcPodatnik* Osoba(TZestawFormularzy* z, TKogoDane k) {
        return static_cast<TPodatnicy*>(z->Podatnicy)->Podatnik(k);
    }
    static void Przelicz(TFormNode* n, bool pWszystkie = false) {
        n->GlobalSettings()->SetCheckAllErrors(pWszystkie);
        n->GlobalSettings()->PerformCalculations();
    }
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    static int Waga(TFormNode* n, const QString& pFragment) {
        for (int i = 0; i < n->ErrorCount(); ++i)
            if (n->GetErrors()->GetError(i)->GetText().contains(pFragment))
                return n->GetErrors()->GetError(i)->GetWeight();
        return -1;
    }
    std::vector<TZestawFormularzy*> FZestawy;
};

} // namespace ttax
