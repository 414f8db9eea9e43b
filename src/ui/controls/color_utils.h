#pragma once
// The colour vocabulary of the screens: the look of each kind of finding, the field colour scheme,
// fill gradients, colour arithmetic and the keeper of the accent colour.

#include "ui/controls/uiplatform.h"

#include "app/utils/font_style.h"
#include "app/utils/message_type.h"

#include "calc/framework/notify_event_list.h"

#include <QPointer>

#include <vector>

class QImage;
namespace uiplatform {
class TSidesRectangle;
}

using uiplatform::TAlphaColor;

using TFontStyles = uint8_t;

struct TMessageTypeRec {
    TMessageTypeEnum MessageTypeEnum = mteNull;
    TAlphaColor BackGroundColor = 0;
    TAlphaColor BackgroundFieldColor = 0;
    TAlphaColor UnfocusColor = 0;
    TAlphaColor TextColor = 0;
    float FontSize = 0;
    TFontStyles FontStyles = 0;

    static TMessageTypeRec Create(TMessageTypeEnum MessageTypeEnum, TAlphaColor BackgroundColor,
                                  TAlphaColor BackgroundFieldColor, TAlphaColor UnfocusColor,
                                  TAlphaColor TextColor, float FontSize, TFontStyles FontStyles) {
        return {MessageTypeEnum, BackgroundColor, BackgroundFieldColor, UnfocusColor, TextColor,
                FontSize,        FontStyles};
    }
};

// The field colour scheme; fixed for the life of the process.
inline constexpr TAlphaColor FieldColorOK = 0xFFE4FBE4;
inline constexpr TAlphaColor FieldColorAssistant = 0xFFFFFFFF;
inline constexpr TAlphaColor FieldColorMouseOver = 0xFFFAFAD2;
inline constexpr TAlphaColor FieldColorFocused = 0xFFFFFFA0;
inline constexpr TAlphaColor FieldColorCheckMark = 0xFF000080;
inline constexpr TAlphaColor FieldColorNormal = 0xFFFFFFFF;
inline constexpr TAlphaColor FieldColorReadOnly = 0xFFD3D3D3;
inline constexpr TAlphaColor FieldColorNote = 0xFFA7EEFA;
inline constexpr TAlphaColor FieldColorSubField = 0xFFE0E0E0;
inline constexpr uint8_t FrameStyle = 1;

TAlphaColor MakeAlphaColor(uint8_t Red, uint8_t Green, uint8_t Blue, uint8_t Alpha);
TAlphaColor ColorWithAlpha(TAlphaColor Color, uint8_t Alpha);
TAlphaColor ChangeColorBrightness(TAlphaColor Color, int Delta);
// Keeps each pixel's alpha and gives it the colour's red, green and blue.
void ColorizeBitmap(QImage& Bitmap, TAlphaColor Color);

// The look table, filled with the six looks on first use.
const std::vector<TMessageTypeRec>& MessageTypeRecs();
void RegisterMessageTypeRec(const TMessageTypeRec& Rec);
bool GetMessageTypeRec(TMessageTypeEnum MessageType, TMessageTypeRec& Rec);
TAlphaColor GetMessageTypeBackgroundFieldColor(TMessageTypeEnum MessageType);
TAlphaColor GetMessageTypeUnfocusColor(TMessageTypeEnum MessageType);

void SetRectangleGradient(uiplatform::TShape* Rectangle, TAlphaColor Color1, TAlphaColor Color2,
                          float Offset1, float Offset2);
void SetDefaultBackgroundGradient(uiplatform::TShape* Rectangle);
// A suggestion row's look: the selected row (Index of Count) in the default gradient, lined above and below
// where another row touches it; the others plain white.
void SetSuggestionRowLook(uiplatform::TSidesRectangle* Row, bool Selected, int Index, int Count);
void ApplyBackgroundStyleGradient(uiplatform::TControl* StyledControl);
void SetSkyBlueTopGradient(uiplatform::TShape* Shape);
void SetSkyBlueRightGradient(uiplatform::TShape* Shape);
void SetSkyBlueLeftGradient(uiplatform::TShape* Shape);

// An object whose accent colour is a field of its own (the program's image control).
class IAccentColored {
public:
    virtual ~IAccentColored() = default;
    virtual void SetAColor(TAlphaColor Value) = 0;
};

class TColorManager {
public:
    TColorManager() = default;
    TColorManager(const TColorManager&) = delete;
    TColorManager& operator=(const TColorManager&) = delete;

    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor Value);
    TNotifyEventList& OnChangeList() { return FOnChangeList; }

    void RegisterObject(QObject* Value);
    void UnregisterObject(QObject* Value);
    bool IsRegistered(QObject* Value) const;
    int Count() const { return int(FObjectList.size()); }
    void SetObjectColor(QObject* Value) { SetObjectColor(Value, FColor); }
    void SetObjectColor(QObject* Value, TAlphaColor AColor);
    static void ApplyObjectColor(QObject* Value, TAlphaColor AColor);

private:
    TAlphaColor FColor = 0xFF2980B9;
    // Guarded: an object freed without unregistering is dropped, never touched.
    std::vector<QPointer<QObject>> FObjectList;
    TNotifyEventList FOnChangeList;
};

TColorManager& ColorManager();
