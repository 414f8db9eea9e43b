/*
 * Reads boxes of information forms by class name, adds them up and turns the sums into calculated
 * rows of a box of the return. InfoPoczatekWierszy has to come first, because it removes the rows
 * of the previous pass; InfoBramka then yields the person's aggregate, the list functions give the
 * forms, InfoSuma or InfoDodaj add the amounts and InfoWiersz writes the row. Absent forms,
 * sections and boxes travel through as nullptr or an empty optional, so "no data" stays distinct
 * from an amount of 0 until InfoSumaWierszyZInformacji, which returns a plain amount.
 */
#include "calc/y2022/pit36-37/income_info_rows.h"

#include "calc/framework/box_sums.h"
#include "calc/framework/branch_index.h"
#include "calc/framework/choice_boxes.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/cross_form_checks.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/pit36-37/income_sections.h"
#include "calc/y2022/pit36-37/pit_skala.h"

#include <utility>

// These texts also act as keys: InfoSumaWierszyZInformacji finds rows by description. Of the five,
// just kDaneZPIT11 and kDaneZPIT11LubPIT11A are in OpisyDanychZInformacji, so rows added under the
// other three stay out of that sum.
const QString kDaneZPIT11 = QStringLiteral("Dane z PIT-11");
const QString kDaneZPIT11A = QStringLiteral("Dane z PIT-11A");
const QString kDaneZPIT40A = QStringLiteral("Dane z PIT-40A");
const QString kDaneZPIT11LubPIT11A = QStringLiteral("Dane z PIT-11 lub/i PIT-11A");
const QString kDaneZPIT11LubPITR = QStringLiteral("Dane z PIT-11 lub/i PIT/R");

const QStringList& OpisyDanychZInformacji() {
    // Built on the first call and shared by reference afterwards.
    static const QStringList opisy{QStringLiteral("Dane z PIT-11 lub/i PIT-40A/11A"), kDaneZPIT11,
                                   QStringLiteral("Dane z PIT-40A/11A"), kDaneZPIT11LubPIT11A};
    return opisy;
}

TFormNode* InfoWezel(TFormNode* pFormularz, const TInfoPole& pPole) {
    if (!pFormularz || !pPole.Pole) return nullptr;
    return SectionBoxOfClass(pFormularz, TSectionAt::Descendant, pPole.Sekcja, pPole.Pole);
}

TPFKwotowe* InfoKwota(TFormNode* pFormularz, const TInfoPole& pPole) {
    return NodeCast<TPFKwotowe>(InfoWezel(pFormularz, pPole));
}

bool InfoOpcja(TFormNode* pFormularz, const TInfoPole& pWybor, const char* pOpcja) {
    auto* wybor = NodeCast<TPFEnum>(InfoWezel(pFormularz, pWybor));
    // Nothing chosen ends the search with false. The readers in this file pass the looked-up
    // pointer to NiePuste untested, so it has to accept nullptr.
    if (!NiePuste(wybor)) return false;
    const QString klasa = QString::fromLatin1(pOpcja);
    for (int i = 0; i < wybor->EnumCount(); ++i) {
        TEnumItem* o = wybor->GetItems(i);
        // The first option of the class decides, and an option class that is not in the list gives
        // false.
        if (o && JestKlasy(o, klasa)) return o->GetValue();
    }
    return false;
}

bool InfoWybrano(TFormNode* pFormularz, const TInfoPole& pWybor) {
    auto* wybor = NodeCast<TPFEnum>(InfoWezel(pFormularz, pWybor));
    return NiePuste(wybor);
}

bool InfoZaznaczone(TFormNode* pFormularz, const TInfoPole& pPole) {
    auto* p = NodeCast<TPFLogiczne>(InfoWezel(pFormularz, pPole));
    return p && p->GetValue();
}

bool InfoWypelnione(TFormNode* pFormularz, const TInfoPole& pPole) {
    auto* p = NodeCast<TPoleFormularza>(InfoWezel(pFormularz, pPole));
    return NiePuste(p);
}

std::optional<Currency> InfoWartosc(TPFKwotowe* pPole) {
    if (!NiePuste(pPole)) return std::nullopt;
    return pPole->GetValue();
}

void InfoDodaj(std::optional<Currency>& pSuma, TPFKwotowe* pPole) {
    // The first filled box turns "nothing" into an amount: an empty box, 100 and 50 give nothing,
    // 100 and 150 in turn.
    if (NiePuste(pPole)) pSuma = pSuma.value_or(Currency()) + pPole->GetValue();
}

void InfoDodaj(std::optional<Currency>& pSuma, const std::optional<Currency>& pKwota) {
    // A present 0 counts as data: pSuma goes from nothing to 0, and InfoWiersz would then add a
    // row of 0.
    if (pKwota) pSuma = pSuma.value_or(Currency()) + *pKwota;
}

std::optional<Currency> InfoSuma(const QList<TFormNode*>& pFormularze,
                                 std::initializer_list<TInfoPole> pPola) {
    std::optional<Currency> suma;
    for (TFormNode* f : pFormularze)
        for (const TInfoPole& p : pPola)
            InfoDodaj(suma, InfoKwota(f, p));
    return suma;
}

ICalcPodatnik* InfoAgregat(const TFormNode* pNode, TKogoDane pKogo) {
    return Ex2022::AgregatOsoby(pNode, pKogo);
}

bool InfoOsobaDozwolona(TPoleFormularza* pPole) {
    TPITSkala* z = KontekstowyFormularzWezla(pPole);
    auto* zestaw = pPole ? pPole->GetContextClass<TZestawFormularzy>() : nullptr;
    // With a null pPole, zestaw is nullptr too, so this return also protects the dereference
    // below.
    if (!z || !zestaw) return false;
    return pPole->GetKogoPole() == z->GetKogoDane() || zestaw->_IsRodzajRozliczenia(rroMalzonkowRazem);
}

ICalcPodatnik* InfoBramka(TPoleFormularza* pPole, bool pPIT36LubPIT37) {
    if (!pPole || !InfoOsobaDozwolona(pPole)) return nullptr;
    ICalcPodatnik* p = InfoAgregat(pPole, pPole->GetKogoPole());
    if (!p || !p->Check1()) return nullptr;
    // Either return is enough; with pPIT36LubPIT37 false, neither is asked for.
    if (pPIT36LubPIT37 && !p->PIT36Istnieje() && !p->PIT37Istnieje()) return nullptr;
    return p;
}

bool BramkaWyborowZPIT11(TPoleFormularza* pPole, QList<TFormNode*>& pPIT11) {
    // Cleared before the gate is tested, so a false result leaves an empty list and never forms
    // from an earlier call.
    pPIT11.clear();
    ICalcPodatnik* p = InfoBramka(pPole, true);
    if (!p || !p->PIT11Istnieje()) return false;
    pPIT11 = InfoPIT11(p);
    return !pPIT11.isEmpty();
}

QList<TFormNode*> InfoPIT11(ICalcPodatnik* pOsoba, const QString& pWersja) {
    QList<TFormNode*> lista;
    // The forms come back through the list, and the call's return value is not used. A null person
    // gives an empty list.
    if (pOsoba) pOsoba->PIT11Exists(&lista, pWersja);
    return lista;
}

namespace income_info_rows_cpp {
// The crossing-out of the PIT-40A and of the PIT-11A heading.
std::pair<bool, bool> Skreslenia(TFormNode* pFormularz) {
    // A form that implements the interface answers for itself; for others the two tick boxes are
    // looked up anywhere in the form, and one that is absent counts as not crossed out.
    if (auto* s = NodeCast<Ex2022::UPITClasses::IPIT40A11AZastapienie>(pFormularz))
        return {s->SkresleniePIT40A(), s->SkresleniePIT11A()};
    return {InfoZaznaczone(pFormularz, {nullptr, "TSkresleniePIT40A"}),
            InfoZaznaczone(pFormularz, {nullptr, "TSkresleniePIT11A"})};
}
} // namespace income_info_rows_cpp

// Exactly one heading must be crossed out. With both or neither crossed out, this and
// InfoJakoPIT11A are both false, so the form lands in neither InfoPIT40A nor InfoPIT11A.
bool InfoJakoPIT40A(TFormNode* pFormularz) {
    const auto [s40, s11] = income_info_rows_cpp::Skreslenia(pFormularz);
    return !s40 && s11;
}

bool InfoJakoPIT11A(TFormNode* pFormularz) {
    const auto [s40, s11] = income_info_rows_cpp::Skreslenia(pFormularz);
    return s40 && !s11;
}

namespace income_info_rows_cpp {
// Keeps the forms that pUzycie accepts, in the order received. pUzycie is called without a test,
// so it must not be null.
QList<TFormNode*> PIT40A11A(ICalcPodatnik* pOsoba, bool (*pUzycie)(TFormNode*)) {
    QList<TFormNode*> wszystkie, lista;
    if (pOsoba) pOsoba->PIT40A11AExists(&wszystkie);
    for (TFormNode* f : wszystkie)
        if (pUzycie(f)) lista << f;
    return lista;
}
} // namespace income_info_rows_cpp

QList<TFormNode*> InfoPIT40A(ICalcPodatnik* pOsoba) {
    return income_info_rows_cpp::PIT40A11A(pOsoba, InfoJakoPIT40A);
}
QList<TFormNode*> InfoPIT11A(ICalcPodatnik* pOsoba) {
    return income_info_rows_cpp::PIT40A11A(pOsoba, InfoJakoPIT11A);
}

TPFKwotowe* InfoKwotaUlgi(ICalcPodatnik* pOsoba, const QString& pPole) {
    return pOsoba ? pOsoba->KwotaZwolnionaDo26RokuZycia(pPole) : nullptr;
}

std::optional<Currency> InfoSumaUlgi(ICalcPodatnik* pOsoba, std::initializer_list<const char*> pPola) {
    std::optional<Currency> suma;
    for (const char* p : pPola)
        InfoDodaj(suma, InfoKwotaUlgi(pOsoba, QString::fromLatin1(p)));
    return suma;
}

void InfoPrzeliczUlgi(ICalcPodatnik* pOsoba) {
    if (TFormNode* w = pOsoba ? pOsoba->GetKwotyZwolnioneIPodlegajaceOpodatkowaniuDo26RokuZycia() : nullptr)
        w->SetToCalculate(true);
}

bool InfoPoczatekWierszy(TPoleFormularza* pPole) {
    if (!pPole || !pPole->GlobalSettings()->Calculation()) return false;
    // Without this, each pass would add its rows to those of the last one: a row of 100 would
    // count as 200 after the second pass. A box without a Sumator() still gets true.
    if (pPole->Sumator()) pPole->Sumator()->ClearCalculated(pPole, pPole->ID());
    return true;
}

void InfoWiersz(TPoleFormularza* pPole, const std::optional<Currency>& pSuma, const QString& pOpis) {
    if (pPole && pSuma) pPole->SumatorAdd(QVariant::fromValue(*pSuma), pOpis, true);
}

// A missing box, a missing Sumator(), no matching rows and a value that cannot be converted all
// give 0, so the caller cannot tell these cases apart from a real sum of 0.
Currency InfoSumaWierszyZInformacji(TPoleFormularza* pPole) {
    if (!pPole || !pPole->Sumator()) return Currency();
    const QVariant v = pPole->Sumator()->SumCalculatedByDescription(OpisyDanychZInformacji());
    if (!v.isValid() || v.isNull()) return Currency();
    if (v.canConvert<Currency>()) return v.value<Currency>();
    return Currency();
}
