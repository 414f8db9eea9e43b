// A filed return (reference number, stored receipt, receipt annex) changed on each road a person takes: the
// question about the filed forms comes first, and its answer decides where the change goes and what the
// e-filing data become; undo gives back all the change took.

#include "summary_comparison_fixture.h"
#include "summary_fixture.h"

#include "../ui/main/closing_table_fixture.h"
#include "settlement/value_text.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QRegularExpression>

#include "summary/summary_comparison.h"
#include "summary/summary_controls.h"
#include "summary/summary_page.h"
#include "summary/summary_purpose.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/forms_tree.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/zakonczenie_table.h"

#include "kit/window_kit.h"
#include "platform/eformzublib/eform_gateway.h"
#include "settlement/rozliczenie.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

using uMainForm::TMainForm;

namespace test_sent_settlement_roads {
using namespace uPodsumowanieBaseFrame_2022;
using kit::Click;
using kit::OnNextModal;

enum class TAnswer { Copy, KeepData, DeleteData, Cancel, CopyDeleteData };

struct SentRoads : SummaryTest {
    static void SetUpTestSuite() {
        SummaryTest::SetUpTestSuite();
        summary_comparison_fixture::RegisterYear();
    }
    static TRozliczenie* R(TMainForm* W) { return W->RozliczenieCore()->Rozliczenie(); }
    // The taxpayer's return, a PIT-37 or what a change made of it.
    static TPITFormul* Return(TMainForm* W) {
        if (TPITFormul* f = R(W)->FormulByClassFirst<uRozliczenie::TPIT37>(0)) return f;
        return R(W)->FormulByClassFirst<uRozliczenie::TPIT36>(0);
    }
    static int Receipts(TMainForm* W) { return int(R(W)->FormulListByClass<uRozliczenie::TUPO>().size()); }

    // The return (a PIT-37 unless told) filed as the closing page leaves it: reference, the gateway's 200
    // and the receipt annex. The spouses' settlements name the persons, so a swap of them shows.
    TMainForm* OpenFiled(TDataTransfer_RodzajRozliczenia Kind = rrPodatnika,
                         TRyco_2022 Form = TRyco_2022::PIT37) {
        TMainForm* w = NewWindow();
        OpenNew(w, Kind);
        TPITFormul* f = AddForm(w, Form);
        if (Kind == rrMalzonkowOsobno) AddForm(w, Form, kogo_malzonka);
        if (Kind != rrPodatnika) {
            Podatnik(w, kogo_podatnika)->GetNazwisko()->SetAsString(QStringLiteral("KOWALSKI"));
            Podatnik(w, kogo_malzonka)->GetNazwisko()->SetAsString(QStringLiteral("NOWAK"));
        }
        f->SeteDekNrRef(QStringLiteral("ref1"));
        f->SetUPOData(eformzublib::AppendResultEntry(
            QString(), QStringLiteral("idRef=ref1,StatusNo=200,StatusTx=Sesja zakończona")));
        TZakonczenieTable::UPOCollectionOf(f)->AddExternal(f->Kogo());
        R(w)->Calculate();
        R(w)->SaveUndoRedoState(false, QString());
        return w;
    }
    // Heading: where the question's heading goes, when asked for.
    static void Answer(TAnswer A, bool& Asked, QString* Heading = nullptr) {
        OnNextModal([A, &Asked, Heading](QWidget* M) {
            auto* d = dynamic_cast<TDialog0006646*>(M);
            if (!d) {
                M->close();
                return;
            }
            Asked = true;
            if (Heading) *Heading = d->Heading()->text();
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
};

TPodsumowanieFrame_2022* Page(TMainForm* W) {
    return dynamic_cast<TPodsumowanieFrame_2022*>(W->PodsumowanieFrame());
}

bool Computed(TPodsumowanieRowContainer* Block) {
    if (!Block || Block->PodsumowanieConverterThread()) return false;
    for (TPodsumowanieRow* r : Block->PodsumowanieRowList())
        if (r->IsLoading()) return false;
    return true;
}

void ClickBox(QAbstractButton* Box) {
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(6, Box->height() / 2));
}

struct TRoad {
    const char* Name;
    TDataTransfer_RodzajRozliczenia Kind;
    TRyco_2022 Form;
    // Takes the road; false when it could not be reached.
    bool (*Take)(TMainForm* W);
    // The change the road makes, seen in a window's settlement.
    bool (*Made)(TMainForm* W);
};

// The summary's comparison opened and the box of the kind ticked.
bool SummaryKindRow(TMainForm* W, TDataTransfer_RodzajRozliczenia Kind) {
    SummaryTest::ShowPodsumowanie(W);
    TPodsumowanieFrame_2022* page = Page(W);
    TPodsumowanieRowContainer* block = page ? page->PodsumowanieRowContainer() : nullptr;
    if (!block) return false;
    ClickByPlace(block->ToggleCollapsed());
    if (!QTest::qWaitFor([&] { return block->IsRowsExpanded() && Computed(block); }, 30000)) return false;
    TPodsumowanieRow* row = block->RowOfKind(Kind);
    if (!row || !row->isEnabled()) return false;
    ClickBox(row->CheckBox());
    QTest::qWait(50);
    return true;
}

bool SummaryKindBox(TMainForm* W) {
    return SummaryKindRow(W, rrMalzonkowRazem);
}

bool Menu(TMainForm* W, const QString& Name) {
    uComponents::TMenuItem* m = W->MenuItem(Name);
    if (!m) return false;
    m->trigger();
    return true;
}

// The tree shows the settlement as it stands, its window active: a pointer's click goes where it points.
bool TreeReady(TMainForm* W) {
    W->FormulTree()->UpdateTree();
    W->activateWindow();
    return QTest::qWaitForWindowActive(W) &&
           QTest::qWaitFor([&] { return !W->FormulTree()->TreeView()->IsTimersEnabled(); }, 5000);
}

// Once the menu is open, its row of the caption (the first one that can be chosen when none is given) is
// clicked.
bool ChooseRow(TFormulMenu* M, const QString& Caption = QString()) {
    if (!QTest::qWaitFor([&] { return M->IsOpen(); }, 5000)) return false;
    for (TFormulMenuItem* row : M->FormulMenuItemList())
        if (!row->IsSeparator() &&
            (Caption.isEmpty() ? row->isEnabled() : row->Text().trimmed() == Caption)) {
            ClickByPlace(row);
            return true;
        }
    return false;
}

// The add menu's row of the return the person has turns it into the other one.
bool AddMenuReturnRow(TMainForm* W, const QString& Caption) {
    if (!TreeReady(W)) return false;
    TFormulTree* tree = W->FormulTree();
    TFormulMenu* m = tree->FormulMenu();
    QWidget* button = tree->AddFormulButton();
    if (!QTest::qWaitFor([&] { return !m->IsOpen() && !m->JustClosed() && button->isVisible(); }, 5000))
        return false;
    ClickByPlace(button);
    return ChooseRow(m, Caption);
}

bool AddMenuPit37Row(TMainForm* W) {
    return AddMenuReturnRow(W, QStringLiteral("PIT-37"));
}

bool AddMenuPit36Row(TMainForm* W) {
    return AddMenuReturnRow(W, QStringLiteral("PIT-36"));
}

// A button of a form's row in the tree (the return's unless told), shown while the pointer is on the row,
// clicked where it is.
bool ClickRowButton(TMainForm* W, uFormulComponents::TRectangle* (TFormulTreeViewItem::*Button)() const,
                    TPITFormul* Formul = nullptr) {
    if (!TreeReady(W)) return false;
    TFormulTreeViewItem* row =
        W->FormulTree()->GetTreeViewItemByFormul(Formul ? Formul : SentRoads::Return(W));
    if (!row) return false;
    // Pointed at from off the row by two moves: a move to where the pointer already is reaches no one.
    QTest::mouseMove(W->FormulTree()->AddFormulButton(), QPoint(2, 2));
    QTest::mouseMove(row, QPoint(29, row->height() / 2));
    QTest::mouseMove(row, QPoint(30, row->height() / 2));
    uFormulComponents::TRectangle* b = (row->*Button)();
    if (!QTest::qWaitFor([&] { return b->isVisible(); }, 5000)) return false;
    ClickByPlace(b->Button());
    return true;
}

// The return's own change button turns the PIT-37 into a PIT-36.
bool TreeChangeButton(TMainForm* W) {
    return ClickRowButton(W, &TFormulTreeViewItem::ChangeSkalaFormulButton);
}

bool Pit36(TMainForm* W) {
    return W->RozliczenieCore()->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT36>(0) &&
           !W->RozliczenieCore()->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
}

bool Pit37(TMainForm* W) {
    return W->RozliczenieCore()->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT37>(0) &&
           !W->RozliczenieCore()->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT36>(0);
}

bool Joint(TMainForm* W) {
    return W->RozliczenieCore()->Rozliczenie()->RodzajRozliczenia() == rrMalzonkowRazem;
}

bool SummaryKorektaBox(TMainForm* W) {
    SummaryTest::ShowPodsumowanie(W);
    TPodsumowanieFrame_2022* page = Page(W);
    if (!page) return false;
    for (QObject* o : page->PodsumowanieFrames())
        if (auto* s = dynamic_cast<TPodsumowanieCelZlozeniaFrame_2022*>(o))
            for (TPodsumowanieCelZlozeniaInternalFrame_2022* row : s->CelZlozeniaFrameList())
                if (dynamic_cast<uRozliczenie::TPIT37*>(row->PITFormul())) {
                    ClickBox(row->Korekta());
                    return true;
                }
    return false;
}

bool Korekta(TMainForm* W) {
    TPITFormul* f = W->RozliczenieCore()->Rozliczenie()->FormulByClassFirst<uRozliczenie::TPIT37>(0);
    return f && f->GetIsKorekta();
}

// The kind menu's row and the same one under "Zmień rozliczenie".
bool MenuKind(TMainForm* W) {
    return Menu(W, QStringLiteral("miRozliczenieMalzonkowRazem"));
}

bool ChangeMenuKind(TMainForm* W) {
    return Menu(W, QStringLiteral("miRazem"));
}

bool Split(TMainForm* W) {
    return Menu(W, QStringLiteral("miRozlaczRozliczenieMalzonkow"));
}

bool Swap(TMainForm* W) {
    return Menu(W, QStringLiteral("miZmianaOsobNaRozliczeniu"));
}

bool Swapped(TMainForm* W) {
    return SummaryTest::Podatnik(W, kogo_podatnika)->GetNazwisko()->GetAsString() == QLatin1String("NOWAK");
}

bool Single(TMainForm* W) {
    return W->RozliczenieCore()->Rozliczenie()->RodzajRozliczenia() == rrPodatnika;
}

// The spouse's own settlement on the clipboard, as "Kopiuj rozliczenie" leaves it.
bool Join(TMainForm* W) {
    TRozliczenieCore* core = W->RozliczenieCore();
    auto spouse = std::make_unique<TRozliczenie_2022>(core, rrPodatnika);
    spouse->FormulCollections()
        .GetCollectionBySymbol(cFormulSymbols()[size_t(TRyco_2022::PIT38)].Symbol)
        ->AddExternal(kogo_podatnika);
    QGuiApplication::clipboard()->setText(spouse->GetXML());
    return Menu(W, QStringLiteral("miDolaczRozliczenieMalzonka"));
}

bool Separate(TMainForm* W) {
    return W->RozliczenieCore()->Rozliczenie()->RodzajRozliczenia() == rrMalzonkowOsobno;
}

const TRoad cRoads[] = {
    {"summary kind box", rrPodatnika, TRyco_2022::PIT37, SummaryKindBox, Joint},
    {"menu kind", rrPodatnika, TRyco_2022::PIT37, MenuKind, Joint},
    {"change menu kind", rrPodatnika, TRyco_2022::PIT37, ChangeMenuKind, Joint},
    {"add menu's PIT-37 row", rrPodatnika, TRyco_2022::PIT37, AddMenuPit37Row, Pit36},
    {"add menu's PIT-36 row", rrPodatnika, TRyco_2022::PIT36, AddMenuPit36Row, Pit37},
    {"tree row's change button", rrPodatnika, TRyco_2022::PIT37, TreeChangeButton, Pit36},
    {"summary purpose box", rrPodatnika, TRyco_2022::PIT37, SummaryKorektaBox, Korekta},
    {"split", rrMalzonkowOsobno, TRyco_2022::PIT37, Split, Single},
    {"join", rrPodatnika, TRyco_2022::PIT37, Join, Separate},
    {"swap of the persons", rrMalzonkowRazem, TRyco_2022::PIT37, Swap, Swapped},
};

TEST_F(SentRoads, EveryRoadAsksAndDoesWhatTheAnswerSays) {
    for (const TRoad& road : cRoads)
        for (TAnswer a : {TAnswer::Cancel, TAnswer::Copy, TAnswer::KeepData, TAnswer::DeleteData}) {
            SCOPED_TRACE(std::string(road.Name) + " answer " + std::to_string(int(a)));
            TMainForm* w = OpenFiled(road.Kind, road.Form);
            const QString before = R(w)->GetXML();
            const size_t windows = Core->MainFormList().size();
            bool asked = false;
            Answer(a, asked);
            ASSERT_TRUE(road.Take(w));
            ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
            QTest::qWait(50);
            if (a == TAnswer::Cancel || a == TAnswer::Copy) {
                // The filed original stays as it was filed.
                EXPECT_FALSE(road.Made(w));
                EXPECT_EQ(R(w)->GetXML(), before);
                if (a == TAnswer::Cancel) {
                    EXPECT_EQ(Core->MainFormList().size(), windows);
                    continue;
                }
                // The copy comes next; a split opens one more window from the copy.
                ASSERT_GE(Core->MainFormList().size(), windows + 1);
                auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList()[windows]);
                ASSERT_TRUE(copy && copy->FIsDialog0006646_Copy);
                ASSERT_TRUE(QTest::qWaitFor([&] { return road.Made(copy); }, 5000));
                if (road.Made == Korekta) {
                    // The correction in the copy is a document to send; the first filing's receipt stays.
                    EXPECT_TRUE(Return(copy)->GeteDekNrRef().isEmpty());
                    EXPECT_TRUE(Return(copy)->UPOData().isEmpty());
                    EXPECT_GE(Receipts(copy), 1);
                }
                continue;
            }
            ASSERT_TRUE(road.Made(w));
            ASSERT_TRUE(Return(w));
            if (a == TAnswer::DeleteData) {
                EXPECT_TRUE(Return(w)->GeteDekNrRef().isEmpty());
                EXPECT_TRUE(Return(w)->UPOData().isEmpty());
            } else if (road.Made == Korekta || road.Made == Joint) {
                // A correction, or the new joint return a change of kind makes, is a document to send; the
                // filing's receipt stays as that filing's.
                EXPECT_TRUE(Return(w)->GeteDekNrRef().isEmpty());
                EXPECT_TRUE(Return(w)->UPOData().isEmpty());
                EXPECT_GE(Receipts(w), 1);
            } else {
                // Kept as the person chose: the reference, the stored results and the receipt annex.
                EXPECT_EQ(Return(w)->GeteDekNrRef(), QStringLiteral("ref1"));
                EXPECT_FALSE(Return(w)->UPOData().isEmpty());
                EXPECT_EQ(Receipts(w), 1);
            }
            // Undo gives back the filed return, its e-filing data and its receipt.
            w->MenuItem(QStringLiteral("miCofnij"))->trigger();
            QTest::qWait(20);
            EXPECT_FALSE(road.Made(w));
            ASSERT_TRUE(Return(w));
            EXPECT_EQ(Return(w)->GeteDekNrRef(), QStringLiteral("ref1"));
            EXPECT_FALSE(Return(w)->UPOData().isEmpty());
            EXPECT_EQ(Receipts(w), 1);
        }
}

// The add menu offers a receipt annex under a return never sent: it stands empty, its boxes take no typing,
// and the file opened anew gives it back as it stands; filed, the return's receipt fills it.
TEST_F(SentRoads, AReceiptAnnexAddedEmptyIsReadBackAsItStands) {
    TMainForm* w = NewWindow();
    OpenNew(w);
    ASSERT_TRUE(AddForm(w, TRyco_2022::PIT37));
    R(w)->Calculate();
    TFormulMenu* m = w->FormulTree()->FormulMenu();
    ASSERT_TRUE(ClickRowButton(w, &TFormulTreeViewItem::AddButton));
    ASSERT_TRUE(ChooseRow(m, QStringLiteral("UPO")));
    QTest::qWait(50);
    ASSERT_EQ(Receipts(w), 1);
    const auto words = [&] {
        R(w)->Calculate();
        QStringList out;
        for (TPITFormul* upo : R(w)->FormulListByClass<uRozliczenie::TUPO>())
            for (int i = 0; i < upo->DataTransferForm()->ItemCount(); ++i)
                if (TIntfPtr<IDataTransferItem> item = upo->DataTransferForm()->GetItem(i))
                    out << item->GetAsString();
        return out.join(u'|');
    };
    const QString empty = words();
    EXPECT_FALSE(empty.contains(QRegularExpression(QStringLiteral("[^|]"))));
    TPITFormul* upo = R(w)->FormulListByClass<uRozliczenie::TUPO>().front();
    w->SelectFormul(FormulPath(upo), QString(), true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return w->ActivePageView() && w->ActivePageView()->GetFormul() == upo; }, 5000));
    TFormulControl* box = nullptr;
    for (TFormulControl* c : w->ActivePageView()->AllFieldList())
        if (c->IsFormulField() && c->DataTransferItem() && c->DataTransferItem()->GetnrPola() == 2) box = c;
    ASSERT_TRUE(box && box->ControlInterface());
    if (TStronaFormularza* page = box->StronaFormularza()) page->SetScrollToPage();
    QWidget* editor = box->ControlInterface()->GetControl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, 5000));
    EXPECT_FALSE(editor->isEnabled());
    QTest::mouseClick(editor, Qt::LeftButton, {}, editor->rect().center());
    QTest::keyClicks(editor, QStringLiteral("REF9"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::qWait(20);
    EXPECT_EQ(words(), empty);

    const QString file = w->AddExtToFileName(dir.filePath(QStringLiteral("pusty")));
    w->SetCurrentFileName(file);
    w->Zapisz();
    ASSERT_TRUE(w->SetRozliczenieVisible(false));
    w->OpenFile(file);
    ASSERT_TRUE(w->RozliczenieVisible());
    EXPECT_EQ(Receipts(w), 1) << "opened anew";
    EXPECT_EQ(words(), empty) << "opened anew";

    Return(w)->SeteDekNrRef(QStringLiteral("ref1"));
    Return(w)->SetUPOData(eformzublib::AppendResultEntry(
        QString(), QStringLiteral("idRef=ref1,StatusNo=200,StatusTx=Sesja zakończona")));
    EXPECT_EQ(Return(w)->CurrentReceipt(), R(w)->FormulListByClass<uRozliczenie::TUPO>().front());
}

// An annex of the caption added from the return's row, the question about filed forms answered.
void AddAnnexAnswered(TMainForm* W, const QString& Caption, TAnswer A) {
    bool asked = false;
    SentRoads::Answer(A, asked);
    TFormulMenu* m = W->FormulTree()->FormulMenu();
    ASSERT_TRUE(ClickRowButton(W, &TFormulTreeViewItem::AddButton));
    ASSERT_TRUE(ChooseRow(m, Caption));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
    QTest::qWait(50);
}

// An annex goes out with its return: adding one under a filed return changes what was filed, and asks.
TEST_F(SentRoads, AnAnnexAddedUnderAFiledReturnAsks) {
    for (TAnswer a : {TAnswer::Cancel, TAnswer::KeepData, TAnswer::DeleteData}) {
        SCOPED_TRACE("answer " + std::to_string(int(a)));
        TMainForm* w = OpenFiled();
        const QString before = R(w)->GetXML();
        ASSERT_NO_FATAL_FAILURE(AddAnnexAnswered(w, QStringLiteral("PIT/O"), a));
        if (a == TAnswer::Cancel) {
            EXPECT_FALSE(Return(w)->FormulByClassFirst<uRozliczenie::TPITO>());
            EXPECT_EQ(R(w)->GetXML(), before);
        } else if (a == TAnswer::DeleteData) {
            // The filing's data goes; its receipt stays that filing's, with no empty page in its place.
            EXPECT_TRUE(Return(w)->FormulByClassFirst<uRozliczenie::TPITO>());
            EXPECT_TRUE(Return(w)->GeteDekNrRef().isEmpty());
            ASSERT_EQ(Receipts(w), 1);
            TPITFormul* receipt = R(w)->FormulListByClass<uRozliczenie::TUPO>().front();
            auto own = receipt->DataTransferForm()->FindItemByAnalytic(QStringLiteral("UPOA.UpoData"));
            ASSERT_TRUE(own);
            EXPECT_FALSE(own->GetAsString().isEmpty());
        } else {
            // Edited as filed: the annex is there, the return keeps its reference and receipt.
            EXPECT_TRUE(Return(w)->FormulByClassFirst<uRozliczenie::TPITO>());
            EXPECT_EQ(Return(w)->GeteDekNrRef(), QStringLiteral("ref1"));
            EXPECT_EQ(Receipts(w), 1);
            EXPECT_FALSE(Return(w)->EditAfterSendTimeStamp().IsEmpty());
        }
    }
}

// An annex whose data reach the person's record (an ORD-ZU's office) refused, or carried to a copy, leaves
// the filed return as it was filed.
TEST_F(SentRoads, AnAnnexRefusedLeavesNothingItGaveTheFiledReturn) {
    for (TAnswer a : {TAnswer::Cancel, TAnswer::Copy}) {
        SCOPED_TRACE("answer " + std::to_string(int(a)));
        TMainForm* w = OpenFiled();
        const QString before = R(w)->GetXML();
        ASSERT_NO_FATAL_FAILURE(AddAnnexAnswered(w, QStringLiteral("ORD-ZU"), a));
        EXPECT_FALSE(Return(w)->FormulByClassFirst<uRozliczenie::TORDZU>());
        EXPECT_EQ(R(w)->GetXML(), before);
    }
}

// A return added beside a filed one may change the filed one's figures: a filed DSF-1 whose parts come from
// the other returns takes box 20d from a PIT-36L once there is one. The question about the DSF-1 comes before
// the PIT-36L stays, and its answer decides where the PIT-36L goes.
TEST_F(SentRoads, AReturnAddedThatChangesAFiledReturnAsksAboutIt) {
    const auto dsf = [](TMainForm* W) { return R(W)->FormulByClassFirst<uRozliczenie::TDSF1>(0); };
    const auto box20 = [&dsf](TMainForm* W) {
        return GetItemValueText(dsf(W)
                                    ->DataTransferForm()
                                    ->FindItemByAnalytic(QStringLiteral("DSF1.DSF1_LacznDochod.Kwota"))
                                    .Get());
    };
    for (TAnswer a : {TAnswer::Cancel, TAnswer::Copy, TAnswer::KeepData, TAnswer::DeleteData}) {
        SCOPED_TRACE("answer " + std::to_string(int(a)));
        TMainForm* w = OpenFiled(rrPodatnika, TRyco_2022::DSF1);
        IDataTransferForm* d = dsf(w)->DataTransferForm();
        auto parts =
            d->FindItemByAnalytic(QStringLiteral("DSF1.DSF1_LacznDochod.DSF1_ppLacznDochod.Tak.Logiczny"));
        ASSERT_TRUE(parts);
        parts->SetAsBool(true);
        ASSERT_TRUE(SetItemValueFromText(
            d->FindItemByAnalytic(QStringLiteral("DSF1.DSF1_LacznDochod.DSF1_ppLacznDochodLiniowka.Kwota"))
                .Get(),
            QStringLiteral("2406")));
        R(w)->Calculate();
        R(w)->SaveUndoRedoState(false, QString());
        const QString filed = box20(w);
        ASSERT_FALSE(filed.isEmpty());
        const QString before = R(w)->GetXML();
        const size_t windows = Core->MainFormList().size();
        QString heading;
        bool asked = false;
        Answer(a, asked, &heading);
        ASSERT_TRUE(AddMenuReturnRow(w, QStringLiteral("PIT-36L")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(50);
        EXPECT_EQ(heading, QStringLiteral("Formularz DSF-1 był już wysłany elektronicznie do urzędu."));
        if (a == TAnswer::Cancel || a == TAnswer::Copy) {
            // The filed original stays as it was filed.
            EXPECT_EQ(R(w)->FormulByClassCount<uRozliczenie::TPIT36L>(0), 0);
            EXPECT_EQ(box20(w), filed);
            EXPECT_EQ(R(w)->GetXML(), before);
            ASSERT_EQ(Core->MainFormList().size(), windows + (a == TAnswer::Copy ? 1 : 0));
            if (a == TAnswer::Cancel) continue;
            // The copy holds the PIT-36L and the DSF-1 it changed, marked as edited after the filing.
            auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList()[windows]);
            ASSERT_TRUE(copy && copy->FIsDialog0006646_Copy);
            EXPECT_EQ(R(copy)->FormulByClassCount<uRozliczenie::TPIT36L>(0), 1);
            EXPECT_NE(box20(copy), filed);
            EXPECT_EQ(dsf(copy)->GeteDekNrRef(), QStringLiteral("ref1"));
            EXPECT_FALSE(dsf(copy)->EditAfterSendTimeStamp().IsEmpty());
            continue;
        }
        EXPECT_EQ(R(w)->FormulByClassCount<uRozliczenie::TPIT36L>(0), 1);
        EXPECT_NE(box20(w), filed);
        EXPECT_EQ(dsf(w)->GeteDekNrRef(), a == TAnswer::DeleteData ? QString() : QStringLiteral("ref1"));
        EXPECT_EQ(dsf(w)->EditAfterSendTimeStamp().IsEmpty(), a == TAnswer::DeleteData);
        // Undo takes the PIT-36L away and gives back the filed DSF-1.
        w->MenuItem(QStringLiteral("miCofnij"))->trigger();
        QTest::qWait(20);
        EXPECT_EQ(R(w)->FormulByClassCount<uRozliczenie::TPIT36L>(0), 0);
        EXPECT_EQ(box20(w), filed);
        EXPECT_EQ(dsf(w)->GeteDekNrRef(), QStringLiteral("ref1"));
    }
}

// A return deleted beside a filed one may change the filed one's figures too: a filed DSF-1 whose parts come
// from the other returns loses box 20c with the PIT-38. The question about the DSF-1 comes before the
// deletion's own, and the PIT-38 goes only once the DSF-1 may change.
TEST_F(SentRoads, AReturnDeletedThatChangesAFiledReturnAsksAboutIt) {
    const auto dsf = [](TMainForm* W) { return R(W)->FormulByClassFirst<uRozliczenie::TDSF1>(0); };
    for (TAnswer a : {TAnswer::Cancel, TAnswer::Copy, TAnswer::KeepData}) {
        SCOPED_TRACE("answer " + std::to_string(int(a)));
        TMainForm* w = OpenFiled(rrPodatnika, TRyco_2022::DSF1);
        dsf(w)
            ->DataTransferForm()
            ->FindItemByAnalytic(QStringLiteral("DSF1.DSF1_LacznDochod.DSF1_ppLacznDochod.Tak.Logiczny"))
            ->SetAsBool(true);
        TPITFormul* pit38 = AddForm(w, TRyco_2022::PIT38);
        ASSERT_TRUE(pit38);
        IDataTransferForm* d38 = pit38->DataTransferForm();
        for (int i = 0; i < d38->ItemCount(); ++i)
            if (auto item = d38->GetItem(i); item && item->GetUserSymbol() == QLatin1String("22a"))
                ASSERT_TRUE(SetItemValueFromText(item.Get(), QStringLiteral("5000")));
        R(w)->Calculate();
        R(w)->SaveUndoRedoState(false, QString());
        const QString before = R(w)->GetXML();
        const size_t windows = Core->MainFormList().size();
        QString heading;
        bool asked = false, deleteAsked = false;
        OnNextModal([&, a](QWidget* M) {
            auto* d = dynamic_cast<TDialog0006646*>(M);
            if (!d) {
                M->close();
                return;
            }
            asked = true;
            heading = d->Heading()->text();
            if (a == TAnswer::Cancel) {
                Click(d->CancelButton());
                return;
            }
            // The deletion's own question follows an edit of the filed settlement, answered "Tak".
            if (a == TAnswer::KeepData)
                OnNextModal([&deleteAsked](QWidget* Box) {
                    auto* box = dynamic_cast<TMessageBoxForm*>(Box);
                    deleteAsked = box && kit::Press(box, QStringLiteral("Tak"));
                    if (!deleteAsked) Box->close();
                });
            Click(a == TAnswer::Copy ? d->EditCopy() : d->EditCurrent());
            Click(d->DeleteNo());
            Click(d->EditButton());
        });
        ASSERT_TRUE(ClickRowButton(w, &TFormulTreeViewItem::DeleteButton, pit38));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(50);
        EXPECT_EQ(heading, QStringLiteral("Formularz DSF-1 był już wysłany elektronicznie do urzędu."));
        if (a == TAnswer::KeepData) {
            EXPECT_TRUE(deleteAsked);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return R(w)->FormulByClassCount<uRozliczenie::TPIT38>(0) == 0; }, 5000));
            EXPECT_EQ(dsf(w)->GeteDekNrRef(), QStringLiteral("ref1"));
            EXPECT_FALSE(dsf(w)->EditAfterSendTimeStamp().IsEmpty());
            continue;
        }
        EXPECT_EQ(R(w)->FormulByClassCount<uRozliczenie::TPIT38>(0), 1);
        EXPECT_EQ(R(w)->GetXML(), before);
        EXPECT_EQ(Core->MainFormList().size(), windows + (a == TAnswer::Copy ? 1 : 0));
    }
}

// Deleting a filed return's annex, or a payer's form that feeds it, changes what was filed: the question
// comes before the deletion's own.
TEST_F(SentRoads, AFormOfAFiledReturnDeletedAsks) {
    for (bool annex : {true, false}) {
        SCOPED_TRACE(annex ? "PIT/O" : "PIT-11");
        TMainForm* w = OpenFiled();
        TPITFormul* form = annex ? AddAnnex(Return(w), TRyco_2022::PITO) : AddForm(w, TRyco_2022::PIT11_29);
        ASSERT_TRUE(form);
        R(w)->Calculate();
        const QString before = R(w)->GetXML();
        const int held = int(R(w)->AllPITFormulList().size());
        bool asked = false;
        Answer(TAnswer::Cancel, asked);
        ASSERT_TRUE(ClickRowButton(w, &TFormulTreeViewItem::DeleteButton, form));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(50);
        EXPECT_EQ(int(R(w)->AllPITFormulList().size()), held);
        EXPECT_EQ(R(w)->GetXML(), before);
    }
}

// A payer's information form gives its amounts to the person's return: adding one under a filed return
// changes what was filed, and the question names that return.
TEST_F(SentRoads, APayersFormOfAFiledReturnAsksAsItsReturn) {
    const QString pit11 = QStringLiteral("PIT-11(29) (przychody z Polski)");
    for (TAnswer a : {TAnswer::Cancel, TAnswer::Copy, TAnswer::KeepData}) {
        SCOPED_TRACE("add, answer " + std::to_string(int(a)));
        TMainForm* w = OpenFiled();
        const QString before = R(w)->GetXML();
        const size_t windows = Core->MainFormList().size();
        QString heading;
        bool asked = false;
        Answer(a, asked, &heading);
        ASSERT_TRUE(AddMenuReturnRow(w, pit11));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(50);
        EXPECT_EQ(heading, QStringLiteral("Formularz PIT-37 był już wysłany elektronicznie do urzędu."));
        if (a == TAnswer::KeepData) {
            // Edited as filed: the form is there, the return keeps its reference and receipt and is marked.
            EXPECT_EQ(R(w)->FormulByClassCount<uRozliczenie::TPIT11>(0), 1);
            EXPECT_EQ(Return(w)->GeteDekNrRef(), QStringLiteral("ref1"));
            EXPECT_EQ(Receipts(w), 1);
            EXPECT_FALSE(Return(w)->EditAfterSendTimeStamp().IsEmpty());
            continue;
        }
        EXPECT_EQ(R(w)->FormulByClassCount<uRozliczenie::TPIT11>(0), 0);
        EXPECT_EQ(R(w)->GetXML(), before);
        EXPECT_EQ(Core->MainFormList().size(), windows + (a == TAnswer::Copy ? 1 : 0));
    }
}

// Which filed return an information form changes: a PIT-8C the capital gains return too, a PIT-11 the scale
// return only.
TEST_F(SentRoads, APayersFormAsksAboutTheReturnsItFeeds) {
    TMainForm* w = OpenFiled(rrPodatnika, TRyco_2022::PIT38);
    TPITFormul* pit8c = AddForm(w, TRyco_2022::PIT8C_11);
    TPITFormul* pit11 = AddForm(w, TRyco_2022::PIT11_29);
    ASSERT_TRUE(pit8c && pit11);
    EXPECT_TRUE(SentFormulAsks(R(w), pit8c));
    EXPECT_FALSE(SentFormulAsks(R(w), pit11));
    R(w)->FormulByClassFirst<uRozliczenie::TPIT38>(0)->EditAfterSendTimeStamp().SetTimeStamp();
    EXPECT_FALSE(SentFormulAsks(R(w), pit8c));
}

// An annex moved from a filed return to the other spouse's changes both returns: the question comes first,
// and the move goes on when the filed settlement is edited as it is.
struct SentMove : SentRoads {
    void Move(TAnswer A) {
        TMainForm* w = OpenFiled(rrMalzonkowOsobno);
        TPITFormul* pitd = AddAnnex(Return(w), TRyco_2022::PITD);
        ASSERT_TRUE(pitd);
        R(w)->Calculate();
        const QString before = R(w)->GetXML();
        bool asked = false;
        Answer(A, asked);
        ASSERT_TRUE(ClickRowButton(w, &TFormulTreeViewItem::ChangeSkalaFormulButton, pitd));
        TFormulMenu* m = w->FormulTree()->GetTreeViewItemByFormul(pitd)->MovePITMenu();
        ASSERT_TRUE(m);
        ASSERT_TRUE(ChooseRow(m));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        QTest::qWait(50);
        if (A == TAnswer::Cancel) {
            EXPECT_TRUE(Return(w)->FormulByClassFirst<uRozliczenie::TPITD>());
            EXPECT_EQ(R(w)->GetXML(), before);
            return;
        }
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !Return(w)->FormulByClassFirst<uRozliczenie::TPITD>(); }, 5000));
        EXPECT_EQ(Return(w)->GeteDekNrRef(), QStringLiteral("ref1"));
    }
};

TEST_F(SentMove, CancelledLeavesTheAnnexWhereItWas) {
    Move(TAnswer::Cancel);
}

TEST_F(SentMove, EditedAsFiledMovesTheAnnex) {
    Move(TAnswer::KeepData);
}

// The returns filed for real, through the tests' gateway, in the same run of the program: each road changes
// the filed settlement as the person chose ("Edytować istniejące", the e-filing data kept), and undo gives
// back what stood before the change, the reference, the gateway's answer and the receipt with it.
struct SentThroughGateway : SentRoads {
    std::unique_ptr<closing_table_fixture::TTestGateway> Gateway;
    eform_test::TRecordingWizard Wizard;
    void SetUp() override {
        SentRoads::SetUp();
        RejestrujEFiling();
        ForgetEFormZubLibKwoty();
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath(QStringLiteral("none.ini")));
        Gateway = std::make_unique<closing_table_fixture::TTestGateway>(dir.path());
        Gateway->Received = true;
        SetEFormZubLibWizard(&Wizard);
        // The amount is given, not read from last year's file.
        Wizard.TryFile = false;
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard,
                               [](QWidget*, const QString&) { return 1; });
    }
    void TearDown() override {
        SetEFormZubLibWizard(nullptr);
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        Gateway.reset();
        SentRoads::TearDown();
    }
    static void FillSpouse(TPITFormul* F) {
        using check_test_helpers::BoxOf;
        IDataTransferForm* d = F->DataTransferForm();
        for (const auto& [symbol, text] :
             std::initializer_list<std::pair<const char*, QString>>{{"2", QStringLiteral("02070803628")},
                                                                    {"24", QStringLiteral("Nowak")},
                                                                    {"25", QStringLiteral("Anna")},
                                                                    {"26", QStringLiteral("08-07-1902")}})
            if (auto box = BoxOf(d, QLatin1String(symbol))) SetItemValueFromText(box.Get(), text);
    }
    // A settlement of the kind with its returns typed, saved and sent: every return has its reference and
    // the gateway's answer with the receipt.
    TMainForm* Sent(TDataTransfer_RodzajRozliczenia Kind, TRyco_2022 Form, TRyco_2022 Annex, int Files) {
        TMainForm* w = NewWindow();
        OpenNew(w, Kind);
        TPITFormul* f = AddForm(w, Form);
        // An annex goes out with its return.
        if (int(Annex) >= 0) EXPECT_TRUE(AddAnnex(f, Annex));
        check_test_helpers::FillReturn(f, QStringLiteral("5260250274"), QStringLiteral("Kowalski"));
        if (Kind == rrMalzonkowOsobno)
            check_test_helpers::FillReturn(AddForm(w, Form, kogo_malzonka), QStringLiteral("02070803628"),
                                           QStringLiteral("Nowak"));
        if (Kind == rrMalzonkowRazem) FillSpouse(f);
        R(w)->Calculate();
        R(w)->SaveUndoRedoState(false, QString());
        w->SetCurrentFileName(dir.filePath(QStringLiteral("zeznanie%1.Ryco2022Kvo").arg(Files)));
        w->Zapisz();
        EXPECT_TRUE(w->SendRozliczenieToEdek());
        for (TPITFormul* r : R(w)->AllPITFormulList())
            if (!r->OwnerFormul())
                EXPECT_FALSE(r->GeteDekNrRef().isEmpty())
                    << r->FormulName().Caption.toStdString() << " " << Joined(Wizard.Failures) << " "
                    << Joined(Wizard.Statuses);
        return w;
    }
    static std::string Joined(const QStringList& L) { return L.join(u'|').toStdString(); }
};

struct TSentRoad {
    const char* Name;
    TDataTransfer_RodzajRozliczenia Kind;
    TRyco_2022 Form;
    bool (*Take)(TMainForm* W);
    bool (*Made)(TMainForm* W);
    // A form added before the sending, which the road takes away.
    TRyco_2022 Annex = TRyco_2022(-1);
};

IDataTransferItem* BoxNumbered(TPITFormul* F, const QString& Symbol) {
    IDataTransferForm* form = F ? F->DataTransferForm() : nullptr;
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> item = form->GetItem(i); item && item->GetUserSymbol() == Symbol)
            return item.Get();
    return nullptr;
}

// The settlement text without its checksum.
QString Plain(const QString& XML) {
    static const QRegularExpression crc(QStringLiteral(" CRC=\"[0-9A-F]*\""));
    return QString(XML).remove(crc);
}

bool Retyped(TMainForm* W) {
    return GetItemValueText(BoxNumbered(SentRoads::Return(W), QStringLiteral("13")))
               .compare(QLatin1String("Adam"), Qt::CaseInsensitive) == 0;
}

// Box 13 (the first name) typed over as a person does: the return shown, the box focused, the keys, Enter.
bool TypedBox(TMainForm* W) {
    TPITFormul* f = SentRoads::Return(W);
    W->SelectFormul(FormulPath(f), QString(), false);
    TFormulControl* c = nullptr;
    const auto found = [&] {
        TWidokStronFormularzy* v = W->ActivePageView();
        IDataTransferItem* item = BoxNumbered(f, QStringLiteral("13"));
        c = v && v->GetFormul() == f && item ? v->FindControlByAnalytic(item->GetAnalytic()) : nullptr;
        return c && c->ControlInterface();
    };
    if (!QTest::qWaitFor(found, 8000)) return false;
    if (TStronaFormularza* page = c->StronaFormularza()) page->SetScrollToPage();
    QWidget* editor = c->ControlInterface()->GetControl();
    if (!QTest::qWaitFor([&] { return editor->isVisible(); }, 8000)) return false;
    // The first key brings the question; once it is answered the box takes the typing.
    for (int i = 0; i < 2 && !Retyped(W); ++i) {
        W->activateWindow();
        if (!QTest::qWaitForWindowActive(W)) return false;
        c->SetFocus();
        if (!QTest::qWaitFor([&] { return editor->hasFocus(); }, 8000)) return false;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QStringLiteral("Adam"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50);
    }
    return true;
}

bool AnnexAdded(TMainForm* W) {
    return ClickRowButton(W, &TFormulTreeViewItem::AddButton) &&
           ChooseRow(W->FormulTree()->FormulMenu(), QStringLiteral("PIT/O"));
}

bool HasPITO(TMainForm* W) {
    return SentRoads::Return(W)->FormulByClassFirst<uRozliczenie::TPITO>() != nullptr;
}

bool AnnexDeleted(TMainForm* W) {
    TPITFormul* annex = SentRoads::Return(W)->FormulByClassFirst<uRozliczenie::TPITO>();
    // The deletion's own question comes after the one about the filed return.
    OnNextModal([](QWidget* M) {
        auto* d = dynamic_cast<TDialog0006646*>(M);
        if (!d) {
            M->close();
            return;
        }
        OnNextModal([](QWidget* N) { kit::PressOrClose(N, QStringLiteral("Tak")); });
        Click(d->EditCurrent());
        Click(d->DeleteNo());
        Click(d->EditButton());
    });
    return annex && ClickRowButton(W, &TFormulTreeViewItem::DeleteButton, annex);
}

bool NoPITO(TMainForm* W) {
    return !HasPITO(W);
}

bool SummarySeparateBox(TMainForm* W) {
    return SummaryKindRow(W, rrMalzonkowOsobno);
}

bool NowakFirst(TMainForm* W) {
    return SummaryTest::Podatnik(W, kogo_podatnika)
               ->GetNazwisko()
               ->GetAsString()
               .compare(QLatin1String("NOWAK"), Qt::CaseInsensitive) == 0;
}

const TSentRoad cSentRoads[] = {
    {"typed box", rrPodatnika, TRyco_2022::PIT37, TypedBox, Retyped},
    {"annex added", rrPodatnika, TRyco_2022::PIT37, AnnexAdded, HasPITO},
    {"annex deleted", rrPodatnika, TRyco_2022::PIT37, AnnexDeleted, NoPITO, TRyco_2022::PITO},
    {"summary kind box", rrPodatnika, TRyco_2022::PIT37, SummaryKindBox, Joint},
    {"summary kind box of a joint return", rrMalzonkowRazem, TRyco_2022::PIT37, SummarySeparateBox, Separate},
    {"menu kind", rrPodatnika, TRyco_2022::PIT37, MenuKind, Joint},
    {"change menu kind", rrPodatnika, TRyco_2022::PIT37, ChangeMenuKind, Joint},
    {"add menu's PIT-37 row", rrPodatnika, TRyco_2022::PIT37, AddMenuPit37Row, Pit36},
    {"tree row's change button", rrPodatnika, TRyco_2022::PIT37, TreeChangeButton, Pit36},
    {"summary purpose box", rrPodatnika, TRyco_2022::PIT37, SummaryKorektaBox, Korekta},
    {"split", rrMalzonkowOsobno, TRyco_2022::PIT37, Split, Single},
    {"join", rrPodatnika, TRyco_2022::PIT37, Join, Separate},
    {"swap of the persons", rrMalzonkowRazem, TRyco_2022::PIT37, Swap, NowakFirst},
};

TEST_F(SentThroughGateway, UndoAfterTheFirstChangeGivesBackTheSentSettlement) {
    int files = 0;
    for (const TSentRoad& road : cSentRoads) {
        SCOPED_TRACE(road.Name);
        TMainForm* w = Sent(road.Kind, road.Form, road.Annex, ++files);
        ASSERT_FALSE(Return(w)->GeteDekNrRef().isEmpty()) << Joined(Wizard.Failures);
        ASSERT_FALSE(R(w)->Modified());
        const QString sent = Plain(R(w)->GetXML());
        const QString ref = Return(w)->GeteDekNrRef();
        const int receipts = Receipts(w);
        bool asked = false;
        if (road.Take != AnnexDeleted) Answer(TAnswer::KeepData, asked);
        ASSERT_TRUE(road.Take(w));
        ASSERT_TRUE(QTest::qWaitFor([&] { return road.Made(w); }, 8000))
            << "the road made no change "
            << GetItemValueText(BoxNumbered(Return(w), QStringLiteral("13"))).toStdString() << " asked "
            << asked;
        QTest::qWait(50);
        // A return holds a reference only with the filing it came from: the spouse's own return made of a
        // filed joint one was never sent.
        for (TPITFormul* f : R(w)->AllPITFormulList())
            if (!f->OwnerFormul() && !f->GetIsKorekta())
                EXPECT_EQ(f->GeteDekNrRef().isEmpty(), f->UPOData().isEmpty())
                    << f->GetCaptionWithOsoba().toStdString() << " " << f->GeteDekNrRef().toStdString();
        w->MenuItem(QStringLiteral("miCofnij"))->trigger();
        QTest::qWait(50);
        EXPECT_FALSE(road.Made(w));
        ASSERT_TRUE(Return(w));
        EXPECT_EQ(Return(w)->GeteDekNrRef(), ref);
        EXPECT_FALSE(Return(w)->UPOData().isEmpty());
        EXPECT_EQ(Receipts(w), receipts);
        EXPECT_TRUE(Plain(R(w)->GetXML()) == sent) << "the settlement differs from the one sent";
        // Nothing to save: the file holds what the sending left.
        EXPECT_FALSE(R(w)->Modified());
    }
}

// A box of a filed return typed with the filing data deleted takes out the receipt annex that shows no
// receipt: its page, shown before, goes with it, and the box takes the typing.
TEST_F(SentRoads, ABoxTypedWithTheFilingDataDeletedTakesOutTheEmptyReceiptsShownPage) {
    TMainForm* w = OpenFiled();
    // Sent, its receipt not yet given.
    Return(w)->SetUPOData(eformzublib::AppendResultEntry(
        QString(), QStringLiteral("idRef=ref1,StatusNo=302,StatusTx=Dokument w trakcie przetwarzania")));
    ASSERT_FALSE(Return(w)->HasReceipt());
    TPITFormul* upo = R(w)->FormulByClassFirst<uRozliczenie::TUPO>();
    ASSERT_TRUE(upo);
    w->FormulTreeUpdate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->FormulTree()->GetTreeViewItemByFormul(upo); }, 8000));
    Click(w->FormulTree()->GetTreeViewItemByFormul(upo));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            TWidokStronFormularzy* v = w->ActivePageView();
            return v && v->GetFormul() == upo && v->isVisible();
        },
        8000));
    QTest::qWait(50);
    bool asked = false;
    Answer(TAnswer::DeleteData, asked);
    ASSERT_TRUE(TypedBox(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Retyped(w); }, 8000));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(Return(w)->GeteDekNrRef().isEmpty());
    EXPECT_EQ(Receipts(w), 0);
}
} // namespace test_sent_settlement_roads

namespace test_sent_settlement_roads {

// A box of a filed return typed over as a person does, the first key bringing the question: once the return
// is edited (with or without its e-filing data) the keys after the answer go into the box, which shows the
// value in the program's form once left; a text, a date and an amount.
TEST_F(SentRoads, TheKeysAfterTheQuestionGoIntoTheBox) {
    const struct {
        const char* Symbol;
        const char* Typed;
        const char* Shown;
    } boxes[] = {{"13", "Adam", "ADAM"}, {"14", "08-07-1982", "08-07-1982"}, {"126", "2517", "2 517,00"}};
    for (const auto& box : boxes)
        for (const TAnswer a : {TAnswer::KeepData, TAnswer::DeleteData}) {
            SCOPED_TRACE(std::string(box.Symbol) + (a == TAnswer::KeepData ? " keep" : " delete"));
            TMainForm* W = OpenFiled();
            TPITFormul* f = Return(W);
            W->FormulTreeUpdate();
            W->SelectFormul(FormulPath(f), QString(), false);
            IDataTransferItem* item = BoxNumbered(f, QLatin1String(box.Symbol));
            ASSERT_TRUE(item);
            TFormulControl* c = nullptr;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    TWidokStronFormularzy* v = W->ActivePageView();
                    c = v && v->GetFormul() == f ? v->FindControlByAnalytic(item->GetAnalytic()) : nullptr;
                    return c && c->ControlInterface();
                },
                8000));
            if (TStronaFormularza* page = c->StronaFormularza()) page->SetScrollToPage();
            auto* editor = qobject_cast<QLineEdit*>(c->ControlInterface()->GetControl());
            ASSERT_TRUE(editor);
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, 8000));
            W->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(W));
            c->SetFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 8000));
            bool asked = false;
            Answer(a, asked);
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QLatin1String(box.Typed));
            ASSERT_TRUE(asked);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::qWait(20);
            EXPECT_EQ(GetItemFormattedText(item).toUpper(), QLatin1String(box.Shown));
            EXPECT_EQ(Return(W)->GeteDekNrRef().isEmpty(), a == TAnswer::DeleteData);
            // The box left shows the value as the file opened anew does.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !editor->hasFocus() && !c->ControlInterface()->GetIsFocused(); }, 5000));
            EXPECT_EQ(c->ControlInterface()->GetText().toUpper(), QLatin1String(box.Shown));
        }
}

// The summary's "Korekta" on a filed return whose receipt has not come yet takes its receipt annex out, which
// shows none: no row of the tree and no page view names the form gone (the window went on reaching it and
// crashed), in the settlement or in the copy the answer opened, and the tick stays.
TEST_F(SentRoads, TheSummarysCorrectionLeavesNoRowOrPageOfTheReceiptItTookOut) {
    const struct {
        const char* Name;
        bool Confirmed;
        TAnswer Answer;
    } roads[] = {{"asked, edited keeping the data", false, TAnswer::KeepData},
                 {"asked, edited without the data", false, TAnswer::DeleteData},
                 {"asked, a copy", false, TAnswer::Copy},
                 {"edit confirmed before", true, TAnswer::Cancel}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        TMainForm* w = OpenFiled();
        Return(w)->SetUPOData(QString());
        if (road.Confirmed) Return(w)->EditAfterSendTimeStamp().SetTimeStamp();
        R(w)->Calculate();
        R(w)->SaveUndoRedoState(false, QString());
        w->FormulTreeUpdate();
        // Each receipt's page opened, as a person looks at them.
        for (TPITFormul* upo : R(w)->FormulListByClass<uRozliczenie::TUPO>())
            w->SelectFormul(FormulPath(upo), QString(), true);
        QTest::qWait(20);
        ASSERT_EQ(Receipts(w), 1);
        const size_t windows = Core->MainFormList().size();
        bool asked = false;
        if (!road.Confirmed) Answer(road.Answer, asked);
        ASSERT_TRUE(SummaryKorektaBox(w));
        QTest::qWait(50);
        EXPECT_EQ(asked, !road.Confirmed);
        if (road.Answer == TAnswer::Copy) {
            ASSERT_EQ(Core->MainFormList().size(), windows + 1);
            EXPECT_FALSE(Korekta(w));
            EXPECT_EQ(Receipts(w), 1);
            w = dynamic_cast<TMainForm*>(Core->MainFormList().back());
            ASSERT_TRUE(w && w->FIsDialog0006646_Copy);
        }
        EXPECT_TRUE(Korekta(w));
        EXPECT_EQ(Receipts(w), 0);
        const std::vector<TPITFormul*> live = R(w)->AllPITFormulList();
        const auto alive = [&](TPITFormul* F) {
            return std::find(live.begin(), live.end(), F) != live.end();
        };
        for (TListBoxItemInternal* i : w->FormulTree()->TreeView()->GlobalItems())
            if (auto* row = dynamic_cast<TFormulTreeViewItem*>(i); row && row->PITFormul())
                EXPECT_TRUE(alive(row->PITFormul())) << "a tree row of a form gone";
        for (TWidokStronFormularzy* v : w->PageViews())
            EXPECT_TRUE(alive(v->GetFormul())) << "a page view of a form gone";
        // Back on the forms, each form's page shown again.
        QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
        for (TPITFormul* f : live)
            w->SelectFormul(FormulPath(f), QString(), true);
        QTest::qWait(20);
    }
}

// A copy the question opened with the e-filing data deleted starts its history where it was made: neither
// an undo nor a redo in it gives its returns the original's reference or receipt data, which the copy would
// then save as filed.
TEST_F(SentRoads, ACopyWithoutTheFilingDataNeverTakesItBackByUndo) {
    const TRoad roads[] = {
        {"menu kind", rrPodatnika, TRyco_2022::PIT37, MenuKind, Joint},
        {"add menu's PIT-37 row", rrPodatnika, TRyco_2022::PIT37, AddMenuPit37Row, Pit36},
        {"tree row's change button", rrPodatnika, TRyco_2022::PIT37, TreeChangeButton, Pit36},
        {"summary purpose box", rrPodatnika, TRyco_2022::PIT37, SummaryKorektaBox, Korekta},
    };
    for (const TRoad& road : roads) {
        SCOPED_TRACE(road.Name);
        TMainForm* w = OpenFiled(road.Kind, road.Form);
        const size_t windows = Core->MainFormList().size();
        bool asked = false;
        w->FormulTreeUpdate();
        Answer(TAnswer::CopyDeleteData, asked);
        ASSERT_TRUE(road.Take(w));
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << "no question";
        ASSERT_GT(Core->MainFormList().size(), windows);
        auto* copy = dynamic_cast<TMainForm*>(Core->MainFormList()[windows]);
        ASSERT_TRUE(copy && copy->FIsDialog0006646_Copy);
        ASSERT_TRUE(QTest::qWaitFor([&] { return road.Made(copy); }, 5000));
        const auto unfiled = [&](const char* After) {
            for (TPITFormul* f : R(copy)->AllPITFormulList())
                if (!f->OwnerFormul()) {
                    EXPECT_TRUE(f->GeteDekNrRef().isEmpty()) << After;
                    EXPECT_TRUE(f->UPOData().isEmpty()) << After;
                }
        };
        unfiled("as made");
        for (const char* command : {"miCofnij", "miPrzywroc"}) {
            copy->MenuItem(QLatin1String(command))->trigger();
            QTest::qWait(20);
            unfiled(command);
        }
        EXPECT_TRUE(road.Made(copy));
    }
}

} // namespace test_sent_settlement_roads
