#pragma once
// The windows and frames of the main window that other libraries give, found by class name. A menu item
// or link whose window is not registered stays disabled; a frame that is missing leaves its place empty.

#include <QString>

#include <functional>

class QWidget;

// Shows the window for Owner (modal unless the window decides otherwise); Argument is the call's mode or
// text. The answer is the window's result (0 when it was cancelled).
using TMainFormWindowFunc = std::function<int(QWidget* Owner, const QString& Argument)>;
// Makes the frame inside Parent.
using TMainFormFrameFunc = std::function<QWidget*(QWidget* Parent)>;

void RegisterMainFormWindow(const QString& ClassName, TMainFormWindowFunc Func);
void RegisterMainFormFrame(const QString& ClassName, TMainFormFrameFunc Func);
// Empty functions remove the entry.
bool IsMainFormWindowRegistered(const QString& ClassName);
bool IsMainFormFrameRegistered(const QString& ClassName);
// -1 when the class is not registered.
int ShowMainFormWindow(const QString& ClassName, QWidget* Owner, const QString& Argument = {});
// Nullptr when the class is not registered.
QWidget* CreateMainFormFrame(const QString& ClassName, QWidget* Parent);

// The class names the main window asks for.
namespace uMainFormWindows {
inline const QString cKursyWalutForm = QStringLiteral("TKursyWalutForm");
inline const QString cHelpSearchForm = QStringLiteral("THelpSearchForm");
inline const QString cFormulNoteForm = QStringLiteral("TFormulTooltipNoteForm");
// The HPN calculator of the summary (the split-of-amounts dialog goes by the year's class name).
inline const QString cKalkulatorHPNForm = QStringLiteral("TKalkulatorHPNForm");
// The e-filing wizard window (registered when e-filing can show its steps).
inline const QString cEDeklaracjeWizard = QStringLiteral("TEDeklaracjeWizardForm");
// The PIT-OP wizard for a file holding its statement (Argument: the file name).
inline const QString cOPForm = QStringLiteral("TOP_Form");
// The PIT-WZ wizard for a file holding its request (Argument: the file name).
inline const QString cWZForm = QStringLiteral("TWZ_Form");
// What a pension authority's form is (answers a TPIT40A10ADialogResult; 0 adds nothing).
inline const QString cPIT40A10ADialog = QStringLiteral("TPIT40A10ADialog");
} // namespace uMainFormWindows
