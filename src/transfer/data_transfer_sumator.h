#pragma once
// An editable view of a box's sum lines. The item owns it (AutoFree off); Store writes the lines back.

#include "transfer/data_transfer_base.h"

#include <memory>
#include <vector>

class TDataTransferItem;

class TDataTransferSumatorItem : public UDataTransferImpl::TMainInterfacedObject,
                                 public virtual IDataTransferSumatorItem {
public:
    TDataTransferSumatorItem();
    int QueryInterface(const QUuid& IID, void** Obj) override;
    void SetDescription(const QString& Value) override { FDescription = Value; }
    QString GetDescription() override { return FDescription; }
    void SetValue(const QString& Value) override { FValue = Value; }
    QString GetValue() override { return FValue; }
    void SetCalculated(bool Value) override { FCalculated = Value; }
    bool GetCalculated() override { return FCalculated; }

private:
    QString FDescription;
    QString FValue;
    bool FCalculated = true;
};

class TDataTransferSumator : public UDataTransferImpl::TMainInterfacedObject,
                             public virtual IDataTransferSumator {
public:
    explicit TDataTransferSumator(TDataTransferItem* AItem);
    int QueryInterface(const QUuid& IID, void** Obj) override;
    // Removes every line, then stores (so the box's sum is emptied).
    void Clear() override;
    void Add(const QString& Description, const QString& Value, bool Calculated) override;
    int Count() override { return static_cast<int>(FSumatorItemList.size()); }
    TIntfPtr<IDataTransferSumatorItem> GetItem(int Index) override;
    void Store() override;
    // The lines of a sum text, without storing (reading a sum never changes it).
    void LoadFrom(const QString& pSumText);
    // The text Store writes: one comma text per line (description, value, -1 / 0), joined as a comma text.
    QString StoreText() const;

private:
    TDataTransferItem* FDataTransferItem;
    std::vector<std::unique_ptr<TDataTransferSumatorItem>> FSumatorItemList;
};
