/*
 * Lets a test run a rule inside the framework's own passes and read the messages it leaves.
 * RunPasses hangs a driver node under a root, starts the calculations, and the driver calls the
 * given functions from its overrides; Texts then returns the messages of a node. The classes in
 * t2022 offer the interfaces that rules ask for, with answers that are fixed or set through public
 * fields. MakeSet registers the form classes by name before it creates a set, so forms can be made
 * from their names.
 */
#pragma once
// Small test forms and a driver node that runs a rule in the calculation or the check pass.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"
#include "set_ptr.h"
#include "test_kit.h"

#include <functional>
#include <memory>
#include <ostream>

// Readable texts in test failures.

class TDriver2022 : public TFormNode {
public:
    using TFormNode::TFormNode;
    // An empty function is skipped, so a test may supply only one of the two.
    std::function<void()> Calc;
    std::function<void()> Check;

protected:
    void DoCalculate() override {
        // The flag is tested because the rule must run only while calculation is switched on, even
        // if this override is called at another time.
        if (Calc && GlobalSettings()->Calculation()) Calc();
    }
    void DoCheckErrors() override {
        // The base checks run first, so the rule under test adds its messages after them.
        TFormNode::DoCheckErrors();
        if (Check) Check();
    }
};

// Runs both functions in one round of calculations. The driver is created as a child of the root
// and is not removed here, so each call adds another one.
inline void RunPasses(TFormNode* pRoot, std::function<void()> pCalc, std::function<void()> pCheck = {}) {
    auto* driver = TFormNode::CreateObj<TDriver2022>(pRoot);
    driver->Calc = std::move(pCalc);
    driver->Check = std::move(pCheck);
    pRoot->GlobalSettings()->SetShortLockField(nullptr);
    pRoot->GlobalSettings()->PerformCalculations();
    // The driver outlives this call, while the functions often capture local variables of a test.
    // Clearing them keeps a later recalculation from running them again with dangling references.
    driver->Calc = nullptr;
    driver->Check = nullptr;
}

inline QStringList Texts(TFormNode* pNode) {
    QStringList list;
    // A node may have no error list at all; the result is then an empty list. Otherwise the texts
    // keep the order of the errors.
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
// Activity kinds of the personal-activity block: art. 13 points 2, 4, 5, 6, 7, 8, 9.
class TRodzajDzialWykOs : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        // One option for each of the seven points listed above, so the count and that list must
        // change together.
        for (int i = 0; i < 7; ++i)
            AddEnum();
    }
};
class TRodzajKosztu : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        for (int i = 0; i < 3; ++i)
            AddEnum();
    }
};
class TPIT11 : public TFormularzKogoData, public IPIT11DzialOs {
public:
    using TFormularzKogoData::TFormularzKogoData;
    TPFEnum* RodzajDzialWykOs() override { return Dzial; }
    TPFEnum* RodzajStosKosztDzialOsKraj() override { return Koszt; }
    // Both pointers are null until InitializeChilds has run, and the two getters return them as
    // they are.
    TPFEnum* Dzial = nullptr;
    TPFEnum* Koszt = nullptr;

protected:
    void InitializeChilds() override {
        TFormularzKogoData::InitializeChilds();
        Dzial = CreateObj<TRodzajDzialWykOs>(this);
        Koszt = CreateObj<TRodzajKosztu>(this);
    }
};
class TPIT16A : public TFormularzKogoData {
public:
    using TFormularzKogoData::TFormularzKogoData;
};
// The numbers of the base boxes a 6 % message quotes, as a return gives them.
class TPodstawa6Proc : public IPodstawaOdliczenia6Proc {
public:
    // The person's enum value is built into both texts: for a value of 1 they are <A1> and <B1>. A
    // test can thus see from a message which person the rule asked about.
    QStringList NumeryPolPodstawy6Proc(TKogoDane pKogo) override {
        return {QStringLiteral("<A%1>").arg(int(pKogo)), QStringLiteral("<B%1>").arg(int(pKogo))};
    }
};

class TPIT28 : public TFormularzKogoData, public TPodstawa6Proc {
public:
    using TFormularzKogoData::TFormularzKogoData;
    bool GetSTypeFormul() override { return SVariant; }
    // Set by a test to choose what GetSTypeFormul reports; the default is false.
    bool SVariant = false;
};
class TPIT36L : public TFormularzKogoData, public TPodstawa6Proc {
public:
    using TFormularzKogoData::TFormularzKogoData;
    bool GetSTypeFormul() override { return SVariant; }
    bool SVariant = false;
};

class TPITSkala : public TFormularzKogoData, public IPITSkala, public TPodstawa6Proc {
public:
    using TFormularzKogoData::TFormularzKogoData;
    // With the default fields this is a PIT-36. Setting Pit36 to false turns it into a PIT-37, and
    // setting Zaden makes both answers false whatever Pit36 holds. Both can never be true
    // together.
    bool CzyPIT36() override { return Pit36 && !Zaden; }
    bool CzyPIT37() override { return !Pit36 && !Zaden; }
    bool GetSTypeFormul() override { return SVariant; }
    bool SVariant = false;
    bool Zaden = false; // neither option of the return kind chosen
    // This return is never joint and has no address boxes: the calls below give null and an empty
    // list.
    bool OpodatkowanieZMalzonkiem() override { return false; }
    TPoleFormularza* AdresZamieszMalzonkTakiSamJakPodatn() override { return nullptr; }
    QList<TPoleFormularza*> AdresZamieszkania(TKogoDane) override { return {}; }
    bool Pit36 = true;
};
class TPITO : public TZalacznikKogoData {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
};
// A PIT/O with the medicine boxes of January for the taxpayer.
class TPITOLeki : public TZalacznikKogoData, public IPITOLeki {
public:
    using TZalacznikKogoData::TZalacznikKogoData;
    TPFKwotowe* Leki(TKogoDane pKogo, int pMiesiac) override {
        // Months count from 1. Any other month, or any other person, gets null, so a rule that
        // walks through the year meets a box only once.
        return pKogo == kdPod && pMiesiac == 1 ? LekiStyczen : nullptr;
    }
    TPFKwotowe* LekiDoOdliczenia(TKogoDane pKogo, int pMiesiac) override {
        return pKogo == kdPod && pMiesiac == 1 ? DoOdliczeniaStyczen : nullptr;
    }
    TKwota2* LekiStyczen = nullptr;
    TKwota2* DoOdliczeniaStyczen = nullptr;

protected:
    void InitializeChilds() override {
        TZalacznikKogoData::InitializeChilds();
        // The boxes are created after the base children; until then both pointers are null.
        LekiStyczen = CreateObj<TKwota2>(this);
        DoOdliczeniaStyczen = CreateObj<TKwota2>(this);
    }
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

// The test forms in the framework's registry of form classes, as a form library registers its own.
inline void RejestrujFormularzeTestowe() {
    // The annex classes TPITO, TPITOLeki and TPITZG are not registered here, so this function does
    // not make them available by name.
    RegisterFormClass<TPIT38>(QStringLiteral("TPIT38"));
    RegisterFormClass<TPIT11>(QStringLiteral("TPIT11"));
    RegisterFormClass<TPIT16A>(QStringLiteral("TPIT16A"));
    RegisterFormClass<TPITSkala>(QStringLiteral("TPITSkala"));
    RegisterFormClass<TPIT8C>(QStringLiteral("TPIT8C"));
    RegisterFormClass<TPIT28>(QStringLiteral("TPIT28"));
    RegisterFormClass<TPIT36L>(QStringLiteral("TPIT36L"));
}

} // namespace t2022

inline SetPtr MakeSet(TEnumRodzajRozliczenia kind = rroPodatnika) {
    // Registration is repeated for every set, because other fixtures register different classes
    // under the same names and the set must find these.
    t2022::RejestrujFormularzeTestowe();
    return SetPtr(TZestawFormularzy::Create(kind));
}
