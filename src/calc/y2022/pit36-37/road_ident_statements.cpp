#include "calc/y2022/pit36-37/road_ident_statements.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

namespace road_ident_statements_cpp {

TDodatkoweInformacjePodatnika* IsInfo(TFormNode* n) { return n->GetContextClass<TDodatkoweInformacjePodatnika>(); }

template <class TPara> bool IsMaZalacznik(TPara* pPara, TKogoDane pKogo) {
    auto* l = pPara ? pPara->Osoby(pKogo) : nullptr;
    return l && l->Count() > 0;
}

} // namespace road_ident_statements_cpp

using road_ident_statements_cpp::IsInfo;
using road_ident_statements_cpp::IsMaZalacznik;

// ---------------------------------------------------------------- year of the art. 44 ust. 7a exemption

void TPIT36_InfDodat_5LatZwolnienieArt44Ust7a::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    TDodatkoweInformacjePodatnika* d = IsInfo(this);
    if (!r || !d || r->CzyPIT37())
        return;
    auto* rok = d->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
    if (r->CzyPIT36() && !r->GetSTypeFormul() && rok->GetValue() && GetValue()) {
        AddErr(errMid,
               TbMsg(TUserMsgWeight::Mid, false,
                     QStringLiteral("Zaznaczono kwadraty w poz. %s i %s. Można zaznaczyć tylko jeden z nich.")),
               {rok->NumerPola(), NumerPola()});
        return;
    }
    if (d->PIT36_RokZwolnieniaArt44Ust7a->Wypelniono() && !GetValue())
        AddErr(errLow,
               TbMsg(TUserMsgWeight::Low, false,
                     QStringLiteral("Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok w poz. %s.")),
               {NumerPola(), d->PIT36_RokZwolnieniaArt44Ust7a->NumerPola()});
}

// ---------------------------------------------------------------- exchange differences, advances, books

void TPIT36_RezygnZeStosUstalRoznKursArt14bUst2::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    TDodatkoweInformacjePodatnika* d = IsInfo(this);
    if (!r || !d || r->CzyPIT37())
        return;
    if (d->PIT36_WybMetUstalRoznKursArt14bUst2->Wypelniono() && Wypelniono())
        AddErr(errMid, TbMsg(TUserMsgWeight::Mid, false, QStringLiteral("Zaznaczono jednocześnie poz. %s i %s.")),
               {d->PIT36_WybMetUstalRoznKursArt14bUst2->NumerPola(), NumerPola()});
}

void TPIT36_WybWplacZalFormUproszczonArt44Ust6b::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    TDodatkoweInformacjePodatnika* d = IsInfo(this);
    if (!r || !d || r->CzyPIT37() || r->GetSTypeFormul())
        return;
    if (d->PIT36_WybrKwartSposWplacZalArt44Ust3g->Wypelniono() && Wypelniono())
        AddErr(errMid,
               TbMsg(TUserMsgWeight::Mid, false,
                     QStringLiteral("E-wysyłka nie pozwala wypełnić jednocześnie poz. %s i %s - popraw dane.")),
               {d->PIT36_WybrKwartSposWplacZalArt44Ust3g->NumerPola(), NumerPola()});
}

void TPIT36_WybProwadzKsiagRachArt24aUst5::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    if (!r || !GlobalSettings()->CheckAllErrors() || r->CzyPIT37() || !GetValue())
        return;
    const TKogoDane k = TbOsoba(this);
    QString brak;
    if (r->GetSTypeFormul()) {
        if (!IsMaZalacznik(r->RycoB, k))
            brak = QStringLiteral("nie dołączono załącznika PIT/B");
    } else if (!IsMaZalacznik(r->RycoB, k) && !IsMaZalacznik(r->RycoDS, k)) {
        brak = TbOsobaWlasna(this) ? QStringLiteral("dla podatnika nie dołączono żadnego z załączników PIT/B i PIT/DS")
                                   : QStringLiteral("dla małżonka nie dołączono żadnego z załączników PIT/B i PIT/DS");
    }
    if (!brak.isEmpty())
        AddErr(errLow, TbMsg(TUserMsgWeight::Low, true, QStringLiteral("Zaznaczono kwadrat w poz. %s, a do zeznania %s.")),
               {NumerPola(), brak});
}
