#pragma once
// The pre-filled return of the tax administration's web service: its declaration XML as a page shows it
// (escaped), taken out of the page's markup. The browser window that walks the service registers itself;
// without it the export finds nothing.

#include <QString>
#include <cstdint>

// One left-to-right pass: "&nbsp;", "&amp;", "&quot;", "&lt;", "&gt;" and "&#x" with two hexadecimal
// digits and ";" are each decoded once; a decoded "&" never starts another reference.
QString PFRDecodeText(const QString& Text);
// The declaration shown in the markup, from its escaped opening "Deklaracja" tag to its closing one,
// decoded; taken only when it reads as XML with the root "Deklaracja".
bool PFRExtractDeclaration(const QString& Html, QString& Xml);

// The window that opens the service at the address and returns the declaration found (true when the
// user finished with one).
using TPFRWindow = bool (*)(intptr_t ParentHandle, const QString& URL, QString& HTMLXML);
void SetPFRWindow(TPFRWindow Window);

extern "C" {
// True with the declaration XML in HTMLXML (a text of the import library, freed with FreeNGText).
__attribute__((visibility("default"))) bool OpenFormAndReadXML(intptr_t ParentHandle, const char16_t* URL,
                                                               char16_t** HTMLXML);
}
