#pragma once
// Form-variant behaviour of the scale-rate return: the PIT-36-only nodes switched with the form choice,
// the clean-up of the return's own sentence in the other-information text, the box classes offered as
// form variables and the default option of the child-relief refund choice.

#include "calc/framework/choice_boxes.h"

#include <QList>
#include <QString>
#include <QStringList>

class TFormNode;
class TPITSkala;

// The nodes the form choice enables on a PIT-36 and disables on a PIT-37, in the order they are switched.
QList<TFormNode*> WezlyTylkoPIT36(TPITSkala* pZeznanie);
// The text without any sentence the return wrote about footnote 11, single-spaced and trimmed.
QString InneInformacjeBezZdania(const QString& pTekst);
// The sentence naming the boxes computed with footnote 11 (empty for no box).
QString ZdanieOPrzypisie11(const QStringList& pNumery);
// The box classes offered as form variables on every return (false) or on a PIT-36 only (true), sorted.
QStringList KlasyZmiennychFormularza(bool pTylkoPIT36);

// "The program computes the additional child-relief refund": chosen when a data transfer initialises
// the return, for the own person always and for the other person on a joint settlement.
class TSkala_KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
    void DoInitializeTransferValue() override;
    bool HasTransferInitialValue() const override { return true; }
};
