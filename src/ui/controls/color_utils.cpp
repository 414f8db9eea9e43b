/*
 * Supplies the program's colours: a table of looks by message type, colour arithmetic, ready
 * gradients for shapes, and the manager of the accent colour. Lookups go through one table that is
 * filled with the built-in types on first use and can be extended later. The manager holds weak
 * pointers to objects that wear the accent; a new accent recolours them first and then tells the
 * subscribers of its change list.
 */
#include "ui/controls/color_utils.h"

#include "ui/controls/kit_shapes.h"

#include <QImage>

#include <algorithm>
#include <mutex>

namespace color_utils {

// A static inside the function exists from the first call on, whatever the order in which global
// objects are built. The table comes back as it is, so readers call FillTable first.
std::vector<TMessageTypeRec>& Table() {
    static std::vector<TMessageTypeRec> table;
    return table;
}

// Works on Table() directly. Find would call FillTable again from inside call_once, which never
// returns for the same flag.
void FillTable() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& t = Table();
        t.push_back(
            TMessageTypeRec::Create(mteNote, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF3A91DE, 13, fsItalic));
        t.push_back(TMessageTypeRec::Create(mteSumator, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF0000FF, 13,
                                            fsItalic));
        t.push_back(TMessageTypeRec::Create(mteInfo, 0xFFFFFFFF, FieldColorNote, 0xFFFFFFFF, 0xFF0000FF, 13,
                                            fsItalic));
        t.push_back(TMessageTypeRec::Create(mteLow, 0xFFFFF0F0, 0xFFFFF0F0, 0xFFFFF0F0, 0xFFB21051, 13, 0));
        t.push_back(TMessageTypeRec::Create(mteMid, 0xFFFFE3C7, 0xFFFFE3C7, 0xFFFFB7A7, 0xFF000000, 13, 0));
        t.push_back(
            TMessageTypeRec::Create(mteHigh, 0xFFFF6347, 0xFFFF6347, 0xFFFFB7A7, 0xFFFFFFFF, 13, fsBold));
    });
}

// The pointer leads into the vector and may dangle after the next push_back; the callers here read
// or copy the record at once.
const TMessageTypeRec* Find(TMessageTypeEnum MessageType) {
    FillTable();
    for (const auto& r : Table())
        if (r.MessageTypeEnum == MessageType) return &r;
    return nullptr;
}

void GradientFill(uiplatform::TShape* Shape, uiplatform::TGradientStyle Style, QPointF Start, QPointF Stop,
                  std::initializer_list<uiplatform::TGradientPoint> Points) {
    // The gradient setters below pass their shape straight on, so they accept null too.
    if (!Shape) return;
    uiplatform::TBrush* fill = Shape->Fill();
    fill->Gradient().Points.assign(Points.begin(), Points.end());
    fill->SetKind(uiplatform::TBrushKind::Gradient);
    fill->Gradient().Style = Style;
    fill->Gradient().StartPosition = Start;
    fill->Gradient().StopPosition = Stop;
}

} // namespace color_utils

TAlphaColor MakeAlphaColor(uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha) {
    // The parts are widened before the shift, as a uint8_t would become a signed int and a high
    // alpha would run into its sign bit. 3A, 91, DE with alpha FF give FF3A91DE.
    return TAlphaColor(Alpha) << 24 | TAlphaColor(Red) << 16 | TAlphaColor(Green) << 8 | Blue;
}

// Replaces the alpha and does not blend: FF3A91DE with 80 gives 803A91DE.
TAlphaColor ColorWithAlpha(TAlphaColor Color, uint8_t Alpha) {
    return (Color & 0x00FFFFFF) | TAlphaColor(Alpha) << 24;
}

// Each part is clamped by itself and the alpha is kept. FF3A91DE with a Delta of 40 gives
// FF62B9FF: the blue would reach 262 and stops at 255.
TAlphaColor ChangeColorBrightness(TAlphaColor Color, int Delta) {
    const auto part = [&](int shift) {
        return uint8_t(std::clamp(int((Color >> shift) & 0xFF) + Delta, 0, 255));
    };
    return MakeAlphaColor(part(16), part(8), part(0), uint8_t(Color >> 24));
}

// Paints all pixels in one colour and keeps their transparency, so the picture serves as a mask.
// The alpha of Color itself is ignored.
void ColorizeBitmap(QImage& Bitmap, TAlphaColor Color) {
    if (Bitmap.isNull()) return;
    // The loop writes premultiplied pixels directly into memory, so the format must match: at
    // alpha 128 a red of 255 is stored as 128.
    if (Bitmap.format() != QImage::Format_ARGB32_Premultiplied)
        Bitmap.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int r = (Color >> 16) & 0xFF, g = (Color >> 8) & 0xFF, b = Color & 0xFF;
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Bitmap.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x)
            line[x] = qPremultiply(qRgba(r, g, b, qAlpha(line[x])));
    }
}

const std::vector<TMessageTypeRec>& MessageTypeRecs() {
    color_utils::FillTable();
    return color_utils::Table();
}

// The first record of a type wins. Find fills the table beforehand, so a built-in type cannot be
// replaced.
void RegisterMessageTypeRec(const TMessageTypeRec& Rec) {
    if (!color_utils::Find(Rec.MessageTypeEnum)) color_utils::Table().push_back(Rec);
}

// For an unknown type Rec keeps its former content and the result is false.
bool GetMessageTypeRec(TMessageTypeEnum MessageType, TMessageTypeRec& Rec) {
    const TMessageTypeRec* r = color_utils::Find(MessageType);
    if (r) Rec = *r;
    return r != nullptr;
}

TAlphaColor GetMessageTypeBackgroundFieldColor(TMessageTypeEnum MessageType) {
    const TMessageTypeRec* r = color_utils::Find(MessageType);
    // An unknown type gives 0, a fully transparent colour.
    return r ? r->BackgroundFieldColor : 0;
}

TAlphaColor GetMessageTypeUnfocusColor(TMessageTypeEnum MessageType) {
    const TMessageTypeRec* r = color_utils::Find(MessageType);
    return r ? r->UnfocusColor : 0;
}

// The gradient runs from y 1 to y 0, so Color1 belongs to the end at y 1.
void SetRectangleGradient(uiplatform::TShape* Rectangle, TAlphaColor Color1, TAlphaColor Color2,
                          float Offset1, float Offset2) {
    color_utils::GradientFill(Rectangle, uiplatform::TGradientStyle::Linear, {0.5, 1}, {0.5, 0},
                              {{Color1, Offset1}, {Color2, Offset2}});
}

void SetDefaultBackgroundGradient(uiplatform::TShape* Rectangle) {
    SetRectangleGradient(Rectangle, 0xFFDDE7F5, 0xFFF4FCFE, 0, 1);
}

// Of five rows the first gets a bottom line, the last a top line and those between both. A single
// row counts as the first, as Index 0 is tested before the end.
void SetSuggestionRowLook(uiplatform::TSidesRectangle* Row, bool Selected, int Index, int Count) {
    if (Selected) {
        SetDefaultBackgroundGradient(Row);
        Row->SetSides(Index == 0           ? uiplatform::sdBottom
                      : Index == Count - 1 ? uiplatform::sdTop
                                           : uiplatform::sdTop | uiplatform::sdBottom);
    } else {
        // A row selected before still has its gradient, so the kind is set back along with the
        // colour.
        Row->Fill()->SetKind(uiplatform::TBrushKind::Solid);
        Row->Fill()->SetColor(0xFFFFFFFF);
        Row->SetSides(0);
    }
}

void ApplyBackgroundStyleGradient(uiplatform::TControl* StyledControl) {
    if (!StyledControl) return;
    // A missing resource, or one that is not a rectangle, gives null from the cast and the control
    // stays as it is.
    if (auto* r = dynamic_cast<uiplatform::TRectangle*>(
            StyledControl->FindStyleResource(QStringLiteral("background"))))
        SetDefaultBackgroundGradient(r);
}

void SetSkyBlueTopGradient(uiplatform::TShape* Shape) {
    color_utils::GradientFill(Shape, uiplatform::TGradientStyle::Radial, {0.9, 0.9}, {1, 1},
                              {{0xFF87CEEB, 0}, {0xFFFFFFFF, 0.4f}});
}

void SetSkyBlueRightGradient(uiplatform::TShape* Shape) {
    color_utils::GradientFill(Shape, uiplatform::TGradientStyle::Linear, {0.2, 0}, {1, 1},
                              {{0xFFFFFFFF, 0}, {0xFF87CEEB, 1}});
}

void SetSkyBlueLeftGradient(uiplatform::TShape* Shape) {
    color_utils::GradientFill(Shape, uiplatform::TGradientStyle::Linear, {0, 0}, {0.8, 1},
                              {{0xFF87CEEB, 0}, {0xFFFFFFFF, 1}});
}

// An object is listed once at most, so a change of accent reaches it once.
void TColorManager::RegisterObject(QObject* Value) {
    if (Value && !IsRegistered(Value)) FObjectList.emplace_back(Value);
}

void TColorManager::UnregisterObject(QObject* Value) {
    if (!Value) return;
    // Entries of objects already destroyed are swept out on the same pass.
    std::erase_if(FObjectList, [&](const QPointer<QObject>& p) { return p.data() == Value || p.isNull(); });
}

bool TColorManager::IsRegistered(QObject* Value) const {
    return std::any_of(FObjectList.begin(), FObjectList.end(),
                       [&](const QPointer<QObject>& p) { return p.data() == Value; });
}

// Being equal to the current accent is what enrols an object: from then on it follows the accent.
// Any other colour takes it off the list, so the next change of accent leaves it alone.
void TColorManager::SetObjectColor(QObject* Value, TAlphaColor AColor) {
    if (!Value) return;
    if (AColor == FColor)
        RegisterObject(Value);
    else
        UnregisterObject(Value);
    ApplyObjectColor(Value, AColor);
}

// The first matching kind decides; an object of none of the three kinds is left unchanged.
void TColorManager::ApplyObjectColor(QObject* Value, TAlphaColor AColor) {
    if (auto* brush = dynamic_cast<uiplatform::TBrush*>(Value))
        brush->SetColor(AColor);
    else if (auto* image = dynamic_cast<IAccentColored*>(Value))
        image->SetAColor(AColor);
    else if (auto* text = dynamic_cast<uiplatform::ITextPresenter*>(Value))
        text->SetFontColor(AColor);
}

void TColorManager::SetColor(TAlphaColor Value) {
    if (Value == FColor) return;
    // Stored before the objects and subscribers are called, so that those asking the manager see
    // the new accent.
    FColor = Value;
    // Goes from the end, so erasing entry i moves only entries already visited.
    for (size_t i = FObjectList.size(); i-- > 0;) {
        QObject* o = FObjectList[i].data();
        try {
            // A destroyed object takes the same way out as one that fails to take the colour: its
            // entry is removed and the loop goes on.
            if (!o) throw std::exception();
            ApplyObjectColor(o, Value);
        } catch (...) {
            FObjectList.erase(FObjectList.begin() + std::ptrdiff_t(i));
        }
    }
    // Comes last, so that subscribers such as the bubbles repaint with brushes already recoloured.
    FOnChangeList.BroadCast(this);
}

TColorManager& ColorManager() {
    static TColorManager manager;
    return manager;
}
