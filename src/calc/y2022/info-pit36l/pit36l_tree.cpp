// The PIT-36L tree: InitializeChilds builds the form part by part in creation order (node numbers and
// the saved order follow it); this file holds the header and the information part.

#include "calc/framework/amount_boxes.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/number_boxes.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/annexes/pitds.h"
#include "calc/y2022/annexes/pitip.h"
#include "calc/y2022/annexes/pitmit.h"
#include "calc/y2022/annexes/pitnzi.h"
#include "calc/y2022/annexes/pitpm.h"
#include "calc/y2022/annexes/pitse.h"
#include "calc/y2022/annexes/pitwz.h"
#include "calc/y2022/capital-foreign/pitzg.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/result_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_boxes.h"
#include "calc/y2022/info-pit36l/pit36l_calc.h"
#include "calc/y2022/pito/pito_list.h"

namespace Ex2022::uPIT36L {

// The form-specific IBAN box takes all its behaviour from the shared block, and TPolitykaPIT36L as
// template argument ties that block to this form. The alias and the inherited constructors have to
// use one name: Baza::Baza names the constructors only because both parts match, so renaming the
// alias in one place stops the class from compiling. The other boxes built on UBlokiRyczaltu
// templates follow the same pattern.
class TPIT36L_NumerIBAN : public UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TNumerIBANT<TPolitykaPIT36L>;
    using Baza::Baza;
};

// Adds nothing to the shared SWIFT block. A rule written in the template applies wherever the
// template is instantiated, so a rule meant for PIT-36L alone belongs in an override here.
class TPIT36L_KodSWIFT : public UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TKodSWIFTT<TPolitykaPIT36L>;
    using Baza::Baza;
};

// Of the yes/no boxes in the header, this is the one with both a calculation and a check, so a
// recalculation may touch it as well as the user. The tax year's addition under art. 44 ust. 7f
// depends on an exemption used in one of the five preceding years; that earlier year is held by
// TPIT36L_RokZwolnieniaArt44Ust7a.
class TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    // The base step runs first, so the form's rule works on a box the generic code has already
    // processed and has the last word on its value. The DoCalculate overrides here keep this
    // order; swapping the calls would let the base undo what the rule set.
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f(this);
    }
    // The generic check runs before the form's own, so both can report on the same box. Dropping
    // the base call would lose the generic errors without any sign of it.
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f(this);
    }
};

// Has a check but no calculation: the claim for a refund is a statement by the taxpayer, and this
// class never sets it.
class TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea(this);
    }
};

// Holds the year that goes with the art. 44 ust. 7a exemption. The rules for the year and for the
// related tick box are separate functions in pit36l_calc, so a change to one usually needs a look
// at the other.
class TPIT36L_RokZwolnieniaArt44Ust7a : public UPITClasses::TABSRok {
public:
    using UPITClasses::TABSRok::TABSRok;
    void DoCheckErrors() override {
        UPITClasses::TABSRok::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_RokZwolnieniaArt44Ust7a(this);
    }
    // Clears the result mark after the base step, so that a mark set by the base does not survive.
    // The year then counts as something the user enters, not as an outcome of the calculation.
    // Clearing it earlier, for instance in the constructor, would leave the base free to set it
    // again on the next pass.
    void AfterCalculate() override {
        UPITClasses::TABSRok::AfterCalculate();
        SetIsResultField(false);
    }
};

// A plain statement with no rule of its own; the separate type gives the form's member a distinct
// class to which a check can later be added without touching other boxes.
class TPIT36L_ZlozylSprawozdAPAP : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybMetUstalDatPowstPrzychArt14Ust1j : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybMetUstalRoznKursArt14bUst2 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// The counterpart of TPIT36L_WybMetUstalRoznKursArt14bUst2: one box adopts the exchange-difference
// method of art. 14b ust. 2, the other gives it up. The check hangs on this box and not on the one
// that adopts the method.
class TPIT36L_RezygnZeStosUstalRoznKursArt14bUst2 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_RezygnZeStosUstalRoznKursArt14bUst2(this);
    }
};

class TPIT36L_WybProwadzKsiagRachArt24aUst5 : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

class TPIT36L_WybrKwartSposWplacZalArt44Ust3h : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};

// The simplified form of advance payments under art. 44 ust. 6b carries a check, while the
// quarterly choice under ust. 3h just above has none, so a rule touching both boxes is to be
// looked for from this side.
class TPIT36L_WybWplacZalFormUproszczonArt44Ust6b : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_WybWplacZalFormUproszczonArt44Ust6b(this);
    }
};

// Although this is a free text box, it has a calculation step, so its content can depend on other
// parts of the form. Anything typed here has to be considered together with
// Oblicz_PIT36L_InneInformacje.
class TPIT36L_InneInformacje : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCalculate() override {
        TPFTekst::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_InneInformacje(this);
    }
};

// First of twelve annex counters that share one shape: the base step, then a rule in pit36l_calc
// named after the annex, and a message for a count that disagrees. The classes differ just in the
// function they call, so a copied class with an unchanged call would compile and still show
// another annex's number.
class TPIT36L_IloscPITB : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITB(this);
    }
    // Returns the message for this box and decides nothing about when it is needed; that is up to
    // the base class, which calls this hook. The pointer is passed on exactly as the Rozne_
    // function gives it.
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITB(this); }
};

class TPIT36L_IloscPITZ : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITZ(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITZ(this); }
};

class TPIT36L_IloscPITWZ : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITWZ(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITWZ(this); }
};

class TPIT36L_IloscPITSE : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITSE(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITSE(this); }
};

class TPIT36L_IloscPITZG : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITZG(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITZG(this); }
};

class TPIT36L_IloscPITBR : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITBR(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITBR(this); }
};

class TPIT36L_IloscPITDS : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITDS(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITDS(this); }
};

class TPIT36L_IloscPITMIT : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITMIT(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITMIT(this); }
};

class TPIT36L_IloscPITIP : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITIP(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITIP(this); }
};

class TPIT36L_IloscPITPM : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITPM(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITPM(this); }
};

class TPIT36L_IloscPITO : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITO(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITO(this); }
};

// Last of the counters. A further annex needs the same set of pieces: a counter class, its Oblicz_
// and Rozne_ functions, a creation call in UtworzInformacje and a list that holds the annexes
// themselves.
class TPIT36L_IloscPITNZI : public TABSLiczba {
public:
    using TABSLiczba::TABSLiczba;
    void DoCalculate() override {
        TABSLiczba::DoCalculate();
        pit36l_calc::Oblicz_PIT36L_IloscPITNZI(this);
    }
    TError* ValueNotEqualMessage() override { return pit36l_calc::Rozne_PIT36L_IloscPITNZI(this); }
};

// Extends the shared account-holder block with a tick box for copying the filer's name. The form
// reaches that tick box through PIT36L_ppPosiadaczRachunkuPrzepisz, bound by position in
// UtworzInformacje.
class TPIT36L_PosiadaczRachunku : public UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TPosiadaczRachunkuT<TPolitykaPIT36L>;
    using Baza::Baza;

protected:
    void InitializeChilds() override {
        Baza::InitializeChilds();
        // The tick box is created after the base children. UtworzInformacje looks it up at index
        // 0, which holds as long as the base step adds no child ahead of it. The condition that
        // the filer is the sole holder is given to the user in the caption.
        CreateObj<TPFLogiczne>(
            this, QStringLiteral("Przepisz imię i nazwisko składającego\r\nUwaga: tę opcję można wybrać "
                                 "tylko wtedy gdy składający jest jedynym posiadaczem rachunku."));
    }
};

class TPIT36L_KrajSiedzibyBankuOddz : public UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TKrajSiedzibyBankuT<TPolitykaPIT36L>;
    using Baza::Baza;
};

// A grouping node with no value rule of its own: it puts the two parts of the account number under
// one caption.
class TPIT36L_PelnyNumerRach : public TFormNode {
public:
    using TFormNode::TFormNode;

protected:
    void InitializeChilds() override {
        TFormNode::InitializeChilds();
        // The IBAN must stay first and the SWIFT code second, because the form binds its members
        // to indexes 0 and 1. Swapping the two lines would point each member at the other's box.
        CreateObj<TPIT36L_NumerIBAN>(this, QStringLiteral("Numer IBAN"));
        CreateObj<TPIT36L_KodSWIFT>(this, QStringLiteral("Kod SWIFT"));
    }
};

class TPIT36L_WalutaProwadzonRachun : public UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT36L> {
public:
    using Baza = UBlokiRyczaltu::TWalutaRachunkuT<TPolitykaPIT36L>;
    using Baza::Baza;
};

// The signature has a check of its own, unlike the representative's name below, which is accepted
// with the generic text checks alone.
class TPIT36L_PodpisPodatnika : public TPFTekst240 {
public:
    using TPFTekst240::TPFTekst240;
    void DoCheckErrors() override {
        TPFTekst240::DoCheckErrors();
        pit36l_calc::Sprawdz_PIT36L_PodpisPodatnika(this);
    }
};

class TPIT36L_ImieINazwiskoPelnomocnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

void TPIT36L::InitializeChilds() {
    // The base form's nodes come first. Calling this later would put them behind the PIT-36L boxes
    // and shift the numbering of everything after them.
    TFormularzKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT-36L"));
    SetVersion(QStringLiteral("15"));
    // Parts are added strictly in this sequence. A box inserted in the header moves the numbers of
    // all nodes created after it, while one added at the very end leaves the earlier numbers
    // alone.
    UtworzNaglowek();
    UtworzDochody();
    UtworzOdliczenia();
    UtworzPodatek();
    UtworzInformacje();
    UtworzMiesieczneWplaty();
    UtworzKorektyStratIPodstawy();
    UtworzUlgiIOdliczenia();
    // The footer data is created after all the visible parts and before the final lists, so its
    // place in the numbering depends on both neighbours.
    IdDaneDoStopk = CreateObj<UPITClasses::TIdDaneDoStopk>(this);
    UtworzListyNiewypelnianych();
}

// The header: the variant, year, tax office, purpose, identification and the taxpayer's choices.
void TPIT36L::UtworzNaglowek() {
    CzymJestem = CreateObj<TPIT36L_CzymJestem>(this);
    // Uses a child of the node created one line earlier, so CreateObj must have built the children
    // by the time it returns. The Przypisz calls further down rely on the same thing.
    CzymJestem->JestemPIT36L->SetValue(true);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    PIT36L_Rok = CreateObj<TPIT36L_Rok>(this, QStringLiteral("Rok"));
    // Makes the year mandatory on this instance; the requirement is set here and not inside the
    // class.
    PIT36L_Rok->SetRequired(true);
    UrzadSkarbowy = CreateObj<TPIT36L_UrzadSkarbowy>(
        this, QStringLiteral("Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku "
                             "podatkowego, a gdy zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało "
                             "przed tym dniem - według ostatniego miejsca zamieszkania na jej terytorium; "
                             "urząd skarbowy właściwy w sprawach opodatkowania osób zagranicznych)"));
    CelZlozenia =
        CreateObj<UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia formularza"));
    RodzajKorekty = CreateObj<UPITClasses::TRodzajKorekty>(this, QStringLiteral("Rodzaj korekty"));
    UtworzDaneIdentyfikacyjne(QStringLiteral("Dane identyfikacyjne"));
    PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f = CreateObj<TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f>(
        this, QStringLiteral(
                  "podatnik korzystał w jednym z pięciu lat poprzedzających rok, za który składane jest "
                  "zeznanie, ze zwolnienia na podstawie art. 44 ust. 7a ustawy i w roku podatkowym, za który "
                  "składane jest zeznanie, dokonuje doliczenia na podstawie art. 44 ust. 7f ustawy"));
    PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea = CreateObj<TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea>(
        this, QStringLiteral(
                  "podatnik występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy"));
    // Created after the art. 26ea box, although it belongs with the art. 44 ust. 7a statement two
    // boxes earlier. Moving it next to its partner would renumber the nodes.
    PIT36L_RokZwolnieniaArt44Ust7a = CreateObj<TPIT36L_RokZwolnieniaArt44Ust7a>(
        this, QStringLiteral(
                  "Rok (w którym podatnik korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy)"));
    PIT36L_ZlozylSprawozdAPAP = CreateObj<TPIT36L_ZlozylSprawozdAPAP>(
        this,
        QStringLiteral("podatnik złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P"));
    PIT36L_WybMetUstalDatPowstPrzychArt14Ust1j = CreateObj<TPIT36L_WybMetUstalDatPowstPrzychArt14Ust1j>(
        this, QStringLiteral("podatnik wybrał metodę ustalania daty powstawania przychodów na podstawie art. "
                             "14 ust. 1j ustawy"));
    PIT36L_WybMetUstalRoznKursArt14bUst2 = CreateObj<TPIT36L_WybMetUstalRoznKursArt14bUst2>(
        this,
        QStringLiteral(
            "podatnik wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy"));
    PIT36L_RezygnZeStosUstalRoznKursArt14bUst2 = CreateObj<TPIT36L_RezygnZeStosUstalRoznKursArt14bUst2>(
        this, QStringLiteral("podatnik rezygnuje ze stosowania metody ustalania różnic kursowych, o której "
                             "mowa w art. 14b ust. 2 ustawy"));
    PIT36L_WybProwadzKsiagRachArt24aUst5 = CreateObj<TPIT36L_WybProwadzKsiagRachArt24aUst5>(
        this,
        QStringLiteral("podatnik wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy"));
    PIT36L_WybrKwartSposWplacZalArt44Ust3h = CreateObj<TPIT36L_WybrKwartSposWplacZalArt44Ust3h>(
        this, QStringLiteral(
                  "podatnik wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3h ustawy"));
    PIT36L_WybWplacZalFormUproszczonArt44Ust6b = CreateObj<TPIT36L_WybWplacZalFormUproszczonArt44Ust6b>(
        this,
        QStringLiteral(
            "podatnik wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy"));
}

// OPP, additional information, annex counts, the refund account, the signatures and the annex lists.
void TPIT36L::UtworzInformacje() {
    // The 1,5% in the caption is display text: a tax due of 10 000 zł corresponds to 150 zł, but
    // editing the caption changes no calculation.
    OPP = CreateObj<TOPP>(
        this,
        QStringLiteral(
            "Wniosek o przekazanie 1,5% podatku należnego na rzecz organizacji pożytku publicznego (OPP)"));
    PIT36L_InneInformacje = CreateObj<TPIT36L_InneInformacje>(
        this,
        QStringLiteral("... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)"));
    // The counters are created before the annex lists below. While this block runs the list
    // members are not yet assigned, so nothing done during construction of a counter may reach for
    // its list.
    PIT36L_IloscPITB =
        CreateObj<TPIT36L_IloscPITB>(this, QStringLiteral("PIT/B ... należy podać liczbę załączników"));
    PIT36L_IloscPITZ =
        CreateObj<TPIT36L_IloscPITZ>(this, QStringLiteral("PIT/Z ... należy podać liczbę załączników"));
    PIT36L_IloscPITWZ =
        CreateObj<TPIT36L_IloscPITWZ>(this, QStringLiteral("PIT/WZ ... należy podać liczbę załączników"));
    PIT36L_IloscPITSE =
        CreateObj<TPIT36L_IloscPITSE>(this, QStringLiteral("PIT/SE ... należy podać liczbę załączników"));
    PIT36L_IloscPITZG =
        CreateObj<TPIT36L_IloscPITZG>(this, QStringLiteral("PIT/ZG ... należy podać liczbę załączników"));
    PIT36L_IloscPITBR =
        CreateObj<TPIT36L_IloscPITBR>(this, QStringLiteral("PIT/BR\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITDS =
        CreateObj<TPIT36L_IloscPITDS>(this, QStringLiteral("PIT/DS\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITMIT = CreateObj<TPIT36L_IloscPITMIT>(
        this, QStringLiteral("PIT/MIT\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITIP =
        CreateObj<TPIT36L_IloscPITIP>(this, QStringLiteral("PIT/IP\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITPM =
        CreateObj<TPIT36L_IloscPITPM>(this, QStringLiteral("PIT/PM\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITO =
        CreateObj<TPIT36L_IloscPITO>(this, QStringLiteral("PIT/O\r\n... należy podać liczbę załączników"));
    PIT36L_IloscPITNZI = CreateObj<TPIT36L_IloscPITNZI>(
        this, QStringLiteral("PIT/NZI\r\n... należy podać liczbę załączników"));
    PIT36L_PosiadaczRachunku =
        CreateObj<TPIT36L_PosiadaczRachunku>(this, QStringLiteral("Posiadacz rachunku"));
    // Fills the member with the child at position 0 of the holder box. This has to follow the
    // creation of the parent, since the child comes into being with it.
    Przypisz(PIT36L_ppPosiadaczRachunkuPrzepisz, PIT36L_PosiadaczRachunku, 0);
    PIT36L_KrajSiedzibyBankuOddz =
        CreateObj<TPIT36L_KrajSiedzibyBankuOddz>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    PIT36L_PelnyNumerRach = CreateObj<TPIT36L_PelnyNumerRach>(this, QStringLiteral("Pełny numer rachunku"));
    // Indexes repeat the order in TPIT36L_PelnyNumerRach::InitializeChilds; the two places have to
    // be changed together.
    Przypisz(PIT36L_NumerIBAN, PIT36L_PelnyNumerRach, 0);
    Przypisz(PIT36L_KodSWIFT, PIT36L_PelnyNumerRach, 1);
    PIT36L_WalutaProwadzonRachun = CreateObj<TPIT36L_WalutaProwadzonRachun>(
        this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
    PIT36L_PodpisPodatnika = CreateObj<TPIT36L_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    PIT36L_ImieINazwiskoPelnomocnika = CreateObj<TPIT36L_ImieINazwiskoPelnomocnika>(
        this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    // The lists for PIT/B, PIT/Z, PIT/ZG and PIT/O receive the person data from GetKogoDane(); the
    // remaining annex lists below are built without it. The order here differs from that of the
    // counters, so pair the two by annex name and not by position.
    PIT36L_RycoB = CreateObj<TPIT36L_RycoB>(this, GetKogoDane(), true, QStringLiteral("PIT/B"), true);
    PIT36L_RycoZ = CreateObj<TPIT36L_RycoZ>(this, GetKogoDane(), true, QStringLiteral("PIT/Z"), true);
    PIT36L_RycoZG = CreateObj<TRycoZG>(this, GetKogoDane(), true, QStringLiteral("PIT/ZG"), true);
    PIT36L_RycoO = CreateObj<TRycoO>(this, GetKogoDane(), true, QString(), true);
    // This list and USPWy below have no counter among the boxes above, unlike the twelve PIT annex
    // lists around them.
    ORDZUy = CreateObj<TORDZUy>(this, QString());
    USPWy = CreateObj<TUSPWy>(this, QStringLiteral("USPWy"));
    PIT36L_RycoDS = CreateObj<TRycoDS>(this, QStringLiteral("PIT/DS"));
    PIT36L_RycoBR = CreateObj<TPIT36L_RycoBR>(this, QStringLiteral("PIT/BR"));
    PIT36L_RycoMIT = CreateObj<TRycoMIT>(this, QStringLiteral("PIT/MIT"));
    PIT36L_RycoNZI = CreateObj<TRycoNZI>(this, QStringLiteral("PIT/NZI"));
    PIT36L_RycoPM = CreateObj<TRycoPM>(this, QStringLiteral("PIT/PM"));
    PIT36L_RycoIP = CreateObj<TRycoIP>(this, QStringLiteral("PIT/IP"));
    PIT36L_RycoSE = CreateObj<TRycoSE>(this, QStringLiteral("PIT/SE"));
    PIT36L_RycoWZ = CreateObj<TRycoWZ>(this, QStringLiteral("PIT/WZ"));
}

} // namespace Ex2022::uPIT36L
