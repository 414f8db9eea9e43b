#include "year_fakes.h"

#include "base/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_formul_render {

class TFooterCore : public TFakeRozliczenieCore {
public:
    bool FooterData = false;
    QString Footer = QStringLiteral("<b>Wydruk</b> z programu");
    QString FooterText() const override { return Footer; }
    bool AddDataToFooter() const override { return FooterData; }
};

void EnsureGuiApp() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

// The layout record of a box of the PIT-37.
TCIFRecord Record(const QString& Symbol) {
    const QStringList lines =
        LoadResourceTextByCodec(QStringLiteral("P37_29_CIF"), "windows-1250").split(QStringLiteral("\r\n"));
    for (int i = 1; i < lines.size(); ++i)
        if (TCIFRecord::GetSymbol(lines[i]) == Symbol) return TCIFRecord(lines[i]);
    ADD_FAILURE() << Symbol.toStdString();
    return {};
}

QImage WhitePage() {
    QImage img(1500, 2121, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

// The extent of some pixels of a picture; Count 0 when there are none.
struct TInk {
    int Count = 0, Left = INT_MAX, Right = -1, Top = INT_MAX, Bottom = -1;
};
// The extent of the pixels of a region that a test picks.
template <class F> TInk Extent(QRect R, const QImage& Img, F Picked) {
    TInk ink;
    R &= Img.rect();
    for (int y = R.top(); y <= R.bottom(); ++y)
        for (int x = R.left(); x <= R.right(); ++x) {
            if (!Picked(x, y)) continue;
            ++ink.Count;
            ink.Left = std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y);
            ink.Bottom = std::max(ink.Bottom, y);
        }
    return ink;
}

// Pixels that are not white (of about the colour Only, when given).
TInk InkIn(const QImage& Img, const QRect& R, QRgb Only = 0) {
    return Extent(R, Img, [&](int x, int y) {
        const QRgb p = Img.pixel(x, y);
        if ((p | 0xFF000000u) == 0xFFFFFFFFu) return false;
        return !Only || (qAbs(qRed(p) - qRed(Only)) <= 90 && qAbs(qGreen(p) - qGreen(Only)) <= 90 &&
                         qAbs(qBlue(p) - qBlue(Only)) <= 90);
    });
}

// Where two pictures differ within a region (the whole picture when none is given). Writing one box
// recalculates others, so a test looks at the rows of its own box.
TInk Diff(const QImage& A, const QImage& B, QRect R = {}) {
    return Extent(R.isNull() ? A.rect() : R, A, [&](int x, int y) { return A.pixel(x, y) != B.pixel(x, y); });
}

QRect Box(const TCIFRecord& R, int Grow = 2) {
    return QRectF(R.PosX, R.PosY, R.Width, R.Height).toAlignedRect().adjusted(-Grow, -Grow, Grow, Grow);
}

struct RenderFixture : ::testing::Test {
    TFakeCalcModule Module;
    TFooterCore Core;
    std::unique_ptr<TRozliczenie_2022> r;
    TPITFormul* pit37 = nullptr;
    void SetUp() override {
        EnsureGuiApp();
        RegisterTestFormClasses();
        Core.Module = &Module;
        r = std::make_unique<TRozliczenie_2022>(&Core, rrPodatnika);
        TFormulCollection* c = YearCollection(*r, PIT37);
        ASSERT_TRUE(c);
        pit37 = c->Count() ? c->Get(0) : c->AddExternal(kogo_podatnika);
        ASSERT_TRUE(pit37);
    }
    void Set(const QString& Symbol, const QString& Text) {
        auto item = pit37->DataTransferForm()->FindItem(Symbol);
        ASSERT_TRUE(item) << Symbol.toStdString();
        item->SetAsText(Text);
    }
};

TEST_F(RenderFixture, ValuesSitInTheirBoxesInTheValueColour) {
    const QRgb blue = 0xFF00008B;
    // A box of its own on its row: no other box of the row changes with it.
    const TCIFRecord rAmount = Record(QStringLiteral("146"));
    const auto render = [&](int Width, int Page) {
        QImage img(Width, int(std::lround(Width * 2121.0 / 1500)), QImage::Format_ARGB32);
        img.fill(Qt::white);
        pit37->RenderData(img, Page, blue, false);
        return img;
    };
    const QImage before = render(1500, rAmount.PageNR), beforeHalf = render(750, rAmount.PageNR);
    Set(QStringLiteral("146"), QStringLiteral("60000"));
    const QImage img = render(1500, rAmount.PageNR);
    // The box's column changed only inside the box, in the value colour; an amount is right-aligned 7 units
    // in from its edge.
    const QRect column(int(rAmount.PosX) - 40, 0, int(rAmount.Width) + 80, 2121);
    const TInk diff = Diff(
        before, img, column.intersected(QRect(0, int(rAmount.PosY) - 60, 1500, int(rAmount.Height) + 120)));
    EXPECT_GT(diff.Count, 50);
    EXPECT_TRUE(Box(rAmount).contains(QRect(QPoint(diff.Left, diff.Top), QPoint(diff.Right, diff.Bottom))));
    EXPECT_GT(InkIn(img, Box(rAmount), blue).Count, 50);
    EXPECT_NEAR(diff.Right, rAmount.PosX + rAmount.Width - 7, 6);
    EXPECT_GT(diff.Left, rAmount.PosX + rAmount.Width / 2);
    // Half the width: the same picture at half the scale.
    const TInk half = Diff(beforeHalf, render(750, rAmount.PageNR),
                           QRect(column.left() / 2, diff.Top / 2 - 30, column.width() / 2, 80));
    EXPECT_NEAR(half.Right, diff.Right / 2.0, 4);
    EXPECT_NEAR(half.Top, diff.Top / 2.0, 4);
}

TEST_F(RenderFixture, CharacterCellsOptionCrossesAndMarkedBoxes) {
    const TCIFRecord r1 = Record(QStringLiteral("1"));
    ASSERT_GT(r1.MaxLength, 0);
    const double cell = r1.Width / r1.MaxLength;
    struct {
        const char* text;
        double maxRight; // ink ends before this many units from the box's left edge
        double minRight;
    } const cases[] = {
        {"12", 2 * cell, cell}, // two cells from the left
        {"1234567890123456", r1.Width,
         r1.Width - r1.Width / 16}, // longer than the cells: narrower cells across the box
    };
    for (const auto& c : cases) {
        Set(QStringLiteral("1"), QString::fromLatin1(c.text));
        QImage img = WhitePage();
        pit37->RenderData(img, 0, 0xFF000000, false);
        const TInk ink = InkIn(img, Box(r1));
        EXPECT_GT(ink.Count, 0) << c.text;
        EXPECT_LT(ink.Right - r1.PosX, c.maxRight) << c.text;
        EXPECT_GT(ink.Right - r1.PosX, c.minRight - 7 - cell / 2) << c.text;
        EXPECT_LT(ink.Left - r1.PosX, 7 + cell) << c.text;
    }

    // An option that is set: a cross inside its square; not set: nothing.
    const TCIFRecord r61 = Record(QStringLiteral("6_1"));
    auto opt = pit37->DataTransferForm()->FindItem(QStringLiteral("6_1"));
    ASSERT_TRUE(opt);
    for (bool on : {true, false}) {
        opt->SetAsBool(on);
        QImage img = WhitePage();
        pit37->RenderData(img, 0, 0xFF00008B, false);
        const TInk ink = InkIn(img, Box(r61, 0), 0xFF00008B);
        if (!on) {
            EXPECT_EQ(ink.Count, 0);
            continue;
        }
        EXPECT_GT(ink.Count, 20);
        EXPECT_NEAR(ink.Left, r61.PosX + 3, 2);
        EXPECT_NEAR(ink.Right, r61.PosX + r61.Width - 3, 2);
    }

    // Marking the boxes the user fills in: white box, black dashed line at its foot, on every such box.
    QImage grey(1500, 2121, QImage::Format_ARGB32);
    grey.fill(QColor(200, 200, 200));
    const TCIFRecord r52 = Record(QStringLiteral("52"));
    pit37->RenderData(grey, r52.PageNR, 0xFF00008B, true);
    EXPECT_EQ(grey.pixel(int(r52.PosX + r52.Width / 2), int(r52.PosY + 5)), qRgb(255, 255, 255));
    const TInk line =
        InkIn(grey, QRect(int(r52.PosX), int(r52.PosY + r52.Height - 4), int(r52.Width), 4), 0xFF000000);
    EXPECT_GT(line.Count, 100);
    EXPECT_LT(line.Left, r52.PosX + 10);
    EXPECT_GT(line.Right, r52.PosX + r52.Width - 10);
}

TEST_F(RenderFixture, OverflowingTextIsCompressedIntoItsBox) {
    struct {
        const char* symbol;
        const char* text;
        bool right;
    } const cases[] = {
        {"12",
         "Bardzo długie nazwisko złożone z wielu członów, które w żaden sposób nie mieści się w jednym polu "
         "formularza",
         false},
        {"146", "922337203685477", true},
    };
    for (const auto& c : cases) {
        const QString symbol = QString::fromLatin1(c.symbol);
        const TCIFRecord rec = Record(symbol);
        QImage before = WhitePage();
        pit37->RenderData(before, rec.PageNR, 0xFF000000, false);
        Set(symbol, QString::fromUtf8(c.text));
        QImage img = WhitePage();
        pit37->RenderData(img, rec.PageNR, 0xFF000000, false);
        const TInk ink = Diff(before, img, QRect(0, int(rec.PosY) - 40, 1500, int(rec.Height) + 80));
        EXPECT_GE(ink.Left, rec.PosX + 7 - 1) << c.symbol;
        EXPECT_LE(ink.Right, rec.PosX + rec.Width - 7 + 1) << c.symbol;
        EXPECT_GE(ink.Top, rec.PosY - 1) << c.symbol;
        EXPECT_LE(ink.Bottom, rec.PosY + rec.Height + 1) << c.symbol;
        if (c.right)
            EXPECT_NEAR(ink.Right, rec.PosX + rec.Width - 7, 3) << c.symbol;
        else
            EXPECT_NEAR(ink.Left, rec.PosX + 7, 3) << c.symbol;
        // It fills its box across, compressed rather than cut.
        EXPECT_GT(ink.Right - ink.Left, rec.Width - 14 - 40) << c.symbol;
    }
}

TEST_F(RenderFixture, EmptyBoxesCrossedOutFooterAndItsDataLine) {
    const TCIFRecord r52 = Record(QStringLiteral("52"));
    const QRgb blue = 0xFF00008B;
    TFormulVisualProperty& v = pit37->FormulVisualProperty();
    // Off: nothing; a line: through the middle; a cross: both diagonals.
    for (int mode : {-1, int(fvefvLine), int(fvefvCross)}) {
        v.SetPrzekreslaniePustychPol(mode >= 0);
        if (mode >= 0) v.SetPrzekreslaniePustychPolEnum(TPrzekreslaniePustychPolEnum(mode));
        QImage img = WhitePage();
        pit37->RenderData(img, r52.PageNR, blue, false);
        const TInk ink = InkIn(img, Box(r52), blue);
        if (mode < 0) {
            EXPECT_EQ(ink.Count, 0);
            continue;
        }
        EXPECT_GT(ink.Count, 100) << mode;
        const int midY = int(r52.PosY + r52.Height / 2);
        if (mode == fvefvLine)
            EXPECT_LE(ink.Bottom - ink.Top, 4) << mode;
        else
            EXPECT_GT(ink.Bottom - ink.Top, r52.Height - 4) << mode;
        EXPECT_NE(img.pixel(int(r52.PosX + r52.Width / 2), midY) | 0xFF000000u, 0xFFFFFFFFu) << mode;
    }
    v.SetPrzekreslaniePustychPol(false);

    // The footer text without its tags, in the right part of the page, on every page.
    const QRect footer(990 - 2, 2035 - 2, 460 + 4, 30 + 4);
    const TCIFRecord r700 = Record(QStringLiteral("700"));
    Set(QStringLiteral("700"), QStringLiteral("Jan Kowalski 12345678901"));
    for (bool data : {false, true}) {
        Core.FooterData = data;
        QImage img = WhitePage();
        pit37->RenderData(img, 0, blue, false);
        const TInk text = InkIn(img, footer, 0xFF000000);
        EXPECT_GT(text.Count, 30) << data;
        EXPECT_NEAR(text.Right, 990 + 460, 6) << data;
        // Box 700 only with its setting on.
        EXPECT_EQ(InkIn(img, Box(r700), blue).Count > 0, data) << data;
    }
}

// Every form of the year has its layout, so a module of resources without it (none, or one without a page
// width) stands for the form that lacks it.
TEST_F(RenderFixture, AFormWithoutLayoutRaises) {
    struct TFolderModule : TFakeCalcModule {
        TResourceModule Resources;
        const TResourceModule* GetResourceHandle() const override { return &Resources; }
    };
    QTemporaryDir none, empty;
    QFile layout(empty.filePath(pit37->FormulName().Symbol.toUpper() + QStringLiteral("_CIF")));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.close();
    for (const QString& root : {none.path(), empty.path()}) {
        TFolderModule m;
        m.Resources.Root = root;
        Core.Module = &m;
        QImage img = WhitePage();
        EXPECT_THROW(pit37->RenderData(img, 0, 0xFF000000, false), ERycoError) << root.toStdString();
        Core.Module = &Module;
    }
    QImage img = WhitePage();
    EXPECT_NO_THROW(pit37->RenderData(img, 0, 0xFF000000, false));
}

// A sent return's receipt is a form with pages of its own: its page shows what the receipt says, the
// reference number among it. The hidden PIT-OP has a layout on the PIT-OP's pages.
TEST_F(RenderFixture, AReceiptPageShowsTheReferenceNumber) {
    TEFilingHooks hooks;
    hooks.FillUPOFields = [](QStringList& Lines, const QString&, const QString&, const QString&) {
        Lines << QStringLiteral("2=REF-2023-0042") << QStringLiteral("24=PIT-37");
        return true;
    };
    SetEFilingHooks(hooks);
    TFormulCollection* c = pit37->FormulCollections().GetCollectionBySymbol(QStringLiteral("UPO_4S1"));
    ASSERT_TRUE(c);
    TPITFormul* upo = c->AddExternal(kogo_podatnika);
    ASSERT_TRUE(upo);
    const QString data = QStringLiteral("Type=1\r\nStates=200\r\nzip=0\r\nData=") +
                         QString::fromLatin1(QByteArray("\"XML=<a/>,UPO=<b/>\"").toHex().toUpper()) +
                         QStringLiteral("\r\n");
    upo->DataTransferForm()->FindItem(QStringLiteral("UPOData"))->SetAsString(data);
    r->Calculate();
    SetEFilingHooks(TEFilingHooks());
    ASSERT_EQ(upo->DataTransferForm()->FindItem(2)->GetAsString(), QStringLiteral("REF-2023-0042"));

    EXPECT_TRUE(ResourceExists(QStringLiteral("UPOA_4_WEP2")));
    EXPECT_TRUE(ResourceExists(QStringLiteral("UPO_4S1S1_BG_CF_SVG")));
    const QStringList lines =
        LoadResourceTextByCodec(QStringLiteral("UPO_4S1_CIF"), "windows-1250").split(QStringLiteral("\r\n"));
    TCIFRecord ref, empty;
    for (int i = 1; i < lines.size(); ++i) {
        if (TCIFRecord::GetSymbol(lines[i]) == u"2") ref = TCIFRecord(lines[i]);
        if (TCIFRecord::GetSymbol(lines[i]) == u"12") empty = TCIFRecord(lines[i]);
    }
    ASSERT_EQ(ref.Symbol, QStringLiteral("2"));
    QImage img = WhitePage();
    upo->RenderData(img, ref.PageNR, 0xFF000000, false);
    EXPECT_GT(InkIn(img, Box(ref)).Count, 50);
    EXPECT_EQ(InkIn(img, Box(empty, -3)).Count, 0);

    const QStringList hidden = LoadResourceTextByCodec(QStringLiteral("POPBIS_1_CIF"), "windows-1250")
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(hidden.size(), 1);
    EXPECT_EQ(hidden[0], QStringLiteral("1500,2121"));
    QStringList symbols;
    for (int i = 1; i < hidden.size(); ++i)
        if (!TCIFRecord::GetSymbol(hidden[i]).isEmpty()) symbols << TCIFRecord::GetSymbol(hidden[i]);
    EXPECT_TRUE(symbols.contains(QStringLiteral("9")));
    EXPECT_FALSE(symbols.contains(QStringLiteral("14"))); // a box of the PIT-OP the hidden form has not
}

// PIT/O's strip over the spouse's boxes is blank on the printed page until box 8a is ticked; then its label
// stands in the strip, as the view shows it.
TEST_F(RenderFixture, ThePITOsSpouseStripPrintsItsLabelOnlyWhileBox8aIsTicked) {
    TFormulCollection* c = pit37->FormulCollections().GetCollectionBySymbol(QStringLiteral("PO_27"));
    ASSERT_TRUE(c);
    TPITFormul* pito = c->AddExternal(kogo_podatnika);
    ASSERT_TRUE(dynamic_cast<uRozliczenie::TPITO*>(pito));
    const QStringList lines =
        LoadResourceTextByCodec(QStringLiteral("PO_27_CIF"), "windows-1250").split(QStringLiteral("\r\n"));
    TCIFRecord strip;
    for (int i = 1; i < lines.size(); ++i)
        if (TCIFRecord::GetSymbol(lines[i]) == u"-1") strip = TCIFRecord(lines[i]);
    ASSERT_TRUE(strip.Rectangle);
    auto tick = FindFormFieldByAnalytic(
        pito->DataTransferForm(), QStringLiteral("PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny"));
    ASSERT_TRUE(tick);
    for (bool ticked : {false, true}) {
        tick->SetAsBool(ticked);
        QImage img = WhitePage();
        pito->RenderData(img, strip.PageNR, 0xFF00008B, false);
        const int ink = InkIn(img, Box(strip, -1)).Count;
        if (ticked)
            EXPECT_GT(ink, 200);
        else
            EXPECT_EQ(ink, 0);
    }
}

} // namespace test_formul_render
