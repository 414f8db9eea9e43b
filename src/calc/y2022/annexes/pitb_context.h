#pragma once
// What the business annexes ask of the return they are attached to: the scale-rate return (per person)
// or the linear-rate return, whose lists and option boxes they read.

#include "calc/framework/calc_types.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include <QString>

class TFormNode;
class TFormularz;
class TFormulDataList;
class TPITSkala;
class TPoleFormularza;
class IPIT36LZalaczniki;

// The return above an annex (nullptr when there is none; never throws).
TFormularz* PITBZeznanie(const TFormNode* pNode);
// The return as a scale-rate or a linear-rate return (nullptr when it is the other kind or none).
TPITSkala* PITBZeznanieSkala(const TFormNode* pNode);
IPIT36LZalaczniki* PITBZeznanie36L(const TFormNode* pNode);
// The person of the node's nearest person-bound ancestor.
TKogoDane PITBOsoba(const TFormNode* pNode);
// The person's list of annexes of the class ("TPITB", "TPITIP", "TPITWZ") on the node's return.
TFormulDataList* PITBListaOsoby(const TFormNode* pNode, const QString& pKlasa);
// The return's S variant.
bool PITBTypS(const TFormNode* pNode);
// "PIT-36S", "PIT-36", "PIT-36LS" or "PIT-36L" by the return's kind and S variant.
QString PITBSymbolZeznania(const TFormNode* pNode);
// "małżonka" for the spouse's annex, otherwise "podatnika".
QString PITBSlowoOsoby(const TFormNode* pNode);
// The person's exemption-year statement (art. 44 ust. 7a, tax year) and exemption-year box on the return.
TPoleFormularza* PITBFlagaRokuZwolnienia(const TFormNode* pNode);
TPoleFormularza* PITBRokZwolnienia(const TFormNode* pNode);
