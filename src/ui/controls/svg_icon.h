#pragma once
// Very small SVG drawings drawn by the program itself: only `path` elements, stroked, never filled.

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;
namespace pugi {
class xml_node;
}

class TSVGIcon;

class TSVGObject {
public:
    explicit TSVGObject(TSVGObject* Parent);
    virtual ~TSVGObject();
    TSVGObject(const TSVGObject&) = delete;
    TSVGObject& operator=(const TSVGObject&) = delete;

    TSVGObject* Parent() const { return FParent; }
    TSVGIcon* SVGIcon();
    const std::vector<TSVGObject*>& Childs() const { return FChilds; }

    virtual void Prepare() {}
    virtual void Load(const pugi::xml_node& Node);
    virtual void Paint(QPainter& Canvas, const QRectF& Rect) {}
    void Draw(QPainter& Canvas, const QRectF& Rect);
    void PrepareAll();

    // The class registered for an element name ("path" only); none for any other name.
    static TSVGObject* CreateSVGObjectByName(TSVGObject* Parent, const QString& Name);

private:
    TSVGObject* FParent;
    std::vector<TSVGObject*> FChilds; // owned
    TSVGIcon* FSVGIcon = nullptr;
};

class TSVGPath : public TSVGObject {
public:
    using TSVGObject::TSVGObject;
    QString PathData() const { return FPathData; }
    void Load(const pugi::xml_node& Node) override;
    void Prepare() override;
    void Paint(QPainter& Canvas, const QRectF& Rect) override;
    // "1.5.5" reads as 1.5 and .5.
    static QString SplitFractions(const QString& Data);
    // Moves, lines and cubic curves, absolute and relative.
    static QPainterPath ParsePathData(const QString& Data);

private:
    QString FPathData;
    QPainterPath FPath;
};

class TSVGIcon : public TSVGObject {
public:
    TSVGIcon() : TSVGObject(nullptr) {}
    QString SVG() const { return FSVG; }
    // Raises ERycoError on malformed XML or a viewBox size that is not a whole number.
    void SetSVG(const QString& Value);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    QRectF AbsoluteRect() const { return FAbsoluteRect; }
    void Include(const QPointF& P);
    void Load(const pugi::xml_node& Node) override;
    void Prepare() override { FAbsoluteRect = QRectF(0, 0, FWidth, FHeight); }

private:
    QString FSVG;
    int FWidth = 0, FHeight = 0;
    QRectF FAbsoluteRect;
};
