#pragma once
// Bases of the form model: forms, annexes, lists of repeatable forms, the form set at the root, and the
// person-bound variants that know whether their data are the taxpayer's or the spouse's.

#include "calc/framework/application_type.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/node_tree.h"

#include <QHash>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

// The object tells the person its data belong to.
class IKogoDane {
public:
    static const QUuid IID; // {DADCE826-0DAE-4DDD-8F8C-22B477D31783}
    virtual ~IKogoDane() = default;
    virtual TKogoDane GetKogoDane() = 0;
};

// Grammatical cases of the person words.
enum TDeklinacja : uint8_t {
    dekMianKtoCo,
    dekDopKogoCzego,
    dekCelKomuCzemu,
    dekBierKogoCo,
    dekNarzZKimZCzym,
    dekMiejOKimOCzym,
    dekWolacz
};

// A form of the form model: collects the changes of its branch and reads its own initializing bit.
class TFormularz : public TFormNode {
public:
    TFormularz(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TFormularz() override;
    void AfterConstruction() override;

    virtual QString GetVersion() { return FVersion; }
    virtual QString Description() { return GetCaption(); }
    virtual bool IsKorekta() { return false; }
    virtual bool OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() { return false; }
    bool GetInitializing() override { return FStates.Contains(s_Initialization); }

    QString Version() { return GetVersion(); }
    void SetVersion(const QString& v) { FVersion = v; }
    bool CreatedByAsystent() const { return FCreatedByAsystent; }
    void SetCreatedByAsystent(bool v) { FCreatedByAsystent = v; }
    QString UPOData() const { return FUPOData; }
    void SetUPOData(const QString& Value) { FUPOData = Value; }
    // The person of a person-bound form or annex; kdUndef for other forms.
    TKogoDane GetKogoForm();
    // Any descendant is a form.
    bool GetIsChildFormsExists() const;

protected:
    bool FCreatedByAsystent = false;
    QString FVersion;
    QString FUPOData;
};

// An annex: a form that belongs to a main form.
class TZalacznik : public TFormularz {
public:
    TZalacznik(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TZalacznik() override;
    TFormularz* FormularzGlowny() const { return GetContextMainForm(); }
};

// A list node of repeatable forms or annexes. The items are also children of the list.
class TFormulDataList : public TFormNode {
public:
    TFormulDataList(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TFormulDataList() override;

    virtual QString GetXMLTag() { return QString(); }
    // Each concrete list has its own typed adder; the base has none.
    virtual TFormNode* AddItem();
    virtual bool RemoveItem(int index);

    QString XMLTag() { return GetXMLTag(); }
    int Count();
    int GetCountWithoutCalcInvok() const { return static_cast<int>(FList.size()); }
    int CountEnabled();
    TFormNode* GetItem(int index) const { return FList.at(static_cast<size_t>(index)); }
    TFormNode* First();
    TFormNode* Last();
    int IndexOf(const TFormNode* Value) const;
    int ItemIndex(const TFormNode* pItem);

protected:
    // Root form sets bring their own settings (ownership passes to the node).
    TFormulDataList(TGlobalSettings* AOwnSettings, const QString& ACaption);
    // Appends an item created as a child of the list.
    TFormNode* AddItem(TFormNode* AItem);

    std::vector<TFormNode*> FList;
};

class TRozliczeniePodatnika : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TRozliczenieOsobySamotnieWychowujacejDziecko : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TRozliczenieMalzonkowRazem : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TRozliczenieMalzonkowOsobno : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// The settlement-kind choice of the form set: options in the order of the kinds.
class TCustomRodzajRozliczenia : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    TEnumItem* RozliczeniePodatnika = nullptr;
    TEnumItem* RozliczenieOsobySamotnieWychowujacejDziecko = nullptr;
    TEnumItem* RozliczenieMalzonkowRazem = nullptr;
    TEnumItem* RozliczenieMalzonkowOsobno = nullptr;

protected:
    void InitializeChilds() override;
};

// The form set of one settlement: root of all its forms; owns the engine state.
class TCustomZestawFormularzy : public TFormulDataList {
public:
    // Root with the base settings.
    explicit TCustomZestawFormularzy(const QString& ACaption = QString());
    // Root with a settings subclass (ownership passes to the form set).
    TCustomZestawFormularzy(TGlobalSettings* AOwnSettings, const QString& ACaption);
    ~TCustomZestawFormularzy() override;

    bool GetInitializing() override { return FStates.Contains(s_Initialization); }
    // The settlement-kind choice; the year's form set creates it.
    virtual TCustomRodzajRozliczenia* RodzajRozliczenia() { return FRodzajRozliczenia; }
    virtual bool GetAsystentAktywny() { return false; }
    virtual bool GetBuforDanychIdentyfikacyjnychAktywny() { return false; }
    virtual bool GetKomunikatyDanychIdentyfikacyjnychAktywne() { return false; }
    virtual bool GetKomunikatyNaZakladcePodsumowaniaAktywne() { return false; }
    virtual void SetBuforDanychIdentyfikacyjnychAktywny(bool) {}
    virtual void SetKomunikatyDanychIdentyfikacyjnychAktywne(bool) {}
    virtual void SetKomunikatyNaZakladcePodsumowaniaAktywne(bool) {}
    virtual void SetAsystentAktywny(bool) {}
    bool KomunikatyDanychIdentyfikacyjnychAktywne() { return GetKomunikatyDanychIdentyfikacyjnychAktywne(); }
    TApplicationType ApplicationType() const { return GetApplicationType(); }

protected:
    TCustomRodzajRozliczenia* FRodzajRozliczenia = nullptr;
};

// A group of boxes of one person.
class TFormulKogoData : public TFormNode, public IKogoDane {
public:
    TFormulKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                    const QString& ACaption = QString(), bool AEnable = true);
    // The person comes from the nearest person-bound ancestor.
    explicit TFormulKogoData(TFormNode* AParent, const QString& ACaption = QString(), bool AEnabled = true);
    ~TFormulKogoData() override;

    TKogoDane GetKogoDane() override { return FKogoDane; }
    TKogoDane KogoDane() { return FKogoDane; }
    void SetKogoDane(TKogoDane v) { FKogoDane = v; }
    bool PodatnikOnForm() const { return FPodatnikOnForm; }
    TKogoDane GetMalzonek() const { return FKogoDane == kdPod ? kdMal : kdPod; }
    TKogoDane Malzonek() const { return GetMalzonek(); }
    QString PodatnikCaption(TDeklinacja pDeklinacja) const;
    void* QueryInterface(const QUuid& pIID) override;

protected:
    TKogoDane FKogoDane = kdUndef;
    bool FPodatnikOnForm = false;
};

// A form of one person.
class TCustomFormularzKogoData : public TFormularz, public IKogoDane {
public:
    TCustomFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
                             bool AEnable = true, pugi::xml_node_struct* pNode = nullptr);
    explicit TCustomFormularzKogoData(TFormNode* AParent, const QString& ACaption = QString(),
                                      bool AEnabled = true);
    void AfterConstruction() override;

    TKogoDane GetKogoDane() override { return FKogoDane; }
    TKogoDane KogoDane() { return FKogoDane; }
    virtual QString SymbolFormularza() { return QString(); }
    virtual void RecreateZalaczniki() {}
    // The element the form is being loaded from: set until its construction has finished.
    pugi::xml_node LoadingNode() const;
    QString Description() override;
    void* QueryInterface(const QUuid& pIID) override;
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;

protected:
    TKogoDane FKogoDane = kdUndef;
    pugi::xml_node_struct* FNode = nullptr; // element to load from, kept until AfterConstruction
};

// An annex of one person.
class TCustomZalacznikKogoData : public TZalacznik, public IKogoDane {
public:
    TCustomZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption = QString(),
                             bool AEnable = true, pugi::xml_node_struct* pNode = nullptr);
    explicit TCustomZalacznikKogoData(TFormNode* AParent, const QString& ACaption = QString(),
                                      bool AEnabled = true);

    TKogoDane GetKogoDane() override { return FKogoDane; }
    TKogoDane KogoDane() { return FKogoDane; }
    virtual void RecreateZalaczniki(const pugi::xml_node& pNode) {}
    QString Description() override;
    void* QueryInterface(const QUuid& pIID) override;
    pugi::xml_node CreateNode(pugi::xml_node& pParent) override;
    void LoadFromNode(const pugi::xml_node& pNode, int pOfset = 0) override;

protected:
    TKogoDane FKogoDane = kdUndef;
};

// Nodes kept in insertion order and found by their number.
class TCustomObjectList : public TMainInterfacedObject {
public:
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // -1 (and nothing added) when a node of the same number is present; otherwise its position.
    int Add(TFormNode* obj);
    bool Find(const QString& SID, int& i) const;
    TFormNode* GetItems(int index) const { return FList.at(static_cast<size_t>(index)); }

private:
    QHash<QString, int> FSortList;
    std::vector<TFormNode*> FList;
};

// The text of a person-bound description suffix for the settlement kind of the node's form set.
QString KogoDaneDescription(TFormNode* pNode, const QString& pCaption, TKogoDane pKogo);
