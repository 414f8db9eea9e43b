/*
 * Judges a person's identifier and an organisation's number as they stand in the fields, and fills
 * fields from choice lists. The checks compare the field's text with checksum routines or the
 * organisation base and answer through the field's lasting error, a label and the radio buttons.
 * The choosers write the picked entry with SetText, so it counts as a modification, the mark
 * CheckKRSField looks at before it rewrites a number.
 */
#include "wizard-opwz/opwz_checks.h"

#include "calc/framework/dictionary_module.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/opp.h"
#include "ui/controls/opp_list_form.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "wizard-opwz/opwz_controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace UOPWZChecks {

using UOPWZControls::TEdit;

void SetIdentifierKind(QRadioButton* Nip, QRadioButton* Pesel, bool IsNip, bool IsPesel) {
    const QSignalBlocker a(Nip), b(Pesel);
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted while both states are set and put back afterwards.
    Nip->setAutoExclusive(false);
    Pesel->setAutoExclusive(false);
    Nip->setChecked(IsNip);
    Pesel->setChecked(IsPesel);
    Nip->setAutoExclusive(true);
    Pesel->setAutoExclusive(true);
}

void CheckIdentifier(const TIdentifierFields& F, bool OnlyEmptyDate) {
    const QString text = F.Ident->text().trimmed();
    // Kind 2 is handled as a NIP and 3 as a PESEL, with the radio buttons set and locked; 0 hides
    // them, and for other results the user has to choose.
    switch (RecognizeIdentifierKind(text)) {
    case 0:
        F.Ident->SetErrorText(QString());
        F.Layout->hide();
        F.Label->clear();
        break;
    case 2:
        F.Layout->show();
        F.Layout->setEnabled(false);
        SetIdentifierKind(F.Nip, F.Pesel, true, false);
        F.Ident->SetErrorText(QString());
        // A bad checksum goes to the label only; the field's own error stays empty.
        F.Label->setText(CheckNIP(text)
                             ? QString()
                             : QStringLiteral("Wpisany numer NIP ma nieprawidłową sumę kontrolną."));
        break;
    case 3:
        F.Layout->show();
        F.Layout->setEnabled(false);
        SetIdentifierKind(F.Nip, F.Pesel, false, true);
        F.Ident->SetErrorText(QString());
        if (CheckPESEL(text)) {
            F.Label->clear();
            if (F.Ident->IsModified() && (!OnlyEmptyDate || F.DataUr->text().trimmed().isEmpty())) {
                F.DataUr->SetDate(PESELToDate(text));
                // A mismatch error left from the former date goes away once the new date agrees.
                F.DataUr->ComparePESELToDate();
            }
        } else {
            F.Label->setText(QStringLiteral("Wpisany numer PESEL ma nieprawidłową sumę kontrolną."));
        }
        break;
    default:
        F.Ident->SetErrorText(
            !F.Nip->isChecked() && !F.Pesel->isChecked() ? QStringLiteral("NIP czy PESEL? ->") : QString());
        F.Layout->show();
        F.Layout->setEnabled(true);
        F.Label->clear();
        break;
    }
}

void CheckKRSField(TEdit* KRS, QLabel* NazwaOPP) {
    TBazaKRS& baza = GetBazaKRS();
    // Only numbers with a leading zero are fitted: 0000123 gets three more zeros, and 000000012345
    // loses two.
    if (KRS->IsModified()) {
        QString krs = KRS->text();
        if (krs.size() < 10 && krs.startsWith(u'0'))
            while (krs.size() < 10)
                krs.prepend(u'0');
        else if (krs.size() > 10 && krs.startsWith(u'0'))
            while (krs.size() > 10 && krs.startsWith(u'0'))
                krs.remove(0, 1);
        // The fitted number replaces the typed one only when an organisation has it; otherwise the
        // user's text stays.
        if (krs != KRS->text() && baza.FindOPP(krs)) KRS->SetText(krs);
    }
    const QString t = KRS->text().trimmed();
    if (t.isEmpty()) {
        KRS->SetErrorText(QString());
        NazwaOPP->clear();
    } else if (t.size() == 10) {
        // FindOPP comes right before Nazwa and Miejscowosc, which are then read from the same
        // base.
        if (baza.FindOPP(t)) {
            NazwaOPP->setText(baza.Nazwa() + QStringLiteral(", ") + baza.Miejscowosc());
            KRS->SetErrorText(QString());
        } else {
            NazwaOPP->setText(QStringLiteral("Nie rozpoznane OPP"));
            KRS->SetErrorText(baza.Count() > 0 ? QStringLiteral("??????????") : QString());
        }
    } else if (t.size() > 10) {
        KRS->SetErrorText(QStringLiteral("KRS jest za długi"));
        NazwaOPP->clear();
    } else {
        KRS->SetErrorText(QStringLiteral("KRS jest za krótki"));
        NazwaOPP->clear();
    }
}

bool ChooseOPP(QWidget* Owner, TEdit* KRS) {
    TOPPRecord r;
    if (!ShowOPPListForm(Owner, true, false, r) || r.KRS.trimmed().isEmpty()) return false;
    KRS->SetText(r.KRS);
    return true;
}

bool ChooseUS(QWidget* Owner, TEdit* US, QString& KodUS) {
    int index = -1;
    if (!TFormulTooltipListForm::ShowTooltipListForm(Owner, QStringLiteral("Urząd Skarbowy"), US->text(),
                                                     ltUS, index))
        return false;
    TDictionaryModule* dict = TFormulTooltipListForm::DictionaryModule();
    if (!dict) return false;
    TDMUrzadSkarbowe& list = dict->UrzedySkarbowe();
    // The list may close without a usable index; KodUS and the field then keep what they had.
    if (index < 0 || index >= list.Count()) return false;
    const TDMUrzadSkarbowy* us = list.GetItem(index);
    KodUS = us->KodUS;
    US->SetText(WybranoNazweUrzedu ? us->Nazwa : us->Adres);
    return true;
}

bool USKeyDown(QWidget* Owner, TEdit* US, QString& KodUS, QKeyEvent* Event) {
    const int key = Event->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        // The text and the code are emptied together, so that no code outlives its office.
        US->SetText(QString());
        KodUS.clear();
        return true;
    }
    if (key == Qt::Key_F2) {
        ChooseUS(Owner, US, KodUS);
        return true;
    }
    const QString typed = Event->text();
    if (US->text().isEmpty() && typed.size() == 1 && typed[0].isPrint()) {
        US->SetText((Event->modifiers() & Qt::ShiftModifier) ? typed.toUpper() : typed);
        // The key counts as used whether or not an office was taken.
        ChooseUS(Owner, US, KodUS);
        return true;
    }
    return false;
}

} // namespace UOPWZChecks
