#pragma once
// Person-bound bases of the 2022 returns, information forms, annexes and annex lists.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/class_tests.h"

#include <QList>
#include <pugixml.hpp>

// Returns and information forms: the items of the form set.
class TFormularzKogoData : public TCustomFormularzKogoData, public IKlasaFormularza {
public:
    TFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
                       bool AEnable = true, const pugi::xml_node& pNode = pugi::xml_node());
    void AfterConstruction() override;

    TKogoDane GetKogoDane() const { return FKogoDane; }
    TKogoDane KogoDane() override { return FKogoDane; }
    // The element the form was loaded from (empty after construction).
    const pugi::xml_node& WezelXML() const { return FNode; }
    // Every annex element under the element, in document order; annexes nested in annexes excluded.
    virtual void ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList);
    virtual bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz();
    bool JestKlasy(const QString& pNazwaKlasy) const override { return pNazwaKlasy == ClassName(); }

protected:
    TKogoDane FKogoDane;
    pugi::xml_node FNode;
};

// Annexes: the items of a return's annex lists.
class TZalacznikKogoData : public TCustomZalacznikKogoData, public IKlasaFormularza {
public:
    TZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
                       bool AEnable = true);
    void AfterConstruction() override;

    TKogoDane GetKogoDane() const { return FKogoDane; }
    TKogoDane KogoDane() override { return FKogoDane; }
    virtual void ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList);
    virtual bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz();
    bool JestKlasy(const QString& pNazwaKlasy) const override { return pNazwaKlasy == ClassName(); }

protected:
    TKogoDane FKogoDane;
};

// A list of repeatable annexes that belongs to one person.
class TFormulDataListKogoData : public TFormulDataList {
public:
    // The person comes from the nearest person-bound ancestor; throws ERycoError when there is none.
    TFormulDataListKogoData(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    TFormulDataListKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm, const QString& ACaption,
                            bool AEnable);

    TKogoDane GetKogoDane() const { return FKogoDane; }
    TKogoDane KogoDane() const { return FKogoDane; }
    void SetKogoDane(TKogoDane v) { FKogoDane = v; }

private:
    TKogoDane FKogoDane = kdUndef;
};

// The person of the nearest person-bound ancestor of a node (forms, annexes, groups, lists); kdUndef
// when there is none.
bool KogoDaneWezla(const TFormNode* pNode, TKogoDane& pKogo);
