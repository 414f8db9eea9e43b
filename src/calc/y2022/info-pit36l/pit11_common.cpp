#include "calc/y2022/info-pit36l/pit11_common.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/shared_routines.h"

namespace Ex2022::uPIT11 {

bool JakiesWyp(std::initializer_list<TPoleFormularza*> pPola) {
    for (TPoleFormularza* p : pPola)
        if (NiePuste(p)) return true;
    return false;
}

bool Wybrane(TEnumItem* p) {
    return p && p->GetValue();
}

void UstawSume(TPFKwotowe* pCel, std::initializer_list<TPFKwotowe*> pPola) {
    const std::optional<Currency> s = SumaWlaczonychNiePustych(pPola);
    if (s)
        pCel->SetValue(*s);
    else
        pCel->SetEmpty(true);
}

void DochodA(TPFKwotowe* pR, TPFKwotowe* pR50, TPFKwotowe* pK, TPFKwotowe* pK50, TPFKwotowe* pD) {
    if (!JakiesWyp({pR, pR50, pK, pK50})) {
        pD->SetEmpty(true);
        return;
    }
    const Currency przychod = WartoscNiePustego(pR) + WartoscNiePustego(pR50);
    const Currency koszty = WartoscNiePustego(pK) + WartoscNiePustego(pK50);
    pD->SetValue(ZeroGdyUjemna(przychod - koszty));
}

void RegulaZaliczki(bool pSprawdz, std::initializer_list<TPFKwotowe*> pPrzychody, TPFKwotowe* pZaliczka) {
    if (!pSprawdz || !pZaliczka || NiePuste(pZaliczka)) return;
    for (TPFKwotowe* p : pPrzychody)
        if (NiePuste(p)) {
            pZaliczka->AddErr(BrakZaliczki());
            return;
        }
}

bool ShortLockWyboru(TPFEnum* p) {
    return p && p->DeepShortLock();
}
bool UserLockWyboru(TPFEnum* p) {
    return p && p->DeepUserLock();
}

void DomyslnyWiersz(TPFEnum* pRodzaj, TEnumItem* pFaktyczne, TEnumItem* pProcentowe,
                    TWierszNaFormKosztFakt* pWiersz) {
    if (!pRodzaj || !pWiersz) return;
    const bool zablokowany = ShortLockWyboru(pWiersz) || UserLockWyboru(pWiersz);
    if (Wybrane(pFaktyczne)) {
        const bool wpisany = pWiersz->DolnePoz->GetLastUpdateBy() == lubExternal ||
                             pWiersz->GornePoz->GetLastUpdateBy() == lubExternal;
        if (!zablokowany && !wpisany) pWiersz->GornePoz->SetValue(true);
    } else if (Wybrane(pProcentowe) && !pWiersz->GetEmpty() && !zablokowany) {
        pWiersz->SetEmpty(true);
    }
    pWiersz->SetIsResultField(false);
    pWiersz->DolnePoz->SetIsResultField(false);
    pWiersz->GornePoz->SetIsResultField(false);
}

void Limit50Proc(std::initializer_list<TPFKwotowe*> pPrzychody, std::initializer_list<TPFKwotowe*> pKoszty,
                 TPoleFormularza* pNaPolu, TPoleFormularza* pNazwanePole) {
    if (!pNaPolu || !pNazwanePole) return;
    const Currency podstawa = SumaWlaczonychNiePustych(pPrzychody).value_or(Currency());
    const Currency limit = DoGroszy(PolowaPrzedZaokragleniem(podstawa));
    if (SumaWlaczonychNiePustych(pKoszty).value_or(Currency()) > limit)
        pNaPolu->AddErr(Komunikat(TUserMsgWeight::Mid, true,
                                  QStringLiteral("Kwota kosztów uzyskania przychodów przekracza 50%% kwoty "
                                                 "przychodów z poz. %s.")),
                        {pNazwanePole->NumerPola()});
}

namespace pit11_common_cpp {
// Set while a choice is being passed on, so the partners it writes do not pass it back.
thread_local bool gPrzekazywanie = false;
// Choices taking a partner's value now.
thread_local int gPrzejmowanie = 0;
// Writes of a synchronised choice in progress, and the choice passed on within them with the state it gave.
thread_local int gZapisy = 0;
thread_local TPFEnum* gPrzekazany = nullptr;

// A partner that already holds everything passing the choice would give it: its value, the typed text, the
// format mark and who set it, in step and not held.
bool Trzymany(TPoleFormularza* p) {
    if (p->GetCalcLock()) return true;
    for (int i = 0; i < p->ChildCount(); ++i) // a choice is held by any of its options too
        if (p->GetChilds(i)->GetCalcLock()) return true;
    return false;
}
struct TStanWyboru {
    explicit TStanWyboru(TPFEnum* p)
        : Wartosc(p->GetAsVariant()), Tekst(p->GetImputValue()), ZlyFormat(p->AddErrorBadFormat()),
          Kto(p->GetLastUpdateBy()) {}
    QVariant Wartosc;
    QString Tekst;
    bool ZlyFormat;
    TEnumLastUpdateBy Kto;
    bool operator==(const TStanWyboru&) const = default;
};
thread_local std::optional<TStanWyboru> gPrzekazanyStan;
// The cheap marks first: the value of a choice is read through its options.
bool MaJuzWybor(TFormNode* pPartner, const TStanWyboru& pStan) {
    if (!pPartner->HasNodeKind(nkEnum)) return false;
    auto* p = static_cast<TPFEnum*>(pPartner);
    return p->GetSynchronized() && p->GetLastUpdateBy() == pStan.Kto &&
           p->AddErrorBadFormat() == pStan.ZlyFormat && !Trzymany(p) && p->GetImputValue() == pStan.Tekst &&
           p->GetAsVariant() == pStan.Wartosc;
}
} // namespace pit11_common_cpp

TPrzejmowanieWyboru::TPrzejmowanieWyboru() {
    ++pit11_common_cpp::gPrzejmowanie;
}
TPrzejmowanieWyboru::~TPrzejmowanieWyboru() {
    --pit11_common_cpp::gPrzejmowanie;
}

TZapisWyboru::TZapisWyboru() {
    ++pit11_common_cpp::gZapisy;
}
TZapisWyboru::~TZapisWyboru() {
    if (--pit11_common_cpp::gZapisy > 0) return;
    pit11_common_cpp::gPrzekazany = nullptr;
    pit11_common_cpp::gPrzekazanyStan.reset();
}

void PrzekazWyborUzytkownika(TPFEnum* pWybor) {
    TGlobalSettings* s = pWybor->GlobalSettings();
    if (pit11_common_cpp::gPrzekazywanie || pit11_common_cpp::gPrzejmowanie > 0 || pWybor->InCalculation() ||
        pWybor->InCheckPass() || s->Loading() || s->LoadingData() || !pWybor->Synchronization() ||
        pWybor->SynchroTypes().isEmpty())
        return;
    pit11_common_cpp::gPrzekazywanie = true;
    struct Koniec {
        ~Koniec() { pit11_common_cpp::gPrzekazywanie = false; }
    } koniec;
    const pit11_common_cpp::TStanWyboru stan(pWybor);
    // Within one write the choice asks again after its option is ticked: the partners took this very state
    // already, and nothing but the pass writes them meanwhile.
    if (pit11_common_cpp::gZapisy > 0 && pit11_common_cpp::gPrzekazany == pWybor &&
        pit11_common_cpp::gPrzekazanyStan == stan)
        return;
    // The framework's pass over the partners (TGlobalSettings::PerformChange), less those already equal.
    std::vector<TFormNode*> partnerzy;
    s->GetSychroObjects(pWybor->SynchroTypes(), partnerzy);
    for (TFormNode* p : partnerzy)
        if (p != pWybor && p->Synchronization() && !pit11_common_cpp::MaJuzWybor(p, stan))
            p->PerformSynchro(pWybor);
    pit11_common_cpp::gPrzekazany = pWybor;
    pit11_common_cpp::gPrzekazanyStan = stan;
}

QString KontekstOsobyPIT11(TFormNode* pPole) {
    TKogoDane kogo = kdUndef;
    if (!KogoDaneWezla(pPole, kogo)) return QString();
    if (kogo == kdPod) return kKontekstPodatnika;
    if (kogo == kdMal) return kKontekstMalzonka;
    return QString();
}

} // namespace Ex2022::uPIT11
