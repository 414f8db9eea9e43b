#pragma once
// The program's main windows with the real data-assistant library from the program's folder; the
// plug-in's windows found by their titles and driven with keys and the mouse.

#include "../../ui/main/main_form_fixture.h"
#include "base/child_of.h"

#include "app/rycoprep_module.h"
#include "kit/window_kit.h"
#include "type_text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTreeView>

struct TPluginRoundTest : MainFormTest {
    void SetUp() override {
        MainFormTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        uMainForm::TMainForm::EndApplication() = [] {};
    }
    void TearDown() override {
        FreeWindows();
        TCore::Finalize();
        MainFormTest::TearDown();
    }
    static QWidget* TopLevel(const QString& TitleStart) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(TitleStart)) return w;
        return nullptr;
    }
    template <class T> static T* Child(QWidget* W, const QString& Text) {
        for (T* c : ChildrenOf<T>(W))
            if (c->text() == Text) return c;
        return nullptr;
    }
    // Answers the next plug-in box (a QMessageBox) with the button of that text, remembering its text.
    void AnswerPrepBox(const QString& Button) {
        WhenModal([this, Button](QWidget* m) {
            if (auto* box = qobject_cast<QMessageBox*>(m)) {
                prepBoxes << box->text();
                kit::PressOrClose(box, Button);
                return;
            }
            m->close();
        });
    }
    static void Shot(QWidget* W, const QString& Name) {
        kit::Picture(W, QStringLiteral("plugin-windows"), Name);
    }
    static void Put(TPITFormul* F, const QString& Analytic, const QString& Text) {
        auto item = F->DataTransferForm()->FindItemByAnalytic(Analytic);
        ASSERT_TRUE(item) << Analytic.toStdString();
        item->SetAsString(Text);
    }
    // A new settlement of the window holding a PIT-28 of Ewa Zielińska.
    static TPITFormul* NewPit28OfEwaZielinska(uMainForm::TMainForm* W) {
        OpenNew(W);
        TPITFormul* pit28 = AddForm(W, TRyco_2022::PIT28);
        if (!pit28) return nullptr;
        Put(pit28, QStringLiteral("rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
            QStringLiteral("Zielińska"));
        Put(pit28, QStringLiteral("rPIT28.PIT28.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
            QStringLiteral("Ewa"));
        return pit28;
    }
    QStringList prepBoxes;
};
