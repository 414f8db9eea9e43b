#include "app/rycoprep_module.h"

#include "app/core.h"
#include "app/main_form_base.h"
#include "base/exception.h"

#include <atomic>

namespace rycoprep_module_cpp {
QString& LibraryFileName() {
    static QString name = QStringLiteral("libRycoZubPrep.so");
    return name;
}

// The core's side for the plug-in; it lives as long as the program.
class TCoreRycoPrepEvents : public IRycoPrepEvents {
public:
    void _AddRef() override { ++FCount; }
    void _Release() override { --FCount; }
    bool NewRozliczenieFromXML(const char16_t* XML, int64_t* WindowHandle,
                               IRycoPrepText* ErrorText) override {
        qint64 handle = 0;
        QString error;
        bool ok = false;
        try {
            ok =
                Core && Core->NewRozliczenieFromXML(XML ? QString::fromUtf16(XML) : QString(), handle, error);
            // The plug-in activates the window by its native id.
            if (ok)
                if (TMainFormBase* w = Core->MainFormByWindowsHandle(handle); w && w->NativeWindowId())
                    handle = w->NativeWindowId();
        } catch (const ERycoError& e) {
            error = e.Message();
        } catch (...) {
            error = QStringLiteral("Nie udało się otworzyć rozliczenia.");
        }
        if (WindowHandle) *WindowHandle = handle;
        if (ErrorText) ErrorText->Assign(reinterpret_cast<const char16_t*>(error.utf16()));
        return ok;
    }

private:
    std::atomic<int> FCount{0};
};
} // namespace rycoprep_module_cpp

IRycoPrepEvents* CoreRycoPrepEvents() {
    static rycoprep_module_cpp::TCoreRycoPrepEvents events;
    return &events;
}

void TRycoPrepModule::SetLibraryFileName(const QString& FileName) {
    rycoprep_module_cpp::LibraryFileName() =
        FileName.isEmpty() ? QStringLiteral("libRycoZubPrep.so") : FileName;
}

TRycoPrepModule::TRycoPrepModule(IRycoPrepEvents* Events) : FEvents(Events) {
    if (FEvents) FEvents->_AddRef();
    AfterConstruction();
}

TRycoPrepModule::~TRycoPrepModule() {
    FreeLibrary();
    if (FEvents) FEvents->_Release();
}

QString TRycoPrepModule::GetDLLFileName() {
    return rycoprep_module_cpp::LibraryFileName();
}

void TRycoPrepModule::FreeLibrary() {
    // The plug-in's interface goes before its code.
    if (FIntfs) {
        IRycoPrepIntfs* i = FIntfs;
        FIntfs = nullptr;
        i->_Release();
    }
    TDLLBaseModule::FreeLibrary();
}

IRycoPrepIntfs* TRycoPrepModule::GetRycoPrepIntfs() {
    if (FIntfs) return FIntfs;
    std::remove_pointer_t<TGetRycoPrepIntfs>* get = nullptr;
    if (!BindExport(QStringLiteral("GetRycoPrepIntfs"), get) || !get)
        throw ERycoError(QStringLiteral("Nie znaleziono metody: GetRycoPrepIntfs"));
    TRycoPrepText error;
    IRycoPrepIntfs* intfs = nullptr;
    if (!get(0, FEvents, &intfs, &error)) {
        if (intfs) intfs->_Release();
        throw ERycoError(QStringLiteral("Błąd inicjalizacji interfejsu GetRycoPrepIntfs: ") + error.FText);
    }
    FIntfs = intfs;
    if (!FIntfs)
        throw ERycoError(QStringLiteral("Błąd inicjalizacji interfejsu GetRycoPrepIntfs: ") + error.FText);
    return FIntfs;
}
