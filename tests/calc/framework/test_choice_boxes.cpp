/*
 * Exercises choice fields, whose value is an index and whose options are child check boxes kept in
 * step with it. A write through either side, the index or an option, has to show on the other, and
 * flags set on one are seen on all. The tests also cover typed text, computed writes into a locked
 * choice and the XML form. Emptiness is asserted apart from the index, because an empty choice
 * also reads as 0.
 */
#include "calc/framework/choice_boxes.h"

#include "box_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {
class TThree : public TPFEnum {
public:
    using TPFEnum::TPFEnum;

protected:
    void InitializeChilds() override {
        // The base sets up first; the options are then indexed 0 to 2 in the order they are added.
        TPFEnum::InitializeChilds();
        AddEnum();
        AddEnum();
        AddEnum();
    }
};

// Draws the options as one character each, so "..x" means that only the option at index 2 is on.
QString Selection(TPFEnum* e) {
    QString s;
    for (int i = 0; i < e->EnumCount(); ++i)
        s += e->GetItems(i)->Value() ? u'x' : u'.';
    return s;
}
} // namespace

TEST(ChoiceBoxes, IndexSelectsOneOption) {
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    int after = 0;
    choice->SetOnAfterChange([&](TFormNode* sender) {
        EXPECT_EQ(sender, choice);
        ++after;
    });
    choice->SetValue(2);
    EXPECT_EQ(Selection(choice), QStringLiteral("..x"));
    // Only a lower bound is checked, since one assignment may notify more than once.
    EXPECT_GE(after, 1);
    // Turning on one option turns off the previous one and moves the index from 2 to 1.
    choice->GetItems(1)->SetValue(true);
    EXPECT_EQ(Selection(choice), QStringLiteral(".x."));
    EXPECT_EQ(choice->Value(), 1);
    // Turning off the selected option empties the choice. The index then reads 0, the same as for
    // the first option, so only GetEmpty tells the two apart.
    choice->GetItems(1)->SetValue(false);
    EXPECT_EQ(Selection(choice), QStringLiteral("..."));
    EXPECT_TRUE(choice->GetEmpty());
    EXPECT_EQ(choice->Value(), 0);
    EXPECT_EQ(choice->GetItems(3), nullptr);
    EXPECT_EQ(choice->GetItems(-1), nullptr);
}

TEST(ChoiceBoxes, IndexBeyondTheOptionsSelectsNothing) {
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    choice->SetValue(5);
    // The index is stored as given, even though no option matches it; IsEmptyItems reports the
    // state of the options.
    EXPECT_EQ(choice->Value(), 5);
    EXPECT_EQ(Selection(choice), QStringLiteral("..."));
    EXPECT_TRUE(choice->IsEmptyItems());
}

TEST(ChoiceBoxes, SetLikeChoiceKeepsSeveralOptions) {
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    // In this mode options no longer exclude each other, and the choice is empty once both have
    // been turned off.
    choice->SetIsSet(true);
    choice->GetItems(0)->SetValue(true);
    choice->GetItems(2)->SetValue(true);
    EXPECT_EQ(Selection(choice), QStringLiteral("x.x"));
    EXPECT_FALSE(choice->GetEmpty());
    choice->GetItems(0)->SetValue(false);
    choice->GetItems(2)->SetValue(false);
    EXPECT_TRUE(choice->GetEmpty());
    EXPECT_EQ(choice->Value(), 0);
}

TEST(ChoiceBoxes, TypedIndexText) {
    // The flags tell two failures apart: text that is no number, and a number too large to read.
    // Both leave the value at 0. 300 raises neither, giving 300 - 256 = 44 although there are
    // three options.
    const struct {
        const char* Text;
        int Value;
        bool BadFormat;
        bool OutOfRange;
    } cases[] = {
        {"1", 1, false, false},
        {"300", 44, false, false}, // the low byte of the typed number
        {"x", 0, true, false},
        {"99999999999", 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new tree for each case keeps flags and values from carrying over to the next.
        TBoxTree tree;
        auto* choice = tree->Add<TThree>();
        choice->SetAsText(QString::fromUtf8(c.Text));
        EXPECT_EQ(choice->Value(), c.Value);
        EXPECT_EQ(choice->AddErrorBadFormat(), c.BadFormat);
        EXPECT_EQ(choice->AddErrorOutOfRange(), c.OutOfRange);
    }
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    choice->SetValue(1);
    const QString id = QString::number(choice->ID());
    // The text form starts with the node's own number, so the expected prefix is built from ID at
    // run time.
    EXPECT_TRUE(choice->GetAsText().startsWith(id + QStringLiteral("=1\r\n")));
    choice->SetAsText(QString());
    EXPECT_TRUE(choice->GetEmpty());
    EXPECT_EQ(Selection(choice), QStringLiteral("..."));
}

TEST(ChoiceBoxes, ComputedWritesIntoALockedChoiceAreReported) {
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    choice->SetValue(0);
    choice->SetCalcLockByUser(true);
    // The write counts as computed, so the user's lock wins: index 0 stays, and the rejected 2
    // leaves a mismatch flag and a message.
    tree->RunInCalculation([&] { choice->SetValue(2); });
    EXPECT_EQ(choice->Value(), 0);
    EXPECT_EQ(Selection(choice), QStringLiteral("x.."));
    EXPECT_TRUE(choice->AddErrorValueNotEqual());
    EXPECT_GT(choice->ErrorCount(), 0);

    // The lock also holds for writes through an option. The mismatch is then reported on that
    // option, but its text names the number of the whole choice.
    tree->RunInCalculation([&] { choice->GetItems(1)->SetValue(true); });
    EXPECT_EQ(Selection(choice), QStringLiteral("x.."));
    EXPECT_TRUE(choice->GetItems(1)->AddErrorValueNotEqual());
    EXPECT_TRUE(HasMessage(choice->GetItems(1),
                           QStringLiteral("W poz. ") + choice->NumerPola() +
                               QStringLiteral(" wartość jest niezgodna z obliczoną."),
                           errHigh));
}

TEST(ChoiceBoxes, FlagsAreSharedWithTheOptions) {
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    // A computed write marks the choice as a result field, and every option reports the same.
    tree->RunInCalculation([&] { choice->SetValue(1); });
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(choice->GetItems(i)->GetIsResultField());
    // Clearing the flag on one option clears it for the choice and the sibling options as well.
    choice->GetItems(2)->SetIsResultField(false);
    EXPECT_FALSE(choice->GetIsResultField());
    EXPECT_FALSE(choice->GetItems(0)->GetIsResultField());
    choice->SetInitialValueAndSetLastUpdateToUndef();
    EXPECT_TRUE(choice->GetItems(0)->GetIsInitialValue());
}

TEST(ChoiceBoxes, IndexZeroHoldsNoUserData) {
    TBoxTree tree;
    auto* choice = tree->Add<TThree>();
    choice->SetValue(0);
    EXPECT_TRUE(choice->GetItems(0)->Value());
    // Option 0 is really selected here, yet it counts as no user data; index 1 does count.
    EXPECT_TRUE(choice->BrakDanychUzytkownika());
    choice->SetValue(1);
    EXPECT_FALSE(choice->BrakDanychUzytkownika());
}

TEST(ChoiceBoxes, XmlValueAndMainOrAnnexChoice) {
    TBoxTree tree;
    auto* choice = tree->Add<TEnumGlownyZalacznik>();
    ASSERT_EQ(choice->EnumCount(), 2);
    EXPECT_EQ(choice->GetItems(0), choice->Glowny);
    EXPECT_EQ(choice->GetItems(1), choice->Zalacznik);
    choice->SetValue(1);
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("node1");
    choice->SaveValue(element);
    EXPECT_STREQ(element.attribute("value").value(), "1");
    // Loading goes into a second tree, so the value can only have come from the XML element.
    TBoxTree other;
    auto* copy = other->Add<TEnumGlownyZalacznik>();
    copy->LoadFromNode(element);
    EXPECT_EQ(copy->Value(), 1);
    EXPECT_TRUE(copy->Zalacznik->Value());
    // An empty attribute stands for an empty choice, so loading it must also turn off the option
    // selected before.
    element.attribute("value") = "";
    copy->LoadFromNode(element);
    EXPECT_TRUE(copy->GetEmpty());
    EXPECT_FALSE(copy->Zalacznik->Value());
}
