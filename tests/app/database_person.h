#pragma once
// A settlement in the database with its taxpayer's data, saved as the program saves one: Jan Kowalski, PESEL
// 80010112345, Długa 5.

#include "app/database_module.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <gtest/gtest.h>

inline void SaveJanKowalski(TDataBaseModule& Module) {
    Module.SetConnected(true);
    ASSERT_TRUE(Module.Connected()) << Module.LastErrorMessage().toStdString();
    IRycoZubZeznania* z = Module.RycoZubZeznania();
    z->Append(false);
    TIntfPtr<IRycoZubRecord> rec = z->GetCurrentRecord();
    rec->SetName(QStringLiteral("Jan Kowalski"));
    rec->SetYear(2022);
    Module.CurrentRecordSaveData(QStringLiteral("<ROZLICZENIE/>"));
    TIntfPtr<IDaneOsobyF> p = rec->GetPerson(0, 0);
    p->SetValue(dof_PESEL, QStringLiteral("80010112345"));
    p->SetValue(dof_Imie, QStringLiteral("Jan"));
    p->SetValue(dof_Nazwisko, QStringLiteral("Kowalski"));
    p->SetValue(dof_Ulica, QStringLiteral("Długa"));
    p->SetValue(dof_NrDomu, QStringLiteral("5"));
    ASSERT_TRUE(z->Post(false));
}
