/*
 * Wraps the calculation core in short calls for tests: amounts go into and come out of boxes, a
 * node's findings become one searchable string, and a set becomes XML text. The fixture keeps the
 * sets it makes in one list. A copy made by saving and loading joins that list too, so TearDown
 * frees it along with its source.
 */
#include "kit/calc_test_kit.h"

#include "calc/framework/global_settings.h"

#include <QStringList>

#include <memory>
#include <sstream>

namespace kit {

double Odczyt(TPFKwotowe* p) {
    return p->GetEmpty() ? -1 : p->GetValue().ToDouble();
}

// Any negative v, not just -1, empties the box, so a negative amount cannot be entered this way; 0
// is entered as a real zero.
void Wpisz(TPFKwotowe* p, double v) {
    if (v < 0)
        p->SetEmpty(true);
    else
        p->SetValue(Zl(v));
}

void WpiszGr(TPFKwotowe* p, int64_t pGrosze) {
    if (pGrosze < 0)
        p->SetEmpty(true);
    else
        p->SetValue(::Gr(pGrosze));
}

void WpiszRecznie(TPFKwotowe* p, Currency v) {
    p->SetValue(v);
    p->SetCalcLockByUser(true);
}

void WpiszRecznie(TPFKwotowe* p, double pZl) {
    WpiszRecznie(p, Zl(pZl));
}

QString Bledy(TFormNode* n) {
    return Teksty(n).join(u'|');
}

bool Zawiera(TFormNode* n, const QString& t) {
    return Bledy(n).contains(t);
}

int Ile(TFormNode* n, TErrorWeight w) {
    int c = 0;
    for (int i = 0; i < n->ErrorCount(); ++i)
        c += n->GetErrors()->GetError(i)->GetWeight() == w;
    return c;
}

QString Niezgodna(TPoleFormularza* p) {
    // The message is handed over to the caller, so it is held here and deleted on return; a null
    // one gives an empty string.
    std::unique_ptr<TError> e(p->ValueNotEqualMessage());
    return e ? e->GetText() : QString();
}

std::string Xml(TZestawFormularzy* z) {
    pugi::xml_document doc;
    z->SaveToDocument(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace kit

void TZestawyFixture::TearDown() {
    for (TZestawFormularzy* z : FZestawy)
        z->Free();
    FZestawy.clear();
}

TZestawFormularzy* TZestawyFixture::Zestaw(TEnumRodzajRozliczenia pRodzaj) {
    FZestawy.push_back(TZestawFormularzy::Create(pRodzaj));
    if (FSprawdzWszystko) FZestawy.back()->GlobalSettings()->SetCheckAllErrors(true);
    return FZestawy.back();
}

TZestawFormularzy* TZestawyFixture::Kopia(TZestawFormularzy* z, pugi::xml_document& pDoc) {
    z->SaveToDocument(pDoc);
    TZestawFormularzy* k = Zestaw(z->_RodzajRozliczenia());
    k->LoadFromNode(pDoc.document_element());
    PrzeliczBezSprawdzaniaWszystkiego(k);
    return k;
}
