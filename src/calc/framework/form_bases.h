#pragma once
// Minimal bases of forms, annexes, person-bound nodes, lists and the form set: what the node lookups
// need (class identity, change collection, the initializing bit, the person). The form classes extend them.

#include "calc/framework/node_tree.h"

// A form of the form model: collects the changes of its branch and reads its own initializing bit.
class TFormularz : public TFormNode {
public:
    TFormularz(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true)
        : TFormNode(AParent, ACaption, AEnabled) {
        SetHasRegisterChanges(true);
    }
    bool GetInitializing() override { return FStates.Contains(s_Initialization); }

protected:
    TFormularz(TGlobalSettings* AOwnSettings, const QString& ACaption) : TFormNode(AOwnSettings, ACaption) {
        SetHasRegisterChanges(true);
    }
};

// An annex: a form that is not a main form.
class TZalacznik : public TFormularz {
public:
    using TFormularz::TFormularz;
};

// A list node of repeatable forms or annexes.
class TFormulDataList : public TFormNode {
public:
    using TFormNode::TFormNode;
};

// A node that tells the person its branch belongs to.
class TFormulKogoData : public TFormNode {
public:
    using TFormNode::TFormNode;
    virtual TKogoDane KogoDane() { return kdUndef; }
};

// Person-bound bases of forms and annexes.
class TCustomFormularzKogoData : public TFormularz {
public:
    using TFormularz::TFormularz;
    virtual TKogoDane KogoDane() { return kdUndef; }
};

class TCustomZalacznikKogoData : public TZalacznik {
public:
    using TZalacznik::TZalacznik;
    virtual TKogoDane KogoDane() { return kdUndef; }
};

// The form set of one settlement: root of all its forms; owns the engine state.
class TCustomZestawFormularzy : public TFormularz {
public:
    // Root with the base settings.
    explicit TCustomZestawFormularzy(const QString& ACaption = QString()) : TFormularz(static_cast<TFormNode*>(nullptr), ACaption) {}
    // Root with a settings subclass (ownership passes to the form set).
    TCustomZestawFormularzy(TGlobalSettings* AOwnSettings, const QString& ACaption)
        : TFormularz(AOwnSettings, ACaption) {}

    // The settlement-kind choice of the form set; the year's form set supplies it.
    virtual TPoleFormularza* RodzajRozliczenia() { return nullptr; }
    bool KomunikatyDanychIdentyfikacyjnychAktywne() const { return FKomunikatyDanychIdentyfikacyjnychAktywne; }
    void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool v) { FKomunikatyDanychIdentyfikacyjnychAktywne = v; }

protected:
    bool FKomunikatyDanychIdentyfikacyjnychAktywne = true;
};
