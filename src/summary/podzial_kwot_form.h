#pragma once
// The year-independent base of the dialog in which a person's deduction and contribution amounts are split
// between the returns. The tax year's dialog derives from it; the settlement controller knows the year's
// class by name and the main window opens it through its register of windows.

#include "app/year_classes.h"
#include "ui/controls/base_windows.h"

#include <cstdint>

// The kind of split consistency error a box belongs to: 16 boxes of the taxpayer (1-16), the same 16 of the
// spouse (17-32). A message of such a box leads to the split dialog with that box focused.
enum TOthersErrors : uint8_t {
    oeUndef = 0,
    oePodLacznaKwSkladekZUS,
    oePodLacznaKwSkladekZdrowotnych,
    oePodKwSkladekZUSZdrowotnychDoOdliczObliczAuto,
    oePodRazemKwOdliczenOdDochPrzychPITWejsc,
    oePodRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc,
    oePodKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37,
    oePodKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28,
    oePodKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37,
    oePodKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28,
    oePodRazemKwSkladekZUSPITWejsc,
    oePodKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37,
    oePodKwSkladekZUSPITWejscZTegoOdliczNaPIT28,
    oePodRazemKwSkladekZdrowotnychPITWejsc,
    oePodKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
    oePodKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
    oePodKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28,
    oeMalLacznaKwSkladekZUS,
    oeMalLacznaKwSkladekZdrowotnych,
    oeMalKwSkladekZUSZdrowotnychDoOdliczObliczAuto,
    oeMalRazemKwOdliczenOdDochPrzychPITWejsc,
    oeMalRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc,
    oeMalKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37,
    oeMalKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28,
    oeMalKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37,
    oeMalKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28,
    oeMalRazemKwSkladekZUSPITWejsc,
    oeMalKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37,
    oeMalKwSkladekZUSPITWejscZTegoOdliczNaPIT28,
    oeMalRazemKwSkladekZdrowotnychPITWejsc,
    oeMalKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37,
    oeMalKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L,
    oeMalKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28,
};
// The spouse's code of a box is the taxpayer's one plus this.
constexpr int cOthersErrorsMalOffset = 16;

enum TPodzialKwotForm_Result { fsfrPost = 0, fsfrCancel = 1 };

// The boxes a dialog class splits, each with its code (the controller lists their messages in the panel).
using TPodzialKwotItemRecord = TPodzialKwotItem;
using TPodzialKwotItemArray = std::vector<TPodzialKwotItemRecord>;

// The window register's argument of a split dialog: "person,code" (person 0 taxpayer, 1 spouse); a text
// that is not such a pair gives the taxpayer and no box to focus.
void ParsePodzialKwotFormArgument(const QString& Argument, TKogoDanePIT& Kogo, TOthersErrors& FocusField);

class TPodzialKwotForm : public TFormInternal {
public:
    explicit TPodzialKwotForm(TMainFormInternal* MainForm);
    ~TPodzialKwotForm() override;

    TMainFormInternal* MainForm() const { return FMainForm; }

    // The year's class shows its dialog modally for the person with the box of the code focused and tells
    // whether the user posted; the base shows nothing.
    static TPodzialKwotForm_Result ShowForm(TMainFormInternal* MainForm, TKogoDanePIT Kogo,
                                            TOthersErrors FocusField);
    // The boxes the year's dialog splits for the window; none in the base.
    static TPodzialKwotItemArray GetPodzialKwotItems(TMainFormBase* MainForm);

protected:
    void showEvent(QShowEvent* Event) override;

    TMainFormInternal* FMainForm;

private:
    bool FPlaced = false;
};
