/*
 * Builds the main window and answers its keyboard, mouse, menu and popup events. The constructor
 * lays out the start area and the settlement area, of which one is shown at a time, then builds
 * the menu bar from a table and subscribes to the controller and the global modules; the
 * destructor undoes this in a fixed order. Commands from buttons, menus and timers mostly run
 * through Guarded, which turns exceptions into a message box. Work that could destroy the sender
 * of an event, or that needs finished geometry, is put off with short single-shot timers. Popups
 * are child widgets tracked by the window, so Escape and outside clicks can close them.
 */
#include "ui/main/main_form.h"
#include "base/child_of.h"
#include "ui/controls/focus_next_control.h"
#include "ui/main/formul_property_form.h"

#include "app/core.h"
#include "app/core_settings.h"
#include "app/history_open_files_module.h"
#include "app/opp_module.h"
#include "app/process_message_receiver.h"
#include "app/rozliczenie_core.h"
#include "app/rycoprep_module.h"
#include "app/settings_module.h"
#include "app/tematy_module.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "import/year/help_file_module.h"
#include "platform/settings_store.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/browser_windows.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_menu.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/kit_shapes.h"
#include "ui/controls/message_box.h"
#include "ui/controls/opp_list_form.h"
#include "ui/controls/settings_form.h"
#include "ui/formview/czy_wiesz_ze_images.h"
#include "ui/formview/form_tab_control.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/about_form.h"
#include "ui/main/asystent_wplaty_frame.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/notice_form.h"
#include "ui/main/plugin_menu.h"
#include "ui/main/program_links.h"
#include "ui/main/splash_screen.h"
#include "ui/main/start_form.h"
#include "ui/main/update_notice.h"
#include "ui/main/zakonczenie_table.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <map>

namespace main_form_cpp {

using uComponents::TLabel;
using uComponents::TMenuItem;
using uFormulComponents::TRectangle;

TIconsModule& Icons() {
    return KitIcons();
}

// The encyclopedia's start page with its access query; empty unless its https address is set.
QString EncyclopediaStartLink() {
    const QString base = CoreSetting(core_settings::cMorvaliaBaseAddress).trimmed();
    if (QUrl(base).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) return {};
    return GetEncyclopediaLink(CoreSetting(core_settings::cMorvaliaLinkCode));
}

// An icon that was not loaded is a null pointer; it becomes an empty image here, so the tool bar's
// buttons are built all the same.
QImage Picture(const QImage* Image) {
    return Image ? *Image : QImage();
}

// Falls back to 2022 while there is no controller or no active calculation module, so the captions
// and the year rules of the menu have a year to work with.
int ActiveYear(TRozliczenieCore* Core) {
    TCalcModuleNG* m = Core ? Core->ActiveCalcModuleNG() : nullptr;
    return m ? m->GetRokPodatkowy() : 2022;
}

// A label of the start area that reacts to a click.
class TClickLabel : public TLabel {
public:
    explicit TClickLabel(QWidget* AOwner) : TLabel(AOwner) {}
    std::function<void()> OnClick;

protected:
    // Acts on the release, and only if the pointer is still over the label: pressing, dragging
    // away and letting go cancels the click. The base class gets the event first.
    void mouseReleaseEvent(QMouseEvent* Event) override {
        TLabel::mouseReleaseEvent(Event);
        if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
            OnClick();
    }
};

// A borderless popup of the window: a child that stands above the rest until it is hidden.
QWidget* MakePopup(QWidget* Window, const QString& Name) {
    // Not a top-level window: as a child it moves with the main window and uses its coordinates,
    // which mousePressEvent relies on when it compares a click with the popup's geometry. The
    // vertical layout made here is what the callers add their buttons to.
    auto* p = new QFrame(Window);
    p->setObjectName(Name);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    p->setVisible(false);
    new QVBoxLayout(p);
    p->layout()->setContentsMargins(4, 4, 4, 4);
    p->layout()->setSpacing(0);
    return p;
}

void ShowPopupBelow(QWidget* Popup, QWidget* Target) {
    QWidget* w = Popup->parentWidget();
    // The size must be settled before the position, because the clamp below uses the popup's
    // width.
    Popup->adjustSize();
    QPoint at = Target->mapTo(w, QPoint(0, Target->height()));
    // Keeps the popup inside the window on the right: in a window 870 wide, a popup of 260 under a
    // button at x = 700 moves back to 610. The inner max keeps the upper bound from going below
    // zero, which std::clamp does not allow, when the popup is wider than the window.
    at.setX(std::clamp(at.x(), 0, std::max(0, w->width() - Popup->width())));
    Popup->move(at);
    Popup->show();
    Popup->raise();
}

// The help topics of the menu items that show more than one.
const char* const cJakiFormularzTopics = "{7FE5C7B3-5C14-4098-845E-D4DC8F759DFD}\r\n"
                                         "{060528FF-2629-4470-A50B-00880F18E13A}\r\n"
                                         "{A09465FA-A482-4734-9C82-58A374F82C06}\r\n"
                                         "{6C3AA83A-00E8-4e52-BCDA-D964CCE2E383}\r\n"
                                         "{B1D7FB57-520A-4d1f-8D74-5EA983272104}\r\n"
                                         "{4F681274-AD21-411e-B13C-C185376CEF76}";
const char* const cLimityTopics = "{FE6108D2-1029-448c-A074-E0D10DAD1939}\r\n"
                                  "{09C897F7-7D86-44af-97C7-263889CC1AE6}\r\n"
                                  "{6B49F830-4B0B-4998-9EFB-8277CCB5DD36}\r\n"
                                  "{B40808F2-56B3-435d-AF0C-7E1CBEAE39A9}\r\n"
                                  "{F3B6757B-BA0D-4694-AE1A-621E8F6C3316}\r\n"
                                  "{6583044D-2563-4f5d-BC42-6D1D768390D0}\r\n"
                                  "{5F230748-5158-4c6b-8BC3-0CC80E75114E}\r\n"
                                  "{45A50DF8-4F85-4dc8-B814-2E55BA16D53F}\r\n"
                                  "{FE536FAC-C9F7-44f4-83E4-64116AE4378D}\r\n"
                                  "{A6355A9D-505A-4292-B05E-E5BC8995CE05}\r\n"
                                  "{0A23C792-13AB-4375-8364-B46A2F866A0B}\r\n"
                                  "{F1B0815B-88D6-4bc4-9A72-2FF771F54788}\r\n"
                                  "{008E1D48-B3C4-4787-9DA9-DAE19F80744F}\r\n"
                                  "{68CFDA58-3AAD-4ee8-9822-368E4BB1FD9C}\r\n"
                                  "{4B3F6119-8CDD-444b-8B32-7CCFCB6DA307}\r\n"
                                  "{83F19D33-BD9F-4d94-81A7-389331CF9323}\r\n"
                                  "{60134AAE-7550-4c8d-A936-0342DF9398F5}\r\n"
                                  "{6EAE0DD3-5114-449e-8A7D-5017CC5CCEB9}\r\n"
                                  "{CB1BB921-21AC-4a75-B5F3-216659A81732}\r\n"
                                  "{38975DB8-CA55-40d5-B889-6BB94D5D22A1}\r\n"
                                  "{A3255691-4C07-4654-9D05-C68AD7359D72}\r\n"
                                  "{3DBF5ABD-EC18-46f5-8476-D50DBA039292}\r\n"
                                  "{8F7072C5-CD04-4e31-A03F-E8510A483DAE}\r\n"
                                  "{9FDBBC32-3B5B-4554-BCCE-A03CCB40CCDC}\r\n"
                                  "{C1E30F90-0886-4b2d-8DC9-3495F577E9A6}\r\n"
                                  "{7B5AC936-EEE9-4cb4-980A-D78F0B63B013}";

// Bits that can be combined in one entry's Flags, so each new one needs the next power of two.
enum TMenuFlag : unsigned {
    mfHidden = 1,
    mfCheckable = 2,
    mfEnabledOnOpen = 4, // the enabled rule is read again each time the item's menu opens
};

// One item of the menu bar, under the item named Parent (none: on the bar itself).
struct TMenuEntry {
    // Must name an entry that stands earlier in the table, as BuildMenu looks it up among the
    // items built so far.
    const char* Parent;
    const char* Name;
    QString Caption;
    TShortCut ShortCut = 0;
    std::function<void()> OnClick = {};
    unsigned Flags = 0;
    std::function<bool()> Enabled = {}; // none: enabled
    QChar AccessKey = {};               // a menu of the bar: opened with Alt and this letter
    std::function<void()> OnOpen = {};  // a menu: before it opens
    // When given, these replace the shortcut set from ShortCut, as BuildMenu applies them after
    // it.
    QList<QKeySequence> Keys = {};      // in place of ShortCut, for keys it cannot hold
    QString KeysText = {};              // the keys as the item shows them
};

} // namespace main_form_cpp

namespace uMainForm {

using namespace main_form_cpp;

namespace {
// The first main window built, unless SetApplicationMainForm chose another. The destructor of that
// window clears it, and the other open windows do not take its place by themselves.
TMainForm* gApplicationMainForm = nullptr;
}

void TMainForm::SetApplicationMainForm(TMainForm* Value) {
    gApplicationMainForm = Value;
}

TMainForm::TMainForm(QObject* AOwner, bool DefaultPosOnly)
    : TMainFormBase(AOwner), FDefaultPosOnly(DefaultPosOnly) {
    // Stays raised until the last lines of the constructor.
    FCreating = true;
    FClosing = false;
    setObjectName(QStringLiteral("MainForm"));
    setMinimumSize(870, 630);
    FNewRodzajRozliczenia = 1;
    RozliczenieCore()->SetRozliczenie(nullptr);
    FHistoryFilesMenu = new TFlatMenu(this);
    FHistoryFilesMenu->setObjectName(QStringLiteral("FHistoryFilesMenu"));
    FHistoryFilesMenu->SetPlacement(uiplatform::TCalloutPosition::Bottom);
    InitLayout();
    FTopMenu->setVisible(false);
    // The menu of recent files is rebuilt through a timer and not at once. The rebuild deletes its
    // menu items, and the change may come from a click on one of them, such as the clearing entry.
    if (Core)
        if (THistoryOpenFilesModule* h = Core->HistoryOpenFilesModule())
            h->OnChange().Add([this](void*) { FUpdateRecentFilesTimer->start(); }, this);
    FAsystentControls = std::make_unique<TAsystentControls>(this, false);
    // The stored size is used with a floor of 870 x 630: a stored 800 x 900 opens as 870 x 900.
    // Without settings the window starts at 950 x 780.
    if (Core && Core->SettingsModule())
        resize(std::max(870, Core->SettingsModule()->GetWidth()),
               std::max(630, Core->SettingsModule()->GetHeight()));
    else
        resize(950, 780);
    // Centred on the part of the screen that panels and task bars leave free. With FDefaultPosOnly
    // the place is left to the window system.
    if (QScreen* s = QGuiApplication::primaryScreen(); s && !FDefaultPosOnly)
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    RozliczenieCore()->OnActiveCalcModuleChange().Add([this](void*) { ActiveCalcModuleChanged(); }, this);
    RozliczenieCore()->OnWidokStronFormularzyActiveChange().Add([this](void*) { ActivePageViewChanged(); },
                                                                this);
    RozliczenieCore()->OnFocusedControlChange = [this](IFormulControl* c) { FocusedControlChanged(c); };
    if (Core) {
        // Subscribed before the registration, so a change reported by RegisterMainForm already
        // reaches this window.
        Core->OnAddRemoveMainForm().Add([this](void*) { MainFormListChanged(); }, this);
        Core->RegisterMainForm(this);
    }
    // Later windows leave the first one in place.
    if (!gApplicationMainForm) gApplicationMainForm = this;
    if (Core && Core->OPPModule())
        Core->OPPModule()->OnOPPChange().Add([this](void*) { UpdateOPPLabel(); }, this);
    // The extension libraries' commands; without any the menu stays hidden.
    if (TMenuItem* plugins = MenuItem(QStringLiteral("miPlugins"))) {
        AddPluginMenuItems(this, plugins, [this](const std::function<void()>& Command) { Guarded(Command); });
        plugins->SetVisible(!plugins->Items().empty());
    }
    FRozliczenieVisible = true; // so that the first hide runs
    DoSetRozliczenieVisible(false);
    FMessagessVisibleByUser = false;
    SetLeftPanelVisible(true);
    SetMessagesVisible(false);
    // Connected only now, when the menu and the extension commands stand, so building them is not
    // broadcast item by item.
    FMenuBar->OnChange().Add(
        [this](void*) {
            if (Core && Core->RycoProcessMessageReceiver())
                Core->RycoProcessMessageReceiver()->BroadCastMainMenuChanged(this);
        },
        this);
    FCreating = false;
    UpdateWindowCaption();
}

TMainForm::~TMainForm() {
    // From here on UpdateHistoryFiles returns at once, so a late change of the history does not
    // rebuild a menu that is being taken down.
    FClosing = true;
    // The assistant is told first, while the window and its controls are still complete.
    if (IAsystentController* a = RozliczenieCore()->Asystent()) a->WindowDestroying();
    // The subscriptions hold this window's address. They are removed before anything is deleted,
    // so that no change reported during the teardown calls back into a half-destroyed window.
    FMenuBar->OnChange().Remove(this);
    if (Core && Core->OPPModule()) Core->OPPModule()->OnOPPChange().Remove(this);
    if (Core)
        if (THistoryOpenFilesModule* h = Core->HistoryOpenFilesModule()) h->OnChange().Remove(this);
    RozliczenieCore()->OnActiveCalcModuleChange().Remove(this);
    RozliczenieCore()->OnWidokStronFormularzyActiveChange().Remove(this);
    RozliczenieCore()->OnFocusedControlChange = nullptr;
    // The panel is a child widget and is destroyed only with the base class, after this class's
    // members are gone. Its timers and callbacks therefore have to be cut off here.
    if (FMessagesPanel) {
        FMessagesPanel->StopTimers();
        FMessagesPanel->OnUpdatePanel = nullptr;
        FMessagesPanel->SetOnClickFormulMessage(nullptr);
    }
    // The entries point at page views, which are deleted further down, so they go first.
    FFieldsList.clear();
    if (qApp) qApp->removeEventFilter(this);
    // Held by a guarded pointer: if the menu has been deleted elsewhere, this deletes null, which
    // does nothing.
    delete FHistoryFilesMenu.data();
    // The summary page, the tabs, the tree's rows and the page views go before the settlement they show
    // (the summary's controls leave lists of this window).
    delete FPodsumowanieFrame;
    FPodsumowanieFrame = nullptr;
    delete FFormulTabControl;
    FFormulTabControl = nullptr;
    for (TWidokStronFormularzy* v : PageViews())
        delete v;
    delete FFormulTree;
    // eventFilter tests this pointer before it asks for the tree's view, so it must not keep the
    // old address.
    FFormulTree = nullptr;
    RozliczenieCore()->FreeAndNilRozliczenie();
    FAsystentControls.reset();
    if (gApplicationMainForm == this) gApplicationMainForm = nullptr;
    if (Core) {
        // Unsubscribed before the window leaves the registry, so it is not told of its own
        // removal.
        Core->OnAddRemoveMainForm().Remove(this);
        Core->UnRegisterMainForm(this);
    }
}

// Begins with the component itself, so a main window finds itself. A null component or a chain of
// parents without a main window gives null.
TMainForm* TMainForm::FindMainFormByOwner(QObject* Component) {
    for (QObject* o = Component; o; o = o->parent())
        if (auto* m = dynamic_cast<TMainForm*>(o)) return m;
    return nullptr;
}

TMainForm* TMainForm::ApplicationMainForm() {
    return gApplicationMainForm;
}

QString TMainForm::OPPLabelText() {
    return QStringLiteral(
        "Program ten umożliwia swobodny wybór dowolnej organizacji pożytku publicznego\r\ni "
        "przekazanie 1,5% podatku dochodowego od osób fizycznych.\r\n\r\nPromocja OPP w "
        "programie i stronach internetowych\r\nani żadne koszty z tym związane nie są "
        "finansowane z 1,5% podatku.");
}

const QString& TMainForm::AsystentWPrzygotowaniuText() {
    static const QString t = QStringLiteral("Dział \"asystent\" w przygotowaniu.\r\n\r\nDo czasu "
                                            "dostosowania \"asystenta\" do najnowszych przepisów "
                                            "dane można nanosić bezpośrednio na dostępnych formularzach.");
    return t;
}

// The common wrapper for user commands and timer work. Qt does not support exceptions that pass
// through its event handling, so they are caught here and shown. An empty function is accepted and
// does nothing.
void TMainForm::Guarded(const std::function<void()>& Command) {
    if (!Command) return;
    try {
        Command();
    } catch (const ERycoError& e) {
        TMessageBoxForm::Show(this, QApplication::applicationDisplayName(), e.Message(), Icons().Error,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
    } catch (const std::exception& e) {
        TMessageBoxForm::Show(this, QApplication::applicationDisplayName(), QString::fromUtf8(e.what()),
                              Icons().Error,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
    }
}

TMenuItem* TMainForm::AddMenu(TMenuItem* Parent, const QString& Name, const QString& Caption,
                              TShortCut ShortCut, std::function<void()> OnClick) {
    auto* item = new TMenuItem(nullptr, Name);
    item->SetText(Caption);
    if (Caption == QLatin1String("-")) {
        // A line only: the style would print a separator's text beside it.
        item->setSeparator(true);
        item->setText(QString());
    }
    if (ShortCut) item->SetShortCut(ShortCut);
    // Submenus and entries without a command get no connection. The command is copied into the
    // connection, so the table it came from may go away after the menu is built.
    if (OnClick) QObject::connect(item, &QAction::triggered, this, [this, OnClick] { Guarded(OnClick); });
    if (Parent)
        Parent->AddItem(item);
    else
        FMenuBar->AddItem(item);
    return item;
}

// Searches by object name, so a name in the menu table is also the key under which other code
// finds the item. Returns null when the bar is not built yet or has no such item; callers have to
// test for it.
TMenuItem* TMainForm::MenuItem(const QString& Name) const {
    return FMenuBar ? ChildOf<TMenuItem>(FMenuBar, Name) : nullptr;
}

QWidget* TMainForm::TabItemAsystent() const {
    return FTabItems.empty() ? nullptr : FTabItems[0];
}
QWidget* TMainForm::rSumatorButton() const {
    return FSumatorButton;
}
QWidget* TMainForm::rNoteButton() const {
    return FNoteButton;
}

// Numbers start at 1, as in the buttons' object names: 6 reads slot 5. A number outside the list
// gives null, and so does 4, whose slot no button fills.
TFlatButton* TMainForm::CornerButton(int Number) const {
    return Number >= 1 && Number <= int(FCornerButtons.size()) ? FCornerButtons[size_t(Number - 1)] : nullptr;
}

uComponents::TLabel* TMainForm::LinkLabel(int Number) const {
    // Turns the numbers of the labels' names into positions in FLinkLabels: 37 gives position 3,
    // and 36 gives none and so null. The makers' label in the fifth place has no number here.
    const int at = Number == 33 ? 0 : Number == 34 ? 1 : Number == 35 ? 2 : Number == 37 ? 3 : -1;
    return at < 0 ? nullptr : FLinkLabels[size_t(at)];
}

// ----- layout -----

void TMainForm::InitLayout() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FMenuBar = new uComponents::TMenuBar(this);
    FMenuBar->setObjectName(QStringLiteral("MenuBar"));
    // Keeps the bar inside the window on platforms such as macOS, where Qt would otherwise move it
    // to the system's own menu bar.
    FMenuBar->setNativeMenuBar(false);
    root->setMenuBar(FMenuBar);
    FTopMenu = new QWidget(this);
    FTopMenu->setObjectName(QStringLiteral("TopMenu"));
    auto* top = new QVBoxLayout(FTopMenu);
    top->setContentsMargins(0, 0, 0, 0);
    BuildToolBar(FTopMenu);
    root->addWidget(FTopMenu);
    FMainLayout = new QWidget(this);
    FMainLayout->setObjectName(QStringLiteral("MainLayout"));
    auto* main = new QVBoxLayout(FMainLayout);
    main->setContentsMargins(0, 0, 0, 0);
    root->addWidget(FMainLayout, 1);
    BuildStartLayout(FMainLayout);
    BuildRozliczenieArea(FMainLayout);
    // Built after both areas. The enabled rules in the table are evaluated during this call, while
    // the commands look up the window's controls when they are clicked.
    BuildMenu();

    // A single-shot timer that is started again while running begins anew, so several requests in
    // a row, as during a resize, lead to one update after the events in progress.
    FUpdateArrowsPositionTimer = new uTimerInternal::TTimer(this);
    FUpdateArrowsPositionTimer->setInterval(1);
    FUpdateArrowsPositionTimer->setSingleShot(true);
    QObject::connect(FUpdateArrowsPositionTimer, &QTimer::timeout, this, [this] { UpdateArrowsPosition(); });
    FUpdateRecentFilesTimer = new uTimerInternal::TTimer(this);
    FUpdateRecentFilesTimer->setInterval(1);
    FUpdateRecentFilesTimer->setSingleShot(true);
    QObject::connect(FUpdateRecentFilesTimer, &QTimer::timeout, this, [this] { UpdateHistoryFiles(); });
    FMessageClickTimer = new uTimerInternal::TTimer(this);
    FMessageClickTimer->setInterval(10);
    FMessageClickTimer->setSingleShot(true);
    QObject::connect(FMessageClickTimer, &QTimer::timeout, this,
                     [this] { Guarded([this] { MessageClickTimerTick(); }); });
    FStartFormTimer = new uTimerInternal::TTimer(this);
    FStartFormTimer->setInterval(1);
    FStartFormTimer->setSingleShot(true);
    QObject::connect(FStartFormTimer, &QTimer::timeout, this,
                     [this] { Guarded([this] { StartFormTimerTick(); }); });

    // The checkbox and the menu item show one and the same setting of the controller. Both are
    // brought in line with it here, as the menu item exists only after BuildMenu.
    FAllErrors->setChecked(RozliczenieCore()->CheckAllErrors());
    if (TMenuItem* m = MenuItem(QStringLiteral("miWszystkieBledy"))) m->SetIsChecked(FAllErrors->isChecked());
    // Needs the "miOstatnioOtwierane" item from BuildMenu and corner button 6 from
    // BuildStartLayout, so it cannot move above them. No menu is open yet, so it runs directly and
    // not through the timer.
    UpdateHistoryFiles();
    for (const char* hidden : {"miWydrukZestawieniaRozliczen"})
        if (TMenuItem* m = MenuItem(QLatin1String(hidden))) m->SetVisible(false);
    UpdateEnabledButtons();
}

void TMainForm::BuildToolBar(QWidget* Parent) {
    FToolBar = new QWidget(Parent);
    FToolBar->setObjectName(QStringLiteral("ToolBar"));
    FToolBar->setFixedHeight(40);
    auto* bar = new QHBoxLayout(FToolBar);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(6);
    Parent->layout()->addWidget(FToolBar);
    // Each call adds its panel to the end of the bar, so the order of the calls is the order on
    // the screen.
    const auto panel = [&](const char* Name) {
        auto* w = new QWidget(FToolBar);
        w->setObjectName(QLatin1String(Name));
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        bar->addWidget(w);
        return w;
    };
    // Makes a 30 x 30 box with a button inside. The hint is set on both, since the inner button
    // receives the pointer where it covers the box.
    const auto button = [&](QWidget* Panel, const char* Name, const QImage* Icon, const QString& Hint,
                            std::function<void()> Click) {
        auto* r = new TRectangle(Panel);
        r->setObjectName(QLatin1String(Name));
        r->SetComponentType(ctButton);
        r->setFixedSize(30, 30);
        r->setToolTip(Hint);
        r->SetButtonBitmap(Picture(Icon));
        r->Button()->setToolTip(Hint);
        // The box's buttons act on the focused box: a press must leave its focus where it is.
        r->Button()->setFocusPolicy(Qt::NoFocus);
        r->Button()->OnClick = [this, Click](QObject*) { Guarded(Click); };
        Panel->layout()->addWidget(r);
        return r;
    };
    TIconsModule& ic = Icons();
    FPagesSettings = panel("rPagesSettings");
    FButtonZoomIn = button(FPagesSettings, "rButtonZoomIn", ic.ZoomIn, QStringLiteral("Powiększ"),
                           [this] { RozliczenieCore()->ZoomIn(); });
    FButtonZoomOut = button(FPagesSettings, "rButtonZoomOut", ic.ZoomOut, QStringLiteral("Pomniejsz"),
                            [this] { RozliczenieCore()->ZoomOut(); });
    FWidokStronMode =
        button(FPagesSettings, "rWidokStronMode", ic.ZoomAuto, QStringLiteral("Dopasuj szerokość"), [this] {
            RozliczenieCore()->ZoomReset();
            FLayoutPopup->hide();
        });
    // FLayoutPopup and FPagesPopup are created at the end of this method. The handlers reach them
    // through the window when clicked, by which time they exist.
    FWSMButton = button(FPagesSettings, "rWSM", ic.Resize1Page, QStringLiteral("Układ stron"), [this] {
        if (FLayoutPopup->isVisible())
            FLayoutPopup->hide();
        else
            ShowPopupBelow(FLayoutPopup, FWSMButton);
    });
    FJumpToPage =
        button(FPagesSettings, "rJumpToPage", ic.FormulPages, QStringLiteral("Lista stron"), [this] {
            if (FPagesPopup->isVisible())
                FPagesPopup->hide();
            else
                ShowPopupBelow(FPagesPopup, FJumpToPage);
        });
    FFieldMenuPanel = panel("rFieldMenuPanel");
    FPoleMenuLabel = new TLabel(FFieldMenuPanel);
    FPoleMenuLabel->setObjectName(QStringLiteral("lPoleMenuLabel"));
    FPoleMenuLabel->SetText(QStringLiteral("Pole:"));
    FPoleMenuLabel->SetVertTextAlign(Qt::AlignVCenter);
    FPoleMenuLabel->setFixedWidth(34);
    FFieldMenuPanel->layout()->addWidget(FPoleMenuLabel);
    FComboFieldNumber = new uComponents::TComboBox(FFieldMenuPanel);
    FComboFieldNumber->setObjectName(QStringLiteral("ComboFieldNumber"));
    FComboFieldNumber->setMinimumWidth(90);
    FFieldMenuPanel->layout()->addWidget(FComboFieldNumber);
    // Lets eventFilter see the keys typed in the open list, where FieldNumberKey replaces the
    // list's own search.
    FComboFieldNumber->view()->installEventFilter(this);
    QObject::connect(FComboFieldNumber, &QComboBox::activated, this, [this](int Index) {
        Guarded([this, Index] {
            // The combo's rows and FFieldsList run in parallel, so the row's index selects the
            // entry. The range test covers a list that has become shorter than the combo.
            if (Index < 0 || Index >= int(FFieldsList.size())) return;
            TFielsListItem* item = FFieldsList[size_t(Index)].get();
            if (!item->WidokStronFormularzy) return;
            // The switch is raised for this one lookup and then returns to its former value, not
            // simply to false, since a caller may have raised it already.
            const bool was = FindResultFields;
            FindResultFields = true;
            TFormulControl* c = item->WidokStronFormularzy->FindControlByAnalytic(item->Analytic);
            FindResultFields = was;
            if (c) c->SetFocus();
        });
    });
    FSumatorButton =
        button(FFieldMenuPanel, "rSumatorButton", ic.Sum, QStringLiteral("Otwórz sumator"), [this] {
            // While an assistant is active the focused control belongs to it, so it opens the
            // window itself; otherwise the command goes to the focused box of the form. The note
            // button below follows the same pattern.
            if (IAsystentController* a = RozliczenieCore()->Asystent())
                a->OpenSumatorOnFocusedControl();
            else
                FocusedFieldCommand(&TFormulControl::ShowSumatorForm);
        });
    FNoteButton = button(FFieldMenuPanel, "rNoteButton", ic.Notes, QStringLiteral("Otwórz notatkę"), [this] {
        if (IAsystentController* a = RozliczenieCore()->Asystent())
            a->OpenNoteOnFocusedControl();
        else
            ShowMainFormWindow(uMainFormWindows::cFormulNoteForm, this);
    });
    FLockButton =
        button(FFieldMenuPanel, "rLockButton", ic.Lock, QStringLiteral("Odblokuj/zablokuj obliczenia w polu"),
               [this] { FocusedFieldCommand(&TFormulControl::ToggleLock); });

    FMessageErrorsPanel = panel("rMessageErrorsPanel");
    FMessageBackground = new TShapeWidget(FMessageErrorsPanel);
    FMessageBackground->setObjectName(QStringLiteral("rMessageBackground"));
    FMessageBackground->setMinimumWidth(200);
    auto* mb = new QHBoxLayout(FMessageBackground);
    mb->setContentsMargins(6, 0, 2, 0);
    FMessageLabel = new TLabel(FMessageBackground);
    FMessageLabel->setObjectName(QStringLiteral("lMessageLabel"));
    FMessageLabel->SetVertTextAlign(Qt::AlignVCenter);
    FMessageLabel->SetStyledFontSize(false);
    FMessageLabel->SetText(QStringLiteral("Błędy: %1, informacje: %2").arg(0).arg(0));
    mb->addWidget(FMessageLabel, 1);
    FMessagesPanelButton = new uComponents::TSpeedButton(FMessageBackground);
    FMessagesPanelButton->setObjectName(QStringLiteral("btnMessagesPanel"));
    FMessagesPanelButton->setToolTip(QStringLiteral("Pokaż/ukryj błędy"));
    FMessagesPanelButton->setFixedSize(24, 24);
    FMessagesPanelButton->AssignBitmap(ic.ListDown);
    FMessagesPanelButton->OnClick = [this](QObject*) {
        Guarded([this] {
            // The new state is the opposite of what is on the screen, not of the user's last
            // choice. If the program has opened the panel while the user's flag is still false,
            // the first click closes it.
            FMessagessVisibleByUser = !FMessagessVisible;
            FMessagesPanelButton->AssignBitmap(FMessagessVisibleByUser ? Icons().ListUp : Icons().ListDown);
            SetMessagesVisible(FMessagessVisibleByUser);
        });
    };
    mb->addWidget(FMessagesPanelButton);
    FMessageErrorsPanel->layout()->addWidget(FMessageBackground);
    FAsystentMessageBackground = new TShapeWidget(FMessageErrorsPanel);
    FAsystentMessageBackground->setObjectName(QStringLiteral("rAsystentMessageBackground"));
    FAsystentMessageBackground->setMinimumWidth(200);
    auto* amb = new QHBoxLayout(FAsystentMessageBackground);
    amb->setContentsMargins(6, 0, 2, 0);
    FAsystentMessageLabel = new TLabel(FAsystentMessageBackground);
    FAsystentMessageLabel->setObjectName(QStringLiteral("lAsystentMessageLabel"));
    FAsystentMessageLabel->SetVertTextAlign(Qt::AlignVCenter);
    FAsystentMessageLabel->SetStyledFontSize(false);
    FAsystentMessageLabel->SetText(QStringLiteral("Błędy: %1, informacje: %2").arg(0).arg(0));
    amb->addWidget(FAsystentMessageLabel, 1);
    FMessageErrorsPanel->layout()->addWidget(FAsystentMessageBackground);
    // The assistant's counter shares the place with the one of the forms; the window starts with
    // the latter.
    FAsystentMessageBackground->hide();
    FAllErrors = new uComponents::TCheckBox(FMessageErrorsPanel);
    FAllErrors->setObjectName(QStringLiteral("cbAllErrors"));
    FAllErrors->SetText(QStringLiteral("Pokaż wszystkie"));
    FAllErrors->OnChange = [this](QObject*) { Guarded([this] { AllErrorsChange(); }); };
    FMessageErrorsPanel->layout()->addWidget(FAllErrors);
    bar->addStretch(1);
    FPrintSendPanel = panel("rPrintSendPanel");
    FButtonPrint = button(FPrintSendPanel, "rButtonPrint", ic.Print,
                          QStringLiteral("Wydruk rozliczenia / tworzenie PDF"), [this] { Drukuj(); });
    FButtonSend = button(FPrintSendPanel, "rButtonSend", ic.Letter,
                         QStringLiteral("Wyślij rozliczenie do urzędu"), [this] { Wyslij(); });
    FButtonSave = button(FPrintSendPanel, "rButtonSave", ic.Save, QStringLiteral("Zapisz rozliczenie"),
                         [this] { Zapisz(); });
    FUpdatePanel = panel("rUpdatePanel");
    // The click uses FUpdateNotice, which is created just below because it needs this button and
    // the panel as arguments.
    QWidget* updateButton =
        button(FUpdatePanel, "rButtonUpdate", ic.Download, QStringLiteral("Aktualizuj program"),
               [this] { FUpdateNotice->ToggleCallout(); });
    // Shown once a newer version is known.
    FUpdatePanel->setVisible(false);
    FUpdateNotice = new TMainFormUpdateNotice(this, FUpdatePanel, updateButton);
    FUpdateNotice->OnShowMenuItems = [this](bool Value) {
        if (TMenuItem* m = MenuItem(QStringLiteral("miAktualizacjaProgramu"))) m->SetVisible(Value);
        if (TMenuItem* m = MenuItem(QStringLiteral("miLine7"))) m->SetVisible(Value);
    };
    FPageMenuPanel = panel("rPageMenuPanel");
    panel("rRozliczenieMenuPanel");

    // The layout popup and the pages popup.
    FLayoutPopup = MakePopup(this, QStringLiteral("popupSWM"));
    const QString names[] = {QStringLiteral("sbWSMLine"),   QStringLiteral("sbWSM1Pages"),
                             QStringLiteral("sbWSM2Pages"), QStringLiteral("sbWSM3Pages"),
                             QStringLiteral("sbWSM4Pages"), QStringLiteral("sbWSM5Pages"),
                             QStringLiteral("sbWSM6Pages")};
    for (int i = 0; i < 7; ++i) {
        auto* b = new uComponents::TSpeedButton(FLayoutPopup);
        b->setObjectName(names[i]);
        // The captions follow the Polish plural: 2 to 4 take "strony", 5 and 6 take "stron".
        b->SetText(i == 0   ? QStringLiteral("W linii")
                   : i == 1 ? QStringLiteral("1 strona")
                   : i < 5  ? QStringLiteral("%1 strony").arg(i)
                            : QStringLiteral("%1 stron").arg(i));
        b->setCheckable(true);
        b->setFixedSize(120, 26);
        // Relies on the page modes having consecutive values from wsm1Page on: button 3 gives
        // wsm1Page + 3 - 1, which is the mode for three pages. Button 0 is the line mode and is
        // set apart.
        const TWidokStronyMode mode =
            i == 0 ? TWidokStronyMode::wsmLine : TWidokStronyMode(int(TWidokStronyMode::wsm1Page) + i - 1);
        b->OnClick = [this, mode](QObject*) { Guarded([this, mode] { SetWidokStronyMode(mode); }); };
        FLayoutPopup->layout()->addWidget(b);
        FLayoutButtons.push_back(b);
    }
    FPagesPopup = MakePopup(this, QStringLiteral("PopupPagesList"));
    // Left empty here; only the frame that the list of pages goes into is prepared.
    FPagesList = new QWidget(FPagesPopup);
    FPagesList->setObjectName(QStringLiteral("rPagesList"));
    auto* pl = new QVBoxLayout(FPagesList);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(0);
    FPagesPopup->layout()->addWidget(FPagesList);
}

void TMainForm::BuildStartLayout(QWidget* Parent) {
    FStartLayout = new QWidget(Parent);
    FStartLayout->setObjectName(QStringLiteral("lStartLayout"));
    // Its kinds popup goes with it when a settlement takes its place, however it came.
    FStartLayout->installEventFilter(this);
    Parent->layout()->addWidget(FStartLayout);
    auto* col = new QVBoxLayout(FStartLayout);
    col->setContentsMargins(30, 30, 30, 10);
    col->setSpacing(14);
    TIconsModule& ic = Icons();

    FLabel24 = new TLabel(FStartLayout);
    FLabel24->setObjectName(QStringLiteral("Label24"));
    FLabel24->SetStyledFontSize(false);
    FLabel24->SetFontSize(16);
    FLabel24->setMinimumHeight(28);
    col->addWidget(FLabel24);

    // The row fits a window 950 wide: its gaps stay narrow enough for buttons as wide as their captions.
    auto* corners = new QHBoxLayout;
    corners->setSpacing(10);
    col->addLayout(corners);
    // The slots are made first because the buttons are created out of number order and each one
    // writes to its own slot.
    FCornerButtons.assign(8, nullptr);
    const auto corner = [&](int Number, const QString& Caption, const QImage* Icon, QLayout* Into, int W) {
        auto* b = new TFlatButton(FStartLayout);
        b->setObjectName(QStringLiteral("CornerButton%1").arg(Number));
        b->CreateCaption();
        b->SetText(Caption);
        if (Icon) {
            b->CreateIcon();
            b->Icon()->SetBitmap(*Icon);
        }
        // At least as wide as the caption's widest line beside the icon, whatever the desktop's font.
        b->setFixedSize(std::max(W, FlatButtonContentWidth(b)), 60);
        Into->addWidget(b);
        FCornerButtons[size_t(Number - 1)] = b;
        // The order of creation is the Tab order of the start area: 1, 2, 5, 6, 3, 7, 8 and then
        // the links. focusNextPrevChild walks this list.
        FStartLayoutTabControlList.emplace_back(b);
        return b;
    };
    // Joins a command and its narrow arrow button without a gap, so that they read as one control.
    // Button 7 starts wider than the others because its caption is longer.
    const auto pair = [&](int Main, int Drop, const QString& Caption, const QImage* Icon) {
        auto* box = new QHBoxLayout;
        box->setSpacing(0);
        corner(Main, Caption, Icon, box, Main == 7 ? 250 : 150);
        corner(Drop, QStringLiteral("▾"), nullptr, box, 28);
        corners->addLayout(box);
    };
    pair(1, 2, QStringLiteral("Nowe"), ic.NewFile);
    pair(5, 6, QStringLiteral("Otwórz"), ic.OpenFile);
    corner(3, QStringLiteral("Nowe oświadczenie (PIT-OP)"), ic.NewOpenFile, corners, 210);
    pair(7, 8, QStringLiteral("Nowe\nużyj rozliczenia z poprzedniego roku"), ic.Back);
    corners->addStretch(1);

    CornerButton(1)->OnClick = [this](QObject*) { Guarded([this] { NoweRozliczeniePodatnika(); }); };
    // One handler for both arrow buttons: it closes the popup if it is open and opens it
    // otherwise.
    const auto kinds = [this](QObject*) {
        Guarded([this] {
            if (FKindsPopup->isVisible())
                FKindsPopup->hide();
            else
                ShowPopupBelow(FKindsPopup, CornerButton(2));
        });
    };
    CornerButton(2)->OnClick = kinds;
    CornerButton(8)->OnClick = kinds;
    CornerButton(7)->OnClick = [this](QObject*) { Guarded([this] { ImportZPoprzednichLat(); }); };
    CornerButton(5)->OnClick = [this](QObject*) { Guarded([this] { Otworz(); }); };
    CornerButton(6)->OnClick = [this](QObject*) { Guarded([this] { HistoryFilesMenuShow(); }); };
    CornerButton(3)->OnClick = [this](QObject*) { Guarded([this] { NowePITOP(); }); };

    // The kinds popup.
    FKindsPopup = MakePopup(this, QStringLiteral("NewRozliczenieCornerButtonPopup"));
    auto* heading = new TLabel(FKindsPopup);
    heading->SetText(QStringLiteral("Rodzaj rozliczenia"));
    heading->SetBold(true);
    heading->setMinimumHeight(22);
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(heading, 1);
    // The cast holds because MakePopup gives each popup a QVBoxLayout.
    static_cast<QBoxLayout*>(FKindsPopup->layout())->addLayout(headingRow);
    const auto kind = [&](const char* Name, const QString& Caption, std::function<void()> Click) {
        auto* b = new uComponents::TSpeedButton(FKindsPopup);
        b->setObjectName(QLatin1String(Name));
        b->SetText(Caption);
        b->setFixedSize(260, 26);
        // The popup is closed before the command runs, since a command may open a modal window or
        // put a settlement in place of the start area.
        b->OnClick = [this, Click](QObject*) {
            FKindsPopup->hide();
            Guarded(Click);
        };
        FKindsPopup->layout()->addWidget(b);
    };
    kind("SpeedButton333", QStringLiteral("automatycznie"), [this] { ShowNewRozliczenieSettingPopup(); });
    kind("SpeedButton4", QStringLiteral("podatnika"), [this] { NoweRozliczeniePodatnika(); });
    kind("SpeedButton5", QStringLiteral("osoby samotnie wychowującej dzieci"),
         [this] { NoweRozliczenieSamotnie(); });
    kind("SpeedButton6", QStringLiteral("małżonków razem"), [this] { NoweRozliczenieRazem(); });
    kind("SpeedButton15", QStringLiteral("małżonków osobno"), [this] { NoweRozliczenieOsobno(); });
    kind("SpeedButton1", QStringLiteral("import z poprzednich lat"), [this] { ImportZPoprzednichLat(); });
    FKindsHelpButton = new uComponents::TSpeedButton(FKindsPopup);
    FKindsHelpButton->setObjectName(QStringLiteral("SpeedButton22"));
    FKindsHelpButton->setToolTip(QStringLiteral(
        "Zmianę sposobu rozliczenia można wykonać w dowolnym momencie na każdy inny, ale bez utraty danych "
        "tylko:\n\n- z rozliczenia podatnika na rozliczenie osoby samotnie wychowującej dziecko i "
        "odwrotnie,\n- z rozliczenia podatnika na rozliczenie małżonków osobno lub razem,\n- z "
        "rozliczenia małżonków osobno na rozliczenie razem i odwrotnie.\n\nMałżonkom zalecamy "
        "wykorzystanie możliwości rozliczenia razem lub osobno.\n\nRozliczenia podatnika należy "
        "dokonać z poziomu \"Rozliczenie indywidualne\" \nlub \"Rozliczenie os. samotnie wychowującej "
        "dziecko\",\nlub \"Rozliczenie małżonków razem\", lub \"Rozliczenie małżonków osobno\"\n- po "
        "spełnieniu warunków do wyboru danego rodzaju rozliczenia."));
    FKindsHelpButton->AssignBitmap(ic.Question);
    FKindsHelpButton->setFixedSize(22, 22);
    headingRow->addWidget(FKindsHelpButton);
    BuildNewRozliczenieSettingPopup();

    // The organisation block: only with the organisation module.
    FLayoutOPP = new QWidget(FStartLayout);
    FLayoutOPP->setObjectName(QStringLiteral("LayoutOPP"));
    auto* opp = new QVBoxLayout(FLayoutOPP);
    opp->setContentsMargins(0, 10, 0, 0);
    auto* label84 = new TLabel(FLayoutOPP);
    label84->SetText(QStringLiteral("Proponuję wsparcie dla:"));
    opp->addWidget(label84);
    auto* l82 = new TClickLabel(FLayoutOPP);
    l82->setObjectName(QStringLiteral("Label82"));
    l82->SetIsLink(true);
    // The chosen record is not read here. The text of the label comes from UpdateOPPLabel, which
    // the constructor ties to the module's change event.
    l82->OnClick = [this] {
        Guarded([this] {
            TOPPRecord chosen;
            ShowOPPListForm(this, true, true, chosen);
        });
    };
    FLabel82 = l82;
    opp->addWidget(l82);
    auto* l83 = new TClickLabel(FLayoutOPP);
    l83->setObjectName(QStringLiteral("Label83"));
    l83->SetIsLink(true);
    l83->SetText(QStringLiteral("Spis wybranych Organizacji Pożytku Publicznego >>"));
    l83->OnClick = [this] {
        Guarded([this] {
            TOPPRecord chosen;
            ShowOPPListForm(this, false, false, chosen);
        });
    };
    FLabel83 = l83;
    opp->addWidget(l83);
    auto* oppHelp = new uComponents::TSpeedButton(FLayoutOPP);
    oppHelp->setObjectName(QStringLiteral("HelpButtonOPP"));
    oppHelp->setToolTip(
        QStringLiteral("Organizację można zmienić w dowolnym momencie, wybierając ją ze spisu lub wpisując "
                       "jej numer KRS w polu zeznania \"numer KRS\"."));
    oppHelp->AssignBitmap(ic.Question);
    oppHelp->setFixedSize(22, 22);
    opp->addWidget(oppHelp);
    auto* label32 = new TLabel(FLayoutOPP);
    label32->setObjectName(QStringLiteral("Label32"));
    label32->SetWordWrap(true);
    label32->SetText(OPPLabelText());
    label32->setMinimumHeight(90);
    opp->addWidget(label32);
    col->addWidget(FLayoutOPP);
    // The support frame stands under the organisation block while there is a donation page to open.
    FAsystentWplatyFrame = new TAsystentWplatyFrame(FStartLayout);
    col->addWidget(FAsystentWplatyFrame);

    // Links.
    auto* links = new QVBoxLayout;
    links->setSpacing(4);
    col->addLayout(links);
    // The order of the calls fixes the positions in FLinkLabels, on which LinkLabel and
    // UpdateStartLayoutLinks depend. A new link must not be inserted between these without
    // changing both.
    const auto link = [&](const char* Name, const QString& Caption, std::function<void()> Click) {
        auto* l = new TClickLabel(FStartLayout);
        l->setObjectName(QLatin1String(Name));
        l->SetIsLink(true);
        l->SetText(Caption);
        l->setMinimumHeight(20);
        l->OnClick = [this, Click] { Guarded(Click); };
        links->addWidget(l);
        FLinkLabels.push_back(l);
        FStartLayoutTabControlList.emplace_back(l);
    };
    // Returns a command that keeps the setting's name and looks its address up at the click. With
    // an empty address the click does nothing.
    const auto web = [](const QString& Setting) {
        return [Setting] {
            const QString a = LinkAddress(Setting);
            if (!a.isEmpty()) ShellOpen(a);
        };
    };
    link("Label33", QStringLiteral("Strona programu"), web(QStringLiteral("ProgramPage")));
    link("Label34", QStringLiteral("Internetowe FORUM programu >>"), web(QStringLiteral("Forum")));
    link("Label35", QStringLiteral("Urzędowe Poświadczenie Odbioru (UPO) >>"),
         web(QStringLiteral("UPOInfo")));
    link("Label37", QStringLiteral("Czy wiesz, że ... ?"), [this] { ShowCzyWieszZe(); });

    auto* priv = new QHBoxLayout;
    auto* label38 = new TLabel(FStartLayout);
    label38->setObjectName(QStringLiteral("Label38"));
    label38->SetText(
        QStringLiteral("Program jest przeznaczony do użytku prywatnego na potrzeby własne i osób bliskich"));
    label38->setMinimumHeight(20);
    priv->addWidget(label38, 1);
    auto* privHelp = new uComponents::TSpeedButton(FStartLayout);
    privHelp->setObjectName(QStringLiteral("SpeedButton2"));
    privHelp->setToolTip(
        QStringLiteral("Program można używać bez opłat do rozliczeń własnych i osób bliskich; nie służy "
                       "do prowadzenia rozliczeń w ramach działalności zarobkowej."));
    privHelp->AssignBitmap(ic.Question);
    privHelp->setFixedSize(22, 22);
    priv->addWidget(privHelp);
    col->addLayout(priv);
    col->addStretch(1);

    // The footer with the makers' line and the splash frame.
    auto* footer = new QHBoxLayout;
    auto* makers = new TClickLabel(FStartLayout);
    makers->setObjectName(QStringLiteral("LabelMakers"));
    makers->SetIsLink(true);
    makers->SetText(QStringLiteral("Dziękujemy za korzystanie z programu."));
    makers->setMinimumHeight(20);
    makers->OnClick = [this, w = web(QStringLiteral("Makers"))] { Guarded(w); };
    // Takes position 4, after the four links above. It is not added to the Tab list, so the
    // keyboard passes over it.
    FLinkLabels.push_back(makers);
    footer->addWidget(makers, 1);
    FSplashScreen = new TSplashScreen(FStartLayout);
    FSplashScreen->setFixedWidth(169);
    footer->addWidget(FSplashScreen);
    col->addLayout(footer);
    // Both updates address labels by position or member, so they can run only when the whole area
    // is built. They run again when the active calculation module changes.
    UpdateStartLayoutLinks();
    UpdateOPPLabel();
}

void TMainForm::UpdateStartLayoutLinks() {
    // In the order of the first three link labels; position i of one list belongs to position i of
    // the other.
    const QString settings[] = {QStringLiteral("ProgramPage"), QStringLiteral("Forum"),
                                QStringLiteral("UPOInfo")};
    for (int i = 0; i < 3; ++i)
        FLinkLabels[size_t(i)]->setVisible(!LinkAddress(settings[i]).isEmpty());
    FAsystentWplatyFrame->setVisible(!LinkAddress(QStringLiteral("Donation")).isEmpty());
    // The tips link only while the program carries pictures for it.
    if (FCzyWieszZeCount < 0) FCzyWieszZeCount = TCzyWieszZeImages::ImageCount();
    // The count starts below zero, meaning not yet known, so the pictures are counted once and
    // later calls use the stored number.
    FLinkLabels[3]->setVisible(FCzyWieszZeCount > 0);
    // Unlike the other links this text stays visible without an address. It then loses its link
    // style, and the next line lets the mouse pass through it, so it cannot be clicked.
    FLinkLabels[4]->SetIsLink(!LinkAddress(QStringLiteral("Makers")).isEmpty());
    FLinkLabels[4]->setAttribute(Qt::WA_TransparentForMouseEvents, !FLinkLabels[4]->IsLink());
    FLabel24->SetText(QStringLiteral("rozliczenie za %ROK% rok")
                          .replace(QStringLiteral("%ROK%"), QString::number(ActiveYear(RozliczenieCore()))));
}

void TMainForm::UpdateOPPLabel() {
    // Without organisations there is nothing to propose.
    TOPPModule* m = Core ? Core->OPPModule() : nullptr;
    // Stays at its default values when there is no module. The label is filled all the same, but
    // its block is hidden unless the module has at least one organisation.
    TOPPRecord def;
    if (m) m->GetDefaultOPPRecord(QString(), false, def);
    FLayoutOPP->setVisible(m && m->Count() > 0);
    FLabel82->SetText(def.Nazwa + QStringLiteral(" >>"));
}

void TMainForm::BuildArrows() {
    // A layer over the pages, under the tab strip, that lets the mouse through.
    FArrowsLayer = new QWidget(FRozliczenie);
    FArrowsLayer->setObjectName(QStringLiteral("ArrowsLayer"));
    FArrowsLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    FArrowsLayer->setVisible(false);
    const char* names[] = {"ArrowAsystentLayout", "ArrowRozliczenieLayout", "ArrowPodsumowanieLayout",
                           "ArrowCoDalejLayout"};
    // Made in the order of the tab headers, since UpdateArrowsPosition pairs arrow i with
    // FTabItems[i].
    for (const char* name : names) {
        auto* a = new uComponents::TLabel(FArrowsLayer);
        a->setObjectName(QLatin1String(name));
        a->SetText(QStringLiteral("▲"));
        a->SetTextAlign(Qt::AlignHCenter);
        a->resize(24, 20);
        FArrows.push_back(a);
    }
    const auto text = [this](const char* Name, const QString& Text) {
        auto* l = new uComponents::TLabel(FArrowsLayer);
        l->setObjectName(QLatin1String(Name));
        l->SetText(Text);
        // a hint over the pages stays readable
        l->setAutoFillBackground(true);
        l->setStyleSheet(
            QStringLiteral("background: rgb(255, 255, 225); border: 1px solid rgb(211, 211, 211);"));
        QString lines = Text;
        // Measures the text over its line breaks, with the carriage returns taken out so that they
        // add nothing to the width. The label is then made 8 wider and 4 higher, to leave room for
        // the border.
        const QSize need =
            l->fontMetrics().boundingRect(QRect(0, 0, 2000, 200), 0, lines.replace(u'\r', QString())).size();
        l->resize(need + QSize(8, 4));
        return l;
    };
    FArrowText1 = text("ArrowText1", QStringLiteral("Możliwość wypełniania zeznań poprzez\r\nasystenta i na "
                                                    "formularzach\r\n- w dowolnym momencie"));
    FArrowText2 = text("ArrowText2",
                       QStringLiteral("● Podatek do zapłacenia można podejrzeć w dowolnym momencie.\r\n● Po "
                                      "wysłaniu PIT-ów warto dołączyć \"UPO\"."));
    FRozliczenie->installEventFilter(this);
}

// The wish to see the arrows is not enough: they point at the assistant's way of working, so its
// controls must be enabled as well.
bool TMainForm::ArrowsVisible() const {
    return FArrowsVisible && FAsystentControls && FAsystentControls->Enabled();
}

void TMainForm::SetArrowsVisible(bool Value) {
    // Stores the wish even when the arrows cannot be shown now, so SetAsystentControlsEnabled can
    // call this again with the same value and bring them up later.
    FArrowsVisible = Value;
    FArrowsLayer->setVisible(ArrowsVisible());
    if (ArrowsVisible()) FUpdateArrowsPositionTimer->start();
}

void TMainForm::SetAsystentControlsEnabled(bool Enabled) {
    // The former object is replaced and not switched over; the strip and the arrows then have to
    // be brought in line with the new state.
    FAsystentControls = std::make_unique<TAsystentControls>(this, Enabled);
    FTabControl->TabControlResize(); // the headers share the strip again
    SetArrowsVisible(FArrowsVisible);
}

// Each arrow under the middle of its tab header, the texts under the first arrow of their pair.
void TMainForm::UpdateArrowsPosition() {
    // A hidden layer needs no placing: SetArrowsVisible and the event filter start the timer again
    // once the arrows are to be seen.
    if (!FArrowsLayer->isVisible()) return;
    const int top = FTabControl->geometry().bottom() + 1;
    FArrowsLayer->setGeometry(0, top, FRozliczenie->width(), 90);
    FArrowsLayer->raise();
    for (size_t i = 0; i < FArrows.size(); ++i) {
        QWidget* tab = FTabItems[i];
        FArrows[i]->setVisible(tab->isVisible());
        // The middle of the header in the coordinates of the settlement area: a tab 200 wide that
        // starts at x = 200 has its middle at 300, and an arrow 24 wide is put at 288.
        const int x = tab->mapTo(FRozliczenie, QPoint(tab->width() / 2, 0)).x();
        FArrows[i]->move(x - FArrows[i]->width() / 2, 2);
    }
    const auto under = [this](uComponents::TLabel* Text, size_t First) {
        // When the first arrow of the pair belongs to a hidden tab, the text goes under the second
        // one.
        const QWidget* at = FArrows[First]->isVisible() ? FArrows[First] : FArrows[First + 1];
        // Moves a text that would stick out on the right back into the layer; the inner max keeps
        // the bounds in order when the text is wider than the layer.
        const int x = std::clamp(at->x(), 0, std::max(0, FArrowsLayer->width() - Text->width()));
        Text->move(x, 24);
    };
    under(FArrowText1, 0);
    under(FArrowText2, 2);
}

void TMainForm::BuildRozliczenieArea(QWidget* Parent) {
    FRozliczenie = new QWidget(Parent);
    FRozliczenie->setObjectName(QStringLiteral("rRozliczenie"));
    Parent->layout()->addWidget(FRozliczenie);
    auto* col = new QVBoxLayout(FRozliczenie);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    FTabControl = new TRectangle(FRozliczenie);
    FTabControl->setObjectName(QStringLiteral("rTabControl"));
    FTabControl->SetComponentType(ctTabControl);
    FTabControl->setFixedHeight(32);
    col->addWidget(FTabControl);
    const QString names[] = {QStringLiteral("rTabItemAsystent"), QStringLiteral("rTabItemRozliczenie"),
                             QStringLiteral("rTabItemRozliczeniePodsumowanie"),
                             QStringLiteral("rTabItemCoDalej")};
    const QString captions[] = {QStringLiteral("Asystent"), QStringLiteral("Rozliczenie indywidualne"),
                                QStringLiteral("Podsumowanie"), QStringLiteral("Zakończenie")};
    // The positions are used as fixed numbers elsewhere: 0 is the assistant, 1 the forms, 2 the
    // summary and 3 the closing page. The menu "Widok" and the arrows count on this order.
    for (int i = 0; i < 4; ++i) {
        auto* t = new TRectangle(FTabControl);
        t->setObjectName(names[i]);
        t->SetComponentType(ctTabItem);
        t->SetTabItemText(captions[i]);
        uiplatform::SetWidgetAlign(t, uiplatform::TWidgetAlign::Left);
        t->resize(200, 32);
        if (i == 3) {
            t->SetTabItemMaxWidth(150);
            // The strip's resize gives every tab the even share; the cap keeps this one at its maximum.
            t->setMaximumWidth(150);
        }
        FTabItems.push_back(t);
    }
    // The handler gets Do by reference and can refuse the change of the tab through it; the actual
    // switch follows in TabControlOnChange.
    FTabControl->TabControlOnBeforeChange = [this](QObject* S, bool Next, bool& Do) {
        TabStripBeforeChange(S, Next, Do);
    };
    FTabControl->TabControlOnChange = [this](QObject*) { Guarded([this] { TabStripChange(); }); };
    BuildArrows();

    FPagesArea = new QWidget(FRozliczenie);
    FPagesArea->setObjectName(QStringLiteral("lTabControl"));
    // The forms, the summary and the closing page all stand in this one layout. Which of them
    // fills the area depends only on their visibility, so the last two start hidden.
    auto* pages = new QVBoxLayout(FPagesArea);
    pages->setContentsMargins(0, 0, 0, 0);
    col->addWidget(FPagesArea, 1);

    // The forms page: the tree at the left, the page views and the messages panel at the right.
    FFormulyPage = new QWidget(FPagesArea);
    FFormulyPage->setObjectName(QStringLiteral("lContentPage"));
    auto* fl = new QHBoxLayout(FFormulyPage);
    fl->setContentsMargins(0, 0, 0, 0);
    pages->addWidget(FFormulyPage);
    FLeftSplitter = new QSplitter(Qt::Horizontal, FFormulyPage);
    FLeftSplitter->setObjectName(QStringLiteral("sLeftContentSplitter"));
    FLeftSplitter->setChildrenCollapsible(false);
    fl->addWidget(FLeftSplitter);
    FLeftContent = new QWidget(FLeftSplitter);
    FLeftContent->setObjectName(QStringLiteral("rLeftContent"));
    auto* left = new QVBoxLayout(FLeftContent);
    left->setContentsMargins(5, 0, 0, 0);
    left->setSpacing(0);
    FLeftPanelHeader = new QWidget(FLeftContent);
    FLeftPanelHeader->setObjectName(QStringLiteral("rLeftPanelHeader"));
    auto* header = new QHBoxLayout(FLeftPanelHeader);
    header->setContentsMargins(0, 0, 0, 0);
    FHeaderText = new TLabel(FLeftPanelHeader);
    FHeaderText->setObjectName(QStringLiteral("lHeaderText"));
    FHeaderText->SetText(QStringLiteral("Formularze"));
    header->addWidget(FHeaderText, 1);
    FExpanderButton = new uComponents::TSpeedButton(FLeftPanelHeader);
    FExpanderButton->setObjectName(QStringLiteral("ExpanderButton"));
    FExpanderButton->setFixedSize(20, 20);
    FExpanderButton->OnClick = [this](QObject*) {
        Guarded([this] { SetLeftPanelVisible(!FLeftPanelVisible); });
    };
    header->addWidget(FExpanderButton);
    left->addWidget(FLeftPanelHeader);
    FLeftContentLayout = new QWidget(FLeftContent);
    FLeftContentLayout->setObjectName(QStringLiteral("lLeftContentLayout"));
    auto* tree = new QVBoxLayout(FLeftContentLayout);
    tree->setContentsMargins(0, 10, 5, 0);
    FFormulTree = new TFormulTree(FLeftContentLayout, this);
    FFormulTree->setObjectName(QStringLiteral("FFormulTree"));
    FFormulTree->OnFormulTreeUpdate = [this](QObject* Sender) {
        Guarded([this, Sender] { FormulTreeOnUpdate(Sender); });
    };
    FFormulTree->OnItemClick = [this](QObject* Sender) {
        Guarded([this, Sender] { FormulTreeOnItemClick(Sender); });
    };
    FFormulTree->OnFormulSkalaChange = [this](QObject* Sender, TPITFormul* F, bool& CanChange) {
        FormulTreeOnSkalaChange(Sender, F, CanChange);
    };
    // Enter or Tab on a form of the tree takes the keyboard into that form.
    FFormulTree->TreeView()->installEventFilter(this);
    tree->addWidget(FFormulTree, 1);
    left->addWidget(FLeftContentLayout, 1);
    FLeftSplitter->addWidget(FLeftContent);

    FMessagesSplitter = new QSplitter(Qt::Vertical, FLeftSplitter);
    FMessagesSplitter->setObjectName(QStringLiteral("sErrorsSpliter"));
    FMessagesSplitter->setChildrenCollapsible(false);
    // Until the user moves the handle the split follows the window's size: a window laid out before it has
    // its size would keep the proportion of that first, small height.
    FMessagesSplitter->installEventFilter(this);
    // Qt sends this signal when the handle is dragged, not when sizes are set by code. From then
    // on eventFilter leaves the split to the user.
    QObject::connect(FMessagesSplitter, &QSplitter::splitterMoved, this,
                     [this] { FMessagesSplitterMoved = true; });
    FLeftSplitter->addWidget(FMessagesSplitter);
    // Only the right side stretches: when the window grows, the tree keeps its width and the pages
    // get the gain.
    FLeftSplitter->setStretchFactor(1, 1);
    FContentLayout = FMessagesSplitter;
    auto* internal = new QWidget(FMessagesSplitter);
    internal->setObjectName(QStringLiteral("lContentLayoutInternal"));
    auto* il = new QVBoxLayout(internal);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(0);
    FFormulTabControlContent = new QWidget(internal);
    FFormulTabControlContent->setObjectName(QStringLiteral("FFormulTabControlContent"));
    FFormulTabControlContent->installEventFilter(this);
    // The tabs and the host are shown only while tabs exist.
    FFormulTabControl = new TFormulTabControl(internal);
    FFormulTabControl->setObjectName(QStringLiteral("FFormulTabControl"));
    FFormulTabControl->setFixedHeight(int(std::lround(FFormulTabControl->HeightInternal())));
    FFormulTabControl->SetOnTabCountChange([this](QObject*) {
        const bool any = FFormulTabControl && !FFormulTabControl->IsEmpty();
        FFormulTabControl->setVisible(any);
        FFormulTabControlContent->setVisible(any);
    });
    FFormulTabControl->setVisible(false);
    FFormulTabControlContent->setVisible(false);
    il->addWidget(FFormulTabControl);
    il->addWidget(FFormulTabControlContent, 1);
    FMessagesSplitter->addWidget(internal);
    FMessagesHost = new QWidget(FMessagesSplitter);
    FMessagesHost->setObjectName(QStringLiteral("rMessagesPanel"));
    auto* mh = new QVBoxLayout(FMessagesHost);
    mh->setContentsMargins(0, 0, 0, 0);
    FMessagesSplitter->addWidget(FMessagesHost);
    FMessagesHost->installEventFilter(this);
    // The same idea for the height: extra room goes to the pages, while the messages below them
    // keep theirs.
    FMessagesSplitter->setStretchFactor(0, 1);
    // Above the messages: what they and the counts cover on the page shown (they differ between the pages).
    FMessageScopeLabel = new TLabel(FMessagesHost);
    FMessageScopeLabel->setObjectName(QStringLiteral("lMessageScopeLabel"));
    FMessageScopeLabel->SetStyledFontSize(false);
    FMessageScopeLabel->SetFontSize(9);
    FMessageScopeLabel->SetFontColor(0xFF505050);
    // It wraps at the panel's width and never makes the window wider; the whole text is its hint too.
    FMessageScopeLabel->SetWordWrap(true);
    // With Ignored the label's wanted width does not count in the layout, so a long text cannot
    // push the panel or the window wider.
    FMessageScopeLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    mh->addWidget(FMessageScopeLabel);
    auto* panel = new uFormulComponents::TMessagesPanel(FMessagesHost, true);
    mh->addWidget(panel, 1);
    FMessagesPanel = panel;
    panel->SetOnClickFormulMessage(
        [this](uFormulComponents::TMessageLabel* S, TFormulMessage* M) { MessageClick(S, M); });
    panel->OnUpdatePanel = [this](QObject*) { Guarded([this] { OnUpdateMessagePanel(); }); };

    // The summary page: the summary frame of the year when one is registered, else the panel alone.
    FPodsumowanie = new QWidget(FPagesArea);
    FPodsumowanie->setObjectName(QStringLiteral("rPodsumowanie"));
    auto* ps = new QVBoxLayout(FPodsumowanie);
    ps->setContentsMargins(5, 5, 5, 5);
    pages->addWidget(FPodsumowanie);
    FPodsumowanie->setVisible(false);

    // The closing page.
    FCoDalej = new QWidget(FPagesArea);
    FCoDalej->setObjectName(QStringLiteral("rCoDalej"));
    auto* cd = new QVBoxLayout(FCoDalej);
    cd->setContentsMargins(5, 5, 5, 5);
    pages->addWidget(FCoDalej);
    FCoDalej->setVisible(false);
    auto* helps = new QHBoxLayout;
    const auto help = [&](const char* Name, const QString& Text) {
        auto* b = new uComponents::TSpeedButton(FCoDalej);
        b->setObjectName(QLatin1String(Name));
        b->AssignBitmap(Icons().Question);
        b->setFixedSize(22, 22);
        // The text is copied into the handler, as the argument is gone when the button is clicked.
        b->OnClick = [this, Text](QObject*) {
            Guarded([this, Text] {
                ShowHTMLTextInBrowserForm(this, QApplication::applicationDisplayName(), Text);
            });
        };
        helps->addWidget(b);
    };
    help("ZakonczenieHelpButton1",
         QStringLiteral(
             "Formularze w postaci papierowej można dostarczyć do urzędu wysyłając listem poleconym.\r\n"
             "Potwierdzeniem złożenia zeznania w terminie jest dowód nadania ze stemplem poczty zawierającym "
             "datę i godzinę nadania.\r\nJeśli chcesz zanieść formularze osobiście do urzędu, warto jest "
             "wydrukować je w dwóch egzemplarzach. Drugi egzemplarz z pieczątką złożenia w US będzie "
             "potwierdzeniem złożenia zeznania."));
    // Read once, when the page is built: the help text below then contains either a link or the
    // plain words. The address is escaped because it goes into HTML twice, as the target and as
    // the visible text.
    const QString upo = LinkAddress(QStringLiteral("UPOFetch"));
    help("ZakonczenieHelpButton2",
         QStringLiteral("Zeznania wysłane do e-Deklaracji otrzymują unikalny numer referencyjny oraz numer "
                        "statusu, który określa "
                        "jaki jest ich stan. Zazwyczaj zaraz po wysłaniu jest to numer 302, który oznacza, "
                        "że dokument jest wstępnie "
                        "przetworzony na serwerach e-Deklaracji.\r\n\r\nPo pewnym czasie, może to być po "
                        "kilku minutach albo też "
                        "następnego dnia, należy sprawdzić status (w tabelce wysłanych zeznań wybierz akcję "
                        "[sprawdź status]  - gdy "
                        "będzie widoczna).\r\n\r\nStatus numer 200 oznacza, że zeznanie zostało przyjęte "
                        "przez urząd skarbowy.\r\n\r\n"
                        "Formularze UPO (Urzędowego Potwierdzenia Odbioru) dołącz w programie do formularzy "
                        "zaznaczając UPO w tabelce "
                        "obok nazwy formularza.\r\nUPO zostanie wypełnione danymi tylko dla dokumentów ze "
                        "statusem 200.\r\n\r\nTakże "
                        "na stronie e-Deklaracji można sprawdzić status i pobrać UPO - ") +
             (upo.isEmpty() ? QStringLiteral("strona e-Deklaracji.")
                            : QStringLiteral("<a href=\"%1\">%1</a>").arg(upo.toHtmlEscaped())));
    helps->addStretch(1);
    cd->addLayout(helps);
    auto* table = new QWidget(FCoDalej);
    table->setObjectName(QStringLiteral("ZakonczenieTableLayout"));
    auto* tl = new QVBoxLayout(table);
    tl->setContentsMargins(0, 0, 0, 0);
    FZakonczenieTable = new TZakonczenieTable(table, this);
    tl->addWidget(FZakonczenieTable);
    // The table gives its height to its host; the space below stays free.
    cd->addWidget(table);
    cd->addStretch(1);
    auto* bottom = new QWidget(FCoDalej);
    bottom->setObjectName(QStringLiteral("rPodsumowanieBottomToolBar"));
    auto* bl = new QHBoxLayout(bottom);
    const auto flat = [&](const char* Name, const QString& Caption, std::function<void()> Click) {
        auto* b = new TFlatButton(bottom);
        b->setObjectName(QLatin1String(Name));
        b->CreateCaption();
        b->SetText(Caption);
        b->setFixedSize(130, 34);
        b->OnClick = [this, Click](QObject*) { Guarded(Click); };
        bl->addWidget(b);
        FPodsumowanieTabControlList.emplace_back(b);
    };
    flat("btnSaveRozliczenie", QStringLiteral("Zapisz"), [this] { Zapisz(); });
    flat("btnPrintRozliczenie", QStringLiteral("Drukuj"), [this] { Drukuj(); });
    flat("btnSendToEdekRozliczenie", QStringLiteral("Wyślij"), [this] { Wyslij(); });
    flat("btnCheckErrorsRozliczenie", QStringLiteral("Sprawdź błędy"), [this] { SprawdzBledy(); });
    bl->addStretch(1);
    cd->addWidget(bottom);
}

// ----- menu -----

std::vector<TMenuEntry> TMainForm::MenuEntries() {
    // Builds the command of a help entry. The module is fetched at the click, so the menu can be
    // built without it; if it is missing then, the click does nothing. The cast relies on the help
    // module being registered under cmHelpFile.
    const auto help = [this](const QString& Title, const char* Topics) {
        return [this, Title, Topics] {
            if (auto* h = Core
                              ? static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get())
                              : nullptr)
                h->ShowHelpMenuPodstawaPrawna(this, Title, QString::fromLatin1(Topics));
        };
    };
    const auto html = [this](const QString& Title, const char* Resource, const char* Page) {
        return [this, Title, Resource = QString::fromLatin1(Resource), Page = QString::fromLatin1(Page)] {
            if (auto* h = Core
                              ? static_cast<THelpFileModule*>(Core->Module(TCoreModuleKind::cmHelpFile).get())
                              : nullptr)
                h->ShowHelpMenuHtml(this, Title, Page, Resource);
        };
    };
    const auto pages = [this](TWidokStronyMode Mode) { return [this, Mode] { SetWidokStronyMode(Mode); }; };
    // Clicks the tab header itself, so a change from the menu passes the same check before the
    // change as a click with the mouse.
    const auto tab = [this](size_t Index) { return [this, Index] { FTabItems[Index]->Click(); }; };
    const auto kind = [this](int Kind) { return [this, Kind] { ZmienRodzajRozliczenia(Kind); }; };
    // The addresses are read again on each click.
    const auto open = [](QString (*Address)()) {
        return [Address] {
            const QString a = Address();
            if (!a.isEmpty()) ShellOpen(a);
        };
    };
    const auto forum = [] { return LinkAddress(QStringLiteral("Forum")); };
    const QString pitB =
        QStringLiteral("PIT/B a przychody zwolnione na podstawie art. 21 ust. 1 pkt 152-154 ustawy");
    // Read once, while the table is built: the caption and the hidden flag that depend on it are
    // fixed at that moment. For 2022 the caption ends in 2021 and the "mi0011855" entry is
    // visible.
    const int year = ActiveYear(RozliczenieCore());

    // The menus open from the keyboard with Alt and the marked letter. The letters keep clear of the items'
    // own Alt shortcuts (N, I, O); the kind menu's letter is in each of its captions.
    return {
        {nullptr, "miProgram", "Rozliczenie", 0, {}, 0, {}, u'R'},
        {"miProgram", "miNoweRozliczenie", "Nowe rozliczenie", scAlt | 'N', [this] { NoweRozliczenie(); }},
        {"miProgram", "miNoweNaPodstawieZeszlegoRoku", "Nowe na podstawie zeszłego roku", scAlt | 'I',
         [this] {
             // Hiding can fail to happen, so the flag is read again afterwards: the import starts
             // only when the settlement is really out of view.
             SetRozliczenieVisible(false);
             if (!FRozliczenieVisible) ImportZPoprzednichLat();
         }},
        {"miProgram", "miZmienRozliczenie", "Zmień rozliczenie"},
        {"miZmienRozliczenie", "miModyfikujZestaw", "Modyfikuj zestaw", 0, [this] { ModyfikujZestaw(); }},
        {"miZmienRozliczenie", "miIndywidualne", "Rozliczenie indywidualne", 0, kind(1)},
        {"miZmienRozliczenie", "miSamotnie", "Rozliczenie os. samotnie wychowującej dziecko", 0, kind(2)},
        {"miZmienRozliczenie", "miRazem", "Rozliczenie małżonków razem", 0, kind(3)},
        {"miZmienRozliczenie", "miOsobno", "Rozliczenie małżonków osobno", 0, kind(4)},
        {"miZmienRozliczenie", "miZmianaOsobNaRozliczeniu", "Zamień miejscami podatnika z małżonkiem", 0,
         [this] { ZamienOsoby(); }},
        {"miZmienRozliczenie", "miDolaczRozliczenieMalzonka", "Dołącz rozliczenie małżonka", 0,
         [this] { DolaczMalzonka(); }},
        {"miZmienRozliczenie", "miRozlaczRozliczenieMalzonkow", "Rozłącz rozliczenie małżonków", 0,
         [this] { RozlaczMalzonkow(); }},
        {"miProgram", "miNoweOkno", "Nowe okno", 0, [this] { NoweOkno(); }},
        {"miProgram", "miRycoPrep", "Asystent danych PIT"},
        {"miRycoPrep", "miRycoPrep_open", "Reduvizuzereri danych (prototyp)", 0, [this] { RycoPrepOpen(); },
         mfHidden},
        {"miRycoPrep", "miRycoPrepTransfer", "Konwersja PIT-28. PIT-36L -> PIT-36", 0,
         [this] { RycoPrepTransfer(); }},
        {"miProgram", "miPolacz", "Połącz z bazą danych", 0, {}, mfHidden},
        {"miProgram", "miSep1", "-"},
        {"miProgram", "miOtworz", "Otwórz", scAlt | 'O', [this] { Otworz(); }},
        {"miProgram", "miZapisz", "Zapisz", scCtrl | 'S', [this] { Zapisz(); }},
        {"miProgram", "miZapiszJako", "Zapisz jako...", 0, [this] { ZapiszJako(false, true); }},
        {"miProgram", "miSaveFileToExchangeFolder", "Zapisz do bazy i foldera wymiany", 0,
         [this] { RozliczenieCore()->DataBaseSave(false); }},
        {"miProgram", "miZmienNazwe", "Zmień nazwę", 0, [this] { ZmienNazwe(); }},
        {"miProgram", "miOstatnioOtwierane", "Otwierane pliki"},
        {"miProgram", "miImport", "Import"},
        {"miImport", "miImportZPoprzednichLat", "Z poprzednich lat", 0, [this] { ImportZPoprzednichLat(); }},
        {"miImport", "miImportFilesFromExchangeFolder", "Z foldera wymiany", 0, {}, mfHidden},
        {"miProgram", "miExport", "Eksportuj", 0, {}, mfHidden},
        {"miExport", "miExportToPDF", "Do PDF", 0, [this] { Drukuj(); }},
        {"miExport", "miExportToFile", "Do pliku", 0, [this] { ZapiszJako(true, true); }},
        {"miExport", "miExportToCliboard", "Do schowka", 0, [this] { KopiujRozliczenie(); }},
        {"miProgram", "miSep2", "-"},
        {"miProgram", "miDrukuj", "Drukuj", scCtrl | 'P', [this] { Drukuj(); }},
        {"miProgram", "miWydrukZestawieniaRozliczen", "Wydruk zestawienia rozliczeń", 0, {}, mfHidden},
        {"miProgram", "miWyslij", "Wyślij", 0, [this] { Wyslij(); }},
        {"miProgram", "miAktualizacjaProgramu", "Aktualizacja programu", 0, {}, mfHidden},
        {"miAktualizacjaProgramu", "miAktualizuj", "Aktualizuj", 0, [this] { FUpdateNotice->Download(); }},
        {"miAktualizacjaProgramu", "miSzegolyAktualizacji", "Zobacz szczegóły", 0,
         [this] { FUpdateNotice->ShowChangeList(); }},
        {"miProgram", "miLine7", "-", 0, {}, mfHidden},
        {"miProgram", "miUstawienia", "Ustawienia programu", 0,
         [this] { TSettingsForm::ShowFormModal(this); }},
        {"miProgram", "miSep3", "-"},
        {"miProgram", "miZamknijRozliczenie", "Zamknij rozliczenie", 0,
         [this] { SetRozliczenieVisible(false); }},
        {"miProgram", "miZamknij", "Zamknij", 0,
         [this] {
             // The same test as for the import: the window closes only if the settlement did go
             // away.
             SetRozliczenieVisible(false);
             if (!FRozliczenieVisible) close();
         }},
        {"miProgram", "miHidden1", "miHidden1", 0, {}, mfHidden},
        {"miProgram", "miNewVersion", "Jest dostępna nowa wersja programu", 0, {}, mfHidden},
        {"miProgram", "miImportZeStarychPitow", "Import", 0, {}, mfHidden},

        {nullptr,
         "miEdycja",
         "Edycja",
         0,
         {},
         0,
         {},
         u'E',
         [this] { Guarded([this] { UpdateFieldMenu(); }); }},
        {"miEdycja", "miCofnij", "Cofnij dane", scCtrl | 'Z', [this] { Cofnij(); }},
        {"miEdycja", "miPrzywroc", "Przywróć dane", scCtrl | scShift | 'Z', [this] { Przywroc(); }},
        {"miEdycja", "miKopiujRozliczenie", "Kopiuj rozliczenie", 0, [this] { KopiujRozliczenie(); }},
        {"miEdycja", "miMenuEdytowanegoPola", "Menu edytowanego pola"},

        {nullptr, "miDokument", "Dokument", 0, {}, 0, {}, u'D'},
        // Ctrl+F brings the keyboard to the box-number list of "Pole:".
        {"miDokument", "miIdzDoPola", "Idź do pola", scCtrl | 'F', [this] { IdzDoPola(); }},
        {"miDokument", "miZakonczEdycjePola", "Zakończ edycję pola", 0,
         [this] {
             // Three steps to leave a box: the controller lets go of it, its sub-field panel is
             // hidden, and the window takes the keyboard, so that the paging keys reach
             // keyPressEvent again.
             RozliczenieCore()->FormulControlResetFocus();
             if (IWidokStronFormularzy* v = RozliczenieCore()->ActiveWidokStronFormularzy())
                 v->HideSubFieldPanel();
             setFocus();
         }},
        {"miDokument", "miBlokadaObliczania", "Zablokuj obliczanie pola", 0,
         [this] { FocusedFieldCommand(&TFormulControl::ToggleLock); }},
        {"miDokument", "miSumator", "Sumator", 0,
         [this] { FocusedFieldCommand(&TFormulControl::ShowSumatorForm); }},
        {"miDokument", "miNotatka", "Notatka", 0,
         [this] { ShowMainFormWindow(uMainFormWindows::cFormulNoteForm, this); }},
        {"miDokument", "miWszystkieBledy", "Przeliczaj i wykrywaj wszystkie błędy", scCtrl | 'O',
         [this] { FAllErrors->setChecked(!FAllErrors->isChecked()), AllErrorsChange(); }},
        {"miDokument", "miTekstyWielkimiLiterami", "Teksty dużymi literami", 0,
         [this] {
             // Without an open page nothing is switched, but the mark in the menu is still brought
             // up to date.
             if (TWidokStronFormularzy* v = ActivePageView()) v->SetUpperCaseTexts(!v->UpperCaseTexts());
             UpdateUpperCaseTextsMenu();
         }},
        {"miDokument", "miWlasciwosciDokumentu", "Właściwości", 0,
         [this] {
             if (TWidokStronFormularzy* v = ActivePageView())
                 if (TPITFormul* f = v->GetFormul()) TFormulPropertyForm::ShowFormModal(this, f);
         }},
        {"miDokument", "miPomocDoDokumentu", "Pomoc do dokumentu", 0,
         [this] {
             if (TWidokStronFormularzy* v = ActivePageView(); v && v->GetIsBroszuraExists())
                 ShowBrochureForFormul(this, v->GetFormul(), QString());
         }},

        {nullptr, "miRodzajRozliczenia", "Rodzaj rozliczenia", 0, {}, 0, {}, u'z'},
        {"miRodzajRozliczenia", "miRozliczenieIndywidualne", "Rozliczenie indywidualne", 0, kind(1)},
        {"miRodzajRozliczenia", "miRozliczenieOsobySamotnieWychowujacejDziecko",
         "Rozliczenie os. samotnie wychowującej dziecko", 0, kind(2)},
        {"miRodzajRozliczenia", "miRozliczenieMalzonkowRazem", "Rozliczenie małżonków razem", 0, kind(3)},
        {"miRodzajRozliczenia", "miRozliczenieMalzonkowOsobno", "Rozliczenie małżonków osobno", 0, kind(4)},

        {nullptr, "miWidok", "Widok", 0, {}, 0, {}, u'W'},
        {"miWidok", "miOtwarteOkna", "Otwarte okna"},
        {"miWidok", "miWidokNoweRozliczenie", "Nowe rozliczenie", 0, {}, mfHidden},
        {"miWidok",
         "miWidokNoweNaPodstawiePoprzedniego",
         QStringLiteral("Nowe na podstawie ") + QString::number(year - 1),
         0,
         {},
         mfHidden},
        {"miWidok", "miWidokOtworzRozliczenie", "Otwórz rozliczenie", 0, {}, mfHidden},
        {"miWidok",
         "miPomniejsz",
         "Pomniejsz",
         0,
         [this] { RozliczenieCore()->ZoomOut(); },
         0,
         {},
         {},
         {},
         {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"miWidok",
         "miDopasuj",
         "Dopasuj",
         0,
         [this] {
             // Returns to the fitted width; an open layout popup would then only cover the pages,
             // so it is closed.
             RozliczenieCore()->ZoomReset();
             FLayoutPopup->hide();
         },
         0,
         {},
         {},
         {},
         {QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"miWidok",
         "miPowieksz",
         "Powiększ",
         0,
         [this] { RozliczenieCore()->ZoomIn(); },
         0,
         {},
         {},
         {},
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal)},
         QStringLiteral("Ctrl+'+'")},
        {"miWidok", "miUklad", "Układ"},
        {"miUklad", "miPagesLine", "W linii", 0, pages(TWidokStronyMode::wsmLine), mfCheckable},
        {"miUklad", "miPages1", "1 strona", 0, pages(TWidokStronyMode::wsm1Page), mfCheckable},
        {"miUklad", "miPages2", "2 strony", 0, pages(TWidokStronyMode::wsm2Page), mfCheckable},
        {"miUklad", "miPages3", "3 strony", 0, pages(TWidokStronyMode::wsm3Page), mfCheckable},
        {"miUklad", "miPages4", "4 strony", 0, pages(TWidokStronyMode::wsm4Page), mfCheckable},
        {"miUklad", "miPages5", "5 stron", 0, pages(TWidokStronyMode::wsm5Page), mfCheckable},
        {"miUklad", "miPages6", "6 stron", 0, pages(TWidokStronyMode::wsm6Page), mfCheckable},
        {"miWidok", "miZakladki", "Zakładki"},
        {"miWidok", "miStrony", "Strony"},
        {"miWidok", "miAsystent", "Asystent", 0, tab(0), mfCheckable},
        {"miWidok", "miRozliczenie", "Rozliczenie", 0, tab(1), mfCheckable},
        {"miWidok", "miPodsumowanie", "Podsumowanie", 0, tab(2), mfCheckable},
        {"miWidok", "miZakonczenie", "Zakończenie", 0, tab(3), mfCheckable},

        {nullptr, "miPomoc", "Pomoc", 0, {}, 0, {}, u'P'},
        {"miPomoc", "miInstrukcjaProgramu", "Instrukcja obsługi programu", 0x70, {}, mfHidden},
        {"miPomoc", "miJakiFormularzWybrac", "Jaki formularz wybrać?", 0,
         help(QStringLiteral("Jaki formularz wybrać?"), cJakiFormularzTopics)},
        {"miPomoc", "miOSposobachRozliczenia", "O sposobach rozliczenia"},
        {"miOSposobachRozliczenia", "miORozliczeniuWspolnieZMalzonkiem",
         "O rozliczeniu wspólnie z małżonkiem", 0,
         help(QStringLiteral("O rozliczeniu wspólnie z małżonkiem"),
              "{1127F509-03AA-46e7-8104-9A8DB1591ED4}")},
        {"miOSposobachRozliczenia", "miORozliczeniuJakoOsobaSamotnieWychowujacaDziecko",
         "O rozliczeniu jako osoba samotnie wychowująca dziecko", 0,
         help(QStringLiteral("O rozliczeniu jako osoba samotnie wychowująca dziecko"),
              "{EF8C8D50-A9DA-41dd-84F1-98295E01EE76}")},
        {"miPomoc", "miLimityIWskazniki", "Limity i wskaźniki", 0,
         help(QStringLiteral("Limity i wskaźniki"), cLimityTopics)},
        {"miPomoc", "miKursyWalut", "Kursy walut NBP", 0,
         [this] { ShowMainFormWindow(uMainFormWindows::cKursyWalutForm, this); }, 0,
         [] { return IsMainFormWindowRegistered(uMainFormWindows::cKursyWalutForm); }},
        {"miPomoc", "miORozliczeniuDochodowUzyskanychZaGranica",
         "O rozliczeniu dochodów uzyskanych za granicą", 0,
         help(QStringLiteral("O rozliczeniu dochodów uzyskanych za granicą"),
              "{70218C22-C6E3-4c92-A96E-FB62E1D23CFF}")},
        {"miPomoc", "mi0011855", pitB, 0, help(pitB, "{2F250610-9A89-431d-AF22-657619806B62}"),
         year == 2022 ? 0u : mfHidden},
        {"miPomoc",
         "miKosztyMlodych",
         "Koszty uzyskania przychodów przy tzw. uldze dla młodych",
         0,
         {},
         mfHidden},
        // Hidden in this year; the link on page 2 of a PIT-11 (26) runs it.
        {"miPomoc", "miKredytMieszkaniowyAZaniechanie", "Kredyt mieszkaniowy a zaniechanie poboru podatku", 0,
         help(QStringLiteral("Kredyt mieszkaniowy a zaniechanie poboru podatku"),
              "{04C835C7-0801-4cc6-97AB-B743101FBCCC}"),
         mfHidden},
        {"miPomoc", "miAktyPrawne", "Akty prawne"},
        {"miAktyPrawne", "miOPodatkuOdOsobFizycznych", "O podatku dochodowym od osób fizycznych", 0,
         html(QStringLiteral("O podatku dochodowym od osób fizycznych"), "PDoF_ZIP", "index.html")},
        {"miAktyPrawne", "miOZryczaltowanymPodatkuDochodowym", "O zryczałtowanym podatku dochodowym", 0,
         html(QStringLiteral("O zryczałtowanym podatku dochodowym"), "ZPDoF_ZIP", "index.html")},
        {"miAktyPrawne", "miOUnikaniuPodwojnegoOpodatkowania", "O unikaniu podwójnego opodatkowania", 0,
         html(QStringLiteral("O unikaniu podwójnego opodatkowania"), "UmowyOUnikaniu_ZIP", "IndexUPO.html")},
        {"miAktyPrawne", "miOWymianieInformacjiWSprawachPodatkowych",
         "O wymianie informacji w sprawach podatkowych", 0,
         html(QStringLiteral("O wymianie informacji w sprawach podatkowych"), "UmowyOWymianie_ZIP",
              "Index.html")},
        // Only while the year has a collection of users' questions.
        {"miPomoc", "miPytaniaUzytkownikow", "Pytania użytkowników", 0,
         [this] { ShowMainFormWindow(uMainFormWindows::cHelpSearchForm, this); }, mfEnabledOnOpen,
         [this] {
             // Three conditions: the year has the module, the module is active, and the window
             // that shows the questions is registered. The flag of the entry has them tested again
             // each time the help menu opens.
             TTematyModule* t = RozliczenieCore() ? RozliczenieCore()->TematyModule() : nullptr;
             return t && t->Active() && IsMainFormWindowRegistered(uMainFormWindows::cHelpSearchForm);
         }},
        {"miPomoc", "miForumProgramu", "Forum programu", 0, open(forum), 0,
         [forum] { return !forum().isEmpty(); }},
        {"miPomoc", "miMorvalia", "Morvalia", 0, open(EncyclopediaStartLink), 0,
         [] { return !EncyclopediaStartLink().isEmpty(); }},
        {"miPomoc", "miSlowo", "Słowo wstępne i licencja", 0,
         [this] {
             // A return of 1 is an acceptance and is stored. Opened from the menu, any other
             // answer changes nothing, unlike the first start in StartFormTimerTick.
             if (TStartForm::ShowFormModal(this, false, false) == 1) StoreLicAccept();
         }},
        {"miPomoc", "miAbout", "O programie", 0, [this] { ShowAboutForm(this); }},

        {nullptr, "miPlugins", "Dodatkowe funkcje", 0, {}, 0, {}, u'f'},
    };
}

// The items in table order, then what needs the whole tree: the menus' letters and opening hooks. F10 opens
// the first menu.
void TMainForm::BuildMenu() {
    // The table is kept for both passes. The first one creates the items, the second needs menus
    // that exist only after their children were added.
    const std::vector<TMenuEntry> entries = MenuEntries();
    std::map<QByteArray, TMenuItem*> built;
    for (const TMenuEntry& e : entries) {
        // at() throws for a parent that has not been built yet, so an entry in the wrong place
        // fails at once and does not end up silently on the bar.
        TMenuItem* parent = e.Parent ? built.at(e.Parent) : nullptr;
        TMenuItem* item = AddMenu(parent, QLatin1String(e.Name), e.Caption, e.ShortCut, e.OnClick);
        // The names must be unique: a second entry of the same name would take over the slot, and
        // later children would go under it.
        built[e.Name] = item;
        if (!e.Keys.isEmpty()) item->setShortcuts(e.Keys);
        if (!e.KeysText.isEmpty()) item->SetOverrideShortcutText(e.KeysText);
        if (e.Flags & mfCheckable) item->setCheckable(true);
        if (e.Flags & mfHidden) item->SetVisible(false);
        // Evaluated once here. Only entries with mfEnabledOnOpen have the rule read again later.
        if (e.Enabled) item->SetEnabled(e.Enabled());
    }
    for (const TMenuEntry& e : entries) {
        TMenuItem* item = built.at(e.Name);
        if (!e.AccessKey.isNull()) item->SetAccessKey(e.AccessKey);
        // Assumes an entry with OnOpen has children, since the hook is tied to its own menu.
        if (e.OnOpen) QObject::connect(item->menu(), &QMenu::aboutToShow, this, e.OnOpen);
        // Tied to the menu of the parent, as that is the one whose opening shows this item. An
        // entry with this flag therefore needs both a parent and an Enabled rule.
        if (e.Flags & mfEnabledOnOpen)
            QObject::connect(built.at(e.Parent)->menu(), &QMenu::aboutToShow, this,
                             [item, rule = e.Enabled] { item->SetEnabled(rule()); });
    }

    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, this, [this] { OpenFirstMenu(); });
}

// Takes the first entry that is visible, enabled and has a menu, so a hidden or greyed one at the
// left is passed over. Activating it on a menu bar also opens it.
void TMainForm::OpenFirstMenu() {
    for (QAction* a : FMenuBar->actions())
        if (a->isVisible() && a->isEnabled() && a->menu()) {
            FMenuBar->setActiveAction(a);
            return;
        }
}

void TMainForm::NextFormTab(int Direction) {
    const std::vector<TWidokStronFormularzy*> views = PageViews();
    if (views.empty()) return;
    const auto at = std::find(views.begin(), views.end(), ActivePageView());
    const int n = int(views.size());
    // Without an active view the start is chosen so that forward lands on the first tab (-1 + 1 =
    // 0) and backward on the last.
    const int from = at == views.end() ? (Direction > 0 ? -1 : 0) : int(at - views.begin());
    // The second addition of n is needed because % keeps the sign in C++: with three tabs, one
    // step back from tab 0 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2.
    ActivatePageView(views[size_t(((from + Direction) % n + n) % n)]);
    // The keyboard goes along into the form now shown.
    FocusIntoForm();
}

// Returns true only if some box took the focus; the tree's key handling then consumes the key.
// With Typed, check boxes are passed over, so that typed text lands in a box that can hold it.
bool TMainForm::FocusIntoForm(bool Typed) {
    // From the tree, its chosen form is shown first (the arrows only move the choice).
    if (FFormulTree->TreeView()->hasFocus())
        if (auto* row = dynamic_cast<TFormulTreeViewItem*>(FFormulTree->TreeView()->Selected()))
            FormulTreeOnItemClick(row);
    TWidokStronFormularzy* v = ActivePageView();
    if (!v || v->Formularze().empty()) return false;
    // The first box a Tab would stop at: in the form's field order, else in the order of its pages.
    uFormulComponents::TFormularz* form = v->Formularze().front();
    // The order has to be loaded before FieldsOrderArray is read below.
    form->LoadFieldOrder();
    // The common test of both searches: no sub-fields, only boxes that accept a Tab stop, and for
    // typed text no check boxes. A control without an interface is not taken for a check box.
    const auto takes = [Typed](TFormulControl* c) {
        return !c->SubField() && c->TabStopAccepts() &&
               (!Typed || !c->ControlInterface() ||
                c->ControlInterface()->GetControlType() != ctFormulCheckBox);
    };
    // The array holds the paths of fields; one without a control on the shown pages is skipped.
    // The first that qualifies ends the search.
    for (const QString& path : form->FieldsOrderArray())
        if (TFormulControl* c = v->FindControlByAnalytic(path); c && takes(c)) {
            c->SetFocus();
            return true;
        }
    // Reached when the order is empty or names no usable box. The pages are walked in turn, and
    // only real fields tied to data count.
    for (TStronaFormularza* p : form->StronyFormularza())
        for (TFormulControl* c : p->ControlList())
            if (c->IsFormulField() && c->DataTransferItem() && takes(c)) {
                c->SetFocus();
                return true;
            }
    return false;
}

// The list's own search joins keys typed within a moment, across its openings too: a number typed at once
// after the last jump would be read as one number with the last. Here the number is what was typed since the
// list opened: the box of that number, else the first whose number begins with it.
bool TMainForm::FieldNumberKey(QKeyEvent* Event) {
    // Returning false hands the key on to the list, so its arrows, Enter and keys with Ctrl, Alt
    // or Meta work as usual.
    if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (Event->key() == Qt::Key_Backspace)
        FFieldNumberTyped.chop(1);
    else if (!Event->text().isEmpty() && Event->text().front().isPrint())
        FFieldNumberTyped += Event->text();
    else
        return false;
    // After the last character is erased there is nothing to look for; the key is consumed and the
    // highlight stays where it was.
    if (FFieldNumberTyped.isEmpty()) return true;
    // A whole match goes before a match at the beginning. With boxes 10, 1 and 12, typing "1"
    // finds box 1 and not 10, which stands earlier; with 12, 20 and 21, typing "2" finds 20.
    int at = FComboFieldNumber->findText(FFieldNumberTyped, Qt::MatchFixedString);
    if (at < 0) at = FComboFieldNumber->findText(FFieldNumberTyped, Qt::MatchStartsWith);
    // Only moves the highlight. The jump itself follows when the user confirms the row and the
    // combo reports it as activated. A number that matches nothing leaves the highlight alone.
    if (at >= 0) FComboFieldNumber->view()->setCurrentIndex(FComboFieldNumber->model()->index(at, 0));
    return true;
}

void TMainForm::IdzDoPola() {
    // The box-number list of "Pole:" opened for the keyboard: the number typed there and Enter jump to it.
    if (!FComboFieldNumber || !FComboFieldNumber->isEnabled() || !FComboFieldNumber->isVisible()) return;
    FComboFieldNumber->setFocus(Qt::ShortcutFocusReason);
    FComboFieldNumber->showPopup();
}

// ----- events -----

bool TMainForm::event(QEvent* Event) {
    // The first activation also places the window through FormActivate; it is handled before the
    // base class sees the event.
    if (Event->type() == QEvent::WindowActivate) Guarded([this] { FormActivate(); });
    return TMainFormBase::event(Event);
}

void TMainForm::showEvent(QShowEvent* Event) {
    TMainFormBase::showEvent(Event);
    // Without a window manager the first activation may never come; the placement must not wait for it.
    if (!FWindowCreated)
        QTimer::singleShot(50, this, [this] {
            if (!FWindowCreated && isVisible()) Guarded([this] { FormActivate(); });
        });
    // Only for the first showing: a window that is hidden and shown again does not go through the
    // start form a second time.
    if (FStartFormTimer && !FWindowCreated) FStartFormTimer->start();
}

void TMainForm::mousePressEvent(QMouseEvent* Event) {
    TMainFormBase::mousePressEvent(Event);
    if (GetLockInterface()) return;
    // The popups are children of the window, so the click's position and their geometry use the
    // same coordinates. A click inside a popup leaves it open, and a locked interface leaves them
    // all as they are.
    for (QWidget* p : {FKindsPopup, FLayoutPopup, FPagesPopup, FNewRozliczenieSettingPopup})
        if (p->isVisible() && !p->geometry().contains(Event->position().toPoint())) p->hide();
}

// A size of 800 x 700 is corrected to 870 x 700. The correction causes one more resize event,
// which meets both limits, so it does not repeat.
void TMainForm::resizeEvent(QResizeEvent* Event) {
    TMainFormBase::resizeEvent(Event);
    // The minimum size keeps the client area at 870 x 630; a smaller size that still arrives is undone.
    if (width() < 870 || height() < 630) resize(std::max(width(), 870), std::max(height(), 630));
}

// One filter serves several widgets and, while a flat menu is listed, the whole application, so
// each branch first tests what is being watched. The pointers are tested too, since events arrive
// already while the window is being built and again while it is torn down.
bool TMainForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FRozliczenie && (Event->type() == QEvent::Resize || Event->type() == QEvent::Show) &&
        FUpdateArrowsPositionTimer && ArrowsVisible())
        FUpdateArrowsPositionTimer->start();
    // Only looks on: the press is not consumed and still reaches the widget under the pointer.
    if (FWatchingPresses && Event->type() == QEvent::MouseButtonPress) PressInWindow(Watched, Event);
    if (Event->type() == QEvent::KeyPress && FFormulTree && Watched == FFormulTree->TreeView()) {
        auto* k = static_cast<QKeyEvent*>(Event);
        // Shift, Ctrl and Alt are excluded, so Shift+Tab still leaves the tree backwards and
        // Ctrl+Tab stays free for changing the form.
        const bool into =
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if (into) {
            // Guarded returns nothing, so the outcome comes back through this variable. If no box
            // took the focus, or an error was shown, the tree handles the key in its usual way.
            bool done = false;
            Guarded([this, &done] { done = FocusIntoForm(); });
            if (done) return true;
        }
    }
    if (FComboFieldNumber && Watched == FComboFieldNumber->view()) {
        // Each opening starts a new number. Without this, digits from the last jump would be put
        // in front of the new ones.
        if (Event->type() == QEvent::Show) FFieldNumberTyped.clear();
        if (Event->type() == QEvent::KeyPress && FieldNumberKey(static_cast<QKeyEvent*>(Event))) return true;
    }
    if (Watched == FFormulTabControlContent && Event->type() == QEvent::Resize) LayoutPageViews();
    // The fitting waits for the next pass of the event loop, when the layout has given the
    // splitter its sizes. The conditions are tested again there, because by then the user may have
    // moved the handle or the panel may stand on another page.
    if (((Watched == FMessagesSplitter && Event->type() == QEvent::Resize) ||
         (Watched == FMessagesHost && Event->type() == QEvent::Show)) &&
        !FMessagesSplitterMoved)
        QTimer::singleShot(0, this, [self = QPointer<TMainForm>(this)] {
            if (self && !self->FMessagesSplitterMoved &&
                self->FMessagesPanelPlace == TMessagesPanelPlace::mppFormularze &&
                self->FMessagesHost->parentWidget() == self->FMessagesSplitter &&
                self->FMessagesHost->isVisibleTo(self->FMessagesSplitter))
                self->FitMessagesSplitter();
        });
    // Catches each way in which the start area can disappear, not only the popup's own buttons.
    if (Watched == FStartLayout && Event->type() == QEvent::Hide && FKindsPopup) FKindsPopup->hide();
    return TMainFormBase::eventFilter(Watched, Event);
}

void TMainForm::keyPressEvent(QKeyEvent* Event) {
    const int key = Event->key();
    const Qt::KeyboardModifiers shift = Event->modifiers();
    if (key == Qt::Key_Escape) {
        // Escape is consumed here even when no popup was open.
        ClosePopups();
        Event->accept();
        return;
    }
    if (key == Qt::Key_Menu) {
        if (TMenuItem* m = MenuItem(QStringLiteral("miProgram")); m && m->menu())
            m->menu()->popup(mapToGlobal(rect().center()));
        Event->accept();
        return;
    }
    // While a message box is up, the paging keys and shortcut buttons below must not act on the
    // form behind it.
    if (dynamic_cast<TMessageBoxForm*>(QApplication::activeModalWidget())) {
        TMainFormBase::keyPressEvent(Event);
        return;
    }
    // Paging, changing tabs and the shortcut buttons belong to the forms page. On the start area,
    // the summary and the closing page the keys go to the base class.
    if (FRozliczenieVisible && !FPodsumowanieVisible && !FCoDalejVisible) {
        TWidokStronFormularzy* v = ActivePageView();
        // Home and End scroll only while no box has the focus, since inside a box they move the
        // text cursor. Ctrl+Tab steps forward; Backtab or Shift with it steps back.
        bool handled = true;
        if (key == Qt::Key_PageUp && v)
            v->ScrollPageUp();
        else if (key == Qt::Key_PageDown && v)
            v->ScrollPageDown();
        else if (key == Qt::Key_Home && v && !RozliczenieCore()->FocusedControl())
            v->ScrollHome();
        else if (key == Qt::Key_End && v && !RozliczenieCore()->FocusedControl())
            v->ScrollEnd();
        else if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (shift & Qt::ControlModifier))
            NextFormTab(key == Qt::Key_Backtab || (shift & Qt::ShiftModifier) ? -1 : 1);
        else
            handled = false;
        // The shortcut buttons come after the fixed keys, so they cannot take those over. The
        // first match wins, and the rest of the list is not asked.
        if (!handled)
            for (TShortCutButton* b : FShortCutButtonList)
                if (b->Matches(key, shift)) {
                    b->Click();
                    handled = true;
                    break;
                }
        if (handled) {
            Event->accept();
            return;
        }
    }
    TMainFormBase::keyPressEvent(Event);
}

// Decides where Tab goes, by the page in view. The assistant is asked first and takes over
// completely; then come the summary and the start area, and only what is left follows Qt's own
// order.
bool TMainForm::focusNextPrevChild(bool Next) {
    // On the assistant page Tab follows the topic frames' order.
    if (IAsystentController* a = RozliczenieCore() ? RozliczenieCore()->Asystent() : nullptr) {
        if (Next)
            a->FocusNextControl(-1);
        else
            a->FocusPrevControl();
        return true;
    }
    // On the summary Tab follows the numbers of its controls.
    if (FPodsumowanieVisible && FocusNextControlInList(Next, FPodsumowanieTabControlList,
                                                       QApplication::focusWidget(), {}, FPodsumowanie))
        return true;
    // In the start area Tab goes round its buttons and links only.
    if (!FRozliczenieVisible && !FStartLayoutTabControlList.empty()) {
        // Collected anew at each Tab, since links and buttons are shown, hidden, enabled and
        // deleted as the program runs; the list itself keeps guarded pointers.
        std::vector<QWidget*> list;
        for (const auto& w : FStartLayoutTabControlList)
            if (w && w->isVisibleTo(this) && w->isEnabled()) list.push_back(w);
        if (list.empty()) return TMainFormBase::focusNextPrevChild(Next);
        const auto it = std::find(list.begin(), list.end(), QApplication::focusWidget());
        // If the focus is outside the list, forward starts at the first entry and backward at the
        // last: with five entries, (-1 + 1 + 5) % 5 = 0 and (0 - 1 + 5) % 5 = 4. The added size
        // keeps the sum from going negative.
        int i = it == list.end() ? (Next ? -1 : 0) : int(it - list.begin());
        i = (i + (Next ? 1 : -1) + int(list.size())) % int(list.size());
        list[size_t(i)]->setFocus(Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return TMainFormBase::focusNextPrevChild(Next);
}

// ----- popups and small commands -----

void TMainForm::AddPopupToESCClose(QObject* Control) {
    if (!Control) return;
    // Removing first prevents a double entry and moves a control that is already listed to the
    // end, which makes it the first to be closed by ClosePopups.
    RemovePopupToESCClose(Control);
    FPopupToCloseList.emplace_back(Control);
    // Presses anywhere in the window reach the flat menus while any is listed.
    if (qApp && !FWatchingPresses) {
        qApp->installEventFilter(this);
        FWatchingPresses = true;
    }
}

void TMainForm::RemovePopupToESCClose(QObject* Control) {
    // Also clears out entries whose object has been deleted meanwhile, so they do not keep the
    // list from becoming empty.
    std::erase_if(FPopupToCloseList, [Control](const QPointer<QObject>& p) { return !p || p == Control; });
    // A filter on the application sees the events of every widget, so it is taken off as soon as
    // nothing needs it.
    if (FPopupToCloseList.empty() && FWatchingPresses && qApp) {
        qApp->removeEventFilter(this);
        FWatchingPresses = false;
    }
}

void TMainForm::PressInWindow(QObject* Watched, QEvent* Event) {
    auto* w = qobject_cast<QWidget*>(Watched);
    // The filter also sees presses in other windows and dialogs; these do not count as a click
    // beside the menu.
    if (!w || w->window() != this) return;
    auto* me = static_cast<QMouseEvent*>(Event);
    // A press is delivered again to each parent that does not take it: one pass per press.
    if (me->timestamp() == FLastPressTime && w != this) return;
    FLastPressTime = me->timestamp();
    // Turned into this window's coordinates, whichever child widget the press was sent to.
    const QPointF at = mapFromGlobal(me->globalPosition());
    // Works on a copy, because closing a menu may take it off the list while the loop is running.
    const auto list = FPopupToCloseList;
    for (const auto& p : list)
        if (auto* menu = dynamic_cast<TFlatMenu*>(p.data()); menu && menu->GetVisible())
            menu->CloseByClick(at.x(), at.y());
}

void TMainForm::ClosePopups() {
    const auto list = FPopupToCloseList;
    // From the last one opened back to the first, so a popup opened from another goes before it.
    // The copy above keeps the loop valid when a popup takes itself off the list as it closes.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (!*it) continue;
        // The first two types have their own SetVisible, which does more than hide a widget may
        // do, so they are tried before the general case.
        if (auto* popup = dynamic_cast<TInternalPopupForm*>(it->data()))
            popup->SetVisible(false);
        else if (auto* menu = dynamic_cast<TFlatMenu*>(it->data()))
            menu->SetVisible(false);
        else if (auto* w = qobject_cast<QWidget*>(it->data()))
            w->hide();
    }
    FPopupToCloseList.clear();
    // These four are made by the window itself and are hidden here directly, whether or not they
    // were put on the list.
    for (QWidget* p : {FKindsPopup, FLayoutPopup, FPagesPopup, FNewRozliczenieSettingPopup})
        p->hide();
}

void TMainForm::HistoryFilesMenuShow() {
    // With an empty history there is nothing to open, so no empty frame appears.
    if (!FHistoryFilesMenu || FHistoryFilesMenu->Count() == 0) return;
    FHistoryFilesMenu->SetPlacementTarget(CornerButton(6));
    FHistoryFilesMenu->SetVisible(true);
}

void TMainForm::UpdateHistoryFiles() {
    // The change timer can still fire while the window is going down.
    if (FClosing) return;
    THistoryOpenFilesModule* h = Core ? Core->HistoryOpenFilesModule() : nullptr;
    TMenuItem* mi = MenuItem(QStringLiteral("miOstatnioOtwierane"));
    if (!mi) return;
    for (TMenuItem* i : mi->Items())
        delete i;
    TFlatMenu* flat = FHistoryFilesMenu;
    // The menu bar's submenu and the flat menu of the start area show the same list and are filled
    // side by side from here on.
    if (flat) flat->Clear();
    const int n = h ? h->GetCount() : 0;
    // Without entries both ways into the history are greyed out.
    mi->SetEnabled(n > 0);
    CornerButton(6)->setEnabled(n > 0);
    for (int i = 0; i < n; ++i) {
        const QString name = h->GetItem(i);
        TMenuItem* item =
            AddMenu(mi, QStringLiteral("miHistory%1").arg(i), name, 0, [this, name] { OpenFile(name); });
        // A file that has been moved or deleted stays in the submenu but cannot be chosen.
        item->SetEnabled(QFileInfo::exists(name));
        if (name == FCurrentFileName) item->SetIsChecked(true);
        if (flat) {
            TFlatMenuItem* e = flat->Add(QStringLiteral("  ") + name + QStringLiteral("  "));
            e->OnClickList().Add(
                [this, e](void*) {
                    // The trimming takes off the spaces added around the name for looks. The text
                    // is copied before the file is opened, since opening may change the history
                    // and with it delete this entry.
                    const QString file = e->Text().trimmed();
                    FHistoryFilesMenu->SetVisible(false);
                    Guarded([this, file] { OpenFile(file); });
                },
                this);
        }
    }
    if (n > 0) {
        AddMenu(mi, QStringLiteral("miHistorySep"), QStringLiteral("-"));
        const auto clear = [this] {
            // The box returns the caption of the pressed button, so the comparison below works
            // only while both texts are the same.
            const QString r = TMessageBoxForm::Show(
                this, QApplication::applicationDisplayName(),
                QStringLiteral("Czy wyczyścić historię ostatnio otwieranych plików?"), Icons().Question,
                {TMessageBoxButton::Create(QStringLiteral("Tak"), false, false, true),
                 TMessageBoxButton::Create(QStringLiteral("Nie"), false, true, true)});
            if (r == QLatin1String("Tak") && Core && Core->HistoryOpenFilesModule())
                Core->HistoryOpenFilesModule()->Clear();
        };
        AddMenu(mi, QStringLiteral("miHistoryClear"), QStringLiteral("Wyczyść historię"), 0, clear);
        if (flat) {
            // The flat menu has no separator line: the clearing entry follows the files.
            TFlatMenuItem* e = flat->Add(QStringLiteral("  Wyczyść historię  "));
            e->OnClickList().Add(
                [this, clear](void*) {
                    FHistoryFilesMenu->SetVisible(false);
                    Guarded(clear);
                },
                this);
        }
    }
}

std::function<void()>& TMainForm::EndApplication() {
    // The function is kept in a static and returned by reference, so a caller can put another
    // ending in its place. StartFormTimerTick tests that it is not empty before the call.
    static std::function<void()> end = [] { QApplication::quit(); };
    return end;
}

void TMainForm::RycoPrepTransfer() {
    if (!Core) return;
    TRycoPrepModule* m = Core->RycoPrepModule();
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    // Kept in a local variable because the pointer from utf16() is valid only as long as this
    // string exists and is unchanged.
    const QString data = r ? r->XML() : QString();
    if (data.isEmpty()) {
        MessageBox(QStringLiteral("Brak rozliczenia."), QApplication::applicationDisplayName(),
                   MB_ICONWARNING, {});
        return;
    }
    TRycoPrepText error;
    // A failure without a text is not shown to the user.
    if (!m->GetRycoPrepIntfs()->TransferFile(reinterpret_cast<const char16_t*>(data.utf16()), &error) &&
        !error.FText.isEmpty())
        MessageBox(error.FText, QStringLiteral("Asystent danych PIT"), MB_ICONERROR, {});
}

void TMainForm::RycoPrepOpen() {
    if (!Core) return;
    TRycoPrepModule* m = Core->RycoPrepModule();
    TRozliczenie* r = RozliczenieCore()->Rozliczenie();
    // Unlike the transfer, opening also goes ahead without a settlement; the library then gets an
    // empty text.
    const QString data = r ? r->XML() : QString();
    const auto* text = reinterpret_cast<const char16_t*>(data.utf16());
    TRycoPrepText error;
    bool ok = false;
    // A window opened earlier is reused through its stored identifier. If it can no longer be
    // shown, the next step opens a new one and stores its identifier.
    if (FRycoPrepID.FormID != 0) ok = m->GetRycoPrepIntfs()->ShowPrepWindow(FRycoPrepID, text, &error);
    if (!ok) {
        // The failed attempt to reuse the window may have left a text; it must not be shown as an
        // error of the second attempt.
        error.FText.clear();
        ok = m->GetRycoPrepIntfs()->OpenPrepWindow(text, &FRycoPrepID, &error);
    }
    if (!ok && !error.FText.isEmpty())
        MessageBox(error.FText, QStringLiteral("Asystent danych PIT"), MB_ICONERROR, {});
}

void TMainForm::StoreLicAccept() {
    if (!Core || !Core->SettingsModule()) return;
    Core->SettingsModule()->SetIsLicAccept(true);
    // Saved at once, so the acceptance is not lost if the program ends abnormally later.
    Core->SettingsModule()->Save();
}

void TMainForm::StartFormTimerTick() {
    FStartFormTimer->stop();
    // A first start: without the agreement the program ends.
    if (Core && Core->SettingsModule() && !Core->SettingsModule()->GetIsLicAccept()) {
        if (TStartForm::ShowFormModal(this, false, true) != 1) {
            // Set before the ending is called, so that code running during the shutdown can
            // already see the reason.
            FStartFormEndedApplication = true;
            if (EndApplication()) EndApplication()();
            return;
        }
        StoreLicAccept();
    }
    const QStringList args = QCoreApplication::arguments();
    // Two arguments are the program's own path and one more. Only the application's first window
    // opens that file, so further windows do not load it again, and a name that is not an existing
    // file is ignored.
    if (this == ApplicationMainForm() && args.size() == 2 && QFileInfo(args[1]).isFile()) OpenFile(args[1]);
    if (ActiveYear(RozliczenieCore()) == 2022) TForm0011627::ShowDialog(this);
}

void TMainForm::ActiveCalcModuleChanged() {
    UpdateStartLayoutLinks();
    UpdateOPPLabel();
}

void TMainForm::SetMenuBarHide(bool Value) {
    FMenuBarHide = Value;
    // Before the window has been placed for the first time the wish is only stored.
    if (FWindowCreated) FMenuBar->setVisible(!Value);
}

QString TMainForm::MenuBarAsJSON() const {
    return FMenuBar->AsJSON();
}

bool TMainForm::MenuBarClickByItemID(const QString& ItemID) {
    return FMenuBar->DoClickByItemID(ItemID);
}

void TMainForm::SetTabControlMenuBar(bool Value) {
    FTabControlMenuBar = Value;
    // A QWidget is hidden by setParent, which is why show() follows below. The strip goes to the
    // first place of its new host, and the casts match the layouts made in BuildToolBar and
    // BuildRozliczenieArea.
    FTabControl->setParent(Value ? FToolBar : FRozliczenie);
    if (Value)
        static_cast<QHBoxLayout*>(FToolBar->layout())->insertWidget(0, FTabControl);
    else
        static_cast<QVBoxLayout*>(FRozliczenie->layout())->insertWidget(0, FTabControl);
    FTabControl->show();
}

int TMainForm::MessageBox(const QString& Text, const QString& Caption, int Icon, const QStringList& Buttons) {
    TMessageBoxButtonArray b;
    // The first button is set apart from the others by the third argument.
    for (int i = 0; i < Buttons.size(); ++i)
        b.push_back(TMessageBoxButton::Create(Buttons[i], false, i == 0, true));
    if (b.empty()) b.push_back(TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true));
    const QImage* image = Icon == MB_ICONERROR         ? Icons().Error
                          : Icon == MB_ICONQUESTION    ? Icons().Question
                          : Icon == MB_ICONWARNING     ? Icons().Warning
                          : Icon == MB_ICONINFORMATION ? Icons().Info
                                                       : nullptr;
    const QString r = TMessageBoxForm::Show(
        this, Caption.isEmpty() ? QApplication::applicationDisplayName() : Caption, Text, image, b);
    // The result is the position of the chosen caption: for "Tak" and "Nie", the answer "Nie"
    // gives 1. It is -1 if the box returns something else, and also when no buttons were passed,
    // since the substitute "Ok" is not in the caller's list.
    return int(Buttons.indexOf(r));
}

void TMainForm::SetForegroundWindow() {
    // Shown first, because a hidden window cannot be activated.
    show();
    raise();
    activateWindow();
}

void TMainForm::BringToFrontLockInterface() {
    // There is a layer only while the interface is locked; otherwise nothing happens.
    if (QWidget* l = LockInterfaceLayer()) l->raise();
}

void TMainForm::ScrollBoxPodzialKwotClick(QObject*) {
    // Takes the keyboard away from the control that had it and gives it to the window.
    setFocus();
}

} // namespace uMainForm
