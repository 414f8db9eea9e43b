/*
 * Builds the settings dialog in code, fills it from the settings module and writes it back on
 * request. The constructor creates the tabs, connects the dependent check boxes, loads the values
 * and then starts watching the application's key presses. SaveClick copies the controls into the
 * module and closes; each way of closing runs through done and FormClose, which cancels the edits
 * unless SaveClick has set FPost. A counted lock can cover the dialog while work is going on.
 */
#include "ui/controls/settings_form.h"

#include "ui/controls/flat_buttons.h"
#include "ui/controls/flat_menu.h"
#include "ui/controls/history_field_frame.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/internet_settings_form.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/field_history.h"
#include "app/settings_module.h"
#include "app/utils/controls_host.h"
#include "app/utils/font_style.h"
#include "app/utils/utils.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace settings_form {

uComponents::TCheckBox* Check(QWidget* Parent, QLayout* Layout, const QString& Text) {
    auto* c = new uComponents::TCheckBox(Parent);
    c->setText(Text);
    c->SetAutoSize(true);
    Layout->addWidget(c);
    return c;
}

uComponents::TRadioButton* Radio(QWidget* Parent, QLayout* Layout, const QString& Text) {
    auto* r = new uComponents::TRadioButton(Parent);
    r->setText(Text);
    Layout->addWidget(r);
    return r;
}

QLabel* Caption(QWidget* Parent, QLayout* Layout, const QString& Text, bool Bold = true) {
    auto* l = new QLabel(Text, Parent);
    if (Bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Layout->addWidget(l);
    return l;
}

// Bold chooses the letter's look: bold when true, italic when false. A click only flips the
// checked state; SaveClick reads it later through IsChecked.
TFontButtonMenu* FontToggle(QWidget* Parent, const QString& Text, bool Bold, const QString& Hint) {
    auto* b = new TFontButtonMenu(Parent);
    b->SetText(Text);
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(Bold);
    f.setItalic(!Bold);
    if (b->Caption()) b->Caption()->setFont(f);
    b->setToolTip(Hint);
    b->setFixedSize(25, 25);
    b->OnClick = [b](QObject*) { b->SetIsChecked(!b->IsChecked()); };
    return b;
}

// Asks isHidden() and not isVisible(), because the constructor calls this before the dialog is
// shown: at that point no child is visible, but only those hidden on purpose count as hidden. A
// null or hidden panel adds 0.
int PanelHeight(QWidget* W) {
    if (!W || W->isHidden()) return 0;
    const QMargins m = W->contentsMargins();
    return int(std::lround(W->sizeHint().height() + m.top() + m.bottom()));
}

} // namespace settings_form
using namespace settings_form;

TSettingsForm::TSettingsForm(QObject* AOwner) : TFormInternal(AOwner) {
    FMainForm = TMainFormInternal::FindMainFormByOwner(AOwner);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    FillPanel(this, 0xFFFFFFFF);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    TabControl2 = new QTabWidget(this);
    v->addWidget(TabControl2, 1);
    // Gives each page a vertical box layout. The casts to QVBoxLayout further down rely on that.
    const auto tab = [this](const QString& Text) {
        auto* w = new QWidget(TabControl2);
        TabControl2->addTab(w, Text);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(10, 10, 10, 10);
        return w;
    };
    tiOgolne = tab(QStringLiteral("Ogólne"));
    tiBazaDanych = tab(QStringLiteral("Baza danych"));
    tiInternet = tab(QStringLiteral("Internet"));
    tiSlowniki = tab(QStringLiteral("Słowniki"));
    tiFolderWymiany = tab(QStringLiteral("Folder wymiany plików"));
    tiEdycjaPol = tab(QStringLiteral("Edycja pól"));

    // Ogólne: the general panel and the print panel.
    GeneralPanel = new QWidget(tiOgolne);
    auto* g = new QVBoxLayout(GeneralPanel);
    g->setContentsMargins(0, 0, 0, 0);
    cbRememberWindowPos = Check(GeneralPanel, g, QStringLiteral("Pamiętaj rozmiar i pozycję okna głównego"));
    cbRememberPagesInRow =
        Check(GeneralPanel, g,
              QStringLiteral("Pamiętaj układ stron (opcja wyświetlania np. dwóch stron obok siebie)"));
    tiOgolne->layout()->addWidget(GeneralPanel);
    PrintPanel = new QWidget(tiOgolne);
    auto* p = new QVBoxLayout(PrintPanel);
    p->setContentsMargins(0, 10, 0, 0);
    Caption(PrintPanel, p, QStringLiteral("Domyślne okno wydruku:"));
    // Qt makes radio buttons with the same parent exclusive, so this pair needs its own panel and
    // no button group. The two colour buttons on the field tab work the same way.
    rbPrintMode1 = Radio(PrintPanel, p, QStringLiteral("Wydruk prosty"));
    rbPrintMode2 = Radio(PrintPanel, p, QStringLiteral("Wydruk zaawansowany"));
    DontShowPrintMode = Check(PrintPanel, p, QStringLiteral("Nie pokazuj okna wyboru"));
    // Unlocked by UpdatePrintModeEnabled once one of the two modes is chosen.
    DontShowPrintMode->setEnabled(false);
    tiOgolne->layout()->addWidget(PrintPanel);
    static_cast<QVBoxLayout*>(tiOgolne->layout())->addStretch();

    // Baza danych: hidden in this edition.
    ConnectionCheckLabel =
        new QLabel(QStringLiteral("Sprawdzanie połączenia do bazy danych..."), tiBazaDanych);
    ConnectionCheckLabel->hide();

    // Internet.
    InternetPanel = new QWidget(tiInternet);
    auto* in = new QVBoxLayout(InternetPanel);
    in->setContentsMargins(0, 0, 0, 0);
    cbCheckNewVersionOnStartupRYCONG =
        Check(InternetPanel, in, QStringLiteral("Sprawdzaj dostępność nowszej wersji"));
    cbAutoDownloadNewVersionRYCONG =
        Check(InternetPanel, in, QStringLiteral("Automatycznie pobieraj nowszą wersję"));
    cbDownloadNewVersionViaBrowser = Check(InternetPanel, in, QStringLiteral("Pobierz przez przeglądarkę"));
    auto* proxyRow = new QWidget(InternetPanel);
    auto* pr = new QHBoxLayout(proxyRow);
    pr->setContentsMargins(0, 10, 0, 0);
    Caption(proxyRow, pr, QStringLiteral("Internet:"), false);
    FProxyButton = new TFlatButton(proxyRow);
    FProxyButton->SetText(QStringLiteral("Ustawienia proxy"));
    FProxyButton->SetAutoSize(true);
    FitFlatButtonToLayout(FProxyButton, 25);
    FProxyButton->setContentsMargins(10, 0, 0, 0);
    FProxyButton->OnClick = [this](QObject*) { TInternetSettingsForm::ShowInternetSettingsForm(this); };
    pr->addSpacing(10);
    pr->addWidget(FProxyButton);
    pr->addStretch();
    in->addWidget(proxyRow);
    tiInternet->layout()->addWidget(InternetPanel);
    static_cast<QVBoxLayout*>(tiInternet->layout())->addStretch();

    // Słowniki.
    HistoryFieldFrame = new THistoryFieldFrame(tiSlowniki);
    tiSlowniki->layout()->setContentsMargins(0, 0, 0, 0);
    tiSlowniki->layout()->addWidget(HistoryFieldFrame);

    // Edycja pól.
    auto* e = static_cast<QVBoxLayout*>(tiEdycjaPol->layout());
    cbShowCalloutMessagesWithFormulControlRYCONG =
        Check(tiEdycjaPol, e, QStringLiteral("Wyświetlaj przy polach okienko informacyjne"));
    Caption(tiEdycjaPol, e, QStringLiteral("Okienka informacyjne zawierają m.in. komunikaty o błędach,"),
            false);
    Caption(tiEdycjaPol, e, QStringLiteral("treść notatek, zawartość sumatora."), false);
    cbTabStopOnResultFieldsRYCONG =
        Check(tiEdycjaPol, e,
              QStringLiteral("Zatrzymuj się na polach wyliczanych podczas naciskania klawisza \"TAB\" "));
    cbUpperCaseTextsRYCONG =
        Check(tiEdycjaPol, e, QStringLiteral("Wyświetlanie danych dużymi literami (ustawienie domyślne)"));
    Caption(tiEdycjaPol, e, QStringLiteral("Domyślna czcionka danych:"));
    auto* fontRow = new QWidget(tiEdycjaPol);
    auto* fr = new QHBoxLayout(fontRow);
    fr->setContentsMargins(0, 0, 0, 0);
    FFontComboBox = new uComponents::TComboBox(fontRow);
    FFontComboBox->addItems(QFontDatabase::families());
    // addItems selects the first family by itself. Index -1 stands for no choice, and SaveClick
    // then leaves the stored family as it is.
    FFontComboBox->setCurrentIndex(-1);
    fr->addWidget(FFontComboBox, 1);
    FBoldButton = FontToggle(fontRow, QStringLiteral("B"), true, QStringLiteral("Czcionka pogrubiona"));
    FItalicButton = FontToggle(fontRow, QStringLiteral("I"), false, QStringLiteral("Czcionka Pochyła"));
    fr->addWidget(FBoldButton);
    fr->addWidget(FItalicButton);
    e->addWidget(fontRow);
    rbFontColorBlack = Radio(tiEdycjaPol, e, QStringLiteral("Kolor czarny"));
    rbFontColorBlue = Radio(tiEdycjaPol, e, QStringLiteral("Kolor niebieski"));
    cbAddDataToFooter =
        Check(tiEdycjaPol, e,
              QStringLiteral(
                  "W stopce formularza umieść identyfikator podatkowy oraz nazwisko i imię podatnika(-ów)"));
    e->addStretch();

    // The two pages are hidden, not removed, so their widgets and tab indexes stay valid.
    TabControl2->setTabVisible(TabControl2->indexOf(tiBazaDanych), false);
    TabControl2->setTabVisible(TabControl2->indexOf(tiFolderWymiany), false);
    TabControl2->setCurrentIndex(0);

    // The footer: "Anuluj" at the right edge, "Zapisz" left of it.
    Footer = new QWidget(this);
    Footer->setFixedHeight(35);
    FillPanel(Footer, 0xFFF0F0F0);
    auto* f = new QHBoxLayout(Footer);
    f->setContentsMargins(3, 5, 3, 5);
    f->setSpacing(6);
    f->addStretch();
    FCancelButton = new TFlatButton(Footer);
    FCancelButton->SetText(QStringLiteral("Anuluj"));
    FCancelButton->SetAutoSize(true);
    FitFlatButtonToLayout(FCancelButton, 25);
    FCancelButton->OnClick = [this](QObject*) { close(); };
    FSaveButton = new TFlatButton(Footer);
    FSaveButton->SetText(QStringLiteral("Zapisz"));
    // The button gets an icon only when the icons module and its picture exist; otherwise it shows
    // text alone.
    if (const TIconsModule* icons = IconsModule(); icons && icons->Checked) {
        FSaveButton->CreateIcon();
        FSaveButton->Icon()->SetBitmap(*icons->Checked);
    }
    FSaveButton->SetAutoSize(true);
    FitFlatButtonToLayout(FSaveButton, 25);
    FSaveButton->OnClick = [this](QObject*) { SaveClick(); };
    f->addWidget(FSaveButton);
    f->addWidget(FCancelButton);
    v->addWidget(Footer);

    // Connected before LoadSettings, so that values set while loading already run the rules that
    // enable and clear the dependent boxes.
    connect(cbCheckNewVersionOnStartupRYCONG, &QCheckBox::toggled, this,
            [this] { cbCheckNewVersionOnStartupRYCONGChange(); });
    connect(cbDownloadNewVersionViaBrowser, &QCheckBox::toggled, this,
            [this] { cbDownloadNewVersionViaBrowserChange(); });
    connect(rbPrintMode1, &QRadioButton::toggled, this, [this] { UpdatePrintModeEnabled(); });
    connect(rbPrintMode2, &QRadioButton::toggled, this, [this] { UpdatePrintModeEnabled(); });

    setMinimumSize(600, 400);
    // The height grows with the panels but is at least 480: a sum of 430 opens at 640 by 480, a
    // sum of 520 at 640 by 520.
    const int h = 100 + PanelHeight(PrintPanel) + PanelHeight(GeneralPanel) + PanelHeight(InternetPanel) +
                  Footer->height();
    resize(640, std::max(h, 480));

    LoadSettings();
    HistoryFieldFrame->Load();
    // Keys reach the dialog before its focused control.
    qApp->installEventFilter(this);
}

TSettingsForm::~TSettingsForm() {
    qApp->removeEventFilter(this);
    // Releases the locks still held, so that each PushBusyCursor gets its PopBusyCursor even when
    // the form goes away while locked.
    while (FLockInterfaceRef > 0)
        SetLockInterface(false);
}

// The form lives on the stack and exec blocks until it is closed, so nothing may keep a pointer to
// it. It is centred on the owner's window: with that centre at (500, 400) and a form of 640 by
// 480, whose own centre is (319, 239), the corner goes to (181, 161). An owner that is no widget
// leaves the placement to the system.
void TSettingsForm::ShowFormModal(QObject* AOwner) {
    TSettingsForm form(AOwner);
    if (auto* owner = qobject_cast<QWidget*>(AOwner)) {
        const QRect r = owner->window()->geometry();
        form.move(r.center() - form.rect().center());
    }
    form.exec();
}

// Opens like ShowFormModal, on the first tab, since the database tab is hidden.
void TSettingsForm::ShowFormModalFocusDBTab(QObject* AOwner) {
    ShowFormModal(AOwner);
}

// Without a host or settings module the controls keep their initial state.
void TSettingsForm::LoadSettings() {
    if (!ControlsHost() || !ControlsHost()->SettingsModule()) return;
    TSettingsModule* s = ControlsHost()->SettingsModule();
    cbRememberWindowPos->setChecked(s->GetRememberWindowPos());
    cbRememberPagesInRow->setChecked(s->GetRememberPagesInRow());
    // A mode other than 1 or 2 leaves both buttons unchecked, and SaveClick then does not touch
    // the stored mode.
    const int mode = s->GetPrintMode();
    rbPrintMode1->setChecked(mode == 1);
    rbPrintMode2->setChecked(mode == 2);
    DontShowPrintMode->setChecked(s->GetDontShowPrintMode() && mode != 0);
    // Order matters in these three: this box's handler sets whether the other two are enabled, and
    // their lines read that. The browser box comes last, so if both options are stored as on, its
    // handler switches the automatic download off again.
    cbCheckNewVersionOnStartupRYCONG->setChecked(s->GetCheckNewVersionOnStartup());
    cbAutoDownloadNewVersionRYCONG->setChecked(s->GetAutoDownloadNewVersion() &&
                                               cbAutoDownloadNewVersionRYCONG->isEnabled());
    cbDownloadNewVersionViaBrowser->setChecked(s->GetDownloadNewVersionViaBrowser() &&
                                               cbDownloadNewVersionViaBrowser->isEnabled());
    cbShowCalloutMessagesWithFormulControlRYCONG->setChecked(s->GetShowCalloutMessagesWithFormulControl());
    cbTabStopOnResultFieldsRYCONG->setChecked(s->GetTabStopOnResultFields());
    cbUpperCaseTextsRYCONG->setChecked(s->GetUpperCaseTexts());
    const TSettingsFont& font = s->SettingsFont();
    // A stored font that is not installed gives -1 and an empty box, and saving keeps its name.
    FFontComboBox->setCurrentIndex(FFontComboBox->findText(font.Familly(), Qt::MatchExactly));
    FBoldButton->SetIsChecked(font.FStyles & fsBold);
    FItalicButton->SetIsChecked(font.FStyles & fsItalic);
    // A colour other than black shows as blue, and saving writes one of these two values.
    if (font.FontColor() == ffcBlack)
        rbFontColorBlack->setChecked(true);
    else
        rbFontColorBlue->setChecked(true);
    cbAddDataToFooter->setChecked(s->GetAddDataToFooter());
}

void TSettingsForm::UpdatePrintModeEnabled() {
    DontShowPrintMode->setEnabled(rbPrintMode1->isChecked() || rbPrintMode2->isChecked());
}

// Automatic download needs the version check on and the browser option off. Switching the check
// off therefore disables and clears both dependent boxes; switching it on frees the browser box,
// and the automatic one as well while the browser box is unchecked. Unchecking the browser box
// here may run its own handler in between, which applies the same rule and arrives at the same
// state.
void TSettingsForm::cbCheckNewVersionOnStartupRYCONGChange() {
    const bool check = cbCheckNewVersionOnStartupRYCONG->isChecked();
    cbDownloadNewVersionViaBrowser->setEnabled(check);
    if (!check) cbDownloadNewVersionViaBrowser->setChecked(false);
    const bool autoOn =
        check && cbDownloadNewVersionViaBrowser->isEnabled() && !cbDownloadNewVersionViaBrowser->isChecked();
    cbAutoDownloadNewVersionRYCONG->setEnabled(autoOn);
    if (!autoOn) cbAutoDownloadNewVersionRYCONG->setChecked(false);
}

// The same rule seen from the browser box: with the check on, ticking it disables and clears the
// automatic download, and unticking it only enables that box again without ticking it.
void TSettingsForm::cbDownloadNewVersionViaBrowserChange() {
    const bool autoOn =
        cbCheckNewVersionOnStartupRYCONG->isChecked() && !cbDownloadNewVersionViaBrowser->isChecked();
    cbAutoDownloadNewVersionRYCONG->setEnabled(autoOn);
    if (!autoOn) cbAutoDownloadNewVersionRYCONG->setChecked(false);
}

// With no settings module it returns early and the form stays open. Otherwise the setters and the
// font edits come first, then the module's Save, then close.
void TSettingsForm::SaveClick() {
    if (!ControlsHost() || !ControlsHost()->SettingsModule()) return;
    TBusyCursorScope busy;
    // Tells FormClose, which close() leads to at the end, that the edits are to be kept and not
    // cancelled.
    FPost = true;
    HistoryFieldFrame->Save();
    TSettingsModule* s = ControlsHost()->SettingsModule();
    s->SetRememberWindowPos(cbRememberWindowPos->isChecked());
    s->SetRememberPagesInRow(cbRememberPagesInRow->isChecked());
    s->SetDontShowPrintMode(DontShowPrintMode->isChecked());
    s->SetCheckNewVersionOnStartup(cbCheckNewVersionOnStartupRYCONG->isChecked());
    s->SetAutoDownloadNewVersion(cbAutoDownloadNewVersionRYCONG->isChecked());
    s->SetDownloadNewVersionViaBrowser(cbDownloadNewVersionViaBrowser->isChecked());
    s->SetShowCalloutMessagesWithFormulControl(cbShowCalloutMessagesWithFormulControlRYCONG->isChecked());
    s->SetTabStopOnResultFields(cbTabStopOnResultFieldsRYCONG->isChecked());
    s->SetUpperCaseTexts(cbUpperCaseTextsRYCONG->isChecked());
    s->SetAddDataToFooter(cbAddDataToFooter->isChecked());
    if (rbPrintMode1->isChecked())
        s->SetPrintMode(1);
    else if (rbPrintMode2->isChecked())
        s->SetPrintMode(2);
    // A reference to the module's own font, so the assignments below change the settings directly
    // and must come before Save.
    TSettingsFont& font = s->SettingsFont();
    if (FFontComboBox->currentIndex() >= 0) font.FFamilly = FFontComboBox->currentText();
    // Only the bold and italic bits are replaced by the buttons' states; other bits in FStyles
    // pass through unchanged.
    font.FStyles = uint8_t((font.FStyles & ~(fsBold | fsItalic)) | (FBoldButton->IsChecked() ? fsBold : 0) |
                           (FItalicButton->IsChecked() ? fsItalic : 0));
    font.FFontColor = rbFontColorBlack->isChecked() ? ffcBlack : ffcBlue;
    s->Save();
    // The dictionaries as edited here, with the settings.
    if (ControlsHost()->FieldHistoryModule()) ControlsHost()->FieldHistoryModule()->Save();
    close();
}

// FClosed lets the clean-up run once, however often done is called. Without FPost both the
// dictionary frame and the settings module are told to drop their edits.
void TSettingsForm::FormClose() {
    if (FClosed) return;
    FClosed = true;
    HistoryFieldFrame->Close();
    if (!FPost) {
        HistoryFieldFrame->Cancel();
        if (ControlsHost() && ControlsHost()->SettingsModule()) ControlsHost()->SettingsModule()->Cancel();
    }
}

// In a QDialog the title bar's close button, close() and reject() all end in done, so this one
// override catches them.
void TSettingsForm::done(int Result) {
    FormClose();
    TFormInternal::done(Result);
}

// Locks are counted, and each call with true needs one with false. After two locks the first
// release brings the count to 1 and the cover stays; the second brings it to 0 and deletes it. The
// cover is a plain child over the entire form that catches the mouse, and while it exists
// eventFilter passes keys by without acting on them.
void TSettingsForm::SetLockInterface(bool Value) {
    if (Value) {
        if (!FLockInterface) {
            FLockInterface = new QWidget(this);
            FLockInterface->setGeometry(rect());
            FLockInterface->setCursor(Qt::WaitCursor);
            FLockInterface->show();
        }
        // A cover that already exists may have slipped under widgets raised since, so each lock
        // brings it to the top again.
        FLockInterface->raise();
        ++FLockInterfaceRef;
        PushBusyCursor();
        return;
    }
    // A release without a lock is ignored; popping the cursor here would take away one that
    // somebody else pushed.
    if (FLockInterfaceRef <= 0) return;
    --FLockInterfaceRef;
    PopBusyCursor();
    if (FLockInterfaceRef == 0 && FLockInterface) {
        FLockInterface->unsetCursor();
        delete FLockInterface;
        FLockInterface = nullptr;
    }
}

void TSettingsForm::resizeEvent(QResizeEvent* Event) {
    TFormInternal::resizeEvent(Event);
    // The cover is in no layout, so it has to follow the form's size by hand.
    if (FLockInterface) FLockInterface->setGeometry(rect());
}

// Key goes by reference, and 0 means handled. On the dictionary tab the frame has the first turn;
// if it sets Key to 0, Enter and Escape no longer save or close the form.
void TSettingsForm::KeyDown(int& Key, QChar& KeyChar, Qt::KeyboardModifiers Shift) {
    if (TabControl2->currentWidget() == tiSlowniki) HistoryFieldFrame->KeyDown(Key, KeyChar, Shift);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        SaveClick();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        close();
    }
}

// Installed on the application, this sees the events of all its objects, so it first narrows them
// down to key presses inside this window. A key press that a control ignores is sent on to its
// parent and passes here again; comparing with the focused widget keeps it from being handled
// twice.
bool TSettingsForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress && !FLockInterface) {
        auto* w = qobject_cast<QWidget*>(Watched);
        QWidget* focus = QApplication::focusWidget();
        // Once per press: at the control that has the focus, or at the dialog when nothing has it.
        if (w && w->window() == this && (w == focus || (!focus && w == this))) {
            auto* k = static_cast<QKeyEvent*>(Event);
            int key = k->key();
            // Keys such as arrows carry no text, and KeyDown then gets a null character.
            QChar ch = k->text().isEmpty() ? QChar() : k->text().at(0);
            KeyDown(key, ch, k->modifiers());
            // Swallows a handled key, so the focused control does not act on it as well.
            if (key == 0) return true;
        }
    }
    return TFormInternal::eventFilter(Watched, Event);
}
