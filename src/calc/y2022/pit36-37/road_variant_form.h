#pragma once
// Form-variant behaviour of the scale-rate return: the PIT-36-only nodes switched with the form choice,
// and the clean-up of the return's own sentence in the other-information text.

#include <QList>
#include <QString>

class TFormNode;
class TPITSkala;

// The nodes the form choice enables on a PIT-36 and disables on a PIT-37, in the order they are switched.
QList<TFormNode*> WezlyTylkoPIT36(TPITSkala* pZeznanie);
// The text without any sentence the return wrote about footnote 11, single-spaced and trimmed.
QString InneInformacjeBezZdania(const QString& pTekst);
// The sentence naming the boxes computed with footnote 11 (empty for no box).
QString ZdanieOPrzypisie11(const QStringList& pNumery);
