/*
 * Checks the text boxes and the yes/no boxes: what typed text does to them, how they pass through
 * XML, and what happens when a calculation writes to a box the user has locked. The XML tests load
 * into a second tree, so the saved node is the only link between the two boxes. The lock tests
 * write inside RunInCalculation, since the lock is there to hold back computed writes.
 */
#include "calc/framework/text_boxes.h"

#include "box_fixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

TEST(TextBoxes, BlankTextEmptiesOtherTextIsKeptAsTyped) {
    TBoxTree tree;
    auto* box = tree->Add<TPFTekst>();
    box->SetAsText(QStringLiteral(" Kowalski "));
    EXPECT_EQ(box->Value(), QStringLiteral(" Kowalski "));
    EXPECT_FALSE(box->GetEmpty());
    EXPECT_EQ(box->GetAsText(), QString::number(box->ID()) + QStringLiteral("= Kowalski "));
    box->SetAsText(QStringLiteral("  \t "));
    EXPECT_TRUE(box->GetEmpty());
    EXPECT_TRUE(box->Value().isEmpty());
    // An emptied box gives an invalid variant and not an empty string, so a reader of variants can
    // tell that there is no value.
    EXPECT_FALSE(box->GetAsVariant().isValid());
    EXPECT_EQ(TPFTekst::RemoveDashes(QStringLiteral("123-456-32-18")), QStringLiteral("1234563218"));
    EXPECT_EQ(TPFTekst::RemoveSpaces(QStringLiteral("12 34")), QStringLiteral("1234"));
}

TEST(TextBoxes, MaximumLength) {
    TBoxTree tree;
    auto* limited = tree->Add<TPFTekst240>();
    auto* plain = tree->Add<TPFTekst>();
    auto* note = tree->Add<TPFTekst3500>();
    // The first text is one character past its limit of 240 and the last sits exactly on its limit
    // of 3500, which is still allowed. The plain box takes 5000 characters without a message.
    limited->SetValue(QString(241, u'a'));
    plain->SetValue(QString(5000, u'a'));
    note->SetValue(QString(3500, u'a'));
    tree->Check();
    EXPECT_TRUE(HasMessage(limited,
                           QStringLiteral("W poz. ") + limited->NumerPola() +
                               QStringLiteral(" tekst jest zbyt długi. Maksymalna długość tekstu to 240 zn."),
                           errLow));
    EXPECT_TRUE(MessageTexts(plain).isEmpty());
    EXPECT_TRUE(MessageTexts(note).isEmpty());
}

TEST(TextBoxes, LineBreaksSurviveXml) {
    TBoxTree tree;
    auto* box = tree->Add<TPFTekst>();
    box->SetValue(QStringLiteral("pierwsza\r\ndruga"));
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("node1");
    box->SaveValue(element);
    // XML parsers may normalise raw line breaks in an attribute, so the pair \r\n is stored as the
    // single character U+02D9 and turned back into \r\n on loading.
    EXPECT_EQ(QString::fromUtf8(element.attribute("value").value()), QStringLiteral("pierwsza\u02D9druga"));
    TBoxTree other;
    auto* copy = other->Add<TPFTekst>();
    copy->LoadFromNode(element);
    EXPECT_EQ(copy->Value(), QStringLiteral("pierwsza\r\ndruga"));
}

TEST(YesNoBoxes, TextTicksOnlyOnOne) {
    const struct {
        const char* Text;
        bool Ticked;
    } cases[] = {{"1", true}, {"true", false}, {"0", false}, {"2", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TBoxTree tree;
        auto* box = tree->Add<TPFLogiczne>();
        // Ticking the box first makes each unticked case prove that the text itself cleared it.
        box->SetAsText(QStringLiteral("1"));
        box->SetAsText(QString::fromUtf8(c.Text));
        EXPECT_EQ(box->Value(), c.Ticked);
        EXPECT_EQ(box->GetEmpty(), !c.Ticked);
    }
}

TEST(YesNoBoxes, XmlOfTickedAndUnticked) {
    const struct {
        bool Ticked;
        const char* Value;
    } cases[] = {{true, "true"}, {false, ""}};
    for (const auto& c : cases) {
        TBoxTree tree;
        auto* box = tree->Add<TPFLogiczne>();
        box->SetValue(c.Ticked);
        pugi::xml_document doc;
        pugi::xml_node element = doc.append_child("node1");
        box->SaveValue(element);
        EXPECT_STREQ(element.attribute("value").value(), c.Value);
        TBoxTree other;
        auto* copy = other->Add<TPFLogiczne>();
        copy->LoadFromNode(element);
        EXPECT_EQ(copy->Value(), c.Ticked);
        EXPECT_EQ(copy->GetEmpty(), !c.Ticked);
    }
    // Damaged marks leave the box unticked and flagged.
    pugi::xml_document doc;
    pugi::xml_node element = doc.append_child("node1");
    element.append_attribute("value") = "tak";
    TBoxTree tree;
    auto* box = tree->Add<TPFLogiczne>();
    box->LoadFromNode(element);
    EXPECT_FALSE(box->Value());
    EXPECT_TRUE(box->AddErrorBadFormat());
    // A stored mark is read more widely than typed text: the number 5 ticks the box here, while a
    // typed "2" leaves it unticked in the test above.
    element.attribute("value") = "5";
    box->LoadFromNode(element);
    EXPECT_TRUE(box->Value());
}

TEST(YesNoBoxes, LockedBoxKeepsItsStateAndReportsTheSelection) {
    TBoxTree tree;
    auto* box = tree->Add<TPFLogiczne>();
    box->SetCalcLockByUser(true);
    tree->RunInCalculation([&] { box->SetValue(true); });
    EXPECT_FALSE(box->Value());
    EXPECT_TRUE(box->GetIsResultField());
    // No Check is called before this: the message already stands once the held-back write is over.
    EXPECT_TRUE(HasMessage(box,
                           QStringLiteral("W poz. ") + box->NumerPola() +
                               QStringLiteral(" wartość jest niezgodna z proponowaną przez program."),
                           errHigh));
    // Without the value-not-equal message nothing is added.
    box->SetValueNotEqualMessageEnabled(false);
    // The list must be empty, so the message left by the first attempt has to be gone as well as
    // no new one added.
    tree->RunInCalculation([&] { box->SetValue(true); });
    EXPECT_TRUE(MessageTexts(box).isEmpty());
}

TEST(YesNoBoxes, ComputedEmptyingOfALockedBoxIsHeld) {
    TBoxTree tree;
    auto* box = tree->Add<TPFLogiczne>();
    box->SetValue(true);
    box->SetCalcLockByUser(true);
    // Emptying a ticked box changes its value, so the lock holds it back like any computed write
    // and the difference is flagged.
    tree->RunInCalculation([&] { box->SetEmpty(true); });
    EXPECT_TRUE(box->Value());
    EXPECT_TRUE(box->AddErrorValueNotEqual());
    box->SetCalcLockByUser(false);
    // With the lock lifted the same call goes through, which shows that nothing but the lock held
    // it before.
    tree->RunInCalculation([&] { box->SetEmpty(true); });
    EXPECT_FALSE(box->Value());
}
