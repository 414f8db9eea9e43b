#pragma once
// The assistant's topic rows and its window's collection classes are tables of the process, read when an
// assistant is built: each benchmark installs exactly the ones it measures before it builds one, whatever an
// earlier benchmark left there.

#include "assistant/engine/asystent.h"
#include "assistant/ui/asystent.h"

#include <initializer_list>

namespace assistant_topics {

inline void Only(std::initializer_list<void (*)()> Rows, std::initializer_list<void (*)()> Classes = {}) {
    ClearAsystentTopicMakers();
    for (void (*r)() : Rows)
        r();
    ClearAsystentCollectionClasses();
    for (void (*c)() : Classes)
        c();
}

} // namespace assistant_topics
