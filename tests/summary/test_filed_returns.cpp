// Returns filed through the tests' gateway and then corrected: a filed correction is guarded as every filed
// return is, and each receipt stays with the filing it came from.

#include "summary_comparison_fixture.h"
#include "summary_fixture.h"

#include "../ui/main/check_test_helpers.h"
#include "../ui/main/closing_table_fixture.h"

#include "settlement/value_text.h"
#include "summary/summary_controls.h"
#include "summary/summary_page.h"
#include "summary/summary_purpose.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/formul_to_print_form.h"
#include "ui/main/print_form.h"
#include "ui/main/zakonczenie_table.h"

#include "kit/window_kit.h"
#include "platform/eformzublib/eform_gateway.h"
#include "settlement/rozliczenie.h"

#include <QCheckBox>

using uMainForm::TMainForm;

namespace test_filed_returns {
using namespace check_test_helpers;
using namespace uPodsumowanieBaseFrame_2022;
using closing_table_fixture::TTestGateway;
using kit::Click;
using kit::OnNextModal;

enum class TAnswer { Copy, CopyDeleteData, KeepData, DeleteData, Cancel };

struct FiledReturns : SummaryTest {
    static void SetUpTestSuite() {
        SummaryTest::SetUpTestSuite();
        summary_comparison_fixture::RegisterYear(); // the kinds' converter
    }
    std::unique_ptr<TTestGateway> Gateway;
    std::unique_ptr<eform_test::TRecordingWizard> Wizard;
    TMainForm* W = nullptr;
    QString File;

    void SetUp() override {
        SummaryTest::SetUp();
        RejestrujEFiling();
        ForgetEFormZubLibKwoty();
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath(QStringLiteral("none.ini")));
        Gateway = std::make_unique<TTestGateway>(dir.path());
        Gateway->Received = true;
        Wizard = std::make_unique<eform_test::TRecordingWizard>();
        SetEFormZubLibWizard(Wizard.get());
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard,
                               [](QWidget*, const QString&) { return 1; });
    }
    void TearDown() override {
        ++BoxGeneration();
        SetEFormZubLibWizard(nullptr);
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        Gateway.reset();
        SummaryTest::TearDown();
    }
    TRozliczenie* R() const { return W->RozliczenieCore()->Rozliczenie(); }
    TPITFormul* Mine() const { return R()->FormulByClassFirst<uRozliczenie::TPIT37>(0); }
    TFormulCollection* Receipts() const { return TZakonczenieTable::UPOCollectionOf(Mine()); }

    // A PIT-37 of a person, saved under its file name.
    void OpenReturn() {
        W = NewWindow();
        OpenNew(W);
        TPITFormul* f = AddForm(W, TRyco_2022::PIT37);
        ASSERT_TRUE(f);
        ASSERT_NO_FATAL_FAILURE(FillReturn(f, QStringLiteral("5260250274"), QStringLiteral("Kowalski")));
        R()->Calculate();
        File = W->AddExtToFileName(dir.filePath(QStringLiteral("kowalski")));
        W->SetCurrentFileName(File);
        W->Zapisz();
        ASSERT_TRUE(QFileInfo::exists(File));
    }
    void ShowClosingPage() {
        W->FormulTreeUpdate();
        if (W->CoDalejVisible()) QTest::mouseClick(W->TabItem(1), Qt::LeftButton);
        QTest::mouseClick(W->TabItem(3), Qt::LeftButton);
        ASSERT_TRUE(W->CoDalejVisible());
    }
    TZakonczenieTableRow* RowOf(TPITFormul* F) {
        QTest::qWait(5);
        for (TZakonczenieTableRow* r : W->ZakonczenieTable()->Rows())
            if (r->Formul() == F) return r;
        return nullptr;
    }
    static void ClickIn(QWidget* B) {
        ASSERT_TRUE(B && B->isVisible() && B->isEnabled()) << (B ? B->objectName().toStdString() : "none");
        const QPoint at = qobject_cast<QCheckBox*>(B) ? QPoint(6, B->height() / 2) : B->rect().center();
        QTest::mouseClick(B, Qt::LeftButton, {}, at);
    }
    // The return sent alone from its row of the closing page, taken at once with its receipt (the
    // authorisation amount's file chooser is closed).
    // Findings: the check before sending finds some, and the person sends anyway.
    void Send(const QString& Ref, bool Findings = false) {
        if (R()->Modified()) W->Zapisz();
        ASSERT_NO_FATAL_FAILURE(ShowClosingPage());
        ASSERT_TRUE(RowOf(Mine()));
        const qsizetype sent = Gateway->Sent.size();
        auto texts = Findings ? ExpectBoxes({QStringLiteral("Nie"), QString()}) : ExpectBoxes({QString()});
        ClickIn(RowOf(Mine())->ActionButton());
        ASSERT_EQ(Gateway->Sent.size(), sent + 1) << Joined(*texts) << Joined(Wizard->Failures);
        ASSERT_EQ(Mine()->GeteDekNrRef(), Ref) << Joined(*texts);
        ASSERT_EQ(RowOf(Mine())->ButtonAction(), TZakonczenieButtonAction::Done);
        ++BoxGeneration(); // the answers of the sending stand down
    }
    static void Answer(TAnswer A, bool& Asked) {
        OnNextModal([A, &Asked](QWidget* M) {
            auto* d = dynamic_cast<TDialog0006646*>(M);
            if (!d) {
                M->close();
                return;
            }
            Asked = true;
            if (A == TAnswer::Cancel) {
                Click(d->CancelButton());
                return;
            }
            const bool copy = A == TAnswer::Copy || A == TAnswer::CopyDeleteData;
            Click(copy ? d->EditCopy() : d->EditCurrent());
            Click(A == TAnswer::DeleteData || A == TAnswer::CopyDeleteData ? d->DeleteYes() : d->DeleteNo());
            Click(d->EditButton());
        });
    }
    // The return's row of the summary's purpose of filing.
    TPodsumowanieCelZlozeniaInternalFrame_2022* PurposeRow() {
        ShowPodsumowanie(W);
        auto* page = dynamic_cast<TPodsumowanieFrame_2022*>(W->PodsumowanieFrame());
        if (!page) return nullptr;
        for (QObject* o : page->PodsumowanieFrames())
            if (auto* s = dynamic_cast<TPodsumowanieCelZlozeniaFrame_2022*>(o))
                for (TPodsumowanieCelZlozeniaInternalFrame_2022* row : s->CelZlozeniaFrameList())
                    if (row->PITFormul() == Mine()) return row;
        return nullptr;
    }
    static void ClickBox(QAbstractButton* Box) {
        QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, Box->height() / 2));
    }
    IDataTransferItem* Box(const QString& Symbol) const {
        IDataTransferForm* form = Mine()->DataTransferForm();
        for (int i = 0; i < form->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && item->GetUserSymbol() == Symbol)
                return item.Get();
        return nullptr;
    }
    QString Value(const QString& Symbol) const { return GetItemValueText(Box(Symbol)); }
    // A letter typed into a box of the return's page, the box focused as a person does.
    void TypeInto(const QString& Symbol, Qt::Key Key) {
        ASSERT_NO_FATAL_FAILURE(Focus(Mine(), Symbol));
        QTest::keyClick(W->focusWidget(), Key);
        QTest::qWait(10);
    }
    // A text typed over a box of a form's page and left with Tab.
    // Left: the editor the text went into.
    void TypeText(TPITFormul* F, const QString& Symbol, const QString& Text, QWidget** Left = nullptr) {
        ASSERT_NO_FATAL_FAILURE(Focus(F, Symbol));
        QWidget* editor = W->focusWidget();
        if (Left) *Left = editor;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, Text);
        QTest::keyClick(editor, Qt::Key_Tab);
        QTest::qWait(20);
    }
    void Focus(TPITFormul* F, const QString& Symbol) {
        QTest::mouseClick(W->TabItem(1), Qt::LeftButton);
        W->SelectFormul(FormulPath(F), QString(), true);
        auto found = BoxOf(F->DataTransferForm(), Symbol);
        IDataTransferItem* item = found.Get();
        ASSERT_TRUE(item);
        TFormulControl* c = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                TWidokStronFormularzy* v = W->ActivePageView();
                return v && (c = v->FindControlByAnalytic(item->GetAnalytic())) != nullptr;
            },
            5000));
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
        if (TStronaFormularza* page = c->StronaFormularza()) page->SetScrollToPage();
        QWidget* editor = c->ControlInterface()->GetControl();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, 5000));
        c->SetFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 5000));
    }
    // The reference each receipt annex shows, in the annexes' order.
    QStringList Shown() {
        QStringList refs;
        R()->Calculate();
        if (TFormulCollection* c = Receipts())
            for (int i = 0; i < c->Count(); ++i)
                refs << Box(c->Get(i), QStringLiteral("2")).trimmed();
        return refs;
    }
    // The words of the first receipt annex, by the receipt's field number.
    QStringList Words() {
        R()->Calculate();
        QStringList words(26);
        TFormulCollection* c = Receipts();
        IDataTransferForm* form = c && c->Count() > 0 ? c->Get(0)->DataTransferForm() : nullptr;
        for (int i = 0; form && i < form->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = form->GetItem(i);
                item && item->GetnrPola() > 0 && item->GetnrPola() < 26)
                words[item->GetnrPola()] = item->GetAsString();
        return words;
    }
    // The control of a form's box on its page, shown on the screen.
    TFormulControl* ShownControl(TPITFormul* F, const QString& Symbol) {
        QTest::mouseClick(W->TabItem(1), Qt::LeftButton);
        W->SelectFormul(FormulPath(F), QString(), true);
        auto found = BoxOf(F->DataTransferForm(), Symbol);
        EXPECT_TRUE(found);
        TFormulControl* c = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                TWidokStronFormularzy* v = W->ActivePageView();
                if (!found || !v || v->GetFormul() != F) return false;
                // Looked up among all the view's boxes: a box that takes no typing is found too.
                for (TFormulControl* f : v->AllFieldList())
                    if (f->IsFormulField() && f->DataTransferItem() == found.Get()) c = f;
                return c != nullptr;
            },
            5000));
        if (!c) return nullptr;
        W->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(W));
        if (TStronaFormularza* page = c->StronaFormularza()) page->SetScrollToPage();
        QWidget* editor = c->ControlInterface()->GetControl();
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, 5000));
        return c;
    }
    static QString Box(TPITFormul* F, const QString& Symbol) {
        auto item = BoxOf(F->DataTransferForm(), Symbol);
        return item ? item->GetAsString() : QStringLiteral("(none)");
    }
    QCheckBox* ReceiptBox() {
        if (!W->CoDalejVisible()) ShowClosingPage();
        TZakonczenieTableRow* row = RowOf(Mine());
        return row ? row->UPOCheckBox() : nullptr;
    }
    // "dołącz UPO" of the return's row clicked; the questions answered in turn.
    void ClickReceiptBox(const QStringList& Answers = {}) {
        QCheckBox* box = ReceiptBox();
        ASSERT_TRUE(box && box->isEnabled());
        auto texts = ExpectBoxes(Answers);
        ClickIn(box);
        QTest::qWait(20);
        ++BoxGeneration();
    }
    // The rows of the receipts in the choice of forms to print.
    QStringList ReceiptRows() {
        QStringList rows;
        bool shown = false;
        OnNextModal([&](QWidget* M) {
            if (auto* d = dynamic_cast<TFormulToPrintForm*>(M)) {
                shown = true;
                for (QCheckBox* b : d->findChildren<QCheckBox*>())
                    if (b->text().startsWith(QLatin1String("UPO"))) rows << b->text();
            }
            M->close();
        });
        TFormulToPrintForm::ShowFormModal(W, R());
        EXPECT_TRUE(shown);
        rows.sort();
        return rows;
    }
    // The print window's tabs of the receipts.
    QStringList ReceiptTabs() {
        QStringList tabs;
        bool shown = false;
        OnNextModal([&](QWidget* M) {
            if (auto* p = dynamic_cast<TPrintForm*>(M)) {
                shown = true;
                for (int i = 0; i < p->TabControl()->count(); ++i)
                    if (p->TabControl()->tabText(i).startsWith(QLatin1String("UPO")))
                        tabs << p->TabControl()->tabText(i);
            }
            M->close();
        });
        TPrintForm::ShowPrintForm(W, R());
        EXPECT_TRUE(shown);
        return tabs;
    }
    // "Korekta" ticked on the summary, the filed return edited as it stands with its e-filing data.
    void CorrectOnTheSummary(TAnswer A) {
        TPodsumowanieCelZlozeniaInternalFrame_2022* row = PurposeRow();
        ASSERT_TRUE(row);
        bool asked = false;
        Answer(A, asked);
        ClickBox(row->Korekta());
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(20);
    }
};

// The correction filed from the summary is a filed return: the summary's purpose boxes and a typed box ask
// before it changes, in the same run and once the file is opened anew.
TEST_F(FiledReturns, ACorrectionFiledFromTheSummaryAsksBeforeItChanges) {
    ASSERT_NO_FATAL_FAILURE(OpenReturn());
    ASSERT_NO_FATAL_FAILURE(Send(QStringLiteral("REF1")));
    ASSERT_NO_FATAL_FAILURE(CorrectOnTheSummary(TAnswer::KeepData));
    ASSERT_TRUE(Mine()->GetIsKorekta());
    ASSERT_TRUE(Mine()->GeteDekNrRef().isEmpty());
    ASSERT_NO_FATAL_FAILURE(Send(QStringLiteral("REF2"), true));
    ASSERT_TRUE(Mine()->GetIsKorekta());
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "opened anew" : "the same run");
        if (reopened) {
            W->Zapisz();
            ASSERT_TRUE(W->SetRozliczenieVisible(false));
            W->OpenFile(File);
            ASSERT_TRUE(W->RozliczenieVisible());
            ASSERT_EQ(Mine()->GeteDekNrRef(), QStringLiteral("REF2"));
        }
        const QString filed = R()->GetXML();
        TPodsumowanieCelZlozeniaInternalFrame_2022* row = PurposeRow();
        ASSERT_TRUE(row);
        bool asked = false;
        Answer(TAnswer::Cancel, asked);
        ClickBox(row->Zlozenie());
        EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question on the purpose box";
        QTest::qWait(20);
        EXPECT_TRUE(Mine()->GetIsKorekta());
        EXPECT_TRUE(R()->GetXML() == filed) << "the filed correction changed";

        asked = false;
        Answer(TAnswer::Cancel, asked);
        ASSERT_NO_FATAL_FAILURE(TypeInto(QStringLiteral("13"), Qt::Key_A));
        EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question on a typed box";
        QTest::qWait(20);
        EXPECT_EQ(Value(QStringLiteral("13")), QStringLiteral("Jan"));
        EXPECT_TRUE(R()->GetXML() == filed) << "the filed correction changed";
    }
}

// A filed return changed to a joint one with its e-filing data kept: the receipt stays as the individual
// filing's record, but the joint return, never sent, neither lists nor prints it as its annex.
TEST_F(FiledReturns, AReceiptOfTheIndividualFilingIsNoAnnexOfTheJointReturnMadeOfIt) {
    ASSERT_NO_FATAL_FAILURE(OpenReturn());
    ASSERT_NO_FATAL_FAILURE(Send(QStringLiteral("REF1")));
    ASSERT_NO_FATAL_FAILURE(ClickReceiptBox());
    ASSERT_EQ(ReceiptRows().size(), 1);
    bool asked = false;
    Answer(TAnswer::KeepData, asked);
    W->MenuItem(QStringLiteral("miRozliczenieMalzonkowRazem"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
    ASSERT_TRUE(QTest::qWaitFor([&] { return R()->RodzajRozliczenia() == rrMalzonkowRazem; }, 5000));
    ASSERT_TRUE(Mine() && Mine()->GeteDekNrRef().isEmpty());

    const auto receipts = R()->FormulListByClass<uRozliczenie::TUPO>();
    ASSERT_EQ(receipts.size(), 1u);
    TPITFormul* kept = receipts.front();
    EXPECT_EQ(kept->ReceiptReference(), QStringLiteral("REF1"));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("REF1")});
    W->Zapisz(); // the print window prints a saved settlement
    R()->SetAllFormulToPrint();
    EXPECT_FALSE(kept->PrintFormul());
    EXPECT_TRUE(Mine()->PrintFormul());
    // Marked by hand it still gets no row and no page.
    kept->SetPrintFormul(true);
    EXPECT_EQ(ReceiptRows(), QStringList());
    EXPECT_EQ(ReceiptTabs(), QStringList());
}

// The summary's road: the first receipt stays as the first filing's, the correction gets one of its own when
// it is filed, and each says whose it is; until then no page stands for a receipt the correction lacks.
TEST_F(FiledReturns, TheSummarysCorrectionKeepsEachFilingsReceipt) {
    ASSERT_NO_FATAL_FAILURE(OpenReturn());
    ASSERT_NO_FATAL_FAILURE(Send(QStringLiteral("REF1")));
    ASSERT_NO_FATAL_FAILURE(ClickReceiptBox());
    ASSERT_EQ(Shown(), QStringList{QStringLiteral("REF1")});
    ASSERT_NO_FATAL_FAILURE(CorrectOnTheSummary(TAnswer::KeepData));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("REF1")});
    EXPECT_FALSE(Mine()->CurrentReceipt());
    QCheckBox* box = ReceiptBox();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(box->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Send(QStringLiteral("REF2"), true));
    ASSERT_NO_FATAL_FAILURE(ClickReceiptBox());
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("REF1"), QStringLiteral("REF2")}));
    EXPECT_TRUE(ReceiptBox()->isChecked());
    EXPECT_EQ(ReceiptTabs(), (QStringList{QStringLiteral("UPO do PIT-37 podatnika, nr ref. REF1"),
                                          QStringLiteral("UPO do PIT-37 podatnika, nr ref. REF2")}));
    const QStringList rows = ReceiptRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].endsWith(QLatin1String(", nr ref. REF1"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].endsWith(QLatin1String(", nr ref. REF2"))) << rows[1].toStdString();
    // Opened anew, each receipt is still its own filing's.
    W->Zapisz();
    ASSERT_TRUE(W->SetRozliczenieVisible(false));
    W->OpenFile(File);
    ASSERT_TRUE(W->RozliczenieVisible());
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("REF1"), QStringLiteral("REF2")}));
    // Taken away from the row, the row's receipt goes; the first filing's stays.
    ASSERT_NO_FATAL_FAILURE(ClickReceiptBox({QStringLiteral("Tak")}));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("REF1")});
    EXPECT_FALSE(ReceiptBox()->isChecked());
}

// Every road that takes a filed return's e-filing data away ("usuń dane e-deklaracji: Tak", in the settlement
// or in a copy, from a typed box or the summary's correction): in the settlement the receipt it had stays
// that filing's, and a correction sent from there gets its own beside it; a copy, never filed, holds none of
// the original's receipts (they stay with the original), and a correction sent from it gets its own alone.
TEST_F(FiledReturns, TheDataTakenAwayLeavesTheReceiptWithItsFiling) {
    const struct {
        const char* Name;
        TAnswer Answer;
        bool Korekta;
    } roads[] = {{"typed box, the settlement", TAnswer::DeleteData, false},
                 {"typed box, a copy", TAnswer::CopyDeleteData, false},
                 {"summary's correction, a copy", TAnswer::CopyDeleteData, true}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        ASSERT_NO_FATAL_FAILURE(OpenReturn());
        ASSERT_NO_FATAL_FAILURE(Send(QStringLiteral("REF") + QString::number(Gateway->Sent.size() + 1)));
        const QString first = Mine()->GeteDekNrRef();
        ASSERT_NO_FATAL_FAILURE(ClickReceiptBox());
        const size_t windows = Core->MainFormList().size();
        if (road.Korekta) {
            ASSERT_NO_FATAL_FAILURE(CorrectOnTheSummary(road.Answer));
        } else {
            bool asked = false;
            Answer(road.Answer, asked);
            ASSERT_NO_FATAL_FAILURE(TypeInto(QStringLiteral("13"), Qt::Key_A));
            ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
            QTest::qWait(20);
        }
        if (road.Answer == TAnswer::CopyDeleteData) {
            ASSERT_EQ(Core->MainFormList().size(), windows + 1);
            W = dynamic_cast<TMainForm*>(Core->MainFormList().back());
            ASSERT_TRUE(W && W->FIsDialog0006646_Copy);
            File = W->AddExtToFileName(dir.filePath(QStringLiteral("kopia%1").arg(windows)));
            W->SetCurrentFileName(File);
        }
        const bool copy = road.Answer == TAnswer::CopyDeleteData;
        ASSERT_TRUE(Mine()->GeteDekNrRef().isEmpty());
        EXPECT_EQ(Mine()->GetIsKorekta(), road.Korekta);
        EXPECT_EQ(Shown(), copy ? QStringList() : QStringList{first});
        EXPECT_FALSE(Mine()->CurrentReceipt());
        EXPECT_FALSE(ReceiptBox()->isEnabled());
        if (!road.Korekta) continue;
        const QString second = QStringLiteral("REF") + QString::number(Gateway->Sent.size() + 1);
        ASSERT_NO_FATAL_FAILURE(Send(second, true));
        ASSERT_NO_FATAL_FAILURE(ClickReceiptBox());
        EXPECT_EQ(Shown(), copy ? QStringList{second} : (QStringList{first, second}));
    }
}

// A receipt says what the office took from the filing: the person's data changed after it (the first name,
// the filing's data kept or taken away) leave its words as they were, in the window and in the file opened
// anew, and its boxes clicked and typed into take nothing.
TEST_F(FiledReturns, AReceiptKeepsItsOwnWordsAndTakesNoTyping) {
    const struct {
        const char* Name;
        TAnswer Answer;
    } roads[] = {{"current filing's receipt", TAnswer::KeepData},
                 {"kept as its filing's", TAnswer::DeleteData}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        ASSERT_NO_FATAL_FAILURE(OpenReturn());
        // A file of each road's own, opened anew in its window alone.
        File = W->AddExtToFileName(dir.filePath(QString::fromLatin1(road.Name).left(5)));
        W->SetCurrentFileName(File);
        const QString ref = QStringLiteral("REF") + QString::number(Gateway->Sent.size() + 1);
        ASSERT_NO_FATAL_FAILURE(Send(ref));
        ASSERT_NO_FATAL_FAILURE(ClickReceiptBox());
        ASSERT_EQ(Shown(), QStringList{ref});
        const QStringList words = Words();
        bool asked = false;
        Answer(road.Answer, asked);
        ASSERT_NO_FATAL_FAILURE(TypeInto(QStringLiteral("13"), Qt::Key_A));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(20);
        ASSERT_NO_FATAL_FAILURE(TypeText(Mine(), QStringLiteral("13"), QStringLiteral("Ola")));
        ASSERT_EQ(Value(QStringLiteral("13")), QStringLiteral("Ola"));
        EXPECT_EQ(Words(), words);

        TPITFormul* upo = Receipts()->Get(0);
        for (const char* symbol : {"2", "23", "24"}) {
            SCOPED_TRACE(symbol);
            TFormulControl* c = ShownControl(upo, QString::fromLatin1(symbol));
            ASSERT_TRUE(c && c->ControlInterface());
            QWidget* editor = c->ControlInterface()->GetControl();
            EXPECT_FALSE(editor->isEnabled());
            QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QStringLiteral("X1"));
            QTest::keyClick(editor, Qt::Key_Tab);
            QTest::qWait(20);
            c->CommitValue();
            EXPECT_FALSE(editor->hasFocus());
            EXPECT_EQ(c->ControlInterface()->GetText(), words.at(c->DataTransferItem()->GetnrPola()));
        }
        EXPECT_EQ(Words(), words);

        W->Zapisz();
        ASSERT_TRUE(W->SetRozliczenieVisible(false));
        W->OpenFile(File);
        ASSERT_TRUE(W->RozliczenieVisible());
        EXPECT_EQ(Words(), words) << "opened anew";
        EXPECT_EQ(Value(QStringLiteral("13")), QStringLiteral("Ola"));
    }
}

// A receipt annex stands only where the settlement's file keeps one: a PIT-OP has a place for it in a
// settlement of one person and none in the spouses', so a filed spouse's PIT-OP gets none from "dołącz UPO"
// or from the sending's receipt printing; opened anew, each settlement shows what it showed.
TEST_F(FiledReturns, AReceiptIsAttachedOnlyWhereTheFileKeepsIt) {
    const struct {
        TDataTransfer_RodzajRozliczenia Kind;
        TKogoDanePIT Kogo;
        int Receipts;
    } cases[] = {{rrPodatnika, kogo_podatnika, 1}, {rrMalzonkowOsobno, kogo_malzonka, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        W = NewWindow();
        OpenNew(W, c.Kind);
        TPITFormul* op = AddForm(W, TRyco_2022::PITOP, c.Kogo);
        ASSERT_TRUE(op);
        op->SeteDekNrRef(QStringLiteral("REF1"));
        op->SetUPOData(eformzublib::AppendResultEntry(
            QString(), QStringLiteral("idRef=REF1,StatusNo=200,StatusTx=Sesja zakończona")));
        ASSERT_TRUE(op->HasReceipt());
        const auto receipts = [&] {
            TPITFormul* f = R()->FormulByClassFirst<uRozliczenie::TPITOP>(int(c.Kogo));
            TFormulCollection* upo = f ? TZakonczenieTable::UPOCollectionOf(f) : nullptr;
            return upo ? upo->Count() : -1;
        };
        ASSERT_NO_FATAL_FAILURE(ShowClosingPage());
        TZakonczenieTableRow* row = RowOf(op);
        ASSERT_TRUE(row && row->UPOCheckBox());
        EXPECT_EQ(row->UPOCheckBox()->isEnabled(), c.Receipts > 0);
        QTest::mouseClick(row->UPOCheckBox(), Qt::LeftButton, {},
                          QPoint(6, row->UPOCheckBox()->height() / 2));
        QTest::qWait(20);
        EXPECT_EQ(receipts(), c.Receipts);
        auto texts = ExpectBoxes({QString()});
        W->SendUPOPrint();
        ++BoxGeneration();
        EXPECT_EQ(receipts(), c.Receipts);
        File = W->AddExtToFileName(dir.filePath(QStringLiteral("op%1").arg(int(c.Kind))));
        W->SetCurrentFileName(File);
        W->Zapisz();
        ASSERT_TRUE(W->SetRozliczenieVisible(false));
        W->OpenFile(File);
        ASSERT_TRUE(W->RozliczenieVisible());
        EXPECT_EQ(receipts(), c.Receipts) << "opened anew";
    }
}

// A return never sent has no receipt to attach: "dołącz UPO" adds no page, and the sending's receipt printing
// attaches none to it.
TEST_F(FiledReturns, AReturnNeverSentHasNoReceiptPage) {
    ASSERT_NO_FATAL_FAILURE(OpenReturn());
    QCheckBox* box = ReceiptBox();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isEnabled());
    ExpectBoxes({});
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QTest::qWait(20);
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_FALSE(ReceiptBox()->isChecked());
    auto texts = ExpectBoxes({QString()});
    W->SendUPOPrint();
    ++BoxGeneration();
    EXPECT_TRUE(Shown().isEmpty());
}

// A box of a form never filed whose value the person's data carry into a filed return (a PIT-DZ's office,
// the PIT-37's box 9) asks about that return before it changes, and each answer does what it says; a box
// with no twin in the filed return asks nothing.
TEST_F(FiledReturns, ABoxSynchronisedIntoAFiledReturnAsksAboutThatReturn) {
    const struct {
        const char* Name;
        TAnswer Answer;
    } answers[] = {{"cancel", TAnswer::Cancel},
                   {"edit, keep the data", TAnswer::KeepData},
                   {"edit, remove the data", TAnswer::DeleteData},
                   {"a copy", TAnswer::Copy}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.Name);
        ASSERT_NO_FATAL_FAILURE(OpenReturn());
        const QString ref = QStringLiteral("REF") + QString::number(Gateway->Sent.size() + 1);
        ASSERT_NO_FATAL_FAILURE(Send(ref));
        TPITFormul* dz = AddForm(W, TRyco_2022::PITDZ);
        ASSERT_TRUE(dz);
        ASSERT_EQ(Value(QStringLiteral("9")), QStringLiteral("0271"));
        {
            bool asked = false;
            QTimer* watch = OnNextModal([&asked](QWidget* M) {
                asked = true;
                M->close();
            });
            ASSERT_NO_FATAL_FAILURE(TypeText(dz, QStringLiteral("112"), QStringLiteral("Ola")));
            EXPECT_FALSE(asked) << "a box with no twin in the filed return";
            if (!asked) delete watch;
        }
        const size_t windows = Core->MainFormList().size();
        bool asked = false;
        Answer(a.Answer, asked);
        QWidget* left = nullptr;
        ASSERT_NO_FATAL_FAILURE(TypeText(dz, QStringLiteral("6"), QStringLiteral("1"), &left));
        ASSERT_TRUE(asked) << "no question";
        // The focus goes on where Tab sent it, whatever the answer.
        if (a.Answer != TAnswer::Copy) EXPECT_NE(W->focusWidget(), left) << "the focus came back to the box";
        const bool changes = a.Answer == TAnswer::KeepData || a.Answer == TAnswer::DeleteData;
        EXPECT_EQ(Value(QStringLiteral("9")), changes ? QStringLiteral("1") : QStringLiteral("0271"));
        EXPECT_EQ(GetItemValueText(BoxOf(dz->DataTransferForm(), QStringLiteral("6")).Get()),
                  changes ? QStringLiteral("1") : QStringLiteral("0271"));
        EXPECT_EQ(Mine()->GeteDekNrRef(), a.Answer == TAnswer::DeleteData ? QString() : ref);
        EXPECT_EQ(Mine()->EditAfterSendTimeStamp().IsEmpty(), a.Answer != TAnswer::KeepData);
        ASSERT_EQ(Core->MainFormList().size(), windows + (a.Answer == TAnswer::Copy ? 1 : 0));
        if (a.Answer != TAnswer::Copy) continue;
        W = dynamic_cast<TMainForm*>(Core->MainFormList().back());
        ASSERT_TRUE(W && W->FIsDialog0006646_Copy);
        EXPECT_EQ(Value(QStringLiteral("9")), QStringLiteral("1"));
        EXPECT_FALSE(Mine()->EditAfterSendTimeStamp().IsEmpty());
        File = W->AddExtToFileName(dir.filePath(QStringLiteral("kopia%1").arg(windows)));
        W->SetCurrentFileName(File);
    }
}

} // namespace test_filed_returns
