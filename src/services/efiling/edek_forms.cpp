/*
 * Implements the lookups on the lists of queued forms and e-filing definitions, and the taking of
 * errors from their stack. Forms are matched through the form node behind them, definitions
 * through an upper-cased symbol that maps to a position in the item vector.
 */
#include "services/efiling/edek_forms.h"

#include "calc/framework/form_bases.h"
#include "transfer/data_transfer_form.h"

namespace edek_forms_cpp {

// The form node behind a data-transfer form, or none (the receipt form has none).
const TFormNode* FormNodeOf(IDataTransferForm* pForm) {
    auto* own = pForm ? dynamic_cast<TDataTransferForm*>(pForm) : nullptr;
    return own ? own->Form() : nullptr;
}

} // namespace edek_forms_cpp

namespace USendToEDeklaracje {

TRForms::TRForms() = default;
// Defined here, where TFormsList is a complete type, as deleting ChildForms requires.
TRForms::~TRForms() = default;

bool TRForms::IsChildrens() const {
    return ChildForms && ChildForms->Count() > 0;
}

bool TRForms::IsKorekta() const {
    return Form && Form->IsKorekta();
}

bool TFormsList::FindByForm(IDataTransferForm* AForm, int& Index) const {
    Index = -1;
    const TFormNode* node = edek_forms_cpp::FormNodeOf(AForm);
    if (!node) return false;
    for (int i = 0; i < Count(); ++i) {
        const TFormNode* other = edek_forms_cpp::FormNodeOf(Items[size_t(i)]->Form.Get());
        // Node IDs are compared, not pointers, so two transfer objects over the same node match.
        if (other && other->ID() == node->ID()) {
            Index = i;
            return true;
        }
    }
    return false;
}

void TDIGXList::Add(const QString& FormSymbol, const QString& DIGXName, const QStringList& DIGX) {
    const QString key = FormSymbol.toUpper();
    if (auto it = FSort.constFind(key); it != FSort.constEnd()) {
        // Adding a known symbol again replaces its definition in place, so indexes already handed
        // out stay valid.
        FItems[size_t(*it)] = {DIGXName, DIGX};
        return;
    }
    // The count before the append is the new item's index.
    FSort.insert(key, Count());
    FItems.push_back({DIGXName, DIGX});
}

bool TDIGXList::FindByFormSymbol(const QString& AFormSymbol, int& Index) const {
    auto it = FSort.constFind(AFormSymbol.toUpper());
    Index = it == FSort.constEnd() ? -1 : *it;
    return Index >= 0;
}

// Each call removes one error, newest first, so repeated calls until false empty the stack.
bool TErrors::GetLastError(uint32_t& AErrID, QString& AErrText) {
    if (FItems.empty()) {
        AErrID = 0;
        AErrText.clear();
        return false;
    }
    AErrID = FItems.back().errId;
    AErrText = FItems.back().errText;
    FItems.pop_back();
    return true;
}

} // namespace USendToEDeklaracje
