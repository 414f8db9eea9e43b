#pragma once
// A root over a fresh set of a settlement kind with the income topics installed, the boxes the topics
// write, and a root rebuilt over the same set.

#include "../engine/engine_fixture.h"
#include "assistant/income/dane_identyfikacyjne.h"
#include "assistant/income/dzialalnosc_osobista.h"
#include "assistant/income/emerytura.h"
#include "assistant/income/income_registration.h"
#include "assistant/income/inne_zrodla.h"
#include "assistant/income/odplatne_zbycie.h"
#include "assistant/income/prawa_autorskie.h"
#include "assistant/income/przychody_zwolnione.h"
#include "assistant/income/stosunek_pracy.h"
#include "assistant/income/zaliczki_skala.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_base_income.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/taxpayers/podatnicy.h"

#include <QJsonArray>

namespace income_fixture {
// The box's amount in złoty; -1 when it is empty or missing.
inline double Amount(TFormNode* pBox) {
    auto* b = dynamic_cast<TPFKwotowe*>(pBox);
    return !NiePuste(b) ? -1 : static_cast<double>(b->GetValue().Raw) / 10000.0;
}

// The ok-dialogs the root showed.
class TOkDialogs : public TScriptDialogs {
public:
    void ShowOKDialog(const QString& Text) override { Shown << Text; }
    QStringList Shown;
};

struct TRun {
    TIntfPtr<IDataTransferSet> Set;
    uAstSystem::TAsystent* Root = NewAsyNode<uAstSystem::TAsystent>();
    TIntfPtr<IAsystent> Ref{static_cast<IAsystent*>(Root)};
    explicit TRun(TDataTransfer_RodzajRozliczenia pKind) : TRun(NewSet(pKind)) {}
    explicit TRun(TIntfPtr<IDataTransferSet> pSet) : Set(std::move(pSet)) {
        Root->SetZestaw(Set.Get());
        Root->Update();
    }
    ~TRun() { Root->ReleseZestaw(); }
    // The answers in, one pass, the answers back (as the exported function runs them).
    QString Apply(const QString& pJSON) {
        Root->SetAsJSON(pJSON);
        Root->Update();
        return Root->GetAsJSON();
    }
    TDataTransfer_RodzajRozliczenia Kind() { return Root->GetZestaw()->GetRodzajRozliczenia(); }
    TPITSkala* Skala(TKogoDane pKogo = kdPod) { return SkalaOf(Root->Holder()->PITSkala(pKogo)); }
    TDochodyStosunekPracy* SP(TKogoDane pKolumna, TKogoDane pZeznanie = kdPod) {
        TPITSkala* s = Skala(pZeznanie);
        return s ? s->DochodyStosunekPracy->DochodyOsoby(pKolumna) : nullptr;
    }
    TPIT36PIT37_Emer* Emer(TKogoDane pKolumna, TKogoDane pZeznanie = kdPod) {
        TPITSkala* s = Skala(pZeznanie);
        return s ? s->DochodyEmerytura->DochodyOsoby(pKolumna) : nullptr;
    }
    QList<TPITZG*> ZG(TKogoDane pPozycja = kdPod, TKogoDane pZeznanie = kdPod) {
        return ZalacznikiZG(Skala(pZeznanie), pPozycja);
    }
    Ex2022::uPodatnicy::TCalcPodatnik* Osoba(TKogoDane pKogo) {
        auto* s = dynamic_cast<TDataTransferSet*>(Root->GetZestaw().Get());
        return dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(s->Zestaw()->Podatnicy)->Podatnik(pKogo);
    }
    template <class T> T* Topic(TAsyTopicRow pRow) { return dynamic_cast<T*>(Root->TopicNode(pRow)); }
    // A second root over the same set: its answers rebuilt from the forms.
    QString Rebuilt() {
        TRun again(Root->GetZestaw());
        return again.Root->GetAsJSON();
    }
};

// One topic's array of a JSON answer text.
inline QJsonArray TopicOf(const QString& pJSON, const char* pTag) {
    return JsonOf(pJSON).value(QString::fromLatin1(pTag)).toArray();
}

struct TIncomeEnv : public ::testing::Test {
    void SetUp() override {
        RejestrujTematyDochodow();
        RejestrujKonwerterZestawu();
    }
    void TearDown() override {
        ClearAsystentTopicMakers();
        SetKonwerterZestawuFactory(nullptr);
    }
};
} // namespace income_fixture
