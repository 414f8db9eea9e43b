/*
 * Checks THiddenMessagesModule against a fake core that counts refreshes and saves. Messages are
 * kept as keys made from their text, in the list of the session, of the active form or of the
 * program. Each test runs its steps in order on one module and one core, so the expected counters
 * are running totals and moving a step changes the numbers after it.
 */
#include "settlement/hidden_messages.h"

#include "fake_core.h"

#include "base/comma_text.h"

#include <gtest/gtest.h>

TEST(HiddenMessages, KeysAreUpperCaseMd5AndCaseSensitiveInText) {
    EXPECT_EQ(THiddenMessagesModule::MessageKey(QStringLiteral("abc")),
              QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_NE(THiddenMessagesModule::MessageKey(QStringLiteral("Błąd")),
              THiddenMessagesModule::MessageKey(QStringLiteral("BŁĄD")));
}

TEST(HiddenMessages, SessionFormAndProgramLists) {
    TFakeRozliczenieCore core;
    THiddenMessagesModule m(&core);
    const QString text = QStringLiteral("Pole 52 jest puste.");

    m.Add(text, hmm_ThisSession);
    // The key is already listed, so the repeat adds no entry and asks for no second refresh.
    m.Add(text, hmm_ThisSession);
    EXPECT_EQ(m.SessionList().size(), 1);
    EXPECT_EQ(core.OwnRefreshes, 1);
    EXPECT_TRUE(m.IsExists(text));

    // For one form without an active page view nothing happens.
    m.Add(QStringLiteral("inny"), hmm_ThisFormul);
    EXPECT_EQ(core.OwnRefreshes, 1);
    QStringList form;
    core.ActiveForm = &form;
    m.Add(QStringLiteral("inny"), hmm_ThisFormul);
    EXPECT_EQ(form.size(), 1);
    EXPECT_TRUE(m.IsExists(QStringLiteral("inny")));
    core.ActiveForm = nullptr;
    EXPECT_FALSE(m.IsExists(QStringLiteral("inny")));
    // With no active form its list is left out of the lookup; the key is found again once that
    // list is passed in.
    EXPECT_TRUE(m.IsExists(QStringLiteral("inny"), &form));
    // Keys compare without case (lists written by others may hold lower case).
    QStringList lower{THiddenMessagesModule::MessageKey(QStringLiteral("x")).toLower()};
    EXPECT_TRUE(m.IsExists(QStringLiteral("x"), &lower));

    m.Add(QStringLiteral("wszędzie"), hmm_AllFormul);
    EXPECT_EQ(core.AllRefreshes, 1);
    EXPECT_EQ(core.SavedSetting, CommaTextJoin(core.Program));
    EXPECT_TRUE(m.IsExists(QStringLiteral("wszędzie")));
    m.Add(QStringLiteral("kopia"), hmm_Copy);
    EXPECT_FALSE(m.IsExists(QStringLiteral("kopia")));

    m.Remove(QStringLiteral("wszędzie"));
    EXPECT_TRUE(core.Program.isEmpty());
    // One save came from the Add to the program list, the other from this Remove.
    EXPECT_EQ(core.SavedCount, 2);
    EXPECT_EQ(core.AllRefreshes, 2);
    const int own = core.OwnRefreshes;
    m.Remove(QStringLiteral("nikt tego nie ukrył"));
    EXPECT_EQ(core.OwnRefreshes, own);
    m.Remove(text);
    EXPECT_FALSE(m.IsExists(text));
    EXPECT_EQ(core.OwnRefreshes, own + 1);
}

TEST(HiddenMessages, ClearThisSessionAndTheVisibleSwitch) {
    TFakeRozliczenieCore core;
    THiddenMessagesModule m(&core);
    m.ClearThisSession();
    EXPECT_EQ(core.OwnRefreshes, 0);
    m.Add(QStringLiteral("a"), hmm_ThisSession);
    m.ClearThisSession();
    // One refresh is for the Add and one for clearing a filled list.
    EXPECT_EQ(core.OwnRefreshes, 2);
    EXPECT_FALSE(m.IsExists(QStringLiteral("a")));

    m.SetVisibleHiddenMessages(true);
    EXPECT_EQ(core.OwnRefreshes, 3);
    m.BeginUpdate();
    m.IncHiddenMessageCount();
    m.EndUpdate();
    EXPECT_TRUE(m.VisibleHiddenMessages());
    EXPECT_TRUE(m.IsExistsHiddenMessages());
    m.BeginUpdate();
    // An update round that counted no hidden message switches the visible mode off without a
    // refresh.
    m.EndUpdate();
    EXPECT_FALSE(m.VisibleHiddenMessages());
    EXPECT_EQ(core.OwnRefreshes, 3);
}
