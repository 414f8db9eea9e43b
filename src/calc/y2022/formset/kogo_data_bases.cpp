#include "calc/y2022/formset/kogo_data_bases.h"

#include "calc/framework/exception.h"
#include <cstring>
#include "calc/y2022/formset/form_set.h"

namespace kogo_data_bases_cpp {

const char* const kZalacznikiFormularza[] = {
    "TPIT28A", "TPIT28B", "TPIT2K", "TPITB",  "TPITD", "TPITM",   "TPITO", "TPITZ",
    "TPITDS",  "TPITZG",  "TORDZU", "TUSPW",  "TPITMIT", "TPITBR", "TSSER", "TSSEA",
    "TSSERA",  "TPITWZ",  "TPITWZR", "TPITIP", "TPITSE", "TPITNZI", "TPITCFI", "TPITPM"};
const char* const kZalacznikiZalacznika[] = {"TPIT28A", "TPIT28B", "TPIT2K", "TPITB", "TPITD",
                                              "TPITM",   "TPITO",   "TPITZ",  "TPITZG", "TORDZU",
                                              "TUSPW",   "TSSER",   "TSSEA",  "TSSERA", "TPITWZR"};

template <size_t N, class F>
void Zbierz(const char* const (&pNames)[N], const pugi::xml_node& pNode, QList<pugi::xml_node>& pList, F pRecurse) {
    if (!pNode || !pNode.first_child())
        return;
    for (pugi::xml_node child = pNode.first_child(); child; child = child.next_sibling()) {
        bool annex = false;
        if (child.type() == pugi::node_element)
            for (const char* n : pNames)
                if (std::strcmp(n, child.name()) == 0) {
                    annex = true;
                    break;
                }
        if (annex)
            pList.append(child);
        else
            pRecurse(child, pList);
    }
}

TEnumRodzajRozliczenia RodzajZestawu(TFormNode* pNode) {
    auto* zf = pNode->GetContextClass<TZestawFormularzy>();
    return zf ? zf->_RodzajRozliczenia() : rroUndefined;
}

void PoKonstrukcji(TFormNode* pNode) {
    if (auto* zf = pNode->GetContextClass<TZestawFormularzy>())
        zf->ZaznaczDodanieFormularza();
}

} // namespace kogo_data_bases_cpp

using namespace kogo_data_bases_cpp;

// ---------------------------------------------------------------- TFormularzKogoData

TFormularzKogoData::TFormularzKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable,
                                       const pugi::xml_node& pNode)
    : TCustomFormularzKogoData(AParent, ACaption, AEnable), FKogoDane(AKogoDane), FNode(pNode) {}

void TFormularzKogoData::AfterConstruction() {
    TCustomFormularzKogoData::AfterConstruction();
    PoKonstrukcji(this);
}

void TFormularzKogoData::ZbierzWezlyZalacznikow(const pugi::xml_node& pNode, QList<pugi::xml_node>& pList) {
    Zbierz(kZalacznikiFormularza, pNode, pList,
           [this](const pugi::xml_node& n, QList<pugi::xml_node>& l) { ZbierzWezlyZalacznikow(n, l); });
}

bool TFormularzKogoData::OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz() {
    const TEnumRodzajRozliczenia kind = RodzajZestawu(this);
    return kind == rroMalzonkowOsobno || (kind == rroMalzonkowRazem && !::JestKlasy(this, QStringLiteral("TPITSkala")));
}

// ---------------------------------------------------------------- TZalacznikKogoData

TZalacznikKogoData::TZalacznikKogoData(TFormNode* AParent, TKogoDane AKogoDane, const QString& ACaption, bool AEnable)
    : TCustomZalacznikKogoData(AParent, ACaption, AEnable), FKogoDane(AKogoDane) {}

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
    if (kind == rroMalzonkowOsobno)
        return true;
    return kind == rroMalzonkowRazem && !::JestKlasy(this, QStringLiteral("TPITO")) &&
           !::JestKlasy(this, QStringLiteral("TPITD")) && !::JestKlasy(this, QStringLiteral("TPIT2K"));
}

// ---------------------------------------------------------------- TFormulDataListKogoData

TFormulDataListKogoData::TFormulDataListKogoData(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TFormulDataList(AParent, ACaption, AEnabled) {
    TKogoDane kogo = kdUndef;
    if (!KogoDaneWezla(this, kogo))
        throw ERycoError(QStringLiteral("Nie odnaleziono obiektu przeznaczenie IKogoDane"));
    FKogoDane = kogo;
}

TFormulDataListKogoData::TFormulDataListKogoData(TFormNode* AParent, TKogoDane AKogoDane, bool APodatnikOnForm,
                                                 const QString& ACaption, bool AEnable)
    : TFormulDataList(AParent, ACaption, AEnable), FKogoDane(AKogoDane) {
    Q_UNUSED(APodatnikOnForm);
}

bool KogoDaneWezla(const TFormNode* pNode, TKogoDane& pKogo) {
    for (TFormNode* n = pNode ? pNode->Parent() : nullptr; n; n = n->Parent()) {
        if (auto* f = dynamic_cast<TCustomFormularzKogoData*>(n)) {
            pKogo = f->KogoDane();
            return true;
        }
        if (auto* z = dynamic_cast<TCustomZalacznikKogoData*>(n)) {
            pKogo = z->KogoDane();
            return true;
        }
        if (auto* g = dynamic_cast<TFormulKogoData*>(n)) {
            pKogo = g->KogoDane();
            return true;
        }
        if (auto* l = dynamic_cast<TFormulDataListKogoData*>(n)) {
            pKogo = l->KogoDane();
            return true;
        }
    }
    pKogo = kdUndef;
    return false;
}
