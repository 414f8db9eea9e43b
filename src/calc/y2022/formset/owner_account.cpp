/*
 * Fills in and checks several groups of nodes of a return: who the settlement is for, a bank
 * account, identification numbers of other countries, an address made of separate parts, the kind
 * of correction and the thermo-modernisation spending of a person. A group node creates its fields
 * in InitializeChilds; a field's DoCheckErrors later casts Parent() back to the group to compare
 * itself with its siblings, so the group must be built before checks run. The settlement owner and
 * the thermo-modernisation sum instead walk the forms of the set that ZestawWezla finds. Most "not
 * given" messages appear only when CheckAll is true, while several format checks report without
 * it.
 */
#include "calc/y2022/formset/owner_account.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/filing_purpose.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"

namespace Ex2022::UPITClasses {

namespace owner_account_cpp {

// IsKodWaluty splits this text at single spaces, so each piece of the literal has to end with a
// space except the last. Without it two codes would fuse: "RSD" followed by "TND" would become
// "RSDTND" and neither would be found.
const char kKodyWalut[] = "AFN MGA PAB THB ETB BOB VES GHS CRC SVC NIO GMD MKD DZD BHD IQD JOD KWD LYD RSD "
                          "TND MAD AED STN USN USD AUD BSD "
                          "BBD BZD BMD BND FJD GYD HKD JMD KYD CAD LRD NAD NZD SGD SRD TWD TTD XCD SBD ZWL "
                          "VND AMD CVE EUR XBB XBD XBC XBA "
                          "AWG HUF BIF XOF XAF XPF DJF GNF KMF CDF RWF CHF EGP FKP GIP LBP SSP SDG SYP GBP "
                          "SHP HTG PYG ANG UAH XUA JPY MMK "
                          "PGK LAK XXX CZK DKK ISK NOK SEK HRK MWK ZMW AOA GEL MDL RON ALL HNL SLL BGN SZL "
                          "TRY LSL AZN TMT BAM MZN MXV BOV "
                          "NGN ERN BTN ILS TOP XPD MOP ARS CLP DOP PHP COP CUC CUP MXN UYU XPT PLN BWP GTQ "
                          "ZAR BRL CNY IRR YER QAR OMR SAR "
                          "KHR MYR BYN RUB IDR INR LKR MVR MUR NPR PKR SCR PEN KGS TJS XDR XAG XSU UZS KES "
                          "SOS TZS UGX BDT WST KZT MNT MRU "
                          "CLF COU UYW UYI VUV CHE CHW KRW KPW VEF STD USS LTL LVL MRO BYR XFU XAU";

// Ignores case but needs the whole word: "Polska" and "POLSKA" match, "Polska " with a trailing
// space or "PL" does not.
bool Polski(TPFTekst* pKraj) {
    return pKraj->GetValue().toUpper() == QStringLiteral("POLSKA");
}
bool CheckAll(TFormNode* n) {
    return n->GlobalSettings()->CheckAllErrors();
}
// Null when the node does not sit directly under a bank account, in which case the callers skip
// their sibling checks. The cast also accepts TRachBankPozostProwadzDzialaln, which derives from
// TRachunekBankowy.
TRachunekBankowy* Rachunek(TFormNode* n) {
    return dynamic_cast<TRachunekBankowy*>(n->Parent());
}
const QString kBrakWaluty = QStringLiteral("Nie podano waluty, w której prowadzony jest rachunek.");

IPITSkala* SkalaOA(TFormNode* f) {
    return dynamic_cast<IPITSkala*>(f);
}

// The name a form is listed under in the enterprise-in-inheritance message; empty for others.
QString NazwaFormy(TFormNode* f) {
    // Forms with the IPITSkala interface are settled here and never reach the table below; one
    // that is neither PIT-37 nor PIT-36 gives an empty name.
    if (IPITSkala* s = SkalaOA(f))
        return s->CzyPIT37()   ? QStringLiteral("PIT-37")
               : s->CzyPIT36() ? QStringLiteral("PIT-36")
                               : QString();
    // Pairs of class name and displayed name. The displayed names have to match the entries of the
    // order table in UstalRozliczCzyje letter for letter, because that method compares the two
    // texts.
    static const char* const names[][2] = {
        {"TPIT16A", "PIT-16A"}, {"TPIT38", "PIT-38"},          {"TPIT39", "PIT-39"},   {"TPITCFC", "PIT-CFC"},
        {"TZAP3", "ZAP-3"},     {"TPIT28", "PIT-28"},          {"TPIT36L", "PIT-36L"}, {"TPITRB", "PIT-RB"},
        {"TPITCSR", "PIT-CSR"}, {"TPITDZ", "PIT-DZ"},          {"TPITOP", "PIT-OP"},   {"TPIT11", "PIT-11"},
        {"TPITR", "PIT-R"},     {"TPIT40A11A", "PIT-40A/11A"}, {"TPIT8C", "PIT-8C"}};
    for (const auto& n : names)
        if (MaKlase(f, QLatin1String(n[0]))) return QString::fromUtf8(n[1]);
    return QString();
}

} // namespace owner_account_cpp

using namespace owner_account_cpp;

// Accepts any letter case and needs an exact entry: "usd" becomes "USD" and is found, "US" fails
// on length, and an empty text is refused before the list is split.
bool IsKodWaluty(const QString& pText) {
    const QString code = pText.toUpper();
    if (code.size() != 3) return false;
    return QString::fromLatin1(kKodyWalut).split(QLatin1Char(' ')).contains(code);
}

// ---------------------------------------------------------------- settlement owner

void TRozliczCzyje::InitializeChilds() {
    TPFEnum::InitializeChilds();
    RozliczOsobaFizyczna = AddEnum<TRozliczOsobaFizyczna>();
    RozliczOsobaFizyczna->SetCaption(QStringLiteral("Rozliczenie składa podatnik będący osobą fizyczną"));
    RozliczPrzedsiebiorstwoWSpadku = AddEnum<TRozliczPrzedsiebiorstwoWSpadku>();
    RozliczPrzedsiebiorstwoWSpadku->SetCaption(
        QStringLiteral("Rozliczenie składa podatnik będący przedsiębiorstwem w spadku"));
}

// Runs in two modes. With pSprawdzanie false it sets the two options, which are kept opposite to
// each other. With true it looks for forms that do not fit an enterprise in inheritance and adds a
// message to the set; the one value it may still write in that mode is the natural person, when no
// form is of the S type.
void TRozliczCzyje::UstalRozliczCzyje(bool pSprawdzanie) {
    TZestawFormularzy* z = ZestawWezla(this);
    if (!z) return;
    auto ustaw = [this](bool fizyczna) {
        RozliczOsobaFizyczna->SetValue(fizyczna);
        RozliczPrzedsiebiorstwoWSpadku->SetValue(!fizyczna);
    };
    // Only an individual settlement (rroPodatnika) can belong to an enterprise in inheritance.
    // Other kinds are set to the natural person during calculation and left untouched during
    // checking, where DoCheckErrors has its own test for them.
    if (z->_RodzajRozliczenia() != rroPodatnika) {
        if (!pSprawdzanie) ustaw(true);
        return;
    }
    // One form of the S type is enough to make the whole set a settlement of an enterprise in
    // inheritance, so the search stops at the first.
    bool sForm = false;
    for (int i = 0; i < z->FormCount() && !sForm; ++i)
        sForm = z->FormAt(i)->GetSTypeFormul();
    if (!sForm) {
        ustaw(true);
        return;
    }
    if (!pSprawdzanie) {
        ustaw(false);
        return;
    }
    // Fixes the order of names in the message, whatever the order of the forms in the set.
    static const char* const order[] = {"PIT-16A", "PIT-37", "PIT-38",  "PIT-39",      "PIT-CFC", "ZAP-3",
                                        "PIT-36",  "PIT-28", "PIT-36L", "PIT-RB",      "PIT-CSR", "PIT-DZ",
                                        "PIT-OP",  "PIT-11", "PIT-R",   "PIT-40A/11A", "PIT-8C"};
    QStringList present;
    // The break lists a name once even when several such forms exist. A set with PIT-28S, two
    // PIT-38 and one PIT-37 gives "PIT-37, PIT-38": the S form is skipped, and PIT-37 stands
    // earlier in the table.
    for (const char* name : order)
        for (int i = 0; i < z->FormCount(); ++i) {
            TFormularzKogoData* f = z->FormAt(i);
            if (!f->GetSTypeFormul() && NazwaFormy(f) == QString::fromUtf8(name)) {
                present << QString::fromUtf8(name);
                break;
            }
        }
    if (!present.isEmpty())
        z->AddErr(errMid,
                  Komunikat(QStringLiteral("Z wprowadzonych danych wynika, że jest to rozliczenie "
                                           "przedsiębiorstwa w spadku. Przedsiębiorstwo "
                                           "w spadku nie wypełnia %s - usuń formularz(-e). Jeśli chcesz "
                                           "sporządzić rozliczenie podatnika "
                                           "będącego osobą fizyczną, to utwórz oddzielne rozliczenie.")),
                  {present.join(QStringLiteral(", "))});
}

void TRozliczCzyje::DoCalculate() {
    TPFEnum::DoCalculate();
    // The options are derived only while the global settings report a calculation; at other times
    // the stored choice stays as it is.
    if (GlobalSettings()->Calculation()) UstalRozliczCzyje(false);
}

// Covers the kinds of settlement that UstalRozliczCzyje leaves alone when checking: a single
// parent and spouses, together or separately. There a form of an enterprise in inheritance means
// that the kind itself has to change, so the message asks for that and not for deleting forms.
void TRozliczCzyje::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    UstalRozliczCzyje(true);
    TZestawFormularzy* z = ZestawWezla(this);
    if (!z) return;
    const TEnumRodzajRozliczenia kind = z->_RodzajRozliczenia();
    if (kind != rroOsobySamotnieWychowujacejDziecko && kind != rroMalzonkowRazem &&
        kind != rroMalzonkowOsobno)
        return;
    bool s = false;
    for (int i = 0; i < z->FormCount() && !s; ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        // Narrower than the test in UstalRozliczCzyje: of the forms with the S type only PIT-28,
        // PIT-36L and PIT-36 count here. A scale form has to answer CzyPIT36(), so a PIT-37 does
        // not set the flag.
        if (f->GetSTypeFormul() &&
            (MaKlase(f, QStringLiteral("TPIT28")) || MaKlase(f, QStringLiteral("TPIT36L")) ||
             (SkalaOA(f) && SkalaOA(f)->CzyPIT36())))
            s = true;
        // PIT-CSR and PIT-RB are judged by the struck-out title, not by GetSTypeFormul: they count
        // when Skreslenie() is true and SkreslenieS() is false. A form without the
        // ISkresleniaTytulu interface is passed over.
        if (MaKlase(f, QStringLiteral("TPITCSR")) || MaKlase(f, QStringLiteral("TPITRB")))
            if (auto* t = dynamic_cast<ISkresleniaTytulu*>(f); t && t->Skreslenie() && !t->SkreslenieS())
                s = true;
    }
    if (s) {
        TUserMsg m = Komunikat(
            TUserMsgWeight::Mid, false,
            QStringLiteral(
                "Z wprowadzonych danych wynika, że jest to rozliczenie przedsiębiorstwa w spadku (utworzono "
                "PIT-28S lub/i "
                "PIT-36LS, lub/i PIT-36S, lub/i PIT-CSRS, lub/i PIT-RBS) - należy zmienić rodzaj rozliczenia "
                "na "
                "\"Rozliczenie indywidualne\"."));
        z->AddErr(m);
    }
}

// ---------------------------------------------------------------- bank account

void TRachunekBankowy::InitializeChilds() {
    TFormNode::InitializeChilds();
    KrajSiedzibyBanku = CreateObj<TKrajSiedzibyBanku>(this, QStringLiteral("Kraj siedziby banku (oddziału)"));
    KodSWIFT = CreateObj<TKodSWIFT>(this, QStringLiteral("Kod SWIFT"));
    NrRachBank = CreateObj<TNrRachBank>(this, QStringLiteral("Pełny numer rachunku: numer IBAN"));
    WalutaProwadzonRachun =
        CreateObj<TWalutaProwadzonRachun>(this, QStringLiteral("Waluta, w której prowadzony jest rachunek"));
}

// The base call comes first and creates the four common account fields; TLikwidacjaRach reads them
// through the parent when it is checked.
void TRachBankPozostProwadzDzialaln::InitializeChilds() {
    TRachunekBankowy::InitializeChilds();
    LikwidacjaRach = CreateObj<TLikwidacjaRach>(this, QStringLiteral("Likwidacja rachunku"));
}

// The currency matters only once the country, the SWIFT code or the number is filled, so an
// account holding nothing but a currency is not judged here. A wrong code is reported on the
// currency field in every checking mode, a missing one on the account and only under CheckAll.
void TRachunekBankowy::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (!NiePuste(KrajSiedzibyBanku) && !NiePuste(KodSWIFT) && !NiePuste(NrRachBank)) return;
    if (NiePuste(WalutaProwadzonRachun)) {
        if (!IsKodWaluty(WalutaProwadzonRachun->GetValue()))
            WalutaProwadzonRachun->AddErr(
                errMid,
                Komunikat(QStringLiteral("Podano błędną walutę, w której prowadzony jest rachunek.")));
    } else if (CheckAll(this)) {
        AddErr(errLow, Komunikat(kBrakWaluty));
    }
}

// The country is meant for foreign accounts, so Poland is reported even though it is a valid
// country. A SWIFT code implies a foreign bank, which is why an empty country is reported when the
// code is filled.
void TKrajSiedzibyBanku::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TRachunekBankowy* r = Rachunek(this);
    if (!r || !CheckAll(this)) return;
    if ((r->KodSWIFT->GetEmpty() || !GetEmpty()) && Polski(this))
        AddErr(errLow,
               Komunikat(QStringLiteral(
                   "Kraj siedziby banku (oddziału) podać wyłącznie dla rachunków zagranicznych - popraw "
                   "wprowadzone dane.")));
    else if (NiePuste(r->KodSWIFT) && GetEmpty())
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano kraju siedziby banku (oddziału).")));
}

// Mirror of the country check: a country other than Poland requires the code, while Poland or an
// empty country rules it out. A code entered without any country is therefore reported on this
// field and also on the country field.
void TKodSWIFT::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TRachunekBankowy* r = Rachunek(this);
    if (!r || !CheckAll(this)) return;
    if (NiePuste(r->KrajSiedzibyBanku) && !Polski(r->KrajSiedzibyBanku)) {
        if (GetEmpty())
            AddErr(errLow,
                   Komunikat(QStringLiteral("W przypadku rachunku zagranicznego należy podać kod SWIFT.")));
    } else if (!GetEmpty()) {
        AddErr(errLow,
               Komunikat(QStringLiteral(
                   "Kod SWIFT podać wyłącznie dla rachunków zagranicznych - popraw wprowadzone dane.")));
    }
}

void TNrRachBank::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TRachunekBankowy* r = Rachunek(this);
    if (!r) return;
    const QString nr = GetValue();
    if (!nr.isEmpty()) {
        // Only the plain Latin letters A-Z and a-z count, so a digit or a Polish letter such as
        // "Ł" in the first two places triggers the message. A number of a single character is not
        // tested, since nr[1] would lie outside the text.
        auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
        if (CheckAll(this) && nr.size() > 1 && (!letter(nr[0]) || !letter(nr[1])))
            AddErr(errLow,
                   Komunikat(QStringLiteral(
                       "W przypadku wysyłki elektronicznej numer rachunku IBAN powinien zaczynać się od "
                       "dwuliterowego kodu kraju.")));
        // The number itself is verified only for a Polish account, and an empty country is treated
        // as Polish. CheckIBANCode returns 0 for a correct number. This test does not wait for
        // CheckAll, unlike the one for the country letters; a number with a foreign country gets
        // only the latter.
        const QString kraj = r->KrajSiedzibyBanku->GetValue();
        if ((kraj.isEmpty() || kraj.toLatin1().toUpper() == QByteArray("POLSKA")) && CheckIBANCode(nr) != 0)
            AddErr(errMid, Komunikat(QStringLiteral("Pełny numer rachunku wydaje się niepoprawny.")));
    } else if (CheckAll(this) && (NiePuste(r->KrajSiedzibyBanku) || NiePuste(r->KodSWIFT) ||
                                  NiePuste(r->WalutaProwadzonRachun))) {
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru IBAN.")));
    }
}

void TWalutaProwadzonRachun::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TRachunekBankowy* r = Rachunek(this);
    if (r && CheckAll(this) && GetEmpty() &&
        (NiePuste(r->KrajSiedzibyBanku) || NiePuste(r->KodSWIFT) || NiePuste(r->NrRachBank)))
        AddErr(errLow, Komunikat(kBrakWaluty));
}

// Closing an account makes sense only with some account data, and any one of the four fields is
// enough to satisfy the check.
void TLikwidacjaRach::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TRachunekBankowy* r = Rachunek(this);
    if (r && CheckAll(this) && !GetEmpty() && r->KrajSiedzibyBanku->GetEmpty() && r->KodSWIFT->GetEmpty() &&
        r->WalutaProwadzonRachun->GetEmpty() && r->NrRachBank->GetEmpty())
        AddErr(errLow, Komunikat(QStringLiteral(
                           "Zaznaczono \"Likwidacja rachunku\" a nie podano danych dotyczących rachunku.")));
}

// ---------------------------------------------------------------- numbers of other countries

class TPowodZgloszeniaNrId_NrAktualny : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPowodZgloszeniaNrId_NrNieaktualny : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

void TPowodZgloszeniaNrId::InitializeChilds() {
    TPFEnum::InitializeChilds();
    AddEnum<TPowodZgloszeniaNrId_NrAktualny>()->SetCaption(QStringLiteral("numer aktualny"));
    AddEnum<TPowodZgloszeniaNrId_NrNieaktualny>()->SetCaption(QStringLiteral("numer nieaktualny"));
}

void TNrIdWInnychKrajach::InitializeChilds() {
    TFormNode::InitializeChilds();
    KrajWydaniaNrId = CreateObj<TKrajWydaniaNrId>(this, QStringLiteral("Kraj"));
    NrIdInnyKraj = CreateObj<TNrIdInnyKraj>(this, QStringLiteral("Numer"));
    PowodZgloszeniaNrId = CreateObj<TPowodZgloszeniaNrId>(this, QStringLiteral("Powód zgłoszenia"));
}

namespace owner_account_cpp {
// Null when the parent is another kind of node. The function joins the namespace after the using
// directive above, yet it is found without a qualifier, because such a directive also covers names
// added to the namespace later.
TNrIdWInnychKrajach* Grupa(TFormNode* n) {
    return dynamic_cast<TNrIdWInnychKrajach*>(n->Parent());
}
} // namespace owner_account_cpp

// The country, the number and the reason form one entry: as soon as one is filled, each empty one
// reports itself. This method and the two after it split that rule, so a fourth field would have
// to be added to all three conditions.
void TKrajWydaniaNrId::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TNrIdWInnychKrajach* g = Grupa(this);
    if (g && CheckAll(this) && GetEmpty() &&
        (NiePuste(g->NrIdInnyKraj) || !g->PowodZgloszeniaNrId->GetEmpty()))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano kraju.")));
}

void TNrIdInnyKraj::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TNrIdWInnychKrajach* g = Grupa(this);
    if (g && CheckAll(this) && GetEmpty() &&
        (NiePuste(g->KrajWydaniaNrId) || !g->PowodZgloszeniaNrId->GetEmpty()))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano numeru.")));
}

void TPowodZgloszeniaNrId::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TNrIdWInnychKrajach* g = Grupa(this);
    if (g && CheckAll(this) && GetEmpty() && (NiePuste(g->KrajWydaniaNrId) || NiePuste(g->NrIdInnyKraj)))
        AddErr(errLow, Komunikat(QStringLiteral("Nie określono powodu zgłoszenia.")));
}

// ---------------------------------------------------------------- address without synchronisation

namespace owner_account_cpp {
// Returns the base pointer whatever T is, so all the instantiations share one function type and
// can be stored in the class members that InitPartClasses fills.
template <class T> TPoleAdresZKrajemNoSynchro* UtworzCzesc(TFormNode* p) {
    return TFormNode::CreateObj<T>(p);
}
// Each use defines a separate type that adds nothing to its base. The parts behave differently
// only through FIndeks, which TAdresZKrajemNoSynchro::InitializeChilds assigns.
#define RYCO_CZESC_NOSYNCHRO(Klasa)                                                                          \
    class Klasa : public TPoleAdresZKrajemNoSynchro {                                                        \
    public:                                                                                                  \
        using TPoleAdresZKrajemNoSynchro::TPoleAdresZKrajemNoSynchro;                                        \
    };
RYCO_CZESC_NOSYNCHRO(TKrajAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TWojewodztwoAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TPowiatAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TGminaAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TUlicaAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TNrDomuAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TNrLokaluAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TMiejscowoscAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TKodPocztowyAdresZKrajemNoSynchro)
RYCO_CZESC_NOSYNCHRO(TPocztaAdresZKrajemNoSynchro)
#undef RYCO_CZESC_NOSYNCHRO
} // namespace owner_account_cpp

void TAdresZKrajemNoSynchro::InitPartClasses() {
    KrajClass = &UtworzCzesc<TKrajAdresZKrajemNoSynchro>;
    WojewodztwoClass = &UtworzCzesc<TWojewodztwoAdresZKrajemNoSynchro>;
    PowiatClass = &UtworzCzesc<TPowiatAdresZKrajemNoSynchro>;
    GminaClass = &UtworzCzesc<TGminaAdresZKrajemNoSynchro>;
    UlicaClass = &UtworzCzesc<TUlicaAdresZKrajemNoSynchro>;
    NrDomuClass = &UtworzCzesc<TNrDomuAdresZKrajemNoSynchro>;
    NrLokaluClass = &UtworzCzesc<TNrLokaluAdresZKrajemNoSynchro>;
    MiejscowoscClass = &UtworzCzesc<TMiejscowoscAdresZKrajemNoSynchro>;
    KodPocztowyClass = &UtworzCzesc<TKodPocztowyAdresZKrajemNoSynchro>;
    PocztaClass = &UtworzCzesc<TPocztaAdresZKrajemNoSynchro>;
}

// InitPartClasses must run before the classes array is built, because the array copies the factory
// pointers. Calling it later would leave the loop with values that had not been set.
void TAdresZKrajemNoSynchro::InitializeChilds() {
    TAdresZKrajem::InitializeChilds();
    InitPartClasses();
    TPoleAdresZKrajemNoSynchroClass classes[] = {
        KrajClass,   WojewodztwoClass, PowiatClass,      GminaClass,       UlicaClass,
        NrDomuClass, NrLokaluClass,    MiejscowoscClass, KodPocztowyClass, PocztaClass};
    // The order here is a contract: classes, fields and CzesciNoSynchro must list the parts
    // identically, since FIndeks is the position in that list. The numbers run from 0 for Kraj
    // through 5 for NrDomu, 7 for Miejscowosc and 8 for KodPocztowy to 9 for Poczta, and the
    // checks below use them as literals.
    TPoleAdresZKrajemNoSynchro** fields[] = {&Kraj,   &Wojewodztwo, &Powiat,      &Gmina,       &Ulica,
                                             &NrDomu, &NrLokalu,    &Miejscowosc, &KodPocztowy, &Poczta};
    for (int i = 0; i < 10; ++i) {
        *fields[i] = classes[i](this);
        (*fields[i])->FIndeks = i;
    }
}

QList<TPoleAdresZKrajemNoSynchro*> TAdresZKrajemNoSynchro::CzesciNoSynchro() const {
    return {Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta};
}

// One method serves all ten parts and chooses its rule by FIndeks. The group can switch these
// checks off through SprawdzaCzesci(). Ulica (4), NrLokalu (6) and Poczta (9) have no case of
// their own, so leaving them empty is not reported here.
void TPoleAdresZKrajemNoSynchro::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    auto* g = dynamic_cast<TAdresZKrajemNoSynchro*>(Parent());
    if (!g || !g->SprawdzaCzesci() || !CheckAll(this)) return;
    const QList<TPoleAdresZKrajemNoSynchro*> parts = g->CzesciNoSynchro();
    const bool polska = KrajPolska(g->Kraj->GetValue());
    // Filled among the parts of the given indexes, this one excluded.
    auto filled = [&](std::initializer_list<int> idx) {
        for (int i : idx)
            if (i != FIndeks && NiePuste(parts[i])) return true;
        return false;
    };
    // A postal code is held to the Polish format only when the country is Poland; foreign codes
    // are accepted as typed.
    if (FIndeks == 8 && polska && !GetEmpty() && !::CheckKodPocztowy(GetValue()))
        AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
    if (!GetEmpty()) return;
    QString msg;
    // From here on the part is empty. Example with only the country filled, as Poland:
    // województwo, powiat, gmina and the house number report because of the country, and the town
    // because index 0 is filled. The postal code stays silent, as it waits for one of the parts 1
    // to 7.
    switch (FIndeks) {
    case 0:
        // Poczta (9) is left out, so a post office entered alone does not demand a country,
        // although it does demand a town in case 7.
        if (filled({1, 2, 3, 4, 5, 6, 7, 8})) msg = QStringLiteral("Nie podano kraju.");
        break;
    case 1:
        if (polska) msg = QStringLiteral("Nie podano województwa.");
        break;
    case 2:
        if (polska) msg = QStringLiteral("Nie podano powiatu.");
        break;
    case 3:
        if (polska) msg = QStringLiteral("Nie podano gminy.");
        break;
    case 5:
        if (polska) msg = QStringLiteral("Nie podano numeru domu.");
        break;
    case 7:
        if (filled({0, 1, 2, 3, 4, 5, 6, 8, 9})) msg = QStringLiteral("Nie podano miejscowości.");
        break;
    case 8:
        if (polska && filled({1, 2, 3, 4, 5, 6, 7})) msg = QStringLiteral("Nie podano kodu pocztowego.");
        break;
    default:
        break;
    }
    if (!msg.isEmpty()) AddErr(errLow, Komunikat(msg));
}

class TPowodZgloszeniaAdresu_ProwadzDzialalPodAdres : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TPowodZgloszeniaAdresu_ZakonczDzialalPodAdres : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

void TPowodZgloszeniaAdresu::InitializeChilds() {
    TPFEnum::InitializeChilds();
    AddEnum<TPowodZgloszeniaAdresu_ProwadzDzialalPodAdres>()->SetCaption(
        QStringLiteral("Powód zgłoszenia adresu"));
    AddEnum<TPowodZgloszeniaAdresu_ZakonczDzialalPodAdres>()->SetCaption(
        QStringLiteral("Zakończenie działalności pod tym adresem"));
}

void TNIP7_AdresPozostWykonywDzialaln::InitializeChilds() {
    TAdresZKrajemNoSynchro::InitializeChilds();
    PowodZgloszeniaAdresu =
        CreateObj<TPowodZgloszeniaAdresu>(this, QStringLiteral("Powód zgłoszenia adresu"));
    OkreslOpisAdresNietypow =
        CreateObj<TOkreslOpisAdresNietypow>(this, QStringLiteral("Określenie opisowe adresu nietypowego"));
}

namespace owner_account_cpp {
// True when any part from Kraj to KodPocztowy is filled; the loop ends at 8, so Poczta does not
// count. pPomin leaves out one index, and the default -1 matches none.
bool PelnyAdresWypelniony(TAdresZKrajemNoSynchro* g, int pPomin = -1) {
    const QList<TPoleAdresZKrajemNoSynchro*> parts = g->CzesciNoSynchro();
    for (int i = 0; i < 9; ++i)
        if (i != pPomin && NiePuste(parts[i])) return true;
    return false;
}
} // namespace owner_account_cpp

// An address can be given in parts or as a description of an untypical place. The description
// lifts the demands for missing parts, which is why almost every condition below tests !opis.
void TNIP7_AdresPozostWykonywDzialaln::DoCheckErrors() {
    TAdresZKrajemNoSynchro::DoCheckErrors();
    if (!CheckAll(this)) return;
    const bool opis = NiePuste(OkreslOpisAdresNietypow);
    const bool polska = KrajPolska(Kraj->GetValue());
    // A chosen reason demands an address. If nothing at all is given, one message about the whole
    // address is put on the country field; only when some part is present does the narrower
    // message about the country itself apply.
    if (!PowodZgloszeniaAdresu->GetEmpty()) {
        if (!PelnyAdresWypelniony(this) && !opis)
            Kraj->AddErr(errLow, Komunikat(QStringLiteral(
                                     "Nie podano adresu pozostałego miejsca wykonywania działalności.")));
        else if (Kraj->GetEmpty() && !opis)
            Kraj->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kraju.")));
    }
    const std::pair<TPoleAdresZKrajemNoSynchro*, const char*> polskie[] = {
        {Wojewodztwo, "Nie podano województwa."},
        {Powiat, "Nie podano powiatu."},
        {Gmina, "Nie podano gminy."},
        {NrDomu, "Nie podano numeru domu."}};
    // FIndeks is passed so that a part does not count as its own neighbour. These four are
    // required only in Poland, while the town below is required for any country once another part
    // is filled.
    for (const auto& [part, msg] : polskie)
        if (!opis && part->GetEmpty() && polska && PelnyAdresWypelniony(this, part->FIndeks))
            part->AddErr(errLow, Komunikat(QString::fromUtf8(msg)));
    if (!opis && Miejscowosc->GetEmpty() && PelnyAdresWypelniony(this, Miejscowosc->FIndeks))
        Miejscowosc->AddErr(errLow, Komunikat(QStringLiteral("Nie podano miejscowości.")));
    if (polska) {
        // The format test ignores opis, so a wrong Polish code is reported even beside a
        // description; only the demand for a missing code is lifted by it.
        if (NiePuste(KodPocztowy) && !::CheckKodPocztowy(KodPocztowy->GetValue()))
            KodPocztowy->AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
        else if (KodPocztowy->GetEmpty() && !opis)
            KodPocztowy->AddErr(errLow, Komunikat(QStringLiteral("Nie podano kodu pocztowego.")));
    }
}

// The two forms of address exclude each other: one filled part from country to postal code beside
// the description is enough for the message. A post office alone does not conflict, because
// PelnyAdresWypelniony leaves it out.
void TOkreslOpisAdresNietypow::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    auto* g = dynamic_cast<TAdresZKrajemNoSynchro*>(Parent());
    if (g && CheckAll(this) && !GetEmpty() && PelnyAdresWypelniony(g))
        AddErr(
            errMid,
            Komunikat(QStringLiteral(
                "Podano jednocześnie dane z pełnego adresu (od kraju do miejscowości) i określenie opisowe "
                "adresu nietypowego - e-wysyłka przyjmuje tylko jedne z tych danych. Popraw dane.")));
}

// Reverse of the reason test in TNIP7_AdresPozostWykonywDzialaln: there a reason without an
// address is reported, here an address or a description without a reason.
void TPowodZgloszeniaAdresu::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    auto* g = dynamic_cast<TNIP7_AdresPozostWykonywDzialaln*>(Parent());
    if (g && CheckAll(this) && GetEmpty() &&
        (PelnyAdresWypelniony(g) || NiePuste(g->OkreslOpisAdresNietypow)))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano powodu zgłoszenia adresu.")));
}

// ---------------------------------------------------------------- correction kind

class TKorektaZeznArt81OrdPod : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};
class TKorektaZeznArt81bPar1aOrdPod : public TEnumItem {
public:
    using TEnumItem::TEnumItem;
};

// The order of the AddEnum calls matters, because DoCheckErrors picks an option by its position
// with GetItems(1).
void TRodzajKorekty::InitializeChilds() {
    TPFEnum::InitializeChilds();
    AddEnum<TKorektaZeznArt81OrdPod>()->SetCaption(
        QStringLiteral("korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej"));
    AddEnum<TKorektaZeznArt81bPar1aOrdPod>()->SetCaption(QStringLiteral(
        "korekta zeznania składana w toku postępowania podatkowego w sprawie unikania opodatkowania, o "
        "której mowa w art. 81b § 1a Ordynacji podatkowej"));
}

void TRodzajKorekty::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    if (!CheckAll(this)) return;
    TFormularz* form = GetContextForm();
    // The filing purpose is searched for once and then kept; while nothing has been found, each
    // check searches again. With no purpose node, neither of the two messages that compare the
    // kind of correction with the purpose can appear.
    if (!FCustomCelZlozeniaFormularza)
        FCustomCelZlozeniaFormularza = TCustomCelZlozeniaFormularza::FindCelZlozenia(form);
    TCustomCelZlozeniaFormularza* cel = FCustomCelZlozeniaFormularza;
    const bool korekta = cel && cel->KorektaZeznania->GetValue();
    if (GetEmpty()) {
        if (korekta)
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie podano rodzaju korekty pomimo określenia korekty jako celu złożenia.")));
        return;
    }
    // The demand for the ORD-ZU annex depends only on the chosen option, not on the filing
    // purpose, so it can appear together with the message that follows.
    if (GetItems(1)->GetValue() && !PierwszyPotomekKlasy(form, QStringLiteral("TORDZU")))
        AddErr(errLow,
               Komunikat(QStringLiteral("Dołącz pisemne uzasadnienie przyczyn korekty (załącznik ORD-ZU).")));
    if (cel && !korekta)
        AddErr(errMid, Komunikat(QStringLiteral(
                           "Podano rodzaj korekty pomimo nieokreślenia korekty jako celu złożenia.")));
}

// ---------------------------------------------------------------- thermo-modernisation

void TTermomodernizacjaWydatkiOgolemMalzonkow::InitializeChilds() {
    TFormNode::InitializeChilds();
    FOsoby[0] =
        CreateObj<TTermomodernizacjaWydatkiOgolemOsoby>(this, kdPod, QStringLiteral("Dane podatnika"));
    FOsoby[1] = CreateObj<TTermomodernizacjaWydatkiOgolemOsoby>(this, kdMal, QStringLiteral("Dane małżonka"));
}

TTermomodernizacjaWydatkiOgolemOsoby*
TTermomodernizacjaWydatkiOgolemMalzonkow::GetTermomodernizacjaWydatkiOgolemOsoby(TKogoDane pKogo) {
    // Gives null for any person other than the taxpayer and the spouse, so callers have to test
    // the result when pKogo can be something else.
    return pKogo == kdPod ? FOsoby[0] : pKogo == kdMal ? FOsoby[1] : nullptr;
}

void TTermomodernizacjaWydatkiOgolemOsoby::InitializeChilds() {
    TFormulKogoData::InitializeChilds();
    TermomodernizacjaWydatkiOgolem = CreateObj<TTermomodernizacjaWydatkiOgolem>(
        this, QStringLiteral(
                  "Suma kwot do odliczenia wydatków na realizację przedsięwzięcia termomodernizacyjnego - "
                  "ze wszystkich formularzy danej osoby fizycznej"));
}

// Adds up what the PIT/O annexes in the whole set show for one person. Without a set or a known
// person it stops early and leaves the value as the base calculation left it.
void TTermomodernizacjaWydatkiOgolem::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    TZestawFormularzy* z = ZestawWezla(this);
    const TKogoDane kogo = OsobaWezla(this);
    if (!z || kogo == kdUndef) return;
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    bool annexes = false;
    Currency suma;
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        const bool skala = JestPITSkala(f);
        const bool own = f->GetKogoDane() == kogo;
        // Scale forms are taken whoever owns them, since a spouse's form may hold amounts of this
        // person; PIT-28 and PIT-36L count only when they are this person's own.
        if (!(skala ||
              (own && (MaKlase(f, QStringLiteral("TPIT28")) || MaKlase(f, QStringLiteral("TPIT36L"))))))
            continue;
        auto* lists = dynamic_cast<IZalacznikiPITOPITD*>(f);
        const QList<TFormNode*> pito = lists ? lists->ZalacznikiPITO() : QList<TFormNode*>();
        // Decides whether the result is empty or a number. An annex on the other spouse's scale
        // form counts here only in a joint settlement; on its own in a separate one it leaves the
        // field empty, whatever it added to the sum.
        if (!pito.isEmpty() && (!skala || own || razem)) annexes = true;
        // Termomodernizacja(kogo) asks each annex for this person's share only. Shares of 20 000
        // and 15 000 on a joint PIT-37 and 10 000 on the person's own PIT-28 give 45 000. Annexes
        // without the interface add nothing.
        for (TFormNode* a : pito)
            if (auto* t = dynamic_cast<IPITOTermomodernizacja*>(a)) suma += t->Termomodernizacja(kogo);
    }
    if (!annexes) {
        SetEmpty(true);
        return;
    }
    SetValue(suma);
    // The limit applies to the sum over all forms, so annexes that each fit within it can still
    // exceed it together. A sum equal to the limit passes, and a zero sum never raises the
    // message. The value is kept as calculated, not cut down to the limit.
    if (suma > Currency() && suma > GlobalSettings()->LimitPodatkowy(56, 2022))
        z->AddErr(errMid,
                  Komunikat(QStringLiteral(
                      "Suma kwot wydatków na realizację przedsięwzięcia termomodernizacyjnego danej osoby "
                      "fizycznej%s wykazanych w PIT/O przekracza limit %s zł. Popraw kwoty.")),
                  {NazwaOsoby(z, kogo), GlobalSettings()->LimitPodatkowyAsText(56, 2022)});
}

} // namespace Ex2022::UPITClasses
