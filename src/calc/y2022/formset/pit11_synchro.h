#pragma once
// Keeps the cost kind of personal activity (art. 13 points 2, 4, 5 and 6) equal on all PIT-11 forms of
// one person: in the calculation pass each synchroniser finds the box the user changed (or the first one
// chosen) and copies its choice to the matching boxes of the person's other PIT-11 forms.

#include "calc/framework/node_tree.h"

class TPFEnum;
class TZestawFormularzy;

class TCustomSynchro : public TFormNode {
public:
    using TFormNode::TFormNode;
    void AfterConstruction() override;
    void DoCalculate() override;

    virtual void CopyEnumChoice(TPFEnum* Source, TPFEnum* Target);
    virtual TPFEnum* FindSource(TKogoDane Kogo) = 0;
    virtual void SynchronizeFrom(TPFEnum* Source) = 0;

protected:
    TZestawFormularzy* ZF();

private:
    TZestawFormularzy* FZF = nullptr;
};

// Synchroniser of one activity kind: the option index of RodzajDzialWykOs it answers for.
class TSynchro_PIT11_RodzajStosKosztDzialOs : public TCustomSynchro {
public:
    TSynchro_PIT11_RodzajStosKosztDzialOs(TFormNode* AParent, int AOpcja);
    TPFEnum* FindSource(TKogoDane Kogo) override;
    void SynchronizeFrom(TPFEnum* Source) override;

private:
    bool MaOpcje(TPFEnum* pRodzajDzial);
    int FOpcja;
};

class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2 : public TSynchro_PIT11_RodzajStosKosztDzialOs {
public:
    explicit TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art2(TFormNode* AParent);
};
class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4 : public TSynchro_PIT11_RodzajStosKosztDzialOs {
public:
    explicit TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art4(TFormNode* AParent);
};
class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art5 : public TSynchro_PIT11_RodzajStosKosztDzialOs {
public:
    explicit TSynchro_PIT11_RodzajStosKosztDzialOsKraj_Art5(TFormNode* AParent);
};
class TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6
    : public TSynchro_PIT11_RodzajStosKosztDzialOs {
public:
    explicit TSynchro_PIT11_RodzajStosKosztDzialOsKraj_RodzajStosKosztCzynnSpolKraj_Art6(TFormNode* AParent);
};

// The hidden container of the synchronisers, a child of the form set.
class TSynchroContainer : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void InitializeChilds() override;
};
