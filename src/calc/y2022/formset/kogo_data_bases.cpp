/*
 * Ties forms, annexes and annex lists to a person and finds annex elements in saved XML. After
 * construction, forms and annexes report themselves to the enclosing form set, and they later read
 * the settlement kind from it to tell separate settlements from a shared return. Both collect
 * annexes through the same walk, each with its own name table. A list stores its person and
 * exposes it as IKogoDane, the interface KogoDaneWezla looks for.
 */
#include "calc/y2022/formset/kogo_data_bases.h"

#include "base/exception.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/later_forms.h"

#include <cstring>

namespace kogo_data_bases_cpp {

const char* const kZalacznikiFormularza[] = {"TPIT28A", "TPIT28B", "TPIT2K", "TPITB",   "TPITD",   "TPITM",
                                             "TPITO",   "TPITZ",   "TPITDS", "TPITZG",  "TORDZU",  "TUSPW",
                                             "TPITMIT", "TPITBR",  "TSSER",  "TSSEA",   "TSSERA",  "TPITWZ",
                                             "TPITWZR", "TPITIP",  "TPITSE", "TPITNZI", "TPITCFI", "TPITPM"};
// Shorter than the table for forms: TPITDS, for one, is listed only there, so inside an annex such
// an element is searched instead of collected.
const char* const kZalacznikiZalacznika[] = {"TPIT28A", "TPIT28B", "TPIT2K", "TPITB",  "TPITD",
                                             "TPITM",   "TPITO",   "TPITZ",  "TPITZG", "TORDZU",
                                             "TUSPW",   "TSSER",   "TSSEA",  "TSSERA", "TPITWZR"};

template <size_t N, class F>
void Zbierz(const char* const (&pNames)[N], const pugi::xml_node& pNode, QList<pugi::xml_node>& pList,
            F pRecurse) {
    // Ends the recursion: text nodes are passed down too and stop here, having no children.
    if (!pNode || !pNode.first_child()) return;
    for (pugi::xml_node child = pNode.first_child(); child; child = child.next_sibling()) {
        bool annex = false;
        if (child.type() == pugi::node_element)
            for (const char* n : pNames)
                if (std::strcmp(n, child.name()) == 0) {
                    annex = true;
                    break;
                }
        // A matched element is added without being entered, which keeps annexes nested in it out.
        // The list is appended to and never cleared, so the caller supplies an empty one if it
        // wants only this result.
        if (annex)
            pList.append(child);
        else
            pRecurse(child, pList);
    }
}

TEnumRodzajRozliczenia RodzajZestawu(TFormNode* pNode) {
    auto* zf = pNode->GetContextClass<TZestawFormularzy>();
    // Outside a form set the kind is rroUndefined, for which both separate-settlement tests answer
    // false.
    return zf ? zf->_RodzajRozliczenia() : rroUndefined;
}

// A scale-rate return: the interface of the return model, or the class name.
bool JestZeznaniemSkala(TFormNode* pNode) {
    return dynamic_cast<IPITSkala*>(pNode) || JestKlasy(pNode, QStringLiteral("TPITSkala"));
}

void PoKonstrukcji(TFormNode* pNode) {
    if (auto* zf = pNode->GetContextClass<TZestawFormularzy>()) zf->ZaznaczDodanieFormularza(pNode);
}

} // namespace kogo_data_bases_cpp

using namespace kogo_data_bases_cpp;

// ---------------------------------------------------------------- TFormularzKogoData

TFormularzKogoData::TFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption,
                                       bool AEnable, pugi::xml_node_struct* pNode)
    : TCustomFormularzKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {}

void TFormularzKogoData::AfterConstruction() {
    // The base step runs first, so the set is told of the form only after that step; a form
    // outside a set is not reported.
    TCustomFormularzKogoData::AfterConstruction();
    PoKonstrukcji(this);
}

void TFormularzKogoData::ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList) {
    // The lambda goes back through the virtual method, so an override also handles the deeper
    // levels of the walk.
    Zbierz(kZalacznikiFormularza, pNode, pList,
           [this](const pugi::xml_node& n, QList<pugi::xml_node>& l) { ZbierzWezlyZalacznikow(n, l); });
}

bool TFormularzKogoData::OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() {
    const TEnumRodzajRozliczenia kind = RodzajZestawu(this);
    // Under rroMalzonkowRazem a scale-rate return gives false, being the spouses' common form,
    // while another kind of form gives true.
    return kind == rroMalzonkowOsobno || (kind == rroMalzonkowRazem && !JestZeznaniemSkala(this));
}

// ---------------------------------------------------------------- TZalacznikKogoData

TZalacznikKogoData::TZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption,
                                       bool AEnable, pugi::xml_node_struct* pNode)
    : TCustomZalacznikKogoData(AParent, AKogoDane, ACaption, AEnable, pNode) {}

void TZalacznikKogoData::AfterConstruction() {
    TCustomZalacznikKogoData::AfterConstruction();
    PoKonstrukcji(this);
}

void TZalacznikKogoData::ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList) {
    Zbierz(kZalacznikiZalacznika, pNode, pList,
           [this](const pugi::xml_node& n, QList<pugi::xml_node>& l) { ZbierzWezlyZalacznikow(n, l); });
}

bool TZalacznikKogoData::OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() {
    const TEnumRodzajRozliczenia kind = RodzajZestawu(this);
    if (kind == rroMalzonkowOsobno) return true;
    // With rroMalzonkowRazem a TPITB gives true and a TPITO false; with rroMalzonkowOsobno both
    // have already given true.
    return kind == rroMalzonkowRazem && !JestKlasy(this, QStringLiteral("TPITO")) &&
           !JestKlasy(this, QStringLiteral("TPITD")) && !JestKlasy(this, QStringLiteral("TPIT2K"));
}

// ---------------------------------------------------------------- TFormulDataListKogoData

TFormulDataListKogoData::TFormulDataListKogoData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormulDataList(AParent, ACaption, AEnabled) {
    TFormNode* owner = GetContextInterface(IKogoDane::IID);
    if (!owner) throw ERycoError(QStringLiteral("Nie odnaleziono obiektu przeznaczenie IKogoDane"));
    FKogoDane = static_cast<IKogoDane*>(owner->QueryInterface(IKogoDane::IID))->GetKogoDane();
}

// The caller names the person, so no ancestor is searched for and none is required.
TFormulDataListKogoData::TFormulDataListKogoData(TFormNode* AParent, TKogoDane AKogoDane,
                                                 bool APodatnikOnForm, const QString& ACaption, bool AEnable)
    : TFormulDataList(AParent, ACaption, AEnable), FKogoDane(AKogoDane) {
    Q_UNUSED(APodatnikOnForm);
}

void* TFormulDataListKogoData::QueryInterface(const QUuid& pIID) {
    // The cast must come before the conversion to void*: callers cast the result straight back to
    // IKogoDane, and with two bases the address of that part can differ from the object's own.
    return pIID == IKogoDane::IID ? static_cast<IKogoDane*>(this) : TFormulDataList::QueryInterface(pIID);
}

bool KogoDaneWezla(const TFormNode* pNode, TKogoDane& pKogo) {
    TFormNode* owner = pNode ? pNode->GetContextInterface(IKogoDane::IID) : nullptr;
    if (!owner) {
        // The output is written on failure too, so the caller is not left with an earlier person.
        pKogo = kdUndef;
        return false;
    }
    pKogo = static_cast<IKogoDane*>(owner->QueryInterface(IKogoDane::IID))->GetKogoDane();
    return true;
}

TFormularz* FormularzGlownyZalacznika(const TFormNode* pNode) {
    // The climb starts at the parent, so a return passed in is not its own answer. Forms that are
    // also TZalacznik are passed over, which lets an annex inside an annex reach the return.
    for (TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent())
        if (auto* f = dynamic_cast<TFormularz*>(n); f && !dynamic_cast<TZalacznik*>(n)) return f;
    return nullptr;
}
