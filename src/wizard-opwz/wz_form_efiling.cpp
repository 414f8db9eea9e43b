// The sending page of the PIT-WZ window: the request and its child annexes through the e-form library,
// the result it hands back, the status query and the receipt's printout.
#include "wizard-opwz/wz_form.h"

#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/opwz_sending.h"
#include "wizard-opwz/wz_efiling_text.h"

#include <QGroupBox>
#include <QRadioButton>

#include <utility>

namespace wz_form_efiling_cpp {

// The sending in progress (one modal request window sends at a time): the library's result callback reads
// the stored form through it while the library runs.
UOPWZSending::TWizardSending* gSending = nullptr;

} // namespace wz_form_efiling_cpp

namespace uWZ_Form {

using wz_form_efiling_cpp::gSending;

QString TWZ_Form::EFilingText() {
    // The sending text is made from what is saved, with the NIP/PESEL choices the data text leaves out.
    UOPWZControls::TDataLoader data;
    data.SetText(GetData());
    data.WriteBool(QStringLiteral("Podatnik"), QStringLiteral("isNIP"), r_nip->isChecked());
    data.WriteBool(QStringLiteral("Podatnik"), QStringLiteral("isPESEL"), r_pesel->isChecked());
    data.WriteBool(QStringLiteral("Malzonek"), QStringLiteral("isNIP"), r_nip_mal->isChecked());
    data.WriteBool(QStringLiteral("Malzonek"), QStringLiteral("isPESEL"), r_Pesel_mal->isChecked());
    bool ok = false;
    const int year = eRok->text().trimmed().toInt(&ok);
    return PITWZEFilingText(data.Text(), ok ? year : 2022);
}

void TWZ_Form::bSendClick() {
    if (ValidateData() > 0) {
        UOPWZSending::PlainMessage(this,
                                   QStringLiteral("Wystąpiły błędy.\n\nPopraw dane w wyróżnionych polach."));
        return;
    }
    if (DataIsModified()) {
        UOPWZSending::PlainMessage(this, QStringLiteral("Przed wysłaniem wniosek zostanie zapisany."));
        if (!Save(false)) return;
    }
    UOPWZSending::TWizardSending sending(this, FMainForm, this);
    UOPWZSending::TWizardSending* outer = std::exchange(gSending, &sending);
    const bool sent = sending.Send(cPITWZSymbol, EFilingText());
    gSending = outer;
    if (!sent) UOPWZSending::PlainMessage(this, QStringLiteral("Wysyłanie nie powiodło się!"));
}

int TWZ_Form::QueryInterface(const QUuid&, void** Obj) {
    if (!Obj) return int(0x80004003u);
    *Obj = static_cast<IEFormZubLibOnSaveData*>(this);
    return 0;
}

void TWZ_Form::SaveFormData(const QString& ID, const QString&) {
    // The library's stored form of the request: the entries of its states, the newest last.
    QString result;
    if (!gSending || !gSending->FormData(ID, result)) return;
    QMetaObject::invokeMethod(
        this, [this, ID, result] { SaveEFormResult(ID, result); }, Qt::AutoConnection);
}

void TWZ_Form::SaveEFormResult(const QString&, const QString& Result) {
    FUPO = Result;
    const UOPWZSending::TWizardResult r = UOPWZSending::ReadWizardResult(Result);
    eNrRef->SetText(r.NrRef);
    eStatus->SetText(r.Status);
    eStatusTx->SetText(r.StatusTx);
    eDekLayout->setEnabled(!eNrRef->text().isEmpty());
    Save(false);
}

void TWZ_Form::bGetStatusClick() {
    UOPWZSending::TWizardSending(this, FMainForm, this).GetStatus(eNrRef, eStatus, eStatusTx, FUPO);
}

void TWZ_Form::bPrintUPOClick() {
    UOPWZSending::TWizardSending(this, FMainForm, this).PrintUPO(FUPO);
}

} // namespace uWZ_Form
