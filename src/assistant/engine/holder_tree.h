#pragma once
// The holder tree: the assistant finds, creates and releases the forms of a settlement only through it.
// The root wraps the data-transfer set; each child holds one return or information form (counted wrapper
// reference), and its children the form's annexes.

#include "calc/framework/calc_types.h"
#include "calc/y2022/formset/form_set.h"
#include "transfer/year/data_transfer_set.h"

#include <functional>
#include <set>
#include <vector>

class TFormularz;
class THolder;
// The scale-return kind a topic asks for is the set's own.
using TPITSkalaRodzajPowiazan = TRodzajPowiazan;

// The kind of the held form; the holder "classes" of the tree.
enum class THolderClass : uint8_t {
    None,
    THPITSkala,
    THPIT36L,
    THPIT38,
    THPIT39,
    THPIT28,
    THPIT16A,
    THPITCFC,
    THZAP3,
    THPIT11,
    THPITR,
    THPIT40A11A,
    THPIT8C,
    THPITOP,
    THAPAP,
    THDSF1,
    THNIP7,
    // annexes (they find, never create, and hold no children)
    THPITO,
    THPITB,
    THPITBR,
    THPITZ,
    THPITDS,
    THPITZG,
    THPITM,
    THPITD,
    THPIT2K,
    THPITSE,
    THPITWZ,
    THORDZU,
    THUPOA,
    THPITIP,
    THPITMIT,
    THPITPM,
    THPITNZI,
    THPITWZR,
    THPIT28B,
    THUSPW,
    THSSERA,
    THSSEA,
    THNIP7IdZagr,
    THNIP7AdrDzial,
    THNIP7RachDzial,
    // an annex with annexes of its own
    THSSER
};

class THolder {
public:
    THolder(THolder* pParent, THolderClass pClass, TIntfPtr<IDataTransferForm> pFormularz);
    virtual ~THolder();
    THolder(const THolder&) = delete;
    THolder& operator=(const THolder&) = delete;

    virtual TDataTransferSet* GetZestaw() const;
    virtual void LoadChildHolders();
    virtual THolder* FHolder(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew, int pIndex,
                             TPITSkalaRodzajPowiazan pSkalaTyp);
    THolder* FHolderLast(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew,
                         TPITSkalaRodzajPowiazan pSkalaTyp);

    THolderClass Class() const { return FClass; }
    IDataTransferForm* Formularz() const { return FFormularz.Get(); }
    TFormularz* Form() const;
    TKogoDane KogoDane() const;
    int Count() const { return static_cast<int>(FItems.size()); }
    THolder* Item(int i) const { return FItems.at(i); }
    THolder* Parent() const { return FParent; }
    TEnumRodzajRozliczenia RodzajRozliczenia() const;

    void ReleaseFormsCreatedByAssistant();
    void ReleaseAllEmptyForms();
    // Frees the holder and removes its form from the set.
    void ReleaseWithForm();
    void ClearCreatedByAssistant();

    static TKogoDane Convert(TKogoDane_transfer pKogo);
    static TKogoDanePIT ConvertToPIT(TKogoDane pKogo) {
        return pKogo == kdMal ? kogo_malzonka : kogo_podatnika;
    }
    static TDataTransfer_RodzajRozliczenia Convert(TEnumRodzajRozliczenia pKind);
    static TEnumRodzajRozliczenia Convert(TDataTransfer_RodzajRozliczenia pKind);
    static THolderClass HolderClassOfForm(IDataTransferForm* pForm);

    // The annex kinds a holder of this class loads, in loading order, and the getter of each.
    struct TAnnexKind {
        THolderClass Class;
        bool PerPerson;
        bool CanCreate;
        std::function<TIntfPtr<IDataTransferForm>(IDataTransferForm*, TKogoDanePIT, int, bool)> Get;
    };
    static const std::vector<TAnnexKind>& AnnexKinds(THolderClass pParent);

protected:
    THolder* FindHolderOfForm(IDataTransferForm* pForm) const;
    bool IsEmptyHolder(THolderClass pClass, TKogoDane pKogo);
    THolder* FParent = nullptr;
    THolderClass FClass;
    TIntfPtr<IDataTransferForm> FFormularz;
    std::vector<THolder*> FItems;
};

class THZestaw : public THolder {
public:
    explicit THZestaw(IDataTransferSet* pZestaw);
    ~THZestaw() override;

    TDataTransferSet* GetZestaw() const override;
    IDataTransferSet* Zestaw() const { return FZestaw.Get(); }
    void SetZestaw(IDataTransferSet* pZestaw);
    void LoadChildHolders() override;
    THolder* FHolder(THolderClass pHolderClass, TKogoDane pKogo, bool pCreateNew, int pIndex,
                     TPITSkalaRodzajPowiazan pSkalaTyp) override;
    THolder* PITSkala(TKogoDane pKogo) const;
    QString Translate(const QString& pClass, int pId) const;
    void UpdateAvaibleRodzajRozliczenia();
    const std::set<TEnumRodzajRozliczenia>& AvaibleRodzajRozliczenia() const { return FAvaible; }

private:
    TIntfPtr<IDataTransferSet> FZestaw;
    std::set<TEnumRodzajRozliczenia> FAvaible;
};
