#pragma once
// Before a form that was already filed electronically (or a settlement holding such forms) changes, the user
// decides whether to change it at all, and whether in this settlement or in a copy opened in a new window.

#include "ui/formview/formul_control.h"

#include <QString>

#include <functional>
#include <utility>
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

// The boxes of the filed returns whose edits are not confirmed yet (their annexes' with them), as they stand,
// by the return's id: taken before a change whose reach is to be asked about; empty when no such return is
// there, so nothing is to ask.
using TFiledBoxes = std::vector<std::pair<QString, QStringList>>;
TFiledBoxes FiledBoxes(TRozliczenie* Rozliczenie);

// The settlement calculated as it stands after a change (a form added): the returns of Before whose boxes
// it changed, still filed and not confirmed.
std::vector<TPITFormul*> FiledChangedSince(TRozliczenie* Rozliczenie, const TFiledBoxes& Before);

// Each return FiledChangedSince finds asked about in turn through Ask, as that return, until none is left or
// an answer is not to go on; 1 go on, 0 a copy took the change, 2 cancelled. A copy is made from the
// settlement as it stands, so it holds the change; on 0 and 2 the caller takes the change out of this one
// (the filed returns read back as they stood, since the calculation reached them).
int AskFiledReachedByAdd(TRozliczenie* Rozliczenie, const TFiledBoxes& Before,
                         const std::function<int(TPITFormul*)>& Ask);

// Each filed return, its edit not confirmed yet, whose figures the deletion of Formul would change (a trial
// on a calculated copy of the settlement tells), the form's own filed return aside, asked about in turn
// through Ask, as that return, until none is left or an answer is not to go on; 1 go on, 0 a copy was opened
// (the form still in it, as for the form's own return), 2 cancelled.
int AskFiledReachedByDelete(TPITFormul* Formul, const std::function<int(TPITFormul*)>& Ask);

// The same for any change of Formul's settlement that Change makes on a calculated copy (false: it could not
// be made there, nothing to ask), as a return swapped for the other one of the scale.
int AskFiledReachedByChange(TPITFormul* Formul, const std::function<bool(TRozliczenie*)>& Change,
                            const std::function<int(TPITFormul*)>& Ask);

// The text typed (Typed, stored as Stored) written into the box of the form in the copy a question opened
// (the window last made), as the box takes it, so the copy holds the change that raised the question.
void CarryTextToCopy(TPITFormul* Formul, const QString& Analytic, const QString& Typed,
                     const QString& Stored);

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
