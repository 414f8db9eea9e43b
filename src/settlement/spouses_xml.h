#pragma once
// Joining, splitting and swapping the spouses of a settlement, done on its XML document before
// it is loaded again. Refusals come back as false with the Polish reasons in Errors.

#include <QString>

class TXMLRozliczenie;

bool DolaczMalzonkaDoRozliczenia(const QString& XML, const QString& XMLMalzonka, QString& AXML,
                                 QString& Errors);
bool RozdzielRozliczeniaMalzonkow(const QString& AXML, QString& AXMLPodatnika, QString& AXMLMalzonka,
                                  QString& Errors);
// Kind 4: the persons' forms and blocks change places; kind 3: the joint forms' person boxes change
// places and the other forms change person (Joint tells which kinds of form are joint).
bool ZamianaOsobNaRozliczeniu(const QString& XML, QString& AXML,
                              bool (*Joint)(const QString& Symbol) = nullptr);
// Kind 3 through the structure of joint settlements: an unknown form or annex name raises.
bool ZamianaOsobNaRozliczeniu(const QString& XML, QString& AXML, TXMLRozliczenie* Structure);
