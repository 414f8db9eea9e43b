#pragma once
// Small test forms and a driver node that runs a rule in the calculation or the check pass.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"

#include <functional>

class TDriver2022 : public TFormNode {
public:
    using TFormNode::TFormNode;
    std::function<void()> Calc;
    std::function<void()> Check;

protected:
    void DoCalculate() override {
        if (Calc && GlobalSettings()->Calculation())
            Calc();
    }
    void DoCheckErrors() override {
        TFormNode::DoCheckErrors();
        if (Check)
            Check();
    }
};

inline void RunPasses(TFormNode* pRoot, std::function<void()> pCalc, std::function<void()> pCheck = {}) {
    auto* driver = TFormNode::CreateObj<TDriver2022>(pRoot);
    driver->Calc = std::move(pCalc);
    driver->Check = std::move(pCheck);
    pRoot->GlobalSettings()->SetShortLockField(nullptr);
    pRoot->GlobalSettings()->PerformCalculations();
    driver->Calc = nullptr;
    driver->Check = nullptr;
}

inline QStringList Texts(TFormNode* pNode) {
    QStringList list;
    if (TErrors* e = pNode->GetErrors())
        for (int i = 0; i < e->Count(); ++i)
            list << e->GetError(i)->GetText();
    return list;
}

namespace t2022 {

class TPIT38 : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};
class TPIT11 : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};
class TPIT16A : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};
class TPITSkala : public TFormularzKogoData, public IPITSkala {
public:
    using TFormularzKogoData::TFormularzKogoData;
    bool CzyPIT36() override { return Pit36; }
    bool CzyPIT37() override { return !Pit36; }
    bool OpodatkowanieZMalzonkiem() override { return false; }
    TPoleFormularza* AdresZamieszMalzonkTakiSamJakPodatn() override { return nullptr; }
    QList<TPoleFormularza*> AdresZamieszkania(TKogoDane) override { return {}; }
    bool Pit36 = true;
};
class TPITO : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
};
class TPITZG : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
};

// A form with one amount box, so loading can be seen.
class TPIT8C : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TKwota2* Kwota = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Kwota = CreateObj<TKwota2>(this, QStringLiteral("10"));
    }
};

inline TFabrykaFormularzy Fabryka() {
    return [](const QString& k, TFormNode* p, TKogoDane kogo, const pugi::xml_node& n) -> TFormularzKogoData* {
        if (k == u"TPIT38")
            return TFormNode::CreateObj<TPIT38>(p, kogo, QString(), true, n);
        if (k == u"TPIT11")
            return TFormNode::CreateObj<TPIT11>(p, kogo, QString(), true, n);
        if (k == u"TPIT16A")
            return TFormNode::CreateObj<TPIT16A>(p, kogo, QString(), true, n);
        if (k == u"TPITSkala")
            return TFormNode::CreateObj<TPITSkala>(p, kogo, QString(), true, n);
        if (k == u"TPIT8C")
            return TFormNode::CreateObj<TPIT8C>(p, kogo, QString(), true, n);
        return nullptr;
    };
}

} // namespace t2022
