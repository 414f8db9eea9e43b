#pragma once
// Shared helpers of the PIT-8C, PIT-40A/11A and PIT-16A tests: a small person aggregate with the three
// automatic-split switches, a small ORD-ZU annex registered under its real class name, and helpers.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace info8c_test {

// The person aggregate: it counts the person's PIT-40A/11A forms of the set, like the real one.
class TTestPodatnik8C : public TFormNode, public ICalcPodatnik {
public:
    TTestPodatnik8C(TFormNode* AParent, TKogoDane AKogo) : TFormNode(AParent), FKogo(AKogo) {}
    TFormNode* PITSkala() override { return nullptr; }
    QList<TFormNode*> PolaBuforuDanychIdentyfikacyjnych() override { return {}; }
    bool PIT11Istnieje() override { return MaPIT11; }
    bool PIT40A11AIstnieje() override {
        auto* z = dynamic_cast<TZestawFormularzy*>(Root());
        return z && z->FindFormKogo(QStringLiteral("TPIT40A11A"), FKogo) != nullptr;
    }
    TPFLogiczne* PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto() override { return Przelaczniki[0]; }
    TPFLogiczne* PodzialKwSkladekZUSPITWejscObliczAuto() override { return Przelaczniki[1]; }
    TPFLogiczne* PodzialKwSkladekZdrowotnychPITWejscObliczAuto() override { return Przelaczniki[2]; }
    bool MaPIT11 = false;
    TPFLogiczne* Przelaczniki[3] = {};

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        for (TPFLogiczne*& p : Przelaczniki) {
            p = CreateObj<TPFLogiczne>(this);
            p->SetIsResultField(true);
        }
    }

private:
    TKogoDane FKogo;
};

class TTestPodatnicy8C : public TFormNode, public IPodatnicy {
public:
    using TFormNode::TFormNode;
    TTestPodatnik8C* Osoby[3] = {};
    ICalcPodatnik* GetPodatnik(TKogoDane k) override { return k == kdPod || k == kdMal ? Osoby[k] : nullptr; }

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        Osoby[kdPod] = CreateObj<TTestPodatnik8C>(this, kdPod);
        Osoby[kdMal] = CreateObj<TTestPodatnik8C>(this, kdMal);
    }
};

// The information forms, the test aggregate and the ORD-ZU annex for one suite.
class InfoSuite : public TZestawyFixture {
protected:
    static void SetUpTestSuite() {
        ZachowajRejestrSuity();
        RejestrujKlasyInfoPIT36L();
        RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) -> TFormNode* {
            return TFormNode::CreateObj<TTestPodatnicy8C>(p);
        });
        RejestrujKlasyORDZU();
    }
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    static TTestPodatnik8C* Podatnik(TZestawFormularzy* z, TKogoDane k) {
        auto* p = dynamic_cast<TTestPodatnicy8C*>(z->Podatnicy);
        return p ? p->Osoby[k] : nullptr;
    }
    static QStringList Teksty(TFormNode* n) {
        QStringList l;
        for (int i = 0; i < n->ErrorCount(); ++i)
            l << n->GetErrors()->GetError(i)->GetText();
        return l;
    }
    // The weight of the finding whose text holds pCzesc; errUndef when there is none.
    static TErrorWeight Waga(TFormNode* n, const QString& pCzesc) {
        for (int i = 0; i < n->ErrorCount(); ++i)
            if (n->GetErrors()->GetError(i)->GetText().contains(pCzesc))
                return n->GetErrors()->GetError(i)->GetWeight();
        return errUndef;
    }
    static double Kw(TPFKwotowe* p) { return p->GetEmpty() ? -1 : p->GetValue().ToDouble(); }
    static std::string Tekst(const pugi::xml_document& doc) {
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw);
        return out.str();
    }
};

} // namespace info8c_test
