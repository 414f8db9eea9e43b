#pragma once
// A person's revenue from employment, service, cooperative employment and outwork, at home or abroad:
// revenue, the statutory costs with the number of employments, commuting and the separation allowance,
// season tickets and actual costs (by hand or by the working-costs guide), and for the domestic item the
// income, loss and advance; the foreign item adds the country, the method and the tax paid abroad.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

class QLabel;

namespace uAsystentStosunekPracyFrame {

class TAsystentStosunekPracyItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IStosunekPracy, IStosunekPracyZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FKoszty = nullptr;
    TAsystentField* FIloscSPJeden = nullptr;
    TAsystentField* FIloscSPWiele = nullptr;
    TAsystentField* FInfoDojazdZDojazdem = nullptr;
    TAsystentField* FInfoDojazdBezDojazdu = nullptr;
    TAsystentField* FDodatekZaRozlakeByl = nullptr;
    TAsystentField* FDodatekZaRozlakeNieByl = nullptr;
    TAsystentField* FKosztyBilety = nullptr;
    TAsystentField* FKosztyFaktyczne = nullptr;
    TAsystentField* FPrzychod50Proc = nullptr;
    TAsystentField* FKoszty50Proc = nullptr;
    TAsystentField* FDochod = nullptr;
    TAsystentField* FStrata = nullptr;
    TAsystentField* FZaliczka = nullptr;
};

class TAsystentStosunekPracyCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentStosunekPracyItem, IStosunekPracy,
                                                                   IStosunekPracyCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Stosunek pracy\""); }
    TMenuID MenuID() override { return FPolska ? przych_SP : przych_zagr_SP; }
    QString GUID() override;
};

class TAsystentStosunekPracyFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentStosunekPracyFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

    // The controls and blocks of the form by their names.
    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }
    QLabel* Label10() const { return FLabel10; }
    QLabel* TopText() const { return FTopText; }
    bool IsZagranica() const { return FIsZagranica; }

    void bPrzewodnikClick();

protected:
    uAsystentControls::TEdit* KrajEdit() const override { return Edit(QStringLiteral("Kraj")); }
    uAsystentControls::TCheckBox* ProporcjaCheckBox() const override {
        return CheckBox(QStringLiteral("Proporcja"));
    }
    uAsystentControls::TCheckBox* ProgresjaCheckBox() const override {
        return CheckBox(QStringLiteral("Progresja"));
    }
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    void BuildForm();
    void SetVariant(bool Polska);
    void SetIncomeLabel();

    QLabel* FTopText = nullptr;
    QLabel* FLabel10 = nullptr;
    bool FIsZagranica = false;
    bool LInfo4AddedHelpMenu = false;
};

void RegisterStosunekPracyTopic();

} // namespace uAsystentStosunekPracyFrame
