// The set base, messages with their box references, year parameters, the analytic list, counted objects,
// freed model boxes under live items and sets built on two threads.

#include "transfer_fixture.h"

#include "base/exception.h"
#include "calc/framework/node_xml.h"
#include "transfer/data_transfer_params.h"
#include "transfer/global_analytic_list.h"

#include <QThread>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <set>

namespace {
// The caller owns the returned error: the tests either keep it in a unique_ptr or hand it to a
// node's error list.
TError* Message(const QString& pText, TErrorWeight pWeight = errMid, const QString& pTextEx = QString()) {
    TUserMsg msg;
    msg.Def = pText;
    msg.DefEx = pTextEx;
    return new TError(pWeight, msg);
}

QString Plain(TCustomDataTransferSet* pSet, const QString& pText) {
    return ConvertPozReferences(pSet, pText, false);
}
QString Qualified(TCustomDataTransferSet* pSet, const QString& pText) {
    return ConvertPozReferences(pSet, pText, true);
}
// Builds the reference from the node's run-time ID, so a node with ID 57 gives "<poz_57>". The
// expected texts below therefore never depend on how IDs are handed out.
QString Ref(TFormNode* pNode) {
    return QStringLiteral("<poz_%1>").arg(pNode->ID());
}
} // namespace

TEST(TransferSetBase, ModelMessagesComeBackWithTheirWeightsMapped) {
    TTransferFixture f;
    struct TCase {
        TErrorWeight Model;
        TDataTransferErrorWeight Transfer;
    };
    // Several model weights fall together on one transfer weight, so the mapping cannot be turned
    // back. System and undefined errors end as err_Info, the same weight an informational message
    // gets.
    for (const TCase& c : {TCase{errInfo, err_Info}, TCase{errLowForNotNullChild, err_Low},
                           TCase{errMidForNullChild, err_Mid}, TCase{errHighForNullChild, err_High},
                           TCase{errHigh2, err_High}, TCase{errSys, err_Info}, TCase{errUndef, err_Info}}) {
        std::unique_ptr<TError> m(Message(QStringLiteral("t")));
        m->SetWeight(c.Model);
        EXPECT_EQ(CreateDataTransferError(f.Set, false, false, m.get())->GetWeight(), c.Transfer)
            << int(c.Model);
    }
    std::unique_ptr<TError> m(Message(QStringLiteral("t"), errHigh));
    // Without a set the call still returns an object that can be dereferenced, but it takes
    // nothing from the model error: the text "t" and the weight errHigh become an empty text and
    // err_Info.
    TIntfPtr<IDataTransferError> none = CreateDataTransferError(nullptr, false, false, m.get());
    EXPECT_EQ(none->GetText(), "");
    EXPECT_EQ(none->GetWeight(), err_Info);

    // Through the item and the form, with the references written out.
    f.Form->Costs->GetErrors()->Add(Message(QStringLiteral("Koszty większe niż ") + Ref(f.Form->Revenue),
                                            errHigh, QStringLiteral("Popraw ") + Ref(f.Form->Costs)));
    // Asking through the item also resolves the references in both texts, using the plain form:
    // the Revenue box becomes 10 and the Costs box 11, with no form name added.
    TIntfPtr<IDataTransferError> e = f.Item("11")->GetError(0);
    EXPECT_EQ(e->GetText(), "Koszty większe niż 10");
    EXPECT_EQ(e->GetTextEx(), "Popraw 11");
    EXPECT_EQ(e->GetWeight(), err_High);
    f.Form->GetErrors()->Add(Message(QStringLiteral("Formularz")));
    // The box's message added above is not counted here: the form reports its own messages alone.
    // An index equal to the count gives a null pointer instead of an error.
    EXPECT_EQ(f.Wrapper->ErrorCount(), 1);
    EXPECT_EQ(f.Wrapper->GetError(0)->GetText(), "Formularz");
    EXPECT_EQ(f.Wrapper->GetError(1), nullptr);
}

TEST(TransferSetBase, BoxReferencesAreWrittenOut) {
    TTransferFixture f;
    TModelForm* m = f.Form;
    struct TCase {
        QString Text;
        QString Plain;
        QString Qualified;
    };
    // The qualified form adds the form name once per run of joined references, so "10-11" gets one
    // suffix after the 11. A form name already following the number is replaced, not doubled, and
    // a trailing "-" with no reference after it stays behind the suffix. The Yes1 box reads 711
    // when plain but 711_1 when qualified, while Choice->A is 6_1 in both. Unknown IDs and
    // unclosed references stay as typed.
    const std::vector<TCase> cases = {
        {"Suma " + Ref(m->Revenue) + "-" + Ref(m->Costs) + " jest zła", "Suma 10-11 jest zła",
         "Suma 10-11 w PIT-T podatnika jest zła"},
        {"Poz. " + Ref(m->Revenue) + " w PIT-37.", "Poz. 10 w PIT-37.", "Poz. 10 w PIT-T podatnika."},
        {"Poz. " + Ref(m->Revenue) + " w PIT-T.", "Poz. 10 w PIT-T.", "Poz. 10 w PIT-T podatnika."},
        {"Zaznacz " + Ref(m->Yes1), "Zaznacz 711", "Zaznacz 711_1 w PIT-T podatnika"},
        {"Opcja " + Ref(m->Choice->A), "Opcja 6_1", "Opcja 6_1 w PIT-T podatnika"},
        {"Nieznana <poz_999999> i " + Ref(m->Costs), "Nieznana <poz_999999> i 11",
         "Nieznana <poz_999999> i 11 w PIT-T podatnika"},
        {"Bez końca <poz_12", "Bez końca <poz_12", "Bez końca <poz_12"},
        {"Na końcu " + Ref(m->Revenue) + "-", "Na końcu 10-", "Na końcu 10 w PIT-T podatnika-"},
        {"   ", "   ", "   "},
    };
    // This flag decides whether the qualified name carries the person: "PIT-T podatnika" while it
    // is set, just "PIT-T" once it is cleared below.
    m->Separate = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(Plain(f.Set, c.Text), c.Plain);
        EXPECT_EQ(Qualified(f.Set, c.Text), c.Qualified);
    }
    m->Separate = false;
    EXPECT_EQ(Qualified(f.Set, Ref(m->Revenue)), "10 w PIT-T");
    // With no set there is nothing to resolve against, so the text comes back with its reference
    // intact.
    EXPECT_EQ(Plain(nullptr, Ref(m->Revenue)), Ref(m->Revenue));
}

TEST(TransferSetBase, SearchesOverAllFormsOfTheSet) {
    TTransferFixture f;
    auto* spouse = TFormNode::CreateObj<TModelForm>(f.Model, kdMal);
    TIntfPtr<IDataTransferForm> second(
        static_cast<IDataTransferForm*>(new TDataTransferForm(f.Set, 1, spouse)));
    FillModelForm(static_cast<TDataTransferForm*>(dynamic_cast<TDataTransferForm*>(second.Get())), spouse);
    std::vector<TIntfPtr<IDataTransferItem>> items;
    // Both forms share this analytic, so one search yields two items in form order, the taxpayer's
    // before the spouse's. That order is what the two index checks below rely on.
    EXPECT_TRUE(f.Set->FindAllItemsByAnalytic(QStringLiteral("PITT.Dochody.Koszty.Kwota"), items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->KogoDane(), kdtPod);
    EXPECT_EQ(items[1]->KogoDane(), kdtMal);
    // A search that finds nothing also empties the vector, which still held two items from the
    // search before, so old hits cannot be mistaken for new ones.
    EXPECT_FALSE(f.Set->FindAllItemsByAnalytic(QStringLiteral("nic"), items));
    EXPECT_TRUE(items.empty());
    // An item ID belongs to one node and so reaches the spouse's box directly. The analytic in the
    // next check fits both forms, and the single-item search then gives the first form's item.
    EXPECT_EQ(f.Set->FindItemByItemID(QString::number(spouse->Costs->ID()))->KogoDane(), kdtMal);
    EXPECT_EQ(f.Set->FindItemByAnalytic(QStringLiteral("PITT.Dochody.Koszty.Kwota"))->KogoDane(), kdtPod);
    // The search starts from the taxpayer's wrapper and still finds the spouse's item, because
    // this method looks through the whole set and not just its own form.
    EXPECT_EQ(f.Wrapper->FindItemByItemIDInSet(QString::number(spouse->Costs->ID()))->KogoDane(), kdtMal);
}

TEST(TransferSetBase, YearParametersAreStoredBySymbolAndYear) {
    TCustomDataTransferParams params;
    // The object lives on the stack, so it must not delete itself when a reference count drops to
    // zero.
    params.SetAutoFree(false);
    params.Add(QStringLiteral("KwotaWolna"), 2022, 30000.0L);
    // The text overload takes the value first and the symbol second, unlike the number overload
    // above: "Urzad" is the key and "Nazwa" is what GetString returns.
    params.Add(QStringLiteral("Nazwa"), QStringLiteral("Urzad"), 2022);
    EXPECT_EQ(params.GetDouble(QStringLiteral("kwotawolna"), 2022), 30000.0L);
    EXPECT_EQ(params.GetDouble(QStringLiteral("KwotaWolna"), 2021), 0);
    EXPECT_EQ(params.GetString(QStringLiteral("Urzad"), 2022), "Nazwa");
    EXPECT_EQ(params.GetString(QStringLiteral("Urzad"), 2023), "");
    // A second value for the same symbol and year throws, and the stored 30000 survives the failed
    // add.
    EXPECT_THROW(params.Add(QStringLiteral("KwotaWolna"), 2022, 1.0L), ERycoError);
    EXPECT_EQ(params.GetDouble(QStringLiteral("KwotaWolna"), 2022), 30000.0L);
}

TEST(TransferSetBase, TheAnalyticListAndItsSubFieldSearch) {
    TGlobalAnalyticAndSymbolList list;
    EXPECT_TRUE(list.Add(QStringLiteral("F.Dochod.Kwota"), QStringLiteral("10"), QStringLiteral("TForm")));
    // Analytics are compared without regard to letter case, so this is a duplicate: the add
    // returns false and the first entry's symbol 10 and class TForm stay, as the look-up below
    // shows.
    EXPECT_FALSE(list.Add(QStringLiteral("f.dochod.kwota"), QStringLiteral("99"), QStringLiteral("TOther")));
    EXPECT_TRUE(
        list.Add(QStringLiteral("F.Dochod_pp1.Kwota"), QStringLiteral("10"), QStringLiteral("TForm")));
    EXPECT_TRUE(
        list.Add(QStringLiteral("f.dochod_PP2.Kwota"), QStringLiteral("11"), QStringLiteral("TForm")));
    EXPECT_TRUE(
        list.Add(QStringLiteral("F.Dochod_pp3.Tekst"), QStringLiteral("12"), QStringLiteral("TForm")));
    EXPECT_TRUE(
        list.Add(QStringLiteral("F.DochodX_pp4.Kwota"), QStringLiteral("13"), QStringLiteral("TForm")));
    EXPECT_TRUE(
        list.Add(QStringLiteral("F.Dochod_pp0.Kwota"), QStringLiteral("14"), QStringLiteral("TForm")));
    EXPECT_TRUE(list.Add(QStringLiteral("G.Inne_pp1.Kwota"), QStringLiteral("15"), QStringLiteral("TForm")));
    EXPECT_TRUE(list.Add(QStringLiteral("Bezkropki"), QStringLiteral("16"), QStringLiteral("TForm")));
    QString symbol, className, analytic;
    EXPECT_TRUE(list.FindByAnalytic(QStringLiteral("F.DOCHOD.KWOTA"), symbol, className));
    EXPECT_EQ(symbol, "10");
    EXPECT_EQ(className, "TForm");
    // A failed look-up clears both output strings, so the values of the previous hit do not
    // linger.
    EXPECT_FALSE(list.FindByAnalytic(QStringLiteral("nic"), symbol, className));
    EXPECT_TRUE(symbol.isEmpty() && className.isEmpty());
    EXPECT_TRUE(list.FindAnalyticBySymbol(QStringLiteral("TForm"), QStringLiteral("10"), analytic));
    EXPECT_EQ(analytic, "F.Dochod.Kwota"); // the first of two under one class and symbol

    // Names differing in letter case and by "_" stay together in the sorted walk.
    QStringList found{"untouched"};
    // The two failures differ: an unknown analytic leaves the caller's list alone, while a known
    // one without dots empties it.
    EXPECT_FALSE(list.FindSubfieldsAnalyticsbyAnalytic(QStringLiteral("unknown"), found));
    EXPECT_EQ(found, QStringList{"untouched"});
    EXPECT_FALSE(list.FindSubfieldsAnalyticsbyAnalytic(QStringLiteral("Bezkropki"), found));
    EXPECT_TRUE(found.isEmpty());
    // A hit must begin with "F.Dochod" and end with the same last part, so the "Tekst" entry and
    // the one under "G" drop out. Letter case counts here, which leaves out "f.dochod_PP2.Kwota".
    // The result follows key order, not the order of adding: pp0 was added after pp4 but comes
    // first, and "_" sorts before the folded "x".
    EXPECT_TRUE(list.FindSubfieldsAnalyticsbyAnalytic(QStringLiteral("F.Dochod.Kwota"), found));
    EXPECT_EQ(found, QStringList({"F.Dochod_pp0.Kwota", "F.Dochod_pp1.Kwota", "F.DochodX_pp4.Kwota"}));
}

TEST(TransferSetBase, CountedObjectsFreeThemselvesUnlessAutoFreeIsOff) {
    struct TProbe : TDataTransferError {
        // The flag lives outside the probe, since it is read after the object is gone.
        bool* Freed;
        int ReleaseInDestructor = -1;
        explicit TProbe(bool* p) : Freed(p) {}
        ~TProbe() override {
            *Freed = true;
            ReleaseInDestructor = _Release(); // a release while being destroyed does nothing
            EXPECT_EQ(ReleaseInDestructor, 0);
        }
    };
    bool freed = false;
    auto* probe = new TProbe(&freed);
    // A new object starts at zero, not one, so the first holder's release already destroys it.
    EXPECT_EQ(probe->_RefCount(), 0);
    EXPECT_EQ(probe->_AddRef(), 1);
    EXPECT_EQ(probe->_Release(), 0);
    EXPECT_TRUE(freed);

    freed = false;
    auto* kept = new TProbe(&freed);
    kept->SetAutoFree(false);
    kept->_AddRef();
    // The count goes from 1 back to 0 here, which would destroy an object with auto-free on. This
    // one stays until Free is called.
    kept->_Release();
    EXPECT_FALSE(freed);
    kept->Free();
    EXPECT_TRUE(freed);

    // Numbers from the shared counter: kept on the object, consecutive on new ones.
    TIntfPtr<IDataTransferForm> a(
        static_cast<IDataTransferForm*>(new TDataTransferForm(nullptr, 0, nullptr)));
    TIntfPtr<IDataTransferForm> b(
        static_cast<IDataTransferForm*>(new TDataTransferForm(nullptr, 0, nullptr)));
    auto* fa = dynamic_cast<TDataTransferForm*>(a.Get());
    auto* fb = dynamic_cast<TDataTransferForm*>(b.Get());
    const int first = fa->IDObj();
    EXPECT_EQ(fa->IDObj(), first);
    // This holds only while nothing else draws a number from the shared counter between the two
    // forms, so create no other numbered object in between.
    EXPECT_EQ(fb->IDObj(), first + 1);

    // Interfaces by GUID text; a text that is no GUID is an error.
    void* intf = nullptr;
    EXPECT_EQ(fa->QueryInterfaceStr(QStringLiteral("{6F204C56-A67C-42C6-9558-D763977C4A45}"), &intf),
              S_OK_INTF);
    EXPECT_EQ(intf, static_cast<IDataTransferForm*>(fa));
    // Gives back the reference that the successful query took for the raw pointer. The failing
    // queries below hand out none, so they need no release.
    fa->_Release();
    EXPECT_EQ(fa->QueryInterfaceStr(QStringLiteral("{A869DFA3-EAB2-4122-9DEB-A2D590565E96}"), &intf),
              E_NOINTERFACE_INTF);
    EXPECT_THROW(fa->QueryInterfaceStr(QStringLiteral("6F204C56"), &intf), ERycoError);
}

TEST(TransferSetBase, TheEventsSinkHearsOfTheDestruction) {
    struct TSink : UDataTransferImpl::TMainInterfacedObject, ITarkoLibInterfaceEvents {
        IInterface* Gone = nullptr;
        void ObjectDestroyed(IInterface* Sender) override { Gone = Sender; }
    };
    TSink sink;
    sink.SetAutoFree(false);
    auto* form = new TDataTransferForm(nullptr, 0, nullptr);
    form->SetEvents(&sink);
    // The address is taken before Free, while the object can still be converted. The cast names
    // the base whose IInterface part the sink is expected to receive.
    IInterface* identity = static_cast<IInterface*>(static_cast<TMainInterfacedObjectWithEvents*>(form));
    form->Free();
    EXPECT_EQ(sink.Gone, identity);
}

TEST(TransferSetBase, ItemsOfAFreedModelFormActAsItemsWithoutABox) {
    TTransferFixture f;
    // The box gets a value and an error before it is freed, so the empty answers below cannot come
    // from a box that was empty anyway.
    f.Item("10")->SetAsCurr(Currency::FromInt(5));
    f.Form->Revenue->GetErrors()->Add(Message(QStringLiteral("x")));
    TIntfPtr<IDataTransferItem> revenue = f.Wrapper->FindItem(10);
    TIntfPtr<IDataTransferItem> bits = f.Wrapper->FindItem(711);
    f.Form->Free();
    f.Form = nullptr;
    EXPECT_EQ(f.Wrapper->Form(), nullptr);
    EXPECT_TRUE(revenue->GetIsEmpty());
    EXPECT_FALSE(revenue->GetEnabled());
    EXPECT_EQ(revenue->GetAsCurr(), Currency());
    EXPECT_EQ(revenue->ErrorCount(), 0);
    EXPECT_EQ(revenue->GetError(0), nullptr);
    EXPECT_EQ(revenue->Caption(), "");
    // These writes have no box to reach. Nothing is checked after them except that they return.
    revenue->SetAsCurr(Currency::FromInt(1));
    revenue->SetAsString(QStringLiteral("3"));
    revenue->SetNote(QStringLiteral("n"));
    revenue->GetSumator()->Store();
    EXPECT_EQ(bits->GetAsString(), "");
    bits->SetAsString(QStringLiteral("1"));
    EXPECT_EQ(f.Wrapper->GetAsJSON().left(1), "{");
    EXPECT_EQ(f.Wrapper->GetUPOData(), "");
    EXPECT_EQ(f.Wrapper->ErrorCount(), 0);
    f.Wrapper->GetFormValues();
    f.Wrapper->GetCalcNrPolList();
}

namespace {
struct TThreadResult {
    std::vector<int> Numbers;
    QStringList Lookups;
};

// Builds, fills and drops a whole fixture on the calling thread, and returns only plain numbers
// and strings, so nothing of the fixture crosses to the other thread.
TThreadResult FillOnThisThread() {
    TThreadResult r;
    TTransferFixture f;
    f.Item("1")->SetAsString(QStringLiteral("Kowalski"));
    f.Item("10")->SetAsCurr(Currency::FromInt(100));
    for (int i = 0; i < f.Wrapper->ItemCount(); ++i)
        r.Numbers.push_back(f.Wrapper->Item(i)->IDObj());
    r.Numbers.push_back(f.Wrapper->IDObj());
    QString symbol, className;
    // Both threads read this one global list. Its count goes into the result too, so a difference
    // in what the threads see makes the comparison fail.
    GlobalAnalyticAndSymbols().FindByAnalytic(QStringLiteral("PITT.Kwota.Kwota/PITT.Kwota.B.Kwota"), symbol,
                                              className);
    r.Lookups << symbol << className << QString::number(GlobalAnalyticAndSymbols().Count())
              << f.Wrapper->FindItemByAnalytic(QStringLiteral("PITT.Dane.Nazwisko.Tekst"))->GetAsString()
              << f.Wrapper->GetAsJSON();
    return r;
}
} // namespace

TEST(TransferSetBase, TwoFormsFilledOnTwoThreadsGiveTheSameLookupsAndUniqueNumbers) {
    TThreadResult a, b;
    QThread* ta = QThread::create([&] { a = FillOnThisThread(); });
    QThread* tb = QThread::create([&] { b = FillOnThisThread(); });
    ta->start();
    tb->start();
    // Both waits must come before the results are read and before the thread objects are deleted,
    // as Qt does not allow deleting a running QThread.
    ta->wait();
    tb->wait();
    delete ta;
    delete tb;
    EXPECT_EQ(a.Lookups, b.Lookups);
    EXPECT_EQ(a.Lookups.value(0), "12002");
    // The set drops repeats, so its size matches the sum only if no number occurs twice, within a
    // thread or across the two.
    std::set<int> all(a.Numbers.begin(), a.Numbers.end());
    all.insert(b.Numbers.begin(), b.Numbers.end());
    EXPECT_EQ(all.size(), a.Numbers.size() + b.Numbers.size());
}

TEST(TransferSetBase, ASetSavedAfterWrappersWereMadeLoadsIntoAFreshSet) {
    pugi::xml_document doc;
    {
        TTransferFixture f;
        f.Item("1")->SetAsString(QStringLiteral("Kowalski"));
        f.Item("10")->SetAsCurr(Currency::FromInt(100));
        f.Item("711")->SetAsString(QStringLiteral("2"));
        f.Item("6")->SetAsString(QStringLiteral("3"));
        SaveNodeSnapshot(f.Model, doc);
    }
    TModelSet* fresh = TFormNode::CreateObj<TModelSet>();
    auto* form = TFormNode::CreateObj<TModelForm>(fresh, kdPod);
    // The form's element (person-bound forms are written under their class name).
    const pugi::xml_node element = doc.document_element().first_child();
    // Equal counts show that making wrappers added no child to the saved form that a fresh one
    // lacks.
    EXPECT_EQ(std::distance(element.children().begin(), element.children().end()), form->ChildCount());
    LoadNodeSnapshot(form, element);
    EXPECT_EQ(form->Surname->GetValue(), "Kowalski");
    EXPECT_EQ(form->Revenue->GetValue(), Currency::FromInt(100));
    // The texts written through the items come back as single options: "2" in item 711 is No1 and
    // not Yes1, and "3" in item 6 is Choice->C.
    EXPECT_TRUE(form->No1->GetValue());
    EXPECT_FALSE(form->Yes1->GetValue());
    EXPECT_TRUE(form->Choice->C->GetValue());
    // The view's choice node was neither written nor expected.
    const std::string pair = "node" + std::to_string(form->Pair1->ID());
    const pugi::xml_node pairElement = element.child(pair.c_str());
    ASSERT_TRUE(pairElement);
    EXPECT_EQ(std::distance(pairElement.children().begin(), pairElement.children().end()), 2);
    EXPECT_EQ(form->Pair1->ChildCount(), 2);
    fresh->Free();
}

TEST(TransferSetBase, AnItemHeldAfterItsFormIsGoneStandsAlone) {
    // Declared outside the block so that they outlive the fixture with its wrapper and model.
    TIntfPtr<IDataTransferItem> option, bits;
    {
        TTransferFixture f;
        option = f.Wrapper->FindItem(QStringLiteral("711_1"));
        bits = f.Wrapper->FindItem(711);
        // Set to true while the box exists, so the false read below shows that the item no longer
        // reaches it.
        f.Item("711_1")->SetAsBool(true);
    }
    EXPECT_EQ(option->GetMainForm(), nullptr);
    EXPECT_EQ(option->GetParentItem(), nullptr);
    EXPECT_EQ(option->ErrorCount(), 0);
    EXPECT_FALSE(option->GetAsBool()); // the model form was freed with its set
    EXPECT_EQ(bits->SubfieldCount(), 0);
}
