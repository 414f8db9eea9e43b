/*
 * Keeps one process-wide lookup function in an atomic pointer, so installing it and calling it
 * from different threads needs no lock.
 */
#include "calc/framework/field_label_hook.h"

#include <atomic>

namespace field_label_hook_cpp {
std::atomic<TAnalyticToFieldNumberFunc> gHook{nullptr};
} // namespace field_label_hook_cpp

void SetAnalyticToFieldNumberHook(TAnalyticToFieldNumberFunc pFunc) {
    field_label_hook_cpp::gHook.store(pFunc);
}

QString ConvertAnalyticToFieldNumber(const QString& pAnalytic) {
    // The pointer is read once, so a hook removed between the test and the call cannot turn into a
    // null call.
    TAnalyticToFieldNumberFunc f = field_label_hook_cpp::gHook.load();
    return f ? f(pAnalytic) : QString();
}
