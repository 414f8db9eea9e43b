#pragma once
// The PIT-WZ request window on a real main window, shown without its own loop, with its saves caught; and
// the reading of its data text by section and key.

#include "test_kit.h"
#include "wizard_fixture.h"

#include "app/utils/ini_files.h"
#include "ui/main/main_form_windows.h"
#include "wizard-opwz/buttons_track_bar_frame.h"
#include "wizard-opwz/opwz_data_module.h"
#include "wizard-opwz/wz_child_frame.h"
#include "wizard-opwz/wz_form.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace wz_form_fixture {

using namespace wizard_fixture;
using UOPWZControls::TCheckBox;
using uUlgaNaDzieckoWZ_Frame::TUlgaNaDziecko_Frame;
using uWZ_Form::TWZ_Form;

// Where the pictures of the request window go for a person to look at.
inline void SaveWZGrab(QWidget* W, const QString& Name) {
    kit::Picture(W, QStringLiteral("wizard-pitwz"), Name);
}

// The value of a key of a data text ("<none>" when the key is missing).
inline QString DataValue(const QString& Data, const QString& Section, const QString& Key) {
    TFastMemIniFile ini{QString()};
    ini.SetText(Data);
    return ini.ValueExists(Section, Key) ? ini.ReadString(Section, Key, QString()) : QStringLiteral("<none>");
}

// A PESEL with a right check digit of a person born on Born.
inline QString PeselOf(const QDate& Born, int Serial) {
    const int month = Born.month() + (Born.year() >= 2000 ? 20 : 0);
    return kit::Pesel(QStringLiteral("%1%2%3%4")
                          .arg(Born.year() % 100, 2, 10, QLatin1Char('0'))
                          .arg(month, 2, 10, QLatin1Char('0'))
                          .arg(Born.day(), 2, 10, QLatin1Char('0'))
                          .arg(Serial, 4, 10, QLatin1Char('0')));
}

// A data text of sections given as {section, {key=value, ...}}.
inline QString DataText(const std::vector<std::pair<QString, QStringList>>& Sections) {
    QStringList lines;
    for (const auto& [name, keys] : Sections) {
        lines << u'[' + name + u']';
        lines << keys;
    }
    return lines.join(QStringLiteral("\r\n"));
}

struct WZForm : WizardWindowTest<TWZ_Form> {
    WZForm() : WizardWindowTest(uMainFormWindows::cWZForm) {}
    // The window shown; saving goes to Saves and answers SaveAnswer.
    TWZ_Form* Show(const QString& Data = {}) {
        Form.reset();
        Form = std::make_unique<TWZ_Form>(W);
        Form->SetData(Data);
        Form->SetOnSave([this](QObject*, QString& Name, bool SaveAs, bool& IsSave) {
            Saves << Name + (SaveAs ? QStringLiteral(" (jako)") : QString());
            IsSave = SaveAnswer;
        });
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QCoreApplication::processEvents();
        return Form.get();
    }
    // The window active again after a message box, so that the focus moves as a user moves it.
    static void Activate(QWidget* W) {
        W->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(W));
    }
    // The page, made current, as a user clicks its tab.
    static void Page(TWZ_Form* F, QWidget* P) {
        F->TabControl1->setCurrentWidget(P);
        QCoreApplication::processEvents();
    }
    static QStringList VisiblePages(TWZ_Form* F) {
        QStringList l;
        for (int k = 0; k < F->TabControl1->count(); ++k)
            if (F->TabControl1->isTabVisible(k)) l << F->TabControl1->widget(k)->objectName();
        return l;
    }
    // The texts of the plain messages the next action shows (each closed).
    std::shared_ptr<QStringList> CatchMessages() {
        auto texts = std::make_shared<QStringList>();
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, texts] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && box->isVisible()) {
                *texts << box->text();
                box->close();
            }
            if (texts->size() > 20) poll->deleteLater();
        });
        QObject::connect(Form.get(), &QObject::destroyed, poll, &QObject::deleteLater);
        poll->start();
        return texts;
    }
};

} // namespace wz_form_fixture
