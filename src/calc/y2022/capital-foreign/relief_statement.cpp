/*
 * Reads the two title strike-outs, fills an income box on request and reports contradictory or
 * missing answers for the forms that derive from it. The derived form supplies its strike-out
 * boxes through virtual getters and has to call UtworzListyZalacznikow for the two attachment
 * lists to exist. Until then the statement count is 0, so the form does not pass for a correction,
 * because IsKorekta rests on that count.
 */
#include "calc/y2022/capital-foreign/relief_statement.h"

#include "calc/framework/amount_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pitrb.h"
#include "calc/y2022/capital-foreign/pittp_recreate.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"

bool TOswiadczenieUlgi::GetSTypeFormul() {
    return SkreslenieTytulu()->GetValue() && !SkreslenieTytuluS()->GetValue();
}
bool TOswiadczenieUlgi::Skreslenie() {
    TPFLogiczne* p = SkreslenieTytulu();
    return p && p->GetValue();
}
bool TOswiadczenieUlgi::SkreslenieS() {
    TPFLogiczne* p = SkreslenieTytuluS();
    return p && p->GetValue();
}
int TOswiadczenieUlgi::LiczbaORDZU() {
    return ORDZUy ? ORDZUy->Count() : 0;
}

void TOswiadczenieUlgi::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    OdtworzElementyFormularza(this, {{QStringLiteral("TORDZU"), ORDZUy}, {QStringLiteral("TUSPW"), USPWy}});
}

void TOswiadczenieUlgi::ObliczDochodDG(TKwota2Nieujemna* pPole,
                                       Ex2022::UPITClasses::TPoleLogiczneTakNie* pCzyOblicz, bool pTylkoPIT36,
                                       bool pSumujWszystkie) {
    Currency d;
    const bool zrodlo = DochodDGOsobyZRozliczenia(this, GetKogoDane(), pTylkoPIT36, pSumujWszystkie, d);
    const bool tak = pCzyOblicz && pCzyOblicz->Tak->GetValue();
    // An amount goes in only when the answer is yes and a return supplied one. Otherwise just a
    // value last written by a calculation is erased, so an amount entered by hand survives a
    // recalculation.
    if (tak && zrodlo)
        pPole->SetValue(ZeroGdyUjemna(d));
    else if (pPole->GetLastUpdateBy() == lubCalculations)
        pPole->SetEmpty(true);
    pPole->SetIsResultField(tak && zrodlo);
}

void TOswiadczenieUlgi::BrakOdpowiedziCzyObliczyc(Ex2022::UPITClasses::TPoleLogiczneTakNie* pPytanie,
                                                  TPFKwotowe* pKoszty, TPFKwotowe* pDochod) {
    // Silent outside the full check and while the costs box is empty: a blank answer matters only
    // once costs are entered.
    if (!pPytanie->GetIsCheckAllErrors() || !pPytanie->GetEmpty() || pKoszty->GetEmpty()) return;
    const QString t = QStringLiteral("Nie określono, czy program ma obliczyć kwotę w podpolu %1.")
                          .arg(pDochod->NumerPola());
    pPytanie->Tak->AddErr(errLow, Ex2022::Komunikat(t));
    pPytanie->Nie->AddErr(errLow, Ex2022::Komunikat(t));
}

void TOswiadczenieUlgi::SprawdzSkreslenia(TFormNode* pPole, const QString& pTytul) {
    const bool a = SkreslenieTytulu()->GetValue(), b = SkreslenieTytuluS()->GetValue();
    // With pTytul "PIT-RB" the texts name "PIT-RB" and "PIT-RBS". Exactly one title struck out
    // adds nothing.
    if (a && b)
        pPole->AddErr(errHigh, Ex2022::Komunikat(
                                   QStringLiteral("Skreślono jednocześnie \"%1\" i \"%1S\".").arg(pTytul)));
    if (!a && !b)
        pPole->AddErr(errHigh, Ex2022::Komunikat(
                                   QStringLiteral("Nie skreślono żadnego z \"%1\" i \"%1S\".").arg(pTytul)));
}

void TOswiadczenieUlgi::UtworzListyZalacznikow() {
    ORDZUy = CreateObj<TORDZUy>(this, GetKogoDane(), true, QString(), true);
    USPWy = CreateObj<TUSPWy>(this, GetKogoDane(), true, QString(), true);
}
