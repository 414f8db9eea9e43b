/*
 * Builds a form set for tests of the payment slip. The suite saves the form registry and registers
 * its own classes; each test then gets a new set, a return marked as PIT-37 and one slip in its
 * list, with a recalculation after each stage. A test can supply office rows through the
 * dictionary, whose cursor decides which row is read, and can point the filler node at the slip so
 * that a calculation writes the office into it.
 */
#pragma once
// A PIT-37 with one slip, a tax-office dictionary of our own and a small stand-in for the slip filler.

#include "calc/framework/dictionary_intf.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/framework/identifier_checks.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/annexes/uspw.h"
#include "calc/y2022/annexes/uspw_words.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/formset/shared_annex_lists.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pit36-37/skala_kind.h"
#include "kit/calc_test_kit.h"
#include "test_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace uspw_test {

using kit::Nip;

// A tax-office dictionary of our own (the shipped one has no accounts).
struct TUrzad {
    // Rows are filled by position: the full name, the MF name, then the values that RachDoch and
    // RachPit return.
    QString Pelna, MF, Doch, Pit;
};
class TSlownikUrzedow : public IDictUrzadySkarbowe {
public:
    explicit TSlownikUrzedow(std::vector<TUrzad> pUrzedy) : FUrzedy(std::move(pUrzedy)) {}
    QString TableName() const override { return QStringLiteral("US"); }
    QString QueryTime() const override { return QString(); }
    int Count() const override { return int(FUrzedy.size()); }
    bool MfWm() const override { return false; }
    bool GetAsUpper() const override { return false; }
    void SetAsUpper(bool) override {}
    bool Filtered() const override { return false; }
    QString FilterInf() const override { return QString(); }
    // With no rows this is true from the start, so a loop of First, Eof and Next runs zero times.
    bool Eof() const override { return FPoz >= FUrzedy.size(); }
    void First() override { FPoz = 0; }
    void Next() override { ++FPoz; }
    void ClearFilter() override {}
    IDictItemPtr Get_Item(int) override { return nullptr; }
    bool GetFindResultIsTree() const override { return false; }
    void SetFindResultIsTree(bool) override {}
    int FindItems(const QString&, const QString&, const QString&) override { return 0; }
    QString KodUS() const override { return QString(); }
    QString NazwaZub() const override { return QString(); }
    // Four accessors read the current row: this one, NazwaMF, RachDoch and RachPit. The other
    // name, address and account accessors return an empty string.
    QString NazwaPelnaZub() const override { return W().Pelna; }
    QString NazwaMF() const override { return W().MF; }
    QString NazwaNaczelnik() const override { return QString(); }
    QString Ulica() const override { return QString(); }
    QString KodPoczt() const override { return QString(); }
    QString Miasto() const override { return QString(); }
    QString BankNazwa() const override { return QString(); }
    QString RachDoch() const override { return W().Doch; }
    QString RachFinJb() const override { return QString(); }
    QString RachPit() const override { return W().Pit; }
    QString RachPitStd() const override { return QString(); }
    QString RachCit() const override { return QString(); }
    QString RachVat() const override { return QString(); }
    QString RachVatUe() const override { return QString(); }
    QString RachViuVin() const override { return QString(); }
    QString RachDoch1() const override { return QString(); }
    QString RachInD() const override { return QString(); }
    QString RachVOES() const override { return QString(); }
    QString RachKPPCCSDBankNazwa() const override { return QString(); }
    QString RachKPPCCSD() const override { return QString(); }
    QString RachMandaty() const override { return QString(); }
    QString RachManJng() const override { return QString(); }
    QString Rach_PCC() const override { return QString(); }
    QString Rach_PCCBankNazwa() const override { return QString(); }
    QString Rach_DA() const override { return QString(); }
    QString Rach_DABankNazwa() const override { return QString(); }
    QString Rach_C() const override { return QString(); }
    QString Rach_CBankNazwa() const override { return QString(); }
    QString Rach_O() const override { return QString(); }
    QString Rach_OBankNazwa() const override { return QString(); }
    QString Rach_VAT_MOSS() const override { return QString(); }
    QString RachViuVind_MOSS() const override { return QString(); }

private:
    // The cursor must stand on a row: at() throws std::out_of_range when the list is empty or Next
    // has passed the last row.
    const TUrzad& W() const { return FUrzedy.at(FPoz); }
    std::vector<TUrzad> FUrzedy;
    size_t FPoz = 0;
};

// The slip filler of the taxpayer aggregation comes later: this node writes the office in its place.
class TWypelniaczTestowy : public TFormNode {
public:
    using TFormNode::TFormNode;
    // Borrowed, not owned; while it is null the calculation does nothing.
    TUSPW* Slip = nullptr;
    QString Urzad, Identyfikator;

protected:
    void DoCalculate() override {
        if (!Slip) return;
        // The office is written even when Urzad is empty, while an empty Identyfikator leaves its
        // box as it was.
        Slip->USPW_US1->SetValue(Urzad);
        if (!Identyfikator.isEmpty()) Slip->USPW_Identyfikator->SetValue(Identyfikator);
    }
};

class UsPw : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Its own stand-in fills the slip: the year's generator would fill the boxes these tests leave empty.
        ZachowajRejestrSuity();
        RejestrujKlasyPIT36PIT37();
        RejestrujKlasyZalacznikow();
    }
    // Pairs with the saving call in SetUpTestSuite; without it this suite's registrations would
    // stay in place for later suites.
    static void TearDownTestSuite() { OddajRejestrSuity(); }
    void SetUp() override {
        FZestaw = TZestawFormularzy::Create(rroPodatnika);
        FZeznanie = dynamic_cast<TPITSkala*>(FZestaw->AddForm(QStringLiteral("TPITSkala"), kdPod));
        ASSERT_NE(FZeznanie, nullptr);
        // The same return class serves PIT-36 and PIT-37, so the kind is chosen and recalculated
        // before the slip is added.
        FZeznanie->PITSkala_CzymJestem->JestemPIT37->SetValue(true);
        PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
        FSlip = dynamic_cast<TUSPW*>(FZeznanie->USPWy->AddUSPW());
        // A failed ASSERT_NE leaves SetUp and skips the test body, but TearDown still runs;
        // FZestaw is already set by then.
        ASSERT_NE(FSlip, nullptr);
        PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    }
    void TearDown() override { FZestaw->Free(); }
    // Recalculates the whole set, so a check right after the call sees the boxes that depend on
    // this one.
    template <class Box, class V> void Wpisz(Box* pBox, const V& v) {
        pBox->SetValue(v);
        PrzeliczBezSprawdzaniaWszystkiego(FZestaw);
    }
    static QString Mikrorachunek(const QString& pId) {
        int rodzaj = RecognizeIdentifierKind(pId);
        QString cyfry, rachunek, info;
        // A fatal ASSERT cannot stand in a function that returns a value, so a failure is only
        // recorded and the caller gets whatever rachunek holds.
        EXPECT_TRUE(GenerateMikrorachunek(pId, rodzaj, cyfry, rachunek, info));
        return rachunek;
    }

    // Freed in TearDown; the two pointers below are obtained through it and must not be used after
    // that.
    TZestawFormularzy* FZestaw = nullptr;
    TPITSkala* FZeznanie = nullptr;
    TUSPW* FSlip = nullptr;
};

} // namespace uspw_test
