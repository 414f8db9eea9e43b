// Builds the on-screen pages of a form at build time from its field map:
//   gen-formpages <out dir> <field map table> <map name> <form symbol> <print symbol> <title> <pages> <form>
// For each page, <form symbol>S<n>_BG_CF followed by "_SVG" (the drawing, 1500 x 2121 layout units with
// the layers bg, cf, dt and im), "_ZBMP" (packed 300-pixel thumbnail) and "_INFO" (the size in points);
// <form symbol>_CIF (the layout records of the boxes) and <print symbol>_WEP2 (the list of pages).
// Main boxes flow in map order into a grid; a titled section starts where the enclosing model node
// changes (the taxpayer's and the spouse's boxes of one node share it); a sub-box that is a single tick box
// follows its main box, other sub-boxes get no record. Captions,
// kinds and result flags come from the form itself, made through the year's data-transfer set (annexes
// through a parent). The build stops when the pages do not come out as many as told.
// Every main box with sub-boxes gets its stored screen, "FMX" and the digest of the form symbol and its
// analytic path, in the component text the form view reads; <form symbol>_FMXLIST names them.
//   gen-formpages --qrc <qrc file> <screen lists...>
// writes the resource list of every listed screen, for the build to pack.
// A form without model (the receipt) has no field map: given "-" as its table, its rows are its
// wrapper's numbered items, with the captions of the receipt.
//   gen-formpages --subset <out dir> <source form symbol> <form symbol> <form>
// writes <form symbol>_CIF from the records of the source's layout that the form has items for (a hidden
// form drawn on another form's pages).
#include "gen_common.h"
#include "gen_forms.h"

#include "calc/framework/field_layout.h"
#include "calc/framework/form_bases.h"
#include "platform/svglib/bmp_file.h"
#include "ui/controls/fmx_screen_name.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QSvgRenderer>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace gen_formpages {

constexpr double kPageW = 1500, kPageH = 2121, kMargin = 50;
constexpr double kTop = 140, kBottom = kPageH - 110;
constexpr double kTitleH = 46;
constexpr const char* kFont = "DejaVu Sans";

[[noreturn]] void Fail(const QString& Text) {
    std::fprintf(stderr, "gen-formpages: %s\n", Text.toUtf8().constData());
    std::exit(1);
}

// Written under its name in upper case, as resources are looked up.
void SaveFile(const QString& Dir, const QString& Name, const QByteArray& Data) {
    QSaveFile f(Dir + u'/' + Name.toUpper());
    if (!f.open(QIODevice::WriteOnly) || f.write(Data) != Data.size() || !f.commit())
        Fail(QStringLiteral("nie można zapisać %1").arg(Name));
}

struct TRow {
    QString Symbol, Label, Analytic, Parent, Prefix;
    QString Caption; // the map's caption of the box
};

// The page's arrangement the map gives: tables and the form's own sections.
struct TLayout {
    struct TGridRow {
        QString Caption;
        QStringList Symbols;
    };
    struct TGrid {
        QStringList Columns;
        std::vector<TGridRow> Rows;
    };
    std::vector<TGrid> Grids;
    QHash<QString, QString> Sections; // the title of the section a box starts
};

std::vector<TRow> ReadMap(const QString& Path, const QString& MapName, TLayout& Layout) {
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("nie można odczytać pliku %1").arg(Path));
    std::vector<TRow> rows;
    bool in = false;
    QString prefix;
    for (QString line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("map "))) {
            in = line.mid(4).trimmed() == MapName;
            prefix.clear();
            continue;
        }
        if (!in) continue;
        const QStringList c = line.split(u'|');
        if (line.startsWith(QLatin1String("prefix "))) {
            prefix = line.mid(7).trimmed();
        } else if (c[0] == QLatin1String("box")) {
            if (c.size() < 5) Fail(QStringLiteral("błędny wiersz mapy: %1").arg(line));
            rows.push_back({c[1], c[2], prefix + c[3], c[4], prefix, QString()});
        } else if (c[0] == QLatin1String("caption") && c.size() == 3) {
            auto r = std::find_if(rows.begin(), rows.end(), [&](const TRow& x) { return x.Symbol == c[1]; });
            if (r == rows.end()) Fail(QStringLiteral("podpis pola spoza mapy: %1").arg(line));
            r->Caption = c[2].simplified();
        } else if (c[0] == QLatin1String("grid") && c.size() >= 2) {
            Layout.Grids.push_back({c.mid(1), {}});
        } else if (c[0] == QLatin1String("cells") && c.size() >= 3 && !Layout.Grids.empty()) {
            Layout.Grids.back().Rows.push_back({c[1].simplified(), c.mid(2)});
        } else if (c[0] == QLatin1String("section") && c.size() == 3) {
            Layout.Sections.insert(c[1], c[2].simplified());
        }
    }
    if (rows.empty()) Fail(QStringLiteral("mapa %1 nie ma pól").arg(MapName));
    return rows;
}

// The captions of the receipt's items, by the item's name in its analytic.
QString ReceiptCaption(const QString& Name) {
    static const QHash<QString, QString> captions = {
        {QStringLiteral("NazwaPodmiotu"), QStringLiteral("Nazwa podmiotu przyjmującego dokument")},
        {QStringLiteral("IDDokumentu"), QStringLiteral("Numer referencyjny dokumentu")},
        {QStringLiteral("DataDokumentu"), QStringLiteral("Data wpływu dokumentu")},
        {QStringLiteral("SkrotDokumentu_przedPodpisem"), QStringLiteral("Skrót dokumentu przed podpisem")},
        {QStringLiteral("SkrotDokumentu_zPodpisem"), QStringLiteral("Skrót dokumentu z podpisem")},
        {QStringLiteral("StrukturaLogiczna"), QStringLiteral("Struktura logiczna")},
        {QStringLiteral("NrIdentPodmiotu1_nazwa"), QStringLiteral("Rodzaj identyfikatora podmiotu")},
        {QStringLiteral("NrIdentPodmiotu1"), QStringLiteral("Identyfikator podmiotu")},
        {QStringLiteral("NrIdentPodmiotu2_nazwa"), QStringLiteral("Rodzaj identyfikatora drugiego podmiotu")},
        {QStringLiteral("NrIdentPodmiotu2"), QStringLiteral("Identyfikator drugiego podmiotu")},
        {QStringLiteral("UrzadSkarbowy"), QStringLiteral("Urząd skarbowy")},
        {QStringLiteral("StempelCzasu"), QStringLiteral("Stempel czasu")},
        {QStringLiteral("DataWystawieniaUPO"), QStringLiteral("Data wystawienia poświadczenia")},
        {QStringLiteral("ImieNazwiskoPodatnika"), QStringLiteral("Imię i nazwisko podatnika")},
        {QStringLiteral("SymbolZeznania"), QStringLiteral("Symbol zeznania")},
        {QStringLiteral("OkresZeznania"), QStringLiteral("Okres zeznania")},
    };
    return captions.value(Name);
}

// The rows of a form without field map: its numbered items in registration order, as text boxes.
std::vector<TRow> ItemRows(IDataTransferForm* Form) {
    std::vector<TRow> rows;
    for (int i = 0; i < Form->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = Form->GetItem(i);
        if (!item || item->GetnrPola() == 0) continue;
        const QString analytic = item->GetAnalytic();
        const QString prefix = analytic.section(u'.', 0, 0) + u'.';
        const QString name = analytic.section(u'.', 1);
        // An item without a known caption shows its number alone.
        const QString caption = ReceiptCaption(name);
        rows.push_back(
            {item->GetSymbol(), QString(), analytic + QStringLiteral(".Tekst"), QString(), prefix, caption});
    }
    if (rows.empty()) Fail(QStringLiteral("formularz nie ma pól numerowanych"));
    return rows;
}

QString Esc(QString t) {
    // A control character a caption of the model carries has no place in the drawing's text.
    t.removeIf([](QChar c) { return c.unicode() < 0x20; });
    t.replace(u'&', QLatin1String("&amp;"));
    t.replace(u'<', QLatin1String("&lt;"));
    t.replace(u'>', QLatin1String("&gt;"));
    t.replace(u'"', QLatin1String("&quot;"));
    return t;
}

QString Num(double v) {
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The model node a box stands in: its path without the box and its value kind, and without the person, so
// that the taxpayer's and the spouse's boxes of one thing, which alternate in the map, share a section.
QString NodeOf(const QString& Analytic) {
    QStringList s = Analytic.split(u'.');
    s.removeLast();
    if (!s.isEmpty()) s.removeLast();
    s.removeIf(
        [](const QString& p) { return p == QLatin1String("Podatnik") || p == QLatin1String("Malzonek"); });
    return s.join(u'.');
}

// "Podatnik" or "Małżonek" when the box belongs to one of them.
QString PersonOf(const QString& Analytic) {
    const QStringList s = Analytic.split(u'.');
    if (s.contains(QLatin1String("Podatnik"))) return QStringLiteral("Podatnik");
    if (s.contains(QLatin1String("Malzonek"))) return QStringLiteral("Małżonek");
    return {};
}

// A caption that is a name of the model rather than a printed text: one word of joined capitals, digits or
// underscores ("KosztySPIloscStosPracyKraj", "PIT11_PrzychodSP").
bool LooksLikeIdentifier(const QString& Text) {
    if (Text.isEmpty() || Text.contains(u' ')) return false;
    if (Text.contains(u'_')) return true;
    int capitals = 0;
    for (int i = 1; i < Text.size(); ++i)
        if (Text[i].isUpper() && Text[i - 1].isLower()) ++capitals;
    return capitals > 0;
}

// A caption that names another box by its node ("w poz. PITCFC_ZagrJednKontrolOKtorejMowaW") names it by the
// number of that node's first box instead, where a box of the form stands under that node; so does a
// reference of the model to a box by its class ("<poz_TPITO_DarowiznaLimitowanaKrwiodawstwo_id1246>").
QString NumbersForNodeNames(const QString& Caption, const std::vector<TRow>& Rows) {
    static const QRegularExpression name(
        QStringLiteral("\\b[A-Za-z0-9]*(?:[a-z][A-Z]|[A-Za-z0-9]_[A-Za-z])[A-Za-z0-9_]*\\b"));
    static const QRegularExpression reference(QStringLiteral("<poz_T([A-Za-z0-9_]+?)_id[0-9]+>"));
    QString out = Caption;
    out.replace(reference, QStringLiteral("\\1"));
    const QString names = out;
    for (QRegularExpressionMatchIterator it = name.globalMatch(names); it.hasNext();) {
        const QString n = it.next().captured(0);
        for (const TRow& r : Rows)
            if ((u'.' + r.Analytic + u'.').contains(u'.' + n + u'.')) {
                out.replace(n, r.Symbol.section(u'_', 0, 0));
                break;
            }
    }
    return out;
}

// A box's caption of the model on one line; a list's dash that the caption runs on right after a colon
// (":- organizacjom") is spaced out. Quotation marks the model keeps from a longer text (a caption quoted
// whole, "\"... posiada ważną KDR\"", or a closing mark left alone at its end) are not printed.
QString ModelCaption(IDataTransferItem* Item) {
    QString c = Item->Caption().simplified().replace(QStringLiteral(":- "), QStringLiteral(": - "));
    if (c.count(u'"') % 2 == 1) {
        if (c.endsWith(u'"'))
            c.chop(1);
        else if (c.startsWith(u'"'))
            c.remove(0, 1);
    }
    if (c.size() > 1 && c.count(u'"') == 2 && c.startsWith(u'"') && c.endsWith(u'"'))
        c = c.mid(1, c.size() - 2);
    return c.trimmed();
}

// The caption of a table row holding the taxpayer's box and the spouse's: the two captions differ at most in
// the person they name, and the row names both ("przez podatnika / małżonka"); else the taxpayer's caption.
// A box the two name each of its own person ("z poz. 11" against "z poz. 12") keeps the taxpayer's number:
// the row has one text for both columns.
QString PairCaption(const QString& Taxpayer, const QString& Spouse) {
    static const QRegularExpression word(QStringLiteral("^([A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż]+)(.*)$"));
    static const QRegularExpression number(QStringLiteral("^[0-9]+([^0-9A-Za-z]*)$"));
    const QStringList a = Taxpayer.split(u' '), b = Spouse.split(u' ');
    if (a.size() != b.size()) return Taxpayer;
    QStringList out;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) {
            out << a[i];
            continue;
        }
        if (const QRegularExpressionMatch x = number.match(a[i]), y = number.match(b[i]);
            x.hasMatch() && y.hasMatch() && x.captured(1) == y.captured(1)) {
            out << a[i];
            continue;
        }
        const QRegularExpressionMatch x = word.match(a[i]), y = word.match(b[i]);
        if (!x.hasMatch() || !y.hasMatch() || x.captured(2) != y.captured(2) ||
            !x.captured(1).startsWith(QLatin1String("podatni"), Qt::CaseInsensitive) ||
            !y.captured(1).startsWith(QStringLiteral("małżon"), Qt::CaseInsensitive))
            return Taxpayer;
        out << x.captured(1) + QStringLiteral(" / ") + y.captured(1) + x.captured(2);
    }
    return out.join(u' ');
}

// Whose a caption of the model names rather than what: the two halves of a per-person pair.
bool IsPersonCaption(const QString& Caption) {
    const QString c = Caption.toLower();
    return c == QStringLiteral("podatnik") || c == QStringLiteral("małżonek") ||
           c == QStringLiteral("malzonek");
}

// The title of a box's section: the caption of the nearest enclosing node of the form that has one of its
// own (the box tree's captions), not an identifier and not the bare name of a person (the section names
// the person from the boxes it holds).
QString SectionCaption(IDataTransferItem* Item) {
    auto* t = dynamic_cast<TDataTransferItem*>(Item);
    TFormNode* box = t ? t->PFBox() : nullptr;
    if (!box) return {};
    const QString own = box->GetCaption().simplified();
    // The form's own caption is the page's title, not a section's.
    for (TFormNode* p = box->Parent(); p && !dynamic_cast<TFormularz*>(p); p = p->Parent()) {
        const QString c = p->GetCaption().simplified();
        if (!c.isEmpty() && c != own && !LooksLikeIdentifier(c) && !IsPersonCaption(c)) return c;
    }
    return {};
}

// Widths as the page's font draws the text, measured at a large size and scaled.
double TextWidth(const QString& Text, double Size, bool Bold) {
    static const auto metrics = [](bool B) {
        QFont f(QString::fromLatin1(kFont));
        f.setPixelSize(200);
        f.setBold(B);
        return QFontMetricsF(f);
    };
    static const QFontMetricsF normal = metrics(false), bold = metrics(true);
    return (Bold ? bold : normal).horizontalAdvance(Text) * Size / 200;
}

// The lines of a text wrapped at word boundaries to the width (a word longer than a line is split); never
// shortened. A small reserve covers the renderers' own rounding.
QStringList Wrap(const QString& Text, double Width, double Size, bool Bold) {
    const double w = Width * 0.96;
    QStringList lines;
    QString line;
    for (QString word : Text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (TextWidth(joined, Size, Bold) <= w) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line;
        line.clear();
        while (TextWidth(word, Size, Bold) > w) {
            int n = 1;
            while (n < word.size() && TextWidth(word.left(n + 1), Size, Bold) <= w)
                ++n;
            lines << word.left(n);
            word = word.mid(n);
        }
        line = word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

// The number printed for a box: the leading number of its position label ("3" of "3. Nr dok"), a position
// within a part whole ("C.2.11" of box 41: messages name the box so, and its sub-boxes are "C.2.14a"), else
// its symbol.
QString PrintedNumber(const TRow& Row) {
    static const QRegularExpression lead(QStringLiteral("^[0-9]+[a-z]?(?:\\.[0-9]+)?"));
    static const QRegularExpression part(QStringLiteral("^[A-Z](?:\\.[0-9]+)+[a-z]?$"));
    const QString label = Row.Label.simplified();
    if (part.match(label).hasMatch()) return label;
    const QRegularExpressionMatch m = lead.match(label);
    return m.hasMatch() ? m.captured(0) : Row.Symbol;
}

enum class TKind { Option, Typed, Result, Memo };

struct TCell {
    TRow Row;
    TKind Kind = TKind::Typed;
    // The number printed before the caption ("158a" for box 258 where the map gives the form's label);
    // empty for a tick box, whose caption is the sentence it affirms.
    QString Number;
    QString Caption;
    int MaxLength = 0;
    bool Strike = false;
    double W = 350;
};

struct TPage {
    QString Bg, Cf, Dt;
    std::vector<TCIFRecord> Records;
    // The sections whose title stands on the page, with the title's top, and the end of what it holds.
    std::vector<std::pair<int, double>> Sections;
    double Bottom = kTop;
};

constexpr double kTextSize = 17, kLineStep = 21, kHeadSize = 22, kHeadStep = 28;
constexpr double kOption = 30;

class TWriter {
public:
    TWriter(QString Title, QString Symbol, int Pages, bool FooterBox, int BreakBefore = -1)
        : FTitle(std::move(Title)), FSymbol(std::move(Symbol)), FPlanned(Pages), FFooterBox(FooterBox),
          FBreakBefore(BreakBefore) {}

    // Ends the layout: the last row and a title without rows are drawn.
    void Finish() {
        Flush();
        if (!FPending.isEmpty()) Pending(0);
    }
    int PageCount() const { return int(FPages.size()); }

    // A last page filled less than a quarter deep reads as a leftover (the signatures alone on a page) when
    // the last section that starts lower on the page before would fit on it as well: that section, to start
    // on a new page instead; -1 when the pages stand as they are.
    int LeftoverBreak() const {
        if (FPages.size() < 2 || FY - kTop > (kBottom - kTop) / 4) return -1;
        const TPage& before = FPages[FPages.size() - 2];
        for (auto s = before.Sections.rbegin(); s != before.Sections.rend(); ++s)
            if (s->second > kTop + 1)
                return before.Bottom - s->second + FY - kTop <= kBottom - kTop ? s->first : -1;
        return -1;
    }

    // A section's title stands with the first row after it: it is drawn when that row is, on the row's page.
    void Section(const QString& Title) {
        Flush();
        if (!FPending.isEmpty()) Pending(0);
        FPending = Title;
        FPendingNo = ++FSections;
    }

    // The number and caption of a choice above its options, kept on the page of the options' first row.
    void Heading(const QString& Number, const QString& Caption) {
        Flush();
        const QString number = Number + QStringLiteral(". ");
        const double indent = TextWidth(number, kTextSize, true);
        const QStringList lines = Wrap(Caption, kPageW - 2 * kMargin - 16 - indent, kTextSize, false);
        const double h = 14 + lines.size() * kLineStep;
        Pending(h + 56);
        if (FY + h + 56 > kBottom) NewPage();
        TPage& p = Page();
        p.Cf += Frame(kMargin, FY, kPageW - 2 * kMargin, h);
        p.Cf += Text(kMargin + 8, FY + 22, kTextSize, true, number);
        for (int i = 0; i < lines.size(); ++i)
            p.Cf += Text(kMargin + 8 + indent, FY + 22 + i * kLineStep, kTextSize, false, lines[i]);
        FY += h;
    }

    // A strip the form view covers with its own label; the page carries the same label, which is what
    // printing shows, unless the label says something only the view knows (then the printed strip is blank).
    void Rectangle(const QString& Symbol, const QString& Label, bool Printed = true) {
        Flush();
        Pending(50);
        if (Printed) Page().Cf += Text(kMargin + 5, FY + 29, kHeadSize, true, Label);
        TCIFRecord r;
        r.PageNR = FPage;
        r.Symbol = Symbol;
        r.Rectangle = true;
        r.PosX = float(kMargin), r.PosY = float(FY), r.Width = float(kPageW - 2 * kMargin), r.Height = 40;
        Page().Records.push_back(r);
        FY += 46;
    }

    // Boxes flow left to right; a row's boxes share the height of its tallest.
    void Add(const TCell& c) {
        double used = 0;
        for (const TCell& o : FRow)
            used += o.W;
        if (used + c.W > kPageW - 2 * kMargin + 0.01) Flush();
        FRow.push_back(c);
    }

    // A table: the column captions once as its header, each row's caption once at its left, each cell only
    // its box's number (an empty symbol leaves the cell blank). The header stands again on a new page.
    struct TGridRow {
        QString Caption;
        std::vector<const TCell*> Cells;
    };
    void Grid(const QStringList& Columns, const std::vector<TGridRow>& Rows) {
        Flush();
        const int n = int(Columns.size());
        const double colW = std::min(350.0, std::floor((kPageW - 2 * kMargin - 400) / n));
        const double capW = kPageW - 2 * kMargin - n * colW;
        std::vector<QStringList> heads;
        double headH = 0;
        for (const QString& c : Columns) {
            heads.push_back(Wrap(c, colW - 16, 16, true));
            headH = std::max(headH, 16 + heads.back().size() * 20.0);
        }
        const auto header = [&] {
            TPage& p = Page();
            for (int i = 0; i < n; ++i) {
                const double x = kMargin + capW + i * colW;
                p.Bg +=
                    QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#eef2f6\"/>\n")
                        .arg(Num(x), Num(FY), Num(colW), Num(headH));
                p.Cf += Frame(x, FY, colW, headH);
                for (int l = 0; l < heads[size_t(i)].size(); ++l)
                    p.Cf += Text(x + 8, FY + 22 + l * 20, 16, true, heads[size_t(i)][l]);
            }
            FY += headH;
        };
        Pending(headH + (Rows.empty()
                             ? 0
                             : std::max(84.0, 16 + Wrap(Rows[0].Caption, capW - 16, kTextSize, false).size() *
                                                       kLineStep)));
        header();
        for (const TGridRow& row : Rows) {
            const QStringList lines = Wrap(row.Caption, capW - 16, kTextSize, false);
            const double h = std::max(84.0, 16 + lines.size() * kLineStep);
            if (FY + h > kBottom) {
                NewPage();
                header();
            }
            TPage& p = Page();
            p.Cf += Frame(kMargin, FY, capW, h);
            for (int l = 0; l < lines.size(); ++l)
                p.Cf += Text(kMargin + 8, FY + 22 + l * kLineStep, kTextSize, false, lines[l]);
            for (int i = 0; i < n; ++i) {
                const double x = kMargin + capW + i * colW;
                const TCell* c = i < int(row.Cells.size()) ? row.Cells[size_t(i)] : nullptr;
                if (!c) {
                    p.Bg += QStringLiteral(
                                "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#f2f2f2\"/>\n")
                                .arg(Num(x), Num(FY), Num(colW), Num(h));
                    p.Cf += Frame(x, FY, colW, h);
                    continue;
                }
                TCell own = *c;
                own.Caption.clear();
                own.W = colW;
                Draw(own, x, FY, h);
            }
            FY += h;
        }
    }

    void Write(const QString& OutDir, const QString& PrintSymbol) {
        Finish();
        if (int(FPages.size()) != FPlanned)
            Fail(QStringLiteral("formularz %1 zajmuje %2 stron, a tabela podaje %3")
                     .arg(FSymbol)
                     .arg(FPages.size())
                     .arg(FPlanned));
        if (!QDir().mkpath(OutDir)) Fail(QStringLiteral("nie można utworzyć folderu %1").arg(OutDir));
        QByteArray cif = "1500,2121\r\n";
        QString wepList, wepDefs;
        const int n = int(FPages.size());
        for (int i = 0; i < n; ++i) {
            TPage& p = FPages[size_t(i)];
            Chrome(p, i, n);
            const QString base = QStringLiteral("%1S%2_BG_CF").arg(FSymbol).arg(i + 1);
            const QByteArray svg = Svg(p).toUtf8();
            Save(OutDir, base + QStringLiteral("_SVG"), svg);
            Save(OutDir, base + QStringLiteral("_INFO"),
                 QStringLiteral("[%1]\r\nSVGWidth=595.28\r\nSVGHeight=841.89\r\n").arg(base).toLatin1());
            Save(OutDir, base + QStringLiteral("_ZBMP"), Thumbnail(svg));
            for (const TCIFRecord& r : p.Records) {
                QByteArray line;
                if (!gen_common::ToCp1250(r.GetAsString(), line))
                    Fail(QStringLiteral("znak spoza strony kodowej 1250"));
                cif += line + "\r\n";
            }
            wepList += (i ? QStringLiteral(",") : QString()) + QStringLiteral("S%1,%2").arg(i + 1).arg(i);
            wepDefs += QStringLiteral("<PAGEDEF ID=\"S%1\"><RES>%2</RES></PAGEDEF>").arg(i + 1).arg(base);
        }
        Save(OutDir, FSymbol + QStringLiteral("_CIF"), cif);
        Save(OutDir, PrintSymbol.toUpper() + QStringLiteral("_WEP2"),
             (QStringLiteral("<WEP><DP>") + wepList + QStringLiteral("</DP>") + wepDefs +
              QStringLiteral("</WEP>"))
                 .toUtf8());
    }

private:
    TPage& Page() {
        if (FPages.empty()) NewPage();
        return FPages.back();
    }
    void NewPage() {
        if (!FPages.empty()) FPages.back().Bottom = FY;
        FPages.emplace_back();
        FPage = int(FPages.size()) - 1;
        FY = kTop;
    }
    static QString NumberText(const TCell& c) {
        return c.Number.isEmpty()
                   ? QString()
                   : c.Number + (c.Number.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". "));
    }
    // The caption's lines: beside a tick box, or after the box's number (the lines hang under the first).
    static QStringList CaptionLines(const TCell& c, double W) {
        if (c.Kind == TKind::Option) return Wrap(c.Caption, W - kOption - 30, kTextSize, false);
        return Wrap(c.Caption, W - 16 - TextWidth(NumberText(c), kTextSize, true), kTextSize, false);
    }
    static double Height(const TCell& c) {
        const int lines = int(CaptionLines(c, c.W).size());
        if (c.Kind == TKind::Option) return std::max(56.0, 20 + lines * kLineStep);
        const double entry = c.Kind == TKind::Memo ? 130 : 48;
        return 22 + std::max(0, lines - 1) * kLineStep + entry + 14;
    }
    void Flush() {
        if (FRow.empty()) return;
        double h = 0;
        for (const TCell& c : FRow)
            h = std::max(h, Height(c));
        Pending(h);
        if (FY + h > kBottom) NewPage();
        double x = kMargin;
        for (const TCell& c : FRow) {
            Draw(c, x, FY, h);
            x += c.W;
        }
        FY += h;
        FRow.clear();
    }
    // The pending section title, on a new page when it and the Next units after it do not fit.
    void Pending(double Next) {
        if (FPending.isEmpty()) {
            if (FY + Next > kBottom) NewPage();
            return;
        }
        const QStringList lines = Wrap(FPending, kPageW - 2 * kMargin - 20, kHeadSize, true);
        const double h = 18 + lines.size() * kHeadStep;
        if (FY + h + Next > kBottom || (FPendingNo == FBreakBefore && FY > kTop)) NewPage();
        TPage& p = Page();
        p.Sections.emplace_back(FPendingNo, FY);
        p.Bg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#dfe6ee\"/>\n")
                    .arg(Num(kMargin), Num(FY), Num(kPageW - 2 * kMargin), Num(h));
        for (int i = 0; i < lines.size(); ++i)
            p.Cf += Text(kMargin + 10, FY + 31 + i * kHeadStep, kHeadSize, true, lines[i]);
        FY += h;
        FPending.clear();
    }
    static QString Frame(double x, double y, double w, double h) {
        return QStringLiteral(
                   "<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"#000000\" "
                   "stroke-width=\"1.5\"/>\n")
            .arg(Num(x), Num(y), Num(w), Num(h));
    }
    // One box in its frame of the given height: the caption at the top, the entry at the bottom.
    void Draw(const TCell& c, double x, double y, double H) {
        TPage& p = Page();
        p.Cf += Frame(x, y, c.W, H);
        TCIFRecord r;
        r.PageNR = FPage;
        r.Symbol = c.Row.Symbol;
        const QStringList lines = CaptionLines(c, c.W);
        if (c.Kind == TKind::Option) {
            const double s = kOption, sx = x + 10, sy = y + (H - s) / 2;
            p.Dt += QStringLiteral("<path d=\"m%1 %2h%3\"/><path d=\"m%1 %4h%3\"/><path d=\"m%1 %2v%3\"/>"
                                   "<path d=\"m%5 %2v%3\"/>\n")
                        .arg(Num(sx), Num(sy), Num(s), Num(sy + s), Num(sx + s));
            const double top = y + (H - lines.size() * kLineStep) / 2 + 15;
            for (int i = 0; i < lines.size(); ++i)
                p.Cf += Text(sx + s + 10, top + i * kLineStep, kTextSize, false, lines[i]);
            r.PosX = float(sx), r.PosY = float(sy), r.Width = r.Height = float(s);
            r.Zaznaczenie = !c.Strike;
        } else {
            const QString number = NumberText(c);
            const double indent = TextWidth(number, kTextSize, true);
            p.Cf += Text(x + 8, y + 22, kTextSize, true, number);
            for (int i = 0; i < lines.size(); ++i)
                p.Cf += Text(x + 8 + indent, y + 22 + i * kLineStep, kTextSize, false, lines[i]);
            const double ux = x + (c.Kind == TKind::Result ? 40 : 12), uy = y + H - 14,
                         uw = x + c.W - 12 - ux;
            p.Dt += QStringLiteral("<path d=\"m%1 %2h%3\"/>\n").arg(Num(ux), Num(uy), Num(uw));
            if (c.Kind == TKind::Result) p.Dt += Text(x + 12, uy - 4, 26, true, QStringLiteral("="));
            const double eh = c.Kind == TKind::Memo ? 130 - 10 : 36;
            r.PosY = float(uy - eh), r.Height = float(eh);
            if (c.Kind == TKind::Typed) {
                r.PosX = float(ux), r.Width = float(uw), r.UnderLine = true;
            } else {
                // The field narrows these by 7 on each side: they then sit on the underline.
                r.PosX = float(ux - 7), r.Width = float(uw + 14);
            }
            if (c.Kind == TKind::Memo) r.MaxLines = 4;
            r.MaxLength = c.MaxLength;
        }
        p.Records.push_back(r);
    }
    static QString Text(double x, double y, double size, bool bold, const QString& t) {
        return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3px\" font-family=\"%4\" "
                              "font-weight=\"%5\">%6</text>\n")
            .arg(Num(x), Num(y), Num(size), QLatin1String(kFont),
                 bold ? QLatin1String("bold") : QLatin1String("normal"), Esc(t));
    }
    // Symbol, version and page number above, footer boxes below.
    void Chrome(TPage& p, int Index, int Count) {
        const qsizetype us = FSymbol.lastIndexOf(u'_');
        const QString page = QStringLiteral("Strona %1/%2").arg(Index + 1).arg(Count);
        p.Cf += Text(kMargin, 80, 52, true, FTitle) +
                Text(kMargin + TextWidth(FTitle, 52, true) + 14, 80, 28, false,
                     QStringLiteral("(%1)").arg(us >= 0 ? FSymbol.mid(us + 1) : QString())) +
                Text(kPageW - kMargin - TextWidth(page, 22, false) - 4, 80, 22, false, page);
        p.Cf += QStringLiteral("<path d=\"M%1 104H%2\" stroke=\"#000000\" stroke-width=\"3\"/>\n")
                    .arg(Num(kMargin), Num(kPageW - kMargin));
        p.Cf += QStringLiteral("<path d=\"M%1 %3H%2\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n")
                    .arg(Num(kMargin), Num(kPageW - kMargin), Num(kPageH - 96));
        // The footer box stands only on the pages of a form that has one: else it would show unbound.
        if (FFooterBox) {
            TCIFRecord footer;
            footer.PageNR = Index;
            footer.Symbol = QStringLiteral("700");
            footer.PosX = float(kMargin), footer.PosY = float(kPageH - 86), footer.Width = 900,
            footer.Height = 30;
            p.Records.push_back(footer);
        }
        TCIFRecord label;
        label.PageNR = Index;
        label.Stopka = true;
        label.PosX = float(kPageW - kMargin - 460), label.PosY = float(kPageH - 86), label.Width = 460,
        label.Height = 30;
        p.Records.push_back(label);
    }
    static QString Svg(const TPage& p) {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"595.28pt\" height=\"841.89pt\" "
                   "viewBox=\"0 0 1500 2121\">\n"
                   "<defs><clipPath id=\"clipPath1240\"><path d=\"M0 0H1500V2121H0Z\"/></clipPath></defs>\n"
                   "<g id=\"bg\">\n<rect x=\"0\" y=\"0\" width=\"1500\" height=\"2121\" "
                   "fill=\"#ffffff\"/>\n") +
               p.Bg +
               QStringLiteral("</g>\n<g id=\"cf\" clip-path=\"url(#clipPath1240)\" fill=\"#000000\">\n") +
               p.Cf +
               QStringLiteral("</g>\n<g id=\"dt\" stroke-dasharray=\"3,3\" stroke=\"#404040\" "
                              "stroke-width=\"1.5\" fill=\"none\">\n") +
               p.Dt + QStringLiteral("</g>\n<g id=\"im\"/>\n</svg>\n");
    }
    static QByteArray Thumbnail(const QByteArray& Svg) {
        QSvgRenderer r(Svg);
        QImage img(300, int(300 * kPageH / kPageW + 0.5), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter painter(&img);
            painter.setRenderHint(QPainter::Antialiasing);
            r.render(&painter, QRectF(0, 0, img.width(), img.height()));
        }
        const QByteArray bmp = svglib::BmpFile(img);
        uLongf size = compressBound(uLong(bmp.size()));
        QByteArray packed(int(size), '\0');
        if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                      reinterpret_cast<const Bytef*>(bmp.constData()), uLong(bmp.size()), 9) != Z_OK)
            Fail(QStringLiteral("nie można spakować miniatury"));
        packed.truncate(int(size));
        return QByteArray("ziP\x01", 4) + packed;
    }
    static void Save(const QString& Dir, const QString& Name, const QByteArray& Data) {
        SaveFile(Dir, Name, Data);
    }

    QString FTitle, FSymbol;
    int FPlanned;
    bool FFooterBox;
    std::vector<TPage> FPages;
    std::vector<TCell> FRow;
    QString FPending;
    int FPendingNo = -1, FSections = -1, FBreakBefore;
    int FPage = 0;
    double FY = kTop;
};

bool IsIdentifier(const QString& Analytic) {
    return !Analytic.contains(QLatin1String("Skreslenie")) &&
           (Analytic.contains(QLatin1String(".NumerID.")) || Analytic.contains(QLatin1String(".PESEL.")) ||
            Analytic.contains(QLatin1String(".NIP.")));
}

bool IsLongText(const QString& Analytic) {
    return Analytic.contains(QLatin1String("Uzasadnienie")) || Analytic.contains(QLatin1String("Opis"));
}

// ----- stored screens of the boxes with sub-boxes -----

// A string value of the component text: printable ASCII in quotes (a quote doubled), every other
// character as # and its code; pieces of up to 64 characters.
QStringList FMXStringPieces(const QString& Text) {
    QStringList pieces;
    QString piece;
    int length = 0;
    bool quoted = false;
    const auto flush = [&] {
        if (quoted) piece += u'\'';
        if (!piece.isEmpty()) pieces << piece;
        piece.clear();
        length = 0;
        quoted = false;
    };
    for (QChar c : Text) {
        if (length >= 64) flush();
        const ushort u = c.unicode();
        if (u >= 32 && u < 127) {
            if (!quoted) piece += u'\'', quoted = true;
            piece += c == u'\'' ? QStringLiteral("''") : QString(c);
        } else {
            if (quoted) piece += u'\'', quoted = false;
            piece += u'#' + QString::number(u);
        }
        ++length;
    }
    flush();
    if (pieces.isEmpty()) pieces << QStringLiteral("''");
    return pieces;
}

class TScreenText {
public:
    void Open(const QString& Head) { Line(Head), ++FLevel; }
    void Close() { --FLevel, Line(QStringLiteral("end")); }
    void Value(const QString& Path, const QString& Value) { Line(Path + QStringLiteral(" = ") + Value); }
    void Number(const QString& Path, double Value) { this->Value(Path, QString::number(Value, 'f', 18)); }
    // A long value starts on the next line, two spaces further in, its pieces joined with " +".
    void String(const QString& Path, const QString& Text) {
        const QStringList pieces = FMXStringPieces(Text);
        if (pieces.size() == 1) return Value(Path, pieces[0]);
        Line(Path + QStringLiteral(" = "));
        ++FLevel;
        for (int i = 0; i < pieces.size(); ++i)
            Line(pieces[i] + (i + 1 < pieces.size() ? QStringLiteral(" +") : QString()));
        --FLevel;
    }
    void Bounds(double X, double Y, double W, double H) {
        Number(QStringLiteral("Position.X"), X);
        Number(QStringLiteral("Position.Y"), Y);
        Number(QStringLiteral("Size.Width"), W);
        Number(QStringLiteral("Size.Height"), H);
        Value(QStringLiteral("Size.PlatformDefault"), QStringLiteral("False"));
    }
    QByteArray Text() const { return FText.toLatin1(); }

private:
    void Line(const QString& Text) { FText += QString(2 * FLevel, u' ') + Text + QStringLiteral("\r\n"); }
    QString FText;
    int FLevel = 0;
};

constexpr double kScreenW = 713, kLineH = 17, kCharW = 7.2;

// Lines of a wrapped label text of that width, by an average character width; each of its own lines wraps
// apart, and a wrapped line leaves the end of its last word's room unused.
int Lines(const QString& Text, double Width) {
    int lines = 0;
    for (const QString& line : Text.split(u'\n')) {
        const double chars = line.size() * kCharW;
        lines += chars <= Width ? 1 : int(std::ceil(chars * 1.15 / Width));
    }
    return std::max(1, lines);
}

// A check box's caption keeps its own lines (an empty one between paragraphs), each line's blanks simplified.
QString CaptionLines(const QString& Text) {
    QStringList lines;
    for (const QString& line :
         QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        lines << line.simplified();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines.join(u'\n');
}

// A sub-box's caption as the page prints one: the map's, else the model's (a choice's from its node), with
// the boxes it names by their numbers; an identifier is never shown.
QString SubCaption(IDataTransferItem* Sub, const std::vector<TRow>& Rows) {
    for (const TRow& r : Rows)
        if (!r.Caption.isEmpty() && r.Analytic == Sub->GetAnalytic()) return r.Caption;
    QString c = ModelCaption(Sub);
    if (c.isEmpty())
        if (auto* t = dynamic_cast<TDataTransferItem*>(Sub); t && t->PFBox())
            c = t->PFBox()->GetCaption().simplified();
    if (LooksLikeIdentifier(c)) return {};
    return NumbersForNodeNames(c, Rows);
}

// One label, then an edit (amounts in the currency form) or a check box with the sub-box's caption; a
// choice group gets its label only, its options follow as check boxes, the group's number before the first
// of them when no label of the group stands above (the options of a box that has nothing else, each).
QByteArray ScreenOf(IDataTransferItem* Main, const QSet<QString>& OnPage, const std::vector<TRow>& Rows) {
    TScreenText t;
    t.Open(QStringLiteral("object FMXEditorScheme1: TFMXEditorScheme"));
    QList<std::function<void()>> children;
    double y = 10;
    int tab = 0;
    const auto label = [&](double X, double Y, double W, double H, const QString& Text) {
        children << [=, &t, &tab] {
            t.Open(QStringLiteral("object TFMXEditorLabel"));
            t.Value(QStringLiteral("StyledSettings"), QStringLiteral("[]"));
            t.Value(QStringLiteral("HitTest"), QStringLiteral("True"));
            t.Bounds(X, Y, W, H);
            t.String(QStringLiteral("Text"), Text);
            t.Value(QStringLiteral("TabOrder"), QString::number(tab++));
            t.Close();
        };
    };
    // Options of one box ("E.1.5b_1" … "E.1.5b_12", the boxes on the page left out) are listed in the order
    // of their numbers, each under the box's printed number.
    static const QRegularExpression option(QStringLiteral("^(.+)_(\\d+)$"));
    const auto symbolOf = [](IDataTransferItem* Sub) {
        return Sub->GetUserSymbol().isEmpty() ? Sub->GetSymbol() : Sub->GetUserSymbol();
    };
    std::vector<TIntfPtr<IDataTransferItem>> subs;
    for (int i = 0; i < Main->SubfieldCount(); ++i)
        if (TIntfPtr<IDataTransferItem> sub = Main->GetSubField(i);
            sub && !OnPage.contains(sub->GetAnalytic()))
            subs.push_back(sub);
    QString common;
    bool options = !subs.empty();
    for (const TIntfPtr<IDataTransferItem>& sub : subs) {
        const QRegularExpressionMatch m = option.match(symbolOf(sub.Get()));
        if (!m.hasMatch() || (!common.isEmpty() && m.captured(1) != common)) options = false;
        if (m.hasMatch() && common.isEmpty()) common = m.captured(1);
    }
    if (options)
        std::stable_sort(subs.begin(), subs.end(), [&](const auto& A, const auto& B) {
            return option.match(symbolOf(A.Get())).captured(2).toInt() <
                   option.match(symbolOf(B.Get())).captured(2).toInt();
        });
    QSet<QString> numbered; // the numbers a label already shows
    for (const TIntfPtr<IDataTransferItem>& sub : subs) {
        const int type = int(sub->DataType()) & 0x7F;
        // An option ("53b_1") stands under its choice's number ("53b").
        const QString symbol = options ? common : symbolOf(sub.Get()).section(u'_', 0, 0);
        const QString caption = type == dtt_Bool ? CaptionLines(sub->Caption()) : SubCaption(sub.Get(), Rows);
        const QString analytic = u'{' + sub->GetAnalytic() + u'}';
        double h = kLineH;
        if (type == dtt_Bool) {
            h = std::max(19.0, Lines(caption, 610) * kLineH);
            if (options || !numbered.contains(symbol)) label(10, y, 56, kLineH, symbol + u'.');
            children << [=, &t, &tab] {
                t.Open(QStringLiteral("object TFMXEditorCheckBox"));
                t.Bounds(70, y, 630, h);
                t.Value(QStringLiteral("TabOrder"), QString::number(tab++));
                t.String(QStringLiteral("Text"), caption);
                t.Value(QStringLiteral("TextSettings.WordWrap"), QStringLiteral("True"));
                t.String(QStringLiteral("AnalysisClassName"), analytic);
                t.Close();
            };
        } else if (type == dtt_Bits) {
            const QString text = caption.isEmpty() ? symbol + u'.' : symbol + QStringLiteral(". ") + caption;
            h = Lines(text, 690) * kLineH;
            label(10, y, 690, h, text);
        } else {
            const QString text = caption.isEmpty() ? symbol + u'.' : symbol + QStringLiteral(". ") + caption;
            h = Lines(text, 470) * kLineH;
            label(10, y, 470, h, text);
            h = std::max(h, 22.0);
            children << [=, &t, &tab] {
                t.Open(QStringLiteral("object TFMXEditorEdit"));
                t.Value(QStringLiteral("Touch.InteractiveGestures"), QStringLiteral("[LongTap, DoubleTap]"));
                t.Value(QStringLiteral("TabOrder"), QString::number(tab++));
                t.Bounds(500, y, 200, 22);
                t.String(QStringLiteral("AnalysisClassName"), analytic);
                t.Value(QStringLiteral("EditType"),
                        type == dtt_Currency ? QStringLiteral("etCurrency") : QStringLiteral("etText"));
                t.Close();
            };
        }
        numbered.insert(symbol);
        y += h + 8;
    }
    // Room for the tool buttons the scheme makes at its bottom right.
    t.Bounds(0, 0, kScreenW, std::ceil(y + 10 + 22 + 10));
    t.Value(QStringLiteral("StyleLookup"), QStringLiteral("'FMXEditorScheme1Style1'"));
    t.Value(QStringLiteral("TabOrder"), QStringLiteral("0"));
    t.String(QStringLiteral("AnalysisClassName"), u'{' + Main->GetAnalytic() + u'}');
    t.String(QStringLiteral("Title"), QStringLiteral("Podpola do poz. $"));
    for (const auto& c : children)
        c();
    t.Close();
    return t.Text();
}

// The packing list of the screens in the lists, for the resource compiler.
int WriteScreensQrc(const QString& QrcFile, const QStringList& Lists) {
    QByteArray qrc = "<RCC>\n<qresource prefix=\"/rc\">\n";
    for (const QString& list : Lists) {
        QFile f(list);
        if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("nie można odczytać pliku %1").arg(list));
        for (const QByteArray& name : f.readAll().split('\n'))
            if (!name.trimmed().isEmpty())
                qrc += "<file alias=\"" + name.trimmed() + "\">" + name.trimmed() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    QSaveFile out(QrcFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size() || !out.commit())
        Fail(QStringLiteral("nie można zapisać %1").arg(QrcFile));
    return 0;
}

// The layout of a hidden form drawn on the source form's pages: the page size and every record of the source
// whose box the form has, the footer's label included.
int WriteSubsetCif(const QString& OutDir, const QString& Source, const QString& Symbol, const QString& Kind) {
    QFile f(OutDir + u'/' + Source.toUpper() + QStringLiteral("_CIF"));
    if (!f.open(QIODevice::ReadOnly)) Fail(QStringLiteral("nie można odczytać układu %1").arg(Source));
    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferForm> form;
    try {
        form = gen_forms::MakeForm(set.Get(), Kind);
    } catch (const ERycoError& e) {
        Fail(e.Message());
    }
    if (!form) Fail(QStringLiteral("nie można utworzyć formularza"));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QByteArray cif;
    int kept = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty()) continue;
        if (i == 0) {
            cif += line + "\r\n";
            continue;
        }
        const QString text = QString::fromLatin1(line);
        const QString symbol = TCIFRecord::GetSymbol(text);
        if (TCIFRecord::IsStopka(text) || (!symbol.isEmpty() && form->FindItem(symbol))) {
            cif += line + "\r\n";
            kept += !symbol.isEmpty();
        }
    }
    if (kept == 0) Fail(QStringLiteral("układ %1 nie ma pól formularza %2").arg(Source, Symbol));
    SaveFile(OutDir, Symbol + QStringLiteral("_CIF"), cif);
    return 0;
}

} // namespace gen_formpages

int main(int argc, char** argv) {
    using namespace gen_formpages;
    if (argc >= 3 && std::string(argv[1]) == "--qrc") {
        QStringList lists;
        for (int i = 3; i < argc; ++i)
            lists << QString::fromLocal8Bit(argv[i]);
        return WriteScreensQrc(QString::fromLocal8Bit(argv[2]), lists);
    }
    if (argc == 6 && std::string(argv[1]) == "--subset") {
        QGuiApplication app(argc, argv);
        return WriteSubsetCif(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    }
    if (argc != 9) {
        std::fprintf(stderr, "usage: gen-formpages <out dir> <field map table> <map name> <form symbol> "
                             "<print symbol> <title> <pages> <form>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString mapName = QString::fromLocal8Bit(argv[3]);
    const bool fromItems = QString::fromLocal8Bit(argv[2]) == QLatin1String("-");
    std::vector<TRow> rows;
    TLayout layout;
    if (!fromItems) rows = ReadMap(QString::fromLocal8Bit(argv[2]), mapName, layout);

    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferForm> form;
    try {
        form = gen_forms::MakeForm(set.Get(), QString::fromLocal8Bit(argv[8]));
    } catch (const ERycoError& e) {
        Fail(e.Message());
    }
    if (!form) Fail(QStringLiteral("nie można utworzyć formularza"));
    if (fromItems) rows = ItemRows(form.Get());

    const bool footerBox =
        std::any_of(rows.begin(), rows.end(), [](const TRow& r) { return r.Symbol == QLatin1String("700"); });
    const QString kind = QString::fromLocal8Bit(argv[8]);
    // The payer's description block of the information forms.
    const bool payerBlock = kind == QLatin1String("PIT11") || kind == QLatin1String("PIT11W28") ||
                            kind == QLatin1String("PIT8C") || kind == QLatin1String("PIT40A11A");
    const QString payerLabel = kind == QLatin1String("PIT8C") ? QStringLiteral("7-9. Opis składającego")
                               : kind != QLatin1String("PIT40A11A") ? QStringLiteral("8-10. Opis płatnika")
                               : QString::fromLocal8Bit(argv[4]) == QLatin1String("P40A_21")
                                   ? QStringLiteral("8-9. Opis płatnika")
                                   : QStringLiteral("7-9. Opis płatnika");
    // The strip the form view labels "Nie wypełniam danych małżonka" stands above the spouse's box that
    // holds that choice.
    QStringList spouseStrip;
    for (const TRow& r : rows)
        if (!r.Parent.isEmpty() && r.Analytic.contains(QLatin1String("NieWypelniamDanychMalzonka")))
            spouseStrip << r.Parent;
    // Sub-boxes are shown by their main box; the footer box stands on every page already. The boxes follow
    // the form's numbering; a box without a number of its own keeps its place after the one before it.
    std::vector<const TRow*> boxes;
    for (const TRow& r : rows)
        if (r.Parent.isEmpty() && r.Symbol != QLatin1String("700")) boxes.push_back(&r);
    {
        std::vector<std::pair<int, const TRow*>> keyed;
        int last = 0;
        for (const TRow* r : boxes) {
            static const QRegularExpression lead(QStringLiteral("^[0-9]+"));
            const QRegularExpressionMatch m =
                lead.match(r->Label.isEmpty() ? r->Symbol : r->Label.simplified());
            if (m.hasMatch()) last = m.captured(0).toInt();
            keyed.emplace_back(last, r);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            boxes[i] = keyed[i].second;
    }
    std::vector<TCell> cells(boxes.size());
    QHash<QString, size_t> index;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TRow& r = *boxes[i];
        index.insert(r.Symbol, i);
        TIntfPtr<IDataTransferItem> item = form->FindItem(r.Symbol);
        if (!item) Fail(QStringLiteral("pole %1 mapy %2 nie występuje w formularzu").arg(r.Symbol, mapName));
        TCell& c = cells[i];
        c.Row = r;
        c.Number = PrintedNumber(r);
        if (fromItems) {
            // A receipt's item is a plain text value: no caption of its own, nothing computed.
            c.Caption = r.Caption;
            c.Kind = TKind::Typed;
            c.W = 700;
            continue;
        }
        // The map's caption of the box, else the model's; an identifier is never shown.
        c.Caption = r.Caption;
        if (c.Caption.isEmpty()) {
            c.Caption = ModelCaption(item.Get());
            if (LooksLikeIdentifier(c.Caption)) c.Caption.clear();
            c.Caption = NumbersForNodeNames(c.Caption, rows);
        }
        const int type = int(item->DataType()) & 0x7F;
        if (type == dtt_Bool) {
            c.Kind = TKind::Option;
            c.Number.clear();
            c.Strike = r.Analytic.contains(QLatin1String("Skreslenie"));
            c.W = 350;
        } else if (item->IsResultField()) {
            c.Kind = TKind::Result;
        } else if (type == dtt_Text && IsLongText(r.Analytic)) {
            c.Kind = TKind::Memo;
            c.W = 1400;
        } else {
            c.Kind = TKind::Typed;
        }
        if (c.Kind != TKind::Option && c.Kind != TKind::Memo && type == dtt_Text) c.W = 700;
        if (IsIdentifier(r.Analytic)) c.MaxLength = 11;
    }
    // The options of a choice follow a heading with the choice's number and caption ("6a. Rodzaj korekty"),
    // as the form prints the box they belong to; the options themselves show no number.
    std::vector<std::pair<QString, QString>> headings(boxes.size());
    if (!fromItems) {
        TFormNode* last = nullptr;
        for (size_t i = 0; i < boxes.size(); ++i) {
            TIntfPtr<IDataTransferItem> item = form->FindItem(boxes[i]->Symbol);
            auto* t = dynamic_cast<TDataTransferItem*>(item.Get());
            TPoleFormularza* box = t ? t->PFBox() : nullptr;
            TFormNode* choice = box && box->IsEnumItem() ? box->Parent() : nullptr;
            if (choice && choice != last && cells[i].Kind == TKind::Option) {
                const QString caption = choice->GetCaption().simplified();
                const QString label = boxes[i]->Label.isEmpty() ? boxes[i]->Symbol : boxes[i]->Label;
                if (!caption.isEmpty() && !LooksLikeIdentifier(caption) && !IsPersonCaption(caption))
                    headings[i] = {label.section(u'_', 0, 0), NumbersForNodeNames(caption, rows)};
            }
            last = choice;
        }
    }
    // The title a choice's own node would give its options ("Rodzaj korekty") gives way to the choice's
    // heading; the map's sections stand as the map gives them.
    const auto sameTitle = [](const QString& Title, const QString& Caption) {
        return Title.compare(Caption, Qt::CaseInsensitive) == 0;
    };
    // A sub-box that is a single tick box stands on the page right after its main box (or its main box's
    // table), under its registered symbol, so the page and the print show it; the spouse's strip has its own.
    // So does the organisation's name beside its KRS number, which the user chose or typed and the printout
    // must name. Other sub-boxes stay on their main box's sub-field screen.
    std::vector<std::vector<TCell>> subsOf(boxes.size());
    QSet<QString> drawnSubs;
    if (!fromItems)
        for (size_t i = 0; i < boxes.size(); ++i) {
            TIntfPtr<IDataTransferItem> main = form->FindItem(boxes[i]->Symbol);
            for (const TRow& r : rows) {
                const bool organisation = r.Analytic.endsWith(QLatin1String(".NazwaOPP.Tekst"));
                if (r.Parent != boxes[i]->Symbol || r.Symbol.contains(u'_') ||
                    r.Analytic.contains(QLatin1String("NieWypelniamDanychMalzonka")) ||
                    (!r.Analytic.endsWith(QLatin1String(".Logiczny")) && !organisation))
                    continue;
                const int type = organisation ? dtt_Text : dtt_Bool;
                TIntfPtr<IDataTransferItem> sub;
                for (int k = 0; main && k < main->SubfieldCount() && !sub; ++k)
                    if (TIntfPtr<IDataTransferItem> s = main->GetSubField(k);
                        s && s->GetUserSymbol() == r.Symbol && (int(s->DataType()) & 0x7F) == type)
                        sub = s;
                if (!sub)
                    Fail(QStringLiteral("podpole %1 mapy %2 nie występuje w formularzu")
                             .arg(r.Symbol, mapName));
                TCell c;
                c.Row = r;
                c.Row.Symbol = sub->GetSymbol();
                QString caption = r.Caption.isEmpty() ? ModelCaption(sub.Get()) : r.Caption;
                if (LooksLikeIdentifier(caption)) caption.clear();
                if (organisation) {
                    c.Kind = TKind::Typed;
                    c.Number = r.Symbol;
                    c.Caption = NumbersForNodeNames(caption, rows);
                    c.W = 700;
                } else {
                    c.Kind = TKind::Option;
                    c.Caption = r.Symbol + QStringLiteral(". ") + NumbersForNodeNames(caption, rows);
                    c.W = 350;
                }
                subsOf[i].push_back(c);
                drawnSubs.insert(sub->GetAnalytic());
            }
        }
    // The tables: those the map gives, and the runs of the taxpayer's and the spouse's box of one thing
    // side by side (amounts and tick boxes), as the form sets them in two columns.
    struct TTable {
        QStringList Columns;
        std::vector<TWriter::TGridRow> Rows;
        std::vector<size_t> Members;
    };
    std::vector<TTable> tables;
    std::vector<int> tableOf(boxes.size(), -1);
    for (const TLayout::TGrid& g : layout.Grids) {
        TTable t;
        t.Columns = g.Columns;
        for (const TLayout::TGridRow& gr : g.Rows) {
            TWriter::TGridRow row{gr.Caption, {}};
            for (const QString& s : gr.Symbols) {
                if (s.isEmpty()) {
                    row.Cells.push_back(nullptr);
                    continue;
                }
                if (!index.contains(s))
                    Fail(QStringLiteral("tabela mapy %1 podaje pole %2 spoza mapy").arg(mapName, s));
                const size_t i = index.value(s);
                row.Cells.push_back(&cells[i]);
                t.Members.push_back(i);
            }
            t.Rows.push_back(row);
        }
        for (size_t i : t.Members)
            tableOf[i] = int(tables.size());
        tables.push_back(t);
    }
    const auto spouseOf = [](const QString& Analytic) {
        QStringList s = Analytic.split(u'.');
        const qsizetype p = s.indexOf(QStringLiteral("Podatnik"));
        if (p < 0) return QString();
        s[p] = QStringLiteral("Malzonek");
        return s.join(u'.');
    };
    for (size_t i = 0; i + 1 < boxes.size();) {
        const auto pairAt = [&](size_t k) {
            return k + 1 < boxes.size() && tableOf[k] < 0 && tableOf[k + 1] < 0 &&
                   (cells[k].Kind == TKind::Option) == (cells[k + 1].Kind == TKind::Option) &&
                   cells[k].Kind != TKind::Memo && cells[k].W == 350 && cells[k + 1].W == 350 &&
                   !spouseOf(boxes[k]->Analytic).isEmpty() &&
                   spouseOf(boxes[k]->Analytic) == boxes[k + 1]->Analytic &&
                   !layout.Sections.contains(boxes[k + 1]->Symbol);
        };
        if (!pairAt(i)) {
            ++i;
            continue;
        }
        TTable t;
        t.Columns = QStringList{QStringLiteral("Podatnik"), QStringLiteral("Małżonek")};
        for (size_t k = i; pairAt(k) && (k == i || !layout.Sections.contains(boxes[k]->Symbol)); k += 2) {
            t.Rows.push_back(
                {PairCaption(cells[k].Caption, cells[k + 1].Caption), {&cells[k], &cells[k + 1]}});
            t.Members.push_back(k), t.Members.push_back(k + 1);
            tableOf[k] = tableOf[k + 1] = int(tables.size());
            i = k + 2;
        }
        tables.push_back(t);
    }

    // Sections: those the map gives, else where the enclosing model node changes, titled by the node.
    // The payer's strip stands over the description box its label numbers first ("8" of "8-10. ..."), or at
    // the top of the form when the form has no such box.
    const QString payerBox = payerLabel.section(u'-', 0, 0);
    const bool payerAtBox =
        std::any_of(boxes.begin(), boxes.end(), [&](const TRow* r) { return r->Symbol == payerBox; });
    const auto lay = [&](TWriter& w) {
        if (payerBlock && !payerAtBox) w.Rectangle(QStringLiteral("-2"), payerLabel);
        QString node = QStringLiteral("\x01");
        std::vector<bool> drawn(tables.size(), false);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const TRow& r = *boxes[i];
            const int t = tableOf[i];
            if (t >= 0 && drawn[size_t(t)]) continue;
            TIntfPtr<IDataTransferItem> item = form->FindItem(r.Symbol);
            const QString n = NodeOf(r.Analytic);
            const bool heading = t < 0 && !headings[i].first.isEmpty();
            if (!layout.Sections.isEmpty()) {
                if (layout.Sections.contains(r.Symbol)) w.Section(layout.Sections.value(r.Symbol));
            } else if (n != node) {
                // A section of one person's boxes says whose they are.
                QStringList persons;
                for (size_t j = i; j < boxes.size() && NodeOf(boxes[j]->Analytic) == n; ++j)
                    if (!persons.contains(PersonOf(boxes[j]->Analytic)))
                        persons << PersonOf(boxes[j]->Analytic);
                QString title = NumbersForNodeNames(SectionCaption(item.Get()), rows);
                if (persons.size() == 1 && persons[0] == QLatin1String("Małżonek"))
                    title.replace(QStringLiteral("podatnika"), QStringLiteral("małżonka"));
                if (!title.isEmpty() && persons.size() == 1 && !persons[0].isEmpty() &&
                    !title.contains(persons[0].left(6), Qt::CaseInsensitive))
                    title = persons[0] + QStringLiteral(" – ") + title;
                if (!title.isEmpty() && !(heading && sameTitle(title, headings[i].second))) w.Section(title);
            }
            node = n;
            if (payerBlock && payerAtBox && r.Symbol == payerBox)
                w.Rectangle(QStringLiteral("-2"), payerLabel);
            if (spouseStrip.contains(r.Symbol))
                // Said only while box 8a is ticked, which the view knows and the printed page does not.
                w.Rectangle(QStringLiteral("-1"), QStringLiteral("Nie wypełniam danych małżonka"), false);
            if (t >= 0) {
                drawn[size_t(t)] = true;
                w.Grid(tables[size_t(t)].Columns, tables[size_t(t)].Rows);
                node = NodeOf(boxes[tables[size_t(t)].Members.back()]->Analytic);
                for (size_t m : tables[size_t(t)].Members)
                    for (const TCell& sub : subsOf[m])
                        w.Add(sub);
                continue;
            }
            if (heading) w.Heading(headings[i].first, headings[i].second);
            w.Add(cells[i]);
            for (const TCell& sub : subsOf[i])
                w.Add(sub);
        }
        w.Finish();
    };
    // Laid out once more when the last page would be a leftover, as long as the pages stay as many.
    const auto writer = [&](int BreakBefore) {
        return TWriter(QString::fromLocal8Bit(argv[6]), QString::fromLocal8Bit(argv[4]),
                       QString::fromLocal8Bit(argv[7]).toInt(), footerBox, BreakBefore);
    };
    TWriter w = writer(-1);
    lay(w);
    // Each round starts the new last page one section earlier.
    for (int k = w.LeftoverBreak(); k >= 0; k = w.LeftoverBreak()) {
        TWriter balanced = writer(k);
        lay(balanced);
        if (balanced.PageCount() != w.PageCount()) break;
        w = std::move(balanced);
    }
    w.Write(outDir, QString::fromLocal8Bit(argv[5]));

    const QString symbol = QString::fromLocal8Bit(argv[4]);
    QByteArray list;
    for (const TRow* r : boxes) {
        TIntfPtr<IDataTransferItem> item = form->FindItem(r->Symbol);
        if (!item) continue;
        int shown = 0;
        for (int k = 0; k < item->SubfieldCount(); ++k)
            if (TIntfPtr<IDataTransferItem> s = item->GetSubField(k);
                s && !drawnSubs.contains(s->GetAnalytic()))
                ++shown;
        if (shown == 0) continue;
        const QString name = FMXScreenResourceName(symbol, item->GetAnalytic());
        SaveFile(outDir, name, ScreenOf(item.Get(), drawnSubs, rows));
        list += name.toLatin1() + '\n';
    }
    SaveFile(outDir, symbol + QStringLiteral("_FMXLIST"), list);
    return 0;
}
