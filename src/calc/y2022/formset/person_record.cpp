/*
 * Builds the identification record of one person, fills the birth date from a PESEL and reports
 * data that is missing or contradictory. Each box finds its form set, its person and its parent
 * record through small helpers, then decides whether the forms in the set make the data necessary.
 * Format errors are reported whenever a value is present, while most reports of missing data wait
 * for the mode that shows all errors and for the set's switch for identification messages. Sibling
 * boxes are read through the parent record, so the boxes depend on being its direct children.
 */
#include "calc/y2022/formset/person_record.h"

#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/identification_data.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"

namespace Ex2022::UPITClasses {

namespace person_record_cpp {

TKogoDane Osoba(TFormNode* pBox) {
    return OsobaWezla(pBox);
}

// A person's own form always counts. For the spouse, a scale form of the taxpayer counts too when
// the couple settles jointly: one joint form held by kdPod qualifies for both kdPod and kdMal. It
// does not work the other way, so a form held by kdMal says nothing about kdPod.
bool Kwalifikuje(TZestawFormularzy* pSet, TFormularzKogoData* pForm, TKogoDane pKogo) {
    if (pForm->GetKogoDane() == pKogo) return true;
    return pKogo == kdMal && pSet->_RodzajRozliczenia() == rroMalzonkowRazem && JestPITSkala(pForm);
}

bool JestFormularzKwalifikujacy(TZestawFormularzy* pSet, TKogoDane pKogo) {
    for (int i = 0; i < pSet->FormCount(); ++i)
        if (Kwalifikuje(pSet, pSet->FormAt(i), pKogo)) return true;
    return false;
}

// Whether a person's missing identification data must be reported.
bool Potrzebne(TFormNode* pBox) {
    TZestawFormularzy* set = ZestawWezla(pBox);
    // A box outside a form set has no forms to serve, so nothing is demanded of it.
    if (!set) return false;
    const TKogoDane kogo = Osoba(pBox);
    // The message switch governs only the first half. A spouse whose data stands on an annex needs
    // a complete record even with the switch off.
    return (JestFormularzKwalifikujacy(set, kogo) && set->GetKomunikatyDanychIdentyfikacyjnychAktywne()) ||
           (kogo == kdMal && DaneMalzonkaNaZalaczniku(pBox));
}

bool RozliczOsobaFizyczna(TZestawFormularzy* pSet) {
    // Without the owner choice the settlement is a natural person's.
    auto* choice = dynamic_cast<TPFEnum*>(pSet->FRozliczCzyje);
    // A null or differently typed choice box makes the cast null, and that null carries on to the
    // item, so both cases end in the default of true.
    TEnumItem* item = choice ? choice->GetItems(0) : nullptr;
    return !item || item->GetValue();
}

// Null when the box is not directly under a record; callers must test the result.
TDaneIdentyfikacyjnePodatnika* Rekord(TFormNode* pBox) {
    return dynamic_cast<TDaneIdentyfikacyjnePodatnika*>(pBox->Parent());
}

// Reads the deceased-spouse flag from the box's own record. A missing record or flag box counts as
// false.
bool ZaWszystkimiMalzonekZmarl(TFormNode* pBox) {
    TDaneIdentyfikacyjnePodatnika* rec = Rekord(pBox);
    return rec && rec->MalzonekZmarl && rec->MalzonekZmarl->GetValue();
}

} // namespace person_record_cpp

using namespace person_record_cpp;

bool DaneMalzonkaNaZalaczniku(TFormNode* pNode) {
    TZestawFormularzy* set = ZestawWezla(pNode);
    if (!set) return false;
    // A null annex, or one without the identification interface, gives false, since the cast then
    // yields null. An annex marked as having no spouse data is refused before its block is looked
    // at.
    auto holds = [](TFormNode* pAnnex) {
        auto* a = dynamic_cast<IZalacznikIdentyfikacja*>(pAnnex);
        return a && !a->BezDanychMalzonka() && BlokMaDaneIdentyfikacyjne(a->DaneIdentyfikacyjneBloku(kdMal));
    };
    for (int i = 0; i < set->FormCount(); ++i) {
        TFormularzKogoData* f = set->FormAt(i);
        // Only scale forms and PIT-28 are searched; annexes of other forms do not count.
        if (!JestPITSkala(f) && !MaKlase(f, QStringLiteral("TPIT28"))) continue;
        auto* lists = dynamic_cast<IZalacznikiPITOPITD*>(f);
        if (!lists) continue;
        const QList<TFormNode*> pito = lists->ZalacznikiPITO();
        // Only the first annex in each list is examined. The emptiness test must come before
        // first(), which is not allowed on an empty list.
        if (!pito.isEmpty() && holds(pito.first())) return true;
        const QList<TFormNode*> pitd = lists->ZalacznikiPITD();
        if (!pitd.isEmpty() && holds(pitd.first())) return true;
    }
    return false;
}

// ---------------------------------------------------------------- record

void TDaneIdentyfikacyjnePodatnika::InitializeChilds() {
    TFormNode::InitializeChilds();
    // Every box gets this record as its parent, and Rekord() relies on that to reach the siblings.
    NrIdent = CreateObj<TNumerIdentyfikacyjnyPodatnika>(this);
    DataUrodzenia = CreateObj<TDataUrodzeniaPodatnika>(this);
    Nazwisko = CreateObj<TNazwiskoPodatnika>(this);
    PierwszeImie = CreateObj<TPierwszeImiePodatnika>(this);
    Kraj = CreateObj<TKrajPodatnika>(this);
    Wojewodztwo = CreateObj<TWojewodztwoPodatnika>(this);
    Powiat = CreateObj<TPowiatPodatnika>(this);
    Gmina = CreateObj<TGminaPodatnika>(this);
    Ulica = CreateObj<TUlicaPodatnika>(this);
    NrDomu = CreateObj<TNrDomuPodatnika>(this);
    NrLokalu = CreateObj<TNrLokaluPodatnika>(this);
    Miejscowosc = CreateObj<TMiejscowoscPodatnika>(this);
    KodPocztowy = CreateObj<TKodPocztowyPodatnika>(this);
    Poczta = CreateObj<TPocztaPodatnika>(this);
    PodatnikBezMalzonek = CreateObj<TPodatnBezMalzonk>(this);
    // The year occurs five times in the two labels below; one constant keeps them in step.
    const QString rok = QStringLiteral("2022");
    MalzonekZmarl = CreateObj<TMalzonekZmarl>(
        this, QStringLiteral("Zmarł(-a) w trakcie ") + rok + QStringLiteral(" r. lub po upływie ") + rok +
                  QStringLiteral(" r. przed złożeniem zeznania podatkowego"));
    BrakWspolnMajatkow = CreateObj<TBrakWspolnMajatkow>(
        this, QStringLiteral("Między małżonkami NIE było wspólności majątkowej przez:\r\n1) cały ") + rok +
                  QStringLiteral(" r. albo\r\n2) od dnia zawarcia związku małżeńskiego do ostatniego dnia ") +
                  rok + QStringLiteral(" r. - w przypadku gdy związek małżeński został zawarty w trakcie ") +
                  rok + QStringLiteral(" r."));
    AdresZamieszMalzonkTakiSamJakPodatn = CreateObj<TAdrZamieszMalzonkTakiSamJakPodatn>(this);
    KwotyTylkoNa36 = CreateObj<TKwotyTylkoNa36>(this);
}

QList<TPFTekst*> TDaneIdentyfikacyjnePodatnika::CzesciAdresu() const {
    // The position matters to callers that index the list: Kraj is 0, Ulica is 4 and Poczta is 9.
    return {Kraj, Wojewodztwo, Powiat, Gmina, Ulica, NrDomu, NrLokalu, Miejscowosc, KodPocztowy, Poczta};
}

TPoleFormularza* TDaneIdentyfikacyjnePodatnika::PoleTypu(const QString& pTyp) {
    for (int i = 0; i < ChildCount(); ++i) {
        TFormNode* c = GetChilds(i);
        // The first child of the given type decides. If it is not a form field the result is null,
        // and later children are not tried.
        if (c->SynchroTypes() == pTyp) return dynamic_cast<TPoleFormularza*>(c);
    }
    return nullptr;
}

void TDaneIdentyfikacyjnePodatnika::DoCheckErrors() {
    TFormNode::DoCheckErrors();
    if (!TrybWszystkichBledow(this)) return;
    // The country is compared in lower case, so "Polska" and "POLSKA" both count. Codes of foreign
    // addresses, or of addresses with no country, are not checked, as their formats differ. An
    // empty code is no format error.
    if (Kraj->GetValue().toLower() == QStringLiteral("polska") && !KodPocztowy->GetValue().isEmpty() &&
        !CheckKodPocztowy(KodPocztowy->GetValue()))
        KodPocztowy->AddErr(errMid, Komunikat(QStringLiteral("Wpisano niepoprawny kod pocztowy.")));
}

// ---------------------------------------------------------------- identifier, names, date

QString TNumerIdentyfikacyjnyPodatnika::GetContextData() {
    return KontekstOsoby(Osoba(this));
}
QString TDataUrodzeniaPodatnika::GetContextData() {
    return KontekstOsoby(Osoba(this));
}
QString TNazwiskoPodatnika::GetContextData() {
    return KontekstOsoby(Osoba(this));
}
QString TPierwszeImiePodatnika::GetContextData() {
    return KontekstOsoby(Osoba(this));
}

void TNumerIdentyfikacyjnyPodatnika::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    if (GetEmpty()) {
        TZestawFormularzy* set = ZestawWezla(this);
        // A missing identifier is reported only when some form needs it, the NIP-7 lookup finds
        // nothing for this person and the owner is a natural person. The early return then keeps
        // an empty text away from the format check.
        if (set && TrybWszystkichBledow(this) && Potrzebne(this) &&
            set->IstniejeTylkoNIP7(Osoba(this)).isEmpty() && RozliczOsobaFizyczna(set))
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano identyfikatora podatkowego NIP / numer PESEL.")));
        return;
    }
    // Passing one of the two checks is enough: a NIP has ten digits and a PESEL eleven, so a
    // correct number of one kind fails the other. This runs in every error mode.
    if (!CheckNIP(GetValue()) && !CheckPESEL(GetValue()))
        AddErr(errMid,
               Komunikat(QStringLiteral(
                   "Wpisany identyfikator podatkowy nie został rozpoznany jako NIP lub numer PESEL.")));
}

void TDataUrodzeniaPodatnika::DoCalculate() {
    TPFData::DoCalculate();
    TDaneIdentyfikacyjnePodatnika* rec = Rekord(this);
    if (!rec) return;
    const QString pesel = rec->NrIdent->GetValue();
    // With an empty identifier or a NIP there is no date to derive, and the box keeps what it
    // holds. By the PESEL standard, a number starting 850312 means 12 March 1985, and 022708 means
    // 8 July 2002, as 20 is added to the month for the years 2000 to 2099.
    if (!CheckPESEL(pesel)) return;
    // A PESEL with a valid checksum may still code an impossible date: then nothing is written.
    const QDate date = PESELToDate(pesel);
    // A date taken from the PESEL follows it when the PESEL changes; a typed one stays.
    if (!date.isValid() || !DataUrodzeniaZReguly(this, date, true)) return;
    SetDate(date);
    SetIsResultField(false);
}

void TDataUrodzeniaPodatnika::DoCheckErrors() {
    TPFData::DoCheckErrors();
    TDaneIdentyfikacyjnePodatnika* rec = Rekord(this);
    TZestawFormularzy* set = ZestawWezla(this);
    if (!rec || !set) return;
    if (GetEmpty()) {
        if (!TrybWszystkichBledow(this) || !Potrzebne(this)) return;
        const QList<TFormularzKogoData*> nip7 = set->IstniejeTylkoNIP7(Osoba(this));
        // Without NIP-7 forms in the lookup the plain rule applies. Otherwise each of those forms
        // decides for itself below whether it needs the date.
        if (nip7.isEmpty()) {
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty urodzenia.")));
            return;
        }
        // Potrzebne() can be true through a spouse's annex with the switch off, so the switch has
        // to be tested again here.
        if (!set->GetKomunikatyDanychIdentyfikacyjnychAktywne()) return;
        for (TFormularzKogoData* f : nip7) {
            auto* n = dynamic_cast<INIP7Identyfikacja*>(f);
            if (!n) continue;
            // The three cases exclude one another. An identification report asks for the date only
            // if the PESEL is empty, and with a PESEL present the other two conditions are not
            // even read. The first form that lacks the date ends the loop, so one message appears
            // however many forms there are.
            if (n->ZgloszenieIdentyfikacyjne()) {
                if (n->PESELPusty()) {
                    AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty urodzenia.")));
                    return;
                }
            } else if (n->ZmianaDataUrodzenia()) {
                AddErr(errLow,
                       Komunikat(QStringLiteral("Nie podano daty urodzenia pomimo zaznaczenia \"Zmiana\".")));
                return;
            } else if (n->PodatnNieobjetyRejPESEL()) {
                AddErr(errLow, Komunikat(QStringLiteral("Nie podano daty urodzenia.")));
                return;
            }
        }
        return;
    }
    const QString pesel = rec->NrIdent->GetValue();
    // A badly formatted date is not compared as well. For a PESEL starting 850312, a date of 13
    // March 1985 is reported. A PESEL that codes an impossible date gives an invalid QDate, which
    // differs from every real date and so is reported too.
    if (!AddErrorBadFormat() && CheckPESEL(pesel) && PESELToDate(pesel) != GetDate())
        AddErr(errLow,
               Komunikat(QStringLiteral("Data urodzenia i numer PESEL podany w poz. %s są niezgodne."),
                         QStringLiteral("Data urodzenia i numer PESEL są niezgodne.")),
               {rec->NrIdent->NumerPola()});
}

void TNazwiskoPodatnika::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    // Unlike the identifier, the surname is demanded whatever the NIP-7 lookup returns and whoever
    // owns the settlement.
    if (GetEmpty() && TrybWszystkichBledow(this) && Potrzebne(this))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano nazwiska.")));
}

void TPierwszeImiePodatnika::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    if (GetEmpty() && TrybWszystkichBledow(this) && Potrzebne(this))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano pierwszego imienia.")));
}

// ---------------------------------------------------------------- address parts

TCzescAdresuPodatnika::TCzescAdresuPodatnika(TFormNode* AParent, const QString& ATyp, const QString& ABrak,
                                             bool ATylkoPolska)
    : TPFTekst(AParent), FTyp(ATyp), FBrak(ABrak), FTylkoPolska(ATylkoPolska) {}

// Registration waits until construction is complete and is undone in BeforeDestruction. The two
// calls must stay paired, so that no destroyed box remains registered.
void TCzescAdresuPodatnika::AfterConstruction() {
    TPFTekst::AfterConstruction();
    ZarejestrujPoleAdresowe(this);
}

void TCzescAdresuPodatnika::BeforeDestruction() {
    TPFTekst::BeforeDestruction();
    WyrejestrujPoleAdresowe(this);
}

QString TCzescAdresuPodatnika::GetContextData() {
    return KontekstOsoby(Osoba(this));
}

void TCzescAdresuPodatnika::DoCalculate() {
    TPFTekst::DoCalculate();
    SetIsResultField(false);
}

void TCzescAdresuPodatnika::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    // FBrak is both the message and the switch: a part created with an empty text is optional and
    // is never reported as missing.
    if (FBrak.isEmpty() || !GetEmpty() || !TrybWszystkichBledow(this)) return;
    TZestawFormularzy* set = ZestawWezla(this);
    TDaneIdentyfikacyjnePodatnika* rec = Rekord(this);
    const TKogoDane kogo = Osoba(this);
    // The undefined person is ruled out before the aggregate is looked up, and the null test must
    // precede the call on it.
    if (!set || !rec || kogo == kdUndef || !AgregatOsoby(this, kogo) ||
        AgregatOsoby(this, kogo)->NoneFormsOr16_19_36L_OP_Only())
        return;
    // Parts that matter only in Poland are skipped for any other country. An empty country also
    // differs from "polska", so it skips them too.
    if (FTylkoPolska && rec->Kraj->GetValue().toLower() != QStringLiteral("polska")) return;
    if (!set->GetKomunikatyDanychIdentyfikacyjnychAktywne()) return;
    // Applies to the spouse's boxes only; the taxpayer's address is still required after the
    // spouse's death.
    if (kogo != kdPod && ZaWszystkimiMalzonekZmarl(this)) return;
    // The spouse living at the taxpayer's address has the taxpayer's address: nothing of theirs is missing.
    if (kogo != kdPod && set->AdresZamieszMalzonkTakiSamJakPodatn()) return;
    for (int i = 0; i < set->FormCount(); ++i) {
        TFormularzKogoData* f = set->FormAt(i);
        // Passes over forms that do not demand the address. With a PIT-36L first and a qualifying
        // scale form second, the first is skipped and the second raises the message. The return
        // after it keeps the message single.
        if (MaKlase(f, QStringLiteral("TPIT36L")) || !Kwalifikuje(set, f, kogo) || f->GetSTypeFormul())
            continue;
        AddErr(errLow, Komunikat(FBrak));
        return;
    }
}

// ---------------------------------------------------------------- tax office

QString TUrzadSkarbowyPodatnika::GetContextData() {
    return KontekstOsoby(Osoba(this));
}

void TUrzadSkarbowyPodatnika::DoCheckErrors() {
    TPFTekst::DoCheckErrors();
    TZestawFormularzy* set = ZestawWezla(this);
    const TKogoDane kogo = Osoba(this);
    // The aggregate must be tested for null before it is asked about the person's forms.
    if (!set || !GetEmpty() || !TrybWszystkichBledow(this) || !AgregatOsoby(this, kogo) ||
        AgregatOsoby(this, kogo)->NoneFormsOr16_19_ZAP3_NIP7_Only())
        return;
    for (int i = 0; i < set->FormCount(); ++i) {
        if (!Kwalifikuje(set, set->FormAt(i), kogo)) continue;
        // The exemption has three conditions, tested in turn: a joint settlement, nothing but
        // scale forms in the set, and the other spouse's flag. One form of another kind stops the
        // inner loop with false.
        bool exempt = set->_RodzajRozliczenia() == rroMalzonkowRazem;
        for (int j = 0; exempt && j < set->FormCount(); ++j)
            exempt = JestPITSkala(set->FormAt(j));
        if (exempt) {
            // The flag is read from the other person's aggregate: for kdMal it is that of kdPod. A
            // missing aggregate or flag box means no exemption.
            ICalcPodatnik* malzonek = AgregatOsoby(this, TZestawFormularzy::Malzonek(kogo));
            TPFLogiczne* flag = malzonek ? malzonek->TenUrzadWykazNaWspolnymRozliczeniu() : nullptr;
            exempt = flag && flag->GetValue();
        }
        if (!exempt && set->GetKomunikatyDanychIdentyfikacyjnychAktywne())
            AddErr(errLow,
                   Komunikat(QStringLiteral("Nie podano urzędu, do którego jest adresowane zeznanie.")));
        // The outcome depends on the set and the person, not on which form qualified, so the first
        // qualifying form settles it and the message cannot repeat.
        return;
    }
}

// ---------------------------------------------------------------- amounts only on PIT-36

void TKwotyTylkoNa36::DoCalculate() {
    TPFLogiczne::DoCalculate();
    TZestawFormularzy* set = ZestawWezla(this);
    // Without a PIT-36 for this person the flag is cleared, and adding the form again does not
    // bring the old choice back. With the form present, or with no set, the value is left alone.
    if (set && !set->GetPIT36(OsobaWezla(this))) SetValue(false);
    SetIsResultField(false);
}

} // namespace Ex2022::UPITClasses
