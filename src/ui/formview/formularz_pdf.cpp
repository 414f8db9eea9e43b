/*
 * Keeps one shared background object per module and form symbol, holding either page drawings or a
 * PDF stream. GetFormularzPDF searches a global list and constructs an object on a miss; the
 * constructor enters it in the list and the destructor takes it out. The list itself exists only
 * while it has entries, so code reaching it through ListPtr must check for null first.
 */
#include "ui/formview/formularz_pdf.h"

#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/calc_module_intf.h"
#include "ui/formview/formview_helpers.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <memory>

namespace formularz_pdf {

std::unique_ptr<std::vector<TFormularzPDF*>>& ListPtr() {
    static std::unique_ptr<std::vector<TFormularzPDF*>> list;
    return list;
}

const TResourceModule* ResourcesOf(ICalcModuleNG* Module) {
    return Module ? Module->GetResourceHandle() : nullptr;
}

// The drawings' resource names of a form kind, from the module's structure, read once per module and kind:
// a background is made again each time a settlement with the kind opens.
QStringList SVGResNames(const TResourceModule* Res, const QString& Symbol) {
    // The key holds the module handle's address, not its content. Empty results are stored too, so
    // a form without drawings is not looked up again.
    static QHash<QPair<quintptr, QString>, QStringList> known;
    const QPair<quintptr, QString> key(quintptr(Res), Symbol);
    if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
    QStringList names;
    // A module whose structure cannot be built counts as a form without drawings.
    if (auto structure = TXMLRozliczenie::CanCreate(Res, 1); structure && structure->FFormulTypes)
        if (TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(Symbol))
            names = type->GetSVGResNames();
    // A miss with 2001 entries held empties the whole cache, leaving just the new one.
    if (known.size() > 2000) known.clear();
    known.insert(key, names);
    return names;
}

} // namespace formularz_pdf

TFormularzPDF::TFormularzPDF(ICalcModuleNG* ACalcModuleNG, const QString& AFormulSymbol)
    : CalcModuleNG(ACalcModuleNG), FormulSymbol(AFormulSymbol) {
    using namespace formularz_pdf;
    const TResourceModule* res = ResourcesOf(CalcModuleNG);
    FSVGImageArray = LoadSVGPageImages(SVGResNames(res, FormulSymbol), res);
    // The PDF resource is read only when no drawing was loaded.
    if (FSVGImageArray.empty())
        CopyResourceToStream(FormulSymbol + QStringLiteral("_PDF"), FPDFMemoryStream, res);
    if (!ListPtr()) ListPtr() = std::make_unique<std::vector<TFormularzPDF*>>();
    ListPtr()->push_back(this);
    // What is still held when the application ends goes with it.
    static const bool freedAtExit = [] {
        qAddPostRoutine(FreeFormularzPDFList);
        return true;
    }();
    (void)freedAtExit;
}

TFormularzPDF::~TFormularzPDF() {
    using namespace formularz_pdf;
    if (ListPtr()) {
        std::erase(*ListPtr(), this);
        if (ListPtr()->empty()) ListPtr().reset();
    }
}

void TFormularzPDF::ReleaseRef() {
    if (--RefCount <= 0) delete this;
}

// The reference is good only until the last object is deleted, since that destroys the vector.
const std::vector<TFormularzPDF*>& TFormularzPDF::List() {
    static const std::vector<TFormularzPDF*> none;
    return formularz_pdf::ListPtr() ? *formularz_pdf::ListPtr() : none;
}

void TFormularzPDF::FreeAll() {
    // Each delete shortens the list through the destructor, and the last one resets the pointer,
    // hence both checks every round.
    while (formularz_pdf::ListPtr() && !formularz_pdf::ListPtr()->empty())
        delete formularz_pdf::ListPtr()->back();
}

TFormularzPDF* GetFormularzPDF(ICalcModuleNG* CalcModuleNG, const QString& FormulSymbol) {
    const auto& list = TFormularzPDF::List();
    // Newest entries are tried first. Neither a hit nor a miss raises RefCount here.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->CalcModuleNG == CalcModuleNG && (*it)->FormulSymbol == FormulSymbol) return *it;
    return new TFormularzPDF(CalcModuleNG, FormulSymbol);
}
