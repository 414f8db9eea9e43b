/*
 * Ties the PIT-39 advances to the shared art. 44 ust. 1b screens. The item names the frame to
 * open, the collection hands out its captions, identifiers and topic kind from one static object,
 * and the register function offers that collection under its class name for the engine's
 * IZaliczkiPIT39Col. Month fields and layout are inherited.
 */
#include "assistant/ui/asystent_zaliczki_pit39_frame.h"

namespace uAsystentZaliczkiPIT39Frame {

TAsystentFrameClass TAsystentZaliczkiPIT39Item::GetFrameClass() {
    return uAsystentTopicFamily::MakeTopicFrame<TAsystentZaliczkiPIT39Frame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TAsystentZaliczkiPIT39Collection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zaliczki - PIT-39 podatnika"),
        QStringLiteral("Zaliczki - PIT-39 małżonka"),
        QStringLiteral("3249584BC0034639A385E52BF38DAFE6"),
        QStringLiteral("610422FA881846838E17EC98AFFA07DD"),
        zaliczki_PIT39,
        QStringLiteral("\"Zaliczki PIT-39\"")};
    return info;
}

void RegisterZaliczkiPIT39Topic() {
    uAsystentTopicFamily::RegisterTopicCollection<TAsystentZaliczkiPIT39Collection, IZaliczkiPIT39Col>(
        QStringLiteral("TAsystentZaliczkiPIT39Collection"));
}

} // namespace uAsystentZaliczkiPIT39Frame
