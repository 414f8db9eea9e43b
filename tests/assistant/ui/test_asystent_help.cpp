#include "../../ui/controls/ui_test_app.h"
#include "base/child_of.h"

#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_help.h"
#include "assistant/ui/asystent_menu.h"

#include "app/calc_module_ng2022.h"
#include "app/rozliczenie_core.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/browser_windows.h"

#include <QFile>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace test_asystent_help {

using namespace uAsystentControls;

// The help texts the module answers: by analytic path (first argument) or by identifier (second).
void HelpAnswer(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, const QString& Prefix) {
    const QString path = QString::fromUtf16(ElemId), id = QString::fromUtf16(PodstawaId);
    QString html;
    if (path == QLatin1String("PIT37.Poz1.Kwota")) html = Prefix + QStringLiteral(" ścieżki");
    if (id == QLatin1String("{11111111-2222-3333-4444-555555555555}"))
        html = Prefix + QStringLiteral(" identyfikatora");
    if (html.isEmpty()) return;
    *Html = new char16_t[size_t(html.size()) + 1];
    std::copy(html.utf16(), html.utf16() + html.size() + 1, reinterpret_cast<ushort*>(*Html));
}
void PlikiPomocy(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, void*) {
    HelpAnswer(ElemId, PodstawaId, Html, QStringLiteral("Pomoc"));
}
void PodstawaPrawna(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, void*) {
    HelpAnswer(ElemId, PodstawaId, Html, QStringLiteral("Podstawa"));
}
void FreeText(char16_t* Text) {
    delete[] Text;
}

// A module without a library whose help answers come from the functions above (bound again after the
// core made it active, which unbinds what no library gave).
class THelpModule : public TCalcModuleNG2022 {
public:
    void Bind() {
        FGetPlikiPomocy = &PlikiPomocy;
        FGetPodstawaPrawna = &PodstawaPrawna;
        FFreeNGText = &FreeText;
    }
};

class TWindow : public TMainFormInternal {
public:
    explicit TWindow(THelpModule* Module) {
        CreateRozliczenieCore();
        RozliczenieCore()->SetActiveCalcModule(Module);
        Module->Bind();
        resize(400, 300);
    }
};

class AsystentHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestApp();
        window = std::make_unique<TWindow>(&module);
        window->show();
    }
    void TearDown() override {
        for (auto* b : ChildrenOf<TFormulTooltipWebBrowserForm>(window.get()))
            delete b;
        window.reset();
    }
    // The browser windows opened from the window: title and shown page (what follows the page's head).
    QStringList Shown() {
        QStringList r;
        for (auto* b : ChildrenOf<TFormulTooltipWebBrowserForm>(window.get())) {
            QFile page(b->FOnShowURL.toLocalFile());
            page.open(QIODevice::ReadOnly);
            QString html = QString::fromUtf8(page.readAll());
            if (const qsizetype head = html.indexOf(QLatin1String("</head>")); head >= 0)
                html.remove(0, head + 7);
            // A bare text is saved inside a body of its own.
            if (html.startsWith(QLatin1String("<body>")) && html.endsWith(QLatin1String("</body></html>")))
                html = html.mid(6, html.size() - 6 - 14);
            r << b->windowTitle() + u'|' + html;
            delete b;
        }
        return r;
    }
    THelpModule module;
    std::unique_ptr<TWindow> window;
};

// Each kind shows its own text; a path the help does not know falls back to the identifier; nothing known
// opens nothing.
TEST_F(AsystentHelpTest, EachKindOfEntryShowsItsText) {
    struct TCase {
        THelpType Type;
        QString Analytic, Text, Expected;
    };
    const QString id = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    const TCase cases[] = {
        {htPlikiPomocy, QStringLiteral("PIT37.Poz1.Kwota"), {}, QStringLiteral("Pomoc ścieżki")},
        {htPlikiPomocy, id, {}, QStringLiteral("Pomoc identyfikatora")},
        {htPodstawaPrawna, QStringLiteral("PIT37.Poz1.Kwota"), {}, QStringLiteral("Podstawa ścieżki")},
        {htText, {}, QStringLiteral("<p>Stały tekst</p>"), QStringLiteral("<p>Stały tekst</p>")},
        {htPlikiPomocy, QStringLiteral("PIT37.Nieznane"), {}, {}},
        {htPodstawaPrawna, id, {}, {}},
    };
    for (const TCase& c : cases) {
        THelpController entry(window.get(), c.Type);
        entry.Caption = QStringLiteral("Pomoc do pola");
        entry.Analytic = c.Analytic;
        entry.Text = c.Text;
        entry.Event(nullptr);
        const QStringList shown = Shown();
        if (c.Expected.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << qPrintable(c.Analytic);
            continue;
        }
        ASSERT_EQ(shown.size(), 1) << qPrintable(c.Analytic);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Pomoc do pola|"))) << qPrintable(shown[0]);
        EXPECT_TRUE(shown[0].contains(c.Expected)) << qPrintable(shown[0]);
    }
}

// Rows are found again by their caption (letter case aside); every "-" is a new separator; a handler runs
// from the event timer after the click; a disabled menu is told it would open and stays shut.
TEST_F(AsystentHelpTest, ContextMenuRowsAndDisabledMenu) {
    uAsystentControls::TPopupMenuControl menu(window.get());
    int cut = 0;
    auto* a = menu.SetMenu(QStringLiteral("Wytnij"), true, false, [&](QObject*) { ++cut; });
    auto* b = menu.SetMenu(QStringLiteral("WYTNIJ"), false, false, {});
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->isEnabled());
    menu.SetMenu(QStringLiteral("-"), true, false, {});
    menu.SetMenu(QStringLiteral("-"), true, false, {});
    EXPECT_EQ(menu.Menu()->actions().size(), 3);
    menu.SetMenu(QStringLiteral("wytnij"), true, false, {});
    a->trigger();
    EXPECT_EQ(cut, 0);
    ASSERT_SOON(cut == 1);

    int before = 0;
    menu.OnBeforePopup = [&](QObject* Sender) {
        ++before;
        EXPECT_EQ(Sender, &menu);
    };
    menu.SetEnabled(false);
    menu.Popup(10, 10);
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(menu.Menu()->isVisible());
}

// A label with one entry runs it on a click; with several it lists them in its menu; an identifier link
// in its text opens the legal basis.
TEST_F(AsystentHelpTest, HelpLabelRunsOneEntryOrListsSeveral) {
    TLabel label(window.get());
    label.SetText(QStringLiteral("Ulga"));
    label.setGeometry(10, 10, 120, 24);
    label.show();
    EXPECT_FALSE(label.IsLink());
    label.AddHelpMenu(htPlikiPomocy, QStringLiteral("Pliki pomocy"), QStringLiteral("PIT37.Poz1.Kwota"));
    EXPECT_TRUE(label.IsLink());
    EXPECT_EQ(label.FontColor(), 0xFF0000FFu);
    EXPECT_TRUE(label.font().bold());
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Pliki pomocy|Pomoc ścieżki")});

    label.AddHelpMenu(htPodstawaPrawna, QStringLiteral("Podstawa prawna"),
                      QStringLiteral("PIT37.Poz1.Kwota"));
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(label.AsystentMenu());
    EXPECT_TRUE(label.AsystentMenu()->IsOpen());
    EXPECT_TRUE(Shown().isEmpty());
    ASSERT_EQ(label.AsystentMenu()->Items().size(), 2u);
    EXPECT_EQ(label.AsystentMenu()->Items()[1]->Text(), QStringLiteral(" Podstawa prawna "));
    QTest::mouseClick(label.AsystentMenu()->Items()[1], Qt::LeftButton);
    EXPECT_FALSE(label.AsystentMenu()->IsOpen());
    EXPECT_EQ(Shown(), QStringList{QStringLiteral("Podstawa prawna|Podstawa ścieżki")});

    TLabel text(window.get());
    text.SetAdditionalInfoLink(QStringLiteral("<b>Wyjaśnienie</b>"));
    text.SetText(QStringLiteral("Więcej"));
    text.setGeometry(10, 40, 120, 24);
    text.show();
    EXPECT_TRUE(text.IsLink());
    QTest::mouseClick(&text, Qt::LeftButton, {}, QPoint(5, 5));
    const QStringList page = Shown();
    ASSERT_EQ(page.size(), 1);
    EXPECT_TRUE(page[0].contains(QStringLiteral("<b>Wyjaśnienie</b>")));
}

// A help button runs its entry from the message loop after the click (at once with EventInTimer off).
TEST_F(AsystentHelpTest, HelpButtonRunsItsEntryAfterTheClick) {
    TSpeedButton button(window.get());
    button.setGeometry(10, 10, 24, 24);
    button.show();
    EXPECT_FALSE(button.IsHelpButton());
    auto* entry = new THelpController(&button, htText);
    entry->Caption = QStringLiteral("Informacja");
    entry->Text = QStringLiteral("<p>Tekst pomocy</p>");
    button.AddHelpMenu(entry);
    EXPECT_TRUE(button.IsHelpButton());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(Shown().isEmpty());
    QStringList shown;
    ASSERT_SOON(!(shown = Shown()).isEmpty());
    EXPECT_EQ(shown, QStringList{QStringLiteral("Informacja|<p>Tekst pomocy</p>")});
    button.SetEventInTimer(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(Shown().size(), 1);
}

} // namespace test_asystent_help
