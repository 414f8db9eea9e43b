// Builds the on-screen pages of a form at build time from its field map:
//   gen-formpages <out dir> <field map table> <map name> <form symbol> <print symbol> <title> <pages> <form>
// For each page, <form symbol>S<n>_BG_CF followed by "_SVG" (the drawing, 1500 x 2121 layout units with
// the layers bg, cf, dt and im), "_ZBMP" (packed 300-pixel thumbnail) and "_INFO" (the size in points);
// <form symbol>_CIF (the layout records of the boxes) and <print symbol>_WEP2 (the list of pages).
// Main boxes flow in map order into a grid; a titled section starts where the enclosing model node
// changes (the taxpayer's and the spouse's boxes of one node share it); sub-boxes get no record. Captions,
// kinds and result flags come from the form itself, made through the year's data-transfer set (annexes
// through a parent). The build stops when the pages do not come out as many as told.
#include "gen_common.h"

#include "calc/framework/field_layout.h"
#include "platform/svglib/bmp_file.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_wrappers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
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

struct TRow {
    QString Symbol, Label, Analytic, Parent, Prefix;
};

std::vector<TRow> ReadMap(const QString& Path, const QString& MapName) {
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
        } else if (in && line.startsWith(QLatin1String("prefix "))) {
            prefix = line.mid(7).trimmed();
        } else if (in && line.startsWith(QLatin1String("box|"))) {
            const QStringList c = line.split(u'|');
            if (c.size() < 5) Fail(QStringLiteral("błędny wiersz mapy: %1").arg(line));
            rows.push_back({c[1], c[2], prefix + c[3], c[4], prefix});
        }
    }
    if (rows.empty()) Fail(QStringLiteral("mapa %1 nie ma pól").arg(MapName));
    return rows;
}

// The parent an annex is made through; it stays held while the annex is made.
template <class T> TIntfPtr<T> Need(TIntfPtr<T> Parent, const QString& Kind) {
    if (!Parent) Fail(QStringLiteral("nie można utworzyć formularza nadrzędnego dla %1").arg(Kind));
    return Parent;
}

// The form as the program makes it: stand-alone forms through the set, annexes through their parent
// (an annex that needs another one first gets that one too).
TIntfPtr<IDataTransferForm> MakeForm(IDataTransferSet* Set, const QString& Kind) {
    const TKogoDanePIT k = kogo_podatnika;
    const auto is = [&](const char* Name) { return Kind == QLatin1String(Name); };
    if (is("PIT37")) return Set->GetPITSkala(k, true, rp_PIT37);
    if (is("PIT36")) return Set->GetPITSkala(k, true, rp_PIT36);
    if (is("PIT36S")) return Set->GetPITSkala(k, true, rp_PIT36S);
    if (is("PIT36L")) return Set->GetPIT36L(k, true);
    if (is("PIT36LS")) return Set->GetPIT36LS(k, true);
    if (is("PIT38")) return Set->GetPIT38(k, true);
    if (is("PIT39")) return Set->GetPIT39(k, true);
    if (is("PIT28")) return Set->GetPIT28(k, true);
    if (is("PIT28S")) return Set->GetPIT28S(k, true);
    if (is("PIT16A")) return Set->GetPIT16A(k, true);
    if (is("PIT11")) return Set->GetPIT11_29(k, 0, true);
    if (is("PIT11W28")) return Set->GetPIT11_28(k, 0, true);
    if (is("PIT8C")) return Set->GetPIT8C(k, 0, true);
    if (is("PITR")) return Set->GetPITR_21(k, 0, true);
    if (is("PIT40A11A")) return Set->GetPIT40A11A(k, 0, true);
    if (is("PITOP")) return Set->GetPITOP(k, 0, true);
    if (is("ZAP3")) return Set->GetZAP3(k, true);
    if (is("NIP7")) return Set->GetNIP7(k, true);
    if (is("PITCFC")) return Set->GetPITCFC(k, 0, true);
    if (is("PITCSR")) return Set->GetPITCSR(k, true);
    if (is("PITRB")) return Set->GetPITRB(k, true);
    if (is("PITDZ")) return Set->GetPITDZ(k, true);
    if (is("DSF1")) return Set->GetDSF1(k, 0, true);
    if (is("APAP")) return Set->GetAPAP(k, 0, true);
    if (is("NIP7B2") || is("NIP7C3") || is("NIP7D2")) {
        const auto nip7 = Need(Set->GetNIP7(k, true), Kind);
        if (is("NIP7B2")) return nip7->GetDataTransferNIP7IdZagr(0, true);
        if (is("NIP7C3")) return nip7->GetDataTransferNIP7AdrDzial(0, true);
        return nip7->GetDataTransferNIP7RachDzial(0, true);
    }
    if (is("PITCFI")) return Need(Set->GetPITCFC(k, 0, true), Kind)->GetDataTransferCFI(0, true);
    if (is("PITDZZ")) return Need(Set->GetPITDZ(k, true), Kind)->GetDataTransferPITDZ(0, true);
    if (is("APAPZ")) return Need(Set->GetAPAP(k, 0, true), Kind)->GetDataTransferAPAP(0, true);
    // Annexes through the lightest parent that holds them: making a PIT-36 costs most of a run.
    if (is("PIT28B") || is("PITWZR") || is("PITO") || is("PITD") || is("PIT2K") || is("ORDZU") || is("USPW1") ||
        is("USPW2")) {
        const auto pit28 = Need(Set->GetPIT28(k, true), Kind);
        if (is("PIT28B")) return pit28->GetDataTransferPIT28B(0, true);
        if (is("PITWZR")) return pit28->GetDataTransferPITWZR(0, true);
        if (is("PITO")) return pit28->GetDataTransferPITO(0, true);
        if (is("ORDZU")) return pit28->GetDataTransferORDZU(0, true);
        if (is("USPW1")) return pit28->GetDataTransferUSPW(0, true, urpUsp1);
        if (is("USPW2")) return pit28->GetDataTransferUSPW(0, true, urpUsp2);
        // The program adds a PIT-2K only after a PIT/D.
        const auto pitd = Need(pit28->GetDataTransferPITD(0, true), Kind);
        if (is("PITD")) return pitd;
        return pit28->GetDataTransferPIT2K(0, true);
    }
    if (is("PITZG")) return Need(Set->GetPIT38(k, true), Kind)->GetDataTransferPITZG(0, true);
    if (is("PITB") || is("PITZ") || is("PITDS") || is("PITBR") || is("PITMIT") || is("PITNZI") || is("PITPM") ||
        is("PITIP") || is("PITSE") || is("PITWZ")) {
        const auto pit36l = Need(Set->GetPIT36L(k, true), Kind);
        // The program adds a PIT/Z or a PIT/BR only after a PIT/B.
        const auto pitb = Need(pit36l->GetDataTransferPITB(0, true), Kind);
        if (is("PITB")) return pitb;
        if (is("PITZ")) return pit36l->GetDataTransferPITZ(0, true);
        if (is("PITBR")) return pit36l->GetDataTransferPITBR(0, true);
        if (is("PITDS")) return pit36l->GetDataTransferPITDS(0, true);
        if (is("PITMIT")) return pit36l->GetDataTransferPITMIT(0, true);
        if (is("PITNZI")) return pit36l->GetDataTransferPITNZI(0, true);
        if (is("PITPM")) return pit36l->GetDataTransferPITPM(0, true);
        if (is("PITIP")) return pit36l->GetDataTransferPITIP(0, true);
        if (is("PITSE")) return pit36l->GetDataTransferPITSE(0, true);
        return pit36l->GetDataTransferPITWZ(0, true);
    }
    // PIT/M and the economic-zone forms exist only under the scale-rate return.
    const auto pit36 = Need(Set->GetPITSkala(k, true, rp_PIT36), Kind);
    if (is("PITM")) return pit36->GetDataTransferPITM(k, 0, true);
    if (is("SSER") || is("SSEA") || is("SSERA")) {
        const auto sser = Need(pit36->GetDataTransferSSER(k, 0, true), Kind);
        if (is("SSER")) return sser;
        if (is("SSEA")) return sser->GetDataTransferSSEA(0, true);
        return sser->GetDataTransferSSERA(0, true);
    }
    Fail(QStringLiteral("nieznany rodzaj formularza %1").arg(Kind));
}

QString Esc(QString t) {
    t.replace(u'&', QLatin1String("&amp;"));
    t.replace(u'<', QLatin1String("&lt;"));
    t.replace(u'>', QLatin1String("&gt;"));
    t.replace(u'"', QLatin1String("&quot;"));
    return t;
}

QString Num(double v) { return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

// "DaneIdentyfikacyjneOsobyFizycznej" -> "Dane identyfikacyjne osoby fizycznej"; "PIT36PIT37" stays in capitals.
QString Words(const QString& Name) {
    QString out;
    for (int i = 0; i < Name.size(); ++i) {
        const QChar c = Name[i];
        if (c == u'_') {
            out += u' ';
            continue;
        }
        const QChar prev = i > 0 ? Name[i - 1] : QChar();
        const bool acronym = c.isUpper() && ((i + 1 < Name.size() && (Name[i + 1].isUpper() || Name[i + 1].isDigit())) || prev.isUpper());
        if (i > 0 && c.isUpper() && (prev.isLower() || prev.isDigit())) out += u' ';
        out += out.trimmed().isEmpty() || acronym ? c : c.toLower();
    }
    return out.simplified();
}

// The model node a box stands in: its path without the box and its value kind, and without the person, so
// that the taxpayer's and the spouse's boxes of one thing, which alternate in the map, share a section.
QString NodeOf(const QString& Analytic) {
    QStringList s = Analytic.split(u'.');
    s.removeLast();
    if (!s.isEmpty()) s.removeLast();
    s.removeIf([](const QString& p) { return p == QLatin1String("Podatnik") || p == QLatin1String("Malzonek"); });
    return s.join(u'.');
}

// "Podatnik" or "Małżonek" when the box belongs to one of them.
QString PersonOf(const QString& Analytic) {
    const QStringList s = Analytic.split(u'.');
    if (s.contains(QLatin1String("Podatnik"))) return QStringLiteral("Podatnik");
    if (s.contains(QLatin1String("Malzonek"))) return QStringLiteral("Małżonek");
    return {};
}

// The node below the map's prefix (the form's own node gives the general section).
QString SectionTitle(const QString& Node, const QString& Prefix) {
    QString rel = Node.startsWith(Prefix) ? Node.mid(Prefix.size()) : Node + u'.' == Prefix ? QString() : Node;
    // Node names repeat the form's own word ("PITO_Darowizna..."): the title goes without it.
    const QStringList own = Prefix.split(u'.', Qt::SkipEmptyParts);
    const QString word = own.isEmpty() ? QString() : own.last() + u'_';
    QStringList parts;
    for (const QString& p : rel.split(u'.', Qt::SkipEmptyParts))
        parts << Words(!word.isEmpty() && p.startsWith(word) && p.size() > word.size() ? p.mid(word.size()) : p);
    return parts.isEmpty() ? QStringLiteral("Dane ogólne") : parts.join(QStringLiteral(" – "));
}

QString Fit(const QString& Text, double Width, double FontSize) {
    const int chars = int(Width / (FontSize * 0.56));
    return Text.size() <= chars ? Text : Text.left(std::max(1, chars - 1)) + QStringLiteral("…");
}

enum class TKind { Option, Typed, Result, Memo };

struct TCell {
    TRow Row;
    TKind Kind = TKind::Typed;
    QString Caption;
    int MaxLength = 0;
    bool Strike = false;
    double W = 350, H = 84;
};

struct TPage {
    QString Bg, Cf, Dt;
    std::vector<TCIFRecord> Records;
};

class TWriter {
public:
    TWriter(QString Title, QString Symbol, int Pages) : FTitle(std::move(Title)), FSymbol(std::move(Symbol)), FPlanned(Pages) {}

    void Section(const QString& Title) {
        NewRow();
        if (FY + kTitleH + 90 > kBottom) NewPage();
        TPage& p = Page();
        p.Bg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#dfe6ee\"/>\n")
                    .arg(Num(kMargin), Num(FY), Num(kPageW - 2 * kMargin), Num(kTitleH));
        p.Cf += Text(kMargin + 10, FY + 31, 22, true, Fit(Title, kPageW - 2 * kMargin - 20, 22));
        FY += kTitleH;
    }

    // A shaded strip the page fills itself (its label comes from the form view).
    void Rectangle(const QString& Symbol) {
        NewRow();
        if (FY + 50 > kBottom) NewPage();
        TCIFRecord r;
        r.PageNR = FPage;
        r.Symbol = Symbol;
        r.Rectangle = true;
        r.PosX = float(kMargin), r.PosY = float(FY), r.Width = float(kPageW - 2 * kMargin), r.Height = 40;
        Page().Records.push_back(r);
        FY += 46;
    }

    void Add(const TCell& c) {
        if (FX + c.W > kPageW - kMargin + 0.01) NewRow();
        if (FY + c.H > kBottom) {
            NewPage();
        }
        const double x = FX, y = FY;
        TPage& p = Page();
        p.Cf += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"none\" stroke=\"#000000\" "
                               "stroke-width=\"1.5\"/>\n")
                    .arg(Num(x), Num(y), Num(c.W), Num(c.H));
        TCIFRecord r;
        r.PageNR = FPage;
        r.Symbol = c.Row.Symbol;
        if (c.Kind == TKind::Option) {
            const double s = 30, sx = x + 10, sy = y + (c.H - s) / 2;
            p.Dt += QStringLiteral("<path d=\"m%1 %2h%3\"/><path d=\"m%1 %4h%3\"/><path d=\"m%1 %2v%3\"/>"
                                   "<path d=\"m%5 %2v%3\"/>\n")
                        .arg(Num(sx), Num(sy), Num(s), Num(sy + s), Num(sx + s));
            p.Cf += Text(sx + s + 10, y + c.H / 2 + 6, 17, false, Fit(c.Caption, c.W - s - 30, 17));
            r.PosX = float(sx), r.PosY = float(sy), r.Width = r.Height = float(s);
            r.Zaznaczenie = !c.Strike;
        } else {
            const QString number = c.Row.Symbol + QStringLiteral(". ");
            p.Cf += Text(x + 8, y + 22, 17, true, number) +
                    Text(x + 8 + number.size() * 17 * 0.62, y + 22, 17, false,
                         Fit(c.Caption, c.W - 16 - number.size() * 17 * 0.62, 17));
            const double ux = x + (c.Kind == TKind::Result ? 40 : 12), uy = y + c.H - 14, uw = x + c.W - 12 - ux;
            p.Dt += QStringLiteral("<path d=\"m%1 %2h%3\"/>\n").arg(Num(ux), Num(uy), Num(uw));
            if (c.Kind == TKind::Result) p.Dt += Text(x + 12, uy - 4, 26, true, QStringLiteral("="));
            const double eh = c.Kind == TKind::Memo ? c.H - 40 : 36;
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
        FX += c.W;
        FRowH = std::max(FRowH, c.H);
    }

    void Write(const QString& OutDir, const QString& PrintSymbol) {
        if (int(FPages.size()) != FPlanned)
            Fail(QStringLiteral("formularz %1 zajmuje %2 stron, a tabela podaje %3").arg(FSymbol).arg(FPages.size()).arg(FPlanned));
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
                if (!gen_common::ToCp1250(r.GetAsString(), line)) Fail(QStringLiteral("znak spoza strony kodowej 1250"));
                cif += line + "\r\n";
            }
            wepList += (i ? QStringLiteral(",") : QString()) + QStringLiteral("S%1,%2").arg(i + 1).arg(i);
            wepDefs += QStringLiteral("<PAGEDEF ID=\"S%1\"><RES>%2</RES></PAGEDEF>").arg(i + 1).arg(base);
        }
        Save(OutDir, FSymbol + QStringLiteral("_CIF"), cif);
        Save(OutDir, PrintSymbol.toUpper() + QStringLiteral("_WEP2"),
             (QStringLiteral("<WEP><DP>") + wepList + QStringLiteral("</DP>") + wepDefs + QStringLiteral("</WEP>")).toUtf8());
    }

private:
    TPage& Page() {
        if (FPages.empty()) NewPage();
        return FPages.back();
    }
    void NewRow() {
        if (FX > kMargin) FY += FRowH;
        FX = kMargin;
        FRowH = 0;
    }
    void NewPage() {
        FPages.emplace_back();
        FPage = int(FPages.size()) - 1;
        FX = kMargin;
        FY = kTop;
        FRowH = 0;
    }
    static QString Text(double x, double y, double size, bool bold, const QString& t) {
        return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3px\" font-family=\"%4\" font-weight=\"%5\">%6</text>\n")
            .arg(Num(x), Num(y), Num(size), QLatin1String(kFont), bold ? QLatin1String("bold") : QLatin1String("normal"), Esc(t));
    }
    // Symbol, version and page number above, footer boxes below.
    void Chrome(TPage& p, int Index, int Count) {
        const qsizetype us = FSymbol.lastIndexOf(u'_');
        p.Cf += Text(kMargin, 80, 52, true, FTitle) +
                Text(kMargin + FTitle.size() * 52 * 0.66 + 10, 80, 28, false,
                     QStringLiteral("(%1)").arg(us >= 0 ? FSymbol.mid(us + 1) : QString())) +
                Text(kPageW - kMargin - 190, 80, 22, false, QStringLiteral("Strona %1/%2").arg(Index + 1).arg(Count));
        p.Cf += QStringLiteral("<path d=\"M%1 104H%2\" stroke=\"#000000\" stroke-width=\"3\"/>\n").arg(Num(kMargin), Num(kPageW - kMargin));
        p.Cf += QStringLiteral("<path d=\"M%1 %3H%2\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n")
                    .arg(Num(kMargin), Num(kPageW - kMargin), Num(kPageH - 96));
        TCIFRecord footer;
        footer.PageNR = Index;
        footer.Symbol = QStringLiteral("700");
        footer.PosX = float(kMargin), footer.PosY = float(kPageH - 86), footer.Width = 900, footer.Height = 30;
        p.Records.push_back(footer);
        TCIFRecord label;
        label.PageNR = Index;
        label.Stopka = true;
        label.PosX = float(kPageW - kMargin - 460), label.PosY = float(kPageH - 86), label.Width = 460, label.Height = 30;
        p.Records.push_back(label);
    }
    static QString Svg(const TPage& p) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"595.28pt\" height=\"841.89pt\" "
                              "viewBox=\"0 0 1500 2121\">\n"
                              "<defs><clipPath id=\"clipPath1240\"><path d=\"M0 0H1500V2121H0Z\"/></clipPath></defs>\n"
                              "<g id=\"bg\">\n<rect x=\"0\" y=\"0\" width=\"1500\" height=\"2121\" fill=\"#ffffff\"/>\n") +
               p.Bg + QStringLiteral("</g>\n<g id=\"cf\" clip-path=\"url(#clipPath1240)\" fill=\"#000000\">\n") + p.Cf +
               QStringLiteral("</g>\n<g id=\"dt\" stroke-dasharray=\"3,3\" stroke=\"#404040\" stroke-width=\"1.5\" fill=\"none\">\n") +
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
        if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bmp.constData()),
                      uLong(bmp.size()), 9) != Z_OK)
            Fail(QStringLiteral("nie można spakować miniatury"));
        packed.truncate(int(size));
        return QByteArray("ziP\x01", 4) + packed;
    }
    static void Save(const QString& Dir, const QString& Name, const QByteArray& Data) {
        QSaveFile f(Dir + u'/' + Name.toUpper());
        if (!f.open(QIODevice::WriteOnly) || f.write(Data) != Data.size() || !f.commit())
            Fail(QStringLiteral("nie można zapisać %1").arg(Name));
    }

    QString FTitle, FSymbol;
    int FPlanned;
    std::vector<TPage> FPages;
    int FPage = 0;
    double FX = kMargin, FY = kTop, FRowH = 0;
};

bool IsIdentifier(const QString& Analytic) {
    return !Analytic.contains(QLatin1String("Skreslenie")) &&
           (Analytic.contains(QLatin1String(".NumerID.")) || Analytic.contains(QLatin1String(".PESEL.")) ||
            Analytic.contains(QLatin1String(".NIP.")));
}

bool IsLongText(const QString& Analytic) {
    return Analytic.contains(QLatin1String("Uzasadnienie")) || Analytic.contains(QLatin1String("Opis"));
}

} // namespace gen_formpages

int main(int argc, char** argv) {
    using namespace gen_formpages;
    if (argc != 9) {
        std::fprintf(stderr, "usage: gen-formpages <out dir> <field map table> <map name> <form symbol> "
                             "<print symbol> <title> <pages> <form>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    const QString mapName = QString::fromLocal8Bit(argv[3]);
    const std::vector<TRow> rows = ReadMap(QString::fromLocal8Bit(argv[2]), mapName);

    IDataTransferSet* raw = nullptr;
    CreateDataTransferSet(&raw, rrPodatnika);
    TIntfPtr<IDataTransferSet> set = TIntfPtr<IDataTransferSet>::Adopt(raw);
    TIntfPtr<IDataTransferForm> form = MakeForm(set.Get(), QString::fromLocal8Bit(argv[8]));
    if (!form) Fail(QStringLiteral("nie można utworzyć formularza"));

    TWriter w(QString::fromLocal8Bit(argv[6]), QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[7]).toInt());
    const QString kind = QString::fromLocal8Bit(argv[8]);
    // The payer's description block of the information forms.
    if (kind == QLatin1String("PIT11") || kind == QLatin1String("PIT11W28") || kind == QLatin1String("PIT8C") ||
        kind == QLatin1String("PIT40A11A"))
        w.Rectangle(QStringLiteral("-2"));
    // The strip the form view labels "Nie wypełniam danych małżonka" stands above the spouse's box that
    // holds that choice.
    QStringList spouseStrip;
    for (const TRow& r : rows)
        if (!r.Parent.isEmpty() && r.Analytic.contains(QLatin1String("NieWypelniamDanychMalzonka"))) spouseStrip << r.Parent;
    // Sub-boxes are shown by their main box; the footer box stands on every page already.
    std::vector<const TRow*> boxes;
    for (const TRow& r : rows)
        if (r.Parent.isEmpty() && r.Symbol != QLatin1String("700")) boxes.push_back(&r);
    QString node = QStringLiteral("\x01");
    for (size_t i = 0; i < boxes.size(); ++i) {
        const TRow& r = *boxes[i];
        TIntfPtr<IDataTransferItem> item = form->FindItem(r.Symbol);
        if (!item) Fail(QStringLiteral("pole %1 mapy %2 nie występuje w formularzu").arg(r.Symbol, mapName));
        const QString n = NodeOf(r.Analytic);
        if (n != node) {
            // A section of one person's boxes says whose they are.
            QStringList persons;
            for (size_t j = i; j < boxes.size() && NodeOf(boxes[j]->Analytic) == n; ++j)
                if (!persons.contains(PersonOf(boxes[j]->Analytic))) persons << PersonOf(boxes[j]->Analytic);
            QString title = SectionTitle(n, r.Prefix);
            if (persons.size() == 1 && !persons[0].isEmpty())
                title = title == QLatin1String("Dane ogólne") ? persons[0] : persons[0] + QStringLiteral(" – ") + title;
            w.Section(title);
            node = n;
        }
        if (spouseStrip.contains(r.Symbol)) w.Rectangle(QStringLiteral("-1"));
        TCell c;
        c.Row = r;
        c.Caption = item->Caption().simplified();
        if (c.Caption.isEmpty()) c.Caption = r.Label;
        if (!c.Caption.contains(u' ')) c.Caption = Words(c.Caption);
        const int type = int(item->DataType()) & 0x7F;
        if (type == dtt_Bool) {
            c.Kind = TKind::Option;
            c.Strike = r.Analytic.contains(QLatin1String("Skreslenie"));
            c.W = 350, c.H = 56;
        } else if (item->IsResultField()) {
            c.Kind = TKind::Result;
        } else if (type == dtt_Text && IsLongText(r.Analytic)) {
            c.Kind = TKind::Memo;
            c.W = 1400, c.H = 170;
        } else {
            c.Kind = TKind::Typed;
        }
        if (c.Kind != TKind::Option && c.Kind != TKind::Memo && type == dtt_Text) c.W = 700;
        if (IsIdentifier(r.Analytic)) c.MaxLength = 11;
        w.Add(c);
    }
    w.Write(outDir, QString::fromLocal8Bit(argv[5]));
    return 0;
}
