/*
 * Writes a TZapisPolaczenia as one line of text, reads such a line back, and splits a joint amount
 * by what the record says. The text is a run of key=value entries joined by semicolons, with
 * colons separating the parts of a key. Tekst and ZTekstu build and match their keys from the same
 * constants, so a changed constant makes saved records unreadable. The reader checks each value
 * through small helpers that return nullopt for a misfit, and settles shares, locks and annex
 * parts only after the last entry. PodzialKwoty works on one entry of the finished record and
 * checks it again against the current joint amount.
 */
#include "calc/y2022/pit36-37/skala_join_record.h"

#include "calc/y2022/pit36-37/skala_one_box.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace skala_join_record_cpp {

// The first name of each pair is the class used in the record's keys, the second the total which
// that part splits. KlasaCzesciPITD matches the first names only, so a total's class is not
// accepted in a key.
const std::pair<const char*, const char*> cCzesciPITD3637[] = {
    {"TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37", "TPITD_OdliczOdDoch_Odsetki_PIT36PIT37"},
    {"TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37", "TPITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37"},
    {"TPITD_KwotaOdliczOdPod_PIT36PIT37", "TPITD_OdliczOdPod_PIT36PIT37"}};

// The keys of the saved text, as older files spell them.
const QString cPod = QStringLiteral("pod");
const QString cMal = QStringLiteral("mal");
// Carries its own colon because the writer appends it straight to a key. The reader, which has
// split the key at colons, must put one back before comparing.
const QString cBlokada = QStringLiteral(":blokada");
const QString cKonto = QStringLiteral("konto");
const QString cPosiadacz = QStringLiteral("posiadacz");
const QString cWarunek = QStringLiteral("pito:warunekdochodu");
const QString cArt27g = QStringLiteral("art27g");
const QString cPITD = QStringLiteral("pitd");
const QString cPIT2K = QStringLiteral("pit2k");
const QString cOdcisk = QStringLiteral("odcisk");

// What an annex held: the number of its typed amounts, their sum in ten-thousandths and the digest of its
// boxes (which records of older files do not hold).
bool Odcisk(const QString& pTekst) {
    // The anchors make the whole value match. For example "3:1500000" passes without a digest,
    // while a digest must be exactly 16 lower-case hex digits. Nothing that passes can hold a
    // semicolon, which would break the entry list.
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,4}:-?[0-9]{1,19}(:[0-9a-f]{16})?$"));
    return re.match(pTekst).hasMatch();
}

QString Osoby(TKogoDane pKogo) {
    return pKogo == kdMal ? cMal : cPod;
}

// Writes the raw integer, so no decimal separator or rounding is involved and KwotaZTekstu
// restores the same amount through FromRaw.
QString Kwota(Currency pKwota) {
    return QString::number(pKwota.Raw);
}

// An amount of a return: not below 0 and not beyond any amount a return holds.
std::optional<Currency> KwotaZTekstu(const QString& pTekst) {
    // Text that is empty, not a number or too large for 64 bits clears ok, so it is refused just
    // like an amount out of range. Zero and cMaksKwota itself are accepted.
    bool ok = false;
    const qlonglong raw = pTekst.toLongLong(&ok);
    if (!ok || raw < 0 || raw > TZapisPolaczenia::cMaksKwota.Raw) return std::nullopt;
    return Currency::FromRaw(raw);
}

// Both bounds are inclusive; text that is no whole number gives nullopt, never a default number.
std::optional<int> LiczbaZTekstu(const QString& pTekst, int pOd, int pDo) {
    bool ok = false;
    const int v = pTekst.toInt(&ok);
    if (!ok || v < pOd || v > pDo) return std::nullopt;
    return v;
}

std::optional<bool> ZnakZTekstu(const QString& pTekst) {
    if (pTekst == QLatin1String("1")) return true;
    if (pTekst == QLatin1String("0")) return false;
    return std::nullopt;
}

// "-" for no method stated.
QString Metoda(int pMetoda) {
    return pMetoda < 0 ? QStringLiteral("-") : QString::number(pMetoda);
}
// Here -1 is a real value, "none stated", and differs from nullopt, which means the text did not
// fit. Besides "-" only 0 and 1 are taken.
std::optional<int> MetodaZTekstu(const QString& pTekst) {
    if (pTekst == QLatin1String("-")) return -1;
    return LiczbaZTekstu(pTekst, 0, 1);
}

bool KlasaJednegoPola(const QString& pKlasa) {
    const auto pola = skala_one_box::JednoPole();
    return std::any_of(pola.begin(), pola.end(), [&](const char* k) { return pKlasa == QLatin1String(k); });
}

bool KlasaCzesciPITD(const QString& pKlasa) {
    return std::any_of(std::begin(cCzesciPITD3637), std::end(cCzesciPITD3637),
                       [&](const auto& c) { return pKlasa == QLatin1String(c.first); });
}

// "pitd3" or "pit2k0": the kind's prefix and the index, within the bound of annexes.
std::optional<int> IndeksAneksu(const QString& pKlucz, const QString& pPrefiks) {
    // With the prefix "pitd", "pitd3" gives 3, "pitd" fails for want of digits, "pitd-1" fails on
    // the sign and "pitd100" fails because the highest index is 99.
    if (!pKlucz.startsWith(pPrefiks)) return std::nullopt;
    const QString n = pKlucz.mid(pPrefiks.size());
    if (n.isEmpty() || n.size() > 3 || !std::all_of(n.begin(), n.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return LiczbaZTekstu(n, 0, TZapisPolaczenia::cMaksAneksow - 1);
}

} // namespace skala_join_record_cpp

using namespace skala_join_record_cpp;

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const std::pair<const char*, const char*>> CzesciPITD3637() {
    return cCzesciPITD3637;
}

// Entries follow a fixed order, and the maps and sets are sorted, so equal records give equal
// text. Optional fields are written only when set, which lets the reader tell an absent entry from
// a stored 0 or "-".
QString TZapisPolaczenia::Tekst() const {
    QStringList w;
    auto wpis = [&w](const QString& k, const QString& v) { w << k + u'=' + v; };
    for (const auto& [klasa, pole] : JednoPole) {
        const std::pair<TKogoDane, const TUdzial*> udzialy[] = {{kdPod, &pole.Jego}, {kdMal, &pole.Jej}};
        for (auto [kogo, u] : udzialy) {
            // Both persons' amounts are written even when zero, because the reader drops a class
            // that has only one of them.
            wpis(Osoby(kogo) + u':' + klasa, Kwota(u->Kwota));
            if (u->Blokada) wpis(Osoby(kogo) + u':' + klasa + cBlokada, QStringLiteral("1"));
        }
    }
    QStringList konto;
    if (KontoJego) konto << cPod;
    if (KontoJej) konto << cMal;
    if (!konto.isEmpty()) wpis(cKonto, konto.join(u','));
    if (ZnakJego) wpis(cPod + u':' + cPosiadacz, *ZnakJego ? QStringLiteral("1") : QStringLiteral("0"));
    if (ZnakJej) wpis(cMal + u':' + cPosiadacz, *ZnakJej ? QStringLiteral("1") : QStringLiteral("0"));
    if (ZnakiWspolnego)
        wpis(cPosiadacz,
             QString(ZnakiWspolnego->first ? u'1' : u'0') + (ZnakiWspolnego->second ? u'1' : u'0'));
    // His condition has the bare key and hers the "mal:" prefix; the reader must treat the two the
    // same way.
    if (WarunekJego) wpis(cWarunek, QString::number(*WarunekJego));
    if (WarunekJej) wpis(cMal + u':' + cWarunek, QString::number(*WarunekJej));
    if (Art27gWspolna) wpis(cArt27g, Metoda(*Art27gWspolna));
    // The order of the parts matters: "art27g:mal" is the spouse's copy on the joint return, while
    // "mal:art27g" is the method from her own return.
    if (Art27gWspolnaJej) wpis(cArt27g + u':' + cMal, Metoda(*Art27gWspolnaJej));
    if (Art27gJego) wpis(cPod + u':' + cArt27g, Metoda(*Art27gJego));
    if (Art27gJej) wpis(cMal + u':' + cArt27g, Metoda(*Art27gJej));
    for (int i : PITDJej)
        wpis(cPITD + QString::number(i), cMal);
    for (int i : PIT2KJej)
        wpis(cPIT2K + QString::number(i), cMal);
    for (const auto& [i, odcisk] : OdciskiPITD)
        wpis(cPITD + QString::number(i) + u':' + cOdcisk, odcisk);
    for (const auto& [i, odcisk] : OdciskiPIT2K)
        wpis(cPIT2K + QString::number(i) + u':' + cOdcisk, odcisk);
    for (const auto& [klucz, kwota] : CzesciPITD) {
        const auto& [i, kogo, klasa] = klucz;
        wpis(cPITD + QString::number(i) + u':' + Osoby(kogo) + u':' + klasa, Kwota(kwota));
    }
    return w.join(u';');
}

TZapisPolaczenia TZapisPolaczenia::ZTekstu(const QString& pTekst) {
    TZapisPolaczenia z;
    // Text over the limit is not parsed at all and gives an empty record.
    if (pTekst.size() > cMaksDlugosc) return z;
    // The one box's shares come in pairs: an entry with one of them is not used.
    std::map<QString, std::pair<std::optional<TUdzial>, std::optional<TUdzial>>> udzialy;
    // Locks are gathered apart because a lock entry may stand before or after the amount it
    // belongs to.
    std::set<QString> blokady;
    // The persons' parts of one total go together: one that does not fit takes the other with it.
    std::set<std::pair<int, QString>> zleCzesci;
    for (const QString& w : pTekst.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype rowna = w.indexOf(u'=');
        // Skips an entry without an equals sign or with an empty key. The split is at the first
        // equals sign, so any later one stays in the value.
        if (rowna <= 0) continue;
        const QString k = w.left(rowna), v = w.mid(rowna + 1);
        const QStringList czesci = k.split(u':');
        if (k == cKonto) {
            for (const QString& o : v.split(u',')) {
                // The flags only ever turn on, so "pod,mal" sets both and an unknown name changes
                // nothing.
                z.KontoJego = z.KontoJego || o == cPod;
                z.KontoJej = z.KontoJej || o == cMal;
            }
        } else if (k == cPosiadacz) {
            if (v.size() == 2 && ZnakZTekstu(v.left(1)) && ZnakZTekstu(v.mid(1)))
                z.ZnakiWspolnego = std::make_pair(*ZnakZTekstu(v.left(1)), *ZnakZTekstu(v.mid(1)));
        } else if (k == cWarunek || k == cMal + u':' + cWarunek) {
            // This key is compared whole, before the tests on its parts, because cWarunek itself
            // contains a colon. A value other than 1 or 2 leaves the field as it was.
            if (const std::optional<int> n = LiczbaZTekstu(v, 1, 2))
                (k == cWarunek ? z.WarunekJego : z.WarunekJej) = uint8_t(*n);
        } else if (k == cArt27g) {
            // The result is assigned even when it is nullopt, so a value that does not fit leaves
            // the field unset, whatever an earlier entry gave.
            z.Art27gWspolna = MetodaZTekstu(v);
        } else if (k == cArt27g + u':' + cMal) {
            z.Art27gWspolnaJej = MetodaZTekstu(v);
        } else if (czesci.size() == 2 && (czesci[0] == cPod || czesci[0] == cMal)) {
            const bool jego = czesci[0] == cPod;
            if (czesci[1] == cPosiadacz) {
                (jego ? z.ZnakJego : z.ZnakJej) = ZnakZTekstu(v);
            } else if (czesci[1] == cArt27g) {
                (jego ? z.Art27gJego : z.Art27gJej) = MetodaZTekstu(v);
            } else if (KlasaJednegoPola(czesci[1])) {
                if (const std::optional<Currency> kwota = KwotaZTekstu(v)) {
                    // The lock stays false here and is filled in after the loop. A repeated entry
                    // replaces the earlier amount.
                    auto& u = udzialy[czesci[1]];
                    (jego ? u.first : u.second) = TUdzial{*kwota, false};
                }
            }
        } else if (czesci.size() == 3 && (czesci[0] == cPod || czesci[0] == cMal) &&
                   u':' + czesci[2] == cBlokada && KlasaJednegoPola(czesci[1]) && v == QLatin1String("1")) {
            blokady.insert(czesci[0] + u':' + czesci[1]);
        } else if (czesci.size() == 2 && czesci[1] == cOdcisk) {
            // Both kinds are tried in turn, but a key cannot start with both "pitd" and "pit2k",
            // so at most one map is written.
            if (const std::optional<int> i = IndeksAneksu(czesci[0], cPITD); i && Odcisk(v))
                z.OdciskiPITD[*i] = v;
            if (const std::optional<int> i = IndeksAneksu(czesci[0], cPIT2K); i && Odcisk(v))
                z.OdciskiPIT2K[*i] = v;
        } else if (czesci.size() == 1 && v == cMal) {
            if (const std::optional<int> i = IndeksAneksu(k, cPITD)) z.PITDJej.insert(*i);
            if (const std::optional<int> i = IndeksAneksu(k, cPIT2K)) z.PIT2KJej.insert(*i);
        } else if (czesci.size() == 3 && (czesci[1] == cPod || czesci[1] == cMal) &&
                   KlasaCzesciPITD(czesci[2])) {
            const std::optional<int> i = IndeksAneksu(czesci[0], cPITD);
            const std::optional<Currency> kwota = KwotaZTekstu(v);
            if (i && kwota) z.CzesciPITD[{*i, czesci[1] == cMal ? kdMal : kdPod, czesci[2]}] = *kwota;
            // A misfit amount marks the annex and class, not the person. If "pitd0:pod:" with some
            // class reads well and "pitd0:mal:" with that class holds -5, both go, while other
            // classes of annex 0 stay. A part whose counterpart has no entry at all is kept.
            if (i && !kwota) zleCzesci.insert({*i, czesci[2]});
        }
    }
    std::erase_if(z.CzesciPITD, [&](const auto& c) {
        return zleCzesci.count({std::get<0>(c.first), std::get<2>(c.first)}) > 0;
    });
    // Only classes with both amounts reach the record; a lock for any other class has no effect.
    for (auto& [klasa, u] : udzialy) {
        if (!u.first || !u.second) continue;
        u.first->Blokada = blokady.count(cPod + u':' + klasa) > 0;
        u.second->Blokada = blokady.count(cMal + u':' + klasa) > 0;
        z.JednoPole[klasa] = {*u.first, *u.second};
    }
    return z;
}

TPodzialKwoty PodzialKwoty(Currency pRazem, const TZapisPolaczenia::TJednoPole* pWpis) {
    TPodzialKwoty p;
    // Starts from the answer for no usable entry, so both early returns leave the whole amount on
    // the joint side.
    p.WpisanaNaWspolnym = pRazem;
    if (!pWpis) return p;
    const Currency jego = pWpis->Jego.Kwota, jej = pWpis->Jej.Kwota;
    // The shares are amounts of a return (the reader and the join keep them so): their sum cannot overflow,
    // and it is compared before anything is taken from the joint amount.
    const bool pasuje = jego >= Currency() && jej >= Currency() && jego <= TZapisPolaczenia::cMaksKwota &&
                        jej <= TZapisPolaczenia::cMaksKwota && jego + jej <= pRazem;
    if (!pasuje) return p;
    p.Jego = jego;
    p.Jej = jej;
    // With shares of 300 and 500, a joint amount of 1000 leaves 200 typed jointly. At 700 the
    // shares no longer fit, so the entry is ignored and all 700 has no known share.
    p.WpisanaNaWspolnym = pRazem - jego - jej;
    p.ZWpisu = true;
    return p;
}
