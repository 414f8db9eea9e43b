/*
 * Builds the child nodes of several sections of the return and switches the annex lists that
 * depend on its kind. Each InitializeChilds calls its base first and then creates its boxes or
 * options, which the other methods use through the stored pointers. WlaczListyParyPIT36 runs from
 * the DoCalculate of the list pairs declared with that switch, so the lists follow a change of
 * return kind or settlement at the next calculation.
 */
#include "calc/y2022/pit36-37/skala_sections.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

// ---------------------------------------------------------------- art. 29 ust. 4

void TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    QString caption;
    // A person who is neither kdPod nor kdMal gets a box with an empty caption.
    if (FKogoDane == kdPod)
        caption = QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik");
    else if (FKogoDane == kdMal)
        caption = QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek");
    PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy = CreateObj<TPFLogiczne>(this, caption);
}

void TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika::DoCheckErrors() {
    TSkalaOsoba::DoCheckErrors();
    TPITSkala* zeznanie = KontekstowyFormularzWezla(this);
    // Only the part that is not the taxpayer's on the form is checked, and only while the return
    // does not allow the spouse's fields to be filled.
    if (zeznanie && !FPodatnikOnForm && !zeznanie->WypelnianiePolMalzonkaDozwolone())
        KomunikatPolaWypelnionegoPrzezUzytkownika(zeznanie, PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy);
}

// ---------------------------------------------------------------- tax groups the return reads

// ---------------------------------------------------------------- PIT/D information

void TPIT36PIT37_ZalacznikPITDDolacza::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // The order of the AddEnum calls gives the option numbers, so a new option belongs at the end.
    Podatnik = AddEnum<TEnumItem>();
    Podatnik->SetCaption(QStringLiteral("podatnik"));
    Malzonek = AddEnum<TEnumItem>();
    Malzonek->SetCaption(QStringLiteral("małżonek"));
}

void TPIT36PIT37_KodFormularzaDlaPITD::InitializeChilds() {
    TPFEnum::InitializeChilds();
    // Same rule of order: PIT-37 is added third and so is option 2.
    PIT28 = AddEnum<TEnumItem>();
    PIT28->SetCaption(QStringLiteral("PIT-28"));
    PIT36 = AddEnum<TEnumItem>();
    PIT36->SetCaption(QStringLiteral("PIT-36"));
    PIT37 = AddEnum<TEnumItem>();
    PIT37->SetCaption(QStringLiteral("PIT-37"));
}

void TPIT36PIT37_InforOZalacznikachDaneMalzonka::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_NumerIDMalzonka =
        CreateObj<TPIT36PIT37_NumerIDMalzonka>(this, QStringLiteral("Identyfikator podatkowy małżonka"));
    PIT36PIT37_ppImieNazwiskoMalzonka =
        CreateObj<TPIT36PIT37_ppImieNazwiskoMalzonka>(this, QStringLiteral("Nazwisko i imię małżonka"));
    PIT36PIT37_ppUSMalzonka = CreateObj<TPIT36PIT37_ppUSMalzonka>(
        this, QStringLiteral("Urząd, do którego został złożony załącznik PIT/D"));
}

// ---------------------------------------------------------------- annex lists

void WlaczListyParyPIT36(TSkalaParaMalzonkow* pPara) {
    // Outside a form set the lists keep their present state.
    auto* zestaw = pPara->GetContextClass<TZestawFormularzy>();
    if (!zestaw) return;
    TPITSkala* zeznanie = KontekstowyFormularzWezla(pPara);
    // Without a return around the pair, own is false and both lists are switched off.
    const bool own = zeznanie && zeznanie->CzyPIT36();
    // A joint PIT-36 enables both lists, an individual PIT-36 only the taxpayer's, and a PIT-37
    // neither, even when settled jointly.
    const bool other = zestaw->_IsRodzajRozliczenia(rroMalzonkowRazem) && own;
    // Switching a list leaves no change record of its own, so the readers of its counts are told.
    auto wlacz = [](TFormNode* pLista, bool pWlaczona) {
        // An unchanged list is left alone: this runs during calculation, and marking the list each
        // time would request another recalculation on every pass.
        if (!pLista || pLista->GetEnabled() == pWlaczona) return;
        pLista->SetEnabled(pWlaczona);
        pLista->SetToCalculate(true);
    };
    wlacz(pPara->OsobaPozycji(kdMal), other);
    wlacz(pPara->OsobaPozycji(kdPod), own);
}

// The add and removal rules of the lists: road_annex_lists.cpp.
