#include "ui/controls/fmx_screen_name.h"
#include "ui/controls/fmx_screens.h"
#include "ui_test_app.h"

#include "base/exception.h"
#include "calc/framework/field_layout.h"
#include "calc/framework/resources.h"
#include "calc/y2022/fieldmaps/field_map_table.h"
#include "gen_forms.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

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

// The symbols of the records of a form's pages.
QSet<QString> PageSymbols(const QString& FormSymbol) {
    QSet<QString> out;
    const QStringList lines = LoadResourceTextByCodec(FormSymbol + QStringLiteral("_CIF"), "windows-1250")
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i)
        if (const QString s = TCIFRecord::GetSymbol(lines[i]); !s.isEmpty()) out.insert(s);
    return out;
}

// Every box a field map names has a control: a main box its record on a page, a sub-box its record on a
// page (a single tick box, right after its main box) or its placeholder on its main box's screen.
TEST(FMXGeneratedScreens, EveryMainBoxWithSubBoxesReadsIntoAScreenWhosePlaceholdersFindTheirItems) {
    EnsureTestApp();
    QFile list(QStringLiteral(RYCO_FMX_SCREEN_FORMS));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QFile pagesList(QStringLiteral(RYCO_FORMPAGES_LIST));
    ASSERT_TRUE(pagesList.open(QIODevice::ReadOnly));
    QHash<QString, QString> mapOf;
    for (const QString& line : QString::fromUtf8(pagesList.readAll()).split(u'\n', Qt::SkipEmptyParts))
        mapOf.insert(line.section(u'|', 0, 0), line.section(u'|', 2, 2));
    int screens = 0, placeholders = 0, onPages = 0, rowsSeen = 0, labels = 0;
    QStringList missing, labelFaults, uncaptioned;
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
        const QSet<QString> onPage = PageSymbols(c[1]);
        QSet<QString> onScreen, owners;
        for (int i = 0; i < form->ItemCount(); ++i) {
            TIntfPtr<IDataTransferItem> main = form->GetItem(i);
            // Choice groups show their options on the page itself.
            if (!main || main->GetParentItem() || main->SubfieldCount() == 0 ||
                (int(main->DataType()) & 0x7F) == dtt_Bits)
                continue;
            const QString resource = FMXScreenResourceName(c[1], main->GetAnalytic());
            const std::string where = name + " " + main->GetAnalytic().toStdString();
            QStringList expected, found;
            std::vector<std::pair<QString, QString>> subs; // symbol, analytic
            for (int s = 0; s < main->SubfieldCount(); ++s)
                if (auto sub = main->GetSubField(s);
                    sub && (int(sub->DataType()) & 0x7F) != dtt_Bits && !onPage.contains(sub->GetSymbol()))
                    subs.emplace_back(sub->GetUserSymbol().isEmpty() ? sub->GetSymbol()
                                                                     : sub->GetUserSymbol(),
                                      sub->GetAnalytic());
            // The options of one box ("E.1.5b_1" ... "E.1.5b_12") come in the order of their numbers.
            static const QRegularExpression option(QStringLiteral("^(.+)_(\\d+)$"));
            const QString common = subs.empty() ? QString() : option.match(subs.front().first).captured(1);
            if (!common.isEmpty() && std::all_of(subs.begin(), subs.end(), [&](const auto& S) {
                    return option.match(S.first).captured(1) == common;
                }))
                std::stable_sort(subs.begin(), subs.end(), [](const auto& A, const auto& B) {
                    return option.match(A.first).captured(2).toInt() <
                           option.match(B.first).captured(2).toInt();
                });
            for (const auto& s : subs)
                expected << s.second;
            // Sub-boxes all on the page leave no screen.
            if (expected.isEmpty()) {
                EXPECT_FALSE(ResourceExists(resource)) << where;
                continue;
            }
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
            // Every sub-box not on the page but a choice group has its one placeholder, and nothing covers
            // the tool buttons.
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
                if (edit) {
                    EXPECT_EQ(edit->EditType() == etCurrency, (int(item->DataType()) & 0x7F) == dtt_Currency);
                }
                // A tick's caption keeps its own lines, each with its blanks simplified.
                if (box) {
                    EXPECT_EQ(box->text().simplified(), item->Caption().simplified());
                    EXPECT_FALSE(box->text().contains(QLatin1String("  ")));
                }
                found << item->GetAnalytic();
                ++placeholders;
            }
            EXPECT_EQ(found, expected) << where;
            // Every label reads as a printed caption, whole in its place: a text that names what the
            // sub-box holds (a tick box's number alone, its caption beside it), no name of the model, and
            // as many lines as its text takes at its width.
            std::vector<QRect> ticks;
            for (QWidget* w : scheme.Components())
                if (dynamic_cast<TFMXEditorCheckBox*>(w)) ticks.push_back(w->geometry());
            for (QWidget* w : scheme.Components()) {
                auto* l = dynamic_cast<TFMXEditorLabel*>(w);
                if (!l) continue;
                ++labels;
                const QString text = l->Text();
                const QString quoted = QString::fromStdString(where) + QStringLiteral(": \"") + text + u'"';
                static const QRegularExpression internal(QStringLiteral("\\b[A-Za-z0-9]+_[A-Za-z0-9_]*"));
                static const QRegularExpression letter(QStringLiteral("[A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż]{2}"));
                // A number alone names the tick box beside it, or a choice whose options follow.
                const bool tickNumber = std::any_of(ticks.begin(), ticks.end(), [&](const QRect& t) {
                    return (t.y() == l->geometry().y() && t.x() > l->geometry().x()) ||
                           (t.y() > l->geometry().y() && t.y() <= l->geometry().bottom() + 12);
                });
                if (internal.match(text).hasMatch())
                    labelFaults << quoted + QStringLiteral(" (nazwa wewnętrzna)");
                else if (!tickNumber && !letter.match(text).hasMatch())
                    uncaptioned << quoted;
                const QFontMetricsF m(l->font());
                const double needed =
                    m.boundingRect(QRectF(0, 0, l->width(), 1e6), Qt::TextWordWrap, text).height();
                if (needed > l->height() + 1)
                    labelFaults << quoted + QStringLiteral(" (ucięty: %1 z %2)").arg(l->height()).arg(needed);
            }
            for (const QString& a : found)
                onScreen.insert(a);
            owners.insert(main->GetAnalytic());
            // The screen of box 53 of PIT-37, to look at.
            if (resource == QLatin1String("FMX4504FD9D6A995DB76326331B87216385")) {
                QDir().mkpath(QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls"));
                EXPECT_TRUE(scheme.grab().save(
                    QStringLiteral(RYCO_TEST_OUTPUT_DIR "/controls/fmx_screen_P37_53.png")));
                EXPECT_EQ(found.size(), 9);
            }
        }
        // The map's rows, a sub-box's option taken with its group (a choice group's options are its
        // placeholders, or on the page).
        if (!mapOf.contains(c[1])) continue; // the receipt has no field map
        const TFieldMap* map = TFieldMapCatalog::Year2022().Find(mapOf.value(c[1]));
        ASSERT_TRUE(map) << name;
        for (const TFieldMapRow& row : map->Rows) {
            if (row.Kind != TFieldMapRow::rkBox) continue;
            ++rowsSeen;
            TIntfPtr<IDataTransferItem> item = row.Parent.isEmpty()
                                                   ? form->FindItem(row.Symbol)
                                                   : form->FindItemByAnalytic(row.FullAnalytic);
            if (!item) continue; // a row the form's model leaves out
            const bool shown = onPage.contains(item->GetSymbol()) || onScreen.contains(item->GetAnalytic()) ||
                               (item->GetParentItem() && (int(item->DataType()) & 0x7F) == dtt_Bits &&
                                owners.contains(item->GetParentItem()->GetAnalytic()));
            if (row.Parent.isEmpty() ? !onPage.contains(row.Symbol) : !shown)
                missing << c[1] + u' ' + row.Symbol;
            else if (!row.Parent.isEmpty() && onPage.contains(item->GetSymbol()))
                ++onPages;
        }
    }
    EXPECT_GE(screens, 600);
    EXPECT_GT(placeholders, 2000);
    EXPECT_GT(rowsSeen, 5000);
    EXPECT_GE(onPages, 40);
    EXPECT_TRUE(missing.isEmpty()) << missing.size()
                                   << " pól bez kontrolki: " << missing.join(u", ").toStdString();
    EXPECT_GT(labels, 2000);
    EXPECT_TRUE(labelFaults.isEmpty()) << labelFaults.size() << " podpisów podpól:\n"
                                       << labelFaults.mid(0, 150).join(u'\n').toStdString();
    // Sub-boxes neither the model nor the map gives a caption yet: their number alone; no more of them.
    EXPECT_LE(uncaptioned.size(), 103) << uncaptioned.join(u'\n').toStdString();
}

} // namespace test_fmx_generated_screens
