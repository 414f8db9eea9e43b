/*
 * Registers the taxpayer nodes of the 2022 form set under their class names, each with a factory
 * lambda, then runs the separate registrations for the generators, the couple totals and the
 * child-relief nodes and fills the harmful-competition country list.
 */
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/taxpayers/child_relief_node.h"
#include "calc/y2022/taxpayers/couple_totals.h"
#include "calc/y2022/taxpayers/harmful_list.h"
#include "calc/y2022/taxpayers/mini_generator.h"
#include "calc/y2022/taxpayers/mini_generator2.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/split_groups.h"

void RejestrujKlasyPodatnicy() {
    // The key is a plain string that the compiler does not compare with the class, so a rename has
    // to change both.
    RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) {
        return TFormNode::CreateObj<Ex2022::uPodatnicy::TPodatnicy>(p);
    });
    RejestrujWezelZestawu(QStringLiteral("TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow"), [](TFormNode*
                                                                                                       p) {
        return TFormNode::CreateObj<Ex2022::uPodatnicy::TPodzialSkladekZdrowotnychRazemPITWejsc_Podatnikow>(
            p);
    });
    RejestrujMiniGenerator();
    RejestrujMiniGenerator2();
    RejestrujSumyMalzonkow();
    RejestrujWezlyUlgiNaDzieci();
    WypelnijPanstwaSzkodliwejKonkurencji();
}

void RejestrujKlasyPodatnikow() {
    RejestrujKlasyPodatnicy();
}
