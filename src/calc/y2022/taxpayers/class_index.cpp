#include "calc/y2022/taxpayers/class_index.h"

#include "calc/framework/branch_index.h"

namespace Ex2022::uPodatnicy {

TFormNode* TIndeksKlas::Wezel(const char* pSekcja, const char* pPole) const {
    // A section alone is looked for anywhere in the form, as a box alone is.
    const TSectionAt gdzie = pSekcja && pPole ? TSectionAt::Child : TSectionAt::Descendant;
    return SectionBoxOfClass(FForma, gdzie, pSekcja && pPole ? pSekcja : nullptr, pPole ? pPole : pSekcja);
}

} // namespace Ex2022::uPodatnicy
