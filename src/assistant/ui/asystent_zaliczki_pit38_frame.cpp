/*
 * Ties the PIT-38 advances to the shared art. 44 ust. 1b screens. The item names the frame to
 * open, the collection hands out its captions, identifiers and topic kind from one static object,
 * and the register function offers that collection under its class name for the engine's
 * IZaliczkiPIT38Col. Fields and layout come from the base classes.
 */
#include "assistant/ui/asystent_zaliczki_pit38_frame.h"

namespace uAsystentZaliczkiPIT38Frame {

TAsystentFrameClass TAsystentZaliczkiPIT38Item::GetFrameClass() {
    return uAsystentTopicFamily::MakeTopicFrame<TAsystentZaliczkiPIT38Frame>();
}

const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& TAsystentZaliczkiPIT38Collection::Info() const {
    static const uAsystentOdliczenieTopic::TOdliczenieTopicInfo info{
        QStringLiteral("Zaliczki - PIT-38 podatnika"),
        QStringLiteral("Zaliczki - PIT-38 małżonka"),
        QStringLiteral("202CD49647C548C1A732C0FA51945EC5"),
        QStringLiteral("D02A0D8CABFE492B830A9C69B6C3AB5D"),
        zaliczki_pit38,
        QStringLiteral("\"Zaliczki PIT-38\"")};
    return info;
}

void RegisterZaliczkiPIT38Topic() {
    uAsystentTopicFamily::RegisterTopicCollection<TAsystentZaliczkiPIT38Collection, IZaliczkiPIT38Col>(
        QStringLiteral("TAsystentZaliczkiPIT38Collection"));
}

} // namespace uAsystentZaliczkiPIT38Frame
