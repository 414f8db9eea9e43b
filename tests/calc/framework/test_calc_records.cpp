/*
 * Exercises the helpers around calculation records: chains of method calls steered by records,
 * splitting a long text over two fields, text forms of small types, and finding the first filled
 * field among groups. The chain test uses a form that logs each call, and the split test uses a
 * minimal text field as the receiver of the second half. The last test combines the field search
 * with a real check pass, so the message can be read from the field it landed on.
 */
#include "calc/framework/calc_records.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

namespace {

class TTextBox : public TPoleFormularza {
public:
    using TPoleFormularza::TPoleFormularza;
    QString Text;
    QVariant GetAsVariant() override {
        BeforeRead();
        // An empty field reads as a null variant, not as an empty string; SetAsVariant treats null
        // the same way in the other direction.
        return GetIsEmptyWithoutCalculation() ? QVariant() : QVariant(Text);
    }
    void SetAsVariant(const QVariant& v) override {
        if (v.isNull()) {
            SetEmpty(true);
            return;
        }
        const QString t = v.toString();
        // The rule is told whether the text differs and gets the assignment as a callback, so Text
        // changes only if the rule runs it.
        ApplyStoreRule(t != Text, [&] { Text = t; });
    }
    void ClearValue() override { Text.clear(); }
};

// Each method logs its letter, so Trace shows the exact path. A and D return bool and can steer a
// True or False record; the others return nothing.
class TChainForm : public TFormNode {
public:
    using TFormNode::TFormNode;
    bool AResult = true;
    QStringList Trace;
    bool A() {
        Trace << "A";
        return AResult;
    }
    void B() { Trace << "B"; }
    bool D() {
        Trace << "D";
        return false;
    }
    void E() { Trace << "E"; }
    void F() { Trace << "F"; }
};

} // namespace

TEST(CalcRecords, ChainsFollowTheFirstMatchingRecord) {
    TTreeHolder tree;
    auto* f = TFormNode::CreateObj<TChainForm>(tree.Set);
    // With A returning true the path is A, then B through the True record, then E. No record
    // starts at E, so the chain stops there.
    const std::vector<TCM> chain{C(f, &TChainForm::A, &TChainForm::B, TCT::True),
                                 C(f, &TChainForm::A, &TChainForm::D, TCT::False),
                                 C(f, &TChainForm::B, &TChainForm::E), C(f, &TChainForm::B, &TChainForm::F)};
    f->EAExecute(chain);
    EXPECT_EQ(f->Trace, (QStringList{"A", "B", "E"})); // the second record for B is never chosen
    f->Trace.clear();
    f->AResult = false;
    f->EAExecute(chain);
    // D returns false, but no record starts at D, so its result leads nowhere.
    EXPECT_EQ(f->Trace, (QStringList{"A", "D"}));
    f->Trace.clear();
    f->EAExecute({});
    EXPECT_TRUE(f->Trace.isEmpty());
}

TEST(CalcRecords, SplitTextToTwoFields) {
    TTreeHolder tree;
    auto* second = TFormNode::CreateObj<TTextBox>(tree.Set);
    const QString fifty =
        QStringLiteral("Urząd Skarbowy Warszawa Śródmieście ul. Długa 1234"); // 50 characters
    ASSERT_EQ(fifty.size(), 50);
    // Old content is put in first, so that the next call is seen to empty the second field.
    second->SetAsVariant(QStringLiteral("stare"));
    // The limit is not strict: 50 characters against 46 still stay whole in the first field.
    EXPECT_EQ(SplitTextToTwoFields(fifty, 46, second), fifty);
    EXPECT_TRUE(second->GetEmpty());

    const QString first = SplitTextToTwoFields(fifty, 20, second);
    EXPECT_EQ(first + u' ' + second->Text, fifty);
    // The break is sought near the middle, not at 20: the halves share 49 characters and differ by
    // at most 12, so each has between 19 and 30.
    EXPECT_LE(std::abs(first.size() - second->Text.size()), 12);

    const QString commas = QStringLiteral("Kowalski,Nowak,Wiśniewski, Wójcik,Kamiński,Lewandowski");
    const QString line1 = SplitTextToTwoFields(commas, 20, second);
    EXPECT_TRUE(line1.contains(u','));
    // Spaces are left out of the comparison, because a break after a comma need not have had a
    // space there.
    EXPECT_EQ(QString(line1 + u' ' + second->Text).remove(u' '), QString(commas).remove(u' '));

    // With no space or comma to break at, the first field stays empty and the whole word moves to
    // the second.
    EXPECT_EQ(SplitTextToTwoFields(QStringLiteral("Konstantynopolitańczykowianeczka"), 10, second),
              QString());
    EXPECT_EQ(second->Text, QStringLiteral("Konstantynopolitańczykowianeczka"));
    EXPECT_EQ(SplitTextToTwoFields(QStringLiteral("   "), 10, second), QStringLiteral("   "));
}

TEST(CalcRecords, TextForms) {
    EXPECT_EQ(KogoDaneToStr(kdMal), QStringLiteral("kdMal"));
    EXPECT_EQ(StrToKogoDane(QStringLiteral("kdPod")), kdPod);
    // Matching is case-sensitive, and unknown text gives kdUndef instead of an error.
    EXPECT_EQ(StrToKogoDane(QStringLiteral("KDPOD")), kdUndef);
    EXPECT_EQ(BoolToText(false), QStringLiteral("false"));
}

TEST(CalcRecords, FirstFilledFieldGetsTheMessageWithAllNumbers) {
    TTreeHolder tree;
    auto* a = tree->Box(QStringLiteral("A"));
    auto* b = tree->Box(QStringLiteral("B"));
    auto* c = tree->Box(QStringLiteral("C"));
    auto* group = TFormNode::CreateObj<TFormNode>(tree.Set);
    b->Set(1);
    c->Set(2);
    QString numbers;
    // The plain group node and the empty A are passed over, so B wins. B stands in both groups,
    // but its number is listed once.
    EXPECT_EQ(FindFirstFilledField({{group, a, b}, {c, b}}, numbers), b);
    EXPECT_EQ(numbers, b->NumerPola() + QStringLiteral(", ") + c->NumerPola());
    // The check runs on A, yet the message lands on B, the first filled field. No weight is given,
    // and it ends as errHigh.
    a->Check = [=](TTestBox*) {
        AddErrToFirstFilledField({{a, b}, {c}}, TestMsg(QStringLiteral("Wypełniono %s")));
    };
    tree->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(b->ErrorCount(), 1);
    EXPECT_EQ(b->GetErrors()->GetError(0)->GetText(), QStringLiteral("Wypełniono ") + numbers);
    EXPECT_EQ(b->GetErrors()->GetError(0)->GetWeight(), errHigh);
}
