/*
 * Attaches findings to boxes of a PIT/O annex that are filled although the kind of main return,
 * the annex number or the form of taxation leaves no room for them. Box names are turned into
 * class ids, and ZbudujListy uses these once per annex to store ordered lists of boxes in the
 * annex's fields. The checks of TPITO build the lists first and then scan them, mostly reporting
 * only the first filled box, so the order inside a list decides where a finding lands. The
 * remaining methods compare children across the annexes of one return and check the identification
 * data, the year and the mark that waives the spouse's data.
 */
#include "calc/framework/branch_index.h"
#include "calc/framework/class_ids.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"
#include "calc/y2022/pito/pito_donations.h"
#include "calc/y2022/pito/pito_parts.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>

using Ex2022::Komunikat;

namespace pito_checks_cpp {

// Position of a box: 1 or 2 by its nearest person group inside the annex, 0 for an annex-wide box.
int PozycjaPola(TFormNode* n, TFormNode* pPITO) {
    // The walk starts at the node itself and stops before the annex, so a person group that
    // encloses the annex has no influence. HasNodeKind must come first, because the static_cast
    // relies on it.
    for (; n && n != pPITO; n = n->Parent())
        if (n->HasNodeKind(nkKogoData)) return static_cast<TFormulKogoData*>(n)->PodatnikOnForm() ? 1 : 2;
    // Reached when no person group lies between the box and the annex, and also when the node is
    // null.
    return 0;
}
// A box class the check lists collect; a donation summand is found through the row of its class.
struct TKlasaPola {
    // For a donation summand this is the id of the row's class, not of the class that was named.
    TClassId Id = 0;
    // When true, Zbierz looks up the rows by Id and collects the Wpis of each row instead of the
    // row itself.
    bool Skladnik = false;
};
using TKlasy = QList<TKlasaPola>;
// The class by name, resolved once: the lists are the same for every annex.
TKlasaPola KlasaPola(const QString& pKlasa) {
    // The donation summands share one entry class: found through their rows.
    static const QString kSkladnik = QStringLiteral("TPITO_pp1Darowizna");
    // Only the prefix is swapped and the rest of the name is kept:
    // "TPITO_pp1DarowiznaLimitowanaKrwiodawstwo" becomes "TPITO_DarowiznaLimitowanaKrwiodawstwo"
    // with the flag set. The name must already carry its leading "T", otherwise the prefix does
    // not match.
    if (pKlasa.startsWith(kSkladnik))
        return {ClassIdOfName(QStringLiteral("TPITO_Darowizna") + pKlasa.mid(kSkladnik.size())), true};
    return {ClassIdOfName(pKlasa), false};
}
// The nodes of a class below a node, each pair asked of the class index once: the lists share most classes.
class TPotomkowie {
public:
    // The reference stays valid while further pairs are added, since an unordered_map does not
    // move its elements on a rehash. Answers are not refreshed, so an object of this class must
    // not outlive a change of the tree it was asked about.
    const QList<TFormNode*>& Klasy(TFormNode* n, TClassId pKlasa) {
        // One lookup both finds the entry and creates an empty one if it is new. An empty answer
        // is remembered as well, so a class absent below the node is not searched for again.
        const auto [it, nowy] = FZnane.try_emplace({n, pKlasa});
        if (nowy) it->second = DescendantsOfClass(n, pKlasa);
        return it->second;
    }

private:
    // The standard library has no hash for a pair, so the two member hashes are combined here;
    // equality still comes from the pair's own comparison.
    struct TSkrot {
        size_t operator()(const std::pair<TFormNode*, TClassId>& k) const {
            return std::hash<const void*>()(k.first) * 31u ^ std::hash<TClassId>()(k.second);
        }
    };
    // The node is part of the key because the same class is asked for below the whole annex and
    // below single donee sections, with different answers.
    std::unordered_map<std::pair<TFormNode*, TClassId>, QList<TFormNode*>, TSkrot> FZnane;
};
// Appends to l without clearing it or removing duplicates. Position 0 accepts boxes of both
// persons and annex-wide ones; position 1 or 2 accepts only boxes for which PozycjaPola gives that
// number, so an annex-wide box is then left out.
void Zbierz(TPotomkowie& pPotomkowie, TFormNode* n, TFormNode* pPITO, const TKlasaPola& pKlasa, int pPoz,
            QList<TPoleFormularza*>& l) {
    if (pKlasa.Skladnik) {
        // The rows are gathered by calling the function again with the flag off, so the recursion
        // is one level deep and the position filter works on the row. A row of another type, or
        // one without Wpis, adds nothing.
        QList<TPoleFormularza*> wiersze;
        Zbierz(pPotomkowie, n, pPITO, {pKlasa.Id, false}, pPoz, wiersze);
        for (TPoleFormularza* w : wiersze)
            if (auto* d = NodeCast<Ex2022::PITOClasses::TWierszDarowizny>(w); d && d->Wpis) l.append(d->Wpis);
        return;
    }
    // Every box of the class below n, in tree order, from the class index of the annex's form.
    if (!n) return;
    // The class index hands out plain nodes; the cast drops those that are not boxes before their
    // position is asked.
    for (TFormNode* c : pPotomkowie.Klasy(n, pKlasa.Id))
        if (auto* p = NodeCast<TPoleFormularza>(c); p && (pPoz == 0 || PozycjaPola(p, pPITO) == pPoz))
            l.append(p);
}

// Name endings that Darowizny joins to its prefixes. ZbudujListy also picks entries by index:
// mid(0, 3) together with entry 4 leaves out KsztalcenieZawodowe, PrzeciwCOVID19 and TabletLaptop,
// and mid(5) is the last two. Inserting or moving an entry changes those selections without any
// compile error.
const QStringList kDarowizny{QStringLiteral("PozytekPubliczny"),     QStringLiteral("KultReligijny"),
                             QStringLiteral("Krwiodawstwo"),         QStringLiteral("KsztalcenieZawodowe"),
                             QStringLiteral("OdbudowPalacKamienic"), QStringLiteral("PrzeciwCOVID19"),
                             QStringLiteral("TabletLaptop")};
// The first seven follow the order of kDarowizny, and PITO_ppDarowiznaOdrebneUstawyKw comes
// eighth. The lists select by index here too, for example mid(0, 7) for everything but the eighth,
// so both tables have to be changed together.
const QStringList kKwoty{QStringLiteral("PITO_ppDarowiznaLimitowanaPozytekPublicznyKw"),
                         QStringLiteral("PITO_ppDarowiznaLimitowanaKultReligijnyKw"),
                         QStringLiteral("PITO_ppDarowiznaLimitowanaKrwiodawstwoKw"),
                         QStringLiteral("PITO_ppDarowiznaLimitowanaKsztalcenieZawodoweKw"),
                         QStringLiteral("PITO_ppDarowiznaLimitowanaOdbudowPalacKamienicKw"),
                         QStringLiteral("PITO_ppDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz"),
                         QStringLiteral("PITO_ppDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz"),
                         QStringLiteral("PITO_ppDarowiznaOdrebneUstawyKw")};

// Builds a list of boxes in the order the classes are given; a class not (yet) on the annex adds nothing.
class TBudowa {
public:
    // The cache is held by reference and shared by the builders of one ZbudujListy call, so it has
    // to outlive each of them.
    TBudowa(TPITO* o, TPotomkowie& pPotomkowie) : O(o), Potomkowie(pPotomkowie) {}
    // Read at the end of a call chain. The builder is a temporary there, and the list is copied
    // out before the statement ends and the builder is destroyed.
    QList<TPoleFormularza*> L;
    // Goes class by class, so the boxes of the first class given come before those of the second,
    // wherever they stand on the annex. Returning the builder lets selections with different
    // positions follow each other in one list.
    TBudowa& P(int pPoz, const TKlasy& pKlasy) {
        for (const TKlasaPola& k : pKlasy)
            Zbierz(Potomkowie, O, O, k, pPoz, L);
        return *this;
    }
    // In every donee section (1 to 7) the given boxes of position pPoz.
    TBudowa& Obdarowani(int pPoz, const TKlasy& pKlasy) {
        // Here the section is the outer loop: the boxes of section 1 for all given classes precede
        // those of section 2. A finding on the first filled box therefore lands in the earliest
        // section that has one.
        for (TFormNode* d : O->PITO_InformacjaOObdarowanymIDarowiznie)
            for (const TKlasaPola& k : pKlasy)
                Zbierz(Potomkowie, d, O, k, pPoz, L);
        return *this;
    }
    // Splices in boxes already gathered, either an earlier list or a box that cannot be singled
    // out by its class.
    TBudowa& Lista(const QList<TPoleFormularza*>& l) {
        L += l;
        return *this;
    }
    // Names for the twelve months with the number padded to two digits: month 3 gives
    // "PITO_ppLeki03", or "PITO_ppLeki03DoOdliczenia" when pDoOdliczenia is true.
    static QStringList Leki(bool pDoOdliczenia) {
        QStringList l;
        for (int m = 1; m <= 12; ++m)
            l << QStringLiteral("PITO_ppLeki%1%2")
                     .arg(m, 2, 10, QLatin1Char('0'))
                     .arg(pDoOdliczenia ? "DoOdliczenia" : "");
        return l;
    }

private:
    TPITO* O;
    TPotomkowie& Potomkowie;
};

// The two flags choose which boxes of a kind are named. With both set, each kind gives its summand
// and then its sum, so Krwiodawstwo yields "PITO_pp1DarowiznaLimitowanaKrwiodawstwo" followed by
// "PITO_DarowiznaLimitowanaKrwiodawstwo"; KlasaPola later turns the first into a search through
// rows.
QStringList Darowizny(const QStringList& pRodzaje, bool pSkladnik, bool pSuma) {
    QStringList l;
    for (const QString& r : pRodzaje) {
        if (pSkladnik) l << QStringLiteral("PITO_pp1DarowiznaLimitowana") + r;
        if (pSuma) l << QStringLiteral("PITO_DarowiznaLimitowana") + r;
    }
    return l;
}
// The two boxes of a month stand next to each other here, unlike the lists made from
// TBudowa::Leki, where twelve of one sort precede twelve of the other.
QStringList Rehab() {
    QStringList l{QStringLiteral("PITO_ppRehabNieObliczajAutomatem")};
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("PITO_ppLeki%1").arg(m, 2, 10, QLatin1Char('0'))
          << QStringLiteral("PITO_ppLeki%1DoOdliczenia").arg(m, 2, 10, QLatin1Char('0'));
    // The boxes that do not belong to a month close the list, with PITO_Rehabilitacyjne last, so a
    // finding goes to a more detailed box whenever one is filled.
    l << QStringLiteral("PITO_PieluchomajtkiPodklady") << QStringLiteral("PITO_PiesAsystujacy")
      << QStringLiteral("PITO_SamochodOsobowy") << QStringLiteral("PITO_Przewodnik")
      << QStringLiteral("PITO_OdliczeniaRehabilitacyjneBezLimitu")
      << QStringLiteral("PITO_pp1Rehabilitacyjne") << QStringLiteral("PITO_Rehabilitacyjne");
    return l;
}
// Names in reporting order: the boxes numbered 1 to 3, then the "a" boxes, and PITO_UlgaNaZabytki
// at the very end.
QStringList Zabytki() {
    QStringList l{
        QStringLiteral("PITO_pp1UlgaNaZabytki"), QStringLiteral("PITO_pp1UlgaNaZabytkiDoOdliczenia"),
        QStringLiteral("PITO_pp2UlgaNaZabytki"), QStringLiteral("PITO_pp2UlgaNaZabytkiDoOdliczenia"),
        QStringLiteral("PITO_pp3UlgaNaZabytki"), QStringLiteral("PITO_pp3UlgaNaZabytkiDoOdliczenia")};
    // Each pass gives three names. For "pp2a" they are PITO_pp2aUlgaNaZabytki, the one ending in
    // DoOdliczeniaPrzedPrzycieciem and the one ending in DoOdliczenia.
    for (const char* a : {"pp1a", "pp2a", "pp3a"})
        l << QStringLiteral("PITO_%1UlgaNaZabytki").arg(QLatin1String(a))
          << QStringLiteral("PITO_%1UlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem").arg(QLatin1String(a))
          << QStringLiteral("PITO_%1UlgaNaZabytkiDoOdliczenia").arg(QLatin1String(a));
    l << QStringLiteral("PITO_pp4aUlgaNaZabytki") << QStringLiteral("PITO_UlgaNaZabytki");
    return l;
}
// The classes of the named boxes ("T" and the name). The lists are the same for every annex: made once.
TKlasy Klasy(const QStringList& pNazwy) {
    // Keeps the order and any repetition of the names, since the order carries through to the
    // finished lists. Names are given without the "T" that is added here.
    TKlasy l;
    l.reserve(pNazwy.size());
    for (const QString& n : pNazwy)
        l << KlasaPola(QLatin1Char('T') + n);
    return l;
}
// This and the next groups are spliced into several lists. In each, the "pp" boxes precede the box
// without that prefix, which is thus reached only when they are empty.
const QStringList kZwrot{QStringLiteral("PITO_pp1ZwrotSwiadczen"), QStringLiteral("PITO_ZwrotSwiadczen")};
const QStringList kInternet{QStringLiteral("PITO_ppUlgaInternetowa"),
                            QStringLiteral("PITO_pp1UlgaInternetowa"),
                            QStringLiteral("PITO_UlgaInternetowa")};
// Part of the BD and BDF lists but not of BF, so the restriction for a PIT-36L outside the S
// variant does not name these boxes.
const QStringList kIKZE{QStringLiteral("PITO_ppWplatyNaIKZE"),
                        QStringLiteral("PITO_ppWplatyNaIKZEProwadzPozarolDzial"),
                        QStringLiteral("PITO_WplatyNaIKZE")};
const QStringList kZwiazki{QStringLiteral("PITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe"),
                           QStringLiteral("PITO_SkladkiCzlonkowskieZwiazkiZawodowe")};
// Like the IKZE group, used in BD and BDF and left out of BF.
const QStringList kUdzialy{QStringLiteral("PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji"),
                           QStringLiteral("PITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji"),
                           QStringLiteral("PITO_WydatkiNaNabycieObjecieUdzialowAkcji")};
// The opposite case: used in BF and BDF, the two PIT-36L lists, and left out of BD, which serves
// PIT-36S and PIT-28S.
const QStringList kWyszkolenie{
    QStringLiteral("PITO_pp1UlgaZaWyszkolenieUczniow"), QStringLiteral("PITO_UlgaZaWyszkolenieUczniow"),
    QStringLiteral("PITO_pp1SkladkiZUSAktywiz"), QStringLiteral("PITO_SkladkiZUSAktywiz")};

// These texts are UTF-8 bytes and have to go through QString::fromUtf8 where they are used, or the
// Polish letters would be misread. The %s stands for the number of the box that gets the finding.
const char* const kM11 = "W poz. %s niepotrzebnie wpisano odliczenia małżonka.";
const char* const kM13 =
    "W poz. %s niepotrzebnie określono dodatkowe informacje dotyczące odliczeń małżonka.";
const char* const kM14 = "Kwotę odliczenia należy wpisać w załączniku PIT/O nr 1.";
const char* const kM15 = "Rodzaj odliczenia należy wpisać w załączniku PIT/O nr 1.";

// The message on the first filled box of a list, with that box's number.
void NaPierwszymWypelnionym(const QList<TPoleFormularza*>& l, TErrorWeight w, const TUserMsg& m,
                            const QVariantList& pReszta = {}) {
    // Stops at the first filled box, so one call leaves at most one finding; a list with no filled
    // box leaves none.
    for (TPoleFormularza* p : l)
        if (NiePuste(p)) {
            // The box number is the first argument and pReszta follows, so a text with more
            // placeholders must name the box first. "Poz. %s ... zeznaniem %s" with box 20 and
            // {"PIT-28S"} receives 20 and then PIT-28S.
            p->AddErr(w, m, QVariantList{p->NumerPola()} + pReszta);
            return;
        }
}

// The restriction of the main return: every filled box's number on the first of them.
void NaPierwszymZNumerami(const QList<TPoleFormularza*>& l, const TUserMsg& m) {
    // Unlike NaPierwszymWypelnionym, the whole list is read before anything is reported, because
    // the single finding has to name all the filled boxes.
    QStringList nr;
    TPoleFormularza* pierwszy = nullptr;
    for (TPoleFormularza* p : l)
        if (!!NiePuste(p)) {
            if (!pierwszy) pierwszy = p;
            // Boxes sharing a number are named once: filled boxes numbered 20, 22 and 20 give "20,
            // 22".
            if (!nr.contains(p->NumerPola())) nr << p->NumerPola();
        }
    // With nothing filled there is no box to carry the finding and none is made.
    if (pierwszy) pierwszy->AddErr(errHigh, m, {nr.join(QStringLiteral(", "))});
}

// Name of the return for use in messages. pZS asks for the S ending when the return is an S
// variant; without it the base name is given. A return of another kind gives an empty string.
QString NazwaZeznania(TFormNode* f, bool pZS) {
    switch (RodzajGlownego(f)) {
    case TRodzajGlownego::PIT28:
        return pZS && f->GetSTypeFormul() ? QStringLiteral("PIT-28S") : QStringLiteral("PIT-28");
    case TRodzajGlownego::PIT36L:
        return pZS && f->GetSTypeFormul() ? QStringLiteral("PIT-36LS") : QStringLiteral("PIT-36L");
    case TRodzajGlownego::Skala:
        // The cast is allowed because RodzajGlownego has just answered Skala. That kind covers two
        // returns, so CzyPIT36 has to tell them apart; PIT-37 is named without an S ending.
        if (static_cast<TPITSkala*>(f)->CzyPIT36())
            return pZS && f->GetSTypeFormul() ? QStringLiteral("PIT-36S") : QStringLiteral("PIT-36");
        return QStringLiteral("PIT-37");
    case TRodzajGlownego::Inny:
        return QString();
    }
    // Keeps a return value on the path where the kind matches none of the cases.
    return QString();
}

} // namespace pito_checks_cpp

using namespace pito_checks_cpp;

// Fills the annex's lists with pointers to its boxes. The annex's children must be in place by the
// first call, since later calls return at once and a box created afterwards would not be listed.
void TPITO::ZbudujListy() {
    if (FListyZbudowane) return;
    // Some lists below are extended with << rather than assigned, so a second pass would enter
    // their boxes twice; this flag prevents it.
    FListyZbudowane = true;
    // Lives for this call only, so the remembered answers cannot go stale when the tree changes
    // later.
    TPotomkowie potomkowie;
    static const QStringList odrebne{QStringLiteral("PITO_pp1DarowiznaOdrebneUstawy"),
                                     QStringLiteral("PITO_DarowiznaOdrebneUstawy")};
    // The class lists are function statics: names are resolved during the first annex's call and
    // reused by the next ones, while the box lists built from them belong to each annex. The pairs
    // are AC and BD for PIT-36S and PIT-28S, AE and BF for PIT-36L, ACE and BDF for PIT-36LS; the
    // first of each pair serves later annexes, the second annex 1.
    static const TKlasy kAC = Klasy(kKwoty.mid(0, 7));
    static const TKlasy kBD = Klasy(Darowizny(kDarowizny, true, true) + Rehab() + kZwrot + kInternet + kIKZE +
                                    kZwiazki + Zabytki() + kUdzialy);
    // The indexes pick PozytekPubliczny, KultReligijny, Krwiodawstwo, OdbudowPalacKamienic and
    // OdrebneUstawy, the same kinds that kBF takes below from kDarowizny and odrebne. A change to
    // one selection needs the same change in the other.
    static const TKlasy kAE = Klasy({kKwoty[0], kKwoty[1], kKwoty[2], kKwoty[4], kKwoty[7]});
    static const TKlasy kBF = Klasy(Darowizny(kDarowizny.mid(0, 3) + QStringList{kDarowizny[4]}, true, true) +
                                    odrebne + Rehab() + kZwrot + kInternet + kZwiazki + kWyszkolenie);
    static const TKlasy kBDF = Klasy(Darowizny(kDarowizny, true, true) + odrebne + Rehab() + kZwrot +
                                     kInternet + kIKZE + kZwiazki + Zabytki() + kUdzialy + kWyszkolenie);
    // Adds the donee's name and country to the amounts. kACE lacks them, so with a PIT-36LS a
    // donee's name alone is reported on annex 1 but not on a later annex.
    static const TKlasy kBDFObdarowani = Klasy(kKwoty + QStringList{QStringLiteral("PITO_NazwaObdarowanego"),
                                                                    QStringLiteral("PITO_KrajObdarowanego")});
    static const TKlasy kACE = Klasy(kKwoty);
    // Must be built before FListaBD, which appends it; FListaAE and FListaBF depend on each other
    // in the same way.
    FListaAC = TBudowa(this, potomkowie).Obdarowani(1, kAC).L;
    // The deduction boxes come before the donee amounts, so the finding sits in a donee section
    // only when no deduction box of position 1 is filled. Its text still names the filled boxes of
    // both.
    FListaBD = TBudowa(this, potomkowie).P(1, kBD).Lista(FListaAC).L;
    FListaAE = TBudowa(this, potomkowie).Obdarowani(1, kAE).L;
    FListaBF = TBudowa(this, potomkowie).P(1, kBF).Lista(FListaAE).L;
    FListaBDF = TBudowa(this, potomkowie).P(1, kBDF).Obdarowani(1, kBDFObdarowani).L;
    FListaACE = TBudowa(this, potomkowie).Obdarowani(1, kACE).L;

    static const TKlasy dzieci =
        Klasy({QStringLiteral("PITO_pp1UlgaNaDzieci"), QStringLiteral("PITO_pp1UlgaNaDzieci_pod"),
               QStringLiteral("PITO_pp3UlgaNaDzieci_pod"), QStringLiteral("PITO_pp1UlgaNaDzieci_mal"),
               QStringLiteral("PITO_pp3UlgaNaDzieci_mal")});
    // The child relief box of person p followed by the ppUlgaNaDzieci boxes below it. The search
    // starts at that box, so it cannot reach the other person and needs no position filter.
    auto ulga = [&](int p) {
        Ex2022::PITOClasses::TOdliczeniaOdPodatku* g =
            PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p);
        QList<TPoleFormularza*> l{g->PITO_UlgaNaDzieci};
        static const TKlasaPola kPp = KlasaPola(QStringLiteral("TPITO_ppUlgaNaDzieci"));
        Zbierz(potomkowie, g->PITO_UlgaNaDzieci, this, kPp, 0, l);
        return l;
    };
    // Searches the person's whole group of deductions from tax, not just the child relief box,
    // again limited to one person by the starting node.
    auto pp2 = [&](int p) {
        QList<TPoleFormularza*> l;
        static const TKlasaPola kPp2 = KlasaPola(QStringLiteral("TPITO_pp2UlgaNaDzieci"));
        Zbierz(potomkowie, PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p), this, kPp2, 0, l);
        return l;
    };
    // The order of reporting is: number of children, relief of person 1, the boxes of the dzieci
    // classes, relief of person 2.
    QList<TPoleFormularza*> pierwsze{PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci};
    pierwsze += ulga(1);
    // Position 0 is needed because these classes include annex-wide boxes as well as the _pod and
    // _mal copies.
    for (const TKlasaPola& k : dzieci)
        Zbierz(potomkowie, PITO_OdliczeniaOdPodatku, this, k, 0, pierwsze);
    pierwsze += ulga(2);
    // The two lists part here. This one, for returns outside the S variant, goes on with the pp2
    // boxes; the other, for S variants, goes on with the children's identification data in the
    // loop below.
    FList_ZbedneWypelnieniePola = pierwsze + pp2(1) + pp2(2);
    FList_ZbedneWypelnieniePola2 = pierwsze;
    for (TPITO_DaneIdentyfikacyjneDziecka* s : PITO_DaneIdentyfikacyjneDziecka) {
        TPITO_OdliczeniePITMalzonkow* k = s->PITO_OdliczeniePITMalzonkow;
        // Outside the S variant only position 2 of the large-family relief counts as superfluous;
        // for an S variant both positions do, along with the child's surname, PESEL, first name
        // and birth date.
        FList_ZbedneWypelnieniePola << k->GetOdliczeniePIT(2)->PITO_UlgaDlaRodzin4Plus;
        FList_ZbedneWypelnieniePola2 << s->PITO_NazwiskoDziecka << s->PITO_PESELDziecka << s->PITO_ImieDziecka
                                     << s->PITO_DataUrDziecka
                                     << k->GetOdliczeniePIT(1)->PITO_UlgaDlaRodzin4Plus
                                     << k->GetOdliczeniePIT(2)->PITO_UlgaDlaRodzin4Plus;
        // Both persons' entries about the child relief in this section, person 1 first. The
        // large-family relief is not among them, as it is handled by the two lists above.
        for (int p : {1, 2}) {
            TPITO_OdliczeniePITOsobaFizyczna* c = k->GetOdliczeniePIT(p);
            FList_ZbedneWypelnieniePolaCzescE << c->PITO_OdliczenieCalyRok;
            // Each month is a separate logical box, so they are entered one by one and a finding
            // can point at the month that is marked.
            for (TPFLogiczne* m : c->PITO_OdliczenieMiesiacami->List())
                FList_ZbedneWypelnieniePolaCzescE << m;
            FList_ZbedneWypelnieniePolaCzescE
                << c->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci
                << c->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci
                << c->PITO_LiczbaMiesiecyUlgaNaDzieci;
        }
        // Only person 2. Kept apart from the wider spouse lists because
        // SprawdzKomunikatyOgraniczen reads it just for a scale return taxed individually.
        FList_KomunikatPITOZbedneWypelnieniePolaMalzonka_NaDole
            << k->GetOdliczeniePIT(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci
            << k->GetOdliczeniePIT(2)
                   ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->PITO_ppPrzyslugOdliczenieZTytUlgiNaDzieci;
        FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka_NaDole
            << k->GetOdliczeniePIT(2)->PITO_LiczbaMiesiecyUlgaNaDzieci;
    }
    // Shared opening of the two spouse lists: twelve monthly boxes, then their twelve DoOdliczenia
    // counterparts, then the other rehabilitation boxes. The pp1Rehabilitacyjne and
    // Rehabilitacyjne boxes are not here; the list ending in Malzonka2 has them.
    static const QStringList malzonka1 =
        TBudowa::Leki(false) + TBudowa::Leki(true) +
        QStringList{QStringLiteral("PITO_PieluchomajtkiPodklady"), QStringLiteral("PITO_PiesAsystujacy"),
                    QStringLiteral("PITO_SamochodOsobowy"), QStringLiteral("PITO_Przewodnik"),
                    QStringLiteral("PITO_OdliczeniaRehabilitacyjneBezLimitu")};
    // Shared middle part of both spouse lists; kMalzonkaPoLewej puts two child relief classes
    // between it and art27g.
    static const QStringList ogon{QStringLiteral("PITO_pp1UlgaNaZabytki"),
                                  QStringLiteral("PITO_pp2UlgaNaZabytki"),
                                  QStringLiteral("PITO_pp3UlgaNaZabytki"),
                                  QStringLiteral("PITO_pp1aUlgaNaZabytki"),
                                  QStringLiteral("PITO_pp2aUlgaNaZabytki"),
                                  QStringLiteral("PITO_pp3aUlgaNaZabytki"),
                                  QStringLiteral("PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji"),
                                  QStringLiteral("PITO_pp1InneUlgiOdDochodu"),
                                  QStringLiteral("PITO_pp1UlgaZaWyszkolenieUczniow"),
                                  QStringLiteral("PITO_pp1SkladkiZUSAktywiz")};
    static const QStringList art27g{
        QStringLiteral("PITO_ppSkladkSpolecznDotUlgArt27g"), QStringLiteral("PITO_pp1UlgaArt27gPrzedLimitem"),
        QStringLiteral("PITO_pp1UlgaArt27g"), QStringLiteral("PITO_pp1InneUlgiOdPodatku")};
    static const TKlasy kMalzonka =
        Klasy(malzonka1 + Darowizny(kDarowizny, true, false) +
              QStringList{QStringLiteral("PITO_pp1DarowiznaOdrebneUstawy"),
                          QStringLiteral("PITO_pp1ZwrotSwiadczen"), QStringLiteral("PITO_pp1UlgaInternetowa"),
                          QStringLiteral("PITO_pp1Termomodernizacja"), QStringLiteral("PITO_ppWplatyNaIKZE"),
                          QStringLiteral("PITO_SkladkiCzlonkowskieZwiazkiZawodowe"),
                          QStringLiteral("PITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe")} +
              ogon + art27g);
    // Position 2 limits the list to the spouse, although the same classes exist in the taxpayer's
    // groups.
    FList_KomunikatPITOZbedneWypelnieniePolaMalzonka = TBudowa(this, potomkowie).P(2, kMalzonka).L;
    static const TKlasy kRazem = Klasy(
        {QStringLiteral("PITO_RazemOdliczeniaOdDochodu"), QStringLiteral("PITO_RazemOdliczeniaOdPodatku")});
    FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT28 = TBudowa(this, potomkowie).P(2, kRazem).L;
    // The same boxes under a second name. The first list is read for a restricted return, this one
    // for a scale return taxed individually, each with its own text.
    FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT36PIT37_PoLewej =
        FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT28;
    static const TKlasy kInform1 =
        Klasy({QStringLiteral("PITO_ppRehabNieObliczajAutomatem"), QStringLiteral("PITO_ppUlgaInternetowa"),
               QStringLiteral("PITO_ppInneUlgiOdDochodu_opis")});
    // The class itself marks the other person's copy of the method choice, so it is collected with
    // position 0 and not 2. It has a list of its own because one call of P applies one position to
    // all its classes.
    static const TKlasy kInform2 = Klasy({QStringLiteral("PITO_ppSposobObliczeniaUlgaArt27g_mal")});
    static const TKlasy kInform3 = Klasy(
        {QStringLiteral("PITO_pp1UlgaArt27gJakieZrodla"), QStringLiteral("PITO_ppInneUlgiOdPodatku_opis"),
         QStringLiteral("PITO_ppWplatyNaIKZEProwadzPozarolDzial"), QStringLiteral("PITO_pp4aUlgaNaZabytki")});
    // Three calls instead of one keep the reporting order while the position changes from 2 to 0
    // and back.
    FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka =
        TBudowa(this, potomkowie).P(2, kInform1).P(0, kInform2).P(2, kInform3).L;
    // Boxes of the deduction rows and the two totals, in reporting order. On an annex numbered
    // above 1 an entry in any of them is reported as belonging on annex 1.
    static const QStringList kwotyOdl{QStringLiteral("PITO_DarowiznaOdrebneUstawy"),
                                      QStringLiteral("PITO_Rehabilitacyjne"),
                                      QStringLiteral("PITO_ZwrotSwiadczen"),
                                      QStringLiteral("PITO_UlgaInternetowa"),
                                      QStringLiteral("PITO_Termomodernizacja"),
                                      QStringLiteral("PITO_WplatyNaIKZE"),
                                      QStringLiteral("PITO_SkladkiCzlonkowskieZwiazkiZawodowe"),
                                      QStringLiteral("PITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe"),
                                      QStringLiteral("PITO_UlgaNaZabytki"),
                                      QStringLiteral("PITO_WydatkiNaNabycieObjecieUdzialowAkcji"),
                                      QStringLiteral("PITO_InneUlgiOdDochodu"),
                                      QStringLiteral("PITO_RazemOdliczeniaOdDochodu"),
                                      QStringLiteral("PITO_UlgaZaWyszkolenieUczniow"),
                                      QStringLiteral("PITO_SkladkiZUSAktywiz"),
                                      QStringLiteral("PITO_UlgaArt27g"),
                                      QStringLiteral("PITO_InneUlgiOdPodatku"),
                                      QStringLiteral("PITO_RazemOdliczeniaOdPodatku")};
    static const TKlasy kOdl = Klasy(Darowizny(kDarowizny, false, true) + kwotyOdl);
    static const TKlasy kUlgaNaDzieci = Klasy({QStringLiteral("PITO_UlgaNaDzieci")});
    // All boxes of position 1 precede those of position 2. The child relief is added for position
    // 2 only; for a scale return, SprawdzKomunikatyOgraniczen looks at that box separately for
    // both persons.
    FList_KomunikatPITOKwOdliczeniaANumerZalacznika =
        TBudowa(this, potomkowie).P(1, kOdl).P(2, kOdl).P(2, kUlgaNaDzieci).L;
    static const TKlasy kOpisDochodu = Klasy({QStringLiteral("PITO_ppInneUlgiOdDochodu_opis")});
    static const TKlasy kOpisPodatku = Klasy({QStringLiteral("PITO_ppInneUlgiOdPodatku_opis")});
    // The two annex-wide descriptions are entered by field, since position 1 or 2 would filter
    // them out; the persons' own descriptions follow, deductions from income before those from
    // tax.
    FList_KomunikatPITORodzajOdliczeniaANumerZalacznika =
        QList<TPoleFormularza*>{PITO_InneUlgiOdDochodu_opis,
                                PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis} +
        TBudowa(this, potomkowie)
            .P(1, kOpisDochodu)
            .P(2, kOpisDochodu)
            .P(1, kOpisPodatku)
            .P(2, kOpisPodatku)
            .L;
    // Computed by a lambda called on the spot so that the result can be a constant static. The
    // three boxes before the cut come first and the three after it follow, whereas Zabytki
    // alternates them.
    static const QStringList zabytki2 = [] {
        QStringList l{QStringLiteral("PITO_pp1UlgaNaZabytkiDoOdliczenia"),
                      QStringLiteral("PITO_pp2UlgaNaZabytkiDoOdliczenia"),
                      QStringLiteral("PITO_pp3UlgaNaZabytkiDoOdliczenia")};
        for (const char* a : {"pp1a", "pp2a", "pp3a"})
            l << QStringLiteral("PITO_%1UlgaNaZabytkiDoOdliczeniaPrzedPrzycieciem").arg(QLatin1String(a));
        for (const char* a : {"pp1a", "pp2a", "pp3a"})
            l << QStringLiteral("PITO_%1UlgaNaZabytkiDoOdliczenia").arg(QLatin1String(a));
        return l;
    }();
    static const TKlasy kM2Obdarowani = Klasy(kKwoty + QStringList{QStringLiteral("PITO_KwotaDarowizny")});
    static const TKlasy kM2 = Klasy(
        Darowizny(kDarowizny, false, true) +
        QStringList{QStringLiteral("PITO_DarowiznaOdrebneUstawy"), QStringLiteral("PITO_pp1Rehabilitacyjne"),
                    QStringLiteral("PITO_Rehabilitacyjne"), QStringLiteral("PITO_ZwrotSwiadczen"),
                    QStringLiteral("PITO_UlgaInternetowa"), QStringLiteral("PITO_Termomodernizacja"),
                    QStringLiteral("PITO_WplatyNaIKZE"),
                    QStringLiteral("PITO_SkladkiCzlonkowskieZwiazkiZawodowe"),
                    QStringLiteral("PITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe")} +
        zabytki2 +
        QStringList{QStringLiteral("PITO_UlgaNaZabytki"),
                    QStringLiteral("PITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji"),
                    QStringLiteral("PITO_WydatkiNaNabycieObjecieUdzialowAkcji"),
                    QStringLiteral("PITO_InneUlgiOdDochodu"), QStringLiteral("PITO_UlgaNaDzieci"),
                    QStringLiteral("PITO_UlgaZaWyszkolenieUczniow"), QStringLiteral("PITO_SkladkiZUSAktywiz"),
                    QStringLiteral("PITO_UlgaArt27g"), QStringLiteral("PITO_InneUlgiOdPodatku")});
    // The donee sections of position 2 lead, so an amount there takes the finding before any box
    // of the deduction rows.
    FList_KomunikatPITOZbedneWypelnieniePolaMalzonka2 =
        TBudowa(this, potomkowie).Obdarowani(2, kM2Obdarowani).P(2, kM2).L;
    // The first five donation kinds enter with the summand only, the last two (PrzeciwCOVID19 and
    // TabletLaptop) with summand and sum.
    static const TKlasy kMalzonkaPoLewej = Klasy(
        malzonka1 + Darowizny(kDarowizny.mid(0, 5), true, false) + Darowizny(kDarowizny.mid(5), true, true) +
        QStringList{QStringLiteral("PITO_pp1DarowiznaOdrebneUstawy"),
                    QStringLiteral("PITO_pp1ZwrotSwiadczen"), QStringLiteral("PITO_pp1UlgaInternetowa"),
                    QStringLiteral("PITO_pp1Termomodernizacja"), QStringLiteral("PITO_ppWplatyNaIKZE"),
                    QStringLiteral("PITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe")} +
        ogon + QStringList{QStringLiteral("PITO_UlgaNaDzieci"), QStringLiteral("PITO_ppUlgaNaDzieci")} +
        art27g);
    FList_KomunikatPITOZbedneWypelnieniePolaMalzonka_PoLewej =
        TBudowa(this, potomkowie).P(2, kMalzonkaPoLewej).L;
    static const TKlasy kInformPoLewej1 = kInform1;
    static const TKlasy kInformPoLewej2 = Klasy({QStringLiteral("PITO_pp1UlgaNaDzieci_mal")});
    static const TKlasy kInformPoLewej2a = Klasy({QStringLiteral("PITO_ppSposobObliczeniaUlgaArt27g_mal")});
    static const TKlasy kInformPoLewej3 = Klasy(
        {QStringLiteral("PITO_pp1UlgaArt27gJakieZrodla"), QStringLiteral("PITO_pp2UlgaNaDzieci"),
         QStringLiteral("PITO_ppInneUlgiOdPodatku_opis"),
         QStringLiteral("PITO_ppWplatyNaIKZEProwadzPozarolDzial"), QStringLiteral("PITO_pp4aUlgaNaZabytki")});
    // The spouse's copy of the income condition is of the taxpayer's copy's class: taken by its field.
    auto* dochod = NodeCast<TPITO_pp3UlgaNaDzieci>(PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci);
    // Stays empty when the box is not of the expected type, and the list is then built without the
    // spouse's copy.
    QList<TPoleFormularza*> kopiaMalzonka;
    if (dochod) kopiaMalzonka << dochod->PITO_pp3UlgaNaDzieci_mal;
    // The _mal classes go in with position 0, because the class already tells whose copy it is;
    // the remaining ones need position 2 to leave out the taxpayer's boxes.
    FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka_PoLewej = TBudowa(this, potomkowie)
                                                                         .P(2, kInformPoLewej1)
                                                                         .P(0, kInformPoLewej2)
                                                                         .Lista(kopiaMalzonka)
                                                                         .P(0, kInformPoLewej2a)
                                                                         .P(2, kInformPoLewej3)
                                                                         .L;
}

void TPITO::DoCheckErrors() {
    TZalacznikKogoData::DoCheckErrors();
    // Has to come before the scans below, which read the lists directly.
    ZbudujListy();
    TFormNode* glowny = MainForm();
    const TRodzajGlownego rodzaj = RodzajGlownego(glowny);
    // There may be no main return, in which case this is false and the restrictions that depend on
    // the return do not apply.
    const bool s = glowny && glowny->GetSTypeFormul();
    // Any number up to 1 counts as the first annex here, while SprawdzKomunikatyOgraniczen asks
    // for exactly 1.
    const bool nr1 = NumerZalacznika() <= 1;
    auto* skala = rodzaj == TRodzajGlownego::Skala ? static_cast<TPITSkala*>(glowny) : nullptr;
    // At most one restriction applies. PIT-36 and PIT-28 are restricted only as S variants,
    // PIT-36L in both variants with different lists and texts; PIT-37 falls through. Annex 1 is
    // checked on the deduction boxes and the donee sections, a later annex on the donee sections
    // alone.
    if (skala && skala->CzyPIT36() && s)
        NaPierwszymZNumerami(
            nr1 ? FListaBD : FListaAC,
            Komunikat(QString::fromUtf8(
                "Dołączono PIT/O do PIT-36S i wypełniono poz. %s - popraw dane. W przypadku przedsiębiorstwa "
                "w spadku z wyborem opodatkowania dochodów podatkiem wg skali nie można skorzystać z "
                "odliczenia(-eń), dla którego(-ych) wykazano dane!")));
    else if (rodzaj == TRodzajGlownego::PIT28 && s)
        NaPierwszymZNumerami(
            nr1 ? FListaBD : FListaAC,
            Komunikat(QString::fromUtf8(
                "Dołączono PIT/O do PIT-28S i wypełniono poz. %s - popraw dane. W przypadku przedsiębiorstwa "
                "w spadku z wyborem opodatkowania przychodów ryczałtem nie można skorzystać z "
                "odliczenia(-eń), dla którego(-ych) wykazano dane!")));
    else if (rodzaj == TRodzajGlownego::PIT36L)
        NaPierwszymZNumerami(
            s ? (nr1 ? FListaBDF : FListaACE) : (nr1 ? FListaBF : FListaAE),
            s ? Komunikat(QString::fromUtf8(
                    "Dołączono PIT/O do PIT-36LS i wypełniono poz. %s - popraw dane. W przypadku "
                    "przedsiębiorstwa w spadku z wyborem opodatkowania dochodów podatkiem liniowym nie "
                    "można skorzystać z odliczenia(-eń), dla którego(-ych) wykazano dane!"))
              : Komunikat(QString::fromUtf8(
                    "Dołączono PIT/O do PIT-36L i wypełniono poz. %s - popraw dane. W przypadku "
                    "opodatkowania dochodów podatkiem liniowym nie można skorzystać z odliczenia(-eń), dla "
                    "którego(-ych) wykazano dane!")));

    // The no-spouse mark of the first annex of the list.
    TPITO* pierwszy = nullptr;
    // The mark counts only where it stands on annex 1 of the return, so it is looked up there even
    // when the annex being checked is a later one.
    for (TPITO* a : AneksyZeznania(glowny))
        if (!pierwszy && a->NumerZalacznika() == 1) pierwszy = a;
    if (pierwszy) {
        auto* d1 = pierwszy->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1);
        if (d1->PodatnBezMalzonk && d1->PodatnBezMalzonk->GetValue()) {
            auto* d2 = DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
            QString miejsce = QStringLiteral("w poz. ") + d1->PodatnBezMalzonk->NumerPola();
            TPoleFormularza* cel = nullptr;
            // On annex 1 the finding goes to the first filled box of four, tried in this order.
            if (NumerZalacznika() == 1) {
                for (TPoleFormularza* p :
                     QList<TPoleFormularza*>{d2->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej, d2->Nazwisko,
                                             d2->PierwszeImie, d2->DataUrodzenia})
                    if (!cel && NiePuste(p)) cel = p;
            } else {
                // The mark is on another annex than the finding, so the text has to say which: for
                // box 9 it reads "w poz. 9 na PIT/O nr 1". Only the identification number is
                // looked at, because the spouse's names and birth date on a later annex are
                // reported by the block below in any case.
                miejsce += QStringLiteral(" na PIT/O nr 1");
                if (NiePuste(d2->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej))
                    cel = d2->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
            }
            if (cel)
                cel->AddErr(
                    errHigh,
                    Komunikat(QString::fromUtf8(
                        "Jeśli zaznaczono \"przez cały %s rok podatnik nie miał małżonka\" %s, to nie należy "
                        "podawać na PIT/O danych małżonka.")),
                    {QStringLiteral("2022"), miejsce});
        }
    }
    // A later annex repeats only the identification numbers. Each filled box gets its own
    // low-weight finding, since the loop does not stop at the first.
    if (NumerZalacznika() > 1) {
        auto* d1 = DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1);
        auto* d2 = DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2);
        for (TPoleFormularza* p :
             QList<TPoleFormularza*>{d1->Nazwisko, d2->Nazwisko, d1->PierwszeImie, d2->PierwszeImie,
                                     d1->DataUrodzenia, d2->DataUrodzenia})
            if (NiePuste(p))
                p->AddErr(errLow,
                          Komunikat(QString::fromUtf8(
                              "W kolejnych załącznikach PIT/O nie należy wypełniać poz. %s.")),
                          {p->NumerPola()});
    } else
        SprawdzPowieloneDaneDzieci();
    CzyWykonacObliczenia2(nullptr, false);
}

void TPITO::SprawdzKomunikatyOgraniczen() {
    // Only the annex's own check attaches these. A box's check that did would become a check provider of the
    // boxes named; on a choice (the finding goes to every option) the options' providers re-check each other
    // without end. The annex reads every box listed, so it is re-checked whenever one of them changes.
    if (CurrentCalculating() != this) return;
    // Repeated here because this check may run before DoCheckErrors has built the lists; otherwise
    // the call returns at once.
    ZbudujListy();
    TFormNode* glowny = MainForm();
    const TRodzajGlownego rodzaj = RodzajGlownego(glowny);
    const bool s = glowny && glowny->GetSTypeFormul();
    auto* skala = rodzaj == TRodzajGlownego::Skala ? static_cast<TPITSkala*>(glowny) : nullptr;
    const bool nr1 = NumerZalacznika() == 1;
    // Returns for which the child and spouse parts of the annex are superfluous: PIT-28 and
    // PIT-36L in either variant, but PIT-36 only as PIT-36S. An ordinary PIT-36 and a PIT-37 go on
    // to the second half of the method.
    const bool ograniczony = rodzaj == TRodzajGlownego::PIT28 || rodzaj == TRodzajGlownego::PIT36L ||
                             (skala && skala->CzyPIT36() && s);
    const QString nazwa = NazwaZeznania(glowny, true);
    if (ograniczony) {
        const QList<TPoleFormularza*>& zbedne =
            s ? FList_ZbedneWypelnieniePola2 : FList_ZbedneWypelnieniePola;
        // Inside this branch a scale return can only be a PIT-36S, which is why the text names it
        // outright instead of taking nazwa.
        if (skala)
            NaPierwszymWypelnionym(zbedne, errMid,
                                   Komunikat(QString::fromUtf8("Poz. %s nie wypełniają podatnicy składający "
                                                               "załącznik PIT/O wraz z zeznaniem PIT-36S.")));
        else
            NaPierwszymWypelnionym(
                zbedne, errMid,
                Komunikat(QString::fromUtf8(
                    "Poz. %s nie wypełniają podatnicy składający załącznik PIT/O wraz z zeznaniem %s")),
                {nazwa});
        // Written out because the text does not name the box, whereas NaPierwszymWypelnionym
        // passes its number as the first argument. The break keeps it to one finding for the whole
        // of part E.
        for (TPoleFormularza* p : FList_ZbedneWypelnieniePolaCzescE)
            if (NiePuste(p)) {
                if (skala)
                    p->AddErr(errMid, Komunikat(QString::fromUtf8(
                                          "Części E w zakresie danych dot. ulgi na dzieci nie wypełniają "
                                          "podatnicy składający "
                                          "załącznik PIT/O wraz z zeznaniem PIT-36S.")));
                else
                    p->AddErr(errMid,
                              Komunikat(QString::fromUtf8(
                                  "Części E w zakresie danych dot. ulgi na dzieci nie wypełniają podatnicy "
                                  "składający "
                                  "załącznik PIT/O wraz z zeznaniem %s.")),
                              {nazwa});
                break;
            }
        // On annex 1 only the spouse's entries are out of place; on a later one the deductions of
        // both persons are, as they belong on annex 1.
        if (nr1) {
            NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaMalzonka, errMid,
                                   Komunikat(QString::fromUtf8(kM11)));
            // The only placeholder takes the name of the return, so the helper that puts the box
            // number first does not fit here either.
            for (TPoleFormularza* p : FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT28)
                if (NiePuste(p)) {
                    p->AddErr(errMid,
                              Komunikat(QString::fromUtf8(
                                  "Nie należy wpisywać odliczeń małżonka, jeśli jest wypełniany %s! Osobny "
                                  "PIT/O należy "
                                  "dołączyć do oddzielnego zeznania małżonka!")),
                              {nazwa});
                    break;
                }
            NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka, errMid,
                                   Komunikat(QString::fromUtf8(kM13)));
        } else {
            NaPierwszymWypelnionym(FList_KomunikatPITOKwOdliczeniaANumerZalacznika, errMid,
                                   Komunikat(QString::fromUtf8(kM14)));
            NaPierwszymWypelnionym(FList_KomunikatPITORodzajOdliczeniaANumerZalacznika, errMid,
                                   Komunikat(QString::fromUtf8(kM15)));
        }
        NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaMalzonka2, errMid,
                               Komunikat(QString::fromUtf8(kM11)));
        // What follows concerns a scale return outside the S variant and must not add its findings
        // to those above.
        return;
    }
    if (!skala) return;
    // Taxed jointly, the spouse's entries are legitimate, so the findings about them below depend
    // on this flag.
    const bool indywidualnie = !OpodatkowanieWspolne(skala);
    if (!nr1) {
        TPoleFormularza* liczba = PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci;
        if (NiePuste(liczba))
            liczba->AddErr(
                errMid, Komunikat(QString::fromUtf8("Liczbę dzieci należy wpisać w załączniku PIT/O nr 1.")));
        // The general list read next holds the child relief for position 2 only; this loop is what
        // reaches position 1.
        for (int p : {1, 2})
            if (TPoleFormularza* u =
                    PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(p)->PITO_UlgaNaDzieci;
                NiePuste(u))
                u->AddErr(errMid, Komunikat(QString::fromUtf8(kM14)), {u->NumerPola()});
        NaPierwszymWypelnionym(FList_KomunikatPITOKwOdliczeniaANumerZalacznika, errMid,
                               Komunikat(QString::fromUtf8(kM14)));
        NaPierwszymWypelnionym(FList_KomunikatPITORodzajOdliczeniaANumerZalacznika, errMid,
                               Komunikat(QString::fromUtf8(kM15)));
        if (indywidualnie)
            NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaMalzonka2, errMid,
                                   Komunikat(QString::fromUtf8(kM11)));
    } else if (indywidualnie) {
        NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaMalzonka_PoLewej, errMid,
                               Komunikat(QString::fromUtf8(kM11)));
        // Here the placeholder takes the number of the box with the form of taxation on the main
        // return, not that of the box being reported.
        for (TPoleFormularza* p : FList_KomunikatPITOKwotaRazemAWypelnieniePolaMalPIT36PIT37_PoLewej)
            if (NiePuste(p)) {
                p->AddErr(
                    errMid,
                    Komunikat(QString::fromUtf8(
                        "Nie należy wpisywać odliczeń małżonka, jeśli w zeznaniu PIT-36 lub PIT-37 w poz. %s "
                        "nie "
                        "zaznaczono kwadratu 2 lub 3. Jeśli małżonek składa odrębne zeznanie, należy "
                        "wypełnić "
                        "oddzielny PIT/O i dołączyć do zeznania małżonka.\u201D")),
                    {skala->PIT36PIT37_SposOpodatkowania->NumerPola()});
                break;
            }
        NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka_PoLewej, errMid,
                               Komunikat(QString::fromUtf8(kM13)));
        NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaMalzonka2, errMid,
                               Komunikat(QString::fromUtf8(kM11)));
    }
    // From here on the checks apply to annex 1 and to later annexes alike, but only with
    // individual taxation.
    if (!indywidualnie) return;
    for (int i = 1; i <= PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
        TPITO_OdliczeniePITOsobaFizyczna* k =
            SekcjaDziecka(this, i)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(2);
        // The spouse's marks are tried in order: the whole year, then the first marked month, then
        // the large-family relief. If section 3 has only March marked, the year box is empty,
        // FirstNonEmpty gives March, and the finding there names part E.3. Each section can get
        // one finding.
        TPoleFormularza* cel = k->PITO_OdliczenieCalyRok;
        if (cel->GetEmpty()) cel = k->PITO_OdliczenieMiesiacami->FirstNonEmpty();
        if (!NiePuste(cel)) cel = k->PITO_UlgaDlaRodzin4Plus;
        if (NiePuste(cel))
            cel->AddErr(
                errLow,
                Komunikat(QString::fromUtf8("Niepotrzebnie zaznaczono kwadrat(-y) małżonka w części E.%s.")),
                {QString::number(i)});
    }
    NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaMalzonka_NaDole, errMid,
                           Komunikat(QString::fromUtf8(kM11)));
    NaPierwszymWypelnionym(FList_KomunikatPITOZbedneWypelnieniePolaInformMalzonka_NaDole, errMid,
                           Komunikat(QString::fromUtf8(kM13)));
}

// ---------------------------------------------------------------- repeated children

void TPITO::SprawdzPowieloneDaneDzieci() {
    // Called from the first annex's check and covers all annexes of the return belonging to the
    // same person, so the later annexes do not repeat the comparison. The name is asked for
    // without the S ending.
    const QString nazwa = NazwaZeznania(MainForm(), false);
    const TUserMsg msg = Ex2022::Komunikat(
        QStringLiteral("Podane dane identyfikacyjne dziecka powielają się z danymi wykazanymi w innej(-ych) "
                       "sekcji(-ach) na PIT/O dołączonym(-ych) do %s. Popraw wprowadzone dane!"),
        QStringLiteral(
            "Podane dane identyfikacyjne dziecka powielają się z danymi wykazanymi w inne sekcji. Popraw "
            "wprowadzone dane!"));
    // Sections seen so far that repeat no earlier one. If three sections hold the same child, the
    // second and the third are reported and the first is not.
    QList<TPITO_DaneIdentyfikacyjneDziecka*> widziane;
    for (TPITO* a : AneksyZeznania(MainForm())) {
        // An annex of the other person is skipped: the same child listed by both spouses is not a
        // repetition.
        if (a->GetKogoDane() != GetKogoDane()) continue;
        for (TPITO_DaneIdentyfikacyjneDziecka* s : a->PITO_DaneIdentyfikacyjneDziecka) {
            bool powtorzony = false;
            // The PESEL decides first. An empty one is not compared, or two sections without a
            // number would count as the same child.
            if (NiePuste(s->PITO_PESELDziecka))
                for (TPITO_DaneIdentyfikacyjneDziecka* w : widziane)
                    if (NiePuste(w->PITO_PESELDziecka) &&
                        w->PITO_PESELDziecka->GetAsVariant() == s->PITO_PESELDziecka->GetAsVariant()) {
                        s->PITO_PESELDziecka->AddErr(errHigh, msg, {nazwa});
                        powtorzony = true;
                        break;
                    }
            // Tried when the PESEL gave no match, including when both numbers are filled and
            // differ. First name, surname and birth date must be filled here and equal in full;
            // the earlier section needs no test for emptiness, since an empty box does not equal a
            // filled one.
            if (!powtorzony && NiePuste(s->PITO_ImieDziecka) && NiePuste(s->PITO_NazwiskoDziecka) &&
                NiePuste(s->PITO_DataUrDziecka))
                for (TPITO_DaneIdentyfikacyjneDziecka* w : widziane)
                    if (w->PITO_ImieDziecka->GetAsVariant() == s->PITO_ImieDziecka->GetAsVariant() &&
                        w->PITO_NazwiskoDziecka->GetAsVariant() == s->PITO_NazwiskoDziecka->GetAsVariant() &&
                        w->PITO_DataUrDziecka->GetValue() == s->PITO_DataUrDziecka->GetValue()) {
                        s->PITO_ImieDziecka->AddErr(errHigh, msg, {nazwa});
                        powtorzony = true;
                        break;
                    }
            // Sections left blank are kept too, but they match nothing: the PESEL comparison skips
            // empty numbers and the other one demands filled boxes.
            if (!powtorzony) widziane.append(s);
        }
    }
}

// ---------------------------------------------------------------- identification, year and waiver

void TPITO_DaneIdentyfikacyjneOsobyFizycznej::DoCheckErrors() {
    TFormulKogoData::DoCheckErrors();
    TPITO* o = PITOPola(this);
    // Outside an annex there is nothing to ask about excluded boxes, so only the base check
    // applies.
    if (!o) return;
    // True for a box the annex leaves out of its calculation; such a box counts as missing below
    // and its own check is skipped.
    auto wylaczone = [&](TFormNode* p) { return !o->CzyWykonacObliczenia(p); };
    // The taxpayer's data are always checked. The spouse's are passed over when none were entered
    // or when the waiver is set.
    if (!PodatnikOnForm()) {
        // Takes the first annex in the list whatever its number, so the waiver set there holds for
        // the later annexes too.
        TPITO* pierwszy = nullptr;
        for (TPITO* a : AneksyZeznania(o->MainForm()))
            if (!pierwszy) pierwszy = a;
        auto brak = [&](TPoleFormularza* p) { return !p || wylaczone(p) || p->GetEmpty(); };
        // A crossing-out of NIP or PESEL counts as an entry. With the surname alone filled this is
        // false and, unless the waiver is set, the checks of the other boxes run as well.
        const bool pusta = brak(NrIdent->NumerIdentyfikacyjnyOsobyFizycznej) &&
                           (wylaczone(NrIdent->SkreslenieNIP) || !NrIdent->SkreslenieNIP->GetValue()) &&
                           (wylaczone(NrIdent->SkresleniePESEL) || !NrIdent->SkresleniePESEL->GetValue()) &&
                           brak(Nazwisko) && brak(PierwszeImie) && brak(DataUrodzenia);
        if (pusta || (pierwszy && pierwszy->BezDanychMalzonka())) return;
    }
    NrIdent->CheckNumerIdentyfikacyjny();
    if (!wylaczone(Nazwisko)) CheckNazwisko();
    if (!wylaczone(PierwszeImie)) CheckPierwszeImie();
    if (!wylaczone(DataUrodzenia)) CheckDataUrodzenia();
}

void TPITO_Rok::DoCheckErrors() {
    TPITO* o = PITOPola(this);
    // Inside an annex the year is checked only while the annex does not exclude it; without an
    // annex the base check runs unconditionally.
    if (!o || o->CzyWykonacObliczenia(this)) Ex2022::UPITClasses::TRok::DoCheckErrors();
}

void TPITO_NieWypelniamDanychMalzonkaNaPITO::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITO* o = PITOPola(this);
    if (!o || !o->CzyWykonacObliczenia(this)) return;
    TFormNode* glowny = o->MainForm();
    // A mark left unset is a finding only beside an S variant; with other returns it is an
    // ordinary answer and the method ends.
    if (!GetValue()) {
        if (glowny && glowny->GetSTypeFormul()) {
            const QString nazwa =
                RodzajGlownego(glowny) == TRodzajGlownego::Inny ? QString() : NazwaZeznania(glowny, true);
            AddErr(
                errHigh,
                Komunikat(QString::fromUtf8(
                    "PIT/O dołączono do zeznania %s - zaznacz kwadrat \"Nie wypełniam danych małżonka\".")),
                {nazwa});
        }
        return;
    }
    auto* z = GetContextClass<TZestawFormularzy>();
    // The remaining checks compare the returns of both persons, which takes the whole form set;
    // without it they are left out.
    if (!z) return;
    // S, P, L: the person has that kind of return, not an S variant, with PIT/O annexes.
    auto ma = [&](TKogoDane k, TRodzajGlownego r) {
        for (int i = 0; i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            // A return without PIT/O annexes does not count, because the findings are about
            // annexes attached on both sides.
            if (f->GetKogoDane() == k && RodzajGlownego(f) == r && !f->GetSTypeFormul() &&
                !AneksyZeznania(f).isEmpty())
                return true;
        }
        return false;
    };
    const TEnumRodzajRozliczenia rodzaj = z->_RodzajRozliczenia();
    // Any of the three kinds will do, so with separate settlement a PIT-28 of one spouse and a
    // PIT-36L of the other, both with annexes, lead to the finding.
    auto spl = [&](TKogoDane k) {
        return ma(k, TRodzajGlownego::Skala) || ma(k, TRodzajGlownego::PIT28) ||
               ma(k, TRodzajGlownego::PIT36L);
    };
    // With joint settlement one scale return of either person is enough, while PIT-28 and PIT-36L
    // count only when both persons have the same kind. A PIT-28 of one and a PIT-36L of the other
    // therefore give no finding here.
    if (rodzaj == rroMalzonkowRazem) {
        if (ma(kdPod, TRodzajGlownego::Skala) || ma(kdMal, TRodzajGlownego::Skala) ||
            (ma(kdPod, TRodzajGlownego::PIT28) && ma(kdMal, TRodzajGlownego::PIT28)) ||
            (ma(kdPod, TRodzajGlownego::PIT36L) && ma(kdMal, TRodzajGlownego::PIT36L)))
            AddErr(errMid,
                   Komunikat(QString::fromUtf8(
                       "Wybrano rodzaj rozliczenia \"Rozliczenie małżonków RAZEM\" gdzie PIT/O dołączono do "
                       "PIT-36/PIT-37 lub/i odrębne PIT/O dołączono do dwóch PIT-28 lub/i odrębne PIT/O "
                       "dołączono "
                       "do dwóch PIT-36L - w takim przypadku nie zaznacza się przełącznika \"Nie wypełniam "
                       "danych "
                       "małżonka\".")));
    } else if (rodzaj == rroMalzonkowOsobno && spl(kdPod) && spl(kdMal))
        AddErr(
            errMid,
            Komunikat(QString::fromUtf8(
                "Jeżeli małżonkowie rozliczają się indywidualnie i każdy z nich korzysta z ulgi dla rodzin "
                "4+ lub "
                "z odliczeń, załącznik PIT/O wypełnia i dołącza do swojego zeznania każdy z małżonków, "
                "podając w "
                "nim dane identyfikacyjne obojga małżonków - odznacz przełącznik \"Nie wypełniam danych "
                "małżonka\".")));
}
