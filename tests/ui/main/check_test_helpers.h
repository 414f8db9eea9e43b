#pragma once
// Shared by the checking and closing-table tests: message boxes answered in turn, and a return filled so
// that the check finds nothing on it and the e-filing definition accepts it.

#include "dialog_test_helpers.h"
#include "main_form_fixture.h"

#include "transfer/data_transfer_intf.h"

#include "kit/window_kit.h"
#include "settlement/formul.h"
#include "settlement/value_text.h"
#include "ui/controls/message_box.h"

#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>

namespace check_test_helpers {

// The question of the print and send commands when the settlement has errors.
const QString cErrors = QStringLiteral(
    "Uwaga: na rozliczeniu wystąpiły błędy.\r\n\r\nAby powrócić i poprawić błędy, naciśnij \"Tak\".");

// Each ExpectBoxes starts a generation; the watchers of an older one stand down.
inline int& BoxGeneration() {
    static int g = 0;
    return g;
}

// Answers the coming message boxes in turn with the given buttons ("" closes the box without one) and
// records their texts; a box beyond the list is recorded as "unexpected: ..." and closed, so no test waits.
inline void AnswerBoxes(QStringList Buttons, std::shared_ptr<QStringList> Texts, int Generation,
                        QPointer<QWidget> Before) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=]() mutable {
        if (Generation != BoxGeneration() || testing::UnitTest::GetInstance()->current_test_info() != test) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == Before.data() || !m->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        auto* box = dynamic_cast<TMessageBoxForm*>(m);
        const QString text = box ? box->LabelText()->text() : m->objectName();
        const bool expected = !Buttons.isEmpty();
        *Texts << (expected ? text : QStringLiteral("unexpected: ") + text);
        const QString button = expected ? Buttons.takeFirst() : QString();
        AnswerBoxes(Buttons, Texts, Generation, m);
        if (box && !button.isEmpty() && kit::Press(box, button)) return;
        m->close();
    });
    timer->start();
}

inline std::string Joined(const QStringList& Texts) {
    return Texts.join(QStringLiteral(" | ")).toStdString();
}

inline std::shared_ptr<QStringList> ExpectBoxes(const QStringList& Buttons) {
    auto texts = std::make_shared<QStringList>();
    AnswerBoxes(Buttons, texts, ++BoxGeneration(), QApplication::activeModalWidget());
    return texts;
}

// The box printed with that number.
inline TIntfPtr<IDataTransferItem> BoxOf(IDataTransferForm* D, const QString& Symbol) {
    for (int i = 0; i < D->ItemCount(); ++i)
        if (auto item = D->GetItem(i); item && item->GetSymbol() == Symbol) return item;
    return {};
}

// Identification, year, office and purpose of filing of a return, as its e-filing definition requires.
inline void FillReturn(TPITFormul* F, const QString& Id, const QString& Surname) {
    IDataTransferForm* d = F->DataTransferForm();
    // The first calculation of a new form sets up its address, so the address is typed after it.
    F->Rozliczenie()->Calculate();
    for (const auto& [nr, text] :
         std::initializer_list<std::pair<int, QString>>{{1, Id},
                                                        {5, QStringLiteral("2022")},
                                                        {9, QStringLiteral("0271")},
                                                        {12, Surname},
                                                        {13, QStringLiteral("Jan")},
                                                        {14, QStringLiteral("14-05-1944")}})
        EXPECT_TRUE(SetItemValueFromText(d->FindItem(nr).Get(), text)) << nr;
    for (const auto& [symbol, text] :
         std::initializer_list<std::pair<const char*, QString>>{{"15", QStringLiteral("Polska")},
                                                                {"16", QStringLiteral("MAZOWIECKIE")},
                                                                {"17", QStringLiteral("M. ST. WARSZAWA")},
                                                                {"18", QStringLiteral("M. ST. WARSZAWA")},
                                                                {"20", QStringLiteral("1")},
                                                                {"22", QStringLiteral("Warszawa")},
                                                                {"23", QStringLiteral("00-001")}}) {
        auto box = BoxOf(d, QLatin1String(symbol));
        ASSERT_TRUE(box) << symbol;
        EXPECT_TRUE(SetItemValueFromText(box.Get(), text)) << symbol;
    }
    auto purpose = FindFormFieldByAnalytic(d, F->GetCelZlozeniaZlozenieAnalytic());
    ASSERT_TRUE(purpose) << F->GetCelZlozeniaZlozenieAnalytic().toStdString();
    purpose->SetAsBool(true);
}

} // namespace check_test_helpers

// A window with a shown settlement of a kind, forms added to it, marked as saved.
struct OpenSettlementTest : MainFormTest {
    uMainForm::TMainForm* W = nullptr;
    TRozliczenie* R = nullptr;
    void Open(int Kind) {
        StartCore();
        W = NewWindow();
        W->SetNewRodzajRozliczenia(Kind);
        ASSERT_TRUE(W->SetRozliczenieVisible(true));
        R = W->RozliczenieCore()->Rozliczenie();
        ASSERT_TRUE(R);
    }
    TPITFormul* Add(TRyco_2022 Kind, TKogoDanePIT Kogo = kogo_podatnika) {
        TFormulCollection* c =
            R->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol);
        TPITFormul* f = c ? c->AddExternal(Kogo) : nullptr;
        EXPECT_TRUE(f);
        return f;
    }
    // A saved settlement: e-filing does not ask to save it.
    void MarkSaved() {
        W->SetCurrentFileName(dir.filePath(QStringLiteral("r.xml")));
        R->ResetModified();
    }
};
