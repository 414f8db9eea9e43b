// Forms of one kind share the key tables the kind's first form made: a form registered with them, on any
// thread, gets the items, the order and every look-up answer of a form registered without them.

#include "calc/framework/form_box.h"
#include "transfer/data_transfer_form.h"
#include "transfer/data_transfer_item.h"
#include "transfer/global_analytic_list.h"
#include "year_fixture.h"

#include <QStringList>
#include <thread>

namespace kind_keys_test {

int IndexIn(TDataTransferForm* pForm, IDataTransferItem* pItem) {
    for (int i = 0; i < pForm->ItemCount(); ++i)
        if (static_cast<IDataTransferItem*>(pForm->Item(i)) == pItem) return i;
    return pItem ? -2 : -1;
}

// Every item of the form in order with its registration data and what each of its keys finds; with pGlobal
// also what the thread's global list tells of its analytic.
QString FormImage(TDataTransferForm* pForm, bool pGlobal) {
    QStringList lines{pForm->ClassName() + QStringLiteral(" items %1").arg(pForm->ItemCount())};
    for (int i = 0; i < pForm->ItemCount(); ++i) {
        TDataTransferItem* item = pForm->Item(i);
        QStringList line{
            item->GetSymbol(),
            item->GetUserSymbol(),
            QString::number(item->GetnrPola()),
            item->GetAnalytic(),
            QString::number(IndexIn(pForm, item->ParentItem())),
            QString::number(item->SubfieldCount()),
            QString::number(IndexIn(pForm, pForm->FindItem(item->GetSymbol()).Get())),
            QString::number(IndexIn(pForm, pForm->FindItemByAnalytic(item->GetAnalytic()).Get())),
            QString::number(IndexIn(pForm, pForm->FindItem(item->GetSymbol().toLower()).Get()))};
        for (int a = 0; a < item->AliasCount(); ++a)
            line << item->GetAlias(a)
                 << QString::number(IndexIn(pForm, pForm->FindItem(item->GetAlias(a)).Get()));
        if (TDataTransferItem* parent = item->ParentItem())
            line << QString::number(IndexIn(
                pForm, pForm->FindItemByAnalytic(parent->GetAnalytic() + u'/' + item->GetAnalytic()).Get()));
        if (TPoleFormularza* box = item->PFBox()) {
            line << QString::number(
                IndexIn(pForm, pForm->FindItemByItemID(QString::number(box->ID())).Get()));
            int depth = 0;
            for (TFormNode* n = box; n && depth < 4; n = n->Parent(), ++depth)
                line << QString::number(IndexIn(
                    pForm,
                    pForm->FindItemByItemID(n->ClassName() + QStringLiteral("_ID") + QString::number(n->ID()))
                        .Get()));
        }
        if (pGlobal) {
            QString symbol, cls;
            const QString analytic = item->ParentItem()
                                         ? item->ParentItem()->GetAnalytic() + u'/' + item->GetAnalytic()
                                         : item->GetAnalytic();
            GlobalAnalyticAndSymbols().FindByAnalytic(analytic, symbol, cls);
            line << symbol << cls;
        }
        lines << line.join(u'|');
    }
    return lines.join(u'\n');
}

// A joint settlement with forms of many kinds, several of some; the image of each of its forms.
QString SetImage(bool pGlobal) {
    TIntfPtr<IDataTransferSet> set = NowyZestaw(rrMalzonkowRazem);
    TIntfPtr<IDataTransferPITSkala> pit36 = set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        pit36->GetDataTransferPITB(kogo, 0, true);
        pit36->GetDataTransferPITZG(kogo, 0, true);
        pit36->GetDataTransferPITZG(kogo, 1, true);
    }
    pit36->GetDataTransferPITO(0, true);
    for (int i = 0; i < 6; ++i) {
        const TKogoDanePIT kogo = i % 2 ? kogo_malzonka : kogo_podatnika;
        if (i % 3 == 0)
            set->GetPIT11_28(kogo, i / 3, true);
        else
            set->GetPIT11_29(kogo, i / 3, true);
    }
    // A return registered again as another kind, and back.
    set->GetPITSkala(kogo_podatnika, true, rp_PIT37);
    set->GetPITSkala(kogo_podatnika, true, rp_PIT36);
    set->GetPIT38(kogo_podatnika, true);
    set->GetPITCFC(kogo_podatnika, 1, true);
    set->GetZAP3(kogo_podatnika, true);
    set->GetAPAP(kogo_podatnika, 0, true)->GetDataTransferAPAP(1, true);
    set->GetPITDZ(kogo_podatnika, true)->GetDataTransferPITDZ(1, true);
    TDataTransferSet* own = Obiekt(set);
    QStringList forms;
    for (int i = 0; own && i < own->FormCount(); ++i)
        if (auto* form = dynamic_cast<TDataTransferForm*>(own->GetForms(i).Get()))
            forms << FormImage(form, pGlobal);
    return forms.join(QStringLiteral("\n--\n"));
}

// Runs pWork on a thread of its own (a fresh global list) and waits for it.
template <class F> void OnThread(F pWork) {
    std::thread thread(pWork);
    thread.join();
}

TEST(KindKeys, FormsWithTheKindsTablesAnswerAsTheFormsThatMadeThem) {
    // The first forms of each kind make the tables (and the set's repeated forms already use them), the
    // second set uses them for every form.
    TDataTransferForm::ForgetKindTables();
    const QString first = SetImage(false);
    ASSERT_GT(first.count(u'\n'), 2000);
    EXPECT_EQ(SetImage(false), first);

    // A thread's global list learns the same from forms that made the tables as from forms that used them.
    TDataTransferForm::ForgetKindTables();
    QString making, using_;
    OnThread([&] { making = SetImage(true); });
    OnThread([&] { using_ = SetImage(true); });
    EXPECT_EQ(using_, making);

    // Two threads building at once, with the tables and racing to make them.
    for (bool forget : {false, true}) {
        if (forget) TDataTransferForm::ForgetKindTables();
        QString images[2], globals[2];
        std::thread a([&] {
            images[0] = SetImage(false);
            globals[0] = SetImage(true);
        });
        std::thread b([&] {
            images[1] = SetImage(false);
            globals[1] = SetImage(true);
        });
        a.join();
        b.join();
        for (int t = 0; t < 2; ++t) {
            EXPECT_EQ(images[t], first);
            EXPECT_EQ(globals[t], making);
        }
    }
}

} // namespace kind_keys_test
