/*
 * Checks the names and numbers a form gets from its place among its owner's annexes, and the text
 * handling of a form that has no boxes. Form classes are registered by name first, because a
 * collection creates its forms through the class name it was given. TOwner adds an annex
 * collection of its own, so the alias test can build an owner with three annexes without a real
 * settlement.
 */
#include "settlement/formul.h"

#include <gtest/gtest.h>

namespace {

// Instances without forms, for the questions that need no box.
std::unique_ptr<TPITFormul> Bare(TFormulCollection* c, TKogoDanePIT kogo) {
    return std::make_unique<TPITFormul>(c, kogo, nullptr);
}

class TOwner : public TPITFormul {
public:
    using TPITFormul::TPITFormul;
    // Passes this as the owner of the new collection, which ties the annexes to their form for the
    // alias questions.
    void CreateSubFormulCollections() override {
        FormulCollections().Add(std::make_unique<uRozliczenie::TPITOCollection>(
            nullptr, this, QStringLiteral("TBarePITO"), &cFormulSymbols()[PITO]));
    }
};

} // namespace

TEST(FormulAliases, SecondAnnexOfTheSpouseGetsIndexTwo) {
    RegisterFormClass(QStringLiteral("TBareOwner"),
                      [](TFormulCollection* c, TKogoDanePIT k) -> std::unique_ptr<TPITFormul> {
                          return std::make_unique<TOwner>(c, k, nullptr);
                      });
    RegisterFormClass(QStringLiteral("TBarePITO"), Bare);
    TFormulCollection top(nullptr, nullptr, QStringLiteral("TBareOwner"), &cFormulSymbols()[PIT37]);
    TPITFormul* owner = top.AddNew(kogo_malzonka);
    ASSERT_TRUE(owner);
    TFormulCollection* annexes = owner->FormulCollections().Items(0);
    TPITFormul* first = annexes->AddNew(kogo_malzonka);
    // The taxpayer's annex stands between the two of the spouse to show that the index counts per
    // person: the second one gets 2, not 3.
    annexes->AddNew(kogo_podatnika);
    TPITFormul* second = annexes->AddNew(kogo_malzonka);
    EXPECT_EQ(owner->GetAliasIndex(), 0);
    EXPECT_EQ(first->GetAliasIndex(), 1);
    EXPECT_EQ(second->GetAliasIndex(), 2);
    EXPECT_EQ(second->GetAliasByPITSymbol(QStringLiteral("PITO"), QString(), false),
              QStringLiteral("PITO_M_2"));
    EXPECT_EQ(first->GetAliasByPITSymbol(QStringLiteral("PITO"), QStringLiteral("PIT37"), false),
              QStringLiteral("PITO_M#PIT37"));
    EXPECT_EQ(first->GetAliasByPITSymbol(QStringLiteral("PITO"), QString(), true),
              QStringLiteral("PITO_M_Z1"));
    EXPECT_EQ(second->GetAliasByOsoba(QStringLiteral("P%n"), QStringLiteral("M%n")), QStringLiteral("M2"));
    // The owner is no annex and has index 0, so the %n in its pattern is left as it is.
    EXPECT_EQ(owner->GetAliasByOsoba(QStringLiteral("P%n"), QStringLiteral("M%n")), QStringLiteral("M%n"));
    EXPECT_EQ(second->InternalID(), cFormulSymbols()[PITO].Symbol + QStringLiteral("12"));
    EXPECT_EQ(owner->GetDIGXName(), QStringLiteral("PIT37_29.digx"));
    // A collection deletes only what it holds.
    TPITFormul stranger(nullptr, kogo_podatnika, nullptr);
    EXPECT_FALSE(annexes->Delete(&stranger));
    // The search goes down from the top collection into the annexes of its forms, and the count
    // there drops from 3 to 2.
    EXPECT_TRUE(top.Delete(second));
    EXPECT_EQ(annexes->Count(), 2);
    EXPECT_TRUE(top.AddFormulByGUID(QStringLiteral("{X}")) == nullptr);
}

TEST(FormulTexts, UpperCaseAndFilter) {
    TPITFormul f(nullptr, kogo_podatnika, nullptr);
    EXPECT_EQ(f.GetUpperCaseText(QStringLiteral("A"), QStringLiteral("ul. Łąkowa")),
              QStringLiteral("ul. Łąkowa"));
    // The switch is off at first, so the same text passes unchanged before this call; afterwards
    // the Polish letters are raised too.
    f.SetUpperCaseTexts(true);
    EXPECT_EQ(f.GetUpperCaseText(QStringLiteral("A"), QStringLiteral("ul. Łąkowa")),
              QStringLiteral("UL. ŁĄKOWA"));
    EXPECT_EQ(f.FilterFieldText(QStringLiteral("A"), QStringLiteral("12-345 6")), QStringLiteral("12-345 6"));
    EXPECT_TRUE(f.GetIsKogoWspolny(kogo_podatnika));
    EXPECT_FALSE(f.GetIsKogoWspolny(kogo_malzonka));
}
