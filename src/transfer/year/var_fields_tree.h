#pragma once
// The variable-fields tree: a read-and-write view of a set's form model showing only the branches that lead
// to the forms' variables. Nodes reach the model through weak handles: once the model is gone a node answers
// as a node without model ("nil", no box).

#include "calc/framework/node_handle.h"
#include "transfer/data_transfer_base.h"

#include <QVariant>
#include <vector>

class TFormNode;

class IVarFieldMessages : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{7188B334-3A89-4D7E-9EDD-9F7A44E71A0F}");
    virtual QString GetItem(int Index) = 0;
    virtual int Count() = 0;

protected:
    ~IVarFieldMessages() = default;
};

class IVarFieldTreeNode : public virtual IInterface {
public:
    static inline const QUuid IID = QUuid::fromString(u"{06A309A2-6126-4A5B-BB24-FB72CA206FB1}");
    virtual QString GetNazwaKlasy() = 0;
    virtual QString GetNazwaObiektu() = 0;
    virtual bool GetIsField() = 0;
    virtual bool GetIsVarField() = 0;
    virtual QVariant GetValue() = 0;
    virtual void SetValue(const QVariant& Value) = 0;
    virtual bool GetLocked() = 0;
    virtual void SetLocked(bool Value) = 0;
    virtual TIntfPtr<IVarFieldTreeNode> GetItem(int Index) = 0;
    virtual TIntfPtr<IVarFieldMessages> GetUsrMessages() = 0;
    virtual int GetNodeID() = 0;
    virtual int ItemCount() = 0;

protected:
    ~IVarFieldTreeNode() = default;
};

class IVarFieldTree : public virtual IVarFieldTreeNode {
public:
    static inline const QUuid IID = QUuid::fromString(u"{B6983B0D-F443-4E0D-9E3A-E7839E25F2C5}");
    virtual void Update(ICustomDataTransferSet* Set) = 0;

protected:
    ~IVarFieldTree() = default;
};

class TVarFieldTreeNode : public UDataTransferImpl::TMainInterfacedObject, public virtual IVarFieldTreeNode {
public:
    explicit TVarFieldTreeNode(TFormNode* pCalcNode);
    ~TVarFieldTreeNode() override;
    int QueryInterface(const QUuid& IID, void** Obj) override;

    QString GetNazwaKlasy() override;
    QString GetNazwaObiektu() override;
    bool GetIsField() override;
    bool GetIsVarField() override;
    QVariant GetValue() override;
    void SetValue(const QVariant& Value) override;
    bool GetLocked() override;
    void SetLocked(bool Value) override;
    TIntfPtr<IVarFieldTreeNode> GetItem(int Index) override;
    TIntfPtr<IVarFieldMessages> GetUsrMessages() override;
    int GetNodeID() override;
    int ItemCount() override { return static_cast<int>(FChilds.size()); }
    bool HasVarFields();

protected:
    TFormNode* CalcNode() const { return FCalcNode.Get(); }
    // Builds a node for every child of pNode and keeps those with variable fields.
    void AddChildsOf(TFormNode* pNode);

    std::vector<TVarFieldTreeNode*> FChilds; // counted
    TFormNodeHandle FCalcNode;
};

class TVarFieldTree : public TVarFieldTreeNode, public virtual IVarFieldTree {
public:
    TVarFieldTree() : TVarFieldTreeNode(nullptr) {}
    int QueryInterface(const QUuid& IID, void** Obj) override;
    void Update(ICustomDataTransferSet* Set) override;
};

class TVarFieldMessages : public UDataTransferImpl::TMainInterfacedObject, public virtual IVarFieldMessages {
public:
    explicit TVarFieldMessages(TFormNode* pNode);
    int QueryInterface(const QUuid& IID, void** Obj) override;
    QString GetItem(int Index) override;
    int Count() override;

private:
    TFormNodeHandle FFormNode;
};
