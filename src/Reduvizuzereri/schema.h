/*
 * Builds a tree of element definitions over a parsed XML document and uses it to locate, check,
 * calculate and output entered values. TRycoDataDef owns the forms, and each element owns its
 * children through unique_ptr; parent, schema, reference and XML node links are plain borrowed
 * pointers. Besides the definition itself, elements and the schema carry the state of a running
 * calculation, so even a calculation over separate data writes to objects shared by everyone using
 * that schema.
 */
#pragma once
// Data schema of a tax year: forms, sections, groups, items, typed fields and field keys, read from the
// year's XML resource; paths, persons, repetitions, calculation over the entered data and output boxes.

#include "Reduvizuzereri/calc_functions.h"
#include "Reduvizuzereri/types_and_consts.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <memory>
#include <vector>

namespace RycoPrep {

class TRycoData;
class TTreeDataNode;
class TValueData;
class TRycoDataDef;
class TFormDef;
class TItemDef;
class TSimpleDef;

// Small document tree read from the schema's XML text.
struct TXmlNode {
    QString name;
    // Keyed by attribute name, so iteration follows name order and not the order in the document.
    QMap<QString, QString> attrs;
    QString text;
    // Borrowed back link; the parent owns this node through its children list, so never delete
    // through it.
    TXmlNode* parent = nullptr;
    // Held by pointer so that a node keeps its address when the vector grows. TElementDef stores
    // such addresses for its whole life.
    std::vector<std::unique_ptr<TXmlNode>> children;
    const TXmlNode* child(const QString& n, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
};
// The caller owns the whole tree through the returned root; releasing it invalidates every node
// pointer taken from it.
std::unique_ptr<TXmlNode> ParseXmlText(const QByteArray& utf8);

// Resources of the plug-in by name: files in the folders set here first, then the built-in Qt resources.
void SetPluginResourceFolder(const QString& folder); // per thread; empty to clear
bool ReadPluginResource(const QString& name, QByteArray& data);

struct TCaption {
    QString FText, FHTML;
    bool FTextExtracted = true;
    static TCaption Create(const QString& text, const QString& html);
    QString AsHTML() const { return FHTML; }
    // Not const, unlike AsHTML, so it needs a modifiable caption. TElementDef::Caption and
    // CaptionEx return non-const references, which allows the call.
    QString AsText();
    QString AsHTML_format(TKogoData kogo, int itemIndex) const;
    QString AsText_format(TKogoData kogo, int itemIndex);
};

enum TDataKeyOperator { dko_And, dko_Or };
struct TDataKeyItem {
    QString FKeyItem;
    bool FIsOptional = false;
    static TDataKeyItem FromString(const QString& text);
};
// Items and the operators between them live in two separate vectors, so code that edits one has to
// keep the other consistent with it.
struct TDataKey {
    QVector<TDataKeyItem> FDataKeyItems;
    QVector<TDataKeyOperator> FOperators;
    static TDataKey FromString(const QString& text);
    int IndexOf(const QString& keyName) const;
    bool SameKeys(const TValues& key1, const TValues& key2, bool ignoreCase) const;
};

class TAttributes {
public:
    void Load(const QString& s);
    // Tests the flag and not Count(), so Load has to keep FHasList in step with FAttrList.
    bool IsEmpty() const { return !FHasList; }
    bool IsAttribute(const QString& name) const;
    int Count() const { return int(FAttrList.size()); }
    QString GetValues(const QString& name) const;
    // Whole-number scale that avoids binary rounding of decimals: 12.34 is returned as 123400.
    qint64 GetValuesAsCurrency(const QString& name) const; // ten-thousandths
    double GetValuesAsFloat(const QString& name) const;
    qint64 GetValuesAsInt(const QString& name) const;
    QString GetItems(int index) const;
    // The range check matters because QList's operator[] must not be called out of range. With
    // three words, indexes 0 to 2 give a word, while -1 and 3 give a null string.
    QString GetItemsRAW(int index) const {
        return index >= 0 && index < FAttrList.size() ? FAttrList[index] : QString();
    }
    // The direction is used directly as an array index without a check, so its value must lie in 0
    // to 2.
    bool GetAsEmpty(TDirection d) const { return FAsEmpty[d]; }
    TDlaKogo DlaKogo() const { return FDlaKogo; }
    TPITTypes PITTypes() const { return FPITTypes; }
    bool IsDel() const { return FIsDel; }
    // The reference lives only as long as this object; keep the shared_ptr from
    // TElementDef::Attributes() while using it.
    const QVector<TDataKey>& DataKeys() const { return FDataKeys; }
    const QStringList& Words() const { return FAttrList; }

private:
    QString filteredNumber(const QString& name) const;
    bool FHasList = false;
    QStringList FAttrList;
    TDlaKogo FDlaKogo = 0;
    TPITTypes FPITTypes = 0;
    bool FIsDel = false;
    QVector<TDataKey> FDataKeys;
    bool FAsEmpty[3] = {false, false, false};
};

// Each concrete element class overrides Kind() with its own value, so code can pick the right
// static_cast without RTTI. A new subclass needs a value here, or it reports the kind of its base.
enum class TElementKind { Base, Form, Item, Section, Grupa, Simple, FieldKey };

class TElementDef {
public:
    TElementDef(TRycoDataDef* def, const TXmlNode* node);
    // Virtual because children are destroyed through unique_ptr<TElementDef>, whatever their real
    // class.
    virtual ~TElementDef();
    // Children point back to their parent by address, so an element must stay where it was
    // created. Deleting the copy operations also rules out implicit moves.
    TElementDef(const TElementDef&) = delete;
    TElementDef& operator=(const TElementDef&) = delete;

    virtual TElementKind Kind() const { return TElementKind::Base; }
    bool Prepare();
    TElementDef* ParentElement() const { return FParentElement; }
    TRycoDataDef* RycoDataDef() const { return FRycoDataDef; }
    virtual QString GetName();
    const TDataPath& Name();
    // Empty unless overridden: forms and simple fields give their own name, items give the fixed
    // word "Item", and sections and groups keep the empty result.
    virtual QString GetNameForDataPath() { return QString(); }
    int ChildCount();
    TElementDef* GetChildElement(int index);
    // The element arrives as a raw pointer while FChildElements holds unique_ptr. Once stored
    // there it must not be deleted by the caller or added under a second parent.
    virtual void AddChildElement(TElementDef* e);
    std::shared_ptr<TAttributes> Attributes();
    TCaption& Caption();
    TCaption& CaptionEx();
    virtual QString GetDefPath();
    QString GetSimpleDefPath();
    virtual QString GetDataPath(int index, TKogoData kogo, TPITType pitType);
    const TPITFields& PITFields();
    TCalcFormula Formula();
    TFormDef* FormDef();
    TItemDef* ItemDef();
    bool IsGlobalData() { return Name().IsGlobalData(); }
    TElementDef* ReferenceElement();
    // A null ReferenceElement() means an ordinary element, so this test costs one lookup of the
    // reference.
    bool IsElementReference() { return ReferenceElement() != nullptr; }
    QVector<TElementDef*> GetAsEmptyElements(TDirection d);
    TDlaKogo DlaKogoElement();
    const TXmlNode* Node() const { return FNode; }

    // calculation
    virtual bool LoadCalcFunctions(QString& err);
    virtual bool CalcElement(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo,
                             TPITType pitType, bool testOnly, QString& errText, bool preCalc);
    // Returns its answer through value. Neither the data object nor the sender is a parameter; the
    // element has FRycoData and FSenderValueData for that context.
    virtual void CalcOnGetValue(TTreeDataNode* calculatingValue, const QString& phrase, const TValues& params,
                                TValue& value);
    bool CalcExt(const QString& formula, TRycoData* data, TValueData* valueData, TValue& result,
                 QString& errText);
    bool FFormulaComponentsIsEmpty = true;

    // output boxes
    virtual QVector<TFormAndField> PITFieldsAsArray(TPITFormType t, TKogoData kogo, bool getFieldsPodat);
    QVector<TFormAndField> PITFieldsAsArrayTypes(TPITTypes types, TKogoData kogo, bool getFieldsPodat);
    QVector<TFormAndField> PITFieldsAsArrayType(TPITType type, TKogoData kogo, bool getFieldsPodat);

protected:
    // A virtual call made in the base constructor would not reach the overrides in TFieldKey and
    // TSimpleDef, so their loading can't be done there. It belongs to a step taken after
    // construction, see Prepare().
    virtual void LoadDefinition();
    void readName();
    void readParams(const TXmlNode* params);
    friend class TRycoDataDef;
    friend class TRycoDataDefFrom2021;

    TElementDef* FParentElement = nullptr;
    // Has no default value and is set only by the constructor, like FNode. Both are borrowed and
    // must outlive any use of the element.
    TRycoDataDef* FRycoDataDef;
    const TXmlNode* FNode;
    bool FPrepared = false;
    // Separate from FPrepared, so the name can count as read while the rest of the definition is
    // not loaded yet.
    bool FNameRead = false;
    std::vector<std::unique_ptr<TElementDef>> FChildElements;
    TDataPath FName;
    std::shared_ptr<TAttributes> FAttributes;
    TCaption FCaptionEx, FCaption;
    QString FDefPath;
    QString FSimpleDefPath;
    // Tells a path that was worked out and came out empty from one not worked out yet; the string
    // alone can't show the difference.
    bool FSimpleDefPathDone = false;
    TPITFields FPITFields;
    bool FIsPITFieldsInit = false;
    TCalcFormula FFormula;
    TCalcFunctions FCalcFunctions;
    bool FCalcFunctionsLoaded = false;
    std::unique_ptr<TCalcFunctionsExt> FCalcFunctionsExt;
    // Calculation context stored in the definition, not in the data. An element has room for one
    // context at a time, so calculations for two data objects must not overlap on the same schema.
    TRycoData* FRycoData = nullptr;
    TValueData* FSenderValueData = nullptr;
    TDlaKogo FDlaKogoElement = 0;
    TElementDef* FReferenceElementDef = nullptr;
    // Null in FReferenceElementDef can mean "no reference" or "not looked for yet"; this flag
    // separates the two.
    bool FReferenceLooked = false;
};

class TFormDef : public TElementDef {
public:
    // The form node becomes the element's FNode, so the inherited loading works on the form and
    // not on the head.
    TFormDef(TRycoDataDef* def, const TXmlNode* head, const TXmlNode* form)
        : TElementDef(def, form), FXMLHead(head) {}
    TElementKind Kind() const override { return TElementKind::Form; }
    QString GetNameForDataPath() override { return GetName(); }
    void AddChildElement(TElementDef* e) override;
    // The literal is two backslashes once escapes are resolved: a form named ABC has the path
    // \\ABC.
    QString GetDefPath() override { return QStringLiteral("\\\\") + GetName(); }
    QString GetDataPath(int index, TKogoData kogo, TPITType pitType) override;
    virtual QString GetFormCaption();
    bool SameDataPath(int index, const QString& dataPath);
    TDlaKogo DlaKogoForm();
    // Stays null for a form to which no item definition was attached, so test it before use.
    TItemDef* FItemDef = nullptr;
    struct TDataDef_MenuItem* FMenuItem = nullptr;

private:
    [[maybe_unused]] const TXmlNode* FXMLHead;
};

class TItemDef : public TElementDef {
public:
    using TElementDef::TElementDef;
    TElementKind Kind() const override { return TElementKind::Item; }
    QString GetName() override;
    // Fixed text, independent of GetName(), so renaming an item in the schema doesn't change this
    // part of the data path.
    QString GetNameForDataPath() override { return QStringLiteral("Item"); }
    QString GetDataPath(int index, TKogoData kogo, TPITType pitType) override;
    int MaxItem();
    void MergeItems(TRycoData* data, TKogoData kogo, TPITType pitType);

private:
    int FMaxItem = -2;
};

class TSectionDef : public TElementDef {
public:
    using TElementDef::TElementDef;
    TElementKind Kind() const override { return TElementKind::Section; }
    QString GetDataPath(int index, TKogoData kogo, TPITType t) override;
};

class TGrupaDef : public TElementDef {
public:
    using TElementDef::TElementDef;
    TElementKind Kind() const override { return TElementKind::Grupa; }
    QString GetDataPath(int index, TKogoData kogo, TPITType t) override;
};

class TFieldKey : public TElementDef {
public:
    using TElementDef::TElementDef;
    TElementKind Kind() const override { return TElementKind::FieldKey; }

protected:
    void LoadDefinition() override;
};

class TSimpleDef : public TElementDef {
public:
    TSimpleDef(TRycoDataDef* def, const TXmlNode* node, TSimpleType type)
        : TElementDef(def, node), FType(type) {}
    TElementKind Kind() const override { return TElementKind::Simple; }
    TSimpleType Type() const { return FType; }
    QString GetNameForDataPath() override { return GetName(); }
    // Both ways of asking a simple field for its definition path give the same text.
    QString GetDefPath() override { return GetSimpleDefPath(); }

    // input conversion, checks and output
    virtual QString EncodeInputText(const QString& inputText) const;
    virtual QString DecodeInputText(const QString& encoded) const;
    bool ValueFromText(TValueData* v);
    bool CheckValue(const TValue& value, bool enabled, QString& errText);
    bool ValueToOutput(const TValue& value, bool enabled, TKogoData kogo, QString& outputText,
                       bool genErrOutputText, QString& errText);
    bool ValueToOutput(TValueData* v, bool genErrOutputText);
    bool PrepareValue(TValueData* v, bool genErrOutputText, bool always);
    // Static, so a value can be converted from a type alone, without a field definition. The
    // overload below works on a TValueData and has this field's own FType at hand.
    static bool SetResult(TValue& result, TSimpleType type, const TValue& value, bool ignoreNull);
    bool SetResult(TValueData* v, const TValue& value, bool ignoreNull);

    bool CalcElement(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo, TPITType pitType,
                     bool testOnly, QString& errText, bool preCalc) override;
    void CalcOnGetValue(TTreeDataNode* calculatingValue, const QString& phrase, const TValues& params,
                        TValue& value) override;
    QVector<TFormAndField> PITFieldsAsArray(TPITFormType t, TKogoData kogo, bool getFieldsPodat) override;

    // Belongs to the definition and not to a value, so it is shared by all repetitions and persons
    // calculated through this field.
    bool FResultEmpty = true;

protected:
    void LoadDefinition() override;

private:
    bool convertJSON(TValueData* v);
    bool convertInput(const QString& input, TValue& value, QString& err, TValueData* v);
    TValue operandValue(TValueData* x, TSimpleDef* d);
    TSimpleType FType;
};

struct TDataDef_MenuItem {
    TCaption FCaption, FCaptionEx;
    std::vector<std::unique_ptr<TDataDef_MenuItem>> FChilds;
    // Borrowed; the form is owned by TRycoDataDef::FFormsDefs. Null means that no form is attached
    // to the entry.
    TFormDef* FFormDef = nullptr;
};

struct TFieldsListRec {
    QString key;
    TElementDef* ElementDef = nullptr;
    int Num = 0;
    int NumMaxInForm = 1;
    int SubSymbolNum = 0;
};
struct TFindElementDefsRec {
    TElementDef* ElementDef = nullptr;
    int Num = 0;
    int NumMaxInForm = 1;
    int SubsymbolIndex = 0;
};

class TFieldsList {
public:
    void Add(TFormAndField ff, TElementDef* e);
    // One box may belong to several elements, hence a list of results. Although const, the method
    // has mutable index members to work with, so calls from several threads need the same care as
    // writes.
    bool Find(const TFormAndField& ff, TDirections directs, QVector<TFindElementDefsRec>& out) const;
    int Count() const { return int(FRecs.size()); }

private:
    QVector<TFieldsListRec> FRecs; // ordered by key (ordinal), duplicates accepted
    mutable QVector<int> FIndex;   // the positions indexed so far (its size tells whether FByKey is current)
    // Maps a key to its positions in FRecs; two records with one key share an entry holding two
    // positions. An insertion in the middle shifts the later ones, for example position 1 becomes
    // 2, so the map is valid only for the records it was built from.
    mutable QHash<QString, QVector<int>> FByKey;
};

class TFieldKeys {
public:
    void Add(const TFormAndField& ff);
    bool Exists(const TFormAndField& ff) const;
    int Count() const { return int(FSort.size()); }

private:
    // Lower case has to be applied both when adding and when looking up. "ABC" and "abc" are then
    // one entry, and Count() gives distinct keys, not the number of additions.
    QSet<QString> FSort; // lower-case keys
};

class TRycoDataDef {
public:
    TRycoDataDef(quint16 year, qint32 version);
    virtual ~TRycoDataDef();

    quint16 Year() const { return FYear; }
    qint32 Version() const { return FVersion; }
    const QString& ResName() const { return FResName; }
    // The file the schema was read from; the year's schemas come from the resource, so empty unless set.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    const std::vector<std::unique_ptr<TFormDef>>& Forms() const { return FFormsDefs; }
    const std::vector<std::unique_ptr<TDataDef_MenuItem>>& MenuItems() const { return FMenuItems; }
    TFieldKeys& FieldKeys() { return FFieldKeys; }

    // The element handed back is borrowed from the schema and must not be deleted.
    bool FindElementDef(const QString& defPath, TElementDef*& e);
    bool FindElementDefs(const TFormAndField& ff, TDirections directs, QVector<TFindElementDefsRec>& out,
                         TKogoData& kogoField);
    // The result is a plain pointer, while the schema keeps its lists by unique_ptr in
    // FFieldsNumOrSymbolList; treat it as borrowed.
    TFieldsList* BuildFieldsList(TPITFormType t, TKogoData kogo);
    bool isEmptyData(TTreeDataNode* node, TDlaKogo dlaKogo, TDirections directs);
    bool isEmptyData(TTreeDataNode* node, const QString& nodePath, TDlaKogo dlaKogo, TDirections directs);

    void PreloadCalcFunctions(TRycoData* data, QString& errorsText);
    void AfterLoadData(TRycoData* data, QString& errorsText);
    void CalculateAllTest(TRycoData* data, QString& errorsText);
    void CalculateAll(TRycoData* data, QString& errorsText);
    void Calculate(TRycoData* data, TValueData* sender, TKogoData kogo, bool testOnly, QString& errorsText);
    void Calculate(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo, TPITType pitType,
                   TElementDef* element, bool testOnly, QString& errorsText);

    // information messages (a missing name, an element not found in a calculation); tests read them
    QStringList InfoMessages;

protected:
    void afterLoadWalk(TRycoData* data, TElementDef* e, int itemIndex, TKogoData kogo, TPITType t);
    void calcOne(TRycoData* data, TValueData* sender, int itemIndex, TKogoData kogo, TPITType pitType,
                 TElementDef* e, bool testOnly, QString& errorsText);
    friend class TElementDef;
    friend class TSimpleDef;
    friend class TFieldKey;

    quint16 FYear;
    qint32 FVersion;
    std::vector<std::unique_ptr<TDataDef_MenuItem>> FMenuItems;
    std::vector<std::unique_ptr<TFormDef>> FFormsDefs;
    // Borrowed pointers into the element trees. A path must be normalised and lower-cased before
    // the lookup, so \\ABC is searched as \\abc.
    QMap<QString, TElementDef*> FSortByPath; // lower-case normalised path
    // This and the next two members are calculation state of the whole schema. Since one schema
    // object serves all data of its year and version within a thread, they must be back in their
    // resting state before an unrelated calculation starts.
    TElementDef* FSenderValueElement = nullptr;
    int FSenderValueElementItemIndex = 0;
    int FCalcLevel = 0;
    // The unique_ptr slots start as null, so an unused combination costs no list. The second index
    // must stay within 0 to 2.
    std::unique_ptr<TFieldsList> FFieldsNumOrSymbolList[PITFormTypeCount][3];
    TFieldKeys FFieldKeys;
    QString FResName;
    QString FFileName;
};

// Reads the schema from the resource "Ryco<year>XML".
class TRycoDataDefFrom2021 : public TRycoDataDef {
public:
    TRycoDataDefFrom2021(quint16 year, qint32 version);
    static int FromYear() { return 2021; }

private:
    // Elements in the base class point into this document, yet a derived member is destroyed
    // before the base destructor runs. Element destructors therefore must not read FNode.
    std::unique_ptr<TXmlNode> FXMLDoc;
};

// One schema per year and version, kept for the life of the thread that asked for it.
std::shared_ptr<TRycoDataDef> GetRycoDataDef(quint16 year, qint32 version);
// A schema still held by a shared_ptr elsewhere survives the clearing. Code that keeps only raw
// element or form pointers must hold that shared_ptr too, or they may dangle afterwards.
void ClearRycoDataDefs();

} // namespace RycoPrep
