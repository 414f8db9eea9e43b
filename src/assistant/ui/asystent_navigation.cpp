/*
 * Moves the user around the assistant: it settles changed topics before they are left, steps the
 * keyboard focus by control number, opens topics and input forms by identifier, shows modal topics
 * and removes the spouse's data. The free helpers search the lists and the widget tree; the
 * controller's methods combine them and hold the state they share, such as the open frames, the
 * control lists, the tree and the update lock. Modal topics depend on an item maker registered
 * beforehand under the class name. Adding an input form goes through CheckDialog first, so that a
 * refusal there stops the addition before the engine is touched.
 */
#include "assistant/ui/asystent.h"

// The navigation of the controller: leaving a topic, the keyboard focus, opening by identifier, the
// modal topics, the persons' names and the deletion of the spouse's data.

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_dane_identyfikacyjne_frame.h"
#include "assistant/ui/asystent_dialog_forms.h"
#include "assistant/ui/asystent_dialogs_impl.h"
#include "assistant/ui/asystent_field.h"
#include "assistant/ui/asystent_help_autocomplete.h" // the bound controls hold its panel
#include "assistant/ui/asystent_main_frame.h"
#include "assistant/ui/asystent_navigation.h"
#include "assistant/ui/asystent_ulga_na_dzieci_frame.h"
#include "settlement/rozliczenie_2022.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>

#include <map>

namespace asystent_navigation_cpp {

// A candidate farther than this from the reference number is never chosen by distance.
constexpr int cMaxDistance = 999999;

// The candidate whose number is nearest above (Above) or below the reference; the first in list order on
// equal distance; none when no number lies on that side within the limit.
QWidget* Nearest(const std::vector<QWidget*>& Candidates, int Reference, bool Above) {
    QWidget* best = nullptr;
    // The search starts at the limit and compares strictly, so a candidate at exactly this
    // distance is left out as well.
    int distance = cMaxDistance;
    for (QWidget* c : Candidates) {
        const int d = Above ? ControlTag(c) - Reference : Reference - ControlTag(c);
        // A distance of zero is refused, so neither the reference control nor another with the
        // same number is found. With numbers 10, 20, 20, 30 and reference 20, the search above
        // gives 30; with reference 10 it gives the first 20.
        if (d > 0 && d < distance) {
            distance = d;
            best = c;
        }
    }
    return best;
}

// Gives null for an empty list and, on equal numbers, the first in list order. MoveFocus wraps to
// it when nothing lies above the current number.
QWidget* SmallestTag(const std::vector<QWidget*>& Candidates) {
    QWidget* best = nullptr;
    for (QWidget* c : Candidates)
        if (!best || ControlTag(c) < ControlTag(best)) best = c;
    return best;
}

// The last candidate when it has the largest number, else the first in list order that has it.
QWidget* LargestTag(const std::vector<QWidget*>& Candidates) {
    if (Candidates.empty()) return nullptr;
    int largest = ControlTag(Candidates.front());
    for (QWidget* c : Candidates)
        largest = std::max(largest, ControlTag(c));
    // The back of the list wins a tie: numbers 5, 9, 9 give the last control, while 9, 5, 9, 7
    // give the first 9 through the loop below.
    if (ControlTag(Candidates.back()) == largest) return Candidates.back();
    for (QWidget* c : Candidates)
        if (ControlTag(c) == largest) return c;
    return nullptr;
}

// The widget's own flags, not those it inherits: an explicitly disabled or hidden widget.
bool OwnEnabled(QWidget* W) {
    // isEnabled() would also be false under a disabled parent. The attribute is set on the widget
    // that was itself disabled, and WalkToFrame asks the parents separately.
    return !W->testAttribute(Qt::WA_ForceDisabled);
}
bool OwnVisible(QWidget* W) {
    // Qt marks a new widget as hidden until it is first shown. A child that nobody showed or hid
    // explicitly appears together with its parent, so it counts as visible here; a widget without
    // a parent does not get this allowance.
    return !W->isHidden() || (!W->testAttribute(Qt::WA_WState_ExplicitShowHide) && W->parentWidget());
}

// From the control up to its topic frame, while each widget passes; true only when the walk ends on a
// topic frame that passes too.
bool WalkToFrame(QWidget* Control, bool (*Pass)(QWidget*)) {
    // A null control, or one that stands in no topic frame, runs out of parents and gives false.
    for (QWidget* w = Control; w; w = w->parentWidget()) {
        // The frame is tested before the general check and ends the walk, so the state of widgets
        // above the topic frame has no influence on the result.
        if (dynamic_cast<IAsystentFrame*>(w)) return Pass(w);
        if (!Pass(w)) return false;
    }
    return false;
}

// The field wrapper whose control this is; none for other controls.
TAsystentField* FieldOfControl(uAsystent::TAsystent* A, QWidget* Control) {
    // Without this check a wrapper whose control has no widget would match a null argument.
    if (!Control) return nullptr;
    for (TAsystentBaseClass* o : A->AsystentObjectList())
        if (auto* f = dynamic_cast<TAsystentField*>(o);
            f && f->AsystentControl() && f->AsystentControl()->Control() == Control)
            return f;
    return nullptr;
}

// The field wrappers of an item, its child items' and its nested collections' items, depth first.
void ForEachField(TAsystentBaseItem* Item, const std::function<void(TAsystentField*)>& Action) {
    if (!Item) return;
    // The loop runs over a local list, so an action that changes the item's fields does not
    // disturb it.
    const std::vector<TAsystentField*> fields = Item->AsystentFields();
    for (TAsystentField* f : fields)
        Action(f);
    for (TAsystentBaseClass* c : Item->Childs())
        if (auto* child = dynamic_cast<TAsystentItem*>(c)) ForEachField(child, Action);
    for (TAsystentCollection* c : Item->AsystentCollections())
        for (TAsystentItem* i : c->AsystentItems())
            ForEachField(i, Action);
}

// The items of a collection from the last to the first, with their child items and nested collections'
// items before them.
void ForEachItemReversed(TAsystentCollection* Collection, const std::function<void(TAsystentItem*)>& Action) {
    // The callers delete and free items inside the action; the local list keeps the iteration
    // valid while the collection shrinks.
    const std::vector<TAsystentItem*> items = Collection->AsystentItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        Action(*it);
}

// The frames of a collection and of everything below it go.
void DestroyFramesOf(TAsystentCollection* Collection) {
    // Works downwards from the collection's own frame. For each item the nested collections are
    // cleared before the item's own frame, and local copies of the lists are walked because
    // closing a frame may change them.
    Collection->DestroyCollectionFrame();
    const std::vector<TAsystentItem*> items = Collection->AsystentItems();
    for (TAsystentItem* i : items) {
        const std::vector<TAsystentCollection*> nested = i->AsystentCollections();
        for (TAsystentCollection* c : nested)
            DestroyFramesOf(c);
        i->DestroyFrame();
    }
}

// The class name the creation table gave a wrapper and the person it serves.
TAsystentCollection* FindCollection(const TAsystentCollections& Group, const QString& ClassName,
                                    TKogoDane Kogo) {
    // The first match in group order is returned; kdUndef as the person accepts a wrapper of
    // anyone.
    for (TAsystentCollection* c : Group)
        if (c->ClassName() == ClassName && (Kogo == kdUndef || c->MenuKogo() == Kogo)) return c;
    return nullptr;
}

// Whether the engine's collection behind the wrapper holds a node of the person.
bool PersonHasNode(TAsystentCollection* Collection, TKogoDane Kogo) {
    // A missing wrapper and a wrapper without an engine collection both count as holding nothing;
    // the loop condition relies on the null pointer for that.
    IAsyCollection* col = Collection ? Collection->AsyCollection() : nullptr;
    for (int n = 0; col && n < col->GetItemCount(); ++n)
        if (auto* node = dynamic_cast<TKogoNode*>(col->GetItem(n).Get()); node && node->Kogo() == Kogo)
            return true;
    return false;
}

// The tax paid abroad files itself with the advances: its wrapper is told by its class.
bool IsPodatekZaplaconyZaGranica(TAsystentCollection* C) {
    return C->ClassName() == QLatin1String("TAsystentPodatekZaplaconyZaGranicaCollection");
}

// The modal topics' temporary item classes, made by class name once their topic registers them.
std::map<QString, TAsystentModalItemMaker>& ModalItemMakers() {
    // Created on the first call, so a topic that registers itself during static initialisation
    // finds the map ready whatever the order of the source files.
    static std::map<QString, TAsystentModalItemMaker> m;
    return m;
}

// With Acceptance true, accepts the modified items of the open frames and returns false if one of
// them refuses. With Acceptance false nothing is accepted: the pass only resets
// FLoopAcceptedAnimation on the frames of modified items, and the result is true.
bool AcceptAllOpen(uAsystent::TAsystent& A, bool Acceptance) {
    // One snapshot for the whole pass, not one per topic.
    TFormulSettings* settings = Core ? Core->FormulSettings() : nullptr;
    const bool saveUndo = settings ? settings->AsystentSaveUndoRedo : true;
    if (settings) settings->AsystentSaveUndoRedo = false;
    bool accepted = false, refused = false;
    auto restore = qScopeGuard([&] {
        if (settings) settings->AsystentSaveUndoRedo = saveUndo;
    });
    // Accepting a topic can close frames and change the controller's list, so the passes below use
    // a copy.
    const std::vector<IAsystentFrame*> frames = A.AsystentFrameList;
    // A child relief accepted with the others is no longer one a cancel deletes.
    for (IAsystentFrame* f : frames)
        if (auto* u = dynamic_cast<uAsystentUlgaNaDzieciFrame::TUlgaNaDzieciAsystentItem*>(f->AsystentItem()))
            u->IsNew = false;
    for (IAsystentFrame* f : frames) {
        // An earlier Accept in this loop may have taken this frame away. The pointer is therefore
        // looked up in the live list before it is used.
        if (std::find(A.AsystentFrameList.begin(), A.AsystentFrameList.end(), f) == A.AsystentFrameList.end())
            continue;
        TAsystentItem* item = f->AsystentItem();
        // An item now shown by another frame is skipped, as is one without changes.
        if (!item || item->AsystentFrame() != f || !item->IsModified()) continue;
        // Accept may also destroy the item. The token is taken before the call, and once it has
        // expired the item must not be touched; such an item counts as neither accepted nor
        // refused.
        const std::weak_ptr<int> alive = item->AliveToken();
        f->FLoopAcceptedAnimation = Acceptance;
        if (!Acceptance) continue;
        f->Accept();
        if (alive.expired()) continue;
        // A refusal shows as a frame that is still open and not accepted. A frame that has gone
        // counts as accepted.
        if (IAsystentFrame* still = item->AsystentFrame(); still && !still->Accepted())
            refused = true;
        else
            accepted = true;
    }
    // The setting has to be back before SaveUndoRedo below runs, so it is restored here by hand;
    // the guard covers only an exception during the loop.
    restore.dismiss();
    if (settings) settings->AsystentSaveUndoRedo = saveUndo;
    // One refusal withholds the snapshot for the whole pass: with two topics accepted and a third
    // refused, nothing is saved and the result is false.
    if (Acceptance && accepted && !refused) A.SaveUndoRedo();
    return !refused;
}

// The last entry of ModalFormList is taken as the window on top; without modal windows it is the
// main form.
QWidget* TopForm(uAsystent::TAsystent& A) {
    if (!A.ModalFormList.empty()) return A.ModalFormList.back()->FormWidget();
    return A.MainForm();
}

std::vector<QWidget*> FocusCandidates(uAsystent::TAsystent& A) {
    std::vector<QWidget*> result;
    QWidget* top = TopForm(A);
    const std::vector<QPointer<QWidget>>& list =
        A.ModalFormList.empty() ? A.MainControlList : A.ModalControlList;
    // A widget destroyed since it was listed reads as null through QPointer. The window test drops
    // controls of any window but the top one, and list order is kept because the helpers settle
    // equal numbers by it.
    for (const QPointer<QWidget>& c : list)
        if (c && c->focusPolicy() != Qt::NoFocus && A.IsControlEnabled(c) && A.IsControlVisible(c) &&
            c->window() == top)
            result.push_back(c);
    return result;
}

void MoveFocus(uAsystent::TAsystent& A, int Tag, bool Forward) {
    // The previous value is put back instead of false, so a call nested in another focus move does
    // not end the outer one's mark.
    const bool was = A.FocusingControl;
    A.FocusingControl = true;
    auto restore = qScopeGuard([&] { A.FocusingControl = was; });
    const std::vector<QWidget*> candidates = FocusCandidates(A);
    if (candidates.empty()) return;
    QWidget* top = TopForm(A);
    QWidget* focused = top ? top->focusWidget() : nullptr;
    const bool current =
        focused && std::find(candidates.begin(), candidates.end(), focused) != candidates.end();
    // Steps wrap at both ends: with numbers 10, 20, 30, forward from 30 leads to 10 and backward
    // from 10 leads to 30.
    const auto step = [&](QWidget* From) -> QWidget* {
        if (Forward) {
            QWidget* n = Nearest(candidates, ControlTag(From), true);
            return n ? n : SmallestTag(candidates);
        }
        QWidget* p = Nearest(candidates, ControlTag(From), false);
        return p ? p : LargestTag(candidates);
    };
    QWidget* target = nullptr;
    // A given number is a starting point that need not belong to a focused control. If nothing
    // lies above it, the first candidate in list order is taken, not the one with the smallest
    // number.
    if (Forward && Tag != -1) {
        target = Nearest(candidates, Tag, true);
        if (!target) target = candidates.front();
    } else {
        // A backward step, or a forward one with -1, starts from the focused widget. When that
        // widget is not a candidate the focus stays where it is.
        if (!current) return;
        target = step(focused);
    }
    // Result and read-only fields are passed over, at most once round the list.
    for (size_t pass = 0; target && pass < candidates.size(); ++pass) {
        // The focus is set before the field is tested, so if all candidates are result or
        // read-only fields, it rests on the last one tried. The pass limit is what ends the loop
        // in that case.
        target->setFocus(Qt::TabFocusReason);
        if (!A.IsResultFieldOrReadOnly(target)) return;
        target = step(target);
    }
}

void ShowModalTopic(TAsystentItem* OwnerAsystentItem, TAsystentCollection* Collection,
                    const QString& ItemClassName, const QVariantMap& Params) {
    if (!OwnerAsystentItem || !Collection) return;
    // The maker is looked up before the collection is touched, so an unregistered class leaves no
    // added item behind.
    const auto maker = ModalItemMakers().find(ItemClassName);
    if (maker == ModalItemMakers().end()) return;
    // Typed text is committed by the loss of focus, and this has to happen before the node is read
    // for the window.
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    // The window edits the node of the collection's first item through a separate temporary item;
    // an empty collection is given an item first so that there is a node.
    TAsystentItem* first = Collection->Count() > 0 ? Collection->Item(0) : Collection->AddItem();
    if (!first || !first->AsyNode()) return;
    TAsystentItem* temporary = maker->second(OwnerAsystentItem, first->AsyNode(), Params);
    if (!temporary) return;
    // The temporary item goes when the window closes, also when an exception leaves it.
    auto release = qScopeGuard([temporary] { temporary->Free(); });
    // Must be set before CreateFrame, which is to open a modal window for this item. The guard
    // above frees the item as soon as that call returns.
    temporary->ShowModalForm = true;
    temporary->CreateFrame(nullptr);
}

} // namespace asystent_navigation_cpp

// Gives the name in brackets with a leading space, ready to append to a caption, or an empty
// string when both parts are blank. A single filled part is used without an extra space.
QString FormatImieNazwisko0005710(const TImieNazwiskoRecord& Record, int MaxLength) {
    const QString imie = Record.Imie.trimmed(), nazwisko = Record.Nazwisko.trimmed();
    QString name;
    if (!imie.isEmpty() && !nazwisko.isEmpty())
        name = imie + QLatin1Char(' ') + nazwisko;
    else
        name = imie.isEmpty() ? nazwisko : imie;
    if (name.isEmpty()) return {};
    // The limit counts the name alone, without the dots and brackets: "Abc Defgh" with limit 5
    // becomes " (Abc D...)". A limit of -1 switches the cut off, and other negative values act as
    // 0.
    if (MaxLength != -1 && name.size() > MaxLength)
        name = name.left(std::max(0, MaxLength)) + QStringLiteral("...");
    return QStringLiteral(" (") + name + QLatin1Char(')');
}

// A later registration under the same name replaces the earlier one, and an empty maker removes
// it. ShowModalTopic then returns without showing anything.
void RegisterAsystentModalItemClass(const QString& ClassName, TAsystentModalItemMaker Maker) {
    if (Maker)
        asystent_navigation_cpp::ModalItemMakers()[ClassName] = std::move(Maker);
    else
        asystent_navigation_cpp::ModalItemMakers().erase(ClassName);
}

namespace uAsystent {

// ---------------------------------------------------------------- leaving a topic

bool TAsystent::CheckDialog() {
    // Returns true when the caller may leave the open topic. The changes are accepted, cancelled
    // or kept open according to the user's answer; false means that the user went back or that
    // something could not be accepted.
    TAsystentMainFrame* mainFrame = TAsystentMainFrame::Of(FMainForm);
    // The accept and cancel bar of an input form shown in the page says it was changed.
    const bool formulBar =
        mainFrame && mainFrame->AcceptCancelContent() && !mainFrame->AcceptCancelContent()->isHidden();
    bool changed = formulBar;
    for (IAsystentFrame* f : AsystentFrameList)
        if ((f->AsystentItem() && f->AsystentItem()->IsModified()) || f->AcceptCancelContentVisible())
            changed = true;
    // Without a question the answer stays at accept. That covers an unchanged topic, where there
    // is nothing to accept, and a save in progress, where changes are accepted without asking.
    TAsystentItemAcceptCancelDialogResult answer = aiacdAccept;
    if (changed && !(FMainForm && FMainForm->Saving()))
        answer = ShowAsystentItemAcceptCancelDialog(FMainForm);
    LastCheckErrorDialogResult = answer;
    if (answer == aiacdBack) return false;
    // For an input form shown in the page the tree decides whether it can be left, and the open
    // topics are not accepted on this path.
    if (answer == aiacdAccept && formulBar && AsystentTree) return AsystentTree->CanHideFormularz();
    if (answer == aiacdAccept) {
        if (asystent_navigation_cpp::AcceptAllOpen(*this, true)) return true;
        TMessageBoxForm::Show(
            FMainForm, QStringLiteral("Asystent"),
            QStringLiteral("Nie jest możliwe zaakceptowanie modułu - uzupełnij brakujące dane."),
            KitIcons().Warning, {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
        // The second pass accepts nothing; it resets the animation flag that the first one set on
        // the topics still modified.
        asystent_navigation_cpp::AcceptAllOpen(*this, false);
        return false;
    }
    // From here on the answer is to cancel. A changed kind of settlement is taken back as a whole
    // by the undo, so the separate topics are not cancelled one by one.
    if (RodzajRozliczeniaChanged) {
        UndoInternal();
        RodzajRozliczeniaChanged = false;
        return true;
    }
    UpdateAfterAddPIT = false;
    TLockUpdateControls lock(this);
    if (changed) {
        for (IAsystentFrame* f : AsystentFrameList)
            if ((f->AsystentItem() && f->AsystentItem()->IsModified()) || f->AcceptCancelContentVisible()) {
                f->Cancel();
                // Cancel may change AsystentFrameList while it is being walked, so the loop stops
                // after the first changed topic. Others still modified are reloaded from their
                // stored values below.
                break;
            }
        if (AsystentTree) AsystentTree->UpdateTreeTimer();
    }
    const std::vector<IAsystentFrame*> frames = AsystentFrameList;
    for (IAsystentFrame* f : frames)
        if (TAsystentItem* i = f->AsystentItem(); i && i->IsModified()) i->LoadAsText();
    if (FormulVisible && AsystentTree) AsystentTree->RevertFormulXML();
    return true;
}

// ---------------------------------------------------------------- keyboard focus

void TAsystent::FocusNextControl(int Tag) {
    asystent_navigation_cpp::MoveFocus(*this, Tag, true);
}

void TAsystent::FocusPrevControl() {
    // The number plays no part in a backward step; the focused control is the reference.
    asystent_navigation_cpp::MoveFocus(*this, -1, false);
}

void TAsystent::KillFocusControl() {
    // Leaving the control commits what is typed into it.
    if (TAsystentField* f = FocusedField(); f && f->AsystentControl() && f->AsystentControl()->Control())
        f->AsystentControl()->Control()->clearFocus();
}

// The tools of the bound control that has the focus.
void TAsystent::OpenNoteOnFocusedControl() {
    uAsystentControls::OpenNoteOnActiveControl();
}

void TAsystent::OpenSumatorOnFocusedControl() {
    uAsystentControls::OpenSumatorOnActiveControl();
}

bool TAsystent::IsControlEnabled(QWidget* Control) {
    return asystent_navigation_cpp::WalkToFrame(Control, &asystent_navigation_cpp::OwnEnabled);
}

bool TAsystent::IsControlVisible(QWidget* Control) {
    return asystent_navigation_cpp::WalkToFrame(Control, &asystent_navigation_cpp::OwnVisible);
}

bool TAsystent::IsResultFieldOrReadOnly(QWidget* Control) {
    // Edits and check boxes only: a memo is never passed over.
    if (!qobject_cast<QLineEdit*>(Control) && !qobject_cast<QCheckBox*>(Control)) return false;
    // A control without a field wrapper is not passed over, so the focus can stop on it.
    TAsystentField* f = asystent_navigation_cpp::FieldOfControl(this, Control);
    return f && (f->IsResultField() || f->ReadOnly());
}

// ---------------------------------------------------------------- opening by identifier

bool TAsystent::CreateFrameByGUID(const QString& GUID) {
    for (TAsystentCollection* c : AsystentCollections()) {
        // The second condition keeps topics without an identifier from matching an empty argument.
        if (c->GUID().compare(GUID, Qt::CaseInsensitive) != 0 || c->GUID().isEmpty()) continue;
        // A topic with no items gets one, so that there is something to open. The result tells
        // that the topic was found.
        TAsystentItem* item = c->Count() > 0 ? c->Item(0) : c->AddItem();
        if (item) item->CreateFrame(nullptr);
        return true;
    }
    return false;
}

bool TAsystent::CreateFormulByGUID(TMainFormBase*, const QString& GUID) {
    // Whatever the caller's window still has to do runs first, but no click of the user gets in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Links the menu kinds to the class names the settlement returns for an identifier. Each kind
    // is tried for both persons, and the match decides whose form is opened or added.
    const std::pair<TMenuID, const char*> kinds[] = {{przych_PIT11_29, "TPIT11"},
                                                     {przych_PITR, "TPITR"},
                                                     {przych_PIT11A40A, "TPIT40A11A"},
                                                     {przych_PIT8C, "TPIT8C"}};
    for (const auto& [kind, className] : kinds)
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
            if (TRozliczenie_2022::FormulClassByGUID(GUID, kogo) == QLatin1String(className))
                return AddFormularzWejsciowy(kind, kogo, true);
    return false;
}

// Returns true when the form was added or, with Show, when an existing one of that kind and person
// was brought up instead. The questions come before the engine call, so a cancelled dialog adds no
// form.
bool TAsystent::AddFormularzWejsciowy(TMenuID Kind, TKogoDanePIT Kogo, bool Show) {
    using uAsystentClasses::TFormularzWejsciowyType;
    const TFormularzWejsciowyType type = Kind == przych_PIT11_29    ? uAsystentClasses::fwtPIT11_29
                                         : Kind == przych_PITR      ? uAsystentClasses::fwtPITR
                                         : Kind == przych_PIT11A40A ? uAsystentClasses::fwtPIT40
                                         : Kind == przych_PIT8C     ? uAsystentClasses::fwtPIT8C
                                                                    : uAsystentClasses::fwtNull;
    IAsystent* engine = FAsystent.Get();
    if (!engine || type == uAsystentClasses::fwtNull) return false;
    if (Show && AsystentTree) {
        // The person's form of this kind is shown, or opened from its node, instead of adding one.
        if (FormulVisible && AsystentTree->FormularzType() == type && AsystentTree->FormularzKogo() == Kogo)
            return true;
        if (TListBoxInternal* list = AsystentTree->ListBoxInternal())
            for (TListBoxItemInternal* i : list->GlobalItems()) {
                auto* node = dynamic_cast<TAsystentListViewItemInternal*>(i);
                if (!node || !node->FormulItem() || node->FormularzWejsciowyType() != type ||
                    node->Kogo() != Kogo)
                    continue;
                auto* parent = dynamic_cast<TAsystentListViewItemInternal*>(node->ParentItem());
                // A form node placed under another form node is passed over, so the click goes to
                // the form's own top node.
                if (parent && parent->FormulItem()) continue;
                node->DoClick();
                return true;
            }
    }
    // The spouse question comes first: if it is refused, the open topic has not been settled yet
    // and stays as it was.
    if (Kogo == kogo_malzonka && !ShowDialogMantis0005674()) return false;
    // A changed open topic is settled first, for either person.
    if (!CheckDialog()) return false;
    TPIT40A10ADialogResult pit40 = uPIT40A10ADialog_Cancel;
    if (Kind == przych_PIT11A40A) {
        pit40 = TPIT40A10ADialog::ShowDialog(FMainForm);
        if (pit40 == uPIT40A10ADialog_Cancel) return false;
    }
    bool added = false;
    switch (Kind) {
    case przych_PIT11_29:
        added = engine->DodajPIT11(Kogo);
        break;
    case przych_PITR:
        added = engine->DodajPITR(Kogo);
        break;
    case przych_PIT11A40A:
        added = engine->DodajPIT40A11A(Kogo);
        break;
    case przych_PIT8C:
        added = engine->DodajPIT8C(Kogo);
        break;
    default:
        return false;
    }
    if (!added) return false;
    TIntfPtr<IDataTransferSet> set = engine->GetZestaw();
    if (Kind == przych_PIT11A40A && set) {
        TIntfPtr<IDataTransferPIT40A11A> newest;
        // The engine reports only success, so the new form is found by counting up until no form
        // is returned. With two forms already present, indexes 0, 1 and 2 answer, 3 does not, and
        // the form at 2 is used.
        for (int i = 0;; ++i) {
            TIntfPtr<IDataTransferPIT40A11A> f = set->GetPIT40A11A(Kogo, i, false);
            if (!f) break;
            newest = f;
        }
        // The ticked box names the form that was not chosen: picking PIT11A ticks
        // SkresleniePIT40A, and the other way round.
        const QString box =
            pit40 == uPIT40A10ADialog_PIT11A
                ? QStringLiteral("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny")
                : QStringLiteral("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT11A.Logiczny");
        if (newest)
            if (TIntfPtr<IDataTransferItem> item = newest->FindItemByAnalytic(box)) item->SetAsBool(true);
    }
    if (set && set->GetRodzajRozliczenia() != RodzajRozliczenia) engine->Update();
    // Taken after the box is ticked, so the snapshot holds the added form together with that
    // choice.
    SaveUndoRedo();
    if (AsystentTree) {
        AsystentTree->ShowLastFormularz(type, Kogo);
        // A cancel of the form shown now takes the added form away again.
        if (FormulVisible) UpdateAfterAddPIT = true;
    }
    UpdateControls();
    return true;
}

// ---------------------------------------------------------------- topics shown by the controller

void TAsystent::ShowSubTree(TAsystentBaseClass* AsystentBaseClass) {
    TAsystentBaseClass* top = AsystentBaseClass;
    // Climbs to the collection owned directly by the controller, so any node below it can be
    // passed in. For null, top stays null and the frames of all collections are closed.
    while (top && !(dynamic_cast<TAsystentCollection*>(top) && top->Owner() == this))
        top = top->Owner();
    const std::vector<TAsystentCollection*> collections = AsystentCollections();
    for (TAsystentCollection* c : collections)
        if (c != top) asystent_navigation_cpp::DestroyFramesOf(c);
}

void TAsystent::ShowPodatekZaplaconyZagranica(TAsystentItem* OwnerAsystentItem, const QString& FocusedKraj,
                                              bool FocusedLiniowka) {
    if (!OwnerAsystentItem) return;
    // The person is taken from the item's node first, then from the collection that owns the item,
    // and is the taxpayer when neither tells.
    TKogoDane kogo = kdPod;
    if (auto* node = dynamic_cast<TKogoNode*>(OwnerAsystentItem->AsyNode()))
        kogo = node->Kogo();
    else if (auto* c = dynamic_cast<TAsystentCollection*>(OwnerAsystentItem->Owner());
             c && c->MenuKogo() != kdUndef)
        kogo = c->MenuKogo();
    asystent_navigation_cpp::ShowModalTopic(
        OwnerAsystentItem,
        asystent_navigation_cpp::FindCollection(
            PodatkiZaplaconeZagranica, QStringLiteral("TAsystentPodatekZaplaconyZaGranicaCollection"), kogo),
        QStringLiteral("TAsystentPodatekZaplaconyZaGranicaItem"),
        {{QStringLiteral("FocusedKraj"), FocusedKraj}, {QStringLiteral("FocusedLiniowka"), FocusedLiniowka}});
}

void TAsystent::ShowPrzychodZwolnionyOdPodatku(TAsystentItem* OwnerAsystentItem, TKogoDane Kogo) {
    using namespace asystent_navigation_cpp;
    if (!OwnerAsystentItem) return;
    const auto maker = ModalItemMakers().find(QStringLiteral("TAsystentPrzychodyZwolnioneOdPodatkuItem"));
    if (maker == ModalItemMakers().end()) return;
    const QString name = QStringLiteral("TAsystentPrzychodyZwolnioneOdPodatkuCollection");
    {
        // The earlier lock state is remembered and restored, so a caller that had already locked
        // the tree finds it still locked.
        const bool treeLocked = AsystentTree && AsystentTree->LockUpdate();
        if (AsystentTree) AsystentTree->SetLockUpdate(true);
        auto unlock = qScopeGuard([this, treeLocked] {
            if (AsystentTree) AsystentTree->SetLockUpdate(treeLocked);
        });
        // Commits the typed text before the collections are cleared and loaded again.
        KillFocusControl();
        TIntfPtr<IAsyNode> node;
        {
            // The node, not its item: a refresh may move the item to the other side's collection.
            TLockUpdateControls lock(this);
            // The foreign side is searched before the domestic one. Clearing and loading rebuilds
            // the wrappers from the engine, so the first item reflects its present state.
            for (TAsystentCollections* group : {&PrzychodyZagranica, &PrzychodyPolska}) {
                TAsystentCollection* c = FindCollection(*group, name, Kogo);
                if (!c) continue;
                c->Clear();
                c->Load();
                TAsystentItem* first = c->Count() > 0 ? c->Item(0) : nullptr;
                // The person's node standing on the other side is found there.
                if (!first && PersonHasNode(c, Kogo)) continue;
                // A new node is asked for once: after a refused spouse question nothing is shown.
                if (!first) first = c->AddItem();
                if (first) node = first->AsyNode();
                break;
            }
        }
        // The node is held by its own reference and outlives the update lock, which has ended by
        // now. The window therefore opens with updates no longer held back by this method.
        if (node) {
            if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
            if (TAsystentItem* temporary = maker->second(OwnerAsystentItem, node.Get(), {})) {
                auto release = qScopeGuard([temporary] { temporary->Free(); });
                temporary->ShowModalForm = true;
                temporary->CreateFrame(nullptr);
            }
        }
        // Both of the person's collections emptied and loaded again: the node stands once, under the side
        // the engine gives it now.
        TLockUpdateControls lock(this);
        for (TAsystentCollections* group : {&PrzychodyZagranica, &PrzychodyPolska})
            if (TAsystentCollection* c = FindCollection(*group, name, Kogo)) {
                c->Clear();
                c->Load();
            }
    }
    // Stands outside the block so that the guard has already put the tree's lock back when the
    // refresh runs.
    UpdateControls();
}

void TAsystent::ShowSkladkiZUS(TAsystentItem* OwnerAsystentItem, TSkladkiZUSFocusType SkladkiZUSFocusType) {
    if (!OwnerAsystentItem) return;
    // The tree stays as it is while the modal view is open.
    TAsystentTree* tree = AsystentTree;
    if (tree) tree->SetLockUpdate(true);
    auto unlock = qScopeGuard([tree] {
        if (tree) tree->SetLockUpdate(false);
    });
    KillFocusControl();
    // With no collection, null is passed and ShowModalTopic returns at once; the guard still
    // unlocks the tree.
    asystent_navigation_cpp::ShowModalTopic(
        OwnerAsystentItem, SkladkiZUS.empty() ? nullptr : SkladkiZUS.front(),
        QStringLiteral("TAsystentSkladkiZUSItem"),
        {{QStringLiteral("SkladkiZUSFocusType"), int(SkladkiZUSFocusType)}});
}

// ---------------------------------------------------------------- persons

TImieNazwiskoRecord TAsystent::ImieNazwisko(TKogoDane Kogo) {
    // Stays an empty record when the person has no identification item, which the formatting
    // function turns into an empty string.
    TImieNazwiskoRecord r;
    for (TAsystentCollection* c : DaneIdentyfikacyjne) {
        if (c->MenuKogo() != Kogo || c->Count() == 0) continue;
        if (auto* d = dynamic_cast<uAsystentDaneIdentyfikacyjneFrame::TAsystentDaneIdentyfikacyjneItem*>(
                c->Item(0)))
            r = d->ImieNazwisko();
        break;
    }
    return r;
}

QString TAsystent::ImieNazwisko0005710(TKogoDane Kogo, int MaxLength) {
    return ::FormatImieNazwisko0005710(ImieNazwisko(Kogo), MaxLength);
}

// Tells apart three outcomes: there was nothing of the spouse's, the user declined, or the data
// was removed. The question is asked only when data exists.
TDeleteMalzonekDataType TAsystent::DeleteMalzonekData() {
    using namespace asystent_navigation_cpp;
    const auto spouseField = [](TAsystentField* f) { return f->Kogo() == kdMal && !f->AsText().isEmpty(); };
    const auto holdsSpouseData = [&](TAsystentCollection* c) {
        // A topic of the spouse's own counts as data as soon as it has an item, even with empty
        // fields. Shared topics and the tax paid abroad count only through a filled field that
        // belongs to the spouse.
        if (c->MenuKogo() == kdMal && !IsPodatekZaplaconyZaGranica(c) && c->Count() > 0) return true;
        bool found = false;
        for (TAsystentItem* i : c->AsystentItems())
            ForEachField(i, [&](TAsystentField* f) { found = found || spouseField(f); });
        return found;
    };
    bool data = PIT11MalzonekCount > 0 || PITRMalzonekCount > 0 || PIT40A11AMalzonekCount > 0 ||
                PIT8CMalzonekCount > 0;
    for (TAsystentCollection* c : AsystentCollections())
        data = data || holdsSpouseData(c);
    if (!data) return dmdNoData;
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    const QString y = QString::number(
        core && core->ActiveCalcModuleNG() ? core->ActiveCalcModuleNG()->GetRokPodatkowy() : 2022);
    const QString answer = TMessageBoxForm::Show(
        FMainForm,
        Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : ApplicationTitle(),
        QStringLiteral(
            "Utworzono moduł(-y) / podano kwoty małżonka i jednocześnie próbowano zaznaczyć \"przez cały ") +
            y +
            QStringLiteral(
                " rok podatnik nie miał małżonka ...\".\r\nCzy kontynuować?\r\n\r\nUWAGA: jeśli wybierzesz "
                "\"Tak\", moduł(-y) / kwoty małżonka zostaną usunięte."),
        KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Tak"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Nie"), false, true, true)});
    if (answer != QLatin1String("Tak")) return dmdNoDeleted;

    IAsystent* engine = FAsystent.Get();
    const bool oldLock = LockUpdateControls;
    LockUpdateControls = true;
    TAsystentDialogsImpl* dialogs = FAsystentDialogsImpl;
    if (dialogs) dialogs->FLocked = true;
    PushBusyCursor();
    // Runs at every exit from here, also on an exception. The locks are released first, because
    // the refreshes inside are meant to take effect.
    auto finish = qScopeGuard([&] {
        if (dialogs) dialogs->FLocked = false;
        LockUpdateControls = oldLock;
        bool refreshed = false;
        // The spouse's items of tax paid abroad are left out of the main loop and deleted here,
        // after the other topics. A single refresh precedes the first deletion.
        for (TAsystentCollection* c : PodatkiZaplaconeZagranica) {
            if (c->MenuKogo() != kdMal) continue;
            const std::vector<TAsystentItem*> items = c->AsystentItems();
            for (auto it = items.rbegin(); it != items.rend(); ++it) {
                if (!refreshed) {
                    UpdateControls();
                    refreshed = true;
                }
                (*it)->Delete();
                (*it)->Free();
            }
        }
        UpdateControls();
        PopBusyCursor();
    });
    if (engine) {
        TIntfPtr<IDataTransferSet> set = engine->GetZestaw();
        // Counts by asking for index 0, 1, 2 and so on until nothing is returned; without a set
        // the count is 0 and the getter is not called.
        const auto count = [&](auto get) {
            int n = 0;
            while (set && get(n))
                ++n;
            return n;
        };
        // Deletes from the highest index down, so that removing one form does not shift those
        // still to go: a count of 3 removes 2, 1 and then 0.
        for (int i = count([&](int k) { return bool(set->GetPIT11_29(kogo_malzonka, k, false)); }); i-- > 0;)
            engine->UsunPIT11(kogo_malzonka, i);
        for (int i = count([&](int k) { return bool(set->GetPITR_21(kogo_malzonka, k, false)); }); i-- > 0;)
            engine->UsunPITR(kogo_malzonka, i);
        for (int i = count([&](int k) { return bool(set->GetPIT40A11A(kogo_malzonka, k, false)); }); i-- > 0;)
            engine->UsunPIT40A11A(kogo_malzonka, i);
        for (int i = count([&](int k) { return bool(set->GetPIT8C(kogo_malzonka, k, false)); }); i-- > 0;)
            engine->UsunPIT8C(kogo_malzonka, i);
    }
    // Two passes: the first handles all collections except the advances, the second only the
    // advances. The list is read afresh for each pass because the first one may have changed it.
    for (bool advances : {false, true}) {
        const std::vector<TAsystentCollection*> collections = AsystentCollections();
        for (TAsystentCollection* c : collections) {
            if ((c->CollectionType() == actZaliczki) != advances) continue;
            if (c->MenuKogo() == kdMal && !IsPodatekZaplaconyZaGranica(c)) {
                ForEachItemReversed(c, [](TAsystentItem* i) {
                    i->Delete();
                    i->Free();
                });
                continue;
            }
            // In topics not reserved for the spouse the items stay, and only the spouse's filled
            // fields are emptied, so the taxpayer's entries remain.
            ForEachItemReversed(c, [&](TAsystentItem* i) {
                ForEachField(i, [&](TAsystentField* f) {
                    if (spouseField(f)) f->SetAsText(QString());
                });
            });
        }
    }
    return dmdDeleted;
}

} // namespace uAsystent

// The number lives in the dynamic property "Tag". A null control and one without the property both
// give 0, so the focus helpers treat unnumbered controls as having number 0.
int ControlTag(const QWidget* Control) {
    return Control ? Control->property("Tag").toInt() : 0;
}

void SetControlTag(QWidget* Control, int Tag) {
    if (Control) Control->setProperty("Tag", Tag);
}
