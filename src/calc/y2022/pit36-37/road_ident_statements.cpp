/*
 * Checks statement boxes in a person's additional information against each other, against the
 * annexes attached for that person and against the revenue reported. A box reaches its return
 * through TbZeznanie and its sibling statements through the enclosing information block, and makes
 * no comparison when what it needs is absent. The two revenue questions search the return's person
 * pairs first and the person's PIT/ZG annexes second; the foreign pension statement combines their
 * answers. One exemption statement also calculates: on PIT-36S its tick follows the PIT/Z annex,
 * elsewhere it belongs to the user.
 */
#include "calc/y2022/pit36-37/road_ident_statements.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_common.h"

using Ex2022::Komunikat;

namespace road_ident_statements_cpp {

// Gives the block that holds the sibling statements. Callers must test the result for null before
// they read a sibling box.
TDodatkoweInformacjePodatnika* IsInfo(TFormNode* n) {
    return n->GetContextClass<TDodatkoweInformacjePodatnika>();
}

// A missing pair, a missing person list and an empty list all count as no annex. It is a template
// because the annex pairs are passed in with their own types and only need Osoby and a list with
// Count.
template <class TPara> bool IsMaZalacznik(TPara* pPara, TKogoDane pKogo) {
    auto* l = pPara ? pPara->Osoby(pKogo) : nullptr;
    return l && l->Count() > 0;
}

// The person's box of a class, looked up in every person pair of the return.
TFormNode* IsPoleOsoby(TPITSkala* r, TKogoDane pKogo, const QString& pKlasa) {
    // Only direct children of the return that are person pairs are searched, in child order, and
    // the first match wins. If a class stood in two pairs, the later box would not be seen.
    for (int i = 0; i < r->ChildCount(); ++i)
        if (auto* para = dynamic_cast<TSkalaParaMalzonkow*>(r->GetChilds(i)))
            if (TFormNode* n = TbZnajdzKlase(para->OsobaBezwzgledna(pKogo), pKlasa)) return n;
    return nullptr;
}

// One filled box of one listed class on one annex is enough for true. A null list ends the loop
// before its first step, so a person without PIT/ZG gives false.
bool IsNaPITZG(TPITSkala* r, TKogoDane pKogo, const QStringList& pKlasy) {
    TFormulDataList* l = TbListaPITZG(r, pKogo);
    for (int i = 0; l && i < l->Count(); ++i)
        for (const QString& k : pKlasy)
            if (TFormNode* n = TbZnajdzKlase(l->GetItem(i), k); NiePuste(n)) return true;
    return false;
}

// A statement of the other person while spouse boxes are not allowed: only the user-entry finding
// applies to it. True in that case.
bool IsTylkoKomunikatUzytkownika(TPITSkala* r, TPFLogiczne* pPole) {
    // A true result tells the caller that the finding for this box has been dealt with and its own
    // comparisons should be skipped.
    if (r->WarunekWypelnianiaMalzonka(pPole)) return false;
    KomunikatPolaWypelnionegoPrzezUzytkownika(r, pPole);
    return true;
}

} // namespace road_ident_statements_cpp

// Answers whether some revenue box other than the foreign pension is filled. It stops at the first
// hit and neither adds up nor compares amounts.
bool InnePrzychodyOsoby(TPITSkala* r, TKogoDane k) {
    using namespace road_ident_statements_cpp;
    // The boxes are found by class name at run time, so a name that no longer matches its class
    // fails silently instead of breaking the build. Keep the classes tested by EmeryturaZagrOsoby
    // out of this list: a pension counted here as other revenue would make a correct tick look
    // needless.
    static const char* const klasy[] = {"TPIT36PIT37_PrzychZwolnOdPodatStosPrac",
                                        "TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8",
                                        "TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn",
                                        "TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn",
                                        "TPIT36_PrzychZwolnOdPodatZPDG",
                                        "TPIT36PIT37_PrzychSP",
                                        "TPIT36PIT37_PrzychSP50ProcKoszty",
                                        "TPIT36PIT37_PrzychEmer",
                                        "TPIT36_PrzychDG",
                                        "TPIT36_PrzychDSPR",
                                        "TPIT36PIT37_PrzychDzialOsob",
                                        "TPIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8",
                                        "TPIT36_PrzychNajem",
                                        "TPIT36PIT37_PrzychPrawa",
                                        "TPIT36PIT37_PrzychPrawa50ProcKoszty",
                                        "TPIT36_PrzychOdplatZbycInnychRzeczy",
                                        "TPIT36PIT37_ppKrajPrzychInneZrodla",
                                        "TPIT36_ppZagrPrzychInneZrodla",
                                        "TPIT36_PrzychDzialNierejestrArt20Ust1ba",
                                        "TPIT36_PrzychSprzPrzetProdRoslZwierz",
                                        "TPIT36PIT37_PrzychPrakAbsStazUczn",
                                        "TPIT36PIT37_PrzychZZasilkuMacierzyns"};
    for (const char* klasa : klasy)
        if (TFormNode* n = IsPoleOsoby(r, k, QString::fromLatin1(klasa)); NiePuste(n)) return true;
    // Reached when no listed box of the return is filled; the annexes can still show revenue that
    // the return's own boxes do not.
    return IsNaPITZG(
        r, k,
        // The employment parts are value-less nodes: their revenue boxes tell.
        {QStringLiteral("TPITZG_ppAPrzychSP"), QStringLiteral("TPITZG_ppAPrzychSP50ProcKoszty"),
         QStringLiteral("TPITZG_APrzychDGArt27Ust8"), QStringLiteral("TPITZG_ppAPrzychDG"),
         QStringLiteral("TPITZG_ppAPrzychDzialOsob"),
         QStringLiteral("TPITZG_ppAPrzychDzialOsobUmZlecArt13Pkt8"), QStringLiteral("TPITZG_ppAPrzychNajem"),
         QStringLiteral("TPITZG_ppAPrzychPrawa"), QStringLiteral("TPITZG_ppAPrzychPrawa50ProcKoszty"),
         QStringLiteral("TPITZG_pp4AInneZrodla"), QStringLiteral("TPITZG_pp9AInneZrodla"),
         QStringLiteral("TPITZG_ppAPrzychSprzPrzetProdRoslZwierz"), QStringLiteral("TPITZG_pp6AInneZrodla"),
         QStringLiteral("TPITZG_ppAInneZrodlaPrakAbsStazUczn"),
         QStringLiteral("TPITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns")});
}

// Counterpart of InnePrzychodyOsoby, with the same order of search: two boxes of the return, then
// one class on PIT/ZG. The two class sets must not overlap.
bool EmeryturaZagrOsoby(TPITSkala* r, TKogoDane k) {
    using namespace road_ident_statements_cpp;
    for (const QString& klasa :
         {QStringLiteral("TPIT36_ppE1PrzychInneZrodla"), QStringLiteral("TPIT36_ppE3PrzychInneZrodla")})
        if (TFormNode* n = IsPoleOsoby(r, k, klasa); NiePuste(n)) return true;
    return IsNaPITZG(r, k, {QStringLiteral("TPITZG_pp1APrzychEmer")});
}

void TPIT36_InfDodat_PrzychWylacznieZEmerZagr::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    // For a spouse whose boxes are not allowed, the revenue comparison would only add noise to the
    // user-entry finding, so the check ends here.
    if (!r || road_ident_statements_cpp::IsTylkoKomunikatUzytkownika(r, this)) return;
    if (!r->CzyPIT36() || r->GetSTypeFormul()) return;
    const TKogoDane k = TbOsoba(this);
    const QString p = TbOsobaWlasna(this) ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    const bool inne = InnePrzychodyOsoby(r, k);
    // Other revenue with a tick gives the needless-tick finding in every check. A foreign pension
    // alone without a tick gives the missing-tick finding, but only when all errors are checked.
    // With neither kind of revenue an unticked box gets no finding.
    if (inne && GetValue())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, false,
                         QStringLiteral(
                             "Niepotrzebnie zaznaczono kwadrat w poz. %s %s. Przychody z emerytury - renty "
                             "zagr. nie są jedynymi uzyskanymi przychodami.")),
               {SkalaNumerPola(this), p});
    else if (!inne && !GetValue() && GlobalSettings()->CheckAllErrors() && EmeryturaZagrOsoby(r, k))
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral(
                             "Nie zaznaczono kwadratu w poz. %s %s, chociaż wpisana kwota emerytury - renty "
                             "zagr. jest jedynym przychodem.")),
               {SkalaNumerPola(this), p});
}

using road_ident_statements_cpp::IsInfo;
using road_ident_statements_cpp::IsMaZalacznik;
using road_ident_statements_cpp::IsTylkoKomunikatUzytkownika;

// ---------------------------------------------------------------- art. 44 ust. 7a exemption

void TPIT36_InfDodat_RokZwolnienieArt44Ust7a::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    // The result is dropped because this box has no comparison of its own; its clash with the
    // five-year statement is reported by that other box.
    if (TPITSkala* r = TbZeznanie(this)) IsTylkoKomunikatUzytkownika(r, this);
}

void TPIT36_InfDodat_5LatZwolnienieArt44Ust7a::DoCalculate() {
    TPFLogiczne::DoCalculate();
    TPITSkala* r = TbZeznanie(this);
    // Values are written only during calculation; when this method runs in another pass it leaves
    // the box as it is.
    if (!r || !GlobalSettings()->Calculation()) return;
    if (r->CzyPIT36() && r->GetSTypeFormul()) {
        // The estate's return states the addition exactly when the PIT/Z annex is attached.
        SetValue(IsMaZalacznik(r->RycoZ, TbOsoba(this)));
        return;
    }
    // Off PIT-36S the statement is the user's: a tick set while it was PIT-36S does not stay.
    if (GetLastUpdateBy() == lubCalculations) SetEmpty(true);
    // Reached only off PIT-36S, since the branch above returns. The box is then no longer a result
    // field, so what the user ticks stands as the user's own entry.
    SetIsResultField(false);
}

void TPIT36_InfDodat_5LatZwolnienieArt44Ust7a::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    TDodatkoweInformacjePodatnika* d = IsInfo(this);
    if (!r) return;
    IsTylkoKomunikatUzytkownika(r, this);
    if (!d || r->CzyPIT37()) return;
    auto* rok = d->PIT36_InfDodat_RokZwolnienieArt44Ust7a;
    // The two exemption ticks exclude each other on an ordinary PIT-36 only. The estate's return
    // is left out, as there this tick is set from the annex and not chosen by the user.
    if (r->CzyPIT36() && !r->GetSTypeFormul() && rok->GetValue() && GetValue()) {
        AddErr(errMid,
               Komunikat(
                   TUserMsgWeight::Mid, false,
                   QStringLiteral("Zaznaczono kwadraty w poz. %s i %s. Można zaznaczyć tylko jeden z nich.")),
               {SkalaNumerPola(rok), SkalaNumerPola(this)});
        return;
    }
    // A year given without this tick is a contradiction, but the code cannot tell which of the two
    // is wrong, so the message offers both readings.
    if (NiePuste(d->PIT36_RokZwolnieniaArt44Ust7a) && !GetValue())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, false,
                         QStringLiteral(
                             "Nie zaznaczono kwadratu w poz. %s albo niepotrzebnie podano rok w poz. %s.")),
               {SkalaNumerPola(this), SkalaNumerPola(d->PIT36_RokZwolnieniaArt44Ust7a)});
}

// ---------------------------------------------------------------- exchange differences, advances, books

void TPIT36_RezygnZeStosUstalRoznKursArt14bUst2::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    TDodatkoweInformacjePodatnika* d = IsInfo(this);
    if (!r || !d || r->CzyPIT37()) return;
    // Both tests ask whether the boxes are filled. The finding names the two positions but hangs
    // on this box alone.
    if (NiePuste(d->PIT36_WybMetUstalRoznKursArt14bUst2) && !GetEmpty())
        AddErr(errMid,
               Komunikat(TUserMsgWeight::Mid, false, QStringLiteral("Zaznaczono jednocześnie poz. %s i %s.")),
               {SkalaNumerPola(d->PIT36_WybMetUstalRoznKursArt14bUst2), SkalaNumerPola(this)});
}

void TPIT36_WybWplacZalFormUproszczonArt44Ust6b::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    TDodatkoweInformacjePodatnika* d = IsInfo(this);
    // Unlike the exchange-difference check above, this one is also skipped on PIT-36S.
    if (!r || !d || r->CzyPIT37() || r->GetSTypeFormul()) return;
    if (NiePuste(d->PIT36_WybrKwartSposWplacZalArt44Ust3g) && !GetEmpty())
        AddErr(errMid,
               Komunikat(
                   TUserMsgWeight::Mid, false,
                   QStringLiteral("E-wysyłka nie pozwala wypełnić jednocześnie poz. %s i %s - popraw dane.")),
               {SkalaNumerPola(d->PIT36_WybrKwartSposWplacZalArt44Ust3g), SkalaNumerPola(this)});
}

void TPIT36_WybProwadzKsiagRachArt24aUst5::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITSkala* r = TbZeznanie(this);
    // A missing annex is reported only when all errors are checked, and only for a ticked box.
    if (!r || !GlobalSettings()->CheckAllErrors() || r->CzyPIT37() || !GetValue()) return;
    const TKogoDane k = TbOsoba(this);
    QString brak;
    // The estate's return accepts PIT/B alone, while an ordinary return accepts PIT/B or PIT/DS. A
    // person with just PIT/DS therefore passes on PIT-36 and gets the finding on PIT-36S.
    if (r->GetSTypeFormul()) {
        if (!IsMaZalacznik(r->RycoB, k)) brak = QStringLiteral("nie dołączono załącznika PIT/B");
    } else if (!IsMaZalacznik(r->RycoB, k) && !IsMaZalacznik(r->RycoDS, k)) {
        brak = TbOsobaWlasna(this)
                   ? QStringLiteral("dla podatnika nie dołączono żadnego z załączników PIT/B i PIT/DS")
                   : QStringLiteral("dla małżonka nie dołączono żadnego z załączników PIT/B i PIT/DS");
    }
    // An empty text means no annex is missing. Otherwise it is inserted as the end of the message
    // sentence, so its wording must read on from "a do zeznania".
    if (!brak.isEmpty())
        AddErr(errLow,
               Komunikat(TUserMsgWeight::Low, true,
                         QStringLiteral("Zaznaczono kwadrat w poz. %s, a do zeznania %s.")),
               {SkalaNumerPola(this), brak});
}
