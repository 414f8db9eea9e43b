#pragma once
// The question before a filed form or settlement is edited, and the choice between a return's ordinary and
// S variant.

#include "ui/controls/base_windows.h"
#include "ui/formview/sent_form_guard.h"

#include "settlement/calc_module_intf.h"

class QLabel;
class QPushButton;
class QRadioButton;

class TDialog0006646 : public TFormInternal {
public:
    TDialog0006646(QObject* AOwner, TPITFormul* Formul);
    // Modal; r6646Cancel and false unless confirmed with "Edytuj".
    static TDialog0006646Result ShowDialog(QObject* AOwner, TPITFormul* Formul);

    const TDialog0006646Result& Result() const { return FResult; }
    QLabel* Heading() const { return FHeading; }
    QRadioButton* EditCopy() const { return FEditCopy; }
    QRadioButton* EditCurrent() const { return FEditCurrent; }
    QRadioButton* DeleteYes() const { return FDeleteYes; }
    QRadioButton* DeleteNo() const { return FDeleteNo; }
    QWidget* EditMarker() const { return FEditMarker; }
    QWidget* DeleteMarker() const { return FDeleteMarker; }
    QPushButton* EditButton() const { return FEditButton; }
    QPushButton* CancelButton() const { return FCancelButton; }

private:
    void EditClick();

    [[maybe_unused]] TPITFormul* FFormul;
    TDialog0006646Result FResult;
    QLabel* FHeading;
    QRadioButton *FEditCopy, *FEditCurrent, *FDeleteYes, *FDeleteNo;
    QWidget *FEditMarker, *FDeleteMarker;
    QPushButton *FEditButton, *FCancelButton;
};

// The settlement's answer type: N, S or Cancel.
class TPITSDialog {
public:
    // The ordinary variant, at once: this program never files the S variant on its own guess.
    static TPITSDialogResult ShowDialog(QObject* Owner, const QString& NTypeName, const QString& STypeName) {
        return TPITSDialogResult::N;
    }
};
