#include "ui/controls/fmx_screen_name.h"
#include "ui/controls/fmx_screens.h"
#include "ui_test_app.h"

#include "base/exception.h"
#include "calc/framework/resources.h"
#include "gen_forms.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace test_fmx_generated_screens {

// The form view's lookup of a placeholder's item: the scheme's path and the placeholder's first, then the
// placeholder's alone.
TIntfPtr<IDataTransferItem> FindPlaceholderItem(IDataTransferForm* Form, const QString& SchemePath,
                                                const QString& Path, bool CheckBox) {
    QString joined = SchemePath + u'/' + Path;
    joined.remove(u'{');
    if (CheckBox) joined.remove(u'}');
    if (auto item = Form->FindItemByAnalytic(joined)) return item;
    QString alone = Path;
    alone.remove(u'{').remove(u'}');
    return Form->FindItemByAnalytic(alone.trimmed());
}


TEST(FMXGeneratedScreens, ResourceNameIgnoresTheCaseOfTheFormSymbol) {
    const QString a = QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_KosztySP.Kwota");
    EXPECT_EQ(FMXScreenResourceName(QStringLiteral("p37_29"), a),
              FMXScreenResourceName(QStringLiteral("P37_29"), a));
    EXPECT_EQ(FMXScreenResourceName(QStringLiteral("P37_29"), a),
              QStringLiteral("FMX4504FD9D6A995DB76326331B87216385"));
    EXPECT_NE(FMXScreenResourceName(QStringLiteral("P37_29"), a),
              FMXScreenResourceName(QStringLiteral("P36_30"), a));
}

TEST(FMXGeneratedScreens, EveryMainBoxWithSubBoxesReadsIntoAScreenWhosePlaceholdersFindTheirItems) {
    EnsureTestApp();
    QFile list(QStringLiteral(RYCO_FMX_SCREEN_FORMS));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    int screens = 0, placeholders = 0;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = line.split(u'|');
        ASSERT_EQ(c.size(), 2) << line.toStdString();
        const std::string name = c[1].toStdString();
        IDataTransferSet* raw = nullptr;
        CreateDataTransferSet(&raw, rrPodatnika);
        auto set = TIntfPtr<IDataTransferSet>::Adopt(raw);
        TIntfPtr<IDataTransferForm> form;
        ASSERT_NO_THROW(form = gen_forms::MakeForm(set.Get(), c[0])) << name;
        ASSERT_TRUE(form) << name;
        for (int i = 0; i < form->ItemCount(); ++i) {
            TIntfPtr<IDataTransferItem> main = form->GetItem(i);
            // Choice groups show their options on the page itself.
            if (!main || main->GetParentItem() || main->SubfieldCount() == 0 ||
                (int(main->DataType()) & 0x7F) == dtt_Bits)
                continue;
            const QString resource = FMXScreenResourceName(c[1], main->GetAnalytic());
            const std::string where = name + " " + main->GetAnalytic().toStdString();
            ASSERT_TRUE(ResourceExists(resource)) << where;
            ++screens;
            TFMXEditorScheme scheme;
            try {
                ReadComponentFromText(&scheme, LoadResourceTextByCodec(resource, "windows-1250"));
            } catch (const ERycoError& e) {
                FAIL() << where << ": " << e.Message().toStdString();
            }
            EXPECT_EQ(scheme.AnalysisClassName(), u'{' + main->GetAnalytic() + u'}') << where;
            EXPECT_EQ(scheme.Title(), QStringLiteral("Podpola do poz. $")) << where;
            scheme.CreateControls();
            const QRect buttons = scheme.PrevButton()->geometry() | scheme.NextButton()->geometry();
            // Every sub-box but a choice group has its one placeholder, and nothing covers the tool buttons.
            QStringList expected, found;
            for (int s = 0; s < main->SubfieldCount(); ++s)
                if (auto sub = main->GetSubField(s); sub && (int(sub->DataType()) & 0x7F) != dtt_Bits)
                    expected << sub->GetAnalytic();
            for (QWidget* w : scheme.Components()) {
                EXPECT_FALSE(w->geometry().intersects(buttons) &&
                             !dynamic_cast<uComponents::TSpeedButton*>(w))
                    << where;
                auto* edit = dynamic_cast<TFMXEditorEdit*>(w);
                auto* memo = dynamic_cast<TFMXEditorMemo*>(w);
                auto* box = dynamic_cast<TFMXEditorCheckBox*>(w);
                if (!edit && !memo && !box) continue;
                const QString path = edit   ? edit->AnalysisClassName()
                                     : memo ? memo->AnalysisClassName()
                                            : box->AnalysisClassName();
                auto item = FindPlaceholderItem(form.Get(), scheme.AnalysisClassName(), path, box != nullptr);
                ASSERT_TRUE(item) << where << " / " << path.toStdString();
                EXPECT_EQ(item->GetParentItem().Get(), main.Get()) << where << " / " << path.toStdString();
                EXPECT_EQ(box != nullptr, (int(item->DataType()) & 0x7F) == dtt_Bool) << path.toStdString();
                if (edit)
                    EXPECT_EQ(edit->EditType() == etCurrency, (int(item->DataType()) & 0x7F) == dtt_Currency);
                if (box) EXPECT_EQ(box->text(), item->Caption().simplified());
                found << item->GetAnalytic();
                ++placeholders;
            }
            EXPECT_EQ(found, expected) << where;
            // The screen of box 53 of PIT-37, to look at.
            if (resource == QLatin1String("FMX4504FD9D6A995DB76326331B87216385")) {
                QDir().mkpath(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls"));
                EXPECT_TRUE(scheme.grab().save(
                    QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls/fmx_screen_P37_53.png")));
                EXPECT_EQ(found.size(), 9);
            }
        }
    }
    EXPECT_GE(screens, 600);
    EXPECT_GT(placeholders, 2000);
}

} // namespace test_fmx_generated_screens
