/*
 * Divides one common limit of exempt revenue among four reliefs of a person and splits each
 * relief's revenue, by source, into an exempt and a taxable part, with the costs that go with the
 * taxable one. Calculate notes that a run is due and DoCalculate makes it: boxes of the person's
 * PIT-11 and PIT-11A forms are collected, the limit left after the returns is allotted, and the
 * parts are worked out. During a run the amounts live in a thread-local working copy reached
 * through small helpers. Tables of member pointers let one set of formulas serve each relief, so
 * PowiazUlge must precede either splitting method.
 */
#include "calc/y2022/taxpayers/relief_node.h"
#include "calc/y2022/formset/box_arithmetic.h"

#include "calc/y2022/taxpayers/class_index.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"

#include <QHash>

#include <optional>

namespace Ex2022::uPodatnicy {

namespace relief_node_cpp {

// Positions 2 to 13 are results printed nowhere; the rest are plain variables.
class TLimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// Each amount has a class of its own because Dziecko finds children by class name; a second child
// of the same class could not be found by name. This class and the eleven after it also answer
// true to ZmiennaFormularza, which the classes built on TZmienna2Nieujemna leave to their base.
class TRazemPrzychodZwolnionySPUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// Mandate revenue let through the limit, with and without advances together. It is one of the two
// results that DoCalculate empties before the forms are read.
class TRazemPrzychodZwolnionyUmZlecUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
class TRazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// Apprenticeship revenue above the limit. When revenue without advances alone exceeds the limit,
// the whole apprenticeship revenue with advances is added to it.
class TRazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// Taxable employment revenue on standard costs. What is left over the limit from employment is
// shared between this amount and the 50 % one in the proportion of the two revenues, by
// CzescRyczaltowa.
class TRazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
class TRazemPrzychodOpodatkowanySP50ProcUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// The part over the limit of 50 %-cost employment revenue from which no advances were taken. It
// has an amount only when RozdzielLimitBezZaliczek ran; in the other cases the limit covers all
// revenue without advances and this result is emptied.
class TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
class TRazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// The 50 % costs that may be deducted, as opposed to those collected from the forms: all of them
// when the revenue with advances is wholly taxable, a proportional part when it is partly exempt,
// and empty when everything fits in the limit.
class TRazemKosztySP_50ProcZwolZZalDoOdlicz : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
class TRazemKoszty20ProcUmZlecZwolZZalDoOdlicz : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// Total of the young relief's revenue with advances before the limit is applied. Costs are not
// part of it.
class TRazemSPUmZlecPrakAbsStazUcznZwolZZal : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
class TRazemSPUmZlecPrakAbsStazUcznZwolBezZal : public TKwotaDoZaplaty {
public:
    using TKwotaDoZaplaty::TKwotaDoZaplaty;
    bool ZmiennaFormularza() override { return true; }
};
// From here on the classes have no override of ZmiennaFormularza. The order in which the classes
// stand does not matter to the calculation; kUlgi links the children to their roles.
class TRazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionySPUlgaRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyUmowaZlecRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyZasilekMacRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionySPPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyUmowaZlecPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyZasilekMacPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionySPWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyZasilekMacWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyUmowaZlecWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyZasilekMacUlgaDlaMlodych : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyZasilekMacWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySPWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySP50ProcWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// Same role as the young relief's result of this kind: the taxable rest of 50 %-cost employment
// without advances, kept apart from the amount with advances.
class TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySP50ProcPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyZasilekMacPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySPPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyUmowaZlecPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyUmowaZlecRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyZasilekMacRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySPUlgaRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanySP50ProcUlgaRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZalDoOdliczPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZalDoOdliczUlgaRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// The senior relief has no apprenticeship boxes in the PIT-11 tables, so its apprenticeship sums
// stay empty, and with a zero rest this result comes out empty as well.
class TRazemPrzychodOpodatkowanyPrakAbsStazUcznWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyPrakAbsStazUcznRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodOpodatkowanyPrakAbsStazUcznPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// The share of the common limit that falls to the young relief's revenue without advances.
// PrzydzielLimit writes it only when such revenue of all reliefs together exceeds the limit.
class TRazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// Counterpart for revenue with advances: the relief's share of what the limit has left once all
// revenue without advances is covered.
class TRazemSPUmZlecPrakAbsStazUcznZwolZZalOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// One of the sums collected from the boxes. It is emptied at the start of a run, because DodajPole
// adds to what is already there and an old amount would be counted again.
class TRazemSP_RyczaltZwolZZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolZZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolZZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolZZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// Maternity benefit with advances comes from two kinds of forms, PIT-11 in version 29 and PIT-11A,
// and both add to this one sum.
class TRazemZasilekMacierzynskiZwolZZalDo26Lat : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolBezZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolBezZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolBezZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolBezZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolBezZalDo26Lat : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// Costs as the forms report them. They decide nothing about the limit, but a positive amount alone
// is enough for the relief to be split and not just emptied.
class TRazemKosztySP_50ProcZwolZZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZal : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// The return relief starts here with the same set of roles as the young one. The part of the
// limit, the total before the limit and the sums by source are separate children, so a limit
// changed between trials never spoils the collected sums.
class TRazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagrOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolZZalPowrotZZagrOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolBezZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolBezZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolBezZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// No PIT-11 box feeds this sum, since the table has null for apprenticeship outside the young
// relief. The child still has to exist, because kUlgi needs a member for each slot and the
// formulas read it without a null test.
class TRazemPrakAbsStazUcznZwolBezZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// Exempt apprenticeship revenue of a relief without such a source. The splitting methods may write
// 0 here; DoCalculate turns that into empty.
class TRazemPrzychodZwolnionyPrakAbsStazUcznPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolBezZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKosztySP_50ProcZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZalPowrotZZagr : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// The family relief's share of the limit for revenue without advances. Its amount can differ by a
// grosz from the exact proportion when this is the last relief with a positive share.
class TRazemSPUmZlecZasMacIInneZwolBezZalRodzina4PlusOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolZZalRodzina4PlusOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolBezZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolBezZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolBezZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolBezZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolBezZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyPrakAbsStazUcznRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolBezZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKosztySP_50ProcZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZalRodzina4Plus : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
// The senior relief stands last in kUlgi, so it is the first one looked at when a rounding
// difference of the limit needs a taker.
class TRazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalnyOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalnyOgraniczone : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolBezZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolBezZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolBezZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolBezZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolBezZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_RyczaltZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemSP_50ProcZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemUmZlecZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemPrakAbsStazUcznZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKosztySP_50ProcZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemKoszty20ProcUmZlecZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};
class TRazemZasilekMacierzynskiZwolZZalWiekEmerytalny : public TZmienna2Nieujemna {
public:
    using TZmienna2Nieujemna::TZmienna2Nieujemna;
};

using T = TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia;
using TWskaznik = TKwota2Nieujemna* T::*;

// The slots in declaration order; kUlgi gives every relief's child for each slot.
enum TSlot : int {
    // The relief's share of the limit for revenue without advances, written only when that revenue
    // exceeds the limit.
    sLimitA,
    // The relief's share of the limit for revenue with advances, written when the limit covers all
    // revenue without advances but not everything.
    sLimitB,
    // Totals before the limit. They serve as the weights by which the limit is divided among the
    // reliefs and as the denominators when a relief's share is divided among its sources.
    sRazemBezZal,
    sRazemZZal,
    // Five collected revenues with advances. The limit reaches them only after revenue without
    // advances has been covered.
    sSPRyczaltZZal,
    sSP50ProcZZal,
    sUmZlecZZal,
    sPrakZZal,
    sZasMacZZal,
    // Exempt results and collected sums without advances alternate in this stretch, so a range of
    // slots cannot stand for either group; kWyniki and kZbiory list them one by one.
    sZwolSP,
    sSPRyczaltBezZal,
    sSP50ProcBezZal,
    sZwolUmZlec,
    sUmZlecBezZal,
    sZwolPrak,
    sPrakBezZal,
    sZwolZasMac,
    sZasMacBezZal,
    // Taxable results, one for each source, except that employment has three: standard costs, 50 %
    // costs, and 50 % costs without advances.
    sOpodSPRyczalt,
    sOpodSP50Proc,
    sOpodSP50ProcWczesniej,
    sOpodUmZlec,
    sOpodPrak,
    sOpodZasMac,
    // Costs come in pairs, first the collected amount and then the deductible one. Only the second
    // is a result.
    sKoszty50ZZal,
    sKoszty50DoOdlicz,
    sKoszty20ZZal,
    sKoszty20DoOdlicz,
    // The count of slots. It must stay last, since it sizes the tables and ends the loop in
    // PowiazUlge.
    sIlosc
};
// The entries must stand in the order of TSlot. The compiler rejects an entry too many, but it
// would fill a missing one at the end with a null member pointer and would not notice two that are
// swapped.
const TWskaznik kSloty[sIlosc] = {&T::LimitA,
                                  &T::LimitB,
                                  &T::RazemSPZlecStazMacBezZal,
                                  &T::RazemSPZlecStazMacZZal,
                                  &T::SPRyczaltZZal,
                                  &T::SP50ProcZZal,
                                  &T::UmZlecZZal,
                                  &T::PrakAbsStazUcznZZal,
                                  &T::ZasilekMacZZal,
                                  &T::RazemPrzychodZwolnionySP,
                                  &T::SPRyczaltBezZal,
                                  &T::SP50ProcBezZal,
                                  &T::RazemPrzychodZwolnionyUmZlec,
                                  &T::UmZlecBezZal,
                                  &T::RazemPrzychodZwolnionyPrakAbsStazUczn,
                                  &T::PrakAbsStazUcznBezZal,
                                  &T::RazemPrzychodZwolnionyZasilekMac,
                                  &T::ZasilekMacBezZal,
                                  &T::RazemPrzychodOpodatkowanySPRyczalt,
                                  &T::RazemPrzychodOpodatkowanySP50Proc,
                                  &T::RazemPrzychodOpodatkowanySP50ProcWczesniejZwol,
                                  &T::RazemPrzychodOpodatkowanyUmZlec,
                                  &T::RazemPrzychodOpodatkowanyPrakAbsStazUczn,
                                  &T::RazemPrzychodOpodatkowanyZasMac,
                                  &T::KosztySP50ProcZwolZZal,
                                  &T::KosztySP50ProcZwolZZalDoOdlicz,
                                  &T::Koszty20ProcUmZlecZwolZZal,
                                  &T::Koszty20ProcUmZlecZwolZZalDoOdlicz};
// Young (pkt 148), return (pkt 152), family 4+ (pkt 153), senior (pkt 154).
constexpr int kUlg = 4;
// A row is a relief and a column a slot. The rows must keep the order of the PIT-11 and PIT-11A
// tables, which are read with the same index, and row 0 must stay the young relief, because the
// totals treat index 0 as the one with apprenticeships. A new slot needs an entry in each row and
// in kSloty.
const TWskaznik kUlgi[kUlg][sIlosc] = {
    {&T::RazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone,
     &T::RazemSPUmZlecPrakAbsStazUcznZwolZZalOgraniczone,
     &T::RazemSPUmZlecPrakAbsStazUcznZwolBezZal,
     &T::RazemSPUmZlecPrakAbsStazUcznZwolZZal,
     &T::RazemSP_RyczaltZwolZZal,
     &T::RazemSP_50ProcZwolZZal,
     &T::RazemUmZlecZwolZZal,
     &T::RazemPrakAbsStazUcznZwolZZal,
     &T::RazemZasilekMacierzynskiZwolZZalDo26Lat,
     &T::RazemPrzychodZwolnionySPUlgaDlaMlodych,
     &T::RazemSP_RyczaltZwolBezZal,
     &T::RazemSP_50ProcZwolBezZal,
     &T::RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych,
     &T::RazemUmZlecZwolBezZal,
     &T::RazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych,
     &T::RazemPrakAbsStazUcznZwolBezZal,
     &T::RazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych,
     &T::RazemZasilekMacierzynskiZwolBezZalDo26Lat,
     &T::RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych,
     &T::RazemPrzychodOpodatkowanySP50ProcUlgaDlaMlodych,
     &T::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych,
     &T::RazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych,
     &T::RazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych,
     &T::RazemPrzychodOpodatkowanyZasilekMacUlgaDlaMlodych,
     &T::RazemKosztySP_50ProcZwolZZal,
     &T::RazemKosztySP_50ProcZwolZZalDoOdlicz,
     &T::RazemKoszty20ProcUmZlecZwolZZal,
     &T::RazemKoszty20ProcUmZlecZwolZZalDoOdlicz},
    {&T::RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagrOgraniczone,
     &T::RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagrOgraniczone,
     &T::RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagr,
     &T::RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagr,
     &T::RazemSP_RyczaltZwolZZalPowrotZZagr,
     &T::RazemSP_50ProcZwolZZalPowrotZZagr,
     &T::RazemUmZlecZwolZZalPowrotZZagr,
     &T::RazemPrakAbsStazUcznZwolZZalPowrotZZagr,
     &T::RazemZasilekMacierzynskiZwolZZalPowrotZZagr,
     &T::RazemPrzychodZwolnionySPPowrotZZagr,
     &T::RazemSP_RyczaltZwolBezZalPowrotZZagr,
     &T::RazemSP_50ProcZwolBezZalPowrotZZagr,
     &T::RazemPrzychodZwolnionyUmowaZlecPowrotZZagr,
     &T::RazemUmZlecZwolBezZalPowrotZZagr,
     &T::RazemPrzychodZwolnionyPrakAbsStazUcznPowrotZZagr,
     &T::RazemPrakAbsStazUcznZwolBezZalPowrotZZagr,
     &T::RazemPrzychodZwolnionyZasilekMacPowrotZZagr,
     &T::RazemZasilekMacierzynskiZwolBezZalPowrotZZagr,
     &T::RazemPrzychodOpodatkowanySPPowrotZZagr,
     &T::RazemPrzychodOpodatkowanySP50ProcPowrotZZagr,
     &T::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr,
     &T::RazemPrzychodOpodatkowanyUmowaZlecPowrotZZagr,
     &T::RazemPrzychodOpodatkowanyPrakAbsStazUcznPowrotZZagr,
     &T::RazemPrzychodOpodatkowanyZasilekMacPowrotZZagr,
     &T::RazemKosztySP_50ProcZwolZZalPowrotZZagr,
     &T::RazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr,
     &T::RazemKoszty20ProcUmZlecZwolZZalPowrotZZagr,
     &T::RazemKoszty20ProcUmZlecZwolZZalDoOdliczPowrotZZagr},
    {&T::RazemSPUmZlecZasMacIInneZwolBezZalRodzina4PlusOgraniczone,
     &T::RazemSPUmZlecZasMacIInneZwolZZalRodzina4PlusOgraniczone,
     &T::RazemSPUmZlecZasMacIInneZwolBezZalRodzina4Plus,
     &T::RazemSPUmZlecZasMacIInneZwolZZalRodzina4Plus,
     &T::RazemSP_RyczaltZwolZZalRodzina4Plus,
     &T::RazemSP_50ProcZwolZZalRodzina4Plus,
     &T::RazemUmZlecZwolZZalRodzina4Plus,
     &T::RazemPrakAbsStazUcznZwolZZalRodzina4Plus,
     &T::RazemZasilekMacierzynskiZwolZZalRodzina4Plus,
     &T::RazemPrzychodZwolnionySPUlgaRodzina4Plus,
     &T::RazemSP_RyczaltZwolBezZalRodzina4Plus,
     &T::RazemSP_50ProcZwolBezZalRodzina4Plus,
     &T::RazemPrzychodZwolnionyUmowaZlecRodzina4Plus,
     &T::RazemUmZlecZwolBezZalRodzina4Plus,
     &T::RazemPrzychodZwolnionyPrakAbsStazUcznRodzina4Plus,
     &T::RazemPrakAbsStazUcznZwolBezZalRodzina4Plus,
     &T::RazemPrzychodZwolnionyZasilekMacRodzina4Plus,
     &T::RazemZasilekMacierzynskiZwolBezZalRodzina4Plus,
     &T::RazemPrzychodOpodatkowanySPUlgaRodzina4Plus,
     &T::RazemPrzychodOpodatkowanySP50ProcUlgaRodzina4Plus,
     &T::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus,
     &T::RazemPrzychodOpodatkowanyUmowaZlecRodzina4Plus,
     &T::RazemPrzychodOpodatkowanyPrakAbsStazUcznRodzina4Plus,
     &T::RazemPrzychodOpodatkowanyZasilekMacRodzina4Plus,
     &T::RazemKosztySP_50ProcZwolZZalRodzina4Plus,
     &T::RazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus,
     &T::RazemKoszty20ProcUmZlecZwolZZalRodzina4Plus,
     &T::RazemKoszty20ProcUmZlecZwolZZalDoOdliczUlgaRodzina4Plus},
    {&T::RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalnyOgraniczone,
     &T::RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalnyOgraniczone,
     &T::RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalny,
     &T::RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalny,
     &T::RazemSP_RyczaltZwolZZalWiekEmerytalny,
     &T::RazemSP_50ProcZwolZZalWiekEmerytalny,
     &T::RazemUmZlecZwolZZalWiekEmerytalny,
     &T::RazemPrakAbsStazUcznZwolZZalWiekEmerytalny,
     &T::RazemZasilekMacierzynskiZwolZZalWiekEmerytalny,
     &T::RazemPrzychodZwolnionySPWiekEmerytalny,
     &T::RazemSP_RyczaltZwolBezZalWiekEmerytalny,
     &T::RazemSP_50ProcZwolBezZalWiekEmerytalny,
     &T::RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny,
     &T::RazemUmZlecZwolBezZalWiekEmerytalny,
     &T::RazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny,
     &T::RazemPrakAbsStazUcznZwolBezZalWiekEmerytalny,
     &T::RazemPrzychodZwolnionyZasilekMacWiekEmerytalny,
     &T::RazemZasilekMacierzynskiZwolBezZalWiekEmerytalny,
     &T::RazemPrzychodOpodatkowanySPWiekEmerytalny,
     &T::RazemPrzychodOpodatkowanySP50ProcWiekEmerytalny,
     &T::RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny,
     &T::RazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny,
     &T::RazemPrzychodOpodatkowanyPrakAbsStazUcznWiekEmerytalny,
     &T::RazemPrzychodOpodatkowanyZasilekMacWiekEmerytalny,
     &T::RazemKosztySP_50ProcZwolZZalWiekEmerytalny,
     &T::RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny,
     &T::RazemKoszty20ProcUmZlecZwolZZalWiekEmerytalny,
     &T::RazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny},
};
// The slots that PrzydzielLimit sets or empties for each relief on each call. Together with
// kZbiory, the two totals and the two shares of the limit they make up all 28 slots, so a new slot
// belongs in one of these groups.
constexpr TSlot kWyniki[] = {sZwolSP,
                             sZwolUmZlec,
                             sZwolPrak,
                             sZwolZasMac,
                             sOpodSPRyczalt,
                             sOpodSP50Proc,
                             sOpodSP50ProcWczesniej,
                             sOpodUmZlec,
                             sOpodPrak,
                             sOpodZasMac,
                             sKoszty50DoOdlicz,
                             sKoszty20DoOdlicz};
// The slots that the form boxes add to. They are emptied once at the start of a run and must not
// be emptied by the allocation, which can be repeated many times over the same sums.
constexpr TSlot kZbiory[] = {sSPRyczaltBezZal, sSP50ProcBezZal, sUmZlecBezZal, sPrakBezZal,
                             sZasMacBezZal,    sSPRyczaltZZal,  sSP50ProcZZal, sUmZlecZZal,
                             sPrakZZal,        sZasMacZZal,     sKoszty50ZZal, sKoszty20ZZal};

// The year for which the common limit is asked from the settings.
constexpr int kRokUlg = 2022;
constexpr int kLimitWspolny = 61; // lpLimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154

// A run works on a copy of the node's children and writes each child once at its end, so a child
// that comes out as it was is not changed and wakes nobody up.
struct TRobocze {
    // A missing key and an empty optional mean different things: without a key the run has not
    // touched the child and its own value is read, while an empty optional says that the run made
    // it empty.
    QHash<const TFormNode*, std::optional<Currency>> Wartosci;
    // The copy that was current when this run began, put back at its end. A run of another such
    // node started in the meantime thus works on its own amounts and then returns the thread to
    // the outer ones.
    TRobocze* Poprzednie = nullptr;
};
// Null when no run is going on in this thread. The reading helpers allow for that, the writing
// ones do not.
thread_local TRobocze* gRobocze = nullptr;

// Finds the working entry of a box, or null when there is no run or the run has not written that
// box. The pointer leads into the hash and may dangle after the next insertion, so callers use it
// at once and do not keep it.
std::optional<Currency>* Roboczy(const TFormNode* b) {
    if (!gRobocze) return nullptr;
    auto it = gRobocze->Wartosci.find(b);
    return it == gRobocze->Wartosci.end() ? nullptr : &*it;
}
// Boxes of the forms are never written by the run, so for them the question goes on to the node
// itself.
bool Pusty(TPFKwotowe* b) {
    if (auto* r = Roboczy(b)) return !r->has_value();
    return b->GetEmpty();
}
// An empty box counts as 0. Where empty and 0 must be told apart, Pusty has to be asked as well.
Currency Wart(TPFKwotowe* b) {
    if (auto* r = Roboczy(b)) return r->value_or(Currency());
    return b->GetEmpty() ? Currency() : b->GetValue();
}
// Strictly above 0, so an empty box and one holding 0 both give false.
bool Dodatni(TPFKwotowe* b) {
    return Wart(b) > Currency();
}
// The node's own children: non-negative amounts in grosze.
void Zapisz(TPFKwotowe* b, Currency v) {
    // Rounding comes before the cut at 0, so what is stored is always a whole number of grosze and
    // not below 0. The amount goes to the working copy only, and a run must be going on.
    v = DoGroszy(v);
    gRobocze->Wartosci[b] = ZeroGdyUjemna(v);
}
// Stores the fact of being empty. Removing the key instead would bring the old value of the child
// back into the calculation.
void Oproznij(TPFKwotowe* b) {
    gRobocze->Wartosci[b] = std::nullopt;
}

// Variant addition: an empty box adds nothing and a sum stays empty until something is added.
void Dodaj(TPFKwotowe* pZbior, const QVariant& pWartosc) {
    // An invalid variant leaves the sum untouched, even when it is empty. A valid 0 does make it
    // non-empty: empty plus nothing plus 0.00 plus 5.00 goes through empty and 0.00 to 5.00.
    if (!pWartosc.isValid()) return;
    const Currency v = pWartosc.value<Currency>();
    Zapisz(pZbior, Pusty(pZbior) ? v : Wart(pZbior) + v);
}
QVariant Wariant(TPFKwotowe* b) {
    return (b && !Pusty(b)) ? QVariant::fromValue(Wart(b)) : QVariant();
}
// A node that is not an amount box gives null in the cast and adds nothing. An empty box adds
// nothing either, as Wariant returns an invalid variant for it.
void DodajPole(TPFKwotowe* pZbior, TFormNode* pPole) {
    if (auto* b = NodeCast<TPFKwotowe>(pPole)) Dodaj(pZbior, Wariant(b));
}
// The sum of boxes that stays empty when all are empty.
void UstawSume(TPFKwotowe* pCel, std::initializer_list<TPFKwotowe*> pSkladniki) {
    // The target is emptied before the parts are read, so it must not be one of the parts. With
    // parts empty, 100.00 and empty the result is 100.00.
    Oproznij(pCel);
    for (TPFKwotowe* s : pSkladniki)
        Dodaj(pCel, Wariant(s));
}

// A proportional part: the amount times the proportion to 0.0001 (ties to even), then to the grosz.
Currency Czesc(Currency pKwota, double pProporcja) {
    // For 100.00 and a proportion of one third the product is first 33.3333 and then 33.33. Parts
    // rounded this way need not add up to the whole, which is why callers give the difference to
    // the last one.
    return DoGroszy(Currency::FromDouble(pKwota.ToLongDouble() * static_cast<long double>(pProporcja)));
}
double Proporcja(Currency pLicznik, Currency pMianownik) {
    // A zero on either side gives 0 and keeps the division from having a zero divisor. For 300.00
    // out of 1200.00 the result is 0.25.
    if (pLicznik == Currency() || pMianownik == Currency()) return 0.0;
    return pLicznik.ToDouble() / pMianownik.ToDouble();
}

// A value, or empty when it is 0.
void UstawDodatni(TPFKwotowe* b, Currency v) {
    // Only an exact 0 makes the box empty. A negative amount goes to Zapisz and is stored as 0,
    // which DoCalculate later empties, since this helper is used for result slots.
    if (v == Currency())
        Oproznij(b);
    else
        Zapisz(b, v);
}

// An amount of a return box's own part (unassigned when none).
QVariant WlasnaCzesc(ISumWithoutDescription* s) {
    // No box, no value and a null value all come out as an invalid variant, which the caller's sum
    // skips. A value of another type than Currency is converted by way of double.
    if (!s) return QVariant();
    const QVariant v = s->GetSumWithoutDescription();
    if (!v.isValid() || v.isNull()) return QVariant();
    if (v.metaType() == QMetaType::fromType<Currency>()) return v;
    return QVariant::fromValue(Currency::FromDouble(v.toDouble()));
}

// An own part that moves with the limit: a constant less outputs of this node.
struct TWlasnaZWynikami {
    // The fixed part, from which the current amounts of Wyniki are taken to get what the person's
    // own part comes to.
    Currency Stala;
    // Children of this node. Their amounts change with each trial of the limit, so they are read
    // again from the working copy each time.
    QList<TPFKwotowe*> Wyniki;
};

// The person's section of the additional information of a scale return.
TFormNode* SekcjaOsoby(TFormNode* pWezel, TKogoDane pKogo) {
    // Searches the tree in depth and returns the first section of this person, or null when the
    // return has none.
    for (int i = 0; i < pWezel->ChildCount(); ++i) {
        TFormNode* c = pWezel->GetChilds(i);
        if (MaKlase(c, QStringLiteral("TDodatkoweInformacjePodatnika"))) {
            // A section of the other person is passed over whole; without the continue its inner
            // nodes would be searched too.
            if (auto* k = NodeCast<TFormulKogoData>(c); k && k->GetKogoDane() == pKogo) return c;
            continue;
        }
        // Sections may lie deeper, under the spouses' node or another parent, so the search goes
        // down and stops at the first hit.
        if (MaKlase(c, QStringLiteral("TDodatkoweInformacjeMalzonkow")) || c->ChildCount() > 0)
            if (TFormNode* s = SekcjaOsoby(c, pKogo)) return s;
    }
    return nullptr;
}

// Names where a box is: the class of the section it stands in and its own class. The section
// matters because the same box class, such as TPIT11_PrzychodUmowaZlecKraj, occurs in more than
// one section.
struct TZrodloPIT11 {
    // Null when the box is looked for without naming a section.
    TClassLiteral Sekcja;
    // Null when the relief has no such source. The reading loop tests it before asking for the
    // node.
    TClassLiteral Pole;
};
// PIT-11 boxes by relief: without advances (form boxes), then with advances and costs (section, box).
// Order of sources: employment with standard costs, with 50 % costs, mandate, apprenticeship, maternity.
const TClassLiteral kPIT11BezZal[kUlg][5] = {
    {"TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt148", "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt148",
     "TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt148", "TPIT11_WTymPrzychPrakAbsStazUcznArt21Ust1Pkt148",
     "TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt148"},
    {"TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt152", "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt152",
     "TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt152", nullptr,
     "TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt152"},
    {"TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt153", "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt153",
     "TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt153", nullptr,
     "TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt153"},
    {"TPIT11_WTymPrzychodSP_RyczaltArt21Ust1Pkt154", "TPIT11_WTymPrzychodSP_50ProcArt21Ust1Pkt154",
     "TPIT11_WTymPrzychodZlecenieArt21Ust1Pkt154", nullptr,
     "TPIT11_WTymPrzychZasilekMacierzynskiArt21Ust1Pkt154"},
};
// With advances: the five sources, then the 50 % costs and the standard mandate costs.
const TZrodloPIT11 kPIT11ZZal[kUlg][7] = {
    {{"TPIT11_SPDo26LatKraj", "TPIT11_PrzychodSPDo26LatKraj"},
     {"TPIT11_SPDo26LatKraj", "TPIT11_Przychod50ProcKosztySPDo26LatKraj"},
     {"TPIT11_UmowaZlecDo26Lat", "TPIT11_PrzychodUmowaZlecKraj"},
     {"TPIT11_PrakAbsStazUcznDo26Lat", "TPIT11_PrzychodPrakAbsStazUcznKrajDo26Lat"},
     {"TPIT11_ZasilkiMacierzynskieDo26Lat", "TPIT11_PrzychodZasilkiMacierzynskie"},
     {"TPIT11_SPDo26LatKraj", "TPIT11_Koszty50ProcSPDo26LatKraj"},
     {"TPIT11_UmowaZlecDo26Lat", "TPIT11_KosztyUmowaZlecKraj"}},
    {{"TPIT11_SPKraj", "TPIT11_PrzychodSPKrajPowrotZZagr"},
     {"TPIT11_SPKraj", "TPIT11_Przychod50ProcKosztySPKrajPowrotZZagr"},
     {"TPIT11_UmowaZlecPonad26Lat", "TPIT11_PrzychodUmowaZlecKrajPowrotZZagr"},
     {nullptr, nullptr},
     {"TPIT11_ZasilkiMacierzynskie", "TPIT11_PrzychodZasilkiMacierzynskiePowrotZZagr"},
     {"TPIT11_SPKraj", "TPIT11_Koszty50ProcSPKrajPowrotZZagr"},
     {"TPIT11_UmowaZlecPonad26Lat", "TPIT11_KosztyUmowaZlecKrajPowrotZZagr"}},
    {{"TPIT11_SPKraj", "TPIT11_PrzychodSPKrajRodzina4Plus"},
     {"TPIT11_SPKraj", "TPIT11_Przychod50ProcKosztySPKrajRodzina4Plus"},
     {"TPIT11_UmowaZlecPonad26Lat", "TPIT11_PrzychodUmowaZlecKrajRodzina4Plus"},
     {nullptr, nullptr},
     {"TPIT11_ZasilkiMacierzynskie", "TPIT11_PrzychodZasilkiMacierzynskieRodzina4Plus"},
     {"TPIT11_SPKraj", "TPIT11_Koszty50ProcSPKrajRodzina4Plus"},
     {"TPIT11_UmowaZlecPonad26Lat", "TPIT11_KosztyUmowaZlecKrajRodzina4Plus"}},
    {{"TPIT11_SPWiekEmerytalnyKraj", "TPIT11_PrzychodSPWiekEmerytalnyKraj"},
     {"TPIT11_SPWiekEmerytalnyKraj", "TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj"},
     {"TPIT11_UmowaZlecWiekEmerytalny", "TPIT11_PrzychodUmowaZlecKraj"},
     {nullptr, nullptr},
     {"TPIT11_ZasilkiMacierzynskieWiekEmerytalny", "TPIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione"},
     {"TPIT11_SPWiekEmerytalnyKraj", "TPIT11_Koszty50ProcSPWiekEmerytalnyKraj"},
     {"TPIT11_UmowaZlecWiekEmerytalny", "TPIT11_KosztyUmowaZlecKraj"}},
};
// Says to which sum each column of kPIT11BezZal is added. The two orders must stay equal, or the
// revenue of one source would be counted as another's.
constexpr TSlot kZbioryBezZal[5] = {sSPRyczaltBezZal, sSP50ProcBezZal, sUmZlecBezZal, sPrakBezZal,
                                    sZasMacBezZal};
// The same link for kPIT11ZZal. The last two entries are costs, which pass through the same loop
// as the revenues but are left out of the totals.
constexpr TSlot kZbioryZZal[7] = {sSPRyczaltZZal, sSP50ProcZZal, sUmZlecZZal,  sPrakZZal,
                                  sZasMacZZal,    sKoszty50ZZal, sKoszty20ZZal};
// The index of maternity benefit in both column orders. It is the one source whose PIT-11 boxes
// are read depending on the version of the form.
constexpr int kZrodloZasMac = 4;
// PIT-11A maternity benefit by relief: without advances (section boxes), with advances.
const TZrodloPIT11 kPIT11ABezZal[kUlg] = {
    {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26LatZwolniony"},
    {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiNieRezydentZwolniony"},
    {"TPIT40A11A_ZasilekMacierzynski",
     "TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikCzworkaDzieciZwolniony"},
    {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytZwolniony"},
};
// The senior's box is looked up without a section, unlike the other three.
const TZrodloPIT11 kPIT11AZZal[kUlg] = {
    {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikDo26Lat"},
    {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiUlgaNaPowrot"},
    {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiUlgaDlaRodzin4Plus"},
    {nullptr, "TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytZwol"},
};

// Spreads T over the sources with an amount above 0, in their order; the shares add up to T.
struct TRozklad {
    // One share for each source: employment, mandate, apprenticeship, maternity. Sources that take
    // no part keep 0.
    Currency Udzial[4];
    // Marks the sources with an amount above 0. It tells a source that got a share of 0 from one
    // that has nothing to share.
    bool Bierze[4] = {};
};
// Divides pT in proportion to the amounts, with pRazem as their total. For amounts 100.00, 0,
// 100.00 and 100.00, a total of 300.00 and pT of 100.00, the shares are 33.33, none, 33.33 and
// 33.34.
TRozklad Rozloz(const Currency (&pKwoty)[4], TPFKwotowe* pT, TPFKwotowe* pRazem) {
    TRozklad r;
    const Currency t = Wart(pT);
    int ostatni = -1, ile = 0;
    for (int i = 0; i < 4; ++i)
        if (pKwoty[i] > Currency()) {
            // The last source is remembered because it gets the remainder, and the count because
            // one source alone needs no proportion.
            r.Bierze[i] = true;
            ostatni = i;
            ++ile;
        }
    // With nothing to share all shares stay 0, whatever pT holds.
    if (ile == 0) return r;
    // A single source takes the whole of pT as it stands, without the rounding that multiplying by
    // a proportion would bring.
    if (ile == 1) {
        r.Udzial[ostatni] = t;
        return r;
    }
    // An empty share or total gives a proportion of 0. An empty pT also reads as 0, so then each
    // share is 0.
    const double q = (Pusty(pT) || Pusty(pRazem)) ? 0.0 : Proporcja(t, Wart(pRazem));
    Currency dane;
    for (int i = 0; i < ostatni; ++i) {
        if (!r.Bierze[i]) continue;
        Currency u = Czesc(pKwoty[i], q);
        // Shares rounded up could together pass the amount to divide; cutting this one at what is
        // left keeps the last share from going below 0.
        if (dane + u > t) u = t - dane;
        r.Udzial[i] = u;
        dane += u;
    }
    // The last source takes the remainder and is not rounded on its own, which makes the sum
    // exact: 100.00 less 66.66 gives 33.34 in the example above.
    r.Udzial[ostatni] = t - dane;
    return r;
}

// The part of an employment remainder X on standard costs (the rest is on 50 % costs).
Currency CzescRyczaltowa(Currency pRy, Currency pP50, Currency pX) {
    // Without revenue on standard costs the whole rest is on 50 % costs.
    if (!(pRy > Currency())) return Currency();
    // Without 50 %-cost revenue the whole rest is on standard costs. Returning it unchanged avoids
    // a rounding difference that would show up as 50 %-cost revenue.
    if (!(pP50 > Currency())) return pX;
    // For 300.00 on standard costs, 100.00 on 50 % costs and a rest of 200.00 the proportion is
    // 0.5 and the result 150.00. The caller gets the other 50.00 by subtraction, so the two parts
    // always add up to the rest.
    return Czesc(pRy, Proporcja(pX, pRy + pP50));
}

} // namespace relief_node_cpp

using namespace relief_node_cpp;

namespace relief_node_cpp {
// Only the address of this object is used, as the key of the cached child index. Its value is
// never read, and the key must not be shared with another kind of cached data, because the entry
// is cast back to one fixed type.
const char kRodzajDzieci = 0;
} // namespace relief_node_cpp

// Returns the child of the given class name, or null when there is none, so callers must test the
// result. The cast is unchecked and relies on each child of this node being a TKwota2Nieujemna.
TKwota2Nieujemna*
TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::Dziecko(const QString& pNazwa) const {
    // The children by class, made once per shape of the tree: the person's tests ask for them by name many
    // times per calculation, and a scan compares each child's class name. A name without the leading T (no
    // field name begins with T) is looked up among the class names less their T.
    struct TDzieci {
        QHash<QString, TFormNode*> PoKlasie, BezT;
    };
    // The entry is held by reference, so the index stored through it below is found by the next
    // call for this node.
    TGlobalSettings::TStructureData& wpis =
        GlobalSettings()->StructureData(&relief_node_cpp::kRodzajDzieci, this);
    if (!wpis.Data) {
        auto dzieci = std::make_shared<TDzieci>();
        // The two maps are filled in creation order, and the test for a key already present is
        // what lets the first child win.
        for (int i = 0; i < ChildCount(); ++i) { // the first child of a class answers for it
            const QString klasa = GetChilds(i)->ClassName();
            if (!dzieci->PoKlasie.contains(klasa)) dzieci->PoKlasie.insert(klasa, GetChilds(i));
            if (klasa.startsWith(QLatin1Char('T')) && !dzieci->BezT.contains(klasa.mid(1)))
                dzieci->BezT.insert(klasa.mid(1), GetChilds(i));
        }
        wpis.Data = std::move(dzieci);
    }
    // The cast must name the same type that was stored under this key; nothing checks it at run
    // time.
    const auto* dzieci = static_cast<const TDzieci*>(wpis.Data.get());
    const QHash<QString, TFormNode*>& mapa =
        pNazwa.startsWith(QLatin1Char('T')) ? dzieci->PoKlasie : dzieci->BezT;
    // A name missing from the map gives a null pointer, not a new entry.
    return static_cast<TKwota2Nieujemna*>(mapa.value(pNazwa));
}

// Creates the children. Their order gives their positions in the tree and the order in which
// DoCalculate writes them, so a new child in the middle shifts those after it. The calculation
// itself reaches them through the members, and each member used in kUlgi must be set here, as no
// formula tests for null.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    FLocked = false;
    // The first child holds the limit that is still free after the amounts on the returns. It
    // stands outside kUlgi, because all four reliefs share it.
    LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn =
        CreateObj<TLimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn>(this);
    // The twelve results with ZmiennaFormularza begin here and belong to the young relief.
    RazemPrzychodZwolnionySPUlgaDlaMlodych = CreateObj<TRazemPrzychodZwolnionySPUlgaDlaMlodych>(this);
    RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych = CreateObj<TRazemPrzychodZwolnionyUmZlecUlgaDlaMlodych>(this);
    RazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych =
        CreateObj<TRazemPrzychodZwolnionyPrakAbsStazUcznUlgaDlaMlodych>(this);
    RazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych =
        CreateObj<TRazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych>(this);
    RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych =
        CreateObj<TRazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych>(this);
    RazemPrzychodOpodatkowanySP50ProcUlgaDlaMlodych =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcUlgaDlaMlodych>(this);
    RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych>(this);
    RazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych =
        CreateObj<TRazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych>(this);
    RazemKosztySP_50ProcZwolZZalDoOdlicz = CreateObj<TRazemKosztySP_50ProcZwolZZalDoOdlicz>(this);
    RazemKoszty20ProcUmZlecZwolZZalDoOdlicz = CreateObj<TRazemKoszty20ProcUmZlecZwolZZalDoOdlicz>(this);
    RazemSPUmZlecPrakAbsStazUcznZwolZZal = CreateObj<TRazemSPUmZlecPrakAbsStazUcznZwolZZal>(this);
    RazemSPUmZlecPrakAbsStazUcznZwolBezZal = CreateObj<TRazemSPUmZlecPrakAbsStazUcznZwolBezZal>(this);
    RazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych =
        CreateObj<TRazemPrzychodZwolnionyZasilekMacUlgaDlaMlodych>(this);
    // Results of the other reliefs follow in mixed order, so neither the relief nor the role of a
    // child can be worked out from its index.
    RazemPrzychodZwolnionySPUlgaRodzina4Plus = CreateObj<TRazemPrzychodZwolnionySPUlgaRodzina4Plus>(this);
    RazemPrzychodZwolnionyUmowaZlecRodzina4Plus =
        CreateObj<TRazemPrzychodZwolnionyUmowaZlecRodzina4Plus>(this);
    RazemPrzychodZwolnionyZasilekMacRodzina4Plus =
        CreateObj<TRazemPrzychodZwolnionyZasilekMacRodzina4Plus>(this);
    RazemPrzychodZwolnionySPPowrotZZagr = CreateObj<TRazemPrzychodZwolnionySPPowrotZZagr>(this);
    RazemPrzychodZwolnionyUmowaZlecPowrotZZagr = CreateObj<TRazemPrzychodZwolnionyUmowaZlecPowrotZZagr>(this);
    RazemPrzychodZwolnionyZasilekMacPowrotZZagr =
        CreateObj<TRazemPrzychodZwolnionyZasilekMacPowrotZZagr>(this);
    RazemPrzychodZwolnionySPWiekEmerytalny = CreateObj<TRazemPrzychodZwolnionySPWiekEmerytalny>(this);
    RazemPrzychodZwolnionyZasilekMacWiekEmerytalny =
        CreateObj<TRazemPrzychodZwolnionyZasilekMacWiekEmerytalny>(this);
    RazemPrzychodZwolnionyUmowaZlecWiekEmerytalny =
        CreateObj<TRazemPrzychodZwolnionyUmowaZlecWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanyZasilekMacUlgaDlaMlodych =
        CreateObj<TRazemPrzychodOpodatkowanyZasilekMacUlgaDlaMlodych>(this);
    RazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny =
        CreateObj<TRazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanyZasilekMacWiekEmerytalny =
        CreateObj<TRazemPrzychodOpodatkowanyZasilekMacWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanySPWiekEmerytalny = CreateObj<TRazemPrzychodOpodatkowanySPWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanySP50ProcWiekEmerytalny =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr>(this);
    RazemPrzychodOpodatkowanySP50ProcPowrotZZagr =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcPowrotZZagr>(this);
    RazemPrzychodOpodatkowanyZasilekMacPowrotZZagr =
        CreateObj<TRazemPrzychodOpodatkowanyZasilekMacPowrotZZagr>(this);
    RazemPrzychodOpodatkowanySPPowrotZZagr = CreateObj<TRazemPrzychodOpodatkowanySPPowrotZZagr>(this);
    RazemPrzychodOpodatkowanyUmowaZlecPowrotZZagr =
        CreateObj<TRazemPrzychodOpodatkowanyUmowaZlecPowrotZZagr>(this);
    RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus>(this);
    RazemPrzychodOpodatkowanyUmowaZlecRodzina4Plus =
        CreateObj<TRazemPrzychodOpodatkowanyUmowaZlecRodzina4Plus>(this);
    RazemPrzychodOpodatkowanyZasilekMacRodzina4Plus =
        CreateObj<TRazemPrzychodOpodatkowanyZasilekMacRodzina4Plus>(this);
    RazemPrzychodOpodatkowanySPUlgaRodzina4Plus =
        CreateObj<TRazemPrzychodOpodatkowanySPUlgaRodzina4Plus>(this);
    RazemPrzychodOpodatkowanySP50ProcUlgaRodzina4Plus =
        CreateObj<TRazemPrzychodOpodatkowanySP50ProcUlgaRodzina4Plus>(this);
    RazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny =
        CreateObj<TRazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny>(this);
    RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny =
        CreateObj<TRazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny>(this);
    RazemKoszty20ProcUmZlecZwolZZalDoOdliczPowrotZZagr =
        CreateObj<TRazemKoszty20ProcUmZlecZwolZZalDoOdliczPowrotZZagr>(this);
    RazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr =
        CreateObj<TRazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr>(this);
    RazemKoszty20ProcUmZlecZwolZZalDoOdliczUlgaRodzina4Plus =
        CreateObj<TRazemKoszty20ProcUmZlecZwolZZalDoOdliczUlgaRodzina4Plus>(this);
    RazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus =
        CreateObj<TRazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus>(this);
    RazemPrzychodOpodatkowanyPrakAbsStazUcznWiekEmerytalny =
        CreateObj<TRazemPrzychodOpodatkowanyPrakAbsStazUcznWiekEmerytalny>(this);
    RazemPrzychodOpodatkowanyPrakAbsStazUcznRodzina4Plus =
        CreateObj<TRazemPrzychodOpodatkowanyPrakAbsStazUcznRodzina4Plus>(this);
    RazemPrzychodOpodatkowanyPrakAbsStazUcznPowrotZZagr =
        CreateObj<TRazemPrzychodOpodatkowanyPrakAbsStazUcznPowrotZZagr>(this);
    // The shares of the limit, totals and sums by source of the young relief, which the allocation
    // reads or writes on the way to the results.
    RazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone =
        CreateObj<TRazemSPUmZlecPrakAbsStazUcznZwolBezZalOgraniczone>(this);
    RazemSPUmZlecPrakAbsStazUcznZwolZZalOgraniczone =
        CreateObj<TRazemSPUmZlecPrakAbsStazUcznZwolZZalOgraniczone>(this);
    RazemSP_RyczaltZwolZZal = CreateObj<TRazemSP_RyczaltZwolZZal>(this);
    RazemSP_50ProcZwolZZal = CreateObj<TRazemSP_50ProcZwolZZal>(this);
    RazemUmZlecZwolZZal = CreateObj<TRazemUmZlecZwolZZal>(this);
    RazemPrakAbsStazUcznZwolZZal = CreateObj<TRazemPrakAbsStazUcznZwolZZal>(this);
    RazemZasilekMacierzynskiZwolZZalDo26Lat = CreateObj<TRazemZasilekMacierzynskiZwolZZalDo26Lat>(this);
    RazemSP_RyczaltZwolBezZal = CreateObj<TRazemSP_RyczaltZwolBezZal>(this);
    RazemSP_50ProcZwolBezZal = CreateObj<TRazemSP_50ProcZwolBezZal>(this);
    RazemUmZlecZwolBezZal = CreateObj<TRazemUmZlecZwolBezZal>(this);
    RazemPrakAbsStazUcznZwolBezZal = CreateObj<TRazemPrakAbsStazUcznZwolBezZal>(this);
    RazemZasilekMacierzynskiZwolBezZalDo26Lat = CreateObj<TRazemZasilekMacierzynskiZwolBezZalDo26Lat>(this);
    RazemKosztySP_50ProcZwolZZal = CreateObj<TRazemKosztySP_50ProcZwolZZal>(this);
    RazemKoszty20ProcUmZlecZwolZZal = CreateObj<TRazemKoszty20ProcUmZlecZwolZZal>(this);
    // The same group of working amounts for the return relief.
    RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagrOgraniczone =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagrOgraniczone>(this);
    RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagrOgraniczone =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolZZalPowrotZZagrOgraniczone>(this);
    RazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagr =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolBezZalPowrotZZagr>(this);
    RazemSPUmZlecZasMacIInneZwolZZalPowrotZZagr =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolZZalPowrotZZagr>(this);
    RazemSP_RyczaltZwolBezZalPowrotZZagr = CreateObj<TRazemSP_RyczaltZwolBezZalPowrotZZagr>(this);
    RazemSP_50ProcZwolBezZalPowrotZZagr = CreateObj<TRazemSP_50ProcZwolBezZalPowrotZZagr>(this);
    RazemUmZlecZwolBezZalPowrotZZagr = CreateObj<TRazemUmZlecZwolBezZalPowrotZZagr>(this);
    RazemPrakAbsStazUcznZwolBezZalPowrotZZagr = CreateObj<TRazemPrakAbsStazUcznZwolBezZalPowrotZZagr>(this);
    RazemPrzychodZwolnionyPrakAbsStazUcznPowrotZZagr =
        CreateObj<TRazemPrzychodZwolnionyPrakAbsStazUcznPowrotZZagr>(this);
    RazemZasilekMacierzynskiZwolBezZalPowrotZZagr =
        CreateObj<TRazemZasilekMacierzynskiZwolBezZalPowrotZZagr>(this);
    RazemSP_RyczaltZwolZZalPowrotZZagr = CreateObj<TRazemSP_RyczaltZwolZZalPowrotZZagr>(this);
    RazemSP_50ProcZwolZZalPowrotZZagr = CreateObj<TRazemSP_50ProcZwolZZalPowrotZZagr>(this);
    RazemUmZlecZwolZZalPowrotZZagr = CreateObj<TRazemUmZlecZwolZZalPowrotZZagr>(this);
    RazemPrakAbsStazUcznZwolZZalPowrotZZagr = CreateObj<TRazemPrakAbsStazUcznZwolZZalPowrotZZagr>(this);
    RazemZasilekMacierzynskiZwolZZalPowrotZZagr =
        CreateObj<TRazemZasilekMacierzynskiZwolZZalPowrotZZagr>(this);
    RazemKosztySP_50ProcZwolZZalPowrotZZagr = CreateObj<TRazemKosztySP_50ProcZwolZZalPowrotZZagr>(this);
    RazemKoszty20ProcUmZlecZwolZZalPowrotZZagr = CreateObj<TRazemKoszty20ProcUmZlecZwolZZalPowrotZZagr>(this);
    // The same group for the family relief.
    RazemSPUmZlecZasMacIInneZwolBezZalRodzina4PlusOgraniczone =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolBezZalRodzina4PlusOgraniczone>(this);
    RazemSPUmZlecZasMacIInneZwolZZalRodzina4PlusOgraniczone =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolZZalRodzina4PlusOgraniczone>(this);
    RazemSPUmZlecZasMacIInneZwolBezZalRodzina4Plus =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolBezZalRodzina4Plus>(this);
    RazemSPUmZlecZasMacIInneZwolZZalRodzina4Plus =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolZZalRodzina4Plus>(this);
    RazemSP_RyczaltZwolBezZalRodzina4Plus = CreateObj<TRazemSP_RyczaltZwolBezZalRodzina4Plus>(this);
    RazemSP_50ProcZwolBezZalRodzina4Plus = CreateObj<TRazemSP_50ProcZwolBezZalRodzina4Plus>(this);
    RazemUmZlecZwolBezZalRodzina4Plus = CreateObj<TRazemUmZlecZwolBezZalRodzina4Plus>(this);
    RazemPrakAbsStazUcznZwolBezZalRodzina4Plus = CreateObj<TRazemPrakAbsStazUcznZwolBezZalRodzina4Plus>(this);
    RazemPrzychodZwolnionyPrakAbsStazUcznRodzina4Plus =
        CreateObj<TRazemPrzychodZwolnionyPrakAbsStazUcznRodzina4Plus>(this);
    RazemZasilekMacierzynskiZwolBezZalRodzina4Plus =
        CreateObj<TRazemZasilekMacierzynskiZwolBezZalRodzina4Plus>(this);
    RazemSP_RyczaltZwolZZalRodzina4Plus = CreateObj<TRazemSP_RyczaltZwolZZalRodzina4Plus>(this);
    RazemSP_50ProcZwolZZalRodzina4Plus = CreateObj<TRazemSP_50ProcZwolZZalRodzina4Plus>(this);
    RazemUmZlecZwolZZalRodzina4Plus = CreateObj<TRazemUmZlecZwolZZalRodzina4Plus>(this);
    RazemPrakAbsStazUcznZwolZZalRodzina4Plus = CreateObj<TRazemPrakAbsStazUcznZwolZZalRodzina4Plus>(this);
    RazemZasilekMacierzynskiZwolZZalRodzina4Plus =
        CreateObj<TRazemZasilekMacierzynskiZwolZZalRodzina4Plus>(this);
    RazemKosztySP_50ProcZwolZZalRodzina4Plus = CreateObj<TRazemKosztySP_50ProcZwolZZalRodzina4Plus>(this);
    RazemKoszty20ProcUmZlecZwolZZalRodzina4Plus =
        CreateObj<TRazemKoszty20ProcUmZlecZwolZZalRodzina4Plus>(this);
    // The same group for the senior relief. Here maternity benefit with advances is created last,
    // after the costs.
    RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalnyOgraniczone =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalnyOgraniczone>(this);
    RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalnyOgraniczone =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalnyOgraniczone>(this);
    RazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalny =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolBezZalWiekEmerytalny>(this);
    RazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalny =
        CreateObj<TRazemSPUmZlecZasMacIInneZwolZZalWiekEmerytalny>(this);
    RazemSP_RyczaltZwolBezZalWiekEmerytalny = CreateObj<TRazemSP_RyczaltZwolBezZalWiekEmerytalny>(this);
    RazemSP_50ProcZwolBezZalWiekEmerytalny = CreateObj<TRazemSP_50ProcZwolBezZalWiekEmerytalny>(this);
    RazemUmZlecZwolBezZalWiekEmerytalny = CreateObj<TRazemUmZlecZwolBezZalWiekEmerytalny>(this);
    RazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny =
        CreateObj<TRazemPrzychodZwolnionyPrakAbsStazUcznWiekEmerytalny>(this);
    RazemPrakAbsStazUcznZwolBezZalWiekEmerytalny =
        CreateObj<TRazemPrakAbsStazUcznZwolBezZalWiekEmerytalny>(this);
    RazemZasilekMacierzynskiZwolBezZalWiekEmerytalny =
        CreateObj<TRazemZasilekMacierzynskiZwolBezZalWiekEmerytalny>(this);
    RazemSP_RyczaltZwolZZalWiekEmerytalny = CreateObj<TRazemSP_RyczaltZwolZZalWiekEmerytalny>(this);
    RazemSP_50ProcZwolZZalWiekEmerytalny = CreateObj<TRazemSP_50ProcZwolZZalWiekEmerytalny>(this);
    RazemUmZlecZwolZZalWiekEmerytalny = CreateObj<TRazemUmZlecZwolZZalWiekEmerytalny>(this);
    RazemPrakAbsStazUcznZwolZZalWiekEmerytalny = CreateObj<TRazemPrakAbsStazUcznZwolZZalWiekEmerytalny>(this);
    RazemKosztySP_50ProcZwolZZalWiekEmerytalny = CreateObj<TRazemKosztySP_50ProcZwolZZalWiekEmerytalny>(this);
    RazemKoszty20ProcUmZlecZwolZZalWiekEmerytalny =
        CreateObj<TRazemKoszty20ProcUmZlecZwolZZalWiekEmerytalny>(this);
    RazemZasilekMacierzynskiZwolZZalWiekEmerytalny =
        CreateObj<TRazemZasilekMacierzynskiZwolZZalWiekEmerytalny>(this);
}

// Points the members without a relief in their name, such as LimitA or UmZlecZZal, at the children
// of one relief. No amounts are copied, so what the splitting methods write through these members
// lands in that relief's own children. The binding lasts until the next call; pUlga must be from 0
// to 3.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::PowiazUlge(int pUlga) {
    for (int s = 0; s < sIlosc; ++s)
        this->*kSloty[s] = this->*kUlgi[pUlga][s];
}

// Notes that a run is due before the base class can clear the pending mark. While a run is going
// on nothing is noted, so calls caused by the run's own writes do not order another. The first
// call counts as a request even without the mark, because the count of runs is still 0.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::Calculate(bool pForce) {
    // The flag stays until a run takes it: the engine may first calculate a child, whose forced call
    // then comes back here with the pending mark already cleared.
    if (!FLocked && (GetToCalculate() || FIloscObliczen == 0)) FDoWykonania = true;
    TKwota2Nieujemna::Calculate(pForce);
}

// Makes at most one run for each noted request. The amounts are worked out in the working copy,
// results of 0 are emptied, and then the children are brought into line with the copy.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // Stops both a call that comes back while the children are being written and a call for which
    // no request was noted.
    if (FLocked || !FDoWykonania) return;
    // The request is taken before the work begins and the lock is set right after it, so from here
    // on a nested call returns at once.
    FDoWykonania = false;
    FLocked = true;
    TRobocze robocze;
    robocze.Poprzednie = gRobocze;
    gRobocze = &robocze;
    // Undoes the lock and the switch of the working copy on each way out, an exception included.
    // It is declared after robocze and so destroyed first, which means gRobocze never points at a
    // copy that is already gone.
    struct TZwolnij {
        bool& F;
        TRobocze* Poprzednie;
        ~TZwolnij() {
            F = false;
            gRobocze = Poprzednie;
        }
    } zwolnij{FLocked, robocze.Poprzednie};

    // The collected sums must start empty, as the forms are added to them one by one. Skipping
    // this would add this run's boxes to the amounts of the previous run.
    for (int u = 0; u < kUlg; ++u) {
        for (TSlot s : kZbiory)
            Oproznij(this->*kUlgi[u][s]);
        for (TSlot s : {sRazemBezZal, sRazemZZal, sLimitA, sLimitB})
            Oproznij(this->*kUlgi[u][s]);
    }
    // These two results are emptied here already. The other results are set by PrzydzielLimit and
    // keep their former values if the set or the person is not found.
    Oproznij(RazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych);
    Oproznij(RazemPrzychodZwolnionyUmZlecUlgaDlaMlodych);

    // May return early, without a set or a person. The steps below still run then and write the
    // sums emptied above.
    ObliczKwotyZwolnione();

    // A relief with revenue of 0, or a share of 0, leaves 0 in its results; these are turned into
    // empty here. Collected sums and shares of the limit may stay at 0.
    for (int u = 0; u < kUlg; ++u)
        for (TSlot s : kWyniki)
            if (TKwota2Nieujemna* b = this->*kUlgi[u][s]; !Pusty(b) && Wart(b) == Currency()) Oproznij(b);

    // Each child once, and only when its value differs or it does not yet carry the calculation's mark
    // (a reloaded file marks every value as typed until its rule writes it again).
    for (int i = 0; i < ChildCount(); ++i) {
        // The cast needs no test as long as only amounts of this base are created in
        // InitializeChilds.
        auto* b = static_cast<TKwota2Nieujemna*>(GetChilds(i));
        auto it = robocze.Wartosci.constFind(b);
        // A child the run has not touched keeps its value and its mark.
        if (it == robocze.Wartosci.constEnd()) continue;
        // A child to be emptied is written only when it is not empty yet, so it does not count as
        // changed without need.
        if (!it->has_value()) {
            if (!b->GetIsEmptyWithoutCalculation()) b->SetEmpty(true);
        } else if (b->GetIsEmptyWithoutCalculation() || b->GetValue() != **it ||
                   b->GetLastUpdateBy() != lubCalculations)
            b->SetValue(**it);
    }
    // Counts finished runs. As soon as it is above 0, Calculate depends on the pending mark alone.
    ++FIloscObliczen;
}

// Works out the limit that is left, collects the amounts of the forms and has the limit divided.
// Usually one division is enough; when amounts on the returns depend on the results of this very
// node, the limit is searched for by trials.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::ObliczKwotyZwolnione() {
    TZestawFormularzy* z = GetContextClass<TZestawFormularzy>();
    auto* osoba = GetContextClass<TFormulKogoData>();
    // Without a form set or an owning person there is nothing to collect, and the limit and the
    // allocation are left alone.
    if (!z || !osoba) return;
    const TKogoDane kogo = osoba->GetKogoDane();
    // In a joint settlement the person's data may stand on a return that belongs to the spouse.
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    // A form added to or removed from the set makes the node run again.
    (void)z->Count();

    // Exempt revenue the person already entered on the returns lowers the common limit.
    QVariant naZeznaniach;
    // Own parts that depend on this node's results. They cannot be subtracted once and for all, so
    // they are kept for the search at the end.
    QList<TWlasnaZWynikami> ruchome;
    // The sum stays invalid until some amount arrives. An invalid part is skipped and does not
    // count as 0.
    auto dodajDoSumy = [&naZeznaniach](const QVariant& v) {
        if (v.isValid())
            naZeznaniach = QVariant::fromValue(
                (naZeznaniach.isValid() ? naZeznaniach.value<Currency>() : Currency()) + v.value<Currency>());
    };
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        // Forms for which GetSTypeFormul holds do not lower the limit.
        if (f->GetSTypeFormul()) continue;
        const bool swoj = f->GetKogoDane() == kogo;
        if (MaKlase(f, QStringLiteral("TPIT28")) || MaKlase(f, QStringLiteral("TPIT36L"))) {
            // PIT-28 and PIT-36L count only for the person they belong to, whatever the kind of
            // settlement.
            if (!swoj) continue;
            // The class name of a box is put together from the form's prefix, a common middle and
            // the number of the point, for example TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152.
            const QString przedrostek =
                MaKlase(f, QStringLiteral("TPIT28")) ? QStringLiteral("TPIT28") : QStringLiteral("TPIT36L");
            // Point 148 is not read from these two forms; only the other three reliefs have boxes
            // here.
            for (const char* pkt : {"152", "153", "154"})
                dodajDoSumy(Wariant(NodeCast<TPFKwotowe>(
                    PierwszyPotomekKlasy(f, przedrostek + QStringLiteral("_PrzychZwolnOdPodatArt21Ust1Pkt") +
                                                QLatin1String(pkt)))));
        } else if (JestPITSkala(f)) {
            // Outside a joint settlement the spouse's return is passed over. In a joint one each
            // scale return is looked at, and SekcjaOsoby picks the part that concerns this person.
            if (!razem && !swoj) continue;
            TFormNode* sekcja = SekcjaOsoby(f, kogo);
            // A return without a section for this person takes nothing from the limit.
            if (!sekcja) continue;
            // The rows of exempt revenue common to both scale returns. Only the part that is the
            // person's own is taken from them, since the rows can also contain what this node
            // calculates.
            QStringList pola{QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn"),
                             QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatZZasilkuMacierzyn"),
                             QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8"),
                             QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatStosPrac")};
            auto* s = NodeCast<IPITSkala>(f);
            // A PIT-36 has one more row of exempt revenue.
            if (s && s->CzyPIT36()) pola << QStringLiteral("TPIT36_PrzychZwolnOdPodatZPDG");
            for (const QString& p : pola) {
                // Here razem is the row being read and hides the flag for joint settlement of the
                // same name. It is null when the section has no such row.
                auto* razem = NodeCast<ISumWithoutDescription>(PierwszyPotomekKlasy(sekcja, p));
                const ISumWithoutDescription::TCzescWlasna c =
                    razem ? razem->GetCzescWlasna() : ISumWithoutDescription::TCzescWlasna{};
                // No results of this node are involved, so the own part is fixed and can lower the
                // limit straight away.
                if (c.Wyniki.isEmpty()) {
                    dodajDoSumy(WlasnaCzesc(razem));
                    continue;
                }
                // Keeps the fixed part together with the children it is reduced by. The results
                // come as names and are looked up once; a name that is not a child of this node is
                // left out.
                TWlasnaZWynikami r{c.Stala, {}};
                for (const QString& w : c.Wyniki)
                    if (TPFKwotowe* b = Dziecko(w)) r.Wyniki << b;
                ruchome << r;
            }
        }
    }
    // The local limit may fall below 0, while the child gets at least 0. With a limit of 1000.00
    // and 1200.00 on the returns it is -200.00 here and 0.00 in the child. The search below goes
    // on from the uncut amount.
    Currency limit = GlobalSettings()->LimitPodatkowy(kLimitWspolny, kRokUlg);
    if (naZeznaniach.isValid()) limit = limit - naZeznaniach.value<Currency>();
    Zapisz(LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn, ZeroGdyUjemna(limit));

    // What the person's PIT-11 and PIT-11A forms report, relief by relief.
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        // PIT-11 and PIT-11A count only for the person they were issued to, also in a joint
        // settlement.
        if (f->GetKogoDane() != kogo) continue;
        if (MaKlase(f, QStringLiteral("TPIT11"))) {
            // Maternity boxes of a PIT-11 are read only from version 29; for other versions the
            // loops below skip that column and read the rest.
            const bool wer29 = f->GetVersion() == QLatin1String("29");
            const TIndeksKlas ix(f);
            // One form may carry amounts for several reliefs, so it is read once for each row of
            // the tables.
            for (int u = 0; u < kUlg; ++u) {
                // Revenue without advances. The table has null where a relief has no box for the
                // source, and the test comes before the lookup.
                for (int zr = 0; zr < 5; ++zr)
                    if (kPIT11BezZal[u][zr] && (zr != kZrodloZasMac || wer29))
                        DodajPole(this->*kUlgi[u][kZbioryBezZal[zr]], ix.Wezel(nullptr, kPIT11BezZal[u][zr]));
                // Revenue with advances and, in the last two columns, the costs that belong to it.
                // Several forms of one person add up in the same sums.
                for (int zr = 0; zr < 7; ++zr)
                    if (kPIT11ZZal[u][zr].Pole && (zr != kZrodloZasMac || wer29))
                        DodajPole(this->*kUlgi[u][kZbioryZZal[zr]],
                                  ix.Wezel(kPIT11ZZal[u][zr].Sekcja, kPIT11ZZal[u][zr].Pole));
            }
        } else if (MaKlase(f, QStringLiteral("TPIT40A11A"))) {
            auto* s = NodeCast<UPITClasses::IPIT40A11AZastapienie>(f);
            // The form serves as PIT-40A or PIT-11A, and the title that does not apply is struck
            // out. It counts only when PIT-40A is struck out and PIT-11A is not; with both or
            // neither struck out it is skipped.
            if (!s || !s->SkresleniePIT40A() || s->SkresleniePIT11A()) continue;
            const TIndeksKlas ix(f);
            for (int u = 0; u < kUlg; ++u) {
                // A PIT-11A brings maternity benefit only, and adds it to the same sums as the
                // PIT-11 forms.
                DodajPole(this->*kUlgi[u][sZasMacBezZal],
                          ix.Wezel(kPIT11ABezZal[u].Sekcja, kPIT11ABezZal[u].Pole));
                DodajPole(this->*kUlgi[u][sZasMacZZal], ix.Wezel(kPIT11AZZal[u].Sekcja, kPIT11AZZal[u].Pole));
            }
        }
    }

    // Relief totals; only the young relief has apprenticeships.
    for (int u = 0; u < kUlg; ++u) {
        // Shorthand for the child of the relief u that plays the given role.
        auto b = [this, u](TSlot s) { return this->*kUlgi[u][s]; };
        // For the other reliefs the apprenticeship sums are empty, since the PIT-11 tables have no
        // box for them. A total stays empty when all its parts are.
        if (u == 0) {
            UstawSume(b(sRazemBezZal), {b(sSPRyczaltBezZal), b(sSP50ProcBezZal), b(sUmZlecBezZal),
                                        b(sPrakBezZal), b(sZasMacBezZal)});
            UstawSume(b(sRazemZZal),
                      {b(sSPRyczaltZZal), b(sSP50ProcZZal), b(sUmZlecZZal), b(sPrakZZal), b(sZasMacZZal)});
        } else {
            UstawSume(b(sRazemBezZal),
                      {b(sSPRyczaltBezZal), b(sSP50ProcBezZal), b(sUmZlecBezZal), b(sZasMacBezZal)});
            UstawSume(b(sRazemZZal), {b(sSPRyczaltZZal), b(sSP50ProcZZal), b(sUmZlecZZal), b(sZasMacZZal)});
        }
    }

    // When no amount on the returns depends on this node, the limit is known and one allocation
    // settles everything.
    if (ruchome.isEmpty()) {
        PrzydzielLimit();
        return;
    }
    // Parts typed over the rows this node gives lower the limit by what those rows leave of them, so the
    // limit is a fixed point of its own allocation. Of the limits that leave at least themselves the largest
    // is taken (found by halving, in grosze): the one a calculation from the statutory limit comes down to,
    // whatever the limit was before.
    const Currency gora = ZeroGdyUjemna(limit);
    // Tries a limit: it is written and divided, and then it is checked whether the limit less the
    // own parts that result is at least as high as the one tried. Each call leaves its own
    // allocation in the working copy, so the last call decides the outcome. The child nodes see
    // none of the trials.
    auto zostawia = [&](Currency pLimit) {
        Zapisz(LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn, pLimit);
        PrzydzielLimit();
        Currency wlasne;
        for (const TWlasnaZWynikami& r : ruchome) {
            // What is left of the own part once the results are taken off. Each row is cut at 0
            // separately, so a surplus in one cannot make up for another. With a limit of 1000.00,
            // a fixed part of 700.00 and a result of 500.00, the own part is 200.00 and the limit
            // comes to 800.00.
            Currency w = r.Stala;
            for (TPFKwotowe* b : r.Wyniki)
                w = w - Wart(b);
            wlasne = wlasne + ZeroGdyUjemna(w);
        }
        return ZeroGdyUjemna(limit - wlasne) >= pLimit;
    };
    // If the highest possible limit holds, its allocation is already in the working copy.
    // Otherwise it is above 0, since a limit of 0 always passes the test.
    if (zostawia(gora)) return;
    // Raw is divided by this to search in whole grosze and multiplied again for each trial, so
    // that no limit with a fraction of a grosz is tried.
    constexpr int64_t kGrosz = 100; // in ten-thousandths
    // The lower end is always a limit that passed and the upper end one that did not. Halving
    // counts on each limit above a rejected one being rejected too.
    int64_t dol = 0, gorny = gora.Raw / kGrosz;
    // Stops when the ends are neighbours; the lower one is then the highest limit that passes,
    // 800.00 in the example, because 800.01 is already too much.
    while (gorny - dol > 1) {
        // The middle lies strictly between the ends while they are more than one grosz apart, so
        // each step narrows the range and the loop ends.
        const int64_t s = dol + (gorny - dol) / 2;
        (zostawia(Currency::FromRaw(s * kGrosz)) ? dol : gorny) = s;
    }
    // The last trial may have been a rejected one, so the accepted limit is allocated once more to
    // leave its results in the working copy.
    zostawia(Currency::FromRaw(dol * kGrosz));
}

// Divides the limit held by the first child among the reliefs and sets all result slots of each.
// It reads only the limit and the collected sums and totals, so it can be called again with
// another limit without reading the forms anew.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::PrzydzielLimit() {
    auto b = [this](int u, TSlot s) { return this->*kUlgi[u][s]; };
    // Clears the twelve results of a relief that takes no part, so that nothing from an earlier
    // trial or run remains in them.
    auto oproznijWyniki = [&b](int u) {
        for (TSlot s : kWyniki)
            Oproznij(b(u, s));
    };
    const Currency limit = Wart(LimitPrzychZwolnOdPodatArt21Ust1Pkt148IOd152Do154PoPomnOKwZZezn);
    // N is the relief's total without advances, W the one with advances.
    Currency N[kUlg], W[kUlg];
    bool aktywne = false;
    for (int u = 0; u < kUlg; ++u) {
        N[u] = Wart(b(u, sRazemBezZal));
        W[u] = Wart(b(u, sRazemZZal));
        // Costs are asked about as well, so a person who has only costs still counts as active.
        for (TSlot s : {sRazemBezZal, sRazemZZal, sKoszty50ZZal, sKoszty20ZZal})
            aktywne = aktywne || Dodatni(b(u, s));
    }
    // Neither revenue nor costs: all results are emptied and no proportion has to be worked out.
    if (!aktywne) {
        for (int u = 0; u < kUlg; ++u)
            oproznijWyniki(u);
        return;
    }
    // F is the total without advances of all reliefs, Z the total with advances, and E both
    // together.
    Currency E, F, Z;
    for (int u = 0; u < kUlg; ++u) {
        F += N[u];
        Z += W[u];
    }
    E = F + Z;
    // Revenue equal to the limit still fits.
    if (!(E > limit)) {
        // Everything fits: nothing is split.
        for (int u = 0; u < kUlg; ++u) {
            // Exempt employment joins both kinds of costs, with and without advances. UstawSume
            // keeps the result empty when all four sums are.
            UstawSume(b(u, sZwolSP), {b(u, sSPRyczaltBezZal), b(u, sSP50ProcBezZal), b(u, sSPRyczaltZZal),
                                      b(u, sSP50ProcZZal)});
            UstawSume(b(u, sZwolUmZlec), {b(u, sUmZlecBezZal), b(u, sUmZlecZZal)});
            UstawSume(b(u, sZwolPrak), {b(u, sPrakBezZal), b(u, sPrakZZal)});
            UstawSume(b(u, sZwolZasMac), {b(u, sZasMacBezZal), b(u, sZasMacZZal)});
            // All revenue is exempt, so nothing is taxable and no costs are left to deduct.
            for (TSlot s : {sOpodSPRyczalt, sOpodSP50Proc, sOpodSP50ProcWczesniej, sOpodUmZlec, sOpodPrak,
                            sOpodZasMac, sKoszty50DoOdlicz, sKoszty20DoOdlicz})
                Oproznij(b(u, s));
        }
        return;
    }
    // Revenue without advances takes the limit first; the rest goes to revenue with advances.
    const bool pierwszy = F > limit;
    // Chooses which share is divided here. With a limit of 1000.00 and 1500.00 without advances,
    // the 1000.00 goes to that revenue. With 400.00 without and 1200.00 with advances, the 400.00
    // is covered and the remaining 600.00 goes to the other kind.
    const TSlot czesc = pierwszy ? sLimitA : sLimitB;
    // The weights of the reliefs are their totals of the same kind of revenue as the one being
    // divided.
    const Currency* podstawa = pierwszy ? N : W;
    // What there is to divide. It is not below 0, because the second case arises only when F does
    // not exceed the limit; with F equal to the limit it is 0.
    const Currency dopuszczone = pierwszy ? limit : limit - F;
    // The same proportion for each relief: 600.00 out of 1200.00 gives 0.5, so half of each
    // relief's revenue with advances is exempt.
    const double q = Proporcja(dopuszczone, pierwszy ? F : Z);
    Currency S;
    for (int u = 0; u < kUlg; ++u) {
        // A relief without revenue of this kind gets an empty share and is not considered for the
        // rounding difference.
        if (podstawa[u] > Currency()) {
            const Currency c = Czesc(podstawa[u], q);
            Zapisz(b(u, czesc), c);
            S += c;
        } else
            Oproznij(b(u, czesc));
    }
    // The rounded shares may miss the amount by some grosze either way. The last relief with a
    // positive share takes the difference: 100.00 over three reliefs of 100.00 each gives 33.33
    // three times, and the last becomes 33.34.
    if (S != dopuszczone)
        for (int u = kUlg - 1; u >= 0; --u)
            if (Dodatni(b(u, czesc))) {
                Zapisz(b(u, czesc), Wart(b(u, czesc)) + (dopuszczone - S));
                break;
            }
    for (int u = 0; u < kUlg; ++u) {
        // A relief is split even without a share of its own. One that has only revenue without
        // advances, for example, gets no sLimitB when the limit covers that revenue, but its
        // revenue still has to be written as exempt.
        if (Dodatni(b(u, czesc)) || N[u] > Currency() || W[u] > Currency() || Dodatni(b(u, sKoszty50ZZal)) ||
            Dodatni(b(u, sKoszty20ZZal))) {
            // Must come before the split, which works only through the bound members and would
            // otherwise write into the relief bound before.
            PowiazUlge(u);
            if (pierwszy)
                RozdzielLimitBezZaliczek();
            else
                RozdzielLimitZZaliczkami();
        } else
            oproznijWyniki(u);
    }
}

// Splits one relief when revenue without advances alone exceeds the limit. Its share of the limit
// makes part of that revenue exempt; the rest, and all its revenue with advances, becomes taxable.
// Each result slot is set or emptied.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::RozdzielLimitBezZaliczek() {
    // Both kinds of employment share the limit as one source and are separated again only in the
    // taxable rest.
    const Currency ry = Wart(SPRyczaltBezZal), p50 = Wart(SP50ProcBezZal);
    const Currency kwoty[4] = {ry + p50, Wart(UmZlecBezZal), Wart(PrakAbsStazUcznBezZal),
                               Wart(ZasilekMacBezZal)};
    // With employment of 300.00 and 100.00, a mandate of 600.00 and a share of 500.00 out of
    // 1000.00, employment gets 200.00 and the mandate the remaining 300.00.
    const TRozklad r = Rozloz(kwoty, LimitA, RazemSPZlecStazMacBezZal);
    // The order must match that of kwoty, since both are read with the same index.
    TKwota2Nieujemna* zwolnione[4] = {RazemPrzychodZwolnionySP, RazemPrzychodZwolnionyUmZlec,
                                      RazemPrzychodZwolnionyPrakAbsStazUczn,
                                      RazemPrzychodZwolnionyZasilekMac};
    Currency reszta[4];
    for (int i = 0; i < 4; ++i) {
        // A source without revenue gets an empty exempt result, and its rest stays 0.
        if (r.Bierze[i]) {
            Zapisz(zwolnione[i], r.Udzial[i]);
            reszta[i] = kwoty[i] - r.Udzial[i];
        } else
            Oproznij(zwolnione[i]);
    }
    // In the example 200.00 of employment is left over the limit: 150.00 on standard costs and
    // 50.00 on 50 % costs.
    const Currency resztaRy = CzescRyczaltowa(ry, p50, reszta[0]);
    // Taxable revenue on standard costs has two parts: all that had advances and the rest without
    // them.
    UstawDodatni(RazemPrzychodOpodatkowanySPRyczalt, DoGroszy(Wart(SPRyczaltZZal) + resztaRy));
    // Only revenue with advances goes here, because the rest on 50 % costs has a result of its
    // own.
    UstawDodatni(RazemPrzychodOpodatkowanySP50Proc, DoGroszy(Wart(SP50ProcZZal)));
    // Got by subtraction, so both parts of the rest add up exactly; 50.00 in the example.
    UstawDodatni(RazemPrzychodOpodatkowanySP50ProcWczesniejZwol, DoGroszy(reszta[0] - resztaRy));
    // For these sources, too, the rest over the limit joins the revenue with advances.
    UstawDodatni(RazemPrzychodOpodatkowanyUmZlec, DoGroszy(Wart(UmZlecZZal) + reszta[1]));
    UstawDodatni(RazemPrzychodOpodatkowanyPrakAbsStazUczn, DoGroszy(Wart(PrakAbsStazUcznZZal) + reszta[2]));
    UstawDodatni(RazemPrzychodOpodatkowanyZasMac, DoGroszy(Wart(ZasilekMacZZal) + reszta[3]));
    // Revenue with advances is wholly taxable, so all its costs are deducted.
    UstawDodatni(KosztySP50ProcZwolZZalDoOdlicz, DoGroszy(Wart(KosztySP50ProcZwolZZal)));
    // UstawDodatni leaves the result empty when there are no costs.
    UstawDodatni(Koszty20ProcUmZlecZwolZZalDoOdlicz, DoGroszy(Wart(Koszty20ProcUmZlecZwolZZal)));
}

// Splits one relief when the limit covers all revenue without advances but not all with advances.
// The first is wholly exempt, the second up to the relief's share, and only the rest of it is
// taxable. Each result slot is set here too.
void TKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia::RozdzielLimitZZaliczkami() {
    const Currency ry = Wart(SPRyczaltZZal), p50 = Wart(SP50ProcZZal);
    const Currency kwoty[4] = {ry + p50, Wart(UmZlecZZal), Wart(PrakAbsStazUcznZZal), Wart(ZasilekMacZZal)};
    // The share of the limit is spread over the sources with advances alone; it was already
    // reduced by all revenue without advances.
    const TRozklad r = Rozloz(kwoty, LimitB, RazemSPZlecStazMacZZal);
    // The same order of sources as in kwoty, with both kinds of employment joined.
    const Currency bezZal[4] = {Wart(SPRyczaltBezZal) + Wart(SP50ProcBezZal), Wart(UmZlecBezZal),
                                Wart(PrakAbsStazUcznBezZal), Wart(ZasilekMacBezZal)};
    TKwota2Nieujemna* zwolnione[4] = {RazemPrzychodZwolnionySP, RazemPrzychodZwolnionyUmZlec,
                                      RazemPrzychodZwolnionyPrakAbsStazUczn,
                                      RazemPrzychodZwolnionyZasilekMac};
    Currency reszta[4];
    for (int i = 0; i < 4; ++i) {
        // Written for each source, also when it takes no part in the share, as its revenue without
        // advances is exempt all the same. A 0 written here is emptied at the end of DoCalculate.
        Zapisz(zwolnione[i], bezZal[i] + r.Udzial[i]);
        if (r.Bierze[i]) reszta[i] = kwoty[i] - r.Udzial[i];
    }
    // The rest of employment is divided in the proportion of the two revenues with advances; if
    // there is only one kind, it takes the whole rest.
    const Currency resztaRy = CzescRyczaltowa(ry, p50, reszta[0]);
    const Currency opod50 = reszta[0] - resztaRy;
    UstawDodatni(RazemPrzychodOpodatkowanySPRyczalt, resztaRy);
    UstawDodatni(RazemPrzychodOpodatkowanySP50Proc, opod50);
    // Revenue without advances is fully covered here, so nothing of it can be taxable. The result
    // has to be emptied, as another trial or run may have filled it.
    Oproznij(RazemPrzychodOpodatkowanySP50ProcWczesniejZwol);
    UstawDodatni(RazemPrzychodOpodatkowanyUmZlec, reszta[1]);
    UstawDodatni(RazemPrzychodOpodatkowanyPrakAbsStazUczn, reszta[2]);
    UstawDodatni(RazemPrzychodOpodatkowanyZasMac, reszta[3]);
    // The costs follow the taxable part of the revenue with advances.
    auto koszty = [](TKwota2Nieujemna* pWynik, TKwota2Nieujemna* pKoszty, TKwota2Nieujemna* pPrzychod,
                     Currency pOpodatkowany) {
        // With costs of 200.00 on revenue of 1000.00, of which 250.00 is taxable, the deductible
        // costs are 50.00. Without revenue there is no proportion, and the result is empty even if
        // costs were entered.
        if (Wart(pPrzychod) != Currency() && !Pusty(pKoszty))
            UstawDodatni(pWynik, Czesc(Wart(pKoszty), Proporcja(pOpodatkowany, Wart(pPrzychod))));
        else
            Oproznij(pWynik);
    };
    // The 50 % costs are measured against 50 %-cost employment alone, not all employment, and so
    // need the part separated above.
    koszty(KosztySP50ProcZwolZZalDoOdlicz, KosztySP50ProcZwolZZal, SP50ProcZZal, opod50);
    // Standard mandate costs follow the taxable rest of the mandate, which has index 1 in the
    // order of sources.
    koszty(Koszty20ProcUmZlecZwolZZalDoOdlicz, Koszty20ProcUmZlecZwolZZal, UmZlecZZal, reszta[1]);
}

} // namespace Ex2022::uPodatnicy
