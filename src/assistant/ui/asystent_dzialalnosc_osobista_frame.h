#pragma once
// A person's personally performed activity at home or abroad: one revenue with the costs of its four
// groups of sources and their counts of legal relations, the contracts of mandate of art. 13 pkt 8, at home
// the income and the loss, abroad the country, the method of avoiding double taxation and the tax paid
// abroad; buttons open the person's contributions, scale advances and exempt revenue.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

class QLabel;

namespace uAsystentDzialalnoscOsobistaFrame {

class TAsystentDzialalnoscOsobistaItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IDzialalnoscOsobista,
                                                             IDzialalnoscOsobistaZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField *Dochod = nullptr, *Strata = nullptr;
    TAsystentField *Przychod = nullptr, *KosztyArt2 = nullptr, *KosztyArt5 = nullptr;
    TAsystentField *KosztyArt5IloscStosunkowJeden = nullptr, *KosztyArt5IloscStosunkowWiele = nullptr;
    TAsystentField *KosztyArt7IloscStosunkowJeden = nullptr, *KosztyArt7IloscStosunkowWiele = nullptr;
    TAsystentField *KosztyArt9IloscStosunkowJeden = nullptr, *KosztyArt9IloscStosunkowWiele = nullptr;
    TAsystentField *KosztyArt7 = nullptr, *KosztyArt9 = nullptr;
    TAsystentField *PrzychDzialOsobUmZlecArt13Pkt8 = nullptr, *KosztyDzialOsobUmZlecArt13Pkt8 = nullptr;
};

class TAsystentDzialalnoscOsobistaCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<
          TAsystentDzialalnoscOsobistaItem, IDzialalnoscOsobista, IDzialalnoscOsobistaCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Działalność osobista\""); }
    TMenuID MenuID() override { return FPolska ? przych_DzialOsob : przych_zagr_DzialOsob; }
    QString GUID() override;
};

class TAsystentDzialalnoscOsobistaFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentDzialalnoscOsobistaFrame(QWidget* AOwner);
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
    // The line on income from Poland and abroad that a domestic frame's three "więcej >" texts end with.
    const QString& TextCz2() const { return FTextCz2; }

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

    bool FFirstRun = true;
    QString FTextCz2;
};

void RegisterDzialalnoscOsobistaTopic();

} // namespace uAsystentDzialalnoscOsobistaFrame
