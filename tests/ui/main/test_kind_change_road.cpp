// Every direction of a change of kind through the main window's road (persons read back, filings kept), on a
// settlement whose values were typed into the pages as a person types them (a click, the keys, Tab: the
// value committed by its box, with the reactions to what was just typed): after each change the returns
// compute what the converter computes from the same settlement, and what the persons typed stands where it
// belongs.
#include "calc/y2022/formset/form_set.h"
#include "kind_commands_fixture.h"
#include "platform/eformzublib/eform_gateway.h"
#include "settlement/rozliczenie.h"
#include "settlement/value_text.h"
#include "transfer/converter/konwerter_kit.h"
#include "transfer/year/transfer_exports.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/zakonczenie_table.h"

#include <QTimer>

namespace test_kind_change_road_cpp {

TFormulControl* ControlOf(TWidokStronFormularzy* V, const QString& Symbol) {
    for (TStronaFormularza* p : V->Formularze().front()->StronyFormularza())
        for (TFormulControl* c : p->ControlList())
            if (c->CIFRecord().Symbol == Symbol && !c->SubField()) return c;
    return nullptr;
}

// The boxes of a PIT-37 by number: their texts.
std::map<QString, QString> Pola(IDataTransferForm* F, const std::vector<QString>& Numery) {
    std::map<QString, QString> p;
    for (int i = 0; F && i < F->ItemCount(); ++i)
        if (TIntfPtr<IDataTransferItem> it = F->GetItem(i);
            it && std::find(Numery.begin(), Numery.end(), it->GetUserSymbol()) != Numery.end())
            p[it->GetUserSymbol()] = GetItemValueText(it.Get());
    return p;
}

// The figures: each person's income, contributions, deductions, the tax base, the tax, the advances and the
// amount to pay or refund.
const std::vector<QString> cLiczby = {
    QStringLiteral("54"),  QStringLiteral("85"),  QStringLiteral("86"),  QStringLiteral("89"),
    QStringLiteral("120"), QStringLiteral("121"), QStringLiteral("122"), QStringLiteral("124"),
    QStringLiteral("126"), QStringLiteral("127"), QStringLiteral("129"), QStringLiteral("130"),
    QStringLiteral("135"), QStringLiteral("137"), QStringLiteral("138"), QStringLiteral("139"),
    QStringLiteral("145"), QStringLiteral("151"), QStringLiteral("167")};

} // namespace test_kind_change_road_cpp

using namespace test_kind_change_road_cpp;

struct KindChangeRoad : KindCommands {
    TMainForm* w = nullptr;
    // The person's PIT-37 shown, the box clicked, the text typed over what it held, Tab to leave it.
    void Type(TKogoDanePIT Kogo, const QString& Box, const QString& Keys) {
        TPITFormul* f = Zwrot(Settlement(w), Kogo);
        ASSERT_TRUE(f);
        w->SelectFormul(FormulPath(f), QString(), false);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w->ActivePageView() && w->ActivePageView()->GetFormul() == f; }, 5000));
        TWidokStronFormularzy* v = w->ActivePageView();
        TFormulControl* c = ControlOf(v, Box);
        ASSERT_TRUE(c) << Box.toStdString();
        std::vector<TStronaFormularza*>& pages = v->Formularze().front()->StronyFormularza();
        TStronaFormularza* page = pages[size_t(c->CIFRecord().PageNR)];
        page->SetScrollToPage();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page->Bitmap().isNull(); }, 10000));
        c->ScrollIntoView();
        QWidget* e = c->ControlInterface() ? c->ControlInterface()->GetControl() : nullptr;
        ASSERT_TRUE(e && QTest::qWaitFor([&] { return e->isVisible(); }, 5000)) << Box.toStdString();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(5, e->height() / 2));
        ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }, 3000)) << Box.toStdString();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Keys);
        QTest::keyClick(e, Qt::Key_Tab);
        ASSERT_EQ(GetItemValueText(c->DataTransferItem()), Keys) << Box.toStdString();
    }
    void Idz(int Z, const std::vector<int>& Droga, bool BezNiej = false);
};

// The questions of a change answered "Tak", as a person going on answers them; their texts kept.
struct TOdpowiedzi {
    QStringList Pytania;
    QTimer Timer;
    TOdpowiedzi() {
        Timer.setInterval(20);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m) return;
            if (auto* box = dynamic_cast<TMessageBoxForm*>(m)) Pytania << box->LabelText()->text();
            if (!kit::Press(m, QStringLiteral("Tak")) && !kit::Press(m, QStringLiteral("OK"))) m->close();
        });
        Timer.start();
    }
};

// Each change of the road through the window: the returns compute what the converter computes from the
// settlement as it stood, his revenue stands on his return and her PIT-38 goes with the spouse kinds only.
// BezNiej: she typed nothing; the empty own return a split gives her is deleted before a change to one
// person, which her forms would refuse.
void KindChangeRoad::Idz(int Z, const std::vector<int>& Droga, bool BezNiej) {
    TOdpowiedzi odpowiedzi;
    for (int na : Droga) {
        SCOPED_TRACE(std::to_string(Z) + " -> " + std::to_string(na));
        if (BezNiej && Z == 4 && na != 3) {
            TRozliczenie* r = Settlement(w);
            while (TPITFormul* jej = Zwrot(r, kogo_malzonka))
                r->DeleteFormul(jej);
            w->FormulTreeUpdate();
        }
        IDataTransferSet* raw = nullptr;
        TransformZestawToRodzajRozliczenia(&raw, Settlement(w)->CustomDataTransferSet(), uint8_t(na));
        TIntfPtr<IDataTransferSet> cel = TIntfPtr<IDataTransferSet>::Adopt(raw);
        ASSERT_TRUE(cel);
        konwerter_kit::Obj(cel)->Zestaw()->GetNextModifedObject();
        const bool onaMa = Count38(Settlement(w), kogo_malzonka) > 0;
        w->ZmienRodzajRozliczenia(na);
        TRozliczenie* r = Settlement(w);
        ASSERT_EQ(int(r->RodzajRozliczenia()), na) << odpowiedzi.Pytania.join(u'|').toStdString();
        r->Calculate();
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
            TPITFormul* f = Zwrot(r, kogo);
            TIntfPtr<IDataTransferPITSkala> c = cel->GetPITSkala(kogo, false, rp_Default);
            EXPECT_EQ(bool(f), bool(c)) << int(kogo);
            if (!f || !c) continue;
            const auto liczby = Pola(f->DataTransferForm(), cLiczby);
            EXPECT_EQ(liczby.count(QStringLiteral("129")), 1u) << int(kogo);
            EXPECT_EQ(liczby, Pola(c.Get(), cLiczby)) << int(kogo);
        }
        ASSERT_TRUE(Zwrot(r, kogo_podatnika));
        EXPECT_EQ(
            Pola(Zwrot(r, kogo_podatnika)->DataTransferForm(), {QStringLiteral("52")})[QStringLiteral("52")],
            QStringLiteral("30000"));
        EXPECT_EQ(Count38(r, kogo_malzonka), onaMa && (na == 3 || na == 4) ? 1 : 0);
        Z = na;
    }
}

// The spouses apart, both typing: joined (the couple's interest in the one box, the attorney both name, her
// note) and split again.
TEST_F(KindChangeRoad, SpousesTypingJoinAndSplitAsTheConverterDoes) {
    w = Start();
    Open(w, rrMalzonkowOsobno);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Type(kogo_podatnika, QStringLiteral("52"), QStringLiteral("30000"));
    Type(kogo_podatnika, QStringLiteral("126"), QStringLiteral("500"));
    Type(kogo_podatnika, QStringLiteral("167"), QStringLiteral("ADAM KOWALSKI"));
    Type(kogo_malzonka, QStringLiteral("52"), QStringLiteral("20000"));
    Type(kogo_malzonka, QStringLiteral("126"), QStringLiteral("1234"));
    Type(kogo_malzonka, QStringLiteral("167"), QStringLiteral("ADAM KOWALSKI"));
    Type(kogo_malzonka, QStringLiteral("151"), QStringLiteral("NOTKA"));
    Idz(4, {3});
    const auto wspolny =
        Pola(Zwrot(Settlement(w), kogo_podatnika)->DataTransferForm(),
             {QStringLiteral("87"), QStringLiteral("126"), QStringLiteral("151"), QStringLiteral("167")});
    EXPECT_EQ(wspolny.at(QStringLiteral("87")), QStringLiteral("20000"));
    EXPECT_EQ(wspolny.at(QStringLiteral("126")), QStringLiteral("1734"));
    EXPECT_EQ(wspolny.at(QStringLiteral("167")), QStringLiteral("ADAM KOWALSKI"));
    EXPECT_EQ(wspolny.at(QStringLiteral("151")), QStringLiteral("NOTKA"));
    Idz(3, {4, 3, 4});
    Settlement(w)->ResetModified();
    FreeWindows();
    TCore::Finalize();
}

// One taxpayer typing: every one of the twelve directions once.
TEST_F(KindChangeRoad, EveryDirectionComputesWhatTheConverterComputes) {
    w = Start();
    Open(w, rrPodatnika);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    Type(kogo_podatnika, QStringLiteral("52"), QStringLiteral("30000"));
    Type(kogo_podatnika, QStringLiteral("126"), QStringLiteral("500"));
    Type(kogo_podatnika, QStringLiteral("124"), QStringLiteral("300"));
    Type(kogo_podatnika, QStringLiteral("167"), QStringLiteral("ADAM KOWALSKI"));
    Type(kogo_podatnika, QStringLiteral("151"), QStringLiteral("NOTKA"));
    Idz(1, {2, 3, 4, 1, 3, 2, 4, 3, 1, 4, 2, 1}, true);
    Settlement(w)->ResetModified();
    FreeWindows();
    TCore::Finalize();
}

// His return filed (reference, the gateway's results, the receipt annex) and the kind changed through the
// window, the question about filed forms answered "edit this one, keep the data": a change between one
// person and spouses apart keeps his own return and its filing; every other makes a new return, never sent,
// under which the filing's receipt stays as that filing's.
TEST_F(KindChangeRoad, ANewReturnOfAChangeIsNotTheOneSent) {
    struct TKierunek {
        TDataTransfer_RodzajRozliczenia Z, Na;
        bool Zachowuje;
    };
    const TKierunek kierunki[] = {
        {rrPodatnika, rrMalzonkowRazem, false},
        {rrOsobySamotnieWychowujacejDziecko, rrMalzonkowRazem, false},
        {rrMalzonkowOsobno, rrMalzonkowRazem, false},
        {rrPodatnika, rrOsobySamotnieWychowujacejDziecko, false},
        {rrOsobySamotnieWychowujacejDziecko, rrPodatnika, false},
        {rrMalzonkowRazem, rrMalzonkowOsobno, false},
        {rrMalzonkowRazem, rrPodatnika, false},
        {rrPodatnika, rrMalzonkowOsobno, true},
        {rrOsobySamotnieWychowujacejDziecko, rrMalzonkowOsobno, true},
        {rrMalzonkowOsobno, rrPodatnika, true},
        {rrMalzonkowOsobno, rrOsobySamotnieWychowujacejDziecko, true},
    };
    Start();
    const QString wyniki = eformzublib::AppendResultEntry(
        QString(), QStringLiteral("idRef=REF1,StatusNo=200,StatusTx=Sesja zakończona"));
    for (const TKierunek& k : kierunki) {
        SCOPED_TRACE(std::to_string(int(k.Z)) + " -> " + std::to_string(int(k.Na)));
        w = NewWindow();
        Open(w, k.Z);
        TRozliczenie* r = Settlement(w);
        // Her forms would refuse a change to one person.
        if (k.Na != rrMalzonkowRazem)
            for (TPITFormul* f : r->AllPITFormulList())
                if (f->Kogo() == kogo_malzonka && !f->OwnerFormul()) r->DeleteFormul(f);
        w->FormulTreeUpdate();
        TPITFormul* jego = Zwrot(r, kogo_podatnika);
        ASSERT_TRUE(jego);
        jego->SeteDekNrRef(QStringLiteral("REF1"));
        jego->SetUPOData(wyniki);
        ASSERT_TRUE(TZakonczenieTable::UPOCollectionOf(jego));
        TZakonczenieTable::UPOCollectionOf(jego)->AddExternal(jego->Kogo());
        r->Calculate();
        r->SaveUndoRedoState(false, QString());
        bool zapytano = false;
        kit::OnNextModal([&](QWidget* m) {
            auto* d = dynamic_cast<TDialog0006646*>(m);
            if (!d) {
                m->close();
                return;
            }
            zapytano = true;
            Click(d->EditCurrent());
            Click(d->DeleteNo());
            Click(d->EditButton());
        });
        w->ZmienRodzajRozliczenia(k.Na);
        r = Settlement(w);
        ASSERT_EQ(r->RodzajRozliczenia(), k.Na);
        EXPECT_TRUE(zapytano) << "no question about filed forms";
        TPITFormul* nowy = Zwrot(r, kogo_podatnika);
        ASSERT_TRUE(nowy);
        TFormulCollection* upo = TZakonczenieTable::UPOCollectionOf(nowy);
        ASSERT_TRUE(upo);
        ASSERT_EQ(upo->Count(), 1);
        TPITFormul* pokwitowanie = upo->Get(0);
        if (k.Zachowuje) {
            EXPECT_EQ(nowy->GeteDekNrRef(), QStringLiteral("REF1"));
            EXPECT_EQ(nowy->UPOData(), wyniki);
            EXPECT_EQ(nowy->CurrentReceipt(), pokwitowanie);
        } else {
            EXPECT_TRUE(nowy->GeteDekNrRef().isEmpty());
            EXPECT_TRUE(nowy->UPOData().isEmpty());
            EXPECT_FALSE(nowy->HasReceipt());
            // The receipt keeps the earlier filing's results as its own: it shows that filing.
            EXPECT_EQ(nowy->CurrentReceipt(), nullptr);
            TIntfPtr<IDataTransferItem> wlasne =
                pokwitowanie->DataTransferForm()->FindItemByAnalytic(QStringLiteral("UPOA.UpoData"));
            ASSERT_TRUE(wlasne);
            EXPECT_EQ(wlasne->GetAsString(), wyniki);
        }
        r->ResetModified();
    }
    FreeWindows();
    TCore::Finalize();
}
