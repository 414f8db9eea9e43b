// Every registered form's tree of boxes, class by class in creation order, against a committed list: node
// numbers and the saved order of a settlement follow the creation order, so moving code between files must
// not change it. RYCO_WRITE_FORM_TREES=1 rewrites the list from the code.

#include "calc/framework/form_registry.h"
#include "calc/framework/node_tree.h"
#include "calc/y2022/formset/form_set.h"
#include "kit/calc_test_kit.h"
#include "ryco_test_paths.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

namespace form_trees_test {

void Wypisz(TFormNode* pNode, int pGlebokosc, QStringList& pWiersze) {
    pWiersze << QString(pGlebokosc * 2, QLatin1Char(' ')) + pNode->ClassName();
    for (int i = 0; i < pNode->ChildCount(); ++i)
        if (TFormNode* c = pNode->GetChilds(i)) Wypisz(c, pGlebokosc + 1, pWiersze);
}

// The tree of a new set of each kind, then of each registered form added to a taxpayer's set.
QStringList Drzewa() {
    QStringList wiersze;
    for (TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
        TZestawFormularzy* z = TZestawFormularzy::Create(rodzaj);
        wiersze << QStringLiteral("# set %1").arg(int(rodzaj));
        Wypisz(z, 0, wiersze);
        z->Free();
    }
    QStringList klasy = TFormRegistry::ClassNames();
    klasy.sort();
    for (const QString& klasa : klasy) {
        TZestawFormularzy* z = TZestawFormularzy::Create(rroPodatnika);
        wiersze << QStringLiteral("# form ") + klasa;
        TFormNode* f = nullptr;
        try {
            f = z->AddForm(klasa, kdPod);
        } catch (...) {
        }
        // An annex the set does not take on its own is made under the set directly.
        if (!f) {
            try {
                f = TFormRegistry::Create(klasa, z, kdPod);
            } catch (...) {
            }
        }
        if (f)
            Wypisz(f, 0, wiersze);
        else
            wiersze << QStringLiteral("(not made)");
        z->Free();
    }
    return wiersze;
}

TEST(FormTreesTest, EveryFormCreatesItsBoxesInTheCommittedOrder) {
    TRejestrSuity rejestr;
    RejestrujKlasyRokuDoTestow();
    const QStringList wiersze = Drzewa();
    ASSERT_GT(wiersze.size(), 1000);
    QFile plik(QStringLiteral(RYCO_TEST_DATA_DIR "/form_trees.txt"));
    if (qEnvironmentVariableIsSet("RYCO_WRITE_FORM_TREES")) {
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plik.write((wiersze.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        return;
    }
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << "missing " << plik.fileName().toStdString();
    QStringList oczekiwane = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'));
    if (!oczekiwane.isEmpty() && oczekiwane.last().isEmpty()) oczekiwane.removeLast();
    // The first difference names the place; the sizes tell a shifted tail.
    const qsizetype n = std::min(wiersze.size(), oczekiwane.size());
    for (qsizetype i = 0; i < n; ++i)
        ASSERT_EQ(wiersze[i].toStdString(), oczekiwane[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(wiersze.size(), oczekiwane.size());
}

} // namespace form_trees_test
