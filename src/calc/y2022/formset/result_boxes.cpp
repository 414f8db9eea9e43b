#include "calc/y2022/formset/result_boxes.h"

namespace Ex2022::UPITClasses {

std::optional<Currency> SumaPol(std::initializer_list<TPFKwotowe*> pPola) {
    std::optional<Currency> suma;
    for (TPFKwotowe* p : pPola) {
        if (!p || p->GetEmpty())
            continue;
        suma = suma.value_or(Currency()) + p->GetValue();
    }
    return suma;
}

} // namespace Ex2022::UPITClasses
