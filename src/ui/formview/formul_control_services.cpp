// The services of a box beyond typing: its findings callout and tool bar, its popup menu, its help, the
// tools that fill it (lists, pickers, note, sumator), suggestions while typing and the extension that
// claimed it.

#include "ui/formview/formul_control.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/field_history.h"
#include "app/opp_module.h"
#include "app/plugins_module.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/ansi.h"
#include "base/safe_file.h"
#include "calc/framework/clock.h"
#include "calc/framework/dictionary_module.h"
#include "calc/framework/resources.h"
#include "import/year/help_file_module.h"
#include "settlement/formul.h"
#include "settlement/hidden_messages.h"
#include "settlement/rozliczenie.h"
#include "settlement/value_text.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/opp_list_form.h"
#include "ui/controls/ui_helpers.h"
#include "ui/formview/autocomplete_panel.h"
#include "ui/formview/control_color.h"
#include "ui/formview/field_dialogs.h"
#include "ui/formview/field_tools_helpers.h"
#include "ui/formview/formul_edit.h"
#include "ui/formview/formul_editors.h"
#include "ui/formview/formul_tooltip_calendar_form.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/formview/formul_tooltip_note_form.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/messages_callout_panel.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/popup_menu_control.h"
#include "ui/formview/rycozub_ext_callback_event_field.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sumator_text.h"
#include "ui/formview/tooltip_popup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFile>

namespace formul_control_services {

// Maps a weight of 3, 2, 1 or 0 to high, mid, low or info. Another number gives mteNull, the value
// that UpdateMessages uses for "no finding".
TMessageTypeEnum TypeOfWeight(TDataTransferErrorWeight Weight) {
    switch (int(Weight)) {
    case 3:
        return mteHigh;
    case 2:
        return mteMid;
    case 1:
        return mteLow;
    case 0:
        return mteInfo;
    default:
        return mteNull;
    }
}

// Without a core or a settings module the answer is true, so the callout is shown unless the
// setting can be read and turns it off.
bool CalloutSetting() {
    return !Core || !Core->SettingsModule() ||
           Core->SettingsModule()->GetShowCalloutMessagesWithFormulControl();
}

// Keeps the low seven bits of the data type, so a value with bit 0x80 set compares equal to the
// same type without it. No item gives -1, which a masked result (0 to 127) cannot equal, so
// callers may compare without testing for an item first.
int ItemDataType(IDataTransferItem* Item) {
    return Item ? int(Item->DataType()) & 0x7F : -1;
}

// Every sub-field below the item (not the item itself), depth first.
void CountSubFieldErrors(IDataTransferItem* Root, IDataTransferItem* Item, int& Count, int Depth) {
    // The depth limit ends the walk in a structure that leads back to itself. The item passed in
    // by SubFieldErrorCountOf is depth 0, and levels deeper than 20 add nothing.
    if (!Item || Depth > 20) return;
    for (int i = 0; i < Item->SubfieldCount(); ++i) {
        TIntfPtr<IDataTransferItem> s = Item->GetSubField(i);
        if (!s) continue;
        // The starting item may turn up again among the descendants. Its own errors are left out
        // because UpdateMessages looks at them separately, through ErrorCount of the item.
        if (s.Get() != Root) {
            Count += s->ErrorCount();
            // An item that also offers the bits interface keeps a separate error count there,
            // which is added to its ordinary one.
            if (TIntfPtr<IDataTransferBits> bits = Supports<IDataTransferBits>(s.Get()))
                Count += bits->GetBitsErrorCount();
        }
        CountSubFieldErrors(Root, s.Get(), Count, Depth + 1);
    }
}

} // namespace formul_control_services

using namespace formul_control_services;

// ----- findings callout and tool bar -----

void TFormulControl::StartMouseOverTimer() {
    // Made on first use, with the editor widget as its parent, so Qt deletes the timer together
    // with that widget. The timer is also the context object of the connection, which ends the
    // callback when the timer goes.
    if (!FMouseOverTimer) {
        QObject* owner = FControlInterface ? static_cast<QObject*>(FControlInterface->GetControl()) : nullptr;
        FMouseOverTimer = new uTimerInternal::TTimer(owner);
        FMouseOverTimer->setInterval(500);
        FMouseOverTimer->setSingleShot(true);
        QObject::connect(FMouseOverTimer, &QTimer::timeout, FMouseOverTimer,
                         [this] { MouseOverTimerTimer(); });
    }
    // Stopping first makes the delay count from the latest event. If the pointer enters at 0 ms
    // and leaves at 300 ms, the timer fires once, at 800 ms, and MouseOverTimerTimer then acts on
    // the state the box has at that moment.
    FMouseOverTimer->stop();
    FMouseOverTimer->start();
}

// Decides by the state at the time of firing, not by the event that started the timer. Hovering
// opens the callout and the tool bar, the default state closes them, and a focused box is left as
// it is, since its callout and bar do not depend on the pointer.
void TFormulControl::MouseOverTimerTimer() {
    if (FMouseOverTimer) FMouseOverTimer->stop();
    IDataTransferItem* item = FDataTransferItem.Get();
    switch (FControlColor->ControlState()) {
    case csMouseOver: {
        const bool noFinding = FControlColor->Error() == mteNull;
        // An existing callout is kept as it is. A new one is built only if the box is coloured by
        // a finding or has summed rows, given as text or as a sumator object.
        if (!FMessagesCalloutPanel) {
            if (!noFinding || (item && (!item->GetSumatorObliczeniowki().trimmed().isEmpty() ||
                                        (item->GetSumator() && item->GetSumator()->Count() > 0))))
                UpdateMessages();
        }
        if (!(FTooltipPopup && FTooltipPopup->Visible())) UpdateTooltip();
        break;
    }
    case csDefault:
        // The pointer may have left the box in order to reach the tool bar or the callout. While
        // it rests on either of them both stay open; otherwise they would vanish before a button
        // could be clicked.
        if (FTooltipPopup && FTooltipPopup->IsMouseOver()) break;
        if (FMessagesCalloutPanel && IsMouseOverControl(FMessagesCalloutPanel)) break;
        FreeMessagesCallout();
        // With the state at csDefault this call takes the early branch of UpdateTooltip, which
        // hides the bar.
        UpdateTooltip();
        break;
    case csFocused:
        break;
    }
}

int TFormulControl::GetSubFieldErrorCount() {
    return SubFieldErrorCountOf(FDataTransferItem.Get());
}

int TFormulControl::SubFieldErrorCountOf(IDataTransferItem* Item) {
    int n = 0;
    CountSubFieldErrors(Item, Item, n, 0);
    return n;
}

// Gives one "description: value" line per row, joined with CR LF. The rows of the sumator object
// are preferred; the stored text is parsed only when that object is absent or has no rows.
QString TFormulControl::GetSumatorText() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) return {};
    QStringList lines;
    TIntfPtr<IDataTransferSumator> s = item->GetSumator();
    if (s && s->Count() > 0) {
        for (int i = 0; i < s->Count(); ++i)
            if (TIntfPtr<IDataTransferSumatorItem> row = s->GetItem(i))
                lines << row->GetDescription() + QStringLiteral(": ") + row->GetValue();
    } else
        for (const TSumatorTextRow& row : SumatorTextRows(item->GetSumatorObliczeniowki()))
            lines << row.Description + QStringLiteral(": ") + row.Amount;
    return lines.join(QStringLiteral("\r\n"));
}

bool TFormulControl::HasSumator() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item) return false;
    // The trim matters: ShowSumatorForm and DeleteSumator store a single space for an emptied
    // sumator, and that must count as none. The sumator object is asked second, so a box with rows
    // but no text still counts.
    if (!item->GetSumatorObliczeniowki().trimmed().isEmpty()) return true;
    TIntfPtr<IDataTransferSumator> s = item->GetSumator();
    return s && s->Count() > 0;
}

TMessagesCalloutPanel* TFormulControl::MessagesCallout() const {
    return FMessagesCalloutPanel.data();
}

bool TFormulControl::MessagesCalloutVisible() const {
    return FMessagesCalloutPanel && FMessagesCalloutPanel->isVisible();
}

void TFormulControl::FreeMessagesCallout() {
    if (!FMessagesCalloutPanel) return;
    // Its own close cross or a line's click may be what runs now: it goes from the message loop.
    TMessagesCalloutPanel* c = FMessagesCalloutPanel.data();
    // The member is cleared before the deferred deletion, so code that runs until the message loop
    // deletes the panel already sees no callout and may create a new one.
    FMessagesCalloutPanel = nullptr;
    c->hide();
    c->deleteLater();
}

// Rebuilds from nothing each time: the old callout goes first, then the findings are collected,
// and the colour follows the gravest one. A callout is made only for a hovered or focused box; in
// other states just the colour is set.
void TFormulControl::UpdateMessages() {
    if (!FControlColor) return;
    TRozliczenieCore* core = RozliczenieCore();
    IDataTransferItem* item = FDataTransferItem.Get();
    // Opens an update bracket on the colour object. It has to be closed on every way out, so the
    // catch below ends it before passing the exception on.
    FControlColor->BeginUpdate();
    try {
        // 1.
        FreeMessagesCallout();
        // 2.
        const int subErrors = FSubField ? 0 : GetSubFieldErrorCount();
        // Errors in sub-fields need the sub-field panel to exist. A sub-field itself skips the
        // count (subErrors is 0), so this is reached only for a main box.
        if (subErrors > 0) CreateSubFieldForm();
        const QString note = item ? item->GetNote() : QString();
        const bool noteShown = !note.trimmed().isEmpty();
        const TControlState state = FControlColor->ControlState();
        if (state == csMouseOver || state == csFocused) {
            const bool sumator = HasSumator();
            // The box's own errors, errors below it, a note or a sumator are each enough to go on.
            // With none of them the colour is cleared and no callout appears.
            if ((!item || item->ErrorCount() == 0) && subErrors == 0 && !noteShown && !sumator) {
                FControlColor->ClearError();
            } else {
                std::vector<std::unique_ptr<TFormulMessage>> list;
                // A smaller enum value is the graver one, and mteNull is the starting point that
                // real findings undercut. The comparisons with highest below all rest on that
                // order of TMessageTypeEnum.
                TMessageTypeEnum highest = mteNull;
                THiddenMessagesModule* hidden = core ? core->HiddenMessagesModule() : nullptr;
                // Findings the user has hidden are dropped unless the module is set to show them.
                // A dropped one adds neither a row nor a grade in this loop, since the check comes
                // before highest is updated.
                const bool showHidden = hidden && hidden->VisibleHiddenMessages();
                for (int i = 0; item && i < item->ErrorCount(); ++i) {
                    TIntfPtr<IDataTransferError> e = item->GetError(i);
                    if (!e) continue;
                    const TMessageTypeEnum t = TypeOfWeight(e->GetWeight());
                    auto m = TFormulMessage::CanCreate(t, e->GetText(), e->GetTextEx(), PITFormul(), this,
                                                       hidden, 0);
                    if (!m || (m->Hidden && !showHidden)) continue;
                    if (t < highest) highest = t;
                    list.push_back(std::move(m));
                }
                if (core && item) {
                    // The core's own grade for the item is merged in too, so the colour can be
                    // graver than that of the rows listed.
                    const TMessageTypeEnum h = core->GetHighestErrorItem(item);
                    if (h < highest) highest = h;
                }
                // The sumator row does not touch highest. A box with only a sumator therefore
                // opens a callout, but this row gives it no finding colour.
                if (sumator)
                    if (auto m = TFormulMessage::CanCreate(mteSumator,
                                                           QStringLiteral("Sumator: \r\n") + GetSumatorText(),
                                                           QString(), PITFormul(), this, nullptr, 0))
                        list.push_back(std::move(m));
                if (noteShown)
                    if (auto m = TFormulMessage::CanCreate(mteNote, QStringLiteral("Notatka: \r\n") + note,
                                                           QString(), PITFormul(), this, nullptr, 0)) {
                        list.push_back(std::move(m));
                        // A note colours the box only when nothing graver was found. With no
                        // findings highest goes from mteNull to mteNote; with an mteHigh finding
                        // it stays mteHigh.
                        if (highest > mteNote) highest = mteNote;
                    }
                if (highest == mteNull)
                    FControlColor->ClearError();
                else
                    FControlColor->SetError(highest);
                // The callout and the suggestion list exclude each other: while suggestions are
                // visible only the colour changes. CloseAutoCompletePanel calls this method again
                // to bring the callout back.
                if (CalloutSetting() && !list.empty() && FStronaFormularza && !AutoCompletePanelVisible()) {
                    auto* c = new TMessagesCalloutPanel(this);
                    FMessagesCalloutPanel = c;
                    // Ownership of the messages passes to the panel, so the list holds empty
                    // pointers afterwards. The panel is filled before its height and position are
                    // worked out below.
                    for (auto& m : list)
                        c->MessagesPanel()->AddMessage(std::move(m));
                    c->MessagesPanel()->UpdatePanel();
                    c->SetMaxHight();
                    const bool bottom =
                        (FControlInterface && FControlInterface->GetControlType() == ctFormulComboBox) ||
                        (item && item->SubfieldCount() > 0);
                    c->SetCalloutPosition(bottom ? uiplatform::TCalloutPosition::Bottom
                                                 : uiplatform::TCalloutPosition::Top);
                    // The callout is animated when it comes from hovering, and appears at once for
                    // a focused box.
                    c->SetAnimation(state == csMouseOver);
                    c->UpdatePosition();
                }
            }
        } else {
            // 4.
            TMessageTypeEnum highest = core && item ? core->GetHighestErrorItem(item) : mteNull;
            // The same rule as for the hovered box: a note gives the colour only if nothing graver
            // applies. The text of the findings is not built here, because no callout is shown in
            // this state.
            if (noteShown && highest > mteNote) highest = mteNote;
            if ((item && item->ErrorCount() > 0) || subErrors > 0 || noteShown) {
                if (highest == mteNull)
                    FControlColor->ClearError();
                else
                    FControlColor->SetError(highest);
            } else
                FControlColor->ClearError();
        }
        // 5.
        if (FTooltipPopup && FTooltipPopup->Visible()) FTooltipPopup->UpdatePosition();
    } catch (...) {
        FControlColor->EndUpdate();
        throw;
    }
    FControlColor->EndUpdate();
}

// A button of the bar is chosen by giving it a handler and dropped by setting that handler to
// null. The bar object lives on between calls, so each handler is reset before its condition is
// tested; without that a button from the previous state would remain.
void TFormulControl::UpdateTooltip() {
    if (!FTooltipPopup) FTooltipPopup = std::make_unique<TTooltipPopup>(this);
    TTooltipPopup& bar = *FTooltipPopup;
    const TControlState state = FControlColor ? FControlColor->ControlState() : csDefault;
    if (state != csMouseOver && state != csFocused) {
        bar.Hide();
        return;
    }
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    const QString analytic = AnalyticClassName();
    // Must come before HasHelpFiles, which only counts the texts already in the record.
    LoadHelpFiles();
    const TControlType kind = FControlInterface ? FControlInterface->GetControlType() : ctUndef;
    // Info.
    const bool strikeOut = kind == ctFormulCheckBox &&
                           FControlInterface->GetStyleLookup() == QLatin1String("FormulCheckboxSkreslenie");
    bar.OnClickInfoButtonVisible = nullptr;
    // Sub-fields and check boxes with the strike-out style get no help button, even when help
    // exists for them.
    if (!strikeOut && !FSubField && HasHelpFiles())
        bar.OnClickInfoButtonVisible = [this](QObject*) { ShowHelpFromToolBar(); };
    // Calendar.
    bar.OnClickCalendarButtonVisible = nullptr;
    // Only a plain edit gets a picker, and the first match wins: the form's month type, then a
    // date item, then an integer item whose path contains "Rok". An integer box with a path ending
    // in "Rok" thus opens the year picker, unless the form marks it as a month.
    if (kind == ctFormulEdit && item && form) {
        if (form->GetTooltipType(analytic) == fttMonth)
            bar.OnClickCalendarButtonVisible = [this](QObject*) { ShowMonthTooltip(); };
        else if (ItemDataType(item) == dtt_DateTime)
            bar.OnClickCalendarButtonVisible = [this](QObject*) { ShowCalendar(); };
        else if (ItemDataType(item) == dtt_Integer && analytic.contains(QLatin1String("Rok")))
            bar.OnClickCalendarButtonVisible = [this](QObject*) { ShowYearTooltip(); };
    }
    bar.OnClickLockButtonVisible = nullptr;
    // The bar offers the lock button just for a locked box, so there it serves to unlock. Locking
    // is done from the popup menu.
    if (GetLock()) bar.OnClickLockButtonVisible = [this](QObject*) { ToggleLock(); };
    bar.OnClickSumatorButtonVisible = nullptr;
    if (HasSumator()) bar.OnClickSumatorButtonVisible = [this](QObject*) { ShowSumatorForm(); };
    bar.OnClickNoteButtonVisible = nullptr;
    if (item && !item->GetNote().trimmed().isEmpty())
        bar.OnClickNoteButtonVisible = [this](QObject*) { ShowNoteForm(); };
    bar.OnClickListButtonVisible = nullptr;
    if (ListType() != ltNull) bar.OnClickListButtonVisible = [this](QObject*) { ShowListTooltip(); };
    // Sets or clears the extension button, which makes it part of choosing the buttons, so it has
    // to run before the bar is shown.
    FindExtension();
    bar.SetAnimation(state == csMouseOver);
    bar.Show();
}

// ----- popup menu -----

namespace formul_control_services {

TShortCut Key(const char* Text) {
    return KeySequenceToShortCut(QKeySequence(QString::fromLatin1(Text)));
}

// The main form interface is not itself used as a QObject, hence the cross-cast. The action is
// looked up by its object name, so renaming an action in the main window breaks the lookup without
// a compile error; the result is then null.
QAction* MainFormItem(TMainFormBase* MainForm, const char* Name) {
    auto* o = dynamic_cast<QObject*>(MainForm);
    return o ? o->findChild<QAction*>(QString::fromLatin1(Name)) : nullptr;
}

} // namespace formul_control_services

TPopupMenuControl* TFormulControl::PopupMenuControl() {
    // The page owns the menu and the member is a QPointer. If the page is deleted the pointer
    // becomes null, and the next call makes a new menu instead of using the old address.
    if (!FPopupMenuControl) {
        QObject* owner = FStronaFormularza;
        FPopupMenuControl = new TPopupMenuControl(owner);
        FPopupMenuControl->OnPopup = [this](QObject*) { UpdatePopupMenuControl(); };
    }
    return FPopupMenuControl;
}

// Does not fill the menu here: the OnPopup handler installed by PopupMenuControl rebuilds the
// items when the menu opens.
void TFormulControl::ShowPopupMenu(const QPoint& GlobalPos) {
    TPopupMenuControl* menu = PopupMenuControl();
    menu->Popup(GlobalPos.x(), GlobalPos.y());
}

// Starts from an empty menu and adds items according to the kind of editor. In the SetMenu calls
// the two flags after the caption say whether the item is enabled and whether it is ticked.
void TFormulControl::UpdatePopupMenuControl() {
    TPopupMenuControl* m = PopupMenuControl();
    m->Clear();
    // Fills the help record first, because the help items below are chosen by HelpFilesCount.
    LoadHelpFiles();
    if (!FControlInterface) return;
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    const QString analytic = AnalyticClassName();
    const TIconsModule& ic = KitIcons();
    // Turns a member function without arguments into a menu handler. It captures this, so the
    // handlers are valid only as long as the box.
    const auto run = [this](void (TFormulControl::*Method)()) {
        return TUiNotifyEvent([this, Method](QObject*) { (this->*Method)(); });
    };
    const bool noteShown = item && !item->GetNote().trimmed().isEmpty();
    const auto lockItem = [&] {
        const bool locked = GetLock();
        m->SetMenu(locked ? QStringLiteral("Odblokuj przeliczanie pola")
                          : QStringLiteral("Zablokuj przeliczanie pola"),
                   true, locked, run(&TFormulControl::ToggleLock), nullptr, ic.Lock);
    };
    const auto helpItems = [&] {
        // No help gives one disabled entry, a single kind gives an entry that opens it directly,
        // and several give a submenu with just the kinds that have content. With a brochure and
        // pictures, for example, the submenu has two entries.
        const int kinds = HelpFilesCount();
        if (kinds == 1)
            m->SetMenu(QStringLiteral("Pomoc merytoryczna"), true, false,
                       run(&TFormulControl::ShowHelpFromToolBar), nullptr, ic.MenuInfo, Key("F1"));
        else if (kinds > 1) {
            uComponents::TMenuItem* parent =
                m->SetMenu(QStringLiteral("Pomoc merytoryczna"), true, false, nullptr);
            if (!FHelpFilesRecord.Broszura.trimmed().isEmpty())
                m->SetMenu(QStringLiteral("Broszura informacyjna"), true, false,
                           run(&TFormulControl::ShowBrochure), parent);
            if (!FHelpFilesRecord.PodstawaPrawna.trimmed().isEmpty())
                m->SetMenu(QStringLiteral("Podstawa prawna"), true, false,
                           run(&TFormulControl::ShowLegalBasis), parent);
            if (!FHelpFilesRecord.PlikiPomocy.trimmed().isEmpty())
                m->SetMenu(QStringLiteral("Dodatkowe informacje"), true, false,
                           run(&TFormulControl::ShowAdditionalInformation), parent);
            if (!FHelpFilesRecord.IMGRecord.IMGFiles.isEmpty())
                m->SetMenu(QStringLiteral("Ilustracje"), true, false, run(&TFormulControl::ShowIMGHelp),
                           parent);
        } else
            m->SetMenu(QStringLiteral("Pomoc merytoryczna"), false, false, nullptr, nullptr, ic.MenuInfo,
                       Key("F1"));
    };
    const auto extensionItem = [&] {
        if (FRycoZubExt)
            m->SetMenu(ExtensionCaption(), true, false, run(&TFormulControl::CallExtension), nullptr,
                       ic.Exclamation16);
    };
    const auto close = [&] {
        m->SetMenu(QStringLiteral("Zamknij edycję pola"), true, false, run(&TFormulControl::CloseFieldEdit));
    };
    switch (FControlInterface->GetControlType()) {
    case ctFormulEdit:
    case ctFormulMemo: {
        // Cut, copy and delete are enabled only with a selection. Paste stays enabled whatever the
        // clipboard holds.
        const bool selected = !FControlInterface->GetSelText().isEmpty();
        m->SetMenu(QStringLiteral("Wytnij"), selected, false, run(&TFormulControl::CutToClipboard), nullptr,
                   nullptr, Key("Ctrl+X"));
        m->SetMenu(QStringLiteral("Kopiuj"), selected, false, run(&TFormulControl::CopyToClipboard), nullptr,
                   nullptr, Key("Ctrl+C"));
        m->SetMenu(QStringLiteral("Wklej"), true, false, run(&TFormulControl::PasteFromClipboard), nullptr,
                   nullptr, Key("Ctrl+V"));
        m->SetMenu(QStringLiteral("Usuń"), selected, false, run(&TFormulControl::DeleteSelection));
        m->SetMenu(QStringLiteral("Zaznacz wszystko"), !FControlInterface->GetText().isEmpty(), false,
                   run(&TFormulControl::SelectAll), nullptr, nullptr, Key("Ctrl+A"));
        m->SetMenu(QStringLiteral("-"), true, false, nullptr);
        // Items of the main window are copied into this menu by action name, so that they act as
        // they do there.
        TPopupMenuControl::CopyMenuItem(m, MainFormItem(FMainForm, "miIdzDoPola"));
        extensionItem();
        m->SetMenu(QStringLiteral("Wybierz tekst z listy"), ListType() != ltNull, false,
                   run(&TFormulControl::ShowListTooltip), nullptr, ic.ListDown, Key("F2"));
        const bool sumator = HasSumator();
        m->SetMenu(QStringLiteral("Otwórz sumator"), SumatorEnabled(), sumator,
                   run(&TFormulControl::ShowSumatorForm), nullptr, ic.Sum, Key("F3"));
        if (sumator)
            m->SetMenu(QStringLiteral("Usuń sumator"), true, false, run(&TFormulControl::DeleteSumator),
                       nullptr, ic.Delete);
        m->SetMenu(QStringLiteral("Edytuj notatkę"), true, noteShown, run(&TFormulControl::ShowNoteForm),
                   nullptr, ic.Notes, Key("F4"));
        // The picker is chosen in the same order as the calendar button in UpdateTooltip: month,
        // date, year. The year picker is the preset, but the item is enabled only if calendar ends
        // up true; keep both places in step when adding a kind.
        bool calendar = false;
        void (TFormulControl::*picker)() = &TFormulControl::ShowYearTooltip;
        if (form && form->GetTooltipType(analytic) == fttMonth) {
            calendar = true;
            picker = &TFormulControl::ShowMonthTooltip;
        } else if (ItemDataType(item) == dtt_DateTime) {
            calendar = true;
            picker = &TFormulControl::ShowCalendar;
        } else
            calendar = ItemDataType(item) == dtt_Integer && analytic.contains(QLatin1String("Rok"));
        m->SetMenu(QStringLiteral("Otwórz kalendarz"), calendar, false, run(picker), nullptr, ic.Calendar,
                   Key("Ctrl+D"));
        lockItem();
        TPopupMenuControl::CopyMenuItem(m, MainFormItem(FMainForm, "miWszystkieBledy"));
        m->SetMenu(QStringLiteral("-"), true, false, nullptr);
        TPopupMenuControl::CopyMenuItem(m, MainFormItem(FMainForm, "miTekstyWielkimiLiterami"));
        TPopupMenuControl::CopyMenuItem(m, MainFormItem(FMainForm, "miWlasciwosciDokumentu"));
        m->SetMenu(QStringLiteral("-"), true, false, nullptr);
        helpItems();
        close();
        break;
    }
    case ctFormulCheckBox:
        m->SetMenu(QStringLiteral("Zaznacz"), true, FControlInterface->GetChecked(),
                   run(&TFormulControl::ToggleChecked));
        m->SetMenu(QStringLiteral("-"), true, false, nullptr);
        m->SetMenu(QStringLiteral("Edytuj notatkę"), true, false, run(&TFormulControl::ShowNoteForm), nullptr,
                   ic.Notes, Key("F4"));
        lockItem();
        helpItems();
        extensionItem();
        close();
        break;
    case ctFormulComboBox:
        m->SetMenu(QStringLiteral("Edytuj notatkę"), true, false, run(&TFormulControl::ShowNoteForm));
        lockItem();
        helpItems();
        close();
        break;
    // Other editor kinds get no items, so the menu stays empty.
    default:
        break;
    }
}

void TFormulControl::CutToClipboard() {
    if (FControlInterface) FControlInterface->CutToClipboard();
}
void TFormulControl::CopyToClipboard() {
    if (FControlInterface) FControlInterface->CopyToClipboard();
}
void TFormulControl::PasteFromClipboard() {
    if (FControlInterface) FControlInterface->PasteFromClipboard();
}
void TFormulControl::DeleteSelection() {
    if (FControlInterface) FControlInterface->DeleteSelection();
}
void TFormulControl::SelectAll() {
    if (FControlInterface) FControlInterface->SelectAll();
}
// Goes through the editor's SetChecked and does not write to the item itself.
void TFormulControl::ToggleChecked() {
    if (FControlInterface) FControlInterface->SetChecked(!FControlInterface->GetChecked());
}
// Closing the edit means leaving the editor, which is also the way a typed text is committed.
void TFormulControl::CloseFieldEdit() {
    if (FControlInterface) FControlInterface->ResetFocus();
}

// ----- help -----

namespace formul_control_services {

// The nearest enclosing element with an answer: the path, then the path less its last parts.
QString NearestHelpText(TCalcModuleNG* Module, QString Path, bool SkipFirst, bool LegalBasis, void* Form) {
    QString html;
    // Makes at most 52 passes, dropping the last dotted part after each. For "A.B.C" the order is
    // "A.B.C", "A.B", "A". With SkipFirst, used for check boxes, the full path is not asked and
    // the search starts at "A.B".
    for (int i = 0; i <= 51 && Module; ++i) {
        if (!(i == 0 && SkipFirst)) {
            // Cleared before each query, so text left by a rejected answer cannot be taken for the
            // answer to a shorter path.
            html.clear();
            const bool ok = LegalBasis ? Module->GetPodstawaPrawna(Path, QString(), html, Form)
                                       : Module->GetPlikiPomocy(Path, QString(), html, Form);
            if (ok && !html.trimmed().isEmpty()) return html;
        }
        const int dot = Path.lastIndexOf(u'.');
        if (dot < 0) break;
        Path.truncate(dot);
    }
    return {};
}

// The note a PIT-11 box's help page gets; empty for other boxes.
QString HelpHTMLNote(const QString& Analytic) {
    // Both notes are written with PIT11wer29 paths and serve as templates; the loop at the end
    // adapts them to the version of the box.
    static const QString note148 = QStringLiteral(
        "Uwaga: wypełnienie pola jest wymagane w sytuacji, gdy część/całość kwoty wykazanej w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148.Kwota</nr_pola> będzie "
        "podlegała opodatkowaniu i w części E PIT-11 w wierszu 1 nie wykazano danych kwotowych dot. "
        "zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_SP.PIT11_RodzajStosKosztSP.Wyliczeniowy</nr_pola>, w wierszu 2 nie "
        "wykazano danych kwotowych dot. zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_SPDo26Lat.PIT11_RodzajStosKosztSPDo26Lat.Wyliczeniowy</nr_pola>, w "
        "wierszu 3 nie wykazano danych kwotowych dot. zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_SPWiekEmerytalny.PIT11_RodzajStosKosztSPWiekEmerytalny.Wyliczeniowy<"
        "/nr_pola> oraz w wierszu 9 nie wykazano danych kwotowych dot. zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Wyliczeniowy</nr_pola>. W "
        "sytuacji wymagania odnośnie wypełnienia poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148.Wyliczeniowy</nr_pola> "
        "zostanie wyświetlony odpowiedni komunikat.");
    static const QString note152 = QStringLiteral(
        "Uwaga: wypełnienie pola jest wymagane w sytuacji, gdy część/całość kwoty wykazanej w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt152.Kwota</nr_pola> lub w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt153.Kwota</nr_pola> lub w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt154.Kwota</nr_pola> będzie "
        "podlegała opodatkowaniu i w części E PIT-11 w wierszu 1 nie wykazano danych kwotowych dot. "
        "zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_SP.PIT11_RodzajStosKosztSP.Wyliczeniowy</nr_pola>, w wierszu 2 nie "
        "wykazano danych kwotowych dot. zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_SPDo26Lat.PIT11_RodzajStosKosztSPDo26Lat.Wyliczeniowy</nr_pola>, w "
        "wierszu 3 nie wykazano danych kwotowych dot. zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_SPWiekEmerytalny.PIT11_RodzajStosKosztSPWiekEmerytalny.Wyliczeniowy<"
        "/nr_pola> oraz w wierszu 9 nie wykazano danych kwotowych dot. zaznaczenia w poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_PrAutor.PIT11_RodzajStosKosztPrAutor.Wyliczeniowy</nr_pola>. W "
        "sytuacji wymagania odnośnie wypełnienia poz. "
        "<nr_pola>PIT11wer29.PIT11.PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154.Wyliczeniowy<"
        "/nr_pola> zostanie wyświetlony odpowiedni komunikat.");
    // The whole path has to match, ignoring case. For
    // "PIT11wer28.PIT11.PIT11_WTymPrzychodSPArt21Ust1Pkt148.Kwota" the first note is taken and
    // each "PIT11wer29" in it becomes "PIT11wer28".
    for (const QString& version : {QStringLiteral("PIT11wer29"), QStringLiteral("PIT11wer28")}) {
        const QString prefix = version + QStringLiteral(".PIT11.PIT11_WTymPrzychodSPArt21Ust1Pkt");
        QString note;
        if (Analytic.compare(prefix + QStringLiteral("148.Kwota"), Qt::CaseInsensitive) == 0)
            note = note148;
        else if (Analytic.compare(prefix + QStringLiteral("152Pkt153Pkt154.Kwota"), Qt::CaseInsensitive) == 0)
            note = note152;
        // The replacement works on the local copy, so the static templates keep their PIT11wer29
        // paths for the next call.
        if (!note.isEmpty()) return note.replace(QStringLiteral("PIT11wer29"), version);
    }
    return {};
}

// One help module shared by all boxes, created at the first call.
THelpFileModule& FieldHelpFiles() {
    static THelpFileModule module;
    return module;
}

// Gives the resource name of a picture: dots become double underscores and letters upper case, so
// "Abc.def" becomes "ABC__DEF". The result is used to test whether the calculation module carries
// the picture.
QString PictureResourceName(const QString& Name) {
    QString r = Name;
    return r.replace(QLatin1String("."), QLatin1String("__")).toUpper();
}

} // namespace formul_control_services

void TFormulControl::LoadHelpFiles() {
    // The texts are looked up once per box. The flag is needed besides the count, because a box
    // without help has a count of 0 and would otherwise be searched again at every tool bar or
    // menu update.
    if (FIsHelpFilesLoaded || HelpFilesCount() > 0) {
        FIsHelpFilesLoaded = true;
        return;
    }
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    TRozliczenieCore* core = RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    if (item && form) {
        // A sub-field has no brochure entry of its own here: the layout symbol of its owner box is
        // used. ShowBrochure picks the symbol in the same way, and the two must agree.
        const QString symbol =
            FSubField && OwnerFormulControl() ? OwnerFormulControl()->CIFRecord().Symbol : FCIFRecord->Symbol;
        FHelpFilesRecord.Broszura = THelpFileModule::GetMapField(form->FormulName().Symbol, module, symbol);
        // For a check box the search for legal basis and help files begins one level up, at the
        // element that encloses the tick.
        const bool checkBox = FControlInterface && FControlInterface->GetControlType() == ctFormulCheckBox;
        void* transferForm = form->DataTransferForm();
        FHelpFilesRecord.PodstawaPrawna =
            NearestHelpText(module, item->GetAnalytic(), checkBox, true, transferForm);
        FHelpFilesRecord.PlikiPomocy =
            NearestHelpText(module, item->GetAnalytic(), checkBox, false, transferForm);
        // Pictures that the module does not carry are left out.
        TIMGRecord img = form->IMGHelp(item->GetAnalytic());
        QStringList present;
        const TResourceModule* resources = module ? module->GetResourceHandle() : nullptr;
        for (const QString& name : img.IMGFiles)
            if (ResourceExists(PictureResourceName(name), resources))
                present << name;
            else
                qWarning().noquote() << "Brak ilustracji pomocy" << name << "poz." << GetUserSymbol();
        img.IMGFiles = present;
        // If none of the pictures is present the whole picture record is reset, so nothing of it
        // is kept and HelpFilesCount does not count that kind.
        FHelpFilesRecord.IMGRecord = present.isEmpty() ? TIMGRecord() : img;
    }
    FIsHelpFilesLoaded = true;
}

// Counts the kinds of help, 0 to 4, not the single files: several pictures still add 1. Blank
// texts count as missing.
int TFormulControl::HelpFilesCount() {
    const THelpFilesRecord& r = FHelpFilesRecord;
    return int(!r.Broszura.trimmed().isEmpty()) + int(!r.PodstawaPrawna.trimmed().isEmpty()) +
           int(!r.PlikiPomocy.trimmed().isEmpty()) + int(!r.IMGRecord.IMGFiles.isEmpty());
}

void TFormulControl::ShowHelpFiles(QWidget* Button, const QPoint& PressPoint) {
    LoadHelpFiles();
    const int kinds = HelpFilesCount();
    if (kinds == 0) return;
    const THelpFilesRecord& r = FHelpFilesRecord;
    // With one kind, or without a button to hang a menu on, the first kind that has content opens
    // at once, in the order brochure, legal basis, further information, pictures. The last branch
    // needs no test, since kinds is above 0 and the other three are empty.
    if (kinds == 1 || !Button) {
        if (!r.Broszura.trimmed().isEmpty())
            ShowBrochure();
        else if (!r.PodstawaPrawna.trimmed().isEmpty())
            ShowLegalBasis();
        else if (!r.PlikiPomocy.trimmed().isEmpty())
            ShowAdditionalInformation();
        else
            ShowIMGHelp();
        return;
    }
    if (!FPopupMenuHelpFiles) FPopupMenuHelpFiles = new TPopupMenuControl(FStronaFormularza);
    TPopupMenuControl* m = FPopupMenuHelpFiles;
    m->Clear();
    const auto run = [this](void (TFormulControl::*Method)()) {
        return TUiNotifyEvent([this, Method](QObject*) { (this->*Method)(); });
    };
    if (!r.Broszura.trimmed().isEmpty())
        m->SetMenu(QStringLiteral("Broszura informacyjna"), true, false, run(&TFormulControl::ShowBrochure));
    if (!r.PodstawaPrawna.trimmed().isEmpty())
        m->SetMenu(QStringLiteral("Podstawa prawna"), true, false, run(&TFormulControl::ShowLegalBasis));
    if (!r.PlikiPomocy.trimmed().isEmpty())
        m->SetMenu(QStringLiteral("Dodatkowe informacje"), true, false,
                   run(&TFormulControl::ShowAdditionalInformation));
    if (!r.IMGRecord.IMGFiles.isEmpty())
        m->SetMenu(QStringLiteral("Ilustracje"), true, false, run(&TFormulControl::ShowIMGHelp));
    // Right under the button.
    const QPoint at = QCursor::pos() - PressPoint + QPoint(0, Button->height());
    // The cursor less the press point inside the button gives the button's top left corner on the
    // screen. With the cursor at (500, 300), the press at (10, 5) and a height of 20, the corner
    // is (490, 295) and the menu opens at (490, 315).
    m->Popup(at.x(), at.y());
}

// The info button and the press point come from the tool bar. If the bar was never made,
// ShowHelpFiles gets no button and opens the first kind directly, which also serves the menu item.
void TFormulControl::ShowHelpFromToolBar() {
    QWidget* button = FTooltipPopup ? FTooltipPopup->InfoButton() : nullptr;
    ShowHelpFiles(button, FTooltipPopup ? FTooltipPopup->OnInfoMouseDownPoint() : QPoint());
}

namespace formul_control_services {

// The window's focused box leaves its editor; afterwards (Always, or with modal browser windows) it is
// focused again.
class TFocusRound {
public:
    explicit TFocusRound(TFormulControl* Control) {
        TRozliczenieCore* core = Control->RozliczenieCore();
        // The focused box is the one of the whole window and need not be the box whose help is
        // opened. It is remembered before ResetFocus, as it has to be found again in Return.
        FFocused = core ? dynamic_cast<TFormulControl*>(core->FocusedControl()) : nullptr;
        if (FFocused) FFocused->ResetFocus();
    }
    // Has to be called explicitly, as there is no destructor to do it. If browser windows are not
    // modal the focus is left alone, so the box does not take the keyboard from a help window that
    // is still open; ShowIMGHelp passes true to get it back regardless.
    void Return(bool Always) {
        if (FFocused && (Always || TFormulTooltipWebBrowserForm::IsModal())) FFocused->SetFocus();
    }

private:
    TFormulControl* FFocused = nullptr;
};

} // namespace formul_control_services

void TFormulControl::ShowBrochure() {
    TFocusRound focus(this);
    const QString symbol =
        FSubField && OwnerFormulControl() ? OwnerFormulControl()->CIFRecord().Symbol : FCIFRecord->Symbol;
    ShowBrochureForFormul(dynamic_cast<QObject*>(FMainForm), PITFormul(), symbol);
    focus.Return(false);
}

void TFormulControl::ShowLegalBasis() {
    TFocusRound focus(this);
    ShowHTMLTextInBrowserForm(dynamic_cast<QObject*>(FMainForm), QStringLiteral("Podstawa prawna"),
                              FHelpFilesRecord.PodstawaPrawna);
    focus.Return(false);
}

void TFormulControl::ShowAdditionalInformation() {
    TFocusRound focus(this);
    TRozliczenieCore* core = RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    QString address;
    TPITFormul* form = PITFormul();
    // An address from the calculation module for this form takes precedence and is opened as an
    // external link. Otherwise the text found by LoadHelpFiles is shown.
    if (module && form &&
        module->MorvaliaAddress(TWerdaliaType::ttDodatkoweInformacje, false, address,
                                form->FormulName().Symbol) &&
        !address.isEmpty())
        OpenExternalLink(dynamic_cast<QObject*>(FMainForm), address, QStringLiteral("Dodatkowe informacje"));
    else
        ShowHTMLTextInBrowserForm(dynamic_cast<QObject*>(FMainForm), QStringLiteral("Dodatkowe informacje"),
                                  FHelpFilesRecord.PlikiPomocy);
    focus.Return(false);
}

void TFormulControl::ShowIMGHelp() {
    TFocusRound focus(this);
    ShowPDFHelpFileForm(dynamic_cast<QObject*>(FMainForm), FHelpFilesRecord.IMGRecord);
    focus.Return(true);
}

void TFormulControl::ShowHelpHTML(const QString& ResourceName, const QString& FileName) {
    TBusyCursorScope busy;
    TRozliczenieCore* core = RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    // An empty folder means that nothing could be unpacked, and the method ends quietly, as it
    // does when the page is missing or cannot be read.
    const QString folder = FieldHelpFiles().ExtractToTemp(module, ResourceName);
    if (folder.isEmpty()) return;
    const QString page = folder + QLatin1Char('/') + FileName;
    QFile file(page);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
    // The page is held in an ANSI encoding, so it is decoded for editing here and encoded back
    // before it is written.
    QString text = FromAnsi(file.readAll());
    file.close();
    if (ResourceName.compare(QLatin1String("HelpHTML1_ZIP"), Qt::CaseInsensitive) == 0)
        text += QStringLiteral("<br><br>") + HelpHTMLNote(AnalyticClassName());
    // Runs after the note was appended, because the note too contains field paths in nr_pola tags
    // that have to go through this replacement.
    if (core) text = core->ReplaceAnalitycSymbols(text);
    // Writes the finished text over the unpacked page. The browser opens that file by path, so
    // this has to come before it is shown.
    SafeWriteFile(page, ToAnsi(text));
    ShowFileInBrowserForm(dynamic_cast<QObject*>(FMainForm), page, QStringLiteral("Dodatkowe informacje"));
}

void TFormulControl::ShowHelpHTML1() {
    ShowHelpHTML(QStringLiteral("HelpHTML1_ZIP"), QStringLiteral("HelpHTML1.html"));
}
void TFormulControl::ShowHelpHTML2() {
    ShowHelpHTML(QStringLiteral("HelpHTML2_ZIP"), QStringLiteral("HelpHTML1.html"));
}

// ----- tools -----

namespace formul_control_services {

// One undo state, one calculation and one refresh for every commit made while it lives.
class TLockFormulControl {
public:
    explicit TLockFormulControl(TRozliczenieCore* Core, TRozliczenie* Rozliczenie)
        : FCore(Core), FRozliczenie(Rozliczenie) {
        // Only the outermost lock takes effect. If the core is already locked, this object drops
        // its core pointer and its destructor does nothing, which leaves the final refresh to the
        // outer one.
        if (!FCore || FCore->FLockFormulControl) {
            FCore = nullptr;
            return;
        }
        FCore->FLockFormulControl = true;
        FCore->FLockFormulControlNeedToUpdate = false;
    }
    ~TLockFormulControl() {
        if (!FCore) return;
        // The lock is released before the work below, so that work does not run in deferred mode.
        // Without a commit in the meantime the need-to-update flag is still false, and no undo
        // state, calculation or refresh happens.
        FCore->FLockFormulControl = false;
        if (!FCore->FLockFormulControlNeedToUpdate) return;
        FCore->FLockFormulControlNeedToUpdate = false;
        // Exceptions have to stop here: a destructor is noexcept by default, so one that escaped
        // would end the program.
        try {
            if (FRozliczenie) {
                FRozliczenie->SaveUndoRedoState(false, QString());
                FRozliczenie->Calculate();
            }
            FCore->UpdateControls();
        } catch (...) {
            qWarning() << "Odświeżenie po wyborze z listy nie powiodło się.";
        }
    }
    TLockFormulControl(const TLockFormulControl&) = delete;
    TLockFormulControl& operator=(const TLockFormulControl&) = delete;

private:
    TRozliczenieCore* FCore;
    TRozliczenie* FRozliczenie;
};

// The box takes the keyboard back when a tool window over it has closed. Without a window manager nothing
// gives the box's window back its activation: the keys would still reach the box, but no shortcut of the
// window would (Ctrl+F, a menu's letter) and the box would not count as the one edited.
void FocusAfterTool(TFormulControl* Control) {
    IControlInterface* e = Control->ControlInterface();
    // The window is activated only if it is not active already and no modal window is open, so
    // that a dialog still in use does not lose its activation.
    if (QWidget* top = e && e->GetControl() ? e->GetControl()->window() : nullptr;
        top && !top->isActiveWindow() && !QApplication::activeModalWidget())
        top->activateWindow();
    Control->SetFocus();
}

// The window's focused box leaves its editor while a tool window is open and comes back after, unless
// the user went on in a copy of the settlement.
class TToolFocus {
public:
    explicit TToolFocus(TFormulControl* Control) : FControl(Control) {
        TRozliczenieCore* core = Control->RozliczenieCore();
        FFocused = core ? dynamic_cast<TFormulControl*>(core->FocusedControl()) : nullptr;
        // Leaving the editor ends the typing before the tool opens. The destructor gives the focus
        // back on each way out of the calling method, including a cancelled dialog.
        if (FFocused) FFocused->ResetFocus();
    }
    ~TToolFocus() {
        if (FFocused && FControl->FDialog0006646LastResult != r6646EditCopy) FocusAfterTool(FFocused);
    }

private:
    TFormulControl* FControl;
    TFormulControl* FFocused = nullptr;
};

// The widget that tool windows are opened over: the editor, or the page when the box has no
// editor.
QWidget* OwnerWidget(TFormulControl* Control) {
    IControlInterface* e = Control->ControlInterface();
    return e ? e->GetControl() : static_cast<QWidget*>(Control->StronaFormularza());
}

} // namespace formul_control_services

void TFormulControl::ShowKalkulatorHPN() {
    QWidget* owner = formul_control_services::OwnerWidget(this);
    if (TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(owner))
        main->ShowKalkulatorHPN(owner);
}

// ltNull stands for "no list" and is also the answer for a box without a form or an item. The list
// button, the menu item and ShowListTooltip all rely on it.
TListType TFormulControl::ListType() {
    TPITFormul* form = PITFormul();
    return form && FDataTransferItem ? form->GetListType(AnalyticClassName()) : ltNull;
}

bool TFormulControl::SetFieldText(const QString& Analytic, const QString& Text) {
    TRozliczenieCore* core = RozliczenieCore();
    if (!core) return false;
    TPITFormul* form = PITFormul();
    // Works on a copy of the control list, because a commit may refresh the window's controls
    // while the loop is running. The first box of the same form with a matching path is written,
    // and the method returns right after it.
    for (IFormulControl* i : std::vector<IFormulControl*>(core->ControlList())) {
        auto* c = dynamic_cast<TFormulControl*>(i);
        if (!c || c->PITFormul() != form || !c->DataTransferItem() || !c->ControlInterface()) continue;
        if (c->AnalyticClassName().compare(Analytic, Qt::CaseInsensitive) != 0) continue;
        IControlInterface* editor = c->ControlInterface();
        // The remembered value is dropped before the new text goes in, since CommitValue writes
        // only a text that has changed.
        c->FLastValue.clear();
        if (auto* edit = dynamic_cast<TFormulEdit*>(editor->GetControl())) edit->SetUnfocusText(Text);
        editor->SetText(Text);
        // The target may be a read-only box. The flag is lifted just for the commit and restored
        // on both the normal and the throwing path.
        const bool readOnly = editor->GetReadOnly();
        editor->SetReadOnly(false);
        try {
            c->CommitValue();
        } catch (...) {
            editor->SetReadOnly(readOnly);
            throw;
        }
        editor->SetReadOnly(readOnly);
        return true;
    }
    return false;
}

void TFormulControl::ShowListTooltip() {
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    if (!item || !form || !FControlInterface) return;
    TRozliczenieCore* core = RozliczenieCore();
    const TListType kind = ListType();
    if (kind == ltNull) return;
    // A guarded pointer, since the refresh at the end may rebuild the controls. If the editor is
    // gone by then it reads as null and the box is not touched again.
    QPointer<QWidget> editor = FControlInterface->GetControl();
    bool refocus = false;
    {
        // Created before ResetFocus, so a commit caused by leaving the editor falls under the same
        // lock. The box and its companion boxes then give one undo state and one calculation.
        TLockFormulControl lock(core, form->Rozliczenie());
        FControlInterface->ResetFocus();
        QStringList companions;
        form->GetAdresRefFields(AnalyticClassName(), companions);
        // Companions are addressed by their position in the form's list. A form with fewer of them
        // than the entry has texts simply gets fewer filled; an index past the end is ignored.
        const auto companion = [&](int Index, const QString& Text) {
            if (Index < companions.size()) SetFieldText(companions[Index], Text);
        };
        if (kind == ltOPP) {
            TOPPRecord r;
            // The sent-form question comes last in the condition, so the user is asked only after
            // really choosing something. The same order is used with the other dialogs below.
            if (ShowOPPListForm(dynamic_cast<QObject*>(FMainForm), true, false, r) && !r.IsEmpty() &&
                CanEditSentForm()) {
                companion(0, r.KRS);
                companion(1, r.Nazwa);
                companion(2, r.Cel);
            }
        } else {
            // A negative index means that no row was chosen, even if the list window was closed
            // with a positive answer.
            int index = -1;
            if (TFormulTooltipListForm::ShowTooltipListForm(OwnerWidget(this), GetUserSymbol(),
                                                            GetItemValueText(item), kind, form, index) &&
                index >= 0 && CanEditSentForm()) {
                QString value;
                std::vector<QString> after;
                std::vector<std::pair<int, QString>> linked;
                TFormulTooltipListForm::ChosenEntry(kind, index, value, linked, after);
                // The office's name and account go in before the box, the address boxes after it.
                const bool companionsFirst = kind == ltUS;
                const auto writeCompanions = [&] {
                    for (const auto& [at, text] : linked)
                        companion(at, text);
                };
                if (companionsFirst) writeCompanions();
                // Null and empty differ here: a null value means that the entry has nothing for
                // this box, while an empty one is written and clears it.
                if (!value.isNull() && FControlInterface) {
                    FLastValue.clear();
                    // The text goes to both the editor and the item before the commit, so the two
                    // hold the same value when CommitValue runs.
                    FControlInterface->SetText(value);
                    item->SetInputValue(value);
                    CommitValue();
                    if (!after.empty()) {
                        // The office's head without the word "naczelnik".
                        QString head = after.front();
                        head.remove(QStringLiteral("naczelnik"), Qt::CaseInsensitive);
                        head = head.trimmed();
                        FControlInterface->SetText(head);
                        item->SetInputValue(head);
                    }
                }
                if (!companionsFirst) writeCompanions();
            }
        }
        // Read before the closing brace, where the lock's destructor recalculates and refreshes
        // the window. After that point the editor pointer has to be tested before the box is used.
        refocus = FDialog0006646LastResult != r6646EditCopy;
    }
    if (refocus && editor) formul_control_services::FocusAfterTool(this);
}

void TFormulControl::ShowCalendar() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item || ItemDataType(item) != dtt_DateTime || !FControlInterface) return;
    // The calendar opens on today unless the item has a value that reads as a date.
    QDate date = RycoToday();
    if (!item->GetIsEmpty()) {
        QDate d;
        if (TryTextToDate(GetItemValueText(item), d)) date = d;
    }
    TToolFocus focus(this);
    // Cancelling returns before CanEditSentForm is asked, so a cancelled dialog brings up no
    // further question. In both cases the TToolFocus object still gives the focus back.
    if (!ShowCalendarTooltip(OwnerWidget(this), GetUserSymbol(), date) || !CanEditSentForm()) return;
    FControlInterface->SetText(DateToText(date));
    // The item receives the text as the editor holds it after SetText, not the formatted date
    // directly, so the two cannot differ.
    item->SetInputValue(FControlInterface->GetText());
    CommitValue();
}

void TFormulControl::ShowMonthTooltip() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item || !FControlInterface) return;
    bool ok = false;
    uint16_t month = uint16_t(GetItemValueText(item).toInt(&ok));
    // A text that is not a number from 1 to 12 falls back to the current month. "7" opens on July,
    // while "13" or an empty box opens on this month.
    if (!ok || month < 1 || month > 12) month = uint16_t(RycoToday().month());
    TToolFocus focus(this);
    if (!::ShowMonthTooltip(OwnerWidget(this), GetUserSymbol(), month) || !CanEditSentForm()) return;
    // Months are written with two digits, so March becomes "03" and December stays "12".
    const QString text = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    FControlInterface->SetText(text);
    item->SetInputValue(text);
    CommitValue();
}

void TFormulControl::ShowYearTooltip() {
    IDataTransferItem* item = FDataTransferItem.Get();
    if (!item || !FControlInterface) return;
    bool ok = false;
    uint16_t year = uint16_t(GetItemValueText(item).toInt(&ok));
    // An empty box, a text that is not a number and 0 all open on the current year.
    if (!ok || year == 0) year = uint16_t(RycoToday().year());
    TToolFocus focus(this);
    if (!ShowYearForm(OwnerWidget(this), GetUserSymbol(), year) || !CanEditSentForm()) return;
    const QString text = QString::number(year);
    FControlInterface->SetText(text);
    item->SetInputValue(text);
    CommitValue();
}

void TFormulControl::ShowNoteForm() {
    TPITFormul* form = PITFormul();
    if (!form || !FDataTransferItem) return;
    TRozliczenieCore* core = RozliczenieCore();
    // The window's focused box is remembered and left before the note window opens, then focused
    // again after the refresh, so the refresh does not run during editing. The focus returns here
    // without the copy check that TToolFocus makes.
    TFormulControl* focused = core ? dynamic_cast<TFormulControl*>(core->FocusedControl()) : nullptr;
    if (focused) focused->ResetFocus();
    TFormulTooltipNoteForm::ShowFormModal(dynamic_cast<QObject*>(FMainForm), form,
                                          GetFieldUserSymbol(form, FDataTransferItem.Get()));
    if (core) core->UpdateControls();
    if (focused) focused->SetFocus();
}

void TFormulControl::ShowSumatorForm() {
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    if (!item || !form || !SumatorEnabled()) return;
    // A result field is normally calculated, so the user has to confirm the edit first. An answer
    // other than r9572Edit stops before the focus or the value is touched.
    if (IsResultField() && TDialog0009572::ShowDialog(OwnerWidget(this)) != r9572Edit) return;
    QString format;
    // The number format is taken from the float interface or else from the currency one. An item
    // with neither leaves it empty.
    if (TIntfPtr<IDataTransferFloat> f = Supports<IDataTransferFloat>(item))
        format = f->GetOutputFormat();
    else if (TIntfPtr<IDataTransferCurr> c = Supports<IDataTransferCurr>(item))
        format = c->GetOutputFormat();
    TToolFocus focus(this);
    QString text = item->GetSumatorObliczeniowki();
    // The text goes in as the present sumator and comes back changed. Nothing is stored if the
    // window is cancelled or the sent form may not be changed.
    if (!TFormulTooltipSumatorForm::ShowFormModal(OwnerWidget(this), this, format, text) ||
        !CanEditSentForm())
        return;
    // An emptied sumator is stored as one space, which HasSumator trims away. If storing fails the
    // method stops here, without an undo state or a calculation.
    if (!StoreSumatorText(item, text.isEmpty() ? QStringLiteral(" ") : text)) return;
    // The user lock is toggled twice: the box is calculated again, ending as it was.
    item->SetCalcLockByUser(!item->GetCalcLockByUser());
    item->SetCalcLockByUser(!item->GetCalcLockByUser());
    form->SetIsNew(false);
    // One undo state between the write and the calculation, as a typed value gets.
    if (TRozliczenie* r = form->Rozliczenie()) {
        r->SaveUndoRedoState(false, QString());
        r->Calculate();
    }
    // Runs while the TToolFocus object is still alive, so the controls are refreshed first and the
    // focus comes back after that.
    if (TRozliczenieCore* core = RozliczenieCore()) core->UpdateControls();
}

void TFormulControl::DeleteSumator() {
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    if (!item || !form) return;
    const QString answer =
        TMessageBoxForm::Show(dynamic_cast<QObject*>(FMainForm), ApplicationTitle(),
                              QStringLiteral("Czy usunąć sumator?"), KitIcons().Question,
                              {TMessageBoxButton::Create(QStringLiteral("Tak"), true, true, true),
                               TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)});
    // The answer is the caption of the button that was pressed, so this literal has to stay equal
    // to the one given to TMessageBoxButton::Create. A "Nie" or any other answer leaves the
    // sumator in place.
    if (answer != QLatin1String("Tak") || !CanEditSentForm()) return;
    // From here on it follows the steps of ShowSumatorForm: a space for the empty sumator, the
    // lock toggled twice, then the undo state before the calculation. A change to one method is
    // likely needed in the other.
    if (!StoreSumatorText(item, QStringLiteral(" "))) return;
    item->SetCalcLockByUser(!item->GetCalcLockByUser());
    item->SetCalcLockByUser(!item->GetCalcLockByUser());
    form->SetIsNew(false);
    if (TRozliczenie* r = form->Rozliczenie()) {
        r->SaveUndoRedoState(false, QString());
        r->Calculate();
    }
    if (TRozliczenieCore* core = RozliczenieCore()) core->UpdateControls();
}

QString TFormulControl::GetNoteAsHTML() {
    IDataTransferItem* item = FDataTransferItem.Get();
    return item ? TFormulTooltipNoteForm::MakeHTML(item->GetNote(), GetUserSymbol()) : QString();
}

QString TFormulControl::GetSumatorAsHTML() {
    IDataTransferItem* item = FDataTransferItem.Get();
    // Empty for a box whose layout record is a rectangle or has a link, and for a sumator that is
    // blank. Only the stored text is looked at, not the rows of the sumator object.
    if (!item || !IsFormulField() || item->GetSumatorObliczeniowki().trimmed().isEmpty()) return {};
    return TFormulTooltipSumatorForm::MakeHTML(item->GetSumatorObliczeniowki(), GetUserSymbol());
}

// ----- suggestions -----

namespace formul_control_services {

TFieldHistoryModule* HistoryModule() {
    return Core ? Core->FieldHistoryModule() : nullptr;
}

// Takes the limit from the form settings, or 10 when there is no core or no settings.
int MaxSuggestions() {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->HistoryFieldMaxItemCount() : 10;
}

} // namespace formul_control_services

TFieldSymbol* TFormulControl::GetHistoryFieldSymbol() {
    TPITFormul* form = PITFormul();
    // The dictionary name is asked from the form once and kept in the layout record. While it is
    // empty the form is asked again at each call; a box without a dictionary gets null, which
    // means no history.
    if (FCIFRecord->Symbol1.isEmpty() && FDataTransferItem && form)
        FCIFRecord->Symbol1 = form->GetSlownik(AnalyticClassName());
    if (FCIFRecord->Symbol1.isEmpty()) return nullptr;
    TFieldHistoryModule* history = HistoryModule();
    return history ? history->GetFieldSymbol(FCIFRecord->Symbol1) : nullptr;
}

void TFormulControl::AddValueToFieldHistory() {
    TFieldSymbol* symbol = GetHistoryFieldSymbol();
    // Read-only and disabled dictionaries learn nothing from typing.
    if (!symbol || symbol->ReadOnly() || !symbol->Enabled() || !FControlInterface) return;
    const QString text = FControlInterface->GetText();
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    // With the option on, only texts longer than the limit are kept: at a limit of 3, "abc" is
    // skipped and "abcd" is stored.
    if (settings && settings->GetAutoCompleteMoreThan() && text.size() <= settings->GetAutoCompleteLength())
        return;
    symbol->Items()->Add(text);
}

void TFormulControl::UpdateAutoComplete() {
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    if (!settings || !settings->GetAutoComplete() || !FControlInterface) return;
    TFieldSymbol* symbol = GetHistoryFieldSymbol();
    const QString text = FControlInterface->GetText();
    // An empty box gets no list; without this check the empty text would be a prefix of each
    // entry.
    if (text.isEmpty() || !symbol || !symbol->Enabled()) {
        CloseAutoCompletePanel();
        return;
    }
    TPITFormul* form = PITFormul();
    const QString analytic = AnalyticClassName();
    const QString typed = text.toUpper();
    QStringList list;
    const auto addMatching = [&](TFieldSymbol* Symbol) {
        TSymbolItems* items = Symbol ? Symbol->Items() : nullptr;
        for (int i = 0; items && i < items->Count(); ++i) {
            const QString value = items->GetItem(i)->Value();
            // Matches by prefix and ignores case, since both sides are in upper case: "kow" finds
            // "Kowalska". The form may then still refuse an entry for this box.
            if (!value.toUpper().startsWith(typed)) continue;
            if (form && !form->GetFilterSlownikValue(analytic, value)) continue;
            list << value;
        }
    };
    // Entries come from the box's own dictionary and from those linked to it. The linked ones are
    // read one level deep; their own links are not followed.
    addMatching(symbol);
    for (TFieldSymbol* linked : symbol->FieldSymbols())
        addMatching(linked);
    list.sort(Qt::CaseInsensitive);
    const int most = MaxSuggestions();
    // Cuts after sorting, so the alphabetically first entries stay. With 14 matches and a limit of
    // 10 the last four are dropped, whichever dictionary they came from.
    while (list.size() > most && !list.isEmpty())
        list.removeLast();
    if (list.isEmpty()) {
        CloseAutoCompletePanel();
        return;
    }
    // The findings callout gives way to the suggestions.
    if (FMessagesCalloutPanel) {
        TMessagesCalloutPanel* c = FMessagesCalloutPanel.data();
        // Cleared before the deferred deletion, for the same reason as in FreeMessagesCallout: the
        // callout counts as gone from this moment.
        FMessagesCalloutPanel = nullptr;
        c->hide();
        c->deleteLater();
    }
    if (!FAutoCompletePanel) FAutoCompletePanel = new TAutoCompletePanel(this);
    FAutoCompletePanel->setVisible(true);
    FAutoCompletePanel->Update(list);
}

void TFormulControl::AutoCompleteNext() {
    if (!FAutoCompletePanel) return;
    // With nothing chosen the index is -1, so the first step chooses row 0. At the last row the
    // choice stays; it does not wrap round.
    const int i = FAutoCompletePanel->ItemIndex() + 1;
    if (i < FAutoCompletePanel->Count()) FAutoCompletePanel->SetItemIndex(i);
}

void TFormulControl::AutoCompletePrior() {
    if (!FAutoCompletePanel) return;
    const int i = FAutoCompletePanel->ItemIndex() - 1;
    // Stops at row 0, so going up does not return to the state without a choice.
    if (i >= 0) FAutoCompletePanel->SetItemIndex(i);
}

QString TFormulControl::GetAutoCompleteValue() const {
    // Without a panel the typed text itself is the answer. With a panel the current index is
    // passed on even when it is -1, which is why AcceptAutoComplete checks for a chosen row first.
    if (!FAutoCompletePanel) return FControlInterface ? FControlInterface->GetText() : QString();
    return FAutoCompletePanel->GetValue(FAutoCompletePanel->ItemIndex());
}

QString TFormulControl::ProposedAutoCompleteValue() const {
    if (!FAutoCompletePanel || FAutoCompletePanel->Count() == 0) return QString();
    const int i = FAutoCompletePanel->ItemIndex();
    // Uses row 0 when none is chosen. This only proposes a text; AutoCompleteChosen still answers
    // false in that case.
    return FAutoCompletePanel->GetValue(i >= 0 ? i : 0);
}

bool TFormulControl::AutoCompleteChosen() const {
    // The visibility test is needed because AcceptAutoComplete can merely hide the panel, which
    // then keeps its index.
    return FAutoCompletePanel && FAutoCompletePanel->isVisible() && FAutoCompletePanel->ItemIndex() >= 0;
}

bool TFormulControl::AutoCompletePanelVisible() const {
    return FAutoCompletePanel && FAutoCompletePanel->isVisible();
}

TAutoCompletePanel* TFormulControl::AutoCompletePanel() const {
    return FAutoCompletePanel.data();
}

void TFormulControl::AcceptAutoComplete(bool Close) {
    if (!FAutoCompletePanel || !FControlInterface) return;
    // Without a highlighted row the typed text stays.
    if (FAutoCompletePanel->ItemIndex() >= 0) {
        const QString value = GetAutoCompleteValue();
        FControlInterface->SetText(value);
        // Puts the caret behind the accepted text, so typing goes on at its end.
        FControlInterface->SetSelStart(int(value.size()));
    }
    // Closing destroys the panel and brings the findings back through UpdateMessages. Hiding keeps
    // the panel, and the next UpdateAutoComplete with matches shows it again.
    if (Close)
        CloseAutoCompletePanel();
    else
        FAutoCompletePanel->setVisible(false);
}

void TFormulControl::CloseAutoCompletePanel() {
    if (!FAutoCompletePanel) return;
    TAutoCompletePanel* p = FAutoCompletePanel.data();
    // Has to be null before UpdateMessages runs below: that method builds no callout while the
    // suggestion panel is visible.
    FAutoCompletePanel = nullptr;
    // A row's click may be what runs now.
    p->hide();
    p->deleteLater();
    UpdateMessages();
}

void TFormulControl::UpdateAutoCompletePosition() {
    if (FAutoCompletePanel) FAutoCompletePanel->UpdatePosition();
}

// ----- extension -----

void TFormulControl::FindExtension() {
    TPluginsModule* plugins =
        Core ? static_cast<TPluginsModule*>(Core->Module(TCoreModuleKind::cmPlugins).get()) : nullptr;
    TPITFormul* form = PITFormul();
    // The libraries are asked until one claims the box; after that the found extension is kept. An
    // unclaimed box is therefore asked about again at each tool bar update.
    if (!FRycoZubExtAssigned && plugins && form && FDataTransferItem) {
        const QString symbol = form->FormulName().Symbol;
        const QString analytic = AnalyticClassName();
        // A later library that claims the box replaces an earlier one's command.
        plugins->ForEachFieldExtItem(symbol, analytic, [this](IRycoZubIntfItem* item) {
            // The reference returned by GetExt is taken over, not added to, and an extension held
            // before is replaced.
            FRycoZubExt = TExtPtr<IRycoZubExt>::Adopt(item->GetExt());
            FRycoZubExtAssigned = true;
            return true;
        });
    }
    // The tool bar is created here if needed, because the extension button is stored on it even
    // while it is hidden.
    if (!FTooltipPopup) FTooltipPopup = std::make_unique<TTooltipPopup>(this);
    if (FRycoZubExt)
        FTooltipPopup->SetOnClickPluginButtonVisible([this](QObject*) { CallExtension(); });
    else
        FTooltipPopup->SetOnClickPluginButtonVisible(nullptr);
}

QString TFormulControl::ExtensionCaption() const {
    if (!FRycoZubExt) return {};
    // The info object is held only for this call. An extension without one gives an empty caption.
    TAdopted<IRycoZubExtInfo> info(FRycoZubExt->GetInfo());
    return info.P ? ExtString(info.P->GetCaption()) : QString();
}

void TFormulControl::CallExtension() {
    if (!FRycoZubExt) return;
    // A second reference for the length of the call: the reply may rebuild the pages and destroy
    // this box along with its member, while the extension is still running.
    const TExtPtr<IRycoZubExt> ext = FRycoZubExt;
    TAdopted<IRycoZubExtInfo> info(ext->GetInfo());
    void* field = nullptr;
    // Only an extension whose info also offers the field interface can be run for a box. Otherwise
    // nothing happens, and the box keeps its focus.
    if (!info.P || !info.P->QueryInterface(IRycoZubExtField::IID, &field) || !field) return;
    TAdopted<IRycoZubExtField> f(static_cast<IRycoZubExtField*>(field));
    // Leaving the editor commits what was typed, so the document carries it.
    if (FControlInterface) FControlInterface->ResetFocus();
    TPITFormul* form = PITFormul();
    if (!form) return;
    TAdopted<TRycoZubExtCallbackEvent_Field> callback(
        TRycoZubExtCallbackEvent_Field::Create(form, FMainForm));
    // Built after ResetFocus, so the document handed over contains the text that was just typed.
    const QString json = TRycoZubExtCallbackEvent_Field::CreateJSON(f.P, form);
    // Guarded before Execute, as in ShowListTooltip: if the editor was deleted during the call it
    // reads as null, and no member of the box is used afterwards.
    QPointer<QWidget> editor = FControlInterface ? FControlInterface->GetControl() : nullptr;
    const auto* window = dynamic_cast<QWidget*>(FMainForm);
    // The extension gets the process id and the native handle of the main window, or 0 when the
    // main form is not a widget.
    ext->Execute(intptr_t(QCoreApplication::applicationPid()), window ? intptr_t(window->winId()) : 0,
                 ExtText(json), callback.P);
    // The reply may have rebuilt the window's pages: only a surviving box takes the focus again.
    if (editor) SetFocus();
}

TPopupMenuControl* TFormulControl::PopupMenuHelpFiles() const {
    return FPopupMenuHelpFiles.data();
}
