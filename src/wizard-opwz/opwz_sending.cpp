/*
 * Carries a wizard's form to the e-form library, asks for its status later and prints the receipt.
 * Sending and asking both reach the library through the main form's active calculation module, so
 * without that module neither starts. During a sending FSendingIntf points at the running library,
 * which lets the window's callback fetch the stored result through FormData. Result texts are
 * lists of entries, and the last entry is read as the newest state.
 */
#include "wizard-opwz/opwz_sending.h"

#include "app/calc_module_ng2022.h"
#include "app/rozliczenie_core.h"
#include "platform/eformzublib/eform_gateway.h"
#include "platform/eformzublib/eformzublib_intf.h"
#include "services/efiling/upo_reader.h"
#include "ui/main/main_form.h"
#include "ui/main/print_form.h"
#include "wizard-opwz/opwz_controls.h"

#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace UOPWZSending {

void PlainMessage(QWidget* Window, const QString& Text) {
    QMessageBox box(QMessageBox::Information, Window ? Window->windowTitle() : QString(), Text,
                    QMessageBox::Ok, Window);
    box.exec();
}

// Takes the three values from the last entry only, so after several attempts the earlier ones are
// passed over. With no entries the lookups run on an empty text.
TWizardResult ReadWizardResult(const QString& Text) {
    const QStringList entries = eformzublib::ResultEntries(Text);
    const QString last = entries.isEmpty() ? QString() : entries.last();
    return {eformzublib::EntryValue(last, QStringLiteral("idRef")),
            eformzublib::EntryValue(last, QStringLiteral("StatusNo")),
            eformzublib::EntryValue(last, QStringLiteral("StatusTx"))};
}

// The three pointers are borrowed: nothing in this class frees them.
TWizardSending::TWizardSending(QWidget* Window, uMainForm::TMainForm* MainForm,
                               IEFormZubLibOnSaveData* Callback)
    : FWindow(Window), FMainForm(MainForm), FCallback(Callback) {}

// FSendingIntf is set only while SendForm runs, so at other times there is nothing to detach here.
// The _Release gives back the reference that QueryInterface took.
TWizardSending::~TWizardSending() {
    // A window freed while the library runs leaves it no callback into freed memory.
    if (FSendingIntf)
        if (void* p = nullptr; FSendingIntf->QueryInterface(IEFormZubLibMainExIntf::IID, &p) == 0 && p) {
            static_cast<IEFormZubLibMainExIntf*>(p)->SetOnSaveDataIntf(nullptr);
            static_cast<IEFormZubLibMainExIntf*>(p)->_Release();
        }
}

// Null when there is no main form, no core, or when the active module is of another type, which
// the dynamic_cast turns into null. Callers have to check it.
TCalcModuleNG2022* TWizardSending::CalcModule() const {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    return core ? dynamic_cast<TCalcModuleNG2022*>(core->ActiveCalcModuleNG()) : nullptr;
}

bool TWizardSending::Send(const QString& Symbol, const QString& Text) {
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    TCalcModuleNG2022* module = CalcModule();
    if (!core || !module) return false;
    // The address library, then the e-form library; freed in the reverse order when the sending ends.
    const std::shared_ptr<void> libraries = core->LoadSendToEdekLibraries();
    // Declared after the libraries, so it is destroyed before them: the adapter must be released
    // while the library code is still loaded.
    TIntfPtr<ISendToEDeklaracjeEx> adapter = module->GetSendToEDeklaracjeIntEx();
    IEFormZubLibMainIntf* intf = adapter ? adapter->Intf() : nullptr;
    void* ex = nullptr;
    // A successful QueryInterface hands over a reference, which the _Release after the sending
    // gives back.
    if (!intf || intf->QueryInterface(IEFormZubLibMainExIntf::IID, &ex) != 0 || !ex) return false;
    auto* lib = static_cast<IEFormZubLibMainExIntf*>(ex);
    // The definition, the callback and the data must all be in place before SendForm, because the
    // result arrives through the callback during that call.
    intf->AddDIGX(Symbol, adapter->GetDIGX(nullptr, Symbol));
    lib->SetOnSaveDataIntf(FCallback);
    intf->AddData(Text);
    // Opens the span in which FormData answers and the destructor detaches the callback; it is
    // closed again as soon as SendForm returns.
    FSendingIntf = intf;
    const bool ok = intf->SendForm(Symbol, FWindow ? intptr_t(FWindow->winId()) : 0) != 0;
    FSendingIntf = nullptr;
    lib->SetOnSaveDataIntf(nullptr);
    lib->_Release();
    return ok;
}

// Outside a sending FSendingIntf is null, so this gives false and leaves Result as it was.
bool TWizardSending::FormData(const QString& ID, QString& Result) const {
    return FSendingIntf && FSendingIntf->GetFormData(ID, Result, 1);
}

void TWizardSending::GetStatus(UOPWZControls::TEdit* NrRef, UOPWZControls::TEdit* Status,
                               UOPWZControls::TEdit* StatusTx, QString& UPO) {
    const QString ref = NrRef->text().trimmed();
    if (ref.isEmpty()) {
        PlainMessage(FWindow,
                     QStringLiteral("Brak numeru referencyjnego. Oświadczenie nie zostało jeszcze wysłany!"));
        return;
    }
    // A blank or unreadable status converts to 0, which passes both checks below and goes straight
    // to the query. 200 ends here, 404 asks the user first, and 301 would be queried without
    // asking.
    const int status = Status->text().trimmed().toInt();
    if (status == 200) {
        PlainMessage(FWindow,
                     QStringLiteral("Oświadczenie zostało przyjęte przez urząd. Nie ma potrzeby ponownego "
                                    "pobierania statusu."));
        return;
    }
    if (status >= 400 && status <= 499) {
        QMessageBox box(
            QMessageBox::Question, FWindow ? FWindow->windowTitle() : QString(),
            QStringLiteral("Oświadczenie zostało odrzucone przez e-Deklaracje. Czy sprawdzić ponownie?"),
            QMessageBox::Yes | QMessageBox::No, FWindow);
        if (box.exec() != QMessageBox::Yes) return;
    }
    TRozliczenieCore* core = FMainForm ? FMainForm->RozliczenieCore() : nullptr;
    TCalcModuleNG2022* module = CalcModule();
    const std::shared_ptr<void> libraries = core ? core->LoadSendToEdekLibraries() : nullptr;
    TIntfPtr<ISendToEDeklaracje> adapter =
        module ? module->GetSendToEDeklaracjeInt() : TIntfPtr<ISendToEDeklaracje>();
    auto proc = adapter ? reinterpret_cast<TReadStatus>(adapter->GetReadStatusProc()) : nullptr;
    // One check for every earlier gap: no main form, no module, no adapter or no procedure all end
    // in a null proc.
    if (!proc) {
        PlainMessage(FWindow, QStringLiteral("Błąd systemowy. Nie znaleziono procedury ReadStatus!"));
        return;
    }
    // The sizes are counted in UTF-16 units: 1 << 20 is 1,048,576 units, or 2 MiB. The buffers
    // start zeroed because fromUtf16 without a length reads up to the first zero, so an untouched
    // buffer reads as empty text.
    std::vector<char16_t> out(size_t(1) << 20, u'\0'), tx(1024, u'\0');
    int32_t no = 0;
    bool ok = false;
    {
        // The library waits for the gateway in a local loop: the window takes no input meanwhile.
        if (FWindow) FWindow->setEnabled(false);
        ok = proc(FWindow ? intptr_t(FWindow->winId()) : 0, reinterpret_cast<const char16_t*>(ref.utf16()),
                  out.data(), int(out.size()), &no, tx.data(), int(tx.size()), 0, 0) != 0;
        if (FWindow) FWindow->setEnabled(true);
    }
    // A failed query leaves the shown status and the stored receipt as they were.
    if (!ok) return;
    Status->SetText(QString::number(no));
    StatusTx->SetText(QString::fromUtf16(tx.data()));
    // A received document's receipt is kept with it, as the sending keeps it.
    const QString entry = QString::fromUtf16(out.data());
    // Any status from 200 to 299 counts, but only with a non-empty UPO value: a 200 without one
    // updates the fields and adds nothing to the receipt text.
    if (no >= 200 && no <= 299 && !eformzublib::EntryValue(entry, QStringLiteral("UPO")).isEmpty())
        UPO = eformzublib::AppendResultEntry(UPO, entry);
}

void TWizardSending::PrintUPO(const QString& UPO) {
    if (UPO.isEmpty()) return;
    TCalcModuleNG2022* module = CalcModule();
    // The module picks the current receipt; when there is no module or it finds none, the last
    // entry stands in.
    QString current = module ? module->ExtractCurrentUPO(UPO) : QString();
    if (current.isEmpty()) {
        const QStringList entries = eformzublib::ResultEntries(UPO);
        if (!entries.isEmpty()) current = entries.last();
    }
    const QString upo = eformzublib::EntryValue(current, QStringLiteral("UPO"));
    const QString xml = eformzublib::EntryValue(current, QStringLiteral("XML"));
    QStringList fields;
    if (!FillUPOFields(&fields, xml, upo, KodyUrzedowSkarbowychText(), QString(), false) || fields.isEmpty())
        return;
    // The "=" is part of the test, so "21=..." is dropped while "211=..." stays. remove_if only
    // moves the kept fields forward; erase then cuts the tail.
    fields.erase(std::remove_if(fields.begin(), fields.end(),
                                [](const QString& f) {
                                    return f.startsWith(QLatin1String("21=")) ||
                                           f.startsWith(QLatin1String("22="));
                                }),
                 fields.end());
    TPrintForm::ShowUPOPrint(FMainForm, fields.join(QStringLiteral("\r\n")));
}

} // namespace UOPWZSending
