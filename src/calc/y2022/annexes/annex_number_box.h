#pragma once
// The number box of an annex whose number is its position in its list (PIT/B, PIT/DS): typed numbers that
// differ from the position, a missing number (check-all) and numbers of more than two digits are reported.

#include "calc/framework/calc_messages.h"
#include "calc/framework/number_boxes.h"
#include "calc/y2022/formset/identification_context.h"

template <class TZal> class TNrZalacznikaWLiscie : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    int32_t Max() override { return 2147483647; }
    int32_t Min() override { return -2147483647; }
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        if (TZal* z = GetContextClass<TZal>())
            if (const int n = z->NumerWLiscie(); n > 0) SetValue(n);
    }
    void DoCheckErrors() override {
        TABSLiczba::DoCheckErrors();
        if (GetEmpty()) {
            if (GetIsCheckAllErrors())
                AddErr(errLow, Ex2022::Komunikat(QStringLiteral("Nie podano numeru załącznika.")));
        } else if (GetValue() >= 100) {
            AddErr(errLow, Ex2022::Komunikat(
                               QStringLiteral("W poz. ") + NumerPola() +
                               QStringLiteral(" tekst jest zbyt długi. Maksymalna długość tekstu to 2 zn.")));
        }
    }
    TError* ValueNotEqualMessage() override {
        if (GetEmpty()) return nullptr;
        return new TError(errHigh, Ex2022::Komunikat(QStringLiteral(
                                       "Zawartość pola jest niezgodna z obliczonym numerem.")));
    }
};
