/*
 * Holds what the split dialogs of the tax years have in common: it reads the window register's
 * argument and centres the dialog on its main window, while its static calls answer "cancelled"
 * and "no boxes".
 */
#include "summary/podzial_kwot_form.h"

#include <QScreen>
#include <QShowEvent>

void ParsePodzialKwotFormArgument(const QString& Argument, TKogoDanePIT& Kogo, TOthersErrors& FocusField) {
    Kogo = kogo_podatnika;
    FocusField = oeUndef;
    const QStringList parts = Argument.split(u',');
    if (parts.size() != 2) return;
    bool okKogo = false, okCode = false;
    const int kogo = parts[0].trimmed().toInt(&okKogo);
    const int code = parts[1].trimmed().toInt(&okCode);
    if (!okKogo || (kogo != 0 && kogo != 1)) return;
    Kogo = kogo == 1 ? kogo_malzonka : kogo_podatnika;
    // The person is kept even when the code is refused: "1,18" gives the spouse and code 18,
    // "1,99" the spouse and no box, "2,5" the taxpayer and no box.
    if (okCode && code >= oeUndef && code <= oeMalKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28)
        FocusField = static_cast<TOthersErrors>(code);
}

TPodzialKwotForm::TPodzialKwotForm(TMainFormInternal* MainForm)
    : TFormInternal(MainForm), FMainForm(MainForm) {
    setWindowTitle(QStringLiteral("Form1"));
}

TPodzialKwotForm::~TPodzialKwotForm() = default;

TPodzialKwotForm_Result TPodzialKwotForm::ShowForm(TMainFormInternal*, TKogoDanePIT, TOthersErrors) {
    return fsfrCancel;
}

TPodzialKwotItemArray TPodzialKwotForm::GetPodzialKwotItems(TMainFormBase*) {
    return {};
}

void TPodzialKwotForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    if (FPlaced) return;
    // Set at the first show, so a later one does not centre the dialog again.
    FPlaced = true;
    // Centred on the window it works for.
    if (FMainForm) {
        const QRect owner = FMainForm->frameGeometry();
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
}
