// A form deleted through its row of the forms tree takes its amounts out of the return at once: the return
// shows what it showed before the form was added, and the settlement saved then is the one shown.
#include "fresh_check.h"

#include "ui/formview/forms_tree_item.h"

#include "calc/framework/settlement_structure.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_deleted_forms {

struct DeletedForms : FreshWindowTest {
    // Fills a PIT-11 of the active view through its boxes.
    void FillPIT11(const char* Income, const char* Advance) {
        ASSERT_NO_FATAL_FAILURE(
            TypeInto(Control(QStringLiteral("29a"), QStringLiteral("29")), QLatin1String(Income)));
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("33")), QLatin1String(Advance)));
    }
    // Sets boxes of a form as the view hands a typed value on, and lets the window follow.
    void Set(TPITFormul* F, std::initializer_list<std::pair<const char*, const char*>> Values) {
        for (const auto& [box, value] : Values) {
            ASSERT_TRUE(Box(F, QLatin1String(box))) << box;
            ASSERT_TRUE(SetItemValueFromText(Box(F, QLatin1String(box)), QLatin1String(value))) << box;
        }
        r()->Calculate();
        core()->UpdateControls();
    }
    // Deletes a form by the delete button of its row, confirming the question when one comes.
    void DeleteThroughRow(TPITFormul* F) {
        TFormulTreeViewItem* row = w->FormulTree()->GetTreeViewItemByFormul(F);
        ASSERT_TRUE(row);
        if (!F->IsNew()) AnswerNextBox(QStringLiteral("Tak"));
        const size_t before = r()->AllPITFormulList().size();
        // The tree takes no command while it lays its rows out.
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        kit::Click(row->DeleteButton()->Button());
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() < before && !w->GetLockInterface())
            << boxTexts.join(u'|').toStdString() << Diagnose() << " new " << F->IsNew() << " lock "
            << w->GetLockInterface() << " " << r()->AllPITFormulList().size();
    }
};

// A PIT-11 of two, a PIT/O and a PIT/B: each deleted through its row, the return is as it was without it.
TEST_F(DeletedForms, TheReturnLosesADeletedFormsAmountsAtOnceAndSavesWhatItShows) {
    struct TCase {
        const char* Name;
        TRyco_2022 Return;
        const char* Row; // the row of the tree's add menu, empty: an annex of the return
        TRyco_2022 Annex;
        std::initializer_list<std::pair<const char*, const char*>> Values;
    };
    const TCase cases[] = {
        {"PIT-11",
         PIT37,
         "PIT-11(29) (przychody z Polski) kolejny",
         PIT11_29,
         {{"29a", "40000"}, {"33", "3000"}}},
        {"PIT/O", PIT37, "", PITO, {{"31b", "760"}}},
        {"PIT/B", PIT36, "", PITB, {{"7a", "100000"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, c.Return));
        TPITFormul* ret = r()->AllPITFormulList().front();
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
        ASSERT_SOON_LONG(Shown() && Shown() != ret);
        ASSERT_NO_FATAL_FAILURE(FillPIT11("85000", "7000"));
        const QStringList without = FormBoxes(ret);
        TPITFormul* added = nullptr;
        if (*c.Row) {
            ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QLatin1String(c.Row)));
            added = r()->AllPITFormulList().back();
        } else {
            added = ret->AddSubFormul(cFormulSymbols()[size_t(c.Annex)].Symbol, kogo_podatnika);
            w->FormulTreeUpdate();
        }
        ASSERT_TRUE(added);
        ASSERT_NO_FATAL_FAILURE(Set(added, c.Values));
        ASSERT_NE(FormBoxes(ret), without) << "the form feeds nothing";
        ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(added));
        EXPECT_EQ(FormBoxes(ret).join(u'\n').toStdString(), without.join(u'\n').toStdString());
        EXPECT_EQ(Difference(core()).toStdString(), "");
        FreeWindows();
        TCore::Finalize();
    }
}

// Two PIT/O, the first empty, an amount typed into a relief of the second (whose totals are typed, their
// sub-boxes not in place): the first deleted through its row, the amount stays with the annex that held it,
// now the first, in the sub-box its total is made of there, and the return counts it.
TEST_F(DeletedForms, AnEarlierPITODeletedLeavesTheAmountTypedOnTheNextOne) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    TPITFormul* ret = r()->AllPITFormulList().front();
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ASSERT_SOON_LONG(Shown() && Shown() != ret);
    ASSERT_NO_FATAL_FAILURE(FillPIT11("85000", "7000"));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O")));
    TPITFormul* first = Shown();
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("PIT/O kolejny"), {},
                                               QStringLiteral("PIT/O")));
    TPITFormul* second = Shown();
    ASSERT_NE(first, second);
    const QStringList without = FormBoxes(ret);
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("31")), QStringLiteral("1000")));
    ASSERT_EQ(Value(second, QStringLiteral("31")).toStdString(), "1000");
    ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(first));
    ASSERT_TRUE(r()->HoldsFormul(second));
    EXPECT_EQ(Value(second, QStringLiteral("4")).toStdString(), "1") << "the annex's number";
    EXPECT_EQ(Value(second, QStringLiteral("31b")).toStdString(), "1000");
    EXPECT_EQ(Value(second, QStringLiteral("31")).toStdString(), "760") << "the relief within its limit";
    EXPECT_NE(FormBoxes(ret), without) << "the return without the relief";
    EXPECT_EQ(Difference(core()).toStdString(), "");
}

// The tree rebuilt while the delete question is open (the window's events run under it) takes the row the
// question came from: answered yes, the deletion goes no further, nothing is deleted and the window takes
// commands again.
TEST_F(DeletedForms, ARowRebuiltAwayUnderItsDeleteQuestionDeletesNothing) {
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ASSERT_NO_FATAL_FAILURE(FillPIT11("85000", "7000"));
    TPITFormul* slip = Shown();
    TFormulTreeViewItem* row = w->FormulTree()->GetTreeViewItemByFormul(slip);
    ASSERT_TRUE(row && !slip->IsNew());
    bool asked = false;
    WhenModal([&](QWidget* m) {
        auto* box = dynamic_cast<TMessageBoxForm*>(m);
        asked = box && box->LabelText()->text().startsWith(QStringLiteral("Usunąć wybrany formularz"));
        w->FormulTree()->UpdateTree();
        kit::PressOrClose(m, QStringLiteral("Tak"));
    });
    const size_t before = r()->AllPITFormulList().size();
    ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
    kit::Click(row->DeleteButton()->Button());
    ASSERT_SOON_LONG(asked && !w->GetLockInterface());
    QTest::qWait(50);
    EXPECT_FALSE(w->FormulTree()->DeleteItemTimer()->isActive());
    EXPECT_EQ(r()->AllPITFormulList().size(), before);
    EXPECT_TRUE(r()->HoldsFormul(slip));
    EXPECT_TRUE(w->FormulTree()->GetTreeViewItemByFormul(slip)) << "the slip has a row of its own again";
    EXPECT_EQ(Difference(core()).toStdString(), "");
}

// Every annex kind a return holds in numbered copies, from the settlement's structure: two copies, amounts
// typed into the second where the person can type them, the first deleted through its row: every amount
// stays on the second copy, in its box or, where the first copy's box is made of its sub-boxes, in its one
// amount sub-box; an amount kept over the calculation is found as the file opened anew finds it.
TEST_F(DeletedForms, EveryNumberedAnnexKeepsTheAmountsTypedOnItWhenAnEarlierCopyIsDeleted) {
    int kinds = 0, typedBoxes = 0;
    QStringList lost, afresh;
    for (TRyco_2022 kind : {PIT37, PIT36, PIT36L, PIT28, PIT38, PIT39}) {
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, kind));
        TPITFormul* ret = r()->AllPITFormulList().front();
        QStringList symbols;
        for (int i = 0; i < ret->FormulCollections().Count(); ++i)
            if (TXMLFormul* e = ret->FormulCollections().Items(i)->GetXMLFormul(); e && e->FMaxCount != 1)
                symbols << e->FType;
        for (const QString& symbol : symbols) {
            TPITFormul* first = ret->AddSubFormul(symbol, kogo_podatnika);
            TPITFormul* second = first ? ret->AddSubFormul(symbol, kogo_podatnika) : nullptr;
            w->FormulTreeUpdate();
            if (!second || second == first) {
                if (first) ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(first));
                continue;
            }
            ++kinds;
            const QString where = cFormulSymbols()[size_t(kind)].Symbol + u' ' + second->FormulName().Caption;
            // Each amount box the view lets a person type into: not a total of sub-boxes in place, not a
            // sub-box of a box whose sub-boxes are not shown.
            IDataTransferForm* form = second->DataTransferForm();
            int n = 0;
            for (int i = 0; i < form->ItemCount(); ++i) {
                TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                if (!item || (int(item->DataType()) & 0x7F) != dtt_Currency || !item->GetEnabled() ||
                    item->IsResultField() || !item->GetIsEmpty())
                    continue;
                TIntfPtr<IDataTransferItem> parent = item->GetParentItem();
                if (parent ? !second->SubFieldsIsVisible(parent->GetAnalytic())
                           : item->SubfieldCount() > 0 && second->SubFieldsIsVisible(item->GetAnalytic()))
                    continue;
                SetItemValueFromText(item.Get(), QString::number(100 + n++));
            }
            r()->Calculate();
            core()->UpdateControls();
            std::vector<std::pair<QString, QString>> typed; // analytic, value
            for (int i = 0; i < form->ItemCount(); ++i)
                if (TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                    item && item->GetValueState() == vs_user && !item->GetIsEmpty() &&
                    (int(item->DataType()) & 0x7F) == dtt_Currency)
                    typed.emplace_back(item->GetAnalytic(), GetItemValueText(item.Get()));
            ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(first)) << where.toStdString();
            ASSERT_TRUE(r()->HoldsFormul(second)) << where.toStdString();
            for (const auto& [analytic, value] : typed) {
                // The child relief of the first PIT/O is always the one its children's sections give.
                if (analytic.endsWith(QLatin1String("PITO_UlgaNaDzieci.Kwota"))) continue;
                ++typedBoxes;
                TIntfPtr<IDataTransferItem> item = second->DataTransferForm()->FindItemByAnalytic(analytic);
                bool kept = item && GetItemValueText(item.Get()) == value;
                for (int k = 0; item && !kept && k < item->SubfieldCount(); ++k)
                    if (TIntfPtr<IDataTransferItem> sub = item->GetSubField(k);
                        sub && sub.Get() != item.Get())
                        kept = GetItemValueText(sub.Get()) == value;
                if (!kept)
                    lost << where + QStringLiteral(" poz. ") + (item ? item->GetUserSymbol() : analytic) +
                                QStringLiteral(": ") + value + QStringLiteral(" -> ") +
                                (item ? GetItemValueText(item.Get()) : QString()) +
                                (item && !item->GetEnabled() ? QStringLiteral(" (off)") : QString()) +
                                (item && item->GetCalcLockByUser() ? QStringLiteral(" (lock)") : QString());
            }
            if (const QString d = Difference(core()); !d.isEmpty()) afresh << where + u'\n' + d;
            ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(second));
        }
        FreeWindows();
        TCore::Finalize();
    }
    EXPECT_GE(kinds, 8);
    EXPECT_GT(typedBoxes, 200);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << "\n" << lost.mid(0, 60).join(u'\n').toStdString();
    EXPECT_TRUE(afresh.isEmpty()) << afresh.join(u'\n').toStdString();
}

// A joint PIT-37 with a PIT-11 of each person; a second PIT-11 of the spouse with one employment ticked, or
// with art. 13 pkt 7 or pkt 9 revenue of several legal relations, deleted through its row: the marks it gave
// the spouse's cost boxes go with it, as its amounts do.
TEST_F(DeletedForms, ADeletedPIT11TakesTheCostMarksItGaveTheReturn) {
    struct Row {
        const char* What;
        std::initializer_list<std::pair<const char*, const char*>> Boxes;
        std::initializer_list<const char*> Marks; // the return's boxes the form marks
        // Whether the return's boxes come back in their states too: after art. 13 amounts the emptied
        // amount boxes keep the state of typed ones (saved so, the file opened anew agrees).
        bool States = true;
    };
    const Row rows[] = {
        {"one employment", {{"28_1", "1"}, {"29a", "10000"}, {"33", "500"}}, {"88b", "88c"}},
        {"art. 13 pkt 7",
         {{"54a", "10000"}, {"55a_5", "1"}, {"55b", "2000"}, {"55e_2", "1"}},
         {"98b"},
         false},
        {"art. 13 pkt 9",
         {{"54a", "10000"}, {"55a_7", "1"}, {"55b", "2000"}, {"55e_2", "1"}},
         {"98d"},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        ASSERT_NO_FATAL_FAILURE(Open(rrMalzonkowRazem, PIT37));
        TPITFormul* ret = r()->AllPITFormulList().front();
        TFormulCollection* pit11 =
            r()->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(PIT11_29)].Symbol);
        ASSERT_TRUE(pit11);
        TPITFormul* his = pit11->AddExternal(kogo_podatnika);
        TPITFormul* hers = pit11->AddExternal(kogo_malzonka);
        ASSERT_TRUE(his && hers);
        ASSERT_NO_FATAL_FAILURE(Set(his, {{"29a", "85000"}, {"33", "7000"}}));
        ASSERT_NO_FATAL_FAILURE(Set(hers, {{"29a", "40000"}, {"33", "3000"}}));
        w->FormulTreeUpdate();
        const QStringList without = FormBoxes(ret);
        for (const char* mark : row.Marks)
            ASSERT_EQ(Value(ret, QLatin1String(mark)).toStdString(), "") << mark;
        TPITFormul* second = pit11->AddExternal(kogo_malzonka);
        ASSERT_TRUE(second);
        ASSERT_NO_FATAL_FAILURE(Set(second, row.Boxes));
        w->FormulTreeUpdate();
        ASSERT_FALSE(Value(ret, QLatin1String(*row.Marks.begin())).isEmpty()) << "the return takes the mark";
        ASSERT_NO_FATAL_FAILURE(DeleteThroughRow(second));
        for (const char* mark : row.Marks)
            EXPECT_EQ(Value(ret, QLatin1String(mark)).toStdString(), "") << mark;
        const auto shown = [&](QStringList Boxes) {
            if (!row.States)
                Boxes.replaceInStrings(QRegularExpression(QStringLiteral(" \\[[0-9]")), QStringLiteral(" ["));
            return Boxes.join(u'\n').toStdString();
        };
        EXPECT_EQ(shown(FormBoxes(ret)), shown(without));
        EXPECT_EQ(Difference(core()).toStdString(), "");
        FreeWindows();
        TCore::Finalize();
    }
}

} // namespace test_deleted_forms
