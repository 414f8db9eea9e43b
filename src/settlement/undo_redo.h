#pragma once
// Undo and redo states: whole settlement documents, each marked when reaching it changed the
// settlement's structure (moving to or from it then rebuilds the data-transfer set).

#include <QString>

#include <memory>
#include <vector>

class TUndoRedoObject {
public:
    TUndoRedoObject(QString XML, bool Recreate) : FXML(std::move(XML)), FRecreate(Recreate) {}
    std::unique_ptr<TUndoRedoObject> CreateCopy() const {
        return std::make_unique<TUndoRedoObject>(FXML, FRecreate);
    }
    const QString& XML() const { return FXML; }
    bool Recreate() const { return FRecreate; }

private:
    QString FXML;
    bool FRecreate;
};

class TUndoRedoList {
public:
    int Count() const { return int(FItems.size()); }
    TUndoRedoObject* Items(int Index) const { return FItems.at(size_t(Index)).get(); }
    void Add(std::unique_ptr<TUndoRedoObject> Item) { FItems.push_back(std::move(Item)); }
    void Clear() {
        while (!FItems.empty())
            FItems.pop_back();
    }
    void RemoveAndFreeIndex(int Index) { FItems.erase(FItems.begin() + Index); }
    void CopyFrom(const TUndoRedoList& Other) {
        Clear();
        for (const auto& i : Other.FItems)
            FItems.push_back(i->CreateCopy());
    }

private:
    std::vector<std::unique_ptr<TUndoRedoObject>> FItems;
};
