/*
 * Builds a tree of forms, form types, groups and conditions from a structure XML and keeps, per
 * form, a count for two persons, indexed 0 and 1. A CanCreate call picks the variant; the
 * TXMLRozliczenie constructor then loads groups, types and forms in that order and links
 * conditions to the forms they test. Counts then change through SetCount, which also creates and
 * frees the instances of repeatable forms, while GetCanAddFormul and GetCanDeleteFormul answer
 * from the links. Forms and conditions enter themselves in lists held by the settlement and leave
 * them on destruction, unless the whole settlement is going down. GetTreeValues and SetTreeValues
 * carry the counts and flags out and in as XML.
 */
#include "calc/framework/settlement_structure.h"

#include "base/xml_attr.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace settlement_structure_impl {

// Reads a flag leniently, ignoring case and outer spaces. The default serves an absent attribute
// only: with def = true an empty or unreadable value still gives false.
bool attrBool(const pugi::xml_node& n, const char* name, bool def = false) {
    const std::optional<QString> a = XmlAttrIf(n, name);
    if (!a) return def;
    const QString v = a->trimmed().toLower();
    if (v == u"true" || v == u"-1" || v == u"1") return true;
    if (v == u"false" || v == u"0" || v.isEmpty()) return false;
    bool ok = false;
    const int i = v.toInt(&ok);
    // Other integers count as true when they are not zero, so "2" is true, while text such as
    // "yes" fails to parse and is false.
    return ok && i != 0;
}
// Unlike attrBool, this falls back to the default for an unreadable number as well as for an
// absent attribute, so "1.5" yields def.
int attrInt(const pugi::xml_node& n, const char* name, int def = 0) {
    const std::optional<QString> a = XmlAttrIf(n, name);
    if (!a) return def;
    bool ok = false;
    const int v = a->trimmed().toInt(&ok);
    return ok ? v : def;
}
std::string utf8(const QString& s) {
    return s.toStdString();
}

// Visits the node before its children, depth first. It walks the live child lists, so the callback
// must not add or remove nodes.
template <class F> void forEachNode(TXMLNode* node, F&& f) {
    f(node);
    for (TXMLNode* c : node->ChildNodes())
        forEachNode(c, f);
}

} // namespace settlement_structure_impl

using namespace settlement_structure_impl;

// ---------- TXMLNode ----------

TXMLNode::TXMLNode(TXMLNode* parentNode, pugi::xml_node_struct* xmlNode)
    : FXMLNode(xmlNode), FRootNode(parentNode ? parentNode->FRootNode : this), FParentNode(parentNode) {
    // The new node links itself into its parent, which thereby owns it: FreeChildren deletes
    // whatever is in this list. Callers must not add it a second time.
    if (parentNode) parentNode->FChildNodes.push_back(this);
}

// The handlers run first, while the node is still linked to its parent. Derived parts are already
// destroyed at this point, so a handler can rely on nothing beyond the TXMLNode members.
TXMLNode::~TXMLNode() {
    for (auto& e : FOnDestroy)
        if (e) e(this);
    if (FParentNode) {
        auto& sib = FParentNode->FChildNodes;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    FreeChildren();
}

// The loop ends because the destructor erases the node from this list. Deleting from the back
// frees nodes in reverse order of creation, so in a settlement the forms go before the types and
// groups they point to.
void TXMLNode::FreeChildren() {
    while (!FChildNodes.empty())
        delete FChildNodes.back(); // unlinks itself
}

TXMLNode* TXMLNode::AddChildFromXML(pugi::xml_node_struct* child) {
    auto* n = new TXMLNode(this, child);
    // Children are built after the constructor has returned, so a child's constructor that looks
    // up the tree finds a complete parent.
    n->BuildChildren();
    return n;
}

// Turns the XML child elements into nodes; text and comments are passed over. An element may yield
// no node, since AddChildFromXML can decline it.
void TXMLNode::BuildChildren() {
    if (FXMLNode) {
        for (pugi::xml_node c : pugi::xml_node(FXMLNode).children())
            if (c.type() == pugi::node_element) AddChildFromXML(c.internal_object());
    }
    // Dropping the pointer makes a second call a no-op, so children cannot be built twice from the
    // same element.
    FXMLNode = nullptr;
}

// ---------- TXMLStructureNode ----------

TXMLNode* TXMLStructureNode::AddChildFromXML(pugi::xml_node_struct* childStruct) {
    const pugi::xml_node child(childStruct);
    const std::string name = child.name();
    TXMLNode* made = nullptr;
    if (name == "Formul") {
        const QString type = XmlAttr(child, "Type");
        if (type.toUpper() == u"P11_28") return nullptr;
        // A form nested in another form is accepted without looking at its type, so the checks for
        // a missing Type and for FAsystentDisable apply to top-level forms alone.
        if (dynamic_cast<TXMLFormul*>(this)) {
            made = new TXMLFormul(this, childStruct);
        } else if (auto* r = dynamic_cast<TXMLRozliczenie*>(this)) {
            if (!child.attribute("Type")) return nullptr;
            TXMLFormulType* t = r->FFormulTypes ? r->FFormulTypes->GetXMLFormulType(type) : nullptr;
            // This needs the type list to be loaded before the forms. A type that is not in the
            // list does not block the form; just a known, disabled one does.
            if (t && t->FAsystentDisable) return nullptr;
            made = new TXMLFormul(this, childStruct);
        } else {
            return nullptr;
        }
    } else if (name == "FormulGroup") {
        made = new TXMLFormulGroup(this, childStruct);
    } else if (name == "FormulType") {
        made = new TXMLFormulType(this, childStruct);
    } else if (name == "Condition") {
        made = new TXMLCondition(this, childStruct);
    } else {
        made = new TXMLNode(this, childStruct);
    }
    made->BuildChildren();
    return made;
}

// Searches from this node upwards and remembers a hit. A miss is not remembered, so a later call
// searches again. The cached pointer lets destructors reach the settlement without walking the
// parents.
TXMLRozliczenie* TXMLStructureNode::GetRozliczenie() {
    if (!FXMLRozliczenie) {
        for (TXMLNode* n = this; n; n = n->ParentNode())
            if (auto* r = dynamic_cast<TXMLRozliczenie*>(n)) {
                FXMLRozliczenie = r;
                break;
            }
    }
    return FXMLRozliczenie;
}

// Finds the nearest enclosing form, starting above this node. Having none is a valid answer for a
// top-level form, so a separate flag caches the null result too.
TXMLFormul* TXMLStructureNode::GetParentFormul() {
    if (!FParentFormulKnown) {
        for (TXMLNode* n = ParentNode(); n; n = n->ParentNode())
            if (auto* f = dynamic_cast<TXMLFormul*>(n)) {
                FParentFormul = f;
                break;
            }
        FParentFormulKnown = true;
    }
    return FParentFormul;
}

// ---------- TFormulList ----------

namespace settlement_structure_impl {
// Prefers the symbol of the resolved type and falls back to the form's own type text, so forms of
// unknown type can still be found in the searches below.
QString typeSymbol(TXMLFormul* f) {
    TXMLFormulType* t = f->GetFormulTypeRef();
    return t ? t->FSymbol : f->FType;
}
} // namespace settlement_structure_impl

int TFormulList::IndexOfBySymbol(const QString& formSymbol) const {
    for (int i = 0; i < size(); ++i)
        if (typeSymbol(at(i)).compare(formSymbol, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Collects the positions of all matches rather than the first. The output list is emptied
// beforehand, so earlier contents never survive, even when nothing matches.
bool TFormulList::IndexOfBySymbol(const QString& formSymbol, QList<int>& list) const {
    list.clear();
    for (int i = 0; i < size(); ++i)
        if (typeSymbol(at(i)).compare(formSymbol, Qt::CaseInsensitive) == 0) list << i;
    return !list.isEmpty();
}

// Compares the nearest enclosing form only, not more distant ancestors. Top-level forms can never
// match because they have no parent form.
int TFormulList::IndexOfBySymbol(const QString& parentFormSymbol, const QString& childFormSymbol) const {
    for (int i = 0; i < size(); ++i) {
        TXMLFormul* f = at(i);
        TXMLFormul* p = f->GetParentFormul();
        if (p && typeSymbol(f).compare(childFormSymbol, Qt::CaseInsensitive) == 0 &&
            typeSymbol(p).compare(parentFormSymbol, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Looks for a form of this symbol that stands at top level. On success index is its position; when
// just nested ones exist the result is false but index still holds the first of them, and it is -1
// when there is no match at all.
bool TFormulList::CzyMozeBycGlownym(const QString& formSymbol, int& index) const {
    index = IndexOfBySymbol(formSymbol);
    if (index < 0) return false;
    for (int i = index; i < size(); ++i)
        if (typeSymbol(at(i)).compare(formSymbol, Qt::CaseInsensitive) == 0 && !at(i)->GetParentFormul()) {
            index = i;
            return true;
        }
    return false;
}

// ---------- groups and types ----------

TXMLFormulGroup::TXMLFormulGroup(TXMLNode* parent, pugi::xml_node_struct* xml)
    : TXMLStructureNode(parent, xml) {
    const pugi::xml_node n(xml);
    FID = attrInt(n, "ID");
    FTitle = XmlAttr(n, "Title");
}

TXMLFormulGroup* TXMLFormulGroups::GetXMLFormulGroup(int id) const {
    for (TXMLNode* c : ChildNodes())
        if (auto* g = dynamic_cast<TXMLFormulGroup*>(c); g && g->FID == id) return g;
    return nullptr;
}

TXMLFormulType::TXMLFormulType(TXMLNode* parent, pugi::xml_node_struct* xml)
    : TXMLStructureNode(parent, xml) {
    const pugi::xml_node n(xml);
    FSymbol = XmlAttr(n, "Symbol");
    FTitle = XmlAttr(n, "Title");
    FOldPrintSymbol = XmlAttr(n, "OldPrintSymbol");
    FNTypeAnalytic = XmlAttr(n, "NTypeAnalytic");
    FSTypeAnalytic = XmlAttr(n, "STypeAnalytic");
    FMenuShortDescription = XmlAttr(n, "MenuShortDescription");
    FRycoDisable = attrBool(n, "RycoDisable");
    FAsystentDisable = attrBool(n, "AsystentDisable");
    const int k = attrInt(n, "PrzedsiebiorstwoWSpadku");
    // Only 1 and 2 are cast to the enumeration; any other number, and an absent attribute, becomes
    // Default.
    FPrzedsiebiorstwoWSpadku =
        (k == 1 || k == 2) ? TPrzedsiebiorstwoWSpadkuType(k) : TPrzedsiebiorstwoWSpadkuType::Default;
    // The group is resolved once, here, so the groups must already be in the settlement when types
    // are constructed. With an unknown ID the pointer stays null.
    if (TXMLRozliczenie* r = GetRozliczenie(); r && r->FFormulGroups)
        FFormulGroup = r->FFormulGroups->GetXMLFormulGroup(attrInt(n, "FormulGroup"));
}

// Reads the page names on first request and keeps them. The wait matters because ResourceHandle is
// assigned after the tree has been built.
QStringList TXMLFormulType::GetSVGResNames() {
    if (!FSVGResNamesLoaded) {
        // Set before loading, so a missing or broken resource gives an empty list for good instead
        // of being tried again at each call.
        FSVGResNamesLoaded = true;
        TXMLRozliczenie* r = GetRozliczenie();
        const TResourceModule* m = r ? r->ResourceHandle : nullptr;
        const QString name = FOldPrintSymbol + u"_WEP2"_qs;
        if (!FOldPrintSymbol.isEmpty() && ResourceExists(name, m)) {
            try {
                FSVGResNames =
                    TXMLRozliczenie::GetSVGResNamesFromWEP(LoadResourceText(name, QStringConverter::Utf8, m));
            } catch (...) {
                FSVGResNames.clear();
            }
        }
    }
    return FSVGResNames;
}

TXMLFormulType* TXMLFormulTypes::GetXMLFormulType(const QString& symbol) const {
    const QString u = symbol.toUpper();
    for (TXMLNode* c : ChildNodes())
        if (auto* t = dynamic_cast<TXMLFormulType*>(c); t && t->FSymbol.toUpper() == u) return t;
    return nullptr;
}

// ---------- TXMLCondition ----------

TXMLCondition::TXMLCondition(TXMLNode* parent, pugi::xml_node_struct* xml) : TXMLStructureNode(parent, xml) {
    const pugi::xml_node n(xml);
    FFormularzType = XmlAttr(n, "FormularzType");
    // The prefix narrows the search to the enclosing form. It is seven characters long, so
    // "Parent.A" leaves "A" as the type to look for, and the prefix is recognised in any letter
    // case.
    if (FFormularzType.toUpper().startsWith(u"PARENT.")) {
        FParent = true;
        FFormularzType.remove(0, 7);
    }
    FExists = attrBool(n, "Exists", true);
    FCheckGlobal = attrBool(n, "CheckGlobal", false);
    // Presence of the attribute is kept apart from its value, because an explicit "false" is a
    // demand to be checked while an absent attribute means no check.
    FIsSType = bool(n.attribute("FormularzSType"));
    FFormularzSType = attrBool(n, "FormularzSType", false);
    if (TXMLRozliczenie* r = GetRozliczenie()) r->FAllConditions << this;
}

TXMLCondition::~TXMLCondition() {
    // Other objects hold plain pointers to this condition, so it has to leave their lists. During
    // teardown of the settlement this is skipped, as FFormulList may then name forms that are
    // already freed.
    if (TXMLRozliczenie* r = GetRozliczenie(); r && !r->FDestroying) {
        r->FAllConditions.removeAll(this);
        for (TXMLFormul* f : r->FFormulList)
            f->FDependentConditionList.removeAll(this);
    }
}

TXMLFormul* TXMLCondition::OwnFormul() {
    return dynamic_cast<TXMLFormul*>(ParentNode());
}

// Decides whether the condition holds for one person. A mismatch of the FFormularzSType flag fails
// it at once; after that the linked forms are counted and the outcome is compared with FExists.
bool TXMLCondition::GetIsResult(TKogo kogo) {
    const int k = TXMLFormul::idx(kogo);
    TXMLFormul* own = OwnFormul();
    TXMLRozliczenie* r = GetRozliczenie();
    if (FIsSType) {
        // With FCheckGlobal the flag is checked against the forms of the whole settlement, and one
        // conflict is enough to fail. Otherwise just the parent of the owning form is compared,
        // for this person.
        if (FCheckGlobal) {
            if (r)
                for (TXMLFormul* e : r->FFormulList) {
                    TXMLFormulType* t = e->GetFormulTypeRef();
                    const auto kind = e->GetPrzedsiebiorstwoWSpadkuType();
                    bool conflict = false;
                    // Types marked Nie or Tak have a fixed side, so merely having forms can
                    // conflict. For the rest the flag stored per person is compared, and only when
                    // the type has analytics and that person's count is above zero.
                    if (kind == TPrzedsiebiorstwoWSpadkuType::Nie)
                        conflict = e->HasForms() && FFormularzSType;
                    else if (kind == TPrzedsiebiorstwoWSpadkuType::Tak)
                        conflict = e->HasForms() && !FFormularzSType;
                    else if (t && (!t->FNTypeAnalytic.isEmpty() || !t->FSTypeAnalytic.isEmpty()))
                        for (int p = 0; p < 2; ++p)
                            if (e->FCount[p] > 0 && e->FFormularzSType[p] != FFormularzSType) conflict = true;
                    if (conflict) return false;
                }
        } else if (own) {
            if (TXMLFormul* parent = own->GetParentFormul();
                parent && parent->FFormularzSType[k] != FFormularzSType)
                return false;
        }
    }
    // A condition linked to no forms counts as met. This also covers a "Parent." condition inside
    // the template of a collection, which registration leaves unlinked.
    if (FConditionFormulList.isEmpty()) return true;
    bool any = false;
    for (TXMLFormul* e : FConditionFormulList) {
        if (e->FType != FFormularzType) continue;
        bool counts;
        // The owning form must not satisfy or block itself, so for the same person it never
        // counts; under FCheckGlobal it counts when the other person has it. With k = 0 the count
        // looked at is FCount[1].
        if (e == own)
            counts = FCheckGlobal && e->FCount[1 - k] > 0;
        else
            counts = FCheckGlobal ? e->HasForms() : e->FCount[k] > 0;
        if (counts) {
            any = true;
            break;
        }
    }
    // With FExists false the test is reversed: one linked form in use makes the condition fail,
    // and none makes it hold.
    return FExists ? any : !any;
}

// ---------- TXMLFormul ----------

TXMLFormul::TXMLFormul(TXMLNode* parent, pugi::xml_node_struct* xml)
    : TXMLStructureNode(parent, xml), FTemplateXML(xml) {
    const pugi::xml_node n(xml);
    FType = XmlAttr(n, "Type");
    FMaxCount = attrInt(n, "MaxCount");
    FWspolny = attrBool(n, "Wspolny");
    // Negative counts from the XML are raised to 0, the same lower bound SetCount applies.
    FCount[0] = std::max(0, attrInt(n, "PodatnikCount"));
    FCount[1] = std::max(0, attrInt(n, "MalzonekCount"));
    FEnabled[0] = attrBool(n, "PodatnikEnabled");
    FEnabled[1] = attrBool(n, "MalzonekEnabled");
    FFormularzSType[0] = attrBool(n, "FormularzSTypePodatnik");
    FFormularzSType[1] = attrBool(n, "FormularzSTypeMalzonek");
    FZeZmarlym = attrBool(n, "ZeZmarlym");
    if (TXMLRozliczenie* r = GetRozliczenie()) r->FFormulList.append(this);
}

TXMLFormul::~TXMLFormul() {
    // Handlers run before any unlinking, while the form, its children and its list entries are
    // still in place.
    for (int p = 0; p < 2; ++p)
        if (FOnDestroyFormul[p]) FOnDestroyFormul[p](this);
    TXMLRozliczenie* r = GetRozliczenie();
    if (r && !r->FDestroying) {
        r->FFormulList.removeAll(this);
        for (TXMLCondition* c : r->FAllConditions)
            c->FConditionFormulList.removeAll(this);
        for (TXMLFormul* f : r->FFormulList)
            f->FCollectionFormulList.removeAll(this);
    }
    // Children go first, while this entry still knows its settlement.
    FreeChildren();
}

// A collection is the outermost form that has nested forms and a maximum other than 1. Its
// instances are built from the same element and would pass the first test, so the walk over the
// ancestors is what stops them from being collections themselves.
bool TXMLFormul::GetIsCollection() {
    if (FMaxCount == 1 || !GetHasFormuls()) return false;
    for (TXMLFormul* p = GetParentFormul(); p; p = p->GetParentFormul())
        if (p->GetIsCollection()) return false;
    return true;
}

bool TXMLFormul::GetIsCollectionChild() {
    TXMLFormul* p = GetParentFormul();
    return p && p->GetIsCollection();
}

bool TXMLFormul::GetHasFormuls() const {
    for (TXMLNode* c : ChildNodes())
        if (dynamic_cast<TXMLFormul*>(c)) return true;
    return false;
}

// The answer is cached at the first call, so conditions added to this form later would not change
// it.
bool TXMLFormul::GetIsContitionsExists() {
    if (!FIsConditionExistsAssigned) {
        FIsConditionExists = false;
        for (TXMLNode* c : ChildNodes())
            if (dynamic_cast<TXMLCondition*>(c)) FIsConditionExists = true;
        FIsConditionExistsAssigned = true;
    }
    return FIsConditionExists;
}

TXMLFormulType* TXMLFormul::GetFormulTypeRef() {
    if (!FFormulTypeKnown) {
        TXMLRozliczenie* r = GetRozliczenie();
        FFormulType = (r && r->FFormulTypes) ? r->FFormulTypes->GetXMLFormulType(FType) : nullptr;
        // Only a successful lookup is remembered. A form asked before the type list exists, or
        // with an unknown type, looks again next time.
        FFormulTypeKnown = FFormulType != nullptr;
    }
    return FFormulType;
}

TXMLFormulGroup* TXMLFormul::GetFormulGroup() {
    if (!FFormulGroup)
        if (TXMLFormulType* t = GetFormulTypeRef()) FFormulGroup = t->FFormulGroup;
    return FFormulGroup;
}

QString TXMLFormul::GetMenuShortDesctription() {
    TXMLFormulType* t = GetFormulTypeRef();
    return t ? t->FMenuShortDescription : QString();
}
QString TXMLFormul::GetOldPrintSymbol() {
    TXMLFormulType* t = GetFormulTypeRef();
    return t ? t->FOldPrintSymbol : QString();
}
bool TXMLFormul::GetRycoDisable() {
    TXMLFormulType* t = GetFormulTypeRef();
    return t && t->FRycoDisable;
}
bool TXMLFormul::GetAsystentDisable() {
    TXMLFormulType* t = GetFormulTypeRef();
    return t && t->FAsystentDisable;
}
TPrzedsiebiorstwoWSpadkuType TXMLFormul::GetPrzedsiebiorstwoWSpadkuType() {
    TXMLFormulType* t = GetFormulTypeRef();
    return t ? t->FPrzedsiebiorstwoWSpadku : TPrzedsiebiorstwoWSpadkuType::Default;
}
QStringList TXMLFormul::GetSVGResNames() {
    TXMLFormulType* t = GetFormulTypeRef();
    return t ? t->GetSVGResNames() : QStringList();
}
bool TXMLFormul::GetInDevelopment() {
    TXMLRozliczenie* r = GetRozliczenie();
    return r && r->FIsFormulInDevelopment && r->FIsFormulInDevelopment(this);
}
QString TXMLFormul::GetTitle() {
    TXMLFormulType* t = GetFormulTypeRef();
    QString title = t ? t->FTitle : QString();
    if (GetInDevelopment()) title += u" (w opracowaniu)"_qs;
    return title;
}

// Appends the parent type of every form with this form's type, so result may hold the same type
// more than once. Existing contents are kept.
void TXMLFormul::FindPassibleParrents(QStringList& result) {
    TXMLRozliczenie* r = GetRozliczenie();
    if (!r) return;
    for (TXMLFormul* f : r->FFormulList)
        if (f->FType == FType)
            if (TXMLFormul* p = f->GetParentFormul()) result << p->FType;
}

// Besides answering, this can change the tree: when the form may not be added and is not a
// collection's direct child, its counts and those of its nested forms are set to zero. Calling it
// just to query state is therefore not free of effects.
bool TXMLFormul::GetCanAddFormul(TKogo kogo) {
    const int k = idx(kogo);
    bool ok = true;
    if (TXMLFormul* p = GetParentFormul()) {
        // When the parent is open to both persons, the same person must have it. Otherwise it is
        // enough that the parent has forms at all.
        if (p->FEnabled[0] && p->FEnabled[1])
            ok = p->FCount[k] > 0;
        else
            ok = p->HasForms();
    }
    if (ok)
        for (TXMLNode* c : ChildNodes())
            if (auto* cond = dynamic_cast<TXMLCondition*>(c); cond && !cond->GetIsResult(kogo)) {
                ok = false;
                break;
            }
    if (!ok && !GetIsCollectionChild()) {
        try {
            // If both persons are enabled, only this person's counts are cleared, so a refusal for
            // one does not wipe the other's. An exception raised during clearing is swallowed and
            // the answer stays false.
            emptyFor(FEnabled[0] && FEnabled[1], kogo);
        } catch (...) {
        }
    }
    return ok;
}

void TXMLFormul::emptyFor(bool onlyKogo, TKogo kogo) {
    const std::vector<TXMLNode*> children = ChildNodes();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* f = dynamic_cast<TXMLFormul*>(*it)) {
            // a child may have been freed by an earlier step (collection instances)
            if (std::find(ChildNodes().begin(), ChildNodes().end(), f) != ChildNodes().end())
                f->emptyFor(onlyKogo, kogo);
        }
    if (onlyKogo) {
        SetCount(kogo, 0);
    } else {
        SetCount(0, 0);
        SetCount(1, 0);
    }
}

// Tries the removal of one form and asks the dependent conditions whether they still hold. For
// example, with a count of 2 they are tested as if it were 1, which may well still satisfy them.
bool TXMLFormul::GetCanDeleteFormul(TKogo kogo) {
    if (FDependentConditionList.isEmpty()) return true;
    const int k = idx(kogo);
    const int saved = FCount[k];
    // Written directly, not through SetCount, so the trial frees no instances and calls no
    // handlers. The saved value must be put back before returning.
    FCount[k] = std::max(0, saved - 1);
    bool result = true;
    for (TXMLCondition* c : FDependentConditionList) {
        TXMLFormul* owner = c->OwnFormul();
        // A dependent form that this person does not use cannot be broken by the removal, so its
        // condition is ignored.
        if (owner && owner->FCount[k] == 0) continue;
        if (!c->GetIsResult(kogo)) {
            result = false;
            break;
        }
    }
    FCount[k] = saved;
    return result;
}

// Copies one person's counts and flags through the subtree and leaves the other person's
// untouched. Nested forms are paired by position, which works between instances of one template;
// the first differing type ends the pairing.
void TXMLFormul::copyFrom(const TXMLFormul* other, TKogo kogo) {
    const int k = idx(kogo);
    FCount[k] = other->FCount[k];
    FFormularzSType[k] = other->FFormularzSType[k];
    std::vector<TXMLFormul*> mine, theirs;
    for (TXMLNode* c : ChildNodes())
        if (auto* f = dynamic_cast<TXMLFormul*>(c)) mine.push_back(f);
    for (TXMLNode* c : other->ChildNodes())
        if (auto* f = dynamic_cast<TXMLFormul*>(c)) theirs.push_back(f);
    for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i) {
        if (mine[i]->FType != theirs[i]->FType) break;
        mine[i]->copyFrom(theirs[i], kogo);
    }
}

// Clears the fields directly. SetCount would fire handlers and resize collections, which must not
// happen while SetCount itself is trimming instances.
void TXMLFormul::zeroCountTree(TKogo kogo) {
    FCount[idx(kogo)] = 0;
    for (TXMLNode* c : ChildNodes())
        if (auto* f = dynamic_cast<TXMLFormul*>(c)) f->zeroCountTree(kogo);
}

// Sets one person's count. On a plain form this stores the number, and on a collection it also
// adjusts the instances. An unchanged value returns early, which also ends the calls between an
// instance and its collection.
void TXMLFormul::SetCount(TKogo kogo, int value) {
    const int k = idx(kogo);
    if (value < 0) value = 0;
    if (value == FCount[k]) return;
    FCount[k] = value;
    if (!GetIsCollection()) {
        TXMLFormul* coll = GetParentFormul();
        // Setting an instance to zero removes it from the middle of its collection. With three
        // instances A, B, C in use by the person, clearing A moves B's values into A and C's into
        // B, and the collection is then set to 2.
        if (value == 0 && coll && coll->GetIsCollection()) {
            TFormulList& inst = coll->FCollectionFormulList;
            const int pos = static_cast<int>(inst.indexOf(this));
            if (pos >= 0) {
                for (int i = pos; i + 1 < inst.size(); ++i)
                    inst[i]->copyFrom(inst[i + 1], kogo);
                // This call may delete the very instance it is made from, so no member may be
                // touched after it.
                coll->SetCount(kogo, static_cast<int>(inst.size()) - 1);
            }
        }
        return;
    }
    // A collection: its count is the number of instances of the person.
    TFormulList& inst = FCollectionFormulList;
    // Surplus instances are cleared for this person, but one is freed only if the other person has
    // nothing in it. Going from the back keeps the remaining indexes valid after a removal.
    for (int i = static_cast<int>(inst.size()) - 1; i >= value; --i) {
        TXMLFormul* f = inst[i];
        f->zeroCountTree(kogo);
        if (!f->HasForms()) {
            inst.removeAt(i);
            delete f;
        }
    }
    bool added = false;
    // Instances are shared by both persons, so new ones are made only when the list is shorter
    // than the wanted count. If it already holds 3 and this person goes from 1 to 2, nothing is
    // created.
    while (inst.size() < value) {
        auto* f = new TXMLFormul(this, FTemplateXML);
        // FAdded has to be set before registration, because it tells an instance from the template
        // and lets its "Parent." conditions be linked. The children must exist by then as well, or
        // their conditions would be missed.
        f->FAdded = true;
        f->BuildChildren();
        TXMLRozliczenie::RegisterDependentCondition(f);
        inst.append(f);
        added = true;
    }
    for (int i = 0; i < value && i < inst.size(); ++i)
        inst[i]->FCount[k] = 1;
    TXMLRozliczenie* r = GetRozliczenie();
    // For kind 4 the person's own handler runs on any change of the collection's count, including
    // a decrease. For other kinds only handler 0 runs, and only when instances were added. The
    // handler receives the collection, not the new instance.
    if (r && r->FRodzajRozliczenia == 4) {
        if (FOnCreateFormul[k]) FOnCreateFormul[k](this);
    } else if (added && FOnCreateFormul[0]) {
        FOnCreateFormul[0](this);
    }
}

// ---------- TXMLRozliczenie ----------

TXMLRozliczenie::TXMLRozliczenie(pugi::xml_node_struct* xml, std::shared_ptr<pugi::xml_document> document)
    : TXMLStructureNode(nullptr, xml), FXMLDocument(std::move(document)) {
    const pugi::xml_node n(xml);
    FRodzajRozliczenia = attrInt(n, "RodzajRozliczenia");
    // Groups and types are siblings of the chosen element, so they are read from its parent. They
    // are attached as children of this node and are freed with it.
    const pugi::xml_node structure = n.parent();
    if (pugi::xml_node g = structure.child("FormulGroups")) {
        FFormulGroups = new TXMLFormulGroups(this, g.internal_object());
        FFormulGroups->BuildChildren();
    }
    if (pugi::xml_node t = structure.child("FormulTypes")) {
        // The list is stored in the field before its children are built, and both lists come
        // before the forms, because type constructors look up groups and the filter for forms
        // looks up types.
        FFormulTypes = new TXMLFormulTypes(this, t.internal_object());
        FFormulTypes->BuildChildren();
    }
    BuildChildren();
    // Linking waits until the tree is complete, since a condition may name a form that appears
    // later in the XML.
    RegisterDependentCondition(this);
}

TXMLRozliczenie::~TXMLRozliczenie() {
    // The flag tells forms and conditions to leave the shared lists alone. Children are freed here
    // rather than in the base destructor so that those lists and the flag still exist while they
    // go.
    FDestroying = true;
    FreeChildren();
}

std::unique_ptr<TXMLRozliczenie> TXMLRozliczenie::CanCreate(std::shared_ptr<pugi::xml_document> document,
                                                            int rodzajRozliczenia) {
    if (!document) return nullptr;
    const pugi::xml_node structure = document->child("Structure");
    if (!structure) return nullptr;
    // The first child carrying the requested number wins, whatever its element name. The document
    // is passed on so that the settlement shares ownership of it.
    for (pugi::xml_node c : structure.children()) {
        const pugi::xml_attribute a = c.attribute("RodzajRozliczenia");
        if (a && a.as_int(-1) == rodzajRozliczenia)
            return std::unique_ptr<TXMLRozliczenie>(new TXMLRozliczenie(c.internal_object(), document));
    }
    return nullptr;
}

std::unique_ptr<TXMLRozliczenie> TXMLRozliczenie::CanCreateFromText(const QString& xml,
                                                                    int rodzajRozliczenia) {
    auto doc = std::make_shared<pugi::xml_document>();
    const QByteArray bytes = xml.toUtf8();
    // pugixml copies the buffer when loading this way, so the byte array may go out of scope while
    // the document lives on.
    if (!doc->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()))) return nullptr;
    return CanCreate(doc, rodzajRozliczenia);
}

std::unique_ptr<TXMLRozliczenie> TXMLRozliczenie::CanCreate(const TResourceModule* resourceHandle,
                                                            int rodzajRozliczenia) {
    QString text;
    try {
        // A failed load is reported as a null result, the same as malformed text or an unknown
        // kind.
        text = LoadResourceText(u"Structure_XML"_qs, QStringConverter::Utf8, resourceHandle);
    } catch (...) {
        return nullptr;
    }
    auto r = CanCreateFromText(text, rodzajRozliczenia);
    if (r) r->ResourceHandle = resourceHandle;
    return r;
}

std::unique_ptr<TXMLRozliczenie> TXMLRozliczenie::CanCreate(const ICalcModuleStructure& calcModule,
                                                            int rodzajRozliczenia) {
    auto r = CanCreate(calcModule.GetResourceHandle(), rodzajRozliczenia);
    if (r) {
        const ICalcModuleStructure* m = &calcModule;
        // The function captures a plain pointer, so the module must outlive the settlement.
        r->FIsFormulInDevelopment = [m](TXMLFormul* f) { return m->IsFormulInDevelopment(f); };
    }
    return r;
}

// Links each condition below the node with the forms of its type. The starting node limits which
// conditions are processed, not where forms are sought: that is the whole tree, or the enclosing
// form for "Parent." conditions.
void TXMLRozliczenie::RegisterDependentCondition(TXMLNode* node) {
    forEachNode(node, [](TXMLNode* n) {
        auto* c = dynamic_cast<TXMLCondition*>(n);
        // Conditions that already have links are skipped, so calling this again for the same
        // subtree adds no duplicates.
        if (!c || !c->FConditionFormulList.isEmpty()) return;
        TXMLNode* scanRoot = c->RootNode();
        if (c->FParent) {
            TXMLFormul* own = c->OwnFormul();
            TXMLFormul* enclosing = own ? own->GetParentFormul() : nullptr;
            if (!enclosing) return;
            if (enclosing->FMaxCount != 1 && !enclosing->FAdded) return; // the template of a collection
            scanRoot = enclosing;
        }
        forEachNode(scanRoot, [c](TXMLNode* m) {
            auto* f = dynamic_cast<TXMLFormul*>(m);
            if (f && f->FType == c->FFormularzType) {
                c->FConditionFormulList << f;
                // The reverse link is kept only for conditions that require existence, because
                // removing a form cannot break one that requires absence.
                if (c->FExists) f->FDependentConditionList << c;
            }
        });
    });
}

// Zeroes both persons' counts and then resets the flags. It iterates over a copy because SetCount
// can free instances and so shrink FFormulList.
void TXMLRozliczenie::ClearValues() {
    const TFormulList all = FFormulList;
    for (TXMLFormul* f : all) {
        if (!FFormulList.contains(f)) continue;
        f->SetCount(0, 0);
        // The first call may have deleted the form, so its membership is checked again before it
        // is used.
        if (FFormulList.contains(f)) f->SetCount(1, 0);
    }
    for (TXMLFormul* f : FFormulList)
        f->FFormularzSType[0] = f->FFormularzSType[1] = false;
}

// Empties only the conditions' lists; the reverse lists held by the forms stay. Until links are
// registered again, a condition that passes its flag check counts as met.
void TXMLRozliczenie::ClearDependentCondition() {
    for (TXMLCondition* c : FAllConditions)
        c->FConditionFormulList.clear();
}

// Writes the forms in use, nested as in the tree. A form without counts is left out along with
// everything below it.
void TXMLRozliczenie::writeTreeValues(TXMLNode* node, pugi::xml_node_struct* parentStruct) {
    pugi::xml_node parent(parentStruct);
    for (TXMLNode* c : node->ChildNodes()) {
        auto* f = dynamic_cast<TXMLFormul*>(c);
        if (!f) continue;
        if (!f->HasForms()) continue;
        pugi::xml_node e = parent.append_child("Formul");
        // The temporary string lives until the end of the statement, which is long enough because
        // pugixml copies the value.
        e.append_attribute("FormularzType") = utf8(f->FType).c_str();
        if (f->FCount[0] > 0) e.append_attribute("PodatnikCount") = f->FCount[0];
        if (f->FCount[1] > 0) e.append_attribute("MalzonekCount") = f->FCount[1];
        // Several attributes depend on the kind. MalzonekEnabled, written for kind 3, is what
        // offerTreeValues consults when that text is loaded into kind 4.
        if ((FRodzajRozliczenia == 3 || FRodzajRozliczenia == 4) && f->FZeZmarlym)
            e.append_attribute("ZeZmarlym") = "true";
        if (TXMLFormulType* t = f->GetFormulTypeRef(); t && !t->FSTypeAnalytic.isEmpty()) {
            e.append_attribute("FormularzSTypePodatnik") = f->FFormularzSType[0] ? "true" : "false";
            e.append_attribute("FormularzSTypeMalzonek") = f->FFormularzSType[1] ? "true" : "false";
        }
        if (FRodzajRozliczenia == 3) {
            e.append_attribute("PodatnikEnabled") = f->FEnabled[0] ? "true" : "false";
            e.append_attribute("MalzonekEnabled") = f->FEnabled[1] ? "true" : "false";
        }
        writeTreeValues(f, e.internal_object());
    }
}

QString TXMLRozliczenie::GetTreeValues() {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    pugi::xml_node root = doc.append_child("Rozliczenie");
    root.append_attribute("RodzajRozliczenia") = FRodzajRozliczenia;
    writeTreeValues(this, root.internal_object());
    std::ostringstream os;
    doc.save(os, "  ", pugi::format_default, pugi::encoding_utf8);
    return QString::fromStdString(os.str());
}

// Offers a saved element to a node. A form takes it only when the types match exactly; other nodes
// pass it to their children. Counts are applied before nested elements, because that creates the
// instances and gives GetCanAddFormul the parent counts it checks.
void TXMLRozliczenie::offerTreeValues(TXMLNode* node, pugi::xml_node_struct* elementStruct) {
    const pugi::xml_node el(elementStruct);
    auto* f = dynamic_cast<TXMLFormul*>(node);
    if (!f) {
        const std::vector<TXMLNode*> children = node->ChildNodes();
        for (TXMLNode* c : children)
            offerTreeValues(c, elementStruct);
        return;
    }
    if (XmlAttr(el, "FormularzType") != f->FType) return;
    if (el.attribute("FormularzSTypePodatnik"))
        f->FFormularzSType[0] = attrBool(el, "FormularzSTypePodatnik");
    if (el.attribute("FormularzSTypeMalzonek"))
        f->FFormularzSType[1] = attrBool(el, "FormularzSTypeMalzonek");
    if (el.attribute("ZeZmarlym")) f->FZeZmarlym = attrBool(el, "ZeZmarlym");
    const int pc = std::max(0, attrInt(el, "PodatnikCount"));
    const int mc = std::max(0, attrInt(el, "MalzonekCount"));
    const int from = FRodzajRozliczeniaTreeValues;
    // Text saved under kind 4 and loaded into kind 3 with person 1 disabled is folded into person
    // 0 as a maximum, not a sum. Saved counts of 1 and 2 over a current 0 give 2.
    if (!f->FEnabled[1] && FRodzajRozliczenia == 3 && from == 4) {
        f->SetCount(0, std::max(f->FCount[0], pc));
        f->SetCount(0, std::max(f->FCount[0], mc));
        f->SetCount(1, 0);
    } else if (FRodzajRozliczenia == 4 && from == 3 && f->FEnabled[0] && f->FEnabled[1] &&
               !attrBool(el, "MalzonekEnabled")) {
        f->SetCount(0, pc);
        // Text from kind 3 has one count for both, so person 1 receives person 0's number,
        // provided the form may be added for person 1. A refusal clears person 1's counts only,
        // since both persons are enabled in this branch.
        if (f->GetCanAddFormul(1)) f->SetCount(1, pc);
    } else {
        f->SetCount(0, f->FEnabled[0] ? pc : 0);
        f->SetCount(1, f->FEnabled[1] ? mc : 0);
    }
    if (!f->HasForms()) return;
    std::vector<pugi::xml_node> elems;
    for (pugi::xml_node c : el.children("Formul"))
        elems.push_back(c);
    if (f->GetIsCollection()) {
        const TFormulList inst = f->FCollectionFormulList;
        // Instances share one type, so they are paired with the elements by position. If the
        // numbers differ, nothing below the collection is loaded.
        if (inst.size() == static_cast<qsizetype>(elems.size()))
            for (int i = 0; i < inst.size(); ++i)
                offerTreeValues(inst[i], elems[static_cast<size_t>(i)].internal_object());
    } else {
        for (const pugi::xml_node& e : elems) {
            // Child lists are copied because loading one child can create or free nodes.
            const std::vector<TXMLNode*> children = f->ChildNodes();
            for (TXMLNode* c : children)
                offerTreeValues(c, e.internal_object());
        }
    }
}

// Blank text clears the values, while malformed text or a different root element changes nothing.
// Otherwise the values are laid over the current state, so a form that the text does not mention
// keeps what it had.
void TXMLRozliczenie::SetTreeValues(const QString& text) {
    if (text.trimmed().isEmpty()) {
        ClearValues();
        return;
    }
    pugi::xml_document doc;
    const QByteArray bytes = text.toUtf8();
    if (!doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()))) return;
    const pugi::xml_node root = doc.child("Rozliczenie");
    if (!root) return;
    // Stored before any element is offered, as the conversion between kinds depends on it. A
    // missing attribute gives 0, which selects no conversion.
    FRodzajRozliczeniaTreeValues = attrInt(root, "RodzajRozliczenia");
    for (pugi::xml_node el : root.children("Formul")) {
        const std::vector<TXMLNode*> top = ChildNodes();
        for (TXMLNode* n : top)
            offerTreeValues(n, el.internal_object());
    }
}

// Returns the page resource names in page order. An absent or unclosed DP section yields an empty
// list.
QStringList TXMLRozliczenie::GetSVGResNamesFromWEP(const QString& content) {
    struct Rec {
        QString ID;
        int PageNr;
        QString SVGResName;
    };
    QList<Rec> recs;
    const qsizetype a = content.indexOf(u"<DP>"_qs);
    if (a < 0) return {};
    const qsizetype b = content.indexOf(u"</DP>"_qs, a + 4);
    if (b < 0) return {};
    // The list is a comma list whose items are themselves "ID,PageNr" pairs; quoted pairs
    // or plain alternating values are both read.
    QStringList values;
    {
        const QString list = content.mid(a + 4, b - a - 4);
        QString cur;
        bool q = false;
        for (QChar c : list) {
            // A quote only switches the mode and is dropped, so a comma inside quotes stays in the
            // item and is split in the next step.
            if (c == u'"') {
                q = !q;
                continue;
            }
            if (c == u',' && !q) {
                values << cur.trimmed();
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.trimmed().isEmpty()) values << cur.trimmed();
    }
    // Both notations end up as one flat sequence: "P1,2","P2,1" in quoted pairs and P1,2,P2,1
    // without quotes each become P1, 2, P2, 1. Sorted by page number, that puts P2 before P1.
    QStringList flat;
    for (const QString& v : values)
        for (const QString& p : v.split(u','))
            flat << p.trimmed();
    // Values are taken two at a time, and a leftover one at the end is ignored. A page number that
    // does not parse becomes 0 and sorts ahead of positive ones.
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2) {
        Rec r{flat[i], flat[i + 1].toInt(), {}};
        const qsizetype p = content.indexOf(u"<PAGEDEF ID=\"%1\">"_qs.arg(r.ID));
        if (p >= 0) {
            const qsizetype s = content.indexOf(u"<RES>"_qs, p);
            const qsizetype e = s >= 0 ? content.indexOf(u"</RES>"_qs, s + 5) : -1;
            if (s >= 0 && e >= 0) r.SVGResName = content.mid(s + 5, e - s - 5);
        }
        // Pages without a definition or with a blank resource name are dropped, so the result can
        // be shorter than the list of pages.
        if (!r.SVGResName.trimmed().isEmpty()) recs << r;
    }
    for (int i = 0; i < recs.size(); ++i)
        for (int j = i + 1; j < recs.size(); ++j)
            if (recs[j].PageNr < recs[i].PageNr) std::swap(recs[i], recs[j]);
    QStringList out;
    for (const auto& r : recs)
        out << r.SVGResName;
    return out;
}
