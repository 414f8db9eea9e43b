#pragma once
// Person-bound bases of the 2022 returns, information forms, annexes and annex lists.

#include "calc/framework/form_bases.h"
#include "calc/y2022/formset/annex_reload.h"

#include <QList>
#include <pugixml.hpp>

// Class test by class name (namespaces dropped): the forms of the year are built in other libraries and
// known here by name only. Kinds of form that other libraries derive from are recognised through their
// interfaces (later_forms.h).
inline bool JestKlasy(const TFormNode* pNode, const QString& pNazwaKlasy) {
    return pNode && pNode->ClassName() == pNazwaKlasy;
}

// Returns and information forms: the items of the form set.
class TFormularzKogoData : public TCustomFormularzKogoData {
public:
    TFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
                       bool AEnable = true, pugi::xml_node_struct* pNode = nullptr);
    void AfterConstruction() override;

    // The element the form is loaded from: valid while the form is constructed (its RecreateZalaczniki
    // included), empty afterwards.
    pugi::xml_node WezelXML() const { return LoadingNode(); }
    // Every annex element under the element, in document order; annexes nested in annexes excluded.
    virtual void ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList);
    bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() override;

    // What this form, its annexes and its nested forms could not rebuild from the saved element
    // (annex_reload.h).
    const QList<TOdrzuconyElement>& OdrzuconeZalaczniki() const { return FOdrzuconeZalaczniki; }

private:
    friend void ZglosOdrzucenie(TFormNode* pGdzie, const TOdrzuconyElement& pOdrzucony);
    QList<TOdrzuconyElement> FOdrzuconeZalaczniki;
};

// Annexes: the items of a return's annex lists.
class TZalacznikKogoData : public TCustomZalacznikKogoData {
public:
    TZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
                       bool AEnable = true, pugi::xml_node_struct* pNode = nullptr);
    void AfterConstruction() override;

    virtual void ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList);
    bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() override;
};

// A list of repeatable annexes that belongs to one person; the annexes and boxes below it find their
// person through it.
class TFormulDataListKogoData : public TFormulDataList, public IKogoDane {
public:
    // The person comes from the nearest IKogoDane ancestor; throws ERycoError when there is none.
    TFormulDataListKogoData(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    TFormulDataListKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                            const QString& ACaption, bool AEnable);

    TKogoDane GetKogoDane() override { return FKogoDane; }
    TKogoDane KogoDane() const { return FKogoDane; }
    void SetKogoDane(TKogoDane v) { FKogoDane = v; }
    void* QueryInterface(const QUuid& pIID) override;

private:
    TKogoDane FKogoDane = kdUndef;
};

// The person of the nearest person-bound ancestor of a node (forms, annexes, groups, lists); false and
// kdUndef when there is none.
bool KogoDaneWezla(const TFormNode* pNode, TKogoDane& pKogo);
// The return above an annex (the nearest form that is no annex); nullptr when there is none.
TFormularz* FormularzGlownyZalacznika(const TFormNode* pNode);
