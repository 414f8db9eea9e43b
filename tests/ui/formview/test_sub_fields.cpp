#include "page_view_harness.h"
#include "ui/formview/control_color.h"
#include "ui/formview/formul_editors.h"
#include "ui/formview/formul_rectangle.h"
#include "ui/formview/sub_field_panel.h"

#include "calc/framework/resources.h"
#include "settlement/value_text.h"
#include "ui/controls/color_utils.h"
#include "ui/controls/flat_buttons.h"
#include "ui/controls/fmx_screen_name.h"
#include "ui/controls/fmx_screens.h"
#include "ui/controls/kit_shapes.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMap>

namespace test_sub_fields {

using namespace page_view_harness;

const QString cKoszty = QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.");

QString Fixture(const char* Name) {
    QFile f(QStringLiteral(RYCO_FORMVIEW_FIXTURES "/") + QLatin1String(Name));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// The box 137 of PIT-37: a memo of the refund description, a box the form does not have, and the HPN
// calculator's button the box gets.
QString Box137Screen() {
    return QStringLiteral("object FMXEditorScheme1: TFMXEditorScheme\r\n"
                          "  Size.Width = 400.000000000000000000\r\n"
                          "  Size.Height = 200.000000000000000000\r\n"
                          "  AnalysisClassName = '{PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota}'\r\n"
                          "  object TFMXEditorMemo\r\n"
                          "    Position.X = 10.000000000000000000\r\n"
                          "    Position.Y = 80.000000000000000000\r\n"
                          "    Size.Width = 300.000000000000000000\r\n"
                          "    Size.Height = 60.000000000000000000\r\n"
                          "    AnalysisClassName = '{PIT37.PIT36PIT37.PIT36PIT37_OpisZwrotuPoHPN.Tekst}'\r\n"
                          "  end\r\n"
                          "  object TFMXEditorEdit\r\n"
                          "    Position.X = 10.000000000000000000\r\n"
                          "    Position.Y = 150.000000000000000000\r\n"
                          "    Size.Width = 100.000000000000000000\r\n"
                          "    Size.Height = 22.000000000000000000\r\n"
                          "    AnalysisClassName = '{PIT37.PIT36PIT37.NieMaTakiejPozycji.Kwota}'\r\n"
                          "  end\r\n"
                          "end\r\n");
}

struct TRecordedMessages {
    static QStringList& Lines() {
        static QStringList l;
        return l;
    }
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& Text) { Lines() << Text; }
};

struct SubFieldsTest : TPageViewFixture {
    void SetUp() override {
        TPageViewFixture::SetUp();
        Asked.clear();
        TFormulControl::SubFieldScreenSource() = [this](const QString& Name, QString& Text) {
            Asked << Name;
            if (!Screens.contains(Name)) return false;
            Text = Screens.value(Name);
            return true;
        };
    }
    void TearDown() override {
        TFormulControl::SubFieldScreenSource() = {};
        TPageViewFixture::TearDown();
    }
    // The screen of a box of PIT-37.
    void SetScreen(const QString& Analytic, const QString& Text) {
        Screens[FMXScreenResourceName(window->PIT37()->FormulName().Symbol, Analytic)] = Text;
    }
    QMap<QString, QString> Screens;
    QStringList Asked;
};

// The widgets of that class below Root (findChildren goes by the nearest meta-object only).
template <class T> std::vector<T*> All(QWidget* Root) {
    std::vector<T*> out;
    for (QWidget* w : Root->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w)) out.push_back(t);
    return out;
}

void ClickInto(TWidokStronFormularzy* V, TFormulControl* C) {
    Pages(V)[size_t(C->CIFRecord().PageNR)]->SetScrollToPage();
    ASSERT_SOON(EditorOf(C)->isVisible());
    // Wherever the box stands on its page, it is clicked where the view shows it.
    C->ScrollIntoView();
    QTest::mouseMove(EditorOf(C), QPoint(5, EditorOf(C)->height() / 2));
    QTest::mouseClick(EditorOf(C), Qt::LeftButton, {}, QPoint(5, EditorOf(C)->height() / 2));
}

TFormulControl* SubFieldOf(TFormulControl* Box, const QString& Symbol) {
    for (TFormulControl* c : Box->SubFieldList())
        if (c->GetUserSymbol() == Symbol) return c;
    return nullptr;
}

// What the panel's controls look like: each one's place and size in the panel.
QMap<QString, QRect> PanelGeometry(TSubFieldPanel* P) {
    QMap<QString, QRect> out;
    int i = 0;
    for (QWidget* w : P->findChildren<QWidget*>())
        if (w->isVisibleTo(P))
            out[QString::number(i++) + u' ' + QLatin1String(w->metaObject()->className()) + u' ' +
                w->objectName()] = QRect(w->mapTo(P, QPoint(0, 0)), w->size());
    return out;
}

void WaitZoomed(TWidokStronFormularzy* V, int Zoom) {
    V->SetZoom(Zoom);
    ASSERT_TRUE(WaitRendered(V));
    QTest::qWait(5);
}

QString OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/navigation");
    QDir().mkpath(out);
    return out;
}

// The PIT-37 run on box 53's panel from the screen the source gives (the generated one when none).
void Box53Run(THarness* Window, const QString& Picture) {
    TPITFormul* pit37 = Window->PIT37();
    TWidokStronFormularzy* v = Window->View(pit37);
    v->SetActive(true);
    ASSERT_TRUE(WaitRendered(v));
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    TRozliczenieCore* core = Window->RozliczenieCore();
    TFormulControl* c52 = ControlOf(v, QStringLiteral("52"));
    TFormulControl* c53 = ControlOf(v, QStringLiteral("53"));
    TFormulControl* c54 = ControlOf(v, QStringLiteral("54"));
    TFormulControl* c137 = ControlOf(v, QStringLiteral("137"));
    ASSERT_TRUE(c52 && c53 && c54 && c137);

    ClickInto(v, c52);
    ASSERT_SOON(EditorOf(c52)->hasFocus());
    QTest::keyClicks(EditorOf(c52), QStringLiteral("60000"));
    QTest::keyClick(EditorOf(c52), Qt::Key_Tab);
    // Tab goes on into box 53's sub-fields, whose panel comes up for them.
    TSubFieldPanel* panel = c53->SubFieldPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    auto* focused = dynamic_cast<TFormulControl*>(core->FocusedControl());
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->OwnerFormulControl(), c53);
    // A press on the page closes it.
    TStronaFormularza* page = Pages(v)[size_t(c53->CIFRecord().PageNR)];
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_FALSE(panel->isVisible());

    // A click into box 53 opens its panel under it, with a field control per sub-field, and moves into it.
    ClickInto(v, c53);
    ASSERT_EQ(c53->SubFieldPanel(), panel);
    ASSERT_SOON(panel->isVisible());
    EXPECT_TRUE(panel->ShowSubField());
    EXPECT_EQ(panel->parentWidget(), v->Content());
    EXPECT_GE(panel->y(), EditorOf(c53)->mapTo(v->Content(), QPoint(0, 0)).y() + EditorOf(c53)->height() - 1);
    for (const char* s : {"53a", "53b_1", "53b_2", "53c_1", "53c_2", "53d_1", "53d_2", "53e", "53f"}) {
        TFormulControl* sub = SubFieldOf(c53, QLatin1String(s));
        ASSERT_TRUE(sub) << s;
        EXPECT_TRUE(sub->SubField());
        EXPECT_EQ(sub->OwnerFormulControl(), c53);
        EXPECT_EQ(sub->StronaFormularza()->parentWidget(), panel);
        EXPECT_TRUE(EditorOf(sub)->isVisible()) << s;
        EXPECT_EQ(v->FindControlByAnalytic(sub->AnalyticClassName()), sub) << s;
    }
    TFormulControl* c53a = SubFieldOf(c53, QStringLiteral("53a"));
    EXPECT_EQ(c53a->ControlInterface()->GetControlType(), ctFormulEdit);
    EXPECT_EQ(SubFieldOf(c53, QStringLiteral("53b_1"))->ControlInterface()->GetControlType(),
              ctFormulCheckBox);
    ASSERT_SOON(EditorOf(c53a)->hasFocus());
    EXPECT_EQ(core->FocusedControl(), c53a);
    // Its info button is off: the box has no help.
    // Its tool buttons are the form view's icon buttons; the info button is off: the box has no help.
    std::map<QString, uFormulComponents::TRectangle*> buttons;
    for (auto* r : All<uFormulComponents::TRectangle>(panel))
        buttons[r->objectName()] = r;
    for (const char* n : {"InfoButton", "NextButton", "PrevButton"}) {
        ASSERT_TRUE(buttons.count(QLatin1String(n))) << n;
        EXPECT_EQ(buttons[QLatin1String(n)]->ComponentType(), ctButton);
    }
    EXPECT_FALSE(buttons[QStringLiteral("InfoButton")]->isEnabled());
    EXPECT_TRUE(buttons[QStringLiteral("NextButton")]->isEnabled());

    QTest::keyClicks(EditorOf(c53a), QStringLiteral("3000"));
    QTest::keyClick(EditorOf(c53a), Qt::Key_Tab);
    EXPECT_EQ(GetItemValueText(c53->DataTransferItem()), QStringLiteral("3000"));
    EXPECT_EQ(c53->ControlInterface()->GetText(), QStringLiteral("3 000,00"));
    EXPECT_EQ(c54->ControlInterface()->GetText(), QStringLiteral("57 000,00"));
    EXPECT_EQ(c137->ControlInterface()->GetText(), QStringLiteral("3 240"));
    EXPECT_TRUE(panel->isVisible());

    // Zooming in and out three times gives every panel control its first place and size back.
    const QMap<QString, QRect> first = PanelGeometry(panel);
    const QSize firstSize = panel->size();
    ASSERT_GT(first.size(), 20);
    for (int z : {10, 20, 30, 20, 10, 0}) {
        WaitZoomed(v, z);
        ASSERT_SOON(panel->isVisible());
        if (z == 30) {
            EXPECT_GT(panel->width(), firstSize.width());
        }
    }
    EXPECT_EQ(panel->size(), firstSize);
    EXPECT_EQ(PanelGeometry(panel), first);

    // A page scrolled out of view hides its panel; scrolled back, the panel is open again.
    TStronaFormularza* other = Pages(v)[c53->CIFRecord().PageNR == 0 ? 1 : 0];
    other->SetScrollToPage();
    ASSERT_SOON(!page->IsVisible() && !panel->isVisible());
    page->SetScrollToPage();
    ASSERT_SOON(panel->isVisible());
    EXPECT_EQ(PanelGeometry(panel), first);

    page->SetScrollToPage();
    c53a->SetFocus();
    QTest::qWait(30);
    const QRect around = QRect(panel->pos() - QPoint(10, 40), panel->size() + QSize(20, 50))
                             .intersected(QRect(QPoint(0, 0), v->Content()->size()));
    EXPECT_TRUE(v->Content()->grab(around).save(QDir(OutDir()).filePath(Picture)));
    delete v;
}

TEST_F(SubFieldsTest, Box53OpensItsPanelTakesTypedSubFieldsAndKeepsItsSizeThroughZooming) {
    const QString screen = Fixture("box53_screen.fmx");
    ASSERT_FALSE(screen.isEmpty());
    SetScreen(cKoszty + QStringLiteral("Kwota"), screen);
    Box53Run(window.get(), QStringLiteral("sub_field_panel_53_fixture.png"));
    // The name looked up: "FMX" and the MD5 of the upper-case symbol and the path, whatever the symbol's
    // case.
    const QString symbol = window->PIT37()->FormulName().Symbol;
    const QString name =
        QStringLiteral("FMX") +
        QString::fromLatin1(
            QCryptographicHash::hash((symbol.toUpper() + cKoszty + QStringLiteral("Kwota")).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex()
                .toUpper());
    EXPECT_TRUE(Asked.contains(name));
    EXPECT_EQ(FMXScreenResourceName(symbol.toLower(), cKoszty + QStringLiteral("Kwota")), name);
}

TEST_F(SubFieldsTest, Box53OnItsGeneratedScreen) {
    TFormulControl::SubFieldScreenSource() = {};
    ASSERT_TRUE(ResourceExists(
        FMXScreenResourceName(window->PIT37()->FormulName().Symbol, cKoszty + QStringLiteral("Kwota"))));
    Box53Run(window.get(), QStringLiteral("sub_field_panel_53.png"));
}

// The sentence of three fragments flows as one line: each as wide as its text, the one starting with ","
// 4.5 closer; symbols and links of the texts are replaced; the design guide is gone; a description
// click without description and GUID opens nothing.
TEST_F(SubFieldsTest, AScreensLabelsFlowIntoSentencesAndTakeTheBoxSymbol) {
    SetScreen(cKoszty + QStringLiteral("Kwota"), Fixture("box53_screen.fmx"));
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c53 = ControlOf(v, QStringLiteral("53"));
    ASSERT_TRUE(c53);
    c53->CreateSubFieldForm();
    TSubFieldPanel* panel = c53->SubFieldPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->objectName().startsWith(u'A'));
    std::vector<TFMXEditorLabel*> sentence;
    TFMXEditorLabel* title = nullptr;
    for (TFMXEditorLabel* l : All<TFMXEditorLabel>(panel)) {
        ASSERT_TRUE(FMXControlData(l));
        if (FMXControlData(l)->Bounds.y() == 32) sentence.push_back(l);
        if (FMXControlData(l)->Bounds.y() == 8) title = l;
    }
    ASSERT_EQ(sentence.size(), 3u);
    std::sort(sentence.begin(), sentence.end(),
              [](auto* a, auto* b) { return FMXControlData(a)->Bounds.x() < FMXControlData(b)->Bounds.x(); });
    const auto bounds = [](const TFMXEditorLabel* l) { return FMXControlData(l)->Bounds; };
    const auto measured = [](const TFMXEditorLabel* l) {
        const QFont f = l->font();
        return CalculateTextSize(&f, l->Text()).x();
    };
    EXPECT_EQ(bounds(sentence[0]).x(), 10);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(bounds(sentence[i]).width(), measured(sentence[i])) << i;
    EXPECT_DOUBLE_EQ(bounds(sentence[1]).x(), bounds(sentence[0]).right());
    EXPECT_TRUE(sentence[2]->Text().startsWith(u','));
    EXPECT_DOUBLE_EQ(bounds(sentence[2]).x(), bounds(sentence[1]).right() - 4.5);
    EXPECT_TRUE(sentence[1]->IsLink());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Text(), QStringLiteral("Podpola do poz. 53"));
    // A one-line label alone takes its text's width.
    EXPECT_DOUBLE_EQ(bounds(title).width(), measured(title));
    // The link's "title=" description shows the box's symbol.
    EXPECT_EQ(panel->DescriptionText(sentence[1]),
              QStringLiteral("title=Poz. 53 - koszty uzyskania przychodu"));
    EXPECT_EQ(All<FMXObjects::TLine>(panel).size(), 1u);
    for (FMXObjects::TLine* l : All<FMXObjects::TLine>(panel))
        EXPECT_NE(l->Stroke()->Color(), 0xFF7FFF00u);

    // A click shows the description, and the legal basis only for a GUID: with neither nothing opens.
    TFMXEditorLabel label;
    label.SetDescription(QStringLiteral("  "));
    EXPECT_EQ(panel->DescriptionText(&label), QStringLiteral("  "));
    label.SetDescription(QString());
    const int windows = int(QApplication::topLevelWidgets().size());
    panel->DescriptionClick(&label);
    QTest::qWait(20);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    // Without "TITLE=" a "$" stays.
    label.SetDescription(QStringLiteral("koszty $"));
    EXPECT_EQ(panel->DescriptionText(&label), QStringLiteral("koszty $"));
    delete v;
}

// Box 137: the refund description's memo holds 6 lines, the HPN calculator's button is placed, a
// placeholder of a box the form lacks still gets its control, in the error colour; near the end of the
// content the panel goes above its box.
TEST_F(SubFieldsTest, Box137PanelHasItsMemoItsHPNButtonAndAnUnboundBox) {
    SetScreen(QStringLiteral("PIT37.PIT36PIT37.PIT36PIT37_PodatekNalezny.Kwota"), Box137Screen());
    TWidokStronFormularzy* v = ShownView(window->PIT37());
    TFormulControl* c137 = ControlOf(v, QStringLiteral("137"));
    ASSERT_TRUE(c137);
    c137->CreateSubFieldForm();
    TSubFieldPanel* panel = c137->SubFieldPanel();
    ASSERT_TRUE(panel);
    std::vector<TFormulControl*> subs = c137->SubFieldList();
    ASSERT_EQ(subs.size(), 2u);
    TFormulControl* memo = nullptr;
    TFormulControl* unbound = nullptr;
    for (TFormulControl* c : subs)
        (c->DataTransferItem() ? memo : unbound) = c;
    ASSERT_TRUE(memo && unbound);
    EXPECT_EQ(memo->ControlInterface()->GetControlType(), ctFormulMemo);
    EXPECT_EQ(memo->CIFRecord().MaxLines, 6);
    EXPECT_EQ(unbound->ControlColor()->Error(), mteHigh);
    EXPECT_EQ(unbound->ControlColor()->ActiveColor(), 0xFFFF6347u);
    auto* hpn = dynamic_cast<TFlatButton*>(panel->findChild<QWidget*>(QStringLiteral("KalkulatorHPNButton")));
    ASSERT_TRUE(hpn);
    EXPECT_EQ(hpn->Text(), QStringLiteral("Kalkulator HPN"));
    EXPECT_EQ(hpn->pos(), QPoint(160, 46));

    c137->ShowSubFieldPanel();
    ASSERT_TRUE(panel->isVisible());
    // Its click asks the box's main window for the calculator over the box.
    QTest::mouseClick(hpn, Qt::LeftButton);
    ASSERT_EQ(window->HPNOwners.size(), 1u);
    EXPECT_EQ(window->HPNOwners[0], EditorOf(c137));
    QWidget* box = EditorOf(c137);
    const int boxY = box->mapTo(v->Content(), QPoint(0, 0)).y();
    EXPECT_EQ(panel->y(), boxY + box->height());
    EXPECT_EQ(hpn->pos(),
              QRectF(160 * panel->PanelScale(), 46 * panel->PanelScale(), 1, 1).toRect().topLeft());
    v->Content()->resize(v->Content()->width(), boxY + box->height() + panel->height() / 2);
    panel->UpdatePanel();
    EXPECT_EQ(panel->y(), int(std::lround(boxY - panel->PanelScale() * panel->InternalHight())));
    delete v;
}

// A screen that does not read gives no panel: the fault is logged and the box is entered as one without
// sub-fields.
TEST_F(SubFieldsTest, ADamagedScreenGivesNoPanelAndIsLogged) {
    const QString screen = Fixture("box53_screen.fmx");
    for (const QString& damaged :
         {screen.left(screen.size() / 2), QString(screen).replace(QStringLiteral("TFMXEditorRamka"),
                                                                  QStringLiteral("TFMXEditorLinkLabel"))}) {
        SetScreen(cKoszty + QStringLiteral("Kwota"), damaged);
        TWidokStronFormularzy* v = ShownView(window->PIT37());
        TFormulControl* c53 = ControlOf(v, QStringLiteral("53"));
        TRecordedMessages::Lines().clear();
        const QtMessageHandler old = qInstallMessageHandler(TRecordedMessages::Handler);
        ClickInto(v, c53);
        qInstallMessageHandler(old);
        EXPECT_TRUE(EditorOf(c53)->hasFocus());
        EXPECT_EQ(window->RozliczenieCore()->FocusedControl(), c53);
        EXPECT_FALSE(c53->HasSubFieldPanel());
        EXPECT_TRUE(c53->SubFieldList().empty());
        EXPECT_TRUE(v->SubFieldPanelList().empty());
        ASSERT_FALSE(TRecordedMessages::Lines().isEmpty());
        EXPECT_TRUE(TRecordedMessages::Lines().join(u'\n').contains(QStringLiteral("podpól poz. 53")))
            << TRecordedMessages::Lines().join(u'\n').toStdString();
        delete v;
    }
}

} // namespace test_sub_fields

namespace test_sub_fields {

TPITFormul* AnnexOf(TPITFormul* Owner, TRyco_2022 Kind) {
    TFormulCollections& own = Owner->FormulCollections();
    for (int i = 0; i < own.Count(); ++i)
        if (own.Items(i)->FormulName().Index == int(Kind)) return own.Items(i)->AddExternal(kogo_podatnika);
    return nullptr;
}

// The panel of a box opened by a click, pictured with its surroundings.
TSubFieldPanel* OpenPanel(TWidokStronFormularzy* V, const QString& Box, const QString& Picture) {
    TFormulControl* c = ControlOf(V, Box);
    EXPECT_TRUE(c) << Box.toStdString();
    if (!c) return nullptr;
    ClickInto(V, c);
    if (!QTest::qWaitFor([&] { return c->SubFieldPanel() && c->SubFieldPanel()->isVisible(); }, 5000))
        return nullptr;
    TSubFieldPanel* panel = c->SubFieldPanel();
    QTest::qWait(30);
    const QRect around = QRect(panel->pos() - QPoint(10, 60), panel->size() + QSize(20, 80))
                             .intersected(QRect(QPoint(0, 0), V->Content()->size()));
    EXPECT_TRUE(V->Content()->grab(around).save(QDir(OutDir()).filePath(Picture)));
    return panel;
}

// Box 304 of PIT-36 (the spouse's foreign income): the long caption of its second choice keeps its lines
// and its full stops, wraps whole inside its box with its first line in view, its square a line high at
// that line; every control stands inside the panel.
TEST_F(SubFieldsTest, ALongChoiceCaptionFitsItsBoxAndThePanel) {
    TFormulControl::SubFieldScreenSource() = {};
    TPITFormul* pit36 = window->Formul(TRyco_2022::PIT36);
    ASSERT_TRUE(pit36);
    TWidokStronFormularzy* v = ShownView(pit36);
    TSubFieldPanel* panel = OpenPanel(v, QStringLiteral("304"), QStringLiteral("sub_field_panel_304.png"));
    ASSERT_TRUE(panel);
    TFormulControl* c304 = ControlOf(v, QStringLiteral("304"));
    TFormulControl* program = SubFieldOf(c304, QStringLiteral("304a_2"));
    ASSERT_TRUE(program);
    auto* box = dynamic_cast<TFormulCheckBox*>(EditorOf(program));
    ASSERT_TRUE(box);
    const QString caption = box->text();
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Kwota dochodu będzie obliczona automatycznie na podstawie "
                                                  "danych z dołączonego(-ych) załącznika(-ów) PIT/ZG.\n\nW "
                                                  "przypadkach")))
        << caption.toStdString();
    EXPECT_TRUE(caption.contains(QStringLiteral("przedziały czasowe uzyskiwania tych przychodów")));
    EXPECT_FALSE(caption.contains(QStringLiteral("czasoweuzyskiwania")));
    for (TFormulControl* sub : c304->SubFieldList()) {
        auto* tick = dynamic_cast<TFormulCheckBox*>(EditorOf(sub));
        if (!tick) continue;
        const std::string name = sub->GetUserSymbol().toStdString();
        const QFontMetrics m(tick->font());
        const int line = m.height();
        // The square: at most a line and a half high, at the top of a caption of several lines.
        const QRect square =
            tick->FindStyleResource(QStringLiteral("background1"))
                ? dynamic_cast<uiplatform::TShape*>(tick->FindStyleResource(QStringLiteral("background1")))
                      ->BoundsRect()
                      .toRect()
                : QRect();
        ASSERT_TRUE(square.isValid()) << name;
        EXPECT_LE(square.height(), line * 3 / 2 + 6) << name;
        if (tick->height() > 2 * line) EXPECT_LE(square.top(), line / 2) << name;
        // The wrapped caption fits the box beside the square.
        const QRect text(square.right() + 4, 0, tick->width() - square.right() - 4, tick->height());
        EXPECT_LE(m.boundingRect(text, Qt::TextWordWrap, tick->text()).height(), tick->height()) << name;
        // Inside the panel.
        const QRect in(tick->mapTo(panel, QPoint(0, 0)), tick->size());
        EXPECT_TRUE(panel->rect().contains(in)) << name << " " << in.bottom() << " " << panel->height();
    }
    delete v;
}

// PIT/B box 7's panel, taller than the room above and below it at its usual size, is drawn smaller under
// the box: it covers neither box 7 nor anything above it, and its tip stands over the box.
TEST_F(SubFieldsTest, APanelTallerThanItsRoomStandsUnderItsBox) {
    TFormulControl::SubFieldScreenSource() = {};
    TPITFormul* pitb = AnnexOf(window->Formul(TRyco_2022::PIT36), TRyco_2022::PITB);
    ASSERT_TRUE(pitb);
    TWidokStronFormularzy* v = ShownView(pitb);
    TSubFieldPanel* panel = OpenPanel(v, QStringLiteral("7"), QStringLiteral("sub_field_panel_pitb_7.png"));
    ASSERT_TRUE(panel);
    QWidget* box = EditorOf(ControlOf(v, QStringLiteral("7")));
    const QRect boxRect(box->mapTo(v->Content(), QPoint(0, 0)), box->size());
    EXPECT_GE(panel->y(), boxRect.bottom()) << panel->y() << " " << boxRect.bottom();
    EXPECT_LE(panel->geometry().bottom(), v->Content()->height());
    EXPECT_FALSE(panel->geometry().intersects(boxRect));
    delete v;
}

// PIT/O's strip over the spouse's boxes says "Nie wypełniam danych małżonka" only while box 8a is ticked:
// blank over the spouse's filled boxes, said once the tick is clicked in box 8's panel, blank again after.
TEST_F(SubFieldsTest, ThePITOsSpouseStripSaysItOnlyWhileBox8aIsTicked) {
    TFormulControl::SubFieldScreenSource() = {};
    TPITFormul* pito = AnnexOf(window->PIT37(), TRyco_2022::PITO);
    ASSERT_TRUE(pito);
    TWidokStronFormularzy* v = ShownView(pito);
    uComponents::TLabel* strip = nullptr;
    for (TFormulRectangle* r : All<TFormulRectangle>(v->Content()))
        if (r->PIT11Label() && r->PIT11Label()->Text() == QStringLiteral("Nie wypełniam danych małżonka"))
            strip = r->PIT11Label();
    ASSERT_TRUE(strip);
    TFormulControl* c8 = ControlOf(v, QStringLiteral("8"));
    ASSERT_TRUE(c8);
    ClickInto(v, c8);
    ASSERT_SOON(EditorOf(c8)->hasFocus() || (c8->SubFieldPanel() && c8->SubFieldPanel()->isVisible()));
    TSubFieldPanel* panel = c8->SubFieldPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_FALSE(strip->isVisible());
    TFormulControl* tick = SubFieldOf(c8, QStringLiteral("8a"));
    ASSERT_TRUE(tick);
    QWidget* box = EditorOf(tick);
    for (bool ticked : {true, false}) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        ASSERT_SOON(tick->DataTransferItem()->GetAsBool() == ticked);
        ASSERT_SOON(strip->isVisible() == ticked) << ticked;
        if (ticked)
            EXPECT_TRUE(
                v->Content()
                    ->grab(QRect(strip->mapTo(v->Content(), QPoint(0, 0)) - QPoint(20, 60), QSize(700, 160)))
                    .save(QDir(OutDir()).filePath(QStringLiteral("pito_strip_ticked.png"))));
    }
    delete v;
}

} // namespace test_sub_fields
