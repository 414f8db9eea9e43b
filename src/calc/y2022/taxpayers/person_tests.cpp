// The aggregate's tests of the person's PIT-11 forms (kinds and rows of the 50 % costs, the remaining
// limit of 50 % costs) and the data tests of the person's information forms.
#include "calc/framework/amount_boxes.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/field_label_hook.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/taxpayers/class_index.h"
#include "calc/y2022/taxpayers/podatnicy.h"
#include "calc/y2022/taxpayers/relief_node.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Ex2022::uPodatnicy {

namespace person_tests_cpp {

// The year passed along with a limit's number whenever LimitB655E03C asks for a tax limit.
constexpr int kRokOsoby = 2022;
// This number and the next one are keys handed to LimitPodatkowy, not amounts; the amounts come
// from the settings at run time.
constexpr int kLimitKosztow50Proc = 7; // lpLimitRocznyKUPPrawaAutorskieIPokrewne
constexpr int kLimitZwolnien = 61;     // lpLimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154

// Callers pass a null section when the box may lie anywhere on the form, and a null box when they
// want the section node itself. The overload below answers the same question from a prebuilt class
// index, so the templates further down accept either a node or an index.
TFormNode* Wezel(TFormNode* pForm, TClassLiteral pSekcja, TClassLiteral pPole) {
    return SectionBoxOfClass(pForm, TSectionAt::Descendant, pSekcja, pPole);
}
TFormNode* Wezel(const TIndeksKlas& pForm, TClassLiteral pSekcja, TClassLiteral pPole) {
    return pForm.Wezel(pSekcja, pPole);
}
// Tells an empty box from one holding zero, which Kwota can't do: a box with 0 typed in counts as
// filled here, while its amount reads as 0.
bool Wyp(TFormNode* n) {
    return NiePuste(n);
}
template <class F> bool Wyp(const F& pForm, TClassLiteral pSekcja, TClassLiteral pPole) {
    return Wyp(Wezel(pForm, pSekcja, pPole));
}
// A missing node, a node that isn't an amount box and an empty box all give zero, so callers can
// add and compare without checks. The code relies on NiePuste being false for null, as the box is
// dereferenced right after it.
Currency Kwota(TFormNode* n) {
    auto* b = NodeCast<TPFKwotowe>(n);
    return NiePuste(b) ? b->GetValue() : Currency();
}
// Strictly above zero: a box with 0 or a negative amount doesn't count, although Wyp would accept
// it.
template <class F> bool Dodatnia(const F& pForm, TClassLiteral pSekcja, TClassLiteral pPole) {
    return Kwota(Wezel(pForm, pSekcja, pPole)) > Currency();
}
// Unlike Dodatnia this accepts negative amounts too: -5 gives true here and false there.
template <class F> bool NieZero(const F& pForm, TClassLiteral pSekcja, TClassLiteral pPole) {
    return Kwota(Wezel(pForm, pSekcja, pPole)) != Currency();
}
// The option of the class among the choice box's children; the tests ask the same few options of every
// PIT-11 dozens of times per calculation.
TEnumItem* OpcjaKlasy(TFormNode* pWybor, TClassLiteral pKlasa) {
    // Looks among direct children only, so an option of a choice box nested deeper can't be taken
    // for this one's. The result is null when the choice box has no such option.
    return NodeCast<TEnumItem>(SectionBoxOfClass(pWybor, TSectionAt::Child, pKlasa, nullptr));
}
// The option of a choice box with the class name is selected.
bool Opcja(TFormNode* pWybor, TClassLiteral pKlasa) {
    // A missing option counts as not selected, so false may mean either that another option was
    // chosen or that there is nothing to choose from.
    TEnumItem* e = OpcjaKlasy(pWybor, pKlasa);
    return e && e->GetValue();
}
// Any child of a section filled.
template <class F> bool SekcjaWyp(const F& pForm, TClassLiteral pSekcja) {
    // With a null box Wezel returns the section itself. Only its direct children are tested, and a
    // missing section counts as not filled because the loop condition checks the pointer first.
    TFormNode* s = Wezel(pForm, pSekcja, nullptr);
    for (int i = 0; s && i < s->ChildCount(); ++i)
        if (Wyp(s->GetChilds(i))) return true;
    return false;
}

// tPrAutor is the one kind outside employment; TSekcja::Zatrudnienie treats every other value as
// employment, so a new kind added here becomes employment unless that test changes as well.
enum TTyp { tPrAutor, tSP, tDo26, tSenior };
// The zero values rBrak and wBrak mean that nothing was chosen, or that the choice wasn't read
// because it didn't matter.
enum TRodzaj { rBrak, rFaktyczne, rProcentowe };
enum TWiersz { wBrak, wDolny, wGorny };

struct TOpisSekcji {
    TTyp Typ;
    TClassLiteral SekcjaKwot;
    std::vector<TClassLiteral> Kwoty;
    TClassLiteral SekcjaWyborow;
    TClassLiteral Rodzaj;
    TClassLiteral Wiersz;
};
// The order of the rows matters: TWezly50 builds its Sekcje in this order and Dane50Formularzy
// pairs both lists by index. A row added here is picked up by both without further changes;
// DanePIT11 also takes the 50 % boxes of employment from the tSP row.
const TOpisSekcji kSekcje[] = {
    {tPrAutor,
     "TPrAutor",
     {"TPrzychodZKoszt50ProcPrAutorKraj", "TKoszty50ProcPrAutorKraj", "TKosztyFaktPrAutorKraj"},
     "TPrAutor",
     "TRodzajStosKosztPrAutor",
     "TWierszPrzychodKosztyZKosztamiFaktPrAutor"},
    {tSP,
     "TPIT11_SPKraj",
     {"TPrzychod50ProcKosztySPKraj", "TKoszty50ProcSPKraj", "TKosztyFaktSPKraj",
      "TPIT11_Przychod50ProcKosztySPKrajRodzina4Plus", "TPIT11_Koszty50ProcSPKrajRodzina4Plus",
      "TPIT11_KosztyFaktSPKrajRodzina4Plus", "TPIT11_Przychod50ProcKosztySPKrajPowrotZZagr",
      "TPIT11_Koszty50ProcSPKrajPowrotZZagr", "TPIT11_KosztyFaktSPKrajPowrotZZagr"},
     "TSP",
     "TRodzajStosKosztSP",
     "TWierszPrzychodKosztyZKosztamiFaktSP"},
    {tDo26,
     "TPIT11_SPDo26LatKraj",
     {"TPIT11_Przychod50ProcKosztySPDo26LatKraj", "TPIT11_Koszty50ProcSPDo26LatKraj",
      "TPIT11_KosztyFaktSPDo26LatKraj"},
     "TPIT11_SPDo26Lat",
     "TPIT11_RodzajStosKosztSPDo26Lat",
     "TPIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat"},
    {tSenior,
     "TPIT11_SPWiekEmerytalnyKraj",
     {"TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj", "TPIT11_Koszty50ProcSPWiekEmerytalnyKraj",
      "TPIT11_KosztyFaktSPWiekEmerytalnyKraj", "TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne",
      "TPIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane",
      "TPIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane"},
     "TPIT11_SPWiekEmerytalny",
     "TPIT11_RodzajStosKosztSPWiekEmerytalny",
     "TPIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny"},
};

// One 50 %-cost section of one PIT-11 as the tests see it.
struct TSekcja {
    // One value per section and PIT-11. Rodzaj carries meaning only when Kwoty is set, and Wiersz
    // only when Fakt() holds; otherwise they stay rBrak and wBrak, even if the user did mark an
    // option.
    TTyp Typ;
    bool Kwoty;
    TRodzaj Rodzaj;
    TWiersz Wiersz;
    // A section marked as actual costs but without a single filled amount is not counted, so an
    // untouched section with a leftover choice can't upset the tests.
    bool Fakt() const { return Kwoty && Rodzaj == rFaktyczne; }
    bool Zatrudnienie() const { return Typ != tPrAutor; }
    // The equality of this type, TZwolnione and TDane50 is what the checking mode of Dane50 uses
    // to compare a remembered result with a fresh walk.
    bool operator==(const TSekcja&) const = default;
};
// The exempt 50 %-cost revenue of one PIT-11: declared, and its row.
struct TZwolnione {
    // The 152 members cover points 152, 153 and 154 together, since the form has one row choice
    // for the three of them.
    bool Deklar148 = false, Deklar152 = false;
    TWiersz Wiersz148 = wBrak, Wiersz152 = wBrak;
    bool operator==(const TZwolnione&) const = default;
};

// The result of one walk over all PIT-11 forms of a person, as plain values without node pointers,
// so it can be copied and kept after the walk.
struct TDane50 {
    std::vector<TSekcja> Sekcje;
    std::vector<TZwolnione> Zwolnione;
    // Summed over all PIT-11 forms: A stands for the revenue of point 148, B for that of points
    // 152 to 154; 1 means the lower row was chosen on some form, 2 the upper. Both flags of a
    // letter can be set, by two forms that differ.
    bool A1 = false, A2 = false, B1 = false, B2 = false;
    bool operator==(const TDane50&) const = default;
    // False when there are no sections, while Kazda below is then true. That is why the tests of
    // the kind "all are..." ask both: Kazda alone would hold for a person without any matching
    // section.
    template <class P> bool Jakas(P p) const {
        for (const TSekcja& s : Sekcje)
            if (p(s)) return true;
        return false;
    }
    template <class P> bool Kazda(P p) const {
        return !Jakas([&p](const TSekcja& s) { return !p(s); });
    }
};

// The boxes Dane50 reads on one PIT-11, found once per shape of the form: the tests ask them dozens of times
// per calculation.
struct TWezly50 {
    // The two options a choice box is tested for, in the order they are tested.
    struct TOpcje {
        // For the kind of costs the first option is the percentage one, for the row it is the
        // lower one. RodzajZ and WierszZ depend on this order.
        TEnumItem* Pierwsza = nullptr;
        TEnumItem* Druga = nullptr;
    };
    struct TSekcjaWezly {
        // Plain pointers into the form, owned by the form tree. An entry is null when the form has
        // no such box, and the readers take that as empty.
        std::vector<TFormNode*> Kwoty;
        TOpcje Rodzaj, Wiersz;
    };
    std::vector<TSekcjaWezly> Sekcje;
    TFormNode *Zw148 = nullptr, *Zw152 = nullptr, *Zw153 = nullptr, *Zw154 = nullptr;
    TOpcje Wiersz148, Wiersz152;
    // Every look-up goes through the index, so the tree is searched by class here and not in each
    // walk. Only the places of the boxes are remembered; their values are read anew by
    // Dane50Formularzy.
    explicit TWezly50(const TIndeksKlas& f) {
        for (const TOpisSekcji& o : kSekcje) {
            TSekcjaWezly w;
            for (TClassLiteral k : o.Kwoty)
                w.Kwoty.push_back(Wezel(f, o.SekcjaKwot, k));
            w.Rodzaj = Rodzaj(Wezel(f, o.SekcjaWyborow, o.Rodzaj));
            w.Wiersz = Wiersz(Wezel(f, o.SekcjaWyborow, o.Wiersz));
            Sekcje.push_back(std::move(w));
        }
        Zw148 = Wezel(f, nullptr, "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148");
        Zw152 = Wezel(f, nullptr, "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt152");
        Zw153 = Wezel(f, nullptr, "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt153");
        Zw154 = Wezel(f, nullptr, "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt154");
        Wiersz148 = Wiersz(Wezel(f, nullptr, "TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148"));
        Wiersz152 =
            Wiersz(Wezel(f, nullptr, "TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154"));
    }
    // If both options were ever selected, the first one wins: percentage before actual here, lower
    // before upper in Wiersz.
    static TOpcje Rodzaj(TFormNode* w) { return {OpcjaKlasy(w, "TProcentowe"), OpcjaKlasy(w, "TFaktyczne")}; }
    static TOpcje Wiersz(TFormNode* w) { return {OpcjaKlasy(w, "TDolnePoz"), OpcjaKlasy(w, "TGornePoz")}; }
};
// Only the address of this constant is used, as the key of this kind of entry in BranchData; its
// value is never read.
const char kRodzajWezlow50 = 0;

bool Zaznaczona(TEnumItem* e) {
    return e && e->GetValue();
}
// The kind of the costs and the row chosen, from the options of the choice box.
TRodzaj RodzajZ(const TWezly50::TOpcje& o) {
    // A choice box that is missing or has nothing selected ends in rBrak, because Zaznaczona is
    // false for null options.
    return Zaznaczona(o.Pierwsza) ? rProcentowe : Zaznaczona(o.Druga) ? rFaktyczne : rBrak;
}
TWiersz WierszZ(const TWezly50::TOpcje& o) {
    return Zaznaczona(o.Pierwsza) ? wDolny : Zaznaczona(o.Druga) ? wGorny : wBrak;
}

// Held by the caller while it reads: a read may calculate, and a calculation may change the shape.
std::shared_ptr<const TWezly50> Wezly50(TFormNode* pForma) {
    // The entry belongs to this PIT-11 and this kind of data. As a shared pointer the caller's
    // copy outlives the entry, should the entry be dropped while the boxes are being read.
    TBranchShapes::TEntry& wpis = pForma->GlobalSettings()->BranchData(&kRodzajWezlow50, pForma);
    if (wpis.Data) return std::static_pointer_cast<const TWezly50>(wpis.Data);
    // The index is needed only while the constructor runs; the finished object holds the found
    // nodes and not the index.
    auto wezly = std::make_shared<const TWezly50>(TIndeksKlas(pForma));
    // The look-ups asked the same table for entries of their own: the reference is not valid any more.
    pForma->GlobalSettings()->BranchData(&kRodzajWezlow50, pForma).Data = wezly;
    return wezly;
}

// Adds one TSekcja per table row and one TZwolnione per form, filled or not: two PIT-11 forms give
// eight sections and two exempt entries. Without a PIT-11 the lists stay empty and the flags
// false. Each call reads the boxes; the memory sits one level up, in Dane50.
TDane50 Dane50Formularzy(TCalcPodatnik* pOsoba) {
    TDane50 d;
    QList<TFormNode*> pit11;
    pOsoba->PIT11Exists(&pit11);
    for (TFormNode* forma : pit11) {
        const std::shared_ptr<const TWezly50> wezly = Wezly50(forma);
        const TWezly50& f = *wezly;
        for (size_t i = 0; i < std::size(kSekcje); ++i) {
            const TWezly50::TSekcjaWezly& w = f.Sekcje[i];
            // Starts as a section without amounts, kind or row, so what isn't read below keeps the
            // neutral values that the tests expect.
            TSekcja s{kSekcje[i].Typ, false, rBrak, wBrak};
            // Once one filled box is found, the short-circuit skips reading the rest, so no link
            // to those boxes is made in this walk.
            for (TFormNode* k : w.Kwoty)
                s.Kwoty = s.Kwoty || Wyp(k);
            // The tests look at the kind only of a section with amounts and at the row only of actual costs:
            // the choices are read only then, as a read links the test to the box.
            if (s.Kwoty) s.Rodzaj = RodzajZ(w.Rodzaj);
            // Must follow the reading of the kind, as Fakt() looks at both Kwoty and Rodzaj.
            if (s.Fakt()) s.Wiersz = WierszZ(w.Wiersz);
            d.Sekcje.push_back(s);
        }
        TZwolnione z;
        z.Deklar148 = Wyp(f.Zw148);
        // Any of the three points is enough. The boxes after the first filled one are not read.
        z.Deklar152 = Wyp(f.Zw152) || Wyp(f.Zw153) || Wyp(f.Zw154);
        // As with the sections, the row is read only for declared revenue; a mark in the row box
        // without an amount leaves wBrak and sets no flag.
        if (z.Deklar148) z.Wiersz148 = WierszZ(f.Wiersz148);
        if (z.Deklar152) z.Wiersz152 = WierszZ(f.Wiersz152);
        // Declared revenue with no row marked sets neither A1 nor A2; that case is found by
        // ZwolnioneBezWiersza from the list instead.
        d.A1 = d.A1 || (z.Deklar148 && z.Wiersz148 == wDolny);
        d.A2 = d.A2 || (z.Deklar148 && z.Wiersz148 == wGorny);
        d.B1 = d.B1 || (z.Deklar152 && z.Wiersz152 == wDolny);
        d.B2 = d.B2 || (z.Deklar152 && z.Wiersz152 == wGorny);
        d.Zwolnione.push_back(z);
    }
    return d;
}

// Stands between the person's PIT-11 boxes and the readers of the 50 %-cost tests: a walk reads the boxes as
// this node and the reader reads this node, so each reader learns one link instead of one per box of every
// PIT-11. A change of a box it read (or of the set's forms) reaches its readers through it.
class TWezelDane50 : public TFormNode {
public:
    // Built off the tree with the person as its owner node, so it takes part in the links without
    // being a child that a walk through the forms would meet.
    explicit TWezelDane50(TFormNode* pOsoba) : TFormNode(TOffTree{}, pOsoba) {}
    // Passes the change on to the readers only when it comes with a calculation; other
    // notifications stop here.
    void NotifyProviderInvalidation(TFormNode*, bool pCalculation) override {
        if (pCalculation) InvalidateCalcClients();
    }
};

// What a walk was taken for: the reader it was linked to, the pass and the engine's counts of changes
// (values, marks, links learned), links dropped, shapes and nodes run or marked done. While all stay, a walk
// for that reader reads the same values, learns no link and runs no rule: the rules ask several tests in a
// row, each a walk over every PIT-11.
struct TKluczDane50 {
    // The reader is part of the key since links are made per reader: a result remembered for one
    // rule would leave another rule without its link to the node.
    const TFormNode* Czytelnik = nullptr;
    bool Obliczenia = false;
    uint64_t Zmiany = 0, Linki = 0, Ksztalt = 0, Przebiegi = 0;
    // A default key has a null reader. Dane50 uses the memory only when TopCalculating() is not
    // null, so a fresh memory can't match by accident.
    bool operator==(const TKluczDane50&) const = default;
};
// Kept per thread, as are the checking switch and both counters: switching the memory off in one
// thread leaves the others as they were.
thread_local bool tPamiecDane50 = true;
thread_local bool tSprawdzanaDane50 = false;
thread_local int tTrafieniaDane50 = 0;
thread_local int tRozbiezneDane50 = 0;

// The order of the values must follow the members of TKluczDane50, since the aggregate is filled
// by position.
TKluczDane50 KluczDane50(TGlobalSettings* gs) {
    return {gs->TopCalculating(), gs->Calculation(),         gs->CheckEpoch(),
            gs->LinkEpoch(),      gs->StructureGeneration(), gs->PendingCleared()};
}

} // namespace person_tests_cpp

// Held by the person through a shared pointer, so each person has a separate result and a separate
// node. The node stays while the result is replaced, because the readers are linked to it.
struct TCalcPodatnik::TPamiecDane50 {
    person_tests_cpp::TKluczDane50 Klucz;
    person_tests_cpp::TDane50 Dane;
    std::unique_ptr<person_tests_cpp::TWezelDane50> Wezel;
};

namespace person_tests_cpp {

// The entry point of all the 50 %-cost tests. Within a rule it returns the remembered result while
// the key is unchanged; otherwise it walks the forms as the person's node and remembers what it
// found. Outside a rule it walks the forms directly and stores nothing.
TDane50 Dane50(TCalcPodatnik* pOsoba) {
    TGlobalSettings* gs = pOsoba->GlobalSettings();
    // Only a rule's walk: outside a pass or while loading a read neither links nor calculates.
    const bool pamiec = tPamiecDane50 && gs->TopCalculating() && !gs->LoadingData();
    if (!pamiec) return Dane50Formularzy(pOsoba);
    // A reference to the person's own member, so the memory made in the next line is still there
    // for the next call.
    std::shared_ptr<TCalcPodatnik::TPamiecDane50>& p = pOsoba->PamiecDane50;
    if (!p) p = std::make_shared<TCalcPodatnik::TPamiecDane50>();
    if (!p->Wezel) p->Wezel = std::make_unique<TWezelDane50>(pOsoba);
    TWezelDane50* wezel = p->Wezel.get();
    TDane50 d;
    // The key is computed afresh and compared as a whole: a change of a value, a link, a shape or
    // a run node is enough to force a new walk.
    if (p->Klucz == KluczDane50(gs)) {
        ++tTrafieniaDane50;
        // The checking mode repeats the walk on a hit and only counts a difference; the remembered
        // result is still the one returned, so the mode doesn't alter what the rules see.
        if (tSprawdzanaDane50) {
            wezel->ReadAsOwn([&] { d = Dane50Formularzy(pOsoba); });
            if (!(d == p->Dane)) ++tRozbiezneDane50;
        }
        return p->Dane;
    }
    // The reader first: a box the walk calculates may change a box the walk read before, and the change
    // reaches the reader through the node.
    wezel->BeforeRead();
    wezel->ReadAsOwn([&] { d = Dane50Formularzy(pOsoba); });
    // Taken after the walk, not before: the walk itself may learn links and run calculations,
    // which moves the counts. A key from before it would then never match, and the next test of
    // the same rule would walk again.
    p->Klucz = KluczDane50(gs);
    p->Dane = d;
    return d;
}

} // namespace person_tests_cpp

// Affects the calling thread only. Switching the memory off doesn't drop a remembered result, but
// after switching on again that result is used only if its key still matches.
void UstawPamiecDane50(bool pWlaczona, bool pSprawdzana) {
    person_tests_cpp::tPamiecDane50 = pWlaczona;
    person_tests_cpp::tSprawdzanaDane50 = pSprawdzana;
}
// The number of hits on the calling thread since it started; nothing here sets it back to zero, so
// a caller measuring one calculation has to take a difference.
int TrafieniaPamieciDane50() {
    return person_tests_cpp::tTrafieniaDane50;
}
// Grows only while the checking mode is on, as hits are not compared otherwise. Zero with the mode
// off therefore says nothing.
int RozbieznosciPamieciDane50() {
    return person_tests_cpp::tRozbiezneDane50;
}

namespace person_tests_cpp {

// Needs at least one section with percentage costs and none with amounts of another kind. A filled
// section whose kind wasn't chosen has rBrak and makes this false, so this and WszystkieFaktyczne
// can both be false, but never both true.
bool WszystkieProcentowe(const TDane50& d) {
    return d.Jakas([](const TSekcja& s) { return s.Kwoty && s.Rodzaj == rProcentowe; }) &&
           d.Kazda([](const TSekcja& s) { return !s.Kwoty || s.Rodzaj == rProcentowe; });
}
// Looks at the kind only; the rows of the actual costs may still differ or be missing.
bool WszystkieFaktyczne(const TDane50& d) {
    return d.Jakas([](const TSekcja& s) { return s.Fakt(); }) &&
           d.Kazda([](const TSekcja& s) { return !s.Kwoty || s.Rodzaj == rFaktyczne; });
}
bool ZatrudnienieWWierszu(const TDane50& d, TWiersz w) {
    return d.Jakas([w](const TSekcja& s) { return s.Zatrudnienie() && s.Fakt() && s.Wiersz == w; }) &&
           d.Kazda([w](const TSekcja& s) { return !(s.Zatrudnienie() && s.Fakt()) || s.Wiersz == w; });
}
bool AutorskieWWierszu(const TDane50& d, TWiersz w) {
    return d.Jakas([w](const TSekcja& s) { return !s.Zatrudnienie() && s.Fakt() && s.Wiersz == w; }) &&
           d.Kazda([w](const TSekcja& s) { return s.Zatrudnienie() || !s.Fakt() || s.Wiersz == w; });
}
// Each form is judged separately: a row marked on one PIT-11 doesn't make up for a missing one on
// another.
bool ZwolnioneBezWiersza(const TDane50& d) {
    for (const TZwolnione& z : d.Zwolnione)
        if ((z.Deklar148 && z.Wiersz148 == wBrak) || (z.Deklar152 && z.Wiersz152 == wBrak)) return true;
    return false;
}

} // namespace person_tests_cpp

using namespace person_tests_cpp;

// ---------------------------------------------------------------- 50 %-cost tests

bool TCalcPodatnik::F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() {
    // Asks only whether amounts exist in any 50 %-cost section, whatever the kind of costs or the
    // row.
    return Dane50(this).Jakas([](const TSekcja& s) { return s.Kwoty; });
}
bool TCalcPodatnik::F_2E8EBB10() {
    return WszystkieProcentowe(Dane50(this));
}
bool TCalcPodatnik::F_E43EE675_6DCB_449e_A877_78D218D97B15() {
    return WszystkieProcentowe(Dane50(this));
}
bool TCalcPodatnik::F_530A1B11() {
    return WszystkieFaktyczne(Dane50(this));
}
bool TCalcPodatnik::F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() {
    return WszystkieFaktyczne(Dane50(this));
}
bool TCalcPodatnik::F_B007243C() {
    return ZatrudnienieWWierszu(Dane50(this), wDolny);
}
bool TCalcPodatnik::F_9B58AFE3() {
    return ZatrudnienieWWierszu(Dane50(this), wGorny);
}
// Holds when no employment section with actual costs lacks its row, and so also when there is no
// such section at all.
bool TCalcPodatnik::F_63760C4A_60E6_4b9d_AFDF_0B36575F5842() {
    return !Dane50(this).Jakas(
        [](const TSekcja& s) { return s.Zatrudnienie() && s.Fakt() && s.Wiersz == wBrak; });
}
bool TCalcPodatnik::F_61675A6B() {
    return AutorskieWWierszu(Dane50(this), wDolny);
}
bool TCalcPodatnik::F_F11877FC() {
    return AutorskieWWierszu(Dane50(this), wGorny);
}
// The upper row is used for one group of points and the lower isn't. Because the two groups are
// joined by "or", this and the next test can both be true: with A1 and B2 alone, this one holds
// through B and the next through A.
bool TCalcPodatnik::F_3DAB0080_3D43_4109_B8EB_90390B0BF452() {
    // Copied once into a local, so the four flags come from one reading of the forms.
    const TDane50 d = Dane50(this);
    return (!d.A1 && d.A2) || (!d.B1 && d.B2);
}
bool TCalcPodatnik::F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4() {
    const TDane50 d = Dane50(this);
    return (d.A1 && !d.A2) || (d.B1 && !d.B2);
}
// Both rows occur somewhere in the exempt revenue, be it within one group or across the two. A1
// with B1 is consistent and gives false; A1 with B2 gives true.
bool TCalcPodatnik::F_A0EC9418_6963_4f6e_AA25_F3811BB34887() {
    const TDane50 d = Dane50(this);
    return (d.A1 && d.A2) || (d.B1 && d.B2) || (d.A1 && d.B2) || (d.A2 && d.B1);
}
bool TCalcPodatnik::F_816908C9_0C32_4313_BEA7_41D8D07DCA2B() {
    return ZwolnioneBezWiersza(Dane50(this));
}
bool TCalcPodatnik::F_1F7C5313_783B_441b_A80D_9A7F0980E05A() {
    return ZwolnioneBezWiersza(Dane50(this));
}
// Compares the row of the employment sections with actual costs with that of the exempt revenue.
// It answers only when the employment side uses a single marked row: lower rows there and A2 set
// give true, while lower and upper together give false whatever the exempt side says.
bool TCalcPodatnik::F_4053F90F_8966_436b_BAEE_0AF22097F83D() {
    const TDane50 d = Dane50(this);
    const bool dolne =
        d.Jakas([](const TSekcja& s) { return s.Zatrudnienie() && s.Fakt() && s.Wiersz == wDolny; });
    const bool gorne =
        d.Jakas([](const TSekcja& s) { return s.Zatrudnienie() && s.Fakt() && s.Wiersz == wGorny; });
    return (dolne && !gorne && (d.A2 || d.B2)) || (gorne && !dolne && (d.A1 || d.B1));
}

// Read from the person's relief node, as are the three amounts below; an empty box gives zero.
Currency TCalcPodatnik::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych() {
    return Kwota(KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia
                     ->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych);
}
Currency TCalcPodatnik::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny() {
    return Kwota(KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia
                     ->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny);
}
Currency TCalcPodatnik::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr() {
    return Kwota(KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia
                     ->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr);
}
Currency TCalcPodatnik::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus() {
    return Kwota(KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia
                     ->RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus);
}

// One positive amount is enough. A negative amount in one box doesn't cancel a positive one in
// another, as the four are compared singly and not summed.
bool TCalcPodatnik::F_20CA764C_8F2B_4e21_93D4_D5B06427053A() {
    return RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych() > Currency() ||
           RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny() > Currency() ||
           RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr() > Currency() ||
           RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus() > Currency();
}

// The four cost boxes of the relief node, one for each exemption, with empty ones counted as zero.
// F_A1113B92 adds this sum to the costs taken from the PIT-11 forms.
Currency TCalcPodatnik::KosztyDoOdliczeniaZUlg() {
    auto* k = KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;
    return Kwota(k->RazemKosztySP_50ProcZwolZZalDoOdlicz) +
           Kwota(k->RazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr) +
           Kwota(k->RazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus) +
           Kwota(k->RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny);
}

// The yearly limit of the 50 % costs reduced by the person's exempt revenue, itself capped at its
// own limit. With limits of 100 and 80, exempt revenue of 30 leaves 70, and revenue of 90 leaves
// 20, since only 80 of it counts.
Currency TCalcPodatnik::LimitB655E03C() {
    const Currency limit7 = GlobalSettings()->LimitPodatkowy(kLimitKosztow50Proc, kRokOsoby);
    // The exempt revenue is taken from the tax-scale return, from the block bound to this person,
    // so in a joint return the spouse's amount isn't used. Without a return the pointer stays null
    // and the full limit applies.
    TFormNode* skala = PITSkala();
    TFormNode* zwolnione = nullptr;
    if (skala)
        for (TFormNode* sekcja :
             {PierwszyPotomekKlasy(skala, ClassIdOfLiteral("TDodatkoweInformacjeMalzonkow"))})
            for (int i = 0; sekcja && i < sekcja->ChildCount(); ++i)
                if (auto* o = NodeCast<TFormulKogoData>(sekcja->GetChilds(i));
                    o && o->GetKogoDane() == FKogoDane)
                    zwolnione =
                        PierwszyPotomekKlasy(o, ClassIdOfLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac"));
    const Currency kwota = Kwota(zwolnione);
    // Also covers a missing or empty box and a negative amount, which must not raise the limit.
    if (!(kwota > Currency())) return limit7;
    const Currency limit61 = GlobalSettings()->LimitPodatkowy(kLimitZwolnien, kRokOsoby);
    return kwota > limit61 ? limit7 - limit61 : limit7 - kwota;
}

// True when the person's 50 % costs exceed the reduced limit; costs equal to it are still within.
// From the retirement-age section only the taxed part of the costs is added here, and the under-26
// costs come in through the relief node.
bool TCalcPodatnik::F_A1113B92() {
    QList<TFormNode*> pit11;
    PIT11Exists(&pit11);
    Currency suma;
    for (TFormNode* f : pit11)
        suma += Kwota(Wezel(f, "TPIT11_SPKraj", "TKoszty50ProcSPKraj")) +
                Kwota(Wezel(f, "TPrAutor", "TKoszty50ProcPrAutorKraj")) +
                Kwota(Wezel(f, "TPIT11_SPWiekEmerytalnyKraj",
                            "TPIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane"));
    suma += KosztyDoOdliczeniaZUlg();
    return suma > LimitB655E03C();
}

// ---------------------------------------------------------------- relief node through the interface

TFormNode* TCalcPodatnik::GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia() {
    return KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;
}
TPFKwotowe* TCalcPodatnik::KwotaZwolnionaDo26RokuZycia(const QString& pNazwa) {
    return KwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia->Dziecko(pNazwa);
}

// ---------------------------------------------------------------- data tests of the information forms

namespace person_tests_cpp {

// The person's PIT-40A/11A forms used as PIT-40A (struck PIT-11A title) or as PIT-11A.
QList<TFormNode*> UzyteJako(TCalcPodatnik* pOsoba, bool pJakoPIT11A) {
    // The title that was struck decides how a form is used. For PIT-11A the PIT-40A title has to
    // be struck and the other not, for PIT-40A the reverse. A form with both titles struck, or
    // neither, lands in neither list.
    QList<TFormNode*> l, out;
    pOsoba->PIT40A11AExists(&l);
    for (TFormNode* f : l)
        if (auto* s = NodeCast<UPITClasses::IPIT40A11AZastapienie>(f))
            if (s->SkresleniePIT40A() == pJakoPIT11A && s->SkresleniePIT11A() != pJakoPIT11A) out << f;
    return out;
}

// Answers on the first box that carries data, so the order of the groups affects only the speed.
// The contract and benefit boxes are asked with their section, because the same box class occurs
// in several sections.
bool DanePIT11(const TIndeksKlas& f) {
    // Group B: employment.
    for (TClassLiteral k : TClassLiterals{
             "TPrzychodSPKraj", "TPIT11_PrzychodSPKrajRodzina4Plus", "TPIT11_PrzychodSPKrajPowrotZZagr",
             "TKosztySPUstawoweKraj", "TKosztyImienneBiletyKraj", "TPIT11_KosztySPUstawoweKrajRodzina4Plus",
             "TPIT11_KosztyImienneBiletyKrajRodzina4Plus", "TPIT11_KosztySPUstawoweKrajPowrotZZagr",
             "TPIT11_KosztyImienneBiletyKrajPowrotZZagr"})
        if (Wyp(f, "TPIT11_SPKraj", k)) return true;
    // The 50 % boxes of employment come from the shared table, so the list isn't kept in two
    // places.
    for (const TOpisSekcji& o : kSekcje)
        if (o.Typ == tSP)
            for (TClassLiteral k : o.Kwoty)
                if (Wyp(f, o.SekcjaKwot, k)) return true;
    if (Wyp(f, "TSP", "TZaliczkaSP")) return true;
    // Group C: the other sources.
    for (TClassLiteral k : TClassLiterals{"TPrzychodDzialOsKraj", "TKosztyDzialOsKraj",
                                          "TKosztyFaktyczneDzialOsKraj", "TZaliczkaDzialOs"})
        if (Wyp(f, "TDzialOs", k)) return true;
    // This box counts only when its amount differs from zero; a plain 0 in it, unlike in the boxes
    // above, is not taken as data.
    if (NieZero(f, "TDzialOs", "TPIT11_PrzychodDzialOsZPITRKraj")) return true;
    for (TClassLiteral k :
         TClassLiterals{"TPrzychodPrAutorKraj", "TZaliczkaPrAutor", "TPrzychodZKoszt50ProcPrAutorKraj",
                        "TKoszty50ProcPrAutorKraj", "TKosztyFaktPrAutorKraj"})
        if (Wyp(f, "TPrAutor", k)) return true;
    for (TClassLiteral k :
         TClassLiterals{"TPrzychodInneZrodlaKraj", "TKosztyInneZrodlaKraj", "TZaliczkaInneZrodla"})
        if (Wyp(f, "TInneZrodla", k)) return true;
    for (TClassLiteral k :
         TClassLiterals{"TPIT11_PrzychodSPDo26LatKraj", "TPIT11_KosztySPUstawoweDo26LatKraj",
                        "TPIT11_KosztyImienneBiletyDo26LatKraj", "TPIT11_Przychod50ProcKosztySPDo26LatKraj",
                        "TPIT11_Koszty50ProcSPDo26LatKraj", "TPIT11_KosztyFaktSPDo26LatKraj"})
        if (Wyp(f, "TPIT11_SPDo26LatKraj", k)) return true;
    // For the retirement-age section any filled child counts, so its boxes are not listed one by
    // one. The advance lies in another section and is asked separately.
    if (Wyp(f, "TPIT11_SPDo26Lat", "TPIT11_ZaliczkaSPDo26Lat") ||
        SekcjaWyp(f, "TPIT11_SPWiekEmerytalnyKraj") ||
        Wyp(f, "TPIT11_SPWiekEmerytalny", "TPIT11_ZaliczkaSPWiekEmerytalny"))
        return true;
    for (TClassLiteral k :
         TClassLiterals{"TPIT11_PrzychodUmowaZlecKraj", "TPIT11_KosztyUmowaZlecKraj",
                        "TPIT11_KosztyFaktyczneUmowaZlecKraj", "TPIT11_ZaliczkaUmowaZlec",
                        "TPIT11_PrzychodUmowaZlecKrajRodzina4Plus", "TPIT11_PrzychodUmowaZlecKrajPowrotZZagr",
                        "TPIT11_KosztyUmowaZlecKrajRodzina4Plus", "TPIT11_KosztyUmowaZlecKrajPowrotZZagr",
                        "TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus",
                        "TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr"})
        if (Wyp(f, "TPIT11_UmowaZlecPonad26Lat", k)) return true;
    for (TClassLiteral k :
         TClassLiterals{"TPIT11_PrzychodUmowaZlecKraj", "TPIT11_RodzajStosKosztUmowaZlecKraj",
                        "TPIT11_KosztyUmowaZlecKraj", "TPIT11_ZaliczkaUmowaZlec"})
        if (Wyp(f, "TPIT11_UmowaZlecDo26Lat", k)) return true;
    for (TClassLiteral k :
         TClassLiterals{"TPIT11_PrzychodUmowaZlecKraj", "TPIT11_KosztyUmowaZlecKraj",
                        "TPIT11_KosztyFaktyczneUmowaZlecKraj", "TPIT11_PrzychodUmowaZlecKrajOpodatkowane",
                        "TPIT11_KosztyUmowaZlecKrajOpodatkowane",
                        "TPIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane", "TPIT11_ZaliczkaUmowaZlec"})
        if (Wyp(f, "TPIT11_UmowaZlecWiekEmerytalny", k)) return true;
    if (SekcjaWyp(f, "TPIT11_PrakAbsStazUcznPonad26Lat") || SekcjaWyp(f, "TPIT11_PrakAbsStazUcznDo26Lat") ||
        Wyp(f, nullptr, "TPIT11_PrzychodSPZleceniePrakStazArt21Ust1Pkt148") ||
        Wyp(f, nullptr, "TPIT11_PrzychodSPIInneArt21Ust1Pkt152Pkt153Pkt154"))
        return true;
    // Contributions count only when positive, so a 0 left in one of these boxes doesn't demand a
    // return.
    for (TClassLiteral k : TClassLiterals{"TPIT11_pp1SkladkaZUS", "TPIT11_pp2SkladkaZUS",
                                          "TPIT11_SkladkaZUSPrzychodZwolnionyZPobranymiZaliczkami",
                                          "TPIT11_SkladkaZUSPrzychodZwolniony", "TSkladkaZdrowotna",
                                          "TPIT11_SkladkaCzlonkowskaZwiazkiZawodowe"})
        if (Dodatnia(f, nullptr, k)) return true;
    // Group D: maternity benefits, version "29" only.
    if (auto* form = NodeCast<TFormularz>(f.Forma()); form && form->GetVersion() == QLatin1String("29")) {
        // On a form of another version these boxes are not asked at all.
        for (TClassLiteral k : TClassLiterals{
                 "TPIT11_PrzychodZasilkiMacierzynskie", "TPIT11_PrzychodZasilkiMacierzynskieRodzina4Plus",
                 "TPIT11_PrzychodZasilkiMacierzynskiePowrotZZagr", "TPIT11_ZaliczkaZasilkiMacierzynskie"})
            if (Wyp(f, "TPIT11_ZasilkiMacierzynskie", k)) return true;
        for (TClassLiteral s : TClassLiterals{"TPIT11_ZasilkiMacierzynskieDo26Lat",
                                              "TPIT11_ZasilkiMacierzynskieWiekEmerytalny"})
            if (Wyp(f, s, "TPIT11_PrzychodZasilkiMacierzynskie") ||
                Wyp(f, s, "TPIT11_ZaliczkaZasilkiMacierzynskie"))
                return true;
    }
    return false;
}

} // namespace person_tests_cpp

// Looks only at forms used as PIT-40A; the same form used as PIT-11A is handled by
// MaDaneZInformacji, with a wider set of boxes.
bool TCalcPodatnik::PIT40AZawieraDane() {
    for (TFormNode* f : UzyteJako(this, false))
        if (Wyp(f, nullptr, "TPrzychodEmerytKraj") || Wyp(f, nullptr, "TZwrotSkladkaZdrowotna") ||
            Wyp(f, nullptr, "TZaliczkaNaPodatekZRozlZapl") || Dodatnia(f, nullptr, "TSkladkaZdrowotna"))
            return true;
    return false;
}

bool TCalcPodatnik::MaDaneZInformacji() {
    // The forms are asked from the cheapest list to the longest: PIT-11A first, then the PIT-11
    // forms, and last the person's own box of scholarship amounts.
    for (TFormNode* f : UzyteJako(this, true))
        if (Wyp(f, nullptr, "TPrzychodEmerytKraj") || Wyp(f, nullptr, "TZaliczkaEmerytKraj") ||
            Wyp(f, nullptr, "TPrzychodZasilekPieniezny") || Wyp(f, nullptr, "TZaliczkaZasilekPieniezny") ||
            Wyp(f, nullptr, "TZwrotSkladkaZdrowotna") || Dodatnia(f, nullptr, "TSkladkaZdrowotna") ||
            SekcjaWyp(f, "TPIT40A11A_ZasilekMacierzynski"))
            return true;
    QList<TFormNode*> pit11;
    PIT11Exists(&pit11);
    for (TFormNode* f : pit11)
        if (DanePIT11(TIndeksKlas(f))) return true;
    return Kwota(LacznaKwWyplStypendiumArt21Ust1Pkt40b) != Currency();
}

bool TCalcPodatnik::MaDaneZInformacjiLubPIT40A() {
    return PIT40AZawieraDane() || MaDaneZInformacji();
}

// Exactly one: none and two both give false, and SprawdzBrakZeznaniaPIT36PIT37 treats those two
// cases alike.
bool TCalcPodatnik::JedenPIT40A() {
    return UzyteJako(this, false).size() == 1;
}

bool TCalcPodatnik::MaPrzychodArt20Ust1() {
    QList<TFormNode*> pit11;
    PIT11Exists(&pit11);
    for (TFormNode* f : pit11)
        if (Wyp(f, nullptr, "TPIT11_RazemPrzychodArt20Ust1")) return true;
    return false;
}

namespace person_tests_cpp {
// First any PIT-R with a non-zero amount after the tax-free part, then any PIT-11 whose given
// personal-activity box is not zero. The box is a parameter because the two callers differ in
// nothing else.
bool KwotyPITR(TCalcPodatnik* pOsoba, TClassLiteral pPolePIT11) {
    QList<TFormNode*> l;
    pOsoba->PITRGlownyExists(&l);
    for (TFormNode* f : l)
        if (NieZero(f, nullptr, "TRazemKwPoOdliczKwWolnychKraj")) return true;
    // The list is used twice; clearing it keeps the PIT-R forms out of the second loop.
    l.clear();
    pOsoba->PIT11Exists(&l);
    for (TFormNode* f : l)
        if (NieZero(f, "TDzialOs", pPolePIT11)) return true;
    return false;
}
} // namespace person_tests_cpp

bool TCalcPodatnik::MaKwotyPITR() {
    return KwotyPITR(this, "TPIT11_PrzychodDzialOsZPITRKraj");
}
bool TCalcPodatnik::MaKwotyPITRLubDzialOs() {
    return KwotyPITR(this, "TPrzychodDzialOsKraj");
}

// Counts a wider list than KwotyPITR walks: this one comes from PITRGlownyZalacznikExists, that
// one from PITRGlownyExists. The count can't be replaced by the size of the other list.
int TCalcPodatnik::IloscPITR() {
    QList<TFormNode*> l;
    PITRGlownyZalacznikExists(&l);
    return l.size();
}

} // namespace Ex2022::uPodatnicy

// ================================================================ cross-form checks of the person

namespace Ex2022::uPodatnicy {

namespace person_tests_cpp {

// The person's block of a class in a return (a person-bound node of that class), depth first.
TFormNode* BlokOsoby(TFormNode* pWezel, const QString& pKlasa, TKogoDane pKogo) {
    // Goes down only into nodes of other classes. A block of the wanted class bound to another
    // person is passed over with everything inside it, and the search moves on to its siblings.
    for (int i = 0; pWezel && i < pWezel->ChildCount(); ++i) {
        TFormNode* c = pWezel->GetChilds(i);
        if (MaKlase(c, pKlasa)) {
            if (auto* k = NodeCast<TFormulKogoData>(c); k && k->GetKogoDane() == pKogo) return c;
        } else if (TFormNode* s = BlokOsoby(c, pKlasa, pKogo))
            return s;
    }
    return nullptr;
}

bool Malzonkowie(TZestawFormularzy* z) {
    // A null form set gives false, so callers may ask without a check of their own.
    return z &&
           (z->_RodzajRozliczenia() == rroMalzonkowRazem || z->_RodzajRozliczenia() == rroMalzonkowOsobno);
}

// Personal activity of a PIT-11 carrying amounts, with the activity of the given point.
bool DzialOsPunktu(TFormNode* f, TClassLiteral pPunkt) {
    // A form whose activity has no filled amount is left out even when the kind of activity is
    // marked, so it can't cause a report of differing costs.
    TFormNode* d = Wezel(f, "TDzialOs", nullptr);
    if (!d || !(Wyp(d, nullptr, "TKosztyDzialOsKraj") || Wyp(d, nullptr, "TKosztyFaktyczneDzialOsKraj") ||
                Wyp(d, nullptr, "TPrzychodDzialOsKraj")))
        return false;
    return Opcja(Wezel(d, nullptr, "TPIT11_RodzajDzialWykOs"), pPunkt);
}
// False also when no option is marked, so the callers count an unmarked form among the
// non-percentage ones.
bool DzialOsProcentowe(TFormNode* f) {
    return Opcja(Wezel(f, "TDzialOs", "TRodzajStosKosztDzialOsKraj"), "TProcentowe");
}

} // namespace person_tests_cpp

using namespace person_tests_cpp;

void TCalcPodatnik::DoCheckErrors() {
    // The checks of the base class run first. The ones below are independent of each other; their
    // order is the order in which their messages are added.
    TFormulKogoData::DoCheckErrors();
    SprawdzKoszty50ProcPIT11();
    SprawdzRodzajKosztowArt13(QStringLiteral("2"));
    SprawdzRodzajKosztowArt13(QStringLiteral("4"));
    SprawdzRodzajKosztowArt13(QStringLiteral("6"));
    SprawdzRodzajKosztowArt13Pkt8();
    SprawdzRodzajKosztowArt13(QStringLiteral("5"));
    SprawdzNieodliczoneSkladkiZUS();
    KomunikatLimitKosztow50Proc();
    SprawdzBrakZeznaniaPIT36PIT37();
    SprawdzBrakPIT38();
    SprawdzWierszePrzychodowZwolnionych();
    SprawdzWierszeStosunkuPracy();
}

void TCalcPodatnik::SprawdzKoszty50ProcPIT11() {
    TZestawFormularzy* z = Zestaw();
    if (!z || !PIT11Exists()) return;
    const TDane50 d = Dane50(this);
    // A section with amounts but no chosen kind is also "not percentage", so one percentage
    // section and one left unmarked are reported as differing.
    if (d.Jakas([](const TSekcja& s) { return s.Kwoty && s.Rodzaj == rProcentowe; }) &&
        d.Jakas([](const TSekcja& s) { return s.Kwoty && s.Rodzaj != rProcentowe; })) {
        z->AddErr(
            errMid,
            Komunikat(QStringLiteral(
                "Przynajmniej na jednym formularzu otrzymanym od płatnika w ramach źródeł przychodów z praw "
                "autorskich i stosunku pracy w ramach praw autorskich (z wykazaną kwotą przychodu lub "
                "kosztów) "
                "wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym (50% czy faktyczne) jest RÓŻNY. "
                "Popraw wprowadzone dane!")));
        // While the kinds of costs themselves disagree, the rows aren't checked; they come up once
        // the kinds have been made equal.
        return;
    }
    const QVariantList osoba{PodatnikCaption(dekDopKogoCzego)};
    // Within employment or outside it, looks for one section in the lower row and one not in it.
    // An unmarked row counts as not lower, so lower plus unmarked is reported, while upper plus
    // unmarked is not.
    auto mieszane = [&d](bool pZatrudnienie) {
        return d.Jakas([=](const TSekcja& s) {
            return s.Zatrudnienie() == pZatrudnienie && s.Fakt() && s.Wiersz == wDolny;
        }) && d.Jakas([=](const TSekcja& s) {
            return s.Zatrudnienie() == pZatrudnienie && s.Fakt() && s.Wiersz != wDolny;
        });
    };
    if (mieszane(false))
        z->AddErr(
            errMid,
            Komunikat(QStringLiteral(
                "Przynajmniej na dwóch formularzach %s otrzymanych od płatnika w ramach źródła przychodów z "
                "praw "
                "autorskich (z wykazaną kwotą przychodu lub kosztów) wybór miejsca wykazania przychodów i "
                "kosztów na rozliczeniu rocznym (dolne czy górne poz. wiersza \"Prawa autorskie ...\") jest "
                "RÓŻNY. Popraw wprowadzone dane!")),
            osoba);
    if (mieszane(true))
        z->AddErr(
            errMid,
            Komunikat(QStringLiteral(
                "Na formularzu(-ach) %s otrzymanym(-ych) od płatnika w ramach źródła przychodów z praw "
                "autorskich "
                "w ramach stosunku pracy (z wykazaną kwotą przychodu lub kosztów) wybór miejsca wykazania "
                "przychodów i kosztów na rozliczeniu rocznym (dolne czy górne poz. wiersza \"Stosunek "
                "służbowy, "
                "stosunek  ...\") jest RÓŻNY. Popraw wprowadzone dane!")),
            osoba);
}

void TCalcPodatnik::SprawdzRodzajKosztowArt13(const QString& pPunkt) {
    TZestawFormularzy* z = Zestaw();
    QList<TFormNode*> pit11;
    if (!z || !PIT11Exists(&pit11)) return;
    // The option's class name as a literal: a name is looked up by the address of its text, and a text made
    // here would lie where the previous point's lay.
    static const struct {
        const char* Punkt;
        TClassLiteral Klasa;
    } kOpcje[] = {{"2", "TArt13Pkt2"}, {"4", "TArt13Pkt4"}, {"5", "TArt13Pkt5"}, {"6", "TArt13Pkt6"}};
    TClassLiteral opcja;
    for (const auto& [punkt, klasa] : kOpcje)
        if (pPunkt == QLatin1String(punkt)) opcja = klasa;
    // A point outside the table ends the check without a message, so a new point needs a row in
    // the table as well as a call in DoCheckErrors.
    if (!opcja) return;
    // Each matching form sets one of these two, picked by the conditional expression on the left
    // of the assignment. An error needs both, so a single kind on any number of forms passes.
    bool procentowe = false, inne = false;
    for (TFormNode* f : pit11)
        if (DzialOsPunktu(f, opcja)) (DzialOsProcentowe(f) ? procentowe : inne) = true;
    if (!(procentowe && inne)) return;
    // The text goes through placeholder replacement, hence the doubled percent signs. The point
    // can be joined into it directly, as by now it is one of the digits of the table and holds no
    // percent sign.
    const QString tekst =
        pPunkt == QLatin1String("6")
            ? QStringLiteral(
                  "Przynajmniej na jednym formularzu %s otrzymanym od płatnika w ramach źródła przychodu z "
                  "dział. wyk. osobiście - art. 13 pkt 6 ustawy - z wykazaną kwotą przychodu lub / i kosztów "
                  "wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym w części E na PIT-36 / D na "
                  "PIT-37 (20%% czy faktyczne) jest RÓŻNY. Popraw wprowadzone dane!!!")
            : QStringLiteral(
                  "Przynajmniej na dwóch formularzach %s otrzymanych od płatnika w ramach źródła przychodu "
                  "z dział. wyk. osobiście - art. 13 pkt ") +
                  pPunkt +
                  QStringLiteral(
                      " ustawy - z wykazaną kwotą przychodu lub / i kosztów wybór rodzaju kosztów "
                      "uwzględnianych w rozliczeniu rocznym w części E na PIT-36 / D na PIT-37 (20%% czy "
                      "faktyczne) jest RÓŻNY. Popraw wprowadzone dane!!!");
    z->AddErr(errMid, Komunikat(tekst), {PodatnikCaption(dekDopKogoCzego)});
}

// Point 8 has its own check because such revenue can stand in two places of a PIT-11: in the
// personal-activity section, and in the contract sections that carry their own choice of costs.
// All of them feed the same pair of flags, so a difference between the two places is found as
// well.
void TCalcPodatnik::SprawdzRodzajKosztowArt13Pkt8() {
    QList<TFormNode*> pit11;
    if (!PIT11Exists(&pit11)) return;
    struct TUmowa {
        TClassLiteral Sekcja;
        std::vector<TClassLiteral> Kwoty;
    };
    static const TUmowa umowy[] = {
        {"TPIT11_UmowaZlecPonad26Lat",
         {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj", "TPIT11_PrzychodUmowaZlecKraj",
          "TPIT11_PrzychodUmowaZlecKrajRodzina4Plus", "TPIT11_PrzychodUmowaZlecKrajPowrotZZagr",
          "TPIT11_KosztyUmowaZlecKrajRodzina4Plus", "TPIT11_KosztyUmowaZlecKrajPowrotZZagr",
          "TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus",
          "TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr"}},
        {"TPIT11_UmowaZlecDo26Lat",
         {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj",
          "TPIT11_PrzychodUmowaZlecKraj"}},
        {"TPIT11_UmowaZlecWiekEmerytalny",
         {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj", "TPIT11_PrzychodUmowaZlecKraj",
          "TPIT11_PrzychodUmowaZlecKrajOpodatkowane", "TPIT11_KosztyUmowaZlecKrajOpodatkowane",
          "TPIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane"}},
    };
    bool procentowe = false, inne = false;
    for (TFormNode* f : pit11) {
        if (DzialOsPunktu(f, "TArt13Pkt8")) (DzialOsProcentowe(f) ? procentowe : inne) = true;
        for (const TUmowa& u : umowy) {
            // A contract section takes part only with some filled amount, just as DzialOsPunktu
            // demands for personal activity.
            bool kwoty = false;
            for (TClassLiteral k : u.Kwoty)
                kwoty = kwoty || Wyp(f, u.Sekcja, k);
            if (kwoty)
                (Opcja(Wezel(f, u.Sekcja, "TPIT11_RodzajStosKosztUmowaZlecKraj"), "TProcentowe") ? procentowe
                                                                                                 : inne) =
                    true;
        }
        // Nothing read later could change the outcome once both kinds have been seen.
        if (procentowe && inne) break;
    }
    if (procentowe && inne)
        if (TZestawFormularzy* z = Zestaw())
            z->AddErr(
                errMid,
                Komunikat(QStringLiteral(
                    "Przynajmniej na dwóch formularzach %s otrzymanych od płatnika w ramach źródła przychodu "
                    "z "
                    "dział. wyk. osobiście - art. 13 pkt 8 ustawy - z wykazaną kwotą przychodu lub / i "
                    "kosztów "
                    "wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym w części E na PIT-36 / D na "
                    "PIT-37 (20%% czy faktyczne) jest RÓŻNY. Popraw wprowadzone dane!!!")),
                {PodatnikCaption(dekDopKogoCzego)});
}

void TCalcPodatnik::SprawdzNieodliczoneSkladkiZUS() {
    TZestawFormularzy* z = Zestaw();
    // The hint belongs to the messages of the summary tab and is skipped entirely while those are
    // off.
    if (!z || !z->GetKomunikatyNaZakladcePodsumowaniaAktywne()) return;
    // In a joint settlement any tax-scale return in the set will do, since it holds both spouses'
    // blocks; otherwise only the person's own. If several match, the loop keeps the last.
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    TFormularzKogoData* skala = nullptr;
    for (int i = 0; i < z->FormCount(); ++i)
        if (TFormularzKogoData* f = z->FormAt(i); JestPITSkala(f) && (razem || f->GetKogoDane() == FKogoDane))
            skala = f;
    QString nazwaSkali = QStringLiteral("PIT-36 / PIT-37");
    TPFKwotowe *odlSkala = nullptr, *zaplSkala = nullptr;
    if (skala) {
        auto* s = NodeCast<IPITSkala>(skala);
        nazwaSkali = (s && s->CzyPIT36()) ? QStringLiteral("PIT-36") : QStringLiteral("PIT-37");
        TFormNode* blok = BlokOsoby(skala, QStringLiteral("TOdliczeniaOdDochoduStratOsoby"), FKogoDane);
        odlSkala = NodeCast<TPFKwotowe>(Wezel(blok, nullptr, "TPIT36PIT37_SkladkaZUS"));
        zaplSkala = NodeCast<TPFKwotowe>(Wezel(blok, nullptr, "TPIT36PIT37_ppSkladkaZUS"));
    }
    TFormularzKogoData* pit28 = PIT28();
    auto* odl28 = NodeCast<TPFKwotowe>(Wezel(pit28, nullptr, "TPIT28_SkladkiZUS"));
    auto* zapl28 = NodeCast<TPFKwotowe>(Wezel(pit28, nullptr, "TPIT28_ppSkladkiZUS"));
    // Something was left undeducted when the deducted amount is below the paid one. Missing boxes
    // make this false, so a return that isn't there never counts as short.
    const bool brakSkala = odlSkala && zaplSkala && Kwota(odlSkala) < Kwota(zaplSkala);
    const bool brak28 = odl28 && zapl28 && Kwota(odl28) < Kwota(zapl28);
    // Leaves when both returns are short, as neither has room for the rest, and when neither is.
    // With 300 of 500 deducted on the PIT-37 and everything on the PIT-28, the hint goes on.
    if (brakSkala == brak28) return;
    const TUserMsg m = Komunikat(
        QStringLiteral("Uwaga: na zezn. %s nie udało się odliczyć całej kwoty składek na ubezpieczenia "
                       "społeczne - możesz spróbować "
                       "odliczyć pozostałą część na zezn. %s (jeśli takie składasz do urzędu)."));
    // The hint is attached to the paid-amount box of the return that fell short, and names that
    // return first. The pointer can't be null here, as brakSkala already requires it.
    if (brakSkala)
        zaplSkala->AddErr(errInfo, m, {nazwaSkali, QStringLiteral("PIT-28")});
    else
        zapl28->AddErr(errInfo, m, {QStringLiteral("PIT-28"), nazwaSkali});
}

void TCalcPodatnik::KomunikatLimitKosztow50Proc() {
    TZestawFormularzy* z = Zestaw();
    // Runs only on a full check. The spouse's data are looked at only when the spouses settle
    // together or separately within the set.
    if (!z || !GetIsCheckAllErrors() || !(FKogoDane == kdPod || Malzonkowie(z))) return;
    // All sections with amounts must use percentage costs and their sum must exceed the limit;
    // otherwise nothing was cut and there is nothing to tell.
    if (!(Check1() && (PIT36Istnieje() || PIT37Istnieje()) && PIT11Exists() && F_2E8EBB10() && F_A1113B92()))
        return;
    z->AddErr(errInfo,
              Komunikat(QStringLiteral(
                  "Łączną kwotę kosztów uzyskania przychodów %s, dla których można zastosować 50%% koszty "
                  "uzyskania "
                  "przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy, wykazanych na PIT-ach wejściowych "
                  "otrzymanych od płatnika ograniczono do przysługującego limitu kosztów w wysokości %m.")),
              {PodatnikCaption(dekDopKogoCzego),
               QVariant::fromValue(RoundTo2DecimalsCurr(LimitB655E03C().ToLongDouble()))});
}

void TCalcPodatnik::SprawdzBrakZeznaniaPIT36PIT37() {
    TZestawFormularzy* z = Zestaw();
    // An existing PIT-36 or PIT-37 settles the matter. Past this line the question is only whether
    // the information forms hold something that needs one.
    if (!z || !(FKogoDane == kdPod || Malzonkowie(z)) || !Check1() || PIT36Istnieje() || PIT37Istnieje())
        return;
    const QVariantList osoba{PodatnikCaption(dekDopKogoCzego)};
    const TUserMsg m8 = Komunikat(
        QStringLiteral("Na formularzu(-ach) %s PIT-11 i/lub PIT-40A/11A i/lub PIT-R podano dane, a nie "
                       "utworzono formularza PIT-36 "
                       "lub PIT-37. Dołącz formularz PIT-37 lub PIT-36 do rozliczenia!"));
    // Revenue of this kind is enough by itself, so the message is added at once and the remaining
    // cases are not weighed.
    if (MaPrzychodArt20Ust1()) {
        z->AddErr(errMid, m8, osoba);
        return;
    }
    const int ilePITR = IloscPITR();
    const bool obywatelskie = Kwota(LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj) != Currency();
    // Without a PIT-40A, or with several, any data on the information forms calls for a return.
    // PIT-R forms count too: one through the amounts on the forms, two or more through the
    // person's total for civic duties. Two PIT-R forms with a zero total therefore raise nothing
    // by themselves.
    if (!JedenPIT40A()) {
        if (MaDaneZInformacjiLubPIT40A() || (ilePITR > 1 && obywatelskie) ||
            (ilePITR == 1 && MaKwotyPITRLubDzialOs()))
            z->AddErr(errMid, m8, osoba);
        return;
    }
    // With exactly one PIT-40A its own data don't count yet; the other forms must carry something.
    // MaKwotyPITR replaces the variant used above, so ordinary personal-activity revenue isn't
    // taken as a PIT-R amount.
    if (PIT11Exists() || PITRGlownyExists() || PIT11AIstnieje())
        if (MaDaneZInformacji() || (ilePITR > 1 && obywatelskie) || (ilePITR == 1 && MaKwotyPITR())) {
            z->AddErr(errMid, m8, osoba);
            return;
        }
    // Reached when the PIT-40A is the only source of data, in which case a PIT-OP would do as
    // well; hence the different text and the test for an existing PIT-OP.
    if (!PITOPExists() && PIT40AZawieraDane())
        z->AddErr(errMid,
                  Komunikat(QStringLiteral("Na formularzu PIT-40A %s podano dane, a nie utworzono formularza "
                                           "PIT-36 lub PIT-37 lub PIT-OP. "
                                           "Dołącz formularz PIT-37 lub PIT-36 lub PIT-OP do rozliczenia!")),
                  osoba);
}

void TCalcPodatnik::SprawdzBrakPIT38() {
    TZestawFormularzy* z = Zestaw();
    // Silent while the assistant is active.
    if (!z || z->GetAsystentAktywny() || PIT38Istnieje()) return;
    QList<TFormNode*> pit8c;
    PIT8CExists(&pit8c);
    for (TFormNode* f : pit8c) {
        const bool kwoty = Wyp(f, nullptr, "TPIT8C_PrzychodRazemArt30bUst2") ||
                           Wyp(f, nullptr, "TPIT8C_KosztUzyskPrzychRazemArt30bUst2") ||
                           Wyp(f, nullptr, "TPIT8C_InnyKosztUzyskPrzychRazemArt30bUst2");
        TFormNode* wybor = Wezel(f, nullptr, "TPIT8C_InformPrzychodPapierWartoscAOpodatk");
        // The amounts on securities matter only when one of the two options naming them taxable,
        // wholly or partly, is selected.
        const bool papiery =
            (Opcja(wybor, "TPodlegaOpodatkCalosc") || Opcja(wybor, "TPodlegaOpodatkCzesc")) &&
            (Wyp(f, nullptr, "TPIT8C_PrzychodOpodatkZbyciePapierWartoscArt19") ||
             Wyp(f, nullptr, "TPIT8C_KosztZbyciePapierWartoscArt19"));
        if (kwoty || papiery) {
            const QString osoba = PodatnikCaption(dekDopKogoCzego);
            z->AddErr(errMid,
                      Komunikat(QStringLiteral(
                          "Na formularzu(-ach) PIT-8C %s podano dane, które należy wykazać na PIT-38, "
                          "a nie utworzono formularza PIT-38 %s. Dołącz formularz PIT-38 do "
                          "rozliczenia!")),
                      {osoba, osoba});
            // One message per person is enough, however many PIT-8C forms carry data.
            return;
        }
    }
}

void TCalcPodatnik::SprawdzWierszePrzychodowZwolnionych() {
    TZestawFormularzy* z = Zestaw();
    // Leaves the case in which the previously exempt revenue became taxable, no 50 %-cost section
    // has amounts of its own, and each declared exempt amount has its row. A missing row is thus
    // not reported here as a differing one.
    if (!z || !Check1() || !(PIT36Istnieje() || PIT37Istnieje()) || !PIT11Istnieje() ||
        !F_20CA764C_8F2B_4e21_93D4_D5B06427053A() || F_E43EE675_6DCB_449e_A877_78D218D97B15() ||
        F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() || F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() ||
        F_1F7C5313_783B_441b_A80D_9A7F0980E05A())
        return;
    // The first test alone lets through a mix across the groups: with A1 and B2 set, the other two
    // tests are both true, so the bracket after "or" is false.
    if (!(F_A0EC9418_6963_4f6e_AA25_F3811BB34887() ||
          (!F_3DAB0080_3D43_4109_B8EB_90390B0BF452() && !F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4())))
        return;
    // The box numbers of the two row boxes on the first PIT-11 of version "29" (else the first PIT-11).
    QList<TFormNode*> pit11;
    // The numbers asked for below belong to version "29", so a form of that version is preferred
    // when the boxes themselves have to supply them.
    if (!PIT11Exists(&pit11, QStringLiteral("29"))) PIT11Exists(&pit11);
    // The printed numbers come from the registry of the data-transfer view; without it, the boxes' own.
    auto numer = [&pit11](TClassLiteral pKlasa, const char* pAnalityka) {
        QString nr = ConvertAnalyticToFieldNumber(QString::fromLatin1(pAnalityka));
        if (!nr.isEmpty()) return nr;
        // Called with position 0 on a possibly empty list, value() gives a null pointer instead of
        // failing; a box that isn't found yields an empty number in the message.
        auto* b = NodeCast<TPoleFormularza>(Wezel(pit11.value(0), nullptr, pKlasa));
        return b ? b->NumerPola() : QString();
    };
    const QString n148 =
        numer("TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148",
              "PIT11wer29.PIT11.PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt148.Wyliczeniowy");
    const QString n152 =
        numer("TPIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154",
              "PIT11wer29.PIT11.PIT11_WierszWTymPrzychodSP_50ProcArt21Ust1Pkt152Pkt153Pkt154.Wyliczeniowy");
    const QString osoba = FKogoDane == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    // Six placeholders are filled by position, the person and the two box numbers twice over, so a
    // change of the text has to keep this order.
    z->AddErr(
        errMid,
        Komunikat(QStringLiteral("Na rozliczeniu istnieje PIT-11(29) %s, na którym zaznaczenie w poz. %s "
                                 "jest różne od zaznaczenia w "
                                 "poz. %s lub istnieją przynajmniej dwa PIT-11(29) %s, na których "
                                 "zaznaczenia w poz. %s lub/i w poz. "
                                 "%s są różne. Popraw wprowadzone dane!")),
        {osoba, n148, n152, osoba, n148, n152});
}

void TCalcPodatnik::SprawdzWierszeStosunkuPracy() {
    TZestawFormularzy* z = Zestaw();
    // The counterpart of the previous check for people who do have actual costs: here all sections
    // with amounts must use actual costs, every declared exempt amount must have its row, and the
    // employment row must disagree with the exempt one. The previous check leaves when all costs
    // are actual, so the two never report together.
    if (!z || !Check1() || !(PIT36Istnieje() || PIT37Istnieje()) || !PIT11Istnieje() ||
        !F_20CA764C_8F2B_4e21_93D4_D5B06427053A() || F_E43EE675_6DCB_449e_A877_78D218D97B15() ||
        !F_C75C0521_472C_4762_93DB_E9B00FCCEA4E() || F_816908C9_0C32_4313_BEA7_41D8D07DCA2B() ||
        !F_4053F90F_8966_436b_BAEE_0AF22097F83D())
        return;
    z->AddErr(
        errMid,
        Komunikat(QStringLiteral(
            "W danych na PIT-11 %s (jednym lub kilku) dot. źródła z praw autorskich w ramach stosunku pracy "
            "(z "
            "wykazaną kwotą przychodu lub / i kosztów) oraz w danych dot. praw autorskich w ramach stosunku "
            "pracy wykazanych w części dot. przychodów zwolnionych (z wykazaną kwotą przychodu) wybór "
            "miejsca "
            "wykazania przychodów (i kosztów) na rozliczeniu rocznym (dolne czy górne poz. wiersza "
            "\"Należności "
            "ze stosunku: pracy ...\") jest RÓŻNY. Popraw wprowadzone dane!")),
        {FKogoDane == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka")});
}

} // namespace Ex2022::uPodatnicy
