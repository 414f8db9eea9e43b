#pragma once
// A person's pensions and annuities at home or abroad. The domestic item holds the domestic pension, the
// foreign pensions taxed only in Poland (grossed up or not) and the advance; the foreign item the country,
// the method, the pension from abroad and, under the proportional deduction, a second amount and the tax
// paid abroad, so that the foreign block takes two shapes.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

namespace uAsystentEmeryturaFrame {

class TAsystentEmeryturaItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IEmerytura, IEmeryturaZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FNieubruttowionaZagranica = nullptr;
    TAsystentField* FUbruttowionaZagranica = nullptr;
    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FNieubruttowionaPolska = nullptr;
    TAsystentField* FUbruttowionaPolska = nullptr;
    TAsystentField* FZaliczka = nullptr;

protected:
    // The pension's two amounts stand between the method and the tax paid abroad.
    void CreateZagranicaFields() override;
};

class TAsystentEmeryturaCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentEmeryturaItem, IEmerytura,
                                                                   IEmeryturaCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Emerytura\""); }
    TMenuID MenuID() override { return FPolska ? przych_Emer : przych_zagr_Emer; }
    QString GUID() override;
};

class TAsystentEmeryturaFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentEmeryturaFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }

    // The rows of the scale advances the domestic "Zaliczki" button offers, from the answers filled in.
    uAsystentPrzychodyTopic::TZaliczkiSkalaShowModalTypes ZaliczkiKrajTypes() const;
    void SpeedButton4Click();
    void SpeedButton5Click();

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
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildForm();
    void SetVariant(bool Polska);
    // The foreign block's shape: one amount, or under the proportional deduction two and the tax.
    void UpdateZagranicaLayout();
};

void RegisterEmeryturaTopic();

} // namespace uAsystentEmeryturaFrame
