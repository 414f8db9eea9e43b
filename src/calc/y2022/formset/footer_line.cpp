/*
 * Builds the text of a form's identification line for one or two people. DoCalculate asks
 * LiniaOsoby for person 1 and person 2, strips blanks and control characters from both results and
 * joins them with a comma. LiniaOsoby tries its sources in a fixed order: an identification block
 * in the form's tree, then the ORD-ZU subject, then, for person 1, a UPITClassesNew block. Search
 * results are kept in the object's fields, so later calculations read the values without walking
 * the tree again.
 */
#include "calc/y2022/formset/footer_line.h"

#include "calc/framework/form_bases.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_new.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include <functional>

namespace Ex2022::UPITClasses {

namespace footer_line_cpp {

// Treats chars as a set, not as a fixed sequence: with ", " both commas and spaces go from either
// end, while the middle stays untouched.
QString Przytnij(const QString& t, const QString& chars) {
    int a = 0, b = t.size();
    while (a < b && chars.contains(t[a]))
        ++a;
    while (b > a && chars.contains(t[b - 1]))
        --b;
    return t.mid(a, b - a);
}

QString PrzytnijSterujace(const QString& t) {
    int a = 0, b = t.size();
    while (a < b && t[a].unicode() <= 32)
        ++a;
    while (b > a && t[b - 1].unicode() <= 32)
        --b;
    return t.mid(a, b - a);
}

// The p-th identification block among its parent's children, never entering annex lists.
TFormNode* ZnajdzBlok(TFormNode* n, int p) {
    // Blocks are counted among the children of one node; each recursive call starts from zero, so
    // p = 2 needs two blocks under the same parent.
    int seen = 0;
    for (int i = 0; i < n->ChildCount(); ++i) {
        TFormNode* c = n->GetChilds(i);
        if (NodeCast<TCustomDaneIdentyfikacyjneOsobyFizycznej>(c) && ++seen == p) return c;
    }
    for (int i = 0; i < n->ChildCount(); ++i) {
        TFormNode* c = n->GetChilds(i);
        if (NodeCast<TFormulDataList>(c) || NodeCast<TCustomDaneIdentyfikacyjneOsobyFizycznej>(c)) continue;
        if (TFormNode* d = ZnajdzBlok(c, p)) return d;
    }
    return nullptr;
}

// A child is tested before its descendants, and its whole subtree before the next sibling; n
// itself is not tested.
template <class T> TFormNode* Pierwszy(TFormNode* n, const std::function<bool(T*)>& pOk) {
    for (int i = 0; i < n->ChildCount(); ++i) {
        TFormNode* c = n->GetChilds(i);
        if (auto* t = NodeCast<T>(c); t && pOk(t)) return c;
        if (TFormNode* d = Pierwszy<T>(c, pOk)) return d;
    }
    return nullptr;
}

} // namespace footer_line_cpp

using namespace footer_line_cpp;

TIdDaneDoStopk::TIdDaneDoStopk(TFormNode* AParent, const QString& ACaption, bool AEnabled)
    : TPFTekst(AParent, ACaption, AEnabled) {
    FForm = GetContextForm();
}

QString TIdDaneDoStopk::OutputText(TCustomDaneIdentyfikacyjneOsobyFizycznej* pDane) {
    return pDane->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej->GetValue() + QLatin1Char(' ') +
           pDane->Nazwisko->GetValue() + QLatin1Char(' ') + pDane->PierwszeImie->GetValue();
}

// A missing person leaves no stray comma: "A" with "" gives "A, " and, after trimming, "A"; two
// empty parts give "".
QString TIdDaneDoStopk::OutputText(const QString& pPodatnik, const QString& pMalzonek) {
    return Przytnij(pPodatnik + QStringLiteral(", ") + pMalzonek, QStringLiteral(", "));
}

QString TIdDaneDoStopk::LiniaOsoby(int p) {
    if (!FForm) return QString();
    // The flag drops even when nothing was found, so a null result is remembered too. The arrays
    // are indexed directly by p, which is 1 or 2.
    if (FFindDane[p]) {
        FDane[p] = ZnajdzBlok(FForm, p);
        FFindDane[p] = false;
    }
    if (auto* d = NodeCast<TCustomDaneIdentyfikacyjneOsobyFizycznej>(FDane[p])) {
        if (auto* nip7 = NodeCast<INIP7Identyfikacja>(FForm); nip7 && MaKlase(FForm, QStringLiteral("TNIP7")))
            return nip7->IdNIP() + QLatin1Char(' ') + d->Nazwisko->GetValue() + QLatin1Char(' ') +
                   d->PierwszeImie->GetValue();
        return OutputText(d);
    }
    if (MaKlase(FForm, QStringLiteral("TORDZU"))) {
        if (FFindDaneORDZU[p]) {
            FDaneORDZU[p] =
                Pierwszy<IORDZUPodmiot>(FForm, [p](IORDZUPodmiot* s) { return s->KogoPodmiotu() == p; });
            FFindDaneORDZU[p] = false;
        }
        if (auto* s = NodeCast<IORDZUPodmiot>(FDaneORDZU[p])) return s->LiniaPodmiotu();
    }
    if (p == 1) {
        if (FFindDane2) {
            FDane2 = Pierwszy<UPITClassesNew::TDaneIdentOsFiz>(
                FForm, [](UPITClassesNew::TDaneIdentOsFiz*) { return true; });
            FFindDane2 = false;
        }
        if (auto* d = NodeCast<UPITClassesNew::TDaneIdentOsFiz>(FDane2))
            return d->IdPESELLubNIP->GetValue() + QLatin1Char(' ') + d->Nazwisko->GetValue() +
                   QLatin1Char(' ') + d->Imie->GetValue();
    }
    return QString();
}

void TIdDaneDoStopk::DoCalculate() {
    // Two empty boxes still leave the joining spaces in a person's line; trimming them first lets
    // OutputText drop the comma.
    TPFTekst::DoCalculate();
    SetValue(OutputText(PrzytnijSterujace(LiniaOsoby(1)), PrzytnijSterujace(LiniaOsoby(2))));
    SetIsResultField(false);
}

} // namespace Ex2022::UPITClasses
