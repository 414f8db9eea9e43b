// The checks of the PIT/ZG annex: data in a part of another return, missing amounts, cost limits, the S
// variants and the country name and code.

#include "calc/y2022/capital-foreign/pitzg.h"

#include "calc/framework/calc_records.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/capital-foreign/pitzg_business.h"
#include "calc/y2022/capital-foreign/pitzg_sections.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"

namespace pitzg_checks_cpp {

// A null node counts as not filled. A TPFLogiczne is judged by its value, so an unticked box is
// not filled, while other nodes are judged by GetEmpty alone. An amount of 0,00 that was typed
// therefore counts as filled, which the messages asking for 0,00 rely on.
bool W(TFormNode* p) {
    if (!p) return false;
    if (auto* l = NodeCast<TPFLogiczne>(p)) return l->GetValue();
    return !p->GetEmpty();
}
// The exact opposite of W, so a null node counts as empty here and passes a test for a missing
// amount.
bool P(TFormNode* p) {
    return !W(p);
}
// An empty list gives false, since no node in it can be filled.
bool Ktorys(std::initializer_list<TFormNode*> l) {
    for (TFormNode* p : l)
        if (W(p)) return true;
    return false;
}
// The order of the list matters: the first filled node is the one that will carry the message.
// Gives nullptr when none is filled, so callers test the result before using it.
TFormNode* PierwszyWyp(std::initializer_list<TFormNode*> l) {
    for (TFormNode* p : l)
        if (W(p)) return p;
    return nullptr;
}
// A node that is not a TPoleFormularza has no box number, and the message then gets an empty
// string.
QString Nr(TFormNode* p) {
    auto* b = NodeCast<TPoleFormularza>(p);
    return b ? b->NumerPola() : QString();
}

// Raised when income is given but the tax box is empty. Typing 0,00 ends the message, because W
// takes a typed zero as filled.
const QString M1748 = QStringLiteral(
    "Nie podano kwoty podatku zapłaconego za granicą. Jeśli nie zapłacono podatku za granicą, wpisz 0,00.");
// The reverse case of M1748: tax is given and the income is missing. It is put on a revenue or
// income box, not on the tax box.
const QString M2994 =
    QStringLiteral("Nie podano dochodu, o którym mowa w art. 27 ust. 9 i 9a ustawy, a podano kwotę "
                   "podatku zapłaconego za granicą.");
const QString M1765 =
    QStringLiteral("Nie podano kwoty przychodu z zagranicy. Jeśli przychodu nie było, wpisz 0,00.");
const QString M3280 =
    QStringLiteral("Nie podano kwoty kosztów uzyskania przychodu z zagranicy. Jeśli kosztów "
                   "uzyskania przychodu nie było, wpisz 0,00.");
// C1 to C4 each name the return that their part belongs to. They are raised when the part is
// filled but the annex hangs on a different main form.
const QString C1 = QStringLiteral(
    "Jeśli wypełniono część C.1 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania PIT-36 lub PIT-36S.");
const QString C2 = QStringLiteral(
    "Jeśli wypełniono część C.2 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania PIT-36L lub PIT-36LS.");
const QString C3 =
    QStringLiteral("Jeśli wypełniono część C.3 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania PIT-38.");
const QString C4 =
    QStringLiteral("Jeśli wypełniono część C.4 na PIT/ZG, załącznik PIT/ZG dołącza się do zeznania PIT-39.");

// Upper-cases only the letters A to Z, the way the duplicate-country check compares names.
QString MaleAZ(const QString& s) {
    QString w = s;
    // Adding 32 turns 'A' (65) into 'a' (97). Letters outside A to Z, such as Ł or Ó, stay as they
    // are, so two names that differ only in the case of such a letter do not match.
    for (QChar& c : w)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return w;
}

// "PIT-36S", "PIT-36", "PIT-36LS", "PIT-36L", "PIT-38" or "PIT-39" by the main form.
QString SymbolZeznania(TFormularz* f) {
    if (!f) return QString();
    // GetSTypeFormul picks the S variant within the same form class, so the class alone is not
    // enough to tell PIT-36 from PIT-36S.
    if (NodeCast<TPITSkala>(f))
        return f->GetSTypeFormul() ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36");
    if (NodeCast<IPIT36LZalaczniki>(f))
        return f->GetSTypeFormul() ? QStringLiteral("PIT-36LS") : QStringLiteral("PIT-36L");
    // These two returns are recognised by the text of their class name, as in JestPIT38 and
    // JestPIT39. Renaming either class would compile and yet switch off the match.
    const QString k = f->ClassName();
    if (k == QLatin1String("TPIT38")) return QStringLiteral("PIT-38");
    if (k == QLatin1String("TPIT39")) return QStringLiteral("PIT-39");
    return f->GetCaption();
}

bool JestPIT38(TFormularz* f) {
    return f && f->ClassName() == QLatin1String("TPIT38");
}
bool JestPIT39(TFormularz* f) {
    return f && f->ClassName() == QLatin1String("TPIT39");
}

} // namespace pitzg_checks_cpp

using Ex2022::Komunikat;
using namespace pitzg_checks_cpp;

// The duplicate test runs in every check, while the dictionary, missing name and code tests wait
// for the full check (pWszystkie), so a half-filled annex is not reported for them early.
void TPITZG::SprawdzKraj(TFormularz* f, bool pWszystkie) {
    if (W(Panstwo)) {
        // Another annex of the same list with the same name (letters A to Z without their case).
        if (auto* l = NodeCast<TFormulDataList>(Parent())) {
            const QString nazwa = MaleAZ(Panstwo->GetValue());
            for (int i = 0; i < l->GetCountWithoutCalcInvok(); ++i) {
                auto* inny = NodeCast<TPITZG>(l->GetItem(i));
                // The annex skips itself, or it would always match its own name. "Niemcy" and
                // "NIEMCY" match after MaleAZ. The loop ends at the first match, so this annex
                // gets one message even with several duplicates.
                if (!inny || inny == this || MaleAZ(inny->Panstwo->GetValue()) != nazwa) continue;
                // Only a plain PIT-36 names the owner of the other annex. The owner text starts
                // with a space and may be empty, which gives either "PIT/ZG małżonka załączony do
                // PIT-36" or "PIT/ZG załączony do PIT-36L" without a double space.
                const bool skala = NodeCast<TPITSkala>(f) && !f->GetSTypeFormul();
                const QString osoba = skala ? (inny->GetKogoDane() == kdMal ? QStringLiteral(" małżonka")
                                                                            : QStringLiteral(" podatnika"))
                                            : QString();
                Panstwo->AddErr(errMid,
                                Komunikat(QStringLiteral(
                                    "Istnieje już PIT/ZG%s załączony do %s z taką samą nazwą państwa "
                                    "uzyskania dochodu - kwoty z jednego kraju należy podawać "
                                    "łącznie.")),
                                {osoba, SymbolZeznania(f)});
                break;
            }
        }
        if (pWszystkie) {
            TPITZG_KrajRecord k;
            ZnajdzKraj(Panstwo->GetValue(), QString(), k);
            // An empty name in the record is how a failed lookup shows; there is no separate
            // result to test.
            if (k.NazwaKraju.isEmpty())
                Panstwo->AddErr(errMid, Komunikat(QStringLiteral(
                                            "Wpisana nazwa państwa nie została odnaleziona w tablicy "
                                            "wyboru dopiętej do pola - popraw dane.")));
            // Here the whole name is upper-cased, so "polska" and "Polska" are both caught. This
            // test does not depend on the lookup above.
            if (Panstwo->GetValue().toUpper() == QStringLiteral("POLSKA"))
                Panstwo->AddErr(
                    errMid, Komunikat(QStringLiteral("Wpisano kraj \"Polska\", a PIT/ZG jest na dochody / "
                                                     "przychody z zagranicy - popraw dane.")));
        }
    } else if (pWszystkie) {
        Panstwo->AddErr(errLow, Komunikat(QStringLiteral("Nie podano nazwy państwa uzyskania dochodu.")));
    }
    if (!pWszystkie) return;
    if (W(PITZG_KodKraju)) {
        TPITZG_KrajRecord k;
        // With an empty name the lookup goes by the code. The comparison with the typed country is
        // reached only for a code that was found, so an unknown code gives one message, not two. A
        // known code whose dictionary name is another country than the one typed is reported on
        // the code box.
        ZnajdzKraj(QString(), PITZG_KodKraju->GetValue(), k);
        if (k.KodKraju.isEmpty())
            PITZG_KodKraju->AddErr(
                errMid, Komunikat(QStringLiteral("Wpisany kod kraju nie został odnaleziony w tablicy "
                                                 "wyboru dopiętej do pola - popraw dane.")));
        else if (W(Panstwo) && k.NazwaKraju.toUpper() != Panstwo->GetValue().toUpper())
            PITZG_KodKraju->AddErr(
                errMid,
                Komunikat(QStringLiteral("Brak spójności danych kod kraju i nazwa państwa - popraw dane.")));
    } else {
        PITZG_KodKraju->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kodu kraju.")));
    }
}

// The cost limits and the employment checks run for every main form. Missing income and tax are
// looked for only with pTrybPIT36 and pWszystkie together, and the placement messages at the end
// only when the annex is not in PIT-36 mode.
void TPITZG::SprawdzCzescC1(TFormularz* f, bool pTrybPIT36, bool pWszystkie) {
    TDochodyZG_PIT36* c = PIT36;
    TGlobalSettings* g = GlobalSettings();
    // The 50 % cost limit over the four boxes.
    TPITZG_StosunekPracy* sp = c->StosunekPracy;
    TKwota2Nieujemna* a50 = sp->PITZG_ADochodSP->PITZG_ppASPZAutors50Proc->KosztySP50Proc;
    TKwota2Nieujemna* b50 = sp->PITZG_BDochodSP->PITZG_ppBSPZAutors50Proc->KosztySP50Proc;
    TKwota2Nieujemna* pa50 = c->Prawa->PITZG_ADochodPrawa->PITZG_ppAKosztyPrawa50Proc;
    TKwota2Nieujemna* pb50 = c->Prawa->PITZG_BDochodPrawa->PITZG_ppBKosztyPrawa50Proc;
    // The amount and its text are fetched with the same arguments, so the figure shown in the
    // message is the one compared. Change both together.
    const Currency limit = g->LimitPodatkowy(7, 2022);
    const QString limitTekst = g->LimitPodatkowyAsText(7, 2022);
    // Keeps only the filled boxes, in the order a50, b50, pa50, pb50. The tests on wyp[0] and
    // wyp[1] below and the order of box numbers in the message depend on it.
    QList<TKwota2Nieujemna*> wyp;
    for (TKwota2Nieujemna* p :
         {a50, b50, static_cast<TKwota2Nieujemna*>(pa50), static_cast<TKwota2Nieujemna*>(pb50)})
        if (W(p)) wyp << p;
    // With two or more boxes the limit applies to their sum, not to each one. If the limit were
    // 1000, then 600 and 500 would give 1100 and a message, while 600 and 400 would reach the
    // limit exactly and give none.
    if (wyp.size() >= 2) {
        Currency suma;
        for (TKwota2Nieujemna* p : wyp)
            suma = suma + p->GetValue();
        if (suma > limit) {
            const QString poczatek =
                QStringLiteral("Przekroczono limit ") + limitTekst +
                QStringLiteral(" zł dla kosztów uzyskania przychodów, dla których można "
                               "zastosować 50% koszty uzyskania przychodów na podstawie art. 22 "
                               "ust. 9 pkt ");
            const QString koniec =
                QStringLiteral(", jeśli są to koszty uzyskania przychodów faktycznie poniesione.");
            // Only the pair of both employment columns gets the wording with point 3 alone. Any
            // other mix contains a box of the rights section and gets points 1-3.
            if (wyp.size() == 2 && wyp[0] == a50 && wyp[1] == b50) {
                b50->AddErr(errLow,
                            Komunikat(poczatek +
                                      QStringLiteral("3 ustawy - wpisane kwoty mogą pozostać w poz. ") +
                                      a50->NumerPola() + QStringLiteral(" i ") + b50->NumerPola() + koniec));
            } else {
                QStringList nr;
                for (TKwota2Nieujemna* p : wyp)
                    nr << p->NumerPola();
                // The last number is taken off the list so that it can follow " i ": boxes 10, 12
                // and 14 read "10, 12 i 14". At least two boxes are filled here, so the remaining
                // list is never empty.
                const QString ostatni = nr.takeLast();
                wyp.last()->AddErr(errLow,
                                   Komunikat(poczatek +
                                             QStringLiteral("1-3 ustawy - wpisane kwoty mogą pozostać w "
                                                            "poz. ") +
                                             nr.join(QStringLiteral(", ")) + QStringLiteral(" i ") + ostatni +
                                             koniec));
            }
        }
    } else if (wyp.size() == 1 && wyp[0]->GetValue() > limit) {
        // A single filled box is compared with the limit by itself, and the section it lies in
        // decides which points of the article the text cites.
        TKwota2Nieujemna* p = wyp[0];
        const bool prawa = p == pa50 || p == pb50;
        p->AddErr(
            errLow,
            Komunikat(QStringLiteral("Przekroczono limit ") + limitTekst +
                      QStringLiteral(" zł dla kosztów uzyskania przychodów, dla których można zastosować 50% "
                                     "koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt ") +
                      (prawa ? QStringLiteral("1-3") : QStringLiteral("3")) +
                      QStringLiteral(" ustawy - wpisana kwota może pozostać w poz. ") + p->NumerPola() +
                      QStringLiteral(", jeśli są to koszty uzyskania przychodów faktycznie poniesione.")));
    }

    // Employment, both columns.
    for (auto* kol :
         {static_cast<TPITZG_SPBezAutors50Proc*>(sp->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc),
          static_cast<TPITZG_SPBezAutors50Proc*>(sp->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc)}) {
        // Both columns derive from TPITZG_SPBezAutors50Proc, so one loop body serves them and a
        // change here applies to column A and column B alike.
        TPITZG_KosztySPDodatkInf* d = kol->DodatkInf;
        ErrKosztyPracyLimit(d->KosztySPIloscSP, d->KosztySPInfoDojazd, d->ZDojazdem, g, kol->KosztySPKw,
                            kol->KosztySPKwPoLimicie, kol->KosztySPBilety, kol->KosztySPKw, d->ZJednegoSP,
                            d->ZWieluSP, d->BezDojazdu);
        // Raised costs for commuting and a paid separation allowance exclude each other. This is
        // reported in every check, while the three tests for unanswered choices below take
        // pWszystkie.
        if (W(d->ZDojazdem) && W(d->BylWyplDodatekZaRozlake))
            d->KosztySPInfoDojazd->AddErr(
                errHigh, Komunikat(QStringLiteral(
                             "Ponieważ był wypłacany dodatek za rozłąkę, nie można zastosować "
                             "podwyższonych kosztów z tytułu dojazdów! Zmień zaznaczenie na \"bez "
                             "dojazdu\" z innej miejscowości (tj. program nie uwzględni dojazdu z "
                             "innej miejscowości) lub zaznacz kwadrat \"nie był wypłacany\" dodatek "
                             "za rozłąkę (jeśli chcesz skorzystać z podwyższenia limitu kosztów ze "
                             "względu na dojazd).")));
        ErrIfEnumEmptyA(pWszystkie, kol->KosztySPKw, d->KosztySPIloscSP);
        ErrIfEnumEmptyB(pWszystkie, kol->KosztySPKw, d->KosztySPInfoDojazd);
        ErrIfEnumEmptyC(pWszystkie, kol->KosztySPKw, d->KosztySPDodatekZaRozlake, d->ZDojazdem);
    }
    // Compares the author's costs of the part without the 50 % rate with the 50 % box of the same
    // column. The columns are never mixed: a50 belongs to column A and b50 to column B.
    ErrBothKwotyFilled(sp->PITZG_ADochodSP->PITZG_ppASPBezAutors50Proc->KosztySPAutorskie, a50,
                       sp->PITZG_ADochodSP);
    ErrBothKwotyFilled(sp->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->KosztySPAutorskie, b50,
                       sp->PITZG_BDochodSP);

    // Income B and tax B of every source.
    if (pTrybPIT36 && pWszystkie) {
        // One row per source. The income and tax are tested against each other, while the revenue
        // box is kept separately as the place for the message about missing income, so the finding
        // lands on a box of that income's input.
        struct TZrodlo {
            TFormNode *Dochod, *Podatek, *Przychod;
        };
        const TZrodlo zrodla[] = {
            {sp->PITZG_BDochodSP, sp->PITZG_PodatekSP,
             sp->PITZG_BDochodSP->PITZG_ppBSPBezAutors50Proc->PrzychSP},
            {c->DG->PITZG_BDochodDG, c->DG->PITZG_BPodatekDG, c->DG->PITZG_BDochodDG->PITZG_ppBPrzychDG},
            {c->DzialOsob->PITZG_BDochodDzialOsob, c->DzialOsob->PITZG_BPodatekDzialOsob,
             c->DzialOsob->PITZG_BDochodDzialOsob->PITZG_ppBPrzychDzialOsob},
            {c->Najem->PITZG_BDochodNajem, c->Najem->PITZG_BPodatekNajem,
             c->Najem->PITZG_BDochodNajem->PITZG_ppBPrzychNajem},
            {c->Prawa->PITZG_BDochodPrawa, c->Prawa->PITZG_BPodatekPrawa,
             c->Prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa}};
        for (const TZrodlo& z : zrodla) {
            // Tax of 300 with empty income puts M2994 on the revenue box; income of 5000 with
            // empty tax puts M1748 on the tax box. When both are filled or both are empty, neither
            // message appears.
            if (P(z.Dochod) && W(z.Podatek)) z.Przychod->AddErr(errLow, Komunikat(M2994));
            if (P(z.Podatek) && W(z.Dochod)) z.Podatek->AddErr(errLow, Komunikat(M1748));
        }
        // The other sources do not fit the table, because one tax box here can stand for several
        // income boxes. A new income box must be added to the right Ktorys list.
        TPITZG_BDochodInneZrodlaIEmer* bi = c->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
        TPITZG_PodatekInneZrodlaIEmer* pi = c->InneZrodla->PITZG_PodatekInneZrodlaIEmer;
        if (P(pi->PITZG_pp1PodatekEmerytury) && W(bi->PITZG_pp1BPrzychEmer))
            pi->PITZG_pp1PodatekEmerytury->AddErr(errLow, Komunikat(M1748));
        if (P(pi->PITZG_pp2PodatekOdplatneZbycie) &&
            Ktorys({bi->PITZG_pp5BInneZrodla, bi->PITZG_pp6BInneZrodla}))
            pi->PITZG_pp2PodatekOdplatneZbycie->AddErr(errLow, Komunikat(M1748));
        if (P(pi->PITZG_pp3PodatekInneZrodla) && Ktorys({bi->PITZG_pp7BInneZrodla, bi->PITZG_pp8BInneZrodla}))
            pi->PITZG_pp3PodatekInneZrodla->AddErr(errLow, Komunikat(M1748));
        if (P(bi->PITZG_pp1BPrzychEmer) && W(pi->PITZG_pp1PodatekEmerytury))
            bi->PITZG_pp1BPrzychEmer->AddErr(errLow, Komunikat(M2994));
        if (!Ktorys({bi->PITZG_pp5BInneZrodla, bi->PITZG_pp6BInneZrodla}) &&
            W(pi->PITZG_pp2PodatekOdplatneZbycie))
            bi->PITZG_pp5BInneZrodla->AddErr(errLow, Komunikat(M2994));
        // Any one of these four income boxes is enough to explain the tax in pp3. Only when all
        // are empty is the income reported as missing, and the message goes to pp7B as the first
        // of them.
        if (!Ktorys({bi->PITZG_pp7BInneZrodla, bi->PITZG_pp8BInneZrodla,
                     bi->PITZG_ppBInneZrodlaPrakAbsStazUczn,
                     bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns}) &&
            W(pi->PITZG_pp3PodatekInneZrodla))
            bi->PITZG_pp7BInneZrodla->AddErr(errLow, Komunikat(M2994));
        if (!Ktorys({bi->PITZG_pp9BInneZrodla, bi->PITZG_pp10BInneZrodla}) &&
            W(pi->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba))
            bi->PITZG_pp9BInneZrodla->AddErr(errLow, Komunikat(M2994));
        if (!Ktorys({bi->PITZG_ppBPrzychSprzPrzetProdRoslZwierz, bi->PITZG_ppBKUPSprzPrzetProdRoslZwierz}) &&
            W(pi->PITZG_pp5PodatekSprzPrzetProdRoslZwierz))
            bi->PITZG_ppBPrzychSprzPrzetProdRoslZwierz->AddErr(errLow, Komunikat(M2994));
    }
    if (pWszystkie && NodeCast<TPITSkala>(f)) {
        const QString t = QStringLiteral(
            "Koszty uzyskania przychodu w poz. %s podaje się w przypadku wypełnienia poz. %s.");
        TPITZG_ADochodInneZrodlaIEmer* ai = c->InneZrodla->PITZG_ADochodInneZrodlaIEmer;
        // Costs in pp7A with no revenue in pp6A are reported only if one of the three listed boxes
        // is filled. The numbers are passed costs first, revenue second, to match the two %s of
        // the text.
        if (W(ai->PITZG_pp7AInneZrodla) && P(ai->PITZG_pp6AInneZrodla) &&
            Ktorys({ai->PITZG_pp1APrzychEmer, ai->PITZG_ppAInneZrodlaPrakAbsStazUczn,
                    ai->PITZG_ppAInneZrodlaPrzychZZasilkuMacierzyns}))
            ai->PITZG_pp7AInneZrodla->AddErr(
                Komunikat(TUserMsgWeight::Low, true, t),
                {ai->PITZG_pp7AInneZrodla->NumerPola(), ai->PITZG_pp6AInneZrodla->NumerPola()});
        // The same rule for column B, one number further on: costs in pp8B, revenue in pp7B.
        TPITZG_BDochodInneZrodlaIEmer* bi = c->InneZrodla->PITZG_BDochodInneZrodlaIEmer;
        if (W(bi->PITZG_pp8BInneZrodla) && P(bi->PITZG_pp7BInneZrodla) &&
            Ktorys({bi->PITZG_pp1BPrzychEmer, bi->PITZG_ppBInneZrodlaPrakAbsStazUczn,
                    bi->PITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns}))
            bi->PITZG_pp8BInneZrodla->AddErr(
                Komunikat(TUserMsgWeight::Low, true, t),
                {bi->PITZG_pp8BInneZrodla->NumerPola(), bi->PITZG_pp7BInneZrodla->NumerPola()});
    }

    // Personal activity: the number of legal relationships and the cost limits of art. 13 pkt 7 and 9.
    for (TPITZG_DochodDzialOsob* d :
         {static_cast<TPITZG_DochodDzialOsob*>(c->DzialOsob->PITZG_ADochodDzialOsob),
          static_cast<TPITZG_DochodDzialOsob*>(c->DzialOsob->PITZG_BDochodDzialOsob)}) {
        // Ties each choice of the number of relationships to its cost box and to the point of art.
        // 13 printed in the messages. The three values must stay together, or a message would cite
        // the wrong point.
        for (auto [wybor, kwota, pkt] : {std::tuple{d->Art13Pkt7IloscPodm, d->Art13Pkt7Kw, 7},
                                         std::tuple{d->Art13Pkt9IloscPodm, d->Art13Pkt9Kw, 9}}) {
            const QString p = QString::number(pkt);
            if (pWszystkie && W(kwota) && P(wybor))
                wybor->AddErr(
                    errLow,
                    Komunikat(QStringLiteral("Nie określono ilości stosunków prawnych dotyczących kosztów "
                                             "uzyskania przychodu z tytułu źródeł przychodów wymienionych "
                                             "w art. 13 pkt ") +
                              p + QStringLiteral(" ustawy.")));
            // Without costs there is nothing to compare with a limit, so the rest of the body is
            // skipped.
            if (!W(kwota)) continue;
            // The count is tested first so that item 1 is read only when it exists. If no choice
            // was made, kilka is false and the limit for a single relationship is used.
            const bool kilka = wybor->EnumCount() > 1 && W(wybor->GetItems(1));
            const int rodzaj = kilka ? 3 : 2;
            // Costs above the limit give an information, not an error, and costs equal to it give
            // nothing. The text prints the amount from the box and the limit chosen by rodzaj, so
            // both must come from the same kind.
            if (kwota->GetValue() > g->LimitPodatkowy(rodzaj, 2022))
                kwota->AddInfo(
                    Komunikat(QStringLiteral("Kwotę kosztów uzyskania przychodu ") +
                              (kilka ? QStringLiteral("z kilku stosunków prawnych")
                                     : QStringLiteral("z tytułu jednego stosunku prawnego")) +
                              QStringLiteral(" art. 13 pkt ") + p +
                              QStringLiteral(" ustawy (tj. kwotę %m) ograniczono do przysługującego limitu "
                                             "kosztów w wysokości %s zł.")),
                    {kwota->GetValue().ToDouble(), g->LimitPodatkowyAsText(rodzaj, 2022)});
        }
    }
    // The art. 27g parts within their parent boxes.
    for (TKwota2Nieujemna* czesc : c->Prawa->CzesciUlgiAbolicyjnej()) {
        // The box to compare with comes from the tree, not from a table, so moving a part under
        // another parent changes what it is measured against. A part of 500 under a parent of 400
        // is reported, while equal amounts pass.
        auto* rodzic = NodeCast<TPFKwotowe>(czesc->Parent());
        if (W(czesc) && czesc->GetValue() > WartoscNiePustego(rodzic))
            czesc->AddErr(
                errMid, Komunikat(QStringLiteral("Kwota z poz. %s nie może być wyższa od kwoty z poz. %s.")),
                {czesc->NumerPola(), Nr(rodzic)});
    }

    // Placement of part C.1 on another return.
    if (!f || pTrybPIT36) return;
    // At most one of the three totals gets the message, tried in the order tax, income of art. 27
    // ust. 9 and 9a, income of ust. 8. One misplaced part therefore does not produce a row of
    // equal messages.
    TKwota2Nieujemna* razem8 = c->PITZG_RazemPrzychArt27Ust8;
    TKwota2Nieujemna* razem9 = c->PITZG_RazemPrzychArt27Ust9i9a;
    TKwota2Nieujemna* razemP = c->PITZG_RazemPodatekZaplaconyZaGranica;
    if (W(razemP))
        razemP->AddErr(errHigh, Komunikat(C1));
    else if (W(razem9))
        razem9->AddErr(errHigh, Komunikat(C1));
    else if (W(razem8))
        razem8->AddErr(errHigh, Komunikat(C1));
    // Covers a part C.1 whose only trace is the revenue typed in the business section, while all
    // three totals are empty. Main forms of the TPITSkala kind are left out.
    if (!NodeCast<TPITSkala>(f) && P(razem8) && P(razem9) && P(razemP) && W(c->DG->PITZG_APrzychDGArt27Ust8))
        c->DG->PITZG_APrzychDGArt27Ust8->AddErr(errHigh, Komunikat(C1));
}

// Each part follows the same pattern: on its own return missing amounts are looked for, on another
// return the filled boxes are reported as misplaced, and with no main form neither happens.
void TPITZG::SprawdzCzesciC2DoC4(TFormularz* f, bool pWszystkie) {
    // Part C.2.
    TPITZG_DochodDGLin* lin = PIT36L->PITZG_DochodDGLin;
    TPITZG_PodatekDGLin* linP = PIT36L->PITZG_PodatekDGLin;
    const bool pit36L = NodeCast<IPIT36LZalaczniki>(f) != nullptr;
    if (pit36L) {
        // On PIT-36L the tax box must not stay empty in a full check, whatever the income is; 0,00
        // is accepted.
        if (pWszystkie && P(linP)) linP->AddErr(errLow, Komunikat(M1748));
    } else if (f) {
        // Revenue boxes are tried first, then costs, then tax. The later steps run only if the
        // earlier ones found nothing, so part C.2 gives a single placement message.
        if (TFormNode* p = PierwszyWyp({lin->PITZG_ppBPrzychDGLin, lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt152,
                                        lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt153,
                                        lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt154}))
            p->AddErr(Komunikat(TUserMsgWeight::High, false, C2));
        const bool przychody =
            Ktorys({lin->PITZG_ppBPrzychDGLin, lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt152,
                    lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt153, lin->PITZG_ppBPrzychDGLinArt21Ust1Pkt154});
        if (!przychody && W(lin->PITZG_ppBKosztyDGLin))
            lin->PITZG_ppBKosztyDGLin->AddErr(errHigh, Komunikat(C2));
        // Reached with a result only when neither revenue nor costs are filled; the total tax is
        // tried before its three exempt parts.
        if (!przychody && P(lin->PITZG_ppBKosztyDGLin))
            if (TFormNode* p = PierwszyWyp({linP, linP->PITZG_ppPodatekDGLinArt21Ust1Pkt152,
                                            linP->PITZG_ppPodatekDGLinArt21Ust1Pkt153,
                                            linP->PITZG_ppPodatekDGLinArt21Ust1Pkt154}))
                p->AddErr(errHigh, Komunikat(C2));
    }

    // Part C.3.
    TDochodyZG_PIT38* c3 = PIT38;
    // Securities (pp, pk, pd, pt) and virtual currencies (wp, wk1, wk2, wd, wt) are two
    // independent groups, so filling one does not make the boxes of the other required.
    TKwota2Nieujemna* pp = c3->PITZG_DochodPapiery->PITZG_ppBPrzychPapiery;
    TKwota2Nieujemna* pk = c3->PITZG_DochodPapiery->PITZG_ppBKosztyPapiery;
    TKwota2Nieujemna* pd = c3->PITZG_DochodPapiery;
    TKwota2Nieujemna* pt = c3->PITZG_PodatekPapiery;
    TPITZG_DochodWalutWirtual* wd = c3->PITZG_DochodWalutWirtual;
    TKwota2Nieujemna* wp = wd->PITZG_ppBPrzychWalutWirtual;
    TKwota2Nieujemna* wk1 = wd->PITZG_ppBKosztPoniesWRokPodatWalutWirtual;
    TKwota2Nieujemna* wk2 = wd->PITZG_ppBKosztNiepotrWLatUbiegWalutWirtual;
    TKwota2Nieujemna* wt = c3->PITZG_PodatekWalutWirtual;
    if (JestPIT38(f)) {
        if (pWszystkie) {
            // An empty box is reported only if another box of its group is filled. With revenue of
            // 1000 in pp and nothing else, pk gets M3280 and pt gets M1748, while the virtual
            // currency boxes stay silent.
            if (P(pp) && Ktorys({pk, pt})) pp->AddErr(errLow, Komunikat(M1765));
            if (P(pk) && Ktorys({pp, pt})) pk->AddErr(errLow, Komunikat(M3280));
            if (P(pt) && Ktorys({pp, pk})) pt->AddErr(errLow, Komunikat(M1748));
            if (P(wp) && Ktorys({wk1, wk2, wt})) wp->AddErr(errLow, Komunikat(M1765));
            // Either of the two cost boxes is enough. Only when both are empty is the message
            // raised, and then on the first one.
            if (P(wk1) && P(wk2) && Ktorys({wp, wt})) wk1->AddErr(errLow, Komunikat(M3280));
            if (P(wt) && Ktorys({wp, wk1, wk2})) wt->AddErr(errLow, Komunikat(M1748));
            // This cannot appear together with the six messages above, since each of them needs at
            // least one filled box.
            if (!Ktorys({pp, pk, pd, pt, wp, wk1, wk2, wd, wt}))
                pp->AddErr(errLow, Komunikat(QStringLiteral(
                                       "Nie wypełniono części \"Dochody i podatek rozliczane w "
                                       "zeznaniu podatkowym PIT-38\" pomimo załączenia PIT/ZG do "
                                       "PIT-38.")));
        }
    } else if (f) {
        if (TFormNode* p = PierwszyWyp({pp, pk, pd, pt, wp, wk1, wk2, wd, wt}))
            p->AddErr(errHigh, Komunikat(C3));
    }

    // Part C.4.
    TPITZG_DochodNieruchomosci* n = PIT39->PITZG_DochodNieruchomosci;
    TKwota2Nieujemna* np = n->PITZG_ppBPrzychNieruchomosci;
    TKwota2Nieujemna* nk = n->PITZG_ppBKosztyNieruchomosci;
    TKwota2Nieujemna* na = n->PITZG_ppBSumaOdpisowAmort;
    TKwota2Nieujemna* nt = PIT39->PITZG_PodatekNieruchomosci;
    if (JestPIT39(f)) {
        // Leaves the whole method, which works because C.4 is the last part. Checks added below
        // this block would be skipped for PIT-39 outside a full check.
        if (!pWszystkie) return;
        // Unlike in part C.3, each empty box is reported on its own, even when the others are
        // empty too: a blank part C.4 on PIT-39 gives four messages.
        if (P(np)) np->AddErr(errLow, Komunikat(M1765));
        if (P(nk)) nk->AddErr(errLow, Komunikat(M3280));
        if (P(na))
            na->AddErr(errLow, Komunikat(QStringLiteral(
                                   "Nie podano sumy odpisów amortyzacyjnych. Jeśli kwoty odpisów "
                                   "amortyzacyjnych nie było, wpisz 0,00.")));
        if (P(nt)) nt->AddErr(errLow, Komunikat(M1748));
    } else if (f) {
        if (TFormNode* p = PierwszyWyp({np, nk, na, nt})) p->AddErr(errHigh, Komunikat(C4));
    }
}

// Handles first what depends on the variant of the main form and then hands over to the three part
// checks. MainForm may give null, so f is tested before it is used directly.
void TPITZG::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    TFormularz* f = MainForm();
    const bool wszystkie = GetIsCheckAllErrors();
    const bool trybPIT36 = CzyZalaczonyDoPIT36();
    // The S variants have their own lists of boxes that must stay empty. The text holds one %s for
    // the box number, in line with the first filled field being the one reported.
    if (f && f->GetSTypeFormul()) {
        if (NodeCast<TPITSkala>(f))
            AddErrToFirstFilledField(
                {FListaNieWypelnianychPolPITZGPIT36S},
                Komunikat(QStringLiteral("Dołączono PIT/ZG do PIT-36S i wypełniono poz. %s - popraw "
                                         "dane.")));
        else if (NodeCast<IPIT36LZalaczniki>(f))
            AddErrToFirstFilledField(
                {FListaNieWypelnianychPolPITZGPIT36LS},
                Komunikat(QStringLiteral("Dołączono PIT/ZG do PIT-36LS i wypełniono poz. %s - popraw "
                                         "dane.")));
    }
    // Runs only with all three totals empty, because a filled total already gets the C1 message in
    // SprawdzCzescC1. The loop stops at the first filled box of the list, so the message appears
    // once.
    if (!trybPIT36 && P(PIT36->PITZG_RazemPodatekZaplaconyZaGranica) &&
        P(PIT36->PITZG_RazemPrzychArt27Ust9i9a) && P(PIT36->PITZG_RazemPrzychArt27Ust8))
        for (TFormNode* p : FListKomunikatPITZGaPIT36Zwolnion)
            if (W(p)) {
                p->AddErr(Komunikat(
                    TUserMsgWeight::High, false,
                    QStringLiteral("Jeśli podano w części C.1 na PIT/ZG \"Przychody zwolnione\", załącznik "
                                   "PIT/ZG dołącza się do zeznania PIT-36.")));
                break;
            }
    TPITZG_PodatekDGLin* linP = PIT36L->PITZG_PodatekDGLin;
    // W(linP) separates a typed 0,00 from an empty box: zero income with tax of 0,00 gives this
    // warning, while an empty tax box gets M1748 in the full check instead. The S variant is
    // excluded.
    if (NodeCast<IPIT36LZalaczniki>(f) && !f->GetSTypeFormul() &&
        WartoscNiePustego(PIT36L->PITZG_DochodDGLin) == Currency() && W(linP) &&
        linP->GetValue() == Currency())
        linP->AddErr(Komunikat(
            TUserMsgWeight::High, true,
            QStringLiteral("Uwaga: e-wysyłka nie przyjmuje \"zerowego\" PIT/ZG załączonego do PIT-36L. "
                           "W przypadku \"zerowego\" PIT/ZG proponujemy złożyć zeznanie papierowo w "
                           "urzędzie. Program przy wysyłaniu tego rozliczenia elektronicznie pominie "
                           "\"zerowy\" PIT/ZG w zestawie z PIT-36L.")));
    // The early returns in these methods end only their own part, so the country check still runs
    // after them.
    SprawdzCzescC1(f, trybPIT36, wszystkie);
    SprawdzCzesciC2DoC4(f, wszystkie);
    SprawdzKraj(f, wszystkie);
}
