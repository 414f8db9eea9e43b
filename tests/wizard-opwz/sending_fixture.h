/*
 * Answers the modal windows that come up while a test prints or sends a statement. Start redirects
 * the gateway, the home folder and the shell services to the test's own, then a 5 ms timer watches
 * for the active modal window and queues one answer to it. Each answer notes in seen what came up
 * and clicks on, so the test's blocked click can return; the test then reads seen, pdfs, persons
 * and Gateway. Stop belongs after every Start, while the tested window still exists.
 */
#pragma once
// The wizard windows sending and printing against the tests' gateway on 127.0.0.1: the e-filing window and
// the print windows answered as a user answers them, the PDF files in the test's own documents folder.

#include "wizard_fixture.h"

#include "../ui/main/closing_table_fixture.h"
#include "ui/main/edeklaracje_wizard_form.h"
#include "ui/main/formul_to_print_form.h"
#include "ui/main/main_form_windows.h"
#include "ui/main/print_form.h"

#include <QMessageBox>
#include <QPointer>

namespace sending_fixture {

using TWizard = TEDeklaracjeWizardForm;

struct TSendingDriver {
    // Dir: the test's folder (gateway, documents); Tested: the wizard window the test drives itself.
    void Start(const QString& Dir, std::function<QWidget*()> Tested) {
        FDir = Dir;
        // A function rather than a pointer, because the tested window is made after Start and may
        // be replaced; each tick asks for the current one.
        FTested = std::move(Tested);
        RejestrujEFiling();
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(Dir + QStringLiteral("/none.ini"));
        TWizard::RegisterWindow();
        Gateway = std::make_unique<closing_table_fixture::TTestGateway>(Dir);
        oldHome = qgetenv("HOME");
        qputenv("HOME", (Dir + QStringLiteral("/home")).toUtf8());
        QDir().mkpath(Documents());
        // The program asks for a finished file to be shown in its folder; noting the path here is
        // how a test learns where the PDF went.
        platform::ShellServices().ShowFileInFolder = [this](const QString& F) {
            pdfs << F;
            return true;
        };
        platform::ShellServices().MessageBox = [this](const QString& Text, const QString&, int) {
            seen << QStringLiteral("system: ") + Text;
            return 1;
        };
        Driver.setInterval(5);
        QObject::connect(&Driver, &QTimer::timeout, [this] { Tick(); });
        Driver.start();
    }
    void Stop() {
        // Stopped first, so no tick can run while the gateway and the registrations are being
        // taken down.
        Driver.stop();
        Gateway.reset();
        SetEFormZubLibWizard(nullptr);
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        qputenv("HOME", oldHome);
    }
    QString Documents() const { return FDir + QStringLiteral("/home/Documents"); }
    void Picture(QWidget* M, const QString& Name) {
        if (!pictured.contains(Name)) wizard_fixture::SaveGrab(M, Name);
        pictured << Name;
    }
    // Every modal window that comes up is answered once, on the next turn of the loop (its answer may open
    // the next window in a loop of its own); the e-filing window once per step it waits at.
    void Tick() {
        QWidget* m = QApplication::activeModalWidget();
        QWidget* tested = FTested ? FTested() : nullptr;
        if (!m || !m->isVisible() || m == tested) return;
        if (auto* w = dynamic_cast<TWizard*>(m)) {
            if (w->Page() == TWizard::pgProgress && tested) Picture(tested, ProgressPicture);
            // The same wizard window waits several times, so its wait count tells the steps apart:
            // count 1 is answered once, further ticks at 1 return here, and 2 is answered again.
            if (!w->IsWaiting() || w->WaitCount() == lastWait) return;
            lastWait = w->WaitCount();
        } else {
            // Pointers to destroyed windows have turned null and are dropped; a later window at
            // the same address therefore counts as new.
            handled.removeAll(QPointer<QWidget>());
            if (handled.contains(QPointer<QWidget>(m))) return;
            handled << m;
        }
        // The window may be gone before the queued answer runs; the guarded pointer is then null
        // and nothing is clicked.
        QPointer<QWidget> guard = m;
        QTimer::singleShot(0, [this, guard] {
            if (guard) Answer(guard);
        });
    }
    void Answer(QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            seen << box->text();
            box->close();
        } else if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) {
            seen << box->LabelText()->text();
            if (!box->Buttons().empty()) QTest::mouseClick(box->Buttons().front(), Qt::LeftButton);
        } else if (auto* w = dynamic_cast<TWizard*>(m)) {
            switch (w->Page()) {
            case TWizard::pgPlan:
                seen << QStringLiteral("plan");
                QTest::mouseClick(w->SendButton(), Qt::LeftButton);
                break;
            case TWizard::pgKwota:
                seen << QStringLiteral("kwota");
                persons << w->PersonLabel()->text();
                w->KwotaEdit()->setFocus();
                QTest::keyClicks(w->KwotaEdit(), QStringLiteral("1234,56"));
                QTest::keyClick(w->KwotaEdit(), Qt::Key_Return);
                break;
            case TWizard::pgResult:
                seen << QStringLiteral("result");
                QTest::mouseClick(w->ResultCloseButton(), Qt::LeftButton);
                break;
            // A transfer in progress has nothing to answer; the wizard can reach this page between
            // the tick and the queued call.
            case TWizard::pgProgress:
                break;
            }
        } else if (auto* d = dynamic_cast<TFormulToPrintForm*>(m)) {
            seen << QStringLiteral("choice");
            QTest::mouseClick(d->PrintButton(), Qt::LeftButton);
        } else if (auto* p = dynamic_cast<TPrintForm*>(m)) {
            seen << QStringLiteral("print");
            QTest::qWait(50);
            QTest::mouseClick(p->CreatePDFButton(), Qt::LeftButton);
        } else {
            // An unexpected window is noted by its class name, so it shows up in the test's
            // comparison, and closed so that the test does not hang.
            seen << m->metaObject()->className();
            m->close();
        }
    }
    QString ProgressPicture = QStringLiteral("wysylanie");
    QList<QPointer<QWidget>> handled;
    std::unique_ptr<closing_table_fixture::TTestGateway> Gateway;
    QByteArray oldHome;
    QTimer Driver;
    QStringList seen, pdfs, pictured, persons; // persons: whose amount was asked
    int lastWait = -1;

private:
    QString FDir;
    std::function<QWidget*()> FTested;
};

} // namespace sending_fixture
