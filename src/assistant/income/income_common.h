#pragma once
// What the income topics share: the item of one person and one country side, the collection that writes
// its items into the scale return and the person's PIT/ZG annexes and rebuilds them from there, and the
// small routines around the holder tree and the boxes.

#include "assistant/engine/asystent.h"
#include "assistant/engine/country_names.h"
#include "assistant/engine/engine_nodes.h"
#include "assistant/engine/holder_tree.h"
#include "assistant/engine/topics_income.h"

#include <functional>

class TPITSkala;
class TPITZG;
class TPoleFormularza;
class TFormNode;
class TEnumItem;
class TPFEnum;

// The scale return of a holder (none without one).
TPITSkala* SkalaOf(THolder* pHolder);
// The return is a PIT-36 (its kind choice says so).
bool JestPIT36(TPITSkala* pSkala);
// The person's PIT/ZG annexes of the return by position (1: the return's own person), without a calculation.
QList<TPITZG*> ZalacznikiZG(TPITSkala* pSkala, TKogoDane pPozycja);
// Every scale-return holder directly under the holder root.
void ForEachPITSkala(THZestaw* pZestaw, const std::function<void(TPITSkala*)>& pDo);
void EmptyBox(TFormNode* pNode);
void DeepEmptyBox(TFormNode* pNode);
// The box holds nothing for the assistant (no value, or only computed sum rows).
bool EmptyForAsy(TFormNode* pNode);
// The node holds no value entered by the user.
bool NoUserData(TFormNode* pNode);
// The box an exempt-revenue answer is written into: the total sums its parts by relief, so the answer
// goes into the domestic part of the relief of the young; other boxes stand for themselves.
TFormNode* ExemptTarget(TFormNode* pTotal);
// Writes / reads a field through a box that may be missing.
void Write(TAsyField* pField, TFormNode* pBox);
void Read(TAsyField* pField, TFormNode* pBox);
// A yes/no pair into a choice: the true answer chooses its option; with neither the choice is emptied
// when pEmptyWhen says so; both answers are bound to their options in any case.
void WritePair(TAsyBoolean* pA, TEnumItem* pOptA, TAsyBoolean* pB, TEnumItem* pOptB, bool pEmptyWhen);
// Sets a field without passing the change on (writes of a node's own pairs and copies).
void SetQuietly(TAsyField* pField, const QVariant& pValue);
// The person words of the JSON ("Podatnik", "Malzonek"); kdUndef when the value names none.
TKogoDane KogoFromJSON(const QJsonValue& pElement);
// "Polska" of a JSON element: none when it is missing.
std::optional<bool> PolskaFromJSON(const QJsonValue& pElement);
// The root's scale-return kind of a person starting from pStart.
TPITSkalaRodzajPowiazan RootSkalaType(TAsyNode* pNode, TKogoDane pKogo, TPITSkalaRodzajPowiazan pStart);
// The settlement kind the holder tree says (undefined without a set).
TEnumRodzajRozliczenia KindOf(TAsyNode* pNode);
// The person's "amounts only on PIT-36" box of the form set's person data.
TFormNode* KwotyTylkoNa36Box(TAsyNode* pNode, TKogoDane pKogo);
// The spouse's data say the spouse died.
bool MalzonekZmarl(TAsyNode* pNode);
// The message of a spouse's item whose answers go onto the deceased spouse's own returns.
QString ZmarlyMalzonekTekst();
// The form set checks all errors.
bool CheckAllErrorsOn(TAsyNode* pNode);
// Answer fields the user may not type are shown disabled, through the whole branch.
void DisableReadOnlyFields(TSysNode* pNode);

// ---------------------------------------------------------------- item

// One income source of one person, from Poland or from abroad. The abroad items share the country, the
// method pair and their checks.
class TIncomeItem : public TKogoNode {
public:
    TIncomeItem(TSysNode* AParent, const QString& ATextId, TKogoDane AKogo, bool APolska)
        : TKogoNode(AParent, ATextId, QString(), AKogo), FPolska(APolska) {}
    bool Polska() const { return FPolska; }
    void AddChildsToJSON(TAsyJSONValue& Target) override;
    void Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) override;
    void Update() override;
    void CheckErrors() override;

    uAstSystem::TAsyText* FKraj = nullptr;
    uAstSystem::TAsyText* FKodKraju = nullptr;
    TAsyBoolean* FProgresja = nullptr;
    TAsyBoolean* FProporcja = nullptr;

protected:
    // A field that keeps its own answer on the refresh.
    virtual bool KeepsOwnAnswer(TAsyField* pField) { return false; }
    // The item's own exclusive pairs (the method pair is handled before it).
    virtual void ChangedPairs(TSysNode* Node) {}
    TAsyCurrency* Cur(const QString& pTag) { return NewAsyNode<TAsyCurrency>(this, QString(), pTag); }
    TAsyBoolean* Bool(const QString& pTag) { return NewAsyNode<TAsyBoolean>(this, QString(), pTag); }
    uAstSystem::TAsyText* Text(const QString& pTag) {
        return NewAsyNode<uAstSystem::TAsyText>(this, QString(), pTag);
    }
    // The country, its code and the two methods, in the order the topic gives.
    void InitKraj() {
        FKraj = Text(QStringLiteral("Kraj"));
        FKodKraju = Text(QStringLiteral("KodKraju"));
    }
    bool FPolska;
};

// ---------------------------------------------------------------- collection

class TIncomeCol : public TAsyCollection, public IDochodySkalaData {
public:
    TIncomeCol(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
        : TAsyCollection(AParent, ATextId, AJSONTag) {}

    // Adds a person's item of a side; none when a listener refused it.
    TIncomeItem* AddItem(bool pPolska, TKogoDane pKogo);
    // An item of the person (any with kdUndef) of a wanted side (both sides when the two flags are equal).
    virtual bool HasItemOf(TKogoDane pKogo, bool pPolska, bool pZagranica);
    bool HasDataOf(TKogoDane pKogo);
    bool HasItem(TKogoDane pKogo) { return HasItemOf(pKogo, true, true); }
    // Data of the person taxed at the scale (topics with other rates narrow it).
    bool HasScaleData(TKogoDane pKogo) override { return HasDataOf(pKogo); }
    std::vector<TIncomeItem*> ItemsOf(TKogoDane pKogo, bool pPolska) const;

    void AddItemFromJSON(const QJsonValue& Element) override;
    TEnumRodzajRozliczenia RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) override;
    TPITSkalaRodzajPowiazan RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) override;
    void UpdateForms() override;
    void Update() override;
    void RemoveChild(TSysNode* Node) override;

protected:
    virtual TIncomeItem* MakeItem(bool pPolska, TKogoDane pKogo) = 0;
    // The Poland item into its person's column of the chosen return.
    virtual void WritePolska(TIncomeItem* pItem, TPITSkala* pSkala, TKogoDane pKogo) = 0;
    // The abroad item into the return (its annex is the topic's to find).
    virtual void WriteZagranica(TIncomeItem* pItem, THolder* pReturn, TKogoDane pKogo) {}
    // Rebuilds the person's items from a position of the return.
    virtual void ReconstructPolska(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {}
    virtual void ReconstructZagranica(TPITSkala* pSkala, TKogoDane pPozycja, TKogoDane pKogo) {}
    // The item leaves the collection (the advance it stood for may go with it).
    virtual void ItemRemoved(TIncomeItem* pItem) {}
    // Skips an abroad item that holds nothing.
    virtual bool SkipZagranica(TIncomeItem* pItem) { return false; }

    THolder* ReturnForPolska(TKogoDane pKogo);
    THolder* ReturnForZagranica(TKogoDane pKogo);
    // The first annex of the item's country that pFree accepts, else a new annex of the person.
    TPITZG* FindPITZG(THolder* pReturn, TIncomeItem* pItem, TKogoDane pKogo,
                      const std::function<bool(TPITZG*)>& pFree);
    // The country and its code into the annex.
    void WriteKraj(TIncomeItem* pItem, TPITZG* pZG);
    // A new abroad item read from the annex's country, with its method.
    TIncomeItem* AddZagranicaFromZG(TPITZG* pZG, TKogoDane pKogo, bool pProgresja);
    // Empties the advance of the scale item's source row when the person keeps no item standing for it.
    void ClearAdvanceUnlessKept(TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo);
};

// The root of a node (the engine's root class).
uAstSystem::TAsystent* RootOf(const TAsyNode* pNode);
