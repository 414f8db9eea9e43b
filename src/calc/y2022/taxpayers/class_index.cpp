#include "calc/y2022/taxpayers/class_index.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/class_ids.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/node_tree.h"
#include "calc/y2022/formset/identification_context.h"

namespace Ex2022::uPodatnicy {

TIndeksKlas::TIndeksKlas(TFormNode* pForm) : FForma(pForm) {}

namespace class_index_cpp {
const char kRodzajIndeksu = 0;
} // namespace class_index_cpp

std::shared_ptr<const TIndeksKlas> TIndeksKlas::Dla(TFormNode* pForm) {
    if (!pForm) return std::make_shared<const TIndeksKlas>(nullptr);
    TBranchShapes::TEntry& wpis =
        pForm->GlobalSettings()->BranchData(&class_index_cpp::kRodzajIndeksu, pForm);
    if (!wpis.Data) wpis.Data = std::make_shared<const TIndeksKlas>(pForm);
    return std::static_pointer_cast<const TIndeksKlas>(wpis.Data);
}

TFormNode* TIndeksKlas::Wezel(const char* pSekcja, const char* pPole) const {
    auto [it, nowy] = FWgAdresu.try_emplace({pSekcja, pPole}, nullptr);
    if (nowy) it->second = WezelWgNazwy(pSekcja, pPole);
    return it->second;
}

TFormNode* TIndeksKlas::WezelWgNazwy(const char* pSekcja, const char* pPole) const {
    if (!FForma || (!pSekcja && !pPole)) return FForma;
    if (!pSekcja || !pPole)
        return FirstDescendantOfClass(FForma, ClassIdOfLiteral(pSekcja ? pSekcja : pPole));
    // Only the first section of a class answers for that class; many boxes are asked of each section.
    auto [it, nowa] = FSekcje.try_emplace(pSekcja, nullptr);
    if (nowa) {
        const TClassId sekcja = ClassIdOfLiteral(pSekcja);
        for (int i = 0; i < FForma->ChildCount() && !it->second; ++i)
            if (TFormNode* s = FForma->GetChilds(i); ClassIdOf(*s) == sekcja) it->second = s;
    }
    return it->second ? FirstDescendantOfClass(it->second, ClassIdOfLiteral(pPole)) : nullptr;
}

} // namespace Ex2022::uPodatnicy
