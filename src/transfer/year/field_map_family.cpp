#include "transfer/year/field_map_family.h"

#include "base/exception.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/named_fields.h"
#include "calc/y2022/capital-foreign/apap.h"
#include "calc/y2022/capital-foreign/pitdz.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_bases.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_params.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

namespace field_map_family_cpp {

// The model's nodes by class name, in breadth-first order: built when Build is called, else when a path
// first needs the search below its parent (most paths name a field or a direct child).
class TModelIndex {
public:
    explicit TModelIndex(TFormNode* pRoot) : FRoot(pRoot) {}
    const QList<TFormNode*>* Find(const QString& pClass) const {
        Build();
        auto it = FByClass.constFind(pClass);
        return it == FByClass.constEnd() ? nullptr : &*it;
    }
    TFormNode* Root() const { return FRoot; }
    void Build() const {
        if (FBuilt) return;
        FBuilt = true;
        std::deque<TFormNode*> queue{FRoot};
        while (!queue.empty()) {
            TFormNode* n = queue.front();
            queue.pop_front();
            FByClass[n->ClassName()].append(n);
            for (int i = 0; i < n->ChildCount(); ++i)
                queue.push_back(n->GetChilds(i));
        }
    }

private:
    TFormNode* FRoot;
    mutable bool FBuilt = false;
    mutable QHash<QString, QList<TFormNode*>> FByClass;
};

bool Below(TFormNode* pNode, TFormNode* pAncestor) {
    for (TFormNode* n = pNode->Parent(); n; n = n->Parent())
        if (n == pAncestor) return true;
    return false;
}

// 0 no person, 1 the return's own person, 2 the other one.
int PersonOf(TFormNode* pNode, TFormNode* pStop) {
    for (TFormNode* n = pNode; n && n != pStop; n = n->Parent())
        if (n->HasNodeKind(nkKogoData) && !dynamic_cast<TSkalaParaMalzonkow*>(n))
            return static_cast<TFormulKogoData*>(n)->PodatnikOnForm() ? 1 : 2;
    return 0;
}

TFormNode* Resolve(const TModelIndex& pIndex, const QStringList& parts, QString* pError) {
    TFormNode* current = pIndex.Root();
    int person = 0;
    const auto pathText = [&] { return parts.join(u'.'); };
    for (const QString& part : parts) {
        if (part == QStringLiteral("Podatnik")) {
            person = 1;
            continue;
        }
        if (part == QStringLiteral("Malzonek")) {
            person = 2;
            continue;
        }
        if (part.startsWith(u'#')) {
            bool ok = false;
            const int n = part.mid(1).toInt(&ok);
            if (!ok || n < 0 || n >= current->ChildCount()) {
                if (pError) *pError = QStringLiteral("brak węzła %1 w ścieżce %2").arg(part, pathText());
                return nullptr;
            }
            current = current->GetChilds(n);
            continue;
        }
        // The parent's field of that name (a child of that class is the field of that name, unless the node
        // names its fields because one class stands twice), else the one node of that class below it: a path
        // that reaches two nodes binds neither.
        const auto fits = [&](TFormNode* n) { return person == 0 || PersonOf(n, pIndex.Root()) == person; };
        const auto* named = dynamic_cast<const INamedFields*>(current);
        TFormNode* found = named ? named->FieldNamed(part) : nullptr;
        if (found && !fits(found)) found = nullptr;
        if (!found) {
            const QString cls = u'T' + part;
            for (int i = 0; i < current->ChildCount(); ++i) {
                TFormNode* child = current->GetChilds(i);
                if (child->ClassName() != cls || !fits(child)) continue;
                if (found) {
                    found = nullptr;
                    break;
                }
                found = child;
            }
        }
        if (!found)
            if (const QList<TFormNode*>* nodes = pIndex.Find(u'T' + part))
                for (TFormNode* n : *nodes)
                    if (Below(n, current) && (person == 0 || PersonOf(n, pIndex.Root()) == person)) {
                        if (found) {
                            if (pError)
                                *pError = QStringLiteral("ścieżka %1 wskazuje więcej niż jeden węzeł %2")
                                              .arg(pathText(), part);
                            return nullptr;
                        }
                        found = n;
                    }
        if (!found) {
            if (pError) *pError = QStringLiteral("brak węzła %1 w ścieżce %2").arg(part, pathText());
            return nullptr;
        }
        current = found;
    }
    return current;
}

// A path starting "^." names a box of the form that owns the model (an annex writing its owner's footer).
TFormNode* OwnerForm(TFormNode* pModel) {
    for (TFormNode* n = pModel ? pModel->Parent() : nullptr; n; n = n->Parent())
        if (dynamic_cast<TFormularz*>(n)) return n;
    return nullptr;
}

// pParts: the path after "^.".
TFormNode* ResolveInOwner(TFormNode* pModel, const QStringList& pParts, QString* pError) {
    TFormNode* owner = OwnerForm(pModel);
    if (!owner) {
        if (pError)
            *pError = QStringLiteral("formularz nie ma formularza nadrzędnego (ścieżka ^.%1)")
                          .arg(pParts.join(u'.'));
        return nullptr;
    }
    TModelIndex index(owner);
    return Resolve(index, pParts, pError);
}

// Each table of the catalog made once with its index and shared by every form that registers it.
std::shared_ptr<const TTransferTable> SharedTable(const QString& pTable) {
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<const TTransferTable>> tables;
    std::lock_guard<std::mutex> guard(lock);
    auto it = tables.constFind(pTable);
    if (it != tables.constEnd()) return *it;
    std::shared_ptr<const TTransferTable> made;
    const std::vector<TFieldMapRecord>* records = TFieldMapCatalog::Year2022().TableRecords(pTable);
    if (records && !records->empty()) {
        std::vector<TNrPola_Analytic_Record> table;
        table.reserve(records->size());
        for (const TFieldMapRecord& r : *records)
            table.push_back({r.nrPola, r.Symbol, r.UserSymbol, r.AnalyticID});
        made = TDataTransferForm::MakeTransferTable(table.data(), static_cast<int>(table.size()) - 1);
    }
    tables.insert(pTable, made);
    return made;
}

void RegisterTable(TDataTransferForm* pForm, const QString& pTable) {
    if (std::shared_ptr<const TTransferTable> table = SharedTable(pTable)) pForm->AddTransferTable(table);
}

void RunMapByName(const QString& pMap, TFormularz* pModel, TDataTransferForm* pForm) {
    if (const TFieldMap* map = TFieldMapCatalog::Year2022().Find(pMap)) RunFieldMapTable(*map, pModel, pForm);
}

// The PIT/ZG map registers with its form in the initializing state and always leaves it off again, so what
// the user types afterwards is the user's and not an initial value.
class TInitializingScope {
public:
    explicit TInitializingScope(TFormularz* pForm) : FForm(pForm) {
        if (FForm) FForm->SetInitializing(true);
    }
    ~TInitializingScope() {
        if (FForm) FForm->SetInitializing(false);
    }
    TInitializingScope(const TInitializingScope&) = delete;
    TInitializingScope& operator=(const TInitializingScope&) = delete;

private:
    TFormularz* FForm;
};

// One log line per map row for the whole run: every new wrapper of the form would repeat it.
void LogSkippedRow(const QString& pMap, const QString& pSymbol, const QString& pReason) {
    static std::mutex lock;
    static QSet<QString> logged;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (logged.contains(pMap + u'|' + pSymbol)) return;
        logged.insert(pMap + u'|' + pSymbol);
    }
    qWarning().noquote() << QStringLiteral("Mapa %1, pole %2 pominięte: %3").arg(pMap, pSymbol, pReason);
}

thread_local TFieldMapRowObserver tRowObserver;

// Where a map's rows bind, learned once per shape of model: every form of one kind and person is built alike,
// so the second and later forms follow the child numbers the first one's search found instead of searching.
// The shape is what the search reads: each node's class and child count in tree order and, for a person's
// group, whose it is.
bool IsPersonGroup(TFormNode* pNode) {
    if (!pNode->HasNodeKind(nkKogoData)) return false;
    thread_local QHash<const std::type_info*, bool> groups;
    const std::type_info* type = &typeid(*pNode);
    auto it = groups.constFind(type);
    if (it != groups.constEnd()) return *it;
    const bool group = dynamic_cast<TFormulKogoData*>(pNode) && !dynamic_cast<TSkalaParaMalzonkow*>(pNode);
    groups.insert(type, group);
    return group;
}

void ShapeOf(TFormNode* pNode, std::vector<quintptr>& pShape) {
    pShape.push_back(reinterpret_cast<quintptr>(&typeid(*pNode)));
    quintptr person = 0;
    if (IsPersonGroup(pNode)) person = static_cast<TFormulKogoData*>(pNode)->PodatnikOnForm() ? 1 : 2;
    const int count = pNode->ChildCount();
    pShape.push_back(quintptr(count) << 2 | person);
    for (int i = 0; i < count; ++i)
        ShapeOf(pNode->GetChilds(i), pShape);
}

// A row's place: the child numbers from the model down, and the class found there; a row that bound no
// node keeps its message.
struct TRowPlace {
    bool Known = false;
    bool Found = false;
    std::vector<int> Steps;
    const std::type_info* Type = nullptr;
    QString Error;
};

struct TShapePlaces {
    std::vector<quintptr> Shape;
    std::vector<TRowPlace> Rows;
};

constexpr size_t kShapesPerMap = 8;

// Held by the run too: a map run nested in a registration may drop the oldest shape meanwhile.
std::vector<std::shared_ptr<TShapePlaces>>& PlacesOf(const TFieldMap& pMap) {
    thread_local std::unordered_map<const TFieldMap*, std::vector<std::shared_ptr<TShapePlaces>>> places;
    return places[&pMap];
}

bool StepsTo(TFormNode* pModel, TFormNode* pNode, std::vector<int>& pSteps) {
    pSteps.clear();
    for (TFormNode* n = pNode; n != pModel; n = n->Parent()) {
        TFormNode* parent = n ? n->Parent() : nullptr;
        if (!parent) return false;
        int index = -1;
        for (int i = 0; i < parent->ChildCount() && index < 0; ++i)
            if (parent->GetChilds(i) == n) index = i;
        if (index < 0) return false;
        pSteps.push_back(index);
    }
    std::reverse(pSteps.begin(), pSteps.end());
    return true;
}

TFormNode* Follow(TFormNode* pModel, const TRowPlace& pPlace) {
    TFormNode* n = pModel;
    for (int step : pPlace.Steps) {
        if (step >= n->ChildCount()) return nullptr;
        n = n->GetChilds(step);
    }
    return &typeid(*n) == pPlace.Type ? n : nullptr;
}

// The map's symbols numbered once by their exact text, so that a run keeps the items it made and the rows it
// skipped in vectors instead of hashing every symbol. The year's maps live for the process; a map found at
// the address of one numbered before but with other rows is numbered again.
struct TMapSymbols {
    const TFieldMapRow* Rows = nullptr;
    size_t RowCount = 0;
    size_t Count = 0;
    std::vector<int> Symbol, Parent, Binding; // per row
};

std::shared_ptr<const TMapSymbols> SymbolsOf(const TFieldMap& pMap) {
    static std::mutex lock;
    static std::unordered_map<const TFieldMap*, std::shared_ptr<const TMapSymbols>> numbered;
    std::lock_guard<std::mutex> guard(lock);
    std::shared_ptr<const TMapSymbols>& known = numbered[&pMap];
    if (known && known->Rows == pMap.Rows.data() && known->RowCount == pMap.Rows.size()) return known;
    auto made = std::make_shared<TMapSymbols>();
    made->Rows = pMap.Rows.data();
    made->RowCount = pMap.Rows.size();
    QHash<QString, int> ids;
    auto id = [&ids](const QString& pText) {
        auto it = ids.constFind(pText);
        if (it != ids.constEnd()) return *it;
        const int next = int(ids.size());
        ids.insert(pText, next);
        return next;
    };
    for (const TFieldMapRow& row : pMap.Rows) {
        made->Symbol.push_back(id(row.Symbol));
        made->Parent.push_back(id(row.Parent));
        made->Binding.push_back(id(row.Binding));
    }
    made->Count = size_t(ids.size());
    known = made;
    return known;
}

bool OptionSelected(TEnumItem* pOption) {
    return pOption && pOption->GetValue();
}

// The model node each box row of a map names, found by the places learned for the model's shape.
class TRowBinder {
public:
    TRowBinder(const TFieldMap& pMap, TFormularz* pModel) : FMap(pMap), FModel(pModel) {}
    TFormNode* Bind(size_t pRowIndex, const TFieldMapRow& pRow, QString& pError) {
        if (!FPlaces) {
            std::vector<quintptr> shape;
            ShapeOf(FModel, shape);
            std::vector<std::shared_ptr<TShapePlaces>>& known = PlacesOf(FMap);
            for (const std::shared_ptr<TShapePlaces>& k : known)
                if (k->Shape == shape) FPlaces = k;
            if (!FPlaces) {
                if (known.size() >= kShapesPerMap) known.erase(known.begin());
                FPlaces = std::make_shared<TShapePlaces>(
                    TShapePlaces{std::move(shape), std::vector<TRowPlace>(FMap.Rows.size())});
                known.push_back(FPlaces);
            }
        }
        TRowPlace& place = FPlaces->Rows[pRowIndex];
        if (place.Known && !pRow.PathInOwner) {
            if (!place.Found) {
                pError = place.Error;
                return nullptr;
            }
            if (TFormNode* node = Follow(FModel, place)) return node;
        }
        if (pRow.PathInOwner) return ResolveInOwner(FModel, pRow.PathParts, &pError);
        if (!FIndex) {
            // Of the model as it is now: later rows may add nodes to it.
            FIndex = std::make_unique<TModelIndex>(FModel);
            FIndex->Build();
        }
        TFormNode* node = Resolve(*FIndex, pRow.PathParts, &pError);
        place.Found = node != nullptr;
        place.Error = pError;
        place.Type = node ? &typeid(*node) : nullptr;
        place.Known = !node || StepsTo(FModel, node, place.Steps);
        return node;
    }

private:
    const TFieldMap& FMap;
    TFormularz* FModel;
    std::unique_ptr<TModelIndex> FIndex;
    // Held by the run too: a map run nested in a registration may drop the oldest shape meanwhile.
    std::shared_ptr<TShapePlaces> FPlaces;
};

} // namespace field_map_family_cpp

void SetFieldMapRowObserver(TFieldMapRowObserver pObserver) {
    field_map_family_cpp::tRowObserver = std::move(pObserver);
}

TFormNode* ResolveFieldMapPath(TFormNode* pModel, const QString& pPath, QString* pError) {
    if (!pModel) return nullptr;
    if (pPath.startsWith(QStringLiteral("^.")))
        return field_map_family_cpp::ResolveInOwner(pModel, pPath.mid(2).split(u'.', Qt::SkipEmptyParts),
                                                    pError);
    field_map_family_cpp::TModelIndex index(pModel);
    return field_map_family_cpp::Resolve(index, pPath.split(u'.', Qt::SkipEmptyParts), pError);
}

std::vector<std::pair<QString, TPoleFormularza*>> FieldMapBoxes(const QString& pMap, TFormularz* pModel) {
    using namespace field_map_family_cpp;
    std::vector<std::pair<QString, TPoleFormularza*>> boxes;
    const TFieldMap* map = pModel ? TFieldMapCatalog::Year2022().Find(pMap) : nullptr;
    if (!map) return boxes;
    TRowBinder binder(*map, pModel);
    for (size_t rowIndex = 0; rowIndex < map->Rows.size(); ++rowIndex) {
        const TFieldMapRow& row = map->Rows[rowIndex];
        if (row.Kind != TFieldMapRow::rkBox) continue;
        QString error;
        if (auto* box = AsPoleFormularza(binder.Bind(rowIndex, row, error)))
            boxes.emplace_back(row.FullAnalytic, box);
    }
    return boxes;
}

void RunFieldMapTable(const TFieldMap& pMap, TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!pForm) return;
    // Tables shared by the maps of one dispatcher are registered by the dispatcher.
    static const QStringList shared = {QStringLiteral("PITSkala"), QStringLiteral("PIT36L"),
                                       QStringLiteral("PIT11"), QStringLiteral("PITDZ")};
    if (!pMap.Table.isEmpty() && !shared.contains(pMap.Table)) RegisterTable(pForm, pMap.Table);
    TRowBinder binder(pMap, pModel);
    const std::shared_ptr<const TMapSymbols> symbols = SymbolsOf(pMap);
    // By symbol number: the item last made under that symbol, and whether a row of that symbol was skipped.
    std::vector<TDataTransferItem*> bySymbol(symbols->Count, nullptr);
    std::vector<char> skipped(symbols->Count, 0);
    for (size_t rowIndex = 0; rowIndex < pMap.Rows.size(); ++rowIndex) {
        const TFieldMapRow& row = pMap.Rows[rowIndex];
        const int symbol = symbols->Symbol[rowIndex];
        const int parentSymbol = symbols->Parent[rowIndex];
        const int bindingSymbol = symbols->Binding[rowIndex];
        const QString& analytic = row.FullAnalytic;
        switch (row.Kind) {
        case TFieldMapRow::rkRecord:
            break;
        case TFieldMapRow::rkUnbound: {
            int number = 0;
            TDataTransferItem* item = FieldMapNumericSymbol(row.Symbol, &number)
                                          ? pForm->Add(number, dtt_Text, analytic)
                                          : pForm->Add(row.Symbol, dtt_Text, analytic);
            bySymbol[size_t(symbol)] = item;
            break;
        }
        case TFieldMapRow::rkCopy: {
            TDataTransferItem* parent = bySymbol[size_t(parentSymbol)];
            TDataTransferItem* source = bySymbol[size_t(bindingSymbol)];
            if ((!parent && skipped[size_t(parentSymbol)]) || (!source && skipped[size_t(bindingSymbol)])) {
                skipped[size_t(symbol)] = 1;
                break;
            }
            if (!parent || !source)
                throw ERycoError(QStringLiteral("Mapa %1: kopia %2 bez pola %3 lub %4")
                                     .arg(pMap.Name, row.Symbol, row.Parent, row.Binding));
            bySymbol[size_t(symbol)] = parent->AddEx(row.Symbol, source, analytic);
            break;
        }
        case TFieldMapRow::rkAlias: {
            TDataTransferItem* item = bySymbol[size_t(symbol)];
            if (!item && skipped[size_t(symbol)]) break;
            if (!item)
                throw ERycoError(QStringLiteral("Mapa %1: alias %2 do nieznanego pola %3")
                                     .arg(pMap.Name, row.Label, row.Symbol));
            pForm->AA(row.Label, item);
            break;
        }
        case TFieldMapRow::rkBox: {
            // A wrapper without model registers no box (the form set refused the form).
            if (!pModel) return;
            QString error;
            TFormNode* node = binder.Bind(rowIndex, row, error);
            auto* box = AsPoleFormularza(node);
            if (tRowObserver) tRowObserver(pMap, row, node, error);
            // A row the model cannot bind costs that box only, not the whole form; the tests keep the shipped
            // tables free of them.
            if (!box || (!row.Parent.isEmpty() && skipped[size_t(parentSymbol)])) {
                if (!box && error.isEmpty()) error = QStringLiteral("to nie jest pole");
                if (box) error = QStringLiteral("pominięte pole nadrzędne %1").arg(row.Parent);
                LogSkippedRow(pMap.Name, row.Symbol, error);
                skipped[size_t(symbol)] = 1;
                break;
            }
            TDataTransferItem* item = nullptr;
            if (row.Parent.isEmpty()) {
                item = row.Label.isEmpty() ? pForm->AddEx(row.Symbol, box, analytic)
                                           : pForm->AddEx(row.Symbol, row.Label, analytic, box);
            } else {
                TDataTransferItem* parent = bySymbol[size_t(parentSymbol)];
                if (!parent)
                    throw ERycoError(QStringLiteral("Mapa %1: pole %2 pod nieznanym polem %3")
                                         .arg(pMap.Name, row.Symbol, row.Parent));
                item = row.Label.isEmpty() ? parent->AddEx(row.Symbol, box, analytic)
                                           : parent->AddEx(row.Symbol, row.Label, analytic, box);
            }
            // The map's caption is the box's caption everywhere: on the page, in the messages, in print.
            if (!row.Caption.isEmpty()) box->SetCaption(row.Caption);
            bySymbol[size_t(symbol)] = item;
            break;
        }
        }
    }
}

namespace field_map_family_cpp {

// The map each dispatcher chooses by its model's state; empty when the model is not the dispatcher's.
QString PITSkalaLeaf(TFormularz* pModel) {
    auto* skala = dynamic_cast<TPITSkala*>(pModel);
    if (!skala) return QString();
    if (OptionSelected(skala->PITSkala_CzymJestem->JestemPIT36))
        return skala->GetSTypeFormul() ? QStringLiteral("FillDataTransferPIT36S")
                                       : QStringLiteral("FillDataTransferPIT36");
    return QStringLiteral("FillDataTransferPIT37");
}

QString PIT36LLeaf(TFormularz* pModel) {
    if (!pModel) return QString();
    return pModel->GetSTypeFormul() ? QStringLiteral("FillDataTransferPIT36LS")
                                    : QStringLiteral("FillDataTransferPIT36L");
}

QString PIT28Leaf(TFormularz* pModel) {
    if (!pModel) return QString();
    return pModel->GetSTypeFormul() ? QStringLiteral("FillDataTransferPIT28S")
                                    : QStringLiteral("FillDataTransferPIT28");
}

QString PIT11Leaf(TFormularz* pModel) {
    if (!pModel) return QString();
    return pModel->Version() == QStringLiteral("28") ? QStringLiteral("FillDataTransferPIT11wer28")
                                                     : QStringLiteral("FillDataTransferPIT11wer29");
}

QString APAPLeaf(TFormularz* pModel) {
    auto* apap = dynamic_cast<TAPAP*>(pModel);
    if (!apap) return QString();
    TEnumItem* glowny = apap->APAP_CzymJestem && apap->APAP_CzymJestem->EnumCount() > 0
                            ? apap->APAP_CzymJestem->GetItems(0)
                            : nullptr;
    return OptionSelected(glowny) ? QStringLiteral("FillDataTransferAPAP")
                                  : QStringLiteral("FillDataTransferAPAPZal");
}

QString PITDZLeaf(TFormularz* pModel) {
    auto* pitdz = dynamic_cast<TPITDZ*>(pModel);
    if (!pitdz) return QString();
    return OptionSelected(pitdz->PITDZGlow) ? QStringLiteral("FillDataTransferPITDZ")
                                            : QStringLiteral("FillDataTransferPITDZZal");
}

using TLeafOf = QString (*)(TFormularz*);

TLeafOf DispatcherLeaf(const QString& pMap) {
    static const QHash<QString, TLeafOf> leaves = {
        {QStringLiteral("FillDataTransferPITSkala"), &PITSkalaLeaf},
        {QStringLiteral("FillDataTransferPIT36LOrLS"), &PIT36LLeaf},
        {QStringLiteral("FillDataTransferPIT28OrS"), &PIT28Leaf},
        {QStringLiteral("FillDataTransferPIT11"), &PIT11Leaf},
        {QStringLiteral("FillDataTransferAPAPOrZal"), &APAPLeaf},
        {QStringLiteral("FillDataTransferPITDZOrZal"), &PITDZLeaf}};
    return leaves.value(pMap, nullptr);
}

// While a map registers a wrapper, the wrapper uses the key tables of its kind: the map, the one a dispatcher
// chooses, and the wrapper's and model's classes decide which keys it adds and in which order. A registration
// that throws makes no tables.
class TKindKeysScope {
public:
    TKindKeysScope(const QString& pMap, TFormularz* pModel, TDataTransferForm* pForm) : FForm(pForm) {
        if (!FForm) return;
        QString kind = pMap;
        if (TLeafOf leaf = DispatcherLeaf(pMap)) kind += u'>' + leaf(pModel);
        kind += u'|' + FForm->ClassName();
        if (pModel) kind += u'|' + pModel->ClassName();
        FForm->BeginKindKeys(kind);
    }
    ~TKindKeysScope() {
        if (FForm) FForm->EndKindKeys(FDone);
    }
    void Done() { FDone = true; }
    TKindKeysScope(const TKindKeysScope&) = delete;
    TKindKeysScope& operator=(const TKindKeysScope&) = delete;

private:
    TDataTransferForm* FForm;
    bool FDone = false;
};

} // namespace field_map_family_cpp

void RunFieldMap(const QString& pMap, TFormularz* pModel, TDataTransferForm* pForm) {
    field_map_family_cpp::TKindKeysScope keys(pMap, pModel, pForm);
    if (pMap == QStringLiteral("FillDataTransferPITSkala"))
        FillDataTransferPITSkala(pModel, pForm);
    else if (pMap == QStringLiteral("FillDataTransferPIT36LOrLS"))
        FillDataTransferPIT36LOrLS(pModel, pForm);
    else if (pMap == QStringLiteral("FillDataTransferPIT28OrS"))
        FillDataTransferPIT28OrS(pModel, pForm);
    else if (pMap == QStringLiteral("FillDataTransferPIT11"))
        FillDataTransferPIT11(pModel, pForm);
    else if (pMap == QStringLiteral("FillDataTransferAPAPOrZal"))
        FillDataTransferAPAPOrZal(pModel, pForm);
    else if (pMap == QStringLiteral("FillDataTransferPITDZOrZal"))
        FillDataTransferPITDZOrZal(pModel, pForm);
    else if (pMap == QStringLiteral("FillDataTransferUPOA"))
        FillDataTransferUPOA(pForm);
    else if (pMap == QStringLiteral("FillDataTransferPITOPBIS"))
        FillDataTransferPITOPBIS(pForm);
    else if (pMap == QStringLiteral("FillDataTransferPITZG")) {
        field_map_family_cpp::TInitializingScope scope(pModel);
        field_map_family_cpp::RunMapByName(pMap, pModel, pForm);
    } else
        field_map_family_cpp::RunMapByName(pMap, pModel, pForm);
    keys.Done();
}

void FillDataTransferPITSkala(TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!dynamic_cast<TPITSkala*>(pModel) || !pForm) return;
    TKindKeysScope keys(QStringLiteral("FillDataTransferPITSkala"), pModel, pForm);
    RegisterTable(pForm, QStringLiteral("PITSkala"));
    RunMapByName(PITSkalaLeaf(pModel), pModel, pForm);
    keys.Done();
}

void FillDataTransferPIT36LOrLS(TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!pModel) return;
    TKindKeysScope keys(QStringLiteral("FillDataTransferPIT36LOrLS"), pModel, pForm);
    RegisterTable(pForm, QStringLiteral("PIT36L"));
    RunMapByName(PIT36LLeaf(pModel), pModel, pForm);
    keys.Done();
}

void FillDataTransferPIT28OrS(TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!pModel) return;
    TKindKeysScope keys(QStringLiteral("FillDataTransferPIT28OrS"), pModel, pForm);
    RunMapByName(PIT28Leaf(pModel), pModel, pForm);
    keys.Done();
}

void FillDataTransferPIT11(TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!pModel) return;
    TKindKeysScope keys(QStringLiteral("FillDataTransferPIT11"), pModel, pForm);
    RegisterTable(pForm, QStringLiteral("PIT11"));
    RunMapByName(PIT11Leaf(pModel), pModel, pForm);
    keys.Done();
}

void FillDataTransferAPAPOrZal(TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!dynamic_cast<TAPAP*>(pModel)) return;
    TKindKeysScope keys(QStringLiteral("FillDataTransferAPAPOrZal"), pModel, pForm);
    RunMapByName(APAPLeaf(pModel), pModel, pForm);
    keys.Done();
}

void FillDataTransferPITDZOrZal(TFormularz* pModel, TDataTransferForm* pForm) {
    using namespace field_map_family_cpp;
    if (!dynamic_cast<TPITDZ*>(pModel)) return;
    TKindKeysScope keys(QStringLiteral("FillDataTransferPITDZOrZal"), pModel, pForm);
    RegisterTable(pForm, QStringLiteral("PITDZ"));
    RunMapByName(PITDZLeaf(pModel), pModel, pForm);
    keys.Done();
}

void FillDataTransferUPOA(TDataTransferForm* pForm) {
    if (!pForm) return;
    pForm->Add(QStringLiteral("UPOData"), dtt_Text, QStringLiteral("UPOA.UpoData"));
    static const struct {
        int Nr;
        const char* Analytic;
    } rows[] = {{1, "NazwaPodmiotu"},
                {2, "IDDokumentu"},
                {3, "DataDokumentu"},
                {4, "SkrotDokumentu_przedPodpisem"},
                {5, "SkrotDokumentu_zPodpisem"},
                {6, "StrukturaLogiczna"},
                {7, "NrIdentPodmiotu1_nazwa"},
                {8, "NrIdentPodmiotu1"},
                {9, "NrIdentPodmiotu2_nazwa"},
                {10, "NrIdentPodmiotu2"},
                {11, "UrzadSkarbowy"},
                {12, "StempelCzasu"},
                {13, "DataWystawieniaUPO"},
                {23, "ImieNazwiskoPodatnika"},
                {24, "SymbolZeznania"},
                {25, "OkresZeznania"}};
    for (const auto& r : rows)
        pForm->Add(r.Nr, dtt_Text, QStringLiteral("UPOA.") + QLatin1String(r.Analytic));
}

void FillDataTransferPITOPBIS(TDataTransferForm* pForm) {
    if (!pForm) return;
    static const struct {
        const char* Symbol;
        const char* Analytic;
    } rows[] = {{"1", "NipPesel"},      {"101_1", "Pesel"},     {"102_1", "Nip"},  {"600", "NrRef"},
                {"4", "Rok"},           {"5", "UrzadSkarbowy"}, {"6", "Nazwisko"}, {"7", "PierwszeImie"},
                {"8", "DataUrodzenia"}, {"9", "KRS"},           {"10", "Cel"},     {"11_1", "Zgoda"},
                {"12", "ChybaKwota"},   {"1234", "Data"}};
    for (const auto& r : rows) {
        const QString symbol = QLatin1String(r.Symbol);
        const QString analytic = QStringLiteral("PITOP.") + QLatin1String(r.Analytic);
        int number = 0;
        if (FieldMapNumericSymbol(symbol, &number))
            pForm->Add(number, dtt_Text, analytic);
        else
            pForm->Add(symbol, dtt_Text, analytic);
    }
    // The PIT-WZ wizard's request rides in the same hidden form (the year's PIT/WZ is an annex of the
    // returns and has no place for it); files written before it read the item as empty.
    pForm->Add(1235, dtt_Text, QStringLiteral("PITWZ.Data"));
}

void FillDataTransferParams(TCustomDataTransferParams* pParams, TZestawFormularzy* pZestaw) {
    if (!pParams || !pZestaw || !pZestaw->GlobalSettings()) return;
    // The limit table keeps amounts times 10 000; for 2022 this limit is unset (the largest amount).
    const Currency limit = pZestaw->GlobalSettings()->LimitPodatkowy(28, 2022);
    pParams->Add(QStringLiteral("LimitDochodNiePowodujacyZaplatyPodatku"), 2022,
                 static_cast<long double>(limit.Raw) / 10000.0L);
}
