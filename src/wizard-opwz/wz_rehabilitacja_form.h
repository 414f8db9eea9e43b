#pragma once
// The rehabilitation expenses of one person of the PIT-WZ request: medicines per month with the part of
// each month that may be deducted, and the four other kinds of expenses. The window passes every entry to
// the wizard's model, whose PIT/O annex computes the relief with the year's limits, and shows the total;
// on closing it puts the relief into the wizard's amount field.

#include "base/currency.h"
#include "ui/controls/base_windows.h"

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
namespace uTimerInternal {
class TTimer;
}
namespace uWZ_Zestaw {
class TRehabilitacja;
class TWZZestaw;
} // namespace uWZ_Zestaw
namespace UOPWZControls {
class TDataLoader;
class TEdit;
} // namespace UOPWZControls

namespace uWZRehabilitacja_Form {

// The person of a window (as the model counts them).
enum : int { kogo_podatnika = 0, kogo_malzonka = 1 };

class TWZRehabilitacja_Form : public TFormInternal {
public:
    TWZRehabilitacja_Form(QWidget* Owner, int Kogo, uWZ_Zestaw::TWZZestaw* WZZestaw);
    ~TWZRehabilitacja_Form() override;

    // Shows the window modally; afterwards KwotaUlgi (the wizard's amount field) is read-only and holds the
    // relief while the window holds entries.
    void ShowModal(UOPWZControls::TEdit* KwotaUlgi);
    // The entries in the loader's current section, and back.
    void GetRehabilitacjaData(UOPWZControls::TDataLoader& Loader);
    void SetRehabilitacjaData(UOPWZControls::TDataLoader& Loader);
    bool IsEmpty() const;
    bool IsModify();
    // Writes the entries into the model; the relief it computes.
    Currency Calculate();
    int Kogo() const { return FKogo; }

    // Controls (tests drive them). Months 1 to 12.
    UOPWZControls::TEdit* eMiesiac(int Month) const { return FMiesiac.at(size_t(Month - 1)); }
    UOPWZControls::TEdit* eMiesiac2(int Month) const { return FMiesiac2.at(size_t(Month - 1)); }
    UOPWZControls::TEdit* ePies() const { return FPies; }
    UOPWZControls::TEdit* eSamochod() const { return FSamochod; }
    UOPWZControls::TEdit* ePrzewodnik() const { return FPrzewodnik; }
    UOPWZControls::TEdit* eOdliczeniaNielimitowane() const { return FOdliczeniaNielimitowane; }
    UOPWZControls::TEdit* eKwotaOgolem() const { return FKwotaOgolem; }
    QCheckBox* cbNieObliczajAutomatycznie() const { return FNieObliczaj; }
    QLabel* Label26() const { return FLabel26; }
    // Label20 to Label25.
    QLabel* LinkLabel(int Number) const { return FLinks.at(size_t(Number - 20)); }
    QPushButton* bPost() const { return FbPost; }
    QPushButton* bCancel() const { return FbCancel; }
    QPushButton* bClear() const { return FbClear; }
    // The help text of a link label, before its limits are filled in.
    QString LinkText(int Number) const;

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildControls();
    // Every entry field, in the order of the stored keys.
    std::array<UOPWZControls::TEdit*, 28> Entries() const;
    void EditChange();
    void SendTimerTimer();
    void bPostClick();
    void bCancelClick();
    void bClearClick();
    void LabelClick(int Number);
    // True when the window may close.
    bool CloseQuery();

    uWZ_Zestaw::TWZZestaw* FWZZestaw;
    int FKogo;
    bool FSetFirstFieldFocus = false;
    std::unique_ptr<UOPWZControls::TDataLoader> FTempData;
    uWZ_Zestaw::TRehabilitacja* FRehabilitacja = nullptr;
    uTimerInternal::TTimer* FSendTimer = nullptr;
    bool FCloseQueryLock = false;
    bool FClosing = false;

    std::array<UOPWZControls::TEdit*, 12> FMiesiac{}, FMiesiac2{};
    UOPWZControls::TEdit *FPies = nullptr, *FSamochod = nullptr, *FPrzewodnik = nullptr,
                         *FOdliczeniaNielimitowane = nullptr, *FKwotaOgolem = nullptr;
    QCheckBox* FNieObliczaj = nullptr;
    QLabel* FLabel26 = nullptr;
    std::array<QLabel*, 6> FLinks{};
    QLabel* FPressedLink = nullptr;
    QPushButton *FbPost = nullptr, *FbCancel = nullptr, *FbClear = nullptr;
};

} // namespace uWZRehabilitacja_Form
