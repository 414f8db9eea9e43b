/*
 * Builds one record for each name in a built-in table of countries and territories and hands the
 * finished list over in a single call. The records share one validity period and differ only in
 * their name, which also serves as the description.
 */
#include "calc/y2022/taxpayers/harmful_list.h"

#include "calc/y2022/formset/shared_routines.h"

namespace harmful_list_cpp {

void DodajPanstwoSzkodliwe(QList<TPanstwoSzkodliwaKonkurencjaPodatkowa>& pLista, const QString& pNazwa,
                           const QString& pOpis, const QDate& pOd, const QDate& pDo) {
    TPanstwoSzkodliwaKonkurencjaPodatkowa p;
    p.Name = pNazwa;
    p.Description = pOpis;
    p.DateFrom = pOd;
    p.DateTo = pDo;
    // The years are derived from the dates, so the year range of a record cannot disagree with its
    // day range: 1 January 2017 and 1 January 2099 give 2017 and 2099.
    p.YearFrom = pOd.year();
    p.YearTo = pDo.year();
    pLista.append(p);
}

} // namespace harmful_list_cpp

void WypelnijPanstwaSzkodliwejKonkurencji() {
    using namespace harmful_list_cpp;
    // Both dates apply to the whole table; an entry with another period needs its own call of the
    // helper with its own dates.
    const QDate od(2017, 1, 1);
    const QDate doDnia(2099, 1, 1);
    // Several spellings of one place, such as Curaçao and Curacao, are separate entries and become
    // separate records.
    static const char* const kNazwy[] = {"Andora",
                                         "Anguilla",
                                         "Antigua i Barbuda",
                                         "Sint Maarten",
                                         "Wyspa Sint Maarten (Część Holenderska Wyspy)",
                                         "Curaçao",
                                         "Curacao",
                                         "Bahrajn",
                                         "Wyspy Dziewicze-W.B.",
                                         "Wyspy Cooka",
                                         "Dominika",
                                         "Grenada",
                                         "Sark",
                                         "Hongkong",
                                         "Liberia",
                                         "Makau",
                                         "Malediwy",
                                         "Wyspy Marshalla",
                                         "Mauritius",
                                         "Monako",
                                         "Nauru",
                                         "Niue",
                                         "Panama",
                                         "Samoa",
                                         "Seszele",
                                         "Saint Lucia",
                                         "Tonga",
                                         "Wyspy Dziewicze-USA",
                                         "Vanuatu"};
    QList<TPanstwoSzkodliwaKonkurencjaPodatkowa> lista;
    for (const char* n : kNazwy) {
        // The names hold letters outside ASCII, as in "Część", so the bytes must be decoded as
        // UTF-8.
        const QString nazwa = QString::fromUtf8(n);
        DodajPanstwoSzkodliwe(lista, nazwa, nazwa, od, doDnia);
    }
    UstawPanstwaSzkodliwejKonkurencji(lista);
}
