/*
 * Gives the nodes of a form tree their shared behaviour: forms and annexes, lists of items, the
 * form set and nodes bound to a person. Constructors mark a node with its kinds, which add up
 * along the class chain, and the matching destructors take them off. A person-bound node is either
 * told its TKogoDane or asks its context for it through IKogoDane. Changes to a list mark it for
 * recalculation. Saved data comes back in two steps, the children first and the annexes after
 * them.
 */
#include "calc/framework/form_bases.h"

#include "base/exception.h"
#include "calc/framework/calc_records.h"
#include "calc/framework/global_settings.h"

#include <pugixml.hpp>

const QUuid IKogoDane::IID = QUuid(QStringLiteral("{DADCE826-0DAE-4DDD-8F8C-22B477D31783}"));

namespace form_bases_cpp {

// Asks the node's context for a provider of IKogoDane and reads the person from it; raises
// ERycoError when there is none. Constructors call this in their body, when the base class has
// already received the parent.
TKogoDane KogoFromContext(const TFormNode* pNode) {
    TFormNode* owner = pNode->GetContextInterface(IKogoDane::IID);
    if (!owner) throw ERycoError(QStringLiteral("Nie odnaleziono obiektu przeznaczenie IKogoDane"));
    // The void pointer must come from a QueryInterface that returns an IKogoDane pointer; casting
    // the node's own address would be wrong, as the interface is a second base and may lie at
    // another address.
    return static_cast<IKogoDane*>(owner->QueryInterface(IKogoDane::IID))->GetKogoDane();
}

bool IsSelected(TEnumItem* pItem) {
    // An option counts as selected only when it exists, its raw value is set and it is enabled, so
    // a value left in a disabled option is ignored.
    return pItem && pItem->RawValue() && pItem->GetStates().Contains(s_Enabled);
}

} // namespace form_bases_cpp

// Adds which spouse the form belongs to, but only when the set has joint or separate settlement of
// spouses selected. Without a set, or with a person other than kdPod and kdMal, the caption is
// returned unchanged.
QString KogoDaneDescription(TFormNode* pNode, const QString& pCaption, TKogoDane pKogo) {
    TCustomZestawFormularzy* set = pNode->GetCustomZestawFormularzy();
    TCustomRodzajRozliczenia* kind = set ? set->RodzajRozliczenia() : nullptr;
    const bool spouses = kind && (form_bases_cpp::IsSelected(kind->RozliczenieMalzonkowRazem) ||
                                  form_bases_cpp::IsSelected(kind->RozliczenieMalzonkowOsobno));
    if (!spouses) return pCaption;
    switch (pKogo) {
    case kdPod:
        return pCaption + QStringLiteral(" (podatnik: współmałżonek A)");
    case kdMal:
        return pCaption + QStringLiteral(" (podatnik: współmałżonek B)");
    default:
        return pCaption;
    }
}

// ================================================================ TFormularz

TFormularz::TFormularz(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
    AddNodeKind(nkFormularz);
    SetHasRegisterChanges(true);
    // Records whether the assistant was in control at the moment of creation; a later change of
    // that state does not alter the field here.
    FCreatedByAsystent = FGlobalSettings->AsystentControl();
}

TFormularz::~TFormularz() {
    RemoveNodeKind(nkFormularz);
}

TZalacznik::TZalacznik(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormularz(AParent, ACaption, AEnabled) {
    // The base constructor has already added nkFormularz, so an annex carries both kinds and is
    // found by a search for either.
    AddNodeKind(nkZalacznik);
}

TZalacznik::~TZalacznik() {
    RemoveNodeKind(nkZalacznik);
}

void TFormularz::AfterConstruction() {
    TFormNode::AfterConstruction();
    // Runs after the base step; derived forms that override AfterConstruction call this one first
    // and load their data afterwards.
    InvalidateBranch();
}

// Forms and annexes keep their person in two separate classes, so both are tried. Called from a
// TFormularz constructor it would give kdUndef, because the derived part does not exist yet.
TKogoDane TFormularz::GetKogoForm() {
    if (auto* f = dynamic_cast<TCustomFormularzKogoData*>(this)) return f->KogoDane();
    if (auto* z = dynamic_cast<TCustomZalacznikKogoData*>(this)) return z->KogoDane();
    return kdUndef;
}

// Walks all descendants with an explicit stack, so a form nested below plain nodes is found too.
// The node itself is not counted; an annex is, being a TFormularz.
bool TFormularz::GetIsChildFormsExists() const {
    std::vector<const TFormNode*> stack;
    for (int i = 0; i < ChildCount(); ++i)
        stack.push_back(GetChilds(i));
    while (!stack.empty()) {
        const TFormNode* n = stack.back();
        stack.pop_back();
        if (dynamic_cast<const TFormularz*>(n)) return true;
        for (int i = 0; i < n->ChildCount(); ++i)
            stack.push_back(n->GetChilds(i));
    }
    return false;
}

// ================================================================ TFormulDataList

TFormulDataList::TFormulDataList(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
    AddNodeKind(nkLista);
}

TFormulDataList::TFormulDataList(TGlobalSettings* AOwnSettings, const QString& ACaption)
    : TFormNode(AOwnSettings, ACaption) {
    AddNodeKind(nkLista);
}

TFormulDataList::~TFormulDataList() {
    RemoveNodeKind(nkLista);
}

// Raises with the class name when a list type has no AddItem of its own that creates the item.
TFormNode* TFormulDataList::AddItem() {
    throw ERycoError(QStringLiteral("Wywołano metodę abstrakcyjną %1.AddItem").arg(ClassName()));
}

TFormNode* TFormulDataList::AddItem(TFormNode* AItem) {
    // The short-lock field is reset before the list changes, here and in RemoveItem.
    FGlobalSettings->SetShortLockField(nullptr);
    FList.push_back(AItem);
    SetToCalculate(true);
    return AItem;
}

bool TFormulDataList::RemoveItem(int index) {
    // An index outside the list removes nothing and is no success.
    if (index < 0 || index >= static_cast<int>(FList.size())) return false;
    FGlobalSettings->SetShortLockField(nullptr);
    TFormNode* item = FList[size_t(index)];
    // The item leaves FList and the children before it is freed, so neither keeps a pointer to a
    // deleted node. Pointers to it held elsewhere are invalid after this call.
    FList.erase(FList.begin() + index);
    RemoveChild(item);
    item->Free();
    SetToCalculate(true);
    // What walked the forms for one of a kind (an annex anywhere in the set) read no box of the one that
    // went: as an addition does, the removal has it read the forms again.
    if (!FGlobalSettings->LoadingData()) FGlobalSettings->InvalidateStructureReaders();
    return true;
}

int TFormulDataList::Count() {
    // While data is loading the size is returned as it stands, without BeforeRead; CountEnabled
    // makes no such exception.
    if (!FGlobalSettings->LoadingData()) BeforeRead();
    return static_cast<int>(FList.size());
}

int TFormulDataList::CountEnabled() {
    BeforeRead();
    int n = 0;
    for (TFormNode* item : FList)
        if (item->GetEnabled()) ++n;
    return n;
}

TFormNode* TFormulDataList::First() {
    // Null when no item is enabled, even if the list holds disabled ones; Last follows the same
    // rule.
    return CountEnabled() > 0 ? GetItem(0) : nullptr;
}

TFormNode* TFormulDataList::Last() {
    const int n = CountEnabled();
    return n > 0 ? GetItem(n - 1) : nullptr;
}

// Compares addresses over the whole list, disabled items included, and gives -1 for a node not in
// it. Being const it does not call BeforeRead; ItemIndex is the variant that does.
int TFormulDataList::IndexOf(const TFormNode* Value) const {
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i] == Value) return static_cast<int>(i);
    return -1;
}

int TFormulDataList::ItemIndex(const TFormNode* pItem) {
    BeforeRead();
    return IndexOf(pItem);
}

// ================================================================ form set

void TCustomRodzajRozliczenia::InitializeChilds() {
    // The base step comes first. KogoDaneDescription later reads the two spouse options through
    // the pointers set here.
    TPFEnum::InitializeChilds();
    RozliczeniePodatnika = AddEnum<TRozliczeniePodatnika>();
    RozliczenieOsobySamotnieWychowujacejDziecko = AddEnum<TRozliczenieOsobySamotnieWychowujacejDziecko>();
    RozliczenieMalzonkowRazem = AddEnum<TRozliczenieMalzonkowRazem>();
    RozliczenieMalzonkowOsobno = AddEnum<TRozliczenieMalzonkowOsobno>();
}

// Creates a set without settings of its own being passed in; the cast picks the list constructor
// that takes TGlobalSettings instead of the one that takes a parent node.
TCustomZestawFormularzy::TCustomZestawFormularzy(const QString& ACaption)
    : TFormulDataList(static_cast<TGlobalSettings*>(nullptr), ACaption) {
    AddNodeKind(nkZestaw);
    SetHasRegisterChanges(true);
}

TCustomZestawFormularzy::TCustomZestawFormularzy(TGlobalSettings* AOwnSettings, const QString& ACaption)
    : TFormulDataList(AOwnSettings, ACaption) {
    AddNodeKind(nkZestaw);
    SetHasRegisterChanges(true);
}

TCustomZestawFormularzy::~TCustomZestawFormularzy() {
    RemoveNodeKind(nkZestaw);
}

// ================================================================ person-bound nodes

TFormulKogoData::TFormulKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                                 const QString& ACaption, bool AEnable)
    : TFormNode(AParent, ACaption, AEnable), FKogoDane(AKogoDane), FPodatnikOnForm(APodatnikOnForm) {
    AddNodeKind(nkKogoData);
}

TFormulKogoData::TFormulKogoData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {
    AddNodeKind(nkKogoData);
    // Set in the body because the lookup goes through the parent. If the context offers no person,
    // construction fails with ERycoError.
    FKogoDane = form_bases_cpp::KogoFromContext(this);
}

TFormulKogoData::~TFormulKogoData() {
    RemoveNodeKind(nkKogoData);
}

void* TFormulKogoData::QueryInterface(const QUuid& pIID) {
    // The cast to IKogoDane must happen before the pointer becomes void, since KogoFromContext
    // casts it straight back to that type.
    return pIID == IKogoDane::IID ? static_cast<IKogoDane*>(this) : TFormNode::QueryInterface(pIID);
}

// Gives the Polish word for taxpayer or spouse in the requested case; cases whose forms coincide
// share a branch. With FPodatnikOnForm false, dekDopKogoCzego gives "małżonka".
QString TFormulKogoData::PodatnikCaption(TDeklinacja pDeklinacja) const {
    const bool p = FPodatnikOnForm;
    switch (pDeklinacja) {
    case dekMianKtoCo:
        return p ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
    case dekDopKogoCzego:
    case dekBierKogoCo:
        return p ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    case dekCelKomuCzemu:
        return p ? QStringLiteral("podatnikowi") : QStringLiteral("małżonkowi");
    case dekNarzZKimZCzym:
        return p ? QStringLiteral("podatnikiem") : QStringLiteral("małżonkiem");
    case dekMiejOKimOCzym:
    case dekWolacz:
        return p ? QStringLiteral("podatniku") : QStringLiteral("małżonku");
    }
    // Reached only by a value outside the listed cases.
    return QString();
}

// Only stores the element; nothing is read from it until AfterConstruction, when the object is
// complete and virtual calls reach the derived class.
TCustomFormularzKogoData::TCustomFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane,
                                                   const QString& ACaption, bool AEnable,
                                                   pugi::xml_node_struct* pNode)
    : TFormularz(AParent, ACaption, AEnable), FKogoDane(AKogoDane), FNode(pNode) {}

TCustomFormularzKogoData::TCustomFormularzKogoData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormularz(AParent, ACaption, AEnabled) {
    FKogoDane = form_bases_cpp::KogoFromContext(this);
}

QString TCustomFormularzKogoData::Description() {
    return KogoDaneDescription(this, GetCaption(), FKogoDane);
}

void* TCustomFormularzKogoData::QueryInterface(const QUuid& pIID) {
    return pIID == IKogoDane::IID ? static_cast<IKogoDane*>(this) : TFormularz::QueryInterface(pIID);
}

pugi::xml_node TCustomFormularzKogoData::CreateNode(pugi::xml_node& pParent) {
    // The element is named after the class and carries the person in "kogodata". pugixml copies
    // both texts, so the temporary UTF-8 buffers need not outlive their statements.
    pugi::xml_node element = pParent.append_child(ClassName().toUtf8().constData());
    element.append_attribute("kogodata") = KogoDaneToStr(FKogoDane).toUtf8().constData();
    return element;
}

// The element argument is ignored; an annex gets its data through LoadFromNode instead.
TCustomZalacznikKogoData::TCustomZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane,
                                                   const QString& ACaption, bool AEnable,
                                                   pugi::xml_node_struct*)
    : TZalacznik(AParent, ACaption, AEnable), FKogoDane(AKogoDane) {}

TCustomZalacznikKogoData::TCustomZalacznikKogoData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TZalacznik(AParent, ACaption, AEnabled) {
    FKogoDane = form_bases_cpp::KogoFromContext(this);
}

QString TCustomZalacznikKogoData::Description() {
    return KogoDaneDescription(this, GetCaption(), FKogoDane);
}

void* TCustomZalacznikKogoData::QueryInterface(const QUuid& pIID) {
    return pIID == IKogoDane::IID ? static_cast<IKogoDane*>(this) : TZalacznik::QueryInterface(pIID);
}

pugi::xml_node TCustomZalacznikKogoData::CreateNode(pugi::xml_node& pParent) {
    pugi::xml_node element = pParent.append_child(ClassName().toUtf8().constData());
    element.append_attribute("kogodata") = KogoDaneToStr(FKogoDane).toUtf8().constData();
    return element;
}

// ================================================================ TCustomObjectList

void TCustomObjectList::Clear() {
    // Both go together, because FSortList holds positions in FList. The nodes themselves are not
    // freed.
    FSortList.clear();
    FList.clear();
}

int TCustomObjectList::Add(TFormNode* obj) {
    // The key is the node's ID as decimal text, so a node with ID 42 is found with Find("42"). A
    // second node with the same ID is refused with -1; otherwise the new position is returned.
    const QString key = QString::number(obj->ID());
    if (FSortList.contains(key)) return -1;
    FList.push_back(obj);
    const int at = static_cast<int>(FList.size()) - 1;
    FSortList.insert(key, at);
    return at;
}

// When the ID is unknown, i keeps the value the caller gave it.
bool TCustomObjectList::Find(const QString& SID, int& i) const {
    const auto it = FSortList.constFind(SID);
    if (it == FSortList.constEnd()) return false;
    i = it.value();
    return true;
}

// Gives a null node once AfterConstruction has dropped the element.
pugi::xml_node TCustomFormularzKogoData::LoadingNode() const {
    return pugi::xml_node(FNode);
}

void TCustomFormularzKogoData::AfterConstruction() {
    TFormularz::AfterConstruction();
    if (FNode) {
        // The element stays readable while the annexes are rebuilt from it.
        const pugi::xml_node element(FNode);
        // Loading needs both sides: children already created to receive values and content in the
        // element. If either is missing, the annexes are not rebuilt either.
        if (ChildCount() > 0 && element.first_child()) {
            LoadChilds(element, LoadedChildOffset(element));
            RecreateZalaczniki();
        }
        // The pointer is dropped last, after the annexes are done, so the form does not hold on to
        // an element whose document may go away.
        FNode = nullptr;
    }
}

void TCustomZalacznikKogoData::LoadFromNode(const pugi::xml_node& pNode, int) {
    // The annex's own element carries no lock of its own; its children are matched with its offset.
    LoadChilds(pNode, LoadedChildOffset(pNode));
    // An annex keeps no element of its own, so it is handed on here, after the children are
    // loaded, as in the form's AfterConstruction.
    RecreateZalaczniki(pNode);
}
