/*
 * Keeps a record's persons in a map by person number and each person's fields in an array, all
 * under reference counting. Code under test writes through the interfaces, and a test then reads
 * Persons, Values and Birth directly. The remaining record methods do nothing or give empty
 * results.
 */
#pragma once
// A database record and its person fields in memory, for the settlement's record tests.

#include "platform/rycozubdb/rycozubdb_intf.h"

#include <array>
#include <map>

template <class Base> class TTestCounted : public Base {
public:
    void _AddRef() override { ++FRef; }
    // The object deletes itself when the last reference goes, so it must be created with new.
    void _Release() override {
        if (--FRef == 0) delete this;
    }

private:
    int FRef = 0;
};

class TTestOsoba : public TTestCounted<IDaneOsobyF> {
public:
    std::array<QString, kDaneOsobyFieldCount> Values;
    double Birth = 0;
    double GetDate(int) override { return Birth; }
    // Index is not checked and must lie from 0 to kDaneOsobyFieldCount - 1.
    QString GetValue(int Index) override { return Values[size_t(Index)]; }
    void SetDate(int, double Value) override { Birth = Value; }
    void SetValue(int Index, const QString& Value) override { Values[size_t(Index)] = Value; }
};

class TTestRecord : public TTestCounted<IRycoZubRecord> {
public:
    std::map<int, TIntfPtr<TTestOsoba>> Persons;
    void ClearPersons() override { Persons.clear(); }
    // The first request for a person creates it, so an entry in Persons shows that the code asked
    // for that person, even if it wrote no field.
    TIntfPtr<IDaneOsobyF> GetPerson(int Kogo, int) override {
        auto& p = Persons[Kogo];
        if (!p) p = new TTestOsoba;
        return TIntfPtr<IDaneOsobyF>(p.Get());
    }
    bool LoadData(char*, int&, bool&, bool, const QString&, bool) override { return false; }
    void SaveData(const char*, int, bool) override {}
    bool GetPersons(int, TDanePodatnikow&) override { return false; }
    QString GetName() override { return {}; }
    int PersonCount() override { return int(Persons.size()); }
    QDateTime GetModifyDate() override { return {}; }
    QDateTime GetCreateDate() override { return {}; }
    QString GetID() override { return {}; }
    bool IsTemporary() override { return false; }
    QString GetDescription() override { return {}; }
    int GetYear() override { return 0; }
    TIntfPtr<IRycoZubForm> AddForm(const QString&, const QString&) override { return {}; }
    void SetName(const QString&) override {}
    void SetDescription(const QString&) override {}
    void SetYear(int) override {}
};
