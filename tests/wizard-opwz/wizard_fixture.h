#pragma once
// The wizard's controls and windows on a real application object: a host window with wizard fields whose
// focus moves as a user moves it, and a main window of the program.

#include "../ui/main/main_form_fixture.h"
#include "kit/window_kit.h"

#include "app/field_history.h"
#include "ui/formview/formul_tooltip_list_form.h"
#include "ui/main/main_form_windows.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/opwz_data_module.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace wizard_fixture {

using UOPWZControls::TEdit;

#define ASSERT_SOON_WIZARD(Cond) ASSERT_SOON_WITHIN(Cond, 15000)

// A window holding wizard fields one under another and a plain field to leave them for.
struct THost {
    QWidget Window;
    QVBoxLayout* Layout;
    QLineEdit* Other;
    THost() {
        Window.resize(420, 300);
        Layout = new QVBoxLayout(&Window);
        Other = new QLineEdit(&Window);
        Other->setObjectName(QStringLiteral("Other"));
        Layout->addWidget(Other);
    }
    TEdit* Add(const QString& Name) {
        auto* e = new TEdit(&Window);
        e->setObjectName(Name);
        Layout->addWidget(e);
        e->show();
        return e;
    }
    bool Show() {
        Window.show();
        Window.activateWindow();
        return QTest::qWaitForWindowActive(&Window);
    }
};

// Focus into a field (a click, as a user enters it).
inline void Enter(QWidget* W) {
    W->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// Focus out to another control.
inline void Leave(QWidget* To) {
    Enter(To);
}

inline void Type(QWidget* W, const QString& Text) {
    Enter(W);
    QTest::keyClicks(W, Text);
}

// Replaces the text of a field as a user does, and leaves it for another.
inline void Retype(TEdit* E, const QString& Text, QWidget* Next) {
    Enter(E);
    E->selectAll();
    QTest::keyClick(E, Qt::Key_Delete);
    QTest::keyClicks(E, Text);
    Leave(Next);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The next choice list that opens takes its entry whose text is Text (none such: its first) and is left with
// "Wybierz"; Search gets the text it was opened with.
inline void ChooseInList(const QString& Text, QString* Search = nullptr) {
    WhenModalMatching([](QWidget* m) { return m == TFormulTooltipListForm::Current(); },
                      [Text, Search](QWidget*) {
                          TFormulTooltipListForm* l = TFormulTooltipListForm::Current();
                          if (Search) *Search = l->SearchEdit()->text();
                          (void)QTest::qWaitFor([&] { return !l->SearchTimer()->isActive(); });
                          const auto found =
                              l->List()->findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
                          if (!found.isEmpty())
                              l->List()->setCurrentItem(found.front());
                          else if (l->List()->topLevelItemCount() > 0)
                              l->List()->setCurrentItem(l->List()->topLevelItem(0));
                          QTest::mouseClick(l->WybierzButton(), Qt::LeftButton);
                          if (l->isVisible()) l->close();
                      });
}

// Where the pictures, files and PDFs of the statement window go for a person to look at.
inline QString OutputDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/wizard-pitop");
    QDir().mkpath(out);
    return out;
}

// The picture of a window.
inline void SaveGrab(QWidget* W, const QString& Name) {
    kit::Picture(W, QStringLiteral("wizard-pitop"), Name);
}

// A file written by the test, kept under Name.
inline void KeepCopy(const QString& File, const QString& Name) {
    const QString to = OutputDir() + u'/' + Name;
    QFile::remove(to);
    QFile::copy(File, to);
}

// A wizard window TForm over a new main window of a running program; Name is the window's registry name,
// emptied again after each test. Saving is collected in Saves and answered with SaveAnswer.
template <class TForm> struct WizardWindowTest : MainFormTest {
    explicit WizardWindowTest(const QString& AName) : Name(AName) {}
    void SetUp() override {
        MainFormTest::SetUp();
        StartCore();
        W = NewWindow();
        TOPWZ_DataModule::Create();
    }
    void TearDown() override {
        Form.reset();
        ::RegisterMainFormWindow(Name, {});
        MainFormTest::TearDown();
    }
    QString Name;
    uMainForm::TMainForm* W = nullptr;
    std::unique_ptr<TForm> Form;
    QStringList Saves;
    bool SaveAnswer = true;
};

} // namespace wizard_fixture
