#pragma once
// The one-time notice that a PIT-28 or PIT-36L return may be changed to PIT-36, shown at most once per run
// until the user switches it off.

#include "ui/controls/base_windows.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TSettingsModule;

class TForm0011627 : public TFormInternal {
public:
    explicit TForm0011627(QObject* AOwner);
    // Shows the notice when it is due in this run and not switched off; true when it was shown.
    static bool ShowDialog(QObject* AOwner);

    QCheckBox* cbNiePokazuj() const { return FCheckBox; }
    QPushButton* btnOk() const { return FButton; }
    QLabel* TextLabel() const { return FText; }
    // Opens the legal-basis text of a link's target (the help module's window).
    void LinkClick(const QString& Target);

protected:
    void done(int Result) override;

private:
    QCheckBox* FCheckBox;
    QPushButton* FButton;
    QLabel* FText;
};
