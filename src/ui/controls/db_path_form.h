#pragma once
// Asks where the local settlement database file is to live when the database module cannot find it.

#include "ui/controls/base_windows.h"

class QLabel;
class TFlatButton;
class TFlatIconEdit;

namespace uComponents {
class TRadioButton;
}

class TDBPathForm : public TFormInternal {
public:
    // Entries counts the database entries of the settings: with any, the notice of a missing file shows.
    explicit TDBPathForm(QObject* AOwner = nullptr, int Entries = 0);

    // The chosen folder or file, trimmed; empty when nothing was chosen.
    static QString GetDBPath(QObject* AOwner, int Entries);
    QString Result() const;
    // The documents and the application-data choices.
    static QString DocumentsFolder();
    static QString ApplicationDataFolder();

    QWidget* Rectangle2 = nullptr;
    QLabel* Label1 = nullptr;
    uComponents::TRadioButton* RadioButton1 = nullptr;
    uComponents::TRadioButton* RadioButton2 = nullptr;
    uComponents::TRadioButton* RadioButton3 = nullptr;
    uComponents::TRadioButton* RadioButton4 = nullptr;
    QWidget* Footer = nullptr;
    TFlatIconEdit* Edit() const { return FEdit; }
    TFlatButton* AcceptButton() const { return FAcceptButton; }

    void AcceptClick();

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void RadioButton4Change();
    void Message(const QString& Text);

    TFlatIconEdit* FEdit = nullptr;
    TFlatButton* FAcceptButton = nullptr;
};
