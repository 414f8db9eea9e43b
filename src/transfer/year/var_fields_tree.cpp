#include "transfer/year/var_fields_tree.h"

#include "calc/framework/calc_messages.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"
#include "transfer/year/data_transfer_set.h"

TVarFieldTreeNode::TVarFieldTreeNode(TFormNode* pCalcNode) {
    if (pCalcNode) FCalcNode = pCalcNode->WeakHandle();
    AddChildsOf(pCalcNode);
}

TVarFieldTreeNode::~TVarFieldTreeNode() {
    for (TVarFieldTreeNode* child : FChilds)
        child->_Release();
}

int TVarFieldTreeNode::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IVarFieldTreeNode::IID) return Answer(static_cast<IVarFieldTreeNode*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

void TVarFieldTreeNode::AddChildsOf(TFormNode* pNode) {
    if (!pNode) return;
    for (int i = 0; i < pNode->ChildCount(); ++i) {
        auto* child = new TVarFieldTreeNode(pNode->GetChilds(i));
        child->_AddRef();
        if (child->HasVarFields())
            FChilds.push_back(child);
        else
            child->_Release();
    }
}

bool TVarFieldTreeNode::HasVarFields() {
    if (GetIsVarField()) return true;
    for (TVarFieldTreeNode* child : FChilds)
        if (child->HasVarFields()) return true;
    return false;
}

QString TVarFieldTreeNode::GetNazwaKlasy() {
    TFormNode* node = CalcNode();
    return node ? node->ClassName() : QStringLiteral("nil");
}

QString TVarFieldTreeNode::GetNazwaObiektu() {
    TFormNode* node = CalcNode();
    return node ? node->GetCaption() : QString();
}

bool TVarFieldTreeNode::GetIsField() {
    return dynamic_cast<TPoleFormularza*>(CalcNode()) != nullptr;
}

bool TVarFieldTreeNode::GetIsVarField() {
    auto* box = dynamic_cast<TPoleFormularza*>(CalcNode());
    return box && box->ZmiennaFormularza();
}

QVariant TVarFieldTreeNode::GetValue() {
    auto* box = dynamic_cast<TPoleFormularza*>(CalcNode());
    return box ? box->GetAsVariant() : QVariant();
}

void TVarFieldTreeNode::SetValue(const QVariant& Value) {
    auto* box = dynamic_cast<TPoleFormularza*>(CalcNode());
    if (!box) return;
    box->SetAsText(Value.toString());
    if (box->GlobalSettings()) box->GlobalSettings()->PerformCalculations();
}

bool TVarFieldTreeNode::GetLocked() {
    TFormNode* node = CalcNode();
    return node && node->GetCalcLockByUser();
}

void TVarFieldTreeNode::SetLocked(bool Value) {
    TFormNode* node = CalcNode();
    if (!node) return;
    node->SetCalcLockByUser(Value);
    if (node->GlobalSettings()) node->GlobalSettings()->PerformCalculations();
}

TIntfPtr<IVarFieldTreeNode> TVarFieldTreeNode::GetItem(int Index) {
    if (Index < 0 || Index >= ItemCount()) return {};
    return static_cast<IVarFieldTreeNode*>(FChilds[size_t(Index)]);
}

TIntfPtr<IVarFieldMessages> TVarFieldTreeNode::GetUsrMessages() {
    return static_cast<IVarFieldMessages*>(new TVarFieldMessages(CalcNode()));
}

int TVarFieldTreeNode::GetNodeID() {
    TFormNode* node = CalcNode();
    return node ? node->ID() : 0;
}

int TVarFieldTree::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IVarFieldTree::IID)
        return Answer(static_cast<IVarFieldTree*>(this), static_cast<TVarFieldTreeNode*>(this), Obj);
    return TVarFieldTreeNode::QueryInterface(IID, Obj);
}

void TVarFieldTree::Update(ICustomDataTransferSet* Set) {
    // Only this program's set is read; any other leaves the tree empty.
    TIntfPtr<IDataTransferSet_RycoEx> own = Set ? Supports<IDataTransferSet_RycoEx>(Set) : nullptr;
    TDataTransferSet* set = own ? own->RycoSet() : nullptr;
    TFormNode* zestaw = set ? set->GetZestawCustom() : nullptr;
    if (!zestaw) return;
    FCalcNode = zestaw->WeakHandle();
    AddChildsOf(zestaw);
}

TVarFieldMessages::TVarFieldMessages(TFormNode* pNode) {
    if (pNode) FFormNode = pNode->WeakHandle();
}

int TVarFieldMessages::QueryInterface(const QUuid& IID, void** Obj) {
    if (Obj && IID == IVarFieldMessages::IID) return Answer(static_cast<IVarFieldMessages*>(this), this, Obj);
    return TMainInterfacedObject::QueryInterface(IID, Obj);
}

QString TVarFieldMessages::GetItem(int Index) {
    TFormNode* node = FFormNode.Get();
    if (!node || Index < 0 || Index >= node->ErrorCount()) return QString();
    return node->GetErrors()->GetError(Index)->GetText();
}

int TVarFieldMessages::Count() {
    TFormNode* node = FFormNode.Get();
    return node ? node->ErrorCount() : 0;
}
