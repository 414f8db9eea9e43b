/*
 * Gives the boxes their default captions, fills in the tax year, decides when the tax office box
 * is synchronised, and reports missing or wrong entries. While a file is loading, the tax office
 * box also hands its text to the person's record. Both year boxes write 2022 in the calculation
 * and compare with it in the error check, with exceptions for DSF-1 and for PIT/O annexes after
 * the first.
 */
#include "calc/y2022/formset/place_boxes.h"

#include "calc/framework/form_bases.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/formset/identification_context.h"
#include "calc/y2022/formset/kogo_data_bases.h"
#include "calc/y2022/formset/later_forms.h"
#include "calc/y2022/formset/person_record.h"
#include "calc/y2022/formset/shared_routines.h"

namespace Ex2022::UPITClasses {

namespace place_boxes_cpp {
constexpr int kRokPodatkowy = 2022;

// A form that is not a TPITO, or that gives no annex number, answers false and so keeps its year
// checks.
bool PITOInnyNizPierwszy(TFormNode* pBox) {
    TFormularz* form = pBox->GetContextForm();
    if (!form || !MaKlase(form, QStringLiteral("TPITO"))) return false;
    auto* annex = dynamic_cast<IZalacznikIdentyfikacja*>(form);
    return annex && annex->NrZalacznika() != 1;
}

// These forms may state another year: TRok accepts 2021 on a TPIT11, while the same year on a
// return gets the wrong-year error.
bool FormaInformacyjna(TFormNode* pBox) {
    for (const char* k : {"TPIT11", "TPIT40A11A", "TPITR", "TPIT8C"})
        if (FormaKlasy(pBox, QLatin1String(k))) return true;
    return false;
}
} // namespace place_boxes_cpp

using namespace place_boxes_cpp;

void TKraj::InitializeChilds() {
    TCzescAdresu::InitializeChilds();
    // The default applies only where no caption has been set by this point.
    if (FCaption.isEmpty()) FCaption = QStringLiteral("Kraj");
}

void TKraj::DoCheckErrors() {
    TCzescAdresu::DoCheckErrors();
    ErrIfSpozaListy(this, false);
}

void TMiejscowosc::InitializeChilds() {
    TCzescAdresu::InitializeChilds();
    if (FCaption.isEmpty()) FCaption = QStringLiteral("Miejscowość");
}

// ---------------------------------------------------------------- tax office

void TUrzadSkarbowy::InitializeChilds() {
    TPFTekst240::InitializeChilds();
    if (FCaption.isEmpty()) FCaption = QStringLiteral("Nazwa Urzędu Skarbowego");
    KodUS = CreateObj<TKodUS>(this);
    KodUS->SetCaption(QStringLiteral("Kod urzędu skarbowego"));
}

QString TUrzadSkarbowy::GetContextData() {
    return KontekstOsoby(OsobaWezla(this));
}

void TUrzadSkarbowy::SetValue(const QString& v) {
    TPFTekst240::SetValue(v);
    // Only loading passes the office on to the person, and an empty text stops here so that it
    // does not replace an office the record already holds.
    if (!GlobalSettings()->LoadingData() || IsEmptyText(v)) return;
    ICalcPodatnik* p = AgregatOsoby(this, GetKogoDane());
    // A record that already holds the office keeps it as it was set: a file read back keeps its states.
    if (auto* us = p ? dynamic_cast<TUrzadSkarbowyPodatnika*>(p->UrzadSkarbowyOsoby()) : nullptr;
        us && (us->GetEmpty() || us->GetAsVariant() != QVariant(v)))
        us->SetValue(v);
}

void TUrzadSkarbowy::DoCalculate() {
    TPFTekst240::DoCalculate();
    TFormularz* form = GetContextForm();
    bool off = false;
    if (form && JestPITSkala(form)) {
        auto* skala = dynamic_cast<IPITSkalaIdentyfikacja*>(form);
        // Joint taxation with a living spouse takes the box out of synchronisation. The flag is
        // worked out afresh in each calculation, so the box comes back once that choice is
        // withdrawn.
        off = skala && skala->OpodatkowWspolnieZMalzonkiemZyjacym();
    } else if (form && MaKlase(form, QStringLiteral("TPIT16A"))) {
        off = true;
    }
    SetSynchronization(!off);
}

void TUrzadSkarbowy::DoCheckErrors() {
    TPFTekst240::DoCheckErrors();
    if (GetEmpty() && TrybWszystkichBledow(this) && KomunikatyIdentyfikacyjne(this))
        AddErr(errLow, Komunikat(QStringLiteral("Nie podano urzędu, do którego jest adresowane zeznanie.")));
    // An empty box passes this check silently, so a missing office gets no second message.
    ErrIfSpozaListy(this, true);
}

// ---------------------------------------------------------------- years

void TABSRok::DoCheckErrors() {
    // The numeric box's own range check would repeat this one with other words.
    TPoleFormularza::DoCheckErrors();
    // Four digits are required: 999 is an error, while 1000 and 9999 pass.
    if (!GetEmpty() && (GetValue() < 1000 || GetValue() > 9999))
        AddErr(errMid, Komunikat(QStringLiteral("Wprowadzony rok nie jest prawidłowy.")));
}

void TRok::DoCalculate() {
    TABSRok::DoCalculate();
    SetValue(kRokPodatkowy);
}

TError* TRok::DataRequiredError() {
    return new TError(errLow, Komunikat(QStringLiteral(
                                  "Nie podano roku podatkowego, za który dokonywane jest rozliczenie.")));
}

void TRok::DoCheckErrors() {
    TABSRok::DoCheckErrors();
    // DSF-1 leaves the method here, so its year is held to the four-digit range and not to 2022.
    if (FormaKlasy(this, QStringLiteral("TDSF1"))) {
        if (GetEmpty() && TrybWszystkichBledow(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano roku kalendarzowego.")));
        return;
    }
    if (GetEmpty()) {
        // A PIT/O annex after the first may leave the year blank, but a year that is filled in is
        // still compared below.
        if (!PITOInnyNizPierwszy(this) && TrybWszystkichBledow(this))
            AddErr(errLow, Komunikat(QStringLiteral(
                               "Nie podano roku podatkowego, za który dokonywane jest rozliczenie.")));
        return;
    }
    if (GetValue() != kRokPodatkowy && !FormaInformacyjna(this))
        AddErr(errHigh,
               Komunikat(QStringLiteral(
                   "Wpisano nieprawidłowy rok podatkowy, za który dokonywane jest rozliczenie. "
                   "Formularz służy do rozliczenia %d roku.")),
               {kRokPodatkowy});
}

void TRok_NowaAnaliza::InitializeChilds() {
    TABSRok::InitializeChilds();
    FKomunikatNiepoprawnyRokPodatkowyActive = true;
}

void TRok_NowaAnaliza::DoCalculate() {
    TABSRok::DoCalculate();
    SetValue(kRokPodatkowy);
}

TError* TRok_NowaAnaliza::DataRequiredError() {
    return new TError(errLow, Komunikat(QStringLiteral("Nie podano roku podatkowego.")));
}

void TRok_NowaAnaliza::DoCheckErrors() {
    TABSRok::DoCheckErrors();
    if (FormaKlasy(this, QStringLiteral("TDSF1"))) {
        if (GetEmpty() && TrybWszystkichBledow(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano roku kalendarzowego.")));
        return;
    }
    // Unlike in TRok, a later PIT/O annex skips the wrong-year check as well as the missing-year
    // message.
    if (PITOInnyNizPierwszy(this)) return;
    if (GetEmpty()) {
        if (TrybWszystkichBledow(this))
            AddErr(errLow, Komunikat(QStringLiteral("Nie podano roku podatkowego.")));
    } else if (GetValue() != kRokPodatkowy && FKomunikatNiepoprawnyRokPodatkowyActive) {
        AddErr(errHigh,
               Komunikat(
                   QStringLiteral("Wpisano nieprawidłowy rok podatkowy. Formularz służy do wykazania danych "
                                  "dotyczących %d roku.")),
               {kRokPodatkowy});
    }
}

} // namespace Ex2022::UPITClasses
