#pragma once
// A person's commands in a main window, drawn at random from a seed: a form added through the forms tree's
// add menu (a return's or an annex's, for either person, kinds not held yet now and then first), a form
// deleted through its row, a value typed into a box of the form shown (amounts, identifiers, dates, texts,
// ticks and choices; now and then into the return's own boxes, or a wrong value first and its correction
// after it), the kind of settlement changed and changed back from the menu or chosen on the summary, undo
// and redo, an annex moved by its row's move menu, the spouses split into two windows and joined again, the
// settlement saved, closed and opened again, a one-person file imported as a new set of forms, a return sent
// from the closing page to a gateway of the walk's own, a return's form swapped between PIT-36 and PIT-37 (by
// its row's button or by the add menu's row), a text of a few boxes imported into the current forms, a value
// pasted into a box, and the database's road (saved as a record, opened from it, now and then with a newer
// copy in the exchange folder). After every step the window's settlement must be what the same text gives
// opened anew and calculated (after a reopening also what the file or the record read gives), and the view's
// controls must show their items' values; and every return sent keeps its reference, its e-filing record and
// its receipt, and changes only after the question about filed forms.

#include "../closing_table_fixture.h"
#include "../file_commands_fixture.h"
#include "base/child_of.h"
#include "fresh_check.h"

#include "settlement/settlement_xml.h"
#include "summary/summary_comparison.h"
#include "summary/summary_page.h"
#include "transfer/converter/konwerter_zestawu.h"
#include "ui/controls/message_box.h"
#include "ui/controls/shell_handlers.h"
#include "ui/formview/forms_tree_item.h"
#include "ui/formview/formul_menu.h"
#include "ui/main/db_dialogs.h"
#include "ui/main/dialog_0006646.h"
#include "ui/main/import_form.h"
#include "ui/main/zakonczenie_table.h"

#include <QClipboard>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <random>
#include <set>

namespace fresh_walk {

using fresh_check::ControlDifference;
using fresh_check::Difference;
using fresh_check::TFreshCache;
using uMainForm::TMainForm;
using namespace window_steps;

enum TCommand {
    cAdd,
    cDelete,
    cType,
    cKind,
    cUndo,
    cRedo,
    cMove,
    cSplitJoin,
    cReopen,
    cImport,
    cSummaryKind,
    cSend,
    cSwap,
    cTextImport,
    cPaste,
    cDataBase,
    cCommands
};
// The letters that name the commands in RYCO_FRESH_COMMANDS, in the order above.
inline constexpr char kCommandLetters[] = "adtkurmsfipewxvb";
// The commands the suite's slices draw: every one but the sending, drawn by hand (RYCO_FRESH_COMMANDS) and by
// the suite's sending sequences.
inline constexpr char kSuiteCommands[] = "adtkurmsfipwxvb";
inline constexpr char kSendingCommands[] = "adtkurmsfipe";

struct TStep {
    TCommand Command;
    uint32_t Seed;
};

// The commands of one sequence, of those allowed; typing is the most common, as it is for a person.
inline std::vector<TStep> Sequence(uint32_t Seed, int Steps, const std::vector<TCommand>& Allowed) {
    std::mt19937 g(Seed);
    static const TCommand weights[] = {cAdd,  cAdd,       cAdd,    cDelete, cDelete,     cType, cType,
                                       cType, cType,      cType,   cType,   cKind,       cUndo, cRedo,
                                       cMove, cSplitJoin, cReopen, cImport, cSummaryKind};
    // With the sending drawn, as often as a kind changed; the table without it keeps the other seeds'
    // sequences.
    static const TCommand sending[] = {cAdd,  cAdd,       cAdd,    cDelete, cDelete,      cType, cType,
                                       cType, cType,      cType,   cType,   cKind,        cUndo, cRedo,
                                       cMove, cSplitJoin, cReopen, cImport, cSummaryKind, cSend, cSend};
    // With the swap, the text import, the paste or the database drawn, each as often as a kind changed (a
    // paste twice as often); without them the tables above keep the seeds' sequences.
    static const TCommand every[] = {cAdd,  cAdd,        cAdd,    cDelete, cDelete,      cType, cType,
                                     cType, cType,       cType,   cType,   cKind,        cUndo, cRedo,
                                     cMove, cSplitJoin,  cReopen, cImport, cSummaryKind, cSend, cSend,
                                     cSwap, cTextImport, cPaste,  cPaste,  cDataBase};
    const auto allows = [&](TCommand C) {
        return std::find(Allowed.begin(), Allowed.end(), C) != Allowed.end();
    };
    const bool sends = allows(cSend);
    const bool more = allows(cSwap) || allows(cTextImport) || allows(cPaste) || allows(cDataBase);
    std::vector<TStep> out;
    while (int(out.size()) < Steps) {
        const TCommand c = more    ? every[g() % std::size(every)]
                           : sends ? sending[g() % std::size(sending)]
                                   : weights[g() % std::size(weights)];
        const uint32_t seed = uint32_t(g());
        if (std::find(Allowed.begin(), Allowed.end(), c) != Allowed.end()) out.push_back({c, seed});
    }
    return out;
}

// The settlements a sequence starts from: a new one of every kind with its returns, and the committed
// saved settlements of every kind and annex family.
inline QStringList StartFiles() {
    QStringList files;
    QDirIterator it(QStringLiteral(RYCO_FRESH_SEEDS_DIR),
                    {QStringLiteral("kind-*.xml"), QStringLiteral("family-*.xml")});
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Runs the window's events until Done holds or Ms pass, woken by each event rather than by a clock: a wait
// ends as soon as what it waits for has happened.
template <class F> bool WaitFor(F Done, int Ms) {
    const QDeadlineTimer deadline(Ms);
    QTimer wake;
    wake.setSingleShot(true);
    for (;;) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Done()) return true;
        if (deadline.hasExpired()) return false;
        wake.start(int(std::max<qint64>(1, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

class TWalker : public TWindowSteps {
public:
    // What the window always comes to (its timers run out, a box shows once its page has its background, a
    // clicked menu row closes the menu or opens its own) is waited for until it has happened: the cap only
    // guards against a hang, so a busy machine walks the same steps as an idle one. A menu that may not open
    // at all (the click found no button to press) is given what an idle machine needs many times over.
    static constexpr int kDone = 10000;
    static constexpr int kMenuOpens = 500;

    QStringList Log; // what each step did

    // Whatever a step asks, in a window of its own, is answered while the step waits for it.
    TWalker() {
        // The e-form library asks the walk's own wizard, which confirms the plan and gives an amount.
        FWizard.TryFile = false;
        SetEFormZubLibWizard(&FWizard);
        FAnswerer.setInterval(20);
        QObject::connect(&FAnswerer, &QTimer::timeout, [this] {
            // Answered from the event loop, not within the timer: a timer does not run again within its own
            // call, and a window an answer opens (the question whether to save the settlement an import
            // replaces) is answered within the answer that opened it.
            QWidget* m = QApplication::activeModalWidget();
            if (m && m->isVisible() &&
                std::find(FAnswering.begin(), FAnswering.end(), m) == FAnswering.end()) {
                if (qEnvironmentVariableIntValue("RYCO_FRESH_LOG") == 2)
                    std::cerr << "   modal " << m->metaObject()->className() << " "
                              << m->windowTitle().toStdString() << std::endl;
                FAnswering.push_back(m);
                QMetaObject::invokeMethod(
                    &FAnswerer,
                    [this, m = QPointer<QWidget>(m)] {
                        if (m && m->isVisible()) Answer(m);
                        FAnswering.erase(std::find(FAnswering.begin(), FAnswering.end(), m.get()));
                    },
                    Qt::QueuedConnection);
            }
        });
        FAnswerer.start();
    }
    ~TWalker() { SetEFormZubLibWizard(nullptr); }

    // Opens the start in a new window: 0-3 a new settlement of the kind, others a committed file.
    void Open(int Start) {
        if (FFiles.isValid()) FGateway = std::make_unique<closing_table_fixture::TTestGateway>(FFiles.path());
        w = new TMainForm();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        TRozliczenieCore* c = w->RozliczenieCore();
        const QStringList files = StartFiles();
        const int news = 4;
        if (Start % (news + int(files.size())) < news) {
            const auto kind = TDataTransfer_RodzajRozliczenia(rrPodatnika + Start % (news + files.size()));
            c->SetRozliczenie(std::make_unique<TRozliczenie_2022>(c, kind));
            const auto add = [this](TRyco_2022 Form, TKogoDanePIT Kogo) {
                r()->FormulCollections()
                    .GetCollectionBySymbol(cFormulSymbols()[size_t(Form)].Symbol)
                    ->AddExternal(Kogo);
            };
            add(PIT37, kogo_podatnika);
            if (kind == rrMalzonkowOsobno) add(PIT37, kogo_malzonka);
            Log << QStringLiteral("start: new of kind %1").arg(int(kind));
        } else {
            const QString file = files[Start % (news + files.size()) - news];
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            c->SetRozliczenie(TRozliczenie_2022::Recreate(c, QString::fromUtf8(f.readAll())));
            r()->Calculate();
            Log << QStringLiteral("start: ") + QFileInfo(file).fileName();
        }
        ASSERT_TRUE(w->SetRozliczenieVisible(true));
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 2000);
    }

    // Runs one step; what it did goes to the log.
    void Step(const TStep& S) {
        std::mt19937 g(S.Seed);
        FAnswers.seed(S.Seed ^ 0x5eedu);
        FFiledAnswer = TFiledAnswer::None;
        FCommand = S.Command;
        Settle();
        FKindBefore = KindNow();
        FKindsPassed.clear();
        // The settlement's text is read for the persons only where the step is held to them.
        const std::array<QString, 2> persons = KeepsPersons(S.Command) ? Persons() : std::array<QString, 2>();
        switch (S.Command) {
        case cAdd:
            Add(g);
            break;
        case cDelete:
            Delete(g);
            break;
        case cType:
            Type(g);
            break;
        case cKind:
            Kind(g);
            break;
        case cUndo:
            Undo(true);
            break;
        case cRedo:
            Undo(false);
            break;
        case cMove:
            Move(g);
            break;
        case cSplitJoin:
            SplitJoin();
            break;
        case cReopen:
            Reopen();
            break;
        case cImport:
            Import(g);
            break;
        case cSummaryKind:
            SummaryKind(g);
            break;
        case cSend:
            Send(g);
            break;
        case cSwap:
            Swap(g);
            break;
        case cTextImport:
            TextImport(g);
            break;
        case cPaste:
            Paste(g);
            break;
        case cDataBase:
            DataBase(g);
            break;
        case cCommands:
            break;
        }
        Settle();
        FKindsPassed.insert(KindNow());
        PersonsKept(persons, S.Command);
    }

    // The number and names of the taxpayer and the spouse, as the settlement keeps them.
    std::array<QString, 2> Persons() const {
        std::array<QString, 2> out;
        if (!w || !r()) return out;
        static const QRegularExpression person(QStringLiteral(
            "<PODZIALKWOT(PODATNIK|MALZONEK) NrIdent=\"([^\"]*)\" Nazwisko=\"([^\"]*)\" Imie=\"([^\"]*)\""));
        const QString text = r()->GetXML();
        for (auto i = person.globalMatch(text); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            out[m.captured(1) == u"PODATNIK" ? 0 : 1] =
                m.captured(2) + u'|' + m.captured(3) + u'|' + m.captured(4);
        }
        return out;
    }
    // A step that types nothing into a person's data changes no one into someone else: a person may go (a
    // kind without a spouse) but keeps the number and names the step found.
    static bool KeepsPersons(TCommand C) {
        return C == cAdd || C == cDelete || C == cKind || C == cMove || C == cReopen || C == cSummaryKind ||
               C == cSplitJoin || C == cSwap || C == cDataBase;
    }
    void PersonsKept(const std::array<QString, 2>& Before, TCommand C) {
        if (!Split.isEmpty() || !KeepsPersons(C)) return;
        const std::array<QString, 2> now = Persons();
        for (size_t k = 0; k < 2; ++k)
            if (!QString(Before[k]).remove(u'|').isEmpty() && !QString(now[k]).remove(u'|').isEmpty() &&
                now[k] != Before[k])
                Split = QStringLiteral("the %1's number and names %2 became %3")
                            .arg(k == 0 ? QStringLiteral("taxpayer") : QStringLiteral("spouse"), Before[k],
                                 now[k]);
    }

    // Every window against its settlement afresh; empty when they agree. A difference names its window: the
    // walk's own, or another by its place in the list (a copy opened at the question, the spouse's).
    QString Check() {
        const std::vector<::TMainFormBase*>& windows = Core->MainFormList();
        for (size_t i = 0; i < windows.size(); ++i) {
            auto* m = dynamic_cast<TMainForm*>(windows[i]);
            if (!m || !m->RozliczenieCore()->Rozliczenie()) continue;
            QString d = Difference(m->RozliczenieCore(), &FFresh);
            if (d.isEmpty()) d = ControlDifference(m);
            if (d.isEmpty()) continue;
            if (windows.size() == 1) return d;
            const QString which = m == w ? QStringLiteral(", the walk's")
                                  : m->FIsDialog0006646_Copy
                                      ? QStringLiteral(", the copy made at the question")
                                      : QString();
            return QStringLiteral("in window %1 of %2%3: ").arg(i + 1).arg(windows.size()).arg(which) + d;
        }
        return {};
    }

    // Every return sent against what it was before the step: empty when each kept its reference, its e-filing
    // record and its receipt, and changed only as the step's answer to the question about filed forms allows.
    QString CheckFiled() { return HoldFiled({}); }
    // The same, where the filings Renewed (a reference and its record) were filed anew within the step: they
    // may go, every other filing is held as after any step.
    QString HoldFiled(const std::set<std::pair<QString, QString>>& Renewed) {
        const TFiledForms now = Filed();
        QString failure;
        const auto same = [](const TFiledState& A, const TFiledState& B) {
            return A.Record == B.Record && A.Boxes == B.Boxes;
        };
        const auto find = [&](const TFiledForms& In, const QString& Ref, auto&& Match) {
            auto [from, to] = In.equal_range(Ref);
            for (auto i = from; i != to; ++i)
                if (Match(i->second)) return true;
            return false;
        };
        const bool undo = FCommand == cUndo || FCommand == cRedo;
        const bool untouched = FFiledAnswer == TFiledAnswer::None || FFiledAnswer == TFiledAnswer::Cancel ||
                               FFiledAnswer == TFiledAnswer::CopyKeep ||
                               FFiledAnswer == TFiledAnswer::CopyDelete;
        for (const auto& before : FFiledBefore) {
            if (!failure.isEmpty()) break;
            const QString& ref = before.first;
            const TFiledState& was = before.second;
            if (Renewed.count({ref, was.Record})) continue;
            if (undo) {
                // An undo or redo gives back a state the return had, and never takes its filing away: only a
                // redo of a change whose answer took it away takes it again, and an undo back to a state a
                // step passed without it (the settlement a split left, her return in her window only).
                const bool redone = FCommand == cRedo && FTakenAway.count({ref, was.Record});
                const bool passed = FCommand == cUndo && FPassedAway.count({ref, was.Record});
                if (!redone && !passed &&
                    !find(now, ref, [&](const TFiledState& S) { return S.Record == was.Record; }))
                    failure = QStringLiteral("the %1 took away the filing of %2 (%3)")
                                  .arg(QLatin1String(FCommand == cUndo ? "undo" : "redo"), ref, was.Form);
            } else if (untouched && !was.Confirmed) {
                if (!find(now, ref, [&](const TFiledState& S) { return same(S, was); }))
                    failure = find(now, ref, [&](const TFiledState& S) { return S.Record == was.Record; })
                                  ? QStringLiteral("the filed %1 (%2) changed without the question: %3")
                                        .arg(was.Form, ref, FirstChange(was, now, ref))
                                  : QStringLiteral("the filed %1 (%2) lost its filing without the question")
                                        .arg(was.Form, ref);
            } else if ((FFiledAnswer == TFiledAnswer::CurrentKeep || untouched) && FCommand != cDelete &&
                       !LeftBehind(was)) {
                // Its edit confirmed, now or before: it changes, and keeps its filing.
                if (!find(now, ref, [&](const TFiledState& S) { return S.Record == was.Record; }))
                    failure = QStringLiteral("the filed %1 (%2) lost its filing, kept by the answer")
                                  .arg(was.Form, ref);
            } else {
                // Its e-filing data removed by the answer, or the return deleted after it: the return is no
                // longer filed, or, where it still is, its record is the one it had.
                auto [from, to] = now.equal_range(ref);
                for (auto i = from; i != to && failure.isEmpty(); ++i)
                    if (i->second.Record != was.Record)
                        failure = QStringLiteral("the filed %1 (%2) changed its record").arg(was.Form, ref);
            }
        }
        if (failure.isEmpty() && undo)
            for (const auto& after : now) {
                const QString& ref = after.first;
                const TFiledState& is = after.second;
                const auto& seen = FFiledSeen[ref];
                if (std::none_of(seen.begin(), seen.end(),
                                 [&](const TFiledState& S) { return same(S, is); })) {
                    // Told against the state it had nearest to the one given: where they differ first.
                    const TFiledState* near = nullptr;
                    qsizetype fewest = 0;
                    for (const TFiledState& S : seen) {
                        qsizetype n = S.Record != is.Record ? 1 : 0;
                        for (qsizetype b = 0; b < std::max(S.Boxes.size(), is.Boxes.size()); ++b)
                            n += S.Boxes.value(b) != is.Boxes.value(b);
                        if (!near || n < fewest) {
                            near = &S;
                            fewest = n;
                        }
                    }
                    TFiledForms given;
                    given.emplace(ref, is);
                    const QString change = !near                       ? QString()
                                           : near->Record != is.Record ? QStringLiteral("its record")
                                                                       : FirstChange(*near, given, ref);
                    failure =
                        QStringLiteral("the %1 gave the filed %2 (%3) a state it never had: %4")
                            .arg(QLatin1String(FCommand == cUndo ? "undo" : "redo"), is.Form, ref, change);
                    break;
                }
            }
        // What the step took away with the answer's leave, a redo of it may take again: a box filled in after
        // a refused sending too, where it reached a filed return whose e-filing data the answer removed.
        if (failure.isEmpty() && !undo)
            for (const auto& [ref, was] : FFiledBefore) {
                const QString& record = was.Record;
                if (!find(now, ref, [&](const TFiledState& S) { return S.Record == record; }))
                    FTakenAway.insert({ref, record});
            }
        // A return sent in this step is a new filing, whatever stood before it.
        for (const auto& [ref, is] : now)
            FFiledSeen[ref].push_back(is);
        FFiledBefore = now;
        return failure;
    }

private:
    enum class TFiledAnswer { None, Cancel, CurrentKeep, CurrentDelete, CopyKeep, CopyDelete };
    struct TFiledState {
        QString Form;           // caption and person, for the report
        QString Record;         // the e-filing record: the gateway's states and the receipt
        bool Confirmed = false; // its edit after the sending confirmed by an answer
        bool Spouse = false;    // a form of the spouse
        bool Return = false;    // a PIT-36 or PIT-37
        QStringList Boxes; // every box's value and state, without findings (a receipt's printed annex is the
                           // person's to delete, asked as any form is)
    };
    using TFiledForms = std::multimap<QString, TFiledState>; // by reference number
    static inline const QRegularExpression kValueState{QStringLiteral("\\[\\d+ ?")};

    // The returns of every window (or of one) that were sent: a reference and the e-filing record.
    static TFiledForms Filed(const TMainForm* Only = nullptr) {
        TFiledForms out;
        for (::TMainFormBase* b : Core->MainFormList()) {
            auto* m = dynamic_cast<TMainForm*>(b);
            if (Only && m != Only) continue;
            TRozliczenie* r = m ? m->RozliczenieCore()->Rozliczenie() : nullptr;
            if (!r) continue;
            for (TPITFormul* f : r->AllPITFormulList()) {
                if (!f || f->OwnerFormul() || f->UPOData().isEmpty()) continue;
                const QString ref = f->GeteDekNrRef();
                if (ref.isEmpty()) continue;
                TFiledState s;
                s.Form = f->FormulName().Caption + QStringLiteral(" %1").arg(int(f->Kogo()));
                s.Record = f->UPOData();
                s.Confirmed = !f->EditAfterSendTimeStamp().IsEmpty();
                s.Spouse = f->Kogo() == kogo_malzonka;
                s.Return = dynamic_cast<uRozliczenie::TPIT36*>(f) || dynamic_cast<uRozliczenie::TPIT37*>(f);
                for (QString line : fresh_check::FormBoxes(f)) {
                    if (const qsizetype at = line.indexOf(QStringLiteral(" ! ")); at >= 0) line.truncate(at);
                    // Where a value came from (typed, taken from the person's data) is no change of what
                    // was filed: a form added elsewhere gives the same value again.
                    line.replace(kValueState, QStringLiteral("["));
                    s.Boxes << line;
                }
                out.emplace(ref, s);
            }
        }
        return out;
    }
    int KindNow() const { return w && r() ? int(r()->RodzajRozliczenia()) : 0; }
    // Whether the step's change of kind left the filed form behind, its filing with it: a kind without the
    // spouse keeps none of her forms, and a return the change makes anew (every change but one taxpayer's or
    // a single parent's to spouses apart and back) takes no filing: the filing stays with its receipt.
    bool LeftBehind(const TFiledState& Was) const {
        // A return swapped to the other form is a new return: the filing stays with the one it was.
        if (FCommand == cSwap) return Was.Return;
        if (FCommand != cKind && FCommand != cSummaryKind) return false;
        if (FKindsPassed == std::set<int>{FKindBefore}) return false;
        const auto alone = [](int Kind) {
            return Kind == rrPodatnika || Kind == rrOsobySamotnieWychowujacejDziecko;
        };
        if (Was.Spouse &&
            (FKindsPassed.count(rrPodatnika) || FKindsPassed.count(rrOsobySamotnieWychowujacejDziecko)))
            return true;
        if (!Was.Return) return false;
        return std::any_of(FKindsPassed.begin(), FKindsPassed.end(), [&](int Kind) {
            return Kind != FKindBefore && !((alone(FKindBefore) && Kind == rrMalzonkowOsobno) ||
                                            (FKindBefore == rrMalzonkowOsobno && alone(Kind)));
        });
    }
    static QString FirstChange(const TFiledState& Was, const TFiledForms& Now, const QString& Ref) {
        auto [from, to] = Now.equal_range(Ref);
        if (from == to) return {};
        const TFiledState& is = from->second;
        for (qsizetype i = 0; i < std::max(Was.Boxes.size(), is.Boxes.size()); ++i)
            if (Was.Boxes.value(i) != is.Boxes.value(i))
                return Was.Boxes.value(i) + QStringLiteral(" -> ") + is.Boxes.value(i);
        return {};
    }

    // Waits for the window's timers and answers whatever it asks, the first answer offered.
    void Settle() {
        const auto settled = [this] {
            if (!w) return true;
            TListBoxInternal* tree = w->FormulTree()->TreeView();
            // A row's delete button asks on its timer's turn: the deletion is the step's, not the next one's.
            const auto& rows = w->FormulTree()->TreeViewItems();
            const bool deleting = std::any_of(rows.begin(), rows.end(), [](TFormulTreeViewItem* i) {
                return i->DeleteButtonTimer()->isActive();
            });
            const bool busy = w->GetLockInterface() || tree->RealignTimer()->isActive() ||
                              tree->ClickTimer()->isActive() || deleting ||
                              w->FormulTree()->DeleteItemTimer()->isActive() ||
                              w->FormulTree()->OnFormulSkalaChangeTimer()->isActive();
            // Scrolling the chosen row into view waits only for the rows to stop moving: once they have,
            // it is done at once rather than after its delay.
            if (!busy && tree->ScrollToItemTimer()->isActive())
                QMetaObject::invokeMethod(tree->ScrollToItemTimer(), "timeout");
            return !busy && !tree->IsTimersEnabled();
        };
        (void)WaitFor(settled, kDone);
        if (w && !w->isActiveWindow()) {
            w->activateWindow();
            (void)WaitFor([this] { return w->isActiveWindow(); }, kDone);
        }
    }
    // A menu closed moments ago takes a click on its button for the press that closed it and stays shut:
    // its button is clicked once that has passed, as a person's next click comes, however fast the
    // machine got there. Polled, not woken by events: the lock passes with time alone.
    static void Reopenable(const QPointer<TFormulMenu>& M) {
        (void)QTest::qWaitFor([&M] { return !M || !M->JustClosed(); }, kDone);
    }
    void Answer(QWidget* M) {
        if (auto* d = dynamic_cast<TDialog0006646*>(M)) {
            // Once the walk has sent a return, each answer to the question about filed forms comes in turn;
            // before, it is cancelled, as it always was.
            static const TFiledAnswer answers[] = {TFiledAnswer::Cancel, TFiledAnswer::CurrentKeep,
                                                   TFiledAnswer::CurrentDelete, TFiledAnswer::CopyKeep,
                                                   TFiledAnswer::CopyDelete};
            const TFiledAnswer a = FSent ? answers[FAnswers() % std::size(answers)] : TFiledAnswer::Cancel;
            static const char* const said[] = {"",
                                               "cancel",
                                               "edit the current, keep its e-filing data",
                                               "edit the current, remove its e-filing data",
                                               "edit a copy, keep its e-filing data",
                                               "edit a copy, remove its e-filing data"};
            Log << QStringLiteral("   asked about filed forms: ") + QLatin1String(said[int(a)]);
            // The strongest answer of the step counts: a step may be asked more than once (a kind and back,
            // keys typed on into the window a copy was opened from), and an answer that takes the filing away
            // in this window outweighs one that keeps it.
            static const int strength[] = {0, 1, 3, 4, 2, 2}; // in the order of TFiledAnswer
            if (strength[int(a)] > strength[int(FFiledAnswer)]) FFiledAnswer = a;
            if (a == TFiledAnswer::Cancel) {
                kit::Click(d->CancelButton());
                return;
            }
            const bool copy = a == TFiledAnswer::CopyKeep || a == TFiledAnswer::CopyDelete;
            const bool remove = a == TFiledAnswer::CurrentDelete || a == TFiledAnswer::CopyDelete;
            kit::Click(copy ? d->EditCopy() : d->EditCurrent());
            kit::Click(remove ? d->DeleteYes() : d->DeleteNo());
            kit::Click(d->EditButton());
            return;
        }
        if (auto* d = dynamic_cast<TDBSaveDialogForm*>(M)) {
            // Under a name of its own: the database keeps the records of the walk's earlier sequences.
            static int saved = 0;
            const QString name = QStringLiteral("walk %1").arg(++saved);
            Log << QStringLiteral("   saved to the database as ") + name;
            d->NameBox()->selectAll();
            QTest::keyClicks(d->NameBox(), name);
            QTest::keyClick(d->NameBox(), Qt::Key_Return);
            return;
        }
        if (auto* d = dynamic_cast<TImportForm*>(M)) {
            // Into the current forms, once the file is read (a file it cannot read is given a while).
            const int waits = d->property("walkWaits").toInt();
            d->setProperty("walkWaits", waits + 1);
            if (d->Loading() || (!d->RozliczenieBase() && waits < 100)) return;
            // What it cannot take (a text it refused) it says, and the person closes the dialog.
            if (!d->PostButton()->isEnabled()) {
                Log << QStringLiteral("   not imported: ") +
                           QStringList{d->FileMessageLabel()->text(), d->LabelFormulData()->text()}
                               .join(u' ')
                               .simplified()
                               .left(160);
                d->close();
                return;
            }
            // A file as a new set of forms as the dialog offers it, a text into the current forms: "Twórz
            // nowy, analogiczny zestaw formularzy" cleared on its mark (the box is wider than its caption).
            QCheckBox* another = d->TworzAnalogicznyZestaw();
            if (FIntoCurrentForms && another->isChecked())
                QTest::mouseClick(another, Qt::LeftButton, {}, QPoint(6, another->height() / 2));
            Log << QLatin1String(another->isChecked() ? "   import as a new set of forms"
                                                      : "   import into the current forms");
            kit::Click(d->PostButton());
            return;
        }
        if (auto* box = dynamic_cast<TMessageBoxForm*>(M)) {
            Log << QStringLiteral("   asked: ") + box->LabelText()->text().left(120);
            // A return sent with its findings: the walk goes on sending it, as a person who knows them.
            if (FSending && box->LabelText()->text().startsWith(QStringLiteral("Uwaga: na rozliczeniu")) &&
                kit::Press(box, QStringLiteral("Nie")))
                return;
            // Saved first, as the sending asks.
            if (FSending && kit::Press(box, QStringLiteral("Zapisz"))) return;
            for (const char* b : {"Tak", "Ok", "OK", "Kontynuuj", "Dalej", "Nie zapisuj"})
                if (kit::Press(box, QLatin1String(b))) return;
            box->close();
            return;
        }
        // A settlement the window has not named yet (an import into a new set of forms) is saved under the
        // walk's name, as a person types one.
        if (auto* d = qobject_cast<QFileDialog*>(M);
            d && d->acceptMode() == QFileDialog::AcceptSave && !FSaveAs.isEmpty()) {
            Log << QStringLiteral("   saved as the walk's file");
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->setDirectory(QFileInfo(FSaveAs).absolutePath());
            if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                edit->setText(QFileInfo(FSaveAs).fileName());
            static_cast<QDialog*>(d)->accept();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(M)) {
            Log << QStringLiteral("   told: ") + box->text().left(120);
            box->accept();
            return;
        }
        // Named by its class, or by its first words where it has no class of its own.
        QString words;
        for (QLabel* l : M->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().trimmed().isEmpty()) {
                words = l->text().trimmed().left(80);
                break;
            }
        Log << QStringLiteral("   closed: ") + QLatin1String(M->metaObject()->className()) +
                   (words.isEmpty() ? QString() : QStringLiteral(" \"") + words + u'"');
        M->close();
    }
    std::vector<TFormulTreeViewItem*> FormRows() {
        std::vector<TFormulTreeViewItem*> rows;
        for (TFormulTreeViewItem* i : w->FormulTree()->TreeViewItems())
            if (i->PITFormul() && i->isVisible()) rows.push_back(i);
        return rows;
    }
    template <class T> static T* Pick(std::mt19937& G, const std::vector<T*>& From) {
        return From.empty() ? nullptr : From[G() % From.size()];
    }
    static std::vector<TFormulMenuItem*> Choosable(const std::vector<TFormulMenuItem*>& Rows) {
        std::vector<TFormulMenuItem*> out;
        for (TFormulMenuItem* i : Rows)
            if (!i->IsSeparator() && i->isEnabled()) out.push_back(i);
        return out;
    }
    void Add(std::mt19937& G) {
        TFormulTree* tree = w->FormulTree();
        // A bar of a person, or a row's own add button for an annex.
        std::vector<TFormulTreeViewItem*> parents;
        for (TFormulTreeViewItem* i : FormRows())
            if (i->PITFormul()->GetCanAddSubFormul(kogo_podatnika) ||
                i->PITFormul()->GetCanAddSubFormul(kogo_malzonka))
                parents.push_back(i);
        const bool spouse = tree->AddFormulButtonMalzonek() && tree->AddFormulButtonMalzonek()->isVisible();
        const unsigned where = G() % (2 + (parents.empty() ? 0 : 2));
        TFormulMenu* m = tree->FormulMenu();
        if (where >= 2) {
            // As in Move: the click's events may take the row away.
            const QPointer<TFormulTreeViewItem> row = Pick(G, parents);
            kit::Click(row);
            Settle();
            if (!row || !row->AddButton()->isVisible()) return;
            Log << QStringLiteral("add an annex of ") + row->Text();
            Reopenable(m);
            ClickByPlace(row->AddButton()->Button());
        } else {
            Log << QLatin1String(where == 1 && spouse ? "add for the spouse" : "add for the taxpayer");
            Reopenable(m);
            ClickByPlace(where == 1 && spouse ? tree->AddFormulButtonMalzonek() : tree->AddFormulButton());
        }
        if (!WaitFor([&] { return m->IsOpen(); }, kMenuOpens)) return;
        std::vector<TFormulMenuItem*> rows = Choosable(m->FormulMenuItemList());
        // Now and then a kind the settlement does not hold yet, so that every kind the menu offers (an annex
        // offered only after another, as the PIT/BR after a PIT/B) is reached among the many rows.
        if (G() % 2) {
            std::vector<TFormulMenuItem*> unheld;
            for (TFormulMenuItem* i : rows)
                if (!Holds(i->Text().trimmed())) unheld.push_back(i);
            if (!unheld.empty()) rows = unheld;
        }
        TFormulMenuItem* row = Pick(G, rows);
        if (!row) {
            tree->ClosePopupMenu();
            return;
        }
        Log.last() += QStringLiteral(": ") + row->Text().trimmed();
        ClickByPlace(row);
        // A row of both spouses opens theirs; any other closes the menu.
        const auto subMenuOpen = [&] {
            for (TFormulMenuItem* i : m->FormulMenuItemList())
                if (i->FormulMenu() && i->FormulMenu()->IsOpen()) return true;
            return false;
        };
        (void)WaitFor([&] { return !m->IsOpen() || subMenuOpen(); }, kDone);
        if (m->IsOpen()) {
            // A row of both spouses opens theirs.
            std::vector<TFormulMenuItem*> subs;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    for (TFormulMenuItem* i : ChildrenOf<TFormulMenuItem>(top))
                        if (i->isVisible() && !i->IsSeparator() && i->isEnabled() &&
                            std::find(m->FormulMenuItemList().begin(), m->FormulMenuItemList().end(), i) ==
                                m->FormulMenuItemList().end())
                            subs.push_back(i);
            if (!subs.empty()) {
                // Named by its place: a row of a sub-menu may have no caption of its own.
                const size_t at = G() % subs.size();
                Log.last() += QStringLiteral(" / row %1 of %2").arg(at + 1).arg(subs.size());
                ClickByPlace(subs[at]);
            }
            (void)WaitFor([&] { return !m->IsOpen(); }, kDone);
            if (m->IsOpen()) tree->ClosePopupMenu();
        }
    }
    void Delete(std::mt19937& G) {
        TFormulTreeViewItem* row = Pick(G, FormRows());
        if (!row) return;
        Log << QStringLiteral("delete ") + row->Text();
        kit::Click(row->DeleteButton()->Button());
    }
    // A form's row clicked, then one of its view's boxes given the focus; none when there is none to take it.
    TFormulControl* ChooseBox(std::mt19937& G) {
        if (TFormulTreeViewItem* row = Pick(G, FormRows()); row && G() % 3 == 0) {
            kit::Click(row);
            Settle();
        }
        TWidokStronFormularzy* v = w->ActivePageView();
        if (!v) return nullptr;
        std::vector<TFormulControl*> boxes;
        for (IFormulControl* c : core()->ControlList())
            if (auto* f = dynamic_cast<TFormulControl*>(c);
                f && f->IsFormulField() && f->GetWidokStronFormularzy() == v && f->ControlInterface() &&
                f->DataTransferItem() && EditorOf(f) && EditorOf(f)->isEnabled() && !f->SubField())
                boxes.push_back(f);
        // Now and then one of the return's own boxes: its office, purpose, organisation, account, attorney or
        // other information, few among its many amounts.
        if (G() % 4 == 0) {
            static const char* const own[] = {"Urzad", "CelZlozenia", "OPP",           "Rach",
                                              "Bank",  "Pelnomoc",    "InneInformacje"};
            std::vector<TFormulControl*> ownBoxes;
            for (TFormulControl* f : boxes)
                if (f->PITFormul() && !f->PITFormul()->OwnerFormul())
                    for (const char* o : own)
                        if (f->DataTransferItem()->GetAnalytic().contains(QLatin1String(o))) {
                            ownBoxes.push_back(f);
                            break;
                        }
            if (!ownBoxes.empty()) boxes = ownBoxes;
        }
        TFormulControl* box = Pick(G, boxes);
        if (!box) return nullptr;
        if (TStronaFormularza* page = box->StronaFormularza()) page->SetScrollToPage();
        if (!WaitFor([&] { return EditorOf(box) && EditorOf(box)->isVisible(); }, kDone)) return nullptr;
        box->SetFocus();
        if (!WaitFor([&] { return EditorOf(box) && EditorOf(box)->hasFocus(); }, kDone)) return nullptr;
        return box;
    }
    // One of the view's boxes typed into.
    void Type(std::mt19937& G) {
        TFormulControl* box = ChooseBox(G);
        if (!box) return;
        IDataTransferItem* item = box->DataTransferItem();
        IControlInterface* editor = box->ControlInterface();
        const QString symbol = item->GetUserSymbol();
        QWidget* e = EditorOf(box);
        switch (editor->GetControlType()) {
        case ctFormulCheckBox:
            Log << QStringLiteral("tick poz. ") + symbol;
            QTest::keyClick(e, Qt::Key_Space);
            QTest::keyClick(e, Qt::Key_Tab);
            return;
        case ctFormulComboBox: {
            const int n = int(editor->GetItems().size());
            const int steps = n > 0 ? int(G() % n) + 1 : 1;
            Log << QStringLiteral("choose in poz. %1 (%2 down)").arg(symbol).arg(steps);
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(e, Qt::Key_Down);
            QTest::keyClick(e, Qt::Key_Tab);
            return;
        }
        default:
            break;
        }
        // Now and then a wrong value first (a mistyped identifier, an unreadable date, a 0) and its
        // correction after it, in the same box.
        if (const QString wrong = Mistyped(item); !wrong.isEmpty() && G() % 6 == 0) {
            Log << QStringLiteral("type \"%1\" into poz. %2").arg(wrong, symbol);
            TypeText(G, e, wrong);
            Settle();
            // An undo state of its own, which an undo after the correction gives back.
            Passed();
            // The wrong value may have rebuilt the view and its controls.
            const std::vector<IFormulControl*>& held = core()->ControlList();
            if (std::find(held.begin(), held.end(), static_cast<IFormulControl*>(box)) == held.end()) return;
            if (!WaitFor([&] { return EditorOf(box) && EditorOf(box)->isVisible(); }, kDone)) return;
            box->SetFocus();
            if (!WaitFor([&] { return EditorOf(box) && EditorOf(box)->hasFocus(); }, kDone)) return;
            e = EditorOf(box);
        }
        const QString text = Typed(G, item);
        Log << QStringLiteral("type \"%1\" into poz. %2").arg(text, symbol);
        // What is typed, before it is: a calculation that never ends hangs in the typing.
        if (qEnvironmentVariableIntValue("RYCO_FRESH_LOG") == 2)
            std::cerr << "   " << qPrintable(Log.back()) << std::endl;
        TypeText(G, e, text);
    }
    // Each key goes where the focus is, as a person's does: a total hands its first key to a sub-box, which
    // takes the focus and the keys after it.
    static void TypeText(std::mt19937& G, QWidget* E, const QString& Text) {
        const auto at = [E] {
            QWidget* f = QApplication::focusWidget();
            return f ? f : E;
        };
        QTest::keyClick(at(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(at(), Qt::Key_Backspace);
        for (const QChar c : Text)
            QTest::keyClick(at(), c.toLatin1());
        QTest::keyClick(at(), G() % 2 ? Qt::Key_Return : Qt::Key_Tab);
    }
    // A wrong value of the box's kind a person corrects: an identifier of the wrong length, a date that is
    // no day, a typed 0; nothing for a box of free text.
    static QString Mistyped(IDataTransferItem* Item) {
        if (Supports<IDataTransferCurr>(Item) || Supports<IDataTransferFloat>(Item))
            return QStringLiteral("0");
        if (Supports<IDataTransferDate>(Item)) return QStringLiteral("31-02-2022");
        if (Supports<IDataTransferInt>(Item)) return QStringLiteral("0");
        const QString a = Item->GetAnalytic();
        if (a.contains(QStringLiteral("NumerID")) || a.contains(QStringLiteral("NIP")) ||
            a.contains(QStringLiteral("PESEL")) || a.contains(QStringLiteral("NrIdent")))
            return QStringLiteral("4405140145");
        return {};
    }
    // What a person types into a box of that kind: mostly right, now and then wrong or nothing.
    static QString Typed(std::mt19937& G, IDataTransferItem* Item) {
        static const char* const amounts[] = {"85000",   "40000", "3000",       "760",
                                              "1234,56", "0",     "9999999,99", "12"};
        static const char* const ids[] = {"44051401458", "02070803628", "5260250995", "1234567890", "12345"};
        static const char* const dates[] = {"14-05-1944", "08-07-1982", "31-02-2022", "01-01-2022"};
        static const char* const texts[] = {"KOWALSKI", "JAN", "WARSZAWA", "00-001", "1"};
        if (G() % 10 == 0) return {};
        if (Supports<IDataTransferCurr>(Item) || Supports<IDataTransferFloat>(Item)) {
            if (G() % 12 == 0) return QStringLiteral("abc");
            return QLatin1String(amounts[G() % std::size(amounts)]);
        }
        if (Supports<IDataTransferDate>(Item)) return QLatin1String(dates[G() % std::size(dates)]);
        if (Supports<IDataTransferInt>(Item)) return QString::number(G() % 13);
        const QString a = Item->GetAnalytic();
        if (a.contains(QStringLiteral("NumerID")) || a.contains(QStringLiteral("NIP")) ||
            a.contains(QStringLiteral("PESEL")) || a.contains(QStringLiteral("NrIdent")))
            return QLatin1String(ids[G() % std::size(ids)]);
        return QLatin1String(texts[G() % std::size(texts)]);
    }
    void Kind(std::mt19937& G) {
        static const char* const kinds[] = {"miIndywidualne", "miSamotnie", "miRazem", "miOsobno"};
        const int from = int(r()->RodzajRozliczenia());
        const char* to = kinds[G() % std::size(kinds)];
        QAction* a = w->MenuItem(QLatin1String(to));
        if (!a || !a->isEnabled()) return;
        Log << QStringLiteral("kind %1 -> %2").arg(from).arg(QLatin1String(to));
        a->trigger();
        Settle();
        FKindsPassed.insert(KindNow());
        // And back, now and then.
        if (G() % 2 && from >= 1 && from <= 4) {
            QAction* back = w->MenuItem(QLatin1String(kinds[from - 1]));
            if (!back || !back->isEnabled()) return;
            Passed();
            Log << QStringLiteral("kind back -> %1").arg(QLatin1String(kinds[from - 1]));
            back->trigger();
        }
    }
    // A change within a step, an undo state of its own: the window's returns had their states in it, and
    // an undo back to it takes away the filings it lacks.
    void Passed() {
        const TFiledForms in = Filed(w);
        for (const auto& [ref, is] : in)
            FFiledSeen[ref].push_back(is);
        for (const auto& before : FFiledBefore) {
            const QString& record = before.second.Record;
            auto [from, to] = in.equal_range(before.first);
            if (std::none_of(from, to, [&](const auto& S) { return S.second.Record == record; }))
                FPassedAway.insert({before.first, record});
        }
    }
    void Undo(bool Back) {
        QAction* a = w->MenuItem(QLatin1String(Back ? "miCofnij" : "miPrzywroc"));
        if (!a || !a->isEnabled()) return;
        Log << QLatin1String(Back ? "undo" : "redo");
        a->trigger();
    }
    void Move(std::mt19937& G) {
        std::vector<TFormulTreeViewItem*> movable;
        for (TFormulTreeViewItem* i : FormRows())
            if (i->MovePITMenu()) {
                i->UpdateMovePITMenu();
                if (!Choosable(i->MovePITMenu()->FormulMenuItemList()).empty()) movable.push_back(i);
            }
        // The click's events may rebuild the tree (a change of kind put off until then): the row is asked
        // only while it is there.
        const QPointer<TFormulTreeViewItem> row = Pick(G, movable);
        if (!row) return;
        kit::Click(row);
        Settle();
        if (!row || !row->ChangeSkalaFormulButton()->isVisible()) return;
        const QPointer<TFormulMenu> m = row->MovePITMenu();
        Reopenable(m);
        if (!row) return;
        ClickByPlace(row->ChangeSkalaFormulButton()->Button());
        if (!WaitFor([&] { return !m || m->IsOpen(); }, kMenuOpens) || !row || !m) return;
        TFormulMenuItem* to = Pick(G, Choosable(m->FormulMenuItemList()));
        if (!to) return;
        Log << QStringLiteral("move ") + row->Text() + QStringLiteral(" to ") + to->Text();
        ClickByPlace(to);
    }
    // Spouses settling separately split into two windows; the spouse's copied and joined back.
    void SplitJoin() {
        if (r()->RodzajRozliczenia() != rrMalzonkowOsobno) return;
        const size_t before = Core->MainFormList().size();
        Log << QStringLiteral("split");
        w->MenuItem(QStringLiteral("miRozlaczRozliczenieMalzonkow"))->trigger();
        Settle();
        // The spouse's window, among those the step opened: a copy made at the question about filed forms
        // is the whole settlement again, not hers (a split refused opens only that).
        TMainForm* other = nullptr;
        const std::vector<::TMainFormBase*>& windows = Core->MainFormList();
        for (size_t i = before; i < windows.size() && !other; ++i)
            if (auto* m = dynamic_cast<TMainForm*>(windows[i]); m && m != w && !m->FIsDialog0006646_Copy)
                other = m;
        if (!other) return;
        if (QString d = Check(); !d.isEmpty()) {
            Split = d;
            return;
        }
        // This window's settlement as the split left it: what went to the spouse's window it lacks.
        Passed();
        other->MenuItem(QStringLiteral("miKopiujRozliczenie"))->trigger();
        Settle();
        other->RozliczenieCore()->Rozliczenie()->ResetModified();
        delete other;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Log << QStringLiteral("join");
        w->MenuItem(QStringLiteral("miDolaczRozliczenieMalzonka"))->trigger();
    }

    // A value pasted into a box, as a person pastes what he copied elsewhere: an identifier with its dashes
    // or blanks, an amount with its thousands apart, a date, a text with blanks about it.
    void Paste(std::mt19937& G) {
        TFormulControl* box = ChooseBox(G);
        if (!box || box->ControlInterface()->GetControlType() != ctFormulEdit) return;
        IDataTransferItem* item = box->DataTransferItem();
        QString text = Typed(G, item);
        const QString a = item->GetAnalytic();
        const bool identifier = a.contains(QStringLiteral("NumerID")) || a.contains(QStringLiteral("NIP")) ||
                                a.contains(QStringLiteral("PESEL")) || a.contains(QStringLiteral("NrIdent"));
        if (identifier && text.size() > 6) {
            const QChar mark = G() % 2 ? u'-' : u' ';
            for (qsizetype at = text.size() - 3; at > 0; at -= 3)
                text.insert(at, mark);
        } else if ((Supports<IDataTransferCurr>(item) || Supports<IDataTransferFloat>(item)) && G() % 2) {
            const qsizetype comma = text.indexOf(u',');
            for (qsizetype at = (comma < 0 ? text.size() : comma) - 3; at > 0; at -= 3)
                text.insert(at, u' ');
        } else if (G() % 2) {
            text = QStringLiteral(" ") + text + QStringLiteral(" ");
        }
        Log << QStringLiteral("paste \"%1\" into poz. %2").arg(text, item->GetUserSymbol());
        QGuiApplication::clipboard()->setText(text);
        QWidget* e = EditorOf(box);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : e, Qt::Key_V,
                        Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : e,
                        G() % 2 ? Qt::Key_Return : Qt::Key_Tab);
    }
    // A return's form swapped between PIT-36 and PIT-37: by the button of its row, or by the row of the add
    // menu that offers the swap.
    void Swap(std::mt19937& G) {
        TFormulTree* tree = w->FormulTree();
        if (G() % 2) {
            std::vector<TFormulTreeViewItem*> returns;
            for (TFormulTreeViewItem* i : FormRows())
                if (!i->PITFormul()->OwnerFormul() && !i->MovePITMenu() &&
                    (dynamic_cast<uRozliczenie::TPIT36*>(i->PITFormul()) ||
                     dynamic_cast<uRozliczenie::TPIT37*>(i->PITFormul())))
                    returns.push_back(i);
            const QPointer<TFormulTreeViewItem> row = Pick(G, returns);
            if (!row) return;
            kit::Click(row);
            Settle();
            if (!row || !row->ChangeSkalaFormulButton()->isVisible()) return;
            Log << QStringLiteral("swap ") + row->Text() + QStringLiteral(" by its row's button");
            ClickByPlace(row->ChangeSkalaFormulButton()->Button());
            return;
        }
        const bool spouse =
            G() % 2 && tree->AddFormulButtonMalzonek() && tree->AddFormulButtonMalzonek()->isVisible();
        TFormulMenu* m = tree->FormulMenu();
        Reopenable(m);
        ClickByPlace(spouse ? tree->AddFormulButtonMalzonek() : tree->AddFormulButton());
        if (!WaitFor([&] { return m->IsOpen(); }, kMenuOpens)) return;
        std::vector<TFormulMenuItem*> swaps;
        for (TFormulMenuItem* i : Choosable(m->FormulMenuItemList()))
            if (i->ChangeFormulEnabled()) swaps.push_back(i);
        TFormulMenuItem* row = Pick(G, swaps);
        if (!row) {
            tree->ClosePopupMenu();
            return;
        }
        Log << QStringLiteral("swap by the add menu%1: %2")
                   .arg(QLatin1String(spouse ? " of the spouse" : ""), row->Text().trimmed());
        ClickByPlace(row);
        (void)WaitFor([&] { return !m->IsOpen(); }, kDone);
        if (m->IsOpen()) tree->ClosePopupMenu();
    }
    // A text of a few boxes of a form the settlement holds, each named by its path, imported into the
    // current forms as another program hands one over.
    void TextImport(std::mt19937& G) {
        if (!FFiles.isValid()) return;
        std::vector<TPITFormul*> forms;
        for (TPITFormul* f : r()->AllPITFormulList())
            if (!f->OwnerFormul() && f->DataTransferForm()) forms.push_back(f);
        TPITFormul* form = Pick(G, forms);
        if (!form) return;
        // The boxes a person types into: the spouse's column only on a joint return, no box the program
        // computes.
        std::vector<IDataTransferItem*> boxes;
        IDataTransferForm* d = form->DataTransferForm();
        const bool joint = r()->RodzajRozliczenia() == rrMalzonkowRazem;
        for (int i = 0; i < d->ItemCount(); ++i)
            if (TIntfPtr<IDataTransferItem> item = d->GetItem(i);
                item && !item->GetIsDuplikat() && item->GetEnabled() && !item->GetUserSymbol().isEmpty() &&
                !item->IsResultField() &&
                (joint || !item->GetAnalytic().contains(QStringLiteral(".Malzonek."), Qt::CaseInsensitive)) &&
                (Supports<IDataTransferCurr>(item.Get()) || Supports<IDataTransferDate>(item.Get()) ||
                 Supports<IDataTransferInt>(item.Get()) || Supports<IDataTransferString>(item.Get())))
                boxes.push_back(item.Get());
        if (boxes.empty()) return;
        QString text =
            QStringLiteral("[Rozliczenie]\r\nrodzaj=%1\r\nNazwa=tekst\r\n[FORM:%2,a]\r\n*kogo=%3\r\n"
                           "*DecSep=,\r\n")
                .arg(int(r()->RodzajRozliczenia()))
                .arg(form->FormulName().Symbol)
                .arg(form->Kogo() == kogo_malzonka ? 1 : 0);
        QStringList named, analytics;
        for (unsigned n = 1 + G() % 3; n > 0; --n) {
            IDataTransferItem* item = Pick(G, boxes);
            const QString value = Typed(G, item);
            if (value.isEmpty() || (value.contains(u',') && !Supports<IDataTransferCurr>(item))) continue;
            text += item->GetAnalytic() + u'=' + value + QStringLiteral("\r\n");
            named << QStringLiteral("poz. %1 = %2").arg(item->GetUserSymbol(), value);
            analytics << item->GetAnalytic();
        }
        if (named.isEmpty()) return;
        const QString file = FFiles.filePath(QStringLiteral("import.txt"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        out.write(text.toUtf8());
        out.close();
        Log << QStringLiteral("import a text of %1 %2: %3")
                   .arg(form->FormulName().Caption)
                   .arg(int(form->Kogo()))
                   .arg(named.join(QStringLiteral(", ")));
        const QString id = form->InternalID();
        FIntoCurrentForms = true;
        (void)w->ShowImportFormModalOpen(file);
        FIntoCurrentForms = false;
        Settle();
        // How the boxes read after the merge: their values and states.
        if (TPITFormul* now = r() ? r()->GetFormulByInternalID(id) : nullptr;
            now && now->DataTransferForm()) {
            QStringList states;
            for (const QString& a : std::as_const(analytics))
                if (TIntfPtr<IDataTransferItem> item = now->DataTransferForm()->FindItemByAnalytic(a))
                    states << QStringLiteral("poz. %1 = %2 [%3]")
                                  .arg(item->GetUserSymbol(), GetItemValueText(item.Get()))
                                  .arg(int(item->GetValueState()));
            Log << QStringLiteral("   after the import: ") + states.join(QStringLiteral(", "));
        }
    }
    // Saved to the settlement database (its exchange copy beside it), closed and opened from its record; now
    // and then the exchange folder holds a newer copy of the record, which the opening takes.
    void DataBase(std::mt19937& G) {
        if (!Core->DataBaseModule() || !FFiles.isValid()) return;
        if (core()->DataBaseCurrentRecordID().isEmpty()) {
            Log << QStringLiteral("save to the database");
            w->MenuItem(QStringLiteral("miSaveFileToExchangeFolder"))->trigger();
            Settle();
            if (core()->DataBaseCurrentRecordID().isEmpty()) return; // the save refused or cancelled
        }
        DataBaseReopen(G() % 3 == 0);
    }
    // The window's record saved, closed and opened again from the database; with Newer, a copy of it
    // another computer wrote later lies in the exchange folder first.
    void DataBaseReopen(bool Newer) {
        const QString id = core()->DataBaseCurrentRecordID();
        Log << QStringLiteral("save the record, close and open it from the database") +
                   QLatin1String(Newer ? ", a newer copy in the exchange folder" : "");
        w->MenuItem(QStringLiteral("miZapisz"))->trigger();
        Settle();
        QString copy, copied;
        if (Newer) {
            // The record's own copy, rewritten later: the settlement as the window holds it.
            QDirIterator it(Core->SettingsModule()->GetFilesExchangeFolder(),
                            {QStringLiteral("*.") + id + QStringLiteral(".*")});
            copy = it.hasNext() ? it.next() : QString();
            QFile f(copy);
            if (copy.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                Split = QStringLiteral("the record has no copy in the exchange folder");
                return;
            }
            copied = r()->GetXML();
            f.write(copied.toUtf8());
            f.close();
            if (!f.open(QIODevice::ReadWrite) ||
                !f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime))
                return;
            f.close();
        }
        w->MenuItem(QStringLiteral("miZamknijRozliczenie"))->trigger();
        Settle();
        if (w->RozliczenieVisible()) {
            Split = QStringLiteral("the settlement did not close");
            return;
        }
        if (!core()->DataBaseLoad(id) || !r()) {
            Split = QStringLiteral("the record did not open again");
            return;
        }
        Settle();
        if (!w->RozliczenieVisible()) {
            Split = QStringLiteral("the record's settlement is not shown");
            return;
        }
        // What the opening read: the newer copy, or the record as it was saved (when stored plain).
        QString read = copied;
        bool packed = false;
        IDataBaseModule* db = Core->DataBaseModule();
        if (read.isEmpty() && db && db->SetCurrentRecord(w, id, false, false) &&
            (!db->CurrentRecordLoadData(read, packed, false) || packed))
            read.clear();
        if (read.isEmpty())
            Log << QStringLiteral("   (the record not read back plain: held to its own text only)");
        if (!read.isEmpty())
            if (QString d = Difference(core(), &FFresh, read); !d.isEmpty())
                Split = QStringLiteral("against the ") +
                        QLatin1String(copied.isEmpty() ? "record read: " : "exchange copy read: ") + d;
    }

    // Whether the settlement holds a form of the caption.
    bool Holds(const QString& Caption) const {
        for (TPITFormul* f : r()->AllPITFormulList())
            if (f->FormulName().Caption == Caption) return true;
        return false;
    }
    // Saved under a name, closed and opened again from its file: the settlement the window reads must be
    // what the file gives opened anew.
    void Reopen() {
        if (!FFiles.isValid()) return;
        // A settlement the window holds as a record is saved into it, and opened from it.
        if (!core()->DataBaseCurrentRecordID().isEmpty()) return DataBaseReopen(false);
        const QString file = FFiles.filePath(QStringLiteral("walk"));
        Log << QStringLiteral("save, close and open again");
        w->SetCurrentFileName(file);
        const QString written = w->AddExtToFileName(file);
        FSaveAs = written;
        w->MenuItem(QStringLiteral("miZapisz"))->trigger();
        Settle();
        FSaveAs.clear();
        if (!QFileInfo::exists(written)) {
            Split = QStringLiteral("the settlement was not saved");
            return;
        }
        w->MenuItem(QStringLiteral("miZamknijRozliczenie"))->trigger();
        Settle();
        if (w->RozliczenieVisible()) {
            Split = QStringLiteral("the settlement did not close");
            return;
        }
        w->OpenFile(written);
        Settle();
        if (!w->RozliczenieVisible() || !r()) {
            Split = QStringLiteral("the saved settlement did not open again");
            return;
        }
        QString text, error;
        if (!ReadRozliczenieXMLFile(core(), written, text, error)) {
            Split = QStringLiteral("the saved file does not read: ") + error;
            return;
        }
        if (QString d = Difference(core(), &FFresh, text); !d.isEmpty())
            Split = QStringLiteral("against the file read: ") + d;
    }
    // A committed one-person file imported into the current forms.
    void Import(std::mt19937& G) {
        QStringList ones;
        for (const QString& f : StartFiles()) {
            QFile in(f);
            if (in.open(QIODevice::ReadOnly) && in.read(400).contains("RODZAJROZLICZENIA=\"1\"")) ones << f;
        }
        if (ones.isEmpty() || !FFiles.isValid()) return;
        const QString from = ones[int(G() % ones.size())];
        const QString file = w->AddExtToFileName(FFiles.filePath(QStringLiteral("import")));
        QFile::remove(file);
        if (!QFile::copy(from, file)) return;
        Log << QStringLiteral("import ") + QFileInfo(from).fileName();
        (void)w->ShowImportFormModalOpen(file);
    }
    // A return sent from the closing page (or its status asked again), to the walk's gateway: a receipt at
    // once or, now and then, only at the next status check.
    void Send(std::mt19937& G) {
        if (!FGateway) return;
        w->FormulTreeUpdate();
        if (w->CoDalejVisible()) QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
        Settle();
        QTest::mouseClick(w->TabItem(3), Qt::LeftButton);
        Settle();
        std::vector<QPointer<TZakonczenieTableRow>> rows;
        if (w->CoDalejVisible() && w->ZakonczenieTable())
            for (TZakonczenieTableRow* row : w->ZakonczenieTable()->Rows())
                if (row->Formul() && row->ButtonAction() != TZakonczenieButtonAction::Done &&
                    row->ActionButton()->isVisible() && row->ActionButton()->isEnabled())
                    rows.push_back(row);
        const QPointer<TZakonczenieTableRow> row = rows.empty() ? nullptr : rows[G() % rows.size()];
        if (row) {
            FGateway->Received = G() % 4 != 0;
            const bool check = row->ButtonAction() == TZakonczenieButtonAction::CheckStatus;
            Log << QStringLiteral("%1 %2 %3%4")
                       .arg(QLatin1String(check ? "check the status of" : "send"),
                            row->Formul()->FormulName().Caption)
                       .arg(int(row->Formul()->Kogo()))
                       .arg(QLatin1String(FGateway->Received ? "" : " (no receipt yet)"));
            FSending = true;
            if (FFiles.isValid()) FSaveAs = w->AddExtToFileName(FFiles.filePath(QStringLiteral("walk")));
            const qsizetype sent = FGateway->Sent.size();
            FWizard.Plan.clear();
            FWizard.Failures.clear();
            TPITFormul* const sending = row->Formul();
            const std::pair<QString, QString> filing = {sending->GeteDekNrRef(), sending->UPOData()};
            QTest::mouseClick(row->ActionButton(), Qt::LeftButton, {}, row->ActionButton()->rect().center());
            Settle();
            Sending(sending, filing);
            if (FGateway->Sent.size() > sent)
                Log << QStringLiteral("   sent");
            else if (!FWizard.Failures.isEmpty() || !FWizard.Plan.isEmpty())
                Log << QStringLiteral("   not sent: ") +
                           (FWizard.Failures + FWizard.Plan).join(u';').left(200);
            FSending = false;
            FSaveAs.clear();
            FSent = FSent || !FGateway->Sent.isEmpty();
            // What the plan refused is typed in, as a person does before the next sending.
            TPITFormul* formul = row ? row->Formul() : nullptr;
            if (FGateway->Sent.size() == sent && !FWizard.Failures.isEmpty()) FillRefused(G, formul);
        }
        if (w->RozliczenieVisible()) w->ShowFormsPage();
    }
    // The returns filed, as the sending left them, before anything is filled in after a refusal: the return
    // it filed or asked the status of is filed anew, its earlier filing gone with the sending; every other
    // one keeps its filing and, unless the person confirmed its edit before, every box. A value just typed
    // over its rule settles at the sending as at any next step. What is filled in after is held to its own
    // answer.
    void Sending(TPITFormul* Sent, const std::pair<QString, QString>& Filing) {
        std::set<std::pair<QString, QString>> renewed;
        if (Alive(Sent) && (Sent->GeteDekNrRef() != Filing.first || Sent->UPOData() != Filing.second))
            renewed.insert(Filing);
        const QString failure = HoldFiled(renewed);
        if (Split.isEmpty() && !failure.isEmpty()) Split = QStringLiteral("at the sending: ") + failure;
        FFiledAnswer = TFiledAnswer::None;
    }
    // Whether the window's settlement still holds the form (a step's events may have taken it away).
    bool Alive(TPITFormul* F) const {
        if (!F || !w || !r()) return false;
        const auto& all = r()->AllPITFormulList();
        return std::find(all.begin(), all.end(), F) != all.end();
    }
    // The boxes the e-filing plan named as wrong or missing ("PIT-37, poz. 1: ...") typed into the return's
    // view: an identifier, a date, a number or a text of the box's kind, a choice in a list.
    void FillRefused(std::mt19937& G, TPITFormul* Formul) {
        static const QRegularExpression failure(QStringLiteral(R"(^(.*?), poz\. (\S+): (.*)$)"));
        QStringList symbols;
        for (const QString& f : FWizard.Failures)
            if (const QRegularExpressionMatch m = failure.match(f);
                m.hasMatch() && !symbols.contains(m.captured(2)))
                symbols << m.captured(2);
        if (symbols.isEmpty() || !Alive(Formul)) return;
        Log << QStringLiteral("   fill in poz. ") + symbols.join(QStringLiteral(", "));
        if (w->CoDalejVisible()) QTest::mouseClick(w->TabItem(1), Qt::LeftButton);
        Settle();
        if (!Alive(Formul) || !w->FormulTree()->GetTreeViewItemByFormul(Formul)) return;
        kit::Click(w->FormulTree()->GetTreeViewItemByFormul(Formul));
        Settle();
        for (const QString& symbol : std::as_const(symbols)) {
            if (!Alive(Formul)) return;
            TFormulControl* box = nullptr;
            for (IFormulControl* c : core()->ControlList())
                if (auto* f = dynamic_cast<TFormulControl*>(c);
                    f && f->IsFormulField() && f->PITFormul() == Formul && f->ControlInterface() &&
                    f->DataTransferItem() && f->DataTransferItem()->GetUserSymbol() == symbol &&
                    EditorOf(f) && EditorOf(f)->isEnabled() && !f->SubField())
                    box = f;
            if (!box) continue;
            IDataTransferItem* item = box->DataTransferItem();
            const QString a = item->GetAnalytic();
            const bool spouse = a.contains(QStringLiteral("Malzonek")) || Formul->Kogo() == kogo_malzonka;
            QString text;
            if (a.contains(QStringLiteral("NumerID")) || a.contains(QStringLiteral("NIP")) ||
                a.contains(QStringLiteral("PESEL")) || a.contains(QStringLiteral("NrIdent")))
                text = QLatin1String(spouse ? "02070803628" : "44051401458");
            else if (Supports<IDataTransferDate>(item))
                text = QLatin1String(spouse ? "08-07-2002" : "14-05-1944");
            else if (Supports<IDataTransferCurr>(item) || Supports<IDataTransferFloat>(item) ||
                     Supports<IDataTransferInt>(item))
                text = QStringLiteral("1");
            // An office and a country go out as codes: a country's name the list knows, an office's code.
            else if (a.contains(QStringLiteral("Kraj")))
                text = QStringLiteral("POLSKA");
            else if (a.contains(QStringLiteral("UrzadAdresowania")) ||
                     a.contains(QStringLiteral("UrzadSkarbowy")))
                text = QStringLiteral("1433");
            else
                text = QLatin1String(spouse ? "NOWAK" : "KOWALSKI");
            if (TStronaFormularza* page = box->StronaFormularza()) page->SetScrollToPage();
            if (!WaitFor([&] { return EditorOf(box) && EditorOf(box)->isVisible(); }, kDone)) continue;
            box->SetFocus();
            if (!WaitFor([&] { return EditorOf(box) && EditorOf(box)->hasFocus(); }, kDone)) continue;
            QWidget* e = EditorOf(box);
            if (box->ControlInterface()->GetControlType() == ctFormulComboBox) {
                Log << QStringLiteral("   choose in poz. %1 (1 down)").arg(symbol);
                QTest::keyClick(e, Qt::Key_Down);
                QTest::keyClick(e, Qt::Key_Tab);
            } else if (box->ControlInterface()->GetControlType() == ctFormulCheckBox) {
                Log << QStringLiteral("   tick poz. ") + symbol;
                QTest::keyClick(e, Qt::Key_Space);
                QTest::keyClick(e, Qt::Key_Tab);
            } else {
                Log << QStringLiteral("   type \"%1\" into poz. %2").arg(text, symbol);
                TypeText(G, e, text);
            }
            Settle();
            // Each box filled in is an undo state of its own.
            Passed();
        }
    }
    // A kind ticked among those the summary compares, as the summary offers it.
    void SummaryKind(std::mt19937& G) {
        w->SetPodsumowanieVisible(true);
        Settle();
        auto* page = dynamic_cast<TPodsumowanieFrame_2022*>(w->PodsumowanieFrame());
        TPodsumowanieRowContainer* block = page ? page->PodsumowanieRowContainer() : nullptr;
        if (block) {
            // The other kinds shown, as the comparison's caption opens them.
            if (!block->IsRowsExpanded() && block->ToggleCollapsed()->isVisible()) {
                kit::Click(block->ToggleCollapsed());
                Settle();
            }
            const auto done = [block] {
                if (block->PodsumowanieConverterThread()) return false;
                for (TPodsumowanieRow* row : block->PodsumowanieRowList())
                    if (row->IsLoading()) return false;
                return true;
            };
            (void)WaitFor(done, kDone * 2);
            std::vector<TPodsumowanieRow*> rows;
            for (TPodsumowanieRow* row : block->PodsumowanieRowList())
                if (row->isEnabled() && row->CheckBox() && row->CheckBox()->isEnabled() &&
                    !row->CheckBox()->isChecked())
                    rows.push_back(row);
            if (TPodsumowanieRow* row = Pick(G, rows)) {
                Log << QStringLiteral("on the summary, kind -> ") + row->CheckBox()->text();
                QTest::mouseClick(row->CheckBox(), Qt::LeftButton, {},
                                  QPoint(6, row->CheckBox()->height() / 2));
                Settle();
            }
        }
        if (w->RozliczenieVisible()) w->ShowFormsPage();
    }

    QTimer FAnswerer;
    std::vector<QWidget*> FAnswering; // the windows being answered, the latest last
    eform_test::TRecordingWizard FWizard;
    std::unique_ptr<closing_table_fixture::TTestGateway> FGateway;
    bool FSending = false, FSent = false;
    std::mt19937 FAnswers;         // the step's answers to the question about filed forms
    TCommand FCommand = cCommands; // the step running
    TFiledAnswer FFiledAnswer = TFiledAnswer::None;
    TFiledForms FFiledBefore;                               // the returns sent, after the step before
    std::map<QString, std::vector<TFiledState>> FFiledSeen; // every state each has had
    std::set<std::pair<QString, QString>> FTakenAway;       // filings an answer let a step take away
    std::set<std::pair<QString, QString>> FPassedAway;      // filings lacking in a state within a step
    int FKindBefore = 0;                                    // the settlement's kind when the step began
    std::set<int> FKindsPassed;                             // the kinds it had during the step
    TFreshCache FFresh;
    QTemporaryDir FFiles;
    QString FSaveAs;                // the name a save dialog is given
    bool FIntoCurrentForms = false; // an import's values go into the window's own forms

public:
    QString Split; // a difference seen within a step (between the split and the join, against a file read, at
                   // a sending)
};

// The windows a walk runs in: the kinds' converter, the summary's comparison and the e-filing registered.
struct TWalkFixture : MainFormTest {
    static void SetUpTestSuite() {
        MainFormTest::SetUpTestSuite();
        RejestrujKonwerterZestawu();
        RegisterPodsumowanieClasses(); // the summary's comparison of kinds
        RejestrujEFiling();
    }
    static void TearDownTestSuite() { SetKonwerterZestawuFactory(nullptr); }
    void SetUp() override {
        MainFormTest::SetUp();
        // The settlement database, saving a copy to the exchange folder.
        FSavedDataBase = file_commands_fixture::UseEmbeddedDataBase(
            *this, dir.filePath(QStringLiteral("r.sdb")), dir.filePath(QStringLiteral("wymiana")));
        // Sent with the program's own definitions, generated from the field maps; the e-filing window is
        // the walk's wizard.
        ForgetEFormZubLibKwoty();
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(dir.filePath(QStringLiteral("none.ini")));
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard,
                               [](QWidget*, const QString&) { return 1; });
    }
    void TearDown() override {
        RegisterMainFormWindow(uMainFormWindows::cEDeklaracjeWizard, {});
        USendToEDeklaracje::TEFormZub::SetProgramIniFile(QString());
        MainFormTest::TearDown();
        CoreFactories().DataBase = FSavedDataBase;
    }
    std::function<std::shared_ptr<IDataBaseModule>(TCore&)> FSavedDataBase;

    // A sequence of the walk's steps, as it drew them, from a start.
    struct TWalkCase {
        const char* Name;
        int Start;
        std::vector<TStep> Steps;
        const char* Shows; // a line of the log the sequence must have walked
    };
    // Each case walks with no finding and walks the line it shows; with Sends, it also sent a return.
    void WalkCases(const std::vector<TWalkCase>& Cases, bool Sends = false);
};

// One sequence from its start: the first step after which the windows differ from their settlements
// opened anew (with the log up to it), or empty.
inline QString Walk(int Start, const std::vector<TStep>& Steps, QStringList* Log = nullptr) {
    // Nothing copied by an earlier sequence is joined by this one.
    QGuiApplication::clipboard()->clear();
    if (IDataBaseModule* db = Core->DataBaseModule()) (void)db->Connect();
    TWalker walker;
    walker.Open(Start);
    QString failure;
    if (::testing::Test::HasFatalFailure()) failure = QStringLiteral("the start did not open");
    if (failure.isEmpty()) failure = walker.Check();
    if (!failure.isEmpty()) failure = QStringLiteral("at the start: ") + failure;
    // RYCO_FRESH_LOG=2: each step as it starts, for a sequence that does not end.
    const bool live = qEnvironmentVariableIntValue("RYCO_FRESH_LOG") == 2;
    for (size_t i = 0; failure.isEmpty() && i < Steps.size(); ++i) {
        if (live)
            std::cerr << "step " << i + 1 << " (" << kCommandLetters[Steps[i].Command] << ")" << std::endl;
        walker.Step(Steps[i]);
        failure = walker.Split.isEmpty() ? walker.Check() : walker.Split;
        if (failure.isEmpty()) failure = walker.CheckFiled();
        if (!failure.isEmpty()) failure = QStringLiteral("after step %1: ").arg(i + 1) + failure;
    }
    if (Log) *Log = walker.Log;
    // A copy: each window leaves the list as it is deleted.
    const std::vector<::TMainFormBase*> windows = Core->MainFormList();
    for (::TMainFormBase* b : windows)
        if (auto* m = dynamic_cast<TMainForm*>(b)) {
            if (TRozliczenie* r = m->RozliczenieCore()->Rozliczenie()) r->ResetModified();
            delete m;
        }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failure;
}

inline void TWalkFixture::WalkCases(const std::vector<TWalkCase>& Cases, bool Sends) {
    StartCore();
    InstallClipboardHandlers();
    for (const TWalkCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        QStringList log;
        const QString found = Walk(c.Start, c.Steps, &log);
        const std::string walked = log.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(found.isEmpty()) << walked << "\n" << found.toStdString();
        if (Sends) EXPECT_TRUE(log.contains(QStringLiteral("   sent"))) << walked;
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.Shows))) << walked;
    }
}

// The shortest sequence found that still fails: steps dropped one by one while it fails.
inline std::vector<TStep> Shrink(int Start, std::vector<TStep> Steps) {
    for (size_t i = Steps.size(); i-- > 0;) {
        std::vector<TStep> fewer = Steps;
        fewer.erase(fewer.begin() + std::ptrdiff_t(i));
        if (!Walk(Start, fewer).isEmpty()) Steps = fewer;
    }
    return Steps;
}

} // namespace fresh_walk
