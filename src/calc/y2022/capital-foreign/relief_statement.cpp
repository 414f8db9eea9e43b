#include "calc/y2022/capital-foreign/relief_statement.h"

#include "calc/framework/text_boxes.h"
#include "calc/y2022/capital-foreign/pittp_recreate.h"
#include "calc/y2022/formset/shared_annex_lists.h"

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

void TOswiadczenieUlgi::SprawdzSkreslenia(TFormNode* pPole, const QString& pTytul) {
    const bool a = SkreslenieTytulu()->GetValue(), b = SkreslenieTytuluS()->GetValue();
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
