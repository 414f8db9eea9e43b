/*
 * Binds one form control to one field of the assistant: field changes are written into the
 * control, and what the user enters is posted back to the field. UpdateControl is the inward path
 * and ends by rebuilding both callouts; PostValue is the outward path and also feeds the tree and
 * the value history. Focus and hover reach the binding through TAsystentBoundControl, and one
 * shared timer turns them into showing or hiding the callouts. The callouts' buttons come back
 * here to open the calendar, choice list, sumator or note. The focused binding is kept in one
 * global pointer, which the window-level routines at the end work on.
 */
#include "assistant/ui/asystent_controls.h"
#include "base/child_of.h"

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_callouts.h"
#include "assistant/ui/asystent_help_autocomplete.h"
#include "assistant/ui/asystent_menu.h"
#include "assistant/ui/asystent_messages_panel.h"
#include "assistant/ui/asystent_tree.h"

#include "app/core.h"
#include "app/field_history.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/format_settings.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/message_box.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/formul_tooltip_calendar_form.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/formul_tooltip_note_form.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QMimeData>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace uAsystentControls {

namespace asystent_controls {

TAsystentControl* GActiveAsystentControl = nullptr;

const QString& DefaultFormulWillBeDeletedMessage() {
    static const QString text = QStringLiteral(
        "Wybrano \"Nie\". Dane zostały utracone – załącznik nie może istnieć bez zeznania głównego.");
    return text;
}

// Falls back to the calculation format while the core or its form settings do not exist yet.
const TFormatSettings& FormSettings() {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->FormatSettings() : CalcFormatSettings();
}

// The program's question box with "Tak" and "Nie"; true for "Tak".
bool AskYesNo(QObject* Owner, const QString& Text) {
    const TMessageBoxButtonArray buttons{
        TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
        TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)};
    // The box answers with the caption of the pressed button, so an answer other than "Tak" counts
    // as a refusal.
    return TMessageBoxForm::Show(Owner, ApplicationTitle(), Text, KitIcons().Info, buttons) ==
           QLatin1String("Tak");
}

void ShowWarning(QObject* Owner, const QString& Text) {
    TMessageBoxForm::Show(Owner, ApplicationTitle(), Text, KitIcons().Warning,
                          {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
}

void EnableWindowButton(uMainForm::TMainForm* MainForm, bool Sumator, bool Enabled) {
    if (!MainForm) return;
    if (QWidget* b = Sumator ? MainForm->rSumatorButton() : MainForm->rNoteButton()) b->setEnabled(Enabled);
}

// Null when the field is null or its owner is not an item, so callers can chain on the result.
TAsystentItem* OwnerItem(TAsystentField* Field) {
    return Field ? dynamic_cast<TAsystentItem*>(Field->Owner()) : nullptr;
}

} // namespace asystent_controls

using namespace asystent_controls;

// ----- binding -----

TAsystentControl::TAsystentControl(IControlInterface* Control)
    : FControlInterface(Control), FOnDestroyList(std::make_unique<TNotifyEventList>()) {
    QWidget* c = Control ? Control->GetControl() : nullptr;
    FMainForm = Control ? Control->GetMainForm() : nullptr;
    FAsystent = Control ? Control->GetAsystent() : nullptr;
    // One timer serves both showing and hiding, so starting one replaces a pending other;
    // FHideRebuild tells the tick which of them it is. The tick stops the timer, which makes each
    // start a single shot.
    FAdditionalControlTimer = new uTimerInternal::TTimer(c);
    FAdditionalControlTimer->setInterval(500);
    QObject::connect(FAdditionalControlTimer, &QTimer::timeout, c, [this] { AdditionalControlTimerTick(); });
    // Opens the choice list from the event loop instead of from inside the button's click, and
    // hands the focus back to the control when the list is done.
    FListTimer = new uTimerInternal::TTimer(c);
    FListTimer->setInterval(1);
    QObject::connect(FListTimer, &QTimer::timeout, c, [this] {
        FListTimer->stop();
        RunChoiceList();
        if (QWidget* w = this->Control()) w->setFocus();
    });
    FFormulWillBeDeletedMessage = DefaultFormulWillBeDeletedMessage();
}

// The order matters: listeners are told first, while the binding still has its field and control.
// Callouts and timers go next, so that no tick can arrive later, and the field is released before
// OnFreeBinding runs. FInDestroy keeps the steps in between from building new callouts.
TAsystentControl::~TAsystentControl() {
    FInDestroy = true;
    if (GActiveAsystentControl == this) GActiveAsystentControl = nullptr;
    FOnDestroyList->BroadCast(this);
    FOnDestroyList.reset();
    delete FMessagesCalloutPanel.data();
    delete FTooltipCalloutPanel.data();
    delete FListTimer;
    delete FAdditionalControlTimer;
    delete FAutoCompletePanel.data();
    ReleaseField();
    if (OnFreeBinding) OnFreeBinding(this);
    FControlInterface = nullptr;
}

QWidget* TAsystentControl::Control() const {
    return FControlInterface ? FControlInterface->GetControl() : nullptr;
}

bool TAsystentControl::Enabled() const {
    QWidget* c = Control();
    return c && c->isEnabled();
}

// Walks up the parents looking for an explicit hide, so a control on a tab page that is not the
// current one counts as not visible.
bool TAsystentControl::Visible() const {
    for (QWidget* w = Control(); w; w = w->parentWidget())
        if (w->isHidden()) return false;
    return Control() != nullptr;
}

// Lets go of the field without refreshing the control; the caller does that when it is wanted.
// Calling it with no field does nothing.
void TAsystentControl::ReleaseField() {
    TAsystentField* field = std::exchange(FAsystentField, nullptr);
    if (!field) return;
    // The update listener belongs to this binding alone and is removed in any case, even if
    // another binding has since taken the field over.
    field->OnUpdateList().Remove(this);
    // The field's hooks are those of the control that took it last.
    if (field->AsystentControl() != this) return;
    field->OnFree = nullptr;
    field->SetAsystentControl(nullptr);
}

// Passing null unbinds the control and leaves its text empty. Passing a field makes this binding
// its single owner: the update listener, the back pointer and OnFree are all set here and undone
// in ReleaseField.
void TAsystentControl::SetAsystentField(TAsystentField* Value) {
    ReleaseField();
    // A frame shown again takes the fields of the one still going away: that one lets go of them.
    if (auto* earlier = Value ? dynamic_cast<TAsystentControl*>(Value->AsystentControl()) : nullptr;
        earlier && earlier != this) {
        // Must come before the field gets its new back pointer: ReleaseField clears the hooks
        // while the field still names the earlier binding. The earlier control is then refreshed
        // and shows empty.
        earlier->ReleaseField();
        earlier->UpdateControl();
    }
    FAsystentField = Value;
    // The history symbol is looked up again for the new field.
    FFieldSymbolResolved = false;
    if (Value) {
        // Registered under this binding's address, the key by which ReleaseField removes it.
        Value->OnUpdateList().Add([this](void*) { UpdateControl(); }, this);
        Value->SetAsystentControl(this);
        // The field is going away by itself, so the pointer is just dropped; ReleaseField would
        // call back into the dying field.
        Value->OnFree = [this](TAsystentField*) {
            FAsystentField = nullptr;
            UpdateControl();
        };
    }
    UpdateControl();
}

// Brings the control in line with the field: enabled state, read-only state, items, text, then
// callouts. It runs on each field update, so it must not post anything back.
void TAsystentControl::UpdateControl() {
    if (FAsystent && FAsystent->LockAsystentControlUpdate) return;
    if (!FControlInterface) return;
    QWidget* c = Control();
    auto* edit = dynamic_cast<TEdit*>(c);
    bool sumator = false;
    if (FAsystentField && c) {
        // A result field is computed, so its control stays disabled even when the field itself is
        // enabled.
        c->setEnabled(FAsystentField->Enabled() && !FAsystentField->IsResultField());
        sumator = !FAsystentField->Sumator().trimmed().isEmpty();
        // A field filled by the sumator takes its value from the list of components, so its edit
        // cannot be typed into.
        if (edit) edit->setReadOnly(sumator);
    }
    // The items are refilled when their number differs from the field's, which avoids clearing the
    // list and its selection on each update.
    if (FAsystentField && FAsystentField->FieldType() == uAsystentClasses::ftEnum &&
        FControlInterface->GetItemCount() != FAsystentField->EnumCount()) {
        FControlInterface->ClearItems();
        for (int i = 0; i < FAsystentField->EnumCount(); ++i)
            FControlInterface->AddItem(FAsystentField->GetEnumCaption(i));
    }
    // Without focus the control shows the field's display text. With focus it shows the other form
    // of the text, or, for an edit with a sumator, "Suma=" followed by the formatted sum.
    if (!FAsystentField)
        FControlInterface->SetText(QString());
    else if (!IsFocused())
        FControlInterface->SetText(FAsystentField->ShownText(true));
    else if (edit && sumator)
        FControlInterface->SetText(QStringLiteral("Suma=") + FAsystentField->AsFormatText());
    else
        FControlInterface->SetText(FAsystentField->ShownText(false));
    RebuildCallouts();
}

void TAsystentControl::SetFocus() {
    QWidget* c = Control();
    if (!c) return;
    // The tab page and the expanders are opened before the focus is set, because a widget that is
    // still hidden would get the focus only once it is shown.
    if (QTabWidget* tabs = TabItemParent()) tabs->setCurrentWidget(c->parentWidget());
    if (TAsystentExpander* e = ExpanderParent()) e->SetIsExpanded(true);
    for (QWidget* w = c->parentWidget(); w; w = w->parentWidget())
        if (ExpandRectangleOnFocus(w)) break;
    c->setFocus(Qt::OtherFocusReason);
}

void TAsystentControl::ResetFocus() {
    if (QWidget* c = Control(); c && c->hasFocus()) c->clearFocus();
}

bool TAsystentControl::IsFocused() const {
    QWidget* c = Control();
    return c && c->hasFocus();
}

// In Qt a tab page is a child of a stacked widget inside the QTabWidget, hence the two steps up.
// Only a control lying directly on the page is recognised; one nested deeper gives null.
QTabWidget* TAsystentControl::TabItemParent() const {
    QWidget* c = Control();
    QWidget* page = c ? c->parentWidget() : nullptr;
    QWidget* stack = page ? page->parentWidget() : nullptr;
    if (!qobject_cast<QStackedWidget*>(stack)) return nullptr;
    return qobject_cast<QTabWidget*>(stack->parentWidget());
}

TAsystentExpander* TAsystentControl::ExpanderParent() {
    // Found once and kept; a search that finds nothing is repeated at the next call.
    if (FExpanderParent) return FExpanderParent;
    for (QWidget* w = Control() ? Control()->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* e = dynamic_cast<TAsystentExpander*>(w)) return FExpanderParent = e;
    return nullptr;
}

// A field inside a collection may sit in a folded frame, so the frame's expander is opened first;
// scrolling before that would use the position of the folded layout.
void TAsystentControl::EnsureVisible() {
    TAsystentItem* item = OwnerItem(FAsystentField);
    auto* collection = item ? dynamic_cast<TAsystentCollection*>(item->Owner()) : nullptr;
    if (IAsystentCollectionFrame* frame = collection ? collection->AsystentBaseCollectionFrame() : nullptr)
        if (QWidget* w = frame->FrameWidget())
            if (auto* e = ChildOf<TAsystentExpander>(w)) e->SetIsExpanded(true);
    ScrollIntoView(Control());
}

// The field's topic is marked in the tree, without opening it.
void TAsystentControl::SelectInTree() {
    if (FAsystentField && FAsystent && FAsystent->AsystentTree)
        FAsystent->AsystentTree->Select(FAsystentField->Owner(), false);
}

// Called when the control gets the focus. The window's sumator button is enabled just for an edit
// whose field allows a sumator, the note button for a control with any field.
void TAsystentControl::ControlEnter() {
    EnsureVisible();
    if (FAsystentField) {
        SelectInTree();
        ShowCallouts(true);
        EnableWindowButton(FMainForm, true,
                           dynamic_cast<TEdit*>(Control()) && FAsystentField->SumatorEnabled());
        EnableWindowButton(FMainForm, false, true);
    }
    GActiveAsystentControl = this;
}

void TAsystentControl::ControlExit() {
    if (GActiveAsystentControl == this) GActiveAsystentControl = nullptr;
    EnableWindowButton(FMainForm, true, false);
    EnableWindowButton(FMainForm, false, false);
    // A copy is walked, since OpenCallouts() prunes its list at each call and a call made during a
    // deletion would change it under the loop.
    const std::vector<QPointer<QWidget>> open = OpenCallouts();
    for (const QPointer<QWidget>& c : open)
        delete c.data();
    // Rebuilds at once and again after 1 ms, the second time raising the control that has the
    // focus by then.
    HideCallouts(true);
    CloseAutoComplete();
}

void TAsystentControl::PostValue() {
    if (!FAsystentField || !FControlInterface) return;
    // The text is taken before the field is set: setting it may run UpdateControl, which rewrites
    // the control's text, and the history should get what the user entered.
    const QString text = FControlInterface->GetText();
    FAsystentField->SetAsText(text);
    if (TAsystentItem* item = OwnerItem(FAsystentField)) item->UpdateTreeItemCaption();
    SelectInTree();
    AddToHistory(text);
}

// Asks only for a field that lies in a collection, carries the switch and concerns the spouse
// (kdMal). In all other cases the answer is true without a question.
bool TAsystentControl::ConfirmDeceasedSpouse() {
    if (!FAsystentField || !FAsystent) return true;
    TAsystentBaseClass* item = FAsystentField->Owner();
    auto* collection = item ? dynamic_cast<TAsystentCollection*>(item->Owner()) : nullptr;
    if (!collection || !FAsystentField->Przelacznik0005927b || FAsystentField->Kogo() != kdMal) return true;
    return FAsystent->ShowDialogMantis0005927b(collection->ItemCaption());
}

bool TAsystentControl::ConfirmSpouseData() {
    if (!FAsystentField) return false;
    if (FAsystentField->Kogo() == kdMal) return !FAsystent || FAsystent->ShowDialogMantis0005674();
    return true;
}

// Checks that the return this field's deduction belongs to exists and, if not, asks whether to
// create it. True lets the caller go on; the return itself is not created here. With no
// requirement or no set of returns there is nothing to check.
bool TAsystentControl::CheckFormulRequire() {
    if (FAsystentFormulRequire == afrNone) return true;
    IAsystent* engine = FAsystent ? FAsystent->AsystentIntf() : nullptr;
    TIntfPtr<IDataTransferSet> set = engine ? engine->GetZestaw() : TIntfPtr<IDataTransferSet>();
    if (!set) return true;
    // Either of the two returns, PIT-37 or PIT-36, satisfies the tax scale requirement.
    const auto skala = [&](TKogoDanePIT Kogo) {
        return set->GetPITSkala(Kogo, false, rp_PIT37) || set->GetPITSkala(Kogo, false, rp_PIT36);
    };
    QString question;
    switch (FAsystentFormulRequire) {
    case afrSkalaPodatnik:
        if (!skala(kogo_podatnika)) question = QStringLiteral("Odliczenie od skali podatkowej");
        break;
    case afrSkalaMalzonek:
        // Spouses together file on one return: either spouse's does.
        if (set->GetRodzajRozliczenia() == rrMalzonkowRazem ? !skala(kogo_podatnika) && !skala(kogo_malzonka)
                                                            : !skala(kogo_malzonka))
            question = QStringLiteral("Odliczenie od skali podatkowej");
        break;
    case afrLiniowkaPodatnik:
    case afrLiniowkaMalzonek:
        if (!set->GetPIT36L(FAsystentFormulRequire == afrLiniowkaPodatnik ? kogo_podatnika : kogo_malzonka,
                            false))
            question = QStringLiteral("Odliczenie od podatku liniowego");
        break;
    case afrRyczaltPodatnik:
    case afrRyczaltMalzonek:
        if (!set->GetPIT28(FAsystentFormulRequire == afrRyczaltPodatnik ? kogo_podatnika : kogo_malzonka,
                           false))
            question = QStringLiteral("Odliczenie od ryczałtu");
        break;
    default:
        break;
    }
    // An empty question means the needed return was found.
    if (question.isEmpty()) return true;
    static const QString returns[] = {QStringLiteral("PIT-36/37"), QStringLiteral("PIT-36L"),
                                      QStringLiteral("PIT-28")};
    // Relies on the order of the enum: scale values first, then linear, then lump sum. For example
    // afrLiniowkaMalzonek is above afrSkalaMalzonek but not above itself, so kind is 1 and the
    // text names PIT-36L. A new value must keep this order.
    const int kind = FAsystentFormulRequire <= afrSkalaMalzonek      ? 0
                     : FAsystentFormulRequire <= afrLiniowkaMalzonek ? 1
                                                                     : 2;
    const QString text = question + QStringLiteral(" wymaga utworzenia zeznania ") + returns[kind] +
                         QStringLiteral(".\r\n\r\nCzy utworzyć?");
    if (AskYesNo(Control(), text)) return true;
    ShowWarning(Control(), FFormulWillBeDeletedMessage);
    return false;
}

// A focused control already has its callouts, so hovering changes nothing there.
void TAsystentControl::MouseEnter() {
    if (IsFocused()) return;
    ShowCallouts(false);
    if (FControlInterface) FControlInterface->UpdateColor();
    SelectInTree();
}

void TAsystentControl::MouseLeave() {
    if (IsFocused()) return;
    HideCallouts(false);
    if (FControlInterface) FControlInterface->UpdateColor();
}

// ----- callouts -----

void TAsystentControl::ShowCallouts(bool Immediate) {
    // On focus the callouts are built at once and once more on the 1 ms tick.
    if (Immediate) {
        RebuildCallouts();
        FHideRebuild = false;
        FAdditionalControlTimer->setInterval(1);
        FAdditionalControlTimer->start();
        return;
    }
    // The callouts are still open, so stopping the timer cancels a hide that was under way when
    // the pointer came back.
    if (FMessagesCalloutPanel || FTooltipCalloutPanel) {
        FAdditionalControlTimer->stop();
        return;
    }
    FHideRebuild = false;
    FAdditionalControlTimer->setInterval(500);
    FAdditionalControlTimer->start();
}

void TAsystentControl::HideCallouts(bool Immediate) {
    if (Immediate) {
        RebuildCallouts();
        FHideRebuild = true;
        FAdditionalControlTimer->setInterval(1);
        FAdditionalControlTimer->start();
        return;
    }
    // Open callouts stay another 500 ms, which gives the pointer time to move onto them;
    // CalloutHovered then stops the timer. If none is open yet, the pending show is cancelled, so
    // a pointer that crosses the control in 300 ms opens nothing.
    if (FMessagesCalloutPanel || FTooltipCalloutPanel) {
        FHideRebuild = true;
        FAdditionalControlTimer->setInterval(500);
        FAdditionalControlTimer->start();
    } else {
        FAdditionalControlTimer->stop();
    }
}

void TAsystentControl::AdditionalControlTimerTick() {
    FAdditionalControlTimer->stop();
    RebuildCallouts();
    if (FHideRebuild) AfterHideRebuild();
    FHideRebuild = false;
}

// Hovering raised this control above the others; once its callouts are gone, the control of the
// focused field is brought back to the front.
void TAsystentControl::AfterHideRebuild() {
    if (FInDestroy || !FAsystentField || !FAsystent) return;
    TAsystentField* focused = FAsystent->FocusedField();
    auto* binding = focused ? dynamic_cast<TAsystentControl*>(focused->AsystentControl()) : nullptr;
    if (binding && binding != this) binding->BringToFront();
}

// Deletes both callouts and builds those that the present state calls for. Hiding uses the same
// path: with neither hover nor focus the control states are 0 and nothing is built again.
void TAsystentControl::RebuildCallouts() {
    delete FMessagesCalloutPanel.data();
    delete FTooltipCalloutPanel.data();
    FIsFront = false;
    if (!FControlInterface) return;
    const bool active = FControlInterface->GetControlStates() != 0 && FAsystentField;
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    if (active && FieldHasMessages() && settings && settings->GetShowCalloutMessagesWithFormulControl()) {
        BringToFront();
        auto* callout = new TMessagesCalloutPanel(this);
        FMessagesCalloutPanel = callout;
        // A width kept from an earlier callout is applied before the lines are filled in, so they
        // are laid out for that width.
        if (FMessagesCalloutWidth > 0) callout->SetSizeF(FMessagesCalloutWidth, callout->height());
        callout->MessagesPanel()->Update(FAsystentField);
        callout->SetCalloutPosition(uiplatform::TCalloutPosition::Top);
        callout->SetAnimation(!IsFocused());
        callout->UpdatePosition();
    }
    FControlInterface->UpdateColor();
    if (!active) return;
    TTooltipCalloutPanel* tooltip = nullptr;
    // Creates the tooltip at the first tool that needs it, so a field with no tools gets no
    // tooltip at all.
    const auto callout = [&]() {
        if (!tooltip) {
            if (OpenCallouts().empty()) BringToFront();
            tooltip = new TTooltipCalloutPanel(this);
            FTooltipCalloutPanel = tooltip;
            tooltip->SetTooltipPosition(FTooltipPosition);
        }
        return tooltip;
    };
    if (FAsystentField->FieldType() == uAsystentClasses::ftDate)
        callout()->CalendarEvent = [this] { CalendarClick(); };
    if (FListType != ltNull) callout()->ListEvent = [this] { ListClick(); };
    // A result field offers the sumator only when it has a value to explain; an empty one gets no
    // button.
    if (FAsystentField->SumatorEnabled() &&
        (!FAsystentField->IsResultField() || !FAsystentField->AsText().isEmpty()))
        callout()->SumatorEvent = [this] { SumatorClick(); };
    if (!FAsystentField->Note().trimmed().isEmpty()) callout()->NoteEvent = [this] { NoteClick(); };
    // Placed last, when all events are set, because UpdatePosition makes the buttons from them.
    if (tooltip) {
        tooltip->SetAnimation(!IsFocused());
        tooltip->UpdatePosition();
    }
}

void TAsystentControl::PulseTooltip() {
    if (FTooltipCalloutPanel) FTooltipCalloutPanel->PulseAnimation();
}

TMessagesCalloutPanel* TAsystentControl::MessagesCalloutPanel() const {
    return FMessagesCalloutPanel;
}

TTooltipCalloutPanel* TAsystentControl::TooltipCalloutPanel() const {
    return FTooltipCalloutPanel;
}

void TAsystentControl::CalloutHovered(bool Over) {
    if (Over) {
        FAdditionalControlTimer->stop();
        return;
    }
    // The pointer has left a callout: the hide countdown starts again from the full 500 ms.
    FHideRebuild = true;
    FAdditionalControlTimer->setInterval(500);
    FAdditionalControlTimer->stop();
    FAdditionalControlTimer->start();
}

void TAsystentControl::BringToFront() {
    // RebuildCallouts clears the flag, so the raising is done at most once per rebuild.
    if (FIsFront) return;
    FIsFront = true;
    // Each parent up to the window is raised among its siblings. Direct children of a QTabWidget
    // are skipped, since raising its page stack would cover the tab bar.
    for (QWidget* w = Control(); w && !w->isWindow(); w = w->parentWidget())
        if (!qobject_cast<QTabWidget*>(w->parentWidget())) w->raise();
    if (FMessagesCalloutPanel) FMessagesCalloutPanel->raise();
    if (FTooltipCalloutPanel) FTooltipCalloutPanel->raise();
    if (FAsystentField && FMainForm) FMainForm->BringToFrontLockInterface();
}

bool TAsystentControl::FieldHasMessages() const {
    return FAsystentField && !FAsystentField->UserMessages().empty();
}

void TAsystentControl::CalloutDestroyed(QObject* Callout) {
    // Compared by address, so a late notice from an old callout does not clear the pointer to a
    // newer one.
    if (Callout == FMessagesCalloutPanel.data()) FMessagesCalloutPanel = nullptr;
    if (Callout == FTooltipCalloutPanel.data()) FTooltipCalloutPanel = nullptr;
}

// ----- tools -----

void TAsystentControl::CalendarClick() {
    if (!FAsystentField || !FControlInterface) return;
    // The calendar opens on today's date, not on the date in the field. The choice is written as
    // text in the form's format and posted like typed input.
    QDate date = QDate::currentDate();
    if (!ShowCalendarTooltip(Control(), QString(), date)) return;
    FControlInterface->SetText(DateToStr(date, FormSettings()));
    PostValue();
}

void TAsystentControl::ListClick() {
    FListTimer->start();
}

void TAsystentControl::SumatorClick() {
    if (!FAsystentField) return;
    QString sumator = FAsystentField->Sumator();
    if (!TFormulTooltipSumatorForm::ShowFormModal(Control(), nullptr, FAsystentField->OutputFormat(),
                                                  sumator))
        return;
    // An unchanged list ends here, so the typed value is not cleared and no return is asked about.
    if (sumator == FAsystentField->Sumator()) return;
    if (dynamic_cast<TEdit*>(Control()) && !CheckFormulRequire()) return;
    // The flag is up while the typed value is replaced by the sumator and the controls are
    // refreshed. The input value is emptied first, as the sum takes its place.
    FSumatorNotEmpty = true;
    FAsystentField->SetInputValue(QString());
    FAsystentField->SetSumator(sumator);
    if (FAsystent) FAsystent->UpdateControls();
    FSumatorNotEmpty = false;
}

void TAsystentControl::NoteClick() {
    if (!FAsystentField) return;
    QString note = FAsystentField->Note();
    if (!TFormulTooltipNoteForm::ShowNoteTooltip(FMainForm, nullptr, note)) return;
    FAsystentField->SetNote(note);
    if (FAsystent) FAsystent->UpdateControls();
}

void TAsystentControl::RunChoiceList() {
    if (!FAsystentField || !FControlInterface || FListType == ltNull) return;
    // The index stays -1 until a row is chosen, so closing the list without a choice changes
    // nothing.
    int index = -1;
    if (!TFormulTooltipListForm::ShowTooltipListForm(Control(), QString(), FControlInterface->GetText(),
                                                     FListType, index) ||
        index < 0)
        return;
    QString value;
    std::vector<std::pair<int, QString>> chosen;
    std::vector<QString> after;
    TFormulTooltipListForm::ChosenEntry(FListType, index, value, chosen, after);
    // A null value means there is no entry to take; an empty but non-null one is still posted.
    if (value.isNull()) return;
    // A choice of the address also fills the linked edits (country, province, district), with one
    // refresh at the end.
    const bool address = FListType == ltWojewodztwo || FListType == ltPowiat || FListType == ltGmina;
    auto* edit = dynamic_cast<TEdit*>(Control());
    struct TLinked {
        TEdit* Edit;
        QString Text;
    };
    // Each chosen pair holds a level and its text: level 0 goes to the country edit, 1 to the
    // province, any other to the district.
    std::vector<TLinked> linked;
    if (address && edit)
        for (const auto& [at, text] : chosen)
            linked.push_back({at == 0 ? edit->Kraj() : at == 1 ? edit->Wojewodztwo() : edit->Powiat(), text});
    if (!address) {
        FControlInterface->SetText(value);
        PostValue();
        return;
    }
    uAsystent::TAsystent* a = FAsystent;
    const bool oldLock = a ? a->LockUpdateControls : false;
    if (a) {
        // Refreshes are held back while several fields are posted. Updated is cleared first, so
        // that afterwards it tells whether a refresh is due.
        a->Updated = false;
        a->LockUpdateControls = true;
    }
    try {
        FControlInterface->SetText(value);
        PostValue();
        for (const TLinked& l : linked)
            if (l.Edit && l.Edit->AsystentControl()) {
                // PostValue reads the text back from the control, so the text has to be set first.
                // Linked edits that are missing or have no binding are passed over.
                l.Edit->SetText(l.Text);
                l.Edit->AsystentControl()->PostValue();
            }
    } catch (...) {
        // The earlier lock is put back before the exception goes on; otherwise the assistant would
        // stay locked against refreshing.
        if (a) a->LockUpdateControls = oldLock;
        throw;
    }
    if (a) {
        a->LockUpdateControls = FListType == ltGmina ? oldLock : false;
        if (a->Updated) a->UpdateControls();
    }
}

// ----- value history -----

TFieldSymbol* TAsystentControl::FieldSymbol() {
    // A lookup is kept even when it found nothing. An empty symbol name or a missing history
    // module is not kept, so those cases are tried again later.
    if (FFieldSymbolResolved) return FFieldSymbol;
    const QString symbol = FControlInterface ? FControlInterface->GetDictionarySymbol() : QString();
    if (symbol.isEmpty()) return nullptr;
    TFieldHistoryModule* history = Core ? Core->FieldHistoryModule() : nullptr;
    if (!history) return nullptr;
    FFieldSymbol = history->GetFieldSymbol(symbol);
    FFieldSymbolResolved = true;
    return FFieldSymbol;
}

void TAsystentControl::AddToHistory(const QString& Text) {
    TFieldSymbol* symbol = FieldSymbol();
    if (!symbol || symbol->ReadOnly()) return;
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    // With the length limit switched on, only longer texts are remembered: at a limit of 3, "abc"
    // is dropped and "abcd" is kept.
    if (settings && settings->GetAutoCompleteMoreThan() && Text.size() <= settings->GetAutoCompleteLength())
        return;
    symbol->Items()->Add(Text);
}

// Builds the list of earlier values that begin with the typed text, ignoring case, from the
// field's own symbol and those linked to it. Empty text or no match closes the panel.
void TAsystentControl::UpdateAutoComplete() {
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    if (!settings || !settings->GetAutoComplete() || !FControlInterface) return;
    const QString text = FControlInterface->GetText();
    TFieldSymbol* symbol = text.isEmpty() ? nullptr : FieldSymbol();
    QStringList list;
    if (symbol) {
        QCollator collator;
        const QString typed = text.toUpper();
        const auto collect = [&](TFieldSymbol* s) {
            for (int i = 0; s && s->Items() && i < s->Items()->Count(); ++i)
                if (const QString v = s->Items()->GetItem(i)->Value(); v.toUpper().startsWith(typed))
                    list << v;
        };
        collect(symbol);
        for (TFieldSymbol* linked : symbol->FieldSymbols())
            collect(linked);
        std::sort(list.begin(), list.end(),
                  [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        // Cut after sorting, so the first values in alphabetical order stay: with 14 matches and a
        // limit of 10 the last 4 are dropped.
        const int most = Core->FormulSettings() ? Core->FormulSettings()->HistoryFieldMaxItemCount() : 10;
        while (list.size() > most)
            list.removeLast();
    }
    if (list.isEmpty()) {
        CloseAutoComplete();
        return;
    }
    // The messages callout gives way to the list; CloseAutoComplete brings it back by rebuilding
    // the callouts.
    delete FMessagesCalloutPanel.data();
    if (!FAutoCompletePanel) FAutoCompletePanel = new TAutoCompletePanel(this);
    FAutoCompletePanel->show();
    FAutoCompletePanel->Update(list);
    if (FAutoCompletePanel->ItemIndex() < 0) FAutoCompletePanel->SetItemIndex(0);
}

void TAsystentControl::AutoCompleteNext() {
    if (FAutoCompletePanel) FAutoCompletePanel->SetItemIndex(FAutoCompletePanel->ItemIndex() + 1);
}

void TAsystentControl::AutoCompletePrior() {
    if (FAutoCompletePanel && FAutoCompletePanel->ItemIndex() > 0)
        FAutoCompletePanel->SetItemIndex(FAutoCompletePanel->ItemIndex() - 1);
}

// Writes the rest of the highlighted value behind the typed text and selects it. For "War" and
// "Warszawa" the edit shows "Warszawa" with the 5 characters from position 3 selected, so the next
// key typed replaces them. The user's own letters keep their case.
void TAsystentControl::InlineComplete() {
    auto* edit = dynamic_cast<TEdit*>(Control());
    if (!edit || !FAutoCompletePanel || !FAutoCompletePanel->isVisible()) return;
    const QString s = FAutoCompletePanel->GetValue(FAutoCompletePanel->ItemIndex());
    const QString text = edit->text();
    if (s.isEmpty() || !s.toUpper().contains(text.toUpper()) || s.size() <= text.size()) return;
    edit->QLineEdit::setText(text + s.mid(text.size()));
    edit->setSelection(text.size(), int(s.size() - text.size()));
}

// Changes the control's text only; the field gets the value with the next PostValue. Without Close
// the panel is hidden but kept for reuse, and the callouts are not rebuilt.
void TAsystentControl::AutoCompleteAccept(bool Close) {
    if (!FAutoCompletePanel || !FAutoCompletePanel->isVisible() || FAutoCompletePanel->ItemIndex() < 0)
        return;
    const QString value = FAutoCompletePanel->GetValue(FAutoCompletePanel->ItemIndex());
    if (auto* edit = dynamic_cast<TEdit*>(Control())) {
        edit->QLineEdit::setText(value);
        edit->setCursorPosition(int(value.size()));
    } else if (auto* memo = dynamic_cast<TMemo*>(Control())) {
        memo->setPlainText(value);
        memo->moveCursor(QTextCursor::End);
    }
    if (Close)
        CloseAutoComplete();
    else
        FAutoCompletePanel->hide();
}

void TAsystentControl::CloseAutoComplete() {
    if (!FAutoCompletePanel) return;
    // A row may be the one being clicked.
    TAutoCompletePanel* p = FAutoCompletePanel;
    // Cleared at once, so that typing which comes before the deferred deletion makes a new panel
    // instead of reusing this one.
    FAutoCompletePanel = nullptr;
    p->hide();
    p->deleteLater();
    if (!FInDestroy) RebuildCallouts();
}

// ----- the controls' common part -----

void TAsystentBoundControl::CreateBinding(QWidget* Self) {
    // The form and the assistant are found first, because the binding's constructor asks this
    // control for both.
    FMainForm = uMainForm::TMainForm::FindMainFormByOwner(Self);
    FAsystent = FMainForm ? uAsystent::TAsystent::Of(FMainForm) : nullptr;
    FAsystentControl = std::make_unique<TAsystentControl>(this);
}

void TAsystentBoundControl::FreeBinding() {
    FAsystentControl.reset();
}

void TAsystentBoundControl::Hovered(bool Over) {
    // The state changes before the binding is told, since RebuildCallouts decides from the control
    // states whether callouts are due.
    if (Over)
        FControlStates |= csMouseOver;
    else
        FControlStates &= ~csMouseOver;
    if (Over)
        FAsystentControl->MouseEnter();
    else
        FAsystentControl->MouseLeave();
    UpdateColor();
}

void TAsystentBoundControl::FocusChanged(bool In) {
    // As with hovering, the flag goes first. On leaving, a pointer still over the control keeps
    // its own flag, so the states stay non-zero.
    if (In)
        FControlStates |= csFocused;
    else
        FControlStates &= ~csFocused;
    if (In)
        FAsystentControl->ControlEnter();
    else
        FAsystentControl->ControlExit();
    UpdateColor();
}

// ----- routines -----

TAsystentControl* ActiveAsystentControl() {
    return GActiveAsystentControl;
}

// The shared list of open callouts. Each call first drops the entries whose widgets were deleted,
// so callers get live ones, but a reference held across a deletion may again contain null entries.
std::vector<QPointer<QWidget>>& OpenCallouts() {
    static std::vector<QPointer<QWidget>> list;
    std::erase_if(list, [](const QPointer<QWidget>& p) { return p.isNull(); });
    return list;
}

// Blank text counts as empty, and a check box counts as filled only when checked.
bool AnyControlFilled(const std::vector<QWidget*>& Controls) {
    for (QWidget* w : Controls) {
        if (auto* e = dynamic_cast<TEdit*>(w); e && !e->GetText().trimmed().isEmpty()) return true;
        if (auto* m = dynamic_cast<TMemo*>(w); m && !m->GetText().trimmed().isEmpty()) return true;
        if (auto* c = dynamic_cast<TCheckBox*>(w); c && c->isChecked()) return true;
    }
    return false;
}

void OpenSumatorOnActiveControl() {
    try {
        TAsystentControl* a = GActiveAsystentControl;
        // Opens the sumator only where the tooltip currently offers its button, so the window's
        // button follows the same conditions as the callout.
        if (a && dynamic_cast<TEdit*>(a->Control()) && a->TooltipCalloutPanel() &&
            a->TooltipCalloutPanel()->SumatorButton())
            a->SumatorClick();
    } catch (...) {
        GActiveAsystentControl = nullptr;
    }
}

void OpenNoteOnActiveControl() {
    try {
        if (TAsystentControl* a = GActiveAsystentControl) a->NoteClick();
    } catch (...) {
        GActiveAsystentControl = nullptr;
    }
}

void KillFocusOnActiveControl() {
    try {
        if (TAsystentControl* a = GActiveAsystentControl) a->ResetFocus();
    } catch (...) {
        GActiveAsystentControl = nullptr;
    }
}

void UpdateAllMessagesCallouts() {
    // Placing a callout may lead to further calls of OpenCallouts(), so a copy is walked here too;
    // entries that became null fail the cast and are skipped.
    const std::vector<QPointer<QWidget>> open = OpenCallouts();
    for (const QPointer<QWidget>& c : open)
        if (auto* m = dynamic_cast<TMessagesCalloutPanel*>(c.data())) m->Place();
}

bool ClipboardHasText() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c && !c->text().isEmpty();
}

// Scales the control and, recursively, its children. Child positions are relative to the parent,
// so one factor suits all levels: at 1.25 a control at x 10 with width 100 moves to 13 with width
// 125. A second call would scale the scaled geometry again.
void ScaleByUserFontSize(QWidget* Control) {
    if (!Control) return;
    const double f = UserFontSize();
    const QRect g = Control->geometry();
    Control->setGeometry(int(std::lround(g.x() * f)), int(std::lround(g.y() * f)),
                         int(std::lround(g.width() * f)), int(std::lround(g.height() * f)));
    for (QObject* o : Control->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) ScaleByUserFontSize(w);
}

// Adds up positions from the control to the nearest scroll box and gives the control's place in
// the box's content. Null means no box was found before the window or within 50 levels; Offset
// then has no meaning.
TAsystentScrollBox* GetScrollBoxOffset(QWidget* Control, QPointF& Offset) {
    Offset = QPointF();
    QWidget* w = Control;
    for (int i = 0; w && i < 50; ++i) {
        QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow()) return nullptr;
        Offset += w->pos();
        // The scroll box's content sits in its viewport: the content's own position is the scroll offset.
        if (auto* box = dynamic_cast<TAsystentScrollBox*>(parent ? parent->parentWidget() : nullptr);
            box && parent == box->viewport()) {
            // Scrolling by 200 moves the content to -200, so a control at 340 in the content sums
            // up to 140; adding the bar's 200 gives 340 again, whatever the scroll position.
            Offset += QPointF(box->horizontalScrollBar()->value(), box->verticalScrollBar()->value());
            return box;
        }
        w = parent;
    }
    return nullptr;
}

void ScrollIntoView(QWidget* Control) {
    QPointF offset;
    TAsystentScrollBox* box = Control ? GetScrollBoxOffset(Control, offset) : nullptr;
    if (!box) return;
    QScrollBar* bar = box->verticalScrollBar();
    const double y = offset.y(), h = Control->height();
    // Scrolls only when the control, with a margin of 50, does not fit in the view. With y 600,
    // height 20, a view of 400 and the bar at 0, 670 is above 400, so the bar goes to 550. Near
    // the top the target may be negative, and the scroll bar limits it to its own range.
    if (y + h + 50 > bar->value() + box->viewport()->height() || bar->value() > y - 50)
        bar->setValue(int(std::lround(y - 50)));
}

} // namespace uAsystentControls
