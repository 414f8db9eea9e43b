#pragma once
// The extra refund of the child relief: the part of the relief the tax was too small for, limited by the
// persons' contributions. An item of the relief's own (in no collection) over the relief's node, shown in
// a modal window from the relief's frame.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

class QLabel;

namespace uAsystentUlgaNaDzieciDodatkowyZwrotFrame {

class TUlgaNaDzieciAsystentDodatkowyZwrotItem : public TAsystentItem {
public:
    TUlgaNaDzieciAsystentDodatkowyZwrotItem(TAsystentBaseClass* AOwner, IUlgaNaDzieci* ANode);
    ~TUlgaNaDzieciAsystentDodatkowyZwrotItem() override;
    void CreateFields() override;
    void AssignIntf(IAsyNode* AAsyNode) override;
    void RemoveIntf() override;
    TAsystentFrameClass GetFrameClass() override;
    QString Caption() override { return QStringLiteral("Dodatkowy zwrot z tytułu ulgi na dzieci"); }

    IUlgaNaDzieci* UlgaNaDzieci() const { return FUlgaNaDzieci.Get(); }

    TAsystentField* FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciPrzezProgram = nullptr;
    TAsystentField* FPodatnikPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieciSamodzielnie = nullptr;
    TAsystentField* FPodatnikPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = nullptr;
    TAsystentField* FPodatnikPIT36PIT37_ppPrzyslugKwRoznicy = nullptr;
    TAsystentField* FPodatnikPIT36PIT37_PrzyslugKwRoznicy = nullptr;
    TAsystentField* FMalzonekPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = nullptr;
    TAsystentField* FMalzonekPIT36PIT37_ppPrzyslugKwRoznicy = nullptr;
    TAsystentField* FMalzonekPIT36PIT37_PrzyslugKwRoznicy = nullptr;
    // The contributions that cap the refund, per person (0 taxpayer, 1 spouse): paid on the exempt income,
    // social and health contributions of the scale return, and their total.
    TAsystentField* FSkladkiArt21[2] = {};
    TAsystentField* FSkladkiSpoleczne[2] = {};
    TAsystentField* FSkladkiZdrowotne[2] = {};
    TAsystentField* FSkladkiRazem[2] = {};

private:
    TIntfPtr<IUlgaNaDzieci> FUlgaNaDzieci;
};

class TAsystentUlgaNaDzieciDodatkowyZwrotFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentUlgaNaDzieciDodatkowyZwrotFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void HelpButton1Click();

    TUlgaNaDzieciAsystentDodatkowyZwrotItem* Zwrot() const;
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return FormControl<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return FormControl<uAsystentControls::TCheckBox>(Name);
    }
    uAsystentControls::TLabel* Link(const QString& Name) const {
        return FormControl<uAsystentControls::TLabel>(Name);
    }
    uAsystentControls::TSpeedButton* HelpButton1() const {
        return FormControl<uAsystentControls::TSpeedButton>(QStringLiteral("HelpButton1"));
    }
    // The text the help button shows.
    static QString HelpText();

private:
    void BuildForm();
};

} // namespace uAsystentUlgaNaDzieciDodatkowyZwrotFrame
