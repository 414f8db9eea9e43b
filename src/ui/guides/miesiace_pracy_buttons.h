/*
 * Declares a widget that keeps twelve months twice, as buttons and as bool arrays with index 0 for
 * month 1, and reports changes and removal through callbacks.
 */
#pragma once
// The months of one employment: months worked and months with commuting, twelve toggles each.

#include <QFrame>

#include <array>
#include <functional>

class QLabel;
class QToolButton;

struct TMiesiac {
    bool jest = false;
    bool dojazd = false;
};

class TMiesiacePracyButtons : public QFrame {
public:
    explicit TMiesiacePracyButtons(QWidget* Parent = nullptr);
    // mies 1 to 12.
    TMiesiac GetMiesiace(int mies) const;
    std::function<void(TMiesiacePracyButtons*)> OnChange;
    std::function<void(TMiesiacePracyButtons*)> OnDelete;
    // Month must be 1 to 12; unlike GetMiesiace, this and dojazd don't check it.
    QToolButton* mies(int Month) const { return FMies[size_t(Month - 1)]; }
    QToolButton* dojazd(int Month) const { return FDojazdB[size_t(Month - 1)]; }
    QToolButton* miesAll() const { return FMiesAll; }
    QToolButton* dojazdAll() const { return FDojazdAll; }
    QToolButton* bDelete() const { return FDelete; }
    QLabel* Caption() const { return FCaption; }
    // Must be called after setChecked from outside, because the handlers hang on clicked, which
    // setChecked doesn't emit. It doesn't call OnChange.
    void Refresh();

private:
    void Changed();
    std::array<QToolButton*, 12> FMies{};
    std::array<QToolButton*, 12> FDojazdB{};
    std::array<bool, 12> FMiesiace{};
    std::array<bool, 12> FDojazd{};
    QToolButton* FMiesAll;
    QToolButton* FDojazdAll;
    QToolButton* FDelete;
    QLabel* FCaption;
};
