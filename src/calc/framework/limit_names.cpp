/*
 * Turns the name of a statutory limit into its kind number by a linear search of one fixed table.
 * The number isn't stored anywhere: it is the entry's position counted from 1, so inserting,
 * removing or reordering a name shifts the kind of the names after it and breaks the match with
 * the limit table. A new name therefore belongs at the end, and the range given in the header must
 * grow with it. The table is constant and the lookup keeps no state between calls.
 */
#include "calc/framework/limit_names.h"

#include <iterator>

namespace limit_names_detail {

// Index + 1 is the kind; the order is fixed by the limit table.
const char16_t* const kNames[] = {
    u"DataZlozeniaZeznSkalaMax",
    u"LimitRocznyKUPDzialOsobistaJedenPodmiot",
    u"LimitRocznyKUPDzialOsobistaKilkaPodmiotow",
    u"LimitMAXKwotaWplatNaIKZE",
    u"LimitMAXKwotaWplatNaIKZEPozarolDzial",
    u"LimitRocznyUlgaOdsetkowa",
    u"LimitRocznyKUPPrawaAutorskieIPokrewne",
    u"LimitRocznyKUPSPKilkaStosunkowDojazd",
    u"LimitRocznyKUPSPJedenStosunekDojazd",
    u"LimitRocznyKUPSPKilkaStosunkowBezDojazdu",
    u"LimitRocznyKUPSPJedenStosunekBezDojazdu",
    u"LimitMiesiecznyWydatekNaLeki",
    u"LimitRocznyPieluchomajtkiPodklady",
    u"LimitRocznyUtrzymaniePsaPrzewodnika",
    u"LimitRocznyWydatekNaSamochodOsobowy",
    u"LimitRocznyOplaceniePrzewodnikow",
    u"LimitRocznyWydatekNaInternet",
    u"LimitUlgaNaDzieckoDochodZwiazekMal",
    u"LimitUlgaNaDzieckoDochodBezZwiazkuMal",
    u"LimitMiesiecznyNaPierwszeIDrugieDziecko",
    u"LimitMiesiecznyNaTrzecieDziecko",
    u"LimitMiesiecznyNaCzwarteIKazdeKolejneDziecko",
    u"SkalaPodatkowaPierwszyPrzedzial",
    u"SkalaPodatkowaDrugiPrzedzial",
    u"PierwszyProgPodatkowy",
    u"KwotaZmniejszajacaPodatek",
    u"PodatekOdMaxPierwProgPodatk",
    u"LimitDochodNiePowodujacyZaplatyPodatku",
    u"LimitProcentSkladkiNaUbezpZdrowotne",
    u"LimitRocznyDochodOsobyNiepelnosprawnej",
    u"LimitMiesiecznyKUPSPJedenStosunekBezDojazdu",
    u"LimitMiesiecznyKUPSPJedenStosunekDojazd",
    u"LimitMiesiecznyKUPDzialOsobistaJedenPodmiot",
    u"LimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat",
    u"LimitRocznyStypendDlaUczniowIStudent",
    u"PodstObliczPodatRocznegoPierwszyPrzedz",
    u"PodstObliczPodatRocznegoDrugiPrzedz",
    u"PodstObliczPodatRocznegoTrzeciPrzedz",
    u"PodstObliczPodatRocznegoCzwartyPrzedz",
    u"KwZmniejszPodatRocznOblPodatPierwszyPrzedz",
    u"KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1",
    u"KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2",
    u"KwZmniejszPodatRocznOblPodatTrzeciPrzedz",
    u"KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1",
    u"KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2",
    u"KwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk",
    u"LimitDziennyNaPierwszeIDrugieDziecko",
    u"LimitDziennyNaTrzecieDziecko",
    u"LimitDziennyNaCzwarteIKazdeKolejneDziecko",
    u"LimitRocznyNaPierwszeIDrugieDziecko",
    u"LimitRocznyNaTrzecieDziecko",
    u"LimitRocznyNaCzwarteIKazdeKolejneDziecko",
    u"LimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie",
    u"LimitRocznyNajemRyczalt",
    u"LimitPrzychSprzedProdRosliZwierz",
    u"LimitTermomodernizacyjn",
    u"LimitPrzychZwolnOdPodatArt21Ust1Pkt148",
    u"LimitPrzychZwolnOdPodatArt21Ust1Pkt152",
    u"LimitPrzychZwolnOdPodatArt21Ust1Pkt153",
    u"LimitPrzychZwolnOdPodatArt21Ust1Pkt154",
    u"LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154",
    u"LimitRocznySkladkiCzlonkowskieZwZawodowe",
    u"LimitWydatkiNaNabycieObjecieUdzialowAkcji",
    u"LimitWydatkiNabycieZabytkuNieruchomego",
    u"LimitSumyDochDaninSolidarnosc",
    u"LimitUdzialPrzychArt30fUst3Pkt3LitbWPrzychZJK",
    u"LimitUlgiArt27gUst2Zdanie2",
    u"LimitOdliczZTytKUPCelZwiekszPrzychArt26gb",
    u"LimitRocznySkladkiUbezpZdrowotOdliczOdLiniowki",
    u"LimitTerminalPlatniczyArt26hdUst1Pkt1",
    u"LimitTerminalPlatniczyArt26hdUst1Pkt2",
    u"LimitTerminalPlatniczyArt26hdUst2",
};

} // namespace limit_names_detail

// Compares whole names, so an entry that begins with another one can't be mistaken for it:
// "limitmaxkwotawplatnaikze" gives 4, while the same text followed by "PozarolDzial" gives 5.
// Spaces are not trimmed, and a name with one in front gives 0.
int LimitPodatkowyKind(const QString& Name) {
    // Folded once before the loop; the table entries are folded as they are reached, so an unknown
    // name costs a pass over the whole table.
    const QString key = Name.toUpper();
    int kind = 0;
    for (const char16_t* n : limit_names_detail::kNames) {
        // Counted before the comparison, so the first entry yields 1 and 0 stays free to mean
        // unknown.
        ++kind;
        if (QString::fromUtf16(n).toUpper() == key) return kind;
    }
    // Also the result for an empty name, as no entry is empty.
    return 0;
}
