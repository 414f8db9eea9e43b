/*
 * Runs the plug-in's form controls without the main program. SetUp points settings and resources
 * at test folders and drops cached state, Build then joins definition, data and controls in a
 * shown scroll area, and TearDown undoes this in reverse. Tests reach widgets by object name and
 * data by path. The helpers that answer boxes and menus must be called before the action that
 * opens them.
 */
#pragma once
// The plug-in's windows on their own: a small schema of its own year beside the test, the settings in a
// temporary folder, and a host container for the controls.

#include "../../ui/controls/ui_test_app.h"
#include "kit/window_kit.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"
#include "Reduvizuzereri/windows/controls_manager.h"
#include "Reduvizuzereri/windows/params.h"
#include "platform/settings_store.h"
#include "type_text.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

struct TPrepWindowsTest : ::testing::Test {
    void SetUp() override {
        EnsureTestApp();
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath(QStringLiteral("settings")));
        // Dropped after the root folder changes, so that parameters from an earlier test are not
        // carried over.
        RycoPrep::FreeParamsInstance();
        RycoPrep::SetPluginResourceFolder(QStringLiteral(RYCO_TEST_DATA_DIR));
        RycoPrep::ClearRycoDataDefs();
    }
    void TearDown() override {
        host.reset();
        // No event loop runs here, so widgets waiting for deleteLater are deleted by hand before
        // the definitions are cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RycoPrep::ClearRycoDataDefs();
        RycoPrep::SetPluginResourceFolder(QString());
        RycoPrep::FreeParamsInstance();
        platform::TSettingsStore::SetRootFolder(QString());
    }
    // The test schema's form in a shown window, for the PIT type.
    RycoPrep::IControlsManager* Build(RycoPrep::TPITType T = RycoPrep::PIT_Skala) {
        def = RycoPrep::GetRycoDataDef(2031, 0);
        // Kept between calls, so a test can fill the data first or build again for another PIT
        // type with the same values.
        if (!data) data = std::make_unique<RycoPrep::TRycoData>(2031, 0);
        // A bare pointer into def, which must stay alive as long as form is used.
        form = def->Forms().front().get();
        host = std::make_unique<QScrollArea>();
        host->setWidgetResizable(true);
        auto* content = new QWidget;
        host->setWidget(content);
        host->resize(820, 900);
        manager = RycoPrep::CreateControlsManager(form, T, data.get(), true, RycoPrep::kd_podatnika, content);
        host->show();
        manager->UpdateLayout();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        return manager.get();
    }
    QWidget* Content() const { return host->widget(); }
    template <class T = QWidget> T* Named(const QString& Name) const {
        return Content()->findChild<T*>(Name);
    }
    static RycoPrep::TElementDef* Element(RycoPrep::TElementDef* Under, const QString& Name) {
        // Depth first: a child's whole subtree is searched before its next sibling, and Under
        // itself is not compared.
        for (int i = 0; i < Under->ChildCount(); ++i) {
            RycoPrep::TElementDef* c = Under->GetChildElement(i);
            if (c->GetName() == Name) return c;
            if (RycoPrep::TElementDef* d = Element(c, Name)) return d;
        }
        return nullptr;
    }
    QString Path(const QString& Name, int Item = 0) const {
        RycoPrep::TElementDef* e = Element(form, Name);
        return e ? e->GetDataPath(Item, RycoPrep::kd_podatnika, RycoPrep::PIT_Skala) : QString();
    }
    // Answers the next box with the button of that text, remembering its text.
    void AnswerBox(const QString& Button) {
        // Any other modal window is just closed and leaves no entry in boxes.
        WhenModal([this, Button](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                boxes << box->text();
                kit::PressOrClose(box, Button);
                return;
            }
            m->close();
        });
    }
    static void ChooseMenuItem(const QString& Text) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, Text] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                    for (QAction* a : m->actions())
                        if (a->text() == Text) {
                            // The timer is stopped before the action runs, since the action may
                            // open a window whose event loop would let it fire again.
                            poll->stop();
                            poll->deleteLater();
                            a->trigger();
                            m->close();
                            return;
                        }
        });
        poll->start();
    }
    static void Shot(QWidget* W, const QString& Name) {
        kit::Picture(W, QStringLiteral("plugin-windows"), Name);
    }

    // Members are destroyed from last to first, so manager goes before data and def, and the
    // temporary folder goes last.
    QTemporaryDir dir;
    std::shared_ptr<RycoPrep::TRycoDataDef> def;
    RycoPrep::TFormDef* form = nullptr;
    std::unique_ptr<RycoPrep::TRycoData> data;
    std::unique_ptr<QScrollArea> host;
    RycoPrep::IControlsManagerPtr manager;
    QStringList boxes;
};
