#pragma once
// Generating the output forms of one person from the entered data: every filled value of the schema goes to
// the boxes its element names for each main return type, in the right form copy and row, conflicts reported.

#include "Reduvizuzereri/transfer_forms.h"

#include <QHash>
#include <QSet>
#include <map>

namespace RycoPrep {

class TRycoData;
class TRycoDataDef;
class TElementDef;
class TFormData;
class TItemData;
class TValueData;
class TTreeDataNode;

class TFieldList {
public:
    void Add(const QString& dataPath, TPITFormType pitFormType);
    void Compact();
    bool PITFormTypeExists(TPITFormType pitFormType) const;

private:
    std::vector<std::pair<QString, int>> FSort; // path order after Compact, equal paths accepted; -1 removed
};

// Target box (form copy name, "_" and the bare box symbol) to the value that filled it.
class TFieldList2 {
public:
    struct TPlaced {
        QString Path;
        QString OutputText;
    };
    void Add(const QString& fieldNumAndSymbol, const TPlaced& value) {
        FSort.emplace(fieldNumAndSymbol, value);
    }
    bool Find(const QString& fieldNumAndSymbol, TPlaced& value) const;

private:
    std::multimap<QString, TPlaced> FSort;
};

class TRealIndexManager {
public:
    int GetRealIndex(const QString& itemSymbol, const QString& id, int itemIndex);

private:
    struct TRec {
        QVector<QPair<QString, int>> list;
        QHash<QPair<QString, int>, int> Positions; // pair -> its position from 1
    };
    std::map<QString, TRec> FItemSymbolSort;
};

class TTransferFormsCreating {
public:
    explicit TTransferFormsCreating(TRycoDataDef* rycoDataDef) : FRycoDataDef(rycoDataDef) {}

    ITransferForms GenTransferForms(TRycoData* rycoData, TKogoData kogoTransfer, QString& errorsText,
                                    const TConversion& conversion, bool optimize);

private:
    struct TRun;
    void processForm(TRun& run, TElementDef* form, TPITType t, int pass);
    void walk(TRun& run, TElementDef* e, int n, TItemData* d, TFormData* formData, TPITType t, int pass,
              const QString& parentPath, bool underItem);
    static QString childPath(TElementDef* e, int n, const QString& parentPath, bool underItem, TKogoData kogo,
                             TPITType t);
    void placeValue(TRun& run, TElementDef* e, TValueData* v, int n, const QVector<TFormAndField>& specs,
                    TPITFormType f, int pass);
    bool emptyForTransfer(TRun& run, TTreeDataNode* node);
    QString pathOf(TRun& run, TTreeDataNode* node);
    bool nameMayHold(TRun& run, TElementDef* e, const QString& name);
    bool subtreeMayHold(TRun& run, TElementDef* e);
    QVector<TElementDef*> holdingChildren(TRun& run, TElementDef* e);

    TRycoDataDef* FRycoDataDef;
    // Of the data at index generation FDataGeneration: the nodes' paths, the forms' data, the nodes judged
    // empty or not for the output, the schema elements whose name some data path ends in, the elements with
    // such an element in their branch and, per element, its children that have.
    void followData(TRun& run);
    void forgetData(quint64 generation);
    QHash<TTreeDataNode*, bool> FEmptyNodes;
    QHash<TTreeDataNode*, QString> FPaths;
    QHash<QPair<TElementDef*, int>, QPair<TFormData*, QString>> FFormData; // a form's data and path by type
    QHash<TElementDef*, bool> FMayHold;
    QHash<TElementDef*, bool> FSubtreeMayHold;
    QHash<TElementDef*, QVector<TElementDef*>> FHoldingChildren;
    quint64 FDataGeneration = 0;
    QStringList FErrorsText;
};

} // namespace RycoPrep
