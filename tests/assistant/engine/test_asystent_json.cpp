/*
 * Checks the assistant's JSON from both ends: through the exported functions, where text goes in
 * and text comes out, and on a live root, where single fields, dialogs and messages can be
 * inspected. The test topic of the fixture stands in for real topics, so expected texts follow
 * from its fields and its doubled amount. The spouse tests rely on that topic asking for a change
 * of settlement kind as soon as the spouse has an amount.
 */
#include "engine_fixture.h"

#include "assistant/engine/json_dialogs.h"

#include <QJsonArray>
#include <thread>

namespace {

// A root over a new one-taxpayer set, the way the exported function runs it.
struct TRun {
    uAstSystem::TAsystent* Root = NewAsyNode<uAstSystem::TAsystent>();
    // Keeps a counted reference to the root for the life of the run, while Root gives access to
    // the class itself. Members are destroyed in reverse order, so the set handle goes before this
    // reference does.
    TIntfPtr<IAsystent> Ref{static_cast<IAsystent*>(Root)};
    TIntfPtr<IDataTransferSet> Set;
    // Pass false when the test installs its own dialogs.
    explicit TRun(bool pJSONDialogs = true) {
        if (pJSONDialogs) Root->CreateWebServiceAsystentDialogs();
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrPodatnika);
        Set = TIntfPtr<IDataTransferSet>::Adopt(raw);
        Root->SetZestaw(Set.Get());
        Root->Update();
    }
    // The root lets go of the set while both are still alive, since a destructor's body runs
    // before its members are destroyed.
    ~TRun() { Root->ReleseZestaw(); }
    // Finds the collection by type among the root's children. It gives null if the topic was not
    // registered, so tests using it need the TEngineEnv fixture.
    TTestCol* Col() const {
        for (TSysNode* c : Root->Childs())
            if (auto* t = dynamic_cast<TTestCol*>(c)) return t;
        return nullptr;
    }
};

// The date and the text are given as objects with a Value, because as plain strings they would not
// be applied. The date is written month first.
const QString cAnswers = QStringLiteral(
    R"({"TestTopic":[{"Kogo":"Podatnik","Kwota":92.67,"Tak":true,"Data":{"Value":"12.31.2022"},)"
    R"("Opis":{"Value":"Jan"},"Liczba":3}]})");

} // namespace

using AsystentJSON = TEngineEnv;

TEST_F(AsystentJSON, EmptyInputGivesTheKindOnly) {
    EXPECT_EQ(Calculate(QString()), QStringLiteral(R"({"RodzajRozliczenia":"Indywidualny"})"));
}

TEST_F(AsystentJSON, AnswersRoundTripInEveryEncoding) {
    // Plain: keys in node order, money in shortest form, the result after the answers.
    EXPECT_EQ(
        Calculate(cAnswers),
        QStringLiteral(R"({"RodzajRozliczenia":"Indywidualny","TestTopic":[{"Kogo":"Podatnik","Kwota":92.67,)"
                       R"("Tak":true,"Data":"12.31.2022","Opis":"Jan","Liczba":3,)"
                       R"("Wynik":{"Value":185.34,"IsResult":true}}]})"));
    // Detailed: the person as an object.
    const QJsonObject d = JsonOf(Calculate(cAnswers, true));
    const QJsonObject item = d.value("TestTopic").toArray().at(0).toObject();
    EXPECT_EQ(item.value("Kogo").toObject().value("Value").toString(), QStringLiteral("Podatnik"));
    // Two variants, as the person can be the taxpayer or the spouse.
    EXPECT_EQ(item.value("Kogo").toObject().value("Variants").toArray().size(), 2);
    // Empty fields written.
    const QString empty = Calculate(QStringLiteral(R"({"TestTopic":[{"Kogo":"Malzonek"}]})"), false, true);
    // Empty fields are written with their zero values, and for a date that is 30 December 1899.
    // From this output alone an empty amount cannot be told from an entered 0.
    EXPECT_TRUE(
        empty.contains(QStringLiteral(R"("Kwota":0,"Tak":false,"Data":"12.30.1899","Opis":"","Liczba":0)")))
        << empty.toStdString();
    // Results only: the item keeps its person key and the result.
    const QJsonObject r = JsonOf(Calculate(cAnswers, false, false, true));
    const QJsonObject ri = r.value("TestTopic").toArray().at(0).toObject();
    // QJsonObject sorts its keys, so this checks which keys are present and not the order they
    // were written in.
    EXPECT_EQ(ri.keys(), (QStringList{"Kogo", "Wynik"}));
    // Plain strings are applied only when their content is JSON.
    const QJsonObject p = JsonOf(Calculate(QStringLiteral(
        R"({"testtopic":[{"Kogo":"Podatnik","Kwota":"1234.5","Data":"12.31.2022","Opis":"Jan"}]})")));
    // The input spelled the topic in lower case and it was still matched; the output uses the
    // registered spelling.
    const QJsonObject pi = p.value("TestTopic").toArray().at(0).toObject();
    // The string 1234.5 is itself a valid JSON number and is applied, while 12.31.2022 and Jan are
    // not JSON and leave their fields empty.
    EXPECT_EQ(pi.value("Kwota").toDouble(), 1234.5);
    EXPECT_FALSE(pi.contains("Data"));
    EXPECT_FALSE(pi.contains("Opis"));
}

TEST_F(AsystentJSON, ShortLockFieldIsAppliedLast) {
    TRun run;
    // Both marked: only the one read last is applied, after the others.
    run.Root->SetAsJSON(QStringLiteral(
        R"({"TestTopic":[{"Kogo":"Malzonek","Kwota":{"Value":5,"shortlock":true},"Liczba":{"Value":4,"shortlock":true},"Tak":true}]})"));
    auto* mal = static_cast<TTestItem*>(run.Col()->GetItemByKogo(kdMal));
    ASSERT_NE(mal, nullptr);
    EXPECT_TRUE(mal->Kwota->GetEmpty());
    EXPECT_EQ(mal->Liczba->GetAsVariant().toInt(), 4);
    EXPECT_TRUE(mal->Tak->GetValue());
}

// Follows one spouse amount through a refused question, an accepted one, and a change that no
// longer needs one.
TEST_F(AsystentJSON, VetoedChangeRestoresTheField) {
    TRun run(false);
    // Starts without a reference; the root it is given to keeps it alive, so the pointer is usable
    // while the root holds it.
    auto* dialogs = new TScriptDialogs;
    run.Root->SetAsystentDialogs(dialogs);
    TTestItem* mal = run.Col()->Add(kdMal);
    ASSERT_NE(mal, nullptr);
    dialogs->Answer = 2;
    mal->Kwota->SetAsVariant(QVariant::fromValue(Currency::FromInt(10)));
    // The question came with the amount and not with the item: adding an empty spouse item does
    // not require another kind.
    EXPECT_EQ(dialogs->Asked, 1);
    EXPECT_EQ(dialogs->LastText,
              QStringLiteral("Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO."));
    EXPECT_TRUE(dialogs->LastOsobne);
    EXPECT_TRUE(dialogs->LastWspolne);
    EXPECT_TRUE(mal->Kwota->GetEmpty());
    EXPECT_EQ(run.Set->GetRodzajRozliczenia(), rrPodatnika);
    // Spouses separately: the next rewrite converts the set.
    dialogs->Answer = 1;
    mal->Kwota->SetAsVariant(QVariant::fromValue(Currency::FromInt(10)));
    EXPECT_FALSE(mal->Kwota->GetEmpty());
    // Read through the root and not through run.Set, because the conversion concerns the set the
    // root now works on.
    EXPECT_EQ(run.Root->GetZestaw()->GetRodzajRozliczenia(), rrMalzonkowOsobno);
    // A settlement of spouses separately never asks.
    mal->Kwota->SetAsVariant(QVariant::fromValue(Currency::FromInt(11)));
    // Two questions in all, for the refused 10 and the accepted 10. The change to 11 adds none,
    // since the kind already suits a spouse amount.
    EXPECT_EQ(dialogs->Asked, 2);
}

// Plays the caller's side of the dialogue: the first reply carries the question, the caller writes
// a Result into it and sends the whole reply back, and the second reply is final.
TEST_F(AsystentJSON, SpouseQuestionAndItsAnswers) {
    const QString in = QStringLiteral(R"({"TestTopic":[{"Kogo":"Malzonek","Kwota":10}]})");
    const QJsonObject asked = JsonOf(Calculate(in));
    ASSERT_TRUE(asked.contains("RequireDialog"));
    const QJsonObject q =
        asked.value("RequireDialog").toObject().value("ConvertRozliczenieDialog").toObject();
    EXPECT_EQ(q.value("Text").toString(),
              QStringLiteral("Wymagana jest konwersja na rozliczenie MAŁŻONKÓW RAZEM lub MAŁŻONKÓW OSOBNO."));
    // The switches are written as strings, not as JSON booleans.
    EXPECT_EQ(q.value("OsobneEnabled").toString(), QStringLiteral("true"));
    EXPECT_EQ(q.value("WspolneEnabled").toString(), QStringLiteral("true"));
    // The run went on with the default answer, so the kind is that of the converted set.
    EXPECT_EQ(asked.value("RodzajRozliczenia").toString(), QStringLiteral("MalzonkowRazem"));
    // The caller's input comes back as it was, without results.
    EXPECT_EQ(asked.value("TestTopic").toArray().at(0).toObject().keys(), (QStringList{"Kogo", "Kwota"}));

    struct TCase {
        const char* Result;
        const char* Kind;
        bool Results;
    };
    const TCase cases[] = {
        {"Wspolne", "MalzonkowRazem", true},
        {"wspolne", "MalzonkowRazem", true},
        {"Osobne", "MalzonkowOsobno", true},
        {"Anuluj", "Indywidualny", true}, // refused: the spouse answer is undone
    };
    for (const TCase& c : cases) {
        // Every case starts from a copy of the same first reply, so one answer does not leak into
        // the next.
        QJsonObject answer = asked;
        // Values taken out of a QJsonObject are copies, so the changed inner object has to be
        // inserted back level by level, from the question outwards.
        QJsonObject rd = answer.value("RequireDialog").toObject();
        QJsonObject cq = rd.value("ConvertRozliczenieDialog").toObject();
        cq.insert("Result", QString::fromUtf8(c.Result));
        rd.insert("ConvertRozliczenieDialog", cq);
        answer.insert("RequireDialog", rd);
        const QJsonObject out =
            JsonOf(Calculate(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact))));
        SCOPED_TRACE(c.Result);
        // Once answered, the question must not be asked again, even when the answer was a refusal.
        EXPECT_FALSE(out.contains("RequireDialog"));
        EXPECT_EQ(out.value("RodzajRozliczenia").toString(), QString::fromUtf8(c.Kind));
        const QJsonObject item = out.value("TestTopic").toArray().at(0).toObject();
        // Wrapped in QByteArray to compare the text; comparing the bare pointers would not do
        // that.
        if (QByteArray(c.Result) == "Anuluj") {
            EXPECT_FALSE(item.contains("Kwota"));
        } else {
            EXPECT_EQ(item.value("Kwota").toDouble(), 10.0);
            // Twice the amount of 10, so the result was calculated in the second pass.
            EXPECT_EQ(item.value("Wynik").toObject().value("Value").toDouble(), 20.0);
        }
    }
}

TEST_F(AsystentJSON, MessagesOfFieldsAndNodes) {
    TRun run;
    // Details are needed for the item's own message to be written.
    run.Root->SetJSONOutputDetails(true);
    TTestItem* item = run.Col()->Add(kdPod);
    item->Kwota->SetAsVariant(QVariant::fromValue(Currency::FromDouble(1234.5)));
    item->Kwota->UserMessages()->Add(QStringLiteral("Sprawdź kwotę."), uAsyWeight::err_Mid);
    item->UserMessages()->Add(QStringLiteral("Uwaga do pozycji."), uAsyWeight::err_Low);
    const QJsonObject o = JsonOf(run.Root->GetAsJSON());
    const QJsonObject i = o.value("TestTopic").toArray().at(0).toObject();
    const QJsonObject k = i.value("Kwota").toObject();
    EXPECT_EQ(k.value("Value").toDouble(), 1234.5);
    const QJsonArray m = k.value("Messages").toArray();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m.at(0).toObject().value("Text").toString(), QStringLiteral("Sprawdź kwotę."));
    EXPECT_EQ(m.at(0).toObject().value("Weight").toString(), QStringLiteral("Mid"));
    EXPECT_EQ(i.value("Messages").toArray().at(0).toObject().value("Weight").toString(),
              QStringLiteral("Low"));
    // Without details an item's own messages stay out.
    run.Root->SetJSONOutputDetails(false);
    // The same root with the same messages, so only the switch can account for the difference.
    EXPECT_FALSE(
        JsonOf(run.Root->GetAsJSON()).value("TestTopic").toArray().at(0).toObject().contains("Messages"));
}

TEST_F(AsystentJSON, BadInputChangesNothing) {
    TRun run;
    run.Root->SetAsJSON(QStringLiteral("{nie json"));
    // Neither item is created: the first has no person and the second an unknown one.
    run.Root->SetAsJSON(QStringLiteral(R"({"TestTopic":[{"Kwota":5},{"Kogo":"Ktos","Kwota":5}]})"));
    run.Root->SetAsJSON(QStringLiteral(R"({"TestTopic":[{"Kogo":"Podatnik","Kwota":"abc","Liczba":"x"}]})"));
    // Only the third input names a known person, so it alone adds an item, whose unreadable values
    // leave the fields empty.
    ASSERT_EQ(run.Col()->GetItemCount(), 1);
    auto* item = static_cast<TTestItem*>(run.Col()->Item(0));
    EXPECT_TRUE(item->Kwota->GetEmpty());
    EXPECT_TRUE(item->Liczba->GetEmpty());
    run.Root->SetAsJSON(QStringLiteral(R"({"TestTopic":[]})"));
    // An empty list does not remove items that are already there.
    EXPECT_EQ(run.Col()->GetItemCount(), 1);
}

TEST_F(AsystentJSON, ZestawFromAnswers) {
    char16_t* out = nullptr;
    char16_t* err = nullptr;
    const QString in = QStringLiteral(R"({"TestTopic":[{"Kogo":"Podatnik","Kwota":10}]})");
    ASSERT_TRUE(GetZestawFromAsystentJSON(&out, reinterpret_cast<const char16_t*>(in.utf16()), &err));
    const QJsonObject set = JsonOf(QString::fromUtf16(out));
    FreeAsystentText(out);
    FreeAsystentText(err);
    EXPECT_FALSE(set.isEmpty());
}

// Two calculations at once over the same registered topic must give the same text. Each thread
// writes a string of its own, and both are read only after the joins.
TEST_F(AsystentJSON, ThreadsShareNothing) {
    QString a, b;
    std::thread t1([&] { a = Calculate(cAnswers); });
    std::thread t2([&] { b = Calculate(cAnswers); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    // Guards against two equal but empty replies; 185.34 is twice 92.67.
    EXPECT_TRUE(a.contains(QStringLiteral("185.34")));
}

// Uses no fixture, as a bare root needs no topic. With no set attached, the kind is written as
// Undefined.
TEST(AsystentExports, CreateAsystentHandsOutACountedRoot) {
    IAsystent* a = nullptr;
    CreateAsystent(&a);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->GetZestaw());
    EXPECT_EQ(a->GetAsJSON(), QStringLiteral(R"({"RodzajRozliczenia":"Undefined"})"));
    // A count of 0 after one release proves that the caller was given exactly one reference.
    EXPECT_EQ(a->_Release(), 0);
}
