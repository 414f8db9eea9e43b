// The identification typed into a later annex of each kind the return's add menu offers again ("...
// kolejny"): the window's person's record is the one the saved text gives opened anew, whether the kind
// synchronises a later annex's names and date (a PIT/BR synchronises its first annex's only) or not.
#include "fresh_check.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_later_annex_personal_data {

struct LaterAnnexPersonalData : FreshWindowTest {
    // The rows of the PIT-36's add menu that add a later annex, as the menu shows them.
    QStringList LaterRows() {
        QStringList rows;
        [&] {
            ASSERT_NO_FATAL_FAILURE(OpenAddMenuOfRow(QStringLiteral("PIT-36"), kogo_podatnika));
            for (TFormulMenuItem* r : w->FormulTree()->FormulMenu()->FormulMenuItemList())
                if (!r->IsSeparator() && r->Text().trimmed().endsWith(QLatin1String(" kolejny")))
                    rows << r->Text().trimmed();
            w->FormulTree()->FormulMenu()->ClosePopup();
        }();
        return rows;
    }
};

TEST_F(LaterAnnexPersonalData, TypedIsAsTheSavedTextOpenedAnew) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
    const QStringList rows = LaterRows();
    ASSERT_TRUE(rows.contains(QStringLiteral("PIT/BR kolejny"))) << rows.join(u'|').toStdString();
    static const std::pair<const char*, const char*> kinds[] = {
        {".Nazwisko.Tekst", "KOWALSKI"}, {".Imie.Tekst", "JAN"}, {".DataUr.Data", "14-05-1944"}};
    for (const QString& row : rows) {
        SCOPED_TRACE(row.toStdString());
        FreeWindows();
        TCore::Finalize();
        ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
        const QString caption = row.chopped(int(qstrlen(" kolejny")));
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-36"), row, kogo_podatnika, caption));
        ExpectFresh("added");
        QStringList symbols;
        IDataTransferForm* d = Shown()->DataTransferForm();
        for (int i = 0; i < d->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = d->GetItem(i))
                for (const auto& [ending, text] : kinds)
                    if (item->GetAnalytic().contains(QLatin1String("DaneIdentyfikacyjne")) &&
                        item->GetAnalytic().endsWith(QLatin1String(ending)) && item->GetEnabled())
                        symbols << item->GetUserSymbol() + u'=' + QLatin1String(text);
        for (const QString& s : symbols) {
            SCOPED_TRACE(s.toStdString());
            const QString symbol = s.section(u'=', 0, 0);
            TFormulControl* c = Control(symbol);
            // A box the page shows read-only (a later sheet printing the first one's data) is not typed.
            if (!c || !EditorOf(c) || !EditorOf(c)->isEnabled()) continue;
            ASSERT_NO_FATAL_FAILURE(TypeInto(c, s.section(u'=', 1)));
            ASSERT_SOON_LONG(!w->GetLockInterface());
            ExpectFresh("typed");
        }
    }
}

} // namespace test_fresh_later_annex_personal_data
