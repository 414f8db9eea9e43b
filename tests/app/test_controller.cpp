/*
 * Drives a real TRozliczenieCore against the doubles of a window, its panel and the database. The
 * fixture registers the 2022 classes once, then builds the modules and a core for each test. Tests
 * feed the core fake controls, page views or records, call it, and read back what reached the
 * window and the list. The core's lists hold plain pointers, so a test that adds local page views
 * empties the list before they go out of scope.
 */
#include "app/rozliczenie_core.h"
#include "app_doubles.h"
#include "base/exception.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "settlement/rozliczenie_2022.h"
#include "test_fixture.h"
#include "transfer/year/year_registration.h"

#include <algorithm>

class ControllerTest : public AppTempTest {
protected:
    // Runs once before the first test, since the core built in SetUp already expects a calculation
    // module and classes for the year.
    static void SetUpTestSuite() {
        RejestrujKlasyRoku2022();
        RejestrujRozliczenie2022();
    }
    void SetUp() override {
        AppTempTest::SetUp();
        modules = std::make_unique<TCalcModulesNG>();
        // The core gets plain pointers to the window and the modules, so both must exist before it
        // and outlive it.
        rc = std::make_unique<TRozliczenieCore>(&window, modules.get());
        rc->SetDataBaseModule(&db);
    }
    // The core goes before the modules it points to, and the base class cleans up last.
    void TearDown() override {
        rc.reset();
        modules.reset();
        AppTempTest::TearDown();
    }
    // The item's count is taken over by the control, the control is owned by the fixture, and the
    // core's list gets a borrowed pointer that stays valid for the whole test.
    TFakeControl* AddControl(const QString& Nr, const QString& Text, TDataTransferErrorWeight W,
                             TPITFormul* F, bool Sub = false) {
        auto* item = new TFakeItem(Nr);
        item->AddError(Text, W);
        controls.push_back(std::make_unique<TFakeControl>(item, F, Sub));
        rc->ControlList().push_back(controls.back().get());
        return controls.back().get();
    }
    // A settlement of one taxpayer with its data-transfer set.
    void NewSettlement(int Kind = 1) {
        // The core takes ownership, so the settlement is reached through rc->Rozliczenie() from
        // here on.
        rc->SetRozliczenie(
            std::make_unique<TRozliczenie_2022>(rc.get(), TDataTransfer_RodzajRozliczenia(Kind)));
    }
    // Keeps only messages that name a box, so that others in the panel don't disturb the
    // comparison. A message without a box number is therefore not seen here.
    QStringList Mine() const {
        QStringList r;
        for (const QString& t : window.Panel.Texts())
            if (t.contains(u"poz.")) r << t;
        return r;
    }
    TTestWindow window;
    TFakeDataBase db;
    std::unique_ptr<TCalcModulesNG> modules;
    std::unique_ptr<TRozliczenieCore> rc;
    std::vector<std::unique_ptr<TFakeControl>> controls;
};

TEST_F(ControllerTest, CreatedWithTheHighestModuleBoundAndTheYearsClasses) {
    ASSERT_NE(rc->ActiveCalcModuleNG(), nullptr);
    EXPECT_EQ(rc->ActiveCalcModuleNG()->RokPodatkowy(), 2022);
    EXPECT_EQ(rc->ActiveCalcModuleNG()->DLLHandle(), TDLLBaseModule::THandleKind::OwnModule);
    EXPECT_TRUE(rc->RozliczenieClass());
    ASSERT_NE(rc->ImportManager(), nullptr);
    EXPECT_EQ(rc->ImportManager()->RozliczenieCore(), rc.get());
    int changes = 0;
    rc->OnActiveCalcModuleChange().Add([&](void*) { ++changes; });
    // Setting the module that is already active must not raise the change event.
    rc->SetActiveCalcModule(rc->ActiveCalcModuleNG());
    EXPECT_EQ(changes, 0);
}

// Nine controls end as seven messages: the two pairs of switches share a text and collapse into
// one each. Errors of high weight come first, then the middle ones, then the information.
TEST_F(ControllerTest, PanelKeepsOneMessagePerTextAtTheLowestSwitchAndSortsBoxNumbers) {
    NewSettlement();
    TPITFormul form(nullptr, TKogoDanePIT(0), nullptr);
    TTestView view(&form);
    view.FActive = true;
    rc->WidokStronFormularzyList().push_back(&view);
    // Sub-field switches in both orders: the message stays at 45_2 (padded, 45_2 sorts below 45_10).
    AddControl(QStringLiteral("45_10"), QStringLiteral("Wybierz jedną opcję"), err_High, &form, true);
    AddControl(QStringLiteral("45_2"), QStringLiteral("Wybierz jedną opcję"), err_High, &form, true);
    AddControl(QStringLiteral("46_2"), QStringLiteral("Drugi"), err_High, &form, true);
    AddControl(QStringLiteral("46_10"), QStringLiteral("Drugi"), err_High, &form, true);
    // Added out of order on purpose. As plain text "10" would sort before "9"; the expected order
    // is 9, 10, 12, 12a.
    for (const char* nr : {"12a", "10", "12", "9"})
        AddControl(QString::fromLatin1(nr), QStringLiteral("Brak"), err_Mid, &form);
    AddControl(QStringLiteral("7"), QStringLiteral("Info"), err_Info, &form);
    rc->UpdateControls();
    // One call of UpdateControls() must refresh a control once, however many messages are built
    // from it.
    for (const auto& c : controls)
        EXPECT_EQ(c->Updates, 1);
    EXPECT_EQ(Mine(), (QStringList{u"(poz. 45) Wybierz jedną opcję"_qs, u"(poz. 46) Drugi"_qs,
                                   u"(poz. 9) Brak"_qs, u"(poz. 10) Brak"_qs, u"(poz. 12) Brak"_qs,
                                   u"(poz. 12a) Brak"_qs, u"(poz. 7) Info"_qs}));
    // The text shows only 45 for both switches, so the control behind the message is checked to
    // see which of them was kept.
    for (const auto& m : window.Panel.Items)
        if (m->Text.contains(u"poz. 45"))
            EXPECT_EQ(m->Control->DataTransferItem()->GetUserSymbol(), u"45_2"_qs);
        else if (m->Text.contains(u"poz. 46")) {
            EXPECT_EQ(m->Control->DataTransferItem()->GetUserSymbol(), u"46_2"_qs);
        }
    // The view is a local and the core lives until TearDown(), so the pointer has to leave the
    // list first.
    rc->WidokStronFormularzyList().clear();
}

TEST_F(ControllerTest, PanelNamesNoEmptyBoxNumber) {
    NewSettlement();
    TPITFormul form(nullptr, TKogoDanePIT(0), nullptr);
    TTestView view(&form);
    view.FActive = true;
    rc->WidokStronFormularzyList().push_back(&view);
    // A box without a number of its own keeps its message, without "(poz. )".
    AddControl(QString(), QStringLiteral("Bez numeru"), err_Mid, &form);
    AddControl(QStringLiteral("9"), QStringLiteral("Z numerem"), err_Mid, &form);
    rc->UpdateControls();
    // Reads all texts and not Mine(), which would drop the message that has no number.
    const QStringList texts = window.Panel.Texts();
    EXPECT_TRUE(texts.contains(u"Bez numeru"_qs)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"(poz. 9) Z numerem"_qs)) << texts.join(u'|').toStdString();
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(u"poz. )"_qs)) << t.toStdString();
    rc->WidokStronFormularzyList().clear();
}

TEST_F(ControllerTest, PanelLockNoPanelAndNoErrors) {
    TPITFormul form(nullptr, TKogoDanePIT(0), nullptr);
    // Without a settlement the panel is emptied with its update event.
    rc->RefreshMessagePanel();
    // Exactly one clear with its event, so the panel's listeners hear that it is empty.
    EXPECT_EQ(window.Panel.FiredClears, 1);
    NewSettlement();
    AddControl(QStringLiteral("3"), QStringLiteral("Błąd"), err_High, &form);
    // A refresh under the lock must leave the new error out of the panel, although its control is
    // already listed.
    rc->RefreshMessagePanelLock();
    rc->RefreshMessagePanel();
    EXPECT_TRUE(Mine().isEmpty());
    rc->RefreshMessagePanelUnlock();
    // A window may have no panel at all; a refresh then has to pass quietly, and the next one with
    // a panel shows the error.
    window.HasPanel = false;
    EXPECT_NO_THROW(rc->RefreshMessagePanel());
    window.HasPanel = true;
    rc->RefreshMessagePanel();
    EXPECT_FALSE(Mine().isEmpty());
    EXPECT_EQ(rc->GetHighestErrorItem(controls[0]->DataTransferItem()), mteHigh);
    // No item gives the null type rather than a failure.
    EXPECT_EQ(rc->GetHighestErrorItem(nullptr), mteNull);
}

// Zoom moves in steps of 10: out from 0 gives -10, reset gives 0, in gives 10. The active view is
// told the new value.
TEST_F(ControllerTest, ZoomRenderCacheAndTexts) {
    rc->ZoomOut();
    EXPECT_EQ(rc->Zoom(), -10); // no page view: only stored
    TTestView v[6];
    for (auto& x : v)
        rc->WidokStronFormularzyList().push_back(&x);
    v[2].FActive = true;
    rc->ZoomReset();
    EXPECT_EQ(rc->Zoom(), 0);
    EXPECT_EQ(v[2].Zoom, 0);
    rc->ZoomIn();
    EXPECT_EQ(v[2].Zoom, 10);
    // Activating the six in turn fills the cache of five and pushes out v[0], the oldest.
    // Activating v[3] again only moves it to the front, so the size stays 5 and no further pages
    // of v[0] are released.
    for (auto& x : v)
        rc->WidokStronFormularzyRenderCacheSetActive(&x);
    rc->WidokStronFormularzyRenderCacheSetActive(&v[3]);
    ASSERT_EQ(rc->WidokStronFormularzyRenderCache().size(), 5u);
    EXPECT_EQ(rc->WidokStronFormularzyRenderCache().front(), &v[3]);
    EXPECT_EQ(v[0].Released, 1); // the 6th most recent lost its pages but stays a view of the window
    EXPECT_EQ(rc->WidokStronFormularzyList().size(), 6u);
    rc->WidokStronFormularzyList().clear();

    // Year tags are replaced by the tax year, 2022 here, also when their brackets are escaped;
    // "RokPodatkowy-1" gives 2021. A name with other characters, such as "Rokż-1", gives the plain
    // year with nothing subtracted. A currency sign written twice is reduced to one.
    const std::pair<const char*, const char*> cases[] = {
        {"<rok>RokPodatkowy-1</rok>", "2021"},
        {"&lt;rok&gt;RokPodatkowyZaKtoryDokonywaneJestRozliczenie&lt;/rok&gt;", "2022"},
        {"<rok>Rok podatkowy</rok>", "2022"},
        {"<rok>Rokż-1</rok>", "2022"},
        {"Kwota 100 zł zł i 5 złzł", "Kwota 100 zł i 5 zł"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(rc->ReplaceAnalitycSymbols(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

    // Both a non-blank name and a year are needed: spaces with 2021 or a name with 0 count as no
    // imported file.
    rc->DataBaseSetLastImportedFile(QStringLiteral("   "), 2021);
    EXPECT_FALSE(rc->IsDataBaseLastImportedFile());
    rc->DataBaseSetLastImportedFile(QStringLiteral("a.f3i"), 0);
    EXPECT_FALSE(rc->IsDataBaseLastImportedFile());
    rc->DataBaseSetLastImportedFile(QStringLiteral("a.f3i"), 2021);
    EXPECT_TRUE(rc->IsDataBaseLastImportedFile());

    TPITFormul form(nullptr, TKogoDanePIT(0), nullptr);
    TFakeControl* sub = AddControl(QStringLiteral("45"), QStringLiteral("x"), err_Low, &form);
    // The box number is 45 but the layout symbol is 45_1, and for such a control no number is
    // shown.
    sub->FLayout = QStringLiteral("45_1");
    EXPECT_EQ(rc->GetTextNr(&form, sub->DataTransferItem()), QString());
    TFakeControl* zero = AddControl(QStringLiteral("0"), QStringLiteral("x"), err_Low, &form);
    // Box "0" with this analytic text has no number to show either.
    zero->FItem->FAnalyticText = QStringLiteral("B/Z");
    EXPECT_EQ(rc->GetTextNr(&form, zero->DataTransferItem()), QString());
}

TEST_F(ControllerTest, DataBaseRoadLoadsSavesAndReportsInPolish) {
    NewSettlement();
    // The records are made from the XML of a live settlement, so the good ones load and each bad
    // one differs in a single known point.
    const QString xml = rc->Rozliczenie()->GetXML();
    db.Recs.push_back(
        {QStringLiteral("7"), QStringLiteral("Kowalski"), QStringLiteral("opis"), xml, false, 2022});
    db.Recs.push_back({QStringLiteral("8"), QStringLiteral("Tymczasowe"), QString(), xml, true, 2022});
    QString y2019 = xml;
    y2019.replace(QStringLiteral("ROKROZLICZENIA=\"2022\""), QStringLiteral("ROKROZLICZENIA=\"2019\""));
    db.Recs.push_back({QStringLiteral("9"), QStringLiteral("Stare"), QString(), y2019, false, 2019});
    QString noYear = xml;
    noYear.replace(QStringLiteral("ROKROZLICZENIA=\"2022\""), QStringLiteral("ROKROZLICZENIA=\"abc\""));
    db.Recs.push_back({QStringLiteral("10"), QString(), QString(), noYear, false, 0});
    db.Recs.push_back({QStringLiteral("11"), QString(), QString(),
                       QStringLiteral("<ROZLICZENIE ROKROZLICZENIA=\"2022\"/>"), false, 0});
    // replace() does nothing when the text isn't found. Without this check the records meant to be
    // bad could be good ones.
    ASSERT_TRUE(xml.contains(u"ROKROZLICZENIA=\"2022\""));

    // Loading starts with no settlement, so what is checked next can only come from the record.
    rc->FreeAndNilRozliczenie();
    ASSERT_TRUE(rc->DataBaseLoad(QStringLiteral("7")));
    EXPECT_EQ(rc->DataBaseCurrentRecordID(), u"7"_qs);
    EXPECT_TRUE(window.RozliczenieVisible());
    EXPECT_EQ(window.CurrentFileName(), u"Kowalski"_qs);
    EXPECT_EQ(rc->Rozliczenie()->Opis(), u"opis"_qs);

    const std::pair<const char*, const char*> failures[] = {
        {"9", "Brak modułu obliczeń za 2019 rok."},
        {"10", "Błędny rok zapisanego rozliczenia."},
        {"11", "Nieprawidłowe dane. Nie zawierają rodzaju rozliczenia."}, // the record's fault named
    };
    for (const auto& [id, text] : failures) {
        // Boxes pile up in the double, so they are cleared for each case; the comparison then also
        // proves that just one was shown.
        window.Boxes.clear();
        EXPECT_FALSE(rc->DataBaseLoad(QString::fromLatin1(id)));
        EXPECT_EQ(window.Boxes, QStringList{QString::fromUtf8(text)}) << id;
    }
    // With the connection gone the load fails without a box from the core.
    db.Connected = false;
    window.Boxes.clear();
    EXPECT_FALSE(rc->DataBaseLoad(QStringLiteral("7")));
    EXPECT_TRUE(window.Boxes.isEmpty());
    db.Connected = true;

    // A settlement from a temporary record is saved as a new record, named, and the temporary one goes.
    ASSERT_TRUE(rc->DataBaseLoad(QStringLiteral("8")));
    EXPECT_TRUE(rc->DataBaseIsTemporaryRecord());
    // Without a name the save has to go through the dialog. The double's dialog fills nothing in,
    // so the caption checked below is not the test's own.
    window.SetCurrentFileName(QString());
    rc->DataBaseSave(false);
    EXPECT_EQ(window.SaveDialogs, 1);
    EXPECT_TRUE(db.Deleted.contains(u"8"_qs));
    EXPECT_FALSE(rc->DataBaseCurrentRecordID().isEmpty());
    EXPECT_TRUE(rc->DataBaseTermoraryRecordID().isEmpty());
    EXPECT_TRUE(window.Saved());
    // The new record is looked up by its ID, since deleting the temporary one has shifted the
    // positions in the list.
    const QString saved = rc->DataBaseCurrentRecordID();
    const auto rec =
        std::find_if(db.Recs.begin(), db.Recs.end(), [&](const auto& r) { return r.ID == saved; });
    ASSERT_NE(rec, db.Recs.end());
    EXPECT_EQ(rec->Caption, u"Rozliczenie"_qs);
    EXPECT_EQ(rec->Data, rc->Rozliczenie()->GetXML());

    // Saving again writes the same record; a new one whose dialog is cancelled is never written.
    const size_t count = db.StoredCount();
    rc->DataBaseSave(false);
    EXPECT_EQ(db.StoredCount(), count);
    EXPECT_EQ(window.SaveDialogs, 1);
    // Forgetting the current record makes the next save a new one, which asks again; the refusal
    // must leave neither a posted record nor a current ID.
    rc->DataBaseClearCurrentRecord();
    window.AcceptSaveDialog = false;
    rc->DataBaseSave(false);
    EXPECT_EQ(db.StoredCount(), count);
    EXPECT_TRUE(rc->DataBaseCurrentRecordID().isEmpty());
}

TEST_F(ControllerTest, ARefusedKindChangeShowsTheSettlementsTextAndChangesNothing) {
    NewSettlement(1);
    // No settlement-kind converter is installed here, so the set refuses every change.
    EXPECT_FALSE(rc->ConvertRozliczenie(3, true, false));
    EXPECT_EQ(int(rc->Rozliczenie()->RodzajRozliczenia()), 1);
    EXPECT_EQ(window.Questions, 0);
    // One box with some text is enough: the wording comes from the settlement and is not fixed
    // here.
    ASSERT_EQ(window.Boxes.size(), 1);
    EXPECT_FALSE(window.Boxes[0].isEmpty());
    // The own kind is no change: true without asking.
    EXPECT_TRUE(rc->ConvertRozliczenie(1, true, true));
    EXPECT_EQ(window.Questions, 0);
}

// The settlement reaches the core through its interface: the hidden messages and the kind change are the
// core's, not the interface's empty defaults.
TEST_F(ControllerTest, TheInterfaceReachesTheHiddenMessagesAndTheKindChangeOfTheCore) {
    NewSettlement(1);
    // The same object seen through its interface. A method that failed to override the interface's
    // would pass the checks on rc and fail here.
    IRozliczenieCore* core = rc.get();
    ASSERT_NE(rc->HiddenMessagesModule(), nullptr);
    EXPECT_EQ(core->HiddenMessagesModule(), rc->HiddenMessagesModule());
    // The own kind is no change: true without asking, as through the core itself.
    EXPECT_TRUE(core->ConvertRozliczenie(1, true, true));
    EXPECT_EQ(window.Questions, 0);
}

// An annex that moves only onto an allowed target and hands back its moved copy.
class TMovableFormul : public TPITFormul {
public:
    TMovableFormul() : TPITFormul(nullptr, TKogoDanePIT(0), nullptr) {}
    // Message is written only on a refusal. Allowed starts as null, so a test sets it before
    // asking about a real target.
    bool CanMove(TPITFormul* Target, QString& Message) override {
        if (Target == Allowed) return true;
        Message = QStringLiteral("Załącznika nie można przenieść do tego formularza.");
        return false;
    }
    // Throws before anything is made, so New stays untouched then. The moved form belongs to this
    // object: it dies with it, or at the next successful move.
    bool Move(TPITFormul*, TPITFormul*& New) override {
        if (Throw) throw ERycoError(QStringLiteral("Błąd przenoszenia"));
        Moved = std::make_unique<TPITFormul>(nullptr, TKogoDanePIT(1), nullptr);
        New = Moved.get();
        return true;
    }
    TPITFormul* Allowed = nullptr;
    bool Throw = false;
    std::unique_ptr<TPITFormul> Moved;
};

TEST_F(ControllerTest, MoveFormulAsksTheFormShowsItsRefusalAndRebuildsTheTree) {
    TMovableFormul source;
    TPITFormul target(nullptr, TKogoDanePIT(0), nullptr), other(nullptr, TKogoDanePIT(0), nullptr);
    source.Allowed = &target;
    // Refused: the form's text in a box of the given owner, the window untouched.
    TTestWindow owner;
    EXPECT_FALSE(rc->MoveFormul(&owner, &source, &other));
    EXPECT_EQ(owner.Boxes, QStringList{u"Załącznika nie można przenieść do tego formularza."_qs});
    EXPECT_TRUE(window.Boxes.isEmpty());
    EXPECT_TRUE(window.Calls.isEmpty());
    // Allowed: under the locked interface, the moved instance selected, the tree always rebuilt.
    EXPECT_TRUE(rc->MoveFormul(nullptr, &source, &target));
    ASSERT_NE(source.Moved, nullptr);
    // Old tabs are cleared before the new form is selected, and the tree is rebuilt before the
    // interface is unlocked.
    EXPECT_EQ(window.Calls, (QStringList{u"lock"_qs, u"tabs"_qs, u"select:"_qs + source.Moved->InternalID(),
                                         u"tree"_qs, u"unlock"_qs}));
    // A failing move still leaves the interface unlocked and the tree rebuilt.
    window.Calls.clear();
    source.Throw = true;
    EXPECT_THROW(rc->MoveFormul(nullptr, &source, &target), ERycoError);
    // The same sequence without the selection, as there is no moved form to select; the last two
    // steps must run even while the exception passes through.
    EXPECT_EQ(window.Calls, (QStringList{u"lock"_qs, u"tabs"_qs, u"tree"_qs, u"unlock"_qs}));
}

TEST_F(ControllerTest, SplitOfAmountsErrorsReachThePanelWithTheirCodes) {
    // The user dictionaries of earlier years were offered to the window at the module switch.
    EXPECT_EQ(window.OldDictionaries, QStringList{u"2022|"_qs + rc->ActiveCalcModuleNG()->DLLFileName()});
    // Static because the registered function stays behind after this test and takes no captures;
    // it reads the list at the time it is called.
    static TPodzialKwotItemArray items;
    auto* item = new TFakeItem(QStringLiteral("120"));
    item->AddError(QStringLiteral("Suma kwot podziału nie zgadza się z kwotą łączną"), err_High);
    // The second entry has a code but no item, so the core must also get past an empty one.
    items = {{TIntfPtr<IDataTransferItem>(item), 17}, {{}, 18}};
    RegisterPodzialKwotFormClass(QStringLiteral("TPodzialKwotForm_2022"),
                                 [](TMainFormBase*) { return items; });
    // The fixture's core existed before the form class was registered, so another one is built
    // now. It is declared after its window and therefore destroyed before it.
    TTestWindow second;
    TRozliczenieCore rc2(&second, modules.get());
    EXPECT_EQ(rc2.PodzialKwotFormClass(), u"TPodzialKwotForm_2022"_qs);
    rc2.SetRozliczenie(std::make_unique<TRozliczenie_2022>(&rc2, TDataTransfer_RodzajRozliczenia(3)));
    rc2.UpdateControls();
    const auto it = std::find_if(second.Panel.Items.begin(), second.Panel.Items.end(),
                                 [](const auto& m) { return m->Text.contains(u"Suma kwot podziału"); });
    ASSERT_NE(it, second.Panel.Items.end());
    // The code comes from the list entry whose item carries the error. Such an error belongs to no
    // form page, which is why the message has neither form nor control.
    EXPECT_EQ((*it)->Code, 17);
    EXPECT_EQ((*it)->Formul, nullptr);
    EXPECT_EQ((*it)->Control, nullptr);
    // An unknown class lists nothing.
    EXPECT_TRUE(GetPodzialKwotItems(QStringLiteral("TNieznany"), &second).empty());
    // Releases the item and leaves the still registered function with an empty list for whatever
    // runs later.
    items.clear();
}
