#pragma once
// Form instances and their collections: one instance per form of the data-transfer set, grouped by
// form kind; each writes and reads itself as part of the settlement XML.

#include "settlement/formul_font_color.h"
#include "settlement/rozliczenie.h"

#include "calc/framework/module_exports.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/year/year_forms.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QImage;
class QPainter;
class QSizeF;

namespace pugi {
class xml_node;
class xml_document;
struct xml_node_struct;
} // namespace pugi

class TFormulCollection;
class TPITFormul;
class TXMLFormul;
class THiddenMessagesModule;

// Display options of one form instance: the font (the settings' form font unless an own one is
// chosen), its colour and the crossing-out of empty boxes. Changes are broadcast to the form views.
enum TPrzekreslaniePustychPolEnum { fvefvLine = 0, fvefvCross = 1 };

class TFormulVisualProperty {
public:
    // The stored values, as "FORMULOPTIONS" keeps them.
    struct TValues {
        bool DefaultFont = true;
        QString FontFamilly;
        QString FontStyles = QStringLiteral(",,,");
        int FontColor = ffcDefault;
        bool PrzekreslaniePustych = false, PrzekreslaniePustychNaEkranie = false;
        int PrzekreslaniePustychEnum = fvefvLine;
        bool operator==(const TValues&) const = default;
    };

    explicit TFormulVisualProperty(IRozliczenieCore* RozliczenieCore = nullptr);
    ~TFormulVisualProperty();
    TFormulVisualProperty(const TFormulVisualProperty&) = delete;
    TFormulVisualProperty& operator=(const TFormulVisualProperty&) = delete;

    const TValues& Values() const { return FValues; }
    // All values at once; one broadcast when something changed.
    void SetValues(const TValues& Value);

    bool DefaultFont() const { return FValues.DefaultFont; }
    void SetDefaultFont(bool Value);
    const QString& FontFamilly() const { return FValues.FontFamilly; }
    void SetFontFamilly(const QString& Value);
    const QString& FontStyles() const { return FValues.FontStyles; }
    void SetFontStyles(const QString& Value);
    TFormulFontColor FontColor() const { return TFormulFontColor(FValues.FontColor); }
    void SetFontColor(TFormulFontColor Value);
    bool PrzekreslaniePustychPol() const { return FValues.PrzekreslaniePustych; }
    void SetPrzekreslaniePustychPol(bool Value);
    bool PrzekreslaniePustychPolNaEkranie() const { return FValues.PrzekreslaniePustychNaEkranie; }
    void SetPrzekreslaniePustychPolNaEkranie(bool Value);
    TPrzekreslaniePustychPolEnum PrzekreslaniePustychPolEnum() const {
        return TPrzekreslaniePustychPolEnum(FValues.PrzekreslaniePustychEnum);
    }
    void SetPrzekreslaniePustychPolEnum(TPrzekreslaniePustychPolEnum Value);

    void BeginUpdate();
    // Closes the update; true (and one broadcast) when something changed in it.
    bool EndUpdate();
    TNotifyEventList& OnFormulPropertyChange() { return FOnFormulPropertyChange; }

    // What a view draws with: the settings' family and colour where the form keeps the default.
    QString EffectiveFontFamilly() const;
    QString EffectiveFontStyles() const;
    TFormulFontColor EffectiveFontColor() const;
    // Black (FF000000) for ffcBlack, else dark blue (FF00008B).
    quint32 EffectiveFontColorARGB() const;

private:
    void Changed();
    void SettingsSaved();

    IRozliczenieCore* FRozliczenieCore;
    bool FFormulPropertyUpdating = false;
    bool FFormulPropertyChanged = false;
    TValues FValues;
    TNotifyEventList FOnFormulPropertyChange;
};

// Collections of one level: the settlement's, or an instance's annex collections.
class TFormulCollections {
public:
    ~TFormulCollections();
    int Count() const { return int(FItems.size()); }
    TFormulCollection* Items(int Index) const { return FItems.at(size_t(Index)).get(); }
    TFormulCollection* Add(std::unique_ptr<TFormulCollection> Item);
    TFormulCollection* GetCollectionBySymbol(const QString& Value) const;
    void Swap(int A, int B) { std::swap(FItems.at(size_t(A)), FItems.at(size_t(B))); }
    void Clear();
    // The collections that no FORMULCOLLECTION of Parent names lose their forms: what a document is read
    // into holds no forms of a kind the document does not hold.
    void DeleteFormsAbsentFrom(const pugi::xml_node& Parent);

private:
    std::vector<std::unique_ptr<TFormulCollection>> FItems;
};

// Instance classes by name, filled by explicit registration functions. A factory makes the instance
// of the collection's kind for a person, or nothing.
using TPITFormulFactory = std::function<std::unique_ptr<TPITFormul>(TFormulCollection*, TKogoDanePIT)>;
// HelpGUID: the help page of the class's forms that the assistant links to (empty: none).
// HelpGUIDMalzonka: the spouse's page when it differs (empty: the same page).
void RegisterFormClass(const QString& ClassName, TPITFormulFactory Factory,
                       const QString& HelpGUID = QString(), const QString& HelpGUIDMalzonka = QString());
TPITFormulFactory FindFormClass(const QString& ClassName);
QString FindFormClassHelpGUID(const QString& ClassName, TKogoDanePIT Kogo = kogo_podatnika);

enum TFormatAction { faAdd, faRemove };

// --- Answer types of the per-box screen rules (the year's rule classes fill them) ---
enum TListType {
    ltNull,
    ltUS,
    ltUSNaczelnik,
    ltKraj,
    ltKrajWithoutPolska,
    ltKodKraju,
    ltKodKrajuWithoutPolska,
    ltKrajUE,
    ltKrajUEWithoutPolska,
    ltKodKrajuUE,
    ltKodKrajuUEWithoutPolska,
    ltKodKrajuPITTP,
    ltKodKrajuWydaniaISOMf,
    ltKrajWydaniaISOMf,
    ltKodKrajuWydaniaISOMfWithoutPolska,
    ltKrajWydaniaISOMfWithoutPolska,
    ltWojewodztwo,
    ltPowiat,
    ltGmina,
    ltSSE,
    ltSSERodzajKosztu,
    ltTypIdentyfikatoraOsoby,
    ltOPP,
    ltNumerWyboruDSPR,
    ltUSOSDP,
    ltRodzajDokumentuTozsamosci,
    ltNazwaOrganuProwadzacegoEwidencjeLubRejestr,
    ltNazwaEwidencjiLubRejestru,
    ltRodzajID,
    ltWaluty
};
enum TFormulTooltipType { fttNull, fttCalendar, fttNote, fttSumator, fttYear, fttList, fttMonth };
enum TFormulTextAlign { ftaDefault, ftaLeft, ftaCenter, ftaRight };
struct TIntegerRecord {
    int Value = 0;
    bool Empty = true;
    static TIntegerRecord Create(int Value, bool Empty) { return {Value, Empty}; }
};
struct TCurrencyRecord {
    Currency Value;
    bool FEmpty = true;
    static TCurrencyRecord Create(Currency Value, bool Empty) { return {Value, Empty}; }
    bool Empty() const { return FEmpty; }
    // An empty record adds nothing; a filled one makes the sum filled.
    void Add(const TCurrencyRecord& Other) {
        if (Other.FEmpty) return;
        FEmpty = false;
        Value += Other.Value;
    }
    void SetEmpty(bool IsEmpty) {
        FEmpty = IsEmpty;
        if (IsEmpty) Value = Currency();
    }
};
struct TFormulSendNameRecord {
    QString Symbol, Alias, Caption;
    static TFormulSendNameRecord Create(const QString& Symbol, const QString& Alias, const QString& Caption) {
        return {Symbol, Alias, Caption};
    }
    bool IsEmpty() const {
        return Symbol.trimmed().isEmpty() && Alias.trimmed().isEmpty() && Caption.trimmed().isEmpty();
    }
    void Clear() { *this = {}; }
};
// How a long text continues in further boxes; MaxCount -1: it does not.
struct TSplitTextRecord {
    int MaxCount = -1;
    QString Analytic;
    static TSplitTextRecord Create(int MaxCount, const QString& Analytic) { return {MaxCount, Analytic}; }
};
struct TIMGRecord {
    QString Title;
    QStringList IMGFiles;
    bool IsEmpty() const { return Title.isEmpty() && IMGFiles.isEmpty(); }
};
// The earlier name, still used by the year's rule classes.
// One instance carried by a move: its class, its element and the instance it replaces.
struct TFormulRecord {
    QString FormulClass;
    QString XML;
    TPITFormul* FormulToDelete = nullptr;
};

// --- Routines on a form of the set ---
// The first box whose analytic path equals the given one (any case); nullptr when none.
TIntfPtr<IDataTransferItem> FindFormFieldByAnalytic(IDataTransferForm* Form, const QString& Analytic);
// The yes/no value of that box; false when it is missing or no yes/no box.
bool GetFormFieldBool(IDataTransferForm* Form, const QString& Analytic);
// Lines "symbol=value": each box found by symbol takes the value; unknown symbols are skipped.
void SetFormulValuesFromText(TPITFormul* Formul, const QString& Text);
// The person word of captions: "podatnika", "małżonka".
QString KogoToText(TKogoDanePIT Kogo);

class TPITFormul {
public:
    TPITFormul(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* DataTransferForm);
    virtual ~TPITFormul();
    TPITFormul(const TPITFormul&) = delete;
    TPITFormul& operator=(const TPITFormul&) = delete;

    // Finds the person's form of the collection's kind at the position of the person's next instance
    // (created unless the settlement loads from the calculation); nullptr when there is none or an
    // instance of the collection already holds it. The year's classes make their instances with it.
    static IDataTransferForm* FindFormForNewInstance(TFormulCollection* Collection, TKogoDanePIT Kogo);

    TRozliczenie* Rozliczenie() const;
    TFormulCollection* OwnerFormulCollection() const { return FCollection; }
    TPITFormul* OwnerFormul() const;
    const TFormulNameRecord& FormulName() const;
    TKogoDanePIT Kogo() const { return FKogo; }
    IDataTransferForm* DataTransferForm() const { return FDataTransferForm.Get(); }
    TFormulCollections& FormulCollections();
    bool HasFormulCollections() const { return FFormulCollections && FFormulCollections->Count() > 0; }
    QString InternalID() const;

    bool IsNew() const { return FIsNew; }
    void SetIsNew(bool Value) { FIsNew = Value; }
    bool TreeViewExpanded() const { return FTreeViewExpanded; }
    void SetTreeViewExpanded(bool Value) { FTreeViewExpanded = Value; }
    bool PrintFormul() const { return FPrintFormul; }
    void SetPrintFormul(bool Value) { FPrintFormul = Value; }
    bool SendFormul() const { return FSendFormul; }
    void SetSendFormul(bool Value) { FSendFormul = Value; }
    bool UpperCaseTexts() const { return FUpperCaseTexts; }
    void SetUpperCaseTexts(bool Value);
    TNotifyEventList& OnUpperCaseTextsChange() { return FOnUpperCaseTextsChange; }
    QStringList& HiddenMessageList() { return FHiddenMessageList; }
    TTimeStamp& EditAfterSendTimeStamp() { return FEditAfterSendTimeStamp; }
    QString UPOData() const;
    void SetUPOData(const QString& Value);

    using TVisual = TFormulVisualProperty::TValues;
    TFormulVisualProperty& FormulVisualProperty() { return *FVisual; }

    // Box rules the form view and the loader ask; the year's classes override them.
    virtual bool FilterChar(const QString& Analytic) { return false; }
    virtual bool FieldIsSaved(const QString& Analytic) { return true; }
    virtual bool FieldIsMovable(const QString& Analytic) { return true; }
    virtual QString FormatText(const QString& Analytic, const QString& Value, int SubField,
                               TFormatAction Action) {
        return Value;
    }
    virtual QString GetUserHelpGUID() { return {}; }
    virtual bool CanMove(TPITFormul* Target, QString& Message) {
        Message.clear();
        return false;
    }
    // Annex collections of the form kind; the year's classes add theirs.
    virtual void CreateSubFormulCollections() {}

    // --- Per-box screen rules and summary values asked by the form view, the tree and e-filing ---
    // Neutral answers here; the year's rule classes answer their own boxes and pass the rest on.
    virtual QString GetCaption() const { return FormulName().Caption; }
    // Whose form this is, where a settlement of spouses holds a form of its kind for each of them: the
    // person's first name and surname ("podatnik" / "małżonek" while they are not given); empty elsewhere.
    QString GetOsobaDescription();
    // The caption followed by the person in brackets where GetOsobaDescription names one.
    QString GetCaptionWithOsoba();
    // Appends field-order block identifiers (resources "FO" + identifier without dashes).
    virtual void GetFieldsOrderList(QStringList& List) {}
    virtual TCurrencyRecord GetKwotaDoZaplaty() { return {}; }
    virtual TCurrencyRecord GetKwotaNadplaty() { return {}; }
    virtual TCurrencyRecord GetKwotaRoznicy() { return {}; }
    virtual QString GetImiePodatnika() { return {}; }
    virtual QString GetNazwiskoPodatnika() { return {}; }
    virtual QString GetImieMalzonka() { return {}; }
    virtual QString GetNazwiskoMalzonka() { return {}; }
    virtual QString GetUrzadAdresowaniaZeznania() { return {}; }
    virtual QString GetCelZlozeniaZlozenieAnalytic() { return {}; }
    virtual QString GetCelZlozeniaKorektaAnalytic() { return {}; }
    virtual void DoGetFormulSendNameRecord(TFormulSendNameRecord& Record) {}
    virtual QString GetPodatnikBezMalzonkaAnalytic() { return {}; }
    virtual QString GetAdditionalTreeViewItemDescriptionAnalytic() { return {}; }
    virtual QString GetSlownik(const QString& Analytic) { return {}; }
    virtual bool GetFilterSlownikValue(const QString& Analytic, const QString& Value) { return true; }
    virtual bool GetCanClearByImport(const QString& Analytic) { return true; }
    virtual QString GetCustomSlownik(const QString& Analytic) { return {}; }
    virtual bool FieldIsVisible(const QString& Analytic) { return true; }
    virtual bool SubFieldsIsVisible(const QString& Analytic) { return true; }
    // The amounts the person typed into the copy, for KeepTypedAmounts once another copy of its kind is gone.
    struct TTypedBox {
        QString Analytic, Text;
        bool SubFieldsHidden = false; // a box with sub-boxes, typed as a whole
    };
    using TTypedBoxes = std::vector<TTypedBox>;
    TTypedBoxes TypedAmounts();
    // The copy numbered again: each amount stays on it. A total typed whose sub-boxes come in place goes into
    // its one amount sub-box the person types while that is empty; any other amount the copy's new place
    // would calculate otherwise stays as typed, over the calculation.
    void KeepTypedAmounts(const TTypedBoxes& Boxes);
    virtual bool VisibleBackgroundField(const QString& Analytic) { return true; }
    virtual TListType GetListType(const QString& Analytic) { return ltNull; }
    virtual void GetAdresRefFields(const QString& Analytic, QStringList& Fields) {}
    virtual TFormulTooltipType GetTooltipType(const QString& Analytic) { return fttNull; }
    virtual TFormulTextAlign TextAlign(const QString& Analytic, bool SubField) { return ftaDefault; }
    // The box's horizontal alignment: its rule, else by its data type (numbers right, dates centred).
    Qt::Alignment BoxTextAlignment(const QString& Analytic, bool SubField, int DataType);
    virtual QString OPPMessage() { return {}; }
    virtual TIntegerRecord GetFieldMaxLength(const QString& Analytic) { return {}; }
    virtual bool GetIsFieldEnabled(const QString& Analytic) { return true; }
    // Whether the forms tree shows the instance.
    virtual bool GetVisibleOnTreeView() { return true; }
    // Picture help of a box (empty record: none).
    virtual TIMGRecord IMGHelp(const QString& Analytic) { return {}; }
    // --- end of the per-box screen rules ---

    QString FilterFieldText(const QString& Analytic, const QString& Value);
    virtual bool GetOverrideUpperCaseTexts(const QString& Analytic) { return false; }
    virtual bool GetIgnoreUpperCase(const QString& Analytic) { return false; }
    QString GetUpperCaseText(const QString& Analytic, const QString& Text);
    // Draws the values of page PageIndex (from 0) over the page image; the bitmap's width gives the scale.
    // AColor: the values' ARGB colour; PaintUnderline marks the boxes the user fills in.
    QImage& RenderData(QImage& FormulBitmap, int PageIndex, quint32 AColor, bool PaintUnderline);
    // The same on any painter, for a page of that size in the painter's coordinates (printing records it).
    void RenderData(QPainter& P, const QSizeF& Page, int PageIndex, quint32 AColor, bool PaintUnderline);
    bool GetIsKogoWspolny(TKogoDanePIT Kogo) const;
    virtual QString GetDIGXName() const;

    // E-filing aliases: the n-th annex of a person of one kind under its owner has index n.
    int GetAliasIndex() const;
    QString GetAliasByOsoba(const QString& PodatnikAlias, const QString& MalzonekAlias) const;
    QString GetAliasByPITSymbol(const QString& StdSymbol, const QString& ParentFormSymbol,
                                bool ZExists) const;

    // The "FORMUL" element.
    QString GetXML();
    void SetXML(const QString& Value);
    void SetXMLDirect(const QString& Value);
    void AddToXMLNode(pugi::xml_node& Parent, bool ForMove = false);
    void LoadFromXMLNode(const pugi::xml_node& Node, bool Direct = false);

    // Removes the instance from its collection (and its form from the set).
    void Delete();

    // --- structure binding, moving, messages, fingerprint, sending and the old-file import ---
    // The structure entry of the collection holding the instance; nullptr when none fits.
    TXMLFormul* GetXMLFormul() const;
    bool IsFormularzWejsciowy() const;
    // Sets the variant boxes from the entry, then offers the entry's annex entries to the annexes.
    void CreateStructure(TXMLFormul* XMLFormul);
    // The box of the form type's S variant set to true.
    void SetNType();
    // Moves this annex under Target; New is the moved instance. False when it is no annex or may not move.
    virtual bool Move(TPITFormul* Target, TPITFormul*& New);
    // The "FORMUL" element with only the boxes that may move.
    QString GetXMLMoveFormul();
    // Exchanges the persons' values in a moved element and drops the boxes marked empty.
    static QString SwapPersonsInMovedXML(const QString& XML);

    // The first instance (this, else with CheckSubFormuls an annex) holding a counted message of one
    // of the weights; a message the user hid counts only while hidden messages are checked.
    TPITFormul* IsErrorMessageFormul(const QList<TDataTransferErrorWeight>& Weights, bool CheckSubFormuls);
    bool IsErrorMessage(const QList<TDataTransferErrorWeight>& Weights, bool CheckSubFormuls) {
        return IsErrorMessageFormul(Weights, CheckSubFormuls) != nullptr;
    }

    // Fingerprint of the instance's values (what the user typed), compared by IsModified.
    void SaveModified();
    bool IsModified();

    // Texts the boxes stand for while e-filing: their value texts, lines of text boxes joined by "ţ".
    void SaveDataToSend();
    void LoadDataFromSend();
    // The fixed text of a box while e-filing data is prepared; empty when there is none.
    QString FixedText(const QString& Analytic) const;

    // Fills the form from an element of an older program's document, and its annexes from its
    // "CHILD_FORMS"; FinishImportOldRycoXML then sets the input texts and lets the element go.
    void SetImportOldRycoXMLNode(const pugi::xml_node& Value);
    void FinishImportOldRycoXML();
    bool HasImportOldRycoXMLNode() const;

    // Annexes: the first annex collection holding instances of the sample's kind adds one.
    TPITFormul* AddSubFormul(const TPITFormul* Sample, TKogoDanePIT Kogo);
    TPITFormul* AddSubFormul(const QString& FormulSymbol, TKogoDanePIT Kogo);
    bool GetCanAddSubFormul(TKogoDanePIT Kogo);
    TPITFormul* FormulBySymbolFirst(const QString& Symbol, int Kogo = -1);
    int FormulBySymbolCount(const QString& Symbol, int Kogo = -1);
    // Annexes of a class anywhere below this form, optionally of one person (Kogo -1: both).
    template <class T> std::vector<T*> FormulListByClass(int Kogo = -1);
    template <class T> T* FormulByClassFirst(int Kogo = -1) {
        const auto l = FormulListByClass<T>(Kogo);
        return l.empty() ? nullptr : l.front();
    }
    template <class T> int FormulByClassCount(int Kogo = -1) {
        return int(FormulListByClass<T>(Kogo).size());
    }

    // The box that marks a taxpayer without a spouse and the office the return is addressed to are
    // screen-rule answers (above).
    bool PodatnikBezMalzonka();
    void SetPodatnikBezMalzonka(bool Value);

    // --- values of boxes, locks, identity and e-filing names, XML attribute routines ---
    // An instance without settlement or form, made only to ask the class its questions.
    template <class T> static std::unique_ptr<T> CreateEmpty() {
        return std::make_unique<T>(nullptr, kogo_podatnika, nullptr);
    }
    // Called once the instance and its annex collections exist: the annex collections take the
    // order of the structure entry's form entries.
    virtual void AfterConstruction();
    virtual TSplitTextRecord GetSplitText(const QString& Analytic) { return {}; }
    // Told after the user changed a box: the S-variant box drives the entry's S flag of the person.
    virtual void UpdateControl(const QString& Analytic);
    bool DeleteSubFormul(TPITFormul* PITFormul);
    // The collection (of the owner's annexes, else of the settlement) with this instance's symbol.
    TFormulCollection* GetOwnerFormulCollection() const;
    // The topmost owner; nullptr for a top-level form.
    TPITFormul* GetLastOwnerFormul() const;

    // Sets an amount box from a filled record; other boxes and empty records are left alone.
    void SetCurrencyRecord(const TCurrencyRecord& Value, const QString& Analytic);
    Currency GetFieldCurrency(const QString& Analytic);
    QString GetFieldText(const QString& Analytic);
    // The calculation lock of every box of the form and of its annexes.
    void CalcLock(bool Value);
    // Analytic paths of all boxes without "_PARENT", in box order (read once).
    const QStringList& GetAllFieldAnalytics();
    // Fills Value with the field-order blocks; the MD5 (upper-case hex) of the list's text.
    QString FieldsOrder(QStringList& Value);

    // The person of an element's "KOGO" text; a joint form of a joint settlement is the taxpayer's.
    static bool GetKogoFromText(TXMLFormul* XMLFormul, const QString& Text, TKogoDanePIT& Kogo);
    QString GetSendCaption();
    TFormulSendNameRecord GetFormulSendNameRecord();
    // The e-filing reference number: the value text of box 600.
    QString GeteDekNrRef();
    void SeteDekNrRef(const QString& Value);
    // The gateway took the form as it stands under the reference: an edit confirmed after an earlier filing
    // is over, and the next change asks again. True when anything changed.
    bool SetFiled(const QString& Ref);
    // Receipts (UPO annexes): one holding results of its own is the receipt of an earlier filing of the form;
    // one without shows the form's current filing. None where the settlement's kind has no place for them.
    TFormulCollection* Receipts();
    // The stored results hold the gateway's receipt.
    bool HasReceipt();
    // The annex that shows the current filing's receipt, if any.
    TPITFormul* CurrentReceipt();
    // Adds the current filing's receipt when there is one and no annex shows it yet; the annex or none.
    TPITFormul* AttachReceipt();
    // Before the form's results are taken away: the annexes showing them keep them as their own (one is added
    // for a receipt never attached), or go when they show no receipt. Tells whether one went.
    bool KeepReceipts();
    // Of a copy never filed: its receipt annexes go with the results they show. Tells whether one went.
    bool DropReceipts();
    // Of a receipt annex: forgets the receipt it kept as its own, before a state is read back into it.
    void ForgetKeptReceipt();
    // Of a receipt annex: the reference of the filing it is the receipt of (empty when it shows none).
    QString ReceiptReference();
    // Of a receipt annex: it keeps the receipt of a filing of another return than the one it hangs under (a
    // change of kind made that return); it stays as that filing's record and is not printed with the return.
    bool ReceiptOfAnotherReturn();
    bool GetIsKorekta();
    void SetIsKorekta(bool Value);
    // The organisation-share message of the box at FirstAnalytic, else the requested amount of the
    // box at SecondAnalytic with its message.
    QString GetOPPMessageText(const QString& FirstAnalytic, const QString& SecondAnalytic);

    // Attributes: texts written only when not empty, flags only when true; missing ones read empty/false.
    static QString GetXMLNodeString(const pugi::xml_node& Node, const char* Name);
    static void SetXMLNodeString(pugi::xml_node& Node, const char* Name, const QString& Value);
    static bool GetXMLNodeBoolean(const pugi::xml_node& Node, const char* Name);
    static void SetXMLNodeBoolean(pugi::xml_node& Node, const char* Name, bool Value);
    // --- end of values, locks and identity ---

private:
    void LoadContents(const pugi::xml_node& Node);

    TFormulCollection* FCollection;
    TKogoDanePIT FKogo;
    TIntfPtr<IDataTransferForm> FDataTransferForm;
    bool FIsNew = false;
    std::unique_ptr<TFormulCollections> FFormulCollections;
    bool FTreeViewExpanded = true, FPrintFormul = true, FSendFormul = true;
    bool FUpperCaseTexts = false;
    QStringList FHiddenMessageList;
    std::unique_ptr<TFormulVisualProperty> FVisual;
    TNotifyEventList FOnUpperCaseTextsChange;
    TTimeStamp FEditAfterSendTimeStamp{QStringLiteral("EDITAFTERSENDDATESTAMP")};
    QString FSaveModified;
    bool FMovingFormul = false;
    std::map<QString, QString> FFixedTexts;
    pugi::xml_node_struct* FImportOldRycoXMLNode = nullptr;
    QStringList FCacheAllFieldsAnalitycs;
    bool FCacheAllFieldsAnalitycsFilled = false;
};

class TFormulCollection {
public:
    TFormulCollection(TRozliczenie* Rozliczenie, TPITFormul* OwnerFormul, QString PITFormulClass,
                      const TFormulNameRecord* FormulName, bool FormularzWejsciowy = false);
    virtual ~TFormulCollection();
    TFormulCollection(const TFormulCollection&) = delete;
    TFormulCollection& operator=(const TFormulCollection&) = delete;

    TRozliczenie* Rozliczenie() const { return FRozliczenie; }
    TPITFormul* OwnerFormul() const { return FOwnerFormul; }
    const TFormulNameRecord& FormulName() const;
    const QString& PITFormulClass() const { return FPITFormulClass; }
    bool FormularzWejsciowy() const { return FFormularzWejsciowy; }

    int Count() const { return int(FFormulCollection.size()); }
    TPITFormul* Get(int Index) const { return FFormulCollection.at(size_t(Index)).get(); }
    int GetCountKogoDanePIT(TKogoDanePIT Kogo) const;
    TPITFormul* GetInstanceOfKogo(int Index, TKogoDanePIT Kogo) const;
    bool DataTransferFormExistsInCollection(IDataTransferForm* Form) const;
    int IndexOf(const TPITFormul* Formul) const;

    virtual TPITFormul* AddNew(TKogoDanePIT Kogo);
    TPITFormul* AddExternal(TKogoDanePIT Kogo);
    virtual TPITFormul* AddFormulByGUID(const QString& GUID) { return nullptr; }
    // Frees the instance; with RemoveForm its form leaves the data-transfer set too.
    bool Delete(TPITFormul* Formul, bool RemoveForm = true);
    // Frees every instance; the forms stay in the set.
    void Clear();
    void LoadFromCalc();

    // Whether an element named so belongs to this collection: exact for input forms, else up to "_".
    bool SymbolMatches(const QString& Name) const;
    void AddToXMLNodes(pugi::xml_node& Parent);
    QString GetXML();
    void LoadFromXMLNode(const pugi::xml_node& Node);

    bool XMLLoading() const { return FXMLLoading; }
    void SetXMLLoading(bool Value) { FXMLLoading = Value; }

    // --- structure binding, messages and the old-file import ---
    // The entry of the settlement's structure for this form kind at this level; nullptr when none fits.
    TXMLFormul* GetXMLFormul();
    // Whether the person may get another instance: enabled, below the maximum, every condition true.
    bool GetCanAdd(TKogoDanePIT Kogo);
    void SetStructureCount(TKogoDanePIT Kogo, int Value);
    void UpdateStructureCounts();
    // Builds the instances a structure entry of this kind prescribes.
    void CreateStructure(TXMLFormul* XMLFormul);
    TPITFormul* IsErrorMessageFormul(const QList<TDataTransferErrorWeight>& Weights);
    bool IsErrorMessage(const QList<TDataTransferErrorWeight>& Weights) {
        return IsErrorMessageFormul(Weights) != nullptr;
    }
    bool GetVisibleOnTreeView() const { return true; }
    // TPITFormul::CalcLock on every instance.
    void CalcLock(bool Value);
    // The settlement's file reads the collection's forms back: a kind the structure places only elsewhere
    // is not read here.
    bool BoundForLoading();

private:
    void ResetStructureCounts();
    void ReleaseXMLFormul();
    TXMLFormul* FXMLFormul = nullptr;
    size_t FXMLFormulSlot = 0;
    std::shared_ptr<TFormulCollection*> FAlive = std::make_shared<TFormulCollection*>(this);

    TRozliczenie* FRozliczenie;
    TPITFormul* FOwnerFormul;
    const TFormulNameRecord* FFormulName;
    QString FPITFormulClass;
    bool FFormularzWejsciowy;
    std::vector<std::unique_ptr<TPITFormul>> FFormulCollection;
    bool FXMLLoading = false;
};

template <class T> std::vector<T*> TPITFormul::FormulListByClass(int Kogo) {
    std::vector<T*> out;
    if (!HasFormulCollections()) return out;
    TFormulCollections& cs = FormulCollections();
    for (int i = 0; i < cs.Count(); ++i) {
        TFormulCollection* c = cs.Items(i);
        for (int k = 0; k < c->Count(); ++k) {
            TPITFormul* f = c->Get(k);
            if (auto* t = dynamic_cast<T*>(f); t && (Kogo < 0 || int(f->Kogo()) == Kogo)) out.push_back(t);
            const auto deeper = f->FormulListByClass<T>(Kogo);
            out.insert(out.end(), deeper.begin(), deeper.end());
        }
    }
    return out;
}

// The same searches over the settlement's collections.
template <class T> std::vector<T*> FormulListByClass(TFormulCollections& Collections, int Kogo = -1) {
    std::vector<T*> out;
    for (int i = 0; i < Collections.Count(); ++i) {
        TFormulCollection* c = Collections.Items(i);
        for (int k = 0; k < c->Count(); ++k) {
            TPITFormul* f = c->Get(k);
            if (auto* t = dynamic_cast<T*>(f); t && (Kogo < 0 || int(f->Kogo()) == Kogo)) out.push_back(t);
            const auto deeper = f->FormulListByClass<T>(Kogo);
            out.insert(out.end(), deeper.begin(), deeper.end());
        }
    }
    return out;
}

template <class T> std::vector<T*> TRozliczenie::FormulListByClass(int Kogo) {
    return ::FormulListByClass<T>(FormulCollections(), Kogo);
}

template <class T>
bool TRozliczenie::MoveSubFormuls(TKogoDanePIT Kogo, TPITFormul* Source, TPITFormul* Dest) {
    if (!Source || !Dest) return false;
    std::vector<TPITFormul*> copied;
    for (T* f : Source->FormulListByClass<T>(int(Kogo))) {
        if (!CopySubFormul(f, Dest)) return false;
        copied.push_back(f);
    }
    for (auto it = copied.rbegin(); it != copied.rend(); ++it)
        (*it)->Delete();
    return true;
}

// Year-independent classes per form kind, so code can test what an instance is. The namespace keeps
// them apart from the form model's classes of the same names.
namespace uRozliczenie {
class TUPO : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TUPOCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITO : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
    // Box 8a, "Nie wypełniam danych małżonka na PIT/O", ticked: the strip over the spouse's boxes says so.
    bool SpouseDataLeftOut();
    // Some child of part E is named (PESEL, first name, surname or date of birth).
    bool NamesChild();
};
class TPITOCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT2K : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT2KCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITZ : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITZCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITZG : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITZGCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITDS : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITDSCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITBR : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITBRCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITM : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITMCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TORDZU : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TORDZUCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITWZR : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITWZRCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TSSEA : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TSSEACollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TSSERA : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TSSERACollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TSSER : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TSSERCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITMIT : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITMITCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITNZI : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITNZICollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITPM : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITPMCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITIP : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITIPCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITSE : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITSECollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TDSF1 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TDSF1Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TAPAP : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TAPAPCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITCSR : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITCSRCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITRB : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITRBCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TUSPW1 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TUSPW1Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TUSPW2 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TUSPW2Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT28B : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT28BCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT28 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT28Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT36L : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT36LCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT37 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT37Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT38 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT38Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT39 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT39Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT16A : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT16ACollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITCFI : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITCFICollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITCFC : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITCFCCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TZAP3 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TZAP3Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TNIP7 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TNIP7Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITDZ : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITDZCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITR : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITRCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT11 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT11Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT40A11A : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT40A11ACollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT8C : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPIT8CCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITOP : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITOPCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITOPBIS : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITOPBISCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITWZ : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
};
class TPITWZCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};

class TPITB : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
    bool CanMove(TPITFormul* Target, QString& Message) override;
};
class TPITBCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPITD : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
    bool CanMove(TPITFormul*, QString&) override { return true; }
};
class TPITDCollection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
class TPIT36 : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
    virtual bool IsExistsPIT36SubFormuls() { return false; }
    virtual void DeletePIT36SubFormuls() {}
};
class TPIT36Collection : public TFormulCollection {
public:
    using TFormulCollection::TFormulCollection;
};
} // namespace uRozliczenie
