#pragma once
// The person's advances of the PIT-36L (linear tax): the business activity and special agricultural
// production with their advance due, the monthly advances and art. 30g tax due and paid, the flat tax of
// art. 44 ust. 1b, the interest of art. 22e and the sum paid. The linear income topics show the same item
// in a modal view of the sections they name.

#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"

#include "assistant/engine/topics_business.h"

#include <array>
#include <memory>
#include <set>

class QLabel;
namespace uAsystentControls {
class TAsystentExpander;
class TCheckBox;
class TEdit;
class TLabel;
} // namespace uAsystentControls

namespace uAsystentZaliczkiPIT36LFrame {

enum TZaliczkiPIT36LShowModalType {
    DzialGosp,
    DSPR,
    PodatekArt44ust1b,
    OdsetkiArt22eUst1,
    ZaliczkiArt44ust1
};
using TZaliczkiPIT36LShowModalTypes = std::set<TZaliczkiPIT36LShowModalType>;

class TAsystentZaliczkiPIT36LItem;

// A source's row of the advances: revenue, costs, income, loss.
class TZaliczkiZrodloBase {
public:
    explicit TZaliczkiZrodloBase(TAsystentZaliczkiPIT36LItem* Item) : AsystentZaliczkiPIT36LItem(Item) {}
    virtual ~TZaliczkiZrodloBase() = default;
    virtual void CreateFields(IZaliczkiZrodloBase* Node);

    TAsystentZaliczkiPIT36LItem* AsystentZaliczkiPIT36LItem;
    TAsystentField* Przychod = nullptr;
    TAsystentField* Koszty = nullptr;
    TAsystentField* Dochod = nullptr;
    TAsystentField* Strata = nullptr;
};

// The row with the source's advance.
class TZaliczkiZrodlo : public TZaliczkiZrodloBase {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* Zaliczka = nullptr;
};

// The linear business activity's row with its advance due.
class TZaliczkiDGLiniowka : public TZaliczkiZrodloBase {
public:
    using TZaliczkiZrodloBase::TZaliczkiZrodloBase;
    void CreateFields(IZaliczkiZrodloBase* Node) override;
    TAsystentField* ZaliczkaNaleznaDG = nullptr;
};

class TAsystentZaliczkiPIT36LItem : public uAsystentTopicFamily::TAsystentNodeItem<IZaliczkiPIT36L> {
public:
    TAsystentZaliczkiPIT36LItem(TAsystentBaseClass* AOwner, IZaliczkiPIT36L* ANode);
    ~TAsystentZaliczkiPIT36LItem() override;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    QString Caption() override;

    // The person's advances in a modal window with the sections of Types, over the engine node of the
    // person's item (added when there is none); returns when the window closes.
    static void ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                          const TZaliczkiPIT36LShowModalTypes& Types);

    TZaliczkiPIT36LShowModalTypes FZaliczkiPIT36LShowModalTypes;
    // The rows live as long as the item (made before its fields, freed after them).
    std::unique_ptr<TZaliczkiDGLiniowka> DzialGosp;
    std::unique_ptr<TZaliczkiZrodlo> DSPR;
    // Index 1 to 12 = month (0 unused).
    using TMiesiace = std::array<TAsystentField*, 13>;
    TMiesiace PodatekArt44ust1b{};
    TMiesiace OdsetkiArt22eUst1{};
    TMiesiace ZaliczkiArt44ust1{};
    TAsystentField* ZaliczkiArt44ust1Razem = nullptr;
    TMiesiace NaleznPodatekArt30gM{};
    TAsystentField* NaleznPodatekArt30gMRazem = nullptr;
    TMiesiace ZaplaconPodatekArt30gM{};
    TAsystentField* ZaplaconPodatekArt30gMRazem = nullptr;
    TMiesiace ZaplaconZalArt44Ust1Pkt1M{};
    TAsystentField* ZaplaconZalArt44Ust1Pkt1Razem = nullptr;
    TAsystentField* ZaliczkiWplacone = nullptr;
    TAsystentField* ZaplaconPodatekArt30gCzyRowneTak = nullptr;
    TAsystentField* ZaplaconPodatekArt30gCzyRowneNie = nullptr;
    TAsystentField* ZaplaconZalArt44Ust1CzyRowneTak = nullptr;
    TAsystentField* ZaplaconZalArt44Ust1CzyRowneNie = nullptr;
};

class TAsystentZaliczkiPIT36LCollection
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bCollection<
          TAsystentZaliczkiPIT36LItem, IZaliczkiPIT36L, IZaliczkiPIT36LCol> {
public:
    using TAsystentZaliczkiArt44ust1bCollection::TAsystentZaliczkiArt44ust1bCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentZaliczkiPIT36LFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZaliczkiPIT36LFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    // The legal basis of art. 30g, which the links of the questions open.
    static void ShowArt30gLegalBasis();

    // The form's control of that name (none for another class).
    uAsystentControls::TEdit* Edit(const QString& Name) const;
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const;
    uAsystentControls::TLabel* Label(const QString& Name) const;
    QLabel* PlainLabel(const QString& Name) const;
    QWidget* Layout(const QString& Name) const;

    uAsystentControls::TAsystentExpander* DzialalnoscGospodarczaExpander() const {
        return FDzialalnoscGospodarczaExpander;
    }
    uAsystentControls::TAsystentExpander* DSPRExpander() const { return FDSPRExpander; }
    uAsystentControls::TAsystentExpander* ZaliczkiArt44ust1Expander() const {
        return FZaliczkiArt44ust1Expander;
    }
    uAsystentControls::TAsystentExpander* SumaWplaconychZaliczekExpander() const {
        return FSumaWplaconychZaliczek;
    }
    uAsystentControls::TAsystentExpander* PodatekArt44ust1bExpander() const {
        return FPodatekArt44ust1bExpander;
    }
    uAsystentControls::TAsystentExpander* OdsetkiArt22eUst1Expander() const {
        return FOdsetkiArt22eUst1Expander;
    }
    bool DzialalnoscGospodarczaExists() const { return FDzialalnoscGospodarczaExists; }
    bool DSPRExists() const { return FDSPRExists; }

private:
    void BuildForm();
    void CheckSourceModules();

    bool FFirstUpdate = true;
    bool FFirstUpdateModal = true;
    bool FShowModalActive = false;
    bool FDzialalnoscGospodarczaExists = false;
    bool FDSPRExists = false;
    uAsystentControls::TAsystentExpander* FDzialalnoscGospodarczaExpander = nullptr;
    uAsystentControls::TAsystentExpander* FDSPRExpander = nullptr;
    uAsystentControls::TAsystentExpander* FZaliczkiArt44ust1Expander = nullptr;
    uAsystentControls::TAsystentExpander* FSumaWplaconychZaliczek = nullptr;
    uAsystentControls::TAsystentExpander* FPodatekArt44ust1bExpander = nullptr;
    uAsystentControls::TAsystentExpander* FOdsetkiArt22eUst1Expander = nullptr;
};

void RegisterZaliczkiPIT36LTopic();

} // namespace uAsystentZaliczkiPIT36LFrame
