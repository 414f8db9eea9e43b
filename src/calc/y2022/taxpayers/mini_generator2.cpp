/*
 * Works out the foreign income relief of art. 27g on the PIT/O annexes of a form set, fills in the
 * tax payment orders and reports settlement choices that clash with other forms. DoCalculate
 * drives four steps on the parent set, with the relief first and then the orders, which read the
 * amounts payable. For PIT-36/37 the relief is the difference between the tax of the real set and
 * the tax of an edited copy, shared between the two persons. The calculation pass writes the
 * relief values and leaves its messages on the annex. The two final controls act only in the check
 * pass.
 */
#include "calc/y2022/taxpayers/mini_generator2.h"

#include "base/exception.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_sections.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_art27g.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_mirror.h"
#include "calc/y2022/taxpayers/generator_boxes.h"

#include <cstdlib>

namespace mini_generator2_cpp {

using namespace Ex2022::uPodatnicy;

constexpr int kRok = 2022;

// Compares the exact class name, so a derived class with another name does not match. A null node
// gives false, which lets callers test a form without a check of their own.
bool Klasa(TFormNode* f, const char* pKlasa) {
    return f && f->ClassName() == QLatin1String(pKlasa);
}
// A node that is not a personal form has no owner here and gives kdUndef.
TKogoDane Osoba(TFormNode* f) {
    auto* k = NodeCast<TFormularzKogoData>(f);
    return k ? k->GetKogoDane() : kdUndef;
}

// Gives the annex's choice of who calculates the relief. The cast can yield null, so callers test
// the result before asking PrzezProgram or Samodzielnie.
TPITO_ppSposobObliczeniaUlgaArt27g* MetodaArt27g(TPITO* o) {
    return NodeCast<TPITO_ppSposobObliczeniaUlgaArt27g>(o->PITO_ppSposobObliczeniaUlgaArt27g);
}

// Turns one person's half of an annex pair into a plain list, so the loops over kdPod and kdMal
// can treat both halves alike.
QList<TFormNode*> Lista(TPITSkala* r, TFormNode* pPara, TKogoDane k) {
    return Elementy(OsobaParyGen(pPara, k));
}

// A PIT/Z, PIT/IP or PIT/WZ of either person blocks the copy.
bool Zablokowane(TPITSkala* r) {
    for (TKogoDane k : {kdPod, kdMal})
        if (!Lista(r, r->RycoZ, k).isEmpty() || !Lista(r, r->RycoIP, k).isEmpty() ||
            !Lista(r, r->RycoWZ, k).isEmpty())
            return true;
    return false;
}

// A missing country field gives an empty text, the same as a field left blank.
QString KrajZG(TFormNode* zg) {
    TPFTekst* t = Tekstowe(zg, "TPITZG_Panstwo");
    return t ? t->GetValue() : QString();
}

// The PIT-36 section of a PIT/ZG.
TFormNode* SekcjaPIT36(TFormNode* zg) {
    return Potomek(zg, "TDochodyZG_PIT36");
}

// Decides whether a PIT/ZG can bring any relief. The country is tested first and rules the annex
// out whatever its amounts are; after that one non-empty amount of part B is enough.
bool Kwalifikuje(TFormNode* zg) {
    if (IsPanstwoSzkodliwa(KrajZG(zg), kRok)) return false;
    TFormNode* s = SekcjaPIT36(zg);
    for (const char* k :
         {"TPITZG_BDochodSP", "TPITZG_PodatekSP", "TPITZG_BDochodDG", "TPITZG_BPodatekDG",
          "TPITZG_BDochodDzialOsob", "TPITZG_BPodatekDzialOsob", "TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn",
          "TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn", "TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn",
          "TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn", "TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn"})
        if (KwotaNiePustego(Kwotowe(s, k))) return true;
    return false;
}

// Looks at direct children only. PrzeniesCzescB uses it to leave alone an amount that has amounts
// beneath it, since those are moved one by one and moving the parent too would count them twice.
bool MaPotomkaKwotowego(TFormNode* n) {
    for (int i = 0; i < n->ChildCount(); ++i)
        if (NodeCast<TPFKwotowe>(n->GetChilds(i))) return true;
    return false;
}

// Collects the whole subtree below the node, each parent before its children and without the node
// itself. PrzeniesCzescB works on this finished list, so its changes do not disturb the walk.
void Zbierz(TFormNode* n, QList<TFormNode*>& l) {
    for (int i = 0; i < n->ChildCount(); ++i) {
        l << n->GetChilds(i);
        Zbierz(n->GetChilds(i), l);
    }
}

// Adds to what the target already holds instead of replacing it. A zero amount leaves the target
// untouched, so an empty field stays empty and does not turn into 0.
void DodajKwote(TPFKwotowe* pCel, Currency pKwota) {
    if (pCel && pKwota != Currency()) pCel->SetValue(WartoscNiePustego(pCel) + pKwota);
}

// Part B of a PIT/ZG's PIT-36 section moves into part A: the income is then exempt with progression.
void PrzeniesCzescB(TFormNode* zg) {
    // Works only on the set's copy made for the relief. The general fields are moved by class
    // name, the tax fields are emptied and author's rights follow a table of their own at the end.
    TFormNode* s = SekcjaPIT36(zg);
    if (!s) return;
    TFormNode* prawa = Potomek(s, "TPITZG_Prawa");
    QList<TFormNode*> wezly;
    Zbierz(s, wezly);
    // Nodes of the author's rights branch are left to the table below, because only a marked part
    // of them moves. The general loop would move them whole.
    auto wPrawach = [&](TFormNode* n) { return prawa && Ex2022::WewnatrzWezla(n, prawa); };
    for (TFormNode* n : wezly) {
        const QString k = n->ClassName();
        // Taxes are not carried into part A, and the parts marked for the relief are read later
        // from their original place, so neither may be touched by this loop.
        if (wPrawach(n) || k.contains(QStringLiteral("Podatek")) || k.contains(QStringLiteral("WTymDoUlgi")))
            continue;
        // The part A class name is built from the part B name by swapping one letter after the
        // prefix. For example TPITZG_BDochodSP keeps its tail from position 8 and becomes
        // TPITZG_ADochodSP.
        QString a;
        // This exception has to come before the prefix rules: the name also starts with
        // TPITZG_ppB, and the rule for that prefix would look for TPITZG_ppAPrzychDG instead.
        if (k == u"TPITZG_ppBPrzychDG")
            a = QStringLiteral("TPITZG_APrzychDGArt27Ust8");
        else if (k.startsWith(QStringLiteral("TPITZG_ppB")))
            a = QStringLiteral("TPITZG_ppA") + k.mid(10);
        else if (k.startsWith(QStringLiteral("TPITZG_B")))
            a = QStringLiteral("TPITZG_A") + k.mid(8);
        else
            continue;
        TFormNode* cel = Ex2022::PierwszyPotomekKlasy(s, a);
        if (auto* b = NodeCast<TPFKwotowe>(n)) {
            // An amount with no part A counterpart keeps its value in part B, because the loop
            // goes on before anything is emptied.
            if (MaPotomkaKwotowego(b) || !cel) continue;
            // The value is added before the source is emptied. With 200 already in part A and 1000
            // in part B, part A ends with 1200 and part B is empty.
            DodajKwote(NodeCast<TPFKwotowe>(cel), WartoscNiePustego(b));
            b->SetEmpty(true);
        } else if (auto* e = NodeCast<TPFEnum>(n)) {
            auto* ea = NodeCast<TPFEnum>(cel);
            // A choice cannot be summed, so one already made in part A wins and the part B choice
            // is used only to fill a gap. The part B choice is emptied in either case.
            if (ea && ea->GetEmpty() && !e->GetEmpty()) ea->SetValue(e->GetValue());
            e->SetEmpty(true);
        }
    }
    // The taxes of employment, business and personal activity of part B go.
    for (const char* k : {"TPITZG_PodatekSP", "TPITZG_BPodatekDG", "TPITZG_BPodatekDzialOsob"})
        if (TFormNode* p = Potomek(s, k)) p->SetDeepEmpty(true);
    // Author's rights: only what is marked for the relief moves; part B keeps the rest (not below 0).
    struct TPara {
        // B is the full amount in part B, Czesc the portion of it marked for the relief, and A the
        // field that receives that portion.
        const char* B;
        const char* Czesc;
        const char* A;
    };
    // The last row has no A field: the marked tax is taken off part B and goes nowhere, in line
    // with the other taxes, which are dropped as well.
    const TPara pary[] = {
        {"TPITZG_ppBPrzychPrawa", "TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn", "TPITZG_ppAPrzychPrawa"},
        {"TPITZG_ppBKosztyPrawa", "TPITZG_ppBKosztyPrawaWTymDoUlgiAbolicyjn", "TPITZG_ppAKosztyPrawa"},
        {"TPITZG_ppBPrzychPrawa50ProcKoszty", "TPITZG_ppBPrzychPrawa50ProcKosztyWTymDoUlgiAbolicyjn",
         "TPITZG_ppAPrzychPrawa50ProcKoszty"},
        {"TPITZG_ppBKosztyPrawa50Proc", "TPITZG_ppBKosztyPrawa50ProcWTymDoUlgiAbolicyjn",
         "TPITZG_ppAKosztyPrawa50Proc"},
        {"TPITZG_BPodatekPrawa", "TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn", nullptr},
    };
    for (const TPara& p : pary) {
        TPFKwotowe* b = Kwotowe(prawa, p.B);
        TPFKwotowe* c = Kwotowe(prawa, p.Czesc);
        // A row with nothing marked is left as it is, so its whole part B amount goes on being
        // taxed in the copy.
        if (!b || !c || !KwotaNiePustego(c)) continue;
        const Currency m = WartoscNiePustego(c);
        if (p.A) DodajKwote(Kwotowe(prawa, p.A), m);
        // Taken before the marked field is emptied. With 1000 in part B and 300 marked, part A
        // gains 300 and part B keeps 700; with 200 and 300 marked, part A still gains 300 and part
        // B stops at 0.
        const Currency reszta = WartoscNiePustego(b) - m;
        c->SetEmpty(true);
        b->SetValue(ZeroGdyUjemna(reszta));
    }
}

// The foreign income by the proportional method of a person (the four sources).
Currency DochodProporcjonalny(TPITSkala* r, TKogoDane k, const char* pKlasa) {
    return WartoscNiePustego(Kwotowe(OsobaParyGen(r->ObliczeniePodatkuMalzonkow, k), pKlasa));
}

// Clears only a value last written by the calculations. An amount typed in by the user survives a
// change of the calculation method.
void OproznijObliczone(TPFKwotowe* p) {
    if (NiePuste(p) && p->GetLastUpdateBy() == lubCalculations) p->SetEmpty(true);
}

// The three texts cover the same situation, relief left to the program with no PIT/ZG attached,
// for different returns: this one for PIT-36, the next for PIT-37, the last for PIT-36L. The
// PIT-37 text differs in its advice, which is to change to PIT-36. They hold Polish letters and
// are read with fromUtf8.
const char* const kBezPITZG = "Wybrano obliczenie ulgi abolicyjnej, o której mowa w art. 27g ustawy, przez "
                              "program (tj. kwota będzie obliczona "
                              "automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie załączono "
                              "załącznika(-ów) PIT/ZG - popraw "
                              "wprowadzone dane.";
const char* const kBezPITZG37 = "Wybrano obliczenie ulgi abolicyjnej, o której mowa w art. 27g ustawy, przez "
                                "program (tj. kwota będzie obliczona "
                                "automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie załączono "
                                "załącznika(-ów) PIT/ZG - należy "
                                "zmienić rodzaj formularza na PIT-36 i dołączyć do niego załączniki PIT/ZG "
                                "lub zmienić sposób obliczenia ulgi "
                                "abolicyjnej.";
const char* const kBezPITZG36L = "Wybrano obliczenie ulgi abolicynej, o której mowa w art. 27g ustawy, przez "
                                 "program (tj. kwota będzie obliczona "
                                 "automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie "
                                 "załączono załącznika(-ów) PIT/ZG - popraw "
                                 "wprowadzone dane.";

// ---------------------------------------------------------------- payment orders

enum TRodzajPrzelewu { rpPIT28, rpPIT36L, rpPIT37, rpPIT36, rpPIT38, rpPIT39, rpPITCFC, rpDSF1 };

// PIT-36 and PIT-37 share one node type and are told apart by asking the return itself; the other
// kinds are recognised by exact class name. A null or foreign node matches no kind.
bool JestRodzaju(TFormNode* f, TRodzajPrzelewu r) {
    auto* s = NodeCast<IPITSkala>(f);
    switch (r) {
    case rpPIT28:
        return Klasa(f, "TPIT28");
    case rpPIT36L:
        return Klasa(f, "TPIT36L");
    case rpPIT37:
        return s && s->CzyPIT37();
    case rpPIT36:
        return s && s->CzyPIT36();
    case rpPIT38:
        return Klasa(f, "TPIT38");
    case rpPIT39:
        return Klasa(f, "TPIT39");
    case rpPITCFC:
        return Klasa(f, "TPITCFC");
    case rpDSF1:
        return Klasa(f, "TDSF1");
    }
    return false;
}

// Reads the amount due from the field that belongs to the kind. The caller must pass the kind that
// JestRodzaju confirmed for this form, since the field names differ between forms.
Currency KwotaPrzelewu(TFormNode* f, TRodzajPrzelewu r) {
    switch (r) {
    case rpPIT28:
        return WartoscNiePustego(Kwotowe(f, "TPIT28_KwotaDoZaplaty"));
    case rpPIT36L:
        return WartoscNiePustego(Kwotowe(f, "TPIT36L_KwotaDoZaplaty"));
    case rpPIT37: {
        // A PIT-37 can carry a refund next to the amount due, and the order takes the net sum. 500
        // due with a 120 refund gives 380; 100 due with a 120 refund gives 0, never a negative
        // transfer.
        const Currency v = WartoscNiePustego(Kwotowe(f, "TPIT36PIT37_KwotaDoZaplaty")) -
                           WartoscNiePustego(Kwotowe(f, "TPIT36PIT37_LacznaKwZwrotu"));
        return ZeroGdyUjemna(v);
    }
    case rpPIT36:
        // The flag that marks the S variant of a return picks the field: with it set the plain
        // amount payable is used, otherwise the amount left after the reduction.
        return f->GetSTypeFormul()
                   ? WartoscNiePustego(Kwotowe(f, "TPIT36PIT37_KwotaDoZaplaty"))
                   : WartoscNiePustego(Kwotowe(f, "TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy"));
    case rpPIT38:
        return WartoscNiePustego(Kwotowe(f, "TPIT38_PodatekDoZaplaty"));
    case rpPIT39:
        return WartoscNiePustego(Kwotowe(f, "TPIT39_PodatekDoZaplaty"));
    case rpPITCFC:
        return WartoscNiePustego(Kwotowe(f, "TPITCFC_PodatekNaleznyDoZaplaty"));
    case rpDSF1:
        return WartoscNiePustego(Kwotowe(f, "TDSF1_NaleznDaninSolidarnDoZaplat"));
    }
    return Currency();
}

// Three kinds take the caption the form reports for itself, so the symbol follows the form's
// variant. The other kinds have a fixed symbol.
QString SymbolPrzelewu(TFormNode* f, TRodzajPrzelewu r) {
    switch (r) {
    case rpPIT28:
    case rpPIT36L:
    case rpPIT36:
        return f->GetCaption();
    case rpPIT37:
        return QStringLiteral("PIT-37");
    case rpPIT38:
        return QStringLiteral("PIT-38");
    case rpPIT39:
        return QStringLiteral("PIT-39");
    case rpPITCFC:
        return QStringLiteral("PIT-CFC");
    case rpDSF1:
        return QStringLiteral("DSF-1");
    }
    return QString();
}

// The identification and the address of a form: for a PIT-36/37 the block at a position, else the form.
struct TDaneAdresowe {
    // Both pointers refer to nodes of the form tree and are not owned here. Both stay null when no
    // form could supply an address, which the PIT-36L order tests before using them.
    TFormNode* Dane = nullptr;
    TFormNode* Adres = nullptr;
};
// The position is the place of the block in the return, not the person: kdPod means the first
// block, even on a return that belongs to kdMal. A form of another type serves as both
// identification and address.
TDaneAdresowe DaneFormy(TFormNode* f, TKogoDane pPozycja = kdPod) {
    if (auto* s = NodeCast<Ex2022::IPITSkalaIdentyfikacja>(f))
        return {s->DaneIdentyfikacyjneBloku(pPozycja), s->AdresZamieszkaniaBloku(pPozycja)};
    return {f, f};
}

// The pointer argument only tells the compiler which field type to look for; callers pass a null
// pointer and it is never read. A missing field gives an empty text.
QString Tekst(TFormNode* pKorzen, auto* pTyp) {
    using T = std::remove_pointer_t<decltype(pTyp)>;
    auto* p = PierwszyTypu<T>(pKorzen);
    return p ? p->GetValue() : QString();
}

// Builds one line such as "Surname Name, ul. Lipowa 5/3, 00-001 Warszawa". Without a street the
// place stands before the house number as well as after the postal code: "Surname Name, Lipowo 5,
// 00-001 Lipowo".
QString NazwaIAdres(const TDaneAdresowe& d) {
    const QString nazwisko = Tekst(d.Dane, static_cast<Ex2022::UPITClasses::TNazwisko*>(nullptr)).trimmed();
    const QString imie = Tekst(d.Dane, static_cast<Ex2022::UPITClasses::TPierwszeImie*>(nullptr)).trimmed();
    QString t = nazwisko + QLatin1Char(' ') + imie;
    // The separator is added only when some text stands before it, so an address without a name
    // does not begin with a comma.
    auto dalej = [&] {
        if (!t.trimmed().isEmpty()) t += QStringLiteral(", ");
    };
    const QString kraj = Tekst(d.Adres, static_cast<Ex2022::UPITClasses::TKraj*>(nullptr)).trimmed();
    const QString ulica = Tekst(d.Adres, static_cast<Ex2022::UPITClasses::TUlica*>(nullptr)).trimmed();
    const QString miejsc = Tekst(d.Adres, static_cast<Ex2022::UPITClasses::TMiejscowosc*>(nullptr)).trimmed();
    const QString dom = Tekst(d.Adres, static_cast<Ex2022::UPITClasses::TNrDomu*>(nullptr)).trimmed();
    const QString lokal = Tekst(d.Adres, static_cast<Ex2022::UPITClasses::TNrLokalu*>(nullptr)).trimmed();
    const QString kod = Tekst(d.Adres, static_cast<Ex2022::UPITClasses::TKodPocztowy*>(nullptr)).trimmed();
    // The country is written only when it is given and is not Poland, in any letter case. An empty
    // country therefore counts as domestic.
    if (!kraj.isEmpty() && kraj.toUpper() != QStringLiteral("POLSKA")) {
        dalej();
        t += kraj;
    }
    dalej();
    t += ulica.isEmpty() ? miejsc : QStringLiteral("ul. ") + ulica;
    if (!ulica.isEmpty() || !miejsc.isEmpty()) t += QLatin1Char(' ');
    t += dom;
    if (!lokal.isEmpty()) t += QLatin1Char('/') + lokal;
    if (!dom.isEmpty() || !lokal.isEmpty()) t += QStringLiteral(", ");
    if (!kod.isEmpty()) t += kod + QLatin1Char(' ');
    t += miejsc;
    // Trimming also turns a form with no data at all into an empty text, since the parts above
    // leave at least one space behind.
    return t.trimmed();
}

// The person's first identification with address among the forms the PIT-36L payment order may use.
TDaneAdresowe AdresDlaPIT36L(TZestawFormularzy* z, TKogoDane k) {
    // The class list is the outer loop, so the kind of form decides before its place in the set: a
    // PIT-38 at the end of the set wins over a PIT-28 at its start.
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    for (const char* klasa :
         {"TPIT38", "TPIT39", "TPITCFC", "TPITSkala", "TPIT28", "TDSF1", "TPITDZ", "TPITRB", "TNIP7"})
        for (int i = 0; i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            if (!Ex2022::MaKlase(f, QString::fromLatin1(klasa))) continue;
            if (Ex2022::JestPITSkala(f)) {
                // A joint return holds both persons, so it can serve whichever one is asked for.
                // The return's owner is in the first block; asking for the other person gives the
                // second block.
                if (razem) return DaneFormy(f, f->GetKogoDane() == k ? kdPod : kdMal);
                if (f->GetKogoDane() == k) return DaneFormy(f, kdPod);
                continue;
            }
            if (f->GetKogoDane() == k) return DaneFormy(f);
        }
    // With no suitable form the result is empty and the order keeps the bare name taken from the
    // PIT-36L.
    return {};
}

// The PIT/BR amounts a payment order does not take over (check-all mode): on the amount of the order.
void KomunikatyPITBR(TZestawFormularzy* z, TFormNode* f, TRodzajPrzelewu r, TFormNode* u) {
    // The findings are attached to the amount of the order, so without that field there is nothing
    // to report on.
    TPFKwotowe* kwota = Kwotowe(u, "TUSPW_Kwota");
    if (!kwota) return;
    // This fragment holds one %s and srodek2 holds two. The argument lists below follow the order
    // of the placeholders in the joined text, so a change to a fragment needs the same change in
    // each list that uses it.
    const QString kis =
        QStringLiteral(" - program nie uwzględnił tej kwoty na przelewie podatkowym, ponieważ KIS podał "
                       "\"Kwotę wykazywaną w poz. %s "
                       "załącznika PIT/BR traktuje się na równi z nadpłatą. Natomiast nadpłaty podlegają "
                       "zaliczeniu z urzędu na poczet "
                       "zaległości podatkowych wraz z odsetkami za zwłokę, odsetek za zwłokę od "
                       "nieuregulowanych w terminie zaliczek na "
                       "podatek, kosztów upomnienia oraz bieżących zobowiązań podatkowych.\"");
    const QString koniec1 = QStringLiteral(". Jeśli mimo to chcesz uwzględnić tę kwotę na tym przelewie "
                                           "podatkowym, to zmień kwotę i zablokuj obliczenia "
                                           "pola.");
    const QString srodek2 = QStringLiteral(" - upewnij się w swoim urzędzie skarbowym, czy prawidłowo "
                                           "uwzględniłeś ją w przelewie podatkowym (w zeznaniu %s "
                                           "nie została przewidziana żadna odrębna pozycja na takie "
                                           "zwiększenie, a jedynie jest pozycja \"doliczenia do "
                                           "podatku\"). Program przepisuje kwotę z %s na przelew podatkowy.");
    // Returns the first annex field with an amount above zero, or null. Several annexes with such
    // amounts therefore give one finding per field and person, not one per annex.
    auto pierwszy = [](const QList<TFormNode*>& br, const char* pKlasa) -> TPFKwotowe* {
        for (TFormNode* b : br)
            if (TPFKwotowe* k = Kwotowe(b, pKlasa); k && WartoscNiePustego(k) > Currency()) return k;
        return nullptr;
    };
    const QString forma = f->GetCaption();
    // A PIT-36L keeps its annexes in named lists without a split by person, so it is handled apart
    // and leaves before the code for pairs.
    if (r == rpPIT36L) {
        auto* l = NodeCast<IPIT36LZalaczniki>(f);
        const QList<TFormNode*> br =
            l ? Elementy(l->ListaZalacznikow(QStringLiteral("TPITBR"))) : QList<TFormNode*>();
        if (TPFKwotowe* k = pierwszy(br, "TPITBR_KwArt26eaUst1I2"))
            DodajBlad(
                kwota, errLow,
                Ex2022::Komunikat(QStringLiteral("Uwaga: na PIT/BR załączonym do %s podano kwotę w poz. %s") +
                                  kis + koniec1),
                QVariantList{forma, k->NumerPola(), k->NumerPola()});
        if (TPFKwotowe* k = pierwszy(br, "TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a"))
            DodajBlad(
                kwota, errLow,
                Ex2022::Komunikat(QStringLiteral("Uwaga: na PIT/BR załączonym do %s podano kwotę w poz. %s") +
                                  srodek2),
                QVariantList{forma, k->NumerPola(), forma, forma});
        return;
    }
    auto* s = NodeCast<TPITSkala>(f);
    if (!s) return;
    const bool osobno = z->_RodzajRozliczenia() == rroMalzonkowOsobno;
    for (TKogoDane k : {kdPod, kdMal}) {
        // The spouse's annexes count when the spouses settle separately or when this return taxes
        // them jointly. Otherwise only the taxpayer's half is examined.
        if (k == kdMal && !osobno && !s->OpodatkowanieZMalzonkiem()) continue;
        const QList<TFormNode*> br = Elementy(OsobaParyGen(s->RycoBR, k));
        const QString osoba = k == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
        if (TPFKwotowe* b = pierwszy(br, "TPITBR_KwArt26eaUst1I2"))
            DodajBlad(kwota, errLow,
                      Ex2022::Komunikat(
                          QStringLiteral("Uwaga: na PIT/BR %s załączonym do %s podano kwotę w poz. %s") +
                          kis +
                          QStringLiteral(" i \"nadpłata dotyczy tylko tego podatnika / małżonka, który "
                                         "dołącza PIT/BR\"") +
                          koniec1),
                      QVariantList{osoba, forma, b->NumerPola(), b->NumerPola()});
        if (TPFKwotowe* b = pierwszy(br, "TPITBR_KwZwrotDoUrzSkarbArt26eaUst5a"))
            DodajBlad(
                kwota, errLow,
                Ex2022::Komunikat(
                    QStringLiteral("Uwaga: na PIT/BR %s załączonym do %s podano kwotę w poz. %s") + srodek2),
                QVariantList{osoba, forma, b->NumerPola(), forma, forma});
    }
}

// Fills one payment order from its form: amount, symbol, tax office, payer and identifier. The
// amount and symbol depend only on the form and its kind, so several orders of one form all
// receive the same values.
void WypelnijPrzelew(TZestawFormularzy* z, TFormNode* f, TRodzajPrzelewu r, TFormNode* u) {
    UstawWynik(Kwotowe(u, "TUSPW_Kwota"), KwotaPrzelewu(f, r));
    UstawWynik(Tekstowe(u, "TUSPW_SymbolFormularza"), SymbolPrzelewu(f, r));
    TPFTekst* us = Tekstowe(u, "TUSPW_US1");
    // When this option is ticked the tax office field is handed to Zwolnij and gets no text here;
    // in the other case the fixed name is written on every run.
    if (Zaznaczona(Wybor(u, "TUSPW_ppNrRachunkuCzyGenerow"), "TNieUzupelnSamodzieln")) {
        Zwolnij(us);
    } else {
        UstawWynik(us, QStringLiteral("URZĄD SKARBOWY CENTRUM ROZLICZENIOWE"));
    }
    TDaneAdresowe dane = DaneFormy(f);
    QString nazwa;
    // The PIT-36L supplies only the name, and only if both surname and first name are present. As
    // soon as another form of the same person is found, its full name and address line replaces
    // that text altogether.
    if (r == rpPIT36L) {
        const QString nazwisko = Tekst(f, static_cast<Ex2022::UPITClasses::TNazwisko*>(nullptr)).trimmed();
        const QString imie = Tekst(f, static_cast<Ex2022::UPITClasses::TPierwszeImie*>(nullptr)).trimmed();
        if (!nazwisko.isEmpty() && !imie.isEmpty())
            nazwa = nazwisko + QLatin1Char(' ') + imie + QStringLiteral(", ");
        const TDaneAdresowe inne = AdresDlaPIT36L(z, Osoba(f));
        if (inne.Dane) nazwa = NazwaIAdres(inne);
    } else {
        nazwa = NazwaIAdres(dane);
    }
    UstawWynik(Tekstowe(u, "TUSPW_Nazwa1"), nazwa);
    // These reminders are produced only while checking with all findings requested, so an ordinary
    // calculation adds none.
    if ((r == rpPIT36 || r == rpPIT36L) && f->InCheckPass() && f->GetIsCheckAllErrors())
        KomunikatyPITBR(z, f, r, u);
    // The identifier comes from the form the order belongs to, even when a PIT-36L borrowed its
    // address from another form.
    auto* nr = PierwszyTypu<Ex2022::UPITClasses::TNumerIdentyfikacyjny>(dane.Dane);
    TPFTekst* id = Tekstowe(u, "TUSPW_Identyfikator");
    TPFTekst* typ = Tekstowe(u, "TUSPW_TypIdentyfikatora");
    const QString numer = nr ? nr->GetValue().trimmed() : QString();
    if (!numer.isEmpty()) {
        UstawWynik(id, numer);
        // NIP is tried first and gives N, then PESEL gives P. A number that passes neither check
        // is still written to the order, with an empty type.
        UstawWynik(typ, CheckNIP(numer)     ? QStringLiteral("N")
                        : CheckPESEL(numer) ? QStringLiteral("P")
                                            : QString());
    } else {
        // Without a number on the form, only an identifier and type written by earlier
        // calculations are removed; what the user entered on the order stays.
        for (TPFTekst* p : {id, typ})
            if (NiePuste(p) && p->GetLastUpdateBy() == lubCalculations) p->SetEmpty(true);
    }
}

} // namespace mini_generator2_cpp

namespace Ex2022::uPodatnicy {

// The base class calculates first. The node then works on its parent, which has to be a form set;
// under another parent it does nothing more.
void TMiniGenerator2::DoCalculate() {
    TFormNode::DoCalculate();
    auto* z = NodeCast<TZestawFormularzy>(Parent());
    // Runs in both passes: values in the calculation pass, findings in the check pass.
    if (!z) return;
    // Reading the count makes a form added later recalculate this node.
    z->Count();
    // The relief step recalculates a copy of the whole set. A set with this flag on skips the step
    // and so makes no copy of its own.
    if (!z->Mirror_UlgaAbolicyjna) UlgaAbolicyjna(z);
    PrzelewyPodatkowe(z);
    KontrolaWdowy(z);
    KontrolaRodzajuRozliczenia(z);
}

// Treats each return by its kind. Messages on an annex are cleared and added only in the
// calculation pass, so the check pass finds the list left by the last calculation and must not
// alter it.
void TMiniGenerator2::UlgaAbolicyjna(TZestawFormularzy* z) {
    using namespace mini_generator2_cpp;
    const bool sprawdzanie = InCheckPass();
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (auto* r = NodeCast<TPITSkala>(f)) {
            for (TPITO* o : AneksyZeznania(r)) {
                // Clearing comes before the test of the annex number, so a message cannot linger
                // on an annex that is no longer the first one.
                if (!sprawdzanie) o->FKomunikatyUlgiArt27g.clear();
                // Only the first PIT/O of a return carries the relief; further annexes merely get
                // their old messages cleared.
                if (o->NumerZalacznika() != 1) continue;
                TPITO_ppSposobObliczeniaUlgaArt27g* m = MetodaArt27g(o);
                bool maZG = false;
                for (TKogoDane k : {kdPod, kdMal})
                    maZG = maZG || !Lista(r, r->RycoZG, k).isEmpty();
                // The program calculates only when asked to and when at least one of the two
                // persons has a PIT/ZG. In the remaining cases the loop at the end removes amounts
                // that earlier calculations left in either position.
                if (m && m->PrzezProgram() && maZG) {
                    UlgaAbolicyjnaPITSkala(z, r, o);
                    continue;
                }
                if (m && m->PrzezProgram() && !sprawdzanie)
                    o->FKomunikatyUlgiArt27g.append(
                        {errMid, QString::fromUtf8(r->CzyPIT37() ? kBezPITZG37 : kBezPITZG)});
                for (int p : {1, 2})
                    if (TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, p))
                        OproznijObliczone(w->PITO_pp1UlgaArt27gPrzedLimitem);
            }
        } else if (Klasa(f, "TPIT28")) {
            for (TPITO* o : AneksyZeznania(f)) {
                TPITO_ppSposobObliczeniaUlgaArt27g* m = MetodaArt27g(o);
                if (!sprawdzanie) o->FKomunikatyUlgiArt27g.clear();
                // A PIT-28 cannot have a PIT/ZG, so the request is answered with a message and no
                // amount is touched. The text names the form in two places, and a single arg call
                // replaces both %1 marks.
                if (o->NumerZalacznika() == 1 && m && m->PrzezProgram() && !sprawdzanie) {
                    const QString s =
                        f->GetSTypeFormul() ? QStringLiteral("PIT-28S") : QStringLiteral("PIT-28");
                    o->FKomunikatyUlgiArt27g.append(
                        {errMid,
                         QStringLiteral(
                             "W zestawie PIT/O z %1 program nie jest w stanie (ze względu na ograniczoną "
                             "ilość podanych danych tj. brak możliwości załączenia PIT/ZG do %1) "
                             "obliczyć ulgi abolicyjnej, o której mowa w art. 27g ustawy - odznacz "
                             "obliczenie przez program (tj. obliczenie automatyczne).")
                             .arg(s)});
                }
            }
        } else if (Klasa(f, "TPIT36L")) {
            auto* l = NodeCast<IPIT36LZalaczniki>(f);
            // Counts the annexes of one kind. A form that does not offer annex lists counts as
            // having none.
            auto ile = [&](const char* k) {
                return l ? Elementy(l->ListaZalacznikow(QString::fromLatin1(k))).size() : 0;
            };
            for (TPITO* o : AneksyZeznania(f)) {
                if (!sprawdzanie) o->FKomunikatyUlgiArt27g.clear();
                if (o->NumerZalacznika() != 1) continue;
                TPITO_ppSposobObliczeniaUlgaArt27g* m = MetodaArt27g(o);
                TPITO_UlgaArt27g* w = UlgaArt27gPozycji(o, 1);
                if (!m || !w) continue;
                if (m->PrzezProgram()) {
                    // A PIT/Z, PIT/IP or PIT/WZ rules the relief out. The amount before the limit
                    // is emptied first and the limited amount is recalculated right after, so it
                    // no longer rests on the old value.
                    if (ile("TPITZ") + ile("TPITIP") + ile("TPITWZ") > 0) {
                        OproznijObliczone(w->PITO_pp1UlgaArt27gPrzedLimitem);
                        w->PITO_pp1UlgaArt27g->PrzeliczTeraz();
                    } else if (ile("TPITZG") == 0) {
                        if (!sprawdzanie)
                            o->FKomunikatyUlgiArt27g.append({errMid, QString::fromUtf8(kBezPITZG36L)});
                        OproznijObliczone(w->PITO_pp1UlgaArt27gPrzedLimitem);
                    } else if (!sprawdzanie && !GlobalSettings()->KonwersjaZestawu()) {
                        // A PIT-36L needs no copy of the set: the annex calculates the amount
                        // itself. This is skipped while a set is being converted and in the check
                        // pass.
                        o->Calculate_PITO_pp1UlgaArt27gPrzedLimitem();
                    }
                }
                // When the user takes over the calculation, an amount the program had put in this
                // box is removed, while one the user typed is kept.
                if (m->Samodzielnie()) OproznijObliczone(w->PITO_pp1UlgaArt27g);
                // The box counts as a result only while the program calculates it, so the mark has
                // to follow the choice on every run.
                w->PITO_pp1UlgaArt27g->SetIsResultField(m->PrzezProgram());
                if (!m->PrzezProgram()) OproznijObliczone(w->PITO_pp1UlgaArt27gPrzedLimitem);
            }
        }
    }
}

// The relief is the tax of the real return less the tax the same return would bear if the
// qualifying foreign income were exempt with progression. The second tax comes from a copy of the
// set, so the user's data is never edited.
void TMiniGenerator2::UlgaAbolicyjnaPITSkala(TZestawFormularzy* z, TPITSkala* r, TPITO* o) {
    using namespace mini_generator2_cpp;
    // The check pass relies on the values written by the calculation pass, and a set under
    // conversion keeps the amounts it has.
    if (InCheckPass() || GlobalSettings()->KonwersjaZestawu()) return;
    const bool blok = Zablokowane(r);
    bool kwalifikuje = false;
    for (TKogoDane k : {kdPod, kdMal})
        for (TFormNode* zg : Lista(r, r->RycoZG, k))
            kwalifikuje = Kwalifikuje(zg) || kwalifikuje;
    TPITO_UlgaArt27g* wPod = UlgaArt27gOsoby(o, kdPod);
    TPITO_UlgaArt27g* wMal = UlgaArt27gOsoby(o, kdMal);
    // Accepts a position only if it exists and the annex allows calculations to write its amount
    // before the limit.
    auto dozwolone = [&](TPITO_UlgaArt27g* w) {
        return w && o->CzyWykonacObliczenia(w->PITO_pp1UlgaArt27gPrzedLimitem);
    };
    // The two reasons leave different traces: a blocking annex empties the box, while a lack of
    // qualifying foreign income gives an explicit 0. Either way the costly copy is avoided.
    if (blok || !kwalifikuje) {
        for (TPITO_UlgaArt27g* w : {wPod, wMal})
            if (dozwolone(w)) {
                if (blok)
                    w->PITO_pp1UlgaArt27gPrzedLimitem->SetEmpty(true);
                else
                    w->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(Currency());
            }
        return;
    }
    const Currency podatekR =
        WartoscNiePustego(r->ObliczeniePodatku ? r->ObliczeniePodatku->PIT36_Podatek : nullptr);
    const char* const zrodla[] = {
        "TPIT36_ZagranicaDochodSPMetProporcjon", "TPIT36_ZagranicaDochodDGMetProporcjon",
        "TPIT36_ZagranicaDochodDzialOsobMetProporcjon", "TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon"};
    Currency podatekM, u, zz;
    try {
        // The copied set belongs to this object and lasts only to the end of the try block. The
        // tax and the income sums are therefore plain values declared outside it.
        TKopiaUlgiAbolicyjnej kopia(z);
        TZestawFormularzy* k = kopia.Zestaw();
        k->GlobalSettings()->PerformCalculations();
        for (int i = 0; i < k->FormCount(); ++i) {
            TFormularzKogoData* f = k->FormAt(i);
            if (auto* s = NodeCast<TPITSkala>(f)) {
                for (TKogoDane p : {kdPod, kdMal}) {
                    TFormNode* os = OsobaParyGen(s->ObliczeniePodatkuMalzonkow, p);
                    // Moving part B changes the method the foreign income falls under, so entries
                    // split between the progression and proportional methods are emptied for both
                    // persons.
                    for (const char* c : {"TPIT36_ZagranicaKosztySPIloscSPMetProgres",
                                          "TPIT36_ZagranicaKosztySPIloscSPMetProporcjon",
                                          "TPIT36_ZagranicaKosztySPInfoDojazdMetProgres",
                                          "TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon",
                                          "TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres",
                                          "TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon",
                                          "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres",
                                          "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon",
                                          "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres",
                                          "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon"})
                        if (TFormNode* n = Potomek(os, c)) n->SetDeepEmpty(true);
                }
                // These two choices are set on the taxpayer's half only. An option that cannot be
                // found is passed over without an error.
                TFormNode* osPod = OsobaParyGen(s->ObliczeniePodatkuMalzonkow, kdPod);
                if (TEnumItem* e = Opcja(Wybor(osPod, "TPIT36_ppDochodyOsiagnieteZaGranica"),
                                         "TDochodyOsiagnieteZaGranicaPrzezProgram"))
                    e->Check();
                if (TEnumItem* e = Opcja(Wybor(osPod, "TPIT36_pp1aPodatekZaplaconyZaGranica"),
                                         "TDochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram"))
                    e->Check();
                const QList<TPITO*> aneksy = AneksyZeznania(s);
                if (!aneksy.isEmpty()) {
                    TPITO* pierwszy = aneksy.first();
                    for (TKogoDane p : {kdPod, kdMal}) {
                        TPITO_UlgaArt27g* w = UlgaArt27gOsoby(pierwszy, p);
                        TPFKwotowe* zus = Kwotowe(OsobaParyGen(s->OdliczeniaOdDochoduStratMalzonkow, p),
                                                  "TPIT36PIT37_ppSkladkaZUS");
                        if (!w || !zus) continue;
                        // Contributions tied to the relief income must not lower the tax in the
                        // copy, where that income is exempt. With 5000 deducted and 1200 tied to
                        // it, 3800 remains; the result stops at 0, and an empty entry leaves the
                        // deduction unchanged.
                        const Currency v =
                            WartoscNiePustego(zus) - WartoscNiePustego(w->PITO_ppSkladkSpolecznDotUlgArt27g);
                        if (KwotaNiePustego(w->PITO_ppSkladkSpolecznDotUlgArt27g))
                            zus->SetValue(ZeroGdyUjemna(v));
                        w->PITO_ppSkladkSpolecznDotUlgArt27g->SetEmpty(true);
                    }
                }
                for (TKogoDane p : {kdPod, kdMal}) {
                    // An annex for a country on the list keeps its part B. Its income is then
                    // taxed alike in both calculations and adds nothing to the difference.
                    for (TFormNode* zg : Lista(s, s->RycoZG, p))
                        if (!IsPanstwoSzkodliwa(KrajZG(zg), kRok)) PrzeniesCzescB(zg);
                    // Foreign amounts on the PIT/B annexes go through the same country rule,
                    // applied by the annex itself, so they match the changed PIT/ZG annexes.
                    for (TFormNode* b : Lista(s, s->RycoB, p))
                        if (auto* c = NodeCast<ICzyszczenieZagranicyPITB>(b))
                            c->CzyscZagraniceSpozaListySzkodliwej();
                }
            } else if (Klasa(f, "TPIT36L")) {
                // The PIT/B annexes of a PIT-36L in the copy are cleared as well, not only those
                // of the return being calculated.
                if (auto* l = NodeCast<IPIT36LZalaczniki>(f))
                    for (TFormNode* b : Elementy(l->ListaZalacznikow(QStringLiteral("TPITB"))))
                        if (auto* c = NodeCast<ICzyszczenieZagranicyPITB>(b))
                            c->CzyscZagraniceSpozaListySzkodliwej();
            }
        }
        // The copy's return of the same person and place.
        TPITSkala* m = nullptr;
        // The copy is expected to hold its forms in the same order, so the index in the real set
        // is tried first. A form of another type or person at that place is rejected and the
        // person's first PIT-36/37 is taken instead.
        const int indeks = [&] {
            for (int i = 0; i < z->FormCount(); ++i)
                if (z->FormAt(i) == r) return i;
            return -1;
        }();
        m = NodeCast<TPITSkala>(k->FormAt(indeks));
        if (!m || m->GetKogoDane() != r->GetKogoDane())
            m = NodeCast<TPITSkala>(Ex2022::PierwszyPITSkala(k, r->GetKogoDane()));
        // This leads to the handler below, so a missing return ends like any other failure of the
        // copy: no amount and a message on the annex.
        if (!m) throw ERycoError(QStringLiteral("brak zeznania w kopii zestawu"));
        podatekM = WartoscNiePustego(m->ObliczeniePodatku ? m->ObliczeniePodatku->PIT36_Podatek : nullptr);
        for (const char* c : zrodla) {
            // For each source this adds the size of the change between the real return and the
            // copy. The absolute value keeps a loss from cancelling income: changes of 40000 and
            // -5000 give 45000.
            u = u + Currency::FromRaw(std::llabs(
                        (DochodProporcjonalny(r, kdPod, c) - DochodProporcjonalny(m, kdPod, c)).Raw));
            zz = zz + Currency::FromRaw(std::llabs(
                          (DochodProporcjonalny(r, kdMal, c) - DochodProporcjonalny(m, kdMal, c)).Raw));
        }
        // Reached only when the whole copy worked, so an error from an earlier run disappears from
        // the annex.
        o->FBladKopiiUlgiArt27g.clear();
    } catch (const std::exception& e) {
        // No relief from a copy that failed: box 3 of both persons is emptied and the annex reports it.
        const auto* re = dynamic_cast<const ERycoError*>(&e);
        // The program's own exception type brings its message ready as text; other standard
        // exceptions give theirs through what().
        o->FBladKopiiUlgiArt27g = re ? re->Message() : QString::fromUtf8(e.what());
        for (TPITO_UlgaArt27g* w : {wPod, wMal})
            if (dozwolone(w)) w->PITO_pp1UlgaArt27gPrzedLimitem->SetEmpty(true);
        return;
    }
    const Currency d = podatekR - podatekM;
    // An exemption that does not lower the tax gives no relief, so the result is 0 rather than a
    // negative amount.
    if (d <= Currency()) {
        if (wPod) wPod->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(Currency());
        if (dozwolone(wMal)) wMal->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(Currency());
        return;
    }
    // The taxpayer's share of the foreign income, to four decimals.
    const Currency suma = u + zz;
    int64_t udzial = 0; // in ten-thousandths
    // Doubling both sides and adding the divisor rounds to the nearest ten-thousandth in whole
    // numbers. Changes of 30000 for the taxpayer and 10000 for the spouse give 7500; 1 and 2 give
    // 3333. The test for zero guards the division.
    if (suma.Raw != 0) udzial = (u.Raw * 10000 * 2 + suma.Raw) / (suma.Raw * 2);
    // Adding 5000 rounds the division by 10000 to the nearest unit. A difference of 1000 with a
    // share of 7500 gives the taxpayer 750.
    const Currency czesc = Currency::FromRaw((d.Raw * udzial + 5000) / 10000);
    if (wPod) wPod->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(czesc);
    // The spouse gets the remainder instead of a share rounded separately, so the two parts always
    // add up to the whole difference: 1000 less 333.30 is 666.70.
    if (dozwolone(wMal)) wMal->PITO_pp1UlgaArt27gPrzedLimitem->SetValue(d - czesc);
}

// Goes through the set once per kind and passes on the matching forms, so JestRodzaju and
// KwotaPrzelewu always work with the same kind.
void TMiniGenerator2::PrzelewyPodatkowe(TZestawFormularzy* z) {
    using namespace mini_generator2_cpp;
    for (TRodzajPrzelewu r : {rpPIT28, rpPIT36L, rpPIT37, rpPIT36, rpPIT38, rpPIT39, rpPITCFC, rpDSF1})
        for (int i = 0; i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            if (!JestRodzaju(f, r)) continue;
            auto* lista = PierwszyTypu<TUSPWy>(f);
            for (TFormNode* u : Elementy(lista))
                WypelnijPrzelew(z, f, r, u);
        }
}

void TMiniGenerator2::KontrolaWdowy(TZestawFormularzy* z) {
    using namespace mini_generator2_cpp;
    if (!InCheckPass()) return;
    for (int i = 0; i < z->FormCount(); ++i) {
        auto* r = NodeCast<TPITSkala>(z->FormAt(i));
        if (!r || !r->OpodatkowWspolnieZMalzonkiemZmarlym()) continue;
        // The return belongs to the surviving spouse, so the other person of the pair is the
        // deceased one, whose forms are looked for.
        const TKogoDane inna = TZestawFormularzy::Malzonek(r->GetKogoDane());
        QStringList formy;
        for (int j = 0; j < z->FormCount(); ++j) {
            TFormularzKogoData* f = z->FormAt(j);
            if (f->GetKogoDane() != inna) continue;
            // One finding per return names all the forms at once: the captions are gathered here
            // and joined with commas into a single placeholder. The PIT-36/37 itself is not on the
            // list, since it is the joint return.
            for (const char* k :
                 {"TPIT38", "TPIT39", "TPIT16A", "TPIT36L", "TPIT28", "TZAP3", "TPITCFC", "TPITDZ"})
                if (Klasa(f, k)) formy << f->GetCaption();
        }
        if (!formy.isEmpty())
            DodajBlad(
                z, errMid,
                Ex2022::Komunikat(QStringLiteral(
                    "Na PIT-36 / PIT-37 wybrano sposób rozliczenia podatku \"w sposób przewidziany dla wdów "
                    "i "
                    "wdowców\" i jednocześnie wypełniono formularze %s dla osoby zmarłej (pełniącej rolę "
                    "\"małżonek\" na PIT-36 / PIT-37). Dla osoby zmarłej nie wypełnia się tych formularzy.")),
                QVariantList{formy.join(QStringLiteral(", "))});
    }
}

void TMiniGenerator2::KontrolaRodzajuRozliczenia(TZestawFormularzy* z) {
    using namespace mini_generator2_cpp;
    if (!InCheckPass()) return;
    const TEnumRodzajRozliczenia rodzaj = z->_RodzajRozliczenia();
    // Only these two ways of settling exclude other taxed income, so for the others the forms are
    // not examined.
    if (rodzaj != rroOsobySamotnieWychowujacejDziecko && rodzaj != rroMalzonkowRazem) return;
    const bool samotny = rodzaj == rroOsobySamotnieWychowujacejDziecko;
    bool pit28 = false, pit36l = false;
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        auto* w = NodeCast<IWypelnionePolaZeznania>(f);
        // Three kinds of form cannot block the choice: one that does not report whether it is
        // filled in, the S variant, and one whose fields are not filled in. The last covers the
        // "zero" return the messages mention as an exception.
        if (!w || f->GetSTypeFormul() || !w->CzyWypelnionePola()) continue;
        // The flags only gather, so two PIT-28 forms, one for each person, still give a single
        // finding on the set.
        pit28 = pit28 || Klasa(f, "TPIT28");
        pit36l = pit36l || Klasa(f, "TPIT36L");
    }
    if (pit28)
        DodajBlad(
            z, errHigh,
            Ex2022::Komunikat(
                samotny
                    ? QStringLiteral("Wybrano rozliczenie osoby samotnie wychowującej dziecko i jednocześnie "
                                     "na PIT-28 wykazano inne kwoty niż dotyczące tzw. najmu prywatnego - w "
                                     "takim przypadku nie można skorzystać z rozliczenia osoby samotnie "
                                     "wychowującej dziecko (wyjątkiem jest \"zerowy\" z działalności "
                                     "gospodarczej PIT-28).")
                    : QStringLiteral("Wybrano rozliczenie małżonków RAZEM i jednocześnie na PIT-28 wykazano "
                                     "inne kwoty niż dotyczące tzw. najmu prywatnego - w takim przypadku nie "
                                     "można skorzystać z rozliczenia małżonków RAZEM (wyjątkiem jest "
                                     "\"zerowy\" z działalności gospodarczej PIT-28).")));
    if (pit36l) {
        // The middle and the ending are shared by both ways of settling. Only the name of the
        // settlement is put in, once before the middle and once after it, in the form each place
        // needs.
        const QString srodek = QStringLiteral(" i jednocześnie na PIT-36L wykazano przynajmniej jedną kwotę "
                                              "większą od 0,00 (w zakresie osiągniętych w "
                                              "roku podatkowym przychodów, poniesionych kosztów uzyskania "
                                              "przychodów, zobowiązania lub uprawnienia do "
                                              "zwiększania lub pomniejszenia podstawy opodatkowania albo "
                                              "przychodów, zobowiązania lub uprawnienia do "
                                              "dokonywania innych doliczeń lub odliczeń) - w takim przypadku "
                                              "nie można skorzystać z rozliczenia ");
        const QString koniec = QStringLiteral(" (wyjątkiem jest \"zerowy\" z pozarolniczej działalności "
                                              "gospodarczej / działów specjalnych produkcji "
                                              "rolnej PIT-36L).");
        DodajBlad(z, errHigh,
                  Ex2022::Komunikat(
                      samotny ? QStringLiteral("Wybrano rozliczenie osoby samotnie wychowującej dziecko") +
                                    srodek + QStringLiteral("osoby samotnie wychowującej dziecko") + koniec
                              : QStringLiteral("Wybrano rozliczenie małżonków RAZEM") + srodek +
                                    QStringLiteral("małżonków RAZEM") + koniec));
    }
}

} // namespace Ex2022::uPodatnicy

// Ties the class name to a function that creates the node under a given parent. The parent should
// be the form set, because DoCalculate takes the forms from there.
void RejestrujMiniGenerator2() {
    RejestrujWezelZestawu(QStringLiteral("TMiniGenerator2"), [](TFormNode* pParent) -> TFormNode* {
        return TFormNode::CreateObj<Ex2022::uPodatnicy::TMiniGenerator2>(pParent);
    });
}
