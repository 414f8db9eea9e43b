// Renders the program's icons at build time from resources/icons/icon-map.tsv:
//   gen-icons <out dir> <icon map> <own svg folder> <theme folder>
// Plain icons are the theme's symbolic drawing (or an own SVG) in the row's colour; FA icons are black
// alpha masks (dark parts opaque, light parts clear) that the program colours at run time; "frames"
// rows give 30 turned copies numbered 0 to 29; the colour "-" keeps an own drawing's colours. A source that
// is not there stops the build.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace gen_icons {

[[noreturn]] void Fail(const QString& Text) {
    std::fprintf(stderr, "gen-icons: %s\n", Text.toUtf8().constData());
    std::exit(1);
}

QString SourceFile(const QString& Source, const QString& Own, const QString& Theme) {
    if (Source.startsWith(QLatin1String("own:"))) {
        const QString f = Own + u'/' + Source.mid(4);
        if (!QFile::exists(f)) Fail(QStringLiteral("brak pliku %1").arg(f));
        return f;
    }
    for (const QString& d : QDir(Theme).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString f = Theme + u'/' + d + u'/' + Source + QStringLiteral("-symbolic.svg");
        if (QFile::exists(f)) return f;
    }
    Fail(QStringLiteral("brak ikony %1 w %2").arg(Source, Theme));
}

QImage Render(const QString& File, int W, int H, double Turn) {
    QSvgRenderer r(File);
    if (!r.isValid()) Fail(QStringLiteral("nie można odczytać %1").arg(File));
    QImage img(W, H, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (Turn != 0) {
        p.translate(W / 2.0, H / 2.0);
        p.rotate(Turn);
        p.translate(-W / 2.0, -H / 2.0);
    }
    r.render(&p, QRectF(0, 0, W, H));
    return img;
}

// Every pixel in one colour, its coverage kept; for masks light parts (a cut-out digit) become clear.
QImage Colour(const QImage& Src, QRgb Colour, bool Mask) {
    QImage out = Src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int a = qAlpha(line[x]);
            if (Mask && qGray(line[x]) > 160) a = 0;
            line[x] = qRgba(qRed(Colour), qGreen(Colour), qBlue(Colour), a);
        }
    }
    return out;
}

void Save(const QString& Dir, const QString& Name, const QImage& Img) {
    QSaveFile f(Dir + u'/' + Name.toUpper());
    if (!f.open(QIODevice::WriteOnly) || !Img.save(&f, "PNG") || !f.commit())
        Fail(QStringLiteral("nie można zapisać %1").arg(Name));
}

} // namespace gen_icons

int main(int argc, char** argv) {
    using namespace gen_icons;
    if (argc != 5) {
        std::fprintf(stderr, "usage: gen-icons <out dir> <icon map> <own svg folder> <theme folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]), own = QString::fromLocal8Bit(argv[3]),
                  theme = QString::fromLocal8Bit(argv[4]);
    QFile map(QString::fromLocal8Bit(argv[2]));
    if (!map.open(QIODevice::ReadOnly)) Fail(QStringLiteral("nie można odczytać %1").arg(map.fileName()));
    if (!QDir().mkpath(out)) Fail(QStringLiteral("nie można utworzyć %1").arg(out));
    for (const QString& raw : QString::fromUtf8(map.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList c = line.split(u'\t');
        if (c.size() != 7) Fail(QStringLiteral("błędny wiersz: %1").arg(line));
        const QString kind = c[1];
        if (kind == QLatin1String("alias")) continue; // the same picture as another row's
        const int w = c[2].toInt(), h = c[3].toInt();
        const QString file = SourceFile(c[4], own, theme);
        const bool keep = c[5] == QLatin1String("-"); // an own drawing in its own colours
        const QRgb colour = QColor(keep ? QStringLiteral("#000000") : c[5]).rgb();
        if (kind == QLatin1String("frames")) {
            for (int i = 0; i < 30; ++i) {
                QString name = c[6];
                name.replace(QLatin1String("%s"), QString::number(i));
                Save(out, name, Colour(Render(file, w, h, i * 12.0), colour, false));
            }
        } else {
            const QImage img = Render(file, w, h, 0);
            Save(out, c[6], keep ? img : Colour(img, colour, kind == QLatin1String("fa")));
        }
    }
    return 0;
}
