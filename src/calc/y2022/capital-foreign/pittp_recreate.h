#pragma once
// Rebuilding what a statement's own saved element holds (annexes and nested forms) through the adders
// of its lists, in document order; what a list refuses is reported as annex_reload.h says.

#include "calc/y2022/formset/annex_reload.h"

#include <QList>

// Elements of other forms and annexes (they carry a person code) are not entered: what they hold is
// theirs. The nested element's person is not read; the list gives its owner's.
void OdtworzElementyFormularza(TFormularzKogoData* pForm, const QList<TListaOdtwarzana>& pListy);
