// APAP: its tree, the nested APA-P forms and the checks of the agreement and the related entities.

#include "calc/y2022/capital-foreign/apap.h"

#include "calc/framework/form_registry.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/identification_number.h"
#include "calc/y2022/formset/place_boxes.h"

using Ex2022::kPodpisPapierowyPodatnika;

using Ex2022::Komunikat;

namespace apap_cpp {

// Reports an unfilled box only in the pass that checks all errors; in other passes a form that is
// still being filled in gets no message about gaps.
void BrakCA(TPoleFormularza* p, const QString& t) {
    if (p->GetIsCheckAllErrors() && !NiePuste(p)) p->AddErr(errLow, Komunikat(t));
}
// Gives a box the related-entity section around it, through which it reads its sibling boxes.
// Callers use the result without a null test, so the box classes that call this may be created
// only inside a TAPAP_PodmPowiaz.
TAPAP_PodmPowiaz* Sekcja(const TFormNode* p) {
    return p->GetContextClass<TAPAP_PodmPowiaz>();
}

} // namespace apap_cpp

// This box and the four text boxes after it differ only in their message. Each runs the checks of
// its base class first and then adds the missing-entry report of BrakCA.
class TAPAP_NumerUprzPorozCenow : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        apap_cpp::BrakCA(this, QStringLiteral("Nie podano numeru uprzedniego porozumienia cenowego."));
    }
};
class TAPAP_PrzyjetWUPCMetodWeryfCenTransf : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        apap_cpp::BrakCA(this, QStringLiteral("Nie podano przyjętej w uprzednim porozumieniu cenowym metody "
                                              "weryfikacji ceny transferowej."));
    }
};
class TAPAP_WielkSprzedTowIUslUzyskPrzyCenTransf : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        apap_cpp::BrakCA(this, QStringLiteral("Nie podano wielkości sprzedaży towarów i usług uzyskanej przy "
                                              "zastosowaniu cen transferowych."));
    }
};
class TAPAP_WysCenTransfObjUPCStosZPodmPow : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        apap_cpp::BrakCA(this, QStringLiteral("Nie podano wysokości cen transferowych objętych uprzednim "
                                              "porozumieniem cenowym stosowanych z podmiotami powiązanymi."));
    }
};
class TAPAP_OkresStosowMetWeryfCenTransf : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        apap_cpp::BrakCA(
            this, QStringLiteral("Nie podano okresu stosowania metody weryfikacji ceny transferowej."));
    }
};
// A date box, yet its missing entry is reported the same way as for the text boxes. The "od" date
// below does likewise, while the "do" date has a check of its own.
class TAPAP_DataWydanUprzPorozCenow : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        apap_cpp::BrakCA(this, QStringLiteral("Nie podano daty wydania uprzedniego porozumienia cenowego."));
    }
};
class TAPAP_OkresObowUprzPorozCenowOd : public TPFData {
public:
    using TPFData::TPFData;
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        apap_cpp::BrakCA(
            this,
            QStringLiteral("Nie podano daty \"od\" okresu obowiązywania uprzedniego porozumienia cenowego."));
    }
};
class TAPAP_OkresObowUprzPorozCenowDo : public TPFData {
public:
    using TPFData::TPFData;
    // Compares the two ends of the period. An empty "do" date brings no message here, and the
    // comparison waits until both dates are filled, because an empty date has no meaningful order.
    // Equal dates pass, so a period of one day is accepted; only a "do" before the "od" is
    // reported, and on the "do" box alone.
    void DoCheckErrors() override {
        TPFData::DoCheckErrors();
        // The result is used without a null test, so this box has to stand inside a TAPAP.
        TAPAP* f = GetContextClass<TAPAP>();
        TPFData* od = f->APAP_OkresObowUprzPorozCenowOd;
        if (GetIsCheckAllErrors() && !GetEmpty() && NiePuste(od) && od->GetValue() > GetValue())
            AddErr(errLow, Komunikat(QStringLiteral("Data \"do\" jest wcześniejsza od daty \"od\" okresu "
                                                    "obowiązywania uprzedniego porozumienia cenowego.")));
    }
};
class TAPAP_RodzajPorozum_JednostronneUprzPorozCenow : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TAPAP_RodzajPorozum_DwustronneUprzPorozCenow : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TAPAP_RodzajPorozum_WielostronneUprzPorozCenow : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TAPAP_RodzajPorozum : public TPFEnum {
public:
    using TPFEnum::TPFEnum;
    // When no kind is chosen, the message goes on each option and not on the choice itself, so
    // every box the user could tick carries it.
    void DoCheckErrors() override {
        TPFEnum::DoCheckErrors();
        if (GetIsCheckAllErrors() && GetEmpty())
            for (int i = 0; i < EnumCount(); ++i)
                GetItems(i)->AddErr(errLow,
                                    Komunikat(QStringLiteral("Nie zaznaczono rodzaju porozumienia.")));
    }

protected:
    // TAPAP::InitializeChilds reaches these options as GetItems(0) to GetItems(2) when it disables
    // the choice in a nested form. An option added here has to be added there too, or it stays
    // enabled in nested forms.
    void InitializeChilds() override {
        TPFEnum::InitializeChilds();
        auto* a = AddEnum<TAPAP_RodzajPorozum_JednostronneUprzPorozCenow>();
        auto* b = AddEnum<TAPAP_RodzajPorozum_DwustronneUprzPorozCenow>();
        auto* c = AddEnum<TAPAP_RodzajPorozum_WielostronneUprzPorozCenow>();
        a->SetCaption(QStringLiteral("jednostronne uprzednie porozumienie cenowe"));
        b->SetCaption(QStringLiteral("dwustronne"));
        c->SetCaption(QStringLiteral("wielostronne"));
    }
};
class TAPAP_PodpisPodatnika : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // The reverse of a required box: any entry is an error. It has medium severity and does not
    // wait for the check-all pass, so it shows as soon as the box is checked with text in it.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        if (!GetEmpty()) AddErr(errMid, Komunikat(kPodpisPapierowyPodatnika));
    }
};

// ---------------------------------------------------------------- related entity

// A box of a related entity that must be filled when the entity is in use (`pPolski`: only for a
// Polish address).
class TAPAP_PoleWymaganePodmiotu : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    // Four conditions must hold together: the check-all pass, an empty box, a section in use and,
    // with pPolski, a Polish address. An entity section left wholly blank therefore raises
    // nothing, but a single entry anywhere in it makes its required boxes count. Derived boxes
    // call this after the checks of their base class.
    void Wymagaj(const QString& pTekst, bool pPolski) {
        TAPAP_PodmPowiaz* s = apap_cpp::Sekcja(this);
        if (GetIsCheckAllErrors() && GetEmpty() && s->WUzyciu() && (!pPolski || s->Polski()))
            AddErr(errLow, Komunikat(pTekst));
    }
};
class TAPAP_NazwaPelnaNazwisko : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano nazwy pełnej / nazwiska."), false);
    }
};
// The entity is identified by a NIP or by a foreign number, and the two boxes divide the work:
// this one reports that both are missing, TAPAP_NrIdentPodmZagranicz reports that both are given.
// Each case thus gets one message.
class TAPAP_IdentPodatkNIP : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TAPAP_PodmPowiaz* s = apap_cpp::Sekcja(this);
        // Without this return, a blank section would be told in the check-all pass that its
        // identifier is missing.
        if (!s->WUzyciu()) return;
        // A wrong NIP is reported in every pass and with medium severity, whereas a missing one
        // waits for the check-all pass and has low severity. A foreign number in the sibling box
        // makes an empty NIP acceptable.
        if (!GetEmpty() && !CheckNIP(GetValue()))
            AddErr(errMid, Komunikat(QStringLiteral("Wpisano błędny NIP.")));
        if (GetIsCheckAllErrors() && GetEmpty() && !NiePuste(s->APAP_NrIdentPodmZagranicz))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP lub numeru "
                                                    "identyfikacyjnego podmiotu zagranicznego.")));
    }
};
class TAPAP_NrIdentPodmZagranicz : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        TAPAP_PodmPowiaz* s = apap_cpp::Sekcja(this);
        // Being empty is no error here; the NIP box reports it if that is empty as well. The
        // message appears only when both identifiers are filled, since the foreign number is meant
        // for entities without a NIP.
        if (GetIsCheckAllErrors() && !GetEmpty() && NiePuste(s->APAP_IdentPodatkNIP) && s->WUzyciu())
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Numer identyfikacyjny podmiotu zagranicznego należy podać w przypadku "
                               "nieposiadania identyfikatora podatkowego NIP - popraw dane.")));
    }
};
// The kind and the country of the foreign number: wanted without a NIP, superfluous with one.
class TAPAP_PoleNumeruZagranicznego : public TPFTekst {
public:
    using TPFTekst::TPFTekst;

protected:
    // The derived boxes pass in their two messages and this method picks one at most, because the
    // first case needs an empty NIP and the second a filled one. With a foreign number and no NIP,
    // an empty box gives pBrak; with a NIP, a filled box gives pZbedny. With neither identifier
    // nothing is reported here, as the NIP box already asks for one. Unlike the checks for missing
    // entries above, this one runs in every pass.
    void Sprawdz(const QString& pBrak, const QString& pZbedny) {
        TAPAP_PodmPowiaz* s = apap_cpp::Sekcja(this);
        if (!s->WUzyciu()) return;
        const bool nip = NiePuste(s->APAP_IdentPodatkNIP);
        if (!nip && NiePuste(s->APAP_NrIdentPodmZagranicz) && GetEmpty()) AddErr(errLow, Komunikat(pBrak));
        if (nip && !GetEmpty()) AddErr(errLow, Komunikat(pZbedny));
    }
};
class TAPAP_RodzNumerIdent : public TAPAP_PoleNumeruZagranicznego {
public:
    using TAPAP_PoleNumeruZagranicznego::TAPAP_PoleNumeruZagranicznego;
    void DoCheckErrors() override {
        TAPAP_PoleNumeruZagranicznego::DoCheckErrors();
        Sprawdz(QStringLiteral("Nie podano rodzaju numeru identyfikacyjnego."),
                QStringLiteral("Rodzaj numeru identyfikacyjnego należy podać w przypadku nieposiadania "
                               "identyfikatora podatkowego NIP - popraw dane."));
    }
};
class TAPAP_KrajWydanNumerIdent : public TAPAP_PoleNumeruZagranicznego {
public:
    using TAPAP_PoleNumeruZagranicznego::TAPAP_PoleNumeruZagranicznego;
    void DoCheckErrors() override {
        TAPAP_PoleNumeruZagranicznego::DoCheckErrors();
        Sprawdz(QStringLiteral("Nie podano kraju wydania numeru identyfikacyjnego."),
                QStringLiteral("Kraj wydania numeru identyfikacyjnego należy podać w przypadku nieposiadania "
                               "identyfikatora podatkowego NIP - popraw dane."));
    }
};
// The address boxes from here on share Wymagaj and differ in its last argument. The country, house
// number, town and postal code are wanted for any address; the voivodeship, county and commune
// only for a Polish one.
class TAPAP_Kraj : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano kraju."), false);
    }
};
class TAPAP_Wojewodztwo : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    // Passing true ties the requirement to the country box, so a foreign address may leave this
    // box empty.
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano województwa."), true);
    }
};
class TAPAP_Powiat : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano powiatu."), true);
    }
};
class TAPAP_Gmina : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano gminy."), true);
    }
};
class TAPAP_NrDomu : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano numeru domu."), false);
    }
};
class TAPAP_Miejscowosc : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        Wymagaj(QStringLiteral("Nie podano miejscowości."), false);
    }
};
class TAPAP_KodPocztowy : public TAPAP_PoleWymaganePodmiotu {
public:
    using TAPAP_PoleWymaganePodmiotu::TAPAP_PoleWymaganePodmiotu;
    void DoCheckErrors() override {
        TAPAP_PoleWymaganePodmiotu::DoCheckErrors();
        TAPAP_PodmPowiaz* s = apap_cpp::Sekcja(this);
        // The format is tested for Polish addresses only, so a foreign postal code is accepted as
        // typed. The test needs a filled box and Wymagaj an empty one, so the two messages never
        // appear together.
        if (GetIsCheckAllErrors() && !GetEmpty() && s->WUzyciu() && s->Polski() &&
            !CheckKodPocztowy(GetValue()))
            AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
        Wymagaj(QStringLiteral("Nie podano kodu pocztowego."), false);
    }
};

// A section counts as used as soon as it is not deeply empty. The checks of its boxes depend on
// this, so a child that filled itself with a default value would switch on the required-entry
// messages of an otherwise blank section.
bool TAPAP_PodmPowiaz::WUzyciu() {
    return !GetDeepEmpty();
}
// Decided by the country box alone and evaluated anew on each call, so a change of country takes
// effect at the next check.
bool TAPAP_PodmPowiaz::Polski() {
    return Ex2022::KrajPolska(Kraj->GetValue());
}

// The boxes read one another through these fields when they are checked, for example the NIP box
// the foreign number and the address boxes the country. All of them must therefore be assigned
// before the first check. The first name, street and flat number are plain TPFTekst boxes and so
// have no required-entry check.
void TAPAP_PodmPowiaz::InitializeChilds() {
    TFormNode::InitializeChilds();
    APAP_NazwaPelnaNazwisko =
        CreateObj<TAPAP_NazwaPelnaNazwisko>(this, QStringLiteral("Nazwa pełna / nazwisko"));
    APAP_PierwszeImie = CreateObj<TPFTekst>(this, QStringLiteral("Pierwsze imię"));
    APAP_IdentPodatkNIP =
        CreateObj<TAPAP_IdentPodatkNIP>(this, QStringLiteral("Identyfikator podatkowy NIP"));
    APAP_NrIdentPodmZagranicz = CreateObj<TAPAP_NrIdentPodmZagranicz>(
        this, QStringLiteral("Numer identyfikacyjny podmiotu zagranicznego"));
    APAP_RodzNumerIdent = CreateObj<TAPAP_RodzNumerIdent>(
        this, QStringLiteral("Rodzaj numeru identyfikacyjnego, o którym mowa w poz. \"Numer identyfikacyjny "
                             "podmiotu zagranicznego\""));
    APAP_KrajWydanNumerIdent = CreateObj<TAPAP_KrajWydanNumerIdent>(
        this, QStringLiteral("Kraj wydania numeru identyfikacyjnego, o którym mowa w poz. \"Numer "
                             "identyfikacyjny podmiotu zagranicznego\""));
    Kraj = CreateObj<TAPAP_Kraj>(this, QStringLiteral("Kraj"));
    Wojewodztwo = CreateObj<TAPAP_Wojewodztwo>(this, QStringLiteral("Województwo"));
    Powiat = CreateObj<TAPAP_Powiat>(this, QStringLiteral("Powiat"));
    Gmina = CreateObj<TAPAP_Gmina>(this, QStringLiteral("Gmina"));
    Ulica = CreateObj<TPFTekst>(this, QStringLiteral("Ulica"));
    NrDomu = CreateObj<TAPAP_NrDomu>(this, QStringLiteral("Nr domu"));
    NrLokalu = CreateObj<TPFTekst>(this, QStringLiteral("Nr lokalu"));
    Miejscowosc = CreateObj<TAPAP_Miejscowosc>(this, QStringLiteral("Miejscowość"));
    KodPocztowy = CreateObj<TAPAP_KodPocztowy>(this, QStringLiteral("Kod pocztowy"));
}

// ---------------------------------------------------------------- individual information

class TAPAP_ZakresInformOkreslWUPC : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // The scope and the content of an information belong together. Each box complains when it is
    // empty while the other is filled, so a half-filled pair gets one message, on the empty side,
    // and a pair left blank gets none.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        auto* s = GetContextClass<TAPAP_IndywidInform>();
        if (GetIsCheckAllErrors() && GetEmpty() && NiePuste(s->APAP_TrescInform))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano zakresu informacji określonego w uprzednim "
                                                    "porozumieniu cenowym, a podano treść informacji.")));
    }
};
class TAPAP_TrescInform : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
    // The mirror of the check above: here the scope is given and the content is missing.
    void DoCheckErrors() override {
        TPFTekst::DoCheckErrors();
        auto* s = GetContextClass<TAPAP_IndywidInform>();
        if (GetIsCheckAllErrors() && GetEmpty() && NiePuste(s->APAP_ZakresInformOkreslWUPC))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano treści informacji, a podano zakres informacji "
                                            "określony w uprzednim porozumieniu cenowym.")));
    }
};

void TAPAP_IndywidInform::InitializeChilds() {
    TFormNode::InitializeChilds();
    APAP_ZakresInformOkreslWUPC = CreateObj<TAPAP_ZakresInformOkreslWUPC>(
        this, QStringLiteral("Zakres informacji określony w uprzednim porozumieniu cenowym"));
    APAP_TrescInform = CreateObj<TAPAP_TrescInform>(this, QStringLiteral("Treść informacji"));
}

// ---------------------------------------------------------------- list

TAPAP* TAPAPy::Dodaj(pugi::xml_node_struct* pElement) {
    // All ways of adding a nested form meet here. Clearing the last error first keeps the result
    // of an earlier refusal from being read as the outcome of this call. A refusal sets code 2
    // with a message and returns nullptr, so callers must test the result.
    SetLastError(0, QString());
    // Nesting stops at one level: a form that is itself nested takes no further forms. A list with
    // no form around it passes this test.
    TAPAP* wlasciciel = GetContextClass<TAPAP>();
    if (wlasciciel && wlasciciel->Zagniezdzony()) {
        SetLastError(2, QStringLiteral("Do formularza APA-P nie dołącza się kolejnych formularzy APA-P."));
        return nullptr;
    }
    // The test comes before the new form is created, so the list can reach kLimit forms but not
    // exceed it, and a refused call leaves no half-added form behind.
    if (GetCountWithoutCalcInvok() >= kLimit) {
        SetLastError(
            2,
            QStringLiteral("Do informacji APA-P można dołączyć najwyżej %1 formularzy APA-P.").arg(kLimit));
        return nullptr;
    }
    // The list is given as the parent, and the new form looks upwards from there to find the main
    // form and so learns that it is nested. pElement is null for a form added empty and otherwise
    // the XML element it is restored from.
    auto* f = CreateObj<TAPAP>(this, GetKogoDane(), QStringLiteral("APA-P"), true, pElement);
    AddItem(f);
    // Done once the form is in the list, so that what gets invalidated is a branch already in its
    // place.
    f->InvalidateBranch();
    return f;
}

TAPAP* TAPAPy::AddAPAP() {
    return Dodaj(nullptr);
}
TFormNode* TAPAPy::AddItem() {
    return AddAPAP();
}
// Restoring obeys the same rules as adding by hand: an element beyond the limit, or one inside a
// nested form, yields nullptr and a last error.
TFormNode* TAPAPy::DodajZElementu(pugi::xml_node_struct* pElement) {
    return Dodaj(pElement);
}

// ---------------------------------------------------------------- form

bool TAPAP::Zagniezdzony() const {
    // The marker is null until InitializeChilds has created it, and up to then the form counts as
    // not nested.
    return APAP_CzymJestem && APAP_CzymJestem->Zalacznik->GetValue();
}

// Pairs elements named "TAPAP" with the list of nested forms, after the base class has restored
// its own attachments.
void TAPAP::RecreateZalaczniki() {
    TFormularzKogoData::RecreateZalaczniki();
    OdtworzElementyFormularza(this, {{QStringLiteral("TAPAP"), APAPy}});
}

void TAPAP::InitializeChilds() {
    TFormularzKogoData::InitializeChilds();
    // The role is settled first and once: a form found above this one makes it an attachment,
    // otherwise it is the main form. The search starts at the parent so that the form does not
    // find itself. Zagniezdzony later reads the flag set here.
    APAP_CzymJestem = CreateObj<TAPAP_CzymJestem>(this, QString());
    TAPAP* glowny = Parent() ? Parent()->GetContextClass<TAPAP>() : nullptr;
    (glowny ? APAP_CzymJestem->Zalacznik : APAP_CzymJestem->Glowny)->SetValue(true);
    DaneIdentyfikacyjne = CreateObj<Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // The payer is identified by NIP only; PESEL is switched off in main and nested forms alike.
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"));
    Rok = CreateObj<Ex2022::UPITClasses::TRok_NowaAnaliza>(this, QStringLiteral("Rok"));
    CelZlozenia =
        CreateObj<Ex2022::UPITClasses::TCelZlozeniaFormularza>(this, QStringLiteral("Cel złożenia"));
    APAP_DataWydanUprzPorozCenow = CreateObj<TAPAP_DataWydanUprzPorozCenow>(
        this, QStringLiteral("Data wydania uprzedniego porozumienia cenowego"));
    APAP_NumerUprzPorozCenow =
        CreateObj<TAPAP_NumerUprzPorozCenow>(this, QStringLiteral("Numer uprzedniego porozumienia cenowego"));
    APAP_OkresObowUprzPorozCenowOd = CreateObj<TAPAP_OkresObowUprzPorozCenowOd>(
        this, QStringLiteral("Okres obowiązywania uprzedniego porozumienia cenowego - od"));
    APAP_OkresObowUprzPorozCenowDo = CreateObj<TAPAP_OkresObowUprzPorozCenowDo>(
        this, QStringLiteral("Okres obowiązywania uprzedniego porozumienia cenowego - do"));
    APAP_RodzajPorozum = CreateObj<TAPAP_RodzajPorozum>(this, QStringLiteral("Rodzaj porozumienia"));
    // The loop variable is a reference to the pointer, so the assignment fills the array member
    // itself; a plain copy would leave the members unset. The information sections below are
    // created the same way.
    for (TAPAP_PodmPowiaz*& s : APAP_PodmPowiaz)
        s = CreateObj<TAPAP_PodmPowiaz>(this, QString());
    APAP_PrzyjetWUPCMetodWeryfCenTransf = CreateObj<TAPAP_PrzyjetWUPCMetodWeryfCenTransf>(
        this,
        QStringLiteral("Przyjęta w uprzednim porozumieniu cenowym metoda weryfikacji ceny transferowej"));
    APAP_WielkSprzedTowIUslUzyskPrzyCenTransf = CreateObj<TAPAP_WielkSprzedTowIUslUzyskPrzyCenTransf>(
        this,
        QStringLiteral("Wielkość sprzedaży towarów i usług uzyskanej przy zastosowaniu cen transferowych"));
    APAP_WysCenTransfObjUPCStosZPodmPow = CreateObj<TAPAP_WysCenTransfObjUPCStosZPodmPow>(
        this, QStringLiteral("Wysokość cen transferowych objętych uprzednim porozumieniem cenowym "
                             "stosowanych z podmiotami powiązanymi"));
    APAP_OkresStosowMetWeryfCenTransf = CreateObj<TAPAP_OkresStosowMetWeryfCenTransf>(
        this, QStringLiteral("Okres stosowania metody weryfikacji ceny transferowej"));
    for (TAPAP_IndywidInform*& s : APAP_IndywidInform)
        s = CreateObj<TAPAP_IndywidInform>(this, QString());
    APAP_InneIstotInforDlaUPC = CreateObj<TPFTekst>(
        this, QStringLiteral("Inne istotne informacje dla uprzedniego porozumienia cenowego"));
    APAP_PodpisPodatnika = CreateObj<TAPAP_PodpisPodatnika>(this, QStringLiteral("Podpis podatnika"));
    APAP_ImieINazwiskoPelnomocnika =
        CreateObj<TPFTekst>(this, QStringLiteral("Imię i nazwisko oraz podpis pełnomocnika"));
    // A nested form borrows the footer data of the main form and creates none of its own, so both
    // show the same data and the object remains a child of the main form. The main form must have
    // set its pointer by then, which holds because its list of nested forms is created only after
    // this line.
    IdDaneDoStopk =
        glowny ? glowny->IdDaneDoStopk : CreateObj<Ex2022::UPITClasses::TIdDaneDoStopk>(this, QString());
    // A nested form gets a list too, which stays empty because Dodaj refuses to add to it.
    APAPy = CreateObj<TAPAPy>(this, GetKogoDane(), true, QString(), true);
    // The main form is complete here; what follows narrows down a nested one. The list below takes
    // pointers from the fields, so it has to come after all the boxes have been created.
    if (!glowny) return;
    // A nested form is filled only in its number, year, identifier and its four sections.
    const QList<TFormNode*> wylaczone = {CelZlozenia->ZlozenieZeznania,
                                         CelZlozenia->KorektaZeznania,
                                         DaneIdentyfikacyjne->Nazwisko,
                                         DaneIdentyfikacyjne->PierwszeImie,
                                         DaneIdentyfikacyjne->DataUrodzenia,
                                         APAP_DataWydanUprzPorozCenow,
                                         APAP_NumerUprzPorozCenow,
                                         APAP_OkresObowUprzPorozCenowOd,
                                         APAP_OkresObowUprzPorozCenowDo,
                                         APAP_RodzajPorozum->GetItems(0),
                                         APAP_RodzajPorozum->GetItems(1),
                                         APAP_RodzajPorozum->GetItems(2),
                                         APAP_PrzyjetWUPCMetodWeryfCenTransf,
                                         APAP_WielkSprzedTowIUslUzyskPrzyCenTransf,
                                         APAP_WysCenTransfObjUPCStosZPodmPow,
                                         APAP_OkresStosowMetWeryfCenTransf,
                                         APAP_InneIstotInforDlaUPC,
                                         APAP_PodpisPodatnika,
                                         APAP_ImieINazwiskoPelnomocnika};
    for (TFormNode* n : wylaczone)
        n->SetEnabled(false);
}

// Asks the main form for at least one related entity. Nested forms are exempt, as they only
// continue the main one and may hold any part of its data.
void TAPAP::DoCheckErrors() {
    TFormularzKogoData::DoCheckErrors();
    if (Zagniezdzony() || !GetIsCheckAllErrors()) return;
    // One filled section is enough, whichever of the two it is. The message is placed on the name
    // box of the first section, where it cannot double the box's own required-entry message:
    // Wymagaj keeps silent while the section is blank.
    if (APAP_PodmPowiaz[0]->GetDeepEmpty() && APAP_PodmPowiaz[1]->GetDeepEmpty())
        APAP_PodmPowiaz[0]->APAP_NazwaPelnaNazwisko->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano informacji o żadnym podmiocie powiązanym, którego "
                                             "dotyczy uprzednie porozumienie cenowe.")));
}

// Registers the form under "TAPAP", the same name that RecreateZalaczniki pairs with the list of
// nested forms, so the two strings belong together.
void RejestrujKlasyAPAP() {
    RegisterFormClass<TAPAP>(QStringLiteral("TAPAP"));
}
