#pragma once
// Page-background resources of a form (drawing, thumbnail, size), plain bitmaps and numbered picture
// series from resources, and the reading of underlines and text runs out of a page's SVG text.

#include "ui/controls/svg_classes.h"

#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace pugi {
class xml_node;
}

struct TSVGUnderlineRecord {
    float X = 0, Y = 0, W = 0;
};
using TSVGUnderlineArray = std::vector<TSVGUnderlineRecord>;

struct TSVGTextRecord {
    QString Text;
    QRectF Rect;
    double FontSize = 0;
    QString FontFamilly;
    bool FontBold = false;
    std::vector<double> X;
    QRectF ClipRect;
    QString ClipRectID;
};
using TSVGTextArray = std::vector<TSVGTextRecord>;

class TSVGHelper {
public:
    static TSVGUnderlineArray SVGUnderlines(const QString& SVGContent);
    static TSVGTextArray SVGTextArray(const QString& SVGContent, const QStringList& Filter = {});
    static bool CalculateMatrix(const pugi::xml_node& Node, QTransform& Matrix);
    static QString NormalizeCoords(const QString& Value);
    static bool TryStrToFloat(const QString& Text, double& Value);
};

class TSVGInfoRecord {
public:
    void Clear();
    void LoadFromRes(const QString& ResName, const TResourceModule* Instance);
    void LoadFromFile(const QString& FileName);
    // Width and height from the name=value lines of an information text.
    void ReadSize(const QString& Text);

    const TSVGUnderlineArray& SVGUnderlineArray();
    const TSVGTextArray& SVGTextArray();
    const TSVGTextArray& SVGProcentCharArray();
    QString SVGText() const;

    const TResourceModule* FInstance = nullptr;
    QString FFilePath;
    float Width = 0;
    float Height = 0;
    QString IDName;

private:
    bool FUnderLineArrayAssigned = false;
    TSVGUnderlineArray FSVGUnderlineArray;
    bool FSVGTextArrayAssigned = false;
    TSVGTextArray FSVGTextArray;
    bool FSVGProcentCharArrayAssigned = false;
    TSVGTextArray FSVGProcentCharArray;
};

struct TSVGImageRecord {
    TIntfPtr<TSVGImage> SVGImage;
    std::optional<QImage> Thumbnail;
    TSVGInfoRecord Info;
    QString ResName;

    // With or without the page's background layer.
    void SetPrintSettings(bool Background);
    static QString PrintLayers(bool Background);
};
using TSVGImageArray = std::vector<TSVGImageRecord>;
using TBitmapArray = std::vector<QImage>;

// One record per page name; a name may end in "_SVG" or not. A page without an information text takes
// its size from the drawing's root.
TSVGImageArray LoadSVGPageImages(const QStringList& Names, const TResourceModule* Instance);
std::optional<QImage> LoadBitmapFromResource(const QString& ResName, const TResourceModule* Instance);
// Raises the resource layer's error when missing.
QImage LoadBitmap(const QString& ResName);
// "%s" in the pattern replaced by 0, 1, 2 ... while the resource exists.
std::vector<QImage> LoadBitmapList(const QString& Pattern);
void LoadCzyWieszZeImages(TBitmapArray& Pictures);
