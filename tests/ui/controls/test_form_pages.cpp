#include "ui/controls/resources_graph.h"
#include "ui_test_app.h"

#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "platform/settings_store.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace test_form_pages {

// The main boxes of a map: its rows without an owner box, in map order.
QStringList MainBoxes(const QString& Table, const QString& Map) {
    QFile f(Table);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Table.toStdString();
    QStringList out;
    bool in = false;
    for (QString line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("map ")))
            in = line.mid(4).trimmed() == Map;
        else if (in && line.startsWith(QLatin1String("box|"))) {
            const QStringList c = line.split(u'|');
            if (c.size() > 4 && c[4].isEmpty() && c[1] != QLatin1String("700")) out << c[1];
        }
    }
    return out;
}

bool Near(double a, double b) {
    return std::abs(a - b) < 0.01;
}

// The program's settlement structure, with the settings and the renderer where tests keep them.
std::unique_ptr<TXMLRozliczenie> ProgramStructure(QTemporaryDir& Dir) {
    EnsureTestApp();
    platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    return TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
}

TEST(FormPages, EveryMainBoxOfPIT37HasItsRecordItemAndUnderline) {
    QTemporaryDir dir;
    auto structure = ProgramStructure(dir);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(QStringLiteral("P37_29"));
    ASSERT_TRUE(type);
    const QStringList names = type->GetSVGResNames();
    ASSERT_FALSE(names.isEmpty());
    TSVGImageArray pages = LoadSVGPageImages(names, ProgramResourceModule());
    ASSERT_EQ(pages.size(), size_t(names.size()));

    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/formpages");
    QDir().mkpath(out);
    for (size_t i = 0; i < pages.size(); ++i) {
        TSVGImageRecord& p = pages[i];
        EXPECT_FLOAT_EQ(p.Info.Width, 595.28f);
        ASSERT_TRUE(p.Thumbnail);
        EXPECT_EQ(p.Thumbnail->width(), 300);
        auto bmp = p.SVGImage->CreateBitmap(1000, 1414, false, 0);
        ASSERT_TRUE(bmp) << i;
        EXPECT_EQ(bmp->size(), QSize(1000, 1414));
        EXPECT_TRUE(bmp->save(out + QStringLiteral("/P37_29_S%1.png").arg(i + 1)));
        int inked = 0;
        for (int y = 0; y < bmp->height(); y += 7)
            for (int x = 0; x < bmp->width(); x += 7)
                inked += (bmp->pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
        EXPECT_GT(inked, 500) << "page " << i << " is blank";
    }

    const QStringList lines = LoadResourceTextByCodec(QStringLiteral("P37_29_CIF"), "windows-1250")
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("1500,2121"));
    std::vector<TCIFRecord> records;
    for (int i = 1; i < lines.size(); ++i)
        records.emplace_back(lines[i]);

    std::vector<int> footers(pages.size(), 0);
    for (const TCIFRecord& r : records)
        if (r.Symbol == QLatin1String("700")) ++footers.at(size_t(r.PageNR));
    for (size_t i = 0; i < footers.size(); ++i)
        EXPECT_EQ(footers[i], 1) << "page " << i;

    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    auto set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    auto form = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    ASSERT_TRUE(form);

    const QRectF page(0, 0, 1500, 2121);
    const QStringList boxes =
        MainBoxes(QStringLiteral(RYCO_FIELDMAP_DIR "/pit37.fmap"), QStringLiteral("FillDataTransferPIT37"));
    ASSERT_GT(boxes.size(), 100);
    std::vector<const TCIFRecord*> placed;
    for (const QString& symbol : boxes) {
        std::vector<const TCIFRecord*> found;
        for (const TCIFRecord& r : records)
            if (r.Symbol == symbol) found.push_back(&r);
        ASSERT_EQ(found.size(), 1u) << symbol.toStdString();
        const TCIFRecord& r = *found[0];
        EXPECT_TRUE(page.contains(r.Rect())) << symbol.toStdString();
        EXPECT_TRUE(form->FindItem(r.Symbol)) << symbol.toStdString();
        for (const TCIFRecord* o : placed)
            if (o->PageNR == r.PageNR) {
                EXPECT_FALSE(o->Rect().intersects(r.Rect()))
                    << symbol.toStdString() << " / " << o->Symbol.toStdString();
            }
        placed.push_back(&r);

        // Options: the square's lower edge; typed boxes: their underline; the others are narrowed by 7 a
        // side.
        const bool option = symbol.contains(u'_');
        const double inset = option || r.UnderLine ? 0 : 7;
        const double x = r.PosX + inset, y = r.PosY + r.Height, w = r.Width - 2 * inset;
        const TSVGUnderlineArray& lines2 = pages.at(size_t(r.PageNR)).Info.SVGUnderlineArray();
        const bool hit = std::any_of(lines2.begin(), lines2.end(), [&](const TSVGUnderlineRecord& u) {
            return Near(u.X, x) && Near(u.Y, y) && Near(u.W, w);
        });
        EXPECT_TRUE(hit) << symbol.toStdString();
    }
}

TEST(FormPages, EveryFieldMapHasPagesWithOneRecordPerMainBoxInsideThePageOverlappingNone) {
    QTemporaryDir dir;
    auto structure = ProgramStructure(dir);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    struct TForm {
        QString Symbol, Table, Map;
        int Pages = 0;
    };
    // The forms the build makes pages for.
    std::vector<TForm> forms;
    QFile list(QStringLiteral(RYCO_FORMPAGES_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = line.split(u'|');
        ASSERT_EQ(c.size(), 4) << line.toStdString();
        forms.push_back({c[0], c[1], c[2], c[3].toInt()});
    }
    // Every field map of the year is among them.
    const QDir tables(QStringLiteral(RYCO_FIELDMAP_DIR));
    int maps = 0;
    for (const QString& table : tables.entryList({QStringLiteral("*.fmap")}, QDir::Files)) {
        QFile f(tables.filePath(table));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (!line.startsWith(QLatin1String("map "))) continue;
            const QString map = line.mid(4).trimmed();
            ++maps;
            EXPECT_TRUE(std::any_of(forms.begin(), forms.end(),
                                    [&](const TForm& x) { return x.Table == table && x.Map == map; }))
                << "no pages for " << map.toStdString();
        }
    }
    EXPECT_GE(maps, 52);

    const QRectF page(0, 0, 1500, 2121);
    for (const TForm& f : forms) {
        const std::string name = f.Symbol.toStdString();
        TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(f.Symbol);
        ASSERT_TRUE(type) << name;
        const QStringList names = type->GetSVGResNames();
        ASSERT_EQ(names.size(), f.Pages) << name;
        TSVGImageArray pages = LoadSVGPageImages(names, ProgramResourceModule());
        EXPECT_TRUE(pages.front().SVGImage->CreateBitmap(150, 212, false, 0)) << name;
        const QStringList lines = LoadResourceTextByCodec(f.Symbol + QStringLiteral("_CIF"), "windows-1250")
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 1) << name;
        EXPECT_EQ(lines[0], QStringLiteral("1500,2121")) << name;
        std::vector<TCIFRecord> records;
        for (int i = 1; i < lines.size(); ++i)
            records.emplace_back(lines[i]);
        std::vector<int> footers(pages.size(), 0);
        QStringList symbols, strips;
        for (const TCIFRecord& r : records) {
            if (r.Rectangle) strips << r.Symbol;
            ASSERT_LT(size_t(r.PageNR), pages.size()) << name;
            EXPECT_TRUE(r.Width > 0 && r.Height > 0 && page.contains(r.Rect()))
                << name << " " << r.GetAsString().toStdString();
            if (r.Symbol == QLatin1String("700"))
                ++footers[size_t(r.PageNR)];
            else if (!r.Symbol.isEmpty() && !r.Rectangle)
                symbols << r.Symbol;
        }
        // A form with a footer box has it once on each page; a form without one has none.
        for (int n : footers)
            EXPECT_EQ(n, footers.front()) << name;
        // The strips the form view fills itself: the payer's description, the spouse left out of PIT/O.
        QStringList expectStrips;
        if (f.Symbol == QLatin1String("PO_27")) expectStrips << QStringLiteral("-1");
        if (QStringList{QStringLiteral("P11_28"), QStringLiteral("P11_29"), QStringLiteral("P8C_11"),
                        QStringLiteral("P40A_21")}
                .contains(f.Symbol))
            expectStrips << QStringLiteral("-2");
        EXPECT_EQ(strips, expectStrips) << name;
        for (size_t i = 0; i < records.size(); ++i)
            for (size_t j = i + 1; j < records.size(); ++j)
                if (records[i].PageNR == records[j].PageNR) {
                    EXPECT_FALSE(records[i].Rect().intersects(records[j].Rect()))
                        << name << ": " << records[i].Symbol.toStdString() << " / "
                        << records[j].Symbol.toStdString();
                }
        QStringList boxes = MainBoxes(tables.filePath(f.Table), f.Map);
        // A tick sub-box drawn after its main box stands under its registered number (the main box's
        // number times 1000 and its place).
        symbols.removeIf([&](const QString& s) {
            bool ok = false;
            const int n = s.toInt(&ok);
            return ok && n > 1000 && boxes.contains(QString::number(n / 1000));
        });
        boxes.sort();
        symbols.sort();
        EXPECT_EQ(symbols, boxes) << name;
    }
}

// A labelled strip's label stands on the page itself, so that a printed page, which draws the boxes' values
// over the page and no strip, does not show an empty band where the screen shows the label (PIT/O's spouse
// strip, said only while box 8a is ticked, is printed by the form itself then); the payer's
// strip stands right over the payer's description box its label numbers, the spouse strip over the spouse's
// boxes.
TEST(FormPages, ALabelledStripCarriesItsLabelOnThePrintedPageOverItsBoxes) {
    QTemporaryDir dir;
    auto structure = ProgramStructure(dir);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    const std::pair<const char*, const char*> forms[] = {
        {"PO_27", "8"}, {"P11_29", "8"}, {"P11_28", "8"}, {"P8C_11", "7"}, {"P40A_21", "8"}};
    for (const auto& [symbol, under] : forms) {
        const QString form = QString::fromLatin1(symbol);
        SCOPED_TRACE(symbol);
        TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(form);
        ASSERT_TRUE(type);
        TSVGImageArray pages = LoadSVGPageImages(type->GetSVGResNames(), ProgramResourceModule());
        const QStringList lines = LoadResourceTextByCodec(form + QStringLiteral("_CIF"), "windows-1250")
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        int strips = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const TCIFRecord r(lines[i]);
            if (!r.Rectangle) continue;
            ++strips;
            ASSERT_LT(size_t(r.PageNR), pages.size());
            std::unique_ptr<TMainBitmap> page =
                pages[size_t(r.PageNR)].SVGImage->CreateBitmap(1500, 2121, false, 0);
            ASSERT_TRUE(page);
            const QRect band = r.Rect().toAlignedRect().intersected(page->rect());
            int dark = 0;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    dark += qGray(page->pixel(x, y)) < 100;
            // PIT/O's spouse strip is blank on the page: its label says what only box 8a knows, so printing
            // draws it only while the box is ticked.
            if (form == QLatin1String("PO_27"))
                EXPECT_EQ(dark, 0) << "strip " << r.Symbol.toStdString() << " on page " << r.PageNR + 1;
            else
                EXPECT_GT(dark, 200) << "strip " << r.Symbol.toStdString() << " on page " << r.PageNR + 1;
            // The first record below the strip on its page.
            QString next;
            float nextY = 0;
            for (int j = 1; j < lines.size(); ++j) {
                const TCIFRecord o(lines[j]);
                if (o.PageNR == r.PageNR && o.PosY > r.PosY && (next.isNull() || o.PosY < nextY))
                    next = o.Symbol, nextY = o.PosY;
            }
            EXPECT_EQ(next, QString::fromLatin1(under));
        }
        EXPECT_EQ(strips, 1);
    }
}

// No text of any generated page is a name of the model: a label or a title is the printed text, a caption of
// the form, or the box number; a caption that named another box by its node names it by number.
TEST(FormPages, NoPageOfAnyFormShowsANameOfTheModel) {
    QTemporaryDir dir;
    auto structure = ProgramStructure(dir);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    QFile list(QStringLiteral(RYCO_FORMPAGES_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // A joined name: a small letter followed by a capital, or letters joined by an underscore. A caption of
    // the model that runs a word into a closing abbreviation ("podatkowyNIP") is its text, not a name.
    static const QRegularExpression name(
        QStringLiteral("\\b[A-Za-z0-9]*(?:[a-z][A-Z](?![A-Z]*\\b)|[A-Za-z]_[A-Za-z])[A-Za-z0-9_]*\\b"));
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    int texts = 0;
    QStringList found;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString symbol = line.section(u'|', 0, 0);
        TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(symbol);
        ASSERT_TRUE(type) << symbol.toStdString();
        for (const QString& page : type->GetSVGResNames()) {
            QString base = page;
            base.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
            const QString svg = LoadResourceText(base + QStringLiteral("_SVG"));
            ASSERT_FALSE(svg.isEmpty()) << base.toStdString();
            for (QRegularExpressionMatchIterator it = text.globalMatch(svg); it.hasNext();) {
                const QString t = it.next().captured(1);
                ++texts;
                if (const QRegularExpressionMatch m = name.match(t); m.hasMatch())
                    found << symbol + QStringLiteral(": ") + t;
            }
        }
    }
    EXPECT_GT(texts, 5000);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// A box whose map gives the position label printed on the form shows that label's number as its number, as
// "Pole:" finds it ("158a" for box 258), never the label as its caption; a position within a part shows whole
// ("C.2.11" for box 41), as messages name it; a section is never named after a box.
TEST(FormPages, ABoxShowsItsPrintedPositionLabelAsItsNumberNotAsItsCaption) {
    QTemporaryDir dir;
    auto structure = ProgramStructure(dir);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    QFile list(QStringLiteral(RYCO_FORMPAGES_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    static const QRegularExpression lead(QStringLiteral("^[0-9]+[a-z]?(?:\\.[0-9]+)?"));
    static const QRegularExpression part(QStringLiteral("^[A-Z](?:\\.[0-9]+)+[a-z]?$"));
    int labels = 0, parts = 0;
    QStringList wrong;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = line.split(u'|');
        TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(c[0]);
        ASSERT_TRUE(type) << c[0].toStdString();
        QSet<QString> texts;
        for (QString page : type->GetSVGResNames()) {
            page.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
            const QString svg = LoadResourceText(page + QStringLiteral("_SVG"));
            for (QRegularExpressionMatchIterator it = text.globalMatch(svg); it.hasNext();)
                texts << it.next().captured(1).replace(QLatin1String("&amp;"), QLatin1String("&"));
        }
        for (const QString& t : texts)
            if (t.startsWith(QLatin1String("Poz. "))) wrong << c[0] + QStringLiteral(": section ") + t;
        // The labelled main boxes of the map that show a number: not tick boxes, not the footer box.
        QFile table(QStringLiteral(RYCO_FIELDMAP_DIR "/") + c[1]);
        ASSERT_TRUE(table.open(QIODevice::ReadOnly));
        bool in = false;
        for (QString row : QString::fromUtf8(table.readAll()).split(u'\n')) {
            row = row.trimmed();
            if (row.startsWith(QLatin1String("map "))) in = row.mid(4).trimmed() == c[2];
            if (!in || !row.startsWith(QLatin1String("box|"))) continue;
            const QStringList b = row.split(u'|');
            const QString label = b[2].simplified();
            const QRegularExpressionMatch number = lead.match(label);
            const bool inPart = part.match(label).hasMatch();
            if ((!number.hasMatch() && !inPart) || !b[4].isEmpty() || b[1] == QLatin1String("700") ||
                b[3].endsWith(QLatin1String(".Logiczny")))
                continue;
            ++labels;
            parts += inPart;
            if (texts.contains(label)) wrong << c[0] + QStringLiteral(": caption ") + label;
            if (!texts.contains((inPart ? label : number.captured(0)) + QStringLiteral(". ")))
                wrong << c[0] + QStringLiteral(": no number ") + label;
        }
    }
    EXPECT_GT(labels, 250);
    EXPECT_GT(parts, 400);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << "\n" << wrong.mid(0, 30).join(u'\n').toStdString();
}

// The texts of a form's pages in drawing order, joined by blanks (a wrapped caption reads whole again).
QString PageText(TXMLRozliczenie& Structure, const QString& Symbol) {
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    TXMLFormulType* type = Structure.FFormulTypes->GetXMLFormulType(Symbol);
    EXPECT_TRUE(type) << Symbol.toStdString();
    QStringList out;
    for (QString page : type ? type->GetSVGResNames() : QStringList()) {
        page.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
        const QString svg = LoadResourceText(page + QStringLiteral("_SVG"));
        for (QRegularExpressionMatchIterator it = text.globalMatch(svg); it.hasNext();)
            out << it.next().captured(1).trimmed();
    }
    return out.join(u' ');
}

// The program's settlement structure for tests that read the texts of pages.
class FormPageTexts : public ::testing::Test {
protected:
    void SetUp() override {
        FStructure = ProgramStructure(FDir);
        ASSERT_TRUE(FStructure && FStructure->FFormulTypes);
    }
    QString Text(const QString& Symbol) { return PageText(*FStructure, Symbol); }
    // The titles of the form's sections, in page order.
    QStringList Titles(const QString& Symbol) {
        static const QRegularExpression title(
            QStringLiteral("<text[^>]*font-size=\"22px\"[^>]*>([^<]*)</text>"));
        QStringList out;
        TXMLFormulType* type = FStructure->FFormulTypes->GetXMLFormulType(Symbol);
        EXPECT_TRUE(type) << Symbol.toStdString();
        for (QString page : type ? type->GetSVGResNames() : QStringList()) {
            page.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
            const QString svg = LoadResourceText(page + QStringLiteral("_SVG"));
            for (QRegularExpressionMatchIterator it = title.globalMatch(svg); it.hasNext();)
                if (const QString t = it.next().captured(1); !t.startsWith(QLatin1String("Strona ")))
                    out << t;
        }
        return out;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TXMLRozliczenie> FStructure;
};

// A return's twelve monthly boxes stand in a table whose column captions name the months once: no box
// repeats the caption it shares with the others, each shows its number.
TEST_F(FormPageTexts, MonthlyBoxesStandInATableOfTheMonths) {
    struct TCase {
        const char* Form;
        int January;
        const char* BoxCaption; // the month box's own caption, which a table leaves out
    };
    for (const TCase& c :
         {TCase{"P38_16", 51, "Kwota podatku [IVX]+\\b"}, TCase{"P39_12", 35, "Miesiąc [0-9]+"}}) {
        const QString text = Text(QString::fromLatin1(c.Form));
        EXPECT_FALSE(text.contains(QRegularExpression(QString::fromUtf8(c.BoxCaption)))) << c.Form;
        for (int m = 0; m < 12; ++m)
            EXPECT_TRUE(text.contains(QStringLiteral(" %1. ").arg(c.January + m))) << c.Form << " " << m + 1;
        for (const char* month : {"I (styczeń)", "VI (czerwiec)", "VII (lipiec)", "(grudzień)"})
            EXPECT_EQ(text.count(QString::fromUtf8(month)), 1) << c.Form << " " << month;
    }
}

// A caption prints without the quotation marks its model keeps from a longer text: the marks of every form's
// pages pair up, and none opens a caption the model shortened with an ellipsis ("... posiada ważną KDR").
TEST_F(FormPageTexts, NoCaptionPrintsAStrayQuotationMark) {
    QFile list(QStringLiteral(RYCO_FORMPAGES_LIST));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QStringList wrong;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QString symbol = line.section(u'|', 0, 0);
        const QString text = Text(symbol).replace(QLatin1String("&quot;"), QLatin1String("\""));
        if (text.count(u'"') % 2 != 0) wrong << symbol + QStringLiteral(": unpaired");
        if (text.contains(QLatin1String("\"..."))) wrong << symbol + QStringLiteral(": quoted ellipsis");
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

// The parts that messages name by their title carry it on the page, and the parts of NIP-7 that
// continuation sheets extend carry the letters the sheets and the list of attached parts give them.
TEST_F(FormPageTexts, PartsNamedByMessagesAndSheetsStandTitledSo) {
    struct TCase {
        const char* Form;
        const char* Title;
    };
    for (const TCase& c :
         {TCase{"Z3_6", "Adres miejsca zamieszkania"}, TCase{"Z3_6", "Adres do doręczeń"},
          TCase{"Z3_6", "Adres skrytki pocztowej"}, TCase{"N7_6", "Adres miejsca zamieszkania"},
          TCase{"N7_6", "Adres do doręczeń"}, TCase{"N7_6", "Adres skrytki pocztowej"},
          TCase{"N7_6", "B.2. Informacja o numerach identyfikacyjnych uzyskanych w innych krajach"},
          TCase{"N7_6", "C.3.2. Adresy pozostałych miejsc prowadzenia działalności"},
          TCase{"N7_6", "D.2.2. Pozostałe rachunki związane z prowadzoną działalnością"}}) {
        const QStringList titles = Titles(QString::fromLatin1(c.Form));
        EXPECT_TRUE(titles.contains(QString::fromUtf8(c.Title))) << c.Form << ": " << c.Title << "\n"
                                                                 << titles.join(u'\n').toStdString();
        EXPECT_FALSE(titles.contains(QStringLiteral("Adres z krajem"))) << c.Form;
    }
}

// The options of a choice stand under the choice's number and caption, as the form prints the box they
// belong to; a title that only repeated the caption without the number is gone.
TEST_F(FormPageTexts, AChoiceShowsItsNumberAndCaptionAboveItsOptions) {
    struct TCase {
        const char* Form;
        const char* Heading;
    };
    for (const TCase& c :
         {TCase{"P28_25", "6. Cel złożenia formularza Złożenie zeznania"},
          TCase{"P28_25", "6a. Rodzaj korekty korekta zeznania"},
          TCase{"P38_16", "7. Rodzaj korekty korekta zeznania"},
          TCase{"PCFC_4", "7a. Rodzaj korekty korekta zeznania"},
          TCase{"SER_5B", "14. Podatnik prowadzi działalność w sektorze motoryzacyjnym w rozumieniu "
                          "art. 5 ust. 5 ustawy Tak"}}) {
        const QString text = Text(QString::fromLatin1(c.Form));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.Heading))) << c.Form << ": " << c.Heading;
        EXPECT_FALSE(text.contains(QStringLiteral("zeznania Rodzaj korekty"))) << c.Form;
    }
}

} // namespace test_form_pages
