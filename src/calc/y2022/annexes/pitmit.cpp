// The PIT/MIT annex: its tree, the count of annexes and its checks.

#include "calc/y2022/annexes/pitmit.h"

#include "calc/framework/form_registry.h"
#include "calc/y2022/annexes/annex_list_count.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/pitb_context.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/footer_line.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;
using Ex2022::UPITClasses::TDaneIdentyfikacyjneOsobyFizycznej;
using Ex2022::UPITClasses::TIdDaneDoStopk;
using Ex2022::UPITClasses::TRok_NowaAnaliza;

namespace pitmit_cpp {

// Supplies just the caption "PIT/MIT" to the shared counting box; the counting itself is in the
// base class.
class TPITMIT_LacznaLiczbaSkladZal : public TLiczbaZalacznikowListy {
public:
    TPITMIT_LacznaLiczbaSkladZal(TFormNode* AParent, const QString& ACaption, bool AEnabled)
        : TLiczbaZalacznikowListy(AParent, ACaption, AEnabled, QStringLiteral("PIT/MIT")) {}
};

class TPITMIT_NazwSrodkTrw : public TPFTekst {
public:
    using TPFTekst::TPFTekst;
};
class TPITMIT_Liczba : public TPFNumeryczne {
public:
    using TPFNumeryczne::TPFNumeryczne;
};

// Month captions, with January at index 0, matching the indexes of the PITMIT_PodstOpodatk array.
const char* const kMiesiace[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

} // namespace pitmit_cpp

using namespace pitmit_cpp;

void TPITMIT_OkreslSrodkTrw::InitializeChilds() {
    TFormNode::InitializeChilds();
    PITMIT_NazwSrodkTrw = CreateObj<TPITMIT_NazwSrodkTrw>(
        this, QStringLiteral("Nazwa środka trwałego / środków trwałych"), true);
    PITMIT_Liczba = CreateObj<TPITMIT_Liczba>(this, QStringLiteral("Liczba"), true);
}

void TPITMIT_OkreslSrodkTrw::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    // Half-filled rows are reported in a full check only. At most one of the two messages can
    // follow, and a row with both boxes empty gives none, so unused rows are fine.
    if (!GetIsCheckAllErrors()) return;
    const bool nazwa = NiePuste(PITMIT_NazwSrodkTrw), liczba = NiePuste(PITMIT_Liczba);
    if (liczba && !nazwa)
        PITMIT_NazwSrodkTrw->AddErr(
            errLow, Komunikat(QStringLiteral("Nie podano nazwy środka trwałego / środków trwałych pomimo "
                                             "podania liczby.")));
    if (nazwa && !liczba)
        PITMIT_Liczba->AddErr(errLow, Komunikat(QStringLiteral(
                                          "Nie podano liczby pomimo podania nazwy środka trwałego / środków "
                                          "trwałych.")));
}

void TPITMIT_PodstOpodatk::InitializeChilds() {
    TFormNode::InitializeChilds();
    for (int i = 0; i < 12; ++i)
        PITMIT_PodstOpodatk[i] = CreateObj<TKwotaCNieujemna>(this, QString::fromLatin1(kMiesiace[i]), true);
}

void TPITMIT_PodstOpodatk::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    // Whether a base may be given depends on the annex's place in its list, so nothing can be
    // checked outside a TPITMIT.
    auto* z = GetContextClass<TPITMIT>();
    if (!z) return;
    // Finds the earliest filled month, so that one message is shown and not one per month: with
    // March and May filled on a second annex, it goes to March.
    TKwotaCNieujemna* pierwszyWypelniony = nullptr;
    for (TKwotaCNieujemna* p : PITMIT_PodstOpodatk)
        if (!pierwszyWypelniony && NiePuste(p)) pierwszyWypelniony = p;
    // A base on a later annex is reported in every check, because it is wrong as soon as it is
    // typed; a missing base on the first annex waits for the full check.
    if (!z->Pierwszy()) {
        if (pierwszyWypelniony)
            pierwszyWypelniony->AddErr(
                errLow,
                Komunikat(QStringLiteral("Jeżeli podatnik składa więcej niż jeden załącznik PIT/MIT, "
                                         "podstawę opodatkowania podaje tylko na jednym załączniku - na "
                                         "pierwszym (w programie komputerowym).")));
    } else if (!pierwszyWypelniony && GetIsCheckAllErrors()) {
        // No month is filled in this case, so the message is attached to January.
        PITMIT_PodstOpodatk[0]->AddErr(errLow,
                                       Komunikat(QStringLiteral("Nie podano podstawy opodatkowania.")));
    }
}

void TPITMIT::InitializeChilds() {
    TZalacznikKogoData::InitializeChilds();
    SetCaption(QStringLiteral("PIT/MIT"));
    DaneIdentyfikacyjne = CreateObj<TDaneIdentyfikacyjneOsobyFizycznej>(
        this, GetKogoDane(), true, QStringLiteral("Dane identyfikacyjne"));
    // This annex identifies the person by NIP alone, so the PESEL box and its strike-out are both
    // off.
    DaneIdentyfikacyjne->NrIdent->SkresleniePESEL->SetEnabled(false);
    DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
    DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
    NrDokumentu = CreateObj<TPFTekst>(this, QStringLiteral("Nr dokumentu"), true);
    Rok = CreateObj<TRok_NowaAnaliza>(this, QStringLiteral("Rok"), true);
    PITMIT_LacznaLiczbaSkladZal = CreateObj<TPITMIT_LacznaLiczbaSkladZal>(
        this, QStringLiteral("Łączna liczba składanych załączników PIT/MIT"), true);
    // The loop variable is a reference to the pointer, so the new rows land in the array itself; a
    // plain copy would leave its five entries null.
    for (TPITMIT_OkreslSrodkTrw*& w : PITMIT_OkreslSrodkTrw)
        w = CreateObj<TPITMIT_OkreslSrodkTrw>(
            this, QStringLiteral("Określenie środka trwałego / środków trwałych"), true);
    PITMIT_PodstOpodatk =
        CreateObj<TPITMIT_PodstOpodatk>(this, QStringLiteral("Podstawa opodatkowania"), true);
    IdDaneDoStopk = CreateObj<TIdDaneDoStopk>(this);
}

// Finds the list through the return the annex belongs to: first the tax-scale returns, with the
// list of the annex's person, then PIT-36L, which looks its list up by class name.
TFormulDataList* TPITMIT::ListaPITMIT() {
    // A scale return without a PIT/MIT section gives null at once, without trying PIT-36L.
    if (TPITSkala* r = PITBZeznanieSkala(this))
        return r->RycoMIT ? r->RycoMIT->RycoMITOsoby(PITBOsoba(this)) : nullptr;
    if (IPIT36LZalaczniki* l = PITBZeznanie36L(this))
        return dynamic_cast<TFormulDataList*>(l->ListaZalacznikow(QStringLiteral("TPITMIT")));
    return nullptr;
}

bool TPITMIT::Pierwszy() {
    TFormulDataList* l = ListaPITMIT();
    // Without a list the answer is false, the same as for a later annex.
    return l && l->ItemIndex(this) == 0;
}

TPITMIT* TRycoMIT::AddPITMIT() {
    auto* m = CreateObj<TPITMIT>(this, GetKogoDane(), QStringLiteral("PIT/MIT"), true);
    // Adds the finished annex through the base class; the AddItem without arguments would call
    // this method again.
    TFormulDataListKogoData::AddItem(m);
    m->InvalidateBranch();
    return m;
}

void RejestrujKlasyPITMIT() {
    RegisterFormClass<TPITMIT>(QStringLiteral("TPITMIT"));
}
