/*
 * Builds a main window holding a new settlement, adds forms and annexes to it, and drives its
 * widgets with simulated pointer and focus events. NewWindowWithForms chains NewWindow, OpenNew
 * and AddForm. AddForm and Podatnik work on whatever settlement the window's core holds at that
 * moment, so OpenNew comes before them. A missing settlement, collection or form gives a null
 * result instead of a test failure, which leaves the check to the caller.
 */
#include "summary_fixture.h"

#include "summary/summary_page.h"

#include "ui/controls/html_label.h"

void SummaryTest::SetUpTestSuite() {
    MainFormTest::SetUpTestSuite();
    RegisterPodsumowanieClasses();
}

uMainForm::TMainForm* SummaryTest::NewWindow() {
    if (!Core) StartCore();
    return MainFormTest::NewWindow();
}

TRozliczenie* SummaryTest::OpenNew(uMainForm::TMainForm* W, TDataTransfer_RodzajRozliczenia Kind) {
    TRozliczenieCore* core = W->RozliczenieCore();
    // The core takes ownership here, so the pointer returned below is borrowed and must not be
    // deleted by the test.
    core->SetRozliczenie(std::make_unique<TRozliczenie_2022>(core, Kind));
    W->SetRozliczenieVisible(true);
    return core->Rozliczenie();
}

uMainForm::TMainForm* SummaryTest::NewWindowWithForms(TDataTransfer_RodzajRozliczenia Kind,
                                                      const TForms& Forms) {
    uMainForm::TMainForm* w = NewWindow();
    OpenNew(w, Kind);
    for (const auto& [kind, kogo] : Forms)
        if (!AddForm(w, kind, kogo)) {
            // The forms added so far go with the window, so a caller that gets null has nothing to
            // clean up.
            delete w;
            return nullptr;
        }
    return w;
}

TPITFormul* SummaryTest::AddForm(uMainForm::TMainForm* W, TRyco_2022 Kind, TKogoDanePIT Kogo) {
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    // The kind's numeric value is the index into the symbol table, so the enum and the table must
    // keep the same order.
    TFormulCollection* c =
        r ? r->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[size_t(Kind)].Symbol) : nullptr;
    TPITFormul* f = c ? c->AddExternal(Kogo) : nullptr;
    if (f) r->Calculate();
    return f;
}

TPITFormul* SummaryTest::AddAnnex(TPITFormul* Owner, TRyco_2022 Kind) {
    TPITFormul* f =
        Owner ? Owner->AddSubFormul(cFormulSymbols()[size_t(Kind)].Symbol, Owner->Kogo()) : nullptr;
    if (f && f->Rozliczenie()) f->Rozliczenie()->Calculate();
    return f;
}

IDataTransferItem* SummaryTest::FindItem(TPITFormul* Formul, const QString& AnalyticEnd) {
    IDataTransferForm* form = Formul ? Formul->DataTransferForm() : nullptr;
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i)
        if (TIntfPtr<IDataTransferItem> it = form->GetItem(i); it && it->GetAnalytic().endsWith(AnalyticEnd))
            return it.Get();
    return nullptr;
}

TIntfPtr<IPodatnik> SummaryTest::Podatnik(uMainForm::TMainForm* W, TKogoDanePIT Kogo) {
    TRozliczenie* r = W->RozliczenieCore()->Rozliczenie();
    IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
    return set ? set->GetPodatnik(Kogo) : TIntfPtr<IPodatnik>();
}

void SummaryTest::ShowPodsumowanie(uMainForm::TMainForm* W) {
    W->SetPodsumowanieVisible(true);
    QTest::qWait(20);
}

QString SummaryTest::OutDir() {
    const QString out = QStringLiteral(RYCO_TEST_OUTPUT_DIR "/summary");
    QDir().mkpath(out);
    return out;
}

void SummaryTest::Grab(QWidget* Widget, const QString& Name) {
    // Pictures the whole top-level window, not just the widget; a null widget writes no file.
    if (Widget) Widget->window()->grab().save(OutDir() + u'/' + Name + QStringLiteral(".png"));
}

void ClickByPlace(QWidget* W, QPoint At) {
    QWidget* top = W->window();
    // Any negative x selects the centre, whatever y is.
    const QPoint local = At.x() < 0 ? W->rect().center() : At;
    // Sent to the native window, so Qt picks the widget under the point and an overlapping one
    // would take the click; the window must already have its handle.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, W->mapTo(top, local));
}

void FocusWidget(QWidget* W) {
    W->window()->activateWindow();
    QApplication::setActiveWindow(W->window());
    W->setFocus(Qt::TabFocusReason);
    QTest::qWait(5);
}

void ClickLink(THTMLLabel* Label) {
    QWindow* top = Label->window()->windowHandle();
    QTest::mouseMove(top, Label->mapTo(Label->window(), QPoint(1, 1)));
    QTest::mouseMove(top, Label->mapTo(Label->window(), Label->rect().center()));
    // Stays the click point when no link has a placed region.
    QPoint at = Label->rect().center();
    for (const auto& t : Label->Tags())
        if (auto* l = dynamic_cast<THTMLLink*>(t.get()); l && !l->Region().empty()) {
            at = l->Region().front().center().toPoint();
            break;
        }
    QTest::mouseMove(top, Label->mapTo(Label->window(), at));
    QTest::mouseClick(top, Qt::LeftButton, {}, Label->mapTo(Label->window(), at));
}
