#pragma once
// A form set with the real person aggregates, the real PIT-36/37 and information forms, and small
// test forms and a test PIT/O annex built with the class names the aggregate reads.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <gtest/gtest.h>

namespace ttax {

using Ex2022::uPodatnicy::TCalcPodatnik;
using Ex2022::uPodatnicy::TPodatnicy;

class TPITO_WplatyNaIKZE : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_UlgaInternetowa : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITO_ppWplatyNaIKZEProwadzPozarolDzial : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TDataUrodzenia : public TPFData {
public:
    using TPFData::TPFData;
};
// One person's rows of the test PIT/O.
class TOsobaPITO : public TFormulKogoData {
public:
    using TFormulKogoData::TFormulKogoData;
    TPITO_WplatyNaIKZE* IKZE = nullptr;
    TPITO_ppWplatyNaIKZEProwadzPozarolDzial* Dzialalnosc = nullptr;
    TPITO_UlgaInternetowa* Internet = nullptr;
    TDataUrodzenia* Urodzenie = nullptr;

protected:
    void InitializeChilds() override {
        TFormulKogoData::InitializeChilds();
        IKZE = CreateObj<TPITO_WplatyNaIKZE>(this);
        Dzialalnosc = CreateObj<TPITO_ppWplatyNaIKZEProwadzPozarolDzial>(this);
        Internet = CreateObj<TPITO_UlgaInternetowa>(this);
        Urodzenie = CreateObj<TDataUrodzenia>(this);
    }
};
class TPITO : public TFormNode {
public:
    using TFormNode::TFormNode;
    TOsobaPITO* Osoba[3] = {};

protected:
    void InitializeChilds() override {
        Osoba[kdPod] = CreateObj<TOsobaPITO>(this, kdPod, true);
        Osoba[kdMal] = CreateObj<TOsobaPITO>(this, kdMal, false);
    }
};
class TPierwszeImie : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TNazwisko : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152 : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// A lump-sum return (or its S variant) with its person's name, one PIT/O and an exempt-revenue box.
class TPIT28 : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TPierwszeImie* Imie = nullptr;
    TNazwisko* Nazwisko = nullptr;
    TPITO* PITO = nullptr;
    TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152* Pkt152 = nullptr;
    bool S = false;
    bool GetSTypeFormul() override { return S; }

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Imie = CreateObj<TPierwszeImie>(this);
        Nazwisko = CreateObj<TNazwisko>(this);
        PITO = CreateObj<TPITO>(this);
        Pkt152 = CreateObj<TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152>(this);
    }
};
class TPIT36L : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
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
        RegisterFormClass<TPIT28>(QStringLiteral("TPIT28"));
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
