/*
 * Holds the rules that income topics share for choosing a return, filling it and reading it back.
 * In normal work UpdateForms finds or creates the scale return for each item and hands it to the
 * Write hooks; during a rebuild Update opens existing returns without creating them and hands them
 * to the Reconstruct hooks. Which return is used depends on the kind of settlement and on the
 * return type that the root asks its topics for. The free helpers treat a missing box as empty or
 * as nothing to do, which lets the hooks pass on boxes that a form lacks.
 */
#include "assistant/income/income_common.h"

#include "assistant/income/zaliczki_skala.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/pit36-37/taxbase_exempt.h"
#include "calc/y2022/taxpayers/podatnicy.h"

#include <QJsonObject>

TPITSkala* SkalaOf(THolder* pHolder) {
    return pHolder ? dynamic_cast<TPITSkala*>(pHolder->Form()) : nullptr;
}

bool JestPIT36(TPITSkala* pSkala) {
    return pSkala && pSkala->PITSkala_CzymJestem && pSkala->PITSkala_CzymJestem->JestemPIT36 &&
           pSkala->PITSkala_CzymJestem->JestemPIT36->GetValue();
}

// pPozycja is a column of the return, not a person. The count is taken without starting a
// calculation, and list entries that are not PIT/ZG are left out.
QList<TPITZG*> ZalacznikiZG(TPITSkala* pSkala, TKogoDane pPozycja) {
    QList<TPITZG*> r;
    if (!pSkala || !pSkala->RycoZG) return r;
    TPIT36_RycoZG* lista = pSkala->RycoZG->GetRycoZG(pPozycja);
    if (!lista) return r;
    for (int i = 0; i < lista->GetCountWithoutCalcInvok(); ++i)
        if (auto* zg = dynamic_cast<TPITZG*>(lista->GetItem(i))) r.append(zg);
    return r;
}

// The holders are walked live by index, so pDo must not add or remove any; ForEachTopHolder takes
// a copy for steps that do.
void ForEachPITSkala(THZestaw* pZestaw, const std::function<void(TPITSkala*)>& pDo) {
    if (!pZestaw || !pZestaw->Zestaw()) return;
    for (int i = 0; i < pZestaw->Count(); ++i)
        if (pZestaw->Item(i)->Class() == THolderClass::THPITSkala)
            if (TPITSkala* s = SkalaOf(pZestaw->Item(i))) pDo(s);
}

void EmptyBox(TFormNode* pNode) {
    if (pNode) pNode->SetEmpty(true);
}

void DeepEmptyBox(TFormNode* pNode) {
    if (pNode) pNode->SetDeepEmpty(true);
}

// Null and nodes that are not form fields count as empty, so a section that the form lacks never
// leads to a reconstructed item.
bool EmptyForAsy(TFormNode* pNode) {
    auto* b = dynamic_cast<TPoleFormularza*>(pNode);
    return !b || b->EmptyForAsystent();
}

// A missing box counts as free of user data, the same answer as for an untouched one.
bool NoUserData(TFormNode* pNode) {
    return !pNode || pNode->BrakDanychUzytkownika();
}

// An exempt total with a Pkt148Kraj box is replaced by that box; any other node, null included,
// comes back unchanged.
TFormNode* ExemptTarget(TFormNode* pTotal) {
    if (auto* t = dynamic_cast<TTbPrzychodZwolniony*>(pTotal); t && t->Pkt148Kraj) return t->Pkt148Kraj;
    return pTotal;
}

// With no usable box the field is left as it was.
void Write(TAsyField* pField, TFormNode* pBox) {
    if (auto* b = dynamic_cast<TPoleFormularza*>(pBox)) pField->UpdateField(b, false, false);
}

void Read(TAsyField* pField, TFormNode* pBox) {
    if (auto* b = dynamic_cast<TPoleFormularza*>(pBox)) pField->Update(b, true);
}

void WritePair(TAsyBoolean* pA, TEnumItem* pOptA, TAsyBoolean* pB, TEnumItem* pOptB, bool pEmptyWhen) {
    // Both options are needed even if one answer is set, because both fields are bound at the end.
    if (!pOptA || !pOptB) return;
    // When both answers are true, pA is taken first. With neither true, the whole choice is
    // emptied only if pEmptyWhen asks for it; otherwise this step leaves the choice alone.
    if (pA->GetValue())
        pA->UpdateField(pOptA, false, false);
    else if (pB->GetValue())
        pB->UpdateField(pOptB, false, false);
    else if (pEmptyWhen)
        if (TPFEnum* c = pOptA->Choice()) c->SetEmpty(true);
    // Bound in any case: the refresh reads the options back.
    pA->UpdateField(pOptA, false, false);
    pB->UpdateField(pOptB, false, false);
}

void SetQuietly(TAsyField* pField, const QVariant& pValue) {
    // The earlier flag is restored rather than set to false, so a call made while the field is
    // already processing a change does not end that state too soon. The catch block does the same
    // when the value is refused.
    const bool saved = pField->ChangeNotificationProcessing();
    pField->SetChangeNotificationProcessing(true);
    try {
        pField->SetAsVariant(pValue);
    } catch (...) {
        pField->SetChangeNotificationProcessing(saved);
        throw;
    }
    pField->SetChangeNotificationProcessing(saved);
}

// Reads both the short form, "Kogo": "Podatnik", and the detailed one, where the text sits under
// "Value" in an object. Case does not matter; anything else gives kdUndef, and AddItemFromJSON
// then drops the element.
TKogoDane KogoFromJSON(const QJsonValue& pElement) {
    QJsonValue k = pElement.toObject().value(QStringLiteral("Kogo"));
    if (k.isObject()) k = k.toObject().value(QStringLiteral("Value"));
    if (!k.isString()) return kdUndef;
    const QString t = k.toString();
    if (t.compare(u"Podatnik", Qt::CaseInsensitive) == 0) return kdPod;
    if (t.compare(u"Malzonek", Qt::CaseInsensitive) == 0) return kdMal;
    return kdUndef;
}

// An absent or non-boolean value stays distinct from false, which would mean a foreign item. The
// text "true" in quotes is therefore no answer.
std::optional<bool> PolskaFromJSON(const QJsonValue& pElement) {
    QJsonValue p = pElement.toObject().value(QStringLiteral("Polska"));
    if (p.isObject()) p = p.toObject().value(QStringLiteral("Value"));
    if (!p.isBool()) return std::nullopt;
    return p.toBool();
}

uAstSystem::TAsystent* RootOf(const TAsyNode* pNode) {
    return dynamic_cast<uAstSystem::TAsystent*>(pNode->GetAsystent());
}

// pStart is the value the root's answer begins from, and it is the result when the node has no
// root.
TPITSkalaRodzajPowiazan RootSkalaType(TAsyNode* pNode, TKogoDane pKogo, TPITSkalaRodzajPowiazan pStart) {
    TRootNode* r = pNode->GetAsystent();
    return r ? r->RequiredSkalaType(pKogo, pStart) : pStart;
}

TEnumRodzajRozliczenia KindOf(TAsyNode* pNode) {
    THZestaw* z = pNode->GetHolder();
    return z && z->Zestaw() ? z->RodzajRozliczenia() : rroUndefined;
}

// Null for kdUndef, since the box belongs to one person's identification data.
TFormNode* KwotyTylkoNa36Box(TAsyNode* pNode, TKogoDane pKogo) {
    THZestaw* z = pNode->GetHolder();
    TDataTransferSet* s = z ? z->GetZestaw() : nullptr;
    if (!s || !s->Zestaw() || (pKogo != kdPod && pKogo != kdMal)) return nullptr;
    auto* p = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(s->Zestaw()->Podatnicy);
    Ex2022::uPodatnicy::TCalcPodatnik* o = p ? p->Podatnik(pKogo) : nullptr;
    return o && o->DaneIdentyfikacyjne ? o->DaneIdentyfikacyjne->KwotyTylkoNa36 : nullptr;
}

bool MalzonekZmarl(TAsyNode* pNode) {
    THZestaw* z = pNode->GetHolder();
    TDataTransferSet* s = z ? z->GetZestaw() : nullptr;
    if (!s || !s->Zestaw()) return false;
    auto* p = dynamic_cast<Ex2022::uPodatnicy::TPodatnicy*>(s->Zestaw()->Podatnicy);
    Ex2022::uPodatnicy::TCalcPodatnik* o = p ? p->Podatnik(kdMal) : nullptr;
    return o && o->DaneIdentyfikacyjne && o->DaneIdentyfikacyjne->MalzonekZmarl &&
           o->DaneIdentyfikacyjne->MalzonekZmarl->GetValue();
}

QString ZmarlyMalzonekTekst() {
    // One arg call replaces both %1 marks, so the year is given once. The
    // ##NazwaFormatkiAsystent## mark stays in the returned text.
    return QStringLiteral(
               "Określono, że małżonek zmarł w trakcie %1 r. lub po upływie %1 r. przed złożeniem zeznania "
               "podatkowego i utworzono moduł \"##NazwaFormatkiAsystent##\" - za osobę zmarłą nie składa się "
               "do "
               "urzędu skarbowego jej odrębnych zeznań. Usuń dane trafiające na odrębne zeznania.")
        .arg(2022);
}

bool CheckAllErrorsOn(TAsyNode* pNode) {
    THZestaw* z = pNode->GetHolder();
    return z && z->Zestaw() && z->Zestaw()->GetCheckAllErrors();
}

void DisableReadOnlyFields(TSysNode* pNode) {
    // Goes through the whole subtree. It only disables: a field that later stops being read-only
    // is not enabled again here.
    for (TSysNode* c : pNode->Childs())
        DisableReadOnlyFields(c);
    if (auto* f = dynamic_cast<TAsyField*>(pNode); f && f->GetReadOnly()) f->SetEnabled(false);
}

// ---------------------------------------------------------------- item

void TIncomeItem::AddChildsToJSON(TAsyJSONValue& Target) {
    if (Target.Kind != TAsyJSONValue::jObject) return;
    TRootNode* r = GetAsystent();
    // The Poland flag is a plain member, not a field node, so it is added by hand. The detailed
    // shape matches the object form that PolskaFromJSON accepts, the other branch its plain
    // boolean.
    if (r && r->JSONOutputDetails()) {
        TAsyJSONValue o = TAsyJSONValue::Object();
        o.Add(QStringLiteral("Value"), TAsyJSONValue::Bool(FPolska));
        o.Add(QStringLiteral("Type"), TAsyJSONValue::String(QStringLiteral("Boolean")));
        o.Add(QStringLiteral("IsRequire"), TAsyJSONValue::Bool(true));
        Target.Add(QStringLiteral("Polska"), o);
    } else {
        Target.Add(QStringLiteral("Polska"), TAsyJSONValue::Bool(FPolska));
    }
    TKogoNode::AddChildsToJSON(Target);
}

void TIncomeItem::Changed(TSysNode* Sender, TSysNode* Node, bool& Accept) {
    // Clearing one method can raise another change on this item. The flag makes that nested call
    // skip the pair rules and go straight to the base.
    if (!FChangeNotificationProcessing) {
        FChangeNotificationProcessing = true;
        try {
            if (FProgresja && FProporcja) {
                // The method just changed wins. With FProgresja true, ticking FProporcja arrives
                // with Node equal to FProporcja and sets FProgresja to false. Clearing a method
                // while the other is unset changes nothing, so both may be false.
                if (Node == FProporcja && FProgresja->GetValue())
                    FProgresja->SetValue(false);
                else if (Node == FProgresja && FProporcja->GetValue())
                    FProporcja->SetValue(false);
            }
            ChangedPairs(Node);
        } catch (...) {
            FChangeNotificationProcessing = false;
            throw;
        }
        FChangeNotificationProcessing = false;
    }
    TKogoNode::Changed(Sender, Node, Accept);
}

void TIncomeItem::Update() {
    SetInitialized(true);
    TKogoNode::Update();
    // Fields for which KeepsOwnAnswer is true are skipped, so the refresh does not touch what the
    // user answered there. The others are updated without a box being passed, unlike in Read.
    for (TSysNode* c : FChilds)
        if (auto* f = dynamic_cast<TAsyField*>(c); f && !KeepsOwnAnswer(f)) f->Update(nullptr, true);
}

void TIncomeItem::CheckErrors() {
    TKogoNode::CheckErrors();
    if (FPolska || !FKraj) return;
    // A missing method is reported only in the check-all-errors mode, so a half-filled item is not
    // flagged during ordinary entry. The country test below runs in any mode and ignores case and
    // outer spaces.
    if (FProgresja && FProporcja && CheckAllErrorsOn(this) && !FProgresja->GetValue() &&
        !FProporcja->GetValue())
        FProporcja->UserMessages()->Add(
            QStringLiteral("Nie wybrano metody unikania podwójnego opodatkowania."), uAsyWeight::err_Mid);
    if (FKraj->GetAsVariant().toString().trimmed().toLower() == u"polska")
        FKraj->UserMessages()->Add(
            QStringLiteral(
                "Wybrano moduł dla przychodów zagranicznych i jednocześnie wpisano kraj \"Polska\" - "
                "popraw wprowadzone dane."),
            uAsyWeight::err_Mid);
}

// ---------------------------------------------------------------- collection

TIncomeItem* TIncomeCol::AddItem(bool pPolska, TKogoDane pKogo) {
    // The downcast holds because MakeItem returns a TIncomeItem. Callers still test the result for
    // null.
    return static_cast<TIncomeItem*>(AddNotified([&]() -> TSubNode* { return MakeItem(pPolska, pKogo); }));
}

bool TIncomeCol::HasItemOf(TKogoDane pKogo, bool pPolska, bool pZagranica) {
    for (TSubNode* s : FItems) {
        auto* i = static_cast<TIncomeItem*>(s);
        if (pKogo != kdUndef && i->Kogo() != pKogo) continue;
        // Equal flags mean any item, so (true, true) and (false, false) ask the same question.
        // With (true, false) only domestic items count, with (false, true) only foreign ones;
        // kdUndef accepts either person.
        if (pPolska == pZagranica || (pPolska && i->Polska()) || (pZagranica && !i->Polska())) return true;
    }
    return false;
}

bool TIncomeCol::HasDataOf(TKogoDane pKogo) {
    for (TSubNode* s : FItems)
        if ((pKogo == kdUndef || static_cast<TIncomeItem*>(s)->Kogo() == pKogo) && !s->DeepEmpty())
            return true;
    return false;
}

// Here kdUndef is no wildcard: the person must match exactly. The result is a separate list in
// collection order, which also sets the order of writing.
std::vector<TIncomeItem*> TIncomeCol::ItemsOf(TKogoDane pKogo, bool pPolska) const {
    std::vector<TIncomeItem*> r;
    for (TSubNode* s : FItems)
        if (auto* i = static_cast<TIncomeItem*>(s); i->Kogo() == pKogo && i->Polska() == pPolska)
            r.push_back(i);
    return r;
}

void TIncomeCol::AddItemFromJSON(const QJsonValue& Element) {
    if (!Element.isObject()) return;
    const std::optional<bool> polska = PolskaFromJSON(Element);
    const TKogoDane kogo = KogoFromJSON(Element);
    // Both the person and the Poland flag must be known before an item exists, as they choose its
    // class and owner. An element lacking either is skipped without a message.
    if (!polska || kogo == kdUndef) return;
    if (TIncomeItem* i = AddItem(*polska, kogo)) AssignItemJSON(i, TJSONWrapper::QtValueText(Element));
}

TEnumRodzajRozliczenia TIncomeCol::RequiredRodzajRozliczenia(TEnumRodzajRozliczenia Kind) {
    Kind = TAsyCollection::RequiredRodzajRozliczenia(Kind);
    // Any item of the spouse turns these kinds into a joint settlement. Other kinds, such as
    // separate returns of the spouses, are kept.
    if ((Kind == rroPodatnika || Kind == rroOsobySamotnieWychowujacejDziecko || Kind == rroUndefined) &&
        HasItemOf(kdMal, true, true))
        return rroMalzonkowRazem;
    return Kind;
}

TPITSkalaRodzajPowiazan TIncomeCol::RequiredSkalaType(TKogoDane Kogo, TPITSkalaRodzajPowiazan Value) {
    // A joint settlement has one return for both, so the items of both decide. If the taxpayer has
    // a domestic item and the spouse a foreign one, the answer for either person is rp_PIT36.
    const TKogoDane who = KindOf(this) == rroMalzonkowRazem ? kdUndef : Kogo;
    // HasItemOf is virtual, so a topic can have some of its domestic items counted as foreign
    // here. This test must come before the domestic one, which would otherwise hide the need for
    // PIT-36.
    if (HasItemOf(who, false, true)) return rp_PIT36;
    if (HasItemOf(who, true, false)) return Value == rp_PIT36S ? rp_PIT36S : rp_PIT37;
    return Value;
}

THolder* TIncomeCol::ReturnForPolska(TKogoDane pKogo) {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    // Only separate settlement sends the spouse's item to the spouse's own return; any other kind
    // uses the taxpayer's.
    const TKogoDane owner = KindOf(this) == rroMalzonkowOsobno && pKogo == kdMal ? kdMal : kdPod;
    return z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, owner, rp_PIT37));
}

THolder* TIncomeCol::ReturnForZagranica(TKogoDane pKogo) {
    THZestaw* z = GetHolder();
    if (!z || !z->Zestaw()) return nullptr;
    // A joint settlement uses the taxpayer's return; any other kind uses the return of the item's
    // owner. The type asked of the root starts from rp_PIT36.
    const TKogoDane owner = KindOf(this) == rroMalzonkowRazem ? kdPod : pKogo;
    return z->FHolder(THolderClass::THPITSkala, owner, true, 0, RootSkalaType(this, pKogo, rp_PIT36));
}

void TIncomeCol::UpdateForms() {
    TAsyCollection::UpdateForms();
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, true))
            if (TPITSkala* s = SkalaOf(ReturnForPolska(p))) WritePolska(i, s, p);
    // Foreign items follow all domestic ones, the taxpayer's before the spouse's. The order
    // matters where annexes are shared out: FindPITZG judges an annex by what earlier items have
    // written into it.
    for (TKogoDane p : {kdPod, kdMal})
        for (TIncomeItem* i : ItemsOf(p, false)) {
            if (SkipZagranica(i)) continue;
            if (THolder* h = ReturnForZagranica(p)) WriteZagranica(i, h, p);
        }
}

void TIncomeCol::Update() {
    TRootNode* r = GetAsystent();
    if (r && r->Reconstruction()) {
        TAsyCollection::Update();
        THZestaw* z = GetHolder();
        if (!z || !z->Zestaw()) return;
        const TEnumRodzajRozliczenia kind = z->RodzajRozliczenia();
        // Opened without creating, so a rebuild never adds an empty return.
        if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdPod, false, 0, rp_Default))) {
            ReconstructPolska(s, kdPod, kdPod);
            ReconstructZagranica(s, kdPod, kdPod);
            // On a joint return each person has a column, so column and owner are the same.
            if (kind == rroMalzonkowRazem) {
                ReconstructPolska(s, kdMal, kdMal);
                ReconstructZagranica(s, kdMal, kdMal);
            }
        }
        if (kind == rroMalzonkowOsobno)
            if (TPITSkala* s = SkalaOf(z->FHolder(THolderClass::THPITSkala, kdMal, false, 0, rp_Default))) {
                // The spouse's own return keeps the data in the first column, hence kdPod as the
                // position but kdMal as the owner of the items.
                ReconstructPolska(s, kdPod, kdMal);
                ReconstructZagranica(s, kdPod, kdMal);
            }
        return;
    }
    TAsyCollection::Update();
    // The copy keeps the loop valid if an item's Update changes FItems.
    for (TSubNode* i : std::vector<TSubNode*>(FItems))
        i->Update();
}

void TIncomeCol::RemoveChild(TSysNode* Node) {
    // The type is established before the base handles the removal; ItemRemoved is called only
    // after it.
    auto* item = dynamic_cast<TIncomeItem*>(Node);
    TAsyCollection::RemoveChild(Node);
    // Not while the root tears its topics down.
    TRootNode* r = GetAsystent();
    if (item && FState == osActive && r && r->State() == osActive) ItemRemoved(item);
}

// Returns the first annex of the item's country that pFree accepts, or else a new one; null is
// possible. pItem must have its country field, so it has to be a foreign item. A new annex is not
// given its country here, so the caller should call WriteKraj before the next search.
TPITZG* TIncomeCol::FindPITZG(THolder* pReturn, TIncomeItem* pItem, TKogoDane pKogo,
                              const std::function<bool(TPITZG*)>& pFree) {
    int i = 0;
    const QString kraj = pItem->FKraj->GetAsVariant().toString();
    for (;; ++i) {
        THolder* h = pReturn->FHolder(THolderClass::THPITZG, pKogo, false, i, rp_Default);
        if (!h) break;
        auto* zg = dynamic_cast<TPITZG*>(h->Form());
        if (zg && zg->Panstwo && KrajeRowne(zg->Panstwo->GetValue(), kraj) && pFree(zg)) return zg;
    }
    // The counter outlives the loop and now holds the first index without a holder. With
    // unsuitable annexes at 0 and 1, the new one is created at 2.
    THolder* h = pReturn->FHolder(THolderClass::THPITZG, pKogo, true, i, rp_Default);
    return h ? dynamic_cast<TPITZG*>(h->Form()) : nullptr;
}

void TIncomeCol::WriteKraj(TIncomeItem* pItem, TPITZG* pZG) {
    Write(pItem->FKraj, pZG->Panstwo);
    Write(pItem->FKodKraju, pZG->PITZG_KodKraju);
}

// Sets the method and the country only; the caller reads the amounts, because their boxes differ
// between topics and methods.
TIncomeItem* TIncomeCol::AddZagranicaFromZG(TPITZG* pZG, TKogoDane pKogo, bool pProgresja) {
    TIncomeItem* i = AddItem(false, pKogo);
    if (!i) return nullptr;
    (pProgresja ? i->FProgresja : i->FProporcja)->SetValue(true);
    Read(i->FKraj, pZG->Panstwo);
    Read(i->FKodKraju, pZG->PITZG_KodKraju);
    return i;
}

void TIncomeCol::ClearAdvanceUnlessKept(TKogoDane pKogo, TZaliczkiSkalaZrodlo pZrodlo) {
    ZaliczkiSkalaSourceRemoved(this, pKogo, pZrodlo);
}
