#pragma once
// One person's menu of addable data, built by the assistant window from the schema's menu items; the menu
// of addable items shows it as a tree.

#include <QString>
#include <memory>
#include <vector>

namespace RycoPrep {

struct TDataDef_MenuItem;

struct TPersonMenuItem {
    QString Text;
    TDataDef_MenuItem* MenuItem = nullptr;
    int Tag = 0;       // the PIT type of a type sub-item, else 0
    QString TagString; // "noFilter" for a type sub-item
    std::vector<std::unique_ptr<TPersonMenuItem>> Items;
};

} // namespace RycoPrep
