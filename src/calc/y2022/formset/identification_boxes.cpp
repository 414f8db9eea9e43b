#include "calc/y2022/formset/identification_boxes.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"

#include <optional>

namespace Ex2022::UPITClasses {

namespace identification_boxes_cpp {

const char* const kZawszeWspolne[] = {
    "TPIT28", "TPIT28A", "TPIT28B",   "TPITM",   "TPIT38", "TPIT36L", "TPIT16A", "TZAP3",
    "TPIT39", "TPITCFC", "TPIT2K",    "TPITB",   "TPITZ",  "TPITZG",  "TSSER",   "TSSERA",
    "TSSEA",  "TPITDS",  "TPITTPNew", "TPITMIT", "TPITIP", "TPITNZI", "TPITPM",  "TDSF1",
    "TAPAP",  "TPITCFI", "TPITWZR",   "TPITSE",  "TPITWZ", "TPITCSR", "TPITRB",  "TPITDZ"};

bool NaLiscieZawsze(TFormularz* pForm, std::initializer_list<const char*> pDodatkowe) {
    // The form's class name is read once and compared with each name as it stands: every identification
    // box asks on each calculation, and a text made per name would cost more than the comparison.
    const QString klasa = pForm ? pForm->ClassName() : QString();
    const auto ma = [&](const char* n) {
        const QLatin1String nazwa(n);
        if (nazwa == QLatin1String("TPITSkala")) return JestPITSkala(pForm);
        return pForm && klasa == nazwa;
    };
    for (const char* n : kZawszeWspolne)
        if (ma(n)) return true;
    for (const char* n : pDodatkowe)
        if (ma(n)) return true;
    return false;
}

// The main form of an annex: its nearest form ancestor.
TFormularz* FormaGlowna(TFormularz* pAnnex) {
    return pAnnex ? pAnnex->GetContextForm() : nullptr;
}

bool GlownaZPITO(TFormularz* pMain) {
    return pMain && (JestPITSkala(pMain) || MaKlase(pMain, QStringLiteral("TPIT28")) ||
                     MaKlase(pMain, QStringLiteral("TPIT36L")));
}

// What a box's synchronisation may be told from: while a file is read (its form's values may not all be
// there), once they are all read (nothing calculated, no finding added), or in the calculation.
enum class TZWartosci { Wczytywane, Wczytane, Obliczone };

// Whether one of the four identification boxes takes part in synchronisation; pNumer tells the identifier
// from the names and date. Nothing where the form leaves the box as it is, and, while the values are read,
// where they decide.
std::optional<bool> Synchronizacja(TPoleFormularza* pBox, bool pNumer,
                                   std::initializer_list<const char*> pDodatkowe, TZWartosci pWartosci) {
    TFormularz* form = pBox->GetContextForm();
    if (!form) return false;
    if (NaLiscieZawsze(form, pDodatkowe)) return true;
    const bool own = BlokWlasnejOsoby(pBox);
    const bool wczytywane = pWartosci == TZWartosci::Wczytywane;
    if (JestPITSkala(form)) {
        if (!pNumer) return RozliczenieRazem(pBox) || own;
        if (own) return true;
        // The other person's identifier follows the return's joint taxation, which only a joint settlement
        // may choose.
        if (wczytywane) return RozliczenieRazem(pBox) ? std::nullopt : std::optional<bool>(false);
        auto* skala = dynamic_cast<IPITSkalaIdentyfikacja*>(form);
        return skala && skala->WypelnianiePolMalzonkaDozwolone();
    }
    if (MaKlase(form, QStringLiteral("TPITO"))) {
        TFormularz* main = FormaGlowna(form);
        if (!GlownaZPITO(main)) return std::nullopt;
        if (wczytywane) return std::nullopt;
        auto* annex = dynamic_cast<IZalacznikIdentyfikacja*>(form);
        if (pNumer) {
            // The other person's identifier given up on the first annex of the list is no one's.
            auto* lists = dynamic_cast<IZalacznikiPITOPITD*>(main);
            const QList<TFormNode*> pito = lists ? lists->ZalacznikiPITO() : QList<TFormNode*>();
            auto* first = pito.isEmpty() ? nullptr : dynamic_cast<IZalacznikIdentyfikacja*>(pito.first());
            return !(!own && first && first->BezDanychMalzonka());
        }
        if (pWartosci == TZWartosci::Obliczone) return annex && annex->CzyWykonacObliczenia(pBox);
        // Read back, the names and date follow the annex's number as its calculation switch does, without
        // its findings: those of an annex numbered other than 1 are its own, even on the first of the list,
        // and the other person's given up on annex no. 1 are no one's.
        return annex && annex->NrZalacznika() == 1 && !(!own && annex->BezDanychMalzonka());
    }
    if (MaKlase(form, QStringLiteral("TPITD"))) {
        if (wczytywane) return std::nullopt;
        auto* annex = dynamic_cast<IZalacznikIdentyfikacja*>(form);
        return !(!own && annex && annex->BezDanychMalzonka());
    }
    if (MaKlase(form, QStringLiteral("TPITBR"))) {
        // The annex's block synchronises the names and date of the first annex only; once the values are
        // read its place is the one the block finds.
        if (pWartosci != TZWartosci::Wczytane) return std::nullopt;
        auto* lista = dynamic_cast<TFormulDataList*>(form->Parent());
        return !lista || lista->First() == form;
    }
    return false;
}

// The forms beyond the always-shared ones whose box of each kind is synchronised.
std::optional<bool> SynchronizacjaNumeru(TPoleFormularza* pBox, TZWartosci pWartosci) {
    return Synchronizacja(pBox, true, {"TORDZU", "TPITBR"}, pWartosci);
}
std::optional<bool> SynchronizacjaImienia(TPoleFormularza* pBox, TZWartosci pWartosci) {
    return Synchronizacja(pBox, false, {"TNIP7", "TPIT11", "TPITOP"}, pWartosci);
}
std::optional<bool> SynchronizacjaNazwiska(TPoleFormularza* pBox, TZWartosci pWartosci) {
    return Synchronizacja(pBox, false, {"TNIP7", "TPITOP"}, pWartosci);
}
std::optional<bool> SynchronizacjaDaty(TPoleFormularza* pBox, TZWartosci pWartosci) {
    return Synchronizacja(pBox, false, {"TPITOP"}, pWartosci);
}

void PrzelaczSynchronizacje(TPoleFormularza* pBox, std::optional<bool> pSynchronizacja) {
    if (pSynchronizacja) pBox->SetSynchronization(*pSynchronizacja);
}

// A value read from a file goes to the person's record only from a box that would carry a typed one there.
// Where the form's values decide, the box asks once they are all read: a tick read after the box (a PIT/D's
// separation, a PIT/O's giving up of the spouse's data) may keep its value from the record.
void DoRekorduPrzyWczytaniu(TPoleFormularza* pBox,
                            std::optional<bool> (*pSynchronizacja)(TPoleFormularza*, TZWartosci),
                            const QString& pTyp, const QVariant& pValue) {
    TGlobalSettings* s = pBox->GlobalSettings();
    if (!s->LoadingData()) return;
    if (const std::optional<bool> teraz = pSynchronizacja(pBox, TZWartosci::Wczytywane)) {
        if (*teraz) KopiujDoRekordu(pBox, pTyp, pValue);
        return;
    }
    s->AfterDataRead(pBox, [pBox, pSynchronizacja, pTyp, pValue] {
        if (pSynchronizacja(pBox, TZWartosci::Wczytane).value_or(true)) KopiujDoRekordu(pBox, pTyp, pValue);
    });
}

bool Wczytywanie(TFormNode* pBox) {
    return pBox->GlobalSettings()->LoadingData();
}

} // namespace identification_boxes_cpp

using namespace identification_boxes_cpp;

const QStringList& TypyCzesciAdresu() {
    static const QStringList types = {kTypKraj,        kTypWojewodztwo, kTypPowiat,   kTypGmina,
                                      kTypUlica,       kTypNrDomu,      kTypNrLokalu, kTypMiejscowosc,
                                      kTypKodPocztowy, kTypPoczta};
    return types;
}

void KopiujDoRekordu(TPoleFormularza* pBox, const QString& pTyp, const QVariant& pValue) {
    TDaneIdentyfikacyjnePodatnika* rec = RekordOsoby(pBox, pBox->GetKogoDane());
    TPoleFormularza* target = rec ? rec->PoleTypu(pTyp) : nullptr;
    if (!target || target == pBox) return;
    // The record holding that value already keeps it as it was set (a file read back keeps its states). A
    // date comes as its day number, which the record's date box gives only as a date.
    auto* date = dynamic_cast<TPFData*>(target);
    if (!target->GetEmpty() &&
        (date ? date->GetValue() == pValue.toDouble() : target->GetAsVariant() == pValue))
        return;
    if (auto* t = dynamic_cast<TPFTekst*>(target))
        t->SetValue(pValue.toString());
    else if (date)
        date->SetValue(pValue.toDouble());
    else if (auto* l = dynamic_cast<TPFLogiczne*>(target))
        l->SetValue(pValue.toBool());
}

void RekordZaPodobnymi(TPoleFormularza* pBox) {
    if (!pBox->Synchronization() || !pBox->GetCalcLock() || pBox->GetSynchronized()) return;
    TDaneIdentyfikacyjnePodatnika* rec = RekordOsoby(pBox, pBox->GetKogoDane());
    TPoleFormularza* target = rec ? rec->PoleTypu(pBox->SynchroTypes()) : nullptr;
    // Only a record that follows edits followed the like boxes, and only one still holding the locked value
    // took it from the box when read.
    if (!target || target == pBox || !target->Synchronization() || target->GetEmpty() != pBox->GetEmpty() ||
        target->GetAsVariant() != pBox->GetAsVariant())
        return;
    TPoleFormularza* like = pBox->LikeBoxOutOfStep();
    if (!like || like == target) return;
    // As the edit passed it: the record's write takes no short lock of its own, which would keep a date
    // emptied by a text the box refused from the PESEL's date its rule gives again.
    TGlobalSettings* s = pBox->GlobalSettings();
    TFormNode* const held = s->SynchroShortLockField();
    s->SetSynchroShortLockField(like);
    target->PerformSynchro(like);
    s->SetSynchroShortLockField(held);
}

// ---------------------------------------------------------------- identification boxes

QString TNumerIdentyfikacyjny::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}
QString TPierwszeImie::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}
QString TNazwisko::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}
QString TDataUrodzenia::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TNumerIdentyfikacyjny::SetValue(const QString& v) {
    TPFTekst240::SetValue(v);
    if (!IsEmptyText(v)) DoRekorduPrzyWczytaniu(this, SynchronizacjaNumeru, kTypNrIdent, v);
}
void TPierwszeImie::SetValue(const QString& v) {
    TPFTekst240::SetValue(v);
    if (!IsEmptyText(v)) DoRekorduPrzyWczytaniu(this, SynchronizacjaImienia, kTypPierwszeImie, v);
}
void TNazwisko::SetValue(const QString& v) {
    TPFTekst240::SetValue(v);
    if (!IsEmptyText(v)) DoRekorduPrzyWczytaniu(this, SynchronizacjaNazwiska, kTypNazwisko, v);
}
void TDataUrodzenia::SetValue(double v) {
    TPFData::SetValue(v);
    DoRekorduPrzyWczytaniu(this, SynchronizacjaDaty, kTypDataUrodzenia, v);
}

void TNumerIdentyfikacyjny::ReckonSynchronized() {
    TPFTekst240::ReckonSynchronized();
    RekordZaPodobnymi(this);
}
void TPierwszeImie::ReckonSynchronized() {
    TPFTekst240::ReckonSynchronized();
    RekordZaPodobnymi(this);
}
void TNazwisko::ReckonSynchronized() {
    TPFTekst240::ReckonSynchronized();
    RekordZaPodobnymi(this);
}
void TDataUrodzenia::ReckonSynchronized() {
    TPFData::ReckonSynchronized();
    RekordZaPodobnymi(this);
}

void TNumerIdentyfikacyjny::DoCalculate() {
    TPFTekst240::DoCalculate();
    PrzelaczSynchronizacje(this, SynchronizacjaNumeru(this, TZWartosci::Obliczone));
}
void TPierwszeImie::DoCalculate() {
    TPFTekst240::DoCalculate();
    PrzelaczSynchronizacje(this, SynchronizacjaImienia(this, TZWartosci::Obliczone));
}
void TNazwisko::DoCalculate() {
    TPFTekst240::DoCalculate();
    PrzelaczSynchronizacje(this, SynchronizacjaNazwiska(this, TZWartosci::Obliczone));
}
void TDataUrodzenia::DoCalculate() {
    TPFData::DoCalculate();
    PrzelaczSynchronizacje(this, SynchronizacjaDaty(this, TZWartosci::Obliczone));
}

// ---------------------------------------------------------------- address parts

QString TCzescAdresu::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TCzescAdresu::DoCalculate() {
    TPFTekst240::DoCalculate();
    SetSynchronization(false);
}

void TCzescAdresu::SetValue(const QString& v) {
    TPFTekst240::SetValue(v);
    // Blanks are no value to pass: read back from an emptied box's text, they would empty the record as the
    // person's and take the state it was saved with.
    if (!Wczytywanie(this) || IsEmptyText(v)) return;
    // A part typed where it is not synchronised never reaches the record: read back, it does not either.
    if (!Synchronizowane() || WewnatrzKlasy(this, QStringLiteral("TPITCFC_ZagrJednKontrolowana"))) return;
    if (RodzajCzesci() == TRodzajCzesci::Poczta
            ? FormaKlasy(this, QStringLiteral("TZAP3"))
            : WewnatrzKlasy(this, QStringLiteral("TZAP3_AdresDoDoreczen")))
        return;
    KopiujDoRekordu(this, SynchroTypes(), v);
}

bool TCzescAdresu::Synchronizowane() {
    TFormularz* form = GetContextForm();
    if (!form) return true;
    const TRodzajCzesci kind = RodzajCzesci();
    if (JestPITSkala(form)) {
        if (kind == TRodzajCzesci::Poczta || form->GetSTypeFormul()) return false;
        return RozliczenieRazem(this) || BlokWlasnejOsoby(this);
    }
    if (MaKlase(form, QStringLiteral("TZAP3")) ||
        (MaKlase(form, QStringLiteral("TPITCFC")) && kind == TRodzajCzesci::Adres)) {
        auto* f = dynamic_cast<IAdresZamieszkaniaFormy*>(form);
        return f && WewnatrzWezla(this, f->AdresZamieszkaniaIdentyfikacji());
    }
    if (MaKlase(form, QStringLiteral("TPITRB"))) return !PITRBSkreslony(this);
    return true;
}

} // namespace Ex2022::UPITClasses
