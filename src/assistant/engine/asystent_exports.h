#pragma once
// The assistant's exported functions: a counted engine root, and the JSON runs over a new one-taxpayer set.
// Nothing is thrown across: a failure gives false, an empty text and the message. Texts handed out are
// freed with FreeAsystentText.

#include "assistant/engine/asystent.h"
#include "calc/y2022/formset/year_exports.h"

extern "C" {
RYCO_EXPORT void CreateAsystent(IAsystent** Asystent);
RYCO_EXPORT bool CalculateAsystentJSON(char16_t** JSON, const char16_t* InJSON, bool Details,
                                       bool EmptyFields, bool ResultFieldsOnly, char16_t** ErrText);
RYCO_EXPORT bool GetZestawFromAsystentJSON(char16_t** Text, const char16_t* AsystentJSON, char16_t** ErrText);
RYCO_EXPORT void FreeAsystentText(char16_t* Text);
}

// Puts the entry points above into the program's export table, for the year module that binds them.
void RejestrujEksportyAsystenta();
