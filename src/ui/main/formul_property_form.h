#pragma once
// "Właściwości dokumentu" (the look of one form instance), and the question whether to start a new settlement
// or modify the open one.

#include "ui/controls/base_windows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TPITFormul;

class TFormulPropertyForm : public TFormInternal {
public:
    static void ShowFormModal(QObject* AOwner, TPITFormul* PITFormul);

    TFormulPropertyForm(QObject* AOwner, TPITFormul* PITFormul);
    QCheckBox* DefaultFont() const { return FDefaultFont; }
    QComboBox* FontList() const { return FFontList; }
    QToolButton* Bold() const { return FBold; }
    QToolButton* Italic() const { return FItalic; }
    QRadioButton* ColorDefault() const { return FColorDefault; }
    QRadioButton* ColorBlack() const { return FColorBlack; }
    QRadioButton* ColorBlue() const { return FColorBlue; }
    QCheckBox* UpperCase() const { return FUpperCase; }
    // "Przekreślanie pustych pól": kept hidden in this edition's dialog.
    QGroupBox* Przekreslanie() const { return FPrzekreslanie; }
    QCheckBox* PrzekreslaniePustychPol() const { return FPrzekreslaniePustychPol; }
    QCheckBox* PrzekreslanieTylkoNaWydruku() const { return FPrzekreslaniePustychPolNaEkranie; }
    QRadioButton* PrzekreslanieKrzyzykiem() const { return FEnumCross; }
    QPushButton* AcceptButton() const { return FAcceptButton; }
    QPushButton* CancelButton() const { return FCancelButton; }
    // The colour the crossing-out samples are drawn in.
    quint32 SampleColor() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void UpdateEnabled();
    void AcceptClick();
    // Applies the controls to a form in one update; true when something changed.
    bool ApplyTo(TPITFormul* Formul);

    TPITFormul* FPITFormul;
    QCheckBox* FDefaultFont;
    QComboBox* FFontList;
    QToolButton *FBold, *FItalic;
    QRadioButton *FColorDefault, *FColorBlack, *FColorBlue;
    QCheckBox* FUpperCase;
    QGroupBox* FPrzekreslanie;
    QCheckBox *FPrzekreslaniePustychPol, *FPrzekreslaniePustychPolNaEkranie;
    QRadioButton *FEnumLine, *FEnumCross;
    QWidget *FSampleLine, *FSampleCross;
    QPushButton *FAcceptButton, *FCancelButton;
};

class TNewOrModifyDialog : public TFormInternal {
public:
    // 0: a new settlement (the open one closes), 1: modify the open one, 2: cancelled.
    static int ShowDialog(QObject* AOwner);

    explicit TNewOrModifyDialog(QObject* AOwner);
    int Result() const { return FResult; }
    QCheckBox* NoweRozliczenie() const { return FNowe; }
    QCheckBox* ModyfikujRozliczenie() const { return FModyfikuj; }
    QPushButton* AcceptButton() const { return FAcceptButton; }
    QPushButton* CancelButton() const { return FCancelButton; }

private:
    int FResult = 2;
    bool FLockCheck = false;
    QCheckBox *FNowe, *FModyfikuj;
    QPushButton *FAcceptButton, *FCancelButton;
};
