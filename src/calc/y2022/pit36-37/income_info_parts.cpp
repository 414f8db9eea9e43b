// The boxes of the income sources that take rows over from the person's information forms: the
// domestic parts, the advances, the pensions and the contracts of mandate.

#include "calc/y2022/pit36-37/income_info_parts.h"
#include "calc/y2022/formset/box_arithmetic.h"
#include "calc/y2022/pit36-37/skala_bases.h"

#include "calc/framework/global_settings.h"
#include "calc/framework/money.h"
#include "calc/y2022/formset/cost_kind_choices.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/income_info_rows.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_sections.h"

using Ex2022::Komunikat;

namespace income_info_parts_cpp {

// PIT-11 sections.
constexpr TClassLiteral kIpSP = "TSP";
// Class names of the form sections. The Kraj sections supply domestic revenue and costs, while
// TPIT36PIT37_ZalSP takes the advances from the sections without Kraj. A box is addressed by
// section and field together, so the constants are used in pairs with a field class name.
constexpr TClassLiteral kIpSPKraj = "TPIT11_SPKraj";
constexpr TClassLiteral kIpDo26 = "TPIT11_SPDo26Lat";
constexpr TClassLiteral kIpDo26Kraj = "TPIT11_SPDo26LatKraj";
constexpr TClassLiteral kIpSenior = "TPIT11_SPWiekEmerytalny";
constexpr TClassLiteral kIpSeniorKraj = "TPIT11_SPWiekEmerytalnyKraj";
constexpr TClassLiteral kIpPrAutor = "TPrAutor";
constexpr TClassLiteral kIpDzialOs = "TDzialOs";
constexpr TClassLiteral kIpInne = "TInneZrodla";
// The three mandate sections use the same field class names, such as TPIT11_KosztyUmowaZlecKraj
// and TPIT11_ZaliczkaUmowaZlec. The section half of the TInfoPole is therefore what tells these
// boxes apart.
constexpr TClassLiteral kIpZlecS = "TPIT11_UmowaZlecPonad26Lat";
constexpr TClassLiteral kIpZlecY = "TPIT11_UmowaZlecDo26Lat";
constexpr TClassLiteral kIpZlecW = "TPIT11_UmowaZlecWiekEmerytalny";

// Whether some form has the box filled.
bool IpGdziesWypelnione(const QList<TFormNode*>& pFormularze, std::initializer_list<TInfoPole> pPola) {
    // The search stops at the first filled box, so it says only that one exists, not on which form
    // or in which field. An empty list of forms gives false. Callers use this to avoid writing a
    // row when no form has the amount.
    for (TFormNode* f : pFormularze)
        for (const TInfoPole& p : pPola)
            if (InfoWypelnione(f, p)) return true;
    return false;
}

// The person's PIT-11 forms when the person has any (the "has a PIT-11" condition of some rows).
QList<TFormNode*> IpPIT11(ICalcPodatnik* p) {
    return InfoPIT11(p);
}

// The advance caption of the return kind: PIT-36 "Należna zaliczka, w tym zaliczka pobrana przez
// płatnika", PIT-37 "Zaliczka pobrana przez płatnika"; nothing otherwise.
QString IpTekstZaliczki(const TFormNode* pNode) {
    if (ZeznaniePIT36(pNode))
        return QStringLiteral("Należna zaliczka, w tym zaliczka pobrana przez płatnika");
    if (ZeznaniePIT37(pNode)) return QStringLiteral("Zaliczka pobrana przez płatnika");
    // An empty string tells IpPodpisZaliczki to leave the caption alone.
    return QString();
}

// Puts the advance wording into the field's caption, with an optional prefix on a line of its own.
// On a PIT-37 without a prefix the caption becomes "Zaliczka pobrana przez płatnika"; with one it
// is the prefix, a line break, then that text. When the return is neither kind the prefix is
// dropped too and the existing caption stays.
void IpPodpisZaliczki(TPoleFormularza* pPole, const QString& pPrefiks = QString()) {
    const QString t = IpTekstZaliczki(pPole);
    if (!t.isEmpty()) pPole->SetCaption(pPrefiks.isEmpty() ? t : pPrefiks + QStringLiteral("\r\n") + t);
}

// The errLow finding of an advance left empty beside a revenue.
void IpBrakZaliczki(TPoleFormularza* pPole, const QString& pWyraz) {
    // The sentence has two %s places, so the same word is passed twice. It is inserted as it is,
    // so callers must give it in the genitive, for example "należnej zaliczki".
    pPole->AddErr(
        errLow,
        Komunikat(TUserMsgWeight::Low, true,
                  QStringLiteral("Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.")),
        {pWyraz, pWyraz});
}

// The checks for a missing advance run only when the global settings ask for all errors; otherwise
// the empty field passes without a message.
bool IpSprawdz(TFormNode* pNode) {
    return pNode->GlobalSettings()->CheckAllErrors();
}

} // namespace income_info_parts_cpp

using namespace income_info_parts_cpp;

// ---------------------------------------------------------------- employment

namespace income_info_parts_cpp {

// Condition U: the earlier-exempt 50 % revenue goes to the upper rows.
bool IpWarunekU(ICalcPodatnik* p) {
    // Conditions U and L never hold together: this flag pair rules out U where L returns true at
    // once, and in the remaining cases U needs F_3DAB0080 true while L needs it false. The
    // earlier-exempt revenue can thus not be counted in both the upper and the lower rows. A
    // change to one condition has to keep that exclusion.
    if (!p->F_20CA764C_8F2B_4e21_93D4_D5B06427053A() || p->F_E43EE675_6DCB_449e_A877_78D218D97B15())
        return false;
    // F_C75C0521 selects which set of flags decides. Both sets end in the same F_3DAB0080 test,
    // which is what separates the upper rows from the lower ones.
    if (p->F_C75C0521_472C_4762_93DB_E9B00FCCEA4E())
        return !p->F_816908C9_0C32_4313_BEA7_41D8D07DCA2B() && !p->F_4053F90F_8966_436b_BAEE_0AF22097F83D() &&
               p->F_63760C4A_60E6_4b9d_AFDF_0B36575F5842() && p->F_3DAB0080_3D43_4109_B8EB_90390B0BF452();
    // In this branch U also requires F_1F7C5313 to be false, a flag that L does not read. The two
    // conditions are therefore not exact opposites, and both can be false for the same person.
    return !p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() && !p->F_1F7C5313_783B_441b_A80D_9A7F0980E05A() &&
           !p->F_A0EC9418_6963_4f6e_AA25_F3811BB34887() && p->F_3DAB0080_3D43_4109_B8EB_90390B0BF452();
}

// Condition L: the earlier-exempt 50 % revenue goes to the lower rows.
bool IpWarunekL(ICalcPodatnik* p) {
    if (!p->F_20CA764C_8F2B_4e21_93D4_D5B06427053A()) return false;
    // This flag sends the revenue to the lower rows whatever the flags below say, and the same
    // flag makes IpWarunekU false.
    if (p->F_E43EE675_6DCB_449e_A877_78D218D97B15()) return true;
    if (p->F_C75C0521_472C_4762_93DB_E9B00FCCEA4E())
        return !p->F_816908C9_0C32_4313_BEA7_41D8D07DCA2B() && !p->F_4053F90F_8966_436b_BAEE_0AF22097F83D() &&
               p->F_63760C4A_60E6_4b9d_AFDF_0B36575F5842() && !p->F_3DAB0080_3D43_4109_B8EB_90390B0BF452() &&
               p->F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4();
    // L needs F_3E2C118C as well. With F_E43EE675, F_3DAB0080 and F_3E2C118C all false, neither U
    // nor L holds, and the earlier-exempt revenue gets no row in either field.
    return !p->F_320AE8C1_46F6_4e50_AD48_B9058C250BAB() && !p->F_A0EC9418_6963_4f6e_AA25_F3811BB34887() &&
           !p->F_3DAB0080_3D43_4109_B8EB_90390B0BF452() && p->F_3E2C118C_E4E1_4206_BC1B_52EAB6F89DC4();
}

// Actual costs of employment in the upper rows.
bool IpGorneSP(ICalcPodatnik* p) {
    // Excludes the two cases that TPIT36PIT37_ppPrzychSP50ProcKosztyKraj accepts: F_2E8EBB10, or
    // F_530A1B11 together with F_B007243C. The 50 % revenue therefore lands in the upper or the
    // lower field, never in both. If F_9B58AFE3 is false as well as those two cases, it lands in
    // neither.
    return !p->F_2E8EBB10() && p->F_530A1B11() && !p->F_B007243C() && p->F_9B58AFE3();
}

// Shared by the upper and the lower revenue field, so that both read the same boxes and only the
// condition decides which of them shows the sum. The array behind a namespace-scope
// initializer_list lives as long as the list itself, so it can be passed around freely.
const std::initializer_list<TInfoPole> kIpPrzychod50SP = {
    {kIpSPKraj, "TPrzychod50ProcKosztySPKraj"},
    {kIpSeniorKraj, "TPIT11_Przychod50ProcKosztySPWiekEmerytalnyKrajOpodatkowne"}};

// Serves both as the test for a filled box and as the list to add up in
// TPIT36PIT37_ppKosztySPAutorskieKraj. TPIT36PIT37_ppKosztySP50ProcKraj spells out the same six
// boxes in another order, so a box added here has to be added there too.
const std::initializer_list<TInfoPole> kIpFaktSP = {
    {kIpSPKraj, "TKosztyFaktSPKraj"},
    {kIpSPKraj, "TPIT11_KosztyFaktSPKrajPowrotZZagr"},
    {kIpSPKraj, "TPIT11_KosztyFaktSPKrajRodzina4Plus"},
    {kIpDo26Kraj, "TPIT11_KosztyFaktSPDo26LatKraj"},
    {kIpSeniorKraj, "TPIT11_KosztyFaktSPWiekEmerytalnyKraj"},
    {kIpSeniorKraj, "TPIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane"}};

// Relief totals that join the PIT-11 sum of kIpPrzychod50SP in one row. The totals with
// WczesniejZwol in their names are kept apart in IpUlgiWczesniejZwolnione, because another
// condition places them.
std::optional<Currency> IpUlgiPrzychod50SP(ICalcPodatnik* p) {
    return InfoSumaUlgi(p, {"RazemPrzychodOpodatkowanySP50ProcUlgaDlaMlodych",
                            "RazemPrzychodOpodatkowanySP50ProcPowrotZZagr",
                            "RazemPrzychodOpodatkowanySP50ProcWiekEmerytalny",
                            "RazemPrzychodOpodatkowanySP50ProcUlgaRodzina4Plus"});
}

// Placed by IpWarunekU in the upper field or by IpWarunekL in the lower one, always in a row of
// its own and never merged with the other 50 % revenue.
std::optional<Currency> IpUlgiWczesniejZwolnione(ICalcPodatnik* p) {
    return InfoSumaUlgi(p, {"RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaDlaMlodych",
                            "RazemPrzychodOpodatkowanySP50ProcWczesniejZwolWiekEmerytalny",
                            "RazemPrzychodOpodatkowanySP50ProcWczesniejZwolPowrotZZagr",
                            "RazemPrzychodOpodatkowanySP50ProcWczesniejZwolUlgaRodzina4Plus"});
}

// The first argument is taken by value, so the addition works on a private copy. This lets the
// callers build a PIT-11 sum plus a relief sum inside the InfoWiersz call.
std::optional<Currency> IpRazem(std::optional<Currency> a, const std::optional<Currency>& b) {
    InfoDodaj(a, b);
    return a;
}

} // namespace income_info_parts_cpp

void TPIT36PIT37_ppPrzychSPKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // The row fields in this file share one order: the inherited calculation, then this test, then
    // the person, then the rows. When the test fails the method ends before it looks for a person
    // or adds a row.
    if (!InfoPoczatekWierszy(this)) return;
    // The second argument sets how strict the gate is. As the maternity benefit field notes, false
    // means that no PIT-36 or PIT-37 of the person is asked for. A null result ends the method
    // without rows.
    ICalcPodatnik* p = InfoBramka(this, false);
    if (!p) return;
    const QList<TFormNode*> pit11 = IpPIT11(p);
    // Up to three rows are written here. This first one has no further condition and joins the
    // ordinary domestic revenue with the relief totals that are not of the 50 % kind.
    InfoWiersz(this,
               IpRazem(InfoSuma(pit11, {{kIpSPKraj, "TPrzychodSPKraj"},
                                        {kIpSeniorKraj, "TPIT11_PrzychodSPWiekEmerytalnyKrajOpodatkowne"}}),
                       InfoSumaUlgi(p, {"RazemPrzychodOpodatkowanySPRyczaltUlgaDlaMlodych",
                                        "RazemPrzychodOpodatkowanySPPowrotZZagr",
                                        "RazemPrzychodOpodatkowanySPUlgaRodzina4Plus",
                                        "RazemPrzychodOpodatkowanySPWiekEmerytalny"})),
               kDaneZPIT11);
    // A separate row for the revenue with 50 % costs when actual costs are used instead. The lower
    // field offers the same sum under the opposite condition, so IpGorneSP and that condition must
    // stay exclusive or the revenue would be counted twice.
    if (IpGorneSP(p))
        InfoWiersz(this, IpRazem(InfoSuma(pit11, kIpPrzychod50SP), IpUlgiPrzychod50SP(p)), kDaneZPIT11);
    // Independent of the row before: with IpGorneSP false and U true the field gets the first row
    // and this one. Unlike the lower field, no test for an empty or zero sum is made here.
    if (IpWarunekU(p)) InfoWiersz(this, IpUlgiWczesniejZwolnione(p), kDaneZPIT11);
}

void TPIT36PIT37_ppPrzychSP50ProcKosztyKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    if (!p) return;
    const QList<TFormNode*> pit11 = IpPIT11(p);
    // Needs at least one PIT-11, which the upper field does not ask for. Without such a form the
    // relief totals are left out of this row as well.
    if (!pit11.isEmpty() && (p->F_2E8EBB10() || (p->F_530A1B11() && p->F_B007243C())))
        InfoWiersz(this, IpRazem(InfoSuma(pit11, kIpPrzychod50SP), IpUlgiPrzychod50SP(p)), kDaneZPIT11);
    // Tested apart from the row above, so the field may get both rows, either one or none.
    if (IpWarunekL(p)) {
        // This row only when its sum is neither empty nor 0.
        const std::optional<Currency> s = IpUlgiWczesniejZwolnione(p);
        if (s && *s != Currency()) InfoWiersz(this, s, kDaneZPIT11);
    }
}

void TPIT36PIT37_ppKosztySPKwKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // The amounts come from three sections, and the 4Plus, PowrotZZagr and Opodatkowane variants
    // are boxes of their own inside them. Each has to be listed, since InfoSuma is handed exact
    // pairs of section and field.
    if (!InfoPoczatekWierszy(this)) return;
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(
            this,
            InfoSuma(IpPIT11(p), {{kIpSPKraj, "TKosztySPUstawoweKraj"},
                                  {kIpDo26Kraj, "TPIT11_KosztySPUstawoweDo26LatKraj"},
                                  {kIpSeniorKraj, "TPIT11_KosztySPUstawoweWiekEmerytalnyKraj"},
                                  {kIpSPKraj, "TPIT11_KosztySPUstawoweKrajRodzina4Plus"},
                                  {kIpSPKraj, "TPIT11_KosztySPUstawoweKrajPowrotZZagr"},
                                  {kIpSeniorKraj, "TPIT11_KosztySPUstawoweWiekEmerytalnyKrajOpodatkowane"}}),
            kDaneZPIT11);
}

void TPIT36PIT37_ppKosztySPKrajBilety::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    // The list runs parallel to the statutory costs above, with the same sections and variants in
    // the same order. Comparing the two is the quickest way to see whether a new variant has been
    // added to both.
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this,
                   InfoSuma(IpPIT11(p),
                            {{kIpSPKraj, "TKosztyImienneBiletyKraj"},
                             {kIpDo26Kraj, "TPIT11_KosztyImienneBiletyDo26LatKraj"},
                             {kIpSeniorKraj, "TPIT11_KosztyImienneBiletySPWiekEmerytalnyKraj"},
                             {kIpSPKraj, "TPIT11_KosztyImienneBiletyKrajRodzina4Plus"},
                             {kIpSPKraj, "TPIT11_KosztyImienneBiletyKrajPowrotZZagr"},
                             {kIpSeniorKraj, "TPIT11_KosztyImienneBiletySPWiekEmerytalnyKrajOpodatkowane"}}),
                   kDaneZPIT11);
}

// Picks one of three sources for the costs, so at most one row appears. With F_2E8EBB10 and
// F_A1113B92 it is the person's limited amount, with F_2E8EBB10 alone the unlimited sum, and with
// F_530A1B11 and F_B007243C the actual costs. The order matters because the first case is a
// special form of the second.
void TPIT36PIT37_ppKosztySP50ProcKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    const QList<TFormNode*> pit11 = IpPIT11(p);
    if (!p || pit11.isEmpty()) return;
    if (p->F_2E8EBB10() && p->F_A1113B92()) {
        // The limited amount is read from a single field of the person, so neither the PIT-11
        // boxes nor the relief totals are added here. Adding them would bring back costs that the
        // limited figure already settles.
        InfoWiersz(this, InfoWartosc(p->GetKoszty50ProcSPKrajLimitowane()), kDaneZPIT11);
    } else if (p->F_2E8EBB10()) {
        // Costs tied to relief come from the person's totals and the remaining ones from the
        // PIT-11 boxes, and together they make one row. A relief total of 1,000 and a box of 2,000
        // give a single row of 3,000. The section for people under 26 is not read directly in this
        // case.
        std::optional<Currency> s = InfoSumaUlgi(p, {"RazemKosztySP_50ProcZwolZZalDoOdlicz",
                                                     "RazemKosztySP_50ProcZwolZZalDoOdliczPowrotZZagr",
                                                     "RazemKosztySP_50ProcZwolZZalDoOdliczUlgaRodzina4Plus",
                                                     "RazemKosztySP_50ProcZwolZZalDoOdliczWiekEmerytalny"});
        InfoDodaj(s,
                  InfoSuma(pit11, {{kIpSPKraj, "TKoszty50ProcSPKraj"},
                                   {kIpSeniorKraj, "TPIT11_Koszty50ProcSPWiekEmerytalnyKrajOpodatkowane"}}));
        InfoWiersz(this, s, kDaneZPIT11);
    } else if (p->F_530A1B11() && p->F_B007243C()) {
        // Actual costs shown in the place of the 50 % costs. TPIT36PIT37_ppKosztySPAutorskieKraj
        // reads the same boxes but requires F_B007243C to be false, so the amounts are used only
        // once.
        InfoWiersz(this,
                   InfoSuma(pit11, {{kIpSPKraj, "TKosztyFaktSPKraj"},
                                    {kIpDo26Kraj, "TPIT11_KosztyFaktSPDo26LatKraj"},
                                    {kIpSeniorKraj, "TPIT11_KosztyFaktSPWiekEmerytalnyKraj"},
                                    {kIpSPKraj, "TPIT11_KosztyFaktSPKrajPowrotZZagr"},
                                    {kIpSPKraj, "TPIT11_KosztyFaktSPKrajRodzina4Plus"},
                                    {kIpSeniorKraj, "TPIT11_KosztyFaktSPWiekEmerytalnyKrajOpodatkowane"}}),
                   kDaneZPIT11);
    }
}

void TPIT36PIT37_ppKosztySPAutorskieKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    const QList<TFormNode*> pit11 = IpPIT11(p);
    if (!p || pit11.isEmpty()) return;
    // The second test keeps the field without a row when none of the six boxes is filled. The
    // first leaves the actual costs to TPIT36PIT37_ppKosztySP50ProcKraj whenever that field takes
    // them.
    if (IpGorneSP(p) && IpGdziesWypelnione(pit11, kIpFaktSP))
        InfoWiersz(this, InfoSuma(pit11, kIpFaktSP), kDaneZPIT11);
}

void TPIT36PIT37_ZalSP::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    // The caption is set before the tests for rows, so it is right even when no row follows. On
    // PIT-36S it is not touched.
    if (!ZeznanieTypuS(this)) IpPodpisZaliczki(this);
    if (!InfoPoczatekWierszy(this)) return;
    // One sum over the three age groups, read from the sections that are not split by country.
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this,
                   InfoSuma(IpPIT11(p), {{kIpSP, "TZaliczkaSP"},
                                         {kIpDo26, "TPIT11_ZaliczkaSPDo26Lat"},
                                         {kIpSenior, "TPIT11_ZaliczkaSPWiekEmerytalny"}}),
                   kDaneZPIT11);
}

// ---------------------------------------------------------------- authors' and related rights

namespace income_info_parts_cpp {
// The counterpart of IpGorneSP for authors' rights, with F_61675A6B and F_F11877FC in the place of
// the two employment flags. It is false whenever TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty takes
// the revenue.
bool IpGornePrawa(ICalcPodatnik* p) {
    return !p->F_2E8EBB10() && p->F_530A1B11() && !p->F_61675A6B() && p->F_F11877FC();
}
} // namespace income_info_parts_cpp

void TPIT36PIT37_ppKrajPrzychPrawa::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // On PIT-36S the calculated rows are left as they are.
    if (ZeznanieTypuS(this) || !InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    if (!p) return;
    const QList<TFormNode*> pit11 = IpPIT11(p);
    // Held in a variable so that the test for a filled box and the sum cannot drift apart; the
    // other fields for authors' rights do the same.
    const TInfoPole przychod{kIpPrAutor, "TPrzychodPrAutorKraj"};
    if (p->PIT11Istnieje() && IpGdziesWypelnione(pit11, {przychod}))
        InfoWiersz(this, InfoSuma(pit11, {przychod}), kDaneZPIT11);
    // The revenue with 50 % costs gets its own row here only when actual costs are used. Ordinary
    // revenue of 5,000 and this revenue of 2,000 give two rows, not one row of 7,000.
    const TInfoPole przychod50{kIpPrAutor, "TPrzychodZKoszt50ProcPrAutorKraj"};
    if (!pit11.isEmpty() && IpGornePrawa(p) && IpGdziesWypelnione(pit11, {przychod50}))
        InfoWiersz(this, InfoSuma(pit11, {przychod50}), kDaneZPIT11);
}

void TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, false);
    // Exactly the cases that IpGornePrawa excludes, so the same box is never taken into both
    // revenue fields. A person for whom neither condition holds gets this revenue in neither.
    if (p && (p->F_2E8EBB10() || (p->F_530A1B11() && p->F_61675A6B())))
        InfoWiersz(this, InfoSuma(IpPIT11(p), {{kIpPrAutor, "TPrzychodZKoszt50ProcPrAutorKraj"}}),
                   kDaneZPIT11);
}

void TPIT36PIT37_ppKrajKosztyPrawa50Proc::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    const QList<TFormNode*> pit11 = IpPIT11(p);
    if (!p || pit11.isEmpty()) return;
    const TInfoPole koszty50{kIpPrAutor, "TKoszty50ProcPrAutorKraj"};
    const TInfoPole fakt{kIpPrAutor, "TKosztyFaktPrAutorKraj"};
    // Some form must have the 50 % costs filled even when the limited amount is used, because the
    // limited figure is only read inside this branch. Without a filled box no row is written,
    // whatever the limit field holds.
    if (p->F_2E8EBB10() && IpGdziesWypelnione(pit11, {koszty50})) {
        if (p->F_A1113B92())
            InfoWiersz(this, InfoWartosc(p->GetKoszty50ProcPrAutorKrajLimitowane()), kDaneZPIT11);
        else
            InfoWiersz(this, InfoSuma(pit11, {koszty50}), kDaneZPIT11);
    } else if (!p->F_2E8EBB10() && p->F_530A1B11() && p->F_61675A6B() && IpGdziesWypelnione(pit11, {fakt})) {
        // The branch repeats that F_2E8EBB10 is false because the first one also fails when that
        // flag is true but no 50 % costs are filled. Without the repeated test the actual costs
        // could slip in for such a person.
        InfoWiersz(this, InfoSuma(pit11, {fakt}), kDaneZPIT11);
    }
}

void TPIT36PIT37_ppKrajKosztyPrawa::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    const QList<TFormNode*> pit11 = IpPIT11(p);
    const TInfoPole fakt{kIpPrAutor, "TKosztyFaktPrAutorKraj"};
    // The same box also feeds TPIT36PIT37_ppKrajKosztyPrawa50Proc, which needs F_61675A6B true
    // while IpGornePrawa needs it false. The actual costs therefore appear in one of the two
    // fields at most.
    if (p && !pit11.isEmpty() && IpGornePrawa(p) && IpGdziesWypelnione(pit11, {fakt}))
        InfoWiersz(this, InfoSuma(pit11, {fakt}), kDaneZPIT11);
}

void TPIT36PIT37_ZalPrawa::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    // Done before the tests for rows so that the caption follows the return kind even when the
    // field gets no row.
    IpPodpisZaliczki(this);
    if (!InfoPoczatekWierszy(this)) return;
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this, InfoSuma(IpPIT11(p), {{kIpPrAutor, "TZaliczkaPrAutor"}}), kDaneZPIT11);
}

void TPIT36PIT37_ZalPrawa::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // The finding concerns only an advance left empty; as the message says, entering 0 settles it.
    // PIT-36S is left out, and so is a field whose return cannot be found.
    if (!z || ZeznanieTypuS(this) || !IpSprawdz(this) || !GetEmpty()) return;
    // The section holds the rights income per person, so the revenue compared is that of the
    // person the advance belongs to. A missing section gives null, which ends the check without a
    // finding.
    TPIT36PIT37_Prawa* s = z->DochodyPrawa ? z->DochodyPrawa->DochodyOsoby(GetKogoPole()) : nullptr;
    // Either kind of revenue is enough: the ordinary one or the one with 50 % costs.
    if (s && (NiePuste(s->PIT36PIT37_PrzychPrawa) || NiePuste(s->PIT36PIT37_PrzychPrawa50ProcKoszty)))
        IpBrakZaliczki(this, DochodyWyrazZaliczki(this));
}

// ---------------------------------------------------------------- other sources, apprenticeships

void TPIT36PIT37_ppKrajKosztyInneZrodla::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    const QString t =
        QStringLiteral("Koszty uzyskania przychodów z kraju z innych źródeł, niewymienionych w wierszach "
                       "powyższych");
    // On PIT-36 the caption gets a second line asking for the right subfield to be chosen; on the
    // other returns it is the plain text. This happens before the test for rows, so the caption
    // does not depend on them.
    SetCaption(ZeznaniePIT36(this) ? t + QStringLiteral("\r\n(wybierz właściwe podpole)") : t);
    if (!InfoPoczatekWierszy(this)) return;
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this, InfoSuma(IpPIT11(p), {{kIpInne, "TKosztyInneZrodlaKraj"}}), kDaneZPIT11);
}

void TPIT36PIT37_ZalInneZrodla::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    IpPodpisZaliczki(this);
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, false);
    if (!p) return;
    // The first of up to three rows, from the PIT-11 forms. It gathers apprenticeships, other
    // sources and maternity benefits; the last have one field class name in three sections, so all
    // three pairs are needed to cover every age group.
    InfoWiersz(this,
               InfoSuma(IpPIT11(p),
                        {{"TPIT11_PrakAbsStazUcznPonad26Lat", "TPIT11_ZaliczkaPrakAbsStazUczn"},
                         {"TPIT11_PrakAbsStazUcznDo26Lat", "TPIT11_ZaliczkaPrakAbsStazUcznDo26Lat"},
                         {kIpInne, "TZaliczkaInneZrodla"},
                         {"TPIT11_ZasilkiMacierzynskieDo26Lat", "TPIT11_ZaliczkaZasilkiMacierzynskie"},
                         {"TPIT11_ZasilkiMacierzynskieWiekEmerytalny", "TPIT11_ZaliczkaZasilkiMacierzynskie"},
                         {"TPIT11_ZasilkiMacierzynskie", "TPIT11_ZaliczkaZasilkiMacierzynskie"}}),
               kDaneZPIT11);
    const QList<TFormNode*> pit11a = InfoPIT11A(p);
    // A null section means that the box is named by its field class alone. This amount and the
    // maternity advances below stay in separate rows, although both come from the PIT-11A forms.
    InfoWiersz(this, InfoSuma(pit11a, {{nullptr, "TZaliczkaZasilekPieniezny"}}), kDaneZPIT11A);
    InfoWiersz(
        this,
        InfoSuma(
            pit11a,
            {{"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_ZaliczkaZasilekMacierzynskiPozostaly"},
             {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_ZaliczkaZasilekMacierzynskiPodatnikDo26Lat"},
             {"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_ZaliczkaZasilekMacierzynskiPodatnikEmeryt"}}),
        kDaneZPIT11A);
}

void TPIT36PIT37_ZalInneZrodla::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    TPITSkala* z = KontekstowyFormularzWezla(this);
    // Leaves early unless the advance is empty, the return is found and is not PIT-36S, and all
    // errors are to be checked.
    if (!z || ZeznanieTypuS(this) || !IpSprawdz(this) || !GetEmpty()) return;
    const TKogoDane k = GetKogoPole();
    // The apprenticeship and maternity sections are held for both spouses, so the part of this
    // field's person is picked from each. Either section may be absent; its pointer is then null
    // and it simply does not count as revenue.
    TPIT36PIT37_PrzychPrakAbsStazUcznOsoby* praktyki =
        z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow
            ? z->PIT36PIT37_PrzychPrakAbsStazUcznMalzonkow->DochodyOsoby(k)
            : nullptr;
    TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby* macierzynski =
        z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow
            ? z->PIT36PIT37_PrzychZZasilkuMacierzynsMalzonkow->DochodyOsoby(k)
            : nullptr;
    // Only the domestic parts of the two revenues count. A foreign maternity benefit alone does
    // not ask for an advance, nor does revenue from the remaining other sources.
    const bool przychod =
        (praktyki &&
         NiePuste(praktyki->PIT36PIT37_PrzychPrakAbsStazUczn->PIT36PIT37_ppKrajPrzychPrakAbsStazUczn)) ||
        (macierzynski &&
         NiePuste(
             macierzynski->PIT36PIT37_PrzychZZasilkuMacierzyns->PIT36PIT37_ppKrajPrzychZZasilkuMacierzyns));
    // The wording follows the advance caption: on PIT-36 the advance due, otherwise the one
    // collected by the payer. Both phrases are in the genitive, as IpBrakZaliczki needs.
    if (przychod)
        IpBrakZaliczki(this, ZeznaniePIT36(this) ? QStringLiteral("należnej zaliczki")
                                                 : QStringLiteral("zaliczki pobranej przez płatnika"));
}

void TPIT36PIT37_ppKrajPrzychPrakAbsStazUczn::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    // From the PIT-11 forms only the section for people over 26 is read. The amount for younger
    // people comes from the youth relief total, so listing their section here as well would risk
    // counting it twice.
    if (ICalcPodatnik* p = InfoBramka(this, true))
        InfoWiersz(this,
                   IpRazem(InfoSuma(IpPIT11(p), {{"TPIT11_PrakAbsStazUcznPonad26Lat",
                                                  "TPIT11_PrzychodPrakAbsStazUcznKraj"}}),
                           InfoSumaUlgi(p, {"RazemPrzychodOpodatkowanyPrakAbsStazUcznUlgaDlaMlodych"})),
                   kDaneZPIT11);
}

// ---------------------------------------------------------------- personal activity (art. 13)

namespace income_info_parts_cpp {

// These pairs describe the personal activity section and are read together: the revenue also shown
// on a PIT-R, the mark that such a form exists, the point of art. 13 and the kind of costs.
const TInfoPole kIpZPITR{kIpDzialOs, "TPIT11_PrzychodDzialOsZPITRKraj"};
const TInfoPole kIpPITRIstnieje{kIpDzialOs, "TPIT11_DzialOsobPITRIstnieje"};
const TInfoPole kIpRodzajDzialu{kIpDzialOs, "TPIT11_RodzajDzialWykOs"};
const TInfoPole kIpRodzajKosztuDzialu{kIpDzialOs, "TRodzajStosKosztDzialOsKraj"};

bool IpPrzychodZPITRPodany(const QList<TFormNode*>& pPIT11) {
    return IpGdziesWypelnione(pPIT11, {kIpZPITR});
}

// Counts forms with the box filled, not amounts, so a box of 0 counts too. Amounts of 300 and 0 on
// two forms give 2 and therefore false.
bool IpMniejNizDwaPrzychodyZPITR(const QList<TFormNode*>& pPIT11) {
    int n = 0;
    for (TFormNode* f : pPIT11)
        n += InfoWypelnione(f, kIpZPITR) ? 1 : 0;
    return n < 2;
}

// True as soon as one form has the revenue box filled while its PIT-R mark is not set. One such
// form is enough even if the other forms are marked.
bool IpPrzychodZPITRBezPITR(const QList<TFormNode*>& pPIT11) {
    for (TFormNode* f : pPIT11)
        if (!InfoZaznaczone(f, kIpPITRIstnieje) && InfoWypelnione(f, kIpZPITR)) return true;
    return false;
}

// "Not empty" of a variant read: a filled box (an amount of 0 included).
bool IpPrzychodZPITRBezPITRNiepusty(const QList<TFormNode*>& pPIT11) {
    return IpPrzychodZPITRBezPITR(pPIT11);
}

std::optional<Currency> IpSumaPrzychodowZPITR(const QList<TFormNode*>& pPIT11) {
    return InfoSuma(pPIT11, {kIpZPITR});
}

// Reads the PIT-R forms themselves, not the PIT-11s; the null section names the box by its field
// class alone.
std::optional<Currency> IpSumaKwotZPITR(const QList<TFormNode*>& pPITR) {
    return InfoSuma(pPITR, {{nullptr, "TRazemKwPoOdliczKwWolnychKraj"}});
}

// Both tests are needed: an empty sum has no value to compare, and a sum of 0 would add a row
// without an amount.
bool IpNiezeroweNiepuste(const std::optional<Currency>& s) {
    return s && *s != Currency();
}

// The PIT-11s whose activity kind is the point (an option class "TArt13Pkt…").
QList<TFormNode*> IpPIT11Punktu(const QList<TFormNode*>& pPIT11, const char* pPunkt) {
    QList<TFormNode*> l;
    for (TFormNode* f : pPIT11)
        if (InfoOpcja(f, kIpRodzajDzialu, pPunkt)) l << f;
    return l;
}

} // namespace income_info_parts_cpp

// Writes the plain PIT-11 revenue and then at most one more row for revenue that may be reported
// on both PIT-11 and PIT-R. The number of PIT-R forms decides where that second amount is taken
// from, so that it is not counted from both kinds of form.
void TPIT36PIT37_ppKrajPrzychDzialOsob::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, false);
    if (!p) return;
    const QList<TFormNode*> pit11 = IpPIT11(p);
    InfoWiersz(this, InfoSuma(pit11, {{kIpDzialOs, "TPrzychodDzialOsKraj"}}), kDaneZPIT11);
    // The row above stands without a return, but the one tied to PIT-R needs the person to have a
    // PIT-36 or a PIT-37.
    if (!p->PIT36Istnieje() && !p->PIT37Istnieje()) return;
    QList<TFormNode*> glowne, zalaczniki;
    // Called for the lists they fill; the results are not used. Main forms and attachments are
    // kept apart because the case of a single form depends on which of the two it is.
    p->PITRGlownyExists(&glowne);
    p->PITRZalacznikExists(&zalaczniki);
    const int n = glowne.size() + zalaczniki.size();
    if (n == 0) {
        // With no PIT-R the PIT-11 amount is taken only if fewer than two forms have it. One form
        // with 300 gives a row of 300; two forms with 300 and 200 give no row at all.
        const std::optional<Currency> s = IpSumaPrzychodowZPITR(pit11);
        if (IpMniejNizDwaPrzychodyZPITR(pit11) && IpNiezeroweNiepuste(s)) InfoWiersz(this, s, kDaneZPIT11);
    } else if (n == 1) {
        // With one PIT-R the PIT-11 amount comes first. If a form has it without the PIT-R mark,
        // no row is written, and the method does not fall back on the PIT-R in that case.
        if (IpPrzychodZPITRPodany(pit11)) {
            const std::optional<Currency> s = IpSumaPrzychodowZPITR(pit11);
            if (!IpPrzychodZPITRBezPITR(pit11) && IpNiezeroweNiepuste(s))
                InfoWiersz(this, s, kDaneZPIT11LubPITR);
        } else if (!glowne.isEmpty()) {
            // Reached when no PIT-11 has the amount. Only a main form supplies it; if the single
            // PIT-R is an attachment, there is no row.
            InfoWiersz(this, IpSumaKwotZPITR(glowne), kDaneZPIT11LubPITR);
        }
    } else if (!IpPrzychodZPITRBezPITRNiepusty(pit11)) {
        // With two or more PIT-R forms the total comes from the person's combined field instead of
        // adding up the forms. A single unmarked PIT-11 with this revenue, even of 0, keeps the
        // row out.
        TPFKwotowe* laczna = p->GetLacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj();
        InfoWiersz(this, InfoWartosc(laczna), kDaneZPIT11LubPITR);
    }
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    // The filter leaves only the forms for point 7, and their cost box is summed whatever kind of
    // costs is chosen on them. Points 2, 4 to 6 and 8 do look at the kind.
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this,
                   InfoSuma(IpPIT11Punktu(IpPIT11(p), "TArt13Pkt7"), {{kIpDzialOs, "TKosztyDzialOsKraj"}}),
                   kDaneZPIT11);
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    // Point 9 works like point 7: one row, one cost box and no split by kind.
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this,
                   InfoSuma(IpPIT11Punktu(IpPIT11(p), "TArt13Pkt9"), {{kIpDzialOs, "TKosztyDzialOsKraj"}}),
                   kDaneZPIT11);
}

void TPIT36PIT37_ppKosztyDzialOsob_Art13Pkt2iOd4Do6i8KwKraj::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, false);
    if (!p) return;
    const QList<TFormNode*> pit11 = IpPIT11(p);
    // Each point is handled on its own, so its amounts are not merged with those of another point.
    // With two calls for a row per point, the loop makes up to ten of them.
    for (const char* punkt : {"TArt13Pkt2", "TArt13Pkt4", "TArt13Pkt5", "TArt13Pkt6", "TArt13Pkt8"}) {
        const QList<TFormNode*> lista = IpPIT11Punktu(pit11, punkt);
        QList<TFormNode*> procentowe, faktyczne;
        for (TFormNode* f : lista) {
            // The kind of costs decides which box is read, so the forms are sorted before summing.
            // A form with neither kind chosen enters neither list and adds nothing, even if its
            // cost boxes are filled.
            if (InfoOpcja(f, kIpRodzajKosztuDzialu, "TProcentowe")) procentowe << f;
            if (InfoOpcja(f, kIpRodzajKosztuDzialu, "TFaktyczne")) faktyczne << f;
        }
        // Percentage costs and actual costs are in different boxes. Reading each box only from
        // forms of its own kind keeps out an amount left in the other one.
        InfoWiersz(this, InfoSuma(procentowe, {{kIpDzialOs, "TKosztyDzialOsKraj"}}), kDaneZPIT11);
        InfoWiersz(this, InfoSuma(faktyczne, {{kIpDzialOs, "TKosztyFaktyczneDzialOsKraj"}}), kDaneZPIT11);
    }
}

void TPIT36PIT37_ZalDzialOsob::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    // The prefix becomes the first line of the caption and the advance wording the second. On a
    // return that is neither PIT-36 nor PIT-37 neither line is set.
    IpPodpisZaliczki(
        this, QStringLiteral("Działalność wykonywana osobiście, o której mowa w art. 13 ustawy (w tym umowy "
                             "o dzieło i zlecenia)"));
    if (!InfoPoczatekWierszy(this)) return;
    // The advances for mandate contracts join those for personal activity in one row, although the
    // contracts have revenue and cost fields of their own. Their field name is the same in all
    // three age sections, so each section has its own pair.
    if (ICalcPodatnik* p = InfoBramka(this, false))
        InfoWiersz(this,
                   InfoSuma(IpPIT11(p), {{kIpDzialOs, "TZaliczkaDzialOs"},
                                         {kIpZlecS, "TPIT11_ZaliczkaUmowaZlec"},
                                         {kIpZlecY, "TPIT11_ZaliczkaUmowaZlec"},
                                         {kIpZlecW, "TPIT11_ZaliczkaUmowaZlec"}}),
                   kDaneZPIT11);
}

void TPIT36PIT37_ZalDzialOsob::DoCheckErrors() {
    TKwotaCNieujemna::DoCheckErrors();
    // The revenue is looked up through the parent, so the check works only inside a personal
    // activity section; any other parent ends it quietly.
    auto* s = dynamic_cast<TPIT36PIT37_DzialOsob*>(Parent());
    if (!s || !IpSprawdz(this) || !GetEmpty()) return;
    // Revenue from mandate contracts counts as well, because the advance above covers both.
    if (NiePuste(s->PIT36PIT37_PrzychDzialOsob) || NiePuste(s->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8))
        IpBrakZaliczki(this, DochodyWyrazZaliczki(this));
}

// ---------------------------------------------------------------- contracts of mandate

void TDochodyKwotaUmZlec::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // PIT-37 sums the domestic part alone, while PIT-36 adds the foreign one. On PIT-36S or
    // another return no sum is set here. FKraj and FZagr must already point at the children, which
    // the derived classes see to in InitializeChilds.
    if (ZeznaniePIT37(this))
        DochodyUstawSume(this, {FKraj});
    else if (ZeznaniePIT36(this) && !ZeznanieTypuS(this))
        DochodyUstawSume(this, {FKraj, FZagr});
}

void TPIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8::InitializeChilds() {
    TDochodyKwotaUmZlec::InitializeChilds();
    // The new child is stored twice: under its own type in the named member and as FKraj for the
    // base class. The base can then sum revenue and costs alike without knowing the concrete
    // fields, and leaving out FKraj would break that sum.
    FKraj = PIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8 =
        DochodyPole<TPIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8>(
            this, QStringLiteral("Przychody z kraju z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
    FZagr = PIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8 =
        DochodyPole<TPIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8>(
            this,
            QStringLiteral("Przychody z zagranicy z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
}

void TPIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8::InitializeChilds() {
    TDochodyKwotaUmZlec::InitializeChilds();
    // The same double assignment as for the revenue; FKraj is also the field on which
    // DoCheckErrors below reports its finding.
    FKraj = PIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8 = DochodyPole<
        TPIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8>(
        this,
        QStringLiteral(
            "Koszty uzyskania przychodu z Polski z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
    FZagr = PIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8 = DochodyPole<
        TPIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8>(
        this,
        QStringLiteral(
            "Koszty uzyskania przychodu z zagranicy z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy"));
}

void TPIT36PIT37_KosztyDzialOsobUmZlecArt13Pkt8::DoCheckErrors() {
    TDochodyKwotaUmZlec::DoCheckErrors();
    auto* s = dynamic_cast<TPIT36PIT37_DzialOsob*>(Parent());
    if (!s || ZeznanieTypuS(this)) return;
    TPFKwotowe* zwolniony =
        DochodyPrzychodZwolniony(this, QStringLiteral("TPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8"));
    // The limit applies only when exempt mandate revenue has been entered; without it the costs
    // may exceed the revenue as far as this check goes.
    if (!NiePuste(zwolniony)) return;
    // The revenue rounded to whole złoty.
    const Currency przychod = DoZlotych(WartoscNiePustego(s->PIT36PIT37_PrzychDzialOsobUmZlecArt13Pkt8));
    // The costs are compared unrounded with the rounded revenue. Revenue of 1,000.40 becomes
    // 1,000, so costs of 1,000.20 already exceed it, while costs of exactly 1,000 pass. The
    // finding goes to the domestic part rather than to the sum.
    if (WartoscNiePustego(this) > przychod)
        FKraj->AddErr(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("W przypadku zastosowania w odniesieniu do przychodów z umów "
                                     "zlecenia zwolnienia, o którym mowa w art. 21 ust. 1 pkt 148, "
                                     "152-154 ustawy, koszty uzyskania przychodów z tych umów stosuje "
                                     "się w wysokości nieprzekraczającej kwoty przychodów z umów "
                                     "zlecenia, która podlega opodatkowaniu - popraw dane (opis "
                                     "poprawnego obliczenia kosztów uzyskania przychodów dostępny w "
                                     "dodatkowym pliku pomocy podłączonym do pola).")));
}

void TPIT36PIT37_ppKrajPrzychDzialOsobUmZlecArt13Pkt8::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    // The under-26 section is not read here; the youth amount comes from the relief total. From
    // the retirement age section only the taxed box is used, with that group's relief total beside
    // it.
    if (ICalcPodatnik* p = InfoBramka(this, true))
        InfoWiersz(this,
                   IpRazem(InfoSuma(IpPIT11(p), {{kIpZlecS, "TPIT11_PrzychodUmowaZlecKraj"},
                                                 {kIpZlecW, "TPIT11_PrzychodUmowaZlecKrajOpodatkowane"}}),
                           InfoSumaUlgi(p, {"RazemPrzychodOpodatkowanyUmZlecUlgaDlaMlodych",
                                            "RazemPrzychodOpodatkowanyUmowaZlecWiekEmerytalny",
                                            "RazemPrzychodOpodatkowanyUmowaZlecPowrotZZagr",
                                            "RazemPrzychodOpodatkowanyUmowaZlecRodzina4Plus"})),
                   kDaneZPIT11);
}

namespace income_info_parts_cpp {

// One field class name in three sections: each age group has its own choice of cost kind, and a
// form can have different choices in them.
const TInfoPole kIpRodzajS{kIpZlecS, "TPIT11_RodzajStosKosztUmowaZlecKraj"};
const TInfoPole kIpRodzajY{kIpZlecY, "TPIT11_RodzajStosKosztUmowaZlecKraj"};
const TInfoPole kIpRodzajW{kIpZlecW, "TPIT11_RodzajStosKosztUmowaZlecKraj"};

// Fixes the section and tries the fields in turn, which keeps the long lists below free of
// repeated pairs. One filled box is enough.
bool IpJakies(TFormNode* f, TClassLiteral pSekcja, std::initializer_list<TClassLiteral> pPola) {
    for (TClassLiteral p : pPola)
        if (InfoWypelnione(f, {pSekcja, p})) return true;
    return false;
}

// Counts of the two cost queries over the PIT-11s; the kind "not X" counts an empty kind as well.
struct IpTLiczniki {
    // Pierwszy, Drugi and Trzeci hold the hits for the over-26, under-26 and retirement age
    // sections. The others count forms with amounts where the asked kind is not chosen: a for
    // activity under point 8, k, j and i for the same three sections. The callers only compare
    // them with 0.
    int Pierwszy = 0, Drugi = 0, Trzeci = 0, a = 0, k = 0, j = 0, i = 0;
};

// Makes one pass over the forms for either the percentage or the actual query. The counters grow
// independently, so a single form can raise several of them, for example Pierwszy through one
// section and j through another.
IpTLiczniki IpPolicz(const QList<TFormNode*>& pPIT11, bool pRyczalt) {
    const char* rodzaj = pRyczalt ? "TProcentowe" : "TFaktyczne";
    IpTLiczniki n;
    for (TFormNode* f : pPIT11) {
        const bool sR = InfoOpcja(f, kIpRodzajS, rodzaj), yR = InfoOpcja(f, kIpRodzajY, rodzaj),
                   wR = InfoOpcja(f, kIpRodzajW, rodzaj);
        if (pRyczalt) {
            n.Pierwszy +=
                (sR && IpJakies(f, kIpZlecS,
                                {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyUmowaZlecKrajRodzina4Plus",
                                 "TPIT11_KosztyUmowaZlecKrajPowrotZZagr"}))
                    ? 1
                    : 0;
            n.Drugi += (yR && IpJakies(f, kIpZlecY, {"TPIT11_KosztyUmowaZlecKraj"})) ? 1 : 0;
            n.Trzeci +=
                (wR && IpJakies(f, kIpZlecW,
                                {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyUmowaZlecKrajOpodatkowane"}))
                    ? 1
                    : 0;
        } else {
            n.Pierwszy +=
                (InfoWybrano(f, kIpRodzajS) || IpJakies(f, kIpZlecS,
                                                        {"TPIT11_KosztyFaktyczneUmowaZlecKraj",
                                                         "TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus",
                                                         "TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr"}))
                    ? 1
                    : 0;
            n.Drugi += (yR && IpJakies(f, kIpZlecY, {"TPIT11_KosztyFaktyczneUmowaZlecKraj"})) ? 1 : 0;
            n.Trzeci += (wR && IpJakies(f, kIpZlecW, {"TPIT11_KosztyFaktyczneUmowaZlecKraj"})) ? 1 : 0;
        }
        // An activity under point 8 counts only if its section holds a cost or revenue amount. A
        // form with just the point chosen does not raise a.
        const bool d =
            InfoOpcja(f, kIpRodzajDzialu, "TArt13Pkt8") &&
            IpJakies(f, kIpDzialOs,
                     {"TKosztyDzialOsKraj", "TPrzychodDzialOsKraj", "TKosztyFaktyczneDzialOsKraj"});
        n.a += (d && !InfoOpcja(f, kIpRodzajKosztuDzialu, rodzaj)) ? 1 : 0;
        // The two lists are not the same: the percentage query also looks at
        // TPIT11_KosztyUmowaZlecKraj, the actual query does not. Merging them would change k for a
        // form on which that box is the only one filled.
        const bool sKwoty =
            pRyczalt
                ? IpJakies(f, kIpZlecS,
                           {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj",
                            "TPIT11_PrzychodUmowaZlecKraj", "TPIT11_PrzychodUmowaZlecKrajRodzina4Plus",
                            "TPIT11_PrzychodUmowaZlecKrajPowrotZZagr",
                            "TPIT11_KosztyUmowaZlecKrajRodzina4Plus",
                            "TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus",
                            "TPIT11_KosztyUmowaZlecKrajPowrotZZagr",
                            "TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr"})
                : IpJakies(
                      f, kIpZlecS,
                      {"TPIT11_KosztyFaktyczneUmowaZlecKraj", "TPIT11_PrzychodUmowaZlecKraj",
                       "TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus",
                       "TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr",
                       "TPIT11_PrzychodUmowaZlecKrajRodzina4Plus", "TPIT11_PrzychodUmowaZlecKrajPowrotZZagr",
                       "TPIT11_KosztyUmowaZlecKrajRodzina4Plus", "TPIT11_KosztyUmowaZlecKrajPowrotZZagr"});
        // A form with mandate revenue of 4,000 and no kind chosen raises k in both queries,
        // because the missing choice matches neither "TProcentowe" nor "TFaktyczne".
        n.k += (sKwoty && !sR) ? 1 : 0;
        n.j += (!yR && IpJakies(f, kIpZlecY,
                                {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj",
                                 "TPIT11_PrzychodUmowaZlecKraj"}))
                   ? 1
                   : 0;
        // The percentage query also looks at the three Opodatkowane boxes, which the actual query
        // leaves out. A form with only such a box filled can therefore raise i in the first query
        // and not in the second.
        const bool wKwoty =
            pRyczalt ? IpJakies(f, kIpZlecW,
                                {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj",
                                 "TPIT11_PrzychodUmowaZlecKraj", "TPIT11_PrzychodUmowaZlecKrajOpodatkowane",
                                 "TPIT11_KosztyUmowaZlecKrajOpodatkowane",
                                 "TPIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane"})
                     : IpJakies(f, kIpZlecW,
                                {"TPIT11_KosztyUmowaZlecKraj", "TPIT11_KosztyFaktyczneUmowaZlecKraj",
                                 "TPIT11_PrzychodUmowaZlecKraj"});
        n.i += (wKwoty && !wR) ? 1 : 0;
    }
    return n;
}

} // namespace income_info_parts_cpp

bool TPIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8::KosztyZlecRyczaltowe(const QList<TFormNode*>& pPIT11) {
    const IpTLiczniki n = IpPolicz(pPIT11, true);
    // A hit in the first or second section is enough on its own. The retirement age section counts
    // only if no form has amounts without the percentage kind: Trzeci 1 and k 1 give false, while
    // Pierwszy 1 and k 1 give true.
    return n.Pierwszy > 0 || n.Drugi > 0 || (n.Trzeci > 0 && n.a == 0 && n.k == 0 && n.j == 0 && n.i == 0);
}

bool TPIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8::KosztyZlecFaktyczne(const QList<TFormNode*>& pPIT11) {
    const IpTLiczniki n = IpPolicz(pPIT11, false);
    // The same rule as for the percentage costs, but over the counters of the actual query. The
    // two answers are worked out separately and can both be true; DoCalculate then goes by the
    // percentage one.
    return n.Pierwszy > 0 || n.Drugi > 0 || (n.Trzeci > 0 && n.a == 0 && n.k == 0 && n.j == 0 && n.i == 0);
}

void TPIT36PIT37_ppKrajKosztyDzialOsobUmZlecArt13Pkt8::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    ICalcPodatnik* p = InfoBramka(this, true);
    if (!p) return;
    const QList<TFormNode*> pit11 = IpPIT11(p);
    // The percentage costs are asked first and the actual ones only if that answer is no. A person
    // with both kinds gets the percentage row alone.
    if (KosztyZlecRyczaltowe(pit11)) {
        std::optional<Currency> s;
        for (TFormNode* f : pit11) {
            // The kind is checked again per form, since the question above was about all forms
            // together. Forms with another kind add nothing here.
            if (InfoOpcja(f, kIpRodzajS, "TProcentowe"))
                InfoDodaj(s, InfoKwota(f, {kIpZlecS, "TPIT11_KosztyUmowaZlecKraj"}));
            if (InfoOpcja(f, kIpRodzajW, "TProcentowe"))
                InfoDodaj(s, InfoKwota(f, {kIpZlecW, "TPIT11_KosztyUmowaZlecKrajOpodatkowane"}));
        }
        // The costs tied to reliefs come from the person's totals. That is why the loop reads
        // neither the under-26 section nor the 4Plus and PowrotZZagr boxes, although these help to
        // decide whether the branch is taken.
        InfoDodaj(s, InfoSumaUlgi(p, {"RazemKoszty20ProcUmZlecZwolZZalDoOdlicz",
                                      "RazemKoszty20ProcUmZlecZwolZZalDoOdliczPowrotZZagr",
                                      "RazemKoszty20ProcUmZlecZwolZZalDoOdliczUlgaRodzina4Plus",
                                      "RazemKoszty20ProcUmZlecZwolZZalDoOdliczWiekEmerytalny"}));
        InfoWiersz(this, s, kDaneZPIT11);
    } else if (KosztyZlecFaktyczne(pit11)) {
        std::optional<Currency> s;
        for (TFormNode* f : pit11) {
            // Unlike the percentage branch, this one takes all amounts straight from the forms,
            // including the under-26 section and the relief variants, and adds no relief totals.
            // Each section is read only if its own kind is "TFaktyczne".
            const bool sF = InfoOpcja(f, kIpRodzajS, "TFaktyczne"),
                       yF = InfoOpcja(f, kIpRodzajY, "TFaktyczne"),
                       wF = InfoOpcja(f, kIpRodzajW, "TFaktyczne");
            if (sF) InfoDodaj(s, InfoKwota(f, {kIpZlecS, "TPIT11_KosztyFaktyczneUmowaZlecKraj"}));
            if (yF) InfoDodaj(s, InfoKwota(f, {kIpZlecY, "TPIT11_KosztyFaktyczneUmowaZlecKraj"}));
            if (sF) {
                InfoDodaj(s, InfoKwota(f, {kIpZlecS, "TPIT11_KosztyFaktyczneUmowaZlecKrajRodzina4Plus"}));
                InfoDodaj(s, InfoKwota(f, {kIpZlecS, "TPIT11_KosztyFaktyczneUmowaZlecKrajPowrotZZagr"}));
            }
            if (wF) {
                InfoDodaj(s, InfoKwota(f, {kIpZlecW, "TPIT11_KosztyFaktyczneUmowaZlecKraj"}));
                InfoDodaj(s, InfoKwota(f, {kIpZlecW, "TPIT11_KosztyFaktyczneUmowaZlecKrajOpodatkowane"}));
            }
        }
        InfoWiersz(this, s, kDaneZPIT11);
    }
}

namespace income_info_parts_cpp {

void IpZagrUmZlec(TKwota2Nieujemna* pPole, const char* pKlasaZG) {
    if (!ZeznaniePIT36NieS(pPole)) return;
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    // The foreign amount is the sum of the given field class over the person's PIT/ZG attachments.
    // The field is set or emptied to follow it, so it does not keep an old amount. On a return
    // other than PIT-36, or on PIT-36S, the method returns earlier and leaves the inherited
    // result.
    UstawLubOproznij(pPole, DochodySumaZG(z, pPole->GetKogoPole(), QString::fromLatin1(pKlasaZG)));
}

// Builds the message for a foreign field that differs from its calculated value. Null means that
// there is nothing to report; otherwise a new TError is handed to the caller. Revenue and costs
// share everything but the sentence used when attachments exist.
TError* IpKomunikatZagrUmZlec(TKwota2Nieujemna* pPole, bool pPrzychod) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    if (!z || !ZeznaniePIT36NieS(pPole)) return nullptr;
    const bool wlasna = PodatnikOnFormWezla(pPole);
    // The spouse's field matters only when the couple is taxed jointly; the taxpayer's own field
    // is always reported.
    if (!wlasna && !z->OpodatkowanieZMalzonkiem()) return nullptr;
    const QString w = wlasna ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    const QString nr = SkalaNumerPola(pPole);
    TUserMsg m;
    QVariantList args;
    // With no attachment the message asks for one to be added, and it is the same for revenue and
    // costs. The argument order follows the %s places: this text starts with the person, while the
    // two below start with the position number.
    if (DochodyZalacznikiZG(z, pPole->GetKogoPole()).isEmpty()) {
        m = Komunikat(
            TUserMsgWeight::High, false,
            QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie przeniesiona "
                           "kwota z załącznika PIT/ZG %s - proszę załączyć PIT/ZG %s i wypełnić na nim "
                           "odpowiednie pozycje."));
        args = {w, nr, w, w};
    } else if (pPrzychod) {
        m = Komunikat(
            TUserMsgWeight::High, false,
            QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z załącznika(-ów) PIT/ZG "
                           "%s. Proszę wypełnić odpowiednie pozycje w załączniku(-ach) PIT/ZG %s."));
        args = {nr, w, w};
    } else {
        m = Komunikat(
            TUserMsgWeight::High, false,
            QStringLiteral("Do poz. %s zostanie przeniesiona kwota kosztów uzyskania przychodu z "
                           "załącznika(-ów) PIT/ZG %s. Proszę wpisać kwotę kosztów uzyskania przychodu "
                           "w załączniku(-ach) PIT/ZG %s."));
        args = {nr, w, w};
    }
    return new TError(errHigh, m, args);
}

} // namespace income_info_parts_cpp

void TPIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    IpZagrUmZlec(this, "TPITZG_ppBPrzychDzialOsobUmZlecArt13Pkt8");
}
// Passes true to get the sentence about revenue; the cost field below passes false.
TError* TPIT36_ppZagrPrzychDzialOsobUmZlecArt13Pkt8::ValueNotEqualMessage() {
    return IpKomunikatZagrUmZlec(this, true);
}

void TPIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    IpZagrUmZlec(this, "TPITZG_ppBKosztyDzialOsobUmZlecArt13Pkt8");
}
TError* TPIT36_ppZagrKosztyDzialOsobUmZlecArt13Pkt8::ValueNotEqualMessage() {
    return IpKomunikatZagrUmZlec(this, false);
}

// ---------------------------------------------------------------- pensions

void TPIT36PIT37_PrzychEmer::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this) || !InfoOsobaDozwolona(this)) return;
    ICalcPodatnik* p = InfoAgregat(this, GetKogoPole());
    if (!p) return;
    const TInfoPole przychod{nullptr, "TPrzychodEmerytKraj"};
    // The PIT-40A row needs Check1 and a PIT-36 or PIT-37 of the person besides the form itself.
    // The two rows read the same field class name, but from different forms.
    if (p->Check1() && (p->PIT36Istnieje() || p->PIT37Istnieje()) && p->PIT40AIstnieje())
        InfoWiersz(this, InfoSuma(InfoPIT40A(p), {przychod}), kDaneZPIT40A);
    // The PIT-11A revenue row has its own gate.
    if (p->PIT11AIstnieje()) InfoWiersz(this, InfoSuma(InfoPIT11A(p), {przychod}), kDaneZPIT11A);
}

void TPIT36PIT37_DochodEmer::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    auto* s = dynamic_cast<TPIT36PIT37_Emer*>(Parent());
    // Pension income equals the revenue, with no costs taken off. Under any other parent the field
    // keeps what the inherited calculation gave.
    if (s) SetAsVariant(s->PIT36PIT37_PrzychEmer->GetAsVariant());
}

void TPIT36PIT37_ZalEmer::DoCalculate() {
    TKwotaCNieujemna::DoCalculate();
    IpPodpisZaliczki(
        this,
        QStringLiteral("Emerytury - renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 "
                       "ustawy"));
    if (!InfoPoczatekWierszy(this) || !InfoOsobaDozwolona(this)) return;
    ICalcPodatnik* p = InfoAgregat(this, GetKogoPole());
    // Here the return and Check1 are required for both rows. This differs from the revenue, where
    // PIT-11A needs neither.
    if (!p || !p->Check1() || (!p->PIT36Istnieje() && !p->PIT37Istnieje())) return;
    // The advance has a different field class name on each form, so the two rows cannot share one
    // pair as the revenue does.
    if (p->PIT40AIstnieje())
        InfoWiersz(this, InfoSuma(InfoPIT40A(p), {{nullptr, "TZaliczkaNaPodatekZRozlZapl"}}), kDaneZPIT40A);
    if (p->PIT11AIstnieje())
        InfoWiersz(this, InfoSuma(InfoPIT11A(p), {{nullptr, "TZaliczkaEmerytKraj"}}), kDaneZPIT11A);
}

// ---------------------------------------------------------------- maternity benefit

void TPIT36PIT37_PrzychZZasilkuMacierzynsOsoby::InitializeChilds() {
    TSkalaOsoba::InitializeChilds();
    PIT36PIT37_PrzychZZasilkuMacierzyns = DochodyPole<TPIT36PIT37_PrzychZZasilkuMacierzyns>(
        this, QStringLiteral("Przychody z zasiłku macierzyńskiego"));
}

void TPIT36PIT37_PrzychZZasilkuMacierzyns::InitializeChilds() {
    TKwota2Nieujemna::InitializeChilds();
    // Both parts are created whatever the return kind; DoCalculate decides which of them enter the
    // sum.
    PIT36PIT37_ppKrajPrzychZZasilkuMacierzyns = DochodyPole<TPIT36PIT37_ppKrajPrzychZZasilkuMacierzyns>(
        this, QStringLiteral("Przychody z kraju z zasiłku macierzyńskiego"));
    PIT36_ppZagrPrzychZZasilkuMacierzyns = DochodyPole<TPIT36_ppZagrPrzychZZasilkuMacierzyns>(
        this, QStringLiteral("Przychody z zagranicy z zasiłku macierzyńskiego"));
}

void TPIT36PIT37_PrzychZZasilkuMacierzyns::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    // The foreign part is added on PIT-36 only, so an amount in it has no effect on a PIT-37.
    // PIT-36S gets no sum here.
    if (ZeznaniePIT37(this))
        DochodyUstawSume(this, {PIT36PIT37_ppKrajPrzychZZasilkuMacierzyns});
    else if (ZeznaniePIT36NieS(this))
        DochodyUstawSume(this,
                         {PIT36PIT37_ppKrajPrzychZZasilkuMacierzyns, PIT36_ppZagrPrzychZZasilkuMacierzyns});
}

void TPIT36PIT37_ppKrajPrzychZZasilkuMacierzyns::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!InfoPoczatekWierszy(this)) return;
    // Unlike the exempt domestic parts, no PIT-36 or PIT-37 of the person is asked for.
    ICalcPodatnik* p = InfoBramka(this, false);
    if (!p) return;
    std::optional<Currency> s;
    for (TFormNode* f : InfoPIT11(p)) {
        InfoDodaj(
            s, InfoKwota(f, {"TPIT11_ZasilkiMacierzynskie", "TPIT11_PrzychodZasilkiMacierzynskiePozostale"}));
        // The taxed retirement age box is read only from PIT-11 forms of version 29. The version
        // is compared as exact text, so any other version skips the box, as does a node that is
        // not a TFormularz.
        if (auto* formularz = dynamic_cast<TFormularz*>(f);
            formularz && formularz->GetVersion() == QLatin1String("29"))
            InfoDodaj(s, InfoKwota(f, {"TPIT11_ZasilkiMacierzynskieWiekEmerytalny",
                                       "TPIT11_PrzychodZasilkiMacierzynskieWiekEmerytOpodatkowane"}));
    }
    // The taxed retirement age box is named without a section, unlike the other one. Both are
    // added to the running sum instead of forming a row of their own.
    InfoDodaj(s, InfoSuma(InfoPIT11A(p),
                          {{"TPIT40A11A_ZasilekMacierzynski", "TPIT40A11A_PrzychodZasilekMacierzynskiInny"},
                           {nullptr, "TPIT40A11A_PrzychodZasilekMacierzynskiPodatnikEmerytOpodatkowany"}}));
    InfoDodaj(s, InfoSumaUlgi(p, {"RazemPrzychodOpodatkowanyZasilekMacRodzina4Plus",
                                  "RazemPrzychodOpodatkowanyZasilekMacPowrotZZagr",
                                  "RazemPrzychodOpodatkowanyZasilekMacWiekEmerytalny",
                                  "RazemPrzychodOpodatkowanyZasilekMacUlgaDlaMlodych"}));
    // All sources end in one row, which is why its label names both forms. PIT-11 3,000, PIT-11A
    // 1,000 and reliefs 500 show as 4,500.
    InfoWiersz(this, s, kDaneZPIT11LubPIT11A);
}

void TPIT36_ppZagrPrzychZZasilkuMacierzyns::DoCalculate() {
    TKwota2Nieujemna::DoCalculate();
    if (!ZeznaniePIT36NieS(this)) return;
    // The field is marked as a result only on PIT-36, where its amount comes from the PIT/ZG
    // attachments; on other returns the method has already ended.
    SetIsResultField(true);
    TPITSkala* z = KontekstowyFormularzWezla(this);
    UstawLubOproznij(this, DochodySumaZG(z, GetKogoPole(),
                                         QStringLiteral("TPITZG_ppBInneZrodlaPrzychZZasilkuMacierzyns")));
}

TError* TPIT36_ppZagrPrzychZZasilkuMacierzyns::ValueNotEqualMessage() {
    TPITSkala* z = KontekstowyFormularzWezla(this);
    if (!z || !ZeznaniePIT36NieS(this)) return nullptr;
    const bool wlasna = PodatnikOnFormWezla(this);
    // For a spouse's field without joint taxation there is no message.
    if (!wlasna && !z->OpodatkowanieZMalzonkiem()) return nullptr;
    const QString w = GetKogoPole() == kdPod ? QStringLiteral("podatnika") : QStringLiteral("małżonka");
    // The missing attachment is reported first, since asking to fill in its positions makes sense
    // only once it exists.
    if (DochodyZalacznikiZG(z, GetKogoPole()).isEmpty())
        return new TError(
            errHigh,
            Komunikat(TUserMsgWeight::High, false,
                      QStringLiteral("Nie załączono załącznika(-ów) PIT/ZG %s. Do poz. %s zostanie "
                                     "przeniesiona kwota z załącznika PIT/ZG %s - proszę załączyć "
                                     "PIT/ZG %s i wypełnić na nim odpowiednie pozycje.")),
            {w, SkalaNumerPola(this), w, w});
    return new TError(
        errHigh,
        Komunikat(TUserMsgWeight::High, false,
                  QStringLiteral("Do poz. %s zostanie przeniesiona kwota przychodu z "
                                 "załącznika(-ów) PIT/ZG %s. Proszę wypełnić odpowiednie pozycje w "
                                 "załączniku(-ach) PIT/ZG %s.")),
        {SkalaNumerPola(this), w, w});
}
