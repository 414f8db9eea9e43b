#pragma once
// Rows that the boxes of the return take over from the person's information forms (PIT-11, PIT-40A/11A,
// PIT-R) and from the person aggregate. A box removes and re-adds only its own calculated rows on every
// calculation pass; the rows the user typed stay.
//
// The information forms are read by the class names of their sections and boxes; the aggregate only
// through ICalcPodatnik.

#include "base/currency.h"
#include "calc/framework/amount_boxes.h"
#include "calc/framework/class_literal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class TPFEnum;

class ICalcPodatnik;
class TFormNode;
class TPITSkala;
class TZestawFormularzy;

// The descriptions of rows taken from information forms.
extern const QString kDaneZPIT11;
extern const QString kDaneZPIT11A;
extern const QString kDaneZPIT40A;
extern const QString kDaneZPIT11LubPIT11A;
extern const QString kDaneZPIT11LubPITR;
// The four descriptions whose rows count as taken from information forms in the exempt totals.
const QStringList& OpisyDanychZInformacji();

// A box of an information form: the class of its section (nullptr: anywhere in the form) and its own.
struct TInfoPole {
    TClassLiteral Sekcja;
    TClassLiteral Pole;
};

// The box of the form (nullptr when the form has no such box).
TPFKwotowe* InfoKwota(TFormNode* pFormularz, const TInfoPole& pPole);
TFormNode* InfoWezel(TFormNode* pFormularz, const TInfoPole& pPole);
// Whether the choice box has its option of the class selected.
bool InfoOpcja(TFormNode* pFormularz, const TInfoPole& pWybor, const char* pOpcja);
// Whether the choice box has any option selected.
bool InfoWybrano(TFormNode* pFormularz, const TInfoPole& pWybor);
// Whether the yes/no box is ticked.
bool InfoZaznaczone(TFormNode* pFormularz, const TInfoPole& pPole);
bool InfoWypelnione(TFormNode* pFormularz, const TInfoPole& pPole);

// The box's amount, nothing when it is empty or absent.
std::optional<Currency> InfoWartosc(TPFKwotowe* pPole);
// Empty-aware adding: an empty box adds nothing.
void InfoDodaj(std::optional<Currency>& pSuma, TPFKwotowe* pPole);
void InfoDodaj(std::optional<Currency>& pSuma, const std::optional<Currency>& pKwota);
// The sum of the boxes over the forms, form by form in their order.
std::optional<Currency> InfoSuma(const QList<TFormNode*>& pFormularze,
                                 std::initializer_list<TInfoPole> pPola);

// The aggregate of the person (nullptr outside a form set).
ICalcPodatnik* InfoAgregat(const TFormNode* pNode, TKogoDane pKogo);
// The person rule: the box's person is the return's own, or the spouses settle jointly.
bool InfoOsobaDozwolona(TPoleFormularza* pPole);
// The common gate of the rows: the person rule, the aggregate's Check1 and, when asked, a PIT-36 or a
// PIT-37 of the person. Gives the aggregate when the rows may be added.
ICalcPodatnik* InfoBramka(TPoleFormularza* pPole, bool pPIT36LubPIT37);
// The common gate of the cost-option choices taken from PIT-11: the person rule, Check1, a PIT-36 or
// PIT-37 of the person and a PIT-11 of the simplified scope; the list gets the person's PIT-11s and the
// gate holds only when it is not empty.
bool BramkaWyborowZPIT11(TPoleFormularza* pPole, QList<TFormNode*>& pPIT11);
// The person's forms in the form set's order.
QList<TFormNode*> InfoPIT11(ICalcPodatnik* pOsoba, const QString& pWersja = QString());
// Use of a PIT-40A/11A: as PIT-40A (the PIT-11A heading crossed out and not the other) or as PIT-11A.
bool InfoJakoPIT40A(TFormNode* pFormularz);
bool InfoJakoPIT11A(TFormNode* pFormularz);
QList<TFormNode*> InfoPIT40A(ICalcPodatnik* pOsoba);
QList<TFormNode*> InfoPIT11A(ICalcPodatnik* pOsoba);

// An output box of the person's aggregation of the exempt and taxable revenue (nullptr when absent).
TPFKwotowe* InfoKwotaUlgi(ICalcPodatnik* pOsoba, const QString& pPole);
// The sum of the outputs (empty when all are empty).
std::optional<Currency> InfoSumaUlgi(ICalcPodatnik* pOsoba, std::initializer_list<const char*> pPola);
// Asks the aggregation to share the limit again.
void InfoPrzeliczUlgi(ICalcPodatnik* pOsoba);

// Starts the box's rows for the pass: nothing outside the calculation pass; else removes the box's own
// calculated rows. True when the box is to add its rows now.
bool InfoPoczatekWierszy(TPoleFormularza* pPole);
// Adds a calculated row (nothing for an empty sum).
void InfoWiersz(TPoleFormularza* pPole, const std::optional<Currency>& pSuma, const QString& pOpis);
// The sum of the box's calculated rows of the descriptions that mark information-form data (0 when none).
Currency InfoSumaWierszyZInformacji(TPoleFormularza* pPole);
