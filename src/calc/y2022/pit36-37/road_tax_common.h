#pragma once
// Shared helpers of the tax, amount-due, monthly and annex-count boxes of the scale-rate return.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/choice_boxes.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include <initializer_list>
#include <optional>

class TPITSkala;
class IPITOZalacznik;

// The statutory limits are always those of the tax year.
constexpr int kRtRok = 2022;

QString RtNumer(TPoleFormularza* pPole);
bool RtWybrane(TEnumItem* pOpcja);

// Taxation method of the return holding the node.
bool RtWspolne(const TFormNode* pNode);
bool RtIndywidualne(const TFormNode* pNode);
bool RtSamotnie(const TFormNode* pNode);
// The node sits in the column of the return's own person.
bool RtOsobaWlasna(const TFormNode* pNode);
// The absolute person of the node's person group (the return's person when there is none).
TKogoDane RtOsoba(const TFormNode* pNode);
// The first box of a class below the node (depth first).
TPFKwotowe* RtKwotaKlasy(TFormNode* pNode, const char* pKlasa);
// The PIT/O annex numbered 1 of the return's list, and whether the list holds any PIT/O.
IPITOZalacznik* RtPITONr1(TPITSkala* r);
bool RtMaPITO(TPITSkala* r);
// Some PIT/O annex of the return names a child.
bool RtPITOPodajeDziecko(TPITSkala* r);
