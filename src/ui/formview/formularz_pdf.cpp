#include "ui/formview/formularz_pdf.h"

#include "calc/framework/resources.h"
#include "calc/framework/settlement_structure.h"
#include "settlement/calc_module_intf.h"
#include "ui/formview/formview_helpers.h"

#include <QCoreApplication>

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

} // namespace formularz_pdf

TFormularzPDF::TFormularzPDF(ICalcModuleNG* ACalcModuleNG, const QString& AFormulSymbol)
    : CalcModuleNG(ACalcModuleNG), FormulSymbol(AFormulSymbol) {
    using namespace formularz_pdf;
    const TResourceModule* res = ResourcesOf(CalcModuleNG);
    QStringList names;
    // A module whose structure cannot be built counts as a form without drawings.
    if (auto structure = TXMLRozliczenie::CanCreate(res, 1); structure && structure->FFormulTypes)
        if (TXMLFormulType* type = structure->FFormulTypes->GetXMLFormulType(FormulSymbol))
            names = type->GetSVGResNames();
    FSVGImageArray = LoadSVGPageImages(names, res);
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

const std::vector<TFormularzPDF*>& TFormularzPDF::List() {
    static const std::vector<TFormularzPDF*> none;
    return formularz_pdf::ListPtr() ? *formularz_pdf::ListPtr() : none;
}

void TFormularzPDF::FreeAll() {
    while (formularz_pdf::ListPtr() && !formularz_pdf::ListPtr()->empty())
        delete formularz_pdf::ListPtr()->back();
}

TFormularzPDF* GetFormularzPDF(ICalcModuleNG* CalcModuleNG, const QString& FormulSymbol) {
    const auto& list = TFormularzPDF::List();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->CalcModuleNG == CalcModuleNG && (*it)->FormulSymbol == FormulSymbol) return *it;
    return new TFormularzPDF(CalcModuleNG, FormulSymbol);
}
