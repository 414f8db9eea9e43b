/*
 * Builds small modal question windows on one shared frame and hands back the pressed answer as an
 * enum. The base class lays out the icon, the line and the button strip; each derived constructor
 * adds its text and its buttons, whose click handlers store the result before the window closes. A
 * window closed without such a handler keeps the initial value of its result field. The Show
 * functions at the end commit the answer being typed, run the window on the stack and read its
 * result before it is destroyed.
 */
#include "assistant/ui/asystent_dialog_forms.h"

#include "assistant/ui/asystent.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h" // FillPanel
#include "ui/controls/ucomponents.h"
#include "ui/main/main_form.h"
#include "ui/main/main_form_windows.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace asystent_dialog_forms {

// Falls back to ApplicationTitle() while the core or its settings module does not exist, so a
// window can be captioned that early too.
QString Caption() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : ApplicationTitle();
}

constexpr int cPadding = 8, cImageSize = 36;

// Plain text format keeps characters such as < in the text from being read as markup. The label
// belongs to Parent and gets no geometry here; the caller sets it.
QLabel* BoldCentredText(QWidget* Parent, const QString& Text) {
    auto* l = new QLabel(Text, Parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Whatever is being typed into an answer of Owner's assistant is written before the question shows.
void CommitFocusedAnswer(QObject* Owner) {
    // Without a main form for Owner, or without an assistant on it, there is nothing to commit and
    // the call does nothing.
    uMainForm::TMainForm* main = uMainForm::TMainForm::FindMainFormByOwner(Owner);
    if (uAsystent::TAsystent* a = main ? uAsystent::TAsystent::Of(main) : nullptr) a->KillFocusControl();
}

// Set while the delete question is up.
bool gDeleteDialogShown = false;

} // namespace asystent_dialog_forms

// Creates the panels first and sizes the window last, because the layout is computed from the
// final client size. Derived constructors rely on finished geometry when they call TextRect() and
// on LayoutUp() as the parent of their text.
TAsystentQuestionForm::TAsystentQuestionForm(QObject* AOwner, int ClientWidth, int ClientHeight)
    : TFormInternal(AOwner), FOwner(AOwner) {
    using namespace asystent_dialog_forms;
    // A fixed single border without the title bar's buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowTitle(Caption());
    FLayoutUp = new QWidget(this);
    FLayoutUp->setObjectName(QStringLiteral("LayoutUp"));
    FillPanel(FLayoutUp, 0xFFFFFFFF);
    FLine = new QWidget(this);
    FillPanel(FLine, 0xFFD3D3D3);
    FLayoutDown = new QWidget(this);
    FLayoutDown->setObjectName(QStringLiteral("LayoutDown"));
    FImage = new QLabel(FLayoutUp);
    FImage->setObjectName(QStringLiteral("Image"));
    FImage->setAlignment(Qt::AlignCenter);
    // Without a usable question image the label stays empty, yet the text keeps its indent.
    if (const QImage* q = KitIcons().Question; q && !q->isNull())
        FImage->setPixmap(QPixmap::fromImage(q->copy()));
    setFixedSize(ClientWidth, ClientHeight);
    // A hidden widget gets its resize event only when it is shown, so the explicit call is what
    // gives the panels their geometry during construction.
    Realign();
}

// Compares the exact caption, with the first match winning; null when no button carries it.
QPushButton* TAsystentQuestionForm::ButtonByText(const QString& Text) const {
    for (QPushButton* b : FButtons)
        if (b->text() == Text) return b;
    return nullptr;
}

// The order of calls fixes both the place from left to right and the index in Buttons(), which
// derived classes use to find their buttons. Click may be null for a button that only closes.
QPushButton* TAsystentQuestionForm::AddButton(const QString& Text, bool Bold, std::function<void()> Click,
                                              int Width) {
    auto* b = new QPushButton(Text, FLayoutDown);
    b->setFocusPolicy(Qt::StrongFocus);
    // Keeps Enter pressed elsewhere in the dialog from triggering a button that does not have the
    // focus.
    b->setAutoDefault(false);
    b->setFixedSize(Width, ButtonHeight);
    if (Bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    // Click is captured by value because it runs long after AddButton has returned. It must store
    // the answer before close(), since closing ends the modal loop and the caller then reads the
    // result.
    connect(b, &QPushButton::clicked, this, [this, Click] {
        if (Click) Click();
        close();
    });
    if (!FButtons.empty()) setTabOrder(FButtons.back(), b);
    FButtons.push_back(b);
    Realign();
    return b;
}

// Depends on the current size of the upper panel, so it is valid only after Realign(). For a 331 x
// 110 window the panel is 110 - 35 - 1 = 74 high, which gives x 52, y 8, width 331 - 52 - 8 = 271
// and height 74 - 16 = 58.
QRect TAsystentQuestionForm::TextRect() const {
    using namespace asystent_dialog_forms;
    const int x = cPadding + cImageSize + cPadding;
    return QRect(x, cPadding, std::max(1, FLayoutUp->width() - x - cPadding),
                 std::max(1, FLayoutUp->height() - 2 * cPadding));
}

// Places the buttons from the right edge backwards, 6 pixels apart. With a width of 331 and
// buttons of 80, 80 and 130, the last lands at 323 - 130 = 193, the middle one at 187 - 80 = 107
// and the first at 101 - 80 = 21.
void TAsystentQuestionForm::Realign() {
    using namespace asystent_dialog_forms;
    const int w = width(), h = height();
    FLayoutDown->setGeometry(0, h - ButtonsHeight, w, ButtonsHeight);
    FLine->setGeometry(0, h - ButtonsHeight - 1, w, 1);
    FLayoutUp->setGeometry(0, 0, w, h - ButtonsHeight - 1);
    FImage->setGeometry(cPadding, (FLayoutUp->height() - cImageSize) / 2, cImageSize, cImageSize);
    int right = w - cPadding;
    // The test happens before the decrement, so the unsigned index ends cleanly at 0 and an empty
    // list skips the loop.
    for (size_t i = FButtons.size(); i-- > 0;) {
        QPushButton* b = FButtons[i];
        right -= b->width();
        b->move(right, (ButtonsHeight - ButtonHeight) / 2);
        right -= 6;
    }
}

void TAsystentQuestionForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    Realign();
}

// Blocks until the window is closed. With no visible owner window the move is skipped and the
// placement is left to the default.
void TAsystentQuestionForm::ShowModalCentred() {
    if (QWidget* owner = FindFormByOwner(FOwner); owner && owner->isVisible())
        move(owner->geometry().center() - QPoint(width() / 2, height() / 2));
    exec();
}

TAsystentItemAcceptCancelDialog::TAsystentItemAcceptCancelDialog(QObject* AOwner)
    : TAsystentQuestionForm(AOwner, 331, 110) {
    FText = asystent_dialog_forms::BoldCentredText(LayoutUp(),
                                                   QStringLiteral("Co zrobić ze zmienionymi danymi?"));
    FText->setGeometry(TextRect());
    AddButton(QStringLiteral("Akceptuj"), true,
              [this] { FAsystentItemAcceptCancelDialogResult = aiacdAccept; });
    AddButton(QStringLiteral("Anuluj"), false,
              [this] { FAsystentItemAcceptCancelDialogResult = aiacdCancel; });
    // This caption is longer than the others, hence 130 instead of the standard 80.
    AddButton(
        QStringLiteral("Wróć do edycji"), false,
        [this] { FAsystentItemAcceptCancelDialogResult = aiacdBack; }, 130);
    Buttons()[0]->setFocus();
}

// The delete button must be added first and the cancel button second: DeleteButton() and
// CancelButton() take them by index 0 and 1.
TAsystentItemDeleteDialog::TAsystentItemDeleteDialog(QObject* AOwner)
    : TAsystentQuestionForm(AOwner, 350, 106) {
    FText = asystent_dialog_forms::BoldCentredText(LayoutUp(),
                                                   QStringLiteral("Czy na pewno usunąć wybrany element?"));
    FText->setGeometry(TextRect());
    AddButton(QStringLiteral("Usuń"), false, [this] { FAsystentItemDeleteDialogResult = aiddAccept; });
    // No handler is needed, as the result already starts as aiddCancel.
    AddButton(QStringLiteral("Anuluj"), false, nullptr);
    for (QPushButton* b : Buttons())
        b->installEventFilter(this);
}

void TAsystentItemDeleteDialog::showEvent(QShowEvent* Event) {
    TAsystentQuestionForm::showEvent(Event);
    // Puts the focus on the harmless answer, so a reflex key press does not delete. Only the first
    // showing does this; a later one leaves the focus where it was.
    if (FFirstActive) {
        FFirstActive = false;
        CancelButton()->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Left and right follow the places of the two buttons on screen. Escape goes through a real click
// on the cancel button, so it closes the window the same way as the mouse does.
bool TAsystentItemDeleteDialog::KeyDown(int Key) {
    switch (Key) {
    case Qt::Key_Escape:
        CancelButton()->click();
        return true;
    case Qt::Key_Left:
        DeleteButton()->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Right:
        CancelButton()->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void TAsystentItemDeleteDialog::keyPressEvent(QKeyEvent* Event) {
    if (KeyDown(Event->key())) return;
    TAsystentQuestionForm::keyPressEvent(Event);
}

bool TAsystentItemDeleteDialog::eventFilter(QObject* Watched, QEvent* Event) {
    // The buttons see the keys first: the arrows and Escape are the window's.
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Arrow keys can arrive with the keypad flag set, so that flag is ignored; with another
        // modifier the key goes on to the button.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && KeyDown(key->key())) return true;
    }
    return TAsystentQuestionForm::eventFilter(Watched, Event);
}

TCreateSkalaRyczaltDialog::TCreateSkalaRyczaltDialog(QObject* AOwner)
    : TAsystentQuestionForm(AOwner, 380, 145) {
    const QRect r = TextRect();
    auto* text = new QLabel(QStringLiteral("Wybierz rodzaj formularza do utworzenia"), LayoutUp());
    text->setGeometry(r.x(), r.y(), r.width(), 20);
    FSkalaRadioButton = new QRadioButton(QStringLiteral("Skala (PIT-36/37)"), LayoutUp());
    FSkalaRadioButton->setObjectName(QStringLiteral("SkalaRadioButton"));
    FSkalaRadioButton->setGeometry(r.x() + 10, r.y() + 30, r.width() - 10, 22);
    FRyczaltRadioButton = new QRadioButton(QStringLiteral("Ryczałt (PIT-28)"), LayoutUp());
    FRyczaltRadioButton->setObjectName(QStringLiteral("RyczaltRadioButton"));
    FRyczaltRadioButton->setGeometry(r.x() + 10, r.y() + 56, r.width() - 10, 22);
    auto* group = new QButtonGroup(this);
    group->addButton(FSkalaRadioButton);
    group->addButton(FRyczaltRadioButton);
    // The order matters here too: CreateButton() is index 1, so UpdateCreateButton() may run only
    // after both buttons exist.
    AddButton(QStringLiteral("Anuluj"), false, nullptr);
    AddButton(QStringLiteral("Utwórz"), false, [this] {
        if (FSkalaRadioButton->isChecked())
            FCreateSkalaRyczaltDialogResult = csrdrSkala;
        else if (FRyczaltRadioButton->isChecked())
            FCreateSkalaRyczaltDialogResult = csrdrRyczalt;
    });
    connect(FSkalaRadioButton, &QRadioButton::toggled, this, [this] { UpdateCreateButton(); });
    connect(FRyczaltRadioButton, &QRadioButton::toggled, this, [this] { UpdateCreateButton(); });
    // Neither choice is preselected, so the create button starts disabled and a click on it cannot
    // leave the result at csrdrCancel.
    UpdateCreateButton();
    FSkalaRadioButton->setFocus();
}

void TCreateSkalaRyczaltDialog::UpdateCreateButton() {
    CreateButton()->setEnabled(FSkalaRadioButton->isChecked() || FRyczaltRadioButton->isChecked());
}

TPIT40A10ADialog::TPIT40A10ADialog(QObject* AOwner) : TAsystentQuestionForm(AOwner, 469, 121) {
    FText = new QLabel(LayoutUp());
    FText->setTextFormat(Qt::RichText);
    FText->setText(
        QStringLiteral("Określ czym jest ten formularz:<br><b>PIT-40A</b> - Rocznym obliczeniem podatku "
                       "przez organ rentowy<br><b>PIT-11A</b> - Informacją o dochodach uzyskanych od "
                       "organu rentowego"));
    FText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FText->setWordWrap(true);
    FText->setGeometry(TextRect());
    AddButton(QStringLiteral("PIT-40A"), true, [this] { FPIT40A10ADialogResult = uPIT40A10ADialog_PIT40A; });
    AddButton(QStringLiteral("PIT-11A"), true, [this] { FPIT40A10ADialogResult = uPIT40A10ADialog_PIT11A; });
    AddButton(QStringLiteral("Anuluj"), false, nullptr);
    Buttons()[0]->setFocus();
}

// Escape closes without touching the result, which stays uPIT40A10ADialog_Cancel.
void TPIT40A10ADialog::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TAsystentQuestionForm::keyPressEvent(Event);
}

TPIT40A10ADialogResult TPIT40A10ADialog::ShowDialog(QObject* AOwner) {
    TPIT40A10ADialog dialog(AOwner);
    dialog.ShowModalCentred();
    return dialog.Result();
}

void TPIT40A10ADialog::RegisterWindow() {
    // The registry deals in plain integers, so the enum is cast; the string argument is not used
    // by this window.
    RegisterMainFormWindow(uMainFormWindows::cPIT40A10ADialog, [](QWidget* Owner, const QString&) {
        return int(TPIT40A10ADialog::ShowDialog(Owner));
    });
}

TAsystentItemAcceptCancelDialogResult ShowAsystentItemAcceptCancelDialog(QObject* Owner) {
    asystent_dialog_forms::CommitFocusedAnswer(Owner);
    TAsystentItemAcceptCancelDialog dialog(Owner);
    dialog.ShowModalCentred();
    return dialog.Result();
}

TAsystentItemDeleteDialogResult ShowAsystentItemDeleteDialog(QObject* Owner) {
    using namespace asystent_dialog_forms;
    // The flag is shared by the whole process, so a question open over one main window also turns
    // down a request from another.
    if (gDeleteDialogShown) return aiddCancel;
    gDeleteDialogShown = true;
    // Declared before the dialog and therefore destroyed after it, on an exception as well. The
    // flag is already up while the focused answer is committed, so a delete request raised by that
    // commit is answered with aiddCancel.
    struct TClear {
        ~TClear() { gDeleteDialogShown = false; }
    } clear;
    CommitFocusedAnswer(Owner);
    TAsystentItemDeleteDialog dialog(Owner);
    dialog.ShowModalCentred();
    return dialog.Result();
}

TCreateSkalaRyczaltDialogResult ShowSkalaRyczaltCreateDialog(QObject* Owner) {
    asystent_dialog_forms::CommitFocusedAnswer(Owner);
    TCreateSkalaRyczaltDialog dialog(Owner);
    dialog.ShowModalCentred();
    return dialog.Result();
}
