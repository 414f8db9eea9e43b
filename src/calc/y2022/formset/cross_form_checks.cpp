/*
 * Runs the checks that need more than one form, and keeps four boxes of the set in step with the
 * spouses' PIT/O attachments. SprawdzZestawFormularzy calls the checks one after another; they
 * share no state, and each reads the forms afresh and adds its messages to the set or to a single
 * box. The monument-relief boxes work apart from that pass: their DoCalculate calls
 * Komunikaty_Ulga_Na_Zabytki, which writes the box or reports a mismatch. Forms are reached
 * through small interfaces by dynamic_cast, so a form that lacks one is passed over instead of
 * failing.
 */
#include "calc/y2022/formset/cross_form_checks.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"

#include <array>

namespace Ex2022::UPITClasses {

namespace cross_form_checks_cpp {

// Gives the genitive noun for the message placeholders. Any value other than kdPod yields the
// spouse, so callers pass only kdPod or kdMal.
QString Dopelniacz(TKogoDane k) {
    return k == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}

bool Klasy(TFormNode* f, const char* k) {
    return MaKlase(f, QLatin1String(k));
}

bool Skala(TFormNode* f) {
    return JestPITSkala(f);
}

// A form without the attachment interface gives an empty list, so callers can loop over the result
// or test isEmpty without checking the form first.
QList<TFormNode*> PITO(TFormNode* f) {
    auto* l = dynamic_cast<IZalacznikiPITOPITD*>(f);
    return l ? l->ZalacznikiPITO() : QList<TFormNode*>();
}
QList<TFormNode*> PITD(TFormNode* f) {
    auto* l = dynamic_cast<IZalacznikiPITOPITD*>(f);
    return l ? l->ZalacznikiPITD() : QList<TFormNode*>();
}

bool Istnieje(TZestawFormularzy* z, const char* k, TKogoDane kogo) {
    return z->FindFormKogo(QLatin1String(k), kogo) != nullptr;
}

// Looks for two different forms of the same person: one with PIT-40A struck out and the
// replacement marked, and one with PIT-11A struck out. The two tests want opposite values of
// SkresleniePIT11A, so one form can never satisfy both. Nothing is checked unless the settings ask
// for all errors.
void ZastapieniePIT40A(TZestawFormularzy* z) {
    if (!z->GlobalSettings()->CheckAllErrors()) return;
    for (TKogoDane kogo : {kdPod, kdMal}) {
        bool zastepujacy = false, pit40a = false;
        for (int i = 0; i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            auto* p = dynamic_cast<IPIT40A11AZastapienie*>(f);
            if (!p || f->GetKogoDane() != kogo || !Klasy(f, "TPIT40A11A")) continue;
            // The flags accumulate over the loop, so the order of the two forms does not matter. A
            // form with both headings struck out, or with neither, sets no flag.
            zastepujacy =
                zastepujacy || (!p->SkresleniePIT11A() && p->SkresleniePIT40A() && p->ZastapieniePIT40A());
            pit40a = pit40a || (p->SkresleniePIT11A() && !p->SkresleniePIT40A());
        }
        // Tested after the loop, so a person gets at most one message however many forms match.
        if (zastepujacy && pit40a)
            z->AddErr(errMid,
                      Komunikat(QStringLiteral("Na PIT-11A %s zaznaczono \"Zastąpienie PIT-40A\", a także "
                                               "dołączono PIT-40A %s - jeśli te "
                                               "dane dotyczą tego samego źródła przychodu i płatnika, to "
                                               "wykaż je tylko raz, aby program "
                                               "policzył je tylko raz na zeznaniu rocznym.")),
                      {Dopelniacz(kogo), Dopelniacz(kogo)});
    }
}

void NIP7IZAP3(TZestawFormularzy* z) {
    for (TKogoDane kogo : {kdPod, kdMal})
        if (Istnieje(z, "TNIP7", kogo) && Istnieje(z, "TZAP3", kogo))
            z->AddErr(errMid,
                      Komunikat(QStringLiteral(
                          "Dla %s utworzono jednocześnie NIP-7 i ZAP-3 - odłącz jeden z nich.")),
                      {Dopelniacz(kogo)});
}

// Tells whether anything in the set makes use of the spouse's data, and stops at the first form
// that proves it. Proof is a form owned by the spouse, a scale return in either of the two spouse
// settlements, or a return with attachments: PIT/O or PIT/D for scale returns and PIT-28, but
// PIT/O alone for PIT-36L.
bool DaneMalzonkaWUzyciu(TZestawFormularzy* z) {
    const TEnumRodzajRozliczenia kind = z->_RodzajRozliczenia();
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (f->GetKogoDane() == kdMal) return true;
        if (Skala(f) && (kind == rroMalzonkowRazem || kind == rroMalzonkowOsobno)) return true;
        if ((Skala(f) || Klasy(f, "TPIT28")) && (!PITO(f).isEmpty() || !PITD(f).isEmpty())) return true;
        if (Klasy(f, "TPIT36L") && !PITO(f).isEmpty()) return true;
    }
    return false;
}

void KomunikatTakieSameIdentyfikatory(TZestawFormularzy* z) {
    TDaneIdentyfikacyjnePodatnika* p = RekordOsoby(z, kdPod);
    TDaneIdentyfikacyjnePodatnika* m = RekordOsoby(z, kdMal);
    // Two empty identifiers would compare as equal, so empty ones leave before the comparison.
    if (!p || !m || p->NrIdent->GetEmpty() || m->NrIdent->GetEmpty() ||
        p->NrIdent->GetValue() != m->NrIdent->GetValue())
        return;
    const TEnumRodzajRozliczenia kind = z->_RodzajRozliczenia();
    // Equal identifiers are reported only when it matters: the assistant is active, the spouse's
    // data is in use, or the summary-tab messages are on and the settlement is one of the two for
    // spouses.
    if (z->GetAsystentAktywny() || DaneMalzonkaWUzyciu(z) ||
        (z->GetKomunikatyNaZakladcePodsumowaniaAktywne() &&
         (kind == rroMalzonkowRazem || kind == rroMalzonkowOsobno)))
        z->AddErr(errMid,
                  Komunikat(QStringLiteral(
                      "Identyfikator podatkowy NIP / numer PESEL podatnika i małżonka są takie same.")));
}

// Adds up one person's vocational-training donations over the PIT/O attachments of the returns,
// and informs when the sum is positive but none of those returns shows business revenue for that
// person.
void KomunikatDarowiznaKsztalcenieZawodowe(TZestawFormularzy* z) {
    for (TKogoDane kogo : {kdPod, kdMal}) {
        Currency suma;
        bool dg = false;
        for (int i = 0; i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            const bool own = f->GetKogoDane() == kogo;
            // A scale return is read for both persons whoever owns it, since it can hold the
            // spouse's data too; the interfaces are asked by person. PIT-28 and PIT-36L count only
            // for their owner.
            if (!(Skala(f) || (own && (Klasy(f, "TPIT28") || Klasy(f, "TPIT36L"))))) continue;
            for (TFormNode* a : PITO(f))
                if (auto* o = dynamic_cast<IPITOMiedzyformularzowe*>(a))
                    suma += o->DarowiznaKsztalcenieZawodowe(kogo);
            // One return with business revenue is enough, so once dg is true later forms are no
            // longer asked.
            if (!dg)
                if (auto* d = dynamic_cast<IPrzychodyDG*>(f)) dg = d->PrzychodyDGWypelnione(kogo);
        }
        if (suma > Currency() && !dg)
            z->AddErr(
                errInfo,
                Komunikat(QStringLiteral(
                    "Na rozliczeniu nie wykazano przychodów z działalności gospodarczej osoby fizycznej%s - "
                    "prawo do odliczenia darowizn przekazanych publicznym szkołom na cele kształcenia "
                    "zawodowego ma osoba fizyczna osiągająca przychody ze źródła pozarolnicza działalność "
                    "gospodarcza, która korzysta z opodatkowania wg skali podatkowej, wg 19%% stawki podatku "
                    "(podatek liniowy) lub ryczałtem od przychodów ewidencjonowanych. Jeśli osoba fizyczna "
                    "uzyskała wskazane przychody np. zostały wykazane na rozliczeniu składanym poza "
                    "programem, "
                    "to może skorzystać z odliczenia.")),
                {NazwaOsoby(z, kogo)});
    }
}

// First notes for each person whether a scale return and a PIT-OP exist, then compares, so the
// order of the forms in the set has no effect.
void CheckKomunikatPITOPaPIT36PIT37(TZestawFormularzy* z) {
    bool skala[3] = {false, false, false}, op[3] = {false, false, false};
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const int k = f->GetKogoDane();
        // The person's enum value is the array index below. Letting any other value through could
        // read and write outside the three elements.
        if (k != kdPod && k != kdMal) continue;
        skala[k] = skala[k] || Skala(f);
        op[k] = op[k] || Klasy(f, "TPITOP");
    }
    const TUserMsg m = Komunikat(QStringLiteral("Utworzono jednocześnie PIT-OP i PIT-37/PIT-36 dla %s - %s "
                                                "może mieć tylko jeden z tych formularzy."));
    if (skala[kdPod] && op[kdPod])
        z->AddErr(errHigh, m, {QStringLiteral("podatnika"), QStringLiteral("podatnik")});
    if (skala[kdMal] && op[kdMal])
        z->AddErr(errHigh, m, {QStringLiteral("małżonka"), QStringLiteral("małżonek")});
    // The taxpayer's scale return also clashes with a PIT-OP of the spouse, unless the spouses
    // settle separately. In that case only the spouse's own scale return counts, which the test
    // above covers.
    if (skala[kdPod] && op[kdMal] && z->_RodzajRozliczenia() != rroMalzonkowOsobno)
        z->AddErr(errHigh, m, {QStringLiteral("małżonka"), QStringLiteral("małżonek")});
}

// Needs a PIT-28 from both persons and a positive rental amount on each; a single spouse's excess
// is not reported here.
void NajemMalzonkow85(TZestawFormularzy* z) {
    auto* p = dynamic_cast<IPIT28Najem85*>(z->GetPIT28(kdPod));
    auto* m = dynamic_cast<IPIT28Najem85*>(z->GetPIT28(kdMal));
    if (!p || !m) return;
    const Currency a = p->PrzychNajem85(), b = m->PrzychNajem85();
    // The comparison is strict, so a sum equal to the limit passes. With a limit of 100, amounts
    // of 60 and 40 give no message, while 60 and 41 do.
    if (a > Currency() && b > Currency() && z->GlobalSettings()->LimitPodatkowy(54, 2022) < a + b)
        z->AddErr(
            errHigh,
            Komunikat(QStringLiteral(
                "Suma kwot przychodów małżonków z najmu opodatkowanych stawką 8,5%% przekracza limit %s zł. "
                "Popraw kwoty na PIT-28 w odpowiednich podpolach. Od nadwyżki ponad tę kwotę ryczałt od "
                "przychodów ewidencjonowanych wynosi 12,5%% przychodów.")),
            {z->GlobalSettings()->LimitPodatkowyAsText(54, 2022)});
}

// Compares the relief mark at one position of a return with the number of filled child boxes in
// its PIT/O attachments. The message goes to a PIT/O box and not to the mark, so the loop also
// picks the box to carry it; when that target is null, nothing is reported.
void Rodzin4PlusPozycji(TFormNode* pZeznanie, const QString& pSymbol, TKogoDane pPozycja) {
    auto* u = dynamic_cast<IUlgaDlaRodzin4Plus*>(pZeznanie);
    TPoleFormularza* znak = u ? u->UlgaDlaRodzin4PlusArt21Ust1Pkt153(pPozycja) : nullptr;
    // Both messages quote the mark's number: a return without the mark box has nothing to compare.
    if (!znak) return;
    TPoleFormularza *cel1 = nullptr, *cel2 = nullptr;
    int dzieci = 0;
    for (TFormNode* a : PITO(pZeznanie)) {
        auto* o = dynamic_cast<IPITOMiedzyformularzowe*>(a);
        if (!o) continue;
        auto* id = dynamic_cast<IZalacznikIdentyfikacja*>(a);
        // The target for a mark with too few children: the first child's box on PIT/O No. 1. It is
        // taken even when empty, because there may be no filled box at all.
        if (!cel1 && id && id->NrZalacznika() == 1) cel1 = o->UlgaDlaRodzin4PlusDziecka(pPozycja, 1);
        // Children are counted across all attachments and the count stops at 4, as more make no
        // difference. With three filled on the first PIT/O and two on the second, the count goes
        // 3, then 4, and the fifth is not read.
        for (int d = 1; d <= 8 && dzieci < 4; ++d) {
            TPoleFormularza* b = o->UlgaDlaRodzin4PlusDziecka(pPozycja, d);
            if (!NiePuste(b)) continue;
            ++dzieci;
            // The target for the opposite case has to be a filled box, and one for which its
            // attachment says calculations are to be done.
            if (!cel2 && id && id->CzyWykonacObliczenia(b)) cel2 = b;
        }
    }
    const bool zaznaczono = NiePuste(znak);
    if (zaznaczono && dzieci < 4 && cel1)
        cel1->AddErr(Komunikat(TUserMsgWeight::Mid, true,
                               QStringLiteral("Zaznaczono kwadrat w poz. %s na zeznaniu ") + pSymbol +
                                   QStringLiteral(" a na PIT/O w części E nie podano danych co najmniej "
                                                  "czworga dzieci uprawniających do ulgi dla rodzin 4+.")),
                     {znak->NumerPola()});
    if (!zaznaczono && dzieci >= 4 && cel2)
        cel2->AddErr(Komunikat(TUserMsgWeight::Mid, true,
                               QStringLiteral("Na PIT/O w części E podano dane co najmniej czworga "
                                              "dzieci uprawniających do ulgi dla rodzin 4+ a na "
                                              "zeznaniu ") +
                                   pSymbol + QStringLiteral(" nie zaznaczono kwadratu w poz. %s.")),
                     {znak->NumerPola()});
}

// Picks the positions to compare for each kind of return. Forms with a non-zero GetSTypeFormul are
// left out.
void UlgaDlaRodzin4Plus(TZestawFormularzy* z) {
    if (!z->GlobalSettings()->CheckAllErrors()) return;
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (f->GetSTypeFormul()) continue;
        if (Skala(f)) {
            auto* s = dynamic_cast<IPITSkala*>(f);
            const QString symbol = s && s->CzyPIT37() ? QStringLiteral("PIT-37") : QStringLiteral("PIT-36");
            Rodzin4PlusPozycji(f, symbol, kdPod);
            // The second position is compared only under joint taxation. PIT-36L and PIT-28 below
            // use position 1 whoever owns the form, because kdPod here means a place on the form
            // and not a person.
            if (s && s->OpodatkowanieZMalzonkiem()) Rodzin4PlusPozycji(f, symbol, kdMal);
        } else if (Klasy(f, "TPIT36L")) {
            Rodzin4PlusPozycji(f, QStringLiteral("PIT-36L"), kdPod);
        } else if (Klasy(f, "TPIT28")) {
            Rodzin4PlusPozycji(f, QStringLiteral("PIT-28"), kdPod);
        }
    }
}

} // namespace cross_form_checks_cpp

using namespace cross_form_checks_cpp;

QString NazwaOsoby(TZestawFormularzy* pZestaw, TKogoDane pKogo) {
    // The person's own returns name the person before the other's return does, each kind in a fixed
    // order: the set's order of forms is not the saved one once a form is added or replaced.
    std::array<TCustomDaneIdentyfikacyjneOsobyFizycznej*, 4> bloki{};
    // Collects at most one identification block for each rank: 0 for the person's own scale
    // return, 1 for the own PIT-36L, 2 for the own PIT-28 and 3 for a scale return owned by
    // someone else.
    for (int i = 0; i < pZestaw->FormCount(); ++i) {
        TFormularzKogoData* f = pZestaw->FormAt(i);
        const bool wlasny = f->GetKogoDane() == pKogo;
        TFormNode* block = nullptr;
        size_t miejsce = 0;
        if (auto* s = dynamic_cast<IPITSkalaIdentyfikacja*>(f); s && Skala(f)) {
            // In the person's own return the data sits in the first block; in the other person's
            // return the same person is the spouse, so the second block is read.
            block = s->DaneIdentyfikacyjneBloku(wlasny ? kdPod : kdMal);
            miejsce = wlasny ? 0 : 3;
        } else if (auto* d = dynamic_cast<IDaneIdentyfikacyjneFormy*>(f);
                   d && wlasny && (Klasy(f, "TPIT28") || Klasy(f, "TPIT36L"))) {
            block = d->DaneIdentyfikacyjneFormy();
            miejsce = Klasy(f, "TPIT36L") ? 1 : 2;
        }
        auto* b = dynamic_cast<TCustomDaneIdentyfikacyjneOsobyFizycznej*>(block);
        // The first block found for a rank stays, so a second return of the same kind does not
        // replace it.
        if (b && !bloki[miejsce]) bloki[miejsce] = b;
    }
    QString imie, nazwisko;
    for (TCustomDaneIdentyfikacyjneOsobyFizycznej* b : bloki) {
        if (!b) continue;
        // First name and surname are filled separately: if the best block has only a first name,
        // the surname still comes from the next block that holds one.
        if (imie.isEmpty()) imie = b->PierwszeImie->GetValue();
        if (nazwisko.isEmpty()) nazwisko = b->Nazwisko->GetValue();
    }
    // Trimming removes the joining space when either part is missing. The result starts with a
    // space so that a message can append it straight after a word, and an empty name adds no
    // brackets.
    const QString r = (imie + QLatin1Char(' ') + nazwisko).trimmed();
    return r.isEmpty() ? r : QStringLiteral(" (") + r + QLatin1Char(')');
}

// Does nothing for a null set. No check depends on an earlier one, so their order only decides the
// order in which messages are added.
void SprawdzZestawFormularzy(TZestawFormularzy* pZestaw) {
    if (!pZestaw) return;
    ZastapieniePIT40A(pZestaw);
    NIP7IZAP3(pZestaw);
    KomunikatTakieSameIdentyfikatory(pZestaw);
    KomunikatDarowiznaKsztalcenieZawodowe(pZestaw);
    CheckKomunikatPITOPaPIT36PIT37(pZestaw);
    NajemMalzonkow85(pZestaw);
    UlgaDlaRodzin4Plus(pZestaw);
}

// Collects the matching PIT/O box of each return, then takes one of three ways: it empties the
// set's box when there is nothing to share, copies the value when all boxes agree, or adds the
// error when they differ. In the last case the set's box is not written here and keeps what the
// base calculation left.
void Komunikaty_Ulga_Na_Zabytki(int pRodzaj, TPoleFormularza* pPoleZestawu, const TUserMsg& pKomunikat) {
    TZestawFormularzy* z = ZestawWezla(pPoleZestawu);
    if (!z) return;
    // Slots: PIT-36/37 positions 1 and 2, PIT-36L persons 1 and 2, PIT-28 persons 1 and 2.
    TPoleFormularza* slots[6] = {};
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        int base = Skala(f) ? 0 : Klasy(f, "TPIT36L") ? 2 : Klasy(f, "TPIT28") ? 4 : -1;
        if (base < 0) continue;
        for (TFormNode* a : PITO(f)) {
            auto* id = dynamic_cast<IZalacznikIdentyfikacja*>(a);
            auto* o = dynamic_cast<IPITOMiedzyformularzowe*>(a);
            if (!id || !o || id->NrZalacznika() != 1) continue;
            // A joint return holds both spouses on one PIT/O, so its two positions fill slots 0
            // and 1. Otherwise each person has a separate return and its position 1 is read.
            if (base == 0 && razem) {
                slots[0] = o->UlgaNaZabytki(kdPod, pRodzaj);
                slots[1] = o->UlgaNaZabytki(kdMal, pRodzaj);
            } else if (f->GetKogoDane() == kdPod || f->GetKogoDane() == kdMal) {
                // The person's value, 1 or 2, is added to the base of the form kind. The spouse's
                // PIT-28 has base 4 and lands in slot 4 + 2 - 1 = 5.
                slots[base + f->GetKogoDane() - 1] = o->UlgaNaZabytki(kdPod, pRodzaj);
            }
            // Reached only after a PIT/O No. 1 was read, so further attachments of this form are
            // not looked at.
            break;
        }
    }
    const TEnumRodzajRozliczenia kind = z->_RodzajRozliczenia();
    bool any = false, given = false;
    for (TPoleFormularza* s : slots)
        if (s) {
            any = true;
            given = given || NiePuste(s);
        }
    // A box that exists but is empty sets any without given. If no box is filled, or the
    // settlement is not one of the two for spouses, an old value must not stay behind.
    if (!any || !given || (kind != rroMalzonkowRazem && kind != rroMalzonkowOsobno)) {
        pPoleZestawu->SetEmpty(true);
        return;
    }
    // Amounts compare by value with an empty amount as 0; the node takes the first box's value.
    auto kwota = [](TPoleFormularza* s) {
        auto* k = dynamic_cast<TPFKwotowe*>(s);
        return NiePuste(k) ? k->GetValue() : Currency();
    };
    TPoleFormularza* pierwszy = nullptr;
    bool equal = true;
    // Each box is compared with the first one present and missing ones are skipped. Amounts of 500
    // and 500 agree and 500 is copied; 500 and an empty box compare as 500 and 0 and raise the
    // error; a lone box agrees with itself.
    for (TPoleFormularza* s : slots) {
        if (!s) continue;
        // Kind 4 is a yes/no box, so it compares whether the boxes are filled instead of comparing
        // amounts.
        if (!pierwszy)
            pierwszy = s;
        else if (pRodzaj == 4 ? NiePuste(s) != NiePuste(pierwszy) : kwota(s) != kwota(pierwszy))
            equal = false;
    }
    if (!equal)
        z->AddErr(errHigh, pKomunikat);
    else if (pRodzaj == 4)
        pPoleZestawu->SetAsVariant(QVariant(NiePuste(pierwszy)));
    else
        pPoleZestawu->SetAsVariant(pierwszy->GetAsVariant());
}

// The base calculation has to run first, since the call after it may overwrite or empty this box.
// The kind number selects which PIT/O box is read, so it must stay paired with this class and its
// message; the same holds for the three classes below.
void TUlgaNaZabytkiKwDoPodzialu_pp1a::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    Komunikaty_Ulga_Na_Zabytki(
        1, this,
        Komunikat(QStringLiteral(
            "Wspólne wydatki małżonków poniesione na wpłaty na fundusz remontowy wspólnoty mieszkaniowej lub "
            "spółdzielni mieszkaniowej utworzony, zgodnie z odrębnymi przepisami, dla zabytku nieruchomego "
            "wpisanego "
            "do rejestru zabytków lub znajdującego się w ewidencji zabytków - do podziału w dowolnej "
            "proporcji lub po "
            "połowie wykazane w poszczególnych PIT/O nr 1 podatnika i małżonka muszą być zgodne. Popraw "
            "dane!")));
}

void TUlgaNaZabytkiKwDoPodzialu_pp2a::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    Komunikaty_Ulga_Na_Zabytki(
        2, this,
        Komunikat(QStringLiteral("Wspólne wydatki małżonków poniesione na prace konserwatorskie, "
                                 "restauratorskie lub roboty budowlane w "
                                 "zabytku nieruchomym wpisanym do rejestru zabytków lub znajdującym się w "
                                 "ewidencji zabytków - do podziału "
                                 "w dowolnej proporcji lub po połowie wykazane w poszczególnych PIT/O nr 1 "
                                 "podatnika i małżonka muszą być "
                                 "zgodne. Popraw dane!")));
}

void TUlgaNaZabytkiKwDoPodzialu_pp3a::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    Komunikaty_Ulga_Na_Zabytki(
        3, this,
        Komunikat(QStringLiteral(
            "Wspólne wydatki małżonków na odpłatne nabycie zabytku nieruchomego wpisanego do rejestru "
            "zabytków lub "
            "udziału w takim zabytku, pod warunkiem że podatnik na nabytą nieruchomość poniósł wydatek na "
            "prace "
            "konserwatorskie, restauratorskie lub roboty budowlane w zabytku nieruchomym wpisanym do "
            "rejestru "
            "zabytków lub znajdującym się ewidencji zabytków - do podziału w dowolnej proporcji lub po "
            "połowie "
            "wykazane w poszczególnych PIT/O nr 1 podatnika i małżonka muszą być zgodne. Popraw dane!")));
}

// Kind 4 goes with the logical base class: the shared function then writes a boolean into this box
// and not an amount.
void TUlgaNaZabytkiKwDoPodzialu_pp4a::DoCalculate() {
    TPFLogiczne::DoCalculate();
    Komunikaty_Ulga_Na_Zabytki(
        4, this,
        Komunikat(QStringLiteral(
            "Zaznaczenie dot. podziału wspólnych kwot wydatków poniesionych przez małżonków w ramach ulgi na "
            "zabytki "
            "musi być zgodne na poszczególnych PIT/O nr 1 podatnika i małżonka. Popraw dane!")));
}

} // namespace Ex2022::UPITClasses
