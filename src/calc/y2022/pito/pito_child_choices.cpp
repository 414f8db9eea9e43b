/*
 * Keeps two three-way choices of the child relief in PIT/O in step: the method of calculation and
 * the income condition for a single child. Each is a main choice with two copies beneath it, one
 * per position, and the calculation carries one value through them. Its source depends on what the
 * user has just edited, with copy 1 as the default. Options are addressed by index, and an empty
 * choice travels as -1. The error checks then report copies that still differ on a joint
 * settlement, and a method left empty although child data was entered.
 */
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "calc/y2022/pito/pito.h"
#include "calc/y2022/pito/pito_children.h"
#include "calc/y2022/pito/pito_deductions.h"

namespace pito_child_choices_cpp {

const char* const kMetoda[3] = {"Kwoty przysługujących odliczeń w części E będą obliczone: 1. samodzielnie",
                                "Kwoty przysługujących odliczeń w części E będą obliczone: 2. przez program "
                                "na podst. ilości pełnych miesięcy "
                                "wykazanych w części E",
                                "Kwoty przysługujących odliczeń w części E będą obliczone: 3. przez program "
                                "na podst. ilości pełnych miesięcy "
                                "wykazanych w części E z założeniem, że wszystkie \"PIT-y\" małżonków / "
                                "opiekunów dołączono do tego rozliczenia"};
// The order is part of the logic: DodajDochody adds the options in this order and later code picks
// them by index, 0 for spouses, 1 for a single parent, 2 for a person who is not married.
const char* const kDochod[3] = {
    "\"łączny\" - małżonków będących w związku małż. przez cały rok nie przekracza kwoty 112 tys. zł",
    "os. samotnie wychowującej dziecko nie przekracza 112 tys. zł.",
    "os. niebędącej w związku małż., (także przez część roku) nie przekracza kwoty 56 tys. zł"};

// The main choice and TPITO_pp1UlgaNaDzieci_pod are both filled here, so an index means the same
// method in each and can be copied between them. Changing the order would change what stored and
// compared numbers mean.
void DodajMetody(TPFEnum* e) {
    e->AddEnum<TUlgaNaDzieciObliczanaSamodzielnie>()->SetCaption(QString::fromUtf8(kMetoda[0]));
    e->AddEnum<TUlgaNaDzieciObliczanaPrzezProgram>()->SetCaption(QString::fromUtf8(kMetoda[1]));
    e->AddEnum<TUlgaNaDzieciObliczanaPrzezProgramWszystkiePITZnane>()->SetCaption(
        QString::fromUtf8(kMetoda[2]));
}
void DodajDochody(TPFEnum* e) {
    e->AddEnum<TDochodMalzonkowWZwiazkuPrzezCalyRok>()->SetCaption(QString::fromUtf8(kDochod[0]));
    e->AddEnum<TDochodOsSamotnieWychowujacejDziecko>()->SetCaption(QString::fromUtf8(kDochod[1]));
    e->AddEnum<TDochodOsNiePozostajacejWZwiazku>()->SetCaption(QString::fromUtf8(kDochod[2]));
}

// Edited in the current user action: the choice or one of its options carries the short lock.
bool Edytowany(TPFEnum* e) {
    if (e->ShortLock()) return true;
    for (int i = 0; i < e->EnumCount(); ++i)
        if (e->GetItems(i)->ShortLock()) return true;
    return false;
}
// A lock on one option blocks the whole choice, as a new value for the choice would affect its
// options too.
bool BlokadaObliczen(TPFEnum* e) {
    if (e->GetCalcLock()) return true;
    for (int i = 0; i < e->EnumCount(); ++i)
        if (e->GetItems(i)->GetCalcLock()) return true;
    return false;
}
// -1 stands for empty because 0 is a real option. Callers can then compare and pass on an empty
// choice like any other value.
int Wartosc(TPFEnum* e) {
    return e->GetEmpty() ? -1 : e->GetValue();
}
// Counterpart of Wartosc: a negative value empties the choice. When the value is already there it
// returns at once, so the result mark also stays as it was; after a real change the mark is
// cleared.
void Przypisz(TPFEnum* e, int v) {
    if (Wartosc(e) == v) return;
    if (v < 0)
        e->SetEmpty(true);
    else
        e->SetValue(static_cast<uint8_t>(v));
    e->SetIsResultField(false);
}
// Selects through the option's own Check() instead of SetValue. It has no path for -1, so v must
// be a valid option index. Unlike Przypisz, it clears the result mark even if the value already
// matched.
void Zaznacz(TPFEnum* e, int v) {
    if (Wartosc(e) != v) e->GetItems(v)->Check();
    e->SetIsResultField(false);
}
// The options are asked through TPoleFormularza explicitly, which skips any override of
// GetIsResultField in the option's class and takes the base field's answer.
void OdznaczWynik(TPFEnum* e) {
    if (e->GetIsResultField()) e->SetIsResultField(false);
    for (int i = 0; i < e->EnumCount(); ++i)
        if (e->GetItems(i)->TPoleFormularza::GetIsResultField()) e->GetItems(i)->SetIsResultField(false);
}
// Options are paired by index; the loop stops at the shorter list.
void KopiujWlaczenie(TPFEnum* zrodlo, TPFEnum* cel) {
    for (int i = 0; i < zrodlo->EnumCount() && i < cel->EnumCount(); ++i)
        cel->GetItems(i)->SetEnabled(zrodlo->GetItems(i)->GetEnabled());
}

// The copies disagree on a joint return: one errHigh on the copy of position 1.
void SprawdzZgodnoscKopii(TPFEnum* k1, TPFEnum* k2) {
    // Two empty copies both give -1 and agree; one empty and one filled copy do not.
    if (Wartosc(k1) == Wartosc(k2)) return;
    k1->AddErr(errHigh,
               Ex2022::Komunikat(QStringLiteral(
                   "Wybór w poz. %s nie jest zgodny z wyborem w poz. %s - popraw wprowadzone dane. Program "
                   "do obliczeń "
                   "przyjmuje, że w tych dwóch pozycjach wybrano to samo (uwzględnia wybór z poz. %s).")),
               {k2->NumerPola(), k1->NumerPola(), k1->NumerPola()});
}

// On a joint settlement, asked from the copy of position 1 (the message sits on it).
void SprawdzZgodnoscKopiiWspolnych(TPFEnum* k1, TPFEnum* k2) {
    TPITO* o = k1->GetContextClass<TPITO>();
    auto* z = k1->GetContextClass<TZestawFormularzy>();
    if (o && z && z->_RodzajRozliczenia() == rroMalzonkowRazem && o->CzyWykonacObliczenia(k1))
        SprawdzZgodnoscKopii(k1, k2);
}

// Gives null when no annex of the return is numbered 1.
TPITO* PierwszyAneks(TPITO* o) {
    for (TPITO* a : AneksyZeznania(o ? o->MainForm() : nullptr))
        if (a->NumerZalacznika() == 1) return a;
    return nullptr;
}

} // namespace pito_child_choices_cpp

using namespace pito_child_choices_cpp;

// ---------------------------------------------------------------- method

void TUlgaNaDzieciObliczanaPrzezProgram::DoInitializeTransferValue() {
    // The option ticks itself and so becomes the preset method of its copy. It stays unticked when
    // its choice is not a TPITO_pp1UlgaNaDzieci_pod, and under PIT-28 and PIT-36L.
    TEnumItem::DoInitializeTransferValue();
    auto* kopia = dynamic_cast<TPITO_pp1UlgaNaDzieci_pod*>(Choice());
    TPITO* o = GetContextClass<TPITO>();
    if (!kopia || !o) return;
    TFormNode* glowny = o->MainForm();
    const TRodzajGlownego r = RodzajGlownego(glowny);
    if (r == TRodzajGlownego::PIT28 || r == TRodzajGlownego::PIT36L) return;
    auto* z = GetContextClass<TZestawFormularzy>();
    // Copy 1 is preset unless there is a main form whose GetSTypeFormul() is set. The other copy
    // is preset only when the spouses settle jointly.
    if (kopia->FKogo == 1 ? !(glowny && glowny->GetSTypeFormul())
                          : (z && z->_RodzajRozliczenia() == rroMalzonkowRazem))
        Check();
}

TPITO_pp1UlgaNaDzieci_pod::TPITO_pp1UlgaNaDzieci_pod(TFormNode* AParent, const QString& ACaption,
                                                     bool AEnabled)
    : TPFEnum(AParent, ACaption, AEnabled) {}

void TPITO_pp1UlgaNaDzieci_pod::InitializeChilds() {
    TPFEnum::InitializeChilds();
    DodajMetody(this);
}

// The lock is passed on to the options, both when set and when lifted. Otherwise an option still
// locked would make BlokadaObliczen treat the unlocked choice as blocked.
void TPITO_pp1UlgaNaDzieci_pod::SetCalcLock(bool v) {
    TPFEnum::SetCalcLock(v);
    for (int i = 0; i < EnumCount(); ++i)
        GetItems(i)->SetCalcLock(v);
}

void TPITO_pp1UlgaNaDzieci_pod::AfterCalculate() {
    TPFEnum::AfterCalculate();
    OdznaczWynik(this);
}

void TPITO_pp1UlgaNaDzieci_pod::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    TPITO* o = GetContextClass<TPITO>();
    auto* wybor = dynamic_cast<TPITO_pp1UlgaNaDzieci*>(Parent());
    // Copy 1 alone asks for the comparison, so a disagreement gives one message instead of two. It
    // stands before the guard and therefore does not depend on GetIsCheckAllErrors().
    if (FKogo == 1 && wybor) SprawdzZgodnoscKopiiWspolnych(this, wybor->PITO_pp1UlgaNaDzieci_mal);
    if (FKogo != 1 || !o || !wybor || !GetIsCheckAllErrors() || o->NumerZalacznika() != 1 ||
        RodzajGlownego(o->MainForm()) != TRodzajGlownego::Skala)
        return;
    // Tells whether position pPoz has a tick or a deduction in a child section of this annex. A
    // deduction of 0 counts too, since the test is for an empty box and not for the amount.
    auto dane = [&](int pPoz) {
        for (int i = 1; i <= TPITO::PITO_DaneIdentyfikacyjneDziecka_Max; ++i) {
            TPITO_OdliczeniePITOsobaFizyczna* k =
                SekcjaDziecka(o, i)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(pPoz);
            if (k->ZaznaczonoCokolwiek() || !k->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->GetEmpty())
                return true;
        }
        return false;
    };
    const TUserMsg msg = Ex2022::Komunikat(QStringLiteral(
        "Nie określono sposobu obliczenia przysługujących kwot odliczeń z tytułu ulgi na dzieci w części "
        "E pomimo podania danych w części(-ach) E na dołączonym(-ych) PIT/O."));
    auto* z = GetContextClass<TZestawFormularzy>();
    if (z && z->_RodzajRozliczenia() == rroMalzonkowRazem) {
        // One filled copy is enough to silence the message on a joint settlement. If both are
        // empty, both carry it.
        if ((dane(1) || dane(2)) && GetEmpty() && wybor->PITO_pp1UlgaNaDzieci_mal->GetEmpty()) {
            AddErr(errLow, msg);
            wybor->PITO_pp1UlgaNaDzieci_mal->AddErr(errLow, msg);
        }
    } else if (dane(1) && GetEmpty())
        AddErr(errLow, msg);
}

void TPITO_pp1UlgaNaDzieci::InitializeChilds() {
    TPFEnum::InitializeChilds();
    DodajMetody(this);
    // The copies must be children of this choice: their checks reach it, and through it each
    // other, by Parent().
    PITO_pp1UlgaNaDzieci_pod = CreateObj<TPITO_pp1UlgaNaDzieci_pod>(this);
    PITO_pp1UlgaNaDzieci_mal = CreateObj<TPITO_pp1UlgaNaDzieci_mal>(this);
}

void TPITO_pp1UlgaNaDzieci::DoCalculate() {
    TPFEnum::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    if (!o || o->NumerZalacznika() != 1 || !GlobalSettings()->Calculation() ||
        GlobalSettings()->KonwersjaZestawu())
        return;
    TPFEnum* k1 = PITO_pp1UlgaNaDzieci_pod;
    TPFEnum* k2 = PITO_pp1UlgaNaDzieci_mal;
    // Without joint taxation copy 1 is the source and copy 2 is left as it is.
    if (!OpodatkowanieWspolne(o->MainForm())) {
        if (!BlokadaObliczen(this)) Przypisz(this, Wartosc(k1));
        return;
    }
    // An edit of the main choice wins, then an edit of copy 2, then copy 1. With copy 1 at 0, copy
    // 2 just changed to 1 and no calculation locks, v is 1 and is offered to copy 1 and the main
    // choice. If copy 1 has a calculation lock, the edit of copy 2 is passed over and copy 1 stays
    // the source.
    TPFEnum* zrodlo = Edytowany(this) ? this : (!BlokadaObliczen(k1) && Edytowany(k2)) ? k2 : k1;
    const int v = Wartosc(zrodlo);
    // Emptying is spread as well. Calculation locks are not consulted on this path; only a choice
    // under edit is spared.
    if (v < 0) {
        if (!k1->DeepShortLock()) Przypisz(k1, -1);
        if (!Edytowany(this)) Przypisz(this, -1);
        if (!k2->DeepShortLock()) Przypisz(k2, -1);
        return;
    }
    if (!k1->DeepShortLock() && !BlokadaObliczen(k1)) Przypisz(k1, v);
    // Must follow the write to copy 1, because it reads that copy back. If copy 1 kept its old
    // value, the main choice shows that value and not v.
    if (!Edytowany(this) && !BlokadaObliczen(this)) Przypisz(this, Wartosc(k1));
    if (!k2->DeepShortLock() && !BlokadaObliczen(k2)) Przypisz(k2, v);
}

void TPITO_pp1UlgaNaDzieci::AfterCalculate() {
    TPFEnum::AfterCalculate();
    OdznaczWynik(this);
}

void TPITO_pp1UlgaNaDzieci::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
}

// ---------------------------------------------------------------- income condition

TPITO_pp3UlgaNaDzieci_pod::TPITO_pp3UlgaNaDzieci_pod(TFormNode* AParent, const QString& ACaption,
                                                     bool AEnabled)
    : TPFEnum(AParent, ACaption, AEnabled) {}

void TPITO_pp3UlgaNaDzieci_pod::InitializeChilds() {
    TPFEnum::InitializeChilds();
    DodajDochody(this);
}

void TPITO_pp3UlgaNaDzieci_pod::SetCalcLock(bool v) {
    TPFEnum::SetCalcLock(v);
    for (int i = 0; i < EnumCount(); ++i)
        GetItems(i)->SetCalcLock(v);
}

void TPITO_pp3UlgaNaDzieci_pod::AfterCalculate() {
    TPFEnum::AfterCalculate();
    OdznaczWynik(this);
}

void TPITO_pp3UlgaNaDzieci_pod::DoCalculate() {
    TPFEnum::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    auto* wybor = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Parent());
    if (!o || !wybor || !o->CzyWykonacObliczenia(this)) return;
    // A copy empties itself when the condition does not apply. The main choice does the same in
    // its own DoCalculate, which leaves the values of the copies to this code.
    if (!wybor->Dotyczy()) {
        Przypisz(this, -1);
        return;
    }
    auto* z = GetContextClass<TZestawFormularzy>();
    // With one child and method index 2, where all returns of the parents are in the set, the
    // condition can be taken from the kind of settlement. A choice the user is editing, be it the
    // main one or a copy, is not touched.
    if (LiczbaDzieci(o) == 1 && MetodaUlgiNaDzieci(o) == 2 && z) {
        if (Edytowany(wybor) || Edytowany(wybor->PITO_pp3UlgaNaDzieci_pod) ||
            Edytowany(wybor->PITO_pp3UlgaNaDzieci_mal))
            return;
        // Joint and single-parent settlements replace a different value, while the other two kinds
        // only fill an empty choice. A single parent's copy at 0 becomes 1, but an individual
        // taxpayer who picked 0 keeps it instead of getting 2.
        switch (z->_RodzajRozliczenia()) {
        case rroMalzonkowRazem:
            if (Wartosc(this) != 0 && !GlobalSettings()->LockUpdateLastMofifiedBy()) Zaznacz(this, 0);
            break;
        case rroOsobySamotnieWychowujacejDziecko:
            if (Wartosc(this) != 1) Zaznacz(this, 1);
            break;
        case rroPodatnika:
            if (GetEmpty()) Zaznacz(this, 2);
            break;
        case rroMalzonkowOsobno:
            if (GetEmpty()) Zaznacz(this, 0);
            break;
        default:
            break;
        }
        return;
    }
    // Method index 0 means the user types the deductions, and the income choice is emptied for it.
    if (MetodaKopii1(PierwszyAneks(o)) == 0) Przypisz(this, -1);
}

void TPITO_pp3UlgaNaDzieci::InitializeChilds() {
    TPFEnum::InitializeChilds();
    DodajDochody(this);
    PITO_pp3UlgaNaDzieci_pod = CreateObj<TPITO_pp3UlgaNaDzieci_pod>(this);
    // Both copies are of one class here, so the class cannot tell the positions apart; the check
    // below compares pointers instead.
    PITO_pp3UlgaNaDzieci_mal = CreateObj<TPITO_pp3UlgaNaDzieci_pod>(this);
}

bool TPITO_pp3UlgaNaDzieci::Dotyczy() {
    TPITO* o = GetContextClass<TPITO>();
    // A negative count passes along with exactly one child; 0 and 2 or more do not.
    const int n = LiczbaDzieci(o);
    return o && o->NumerZalacznika() == 1 && (n == 1 || n < 0) && UlgaAutomatyczna(o);
}

void TPITO_pp3UlgaNaDzieci::DoCalculate() {
    TPFEnum::DoCalculate();
    TPITO* o = GetContextClass<TPITO>();
    if (!o) return;
    TPFEnum* k1 = PITO_pp3UlgaNaDzieci_pod;
    TPFEnum* k2 = PITO_pp3UlgaNaDzieci_mal;
    if (o->NumerZalacznika() == 1 && GlobalSettings()->Calculation()) {
        auto* r = dynamic_cast<TPITSkala*>(o->MainForm());
        auto* z = GetContextClass<TZestawFormularzy>();
        const bool razem = z && z->_RodzajRozliczenia() == rroMalzonkowRazem;
        // These stay false when the main form is not a scale return, and then all three options
        // are disabled below.
        bool ind = false, wsp = false, sam = false;
        if (r && r->PIT36PIT37_SposOpodatkowania) {
            ind = r->PIT36PIT37_SposOpodatkowania->OpodatkowIndywidualne->GetValue();
            wsp = OpodatkowanieWspolne(r);
            sam = r->PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci->GetValue();
        }
        // Individual taxation opens all three options, joint taxation option 0 and single-parent
        // taxation option 1. When the spouses settle jointly, options 1 and 2 are closed whatever
        // the form says.
        GetItems(0)->SetEnabled(ind || wsp);
        GetItems(1)->SetEnabled((ind || sam) && !razem);
        GetItems(2)->SetEnabled(ind && !razem);
        KopiujWlaczenie(this, k1);
        KopiujWlaczenie(this, k2);
        // A disabled or calculation-locked choice keeps its value in the writes below.
        auto zapisywalny = [](TPFEnum* e) { return e->GetEnabled() && !BlokadaObliczen(e); };
        if (wsp) {
            TPFEnum* zrodlo = Edytowany(this) ? this : (!BlokadaObliczen(k1) && Edytowany(k2)) ? k2 : k1;
            const int v = Wartosc(zrodlo);
            if (v < 0) {
                for (TPFEnum* e : {k1, static_cast<TPFEnum*>(this), k2})
                    if (zapisywalny(e) && !e->GetEmpty() && !e->ShortLock()) Przypisz(e, -1);
            } else {
                // Copy 1 is written first because the main choice is then read back from it.
                if (zapisywalny(k1)) Przypisz(k1, v);
                if (zapisywalny(this)) Przypisz(this, Wartosc(k1));
                if (zapisywalny(k2)) Przypisz(k2, v);
            }
        } else {
            TPFEnum* zrodlo = Edytowany(this) ? this : k1;
            const int v = Wartosc(zrodlo);
            if (v < 0) {
                for (TPFEnum* e : {static_cast<TPFEnum*>(this), k1})
                    if (zapisywalny(e)) Przypisz(e, -1);
            } else {
                // Copy 2 takes no part outside joint taxation. If copy 1 is locked at 0 and the
                // user sets a writable main choice to 2, copy 1 stays at 0 and the next line
                // brings the main choice back to 0.
                if (zapisywalny(k1) && !k1->DeepShortLock()) Przypisz(k1, v);
                if (zapisywalny(this)) Przypisz(this, Wartosc(k1));
            }
        }
    }
    // Stands outside the block above, so it also applies to later annexes and when calculation is
    // off.
    if (!Dotyczy()) {
        Przypisz(this, -1);
        for (int i = 0; i < EnumCount(); ++i)
            if (GetItems(i)->GetEnabled()) GetItems(i)->SetEnabled(false);
        // The copies took over the enabling before the options were shut here, so it has to be
        // handed down again.
        KopiujWlaczenie(this, k1);
        KopiujWlaczenie(this, k2);
    }
}

void TPITO_pp3UlgaNaDzieci::AfterCalculate() {
    TPFEnum::AfterCalculate();
    OdznaczWynik(this);
}

void TPITO_pp3UlgaNaDzieci::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
}

void TPITO_pp3UlgaNaDzieci_pod::DoCheckErrors() {
    TPFEnum::DoCheckErrors();
    auto* wybor = dynamic_cast<TPITO_pp3UlgaNaDzieci*>(Parent());
    // Only the instance held as copy 1 asks, so the message appears once.
    if (wybor && wybor->PITO_pp3UlgaNaDzieci_pod == this &&
        (!GetEmpty() || !wybor->PITO_pp3UlgaNaDzieci_mal->GetEmpty()))
        SprawdzZgodnoscKopiiWspolnych(this, wybor->PITO_pp3UlgaNaDzieci_mal);
}
