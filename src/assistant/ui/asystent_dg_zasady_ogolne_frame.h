#pragma once
// A person's non-agricultural business on the general rules, at home or abroad: the form of taxation
// (scale and/or linear), the form of the activity (own and/or a share in a partnership), abroad the country
// and the method of avoiding double taxation, and the amounts of the own activity and of the partnership.
// The person's share of a partnership and the own activity's amounts are one engine answer each, shown in
// two places.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_business.h"

namespace uAsystentDGZasadyOgolneFrame {

class TDGZasadyOgolneAsystentItem
    : public uAsystentPrzychodyTopic::TAsystentPolskaNodeItem<IDzialGospZasadyOgolne> {
public:
    TDGZasadyOgolneAsystentItem(TAsystentBaseClass* AOwner, IDzialGospZasadyOgolne* ADGZasadyOgolne);
    ~TDGZasadyOgolneAsystentItem() override;

    IDzialGospZasadyOgolne* DGZasadyOgolne() const { return Topic(); }

    void CreateFields() override;
    void UpdateControls() override;
    QString TreeItemCaption() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField *FormaOpodatSkala = nullptr, *FormaOpodatLiniowka = nullptr;
    TAsystentField *DzialalnoscJednoosobowa = nullptr, *DzialalnoscSpolka = nullptr;
    TAsystentField *Kraj = nullptr, *KodKraju = nullptr, *Proporcja = nullptr, *Progresja = nullptr;
    TAsystentField *Przychod = nullptr, *Koszty = nullptr, *Dochod = nullptr, *Strata = nullptr;
    TAsystentField *NazwaSpolki = nullptr, *Udzial = nullptr, *IdentyfikatorPodatkowy = nullptr;
    TAsystentField *PrzychodSpolki = nullptr, *PrzychodSpolkiPodatnik = nullptr;
    TAsystentField *KosztySpolki = nullptr, *KosztySpolkiPodatnik = nullptr;
    TAsystentField *DochodSpolki = nullptr, *StrataSpolki = nullptr;
    TAsystentField *DochodSpolkiPodatnik = nullptr, *StrataSpolkiPodatnik = nullptr;
    TAsystentField *IgnorujUdzialProcentPrzych = nullptr, *IgnorujUdzialProcentKoszty = nullptr;
    TAsystentField* PITB_NieodlOdDochSklSpoleczZaliczDoKUP = nullptr;

protected:
    void ClearFieldRefs() override;

private:
    // The refresh of the frame's controls does not run into itself.
    bool FUpdate = false;
};

class TDGZasadyOgolneAsystentCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<
          TDGZasadyOgolneAsystentItem, IDzialGospZasadyOgolne, IDzialGospZasadyOgolneCol> {
public:
    TDGZasadyOgolneAsystentCollection(TAsystentBaseClass* AOwner, IDzialGospZasadyOgolneCol* ACol,
                                      TKogoDane AKogo, bool APolska)
        : TAsystentPrzychodyCollection(AOwner, ACol, AKogo, APolska) {}
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return FKogo == kdUndef ? QString() : QStringLiteral("Przychód"); }
    QString MenuPath() override { return QStringLiteral("\"Pozarolnicza działalność gospodarcza\""); }
    TMenuID MenuID() override { return FPolska ? przych_DG : przych_zagr_DG; }
    QString GUID() override;
    int MaxCount() override { return -1; }
};

class TAsystentDGZasadyOgolneFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentDGZasadyOgolneFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    using TAsystentPrzychodyFrame::Accept;
    void Accept(QObject* Sender) override;
    void FillControlList() override;

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }
    // The glow of a check box by the check box's name (none for another name).
    QVariantAnimation* Glow(const QString& CheckBoxName) const;

    void UpdateLayouts();
    void UpdateActivityLayouts();
    void UpdateFrameHeight();

    // The buttons.
    void OnZaliczkiSkalaClick();
    void OnZaliczkiLiniowkaClick();
    void SkladkiClick(bool Drugi);
    void PodatekZaplaconyClick();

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
    TDGZasadyOgolneAsystentItem* Item() const;
    bool Checked(const char* Name) const;

    QVariantAnimation* FSkalaCheckBoxGlowAnimation = nullptr;
    QVariantAnimation* FLiniowkaCheckBoxGlowFloatAnimation = nullptr;
    QVariantAnimation* FDGCheckboxGlowFloatAnimation = nullptr;
    QVariantAnimation* FSpolkaCheckboxGlowFloatAnimation = nullptr;
};

void RegisterDGZasadyOgolneTopic();

} // namespace uAsystentDGZasadyOgolneFrame
