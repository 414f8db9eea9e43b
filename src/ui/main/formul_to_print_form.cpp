/*
 * Lets the user tick which forms of a settlement are printed, then passes the settlement to the
 * print window. ShowFormModal is the entry: when the settings ask for no dialog it goes straight
 * to TPrintForm, else it runs the dialog and returns what Next stored in FPrinted. The list rows
 * mirror the settlement's forms with their annexes nested below them, and a tick is written
 * directly into the form it stands for, so the settlement itself carries the choice. Each tick
 * also makes the dialog recount its rows to enable or disable the print button.
 */
#include "ui/main/formul_to_print_form.h"

#include "ui/main/main_form.h"
#include "ui/main/print_form.h"

#include "app/core.h"
#include "app/rozliczenie_core.h"
#include "app/settings_module.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace formul_to_print_form {

// Null while the application core does not exist; callers then leave out reading and saving, and
// the print menu falls back to mode 1.
TSettingsModule* PrintSettings() {
    return Core ? Core->SettingsModule() : nullptr;
}

// Checks each link from window to controller before asking for the settlement, so a missing window
// or controller gives null and the dialog opens with an empty list.
TRozliczenie* WindowRozliczenie(uMainForm::TMainForm* Main) {
    return Main && Main->RozliczenieCore() ? Main->RozliczenieCore()->Rozliczenie() : nullptr;
}

} // namespace formul_to_print_form

// ----- the print button -----

TFlatButtonPrint::TFlatButtonPrint(QWidget* AOwner) : TFlatButton(AOwner) {
    FDropDownButton = new TFlatButton(this);
    FDropDownButton->SetText(QStringLiteral("▾"));
    FDropDownButton->setFixedWidth(18);
    FMenu = new QMenu(this);
    FSimplePrintButton = FMenu->addAction(QStringLiteral("Wydruk prosty"));
    FOldPrintButton = FMenu->addAction(QStringLiteral("Wydruk zaawansowany"));
    for (QAction* a : {FSimplePrintButton, FOldPrintButton})
        a->setCheckable(true);
    // The callback is looked up at the click, so it can be assigned after construction. The test
    // matters because calling an empty std::function throws.
    connect(FSimplePrintButton, &QAction::triggered, this, [this] {
        if (FOnSimplePrint) FOnSimplePrint();
    });
    connect(FOldPrintButton, &QAction::triggered, this, [this] {
        if (FOnOldPrint) FOnOldPrint();
    });
    // Marks are set anew at each opening, because choosing a checkable entry flips its own mark
    // whether or not the stored print mode changed.
    connect(FMenu, &QMenu::aboutToShow, this, [this] { UpdateMenuChecks(); });
    FDropDownButton->OnClick = [this](QObject*) {
        FMenu->popup(FDropDownButton->mapToGlobal(QPoint(0, FDropDownButton->height())));
    };
}

void TFlatButtonPrint::SetDropDownVisible(bool Value) {
    FDropDownButton->setVisible(Value);
}

void TFlatButtonPrint::UpdateMenuChecks() {
    // Without settings the mode counts as 1, which marks the simple entry. A stored value other
    // than 1 or 2 leaves both entries unmarked.
    const int mode =
        formul_to_print_form::PrintSettings() ? formul_to_print_form::PrintSettings()->GetPrintMode() : 1;
    FSimplePrintButton->setChecked(mode == 1);
    FOldPrintButton->setChecked(mode == 2);
}

// ----- rows -----

TPrintFormulListBoxItem::TPrintFormulListBoxItem(TPrintFormulListBox* ListBox, TPITFormul* Formul)
    : TListBoxItemInternal(ListBox), FListBox(ListBox), FPITFormul(Formul) {
    // Receipts of two filings of one return are told apart by their references.
    const QString ref = dynamic_cast<uRozliczenie::TUPO*>(Formul) ? Formul->ReceiptReference() : QString();
    // The check box carries the caption in place of the row's own label, which is hidden below;
    // the row still gets the same text through SetText.
    FCheckBox = new QCheckBox(Formul->GetCaptionWithOsoba() +
                                  (ref.isEmpty() ? QString() : QStringLiteral(", nr ref. ") + ref),
                              TextLayout());
    auto* row = new QHBoxLayout(TextLayout());
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(FCheckBox);
    TextLabel()->setVisible(false);
    SetText(FCheckBox->text());
    SetMinHeight(24);
    // The marks were just set: every printable form of the window's settlement, or what a caller chose.
    FCheckBox->setChecked(Formul->PrintFormul());
    QObject::connect(FCheckBox, &QCheckBox::toggled, FCheckBox, [this](bool On) {
        // The mark goes into the form at once, not on "Dalej>", so leaving the dialog with
        // "Anuluj" does not take it back. The handler is connected after the initial setChecked,
        // which therefore writes nothing.
        FPITFormul->SetPrintFormul(On);
        if (FListBox->FormulToPrintForm()) FListBox->FormulToPrintForm()->UpdatePrintButton();
    });
    // Entering the box selects its row.
    QObject::connect(qApp, &QApplication::focusChanged, FCheckBox, [this](QWidget*, QWidget* Now) {
        if (Now == FCheckBox) SetIsSelected(true);
    });
}

// ----- list -----

TPrintFormulListBox::TPrintFormulListBox(QWidget* Parent, TFormulToPrintForm* FormulToPrintForm)
    : TListBoxInternal(Parent), FFormulToPrintForm(FormulToPrintForm) {}

// Adds one form and then calls itself for its annexes with the new row as their parent. A form
// turned away at the top takes its whole branch with it.
void TPrintFormulListBox::AddFormul(TPITFormul* Formul, TPrintFormulListBoxItem* Parent) {
    // An input-only form is never printed, nor are its annexes listed; a receipt kept under a return it is
    // not of is no annex of that return.
    if (!Formul || Formul->IsFormularzWejsciowy() || Formul->ReceiptOfAnotherReturn()) return;
    auto* item = new TPrintFormulListBoxItem(this, Formul);
    if (Parent)
        Parent->AddObject(item);
    else
        AddObject(item);
    TFormulCollections& annexes = Formul->FormulCollections();
    for (int i = 0; i < annexes.Count(); ++i)
        for (int k = 0; k < annexes.Items(i)->Count(); ++k)
            AddFormul(annexes.Items(i)->Get(k), item);
}

// Rebuilds the list from nothing; a null settlement leaves it empty. The button is recounted at
// the end, since the ticks of the new rows were set without a toggle signal reaching the dialog.
void TPrintFormulListBox::GenerateTree(TRozliczenie* Rozliczenie) {
    BeginUpdate();
    Clear();
    if (Rozliczenie) {
        TFormulCollections& all = Rozliczenie->FormulCollections();
        for (int i = 0; i < all.Count(); ++i)
            for (int k = 0; k < all.Items(i)->Count(); ++k)
                AddFormul(all.Items(i)->Get(k), nullptr);
    }
    EndUpdate();
    if (FFormulToPrintForm) FFormulToPrintForm->UpdatePrintButton();
}

std::vector<TPrintFormulListBoxItem*> TPrintFormulListBox::Rows() const {
    std::vector<TPrintFormulListBoxItem*> out;
    for (TListBoxItemInternal* i : GlobalItems())
        if (auto* row = dynamic_cast<TPrintFormulListBoxItem*>(i)) out.push_back(row);
    return out;
}

// ----- dialog -----

TFormulToPrintForm::TFormulToPrintForm(QObject* AOwner, TRozliczenie* Rozliczenie)
    : TFormInternal(AOwner), FMainForm(uMainForm::TMainForm::FindMainFormByOwner(AOwner)),
      FRozliczenie(Rozliczenie ? Rozliczenie : formul_to_print_form::WindowRozliczenie(FMainForm)) {
    setObjectName(QStringLiteral("TFormulToPrintForm"));
    setWindowTitle(QStringLiteral("Formularze do wydruku / utworzenia PDF"));
    setMinimumSize(400, 200);
    resize(460, 380);
    // The window's own settlement starts with every printable form; a settlement handed in keeps its marks.
    if (FRozliczenie && !Rozliczenie) FRozliczenie->SetAllFormulToPrint();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto* band = new QWidget(this);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(8, 0, 8, 3);
    FHeader = new QLabel(QStringLiteral("Wybierz formularze do wydruku / utworzenia PDF"), band);
    FHeader->setWordWrap(true);
    bandLayout->addWidget(FHeader);
    root->addWidget(band);

    FPrintFormulListBox = new TPrintFormulListBox(this, this);
    root->addWidget(FPrintFormulListBox, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(8, 6, 8, 8);
    FDontShowCheckBox = new QCheckBox(QStringLiteral("Nie pokazuj tego okna"), this);
    FDontShowCheckBox->setToolTip(
        QStringLiteral("Drukowane będą wszystkie formularze domyślnie wybranym trybem.\n"
                       "Opcję tą można wyłączyć w ustawieniach programu."));
    if (TSettingsModule* s = formul_to_print_form::PrintSettings())
        FDontShowCheckBox->setChecked(s->GetDontShowPrintMode());
    footer->addWidget(FDontShowCheckBox);
    footer->addStretch(1);
    FCancelButton = new TFlatButton(this);
    FCancelButton->SetText(QStringLiteral("Anuluj"));
    FSelectAllButton = new TFlatButton(this);
    FSelectAllButton->SetText(QStringLiteral("Zaznacz wszystko"));
    FPrintButton = new TFlatButtonPrint(this);
    FPrintButton->SetText(QStringLiteral("Dalej>"));
    // This dialog does not offer the choice of print mode: the drop-down part stays hidden and
    // Next stores mode 1.
    FPrintButton->SetDropDownVisible(false);
    FPrintButton->SetDefault(true);
    for (TFlatButton* b : {static_cast<TFlatButton*>(FCancelButton), FSelectAllButton,
                           static_cast<TFlatButton*>(FPrintButton)}) {
        b->setMinimumHeight(28);
        // The width is measured from the text, so the captions have to be set before this loop.
        b->setMinimumWidth(int(b->CalculateWidth()) + 24);
    }
    footer->addWidget(FCancelButton);
    footer->addWidget(FSelectAllButton);
    footer->addWidget(FPrintButton);
    root->addLayout(footer);

    FCancelButton->OnClick = [this](QObject*) { reject(); };
    FSelectAllButton->OnClick = [this](QObject*) { SelectAll(); };
    FPrintButton->OnClick = [this](QObject*) { Next(); };
    // Connected after the stored value was put into the box, so opening the dialog saves nothing.
    // A change is saved immediately, even if the dialog is then cancelled.
    connect(FDontShowCheckBox, &QCheckBox::toggled, this, [](bool On) {
        if (TSettingsModule* s = formul_to_print_form::PrintSettings()) {
            s->SetDontShowPrintMode(On);
            s->SaveBestEffort();
        }
    });

    // Comes after the buttons are built, because GenerateTree ends in UpdatePrintButton, which
    // uses the print button.
    FPrintFormulListBox->GenerateTree(FRozliczenie);
    UpdatePrintButton();
}

void TFormulToPrintForm::UpdatePrintButton() {
    if (FUpdatePRintButtonLock || !FPrintButton) return;
    bool any = false;
    for (TPrintFormulListBoxItem* r : FPrintFormulListBox->Rows())
        any = any || r->CheckBox()->isChecked();
    FPrintButton->setEnabled(any);
}

void TFormulToPrintForm::SelectAll() {
    // Each setChecked that changes a box would otherwise recount the whole list: 10 unticked rows
    // would mean 10 recounts of 10 rows. With the lock there is one recount at the end.
    FUpdatePRintButtonLock = true;
    for (TPrintFormulListBoxItem* r : FPrintFormulListBox->Rows())
        r->CheckBox()->setChecked(true);
    FUpdatePRintButtonLock = false;
    UpdatePrintButton();
}

void TFormulToPrintForm::Next() {
    if (TSettingsModule* s = formul_to_print_form::PrintSettings()) {
        // Remembered on the way: printing goes on when the store cannot be written.
        s->SetPrintMode(1);
        s->SaveBestEffort();
    }
    // The dialog stays open until the print window returns. It is then accepted whatever the
    // result, and FPrinted tells the caller whether an output completed.
    FPrinted = TPrintForm::ShowPrintForm(FMainForm, FRozliczenie);
    accept();
}

void TFormulToPrintForm::keyPressEvent(QKeyEvent* Event) {
    // Enter goes on even with nothing ticked; Escape closes.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Event->accept();
        Next();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        Event->accept();
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

bool TFormulToPrintForm::ShowFormModal(QObject* AOwner, TRozliczenie* Rozliczenie) {
    TSettingsModule* s = formul_to_print_form::PrintSettings();
    if (s && s->GetDontShowPrintMode()) {
        uMainForm::TMainForm* main = uMainForm::TMainForm::FindMainFormByOwner(AOwner);
        return TPrintForm::ShowPrintForm(main, Rozliczenie ? Rozliczenie
                                                           : formul_to_print_form::WindowRozliczenie(main));
    }
    // A cancelled dialog never reaches Next, so Printed() keeps its initial false.
    TFormulToPrintForm dialog(AOwner, Rozliczenie);
    dialog.exec();
    return dialog.Printed();
}
