/*
 * Implements the reference-counted interface through which a host program opens, shows and closes
 * the data window and transfers files. Each public call converts its UTF-16 text and runs a
 * matching Do method inside a guard that turns exceptions into false and a message. Open and Show
 * work on the first window of FRozliczenieFormList, while transfers use a separate window that is
 * kept for the next one. GetRycoPrepIntfsImpl creates the object.
 */
#include "Reduvizuzereri/windows/intfs_impl.h"

#include "Reduvizuzereri/value.h"
#include "Reduvizuzereri/windows/prep_ui.h"
#include "Reduvizuzereri/windows/rozliczenie_form.h"
#include "Reduvizuzereri/windows/select_forms_form.h"

#include <QApplication>
#include <QTimer>

namespace RycoPrep {

unsigned char gApplicationType = 0;
unsigned char gApplicationTestMode = 0;

namespace intfs_impl_cpp {
// A null receiver is allowed, so callers may leave out the error text.
void assign(IRycoPrepText* T, const QString& S) {
    if (T) T->Assign(reinterpret_cast<const char16_t*>(S.utf16()));
}
QString text(const char16_t* T) {
    return T ? QString::fromUtf16(T) : QString();
}
// Runs F, turning any exception into False with its message: nothing crosses the border.
template <class F> bool guarded(F&& Fn, IRycoPrepText* ErrorText) {
    try {
        return Fn();
    } catch (const EPrepError& e) {
        assign(ErrorText, e.Message());
    } catch (const std::exception& e) {
        assign(ErrorText, QString::fromUtf8(e.what()));
    } catch (...) {
        assign(ErrorText, QStringLiteral("Nieznany błąd asystenta danych."));
    }
    return false;
}
// An interface call that answers with an error text: the text starts empty and carries the call's own
// message, or the exception's.
template <class F> bool withErrorText(IRycoPrepText* ErrorText, F&& Do) {
    assign(ErrorText, QString());
    return guarded(
        [&] {
            QString err;
            const bool ok = Do(err);
            // Skipped when Do throws; the guard then writes the exception's message instead.
            assign(ErrorText, err);
            return ok;
        },
        ErrorText);
}
} // namespace intfs_impl_cpp

TRycoPrep_Intfs_Impl::TRycoPrep_Intfs_Impl(intptr_t AppHandle, IRycoPrepEvents* Events)
    : FEvents(Events), FAppHandle(AppHandle) {
    // This reference is given back at the very end of the destructor, so Events stays valid while
    // the windows are being destroyed.
    if (FEvents) FEvents->_AddRef();
    // The windows run in the program's loop; the first tick only marks the start.
    FInitialTimer = new QTimer;
    FInitialTimer->setSingleShot(true);
    FInitialTimer->setInterval(1);
    QObject::connect(FInitialTimer, &QTimer::timeout, FInitialTimer, [this] {
        FStarted = true;
        // The timer cannot be deleted inside its own signal, so it is left to the event loop.
        // Setting the pointer to null keeps the destructor from deleting it a second time.
        FInitialTimer->deleteLater();
        FInitialTimer = nullptr;
    });
    FInitialTimer->start();
}

TRycoPrep_Intfs_Impl::~TRycoPrep_Intfs_Impl() {
    // Windows were given a pointer to this object in newWindow, so they go before anything else is
    // torn down.
    delete FRozliczenieFormForTransfer;
    for (qsizetype i = FRozliczenieFormList.size() - 1; i >= 0; --i)
        delete FRozliczenieFormList[i];
    FRozliczenieFormList.clear();
    // Nothing of this library may wait in the program's queue once it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete FInitialTimer;
    if (FEvents) FEvents->_Release();
}

void TRycoPrep_Intfs_Impl::_Release() {
    // The object deletes itself with the last reference; no member may be touched after that.
    if (--FRefCount == 0) delete this;
}

TRozliczenieForm* TRycoPrep_Intfs_Impl::newWindow() {
    auto* w = new TRozliczenieForm;
    w->SetRycoPrep_Intfs(this);
    return w;
}

bool TRycoPrep_Intfs_Impl::OpenPrepWindow(const char16_t* Data, TRycoPrepID* Form, IRycoPrepText* ErrorText) {
    using namespace intfs_impl_cpp;
    return withErrorText(ErrorText, [&](QString& err) {
        TRycoPrepID id;
        const bool ok = DoOpenPrepWindow(text(Data), id, err);
        // Written even when opening reports false, but not when an exception gets past
        // DoOpenPrepWindow.
        if (Form) *Form = id;
        return ok;
    });
}

// The window ID is ignored; the call acts on the first window in the list.
bool TRycoPrep_Intfs_Impl::ShowPrepWindow(TRycoPrepID, const char16_t* Data, IRycoPrepText* ErrorText) {
    using namespace intfs_impl_cpp;
    return withErrorText(ErrorText, [&](QString& err) { return DoShowPrepWindow(text(Data), err); });
}

bool TRycoPrep_Intfs_Impl::CanClosePrepWindow(TRycoPrepID) {
    // An exception counts as a refusal to close, and no text reports it.
    return intfs_impl_cpp::guarded([&] { return DoCanClosePrepWindow(); }, nullptr);
}

bool TRycoPrep_Intfs_Impl::TransferFile(const char16_t* Data, IRycoPrepText* ErrorText) {
    using namespace intfs_impl_cpp;
    return withErrorText(ErrorText, [&](QString& err) { return DoTransferFile(text(Data), err); });
}

bool TRycoPrep_Intfs_Impl::DoOpenPrepWindow(const QString& XML, TRycoPrepID& PrepID, QString& ErrorText) {
    FRozliczenieFormList.removeAll(nullptr);
    // One window serves all calls: a second Open hands out the existing window's ID and continues
    // as a Show.
    if (!FRozliczenieFormList.isEmpty()) {
        PrepID.FormID = FRozliczenieFormList.first()->property("prepID").toLongLong();
        return DoShowPrepWindow(XML, ErrorText);
    }
    TRozliczenieForm* w = nullptr;
    {
        TBusyCursor busy;
        w = newWindow();
        w->setProperty("prepID", QVariant::fromValue<qint64>(FNextID++));
        FRozliczenieFormList << w;
        PrepID.FormID = w->property("prepID").toLongLong();
    }
    if (!XML.isEmpty()) {
        try {
            w->LoadText(XML);
        } catch (const EPrepError& e) {
            ErrorText = e.Message();
            // The new window is not shown but stays in the list, so the next Open finds it and
            // loads into it. Exceptions of other types pass on to the guard.
            return false;
        }
    }
    w->show();
    PrepMessageBox(
        nullptr, QStringLiteral("Asystent danych PIT"),
        QStringLiteral("To jest PROTOTYP asystenta danych PIT. Może być przydatny do przygotowywania danych "
                       "dla rozliczeń PIT oraz zmiany PIT-28 lub PIT-36L na PIT-36."),
        TBoxIcon::Information, {QStringLiteral("OK")});
    return true;
}

bool TRycoPrep_Intfs_Impl::DoShowPrepWindow(const QString& XML, QString& ErrorText) {
    FRozliczenieFormList.removeAll(nullptr);
    if (FRozliczenieFormList.isEmpty()) {
        ErrorText = QStringLiteral("Brak wskazanego okna asystenta.");
        return false;
    }
    TRozliczenieForm* w = FRozliczenieFormList.first();
    if (w->isMinimized()) w->showNormal();
    w->show();
    // New data would replace what the window holds, so the window is asked first. If it refuses,
    // nothing is loaded and the call still returns true with an empty error text.
    if (!XML.isEmpty() && !w->CanCloseQuery()) return true;
    w->raise();
    w->activateWindow();
    if (!XML.isEmpty()) {
        try {
            w->LoadText(XML);
        } catch (const EPrepError& e) {
            ErrorText = e.Message();
            return false;
        }
    }
    return true;
}

bool TRycoPrep_Intfs_Impl::DoCanClosePrepWindow() {
    FRozliczenieFormList.removeAll(nullptr);
    // With no window left there is nothing to ask and closing is allowed.
    const bool ok = FRozliczenieFormList.isEmpty() || FRozliczenieFormList.first()->CanCloseQuery();
    if (ok) FTerminated = true;
    return ok;
}

bool TRycoPrep_Intfs_Impl::DoTransferFile(const QString& XML, QString& ErrorText) {
    // Empty input fails without an error text.
    if (XML.isEmpty()) return false;
    TRozliczenieForm* w = nullptr;
    {
        TBusyCursor busy;
        if (!FRozliczenieFormForTransfer) {
            FRozliczenieFormForTransfer = newWindow();
        } else {
            // A window kept from an earlier transfer drops its data before the next file is
            // loaded.
            FRozliczenieFormForTransfer->DropData();
        }
        w = FRozliczenieFormForTransfer;
        try {
            w->LoadText(XML);
        } catch (const EPrepError& e) {
            ErrorText = e.Message();
            return false;
        }
    }
    TTransferSelectForms_form* f =
        w->PrepareTransferSelectForms(ModeSet(tm_SelectAllFormuls) | ModeSet(tm_KonversionPIT) |
                                          ModeSet(tm_NoRemovePodzialKwot) | ModeSet(tm_AutoClose),
                                      false);
    // Only the selection form is shown here, not the transfer window. show does not wait, so true
    // means that the selection has opened, not that the transfer is done.
    f->show();
    f->raise();
    f->activateWindow();
    return true;
}

bool GetRycoPrepIntfsImpl(intptr_t AppHandle, IRycoPrepEvents* Events, IRycoPrepIntfs** Intfs,
                          IRycoPrepText* ErrorText) {
    // Cleared before any check, so the caller finds null after each failure.
    if (Intfs) *Intfs = nullptr;
    intfs_impl_cpp::assign(ErrorText, QString());
    if (!Events) {
        intfs_impl_cpp::assign(ErrorText, QStringLiteral("Brak \"Events\""));
        return false;
    }
    // Without a place for the result nothing is created, and the error text stays empty.
    if (!Intfs) return false;
    return intfs_impl_cpp::guarded(
        [&] {
            auto* impl = new TRycoPrep_Intfs_Impl(AppHandle, Events);
            // This reference belongs to the caller, who ends the object's life with _Release.
            impl->_AddRef();
            *Intfs = impl;
            return true;
        },
        ErrorText);
}

} // namespace RycoPrep
