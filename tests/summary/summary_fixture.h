#pragma once
// Main windows with a settlement of the year (those of the main window's tests, on a real application
// object with temporary settings and run-time folder) for the summary's controls, page and dialogs.

#include "../ui/main/main_form_fixture.h"

#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/person_view.h"
#include "transfer/year/year_forms.h"
#include "ui/main/main_form.h"

#include <utility>
#include <vector>

class THTMLLabel;

struct SummaryTest : MainFormTest {
    // The main windows' registrations and the summary's own.
    static void SetUpTestSuite();

    // A main window, shown and exposed (the core is started on the first call).
    uMainForm::TMainForm* NewWindow();
    // A new settlement of the kind (1 taxpayer, 3 spouses jointly, 4 separately) in the window, shown.
    static TRozliczenie* OpenNew(uMainForm::TMainForm* W, TDataTransfer_RodzajRozliczenia Kind = rrPodatnika);
    // The forms of a settlement, each with its person.
    using TForms = std::vector<std::pair<TRyco_2022, TKogoDanePIT>>;
    // A main window with a new settlement of the kind and the forms in it (none when one cannot be added).
    uMainForm::TMainForm* NewWindowWithForms(TDataTransfer_RodzajRozliczenia Kind, const TForms& Forms);
    // A form of the kind added for the person to the window's settlement (none when it cannot be).
    static TPITFormul* AddForm(uMainForm::TMainForm* W, TRyco_2022 Kind, TKogoDanePIT Kogo = kogo_podatnika);
    // An annex of the kind added under the form (for the form's person).
    static TPITFormul* AddAnnex(TPITFormul* Owner, TRyco_2022 Kind);
    // The box of the form whose analytic path ends with the text.
    static IDataTransferItem* FindItem(TPITFormul* Formul, const QString& AnalyticEnd);
    // The person view of the window's settlement.
    static TIntfPtr<IPodatnik> Podatnik(uMainForm::TMainForm* W, TKogoDanePIT Kogo);
    // The summary tab shown (the page of the year when it is registered).
    static void ShowPodsumowanie(uMainForm::TMainForm* W);
    // <build>/test-output/summary, made when missing.
    static QString OutDir();
    // The widget's window pictured there under the name (".png" added).
    static void Grab(QWidget* Widget, const QString& Name);
};

// A click routed by place through the window, as the pointer's is (the centre when no point is given).
void ClickByPlace(QWidget* W, QPoint At = QPoint(-1, -1));
// Points at the label's first link (the pointer's entry places the links) and clicks it.
void ClickLink(THTMLLabel* Label);
// Focuses a widget through its window (offscreen windows need the activation first).
void FocusWidget(QWidget* W);
