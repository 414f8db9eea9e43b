#pragma once
// The background of one form symbol of one calculation module: one SVG drawing per page, or the PDF of
// the whole form. Shared by the page views, their render threads, the preview and printing, counted by
// its holders.

#include "ui/controls/resources_graph.h"

#include <QByteArray>
#include <QString>

#include <vector>

class ICalcModuleNG;

class TFormularzPDF {
public:
    TFormularzPDF(ICalcModuleNG* ACalcModuleNG, const QString& AFormulSymbol);
    ~TFormularzPDF();
    TFormularzPDF(const TFormularzPDF&) = delete;
    TFormularzPDF& operator=(const TFormularzPDF&) = delete;

    void AddRef() { ++RefCount; }
    // The last holder gone: the background is destroyed.
    void ReleaseRef();

    bool IsSVG() const { return !FSVGImageArray.empty(); }
    bool IsBlackDataColorPrint() const { return FDataColorPrint == 0xFF000000u; }
    void SetIsBlackDataColorPrint(bool Value) { FDataColorPrint = Value ? 0xFF000000u : FDataColor; }
    quint32 DataColor() const { return FDataColor; }
    quint32 DataColorPrint() const { return FDataColorPrint; }
    TSVGImageArray& SVGImageArray() { return FSVGImageArray; }
    // The PDF bytes; empty for an SVG background.
    const QByteArray& PDFMemoryStream() const { return FPDFMemoryStream; }

    // Every background of the process, in creation order.
    static const std::vector<TFormularzPDF*>& List();
    // At shutdown: every background still listed, last to first, whatever its count.
    static void FreeAll();

    int RefCount = 0;
    ICalcModuleNG* CalcModuleNG;
    QString FormulSymbol;

private:
    QByteArray FPDFMemoryStream;
    TSVGImageArray FSVGImageArray;
    quint32 FDataColor = 0xFF00008Bu;
    quint32 FDataColorPrint = 0xFF000000u;
};

// The listed background of the module and symbol (exact symbol; the last of several), else a new one.
// The count is not changed: a holder counts itself.
TFormularzPDF* GetFormularzPDF(ICalcModuleNG* CalcModuleNG, const QString& FormulSymbol);
