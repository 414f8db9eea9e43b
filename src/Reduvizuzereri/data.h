#pragma once
// Entered data of one settlement: a tree of heads, forms, items and values addressed by paths.

#include "Reduvizuzereri/types_and_consts.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

class QJsonObject;
class QTimer;
class QObject;

namespace RycoPrep {

class TRootData;
class TFormData;
class TItemData;
class TValueData;
class TValueDataGlobal;

enum class TNodeClass { Node, Root, Head, Form, Item, Value, ValueGlobal };

class TTreeDataNode {
public:
    using TChangeHandler = std::function<void(TTreeDataNode* sender)>;

    TTreeDataNode(); // no parent, empty component
    virtual ~TTreeDataNode();
    TTreeDataNode(const TTreeDataNode&) = delete;
    TTreeDataNode& operator=(const TTreeDataNode&) = delete;

    // Makes a node under parent and registers it in the tree (its index and its parent's children).
    template <class T> static T* Make(TTreeDataNode* parent, const QString& name) {
        T* n = new T(parent, name);
        try {
            n->Construct();
        } catch (...) {
            delete n;
            throw;
        }
        return n;
    }

    virtual TNodeClass NodeClass() const { return TNodeClass::Node; }
    virtual QString ClassName() const { return QStringLiteral("TTreeDataNode"); }
    bool IsValueNode() const {
        return NodeClass() == TNodeClass::Value || NodeClass() == TNodeClass::ValueGlobal;
    }

    virtual QString Path() const;
    // What child->Path() answers, from its parent's path.
    static QString PathBelow(const QString& parentPath, const TTreeDataNode* child);
    TRootData* Root() const { return FRootData; }
    const TDataPath& Name() const { return FName; }
    void SetName(const QString& n) { FName.FromString(n); }
    TFormData* FormData();
    TItemData* ItemData();
    int SiblingsCount() const;
    const QList<TTreeDataNode*>& ChildList() const { return FChildList; }
    TTreeDataNode* Parent() const { return FParent; }
    virtual const TErrRec& ErrRec() const { return FErrRec; }
    void SetErrRec(const TErrRec& e) { FErrRec = e; }
    virtual bool IsEnabled() const { return FEnabled; }
    virtual void SetIsEnabled(bool v) { FEnabled = v; }
    bool IsChanged() const { return FIsChanged; }
    void SetIsChanged(bool v) { FIsChanged = v; }
    bool ToDelete() const { return FToDelete; }
    void SetToDelete(bool v);
    void* TagAsObject() const { return FTagAsObject; }
    void SetTagAsObject(void* p) { FTagAsObject = p; }

    virtual void DoChanged(bool immediate);
    virtual void Clear();
    virtual void AddErr(const TErrRec& err);
    virtual bool Save(QJsonObject& json);
    bool IsEmpty(const QStringList& ignoredPaths);
    virtual bool IsEmptySorted(const QStringList* ignoredPathsSort);
    virtual void DeleteMarkedToDeleted(bool andDisabled);

    bool FindNode(const QString& path, TTreeDataNode*& node);
    QList<TTreeDataNode*> FindNodes(const QString& path);
    bool FindNext(const QString& path, TTreeDataNode*& node);
    TValueData* GetValueData(const QString& path, bool create);
    std::unique_ptr<TValueData> GetValueDataTemp(const QString& name);
    bool IsEmptyPath(const QString& path, const QStringList& ignoredPaths);
    TValueData* CreatePath(const QString& path);

    void SetValue(const QString& path, const TValue& value, const QString& input);
    void SetStringValue(const QString& path, const QString& value, const QString& input);
    void SetCurrValue(const QString& path, qint64 value, const QString& input);
    bool GetValue(const QString& path, TValue& value, QString& jsonText, QString& inputText);
    bool GetStringValue(const QString& path, QString& value, QString& input);
    bool GetCurrValue(const QString& path, qint64& value, QString& input);
    QString InputText(const QString& path);
    void SetInputText(const QString& path, const QString& text);

protected:
    TTreeDataNode(TTreeDataNode* parent, const QString& name);
    virtual void Construct();
    virtual void AddChild(TTreeDataNode* child);
    virtual void RemoveChild(TTreeDataNode* child);
    void freeChildren();
    TTreeDataNode* findValueTarget(const QString& path, bool relativeToo);
    void collectSubtree(QList<TTreeDataNode*>& out);

    friend class TRootData;
    friend class TValueData;
    friend class TValueDataGlobal;

    bool FIsDestroing = false;
    bool FRegistered = false;
    TRootData* FRootData = nullptr;
    TTreeDataNode* FParent = nullptr;
    QList<TTreeDataNode*> FChildList;
    TDataPath FName;
    TErrRec FErrRec;
    void* FTagAsObject = nullptr;
    bool FIsChanged = false;
    bool FEnabled = false;
    bool FToDelete = false;
};

class THeadData : public TTreeDataNode {
public:
    using TTreeDataNode::TTreeDataNode;
    TNodeClass NodeClass() const override { return TNodeClass::Head; }
    QString ClassName() const override { return QStringLiteral("THeadData"); }
    TKogoData KogoData() const { return kd_wspolne; }
    bool Save(QJsonObject& json) override;
    friend class TTreeDataNode;
};

class TFormData : public TTreeDataNode {
public:
    using TTreeDataNode::TTreeDataNode;
    TNodeClass NodeClass() const override { return TNodeClass::Form; }
    QString ClassName() const override { return QStringLiteral("TFormData"); }
    TKogoData KogoData();
    bool Save(QJsonObject& json) override;

private:
    TKogoData FKogoData = kd_wspolne;
    bool FKogoDataReaded = false;
    friend class TTreeDataNode;
    friend class TRootData;
};

class TItemData : public TTreeDataNode {
public:
    using TTreeDataNode::TTreeDataNode;
    TNodeClass NodeClass() const override { return TNodeClass::Item; }
    QString ClassName() const override { return QStringLiteral("TItemData"); }
    QString PathNoIndex() const { return PathNoIndex(Path()); }
    static QString PathNoIndex(const QString& itemPath); // the item's path without its last index
    bool Save(QJsonObject& json) override;
    friend class TTreeDataNode;
};

// One value: the text read from the data file, the typed value, the typed input and the output text.
// Values whose component begins with "%" show the data of the shared value of that name.
class TValueData : public TTreeDataNode {
public:
    using TTreeDataNode::TTreeDataNode;
    ~TValueData() override;
    TNodeClass NodeClass() const override { return TNodeClass::Value; }
    QString ClassName() const override { return QStringLiteral("TValueData"); }

    TValueData* Ref();
    const QString& OutputText() { return Ref()->FOutput; }
    void SetOutputText(const QString& t);
    const QString& JSONText() { return Ref()->FJSONText; }
    void SetJSONText(const QString& t) { Ref()->FJSONText = t; }
    const QString& InputText() { return Ref()->FInput; }
    void SetInputText(const QString& t);
    const TValue& Value() { return Ref()->FValue; }
    void SetValue(const TValue& v);
    void SetParsedValue(const TValue& v);
    bool IsValue() { return Ref()->FIsValue; }
    bool IsOutput() { return Ref()->FIsOutput; }
    void SetIsOutput(bool v) { Ref()->FIsOutput = v; }
    bool IsResultfield() { return Ref()->FIsResultfield; }
    void SetIsResultfield(bool v);
    QString ValueAsJSONString();
    bool IsGlobalData() const { return FName.ToString().startsWith(QLatin1Char('%')); }

    const TErrRec& ErrRec() const override;
    bool IsEnabled() const override;
    void SetIsEnabled(bool v) override;
    void DoChanged(bool immediate) override;
    void Clear() override;
    void AddErr(const TErrRec& err) override;
    void ErrClear() { AddErr(TErrRec()); }
    bool Save(QJsonObject& json) override;
    bool IsEmptySorted(const QStringList* ignoredPathsSort) override;
    void Assign(TValueData* source);
    // Raw load from the data file: no notification, the typed value left empty.
    void LoadRaw(const QString& jsonText, const QString& input);

    int AddOnChange(TChangeHandler h);
    void RemoveOnChange(int id);

protected:
    void Construct() override;
    virtual void ResolveRef();
    TValueData* mutableRef() const { return const_cast<TValueData*>(this)->Ref(); }

    QString FOutput;
    QString FJSONText;
    QString FInput;
    TValue FValue;
    bool FIsValue = false;
    bool FIsOutput = false;
    TValueData* FRef = nullptr;
    std::unique_ptr<QMap<int, TChangeHandler>> FOnChange;
    bool FIsResultfield = false;
    friend class TTreeDataNode;
    friend class TRootData;
};

class TValueDataGlobal : public TValueData {
public:
    using TValueData::TValueData;
    ~TValueDataGlobal() override;
    TNodeClass NodeClass() const override { return TNodeClass::ValueGlobal; }
    QString ClassName() const override { return QStringLiteral("TValueDataGlobal"); }
    QString Path() const override { return FName.ToString(); }
    void DoChanged(bool immediate) override;
    int ClientCount() const { return int(FRefClients.size()); }
    void AddRefClient(TValueData* v);
    void RemoveRefClient(TValueData* v);

protected:
    void Construct() override;
    void ResolveRef() override { FRef = this; }
    QList<TValueData*> FRefClients;
    friend class TTreeDataNode;
    friend class TRootData;
};

// Case-insensitive order of the path index.
struct TPathLess {
    bool operator()(const QString& a, const QString& b) const {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }
};

// Case-insensitive hashing of paths: equal exactly where TPathLess finds neither before the other; the hash
// folds each unit as that comparison does.
struct TPathHash {
    size_t operator()(const QString& s) const noexcept;
};
struct TPathEqual {
    bool operator()(const QString& a, const QString& b) const {
        return a.size() == b.size() && (a == b || QString::compare(a, b, Qt::CaseInsensitive) == 0);
    }
};

class TRootData : public TTreeDataNode {
public:
    TRootData();
    ~TRootData() override;
    TNodeClass NodeClass() const override { return TNodeClass::Root; }
    QString ClassName() const override { return QStringLiteral("TRootData"); }
    QString Path() const override { return QString(); }
    void Clear() override;

    bool FindNode(const QString& path, TTreeDataNode*& node);
    // Whether some indexed path has the last component name (compared as paths are): a look-up of a path
    // ending in any other can only miss. The names are gathered on the first question after a change.
    bool MayHoldName(const QString& name);
    // Counts the changes of the index: answers remembered at one count hold while it stays.
    quint64 IndexGeneration() const { return FIndexGeneration; }
    bool NodeExists(const QString& path) const;
    bool FindInFirstItem(const QString& path, TTreeDataNode*& node);
    bool FindInNextItem(const QString& path, TTreeDataNode*& node);
    bool DeletePath(const QString& path);
    bool RenamePath(const QString& oldPath, const QString& newPath);
    int CopyPath(const QString& fromPath, const QString& toPath, bool owerwriteNotEmpty);
    void MarkToDelete(const QString& path, bool del);
    void DeleteMarkedToDeleted(bool andDisabled) override;
    void Assign(TRootData* source);
    void RebuildIndex();
    QStringList IndexPaths() const;

    TValueDataGlobal* GetGlobalValue(const QString& name);
    bool FindGlobalValue(const QString& name, TValueDataGlobal*& v) const;
    int GlobalValueCount() const { return int(FGlobalValues.size()); }

    // Error register: current errors of values by path.
    void SetErr(const QString& path, const QVector<TErrRec>& errs);
    const QMap<QString, QVector<TErrRec>>& Errors() const { return FErrList; }

    int AddOnChangeChild(TChangeHandler h);
    void RemoveOnChangeChild(int id);
    void ChildChanged(TTreeDataNode* node);
    void ChildChangeTimer(); // delivers the queued notifications (normally from the 1 ms timer)
    bool HasPendingChanges() const { return !FChangedNodes.isEmpty(); }

    QStringList FSaveErrors;

protected:
    friend class TTreeDataNode;
    friend class TValueData;
    friend class TValueDataGlobal;
    void registerNode(TTreeDataNode* n);
    void unregisterNode(TTreeDataNode* n);
    void nodeDestroyed(TTreeDataNode* n);

    std::map<QString, TTreeDataNode*, TPathLess> FSortByName;
    // The same entries by hash: a look-up reads no sorted path pairs (output generation asks many times).
    std::unordered_map<QString, TTreeDataNode*, TPathHash, TPathEqual> FByPath;
    std::unordered_set<QString, TPathHash, TPathEqual> FNames; // last components, valid while FNamesValid
    bool FNamesValid = false;
    quint64 FIndexGeneration = 0;
    bool FIndexExists = true;
    QMap<QString, QVector<TErrRec>> FErrList;
    QMap<QString, TValueDataGlobal*> FGlobalValues; // by lower-case name
    QMap<int, TChangeHandler> FOnChangeChilds;
    int FNextHandlerId = 1;
    std::unique_ptr<QTimer> FChildChangeValueTimer;
    QList<TTreeDataNode*> FChangedNodes;
    TTreeDataNode* FDeliveringNode = nullptr;
};

enum TLoadedDataType { ldt_RycoPrep, ldt_RycoZub };

// The entered data of one settlement with its tax year and schema version; file form: JSON.
class TRycoData : public TRootData {
public:
    TRycoData(quint16 year, qint32 version);
    explicit TRycoData(const QJsonObject& json);
    TRycoData(TRycoData* source); // copy of the values
    static std::unique_ptr<TRycoData> CreateFromString(const QString& data, TLoadedDataType& loaded,
                                                       const TImportRycoZubXMLEvent& onImport = {});
    static std::unique_ptr<TRycoData> CreateFromBytes(const QByteArray& bytes, TLoadedDataType& loaded,
                                                      const TImportRycoZubXMLEvent& onImport = {});
    static std::unique_ptr<TRycoData> CreateFromFile(const QString& fileName, TLoadedDataType& loaded,
                                                     const TImportRycoZubXMLEvent& onImport = {});

    QString ClassName() const override { return QStringLiteral("TRycoData"); }
    quint16 Year() const { return FYear; }
    qint32 Version() const { return FDefVersion; }

    void Load(const QJsonObject& json);
    void LoadBytes(const QByteArray& bytes);
    void LoadFile(const QString& fileName);
    QJsonObject GetJSON();
    QByteArray SaveBytes();
    void SaveFile(const QString& fileName);
    QString AsJSONString();
    void SetAsJSONString(const QString& text);

    bool FindFormData(const QString& dataPath, TKogoData kogo, TFormData*& form);
    bool FindItemData(const QString& dataPath, TItemData*& item);
    void SetError(const QString&, const QString&) {}

    // Largest inflated size accepted from a compressed data file.
    static constexpr qint64 MaxInflatedSize = 64 * 1024 * 1024;

private:
    quint16 FYear = 0;
    qint32 FDefVersion = -1;
};

// Inflates a zlib stream (with header) up to maxOut bytes; raises on a broken stream or a larger output.
QByteArray PrepInflate(const QByteArray& data, qint64 maxOut);

} // namespace RycoPrep
