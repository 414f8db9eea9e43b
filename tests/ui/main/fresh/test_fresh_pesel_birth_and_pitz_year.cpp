// A date of birth taken from a PESEL: the window's settlement ends as the same one opened anew and
// calculated from nothing, whatever the order the identifier and the date were typed in.
#include "fresh_check.h"

#include "ui/formview/messages_panel.h"

using namespace window_steps;
using namespace fresh_check;

namespace test_fresh_pesel_birth_and_pitz_year {

struct BirthFromPESEL : FreshWindowTest {
    // Types into a box and leaves it with Tab, as a person goes from box to box.
    void TypeTab(TFormulControl* C, const QString& Text) {
        ASSERT_NO_FATAL_FAILURE(TypeInto(C, Text, Qt::Key_Tab));
        ASSERT_SOON_LONG(!w->GetLockInterface());
    }
    // A corrected PESEL typed into box 1 of the return: each date box reads the date the new PESEL gives, in
    // the window as in the settlement opened anew.
    void CorrectPESEL(const char* Return, const char* Pesel,
                      std::initializer_list<std::pair<TPITFormul*, const char*>> Dates, const char* Date) {
        ASSERT_NO_FATAL_FAILURE(ShowRow(QLatin1String(Return), kogo_podatnika));
        ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("1")), QLatin1String(Pesel)));
        for (const auto& [form, box] : Dates)
            EXPECT_EQ(Value(form, QLatin1String(box)).toStdString(), Date) << box;
        ExpectFresh("the PESEL corrected");
    }
    QStringList Findings() const {
        QStringList out;
        for (int i = 0; i < w->MessagesPanel()->MessageCount(); ++i)
            out << w->MessagesPanel()->GetMessage(i)->Text;
        return out;
    }
};

// A date of birth taken from the PESEL follows the PESEL when it is corrected, on the return and on a PIT-11
// that took it; a date typed over it stays, with the finding that the two disagree.
TEST_F(BirthFromPESEL, ADateTakenFromThePESELFollowsTheCorrectedPESELAndATypedOneStays) {
    const QString mismatch =
        QStringLiteral("(poz. 14) Data urodzenia i numer PESEL podany w poz. 1 są niezgodne.");
    ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
    TPITFormul* ret = Shown();
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("1")), QStringLiteral("90010112318")));
    EXPECT_EQ(Value(ret, QStringLiteral("14")).toStdString(), "01-01-1990");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
    ASSERT_SOON_LONG(Shown() && Shown() != ret);
    TPITFormul* pit11 = Shown();
    EXPECT_EQ(Value(pit11, QStringLiteral("18")).toStdString(), "01-01-1990");
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-37"), kogo_podatnika));
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("1")), QStringLiteral("85010284321")));
    EXPECT_EQ(Value(ret, QStringLiteral("14")).toStdString(), "02-01-1985");
    EXPECT_EQ(Value(pit11, QStringLiteral("18")).toStdString(), "02-01-1985");
    EXPECT_FALSE(Findings().contains(mismatch)) << Findings().join(u'|').toStdString();
    ExpectFresh("the PESEL corrected");

    // A typed date is the person's: a later PESEL leaves it, and says the two disagree.
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("14")), QStringLiteral("03-03-1985")));
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("1")), QStringLiteral("90010112318")));
    EXPECT_EQ(Value(ret, QStringLiteral("14")).toStdString(), "03-03-1985");
    EXPECT_TRUE(Findings().contains(mismatch)) << Findings().join(u'|').toStdString();
    ExpectFresh("the date typed");
}

// The PESEL's own date typed into a PIT-28/B after a text its box refused is the PESEL's date as on the other
// forms: it follows a corrected PESEL there too, and the settlement opened anew holds it so.
TEST_F(BirthFromPESEL, ThePESELsDateTypedAfterARefusedTextFollowsTheCorrectedPESEL) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit28.xml"));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-28"), kogo_podatnika));
    TPITFormul* ret = Shown();
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("1")), QStringLiteral("44051401458")));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT-28/B"), kogo_podatnika));
    TPITFormul* annex = Shown();
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("5")), QStringLiteral("31-02-2022")));
    EXPECT_EQ(Value(annex, QStringLiteral("5")).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("5")), QStringLiteral("14-05-1944")));
    ExpectFresh("the date typed");
    ASSERT_NO_FATAL_FAILURE(CorrectPESEL("PIT-28", "02070803628", {{ret, "9"}, {annex, "5"}}, "08-07-1902"));
}

// The PESEL's own date typed into a box that had another (a date typed before, or a text the box refused) is
// the PESEL's date, as if the box had never been typed: it follows a corrected PESEL, on a PIT-11 as on the
// return, and the settlement opened anew holds it so.
TEST_F(BirthFromPESEL, ThePESELsDateTypedOverAnotherFollowsTheCorrectedPESEL) {
    struct Case {
        const char* Name;
        const char* Form; // the row of the form typed into
        const char* Box;
        const char* Before; // typed into the box first
    };
    const Case cases[] = {
        {"a refused text on the PIT-11", "PIT-11(29) (przychody z Polski)", "18", "31-02-2022"},
        {"a date typed on the PIT-11", "PIT-11(29) (przychody z Polski)", "18", "03-03-1985"},
        {"a date typed on the return", "PIT-37", "14", "03-03-1985"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NO_FATAL_FAILURE(Open(rrPodatnika, PIT37));
        TPITFormul* ret = Shown();
        ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QStringLiteral("1")), QStringLiteral("90010112318")));
        ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-11(29) (przychody z Polski)")));
        ASSERT_SOON_LONG(Shown() && Shown() != ret);
        TPITFormul* pit11 = Shown();
        ASSERT_NO_FATAL_FAILURE(ShowRow(QLatin1String(c.Form), kogo_podatnika));
        ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QLatin1String(c.Box)), QLatin1String(c.Before)));
        ASSERT_NO_FATAL_FAILURE(TypeTab(Control(QLatin1String(c.Box)), QStringLiteral("01-01-1990")));
        ExpectFresh("the PESEL's date typed");
        ASSERT_NO_FATAL_FAILURE(
            CorrectPESEL("PIT-37", "85010284321", {{ret, "14"}, {pit11, "18"}}, "02-01-1985"));
        ASSERT_NO_FATAL_FAILURE(SaveCloseOpen());
        FreeWindows();
        TCore::Finalize();
    }
}

// A text that cannot be read as a date typed into the ORD-ZU's date of birth, under a PESEL that gives one:
// the box stays the user's, empty with its finding, and the PESEL's date is not written over it.
TEST_F(BirthFromPESEL, AnUnreadableDateTypedOnAnORDZUStaysTheUsersUnderItsPESEL) {
    ASSERT_NO_FATAL_FAILURE(Open(rrOsobySamotnieWychowujacejDziecko, PIT37));
    ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(QStringLiteral("PIT-37"), QStringLiteral("ORD-ZU")));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("1")), QStringLiteral("02070803628")));
    ExpectFresh("identifier");
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("7")), QStringLiteral("31-02-2022")));
    ASSERT_SOON_LONG(!w->GetLockInterface());
    IDataTransferItem* date = Box(Shown(), QStringLiteral("7"));
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->GetIsEmpty()) << GetItemValueText(date).toStdString();
    EXPECT_EQ(date->GetInputValue().toStdString(), "31-02-2022");
    ExpectFresh("date");
}

// A settlement read back sets its values again box by box: a box takes no partner's date of birth over its
// own, whichever form the file holds last. An empty date of one form (APA-P, PIT-RB) and one taken from the
// PESEL on another stay each as the window had them.
TEST_F(BirthFromPESEL, EveryDateOfBirthReadBackIsTheOneSavedForItsBox) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36l.xml"));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-OP")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("PIT-OP"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("1")), QStringLiteral("44051401458")));
    ExpectFresh("identifier");
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("APA-P")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == QStringLiteral("APA-P"));
    ExpectFresh("APA-P added");
}

TEST_F(BirthFromPESEL, ADateOfBirthTakenFromThePESELOnANewFormIsReadBackAsSaved) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-statements.xml"));
    ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("1")), QStringLiteral("02070803628")));
    ExpectFresh("identifier");
    for (const char* row : {"APA-P", "PIT-CSR/PIT-CSRS"})
        ASSERT_NO_FATAL_FAILURE(DeleteRow(QLatin1String(row)));
    ASSERT_NO_FATAL_FAILURE(AddThroughTheTree(QStringLiteral("PIT-CSR/PIT-CSRS")));
    ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption.contains(QStringLiteral("CSR")));
    ExpectFresh("PIT-CSR added");
}

} // namespace test_fresh_pesel_birth_and_pitz_year

namespace test_fresh_fixt_bound {

using namespace window_steps;
using namespace fresh_check;

struct BoundYear : FreshWindowTest {};

// The exemption year typed on a PIT/Z goes to its return's year, and the PIT/Z keeps it as typed: read
// back, the year bound to the return's is not taken over by the calculation either.
TEST_F(BoundYear, AYearTypedOnAPITZStaysTheUsersAsTheSettlementReadBack) {
    ASSERT_NO_FATAL_FAILURE(OpenCorpusFile("family-pit36-business.xml"));
    ASSERT_NO_FATAL_FAILURE(ShowRow(QStringLiteral("PIT/Z"), kogo_podatnika));
    for (const char* year : {"5", "2019"}) {
        SCOPED_TRACE(year);
        ASSERT_NO_FATAL_FAILURE(TypeInto(Control(QStringLiteral("31")), QLatin1String(year)));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        IDataTransferItem* box = Box(Shown(), QStringLiteral("31"));
        ASSERT_TRUE(box);
        EXPECT_EQ(int(box->GetValueState()), int(vs_user));
        ExpectFresh("typed");
    }
}

} // namespace test_fresh_fixt_bound
