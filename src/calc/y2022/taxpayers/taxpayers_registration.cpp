#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/taxpayers/couple_totals.h"
#include "calc/y2022/taxpayers/harmful_list.h"
#include "calc/y2022/taxpayers/podatnicy.h"

void RejestrujKlasyPodatnicy() {
    RejestrujWezelZestawu(QStringLiteral("TPodatnicy"), [](TFormNode* p) {
        return TFormNode::CreateObj<Ex2022::uPodatnicy::TPodatnicy>(p);
    });
    RejestrujSumyMalzonkow();
    WypelnijPanstwaSzkodliwejKonkurencji();
}

void RejestrujKlasyPodatnikow() {
    RejestrujKlasyPodatnicy();
}
