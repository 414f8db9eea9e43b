/*
 * Models an XML settlement description as a tree of nodes: each node knows its root and parent and
 * owns its children through raw pointers. Outside code gets the root, a TXMLRozliczenie, from one
 * of the CanCreate factories. Form entries and conditions point at each other through plain lists
 * that own nothing. What is entered for the taxpayer and the spouse lives in two-slot arrays on
 * each TXMLFormul. The root shares ownership of the parsed document, because nodes keep raw
 * pointers into it.
 */
#pragma once
// Settlement structure: which forms a settlement of each kind may hold, how they nest, how many
// of each a person may have and under which conditions, read from the resource "STRUCTURE_XML".

#include "calc/framework/resources.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace pugi {
// Forward declarations keep pugixml out of the files that include this header. The shared_ptr
// members and parameters below accept an incomplete type; a unique_ptr to the document would need
// the full type wherever it is destroyed.
class xml_document;
struct xml_node_struct;
} // namespace pugi

class TXMLRozliczenie;
class TXMLFormul;
class TXMLCondition;
class TXMLFormulGroup;
class TXMLFormulType;

// Persons are indexed 0 (taxpayer) and 1 (spouse).
using TKogo = int;

class TXMLNode {
public:
    TXMLNode(TXMLNode* parentNode, pugi::xml_node_struct* xmlNode);
    virtual ~TXMLNode();
    // A copy would own the same raw child pointers as its source, and both would free them.
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    virtual TXMLNode* AddChildFromXML(pugi::xml_node_struct* child);
    // Walks the XML element's children, then lets go of the element.
    void BuildChildren();

    TXMLNode* RootNode() const { return FRootNode; }
    TXMLNode* ParentNode() const { return FParentNode; }
    // Hands out the live vector, not a copy: adding or freeing children while looping over it
    // invalidates the iterators.
    const std::vector<TXMLNode*>& ChildNodes() const { return FChildNodes; }
    // std::function values cannot be compared, so a callback cannot be found again and removed by
    // value. Whatever it captures must stay valid for as long as the callback may still run.
    std::vector<std::function<void(TXMLNode*)>> FOnDestroy;

protected:
    void FreeChildren();
    // Not owned: pugixml elements live in the memory of their xml_document, so the pointer is good
    // only while that document exists.
    pugi::xml_node_struct* FXMLNode = nullptr;
    TXMLNode* FRootNode = nullptr;
    TXMLNode* FParentNode = nullptr;
    std::vector<TXMLNode*> FChildNodes; // owned
};

class TXMLStructureNode : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    TXMLNode* AddChildFromXML(pugi::xml_node_struct* child) override;
    TXMLRozliczenie* GetRozliczenie();
    TXMLFormul* GetParentFormul();

private:
    TXMLRozliczenie* FXMLRozliczenie = nullptr;
    TXMLFormul* FParentFormul = nullptr;
    // Null can be a real answer for FParentFormul (no enclosing entry), so this flag tells "none"
    // from "not looked up yet".
    bool FParentFormulKnown = false;
};

// QList does not delete what its pointers refer to, and copying the list copies the pointers
// alone. An entry that is destroyed has to be taken out of such lists first.
class TFormulList : public QList<TXMLFormul*> {
public:
    int IndexOfBySymbol(const QString& formSymbol) const;
    // A symbol may stand at several positions, for instance under different parents, so this
    // overload fills a list of indices where the one above returns a single index.
    bool IndexOfBySymbol(const QString& formSymbol, QList<int>& list) const;
    int IndexOfBySymbol(const QString& parentFormSymbol, const QString& childFormSymbol) const;
    // Whether the form may be a main form (an entry of that type without an enclosing entry).
    bool CzyMozeBycGlownym(const QString& formSymbol, int& index) const;
};

class TXMLFormulGroup : public TXMLStructureNode {
public:
    TXMLFormulGroup(TXMLNode* parent, pugi::xml_node_struct* xml);
    int FID = 0;
    QString FTitle;
};

class TXMLFormulGroups : public TXMLStructureNode {
public:
    using TXMLStructureNode::TXMLStructureNode;
    TXMLFormulGroup* GetXMLFormulGroup(int id) const;
};

// Three states, so that an entry which states nothing (0) stays distinct from an explicit no (1)
// or yes (2).
enum class TPrzedsiebiorstwoWSpadkuType { Default = 0, Nie = 1, Tak = 2 };

class TXMLFormulType : public TXMLStructureNode {
public:
    TXMLFormulType(TXMLNode* parent, pugi::xml_node_struct* xml);
    QString FSymbol, FTitle, FOldPrintSymbol, FNTypeAnalytic, FSTypeAnalytic, FMenuShortDescription;
    TXMLFormulGroup* FFormulGroup = nullptr;
    bool FRycoDisable = false;
    bool FAsystentDisable = false;
    TPrzedsiebiorstwoWSpadkuType FPrzedsiebiorstwoWSpadku = TPrzedsiebiorstwoWSpadkuType::Default;
    // Page-background resource names from the form's "_WEP2" layout resource (read once).
    QStringList GetSVGResNames();

private:
    QStringList FSVGResNames;
    // An empty name list is a possible result, so emptiness cannot show whether the reading was
    // done; without the flag a form with no backgrounds would be read again on each call.
    bool FSVGResNamesLoaded = false;
};

class TXMLFormulTypes : public TXMLStructureNode {
public:
    using TXMLStructureNode::TXMLStructureNode;
    TXMLFormulType* GetXMLFormulType(const QString& symbol) const;
};

class TXMLCondition : public TXMLStructureNode {
public:
    TXMLCondition(TXMLNode* parent, pugi::xml_node_struct* xml);
    ~TXMLCondition() override;
    bool GetIsResult(TKogo kogo);
    TXMLFormul* OwnFormul();

    // Raw links run both ways: conditions list forms here and forms list conditions in
    // FDependentConditionList. When either side is destroyed, the other's list must lose the
    // pointer or it dangles.
    QList<TXMLFormul*> FConditionFormulList;
    QString FFormularzType;
    bool FExists = true;
    bool FCheckGlobal = false;
    bool FParent = false;
    bool FFormularzSType = false;
    bool FIsSType = false;
};

class TXMLFormul : public TXMLStructureNode {
public:
    using TFormulEvent = std::function<void(TXMLFormul*)>;
    TXMLFormul(TXMLNode* parent, pugi::xml_node_struct* xml);
    ~TXMLFormul() override;

    QString FType;
    int FMaxCount = 0;
    bool FWspolny = false;

    int GetCount(TKogo kogo) const { return FCount[idx(kogo)]; }
    void SetCount(TKogo kogo, int value);
    bool GetEnabled(TKogo kogo) const { return FEnabled[idx(kogo)]; }
    bool GetFormularzSType(TKogo kogo) const { return FFormularzSType[idx(kogo)]; }
    void SetFormularzSType(TKogo kogo, bool v) { FFormularzSType[idx(kogo)] = v; }
    bool GetZeZmarlym() const { return FZeZmarlym; }
    void SetZeZmarlym(bool v) { FZeZmarlym = v; }
    bool GetCanAddFormul(TKogo kogo);
    bool GetCanDeleteFormul(TKogo kogo);
    // Each person has one handler, and setting another replaces it. It is empty until set, and
    // calling an empty std::function throws, so test it before the call.
    TFormulEvent GetOnCreateFormul(TKogo kogo) const { return FOnCreateFormul[idx(kogo)]; }
    void SetOnCreateFormul(TKogo kogo, TFormulEvent e) { FOnCreateFormul[idx(kogo)] = std::move(e); }
    TFormulEvent GetOnDestroyFormul(TKogo kogo) const { return FOnDestroyFormul[idx(kogo)]; }
    void SetOnDestroyFormul(TKogo kogo, TFormulEvent e) { FOnDestroyFormul[idx(kogo)] = std::move(e); }
    void FindPassibleParrents(QStringList& result);

    bool GetIsCollection();
    bool GetIsCollectionChild();
    bool GetHasFormuls() const;
    bool GetIsContitionsExists();
    // Looks at this entry's own counts alone, not at nested entries: counts of 0 and 1 give true,
    // 0 and 0 give false.
    bool HasForms() const { return FCount[0] > 0 || FCount[1] > 0; }
    TXMLFormulType* GetFormulTypeRef();
    TXMLFormulGroup* GetFormulGroup();
    QString GetMenuShortDesctription();
    QString GetOldPrintSymbol();
    bool GetRycoDisable();
    bool GetAsystentDisable();
    TPrzedsiebiorstwoWSpadkuType GetPrzedsiebiorstwoWSpadkuType();
    QStringList GetSVGResNames();
    QString GetTitle();
    bool GetInDevelopment();
    const TFormulList& CollectionFormulList() const { return FCollectionFormulList; }
    bool IsAdded() const { return FAdded; }

    QList<TXMLCondition*> FDependentConditionList;

private:
    // Both friends can reach the private counts and flags without the setters, so a change to what
    // those fields mean has to be checked in their code too.
    friend class TXMLRozliczenie;
    friend class TXMLCondition;
    // Only 1 selects the second slot. Any other value, such as -1 or 2, falls back to slot 0, so
    // the two-element arrays cannot be overrun.
    static int idx(TKogo k) { return k == 1 ? 1 : 0; }
    void emptyFor(bool bothPersons, TKogo kogo);
    void copyFrom(const TXMLFormul* other, TKogo kogo);
    void zeroCountTree(TKogo kogo);

    // Unlike FXMLNode, which BuildChildren() lets go, this pointer into the document stays in use,
    // so the document must outlive the entry.
    pugi::xml_node_struct* FTemplateXML = nullptr; // kept for making instances
    TFormulList FCollectionFormulList;
    TFormulEvent FOnCreateFormul[2];
    TFormulEvent FOnDestroyFormul[2];
    int FCount[2] = {0, 0};
    bool FEnabled[2] = {false, false};
    bool FIsConditionExists = false;
    // False is a valid answer for FIsConditionExists, so this flag says whether it has been worked
    // out. FFormulTypeKnown does the same for FFormulType, where null may be the answer.
    bool FIsConditionExistsAssigned = false;
    TXMLFormulGroup* FFormulGroup = nullptr;
    TXMLFormulType* FFormulType = nullptr;
    bool FFormulTypeKnown = false;
    bool FFormularzSType[2] = {false, false};
    bool FZeZmarlym = false;
    bool FAdded = false;
};

// What the structure needs of the calculation module that carries it.
class ICalcModuleStructure {
public:
    virtual ~ICalcModuleStructure() = default;
    virtual const TResourceModule* GetResourceHandle() const = 0;
    virtual bool IsFormulInDevelopment(TXMLFormul* formul) const = 0;
};

class TXMLRozliczenie : public TXMLStructureNode {
public:
    using TIsFormulInDevelopment = std::function<bool(TXMLFormul*)>;
    // This class's members, FAllConditions and the document among them, are gone before ~TXMLNode
    // runs. Child nodes that reach back to the root while being destroyed must therefore be freed
    // from this destructor; FreeChildren() is protected and can be called here.
    ~TXMLRozliczenie() override;

    static std::unique_ptr<TXMLRozliczenie> CanCreate(const ICalcModuleStructure& calcModule,
                                                      int rodzajRozliczenia);
    static std::unique_ptr<TXMLRozliczenie> CanCreate(const TResourceModule* resourceHandle,
                                                      int rodzajRozliczenia);
    // Takes a share in a parsed document, so several structures can be made from one parse; the
    // document is freed with its last holder.
    static std::unique_ptr<TXMLRozliczenie> CanCreate(std::shared_ptr<pugi::xml_document> document,
                                                      int rodzajRozliczenia);
    // Parses an XML text (convenience for callers holding the text).
    static std::unique_ptr<TXMLRozliczenie> CanCreateFromText(const QString& xml, int rodzajRozliczenia);

    QString GetTreeValues();
    void SetTreeValues(const QString& text);
    void ClearValues();
    void ClearDependentCondition();
    static void RegisterDependentCondition(TXMLNode* node);

    static QStringList GetSVGResNamesFromWEP(const QString& content);

    int RodzajRozliczenia() const { return FRodzajRozliczenia; }
    int RodzajRozliczeniaTreeValues() const { return FRodzajRozliczeniaTreeValues; }
    TFormulList FFormulList;
    TXMLFormulGroups* FFormulGroups = nullptr;
    TXMLFormulTypes* FFormulTypes = nullptr;
    const TResourceModule* ResourceHandle = nullptr;
    // Empty unless set; test it before calling.
    TIsFormulInDevelopment FIsFormulInDevelopment;

private:
    friend class TXMLFormul;
    friend class TXMLCondition;
    TXMLRozliczenie(pugi::xml_node_struct* xml, std::shared_ptr<pugi::xml_document> document);
    void offerTreeValues(TXMLNode* node, pugi::xml_node_struct* element);
    void writeTreeValues(TXMLNode* node, pugi::xml_node_struct* parentElement);

    std::shared_ptr<pugi::xml_document> FXMLDocument;
    int FRodzajRozliczenia = 0;
    // Kept apart from FRodzajRozliczenia, so the two kinds can differ and a caller can compare
    // them through the getters.
    int FRodzajRozliczeniaTreeValues = 0;
    QList<TXMLCondition*> FAllConditions;
    bool FDestroying = false;
};
