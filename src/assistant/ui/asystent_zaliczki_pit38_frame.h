/*
 * Declares the item, collection and frame of one flat-tax topic on top of the shared art. 44 ust.
 * 1b classes. The item adds just the choice of frame and the collection just its descriptive data,
 * while the frame adds no members. As a type of its own, the frame can still be named by the item
 * as its frame class.
 */
#pragma once
// The person's advances of the PIT-38 (capital gains): the flat tax of art. 44 ust. 1b paid month by month.

#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"

#include "assistant/engine/topics_income_flat.h"

namespace uAsystentZaliczkiPIT38Frame {

class TAsystentZaliczkiPIT38Item
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bItem<IZaliczkiPIT38> {
public:
    using TAsystentZaliczkiArt44ust1bItem::TAsystentZaliczkiArt44ust1bItem;
    TAsystentFrameClass GetFrameClass() override;
};

class TAsystentZaliczkiPIT38Collection
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bCollection<
          TAsystentZaliczkiPIT38Item, IZaliczkiPIT38, IZaliczkiPIT38Col> {
public:
    using TAsystentZaliczkiArt44ust1bCollection::TAsystentZaliczkiArt44ust1bCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentZaliczkiPIT38Frame
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bFrame {
public:
    using TAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bFrame;
};

void RegisterZaliczkiPIT38Topic();

} // namespace uAsystentZaliczkiPIT38Frame
