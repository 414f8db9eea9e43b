/*
 * Connects the tabs, menu items and shortcut buttons of the main window with its forms page. A
 * menu item of a tab asks the main window for the forms page before it selects a tab or page view,
 * while an item of the pages list only clicks its button. Shortcut buttons keep caption and
 * shortcut in one shown text, joined by SetText and parted again by Text.
 */
#include "ui/main/main_form_controls.h"

#include "ui/formview/widok_stron_formularzy.h"
#include "ui/main/main_form.h"

#include <QResizeEvent>
#include <QTabBar>

TAsystentControls::TAsystentControls(uMainForm::TMainForm* MainForm, bool Enabled)
    : FMainForm(MainForm), FEnabled(Enabled) {
    if (QWidget* header = MainForm ? MainForm->TabItemAsystent() : nullptr) header->setVisible(Enabled);
}

TTabControl::TTabControl(QWidget* AOwner) : QTabWidget(AOwner) {}

void TTabControl::SetTabsRightMargin(int Value) {
    // A negative margin counts as 0.
    FTabsRightMargin = std::max(0, Value);
    RealignTabs();
}

void TTabControl::RealignTabs() {
    // While the flag is up Width() leaves out the margin: a control 500 wide with margin 80 limits
    // its tab bar to 420.
    FRealignTabs = true;
    tabBar()->setMaximumWidth(std::max(0, Width()));
    FRealignTabs = false;
}

void TTabControl::resizeEvent(QResizeEvent* Event) {
    QTabWidget::resizeEvent(Event);
    RealignTabs();
}

TTabMenuItem::TTabMenuItem(QObject* AOwner, uMainForm::TMainForm* MainForm)
    : TMenuItem(AOwner), MainForm(MainForm) {
    QObject::connect(this, &QAction::triggered, this, [this] { DoClick(); });
}

void TTabMenuItem::DoClick() {
    if (!MainForm) return;
    // The tab goes first; the page view is used only when the tab control or the tab is gone or
    // unset.
    if (TabControl && PITTabItem) {
        MainForm->ShowFormsPage();
        TabControl->setCurrentWidget(PITTabItem);
    } else if (WidokStronFormularzy) {
        MainForm->ShowFormsPage();
        MainForm->ActivatePageView(WidokStronFormularzy);
    }
}

TShortCutButton::TShortCutButton(QWidget* AOwner, Qt::KeyboardModifiers ShortCutShiftState, QChar ShortCutKey,
                                 TStronaFormularza* StronaFormularza)
    : TSpeedButton(AOwner), FStronaFormularza(StronaFormularza), FShortCutKey(ShortCutKey),
      FShortCutShiftState(ShortCutShiftState) {}

QString TShortCutButton::ShortCutText() const {
    if (FShortCutKey.isNull()) return {};
    QString s;
    if (FShortCutShiftState & Qt::ControlModifier) s += QStringLiteral("Ctrl+");
    if (FShortCutShiftState & Qt::AltModifier) s += QStringLiteral("Alt+");
    if (FShortCutShiftState & Qt::ShiftModifier) s += QStringLiteral("Shift+");
    return s + FShortCutKey;
}

QString TShortCutButton::Text() const {
    const QString shown = text(), sc = ShortCutText();
    // The shortcut is cut off only where the text ends with it, so a caption set by other means
    // comes back whole.
    if (!shown.trimmed().isEmpty() && !sc.isEmpty() && shown.endsWith(sc))
        return shown.left(shown.size() - sc.size()).trimmed();
    return shown;
}

void TShortCutButton::SetText(const QString& Caption) {
    const QString sc = ShortCutText();
    setText(sc.isEmpty() ? Caption : Caption + QString(8, u' ') + sc);
}

bool TShortCutButton::Matches(int Key, Qt::KeyboardModifiers Shift) const {
    if (FShortCutKey.isNull()) return false;
    // Other modifiers, such as the keypad's, are ignored. Qt key codes of Latin letters are their
    // capitals, hence toUpper.
    const Qt::KeyboardModifiers mask = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    return (Shift & mask) == (FShortCutShiftState & mask) && Key == FShortCutKey.toUpper().unicode();
}

TPagesMenuItem::TPagesMenuItem(QObject* AOwner, TShortCutButton* Button)
    : TMenuItem(AOwner), ShortCutButton(Button) {
    QObject::connect(this, &QAction::triggered, this, [this] {
        if (ShortCutButton) ShortCutButton->Click();
    });
}
