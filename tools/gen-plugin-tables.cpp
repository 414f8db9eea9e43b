// Builds the data-assistant plug-in's year tables at build time:
//   gen-plugin-tables <out dir> <table list> <settlement structure> <field map table>...
// Writes, UTF-8 with a byte-order mark and CR LF:
//   Ex2022_spis_analiza_txt            the names of the transfer tables, one a line
//   Ex2022_FormNames_txt               the family table ("<table>=<entries>")
//   Ex2022_RozliczenieConsts_inc_pas   the year's form symbols as a constant table of source text
//   Ex2022_<name>_transfer_pas_analiza one per table: "<box>(<label>)= {<analytic>}" per box of its maps
//   Ex2022_Structure_XML               the settlement structure, as it stands
// The build stops on a map named in the list that the field maps do not hold.
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "transfer/year/year_forms.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace gen_plugin_tables {

[[noreturn]] void Fail(const QString& text) {
    std::fprintf(stderr, "gen-plugin-tables: %s\n", text.toUtf8().constData());
    std::exit(1);
}

QByteArray ReadAll(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("nie można odczytać ") + name);
    return f.readAll();
}

void WriteLines(const QString& dir, const QString& name, const QStringList& lines) {
    QSaveFile f(dir + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("nie można zapisać ") + name);
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    f.write(out);
    if (!f.commit())
        Fail(QStringLiteral("nie można zapisać ") + name);
}

// The plug-in's family of a row of the form-name table: copies of one form share a family.
QString PluginFamily(const TFormulNameRecord& r) {
    if (r.Symbol == QLatin1String("USPM2_1"))
        return QStringLiteral("USP2");
    QString f = r.Family;
    if (f == QLatin1String("PITOPBIS"))
        return QStringLiteral("PITOP");
    if (f == QLatin1String("PITDZZ"))
        return QStringLiteral("PITDZ");
    const int u = int(f.lastIndexOf(QLatin1Char('_')));
    if (u > 0) {
        bool ok = false;
        f.mid(u + 1).toInt(&ok);
        if (ok)
            f = f.left(u);
    }
    return f;
}

QString Quote(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QStringList TableLines(const TFieldMap& map) {
    QStringList lines;
    QHash<QString, QString> bySymbol;
    for (const TFieldMapRow& r : map.Rows) {
        switch (r.Kind) {
        case TFieldMapRow::rkBox: {
            QString keys = r.Symbol;
            if (!r.Label.isEmpty() && r.Label != r.Symbol)
                keys += QLatin1Char('(') + r.Label + QLatin1Char(')');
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
            if (!a.isEmpty())
                lines << r.Label + QStringLiteral("= {") + a + QLatin1Char('}');
            break;
        }
        case TFieldMapRow::rkRecord:
            break;
        }
    }
    return lines;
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
    const QStringList spec = QString::fromUtf8(ReadAll(QString::fromLocal8Bit(argv[2]))).split(QLatin1Char('\n'));
    for (QString line : spec) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList w = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (w[0] == QLatin1String("table") && w.size() >= 2) {
            const QString table = pre + w[1] + suffix;
            list << table;
            QStringList rows;
            for (int i = 2; i < w.size(); ++i) {
                const TFieldMap* m = mapByName.value(w[i]);
                if (!m)
                    Fail(QStringLiteral("nieznana mapa pól ") + w[i]);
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
    consts << QStringLiteral("const") << QStringLiteral("  RozliczenieConsts: array[TRyco_%1] of TRycoZubFormConst = (").arg(year);
    for (const TFormulNameRecord& r : cFormulSymbols())
        consts << QStringLiteral("    (index:Ord(%1); Symbol: %2; Caption: %3; Family: %4; FStdSymbol: %5),")
                      .arg(Ryco2022Name(TRyco_2022(r.Index)), Quote(r.Symbol), Quote(r.Caption),
                           Quote(PluginFamily(r)), Quote(r.GetStdSymbol()));
    consts << QStringLiteral("  );");
    WriteLines(out, pre + QStringLiteral("RozliczenieConsts_inc_pas"), consts);

    QSaveFile s(out + QLatin1Char('/') + pre + QStringLiteral("Structure_XML"));
    if (!s.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("nie można zapisać struktury"));
    s.write(ReadAll(QString::fromLocal8Bit(argv[3])));
    if (!s.commit())
        Fail(QStringLiteral("nie można zapisać struktury"));
    return 0;
}

} // namespace gen_plugin_tables

int main(int argc, char** argv) {
    return gen_plugin_tables::Run(argc, argv);
}
