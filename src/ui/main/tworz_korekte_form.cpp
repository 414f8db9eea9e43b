/*
 * Lets the user pick forms of the open settlement and takes their e-filing data away, either to
 * start corrections or, in the CheckModified mode, because they were changed after filing.
 * GenerateTree walks the settlement's collections and makes a ticked row for each admitted form;
 * ticking updates KorektaFormulList, which in turn decides whether the confirm button is enabled.
 * PostClick passes the chosen forms to MakeKorekta and then saves one undo state for them all.
 * Rows and list hold bare pointers to the forms, so the forms must stay alive while the dialog is
 * open.
 */
#include "ui/main/tworz_korekte_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/rozliczenie_core.h"
#include "calc/framework/text_values.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/year/year_forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tworz_korekte_form {

const char* const cHeading = "Wybierz formularze, które będą korygowane.";
const char* const cHeadingModified =
    "Uwaga! Oprócz formularza korygowanego zmieniły się też dane na poniższych "
    "formularzach.\r\nCzy usunąć dane e-wysyłki?";

TRozliczenie* RozliczenieOf(TMainFormInternal* Main) {
    return Main && Main->RozliczenieCore() ? Main->RozliczenieCore()->Rozliczenie() : nullptr;
}

// The plain mode admits each form, filed or not; the CheckModified mode admits only those filed
// and changed since.
bool Eligible(TTworzKorekteForm* Form, TPITFormul* Formul) {
    return !Form->CheckModified() || TTworzKorekteForm::IsModifiedSentFormul(Formul, false);
}

} // namespace tworz_korekte_form

// ----- rows -----

TKorektaFormulListBoxItem::TKorektaFormulListBoxItem(TKorektaFormulListBox* ListBox)
    : TListBoxItemInternal(ListBox), FListBox(ListBox) {
    FCheckBox = new QCheckBox(TextLayout());
    auto* row = new QHBoxLayout(TextLayout());
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(FCheckBox);
    TextLabel()->setVisible(false);
    SetMinHeight(24);
    QObject::connect(FCheckBox, &QCheckBox::toggled, FCheckBox, [this] { CheckChange(); });
    // Entering the check box selects its row.
    QObject::connect(qApp, &QApplication::focusChanged, FCheckBox, [this](QWidget*, QWidget* Now) {
        // The signal covers the whole application, so each row looks for its own check box. With
        // that box as context, the connection ends when the box is destroyed.
        if (Now == FCheckBox) SetIsSelected(true);
    });
}

void TKorektaFormulListBoxItem::SetPITFormul(TPITFormul* Value) {
    FPITFormul = Value;
    FCheckBox->setText(Value ? Value->FormulName().Caption : QString());
    SetText(FCheckBox->text());
    // The toggled signal is held back and CheckChange called by hand so that it runs exactly once:
    // a box already in the wanted state would send no signal, and one that changes would cause a
    // second run.
    const QSignalBlocker block(FCheckBox);
    FCheckBox->setChecked(Value != nullptr);
    CheckChange();
}

// Keeps the chosen list in step with the box. The search comes first so that a form is not entered
// twice and unticking one that is absent does nothing; a row without a form adds nothing.
void TKorektaFormulListBoxItem::CheckChange() {
    std::vector<TPITFormul*>& list = FListBox->KorektaFormulList;
    auto at = std::find(list.begin(), list.end(), FPITFormul);
    if (FCheckBox->isChecked() && FPITFormul && at == list.end())
        list.push_back(FPITFormul);
    else if (!FCheckBox->isChecked() && at != list.end())
        list.erase(at);
    if (FListBox->OwnerForm()) FListBox->OwnerForm()->UpdatePostButton();
}

// Starts the descent: collections, then the forms in each, then each form's own collections with
// that form's row as Parent. A null Parent puts the rows at the top level.
void TKorektaFormulListBoxItem::CreateFormulCollectionsByObject(TKorektaFormulListBox* ListBox,
                                                                TFormulCollections& Collections,
                                                                TKorektaFormulListBoxItem* Parent) {
    for (int i = 0; i < Collections.Count(); ++i)
        CreateFormulCollectionByObject(ListBox, Collections.Items(i), Parent);
}

void TKorektaFormulListBoxItem::CreateFormulCollectionByObject(TKorektaFormulListBox* ListBox,
                                                               TFormulCollection* Collection,
                                                               TKorektaFormulListBoxItem* Parent) {
    // Annexes belong to their form: only top-level forms get rows.
    if (!Collection || Collection->OwnerFormul()) return;
    for (int i = 0; i < Collection->Count(); ++i) {
        TPITFormul* f = Collection->Get(i);
        if (tworz_korekte_form::Eligible(ListBox->OwnerForm(), f)) CreateFormulByObject(ListBox, f, Parent);
    }
}

void TKorektaFormulListBoxItem::CreateFormulByObject(TKorektaFormulListBox* ListBox, TPITFormul* Formul,
                                                     TKorektaFormulListBoxItem* Parent) {
    // Such a form gets no row, and its own collections are not visited either.
    if (Formul->IsFormularzWejsciowy()) return;
    TKorektaFormulListBoxItem* item = CreateItemByObject(ListBox, Formul, Parent);
    CreateFormulCollectionsByObject(ListBox, Formul->FormulCollections(), item);
}

TKorektaFormulListBoxItem* TKorektaFormulListBoxItem::CreateItemByObject(TKorektaFormulListBox* ListBox,
                                                                         TPITFormul* Formul,
                                                                         TKorektaFormulListBoxItem* Parent) {
    auto* item = new TKorektaFormulListBoxItem(ListBox);
    if (Parent)
        Parent->AddObject(item);
    else
        ListBox->AddObject(item);
    // Filling the row also ticks it, so each listed form starts out chosen.
    item->SetPITFormul(Formul);
    return item;
}

// ----- list -----

TKorektaFormulListBox::TKorektaFormulListBox(QWidget* Parent, TTworzKorekteForm* OwnerForm)
    : TListBoxInternal(Parent), FOwnerForm(OwnerForm) {}

void TKorektaFormulListBox::GenerateTree(TRozliczenie* Rozliczenie) {
    BeginUpdate();
    Clear();
    // The list still points to forms of the former tree, which must not carry over into the new
    // one; the rows made below fill it again.
    KorektaFormulList.clear();
    if (Rozliczenie)
        TKorektaFormulListBoxItem::CreateFormulCollectionsByObject(this, Rozliczenie->FormulCollections(),
                                                                   nullptr);
    EndUpdate();
    // Needed for an empty tree: without rows no CheckChange runs, and the button would keep its
    // former state.
    if (FOwnerForm) FOwnerForm->UpdatePostButton();
}

std::vector<TPITFormul*> TKorektaFormulListBox::RowFormuls() const {
    std::vector<TPITFormul*> result;
    for (TListBoxItemInternal* i : GlobalItems())
        if (auto* row = dynamic_cast<TKorektaFormulListBoxItem*>(i); row && row->PITFormul())
            result.push_back(row->PITFormul());
    return result;
}

// ----- dialog -----

bool TTworzKorekteForm::IsModifiedSentFormul(TPITFormul* Formul, bool TrimRef) {
    // With TrimRef a reference made only of spaces counts as not filed. All three conditions must
    // hold, so once MakeKorekta has blanked the reference the form no longer matches.
    const QString ref = TrimRef ? Formul->GeteDekNrRef().trimmed() : Formul->GeteDekNrRef();
    return Formul->EditAfterSendTimeStamp().IsEmpty() && !ref.isEmpty() && Formul->IsModified();
}

TTworzKorekteForm::TTworzKorekteForm(QObject* AOwner, bool CheckModified)
    : TFormInternal(AOwner), FMainForm(TMainFormInternal::FindMainFormByOwner(AOwner)),
      FCheckModified(CheckModified) {
    using namespace tworz_korekte_form;
    setWindowTitle(QStringLiteral("Tworzenie korekty rozliczenia"));
    setMinimumSize(400, 200);
    resize(460, 320);
    if (TRozliczenie* r = RozliczenieOf(FMainForm)) r->SetAllFormulToPrint();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    FHeadingBand = new QWidget(this);
    auto* band = new QHBoxLayout(FHeadingBand);
    band->setContentsMargins(8, 1, 8, 1);
    FWarningImage = new QLabel(FHeadingBand);
    if (KitIcons().Warning)
        FWarningImage->setPixmap(QPixmap::fromImage(*KitIcons().Warning)
                                     .scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FWarningImage->setVisible(CheckModified);
    band->addWidget(FWarningImage);
    FHeading = new QLabel(
        CheckModified
            ? QString::fromUtf8(cHeadingModified).replace(QLatin1String("\r\n"), QLatin1String("\n"))
            : QString::fromUtf8(cHeading),
        FHeadingBand);
    FHeading->setWordWrap(true);
    band->addWidget(FHeading, 1);
    // 32 high for one line; a taller heading makes the band its height plus 2.
    FHeadingBand->setMinimumHeight(32);
    root->addWidget(FHeadingBand);

    FListBox = new TKorektaFormulListBox(this, this);
    root->addWidget(FListBox, 1);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(8, 6, 8, 8);
    footer->addStretch(1);
    FPostButton = new QPushButton(
        CheckModified ? QStringLiteral("Usuń dane e-wysyłki") : QStringLiteral("Utwórz korektę"), this);
    FPostButton->setIcon(QIcon(QPixmap::fromImage(CheckModified && KitIcons().Delete ? *KitIcons().Delete
                                                  : KitIcons().Checked               ? *KitIcons().Checked
                                                                                     : QImage())));
    FPostButton->setDefault(true);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    if (KitIcons().Exit) FCancelButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Exit)));
    footer->addWidget(FPostButton);
    footer->addWidget(FCancelButton);
    root->addLayout(footer);
    connect(FPostButton, &QPushButton::clicked, this, [this] { PostClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });

    // Must come after the widgets are built: each row made calls UpdatePostButton, which needs
    // FListBox and FPostButton in place.
    FListBox->GenerateTree(RozliczenieOf(FMainForm));
}

void TTworzKorekteForm::UpdatePostButton() {
    // While the lock is set the button keeps its state, so whoever clears the lock has to call
    // this again.
    if (FLockUpdatePostButton || !FPostButton) return;
    FPostButton->setEnabled(!FListBox->KorektaFormulList.empty());
}

void TTworzKorekteForm::keyPressEvent(QKeyEvent* Event) {
    // Enter confirms, also with nothing chosen; Escape cancels.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        PostClick();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

void TTworzKorekteForm::PostClick() {
    std::vector<TPITFormul*> chosen;
    // Walking the rows instead of KorektaFormulList gives the forms in row order, whatever order
    // the boxes were ticked in.
    for (TPITFormul* f : FListBox->RowFormuls())
        if (std::find(FListBox->KorektaFormulList.begin(), FListBox->KorektaFormulList.end(), f) !=
            FListBox->KorektaFormulList.end())
            chosen.push_back(f);
    if (!chosen.empty()) {
        // Warns when some rows were left out: 2 of 3 ticked shows the message, 3 of 3 does not.
        // Its result is not read, so the work goes on afterwards.
        if (int(chosen.size()) < int(FListBox->RowFormuls().size()))
            TMessageBoxForm::Show(
                this, windowTitle(),
                QStringLiteral("Uwaga! Zmiana na jednym zeznaniu może wpłynąć na pozostałe zeznania."),
                KitIcons().Warning,
                {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
        bool removed = false;
        // The call stands left of || so that it runs for each form; the other way round, a first
        // true would skip the forms after it.
        for (TPITFormul* f : chosen)
            removed = MakeKorekta(f, !FCheckModified) || removed;
        // MakeKorekta switches undo saving off while it works, so three corrected forms give one
        // undo state, saved here.
        if (TRozliczenie* r = chosen.front()->Rozliczenie()) r->SaveUndoRedoState(false, QString());
        // Receipts left with the first filing leave the tree and the page views before the controls update.
        if (removed && FMainForm) FMainForm->FormulTreeUpdate();
        if (FMainForm && FMainForm->RozliczenieCore()) FMainForm->RozliczenieCore()->UpdateControls();
    }
    // Reached with nothing chosen as well: Enter then closes the dialog without touching a form,
    // and ShowFormModal returns true.
    FPost = true;
    accept();
}

bool TTworzKorekteForm::MakeKorekta(TPITFormul* Formul, bool Mark) {
    TRozliczenie* r = Formul ? Formul->Rozliczenie() : nullptr;
    if (!r) return false;
    // No undo state of a half-made correction: the caller saves the finished one.
    const bool saving = r->UndoRedoSaveEnabled();
    r->SetUndoRedoSaveEnabled(false);
    if (Mark) Formul->SetIsKorekta(true);
    // The receipt of the filing being corrected stays with that filing; the window lets go of the receipt
    // annexes going with it as they go.
    const bool removed = Formul->KeepReceipts();
    // The reference and the UPO data are blanked only after KeepReceipts, so they are still on the
    // form while the first receipt is being put aside.
    Formul->SeteDekNrRef(QString());
    Formul->SetUPOData(QString());
    Formul->EditAfterSendTimeStamp().SetTimeStamp();
    // Goes back to the value found, not to true, so a caller that had switched saving off keeps it
    // off.
    r->SetUndoRedoSaveEnabled(saving);
    return removed;
}

bool TTworzKorekteForm::ShowFormModal(QObject* AOwner, bool CheckModified) {
    TMainFormInternal* main = TMainFormInternal::FindMainFormByOwner(AOwner);
    TRozliczenie* r = tworz_korekte_form::RozliczenieOf(main);
    if (CheckModified) {
        // True without a dialog tells the caller to go on: there is no settlement here, or, below,
        // no form in it that was changed after filing.
        if (!r) return true;
        const auto& all = r->AllPITFormulList();
        if (std::none_of(all.begin(), all.end(), [](TPITFormul* f) { return IsModifiedSentFormul(f, true); }))
            return true;
    }
    TTworzKorekteForm dialog(AOwner, CheckModified);
    dialog.exec();
    // False after Anuluj or Escape, since only PostClick sets the flag.
    return dialog.Post();
}
