/*
 * Carries a settlement's persons and forms over into a database record. One routine writes a
 * person's identity and address fields; another walks the settlement's form list, adds an entry
 * for a form without an owner and gives it its reference number and status. That status is looked
 * up from the form's receipt data, through the calculation module first and from the "States" line
 * when the module yields nothing.
 */
#include "settlement/database_record.h"

#include "base/comma_text.h"
#include "calc/framework/identifier_checks.h"
#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/data_transfer_intf.h"

#include <QStringList>

namespace database_record {

QString ValueOfLines(const QString& Text, const QString& Name) {
    QString lines = Text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        // The name needs at least one character before "=", and the first match in either case
        // wins: "a=1" followed by "States=3,x" gives "3,x" for "states". Further "=" signs stay in
        // the value.
        if (eq > 0 && line.left(eq).compare(Name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

int IntOrZero(const QString& Text) {
    bool ok = false;
    const int v = Text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace database_record

bool TDaneOsobyRecord::IsEmpty() const {
    for (const QString* s : {&NrIdent, &Imie, &Nazwisko, &Kraj, &Wojewodztwo, &Powiat, &Gmina, &Ulica,
                             &NrDomu, &NrLokalu, &Miescowosc, &KodPocztowy, &Poczta})
        if (!s->isEmpty()) return false;
    return !DataUrodzenia.isValid();
}

void AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo, const TDaneOsobyRecord& Osoba) {
    if (!Record || Osoba.IsEmpty()) return;
    TIntfPtr<IDaneOsobyF> p = Record->GetPerson(Kogo, 0);
    if (!p) return;
    const bool nip = CheckNIP(Osoba.NrIdent);
    // The two identifier fields exclude each other, so the one not used is written empty and keeps
    // no number from an earlier write.
    p->SetValue(dof_NIP, nip ? Osoba.NrIdent : QString());
    p->SetValue(dof_PESEL, nip ? QString() : Osoba.NrIdent);
    p->SetValue(dof_Imie, Osoba.Imie);
    p->SetValue(dof_Nazwisko, Osoba.Nazwisko);
    // A date goes in as days since 30 December 1899: 1 January 1900 becomes 2, an invalid date 0.
    p->SetDate(dof_DataUrodzenia,
               Osoba.DataUrodzenia.isValid() ? double(QDate(1899, 12, 30).daysTo(Osoba.DataUrodzenia)) : 0.0);
    const QString* address[] = {&Osoba.Kraj,        &Osoba.Wojewodztwo, &Osoba.Powiat,   &Osoba.Gmina,
                                &Osoba.Ulica,       &Osoba.NrDomu,      &Osoba.NrLokalu, &Osoba.Miescowosc,
                                &Osoba.KodPocztowy, &Osoba.Poczta};
    // Relies on the ten address constants following dof_Kraj in the order of the array above;
    // changing either order puts values into the wrong fields.
    for (int i = 0; i < 10; ++i)
        p->SetValue(dof_Kraj + i, *address[i]);
}

int DataBaseRecordStatusNo(ICalcModuleNG* CalcModule, const QString& UPOData) {
    using namespace database_record;
    const QString current = CalcModule ? CalcModule->ExtractCurrentUPO(UPOData) : QString();
    const QStringList items = CommaTextSplit(current, true);
    if (current.isEmpty() || items.isEmpty()) {
        const QStringList states = CommaTextSplit(ValueOfLines(UPOData, QStringLiteral("States")), true);
        return states.isEmpty() ? 0 : IntOrZero(states.first());
    }
    for (const QString& item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq > 0 && item.left(eq).compare(QLatin1String("statusNo"), Qt::CaseInsensitive) == 0)
            return IntOrZero(item.mid(eq + 1));
    }
    return 0;
}

void AddPITInfoToDataBaseRecord(IRycoZubRecord* Record, TRozliczenie& Rozliczenie) {
    if (!Record) return;
    for (TPITFormul* f : Rozliczenie.AllPITFormulList()) {
        if (!f || f->OwnerFormul()) continue;
        const auto& name = f->FormulName();
        TIntfPtr<IRycoZubForm> form = Record->AddForm(name.Caption, name.Symbol);
        if (!form) continue;
        form->SetRefNo(f->GeteDekNrRef());
        form->SetStatus(DataBaseRecordStatusNo(Rozliczenie.CalcModuleNG(), f->UPOData()));
    }
}
