#pragma once
// The person's advances on the scale: per income source what the engine takes from the income topics and
// the advance on it, the monthly advances and the tax of art. 30g due and paid, the flat tax, the interest
// and the advances the person paid, and their sum. Each source or block is a folding section that opens
// by itself when it holds data or the person has the income topic. The income topics show the same item
// in a modal view of the sections they name.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_income.h"

#include <array>
#include <map>
#include <set>

class QLabel;

namespace uTimerInternal {
class TTimer;
}
namespace uComponents {
class TLabel;
}
namespace uAsystentControls {
class TAsystentExpander;
}

namespace uAsystentZaliczkiSkalaFrame {

// The sections a caller of the modal view asks for.
enum class TZaliczkiSkalaShowModalType {
    StosunekPracy,
    EmeryturaKraj,
    DzialGosp,
    DSPR,
    DzialOsob,
    Najem,
    PrawaAutor,
    InneZrodla,
    PodatekArt44ust1b,
    OdsetkiArt22eUst1,
    ZaliczkiArt44ust1,
    ZaliczkiArt44ust1a,
    PrzychodyZwolnioneOdPodatku
};
using TZaliczkiSkalaShowModalTypes = std::set<TZaliczkiSkalaShowModalType>;

class TAsystentZaliczkiSkalaItem;

// The wrappers of one income source's row of the engine node, owned by the item.
class TZaliczkiZrodloBase {
public:
    explicit TZaliczkiZrodloBase(TAsystentZaliczkiSkalaItem* Item) : AsystentZaliczkiSkalaItem(Item) {}
    virtual ~TZaliczkiZrodloBase() = default;
    virtual void CreateFields(IZaliczkiZrodloBase* Node);

    TAsystentZaliczkiSkalaItem* AsystentZaliczkiSkalaItem;
    TAsystentField* Przychod = nullptr;
    TAsystentField* Koszty = nullptr;
    TAsystentField* Dochod = nullptr;
    TAsystentField* Strata = nullptr;

protected:
    TAsystentField* Wrap(IAsyField* Field);
    template <class TField> TAsystentField* Wrap(const TIntfPtr<TField>& Field) {
        return Wrap(static_cast<IAsyField*>(Field.Get()));
    }
};

class TZaliczkiZrodlo : public TZaliczkiZrodloBase {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* Zaliczka = nullptr;
};

class TZaliczkiZrodloArt22Ust9 : public TZaliczkiZrodlo {
public:
    using TZaliczkiZrodlo::TZaliczkiZrodlo;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* Przychod50Proc = nullptr;
    TAsystentField* Koszty50Proc = nullptr;
};

class TZaliczkiDzialOsob : public TZaliczkiZrodlo {
public:
    using TZaliczkiZrodlo::TZaliczkiZrodlo;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* PrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TAsystentField* KosztyDzialOsobUmZlecArt13Pkt8 = nullptr;
};

class TZaliczkiInneZrodla : public TZaliczkiZrodlo {
public:
    using TZaliczkiZrodlo::TZaliczkiZrodlo;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* PrzychodAbsStazUczn = nullptr;
};

class TZaliczkiDzialGosp : public TZaliczkiZrodloBase {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* DochodDG = nullptr;
    TAsystentField* ZaliczkaNalezna = nullptr;
};

// Index 1 to 12 = month (0 unused).
using TMiesiaceFields = std::array<TAsystentField*, 13>;

class TAsystentZaliczkiSkalaItem : public uAsystentTopicFamily::TAsystentNodeItem<IZaliczkiSkala> {
public:
    TAsystentZaliczkiSkalaItem(TAsystentBaseClass* AOwner, IZaliczkiSkala* ZaliczkiSkala);
    ~TAsystentZaliczkiSkalaItem() override;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    QString Caption() override;

    // The person's advances in a modal window with the sections of Types, over the engine node of the
    // person's item (added when there is none); returns when the window closes.
    static void ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                          const TZaliczkiSkalaShowModalTypes& Types);

    IZaliczkiSkala* FZaliczkiSkala() const { return Topic(); }
    TZaliczkiSkalaShowModalTypes FZaliczkiShowModalTypes;
    TAsystentField* PrzychStosPracDotArt21Ust1Pkt148 = nullptr;
    TAsystentField* PrzychUmZlecArt13Pkt8DotArt21Ust1Pkt148 = nullptr;
    TAsystentField* PrzychPrakAbsStazUcznDotArt21Ust1Pkt148 = nullptr;
    std::unique_ptr<TZaliczkiZrodloArt22Ust9> StosunekPracy;
    std::unique_ptr<TZaliczkiZrodlo> EmeryturaKraj;
    std::unique_ptr<TZaliczkiDzialGosp> DzialGosp;
    std::unique_ptr<TZaliczkiZrodlo> DSPR;
    std::unique_ptr<TZaliczkiDzialOsob> DzialOsob;
    std::unique_ptr<TZaliczkiZrodlo> Najem;
    std::unique_ptr<TZaliczkiZrodloArt22Ust9> PrawaAutor;
    std::unique_ptr<TZaliczkiInneZrodla> InneZrodla;
    TMiesiaceFields PodatekArt44ust1b{};
    TMiesiaceFields OdsetkiArt22eUst1{};
    TMiesiaceFields ZaliczkiArt44ust1{};
    TMiesiaceFields ZaliczkiArt44ust1a{};
    TAsystentField* ZaliczkiArt44ust1Razem = nullptr;
    TMiesiaceFields NaleznPodatekArt30gM{};
    TAsystentField* NaleznPodatekArt30gMRazem = nullptr;
    TMiesiaceFields ZaplaconPodatekArt30gM{};
    TAsystentField* ZaplaconPodatekArt30gMRazem = nullptr;
    TMiesiaceFields ZaplaconZalArt44Ust1M{};
    TAsystentField* ZaplaconZalArt44Ust1MRazem = nullptr;
    TAsystentField* ZaliczkiWplacone = nullptr;
    TAsystentField* ZaliczkiWplaconePodatnik = nullptr;
    TAsystentField* ZaliczkiWplacone_DodatkDzialan_Tak = nullptr;
    TAsystentField* ZaliczkiWplacone_DodatkDzialan_Nie = nullptr;
    TAsystentField* ZaplaconPodatekArt30gCzyRowneTak = nullptr;
    TAsystentField* ZaplaconPodatekArt30gCzyRowneNie = nullptr;
    TAsystentField* ZaplaconZalArt44Ust1CzyRowneTak = nullptr;
    TAsystentField* ZaplaconZalArt44Ust1CzyRowneNie = nullptr;
};

// One collection per person in the advances group; the spouse's is added after the question about the
// spouse only.
class TAsystentZaliczkiSkalaCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TAsystentZaliczkiSkalaItem,
                                                                     IZaliczkiSkala, IZaliczkiSkalaCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
    TAsystentCollectionType CollectionType() override { return actZaliczki; }
    IZaliczkiSkalaCol* FZaliczkiSkalaCol() const { return TopicCol(); }
};

class TAsystentZaliczkiSkalaFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZaliczkiSkalaFrame(QWidget* AOwner);
    ~TAsystentZaliczkiSkalaFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

    // The form's controls by their names (none for another name or class).
    uAsystentControls::TEdit* Edit(const QString& Name) const;
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const;
    uAsystentControls::TLabel* OwnLabel(const QString& Name) const;
    QWidget* Control(const QString& Name) const;
    // A monthly grid's edit: the grid's name prefix ("ZaliczkiArt44ust1a", "NaleznPodatekArt30g" ...) and
    // the month 1 to 12.
    uAsystentControls::TEdit* MonthEdit(const QString& Grid, int Miesiac) const;
    uComponents::TLabel* Label175() const { return FLabel175; }
    uComponents::TLabel* HTMLLabel2() const { return FHTMLLabel2; }
    uComponents::TLabel* HTMLLabel3() const { return FHTMLLabel3; }
    QLabel* Label172() const { return FLabel172; }
    uComponents::TLabel* Label113() const { return FLabel113; }
    uTimerInternal::TTimer* UpdateHeightTimer() const { return FUpdateHeightTimer; }

    // The fourteen sections in the order of their headers.
    std::vector<uAsystentControls::TAsystentExpander*> Sections() const;
    uAsystentControls::TAsystentExpander* FPrzychodyZwolnioneOdPodatkuExpander = nullptr;
    uAsystentControls::TAsystentExpander* FStosunekPracyExpander = nullptr;
    uAsystentControls::TAsystentExpander* FEmeryturaExpander = nullptr;
    uAsystentControls::TAsystentExpander* FDzialGospExpander = nullptr;
    uAsystentControls::TAsystentExpander* FDSPRExpander = nullptr;
    uAsystentControls::TAsystentExpander* FDzialOsobExpander = nullptr;
    uAsystentControls::TAsystentExpander* FNajemExpander = nullptr;
    uAsystentControls::TAsystentExpander* FPrawaAutorExpander = nullptr;
    uAsystentControls::TAsystentExpander* FInneZrodlaExpander = nullptr;
    uAsystentControls::TAsystentExpander* FZaliczkiArt44ust1aExpander = nullptr;
    uAsystentControls::TAsystentExpander* FZaliczkiArt44ust1Expander = nullptr;
    uAsystentControls::TAsystentExpander* FOdsetkiArt22eUst1Expander = nullptr;
    uAsystentControls::TAsystentExpander* FPodatekArt44ust1bExpander = nullptr;
    uAsystentControls::TAsystentExpander* FSumaWplaconychZaliczek = nullptr;

    // The person's income topics, as the first update found them.
    bool FStosunekPracyExists = false;
    bool FEmeryturaExists = false;
    bool FEmeryturaZaliczkiExists = false;
    bool FDzialGospExists = false;
    bool FDSPRKsiegiExists = false;
    bool FDzialOsobExists = false;
    bool FNajemExists = false;
    bool FPrawaAutorExists = false;
    bool FInneZrodlaExists = false;
    bool FOdplatneZbycie = false;

    void ShowArt30gLegalBasis();

private:
    void BuildForm();
    uAsystentControls::TAsystentExpander* CreateSectionExpander(const QString& Text, QWidget* Layout);
    void UpdateFrameHeight(uAsystentControls::TAsystentExpander* Expander);
    void CheckSourceModules();
    void ShowModalSection(uAsystentControls::TAsystentExpander* Expander);
    void RestartHeightTimer();
    void HeightTimerTimer();
    // Whether the form set holds the scale return that the person's advances go to, without making one.
    bool PITSkalaExists() const;
    bool AnyFilled(const QStringList& Names) const;
    QStringList MonthNames(const QString& Grid, bool Razem) const;

    bool FFirstUpdate = true;
    bool FFirstUpdateModal = true;
    bool FShowModalActive = false;
    uTimerInternal::TTimer* FUpdateHeightTimer = nullptr;
    uComponents::TLabel* FLabel175 = nullptr;
    uComponents::TLabel* FHTMLLabel2 = nullptr;
    uComponents::TLabel* FHTMLLabel3 = nullptr;
    QLabel* FLabel172 = nullptr;
    uComponents::TLabel* FLabel113 = nullptr;
    // The section contents, by their layout names.
    std::map<QString, QWidget*> FLayouts;
};

void RegisterZaliczkiSkalaTopic();

} // namespace uAsystentZaliczkiSkalaFrame
