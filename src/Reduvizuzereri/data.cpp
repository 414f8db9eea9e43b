/*
 * Implements the data tree: nodes own their children, and the root keeps an index from full path
 * to node, through which lookups run. Writing by path finds or creates a value node, which stores
 * the data in itself or, for a shared name, in one global value that its clients refer to. A
 * change is queued at the root and handed to the handlers later by a timer. Nodes must pass
 * through Construct before the index and the parent's list know them, and renames must go through
 * the root, because index keys are not updated by changing a name.
 */
#include "Reduvizuzereri/data.h"

#include <cstring>
#include <functional>

#include <QTimer>
#include <atomic>
#include <cassert>

namespace RycoPrep {

// ---- TTreeDataNode

TTreeDataNode::TTreeDataNode() = default;

// This links upwards only; the parent's child list and the index are left to Construct. The root
// is taken from the parent, so a node's FRootData is one step away at any depth.
TTreeDataNode::TTreeDataNode(TTreeDataNode* parent, const QString& name) {
    if (parent)
        FRootData =
            parent->NodeClass() == TNodeClass::Root ? static_cast<TRootData*>(parent) : parent->FRootData;
    FParent = parent;
    FName.FromString(name);
}

// Registration comes first because it throws on a path already in the index. In that case the
// parent has not yet listed the node and FRegistered stays as it was, so the destructor does not
// try to unregister it.
void TTreeDataNode::Construct() {
    FEnabled = true;
    if (FRootData) {
        FRootData->registerNode(this);
        FRegistered = true;
    }
    if (FParent) FParent->AddChild(this);
}

// The order matters: unregistering looks the node up by Path(), which needs FParent, and the
// children freed later build their paths through this node too. FParent is therefore cleared last.
TTreeDataNode::~TTreeDataNode() {
    FIsDestroing = true;
    if (FRootData && FRootData != this) {
        if (FRegistered) FRootData->unregisterNode(this);
        FRootData->nodeDestroyed(this);
    }
    // RemoveChild sees FIsDestroing set on this node and only drops it from the list, so there is
    // no second delete.
    if (FParent && !FParent->FIsDestroing)
        FParent->RemoveChild(this);
    else if (FParent)
        FParent->FChildList.removeOne(this);
    freeChildren();
    FParent = nullptr;
}

void TTreeDataNode::freeChildren() {
    while (!FChildList.isEmpty()) {
        TTreeDataNode* c = FChildList.last();
        delete c; // leaves our list itself
        FChildList.removeOne(c);
    }
}

// The list owns its nodes, so a node listed twice would be deleted twice. The assertion checks
// this in debug builds.
void TTreeDataNode::AddChild(TTreeDataNode* child) {
    assert(!FChildList.contains(child));
    FChildList.append(child);
}

// Frees the child as well as unlinking it, so the caller's pointer is dead afterwards. The child's
// destructor calls back here, but by then FIsDestroing is set and the second call deletes nothing.
void TTreeDataNode::RemoveChild(TTreeDataNode* child) {
    FChildList.removeOne(child);
    if (!child->FIsDestroing) delete child;
}

// Built from the parents on each call, so renaming an ancestor shows at once in the paths below
// it, while the keys already in the index keep the old text until RenamePath or RebuildIndex
// replaces them.
QString TTreeDataNode::Path() const {
    if (!FParent) return FName.ToString();
    return FParent->Path() + QLatin1Char('\\') + FName.ToString();
}

// Spares the walk up to the root when the caller already knows the parent's path: "\A\B" and a
// child named "c" give "\A\B\c". Global values, the root and nodes without a parent do not follow
// that pattern and are asked for their own path.
QString TTreeDataNode::PathBelow(const QString& parentPath, const TTreeDataNode* child) {
    const TNodeClass c = child->NodeClass();
    if (!child->FParent || c == TNodeClass::ValueGlobal || c == TNodeClass::Root) return child->Path();
    return parentPath + QLatin1Char('\\') + child->FName.ToString();
}

// The search starts at this node, so a form returns itself. Outside a form the result is null.
TFormData* TTreeDataNode::FormData() {
    for (TTreeDataNode* n = this; n; n = n->FParent)
        if (n->NodeClass() == TNodeClass::Form) return static_cast<TFormData*>(n);
    return nullptr;
}

TItemData* TTreeDataNode::ItemData() {
    for (TTreeDataNode* n = this; n; n = n->FParent)
        if (n->NodeClass() == TNodeClass::Item) return static_cast<TItemData*>(n);
    return nullptr;
}

// The node counts itself: for one of three items under the same parent the result is 3. Without a
// parent it is 0.
int TTreeDataNode::SiblingsCount() const {
    if (!FParent) return 0;
    int n = 0;
    for (TTreeDataNode* c : FParent->FChildList)
        if (c->NodeClass() == NodeClass()) ++n;
    return n;
}

// Sets or lifts the mark on the whole subtree. Nothing is freed until DeleteMarkedToDeleted runs.
void TTreeDataNode::SetToDelete(bool v) {
    FToDelete = v;
    for (TTreeDataNode* c : FChildList)
        c->SetToDelete(v);
}

// Plain nodes report nothing; value nodes override this and tell the root.
void TTreeDataNode::DoChanged(bool) {}

void TTreeDataNode::Clear() {
    freeChildren();
}

void TTreeDataNode::AddErr(const TErrRec& err) {
    FErrRec = err;
}

// Drops repeated paths regardless of case before the recursive test. A null list tells
// IsEmptySorted that nothing is to be ignored.
bool TTreeDataNode::IsEmpty(const QStringList& ignoredPaths) {
    if (ignoredPaths.isEmpty()) return IsEmptySorted(nullptr);
    QStringList sorted;
    for (const QString& p : ignoredPaths)
        if (!sorted.contains(p, Qt::CaseInsensitive)) sorted << p;
    return IsEmptySorted(&sorted);
}

// A node without children counts as empty. The walk stops at the first child that holds something.
bool TTreeDataNode::IsEmptySorted(const QStringList* ignoredPathsSort) {
    for (TTreeDataNode* c : FChildList)
        if (!c->IsEmptySorted(ignoredPathsSort)) return false;
    return true;
}

void TTreeDataNode::DeleteMarkedToDeleted(bool andDisabled) {
    // Goes backwards because a deleted child removes itself from FChildList, which shifts the
    // entries after it. The range is checked again in each round in case the list has shrunk by
    // more than one.
    for (int i = int(FChildList.size()) - 1; i >= 0; --i) {
        if (i >= FChildList.size()) continue;
        TTreeDataNode* c = FChildList[i];
        c->DeleteMarkedToDeleted(andDisabled);
        if (c->FToDelete || (andDisabled && !c->IsEnabled())) delete c;
    }
}

// A parent comes before its children, and children keep their list order.
void TTreeDataNode::collectSubtree(QList<TTreeDataNode*>& out) {
    out << this;
    for (TTreeDataNode* c : FChildList)
        c->collectSubtree(out);
}

// Tries the path as given first and then ever looser readings. A bare name is sought directly
// below this node: "c" asked of "\A\B" becomes "\A\B\c", and the search ends there whatever the
// result.
bool TTreeDataNode::FindNode(const QString& path, TTreeDataNode*& node) {
    node = nullptr;
    if (!FRootData) return false;
    if (FRootData->FindNode(path, node)) return true;
    TDataPath dp(path);
    if (!path.contains(QLatin1Char('\\'))) {
        return FRootData->FindNode(Path() + QLatin1Char('\\') + path, node);
    }
    // A path that has a backslash inside but none in front, and no colon, is read relative to this
    // node, so the missing PITType and Kogo are taken from the node's own path.
    if (!path.startsWith(QLatin1Char('\\')) && !path.contains(QLatin1Char(':'))) {
        const TDataPath own(Path());
        dp.PITTypeReplace(own.PITType());
        if (dp.Kogo() != own.Kogo()) dp.KogoReplace(own.Kogo());
    }
    if (FRootData->FindNode(dp.ToString(), node)) return true;
    // Without an item number the first item in index order that holds this value is taken.
    if (!dp.IsGlobalData() && dp.ItemNum() == -1) return FRootData->FindInFirstItem(dp.ToString(), node);
    return false;
}

static void dataFindNodesIn(TTreeDataNode* n, const QString& name, QList<TTreeDataNode*>& out) {
    if (n->Name().ToString().compare(name, Qt::CaseInsensitive) == 0) {
        // The search does not go below a match, so a node of the same name nested inside a found
        // one is not reported.
        out << n;
        return;
    }
    for (TTreeDataNode* c : n->ChildList())
        dataFindNodesIn(c, name, out);
}

// A bare name is searched in the whole subtree, this node included, and may give several nodes. A
// path with a backslash or a leading percent sign goes through FindNode and gives at most one.
QList<TTreeDataNode*> TTreeDataNode::FindNodes(const QString& path) {
    QList<TTreeDataNode*> r;
    if (!path.contains(QLatin1Char('\\')) && !path.startsWith(QLatin1Char('%'))) {
        dataFindNodesIn(this, path, r);
        return r;
    }
    TTreeDataNode* n = nullptr;
    if (FindNode(path, n)) r << n;
    return r;
}

// Lets a caller step through the items of a list: a path without item number gives the first
// match, and passing the path of the node just found gives the one after it. Item number 0 finds
// nothing.
bool TTreeDataNode::FindNext(const QString& path, TTreeDataNode*& node) {
    node = nullptr;
    if (!FRootData) return false;
    TDataPath dp(path);
    const int num = dp.ItemNum();
    if (num == -1) return FRootData->FindInFirstItem(path, node);
    if (num > 0) return FRootData->FindInNextItem(path, node);
    return false;
}

// Null means that the path is missing and create is false. A path that leads to something other
// than a value throws, whatever create says.
TValueData* TTreeDataNode::GetValueData(const QString& path, bool create) {
    TTreeDataNode* n = nullptr;
    if (!FindNode(path, n)) {
        if (!create) return nullptr;
        return CreatePath(path);
    }
    if (!n->IsValueNode())
        throw EPrepError(
            QStringLiteral("Próba dostępu do elementu \"%1\" nie będącego polem danych.").arg(path));
    return static_cast<TValueData*>(n);
}

// Atomic, so that calls from different threads still get different numbers.
static std::atomic<int> gTempValueCounter{0};

// Keeps only the part after the last backslash or colon: "\A\B\c" gives "c". If nothing is left,
// as for "A:", the counter supplies a name such as "temp_1". The caller owns the node, whose
// destructor takes it out of the tree.
std::unique_ptr<TValueData> TTreeDataNode::GetValueDataTemp(const QString& name) {
    QString comp = name;
    int p = int(std::max(comp.lastIndexOf(QLatin1Char('\\')), comp.lastIndexOf(QLatin1Char(':'))));
    if (p >= 0) comp = comp.mid(p + 1);
    if (comp.isEmpty()) comp = QStringLiteral("temp_") + QString::number(++gTempValueCounter);
    TTreeDataNode* root = FRootData ? static_cast<TTreeDataNode*>(FRootData) : this;
    return std::unique_ptr<TValueData>(Make<TValueData>(root, comp));
}

// A missing path counts as empty. The path is looked up at the root only, without the relative
// readings of FindNode in this class.
bool TTreeDataNode::IsEmptyPath(const QString& path, const QStringList& ignoredPaths) {
    TTreeDataNode* n = nullptr;
    if (!FRootData || !FRootData->FindNode(path, n)) return true;
    return n->IsEmpty(ignoredPaths);
}

// Returns the existing value or builds the missing nodes down to it. It throws if the path ends at
// a node of another type or has the wrong depth.
TValueData* TTreeDataNode::CreatePath(const QString& path) {
    if (!FRootData) throw EPrepError(QStringLiteral("Nieprawidłowa ściezka: ") + path);
    const QString norm = TDataPath::NormalizePath(path);
    TTreeDataNode* found = nullptr;
    if (FRootData->FindNode(norm, found)) {
        if (found->IsValueNode()) return static_cast<TValueData*>(found);
        throw EPrepError(QStringLiteral("znaleziono niewłaściwy typ ") + found->ClassName());
    }
    // Counting backslashes gives the depth: "\H\F\v" has 3 and "\H\F\I\v", with an item level, has
    // 4. Other depths have no node types to build from and are refused.
    const int depth = int(norm.count(QLatin1Char('\\')));
    if (depth != 3 && depth != 4) throw EPrepError(QStringLiteral("Nieprawidłowa ściezka: ") + path);
    QStringList comps = norm.mid(1).split(QLatin1Char('\\'));
    // find the deepest existing prefix
    int have = int(comps.size());
    TTreeDataNode* parent = FRootData;
    // Shortens the path from the end until a prefix is found. With "\H\F" present, "\H\F\I\v" goes
    // from have = 4 down to 2, and the loop below then creates only "I" and "v". If no prefix
    // exists, building starts at the root.
    while (have > 0) {
        const QString prefix = QLatin1Char('\\') + comps.mid(0, have).join(QLatin1Char('\\'));
        TTreeDataNode* n = nullptr;
        if (FRootData->FindNode(prefix, n)) {
            parent = n;
            break;
        }
        --have;
    }
    for (int i = have; i < comps.size(); ++i) {
        // The position decides the type: the last component is the value, the first the head, the
        // second the form, and what remains between them the item. The value test has to come
        // first.
        const int fromEnd = int(comps.size()) - 1 - i; // 0 = value
        TTreeDataNode* n = nullptr;
        if (fromEnd == 0)
            n = Make<TValueData>(parent, comps[i]);
        else if (i == 0)
            n = Make<THeadData>(parent, comps[i]);
        else if (i == 1)
            n = Make<TFormData>(parent, comps[i]);
        else
            n = Make<TItemData>(parent, comps[i]);
        parent = n;
    }
    if (!parent->IsValueNode())
        throw EPrepError(QStringLiteral("znaleziono niewłaściwy typ ") + parent->ClassName());
    return static_cast<TValueData*>(parent);
}

// Tries the path as given, then below this node. It creates nothing; null leaves that decision to
// the caller.
TTreeDataNode* TTreeDataNode::findValueTarget(const QString& path, bool) {
    TTreeDataNode* n = nullptr;
    if (FRootData && FRootData->FindNode(path, n)) return n;
    if (FRootData && FRootData->FindNode(Path() + QLatin1Char('\\') + path, n)) return n;
    return nullptr;
}

void TTreeDataNode::SetValue(const QString& path, const TValue& value, const QString& input) {
    TTreeDataNode* n = findValueTarget(path, true);
    if (!n) n = CreatePath(path);
    if (!n->IsValueNode()) throw EPrepError(QStringLiteral("Próba zapisu wartości do ") + n->ClassName());
    auto* v = static_cast<TValueData*>(n);
    // The input text must go in first, because SetInputText empties the value and clears FIsValue.
    // In the reverse order the new value would be lost. A value with empty text makes SetValue
    // return early, so FIsValue then stays false.
    v->SetInputText(input);
    v->SetValue(value);
}

void TTreeDataNode::SetStringValue(const QString& path, const QString& value, const QString& input) {
    SetValue(path, TValue::FromString(value), input);
}

void TTreeDataNode::SetCurrValue(const QString& path, qint64 value, const QString& input) {
    SetValue(path, TValue::FromCurrencyRaw(value), input);
}

// On false the three output arguments are left as they were.
bool TTreeDataNode::GetValue(const QString& path, TValue& value, QString& jsonText, QString& inputText) {
    TTreeDataNode* n = findValueTarget(path, true);
    if (!n || !n->IsValueNode()) return false;
    auto* v = static_cast<TValueData*>(n);
    value = v->Value();
    jsonText = v->JSONText();
    inputText = v->InputText();
    return true;
}

// Reads the JSON text rather than the stored value, and looks only at the exact path, whereas
// GetValue also tries below this node.
bool TTreeDataNode::GetStringValue(const QString& path, QString& value, QString& input) {
    TTreeDataNode* n = nullptr;
    if (!FRootData || !FRootData->FindNode(path, n) || !n->IsValueNode()) return false;
    auto* v = static_cast<TValueData*>(n);
    value = v->JSONText();
    input = v->InputText();
    return true;
}

// An empty value may still have JSON text that has not been turned into a value, so that text is
// read with a dot as decimal separator. If both are empty the amount is 0 and the call succeeds;
// text that cannot be read gives false.
bool TTreeDataNode::GetCurrValue(const QString& path, qint64& value, QString& input) {
    TValue v;
    QString json;
    if (!GetValue(path, v, json, input)) return false;
    if (v.IsEmpty()) {
        value = 0;
        if (!json.isEmpty() && !TryReadCurrency(json, QLatin1Char('.'), value)) return false;
        return true;
    }
    value = ValueToCurrency(v);
    return true;
}

QString TTreeDataNode::InputText(const QString& path) {
    TTreeDataNode* n = findValueTarget(path, true);
    if (!n || !n->IsValueNode()) return QString();
    return static_cast<TValueData*>(n)->InputText();
}

// Looks only for the exact path before creating it, without trying below this node as SetValue
// does.
void TTreeDataNode::SetInputText(const QString& path, const QString& text) {
    TTreeDataNode* n = nullptr;
    if (!FRootData || !FRootData->FindNode(path, n)) n = CreatePath(path);
    if (!n->IsValueNode())
        throw EPrepError(
            QStringLiteral("Próba zapisu wartości do typu complex: \"%1\".").arg(n->ClassName()));
    static_cast<TValueData*>(n)->SetInputText(text);
}

// ---- forms and items

TKogoData TFormData::KogoData() {
    // The last two characters of the path decide, in either case: a form path ending in "#p" gives
    // kd_podatnika, and one with neither mark gives kd_wspolne. The answer is kept, so RenamePath
    // has to clear FKogoDataReaded when the path changes.
    if (!FKogoDataReaded) {
        const QString tail = Path().right(2).toUpper();
        FKogoData = tail == QLatin1String("#P")   ? kd_podatnika
                    : tail == QLatin1String("#M") ? kd_malzonka
                                                  : kd_wspolne;
        FKogoDataReaded = true;
    }
    return FKogoData;
}

// "\A\Item[3]" becomes "\A\Item", also with spaces after the bracket. A path that does not end in
// an index comes back unchanged, trailing spaces included.
QString TItemData::PathNoIndex(const QString& itemPath) {
    const QString& p = itemPath;
    QString t = p;
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    if (t.endsWith(QLatin1Char(']'))) {
        int b = int(t.lastIndexOf(QLatin1Char('[')));
        if (b >= 0) return t.left(b);
    }
    return p;
}

// ---- TValueData

TValueData::~TValueData() {
    // Leaving may free the shared value, since it deletes itself with its last client. A global
    // value refers to itself and is excluded by the test against this.
    if (FRef && FRef != this && FRef->NodeClass() == TNodeClass::ValueGlobal)
        static_cast<TValueDataGlobal*>(FRef)->RemoveRefClient(this);
}

// A value of a shared name joins the shared value at once, so that a change reaches every client.
void TValueData::Construct() {
    // Registration goes first, so a duplicate path throws before the shared value has gained a
    // client.
    TTreeDataNode::Construct();
    Ref();
}

// Resolved once and then kept. The setters below write through the result, so for a shared name
// they change the global value and not this node.
TValueData* TValueData::Ref() {
    if (!FRef) ResolveRef();
    return FRef;
}

// A shared name needs a root and a non-empty name; otherwise the node holds its own data.
// GetGlobalValue creates the shared value when this is its first client.
void TValueData::ResolveRef() {
    if (IsGlobalData() && FRootData && FName.ToString().size() > 0) {
        TValueDataGlobal* g = FRootData->GetGlobalValue(FName.ToString());
        FRef = g;
        g->AddRefClient(this);
    } else {
        FRef = this;
    }
}

// Stores display text without reporting a change. DoChanged lowers FIsOutput again, as the text no
// longer fits once the data changes.
void TValueData::SetOutputText(const QString& t) {
    TValueData* r = Ref();
    r->FOutput = t;
    r->FIsOutput = true;
}

void TValueData::SetInputText(const QString& t) {
    TValueData* r = Ref();
    ErrClear();
    r->FInput = t;
    // SetValue returns early when the old value was already empty, so the texts and flags are
    // reset here as well. FIsValue has to be lowered after this call, because a real change raises
    // it.
    SetValue(TValue());
    r->FJSONText.clear();
    r->FOutput.clear();
    r->FIsOutput = false;
    r->FIsValue = false;
}

// Values are compared by their text, so one of another kind with the same text counts as no
// change: nothing is stored and nobody is told. A real change makes the JSON text, output text and
// error obsolete, but the input text stays.
void TValueData::SetValue(const TValue& v) {
    TValueData* r = Ref();
    if (v.ToString() == r->FValue.ToString()) return;
    r->FValue = v;
    r->FJSONText.clear();
    r->FOutput.clear();
    r->FIsOutput = false;
    r->FIsValue = true;
    ErrClear();
    DoChanged(false);
}

// Unlike SetValue, this also compares the kind, keeps the JSON text and the error, and reports no
// change, so a value read from the JSON text can be placed beside it without waking the handlers.
void TValueData::SetParsedValue(const TValue& v) {
    TValueData* r = Ref();
    if (v.ToString() == r->FValue.ToString() && v.Kind() == r->FValue.Kind()) {
        r->FIsValue = true;
        return;
    }
    r->FValue = v;
    r->FOutput.clear();
    r->FIsOutput = false;
    r->FIsValue = true;
}

void TValueData::SetIsResultfield(bool v) {
    TValueData* r = Ref();
    if (r->FIsResultfield == v) return;
    r->FIsResultfield = v;
    // The handlers are to be told, but the flag is not a change of data, so this node's FIsChanged
    // gets its former value back.
    const bool changed = FIsChanged;
    DoChanged(false);
    FIsChanged = changed;
}

const TErrRec& TValueData::ErrRec() const {
    TValueData* r = mutableRef();
    return r == this ? FErrRec : r->ErrRec();
}

bool TValueData::IsEnabled() const {
    TValueData* r = mutableRef();
    return r == this ? FEnabled : r->IsEnabled();
}

// A client hands the call to the shared value, which is where IsEnabled reads the state from.
void TValueData::SetIsEnabled(bool v) {
    TValueData* r = Ref();
    if (r != this) {
        r->SetIsEnabled(v);
        return;
    }
    if (FEnabled == v) return;
    FEnabled = v;
    const bool changed = FIsChanged;
    DoChanged(false);
    FIsChanged = changed;
}

// A client passes the report to the shared value, which spreads it to its clients, this one
// included. A node with its own data marks itself and tells the root directly.
void TValueData::DoChanged(bool) {
    TValueData* r = Ref();
    r->FIsOutput = false;
    if (r != this && r->NodeClass() == TNodeClass::ValueGlobal) {
        r->DoChanged(false);
        return;
    }
    FIsChanged = true;
    if (FRootData) FRootData->ChildChanged(this);
}

void TValueDataGlobal::DoChanged(bool) {
    FIsOutput = false;
    // A copy, so the loop does not depend on the client list staying the same. With two clients
    // the root is told of three nodes: both clients, then the shared value itself.
    const QList<TValueData*> clients = FRefClients;
    for (TValueData* c : clients) {
        c->FIsChanged = true;
        if (c->FRootData) c->FRootData->ChildChanged(c);
    }
    FIsChanged = true;
    if (FRootData) FRootData->ChildChanged(this);
}

void TValueData::Clear() {
    TTreeDataNode::Clear();
    SetIsResultfield(false);
    TValueData* r = Ref();
    r->FInput.clear();
    const bool hadValue = !r->FValue.IsEmpty();
    SetValue(TValue());
    if (hadValue) r->FJSONText.clear();
    r->FOutput.clear();
    r->FIsOutput = false;
    // Lowered after SetValue, which raises it when the old value was not empty.
    r->FIsValue = false;
    ErrClear();
    SetIsEnabled(true);
}

// A record with empty text removes the error. The record is kept with the shared value, while the
// root's list files it under this node's own path. A change is reported only if the text or type
// differs, so setting the same error again wakes no handler.
void TValueData::AddErr(const TErrRec& err) {
    TValueData* r = Ref();
    bool changed = false;
    if (!err.FErrText.isEmpty()) {
        changed = err.FErrText != r->FErrRec.FErrText || err.FErrType != r->FErrRec.FErrType;
        r->FErrRec = err;
        if (FRootData) FRootData->SetErr(Path(), {err});
    } else {
        changed = !r->FErrRec.FErrText.isEmpty();
        r->FErrRec.Clear();
        if (FRootData) FRootData->SetErr(Path(), {});
    }
    if (changed) DoChanged(false);
}

bool TValueData::IsEmptySorted(const QStringList* ignored) {
    TValueData* r = Ref();
    // An ignored path counts as empty whatever it holds. For a shared name the path of the global
    // value is compared, not that of the client.
    if (ignored && ignored->contains(r->Path(), Qt::CaseInsensitive)) return true;
    return r->FValue.IsEmpty() && r->FJSONText.isEmpty() &&
           (r->FInput.isEmpty() || r->FInput == QLatin1String("!empty")) && !r->FErrRec.IsErr();
}

// While no value is set, the loaded JSON text is given back as it is. A word array is written with
// commas: 1, 2 and 5 give "1,2,5".
QString TValueData::ValueAsJSONString() {
    TValueData* r = Ref();
    if (r->FValue.IsEmpty()) return r->FJSONText;
    if (r->FValue.Kind() == TValueKind::WordArray) {
        QStringList parts;
        for (quint16 w : r->FValue.Words())
            parts << QString::number(w);
        return parts.join(QLatin1Char(','));
    }
    return r->FValue.ToString();
}

// Copies from one resolved value to the other without reporting a change. The enabled state is not
// taken over.
void TValueData::Assign(TValueData* source) {
    TValueData* r = Ref();
    TValueData* s = source->Ref();
    r->FOutput = s->FOutput;
    r->FJSONText = s->FJSONText;
    r->FInput = s->FInput;
    r->FValue = s->FValue;
    r->FIsValue = s->FIsValue;
    r->FIsOutput = s->FIsOutput;
    r->FIsResultfield = s->FIsResultfield;
    r->FErrRec = s->FErrRec;
    if (s->FOnChange) {
        if (!FOnChange) FOnChange = std::make_unique<QMap<int, TChangeHandler>>();
        // The copied handlers get numbers after the highest one in use, so existing ids stay
        // valid: beside 1 and 3 the new ones become 4, 5 and so on.
        int next = FOnChange->isEmpty() ? 1 : FOnChange->lastKey() + 1;
        for (const auto& h : *s->FOnChange)
            FOnChange->insert(next++, h);
    }
}

// Takes over the raw texts, leaves the value empty and drops the old error. No change is reported,
// so loading does not start the handlers.
void TValueData::LoadRaw(const QString& jsonText, const QString& input) {
    TValueData* r = Ref();
    r->FValue = TValue();
    r->FErrRec.Clear();
    r->FIsResultfield = false;
    r->FJSONText = jsonText;
    r->FInput = input;
    r->FOutput.clear();
    r->FIsOutput = false;
    r->FIsValue = false;
}

int TValueData::AddOnChange(TChangeHandler h) {
    if (!FOnChange) FOnChange = std::make_unique<QMap<int, TChangeHandler>>();
    // Ids start at 1 and follow the highest one present, so a freed number can come back: after
    // removing 2 from 1 and 2, the next handler is 2 again. An id must not be used after its
    // removal.
    int id = FOnChange->isEmpty() ? 1 : FOnChange->lastKey() + 1;
    FOnChange->insert(id, std::move(h));
    return id;
}

void TValueData::RemoveOnChange(int id) {
    if (!FOnChange) return;
    FOnChange->remove(id);
    // Dropping the empty map means that a node without handlers carries only a null pointer.
    if (FOnChange->isEmpty()) FOnChange.reset();
}

// ---- TValueDataGlobal

void TValueDataGlobal::Construct() {
    // Replaces the base version without calling it: a global value enters neither the path index
    // nor a child list, only the map of global values under its lower-case name. Pointing FRef at
    // itself stops Ref from resolving any further.
    FEnabled = true;
    FRef = this;
    if (FRootData) {
        if (FRootData->FGlobalValues.contains(FName.ToString().toLower()))
            throw EPrepError(QStringLiteral("Powtórzony element listy."));
        FRootData->FGlobalValues.insert(FName.ToString().toLower(), this);
    }
}

TValueDataGlobal::~TValueDataGlobal() {
    assert(FRefClients.isEmpty());
    if (FRootData) {
        auto it = FRootData->FGlobalValues.find(FName.ToString().toLower());
        // The entry is removed only if it is this object, so destroying a value that was refused
        // as a duplicate leaves the registered one in place.
        if (it != FRootData->FGlobalValues.end() && it.value() == this) FRootData->FGlobalValues.erase(it);
        FRootData->nodeDestroyed(this);
    }
    // With both pointers null the base destructor skips unregistering and leaving a parent.
    FRootData = nullptr; // not registered in the index, not a child
    FParent = nullptr;
}

void TValueDataGlobal::AddRefClient(TValueData* v) {
    // Each client is listed once, or a change would be reported to it twice.
    if (!FRefClients.contains(v)) FRefClients.append(v);
}

// Deletes this object when the last client leaves, so the caller must not touch it afterwards.
// FIsDestroing prevents a second delete when destruction is already under way.
void TValueDataGlobal::RemoveRefClient(TValueData* v) {
    FRefClients.removeAll(v);
    if (FRefClients.isEmpty() && !FIsDestroing) delete this;
}

// ---- TRootData

size_t TPathHash::operator()(const QString& s) const noexcept {
    // The folded units of the path's start and end (where the paths of one form differ) and its length,
    // four units to a word. Each unit folds as the comparison folds it (a low surrogate after a high one with
    // it), so that paths equal but for case give equal words however their units are written; a word of
    // four ASCII units folds at once.
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    const qsizetype n = s.size();
    size_t h = 1469598103934665603ull ^ size_t(n);
    auto mix = [&h](quint64 v) { h = (h ^ v) * 1099511628211ull; };
    auto lane = [p](qsizetype i) -> quint64 {
        const char16_t u = p[i];
        if (u < 0x80) return u >= u'A' && u <= u'Z' ? u + 32 : u;
        char32_t c = u;
        if (QChar::isLowSurrogate(u) && i > 0 && QChar::isHighSurrogate(p[i - 1]))
            c = QChar::surrogateToUcs4(p[i - 1], u);
        c = QChar::toCaseFolded(c);
        // Folds a character beyond 16 bits into one unit, so each position fills exactly one
        // quarter of a word.
        return quint16(c ^ (c >> 16));
    };
    auto part = [&](qsizetype from, qsizetype to) {
        quint64 word = 0;
        int used = 0;
        for (qsizetype i = from; i < to;) {
            // The quick way is taken only at the start of a word, and the slow way also advances
            // four units before the next word begins. Groups thus fall on the same positions in
            // both spellings of a path, and on a little-endian machine both ways build the same
            // word.
            if (used == 0 && i + 4 <= to) {
                quint64 w;
                std::memcpy(&w, p + i, sizeof w);
                if ((w & 0xFF80FF80FF80FF80ull) == 0) {
                    const quint64 fromA = w + 0x003F003F003F003Full;  // bit 7 set from 'A' on
                    const quint64 afterZ = w + 0x0025002500250025ull; // bit 7 set after 'Z'
                    // Adds 0x20 to capitals only. For 'B' (0x42) the sums are 0x81 and 0x67, so
                    // bit 7 survives and, shifted by two, turns 0x42 into 0x62, 'b'. For '['
                    // (0x5B) both sums have bit 7 set and nothing is added. Units below 0x80
                    // cannot carry into their neighbour.
                    mix(w | (((fromA & ~afterZ) & 0x0080008000800080ull) >> 2));
                    i += 4;
                    continue;
                }
            }
            word |= lane(i) << (16 * used);
            ++i;
            if (++used == 4) {
                mix(word);
                word = 0;
                used = 0;
            }
        }
        // One to three units left at the end go in as a partly filled word.
        if (used) mix(word);
    };
    if (n <= 64) {
        part(0, n);
    } else {
        // Of a path of 100 units, 0 to 15 and 52 to 99 are read. Paths of equal length that differ
        // only between these parts get the same hash and are told apart by comparison.
        part(0, 16);
        part(n - 48, n);
    }
    return h;
}

TRootData::TRootData() {
    // The root points to itself, which the base destructor uses to recognise it and skip
    // unregistering.
    FRootData = this;
    FName.FromString(QStringLiteral("root"));
    FEnabled = true;
}

TRootData::~TRootData() {
    // Set first, so that ChildChanged ignores what the dying nodes still report and does not start
    // the timer again.
    FIsDestroing = true;
    if (FChildChangeValueTimer) FChildChangeValueTimer->stop();
    freeChildren();
    // The children have gone first, since their destructors still reach the shared values and free
    // them with the last client. What remains is deleted from a copy of the map, because each
    // destructor removes its own entry; emptying the client list satisfies the assertion there.
    const auto globals = FGlobalValues.values();
    for (TValueDataGlobal* g : globals) {
        g->FRefClients.clear();
        g->FIsDestroing = true;
        delete g;
    }
    FChangedNodes.clear();
}

void TRootData::Clear() {
    freeChildren();
    FSortByName.clear();
    FByPath.clear();
    FNamesValid = false;
    // Counts up with each change to the index, so a result remembered together with an older
    // number can be recognised as stale.
    ++FIndexGeneration;
    FErrList.clear();
}

// Enters the path in both containers: FSortByName for walks in order, FByPath for direct lookup.
// They must hold the same paths, so each change touches both and marks FNames as outdated. The
// root and global values stay out.
void TRootData::registerNode(TTreeDataNode* n) {
    if (n == this || n->NodeClass() == TNodeClass::ValueGlobal || !FIndexExists) return;
    const QString p = n->Path();
    if (FSortByName.count(p)) throw EPrepError(QStringLiteral("Powtórzony element listy."));
    FSortByName.emplace(p, n);
    FByPath.emplace(p, n);
    FNamesValid = false;
    ++FIndexGeneration;
}

void TRootData::unregisterNode(TTreeDataNode* n) {
    if (!FIndexExists || n->NodeClass() == TNodeClass::ValueGlobal) return;
    auto it = FSortByName.find(n->Path());
    if (it != FSortByName.end() && it->second == n) {
        // The key is read from the FSortByName entry, so that entry must be erased last.
        FByPath.erase(it->first);
        FNamesValid = false;
        ++FIndexGeneration;
        FSortByName.erase(it);
        return;
    }
    // The node's path has changed since it was entered, so the entry is sought by pointer instead.
    for (auto i = FSortByName.begin(); i != FSortByName.end(); ++i)
        if (i->second == n) {
            FByPath.erase(i->first);
            FNamesValid = false;
            ++FIndexGeneration;
            FSortByName.erase(i);
            return;
        }
}

// Called from node destructors so that no dead pointer stays in the queue. Clearing
// FDeliveringNode tells ChildChangeTimer that the node it is working on has gone.
void TRootData::nodeDestroyed(TTreeDataNode* n) {
    FChangedNodes.removeAll(n);
    if (FDeliveringNode == n) FDeliveringNode = nullptr;
}

// A leading percent sign selects the global values, which are not in the path index. Other paths
// are normalized first, as the keys are full paths.
bool TRootData::FindNode(const QString& path, TTreeDataNode*& node) {
    node = nullptr;
    if (path.startsWith(QLatin1Char('%'))) {
        TValueDataGlobal* g = nullptr;
        if (!FindGlobalValue(path, g)) return false;
        node = g;
        return true;
    }
    auto it = FByPath.find(TDataPath::NormalizePath(path));
    if (it == FByPath.end()) return false;
    node = it->second;
    return true;
}

// Tells whether some indexed node has this name as its last component, so a caller can skip a
// search that cannot succeed. The set of names is rebuilt on the first question after an index
// change; global values are not in it.
bool TRootData::MayHoldName(const QString& name) {
    if (!FNamesValid) {
        FNames.clear();
        for (const auto& kv : FByPath)
            FNames.insert(kv.first.mid(kv.first.lastIndexOf(QLatin1Char('\\')) + 1));
        FNamesValid = true;
    }
    return FNames.count(name) > 0;
}

// The path is looked up as given, without normalizing, and global values are not found.
bool TRootData::NodeExists(const QString& path) const {
    return FSortByName.count(path) > 0;
}

// Finds the first entry of the same list with the same value name, whatever its item number. For
// "\H\F\Item[2]\v" the prefix is "\H\F\Item[" and the ending "\v", so "\H\F\Item[1]\v" can match.
bool TRootData::FindInFirstItem(const QString& path, TTreeDataNode*& node) {
    node = nullptr;
    const QString norm = TDataPath::NormalizePath(path);
    const int p = int(norm.indexOf(QLatin1String("Item[")));
    if (p < 1) return false;
    const QString prefix = norm.left(p + 5);
    const QString valueName = TDataPath(norm).ExtractValueName();
    auto it = FSortByName.begin();
    for (; it != FSortByName.end(); ++it)
        if (it->first.contains(prefix)) break;
    for (; it != FSortByName.end(); ++it)
        if (it->first.startsWith(prefix) && it->first.endsWith(QLatin1Char('\\') + valueName)) {
            node = it->second;
            return true;
        }
    return false;
}

bool TRootData::FindInNextItem(const QString& path, TTreeDataNode*& node) {
    node = nullptr;
    const QString norm = TDataPath::NormalizePath(path);
    // The walk starts behind the given path, which must itself be in the index; without it there
    // is no position to go on from.
    auto it = FSortByName.find(norm);
    if (it == FSortByName.end()) return false;
    const int p = int(norm.indexOf(QLatin1String("Item[")));
    if (p < 1) return false;
    const QString prefix = norm.left(p + 5);
    const QString valueName = TDataPath(norm).ExtractValueName();
    for (++it; it != FSortByName.end(); ++it)
        if (it->first.startsWith(prefix) && it->first.endsWith(QLatin1Char('\\') + valueName)) {
            node = it->second;
            return true;
        }
    return false;
}

// A path that lies in the subtree of prefix (the prefix itself or below a backslash after it).
static bool dataPathInSubtree(const QString& path, const QString& prefix) {
    // The backslash test keeps out neighbours that merely begin alike: "\A\Bc" is not below
    // "\A\B".
    return path.startsWith(prefix) &&
           (path.size() == prefix.size() || path[prefix.size()] == QLatin1Char('\\'));
}

bool TRootData::DeletePath(const QString& path) {
    TTreeDataNode* n = nullptr;
    if (!FindNode(path, n) || n == this || n->NodeClass() == TNodeClass::ValueGlobal) return false;
    // Path and number are taken before the delete, as the node cannot be asked afterwards.
    const QString nodePath = n->Path();
    const int num = TDataPath(nodePath).ItemNum();
    delete n;
    if (nodePath.endsWith(QLatin1Char(']')) && num > 0) {
        const QString base = nodePath.left(nodePath.lastIndexOf(QLatin1Char('[')));
        // Closes the gap in ascending order, so the target number is free each time: after
        // deleting [2] of four items, [3] becomes [2], [4] becomes [3], and the missing [5] ends
        // the loop.
        for (int i = num + 1;; ++i) {
            const QString from = base + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
            const QString to = base + QLatin1Char('[') + QString::number(i - 1) + QLatin1Char(']');
            if (!RenamePath(from, to)) break;
        }
    }
    return true;
}

// Gives a node and its subtree a new path of the same depth and returns true only if the node's
// path really changed.
bool TRootData::RenamePath(const QString& oldPath, const QString& newPath) {
    TTreeDataNode* n = nullptr;
    if (!FindNode(oldPath, n) || n == this) return false;
    const QString oldNorm = n->Path();
    QStringList oldComps = TDataPath::NormalizePath(oldPath).mid(1).split(QLatin1Char('\\'));
    QStringList newComps = TDataPath::NormalizePath(newPath).mid(1).split(QLatin1Char('\\'));
    if (oldComps.size() != newComps.size())
        throw EPrepError(QStringLiteral("Nieprawidłowa ściezka: ") + newPath);
    QList<TTreeDataNode*> subtree;
    n->collectSubtree(subtree);
    const QString newNorm = TDataPath::NormalizePath(newPath);
    // All target paths are checked before anything is altered, so a collision throws with tree and
    // index still intact. Targets inside the moved subtree are no collision, as those entries move
    // away too.
    for (TTreeDataNode* s : subtree) {
        const QString p = s->Path();
        if (dataPathInSubtree(p, oldNorm)) {
            const QString target = newNorm + p.mid(oldNorm.size());
            auto existing = FSortByName.find(target);
            if (existing != FSortByName.end() && existing->second != s &&
                !dataPathInSubtree(existing->first, oldNorm))
                throw EPrepError(QStringLiteral("Powtórzony element listy."));
        }
    }
    // Must happen while Path() still gives the old text, or each entry would have to be sought by
    // scanning the index.
    for (TTreeDataNode* s : subtree)
        unregisterNode(s);
    TTreeDataNode* cur = n;
    // Goes up from the node with both component lists in step and renames where the old name
    // matches, so an ancestor whose component differs in newPath is renamed as well.
    while (cur && cur != this && !oldComps.isEmpty()) {
        if (cur->FName.ToString().isEmpty()) {
            cur = cur->FParent;
            continue;
        }
        if (cur->FName.ToString() == oldComps.last()) cur->FName.FromString(newComps.last());
        oldComps.removeLast();
        newComps.removeLast();
        cur = cur->FParent;
    }
    int changed = 0;
    for (TTreeDataNode* s : subtree) {
        if (s->NodeClass() == TNodeClass::ValueGlobal) continue;
        const QString p = s->Path();
        FSortByName[p] = s;
        FByPath[p] = s;
        FNamesValid = false;
        ++FIndexGeneration;
        ++changed;
    }
    // The form's kind is derived from its path and has to be worked out again.
    if (auto* f = n->FormData()) f->FKogoDataReaded = false;
    return changed > 0 && oldNorm != n->Path();
}

// Carries the values over and then deletes the source path, so the effect is a move. The result is
// the number of values carried over; a target that exists but is not a value is passed over.
int TRootData::CopyPath(const QString& fromPath, const QString& toPath, bool) {
    const QString from = TDataPath::NormalizePath(fromPath);
    const QString to = TDataPath::NormalizePath(toPath);
    // Collected beforehand, because creating the targets adds to the index being walked.
    QList<QPair<QString, TValueData*>> sources;
    for (const auto& [p, node] : FSortByName)
        if (dataPathInSubtree(p, from) && node->IsValueNode())
            sources.append({p, static_cast<TValueData*>(node)});
    int count = 0;
    for (const auto& [p, src] : sources) {
        const QString target = to + p.mid(from.size());
        TTreeDataNode* existing = nullptr;
        if (FindNode(target, existing) && !existing->IsValueNode()) continue;
        TValueData* t = GetValueData(target, true);
        t->Assign(src);
        ++count;
    }
    DeletePath(from);
    return count;
}

void TRootData::MarkToDelete(const QString& path, bool del) {
    TTreeDataNode* n = nullptr;
    if (FindNode(path, n)) n->SetToDelete(del);
}

// Deleted items leave no gap: the later items of their list move up, as DeletePath does, so that trees,
// controls, calculation and generation all see the same numbers. The nodes go last first, so that the
// paths still to be deleted keep their numbers.
void TRootData::DeleteMarkedToDeleted(bool andDisabled) {
    // Only the topmost marked node of a branch is gathered.
    QList<TTreeDataNode*> marked;
    std::function<void(TTreeDataNode*)> collect = [&](TTreeDataNode* n) {
        for (TTreeDataNode* c : n->FChildList)
            if (c->FToDelete || (andDisabled && !c->IsEnabled()))
                marked << c; // its subtree goes with it
            else
                collect(c);
    };
    collect(this);
    // in tree order, so that going backwards an item goes before the earlier items of its list
    QStringList paths;
    QList<TTreeDataNode*> globals;
    for (TTreeDataNode* n : marked)
        if (n->NodeClass() == TNodeClass::ValueGlobal)
            globals << n;
        else
            paths << n->Path();
    // Each node is looked up again by path, because DeletePath renumbers later items. With [2] and
    // [4] of five marked, [4] goes and [5] becomes [4]; then [2] goes and the rest close up to
    // [1], [2] and [3].
    for (qsizetype i = paths.size() - 1; i >= 0; --i) {
        TTreeDataNode* n = nullptr;
        if (FindNode(paths[i], n) && n != this) DeletePath(paths[i]);
    }
    for (TTreeDataNode* g : globals)
        delete g;
    RebuildIndex();
}

// Builds both containers anew from the tree itself. Entries are assigned, not inserted with a
// check, so unlike registerNode this does not throw on a repeated path.
void TRootData::RebuildIndex() {
    FSortByName.clear();
    FByPath.clear();
    FNamesValid = false;
    ++FIndexGeneration;
    QList<TTreeDataNode*> all;
    for (TTreeDataNode* c : FChildList)
        c->collectSubtree(all);
    for (TTreeDataNode* n : all)
        if (n->NodeClass() != TNodeClass::ValueGlobal) {
            const QString p = n->Path();
            FSortByName[p] = n;
            FByPath[p] = n;
            FNamesValid = false;
            ++FIndexGeneration;
        }
}

QStringList TRootData::IndexPaths() const {
    QStringList r;
    for (const auto& kv : FSortByName)
        r << kv.first;
    return r;
}

static void dataAssignValues(TTreeDataNode* src, TRootData* dst) {
    for (TTreeDataNode* c : src->ChildList()) {
        // Values hanging directly under the root are passed over; for the others the path is
        // created in the target where it is missing.
        if (c->IsValueNode() && src->Parent() != nullptr) {
            dst->GetValueData(c->Path(), true)->Assign(static_cast<TValueData*>(c));
        }
        dataAssignValues(c, dst);
    }
}

// Merges into this tree: values at other paths stay, and the source's handlers are added under new
// ids beside the existing ones.
void TRootData::Assign(TRootData* source) {
    FName = source->FName;
    FErrRec = source->FErrRec;
    for (const auto& h : source->FOnChangeChilds)
        AddOnChangeChild(h);
    FEnabled = source->FEnabled;
    dataAssignValues(source, this);
}

// Creates the shared value on first use, so the result can be used without a test.
TValueDataGlobal* TRootData::GetGlobalValue(const QString& name) {
    TValueDataGlobal* g = nullptr;
    if (FindGlobalValue(name, g)) return g;
    return Make<TValueDataGlobal>(this, name);
}

// The name is lowered just as on entry in the map, so case does not matter. On false v is left
// unchanged.
bool TRootData::FindGlobalValue(const QString& name, TValueDataGlobal*& v) const {
    auto it = FGlobalValues.find(name.toLower());
    if (it == FGlobalValues.end()) return false;
    v = it.value();
    return true;
}

void TRootData::SetErr(const QString& path, const QVector<TErrRec>& errs) {
    if (errs.isEmpty())
        FErrList.remove(path);
    else
        FErrList.insert(path, errs);
}

int TRootData::AddOnChangeChild(TChangeHandler h) {
    // The counter only goes up, so the id of a removed handler is not given out again.
    const int id = FNextHandlerId++;
    FOnChangeChilds.insert(id, std::move(h));
    return id;
}

void TRootData::RemoveOnChangeChild(int id) {
    FOnChangeChilds.remove(id);
}

void TRootData::ChildChanged(TTreeDataNode* node) {
    if (FIsDestroing) return;
    // A node waits in the queue once, however often it changes before delivery.
    if (!FChangedNodes.contains(node)) FChangedNodes.append(node);
    if (!FChildChangeValueTimer) {
        FChildChangeValueTimer = std::make_unique<QTimer>();
        FChildChangeValueTimer->setSingleShot(true);
        FChildChangeValueTimer->setInterval(1);
        QObject::connect(FChildChangeValueTimer.get(), &QTimer::timeout, [this] { ChildChangeTimer(); });
    }
    // A running timer is not restarted, so a steady stream of changes cannot put off delivery. The
    // timer needs a running event loop in its thread.
    if (!FChildChangeValueTimer->isActive()) FChildChangeValueTimer->start();
}

void TRootData::ChildChangeTimer() {
    if (FChildChangeValueTimer) FChildChangeValueTimer->stop();
    // Runs until the queue is empty, so changes that handlers make to other nodes are delivered in
    // the same pass.
    while (!FChangedNodes.isEmpty()) {
        TTreeDataNode* node = FChangedNodes.first();
        FDeliveringNode = node;
        // A copy, so a handler may add or remove handlers. One removed meanwhile is still called
        // for the current node.
        const auto handlers = FOnChangeChilds;
        for (const auto& h : handlers) {
            if (FDeliveringNode != node) break; // freed by a handler
            h(node);
        }
        if (FDeliveringNode == node) {
            // The node stays queued while its handlers run, so a handler that changes this same
            // node does not queue it again and the loop can end. A freed node has already been
            // taken out by nodeDestroyed.
            FChangedNodes.removeOne(node);
        }
        FDeliveringNode = nullptr;
    }
}

} // namespace RycoPrep
