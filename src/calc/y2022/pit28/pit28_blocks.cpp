// The blocks the PIT-28 form builds itself: identification, variant, year, office, filing purpose, the
// spouse block of the PIT/D, the signature, the card and footer boxes.

#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/opp_share.h"
#include "calc/y2022/formset/owner_account.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"
#include "calc/y2022/pit28/pit28_boxes.h"
#include "calc/y2022/pit28/pit28a.h"
#include "calc/y2022/pit28/pit28b.h"

namespace Ex2022::uPIT28 {

// Supplies the boxes that the PIT-28 form makes for its general blocks and the checks particular
// to them. Each Utworz_ method creates one block under the form and keeps it in a member, through
// which other code reaches it. The spouse boxes hold no link to the form: during checks they look
// it up with F28 and compare themselves with the choice made in PIT28_ZalacznikPITDDolacza. Most
// of these checks are dropped for the S variant. A last function registers the form and its two
// annexes by class name.
class TPIT28_Rok : public UPITClasses::TRok {
public:
    using UPITClasses::TRok::TRok;
    int32_t Min() override { return 0; }
};

class TPIT28_UrzadSkarbowy : public UPITClasses::TUrzadSkarbowy {
public:
    using UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override {
        // The checks of the base class stay in force; the list check only adds to them.
        UPITClasses::TUrzadSkarbowy::DoCheckErrors();
        ErrIfNumerOnList0010978(this);
    }
};

namespace pit28_blocks_cpp {
// The spouse's PIT/D is declared on a PIT-28.
bool PITDMalzonka(TFormNode* pBox, TPIT28*& f) {
    // The form is handed back through f even when the answer is false, because KomunikatyMalzonka
    // needs it to tell "no form" from "no spouse".
    f = F28(pBox);
    // The choice box is tested for null first, so this also works on a form where that box has not
    // been made yet.
    return f && f->PIT28_ZalacznikPITDDolacza && f->PIT28_ZalacznikPITDDolacza->Malzonek->GetValue();
}
// The rule shared by the spouse boxes: filled when the spouse's PIT/D is declared, empty when it
// is not. Either breach gives a low-level message, and only during a full check of a form that is
// not the S variant.
void KomunikatyMalzonka(TPoleFormularza* pBox, const QString& pBrak, const QString& pNiepotrzebnie) {
    TPIT28* f = nullptr;
    const bool malzonek = PITDMalzonka(pBox, f);
    if (!f || f->GetSTypeFormul() || !pBox->GetIsCheckAllErrors()) return;
    if (malzonek && pBox->GetEmpty())
        pBox->AddErr(errLow, Komunikat(pBrak));
    else if (!malzonek && !pBox->GetEmpty())
        pBox->AddErr(errLow, Komunikat(pNiepotrzebnie));
}
} // namespace pit28_blocks_cpp

using namespace pit28_blocks_cpp;

class TPIT28_ppNumerIDMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // In the S variant neither the format nor the presence of the identifier is checked.
        if (S28(this)) return;
        const QString t = GetAsText();
        // One matching format is enough. An empty box is passed over here, because whether it may
        // be empty depends on the declared PIT/D and is decided by the call below.
        if (!GetEmpty() && !CheckPESEL(t) && !CheckNIP(t))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "Identyfikator podatkowy wpisany w poz. %s nie został rozpoznany jako NIP "
                       "lub numer PESEL.")),
                   {NumerPola()});
        KomunikatyMalzonka(this, QStringLiteral("Nie podano identyfikatora podatkowego małżonka."),
                           QStringLiteral("Niepotrzebnie podano identyfikator podatkowy małżonka."));
    }
};
class TPIT28_ppImieNazwiskoMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        KomunikatyMalzonka(this, QStringLiteral("Nie podano nazwiska i imienia małżonka."),
                           QStringLiteral("Niepotrzebnie podano nazwisko i imię małżonka."));
    }
};
class TPIT28_ppUSMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        KomunikatyMalzonka(
            this, QStringLiteral("Nie podano urzędu, do którego został złożony załącznik PIT/D."),
            QStringLiteral("Niepotrzebnie podano urząd, do którego został złożony załącznik PIT/D."));
    }
};
// Groups the three spouse boxes under one caption. No member points to them; they exist only as
// children of this node, and each checks itself.
class TPIT28_InforOZalacznikachDaneMalzonka : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    void InitializeChilds() override {
        TPFTekst::InitializeChilds();
        CreateObj<TPIT28_ppNumerIDMalzonka>(this, QStringLiteral("Identyfikator podatkowy małżonka"));
        CreateObj<TPIT28_ppImieNazwiskoMalzonka>(this, QStringLiteral("Nazwisko i imię małżonka"));
        CreateObj<TPIT28_ppUSMalzonka>(this,
                                       QStringLiteral("Urząd, do którego został złożony załącznik PIT/D"));
    }
};

class TPIT28_PodpisPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // Outside the S variant this box is expected to stay empty, so the message comes when
        // something is entered, not when it is missing.
        if (!GetEmpty() && !S28(this)) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};

// The caption passed in is not used; the block has a fixed one. GetKogoDane ties the block to the
// person the form belongs to.
void TPIT28::Utworz_DaneIdentyfikacyjneIAdres(const QString&) {
    DaneIdentyfikacyjneIAdres = CreateObj<TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The number box is a child of the block, so these settings have to follow its creation. Both
    // kinds of identifier are switched on.
    DaneIdentyfikacyjneIAdres->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjneIAdres->NrIdent->SetPESELEnabled(true);
}
void TPIT28::Utworz_CzymJestem(const QString&) {
    CzymJestem = CreateObj<TPIT28_CzymJestem>(this);
    // A new form starts as the ordinary PIT-28. Clearing the form does not touch this choice, so
    // the value set here lasts until the variant is changed on purpose.
    CzymJestem->PIT28->SetValue(true);
}
void TPIT28::Utworz_NrDokumentu(const QString& pCaption) {
    NrDokumentu = CreateObj<TPFTekst>(this, pCaption);
}
void TPIT28::Utworz_PIT28_Rok(const QString& pCaption) {
    PIT28_Rok = CreateObj<TPIT28_Rok>(this, pCaption);
    PIT28_Rok->SetRequired(true);
}
void TPIT28::Utworz_UrzadSkarbowy(const QString& pCaption) {
    UrzadSkarbowy = CreateObj<TPIT28_UrzadSkarbowy>(this, pCaption);
}
void TPIT28::Utworz_CelZlozenia(const QString& pCaption) {
    CelZlozenia = CreateObj<UPITClasses::TCelZlozeniaFormularza>(this, pCaption);
}
void TPIT28::Utworz_RodzajKorekty(const QString& pCaption) {
    RodzajKorekty = CreateObj<UPITClasses::TRodzajKorekty>(this, pCaption);
}
void TPIT28::Utworz_OPP(const QString& pCaption) {
    OPP = CreateObj<TOPP>(this, pCaption);
}
// The choice made in this box decides whether the spouse boxes must be filled or left empty.
void TPIT28::Utworz_PIT28_ZalacznikPITDDolacza(const QString& pCaption) {
    PIT28_ZalacznikPITDDolacza = CreateObj<TPIT28_ZalacznikPITDDolacza>(this, pCaption);
}
void TPIT28::Utworz_PIT28_KodFormularzaDlaPITD(const QString& pCaption) {
    PIT28_KodFormularzaDlaPITD = CreateObj<TPIT28_KodFormularzaDlaPITD>(this, pCaption);
}
// Makes the block that brings its three spouse boxes with it, so they need no Utworz_ methods of
// their own.
void TPIT28::Utworz_PIT28_InforOZalacznikachDaneMalzonka(const QString& pCaption) {
    PIT28_InforOZalacznikachDaneMalzonka = CreateObj<TPIT28_InforOZalacznikachDaneMalzonka>(this, pCaption);
}
void TPIT28::Utworz_PIT28_PodpisPodatnika(const QString& pCaption) {
    PIT28_PodpisPodatnika = CreateObj<TPIT28_PodpisPodatnika>(this, pCaption);
}
void TPIT28::Utworz_PosiadaWaznKDR(const QString& pCaption) {
    PosiadaWaznKDR = CreateObj<UPITClasses::TPosiadaWaznKDR>(this, pCaption);
}
void TPIT28::Utworz_PIT28_WybrKwartOplacRyczalArt21Ust1a(const QString& pCaption) {
    PIT28_WybrKwartOplacRyczalArt21Ust1a = CreateObj<TPFLogiczne>(this, pCaption);
}
void TPIT28::Utworz_PIT28_WybrMetodUstalDatPrzychArt14Ust1j(const QString& pCaption) {
    PIT28_WybrMetodUstalDatPrzychArt14Ust1j = CreateObj<TPFLogiczne>(this, pCaption);
}
// The caption passed in is ignored, and the box is created without one.
void TPIT28::Utworz_IdDaneDoStopk(const QString&) {
    IdDaneDoStopk = CreateObj<UPITClasses::TIdDaneDoStopk>(this);
}

} // namespace Ex2022::uPIT28

// Ties class names to types, so it has to run before a form is requested by name. The names of the
// two annexes equal the XML tags returned by TRyco28A and TRyco28B and should be changed only
// together with them.
void RejestrujKlasyPIT28() {
    RegisterFormClass<Ex2022::uPIT28::TPIT28>(QStringLiteral("TPIT28"));
    RegisterFormClass<Ex2022::uPIT28A::TPIT28A>(QStringLiteral("TPIT28A"));
    RegisterFormClass<Ex2022::uPIT28B::TPIT28B>(QStringLiteral("TPIT28B"));
}
