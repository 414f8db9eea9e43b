#pragma once
// The record a join of two own PIT-36/PIT-37 returns keeps on the joint return: what each person brought
// where the joint return keeps no person's share (the one box's amounts, the account and its holder, the
// income condition of the child relief, the art. 27g method, her PIT/D and PIT/2K annexes and the PIT/D's
// parts), so that a split gives each person back what the person brought. It is saved with the return as one
// text; the reader takes only what fits, and a split uses an entry only while the joint return still holds
// what the join put there.

#include "base/currency.h"
#include "calc/framework/calc_types.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>

// The persons' parts of a PIT/D that a joint PIT-37 does not fill, each with the total it splits.
std::span<const std::pair<const char*, const char*>> CzesciPITD3637();

struct TZapisPolaczenia {
    // A person's share of a one-box amount: what the person's own return held there, and the person's lock.
    struct TUdzial {
        Currency Kwota;
        bool Blokada = false;
        bool operator==(const TUdzial&) const = default;
    };
    struct TJednoPole {
        TUdzial Jego, Jej;
        bool operator==(const TJednoPole&) const = default;
    };
    // By the box's class, one of skala_one_box::JednoPole().
    std::map<QString, TJednoPole> JednoPole;

    // Whose own return brought the account the joint return holds (neither: no record).
    bool KontoJego = false, KontoJej = false;
    // Each own return's holder mark: true the spouse holds the account, false the person.
    std::optional<bool> ZnakJego, ZnakJej;
    // The joint return's marks as the join left them: {the taxpayer's name, the spouse's}.
    std::optional<std::pair<bool, bool>> ZnakiWspolnego;

    // The income condition each own return's first PIT/O typed with an option a joint return cannot hold.
    std::optional<uint8_t> WarunekJego, WarunekJej;

    // The art. 27g method of the joint first PIT/O as the join left it, and of each own first PIT/O
    // (-1: none stated). The joint one is the taxpayer's copy; the spouse's copy is kept apart, as records of
    // older files do not hold it.
    std::optional<int> Art27gWspolna, Art27gWspolnaJej, Art27gJego, Art27gJej;

    // Her PIT/D and PIT/2K annexes on the joint return, by their index there.
    std::set<int> PITDJej, PIT2KJej;
    // The persons' parts a join took off the PIT/D of a joint PIT-37: {index, person, class} - amount.
    std::map<std::tuple<int, TKogoDane, QString>, Currency> CzesciPITD;
    // What each PIT/D and PIT/2K of the joint return held when the join made it, by its index there: an entry
    // of an annex holds for the annex that still holds it, and goes when the annex is deleted or edited.
    std::map<int, QString> OdciskiPITD, OdciskiPIT2K;

    bool operator==(const TZapisPolaczenia&) const = default;
    bool Pusty() const { return *this == TZapisPolaczenia(); }

    // The one writer and the one reader of the saved text. The reader drops every entry it does not know or
    // whose value does not fit (an amount below 0 or beyond any amount of a return, an unknown box, an
    // index or option out of range), and the whole text when it is longer than a record can be.
    QString Tekst() const;
    static TZapisPolaczenia ZTekstu(const QString& pTekst);

    // The longest text a record can have: far more than the entries of two returns.
    static constexpr qsizetype cMaksDlugosc = 16384;
    // The most annexes of a kind a record names.
    static constexpr int cMaksAneksow = 100;
    // Nothing a return holds comes near: the sums and differences of two such amounts cannot overflow.
    static constexpr Currency cMaksKwota = Currency::FromInt(1'000'000'000'000);
};

// The share of a one-box amount an entry gives each person, checked against what the joint return holds
// there (pRazem): the entry is used only while its shares fit in the amount; what the joint return holds
// beyond them was typed there. Without an entry that fits, the whole amount is of no known share.
struct TPodzialKwoty {
    Currency Jego, Jej;         // the persons' shares brought to the join
    Currency WpisanaNaWspolnym; // typed on the joint return, of no known share
    bool ZWpisu = false;        // the record's entry was used
};
TPodzialKwoty PodzialKwoty(Currency pRazem, const TZapisPolaczenia::TJednoPole* pWpis);
