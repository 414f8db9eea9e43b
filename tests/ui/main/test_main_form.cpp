#include "main_form_fixture.h"

#include "app/history_open_files_module.h"
#include "app/year_classes.h"
#include "base/exception.h"
#include "calc/framework/settlement_structure.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/czy_wiesz_ze_images.h"
#include "ui/formview/formul_preview.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/messages_panel.h"
#include "ui/main/main_form_controls.h"
#include "ui/main/main_form_windows.h"

#include <QFile>
#include <QMenu>
#include <QResource>
#include <QWheelEvent>

using uComponents::TMenuItem;
using uMainForm::TMainForm;

namespace {
QStringList ItemTexts(TMenuItem* Menu) {
    QStringList r;
    for (TMenuItem* i : Menu->Items())
        r << (i->isSeparator() ? QStringLiteral("-") : i->Text());
    return r;
}
void WriteLink(const QString& Name, const QString& Address) {
    platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser,
                                         QStringLiteral("Software\\Kvo_software\\R2022\\Links"), Name,
                                         Address);
}
} // namespace

TEST_F(MainFormTest, StartAreaShowsItsButtonsTheYearAndTheRecentFilesReadFromTheSettings) {
    const QString there = dir.filePath(QStringLiteral("a.Ryco2022Kvo")),
                  gone = dir.filePath(QStringLiteral("b.Ryco2022Kvo"));
    QFile f(there);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    StoreSettings([&](TSettingsModule& s) {
        s.SetHistoryFiles(THistoryOpenFilesModule::EncodeHistoryFiles({there, gone}));
    });
    WriteLink(QStringLiteral("Forum"), QStringLiteral("https://forum.example/"));
    WriteLink(QStringLiteral("ProgramPage"), QStringLiteral("http://plain.example/"));
    StartCore();
    TMainForm* w = NewWindow();

    EXPECT_TRUE(w->StartLayout()->isVisible());
    EXPECT_FALSE(w->RozliczenieArea()->isVisible());
    EXPECT_EQ(w->findChild<uComponents::TLabel*>(QStringLiteral("Label24"))->Text(),
              QStringLiteral("rozliczenie za 2022 rok"));
    EXPECT_EQ(w->CornerButton(1)->Text(), QStringLiteral("Nowe"));
    EXPECT_EQ(w->CornerButton(5)->Text(), QStringLiteral("Otwórz"));
    EXPECT_EQ(w->CornerButton(3)->Text(), QStringLiteral("Nowe oświadczenie (PIT-OP)"));
    // An address is shown only when it is set and https.
    EXPECT_TRUE(w->LinkLabel(34)->isVisible());
    EXPECT_FALSE(w->LinkLabel(33)->isVisible());
    EXPECT_FALSE(w->LinkLabel(35)->isVisible());
    // No organisation module: no organisation block.
    EXPECT_FALSE(w->OPPLayout()->isVisible());

    TMenuItem* recent = w->MenuItem(QStringLiteral("miOstatnioOtwierane"));
    EXPECT_EQ(ItemTexts(recent), QStringList({there, gone, "-", "Wyczyść historię"}));
    EXPECT_TRUE(recent->Items()[0]->isEnabled());
    EXPECT_FALSE(recent->Items()[1]->isEnabled());
    EXPECT_TRUE(w->CornerButton(6)->isEnabled());
    TFlatMenu* drop = w->HistoryFilesMenu();
    ASSERT_EQ(drop->Count(), 3);
    EXPECT_EQ(drop->GetItem(0)->Text(), u"  "_qs + there + u"  "_qs);
    EXPECT_EQ(drop->GetItem(2)->Text(), u"  Wyczyść historię  "_qs);
    // The drop-down opens below "Otwórz" and a press outside it closes it.
    QTest::mouseClick(w->CornerButton(6), Qt::LeftButton);
    EXPECT_TRUE(drop->GetVisible());
    EXPECT_TRUE(w->isAncestorOf(drop));
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("Label24")), Qt::LeftButton);
    EXPECT_FALSE(drop->GetVisible());
    // Escape closes it too.
    QTest::mouseClick(w->CornerButton(6), Qt::LeftButton);
    ASSERT_TRUE(drop->GetVisible());
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(drop->GetVisible());

    QTest::mouseClick(w->LinkLabel(34), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>({QUrl(QStringLiteral("https://forum.example/"))}));
    w->grab().save(OutDir() + QStringLiteral("/start_area.png"));
}

TEST_F(MainFormTest, RecentFilesFollowTheListAndClearingAsksFirst) {
    StartCore();
    TMainForm* w = NewWindow();
    TMenuItem* recent = w->MenuItem(QStringLiteral("miOstatnioOtwierane"));
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_FALSE(w->CornerButton(6)->isEnabled());
    Core->HistoryOpenFilesModule()->Add(dir.filePath(QStringLiteral("x.Ryco2022Kvo")));
    // Rebuilt on a later turn of the loop.
    ASSERT_SOON(SoonEqual(recent->Items().size(), size_t(3)));
    EXPECT_TRUE(w->CornerButton(6)->isEnabled());

    AnswerNextBox(QStringLiteral("Nie"));
    recent->Items().back()->trigger();
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 1);
    AnswerNextBox(QStringLiteral("Tak"));
    recent->Items().back()->trigger();
    EXPECT_EQ(boxTexts.value(1), QStringLiteral("Czy wyczyścić historię ostatnio otwieranych plików?"));
    EXPECT_EQ(Core->HistoryOpenFilesModule()->GetCount(), 0);
    // Rebuilt on a later turn of the loop, as after the addition.
    ASSERT_SOON(recent->Items().empty());
    EXPECT_FALSE(recent->isEnabled());
}

TEST_F(MainFormTest, TheClientAreaNeverGetsSmallerThan870By630) {
    StartCore();
    TMainForm* w = NewWindow();
    w->resize(500, 400);
    (void)QTest::qWaitFor([&] { return w->width() >= 870 && w->height() >= 630; });
    EXPECT_GE(w->width(), 870);
    EXPECT_GE(w->height(), 630);
}

TEST_F(MainFormTest, WithoutASettlementOnlyTheCommandsThatNeedNoneAreEnabled) {
    StartCore();
    TMainForm* w = NewWindow();
    for (const char* on : {"miNoweRozliczenie", "miOtworz", "miImportZPoprzednichLat"})
        EXPECT_TRUE(w->MenuItem(QLatin1String(on))->isEnabled()) << on;
    for (const char* off : {"miZapisz", "miZapiszJako", "miDrukuj", "miWyslij", "miZamknijRozliczenie",
                            "miZmienNazwe", "miEdycja", "miDokument", "miZmienRozliczenie"})
        EXPECT_FALSE(w->MenuItem(QLatin1String(off))->isEnabled()) << off;
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miRodzajRozliczenia"))->isVisible());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miOtwarteOkna"))->isVisible());
    EXPECT_FALSE(w->MenuItem(QStringLiteral("miPlugins"))->isVisible());
    EXPECT_EQ(w->MenuItem(QStringLiteral("miZapisz"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(w->MenuItem(QStringLiteral("miPrzywroc"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(w->MenuItem(QStringLiteral("miNoweRozliczenie"))->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_N));
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("rTabItemAsystent"))->isVisibleTo(w));
}

TEST_F(MainFormTest, AWindowOfALaterPartIsReachedByItsClassNameAndItsFailureStaysInAMessage) {
    StartCore();
    TMainForm* before = NewWindow();
    EXPECT_FALSE(before->MenuItem(QStringLiteral("miKursyWalut"))->isEnabled());
    int shown = 0;
    RegisterMainFormWindow(uMainFormWindows::cKursyWalutForm, [&](QWidget* Owner, const QString&) -> int {
        EXPECT_TRUE(dynamic_cast<TMainForm*>(Owner));
        if (++shown == 2) throw ERycoError(QStringLiteral("Kursów nie da się otworzyć."));
        return 1;
    });
    TMainForm* w = NewWindow();
    TMenuItem* item = w->MenuItem(QStringLiteral("miKursyWalut"));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(shown, 1);
    AnswerNextBox(QStringLiteral("Zamknij"));
    item->trigger();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(boxTexts, QStringList({"Kursów nie da się otworzyć."}));
    EXPECT_TRUE(w->isVisible());
    RegisterMainFormWindow(uMainFormWindows::cKursyWalutForm, nullptr);
}

TEST(ShortCutButton, ShowsCaptionEightBlanksAndItsShortcutAndGivesBackTheCaption) {
    EnsureTestApp();
    struct TCase {
        Qt::KeyboardModifiers Shift;
        QChar Key;
        QString Shown;
    };
    const TCase cases[] = {
        {Qt::ControlModifier | Qt::ShiftModifier, u'P', u"Strona 1/3        Ctrl+Shift+P"_qs},
        {Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, u'K',
         u"Strona 1/3        Ctrl+Alt+Shift+K"_qs},
        {Qt::ControlModifier, u'2', u"Strona 1/3        Ctrl+2"_qs},
        {Qt::ControlModifier, QChar(), u"Strona 1/3"_qs},
    };
    for (const TCase& c : cases) {
        TShortCutButton b(nullptr, c.Shift, c.Key, nullptr);
        b.SetText(QStringLiteral("Strona 1/3"));
        EXPECT_EQ(b.text(), c.Shown);
        EXPECT_EQ(b.Text(), QStringLiteral("Strona 1/3"));
    }
    TShortCutButton b(nullptr, Qt::ControlModifier, u'3', nullptr);
    b.setText(QStringLiteral("Inny tekst  "));
    EXPECT_EQ(b.Text(), QStringLiteral("Inny tekst  "));
    EXPECT_TRUE(b.Matches(Qt::Key_3, Qt::ControlModifier));
    EXPECT_FALSE(b.Matches(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier));
}

TEST_F(MainFormTest, EscapeClosesTheListedPopupsNewestFirstBeforeAnyOtherKey) {
    StartCore();
    TMainForm* w = NewWindow();
    QStringList hidden;
    struct TPopup : QWidget {
        QStringList* Log;
        TPopup(QWidget* Parent, QStringList* L, const QString& Name) : QWidget(Parent), Log(L) {
            setObjectName(Name);
        }
        void hideEvent(QHideEvent*) override { *Log << objectName(); }
    };
    auto* first = new TPopup(w, &hidden, QStringLiteral("first"));
    auto* second = new TPopup(w, &hidden, QStringLiteral("second"));
    first->show();
    second->show();
    w->AddPopupToESCClose(first);
    w->AddPopupToESCClose(second);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(hidden, QStringList({"second", "first"}));
    EXPECT_TRUE(w->PopupToCloseList().empty());
}

TEST_F(MainFormTest, InformationOnlyCountsNoErrorsAndCode20OpensTheSplitWindowForTheSpouse) {
    // The year's split window, as its issue will register it.
    RegisterYearWindowClass(QStringLiteral("TPodzialKwotForm_2022"));
    QStringList asked;
    RegisterMainFormWindow(QStringLiteral("TPodzialKwotForm_2022"), [&asked](QWidget*, const QString& A) {
        asked << A;
        return 1;
    });
    StartCore();
    TMainForm* w = NewWindow();
    w->SetRozliczenieVisible(true);
    uFormulComponents::TMessagesPanel* panel = w->MessagesPanel();
    for (int i = 0; i < 2; ++i) {
        auto m = std::make_unique<TFormulMessage>();
        m->MessageType = mteInfo;
        m->BaseText = m->Text = QStringLiteral("informacja %1").arg(i);
        m->Code = 20;
        panel->AddMessage(std::move(m));
    }
    w->OnUpdateMessagePanel();
    EXPECT_EQ(w->MessageLabel()->Text(), QStringLiteral("Błędy: 0, informacje: 2"));

    w->MessageClick(nullptr, panel->GetMessage(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, 2000));
    EXPECT_EQ(asked, QStringList({"1,20"}));
    RegisterMainFormWindow(QStringLiteral("TPodzialKwotForm_2022"), nullptr);
}

TEST_F(MainFormTest, TheTipsLinkShowsOnlyWithPicturesAndItsOverlayBlursPagesAndCloses) {
    StartCore();
    // None carried: no link.
    TMainForm* none = NewWindow();
    EXPECT_FALSE(none->LinkLabel(37)->isVisible());
    none->close();
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(RYCO_CZYWIESZ_RCC)));
    TMainForm* w = NewWindow();
    ASSERT_TRUE(w->LinkLabel(37)->isVisible());
    EXPECT_EQ(w->LinkLabel(37)->Text(), QStringLiteral("Czy wiesz, że ... ?"));
    QTest::mouseClick(w->LinkLabel(37), Qt::LeftButton, {}, QPoint(5, 5));
    auto* tips = dynamic_cast<TCzyWieszZeImages*>(w->Overlay());
    ASSERT_TRUE(tips);
    EXPECT_FALSE(w->BlurEffect());
    ASSERT_SOON(tips->Grown());
    EXPECT_TRUE(w->BlurEffect());
    EXPECT_EQ(tips->geometry(), w->rect());
    EXPECT_EQ(tips->BitmapArray().size(), 3u);
    w->grab().save(OutDir() + QStringLiteral("/czy_wiesz_ze.png"));
    QTest::mouseClick(tips->NextButton(), Qt::LeftButton);
    QWheelEvent wheel(QPointF(5, 5), tips->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(tips, &wheel);
    EXPECT_EQ(tips->PageIndex(), 2);
    EXPECT_FALSE(tips->NextButton()->isEnabled());
    QTest::keyClick(tips, Qt::Key_Escape);
    ASSERT_SOON(!w->Overlay());
    EXPECT_FALSE(w->BlurEffect());
    // One overlay at a time: a preview of a form takes the place of the pictures.
    w->ShowCzyWieszZe();
    QPointer<TGrowingOverlay> first = w->Overlay();
    auto structure =
        TXMLRozliczenie::CanCreate(w->RozliczenieCore()->ActiveCalcModuleNG()->GetResourceHandle(), 1);
    TXMLFormul* pit37 = nullptr;
    for (TXMLFormul* f : structure->FFormulList)
        if (f->FType == QLatin1String("P37_29")) pit37 = f;
    ASSERT_TRUE(pit37);
    w->ShowFormulPreview(w->LinkLabel(37), pit37);
    EXPECT_FALSE(first);
    auto* preview = dynamic_cast<TFormulPreview2*>(w->Overlay());
    ASSERT_TRUE(preview);
    ASSERT_SOON(preview->Grown());
    EXPECT_TRUE(w->BlurEffect());
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(5, w->height() - 5));
    ASSERT_SOON(!w->Overlay());
    EXPECT_FALSE(w->BlurEffect());
    w->close();
    ASSERT_TRUE(QResource::unregisterResource(QStringLiteral(RYCO_CZYWIESZ_RCC)));
}
