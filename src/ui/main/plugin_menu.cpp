/*
 * Adds menu items for the menu-kind entries of the loaded extension libraries and answers the
 * requests a running extension sends back. A click goes through the window's guard to Run, which
 * hands the extension a callback object holding a settlement of its own. The extension then calls
 * Notify with a JSON request; Answer writes the boxes, recalculates and replies with the same
 * boxes. Extension objects are reference counted by hand, and work on the settlement is brought to
 * the UI thread.
 */
#include "ui/main/plugin_menu.h"

#include "app/core.h"
#include "app/ext_json.h"
#include "app/plugins_module.h"
#include "app/rozliczenie_core.h"
#include "calc/framework/text_values.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/data_transfer_set.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QThread>

namespace plugin_menu_cpp {
Q_LOGGING_CATEGORY(lcPluginMenu, "ryco.plugins.menu")

template <class T> struct TReleased {
    // Takes over a reference the caller already owns: construction adds none and destruction gives
    // back one. Null is allowed.
    T* P;
    explicit TReleased(T* Value) : P(Value) {}
    ~TReleased() {
        if (P) P->_Release();
    }
    // A copy would give the same reference back twice.
    TReleased(const TReleased&) = delete;
    TReleased& operator=(const TReleased&) = delete;
};

// An item without info counts as kind 0, which AddPluginMenuItems compares with the menu kind like
// any other.
uint8_t KindOf(IRycoZubIntfItem* Item) {
    TReleased<IRycoZubExtInfo> info(Item->GetInfo());
    return info.P ? info.P->GetKind() : 0;
}
} // namespace plugin_menu_cpp

using namespace plugin_menu_cpp;

TPluginsModule* CorePluginsModule() {
    return Core ? static_cast<TPluginsModule*>(Core->Module(TCoreModuleKind::cmPlugins).get()) : nullptr;
}

// ----- menu item -----

TPluginMenuItem::TPluginMenuItem(QObject* AOwner, TMainFormBase* MainForm, IRycoZubIntfItem* RycoZubIntfItem)
    : uComponents::TMenuItem(AOwner), FMainForm(MainForm), FRycoZubIntfItem(RycoZubIntfItem) {
    // AddPluginMenuItems gives its own reference back at the end of each loop turn, so the menu
    // item needs this one; the destructor returns it.
    FRycoZubIntfItem->_AddRef();
    SetText(ExtString(FRycoZubIntfItem->GetCaption()));
}

TPluginMenuItem::~TPluginMenuItem() {
    FRycoZubIntfItem->_Release();
}

void TPluginMenuItem::Run() {
    TReleased<IRycoZubExt> ext(FRycoZubIntfItem->GetExt());
    if (!ext.P) return;
    // Create hands over one reference, dropped when Run ends. An extension that goes on using the
    // callback after Execute has to hold a reference itself.
    TReleased<TRycoZubExtCallbackEvent_Menu> callback(TRycoZubExtCallbackEvent_Menu::Create(FMainForm));
    auto* window = dynamic_cast<QWidget*>(FMainForm);
    const intptr_t app = window ? intptr_t(window->window()->winId()) : 0;
    ext.P->Execute(app, intptr_t(FMainForm->WindowsHandle()), u"", callback.P);
}

void AddPluginMenuItems(TMainFormBase* MainForm, uComponents::TMenuItem* Menu,
                        const std::function<void(const std::function<void()>&)>& Guard) {
    TPluginsModule* m = CorePluginsModule();
    if (!m || !Menu) return;
    for (const auto& lib : m->Plugins()) {
        IRycoZubIntfList* list = lib->RycoZubIntfList();
        const int n = list->GetCount();
        for (int i = 0; i < n; ++i) {
            TReleased<IRycoZubIntfItem> item(list->GetItem(i));
            if (!item.P || KindOf(item.P) != cRycoZubExtKindMenu) continue;
            auto* mi = new TPluginMenuItem(nullptr, MainForm, item.P);
            // Numbered by the items already in the menu, whatever their origin: with four present,
            // the new one is miPlugin4.
            mi->setObjectName(QStringLiteral("miPlugin%1").arg(Menu->Items().size()));
            // The item is also the connection's context, so the connection ends with it. Guard is
            // captured by value because the parameter is a reference that need not outlive this
            // call.
            QObject::connect(mi, &QAction::triggered, mi, [mi, Guard] { Guard([mi] { mi->Run(); }); });
            Menu->AddItem(mi);
        }
    }
}

// ----- callback -----

TRycoZubExtCallbackEvent_Menu* TRycoZubExtCallbackEvent_Menu::Create(TMainFormBase* MainForm) {
    auto* c = new TRycoZubExtCallbackEvent_Menu(MainForm);
    c->_AddRef();
    return c;
}

TRycoZubExtCallbackEvent_Menu::TRycoZubExtCallbackEvent_Menu(TMainFormBase* MainForm)
    : FWindow(dynamic_cast<QWidget*>(MainForm)), FMainForm(MainForm) {
    // A settlement of one taxpayer of the window's controller, shown nowhere.
    FRozliczenie = std::make_unique<TRozliczenie_2022>(MainForm->RozliczenieCore(), rrPodatnika);
    // It goes with its window's controller: a callback kept longer answers nothing.
    if (Core)
        Core->OnRemoveMainForm().Add(
            [this](void* Sender) {
                // The event is raised with the window as sender, so the removal of another window
                // must leave this callback alone.
                if (Sender != FMainForm) return;
                FRozliczenie.reset();
                FMainForm = nullptr;
            },
            this);
}

TRycoZubExtCallbackEvent_Menu::~TRycoZubExtCallbackEvent_Menu() {
    // The handler was registered under this pointer and captures it; left in place, it would run
    // on a destroyed object.
    if (Core) Core->OnRemoveMainForm().Remove(this);
}

void TRycoZubExtCallbackEvent_Menu::_Release() {
    // The counter is atomic, so when several threads release at once just one of them sees zero
    // and goes on to delete.
    if (--FRefCount > 0) return;
    // The private settlement lives on the UI thread and goes there.
    if (QThread::currentThread() == qApp->thread())
        delete this;
    else
        QMetaObject::invokeMethod(
            qApp, [this] { delete this; }, Qt::QueuedConnection);
}

bool TRycoZubExtCallbackEvent_Menu::QueryInterface(const char16_t*, void** Obj) {
    if (Obj) *Obj = nullptr;
    return false;
}

void TRycoZubExtCallbackEvent_Menu::Notify(IRycoZubExt* Extension, const char16_t* JSON) {
    if (!Extension) return;
    const QString request = ExtString(JSON);
    const auto run = [this, Extension, request] {
        // Tested on the UI thread, since the window may close while a call from another thread is
        // still queued.
        if (!FWindow || !FMainForm) return;
        try {
            const QString answer = Answer(request);
            // A null answer means the request could not be served, and the extension gets no
            // result at all.
            if (!answer.isNull()) Extension->SetResult(ExtText(answer));
        } catch (const std::exception& e) {
            qCWarning(lcPluginMenu).noquote() << "Rozszerzenie: błąd odpowiedzi:" << e.what();
        } catch (...) {
            qCWarning(lcPluginMenu).noquote() << "Rozszerzenie: błąd odpowiedzi.";
        }
    };
    // A blocking queued call from the UI thread to itself would wait forever, so there the work
    // runs directly.
    if (QThread::currentThread() == qApp->thread())
        run();
    else if (FWindow)
        QMetaObject::invokeMethod(FWindow, run, Qt::BlockingQueuedConnection);
}

QString TRycoZubExtCallbackEvent_Menu::Answer(const QString& JSON) {
    TExtJSONDocument<TFormulJSON> doc;
    if (!doc.Load(JSON)) return {};
    TFormulJSON request = doc.Object();
    const QString symbol = request.Symbol();
    if (symbol.trimmed().isEmpty() || !FRozliczenie) return {};
    TFormulCollection* c = FRozliczenie->FormulCollections().GetCollectionBySymbol(symbol);
    if (!c) return {};
    // The settlement lives as long as the callback, so a later request for the same symbol
    // continues in the first form with the values already there.
    TPITFormul* formul = c->Count() > 0 ? c->Get(0) : c->AddExternal(kogo_podatnika);
    if (!formul || !formul->DataTransferForm()) return {};
    for (int i = 0; i < request.FieldCount(); ++i) {
        TFieldJSON f = request.GetField(i);
        if (!f.Value()) continue;
        TIntfPtr<IDataTransferItem> item = formul->DataTransferForm()->FindItemByAnalytic(f.Analytic());
        if (item) ApplyField(f, item.Get());
    }
    // Each write takes the short lock of a user's edit, so the last box written would keep its value against
    // its rule (a calculated box asked for without a value would stay empty); the batch is no edit in
    // progress.
    if (IDataTransferSet* set = FRozliczenie->CustomDataTransferSet()) set->RemoveShortLocks();
    FRozliczenie->Calculate();
    return CreateJSON(request, formul);
}

void TRycoZubExtCallbackEvent_Menu::ApplyField(TFieldJSON Field, IDataTransferItem* Item) {
    ApplyFieldJSON(Field, Item);
}

void TRycoZubExtCallbackEvent_Menu::WriteField(TFieldJSON Field, IDataTransferItem* Item) {
    WriteFieldJSON(Field, Item);
}

QString TRycoZubExtCallbackEvent_Menu::CreateJSON(TFormulJSON& FormulJSON, TPITFormul* PITFormul) {
    TExtJSONDocument<TFieldsJSON> answer;
    TFieldsJSON fields = answer.Object();
    // Boxes come in the order of the request, but those not found are left out, so positions in
    // the answer may differ from those in the request.
    for (int i = 0; i < FormulJSON.FieldCount(); ++i) {
        TFieldJSON f = FormulJSON.GetField(i);
        if (!f.Value()) continue;
        TIntfPtr<IDataTransferItem> item = PITFormul->DataTransferForm()->FindItemByAnalytic(f.Analytic());
        if (item) WriteField(fields.AddField(), item.Get());
    }
    return answer.AsJSON();
}
