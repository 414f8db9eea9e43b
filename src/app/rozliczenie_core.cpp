/*
 * Drives one main window's tax settlement: it holds the settlement, the calculation module of its
 * year, the page views and their controls, and moves them between database, screen and message
 * panel. Loading a record reads its year, switches the calculation module if needed, builds the
 * settlement through that module's class and remembers the record's ID and modification date.
 * Saving finds the record again by that ID, compares the date, writes everything in one post and
 * then copies to the exchange folder. Page views feed their controls into one shared list, from
 * which the message panel is rebuilt after each update. The listeners and the render cache hold
 * plain pointers, so a view has to be removed here before it is freed, and each new settlement has
 * to be hooked to the window's form-deleting handler.
 */
#include "app/rozliczenie_core.h"
#include "app/opp_module.h"
#include "app/send_to_edek_lib.h"
#include "app/tematy_module.h"

#include "app/core.h"
#include "app/db_module_intf.h"
#include "app/settings_module.h"
#include "app/utils/ansi.h"
#include "app/utils/utils.h"
#include "base/zlib_stream.h"
#include "calc/framework/resources.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/settlement_xml.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace rozliczenie_core {
// Icon codes handed as the third argument to the window's MessageBox; the button texts follow
// them, and the answer is the index of the button pressed.
constexpr int cIconError = 0x10;
constexpr int cIconQuestion = 0x20;
constexpr int cIconWarning = 0x30;
constexpr int cIconInfo = 0x40;

} // namespace rozliczenie_core

// The results double as numbers elsewhere: RefreshMessagePanel uses them as an index into high,
// mid, low, info, and GetHighestErrorItem takes the smallest as the most serious. Their enum order
// therefore has to stay high, mid, low, info, with mteNull after them. An unknown weight gives
// mteNull, which the callers skip.
TMessageTypeEnum MessageTypeOfWeight(TDataTransferErrorWeight Weight) {
    switch (Weight) {
    case err_Info:
        return mteInfo;
    case err_Low:
        return mteLow;
    case err_Mid:
        return mteMid;
    case err_High:
        return mteHigh;
    default:
        return mteNull;
    }
}

namespace rozliczenie_core {

// Reduces an item to the number of its box: user symbol "47_2" gives "47", "12a" stays "12a", and
// a null item gives an empty text. The options of one box thus share a number, which lets
// AddMessage fold their equal findings into one.
QString BoxNumber(IDataTransferItem* Item) {
    if (!Item) return {};
    QString nr = Item->GetUserSymbol();
    // An option of a form without a registration table has no user symbol; its symbol ("6_1") names the box.
    static const QRegularExpression option(QStringLiteral("^\\d+[a-z]?_\\d+$"));
    // The symbol is a fallback for an empty user symbol, and only if it looks like an option
    // number: "6_1" or "12a_3" is taken, while a symbol made of words leaves the number empty.
    if (nr.isEmpty() && option.match(Item->GetSymbol()).hasMatch()) nr = Item->GetSymbol();
    const qsizetype u = nr.indexOf(u'_');
    if (u >= 0) nr.truncate(u);
    return nr;
}

// 12 -> 0000120, 12a -> 000012a: a number sorts before its lettered variants.
QString PaddedBoxNumber(const QString& Nr) {
    // The padding makes text order follow number order: 9 becomes 0000090 and comes before
    // 0000120, where plain "12" would sort before "9". An empty number becomes seven zeros and so
    // comes first. Longer numbers are not cut.
    if (!Nr.isEmpty() && Nr.back().isDigit()) return Nr.rightJustified(6, u'0') + u'0';
    return Nr.rightJustified(7, u'0');
}

// Ties the busy cursor to a scope, so that early returns and exceptions also give the normal
// cursor back.
struct TBusy {
    TBusy() { BeginBusyCursor(); }
    ~TBusy() { EndBusyCursor(); }
};

// The text of the general finding of an empty required box.
bool IsRequiredBoxText(const QString& Text) {
    // Compares just the beginning, so whatever follows the prefix does not matter. The message
    // panel uses it to drop this general finding when the box has a more specific one.
    return Text.startsWith(QStringLiteral("Wymagane wypełnienie"));
}

// The summary and the closing page speak of the whole settlement, not of the form last shown.
bool WholeSettlementPage(TMainFormBase* MainForm) {
    // When this holds, the callers take no view as active, and every form then counts as part of
    // the shown tree. Without a window it is false.
    return MainForm && (MainForm->PodsumowanieVisible() || MainForm->CoDalejVisible());
}
} // namespace rozliczenie_core

using namespace rozliczenie_core;

// ----- TFormulMessage -----

std::unique_ptr<TFormulMessage> TFormulMessage::CanCreate(TMessageTypeEnum MessageType, const QString& Text,
                                                          const QString& TextEx, TPITFormul* Formul,
                                                          IFormulControl* Control,
                                                          THiddenMessagesModule* Hidden, int Code) {
    // A null result means that the message has no place to lead to: its control is not on screen
    // or is disabled. AddMessage ignores null, so callers pass the result straight on. A message
    // without a control is let through.
    if (Control && (!Control->HasOnScreenControl() || !Control->OnScreenEnabled())) return nullptr;
    auto m = std::make_unique<TFormulMessage>();
    m->MessageType = MessageType;
    // BaseText keeps the bare wording, because RefreshMessagePanel later puts the form and box in
    // front of Text.
    m->BaseText = Text;
    m->Text = Text;
    m->TextEx = TextEx;
    m->Formul = Formul;
    m->Control = Control;
    m->Code = Code;
    // Hiding goes by the bare wording, so one hidden text is hidden at every box that gives it.
    // Without a hidden-messages module nothing is hidden.
    m->Hidden = Hidden && Hidden->IsExists(Text);
    return m;
}

// ----- the window's controller -----

namespace rozliczenie_core {
// The deleter that CreateRozliczenieCore gives to the window together with the controller, which
// the window then owns.
void FreeRozliczenieCore(TRozliczenieCore* Core) {
    delete Core;
}
} // namespace rozliczenie_core

// Can be called again without effect: a window that already has a controller keeps it.
void CreateRozliczenieCore(TMainFormBase& MainForm) {
    if (!MainForm.RozliczenieCore())
        MainForm.AdoptRozliczenieCore(new TRozliczenieCore(&MainForm), rozliczenie_core::FreeRozliczenieCore);
}

// Answers false when the window has no controller yet or the controller has no assistant, so
// callers need not test for either.
bool AsystentCreateFrameByGUID(TMainFormBase& MainForm, const QString& GUID) {
    IAsystentController* a = MainForm.RozliczenieCore() ? MainForm.RozliczenieCore()->Asystent() : nullptr;
    return a && a->CreateFrameByGUID(GUID);
}

bool AsystentCreateFormulByGUID(TMainFormBase& MainForm, const QString& GUID) {
    IAsystentController* a = MainForm.RozliczenieCore() ? MainForm.RozliczenieCore()->Asystent() : nullptr;
    return a && a->CreateFormulByGUID(&MainForm, GUID);
}

// ----- TRozliczenieCore -----

TRozliczenieCore::TRozliczenieCore(TMainFormBase* MainForm, TCalcModulesNG* Modules)
    : FMainForm(MainForm), FModules(Modules ? Modules : (Core ? Core->CalcModulesNG() : nullptr)) {
    // Both modules are made before the calculation module is set at the end, because that
    // broadcasts a change and the listener added below reloads FTematyModule at once.
    FHiddenMessagesModule = std::make_unique<THiddenMessagesModule>(this);
    FTematyModule = std::make_unique<TTematyModule>(this);
    // The second argument is the key under which the destructor removes the listener again.
    FOnActiveCalcModuleChangeList.Add([this](void*) { FTematyModule->Reload(); }, FTematyModule.get());
    // A change of the active view only drops the cached pointer; ActiveWidokStronFormularzy looks
    // the new one up when next asked.
    FOnWidokStronFormularzyActiveChange.Add([this](void*) { FActiveWidokStronFormularzy = nullptr; }, this);
    if (Core && Core->SettingsModule()) FZoom = Core->SettingsModule()->GetFormulZoom();
    // The first part of the pattern is greedy, so the capture is what follows the last underscore:
    // "12_a_3" gives "3". SubFieldSortsLower depends on this.
    FNrPrzelacznikaRegEx.setPattern(QStringLiteral("^.*_(.+)$"));
    FDataBaseCurrentID.clear();
    // Comes last, since it loads the module's library and calls the listeners. Without a module
    // list the controller starts with no active module, and the code below tests for that.
    if (FModules) SetActiveCalcModule(FModules->HighestModule());
}

TRozliczenieCore::~TRozliczenieCore() {
    // The settlement goes first: its own shut-down may still ask its controller.
    FRozliczenie.reset();
    // The import manager was made by the active module's class and was given this controller, so
    // it goes while the rest of the controller still stands.
    FImportManager.reset();
    FHiddenMessagesModule.reset();
    // The pointer is the listener's key, so the removal has to come before the reset: afterwards
    // get() would give null and the entry would stay in the list.
    FOnActiveCalcModuleChangeList.Remove(FTematyModule.get());
    FTematyModule.reset();
    FOnWidokStronFormularzyActiveChange.Remove(this);
}

namespace rozliczenie_core {
// The window's views let a form go before it is freed, on whichever road it is deleted.
void WatchFormulDeleting(TRozliczenie* Rozliczenie, TMainFormBase* MainForm) {
    // The listener belongs to one settlement object, so it has to be added anew for each one.
    // SetRozliczenie and DataBaseLoad both call this right after they replace FRozliczenie.
    if (Rozliczenie && MainForm)
        Rozliczenie->OnFormulDeleting().Add(
            [MainForm](void* F) { MainForm->FormulDeleting(static_cast<TPITFormul*>(F)); }, MainForm);
}
} // namespace rozliczenie_core

// Takes ownership of the new settlement and frees the one before. A null value closes the
// settlement without putting another in its place.
void TRozliczenieCore::SetRozliczenie(std::unique_ptr<TRozliczenie> Value) {
    // The summary's sections are bound to the settlement's boxes: they go before it does.
    if (FRozliczenie && FMainForm) FMainForm->ClearPodsumowanieFrames();
    // With no settlement there is no record behind the window. If the ID stayed, the next
    // DataBaseSave would find the old record and write a different settlement into it.
    if (!Value) {
        FDataBaseCurrentID.clear();
        FDataBaseStamp = {};
    }
    FRozliczenie = std::move(Value);
    rozliczenie_core::WatchFormulDeleting(FRozliczenie.get(), FMainForm);
}

// The flag is kept here as well, so it can be set while no settlement is open; an open one is told
// at once.
void TRozliczenieCore::SetKomunikatyPodsumowanie(bool Value) {
    FKomunikatyPodsumowanie = Value;
    if (FRozliczenie) FRozliczenie->SetKomunikatyPodsumowanie(Value);
}

// Switches the year's rules. Everything the old module supplied is dropped before the new one is
// asked for its classes, and the listeners are told at the end. Setting the module that is already
// active does nothing, so no reload or broadcast follows.
void TRozliczenieCore::SetActiveCalcModule(TCalcModuleNG* Value) {
    if (Value == FActiveCalcModule) return;
    TBusy busy;
    FActiveCalcModule = Value;
    // The library has to be loaded before SetClassTypes below asks the module for the classes.
    if (Value) Value->LoadLibrary();
    // The manager came from the old module's class. ImportManager makes a new one on the next
    // call, so pointers obtained earlier end here.
    FImportManager.reset();
    FImportManagerClass = nullptr;
    FRozliczenieClass = nullptr;
    FPodsumowanieFrameClass.clear();
    FPodzialKwotFormClass.clear();
    // The fields were emptied above, so a null module leaves no class behind. DataBaseLoad reports
    // an empty settlement class as an error.
    if (Value)
        Value->SetClassTypes(FImportManagerClass, FRozliczenieClass, FPodsumowanieFrameClass,
                             FPodzialKwotFormClass);
    if (Value && FMainForm) FMainForm->ImportOldSlowniki(Value->GetRokPodatkowy(), Value->DLLFileName());
    ClearResourceCache();
    // The listeners run after the classes are set and the resource cache is cleared, so what they
    // read belongs to the new module.
    FOnActiveCalcModuleChangeList.BroadCast(Value);
}

// Undoes the switch that DataBaseLoad prepares with SaveActiveCalcModule. The saved pointer is
// cleared first, so a second call does nothing.
void TRozliczenieCore::RestoreActiveCalcModule() {
    if (!FSavedCalcModule) return;
    TCalcModuleNG* m = FSavedCalcModule;
    FSavedCalcModule = nullptr;
    SetActiveCalcModule(m);
}

// Made on first use with the active module's class, or with the general TImportManager if the
// module gives none. The controller keeps ownership.
TImportManager* TRozliczenieCore::ImportManager() {
    if (!FImportManager)
        FImportManager =
            FImportManagerClass ? FImportManagerClass(this) : std::make_unique<TImportManager>(this);
    return FImportManager.get();
}

// ----- controls and page views -----

void TRozliczenieCore::UpdateControls() {
    // Brings controls, unbuilt views and message panel up to date, in that order. The
    // hidden-messages module is held in update mode all the while.
    FHiddenMessagesModule->BeginUpdate();
    // Its destructor closes the update and tells the listeners even if a control throws. On the
    // ordinary way out it runs after RefreshMessagePanel, so the listeners find the panel already
    // filled.
    struct TEnd {
        TRozliczenieCore* C;
        ~TEnd() {
            C->FHiddenMessagesModule->EndUpdate();
            C->FOnAfterUpdateControls.BroadCast(C);
        }
    } end{this};
    // Goes by index and reads the size on each pass, so the loop stays valid and also reaches
    // controls appended by an update.
    for (size_t i = 0; i < FControlList.size(); ++i)
        FControlList[i]->UpdateControl();
    // Works on a copy of the list, so a view may change the list itself during the call. These
    // views have no controls in FControlList yet and would otherwise miss the update.
    for (IWidokStronFormularzy* v : std::vector<IWidokStronFormularzy*>(FWidokStronFormularzyList))
        if (!v->ControlsBuilt()) v->UpdateUnbuilt();
    RefreshMessagePanel();
}

void TRozliczenieCore::HideControls() {
    for (IFormulControl* c : FControlList)
        c->SetOnScreenVisible(false);
}

// Stops at the first focused control. Going through SetFocusedControl also tells the listener that
// nothing has the focus now.
void TRozliczenieCore::FormulControlResetFocus() {
    for (IFormulControl* c : FControlList)
        if (c->IsFocused()) {
            c->ResetFocus();
            SetFocusedControl(nullptr);
            break;
        }
}

// Moves on only from a control that really has the focus, so a late call for another control
// cannot steal it. If there is no next control, the focus stays.
void TRozliczenieCore::JumpToNextControl(IFormulControl* FocusedControl, bool Reverse) {
    if (!FocusedControl || !FocusedControl->IsFocused()) return;
    if (IFormulControl* next = FocusedControl->FindNextControl(Reverse, false)) next->SetFocus();
}

// The callback fires on a real change only, so setting the same control twice is reported once.
void TRozliczenieCore::SetFocusedControl(IFormulControl* Value) {
    if (Value == FFocusedControl) return;
    FFocusedControl = Value;
    if (OnFocusedControlChange) OnFocusedControlChange(Value);
}

// Keeps the answer until the active-change listener or RemoveWidokStronFormularzy clears it. A
// null answer is not kept, so the next call searches again.
IWidokStronFormularzy* TRozliczenieCore::ActiveWidokStronFormularzy() {
    if (FActiveWidokStronFormularzy) return FActiveWidokStronFormularzy;
    for (IWidokStronFormularzy* v : FWidokStronFormularzyList)
        if (v->Active()) return FActiveWidokStronFormularzy = v;
    return nullptr;
}

// Gives the position in the view list, or -1 if no view is active. It asks the views themselves
// and leaves the cached pointer alone.
int TRozliczenieCore::IndexOfActiveWidokStronFormularzy() const {
    for (size_t i = 0; i < FWidokStronFormularzyList.size(); ++i)
        if (FWidokStronFormularzyList[i]->Active()) return int(i);
    return -1;
}

IWidokStronFormularzy* TRozliczenieCore::GetWidokStronFormularzyByFormul(TPITFormul* Formul) const {
    for (IWidokStronFormularzy* v : FWidokStronFormularzyList)
        if (v->GetFormul() == Formul) return v;
    return nullptr;
}

// False tells the caller that the form has no view to bring forward; nothing has changed then.
bool TRozliczenieCore::WidokStronFormularzyActiveByFormul(TPITFormul* Formul) {
    if (!Formul) return false;
    IWidokStronFormularzy* v = GetWidokStronFormularzyByFormul(Formul);
    if (!v) return false;
    v->SetActive(true);
    return true;
}

void TRozliczenieCore::HideSubFieldPanel() {
    for (IWidokStronFormularzy* v : FWidokStronFormularzyList)
        v->HideSubFieldPanel();
}

// Keeps the page bitmaps of the five views shown last, the newest in front. After views A to E,
// showing F puts it first and makes A release its bitmaps. The view itself stays in the view list.
void TRozliczenieCore::WidokStronFormularzyRenderCacheSetActive(IWidokStronFormularzy* Value) {
    // Erasing first keeps a view from standing in the cache twice when it is shown again.
    std::erase(FWidokStronFormularzyRenderCache, Value);
    FWidokStronFormularzyRenderCache.insert(FWidokStronFormularzyRenderCache.begin(), Value);
    while (FWidokStronFormularzyRenderCache.size() > 5) {
        FWidokStronFormularzyRenderCache.back()->ReleasePageBitmaps();
        FWidokStronFormularzyRenderCache.pop_back();
    }
}

// Drops the view from each of the three places that hold its plain pointer: cache, list and active
// view. It has to run before the view is freed, or a later loop would call into it.
void TRozliczenieCore::RemoveWidokStronFormularzy(IWidokStronFormularzy* Value) {
    std::erase(FWidokStronFormularzyRenderCache, Value);
    std::erase(FWidokStronFormularzyList, Value);
    if (FActiveWidokStronFormularzy == Value) FActiveWidokStronFormularzy = nullptr;
}

void TRozliczenieCore::SetZoom(int Value) {
    if (Value == FZoom) return;
    FZoom = Value;
    RefreshZoom();
}

// Only the active view is told. The others keep their old zoom until this is called while they are
// active.
void TRozliczenieCore::RefreshZoom() {
    if (IWidokStronFormularzy* v = ActiveWidokStronFormularzy()) v->SetZoom(FZoom);
}

// Unlike SetZoom, this passes the mode on even when it is unchanged, so the active view can be
// brought back to it.
void TRozliczenieCore::SetWidokStronyMode(TWidokStronyMode Value) {
    FWidokStronyMode = Value;
    RefreshWidokStronyMode();
}

void TRozliczenieCore::RefreshWidokStronyMode() {
    if (IWidokStronFormularzy* v = ActiveWidokStronFormularzy()) v->SetWidokStronyMode(FWidokStronyMode);
}

// ----- messages -----

void TRozliczenieCore::ClearMessagePanel() {
    if (TMessagePanel* p = FMainForm ? FMainForm->MessagePanel() : nullptr) p->Clear(true);
}

// Climbs from an annex through its owners to the return on top. A form without an owner is its own
// root, and null gives null. Two forms with the same root belong to one shown tree.
TPITFormul* TRozliczenieCore::RootOf(TPITFormul* Formul) const {
    while (Formul && Formul->OwnerFormul())
        Formul = Formul->OwnerFormul();
    return Formul;
}

// Takes the first name that is not empty: the user's own caption, the form's caption, the one
// known for its symbol, then the short caption.
QString TRozliczenieCore::FormulCaption(TPITFormul* Formul) const {
    IDataTransferForm* f = Formul ? Formul->DataTransferForm() : nullptr;
    if (!f) return {};
    const QString user = f->GetUserCaption();
    if (!user.isEmpty()) return user;
    // The name its tab shows: the form's own record (the transfer form may carry an older form's symbol).
    if (!Formul->GetCaption().isEmpty()) return Formul->GetCaption();
    const QString bySymbol = TRozliczenie_2022::GetFormulCaptionBySymbol(f->GetFormSymbol());
    return bySymbol.isEmpty() ? f->GetShortCaption() : bySymbol;
}

// The pieces shared by the display text and the key; Padded pads the box number for sorting.
QString TRozliczenieCore::MessageText(const TFormulMessage& M, bool Padded) {
    // The summary and the closing page list the whole settlement: every form is named there, also the one
    // whose page was shown last.
    IWidokStronFormularzy* active = WholeSettlementPage(FMainForm) ? nullptr : ActiveWidokStronFormularzy();
    // Without an active view every form counts as another one, so its name is written out.
    const bool otherForm = !active || active->GetFormul() != M.Formul;
    // Kinds 3 and 4 are treated as settlements of spouses: the form is then named even when it is
    // the one shown. Without a settlement the kind is 0.
    const int kind = FRozliczenie ? int(FRozliczenie->RodzajRozliczenia()) : 0;
    const bool spouses = kind == 3 || kind == 4;
    IDataTransferItem* box = M.Control ? M.Control->DataTransferItem() : M.Item;
    // A box without a number of its own (a whole-form message placed at such a box) is named by its form
    // alone: the text never shows an empty "poz.". The sort key keeps its padded place.
    const bool numbered = (M.Control || M.Item) && (Padded || !BoxNumber(box).isEmpty());
    const bool brackets = numbered || otherForm || spouses;
    QString s;
    // Two leading digits order the keys before any text does: the shown form before others, then
    // forms without an owner before annexes. Box 12 of an annex named PIT-B that is not shown
    // gives "11(PIT-B poz. 0000120) " and the text.
    if (Padded) s = QString(otherForm ? u'1' : u'0') + QString(M.Formul->OwnerFormul() ? u'1' : u'0');
    if (brackets) s += u'(';
    if (otherForm || spouses) s += FormulCaption(M.Formul);
    if (numbered) s += QStringLiteral(" poz. ") + (Padded ? PaddedBoxNumber(BoxNumber(box)) : BoxNumber(box));
    if (brackets) s += QStringLiteral(") ");
    s += M.Text;
    // If the form is not named, the bracket is followed directly by " poz. ", as in "( poz. 12) ";
    // this closes the gap to "(poz. 12) ".
    return s.replace(QStringLiteral("( "), QStringLiteral("("));
}

// Messages without a form, such as those of the whole set or of the split of amounts, appear in
// their bare wording.
QString TRozliczenieCore::MessageDisplayText(const TFormulMessage& M) {
    return M.Formul ? MessageText(M, false) : M.Text;
}

// The key serves both sorting and finding duplicates. A message without a form begins with a
// space, which sorts before the digits of the others, so it heads its list. Upper case makes the
// comparison ignore case.
QString TRozliczenieCore::MessageKey(const TFormulMessage& M) {
    return (M.Formul ? MessageText(M, true) : u' ' + M.Text).toUpper();
}

// Compares the parts after the last underscore as numbers of equal width: for 12_10 and 12_9 it
// compares "10" with "09", so 12_9 is the lower one, whereas plain text would say the opposite. If
// either symbol has no such part the answer is false.
bool TRozliczenieCore::SubFieldSortsLower(IDataTransferItem* NewItem, IDataTransferItem* OldItem) const {
    const auto tail = [this](IDataTransferItem* c, QString& out) {
        if (!c) return false;
        const auto m = FNrPrzelacznikaRegEx.match(c->GetUserSymbol());
        if (!m.hasMatch()) return false;
        out = m.captured(1);
        return true;
    };
    QString a, b;
    if (!tail(NewItem, a) || !tail(OldItem, b)) return false;
    const qsizetype w = std::max(a.size(), b.size());
    return a.rightJustified(w, u'0') < b.rightJustified(w, u'0');
}

// Takes over the message and puts it into the list unless an equal one is there. Equal means the
// same form and the same key, and the key holds the box number without its option suffix, so
// options of one box that say the same thing meet here.
void TRozliczenieCore::AddMessage(TMessageList& List, std::unique_ptr<TFormulMessage> Message) {
    if (!Message) return;
    Message->Key = MessageKey(*Message);
    auto it = std::find_if(List.Items.begin(), List.Items.end(), [&](const auto& m) {
        // A message without a form matches nothing, so messages of the whole set are not folded
        // together.
        return m->Formul && m->Formul == Message->Formul && m->Key == Message->Key;
    });
    // A message's box: its control's, or the box of a view not made yet.
    const auto sub = [](const TFormulMessage& M) {
        return M.Control ? M.Control->IsSubFieldControl() : M.Item && M.ItemIsSubField;
    };
    const auto box = [](const TFormulMessage& M) {
        return M.Control ? M.Control->DataTransferItem() : M.Item;
    };
    // A message for the whole form, without a control or item, is added even when its key is
    // already listed.
    if (it != List.Items.end() && (Message->Control || Message->Item)) {
        const bool oldSub = sub(**it);
        const bool newSub = sub(*Message);
        // Decides which box the single entry leads to. A listed main field stays against another
        // main field but gives way to a sub-field. A listed sub-field stays against a main field,
        // and gives way to another sub-field only if that one sorts lower: 12_1 replaces 12_3, not
        // the other way round.
        if (oldSub || !newSub) {
            if (!(oldSub && newSub && SubFieldSortsLower(box(*Message), box(**it))))
                return; // the one already listed stays
        }
        List.Items.erase(it);
    }
    // The place in the list does not matter yet: RefreshMessagePanel sorts each list by key before
    // showing it.
    List.Items.push_back(std::move(Message));
}

// The panel lists the findings and notes of the boxes: each of the shown tree, a digest of the other forms.
// A view makes its controls when first shown; until then it gives its boxes as its controls would be, or
// makes them when that cannot be told. A form none of whose items has a finding or a note gives nothing.
std::vector<TRozliczenieCore::TUnbuiltView> TRozliczenieCore::PrepareViewsForMessages() {
    // Returns the views whose boxes stand in for controls, each with its place in the view list.
    // Views that had to be built are not returned, as their controls are then found in the
    // ordinary way.
    std::vector<TUnbuiltView> unbuilt;
    if (std::all_of(FWidokStronFormularzyList.begin(), FWidokStronFormularzyList.end(),
                    [](IWidokStronFormularzy* v) { return v->ControlsBuilt(); }))
        return unbuilt;
    IWidokStronFormularzy* active = WholeSettlementPage(FMainForm) ? nullptr : ActiveWidokStronFormularzy();
    TPITFormul* shownRoot = active ? RootOf(active->GetFormul()) : nullptr;
    // The same condition guards the digest in RefreshMessagePanel. The two have to agree, or forms
    // outside the shown tree would be prepared for nothing or missing from the digest.
    const bool digest = FMainForm && !FMainForm->PodsumowanieVisible() && !FMainForm->CoDalejVisible();
    // One by one: a view made here teaches the next ones of its kind how its sub-field panels are laid.
    ++FRefreshMessagePanelLockRef;
    try {
        // A copy, because building controls may reach back into this controller. The index i is
        // the place in the original list and is kept in the record for the order of visiting.
        const std::vector<IWidokStronFormularzy*> views = FWidokStronFormularzyList;
        for (size_t i = 0; i < views.size(); ++i) {
            IWidokStronFormularzy* v = views[i];
            if (v->ControlsBuilt()) continue;
            TPITFormul* f = v->GetFormul();
            const bool shown = !active || RootOf(f) == shownRoot;
            if ((!shown && !digest) || !FormulHasFindingsOrNotes(f)) continue;
            TUnbuiltView u{v, i, {}};
            if (v->UnbuiltBoxes(u.Boxes))
                unbuilt.push_back(std::move(u));
            else
                v->BuildControls();
        }
    } catch (...) {
        // While the counter is above zero, a RefreshMessagePanel called from within returns at
        // once. It has to come down on a throw as well, or the panel would not be refreshed again.
        --FRefreshMessagePanelLockRef;
        throw;
    }
    --FRefreshMessagePanelLockRef;
    return unbuilt;
}

// A quick test that spares building a view with nothing to report. It stops at the first finding
// or note, on the form itself or anywhere in its items.
bool TRozliczenieCore::FormulHasFindingsOrNotes(TPITFormul* Formul) {
    IDataTransferForm* form = Formul ? Formul->DataTransferForm() : nullptr;
    if (!form) return false;
    if (!form->GetNote().isEmpty()) return true;
    const std::function<bool(IDataTransferItem*, int)> any = [&any](IDataTransferItem* Item, int Depth) {
        // The depth limit ends the recursion if sub-fields lead back to an item already visited.
        if (!Item || Depth > 20) return false;
        if (Item->ErrorCount() > 0 || !Item->GetNote().isEmpty()) return true;
        for (int i = 0; i < Item->SubfieldCount(); ++i)
            if (TIntfPtr<IDataTransferItem> s = Item->GetSubField(i); s && any(s.Get(), Depth + 1))
                return true;
        return false;
    };
    const int n = form->ItemCount();
    for (int i = 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && any(item.Get(), 0)) return true;
    return false;
}

// Rebuilds the whole panel from nothing. Findings are gathered into one list per severity, then
// sorted, given their display text and handed over. Sources are read from the general to the
// particular: the set, the shown forms, the split of amounts, the boxes, and a digest of the other
// forms.
void TRozliczenieCore::RefreshMessagePanel() {
    TMessagePanel* panel = FMainForm ? FMainForm->MessagePanel() : nullptr;
    // Raised by PrepareViewsForMessages, so controls made during a refresh do not start another
    // one inside it.
    if (FRefreshMessagePanelLockRef > 0 || !panel) return;
    if (!FRozliczenie) {
        panel->Clear(false);
        return;
    }
    // Has to come before the loops over FControlList, since it can build views and so add controls
    // to that list.
    const std::vector<TUnbuiltView> unbuilt = PrepareViewsForMessages();
    TMessageList notes, info, low, mid, high;
    // Indexed by the message type, so the order here has to match the enum. mteNull has no place
    // in it and is sorted out before each use.
    TMessageList* byType[] = {&high, &mid, &low, &info};
    // Records that a finding exists even if no message could be made for it. The end of the method
    // decides by it whether the panel is filled at all.
    bool anyError = false;
    THiddenMessagesModule* hidden = FHiddenMessagesModule.get();
    // Shared by every source that offers ErrorCount and GetError. The form and control may be
    // null; the code is carried along in the message unchanged.
    const auto addErrors = [&](auto* Source, TPITFormul* Formul, IFormulControl* Control, int Code) {
        const int n = Source->ErrorCount();
        for (int i = 0; i < n; ++i) {
            TIntfPtr<IDataTransferError> e = Source->GetError(i);
            if (!e) continue;
            const TMessageTypeEnum t = MessageTypeOfWeight(e->GetWeight());
            if (t == mteNull) continue;
            anyError = true;
            AddMessage(*byType[int(t)], TFormulMessage::CanCreate(t, e->GetText(), e->GetTextEx(), Formul,
                                                                  Control, hidden, Code));
        }
    };
    IDataTransferSet* set = FRozliczenie->CustomDataTransferSet();
    // 1. the set itself
    if (set) addErrors(set, nullptr, nullptr, 0);
    IWidokStronFormularzy* active = WholeSettlementPage(FMainForm) ? nullptr : ActiveWidokStronFormularzy();
    TPITFormul* shownRoot = active ? RootOf(active->GetFormul()) : nullptr;
    // With no active view this is true for every form, so the summary and the closing page list
    // all findings in full.
    const auto inShownTree = [&](TPITFormul* f) { return !active || RootOf(f) == shownRoot; };
    // Notes of the shown forms and their boxes are listed only if the set asks for all errors to
    // be checked.
    const bool checkAll = set && set->GetCheckAllErrors();
    // 2. the forms of the shown tree
    for (TPITFormul* f : FRozliczenie->AllPITFormulList()) {
        IDataTransferForm* form = f->DataTransferForm();
        if (!form || !inShownTree(f)) continue;
        addErrors(form, f, nullptr, 0);
        if (checkAll && !form->GetNote().isEmpty())
            AddMessage(notes, TFormulMessage::CanCreate(
                                  mteNote, QStringLiteral("Notatka do formularza: ") + form->GetNote(),
                                  QString(), f, nullptr, hidden, 0));
    }
    // 3. the split of amounts between the spouses, as the year's split dialog lists it
    for (const TPodzialKwotItem& p : GetPodzialKwotItems(FPodzialKwotFormClass, FMainForm))
        if (p.DataTransferItem) addErrors(p.DataTransferItem.Get(), nullptr, nullptr, p.OthersErrors);
    // The list holds the controls view by view in the order of the views; a view not made yet gives its boxes
    // where its controls would stand.
    QHash<TPITFormul*, size_t> viewAt;
    // Only the first view of a form is recorded, so each form has one place in the order.
    for (size_t i = 0; i < FWidokStronFormularzyList.size(); ++i)
        if (!viewAt.contains(FWidokStronFormularzyList[i]->GetFormul()))
            viewAt.insert(FWidokStronFormularzyList[i]->GetFormul(), i);
    // Calls Visit for each box, with either its control or its unbuilt record, the other being
    // null. Both loops below use it, so they see the boxes in the same order.
    const auto eachBox = [&](const auto& Visit) {
        size_t next = 0;
        // Delivers the unbuilt views standing before the given place. With views 0 and 2 built and
        // 1 not, the controls of view 0 bring nothing, and the first control of view 2 brings out
        // the boxes of view 1 ahead of it. The counter only moves forward, so no view comes twice.
        const auto unbuiltBefore = [&](size_t Limit) {
            for (; next < unbuilt.size() && unbuilt[next].At < Limit; ++next) {
                TPITFormul* f = unbuilt[next].View->GetFormul();
                for (const IWidokStronFormularzy::TUnbuiltBox& b : unbuilt[next].Boxes)
                    Visit(f, b.Item.Get(), nullptr, &b);
            }
        };
        for (IFormulControl* c : FControlList) {
            if (const auto at = viewAt.constFind(c->PITFormul()); at != viewAt.constEnd()) unbuiltBefore(*at);
            if (c->DataTransferItem()) Visit(c->PITFormul(), c->DataTransferItem(), c, nullptr);
        }
        // Delivers the unbuilt views that stand after the last control, or all of them if there
        // are no controls.
        unbuiltBefore(FWidokStronFormularzyList.size());
    };
    // A message of a box: none for a disabled one.
    const auto boxMessage = [&](TMessageTypeEnum t, const QString& Text, const QString& TextEx, TPITFormul* f,
                                IFormulControl* c, const IWidokStronFormularzy::TUnbuiltBox* b) {
        if (b && !b->Enabled) return std::unique_ptr<TFormulMessage>();
        std::unique_ptr<TFormulMessage> m = TFormulMessage::CanCreate(t, Text, TextEx, f, c, hidden, 0);
        // Without a control the message carries the item itself; AddMessage and MessageText read
        // these two fields in the control's place.
        if (m && b) {
            m->Item = b->Item.Get();
            m->ItemIsSubField = b->SubField;
        }
        return m;
    };
    // 4. the boxes of the shown tree
    eachBox([&](TPITFormul* f, IDataTransferItem* item, IFormulControl* c,
                const IWidokStronFormularzy::TUnbuiltBox* b) {
        // A repeated copy of a box is passed over.
        if (!inShownTree(f) || item->GetIsDuplikat()) return;
        const int n = item->ErrorCount();
        // A box's own word on what is missing ("Nie podano nazwiska.") says what the general one for an
        // empty required box says: the finding is listed once.
        bool ownWord = false;
        // Looks through all findings of the box before any is listed, because their order is not
        // known. Findings of unknown weight do not count: they are not shown, so they must not
        // push out the general one.
        for (int i = 0; i < n && !ownWord; ++i)
            if (TIntfPtr<IDataTransferError> e = item->GetError(i);
                e && MessageTypeOfWeight(e->GetWeight()) != mteNull && !IsRequiredBoxText(e->GetText()))
                ownWord = true;
        for (int i = 0; i < n; ++i) {
            TIntfPtr<IDataTransferError> e = item->GetError(i);
            if (!e) continue;
            const TMessageTypeEnum t = MessageTypeOfWeight(e->GetWeight());
            if (t == mteNull || (ownWord && IsRequiredBoxText(e->GetText()))) continue;
            anyError = true;
            AddMessage(*byType[int(t)], boxMessage(t, e->GetText(), e->GetTextEx(), f, c, b));
        }
        if (checkAll && !item->GetNote().isEmpty())
            AddMessage(notes, boxMessage(mteNote, item->GetNote(), QString(), f, c, b));
    });
    // 5. a digest of the other forms; a view whose controls are not made yet gives its boxes as they would be
    if (FMainForm && !FMainForm->PodsumowanieVisible() && !FMainForm->CoDalejVisible()) {
        // The box a digest line leads to, by its control or by its unbuilt record.
        struct TBox {
            IFormulControl* Control = nullptr;
            const IWidokStronFormularzy::TUnbuiltBox* Unbuilt = nullptr;
        };
        // One entry per form: the highest weight met so far and the first box that has it.
        struct TRecord {
            TPITFormul* Formul;
            int Weight;
            TBox Box;
        };
        std::vector<TRecord> records;
        std::vector<std::pair<TPITFormul*, TBox>> withNotes;
        // The first box with a reason to mention notes stands for the whole form; later ones are
        // ignored.
        const auto noteForm = [&](TPITFormul* f, const TBox& b) {
            if (std::none_of(withNotes.begin(), withNotes.end(), [f](const auto& p) { return p.first == f; }))
                withNotes.emplace_back(f, b);
        };
        const auto visit = [&](TPITFormul* f, IDataTransferItem* item, const TBox& b) {
            const int n = item->ErrorCount();
            // A note on a box is considered here only if the box has no findings of its own.
            if (n == 0) {
                if (!item->GetNote().trimmed().isEmpty()) noteForm(f, b);
            } else {
                // Stays at -1 if no finding can be read. The form is then recorded all the same,
                // but no message comes of it below.
                int w = -1;
                for (int i = 0; i < n; ++i)
                    if (TIntfPtr<IDataTransferError> e = item->GetError(i))
                        w = std::max(w, int(e->GetWeight()));
                auto r = std::find_if(records.begin(), records.end(),
                                      [f](const TRecord& x) { return x.Formul == f; });
                if (r == records.end())
                    records.push_back({f, w, b});
                else if (w > r->Weight) {
                    // Reached on a strictly higher weight only, so among boxes of equal weight the
                    // first keeps the line.
                    r->Weight = w;
                    r->Box = b;
                }
            }
            // The form's own note is looked at from its boxes, since the line needs a box to lead
            // to.
            if (f && f->DataTransferForm() && !f->DataTransferForm()->GetNote().isEmpty()) noteForm(f, b);
        };
        eachBox([&](TPITFormul* f, IDataTransferItem* item, IFormulControl* c,
                    const IWidokStronFormularzy::TUnbuiltBox* b) {
            // The test of active matters: without a shown view, inShownTree accepts every form and
            // the digest would be empty.
            if (active && inShownTree(f)) return;
            visit(f, item, {c, b});
        });
        const auto create = [&](TMessageTypeEnum t, const QString& text, TPITFormul* f, const TBox& b) {
            return boxMessage(t, text, QString(), f, b.Control, b.Unbuilt);
        };
        for (const TRecord& r : records) {
            // Only low, mid and high are carried over. A form whose findings are mere information
            // gets no line in the digest.
            TMessageTypeEnum t = mteNull;
            if (r.Weight == int(err_Low))
                t = mteLow;
            else if (r.Weight == int(err_Mid))
                t = mteMid;
            else if (r.Weight == int(err_High))
                t = mteHigh;
            if (t == mteNull) continue;
            // Another form's errors count on this page too, also when the shown form has none.
            anyError = true;
            AddMessage(
                *byType[int(t)],
                create(t, QStringLiteral("Wystąpiły błędy na formularzu %1.").arg(FormulCaption(r.Formul)),
                       r.Formul, r.Box));
        }
        // These lines have the note type but go into the high list, so they stand among the most
        // serious messages. They do not set anyError.
        for (const auto& p : withNotes)
            AddMessage(high,
                       create(mteNote,
                              QStringLiteral("Formularz %1 zawiera notatki.").arg(FormulCaption(p.first)),
                              p.first, p.second));
    }
    // 6. onto the panel
    if (!anyError) {
        // Notes alone do not fill the panel: without a single finding it is emptied, even if notes
        // were gathered.
        panel->Clear(false);
        return;
    }
    // Sorts in place by key, exchanging only when the later key is strictly lower. The keys were
    // built in AddMessage from the bare wording, so the display text set below does not affect the
    // order.
    const auto exchangeSort = [](TMessageList& L) {
        auto& v = L.Items;
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j]->Key < v[i]->Key) std::swap(v[i], v[j]);
    };
    for (TMessageList* l : {&high, &mid, &low, &info, &notes})
        exchangeSort(*l);
    panel->Clear(true);
    for (TMessageList* l : {&high, &mid, &low, &info, &notes})
        for (auto& m : l->Items) {
            // Done once and last: the method puts the prefix before the present Text, so a second
            // call would repeat it.
            m->Text = MessageDisplayText(*m);
            // Hidden messages are counted and still handed to the panel.
            if (m->Hidden) hidden->IncHiddenMessageCount();
            panel->Add(std::move(m));
        }
    panel->UpdatePanel();
    // Findings can exist and yet give no message, for instance if their boxes are all disabled;
    // the panel is then emptied like one without findings.
    if (panel->CountAll() == 0) panel->Clear(false);
}

// Finds the most serious finding of an item and its sub-fields by taking the minimum: mid (1) and
// low (2) give mid. Starting from mteNull means that an item without findings gives mteNull.
TMessageTypeEnum TRozliczenieCore::GetHighestErrorItem(IDataTransferItem* Item) {
    if (!Item) return mteNull;
    int r = mteNull;
    const bool showHidden = FHiddenMessagesModule->VisibleHiddenMessages();
    const int n = Item->ErrorCount();
    for (int i = 0; i < n; ++i) {
        TIntfPtr<IDataTransferError> e = Item->GetError(i);
        // Findings the user has hidden do not count, unless hidden messages are being shown.
        if (!e || (!showHidden && FHiddenMessagesModule->IsExists(e->GetText()))) continue;
        r = std::min(r, int(MessageTypeOfWeight(e->GetWeight())));
    }
    const int subs = Item->SubfieldCount();
    for (int i = 0; i < subs; ++i) {
        TIntfPtr<IDataTransferItem> s = Item->GetSubField(i);
        // An item that lists itself among its sub-fields is skipped, or the recursion would not
        // end.
        if (s && s.Get() != Item) r = std::min(r, int(GetHighestErrorItem(s.Get())));
    }
    return TMessageTypeEnum(r);
}

// Looks at the form's items only; findings attached to the form itself are not part of the answer.
TMessageTypeEnum TRozliczenieCore::GetHighestErrorForm(IDataTransferForm* Form) {
    if (!Form) return mteNull;
    int r = mteNull;
    const int n = Form->ItemCount();
    for (int i = 0; i < n; ++i)
        r = std::min(r, int(GetHighestErrorItem(Form->GetItem(i).Get())));
    return TMessageTypeEnum(r);
}

// ----- database -----

IDataBaseModule* TRozliczenieCore::DataBaseModule() const {
    // A module set on this controller comes before the program's own one. The result can be null,
    // and most callers test for that.
    if (FDataBaseModule) return FDataBaseModule;
    return Core ? Core->DataBaseModule() : nullptr;
}

// Returns the index of the button pressed, or -1 if there was no window to show the message in.
int TRozliczenieCore::ShowError(const QString& Text) {
    // A windowless controller (the import dialog's, perhaps on its worker) shows nothing.
    if (!FMainForm) return -1;
    return FMainForm->MessageBox(Text, ApplicationTitle(), cIconError, {QStringLiteral("Zamknij")});
}

// Puts both record IDs aside, to be brought back by DataBaseLoadCurrentRecordID.
void TRozliczenieCore::DataBaseSaveCurrentRecordID() {
    FDataBaseCurrentSavedID = FDataBaseCurrentID;
    FDataBaseTemporarySavedID = FDataBaseTemporaryID;
}

void TRozliczenieCore::DataBaseLoadCurrentRecordID() {
    // Taking the saved IDs also empties them. A second call would therefore leave the window
    // without a record, and the next save would make a new one.
    FDataBaseCurrentID = std::exchange(FDataBaseCurrentSavedID, QString());
    FDataBaseTemporaryID = std::exchange(FDataBaseTemporarySavedID, QString());
}

// Removes the working copy of the settlement. The ID is forgotten even if the store refuses, so
// the failure is told once and not again at each save.
void TRozliczenieCore::DataBaseDeleteTemporary() {
    if (FDataBaseTemporaryID.isEmpty()) return;
    if (IDataBaseModule* db = DataBaseModule())
        if (IDocumentList* z = db->Zeznania(); z && !z->Delete(FDataBaseTemporaryID, true, QString()))
            FMainForm->MessageBox(
                DataBaseFailureText(
                    QStringLiteral("Nie można usunąć roboczej kopii rozliczenia z bazy rozliczeń."),
                    db->LastError()),
                QStringLiteral("Zapis do bazy i foldera wymiany"), cIconError, {QStringLiteral("Zamknij")});
    FDataBaseTemporaryID.clear();
}

void TRozliczenieCore::DataBaseSetLastImportedFile(const QString& FileName, int Year) {
    FDataBaseLastImportedFileName = FileName;
    FDataBaseLastImportedYear = Year;
}

// Opens a stored record in this window and returns true only when the settlement is in place. Each
// earlier way out leaves false, mostly after telling the user why.
bool TRozliczenieCore::DataBaseLoad(const QString& ID) {
    bool result = false;
    // Reports the outcome to the program on every way out. It refers to result instead of copying
    // it, so it sees the value that holds at the end.
    struct TTell {
        TRozliczenieCore* C;
        const QString& ID;
        bool& R;
        ~TTell() {
            if (Core) Core->OnTryRozliczenieOpen(C, ID, R);
        }
    } tell{this, ID, result};
    IDataBaseModule* db = DataBaseModule();
    if (!db || !db->CheckConnectionStability(FMainForm)) return false;
    // One record in two windows: each would write over what the other saved.
    if (!FMainForm->ConfirmOpenRecord(ID)) return false;
    FMainForm->SetRozliczenieVisible(false);
    // The request to close the present settlement can be turned down. If it is still visible, the
    // loading stops before anything has been changed.
    if (FMainForm->RozliczenieVisible()) return false;
    if (!db->SetCurrentRecord(FMainForm, ID, true, false)) return false;
    try {
        QString data;
        bool packed = false;
        if (!db->CurrentRecordLoadData(data, packed, true)) return false;
        if (data.trimmed().isEmpty()) {
            ShowError(QStringLiteral("Dokument jest pusty."));
            return false;
        }
        // The file road's limit, on what the record holds and on what it unpacks to.
        const auto tooLarge = [&] {
            ShowError(FileTooLargeText(db->CurrentRecordCaption()));
            return false;
        };
        if (packed) {
            QByteArray plain;
            // The packed bytes are held as text, so they go back to bytes first. The limit is
            // given to the unpacking itself, so a small record cannot grow without bound in
            // memory.
            switch (ZlibInflate(ToAnsi(data), plain, RozliczenieSizeLimit)) {
            case TZlibResult::Ok:
                data = FromAnsi(plain);
                break;
            case TZlibResult::TooLarge:
                return tooLarge();
            case TZlibResult::Damaged: // a record marked packed that is not: read as it stands
                break;
            }
        }
        // Checked for plain and unpacked data alike, as a record that was not packed has passed no
        // limit yet.
        if (data.size() > RozliczenieSizeLimit) return tooLarge();
        bool ok = false;
        // The year is read from the XML before any settlement object exists, because it decides
        // which module supplies the class.
        const int year = GetRokRozliczeniaFromXML(data).toInt(&ok);
        if (!ok) {
            ShowError(QStringLiteral("Błędny rok zapisanego rozliczenia."));
            return false;
        }
        if (!FActiveCalcModule || year != FActiveCalcModule->RokPodatkowy()) {
            TCalcModuleNG* m = FModules ? FModules->GetCalcModuleNG(year) : nullptr;
            if (!m) {
                ShowError(
                    QStringLiteral("Brak modułu obliczeń za % rok.").replace(u'%', QString::number(year)));
                return false;
            }
            if (!m->CanLoad(FMainForm)) return false;
            // The present module is remembered first, so that RestoreActiveCalcModule can go back
            // to it.
            SaveActiveCalcModule();
            SetActiveCalcModule(m);
        }
        // Cleared before the settlement is built. If building fails, the window points at no
        // record, and a later save cannot write over one by mistake.
        FDataBaseCurrentID.clear();
        FDataBaseTemporaryID.clear();
        if (!FRozliczenieClass) throw ERycoError(QStringLiteral("Brak klasy rozliczenia."));
        // Built apart from FRozliczenie, so if the constructor throws, the member still holds what
        // it held.
        std::unique_ptr<TRozliczenie> r = FRozliczenieClass(this, data);
        r->SetOpis(db->CurrentRecordDescription());
        FRozliczenie = std::move(r);
        rozliczenie_core::WatchFormulDeleting(FRozliczenie.get(), FMainForm);
        FMainForm->SetRozliczenieVisible(true);
        FMainForm->SetCurrentFileName(db->CurrentRecordCaption());
        // Only one of the two IDs is set: a record opened from a working copy is saved as a new
        // one later, since the current ID stays empty.
        if (db->CurrentRecordIsTemporary())
            FDataBaseTemporaryID = ID;
        else
            FDataBaseCurrentID = ID;
        if (const QString taken = db->CurrentRecordExchangeFile(); !taken.isEmpty())
            StoreExchangeVersion(taken);
        // Read after StoreExchangeVersion, whose write may change the record's date. DataBaseSave
        // compares against this value to notice writes from elsewhere.
        FDataBaseStamp = db->Zeznania() ? db->Zeznania()->GetModifyDate() : QDateTime();
        result = true;
    } catch (const ERycoError& e) {
        // The record's own fault says what it is.
        ShowError(e.Message());
        result = false;
    } catch (...) {
        ShowError(QStringLiteral("Błąd podczas odczytu danych."));
        result = false;
    }
    return result;
}

// Called from DataBaseLoad when the record is current and the settlement is already in place, as
// it writes the one from the other.
void TRozliczenieCore::StoreExchangeVersion(const QString& File) {
    // The newer version another computer left in the exchange folder goes into its record at once, so that
    // its file may go; while the store refuses it, the file stays and the settlement shown reads as unsaved.
    IDataBaseModule* db = DataBaseModule();
    db->CurrentRecordSavePITInfo(FRozliczenie.get());
    db->CurrentRecordSaveOsoba(FRozliczenie.get(), true);
    if (db->Post(db->CurrentRecordIsTemporary())) return;
    FRozliczenie->MarkUnsaved();
    FMainForm->MessageBox(
        DataBaseFailureText(QStringLiteral("Otwarto nowszą wersję rozliczenia \"%1\" z foldera wymiany, ale "
                                           "nie udało się jej zapisać w bazie rozliczeń.")
                                .arg(db->CurrentRecordCaption()),
                            db->LastError()) +
            QStringLiteral("\n\nPlik \"%1\" pozostaje w folderze wymiany, a rozliczenie jest niezapisane.")
                .arg(QDir::toNativeSeparators(File)),
        ApplicationTitle(), cIconWarning, {QStringLiteral("Zamknij")});
}

// Writes the settlement into the record the list stands on; DataBaseSave has found or appended it
// beforehand. A working copy is just written, while a full save also asks for a name, updates the
// window, removes the working copy and copies to the exchange folder.
void TRozliczenieCore::WriteRecord(bool Temporary, bool IsNew, bool TellSaved) {
    IDataBaseModule* db = DataBaseModule();
    IDocumentList* z = db->Zeznania();
    z->SetYear(FActiveCalcModule ? FActiveCalcModule->RokPodatkowy() : 0);
    // A record saved before keeps the name it was given in the dialog (the window of a file keeps the file's
    // name as its title): only a new or temporary record is named after the window.
    if (IsNew || Temporary) {
        // The name comes from the window, else from the last imported file, else from a
        // suggestion. In the file's name the imported year is replaced by the active one:
        // "dane_2022.xml" under the module for 2023 becomes "dane_2023".
        QString caption = FMainForm->CurrentFileName();
        if (caption.isEmpty() && IsDataBaseLastImportedFile()) {
            caption = QFileInfo(FDataBaseLastImportedFileName).completeBaseName();
            caption.replace(QString::number(FDataBaseLastImportedYear),
                            QString::number(FActiveCalcModule ? FActiveCalcModule->RokPodatkowy() : 0));
        }
        if (caption.isEmpty()) caption = FMainForm->GetSuggestName(FRozliczenie.get());
        // A settlement opened from a file is named after the file, not after its folders and extension.
        if (const QFileInfo file(caption); file.isAbsolute() && file.isFile())
            caption = file.completeBaseName();
        z->SetCaption(caption);
    }
    // Asked before the data is written, so that whatever it changes in the settlement is included
    // in the XML.
    if (FRozliczenie->KorektaMode()) FMainForm->ShowTworzKorekteForm(true);
    // The data, the forms, the persons and the mark go in one write of the record, which holds all or none.
    const auto writeData = [&] {
        db->CurrentRecordSaveData(FRozliczenie->GetXML());
        db->CurrentRecordSavePITInfo(FRozliczenie.get());
        db->CurrentRecordSaveOsoba(FRozliczenie.get(), true);
        if (db->Post(Temporary)) return true;
        FMainForm->MessageBox(
            DataBaseFailureText(QStringLiteral("Nie można zapisać rozliczenia \"%1\" w bazie rozliczeń.")
                                    .arg(z->GetCaption()),
                                db->LastError()),
            QStringLiteral("Zapis do bazy i foldera wymiany"), cIconError, {QStringLiteral("Zamknij")});
        return false;
    };
    if (Temporary) {
        // A working copy ends here: the settlement still reads as modified, and neither the title
        // nor the current ID changes.
        if (writeData()) FDataBaseTemporaryID = z->GetID();
        return;
    }
    if (IsNew && !FMainForm->FOverrideSaveAsQuery) z->SetDescription(QString());
    bool exchange = Core && Core->SettingsModule() && Core->SettingsModule()->GetFilesExchangeFolderActive();
    QString replaced;
    // Reads the exchange flag when called, after the dialog has had its say, not when it is
    // defined.
    const auto exchangeFolder = [&] {
        return exchange && Core->SettingsModule() ? Core->SettingsModule()->GetFilesExchangeFolder()
                                                  : QString();
    };
    // A new record is written once it is named: a cancelled dialog, or a write that fails, leaves no record.
    if (IsNew && !FMainForm->ShowDBSaveDialog(z, exchange, replaced)) return;
    if (!writeData()) return;
    // Both are taken over right after the write. With the old date, the next save would take this
    // very write for someone else's and ask about it.
    FDataBaseCurrentID = z->GetID();
    FDataBaseStamp = z->GetModifyDate();
    // The record whose name the user chose to take goes, with its exchange copy, once this one is written.
    if (!replaced.isEmpty() && replaced != FDataBaseCurrentID)
        DataBaseDeleteRecord(replaced, exchangeFolder());
    FRozliczenie->ResetModified();
    FRozliczenie->SetOpis(z->GetDescription());
    // Taken before the temporary record goes, which moves the list off this one.
    const QString recordCaption = z->GetCaption();
    // A settlement of a file stays the file's (its title, the next save): the record is its copy.
    if (!QFileInfo(FMainForm->CurrentFileName().trimmed()).isAbsolute())
        FMainForm->SetCurrentFileName(recordCaption);
    FMainForm->SetSaved(true);
    FMainForm->DoAfterSave();
    // The working copy is removed only now that the full record has been written.
    DataBaseDeleteTemporary();
    DataBaseClearLastImportedFile();
    QString copy;
    // If the copy fails, CopyToExchangeFolder has already told the user that the record itself was
    // saved, so no second message follows.
    if (exchange && !CopyToExchangeFolder(recordCaption, copy)) return;
    if (!TellSaved) return;
    QString text =
        QStringLiteral("Rozliczenie zapisano w bazie rozliczeń pod nazwą \"%1\".").arg(recordCaption);
    if (!copy.isEmpty())
        text +=
            QStringLiteral("\n\nKopię zapisano w folderze wymiany:\n%1").arg(QDir::toNativeSeparators(copy));
    FMainForm->MessageBox(text, QStringLiteral("Zapis do bazy i foldera wymiany"), cIconInfo,
                          {QStringLiteral("Ok")});
}

// Reads the date of the current record again, so that a change already known does not raise the
// question at the next save. If the record cannot be reached, the old date stays.
void TRozliczenieCore::DataBaseTakeStamp() {
    IDataBaseModule* db = DataBaseModule();
    if (!db || FDataBaseCurrentID.isEmpty() ||
        !db->SetCurrentRecord(FMainForm, FDataBaseCurrentID, false, false))
        return;
    if (IDocumentList* z = db->Zeznania()) FDataBaseStamp = z->GetModifyDate();
}

// Both deletions have to succeed; the second is not tried if the first fails. The exchange folder
// is passed along so that the copy there goes too, and an empty one names no folder.
bool TRozliczenieCore::DataBaseDeleteRecord(const QString& ID, const QString& ExchangeFolder) {
    IDataBaseModule* db = DataBaseModule();
    IDocumentList* z = db ? db->Zeznania() : nullptr;
    if (!z) return false;
    if (z->Delete(ID, false, ExchangeFolder) && z->Delete(ID, true, ExchangeFolder)) return true;
    FMainForm->MessageBox(
        DataBaseFailureText(QStringLiteral("Nie można usunąć rozliczenia z bazy rozliczeń."),
                            db->LastError()),
        QStringLiteral("Zapis do bazy i foldera wymiany"), cIconError, {QStringLiteral("Zamknij")});
    return false;
}

// Saves into the record the window came from, or into a new one if there is none or it can no
// longer be found. The search also places the list on the record, which WriteRecord relies on.
void TRozliczenieCore::DataBaseSave(bool Temporary, bool TellSaved) {
    TBusy busy;
    IDataBaseModule* db = DataBaseModule();
    if (!db || !FRozliczenie || !db->CheckConnectionStability(FMainForm)) return;
    IDocumentList* z = db->Zeznania();
    if (!z) return;
    const QString key = Temporary ? FDataBaseTemporaryID : FDataBaseCurrentID;
    const bool wasNew = FDataBaseCurrentID.isEmpty();
    bool found = false;
    if (!key.isEmpty()) {
        z->SetEditMode(false);
        z->Open();
        z->SetKindFilter(Temporary ? 2 : 0);
        if (!key.trimmed().isEmpty())
            z->SetIDFilter(key, Temporary);
        else
            z->ClearIDFilter();
        // The filter narrows the list, but the ID is compared as well, so the wrong record cannot
        // be taken for the right one.
        for (; !z->Eof(); z->Next())
            if (z->GetID() == key) {
                found = true;
                break;
            }
    }
    // A record another window or another run of the program wrote since this window read it is written
    // over only when the person says so.
    if (found && !Temporary && FDataBaseStamp.isValid() && z->GetModifyDate().isValid() &&
        z->GetModifyDate() != FDataBaseStamp &&
        !FMainForm->ConfirmWriteOverChangedRecord(z->GetCaption(), z->GetModifyDate()))
        return;
    if (found) {
        WriteRecord(Temporary, false, TellSaved);
    } else {
        z->SetEditMode(false);
        z->Open();
        // A file the list does not take as a document of its own (a settlement file of this program, not
        // one of the earlier line) becomes a new record like any other, named in the dialog.
        const bool added = !Temporary && IsDataBaseLastImportedFile() &&
                           z->AddDocument(FDataBaseLastImportedFileName, 10, FDataBaseLastImportedYear, true);
        if (!added) {
            // In save-as mode the description is taken from the record the list stands on, which
            // has to happen before Append moves off it.
            if (FDataBaseSaveAsMode && z->HasCurrent()) FRozliczenie->SetOpis(z->GetDescription());
            z->Append(false);
            z->SetDescription(FRozliczenie->Opis());
        }
        WriteRecord(Temporary, wasNew || !found, TellSaved);
    }
    // Reached whether or not the write succeeded; only the refused overwrite and the early tests
    // return before it.
    RefreshMessagePanel();
    db->OnRefreshDataSet().BroadCast(db);
}

// True means that nothing went wrong: the copy was made, is not wanted, or was declined by the
// user. Only a failed copy gives false. Whether a file exists is told by Written, which is empty
// unless one was written.
bool TRozliczenieCore::CopyToExchangeFolder(const QString& Caption, QString& Written) {
    Written.clear();
    TSettingsModule* s = Core ? Core->SettingsModule() : nullptr;
    IDataBaseModule* db = DataBaseModule();
    if (!s || !db || !s->GetFilesExchangeFolderActive() || !FMainForm->RozliczenieVisible()) return true;
    QString folder =
        s->MainRecord().FilesExchangeFolder.trimmed().isEmpty() ? QString() : s->GetFilesExchangeFolder();
    // The first use: the folder is explained and then chosen. An answer other than the first
    // button ends the matter without an error.
    if (folder.isEmpty()) {
        if (FMainForm->MessageBox(
                QStringLiteral("Folder wymiany służy do wymiany rozliczeń pomiędzy dwoma komputerami "
                               "użytkownika.\nFolder wymiany może być umieszczony na nośniku "
                               "wymiennym np. pendrive."),
                QStringLiteral("Zapis rozliczenia do foldera wymiany"), cIconQuestion,
                {QStringLiteral("Ok"), QStringLiteral("Anuluj")}) != 0)
            return true;
    } else if (!QFileInfo(folder).isDir()) {
        if (FMainForm->MessageBox(
                QStringLiteral("Nie mogę znaleźć foldera\n\n\"%1\".\n\nCzy wybrać inny folder?").arg(folder),
                QStringLiteral("Zapis do foldera wymiany"), cIconQuestion,
                {QStringLiteral("Tak"), QStringLiteral("Nie")}) != 0)
            return true;
        // Emptied so that the folder dialog below opens, as it does on first use.
        folder.clear();
    }
    if (folder.isEmpty()) {
        QString chosen;
        if (!FMainForm->ChooseFolder(QStringLiteral("Wskaż folder wymiany plików rozliczeń"), chosen) ||
            chosen.isEmpty())
            return true;
        folder = AddPathDelimiter(chosen);
        // The copy goes to the chosen folder even when the store cannot remember it.
        s->SetFilesExchangeFolder(folder);
        s->SaveBestEffort();
    }
    // Checked once more, since the folder chosen in the dialog has not been tested yet.
    if (!QFileInfo(folder).isDir()) return true;
    QString caption = Caption;
    if (caption.startsWith(u'@')) caption.remove(0, 1);
    // Caption, record ID and extension are joined by dots: caption "PIT 2023" with ID 17 starts as
    // "PIT 2023.17". The ID keeps records of the same caption apart in the folder.
    QString name = SanitizeFileName(caption + u'.' + FDataBaseCurrentID + QStringLiteral(".RycoZub"));
    QString error;
    if (db->CanSaveFiletoExchangeFolder(FDataBaseCurrentID, name) &&
        db->SaveFiletoExchangeFolder(FDataBaseCurrentID, true, QDir(folder).filePath(name), error)) {
        Written = QDir(folder).filePath(name);
        FMainForm->UpdateHistoryFiles();
        return true;
    }
    // The record is in the database; the copy the user asked for is not, and the user is told.
    FMainForm->MessageBox(
        QStringLiteral(
            "Rozliczenie zapisano w bazie, ale nie udało się zapisać jego kopii w folderze wymiany "
            "\"%1\".")
                .arg(QDir::toNativeSeparators(folder)) +
            (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error),
        QStringLiteral("Zapis do foldera wymiany"), cIconWarning, {QStringLiteral("Zamknij")});
    return false;
}

// ----- settlement kind -----

bool TRozliczenieCore::CheckConvertRozliczenie(int ARodzajRozliczenia, bool EditMode,
                                               TRozliczenie* Rozliczenie) {
    // Works on the settlement given, or on the window's own if there is none.
    TRozliczenie* r = Rozliczenie ? Rozliczenie : FRozliczenie.get();
    if (!r || !FActiveCalcModule) return false;
    QString message;
    // The year's module has the first word and supplies the reason for a refusal, which is shown
    // as it stands.
    if (!FActiveCalcModule->CheckConvertRodzajRozliczenia(r->CustomDataTransferSet(),
                                                          uint8_t(ARodzajRozliczenia), message)) {
        FMainForm->MessageBox(message, ApplicationTitle(), cIconWarning, {QStringLiteral("Zamknij")});
        return false;
    }
    // In edit mode the window's two questions are asked here, and only for a real change of kind.
    // ConvertRozliczenie calls this with edit mode off and asks them itself.
    if (ARodzajRozliczenia != int(r->RodzajRozliczenia()) && EditMode)
        return FMainForm->Mantis0005675(ARodzajRozliczenia, r) &&
               FMainForm->Mantis0005656(ARodzajRozliczenia);
    return true;
}

// Changes the settlement's kind and rebuilds tabs and tree around it. The result says whether the
// settlement now has the wanted kind, so asking for the present kind gives true without any work.
bool TRozliczenieCore::ConvertRozliczenie(uint8_t ARodzajRozliczenia, bool UpdateTabs, bool EditMode) {
    if (!FRozliczenie) return false;
    // Remembered because the focus is taken away before the questions; it is given back if the
    // user refuses.
    IFormulControl* focused = FFocusedControl;
    FormulControlResetFocus();
    // The question's answer may have closed the page views: only a control still listed takes the focus.
    const auto giveBack = [&] {
        if (focused && std::find(FControlList.begin(), FControlList.end(), focused) != FControlList.end())
            focused->SetFocus();
    };
    const auto flag = [](bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); };
    bool go = ARodzajRozliczenia != int(FRozliczenie->RodzajRozliczenia());
    // Forms already sent need the user's consent, unless the lock flag is set. The wish is passed
    // as text, for example "C=2;UpdateTabs=0;EditMode=-1;", where -1 stands for true.
    if (go && !FLockDialog0006646)
        go = FMainForm->CanEditSentFormul(QStringLiteral("C=") + QString::number(ARodzajRozliczenia) +
                                          QStringLiteral(";UpdateTabs=") + flag(UpdateTabs) +
                                          QStringLiteral(";EditMode=") + flag(EditMode) + u';') == 1;
    go = go && CheckConvertRozliczenie(ARodzajRozliczenia, false, nullptr);
    if (!go) {
        giveBack();
        return ARodzajRozliczenia == int(FRozliczenie->RodzajRozliczenia());
    }
    // With edit mode on these two questions are skipped here. The second is asked only if the
    // first is accepted.
    if (!EditMode && !(FMainForm->Mantis0005675(ARodzajRozliczenia, FRozliczenie.get()) &&
                       FMainForm->Mantis0005656(ARodzajRozliczenia))) {
        giveBack();
        return false;
    }
    if (!UpdateTabs) {
        // The view modes are put aside because the tabs are cleared below; they are loaded again
        // once the tree stands.
        FMainForm->SaveWidokStronyModeAllTabs();
        if (FMainForm->PodsumowanieVisible()) FMainForm->ClearPodsumowanieFrames();
    }
    // Tabs and tree are emptied before the conversion, so that nothing on screen still refers to
    // forms it removes.
    FMainForm->ClearFormulTab();
    FMainForm->FormulTreeClear();
    // A settlement not derived from this class is left unconverted, and the comparison at the end
    // then gives false.
    auto* year = dynamic_cast<TRozliczenie_2022*>(FRozliczenie.get());
    try {
        if (year) year->ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia(ARodzajRozliczenia));
    } catch (const ERycoError& e) {
        // After a failed conversion the method goes on, because the tabs and the tree are already
        // empty and have to be filled again.
        FMainForm->MessageBox(e.Message(), ApplicationTitle(), cIconWarning, {QStringLiteral("Zamknij")});
    }
    if (!UpdateTabs) {
        FMainForm->FormulTreeUpdate();
        RefreshMessagePanel();
        FMainForm->LoadWidokStronyModeAllTabs();
    }
    // Set from the settlement, not from the wish, so the check boxes return to the old kind if the
    // conversion failed.
    FMainForm->SetCheckBoxRodzajRozliczenia(int(FRozliczenie->RodzajRozliczenia()));
    FMainForm->UpdateTabItems();
    if (UpdateTabs) {
        FMainForm->FormulTreeUpdate();
        RefreshMessagePanel();
        if (FMainForm->PodsumowanieVisible()) {
            FMainForm->UpdatePodsumowaniePodzialKwotFrame();
            FMainForm->UpdatePodsumowanieCheckboxes();
        }
    }
    return int(FRozliczenie->RodzajRozliczenia()) == ARodzajRozliczenia;
}

// ----- texts -----

bool TRozliczenieCore::MoveFormul(TMainFormBase* AOwner, TPITFormul* Source, TPITFormul* Target) {
    if (!Source) return false;
    QString message;
    // The form itself decides whether it can go to the target and gives the reason if not, which
    // is shown in the window that asked.
    if (!Source->CanMove(Target, message)) {
        TMainFormBase* owner = AOwner ? AOwner : FMainForm;
        if (owner) owner->MessageBox(message, ApplicationTitle(), cIconInfo, {QStringLiteral("Zamknij")});
        return false;
    }
    // A move changes the return it leaves and the one it joins: filed forms are asked about first.
    if (FMainForm->CanEditSentFormul(QString()) != 1) return false;
    FMainForm->LockInterface();
    bool result = false;
    try {
        // The open tab is closed before the move, so no view holds the form while it changes
        // place.
        FMainForm->ClearFormulTab();
        TPITFormul* moved = nullptr;
        result = Source->Move(Target, moved);
        if (result && moved) FMainForm->FormulTreeSelect(moved);
    } catch (...) {
        // Tree and interface are put right before the exception goes on; otherwise the window
        // would stay locked.
        FMainForm->FormulTreeUpdate();
        FMainForm->UnlockInterface();
        throw;
    }
    FMainForm->FormulTreeUpdate();
    FMainForm->UnlockInterface();
    return result;
}

// Finds the number of a box as it is printed on the form. Numbers are read from controls, so the
// view and its sub-field forms are built first. The first control with the same analytic symbol
// decides, ignoring case.
QString TRozliczenieCore::GetTextNr(TPITFormul* PITFormul, IDataTransferItem* DataTransferItem) {
    if (!DataTransferItem) return {};
    if (IWidokStronFormularzy* v = GetWidokStronFormularzyByFormul(PITFormul)) v->BuildControls();
    for (IFormulControl* c : FControlList)
        if (c->PITFormul() == PITFormul && c->DataTransferItem()) c->CreateSubFieldForm();
    const QString analytic = DataTransferItem->GetAnalytic().toUpper();
    for (IFormulControl* c : FControlList) {
        if (c->PITFormul() != PITFormul || !c->DataTransferItem() ||
            c->DataTransferItem()->GetAnalytic().toUpper() != analytic)
            continue;
        QString r;
        // A layout symbol with an underscore gives an empty number. Otherwise the user symbol
        // counts, then the layout symbol: an empty user symbol with layout "45" gives "45". A
        // number "0" is returned as empty.
        if (!c->LayoutSymbol().contains(u'_')) {
            r = c->DataTransferItem()->GetUserSymbol();
            if (r.isEmpty()) r = c->LayoutSymbol();
        }
        return r == u"0" ? QString() : r;
    }
    return {};
}

// Each form by its place: an id alone is shared by annexes of one kind under two returns.
void TRozliczenieCore::SaveUpperCaseSettings() {
    // Writes one line per form: its path joined by tabs, an equals sign, and -1 or 0. The text is
    // kept in this object until LoadUpperCaseSettings reads it.
    QStringList lines;
    if (FRozliczenie)
        for (TPITFormul* f : FRozliczenie->AllPITFormulList())
            lines.append(FormulPath(f).join(u'\t') + u'=' +
                         (f->UpperCaseTexts() ? QStringLiteral("-1") : QStringLiteral("0")));
    FSavedUpperCaseSettings = lines.join(u'\n');
}

void TRozliczenieCore::LoadUpperCaseSettings() {
    if (!FRozliczenie) return;
    QHash<QString, QString> values;
    for (const QString& line : FSavedUpperCaseSettings.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype eq = line.indexOf(u'=');
        // The line is split at its first equals sign, and one without a path before it is ignored.
        if (eq > 0) values.insert(line.left(eq), line.mid(eq + 1));
    }
    for (TPITFormul* f : FRozliczenie->AllPITFormulList()) {
        const auto it = values.constFind(FormulPath(f).join(u'\t'));
        // A form that was not there at saving keeps its present setting, as does one with a value
        // not recognised below.
        if (it == values.constEnd()) continue;
        const QString v = it->trimmed().toLower();
        if (v == u"-1" || v == u"1" || v == u"true")
            f->SetUpperCaseTexts(true);
        else if (v == u"0" || v == u"false")
            f->SetUpperCaseTexts(false);
    }
}

// Replaces each marked span by what the callback makes of its inside, whatever the case of the
// tags. The search goes on behind the closing tag, so inserted text is not searched again. An
// opening tag without its closing one stays in the text as it is.
QString TRozliczenieCore::ReplaceSpans(const QString& Text, const QString& Open, const QString& Close,
                                       const std::function<QString(const QString&)>& Callback) {
    QString out;
    qsizetype pos = 0;
    while (true) {
        const qsizetype a = Text.indexOf(Open, pos, Qt::CaseInsensitive);
        const qsizetype b = a < 0 ? -1 : Text.indexOf(Close, a + Open.size(), Qt::CaseInsensitive);
        if (a < 0 || b < 0) {
            out += Text.mid(pos);
            return out;
        }
        out += Text.mid(pos, a - pos);
        out += Callback(Text.mid(a + Open.size(), b - a - Open.size()));
        pos = b + Close.size();
    }
}

QString TRozliczenieCore::ReplaceAnalitycSymbols(const QString& Text) {
    QString s = Text;
    // Comes first, so that tags written as entities are recognised by the replacements below.
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s = ReplaceSpans(s, QStringLiteral("<rok>"), QStringLiteral("</rok>"),
                     [this](const QString& v) { return OnReplaceRok(v); });
    s = ReplaceSpans(s, QStringLiteral("<limit>"), QStringLiteral("</limit>"),
                     [this](const QString& v) { return OnReplaceLimit(v); });
    s = ReplaceSpans(s, QStringLiteral("<nr_pola>"), QStringLiteral("</nr_pola>"),
                     [this](const QString& v) { return OnReplaceAnalyticToFieldNumber(v); });
    // A limit can bring its currency with it while the surrounding text names it too: "500 zł zł"
    // becomes "500 zł".
    s.replace(QStringLiteral("zł zł"), QStringLiteral("zł"));
    s.replace(QStringLiteral("złzł"), QStringLiteral("zł"));
    return s;
}

// Turns the inside of a year tag into a year relative to the active one. Under the module for
// 2023, "-1" gives 2022, and so does "rok-1", whose letters are removed first. An empty or
// unreadable rest gives the active year itself.
QString TRozliczenieCore::OnReplaceRok(const QString& Value) {
    QString letters;
    for (QChar c : Value)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) letters += c;
    QString rest = Value;
    if (!letters.isEmpty()) rest.remove(letters);
    rest.remove(u' ');
    const int year = FActiveCalcModule ? FActiveCalcModule->RokPodatkowy() : 0;
    bool ok = false;
    const int delta = rest.trimmed().toInt(&ok);
    return QString::number(!rest.trimmed().isEmpty() && ok ? year + delta : year);
}

QString TRozliczenieCore::OnReplaceLimit(const QString& Value) {
    return FActiveCalcModule
               ? FActiveCalcModule->LimitPodatkowyAsText(Value, FActiveCalcModule->RokPodatkowy())
               : QString();
}

// Turns an analytic symbol into a box number. The shown form is asked first, so that the number
// fits what the user sees, then the other forms, and last the year's module, which needs no form
// at all.
QString TRozliczenieCore::OnReplaceAnalyticToFieldNumber(const QString& Value) {
    if (!FRozliczenie) return {};
    const QString key = Value.toUpper();
    TIntfPtr<IDataTransferItem> found;
    IWidokStronFormularzy* active = ActiveWidokStronFormularzy();
    if (active && active->GetFormul() && active->GetFormul()->DataTransferForm())
        found = active->GetFormul()->DataTransferForm()->FindItemByAnalytic(key);
    if (!found) {
        QStringList searched;
        for (TPITFormul* f : FRozliczenie->AllPITFormulList()) {
            IDataTransferForm* form = f->DataTransferForm();
            // Forms with a symbol already searched are passed over, so several annexes of one kind
            // are asked once.
            if (!form || searched.contains(form->GetFormSymbol())) continue;
            searched.append(form->GetFormSymbol());
            found = form->FindItemByAnalytic(key);
            if (found) break;
        }
    }
    QString nr;
    if (found) {
        nr = found->GetUserSymbol();
        if (nr.isEmpty()) nr = found->GetSymbol();
        if (nr.isEmpty()) nr = QString::number(found->GetnrPola());
    } else if (FActiveCalcModule) {
        nr = FActiveCalcModule->ConvertAnalyticToFieldNumber(Value);
    }
    // An option is named by its box: "12_3" gives "12".
    const qsizetype u = nr.indexOf(u'_');
    if (u >= 0) nr.truncate(u);
    return nr;
}

// ----- IRozliczenieCore -----

TMessageAnswer TRozliczenieCore::MessageBox(const QString& Text, bool Question) {
    // Without a window a question takes its harmless answer and nothing is shown.
    if (!FMainForm) return Question ? TMessageAnswer::Nie : TMessageAnswer::Zamknij;
    // Only the first button counts as yes; whatever else comes back, such as from a closed window,
    // is a no.
    if (Question)
        return FMainForm->MessageBox(Text, ApplicationTitle(), cIconQuestion,
                                     {QStringLiteral("Tak"), QStringLiteral("Nie")}) == 0
                   ? TMessageAnswer::Tak
                   : TMessageAnswer::Nie;
    FMainForm->MessageBox(Text, ApplicationTitle(), cIconError, {QStringLiteral("Zamknij")});
    return TMessageAnswer::Zamknij;
}

// Twenty steps are kept if there is no program core to ask.
int TRozliczenieCore::UndoRedoLimit() const {
    return Core && Core->FormulSettings() ? Core->FormulSettings()->UndoRedoHistoryCount() : 20;
}

bool TRozliczenieCore::UpperCaseTexts() const {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetUpperCaseTexts();
}

QString TRozliczenieCore::FooterText() const {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->GetFooter() : QString();
}

bool TRozliczenieCore::AddDataToFooter() const {
    return Core && Core->SettingsModule() && Core->SettingsModule()->GetAddDataToFooter();
}

QString TRozliczenieCore::FormFontFamilly() const {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->SettingsFont().Familly() : QString();
}

QString TRozliczenieCore::FormFontStyles() const {
    return Core && Core->SettingsModule() ? FlagsToCommaText(Core->SettingsModule()->SettingsFont().FStyles)
                                          : QStringLiteral(",,,");
}

int TRozliczenieCore::FormFontColor() const {
    return Core && Core->SettingsModule() ? int(Core->SettingsModule()->SettingsFont().FontColor()) : 0;
}

TNotifyEventList* TRozliczenieCore::OnSettingsSave() {
    return Core && Core->SettingsModule() ? &Core->SettingsModule()->OnSave() : nullptr;
}

// Without settings the answer is yes, unlike the neighbouring switches, which are then off.
bool TRozliczenieCore::CheckHiddenMessages() const {
    return !Core || !Core->SettingsModule() || Core->SettingsModule()->GetCheckHiddenMessages();
}

// The flag lives in the program core, so one window's import is seen by all; without a core it
// reads false and setting it has no effect.
bool TRozliczenieCore::Importing() const {
    return Core && Core->FImporting;
}
void TRozliczenieCore::SetImporting(bool Value) {
    if (Core) Core->FImporting = Value;
}

// Returns a reference the caller can change. Without a program core it is a list of this
// controller's own, which SaveProgramHiddenMessages does not store.
QStringList& TRozliczenieCore::ProgramHiddenMessages() {
    return Core ? Core->HiddenMessageList() : FOwnHiddenMessages;
}

void TRozliczenieCore::SaveProgramHiddenMessages(const QString& CommaText) {
    if (Core && Core->SettingsModule()) {
        Core->SettingsModule()->SetHiddenMessages(CommaText);
        Core->SettingsModule()->Save();
    }
}

// The list belongs to the form in the active view, so the pointer must not be kept beyond that
// form. It is null if no view is active.
QStringList* TRozliczenieCore::ActivePageViewHiddenMessages() {
    IWidokStronFormularzy* v = ActiveWidokStronFormularzy();
    return v && v->GetFormul() ? &v->GetFormul()->HiddenMessageList() : nullptr;
}

// Either this window alone or each window that has a controller; without a program core only this
// one can be reached.
void TRozliczenieCore::RefreshWindows(bool AllWindows) {
    if (!AllWindows || !Core) {
        UpdateControls();
        return;
    }
    for (TMainFormBase* w : Core->MainFormList())
        if (w->RozliczenieCore()) w->RozliczenieCore()->UpdateControls();
}

// On a refusal, or without a window, the amount passed in stays as it was. The raw integer is
// taken over without conversion.
bool TRozliczenieCore::GetKwotaAutoryzacyjna(intptr_t, Currency& Kwota) {
    int64_t raw = 0;
    if (!FMainForm || !FMainForm->ShowKwotaAutoryzacyjna(raw)) return false;
    Kwota.Raw = raw;
    return true;
}

// Gives the caller a single handle that keeps both libraries loaded; they are released when its
// last copy goes.
std::shared_ptr<void> TRozliczenieCore::LoadSendToEdekLibraries() {
    struct TLibraries {
        std::unique_ptr<TUSADRLib> Adr;
        std::unique_ptr<TSendToEdekLib> EForm;
        // The form library goes first and the address library outlives it, the reverse of the
        // order in which they are made below.
        ~TLibraries() { EForm.reset(); }
    };
    auto libraries = std::make_shared<TLibraries>();
    libraries->Adr = std::make_unique<TUSADRLib>();
    libraries->EForm = std::make_unique<TSendToEdekLib>();
    return libraries;
}

// The three texts are filled even from an empty record, so the result, not the texts, says whether
// a default organisation exists. Without the module they are left untouched.
bool TRozliczenieCore::GetDefaultOPPRecord(QString& KRS, QString& Nazwa, QString& Cel) {
    TOPPModule* m = Core ? Core->OPPModule() : nullptr;
    if (!m) return false;
    TOPPRecord r;
    m->GetDefaultOPPRecord(QString(), false, r);
    KRS = r.KRS;
    Nazwa = r.Nazwa;
    Cel = r.Cel;
    return !r.IsEmpty();
}
