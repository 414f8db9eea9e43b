#pragma once
// Dictionary table: one CSV resource (zlib stream of UTF-8 text) loaded into a read-only
// in-memory record store, and a selection model (filter, position, reads) over it.
// The store is shared between views; each view keeps its own selection.

#include "calc/framework/dictionary_intf.h"
#include "calc/framework/resources.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <memory>
#include <vector>

// Where dictionary resources are read from (the program by default; tests point it elsewhere).
void SetDictResourceModule(const TResourceModule* module);
const TResourceModule* DictResourceModule();

// The stop request that ends a load early (set at shut-down).
bool IsTabAdrTerminating();
void SetTabAdrTerminating(bool value);

// Splits one CSV line (delimiter, quote) by the dictionary's rule.
QStringList SplitCsvLine(const QString& line, QChar delimiter = u',', QChar quote = u'"');

enum TDictFieldType {
    dftBoolean = 1,
    dftInteger = 5,
    dftInt64 = 6,
    dftCurrency = 7,
    dftDouble = 8,
    dftUTF8Text = 13
};

class TDictStore {
public:
    explicit TDictStore(QString tableName) : FTableName(std::move(tableName)) {}
    int AddField(const QString& name, int type, bool indexed);
    int FieldByName(const QString& name) const; // -1 when absent
    int FieldType(int field) const { return FTypes[field]; }
    QString FieldName(int field) const { return FNames[field]; }
    int FieldCount() const { return static_cast<int>(FNames.size()); }
    std::vector<QVariant> DefaultRecord() const;
    int Add(std::vector<QVariant> record); // new ID (1-based)
    int RecordCount() const { return static_cast<int>(FRecords.size()); }
    const std::vector<QVariant>* Record(int id) const;
    QList<int> FindExact(int field, const QVariant& value) const;
    QVariant ToStorage(int field, const QVariant& value) const;
    QString TableName() const { return FTableName; }
    void Clear();

private:
    QString FTableName;
    QStringList FNames;
    QList<int> FTypes;
    QHash<QString, int> FByUpperName;
    std::vector<std::vector<QVariant>> FRecords;
    std::vector<std::unique_ptr<QMultiHash<QString, int>>> FIndexes;
};

struct TDictItems {
    QString Nazwa;
    int DataType = 0;
    bool InternalFind = false;
    int Prop = -1;
    int fxProp = -1;
};

// The loaded table shared by every view of one dictionary.
struct TDictTableData {
    TDictStore Store;
    QStringList fCvsHeader;
    std::vector<TDictItems> fItems;
    int FIndicador = -1;
    TDictionaryWorkStatus LoadStatus = TDictionaryWorkStatus::dwsNoInit;
    explicit TDictTableData(const QString& name) : Store(name) {}
};

class TCustomSynDictionary : public virtual ISynDict2 {
public:
    TCustomSynDictionary(bool aWmMf, const QString& aTableName, const QString& aFileName, bool aUpper);
    TCustomSynDictionary(const TCustomSynDictionary& other);
    TCustomSynDictionary& operator=(const TCustomSynDictionary&) = delete;
    ~TCustomSynDictionary() override;

    // Builds the table; call once right after the constructor (virtual hooks need the full object).
    void Load();
    void AfterConstruction();

    bool FindAllAndFirst();
    bool FindKey(const QString& field, const QVariant& keyWord);
    bool FindKey(const QStringList& fields, const QVariantList& keys);

    // ISynDict
    QString TableName() const override { return FData ? FData->Store.TableName() : FTableName; }
    QString QueryTime() const override { return fQueryTime; }
    int Count() const override;
    bool MfWm() const override { return fWmMf; }
    bool GetAsUpper() const override { return fUpper; }
    void SetAsUpper(bool v) override { fUpper = v; }
    bool Filtered() const override { return fFiltered; }
    QString FilterInf() const override { return fFilterInf; }
    bool Eof() const override { return IndiceAtual < 1 || IndiceAtual > Count(); }
    void First() override;
    void Next() override { ++IndiceAtual; }
    void ClearFilter() override;
    IDictItemPtr Get_Item(int) override { return nullptr; }
    // ISynDict2
    int SetIndex(int aIndex) override;
    int GetCurrentIndex() override;
    int SetTableID(int aID) override;
    int GetCurrentID() override;
    bool GetFindResultIsTree() const override { return FFindResultIsTree; }
    void SetFindResultIsTree(bool v) override { FFindResultIsTree = v; }

    TDictionaryWorkStatus WorkStatus() const { return FWorkStatus.load(); }
    // A new view over the same table, unfiltered, at the first record.
    virtual std::shared_ptr<TCustomSynDictionary> CloneView() const = 0;

protected:
    virtual void LoadLines(const QStringList& lines);
    virtual void AddExtraFields() {}
    virtual void DefineFields();
    virtual QString NormalizeName(const QString& text) const;
    template <class T> static std::shared_ptr<TCustomSynDictionary> MakeView(const T& self) {
        auto v = std::make_shared<T>(self);
        v->ResetView();
        return v;
    }
    void ResetView();

    bool MoveTo(int index); // Get_Item positioning
    const std::vector<QVariant>* CurrentRecord() const;
    QString ReadText(int field) const;
    qint64 ReadInt(int field) const;
    double ReadDouble(int field) const;
    bool ReadBool(int field) const;
    int Field(const QString& name) const { return FData ? FData->Store.FieldByName(name) : -1; }
    void AddDerivedField(const QString& name, int type, bool indexed);
    static QVariant StoreValue(int type, const QString& text);
    void SetStatus(TDictionaryWorkStatus s) { FWorkStatus = s; }
    void ensureSelection();

    std::shared_ptr<TDictTableData> FData;
    bool fWmMf;
    bool fUpper;
    QString fQueryTime;
    bool fFiltered = false;
    int IDCount = 0;
    QList<int> IndexesFounds;
    int IndiceAtual = 0;
    QString fFileName;
    QString fFilterInf;
    QString FTableName;
    std::atomic<TDictionaryWorkStatus> FWorkStatus{TDictionaryWorkStatus::dwsNoInit};
    bool FFindResultIsTree = false;
    QElapsedTimer FTimer;
};
