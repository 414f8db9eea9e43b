#pragma once
// Emptiness and sums of boxes that may be empty or disabled, one function per meaning. A disabled box
// reads empty, except that a box holding rows of the user's sum is not empty even when disabled: the first
// meaning takes such a box with its sum, the second leaves every disabled box out. A yes/no box is filled
// when ticked in both. Beside them the money steps the rules share: rounding, not below zero, halves.
// Callers name the meaning their rule asks. All of it is integer arithmetic on the amount's four decimals.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/form_box.h"
#include "calc/framework/money.h"

#include <initializer_list>
#include <optional>

// Not empty: NiePuste() of the node tree. Enabled and not empty:
inline bool WlaczoneNiePuste(TFormNode* p) {
    return p && p->GetEnabled() && !p->GetEmpty();
}

// The amount of a box of that meaning; nothing otherwise.
inline std::optional<Currency> KwotaNiePustego(TPFKwotowe* p) {
    return NiePuste(p) ? std::optional<Currency>(p->GetValue()) : std::nullopt;
}
inline std::optional<Currency> KwotaWlaczonegoNiePustego(TPFKwotowe* p) {
    return WlaczoneNiePuste(p) ? std::optional<Currency>(p->GetValue()) : std::nullopt;
}
// The same amount read as 0 outside the meaning.
inline Currency WartoscNiePustego(TPFKwotowe* p) {
    return NiePuste(p) ? p->GetValue() : Currency();
}
inline Currency WartoscWlaczonegoNiePustego(TPFKwotowe* p) {
    return WlaczoneNiePuste(p) ? p->GetValue() : Currency();
}

// Money rounded half away from zero: to whole grosze, to whole złoty.
inline Currency DoGroszy(Currency v) {
    return RoundCurrToDigit(rtNearest, 0.01, v);
}
inline Currency DoZlotych(Currency v) {
    return RoundCurrToDigit(rtNearest, 1, v);
}

// The amount, or 0 when it is below zero.
inline Currency ZeroGdyUjemna(Currency v) {
    return v < Currency() ? Currency() : v;
}

// Half of an amount, two meanings. Before rounding: the four-decimal half, cut toward zero, for a box
// that rounds what it stores. To grosze: an odd last place goes to the larger half (away from zero), and
// the half is rounded to grosze here, for a split whose two halves must add up.
inline Currency PolowaPrzedZaokragleniem(Currency v) {
    return Currency::FromRaw(v.Raw / 2);
}
inline Currency PolowaDoGroszy(Currency v) {
    return DoGroszy(Currency::FromRaw(v.Raw / 2 + v.Raw % 2));
}

// The sum of two values that may be missing; missing when both are.
inline std::optional<Currency> SumaObecnych(std::optional<Currency> a, std::optional<Currency> b) {
    if (!a) return b;
    if (!b) return a;
    return *a + *b;
}

// Variant sums: a box outside the meaning adds nothing, and the sum is empty when every box is.
template <class TBoxes> std::optional<Currency> SumaNiePustych(const TBoxes& pPola) {
    std::optional<Currency> s;
    for (TPFKwotowe* p : pPola)
        if (NiePuste(p)) s = s.value_or(Currency()) + p->GetValue();
    return s;
}
inline std::optional<Currency> SumaNiePustych(std::initializer_list<TPFKwotowe*> pPola) {
    return SumaNiePustych<std::initializer_list<TPFKwotowe*>>(pPola);
}
template <class TBoxes> std::optional<Currency> SumaWlaczonychNiePustych(const TBoxes& pPola) {
    std::optional<Currency> s;
    for (TPFKwotowe* p : pPola)
        if (WlaczoneNiePuste(p)) s = s.value_or(Currency()) + p->GetValue();
    return s;
}
inline std::optional<Currency> SumaWlaczonychNiePustych(std::initializer_list<TPFKwotowe*> pPola) {
    return SumaWlaczonychNiePustych<std::initializer_list<TPFKwotowe*>>(pPola);
}

// What empties a box set from an amount, besides no amount: nothing else, a 0, or any amount not above 0.
enum class TPustaGdy { BrakKwoty, Zero, NieDodatnia };
// The box holds the amount, or is emptied when there is none or the rule empties it; no box, nothing happens.
inline void UstawLubOproznij(TPFKwotowe* p, const std::optional<Currency>& v,
                             TPustaGdy pRegula = TPustaGdy::BrakKwoty) {
    if (!p) return;
    const bool pusta = !v || (pRegula == TPustaGdy::Zero && *v == Currency()) ||
                       (pRegula == TPustaGdy::NieDodatnia && !(*v > Currency()));
    if (pusta)
        p->SetEmpty(true);
    else
        p->SetValue(*v);
}

// No box of the list is NiePuste.
inline bool WszystkiePuste(std::initializer_list<TFormNode*> pPola) {
    for (TFormNode* p : pPola)
        if (NiePuste(p)) return false;
    return true;
}
