#pragma once
// What the set's two generators read and write on forms of other libraries, reached by class name or by
// the formset's own box types, with the derived-value convention: a value the program no longer derives
// is released (emptied only while it still holds a result value, then marked not a result box).

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include <QList>
#include <QString>
#include <optional>

class TZestawFormularzy;

namespace Ex2022::uPodatnicy {

// The first descendant (depth first) that is of type T, nullptr when none.
template <class T> T* PierwszyTypu(TFormNode* pKorzen) {
    constexpr uint8_t rodzaj = TFormNode::NodeKindOf<T>();
    for (int i = 0; pKorzen && i < pKorzen->ChildCount(); ++i) {
        TFormNode* c = pKorzen->GetChilds(i);
        if (rodzaj == 0 || c->HasNodeKind(rodzaj))
            if (auto* t = NodeCast<T>(c)) return t;
        if (T* d = PierwszyTypu<T>(c)) return d;
    }
    return nullptr;
}

TFormNode* Potomek(TFormNode* pKorzen, const char* pKlasa);
TPFKwotowe* Kwotowe(TFormNode* pKorzen, const char* pKlasa);
TPFTekst* Tekstowe(TFormNode* pKorzen, const char* pKlasa);
TPFEnum* Wybor(TFormNode* pKorzen, const char* pKlasa);
// The option of a choice by the option's class name (nullptr when the choice lacks it).
TEnumItem* Opcja(TPFEnum* pWybor, const char* pKlasa);
bool Zaznaczona(TPFEnum* pWybor, const char* pKlasa);
// The person's section of a per-person pair of the scale-rate return.
TFormNode* OsobaParyGen(TFormNode* pPara, TKogoDane pKogo);
// The items of a list (nullptr gives none).
QList<TFormNode*> Elementy(TFormNode* pLista);

// Writes a derived amount or text (empty optional or empty text: empties the box).
void UstawWynik(TPFKwotowe* p, const std::optional<Currency>& v);
void UstawWynik(TPFTekst* p, const QString& v);
// Releases a box: emptied while it holds a value of the program, then not a result box (a choice with its
// options).
void Zwolnij(TPoleFormularza* p);
void ZwolnijWybor(TPFEnum* p);
// A finding of the generator on another node: that node is checked first when its check is pending, so that
// its own check does not clear the finding afterwards.
void DodajBlad(TFormNode* pCel, TErrorWeight pWaga, const TUserMsg& pKomunikat,
               const QVariantList& pArgs = {});
void DodajInfo(TPoleFormularza* pCel, const TUserMsg& pKomunikat, const QVariantList& pArgs = {});
// Selects an option of a choice as a derived value.
void ZaznaczWynik(TPFEnum* p, int pIndeks);

} // namespace Ex2022::uPodatnicy
