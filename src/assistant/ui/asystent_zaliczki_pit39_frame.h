#pragma once
// The person's advances of the PIT-39 (sale of real property): the flat tax of art. 44 ust. 1b paid month by
// month.

#include "assistant/ui/asystent_zaliczki_art44ust1b_frame.h"

#include "assistant/engine/topics_income_flat.h"

namespace uAsystentZaliczkiPIT39Frame {

class TAsystentZaliczkiPIT39Item
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bItem<IZaliczkiPIT39> {
public:
    using TAsystentZaliczkiArt44ust1bItem::TAsystentZaliczkiArt44ust1bItem;
    TAsystentFrameClass GetFrameClass() override;
};

class TAsystentZaliczkiPIT39Collection
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bCollection<
          TAsystentZaliczkiPIT39Item, IZaliczkiPIT39, IZaliczkiPIT39Col> {
public:
    using TAsystentZaliczkiArt44ust1bCollection::TAsystentZaliczkiArt44ust1bCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentZaliczkiPIT39Frame
    : public uAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bFrame {
public:
    using TAsystentZaliczkiArt44ust1bFrame::TAsystentZaliczkiArt44ust1bFrame;
};

void RegisterZaliczkiPIT39Topic();

} // namespace uAsystentZaliczkiPIT39Frame
