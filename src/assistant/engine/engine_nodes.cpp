/*
 * Builds the reference-counted tree that holds the assistant's data, with its messages, lists and
 * sum rows. A parent keeps its children by plain pointer and frees them when it goes, while
 * outside references can keep a child alive without its parent. Changes climb through Changed
 * towards the root and stop at a node that is being built, destroyed or muted. JSON input goes
 * down by matching tags, and output is gathered from the children upwards. Clearing, error checks
 * and form updates walk the same tree.
 */
#include "assistant/engine/engine_nodes.h"

#include "assistant/engine/holder_tree.h"
#include "base/comma_text.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/formula_parser.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/framework/text_values.h"

#include <QJsonObject>

namespace engine_nodes_cpp {
// Accepts TRUE or FALSE in either case, or a whole number where non-zero is true, so the "-1"
// written by TAsySumator::GetValue reads as true. On failure b is left untouched.
bool ReadBoolText(const QString& t, bool& b) {
    const QString u = t.trimmed().toUpper();
    if (u == u"TRUE") {
        b = true;
        return true;
    }
    if (u == u"FALSE") {
        b = false;
        return true;
    }
    bool ok = false;
    const long long n = u.toLongLong(&ok);
    if (!ok) return false;
    b = n != 0;
    return true;
}
} // namespace engine_nodes_cpp

TAsyErrorWeight AsyWeightOf(uint8_t pErrorWeight) {
    switch (pErrorWeight) {
    case errInfo:
        return uAsyWeight::err_Info;
    case errLow:
        return uAsyWeight::err_Low;
    case errMid:
        return uAsyWeight::err_Mid;
    // A weight not listed above is raised to High, not hidden.
    default:
        return uAsyWeight::err_High;
    }
}

QString AsyWeightName(TAsyErrorWeight pWeight) {
    switch (pWeight) {
    case uAsyWeight::err_Info:
        return QStringLiteral("Info");
    case uAsyWeight::err_Low:
        return QStringLiteral("Low");
    case uAsyWeight::err_Mid:
        return QStringLiteral("Mid");
    default:
        return QStringLiteral("High");
    }
}

// ---------------------------------------------------------------- TSysInterfaced

TSysInterfaced::TSysInterfaced(bool AAutoFree) : FAutoFree(AAutoFree) {}

void TSysInterfaced::AfterConstruction() {
    FState = osActive;
    // Gives back the count held during construction. It bypasses _Release on purpose: a new object
    // may stand at zero here and must not be destroyed before someone takes it.
    FRefCount.fetch_sub(1);
}

void* TSysInterfaced::QueryIntf(const QUuid& IID) {
    return nullptr;
}

int TSysInterfaced::QueryInterface(const QUuid& IID, void** Obj) {
    void* p = QueryIntf(IID);
    if (!p) {
        if (Obj) *Obj = nullptr;
        return E_NOINTERFACE_INTF;
    }
    // The reference added here belongs to the caller, who must release it. A refused interface
    // adds none.
    _AddRef();
    if (Obj) *Obj = p;
    return S_OK_INTF;
}

int TSysInterfaced::_AddRef() {
    return FRefCount.fetch_add(1) + 1;
}

int TSysInterfaced::_Release() {
    // The count is kept in a local, because the object may be gone after Destroy. At zero, a node
    // without AutoFree lives on, held by its parent. The state test stops a second Destroy when
    // references come and go during teardown.
    const int n = FRefCount.fetch_sub(1) - 1;
    if (n == 0 && FAutoFree && FState != osDestruction) Destroy();
    return n;
}

void TSysInterfaced::SetAutoFree(bool Value) {
    FAutoFree = Value;
    // Handing over ownership: an unreferenced object goes at once, a referenced one on its last
    // release. Callers must not touch the object afterwards.
    if (Value && FRefCount.load() == 0 && FState == osActive) Destroy();
}

void TSysInterfaced::Destroy() {
    FState = osDestruction;
    delete this;
}

// ---------------------------------------------------------------- TSysNode

TSysNode::TSysNode(TSysNode* AParent, bool AAutoFree) : TSysInterfaced(AAutoFree), FParent(AParent) {
    // The child enters its parent's list by being constructed, so code that creates a node need
    // not add it.
    if (FParent) FParent->FChilds.push_back(this);
}

void TSysNode::AfterConstruction() {
    // Runs before the state becomes active, so changes made while the node builds its children
    // don't climb past it.
    InitNode();
    TSysInterfaced::AfterConstruction();
}

void* TSysNode::QueryIntf(const QUuid& IID) {
    if (IID == ISysNode::IID) return static_cast<ISysNode*>(this);
    return TSysInterfaced::QueryIntf(IID);
}

// Frees the children, cuts the links of those still referenced, then leaves the parent's list. The
// state is set first, so children that drop out along the way cause no notices.
void TSysNode::Destroy() {
    FState = osDestruction;
    FChangeNotificationProcessing = true;
    // Last to first; a child still referenced from outside stays alive but forgets its parent.
    for (int i = static_cast<int>(FChilds.size()) - 1; i >= 0; --i) {
        // A destroyed child removes itself from FChilds through RemoveChild, so the index is
        // checked against the current size.
        if (i >= static_cast<int>(FChilds.size())) continue;
        FChilds[i]->SetAutoFree(true);
    }
    for (TSysNode* c : FChilds)
        c->FParent = nullptr;
    FChilds.clear();
    FChangeNotificationProcessing = false;
    if (FParent) FParent->RemoveChild(this);
    FParent = nullptr;
    delete this;
}

TIntfPtr<ISysNode> TSysNode::GetChild(int Index) {
    // A bad index gives an empty pointer here, whereas TAsyCollection::GetItem throws.
    if (Index < 0 || Index >= ChildCount()) return {};
    return TIntfPtr<ISysNode>(static_cast<ISysNode*>(FChilds[Index]));
}

TIntfPtr<ISysNode> TSysNode::GetParent() {
    return FParent ? TIntfPtr<ISysNode>(static_cast<ISysNode*>(FParent)) : TIntfPtr<ISysNode>();
}

namespace engine_nodes_cpp {
// True when the test holds for every sub node among the children.
template <class F> bool AllSubNodes(const std::vector<TSysNode*>& pChilds, F pTest) {
    for (TSysNode* c : pChilds)
        if (auto* s = dynamic_cast<TSubNode*>(c); s && !pTest(s)) return false;
    return true;
}
} // namespace engine_nodes_cpp

bool TSysNode::DeepEmpty() {
    // Children that aren't sub nodes, such as the message list, are skipped, so a node without sub
    // nodes counts as empty. The two null tests below work the same way.
    return engine_nodes_cpp::AllSubNodes(FChilds, [](TSubNode* s) { return s->DeepEmpty(); });
}

bool TSysNode::DeepNull() {
    return engine_nodes_cpp::AllSubNodes(FChilds, [](TSubNode* s) { return s->DeepNull(); });
}

bool TSysNode::DeepNullNotResultFields() {
    return engine_nodes_cpp::AllSubNodes(FChilds, [](TSubNode* s) { return s->DeepNullNotResultFields(); });
}

void TSysNode::DeepClear() {
    // Walks a copy, because clearing a child may change FChilds during the loop.
    const std::vector<TSysNode*> childs = FChilds;
    for (TSysNode* c : childs)
        c->DeepClear();
}

void TSysNode::RemoveChild(TSysNode* Node) {
    auto it = std::find(FChilds.begin(), FChilds.end(), Node);
    if (it != FChilds.end()) FChilds.erase(it);
    // A node that is itself going away stays silent about its lost children.
    if (FState == osActive) {
        bool accept = true;
        Changed(this, this, accept);
    }
}

void TSysNode::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // Passes itself on as the sender but keeps the original Node, so an ancestor can tell where
    // the change began. Accept is shared by reference along the way, so a refusal higher up
    // reaches the field that asked.
    if (FParent && !FChangeNotificationProcessing && FState == osActive) FParent->Changed(this, Node, Accept);
}

// ---------------------------------------------------------------- messages

void* TUserMessage::QueryIntf(const QUuid& IID) {
    if (IID == IUserMessage::IID) return static_cast<IUserMessage*>(this);
    return TSysNode::QueryIntf(IID);
}

void* TUserMessages::QueryIntf(const QUuid& IID) {
    if (IID == IUserMessagesCol::IID) return static_cast<IUserMessagesCol*>(this);
    return TSysNode::QueryIntf(IID);
}

TIntfPtr<IUserMessage> TUserMessages::GetItem(int Index) {
    if (Index < 0 || Index >= ChildCount()) return {};
    return TIntfPtr<IUserMessage>(static_cast<IUserMessage*>(Item(Index)));
}

void TUserMessages::Add(const QString& Text, TAsyErrorWeight Weight) {
    const bool saved = FChangeNotificationProcessing;
    FChangeNotificationProcessing = true;
    // The constructor links the message into FChilds, so the result isn't needed. The flag around
    // it mutes notices, since a message is not a change of data.
    NewAsyNode<TUserMessage>(this, Text, Weight);
    FChangeNotificationProcessing = saved;
}

bool TUserMessages::HasText(const QString& Text) const {
    for (TSysNode* c : FChilds)
        if (static_cast<TUserMessage*>(c)->GetText() == Text) return true;
    return false;
}

void TUserMessages::ClearAll() {
    const bool saved = FChangeNotificationProcessing;
    FChangeNotificationProcessing = true;
    while (!FChilds.empty()) {
        TSysNode* c = FChilds.back();
        FChilds.pop_back();
        // Unlinked before it is freed, so the message's Destroy doesn't call RemoveChild on this
        // list. One still referenced outside survives without a parent.
        c->FParent = nullptr;
        c->SetAutoFree(true);
    }
    FChangeNotificationProcessing = saved;
}

// ---------------------------------------------------------------- TAsyNode

TAsyNode::TAsyNode(TSysNode* AParent, bool AAutoFree, const QString& ATextId, const QString& AJSONTag)
    : TSysNode(AParent, AAutoFree), FTextId(ATextId), FJSONTag(AJSONTag) {}

void TAsyNode::InitNode() {
    TSysNode::InitNode();
    // The list is an ordinary child and is freed with the others; FUserMessages is just a shortcut
    // to it.
    FUserMessages = NewAsyNode<TUserMessages>(this);
}

void* TAsyNode::QueryIntf(const QUuid& IID) {
    if (IID == IAsyNode::IID) return static_cast<IAsyNode*>(this);
    return TSysNode::QueryIntf(IID);
}

TIntfPtr<IUserMessagesCol> TAsyNode::GetUserMessages() {
    return FUserMessages ? TIntfPtr<IUserMessagesCol>(static_cast<IUserMessagesCol*>(FUserMessages))
                         : TIntfPtr<IUserMessagesCol>();
}

TRootNode* TAsyNode::GetAsystent() const {
    // Starts at the node itself, so a root finds itself. A branch cut from its tree gets null,
    // which is why callers test the result.
    for (TSysNode* n = const_cast<TAsyNode*>(this); n; n = n->Parent())
        if (TRootNode* r = n->AsRootNode()) return r;
    return nullptr;
}

THZestaw* TAsyNode::GetHolder() const {
    TRootNode* r = GetAsystent();
    return r ? r->Holder() : nullptr;
}

void TAsyNode::SetInitialized(bool) {
    // A one-way switch that ignores its argument. A node already initialised stops the walk, so
    // its children are not visited again.
    if (FInitialized) return;
    FInitialized = true;
    for (TSysNode* c : FChilds)
        if (auto* a = c->AsAsyNode()) a->SetInitialized(true);
}

QString TAsyNode::GetAsJSON() {
    std::optional<TAsyJSONValue> v = BuildJSON();
    return v ? v->ToText() : QString();
}

std::optional<TAsyJSONValue> TAsyNode::BuildJSON() {
    TAsyJSONValue o = TAsyJSONValue::Object();
    AddChildsToJSON(o);
    AddMessagesToJSON(o);
    return o;
}

void TAsyNode::AddMessagesToJSON(TAsyJSONValue& Target) {
    TRootNode* r = GetAsystent();
    // Messages of ordinary nodes need the details option and an object to go into. Fields write
    // theirs in their own BuildJSON, without asking for details.
    if (!r || !r->JSONOutputDetails() || r->JSONGeneratingDocumentation() || !FUserMessages ||
        FUserMessages->ChildCount() == 0 || Target.Kind != TAsyJSONValue::jObject)
        return;
    TAsyJSONValue a = TAsyJSONValue::Array();
    for (int i = 0; i < FUserMessages->ChildCount(); ++i) {
        TUserMessage* m = FUserMessages->Item(i);
        TAsyJSONValue e = TAsyJSONValue::Object();
        e.Add(QStringLiteral("Text"), TAsyJSONValue::String(r->ConvertErrorText(m->GetText())));
        e.Add(QStringLiteral("Weight"), TAsyJSONValue::String(AsyWeightName(m->GetWeight())));
        a.Append(e);
    }
    Target.Add(QStringLiteral("Messages"), a);
}

void TAsyNode::AddChildsToJSON(TAsyJSONValue& Target) {
    // In an object, a child needs a tag and is skipped without one; in an array, it is appended
    // whatever its tag. A child that builds nothing leaves no trace.
    for (TSysNode* c : FChilds) {
        auto* a = c->AsAsyNode();
        if (!a) continue;
        if (Target.Kind == TAsyJSONValue::jObject) {
            if (a->FJSONTag.isEmpty()) continue;
            if (std::optional<TAsyJSONValue> v = a->BuildJSON()) Target.Add(a->FJSONTag, *v);
        } else if (Target.Kind == TAsyJSONValue::jArray) {
            if (std::optional<TAsyJSONValue> v = a->BuildJSON()) Target.Append(*v);
        }
    }
}

// Matches members to children by tag without regard to case, and the first child with the tag
// takes the value. Unknown names are ignored, and children not mentioned keep their values.
// QJsonObject runs through its keys in sorted order, so the order in the text doesn't matter.
void TAsyNode::SetAsJSON(const QString& Value) {
    std::optional<QJsonValue> v = TJSONWrapper::ParseValue(Value);
    if (!v || !v->isObject()) return;
    const QJsonObject o = v->toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString name = it.key().toUpper();
        for (TSysNode* c : FChilds) {
            auto* a = c->AsAsyNode();
            if (a && !a->FJSONTag.isEmpty() && a->FJSONTag.toUpper() == name) {
                // The child gets text and parses it again, so each type can read its member in its
                // own way.
                a->SetAsJSON(TJSONWrapper::MemberText(it.value()));
                break;
            }
        }
    }
}

TEnumRodzajRozliczenia TAsyNode::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    // Each answer is the next child's input, from last to first, so the first child has the final
    // word.
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (auto* a = FChilds[i]->AsAsyNode()) Kind = a->RequiredRodzajRozliczenia(Kind);
    return Kind;
}

TPITSkalaRodzajPowiazan TAsyNode::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    for (int i = ChildCount() - 1; i >= 0; --i) {
        auto* a = FChilds[i]->AsAsyNode();
        if (!a) continue;
        const TPITSkalaRodzajPowiazan r = a->RequiredSkalaType(Kogo, Value);
        // Until something is chosen, a child's answer is taken as it is. After that, PIT36 ends
        // the search and another non-default answer gives PIT37. Starting from the default, a
        // child answering PIT37 sets Value, and an earlier child answering PIT36 then returns
        // PIT36 without asking the rest.
        if (Value != rp_Default) {
            if (r == rp_PIT36) return rp_PIT36;
            if (r != rp_Default) Value = rp_PIT37;
        } else {
            Value = r;
        }
    }
    return Value;
}

void TAsyNode::ClearForms() {
    const std::vector<TSysNode*> childs = FChilds;
    for (TSysNode* c : childs)
        if (auto* a = c->AsAsyNode()) a->ClearForms();
}

void TAsyNode::UpdateForms() {
    TRootNode* r = GetAsystent();
    // While the root holds this lock, the whole branch below is skipped.
    if (r && r->LockUpdateForms()) return;
    const std::vector<TSysNode*> childs = FChilds;
    for (TSysNode* c : childs)
        if (auto* s = dynamic_cast<TSubNode*>(c)) s->UpdateForms();
}

void TAsyNode::ClearUserMessages() {
    if (FUserMessages) FUserMessages->ClearAll();
    // No copy is needed here: clearing changes the message list's own children, not FChilds of
    // this node.
    for (TSysNode* c : FChilds)
        if (auto* a = c->AsAsyNode()) a->ClearUserMessages();
}

void TAsyNode::CheckErrors() {
    const std::vector<TSysNode*> childs = FChilds;
    for (TSysNode* c : childs)
        if (auto* a = c->AsAsyNode()) a->CheckErrors();
}

// ---------------------------------------------------------------- TRootNode

TRootNode::TRootNode() : TAsyNode(nullptr, true, QStringLiteral("Root"), QString()) {
    // The root has no parent and frees itself on its last release. It owns the holder that
    // GetHolder hands out to the nodes below.
    FHolder = std::make_unique<THZestaw>(nullptr);
}

// Defined here, where THZestaw is a complete type, as unique_ptr needs in order to delete it.
TRootNode::~TRootNode() = default;

// ---------------------------------------------------------------- TSubNode

TSubNode::TSubNode(TSysNode* AParent, const QString& ATextId, const QString& AJSONTag)
    : TAsyNode(AParent, false, ATextId, AJSONTag) {}

void TSubNode::AfterConstruction() {
    // Sub nodes created in InitNode finish first and so ask for their ids before this one does.
    InitNode();
    if (TRootNode* r = GetAsystent()) {
        FId = r->GetNextFreeId();
        // During reconstruction a node starts out initialised. Otherwise it waits for
        // SetInitialized, and until then its fields don't write to forms.
        FInitialized = r->Reconstruction();
    }
    TSysInterfaced::AfterConstruction();
}

void TSubNode::AktualizujDaneFormularzy(bool Clear) {
    for (int i = ChildCount() - 1; i >= 0; --i)
        if (auto* s = dynamic_cast<TSubNode*>(FChilds[i])) s->AktualizujDaneFormularzy(Clear);
}

void TKogoNode::AddChildsToJSON(TAsyJSONValue& Target) {
    if (Target.Kind == TAsyJSONValue::jObject) {
        TRootNode* r = GetAsystent();
        // Anything other than kdMal is written as the taxpayer. With details on, the same name
        // goes into an object that also lists both variants.
        const QString who = FKogo == kdMal ? QStringLiteral("Malzonek") : QStringLiteral("Podatnik");
        if (r && r->JSONOutputDetails()) {
            TAsyJSONValue o = TAsyJSONValue::Object();
            o.Add(QStringLiteral("Value"), TAsyJSONValue::String(who));
            o.Add(QStringLiteral("Type"), TAsyJSONValue::String(QStringLiteral("Enum")));
            TAsyJSONValue vars = TAsyJSONValue::Array();
            vars.Append(TAsyJSONValue::String(QStringLiteral("Podatnik")));
            vars.Append(TAsyJSONValue::String(QStringLiteral("Malzonek")));
            o.Add(QStringLiteral("Variants"), vars);
            o.Add(QStringLiteral("IsRequire"), TAsyJSONValue::Bool(true));
            Target.Add(QStringLiteral("Kogo"), o);
        } else {
            Target.Add(QStringLiteral("Kogo"), TAsyJSONValue::String(who));
        }
    }
    TSubNode::AddChildsToJSON(Target);
}

// ---------------------------------------------------------------- TAsyCollection

void* TAsyCollection::QueryIntf(const QUuid& IID) {
    if (IID == IAsyCollection::IID) return static_cast<IAsyCollection*>(this);
    return TSubNode::QueryIntf(IID);
}

TIntfPtr<IAsyNode> TAsyCollection::GetItem(int Index) {
    if (Index < 0 || Index >= GetItemCount())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    // Indexes refer to FItems, which holds the list's items; FChilds also contains the message
    // list, so the two numberings differ.
    return TIntfPtr<IAsyNode>(static_cast<IAsyNode*>(FItems[Index]));
}

void TAsyCollection::DeleteAt(int Index) {
    // Fields must let go of their form boxes before an item disappears. This happens even when the
    // index then proves wrong.
    ClearForms();
    if (Index < 0 || Index >= GetItemCount())
        throw ERycoError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(Index));
    TSubNode* item = FItems[Index];
    // Taken out of the list before it is freed, so the list doesn't hold a dead pointer during the
    // item's Destroy. An item referenced outside leaves the list now and goes on its last release.
    FItems.erase(FItems.begin() + Index);
    item->SetAutoFree(true);
    ItemsChanged();
}

void TAsyCollection::DeleteItem(IAsyNode* Item) {
    ClearForms();
    for (size_t i = 0; i < FItems.size(); ++i) {
        // Compared as interface pointers, since that is what the caller holds. An item not found
        // removes nothing, but ItemsChanged still runs.
        if (static_cast<IAsyNode*>(FItems[i]) == Item) {
            TSubNode* item = FItems[i];
            FItems.erase(FItems.begin() + static_cast<long>(i));
            item->SetAutoFree(true);
            break;
        }
    }
    ItemsChanged();
}

TIntfPtr<IAsyNode> TAsyCollection::AddNew() {
    const bool saved = FChangeNotificationProcessing;
    // Mutes the list while the item is half built, so that parents get one notice for the finished
    // item instead of several partial ones.
    FChangeNotificationProcessing = true;
    TSubNode* item = nullptr;
    try {
        item = CreateItem(QString());
        if (item) FItems.push_back(item);
    } catch (...) {
        // Puts back the saved state, not false, so an outer muted section stays muted after a
        // throw.
        FChangeNotificationProcessing = saved;
        throw;
    }
    FChangeNotificationProcessing = saved;
    TRootNode* r = GetAsystent();
    // Rebuilding a stored tree isn't a change by the user, so it gives no notice. The answer in
    // accept is not used here; AddNotified is the variant that can be refused.
    if (item && !(r && r->Reconstruction())) {
        bool accept = true;
        Changed(this, item, accept);
    }
    return item ? TIntfPtr<IAsyNode>(static_cast<IAsyNode*>(item)) : TIntfPtr<IAsyNode>();
}

TSubNode* TAsyCollection::AddNotified(const std::function<TSubNode*()>& pMake) {
    const bool saved = FChangeNotificationProcessing;
    FChangeNotificationProcessing = true;
    TSubNode* item = nullptr;
    try {
        item = pMake();
        if (item) FItems.push_back(item);
    } catch (...) {
        FChangeNotificationProcessing = saved;
        throw;
    }
    FChangeNotificationProcessing = saved;
    if (!item) return nullptr;
    bool accept = true;
    Changed(this, item, accept);
    if (!accept) {
        // A refused item is removed again and the caller gets null, so the result must be tested.
        DeleteItem(static_cast<IAsyNode*>(item));
        return nullptr;
    }
    return item;
}

void TAsyCollection::Clear() {
    while (!FItems.empty())
        DeleteAt(0);
}

void TAsyCollection::RemoveChild(TSysNode* Node) {
    // Covers an item that is destroyed on its own: without this, FItems would keep a pointer to
    // it. After DeleteAt it finds nothing, as the item has already left.
    auto it = std::find(FItems.begin(), FItems.end(), Node);
    if (it != FItems.end()) FItems.erase(it);
    TSubNode::RemoveChild(Node);
}

TSubNode* TAsyCollection::GetItemByKogo(TKogoDane Kogo) const {
    for (TSubNode* i : FItems)
        if (auto* k = dynamic_cast<TKogoNode*>(i); k && k->Kogo() == Kogo) return i;
    return nullptr;
}

std::optional<TAsyJSONValue> TAsyCollection::BuildJSON() {
    TAsyJSONValue a = TAsyJSONValue::Array();
    for (TSubNode* i : FItems)
        if (std::optional<TAsyJSONValue> v = i->BuildJSON()) a.Append(*v);
    // A list with nothing to show is left out of its parent instead of appearing as an empty
    // array.
    if (a.Elements.isEmpty()) return std::nullopt;
    return a;
}

void TAsyCollection::SetAsJSON(const QString& Value) {
    std::optional<QJsonValue> v = TJSONWrapper::ParseValue(Value);
    if (!v || !v->isArray()) return;
    // Adds to the list without clearing it first, so items already there stay. Text that isn't an
    // array changes nothing.
    for (const QJsonValue& e : v->toArray())
        AddItemFromJSON(e);
}

// ---------------------------------------------------------------- TAsySumator

QString TAsySumator::GetValue() const {
    QStringList rows;
    // Each row becomes a comma text of description, value and flag, and the rows are then joined
    // the same way. The quoting is therefore nested, and SetValue splits twice to undo it.
    for (const TSumatorItem& i : FItems)
        rows << CommaTextJoin(
            {i.Description, i.Value, i.Calculated ? QStringLiteral("-1") : QStringLiteral("0")});
    return rows.isEmpty() ? QString() : CommaTextJoin(rows);
}

void TAsySumator::SetValue(const QString& Text) {
    // Parsed into a local list that replaces the rows at the end, so a bad line throws and leaves
    // the old rows in place.
    std::vector<TSumatorItem> items;
    for (const QString& line : CommaTextSplit(Text, true)) {
        const QStringList parts = CommaTextSplit(line, true);
        if (parts.size() < 3) throw ERycoError(QStringLiteral("Nieprawidłowy wiersz sumatora: %1").arg(line));
        bool calc = false;
        if (!engine_nodes_cpp::ReadBoolText(parts[2], calc))
            throw ERycoError(QStringLiteral("Nieprawidłowa wartość logiczna sumatora: %1").arg(parts[2]));
        // The text has the description first, while the item takes the value first, hence the
        // swapped indexes. Parts after the third are ignored.
        items.push_back({parts[1], parts[0], calc, 0});
    }
    FItems = std::move(items);
}

QVariant TAsySumator::Sum() const {
    // No rows means no value, which is different from a sum of 0.
    if (FItems.empty()) return {};
    Currency total;
    for (const TSumatorItem& i : FItems) {
        QString text = i.Value;
        text.remove(u' ');
        QString computed;
        // A row may hold a formula, so it is evaluated before it is read as an amount.
        CalculateFormulaText(text, CalcFormatSettings(), computed);
        Currency c;
        // One unreadable row makes the whole sum unset, so a partial total isn't shown as if it
        // were complete.
        if (!TryReadStoredAmountText(computed, c)) return {};
        // Tests the limit by subtraction, before adding, because the addition itself could
        // overflow. With a maximum of 100, a total of 90 and a row of 20, 90 is above 100 - 20, so
        // the sum is given up.
        if ((c.Raw > 0 && total.Raw > Currency::Max().Raw - c.Raw) ||
            (c.Raw < 0 && total.Raw < Currency::Min().Raw - c.Raw))
            return {};
        total.Raw += c.Raw;
    }
    return QVariant::fromValue(total);
}

bool TAsySumator::HasNotCalculated() const {
    for (const TSumatorItem& i : FItems)
        if (!i.Calculated) return true;
    return false;
}

bool TAsySumator::AllCalculated() const {
    // Also true for an empty list, which is why TAsyField::Update tests IsEmpty first.
    return !HasNotCalculated();
}
