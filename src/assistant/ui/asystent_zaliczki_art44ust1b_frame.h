#pragma once
// What the twin advance topics of the PIT-38 and the PIT-39 share: per person one item with the flat tax
// of art. 44 ust. 1b month by month, shown in one folding section that each new frame opens by itself.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include <array>
#include <functional>

namespace Ui {
class TAsystentZaliczkiArt44ust1bFrame;
}
namespace uAsystentControls {
class TAsystentExpander;
}

namespace uAsystentZaliczkiArt44ust1bFrame {

// The twelve month answers, index 1 to 12 = month (0 unused).
struct TZaliczkiArt44ust1bFields {
    std::array<TAsystentField*, 13> PodatekArt44ust1b{};
};

template <class TNode>
class TAsystentZaliczkiArt44ust1bItem : public uAsystentTopicFamily::TAsystentNodeItem<TNode>,
                                        public TZaliczkiArt44ust1bFields {
public:
    using uAsystentTopicFamily::TAsystentNodeItem<TNode>::TAsystentNodeItem;
    void CreateFields() override {
        uAsystentTopicFamily::TAsystentNodeItem<TNode>::CreateFields();
        PodatekArt44ust1b.fill(nullptr);
        if (!this->FTopic) return;
        for (int m = 1; m <= 12; ++m)
            PodatekArt44ust1b[size_t(m)] = this->AddField(this->FTopic->GetPodatekArt44ust1b(TMiesiac(m)));
    }
};

// One collection per person in the advances group; the spouse's item is refused for a deceased spouse
// before the question about the spouse is asked.
template <class TItem, class TNode, class TCol>
class TAsystentZaliczkiArt44ust1bCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TItem, TNode, TCol> {
public:
    using uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TItem, TNode,
                                                                  TCol>::TAsystentOdliczenieCollection;
    TAsystentCollectionType CollectionType() override { return actZaliczki; }
    TAsystentItem* CreateNewItem() override {
        if (this->FKogo == kdMal)
            if (uAsystent::TAsystent* a = this->Asystent();
                a && !a->ShowDialogMantis0005927a(this->ItemCaption()))
                return nullptr;
        return uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TItem, TNode, TCol>::CreateNewItem();
    }
};

// A folding section in the frame's client area with Layout as its content, below the sections made before;
// it starts folded unless Fold is false.
uAsystentControls::TAsystentExpander* CreateSectionExpander(TAsystentBaseFrame* Frame, const QString& Text,
                                                            QWidget* Layout, int TopBarHeight = 25,
                                                            bool Fold = true);
// A section of a modal view: open, and the user cannot fold it.
void ShowModalSection(uAsystentControls::TAsystentExpander* Expander);
// Shows or hides a section with its place in the frame.
void SetSectionVisible(uAsystentControls::TAsystentExpander* Expander, bool Visible);
// The modal view of a person's advances: the person's item of the advances collection that IsCollection
// accepts (added when there is none) gives its engine node to a temporary item that MakeItem creates, owned
// by the caller's item and marked modal; its frame is shown in a modal window, and the temporary item and
// the tree's update lock go when the window closes. Nothing happens without a caller, a collection or an
// item.
void ShowModalItem(TAsystentItem* AsystentItem, TKogoDane Kogo,
                   const std::function<bool(TAsystentCollection*)>& IsCollection,
                   const std::function<TAsystentItem*(TAsystentItem* Owner, TAsystentItem* Own)>& MakeItem);
// After a section was folded or opened: the frame takes its new height and an opened section that reaches
// below the assistant's scroll box is scrolled up to its bottom edge.
void UpdateFrameHeight(TAsystentBaseFrame* Frame, uAsystentControls::TAsystentExpander* Expander);

class TAsystentZaliczkiArt44ust1bFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZaliczkiArt44ust1bFrame(QWidget* AOwner);
    ~TAsystentZaliczkiArt44ust1bFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

    // The month's edit, 1 to 12.
    uAsystentControls::TEdit* PodatekArt44ust1b(int Miesiac) const;
    uAsystentControls::TLabel* LInfo6() const;
    QWidget* LPodatekArt44ust1b() const;
    uAsystentControls::TAsystentExpander* PodatekArt44ust1bExpander() const {
        return FPodatekArt44ust1bExpander;
    }

private:
    std::unique_ptr<Ui::TAsystentZaliczkiArt44ust1bFrame> FUi;
    bool FFirstUpdate = true;
    uAsystentControls::TAsystentExpander* FPodatekArt44ust1bExpander = nullptr;
};

} // namespace uAsystentZaliczkiArt44ust1bFrame
