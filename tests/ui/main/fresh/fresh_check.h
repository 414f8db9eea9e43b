#pragma once
// What a window's settlement holds against what the same data gives from nothing: its text without the
// checksum opened into a new settlement and calculated must give the same text, and every box the same
// value, value state, enablement and findings; and the controls of the active view show their items' values.

#include "../window_steps.h"

#include "app/rozliczenie_core.h"
#include "calc/framework/form_box.h"
#include "calc/framework/global_settings.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/settlement_xml.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "transfer/data_transfer_item.h"
#include "ui/formview/forms_tree_item.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace fresh_check {

// Whether a short lock holds the item's box right now: the box last typed, until the next is. The saved text
// keeps no edit's lock: the box just typed reads back like any other.
inline bool ShortLocked(IDataTransferItem* Item) {
    auto* item = dynamic_cast<TDataTransferItem*>(Item);
    TPoleFormularza* box = item ? item->PFBox() : nullptr;
    return box && box->ShortLock() && box->GlobalSettings()->HasShortLockField(box);
}

// One line per box of a form: its number, value, state and findings; the heads of the lines of boxes a short
// lock holds go to Locked.
inline QStringList FormBoxes(TPITFormul* F, const QString& Prefix = QString(),
                             QStringList* Locked = nullptr) {
    QStringList out;
    IDataTransferForm* d = F ? F->DataTransferForm() : nullptr;
    for (int i = 0, n = d ? d->ItemCount() : 0; i < n; ++i) {
        TIntfPtr<IDataTransferItem> item = d->GetItem(i);
        if (!item) continue;
        const QString head = Prefix + QStringLiteral("poz. ") + item->GetUserSymbol() + QStringLiteral(" = ");
        if (Locked && ShortLocked(item.Get())) *Locked << head;
        QString line = head + GetItemValueText(item.Get()) +
                       QStringLiteral(" [%1%2%3]")
                           .arg(int(item->GetValueState()))
                           .arg(item->GetEnabled() ? QString() : QStringLiteral(" off"))
                           .arg(item->GetIsEmpty() ? QStringLiteral(" empty") : QString());
        // A box's findings come in the order its checks last ran, as the set's do.
        QStringList findings;
        for (int e = 0; e < item->ErrorCount(); ++e)
            if (TIntfPtr<IDataTransferError> err = item->GetError(e)) findings << err->GetText();
        findings.sort();
        for (const QString& f : findings)
            line += QStringLiteral(" ! ") + f;
        out << line;
    }
    return out;
}

// The boxes of the forms of collections and of their annexes, each form with its caption, person and place,
// in the order the settlement saves them.
inline void CollectionBoxes(TFormulCollections& C, const QString& Owner, QStringList& Out,
                            QStringList* Locked = nullptr) {
    for (int i = 0; i < C.Count(); ++i)
        for (int k = 0; k < C.Items(i)->Count(); ++k) {
            TPITFormul* f = C.Items(i)->Get(k);
            const QString place =
                QStringLiteral("%1%2 %3 #%4 ").arg(Owner, f->FormulName().Caption).arg(int(f->Kogo())).arg(k);
            Out << FormBoxes(f, place, Locked);
            if (f->HasFormulCollections())
                CollectionBoxes(f->FormulCollections(), place + QStringLiteral("> "), Out, Locked);
        }
}

// The findings of the set and the boxes of every form.
inline QStringList Boxes(TRozliczenie* R, QStringList* Locked = nullptr) {
    QStringList out;
    if (IDataTransferSet* set = R->CustomDataTransferSet())
        for (int i = 0; i < set->ErrorCount(); ++i)
            if (TIntfPtr<IDataTransferError> e = set->GetError(i))
                out << QStringLiteral("set ! ") + e->GetText();
    // The set's findings come in the order its checks last ran.
    out.sort();
    CollectionBoxes(R->FormulCollections(), QString(), out, Locked);
    return out;
}

// Whether a box line of the window differs from the fresh one only by the finding that a computed value the
// person has just typed over is the spouse's data: while its short lock lives the value counts as typed,
// which the settlement opened anew cannot know.
inline bool OnlyTypedSpouseData(const QString& Shown, const QString& Fresh, const QStringList& Locked) {
    static const QRegularExpression finding(
        QStringLiteral(R"( ! Wpisano dane małżonka w poz\. \S+?\. [^!]*?(?= ! |$))"));
    const QRegularExpressionMatch m = finding.match(Shown);
    if (!m.hasMatch() || QString(Shown).remove(m.capturedStart(), m.capturedLength()) != Fresh) return false;
    return std::any_of(Locked.begin(), Locked.end(),
                       [&](const QString& Head) { return Shown.startsWith(Head); });
}

struct TFresh {
    QString Text;     // the fresh settlement's text without its checksum
    QStringList List; // its boxes
};

// The settlement's text opened into a new settlement (of a core of its own) and calculated.
inline TFresh FromNothing(TRozliczenieCore* Core, const QString& PlainXML) {
    TRozliczenieCore core(nullptr);
    core.SetActiveCalcModule(Core->ActiveCalcModuleNG());
    std::unique_ptr<TRozliczenie_2022> fresh = TRozliczenie_2022::Recreate(&core, PlainXML);
    // Opened as the window opens it: checked as its controller checks (every finding, or those of boxes
    // filled), with its summary's messages or without.
    fresh->SetKomunikatyPodsumowanie(Core->KomunikatyPodsumowanie());
    if (IDataTransferSet* set = fresh->CustomDataTransferSet())
        set->SetCheckAllErrors(Core->CheckAllErrors());
    fresh->Calculate();
    return {window_steps::Plain(fresh->GetXML()), Boxes(fresh.get())};
}

// What texts gave from nothing, by the text and the controller's settings they were checked with: the same
// text opens as it did, so a step that leaves the settlement as it was, or undoes it to a state seen, is
// compared with the settlement it gave then.
class TFreshCache {
public:
    const TFresh& FromNothing(TRozliczenieCore* Core, const QString& PlainXML) {
        // Known by a digest of the text: a settlement's text is large.
        QCryptographicHash digest(QCryptographicHash::Sha256);
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(PlainXML.constData()),
                                      PlainXML.size() * qsizetype(sizeof(QChar))));
        const QByteArray key = QByteArray::number(quintptr(Core->ActiveCalcModuleNG())) +
                               char('0' + int(Core->KomunikatyPodsumowanie())) +
                               char('0' + int(Core->CheckAllErrors())) + digest.result();
        if (const auto it = FFresh.constFind(key); it != FFresh.cend()) return *it;
        // A long walk visits many states: the oldest are let go rather than kept all.
        if (FFresh.size() >= 32) FFresh.clear();
        return *FFresh.insert(key, fresh_check::FromNothing(Core, PlainXML));
    }

private:
    QHash<QByteArray, TFresh> FFresh;
};

// The first difference between the window's settlement and a text (its own unless told) opened anew,
// empty when none.
inline QString Difference(TRozliczenieCore* Core, TFreshCache* Cache = nullptr,
                          const QString& From = QString()) {
    TRozliczenie* r = Core->Rozliczenie();
    if (!r) return {};
    const QString text = window_steps::Plain(r->GetXML());
    const QString source = From.isEmpty() ? text : window_steps::Plain(From);
    QStringList locked;
    const QStringList shown = Boxes(r, &locked);
    std::optional<TFresh> made;
    const TFresh& fresh = Cache ? Cache->FromNothing(Core, source) : made.emplace(FromNothing(Core, source));
    for (qsizetype i = 0; i < std::max(shown.size(), fresh.List.size()); ++i) {
        const QString a = i < shown.size() ? shown[i] : QStringLiteral("(none)");
        const QString b = i < fresh.List.size() ? fresh.List[i] : QStringLiteral("(none)");
        if (a == b) continue;
        if (!OnlyTypedSpouseData(a, b, locked)) return QStringLiteral("window: %1\nafresh: %2").arg(a, b);
    }
    if (text != fresh.Text) {
        qsizetype at = 0;
        while (at < text.size() && at < fresh.Text.size() && text[at] == fresh.Text[at])
            ++at;
        const qsizetype from = std::max<qsizetype>(0, at - 200);
        return QStringLiteral("saved text, at %1:\nwindow: %2\nafresh: %3")
            .arg(at)
            .arg(text.mid(from, 400), fresh.Text.mid(from, 400));
    }
    return {};
}

// The first control of the active view whose editor, not being typed in, shows other than its item's value.
inline QString ControlDifference(uMainForm::TMainForm* W) {
    TWidokStronFormularzy* v = W->ActivePageView();
    if (!v) return {};
    for (IFormulControl* c : W->RozliczenieCore()->ControlList()) {
        auto* control = dynamic_cast<TFormulControl*>(c);
        if (!control || !control->IsFormulField() || control->GetWidokStronFormularzy() != v ||
            !control->ControlInterface())
            continue;
        IControlInterface* editor = control->ControlInterface();
        IDataTransferItem* item = control->DataTransferItem();
        if (!item || editor->GetIsFocused() || editor->GetControlType() != ctFormulEdit) continue;
        // Both as the form reads a shown text back (without its marks), in any case (the upper-case option).
        TPITFormul* form = control->PITFormul();
        const auto plain = [&](const QString& Text) {
            return form
                ->FormatText(control->AnalyticClassName(), QString(Text).remove(QStringLiteral("\r\n")),
                             control->SubField() ? 1 : 0, faRemove)
                .toUpper();
        };
        const QString expected = GetItemFormattedText(item);
        if (plain(editor->GetText()) != plain(expected))
            return QStringLiteral("control of poz. %1 shows \"%2\", its item holds \"%3\"")
                .arg(item->GetUserSymbol(), editor->GetText(), expected);
    }
    return {};
}

// A main window on a new settlement of the kind with a return of the taxpayer (and of the spouse when
// they settle separately).
struct FreshWindowTest : MainFormTest, window_steps::TWindowSteps {
    void Open(TDataTransfer_RodzajRozliczenia Kind, TRyco_2022 Return) {
        StartCore();
        w = NewWindow();
        TRozliczenieCore* c = w->RozliczenieCore();
        c->SetRozliczenie(std::make_unique<TRozliczenie_2022>(c, Kind));
        for (TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka})
            if (kogo == kogo_podatnika || Kind == rrMalzonkowOsobno) {
                ASSERT_TRUE(r()->FormulCollections()
                                .GetCollectionBySymbol(cFormulSymbols()[size_t(Return)].Symbol)
                                ->AddExternal(kogo));
            }
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // A committed settlement of the corpus opened in a new window and calculated.
    void OpenCorpusFile(const char* File) {
        StartCore();
        w = NewWindow();
        QFile f(QStringLiteral(RYCO_FRESH_SEEDS_DIR "/") + QLatin1String(File));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << File;
        core()->SetRozliczenie(TRozliczenie_2022::Recreate(core(), QString::fromUtf8(f.readAll())));
        r()->Calculate();
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    TPITFormul* Shown() const { return w->ActivePageView() ? w->ActivePageView()->GetFormul() : nullptr; }
    // A committed settlement of the corpus, or (no name) a new one of the kind with its PIT-37.
    void OpenStart(const char* File, TDataTransfer_RodzajRozliczenia Kind = rrPodatnika) {
        if (!*File) return Open(Kind, PIT37);
        OpenCorpusFile(File);
    }
    // The window's settlement is the one its saved text gives opened anew, and each control shows its item.
    void ExpectFresh(const char* After) {
        EXPECT_EQ(Difference(core()).toStdString(), "") << After;
        EXPECT_EQ(ControlDifference(w).toStdString(), "") << After;
    }
    // A menu command carried out, then the window as the saved settlement opened anew.
    void MenuThenFresh(const char* Name, const char* After) {
        ASSERT_NO_FATAL_FAILURE(Menu(Name));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        ExpectFresh(After);
    }
    QTemporaryDir FFiles;
    // Saved under a name by the menu, closed by the menu and opened again from the file.
    void SaveCloseOpen() {
        const QString file = FFiles.filePath(QStringLiteral("joint"));
        w->SetCurrentFileName(file);
        ASSERT_NO_FATAL_FAILURE(Menu("miZapisz"));
        const QString written = w->AddExtToFileName(file);
        ASSERT_TRUE(QFileInfo::exists(written));
        ASSERT_NO_FATAL_FAILURE(Menu("miZamknijRozliczenie"));
        ASSERT_SOON_LONG(!w->RozliczenieVisible());
        w->OpenFile(written);
        ASSERT_SOON_LONG(w->RozliczenieVisible() && r() && !w->GetLockInterface());
        QString text, error;
        ASSERT_TRUE(ReadRozliczenieXMLFile(core(), written, text, error)) << error.toStdString();
        ReleaseParsedRozliczenieXML(text);
        EXPECT_EQ(Difference(core(), nullptr, text).toStdString(), "") << "against the file read";
        ExpectFresh("opened again");
    }
    // Whether the settlement holds a form of the caption.
    bool Holds(const char* Caption) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == QLatin1String(Caption)) return true;
        return false;
    }
    // The visible row of a form in the forms tree, by its text.
    TFormulTreeViewItem* Row(const QString& Text, std::optional<TKogoDanePIT> Kogo = {}) {
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == Text &&
                (!Kogo || i->PITFormul()->Kogo() == *Kogo))
                return i;
        return nullptr;
    }
    // Shows the form of a row of the forms tree, by its text and person.
    void ShowRow(const QString& Text, TKogoDanePIT Kogo) {
        ASSERT_SOON_LONG(Shown() && !w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = nullptr;
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible() && i->Text() == Text && i->PITFormul()->Kogo() == Kogo)
                row = i;
        ASSERT_TRUE(row) << Text.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(Shown() == row->PITFormul());
    }
    // Deletes the form of a row of the forms tree by its delete button, confirming the question.
    void DeleteRow(const QString& Text, std::optional<TKogoDanePIT> Kogo = {}) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Text, Kogo);
        ASSERT_TRUE(row) << Text.toStdString();
        const size_t before = r()->AllPITFormulList().size();
        // A form nothing was typed into goes without a question.
        if (!row->PITFormul()->IsNew()) AnswerNextBox(QStringLiteral("Tak"));
        kit::Click(row->DeleteButton()->Button());
        ASSERT_SOON_LONG(r()->AllPITFormulList().size() < before && !w->GetLockInterface() &&
                         !w->FormulTree()->DeleteItemTimer()->isActive());
    }
    // Ticks or clears a check box of the form shown, as a person does with the space bar, and moves on.
    void Toggle(TFormulControl* C) {
        ASSERT_NO_FATAL_FAILURE(FocusBox(C));
        QTest::keyClick(window_steps::EditorOf(C), Qt::Key_Space);
        QTest::keyClick(window_steps::EditorOf(C), Qt::Key_Tab);
        ASSERT_SOON_LONG(!w->GetLockInterface());
    }
    // Opens the add menu of a form's row, as a person clicks the row and its add button.
    void OpenAddMenuOfRow(const QString& Form, std::optional<TKogoDanePIT> Kogo = {}) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Form, Kogo);
        ASSERT_TRUE(row) << Form.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(row->AddButton()->isVisible() && !w->FormulTree()->TreeView()->IsTimersEnabled());
        QTest::qWait(20);
        window_steps::ClickByPlace(row->AddButton()->Button());
        ASSERT_SOON_LONG(w->FormulTree()->FormulMenu()->IsOpen());
    }
    // Adds an annex through the add button of its form's row, by the menu row's text; the annex is shown
    // under its caption, the row's text unless told (a next annex's row names it "... kolejny").
    void AddAnnexThroughRow(const QString& Form, const QString& Annex, std::optional<TKogoDanePIT> Kogo = {},
                            const QString& Caption = QString()) {
        ASSERT_NO_FATAL_FAILURE(OpenAddMenuOfRow(Form, Kogo));
        TFormulMenu* m = w->FormulTree()->FormulMenu();
        TFormulMenuItem* item = window_steps::MenuRow(m, Annex);
        ASSERT_TRUE(item) << Annex.toStdString();
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(item));
        ASSERT_SOON_LONG(Shown() && Shown()->FormulName().Caption == (Caption.isEmpty() ? Annex : Caption) &&
                         !w->GetLockInterface());
    }
    // An annex added through its return's row and undone: the set as opened anew after each step, and the
    // undo takes the annex away again.
    void AddAnnexAndUndoFresh(const QString& Form, const QString& Annex) {
        const size_t before = r()->AllPITFormulList().size();
        ASSERT_NO_FATAL_FAILURE(AddAnnexThroughRow(Form, Annex));
        ASSERT_EQ(r()->AllPITFormulList().size(), before + 1);
        ExpectFresh("added");
        ASSERT_NO_FATAL_FAILURE(Menu("miCofnij"));
        ASSERT_SOON_LONG(!w->GetLockInterface());
        EXPECT_EQ(r()->AllPITFormulList().size(), before);
        ExpectFresh("undone");
    }
    // Moves an annex to the return its row's move menu offers under that text, as a person clicks it; the
    // caller waits for what the move leaves.
    void ClickMoveMenuRow(const QString& Annex, std::optional<TKogoDanePIT> Kogo, const QString& Return) {
        ASSERT_SOON_LONG(!w->FormulTree()->TreeView()->IsTimersEnabled());
        TFormulTreeViewItem* row = Row(Annex, Kogo);
        ASSERT_TRUE(row) << Annex.toStdString();
        kit::Click(row);
        ASSERT_SOON_LONG(row->ChangeSkalaFormulButton()->isVisible() &&
                         !w->FormulTree()->TreeView()->IsTimersEnabled());
        QTest::qWait(20);
        window_steps::ClickByPlace(row->ChangeSkalaFormulButton()->Button());
        TFormulMenu* m = row->MovePITMenu();
        ASSERT_SOON_LONG(m->IsOpen());
        TFormulMenuItem* to = window_steps::MenuRow(m, Return);
        ASSERT_TRUE(to) << Return.toStdString();
        QTest::qWait(20);
        window_steps::ClickByPlace(to);
    }
};

// The same, with the settlement-kind converter the kind commands use.
struct FreshConverterTest : FreshWindowTest {
    static void SetUpTestSuite() {
        FreshWindowTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
};

} // namespace fresh_check
