/*
 * Declares one node, itself a TKwota2Nieujemna, that holds pointers to a wide set of boxes of that
 * same type and splits exempt revenue across them. Two sets of pointers share the class: a short
 * run of slots that stand for whichever relief is being split, and the children themselves,
 * spelled out relief by relief. The private steps return nothing, so what one leaves for the next
 * travels through the node's members and boxes. Calculate is the way in from outside, and
 * completed runs are counted in FIloscObliczen.
 */
#pragma once
// The zero-tax relief node of a person: the revenue that the person's information forms and returns
// report under the four reliefs (young, return from abroad, family 4+, working senior), the common
// limit of exempt revenue, and what stays exempt, what becomes taxable and which costs go with it.

#include "calc/y2022/taxpayers/variable_bases.h"

#include <QString>

namespace Ex2022::uPodatnicy {

// The constructors are inherited, so the member initialisers are what makes the pointers null and
// the flags false. A pointer member added without its own initialiser would hold an indeterminate
// value. Dziecko can answer nullptr, so test its result before use; although it is const, it hands
// out a child that the caller may modify. Slots and children are public raw pointers, and nothing
// in the type keeps outside code from reseating them.
class TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

    // The child by field name (the class name with its T is accepted too); nullptr when unknown.
    TKwota2Nieujemna* Dziecko(const QString& pNazwa) const;
    // Completed calculation runs since creation.
    int IloscObliczen() const { return FIloscObliczen; }

    // Binding slots: the children of the relief being split.
    TKwota2Nieujemna* LimitA = nullptr;
    // LimitA and LimitB have no namesakes among the children, so their targets cannot be found by
    // adding a relief suffix to the slot name.
    TKwota2Nieujemna* LimitB = nullptr;
    // One slot stands for different children as the relief changes. A pointer copied out of a slot
    // before a rebind still refers to the earlier relief's child, so read the slots afresh after
    // the relief changes.
    TKwota2Nieujemna* RazemSPZlecStazMacBezZal = nullptr;
    TKwota2Nieujemna* RazemSPZlecStazMacZZal = nullptr;
    TKwota2Nieujemna* SPRyczaltZZal = nullptr;
    TKwota2Nieujemna* SP50ProcZZal = nullptr;
    TKwota2Nieujemna* UmZlecZZal = nullptr;
    TKwota2Nieujemna* PrakAbsStazUcznZZal = nullptr;
    TKwota2Nieujemna* ZasilekMacZZal = nullptr;
    // The children repeat this root with a relief suffix, but the suffix is not uniform. Family 4+
    // gives RazemPrzychodZwolnionySPUlgaRodzina4Plus here, yet
    // RazemPrzychodZwolnionyZasilekMacRodzina4Plus, without Ulga, for another kind of revenue. A
    // name put together for a lookup has to follow the exact spelling.
    TKwota2Nieujemna* RazemPrzychodZwolnionySP = nullptr;
    TKwota2Nieujemna* SPRyczaltBezZal = nullptr;
    TKwota2Nieujemna* SP50ProcBezZal = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyUmZlec = nullptr;
    TKwota2Nieujemna* UmZlecBezZal = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyPrakAbsStazUczn = nullptr;
    TKwota2Nieujemna* PrakAbsStazUcznBezZal = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyZasilekMac = nullptr;
    TKwota2Nieujemna* ZasilekMacBezZal = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySPRyczalt = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50Proc = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcWczesniejZwol = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyUmZlec = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyPrakAbsStazUczn = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyZasMac = nullptr;
    // Costs take two slots per kind, one ending in DoOdlicz and one not, and the children are
    // paired the same way. The pointer types are identical, so the compiler accepts the two
    // swapped.
    TKwota2Nieujemna* KosztySP50ProcZwolZZal = nullptr;
    TKwota2Nieujemna* KosztySP50ProcZwolZZalDoOdlicz = nullptr;
    TKwota2Nieujemna* Koszty20ProcUmZlecZwolZZal = nullptr;
    TKwota2Nieujemna* Koszty20ProcUmZlecZwolZZalDoOdlicz = nullptr;

    // Children in position order.
    TKwota2Nieujemna* LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn = nullptr;
    // Position order does not keep a relief together. The boxes of the young relief start here,
    // are interrupted by the other reliefs, and go on further down, so a relief cannot be treated
    // as one contiguous range of positions.
    TKwota2Nieujemna* RazemPrzychodZwolnionySPUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalDoOdlicz = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalDoOdlicz = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecPrakAbsStazUcznZwolZZal = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecPrakAbsStazUcznZwolBezZal = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionySPUlgaRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyUmowaZlecRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyZasilekMacRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionySPPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyUmowaZlecPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyZasilekMacPowrotZZagr = nullptr;
    // The senior relief lists ZasilekMac before UmowaZlec, while the family and return reliefs
    // above have them the other way round. A fixed offset from one relief to another would land on
    // the wrong box.
    TKwota2Nieujemna* RazemPrzychodZwolnionySPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyZasilekMacWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyZasilekMacUlgaDlaMlodych = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyZasilekMacWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySPWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny = nullptr;
    // The taxable boxes also change order between reliefs: the senior run above starts with
    // UmowaZlec, this one with SP50ProcWczesniejZwol. Address them by name, not by distance from
    // the first box of the run.
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyZasilekMacPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySPPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyUmowaZlecPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyUmowaZlecRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyZasilekMacRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySPUlgaRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanySP50ProcUlgaRodzina4Plus = nullptr;
    // Here the 20Proc box comes before the 50Proc box, the reverse of the pair without a relief
    // suffix near the top of the list.
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalDoOdliczPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalDoOdliczUlgaRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyPrakAbsStazUcznWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyPrakAbsStazUcznRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodOpodatkowanyPrakAbsStazUcznPowrotZZagr = nullptr;
    // This limited pair stands apart from its unlimited partners, which come much earlier and in
    // the opposite order, ZZal first. For the other three reliefs the limited pair directly
    // precedes the unlimited one, with BezZal first in both.
    TKwota2Nieujemna* RazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecPrakAbsStazUcznZwolZZalOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolZZal = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolZZal = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolZZal = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolZZal = nullptr;
    // The Do26Lat ending marks this box and its BezZal twin, while their neighbours in this run
    // carry no relief suffix at all.
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolZZalDo26Lat = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolBezZal = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolBezZal = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolBezZal = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolBezZal = nullptr;
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolBezZalDo26Lat = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZal = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZal = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagrOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagrOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolBezZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolBezZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolBezZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolBezZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyPrakAbsStazUcznPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolBezZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalPowrotZZagr = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolBezZalRodzina4PlusOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolZZalRodzina4PlusOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolBezZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolBezZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolBezZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolBezZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolBezZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrzychodZwolnionyPrakAbsStazUcznRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolBezZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalRodzina4Plus = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalnyOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalnyOgraniczone = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolBezZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolBezZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolBezZalWiekEmerytalny = nullptr;
    // In the senior run this box comes before RazemPrakAbsStazUcznZwolBezZalWiekEmerytalny; in the
    // return and family runs the matching pair is the other way round.
    TKwota2Nieujemna* RazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolBezZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolBezZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemSP_RyczaltZwolZZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemSP_50ProcZwolZZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemUmZlecZwolZZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemPrakAbsStazUcznZwolZZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemKosztySP_50ProcZwolZZalWiekEmerytalny = nullptr;
    TKwota2Nieujemna* RazemKoszty20ProcUmZlecZwolZZalWiekEmerytalny = nullptr;
    // Last in the list, after the two cost boxes, whereas the return and family runs put the
    // matching box ahead of their costs.
    TKwota2Nieujemna* RazemZasilekMacierzynskiZwolZZalWiekEmerytalny = nullptr;

    // A child that calculates forces its value provider, this node, to calculate; the node runs only
    // when something it read changed (or on its first calculation).
    void Calculate(bool pForce) override;

protected:
    void InitializeChilds() override;
    void DoCalculate() override;

private:
    void ObliczKwotyZwolnione();
    void PrzydzielLimit();
    // The relief is passed as a plain int, so the compiler accepts a number that matches no
    // relief. Keep callers and the implementation in step on the numbering.
    void PowiazUlge(int pUlga);
    // This and the next step take no relief number, so the choice of relief has to reach them
    // through the node's state. Binding must therefore come before splitting.
    void RozdzielLimitBezZaliczek();
    void RozdzielLimitZZaliczkami();

    bool FLocked = false;
    bool FDoWykonania = false;
    // Counts completed runs, so it has to go up after a run has finished; raising it on entry
    // would also count a run that was left early.
    int FIloscObliczen = 0;
};

} // namespace Ex2022::uPodatnicy
