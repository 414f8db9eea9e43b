#pragma once
// Shared steps of the tax-base, loss, contribution and deduction boxes of the scale-rate return.
//
// Boxes of sections and forms built elsewhere (income sources, PIT/WZ, PIT/M, PIT/ZG, PIT-40A/PIT-11A, the
// person aggregate) are found by their class names, so those forms plug in without this code naming them.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include <QString>
#include <initializer_list>
#include <optional>

class TPITSkala;
class TSkalaListaZalacznikow;

// --- return kind and person of a node ---
TPITSkala* TbZeznanie(const TFormNode* pNode);
TKogoDane TbOsoba(const TFormNode* pNode);     // person of the nearest person group
bool TbOsobaWlasna(const TFormNode* pNode);    // the return's own person
bool TbOsobaDozwolona(const TFormNode* pNode); // own person, or the other person's column may be filled
QString TbSlowoOsoby(const TFormNode* pNode);  // "podatnika" / "małżonka"
bool TbWspolneOpodatkowanie(TPITSkala* pZeznanie);

// --- boxes found by class ---
TFormNode* TbZnajdzKlase(TFormNode* pKorzen, const QString& pKlasa);
TPFKwotowe* TbKwotaKlasy(TFormNode* pKorzen, const QString& pKlasa);

// Income-source sections: the box of a class in the person's section of a source.
enum class TbZrodlo { SP, DG, DSPR, DzialOsob, Najem, Prawa, InneZrodla, DzialNierejestr, SPRZ };
TPFKwotowe* TbPoleZrodla(TPITSkala* pZeznanie, TbZrodlo pZrodlo, TKogoDane pKogo, const QString& pKlasa);
// The income box of a source (TPIT36PIT37_DochodSP, TPIT36_DochodDG, ...).
TPFKwotowe* TbDochodZrodla(TPITSkala* pZeznanie, TbZrodlo pZrodlo, TKogoDane pKogo);
QString TbKlasaDochoduZrodla(TbZrodlo pZrodlo);

// The person's annex lists.
TSkalaListaZalacznikow* TbListaPITWZ(TPITSkala* pZeznanie, TKogoDane pKogo);
TSkalaListaZalacznikow* TbListaPITM(TPITSkala* pZeznanie, TKogoDane pKogo);
TSkalaListaZalacznikow* TbListaPITZG(TPITSkala* pZeznanie, TKogoDane pKogo);
// A box of the person aggregate of the form set (TCalcPodatnik), by class.
TPFKwotowe* TbPolePodatnika(const TFormNode* pNode, TKogoDane pKogo, const QString& pKlasa);

// --- values ---

// --- messages and limits ---
QVariant TbKw(Currency v); // an amount as a message argument
Currency TbLimit(const TFormNode* pNode, int pRodzaj);
