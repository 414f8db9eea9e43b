#pragma once
// A person's revenue and costs from authors' rights and related rights, at home or abroad: the rights of
// art. 18 and those with 50 % costs side by side. The domestic item adds the income, the loss, the advance
// and a switch for advances that go to PIT-36 only; the foreign item the country, the method, the tax paid
// abroad and, when the whole income does not allow the abolition relief to be computed, the amounts it is
// computed from.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

namespace uAsystentPrawaAutorskieFrame {

class TAsystentPrawaAutorskieItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IPrawaAutorskie, IPrawaAutorskieZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FPrzychod50Proc = nullptr;
    TAsystentField* FKoszty = nullptr;
    TAsystentField* FKoszty50Proc = nullptr;
    TAsystentField* FDochod = nullptr;
    TAsystentField* FStrata = nullptr;
    TAsystentField* FZaliczka = nullptr;
    TAsystentField* FKwotyTylkoNa36 = nullptr;
    TAsystentField* FUlgaAbolObliczanie = nullptr;
    TAsystentField* FUlgaAbolPrzychod = nullptr;
    TAsystentField* FUlgaAbolPrzychod50Proc = nullptr;
    TAsystentField* FUlgaAbolKoszty = nullptr;
    TAsystentField* FUlgaAbolKoszty50Proc = nullptr;
    TAsystentField* FUlgaAbolPodatek = nullptr;

protected:
    // The amounts both sides share come first, the relief's after the foreign block.
    void CreateZagranicaFields() override;

private:
    void CreateWspolneFields();
};

class TAsystentPrawaAutorskieCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentPrawaAutorskieItem,
                                                                   IPrawaAutorskie, IPrawaAutorskieCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Prawa autorskie\""); }
    TMenuID MenuID() override { return FPolska ? przych_prawa : przych_zagr_prawa; }
    QString GUID() override;
};

class TAsystentPrawaAutorskieFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentPrawaAutorskieFrame(QWidget* AOwner);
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

    void SpeedButton4Click();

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
    // The tax paid abroad and the relief's amounts by the method and the relief's switch, then the height.
    void UpdateLayout();
};

void RegisterPrawaAutorskieTopic();

} // namespace uAsystentPrawaAutorskieFrame
