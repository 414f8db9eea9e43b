#pragma once
// Keeps a person's residence address equal over every address group of the person's forms and the
// person record, and carries the joint return's option that the spouse lives at the taxpayer's address.
// It works in its calculation: after a form was added, while the assistant is active, and after the user
// typed into an address box. Everything it keeps belongs to its own form set.

#include "calc/framework/node_tree.h"

#include <QVariant>

class TPoleFormularza;

namespace Ex2022::UPITClasses {

struct TAdresRec {
    QVariant Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta;
    QVariant AdresMalzonkaTakiSam;
    // The field of a part type; nullptr for another type.
    QVariant* Pole(const QString& pTyp);
};

class TAdresSynchro : public TFormNode {
public:
    using TFormNode::TFormNode;
    void DoCalculate() override;
    void DoCheckErrors() override;
    // Copies the source's value to the other boxes of its type and person (kdUndef: both persons) that are
    // in the synchronised set, outside the section to skip.
    void SynchronizujPola(TPoleFormularza* pPoleZrodlowe, TKogoDane pKogo, TFormNode* pPominTaSekcje);

    TAdresRec FPodAdr;
    TAdresRec FMalAdr;
    // The spouse section of the joint return as typed before the same-address option emptied it: taking the
    // option back gives it back.
    QList<QVariant> FAdresMalzonkaPrzedZaznaczeniem;

private:
    struct TStan;
    void PrzebiegEdycji(TStan& s);
    void PrzebiegMigawki(TStan& s);
    void PrzebiegAsystenta(TStan& s);
    void KopiujSekcje(const QList<TPoleFormularza*>& pCzesci, TKogoDane pKogo, TFormNode* pPomin);
};

// Nodes that hold the places of the per-part synchronisers in the form set's tree.
#define RYCO_WEZEL_SYNCHRO(Klasa)                                                                            \
    class Klasa : public TFormNode {                                                                         \
    public:                                                                                                  \
        using TFormNode::TFormNode;                                                                          \
    };
RYCO_WEZEL_SYNCHRO(TKrajSynchro)
RYCO_WEZEL_SYNCHRO(TWojewodztwoSynchro)
RYCO_WEZEL_SYNCHRO(TPowiatSynchro)
RYCO_WEZEL_SYNCHRO(TGminaSynchro)
RYCO_WEZEL_SYNCHRO(TUlicaSynchro)
RYCO_WEZEL_SYNCHRO(TNrDomuSynchro)
RYCO_WEZEL_SYNCHRO(TNrLokaluSynchro)
RYCO_WEZEL_SYNCHRO(TMiejscowoscSynchro)
RYCO_WEZEL_SYNCHRO(TKodPocztowySynchro)
RYCO_WEZEL_SYNCHRO(TPocztaSynchro)
#undef RYCO_WEZEL_SYNCHRO

} // namespace Ex2022::UPITClasses
