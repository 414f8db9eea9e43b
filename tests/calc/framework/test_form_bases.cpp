/*
 * Exercises the base classes of forms, annexes, form lists and sets, together with the registry
 * that creates forms by name. The tests build small trees under a set that owns a settlement kind
 * and a list, and nodes find their person, main form or settlement kind through their ancestors.
 * Where a node is created therefore matters as much as its arguments. The registry is shared by
 * the whole process, so the test that fills it also empties it.
 */
#include "base/exception.h"
#include "calc/framework/form_bases.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

class TItemList : public TFormulDataList {
public:
    using TFormulDataList::TFormulDataList;
    // The form is created as a child of the list and then entered as an item, so ChildCount and
    // Count grow together.
    TFormularz* AddForm() {
        return static_cast<TFormularz*>(TFormulDataList::AddItem(CreateObj<TFormularz>(this)));
    }
};

class TKindSet : public TCustomZestawFormularzy {
public:
    TKindSet() : TCustomZestawFormularzy(QStringLiteral("zestaw")) {}
    // Filled by InitializeChilds, which must run after construction: this initialiser would
    // otherwise reset the pointer to null.
    TItemList* List = nullptr;

protected:
    void InitializeChilds() override {
        // The description test sets the settlement kind on this node, so it has to exist before
        // any form is described.
        FRodzajRozliczenia = CreateObj<TCustomRodzajRozliczenia>(this);
        List = CreateObj<TItemList>(this);
    }
};

class TPersonForm : public TCustomFormularzKogoData {
public:
    using TCustomFormularzKogoData::TCustomFormularzKogoData;
};

// Records what its annex rebuild could see of the element it is loaded from.
class TLoadingForm : public TCustomFormularzKogoData {
public:
    using TCustomFormularzKogoData::TCustomFormularzKogoData;
    QString SeenElement;

protected:
    void InitializeChilds() override { CreateObj<TFormulKogoData>(this); }
    // Captures the element's name at the moment of the rebuild; a null node would give an empty
    // string.
    void RecreateZalaczniki() override { SeenElement = QString::fromUtf8(LoadingNode().name()); }
};

class TPersonAnnex : public TCustomZalacznikKogoData {
public:
    using TCustomZalacznikKogoData::TCustomZalacznikKogoData;
};

struct TKindTree {
    TKindSet* Set = TFormNode::CreateObj<TKindSet>();
    // Freeing the root is the only cleanup, so tests never delete the nodes they create below it.
    ~TKindTree() { Set->Free(); }
};

} // namespace

TEST(FormBases, ListAddRemoveAndEnabledItems) {
    TKindTree tree;
    TItemList* list = tree.Set->List;
    for (int i = 0; i < 3; ++i)
        list->AddForm();
    // Finishes pending work first, so that the GetToCalculate checks below can show that a failed
    // removal requests no new calculation.
    tree.Set->GlobalSettings()->PerformCalculations();
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->ChildCount(), 3);

    EXPECT_FALSE(list->RemoveItem(-1));
    EXPECT_FALSE(list->GetToCalculate());
    EXPECT_FALSE(list->RemoveItem(5)); // past the end: nothing removed, nothing changed
    EXPECT_EQ(list->GetCountWithoutCalcInvok(), 3);
    EXPECT_FALSE(list->GetToCalculate());

    // The pointer is taken before the removal: this item moves from index 1 to index 0 when the
    // first one goes.
    TFormNode* second = list->GetItem(1);
    EXPECT_EQ(list->IndexOf(second), 1);
    EXPECT_TRUE(list->RemoveItem(0));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ChildCount(), 2);
    EXPECT_EQ(list->ItemIndex(second), 0);

    // Disabled items still count as items, but CountEnabled, First and Last skip them. With all of
    // them disabled, First and Last return null.
    for (int i = 0; i < list->Count(); ++i)
        list->GetItem(i)->SetEnabled(false);
    EXPECT_GT(list->Count(), 0);
    EXPECT_EQ(list->CountEnabled(), 0);
    EXPECT_EQ(list->First(), nullptr);
    EXPECT_EQ(list->Last(), nullptr);
    list->GetItem(0)->SetEnabled(true);
    EXPECT_EQ(list->First(), list->GetItem(0));
}

TEST(FormBases, BaseListHasNoAdder) {
    TKindTree tree;
    // The base list cannot know which form to create, so adding without an argument throws.
    // TItemList adds through AddForm instead.
    EXPECT_THROW(tree.Set->List->AddItem(), ERycoError);
}

TEST(FormBases, PersonComesFromTheNearestPersonBoundAncestor) {
    TKindTree tree;
    auto* spouseForm = TFormNode::CreateObj<TPersonForm>(tree.Set, kdMal, QStringLiteral("PIT-37"));
    // No person is passed, so the group takes kdMal from the form above it, and Malzonek gives the
    // other person of the couple, kdPod.
    auto* group = TFormNode::CreateObj<TFormulKogoData>(spouseForm);
    EXPECT_EQ(group->KogoDane(), kdMal);
    EXPECT_EQ(group->Malzonek(), kdPod);
    auto* annex = TFormNode::CreateObj<TPersonAnnex>(spouseForm);
    EXPECT_EQ(annex->KogoDane(), kdMal);
    EXPECT_EQ(annex->GetKogoForm(), kdMal);
    // The annex finds its main form through its parent, and the form in turn reports that it has
    // child forms.
    EXPECT_EQ(annex->FormularzGlowny(), spouseForm);
    EXPECT_TRUE(spouseForm->GetIsChildFormsExists());

    // Written as try and catch, because the message text is checked as well as the type. Neither
    // the list nor the set above it is bound to a person, so the search fails.
    try {
        TFormNode::CreateObj<TFormulKogoData>(tree.Set->List);
        FAIL() << "no person-bound ancestor";
    } catch (const ERycoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nie odnaleziono obiektu przeznaczenie IKogoDane"));
    }
    EXPECT_EQ(tree.Set->List->ChildCount(), 0); // the refused node left its parent
}

TEST(FormBases, AnnexRebuildStillSeesTheLoadedElement) {
    TKindTree tree;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<node7><node8/><node9/></node7>"));
    // The element is passed as pugixml's raw handle, which stays valid only while doc lives.
    auto* form = TFormNode::CreateObj<TLoadingForm>(tree.Set, kdPod, QStringLiteral("PIT-37"), true,
                                                    doc.first_child().internal_object());
    EXPECT_EQ(form->SeenElement, QStringLiteral("node7"));
    // This also matters for teardown: doc is declared after tree and so is destroyed before the
    // form is freed.
    EXPECT_FALSE(form->LoadingNode()); // released once the form is built
}

TEST(FormBases, DescriptionNamesTheSpouseInSpouseSettlements) {
    // The suffix needs both a settlement of kind 2 or 3 and a known person. Kind 2 with kdPod
    // gives spouse A and with kdMal spouse B, while kind 3 with kdUndef gives none.
    const struct {
        int Kind;
        TKogoDane Kogo;
        const char* Suffix;
    } cases[] = {
        {0, kdMal, ""},
        {1, kdPod, ""},
        {2, kdPod, " (podatnik: współmałżonek A)"},
        {2, kdMal, " (podatnik: współmałżonek B)"},
        {3, kdMal, " (podatnik: współmałżonek B)"},
        {3, kdUndef, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        TKindTree tree;
        // The kind is set on the set's own node, which both the form and the annex below it go by.
        tree.Set->RodzajRozliczenia()->SetValue(uint8_t(c.Kind));
        auto* form = TFormNode::CreateObj<TPersonForm>(tree.Set, c.Kogo, QStringLiteral("PIT-37"));
        auto* annex = TFormNode::CreateObj<TPersonAnnex>(form, c.Kogo, QStringLiteral("PIT/O"));
        EXPECT_EQ(form->Description(), QStringLiteral("PIT-37") + QString::fromUtf8(c.Suffix));
        EXPECT_EQ(annex->Description(), QStringLiteral("PIT/O") + QString::fromUtf8(c.Suffix));
    }
}

TEST(FormBases, PersonWords) {
    // Genitive and accusative share one form, as do locative and vocative, so these rows would not
    // reveal a mix-up within either pair.
    const struct {
        TDeklinacja Case;
        const char* Taxpayer;
        const char* Spouse;
    } cases[] = {
        {dekMianKtoCo, "podatnik", "małżonek"},
        {dekDopKogoCzego, "podatnika", "małżonka"},
        {dekCelKomuCzemu, "podatnikowi", "małżonkowi"},
        {dekBierKogoCo, "podatnika", "małżonka"},
        {dekNarzZKimZCzym, "podatnikiem", "małżonkiem"},
        {dekMiejOKimOCzym, "podatniku", "małżonku"},
        {dekWolacz, "podatniku", "małżonku"},
    };
    TKindTree tree;
    auto* taxpayer = TFormNode::CreateObj<TFormulKogoData>(tree.Set, kdPod, true);
    auto* spouse = TFormNode::CreateObj<TFormulKogoData>(tree.Set, kdMal, false);
    for (const auto& c : cases) {
        EXPECT_EQ(taxpayer->PodatnikCaption(c.Case), QString::fromUtf8(c.Taxpayer));
        EXPECT_EQ(spouse->PodatnikCaption(c.Case), QString::fromUtf8(c.Spouse));
    }
}

TEST(FormBases, FormFlagsAndDefaults) {
    TKindTree tree;
    EXPECT_FALSE(tree.Set->GetAsystentAktywny());
    EXPECT_FALSE(tree.Set->GetKomunikatyDanychIdentyfikacyjnychAktywne());
    // Switched on before the form is created, because the form's CreatedByAsystent is expected to
    // reflect it.
    tree.Set->GlobalSettings()->SetAsystentControl(true);
    auto* form = TFormNode::CreateObj<TFormularz>(tree.Set->List, QStringLiteral("PIT-28"));
    EXPECT_TRUE(form->CreatedByAsystent());
    EXPECT_TRUE(form->HasRegisterChanges());
    EXPECT_EQ(form->Description(), QStringLiteral("PIT-28"));
    EXPECT_FALSE(form->IsKorekta());
    // A plain form is bound to no person, and asking for one gives kdUndef instead of an
    // exception.
    EXPECT_EQ(form->GetKogoForm(), kdUndef);
    EXPECT_FALSE(form->GetIsChildFormsExists());
    form->SetUPOData(QStringLiteral("<UPO/>"));
    EXPECT_EQ(form->UPOData(), QStringLiteral("<UPO/>"));
}

TEST(FormBases, ObjectListFindsByNumber) {
    TKindTree tree;
    TCustomObjectList list;
    std::vector<TFormNode*> nodes;
    for (int i = 0; i < 12; ++i)
        nodes.push_back(TFormNode::CreateObj<TFormNode>(tree.Set->List));
    // Numbers with more digits first, so that the tenth node's number text sorts before them.
    for (int i = 11; i >= 0; --i)
        EXPECT_EQ(list.Add(nodes[size_t(i)]), 11 - i);
    // A node already in the list is refused with -1, and the count stays at 12.
    EXPECT_EQ(list.Add(nodes[3]), -1);
    EXPECT_EQ(list.Count(), 12);
    int at = -1;
    // Find takes the node's number as text and writes the position to at, which is then used to
    // fetch the same node.
    ASSERT_TRUE(list.Find(QString::number(nodes[9]->ID()), at));
    EXPECT_EQ(list.GetItems(at), nodes[9]);
    EXPECT_FALSE(list.Find(QStringLiteral("99999"), at));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(FormBases, RegistryCreatesFormsByClassName) {
    // Registration binds a name to a type, so Create can build a form from text alone.
    RegisterFormClass<TPersonForm>(QStringLiteral("TPersonForm"));
    RegisterFormClass<TFormularz>(QStringLiteral("TFormularz"));
    TKindTree tree;
    EXPECT_TRUE(TFormRegistry::IsRegistered(QStringLiteral("TPersonForm")));
    // Create returns a base pointer, so the cast proves that the registered class was built. The
    // person passed along reaches the form.
    auto* form =
        dynamic_cast<TPersonForm*>(TFormRegistry::Create(QStringLiteral("TPersonForm"), tree.Set, kdMal));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->KogoDane(), kdMal);
    EXPECT_NE(TFormRegistry::Create(QStringLiteral("TFormularz"), tree.Set), nullptr);
    // An unknown name gives null instead of throwing, so callers have to test the result.
    EXPECT_EQ(TFormRegistry::Create(QStringLiteral("TNieMa"), tree.Set), nullptr);
    // The entries would outlive this test, so they are removed by hand.
    TFormRegistry::Unregister(QStringLiteral("TPersonForm"));
    TFormRegistry::Unregister(QStringLiteral("TFormularz"));
    EXPECT_FALSE(TFormRegistry::IsRegistered(QStringLiteral("TPersonForm")));
}
