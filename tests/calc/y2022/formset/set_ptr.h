#pragma once
// A form set owned by a test: freed the way the set frees itself.

#include "calc/y2022/formset/form_set.h"

#include <memory>

struct SetDeleter {
    void operator()(TZestawFormularzy* p) const { p->Free(); }
};
using SetPtr = std::unique_ptr<TZestawFormularzy, SetDeleter>;
