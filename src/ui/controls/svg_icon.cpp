/*
 * Turns SVG text into a small tree of drawing objects and strokes its paths on a painter, scaled
 * to fit a rectangle. SetSVG parses the XML, builds the tree through Load and then runs
 * PrepareAll, which has to come after loading: it turns the stored path strings into painter paths
 * and gathers their common extent in the root. Draw later walks the same tree, and the paths read
 * that extent back to work out their scale. Parents own their children, so a new drawing deletes
 * the old tree first.
 */
#include "ui/controls/svg_icon.h"

#include "base/exception.h"
#include "base/xml_attr.h"

#include <QPainter>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

TSVGObject::TSVGObject(TSVGObject* Parent) : FParent(Parent) {
    if (FParent) FParent->FChilds.push_back(this);
}

TSVGObject::~TSVGObject() {
    // Leaving the parent's list is what lets the loop below end: a deleted child removes itself
    // from FChilds, so back() is a different object on the next round.
    if (FParent) std::erase(FParent->FChilds, this);
    while (!FChilds.empty())
        delete FChilds.back();
}

TSVGIcon* TSVGObject::SVGIcon() {
    if (!FSVGIcon) {
        TSVGObject* o = this;
        while (o->FParent)
            o = o->FParent;
        FSVGIcon = dynamic_cast<TSVGIcon*>(o);
    }
    return FSVGIcon;
}

void TSVGObject::Load(const pugi::xml_node& Node) {
    // An element without a class is passed over together with all that it contains.
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            if (TSVGObject* o = CreateSVGObjectByName(this, QString::fromUtf8(c.name()))) o->Load(c);
}

void TSVGObject::Draw(QPainter& Canvas, const QRectF& Rect) {
    Paint(Canvas, Rect);
    for (TSVGObject* c : FChilds)
        c->Draw(Canvas, Rect);
}

void TSVGObject::PrepareAll() {
    // Parent first: the icon resets its extent here before its paths widen it.
    Prepare();
    for (TSVGObject* c : FChilds)
        c->PrepareAll();
}

TSVGObject* TSVGObject::CreateSVGObjectByName(TSVGObject* Parent, const QString& Name) {
    if (Name == QLatin1String("path")) return new TSVGPath(Parent);
    return nullptr;
}

QString TSVGPath::SplitFractions(const QString& Data) {
    QString r = Data;
    bool inFraction = false;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r[i];
        if (c == u'.') {
            // The second dot of a number gets a space before it; i++ steps past that space so the
            // same dot is not met again.
            if (inFraction) r.insert(i++, u' ');
            inFraction = true;
        } else if (!c.isDigit()) {
            inFraction = false;
        }
    }
    return r;
}

QPainterPath TSVGPath::ParsePathData(const QString& Data) {
    static const QRegularExpression token(
        QStringLiteral("([MmLlHhVvCcZz])|([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)"));
    QPainterPath path;
    QChar cmd;
    std::vector<double> a;
    QPointF cur, start;
    // Draws the numbers collected for the current command. It runs when the next letter arrives or
    // the text ends, since their count is known only then; numbers that do not fill a whole group
    // are dropped.
    const auto run = [&]() {
        const bool rel = cmd.isLower();
        const QChar c = cmd.toUpper();
        const auto pt = [&](size_t i) {
            return rel ? cur + QPointF(a[i], a[i + 1]) : QPointF(a[i], a[i + 1]);
        };
        size_t used = 0;
        if (c == u'M' || c == u'L') {
            for (; used + 1 < a.size(); used += 2) {
                cur = pt(used);
                if (c == u'M' && used == 0) {
                    path.moveTo(cur);
                    start = cur;
                } else {
                    // Further pairs after a move are lines: "M1 2 3 4" moves to (1, 2) and draws
                    // to (3, 4).
                    path.lineTo(cur);
                }
            }
        } else if (c == u'H' || c == u'V') {
            for (; used < a.size(); ++used) {
                if (c == u'H')
                    cur.setX(rel ? cur.x() + a[used] : a[used]);
                else
                    cur.setY(rel ? cur.y() + a[used] : a[used]);
                path.lineTo(cur);
            }
        } else if (c == u'C') {
            for (; used + 5 < a.size(); used += 6) {
                // All three points are taken before cur changes, because relative ones count from
                // the start of the curve.
                const QPointF c1 = pt(used), c2 = pt(used + 2), e = pt(used + 4);
                path.cubicTo(c1, c2, e);
                cur = e;
            }
        }
        a.clear();
    };
    auto it = token.globalMatch(Data);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedLength(1)) {
            if (!cmd.isNull()) run();
            cmd = m.captured(1).at(0);
            if (cmd.toUpper() == u'Z') {
                path.closeSubpath();
                cur = start;
                cmd = QChar();
            }
        } else {
            a.push_back(m.captured(2).toDouble());
        }
    }
    if (!cmd.isNull()) run();
    return path;
}

void TSVGPath::Load(const pugi::xml_node& Node) {
    FPathData = SplitFractions(XmlAttr(Node, "d"));
    TSVGObject::Load(Node);
}

void TSVGPath::Prepare() {
    FPath = ParsePathData(FPathData);
    TSVGIcon* root = SVGIcon();
    if (!root) return;
    // Control points of curves count too, so the extent can be larger than the visible line.
    for (int i = 0; i < FPath.elementCount(); ++i)
        root->Include(FPath.elementAt(i));
}

void TSVGPath::Paint(QPainter& Canvas, const QRectF& Rect) {
    TSVGIcon* root = SVGIcon();
    if (!root || FPath.isEmpty()) return;
    const QRectF ext = root->AbsoluteRect();
    if (ext.width() <= 0 || ext.height() <= 0) return;
    // Fits the width first and falls back to the height: an extent of 24 x 24 in a 100 x 50
    // rectangle gives 100 / 24, which is too tall, so the scale becomes 50 / 24 and the drawing
    // starts 25 from the left.
    double scale = Rect.width() / ext.width();
    if (ext.height() * scale > Rect.height()) scale = Rect.height() / ext.height();
    QTransform t;
    t.translate(Rect.left() + (Rect.width() - ext.width() * scale) / 2,
                Rect.top() + (Rect.height() - ext.height() * scale) / 2);
    t.scale(scale, scale);
    t.translate(-ext.left(), -ext.top());
    Canvas.save();
    Canvas.setOpacity(1);
    Canvas.setBrush(Qt::NoBrush);
    // Mapping the path, not the painter, keeps the pen's width out of this scale.
    Canvas.drawPath(t.map(FPath));
    Canvas.restore();
}

void TSVGIcon::Include(const QPointF& P) {
    const double l = std::min(FAbsoluteRect.left(), P.x()), t = std::min(FAbsoluteRect.top(), P.y());
    const double r = std::max(FAbsoluteRect.right(), P.x()), b = std::max(FAbsoluteRect.bottom(), P.y());
    FAbsoluteRect = QRectF(QPointF(l, t), QPointF(r, b));
}

void TSVGIcon::Load(const pugi::xml_node& Node) {
    FWidth = FHeight = 0;
    if (const std::optional<QString> box = XmlAttrIf(Node, "viewBox")) {
        const QStringList parts = box->split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
        // "0 0 24 24" gives a size of 24 x 24; any other count of parts leaves it at 0 x 0.
        if (parts.size() == 4) {
            bool ok1 = false, ok2 = false;
            FWidth = parts[2].toInt(&ok1);
            FHeight = parts[3].toInt(&ok2);
            if (!ok1 || !ok2)
                throw ERycoError(
                    QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(ok1 ? parts[3] : parts[2]));
        }
    }
    TSVGObject::Load(Node);
}

void TSVGIcon::SetSVG(const QString& Value) {
    if (Value == FSVG) return;
    FSVG = Value;
    while (!Childs().empty())
        delete Childs().back();
    if (Value.isEmpty()) return;
    pugi::xml_document doc;
    const QByteArray utf8 = Value.toUtf8();
    if (!doc.load_buffer(utf8.constData(), size_t(utf8.size())))
        throw ERycoError(QStringLiteral("Błąd XML w rysunku ikony"));
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && std::strcmp(n.name(), "svg") == 0) {
            Load(n);
            break;
        }
    PrepareAll();
}
