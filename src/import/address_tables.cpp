/*
 * Builds lists of territorial units as indented text and hands them out through C functions. A
 * call passes from the exported function through TabExportCall to a builder, which parses the
 * parameter text, queries the shared dictionary provider and formats the lines. When the units
 * found span more than one parent, the builder drops its flat list and lets WriteTabTree query
 * again level by level, with headings for the parents. The sets of parents gathered in the first
 * pass steer the second.
 */
#include "import/address_tables.h"

#include "calc/framework/dictionary_intf.h"
#include "import/dict_interface.h"

#include <QCollator>
#include <algorithm>
#include <cstring>

namespace address_tables {

// Spaces are trimmed from the key alone, so "woj = x" yields " x" and the builders trim the value
// themselves. Items without an equals sign are skipped.
QString TTabParams::Value(const QString& key) const {
    for (const QString& it : Items) {
        const qsizetype eq = it.indexOf(u'=');
        if (eq >= 0 && it.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) return it.mid(eq + 1);
    }
    return {};
}

// Splits at commas outside quotes: MF,"woj=a, b",kpow=1465 leaves MfCoding true and the two items
// woj=a, b and kpow=1465.
TTabParams ParseTabParams(const QString& text) {
    TTabParams p;
    QString cur;
    bool q = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (q) {
            if (c == u'"') {
                // A doubled quote inside a quoted item stands for one quote; the extra step of i
                // keeps its second half from ending the item.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    q = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u'"' && cur.isEmpty()) {
            q = true;
        } else if (c == u',') {
            p.Items << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last item has no comma after it, so it is added here. A trailing comma adds one empty
    // item, an empty text adds none.
    if (!cur.isEmpty() || text.endsWith(u',')) p.Items << cur;
    // The coding word counts only as the first item and in exactly this case. It is taken out so
    // that Items holds just the filters; without it MF coding stays on.
    if (!p.Items.isEmpty() && p.Items.first() == u"MF") {
        p.Items.removeFirst();
    } else if (!p.Items.isEmpty() && p.Items.first() == u"GUS") {
        p.MfCoding = false;
        p.Items.removeFirst();
    }
    return p;
}

// The temporary shared_ptr ends here, but the pointer stays valid because the provider's module
// keeps its own reference.
IAdrDictIntf* GetTabDictIntf() {
    return GetAdrDictIntf().get();
}

namespace {
int compareTab(const QString& a, const QString& b) {
    // Each thread builds its collator once, on first use, and keeps it for the many comparisons of
    // a sorted insert.
    static thread_local QCollator coll = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return coll.compare(a, b);
}
} // namespace

void TTabSet::Add(const QString& entry) {
    // The binary search relies on FItems being sorted by compareTab, so Add and Contains must use
    // the same comparison. Entries that differ only in case count as one, and the first one added
    // stays.
    auto it = std::lower_bound(FItems.begin(), FItems.end(), entry,
                               [](const QString& a, const QString& b) { return compareTab(a, b) < 0; });
    if (it != FItems.end() && compareTab(*it, entry) == 0) return;
    FItems.insert(it, entry);
}

bool TTabSet::Contains(const QString& entry) const {
    auto it = std::lower_bound(FItems.begin(), FItems.end(), entry,
                               [](const QString& a, const QString& b) { return compareTab(a, b) < 0; });
    return it != FItems.end() && compareTab(*it, entry) == 0;
}

QString PickItem(const QString& key, const QString& value) {
    return u'"' + key + u'=' + value + u'"';
}

// Indent 0, caption Radom and the items for pow and kpow give
// Radom=GetTabPow:"kra=Polska","kkra=PL","pow=Radom","kpow=1463" and a line end. The country pair
// comes first in each line.
QString PickLine(int indent, const QString& caption, const QString& exportName, const QStringList& items) {
    QStringList all{PickItem(u"kra"_qs, u"Polska"_qs), PickItem(u"kkra"_qs, u"PL"_qs)};
    all << items;
    return QString(indent, u' ') + caption + u'=' + exportName + u':' + all.join(u',') + u"\r\n"_qs;
}

QString HeadLine(int indent, const QString& caption) {
    return QString(indent, u' ') + caption + u"=\r\n"_qs;
}

// Appends one level of the tree to out and recurses for the levels below. A level with a set
// becomes headings, the first level without one becomes the pick lines and ends the recursion;
// level 3 has no set and so always ends it. above carries the pairs of the parents already passed.
void WriteTabTree(bool mf, QString& out, int indent, const QString& exportName, int level, QStringList above,
                  const QString& kwoj, const QString& woj, const QString& kpow, const QString& pow,
                  const QString& kgmi, const QString& gmi, const TTabSet* sets[3]) {
    const TTabSet* S = level < 3 ? sets[level] : nullptr;
    // Goes one level down, putting the chosen code and name into the pair of the current level and
    // passing the other pairs on unchanged.
    auto next = [&](const QString& code, const QString& name, int ind, const QStringList& ab) {
        switch (level) {
        case 0:
            WriteTabTree(mf, out, ind, exportName, 1, ab, code, name, kpow, pow, kgmi, gmi, sets);
            break;
        case 1:
            WriteTabTree(mf, out, ind, exportName, 2, ab, kwoj, woj, code, name, kgmi, gmi, sets);
            break;
        case 2:
            WriteTabTree(mf, out, ind, exportName, 3, ab, kwoj, woj, kpow, pow, code, name, sets);
            break;
        default:
            break;
        }
    };
    static const char16_t* kKeys[4][2] = {
        {u"woj", u"kwoj"}, {u"pow", u"kpow"}, {u"gmi", u"kgmi"}, {u"mie", u"kmie"}};
    // A single parent needs no heading and no query: the entry "14=MAZOWIECKIE" is split at its
    // first equals sign, its pairs join the path, and the children keep the same indent.
    if (S && S->Count() == 1) {
        const QString e = S->At(0);
        const qsizetype eq = e.indexOf(u'=');
        const QString code = e.left(eq), name = e.mid(eq + 1);
        QStringList ab = above;
        ab << PickItem(QString::fromUtf16(kKeys[level][0]), name)
           << PickItem(QString::fromUtf16(kKeys[level][1]), code);
        next(code, name, indent, ab);
        return;
    }
    IAdrDictIntf* intf = GetTabDictIntf();
    std::shared_ptr<ISynDict> dict;
    std::vector<std::pair<QString, QString>> entries; // code, name
    if (level == 0) {
        std::shared_ptr<IDictWojewodztwa> d;
        if (intf->Wojewodztwa(mf, d))
            for (d->First(); !d->Eof(); d->Next())
                entries.emplace_back(d->KodWojewodztwa(), d->NazwaWojewodztwa());
    } else if (level == 1) {
        std::shared_ptr<IDictPowiaty> d;
        if (intf->Powiaty(mf, kwoj, woj, d))
            for (d->First(); !d->Eof(); d->Next())
                entries.emplace_back(d->KodPowiatu(), d->NazwaPowiatu());
    } else if (level == 2) {
        std::shared_ptr<IDictGminy> d;
        if (intf->Gminy(mf, kpow.isEmpty() ? kwoj : kpow, woj, pow, d))
            for (d->First(); !d->Eof(); d->Next())
                entries.emplace_back(d->KodGminy() + d->RodzajGminy(), d->NazwaGminy());
    } else {
        std::shared_ptr<IDictMiejscowosci> d;
        // The query takes one code, so the deepest one known is used: commune, then county, then
        // voivodeship.
        const QString code = !kgmi.isEmpty() ? kgmi : (!kpow.isEmpty() ? kpow : kwoj);
        if (intf->Miejscowosci(mf, QString(), code, woj, pow, gmi, d))
            for (d->First(); !d->Eof(); d->Next())
                entries.emplace_back(d->SYMMiejscowosci(), d->NazwaMiejscowosci());
    }
    for (const auto& [code, name] : entries) {
        // An empty set means headings without a filter; a filled one lets through only its own
        // entries. The text compared must have the code=name form the builders use when they fill
        // the sets.
        if (S && S->Count() > 0 && !S->Contains(code + u'=' + name)) continue;
        // A fresh copy for each entry keeps the pairs of one sibling out of the next one's line.
        QStringList ab = above;
        ab << PickItem(QString::fromUtf16(kKeys[level][0]), name)
           << PickItem(QString::fromUtf16(kKeys[level][1]), code);
        if (S) {
            out += HeadLine(indent, name);
            next(code, name, indent + 1, ab);
        } else {
            out += PickLine(indent, name, exportName, ab);
        }
    }
}

} // namespace address_tables

using namespace address_tables;

QString TabWoj(const QString& params) {
    const TTabParams p = ParseTabParams(params);
    QString out;
    std::shared_ptr<IDictWojewodztwa> d;
    // An unavailable dictionary gives an empty text, which the exported function reports as null.
    if (!GetTabDictIntf()->Wojewodztwa(p.MfCoding, d)) return out;
    for (d->First(); !d->Eof(); d->Next())
        out +=
            PickLine(0, d->NazwaWojewodztwa(), u"GetTabWoj"_qs,
                     {PickItem(u"woj"_qs, d->NazwaWojewodztwa()), PickItem(u"kwoj"_qs, d->KodWojewodztwa())});
    return out;
}

QString TabPow(const QString& params) {
    const TTabParams p = ParseTabParams(params);
    const QString woj = p.Value(u"woj"_qs).trimmed().toUpper(), kwoj = p.Value(u"kwoj"_qs).trimmed();
    QString out;
    std::shared_ptr<IDictPowiaty> d;
    if (!GetTabDictIntf()->Powiaty(p.MfCoding, kwoj, woj, d)) return out;
    TTabSet wojSet;
    for (d->First(); !d->Eof(); d->Next()) {
        // The flat list and the set of voivodeships are filled in one pass, since the number of
        // parents is known only at the end.
        wojSet.Add(d->KodWojewodztwa() + u'=' + d->NazwaWojewodztwa());
        out += PickLine(0, d->NazwaPowiatu(), u"GetTabPow"_qs,
                        {PickItem(u"pow"_qs, d->NazwaPowiatu()), PickItem(u"kpow"_qs, d->KodPowiatu())});
    }
    // Counties from several voivodeships are regrouped: voivodeships become headings at indent 0
    // and their counties pick lines at indent 1.
    if (wojSet.Count() > 1) {
        out.clear();
        const TTabSet* sets[3] = {&wojSet, nullptr, nullptr};
        WriteTabTree(p.MfCoding, out, 0, u"GetTabPow"_qs, 0, {}, {}, {}, {}, {}, {}, {}, sets);
    }
    return out;
}

QString TabGmi(const QString& params) {
    const TTabParams p = ParseTabParams(params);
    const QString woj = p.Value(u"woj"_qs).trimmed().toUpper(), kwoj = p.Value(u"kwoj"_qs).trimmed();
    const QString pow = p.Value(u"pow"_qs).trimmed().toUpper(), kpow = p.Value(u"kpow"_qs).trimmed();
    // A county code takes precedence over a voivodeship code, as the query accepts only one.
    const QString code = kpow.isEmpty() ? kwoj : kpow;
    QString out;
    if (code.isEmpty() && woj.isEmpty() && pow.isEmpty()) {
        // With no filter at all, two empty sets ask for headings at both parent levels, and the
        // communes are read county by county instead of in one pass.
        TTabSet a, b;
        const TTabSet* sets[3] = {&a, &b, nullptr};
        WriteTabTree(p.MfCoding, out, 0, u"GetTabGmi"_qs, 0, {}, {}, {}, {}, {}, {}, {}, sets);
        return out;
    }
    std::shared_ptr<IDictGminy> d;
    if (!GetTabDictIntf()->Gminy(p.MfCoding, code, woj, pow, d)) return out;
    TTabSet wojSet, powSet;
    for (d->First(); !d->Eof(); d->Next()) {
        wojSet.Add(d->KodWojewodztwa() + u'=' + d->NazwaWojewodztwa());
        powSet.Add(d->KodPowiatu() + u'=' + d->NazwaPowiatu());
        out += PickLine(
            0, d->NazwaGminy(), u"GetTabGmi"_qs,
            {PickItem(u"gmi"_qs, d->NazwaGminy()), PickItem(u"kgmi"_qs, d->KodGminy() + d->RodzajGminy())});
    }
    // One voivodeship with two counties also comes here: WriteTabTree then skips the voivodeship
    // heading and puts the counties at indent 0, the communes at indent 1.
    if (wojSet.Count() > 1 || powSet.Count() > 1) {
        out.clear();
        const TTabSet* sets[3] = {&wojSet, &powSet, nullptr};
        WriteTabTree(p.MfCoding, out, 0, u"GetTabGmi"_qs, 0, {}, {}, {}, {}, {}, {}, {}, sets);
    }
    return out;
}

void TabExportCall(char16_t** result, const char16_t* params, QString (*builder)(const QString&)) {
    if (!result) return;
    *result = nullptr;
    try {
        // Null parameters act as an empty text: MF coding and no filters.
        const QString text = builder(params ? QString::fromUtf16(params) : QString());
        if (text.isEmpty()) return;
        // One extra unit holds the terminating zero. The block comes from new[], so it must go
        // back through FreeTabText, which uses delete[].
        auto* p = new char16_t[static_cast<size_t>(text.size()) + 1];
        std::memcpy(p, text.utf16(), static_cast<size_t>(text.size()) * sizeof(char16_t));
        p[text.size()] = 0;
        *result = p;
    } catch (...) {
        *result = nullptr;
    }
}

extern "C" {
void GetTabWoj(char16_t** r, const char16_t* p) {
    TabExportCall(r, p, &TabWoj);
}
void GetTabPow(char16_t** r, const char16_t* p) {
    TabExportCall(r, p, &TabPow);
}
void GetTabGmi(char16_t** r, const char16_t* p) {
    TabExportCall(r, p, &TabGmi);
}
// Gives the same text as GetTabWoj, so the pick lines name GetTabWoj as their export here too.
void GetTabKodWoj(char16_t** r, const char16_t* p) {
    GetTabWoj(r, p);
}
void GetTabKodPow(char16_t** r, const char16_t* p) {
    GetTabPow(r, p);
}
void GetTabKodGmi(char16_t** r, const char16_t* p) {
    GetTabGmi(r, p);
}
void FreeTabText(char16_t* text) {
    delete[] text;
}
}
