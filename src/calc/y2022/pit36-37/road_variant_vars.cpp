// Which of the return's box classes the data-transfer view offers as form variables: a fixed list by
// class name, so a box answers the same wherever its class is defined.

#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_variant_form.h"

#include "calc/framework/form_box.h"

#include <QHash>
#include <cstdint>
#include <iterator>

namespace road_variant_vars_cpp {

// Tells on which kind of return the box of a listed class is offered: Zawsze whatever the kind,
// TylkoPIT36 just when CzyPIT36() holds. A class in neither list has no entry in the table and is
// refused, so no third value is needed.
enum class TZmienna : uint8_t { Zawsze, TylkoPIT36 };

// Classes offered whatever the kind of the return. Membership here decides, not the prefix of the
// name: TPIT36_StratyZLatUbieglychDzieciNajem stands in this list, while
// TPIT36_StratyZLatUbieglychNajem stands in the other one. An entry must match what ClassName()
// returns letter for letter, since the lookup is exact and case-sensitive; a misspelt entry raises
// no error, its box is just not offered.
const char* const kZawsze[] = {
    "TPIT36_ZagranicaDochodPrakAbsStazUcznMetProporcjon",
    "TPIT36_ZagranicaDochodPrakAbsStazUcznMetProgres",
    "TPIT36_ZagranicaDochodSPRZMetProporcjon",
    "TPIT36_ZagranicaPrzychodSPRZMetProgres",
    "TPIT36_ZagranicaKosztySPRZMetProgres",
    "TPIT36_ZagranicaDochodSPRZMetProgres",
    "TPIT36_StratyZLatUbieglychSprzPrzetProdRoslZwierz",
    "TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DG",
    "TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7DSPR",
    "TPIT36_ZwiekszPodstOblPodatArt26iUst1Pkt2Ust7SPRZ",
    "TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DG",
    "TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8DSPR",
    "TPIT36_ZmniejszPodstOblPodatArt26iUst1Pkt1Ust8SPRZ",
    "TPIT36_PITWZppDGSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36",
    "TPIT36_PITWZppDGSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36",
    "TPIT36_PITWZppDSPRSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36",
    "TPIT36_PITWZppDSPRSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36",
    "TPIT36_PITWZppSPRZSumaKwZwiekszStratZmniejszPodstOblPodNaPIT36",
    "TPIT36_PITWZppSPRZSumaKwZmniejszStratZwiekszPodstOblPodNaPIT36",
    "TPIT36_StratyZLatUbieglychDzieciNajem",
    "TPIT36_StratyZLatUbieglychDzieciPrawa",
    "TPIT36_StratyZLatUbieglychDzieciInneZrodla",
    "TPIT36PIT37_PrzychSP",
    "TPIT36PIT37_PrzychSP50ProcKoszty",
    "TPIT36PIT37_ppKosztySPAutorskie",
    "TPIT36PIT37_ppKosztySPBilety",
    "TPIT36PIT37_ppKosztySPKw",
    "TPIT36PIT37_KosztySP",
    "TPIT36PIT37_KosztySP50Proc",
    "TPIT36PIT37_PrzychDzialOsob",
    "TPIT36PIT37_KosztyDzialOsob",
    "TPIT36PIT37_PrzychPrawa50ProcKoszty",
    "TPIT36PIT37_PrzychPrawa",
    "TPIT36PIT37_KosztyPrawa50Proc",
    "TPIT36PIT37_KosztyPrawa",
    "TPIT36PIT37_PrzychInneZrodla",
    "TPIT36PIT37_KosztyInneZrodla",
    "TPIT36PIT37_ppKosztySPZagrBilety",
    "TPIT36PIT37_ppKosztySPKwPoLimicie",
    "TPIT36_ZagranicaDochodDzialOsobMetProporcjon",
    "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw",
    "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt9Kw",
    "TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt2iOd4Do6i8Kw",
    "TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProgres",
    "TPIT36_ZagranicaDochodZZasilkuMacierzynsMetProporcjon",
};

// Classes offered when the return is a PIT-36, of either variant. A new class goes into one list
// alone: the table holds one value per name and this list is inserted second, so a name present in
// both would end up as TylkoPIT36 and no longer be offered on a PIT-37.
const char* const kTylkoPIT36[] = {
    "TPIT36_PrzychDG",
    "TPIT36_KosztyDG",
    "TPIT36_ZalDG",
    "TPIT36_PrzychDSPR",
    "TPIT36_PrzychNajem",
    "TPIT36_KosztyNajem",
    "TPIT36_ZagranicaDochodSPMetProgres",
    "TPIT36_ZagranicaDochodDGMetProgres",
    "TPIT36_ZagranicaDochodDzialOsobMetProgres",
    "TPIT36_ZagranicaKosztyDzialOsobMetProgres",
    "TPIT36_ZagranicaDochodNajemMetProgres",
    "TPIT36_ZagranicaDochodPrawaAutorskieMetProgres",
    "TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProgres",
    "TPIT36_ZagranicaDochodSPMetProporcjon",
    "TPIT36_ppPrzychSPZagr",
    "TPIT36_ppPrzychSP50ProcKosztyZagr",
    "TPIT36_ppKosztySPAutorskieZagr",
    "TPIT36_ppKosztySPKwZagr",
    "TPIT36_ppKosztySP50ProcZagr",
    "TPIT36_pp3PrzychDG",
    "TPIT36_DochodPITZArt44Ust7A",
    "TPIT36_pp2KosztyDG",
    "TPIT36_StrataPITZArt44Ust7A",
    "TPIT36_ppZagrPrzychDzialOsob",
    "TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr",
    "TPIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr",
    "TPIT36_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwZagr",
    "TPIT36_pp1PrzychNajem",
    "TPIT36_pp1KosztyNajem",
    "TPIT36_ppZagrPrzychPrawa50ProcKoszty",
    "TPIT36_ppZagrPrzychPrawa",
    "TPIT36_ppZagrKosztyPrawa50Proc",
    "TPIT36_ppZagrKosztyPrawa",
    "TPIT36_ppZagrPrzychInneZrodla",
    "TPIT36_ppZagrKosztyInneZrodla",
    "TPIT36_DochodPozostaleInneZrodla",
    "TPIT36_StratyZLatUbieglychOgol",
    "TPIT36_StratyZLatUbieglychSP",
    "TPIT36_StratyZLatUbieglychDG",
    "TPIT36_StratyZLatUbieglychDSPR",
    "TPIT36_StratyZLatUbieglychDzialOsob",
    "TPIT36_StratyZLatUbieglychNajem",
    "TPIT36_StratyZLatUbieglychPrawaAutorskie",
    "TPIT36_StratyZLatUbieglychInneZrodla",
    "TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDG",
    "TPIT36_ppKwotyWplywNaZwiekszeniePodstObliczPodatDSPR",
    "TPIT36_ZagranicaPrzychodSPMetProgres",
    "TPIT36_ZagranicaKosztySPKwMetProgres",
    "TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres",
    "TPIT36_ZagranicaKosztySPIloscSPMetProgres",
    "TPIT36_ZagranicaKosztySPInfoDojazdMetProgres",
    "TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProgres",
    "TPIT36_ZagranicaKosztySPBiletyMetProgres",
    "TPIT36_ZagranicaKosztySPAutorskieMetProgres",
    "TPIT36_ZagranicaPrzychodSP50ProcMetProgres",
    "TPIT36_Zagranica50ProcKosztySPMetProgres",
    "TPIT36_ZagranicaPrzychodDGMetProgres",
    "TPIT36_ZagranicaKosztyDGMetProgres",
    "TPIT36_ZagranicaPrzychodDzialOsobMetProgres",
    "TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres",
    "TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt9KwMetProgres",
    "TPIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres",
    "TPIT36_ZagranicaPrzychodNajemMetProgres",
    "TPIT36_ZagranicaKosztyNajemMetProgres",
    "TPIT36_ZagranicaPrzychodPrawaAutorskieMetProgres",
    "TPIT36_ZagranicaKosztyPrawaAutorskieMetProgres",
    "TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres",
    "TPIT36_ZagranicaDochodEmerytRentMetProgres",
    "TPIT36_ZagranicaPrzychodPozostaleInneZrodlaMetProgres",
    "TPIT36_ZagranicaKosztyPozostaleInneZrodlaMetProgres",
    "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres",
    "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProgres",
    "TPIT36_ZagranicaPrzychodSPMetProporcjon",
    "TPIT36_ZagranicaKosztySPKwMetProporcjon",
    "TPIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon",
    "TPIT36_ZagranicaKosztySPIloscSPMetProporcjon",
    "TPIT36_ZagranicaKosztySPInfoDojazdMetProporcjon",
    "TPIT36_ZagranicaKosztySPDodatekZaRozlakeMetProporcjon",
    "TPIT36_ZagranicaKosztySPBiletyMetProporcjon",
    "TPIT36_ZagranicaKosztySPAutorskieMetProporcjon",
    "TPIT36_ZagranicaPrzychodSP50ProcMetProporcjon",
    "TPIT36_Zagranica50ProcKosztySPMetProporcjon",
    "TPIT36_ZagranicaDochodDGMetProporcjon",
    "TPIT36_ZagranicaDochodNajemMetProporcjon",
    "TPIT36_ZagranicaDochodPrawaAutorskieMetProporcjon",
    "TPIT36_ZagranicaDochodEmerytRentMetProporcjon",
    "TPIT36_ZagranicaDochodPozostaleInneZrodlaMetProporcjon",
    "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon",
    "TPIT36_ZagranicaDochodDzialOsob_Art13Pkt9IloscPodmMetProporcjon",
    "TPIT36_ppDodatkowaObnizkaDochod",
    "TPIT36_PrzychOdplatZbycInnychRzeczy",
    "TPIT36_KosztyOdplatZbycInnychRzeczy",
    "TPIT36_ppZagrPrzychOdplatZbycInnychRzeczy",
    "TPIT36_ppZagrKosztyOdplatZbycInnychRzeczy",
    "TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProgres",
    "TPIT36_ZagranicaPrzychodOdplatZbycInnychRzeczyMetProgres",
    "TPIT36_ZagranicaKosztyOdplatZbycInnychRzeczyMetProgres",
    "TPIT36_ZagranicaDochodOdplatZbycInnychRzeczyMetProporcjon",
    "TPIT36_ppDochodZwolnionyOdPodatku",
    "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProgres",
    "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt2iOd4Do6i8KwMetProporcjon",
    "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProgres",
    "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt7KwMetProporcjon",
    "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProgres",
    "TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt9KwMetProporcjon",
    "TPIT36_PrzychDzialNierejestrArt20Ust1ba",
    "TPIT36_KosztyDzialNierejestrArt20Ust1ba",
    "TPIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba",
    "TPIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba",
    "TPIT36_ZagranicaPrzychodDzialNierejestrArt20Ust1baMetProgres",
    "TPIT36_ZagranicaKosztyDzialNierejestrArt20Ust1baMetProgres",
    "TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProgres",
    "TPIT36_ZagranicaDochodDzialNierejestrArt20Ust1baMetProporcjon",
    "TPIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba",
};

// Built once on first use and only read afterwards.
const QHash<QString, TZmienna>& Zmienne() {
    // The initialiser of a static local runs once, also when several threads arrive together, and
    // the const table can then be read without a lock. The lambda lets it be filled while it is
    // still a plain local.
    static const QHash<QString, TZmienna> tablica = [] {
        QHash<QString, TZmienna> t;
        // Room for both lists at once spares rehashing while the entries go in. The lengths are
        // taken from the arrays, so an added name needs no count changed here.
        t.reserve(int(std::size(kZawsze) + std::size(kTylkoPIT36)));
        // The names are plain ASCII, so fromLatin1 gives the same text as a QString, the key type
        // that ClassName() is later looked up with.
        for (const char* k : kZawsze)
            t.insert(QString::fromLatin1(k), TZmienna::Zawsze);
        for (const char* k : kTylkoPIT36)
            t.insert(QString::fromLatin1(k), TZmienna::TylkoPIT36);
        return t;
    }();
    // Returned by reference: the table lives until the program ends, so callers may hold the
    // reference and iterators into it.
    return tablica;
}

} // namespace road_variant_vars_cpp

using namespace road_variant_vars_cpp;

// Decides by the class name of the box and, for the restricted list, by the kind of this return.
// Neither the value of the box nor its place in the tree is looked at, and the box is not checked
// to belong to this return.
bool TPITSkala::ZmiennaFormularzaPola(TPoleFormularza* pPole) {
    if (!pPole) return false;
    const QHash<QString, TZmienna>& t = Zmienne();
    const auto it = t.constFind(pPole->ClassName());
    // A class in neither list is not a variable. The test must stay ahead of *it, because an end
    // iterator must not be dereferenced.
    if (it == t.constEnd()) return false;
    // read when asked, outside any calculation: the variant of the form (S or not) does not matter
    return *it == TZmienna::Zawsze || CzyPIT36();
}

// Lists the class names of one group, not those valid for a kind of return: true gives the
// PIT-36-only names without the common ones. For all the variables of a PIT-36 the results of both
// calls have to be joined; for a PIT-37 the call with false is enough.
QStringList KlasyZmiennychFormularza(bool pTylkoPIT36) {
    const TZmienna rodzaj = pTylkoPIT36 ? TZmienna::TylkoPIT36 : TZmienna::Zawsze;
    QStringList wynik;
    const QHash<QString, TZmienna>& t = Zmienne();
    // Walks by iterator because both parts are needed: *it is the group to compare, it.key() the
    // class name to return.
    for (auto it = t.constBegin(); it != t.constEnd(); ++it)
        if (*it == rodzaj) wynik.append(it.key());
    // QHash keeps no defined order, and it can differ from run to run, so the sort is what makes
    // the result repeatable. It compares character codes: TPIT36PIT37_KosztySP comes before
    // TPIT36_KosztyDG, as 'P' (80) is less than '_' (95).
    wynik.sort();
    return wynik;
}
