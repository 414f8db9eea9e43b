#pragma once
// One child of the PIT-WZ request's child relief: the child's PESEL, or its names and birth date, the
// months for which the taxpayer and, in a joint settlement, the spouse claim the relief, and the amounts.
// The frame keeps its child's entry of the wizard's model up to date and shows the amounts computed there
// unless the user types them himself.

#include <QDate>
#include <QFrame>
#include <QString>

#include <array>
#include <functional>

class IMainForm;
class QLabel;
namespace uTimerInternal {
class TTimer;
}
namespace uComponents {
class TSpeedButton;
}
namespace UOPWZControls {
class TCheckBox;
class TDataLoader;
class TEdit;
class TOPWZRectangle;
} // namespace UOPWZControls

namespace uUlgaNaDzieckoWZ_Frame {

class TUlgaNaDziecko_Frame : public QFrame {
public:
    explicit TUlgaNaDziecko_Frame(IMainForm* AMainForm, QWidget* Parent = nullptr);
    ~TUlgaNaDziecko_Frame() override;

    void Load(const QString& SectionName, UOPWZControls::TDataLoader& DataLoader);
    void Save(const QString& SectionName, UOPWZControls::TDataLoader& DataLoader);
    // The frame into its entry of the model (the amounts are the model's), and the amounts back.
    void SaveToUlgaNaDziecko();
    void LoadFromUlgaNaDziecko();
    void Updatecontrols();
    // Sets the passing errors of the frame's fields; the wizard finds them through the fields.
    int ValidateData();
    bool ValidPesel();
    bool ValidDane();
    QDate GetDataUR();

    IMainForm* MainForm() const { return FMainForm; }
    void SetMainForm(IMainForm* Value) { FMainForm = Value; }
    void SetOnChangeControl(std::function<void(QObject* Sender)> Value) {
        FOnChangeControl = std::move(Value);
    }
    bool LockOnChange() const { return FLockOnChange; }
    void SetLockOnChange(bool Value) { FLockOnChange = Value; }
    // Any spouse whole year, month or amount.
    bool IsDaneMalzonkaExists() const;
    // The tax year whose children born in it get only the months from their birth.
    void SetRokPodatkowy(int Value) { FRokPodatkowy = Value; }
    // The background colour (ARGB).
    void SetBackgroundColor(uint32_t Color);
    uint32_t BackgroundColor() const;
    // The month boxes: Kogo 0 the taxpayer, 1 the spouse; month 1 to 12.
    UOPWZControls::TCheckBox* Miesiac(int Kogo, int Month) const {
        return cMiesiace[size_t(Kogo)][size_t(Month - 1)];
    }
    QLabel* MiesiacLabel(int Month) const { return lMiesiace[size_t(Month - 1)]; }

    // The controls, by their names in the frame's layout.
    UOPWZControls::TOPWZRectangle* rBackground = nullptr;
    QLabel* lTitle = nullptr;
    QFrame* Line3 = nullptr;
    QWidget* lyPesel = nullptr;
    UOPWZControls::TEdit* ePESEL = nullptr;
    QLabel* lPESELStatus = nullptr;
    QLabel* lAlbo = nullptr;
    QWidget* lyDane = nullptr;
    UOPWZControls::TEdit* eNazwiskoDziecka = nullptr;
    UOPWZControls::TEdit* eImieDziecka = nullptr;
    UOPWZControls::TEdit* eDataUrDziecka = nullptr;
    QWidget* lyMiesiace = nullptr;
    QLabel *Label2 = nullptr, *Label5 = nullptr, *Label21 = nullptr, *lAlboMiesiace = nullptr,
           *Label3 = nullptr;
    UOPWZControls::TCheckBox* cCalyRok = nullptr;
    UOPWZControls::TEdit* eKwotaNaDziecko = nullptr;
    QLabel* lUwagaLimitwieku = nullptr;
    QWidget* lyMiesMalzonka = nullptr;
    QLabel *Label4 = nullptr, *Label1 = nullptr;
    UOPWZControls::TCheckBox* cCalyRok_mal = nullptr;
    UOPWZControls::TEdit* eKwotaNaDziecko_mal = nullptr;
    uComponents::TSpeedButton* Help1 = nullptr;
    uTimerInternal::TTimer* Timer1 = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The background rectangle covers the whole frame.
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildControls();
    int ContentExtent() const;
    void EnableMiesiace(int FirstMonth);
    void CalyRokChange(UOPWZControls::TCheckBox* Sender);
    void MiesiacChange(UOPWZControls::TCheckBox* Sender);
    // Leaving or Enter in the identity fields.
    void DaneChanged();
    void PeselExit();
    void Timer1Timer();
    void SetChecked(UOPWZControls::TCheckBox* Box, bool Value);
    void ClearTickMarks();
    bool AnyTicked(int Kogo) const;

    bool FLockOnChange = false;
    std::array<QLabel*, 12> lMiesiace{};
    int FExHeight = 0;
    std::function<void(QObject* Sender)> FOnChangeControl;
    IMainForm* FMainForm;
    std::array<std::array<UOPWZControls::TCheckBox*, 12>, 2> cMiesiace{};
    // Set while boxes are set by the frame itself: their change handlers do not run.
    bool FDetached = false;
    int FRokPodatkowy = 2022;
};

} // namespace uUlgaNaDzieckoWZ_Frame
