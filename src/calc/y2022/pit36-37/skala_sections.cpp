#include "calc/y2022/pit36-37/skala_sections.h"

#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

// ---------------------------------------------------------------- art. 29 ust. 4

void TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    QString caption;
    if (FKogoDane == kdPod)
        caption = QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik");
    else if (FKogoDane == kdMal)
        caption = QStringLiteral("w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek");
    PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy = CreateObj<TPFLogiczne>(this, caption);
}

void TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika::DoCheckErrors() {
    TSkalaOsoba::DoCheckErrors();
    TPITSkala* zeznanie = KontekstowyFormularzWezla(this);
    if (zeznanie && !FPodatnikOnForm && !zeznanie->WypelnianiePolMalzonkaDozwolone())
        KomunikatPolaWypelnionegoPrzezUzytkownika(zeznanie, PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy);
}


// ---------------------------------------------------------------- tax groups the return reads

void TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_PrzyslugKwRoznicy = CreateObj<TKwota2Nieujemna>(this);
    PIT36PIT37_ppPrzyslugKwRoznicy = CreateObj<TKwota2Nieujemna>(PIT36PIT37_PrzyslugKwRoznicy);
}

// ---------------------------------------------------------------- PIT/D information

void TPIT36PIT37_ZalacznikPITDDolacza::InitializeChilds() {
    TPFEnum::InitializeChilds();
    Podatnik = AddEnum<TEnumItem>();
    Podatnik->SetCaption(QStringLiteral("podatnik"));
    Malzonek = AddEnum<TEnumItem>();
    Malzonek->SetCaption(QStringLiteral("małżonek"));
}

void TPIT36PIT37_KodFormularzaDlaPITD::InitializeChilds() {
    TPFEnum::InitializeChilds();
    PIT28 = AddEnum<TEnumItem>();
    PIT28->SetCaption(QStringLiteral("PIT-28"));
    PIT36 = AddEnum<TEnumItem>();
    PIT36->SetCaption(QStringLiteral("PIT-36"));
    PIT37 = AddEnum<TEnumItem>();
    PIT37->SetCaption(QStringLiteral("PIT-37"));
}

void TPIT36PIT37_InforOZalacznikachDaneMalzonka::InitializeChilds() {
    TFormNode::InitializeChilds();
    PIT36PIT37_NumerIDMalzonka = CreateObj<TPIT36PIT37_NumerIDMalzonka>(this, QStringLiteral("Identyfikator podatkowy małżonka"));
    PIT36PIT37_ppImieNazwiskoMalzonka = CreateObj<TPIT36PIT37_ppImieNazwiskoMalzonka>(this, QStringLiteral("Nazwisko i imię małżonka"));
    PIT36PIT37_ppUSMalzonka =
        CreateObj<TPIT36PIT37_ppUSMalzonka>(this, QStringLiteral("Urząd, do którego został złożony załącznik PIT/D"));
}

// ---------------------------------------------------------------- annex lists

void WlaczListyParyPIT36(TSkalaParaMalzonkow* pPara) {
    auto* zestaw = pPara->GetContextClass<TZestawFormularzy>();
    if (!zestaw)
        return;
    TPITSkala* zeznanie = KontekstowyFormularzWezla(pPara);
    const bool own = zeznanie && zeznanie->CzyPIT36();
    const bool other = zestaw->_IsRodzajRozliczenia(rroMalzonkowRazem) && own;
    TFormNode* druga = pPara->OsobaPozycji(kdMal);
    if (druga && other != druga->GetEnabled())
        druga->SetEnabled(other);
    if (TFormNode* pierwsza = pPara->OsobaPozycji(kdPod))
        pierwsza->SetEnabled(own);
}

namespace skala_sections_cpp {

// The return kind must be chosen; PIT/B only on a PIT-36.
bool TylkoPIT36(TSkalaListaZalacznikow* pLista, TPITSkala* pZeznanie, int& pKod, QString& pTekst) {
    if (!pZeznanie || !pZeznanie->PITSkala_CzymJestem || pZeznanie->PITSkala_CzymJestem->GetEmpty()) {
        pKod = 1;
        pTekst = QStringLiteral("Nie określono typu formularza");
        return false;
    }
    if (pZeznanie->CzyPIT37()) {
        pKod = 2;
        pTekst = QStringLiteral("Do formularza PIT37 nie można załączać formularza PIT/B");
        return false;
    }
    (void)pLista;
    return true;
}

} // namespace skala_sections_cpp

bool TPIT36_RycoB::DodawanieDozwolone() {
    int kod = 0;
    QString tekst;
    if (!skala_sections_cpp::TylkoPIT36(this, KontekstowyFormularzWezla(this), kod, tekst)) {
        Odmow(kod, tekst);
        return false;
    }
    return DozwoloneDlaOsoby();
}

bool TPIT36_Ryco2K::DodawanieDozwolone() {
    auto* zestaw = GetContextClass<TZestawFormularzy>();
    if ((zestaw && zestaw->PIT2KExist()) || Count() > 0) {
        Odmow(2, QStringLiteral("Do rozliczenia można dołączyć tylko jednen załącznik PIT-2K."));
        return false;
    }
    TPITSkala* zeznanie = KontekstowyFormularzWezla(this);
    TPIT36_RycoD* pitd = zeznanie ? zeznanie->RycoD : nullptr;
    if (!pitd || pitd->Count() == 0) {
        Odmow(2, QStringLiteral("Załącznik PIT-2K można dołączyć tylko do zeznania z załącznikiem PIT/D."));
        return false;
    }
    return true;
}

// Lists of one person with no refusals of their own beyond the other person's column.
bool TPIT36_RycoZ::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoD::DodawanieDozwolone() { return true; }
bool TPIT36_RycoM::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_TRycoO::DodawanieDozwolone() { return true; }
bool TPIT36_RycoZG::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TSSERy::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TORDZUy::DodawanieDozwolone() { return true; }
bool TUSPWy::DodawanieDozwolone() { return true; }
bool TPIT36_RycoDS::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoBR::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoMIT::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoNZI::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoPM::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoIP::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoSE::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
bool TPIT36_RycoWZ::DodawanieDozwolone() { return DozwoloneDlaOsoby(); }
