#pragma once
// Form instances and their collections: one instance per form of the data-transfer set, grouped by
// form kind; each writes and reads itself as part of the settlement XML.

#include "settlement/rozliczenie.h"

#include "calc/framework/module_exports.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/year/year_forms.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

class TFormulCollection;
class TPITFormul;

// Collections of one level: the settlement's, or an instance's annex collections.
class TFormulCollections {
public:
    ~TFormulCollections();
    int Count() const { return int(FItems.size()); }
    TFormulCollection* Items(int Index) const { return FItems.at(size_t(Index)).get(); }
    TFormulCollection* Add(std::unique_ptr<TFormulCollection> Item);
    TFormulCollection* GetCollectionBySymbol(const QString& Value) const;
    void Clear();

private:
    std::vector<std::unique_ptr<TFormulCollection>> FItems;
};

// Instance classes by name, filled by explicit registration functions. A factory makes the instance
// of the collection's kind for a person, or nothing.
using TPITFormulFactory = std::function<std::unique_ptr<TPITFormul>(TFormulCollection*, TKogoDanePIT)>;
// HelpGUID: the help page of the class's forms that the assistant links to (empty: none).
void RegisterFormClass(const QString& ClassName, TPITFormulFactory Factory,
                       const QString& HelpGUID = QString());
TPITFormulFactory FindFormClass(const QString& ClassName);
QString FindFormClassHelpGUID(const QString& ClassName);

enum TFormatAction { faAdd, faRemove };

// --- Answer types of the per-box screen rules (the year's rule classes fill them) ---
enum TListType {
    ltNull, ltUS, ltUSNaczelnik, ltKraj, ltKrajWithoutPolska, ltKodKraju, ltKodKrajuWithoutPolska, ltKrajUE,
    ltKrajUEWithoutPolska, ltKodKrajuUE, ltKodKrajuUEWithoutPolska, ltKodKrajuPITTP, ltKodKrajuWydaniaISOMf,
    ltKrajWydaniaISOMf, ltKodKrajuWydaniaISOMfWithoutPolska, ltKrajWydaniaISOMfWithoutPolska, ltWojewodztwo,
    ltPowiat, ltGmina, ltSSE, ltSSERodzajKosztu, ltTypIdentyfikatoraOsoby, ltOPP, ltNumerWyboruDSPR, ltUSOSDP,
    ltRodzajDokumentuTozsamosci, ltNazwaOrganuProwadzacegoEwidencjeLubRejestr, ltNazwaEwidencjiLubRejestru,
    ltRodzajID, ltWaluty
};
enum TFormulTooltipType { fttNull, fttCalendar, fttNote, fttSumator, fttYear, fttList, fttMonth };
enum TFormulTextAlign { ftaDefault, ftaLeft, ftaCenter, ftaRight };
struct TIntegerRecord {
    int Value = 0;
    bool Empty = true;
};
struct TCurrencyRecord {
    Currency Value;
    bool FEmpty = true;
};
struct TFormulSendNameRecord {
    QString Symbol, Alias, Caption;
    static TFormulSendNameRecord Create(const QString& Symbol, const QString& Alias, const QString& Caption) {
        return {Symbol, Alias, Caption};
    }
    bool IsEmpty() const { return Symbol.isEmpty() && Alias.isEmpty() && Caption.isEmpty(); }
    void Clear() { *this = {}; }
};
struct TIMGHelpRecord {
    QString Title;
    QStringList IMGFiles;
    bool IsEmpty() const { return Title.isEmpty() && IMGFiles.isEmpty(); }
};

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

    // Visual options kept in "FORMULOPTIONS".
    struct TVisual {
        bool DefaultFont = true;
        QString FontFamilly;
        QString FontStyles = QStringLiteral(",,,");
        int FontColor = 0;
        bool PrzekreslaniePustych = false, PrzekreslaniePustychNaEkranie = false;
        int PrzekreslaniePustychEnum = 0;
    };
    TVisual& FormulVisualProperty() { return FVisual; }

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
    virtual bool VisibleBackgroundField(const QString& Analytic) { return true; }
    virtual TListType GetListType(const QString& Analytic) { return ltNull; }
    virtual void GetAdresRefFields(const QString& Analytic, QStringList& Fields) {}
    virtual TFormulTooltipType GetTooltipType(const QString& Analytic) { return fttNull; }
    virtual TFormulTextAlign TextAlign(const QString& Analytic, bool SubField) { return ftaDefault; }
    virtual QString OPPMessage() { return {}; }
    virtual TIntegerRecord GetFieldMaxLength(const QString& Analytic) { return {}; }
    virtual bool GetIsFieldEnabled(const QString& Analytic) { return true; }
    // Whether the forms tree shows the instance.
    virtual bool GetVisibleOnTreeView() { return true; }
    // Picture help of a box (empty record: none).
    virtual TIMGHelpRecord IMGHelp(const QString& Analytic) { return {}; }
    // --- end of the per-box screen rules ---

    QString FilterFieldText(const QString& Analytic, const QString& Value);
    virtual bool GetOverrideUpperCaseTexts(const QString& Analytic) { return false; }
    virtual bool GetIgnoreUpperCase(const QString& Analytic) { return false; }
    QString GetUpperCaseText(const QString& Analytic, const QString& Text);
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
    TVisual FVisual;
    TNotifyEventList FOnUpperCaseTextsChange;
    TTimeStamp FEditAfterSendTimeStamp{QStringLiteral("EDITAFTERSENDDATESTAMP")};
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

private:
    TRozliczenie* FRozliczenie;
    TPITFormul* FOwnerFormul;
    const TFormulNameRecord* FFormulName;
    QString FPITFormulClass;
    bool FFormularzWejsciowy;
    std::vector<std::unique_ptr<TPITFormul>> FFormulCollection;
    bool FXMLLoading = false;
};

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
