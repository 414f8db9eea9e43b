/*
 * Reads whole screens from their stored text into a scheme and checks the widgets that result,
 * then the errors raised for wrong, cut or oversized text. SampleScreen supplies the good text, Of
 * picks widgets of one class out of the scheme, and ErrorOf turns a raised error into its message,
 * so that a failed read can be examined like a value. The remaining tests work on the controls
 * themselves: tool buttons, the currency edit, labels, lines and arrows. Each test builds its own
 * objects, and where a read may fail it gets a fresh scheme, because a failed read leaves behind
 * what it had already set.
 */
#include "base/child_of.h"
#include "ui/controls/fmx_html_label.h"
#include "ui/controls/fmx_screens.h"
#include "ui_test_app.h"

#include "base/exception.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

namespace test_fmx_screens {

// A screen as the calculation module stores them: CR LF lines, two more spaces a level.
QString SampleScreen() {
    // Between them the objects cover the value forms the reader must know: numbers, names, sets,
    // quoted strings, # character codes, strings continued with + and colours by name or in hex.
    // The frame holds a nested line. Expected values in the tests are tied to these rows, so a
    // change here needs one there.
    const char* lines[] = {
        "object FMXEditorScheme1: TFMXEditorScheme",
        "  Position.X = 0.000000000000000000",
        "  Size.Width = 713.000000000000000000",
        "  Size.Height = 448.000000000000000000",
        "  Size.PlatformDefault = False",
        "  StyleLookup = 'FMXEditorScheme1Style1'",
        "  TabOrder = 0",
        "  AnalysisClassName = '{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota}'",
        "  Title = 'Podpola do poz. $'",
        "  object TFMXEditorLabel",
        "    StyledSettings = []",
        "    HitTest = True",
        "    Position.X = 10.500000000000000000",
        "    Position.Y = 20.000000000000000000",
        "    Size.Width = 400.000000000000000000",
        "    Size.Height = 34.000000000000000000",
        "    Size.PlatformDefault = False",
        "    Text = ",
        "      'Koszty uzyskania przychod'#243'w z Polski, '#39'cudzys'#322'owy'#39' i ' +",
        "      'dalszy ci'#261'g'#13#10'wiersz'",
        "    TextAlign = ltaCenter",
        "    TextSettings.Font.Style = [fsBold]",
        "    TextSettings.Font.Size = 11.000000000000000000",
        "    TabOrder = 1",
        "  end",
        "  object TFMXEditorLabel",
        "    StyledSettings = []",
        "    Position.X = 10.000000000000000000",
        "    Position.Y = 60.000000000000000000",
        "    Size.Width = 80.000000000000000000",
        "    Size.Height = 17.000000000000000000",
        "    Text = 'art. 22'",
        "    IsLink = True",
        "    TextSettings.Font.Style = [fsItalic, fsUnderline]",
        "    TextSettings.FontColor = claBlue",
        "    GUID = '{830E5031-788D-4850-A600-FBC9C6704854}'",
        "    Description = 'title=Koszty'",
        "    Cursor = crArrow",
        "  end",
        "  object TFMXEditorEdit",
        "    Touch.InteractiveGestures = [LongTap, DoubleTap]",
        "    TabOrder = 2",
        "    Position.X = 500.000000000000000000",
        "    Position.Y = 20.000000000000000000",
        "    Size.Width = 200.000000000000000000",
        "    Size.Height = 22.000000000000000000",
        "    AnalysisClassName = "
        "'{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.PIT36PIT37_ppKosztySPKw.PIT36PIT37_ppKosztySPKwKraj."
        "Kwota}'",
        "    EditType = etCurrency",
        "  end",
        "  object TFMXEditorCheckBox",
        "    Position.X = 40.000000000000000000",
        "    Position.Y = 90.000000000000000000",
        "    Size.Width = 300.000000000000000000",
        "    Size.Height = 19.000000000000000000",
        "    TabOrder = 3",
        "    Text = 'Z jednego stosunku pracy'",
        "    TextSettings.WordWrap = True",
        "    AnalysisClassName = '{PIT37.X.ZJednegoSP.Logiczny}'",
        "  end",
        "  object TFMXEditorRamka",
        "    Position.X = 5.000000000000000000",
        "    Position.Y = 5.000000000000000000",
        "    Size.Width = 700.000000000000000000",
        "    Size.Height = 120.000000000000000000",
        "    Fill.Color = claLightcyan",
        "    Stroke.Color = xFF1072C5",
        "    object TFMXEditorLine",
        "      LineType = Left",
        "      Position.X = 2.000000000000000000",
        "      Size.Width = 1.000000000000000000",
        "      Size.Height = 50.000000000000000000",
        "      Stroke.Color = claGray",
        "      FMXEditorLineType = ltVertical",
        "    end",
        "  end",
        "  object TFMXEditorArrow",
        "    Position.X = 600.000000000000000000",
        "    Position.Y = 200.000000000000000000",
        "    Size.Width = 40.000000000000000000",
        "    Size.Height = 20.000000000000000000",
        "    Color = claGray",
        "    FMXEditorArrowType = atTop",
        "  end",
        "  object TLine",
        "    LineType = Top",
        "    Position.Y = 300.000000000000000000",
        "    Size.Width = 700.000000000000000000",
        "    Size.Height = 1.000000000000000000",
        "    Stroke.Color = claChartreuse",
        "    Stroke.Dash = Dash",
        "  end",
        "  object TRectangle",
        "    Position.X = 650.000000000000000000",
        "    Size.Width = 10.000000000000000000",
        "    Size.Height = 10.000000000000000000",
        "    Fill.Color = x0F1072C5",
        "    Stroke.Color = xFF1072C5",
        "    HitTest = False",
        "    Visible = False",
        "  end",
        "end",
    };
    QString s;
    // The rows are plain ASCII, so Latin-1 reads them unchanged. Other letters are written as
    // codes: 'cudzys'#322'owy' becomes one word with the Polish l in the middle.
    for (const char* l : lines)
        s += QString::fromLatin1(l) + QStringLiteral("\r\n");
    return s;
}

// Keeps the order of Components. The cast also accepts classes derived from T, so a count can
// include those. The pointers still belong to the scheme and must not outlive it.
template <class T> std::vector<T*> Of(const TFMXEditorScheme& Scheme) {
    std::vector<T*> out;
    for (QWidget* w : Scheme.Components())
        if (auto* t = dynamic_cast<T*>(w)) out.push_back(t);
    return out;
}

// The message of the error the call raises; empty when it raises none.
template <class F> QString ErrorOf(F Call) {
    // Only ERycoError is turned into a message. Another kind of exception passes through and fails
    // the test, which the damaged-text test relies on.
    try {
        Call();
    } catch (const ERycoError& e) {
        return e.Message();
    }
    return {};
}

TEST(FMXScreens, ReadsEveryStoredKindOfObjectAndValue) {
    EnsureTestApp();
    TFMXEditorScheme scheme;
    // The reader fills the scheme it is given and returns that same object.
    EXPECT_EQ(ReadComponentFromText(&scheme, SampleScreen()), &scheme);
    EXPECT_EQ(scheme.objectName(), QStringLiteral("FMXEditorScheme1"));
    EXPECT_EQ(scheme.size(), QSize(713, 448));
    EXPECT_EQ(scheme.Title(), QStringLiteral("Podpola do poz. $"));
    EXPECT_EQ(scheme.AnalysisClassName(),
              QStringLiteral("{PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota}"));
    EXPECT_EQ(scheme.ControlData().StyleLookup, QStringLiteral("FMXEditorScheme1Style1"));
    EXPECT_EQ(scheme.Components().size(), 9u); // the line inside the frame counts too

    const auto labels = Of<TFMXEditorLabel>(scheme);
    ASSERT_EQ(labels.size(), 2u);
    // The stored value is in two lines joined by +. #39 gives a quote inside the string, and
    // #13#10 puts a line break into the value without ending the stored line.
    EXPECT_EQ(labels[0]->Text(),
              QStringLiteral("Koszty uzyskania przychodów z Polski, 'cudzysłowy' i dalszy ciąg\r\nwiersz"));
    // Position keeps the stored fraction, while the widget's geometry is in whole pixels: 10.5
    // becomes 11.
    EXPECT_EQ(labels[0]->Position(), QPointF(10.5, 20));
    EXPECT_EQ(labels[0]->geometry(), QRect(11, 20, 400, 34));
    EXPECT_EQ(labels[0]->TextAlign(), ltaCenter);
    EXPECT_TRUE(labels[0]->font().bold());
    EXPECT_DOUBLE_EQ(labels[0]->FontSize(), 11);
    EXPECT_TRUE(labels[0]->HitTest());
    EXPECT_EQ(labels[0]->ControlData().TabOrder, 1);
    EXPECT_TRUE(labels[1]->IsLink());
    // Colours are numbers with alpha in the top byte, then red, green and blue, so opaque blue is
    // FF 00 00 FF.
    EXPECT_EQ(labels[1]->FontColor(), 0xFF0000FFu);
    EXPECT_TRUE(labels[1]->font().italic() && labels[1]->font().underline());
    EXPECT_EQ(labels[1]->GUID(), QStringLiteral("{830E5031-788D-4850-A600-FBC9C6704854}"));
    EXPECT_EQ(labels[1]->Description(), QStringLiteral("title=Koszty"));

    const auto edits = Of<TFMXEditorEdit>(scheme);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0]->EditType(), etCurrency);
    EXPECT_EQ(edits[0]->ControlData().InteractiveGestures, QStringList({"LongTap", "DoubleTap"}));
    EXPECT_TRUE(edits[0]->AnalysisClassName().endsWith(QLatin1String("KwKraj.Kwota}")));
    const auto boxes = Of<TFMXEditorCheckBox>(scheme);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("Z jednego stosunku pracy"));
    EXPECT_TRUE(boxes[0]->WordWrap());

    const auto frames = Of<TFMXEditorRamka>(scheme);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->Fill()->Color(), 0xFFE0FFFFu); // CSS light cyan
    EXPECT_EQ(frames[0]->Stroke()->Color(), 0xFF1072C5u);
    const auto lines = Of<TFMXEditorLine>(scheme);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->parentWidget(), frames[0]); // inside its enclosing object
    EXPECT_EQ(lines[0]->FMXEditorLineType(), ltVertical);
    EXPECT_EQ(lines[0]->LineType(), FMXObjects::TLineType::Left);
    EXPECT_EQ(lines[0]->Stroke()->Color(), 0xFF808080u);

    std::vector<FMXObjects::TLine*> guides;
    std::vector<FMXObjects::TRectangle*> squares;
    // The exact type is compared here because a cast would also let in objects of classes derived
    // from TLine or TRectangle. Once typeid matches, the static_cast is certain to be right.
    for (QWidget* w : scheme.Components()) {
        if (typeid(*w) == typeid(FMXObjects::TLine)) guides.push_back(static_cast<FMXObjects::TLine*>(w));
        if (typeid(*w) == typeid(FMXObjects::TRectangle))
            squares.push_back(static_cast<FMXObjects::TRectangle*>(w));
    }
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0]->Stroke()->Color(), 0xFF7FFF00u);
    EXPECT_EQ(guides[0]->StrokeDash(), Qt::DashLine);
    ASSERT_EQ(squares.size(), 1u);
    // The stored alpha is kept: 0F is nearly transparent, and the reader does not make the colour
    // opaque.
    EXPECT_EQ(squares[0]->Fill()->Color(), 0x0F1072C5u);
    EXPECT_FALSE(squares[0]->HitTest());
    EXPECT_FALSE(squares[0]->ControlData().Visible);
    // The scheme is never shown, so isVisible would be false for every widget in it and prove
    // nothing; isHidden tells about this one.
    EXPECT_TRUE(squares[0]->isHidden());
}

TEST(FMXScreens, RegistrationOrderAndClassesNotRegistered) {
    EnsureTestApp();
    // Other tests read screens without this call, so the classes may be registered already. The
    // exact list would then show any class added twice.
    RegisterFMXEditorComponents();
    EXPECT_EQ(RegisteredFMXClasses(),
              QStringList({"TFMXEditorScheme", "TFMXEditorEdit", "TFMXEditorMemo", "TFMXEditorDateEdit",
                           "TFMXEditorCheckBox", "TFMXEditorComboBox", "TFMXEditorLabel", "TFMXEditorLine",
                           "TFMXEditorHTMLLabel", "TFMXEditorRamka", "TFMXEditorImage", "TFMXEditorArrow",
                           "TLine", "TRectangle"}));
    // Only an HTML label makes link labels: the reader knows no such class. What came before stays.
    TFMXEditorScheme scheme;
    // Lines are counted from 1 and "wiersz" is Polish for line: the unknown class stands on the
    // sixth, after the label that was closed on the fifth.
    const QString text = QStringLiteral("object S: TFMXEditorScheme\r\n  Size.Width = 300.0\r\n"
                                        "  object TFMXEditorLabel\r\n    Text = 'a'\r\n  end\r\n"
                                        "  object TFMXEditorLinkLabel\r\n    Text = 'b'\r\n  end\r\nend\r\n");
    const QString e = ErrorOf([&] { ReadComponentFromText(&scheme, text); });
    EXPECT_TRUE(e.contains(QLatin1String("TFMXEditorLinkLabel")) && e.contains(QLatin1String("wiersz 6")))
        << e.toStdString();
    EXPECT_EQ(scheme.width(), 300);
    EXPECT_EQ(Of<TFMXEditorLabel>(scheme).size(), 1u);
}

TEST(FMXScreens, ErrorsNameTheClassThePropertyOrTheLine) {
    EnsureTestApp();
    const struct {
        const char* Text;
        std::vector<const char*> Named;
    } cases[] = {
        {"object S: TFMXEditorScheme\r\n  Colour = claGray\r\nend",
         {"TFMXEditorScheme", "Colour", "wiersz 2"}},
        {"object S: TFMXEditorScheme\r\n  object TFMXEditorEdit\r\n    EditType = etMoney\r\n  end\r\nend",
         {"TFMXEditorEdit", "EditType", "wiersz 3", "etMoney"}},
        {"object S: TFMXEditorScheme\r\n  Size.Width = 'wide'\r\nend", {"Size.Width", "wiersz 2"}},
        {"object S: TFMXEditorScheme\r\n  Size.Height = -4.0\r\nend", {"Size.Height"}},
        {"object S: TFMXEditorScheme\r\n  Visible = Maybe\r\nend", {"Visible", "wiersz 2"}},
        {"object S: TFMXEditorScheme\r\n  object TRectangle\r\n    Fill.Color = claNoSuchColour\r\n  "
         "end\r\nend",
         {"TRectangle", "Fill.Color", "claNoSuchColour"}},
        {"object S: TFMXEditorScheme\r\n  Title = 'unterminated\r\nend", {"wiersz 2"}},
        {"object S: TFMXEditorScheme\r\n  Title = 'a' +\r\nend", {"wiersz 3"}},
        {"object S: TFMXEditorScheme\r\n  Title = #99999\r\nend", {"wiersz 2"}},
        {"object S: TFMXEditorScheme\r\n  TabOrder = 99999999999\r\nend", {"TabOrder"}},
        {"object L: TFMXEditorLabel\r\nend", {"TFMXEditorLabel", "TFMXEditorScheme"}},
        {"inherited S: TFMXEditorScheme\r\nend", {"inherited"}},
        {"object S: TFMXEditorScheme\r\nend\r\nobject T: TFMXEditorScheme\r\nend", {"wiersz 3"}},
        {"object S: TFMXEditorScheme\r\n  object TFMXEditorLabel\r\n", {"TFMXEditorLabel"}},
        {"", {"object"}},
    };
    for (const auto& c : cases) {
        TFMXEditorScheme scheme;
        const QString e = ErrorOf([&] { ReadComponentFromText(&scheme, QString::fromLatin1(c.Text)); });
        // Stops the table at the first text that raises nothing, since there is no message to
        // search.
        ASSERT_FALSE(e.isEmpty()) << c.Text;
        for (const char* n : c.Named)
            EXPECT_TRUE(e.contains(QLatin1String(n))) << c.Text << " -> " << e.toStdString();
    }
}

TEST(FMXScreens, DamagedTextNeverCrashes) {
    EnsureTestApp();
    const QString text = SampleScreen();
    // Every cut of the text, and bytes changed at random (the same every run).
    int failed = 0;
    // The cut lengths are 0, 7, 14 and so on. A cut that took only the final line break would
    // still read well, so failures are counted and not demanded of each cut.
    for (qsizetype n = 0; n < text.size(); n += 7) {
        TFMXEditorScheme scheme;
        failed += !ErrorOf([&] { ReadComponentFromText(&scheme, text.left(n)); }).isEmpty();
    }
    EXPECT_GT(failed, 0);
    // A fixed seed gives the same damage every time, so a failure can be repeated.
    QRandomGenerator random(55);
    const char noise[] = "'#[]=.:+ \r\n0123456789-xendobject";
    for (int round = 0; round < 400; ++round) {
        QString damaged = text;
        // Four positions are overwritten, possibly the same one twice. bounded leaves out its
        // upper limit, and the 1 taken from sizeof keeps the closing zero of the array out of the
        // choice.
        for (int k = 0; k < 4; ++k)
            damaged[random.bounded(int(damaged.size()))] =
                QChar::fromLatin1(noise[random.bounded(int(sizeof noise) - 1)]);
        TFMXEditorScheme scheme;
        // The message is ignored because both outcomes are allowed: some damage still leaves
        // readable text. A crash or a foreign exception is what would fail here.
        ErrorOf([&] { ReadComponentFromText(&scheme, damaged); });
    }
    // Bounds: nesting, lengths, counts.
    QString deep = QStringLiteral("object S: TFMXEditorScheme\r\n");
    // None of the hundred frames is closed, yet the error must be about nesting ("zagnieżdżenie"),
    // so the depth has to be checked on the way down, before the missing ends are noticed.
    for (int i = 0; i < 100; ++i)
        deep += QStringLiteral("object TFMXEditorRamka\r\n");
    TFMXEditorScheme a;
    EXPECT_TRUE(ErrorOf([&] { ReadComponentFromText(&a, deep); }).contains(QStringLiteral("zagnieżdżenie")));
    TFMXEditorScheme b;
    const QString longText = QStringLiteral("object S: TFMXEditorScheme\r\n  Title = '") +
                             QString(70000, u'a') + QStringLiteral("'\r\nend");
    EXPECT_TRUE(ErrorOf([&] { ReadComponentFromText(&b, longText); }).contains(QStringLiteral("zbyt długi")));
    TFMXEditorScheme c;
    QString pieces = QStringLiteral("object S: TFMXEditorScheme\r\n  Title = ");
    // Each piece has only 50 characters, but joined they make 2000 × 50 + 1 = 100001. The length
    // limit therefore has to hold for the joined value and not just for a single quoted piece.
    // "Zbyt długi" means too long.
    for (int i = 0; i < 2000; ++i)
        pieces += QStringLiteral("'") + QString(50, u'b') + QStringLiteral("' +\r\n");
    pieces += QStringLiteral("'x'\r\nend");
    EXPECT_TRUE(ErrorOf([&] { ReadComponentFromText(&c, pieces); }).contains(QStringLiteral("zbyt długi")));
    TFMXEditorScheme d;
    EXPECT_FALSE(ErrorOf([&] { ReadComponentFromText(&d, QString(cFMXMaxTextLength + 1, u' ')); }).isEmpty());
}

TEST(FMXScreens, SchemeToolButtons) {
    EnsureTestApp();
    TFMXEditorScheme scheme;
    scheme.resize(713, 448);
    // The events before the buttons: nothing stored, nothing given.
    scheme.SetNextButtonOnClick([](QObject*) {});
    EXPECT_FALSE(scheme.NextButtonOnClick());
    // The second call must add nothing: there are still three buttons, both among the components
    // and among the direct children.
    scheme.CreateControls();
    scheme.CreateControls();
    EXPECT_EQ(Of<uComponents::TSpeedButton>(scheme).size(), 3u);
    EXPECT_EQ(ChildrenOf<uComponents::TSpeedButton>(&scheme, QString(), Qt::FindDirectChildrenOnly).size(),
              3);
    // With a size of 713 by 448, the right button ends 10 pixels from both edges: 678 + 25 = 703
    // and 416 + 22 = 438. The others follow to the left in steps of 30, the width of 25 and a gap
    // of 5.
    EXPECT_EQ(scheme.NextButton()->pos(), QPoint(678, 416));
    EXPECT_EQ(scheme.InfoButton()->pos(), QPoint(648, 416));
    EXPECT_EQ(scheme.PrevButton()->pos(), QPoint(618, 416));
    EXPECT_EQ(scheme.NextButton()->size(), QSize(25, 22));
    EXPECT_EQ(scheme.NextButton()->objectName(), QStringLiteral("NextButton"));
    EXPECT_EQ(scheme.InfoButton()->StyleLookup(), QStringLiteral("infotoolbutton"));
    EXPECT_EQ(scheme.PrevButton()->StyleLookup(), QStringLiteral("arrowlefttoolbutton"));
    int clicks = 0;
    scheme.SetInfoButtonOnClick([&](QObject*) { ++clicks; });
    ASSERT_TRUE(scheme.InfoButtonOnClick());
    // Qt holds back the resize event of a hidden widget until it is shown. The scheme is visible
    // from here on, so the later resize reaches it at once.
    scheme.show();
    QTest::mouseClick(scheme.InfoButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    // Anchored right and bottom.
    scheme.resize(733, 458);
    // The scheme grew by 20 and 10, and the button moved by as much: 678 + 20 and 416 + 10.
    EXPECT_EQ(scheme.NextButton()->pos(), QPoint(698, 426));
}

TEST(FMXScreens, CurrencyPlaceholderShowsItsAmount) {
    EnsureTestApp();
    QWidget page;
    // A second field is needed to take the focus away, because the edit formats its amount when it
    // loses focus.
    auto* other = new QLineEdit(&page);
    other->move(10, 100);
    page.show();
    page.activateWindow();
    // Qt sends focus events only within the active window. Without it setFocus would change no
    // text, and every check below would mislead.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    other->setFocus();
    auto* edit = new TFMXEditorEdit(&page);
    edit->setGeometry(10, 10, 200, 22);
    edit->show();
    edit->SetEditType(etCurrency);
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft); // nothing typed: unchanged
    // The icon strip is not made along with the edit: there is no image until the edit has had the
    // focus.
    EXPECT_FALSE(edit->FMXEditorIcons()->Visible());
    EXPECT_FALSE(edit->FMXEditorIcons()->Image());

    // An empty field stays empty, but text that is no number shows as a zero amount. Comma and dot
    // both work as decimal sign, and the amount is rounded to two places: 1234.5678 gives 1
    // 234,57.
    const struct {
        const char* Typed;
        const char* Shown;
    } cases[] = {{"", ""},
                 {"abc", "0,00 zł"},
                 {"3000", "3 000,00 zł"},
                 {"1234,5", "1 234,50 zł"},
                 {"1234.5678", "1 234,57 zł"},
                 {"85.000", "0,00 zł"}, // a dot before three digits groups thousands: no amount
                 {"-12", "-12,00 zł"}};
    // The rows share one edit, so each begins with the previous row's text. Getting the focus must
    // first bring back the raw input: after "3000" the field holds 3000 again, without grouping or
    // currency.
    for (const auto& c : cases) {
        edit->setFocus();
        EXPECT_EQ(edit->text(), edit->InputValue()); // while focused: as typed
        // The old text is removed and the new one typed by key events, as a user would do it,
        // instead of being set from code.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(c.Typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.Typed));
        EXPECT_TRUE(edit->FMXEditorIcons()->Visible());
        other->setFocus();
        // Losing the focus changes only what is displayed. InputValue keeps the typed text, so
        // 1234.5678 does not lose its last digits to the rounding.
        EXPECT_EQ(edit->InputValue(), QString::fromLatin1(c.Typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.Shown)) << c.Typed;
        EXPECT_FALSE(edit->FMXEditorIcons()->Visible());
    }
    edit->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    other->setFocus();
    // A change of type takes effect without the focus: the amount gives way to the typed -12 and
    // the alignment returns to the left.
    edit->SetEditType(etText);
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));
    EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // The strip under the placeholder: 0.6 of its width and of 24, four buttons.
    TFMXEditorIcons* icons = edit->FMXEditorIcons();
    ASSERT_TRUE(icons->Image());
    // The strip lies below the edit, and a child widget is clipped to its parent, so it belongs to
    // the page. Qt would therefore not delete it along with the edit.
    EXPECT_EQ(icons->Image()->parentWidget(), &page);
    // The edit's bottom is at 10 + 22 = 32, the width is 0.6 × 200 = 120 and the height 0.6 × 24 =
    // 14.4, cut to 14.
    EXPECT_EQ(icons->Image()->geometry(), QRect(10, 32, 120, 14));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(icons->TestButton(i)->StyleLookup(), QStringLiteral("infotoolbutton"));
    // A QPointer turns null when its object is destroyed, which shows that deleting the edit also
    // removes the strip from the page.
    QPointer<QWidget> image = icons->Image();
    delete edit;
    EXPECT_FALSE(image);
}

TEST(FMXScreens, LabelLineAndArrowSetters) {
    EnsureTestApp();
    TFMXEditorLabel label;
    // Writing IsLink false on a new label changes nothing: a stored hit test stays.
    label.SetHitTest(true);
    label.SetIsLink(false);
    EXPECT_TRUE(label.HitTest());
    label.SetIsLink(true);
    EXPECT_EQ(label.FontColor(), 0xFF0000FFu);
    // Ending a link gives the label its plain look back and also switches the hit test off,
    // although it was on before the label became a link.
    label.SetIsLink(false);
    EXPECT_EQ(label.FontColor(), 0xFF000000u);
    EXPECT_FALSE(label.HitTest());
    EXPECT_FALSE(label.font().italic() || label.font().underline());
    label.SetTextAlign(ltaRight);
    // The qualified call reads the base label's alignment, a Qt flag. The editor label has a
    // TextAlign of its own with lta values, and setting that one has to reach the base.
    EXPECT_EQ(label.uComponents::TLabel::TextAlign(), Qt::AlignRight);
    // The size is set before drag mode, so that the rectangle, drawn in crimson, has a real area
    // to cover.
    label.resize(100, 20);
    label.SetDragMode(true);
    ASSERT_TRUE(label.DragModeRectangle());
    EXPECT_EQ(label.DragModeRectangle()->Stroke()->Color(), 0xFFDC143Cu);
    EXPECT_EQ(label.DragModeRectangle()->geometry(), label.rect());
    label.SetDragMode(false);
    EXPECT_FALSE(label.DragMode());

    TFMXEditorLine line;
    EXPECT_EQ(line.LineType(), FMXObjects::TLineType::Top);
    // The editor's line type decides the side the line is drawn on: a new line runs along the top,
    // and a vertical one moves to the left side.
    line.SetFMXEditorLineType(ltVertical);
    EXPECT_EQ(line.LineType(), FMXObjects::TLineType::Left);

    // The arrow is drawn turned: a top arrow by 270 degrees, a left one by 180; turned across, it covers
    // its rectangle turned about the centre.
    TFMXEditorScheme scheme;
    ReadComponentFromText(&scheme, SampleScreen());
    const auto arrows = Of<TFMXEditorArrow>(scheme);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0]->RotationAngle(), 270);
    // The stored rectangle is 40 by 20 at (600, 200), with its centre at (620, 210). Turned across
    // it is 20 by 40 about the same centre: 620 - 10 = 610 and 210 - 20 = 190.
    EXPECT_EQ(arrows[0]->geometry(), QRect(610, 190, 20, 40));
    EXPECT_EQ(arrows[0]->Color(), 0xFF808080u);
    arrows[0]->SetFMXEditorArrowType(atLeft);
    EXPECT_EQ(arrows[0]->RotationAngle(), 180);
    // At 180 degrees the stored rectangle comes back exactly, so the turned geometry must be
    // worked out from the stored one and not from the last one shown.
    EXPECT_EQ(arrows[0]->geometry(), QRect(600, 200, 40, 20));
    // Drawn turned: the ink of a bottom arrow is the ink of a right one, turned across.
    const auto ink = [](QWidget* W, int& Count) {
        const QImage img = W->grab().toImage();
        QRect box;
        Count = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 128) ++Count, box |= QRect(x, y, 1, 1);
        return box;
    };
    int right = 0, bottom = 0;
    arrows[0]->SetFMXEditorArrowType(atRight);
    const QRect r = ink(arrows[0], right);
    arrows[0]->SetFMXEditorArrowType(atBottom);
    EXPECT_EQ(arrows[0]->RotationAngle(), 90);
    const QRect b = ink(arrows[0], bottom);
    // Without this, two blank pictures would pass as equal.
    EXPECT_GT(right, 10);
    // Smoothing falls differently on a turned shape, so the counts may differ by a tenth and 2
    // more: with 100 pixels, by 12. The boxes are compared crosswise, width with height, because
    // of the quarter turn.
    EXPECT_NEAR(bottom, right, right / 10 + 2);
    EXPECT_NEAR(b.width(), r.height(), 2);
    EXPECT_NEAR(b.height(), r.width(), 2);
}

} // namespace test_fmx_screens
