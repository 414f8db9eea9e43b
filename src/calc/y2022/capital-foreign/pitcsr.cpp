// PIT/CSR: its tree, the total of the costs capped at the business income, the heading marks and the
// boxes the struck-out variant leaves empty.

#include "calc/y2022/capital-foreign/pitcsr.h"

#include "calc/framework/form_registry.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/capital-foreign/pittp_recreate.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/formset/yes_no_boxes.h"

using Ex2022::kPodpisPapierowyPodatnika;

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TPoleLogiczneTakNie;

namespace pitcsr_cpp {
// Climbs from a box to the statement it belongs to. Some callers test the result for null; the
// totals and the signature box dereference it at once, so those may only be created somewhere
// below a TPITCSR.
TPITCSR* FormCSR(const TFormNode* p) {
    return p->GetContextClass<TPITCSR>();
}
} // namespace pitcsr_cpp

using pitcsr_cpp::FormCSR;

class TSkresleniePITCSR : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        // The shared check of the heading marks is started from this box alone. TSkresleniePITCSRS
        // has no such call, so one pass over the tree runs it once and not once per mark.
        if (TPITCSR* f = FormCSR(this)) f->SprawdzSkreslenia(this, QStringLiteral("PIT-CSR"));
    }
};
class TSkresleniePITCSRS : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
};
class TPITCSR_DaneIdentyfikacyjne : public Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej {
public:
    using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej::TDaneIdentyfikacyjneOsobyFizycznej;
};
class TPITCSR_RokPodatkowy : public Ex2022::UPITClasses::TRok_NowaAnaliza {
public:
    using Ex2022::UPITClasses::TRok_NowaAnaliza::TRok_NowaAnaliza;
};
class TPITCSR_UrzadSkarbowy : public Ex2022::UPITClasses::TUrzadSkarbowy {
public:
    using Ex2022::UPITClasses::TUrzadSkarbowy::TUrzadSkarbowy;
    void DoCheckErrors() override {
        Ex2022::UPITClasses::TUrzadSkarbowy::DoCheckErrors();
        ErrIfNumerOnList0010978(this);
    }
};
class TPITCSR_CelZlozenia : public Ex2022::UPITClasses::TCelZlozeniaFormularza {
public:
    using Ex2022::UPITClasses::TCelZlozeniaFormularza::TCelZlozeniaFormularza;
};
// This and the nine cost types after it add nothing to TKwota2Nieujemna. They are told apart by
// type only; the sum reaches them through the array PITCSR_Koszt, so a rule meant for one box can
// go into its class without touching the others.
class TPITCSR_KosztFinansKlubSport : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansStypendSport : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansImprezSport : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansInstytucKultur : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansDzialalnKultur : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztStypendia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansZatrudnOplatKsztalc : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansWynagrStudent : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztFinansStudiowDualnych : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITCSR_KosztWynagrPrzez6MiesZatrudAbsolw : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// The sum of the ten costs before the limit. It is a child of the capped total, which reads it
// together with the income.
class TPITCSR_SumaKosztArt26haPrzedLimit : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        // Empty and zero are kept apart. Costs of 1000.00 and 250.50 give 1250.50, a single box
        // holding 0.00 gives 0.00, and ten empty boxes give an empty total. The income check and
        // the capped total both test this emptiness, so a plain sum starting at zero would make
        // them treat an unused form as a filled one.
        bool jest = false;
        Currency s;
        for (TKwota2Nieujemna* k : FormCSR(this)->PITCSR_Koszt)
            if (!k->GetEmpty()) {
                jest = true;
                s = s + k->GetValue();
            }
        if (jest)
            SetValue(s);
        else
            SetEmpty(true);
    }
};

// The question whether the program should work out the business income itself. It hands the total
// before the limit and the income box to the shared routine, and the income box in turn passes
// this question to ObliczDochodDG.
class TPITCSR_CzyObliczDochodPozarolnDG : public TPoleLogiczneTakNie {
public:
    using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
    void DoCalculate() override {
        TPoleLogiczneTakNie::DoCalculate();
        if (TPITCSR* f = FormCSR(this))
            f->BrakOdpowiedziCzyObliczyc(this, f->PITCSR_SumaKosztArt26haPrzedLimit,
                                         f->PITCSR_DochodPozarolnDG);
    }
};

class TPITCSR_DochodPozarolnDG : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        if (TPITCSR* f = FormCSR(this))
            f->ObliczDochodDG(this, f->PITCSR_CzyObliczDochodPozarolnDG, true, true);
    }
    void DoCheckErrors() override {
        TKwota2Nieujemna::DoCheckErrors();
        // A missing income is reported only when all errors are being checked and the total before
        // the limit is filled. An income of 0.00 is not empty, so it raises no message here,
        // though it does cap the costs at zero.
        if (GetIsCheckAllErrors() && GetEmpty() &&
            !FormCSR(this)->PITCSR_SumaKosztArt26haPrzedLimit->GetEmpty())
            AddErr(errMid,
                   Komunikat(QStringLiteral("Nie podano dochodu z pozarolniczej działalności gospodarczej "
                                            "uzyskanego przez podatnika w roku podatkowym.")));
    }
};

// The total that counts: the lower of the costs and the business income. With costs of 5000 and an
// income of 3000 it is 3000 and an information message is added; with an income of 8000 it is 5000
// and there is no message.
class TPITCSR_SumaKosztArt26ha : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITCSR* f = FormCSR(this);
        TKwota2Nieujemna* przed = f->PITCSR_SumaKosztArt26haPrzedLimit;
        TKwota2Nieujemna* dochod = f->PITCSR_DochodPozarolnDG;
        // Without costs there is nothing to cap. Leaving here also keeps the message about a
        // corrected total off an unused form.
        if (przed->GetEmpty()) {
            SetEmpty(true);
            return;
        }
        // An empty income counts as zero in the comparison only. Costs of 5000 with no income
        // therefore count as above the limit: the box is left empty, not set to 0.00, and the
        // message is still added.
        const Currency d = dochod->GetEmpty() ? Currency() : dochod->GetValue();
        if (d < przed->GetValue()) {
            // The income box's value: empty when the income is empty.
            if (dochod->GetEmpty())
                SetEmpty(true);
            else
                SetValue(d);
            AddErr(errInfo,
                   Komunikat(QStringLiteral("Skorygowano sumę kosztów, o których mowa w art. 26ha ustawy, "
                                            "do wysokości dochodu z pozarolniczej działalności "
                                            "gospodarczej uzyskanego przez podatnika w roku podatkowym.")));
        } else {
            // Also reached when the two are equal, because the comparison above is strict: costs
            // of 3000 with an income of 3000 stay 3000 and nothing is reported as corrected.
            SetValue(przed->GetValue());
        }
    }
};

class TPITCSR_PodpisPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        // This message belongs to the PIT-CSR variant, the one left when PIT-CSRS is struck out. A
        // filled signature under a struck-out PIT-CSR is reported by TPITCSR::DoCheckErrors
        // instead.
        if (FormCSR(this)->SkresleniePITCSRS->GetValue() && !GetEmpty())
            AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};
class TPITCSR_ImieNazwisPodpisUprawnZaPodatn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITCSR_ImieNazwisPodpisZarzadcySukcesyjn : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};

void TPITCSR::InitializeChilds() {
    SetCaption(QStringLiteral("PIT-CSR/CSRS"));
    TFormularzKogoData::InitializeChilds();
    UtworzListyZalacznikow();
    DaneIdentyfikacyjne = CreateObj<TPITCSR_DaneIdentyfikacyjne>(this, GetKogoDane(), true, QString());
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    SkresleniePITCSR = CreateObj<TSkresleniePITCSR>(this, QStringLiteral("Skreśl: \"PIT-CSR\""));
    SkresleniePITCSRS = CreateObj<TSkresleniePITCSRS>(this, QStringLiteral("Skreśl: \"PIT-CSRS\""));
    RokPodatkowy = CreateObj<TPITCSR_RokPodatkowy>(this, QStringLiteral("Rok"));
    UrzadSkarbowy = CreateObj<TPITCSR_UrzadSkarbowy>(this, QString());
    PITCSR_CelZlozenia = CreateObj<TPITCSR_CelZlozenia>(this, QStringLiteral("Cel złożenia informacji"));
    // The index follows the box numbers: slot 0 is box 10 and slot 9 is box 19. All ten slots must
    // be set, since the sum dereferences each of them without a test.
    PITCSR_Koszt[0] = CreateObj<TPITCSR_KosztFinansKlubSport>(this, QString());
    PITCSR_Koszt[1] = CreateObj<TPITCSR_KosztFinansStypendSport>(this, QString());
    PITCSR_Koszt[2] = CreateObj<TPITCSR_KosztFinansImprezSport>(this, QString());
    PITCSR_Koszt[3] = CreateObj<TPITCSR_KosztFinansInstytucKultur>(this, QString());
    PITCSR_Koszt[4] = CreateObj<TPITCSR_KosztFinansDzialalnKultur>(this, QString());
    PITCSR_Koszt[5] = CreateObj<TPITCSR_KosztStypendia>(this, QString());
    PITCSR_Koszt[6] = CreateObj<TPITCSR_KosztFinansZatrudnOplatKsztalc>(this, QString());
    PITCSR_Koszt[7] = CreateObj<TPITCSR_KosztFinansWynagrStudent>(this, QString());
    PITCSR_Koszt[8] = CreateObj<TPITCSR_KosztFinansStudiowDualnych>(this, QString());
    PITCSR_Koszt[9] = CreateObj<TPITCSR_KosztWynagrPrzez6MiesZatrudAbsolw>(this, QString());
    // The question, the income and the total before the limit are created below this box, not
    // directly below the form. They still find the form, because GetContextClass looks up through
    // the parents.
    auto* suma = CreateObj<TPITCSR_SumaKosztArt26ha>(this, QString());
    PITCSR_SumaKosztArt26ha = suma;
    PITCSR_CzyObliczDochodPozarolnDG = CreateObj<TPITCSR_CzyObliczDochodPozarolnDG>(
        suma,
        QStringLiteral("Czy program ma obliczyć wartość w podpolu "
                       "PITCSR.PITCSR_SumaKosztArt26ha.PITCSR_DochodPozarolnDG (na podstawie PIT-36 i/lub "
                       "PIT-36L / PIT-36S i/lub PIT-36LS utworzonych w tym rozliczeniu)?"));
    PITCSR_DochodPozarolnDG = CreateObj<TPITCSR_DochodPozarolnDG>(
        suma,
        QStringLiteral("Dochód z pozarolniczej działalności gospodarczej uzyskany przez podatnika w roku "
                       "podatkowym"));
    PITCSR_SumaKosztArt26haPrzedLimit = CreateObj<TPITCSR_SumaKosztArt26haPrzedLimit>(suma, QString());
    PITCSR_PodpisPodatnika = CreateObj<TPITCSR_PodpisPodatnika>(this, QString());
    PITCSR_ImieNazwisPodpisUprawnZaPodatn =
        CreateObj<TPITCSR_ImieNazwisPodpisUprawnZaPodatn>(this, QString());
    PITCSR_ImieNazwisPodpisZarzadcySukcesyjn =
        CreateObj<TPITCSR_ImieNazwisPodpisZarzadcySukcesyjn>(this, QString());
    IdDaneDoStopk = CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString());
    // The lists copy the pointers, so they can be filled only after the boxes exist; filled
    // earlier they would hold nulls. Each list names the boxes that its variant must leave empty.
    FListaNIEwypelnianychNaCSR = {PITCSR_ImieNazwisPodpisZarzadcySukcesyjn};
    FListaNIEwypelnianychNaCSRS = {PITCSR_PodpisPodatnika, PITCSR_ImieNazwisPodpisUprawnZaPodatn};
}

// Judges the boxes against the variant only when exactly one mark is set. With both or neither set
// the variant is not known, and no box is reported here.
void TPITCSR::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    const bool a = SkresleniePITCSR->GetValue(), b = SkresleniePITCSRS->GetValue();
    // Gives the first filled box in list order, or nullptr. One message is added even if several
    // boxes are filled, and the next box is named once the first is cleared.
    auto pierwszy = [](const QList<TPoleFormularza*>& l) -> TPoleFormularza* {
        for (TPoleFormularza* p : l)
            if (NiePuste(p)) return p;
        return nullptr;
    };
    // Striking out one title means filing the other, so the list of the remaining variant applies:
    // with PIT-CSR struck out, a filled PITCSR_PodpisPodatnika is an error.
    if (a && !b)
        if (TPoleFormularza* p = pierwszy(FListaNIEwypelnianychNaCSRS))
            AddErr(errHigh,
                   Komunikat(QStringLiteral("Skreślono \"PIT-CSR\" i wypełniono poz. %1 - popraw dane.")
                                 .arg(p->NumerPola())));
    if (b && !a)
        if (TPoleFormularza* p = pierwszy(FListaNIEwypelnianychNaCSR))
            AddErr(errHigh,
                   Komunikat(QStringLiteral("Skreślono \"PIT-CSRS\" i wypełniono poz. %1 - popraw dane.")
                                 .arg(p->NumerPola())));
}

void RejestrujKlasyPITCSR() {
    RegisterFormClass<TPITCSR>(QStringLiteral("TPITCSR"));
}
