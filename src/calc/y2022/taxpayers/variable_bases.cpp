/*
 * Marks the amounts built on TZmienna2Nieujemna as variables of the form.
 */
#include "calc/y2022/taxpayers/variable_bases.h"

namespace Ex2022::uPodatnicy {

bool TZmienna2Nieujemna::ZmiennaFormularza() {
    return true;
}

} // namespace Ex2022::uPodatnicy
