/*
 * Keeps three process-wide tables keyed by class name: registration calls fill them and the
 * lookups read them, so a lookup made before its registration finds nothing.
 */
#include "app/year_classes.h"

#include <QHash>
#include <QSet>

namespace year_classes {
// A function-local static is built on first use, so a registration that runs during static
// initialisation finds its table ready.
QHash<QString, TImportManagerClass>& ImportManagers() {
    static QHash<QString, TImportManagerClass> h;
    return h;
}
QSet<QString>& WindowClasses() {
    static QSet<QString> s;
    return s;
}
QHash<QString, TPodzialKwotItemsFunc>& PodzialKwotItems() {
    static QHash<QString, TPodzialKwotItemsFunc> h;
    return h;
}
} // namespace year_classes

void RegisterImportManagerClass(const QString& Name, TImportManagerClass Factory) {
    year_classes::ImportManagers().insert(Name, std::move(Factory));
}
TImportManagerClass FindImportManagerClass(const QString& Name) {
    return year_classes::ImportManagers().value(Name);
}
void RegisterYearWindowClass(const QString& Name) {
    year_classes::WindowClasses().insert(Name);
}
bool IsYearWindowClassRegistered(const QString& Name) {
    return year_classes::WindowClasses().contains(Name);
}

void RegisterPodzialKwotFormClass(const QString& Name, TPodzialKwotItemsFunc Items) {
    RegisterYearWindowClass(Name);
    year_classes::PodzialKwotItems().insert(Name, std::move(Items));
}
TPodzialKwotItemArray GetPodzialKwotItems(const QString& Name, TMainFormBase* MainForm) {
    // An unknown name yields an empty std::function, and calling that would throw
    // std::bad_function_call.
    const TPodzialKwotItemsFunc f = year_classes::PodzialKwotItems().value(Name);
    return f ? f(MainForm) : TPodzialKwotItemArray{};
}
