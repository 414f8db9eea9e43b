/*
 * Holds the person chosen for a settlement as text and shows it as a two-part caption inside a
 * flat button. A click prepares the chooser popup and makes this button its active one; the chosen
 * data come back through PostContext, which stores them and can tell the owner by OnPost. Changes
 * of the context end in UpdateCaption, which refills the labels, shows or hides the clear button
 * and lays both out again. The style overrides copy the base button's colours to the labels and
 * keep the button pressed while its chooser is open.
 */
#include "ui/controls/person_context_buttons.h"

#include "ui/controls/flat_progress.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/osoba_context_popup.h"

#include "app/database_module.h"
#include "app/process_message_receiver.h"
#include "app/utils/controls_host.h"
#include "app/utils/utils.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

void TOsobaCaptionLabels::Create(QWidget* Button, bool Italic, const std::function<void()>& OnResize) {
    Container = new QWidget(Button);
    // The container lies over the middle of the button; without this it would take the clicks and
    // hover meant for the button.
    Container->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1 = new uComponents::TLabel(Container);
    Label1->SetStyledFontSize(false);
    Label1->SetBold(true);
    if (Italic) {
        QFont f = Label1->font();
        f.setItalic(true);
        Label1->setFont(f);
    }
    Label2 = new uComponents::TLabel(Container);
    Label2->SetStyledFontSize(false);
    for (uComponents::TLabel* l : {Label1, Label2}) {
        l->SetWordWrap(false);
        l->SetAutoSize(true);
        l->OnResize = [OnResize](uComponents::TLabel*) { OnResize(); };
    }
}

void TOsobaCaptionLabels::Layout(QWidget* Button) {
    if (!Label1 || !Label2) return;
    const int w1 = Label1->sizeHint().width();
    const QFont f = Label2->font();
    // Rounded up, since a fraction cut off could clip the last letter.
    const int w2 = int(std::ceil(CalculateTextSize(&f, Label2->Text()).x()));
    // On a button 200 wide, labels of 60 and 150 want 210 and get 180: the first keeps 60, the
    // second is cut to 120. A button narrower than 20 gives 0 instead of a negative width.
    const int w = std::max(0, std::min(w1 + w2, Button->width() - 20));
    const int h = std::max(Label1->sizeHint().height(), Label2->sizeHint().height());
    Container->setGeometry((Button->width() - w) / 2, (Button->height() - h) / 2, w, h);
    Label1->setGeometry(0, 0, std::min(w1, w), h);
    Label2->setGeometry(std::min(w1, w), 0, std::max(0, w - w1), h);
}

TOsobaContextButton::TOsobaContextButton(QWidget* AOwner, TKogoDanePIT KogoDane)
    : TFlatButton(AOwner), FKogoDane(KogoDane) {
    setFocusPolicy(Qt::StrongFocus);
    FLabels.Create(this, false, [this] { UpdateCaptionWidth(); });
    FLabels.Label1->SetKeyShortcut(this);
    FClearLayout = new QWidget(this);
    FClearLayout->resize(20, 20);
    FClearButton = new TFlatButtonMenuClear(FClearLayout, KitIcons().FaDelete);
    FClearButton->setGeometry(0, 0, 20, 20);
    FClearButton->OnClick = [this](QObject*) { Clear(); };
    // UpdateCaption is still needed after this, as the call returns without touching the labels
    // when no context waits.
    UpdateTemoraryContext();
    UpdateCaption();
}

void TOsobaContextButton::SetContext(const QString& Value) {
    FContext = Value;
    UpdateCaption();
}

// The id and tab index are stored before the caption changes, so handlers of OnUpdateCaption and
// OnPost read values that belong together. Notify holds back OnPost alone.
void TOsobaContextButton::PostContext(const QString& Context, int PodmiotID, int TabItemIndex, bool Notify) {
    FContextTabItemIndex = TabItemIndex;
    FContextPodmiotID = PodmiotID;
    FContext = Context;
    UpdateCaption();
    if (Notify && OnPost) OnPost(this);
}

bool TOsobaContextButton::IsActive() const {
    return FOsobaContextPopup && FOsobaContextPopup->ActiveButton() == this;
}

void TOsobaContextButton::Click() {
    // Without a handler the platform button would toggle an empty hint.
    if (OnClick) TFlatButton::Click();
    if (!FOsobaContextPopup) return;
    IOsobaContextSource& source = OsobaContextSource();
    // Tested before the popup is touched: on failure the chooser keeps its former active button
    // and state.
    if (!source.CheckConnectionStability(this)) return;
    TBusyCursorScope busy;
    TOsobaContextFrame* frame = FOsobaContextPopup->OsobaContextFrame();
    FOsobaContextPopup->SetActiveButton(this);
    // A locked variant wins: OpenBR is then not even called.
    FOsobaContextPopup->SetOpenBRActive(!FLockWariant && source.OpenBR());
    const bool tabs = FOsobaContextPopup->OpenBRActive();
    // Without the office database the persons come from the program's own.
    if (!tabs && frame->TabIndex() != TOsobaContextFrame::TabRyco) {
        // Signals are held back so that this switch does not run the handlers of a tab change.
        const QSignalBlocker block(frame->TabControl1);
        frame->TabControl1->setCurrentIndex(TOsobaContextFrame::TabRyco);
    }
    FOsobaContextPopup->SetVisible(true);
    frame->Rectangle2->setVisible(tabs);
    frame->Rectangle1->Shape()->SetSides(tabs ? uiplatform::TSides(0)
                                              : uiplatform::TSides(uiplatform::sdBottom));
    frame->Rectangle1->update();
    // Comes after SetActiveButton and SetVisible because the pressed look depends on both.
    UpdateStyle();
}

void TOsobaContextButton::Clear() {
    // With nothing to clear there is no OnPost, so repeated presses of Delete do not notify the
    // owner again.
    if (FContext.isEmpty()) return;
    FContext.clear();
    FContextPodmiotID = 0;
    UpdateCaption();
    if (OnPost) OnPost(this);
}

void TOsobaContextButton::UpdateCaption() {
    FLabels.Label1->SetText(FKogoDane == kogo_malzonka ? QStringLiteral("Małżonek:")
                                                       : QStringLiteral("Podatnik:"));
    // Blanks alone count as no person in the caption; the clear button goes by the untrimmed text,
    // so such a context can still be removed.
    const bool set = !FContext.trimmed().isEmpty();
    FLabels.Label2->SetText(set ? TDataBaseModule::DaneOsobyToCaption(FContext)
                                : QStringLiteral("(wybierz)"));
    FClearLayout->setVisible(!FContext.isEmpty());
    UpdateCaptionWidth();
    if (OnUpdateCaption) OnUpdateCaption(this);
}

void TOsobaContextButton::UpdateTemoraryContext() {
    TRycoProcessMessageReceiver* r = ControlsHost() ? ControlsHost()->RycoProcessMessageReceiver() : nullptr;
    if (!r || r->TemporaryOsobaContext().isEmpty()) return;
    FContext = r->TakeTemporaryOsobaContext();
    UpdateCaption();
}

void TOsobaContextButton::UpdateCaptionWidth() {
    // A label's resize can lead here while the constructor is still creating the labels, before
    // the clear button's holder exists.
    if (!FClearLayout) return;
    FLabels.Layout(this);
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

// The labels are separate from the base button's own caption, so its colour has to be copied after
// each style change.
void TOsobaContextButton::ApplyCaptionLook() {
    ColorManager().SetObjectColor(Content()->Stroke());
    if (FLabels.Label1 && Caption()) {
        FLabels.Label1->SetFontColor(Caption()->FontColor());
        FLabels.Label2->SetFontColor(Caption()->FontColor());
    }
}

void TOsobaContextButton::ApplyActiveLook() {
    // IsActive does not look at visibility, so a hidden chooser that still names this button is
    // ruled out here.
    if (IsActive() && FOsobaContextPopup->isVisible()) TFlatButton::SetPressedStyle();
}

void TOsobaContextButton::SetNormalStyle() {
    TFlatButton::SetNormalStyle();
    ApplyCaptionLook();
    ApplyActiveLook();
}

void TOsobaContextButton::SetDisabledStyle() {
    TFlatButton::SetDisabledStyle();
    ApplyCaptionLook();
    ApplyActiveLook();
}

void TOsobaContextButton::SetMouseOverStyle() {
    TFlatButton::SetMouseOverStyle();
    ApplyCaptionLook();
    ApplyActiveLook();
}

void TOsobaContextButton::SetFocusedStyle() {
    TFlatButton::SetFocusedStyle();
    ApplyCaptionLook();
    ApplyActiveLook();
}

void TOsobaContextButton::SetPressedStyle() {
    TFlatButton::SetPressedStyle();
    ApplyCaptionLook();
}
