/*
 * Writes the values an extension sends back as JSON into the boxes of a form and returns the
 * recalculated ones. Notify brings the call to the UI thread and catches errors; Apply matches the
 * fields to boxes, has the user asked about filed forms, then writes, calculates and refreshes. If
 * the user chooses a copy, ApplyToCopy does the writing there instead. Both end in Answer, which
 * builds its reply with CreateJSON. The form is held by a plain pointer, so LiveFormul has to be
 * asked again after each question, during which the form may go.
 */
#include "ui/formview/rycozub_ext_callback_event_field.h"

#include "ui/formview/sent_form_guard.h"

#include "app/core.h"
#include "app/ext_json.h"
#include "app/plugins_module.h"
#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

TRycoZubExtCallbackEvent_Field* TRycoZubExtCallbackEvent_Field::Create(TPITFormul* PITFormul,
                                                                       TMainFormBase* MainForm) {
    auto* r = new TRycoZubExtCallbackEvent_Field(PITFormul, MainForm);
    r->_AddRef();
    return r;
}

TRycoZubExtCallbackEvent_Field::TRycoZubExtCallbackEvent_Field(TPITFormul* PITFormul, TMainFormBase* MainForm)
    : FPITFormul(PITFormul), FMainForm(MainForm), FWindow(dynamic_cast<QWidget*>(MainForm)) {}

TRycoZubExtCallbackEvent_Field::~TRycoZubExtCallbackEvent_Field() = default;

// The result of the atomic decrement itself is tested, so only one of several releasing threads
// sees zero and deletes.
void TRycoZubExtCallbackEvent_Field::_Release() {
    if (--FRefCount == 0) delete this;
}

// Offers no other interface, but clears the caller's pointer so that it is not left with an old
// value.
bool TRycoZubExtCallbackEvent_Field::QueryInterface(const char16_t* IID, void** Obj) {
    if (!Obj) return false;
    *Obj = nullptr;
    return false;
}

QString TRycoZubExtCallbackEvent_Field::CreateJSON(IRycoZubExtField* RycoZubExtField, TPITFormul* PITFormul) {
    TExtJSONDocument<TFieldsJSON> doc;
    if (!RycoZubExtField || !PITFormul || !PITFormul->DataTransferForm()) return doc.AsJSON();
    TFieldsJSON fields = doc.Object();
    // Only this side is put in upper case, so an extension has to give its symbol in capitals to
    // be matched.
    const QString symbol = PITFormul->FormulName().Symbol.toUpper();
    const int n = RycoZubExtField->GetFormulCount();
    for (int i = 0; i < n; ++i) {
        TAdopted<IRycoZubExtFieldFormul> entry(RycoZubExtField->GetFormul(i));
        if (!entry.P || ExtString(entry.P->GetSymbol()) != symbol) continue;
        // Only the first entry of the form's symbol.
        const int count = entry.P->GetAnalyticCount();
        for (int f = 0; f < count; ++f) {
            const QString analytic = ExtString(entry.P->GetAnalytic(f));
            TIntfPtr<IDataTransferItem> item = PITFormul->DataTransferForm()->FindItemByAnalytic(analytic);
            // A box the form does not have is left out of the JSON.
            if (item) WriteFieldJSON(fields.AddField(), item.Get());
        }
        break;
    }
    return doc.AsJSON();
}

TPITFormul* TRycoZubExtCallbackEvent_Field::LiveFormul() const {
    // FWindow turns null when the widget is destroyed, while FMainForm would dangle, so it is
    // tested first.
    if (!FWindow || !FMainForm || !FMainForm->RozliczenieCore()) return nullptr;
    TRozliczenie* r = FMainForm->RozliczenieCore()->Rozliczenie();
    // The settlement is asked whether it still holds this pointer before the form itself is used.
    return r && r->HoldsFormul(FPITFormul) ? FPITFormul : nullptr;
}

void TRycoZubExtCallbackEvent_Field::Notify(IRycoZubExt* Extension, const char16_t* JSON) {
    const QString text = ExtString(JSON);
    // Keeps the object alive if the extension gives up its own count while the reply is being
    // applied.
    _AddRef();
    // Errors are caught inside the lambda because it may run from Qt's event loop, which
    // exceptions must not pass through.
    const auto run = [this, Extension, text] {
        try {
            Apply(Extension, text);
        } catch (const std::exception& e) {
            qWarning().noquote() << "Rozszerzenie pola: błąd odpowiedzi:" << e.what();
        } catch (...) {
            qWarning().noquote() << "Rozszerzenie pola: błąd odpowiedzi.";
        }
    };
    // On the UI thread the call is made directly: a blocking queued call to one's own thread would
    // deadlock.
    if (QThread::currentThread() == qApp->thread())
        run();
    else if (FWindow)
        QMetaObject::invokeMethod(FWindow, run, Qt::BlockingQueuedConnection);
    // May delete the object, so nothing follows it.
    _Release();
}

namespace rycozub_ext_callback_event_field_cpp {

// The extension's answer: its boxes of the form as they now stand.
void Answer(IRycoZubExt* Sender, TPITFormul* Formul) {
    if (!Sender) return;
    TAdopted<IRycoZubExtInfo> info(Sender->GetInfo());
    void* field = nullptr;
    // An extension that does not offer IRycoZubExtField gets no reply.
    if (info.P && info.P->QueryInterface(IRycoZubExtField::IID, &field) && field) {
        TAdopted<IRycoZubExtField> f(static_cast<IRycoZubExtField*>(field));
        Sender->SetResult(ExtText(TRycoZubExtCallbackEvent_Field::CreateJSON(f.P, Formul)));
    }
}

// The copy the question opened (the window last made) takes the values of the form's boxes.
bool ApplyToCopy(TMainFormBase* Window, IRycoZubExt* Sender, TPITFormul* Formul,
                 const std::vector<std::pair<TFieldJSON, TIntfPtr<IDataTransferItem>>>& Found) {
    TMainFormBase* copy = Core && !Core->MainFormList().empty() ? Core->MainFormList().back() : nullptr;
    TRozliczenie* r =
        copy && copy != Window && copy->RozliczenieCore() ? copy->RozliczenieCore()->Rozliczenie() : nullptr;
    // The form's path in the original settlement is used to find its counterpart in the copy.
    // Without one nothing is written and the result is false.
    TPITFormul* own = FormulAtPath(r, FormulPath(Formul));
    IDataTransferForm* form = own ? own->DataTransferForm() : nullptr;
    if (!form) return false;
    // The items in Found belong to the original form and only lend their analytic here; values go
    // to the copy's own items.
    for (const auto& [field, item] : Found)
        if (TIntfPtr<IDataTransferItem> there = form->FindItemByAnalytic(item->GetAnalytic()))
            ApplyFieldJSON(field, there.Get());
    // Same order as in Apply: the undo state is saved once, after all the boxes are written, and
    // the calculation follows.
    own->SetIsNew(false);
    r->SaveUndoRedoState(false, QString());
    r->Calculate();
    copy->RozliczenieCore()->UpdateControls();
    Answer(Sender, own);
    return true;
}

} // namespace rycozub_ext_callback_event_field_cpp

bool TRycoZubExtCallbackEvent_Field::Apply(IRycoZubExt* Sender, const QString& JSON) {
    TPITFormul* formul = LiveFormul();
    if (!formul || !formul->DataTransferForm()) return false;
    TExtJSONDocument<TFieldsJSON> doc;
    if (!doc.Load(JSON)) return false;
    TFieldsJSON fields = doc.Object();
    // The boxes found first: nothing is asked or written when none is.
    std::vector<std::pair<TFieldJSON, TIntfPtr<IDataTransferItem>>> found;
    for (int i = 0; i < fields.FieldCount(); ++i) {
        TFieldJSON f = fields.GetField(i);
        // Fields whose value is not a JSON object are passed over.
        if (!f.Value() || f.Value()->Kind != TExtJSONValue::TKind::Object) continue;
        TIntfPtr<IDataTransferItem> item = formul->DataTransferForm()->FindItemByAnalytic(f.Analytic());
        if (item) found.emplace_back(f, item);
    }
    if (found.empty()) return false;
    // An e-filed form is written only when the user goes on editing this settlement; a copy chosen at the
    // question takes the values instead.
    const int go = FMainForm->CanEditSentFormul(QStringLiteral("M"), formul, nullptr);
    // 0 means that a copy was chosen and 1 that editing goes on here; with any other answer
    // nothing is written.
    if (go == 0) return rycozub_ext_callback_event_field_cpp::ApplyToCopy(FMainForm, Sender, formul, found);
    if (go != 1) return false;
    // The question may have stayed open for long, and the form may have gone meanwhile.
    formul = LiveFormul();
    if (!formul) return false;
    // And so is one the values reach through the person's synchronised data.
    for (auto& [field, item] : found) {
        // Fields with sumators are not tried for their reach.
        if (field.SumatorCount() > 0) continue;
        const int go =
            AskFiledReached(formul, item->GetAnalytic(), field.InputValue(), [this](TPITFormul* F) {
                return FMainForm->CanEditSentFormul(QStringLiteral("M"), F, nullptr);
            });
        // The form is looked up again after each field, as these questions too may outlast it. All
        // of them come before the first write, so a refusal leaves every box as it was.
        if (go != 1 || !(formul = LiveFormul())) return false;
    }
    TRozliczenieCore* core = FMainForm->RozliczenieCore();
    TRozliczenie* r = formul->Rozliczenie();
    // The former value is put back, not simply false, so a lock set by a caller further up stays
    // in force. The catch does the same before passing the error on.
    const bool locked = core->FLockFormulControl;
    core->FLockFormulControl = true;
    try {
        for (auto& [field, item] : found)
            ApplyFieldJSON(field, item.Get());
    } catch (...) {
        core->FLockFormulControl = locked;
        throw;
    }
    core->FLockFormulControl = locked;
    formul->SetIsNew(false);
    if (r) {
        r->SaveUndoRedoState(false, QString());
        r->Calculate();
    }
    // Comes after the calculation and with the lock back at its former value, so the controls take
    // the final figures.
    core->UpdateControls();
    rycozub_ext_callback_event_field_cpp::Answer(Sender, formul);
    return true;
}
