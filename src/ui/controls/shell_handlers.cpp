/*
 * Connects the toolkit-free core to Qt by filling tables of callbacks. InstallControlKitHandlers
 * sets the message box, link, cursor, clipboard and key handlers, then wraps the help-file and
 * database factories so that a module gets its user-interface hooks as it is created. Message-box
 * flags pass through AppMessageBoxSpec to become buttons, and the clicked caption is mapped back
 * to a number. Import progress goes to one shared frame, touched only on the application's thread.
 * The cursor number and the import frame with its owner are kept in globals.
 */
#include "ui/controls/shell_handlers.h"

#include "ui/controls/browser_windows.h"
#include "ui/controls/db_path_form.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/import_old_ryco_raport_form.h"
#include "ui/controls/message_box.h"
#include "ui/controls/settings_form.h"
#include "ui/controls/work_import_frame.h"

#include "app/core.h"
#include "app/db_module_road.h"
#include "app/utils/controls_host.h"
#include "app/utils/utils.h"
#include "import/year/help_file_module.h"
#include "platform/shell_services.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>

namespace shell_handlers {

// The answers of the Windows MessageBox call, which the core compares against, so the values must
// not be renumbered.
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// The core's cursor numbers (crDefault 0, crHourGlass -11, ...) as Qt shapes.
Qt::CursorShape Shape(int Cursor) {
    switch (Cursor) {
    case -3:
        return Qt::CrossCursor;
    case -4:
        return Qt::IBeamCursor;
    case -6:
        return Qt::SizeBDiagCursor;
    case -7:
        return Qt::SizeVerCursor;
    case -8:
        return Qt::SizeFDiagCursor;
    case -9:
        return Qt::SizeHorCursor;
    case -10:
        return Qt::UpArrowCursor;
    case -11:
        return Qt::WaitCursor;
    case -13:
    case -18:
        return Qt::ForbiddenCursor;
    case -14:
        return Qt::SplitHCursor;
    case -15:
        return Qt::SplitVCursor;
    case -17:
        return Qt::WaitCursor;
    case -19:
        return Qt::BusyCursor;
    case -20:
        return Qt::WhatsThisCursor;
    case -21:
        return Qt::PointingHandCursor;
    case -22:
        return Qt::SizeAllCursor;
    // Numbers without a case, 0 and -2 among them, fall back to the arrow.
    default:
        return Qt::ArrowCursor;
    }
}

// The number last requested, handed back unchanged by GetCursor; a Qt shape could not be turned
// back, since -11 and -17 share one.
int gCursor = 0;

void SetCursor(int Cursor) {
    // The cast fails both without an application and with a console-only one; the request is then
    // dropped and gCursor keeps its old value.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    gCursor = Cursor;
    // One override at a time: the default cursor takes it away.
    if (Cursor == 0 || Cursor == -2) {
        // Qt keeps overrides on a stack, so the loop empties all of it, including overrides pushed
        // by other code.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Changing the top entry instead of pushing another keeps the stack from growing when one busy
    // cursor follows another.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Shape(Cursor)));
    else
        QGuiApplication::setOverrideCursor(QCursor(Shape(Cursor)));
}

// Virtual keys Qt can tell: the modifiers and the mouse buttons; any other key reads as up.
bool IsKeyDown(int VirtualKey) {
    // Without a GUI application there is no input state to ask, so every key reads as up.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    switch (VirtualKey) {
    case 0x01:
        return QGuiApplication::mouseButtons() & Qt::LeftButton;
    case 0x02:
        return QGuiApplication::mouseButtons() & Qt::RightButton;
    case 0x04:
        return QGuiApplication::mouseButtons() & Qt::MiddleButton;
    case 0x10:
    case 0xA0:
    case 0xA1:
        // The query form asks the system for the present state, so it is right even when no key
        // event has been processed lately. The left and right key codes share the answer, because
        // Qt does not tell the sides apart here.
        return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    case 0x11:
    case 0xA2:
    case 0xA3:
        return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    case 0x12:
    case 0xA4:
    case 0xA5:
        return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    default:
        return false;
    }
}

} // namespace shell_handlers

// Splits the flags by hex digit: the lowest picks the buttons, the next the picture, the third the
// focused button. For example 0x124 gives "Tak" and "Nie" (4), the question picture (0x20) and
// focus on index 1, "Nie".
TAppMessageBoxSpec AppMessageBoxSpec(int Flags) {
    using namespace shell_handlers;
    TAppMessageBoxSpec s;
    const auto add = [&](const char16_t* Caption, int Result) {
        s.Buttons.append(QString::fromUtf16(Caption));
        s.Results.append(Result);
    };
    // Button sets without a cancelling answer leave ClosedResult at 0, which later turns Escape
    // off. An unknown set is treated as a lone OK, so the box always has a button.
    switch (Flags & 0x0F) {
    case 1:
        add(u"OK", IDOK), add(u"Anuluj", IDCANCEL), s.ClosedResult = IDCANCEL;
        break;
    case 2:
        add(u"Przerwij", IDABORT), add(u"Ponów próbę", IDRETRY), add(u"Ignoruj", IDIGNORE);
        break;
    case 3:
        add(u"Tak", IDYES), add(u"Nie", IDNO), add(u"Anuluj", IDCANCEL), s.ClosedResult = IDCANCEL;
        break;
    case 4:
        add(u"Tak", IDYES), add(u"Nie", IDNO);
        break;
    case 5:
        add(u"Ponów próbę", IDRETRY), add(u"Anuluj", IDCANCEL), s.ClosedResult = IDCANCEL;
        break;
    default:
        add(u"OK", IDOK), s.ClosedResult = IDOK;
        break;
    }
    // A box the user can only answer yes or no, or abort, retry or ignore, does not close on Escape.
    s.EscEnabled = s.ClosedResult != 0;
    // The requested index is clamped to the last button: 0x200 with a lone OK asks for index 2 and
    // gets 0.
    s.Focused = std::min(int((Flags >> 8) & 0x0F), int(s.Buttons.size()) - 1);
    s.Picture = Flags & 0xF0;
    return s;
}

// Builds the box from the spec, shows it and translates the returned caption back into the
// button's number.
int ShowAppMessageBoxForm(const QString& Text, const QString& Caption, int Flags) {
    // Widgets need a full QApplication; without one nothing is shown and the answer is 0, which no
    // button gives.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
    const TAppMessageBoxSpec s = AppMessageBoxSpec(Flags);
    TMessageBoxButtonArray buttons;
    for (int i = 0; i < s.Buttons.size(); ++i)
        buttons.push_back(TMessageBoxButton::Create(s.Buttons[i], false, i == s.Focused, true));
    // Stays null, so the box has no picture, when the icons module is absent or the flags name no
    // known picture.
    const QImage* image = nullptr;
    if (TIconsModule* icons = IconsModule()) {
        switch (s.Picture) {
        case 0x10:
            image = icons->Error;
            break;
        case 0x20:
            image = icons->Question;
            break;
        case 0x30:
            image = icons->Warning;
            break;
        case 0x40:
            image = icons->Info;
            break;
        default:
            break;
        }
    }
    QObject* owner = QApplication::activeWindow();
    const QString r = TMessageBoxForm::Show(owner, Caption, Text, image, buttons, -1, -1, s.EscEnabled);
    // The form answers with the caption, so captions within one box must differ. A text that
    // matches none means the box was closed without a button.
    const qsizetype i = s.Buttons.indexOf(r);
    return i < 0 ? s.ClosedResult : s.Results[i];
}

namespace shell_handlers {

// One progress frame at a time, over the window of the import's caller.
QPointer<TWorkImportFrame> gImportFrame;
// Both are QPointers, so they turn null by themselves when Qt destroys the window or the frame
// with it, and the next call starts afresh.
QPointer<QWidget> gImportFrameOwner;

// Gives the current frame, or makes one if asked to. The result is null when there is no frame and
// either Create is false or no owner window is known, so callers must check it.
TWorkImportFrame* ImportFrame(bool Create) {
    if (!gImportFrame && Create && gImportFrameOwner) {
        gImportFrame = new TWorkImportFrame(gImportFrameOwner);
        // A first range of 0 to 100, used until WorkImportProgress sets the maximum to its own
        // count.
        gImportFrame->ProgressBar()->SetMax(100);
    }
    return gImportFrame;
}

// Runs on the frame's thread: at once there, queued from an import that runs elsewhere.
void OnFrameThread(std::function<void()> Action) {
    // With no application there is no thread to show anything on, so the action is dropped.
    if (!qApp) return;
    // A queued action runs after the caller has moved on, so actions must capture their data by
    // value and never by reference.
    if (QThread::currentThread() == qApp->thread())
        Action();
    else
        QMetaObject::invokeMethod(qApp, std::move(Action), Qt::QueuedConnection);
}

} // namespace shell_handlers

void InstallDataBaseImportHooks(TDataBaseModule& Module) {
    using namespace shell_handlers;
    // A reference to the module's own table: the assignments below take effect in the module
    // directly.
    TDataBaseImportHooks& h = Module.ImportHooks();
    h.ShowImportReport = [](QObject* Owner, const TImportRecordResultArray& Results,
                            QStringList& OverrideList) {
        return TImportOldRycoRaportForm::ShowFormModal(Owner, Results, OverrideList);
    };
    h.WorkImportFrame = [](QObject* Owner, bool Visible, int Position) {
        // The window is looked up on the calling thread, then held weakly, since it may be gone by
        // the time a queued action runs.
        QPointer<QWidget> owner = TFormInternal::FindFormByOwner(Owner);
        OnFrameThread([owner, Visible, Position] {
            // A found owner replaces the remembered one. Without one the previous owner stays, and
            // the active window serves only when nothing is remembered.
            if (owner)
                gImportFrameOwner = owner;
            else if (!gImportFrameOwner)
                gImportFrameOwner = QApplication::activeWindow();
            if (!Visible) {
                // Deleting null does nothing, so hiding twice is harmless. The QPointer clears
                // itself, while the owner stays remembered for the next frame.
                delete gImportFrame.data();
                return;
            }
            if (TWorkImportFrame* f = ImportFrame(true)) {
                f->ProgressBar()->SetValue(float(Position));
                f->show();
                f->raise();
                // Paints at once: an import running on this thread holds up the event loop, and an
                // ordinary update would wait for it.
                f->repaint();
            }
        });
    };
    // Can also create the frame, provided an earlier WorkImportFrame call left an owner window.
    h.WorkImportProgress = [](const QString& Caption, unsigned Index, unsigned Count) {
        OnFrameThread([Caption, Index, Count] {
            TWorkImportFrame* f = ImportFrame(true);
            if (!f) return;
            f->FileTitle()->SetText(Caption);
            // An empty import reports a count of 0; the floor of 1 keeps the range from being
            // empty.
            f->ProgressBar()->SetMax(float(std::max(Count, 1u)));
            f->ProgressBar()->SetValue(float(Index));
            f->show();
            f->raise();
            f->repaint();
        });
    };
    // User input is handled here too, so other handlers may run in the middle of an import step.
    h.ProcessMessages = [] { QCoreApplication::processEvents(); };
}

void InstallClipboardHandlers() {
    platform::TShellServices& s = platform::ShellServices();
    s.SetClipboardText = [](const QString& Text) {
        // False tells the core that the text was not stored.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
        QGuiApplication::clipboard()->setText(Text);
        return true;
    };
    s.GetClipboardText = []() -> QString {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
        return QGuiApplication::clipboard()->text();
    };
}

void InstallControlKitHandlers() {
    platform::TShellServices& s = platform::ShellServices();
    s.MessageBox = ShowAppMessageBoxForm;
    s.OpenUrl = [](const QUrl& Url) { return QDesktopServices::openUrl(Url); };
    s.SetCursor = shell_handlers::SetCursor;
    s.GetCursor = [] { return shell_handlers::gCursor; };
    InstallClipboardHandlers();
    s.IsKeyDown = shell_handlers::IsKeyDown;
    // The help-file module opens its pages in the program's browser windows.
    TCoreFactories& f = CoreFactories();
    // The earlier factory is copied before its slot is overwritten, and the wrapper calls that
    // copy. Calling through the slot instead would recurse without end.
    auto made = f.Modules[TCoreModuleKind::cmHelpFile];
    f.Modules[TCoreModuleKind::cmHelpFile] = [made](TCore& C) -> std::shared_ptr<void> {
        std::shared_ptr<void> m = made ? made(C) : std::make_shared<THelpFileModule>();
        // The pointer arrives untyped, so the static_cast holds only if the factory for this kind
        // stored a THelpFileModule. A factory that returns null passes through without hooks.
        if (m) InstallBrowserWindowHooks(*static_cast<THelpFileModule*>(m.get()));
        return m;
    };
    // The database module's error boxes.
    auto db = f.DataBase;
    // Unlike the help file there is no default to build, so an empty database factory stays empty.
    if (db)
        f.DataBase = [db](TCore& C) -> std::shared_ptr<IDataBaseModule> {
            std::shared_ptr<IDataBaseModule> m = db(C);
            // Only a TDataBaseModuleRoad that already has its module gets the hooks; any other
            // implementation is returned as made.
            if (auto* road = dynamic_cast<TDataBaseModuleRoad*>(m.get()); road && road->Module()) {
                TDataBaseModule* module = road->Module();
                TDataBaseModuleHooks& h = module->Hooks();
                // The path form receives the number of databases already in the settings, counted
                // when the hook is called and not when it is installed.
                h.GetDBPath = [module] {
                    return TDBPathForm::GetDBPath(QApplication::activeWindow(),
                                                  module->Settings().DataBaseSettngItemList().Count());
                };
                h.ShowSettingsDBTab = [](QObject* Owner) { TSettingsForm::ShowFormModalFocusDBTab(Owner); };
                // The two flags change places on the way: the hook takes TryAgain before Settings,
                // the form takes Settings before TryAgain. Both are bool, so the compiler would
                // not notice a mix-up.
                h.ShowDataBaseError = [](QObject* Owner, const QString& Caption, bool TryAgain, bool Settings,
                                         const QString& Text) {
                    return TMessageBoxForm::ShowDataBaseError(Owner, Caption, Text, Settings, TryAgain);
                };
                h.MessageBox = [](QObject* Owner, const QString& Caption, TDataBaseMessagePicture Picture,
                                  const QString& Text) {
                    TIconsModule* icons = IconsModule();
                    // Any picture other than error or warning shows the information icon; without
                    // the icons module there is none.
                    const QImage* image = !icons                    ? nullptr
                                          : Picture == dbmp_Error   ? icons->Error
                                          : Picture == dbmp_Warning ? icons->Warning
                                                                    : icons->Info;
                    TMessageBoxForm::Show(
                        Owner, Caption, Text, image,
                        {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
                };
                InstallDataBaseImportHooks(*module);
            }
            return m;
        };
    // The connection needs an existing application, so it is made only if one was created before
    // this call. The browser windows' files are deleted as the event loop ends.
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { DeleteBrowserWindowFiles(); });
}
