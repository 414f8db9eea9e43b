/*
 * Answers address queries with text tables of localities and streets taken from the dictionary. A
 * query's items are parsed, its street items are gathered by locality, and the matching dictionary
 * rows become lines carrying the items of that choice. The tables for an empty query are built
 * ahead by one background thread, streets first and localities second, and later callers get the
 * finished texts. Street lines for the whole country embed the module name stored by
 * StartTabMieUliThreads, so that call has to come first.
 */
#include "import/locality_street_tables.h"

#include "calc/framework/dictionary_intf.h"
#include "import/address_tables.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <map>
#include <thread>

namespace locality_street_impl {
using namespace address_tables;

// Guards the module name, the prebuilt texts and the built and running flags. The stop flags are
// atomic instead, because the dictionary loops read them without the lock.
QMutex stateLock;
QWaitCondition stateChanged;
QString moduleName;
QString prebuiltMie, prebuiltUli;
bool mieBuilt = false, uliBuilt = false;
// Separate from the built flags so that a waiting caller also wakes up when a build ends without a
// text.
bool mieRunning = false, uliRunning = false;
std::atomic<bool> stopMie{false}, stopUli{false};
// Not covered by stateLock: StartTabMieUliThreads and StopTabMieUliThreads must not run at the
// same time.
std::thread initThread;
thread_local bool inInitThread = false; // the background build never waits for itself

// One locality code with the quoted items to copy into its line: kmie=1, uli=A, kuli=7 gives Key
// "1" and a Text of those three items joined by commas.
struct Group {
    QString Key;
    QString Text;
};

// Order matters: a kmie item opens a group and the uli and kuli items after it belong to it. Other
// keys, such as mie in between, are passed over.
QList<Group> collectGroups(const TTabParams& p) {
    QList<Group> groups;
    Group* cur = nullptr;
    bool hasStreet = false;
    auto close = [&] {
        // A locality without any street is no group, so a query with a bare kmie item counts as
        // having no groups at all.
        if (cur && !hasStreet) groups.removeLast();
        cur = nullptr;
    };
    for (const QString& it : p.Items) {
        const qsizetype eq = it.indexOf(u'=');
        const QString key = (eq >= 0 ? it.left(eq) : it).trimmed().toLower();
        if (key == u"kmie") {
            close();
            groups.append({it.mid(eq + 1), u'"' + it + u'"'});
            // Appending may move the list's elements, so the pointer is taken anew after each
            // append.
            cur = &groups.last();
            hasStreet = false;
        } else if (cur && (key == u"uli" || key == u"kuli")) {
            cur->Text += u",\""_qs + it + u'"';
            hasStreet = true;
        }
    }
    close();
    return groups;
}

// The group given last wins among equal keys.
const Group* findGroup(const QList<Group>& groups, const QString& key) {
    for (qsizetype i = groups.size() - 1; i >= 0; --i)
        if (groups[i].Key == key) return &groups[i];
    return nullptr;
}

// Polish collation without regard to case: "Łódź" after "Lublin", "Żary" last. One collator per thread:
// the trees are built on the pre-build threads too.
struct CaseLess {
    bool operator()(const QString& a, const QString& b) const {
        thread_local const QCollator collator = [] {
            QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
            c.setCaseSensitivity(Qt::CaseInsensitive);
            return c;
        }();
        return collator.compare(a, b) < 0;
    }
};

QString wholeCountryMie(bool mf, const QList<Group>& groups) {
    std::shared_ptr<IDictMiejscowosci> d;
    if (!GetTabDictIntf()->Miejscowosci(mf, {}, {}, {}, {}, {}, d)) return {};
    using Mie = std::map<QString, QString, CaseLess>;
    using Gmi = std::map<QString, Mie, CaseLess>;
    using Pow = std::map<QString, Gmi, CaseLess>;
    std::map<QString, Pow, CaseLess> tree;
    for (d->First(); !d->Eof(); d->Next()) {
        if (stopMie) break;
        const Group* g = groups.isEmpty() ? nullptr : findGroup(groups, d->SYMMiejscowosci());
        if (!groups.isEmpty() && !g) continue;
        // Each key is name, "=", code: names come first for the sorting, and places of the same
        // name but different codes stay apart.
        tree[d->NazwaWojewodztwa() + u'=' + d->KodWojewodztwa()][d->NazwaPowiatu() + u'=' + d->KodPowiatu()]
            [d->NazwaGminy() + u'=' + d->KodGminy() + d->RodzajGminy()]
            [d->NazwaMiejscowosci() + u'=' + (g ? g->Text : d->SYMMiejscowosci())] = {};
    }
    QString out;
    // Cuts at the first "=" only, so a group's text keeps its own: X="kmie=1","uli=A" splits into
    // X and everything from the first quote on.
    auto split = [](const QString& e, QString& name, QString& rest) {
        const qsizetype eq = e.indexOf(u'=');
        name = e.left(eq);
        rest = e.mid(eq + 1);
    };
    for (const auto& [wojE, pows] : tree) {
        QString woj, kwoj;
        split(wojE, woj, kwoj);
        out += HeadLine(0, woj);
        for (const auto& [powE, gmis] : pows) {
            QString pow, kpow;
            split(powE, pow, kpow);
            out += HeadLine(1, pow);
            for (const auto& [gmiE, mies] : gmis) {
                QString gmi, kgmi;
                split(gmiE, gmi, kgmi);
                out += HeadLine(2, gmi);
                for (const auto& [mieE, unused] : mies) {
                    QString mie, rest;
                    split(mieE, mie, rest);
                    QStringList items{PickItem(u"mie"_qs, mie)};
                    // A leading quote marks ready-made group items, copied as they are; otherwise
                    // the rest is a bare locality code that still needs its key.
                    items << (rest.startsWith(u'"') ? rest : PickItem(u"kmie"_qs, rest));
                    items << PickItem(u"woj"_qs, woj) << PickItem(u"kwoj"_qs, kwoj)
                          << PickItem(u"pow"_qs, pow) << PickItem(u"kpow"_qs, kpow)
                          << PickItem(u"gmi"_qs, gmi) << PickItem(u"kgmi"_qs, kgmi);
                    out += PickLine(3, mie, u"GetTabMie"_qs, items);
                }
            }
        }
    }
    return out;
}

} // namespace locality_street_impl

using namespace locality_street_impl;

QString TabMie(const QString& params) {
    const TTabParams p = ParseTabParams(params);
    const QList<Group> groups = collectGroups(p);
    const QString woj = p.Value(u"woj"_qs).trimmed().toUpper(), kwoj = p.Value(u"kwoj"_qs).trimmed();
    const QString pow = p.Value(u"pow"_qs).trimmed().toUpper(), kpow = p.Value(u"kpow"_qs).trimmed();
    const QString gmi = p.Value(u"gmi"_qs).trimmed().toUpper(), kgmi = p.Value(u"kgmi"_qs).trimmed();
    // Only the narrowest code goes to the dictionary: with kwoj 14 and kpow 1465 given, 1465 is
    // used.
    const QString code = !kgmi.isEmpty() ? kgmi : (!kpow.isEmpty() ? kpow : kwoj);
    if (code.isEmpty() && woj.isEmpty() && pow.isEmpty() && gmi.isEmpty()) {
        if (groups.isEmpty()) {
            // The lock ends with this block, so a build made by the caller itself below does not
            // hold up other threads.
            QMutexLocker lock(&stateLock);
            // A call while the background build runs waits for its text instead of building it twice.
            while (!inInitThread && mieRunning && !mieBuilt)
                stateChanged.wait(&stateLock);
            if (mieBuilt) return prebuiltMie;
        }
        return wholeCountryMie(p.MfCoding, groups);
    }
    std::shared_ptr<IDictMiejscowosci> d;
    if (!GetTabDictIntf()->Miejscowosci(p.MfCoding, {}, code, woj, pow, gmi, d)) return {};
    TTabSet wojSet, powSet, gmiSet;
    QString out;
    for (d->First(); !d->Eof(); d->Next()) {
        const Group* g = groups.isEmpty() ? nullptr : findGroup(groups, d->SYMMiejscowosci());
        if (!groups.isEmpty() && !g) continue;
        wojSet.Add(d->KodWojewodztwa() + u'=' + d->NazwaWojewodztwa());
        powSet.Add(d->KodPowiatu() + u'=' + d->NazwaPowiatu());
        gmiSet.Add(d->KodGminy() + d->RodzajGminy() + u'=' + d->NazwaGminy());
        if (g)
            out += QString() + d->NazwaMiejscowosci() + u"=GetTabMie:"_qs +
                   PickItem(u"kra"_qs, u"Polska"_qs) + u',' + PickItem(u"kkra"_qs, u"PL"_qs) + u',' +
                   g->Text + u"\r\n"_qs;
        else
            out += PickLine(
                0, d->NazwaMiejscowosci(), u"GetTabMie"_qs,
                {PickItem(u"mie"_qs, d->NazwaMiejscowosci()), PickItem(u"kmie"_qs, d->SYMMiejscowosci())});
    }
    // The flat list stays if all hits share one region at each level, or if the query named
    // streets; otherwise a tree replaces it, since equal locality names could not be told apart.
    if (groups.isEmpty() && (wojSet.Count() > 1 || powSet.Count() > 1 || gmiSet.Count() > 1)) {
        out.clear();
        const TTabSet* sets[3] = {&wojSet, &powSet, &gmiSet};
        WriteTabTree(p.MfCoding, out, 0, u"GetTabMie"_qs, 0, {}, {}, {}, {}, {}, {}, {}, sets);
    }
    return out;
}

QString TabUli(const QString& params) {
    const TTabParams p = ParseTabParams(params);
    const QString kmie = p.Value(u"kmie"_qs).trimmed();
    if (kmie.isEmpty()) {
        QMutexLocker lock(&stateLock);
        // The running flag is raised before the thread starts, so a call made right after
        // StartTabMieUliThreads waits too. The build thread must skip this wait, as nobody else
        // could end it.
        while (!inInitThread && uliRunning && !uliBuilt)
            stateChanged.wait(&stateLock);
        if (uliBuilt) return prebuiltUli;
    }
    std::shared_ptr<IDictUlice> d;
    if (!GetTabDictIntf()->Ulice(p.MfCoding, kmie, d)) return {};
    QString module;
    {
        // Copied under the lock so that the long loop below can run without it.
        QMutexLocker lock(&stateLock);
        module = moduleName;
    }
    if (!kmie.isEmpty()) {
        QString out;
        for (d->First(); !d->Eof() && !stopUli; d->Next())
            out += d->NazwaUL() + u"=Wybierz ulicę w miejscowości: \""_qs + d->Miejscowosc() + u"\"="_qs +
                   PickItem(u"uli"_qs, d->NazwaUL()) + u',' + PickItem(u"kuli"_qs, d->SymbolUL()) +
                   u"\r\n"_qs;
        return out;
    }
    QStringList lines;
    // Holds positions, not pointers, because lines keeps growing. The spelling met first becomes
    // the label of the merged line.
    QMap<QString, int> seen; // upper-cased name -> line
    for (d->First(); !d->Eof() && !stopUli; d->Next()) {
        const QString name = d->NazwaUL();
        const QString key = name.toUpper();
        auto it = seen.find(key);
        if (it == seen.end()) {
            seen.insert(key, static_cast<int>(lines.size()));
            lines << name + u"=Wskaż miejscowość z ulicą: \""_qs + name + u"\"="_qs + QChar(0x0002) +
                         u"@EXTPROCIN:"_qs + module + u"@GetTabMie:"_qs +
                         PickItem(u"kmie"_qs, d->SYMMiejscowosci()) + u',' +
                         PickItem(u"mie"_qs, d->Miejscowosc()) + u',' + PickItem(u"uli"_qs, name) + u',' +
                         PickItem(u"kuli"_qs, d->SymbolUL());
        } else {
            // Another locality with this street extends the same line. Its kmie goes before uli
            // and kuli, the order collectGroups needs: a street in localities 1 and 2 yields two
            // groups.
            lines[it.value()] += u',' + PickItem(u"kmie"_qs, d->SYMMiejscowosci()) + u',' +
                                 PickItem(u"uli"_qs, name) + u',' + PickItem(u"kuli"_qs, d->SymbolUL());
        }
    }
    // Line ends are added last, since any line may grow until the final row is read.
    QString out;
    for (const QString& l : lines)
        out += l + u"\r\n"_qs;
    return out;
}

void StartTabMieUliThreads(const QString& name) {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier build is
    // stopped and joined first. The stop flags it leaves set are cleared below, before the new
    // thread reads them.
    StopTabMieUliThreads();
    {
        QMutexLocker lock(&stateLock);
        moduleName = name.toUpper();
        stopMie = stopUli = false;
        uliRunning = true;
    }
    initThread = std::thread([] {
        inInitThread = true;
        QString uli;
        // An exception leaving the thread function would end the program.
        try {
            uli = TabUli(QString());
        } catch (...) {
        }
        {
            QMutexLocker lock(&stateLock);
            // After a stop the text may be cut short, so it is dropped.
            if (!stopUli) {
                prebuiltUli = uli;
                uliBuilt = true;
            }
            uliRunning = false;
            // Changes hands within one lock section, so no caller sees both builds idle between
            // the two stages.
            mieRunning = !stopMie && !stopUli;
            stateChanged.wakeAll();
        }
        // mieRunning can still be true on this exit; StopTabMieUliThreads clears it after the
        // join.
        if (stopMie || stopUli) return;
        QString mie;
        try {
            mie = TabMie(QString());
        } catch (...) {
        }
        QMutexLocker lock(&stateLock);
        if (!stopMie) {
            prebuiltMie = mie;
            mieBuilt = true;
        }
        mieRunning = false;
        stateChanged.wakeAll();
    });
}

void StopTabMieUliThreads() {
    stopMie = stopUli = true;
    // Joined before the lock is taken: the thread needs stateLock to finish, so holding it here
    // would block both forever.
    if (initThread.joinable()) initThread.join();
    QMutexLocker lock(&stateLock);
    // Releases callers still waiting for a build that was given up. Texts already built are kept
    // and go on being served.
    uliRunning = mieRunning = false;
    stateChanged.wakeAll();
}

extern "C" {
void GetTabMie(char16_t** r, const char16_t* p) {
    TabExportCall(r, p, &TabMie);
}
void GetTabUli(char16_t** r, const char16_t* p) {
    TabExportCall(r, p, &TabUli);
}
// A second name for the same query, so a change to TabMie shows under both; GetTabKodUli does the
// same for streets.
void GetTabKodMie(char16_t** r, const char16_t* p) {
    GetTabMie(r, p);
}
void GetTabKodUli(char16_t** r, const char16_t* p) {
    GetTabUli(r, p);
}
}
