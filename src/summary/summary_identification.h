#pragma once
// "Dane identyfikacyjne i adres": the taxpayer's and the spouse's panel side by side, each bound to the
// person's identification data, address and tax office that the form set keeps once per person, with the
// person-level switches several forms share and the help on what to fill in.

#include "summary/summary_section_base.h"

#include "transfer/data_transfer_intf.h"

#include <vector>

class TRozliczenie;
namespace uComponents {
class TLabel;
class TSpeedButton;
} // namespace uComponents

namespace uPodsumowanieBaseFrame_2022 {

class TCheckBox;
class TEdit;
class TPodsumowanieControl;

class TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022 : public uFrameInternal::TFrame {
public:
    static constexpr int PanelWidth = 490;
    explicit TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022(QWidget* AOwner);

    TKogoDanePIT Kogo() const { return FKogo; }
    void SetKogo(TKogoDanePIT Value);
    TRozliczenie* Rozliczenie() const { return FRozliczenie; }
    // Binds the panel to the settlement's person; nothing while the panel is hidden.
    void SetRozliczenie(TRozliczenie* Value);
    bool AdresNieWymaganyVisible() const { return FAdresNieWymaganyVisible; }
    void SetAdresNieWymaganyVisible(bool Value);
    // Every edit holds only blanks or nothing.
    bool IsEmpty() const;
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* MalzonekFrame() const { return FMalzonekFrame; }
    void SetMalzonekFrame(TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* Value) { FMalzonekFrame = Value; }
    // Adds the value to the Tab numbers of the panel's edits and check boxes.
    void AddToTabIndex(int Value);
    // Lays the groups out by what is shown and gives the panel's height.
    int CalculateHeight();
    // "Kopiuj adres współmałżonka".
    void KopiujAdres();

    // The designed controls.
    uComponents::TLabel *KogoLabel, *Label1, *Label2, *Label15, *LAdresNieWymagany, *BrakWspolnMajatkowLabel;
    TEdit *Imie, *Nazwisko, *NipPesel, *DataUrodzenia, *Urzad;
    TEdit *Kraj, *Wojewodztwo, *Powiat, *Gmina, *Ulica, *NrDomu, *NrLokalu, *Miejscowosc, *KodPocztowy,
        *Poczta;
    TCheckBox *BrakWspolnosciMajatkowej, *MalzonekZmarl, *WybierzTenUrzad, *OrzeczenieSeparacji,
        *NieWypelniamDanychMalzonkaNaPITO;
    uComponents::TSpeedButton *HelpButton1, *HelpButton2, *HelpButton3, *HelpButton4, *HelpButton5,
        *SpeedButton1;
    QWidget *MainLayout, *Layout1, *Layout2, *Layout3, *Layout4, *MainLayout2, *PrzelacznikiLayout,
        *LayoutPITD, *LayoutPITO, *AdresHeaderLayout, *AdresLayout, *KopiujAdresRectangle;

    std::vector<TEdit*> AdresEdits() const;
    std::vector<TEdit*> Edits() const;
    std::vector<TPodsumowanieControl*> Controls() const;
    // The help texts of the buttons and of "więcej >", as the help window gets them.
    QString HelpText(int Button) const;
    static QString BrakWspolnosciHelpText();

private:
    void ShowHelp(const QString& Text);
    void BindIPodatnik();

    TKogoDanePIT FKogo = kogo_podatnika;
    TRozliczenie* FRozliczenie = nullptr;
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* FMalzonekFrame = nullptr;
    bool FAdresNieWymaganyVisible = false;
};

class TPodsumowanieDaneIdentyfikacyjneFrame_2022 : public TPodsumowanieBaseFrame_2022 {
public:
    TPodsumowanieDaneIdentyfikacyjneFrame_2022(QWidget* AOwner, TRozliczenie* Rozliczenie);
    bool GetScaleContent() const override { return true; }
    void AfterConstruction() override;

    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* PodsumowanieDaneIdentyfikacyjneOsobaFrame1() const {
        return FFrame1;
    }
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* PodsumowanieDaneIdentyfikacyjneOsobaFrame2() const {
        return FFrame2;
    }
    QWidget* Line() const { return FLine; }
    // The person needs an address on the forms of the settlement.
    static bool AdresWymagany(TRozliczenie* Rozliczenie, TKogoDanePIT Kogo);

private:
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* FFrame1;
    TPodsumowanieDaneIdentyfikacyjneOsobaFrame_2022* FFrame2;
    QWidget* FLine;
};

} // namespace uPodsumowanieBaseFrame_2022
