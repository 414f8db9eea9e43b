/*
 * Fills the boxes of PIT-28 and of the scale-rate returns that depend on a PIT/D anywhere in the
 * set, and reports entries that contradict the set's data. For each return it first settles who
 * attaches the PIT/D and to which return, then uses those choices to find the annex and copy its
 * housing deductions, so the two steps cannot be swapped. Cost limits and the PIT-16A conflict are
 * only checked and write no amounts. The steps share no state of their own: they communicate
 * through the boxes of the returns, which are written again on each run. Findings are added only
 * in the check pass.
 */
#include "calc/y2022/taxpayers/mini_generator.h"

#include "calc/framework/branch_index.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/place_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/road_ident_office.h"
#include "calc/y2022/pit36-37/road_variant_generator.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pit36-37/skala_sections.h"
#include "calc/y2022/taxpayers/generator_boxes.h"

#include <functional>

namespace mini_generator_cpp {

using namespace Ex2022::uPodatnicy;

constexpr int kRok = 2022;

// Compares the exact class name, so a class derived from the named one does not match; a null form
// gives false.
bool Klasa(TFormNode* f, const char* pKlasa) {
    return f && f->ClassName() == QLatin1String(pKlasa);
}
TKogoDane OsobaFormy(TFormNode* f) {
    auto* k = NodeCast<TFormularzKogoData>(f);
    return k ? k->GetKogoDane() : kdUndef;
}
// Anything other than kdPod, kdUndef included, gives kdPod.
TKogoDane Druga(TKogoDane k) {
    return k == kdPod ? kdMal : kdPod;
}

// Every descendant of the class whose person is pKogo: the first one.
TFormNode* PoleOsoby(TFormNode* pKorzen, const char* pKlasa, TKogoDane pKogo) {
    // The form's class index answers in depth-first order, as a walk of the return would.
    if (!pKorzen) return nullptr;
    for (TFormNode* c : DescendantsOfClass(pKorzen, QLatin1String(pKlasa)))
        if (Ex2022::OsobaWezla(c) == pKogo) return c;
    return nullptr;
}
TPFKwotowe* KwotaOsoby(TFormNode* pKorzen, const char* pKlasa, TKogoDane pKogo) {
    return NodeCast<TPFKwotowe>(PoleOsoby(pKorzen, pKlasa, pKogo));
}
Currency WartOsoby(TFormNode* pKorzen, const char* pKlasa, TKogoDane pKogo) {
    return WartoscNiePustego(KwotaOsoby(pKorzen, pKlasa, pKogo));
}

// Asks through the interface, so PIT-28 and the scale-rate returns are handled alike. A null form
// or one without the interface simply has no annexes, which lets callers chain the lookups.
QList<TFormNode*> PITDZeznania(TFormNode* f) {
    auto* z = NodeCast<Ex2022::IZalacznikiPITOPITD>(f);
    return z ? z->ZalacznikiPITD() : QList<TFormNode*>();
}
TFormNode* PierwszyPITD(TFormNode* f) {
    const QList<TFormNode*> l = PITDZeznania(f);
    return l.isEmpty() ? nullptr : l.first();
}
// The return a PIT/D is attached to.
TFormNode* ZeznaniePITD(TFormNode* d) {
    return d ? d->GetContextClass<TFormularzKogoData>() : nullptr;
}

// The identification block of a PIT/D at a position (1 the filer, 2 the other spouse).
TFormNode* BlokPITD(TFormNode* d, TKogoDane pPozycja) {
    auto* i = NodeCast<Ex2022::IZalacznikIdentyfikacja>(d);
    return i ? i->DaneIdentyfikacyjneBloku(pPozycja) : nullptr;
}
// Kinds 0, 1 and 2 are the number, the surname and the first name, in the same order as the search
// for the spouse's data in InformacjaPITD; any other value means the tax office. A missing box
// gives an empty text, and writing that as a result empties the target.
QString TekstTypu(TFormNode* pKorzen, int pRodzaj) {
    using namespace Ex2022::UPITClasses;
    TPFTekst* t = nullptr;
    switch (pRodzaj) {
    case 0:
        t = PierwszyTypu<TNumerIdentyfikacyjny>(pKorzen);
        break;
    case 1:
        t = PierwszyTypu<TNazwisko>(pKorzen);
        break;
    case 2:
        t = PierwszyTypu<TPierwszeImie>(pKorzen);
        break;
    default:
        t = PierwszyTypu<TUrzadSkarbowy>(pKorzen);
        break;
    }
    return t ? t->GetValue() : QString();
}

// The per-person amount of a kind in a PIT/D block (1 the filer's, 2 the other's).
const char* const kKwotyOsob28[] = {"TPITD_KwotaOdliczOdDoch_Odsetki_PIT28",
                                    "TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT28",
                                    "TPITD_KwotaOdliczOdPod_PIT28"};
// This array, the one above and the two arrays of totals share one index, the kind of deduction.
// The arrays of target boxes in both housing methods follow the same order, so a reordering here
// must be made there too.
const char* const kKwotyOsob36[] = {"TPITD_KwotaOdliczOdDoch_Odsetki_PIT36PIT37",
                                    "TPITD_KwotaOdliczOdDoch_PrawaNabyte_PIT36PIT37",
                                    "TPITD_KwotaOdliczOdPod_PIT36PIT37"};
// These names lack the leading T of the class name; SumaPITD adds it.
const char* const kSumy28[] = {"PITD_OdliczOdDoch_Odsetki_PIT28", "PITD_OdliczOdDoch_PrawaNabyte_PIT28",
                               "PITD_OdliczOdPod_PIT28"};
const char* const kSumy36[] = {"PITD_OdliczOdDoch_Odsetki_PIT36PIT37",
                               "PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37", "PITD_OdliczOdPod_PIT36PIT37"};

// Blocks are counted from 1, and only children that hold a person's data count, so labels or other
// nodes between them do not shift the number. A missing block gives nullptr.
TFormNode* BlokKwotPITD(TFormNode* d, int pBlok) {
    TFormNode* para = Potomek(d, "TPITD_DaneMalzonkow");
    int n = 0;
    for (int i = 0; para && i < para->ChildCount(); ++i)
        if (NodeCast<TFormulKogoData>(para->GetChilds(i)) && ++n == pBlok) return para->GetChilds(i);
    return nullptr;
}
// The optional keeps an empty box apart from an entered 0,00. Callers skip the first, whereas the
// second is a real share of nothing and is written.
std::optional<Currency> KwotaBloku(TFormNode* d, int pBlok, const char* pKlasa) {
    return KwotaNiePustego(Kwotowe(BlokKwotPITD(d, pBlok), pKlasa));
}
// One filled block is enough. The annex is then treated as divided between the spouses, and an
// empty block means that person has no share.
bool SaKwotyOsob(TFormNode* d, const char* pKlasa) {
    return KwotaBloku(d, 1, pKlasa) || KwotaBloku(d, 2, pKlasa);
}
// A total of the PIT/D (a box of the annex itself).
std::optional<Currency> SumaPITD(TFormNode* d, const char* pPole) {
    // The converted byte array lives until the end of the full expression, so the pointer stays
    // valid during the lookup but must not be stored.
    return KwotaNiePustego(Kwotowe(d, (QStringLiteral("T") + QLatin1String(pPole)).toLatin1().constData()));
}

// ---------------------------------------------------------------- the boxes of a return

struct TPolaPITD {
    // Option 0 means that the person of this return attaches the PIT/D, option 1 that the spouse
    // does.
    TPFEnum* Dolacza = nullptr;
    // The options are numbered as in KodZeznania: 0 for PIT-28, 1 for PIT-36, 2 for PIT-37.
    TPFEnum* Kod = nullptr;
    TPFTekst* NrID = nullptr;
    TPFTekst* Nazwa = nullptr;
    TPFTekst* US = nullptr;
    TPoleFormularza* Ilosc = nullptr;
};
// On PIT-28 the boxes are searched by class name and may come back null; on the scale-rate return
// they are taken from its members.
TPolaPITD PolaPITD(TFormNode* r, bool pPIT28) {
    TPolaPITD p;
    if (pPIT28) {
        p.Dolacza = Wybor(r, "TPIT28_ZalacznikPITDDolacza");
        p.Kod = Wybor(r, "TPIT28_KodFormularzaDlaPITD");
        p.NrID = Tekstowe(r, "TPIT28_ppNumerIDMalzonka");
        p.Nazwa = Tekstowe(r, "TPIT28_ppImieNazwiskoMalzonka");
        p.US = Tekstowe(r, "TPIT28_ppUSMalzonka");
        p.Ilosc = NodeCast<TPoleFormularza>(Potomek(r, "TPIT28_IloscPITD"));
    } else {
        // An unchecked cast: the caller must pass false for pPIT28 only with a scale-rate return.
        auto* s = static_cast<TPITSkala*>(r);
        p.Dolacza = s->PIT36PIT37_ZalacznikPITDDolacza;
        p.Kod = s->PIT36PIT37_KodFormularzaDlaPITD;
        p.NrID = s->PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_NumerIDMalzonka;
        p.Nazwa = s->PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_ppImieNazwiskoMalzonka;
        p.US = s->PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_ppUSMalzonka;
        p.Ilosc = s->PIT36PIT37_IloscPITD;
    }
    return p;
}
// A missing or empty choice gives -1, which matches no option, so comparisons with 0, 1 or 2 fail
// without a separate test.
int WyborWartosc(TPFEnum* e) {
    return !NiePuste(e) ? -1 : e->GetValue();
}

// The form code of the return a PIT/D is attached to: 0 PIT-28, 1 PIT-36, 2 PIT-37, -1 none.
int KodZeznania(TFormNode* f) {
    // A scale-rate return that is neither PIT-36 nor PIT-37 also gives -1, and InformacjaPITD then
    // leaves the form code alone.
    if (Klasa(f, "TPIT28")) return 0;
    if (auto* s = NodeCast<IPITSkala>(f)) return s->CzyPIT36() ? 1 : s->CzyPIT37() ? 2 : -1;
    return -1;
}

// The order of forms in the set decides between several matches. With pZPITD a return without an
// annex is passed over; without it the first return of the kind is the answer even if it has no
// annex, and the caller's search for a PIT/D ends there.
TFormNode* PierwszaFormaOsoby(TZestawFormularzy* z, TKogoDane k, bool pPIT28, bool pZPITD) {
    for (int i = 0; i < z->FormCount(); ++i) {
        TFormularzKogoData* f = z->FormAt(i);
        if (f->GetKogoDane() != k || (pPIT28 ? !Klasa(f, "TPIT28") : !Ex2022::JestPITSkala(f))) continue;
        if (!pZPITD || PierwszyPITD(f)) return f;
        if (!pZPITD) return f;
    }
    return nullptr;
}

const QString kInnyZalacznik = QStringLiteral(
    "Poz. %s wypełniają podatnicy, którzy załącznik PIT/D dołączyli do innego niż składane zeznanie.");

} // namespace mini_generator_cpp

namespace Ex2022::uPodatnicy {

void TMiniGenerator::DoCalculate() {
    using namespace mini_generator_cpp;
    TFormNode::DoCalculate();
    // The node works only as a direct child of the set; under any other parent it stops after the
    // base calculation.
    auto* z = NodeCast<TZestawFormularzy>(Parent());
    // Runs in both passes: values in the calculation pass, findings in the check pass.
    if (!z) return;
    // Reading the count makes a form added later recalculate this node.
    z->Count();
    // The cost limits only produce findings, so they are skipped unless all errors are being
    // collected.
    if (InCheckPass() && GetIsCheckAllErrors()) LimityKosztow(z);
    for (TKogoDane k : {kdPod, kdMal})
        if (TFormNode* p = z->FindFormKogo(QStringLiteral("TPIT28"), k)) {
            // Must come before the housing deductions, which read the two choices selected here to
            // decide on whose return to look for the annex.
            InformacjaPITD(z, p, true);
            UlgiMieszkanioweWPIT28(z, p);
        }
    for (TKogoDane k : {kdPod, kdMal})
        if (auto* r = NodeCast<TPITSkala>(z->FindFormKogo(QStringLiteral("TPITSkala"), k))) {
            // Pairs each count box with the list of its annexes. The box says only whether there
            // are any: one annex or three both give 1, and an empty list empties the box.
            for (auto [pole, lista] : {std::pair{static_cast<TPoleFormularza*>(r->PIT36PIT37_IloscPITD),
                                                 static_cast<TFormNode*>(r->RycoD)},
                                       std::pair{static_cast<TPoleFormularza*>(r->PIT36PIT37_IloscPIT2K),
                                                 static_cast<TFormNode*>(r->Ryco2K)}}) {
                auto* liczba = NodeCast<TABSLiczba>(pole);
                if (!liczba) continue;
                if (!Elementy(lista).isEmpty())
                    liczba->SetValue(1);
                else
                    liczba->SetEmpty(true);
            }
            InformacjaPITD(z, r, false);
            UlgiMieszkanioweWPITSkala(z, r);
        }
    for (TKogoDane k : {kdPod, kdMal})
        KontrolaPIT16A(z, k);
}

void TMiniGenerator::LimityKosztow(TZestawFormularzy* z) {
    using namespace mini_generator_cpp;
    TGlobalSettings* gs = GlobalSettings();
    auto limit = [&](int pRodzaj) { return gs->LimitPodatkowy(pRodzaj, kRok); };
    auto tekst = [&](int pRodzaj) { return gs->LimitPodatkowyAsText(pRodzaj, kRok); };
    const QString wstep = QStringLiteral("Łączna (tj. z Polski i z zagranicy dla źródeł przychodów z metodą "
                                         "proporcjonalną i metodą wyłączenia z "
                                         "progresją) kwota kosztów uzyskania przychod");
    for (int i = 0; i < z->FormCount(); ++i) {
        auto* r = NodeCast<TPITSkala>(z->FormAt(i));
        // PIT-37 is passed over; the sums below combine domestic boxes with the foreign ones of
        // PIT-36.
        if (!r || r->CzyPIT37()) continue;
        const TKogoDane wlasna = r->GetKogoDane();
        for (TKogoDane k : {wlasna, Druga(wlasna)}) {
            // The spouse's amounts are looked at only when the return allows the spouse's boxes to
            // be filled.
            if (k != wlasna && !r->WypelnianiePolMalzonkaDozwolone()) continue;
            const QString osoba = k == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
            auto w = [&](const char* c) { return WartOsoby(r, c, k); };
            // The two points of the article are summed and compared separately, so costs of one
            // never use up the limit of the other. The point is inserted in the class name: "7"
            // gives TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt7Kw.
            for (const char* pkt : {"7", "9"}) {
                const Currency suma =
                    w(QStringLiteral("TPIT36PIT37_ppiiKosztyDzialOsob_Art13Pkt%1Kw")
                          .arg(QLatin1String(pkt))
                          .toLatin1()
                          .constData()) +
                    w(QStringLiteral("TPIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt%1KwMetProgres")
                          .arg(QLatin1String(pkt))
                          .toLatin1()
                          .constData());
                // Domestic and foreign costs are added before the comparison. With a limit of
                // 3000, 2000 and 1500 are reported although neither exceeds it alone; a sum equal
                // to the limit is accepted.
                if (suma > limit(3))
                    DodajBlad(r, errHigh2,
                              Ex2022::Komunikat(
                                  wstep + QStringLiteral("u z kilku stosunków prawnych art. 13 pkt ") +
                                  QLatin1String(pkt) +
                                  QStringLiteral(" ustawy przekracza przysługujący limit kosztów w wysokości "
                                                 "%s zł - popraw wprowadzone dane dla %s.")),
                              QVariantList{tekst(3), osoba});
            }
            const Currency p50 = w("TPIT36PIT37_KosztySP50Proc") + w("TPIT36PIT37_KosztyPrawa50Proc") +
                                 w("TPIT36_Zagranica50ProcKosztySPMetProgres") +
                                 w("TPIT36_Zagranica50ProcKosztyPrawaAutorskieMetProgres");
            // A mild finding, because the message itself allows the amounts to stay if the costs
            // were really incurred. The arguments follow the order of the placeholders, here the
            // person first and then the limit, the reverse of the message above.
            if (p50 > limit(7))
                DodajBlad(r, errLow,
                          Ex2022::Komunikat(
                              wstep + QStringLiteral(
                                          "ów %s, dla których można zastosować 50%% koszty uzyskania "
                                          "przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy przekracza "
                                          "przysługujący limit kosztów w wysokości %s zł - wpisane kwoty "
                                          "mogą pozostać na zeznaniu, jeśli są to koszty uzyskania "
                                          "przychodów faktycznie poniesione.")),
                          QVariantList{osoba, tekst(7)});
            const Currency kw = w("TPIT36PIT37_ppKosztySPKw") + w("TPIT36_ZagranicaKosztySPKwMetProgres");
            const Currency bilety =
                w("TPIT36PIT37_ppKosztySPBilety") + w("TPIT36_ZagranicaKosztySPBiletyMetProgres");
            // The flat-rate limits matter only when the flat costs exceed those documented by
            // tickets. With costs of 3000 and tickets of 3600 the person is skipped, as when both
            // are zero.
            if (kw <= bilety) continue;
            auto opcja = [&](const char* pOpcja) {
                TFormNode* o = PoleOsoby(r, pOpcja, k);
                auto* l = NodeCast<TPFLogiczne>(o);
                return l && l->GetValue();
            };
            // It is enough that the domestic or the foreign option is selected, since both incomes
            // share one limit. A missing option counts as not selected.
            const bool wiele = opcja("TZWieluSP") || opcja("TZWieluSPMetProgres");
            const bool dojazd = opcja("TZDojazdem") || opcja("TZDojazdemMetProgres");
            // Picks the limit for the combination: several jobs without commuting give 10, one job
            // with commuting gives 9.
            const int rodzaj = wiele ? (dojazd ? 8 : 10) : (dojazd ? 9 : 11);
            const Currency poLimicie =
                w("TPIT36PIT37_ppKosztySPKwPoLimicie") + w("TPIT36_ZagranicaKosztySPKwPoLimicieMetProgres");
            // Compares the boxes of costs after the limit, not the raw sum tested above.
            if (poLimicie <= limit(rodzaj)) continue;
            const QString opis = wiele ? (dojazd ? QStringLiteral("wielu stosunków pracy z dojazdem")
                                                 : QStringLiteral("wielu stosunków pracy"))
                                       : (dojazd ? QStringLiteral("jednego stosunku pracy z dojazdem")
                                                 : QStringLiteral("jednego stosunku pracy"));
            const QString koniec =
                wiele ? QStringLiteral(".")
                      : QStringLiteral(", jeśli przedziały czasowe uzyskiwania poszczególnych "
                                       "przychodów ze stosunku pracy nie zazębiają się.");
            // With one job the excess may be legitimate if the periods of employment do not
            // overlap, as the message says, so the finding is weaker than with several jobs.
            DodajBlad(r, wiele ? errHigh : errLow,
                      Ex2022::Komunikat(
                          wstep + QStringLiteral("u z ") + opis +
                          QStringLiteral(" przekracza przysługujący limit kosztów w wysokości %s zł - "
                                         "popraw wprowadzone dane dla %s") +
                          koniec),
                      QVariantList{tekst(rodzaj), osoba});
        }
    }
}

// Distinguishes three situations: no PIT/D in the set, one attached to this very return, and one
// attached elsewhere. Only the last fills both choices. The spouse's data then depend on the
// choice that is actually in the box, which may be typed, and not on the derived one.
void TMiniGenerator::InformacjaPITD(TZestawFormularzy* z, TFormNode* r, bool pPIT28) {
    using namespace mini_generator_cpp;
    const bool wszystkie = InCheckPass() && GetIsCheckAllErrors();
    TPolaPITD p = PolaPITD(r, pPIT28);
    TFormNode* d = z->GetPITD();
    const bool wlasny = !PITDZeznania(r).isEmpty();
    const TKogoDane osoba = OsobaFormy(r);
    // Who attaches the PIT/D.
    if (!d) {
        // Without a PIT/D a selection derived earlier has no basis. A typed one survives the
        // release and can still lead to the search for the spouse's data at the end of the method.
        ZwolnijWybor(p.Dolacza);
    } else if (wlasny) {
        // The finding must precede the release, which may empty the very box that is being tested.
        if (wszystkie && NiePuste(p.Dolacza))
            DodajBlad(p.Dolacza, errLow, Ex2022::Komunikat(kInnyZalacznik),
                      QVariantList{p.Dolacza->NumerPola()});
        ZwolnijWybor(p.Dolacza);
    } else if (p.Dolacza) {
        const bool skladajacy = Ex2022::OsobaWezla(d) == osoba;
        ZaznaczWynik(p.Dolacza, skladajacy ? 0 : 1);
        // Reads the choice back after the write. A difference means that the derived option did
        // not take hold and the box keeps another selection, which is what the message reports.
        if (wszystkie && WyborWartosc(p.Dolacza) != (skladajacy ? 0 : 1))
            DodajBlad(p.Dolacza, errLow,
                      Ex2022::Komunikat(
                          skladajacy
                              ? QStringLiteral("W poz. %s zaznaczono kwadrat nr 2, a z wprowadzonych danych "
                                               "wynika, że załącznik PIT/D dołącza do swojego zeznania "
                                               "podatnik.")
                              : QStringLiteral("W poz. %s zaznaczono kwadrat nr 1, a z wprowadzonych danych "
                                               "wynika, że załącznik PIT/D dołącza do swojego zeznania "
                                               "małżonek.")),
                      QVariantList{p.Dolacza->NumerPola()});
    }
    // The form code of the return the PIT/D is attached to.
    if (!d) {
        ZwolnijWybor(p.Kod);
    } else if (wlasny) {
        if (wszystkie && NiePuste(p.Kod))
            DodajBlad(p.Kod, errLow, Ex2022::Komunikat(kInnyZalacznik), QVariantList{p.Kod->NumerPola()});
        ZwolnijWybor(p.Kod);
    } else if (p.Kod) {
        // The code comes from the return the annex hangs on, so a PIT/D on the spouse's PIT-37
        // selects option 2 here.
        const int kod = KodZeznania(ZeznaniePITD(d));
        if (kod >= 0) {
            ZaznaczWynik(p.Kod, kod);
            if (wszystkie && WyborWartosc(p.Kod) != kod) {
                // Indexed by the form code, so the order must follow KodZeznania. The messages
                // number the squares from 1 while the code starts at 0.
                const char* const teksty[] = {
                    "W poz. %s zaznaczono inny kwadrat niż nr 1, a z wprowadzonych danych wynika, "
                    "że załącznik PIT/D dołączono do zeznania PIT-28.",
                    "W poz. %s zaznaczono inny kwadrat niż nr 2, a z wprowadzonych danych wynika, "
                    "że załącznik PIT/D dołączono do zeznania PIT-36.",
                    "W poz. %s zaznaczono inny kwadrat niż nr 3, a z wprowadzonych danych wynika, "
                    "że załącznik PIT/D dołączono do zeznania PIT-37."};
                DodajBlad(p.Kod, errLow, Ex2022::Komunikat(QString::fromUtf8(teksty[kod])),
                          QVariantList{p.Kod->NumerPola()});
            }
        }
    }
    // The PIT/D belongs to this very return: the boxes are not filled.
    const int wlasnyKod = pPIT28 ? 0 : KodZeznania(r);
    // The choices claim that the annex belongs to this return, yet none is attached to it. For
    // example, a PIT-37 with options 0 and 2 but no PIT/D is reported.
    if (wszystkie && !wlasny && WyborWartosc(p.Dolacza) == 0 && WyborWartosc(p.Kod) == wlasnyKod && p.Ilosc) {
        if (pPIT28)
            DodajBlad(
                p.Ilosc, errMid,
                Ex2022::Komunikat(QStringLiteral(
                    "Jeżeli podatnik dołącza do swojego PIT-28 załącznik PIT/D, to w poz. %s wpisuje \"1\" i "
                    "nie zaznacza przełączników w poz. %s i %s - załącz PIT/D i usuń zaznaczenia.")),
                QVariantList{p.Ilosc->NumerPola(), p.Dolacza->NumerPola(), p.Kod->NumerPola()});
        else
            DodajBlad(
                p.Ilosc, errMid,
                Ex2022::Komunikat(QStringLiteral(
                    "Jeżeli podatnik dołącza do swojego %s załącznik PIT/D, to w poz. %s wpisuje \"1\" i nie "
                    "zaznacza przełączników w poz. %s i %s - załącz PIT/D i usuń zaznaczenia.")),
                QVariantList{wlasnyKod == 1 ? QStringLiteral("PIT-36") : QStringLiteral("PIT-37"),
                             p.Ilosc->NumerPola(), p.Dolacza->NumerPola(), p.Kod->NumerPola()});
    }
    // The spouse's data.
    if (wlasny || WyborWartosc(p.Dolacza) != 1) {
        // The spouse's data belong on the return only when the spouse attaches the PIT/D;
        // otherwise what was derived earlier is withdrawn.
        Zwolnij(p.Nazwa);
        Zwolnij(p.US);
        // On the scale-rate return the number is emptied even when it is not marked as a result,
        // unless its last update came from outside. Other cases follow the ordinary release.
        if (!pPIT28 && p.NrID && p.NrID->GetLastUpdateBy() != lubExternal) {
            if (!p.NrID->GetEmpty()) p.NrID->SetEmpty(true);
            p.NrID->SetIsResultField(false);
        } else {
            Zwolnij(p.NrID);
        }
        return;
    }
    if (d) {
        // The first block of the annex describes the person who files it. Seen from this return
        // that is the spouse, hence the first position and not the second.
        TFormNode* blok = BlokPITD(d, kdPod);
        UstawWynik(p.NrID, TekstTypu(blok, 0).trimmed());
        UstawWynik(
            p.Nazwa,
            (TekstTypu(blok, 1).trimmed() + QLatin1Char(' ') + TekstTypu(blok, 2).trimmed()).trimmed());
        // The tax office is not taken from the annex but from the filer's return of the kind named
        // by the form code. If that code is empty or the return is absent, the office box is left
        // untouched.
        const TKogoDane skladajacy = Ex2022::OsobaWezla(d);
        TFormNode* forma = nullptr;
        const int kod = WyborWartosc(p.Kod);
        if (kod == 0)
            forma = z->FindFormKogo(QStringLiteral("TPIT28"), skladajacy);
        else if (kod == 1 || kod == 2)
            forma = z->FindFormKogo(QStringLiteral("TPITSkala"), skladajacy);
        if (auto* skala = NodeCast<TPITSkala>(forma))
            UstawWynik(p.US, skala->UrzadSkarbowy ? skala->UrzadSkarbowy->GetValue().trimmed() : QString());
        else if (forma)
            UstawWynik(p.US, TekstTypu(forma, 3).trimmed());
        return;
    }
    // No PIT/D anywhere: the spouse's identification from the other person's boxes. The other person's
    // own forms go first: the order of forms of different kinds is not kept by the file, and a spouse
    // block on this person's return may hold an older name than the spouse's own return.
    QString znalezione[3];
    // One flag for each of number, surname and first name. Each is searched separately and the
    // first hit wins, so they may come from different forms.
    bool jest[3] = {};
    QList<TFormularzKogoData*> formy;
    for (int i = 0; i < z->FormCount(); ++i)
        if (z->FormAt(i)->GetKogoDane() != osoba) formy.append(z->FormAt(i));
    for (int i = 0; i < z->FormCount(); ++i)
        if (z->FormAt(i)->GetKogoDane() == osoba) formy.append(z->FormAt(i));
    for (TFormularzKogoData* f : formy) {
        for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
            if (jest[rodzaj]) continue;
            // Searches depth first and stops at all levels once the flag is set. It is a
            // std::function because the lambda has to call itself.
            std::function<void(TFormNode*)> szukaj = [&](TFormNode* n) {
                for (int j = 0; j < n->ChildCount() && !jest[rodzaj]; ++j) {
                    TFormNode* c = n->GetChilds(j);
                    TPFTekst* t = nullptr;
                    using namespace Ex2022::UPITClasses;
                    if (rodzaj == 0)
                        t = NodeCast<TNumerIdentyfikacyjny>(c);
                    else if (rodzaj == 1)
                        t = NodeCast<TNazwisko>(c);
                    else
                        t = NodeCast<TPierwszeImie>(c);
                    // A box whose person is undefined is rejected too, since it could hold this
                    // person's own data. Blank texts are passed over so that a later filled box
                    // can still be found.
                    if (t && Ex2022::OsobaWezla(t) != osoba && Ex2022::OsobaWezla(t) != kdUndef &&
                        !t->GetValue().trimmed().isEmpty()) {
                        znalezione[rodzaj] = t->GetValue().trimmed();
                        jest[rodzaj] = true;
                        return;
                    }
                    szukaj(c);
                }
            };
            szukaj(f);
        }
    }
    const QString nazwa = (znalezione[1] + QLatin1Char(' ') + znalezione[2]).trimmed();
    // When nothing is found PIT-28 releases the boxes, whereas the scale-rate return keeps what
    // they hold.
    if (pPIT28) {
        if (jest[0])
            UstawWynik(p.NrID, znalezione[0]);
        else
            Zwolnij(p.NrID);
        if (jest[1] || jest[2])
            UstawWynik(p.Nazwa, nazwa);
        else
            Zwolnij(p.Nazwa);
    } else {
        if (jest[0]) UstawWynik(p.NrID, znalezione[0]);
        if (!nazwa.isEmpty()) UstawWynik(p.Nazwa, nazwa);
    }
}

// Empties the three target boxes, finds the PIT/D that concerns this person and copies the
// person's amounts. If no annex is found, the boxes stay as the reset left them.
void TMiniGenerator::UlgiMieszkanioweWPIT28(TZestawFormularzy* z, TFormNode* pp) {
    using namespace mini_generator_cpp;
    const bool jakikolwiek = z->PITDExist();
    TPFKwotowe* cele[3] = {Kwotowe(pp, "TPIT28_UlgaOdsetkowa"),
                           Kwotowe(pp, "TPIT28_OdliczMieszkOdPrzychPrzedLimitem"),
                           Kwotowe(pp, "TPIT28_OdliczMieszkOdPodPrzedLimitem")};
    for (TPFKwotowe* c : cele)
        if (c) {
            // Starting from empty keeps an amount from a removed or changed annex from surviving.
            // A value last updated from outside is kept here, but is replaced below if the annex
            // supplies an amount.
            if (c->GetLastUpdateBy() != lubExternal && !c->GetEmpty()) c->SetEmpty(true);
            c->SetIsResultField(jakikolwiek);
        }
    TPolaPITD pola = PolaPITD(pp, true);
    const TKogoDane osoba = OsobaFormy(pp);
    const int dolacza = WyborWartosc(pola.Dolacza), kod = WyborWartosc(pola.Kod);
    TFormNode* zrodlo = PierwszyPITD(pp);
    // Remembers how the annex was found: 1 on this PIT-28, 2 on the same person's scale-rate
    // return, 3 on a return of the spouse. Later it decides which block belongs to this person.
    int droga = 1;
    if (!zrodlo && dolacza == 0 && (kod == 1 || kod == 2)) {
        zrodlo = PierwszyPITD(PierwszaFormaOsoby(z, osoba, false, false));
        droga = 2;
    }
    // Tried only when the choice says that the spouse attaches the PIT/D; the form code then tells
    // which of the spouse's returns to search.
    if (!zrodlo && dolacza == 1) {
        if (kod == 0)
            zrodlo = PierwszyPITD(PierwszaFormaOsoby(z, Druga(osoba), true, true));
        else if (kod == 1 || kod == 2)
            zrodlo = PierwszyPITD(PierwszaFormaOsoby(z, Druga(osoba), false, true));
        droga = 3;
    }
    if (!zrodlo) return;
    for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
        TPFKwotowe* cel = cele[rodzaj];
        if (!cel) continue;
        std::optional<Currency> kwota;
        // On the spouse's annex this person is in the second block, otherwise in the first. With
        // blocks of 600 and 400, routes 1 and 2 take 600 and route 3 takes 400. If both blocks are
        // empty the total is used, but not on route 3, where it cannot be attributed to this
        // person.
        if (SaKwotyOsob(zrodlo, kKwotyOsob28[rodzaj]))
            kwota = KwotaBloku(zrodlo, droga == 3 ? 2 : 1, kKwotyOsob28[rodzaj]);
        else if (droga != 3)
            kwota = SumaPITD(zrodlo, kSumy28[rodzaj]);
        if (!kwota) continue;
        TPFKwotowe* przychod = Kwotowe(pp, "TPIT28_PrzychodPoOdliczeniach");
        // Only the first kind is capped here. A deduction of 5000 against revenue of 3200 is
        // written as 3200, and the check pass adds a note about the correction.
        if (rodzaj == 0 && *kwota > WartoscNiePustego(przychod)) {
            cel->SetValue(WartoscNiePustego(przychod));
            if (InCheckPass())
                DodajInfo(cel,
                          Ex2022::Komunikat(
                              QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s.")),
                          QVariantList{cel->NumerPola(), przychod ? przychod->NumerPola() : QString()});
        } else {
            cel->SetValue(*kwota);
        }
        cel->SetIsResultField(true);
    }
}

// Resets the target boxes, looks for the PIT/D, works out how much income is left to deduct from
// and then distributes the amounts by kind and column. The reset comes before the early returns,
// so amounts of an earlier annex do not remain when no source is found.
void TMiniGenerator::UlgiMieszkanioweWPITSkala(TZestawFormularzy* z, TPITSkala* s) {
    using namespace mini_generator_cpp;
    const bool jakikolwiek = z->PITDExist();
    const TKogoDane osoba = s->GetKogoDane();
    // Column 1 is the person of the return and column 2 the other one, whoever of the spouses that
    // is.
    auto osobaKolumny = [&](int pKol) { return pKol == 1 ? osoba : Druga(osoba); };
    auto kolumna = [&](const char* pKlasa, int pKol) { return KwotaOsoby(s, pKlasa, osobaKolumny(pKol)); };
    // The deduction from tax has one box for the whole return, so it takes no part in the column
    // logic.
    TPFKwotowe* podatkowe = Kwotowe(s, "TPIT36PIT37_OdliczeniaMieszkanioweOdPodatku");
    // The boxes the PIT/D gives nothing (a share of 0,00, or none for the person), told once the amounts are
    // written.
    struct TBezKwoty {
        // Pola collects the boxes touched in this run and Bez those that got nothing from the
        // annex.
        QList<TPITSkala_GeneratorCalcs*> Pola, Bez;
        // The box the PIT/D gives an amount, or nothing (pBez).
        void Ustaw(TPFKwotowe* c, bool pBez) {
            auto* g = dynamic_cast<TPITSkala_GeneratorCalcs*>(c);
            if (!g) return;
            if (!Pola.contains(g)) Pola << g;
            // Removing first lets the latest call decide when a box is written more than once.
            Bez.removeAll(g);
            if (pBez) Bez << g;
        }
        // The destructor passes the result on at whichever return ends the method, so an early
        // exit also clears the marks of an earlier run. A box in Pola but not in Bez is told
        // false.
        ~TBezKwoty() {
            for (TPITSkala_GeneratorCalcs* g : Pola)
                g->SetBezKwotyZPITD(Bez.contains(g));
        }
    } bezKwoty;
    // With a PIT/D in the set the annex is where the income deductions are entered: a typed one goes too.
    auto resetuj = [&](TPFKwotowe* c, bool pTakzeWpisane) {
        if (!c) return;
        // The short lock of a box just typed holds a calculated write, and nothing writes the box again once
        // it lifts; a typed amount goes here, as a fresh calculation of the same data drops it.
        if (pTakzeWpisane && !InCheckPass()) c->SetShortLock(false);
        if ((pTakzeWpisane || c->GetLastUpdateBy() != lubExternal) && !c->GetEmpty()) c->SetEmpty(true);
        c->SetIsResultField(jakikolwiek);
        if (auto* g = dynamic_cast<TPITSkala_GeneratorCalcs*>(c)) bezKwoty.Pola << g;
    };
    resetuj(podatkowe, false);
    // PIT-36S takes no housing reliefs from PIT/D.
    QList<int> kolumny;
    if (s->CzyPIT37())
        kolumny = {1};
    else if (s->PITSkala_CzymJestemDlaPIT36 && s->PITSkala_CzymJestemDlaPIT36->JestemPIT36->GetValue())
        kolumny = {1, 2};
    // The index is the kind of deduction, 0 or 1; kind 2 goes to the single box for tax.
    const char* const celeKlas[2] = {"TPIT36PIT37_OdsetkiOdKredytu",
                                     "TPIT36PIT37_OdliczeniaMieszkanioweOdDochodu"};
    for (int kol : kolumny)
        for (const char* k : celeKlas)
            resetuj(kolumna(k, kol), jakikolwiek);
    // The tax deduction box has already been reset at this point, so nothing of an earlier annex
    // lingers there.
    if (kolumny.isEmpty()) return;
    // Source and route.
    TPolaPITD pola = PolaPITD(s, false);
    const int dolacza = WyborWartosc(pola.Dolacza), kod = WyborWartosc(pola.Kod);
    const bool razem = z->_RodzajRozliczenia() == rroMalzonkowRazem;
    // The sources are tried in a fixed order and the first annex found wins: this return, the same
    // person's PIT-28, the spouse's PIT-28, the spouse's scale-rate return.
    TFormNode* zrodlo = PierwszyPITD(s);
    bool inna = false;
    if (!zrodlo && dolacza == 0 && kod == 0) zrodlo = PierwszyPITD(PierwszaFormaOsoby(z, osoba, true, false));
    if (!zrodlo && dolacza == 1 && kod == 0) {
        zrodlo = PierwszyPITD(PierwszaFormaOsoby(z, Druga(osoba), true, true));
        // In a joint settlement a PIT/D on the spouse's PIT-28 concerns both columns, so it is
        // distributed like an own one; otherwise only this person's block may be used.
        inna = !razem;
    }
    if (!zrodlo && dolacza == 1 && (kod == 1 || kod == 2)) {
        zrodlo = PierwszyPITD(PierwszaFormaOsoby(z, Druga(osoba), false, true));
        inna = true;
    }
    if (!zrodlo) return;
    const bool pit37 = s->CzyPIT37();
    auto W = [&](const char* c, int kol) { return WartoscNiePustego(kolumna(c, kol)); };
    Currency hpn;
    if (z->Mirror_Kalkulator_HPN) hpn = W("TUlgaDlaKlasySredniej", 1) + W("TUlgaDlaKlasySredniej", 2);
    // The cap for PIT-37: the income of both persons less contributions, the relief and the other
    // deductions. Incomes of 60000 and 40000 with contributions of 8000 and 5000 and deductions of
    // 2000 leave 85000.
    const Currency lacznie =
        W("TPIT36PIT37_RazemDochod", 1) + W("TPIT36PIT37_RazemDochod", 2) -
        (W("TPIT36PIT37_SkladkaZUS", 1) + W("TPIT36PIT37_SkladkaZUS", 2) + hpn +
         W("TPIT36PIT37_OdliczeniaOdDochodu", 1) + W("TPIT36PIT37_OdliczeniaOdDochodu", 2));
    const char* const biznes[6] = {
        "TPIT36_OdliczZTytKUPPoniesNaDzialalnBadawRozwoj", "TPIT36_OdliczZTytKosztProdProbnArt26ga",
        "TPIT36_OdliczZTytKUPCelZwiekszPrzychArt26gb",     "TPIT36_OdliczZTytKUPDzialSportKultSzkolnArt26ha",
        "TPIT36_OdliczZTytWydatkTerminalPlatniczArt26hd",  "TPIT36_OdliczZTytKUPRobotyzacArt52jb"};
    // The cap for PIT-36 is counted for each column alone: the income box less the other
    // deductions and the six business ones. An income of 50000 with deductions of 3000 and 7000
    // leaves 40000.
    auto wlasny = [&](int kol) {
        Currency o = W("TPIT36PIT37_OdliczeniaOdDochodu", kol);
        for (const char* b : biznes)
            o = o + W(b, kol);
        return W("TPIT36_DochodPoOdliczenCzesc", kol) - o;
    };
    // Tells whether the box exists and the return lets it be filled, which matters for the
    // spouse's column.
    auto wolno = [&](TPFKwotowe* c) { return c && s->WarunekWypelnianiaMalzonka(c); };
    auto numer = [&](const char* c, int kol) {
        TPFKwotowe* p = kolumna(c, kol);
        return p ? p->NumerPola() : QString();
    };
    auto info37 = [&](TPFKwotowe* c) {
        if (!InCheckPass()) return;
        DodajInfo(c,
                  Ex2022::Komunikat(
                      QStringLiteral("Skorygowano kwotę w poz. %s do wysokości sumy kwot z poz. %s i %s "
                                     "pomniejszonej o kwoty z poz. %s, %s, %s i %s.")),
                  QVariantList{c->NumerPola(), numer("TPIT36PIT37_RazemDochod", 1),
                               numer("TPIT36PIT37_RazemDochod", 2), numer("TPIT36PIT37_SkladkaZUS", 1),
                               numer("TPIT36PIT37_SkladkaZUS", 2),
                               numer("TPIT36PIT37_OdliczeniaOdDochodu", 1),
                               numer("TPIT36PIT37_OdliczeniaOdDochodu", 2)});
    };
    // The message has nine placeholders: the corrected box, the income, the deductions and the six
    // business boxes. Changing the list of business boxes means changing the text as well.
    auto info36 = [&](TPFKwotowe* c, int kol) {
        if (!InCheckPass()) return;
        QVariantList a{c->NumerPola(), numer("TPIT36_DochodPoOdliczenCzesc", kol),
                       numer("TPIT36PIT37_OdliczeniaOdDochodu", kol)};
        for (const char* b : biznes)
            a << numer(b, kol);
        DodajInfo(c,
                  Ex2022::Komunikat(
                      QStringLiteral("Skorygowano kwotę w poz. %s do wysokości kwoty z poz. %s pomniejszonej "
                                     "o kwoty z poz. %s, %s, %s, %s, %s, %s i %s.")),
                  a);
    };
    // The amount v the PIT/D's amount k makes in the box (k itself, or the cap below it).
    auto zapisz = [&](TPFKwotowe* c, Currency v, Currency k) {
        if (!c) return;
        c->SetValue(v);
        c->SetIsResultField(true);
        // Tests the amount of the annex and not the one written. An annex amount of 500 capped to
        // 0 still counts as given; only an amount of 0,00 marks the box.
        bezKwoty.Ustaw(c, k == Currency());
    };
    // For the first two kinds a box that may not be filled becomes nullptr, and zapisz then writes
    // nothing. The tax box is returned without that test.
    auto cel = [&](int rodzaj, int kol) -> TPFKwotowe* {
        if (rodzaj == 2) return podatkowe;
        TPFKwotowe* c = kolumna(celeKlas[rodzaj], kol);
        return wolno(c) ? c : nullptr;
    };
    const bool skladajacyPodatnik = Ex2022::OsobaWezla(zrodlo) == kdPod;
    for (int rodzaj = 0; rodzaj < 3; ++rodzaj) {
        const bool sa = SaKwotyOsob(zrodlo, kKwotyOsob36[rodzaj]);
        if (inna) {
            // The other person's PIT/D: only its per-person amounts count; without this person's one it gives
            // the box nothing.
            const std::optional<Currency> k =
                sa ? KwotaBloku(zrodlo, 2, kKwotyOsob36[rodzaj]) : std::optional<Currency>();
            if (!k) {
                bezKwoty.Ustaw(cel(rodzaj, 1), true);
                continue;
            }
            // PIT-37 is capped by the income of both persons, PIT-36 by that of the first column.
            const Currency granica = pit37 ? lacznie : wlasny(1);
            if (rodzaj == 0 && *k > granica) {
                TPFKwotowe* c = kolumna(celeKlas[0], 1);
                zapisz(c, granica, *k);
                if (c && pit37)
                    info37(c);
                else if (c)
                    info36(c, 1);
            } else {
                zapisz(cel(rodzaj, 1), *k, *k);
            }
            continue;
        }
        for (int kol : kolumny) {
            // Column mapping of the PIT-36: which column takes which block of the PIT/D.
            int celKol = 1, blok = 1;
            // In a joint PIT-36 both columns are filled. If the taxpayer filed the annex, column 1
            // takes block 1 and column 2 block 2; if the spouse did, the blocks are swapped.
            if (!pit37 && razem) {
                celKol = kol;
                blok = skladajacyPodatnik ? kol : (kol == 1 ? 2 : 1);
            }
            if (pit37 && kol != 1) continue;
            // On a joint PIT-37 the total goes into the single column: blocks of 700 and 300 with
            // a total of 1000 give 1000. Settled separately the person gets 700. For the income
            // kinds of PIT-36 the total serves only when neither block is filled.
            const bool sumy = (pit37 || rodzaj == 2) ? (s->OpodatkowanieZMalzonkiem() || !sa) : !sa;
            // A joint PIT-36 whose annex has only a total: nothing says how to divide it, so all
            // of it goes to column 1.
            const bool regula36 = !pit37 && rodzaj < 2 && razem && !sa;
            std::optional<Currency> k;
            if (regula36) {
                // Column 2 must be skipped, or the same total would be handled a second time.
                if (kol != 1) continue;
                k = SumaPITD(zrodlo, kSumy36[rodzaj]);
                if (!k) continue;
                if (rodzaj == 0 && *k > wlasny(1)) {
                    TPFKwotowe* c = kolumna(celeKlas[0], 1);
                    zapisz(c, wlasny(1), *k);
                    if (c) info36(c, 1);
                } else {
                    zapisz(cel(rodzaj, 1), *k, *k);
                }
                continue;
            }
            if (sumy)
                k = SumaPITD(zrodlo, kSumy36[rodzaj]);
            else
                k = KwotaBloku(zrodlo, rodzaj == 2 ? 1 : (pit37 ? 1 : blok), kKwotyOsob36[rodzaj]);
            if (!k) continue;
            if (rodzaj == 0) {
                // The cap belongs to the column being written, not to the block the amount came
                // from.
                const Currency granica = pit37 ? lacznie : wlasny(celKol);
                if (*k > granica) {
                    TPFKwotowe* c = cel(0, celKol);
                    zapisz(c, granica, *k);
                    if (c && pit37)
                        info37(c);
                    else if (c)
                        info36(c, celKol);
                    continue;
                }
            }
            // Kind 2 has one box, so the second column of a PIT-36 writes the same amount over the
            // first; the value is replaced and never added.
            zapisz(cel(rodzaj, celKol), *k, *k);
        }
    }
}

// Reports a person who has a PIT-16A together with a PIT-28 that shows revenue other than rent.
void TMiniGenerator::KontrolaPIT16A(TZestawFormularzy* z, TKogoDane k) {
    using namespace mini_generator_cpp;
    TFormNode* p = z->FindFormKogo(QStringLiteral("TPIT28"), k);
    // The null test stands before the use of the form. Both forms must belong to the same person;
    // one spouse's PIT-16A does not conflict with the other's PIT-28.
    if (!InCheckPass() || !p || p->GetSTypeFormul() || !z->FindFormKogo(QStringLiteral("TPIT16A"), k)) return;
    // An attached PIT-28/B is enough by itself, whatever amounts it holds.
    bool inne = !Elementy(Potomek(p, "TRyco28B")).isEmpty();
    for (const char* c :
         {"TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt152", "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt153",
          "TPIT28_PrzychZwolnOdPodatArt21Ust1Pkt154", "TPIT28_OgolemPrzychodDG", "TPIT28_OgolemPrzychodSP",
          "TPIT28_OgolemPrzychodSprzedProdRosliZwierz", "TPIT28_Art17PrzychodyOgolem"})
        if (auto* b = NodeCast<TPoleFormularza>(Potomek(p, c)); NiePuste(b)) inne = true;
    // However many boxes are filled, there is one finding per person, and it is placed on the set
    // because the conflict lies between two forms.
    if (inne)
        DodajBlad(z, errHigh,
                  Ex2022::Komunikat(QStringLiteral(
                      "Dla %s załączono PIT-16A i jednocześnie na PIT-28 wykazano inne przychody "
                      "niż z najmu, podnajmu, dzierżawy, poddzierżawy i/lub załączono PIT-28/B "
                      "- popraw dane.")),
                  QVariantList{k == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka")});
}

} // namespace Ex2022::uPodatnicy

// Registers a factory under the node's name. It creates the generator under the parent it is
// given, and that parent must be the set itself for the calculation to do anything.
void RejestrujMiniGenerator() {
    RejestrujWezelZestawu(QStringLiteral("TMiniGenerator"), [](TFormNode* pParent) -> TFormNode* {
        return TFormNode::CreateObj<Ex2022::uPodatnicy::TMiniGenerator>(pParent);
    });
}
