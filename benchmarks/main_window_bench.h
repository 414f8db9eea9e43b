#pragma once
// What the main-window benchmarks share: the offscreen application with the program's own year module, and a
// shown main window.

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/dll_base_module.h"
#include "app/utils/utils.h"
#include "import/year/import_registration.h"
#include "platform/settings_store.h"
#include "ryco_bench_paths.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_registration.h"
#include "ui/controls/message_box.h"
#include "ui/main/main_form.h"

#include "bench_app.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

namespace main_window_bench {

struct TEnv {
    QTemporaryDir Dir;
    TEnv() {
        bench_app::App();
        Point();
        // A user who agreed to the licence and switched the one-time notice off: the first start's windows
        // would wait for a person.
        {
            TSettingsModule s;
            s.SetIsLicAccept(true);
            s.SetM0011627(true);
            s.Save();
        }
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
        RejestrujEksportyImportu();
    }
    void Point() {
        platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
        TCore::SetRuntimeFolder(Dir.filePath(QStringLiteral("run")));
        TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
        SetProgramFilePath(QString());
    }
};
// Other benchmarks of the process point the settings and folders elsewhere, or clear them: each use points
// them back here.
inline TEnv& Env() {
    static TEnv e;
    e.Point();
    return e;
}

// Questions of the assistant's topics are answered "Tak" (a scale return is made, the kind is kept); counted.
struct TAnswerer {
    int Asked = 0;
    QTimer Timer;
    TAnswerer() {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            ++Asked;
            if (auto* box = dynamic_cast<TMessageBoxForm*>(m))
                for (QPushButton* b : box->Buttons())
                    if (b->text() == QLatin1String("Tak")) {
                        b->click();
                        return;
                    }
            m->close();
        });
        Timer.start(5);
    }
};

template <class F> void Until(F Done) {
    while (!Done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A window as the program opens it: made, shown, exposed and through its first activation.
inline uMainForm::TMainForm* ShownWindow() {
    auto* w = new uMainForm::TMainForm();
    w->show();
    w->activateWindow();
    Until([w] { return w->windowHandle() && w->windowHandle()->isExposed() && w->WindowCreated(); });
    return w;
}

inline void FreeWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!Core) return;
    const auto left = Core->MainFormList();
    for (::TMainFormBase* w : left)
        delete dynamic_cast<QWidget*>(w);
}

// A settlement of one taxpayer whose XML reaches Bytes: PIT-11 forms with every text and amount box filled.
inline void FillToSize(TRozliczenie* R, qsizetype Bytes) {
    TFormulCollection* pit11 =
        R->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT11_29)].Symbol);
    R->FormulCollections()
        .GetCollectionBySymbol(cFormulSymbols()[size_t(PIT37)].Symbol)
        ->AddExternal(kogo_podatnika);
    int n = 0;
    while (R->GetXML().toUtf8().size() < Bytes && pit11) {
        TPITFormul* f = pit11->AddExternal(kogo_podatnika);
        IDataTransferForm* form = f ? f->DataTransferForm() : nullptr;
        if (!form) break;
        for (int i = 0; i < form->ItemCount(); ++i) {
            TIntfPtr<IDataTransferItem> item = form->GetItem(i);
            if (!item) continue;
            if (item->DataType() == dtt_Currency)
                item->SetAsString(QString::number(1000 + ++n));
            else if (item->DataType() == dtt_Text)
                item->SetAsString(QStringLiteral("Tekst %1").arg(++n));
        }
    }
}

} // namespace main_window_bench
