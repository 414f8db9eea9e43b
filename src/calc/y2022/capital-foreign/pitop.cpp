// The PIT-OP statement: its tree and the checks of parts C and D.

#include "calc/y2022/capital-foreign/pitop.h"

#include "calc/framework/form_registry.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_new.h"

using Ex2022::kPodpisPapierowyPodatnika;

namespace pitop_cpp {

using Ex2022::Komunikat;

// Climbs from a box to the statement that holds it; the result may be null, so the caller tests it
// before use.
TPITOP* FormaOP(TFormNode* p) {
    return p->GetContextClass<TPITOP>();
}

class TPITOP_US : public Ex2022::UPITClassesNew::TUrzadSkarbowy {
public:
    using Ex2022::UPITClassesNew::TUrzadSkarbowy::TUrzadSkarbowy;
    // Replaces the check of the shared tax-office box.
    void DoCheckErrors() override {
        // Calls the check of the plain text base directly, so the one that TUrzadSkarbowy adds is
        // skipped; calling the direct parent would bring it back.
        TPFTekst240::DoCheckErrors();
        if (GetEmpty() && GetIsCheckAllErrors() && Ex2022::KomunikatyIdentyfikacyjne(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano urzędu skarbowego.")));
    }
};

class TPITOP_PodpisPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};

// The mark of part D, which excludes part C. Both parts empty gives the low finding, and just in a
// full check, as the user may still be filling the form in. Both filled gives the high finding in
// a partial check too.
class TPITOP_WycofanieZgody : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        TPITOP* f = FormaOP(this);
        if (!f) return;
        const bool c = f->CzescCWypelniona();
        if (GetEmpty() && !c && GetIsCheckAllErrors())
            AddErr(errLow, Komunikat(QStringLiteral("Nie wypełniono jednej z części C i D.")));
        if (!GetEmpty() && c)
            AddErr(errHigh,
                   Komunikat(QStringLiteral("W przypadku wypełnienia części C nie wypełnia się części D.")));
    }
};

class TPITOP_InneInformacje : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITOP_OsobaReprezent : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

} // namespace pitop_cpp

void TPITOP_DaneOPP::DoCheckErrors() {
    TOPP::DoCheckErrors();
    auto* f = GetContextClass<TPITOP>();
    // Once the withdrawal is marked, part C should be empty, and the mark itself reports the
    // clash, so the missing number is not asked for as well.
    if (!f || !GetIsCheckAllErrors() || !f->PITOP_WycofanieZgody->GetEmpty() || NiePuste(KRSOPP)) return;
    if (NiePuste(KRSOPP->NazwaOPP) || NiePuste(CelSzczegolowyOPP) || NiePuste(PrzekazanieOPPDanych) ||
        NiePuste(f->PITOP_InneInformacje))
        KRSOPP->AddErr(errLow, Ex2022::Komunikat(QStringLiteral("Nie podano numeru KRS.")));
}

// The test for a missing KRS number repeats these boxes except the number itself, so a box added
// to part C belongs in both places. With a name alone, part C counts as filled: the mark of part D
// stays quiet and the number gets a finding.
bool TPITOP::CzescCWypelniona() {
    return NiePuste(DaneOPP->KRSOPP) || NiePuste(DaneOPP->KRSOPP->NazwaOPP) ||
           NiePuste(DaneOPP->CelSzczegolowyOPP) || NiePuste(DaneOPP->PrzekazanieOPPDanych) ||
           NiePuste(PITOP_InneInformacje);
}

// The checks read DaneOPP, PITOP_InneInformacje and PITOP_WycofanieZgody without a null test, so
// these have to be created here before a check runs.
void TPITOP::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    using namespace Ex2022::UPITClassesNew;
    DaneIdentOsFiz = CreateObj<TDaneIdentOsFiz>(this);
    NrDokumentu = CreateObj<TNrDokumentu>(this, QStringLiteral("Nr dokumentu"));
    RokPodatkowy = CreateObj<TRokPodatkowy>(this, QStringLiteral("Rok"));
    UrzadSkarbowy = CreateObj<pitop_cpp::TPITOP_US>(
        this, QStringLiteral("Urząd skarbowy, do którego jest adresowane oświadczenie"));
    DaneOPP = CreateObj<TPITOP_DaneOPP>(this);
    PITOP_InneInformacje =
        CreateObj<pitop_cpp::TPITOP_InneInformacje>(this, QStringLiteral("Informacje dodatkowe"));
    PITOP_PodpisPodatnika = CreateObj<pitop_cpp::TPITOP_PodpisPodatnika>(this);
    PITOP_OsobaReprezent = CreateObj<pitop_cpp::TPITOP_OsobaReprezent>(
        this, QStringLiteral("Imię i nazwisko oraz podpis osoby reprezentującej podatnika"));
    PITOP_WycofanieZgody =
        CreateObj<pitop_cpp::TPITOP_WycofanieZgody>(this, QStringLiteral("Wycofanie zgody"));
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this);
}

void RejestrujKlasyPITOP() {
    RegisterFormClass<TPITOP>(QStringLiteral("TPITOP"));
}
