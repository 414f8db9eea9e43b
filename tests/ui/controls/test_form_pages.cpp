#include "ui/controls/resources_graph.h"
#include "ui_test_app.h"

#include "calc/framework/field_layout.h"
#include "calc/framework/settlement_structure.h"
#include "platform/settings_store.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        if (line.startsWith(QLatin1String("map "))) in = line.mid(4).trimmed() == Map;
        else if (in && line.startsWith(QLatin1String("box|"))) {
            const QStringList c = line.split(u'|');
            if (c.size() > 4 && c[4].isEmpty() && c[1] != QLatin1String("700")) out << c[1];
        }
    }
    return out;
}

bool Near(double a, double b) { return std::abs(a - b) < 0.01; }

// The program's settlement structure, with the settings and the renderer where tests keep them.
std::unique_ptr<TXMLRozliczenie> ProgramStructure(QTemporaryDir& Dir) {
    EnsureTestApp();
    platform::TSettingsStore::SetRootFolder(Dir.filePath(QStringLiteral("settings")));
    TDLLBaseModule::SetProgramFolder(QStringLiteral(RYCO_BIN_DIR));
    return TXMLRozliczenie::CanCreate(ProgramResourceModule(), 1);
}

} // namespace test_form_pages
using namespace test_form_pages;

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
            for (int x = 0; x < bmp->width(); x += 7) inked += (bmp->pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
        EXPECT_GT(inked, 500) << "page " << i << " is blank";
    }

    const QStringList lines = LoadResourceTextByCodec(QStringLiteral("P37_29_CIF"), "windows-1250")
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("1500,2121"));
    std::vector<TCIFRecord> records;
    for (int i = 1; i < lines.size(); ++i) records.emplace_back(lines[i]);

    std::vector<int> footers(pages.size(), 0);
    for (const TCIFRecord& r : records)
        if (r.Symbol == QLatin1String("700")) ++footers.at(size_t(r.PageNR));
    for (size_t i = 0; i < footers.size(); ++i) EXPECT_EQ(footers[i], 1) << "page " << i;

    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    auto set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    auto form = set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    ASSERT_TRUE(form);

    const QRectF page(0, 0, 1500, 2121);
    const QStringList boxes = MainBoxes(QStringLiteral(RYCO_FIELDMAP_DIR "/pit37.fmap"), QStringLiteral("FillDataTransferPIT37"));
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
            if (o->PageNR == r.PageNR) EXPECT_FALSE(o->Rect().intersects(r.Rect())) << symbol.toStdString() << " / " << o->Symbol.toStdString();
        placed.push_back(&r);

        // Options: the square's lower edge; typed boxes: their underline; the others are narrowed by 7 a side.
        const bool option = symbol.contains(u'_');
        const double inset = option || r.UnderLine ? 0 : 7;
        const double x = r.PosX + inset, y = r.PosY + r.Height, w = r.Width - 2 * inset;
        const TSVGUnderlineArray& lines2 = pages.at(size_t(r.PageNR)).Info.SVGUnderlineArray();
        const bool hit = std::any_of(lines2.begin(), lines2.end(),
                                     [&](const TSVGUnderlineRecord& u) { return Near(u.X, x) && Near(u.Y, y) && Near(u.W, w); });
        EXPECT_TRUE(hit) << symbol.toStdString();
    }
}

TEST(FormPages, EveryGeneratedFormListsItsPagesAndPlacesEachMainBoxOnce) {
    QTemporaryDir dir;
    auto structure = ProgramStructure(dir);
    ASSERT_TRUE(structure && structure->FFormulTypes);
    struct {
        const char* symbol;
        const char* table;
        const char* map;
    } const forms[] = {
        {"P36_30", "pit36.fmap", "FillDataTransferPIT36"},       {"P36L_19", "pit36l.fmap", "FillDataTransferPIT36L"},
        {"P38_16", "pit38.fmap", "FillDataTransferPIT38"},       {"P39_12", "pit39.fmap", "FillDataTransferPIT39"},
        {"P28_25", "pit28.fmap", "FillDataTransferPIT28"},       {"P16A_13", "pit16a.fmap", "FillDataTransferPIT16A"},
        {"P11_29", "pit11.fmap", "FillDataTransferPIT11wer29"},  {"P8C_11", "pit8c.fmap", "FillDataTransferPIT8C"},
        {"PR_21", "pitr.fmap", "FillDataTransferPITR"},          {"P40A_21", "pit40a11a.fmap", "FillDataTransferPIT40A11A"},
        {"POP_2", "pitop.fmap", "FillDataTransferPITOP"},        {"Z3_6", "zap3.fmap", "FillDataTransferZAP3"},
        {"N7_6", "nip7.fmap", "FillDataTransferNIP7"},
        {"PO_27", "pito.fmap", "FillDataTransferPITO"},
        {"PB_20", "pitb.fmap", "FillDataTransferPITB"},
        {"PD_30A", "pitd.fmap", "FillDataTransferPITD"},
        {"P2K_9", "pit2k.fmap", "FillDataTransferPIT2K"},
        {"PZ_11", "pitz.fmap", "FillDataTransferPITZ"},
        {"PZG_7C", "pitzg.fmap", "FillDataTransferPITZG"},
        {"PDS_6", "pitds.fmap", "FillDataTransferPITDS"},
        {"PM_9", "pitm.fmap", "FillDataTransferPITM"},
        {"PMIT_2B", "pitmit.fmap", "FillDataTransferPITMIT"},
        {"PNZI_1C", "pitnzi.fmap", "FillDataTransferPITNZI"},
        {"PPM_1C", "pitpm.fmap", "FillDataTransferPITPM"},
        {"PIP_4", "pitip.fmap", "FillDataTransferPITIP"},
        {"PSE_3", "pitse.fmap", "FillDataTransferPITSE"},
        {"PIWZ_2A", "pitwz.fmap", "FillDataTransferPITWZ"},
        {"ORZU_3A", "ordzu.fmap", "FillDataTransferORDZU"},
        {"SER_5B", "sser.fmap", "FillDataTransferSSER"},
    };
    for (const auto& f : forms) {
        const QString symbol = QString::fromLatin1(f.symbol);
        TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(symbol);
        ASSERT_TRUE(type) << f.symbol;
        const QStringList names = type->GetSVGResNames();
        ASSERT_FALSE(names.isEmpty()) << f.symbol;
        TSVGImageArray pages = LoadSVGPageImages(names, ProgramResourceModule());
        EXPECT_TRUE(pages.front().SVGImage->CreateBitmap(150, 212, false, 0)) << f.symbol;
        const QStringList lines = LoadResourceTextByCodec(symbol + QStringLiteral("_CIF"), "windows-1250")
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        std::vector<int> footers(pages.size(), 0);
        QStringList symbols;
        for (int i = 1; i < lines.size(); ++i) {
            const TCIFRecord r(lines[i]);
            ASSERT_LT(size_t(r.PageNR), pages.size()) << f.symbol;
            if (r.Symbol == QLatin1String("700")) ++footers[size_t(r.PageNR)];
            else if (!r.Symbol.isEmpty() && !r.Rectangle) symbols << r.Symbol;
        }
        for (int n : footers) EXPECT_EQ(n, 1) << f.symbol;
        QStringList boxes = MainBoxes(QStringLiteral(RYCO_FIELDMAP_DIR "/") + QString::fromLatin1(f.table), QString::fromLatin1(f.map));
        boxes.sort();
        symbols.sort();
        EXPECT_EQ(symbols, boxes) << f.symbol;
    }
}
