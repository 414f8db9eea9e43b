#include "summary/summary_comparison.h"

#include "summary/summary_converter.h"

#include "app/core.h"

#include <QCoreApplication>

#include <memory>

namespace summary_comparison_cpp {

std::unique_ptr<TPodsumowanieWorkers>& OwnWorkers() {
    static std::unique_ptr<TPodsumowanieWorkers> workers;
    return workers;
}

} // namespace summary_comparison_cpp

TPodsumowanieWorkers& PodsumowanieWorkers() {
    if (Core)
        if (const std::shared_ptr<void> m = Core->Module(TCoreModuleKind::cmPodsumowanie))
            return *static_cast<TPodsumowanieWorkers*>(m.get());
    auto& own = summary_comparison_cpp::OwnWorkers();
    if (!own) {
        own = std::make_unique<TPodsumowanieWorkers>();
        qAddPostRoutine([] { summary_comparison_cpp::OwnWorkers().reset(); });
    }
    return *own;
}
