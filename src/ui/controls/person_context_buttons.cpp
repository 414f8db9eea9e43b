#include "ui/controls/person_context_buttons.h"

#include "ui/controls/icons_module.h"

#include "app/core.h"
#include "app/database_module.h"
#include "app/process_message_receiver.h"

#include <QKeyEvent>

#include <algorithm>

TOsobaContextButton::TOsobaContextButton(QWidget* AOwner, TKogoDanePIT KogoDane)
    : TFlatButton(AOwner), FKogoDane(KogoDane) {
    setFocusPolicy(Qt::StrongFocus);
    FLabelContainer = new QWidget(this);
    FLabelContainer->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel1 = new uComponents::TLabel(FLabelContainer);
    FLabel1->SetStyledFontSize(false);
    FLabel1->SetBold(true);
    FLabel1->SetWordWrap(false);
    FLabel1->SetAutoSize(true);
    FLabel1->SetKeyShortcut(this);
    FLabel2 = new uComponents::TLabel(FLabelContainer);
    FLabel2->SetStyledFontSize(false);
    FLabel2->SetWordWrap(false);
    FLabel2->SetAutoSize(true);
    FLabel1->OnResize = [this](uComponents::TLabel*) { UpdateCaptionWidth(); };
    FLabel2->OnResize = [this](uComponents::TLabel*) { UpdateCaptionWidth(); };
    FClearLayout = new QWidget(this);
    FClearLayout->resize(20, 20);
    FClearButton = new TFlatButtonMenuClear(FClearLayout, KitIcons().FaDelete);
    FClearButton->setGeometry(0, 0, 20, 20);
    FClearButton->OnClick = [this](QObject*) { Clear(); };
    UpdateTemoraryContext();
    UpdateCaption();
}

void TOsobaContextButton::SetContext(const QString& Value) {
    FContext = Value;
    UpdateCaption();
}

void TOsobaContextButton::PostContext(const QString& Context, int PodmiotID, int TabItemIndex) {
    FContextTabItemIndex = TabItemIndex;
    FContextPodmiotID = PodmiotID;
    FContext = Context;
    UpdateCaption();
    if (OnPost) OnPost(this);
}

void TOsobaContextButton::Clear() {
    if (FContext.isEmpty()) return;
    FContext.clear();
    FContextPodmiotID = 0;
    UpdateCaption();
    if (OnPost) OnPost(this);
}

void TOsobaContextButton::UpdateCaption() {
    FLabel1->SetText(FKogoDane == kogo_malzonka ? QStringLiteral("Małżonek:") : QStringLiteral("Podatnik:"));
    const bool set = !FContext.trimmed().isEmpty();
    FLabel2->SetText(set ? TDataBaseModule::DaneOsobyToCaption(FContext) : QStringLiteral("(wybierz)"));
    FClearLayout->setVisible(!FContext.isEmpty());
    UpdateCaptionWidth();
    if (OnUpdateCaption) OnUpdateCaption(this);
}

void TOsobaContextButton::UpdateTemoraryContext() {
    TRycoProcessMessageReceiver* r = Core ? Core->RycoProcessMessageReceiver() : nullptr;
    if (!r || r->TemporaryOsobaContext().isEmpty()) return;
    FContext = r->TakeTemporaryOsobaContext();
    UpdateCaption();
}

void TOsobaContextButton::UpdateCaptionWidth() {
    if (!FLabel1 || !FLabel2) return;
    const int w1 = FLabel1->sizeHint().width();
    const int w2 = FLabel2->sizeHint().width();
    const int w = std::max(0, std::min(w1 + 4 + w2, width() - 20));
    const int h = std::max(FLabel1->sizeHint().height(), FLabel2->sizeHint().height());
    FLabelContainer->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    FLabel1->setGeometry(0, 0, std::min(w1, w), h);
    FLabel2->setGeometry(std::min(w1 + 4, w), 0, std::max(0, w - w1 - 4), h);
    // The clear button stands below the caption, centred.
    FClearLayout->move((width() - FClearLayout->width()) / 2,
                       std::max(0, height() - FClearLayout->height() - 2));
}

void TOsobaContextButton::resizeEvent(QResizeEvent* Event) {
    TFlatButton::resizeEvent(Event);
    UpdateCaptionWidth();
}

void TOsobaContextButton::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Delete) {
        Clear();
        Event->accept();
        return;
    }
    TFlatButton::keyPressEvent(Event);
}

void TOsobaContextButton::ApplyCaptionLook() {
    ColorManager().SetObjectColor(Content()->Stroke());
    if (FLabel1 && Caption()) {
        FLabel1->SetFontColor(Caption()->FontColor());
        FLabel2->SetFontColor(Caption()->FontColor());
    }
}

void TOsobaContextButton::SetNormalStyle() {
    TFlatButton::SetNormalStyle();
    ApplyCaptionLook();
}

void TOsobaContextButton::SetFocusedStyle() {
    TFlatButton::SetFocusedStyle();
    ApplyCaptionLook();
}

void TOsobaContextButton::SetPressedStyle() {
    TFlatButton::SetPressedStyle();
    ApplyCaptionLook();
}
