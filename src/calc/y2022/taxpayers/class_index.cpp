#include "calc/y2022/taxpayers/class_index.h"

#include "calc/framework/branch_index.h"

namespace Ex2022::uPodatnicy {

TFormNode* TIndeksKlas::Wezel(TClassLiteral pSekcja, TClassLiteral pPole) const {
    // A section alone is looked for anywhere in the form, as a box alone is.
    const TSectionAt gdzie = pSekcja && pPole ? TSectionAt::Child : TSectionAt::Descendant;
    return SectionBoxOfClass(FForma, gdzie, pSekcja && pPole ? pSekcja : TClassLiteral(),
                             pPole ? pPole : pSekcja);
}

} // namespace Ex2022::uPodatnicy
