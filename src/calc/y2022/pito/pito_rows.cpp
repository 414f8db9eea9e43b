/*
 * These rows and entry boxes of the PIT/O annex decide how much of each entered relief may be
 * deducted, in part B from income and in part C from tax. A row creates its entry box through
 * UtworzWpis, and its DoCalculate later cuts that entry to what is left after the rows before it,
 * and in several part B rows also to a yearly limit. The result therefore depends on the rows
 * earlier in the chain having been calculated first. Real deductions are worked out on annex no. 1
 * with a main return present. When an entry is cut, a message explaining the correction is
 * attached to the entry box, not to the row.
 */
#include "calc/y2022/pito/pito_rows.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_deductions.h"

#include <optional>

namespace pito_rows_cpp {

using namespace Ex2022::PITOClasses;

// The same year goes into LimitPodatkowy and LimitPodatkowyAsText, so the limit applied and the
// limit quoted in the message stay in step.
constexpr int kRokRow = 2022;

// Gives the genitive form that fits into the labels and messages below. A null group falls to the
// spouse's word, so a failed cast in a caller yields "małżonka" and not a crash.
QString SlowoGrupy(const TFormulKogoData* g) {
    return g && g->PodatnikOnForm() ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
}
// Keeps an empty box apart from one holding zero: nullopt lets the remaining-income and
// remaining-tax rules see that nothing was entered, which a plain zero would hide.
std::optional<Currency> KwotaRow(TPFKwotowe* p) {
    if (!NiePuste(p)) return std::nullopt;
    return p->GetValue();
}
// For sums, where an empty box may simply count as zero.
Currency WartRow(TPFKwotowe* p) {
    return KwotaRow(p).value_or(Currency());
}
// The rows of part B before chain position pPozycja (1-based; 16 is the other reliefs, 17 the monument).
QList<TPFKwotowe*> Wczesniejsze(TOdliczeniaOdDochodu* g, int pPozycja) {
    // The row's own position is left out, otherwise its previous result would reduce its own room.
    // Position 12, for example, gets the first eleven rows of the chain.
    return LancuchCzesciB(g).mid(0, pPozycja - 1);
}
Currency SumaRow(const QList<TPFKwotowe*>& l) {
    Currency s;
    for (TPFKwotowe* p : l)
        s += WartRow(p);
    return s;
}
// Used for the wording of the correction message: it tells whether earlier deductions took part of
// the income or the income alone was too small.
bool JakisNiepusty(const QList<TPFKwotowe*>& l) {
    for (TPFKwotowe* p : l)
        if (!p->GetEmpty()) return true;
    return false;
}

// The row's annex when it is PIT/O no. 1 with a main return and the switch lets the row calculate.
struct TKontekstWiersza {
    // Stays null when the row does not belong to a PIT/O, and then the other fields keep their
    // defaults too, with Liczy false.
    TPITO* PITO = nullptr;
    TFormNode* Glowny = nullptr;
    // Null when the row's parent is not a part B group. Liczy does not cover this, so both have to
    // be checked before the group is used, as ZacznijWierszB does.
    TOdliczeniaOdDochodu* GrupaB = nullptr;
    bool Liczy = false;
};
TKontekstWiersza Kontekst(TFormNode* pWiersz, bool pBramaNajpierw = true) {
    TKontekstWiersza k;
    k.PITO = PITOPola(pWiersz);
    if (!k.PITO) return k;
    (void)pBramaNajpierw;
    k.Glowny = k.PITO->MainForm();
    k.GrupaB = dynamic_cast<TOdliczeniaOdDochodu*>(pWiersz->Parent());
    k.Liczy = k.Glowny && k.PITO->NumerZalacznika() == 1;
    return k;
}

// An entry box that takes a share of the person's split as a calculated row.
class TWpisZPodzialu : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;

protected:
    // The share box's class on the aggregate for a PIT-36/37 (pSkala) or a PIT-28; empty: no share.
    virtual QString KlasaUdzialu(bool pSkala) const = 0;
    virtual QString OpisWiersza() const = 0;
    virtual bool WymagaPrzeniesienia() const { return false; }
    // Puts the person's share from the main return's side into this box's list of component
    // amounts, as a calculated row. It goes through three steps: drop the earlier calculated row,
    // decide whether this person's share belongs on this return, then find the share box and add
    // its value.
    void DodajWierszZPodzialu() {
        if (!GlobalSettings()->Calculation()) return;
        TPITO* o = PITOPola(this);
        if (!o || !o->CzyWykonacObliczenia(this)) return;
        // Clearing comes before the checks that follow, so a row from an earlier calculation
        // disappears when the share no longer applies. It also keeps the amount from being added
        // twice when DoCalculate runs more than once in a pass.
        Sumator()->ClearCalculated(this, ID());
        TFormNode* glowny = o->MainForm();
        if (o->NumerZalacznika() != 1 || !glowny) return;
        const TKogoDane kto = GetKogoDane();
        const TRodzajGlownego r = RodzajGlownego(glowny);
        const TKogoDane wlasciciel = Ex2022::OsobaWezla(glowny);
        // On a return of the Skala kind the owner's share is taken, and the spouse's as well when
        // the couple settles jointly. On a PIT-28 it is the owner's alone. For other kinds of main
        // return the flag stays false and no row is added.
        bool bierze = false;
        if (r == TRodzajGlownego::Skala)
            bierze = kto == wlasciciel || (kto == kdMal && Ex2022::RozliczenieRazem(this));
        else if (r == TRodzajGlownego::PIT28)
            bierze = kto == wlasciciel;
        if (!bierze) return;
        TFormNode* osoba = Ex2022::PodatnikOsoby(this, kto);
        auto* udzial = dynamic_cast<TPFKwotowe*>(
            Ex2022::PierwszyPotomekKlasy(osoba, KlasaUdzialu(r == TRodzajGlownego::Skala)));
        if (!udzial) return;
        // The share box carries its transfer mark as a child, and the first logical child found is
        // taken as that mark. A missing mark counts the same as an unticked one: no row is added.
        if (WymagaPrzeniesienia()) {
            TPFLogiczne* znak = nullptr;
            for (int i = 0; i < udzial->ChildCount() && !znak; ++i)
                znak = dynamic_cast<TPFLogiczne*>(udzial->GetChilds(i));
            if (!znak || !znak->GetValue()) return;
        }
        // An empty share adds no row at all, so the box does not gain a zero entry.
        if (!udzial->GetEmpty()) SumatorAdd(QVariant::fromValue(udzial->GetValue()), OpisWiersza(), true);
    }
};

class TPITO_pp1ZwrotSwiadczen : public TWpisZPodzialu {
public:
    using TWpisZPodzialu::TWpisZPodzialu;

protected:
    QString KlasaUdzialu(bool pSkala) const override {
        return pSkala ? QStringLiteral("TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37")
                      : QStringLiteral("TKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28");
    }
    QString OpisWiersza() const override { return QStringLiteral("Dane z PIT-40A/11A"); }
    void DoCalculate() override {
        TWpisZPodzialu::DoCalculate();
        if (GlobalSettings()->Calculation()) {
            TWpisZPodzialu::DoCalculate();
            DodajWierszZPodzialu();
        }
    }
    // Run twice, so the calculated row reflects providers recalculated during the first run.
    void CalculateBody() override {
        TWpisZPodzialu::CalculateBody();
        if (GlobalSettings()->Calculation()) {
            CalculateValueProviders();
            DoCalculate();
            AfterCalculate();
        } else
            TWpisZPodzialu::CalculateBody();
    }
};

class TPITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe : public TWpisZPodzialu {
public:
    using TWpisZPodzialu::TWpisZPodzialu;

protected:
    QString KlasaUdzialu(bool pSkala) const override {
        return pSkala ? QStringLiteral("TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37")
                      : QStringLiteral("TKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28");
    }
    QString OpisWiersza() const override { return QStringLiteral("Dane z PIT-11"); }
    // Union dues are carried over when the share's mark is ticked, unlike the returned benefits
    // above, which keep the default and need no mark.
    bool WymagaPrzeniesienia() const override { return true; }
    void DoCalculate() override {
        TWpisZPodzialu::DoCalculate();
        DodajWierszZPodzialu();
    }
};

// The entry of an other relief: missing while its description is given (PIT/O no. 1, check-all mode).
class TWpisInnejUlgi : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    // The description box that belongs to this amount. Null is allowed and switches the
    // missing-amount check off.
    virtual TPFTekst* Opis() const = 0;
    void DoCheckErrors() override {
        TPITO* o = PITOPola(this);
        if (o && !o->CzyWykonacObliczenia(this)) return;
        TKwota2Nieujemna::DoCheckErrors();
        TPFTekst* opis = Opis();
        // Pairs with the check in the description boxes near the end of the file: here a
        // description without an amount is reported, there an amount without a description.
        if (o && opis && o->NumerZalacznika() == 1 && GetIsCheckAllErrors() && NiePuste(opis) && GetEmpty())
            AddErr(errMid, Ex2022::Komunikat(QStringLiteral("Nie podano kwoty ulgi w poz. %s.")),
                   {NumerPola()});
    }
};
class TPITO_pp1InneUlgiOdDochodu : public TWpisInnejUlgi {
public:
    using TWpisInnejUlgi::TWpisInnejUlgi;

protected:
    TPFTekst* Opis() const override {
        // The entry sits in its row and the row sits in the person's group, so the description is
        // reached two levels up. Changing the nesting would make the cast give null and silence
        // the check.
        auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(Parent() ? Parent()->Parent() : nullptr);
        return g ? g->PITO_ppInneUlgiOdDochodu_opis : nullptr;
    }
};
class TPITO_pp1InneUlgiOdPodatku : public TWpisInnejUlgi {
public:
    using TWpisInnejUlgi::TWpisInnejUlgi;

protected:
    TPFTekst* Opis() const override {
        auto* g = dynamic_cast<TOdliczeniaOdPodatku*>(Parent() ? Parent()->Parent() : nullptr);
        return g ? g->PITO_ppInneUlgiOdPodatku_opis : nullptr;
    }
};

class TPITO_pp1UlgaInternetowa : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;
};
class TPITO_ppUlgaInternetowa : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override {
        TPFLogiczne::DoCheckErrors();
        // The result is not used; the call is made for its own effect during error checking.
        if (TPITO* o = PITOPola(this)) o->CzyWykonacObliczenia2(this, false);
    }
};
class TPITO_pp1Termomodernizacja : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;
};
class TPITO_ppWplatyNaIKZE : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;
};

// Business shown on the main return for the person.
bool DzialalnoscNaZeznaniu(TFormNode* pGlowny, TKogoDane pKogo) {
    auto* d = dynamic_cast<Ex2022::UPITClasses::IPrzychodyDG*>(pGlowny);
    return d && d->PrzychodyDGWypelnione(pKogo);
}

class TPITO_ppWplatyNaIKZEProwadzPozarolDzial : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;

protected:
    void DoCheckErrors() override;
};

class TPITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;
};
// The amount to deduct is derived, not typed: half of the outlay in the sibling box, rounded to
// two decimals. An outlay of 1000.50 gives 500.25. This box is the row's Wpis, so the yearly limit
// is later compared with the half and not with the full outlay.
class TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;

protected:
    void DoCalculate() override {
        TKwota2Nieujemna::DoCalculate();
        TPITO* o = PITOPola(this);
        auto* w = dynamic_cast<TPITO_WydatkiNaNabycieObjecieUdzialowAkcji*>(Parent());
        if (!o || !w || !o->CzyWykonacObliczenia(this) || o->NumerZalacznika() != 1) return;
        TKwota2Nieujemna* wydatki = w->PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji;
        if (NiePuste(wydatki))
            SetValue(RoundTo2DecimalsCurr(wydatki->GetValue().ToLongDouble() / 2));
        else
            SetEmpty(true);
    }
};

class TPITO_pp1UlgaZaWyszkolenieUczniow : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;
};
class TPITO_pp1SkladkiZUSAktywiz : public TWpisPITO {
public:
    using TWpisPITO::TWpisPITO;
};

// What a row with its own statutory limit S takes: the income left R is the tighter bound when S ≥ R.
void WierszZLimitem(TWierszPITO* pWiersz, const TKontekstWiersza& k, const QList<TPFKwotowe*>& pWczesniejsze,
                    Currency S, const std::function<void()>& pKomunikatLimitu,
                    bool pBezCieciaPrzyRownym = true) {
    TKwota2Nieujemna* E = pWiersz->Wpis;
    // An empty entry leaves the row empty rather than zero, so it does not look like a deduction
    // that was cut to nothing.
    if (E->GetEmpty()) {
        pWiersz->SetEmpty(true);
        return;
    }
    // An empty maximum counts as zero here. R is then zero or lower once earlier rows hold
    // positive amounts, and nothing can be deducted.
    const Currency R = WartRow(k.GrupaB->PITO_MaxKwOdliczeniaOdDochodu) - SumaRow(pWczesniejsze);
    const Currency e = E->GetValue();
    // Decides which message appears when both bounds are equal; the amount is the same either way.
    // With S and R both 1000 and an entry of 1200, the default reports the income and not the
    // limit.
    const bool dochodCiasniejszy = pBezCieciaPrzyRownym ? S >= R : S > R;
    if (dochodCiasniejszy) {
        // The earlier rows may already exceed the maximum. The row is then zero, not negative, and
        // no message is added.
        if (R < Currency())
            pWiersz->SetValue(Currency());
        else if (e <= R)
            pWiersz->SetValue(e);
        else {
            pWiersz->SetValue(R);
            KomunikatSkorygowanoOdliczenieBezTekstu(JakisNiepusty(pWczesniejsze), E, k.Glowny,
                                                    k.GrupaB->PodatnikOnForm());
        }
    } else if (e <= S)
        pWiersz->SetValue(e);
    else {
        pWiersz->SetValue(S);
        pKomunikatLimitu();
    }
}

} // namespace pito_rows_cpp

namespace Ex2022::PITOClasses {

using pito_rows_cpp::KwotaRow;
using pito_rows_cpp::SlowoGrupy;
using pito_rows_cpp::WartRow;

// Shared by the entry boxes built on this class: the usual checks run first, then the annex is
// asked about this box. The answer is ignored, so the call serves its own effect.
void TWpisPITO::DoCheckErrors() {
    TKwota2Nieujemna::DoCheckErrors();
    if (TPITO* o = PITOPola(this)) o->CzyWykonacObliczenia2(this, false);
}

// Common opening of the part B rows: it runs the base calculation and tells the caller whether to
// go on. On true the annex, the main return and the part B group are all present, which is why the
// callers use the context's pointers without checking them. On false the row keeps whatever the
// base calculation left, and callers must return at once.
bool TWierszPITO::ZacznijWierszB() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return false;
    TKwota2Nieujemna::DoCalculate();
    const auto k = pito_rows_cpp::Kontekst(this);
    return k.Liczy && k.GrupaB;
}

void TWierszPITO::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // UtworzWpis is virtual, and some rows also create a second box in it, such as a checkbox.
    // What it returns becomes Wpis, the amount the calculations read, so it must return the entry
    // and not the companion box.
    Wpis = UtworzWpis(SlowoGrupy(dynamic_cast<TFormulKogoData*>(Parent())));
}

// ---------------------------------------------------------------- part B

TKwota2Nieujemna* TPITO_ZwrotSwiadczen::UtworzWpis(const QString& o) {
    return CreateObj<pito_rows_cpp::TPITO_pp1ZwrotSwiadczen>(
        this, QStringLiteral("Zwrot nienależnie pobranych świadczeń, które uprzednio zwiększyły dochód ") +
                  o +
                  QStringLiteral(
                      " podlegający opodatkowaniu (w kwotach uwzględniających podatek), jeżeli nie zostały "
                      "one potrącone przez płatnika"));
}

// This row has no yearly limit. The shared rule for the remaining income, called with chain
// position 10, gives both the value and the reason for a cut, and an empty entry is passed on as
// nullopt.
void TPITO_ZwrotSwiadczen::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    const TWynikWiersza w = RegulaPozostalegoDochodu(k.GrupaB, 10, KwotaRow(Wpis));
    UstawLubOproznij(this, w.Wartosc);
    if (w.Korekta == TKorektaWiersza::Dochod)
        KomunikatSkorygowanoOdliczenieBezTekstu(w.SaWczesniejsze, Wpis, k.Glowny, k.GrupaB->PodatnikOnForm());
}

// Creates two boxes: the checkbox about using the relief in earlier years, kept in its own field,
// and the amount, which is returned as the entry.
TKwota2Nieujemna* TPITO_UlgaInternetowa::UtworzWpis(const QString& o) {
    auto* g = dynamic_cast<TFormulKogoData*>(Parent());
    PITO_ppUlgaInternetowa = CreateObj<pito_rows_cpp::TPITO_ppUlgaInternetowa>(
        this, (g && g->PodatnikOnForm() ? QStringLiteral("Podatnik") : QStringLiteral("Małżonek")) +
                  QStringLiteral(
                      " korzystał z ulgi internetowej w rozliczeniach za rok (lata) poprzedzający(e) rok "
                      "ubiegły"));
    return CreateObj<pito_rows_cpp::TPITO_pp1UlgaInternetowa>(
        this, QStringLiteral("Wydatki ") + o + QStringLiteral(" z tytułu użytkowania sieci Internet"));
}

void TPITO_UlgaInternetowa::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    const QString osoba = SlowoGrupy(k.GrupaB);
    // The ticked checkbox excludes the relief completely, so this comes before any limit. The row
    // becomes zero and the entry explains why. Without an entry the tick has no effect here, and
    // the call below leaves the row empty with no message.
    if (!Wpis->GetEmpty() && PITO_ppUlgaInternetowa->GetValue()) {
        SetValue(Currency());
        Wpis->AddInfo(Ex2022::Komunikat(
                          QStringLiteral("Odliczenie wydatków poniesionych z tytułu użytkowania sieci "
                                         "Internet %s nie przysługuje, ponieważ zaznaczono kwadrat w poz. "
                                         "%s.")),
                      {osoba, PITO_ppUlgaInternetowa->NumerPola()});
        return;
    }
    pito_rows_cpp::WierszZLimitem(
        this, k, pito_rows_cpp::Wczesniejsze(k.GrupaB, 11),
        GlobalSettings()->LimitPodatkowy(17, pito_rows_cpp::kRokRow), [&] {
            Wpis->AddInfo(Ex2022::Komunikat(
                              QStringLiteral("Skorygowano kwotę wydatków poniesionych z tytułu użytkowania "
                                             "sieci Internet %s do %s zł.")),
                          {osoba, GlobalSettings()->LimitPodatkowyAsText(17, pito_rows_cpp::kRokRow)});
        });
}

TKwota2Nieujemna* TPITO_Termomodernizacja::UtworzWpis(const QString& o) {
    return CreateObj<pito_rows_cpp::TPITO_pp1Termomodernizacja>(
        this, QStringLiteral("Wydatki ") + o +
                  QStringLiteral(" na realizację przedsięwzięcia termomodernizacyjnego"));
}

void TPITO_Termomodernizacja::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    // Position 12 means that the eleven rows before it are subtracted from the maximum. The
    // position has to match the row's place in the chain, or the row would ignore a deduction
    // already made or count its own.
    pito_rows_cpp::WierszZLimitem(
        this, k, pito_rows_cpp::Wczesniejsze(k.GrupaB, 12),
        GlobalSettings()->LimitPodatkowy(56, pito_rows_cpp::kRokRow), [&] {
            Wpis->AddErr(errInfo,
                         Ex2022::Komunikat(
                             QStringLiteral("W poz. %s kwotę wydatków %s na realizację przedsięwzięcia "
                                            "termomodernizacyjnego skorygowano do górnego limitu %s zł.")),
                         {NumerPola(), SlowoGrupy(k.GrupaB),
                          GlobalSettings()->LimitPodatkowyAsText(56, pito_rows_cpp::kRokRow)});
        });
}

TKwota2Nieujemna* TPITO_WplatyNaIKZE::UtworzWpis(const QString& o) {
    auto* wpis = CreateObj<pito_rows_cpp::TPITO_ppWplatyNaIKZE>(
        this, QStringLiteral("Wpłaty ") + o +
                  QStringLiteral(" na indywidualne konto zabezpieczenia emerytalnego (IKZE)"));
    PITO_ppWplatyNaIKZEProwadzPozarolDzial =
        CreateObj<pito_rows_cpp::TPITO_ppWplatyNaIKZEProwadzPozarolDzial>(
            this,
            o + QStringLiteral(
                    " jest osobą prowadzącą pozarolniczą działalność, w rozumieniu art. 8 ust. 6 ustawy z "
                    "dnia 13 października 1998 r. o systemie ubezpieczeń społecznych"));
    return wpis;
}

void TPITO_WplatyNaIKZE::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    const bool dzialalnosc = PITO_ppWplatyNaIKZEProwadzPozarolDzial->GetValue();
    // Chooses between two yearly limits by the business checkbox. The same number is used for the
    // cap and for the text in the message, so the two cannot disagree.
    const int rodzaj = dzialalnosc ? 5 : 4;
    pito_rows_cpp::WierszZLimitem(
        this, k, pito_rows_cpp::Wczesniejsze(k.GrupaB, 13),
        GlobalSettings()->LimitPodatkowy(rodzaj, pito_rows_cpp::kRokRow), [&] {
            Wpis->AddInfo(
                Ex2022::Komunikat(
                    dzialalnosc
                        ? QStringLiteral("W poz. %s kwotę wpłat %s na indywidualne konto zabezpieczenia "
                                         "emerytalnego (IKZE) skorygowano do górnego limitu %s zł (limit "
                                         "dla osoby prowadzącej pozarolniczą działalność).")
                        : QStringLiteral("W poz. %s kwotę wpłat %s na indywidualne konto zabezpieczenia "
                                         "emerytalnego (IKZE) skorygowano do górnego limitu %s zł.")),
                {NumerPola(), SlowoGrupy(k.GrupaB),
                 GlobalSettings()->LimitPodatkowyAsText(rodzaj, pito_rows_cpp::kRokRow)});
        });
}

TKwota2Nieujemna* TPITO_SkladkiCzlonkowskieZwiazkiZawodowe::UtworzWpis(const QString&) {
    // The label keeps dots in place of the person and explains them itself, which is why the word
    // passed in is not used.
    return CreateObj<pito_rows_cpp::TPITO_pp1SkladkiCzlonkowskieZwiazkiZawodowe>(
        this,
        QStringLiteral("Składki członkowskie ... na rzecz związków zawodowych\r\n(w miejsce kropek należy "
                       "rozumieć: podatnika lub małżonka - w zależności od kolumny)"));
}

void TPITO_SkladkiCzlonkowskieZwiazkiZawodowe::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    // The income left is the bound when it is not above the limit.
    pito_rows_cpp::WierszZLimitem(
        this, k, pito_rows_cpp::Wczesniejsze(k.GrupaB, 14),
        GlobalSettings()->LimitPodatkowy(62, pito_rows_cpp::kRokRow), [&] {
            Wpis->AddErr(
                errInfo,
                Ex2022::Komunikat(
                    QStringLiteral("Skorygowano kwotę składek członkowskich %s na rzecz związków "
                                   "zawodowych do %s zł.")),
                {SlowoGrupy(k.GrupaB), GlobalSettings()->LimitPodatkowyAsText(62, pito_rows_cpp::kRokRow)});
        });
}

TKwota2Nieujemna* TPITO_WydatkiNaNabycieObjecieUdzialowAkcji::UtworzWpis(const QString&) {
    // The outlay box goes into its own field and the halved box is returned as Wpis. The halved
    // box reads the outlay through that field, so the field must be set before the first
    // calculation.
    PITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji =
        CreateObj<pito_rows_cpp::TPITO_pp1WydatkiNaNabycieObjecieUdzialowAkcji>(
            this,
            QStringLiteral(
                "Wydatki ... poniesione na nabycie lub objęcie udziałów (akcji), o których mowa w art. "
                "26hc ustawy\r\n(w miejsce kropek należy rozumieć: podatnika lub małżonka - w zależności "
                "od kolumny)"));
    return CreateObj<pito_rows_cpp::TPITO_pp2WydatkiNaNabycieObjecieUdzialowAkcji>(
        this, QStringLiteral(
                  "Wydatki do odliczenia (odpowiadające 50% poniesionych wydatków) ... poniesione na nabycie "
                  "lub objęcie udziałów (akcji), o których mowa w art. 26hc ustawy\r\n(w miejsce kropek "
                  "należy rozumieć: podatnika lub małżonka - w zależności od kolumny)"));
}

// Applies the same two bounds as WierszZLimitem but written out, because the message about income
// here names the part B position that is left out. Take an outlay of 9000, so an entry of 4500:
// with 4000 of income left and a higher limit, the row gets 4000.
void TPITO_WydatkiNaNabycieObjecieUdzialowAkcji::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    if (!NiePuste(Wpis)) {
        SetEmpty(true);
        return;
    }
    const QList<TPFKwotowe*> przed = pito_rows_cpp::Wczesniejsze(k.GrupaB, 15);
    const Currency S = GlobalSettings()->LimitPodatkowy(63, pito_rows_cpp::kRokRow);
    const Currency R = WartRow(k.GrupaB->PITO_MaxKwOdliczeniaOdDochodu) - pito_rows_cpp::SumaRow(przed);
    const Currency e = Wpis->GetValue();
    // Equality goes to the income branch, so when both bounds are the same and the entry is
    // higher, the message speaks of income.
    if (R > S) {
        if (e > S) {
            SetValue(S);
            Wpis->AddErr(
                errInfo,
                Ex2022::Komunikat(
                    QStringLiteral("Skorygowano kwotę wydatków %s poniesionych na nabycie lub "
                                   "objęcie udziałów (akcji), o których mowa w art. 26hc ustawy "
                                   "do %s zł.")),
                {SlowoGrupy(k.GrupaB), GlobalSettings()->LimitPodatkowyAsText(63, pito_rows_cpp::kRokRow)});
        } else
            SetValue(e);
    } else if (R < Currency())
        SetValue(Currency());
    else if (R < e) {
        SetValue(R);
        // The monument relief comes later in the chain and is not among the subtracted rows, so
        // the message excludes its position by number.
        KomunikatSkorygowanoOdliczenie(pito_rows_cpp::JakisNiepusty(przed), Wpis, k.Glowny,
                                       QStringLiteral("części B z wyjątkiem odliczenia z poz. ") +
                                           k.GrupaB->PITO_UlgaNaZabytki->NumerPola() + QStringLiteral("."),
                                       k.GrupaB->PodatnikOnForm());
    } else
        SetValue(e);
}

TKwota2Nieujemna* TPITO_InneUlgiOdDochodu::UtworzWpis(const QString& o) {
    return CreateObj<pito_rows_cpp::TPITO_pp1InneUlgiOdDochodu>(
        this, QStringLiteral("Inne ulgi ") + o + QStringLiteral(", niewymienione w wierszach powyższych"));
}

// There is no limit of its own here, so the income left after the fifteen earlier rows is the one
// bound. An entry equal to that remainder passes unchanged and without a message.
void TPITO_InneUlgiOdDochodu::DoCalculate() {
    if (!ZacznijWierszB()) return;
    const auto k = pito_rows_cpp::Kontekst(this);
    const QList<TPFKwotowe*> przed = pito_rows_cpp::Wczesniejsze(k.GrupaB, 16);
    const Currency R = WartRow(k.GrupaB->PITO_MaxKwOdliczeniaOdDochodu) - pito_rows_cpp::SumaRow(przed);
    if (!NiePuste(Wpis))
        SetEmpty(true);
    else if (R < Currency())
        SetValue(Currency());
    else if (Wpis->GetValue() <= R)
        SetValue(Wpis->GetValue());
    else {
        SetValue(R);
        bool wypelniony = false;
        for (TPFKwotowe* p : przed)
            wypelniony = wypelniony || NiePuste(p);
        KomunikatSkorygowanoOdliczenie(wypelniony, Wpis, k.Glowny,
                                       QStringLiteral("części B z wyjątkiem odliczenia z poz. ") +
                                           k.GrupaB->PITO_UlgaNaZabytki->NumerPola() + QStringLiteral("."),
                                       k.GrupaB->PodatnikOnForm());
    }
}

// ---------------------------------------------------------------- part C

TKwota2Nieujemna* TPITO_UlgaZaWyszkolenieUczniow::UtworzWpis(const QString& o) {
    return CreateObj<pito_rows_cpp::TPITO_pp1UlgaZaWyszkolenieUczniow>(
        this, QStringLiteral("Ulga ") + o +
                  QStringLiteral(
                      " za wyszkolenie uczniów lub z tytułu zatrudnienia pracowników w celu przygotowania "
                      "zawodowego, przyznana na podstawie decyzji"));
}
// This phrase continues the sentence "Skorygowano kwotę odliczenia podatnika", so it starts in
// lower case and has no full stop. The other OpisUlgi texts follow the same pattern.
QString TPITO_UlgaZaWyszkolenieUczniow::OpisUlgi() const {
    return QStringLiteral("z tytułu ulgi za wyszkolenie uczniów");
}

TKwota2Nieujemna* TPITO_SkladkiZUSAktywiz::UtworzWpis(const QString& o) {
    return CreateObj<pito_rows_cpp::TPITO_pp1SkladkiZUSAktywiz>(
        this, QStringLiteral("Składki ") + o +
                  QStringLiteral(
                      " na ubezpieczenia społeczne opłacone przez osobę prowadzącą gospodarstwo domowe z "
                      "tytułu zawarcia umowy aktywizacyjnej z osobą bezrobotną"));
}
QString TPITO_SkladkiZUSAktywiz::OpisUlgi() const {
    return QStringLiteral(
        "z tytułu składek na ubezpieczenia społeczne opłaconych przez osobę prowadzącą gospodarstwo "
        "domowe");
}

TKwota2Nieujemna* TPITO_InneUlgiOdPodatku::UtworzWpis(const QString& o) {
    return CreateObj<pito_rows_cpp::TPITO_pp1InneUlgiOdPodatku>(
        this, QStringLiteral("Inne ulgi ") + o +
                  QStringLiteral(" od podatku, niewymienione w wierszach od 1 do 4"));
}
QString TPITO_InneUlgiOdPodatku::OpisUlgi() const {
    return QStringLiteral("z tytułu innych ulg odliczanych od podatku");
}

// Common calculation of the part C rows. The remaining tax is shared by both spouses, so the rule
// needs the row number and the person's position, and the derived row supplies the number and the
// wording.
void TWierszPodatkuPITO::DoCalculate() {
    TPITO* o = PITOPola(this);
    // In row 5 the base calculation runs even when the annex then declines to calculate; in the
    // other rows a refusal skips it.
    const bool najpierwBaza = NumerWiersza() == 5;
    if (najpierwBaza) TKwota2Nieujemna::DoCalculate();
    if (o && !o->CzyWykonacObliczenia(this)) return;
    if (!najpierwBaza) TKwota2Nieujemna::DoCalculate();
    if (!o || !o->MainForm()) return;
    // Further annexes hold no part C result: the row is emptied, so the relief is not shown again
    // outside annex no. 1.
    if (o->NumerZalacznika() != 1) {
        SetEmpty(true);
        return;
    }
    auto* g = dynamic_cast<TFormulKogoData*>(Parent());
    // Position 1 is the taxpayer and 2 the spouse, the numbering that GetOdliczeniaOdPodatku takes
    // below. A missing group counts as the spouse.
    const int pozycja = g && g->PodatnikOnForm() ? 1 : 2;
    const TWynikWiersza w = RegulaPozostalegoPodatku(o, NumerWiersza(), pozycja, KwotaRow(Wpis));
    UstawLubOproznij(this, w.Wartosc);
    // Without a correction the entry was accepted as it stands and needs no explanation.
    if (w.Korekta == TKorektaWiersza::Brak) return;
    const QString osoba = pozycja == 1 ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    QString podatek;
    const QString wstep = QStringLiteral("Skorygowano kwotę odliczenia %s ") + OpisUlgi() +
                          QStringLiteral(" (tj. kwotę %m) do wysokości %s");
    // The tax itself was too small, so no other rows are named. Otherwise earlier deductions used
    // part of it, and the longer message below lists them.
    if (w.Korekta == TKorektaWiersza::Podatek) {
        OpisPodatkuZeznania(this, podatek);
        Wpis->AddInfo(Ex2022::Komunikat(wstep + QStringLiteral(".")),
                      {osoba, QVariant::fromValue(Wpis->GetValue()), podatek});
        return;
    }
    OpisPodatkuZeznaniaPomniejszonego(this, podatek);
    // The rows before this one in the order of the shared tax.
    QList<TPoleFormularza*> przed;
    // Finds the result box for a row number and a person. There is no case for row 3, and every
    // number not listed gives the other reliefs, so a new row needs its own case here and a place
    // in the loop below.
    auto wiersz = [&](int pNr, int pPoz) -> TPoleFormularza* {
        TOdliczeniaOdPodatku* gr = o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pPoz);
        switch (pNr) {
        case 1:
            return gr->PITO_UlgaZaWyszkolenieUczniow;
        case 2:
            return gr->PITO_SkladkiZUSAktywiz;
        case 4:
            return gr->PITO_UlgaArt27g;
        default:
            return gr->PITO_InneUlgiOdPodatku;
        }
    };
    // The key nr * 2 + poz orders the boxes by row first and then taxpayer before spouse. For row
    // 4 of the taxpayer the key is 9, so the boxes with keys 3, 4, 5 and 6 are listed: rows 1 and
    // 2 of both persons. The spouse's row 4, with key 10, is not.
    for (int nr : {1, 2, 4, 5})
        for (int poz : {1, 2})
            if (nr * 2 + poz < NumerWiersza() * 2 + pozycja) przed << wiersz(nr, poz);
    Wpis->AddInfo(Ex2022::Komunikat(wstep + Zakonczenie()),
                  {osoba, QVariant::fromValue(Wpis->GetValue()), podatek, OdwolaniaPol(przed)});
}

// ---------------------------------------------------------------- descriptions

void PolaczOpisyInnychUlg(TPFTekst* pPole, bool pCzescC) {
    TPITO* o = PITOPola(pPole);
    if (o && !o->CzyWykonacObliczenia(pPole)) return;
    if (!o || o->NumerZalacznika() != 1) return;
    TPFTekst* d[2];
    for (int i = 0; i < 2; ++i)
        d[i] = pCzescC ? o->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(i + 1)
                             ->PITO_ppInneUlgiOdPodatku_opis
                       : o->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(i + 1)
                             ->PITO_ppInneUlgiOdDochodu_opis;
    // With no description from either person the field is emptied, which also removes a text
    // joined earlier.
    if (!NiePuste(d[0]) && !NiePuste(d[1])) {
        pPole->SetEmpty(true);
        return;
    }
    const QString t1 = d[0]->GetValue(), t2 = d[1]->GetValue();
    // The second text continues the first, so its first letter is lowered and the rest is kept:
    // "Darowizna" and "Składka" give "Darowizna, składka". A single description is copied without
    // change, whichever spouse it comes from.
    if (!t1.isEmpty() && !t2.isEmpty())
        pPole->SetValue(t1 + QStringLiteral(", ") + t2.left(1).toLower() + t2.mid(1));
    else
        pPole->SetValue(t1.isEmpty() ? t2 : t1);
}

// Asks for the kind of relief when the row has an amount but no description. It looks at the row's
// calculated result, not at the entry, and reports only in check-all mode on annex no. 1.
void TPITO_ppInneUlgiOdDochodu_opis::DoCheckErrors() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TPFTekst::DoCheckErrors();
    auto* g = dynamic_cast<TOdliczeniaOdDochodu*>(Parent());
    if (o && g && o->NumerZalacznika() == 1 && GetIsCheckAllErrors() && GetValue().isEmpty() &&
        NiePuste(g->PITO_InneUlgiOdDochodu))
        AddErr(errMid, Ex2022::Komunikat(QStringLiteral("Nie podano rodzaju ulgi %s.")), {SlowoGrupy(g)});
}

// The part C counterpart of the check above, with the group for deductions from tax; a change to
// one usually has to be made in the other.
void TPITO_ppInneUlgiOdPodatku_opis::DoCheckErrors() {
    TPITO* o = PITOPola(this);
    if (o && !o->CzyWykonacObliczenia(this)) return;
    TPFTekst::DoCheckErrors();
    auto* g = dynamic_cast<TOdliczeniaOdPodatku*>(Parent());
    if (o && g && o->NumerZalacznika() == 1 && GetIsCheckAllErrors() && GetValue().isEmpty() &&
        NiePuste(g->PITO_InneUlgiOdPodatku))
        AddErr(errMid, Ex2022::Komunikat(QStringLiteral("Nie podano rodzaju ulgi %s.")), {SlowoGrupy(g)});
}

} // namespace Ex2022::PITOClasses

// Reminds the user that the business checkbox may have been missed, since ticking it switches the
// contribution row to the other yearly limit. It is a low-level message in check-all mode, because
// business on the return does not settle whether the statement applies to the person.
void pito_rows_cpp::TPITO_ppWplatyNaIKZEProwadzPozarolDzial::DoCheckErrors() {
    TPFLogiczne::DoCheckErrors();
    TPITO* o = PITOPola(this);
    if (!o || !o->CzyWykonacObliczenia(this) || !GetIsCheckAllErrors()) return;
    auto* w = dynamic_cast<TPITO_WplatyNaIKZE*>(Parent());
    auto* g = w ? dynamic_cast<TFormulKogoData*>(w->Parent()) : nullptr;
    // Without a contribution the limit does not matter, and a ticked box needs no reminder.
    if (!w || !g || w->Wpis->GetEmpty() || GetValue()) return;
    // The main return is asked about the person whose column this is, so one spouse's business
    // does not raise the message in the other's column.
    if (DzialalnoscNaZeznaniu(o->MainForm(), g->GetKogoDane()))
        AddErr(errLow,
               Ex2022::Komunikat(
                   QStringLiteral("Na rozliczeniu wykazano dane z pozarolniczej działalności, a nie "
                                  "zaznaczono kwadratu w poz. %s - jeśli ten kwadrat dotyczy %s, to "
                                  "zaznacz go (ma wpływ na wysokość limitu odliczeń).")),
               {NumerPola(), SlowoGrupy(g)});
}
