#pragma once
// A person's flat-rate revenue from the sale of processed plant and animal products, at home or abroad:
// the revenue at the 2 % rate and the one the tax office set, with the year's exempt limit in a note and
// buttons to the flat-rate amounts paid and to the contributions.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income_flat.h"

class QLabel;
class TRozliczenieCore;

namespace uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame {

class TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyNodeItem<ISprzPrzetProdRosZwierzRyczalt> {
public:
    using TAsystentPrzychodyNodeItem::TAsystentPrzychodyNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* Przychod = nullptr;
    TAsystentField* PrzychodArt17 = nullptr;
};

class TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<
          TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalItem, ISprzPrzetProdRosZwierzRyczalt,
          ISprzPrzetProdRosZwierzRyczaltCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Sprzedaż przetworzonych produktów ryczałt\""); }
    TMenuID MenuID() override { return FPolska ? ryczalt_DSPRbezKS : ryczalt_zagr_DSPRbezKS; }
    QString GUID() override;
    int MaxCount() override { return 1; }
    bool AsksDeceasedSpouse() const override { return true; }
};

class TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentZeSprzedarzyPrzetworzonychProduktowRyczalFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    using TAsystentPrzychodyFrame::Accept;
    void Accept(QObject* Sender) override;
    void SpeedButton1Click();
    void SpeedButton4Click();

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    QLabel* Label2() const { return Control<QLabel>(QStringLiteral("Label2")); }
    QLabel* Label5() const { return Control<QLabel>(QStringLiteral("Label5")); }

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    void BuildForm();
    // The limit note with the tags resolved by the settlement's controller.
    void SetLimitText(TRozliczenieCore* Core);
    QString FLabel5Text;
    bool FLimitOfItem = false;
};

void RegisterZeSprzedarzyPrzetworzonychProduktowRyczaltTopic();

} // namespace uAsystentZeSprzedarzyPrzetworzonychProduktowRyczaltFrame
