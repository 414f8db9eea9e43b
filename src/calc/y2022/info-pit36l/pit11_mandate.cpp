/*
 * Calculates and checks the mandate-contract sections of PIT-11. The shared
 * TPIT11UmowaZlec::DoCalculate lets a variant build total revenue and costs through
 * UstalPrzychodIKoszty, then derives the income from those totals. Three variants build on it:
 * over 26, under 26 and retirement age. They differ in the component fields they add up and in
 * where they report an empty revenue. InitializeChilds has to create the fields first, because the
 * calculation and the checks dereference the field pointers without testing them.
 */
#include "calc/y2022/info-pit36l/pit11.h"

#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/pit11_common.h"

namespace Ex2022::uPIT11 {

namespace pit11_mandate_cpp {

// The amount types below add nothing to their base but constructors. They exist so that each
// position has a C++ type of its own to name in a Pole call, which is why near-identical classes
// are not merged.
class TPIT11_PrzychodUmowaZlec : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodUmowaZlecKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyUmowaZlec : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyUmowaZlecKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktyczneUmowaZlecKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodUmowaZlec : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// The advance derives from TKwotaCNieujemna, unlike the revenue, cost and income types around it,
// which use TKwota2Nieujemna. Keep that difference when adding a new advance field.
class TPIT11_ZaliczkaUmowaZlec : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT11_PrzychodUmowaZlecKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodUmowaZlecKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyUmowaZlecKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyUmowaZlecKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodUmowaZlecKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyUmowaZlecKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};

// One 20 % cost kind for all mandate contracts of the person.
class TPIT11_RodzajStosKosztUmowaZlecKraj : public TWyborOsobyPIT11<TRodzajKosztFakt20Procent> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    // This is the same key that TRodzajStosKosztDzialOsKraj returns in the personal activity
    // section. The two literals must stay identical, or the choice of cost kind would stop being
    // shared between mandate contracts and personal activity.
    QString SynchroTypes() override { return QStringLiteral("{0C160359-E66C-4C1B-8697-F21EE3E4FC1C}"); }

protected:
    void InitializeChilds() override {
        TWyborOsobyPIT11::InitializeChilds();
        // Switched on once and left on, since a mandate contract has no condition to test. The
        // personal activity counterpart decides this again at each calculation.
        SetSynchronization(true);
    }
};

// Label shared by the payer's cost field in all three variants; it tells that field apart from the
// costs actually incurred.
const QString kKPlatnik =
    QStringLiteral("Koszty uzyskania przychodów uwzględnione przez płatnika (ryczałtowe)");

} // namespace pit11_mandate_cpp

using Ex2022::Komunikat;
using namespace pit11_mandate_cpp;

// The order matters: in simplified scope the variant's hook refreshes both totals before they are
// tested and subtracted, otherwise the income would lag behind the component fields. In other
// scopes the totals are used as they stand in their fields.
void TPIT11UmowaZlec::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    if (Uproszczony()) UstalPrzychodIKoszty();
    // With both totals unfilled the income is blanked instead of being set to zero, so an unused
    // section stays empty. One filled total is enough to go on to the subtraction.
    if (!NiePuste(PIT11_PrzychodUmowaZlec) && !NiePuste(PIT11_KosztyUmowaZlec)) {
        PIT11_DochodUmowaZlec->SetEmpty(true);
        return;
    }
    // One of the two may still be empty at this point, so both are read through WartoscNiePustego
    // and not straight from the field.
    const Currency r = WartoscNiePustego(PIT11_PrzychodUmowaZlec),
                   k = WartoscNiePustego(PIT11_KosztyUmowaZlec);
    // Income never goes below zero: revenue 1000 and costs 200 give 800, while revenue 100 and
    // costs 250 give -150, which becomes 0.
    PIT11_DochodUmowaZlec->SetValue(ZeroGdyUjemna(r - k));
}

// Compares the advance with the total revenue, not with the components, so one call serves every
// variant however many revenue fields it has.
void TPIT11UmowaZlec::SprawdzZaliczke() {
    RegulaZaliczki(Sprawdz(), {PIT11_PrzychodUmowaZlec}, PIT11_ZaliczkaUmowaZlec);
}

// Asks for the cost kind (20% or actual) as soon as one of the given fields is filled. The caller
// picks the fields and any scope condition; Sprawdz() is not consulted here, so the message can
// appear even when the checks that depend on it are off.
void TPIT11UmowaZlec::SprawdzRodzajKosztow(std::initializer_list<TPFKwotowe*> pPola) {
    bool wyp = false;
    for (TPFKwotowe* p : pPola)
        wyp = wyp || NiePuste(p);
    if (wyp && PIT11_RodzajStosKosztUmowaZlecKraj->GetEmpty())
        PIT11_RodzajStosKosztUmowaZlecKraj->AddErr(Komunikat(
            TUserMsgWeight::Low, false,
            QStringLiteral("Nie określono jakie koszty w ramach uzyskanych przychodów będą uwzględnione "
                           "w rozliczeniu rocznym (tj. 20% czy faktyczne).")));
}

// ---------------------------------------------------------------- over 26

void TPIT11_UmowaZlecPonad26Lat::InitializeChilds() {
    // The base runs first, then this variant assigns the pointers that the shared methods of
    // TPIT11UmowaZlec use: both totals, the cost kind, the income and the advance. A new variant
    // has to assign the same set.
    TPIT11UmowaZlec::InitializeChilds();
    PIT11_PrzychodUmowaZlec = Pole<TPIT11_PrzychodUmowaZlec>(this, kPIT11Przychod);
    // Carries the same label as the total above, so the label alone does not identify the
    // position. Messages that must tell the two apart use NumerPola().
    PIT11_PrzychodUmowaZlecKraj = Pole<TPIT11_PrzychodUmowaZlecKraj>(this, kPIT11Przychod);
    PIT11_KosztyUmowaZlec = Pole<TPIT11_KosztyUmowaZlec>(this, kPIT11Koszty);
    PIT11_KosztyUmowaZlecKraj = Pole<TPIT11_KosztyUmowaZlecKraj>(this, kKPlatnik);
    PIT11_KosztyFaktyczneUmowaZlecKraj =
        Pole<TPIT11_KosztyFaktyczneUmowaZlecKraj>(this, kPIT11KosztyFaktyczne);
    PIT11_RodzajStosKosztUmowaZlecKraj = Pole<TPIT11_RodzajStosKosztUmowaZlecKraj>(this);
    PIT11_DochodUmowaZlec = Pole<TPIT11_DochodUmowaZlec>(this, QStringLiteral("Dochód"));
    PIT11_ZaliczkaUmowaZlec =
        Pole<TPIT11_ZaliczkaUmowaZlec>(this, QStringLiteral("Zaliczka pobrana przez płatnika"));
    // The large-family and return-from-abroad fields come in matching sets of revenue, payer's
    // costs and actual costs. A further relief group needs all three, plus entries in the sums and
    // in the check lists below.
    PIT11_PrzychodUmowaZlecKrajRodzina4Plus = Pole<TPIT11_PrzychodUmowaZlecKrajRodzina4Plus>(
        this,
        QStringLiteral("Przychód podatnika, który w roku podatkowym wychowywał co najmniej czworo dzieci"));
    PIT11_PrzychodUmowaZlecKrajPowrotZZagr = Pole<TPIT11_PrzychodUmowaZlecKrajPowrotZZagr>(
        this, QStringLiteral("Przychód podatnika, który przeniósł miejsce zamieszkania na terytorium "
                             "Rzeczypospolitej Polskiej"));
    PIT11_KosztyUmowaZlecKrajRodzina4Plus = Pole<TPIT11_KosztyUmowaZlecKrajRodzina4Plus>(
        this, QStringLiteral(
                  "Koszty uzyskania przychodów podatnika, który w roku podatkowym wychowywał co najmniej "
                  "czworo dzieci"));
    PIT11_KosztyUmowaZlecKrajPowrotZZagr = Pole<TPIT11_KosztyUmowaZlecKrajPowrotZZagr>(
        this, QStringLiteral("Koszty uzyskania przychodów podatnika, który przeniósł miejsce zamieszkania na "
                             "terytorium Rzeczypospolitej Polskiej"));
    PIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus = Pole<TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus>(
        this,
        QStringLiteral("Koszty uzyskania przychodów faktycznie poniesione podatnika, który w roku podatkowym "
                       "wychowywał co najmniej czworo dzieci"));
    PIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr = Pole<TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr>(
        this,
        QStringLiteral("Koszty uzyskania przychodów faktycznie poniesione podatnika, który przeniósł miejsce "
                       "zamieszkania na terytorium Rzeczypospolitej Polskiej"));
}

// Each total adds the general amount and the two relief groups: revenues of 1000, 500 and 200 give
// 1700. The KosztyFaktyczne fields are left out on purpose of the cost sum here; in this class
// they only take part in the checks.
void TPIT11_UmowaZlecPonad26Lat::UstalPrzychodIKoszty() {
    UstawSume(PIT11_PrzychodUmowaZlec, {PIT11_PrzychodUmowaZlecKraj, PIT11_PrzychodUmowaZlecKrajRodzina4Plus,
                                        PIT11_PrzychodUmowaZlecKrajPowrotZZagr});
    UstawSume(PIT11_KosztyUmowaZlec, {PIT11_KosztyUmowaZlecKraj, PIT11_KosztyUmowaZlecKrajPowrotZZagr,
                                      PIT11_KosztyUmowaZlecKrajRodzina4Plus});
}

void TPIT11_UmowaZlecPonad26Lat::DoCheckErrors() {
    TPIT11UmowaZlec::DoCheckErrors();
    // Costs or an advance without revenue are reported once, on the general revenue field, though
    // filling any of the three named positions would satisfy the rule. The three %s markers take
    // the position numbers in list order, so text and list must change together.
    if (Sprawdz() && Uproszczony() && !NiePuste(PIT11_PrzychodUmowaZlec) &&
        JakiesWyp({PIT11_KosztyUmowaZlecKraj, PIT11_ZaliczkaUmowaZlec, PIT11_KosztyFaktyczneUmowaZlecKraj,
                   PIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr, PIT11_KosztyUmowaZlecKrajRodzina4Plus,
                   PIT11_KosztyUmowaZlecKrajPowrotZZagr, PIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus}))
        PIT11_PrzychodUmowaZlecKraj->AddErr(
            Komunikat(
                TUserMsgWeight::Low, true,
                QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s.")),
            {PIT11_PrzychodUmowaZlecKraj->NumerPola(), PIT11_PrzychodUmowaZlecKrajRodzina4Plus->NumerPola(),
             PIT11_PrzychodUmowaZlecKrajPowrotZZagr->NumerPola()});
    // Revenue and both sorts of costs trigger the question about the cost kind. The advance is not
    // in the list, so an advance on its own does not.
    SprawdzRodzajKosztow({PIT11_KosztyUmowaZlecKraj, PIT11_PrzychodUmowaZlecKraj,
                          PIT11_KosztyFaktyczneUmowaZlecKraj, PIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr,
                          PIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus,
                          PIT11_PrzychodUmowaZlecKrajRodzina4Plus, PIT11_PrzychodUmowaZlecKrajPowrotZZagr,
                          PIT11_KosztyUmowaZlecKrajRodzina4Plus, PIT11_KosztyUmowaZlecKrajPowrotZZagr});
    SprawdzZaliczke();
}

// ---------------------------------------------------------------- under 26 and working seniors

void TPIT11UmowaZlecZOpodatkowanymi::InitializeChilds() {
    // Serves both the under-26 and the retirement-age variant, so their field sets are identical
    // and only the sums and checks differ. The three Opodatkowane fields are created without a
    // label of their own.
    TPIT11UmowaZlec::InitializeChilds();
    PIT11_PrzychodUmowaZlec = Pole<TPIT11_PrzychodUmowaZlec>(this, kPIT11Przychod);
    PIT11_PrzychodUmowaZlecKraj = Pole<TPIT11_PrzychodUmowaZlecKraj>(this, kPIT11Przychod);
    PIT11_KosztyUmowaZlec = Pole<TPIT11_KosztyUmowaZlec>(this, kPIT11Koszty);
    PIT11_RodzajStosKosztUmowaZlecKraj = Pole<TPIT11_RodzajStosKosztUmowaZlecKraj>(this);
    PIT11_KosztyUmowaZlecKraj = Pole<TPIT11_KosztyUmowaZlecKraj>(this, kKPlatnik);
    PIT11_KosztyFaktyczneUmowaZlecKraj =
        Pole<TPIT11_KosztyFaktyczneUmowaZlecKraj>(this, kPIT11KosztyFaktyczne);
    PIT11_DochodUmowaZlec = Pole<TPIT11_DochodUmowaZlec>(this, QStringLiteral("Dochód"));
    PIT11_ZaliczkaUmowaZlec =
        Pole<TPIT11_ZaliczkaUmowaZlec>(this, QStringLiteral("Zaliczka pobrana przez płatnika"));
    PIT11_PrzychodUmowaZlecKrajOpodatkowane = Pole<TPIT11_PrzychodUmowaZlecKrajOpodatkowane>(this);
    PIT11_KosztyUmowaZlecKrajOpodatkowane = Pole<TPIT11_KosztyUmowaZlecKrajOpodatkowane>(this);
    PIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane =
        Pole<TPIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane>(this);
}

// Each total has a single component here, so the sum simply carries the entered amount over. The
// Opodatkowane fields from the shared base do not enter it.
void TPIT11_UmowaZlecDo26Lat::UstalPrzychodIKoszty() {
    UstawSume(PIT11_PrzychodUmowaZlec, {PIT11_PrzychodUmowaZlecKraj});
    UstawSume(PIT11_KosztyUmowaZlec, {PIT11_KosztyUmowaZlecKraj});
}

void TPIT11_UmowaZlecDo26Lat::DoCheckErrors() {
    TPIT11UmowaZlecZOpodatkowanymi::DoCheckErrors();
    // Unlike the other two variants, this rule does not ask for simplified scope. With just one
    // revenue component, the common BrakPrzychodu() message is enough and no position numbers have
    // to be listed.
    if (Sprawdz() && !NiePuste(PIT11_PrzychodUmowaZlec) &&
        JakiesWyp({PIT11_KosztyUmowaZlecKraj, PIT11_ZaliczkaUmowaZlec, PIT11_KosztyFaktyczneUmowaZlecKraj}))
        PIT11_PrzychodUmowaZlecKraj->AddErr(BrakPrzychodu());
    SprawdzRodzajKosztow(
        {PIT11_KosztyUmowaZlecKraj, PIT11_PrzychodUmowaZlecKraj, PIT11_KosztyFaktyczneUmowaZlecKraj});
    SprawdzZaliczke();
}

// Exempt and taxed parts are added together: 800 in the Kraj field and 200 in the Opodatkowane
// field give a revenue of 1000. Costs are built the same way.
void TPIT11_UmowaZlecWiekEmerytalny::UstalPrzychodIKoszty() {
    UstawSume(PIT11_PrzychodUmowaZlec,
              {PIT11_PrzychodUmowaZlecKraj, PIT11_PrzychodUmowaZlecKrajOpodatkowane});
    UstawSume(PIT11_KosztyUmowaZlec, {PIT11_KosztyUmowaZlecKraj, PIT11_KosztyUmowaZlecKrajOpodatkowane});
}

void TPIT11_UmowaZlecWiekEmerytalny::DoCheckErrors() {
    TPIT11UmowaZlecZOpodatkowanymi::DoCheckErrors();
    // The error sits on the taxed revenue field, and its number therefore comes first in the
    // argument list. Either of the two revenue positions can satisfy the rule.
    if (Sprawdz() && Uproszczony() && !NiePuste(PIT11_PrzychodUmowaZlec) &&
        JakiesWyp({PIT11_KosztyUmowaZlecKraj, PIT11_ZaliczkaUmowaZlec, PIT11_KosztyFaktyczneUmowaZlecKraj,
                   PIT11_KosztyUmowaZlecKrajOpodatkowane, PIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane}))
        PIT11_PrzychodUmowaZlecKrajOpodatkowane->AddErr(
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s.")),
            {PIT11_PrzychodUmowaZlecKrajOpodatkowane->NumerPola(), PIT11_PrzychodUmowaZlecKraj->NumerPola()});
    // The question about the cost kind is limited to simplified scope in this variant; the other
    // two ask it in any scope.
    if (Uproszczony())
        SprawdzRodzajKosztow({PIT11_KosztyUmowaZlecKraj, PIT11_PrzychodUmowaZlecKraj,
                              PIT11_KosztyFaktyczneUmowaZlecKraj, PIT11_PrzychodUmowaZlecKrajOpodatkowane,
                              PIT11_KosztyUmowaZlecKrajOpodatkowane,
                              PIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane});
    SprawdzZaliczke();
}

} // namespace Ex2022::uPIT11
