/*
 * Ties the summary's edits, memos and check boxes to data transfer items: UpdateControl loads an
 * item's value into its control and Post writes it back. A posted value goes on to
 * CalculateAfterPost, which recalculates and can then reload the other edits and check boxes of
 * the same main window, so a change in one box shows in the rest. Hover and focus are kept as a
 * small state set per control; it picks the fill colour and, through one timer, decides when
 * callouts appear or vanish. A global list of unowned pointers serves the functions that reload,
 * lock, unlock and search the controls, so a constructor has to run InitControl and the matching
 * destructor DoneControl.
 */
#include "summary/summary_controls.h"
#include "calc/framework/text_values.h"

#include "app/rozliczenie_core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "calc/framework/clock.h"
#include "calc/framework/dictionary_module.h"
#include "settlement/rozliczenie.h"
#include "settlement/value_text.h"
#include "summary/summary_callouts.h"
#include "summary/summary_section_base.h"
#include "transfer/year/data_transfer_set.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/focus_next_control.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_tooltip_calendar_form.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/sumator_text.h"
#include "ui/main/main_form.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cmath>

namespace summary_controls {

using namespace uPodsumowanieBaseFrame_2022;

constexpr TAlphaColor ContentStrokeColor = 0xFFA9A9A9;
constexpr TAlphaColor DefaultForeground = 0xFF00008B;
// Day zero of the date numbers that items hold: 1 is 31 December 1899 and 45292 is 1 January 2024.
const QDate DateBase(1899, 12, 30);

// Holds plain pointers without owning them. InitControl appends a control and DoneControl takes it
// out, so an entry is valid exactly between those two calls.
std::vector<TPodsumowanieControl*> gControls;
std::vector<TMessageCalloutPanel*> gMessageCallouts;
std::vector<TTooltipCalloutPanel*> gTooltipCallouts;

// A null item and a text made only of blanks both count as having no sumator. The blank case
// matters because a single space is what Post and SumatorClick write to clear it.
bool HasSumator(IDataTransferItem* Item) {
    return Item && !Item->GetSumatorObliczeniowki().trimmed().isEmpty();
}

bool IsNumberType(IDataTransferItem* Item) {
    const TDataTransferType t = Item->DataType();
    return t == dtt_Currency || t == dtt_Integer || t == dtt_Float;
}

// The colour of the control's state: hover, focus, the weight of the box's findings, else the box's own.
TAlphaColor StateColor(const TControlStates& States, IDataTransferItem* Item, uMainForm::TMainForm* Main,
                       bool Messages) {
    TAlphaColor c = 0;
    // The hover colour is for hover alone, so a box that is hovered and focused at once takes the
    // focus colour instead. Item must not be null here; the callers test it first.
    if (States.Only(csMouseOver))
        c = FieldColorMouseOver;
    else if (States.Contains(csFocused))
        c = FieldColorFocused;
    else if (Messages && Main && Main->RozliczenieCore())
        c = GetMessageTypeBackgroundFieldColor(Main->RozliczenieCore()->GetHighestErrorItem(Item));
    // Zero means that nothing above chose a colour: the box is idle and either messages are off,
    // there is no core, or the weight lookup gave no colour.
    if (c == 0) c = Item->IsResultField() ? FieldColorReadOnly : FieldColorNormal;
    return c;
}

// Shows a failed post and lets the user go on with the text as typed.
void ShowPostError(QWidget* Control, const QString& Text) {
    TMessageBoxForm::Show(Control, ApplicationTitle(), Text, KitIcons().Warning,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), true, true, true)});
}

// Does nothing when the pointer is not in the list.
template <class T> void RemoveFrom(std::vector<T*>& List, T* Item) {
    std::erase(List, Item);
}

} // namespace summary_controls

using namespace summary_controls;

// The function object is created on the first call, so it can be assigned from another unit's
// start-up code whatever the order of initialisation. It stays empty until somebody assigns it,
// which is why CalculateAfterPost tests it before calling.
std::function<IPodsumowanieAsystent*(TMainFormBase*)>& PodsumowanieAsystentProvider() {
    static std::function<IPodsumowanieAsystent*(TMainFormBase*)> provider;
    return provider;
}

namespace uPodsumowanieBaseFrame_2022 {

std::vector<TPodsumowanieControl*>& PodsumowanieControlList() {
    return gControls;
}
std::vector<TMessageCalloutPanel*>& MessageCalloutPanelList() {
    return gMessageCallouts;
}
std::vector<TTooltipCalloutPanel*>& TooltipCalloutPanelList() {
    return gTooltipCallouts;
}

// ----- what the three share -----

TPodsumowanieControl::~TPodsumowanieControl() = default;

// Looks up the main window and the enclosing frame as they are at construction time; a later
// change of parent is not followed here. Self has to be the widget part of this same object.
void TPodsumowanieControl::InitControl(QWidget* Self) {
    FSelf = Self;
    FMainForm = uMainForm::TMainForm::FindMainFormByOwner(Self);
    FOwnerForm = FMainForm;
    // Stops at the first match, so with nested frames the control registers with the innermost
    // one.
    for (QWidget* w = Self->parentWidget(); w; w = w->parentWidget())
        if (auto* f = dynamic_cast<TPodsumowanieBaseFrame_2022*>(w)) {
            FParentPodsumowanieFrame = f;
            break;
        }
    // The timer is a child of the widget and goes away with it, so DoneControl only has to stop
    // it.
    FMessageCalloutPanelShowTimer = new uTimerInternal::TTimer(Self);
    FMessageCalloutPanelShowTimer->setInterval(500);
    FMessageCalloutPanelShowTimer->stop();
    QObject::connect(FMessageCalloutPanelShowTimer, &QTimer::timeout, Self,
                     [this] { MessageCalloutPanelShowTimerTimer(); });
    gControls.push_back(this);
    if (FMainForm) {
        auto& tabs = FMainForm->PodsumowanieTabControlList();
        // Guarded entries turn null when their widget dies. Dropping them before each append keeps
        // the window's list from growing as sections are rebuilt.
        std::erase_if(tabs, [](const QPointer<QWidget>& w) { return !w; });
        tabs.emplace_back(Self);
    }
    if (FParentPodsumowanieFrame) FParentPodsumowanieFrame->ControlList().push_back(this);
}

// Runs from the destructors of the concrete classes, while the widget part still exists. The
// control leaves the lists before its callouts are deleted, so a walk over the lists started by
// that deletion no longer finds it.
void TPodsumowanieControl::DoneControl() {
    // The main window's list holds guarded entries: they empty themselves.
    if (FParentPodsumowanieFrame) RemoveFrom(FParentPodsumowanieFrame->ControlList(), this);
    RemoveFrom(gControls, this);
    FAnalyticInternal.reset();
    if (FMessageCalloutPanelShowTimer) FMessageCalloutPanelShowTimer->stop();
    try {
        delete FMessageCalloutPanel;
    } catch (...) {
    }
    FMessageCalloutPanel = nullptr;
    try {
        delete FTooltipCalloutPanel;
    } catch (...) {
    }
    FTooltipCalloutPanel = nullptr;
    FDataTransferItem = nullptr;
}

// Opens every enclosing frame up the parent chain, not just the nearest, because a widget inside a
// collapsed section is not visible and could not take the focus.
void TPodsumowanieControl::SetFocus() {
    for (QWidget* w = Widget()->parentWidget(); w; w = w->parentWidget())
        if (auto* f = dynamic_cast<TPodsumowanieBaseFrame_2022*>(w)) f->SetExpanded(true);
    Widget()->setFocus(Qt::OtherFocusReason);
}

void TPodsumowanieControl::SetDataTransferItem(IDataTransferItem* Value) {
    FDataTransferItem = TIntfPtr<IDataTransferItem>(Value);
    UpdateControl();
}

void TPodsumowanieControl::SetDataTransferMessagesEnabled(bool Value) {
    FDataTransferMessagesEnabled = Value;
    UpdateColor();
}

// The list is created with the first fragment, so a null list means that the control has none. The
// order of the calls matters: FocusPodsumowanieControlByItem tries earlier fragments before later
// ones.
void TPodsumowanieControl::AddAnalyticInternal(const QString& Analytic) {
    if (!FAnalyticInternal) FAnalyticInternal = std::make_unique<QStringList>();
    FAnalyticInternal->append(Analytic);
}

// Lets go of a callout that is being destroyed from elsewhere, so that the next show or
// DoneControl does not delete it a second time. Only addresses are compared; the callout itself is
// not used.
void TPodsumowanieControl::CalloutDestroyed(QObject* Callout) {
    if (static_cast<QObject*>(FMessageCalloutPanel) == Callout) FMessageCalloutPanel = nullptr;
    if (static_cast<QObject*>(FTooltipCalloutPanel) == Callout) FTooltipCalloutPanel = nullptr;
}

// The delay is whatever interval was set last: 500 ms by default, 100 when a text box gains focus,
// 1 after a post or a loss of focus.
void TPodsumowanieControl::StartMessageTimer() {
    if (FDataTransferMessagesEnabled && FMessageCalloutPanelShowTimer) FMessageCalloutPanelShowTimer->start();
}

void TPodsumowanieControl::MessageCalloutPanelShowTimerTimer() {
    ShowMessageCallout();
}

void TPodsumowanieControl::ShowMessageCallout() {
    // Stopping turns the repeating timer into a single shot, and the interval goes back to the
    // default after a caller has shortened it for one showing.
    FMessageCalloutPanelShowTimer->stop();
    FMessageCalloutPanelShowTimer->setInterval(500);
    // The old callout is removed before any test, so this method also does the hiding: if the
    // control is neither hovered nor focused, or its item has no findings, it returns with no
    // callout left.
    delete FMessageCalloutPanel;
    FMessageCalloutPanel = nullptr;
    const bool active = FControlStates.Contains(csMouseOver) || FControlStates.Contains(csFocused);
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!active || !item || item->ErrorCount() <= 0) return;
    QWidget* owner = FOwnerForm ? FOwnerForm.data() : Widget()->window();
    FMessageCalloutPanel =
        new TMessageCalloutPanel(owner, FMessageCalloutPanelShowTimer, item, this, FMainForm);
    FMessageCalloutPanel->raise();
    FMessageCalloutPanel->resize(300, FMessageCalloutPanel->height());
    FMessageCalloutPanel->SetCalloutPosition(uiplatform::TCalloutPosition::Bottom);
    FMessageCalloutPanel->Show(!FControlStates.Contains(csFocused));
}

// Recalculates after an item has changed. While the assistant is visible its own data set is
// calculated and its view refreshed; otherwise the settlement held by the core is calculated.
// SaveUndo and AskTables have an effect only on the second path.
void TPodsumowanieControl::CalculateAfterPost(bool SaveUndo, bool AskTables, bool Refresh) {
    uMainForm::TMainForm* main = FMainForm;
    TRozliczenieCore* core = main ? main->RozliczenieCore() : nullptr;
    if (main && main->AsystentVisible()) {
        const auto& provider = PodsumowanieAsystentProvider();
        if (IPodsumowanieAsystent* a = provider ? provider(main) : nullptr) {
            if (IDataTransferSet* zestaw = a->Zestaw()) zestaw->Calculate();
            a->Update();
            if (a->IsFormulVisible()) {
                if (core) core->UpdateControls();
            } else
                a->UpdateControls();
        }
    } else if (core) {
        if (TRozliczenie* r = core->Rozliczenie()) {
            // As a box of the form view: the changed settlement is a state undo goes back from.
            if (SaveUndo) r->SaveUndoRedoState(false, QString());
            r->Calculate();
        }
        core->UpdateControls();
        // The tables are asked about only while the control's owner form is the main window
        // itself.
        if (AskTables && static_cast<QWidget*>(main) == FOwnerForm.data())
            main->UpdatePodsumowanieTablesKwotyNewDilayFrame();
    }
    // The reload includes the control that has just posted, so typed text gives way to the item's
    // own formatting: an amount entered with one decimal comes back with two.
    if (Refresh && main) UpdatePodsumowanieControls(main);
}

// A callout that is already open is left alone; otherwise the wait starts afresh, so passing
// quickly over the box shows nothing.
void TPodsumowanieControl::MouseEntered() {
    FControlStates.Include(csMouseOver);
    UpdateColor();
    FMessageCalloutPanelShowTimer->stop();
    if (!FMessageCalloutPanel) StartMessageTimer();
}

// The timer is started although the pointer has gone: when it fires, ShowMessageCallout finds the
// control inactive and removes the callout. A box that still has the focus gets its callout again.
void TPodsumowanieControl::MouseLeft() {
    FControlStates.Exclude(csMouseOver);
    UpdateColor();
    FMessageCalloutPanelShowTimer->stop();
    StartMessageTimer();
}

// ----- the text controls -----

void TPodsumowanieTextControl::InitTextControl(QWidget* Self) {
    InitControl(Self);
    FStyle = CreateTextBoxStyle(Self);
    QFont f = Self->font();
    f.setPixelSize(18);
    Self->setFont(f);
    FPopupMenuControl = new TPopupMenuControl(Self);
    // The menu is rebuilt at every opening, so the enabled entries match the selection and the
    // text of that moment.
    FPopupMenuControl->OnPopup = [this](QObject*) {
        TPopupMenuControl* m = FPopupMenuControl;
        m->Clear();
        const bool sel = HasSelection();
        m->SetMenu(
            QStringLiteral("Wytnij"), sel, false, [this](QObject*) { CutSelection(); }, nullptr, nullptr,
            scCtrl | 'X');
        m->SetMenu(
            QStringLiteral("Kopiuj"), sel, false, [this](QObject*) { CopySelection(); }, nullptr, nullptr,
            scCtrl | 'C');
        m->SetMenu(
            QStringLiteral("Wklej"), true, false, [this](QObject*) { PasteText(); }, nullptr, nullptr,
            scCtrl | 'V');
        m->SetMenu(QStringLiteral("Usuń"), sel, false, [this](QObject*) { DeleteSelection(); });
        m->SetMenu(
            QStringLiteral("Zaznacz wszystko"), !PlatformText().isEmpty(), false,
            [this](QObject*) { SelectAllText(); }, nullptr, nullptr, scCtrl | 'A');
    };
}

QObject* TPodsumowanieTextControl::FindStyleResource(const QString& Name) const {
    return FStyle ? FStyle->FindStyleResource(Name) : nullptr;
}

QString TPodsumowanieTextControl::Text() const {
    QString t = PlatformText();
    if (HasSumator(FDataTransferItem.Get())) {
        // The prefix is for display only and must not reach the item. With a sumator present,
        // "SUMA=120" is read as "120"; SetText puts the prefix back, so reading and writing again
        // leaves the text as it was.
        const qsizetype at = t.indexOf(QLatin1String("SUMA="));
        if (at >= 0) t.remove(at, 5);
    }
    return t;
}

void TPodsumowanieTextControl::SetText(const QString& Value) {
    SetPlatformText(HasSumator(FDataTransferItem.Get()) ? QStringLiteral("SUMA=") + Value : Value);
}

void TPodsumowanieTextControl::AssignLastValue() {
    // Declares the remembered value valid. Until this flag is set, Post goes through even if the
    // text looks unchanged.
    FLastValueAssigned = true;
}

// Numeric items are set to the right, and the cell drawing in TEdit::paintEvent reads the same
// alignment. The cast limits this to line edits. A null value unbinds the control and empties it.
void TPodsumowanieTextControl::SetDataTransferItem(IDataTransferItem* Value) {
    FDataTransferItem = TIntfPtr<IDataTransferItem>(Value);
    if (Value && IsNumberType(Value))
        if (auto* e = dynamic_cast<QLineEdit*>(Widget())) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    UpdateControl();
}

// A value above zero turns on cell drawing: without focus the text lives in FDrawText, one
// character to a cell, and the editor itself is kept empty.
void TPodsumowanieTextControl::SetDrawMaxLength(int Value) {
    FMaxLength = Value;
    Widget()->update();
}

QString TPodsumowanieTextControl::DefaultText() const {
    return FDefaultText ? FDefaultText->Text() : QString();
}

void TPodsumowanieTextControl::SetDefaultText(const QString& Value) {
    // An empty value is ignored, so a hint that was set earlier stays.
    if (Value.isEmpty()) return;
    if (!FDefaultText) {
        FDefaultText = new uComponents::TLabel(Widget());
        FDefaultText->setObjectName(QStringLiteral("DefaultText"));
        FDefaultText->SetStyledFontSize(false);
        FDefaultText->SetFontColor(0xFF808080);
        FDefaultText->SetVertTextAlign(Qt::AlignVCenter);
        FDefaultText->setContentsMargins(5, 0, 0, 0);
        // The label lies over the editor; letting mouse events through means that a click on the
        // hint still lands in the editor.
        FDefaultText->setAttribute(Qt::WA_TransparentForMouseEvents);
        FDefaultText->setGeometry(Widget()->rect());
        QFont f = FDefaultText->font();
        f.setPixelSize(14);
        FDefaultText->setFont(f);
    }
    FDefaultText->SetText(Value);
    TextChanged();
}

void TPodsumowanieTextControl::TextChanged() {
    if (!FDefaultText) return;
    FDefaultText->setGeometry(Widget()->rect());
    // Both texts have to be empty. In cell mode the editor is empty whenever it has no focus, so
    // its text alone would show the hint on top of a drawn value.
    FDefaultText->setVisible(PlatformText().isEmpty() && FDrawText.isEmpty());
}

// Loads the item into the control. Without an item the text is cleared, while the enabled and
// read-only states stay as they were.
void TPodsumowanieTextControl::UpdateControl() {
    IDataTransferItem* item = FDataTransferItem.Get();
    QString display;
    if (item) {
        Widget()->setEnabled(item->GetEnabled());
        // Tested before the type, so that an empty amount shows as blank and not as a formatted
        // zero.
        if (item->GetIsEmpty())
            display.clear();
        else if (item->DataType() == dtt_Currency)
            display = CurrToStrF(item->GetAsCurr(), ffFixed, 2, CalcFormatSettings());
        else
            display = GetItemValueText(item);
        // An amount that comes from a sumator is changed through the sumator form, so typing over
        // it is blocked.
        SetPlatformReadOnly(HasSumator(item));
    }
    if (FMaxLength < 1)
        SetText(display);
    else {
        // In cell mode the value goes to the drawn text only; FocusGained moves it into the editor
        // when editing starts.
        FDrawText = display;
        if (FDefaultText && !FDrawText.isEmpty()) FDefaultText->hide();
    }
    // The text just loaded becomes the base for comparison, so leaving the box without typing
    // posts nothing.
    FLastValue = Text();
    FLastValueAssigned = true;
    ResetCaret();
    UpdateColor();
    Widget()->update();
}

// Writes the text into the item, then recalculates unless UpdateControls is false. Force posts
// unchanged text too. Exceptions from the item pass through to the caller; PostShowingError is the
// variant for event handlers.
void TPodsumowanieTextControl::Post(bool UpdateControls, bool Force) {
    TBusyCursorScope busy;
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) return;
    // Both sides are trimmed, so blanks added around the text are not a change.
    const bool changed = FLastValue.trimmed() != Text().trimmed();
    if (!changed && FLastValueAssigned && !Force) return;
    if (FPesel) {
        // Hyphens and spaces are dropped from the box as well as from the posted value: "12-34 56"
        // becomes "123456".
        SetText(Text().remove(u'-'));
        SetText(Text().remove(u' '));
    }
    const QString text = Text().trimmed();
    if (!text.isEmpty()) {
        if (item->DataType() == dtt_Currency) {
            Currency v;
            // Text that cannot be read as a plain amount is still handed over, as text, and the
            // item decides what to make of it.
            if (TryReadPlainAmountText(text, v))
                item->SetAsCurr(v);
            else
                item->SetAsText(text);
        } else
            SetItemValueFromText(item, text);
    } else {
        // Clearing the text does not by itself clear the value: if the sumator still adds up to
        // something other than zero, that total is written back. Only a zero total drops the
        // sumator and empties the item.
        const Currency total = KwotaFromSumatorTextEx(item->GetSumatorObliczeniowki(), 2);
        if (total != Currency())
            item->SetAsCurr(total);
        else {
            // " " is the item's order to drop its sumator; an empty text would leave it.
            item->SetSumatorObliczeniowki(QStringLiteral(" "));
            item->SetAsText(QString());
            // Set last, so that the empty mark stands whatever writing the text has done to the
            // item.
            item->SetIsEmpty(true);
        }
    }
    // Reached only once the item has taken the value. If a setter throws, the old base remains,
    // and the next Enter or loss of focus tries the post again.
    FLastValue = Text();
    FLastValueAssigned = true;
    // Leaving here lets a caller fill several boxes and recalculate once at the end, as ListClick
    // does.
    if (!UpdateControls) return;
    // A forced post of unchanged text recalculates but saves no undo state and does not ask about
    // the tables.
    CalculateAfterPost(changed, changed, true);
    UpdateColor();
    // The new value may have new findings, so the callout is refreshed almost at once instead of
    // after the usual wait.
    FMessageCalloutPanelShowTimer->setInterval(1);
    StartMessageTimer();
}

void TPodsumowanieTextControl::PostShowingError() {
    // The callers are event handlers, and Qt does not support exceptions passing through its event
    // loop; these two kinds end here as a message box.
    try {
        Post(true, false);
    } catch (const ERycoError& e) {
        ShowPostError(Widget(), e.Message());
    } catch (const std::exception& e) {
        ShowPostError(Widget(), QString::fromUtf8(e.what()));
    }
}

// Remembers the read-only state, so that a box that was read-only before the lock, such as one
// with a sumator, is still read-only after it.
void TPodsumowanieTextControl::LockControl() {
    FReadOnlyInternal = PlatformReadOnly();
    SetPlatformReadOnly(true);
}

void TPodsumowanieTextControl::UnLockControl() {
    SetPlatformReadOnly(FReadOnlyInternal);
}

void TPodsumowanieTextControl::UpdateColor() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item || !FStyle) return;
    const TAlphaColor c = StateColor(FControlStates, item, FMainForm, FDataTransferMessagesEnabled);
    if (auto* content = dynamic_cast<uiplatform::TShape*>(FindStyleResource(QStringLiteral("content1")))) {
        content->Fill()->SetColor(c);
        // Line style, stroke colour and thickness stay the same for the control's life, so they
        // are set at the first colouring only; later calls change just the fill.
        if (FFirstColorUpdate) {
            content->Fill()->SetKind(uiplatform::TBrushKind::Solid);
            content->Stroke()->SetKind(uiplatform::TBrushKind::Solid);
            if (auto* r = dynamic_cast<TFormulStyleRectangle*>(content)) r->Dash = Qt::DashLine;
            content->Stroke()->SetColor(ContentStrokeColor);
            content->Stroke()->SetThickness(1);
            FFirstColorUpdate = false;
        }
    }
    // The plain background part shows only while the control is neither hovered nor focused.
    if (auto* bg = dynamic_cast<uiplatform::TControl*>(FindStyleResource(QStringLiteral("background"))))
        bg->SetVisible(FControlStates.Empty());
    Widget()->update();
}

void TPodsumowanieTextControl::FocusGained() {
    FControlStates.Include(csFocused);
    UpdateColor();
    if (FMaxLength > 0) {
        // In cell mode the drawn text moves into the editor here. This has to come before
        // FLastValue is taken, or the base would be the empty editor and an untouched value would
        // count as changed.
        SetPlatformText(FDrawText);
        FDrawText.clear();
    }
    FLastValue = Text();
    FLastValueAssigned = true;
    if (FDataTransferItem) {
        FMessageCalloutPanelShowTimer->stop();
        FMessageCalloutPanelShowTimer->setInterval(100);
        StartMessageTimer();
    }
    // Moving through the boxes with the keyboard can reach one outside the visible part of the
    // scroll box.
    ScrollControlIntoView(Widget());
}

void TPodsumowanieTextControl::FocusLost() {
    FControlStates.Exclude(csFocused);
    UpdateColor();
    if (FDataTransferItem) {
        // Posts before the cell-mode step below, because Post reads the editor's text, and that
        // step empties the editor.
        PostShowingError();
        FMessageCalloutPanelShowTimer->stop();
        FMessageCalloutPanelShowTimer->setInterval(1);
        StartMessageTimer();
    }
    if (FMaxLength > 0) {
        FDrawText = Text();
        SetPlatformText(QString());
    }
}

void TPodsumowanieTextControl::ShowContextMenu(const QPoint& GlobalPos) {
    FPopupMenuControl->Popup(GlobalPos.x(), GlobalPos.y());
}

void TPodsumowanieTextControl::PaintStyle(QPainter& Painter, const QSize& Size) {
    // The style is laid out for the current size at each painting, so no resize handler is needed
    // for it.
    LayoutTextBoxStyle(FStyle, QSizeF(Size), 4);
    PaintFormulStyle(Painter, FStyle);
}

// ----- the edit -----

TEdit::TEdit(QWidget* AOwner) : QLineEdit(AOwner) {
    setObjectName(QStringLiteral("formuledit"));
    setFrame(false);
    QPalette p = palette();
    // A transparent base lets the style painted first in paintEvent show through under the text
    // that Qt draws afterwards.
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    InitTextControl(this);
    setTextMargins(4, 0, 4, 0);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { TextChanged(); });
}

TEdit::~TEdit() {
    // Has to be called here and not in the base destructor, since the cleanup needs the object
    // while its derived part still exists.
    DoneControl();
}

void TEdit::ResetCaret() {
    // With the cursor at the start, a value longer than the box shows its beginning.
    deselect();
    setCursorPosition(0);
}

bool TEdit::SumatorAvailable() {
    return FDataTransferItem && FDataTransferItem->DataType() == dtt_Currency && FSumatorEnabled;
}

// Extends the message callout with a second one offering the calendar, list or sumator. The old
// tooltip is deleted before the tests, so a box that is no longer active ends up without one.
void TEdit::MessageCalloutPanelShowTimerTimer() {
    ShowMessageCallout();
    delete FTooltipCalloutPanel;
    FTooltipCalloutPanel = nullptr;
    const bool list =
        FUrzadSkarbowyTooltip || FKrajTooltip || FWojewodztwoTooltip || FGminaTooltip || FPowiatTooltip;
    const bool active = FControlStates.Contains(csMouseOver) || FControlStates.Contains(csFocused);
    const bool sumator = SumatorAvailable();
    if (!(list || FCalendarTooltip || sumator) || !active || !FDataTransferItem) return;
    QWidget* owner = FOwnerForm ? FOwnerForm.data() : window();
    FTooltipCalloutPanel =
        new TTooltipCalloutPanel(owner, FMessageCalloutPanelShowTimer, FDataTransferItem.Get(), this);
    FTooltipCalloutPanel->raise();
    FTooltipCalloutPanel->SetCalloutPosition(uiplatform::TCalloutPosition::Right);
    // Handlers are attached only for the helpers that this box has, and before Show is called.
    if (FCalendarTooltip)
        FTooltipCalloutPanel->OnClickCalendarButtonVisible = [this](QObject*) { CalendarClick(); };
    if (list) FTooltipCalloutPanel->OnClickListButtonVisible = [this](QObject*) { ListClick(); };
    if (sumator) FTooltipCalloutPanel->OnClickSumatorButtonVisible = [this](QObject*) { SumatorClick(); };
    FTooltipCalloutPanel->Show(!FControlStates.Contains(csFocused));
}

void TEdit::CalendarClick() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) return;
    // An empty item opens the calendar on today; otherwise its day number is counted from
    // DateBase.
    QDate d = item->GetIsEmpty() ? RycoToday() : DateBase.addDays(qint64(item->GetAsDate()));
    if (!ShowCalendarTooltip(FMainForm ? static_cast<QObject*>(FMainForm) : this, item->GetUserSymbol(), d))
        return;
    SetText(DateToText(d));
    // Posting before the focus is given up means that FocusLost then finds the text unchanged and
    // does not post again.
    Post(true);
    clearFocus();
    if (FOwnerForm) FOwnerForm->update();
}

// Gives the box number shown by the list form. An item with its own symbol uses that; otherwise
// the person's forms in the settlement are searched for a box whose analytic path ends with one of
// this control's fragments, and the first symbol that is not empty wins.
QString TEdit::ListBoxNumber() const {
    IDataTransferItem* item = FDataTransferItem.Get();
    const QString own = item ? item->GetUserSymbol() : QString();
    if (!own.isEmpty() || !AnalyticInternal() || !FMainForm) return own;
    // A person's box of the summary is the box of the person's return that it stands for.
    TRozliczenie* r = FMainForm->RozliczenieCore()->Rozliczenie();
    for (TPITFormul* f : r ? r->AllPITFormulList() : std::vector<TPITFormul*>()) {
        IDataTransferForm* form = f->OwnerFormul() ? nullptr : f->DataTransferForm();
        // Skips forms that hang on another form, forms without data, and forms that belong to
        // another person, unless the form is shared with this one.
        if (!form || (f->Kogo() != Kogo() && !f->GetIsKogoWspolny(Kogo()))) continue;
        for (int i = 0; i < form->ItemCount(); ++i) {
            TIntfPtr<IDataTransferItem> box = form->GetItem(i);
            const QString analytic = box ? box->GetAnalytic() : QString();
            for (const QString& end : *AnalyticInternal())
                if (analytic.endsWith(end))
                    if (QString n = TFormulControl::GetFieldUserSymbol(f, box.Get()); !n.isEmpty()) return n;
        }
    }
    return own;
}

void TEdit::ListClick() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) return;
    // If more than one flag is set, the first in this order decides; the tax office list is what
    // remains when none of the four applies.
    const TListType type = FKrajTooltip          ? ltKraj
                           : FWojewodztwoTooltip ? ltWojewodztwo
                           : FGminaTooltip       ? ltGmina
                           : FPowiatTooltip      ? ltPowiat
                                                 : ltUS;
    // Stays below zero when the form reports no choice, and then nothing is written.
    int index = -1;
    QObject* owner = FMainForm ? static_cast<QObject*>(FMainForm) : this;
    if (!TFormulTooltipListForm::ShowTooltipListForm(owner, ListBoxNumber(), Text(), type, index)) return;
    TDictionaryModule* m = TFormulTooltipListForm::DictionaryModule();
    if (!m || index < 0) return;
    // Fills a related box without recalculating. The one Post(true) at the end then recalculates
    // for all of them together. A box that is not connected is skipped.
    const auto fill = [](TEdit* Edit, const QString& Value) {
        if (!Edit) return;
        Edit->SetText(Value);
        Edit->Post(false);
    };
    switch (type) {
    case ltUS: {
        if (index >= m->UrzedySkarbowe().Count()) return;
        const TDMUrzadSkarbowy* u = m->UrzedySkarbowe().GetItem(index);
        SetText(WybranoNazweUrzedu ? u->Nazwa : u->Adres);
        break;
    }
    case ltKraj:
        if (index >= m->Kraje().Count()) return;
        SetText(m->Kraje().GetItem(index)->NazwaKraju);
        break;
    case ltWojewodztwo:
        if (index >= m->Wojewodztwa().Count()) return;
        fill(FKraj, QStringLiteral("Polska"));
        SetText(m->Wojewodztwa().GetItem(index)->NazwaWojewodztwa);
        break;
    case ltPowiat: {
        if (index >= m->Powiaty().Count()) return;
        const TDMPowiat* p = m->Powiaty().GetItem(index);
        fill(FKraj, QStringLiteral("Polska"));
        fill(FWojewodztwo, p->NazwaWojewodztwa);
        SetText(p->NazwaPowiatu);
        break;
    }
    case ltGmina: {
        if (index >= m->Gminy().Count()) return;
        const TDMGmina* g = m->Gminy().GetItem(index);
        // The wider units are filled before the box itself: picking a municipality also sets the
        // country, voivodeship and county.
        fill(FKraj, QStringLiteral("Polska"));
        fill(FWojewodztwo, g->NazwaWojewodztwa);
        fill(FPowiat, g->NazwaPowiatu);
        SetText(g->NazwaGminy);
        break;
    }
    default:
        return;
    }
    Post(true);
}

// Edits the list of amounts behind a currency box. The form works on a local copy, so closing it
// without accepting leaves the item alone. Post is not used, because the text in the box is not
// the source of the value here.
void TEdit::SumatorClick() {
    TIntfPtr<IDataTransferCurr> curr = Supports<IDataTransferCurr>(FDataTransferItem.Get());
    if (!curr) return;
    QString sumator = curr->GetSumatorObliczeniowki();
    if (!TFormulTooltipSumatorForm::ShowFormModal(this, nullptr, curr->GetOutputFormat(), sumator)) return;
    // An emptied list is passed on as the single blank that orders the item to drop its sumator.
    if (sumator.isEmpty()) sumator = QStringLiteral(" ");
    curr->SetSumatorObliczeniowki(sumator);
    if (TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr) {
        if (TRozliczenie* r = core->Rozliczenie()) {
            r->SaveUndoRedoState(false, QString());
            r->Calculate();
        }
        core->UpdateControls();
    }
    if (FMainForm) UpdatePodsumowanieControls(FMainForm);
    UpdateColor();
}

void TEdit::paintEvent(QPaintEvent* Event) {
    {
        // The inner scope ends this painter before QLineEdit opens its own; two painters cannot be
        // active on one widget at a time.
        QPainter p(this);
        PaintStyle(p, size());
    }
    QLineEdit::paintEvent(Event);
    if (hasFocus() || FMaxLength <= 0 || FDrawText.isEmpty()) return;
    QPainter p(this);
    const qsizetype len = FDrawText.size();
    // The width is shared among FMaxLength cells, or among the characters if there are more of
    // them. At 220 pixels and a maximum of 11 a cell is 20 wide; 22 characters get 10 each, so the
    // text still fits.
    const double cell = len > FMaxLength ? double(width()) / double(len) : double(width()) / FMaxLength;
    // Text that is not left-aligned ends at the right edge: three characters in cells of 20 on a
    // width of 220 start at 160.
    const double x0 = (alignment() & Qt::AlignLeft) ? 0 : width() - double(len) * cell;
    QFont f(QStringLiteral("Tahoma"));
    // Qt reports -1 as the pixel size of a font that was set in points, hence the fallback.
    f.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() : 18);
    p.setFont(f);
    const auto* fg = dynamic_cast<uiplatform::TBrush*>(FindStyleResource(QStringLiteral("foreground")));
    p.setPen(QColor::fromRgba(fg ? fg->Color() : DefaultForeground));
    for (qsizetype i = 0; i < len; ++i)
        p.drawText(QRectF(x0 + double(i) * cell, 0, cell, height()), Qt::AlignCenter | Qt::TextSingleLine,
                   QString(FDrawText[i]));
}

void TEdit::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    FocusGained();
}

void TEdit::focusOutEvent(QFocusEvent* Event) {
    QLineEdit::focusOutEvent(Event);
    FocusLost();
}

void TEdit::keyPressEvent(QKeyEvent* Event) {
    // Enter posts and keeps the focus. Escape gives the focus up, and since losing it posts too,
    // the typed text is kept and not rolled back.
    QLineEdit::keyPressEvent(Event);
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
        PostShowingError();
    else if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        clearFocus();
    }
}

void TEdit::enterEvent(QEnterEvent* Event) {
    QLineEdit::enterEvent(Event);
    MouseEntered();
}

void TEdit::leaveEvent(QEvent* Event) {
    QLineEdit::leaveEvent(Event);
    MouseLeft();
}

// The base handler is not called, so Qt's standard menu does not open as well.
void TEdit::contextMenuEvent(QContextMenuEvent* Event) {
    ShowContextMenu(Event->globalPos());
    Event->accept();
}

// ----- the memo -----

TMemo::TMemo(QWidget* AOwner) : QPlainTextEdit(AOwner) {
    setObjectName(QStringLiteral("formuledit"));
    setFrameShape(QFrame::NoFrame);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    InitTextControl(this);
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
}

TMemo::~TMemo() {
    DoneControl();
}

// Leaves out the alignment step of the shared version, which concerns line edits.
void TMemo::SetDataTransferItem(IDataTransferItem* Value) {
    FDataTransferItem = TIntfPtr<IDataTransferItem>(Value);
    UpdateControl();
}

void TMemo::ResetCaret() {
    QTextCursor c(document()->firstBlock());
    setTextCursor(c);
}

void TMemo::DeleteSelection() {
    QTextCursor c = textCursor();
    c.removeSelectedText();
    setTextCursor(c);
}

void TMemo::paintEvent(QPaintEvent* Event) {
    {
        // The content of a scroll area is painted on its viewport, so the style has to go there
        // too. The painter is closed before the base class paints the text.
        QPainter p(viewport());
        PaintStyle(p, viewport()->size());
    }
    QPlainTextEdit::paintEvent(Event);
}

void TMemo::focusInEvent(QFocusEvent* Event) {
    QPlainTextEdit::focusInEvent(Event);
    FocusGained();
}

void TMemo::focusOutEvent(QFocusEvent* Event) {
    QPlainTextEdit::focusOutEvent(Event);
    FocusLost();
}

void TMemo::keyPressEvent(QKeyEvent* Event) {
    // The base class inserts the line break before the post. Since Post compares trimmed texts, a
    // break added at the very end does not count as a change.
    QPlainTextEdit::keyPressEvent(Event);
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter)
        PostShowingError();
    else if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        clearFocus();
    }
}

void TMemo::enterEvent(QEnterEvent* Event) {
    QPlainTextEdit::enterEvent(Event);
    MouseEntered();
}

void TMemo::leaveEvent(QEvent* Event) {
    QPlainTextEdit::leaveEvent(Event);
    MouseLeft();
}

void TMemo::contextMenuEvent(QContextMenuEvent* Event) {
    ShowContextMenu(Event->globalPos());
    Event->accept();
}

// ----- the check box -----

TCheckBox::TCheckBox(QWidget* AOwner) : uComponents::TCheckBox(AOwner) {
    InitControl(this);
    // The style parts are built by hand: a background and two check lines, owned by the layout.
    // They are the parts that FindStyleResource can hand out by name.
    FStyle = new uiplatform::TLayout(this);
    new TFormulStyleRectangle(FStyle, QStringLiteral("background1"));
    for (const char* name : {"lineChecked1", "lineChecked2"}) {
        auto* line = new uiplatform::TControl(FStyle);
        line->setObjectName(QString::fromLatin1(name));
        line->SetVisible(false);
    }
    // The platform's change event is the box's own; the owner's handler follows the post.
    uComponents::TCheckBox::OnChange = [this](QObject*) { Changed(); };
}

TCheckBox::~TCheckBox() {
    DoneControl();
}

// The name chooses the look: "FormulCheckbox", in any letter case, is drawn and coloured here, and
// other names leave the painting to the platform check box.
void TCheckBox::SetStyleLookup(const QString& Value) {
    FStyleLookup = Value;
    UpdateColor();
}

QObject* TCheckBox::FindStyleResource(const QString& Name) const {
    return FStyle->FindStyleResource(Name);
}

void TCheckBox::SetDataTransferItem(IDataTransferItem* Value) {
    FDataTransferItem = TIntfPtr<IDataTransferItem>(Value);
    UpdateControl();
}

void TCheckBox::Post(bool UpdateControls) {
    TBusyCursorScope busy;
    IDataTransferItem* item = FDataTransferItem.Get();
    // The lock is set while UpdateControl loads the item, so a reload does not write back. Unlike
    // the text controls, this compares nothing: a call that gets past here saves an undo state and
    // recalculates.
    if (!item || FPostLock) return;
    item->SetAsBool(isChecked());
    CalculateAfterPost(true, true, UpdateControls);
}

void TCheckBox::UpdateControl() {
    {
        // Without the lock, setChecked would raise the change event, which posts, recalculates and
        // reloads again. The former value is restored, not simply false, so a nested reload does
        // not open the lock of the outer one; the catch does the same on an exception.
        const bool was = FPostLock;
        FPostLock = true;
        try {
            if (IDataTransferItem* item = FDataTransferItem.Get()) {
                setEnabled(item->GetEnabled());
                setChecked(item->GetAsBool());
            } else
                setChecked(false);
        } catch (...) {
            FPostLock = was;
            throw;
        }
        FPostLock = was;
    }
    ApplyCheckedParts();
    // The findings may have changed with the value, so a focused box renews its callout at once.
    if (hasFocus()) MessageCalloutPanelShowTimerTimer();
    UpdateColor();
}

void TCheckBox::LockControl() {
    // Keeps the enabled state from before the lock, so a box that was disabled by its item does
    // not come back enabled.
    FEnabledInternal = isEnabled();
    setEnabled(false);
}

void TCheckBox::UnLockControl() {
    setEnabled(FEnabledInternal);
}

void TCheckBox::MessageCalloutPanelShowTimerTimer() {
    ShowMessageCallout();
}

void TCheckBox::ApplyCheckedParts() {
    const bool plain = FStyleLookup.compare(QLatin1String("FormulCheckbox"), Qt::CaseInsensitive) == 0;
    for (const char* name : {"lineChecked1", "lineChecked2"})
        if (auto* line = dynamic_cast<uiplatform::TControl*>(FindStyleResource(QString::fromLatin1(name))))
            line->SetVisible(plain && isChecked());
    update();
}

void TCheckBox::UpdateColor() {
    if (!FDataTransferItem || FStyleLookup.compare(QLatin1String("FormulCheckbox"), Qt::CaseInsensitive) != 0)
        return;
    const TAlphaColor c = StateColor(FControlStates, FDataTransferItem.Get(), FMainForm, true);
    if (auto* b = dynamic_cast<uiplatform::TShape*>(FindStyleResource(QStringLiteral("background1")))) {
        b->Fill()->SetKind(uiplatform::TBrushKind::Solid);
        b->Fill()->SetColor(c);
        b->Stroke()->SetKind(uiplatform::TBrushKind::Solid);
        b->Stroke()->SetColor(ContentStrokeColor);
    }
    ApplyCheckedParts();
}

void TCheckBox::Changed() {
    ApplyCheckedParts();
    // A reload changes nothing the owner must hear of.
    if (FPostLock) return;
    // A refused change is undone by reloading the tick from the item; without an item the new tick
    // stays.
    if (OnCanPost && !OnCanPost(this)) {
        if (FDataTransferItem) UpdateControl();
        return;
    }
    // The post comes first, so the owner's handler already sees the new value and the recalculated
    // results.
    Post(FPostUpdate);
    if (OnChange) OnChange(this);
}

void TCheckBox::LayoutStyle() {
    // The box is a square of at most 18 pixels, centred vertically: at a height of 30 it starts at
    // 6, and at a height of 12 it is 12 by 12.
    const double side = std::min<double>(height(), 18);
    const QRectF box(0, (height() - side) / 2, side, side);
    FStyle->SetBounds(QRectF(QPointF(0, 0), QSizeF(size())));
    for (uiplatform::TControl* c : FStyle->Controls())
        c->SetBounds(box);
}

void TCheckBox::resizeEvent(QResizeEvent* Event) {
    uComponents::TCheckBox::resizeEvent(Event);
    LayoutStyle();
}

void TCheckBox::paintEvent(QPaintEvent* Event) {
    if (FStyleLookup.compare(QLatin1String("FormulCheckbox"), Qt::CaseInsensitive) != 0)
        return uComponents::TCheckBox::paintEvent(Event);
    LayoutStyle();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    PaintFormulStyle(p, FStyle);
    auto* b = dynamic_cast<uiplatform::TShape*>(FindStyleResource(QStringLiteral("background1")));
    const QRectF box = b ? b->BoundsRect() : QRectF(0, 0, 18, 18);
    if (isChecked()) {
        p.setPen(QPen(QColor::fromRgba(FieldColorCheckMark), 2));
        // The mark is a cross of two diagonals, kept 3 pixels inside the box.
        p.drawLine(QPointF(box.left() + 3, box.top() + 3), QPointF(box.right() - 3, box.bottom() - 3));
        p.drawLine(QPointF(box.left() + 3, box.bottom() - 3), QPointF(box.right() - 3, box.top() + 3));
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor::fromRgba(0xFF808080), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The focus frame is drawn 1.5 pixels outside the box, so it does not cover the border.
        p.drawRect(box.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    // The caption starts 6 pixels after the box and wraps within the width that is left.
    p.drawText(QRectF(box.right() + 6, 0, width() - box.right() - 6, height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

void TCheckBox::focusInEvent(QFocusEvent* Event) {
    uComponents::TCheckBox::focusInEvent(Event);
    FControlStates.Include(csFocused);
    // With focus or without it, a check box brings its callout up to date almost at once; only
    // hovering uses the longer wait.
    FMessageCalloutPanelShowTimer->setInterval(1);
    StartMessageTimer();
    UpdateColor();
    ScrollControlIntoView(this);
}

void TCheckBox::focusOutEvent(QFocusEvent* Event) {
    uComponents::TCheckBox::focusOutEvent(Event);
    FControlStates.Exclude(csFocused);
    FMessageCalloutPanelShowTimer->setInterval(1);
    StartMessageTimer();
    UpdateColor();
}

void TCheckBox::keyPressEvent(QKeyEvent* Event) {
    // Escape is kept from the base class; other keys go on to it, including the ones that toggle
    // the box.
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        clearFocus();
        return;
    }
    uComponents::TCheckBox::keyPressEvent(Event);
}

void TCheckBox::enterEvent(QEnterEvent* Event) {
    uComponents::TCheckBox::enterEvent(Event);
    MouseEntered();
}

void TCheckBox::leaveEvent(QEvent* Event) {
    uComponents::TCheckBox::leaveEvent(Event);
    MouseLeft();
}

// ----- the scroll box -----

TPodsumowanieScrollBox::TPodsumowanieScrollBox(QWidget* AOwner) : QScrollArea(AOwner) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The sections shrink with the width and wrap their rows, so their height follows the width: a bar
    // shown only when needed would narrow them until they fit without it, and widen them again, without end.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TPodsumowanieScrollBox::scrollContentsBy(int Dx, int Dy) {
    // The base class moves the content first, so the callback finds the new positions.
    QScrollArea::scrollContentsBy(Dx, Dy);
    if (OnViewportPositionChange) OnViewportPositionChange(this);
}

// ----- the registry -----

namespace {
// The window's edits and check boxes, in the list's order (a copy: a reload may change the list).
std::vector<TPodsumowanieControl*> ControlsOf(TMainFormBase* MainForm) {
    std::vector<TPodsumowanieControl*> r;
    if (!MainForm) return r;
    // Memos are left out, so the reload, lock and search functions below do not touch them.
    for (TPodsumowanieControl* c : gControls)
        if (!c->IsMemo() && c->MainForm() && static_cast<TMainFormBase*>(c->MainForm()) == MainForm)
            r.push_back(c);
    return r;
}

// Compares addresses without using the object, so it may be asked about a control that has been
// deleted meanwhile.
bool StillListed(TPodsumowanieControl* C) {
    return std::find(gControls.begin(), gControls.end(), C) != gControls.end();
}
} // namespace

void UpdatePodsumowanieControls(TMainFormBase* MainForm) {
    // Walks over a copy and checks each pointer again, because reloading one control may destroy
    // others further along.
    for (TPodsumowanieControl* c : ControlsOf(MainForm))
        if (StillListed(c)) c->UpdateControl();
}

void UpdateCalloutPanelsPosition() {
    for (auto it = gMessageCallouts.rbegin(); it != gMessageCallouts.rend(); ++it)
        (*it)->UpdatePosition();
    for (auto it = gTooltipCallouts.rbegin(); it != gTooltipCallouts.rend(); ++it)
        (*it)->UpdatePosition();
}

void LockPodsumowanieControls(TMainFormBase* MainForm) {
    TRozliczenieCore* core = MainForm ? MainForm->RozliczenieCore() : nullptr;
    // A second lock is ignored. Otherwise the controls would record their already locked state as
    // the one to restore, and would stay locked after the unlock.
    if (!core || core->PodsumowanieControlsLock()) return;
    core->SetPodsumowanieControlsLock(true);
    for (TPodsumowanieControl* c : ControlsOf(MainForm))
        c->LockControl();
}

void UnlockPodsumowanieControls(TMainFormBase* MainForm) {
    TRozliczenieCore* core = MainForm ? MainForm->RozliczenieCore() : nullptr;
    // Does nothing unless a lock is in force, so the controls do not restore a state that was
    // never saved.
    if (!core || !core->PodsumowanieControlsLock()) return;
    core->SetPodsumowanieControlsLock(false);
    for (TPodsumowanieControl* c : ControlsOf(MainForm))
        c->UnLockControl();
}

namespace {
// Only the two matching pairs fit; an item that belongs to neither person fits no control.
bool KogoFits(TKogoDanePIT Kogo, IDataTransferItem* Item) {
    const TKogoDane_transfer k = Item->KogoDane();
    return (Kogo == kogo_podatnika && k == kdtPod) || (Kogo == kogo_malzonka && k == kdtMal);
}

// The candidate's box shows the same findings as the item: as many, and one of equal weight (and text,
// unless the item is an identification number or a tax office, whose texts name the form).
bool SameMessages(IDataTransferItem* Item, IDataTransferItem* Own, TKogoDanePIT Kogo) {
    // Two items without findings do not match either: the counts are equal, but the loop has
    // nothing to compare and the result is false. One equal pair is enough; the remaining findings
    // are not checked.
    if (!Own || Own->ErrorCount() != Item->ErrorCount()) return false;
    const QString path = Item->GetAnalytic();
    const bool anyText = KogoFits(Kogo, Item) &&
                         (path.contains(QLatin1String(".DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst")) ||
                          path.contains(QLatin1String(".DaneIdentOsFiz.IdPESELLubNIP.Tekst")) ||
                          path.contains(QLatin1String("UrzadSkarbowy.Tekst")));
    for (int i = 0; i < Item->ErrorCount(); ++i) {
        TIntfPtr<IDataTransferError> e = Item->GetError(i);
        if (!e) continue;
        for (int j = 0; j < Own->ErrorCount(); ++j) {
            TIntfPtr<IDataTransferError> o = Own->GetError(j);
            if (o && o->GetWeight() == e->GetWeight() && (anyText || o->GetText() == e->GetText()))
                return true;
        }
    }
    return false;
}
} // namespace

// Finds the control that stands for an item and focuses it; false means that none was found. A
// control bound to the item matches directly, others through their path fragments together with
// equal findings.
bool FocusPodsumowanieControlByItem(TMainFormBase* MainForm, IDataTransferItem* Item) {
    if (!Item) return false;
    const std::vector<TPodsumowanieControl*> candidates = ControlsOf(MainForm);
    const QString path = Item->GetAnalytic();
    bool fitted = false;
    // Round n tries the fragment at position n of every control, so a first fragment anywhere
    // comes before a second one. With lists of two and one fragments, rounds 0 and 1 compare and
    // round 2 finds nothing left, which ends the search.
    for (int n = 0;; ++n) {
        bool exhausted = true;
        for (TPodsumowanieControl* c : candidates) {
            bool match = c->DataTransferItem() == Item;
            const QStringList* fragments = c->AnalyticInternal();
            if (!match && fragments && n < fragments->size()) {
                exhausted = false;
                if (KogoFits(c->Kogo(), Item) && path.contains(fragments->at(n))) {
                    // Records that the path fitted even if the findings differ. The search then
                    // stops after this round and does not fall back to later fragments.
                    fitted = true;
                    match = SameMessages(Item, c->DataTransferItem(), c->Kogo());
                }
            }
            // The search ends at its first match.
            if (match) {
                c->SetFocus();
                return true;
            }
        }
        if (fitted || exhausted) return false;
    }
}

// Adds up the offsets from the control to the scrolled content, then moves the vertical bar if the
// control is not comfortably in view. Without an enclosing scroll box it does nothing.
void ScrollControlIntoView(QWidget* Control) {
    if (!Control) return;
    int y = 0;
    QWidget* w = Control;
    TPodsumowanieScrollBox* box = nullptr;
    // The climb ends at the window or after 50 levels, whichever comes first.
    for (int i = 0; i < 50 && w; ++i) {
        if (w->isWindow()) break;
        QWidget* parent = w->parentWidget();
        if (auto* b = dynamic_cast<TPodsumowanieScrollBox*>(parent)) {
            box = b;
            break;
        }
        // The viewport of the scroll box: the content's position is the scroll position.
        if (parent && dynamic_cast<TPodsumowanieScrollBox*>(parent->parentWidget()) &&
            parent == static_cast<QScrollArea*>(parent->parentWidget())->viewport()) {
            // Scrolled content lies at minus the bar's value, so the two cancel out: a position of
            // -120 with a value of 120 adds 0, and y is then measured from the top of the content.
            y += w->y() + static_cast<QScrollArea*>(parent->parentWidget())->verticalScrollBar()->value();
            box = static_cast<TPodsumowanieScrollBox*>(parent->parentWidget());
            break;
        }
        y += w->y();
        w = parent;
    }
    if (!box || !box->HScrollBar() || !box->VScrollBar()) return;
    QScrollBar* v = box->VScrollBar();
    const int visibleTop = v->value();
    const int visibleBottom = v->value() + box->viewport()->height();
    // Keeps 50 pixels free above and below. With 400 to 1000 visible, a control at 970 with a
    // height of 30 needs 1050, so the bar goes to 920. The bar itself limits values outside its
    // range.
    if (y + Control->height() + 50 > visibleBottom || y - 50 < visibleTop) v->setValue(y - 50);
}

// Gives null for a null pointer and for a widget that is not one of these controls.
TPodsumowanieControl* AsPodsumowanieControl(QWidget* Widget) {
    return dynamic_cast<TPodsumowanieControl*>(Widget);
}

} // namespace uPodsumowanieBaseFrame_2022
