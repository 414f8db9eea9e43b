#pragma once
// Before a form that was already filed electronically (or a settlement holding such forms) changes, the user
// decides whether to change it at all, and whether in this settlement or in a copy opened in a new window.

#include "ui/formview/formul_control.h"

#include <QString>

#include <functional>
#include <vector>

class QObject;
class TMainFormBase;
class TMainFormInternal;
class TPITFormul;
class TRozliczenie;

struct TDialog0006646Result {
    TDialog0006646EditResult Edit = r6646Cancel;
    bool DeleteEdekData = false;
};

// The question itself (the main window's dialog); Formul: none for the whole settlement.
using TDialog0006646Show = TDialog0006646Result (*)(QObject* AOwner, TPITFormul* Formul);

// Whether a change of the form (of the whole settlement when none is given) raises the question: something
// was filed and the change was not confirmed yet.
bool SentFormulAsks(TRozliczenie* Rozliczenie, TPITFormul* Formul);

// The filed return, its edit not confirmed yet, that the text written into the box Analytic of Formul
// would change through the person's synchronised data (identification, address, office); nullptr where
// none would. A calculated copy of the settlement takes the text and tells.
TPITFormul* FiledReachedBy(TPITFormul* Formul, const QString& Analytic, const QString& Stored);

// Each filed return the text reaches (FiledReachedBy) asked about in turn through Ask, as that return, until
// none is left or an answer is not to go on; 1 go on, 0 a copy took the change, 2 cancelled.
int AskFiledReached(TPITFormul* Formul, const QString& Analytic, const QString& Stored,
                    const std::function<int(TPITFormul*)>& Ask);

// The text written into the box of the form in the copy a question opened (the window last made), so the
// copy holds the change that raised the question.
void CarryTextToCopy(TPITFormul* Formul, const QString& Analytic, const QString& Stored);

// 1: the change may go on in Owner's settlement; 0: a new window (NewWindow) shows a copy holding the change;
// 2: cancelled. Mode: "M" a box, "A" a form added, "D" a form deleted, "S" PIT-36/PIT-37 swapped,
// "C=<kind>;UpdateTabs=<b>;EditMode=<b>;" a kind conversion, empty for a document action. A "C=" mode without
// a numeric kind throws.
int CanEditSentFormul(TMainFormInternal* Owner, TPITFormul* Formul, IFormulControl* FormulControl,
                      TMainFormBase*& NewWindow, const QString& Mode, TDialog0006646Show ShowDialog);

// The filed returns, their edit not confirmed yet, that Change would alter (a box of the return or of one
// of its annexes); Change runs on a calculated copy of the settlement.
std::vector<TPITFormul*> FiledChangedBy(TRozliczenie* Rozliczenie,
                                        const std::function<void(TRozliczenie*)>& Change);
