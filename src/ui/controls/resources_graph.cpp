/*
 * Loads a form's page drawings, thumbnails and numbered picture series from resources, and
 * extracts page sizes, underlines and text runs from SVG text. LoadSVGPageImages builds one record
 * per page, whose info part keeps the name and module, or the folder, from which SVGText fetches
 * the drawing for the underline and text queries. Those parse it into a pugixml tree and walk it
 * recursively. CalculateMatrix places what they find by chaining the transforms of an element and
 * its ancestors.
 */
#include "ui/controls/resources_graph.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "ui/controls/ui_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace resources_graph {

// A page's thumbnail decoded once per module: every background of a form kind made again (each time a
// settlement with the kind opens) shows the same picture; the image is shared, never changed in place.
std::optional<QImage> Thumbnail(const QString& ResName, const TResourceModule* Instance) {
    // The module's address is part of the key, so equal names in two modules stay apart. A failed
    // load is stored too, as nullopt, and is not tried again until the cache is emptied.
    static QHash<QPair<quintptr, QString>, std::optional<QImage>> decoded;
    const QPair<quintptr, QString> key(quintptr(Instance), ResName);
    if (const auto it = decoded.constFind(key); it != decoded.constEnd()) return *it;
    std::optional<QImage> image = LoadBitmapFromResource(ResName, Instance);
    // A few pages for each of a few dozen kinds.
    if (decoded.size() > 2000) decoded.clear();
    decoded.insert(key, image);
    return image;
}

bool IsName(const pugi::xml_node& n, const char* name) {
    return qstricmp(n.name(), name) == 0;
}

// load_buffer copies the bytes into the document, so utf8 may go out of scope while the tree lives
// on. Malformed XML throws, and the callers here let that through.
void Load(pugi::xml_document& Doc, const QString& Content) {
    const QByteArray utf8 = Content.toUtf8();
    const pugi::xml_parse_result r = Doc.load_buffer(utf8.constData(), size_t(utf8.size()));
    if (!r) throw ERycoError(QStringLiteral("Błąd XML: ") + QString::fromUtf8(r.description()));
}

// One bad piece rejects the whole list; blank input gives an empty vector. "10-5 7" yields 10, -5
// and 7, because NormalizeCoords first parts the numbers that touch.
std::vector<double> Numbers(const QString& Value) {
    TFormatSettings dot;
    std::vector<double> r;
    for (const QString& piece : TSVGHelper::NormalizeCoords(Value).split(u' ', Qt::SkipEmptyParts)) {
        double v = 0;
        if (!TryStrToFloat(piece, v, dot))
            throw ERycoError(
                QStringLiteral("'%1' nie jest poprawną wartością zmiennoprzecinkową").arg(piece));
        r.push_back(v);
    }
    return r;
}

// Every point of path data, control points included (absolute and relative moves, lines and curves).
std::vector<QPointF> PathPoints(const QString& Data) {
    std::vector<QPointF> pts;
    // Group 1 catches a command letter, group 2 a number; separators match neither and are
    // skipped. A sign can only open a number or an exponent, so "10-5" comes out as 10 and -5.
    static const QRegularExpression token(
        QStringLiteral("([MmLlHhVvCcSsQqTtZz])|([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)"));
    QChar cmd = u'M';
    std::vector<double> args;
    QPointF cur, start;
    // Turns the numbers gathered for cmd into points and leaves cur at the last one. With final
    // set, an incomplete group still gives points from its whole pairs; a single number left over
    // gives none.
    const auto flush = [&](bool final) {
        const bool rel = cmd.isLower();
        const QChar c = cmd.toUpper();
        const auto point = [&](double x, double y) { return rel ? cur + QPointF(x, y) : QPointF(x, y); };
        if (c == u'H' || c == u'V') {
            for (double v : args) {
                if (c == u'H')
                    cur.setX(rel ? cur.x() + v : v);
                else
                    cur.setY(rel ? cur.y() + v : v);
                pts.push_back(cur);
            }
            args.clear();
            return;
        }
        const size_t group = c == u'C' ? 6 : (c == u'S' || c == u'Q') ? 4 : 2;
        while (args.size() >= group || (final && args.size() >= 2)) {
            // The group's length or, at a short end, the largest even count left: four numbers
            // after C give n = 4, two points, and the loop ends.
            const size_t n = std::min(group, args.size() - args.size() % 2);
            QPointF last;
            for (size_t i = 0; i + 1 < n; i += 2)
                pts.push_back(last = point(args[i], args[i + 1]));
            // cur moves only after the whole group, because relative control points count from the
            // segment's start: from (10, 10), "c1 1 2 2 3 3" gives (11, 11), (12, 12) and (13,
            // 13). For l each pair is a group, so its pairs add up.
            cur = last;
            if (c == u'M' && start.isNull()) start = cur;
            args.erase(args.begin(), args.begin() + std::ptrdiff_t(n));
            if (n < group) break;
        }
    };
    auto it = token.globalMatch(Data);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedLength(1)) {
            // The pending numbers belong to the previous letter, so they must be turned into
            // points before cmd changes.
            flush(true);
            args.clear();
            cmd = m.captured(1).at(0);
            if (cmd.toUpper() == u'Z') cur = start;
        } else {
            args.push_back(m.captured(2).toDouble());
        }
    }
    flush(true);
    return pts;
}

struct TClip {
    QString ID;
    QRectF Rect;
};

// The text attributes in force during a walk. X can hold several positions for one run; while it
// is empty, WalkText records nothing.
struct TSettings {
    std::vector<double> X, Y;
    double FontSize = 1.0;
    QString FontFamilly = QStringLiteral("Arial");
    bool FontBold = false;
    TClip ClipPath;
};

// True when the children are text alone; Text then gets the first of them. Text mixed with a tspan
// gives false, and the tspan is judged by itself when the walk reaches it.
bool OnlyText(const pugi::xml_node& n, QString& Text) {
    if (!n.first_child()) return false;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) return false;
    Text = QString::fromUtf8(n.child_value());
    return true;
}

// Visits n and then its child elements in document order. One s serves the whole walk, so a
// position, font or clip read at one element stays in force for later ones, siblings included,
// until another replaces it. clips fills on the way too, so a clipPath must come before the group
// that refers to it.
void WalkText(const pugi::xml_node& n, TSettings& s, std::vector<TClip>& clips, const QStringList& filter,
              TSVGTextArray& out) {
    if (n.attribute("x")) s.X = Numbers(XmlAttr(n, "x"));
    if (n.attribute("y")) s.Y = Numbers(XmlAttr(n, "y"));
    if (n.attribute("font-size")) {
        const QString fs = XmlAttr(n, "font-size");
        const qsizetype px = fs.indexOf(QLatin1String("px"), 0, Qt::CaseInsensitive);
        double v = 0;
        if (px >= 0 && TSVGHelper::TryStrToFloat(fs.left(px), v)) s.FontSize = v;
    }
    if (n.attribute("font-family")) s.FontFamilly = XmlAttr(n, "font-family");
    if (n.attribute("font-weight"))
        s.FontBold = XmlAttr(n, "font-weight").contains(QLatin1String("bold"), Qt::CaseInsensitive);

    if (IsName(n, "clipPath") && n.attribute("id")) {
        pugi::xml_node path = n.first_child();
        while (path && (path.type() != pugi::node_element || std::strcmp(path.name(), "path") != 0))
            path = path.next_sibling();
        if (path && path.attribute("d") && XmlAttr(n, "id") == QLatin1String("clipPath1240")) {
            const auto pts = PathPoints(XmlAttr(path, "d"));
            if (!pts.empty()) {
                // The box spans every point, control points included, so it can be larger than the
                // drawn shape. "M0 0H10V5" gives (0, 0) to (10, 5).
                double x0 = pts[0].x(), x1 = x0, y0 = pts[0].y(), y1 = y0;
                for (const QPointF& p : pts) {
                    x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
                    y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
                }
                clips.push_back({XmlAttr(n, "id"), QRectF(QPointF(x0, y0), QPointF(x1, y1))});
            }
        }
    }
    if (IsName(n, "g") && n.attribute("clip-path")) {
        QString ref = XmlAttr(n, "clip-path");
        ref.remove(QLatin1String("url(#"), Qt::CaseInsensitive);
        ref.remove(u')');
        for (const TClip& c : clips)
            if (c.ID == ref) {
                s.ClipPath = c;
                QTransform m;
                if (TSVGHelper::CalculateMatrix(n, m)) {
                    const QPointF tl = m.map(c.Rect.topLeft());
                    s.ClipPath.Rect.setLeft(tl.x());
                    s.ClipPath.Rect.setTop(tl.y());
                }
                break;
            }
    }

    // A run is recorded when the element holds text alone, an x is in force, and the filter is
    // empty or contains the entire text, ignoring case.
    QString text;
    if (OnlyText(n, text) && !s.X.empty() &&
        (filter.isEmpty() || std::any_of(filter.begin(), filter.end(),
                                         [&](const QString& f) { return f.toUpper() == text.toUpper(); }))) {
        QTransform m;
        if (TSVGHelper::CalculateMatrix(n, m)) {
            // y is read once before the loop, so each x is mapped from the same baseline; the
            // mapped y of the first x becomes the new one. With a shift of (10, 20), X {1, 2} and
            // Y {3} become {11, 12} and {23}.
            const double y = s.Y.empty() ? 0 : s.Y[0];
            double firstY = y;
            for (size_t i = 0; i < s.X.size(); ++i) {
                const QPointF p = m.map(QPointF(s.X[i], y));
                s.X[i] = p.x();
                if (i == 0) firstY = p.y();
            }
            if (s.Y.empty())
                s.Y.push_back(firstY);
            else
                s.Y[0] = firstY;
        }
        TSVGTextRecord r;
        r.Text = text;
        r.X = s.X;
        r.FontSize = s.FontSize;
        r.FontFamilly = s.FontFamilly;
        r.FontBold = s.FontBold;
        r.ClipRect = s.ClipPath.Rect;
        r.ClipRectID = s.ClipPath.ID;
        // y is the baseline, so the box starts one font size above it: baseline 23 and size 12
        // give top 11, height 12. The width runs from the first x to the last, so a single x gives
        // 0.
        const double top = (s.Y.empty() ? 0 : s.Y[0]) - s.FontSize;
        r.Rect = QRectF(s.X.front(), top, s.X.back() - s.X.front(), s.FontSize);
        out.push_back(std::move(r));
    }
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) WalkText(c, s, clips, filter, out);
}

// dashed goes down by value, so what one branch sets does not reach its siblings. A g sets it anew
// from its own attribute; on other elements the attribute can only switch it on.
void WalkUnderlines(const pugi::xml_node& n, bool dashed, TSVGUnderlineArray& out) {
    if (std::strcmp(n.name(), "g") == 0)
        dashed = bool(n.attribute("stroke-dasharray"));
    else if (n.attribute("stroke-dasharray"))
        dashed = true;
    if (dashed && IsName(n, "path") && n.attribute("d")) {
        // Splitting at blank, m and h leaves x, y and length: "m10 20h30" gives 10, 20 and 30. A
        // path that leaves another count, or a piece that is no number, is skipped.
        static const QRegularExpression split(QStringLiteral("[ mh]"));
        const QStringList pieces =
            TSVGHelper::NormalizeCoords(XmlAttr(n, "d")).split(split, Qt::SkipEmptyParts);
        double v[3];
        if (pieces.size() == 3 && TSVGHelper::TryStrToFloat(pieces[0], v[0]) &&
            TSVGHelper::TryStrToFloat(pieces[1], v[1]) && TSVGHelper::TryStrToFloat(pieces[2], v[2])) {
            QTransform m;
            if (TSVGHelper::CalculateMatrix(n, m)) {
                // Both ends are mapped so that the width follows the scale: under a doubling
                // transform 10, 20, 30 becomes x 20, y 40, width 60.
                const QPointF p1 = m.map(QPointF(v[0], v[1])), p2 = m.map(QPointF(v[0] + v[2], v[1]));
                out.push_back({float(p1.x()), float(p1.y()), float(p2.x() - p1.x())});
            } else {
                out.push_back({float(v[0]), float(v[1]), float(v[2])});
            }
        }
    }
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) WalkUnderlines(c, dashed, out);
}

float LeadingNumber(const QString& Text) {
    static const QRegularExpression num(QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = num.match(Text);
    return m.hasMatch() ? m.captured(1).toFloat() : 0;
}

// The page size of a drawing without information text: its root's width and height, else its viewBox.
void SizeFromRoot(const QString& Svg, float& W, float& H) {
    pugi::xml_document doc;
    const QByteArray utf8 = Svg.toUtf8();
    if (!doc.load_buffer(utf8.constData(), size_t(utf8.size()))) return;
    const pugi::xml_node root = doc.document_element();
    W = LeadingNumber(XmlAttr(root, "width"));
    H = LeadingNumber(XmlAttr(root, "height"));
    if (W > 0 && H > 0) return;
    // The last two of the four viewBox numbers are the size: "0 0 595 842" gives 595 by 842.
    const QStringList vb =
        XmlAttr(root, "viewBox").split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (vb.size() == 4) W = vb[2].toFloat(), H = vb[3].toFloat();
}

} // namespace resources_graph

// Tries the comma first, then the point, so "1,5" and "1.5" both read as 1.5. Without the :: the
// call would resolve to this member.
bool TSVGHelper::TryStrToFloat(const QString& Text, double& Value) {
    TFormatSettings fs;
    fs.DecimalSeparator = u',';
    if (::TryStrToFloat(Text, Value, fs)) return true;
    fs.DecimalSeparator = u'.';
    return ::TryStrToFloat(Text, Value, fs);
}

// Puts a blank before a minus that touches the number ahead of it, but not after an e: "10-5"
// becomes "10 -5" and "1e-5" stays whole. The i++ in the insert steps onto the shifted minus, so
// the loop goes on behind it.
QString TSVGHelper::NormalizeCoords(const QString& Value) {
    QString r = Value;
    for (qsizetype i = 1; i < r.size(); ++i)
        if (r[i] == u'-' && r[i - 1] != u' ' && r[i - 1] != u'e') r.insert(i++, u' ');
    return r;
}

// Walks from Node up to the root element. With QTransform, result * t applies the inner transform
// first and the outer one after it: x = 1 under an inner shift of 5 and an outer doubling becomes
// 12. With no transform on the way it returns false and leaves Matrix untouched, so callers use
// Matrix only on true.
bool TSVGHelper::CalculateMatrix(const pugi::xml_node& Node, QTransform& Matrix) {
    bool found = false;
    QTransform result;
    for (pugi::xml_node n = Node; n && n.type() == pugi::node_element; n = n.parent()) {
        if (!n.attribute("transform")) continue;
        QTransform t;
        ParseSVGTransform(XmlAttr(n, "transform"), t);
        result = found ? result * t : t;
        found = true;
    }
    if (found) Matrix = result;
    return found;
}

TSVGUnderlineArray TSVGHelper::SVGUnderlines(const QString& SVGContent) {
    pugi::xml_document doc;
    resources_graph::Load(doc, SVGContent);
    TSVGUnderlineArray out;
    resources_graph::WalkUnderlines(doc.document_element(), false, out);
    return out;
}

TSVGTextArray TSVGHelper::SVGTextArray(const QString& SVGContent, const QStringList& Filter) {
    pugi::xml_document doc;
    resources_graph::Load(doc, SVGContent);
    resources_graph::TSettings s;
    std::vector<resources_graph::TClip> clips;
    TSVGTextArray out;
    resources_graph::WalkText(doc.document_element(), s, clips, Filter, out);
    return out;
}

// Dropping the flags is what makes the cached arrays be read again. IDName is not reset, so the
// callers here set it afterwards.
void TSVGInfoRecord::Clear() {
    FInstance = nullptr;
    FUnderLineArrayAssigned = FSVGTextArrayAssigned = FSVGProcentCharArrayAssigned = false;
    FFilePath.clear();
    Width = Height = 0;
}

void TSVGInfoRecord::ReadSize(const QString& Text) {
    TFormatSettings dot;
    // The first line with the wanted name decides: "SVGWidth = 595" gives 595. A missing name or
    // an unreadable value gives 0, not the previous size.
    const auto value = [&](const char* name, float& target) {
        for (const QString& line :
             Text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts)) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0 || line.left(eq).trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
                continue;
            double v = 0;
            target = ::TryStrToFloat(line.mid(eq + 1).trimmed(), v, dot) ? float(v) : 0;
            return;
        }
        target = 0;
    };
    value("SVGWidth", Width);
    value("SVGHeight", Height);
}

void TSVGInfoRecord::LoadFromRes(const QString& ResName, const TResourceModule* Instance) {
    // Must come first, since it wipes FInstance. It also empties FFilePath, which is how SVGText
    // knows to read from resources. "Page1_info" leaves IDName "Page1".
    Clear();
    IDName = ResName;
    IDName.remove(QLatin1String("_info"), Qt::CaseInsensitive);
    FInstance = Instance;
    // Raises the resource layer's error when missing.
    GetResourceStream(ResName, Instance);
    ReadSize(LoadResourceTextByCodec(ResName, "windows-1250", Instance));
}

void TSVGInfoRecord::LoadFromFile(const QString& FileName) {
    Clear();
    const QFileInfo fi(FileName);
    IDName = fi.fileName();
    IDName.remove(QLatin1String(".info"), Qt::CaseInsensitive);
    FFilePath = fi.absolutePath() + u'/';
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw ERycoError(QStringLiteral("Nie można otworzyć pliku ") + FileName);
    ReadSize(QString::fromUtf8(f.readAll()));
}

// The text is not kept: each call reads the resource or file again.
QString TSVGInfoRecord::SVGText() const {
    if (FFilePath.isEmpty())
        return LoadResourceText(IDName + QStringLiteral("_svg"), QStringConverter::Utf8, FInstance);
    QFile f(FFilePath + IDName + QStringLiteral(".svg"));
    if (!f.open(QIODevice::ReadOnly))
        throw ERycoError(QStringLiteral("Nie można otworzyć pliku ") + f.fileName());
    return QString::fromUtf8(f.readAll());
}

const TSVGUnderlineArray& TSVGInfoRecord::SVGUnderlineArray() {
    if (!FUnderLineArrayAssigned) {
        FSVGUnderlineArray = TSVGHelper::SVGUnderlines(SVGText());
        // Set only after parsing succeeded, so a call that threw is tried again next time.
        FUnderLineArrayAssigned = true;
    }
    return FSVGUnderlineArray;
}

const TSVGTextArray& TSVGInfoRecord::SVGTextArray() {
    FSVGTextArray = TSVGHelper::SVGTextArray(SVGText());
    FSVGTextArrayAssigned = true;
    return FSVGTextArray;
}

const TSVGTextArray& TSVGInfoRecord::SVGProcentCharArray() {
    if (!FSVGProcentCharArrayAssigned) {
        FSVGProcentCharArray = TSVGHelper::SVGTextArray(SVGText(), {QStringLiteral("=")});
        FSVGProcentCharArrayAssigned = true;
    }
    return FSVGProcentCharArray;
}

QString TSVGImageRecord::PrintLayers(bool Background) {
    return Background ? QStringLiteral("bg\r\ncf\r\ndt\r\nim\r\n") : QStringLiteral("cf\r\ndt\r\nim\r\n");
}

void TSVGImageRecord::SetPrintSettings(bool Background) {
    if (SVGImage) SVGImage->SetLayers(PrintLayers(Background));
}

TSVGImageArray LoadSVGPageImages(const QStringList& Names, const TResourceModule* Instance) {
    TSVGImageArray pages;
    for (const QString& name : Names) {
        QString base = name;
        // With the suffix taken off first, "A" and "A_SVG" both lead to A_SVG, A_ZBMP and A_INFO.
        base.remove(QLatin1String("_SVG"), Qt::CaseInsensitive);
        TSVGImageRecord r;
        r.ResName = name;
        r.SVGImage = new TSVGImage(base + QStringLiteral("_SVG"), Instance);
        r.Thumbnail = resources_graph::Thumbnail(base + QStringLiteral("_ZBMP"), Instance);
        if (ResourceExists(base + QStringLiteral("_INFO"), Instance)) {
            r.Info.LoadFromRes(base + QStringLiteral("_INFO"), Instance);
        } else {
            // Without its information text the page keeps the size its drawing gives.
            r.Info.Clear();
            // SVGText builds the resource name from IDName and looks in FInstance, so both are set
            // after Clear and before the drawing is read.
            r.Info.IDName = base;
            r.Info.FInstance = Instance;
            if (ResourceExists(base + QStringLiteral("_SVG"), Instance))
                resources_graph::SizeFromRoot(r.Info.SVGText(), r.Info.Width, r.Info.Height);
        }
        pages.push_back(std::move(r));
    }
    return pages;
}

std::optional<QImage> LoadBitmapFromResource(const QString& ResName, const TResourceModule* Instance) {
    QByteArray data;
    if (!ResourceExists(ResName, Instance) || !LoadResourceToStream(ResName, data, Instance))
        return std::nullopt;
    QImage img;
    if (!img.loadFromData(data)) return std::nullopt;
    return img;
}

QImage LoadBitmap(const QString& ResName) {
    auto stream = GetResourceStream(ResName);
    QImage img;
    img.loadFromData(stream->readAll());
    return img;
}

std::vector<QImage> LoadBitmapList(const QString& Pattern) {
    std::vector<QImage> list;
    for (int i = 0;; ++i) {
        QString name = Pattern;
        name.replace(QLatin1String("%s"), QString::number(i));
        // The first gap ends the series: with 0, 1 and 3 present, two pictures are loaded.
        if (!ResourceExists(name)) break;
        list.push_back(LoadBitmap(name));
    }
    return list;
}

void LoadCzyWieszZeImages(TBitmapArray& Pictures) {
    Pictures.clear();
    // This series counts from 1, unlike LoadBitmapList, which starts at 0.
    for (int i = 1;; ++i) {
        const QString name = QStringLiteral("CzyWieszZe%1_PNG").arg(i);
        if (!ResourceExists(name)) break;
        Pictures.push_back(LoadBitmap(name));
    }
}
