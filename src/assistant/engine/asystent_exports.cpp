/*
 * Exposes the assistant engine as exported functions that work on UTF-16 text. Both JSON calls go
 * through one runner, which makes a root and a form set, hands the root to a callback and takes
 * both down again, so two calls share neither. Text comes back in buffers allocated here, which
 * the caller passes to the free function. A separate once-guarded step registers the entry points
 * by name.
 */
#include "assistant/engine/asystent_exports.h"

#include "base/exception.h"
#include "platform/export_table.h"
#include "transfer/year/transfer_exports.h"

#include <cstring>
#include <mutex>

namespace asystent_exports_cpp {
// Copies size() units and adds the closing zero itself, so an empty text gives a one-unit buffer
// rather than null. The new[] here pairs with delete[] in FreeAsystentText.
char16_t* NewText(const QString& s) {
    auto* p = new char16_t[static_cast<size_t>(s.size()) + 1];
    std::memcpy(p, s.utf16(), static_cast<size_t>(s.size()) * sizeof(char16_t));
    p[s.size()] = 0;
    return p;
}

void Put(char16_t** pOut, const QString& s) {
    if (pOut) *pOut = NewText(s);
}

QString ErrorText(const std::exception& e) {
    if (auto* r = dynamic_cast<const ERycoError*>(&e)) return r->Message();
    return QString::fromUtf8(e.what());
}

// One run: a new root over a new one-taxpayer set; pRun does the work; the set and the root always go.
bool Run(char16_t** pOut, char16_t** pErr, const std::function<QString(uAstSystem::TAsystent*)>& pRun) {
    if (pOut) *pOut = nullptr;
    if (pErr) *pErr = nullptr;
    QString result, error;
    bool ok = false;
    TIntfPtr<IAsystent> keep;
    uAstSystem::TAsystent* root = nullptr;
    try {
        root = NewAsyNode<uAstSystem::TAsystent>();
        // Holds a counted reference for the whole run; without it, a reference taken and dropped
        // by a callee could bring the count to zero and destroy the root.
        keep = static_cast<IAsystent*>(root);
        root->CreateWebServiceAsystentDialogs();
        IDataTransferSet* set = nullptr;
        CreateDataTransferSet(&set, rrPodatnika);
        TIntfPtr<IDataTransferSet> setRef = TIntfPtr<IDataTransferSet>::Adopt(set);
        if (!setRef) throw ERycoError(QStringLiteral("Nie można utworzyć zestawu formularzy."));
        root->SetZestaw(setRef.Get());
        result = pRun(root);
        ok = true;
    } catch (const std::exception& e) {
        error = ErrorText(e);
    } catch (...) {
        error = QStringLiteral("Nieoczekiwany błąd asystenta.");
    }
    try {
        // Runs after success and failure alike. The set goes first because Reset may destroy the
        // root. A throw here turns a finished run into a failure, while an earlier error text is
        // kept.
        if (root) root->ReleseZestaw();
        keep.Reset();
    } catch (...) {
        if (ok) error = QStringLiteral("Nieoczekiwany błąd asystenta.");
        ok = false;
    }
    Put(pOut, ok ? result : QString());
    if (!ok) Put(pErr, error);
    return ok;
}

QString Text(const char16_t* p) {
    return p ? QString::fromUtf16(p) : QString();
}
} // namespace asystent_exports_cpp

void CreateAsystent(IAsystent** Asystent) {
    if (!Asystent) return;
    // A non-null pointer coming in is taken for a live reference and released, so the caller must
    // set the variable to null before its first use.
    if (*Asystent) (*Asystent)->_Release();
    *Asystent = nullptr;
    try {
        auto* root = NewAsyNode<uAstSystem::TAsystent>();
        root->_AddRef();
        *Asystent = static_cast<IAsystent*>(root);
    } catch (...) {
        *Asystent = nullptr;
    }
}

bool CalculateAsystentJSON(char16_t** JSON, const char16_t* InJSON, bool Details, bool EmptyFields,
                           bool ResultFieldsOnly, char16_t** ErrText) {
    using namespace asystent_exports_cpp;
    const QString in = Text(InJSON);
    return Run(JSON, ErrText, [&](uAstSystem::TAsystent* root) {
        root->SetJSONOutputDetails(Details);
        root->SetJSONOutputEmptyFields(EmptyFields);
        root->SetJSONOutputResultFieldsOnly(ResultFieldsOnly);
        // Updates the root before the input is read and again after it, so the output reflects the
        // values just set.
        root->Update();
        root->SetAsJSON(in);
        root->Update();
        return root->GetAsJSON();
    });
}

bool GetZestawFromAsystentJSON(char16_t** Text, const char16_t* AsystentJSON, char16_t** ErrText) {
    using namespace asystent_exports_cpp;
    // Qualified because the parameter Text hides the helper of that name.
    const QString in = asystent_exports_cpp::Text(AsystentJSON);
    return Run(Text, ErrText, [&](uAstSystem::TAsystent* root) {
        root->Update();
        root->SetAsJSON(in);
        TIntfPtr<IDataTransferSet> set = root->GetZestaw();
        return set ? set->GetAsJSON() : QString();
    });
}

void FreeAsystentText(char16_t* Text) {
    delete[] Text;
}

void RejestrujEksportyAsystenta() {
    static std::once_flag once;
    std::call_once(once, [] {
        using platform::RegisterExportFunction;
        RegisterExportFunction(QStringLiteral("CreateAsystent"), &CreateAsystent);
        RegisterExportFunction(QStringLiteral("CalculateAsystentJSON"), &CalculateAsystentJSON);
        RegisterExportFunction(QStringLiteral("GetZestawFromAsystentJSON"), &GetZestawFromAsystentJSON);
        RegisterExportFunction(QStringLiteral("FreeAsystentText"), &FreeAsystentText);
    });
}
