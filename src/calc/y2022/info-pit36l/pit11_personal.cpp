/*
 * Calculates and checks the PIT-11 sections for personal activity, other sources and a group of
 * simple sections whose income equals their revenue. In simplified scope the first two fill their
 * totals from component fields, and personal activity also takes an amount from the first PIT-R
 * attachment. TPIT11SekcjaProsta handles the simple sections through two hooks, UstalPrzychod and
 * SprawdzBrakPrzychodu, which sections with several revenue fields override. InitializeChilds must
 * have created a section's fields before it is calculated or checked, since the pointers are used
 * without a test.
 */
#include "calc/y2022/info-pit36l/pit11.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/shared_routines.h"
#include "calc/y2022/info-pit36l/pit11_common.h"
#include "calc/y2022/info-pit36l/pitr.h"

namespace Ex2022::uPIT11 {

namespace pit11_personal_cpp {

// As with the mandate contracts, these types only pass on constructors and give each position its
// own C++ type. Put behaviour in one of them only when that single position needs it, as
// TPIT11_PrzychodDzialOsZPITRKraj does further down.
class TPrzychodDzialOs : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodDzialOsKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyDzialOs : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyDzialOsKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyFaktyczneDzialOsKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodDzialOs : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodInneZrodlaKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TKosztyInneZrodlaKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodZwolnionyInneZrodla : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodNalSpoldzielnia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodNalSpoldzielnia : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodEmerytRentaZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodEmerytRentaZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodZwolnionyEmerytRentaZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodAreszt : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodAreszt : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPrzychodSwZFunduszow : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TDochodSwZFunduszow : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodPrakAbsStazUcznKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodPrakAbsStazUczn : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodPrakAbsStazUcznKrajDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodPrakAbsStazUcznDo26Lat : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// This type, like the matching income and advance types, is used by all three maternity benefit
// sections. An override added here would therefore act in the general, under-26 and retirement-age
// sections alike.
class TPIT11_PrzychodZasilkiMacierzynskie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_DochodZasilkiMacierzynskie : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodZasilkiMacierzynskieRodzina4Plus : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodZasilkiMacierzynskiePowrotZZagr : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodZasilkiMacierzynskiePozostale : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
};
// From here on the advances derive from TKwotaCNieujemna, while the revenues and incomes above use
// TKwota2Nieujemna.
class TZaliczkaDzialOs : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TZaliczkaInneZrodla : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TZaliczkaNalSpoldzielnia : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TZaliczkaEmerytRentaZagr : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TZaliczkaAreszt : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TZaliczkaSwZFunduszow : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT11_ZaliczkaPrakAbsStazUczn : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT11_ZaliczkaPrakAbsStazUcznDo26Lat : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TPIT11_ZaliczkaZasilkiMacierzynskie : public TKwotaCNieujemna {
public:
    using TKwotaCNieujemna::TKwotaCNieujemna;
};
class TIloscStosPrawDzialOsKraj : public TIloscStosPrawnych {
public:
    using TIloscStosPrawnych::TIloscStosPrawnych;
};
class TPIT11_RodzajDzialWykOs : public TRodzajDzialWykOs {
public:
    using TRodzajDzialWykOs::TRodzajDzialWykOs;
};

// Holds the revenue carried over from PIT-R. It has a type of its own because it needs a special
// message when the entered value differs from the calculated one.
class TPIT11_PrzychodDzialOsZPITRKraj : public TKwota2Nieujemna {
public:
    using TKwota2Nieujemna::TKwota2Nieujemna;
    TError* ValueNotEqualMessage() override {
        auto* f = GetContextClass<TPIT11>();
        // The PIT-R message applies only when the value really comes from the attachment:
        // simplified scope, a PIT-R present and this field filled. In other cases, including a
        // field outside a TPIT11 form, the general message of the base class is returned.
        if (f && f->Zakres->Uproszczony->GetValue() && f->PierwszyPITR() && NiePuste(this))
            return new TError(
                errHigh,
                Komunikat(TUserMsgWeight::High, false,
                          QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika "
                                         "PIT-R. Proszę wypełnić odpowiednie pozycje w załączniku PIT-R.")),
                {NumerPola()});
        return TKwota2Nieujemna::ValueNotEqualMessage();
    }
};

// The kind of costs of personal activity: shared with the mandate contracts while it is a contract for a
// specific work.
class TRodzajStosKosztDzialOsKraj : public TWyborOsobyPIT11<TRodzajKosztFakt20Procent> {
public:
    using TWyborOsobyPIT11::TWyborOsobyPIT11;
    // Must stay equal to the key in TPIT11_RodzajStosKosztUmowaZlecKraj, since the two selections
    // are matched by it.
    QString SynchroTypes() override { return QStringLiteral("{0C160359-E66C-4C1B-8697-F21EE3E4FC1C}"); }
    // Sharing is decided again at each calculation because the user can change the kind of
    // activity. With Art13Pkt8 chosen it is on; after a switch to Art13Pkt2, for example, the next
    // calculation turns it off and this section keeps its own choice.
    void DoCalculate() override {
        TWyborOsobyPIT11::DoCalculate();
        // The cast gives null when the parent is not a TDzialOs, and sharing is then switched off.
        // The sibling field RodzajDzialWykOs is read through the parent, so the section has to
        // create it before the first calculation.
        auto* s = dynamic_cast<TDzialOs*>(Parent());
        SetSynchronization(s && Wybrane(s->RodzajDzialWykOs->Art13Pkt8));
    }
};

// A flag worked out from the form and not typed in: true while the form has a first PIT-R, false
// without one or outside a TPIT11 form.
class TPIT11_DzialOsobPITRIstnieje : public TPFLogiczne {
public:
    using TPFLogiczne::TPFLogiczne;
    bool ZmiennaFormularza() override { return true; }
    void DoCalculate() override {
        TPFLogiczne::DoCalculate();
        auto* f = GetContextClass<TPIT11>();
        SetValue(f && f->PierwszyPITR());
    }
};

} // namespace pit11_personal_cpp

using namespace pit11_personal_cpp;

// ---------------------------------------------------------------- personal activity

void TDzialOs::InitializeChilds() {
    // The fields fall into entered components (the Kraj fields), totals and selections. Przychod
    // and KosztyUzyskaniaPrzychodu are the totals that the income is calculated from; the other
    // amounts reach it only through them.
    TPIT11Sekcja::InitializeChilds();
    RodzajDzialWykOs = Pole<TPIT11_RodzajDzialWykOs>(this);
    Przychod = Pole<TPrzychodDzialOs>(this, kPIT11Przychod);
    PrzychodDzialOsKraj = Pole<TPrzychodDzialOsKraj>(this, kPIT11Przychod);
    PrzychodDzialOsZPITRKraj = Pole<TPIT11_PrzychodDzialOsZPITRKraj>(this, kPIT11Przychod);
    KosztyUzyskaniaPrzychodu = Pole<TKosztyDzialOs>(this, QStringLiteral("Koszty uzyskania przychodów"));
    KosztyDzialOsKraj = Pole<TKosztyDzialOsKraj>(
        this, QStringLiteral("Koszty uzyskania przychodów uwzględnione przez płatnika (ryczałtowe)"));
    // Actual costs do not flow into KosztyUzyskaniaPrzychodu. In this section they are only
    // checked against the chosen kind of activity.
    KosztyFaktyczneDzialOsKraj = Pole<TKosztyFaktyczneDzialOsKraj>(
        this, QStringLiteral("Koszty uzyskania przychodów faktycznie poniesione"));
    IloscStosPrawDzialOsKraj = Pole<TIloscStosPrawDzialOsKraj>(this);
    RodzajStosKosztDzialOsKraj = Pole<TRodzajStosKosztDzialOsKraj>(this);
    Dochod = Pole<TDochodDzialOs>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TZaliczkaDzialOs>(this, kPIT11Zaliczka);
    PIT11_DzialOsobPITRIstnieje = Pole<TPIT11_DzialOsobPITRIstnieje>(this);
}

// In simplified scope the steps run in a fixed order: fetch the PIT-R amount, check it against the
// kind of activity, build the totals, then derive the income. Outside that scope, or without an
// owning form, the totals are left as entered and only the income is worked out.
void TDzialOs::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    if (Uproszczony() && PIT11) {
        uPITR::TPITR* pitr = PIT11->PierwszyPITR();
        if (!pitr) {
            // Without an attachment the carried-over amount is cleared, so revenue from a PIT-R
            // that has been removed does not stay in the total.
            PrzychodDzialOsZPITRKraj->SetEmpty(true);
            if (NiePuste(PrzychodDzialOsZPITRKraj))
                PrzychodDzialOsZPITRKraj->AddErr(
                    errHigh,
                    Komunikat(TUserMsgWeight::High, false,
                              QStringLiteral(
                                  "Nie załączono załącznika PIT-R. Do poz. %s zostanie przeniesiona kwota "
                                  "przychodu z załącznika PIT-R. Proszę wypełnić odpowiednie pozycje w "
                                  "załączniku PIT-R.")),
                    {PrzychodDzialOsZPITRKraj->NumerPola()});
        } else {
            // CopyKwota takes the source first and the target second, while UstawSume below takes
            // the target first. Mixing them up would overwrite an entered amount.
            CopyKwota(pitr->RazemKwPoOdliczKwWolnychKraj, PrzychodDzialOsZPITRKraj);
        }
        // Revenue from PIT-R fits only Art13Pkt5 or Art13Pkt6, so another choice is reported on
        // the selection field. When nothing has been chosen this stays silent, because
        // DoCheckErrors has a separate message for an empty selection.
        if (NiePuste(PrzychodDzialOsZPITRKraj) && !RodzajDzialWykOs->GetEmpty() &&
            !Wybrane(RodzajDzialWykOs->Art13Pkt5) && !Wybrane(RodzajDzialWykOs->Art13Pkt6))
            RodzajDzialWykOs->AddErr(
                errMid,
                Komunikat(TUserMsgWeight::Mid, false,
                          QStringLiteral(
                              "Wypełniono poz. %s i nie zaznaczono kwadratu \"pełn. obow. społecz.\" lub "
                              "\"czynności zleconych przez organ władzy ...\" w poz. %s. Popraw dane.")),
                {PrzychodDzialOsZPITRKraj->NumerPola(), RodzajDzialWykOs->NumerPola()});
        // Has to follow the PIT-R step, or the total would use the previous amount. With 2000
        // entered and 500 carried over from PIT-R, Przychod becomes 2500.
        UstawSume(Przychod, {PrzychodDzialOsKraj, PrzychodDzialOsZPITRKraj});
        // Only the payer's costs become the section's costs; whatever stands in the actual costs
        // field does not lower the income.
        CopyKwota(KosztyDzialOsKraj, KosztyUzyskaniaPrzychodu);
    }
    // Outside the condition on purpose: the income must follow the totals in both scopes, whether
    // they were calculated above or entered by hand.
    DochodZPrzychoduIKosztow(Przychod, KosztyUzyskaniaPrzychodu, Dochod);
}

// The rules split the kinds of activity into two groups. Points 7 and 9 need the number of legal
// relationships, while points 2, 4, 5, 6 and 8 need a choice between 20% and actual costs. Each
// group also rejects the field that belongs to the other.
void TDzialOs::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    TRodzajDzialWykOs* r = RodzajDzialWykOs;
    // Covers entered revenue, both sorts of costs and the PIT-R amount, but not the advance. An
    // advance alone therefore does not call for a kind of activity or a cost kind.
    const bool kwoty = JakiesWyp(
        {PrzychodDzialOsKraj, KosztyFaktyczneDzialOsKraj, KosztyDzialOsKraj, PrzychodDzialOsZPITRKraj});
    if (Sprawdz() && kwoty && r->GetEmpty())
        r->AddErr(Komunikat(TUserMsgWeight::Low, false,
                            QStringLiteral("Nie określono rodzaju uzyskanego przychodu.")));
    // Handles costs or an advance without revenue. It tests the total, so an amount from PIT-R
    // counts as revenue too and keeps the message away.
    if (Sprawdz() && Uproszczony() && !NiePuste(Przychod) &&
        JakiesWyp({KosztyDzialOsKraj, ZaliczkaPobranaPrzezPlatnika, KosztyFaktyczneDzialOsKraj})) {
        // Points 5 and 6 are not in this table, so for them, as for an empty selection, the text
        // stays empty and the general BrakPrzychodu() message is used.
        const std::pair<TEnumItem*, const char*> punkty[] = {{r->Art13Pkt2, "art. 13 pkt 2 ustawy"},
                                                             {r->Art13Pkt4, "art. 13 pkt 4 ustawy"},
                                                             {r->Art13Pkt7, "art. 13 pkt 7 ustawy"},
                                                             {r->Art13Pkt8, "art. 13 pkt 8 ustawy"},
                                                             {r->Art13Pkt9, "art. 13 pkt 9 ustawy"}};
        QString tekst;
        // The first selected entry wins and supplies the second %s of the message: with Art13Pkt4
        // chosen it reads "art. 13 pkt 4 ustawy".
        for (const auto& [opcja, t] : punkty)
            if (Wybrane(opcja)) {
                tekst = QString::fromUtf8(t);
                break;
            }
        if (!tekst.isEmpty())
            PrzychodDzialOsKraj->AddErr(
                Komunikat(
                    TUserMsgWeight::Low, false,
                    QStringLiteral("W poz. %s zaznaczono kwadrat dotyczący kosztów uzyskania przychodów "
                                   "poniesionych w ramach przychodów wymienionych w %s, a nie podano "
                                   "przychodu w poz. %s.")),
                {r->NumerPola(), tekst, PrzychodDzialOsKraj->NumerPola()});
        else
            PrzychodDzialOsKraj->AddErr(BrakPrzychodu());
    }
    // With no kind selected both flags are false, so the rules below that depend on them keep
    // quiet and the user sees only the request to choose a kind. A new point of the article has to
    // be added to one of the two groups, or it would escape these rules.
    const bool pkt79 = Wybrane(r->Art13Pkt7) || Wybrane(r->Art13Pkt9);
    const bool pkt24568 = Wybrane(r->Art13Pkt2) || Wybrane(r->Art13Pkt4) || Wybrane(r->Art13Pkt5) ||
                          Wybrane(r->Art13Pkt6) || Wybrane(r->Art13Pkt8);
    // Actual costs are not among the triggers, because for points 7 and 9 they are rejected by the
    // next rule anyway.
    if (Sprawdz() && JakiesWyp({KosztyDzialOsKraj, PrzychodDzialOsKraj, PrzychodDzialOsZPITRKraj}) && pkt79 &&
        IloscStosPrawDzialOsKraj->GetEmpty())
        IloscStosPrawDzialOsKraj->AddErr(Komunikat(
            TUserMsgWeight::Low, false, QStringLiteral("Nie określono ilości stosunków prawnych.")));
    // This rule and the two exclusion rules further down do not depend on Sprawdz() and use the
    // mid level, since they report contradictory entries and not gaps in the data.
    if (NiePuste(KosztyFaktyczneDzialOsKraj) && pkt79)
        KosztyFaktyczneDzialOsKraj->AddErr(
            errMid,
            Komunikat(TUserMsgWeight::Mid, false,
                      QStringLiteral("Faktycznie poniesione koszty uzyskania przychodów dotyczą tylko "
                                     "przychodów z dział. wykonywanej osobiście, o której mowa w art. 13 pkt "
                                     "2, 4–6 i 8 ustawy. Usuń wprowadzone dane.")));
    // Uses the wide set of amounts in kwoty, so PIT-R revenue alone is enough to require a cost
    // kind for points 5 and 6. It does not depend on Sprawdz().
    if (kwoty && pkt24568 && RodzajStosKosztDzialOsKraj->GetEmpty())
        RodzajStosKosztDzialOsKraj->AddErr(Komunikat(
            TUserMsgWeight::Low, false,
            QStringLiteral("Nie określono jakie koszty w ramach uzyskanych przychodów będą uwzględnione "
                           "w rozliczeniu rocznym (tj. 20% czy faktyczne).")));
    // The count of legal relationships belongs to points 7 and 9 only. This catches a value left
    // behind when the user first chose point 7, filled in the count and then changed to point 2.
    if (!IloscStosPrawDzialOsKraj->GetEmpty() && pkt24568)
        IloscStosPrawDzialOsKraj->AddErr(
            errMid,
            Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral("Nie należy wypełniać poz. %s, jeśli w poz. %s zaznaczono kwadrat dotyczący "
                               "źródeł przychodów, o których mowa w art. 13 pkt 2, 4–6 lub 8 ustawy.")),
            {IloscStosPrawDzialOsKraj->NumerPola(), r->NumerPola()});
    // The mirror image of the rule above: a cost kind left over from points 2, 4, 5, 6 or 8 is
    // reported once point 7 or 9 is selected.
    if (!RodzajStosKosztDzialOsKraj->GetEmpty() && pkt79)
        RodzajStosKosztDzialOsKraj->AddErr(
            errMid,
            Komunikat(
                TUserMsgWeight::Mid, false,
                QStringLiteral("Nie należy wypełniać poz. %s, jeśli w poz. %s zaznaczono kwadrat dotyczący "
                               "źródeł przychodów, o których mowa w art. 13 pkt 7 lub 9 ustawy.")),
            {RodzajStosKosztDzialOsKraj->NumerPola(), r->NumerPola()});
    // The advance is compared with the total revenue, which already includes the PIT-R part, and
    // not with the entered component alone.
    RegulaZaliczki(Sprawdz(), {Przychod}, ZaliczkaPobranaPrzezPlatnika);
}

// ---------------------------------------------------------------- other sources

void TInneZrodla::InitializeChilds() {
    TPIT11Sekcja::InitializeChilds();
    Przychod = Pole<TPrzychodInneZrodla>(this, kPIT11Przychod);
    PrzychodInneZrodlaKraj =
        Pole<TPrzychodInneZrodlaKraj>(this, QStringLiteral("Przychód uzyskany na terytorium RP"));
    KosztyInneZrodla = Pole<TKosztyInneZrodla>(this, QStringLiteral("Koszty uzyskania przychodów"));
    KosztyInneZrodlaKraj = Pole<TKosztyInneZrodlaKraj>(this, QStringLiteral("Koszty uzyskania przychodów"));
    Dochod = Pole<TDochodInneZrodla>(this, kPIT11Dochod);
    // Exempt income is not calculated in this section: DoCalculate neither writes it nor takes it
    // into account for Dochod.
    DochodZwolnionyOdPodatku = Pole<TDochodZwolnionyInneZrodla>(this, kPIT11DochodZwolniony);
    ZaliczkaPobranaPrzezPlatnika = Pole<TZaliczkaInneZrodla>(this, kPIT11Zaliczka);
}

// In simplified scope the single domestic pair is copied into the totals, so there is nothing to
// add up. Copying must come before the income is derived, or Dochod would be based on the previous
// totals.
void TInneZrodla::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    if (Uproszczony()) {
        CopyKwota(PrzychodInneZrodlaKraj, Przychod);
        CopyKwota(KosztyInneZrodlaKraj, KosztyInneZrodla);
    }
    DochodZPrzychoduIKosztow(Przychod, KosztyInneZrodla, Dochod);
}

void TInneZrodla::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    // The revenue handed over is the domestic entry field, so that is the position tied to the
    // rule, while the costs are the section's total. Sprawdz() goes in as an argument because the
    // condition is evaluated inside the helper.
    ErrIfPrzychodEmptyWhileKosztyFilled(PrzychodInneZrodlaKraj, KosztyInneZrodla,
                                        ZaliczkaPobranaPrzezPlatnika, Sprawdz());
    RegulaZaliczki(Sprawdz(), {Przychod}, ZaliczkaPobranaPrzezPlatnika);
}

// ---------------------------------------------------------------- sections whose income is their revenue

void TPIT11SekcjaProsta::DoCalculate() {
    TPIT11Sekcja::DoCalculate();
    UstalPrzychod();
    CopyKwota(Przychod, Dochod);
}

// In these sections only the advance can reveal forgotten revenue, as there are no costs to
// compare with. Sections that sum several fields override this to name the positions the user can
// fill in.
void TPIT11SekcjaProsta::SprawdzBrakPrzychodu() {
    if (Sprawdz() && !NiePuste(Przychod) && NiePuste(ZaliczkaPobranaPrzezPlatnika))
        Przychod->AddErr(BrakPrzychodu());
}

// Calls the hook, so an override changes just the report about empty revenue and the advance rule
// stays common to the sections that use this method.
void TPIT11SekcjaProsta::DoCheckErrors() {
    TPIT11Sekcja::DoCheckErrors();
    SprawdzBrakPrzychodu();
    RegulaZaliczki(Sprawdz(), {Przychod}, ZaliczkaPobranaPrzezPlatnika);
}

// The simple sections that follow differ only in field types. Each has to assign Przychod, Dochod
// and ZaliczkaPobranaPrzezPlatnika, the three pointers used by the shared calculation and checks.
void TNalSpoldzielnia::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPrzychodNalSpoldzielnia>(this, kPIT11Przychod);
    Dochod = Pole<TDochodNalSpoldzielnia>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TZaliczkaNalSpoldzielnia>(this, kPIT11Zaliczka);
}

void TEmeryturaRentaZagr::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPrzychodEmerytRentaZagr>(this, kPIT11Przychod);
    Dochod = Pole<TDochodEmerytRentaZagr>(this, kPIT11Dochod);
    // An extra amount beyond the common three. The shared calculation does not touch it, so the
    // income remains a plain copy of the revenue.
    DochodZwolnionyOdPodatku = Pole<TDochodZwolnionyEmerytRentaZagr>(this, kPIT11DochodZwolniony);
    ZaliczkaPobranaPrzezPlatnika = Pole<TZaliczkaEmerytRentaZagr>(this, kPIT11Zaliczka);
}

// The form's simplified-scope rule covers foreign pensions.
void TEmeryturaRentaZagr::DoCheckErrors() {
    // Goes straight to TPIT11Sekcja and passes over TPIT11SekcjaProsta, so neither the empty
    // revenue report nor the advance rule runs for this section. Calling the direct parent here
    // would bring both back.
    TPIT11Sekcja::DoCheckErrors();
}

void TNalAreszt::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPrzychodAreszt>(this, kPIT11Przychod);
    Dochod = Pole<TDochodAreszt>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TZaliczkaAreszt>(this, kPIT11Zaliczka);
}

void TSwZFunduszow::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPrzychodSwZFunduszow>(this, kPIT11Przychod);
    Dochod = Pole<TDochodSwZFunduszow>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TZaliczkaSwZFunduszow>(this, kPIT11Zaliczka);
}

void TPIT11_PrakAbsStazUcznPonad26Lat::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPIT11_PrzychodPrakAbsStazUcznKraj>(this, kPIT11Przychod);
    Dochod = Pole<TPIT11_DochodPrakAbsStazUczn>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TPIT11_ZaliczkaPrakAbsStazUczn>(this, kPIT11Zaliczka);
}

void TPIT11_PrakAbsStazUcznDo26Lat::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPIT11_PrzychodPrakAbsStazUcznKrajDo26Lat>(this, kPIT11Przychod);
    Dochod = Pole<TPIT11_DochodPrakAbsStazUcznDo26Lat>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TPIT11_ZaliczkaPrakAbsStazUcznDo26Lat>(this, kPIT11Zaliczka);
}

// Przychod is a total here, made of three entered components created after the common fields.
// Those components need to exist before the first calculation, because UstalPrzychod reads them.
void TPIT11_ZasilkiMacierzynskie::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPIT11_PrzychodZasilkiMacierzynskie>(this, kPIT11Przychod);
    Dochod = Pole<TPIT11_DochodZasilkiMacierzynskie>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TPIT11_ZaliczkaZasilkiMacierzynskie>(this, kPIT11Zaliczka);
    PIT11_PrzychodZasilkiMacierzynskieRodzina4Plus = Pole<TPIT11_PrzychodZasilkiMacierzynskieRodzina4Plus>(
        this, QStringLiteral(
                  "Zasiłki macierzyńskie podatnika, który w roku podatkowym wychowywał co najmniej czworo "
                  "dzieci"));
    PIT11_PrzychodZasilkiMacierzynskiePowrotZZagr = Pole<TPIT11_PrzychodZasilkiMacierzynskiePowrotZZagr>(
        this,
        QStringLiteral("Zasiłki macierzyńskie podatnika, który przeniósł miejsce zamieszkania na terytorium "
                       "Rzeczypospolitej Polskiej"));
    PIT11_PrzychodZasilkiMacierzynskiePozostale =
        Pole<TPIT11_PrzychodZasilkiMacierzynskiePozostale>(this, kPIT11Przychod);
}

// Adds the ordinary benefit and the two relief groups, for example 3000, 0 and 1200 to 4200, which
// the base class then copies to the income. There is no scope test in this hook, unlike in the
// mandate contract sections.
void TPIT11_ZasilkiMacierzynskie::UstalPrzychod() {
    UstawSume(Przychod,
              {PIT11_PrzychodZasilkiMacierzynskiePozostale, PIT11_PrzychodZasilkiMacierzynskieRodzina4Plus,
               PIT11_PrzychodZasilkiMacierzynskiePowrotZZagr});
}

// Same condition as in the base class, but the error goes to an entry field instead of the
// calculated total. The argument order follows the three %s markers and starts with the field that
// carries the error.
void TPIT11_ZasilkiMacierzynskie::SprawdzBrakPrzychodu() {
    if (Sprawdz() && !NiePuste(Przychod) && NiePuste(ZaliczkaPobranaPrzezPlatnika))
        PIT11_PrzychodZasilkiMacierzynskiePozostale->AddErr(
            Komunikat(
                TUserMsgWeight::Low, true,
                QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s lub/i w poz. %s.")),
            {PIT11_PrzychodZasilkiMacierzynskiePozostale->NumerPola(),
             PIT11_PrzychodZasilkiMacierzynskieRodzina4Plus->NumerPola(),
             PIT11_PrzychodZasilkiMacierzynskiePowrotZZagr->NumerPola()});
}

// Has no component fields and no hooks of its own in this section's setup, only the common three
// fields with the same types as the general maternity section.
void TPIT11_ZasilkiMacierzynskieDo26Lat::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPIT11_PrzychodZasilkiMacierzynskie>(this, kPIT11Przychod);
    Dochod = Pole<TPIT11_DochodZasilkiMacierzynskie>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TPIT11_ZaliczkaZasilkiMacierzynskie>(this, kPIT11Zaliczka);
}

// Splits the revenue into an exempt and a taxed field. Both carry the same label as the total, so
// messages refer to them by position number.
void TPIT11_ZasilkiMacierzynskieWiekEmerytalny::InitializeChilds() {
    TPIT11SekcjaProsta::InitializeChilds();
    Przychod = Pole<TPIT11_PrzychodZasilkiMacierzynskie>(this, kPIT11Przychod);
    Dochod = Pole<TPIT11_DochodZasilkiMacierzynskie>(this, kPIT11Dochod);
    ZaliczkaPobranaPrzezPlatnika = Pole<TPIT11_ZaliczkaZasilkiMacierzynskie>(this, kPIT11Zaliczka);
    PIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione =
        Pole<TPIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione>(this, kPIT11Przychod);
    PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane =
        Pole<TPIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane>(this, kPIT11Przychod);
}

// The split does not affect the income: 700 exempt and 300 taxed give a revenue of 1000, and
// Dochod receives the full 1000.
void TPIT11_ZasilkiMacierzynskieWiekEmerytalny::UstalPrzychod() {
    UstawSume(Przychod, {PIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione,
                         PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane});
}

// Reported on the taxed field, whose number also comes first in the text. Filling either of the
// two positions makes the total non-empty and ends the report.
void TPIT11_ZasilkiMacierzynskieWiekEmerytalny::SprawdzBrakPrzychodu() {
    if (Sprawdz() && !NiePuste(Przychod) && NiePuste(ZaliczkaPobranaPrzezPlatnika))
        PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane->AddErr(
            Komunikat(TUserMsgWeight::Low, true,
                      QStringLiteral("Nie podano kwoty przychodu w poz. %s lub/i w poz. %s.")),
            {PIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane->NumerPola(),
             PIT11_PrzychodZasilkiMacierzynskieWiekEmerytZwolnione->NumerPola()});
}

} // namespace Ex2022::uPIT11
