// The spouse's identification typed on an annex whose tick gives the spouse's data up (a PIT/D of spouses
// under separation, a PIT/O whose "Nie wypełniam danych małżonka na PIT/O" is ticked) stays the annex's own:
// typed, it reaches no record of the spouse, and read back from the saved text it does not either, wherever
// the tick stands among the boxes read.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_given_up_spouse_data {

struct TGivingUp {
    const char* Annex; // the row of the PIT-37's add menu, or of the tree when the file holds the annex
    const char* Tick;  // the analytic part of the tick that gives the spouse's data up
    bool InFile;       // the opened file holds the annex already
};

struct GivenUpSpouseData : FreshWindowTest, ::testing::WithParamInterface<TGivingUp> {
    // The items of the shown form, by a part of their analytic.
    std::vector<IDataTransferItem*> Items(const std::function<bool(const QString&)>& Match) {
        std::vector<IDataTransferItem*> out;
        IDataTransferForm* d = Shown() ? Shown()->DataTransferForm() : nullptr;
        for (int i = 0, n = d ? d->ItemCount() : 0; i < n; ++i)
            if (TIntfPtr<IDataTransferItem> item = d->GetItem(i); item && Match(item->GetAnalytic()))
                out.push_back(item.Get());
        return out;
    }
};

// Every box of the spouse's identification block of the annex, from its own boxes: the identifier, the
// names and the date of birth.
TEST_P(GivenUpSpouseData, TypedStaysTheAnnexsOwnAsReadBack) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("kind-taxpayer-pit37.xml"));
    const QString annex = QLatin1String(GetParam().Annex);
    if (GetParam().InFile)
        ASSERT_NO_FATAL_FAILURE(ShowRow(annex, kogo_podatnika));
    else
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), annex));
    const std::vector<IDataTransferItem*> tick =
        Items([](const QString& a) { return a.contains(QLatin1String(GetParam().Tick)); });
    ASSERT_EQ(tick.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Toggle(Control(tick[0]->GetUserSymbol())));
    ASSERT_TRUE(Value(Shown(), tick[0]->GetUserSymbol()) != QString()) << "ticked";
    ExpectFresh("ticked");
    static const std::pair<const char*, const char*> kinds[] = {{".NumerID.Tekst", "44051401458"},
                                                                {".Nazwisko.Tekst", "KOWALSKA"},
                                                                {".Imie.Tekst", "ANNA"},
                                                                {".DataUr.Data", "14-05-1944"}};
    int typed = 0;
    for (IDataTransferItem* box : Items([](const QString& a) {
             return a.contains(QLatin1String(".Malzonek.DaneIdentyfikacyjneOsobyFizycznej."));
         }))
        for (const auto& [ending, text] : kinds)
            if (box->GetAnalytic().endsWith(QLatin1String(ending))) {
                const QString symbol = box->GetUserSymbol();
                SCOPED_TRACE(symbol.toStdString());
                ASSERT_NO_FATAL_FAILURE(TypeInto(Control(symbol), QLatin1String(text)));
                ASSERT_SOON_LONG(!w->GetLockInterface());
                ExpectFresh("typed");
                ++typed;
            }
    EXPECT_EQ(typed, 4);
}

INSTANTIATE_TEST_SUITE_P(Annexes, GivenUpSpouseData,
                         ::testing::Values(TGivingUp{"PIT/D", "PITD_OrzeczenieSeparacji", false},
                                           TGivingUp{"PIT/O", "PITO_NieWypelniamDanychMalzonkaNaPITO", true}),
                         [](const ::testing::TestParamInfo<TGivingUp>& i) {
                             return std::string(i.param.InFile ? "PITO" : "PITD");
                         });

} // namespace test_fresh_given_up_spouse_data
