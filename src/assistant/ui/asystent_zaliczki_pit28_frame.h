#pragma once
// The person's advances of the PIT-28 (lump sum on recorded revenue): the lump sum month by month and the
// sum paid. The income topics of the lump sum show the same item in a modal view of the months they name.

#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"

#include "assistant/engine/topics_income_flat.h"

#include <set>

namespace Ui {
class TAsystentZaliczkiPIT28Frame;
}

namespace uAsystentZaliczkiPIT28Frame {

enum TZaliczkiPIT28ShowModalType { Ryczalt };
using TZaliczkiPIT28ShowModalTypes = std::set<TZaliczkiPIT28ShowModalType>;

class TAsystentZaliczkiPIT28Item : public uAsystentTopicFamily::TAsystentNodeItem<IZaliczkiPIT28> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    QString Caption() override;

    // The person's advances in a modal window with the sections of Types, over the engine node of the
    // person's item (added when there is none); returns when the window closes.
    static void ShowModal(TAsystentItem* AsystentItem, TKogoDane Kogo,
                          const TZaliczkiPIT28ShowModalTypes& Types);

    TZaliczkiPIT28ShowModalTypes FZaliczkiPIT28ShowModalTypes;
    // Index 1 to 12 = month (0 unused).
    std::array<TAsystentField*, 13> Ryczalt{};
    TAsystentField* ZaliczkiWplacone_DodatkDzialan_Tak = nullptr;
    TAsystentField* ZaliczkiWplacone_DodatkDzialan_Nie = nullptr;
    TAsystentField* ZaliczkiWplacone = nullptr;
};

class TAsystentZaliczkiPIT28Collection
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bCollection<
          TAsystentZaliczkiPIT28Item, IZaliczkiPIT28, IZaliczkiPIT28Col> {
public:
    using TAsystentZaliczkiArt44ust1bCollection::TAsystentZaliczkiArt44ust1bCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentZaliczkiPIT28Frame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZaliczkiPIT28Frame(QWidget* AOwner);
    ~TAsystentZaliczkiPIT28Frame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    // The month's edit, 1 to 12.
    uAsystentControls::TEdit* RyczaltEdit(int Miesiac) const;
    uAsystentControls::TEdit* SumaWplaconychZaliczek() const;
    uAsystentControls::TCheckBox* DodatkDzialanTak() const;
    uAsystentControls::TCheckBox* DodatkDzialanNie() const;
    uAsystentControls::TLabel* LInfo1() const;
    uAsystentControls::TLabel* Label7() const;
    uAsystentControls::TLabel* Label119() const;
    QLabel* Label5() const;
    QLabel* Label6() const;
    QWidget* LRyczalt() const;
    uAsystentControls::TAsystentExpander* RyczaltExpander() const { return FRyczaltExpander; }
    uAsystentControls::TAsystentExpander* SumaWplaconychZaliczekExpander() const {
        return FSumaWplaconychZaliczek;
    }
    bool RyczaltExists() const { return FRyczaltExists; }

private:
    void CheckSourceModules();

    std::unique_ptr<Ui::TAsystentZaliczkiPIT28Frame> FUi;
    bool FFirstUpdate = true;
    bool FFirstUpdateModal = true;
    bool FShowModalActive = false;
    bool FRyczaltExists = false;
    uAsystentControls::TAsystentExpander* FRyczaltExpander = nullptr;
    uAsystentControls::TAsystentExpander* FSumaWplaconychZaliczek = nullptr;
};

void RegisterZaliczkiPIT28Topic();

} // namespace uAsystentZaliczkiPIT28Frame
