/*
 * Shows notes in a modal popup that works in one of two modes: collapsible panels for a form and
 * its boxes, or one plain memo whose text goes back to the caller. In panel mode BuildPanels
 * creates the panels, ExpandPanel keeps at most one open, and WriteAll copies the texts into the
 * transfer objects. FPostClose links saving and closing: WriteAll sets it, closeEvent then asks
 * nothing, and ShowNoteTooltip reads it as the result. The panels hold raw pointers to the form
 * and its items, so these have to stay alive until the popup closes.
 */
#include "ui/formview/formul_tooltip_note_form.h"

#include "ui/controls/expander_flat_button.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/field_tools_helpers.h"
#include "ui/formview/formul_control.h"
#include "ui/formview/popup_busy_guard.h"

#include "app/rozliczenie_core.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"
#include "transfer/data_transfer_intf.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace formul_tooltip_note_form_cpp {
// Taken by ShowNoteTooltip alone; ShowFormModal neither checks nor sets it.
bool gSingleBusy = false;
// The popup lives on the stack of ShowNoteTooltip or ShowFormModal, so this is set just before
// exec() and cleared right after it.
QPointer<TFormulTooltipNoteForm> gCurrent;
// Pixel height of a header button, and so of a collapsed panel; an open panel gets at least three
// times as much, 75.
constexpr int cHeader = 25;
} // namespace formul_tooltip_note_form_cpp

// The panel starts without a parent and gets one when BuildPanels adds it to the layout of FBox.
TNoteExpander::TNoteExpander(TFormulTooltipNoteForm* Form, const QString& Caption, const QString& Text)
    : QWidget(nullptr), FForm(Form) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    FExpandButton = new TExpanderFlatButton(this);
    FExpandButton->setFixedHeight(formul_tooltip_note_form_cpp::cHeader);
    FExpandButton->SetText(Caption);
    // Folding concerns this panel alone, but opening goes through the form, which folds the other
    // panels first.
    FExpandButton->OnClick = [this](QObject*) {
        if (FIsExpanded)
            SetIsExpanded(false);
        else
            FForm->ExpandPanel(this);
        FMemo->setFocus();
    };
    FContent = new QWidget(this);
    auto* cl = new QVBoxLayout(FContent);
    cl->setContentsMargins(2, 2, 2, 2);
    FMemo = new QPlainTextEdit(FContent);
    FMemo->setPlainText(Text);
    cl->addWidget(FMemo);
    l->addWidget(FExpandButton);
    l->addWidget(FContent, 1);
    // FIsExpanded starts as true, so this call gets past the early return and really hides the
    // content and fixes the height.
    SetIsExpanded(false);
    MarkSaved();
}

void TNoteExpander::MarkSaved() {
    // The text is read back from the memo instead of being taken from the constructor's argument,
    // because the editor may normalise line ends; comparing with the raw text could report a
    // change nobody made.
    FSavedContent = FMemo->toPlainText();
}

bool TNoteExpander::IsModified() const {
    return FMemo->toPlainText() != FSavedContent;
}

void TNoteExpander::SetIsExpanded(bool Value) {
    if (Value == FIsExpanded) return;
    FIsExpanded = Value;
    FContent->setVisible(Value);
    FExpandButton->SetExpanded(Value);
    setSizePolicy(QSizePolicy::Preferred, Value ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // setFixedHeight sets both the minimum and the maximum, so opening has to replace both limits
    // or the panel would stay at header height.
    if (!Value)
        setFixedHeight(formul_tooltip_note_form_cpp::cHeader);
    else
        setMinimumHeight(formul_tooltip_note_form_cpp::cHeader * 3), setMaximumHeight(QWIDGETSIZE_MAX);
}

TFormulTooltipNoteForm* TFormulTooltipNoteForm::Current() {
    return formul_tooltip_note_form_cpp::gCurrent;
}

TFormulTooltipNoteForm::TFormulTooltipNoteForm(QObject* AOwner) : TFormInternal(AOwner) {
    setWindowTitle(QStringLiteral("Notatki"));
    resize(482, 395);
    setMinimumSize(300, 100);
    auto* l = new QVBoxLayout(this);
    FScroll = new QScrollArea(this);
    FScroll->setWidgetResizable(true);
    FBox = new QWidget;
    FBoxLayout = new QVBoxLayout(FBox);
    FBoxLayout->setContentsMargins(0, 0, 0, 0);
    FBoxLayout->setSpacing(0);
    FMemo = new QPlainTextEdit(FBox);
    // Stays hidden in panel mode; ShowNoteTooltip makes it visible for the single text.
    FMemo->setVisible(false);
    FBoxLayout->addWidget(FMemo, 1);
    FScroll->setWidget(FBox);
    l->addWidget(FScroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    FZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    if (const QImage* i = KitIcons().Checked) FZapisz->setIcon(QPixmap::fromImage(*i));
    FAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    // Without auto-default a focused button does not take Enter itself, and the key goes on to
    // keyPressEvent.
    for (QPushButton* b : {FZapisz, FAnuluj})
        b->setAutoDefault(false), bottom->addWidget(b);
    l->addLayout(bottom);
    QObject::connect(FZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    QObject::connect(FAnuluj, &QPushButton::clicked, this, [this] { close(); });
}

TFormulTooltipNoteForm::~TFormulTooltipNoteForm() = default;

void TFormulTooltipNoteForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // Centres the popup over its owner: with the owner's centre at (500, 400) and a size of 482 x
    // 395 the corner goes to (259, 203).
    if (QWidget* owner = FindFormByOwner(parent()); owner && owner != this && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    if (FMemo->isVisible()) FMemo->setFocus();
    for (TNoteExpander* p : FExpanderList)
        if (p->IsExpanded()) p->Memo()->setFocus();
}

bool TFormulTooltipNoteForm::ShowNoteTooltip(QObject* MainForm, QObject*, QString& Note) {
    TPopupBusyGuard busy(formul_tooltip_note_form_cpp::gSingleBusy);
    if (!busy.Taken()) return false;
    TFormulTooltipNoteForm f(MainForm);
    f.FMemo->setVisible(true);
    f.FMemo->setPlainText(Note);
    formul_tooltip_note_form_cpp::gCurrent = &f;
    f.exec();
    formul_tooltip_note_form_cpp::gCurrent = nullptr;
    // Note changes only after a save. In this mode there are no panels, so WriteAll writes nothing
    // and just sets FPostClose.
    if (f.FPostClose) Note = f.FMemo->toPlainText();
    return f.FPostClose;
}

void TFormulTooltipNoteForm::ShowFormModal(QObject* MainForm, TPITFormul* PITFormul,
                                           const QString& UserSymbol) {
    if (!PITFormul) return;
    TFormulTooltipNoteForm f(MainForm);
    f.FPITFormul = PITFormul;
    f.FUserSymbol = UserSymbol;
    f.BuildPanels();
    formul_tooltip_note_form_cpp::gCurrent = &f;
    f.exec();
    formul_tooltip_note_form_cpp::gCurrent = nullptr;
}

bool TFormulTooltipNoteForm::ShowForMainForm(TMainFormInternal* MainForm) {
    TRozliczenieCore* core = MainForm ? MainForm->RozliczenieCore() : nullptr;
    if (!core || !core->Rozliczenie()) return false;
    auto* control = dynamic_cast<TFormulControl*>(core->FocusedControl());
    TPITFormul* formul = control ? control->PITFormul() : nullptr;
    QString symbol;
    // Without a transfer item the symbol stays empty, and BuildPanels then opens the form's own
    // note.
    if (formul && control->DataTransferItem())
        symbol = TFormulControl::GetFieldUserSymbol(formul, control->DataTransferItem());
    if (!formul) {
        IWidokStronFormularzy* view = core->ActiveWidokStronFormularzy();
        formul = view ? view->GetFormul() : nullptr;
        // The form now comes from the active view and not from the focused control, so the focus
        // is not handed back to that control at the end.
        control = nullptr;
    }
    if (!formul) return false;
    ShowFormModal(MainForm, formul, symbol);
    core->UpdateControls();
    if (control) control->SetFocus();
    return true;
}

void TFormulTooltipNoteForm::BuildPanels() {
    // Painting is off while the panels are replaced; each way out of this method has to turn it on
    // again.
    setUpdatesEnabled(false);
    // Deleting a widget also takes it out of its layout, so the panels can be rebuilt on the same
    // FBoxLayout.
    for (TNoteExpander* p : FExpanderList)
        delete p;
    FExpanderList.clear();
    IDataTransferForm* form = FPITFormul ? FPITFormul->DataTransferForm() : nullptr;
    if (!form) {
        setUpdatesEnabled(true);
        return;
    }
    // The form's own panel is always made and comes first, so the list is not empty when front()
    // is called below.
    auto* formPanel = new TNoteExpander(this, QStringLiteral("Notatka do formularza"), form->GetNote());
    formPanel->FDataTransferForm = form;
    FExpanderList.push_back(formPanel);
    for (int i = 0; i < form->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = form->GetItem(i);
        if (!item) continue;
        const QString label = TFormulControl::GetFieldUserSymbol(FPITFormul, item.Get());
        const QString note = item->GetNote();
        // A box with a blank note gets a panel only if it is the one asked for. With FUserSymbol
        // "10" and no notes at all, the list holds the form's panel and the one for box 10.
        if (note.trimmed().isEmpty() && (label.isEmpty() || label != FUserSymbol)) continue;
        auto* p = new TNoteExpander(this, QStringLiteral("Notatka do pola ") + label, note);
        p->Label = label;
        // Only the raw pointer is kept, while the counted reference ends with this pass of the
        // loop; the form has to keep the item alive.
        p->FDataTransferItem = item.Get();
        FExpanderList.push_back(p);
    }
    for (TNoteExpander* p : FExpanderList)
        FBoxLayout->addWidget(p);
    TNoteExpander* open = FExpanderList.front();
    if (!FUserSymbol.isEmpty())
        for (TNoteExpander* p : FExpanderList)
            if (p->FDataTransferItem && p->Label == FUserSymbol) open = p;
    ExpandPanel(open);
    setUpdatesEnabled(true);
}

// A null Panel folds everything and opens nothing.
void TFormulTooltipNoteForm::ExpandPanel(TNoteExpander* Panel) {
    for (TNoteExpander* p : FExpanderList)
        if (p != Panel) p->SetIsExpanded(false);
    if (!Panel) return;
    Panel->SetIsExpanded(true);
    Panel->Memo()->setFocus();
    FScroll->ensureWidgetVisible(Panel, 0, 0);
}

void TFormulTooltipNoteForm::Zapisz() {
    // WriteAll has to run before close(), since it sets the flag that lets closeEvent pass without
    // a question.
    WriteAll();
    close();
}

void TFormulTooltipNoteForm::WriteAll() {
    bool changed = false;
    for (TNoteExpander* p : FExpanderList) {
        // Checked before MarkSaved below, which makes the panel count as unmodified. All texts are
        // written back, but an undo state is saved only if at least one differed.
        changed = changed || p->IsModified();
        const QString text = p->Memo()->toPlainText();
        if (p->FDataTransferForm)
            p->FDataTransferForm->SetNote(text);
        else if (p->FDataTransferItem)
            p->FDataTransferItem->SetNote(text);
        p->MarkSaved();
    }
    if (changed && FPITFormul)
        if (TRozliczenie* r = FPITFormul->Rozliczenie()) r->SaveUndoRedoState(false, QString());
    FPostClose = true;
}

void TFormulTooltipNoteForm::closeEvent(QCloseEvent* Event) {
    bool modified = false;
    for (TNoteExpander* p : FExpanderList)
        modified = modified || p->IsModified();
    // Anuluj, Escape and the window's close button all arrive here; unchanged or already saved
    // notes close without a question.
    if (FPostClose || !modified) {
        TFormInternal::closeEvent(Event);
        return;
    }
    const QString r = TMessageBoxForm::Show(
        this, FieldToolsTitle(), QStringLiteral("Czy zapisać wprowadzone zmiany?"), KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Tak"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, true, true)});
    if (r == QStringLiteral("Tak")) {
        WriteAll(); // a close() from inside closeEvent would do nothing
        TFormInternal::closeEvent(Event);
    } else if (r == QStringLiteral("Nie")) {
        TFormInternal::closeEvent(Event);
    } else {
        // Any answer other than "Tak" or "Nie" keeps the popup open with the edits intact.
        Event->ignore();
    }
}

void TFormulTooltipNoteForm::keyPressEvent(QKeyEvent* Event) {
    // A focused memo uses a plain Enter for a new line, so this is reached when the focus is
    // elsewhere.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        Zapisz();
        return;
    }
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

QString TFormulTooltipNoteForm::MakeHTML(const QString& Note, const QString& UserSymbol) {
    if (Note.trimmed().isEmpty()) return {};
    // Escaping comes first, as it would otherwise also escape the break tags put in below. The CR
    // LF pairs are replaced before single line feeds so that no carriage return is left over.
    QString body = Note.toHtmlEscaped();
    body.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    body.replace(u'\n', QStringLiteral("<br>"));
    return QStringLiteral(
               "<table bgcolor=\"gray\" width=\"100%\"><tr><td colspan=\"3\" bgcolor=\"#f0f0f0\"><b>Poz. ") +
           UserSymbol.toHtmlEscaped() +
           QStringLiteral(" - notatka<br></td></tr><tr><td bgcolor=\"#ffffff\">") + body +
           QStringLiteral("</td></tr></table>");
}
