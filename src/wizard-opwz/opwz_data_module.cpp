/*
 * Keeps the button pictures of the wizard windows in one lazily made object, held for the whole
 * program. The list is filled once in the constructor from the shared icon set plus a heart drawn
 * here, and is read afterwards by index.
 */
#include "wizard-opwz/opwz_data_module.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace opwz_data_module_cpp {
std::unique_ptr<TOPWZ_DataModule> gInstance;

// The organisation picture: a heart, which no icon theme of the program carries.
QImage Heart() {
    QImage i(24, 24, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x30));
    QPainterPath path;
    path.moveTo(12, 21);
    // The right half mirrors the left about x = 12: control points at x 2 and 7 on one side answer
    // 22 and 17 on the other.
    path.cubicTo(2, 14, 2, 5, 7, 4);
    path.cubicTo(10, 3.5, 12, 6, 12, 8);
    path.cubicTo(12, 6, 14, 3.5, 17, 4);
    path.cubicTo(22, 5, 22, 14, 12, 21);
    p.drawPath(path);
    return i;
}
} // namespace opwz_data_module_cpp

TOPWZ_DataModule::TOPWZ_DataModule() {
    const TIconsModule& icons = KitIcons();
    // A missing icon becomes an empty QImage, so it still takes its place and the later indexes do
    // not shift.
    auto img = [](const QImage* I) { return I ? *I : QImage(); };
    // The order must follow the im... constants of the header, since Image() looks up by position
    // alone.
    FImageList = {opwz_data_module_cpp::Heart(),
                  img(icons.Save),
                  img(icons.Letter),
                  img(icons.Forward),
                  img(icons.Print),
                  img(icons.OpenFile),
                  img(icons.Exit),
                  img(icons.ListUpGreen),
                  img(icons.GreenArrowRight),
                  img(icons.Przewodnik),
                  img(icons.Redo),
                  img(icons.Info),
                  img(icons.ListDownGreen),
                  img(icons.Letter)};
}

void TOPWZ_DataModule::Create() {
    if (!opwz_data_module_cpp::gInstance)
        opwz_data_module_cpp::gInstance = std::make_unique<TOPWZ_DataModule>();
}

TOPWZ_DataModule& TOPWZ_DataModule::Instance() {
    Create();
    return *opwz_data_module_cpp::gInstance;
}

QImage TOPWZ_DataModule::Image(int Index) const {
    return Index >= 0 && Index < int(FImageList.size()) ? FImageList[size_t(Index)] : QImage();
}
