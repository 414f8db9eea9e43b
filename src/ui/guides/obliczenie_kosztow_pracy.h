/*
 * Declares the guide form and its three pages, which share a thin base class. Each page gives its
 * type through a static ClassRec holding a name and a factory, and that record's address is the
 * key for creating a page, finding it again and naming the next one. Pages pass no data along: the
 * months page and the summary ask the form for an earlier page and read its public methods.
 */
#pragma once
// The working-costs guide: the season tickets, the months of every employment with the flat-rate
// costs they give, and the summary of what is due.

#include "ui/guides/miesiace_pracy_buttons.h"
#include "ui/guides/przewodnik_controls.h"
#include "ui/guides/przewodnik_custom_form.h"

#include "base/currency.h"

#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// Picks the form's second title line and nothing else in this guide.
enum TObliczenieKosztowPracySP_Zrodlo { zrodlo_Polska, zrodlo_Zagranica, zrodlo_PIT11_Polska };

class TObliczenieKosztowPracySP_Form;

// Common base of the pages; it adds access to the guide form with its own type.
class TObliczenieKosztowPracySP : public TPrzewodnikCustomFrame {
public:
    using TPrzewodnikCustomFrame::TPrzewodnikCustomFrame;
    TObliczenieKosztowPracySP_Form* Guide() const;
};

// First page: whether there are named season tickets and what they cost.
class TObliczenieKosztowPracySP_Bilety : public TObliczenieKosztowPracySP {
public:
    static const TPrzewodnikFrameClassRec ClassRec;
    explicit TObliczenieKosztowPracySP_Bilety(QWidget* Owner);
    TPrzewodnikFrameClass ClassRef() const override { return &ClassRec; }
    void Init() override;
    bool ValidateOK() override;
    TPrzewodnikFrameClass GetNextPrzewodnikClass() override;
    // Read by the later pages and the form, so it gives an amount in any state of the input and
    // doesn't warn.
    Currency KwotaBiletow() const;
    void OpenSumator();
    uPrzewodnikControls::TSwitch* c_MaBilety() const { return Fc_MaBilety; }
    uPrzewodnikControls::TSwitch* cDalej() const { return FcDalej; }
    QLineEdit* eKwotaBiletow() const { return FeKwotaBiletow; }
    QToolButton* SumatorButton() const { return FSumatorButton; }
    QLabel* l_CzyLiczyc() const { return Fl_CzyLiczyc; }
    QLabel* l_Kwota() const { return Fl_Kwota; }
    QString Sumator() const { return FSumator; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Refresh();
    void SetEditText(const QString& Text);
    uPrzewodnikControls::TSwitch* Fc_MaBilety;
    uPrzewodnikControls::TSwitch* FcDalej;
    QLineEdit* FeKwotaBiletow;
    QToolButton* FSumatorButton;
    QLabel* Fl_Bilety;
    QLabel* Fl_Kwota;
    QLabel* FZl;
    QLabel* Fl_CzyLiczyc;
    QLabel* FPytanie;
    // The text of the last accepted sum, offered again when the dialog is reopened; empty once the
    // amount is edited by hand.
    QString FSumator;
    // True while SetEditText writes, so that FSumator survives the change.
    bool FOnSumator = false;
    // True while the edit's own handler writes back the cleaned text, which stops it from calling
    // itself.
    bool FFiltering = false;
};

// Second page: a list of employments, never fewer than one at the start, and the running sum of
// their flat-rate costs.
class TObliczenieKosztowPracySP_IleNaEtacie : public TObliczenieKosztowPracySP {
public:
    static const TPrzewodnikFrameClassRec ClassRec;
    explicit TObliczenieKosztowPracySP_IleNaEtacie(QWidget* Owner);
    TPrzewodnikFrameClass ClassRef() const override { return &ClassRec; }
    void Init() override;
    bool ValidateOK() override;
    TPrzewodnikFrameClass GetNextPrzewodnikClass() override;
    // The outputs are reset on entry. Compare ObliczonaKwota with limitRoczny, as the first may be
    // the larger.
    void Obliczenia(bool jestDodatekZaRozlake, QString& obliczeniaTx, Currency& ObliczonaKwota,
                    Currency& limitRoczny, bool& byloWieleEtatow, bool& bylDojazd);
    // Month counts include one for each employment, so they can pass 12.
    void Obliczenia2(bool jestDodatekZaRozlake, bool& PodstawoweWieleEtatow, int& PodstawoweIleMie,
                     bool& PodwzszoneWieleEtatow, int& PodwyzszoneIleMies);
    // Returns the new row, which belongs to the scrolled widget and not to the caller.
    TMiesiacePracyButtons* AddPraca();
    // Row may still be in use when this returns; it is destroyed later from the event loop.
    void DeletePraca(TMiesiacePracyButtons* Row);
    const std::vector<TMiesiacePracyButtons*>& MiesiacePracy() const { return FMiesiacePracy; }
    QLabel* l_Obliczonakwota() const { return Fl_Obliczonakwota; }
    QLabel* l_max() const { return Fl_max; }
    QToolButton* bAddPraca() const { return FbAddPraca; }

private:
    void Bind(TMiesiacePracyButtons* Row);
    void LayOut();
    void Recompute();
    // In display order, without owning: Qt's parent does that. A row leaves this list before its
    // deletion is scheduled, so the list holds no dying rows.
    std::vector<TMiesiacePracyButtons*> FMiesiacePracy;
    QScrollArea* FScroll;
    QVBoxLayout* FRows;
    // Also marks the place in FRows where new rows go in.
    QToolButton* FbAddPraca;
    QLabel* Fl_Obliczonakwota;
    QLabel* Fl_max;
};

// Last page, read-only. Being the current page is what tells the form that the costs count as
// computed.
class TObliczenieKosztowPracySP_podsumowanie : public TObliczenieKosztowPracySP {
public:
    static const TPrzewodnikFrameClassRec ClassRec;
    explicit TObliczenieKosztowPracySP_podsumowanie(QWidget* Owner);
    TPrzewodnikFrameClass ClassRef() const override { return &ClassRec; }
    void Init() override;
    QLabel* l_Dojazdy_value() const { return Fl_Dojazdy_value; }
    QLabel* l_WieleEtatow_value() const { return Fl_WieleEtatow_value; }
    QLabel* l_kwotaKosztow_value() const { return Fl_kwotaKosztow_value; }
    QLabel* l_kwotaBiletow_value() const { return Fl_kwotaBiletow_value; }

private:
    QLabel* Fl_Dojazdy_value;
    QLabel* Fl_WieleEtatow_value;
    QLabel* Fl_kwotaKosztow_value;
    QLabel* Fl_kwotaBiletow_value;
};

// Creates the first page on CreateFirstFrame, not in the constructor, so a preset set in between
// is picked up when the tickets page runs Init.
class TObliczenieKosztowPracySP_Form : public TPrzewodnikCustomForm {
public:
    explicit TObliczenieKosztowPracySP_Form(QObject* AOwner);
    void CreateFirstFrame();
    TObliczenieKosztowPracySP_Zrodlo Zrodlo() const { return FZrodlo; }
    void SetZrodlo(TObliczenieKosztowPracySP_Zrodlo Value);
    Currency KwotaBiletow_Def() const { return FKwotaBiletow_Def; }
    void SetKwotaBiletow_Def(Currency Value);
    void GetObliczenia(Currency& KwotaKosztowBiletow, bool& obliczonokoszty,
                       Currency& PrzyslugujacaKwotaKosztow, bool& jestDojazd, bool& jestWieleEtatow);
    void GetObliczenia2(bool& PodstawoweWieleEtatow, int& PodstawoweIleMie, bool& PodwzszoneWieleEtatow,
                        int& PodwyzszoneIleMies);
    QLabel* l_TITLE2() const { return Fl_TITLE2; }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* Fl_TITLE2;
    TObliczenieKosztowPracySP_Zrodlo FZrodlo = zrodlo_Polska;
    // Zero means no preset.
    Currency FKwotaBiletow_Def;
};
