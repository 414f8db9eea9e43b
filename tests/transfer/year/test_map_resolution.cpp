// Every map row of the year, run on every form and annex the facade makes, binds exactly one model node, and
// where a form holds the box in a field of the row's name it is that field's node, the one its rules read.

#include "calc/y2022/fieldmaps/field_map_table.h"
#include "calc/y2022/pit28/pit28.h"
#include "map_rows_fixture.h"
#include "transfer/year/field_map_family.h"
#include "transfer/year/year_wrappers.h"
#include "year_fixture.h"

#include <QHash>
#include <QSet>

namespace map_resolution_test {

using map_rows_fixture::F;

// Grows one annex of every kind (for both persons where the list is per person) below the wrapper, and
// the annexes of those in turn.
void GrowAnnexes(TDataTransferForm_* pForm, QSet<TDataTransferForm_*>& pSeen) {
    if (!pForm || pSeen.contains(pForm)) return;
    pSeen.insert(pForm);
    std::vector<std::pair<TRyco_2022, bool>> kinds;
    for (const TAnnexList& list : pForm->AnnexLists())
        kinds.emplace_back(list.Kind, list.PerPerson);
    for (const auto& [kind, perPerson] : kinds)
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            if (kogo == kogo_malzonka && !perPerson) continue;
            GrowAnnexes(pForm->GetAnnex(kind, kogo, 0, true), pSeen);
        }
}

TDataTransferForm_* Wrapper(const TIntfPtr<IDataTransferForm>& p) {
    return p ? dynamic_cast<TDataTransferForm_*>(p.Get()) : nullptr;
}

TEST(MapResolution, EveryRowOfEveryFormOfTheYearBindsExactlyOneNode) {
    QHash<QString, int> rowsRun;
    QStringList unbound;
    SetFieldMapRowObserver(
        [&](const TFieldMap& pMap, const TFieldMapRow& pRow, TFormNode* pNode, const QString& pError) {
            ++rowsRun[pMap.Name];
            if (!pNode) unbound << pMap.Name + u' ' + pRow.Symbol + QStringLiteral(": ") + pError;
        });
    std::vector<TIntfPtr<IDataTransferSet>> sets;
    for (uint8_t kind : {rrMalzonkowRazem, rrMalzonkowOsobno}) {
        TIntfPtr<IDataTransferSet> set = NowyZestaw(kind);
        ASSERT_TRUE(set);
        QSet<TDataTransferForm_*> seen;
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            std::vector<TIntfPtr<IDataTransferForm>> forms;
            for (TRodzajPowiazan r : {rp_PIT36, rp_PIT37, rp_PIT36S}) {
                // Each variant on a set of its own: one person holds one scale return.
                TIntfPtr<IDataTransferSet> own = NowyZestaw(kind);
                TIntfPtr<IDataTransferForm> form = F(own->GetPITSkala(kogo, true, r));
                QSet<TDataTransferForm_*> ownSeen;
                GrowAnnexes(Wrapper(form), ownSeen);
                sets.push_back(own);
            }
            for (bool s : {false, true}) {
                TIntfPtr<IDataTransferSet> own = NowyZestaw(kind);
                QSet<TDataTransferForm_*> ownSeen;
                GrowAnnexes(Wrapper(F(s ? own->GetPIT36LS(kogo, true) : own->GetPIT36L(kogo, true))),
                            ownSeen);
                TIntfPtr<IDataTransferSet> own28 = NowyZestaw(kind);
                GrowAnnexes(Wrapper(F(s ? own28->GetPIT28S(kogo, true) : own28->GetPIT28(kogo, true))),
                            ownSeen);
                sets.push_back(own);
                sets.push_back(own28);
            }
            forms.push_back(F(set->GetPIT38(kogo, true)));
            forms.push_back(F(set->GetPIT39(kogo, true)));
            forms.push_back(F(set->GetPIT16A(kogo, true)));
            forms.push_back(F(set->GetDSF1(kogo, 0, true)));
            forms.push_back(F(set->GetAPAP(kogo, 0, true)));
            forms.push_back(F(set->GetPITCFC(kogo, 0, true)));
            forms.push_back(F(set->GetZAP3(kogo, true)));
            forms.push_back(F(set->GetNIP7(kogo, true)));
            forms.push_back(F(set->GetPITCSR(kogo, true)));
            forms.push_back(F(set->GetPITRB(kogo, true)));
            forms.push_back(F(set->GetPITDZ(kogo, true)));
            forms.push_back(F(set->GetPITOP(kogo, 0, true)));
            forms.push_back(F(set->GetPIT11_28(kogo, 0, true)));
            forms.push_back(F(set->GetPIT11_29(kogo, 0, true)));
            forms.push_back(F(set->GetPITR_21(kogo, 0, true)));
            forms.push_back(F(set->GetPIT40A11A(kogo, 0, true)));
            forms.push_back(F(set->GetPIT8C(kogo, 0, true)));
            for (const TIntfPtr<IDataTransferForm>& form : forms)
                GrowAnnexes(Wrapper(form), seen);
        }
        sets.push_back(set);
    }
    SetFieldMapRowObserver(nullptr);

    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    for (const QString& name : TFieldMapCatalog::Year2022().MapNames())
        EXPECT_GT(rowsRun.value(name), 0) << name.toStdString();
}

TEST(MapResolution, APathSegmentIsTheParentsFieldOfThatName) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrPodatnika);
    TIntfPtr<IDataTransferForm> form = F(set->GetPIT28(kogo_podatnika, true));
    auto* pit28 =
        dynamic_cast<Ex2022::uPIT28::TPIT28*>(dynamic_cast<TDataTransferForm*>(form.Get())->Formularz());
    ASSERT_NE(pit28, nullptr);
    // The class is created twice; the field names the second creation, the first keeps its own field.
    ASSERT_NE(pit28->PIT28_PrzychDG150, pit28->PIT28_PrzychDG150_21);
    EXPECT_EQ(ResolveFieldMapPath(pit28, QStringLiteral("PIT28_PrzychDG150")), pit28->PIT28_PrzychDG150);
    EXPECT_EQ(ResolveFieldMapPath(pit28, QStringLiteral("PIT28_PrzychDG150_21")),
              pit28->PIT28_PrzychDG150_21);
    TFormNode* sub = ResolveFieldMapPath(pit28, QStringLiteral("PIT28_PrzychDG150.PIT28_pp3PrzychDG150"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Parent(), pit28->PIT28_PrzychDG150);
    EXPECT_EQ(map_rows_fixture::Box(form->FindItem(32)), pit28->PIT28_PrzychDG150);
    // Without the field, a class reached twice binds nothing and says why.
    QString error;
    EXPECT_EQ(ResolveFieldMapPath(pit28, QStringLiteral("PIT28_pp3PrzychDG150"), &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("więcej niż jeden węzeł"))) << error.toStdString();
}

// The places a map's rows found on its first form are followed on the later forms of that kind: each form,
// of either person and in any order, still gets the boxes of its own model that a search there finds.
TEST(MapResolution, LaterFormsOfAKindBindTheBoxesASearchOnTheirOwnModelFinds) {
    struct TSeen {
        QString Map, Path;
        TFormNode* Node;
    };
    std::vector<TSeen> seen;
    SetFieldMapRowObserver(
        [&](const TFieldMap& pMap, const TFieldMapRow& pRow, TFormNode* pNode, const QString&) {
            if (!pRow.PathInOwner) seen.push_back({pMap.Name, pRow.PathParts.join(u'.'), pNode});
        });
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    ASSERT_TRUE(pit36);
    int checked = 0;
    const auto check = [&](const TIntfPtr<IDataTransferForm>& pForm, const char* pWhat) {
        auto* wrapper = pForm ? dynamic_cast<TDataTransferForm*>(pForm.Get()) : nullptr;
        ASSERT_TRUE(wrapper && wrapper->Formularz()) << pWhat;
        for (const TSeen& s : seen) {
            EXPECT_EQ(s.Node, ResolveFieldMapPath(wrapper->Formularz(), s.Path))
                << pWhat << ": " << s.Map.toStdString() << " " << s.Path.toStdString();
            ++checked;
        }
        seen.clear();
    };
    seen.clear();
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka, kogo_podatnika})
        for (int i = 0; i < 2; ++i)
            check(F(set->GetPIT11_29(kogo, i, true)), "PIT-11");
    for (TKogoDanePIT kogo : {kogo_malzonka, kogo_podatnika}) {
        check(F(pit36->GetDataTransferPITB(kogo, 0, true)), "PIT/B");
        check(F(pit36->GetDataTransferPITZG(kogo, 0, true)), "PIT/ZG");
        check(F(pit36->GetDataTransferPITZG(kogo, 1, true)), "PIT/ZG");
    }
    SetFieldMapRowObserver(nullptr);
    EXPECT_GT(checked, 1000);
}

} // namespace map_resolution_test
