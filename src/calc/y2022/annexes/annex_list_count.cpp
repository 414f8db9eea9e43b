/*
 * Fills an annex's count box from the length of the list the annex stands in, reports it missing
 * in check-all mode and supplies the finding for a typed count that differs.
 */
#include "calc/y2022/annexes/annex_list_count.h"

#include "calc/framework/form_bases.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"

using Ex2022::Komunikat;

TLiczbaZalacznikowListy::TLiczbaZalacznikowListy(TFormNode* AParent, const QString& ACaption, bool AEnabled,
                                                 const QString& pSymbol)
    : TPFNumeryczne(AParent, ACaption, AEnabled), FSymbol(pSymbol) {}

void TLiczbaZalacznikowListy::DoCalculate() {
    TPFNumeryczne::DoCalculate();
    // On other returns the box keeps what the base calculation left.
    if (!PITBZeznanieSkala(this) && !PITBZeznanie36L(this)) return;
    // The count comes from the list holding the enclosing annex. With no annex above the box, or a
    // parent that is no list, nothing is written.
    auto* z = GetContextClass<TZalacznikKogoData>();
    if (auto* l = z ? dynamic_cast<TFormulDataList*>(z->Parent()) : nullptr) SetValue(l->Count());
}

void TLiczbaZalacznikowListy::DoCheckErrors() {
    TPFNumeryczne::DoCheckErrors();
    if (GetEmpty() && GetIsCheckAllErrors())
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano łącznej liczby składanych "
                                                "załączników ") +
                                 FSymbol + u'.'));
}

TError* TLiczbaZalacznikowListy::ValueNotEqualMessage() {
    // An empty box gives no mismatch; DoCheckErrors reports it as missing instead.
    if (GetEmpty()) return nullptr;
    return new TError(errHigh, Komunikat(QStringLiteral("Podano liczbę składanych załączników ") + FSymbol +
                                         QStringLiteral(" niezgodną z ilością faktycznie "
                                                        "załączonych.")));
}
