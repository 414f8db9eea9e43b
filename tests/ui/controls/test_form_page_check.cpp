// Every generated page of every form reads as a person reads the form: each box captioned with what it holds
// (inside its frame, or by its table's row and column), no name of the model, nothing cut short, no text past
// the page's margins or out of its frame.
#include "ui/controls/resources_graph.h"
#include "ui_test_app.h"

#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "platform/settings_store.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

namespace test_form_page_check {

struct TText {
    double X = 0, Y = 0, Size = 0;
    bool Bold = false;
    QString Text;
};

struct TPageDrawing {
    std::vector<QRectF> Frames;
    std::vector<TText> Texts;
    std::vector<double> Titles; // the tops of the section titles' strips
};

TPageDrawing ReadDrawing(const QString& Svg) {
    TPageDrawing d;
    QXmlStreamReader x(Svg);
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = x.attributes();
        const auto num = [&](const char* Name) { return a.value(QLatin1String(Name)).toDouble(); };
        if (x.name() == QLatin1String("rect") && a.hasAttribute(QLatin1String("stroke")))
            d.Frames.emplace_back(num("x"), num("y"), num("width"), num("height"));
        else if (x.name() == QLatin1String("rect") &&
                 a.value(QLatin1String("fill")) == QLatin1String("#dfe6ee"))
            d.Titles.push_back(num("y"));
        else if (x.name() == QLatin1String("text")) {
            TText t;
            t.X = num("x"), t.Y = num("y");
            t.Size = a.value(QLatin1String("font-size")).toString().remove(QLatin1String("px")).toDouble();
            t.Bold = a.value(QLatin1String("font-weight")) == QLatin1String("bold");
            t.Text = x.readElementText();
            d.Texts.push_back(t);
        }
    }
    return d;
}

// The width the page's font gives the text.
double Width(const TText& t) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(200);
    f.setBold(t.Bold);
    return QFontMetricsF(f).horizontalAdvance(t.Text) * t.Size / 200;
}

// A text that is a name of the program rather than a printed text: joined model names, a word with an
// underscore (a model name or a tick box's symbol),
// a position made up of "Poz." and a symbol, a placeholder, a reference name or a strike-out symbol.
QString InternalName(const QString& Text) {
    static const QList<QRegularExpression> names = {
        QRegularExpression(
            QStringLiteral("\\b[A-Za-z0-9]*(?:[a-z][A-Z](?![A-Z]*\\b)|[A-Za-z]_[A-Za-z])[A-Za-z0-9_]*\\b")),
        QRegularExpression(QStringLiteral("\\b[A-Za-z0-9]+_[A-Za-z0-9_]*")),
        QRegularExpression(QStringLiteral("^Poz\\. ")),
        QRegularExpression(QStringLiteral("<?poz_")),
        QRegularExpression(QStringLiteral("\\bref[0-9]+\\b")),
        QRegularExpression(QStringLiteral("\\bskr\\.[0-9]")),
        QRegularExpression(QStringLiteral("\\(poz\\. *\\)")),
    };
    for (const QRegularExpression& n : names)
        if (const QRegularExpressionMatch m = n.match(Text); m.hasMatch()) return m.captured(0);
    return {};
}

// The drawn area of a page, below its header and above its footer.
constexpr double kTop = 140, kBottom = 2121 - 110;

bool Inside(const QRectF& Outer, const QRectF& Inner) {
    return Outer.adjusted(-1, -1, 1, 1).contains(Inner);
}
bool Inside(const QRectF& Outer, double X, double Y) {
    return Outer.adjusted(-1, -1, 1, 1).contains(X, Y);
}
bool Near(double a, double b) {
    return std::abs(a - b) < 1;
}

TEST(FormPageCheck, EveryPageOfEveryFormCaptionsEachBoxAndKeepsItsTextWhole) {
    EnsureTestApp();
    QTemporaryDir dir;
    platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    auto structure = TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    QFile list(QStringLiteral(RYCO_FORMPAGES_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QStringList forms;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts))
        forms << line.section(u'|', 0, 0);
    forms << QStringLiteral("UPO_4S1");

    std::map<std::string, int> counts;
    QStringList faults;
    int boxes = 0, pagesSeen = 0;
    const auto fault = [&](const char* Kind, const QString& Where, const QString& What) {
        ++counts[Kind];
        faults << QStringLiteral("%1: %2: %3").arg(Where, QString::fromUtf8(Kind), What);
    };
    static const QRegularExpression numberText(QStringLiteral("^[0-9A-Za-z./]+\\.\\s*$"));
    static const QRegularExpression letter(QStringLiteral("[A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż]"));
    for (const QString& form : forms) {
        TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(form);
        ASSERT_TRUE(type) << form.toStdString();
        const QStringList lines = LoadResourceTextByCodec(form + QStringLiteral("_CIF"), "windows-1250")
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        std::vector<TCIFRecord> records;
        for (int i = 1; i < lines.size(); ++i)
            records.emplace_back(lines[i]);
        const QStringList names = type->GetSVGResNames();
        // How deep each page is filled (below the header) and where its section titles start.
        std::vector<std::pair<double, std::vector<double>>> depths;
        for (int page = 0; page < names.size(); ++page) {
            ++pagesSeen;
            QString base = names[page];
            base.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
            const TPageDrawing d = ReadDrawing(LoadResourceText(base + QStringLiteral("_SVG")));
            const QString where = QStringLiteral("%1 s. %2").arg(form).arg(page + 1);
            ASSERT_FALSE(d.Texts.empty()) << where.toStdString();
            double bottom = kTop;
            for (const QRectF& f : d.Frames)
                bottom = std::max(bottom, f.bottom());
            depths.emplace_back(bottom - kTop, d.Titles);
            // The frame a point or a box stands in: the smallest that holds it.
            const auto frameOf = [&](const auto& Holds) -> const QRectF* {
                const QRectF* best = nullptr;
                for (const QRectF& f : d.Frames)
                    if (Holds(f) && (!best || f.width() * f.height() < best->width() * best->height()))
                        best = &f;
                return best;
            };
            for (const TText& t : d.Texts) {
                const QString quoted = u'"' + t.Text + u'"';
                if (t.Text.contains(QChar(0x2026)) || t.Text.endsWith(QLatin1String("...")))
                    fault("tekst ucięty", where, quoted);
                if (const QString n = InternalName(t.Text); !n.isEmpty())
                    fault("nazwa wewnętrzna", where, quoted + QStringLiteral(" (") + n + u')');
                const double right = t.X + Width(t);
                if (t.X < 50 - 0.5 || right > 1450 + 0.5)
                    fault("poza marginesem", where, quoted);
                else if (const QRectF* f = frameOf([&](const QRectF& r) { return Inside(r, t.X, t.Y); });
                         f && right > f->right() + 0.5)
                    fault("poza ramką pola", where, quoted);
            }
            const auto captionIn = [&](const QRectF& f, bool SkipNumber) {
                QString caption;
                bool first = true;
                for (const TText& t : d.Texts) {
                    if (!Inside(f, t.X, t.Y)) continue;
                    if (first && SkipNumber && t.Bold && numberText.match(t.Text).hasMatch()) {
                        first = false;
                        continue;
                    }
                    first = false;
                    caption += t.Text + u' ';
                }
                return letter.match(caption).hasMatch() && InternalName(caption).isEmpty();
            };
            const auto hasText = [&](const QRectF& f) {
                return std::any_of(d.Texts.begin(), d.Texts.end(),
                                   [&](const TText& t) { return Inside(f, t.X, t.Y); });
            };
            const auto holdsBox = [&](const QRectF& f) {
                return std::any_of(records.begin(), records.end(), [&](const TCIFRecord& r) {
                    return r.PageNR == page && !r.Symbol.isEmpty() && !r.Rectangle && !r.Stopka &&
                           r.Symbol != QLatin1String("700") && Inside(f, r.Rect());
                });
            };
            // A table's header cell: walking from the box's frame up (or left) over the frames of boxes
            // without caption of their own, the first frame of the same column (row) that holds no box.
            const auto header = [&](QRectF f, bool Up) {
                for (;;) {
                    const QRectF* next = nullptr;
                    for (const QRectF& g : d.Frames)
                        if (Up ? Near(g.bottom(), f.top()) && Near(g.left(), f.left()) &&
                                     Near(g.width(), f.width())
                               : Near(g.right(), f.left()) && Near(g.top(), f.top()) &&
                                     Near(g.height(), f.height()))
                            next = &g;
                    if (!next) return false;
                    // A blank cell (no box of the row in that column) is passed over.
                    if (!holdsBox(*next) && !hasText(*next)) {
                        f = *next;
                        continue;
                    }
                    if (!holdsBox(*next)) return captionIn(*next, false);
                    if (captionIn(*next, true)) return false;
                    f = *next;
                }
            };
            // A row of a table with the taxpayer's and the spouse's column names both persons or none: the
            // row's caption is the nearest caption cell at the left margin below that table's header.
            const auto textIn = [&](const QRectF& f) {
                QString t;
                for (const TText& x : d.Texts)
                    if (Inside(f, x.X, x.Y)) t += x.Text + u' ';
                return t;
            };
            std::vector<std::pair<double, int>> marks; // 1: a person table's header, 0: any other start
            for (const QRectF& f : d.Frames)
                if (!holdsBox(f) && hasText(f) &&
                    std::all_of(d.Texts.begin(), d.Texts.end(),
                                [&](const TText& t) { return !Inside(f, t.X, t.Y) || t.Bold; }))
                    marks.emplace_back(f.top(), textIn(f).trimmed() == QStringLiteral("Małżonek"));
                else if (Near(f.left(), 50) && holdsBox(f))
                    marks.emplace_back(f.top(), 0);
            for (double t : d.Titles)
                marks.emplace_back(t, 0);
            for (const QRectF& f : d.Frames) {
                if (!Near(f.left(), 50) || holdsBox(f) || !hasText(f)) continue;
                const QString caption = textIn(f).toLower();
                const bool taxpayer = caption.contains(QStringLiteral("podatni")),
                           spouse = caption.contains(QStringLiteral("małżon"));
                if (taxpayer == spouse) continue;
                double nearest = -1;
                for (const auto& m : marks)
                    if (m.first < f.top() - 0.5) nearest = std::max(nearest, m.first);
                if (std::any_of(marks.begin(), marks.end(),
                                [&](const auto& m) { return m.second == 1 && Near(m.first, nearest); }))
                    fault("wiersz jednej osoby", where,
                          QStringLiteral("\"%1\"").arg(textIn(f).simplified().left(80)));
            }
            for (const TCIFRecord& r : records) {
                if (r.PageNR != page || r.Symbol.isEmpty() || r.Rectangle || r.Stopka ||
                    r.Symbol == QLatin1String("700"))
                    continue;
                ++boxes;
                const QRectF* f = frameOf([&](const QRectF& g) { return Inside(g, r.Rect()); });
                const QString box = where + QStringLiteral(" poz. ") + r.Symbol;
                if (!f) {
                    fault("pole bez ramki", box, QString());
                    continue;
                }
                if (!captionIn(*f, true) && !(header(*f, true) && header(*f, false)))
                    fault("pole bez podpisu", box, QString());
            }
        }
        // A last page filled less than a quarter deep is a leftover when the last section starting lower on
        // the page before would fit on it as well.
        if (depths.size() >= 2 && depths.back().first < (kBottom - kTop) / 4) {
            const auto& [before, titles] = depths[depths.size() - 2];
            for (auto t = titles.rbegin(); t != titles.rend(); ++t)
                if (*t > kTop + 1) {
                    if (kTop + before - *t + depths.back().first <= kBottom - kTop)
                        fault(
                            "strona resztkowa", QStringLiteral("%1 s. %2").arg(form).arg(depths.size()),
                            QStringLiteral("część ze s. %1 zmieściłaby się na niej").arg(depths.size() - 1));
                    break;
                }
        }
    }
    std::string summary;
    for (const auto& [kind, n] : counts)
        summary += kind + ": " + std::to_string(n) + "\n";
    EXPECT_GT(pagesSeen, 130);
    EXPECT_GT(boxes, 3000);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " usterek na " << pagesSeen << " stronach (" << boxes
                                  << " pól)\n"
                                  << summary << faults.mid(0, 400).join(u'\n').toStdString();
}

} // namespace test_form_page_check
