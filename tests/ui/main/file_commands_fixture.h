#pragma once
// Settlement files under test: boxes read and set by path, names typed into the file dialogs, settlement
// texts of another year, and the embedded database with an exchange folder.

#include "main_form_fixture.h"

#include "../../app/sqlite_settings.h"
#include "app/db_module_road.h"
#include "app/utils/utils.h"
#include "settlement/settlement_xml.h"
#include "settlement/value_text.h"
#include "ui/formview/control_interface.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/strona_formularza.h"
#include "ui/formview/widok_stron_formularzy.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>

using uMainForm::TMainForm;

namespace file_commands_fixture {

const QString cExt = QStringLiteral(".Ryco2022Kvo");
const QString cImie =
    QStringLiteral("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
const QString cNazwisko =
    QStringLiteral("PIT37.PIT36PIT37.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
const QString cImieM =
    QStringLiteral("PIT37.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst");
const QString cNazwiskoM =
    QStringLiteral("PIT37.PIT36PIT37.Malzonek.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst");
const QString cBox52 =
    QStringLiteral("PIT37.PIT36PIT37.Podatnik.PIT36PIT37_PrzychSP.PIT36PIT37_ppPrzychSPKraj.Kwota");

inline TIntfPtr<IDataTransferItem> Item(TPITFormul* F, const QString& Analytic) {
    return F && F->DataTransferForm() ? F->DataTransferForm()->FindItemByAnalytic(Analytic) : nullptr;
}

inline void Set(TPITFormul* F, const QString& Analytic, const QString& Value) {
    TIntfPtr<IDataTransferItem> i = Item(F, Analytic);
    ASSERT_TRUE(i) << qPrintable(Analytic);
    i->SetAsString(Value);
}

inline QString Value(TPITFormul* F, const QString& Analytic) {
    TIntfPtr<IDataTransferItem> i = Item(F, Analytic);
    return i ? GetItemValueText(i.Get()) : QStringLiteral("<none>");
}

inline TPITFormul* FirstPIT37(TMainForm* W) {
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    if (!r) return nullptr;
    const auto l = r->FormulListByClass<uRozliczenie::TPIT37>();
    return l.empty() ? nullptr : l.front();
}

// Types the name of Path into the next file dialog, in Path's folder, and confirms with Enter; Proposed gets
// the name the dialog offered.
inline void ChooseInNextFileDialog(const QString& Path, QString* Proposed = nullptr) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, Path, Proposed] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            d->reject();
            return;
        }
        if (Proposed) *Proposed = edit->text();
        // The folder is chosen first: a typed "/" makes the dialog change folders as it goes.
        d->setDirectory(QFileInfo(Path).absolutePath());
        // The folder's listing comes later and selects the proposed file again; typing waits for it.
        QTest::qWait(150);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QFileInfo(Path).fileName());
        QTest::keyClick(edit, Qt::Key_Return);
        // The completer's popup may take the first Enter.
        if (d->isVisible()) QTest::keyClick(edit, Qt::Key_Return);
    });
    poll->start();
}

// The settlement text with another tax year, its checksum made anew.
inline QString WithYear(const QString& XML, const QString& Year) {
    QString digested, crc;
    if (!StripRozliczenieCRC(XML, digested, crc)) return {};
    digested.replace(QRegularExpression(QStringLiteral("ROKROZLICZENIA=\"[^\"]*\"")),
                     QStringLiteral("ROKROZLICZENIA=\"%1\"").arg(Year));
    return AddRozliczenieCRC(digested);
}

// Types Text into the box of that printed number of the active view's first form, with the mouse and the
// keys, and leaves it with Tab.
inline void TypeIntoBox(TMainForm* W, const QString& Symbol, const QString& Text) {
    const auto soon = [](const std::function<bool()>& Cond) { return QTest::qWaitFor(Cond, 10000); };
    ASSERT_TRUE(soon([W] { return W->ActivePageView() != nullptr; }));
    TWidokStronFormularzy* v = W->ActivePageView();
    auto& pages = v->Formularze().front()->StronyFormularza();
    ASSERT_TRUE(soon([&pages] { return !pages.empty() && !pages.front()->Bitmap().isNull(); }));
    TFormulControl* box = nullptr;
    for (TStronaFormularza* p : pages)
        for (TFormulControl* c : p->ControlList())
            if (c->CIFRecord().Symbol == Symbol) box = c;
    ASSERT_TRUE(box) << qPrintable(Symbol);
    W->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
    // A box that has the keys (the first one of a new settlement) leaves edit mode, as before a click
    // elsewhere.
    W->RozliczenieCore()->FormulControlResetFocus();
    pages[size_t(box->CIFRecord().PageNR)]->SetScrollToPage();
    QWidget* editor = box->ControlInterface()->GetControl();
    ASSERT_TRUE(soon([editor] { return editor->isVisible(); }));
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(5, editor->height() / 2));
    ASSERT_TRUE(soon([editor] { return editor->hasFocus(); }));
    QTest::keyClicks(editor, Text);
    QTest::keyClick(editor, Qt::Key_Tab);
}

// The core's database becomes the embedded one on DbPath, saving also to ExchangeFolder; the factory it
// replaced is returned for the tear-down.
inline std::function<std::shared_ptr<IDataBaseModule>(TCore&)>
UseEmbeddedDataBase(MainFormTest& T, const QString& DbPath, const QString& ExchangeFolder) {
    auto saved = CoreFactories().DataBase;
    T.StoreSettings([&](TSettingsModule& s) {
        StoreSQLiteConnection(&s, DbPath);
        s.SetFilesExchangeFolderActive(true);
        s.SetFilesExchangeFolder_SaveFile(true);
        s.SetFilesExchangeFolder(AddPathDelimiter(ExchangeFolder));
    });
    QDir().mkpath(ExchangeFolder);
    CoreFactories().DataBase = [](TCore& C) -> std::shared_ptr<IDataBaseModule> {
        return std::make_shared<TDataBaseModuleRoad>(std::make_unique<TDataBaseModule>(
            C.SettingsModule(), QStringLiteral(RYCO_BIN_DIR "/libRycoZubDB.so")));
    };
    return saved;
}

} // namespace file_commands_fixture
