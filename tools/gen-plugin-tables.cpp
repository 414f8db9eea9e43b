// Builds the data-assistant plug-in's year tables at build time:
//   gen-plugin-tables <out dir> <table list> <settlement structure> <field map table>...
// Writes, UTF-8 with a byte-order mark and CR LF:
//   Ex2022_spis_analiza_txt            the names of the transfer tables, one a line
//   Ex2022_FormNames_txt               the family table ("<table>=<entries>")
//   Ex2022_RozliczenieConsts_inc_pas   the year's form symbols as a constant table of source text
//   Ex2022_<name>_transfer_pas_analiza one per table: "<box>(<label>)= {<analytic>}" per box of its maps
//   Ex2022_Structure_XML               the settlement structure, as it stands
//   RYCO2022XML                        the assistant's data schema: the identification forms, per main return
//   a
//                                      head with a form per printed section, and an item form per annex (its
//                                      numbered lists, such as donations or children, items of their own
//                                      whose boxes carry the rows a copy prints: "PITO[#]@D.[#7].1"); one
//                                      element per input row of the field maps (rows the form model computes
//                                      on a fresh form left out, whole-złoty amounts as "kwotac", ticks of
//                                      their own as "wyborm"), with the boxes of every return that carries it
//   a list row no printed number numbers gets a key of its own in its table ("...ZagranicaDG.2.PITB_pp...")
// The build stops on a map named in the list that the field maps do not hold.
#include "base/currency.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "transfer/data_transfer_item.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_forms.h"
#include "transfer/year/year_wrappers.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <pugixml.hpp>

namespace gen_plugin_tables {

[[noreturn]] void Fail(const QString& text) {
    std::fprintf(stderr, "gen-plugin-tables: %s\n", text.toUtf8().constData());
    std::exit(1);
}

QByteArray ReadAll(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("nie można odczytać ") + name);
    return f.readAll();
}

void WriteLines(const QString& dir, const QString& name, const QStringList& lines) {
    QSaveFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly)) Fail(QStringLiteral("nie można zapisać ") + name);
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    f.write(out);
    if (!f.commit()) Fail(QStringLiteral("nie można zapisać ") + name);
}

// The plug-in's family of a row of the form-name table: copies of one form share a family.
QString PluginFamily(const TFormulNameRecord& r) {
    // The one-section slip keeps the family its tables were made with.
    if (r.Symbol == QLatin1String("USPM1_1")) return QStringLiteral("USPW");
    if (r.Symbol == QLatin1String("USPM2_1")) return QStringLiteral("USP2");
    QString f = r.Family;
    if (f == QLatin1String("PITOPBIS")) return QStringLiteral("PITOP");
    if (f == QLatin1String("PITDZZ")) return QStringLiteral("PITDZ");
    const int u = int(f.lastIndexOf(QLatin1Char('_')));
    if (u > 0) {
        bool ok = false;
        f.mid(u + 1).toInt(&ok);
        if (ok) f = f.left(u);
    }
    return f;
}

QString Quote(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString PersonFree(const QString& analytic, int& pPerson);

// ---- numbered list rows ("...Darowiznie[3]..."): a row of a list is an item of the assistant

// The first numbered component of an analytic: the analytic up to the list's name, the row, and what follows.
bool ListRowOf(const QString& analytic, QString& list, int& row, QString& rest) {
    static const QRegularExpression re(QStringLiteral("^(.*?[A-Za-z0-9_]+)\\[(\\d+)\\](.*)$"));
    const QRegularExpressionMatch m = re.match(analytic);
    if (!m.hasMatch()) return false;
    list = m.captured(1);
    row = m.captured(2).toInt();
    rest = m.captured(3);
    if (rest.startsWith(QLatin1Char('.'))) rest = rest.mid(1);
    return row > 0;
}

// The PIT/B box of a PIT-36 that a PIT-28's business revenue not exempt goes to when converted (domestic 7a,
// foreign 7b, the rates added up); none for any other row. Written only ("exp:"): reading a settlement's
// PIT/B must not fill the PIT-28's rows.
QString PitBOfLumpSumRevenue(const QString& analytic) {
    static const QRegularExpression row(
        QStringLiteral("^PIT28\\.PIT28_PrzychDG\\d+\\.PIT28_pp1PrzychDG\\d+(Polska|Zagranica)\\.Kwota$"));
    const QRegularExpressionMatch m = row.match(analytic);
    if (!m.hasMatch()) return {};
    return m.captured(1) == QLatin1String("Polska") ? QStringLiteral("exp:PITB[#]@7a+")
                                                    : QStringLiteral("exp:PITB[#]@7b+");
}

QString WithoutRow(const QString& analytic) {
    QString list, rest;
    int row = 0;
    if (!ListRowOf(analytic, list, row, rest)) return analytic;
    return rest.isEmpty() ? list : list + QLatin1Char('.') + rest;
}

// The keys of every row of every list field of a map, and the rows a form holds per list.
struct TListKeys {
    std::map<QString, std::map<int, QStringList>>
        Keys;                    // the field (its analytic without the row) -> row -> keys
    std::map<QString, int> Rows; // the list -> rows per form
};

TListKeys ListKeysOf(const TFieldMap& map) {
    TListKeys lk;
    for (const TFieldMapRow& r : map.Rows) {
        if (r.Kind != TFieldMapRow::rkBox) continue;
        QString list, rest;
        int row = 0;
        if (!ListRowOf(r.Analytic, list, row, rest)) continue;
        QStringList& keys = lk.Keys[WithoutRow(r.Analytic)][row];
        if (!r.Label.isEmpty()) keys << r.Label;
        keys << r.Symbol;
        int person = 0;
        int& rows = lk.Rows[PersonFree(list, person)];
        rows = std::max(rows, row);
    }
    return lk;
}

bool OptionOf(const QString& symbol, QString& box, int& option);

int RowsOf(const TListKeys& lk, const QString& analytic) {
    QString list, rest;
    int row = 0, person = 0;
    if (!ListRowOf(analytic, list, row, rest)) return 0;
    const auto it = lk.Rows.find(PersonFree(list, person));
    return it == lk.Rows.end() ? 0 : it->second;
}

// The box of a list field with its row marked ("D.[#7].1"), so that the row of an item names the box of
// its form copy; empty when no key of the field numbers its rows. With base, the keys of the options' box.
QString RowTemplate(const TListKeys& lk, const TFieldMapRow& r, bool base) {
    QString list, rest;
    int row = 0;
    if (!ListRowOf(r.Analytic, list, row, rest)) return QString();
    const auto field = lk.Keys.find(WithoutRow(r.Analytic));
    if (field == lk.Keys.end()) return QString();
    auto keyText = [base](const QString& key) {
        QString b;
        int option = 0;
        return base && OptionOf(key, b, option) ? b : key;
    };
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    const QString rowText = QString::number(row);
    for (const QString& key : field->second.at(row)) {
        const QString candidate = keyText(key);
        for (QRegularExpressionMatchIterator it = digits.globalMatch(candidate); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured() != rowText) continue;
            const QString before = candidate.left(m.capturedStart()), after = candidate.mid(m.capturedEnd());
            bool all = true;
            for (const auto& [k, keys] : field->second) {
                bool found = false;
                for (const QString& other : keys)
                    found = found || keyText(other) == before + QString::number(k) + after;
                all = all && found;
            }
            if (all) return before + QStringLiteral("[#%1]").arg(RowsOf(lk, r.Analytic)) + after;
        }
    }
    return QString();
}

// A key of its own for a list row no printed number numbers ("...ZagranicaDG.2.PITB_ppZagrPrzychDG.Kwota"),
// and its template.
QString OwnRowKey(const QString& analytic, const QString& row) {
    QString list, rest;
    int n = 0;
    ListRowOf(analytic, list, n, rest);
    return list + QLatin1Char('.') + row + (rest.isEmpty() ? QString() : QLatin1Char('.') + rest);
}

QStringList TableLines(const TFieldMap& map) {
    QStringList lines;
    QHash<QString, QString> bySymbol;
    const TListKeys lists = ListKeysOf(map);
    for (const TFieldMapRow& r : map.Rows) {
        switch (r.Kind) {
        case TFieldMapRow::rkBox: {
            QString keys = r.Symbol;
            if (!r.Label.isEmpty() && r.Label != r.Symbol)
                keys += QLatin1Char('(') + r.Label + QLatin1Char(')');
            QString list, rest;
            int row = 0;
            if (ListRowOf(r.Analytic, list, row, rest) && RowTemplate(lists, r, false).isEmpty())
                keys += QLatin1Char('(') + OwnRowKey(r.Analytic, QString::number(row)) + QLatin1Char(')');
            lines << keys + QStringLiteral("= {") + r.FullAnalytic + QLatin1Char('}');
            bySymbol.insert(r.Symbol, r.FullAnalytic);
            break;
        }
        case TFieldMapRow::rkUnbound:
        case TFieldMapRow::rkCopy:
            lines << r.Symbol + QStringLiteral("= {") + r.FullAnalytic + QLatin1Char('}');
            bySymbol.insert(r.Symbol, r.FullAnalytic);
            break;
        case TFieldMapRow::rkAlias: {
            const QString a = bySymbol.value(r.Symbol);
            if (!a.isEmpty()) lines << r.Label + QStringLiteral("= {") + a + QLatin1Char('}');
            break;
        }
        case TFieldMapRow::rkRecord:
            break;
        }
    }
    return lines;
}

// ---- the data schema

struct TReturn {
    const char* Family;
    const char* Map;
    bool TwoColumns;
};
const TReturn cReturns[] = {
    {"PIT37", "FillDataTransferPIT37", true},      {"PIT36", "FillDataTransferPIT36", true},
    {"PIT36S", "FillDataTransferPIT36S", false},   {"PIT36L", "FillDataTransferPIT36L", false},
    {"PIT36LS", "FillDataTransferPIT36LS", false}, {"PIT28", "FillDataTransferPIT28", false},
    {"PIT28S", "FillDataTransferPIT28S", false}};

// One element of the schema: its kind, caption and the box of each cell ("PIT37_nrpp" ...).
struct TElement {
    QString Tag, Name, Caption;
    int Options = 0;
    std::map<QString, QString> Cells;
    int Order = 0;
};
// A numbered list of an annex: an item of its own beside the annex's item, one repetition per row.
struct TList {
    QString Name, Caption;
    int Order = 0;
    std::map<QString, TElement> Elements; // by name
};
struct TForm {
    QString Name, Caption;
    bool Items = false;
    std::map<QString, TElement> Elements; // by name
    std::map<QString, TList> Lists;       // by the list's analytic
};

QString TypeWord(const QString& analytic) {
    return analytic.section(QLatin1Char('.'), -1);
}

QString ElementTag(const QString& type, bool wholeZloty) {
    if (type == QLatin1String("Kwota"))
        return wholeZloty ? QStringLiteral("kwotac") : QStringLiteral("kwota");
    if (type == QLatin1String("Data")) return QStringLiteral("data");
    if (type == QLatin1String("Liczba") || type == QLatin1String("Wyliczeniowy"))
        return QStringLiteral("liczba");
    if (type == QLatin1String("Rok")) return QStringLiteral("rok");
    if (type == QLatin1String("Procent")) return QStringLiteral("procent");
    if (type == QLatin1String("Logiczny")) return QStringLiteral("wybor");
    return QStringLiteral("tekst");
}

QString SectionCaption(const QString& node);

bool IdentityRow(const QString& personFree) {
    return personFree.startsWith(QLatin1String("DaneIdentyfikacyjneOsobyFizycznej.")) ||
           personFree.startsWith(QLatin1String("AdresOsobyFizycznej.")) ||
           personFree.startsWith(QLatin1String("UrzadAdresowania"));
}

// ---- what the form model tells of a row: computed on a fresh form, whole złoty

// The forms of one settlement of the model, calculated once, whose boxes the rows are checked against.
class TModel {
public:
    // Filled: every amount and text row of a form made here gets a value of its own before the calculation,
    // so sums, carried amounts and texts made of others (the footer), which a fresh form leaves empty, are
    // written too (or found overwritten). Identification stays empty: its boxes follow the person's data.
    explicit TModel(TDataTransfer_RodzajRozliczenia kind, bool filled = false) : FFilled(filled) {
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, kind);
        FSet = TIntfPtr<IDataTransferSet>::Adopt(raw);
        if (!FSet) Fail(QStringLiteral("nie można utworzyć zestawu formularzy"));
    }
    IDataTransferForm* Return(const QString& family, const TFieldMap& map) {
        TIntfPtr<IDataTransferForm>& f = FForms[family];
        if (!f) {
            const TKogoDanePIT k = kogo_podatnika;
            if (family == QLatin1String("PIT37"))
                f = FSet->GetPITSkala(k, true, rp_PIT37);
            else if (family == QLatin1String("PIT36"))
                f = FSet->GetPITSkala(k, true, rp_PIT36);
            else if (family == QLatin1String("PIT36S"))
                f = FSet->GetPITSkala(k, true, rp_PIT36S);
            else if (family == QLatin1String("PIT36L"))
                f = FSet->GetPIT36L(k, true);
            else if (family == QLatin1String("PIT36LS"))
                f = FSet->GetPIT36LS(k, true);
            else if (family == QLatin1String("PIT28"))
                f = FSet->GetPIT28(k, true);
            else if (family == QLatin1String("PIT28S"))
                f = FSet->GetPIT28S(k, true);
            if (!f) Fail(QStringLiteral("nie można utworzyć formularza ") + family);
            fill(f.Get(), map);
            FDirty = true;
        }
        return f.Get();
    }
    // An annex of the family on the return that carries it; nullptr for one the model cannot make here.
    IDataTransferForm* Annex(const QString& family, const TFieldMap& map) {
        if (FForms.count(family)) return FForms[family].Get();
        const TKogoDanePIT k = kogo_podatnika;
        TIntfPtr<IDataTransferForm> f;
        if (family == QLatin1String("PIT28B") || family == QLatin1String("PITWZR")) {
            TIntfPtr<IDataTransferPIT28> pit28 = FSet->GetPIT28(k, true);
            if (family == QLatin1String("PIT28B"))
                f = pit28->GetDataTransferPIT28B(0, true);
            else
                f = pit28->GetDataTransferPITWZR(0, true);
        } else {
            TIntfPtr<IDataTransferPITSkala> p = FSet->GetPITSkala(k, true, rp_PIT36);
            if (family == QLatin1String("PITO"))
                f = p->GetDataTransferPITO(0, true);
            else if (family == QLatin1String("PITB"))
                f = p->GetDataTransferPITB(k, 0, true);
            else if (family == QLatin1String("PITD"))
                f = p->GetDataTransferPITD(0, true);
            else if (family == QLatin1String("PIT2K"))
                f = p->GetDataTransferPIT2K(0, true);
            else if (family == QLatin1String("PITZ"))
                f = p->GetDataTransferPITZ(k, 0, true);
            else if (family == QLatin1String("PITZG"))
                f = p->GetDataTransferPITZG(k, 0, true);
            else if (family == QLatin1String("PITDS"))
                f = p->GetDataTransferPITDS(k, 0, true);
            else if (family == QLatin1String("PITBR"))
                f = p->GetDataTransferPITBR(k, 0, true);
            else if (family == QLatin1String("PITM"))
                f = p->GetDataTransferPITM(k, 0, true);
            else if (family == QLatin1String("PITMIT"))
                f = p->GetDataTransferPITMIT(k, 0, true);
            else if (family == QLatin1String("PITNZI"))
                f = p->GetDataTransferPITNZI(k, 0, true);
            else if (family == QLatin1String("PITPM"))
                f = p->GetDataTransferPITPM(k, 0, true);
            else if (family == QLatin1String("PITIP"))
                f = p->GetDataTransferPITIP(k, 0, true);
            else if (family == QLatin1String("PITSE"))
                f = p->GetDataTransferPITSE(k, 0, true);
            else if (family == QLatin1String("PITWZ"))
                f = p->GetDataTransferPITWZ(k, 0, true);
            else if (family == QLatin1String("ORDZU"))
                f = p->GetDataTransferORDZU(0, true);
            else if (family == QLatin1String("SSER"))
                f = p->GetDataTransferSSER(k, 0, true);
        }
        FForms[family] = f;
        fill(f.Get(), map);
        FDirty = true;
        return f.Get();
    }
    // The box of a row, after the forms made so far were calculated.
    TIntfPtr<IDataTransferItem> Box(IDataTransferForm* form, const QString& analytic) {
        if (!form) return nullptr;
        if (FDirty) {
            FSet->Calculate();
            FDirty = false;
        }
        return form->FindItemByAnalytic(analytic);
    }

private:
    void fill(IDataTransferForm* form, const TFieldMap& map) {
        if (!FFilled || !form) return;
        int n = 0;
        for (const TFieldMapRow& r : map.Rows) {
            if (r.Kind != TFieldMapRow::rkBox) continue;
            TIntfPtr<IDataTransferItem> box = form->FindItemByAnalytic(r.FullAnalytic);
            if (!box) continue;
            ++n; // a value no other row has, so no sum comes out equal to one of its parts
            int person = 0;
            if (r.Analytic.endsWith(QLatin1String(".Kwota")))
                box->SetAsCurr(Currency::FromInt(100 + 7 * n));
            else if (r.Analytic.endsWith(QLatin1String(".Tekst")) &&
                     !IdentityRow(PersonFree(r.Analytic, person)))
                box->SetAsString(QStringLiteral("T%1").arg(n));
        }
    }
    bool FFilled;
    TIntfPtr<IDataTransferSet> FSet;
    std::map<QString, TIntfPtr<IDataTransferForm>> FForms;
    bool FDirty = false;
};

// Written by the calculation, or read other boxes while it calculated (a sum or a carried amount that a
// fresh form leaves empty, and so never writes).
// Identification and address boxes follow the person's data, read from elsewhere; only a written result
// counts.
bool Computed(const TIntfPtr<IDataTransferItem>& box, bool identity) {
    if (!box) return false;
    if (box->IsResultField()) return true;
    if (identity) return false;
    auto* item = dynamic_cast<TDataTransferItem*>(box.Get());
    TPoleFormularza* pf = item ? item->PFBox() : nullptr;
    return pf && (pf->ValueProviders().Count() > 0 || pf->ToRecalculate());
}

// An option of a choice of which one is ticked at a time (not a tick of its own, such as a month).
bool ExclusiveOption(const TIntfPtr<IDataTransferItem>& box) {
    auto* item = box ? dynamic_cast<TDataTransferItem*>(box.Get()) : nullptr;
    return item && dynamic_cast<TEnumItem*>(item->PFBox());
}

bool WholeZloty(const TIntfPtr<IDataTransferItem>& box) {
    auto* c = box ? dynamic_cast<IDataTransferCurr*>(box.Get()) : nullptr;
    return c && c->GetDigit() == 1;
}

// "DaneIdentyfikacyjneOsobyFizycznej" -> "Dane identyfikacyjne osoby fizycznej", as the printed page titles
// it.
QString Words(const QString& name) {
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == QLatin1Char('_')) {
            out += QLatin1Char(' ');
            continue;
        }
        const QChar prev = i > 0 ? name[i - 1] : QChar();
        const bool acronym =
            c.isUpper() &&
            ((i + 1 < name.size() && (name[i + 1].isUpper() || name[i + 1].isDigit())) || prev.isUpper());
        if (i > 0 && c.isUpper() && (prev.isLower() || prev.isDigit())) out += QLatin1Char(' ');
        out += out.trimmed().isEmpty() || acronym ? c : c.toLower();
    }
    return out.simplified();
}

// The analytic without the map's prefix, the person word taken out (the person it named in pPerson).
QString PersonFree(const QString& analytic, int& pPerson) {
    QStringList parts = analytic.split(QLatin1Char('.'));
    pPerson = 0;
    for (int i = 0; i < parts.size(); ++i)
        if (parts[i] == QLatin1String("Podatnik") || parts[i] == QLatin1String("Malzonek")) {
            pPerson = parts[i] == QLatin1String("Podatnik") ? 1 : 2;
            parts.removeAt(i);
            break;
        }
    return parts.join(QLatin1Char('.'));
}

QString ElementName(const QString& personFree) {
    QStringList parts = personFree.split(QLatin1Char('.'));
    parts.removeLast(); // the value kind
    QString n = parts.join(QLatin1Char('_'));
    n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return n.isEmpty() ? QStringLiteral("Pole") : n;
}

// A choice option row: "<box>_<n>" of a Yes/no value.
bool OptionOf(const QString& symbol, QString& box, int& option) {
    const int u = int(symbol.lastIndexOf(QLatin1Char('_')));
    if (u <= 0) return false;
    bool ok = false;
    option = symbol.mid(u + 1).toInt(&ok);
    box = symbol.left(u);
    return ok && option > 0;
}

// The form a row goes to, by its analytic without the person word.
using TFormFor = std::function<TForm&(const QString& personFree)>;

// A form of the model, fresh and filled (see TModel), whose boxes the rows are checked against.
struct TModelForm {
    TModel& Fresh;
    IDataTransferForm* FreshForm;
    TModel& Filled;
    IDataTransferForm* FilledForm;
};

void AddRows(const TFieldMap& map, const TModelForm& model, const TFormFor& formFor, const QString& cellP,
             const QString& cellM, const QString& annex, int& order) {
    QHash<QString, QString> typeOf;
    QHash<QString, int> optionCount; // choice boxes of several options
    for (const TFieldMapRow& r : map.Rows)
        if (r.Kind == TFieldMapRow::rkBox) {
            typeOf.insert(r.Symbol, TypeWord(r.Analytic));
            QString base;
            int option = 0;
            if (TypeWord(r.Analytic) == QLatin1String("Logiczny") && OptionOf(r.Symbol, base, option))
                ++optionCount[base];
        }
    const TListKeys lists = ListKeysOf(map);
    for (const TFieldMapRow& r : map.Rows) {
        if (r.Kind != TFieldMapRow::rkBox) continue;
        const QString type = TypeWord(r.Analytic);
        if (type == QLatin1String("Logiczny") && typeOf.value(r.Parent) == QLatin1String("Wyliczeniowy"))
            continue; // an option of a numbered choice: the choice carries it
        int person = 0;
        QString free = PersonFree(r.Analytic, person);
        const TIntfPtr<IDataTransferItem> modelBox = model.Fresh.Box(model.FreshForm, r.FullAnalytic);
        const bool identity = IdentityRow(free);
        // An annex's rows are met once per return that carries it; the first verdict holds, as later
        // calculations of the same model (for the next return's annexes) may clear a box's result mark.
        static std::map<QString, bool> verdicts;
        const QString verdictKey = map.Name + QLatin1Char('|') + r.FullAnalytic;
        auto known = verdicts.find(verdictKey);
        if (known == verdicts.end())
            known = verdicts
                        .emplace(verdictKey,
                                 Computed(modelBox, identity) ||
                                     ((type == QLatin1String("Kwota") || type == QLatin1String("Tekst")) &&
                                      Computed(model.Filled.Box(model.FilledForm, r.FullAnalytic), identity)))
                        .first;
        if (known->second) continue; // nothing to type: the return works it out
        QString box = r.Symbol;
        int option = 0;
        QString name;
        if (type == QLatin1String("Logiczny")) {
            QString base;
            if (OptionOf(r.Symbol, base, option) && optionCount.value(base) > 1) {
                box = base;
                // the options of one box share the element: named after the box's group
                QStringList parts = free.split(QLatin1Char('.'));
                parts.removeLast();
                if (parts.size() > 1) parts.removeLast();
                free = parts.join(QLatin1Char('.')) + QStringLiteral(".Wybor");
            } else {
                option = 1;
                box = r.Symbol;
            }
        }
        const bool grouped = box != r.Symbol; // a choice of several options
        // A row of a numbered list of an annex belongs to the list's item (a repetition per row), its box
        // marked with the row, so that a form copy takes as many rows as it prints.
        QString listPath, listRest, shown = grouped ? box : (r.Label.isEmpty() ? r.Symbol : r.Label);
        int listRow = 0;
        const bool inList = !annex.isEmpty() && ListRowOf(free, listPath, listRow, listRest);
        if (inList) {
            const int rows = RowsOf(lists, r.Analytic);
            if (rows < 2) Fail(map.Name + QStringLiteral(": lista o jednym wierszu ") + listPath);
            QString marked = RowTemplate(lists, r, grouped);
            if (!marked.isEmpty()) {
                shown = QString(marked).replace(QRegularExpression(QStringLiteral("\\[#\\d+\\]")),
                                                QStringLiteral("[#]"));
            } else {
                if (grouped) Fail(map.Name + QStringLiteral(": wiersze listy bez numerów pól ") + r.Analytic);
                marked = OwnRowKey(r.Analytic, QStringLiteral("[#%1]").arg(rows));
                shown.clear();
            }
            box = marked;
            free = WithoutRow(free);
        }
        name = ElementName(free);
        TForm* form = &formFor(free);
        TElement* ep = nullptr;
        if (inList) {
            TList& list = form->Lists[listPath];
            if (list.Name.isEmpty()) {
                list.Name = QString(listPath).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")),
                                                      QStringLiteral("_"));
                list.Caption = SectionCaption(listPath);
                list.Order = order++;
            }
            ep = &list.Elements[name];
        } else {
            ep = &form->Elements[name];
        }
        TElement& e = *ep;
        if (e.Name.isEmpty()) {
            e.Name = name;
            e.Tag = ElementTag(type, WholeZloty(modelBox));
            if (grouped && modelBox && !ExclusiveOption(modelBox))
                e.Tag = QStringLiteral("wyborm"); // ticks of their own: any of them at once
            const QString caption = modelBox ? modelBox->Caption().simplified() : QString();
            const QString prefix =
                shown.isEmpty() ? QString() : QStringLiteral("poz. ") + shown + QStringLiteral(": ");
            if (grouped) // the box and its group, not the first option
                e.Caption = prefix + Words(free.section(QLatin1Char('.'), -2, -2));
            else
                e.Caption =
                    prefix + (caption.isEmpty() ? Words(free.section(QLatin1Char('.'), -2, -2)) : caption);
            e.Order = order++;
        }
        e.Options = std::max(e.Options, option);
        // amounts of foreign income add up when the annexes of one country are joined
        const QString add = annex == QLatin1String("PITZG") && type == QLatin1String("Kwota")
                                ? QStringLiteral("+")
                                : QString();
        const QString target = (annex.isEmpty() ? box : annex + QStringLiteral("[#]@") + box) + add;
        const QString cell = person == 2 && !cellM.isEmpty() ? cellM : cellP;
        if (!e.Cells.count(cell)) e.Cells[cell] = target;
        // Changed to the scale, the lump-sum business revenue is the PIT/B's of the PIT-36.
        const QString onPitB = annex.isEmpty() && cellP == QLatin1String("PIT28_nrp")
                                   ? PitBOfLumpSumRevenue(r.Analytic)
                                   : QString();
        if (!onPitB.isEmpty() && !e.Cells.count(QStringLiteral("PIT36_nrpp")))
            e.Cells[QStringLiteral("PIT36_nrpp")] = onPitB;
    }
}

void WriteElement(QXmlStreamWriter& w, const TElement& e) {
    w.writeStartElement(e.Tag);
    w.writeAttribute(QStringLiteral("name"), e.Name);
    w.writeStartElement(QStringLiteral("params"));
    w.writeTextElement(QStringLiteral("cpt"), e.Caption);
    if (e.Tag == QLatin1String("wybor") || e.Tag == QLatin1String("wyborm")) {
        QStringList opts;
        for (int i = 1; i <= std::max(1, e.Options); ++i)
            opts << QLatin1Char('"') + QString::number(i) + QLatin1Char('"');
        w.writeTextElement(QStringLiteral("attr"), opts.join(QLatin1Char(',')));
    }
    for (const auto& [cell, target] : e.Cells)
        w.writeTextElement(cell, target);
    w.writeEndElement();
    w.writeEndElement();
}

void WriteElements(QXmlStreamWriter& w, const std::map<QString, TElement>& elements) {
    std::vector<const TElement*> ordered;
    for (const auto& [n, e] : elements)
        ordered.push_back(&e);
    std::sort(ordered.begin(), ordered.end(),
              [](const TElement* a, const TElement* b) { return a->Order < b->Order; });
    for (const TElement* e : ordered)
        WriteElement(w, *e);
}

void WriteForm(QXmlStreamWriter& w, const TForm& f) {
    w.writeStartElement(QStringLiteral("form"));
    w.writeAttribute(QStringLiteral("src"), f.Name);
    w.writeStartElement(QStringLiteral("params"));
    w.writeTextElement(QStringLiteral("cpt"), f.Caption);
    w.writeEndElement();
    if (f.Items) {
        w.writeStartElement(QStringLiteral("Item"));
        w.writeAttribute(QStringLiteral("name"), QString());
        w.writeStartElement(QStringLiteral("params"));
        w.writeTextElement(QStringLiteral("attr"), QStringLiteral("[#]"));
        w.writeEndElement();
    }
    WriteElements(w, f.Elements);
    if (f.Items) w.writeEndElement();
    std::vector<const TList*> lists;
    for (const auto& [path, l] : f.Lists)
        lists.push_back(&l);
    std::sort(lists.begin(), lists.end(), [](const TList* a, const TList* b) { return a->Order < b->Order; });
    for (const TList* l : lists) {
        w.writeStartElement(QStringLiteral("Item"));
        w.writeAttribute(QStringLiteral("name"), l->Name);
        w.writeStartElement(QStringLiteral("params"));
        w.writeTextElement(QStringLiteral("cpt"), l->Caption);
        w.writeTextElement(QStringLiteral("attr"), QStringLiteral("[#]"));
        w.writeEndElement();
        WriteElements(w, l->Elements);
        w.writeEndElement();
    }
    w.writeEndElement();
}

// A main return's head: its forms, one per printed section, in the order of the rows.
struct THead {
    QString Name, Caption;
    std::vector<TForm> Sections;
    std::map<QString, size_t> ByNode;
};

// The section of a row: the model node that holds its box, less the root every row of the map shares.
QString SectionNode(const QString& personFree, const QString& root) {
    QStringList parts = personFree.split(QLatin1Char('.'));
    parts.removeLast();                       // the value kind
    if (!parts.isEmpty()) parts.removeLast(); // the box
    if (!parts.isEmpty() && parts.first() == root) parts.removeFirst();
    return parts.join(QLatin1Char('.'));
}

QString SharedRoot(const TFieldMap& map) {
    QString root;
    bool first = true;
    for (const TFieldMapRow& r : map.Rows) {
        if (r.Kind != TFieldMapRow::rkBox) continue;
        int person = 0;
        const QString c = PersonFree(r.Analytic, person).section(QLatin1Char('.'), 0, 0);
        if (first)
            root = c;
        else if (c != root)
            return QString();
        first = false;
    }
    return root;
}

QString SectionCaption(const QString& node) {
    static const QRegularExpression formPrefix(QStringLiteral("^PIT[0-9A-Z]*_(pp[0-9]*)?"));
    QStringList parts;
    for (QString p : node.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        // the model's names carry their form in front ("PIT36PIT37_PrzychSP"); the caption does without it
        const QString bare = QString(p).remove(formPrefix);
        parts << Words(bare.isEmpty() ? p : bare);
    }
    return parts.isEmpty() ? QStringLiteral("Dane ogólne") : parts.join(QStringLiteral(" – "));
}

// A PIT-37 row is the PIT-36's row of the same box, so that a person's scale return is one: the PIT-36
// when something else of the person goes to a PIT-36 alone (a lump-sum or linear return changed to the
// scale), else the PIT-37. Written only ("exp:"): reading a settlement's PIT-36 must not fill the PIT-37's
// rows.
void ScaleRowsOnPit36(std::vector<THead>& returns) {
    auto headOf = [&](const char* family) -> THead* {
        for (THead& h : returns)
            if (h.Name == QLatin1String(family)) return &h;
        return nullptr;
    };
    THead* pit37 = headOf("PIT37");
    THead* pit36 = headOf("PIT36");
    if (!pit37 || !pit36) Fail(QStringLiteral("brak zeznania PIT-36 lub PIT-37"));
    const QString p37 = QStringLiteral("PIT37_"), p36 = QStringLiteral("PIT36_");
    std::map<QString, const TForm*> sections36; // by the section's node
    for (const TForm& f : pit36->Sections)
        sections36[f.Name.mid(p36.size())] = &f;
    for (TForm& f : pit37->Sections) {
        auto s = sections36.find(f.Name.mid(p37.size()));
        if (!f.Name.startsWith(p37) || s == sections36.end()) continue;
        for (auto& [name, e] : f.Elements) {
            auto e36 = s->second->Elements.find(name);
            if (e36 == s->second->Elements.end()) continue;
            for (const char* c : {"PIT36_nrpp", "PIT36_nrpm"}) {
                const QString cell = QLatin1String(c);
                auto target = e36->second.Cells.find(cell);
                if (target == e36->second.Cells.end() || e.Cells.count(cell)) continue;
                e.Cells[cell] = target->second.startsWith(QLatin1String("exp:"))
                                    ? target->second
                                    : QStringLiteral("exp:") + target->second;
            }
        }
    }
}

QByteArray SchemaText(const QHash<QString, const TFieldMap*>& maps, const QByteArray& structure,
                      const QHash<QString, QString>& familyOfSymbol,
                      const QHash<QString, QString>& captionOfFamily,
                      const QHash<QString, QString>& annexMaps) {
    pugi::xml_document doc;
    doc.load_buffer(structure.constData(), size_t(structure.size()));
    TForm ident{QStringLiteral("DaneIdent"), QStringLiteral("Dane identyfikacyjne"), false, {}};
    TForm office{QStringLiteral("UrzadSkarbowy"), QStringLiteral("Urząd skarbowy"), false, {}};
    std::vector<THead> returns;
    std::map<QString, TForm> annexes;
    std::map<QString, QStringList> keyCells; // PIT/ZG country
    TModel annexModel(rrPodatnika), annexFilled(rrPodatnika, true);
    int order = 0;
    for (const TReturn& r : cReturns) {
        const TFieldMap* m = maps.value(QLatin1String(r.Map));
        if (!m) Fail(QStringLiteral("brak mapy ") + QLatin1String(r.Map));
        const QString family = QLatin1String(r.Family);
        const QString cellP = family + (r.TwoColumns ? QStringLiteral("_nrpp") : QStringLiteral("_nrp"));
        const QString cellM = r.TwoColumns ? family + QStringLiteral("_nrpm") : QString();
        // a settlement of its own per return, joint for the returns of two columns, so both are worked out
        TModel model(r.TwoColumns ? rrMalzonkowRazem : rrPodatnika);
        TModel filled(r.TwoColumns ? rrMalzonkowRazem : rrPodatnika, true);
        THead head{family, captionOfFamily.value(family, family), {}, {}};
        const QString root = SharedRoot(*m);
        const TFormFor formFor = [&](const QString& free) -> TForm& {
            if (IdentityRow(free)) return free.startsWith(QLatin1String("UrzadAdresowania")) ? office : ident;
            const QString node = SectionNode(free, root);
            auto it = head.ByNode.find(node);
            if (it == head.ByNode.end()) {
                QString name = family + QLatin1Char('_') + (node.isEmpty() ? QStringLiteral("Ogolne") : node);
                name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
                head.Sections.push_back(TForm{name, SectionCaption(node), false, {}});
                it = head.ByNode.emplace(node, head.Sections.size() - 1).first;
            }
            return head.Sections[it->second];
        };
        AddRows(*m, TModelForm{model, model.Return(family, *m), filled, filled.Return(family, *m)}, formFor,
                cellP, cellM, QString(), order);
        // a section whose every row is computed has nothing to type
        head.Sections.erase(std::remove_if(head.Sections.begin(), head.Sections.end(),
                                           [](const TForm& f) { return f.Elements.empty(); }),
                            head.Sections.end());
        returns.push_back(std::move(head));
        // the annexes the structure lets this return carry
        QString symbol;
        for (auto it = familyOfSymbol.constBegin(); it != familyOfSymbol.constEnd(); ++it)
            if (it.value() == family) symbol = it.key();
        for (pugi::xml_node roz : doc.document_element().children("Rozliczenie")) {
            if (std::string(roz.attribute("RodzajRozliczenia").value()) != "1") continue;
            for (pugi::xpath_node pn : roz.select_nodes(".//Formul")) {
                if (QString::fromUtf8(pn.node().attribute("Type").value()) != symbol) continue;
                for (pugi::xml_node cn : pn.node().children("Formul")) {
                    const QString annexFamily =
                        familyOfSymbol.value(QString::fromUtf8(cn.attribute("Type").value()));
                    const TFieldMap* am = maps.value(annexMaps.value(annexFamily));
                    if (!am) continue;
                    TForm& af = annexes[annexFamily];
                    if (af.Name.isEmpty())
                        af = TForm{annexFamily, captionOfFamily.value(annexFamily, annexFamily), true, {}};
                    AddRows(
                        *am,
                        TModelForm{annexModel, annexModel.Annex(annexFamily, *am), annexFilled,
                                   annexFilled.Annex(annexFamily, *am)},
                        [&af](const QString&) -> TForm& { return af; }, cellP, cellM, annexFamily, order);
                    if (annexFamily == QLatin1String("PITZG")) {
                        keyCells[cellP] << QStringLiteral("PITZG[#]@6");
                        if (!cellM.isEmpty()) keyCells[cellM] << QStringLiteral("PITZG[#]@6");
                    }
                }
                break;
            }
        }
    }
    ScaleRowsOnPit36(returns);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("root"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("Ryco2022"));
    auto head = [&](const QString& src, const QString& caption) {
        w.writeStartElement(QStringLiteral("head"));
        w.writeAttribute(QStringLiteral("src"), src);
        w.writeStartElement(QStringLiteral("params"));
        w.writeTextElement(QStringLiteral("cpt"), caption);
        w.writeEndElement();
    };
    head(QStringLiteral("IDENT"), QStringLiteral("DANE IDENTYFIKACYJNE"));
    WriteForm(w, ident);
    WriteForm(w, office);
    w.writeEndElement();
    for (const THead& h : returns) {
        head(h.Name, h.Caption);
        for (const TForm& f : h.Sections)
            WriteForm(w, f);
        w.writeEndElement();
    }
    for (const auto& [n, f] : annexes) {
        head(n, f.Caption);
        WriteForm(w, f);
        w.writeEndElement();
    }
    head(QStringLiteral("!SETTINGS"), QString());
    w.writeStartElement(QStringLiteral("FieldKey"));
    w.writeAttribute(QStringLiteral("name"), QStringLiteral("PITZGKraj"));
    w.writeStartElement(QStringLiteral("params"));
    for (const auto& [cell, specs] : keyCells)
        w.writeTextElement(cell, specs.first());
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

int Run(int argc, char** argv) {
    if (argc < 4)
        Fail(QStringLiteral("użycie: gen-plugin-tables <katalog> <spis tabel> <struktura> <mapy pól>..."));
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int year = ROK_Transfer;
    const QString pre = QStringLiteral("Ex%1_").arg(year);
    const QString suffix = QStringLiteral("_transfer_pas_analiza");

    std::vector<TFieldMap> maps;
    for (int i = 4; i < argc; ++i) {
        QString err;
        if (!ReadFieldMapText(QString::fromUtf8(ReadAll(QString::fromLocal8Bit(argv[i]))), maps, err))
            Fail(QString::fromLocal8Bit(argv[i]) + QStringLiteral(": ") + err);
    }
    QHash<QString, const TFieldMap*> mapByName;
    for (const TFieldMap& m : maps)
        mapByName.insert(m.Name, &m);

    QStringList list, families;
    const QStringList tableLines =
        QString::fromUtf8(ReadAll(QString::fromLocal8Bit(argv[2]))).split(QLatin1Char('\n'));
    for (QString line : tableLines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w[0] == QLatin1String("table") && w.size() >= 2) {
            const QString table = pre + w[1] + suffix;
            list << table;
            QStringList rows;
            for (int i = 2; i < w.size(); ++i) {
                const TFieldMap* m = mapByName.value(w[i]);
                if (!m) Fail(QStringLiteral("nieznana mapa pól ") + w[i]);
                rows << TableLines(*m);
            }
            WriteLines(out, table, rows);
        } else if (w[0] == QLatin1String("families") && w.size() == 3) {
            families << pre + w[1] + suffix + QLatin1Char('=') + w[2];
        } else {
            Fail(QStringLiteral("nieczytelny wiersz spisu: ") + line);
        }
    }
    WriteLines(out, pre + QStringLiteral("spis_analiza_txt"), list);
    WriteLines(out, pre + QStringLiteral("FormNames_txt"), families);

    QStringList consts;
    consts << QStringLiteral("const")
           << QStringLiteral("  RozliczenieConsts: array[TRyco_%1] of TRycoZubFormConst = (").arg(year);
    for (const TFormulNameRecord& r : cFormulSymbols())
        consts << QStringLiteral("    (index:Ord(%1); Symbol: %2; Caption: %3; Family: %4; FStdSymbol: %5),")
                      .arg(Ryco2022Name(TRyco_2022(r.Index)), Quote(r.Symbol), Quote(r.Caption),
                           Quote(PluginFamily(r)), Quote(r.GetStdSymbol()));
    consts << QStringLiteral("  );");
    WriteLines(out, pre + QStringLiteral("RozliczenieConsts_inc_pas"), consts);

    QHash<QString, QString> familyOfSymbol, captionOfFamily, annexMaps;
    for (const TFormulNameRecord& r : cFormulSymbols()) {
        familyOfSymbol.insert(r.Symbol, PluginFamily(r));
        if (!captionOfFamily.contains(PluginFamily(r))) captionOfFamily.insert(PluginFamily(r), r.Caption);
    }
    for (const QString& table : list) {
        const QString shortName = table.mid(pre.size()).chopped(suffix.size());
        for (QString line : tableLines) {
            const QStringList w = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.size() >= 3 && w[0] == QLatin1String("table") && w[1] == shortName)
                annexMaps.insert(shortName, w[2]);
        }
        // a table that serves families of other names (the transfer slip) carries no annex of its name
        for (QString line : tableLines) {
            const QStringList w = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (w.size() >= 3 && w[0] == QLatin1String("families") && w[1] == shortName)
                annexMaps.remove(shortName);
        }
    }
    const QByteArray structure = ReadAll(QString::fromLocal8Bit(argv[3]));
    QSaveFile schema(out + QStringLiteral("/RYCO%1XML").arg(year));
    if (!schema.open(QIODevice::WriteOnly)) Fail(QStringLiteral("nie można zapisać schematu"));
    schema.write(SchemaText(mapByName, structure, familyOfSymbol, captionOfFamily, annexMaps));
    if (!schema.commit()) Fail(QStringLiteral("nie można zapisać schematu"));

    QSaveFile s(out + QLatin1Char('/') + pre + QStringLiteral("Structure_XML"));
    if (!s.open(QIODevice::WriteOnly)) Fail(QStringLiteral("nie można zapisać struktury"));
    s.write(structure);
    if (!s.commit()) Fail(QStringLiteral("nie można zapisać struktury"));
    return 0;
}

} // namespace gen_plugin_tables

int main(int argc, char** argv) {
    return gen_plugin_tables::Run(argc, argv);
}
