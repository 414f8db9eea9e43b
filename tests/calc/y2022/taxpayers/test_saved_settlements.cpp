// Every registered form, with one item in each of its lists and every enabled amount box typed (all, then
// every third), calculated and saved with its findings into RYCO_DUMP_DIR: tools/compare-saved-settlements
// writes these files with two commits' code and compares them byte for byte. Skipped without the folder.
#include "calc/framework/amount_boxes.h"
#include "calc/framework/calc_messages.h"
#include "calc/framework/form_registry.h"
#include "calc/framework/global_settings.h"
#include "calc/y2022/annexes/annexes_registration.h"
#include "calc/y2022/capital-foreign/capital_foreign_registration.h"
#include "calc/y2022/formset/form_set.h"
#include "calc/y2022/info-pit36l/info_registration.h"
#include "calc/y2022/pit28/pit28.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "calc/y2022/pito/pito_registration.h"
#include "calc/y2022/taxpayers/taxpayers_registration.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <functional>
#include <sstream>
#include <vector>

namespace saved_settlements_test {
// The node itself comes before its children, depth first, so a walk over an unchanged tree meets
// the nodes in the same order each time; the numbering of the boxes below relies on that.
void Walk(TFormNode* n, const std::function<void(TFormNode*)>& f) {
    f(n);
    for (int i = 0; i < n->ChildCount(); ++i)
        Walk(n->GetChilds(i), f);
}

TEST(SavedSettlements, EveryFormFilledCalculatedAndSaved) {
    const QString dir = qEnvironmentVariable("RYCO_DUMP_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set RYCO_DUMP_DIR (tools/compare-saved-settlements does) to write the files";
    // These calls fill the registry that ClassNames() reads below, so a form whose registration is
    // left out here would get no files and raise no failure.
    RejestrujKlasyPIT36PIT37();
    RejestrujKlasyPodatnikow();
    RejestrujKlasyPITOZalacznika();
    RejestrujKlasyZalacznikow();
    RejestrujKlasyKapitalZagr();
    RejestrujKlasyInfoPIT36L();
    RejestrujKlasyPIT28();
    QDir().mkpath(dir);
    for (const QString& klasa : TFormRegistry::ClassNames()) {
        for (TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
            for (int wariant = 0; wariant < 2; ++wariant) {
                const QString name =
                    QStringLiteral("%1/%2_%3_%4").arg(dir, klasa).arg(int(rodzaj)).arg(wariant);
                // Each run gets a set of its own, so nothing typed in one variant reaches the
                // next. The set is freed by hand on both ways out: before the continue for a form
                // the set does not take, and after the try block otherwise.
                TZestawFormularzy* z = TZestawFormularzy::Create(rodzaj);
                try {
                    TFormularzKogoData* f = z->AddForm(klasa, kdPod);
                    if (!f) {
                        z->Free();
                        continue;
                    }
                    z->GlobalSettings()->PerformCalculations();
                    // The lists are gathered first and given their items afterwards, so the tree
                    // does not grow under the walk. A list that only appears inside a new item is
                    // therefore not given one itself.
                    std::vector<TFormulDataList*> listy;
                    Walk(f, [&](TFormNode* n) {
                        if (auto* l = dynamic_cast<TFormulDataList*>(n)) listy.push_back(l);
                    });
                    QString dodane;
                    for (TFormulDataList* l : listy) {
                        TFormNode* a = nullptr;
                        try {
                            a = l->AddItem();
                        } catch (const std::exception& ex) {
                            // A list that throws does not end the run. It leaves two lines in the
                            // .err text, "! " with the class and message, then the class with "
                            // -", because a is still null.
                            dodane += QStringLiteral("! ") + l->ClassName() + QLatin1Char(' ') +
                                      QString::fromUtf8(ex.what()) + QLatin1Char('\n');
                        }
                        dodane += l->ClassName() + QLatin1String(a ? " +" : " -") + QLatin1Char('\n');
                    }
                    // Calculated again with the new items in place, before the walk below asks
                    // which boxes are enabled.
                    z->GlobalSettings()->PerformCalculations();
                    int i = 0;
                    Walk(f, [&](TFormNode* n) {
                        auto* b = dynamic_cast<TPFKwotowe*>(n);
                        // Counts every node, not just the amount boxes, so a box's number is its
                        // place in the whole tree and a node added before it changes the amount
                        // typed.
                        ++i;
                        if (!b || !b->GetEnabled() || b->GetCalcLock()) return;
                        if (wariant == 1 && i % 3 != 0) return;
                        // The amount depends on the position alone, so two runs over the same tree
                        // type the same figures. Node 1 gives 7919 + 1 = 7920, raw 792000; node 13
                        // gives 102947 % 100000 + 1 = 2948, raw 294800. The + 1 keeps the amount
                        // from being zero.
                        b->SetValue(Currency::FromRaw(int64_t((i * 7919) % 100000 + 1) * 100));
                    });
                    z->GlobalSettings()->PerformCalculations();
                    pugi::xml_document doc;
                    z->SaveToDocument(doc);
                    std::ostringstream out;
                    doc.save(out, "\t", pugi::format_indent | pugi::format_no_declaration);
                    QString bledy = dodane;
                    // Starts at the set, not the form, so findings on its other nodes are written
                    // too, after the lines about the lists.
                    Walk(z, [&](TFormNode* n) {
                        for (int e = 0; e < n->ErrorCount(); ++e)
                            bledy += QString::number(n->ID()) + QLatin1Char(' ') +
                                     n->GetErrors()->GetError(e)->GetText() + QLatin1Char('\n');
                    });
                    QFile x(name + QStringLiteral(".xml"));
                    x.open(QIODevice::WriteOnly);
                    x.write(out.str().c_str());
                    QFile e(name + QStringLiteral(".err"));
                    e.open(QIODevice::WriteOnly);
                    e.write(bledy.toUtf8());
                } catch (const std::exception& ex) {
                    // A form that throws is recorded by its message and the loops go on; if it
                    // threw before the files above were opened, the .exc file is this run's only
                    // output.
                    QFile e(name + QStringLiteral(".exc"));
                    e.open(QIODevice::WriteOnly);
                    e.write(ex.what());
                }
                z->Free();
            }
        }
    }
}
} // namespace saved_settlements_test
