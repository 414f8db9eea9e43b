/*
 * Builds, totals and checks the employment and author-rights sections of the PIT-11 tax form.
 * Employment comes in pairs, one section with the domestic detail and one with the totals, which
 * find each other through the PIT11 pointer; author rights keeps both kinds of box in one section.
 * InitializeChilds has to create the boxes before a calculation or check runs, because the rules
 * dereference them directly. DoCalculate carries the domestic amounts into the totals and then
 * derives the income. The checks compare incomes, costs, the advance and the cost-kind choices,
 * and attach messages to boxes.
 */
#include "calc/y2022/info-pit36l/pit11.h"

#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/info-pit36l/pit11_common.h"

namespace Ex2022::uPIT11 {

namespace pit11_sections_cpp {

// Four cost-kind boxes return this one identifier from SynchroTypes: employment, author rights,
// under 26 and working seniors. Giving one of those classes another value would take its box out
// of the shared group. The boxes that choose a row do not use it.
const QString kTyp50 = QStringLiteral("{7F8F4F61-EEA6-4FEC-AEFC-41BAB43290D3}");

// Shared by the domestic and the total boxes of the employment sections, so an edit here changes
// the text of both sides. Author rights has its own texts further down, because those cite points
// 1-3 of the paragraph and not point 3 alone.
const QString kR50 =
    QStringLiteral("Przychód, do którego zastosowano odliczenie kosztów uzyskania przychodów na "
                   "podstawie art. 22 ust. 9 pkt 3 ustawy");
const QString kK50 = QStringLiteral("Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy");
const QString kKosztyFaktSP = QStringLiteral("Koszty faktycznie poniesione");
const QString kBilety = QStringLiteral("Koszty imiennych biletów okresowych");

// Stored with a doubled percent sign; it takes no arguments, so it is formatted once to read "50%".
const QString kBrakRodzaju50 =
    QStringLiteral("Nie określono jakie koszty w ramach uzyskanych przychodów będą "
                   "uwzględnione w rozliczeniu rocznym (tj. 50%% czy faktyczne).");
// Same sentence with a single percent sign, for the places that hand it to Komunikat with no
// arguments and no call to FormatUserMsgText. Swapping the two constants would show a doubled sign
// in one place or put a lone percent sign through the formatter in the other.
const QString kBrakRodzaju50Pojedynczy =
    QStringLiteral("Nie określono jakie koszty w ramach uzyskanych przychodów "
                   "będą uwzględnione w rozliczeniu rocznym (tj. 50% czy "
                   "faktyczne).");
// Serves the three employment sections, whose question is about related rights. The author-rights
// check has its own wording for the same situation.
const QString kBrakWierszaPokrewne =
    QStringLiteral("Nie określono gdzie wpisać na zeznaniu kwotę przychodów i "
                   "kosztów z praw pokrewnych w ramach stosunku pracy.");
// Takes two box numbers: first the row box that must stay empty, then the cost-kind box. The
// percent sign is doubled because this text is formatted together with those numbers, so the
// reader sees "50%".
const QString kWierszPrzy50 =
    QStringLiteral("Nie należy wypełniać poz. %s jeśli w poz. %s zaznaczono kwadrat \"50%%\".");

// This class and the amount classes after it add no behaviour: they inherit the constructors and
// leave the rest to the base. Each gives one box a type of its own, which is the template argument
// of Pole when a section creates the box. A new box therefore needs its class here, its Pole call
// in InitializeChilds, and a place in the sums and rules that should see it.
class TPrzychodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychod50ProcKosztySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKoszty50ProcSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodSP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodZwolnionySP : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// From here come the domestic counterparts of the employment totals. There are six kinds: income,
// income with 50% costs, 50% costs, actual costs, statutory costs and period tickets. Actual costs
// and tickets have no total class of their own; the checks read them, but no sum does.
class TPrzychodSPKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychod50ProcKosztySPKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKoszty50ProcSPKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyFaktSPKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztySPUstawoweKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyImienneBiletyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Repeats the six domestic kinds for a taxpayer raising at least four children. The next six
// classes do the same for a taxpayer who moved residence to Poland. Both sets feed the same
// employment totals as the plain boxes.
class TPIT11_PrzychodSPKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktSPKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPUstawoweKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyImienneBiletyKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodSPKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktSPKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPUstawoweKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyImienneBiletyKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The under-26 classes follow the same split, with the totals first and the domestic boxes after
// them. There is one domestic box per kind here, so each total has a single source.
class TPIT11_PrzychodSPDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodSPDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodZwolnionySPDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodSPDo26LatKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPDo26LatKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPDo26LatKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktSPDo26LatKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPUstawoweDo26LatKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyImienneBiletyDo26LatKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Working seniors get totals and then two sets of six domestic boxes, one without a suffix and one
// marked Opodatkowane or Opodatkowne. Each total adds the matching box of both sets.
class TPIT11_PrzychodSPWiekEmerytalny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPWiekEmerytalny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPWiekEmerytalny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPWiekEmerytalny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodSPWiekEmerytalny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodZwolnionySPWiekEmerytalny : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPUstawoweWiekEmerytalnyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodSPWiekEmerytalnyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPWiekEmerytalnyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyImienneBiletySPWiekEmerytalnyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktSPWiekEmerytalnyKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Author rights pairs a total with a Kraj box for income, income with 50% costs and the 50% costs.
// Both halves live in the same section, unlike employment.
class TPrzychodPrAutor : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodPrAutorKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodZKoszt50ProcPrAutor : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodZKoszt50ProcPrAutorKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKoszty50ProcPrAutor : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKoszty50ProcPrAutorKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// Has no total partner: the author-rights rules read it as a sign that costs were entered, but no
// sum takes it.
class TKosztyFaktPrAutorKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodPrAutor : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The four advance classes use a different amount base from the incomes and costs above. Keep that
// base when adding another advance box.
class TZaliczkaSP : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT11_ZaliczkaSPDo26Lat : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT11_ZaliczkaSPWiekEmerytalny : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TZaliczkaPrAutor : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
// Offers the choices JedenZDojazdem and WiecejNizJedenZDojazdem, among others its base may have,
// which decide whether the separation allowance question below has to be answered.
class TKosztySPIloscStosPracyKraj : public TRodzajKosztSP {
public:
    using TRodzajKosztSP::TRodzajKosztSP;
};
class TKosztySPDodatekRozlakaKraj : public TKosztyADodatekRozlaka {
public:
    using TKosztyADodatekRozlaka::TKosztyADodatekRozlaka;
};

// The choice boxes kept equal over the person's PIT-11 forms.
class TRodzajStosKosztSP : public TWyborOsobyPIT11<TRodzajKosztowFakt50Procent> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    // The identifier names the group a box is kept equal with. Since the author-rights, under-26
    // and senior boxes return the same one, this choice is not private to employment.
    QString SynchroTypes() override { return kTyp50; }

protected:
    // The order matters: the base call comes first because Procentowe is used right after it, the
    // default is ticked next, and synchronisation is switched on last. The initial tick is thus
    // made before this box is registered, rather than as a change made while it is already
    // synchronised.
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        Procentowe->Check();
        SetSynchronization(true);
    }
};
// Behaves like the employment box, including the 50% default. As long as that default stands, the
// rule about a missing cost kind has nothing to report for the section.
class TRodzajStosKosztPrAutor : public TWyborOsobyPIT11<TRodzajKosztowFakt50Procent> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    QString SynchroTypes() override { return kTyp50; }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        Procentowe->Check();
        SetSynchronization(true);
    }
};
// Sets no default, unlike the employment and author-rights boxes. It can therefore stay empty, and
// the under-26 check then reports the missing cost kind as soon as one of the 50% boxes is filled.
class TPIT11_RodzajStosKosztSPDo26Lat : public TWyborOsobyPIT11<TRodzajKosztowFakt50Procent> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    QString SynchroTypes() override { return kTyp50; }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};
// Also starts without a default of its own, so the missing-kind rule in the senior calculation
// matters here in the same way.
class TPIT11_RodzajStosKosztSPWiekEmerytalny : public TWyborOsobyPIT11<TRodzajKosztowFakt50Procent> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    QString SynchroTypes() override { return kTyp50; }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};
// Chooses the row of the annual return for income with actual costs. Its meaning depends on the
// cost-kind box: it is asked for when Faktyczne is chosen and objected to when Procentowe is.
class TWierszPrzychodKosztyZKosztamiFaktSP : public TWyborOsobyPIT11<TWierszNaFormKosztFakt> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    // Differs from the identifiers of the author-rights and senior row boxes, so the answer for
    // one kind of income does not spread to the others. This is the opposite of the cost kind,
    // which has one identifier for four sections.
    QString SynchroTypes() override { return QStringLiteral("{92220B64-C966-4E86-8EBB-580CB83090D5}"); }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};
// Keeps the author-rights row apart from the employment row, since a person can report the two
// kinds of income in different places.
class TWierszPrzychodKosztyZKosztamiFaktPrAutor : public TWyborOsobyPIT11<TWierszNaFormKosztFakt> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    QString SynchroTypes() override { return QStringLiteral("{0EC0E95F-5442-48F6-8828-2C9C9699E89F}"); }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};
// Registered like the others, but with no type it has no partner: the under-26 row stays per form.
class TPIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat : public TWyborOsobyPIT11<TWierszNaFormKosztFakt> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    QString SynchroTypes() override { return QString(); }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};
class TPIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny
    : public TWyborOsobyPIT11<TWierszNaFormKosztFakt> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    // A separate identifier again, so the senior row is matched with senior rows on the person's
    // other forms and not with the ordinary employment row.
    QString SynchroTypes() override { return QStringLiteral("{FD0A870B-FBAD-4C5D-A4F2-C15A1F43BB1E}"); }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        SetSynchronization(true);
    }
};

} // namespace pit11_sections_cpp

using Ex2022::Komunikat;
using namespace pit11_sections_cpp;

// ---------------------------------------------------------------- employment, row 1

void TPIT11_SPKraj::InitializeChilds() {
    // The base call goes first here and in the other sections, before any box is attached to this.
    // The fields below form three groups of six amounts (plain, Rodzina4Plus, PowrotZZagr) plus
    // two choice boxes. TSP reads them by member name, so a box added here changes no total or
    // rule until it is also listed there.
    TPIT11Sekcja::InitializeChilds();
    PrzychodSP = Pole<TPrzychodSPKraj>(this, kPIT11Przychod);
    Przychod50ProcKosztySPKraj = Pole<TPrzychod50ProcKosztySPKraj>(this, kR50);
    Koszty50ProcSPKraj = Pole<TKoszty50ProcSPKraj>(this, kK50);
    KosztyFaktSPKraj = Pole<TKosztyFaktSPKraj>(this, kKosztyFaktSP);
    KosztUstawaSP = Pole<TKosztySPUstawoweKraj>(this, kPIT11Koszty);
    KosztBiletySP = Pole<TKosztyImienneBiletyKraj>(this, kBilety);
    IloscStosPracaSP = Pole<TKosztySPIloscStosPracyKraj>(this);
    KosztDodatekRozlakaSP = Pole<TKosztySPDodatekRozlakaKraj>(this);
    PIT11_PrzychodSPKrajRodzina4Plus = Pole<TPIT11_PrzychodSPKrajRodzina4Plus>(
        this,
        QStringLiteral("Przychód podatnika, który w roku podatkowym wychowywał co najmniej czworo dzieci"));
    PIT11_Przychod50ProcKosztySPKrajRodzina4Plus = Pole<TPIT11_Przychod50ProcKosztySPKrajRodzina4Plus>(
        this, QStringLiteral(
                  "Przychód podatnika, który w roku podatkowym wychowywał co najmniej czworo dzieci, do "
                  "którego zastosowano odliczenie kosztów uzyskania przychodów na podstawie art. 22 ust. "
                  "9 pkt 3 ustawy"));
    PIT11_Koszty50ProcSPKrajRodzina4Plus = Pole<TPIT11_Koszty50ProcSPKrajRodzina4Plus>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodów podatnika, który w roku podatkowym wychowywał co najmniej "
                  "czworo dzieci na podstawie art. 22 ust. 9 pkt 3 ustawy"));
    PIT11_KosztyFaktSPKrajRodzina4Plus = Pole<TPIT11_KosztyFaktSPKrajRodzina4Plus>(
        this, QStringLiteral(
                  "Koszty faktycznie poniesione podatnika, który w roku podatkowym wychowywał co najmniej "
                  "czworo dzieci"));
    PIT11_KosztySPUstawoweKrajRodzina4Plus = Pole<TPIT11_KosztySPUstawoweKrajRodzina4Plus>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodów podatnika, który w roku podatkowym wychowywał co najmniej "
                  "czworo dzieci"));
    PIT11_KosztyImienneBiletyKrajRodzina4Plus = Pole<TPIT11_KosztyImienneBiletyKrajRodzina4Plus>(
        this,
        QStringLiteral("Koszty imiennych biletów okresowych podatnika, który w roku podatkowym wychowywał co "
                       "najmniej czworo dzieci"));
    PIT11_PrzychodSPKrajPowrotZZagr = Pole<TPIT11_PrzychodSPKrajPowrotZZagr>(
        this, QStringLiteral("Przychód podatnika, który przeniósł miejsce zamieszkania na terytorium "
                             "Rzeczypospolitej Polskiej"));
    PIT11_Przychod50ProcKosztySPKrajPowrotZZagr = Pole<TPIT11_Przychod50ProcKosztySPKrajPowrotZZagr>(
        this, QStringLiteral("Przychód podatnika, który przeniósł miejsce zamieszkania na terytorium "
                             "Rzeczypospolitej Polskiej, do którego zastosowano odliczenie kosztów uzyskania "
                             "przychodów na podstawie art. 22 ust. 9 pkt 3 ustawy"));
    PIT11_Koszty50ProcSPKrajPowrotZZagr = Pole<TPIT11_Koszty50ProcSPKrajPowrotZZagr>(
        this,
        QStringLiteral("Koszty uzyskania przychodów podatnika, który przeniósł miejsce zamieszkania na "
                       "terytorium Rzeczypospolitej Polskiej na podstawie art. 22 ust. 9 pkt 3 ustawy"));
    PIT11_KosztyFaktSPKrajPowrotZZagr = Pole<TPIT11_KosztyFaktSPKrajPowrotZZagr>(
        this,
        QStringLiteral("Koszty faktycznie poniesione podatnika, który przeniósł miejsce zamieszkania na "
                       "terytorium Rzeczypospolitej Polskiej"));
    PIT11_KosztySPUstawoweKrajPowrotZZagr = Pole<TPIT11_KosztySPUstawoweKrajPowrotZZagr>(
        this, QStringLiteral("Koszty uzyskania przychodów podatnika, który przeniósł miejsce zamieszkania na "
                             "terytorium Rzeczypospolitej Polskiej"));
    PIT11_KosztyImienneBiletyKrajPowrotZZagr = Pole<TPIT11_KosztyImienneBiletyKrajPowrotZZagr>(
        this, QStringLiteral(
                  "Koszty imiennych biletów okresowych podatnka, który przeniósł miejsce zamieszkania na "
                  "terytorium Rzeczypospolitej Polskiej"));
}

// Applies three independent rules: the employment cost information must be given, the separation
// allowance must be answered in the cases with commuting, and the 50% costs go through the limit
// check. More than one can report in the same run.
void TPIT11_SPKraj::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    // Covers the income, statutory cost and ticket boxes of all three groups, nine in total. The
    // 50% incomes, 50% costs and actual costs are left out, so a form filled only with those does
    // not ask for the number of employments.
    const bool kwoty = JakiesWyp(
        {PrzychodSP, PIT11_PrzychodSPKrajRodzina4Plus, PIT11_PrzychodSPKrajPowrotZZagr, KosztUstawaSP,
         KosztBiletySP, PIT11_KosztySPUstawoweKrajRodzina4Plus, PIT11_KosztyImienneBiletyKrajRodzina4Plus,
         PIT11_KosztySPUstawoweKrajPowrotZZagr, PIT11_KosztyImienneBiletyKrajPowrotZZagr});
    if (kwoty && IloscStosPracaSP->GetEmpty())
        IloscStosPracaSP->AddErr(Komunikat(
            TUserMsgWeight::Low, true,
            QStringLiteral("Nie określono informacji o kosztach uzyskania przychodów ze stosunku pracy.")));
    // The allowance question depends on the commuting choices. If 5000 is entered in PrzychodSP
    // and JedenZDojazdem is selected, an empty KosztDodatekRozlakaSP gets the message; with
    // neither commuting choice selected, the same 5000 leads to no message here.
    if (kwoty &&
        (Wybrane(IloscStosPracaSP->JedenZDojazdem) || Wybrane(IloscStosPracaSP->WiecejNizJedenZDojazdem)) &&
        KosztDodatekRozlakaSP->GetEmpty())
        KosztDodatekRozlakaSP->AddErr(
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Nie określono czy był wypłacany dodatek za rozłąkę.")));
    if (Uproszczony() && Sprawdz() &&
        JakiesWyp({Koszty50ProcSPKraj, PIT11_Koszty50ProcSPKrajPowrotZZagr,
                   PIT11_Koszty50ProcSPKrajRodzina4Plus})) {
        // Picks the first filled cost box in the order plain, Rodzina4Plus, PowrotZZagr. With the
        // plain box empty, 800 in the second and 300 in the third, the second is picked. The last
        // one needs no test, because the surrounding condition guarantees that at least one of the
        // three is filled.
        TPoleFormularza* na = NiePuste(Koszty50ProcSPKraj) ? Koszty50ProcSPKraj
                              : NiePuste(PIT11_Koszty50ProcSPKrajRodzina4Plus)
                                  ? PIT11_Koszty50ProcSPKrajRodzina4Plus
                                  : PIT11_Koszty50ProcSPKrajPowrotZZagr;
        // The limit is applied to the three groups together, so incomes and costs are passed as
        // whole lists in matching group order. The final argument is the total box of the TSP
        // section, or null if the form has no such section.
        Limit50Proc(
            {Przychod50ProcKosztySPKraj, PIT11_Przychod50ProcKosztySPKrajRodzina4Plus,
             PIT11_Przychod50ProcKosztySPKrajPowrotZZagr},
            {Koszty50ProcSPKraj, PIT11_Koszty50ProcSPKrajRodzina4Plus, PIT11_Koszty50ProcSPKrajPowrotZZagr},
            na, PIT11 && PIT11->SP ? PIT11->SP->Przychod50ProcKosztySP : nullptr);
    }
}

// DoCalculate dereferences RodzajStosKosztSP without a test, so both choice boxes must be created
// here whatever the form holds.
void TSP::InitializeChilds() {
    TPIT11Sekcja::InitializeChilds();
    PrzychodSP = Pole<TPrzychodSP>(this, kPIT11Przychod);
    Przychod50ProcKosztySP = Pole<TPrzychod50ProcKosztySP>(this, kR50);
    KosztySP = Pole<TKosztySP>(this, kPIT11Koszty);
    Koszty50ProcSP = Pole<TKoszty50ProcSP>(this, kK50);
    DochodSP = Pole<TDochodSP>(this, kPIT11Dochod);
    DochodZwolnionyOdPodatku = Pole<TDochodZwolnionySP>(this, kPIT11DochodZwolniony);
    ZaliczkaSP = Pole<TZaliczkaSP>(this, kPIT11Zaliczka);
    WierszPrzychodKosztyZKosztamiFaktSP = Pole<TWierszPrzychodKosztyZKosztamiFaktSP>(this);
    RodzajStosKosztSP = Pole<TRodzajStosKosztSP>(this);
}

// The totals read the domestic detail first, so a reader of the totals never sees them a step behind.
void TSP::CalculateBody() {
    // Value providers are refreshed in both passes and before the branch, so calculation as well
    // as checks work on their results.
    CalculateValueProviders();
    // One call does either the calculation or the checks, never both. The check pass does not
    // refill the totals through DoCalculate, so DoCheckErrors judges the totals left by an earlier
    // calculation pass. Each branch has its own closing step, which has to stay after the work of
    // that branch.
    if (GlobalSettings()->Calculation()) {
        DoCalculate();
        AfterCalculate();
    } else {
        DoCheckErrors();
        CalculateCheckProviders();
    }
}

void TSP::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    // Needs nothing from the domestic section, so it stands before the early return and also runs
    // on a form where that section is absent.
    DomyslnyWiersz(RodzajStosKosztSP, RodzajStosKosztSP->Faktyczne, RodzajStosKosztSP->Procentowe,
                   WierszPrzychodKosztyZKosztamiFaktSP);
    // Without a form or its domestic section there is nothing to add up. The method then leaves
    // the totals and the derived income as they are instead of clearing them.
    TPIT11_SPKraj* k = PIT11 ? PIT11->SPKraj : nullptr;
    if (!k) return;
    // Each total takes the same kind of amount from all three groups. With 1000 in the plain box,
    // 200 for Rodzina4Plus and 300 for PowrotZZagr, those three are the parts handed over for
    // PrzychodSP. Both income totals are set whether or not Uproszczony() holds.
    UstawSume(PrzychodSP,
              {k->PrzychodSP, k->PIT11_PrzychodSPKrajRodzina4Plus, k->PIT11_PrzychodSPKrajPowrotZZagr});
    UstawSume(Przychod50ProcKosztySP,
              {k->Przychod50ProcKosztySPKraj, k->PIT11_Przychod50ProcKosztySPKrajRodzina4Plus,
               k->PIT11_Przychod50ProcKosztySPKrajPowrotZZagr});
    // Cost totals come from the detail only when Uproszczony() holds; otherwise this method does
    // not set them and the income below uses what the boxes already contain. Tickets and actual
    // costs are not among the parts.
    if (Uproszczony()) {
        UstawSume(KosztySP, {k->KosztUstawaSP, k->PIT11_KosztySPUstawoweKrajRodzina4Plus,
                             k->PIT11_KosztySPUstawoweKrajPowrotZZagr});
        UstawSume(Koszty50ProcSP, {k->Koszty50ProcSPKraj, k->PIT11_Koszty50ProcSPKrajRodzina4Plus,
                                   k->PIT11_Koszty50ProcSPKrajPowrotZZagr});
    }
    // Must come after the sums, since it takes the incomes and costs just set and delivers into
    // DochodSP. An earlier call would work with the amounts of the previous run.
    DochodA(PrzychodSP, Przychod50ProcKosztySP, KosztySP, Koszty50ProcSP, DochodSP);
}

// Looks for income missing beside costs or an advance, then for contradictions between cost kind
// and row, and last applies the advance rule. The missing-income messages go to the domestic boxes
// that feed an empty total, not to the total itself.
void TSP::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    TPIT11_SPKraj* k = PIT11 ? PIT11->SPKraj : nullptr;
    if (!k) return;
    if (Sprawdz() && Uproszczony()) {
        // Covers all twelve domestic cost boxes, four kinds in three groups. The else branch below
        // divides the same twelve between its two rules, so a new cost box belongs both here and
        // in one of those lists.
        const bool bezKosztow =
            !JakiesWyp({k->Koszty50ProcSPKraj, k->KosztyFaktSPKraj, k->KosztUstawaSP, k->KosztBiletySP,
                        k->PIT11_KosztyFaktSPKrajRodzina4Plus, k->PIT11_KosztySPUstawoweKrajRodzina4Plus,
                        k->PIT11_KosztyImienneBiletyKrajRodzina4Plus, k->PIT11_KosztyFaktSPKrajPowrotZZagr,
                        k->PIT11_KosztySPUstawoweKrajPowrotZZagr, k->PIT11_KosztyImienneBiletyKrajPowrotZZagr,
                        k->PIT11_Koszty50ProcSPKrajPowrotZZagr, k->PIT11_Koszty50ProcSPKrajRodzina4Plus});
        // An advance with no income and no cost gives no hint which income is missing, so one
        // message names all six boxes. Take an advance of 500 and nothing else: this branch
        // reports. Add 300 in KosztUstawaSP and bezKosztow becomes false, so the else branch
        // reports on k->PrzychodSP and names just the three ordinary income boxes.
        if (!NiePuste(PrzychodSP) && !NiePuste(Przychod50ProcKosztySP) && NiePuste(ZaliczkaSP) &&
            bezKosztow) {
            k->PrzychodSP->AddErr(
                Komunikat(
                    TUserMsgWeight::Low, true,
                    QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s "
                                   "lub/i w poz. %s lub/i w poz. %s lub/i w poz. %s.")),
                {k->PrzychodSP->NumerPola(), k->PIT11_PrzychodSPKrajRodzina4Plus->NumerPola(),
                 k->PIT11_PrzychodSPKrajPowrotZZagr->NumerPola(), k->Przychod50ProcKosztySPKraj->NumerPola(),
                 k->PIT11_Przychod50ProcKosztySPKrajRodzina4Plus->NumerPola(),
                 k->PIT11_Przychod50ProcKosztySPKrajPowrotZZagr->NumerPola()});
        } else {
            // Both rules of this branch share the text, and each has to supply exactly three box
            // numbers for its three placeholders.
            const QString trzy =
                QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s.");
            // Statutory costs and tickets belong with ordinary income. The 50% costs and actual
            // costs are tested against the other total below, so one run can report both gaps.
            if (!NiePuste(PrzychodSP) &&
                JakiesWyp({k->KosztUstawaSP, k->KosztBiletySP, k->PIT11_KosztySPUstawoweKrajRodzina4Plus,
                           k->PIT11_KosztyImienneBiletyKrajRodzina4Plus,
                           k->PIT11_KosztySPUstawoweKrajPowrotZZagr,
                           k->PIT11_KosztyImienneBiletyKrajPowrotZZagr}))
                k->PrzychodSP->AddErr(Komunikat(TUserMsgWeight::Low, true, trzy),
                                      {k->PrzychodSP->NumerPola(),
                                       k->PIT11_PrzychodSPKrajRodzina4Plus->NumerPola(),
                                       k->PIT11_PrzychodSPKrajPowrotZZagr->NumerPola()});
            // Actual costs are grouped with the 50% costs here because both are set against the
            // income in the art. 22 ust. 9 pkt 3 boxes. An example is 400 in KosztyFaktSPKraj with
            // that income total empty.
            if (!NiePuste(Przychod50ProcKosztySP) &&
                JakiesWyp({k->Koszty50ProcSPKraj, k->KosztyFaktSPKraj, k->PIT11_KosztyFaktSPKrajPowrotZZagr,
                           k->PIT11_KosztyFaktSPKrajRodzina4Plus, k->PIT11_Koszty50ProcSPKrajRodzina4Plus,
                           k->PIT11_Koszty50ProcSPKrajPowrotZZagr}))
                k->Przychod50ProcKosztySPKraj->AddErr(
                    Komunikat(TUserMsgWeight::Low, true, trzy),
                    {k->Przychod50ProcKosztySPKraj->NumerPola(),
                     k->PIT11_Przychod50ProcKosztySPKrajRodzina4Plus->NumerPola(),
                     k->PIT11_Przychod50ProcKosztySPKrajPowrotZZagr->NumerPola()});
        }
    }
    // Computed outside the block above, since the cost-kind rule that follows applies regardless
    // of Sprawdz() and Uproszczony(). It spans income, 50% costs and actual costs in all three
    // groups, so a single filled box out of the nine is enough.
    const bool pola50 =
        JakiesWyp({k->Przychod50ProcKosztySPKraj, k->Koszty50ProcSPKraj, k->KosztyFaktSPKraj,
                   k->PIT11_Przychod50ProcKosztySPKrajRodzina4Plus, k->PIT11_Koszty50ProcSPKrajRodzina4Plus,
                   k->PIT11_KosztyFaktSPKrajRodzina4Plus, k->PIT11_Przychod50ProcKosztySPKrajPowrotZZagr,
                   k->PIT11_Koszty50ProcSPKrajPowrotZZagr, k->PIT11_KosztyFaktSPKrajPowrotZZagr});
    if (pola50 && RodzajStosKosztSP->GetEmpty())
        RodzajStosKosztSP->AddErr(
            Komunikat(TUserMsgWeight::Low, false, FormatUserMsgText(kBrakRodzaju50, {})));
    // The row is required only once Faktyczne is chosen, and only when Sprawdz() holds. An
    // unanswered cost kind is left to the rule above, so the user is asked for the kind first and
    // for the row afterwards.
    if (Sprawdz() && pola50 && Wybrane(RodzajStosKosztSP->Faktyczne) &&
        WierszPrzychodKosztyZKosztamiFaktSP->GetEmpty())
        WierszPrzychodKosztyZKosztamiFaktSP->AddErr(
            Komunikat(TUserMsgWeight::Low, false, kBrakWierszaPokrewne));
    // The reverse case: a row was given although the 50% costs were chosen. It does not look at
    // pola50, so it applies even when no amount has been entered, and its weight is Mid where the
    // other messages of this method are Low.
    if (!WierszPrzychodKosztyZKosztamiFaktSP->GetEmpty() && Wybrane(RodzajStosKosztSP->Procentowe))
        WierszPrzychodKosztyZKosztamiFaktSP->AddErr(
            Komunikat(TUserMsgWeight::Mid, false, kWierszPrzy50),
            {WierszPrzychodKosztyZKosztamiFaktSP->NumerPola(), RodzajStosKosztSP->NumerPola()});
    // Called on each run, with Sprawdz() passed in as a value and not used as a guard. It gets
    // both income totals, so the advance is weighed against all the income of the section.
    RegulaZaliczki(Sprawdz(), {PrzychodSP, Przychod50ProcKosztySP}, ZaliczkaSP);
}

// ---------------------------------------------------------------- employment under 26, row 2

void TPIT11_SPDo26LatKraj::InitializeChilds() {
    // One group of six amounts and no choice boxes. The number of employments and the separation
    // allowance are asked for only in TPIT11_SPKraj.
    TPIT11Sekcja::InitializeChilds();
    PIT11_PrzychodSPDo26LatKraj = Pole<TPIT11_PrzychodSPDo26LatKraj>(this, kPIT11Przychod);
    PIT11_Przychod50ProcKosztySPDo26LatKraj = Pole<TPIT11_Przychod50ProcKosztySPDo26LatKraj>(this, kR50);
    PIT11_Koszty50ProcSPDo26LatKraj = Pole<TPIT11_Koszty50ProcSPDo26LatKraj>(this, kK50);
    PIT11_KosztyFaktSPDo26LatKraj = Pole<TPIT11_KosztyFaktSPDo26LatKraj>(this, kKosztyFaktSP);
    PIT11_KosztySPUstawoweDo26LatKraj = Pole<TPIT11_KosztySPUstawoweDo26LatKraj>(this, kPIT11Koszty);
    PIT11_KosztyImienneBiletyDo26LatKraj = Pole<TPIT11_KosztyImienneBiletyDo26LatKraj>(this, kBilety);
}

void TPIT11_SPDo26LatKraj::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    // With one cost box there is no choice of target. The domestic income box is passed twice, as
    // the sole member of the income list and as the last argument, where the employment and senior
    // sections pass a box of their totals section.
    if (Uproszczony() && Sprawdz() && NiePuste(PIT11_Koszty50ProcSPDo26LatKraj))
        Limit50Proc({PIT11_Przychod50ProcKosztySPDo26LatKraj}, {PIT11_Koszty50ProcSPDo26LatKraj},
                    PIT11_Koszty50ProcSPDo26LatKraj, PIT11_Przychod50ProcKosztySPDo26LatKraj);
}

void TPIT11_SPDo26Lat::InitializeChilds() {
    TPIT11Sekcja::InitializeChilds();
    PIT11_PrzychodSPDo26Lat = Pole<TPIT11_PrzychodSPDo26Lat>(this, kPIT11Przychod);
    PIT11_Przychod50ProcKosztySPDo26Lat = Pole<TPIT11_Przychod50ProcKosztySPDo26Lat>(this, kR50);
    PIT11_KosztySPDo26Lat = Pole<TPIT11_KosztySPDo26Lat>(this, kPIT11Koszty);
    PIT11_Koszty50ProcSPDo26Lat = Pole<TPIT11_Koszty50ProcSPDo26Lat>(this, kK50);
    PIT11_DochodSPDo26Lat = Pole<TPIT11_DochodSPDo26Lat>(this, kPIT11Dochod);
    PIT11_DochodZwolnionySPDo26Lat = Pole<TPIT11_DochodZwolnionySPDo26Lat>(this, kPIT11DochodZwolniony);
    PIT11_ZaliczkaSPDo26Lat = Pole<TPIT11_ZaliczkaSPDo26Lat>(this, kPIT11Zaliczka);
    PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat =
        Pole<TPIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat>(this);
    PIT11_RodzajStosKosztSPDo26Lat = Pole<TPIT11_RodzajStosKosztSPDo26Lat>(this);
}

void TPIT11_SPDo26Lat::CalculateBody() {
    // Follows the same pass logic as TSP, so the under-26 totals are written in the calculation
    // pass and only read in the check pass. A rule that must report belongs in DoCheckErrors, not
    // in DoCalculate.
    CalculateValueProviders();
    if (GlobalSettings()->Calculation()) {
        DoCalculate();
        AfterCalculate();
    } else {
        DoCheckErrors();
        CalculateCheckProviders();
    }
}

void TPIT11_SPDo26Lat::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    DomyslnyWiersz(PIT11_RodzajStosKosztSPDo26Lat, PIT11_RodzajStosKosztSPDo26Lat->Faktyczne,
                   PIT11_RodzajStosKosztSPDo26Lat->Procentowe,
                   PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat);
    TPIT11_SPDo26LatKraj* k = PIT11 ? PIT11->PIT11_SPDo26LatKraj : nullptr;
    // Unlike in TSP, the income totals also depend on Uproszczony() here, and a missing domestic
    // section does not end the method. The totals then keep their contents.
    if (k && Uproszczony()) {
        UstawSume(PIT11_PrzychodSPDo26Lat, {k->PIT11_PrzychodSPDo26LatKraj});
        UstawSume(PIT11_Przychod50ProcKosztySPDo26Lat, {k->PIT11_Przychod50ProcKosztySPDo26LatKraj});
        UstawSume(PIT11_KosztySPDo26Lat, {k->PIT11_KosztySPUstawoweDo26LatKraj});
        UstawSume(PIT11_Koszty50ProcSPDo26Lat, {k->PIT11_Koszty50ProcSPDo26LatKraj});
    }
    // Runs even when no sum was set, so the income still follows from whatever the four boxes
    // contain.
    DochodA(PIT11_PrzychodSPDo26Lat, PIT11_Przychod50ProcKosztySPDo26Lat, PIT11_KosztySPDo26Lat,
            PIT11_Koszty50ProcSPDo26Lat, PIT11_DochodSPDo26Lat);
}

// Applies the same rules as TSP to a single group. Without the domestic section nothing is
// checked, the advance rule at the end included.
void TPIT11_SPDo26Lat::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    TPIT11_SPDo26LatKraj* k = PIT11 ? PIT11->PIT11_SPDo26LatKraj : nullptr;
    if (!k) return;
    const QString jeden = QStringLiteral("Nie podano kwoty przychodu w poz. %s.");
    if (Sprawdz() && Uproszczony()) {
        // Example: an advance of 200 with all incomes and costs empty names both income boxes in
        // one message. Once 150 is entered in PIT11_KosztyFaktSPDo26LatKraj, the else branch runs
        // and names only the box for income with 50% costs.
        if (!NiePuste(PIT11_PrzychodSPDo26Lat) && !NiePuste(PIT11_Przychod50ProcKosztySPDo26Lat) &&
            NiePuste(PIT11_ZaliczkaSPDo26Lat) &&
            !JakiesWyp({k->PIT11_Koszty50ProcSPDo26LatKraj, k->PIT11_KosztyFaktSPDo26LatKraj,
                        k->PIT11_KosztySPUstawoweDo26LatKraj, k->PIT11_KosztyImienneBiletyDo26LatKraj})) {
            k->PIT11_PrzychodSPDo26LatKraj->AddErr(
                Komunikat(TUserMsgWeight::Low, false,
                          QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s.")),
                {k->PIT11_PrzychodSPDo26LatKraj->NumerPola(),
                 k->PIT11_Przychod50ProcKosztySPDo26LatKraj->NumerPola()});
        } else {
            if (!NiePuste(PIT11_PrzychodSPDo26Lat) &&
                JakiesWyp({k->PIT11_KosztySPUstawoweDo26LatKraj, k->PIT11_KosztyImienneBiletyDo26LatKraj}))
                k->PIT11_PrzychodSPDo26LatKraj->AddErr(Komunikat(TUserMsgWeight::Low, false, jeden),
                                                       {k->PIT11_PrzychodSPDo26LatKraj->NumerPola()});
            if (!NiePuste(PIT11_Przychod50ProcKosztySPDo26Lat) &&
                JakiesWyp({k->PIT11_Koszty50ProcSPDo26LatKraj, k->PIT11_KosztyFaktSPDo26LatKraj}))
                k->PIT11_Przychod50ProcKosztySPDo26LatKraj->AddErr(
                    Komunikat(TUserMsgWeight::Low, false, jeden),
                    {k->PIT11_Przychod50ProcKosztySPDo26LatKraj->NumerPola()});
        }
    }
    TRodzajKosztowFakt50Procent* rk = PIT11_RodzajStosKosztSPDo26Lat;
    TWierszNaFormKosztFakt* w = PIT11_WierszPrzychodKosztyZKosztamiFaktSPDo26Lat;
    // The three domestic boxes that make the cost kind relevant. Ordinary income and statutory
    // costs are not among them, so a form with just those raises no question about 50% or actual
    // costs.
    const bool pola50 = JakiesWyp({k->PIT11_Przychod50ProcKosztySPDo26LatKraj,
                                   k->PIT11_Koszty50ProcSPDo26LatKraj, k->PIT11_KosztyFaktSPDo26LatKraj});
    if (pola50 && rk->GetEmpty()) rk->AddErr(Komunikat(TUserMsgWeight::Low, false, kBrakRodzaju50Pojedynczy));
    if (Sprawdz() && pola50 && Wybrane(rk->Faktyczne) && w->GetEmpty())
        w->AddErr(Komunikat(TUserMsgWeight::Low, true, kBrakWierszaPokrewne));
    // Independent of pola50 and Sprawdz(), so a leftover row is reported as soon as Procentowe is
    // chosen. The numbers follow the order of the text, row box first.
    if (!w->GetEmpty() && Wybrane(rk->Procentowe))
        w->AddErr(Komunikat(TUserMsgWeight::Mid, false, kWierszPrzy50), {w->NumerPola(), rk->NumerPola()});
    RegulaZaliczki(Sprawdz(), {PIT11_PrzychodSPDo26Lat, PIT11_Przychod50ProcKosztySPDo26Lat},
                   PIT11_ZaliczkaSPDo26Lat);
}

// ---------------------------------------------------------------- employment of working seniors

void TPIT11_SPWiekEmerytalnyKraj::InitializeChilds() {
    // Creates two parallel sets of six boxes. TPIT11_SPWiekEmerytalny adds them pairwise, so a
    // kind added to one set needs its partner in the same sum.
    TPIT11Sekcja::InitializeChilds();
    PIT11_KosztySPUstawoweWiekEmerytalnyKraj =
        Pole<TPIT11_KosztySPUstawoweWiekEmerytalnyKraj>(this, kPIT11Koszty);
    PIT11_PrzychodSPWiekEmerytalnyKraj = Pole<TPIT11_PrzychodSPWiekEmerytalnyKraj>(this, kPIT11Przychod);
    PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj =
        Pole<TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj>(this, kR50);
    PIT11_Koszty50ProcSPWiekEmerytalnyKraj = Pole<TPIT11_Koszty50ProcSPWiekEmerytalnyKraj>(this, kK50);
    PIT11_KosztyImienneBiletySPWiekEmerytalnyKraj =
        Pole<TPIT11_KosztyImienneBiletySPWiekEmerytalnyKraj>(this, kBilety);
    PIT11_KosztyFaktSPWiekEmerytalnyKraj = Pole<TPIT11_KosztyFaktSPWiekEmerytalnyKraj>(this, kKosztyFaktSP);
    PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane =
        Pole<TPIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane>(this, kK50);
    PIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane =
        Pole<TPIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane>(this, kKosztyFaktSP);
    PIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane =
        Pole<TPIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane>(this, kPIT11Koszty);
    PIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane =
        Pole<TPIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane>(this);
    PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne =
        Pole<TPIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne>(this, kPIT11Przychod);
    PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne =
        Pole<TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne>(this, kR50);
}

void TPIT11_SPWiekEmerytalnyKraj::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    // All three conditions must hold before the limit is examined. The last one also guarantees
    // that the box chosen below is a filled one.
    if (!Uproszczony() || !Sprawdz() ||
        !JakiesWyp(
            {PIT11_Koszty50ProcSPWiekEmerytalnyKraj, PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane}))
        return;
    // Prefers the Opodatkowane box when both are filled: 700 there and 300 in the other one picks
    // the former. If it is empty, the other must be filled, because the method has already
    // returned when both are empty.
    TPoleFormularza* na = NiePuste(PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane)
                              ? PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane
                              : PIT11_Koszty50ProcSPWiekEmerytalnyKraj;
    // Both sets are judged against one limit. The last argument needs the form and its totals
    // section to exist and is null otherwise, so that section remains optional here.
    Limit50Proc({PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj,
                 PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne},
                {PIT11_Koszty50ProcSPWiekEmerytalnyKraj, PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane},
                na,
                PIT11 && PIT11->PIT11_SPWiekEmerytalny
                    ? PIT11->PIT11_SPWiekEmerytalny->PIT11_Przychod50ProcKosztySPWiekEmerytalny
                    : nullptr);
}

// No DoCheckErrors for this section appears beside it; its rules sit in DoCalculate below. That
// method relies on the choice boxes created here and dereferences both without a null test.
void TPIT11_SPWiekEmerytalny::InitializeChilds() {
    TPIT11Sekcja::InitializeChilds();
    PIT11_PrzychodSPWiekEmerytalny = Pole<TPIT11_PrzychodSPWiekEmerytalny>(this, kPIT11Przychod);
    PIT11_Przychod50ProcKosztySPWiekEmerytalny =
        Pole<TPIT11_Przychod50ProcKosztySPWiekEmerytalny>(this, kR50);
    PIT11_KosztySPWiekEmerytalny = Pole<TPIT11_KosztySPWiekEmerytalny>(this, kPIT11Koszty);
    PIT11_Koszty50ProcSPWiekEmerytalny = Pole<TPIT11_Koszty50ProcSPWiekEmerytalny>(this, kK50);
    PIT11_DochodSPWiekEmerytalny = Pole<TPIT11_DochodSPWiekEmerytalny>(this, kPIT11Dochod);
    PIT11_DochodZwolnionySPWiekEmerytalny =
        Pole<TPIT11_DochodZwolnionySPWiekEmerytalny>(this, kPIT11DochodZwolniony);
    PIT11_ZaliczkaSPWiekEmerytalny = Pole<TPIT11_ZaliczkaSPWiekEmerytalny>(this, kPIT11Zaliczka);
    PIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny =
        Pole<TPIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny>(this);
    PIT11_RodzajStosKosztSPWiekEmerytalny = Pole<TPIT11_RodzajStosKosztSPWiekEmerytalny>(this);
}

// The rules of this section run in its calculation, which the check pass runs too. The calculation pass
// keeps no message, so there a rule reads its boxes as in the check (the links stay the same) but builds no
// message: the row message alone was built for every form on each second change of the cost kind.
void TPIT11_SPWiekEmerytalny::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    // True in the check pass. Each rule tests this flag after its box conditions, because && stops
    // at the first false operand: with the flag in front, the calculation pass would skip reading
    // the boxes and its links would differ from those of the check.
    const bool komunikaty = !GlobalSettings()->Calculation();
    TPIT11_SPWiekEmerytalnyKraj* k = PIT11 ? PIT11->PIT11_SPWiekEmerytalnyKraj : nullptr;
    // Ends everything, not just the sums: without the domestic section neither the derived income,
    // the advance rule nor the row default is handled.
    if (!k) return;
    TPFKwotowe *R = PIT11_PrzychodSPWiekEmerytalny, *R50 = PIT11_Przychod50ProcKosztySPWiekEmerytalny;
    // The totals are set before any rule looks at R or R50, so the rules below judge the current
    // sums. Without Uproszczony() both the sums and the missing-income rules are skipped, but the
    // derived income is still calculated.
    if (Uproszczony()) {
        UstawSume(R,
                  {k->PIT11_PrzychodSPWiekEmerytalnyKraj, k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne});
        UstawSume(R50, {k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj,
                        k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne});
        UstawSume(PIT11_KosztySPWiekEmerytalny, {k->PIT11_KosztySPUstawoweWiekEmerytalnyKraj,
                                                 k->PIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane});
        UstawSume(PIT11_Koszty50ProcSPWiekEmerytalny,
                  {k->PIT11_Koszty50ProcSPWiekEmerytalnyKraj,
                   k->PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane});
    }
    DochodA(R, R50, PIT11_KosztySPWiekEmerytalny, PIT11_Koszty50ProcSPWiekEmerytalny,
            PIT11_DochodSPWiekEmerytalny);
    if (Uproszczony()) {
        // Holds the two rules that look at one total at a time, shared by two branches below. Each
        // rule requires its own total to be empty, so calling it with both totals filled does
        // nothing. Capturing by reference is enough because it is called only within this block.
        auto brakR = [&] {
            if (!NiePuste(R) &&
                JakiesWyp({k->PIT11_KosztySPUstawoweWiekEmerytalnyKraj,
                           k->PIT11_KosztyImienneBiletySPWiekEmerytalnyKraj,
                           k->PIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane,
                           k->PIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane}) &&
                komunikaty)
                k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne->AddErr(
                    Komunikat(TUserMsgWeight::Low, true,
                              QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s.")),
                    {k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne->NumerPola(),
                     k->PIT11_PrzychodSPWiekEmerytalnyKraj->NumerPola()});
            // Example: R is 4000, R50 is empty and PIT11_Koszty50ProcSPWiekEmerytalnyKraj is 500.
            // The first rule passes because R is filled; this one reports on the Opodatkowne
            // income box and names that box first, then its partner.
            if (!NiePuste(R50) &&
                JakiesWyp({k->PIT11_Koszty50ProcSPWiekEmerytalnyKraj, k->PIT11_KosztyFaktSPWiekEmerytalnyKraj,
                           k->PIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane,
                           k->PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane}) &&
                komunikaty)
                k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne->AddErr(
                    Komunikat(TUserMsgWeight::Low, true,
                              QStringLiteral("Nie podano kwoty przychodu w poz %s lub/i w poz. %s.")),
                    {k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne->NumerPola(),
                     k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj->NumerPola()});
        };
        // Evaluated ahead of the branches, so the eight cost boxes are looked at on every path and
        // in both passes, even where the result is not used.
        const bool bezKosztow = !JakiesWyp(
            {k->PIT11_Koszty50ProcSPWiekEmerytalnyKraj, k->PIT11_KosztyFaktSPWiekEmerytalnyKraj,
             k->PIT11_KosztySPUstawoweWiekEmerytalnyKraj, k->PIT11_KosztyImienneBiletySPWiekEmerytalnyKraj,
             k->PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane,
             k->PIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane,
             k->PIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane,
             k->PIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane});
        // Three cases: some income is present, so each total is judged alone; no income but an
        // advance without any costs, which gets one message naming all four income boxes; anything
        // else, judged alone again. An advance of 100 with no other amount takes the middle case,
        // and adding any cost moves it to the last.
        if (NiePuste(R) || NiePuste(R50))
            brakR();
        else if (NiePuste(PIT11_ZaliczkaSPWiekEmerytalny) && bezKosztow) {
            // The flag is tested inside the branch and not in the else-if. As part of that
            // condition it would send the calculation pass on to brakR, which would then read
            // other boxes than the check does.
            if (komunikaty)
                k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne->AddErr(
                    Komunikat(
                        TUserMsgWeight::Low, true,
                        QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s "
                                       "lub/i w poz. %s .")),
                    {k->PIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne->NumerPola(),
                     k->PIT11_PrzychodSPWiekEmerytalnyKraj->NumerPola(),
                     k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne->NumerPola(),
                     k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj->NumerPola()});
        } else
            brakR();
    }
    TRodzajKosztowFakt50Procent* rk = PIT11_RodzajStosKosztSPWiekEmerytalny;
    TWierszNaFormKosztFakt* w = PIT11_WierszPrzychodKosztyZKosztamiFaktSPWiekEmerytalny;
    // Any of the six boxes, three kinds from each set, makes the cost kind relevant. This part
    // stands outside the Uproszczony() block, so it also applies where the sums are not formed.
    const bool pola50 =
        JakiesWyp({k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKraj,
                   k->PIT11_Koszty50ProcSPWiekEmerytalnyKraj, k->PIT11_KosztyFaktSPWiekEmerytalnyKraj,
                   k->PIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne,
                   k->PIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane,
                   k->PIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane});
    if (pola50 && rk->GetEmpty() && komunikaty)
        rk->AddErr(Komunikat(TUserMsgWeight::Low, false, kBrakRodzaju50Pojedynczy));
    // Sprawdz() is not part of this condition, unlike in the employment, under-26 and
    // author-rights checks. The message depends on the boxes and the current pass alone.
    if (pola50 && Wybrane(rk->Faktyczne) && w->GetEmpty() && komunikaty)
        w->AddErr(Komunikat(TUserMsgWeight::Low, true, kBrakWierszaPokrewne));
    if (!w->GetEmpty() && Wybrane(rk->Procentowe) && komunikaty)
        w->AddErr(Komunikat(TUserMsgWeight::Mid, false, kWierszPrzy50), {w->NumerPola(), rk->NumerPola()});
    // Called in both passes, without the komunikaty flag. It uses the totals set above, so it has
    // to stay below the sums.
    RegulaZaliczki(Sprawdz(), {R, R50}, PIT11_ZaliczkaSPWiekEmerytalny);
    // Comes last here, while the other sections call it first. The row rules above therefore see
    // the row box as it was before this call.
    DomyslnyWiersz(rk, rk->Faktyczne, rk->Procentowe, w);
}

// ---------------------------------------------------------------- author rights

void TPrAutor::InitializeChilds() {
    // Detail and totals are boxes of the same section, so the methods below need neither the PIT11
    // pointer nor a null test for a partner section. Each Kraj box is the sole source of the total
    // of the same name, apart from the actual costs, which have none.
    TPIT11Sekcja::InitializeChilds();
    PrzychodPrAutor = Pole<TPrzychodPrAutor>(this, kPIT11Przychod);
    PrzychodPrAutorKraj =
        Pole<TPrzychodPrAutorKraj>(this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    PrzychodZKoszt50ProcPrAutor = Pole<TPrzychodZKoszt50ProcPrAutor>(
        this, QStringLiteral(
                  "Przychód, do którego zastosowano koszty uzyskania przychodów na podstawie art. 22 ust. "
                  "9 pkt 1-3 ustawy"));
    PrzychodZKoszt50ProcPrAutorKraj = Pole<TPrzychodZKoszt50ProcPrAutorKraj>(
        this, QStringLiteral(
                  "Przychód, do którego zastosowano koszty uzyskania przychodów na podstawie art. 22 ust. "
                  "9 pkt 1-3 ustawy, uzyskany na terytorium RP"));
    Koszty50ProcPrAutor = Pole<TKoszty50ProcPrAutor>(
        this, QStringLiteral("Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy"));
    Koszty50ProcPrAutorKraj = Pole<TKoszty50ProcPrAutorKraj>(
        this,
        QStringLiteral("Koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy poniesione na "
                       "terytorium RP"));
    KosztyFaktPrAutorKraj = Pole<TKosztyFaktPrAutorKraj>(
        this, QStringLiteral("Koszty uzyskania przychodów faktycznie poniesione na terytorium RP"));
    RodzajStosKosztPrAutor = Pole<TRodzajStosKosztPrAutor>(this);
    WierszPrzychodKosztyZKosztamiFaktPrAutor = Pole<TWierszPrzychodKosztyZKosztamiFaktPrAutor>(this);
    DochodPrAutor = Pole<TDochodPrAutor>(this, kPIT11Dochod);
    ZaliczkaPrAutor = Pole<TZaliczkaPrAutor>(this, kPIT11Zaliczka);
}

void TPrAutor::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    DomyslnyWiersz(RodzajStosKosztPrAutor, RodzajStosKosztPrAutor->Faktyczne,
                   RodzajStosKosztPrAutor->Procentowe, WierszPrzychodKosztyZKosztamiFaktPrAutor);
    // Each total copies one domestic box through the same helper that the other sections use for
    // longer lists. Without Uproszczony() the totals are not set here and can differ from the
    // domestic amounts, which the income rule in DoCheckErrors takes into account.
    if (Uproszczony()) {
        UstawSume(PrzychodPrAutor, {PrzychodPrAutorKraj});
        UstawSume(PrzychodZKoszt50ProcPrAutor, {PrzychodZKoszt50ProcPrAutorKraj});
        UstawSume(Koszty50ProcPrAutor, {Koszty50ProcPrAutorKraj});
    }
    // The null stands for the ordinary costs, a box this section does not have. The other
    // arguments keep the order used by the employment sections.
    DochodA(PrzychodPrAutor, PrzychodZKoszt50ProcPrAutor, nullptr, Koszty50ProcPrAutor, DochodPrAutor);
}

void TPrAutor::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    const QString jeden = QStringLiteral("Nie podano kwoty przychodu w poz. %s.");
    if (Sprawdz()) {
        // An advance alone, without income or costs, names both domestic income boxes. No else is
        // needed before the next rule: this one requires the two cost boxes to be empty and the
        // next one requires at least one to be filled, so they cannot both report.
        if (!NiePuste(PrzychodPrAutor) && !NiePuste(PrzychodZKoszt50ProcPrAutor) && Uproszczony() &&
            NiePuste(ZaliczkaPrAutor) && !JakiesWyp({Koszty50ProcPrAutorKraj, KosztyFaktPrAutorKraj}))
            PrzychodPrAutorKraj->AddErr(
                Komunikat(TUserMsgWeight::Low, false,
                          QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s.")),
                {PrzychodPrAutorKraj->NumerPola(), PrzychodZKoszt50ProcPrAutorKraj->NumerPola()});
        // The last condition means that PrzychodPrAutor is filled or Uproszczony() holds. Example
        // without Uproszczony(): a cost of 50 with both income totals empty gives no message, but
        // with 1000 in PrzychodPrAutor the same cost is reported as lacking its own income.
        if (!NiePuste(PrzychodZKoszt50ProcPrAutor) &&
            JakiesWyp({Koszty50ProcPrAutorKraj, KosztyFaktPrAutorKraj}) &&
            !(!NiePuste(PrzychodPrAutor) && !Uproszczony()))
            PrzychodZKoszt50ProcPrAutorKraj->AddErr(Komunikat(TUserMsgWeight::Low, false, jeden),
                                                    {PrzychodZKoszt50ProcPrAutorKraj->NumerPola()});
    }
    // Compares one domestic income with one domestic cost, as in the under-26 section, and again
    // passes the same income box as the last argument.
    if (Uproszczony() && Sprawdz() && NiePuste(Koszty50ProcPrAutorKraj))
        Limit50Proc({PrzychodZKoszt50ProcPrAutorKraj}, {Koszty50ProcPrAutorKraj}, Koszty50ProcPrAutorKraj,
                    PrzychodZKoszt50ProcPrAutorKraj);
    // Reads the domestic boxes, not the totals, so an amount present only in a total does not
    // raise the cost-kind question.
    const bool pola50 =
        JakiesWyp({PrzychodZKoszt50ProcPrAutorKraj, Koszty50ProcPrAutorKraj, KosztyFaktPrAutorKraj});
    TRodzajKosztowFakt50Procent* rk = RodzajStosKosztPrAutor;
    TWierszNaFormKosztFakt* w = WierszPrzychodKosztyZKosztamiFaktPrAutor;
    if (pola50 && rk->GetEmpty())
        rk->AddErr(Komunikat(TUserMsgWeight::Low, false, FormatUserMsgText(kBrakRodzaju50, {})));
    // Asks about the row for author rights and so does not use the related-rights text of the
    // employment sections. It stays silent until Faktyczne is chosen.
    if (Sprawdz() && pola50 && Wybrane(rk->Faktyczne) && w->GetEmpty())
        w->AddErr(Komunikat(
            TUserMsgWeight::Low, false,
            QStringLiteral("Nie określono gdzie wpisać na zeznaniu kwotę przychodów i kosztów z praw "
                           "autorskich.")));
    if (!w->GetEmpty() && Wybrane(rk->Procentowe))
        w->AddErr(Komunikat(TUserMsgWeight::Mid, false, kWierszPrzy50), {w->NumerPola(), rk->NumerPola()});
    // Uses the totals, not the Kraj boxes, so income stated without the domestic detail still
    // counts beside the advance.
    RegulaZaliczki(Sprawdz(), {PrzychodPrAutor, PrzychodZKoszt50ProcPrAutor}, ZaliczkaPrAutor);
}

} // namespace Ex2022::uPIT11
