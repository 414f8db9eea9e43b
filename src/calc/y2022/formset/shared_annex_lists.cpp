/*
 * Creates annexes by class name and appends them to their list, reporting a refusal through the
 * list's last error, which is cleared when an addition starts.
 */
#include "calc/y2022/formset/shared_annex_lists.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/form_registry.h"
#include "calc/y2022/formset/form_set.h"

TFormularz* TListaZalacznikowZRejestru::DodajZRejestru(const QString& pKlasa) {
    SetLastError(0, QString());
    TFormularz* made = TFormRegistry::Create(pKlasa, this, GetKogoDane());
    auto* zal = dynamic_cast<TZalacznik*>(made);
    if (!zal) {
        if (made) {
            // The form was created under this list, so it is detached before it is freed.
            RemoveChild(made);
            made->Free();
        }
        SetLastError(4, QStringLiteral("Nieznany rodzaj załącznika: %1").arg(pKlasa));
        return nullptr;
    }
    // This is the overload that takes an annex. The overrides without arguments lead back to this
    // method and would recurse.
    AddItem(zal);
    zal->InvalidateBranch();
    return zal;
}

TFormularz* TORDZUy::AddORDZU() {
    SetLastError(0, QString());
    // Tested before creation, so a refused second statement leaves the list unchanged.
    if (GetCountWithoutCalcInvok() > 0) {
        SetLastError(2, QStringLiteral("Do formularza można dołączyć tylko jeden załącznik ORD-ZU."));
        return nullptr;
    }
    return DodajZRejestru(QStringLiteral("TORDZU"));
}

TFormNode* TORDZUy::AddItem() {
    return AddORDZU();
}

bool TORDZUy::RemoveItem(int index) {
    const bool wynik = TListaZalacznikowZRejestru::RemoveItem(index);
    if (auto* zestaw = GetContextClass<TZestawFormularzy>()) zestaw->SetToCalculate(true);
    return wynik;
}

TFormularz* TUSPWy::AddUSPW() {
    return DodajZRejestru(QStringLiteral("TUSPW"));
}

TFormNode* TUSPWy::AddItem() {
    return AddUSPW();
}
