// The sub-field screen of a box: its stored screen read into a panel under the box, the screen's
// placeholders replaced by field controls of the sub-fields, and the jump into them.

#include "ui/formview/formul_control.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "settlement/formul.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/fmx_screen_name.h"
#include "ui/controls/fmx_screens.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/formview_helpers.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/sub_field_panel.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>

namespace sub_field_screen {

// The whole value is compared, alpha included, so a stroke in a half-transparent shade of this
// colour does not count as a guide unless it is also dashed.
constexpr TAlphaColor cDesignLineColor = 0xFF7FFF00; // claChartreuse

// ConnectLabels sends links with these two GUIDs to the box's own help methods; a link with
// another GUID goes to the panel's DescriptionClick. The braces are part of the compared text,
// while letter case is ignored.
const char* const cHelpHTML2GUID = "{830E5031-788D-4850-A600-FBC9C6704854}";
const char* const cHelpHTML1GUID = "{6774AD59-4B77-4DD1-8947-6792BE472D27}";

// A click (press and release over the label) runs the action.
class TLabelClick : public QObject {
public:
    // The label is the parent, so callers create the filter with a bare new and keep no pointer:
    // it is destroyed together with its label.
    TLabelClick(QWidget* Label, std::function<void()> Action) : QObject(Label), FAction(std::move(Action)) {
        Label->installEventFilter(this);
    }

protected:
    // No press is remembered. Qt delivers the release to the widget that took the press, so
    // checking the release position is enough to drop a click that was dragged off the label.
    // Events other than a left release inside the label pass on untouched.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(Event);
            auto* w = static_cast<QWidget*>(Watched);
            if (e->button() == Qt::LeftButton && w->rect().contains(e->position().toPoint())) {
                // The label may go with what the action opens.
                const std::function<void()> action = FAction;
                // Only the local copy runs here. If the action deletes the label, this filter goes
                // with it as its child, and FAction would be destroyed in the middle of its own
                // call.
                action();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> FAction;
};

// The stored place and size of a screen control (fractions kept), else its widget's.
QRectF BoundsOf(const QWidget* W) {
    // The fractions matter to the callers: TakeLine compares tops and heights for exact equality,
    // and PlaceholderCIF uses the place as part of its cache key.
    const TFMXControlData* d = FMXControlData(W);
    return d ? d->Bounds : QRectF(W->geometry());
}

// Labels keep the fractional rectangle through SetBoundsF, so BoundsOf can read it back; other
// widgets are rounded to whole pixels.
void SetBounds(QWidget* W, const QRectF& R) {
    if (auto* l = dynamic_cast<TFMXEditorLabel*>(W))
        l->SetBoundsF(R);
    else
        W->setGeometry(R.toRect());
}

// The result is a size held in a point: x is the text's width and y its height, in the label's
// current font.
QPointF MeasuredText(const uComponents::TLabel* L) {
    const QFont f = L->font();
    return CalculateTextSize(&f, L->Text());
}

// Opening braces are removed in either case, closing ones only on request: "{abc}" gives "abc}"
// with Closing false and "abc" with it true. ReplacePlaceholders depends on that difference for
// its first key.
QString Unbraced(QString Text, bool Closing) {
    Text.remove(u'{');
    if (Closing) Text.remove(u'}');
    return Text;
}

bool IsDesignLine(const QWidget* W) {
    auto* line = dynamic_cast<const FMXObjects::TLine*>(W);
    return line && (line->Stroke()->Color() == cDesignLineColor || line->StrokeDash() == Qt::DashLine);
}

// The widget moved to another parent keeps its place and its own visibility.
void MoveTo(QWidget* W, QWidget* Parent) {
    // The state is read before setParent, which hides the widget and changes its position.
    // isHidden is used because isVisible would be false for every child of the hidden scheme, and
    // all controls would then arrive hidden on the page.
    const bool hidden = W->isHidden();
    const QRect g = W->geometry();
    W->setParent(Parent);
    W->setGeometry(g);
    W->setVisible(!hidden);
}

// A box without a form gets an empty name, which ScreenText answers with an empty text, so no
// panel is built for it.
QString ScreenName(const TFormulControl* C) {
    TPITFormul* form = C->PITFormul();
    return form ? FMXScreenResourceName(form->FormulName().Symbol, C->AnalyticClassName()) : QString();
}

// A box's screen text by the screen's name; the module's texts are read once.
QString ScreenText(const QString& Name, TRozliczenieCore* Core) {
    if (Name.isEmpty()) return {};
    // An installed source is asked before the module and its texts are not cached here, so it may
    // change its answer between calls. When it returns false, the module's resource is used.
    if (const TFormulControl::TSubFieldScreenSource& source = TFormulControl::SubFieldScreenSource())
        if (QString text; source(Name, text)) return text;
    ICalcModuleNG* module = Core ? Core->ActiveCalcModule() : nullptr;
    const TResourceModule* res = module ? module->GetResourceHandle() : nullptr;
    if (!module) return {};
    // The resource handle is part of the key, so screens of the same name in two modules stay
    // apart. Nothing is stored while no module is active, because the function has returned by
    // then.
    static QHash<QPair<quintptr, QString>, QString> texts;
    const QPair<quintptr, QString> key(quintptr(res), Name);
    if (const auto it = texts.constFind(key); it != texts.constEnd()) return *it;
    // A missing resource gives an empty text that is cached like any other, so the search for it
    // is not repeated on each call.
    const QString text =
        ResourceExists(Name, res) ? LoadResourceTextByCodec(Name, "windows-1250", res) : QString();
    // A few hundred screens per module.
    if (texts.size() > 5000) texts.clear();
    // The insert follows the clearing, so the text just read is kept even when the cache has been
    // emptied.
    texts.insert(key, text);
    return text;
}

// The item keys of a screen's sub-field places in the order the panel makes their controls, learnt when a
// panel of the screen is first built: the keys depend on the screen's text alone.
using TPlaceKeys = std::vector<std::pair<QString, QString>>;
// BuildSubFieldPanel fills this at its end and SubFieldItemsOf reads it. The key is the full
// screen text, not the screen's name, so a changed text under an old name counts as a screen not
// yet learnt.
QHash<QString, std::shared_ptr<const TPlaceKeys>>& LearntPlaces() {
    static QHash<QString, std::shared_ptr<const TPlaceKeys>> places;
    return places;
}

// The key that includes the scheme's class is tried first and the control's own class is the
// fallback. The result is null without a form or when neither key finds an item, and callers must
// allow for that.
TIntfPtr<IDataTransferItem> PlaceItem(IDataTransferForm* Form, const std::pair<QString, QString>& Keys) {
    if (!Form) return {};
    TIntfPtr<IDataTransferItem> item = Form->FindItemByAnalytic(Keys.first);
    if (!item) item = Form->FindItemByAnalytic(Keys.second);
    return item;
}

// The screen read into a scheme, which lives until the end of the build.
std::unique_ptr<TFMXEditorScheme> ReadScheme(TSubFieldPanel* Panel, const QString& Screen) {
    // The scheme has two owners in line, the panel as parent and the unique_ptr. The unique_ptr
    // ends first, and Qt then takes the scheme off the panel's children, so it is not deleted
    // twice; an exception while reading frees it the same way.
    std::unique_ptr<TFMXEditorScheme> scheme(new TFMXEditorScheme(Panel));
    scheme->setVisible(false);
    ReadComponentFromText(scheme.get(), Screen);
    scheme->CreateControls();
    return scheme;
}

// The panel's size is the screen's and the tip's; gives the tip's length.
float SizePanel(const TFormulControl* Owner, TSubFieldPanel* Panel, TFMXEditorScheme& Scheme, bool Visible) {
    // The tip adds to the height only: a 300 by 120 screen with a tip of 12 makes a 300 by 132
    // panel, and PlacePanelPage then puts the 120 high page at y = 12.
    const QSizeF size = Scheme.Size();
    const float calloutLength = Panel->Callout()->CalloutLength();
    Panel->Callout()->SetSize(size.width(), size.height() + calloutLength);
    Panel->resize(QSizeF(size.width(), size.height() + calloutLength).toSize());
    // PITFormul() can be used unchecked because a box without a form has no screen name, hence no
    // screen text, and CreateSubFieldForm returns before it makes a panel.
    Panel->setObjectName(QStringLiteral("A") + FMXScreenDigest(Owner->PITFormul()->FormulName().Symbol,
                                                               Owner->AnalyticClassName()));
    // The symbols must be in place before ArrangeLabels runs, since it sets label widths from the
    // measured texts.
    Panel->UpdateSymbols(&Scheme);
    // This sets a flag and shows nothing. ShowSubFieldPanel checks the flag before it makes the
    // panel visible.
    Panel->SetShowSubField(Visible);
    return calloutLength;
}

// The panel's own page, of the box's form, under the tip.
void PlacePanelPage(TFormulControl* Owner, TSubFieldPanel* Panel, TStronaFormularza* Page, const QSizeF& Size,
                    float CalloutLength) {
    Page->SetSubFieldOwner(Owner);
    Page->FPITFormul = Owner->PITFormul();
    // ReplacePlaceholders writes this same page number into the layout lines of the editors it
    // puts on the page.
    Page->FNRStrony = Owner->CIFRecord().PageNR;
    Page->SetFormularz(Owner->StronaFormularza() ? Owner->StronaFormularza()->Formularz() : nullptr);
    Page->SetCIFWidth(int(std::lround(Size.width())));
    Page->setParent(Panel);
    Page->setGeometry(0, int(std::lround(CalloutLength)), Panel->width(), int(std::lround(Size.height())));
    Page->show();
    Panel->SetStronaFormularza(Page);
}

// The screen's controls onto the page, last to first; the design guides stay behind.
void MoveScreenControls(TFMXEditorScheme& Scheme, QWidget* Page) {
    // The loop works on a copy of the list, because both moving and deleting a widget change the
    // scheme's children. setParent adds each widget at the end of the page's children, so going
    // backwards reverses their order there; ReplacePlaceholders also goes backwards and so meets
    // the placeholders in the scheme's order.
    const QObjectList children = Scheme.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w) continue;
        if (IsDesignLine(w))
            delete w;
        else
            MoveTo(w, Page);
    }
}

// The tool buttons become the form view's icon buttons; buttons of other styles go.
void ReplaceToolButtons(TFormulControl* Owner, QWidget* Page) {
    // A snapshot again: the loop deletes old buttons and adds rectangles to the same page, and the
    // added ones must not be visited.
    const QObjectList moved = Page->children();
    for (QObject* o : moved) {
        auto* b = dynamic_cast<uComponents::TSpeedButton*>(o);
        // Flat buttons keep their own look and are passed over before the style test, which would
        // otherwise delete those with an unlisted style.
        if (!b || dynamic_cast<TFlatButton*>(o)) continue;
        const QString style = b->StyleLookup();
        const QImage* icon = nullptr;
        double margin = 1;
        TUiNotifyEvent click;
        bool enabled = true;
        if (style.compare(QLatin1String("infotoolbutton"), Qt::CaseInsensitive) == 0) {
            icon = KitIcons().Info;
            click = [Owner](QObject*) { Owner->ShowHelpFromToolBar(); };
            // The count is read once, while the panel is being built, and decides whether the help
            // button starts enabled.
            enabled = Owner->HelpFilesCount() > 0;
        } else if (style.compare(QLatin1String("arrowlefttoolbutton"), Qt::CaseInsensitive) == 0) {
            icon = KitIcons().Back;
            click = [Owner](QObject*) { Owner->FocusPreviousField(); };
        } else if (style.compare(QLatin1String("arrowrighttoolbutton"), Qt::CaseInsensitive) == 0) {
            icon = KitIcons().Forward;
            margin = 2;
            click = [Owner](QObject*) { Owner->FocusNextField(); };
        } else {
            delete b;
            continue;
        }
        auto* r = new uFormulComponents::TRectangle(Page);
        // The name and place are taken over while the old button still exists; it is deleted as
        // the last step.
        r->setObjectName(b->objectName());
        r->OnClick = click;
        r->SetComponentType(ctButton);
        if (icon) r->SetButtonBitmap(*icon);
        if (r->ButtonImage())
            uiplatform::SetWidgetAlign(r->ButtonImage(), uiplatform::TWidgetAlign::Client,
                                       QMarginsF(margin, margin, margin, margin));
        r->setGeometry(b->geometry());
        r->setEnabled(enabled);
        r->show();
        delete b;
    }
}

// Each placeholder becomes the field control of its sub-field, last to first.
// The layout line of a sub-field editor at a place of the screen, written once per place: every panel of a
// kind of box puts its editors at the same places.
QString PlaceholderCIF(int PageNR, const QRectF& At, int MaxLines, int Type) {
    using TKey = std::tuple<int, float, float, float, float, int, int>;
    // The key covers everything that goes into the text. An edit on page 2 at (10, 20), 80 by 16,
    // has the key {2, 10, 20, 80, 16, MaxLines, 1}, and a second box with an editor there gets the
    // stored line.
    static std::map<TKey, QString> cache;
    const TKey key{PageNR,   float(At.x()), float(At.y()), float(At.width()), float(At.height()),
                   MaxLines, Type};
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    TCIFRecord rec;
    rec.PageNR = PageNR;
    // The position and size come from the key, not from At, so the text is written from the very
    // floats it is stored under.
    rec.PosX = std::get<1>(key);
    rec.PosY = std::get<2>(key);
    rec.Width = std::get<3>(key);
    rec.Height = std::get<4>(key);
    rec.MaxLines = MaxLines;
    const QString cif =
        SetCIFValue(rec.GetAsString(), QStringLiteral("cCIFControlType="), QString::number(Type));
    // The places are the screens' own: bounded, but never without a limit.
    if (cache.size() > 100000) cache.clear();
    cache.emplace(key, cif);
    return cif;
}

// Keys receives one entry per placeholder in the order the controls are made, including
// placeholders whose item is not found. SubFieldItemsOf relies on that order, so a change to this
// loop must keep the two in step.
void ReplacePlaceholders(const TFormulControl* Owner, TStronaFormularza* Page, IDataTransferForm* Form,
                         const QString& SchemeClass, TPlaceKeys& Keys) {
    const QObjectList placeholders = Page->children();
    // The copied list stays valid while controls are created on the page and placeholders are
    // deleted from it.
    for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
        QWidget* w = qobject_cast<QWidget*>(*it);
        auto* edit = dynamic_cast<TFMXEditorEdit*>(w);
        auto* memo = dynamic_cast<TFMXEditorMemo*>(w);
        auto* check = dynamic_cast<TFMXEditorCheckBox*>(w);
        if (!edit && !memo && !check) continue;
        const QString own = edit   ? edit->AnalysisClassName()
                            : memo ? memo->AnalysisClassName()
                                   : check->AnalysisClassName();
        // Check boxes lose both braces in the first key, edits and memos only the opening ones.
        // With scheme class "{A}" and own class "{B}", an edit gives "A}/B}" and a check box
        // "A/B"; the second key is "B" for both.
        Keys.emplace_back(Unbraced(SchemeClass, check) + u'/' + Unbraced(own, check),
                          Unbraced(own, true).trimmed());
        const TIntfPtr<IDataTransferItem> item = PlaceItem(Form, Keys.back());
        const QRectF at = BoundsOf(w);
        // Six lines are given only to a memo whose found item has this text in its analytic,
        // matched with letter case. Other placeholders take the default of a fresh TCIFRecord.
        const int maxLines = memo && item && item->GetAnalytic().contains(QLatin1String("OpisZwrotuPoHPN"))
                                 ? 6
                                 : TCIFRecord().MaxLines;
        // The last argument is the control type: 1 for an edit, 2 for a memo, 3 for a check box.
        const QString cif = PlaceholderCIF(Owner->CIFRecord().PageNR, at, maxLines, edit ? 1 : memo ? 2 : 3);
        // The control is made even when no item was found, with a null item. The placeholder has
        // to live until its bounds and caption have been read, so it is deleted last.
        auto* control = new TFormulControl(Page, item.Get(), cif);
        if (check && control->ControlInterface()) control->ControlInterface()->SetCaption(check->text());
        delete w;
    }
}

// Links open their pages; other labels let clicks through; labels over everything else.
void ConnectLabels(TFormulControl* Owner, TSubFieldPanel* Panel, QWidget* Page) {
    for (QObject* o : Page->children()) {
        auto* label = dynamic_cast<TFMXEditorLabel*>(o);
        // An editor label is a plain TLabel too, so the narrower type is tested first. Plain
        // labels ignore the mouse, which lets a click reach whatever lies beneath them.
        if (!label) {
            if (auto* plain = dynamic_cast<uComponents::TLabel*>(o))
                plain->setAttribute(Qt::WA_TransparentForMouseEvents);
            continue;
        }
        if (!label->IsLink()) {
            label->SetHitTest(false);
        } else if (label->GUID().compare(QLatin1String(cHelpHTML2GUID), Qt::CaseInsensitive) == 0) {
            new TLabelClick(label, [Owner] { Owner->ShowHelpHTML2(); });
        } else if (label->GUID().compare(QLatin1String(cHelpHTML1GUID), Qt::CaseInsensitive) == 0) {
            new TLabelClick(label, [Owner] { Owner->ShowHelpHTML1(); });
        } else {
            // The label can be captured as a raw pointer because the handler is its child and
            // cannot outlive it. The panel is watched instead, and a click after it has gone does
            // nothing.
            QPointer<TSubFieldPanel> panel(Panel);
            new TLabelClick(label, [panel, label] {
                if (panel) panel->DescriptionClick(label);
            });
        }
        label->raise();
    }
}

// The frames go under everything else.
void LowerFrames(QWidget* Page) {
    // Qt's lower() puts a widget beneath all its siblings, so a frame handled later ends up under
    // the frames handled before it.
    for (QObject* o : Page->children())
        if (auto* frame = dynamic_cast<TFMXEditorRamka*>(o)) frame->lower();
}

// ----- the labels of a screen -----

// By X (a plain exchange sort).
void SortByX(std::vector<TFMXEditorLabel*>& Labels) {
    // Labels with an equal X may change their relative order: 5a, 5b, 3 becomes 3, 5b, 5a, because
    // the first label is swapped with the third.
    for (size_t i = 0; i < Labels.size(); ++i)
        for (size_t j = i + 1; j < Labels.size(); ++j)
            if (BoundsOf(Labels[j]).x() < BoundsOf(Labels[i]).x()) std::swap(Labels[i], Labels[j]);
}

// The first label and, taken out with it, each next fragment at the same height, at most 20 right of the
// last one's end.
std::vector<TFMXEditorLabel*> TakeLine(std::vector<TFMXEditorLabel*>& Labels) {
    // Labels must not be empty. At least one label is taken out per call, which is what ends the
    // loop in ArrangeLabels.
    std::vector<TFMXEditorLabel*> line{Labels.front()};
    Labels.erase(Labels.begin());
    for (bool found = true; found;) {
        found = false;
        const QRectF last = BoundsOf(line.back());
        for (auto it = Labels.begin(); it != Labels.end(); ++it) {
            const QRectF r = BoundsOf(*it);
            // The left edge has only an upper limit, so the list must already be sorted by X.
            // After a label at x = 10 that is 50 wide, a fragment joins the line up to x = 80; one
            // at 81 starts a line of its own.
            if (r.y() == last.y() && r.height() == last.height() && r.x() <= last.right() + 20) {
                line.push_back(*it);
                // Erasing invalidates the iterator, so the scan stops here and starts again, now
                // measured from the end of the fragment just added.
                Labels.erase(it);
                found = true;
                break;
            }
        }
    }
    return line;
}

// Side by side at their texts' widths; a fragment that starts with "," closes up.
void SetSideBySide(const std::vector<TFMXEditorLabel*>& Line) {
    QRectF prev;
    for (size_t i = 0; i < Line.size(); ++i) {
        QRectF r = BoundsOf(Line[i]);
        r.setWidth(MeasuredText(Line[i]).x());
        // Each fragment starts where the previous one ends after its own change, not where it was
        // designed. With the first at x = 10 and its text 42 wide, the next goes to 52, or to 47.5
        // when it starts with a comma. The first keeps its left edge.
        if (i > 0) r.moveLeft(prev.x() + prev.width() - (Line[i]->Text().startsWith(u',') ? 4.5 : 0));
        SetBounds(Line[i], r);
        prev = r;
    }
}

// A one-line label alone takes its text's width.
void FitAlone(TFMXEditorLabel* Label) {
    const QPointF m = MeasuredText(Label);
    QRectF r = BoundsOf(Label);
    // A label at least two text heights high counts as multi-line and keeps its designed width.
    // For a text 14 high, a label of 20 is fitted and one of 28 is left alone.
    if (r.height() < 2 * m.y()) {
        r.setWidth(m.x());
        SetBounds(Label, r);
    }
}

// ----- the jump into the sub-fields -----

// A sub-field control of the box's own item takes the focus; false when none can.
bool FocusOwnSubField(const TFormulControl* Owner, TStronaFormularza* Page) {
    const QString own = Owner->AnalyticClassName().toUpper();
    TRozliczenieCore* core = Owner->RozliczenieCore();
    TCalcModuleNG* module = core ? core->ActiveCalcModuleNG() : nullptr;
    for (TFormulControl* c : Page->ControlList()) {
        if (c->AnalyticClassName().toUpper() != own) continue;
        // Result fields are skipped unless the override or the user's setting allows stopping on
        // them. When the settings module is absent, the setting counts as off.
        if (c->IsResultField() && !TFormulControl::TabStopOnResultFieldsOverride &&
            !(Core && Core->SettingsModule() && Core->SettingsModule()->GetTabStopOnResultFields()))
            continue;
        // Without an active module there is no list of disabled tab stops to ask, so being enabled
        // on screen is enough.
        if (!c->OnScreenEnabled() || (module && module->IsFieldDisableTabstop(c->AnalyticClassName())))
            continue;
        c->SetFocus();
        return true;
    }
    return false;
}

// The next box of all paths takes the focus when it is one of the sub-fields.
void FocusNextWhenSubField(TFormulControl* Owner) {
    TFormulControl* next = Owner->FindNextControl(false, true);
    // The search may find nothing or come back to this box; in both cases the focus stays where it
    // is.
    if (!next || next == Owner) return;
    const QString a = next->AnalyticClassName().toUpper();
    // Two path parts are dropped so that boxes at different depths can match. A next box a, b, c,
    // d is shortened to a, b and so fits a sub-field a, b, c, d, a sub-field a, b, or a sub-field
    // a, b, c.
    const QString a2 = RemoveLastPathPart(RemoveLastPathPart(a));
    for (const QString& sub : Owner->SubFieldAnalytics()) {
        const QString u = sub.toUpper();
        if (a == u || a2 == u || a2 == RemoveLastPathPart(u)) {
            next->SetFocus();
            return;
        }
    }
}

} // namespace sub_field_screen

TSubFieldPanel* TFormulControl::SubFieldPanel() const {
    return FSubFieldPanel.data();
}

bool TFormulControl::HasSubFieldPanel() const {
    return !FSubFieldPanel.isNull();
}

// One source serves all boxes. The reference lets a caller install it by assignment, and while it
// is empty the screens come from the active module.
TFormulControl::TSubFieldScreenSource& TFormulControl::SubFieldScreenSource() {
    static TSubFieldScreenSource source;
    return source;
}

// Loading may throw; CreateSubFieldForm catches that and treats the box as having no screen.
QString TFormulControl::LoadSubFieldScreen() const {
    return sub_field_screen::ScreenText(sub_field_screen::ScreenName(this), RozliczenieCore());
}

// True means the answer is complete, even when there are no sub-fields. False means that the
// screen has no learnt places yet, because no panel of it has been built, and Out is then
// unchanged. Items are appended; what Out already holds stays.
bool TFormulControl::SubFieldItemsOf(TPITFormul* Form, IDataTransferItem* Item, TRozliczenieCore* Core,
                                     std::vector<TIntfPtr<IDataTransferItem>>& Out) {
    using namespace sub_field_screen;
    if (!Form || !Item || Item->SubfieldCount() <= 0) return true;
    QString screen;
    try {
        screen = ScreenText(FMXScreenResourceName(Form->FormulName().Symbol, Item->GetAnalytic()), Core);
    } catch (...) {
        screen.clear();
    }
    if (screen.isEmpty()) return true;
    const auto it = LearntPlaces().constFind(screen);
    if (it == LearntPlaces().constEnd()) return false;
    // Each control goes right behind the box: the list holds them in the reverse order of making.
    IDataTransferForm* form = Form->DataTransferForm();
    // Learnt keys k1, k2, k3 give the items of k3, k2, k1; a key without an item on this form is
    // skipped.
    for (auto k = (*it)->rbegin(); k != (*it)->rend(); ++k)
        if (TIntfPtr<IDataTransferItem> sub = PlaceItem(form, *k)) Out.push_back(sub);
    return true;
}

// This can be called repeatedly: an existing panel only has its visibility flag refreshed, and a
// new one is built when there is none. A sub-field never gets a panel of its own.
void TFormulControl::CreateSubFieldForm() {
    if (!IsFormulField()) return;
    IDataTransferItem* item = FDataTransferItem.Get();
    TPITFormul* form = PITFormul();
    const bool visible = item && form && form->SubFieldsIsVisible(item->GetAnalytic());
    if (FSubFieldPanel) FSubFieldPanel->SetShowSubField(visible);
    if (FSubField || FSubFieldPanel || !item || item->SubfieldCount() <= 0 || !FControlInterface) return;
    QString screen;
    try {
        screen = LoadSubFieldScreen();
    } catch (...) {
        screen.clear();
    }
    if (screen.isEmpty()) return;
    auto* panel = new TSubFieldPanel(this);
    // The pointer is set before the build, so code reached from the build already finds the panel
    // through SubFieldPanel().
    FSubFieldPanel = panel;
    try {
        BuildSubFieldPanel(panel, screen, visible);
    } catch (const std::exception& e) {
        // A damaged screen gives no panel: the box goes on as one without sub-fields.
        const QString why = dynamic_cast<const ERycoError*>(&e) ? static_cast<const ERycoError&>(e).Message()
                                                                : QString::fromLocal8Bit(e.what());
        qWarning().noquote() << "Nie odczytano podpól poz." << GetUserSymbol()
                             << "(" + sub_field_screen::ScreenName(this) + "):" << why;
        // The pointer is cleared before the delete, so nothing finds the panel while it is being
        // destroyed. No failure is remembered, and the next call tries the build again.
        FSubFieldPanel = nullptr;
        delete panel;
    }
}

// The order of steps matters: symbols are replaced before labels are measured, labels and buttons
// are final before the geometry is recorded, and placeholders are replaced after that. The scheme
// has to outlive the move of its controls, since its class name is still needed for the keys.
void TFormulControl::BuildSubFieldPanel(TSubFieldPanel* Panel, const QString& Screen, bool Visible) {
    using namespace sub_field_screen;
    TPITFormul* form = PITFormul();
    const std::unique_ptr<TFMXEditorScheme> scheme = ReadScheme(Panel, Screen);
    const float calloutLength = SizePanel(this, Panel, *scheme, Visible);
    // The page starts without a parent; PlacePanelPage hands it to the panel, and from then on it
    // goes when the panel goes.
    auto* page = new TStronaFormularza(nullptr, FMainForm);
    PlacePanelPage(this, Panel, page, scheme->Size(), calloutLength);
    MoveScreenControls(*scheme, page);
    ArrangeLabels(page);
    ReplaceToolButtons(this, page);
    AddKalkulatorHPNButton(page);
    // UpdatePanel scales from these records, so a label fitted later would return to its old
    // width. A recorded placeholder that is deleted afterwards leaves a null QPointer in its
    // record.
    Panel->RecordGeometry();
    auto keys = std::make_shared<TPlaceKeys>();
    ReplacePlaceholders(this, page, form ? form->DataTransferForm() : nullptr, scheme->AnalysisClassName(),
                        *keys);
    ConnectLabels(this, Panel, page);
    LowerFrames(page);
    // The sub-field editors show with their page.
    page->RefreshControls();
    // The view is told once all editors exist; a box whose page is in no view has nobody to tell.
    if (TWidokStronFormularzy* view = GetWidokStronFormularzy()) view->FieldListChanged();
    if (LearntPlaces().size() > 5000) LearntPlaces().clear();
    // The keys are stored only after a complete build, so a failed one never leaves a partial list
    // for SubFieldItemsOf.
    LearntPlaces().insert(Screen, std::move(keys));
}

void TFormulControl::AddKalkulatorHPNButton(TStronaFormularza* Page) {
    const QString a = AnalyticClassName();
    // Letter case is ignored, but the whole analytic name must match one of these two; other boxes
    // get no button.
    if (a.compare(QLatin1String("rPIT36.PIT36.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"),
                  Qt::CaseInsensitive) != 0 &&
        a.compare(QLatin1String("PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"), Qt::CaseInsensitive) !=
            0)
        return;
    auto* b = new TFlatButton(Page);
    b->setObjectName(QStringLiteral("KalkulatorHPNButton"));
    b->SetText(QStringLiteral("Kalkulator HPN"));
    if (b->Caption()) {
        QFont f = b->Caption()->font();
        f.setBold(true);
        b->Caption()->setFont(f);
    }
    const float w = b->CalculateWidth();
    // The place is in the screen's designed units, and the button is added before RecordGeometry
    // so that it scales with the rest. A calculated width of 87.2 becomes 88; when none is
    // available, 100 is used.
    b->setGeometry(160, 46, int(std::ceil(w > 0 ? w : 100)), 22);
    b->OnClickList().Add(
        [this](void*) {
            TBusyCursorScope busy;
            ShowKalkulatorHPN();
        },
        this);
    b->show();
}

// The panel is created at the first showing. If the form currently hides the box's sub-fields, the
// method stops after closing the other panels.
void TFormulControl::ShowSubFieldPanel() {
    HideOtherSubFieldPanels();
    CreateSubFieldForm();
    TSubFieldPanel* panel = FSubFieldPanel.data();
    if (!panel || !panel->ShowSubField()) return;
    panel->setVisible(true);
    panel->UpdatePanel();
    // The panel must be raised after the page, or the page could cover it.
    if (FStronaFormularza) FStronaFormularza->raise();
    panel->raise();
}

void TFormulControl::HideOtherSubFieldPanels() {
    TWidokStronFormularzy* view = GetWidokStronFormularzy();
    if (!view) return;
    // Inside a sub-field the group is the owning box, so moving between sub-fields does not close
    // the panel they are on.
    TFormulControl* group = FSubField && OwnerFormulControl() ? OwnerFormulControl() : this;
    // The loop runs over a copy, so it stays valid even if hiding a panel changes the view's list.
    for (TSubFieldPanel* p : std::vector<TSubFieldPanel*>(view->SubFieldPanelList()))
        if (p->FormulControl() != group) p->setVisible(false);
}

void TFormulControl::ArrangeLabels(QWidget* Page) {
    using namespace sub_field_screen;
    if (!Page) return;
    std::vector<TFMXEditorLabel*> candidates;
    for (QObject* o : Page->children())
        if (auto* l = dynamic_cast<TFMXEditorLabel*>(o);
            l && (!l->IsLink() || !l->GUID().trimmed().isEmpty()))
            candidates.push_back(l);
    // TakeLine depends on this order when it collects fragments from left to right.
    SortByX(candidates);
    std::vector<TFMXEditorLabel*> single;
    while (!candidates.empty()) {
        const std::vector<TFMXEditorLabel*> line = TakeLine(candidates);
        if (line.size() == 1)
            single.push_back(line.front());
        else
            SetSideBySide(line);
    }
    for (TFMXEditorLabel* l : single)
        FitAlone(l);
}

// The jump does not build a panel, so it does nothing until one exists. A sub-field of the box's
// own item is preferred; the next box is tried only when none of those can take the focus.
void TFormulControl::JumpToSubField() {
    TSubFieldPanel* panel = FSubFieldPanel.data();
    TStronaFormularza* page = panel ? panel->StronaFormularza() : nullptr;
    if (!page) return;
    if (!sub_field_screen::FocusOwnSubField(this, page)) sub_field_screen::FocusNextWhenSubField(this);
}
