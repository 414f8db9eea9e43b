#pragma once
// The social and health contributions of both persons, per kind of taxation (scale, linear tax, lump
// sum), with the income and the tax the engine computes beside them. One item without a person covers
// both; income frames show the same node in a modal view with one block focused.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_income_flat.h"

#include <array>

class QLabel;
class TShapeWidget;
namespace uComponents {
class TImage;
}

namespace uAsystentSkladkiZUSFrame {

// The item's amounts in creation order; each edit bears the name of its field.
enum TSkladkiZUSPole {
    SkalaSpolecznePolskaPodatnik,
    SkalaZdrowotnePolskaPodatnik,
    SkalaDochodRazem,
    SkalaPodatekRazem,
    SkalaDochodPodatnik,
    SkalaPodatekPodatnik,
    SkalaSpolecznePolskaMalzonek,
    SkalaZdrowotnePolskaMalzonek,
    SkalaDochodMalzonek,
    SkalaPodatekMalzonek,
    LiniowkaSpolecznePolskaPodatnik,
    LiniowkaZdrowotnePolskaPodatnik,
    LiniowkaDochodPodatnik,
    LiniowkaPodatekPodatnik,
    LiniowkaSpolecznePolskaMalzonek,
    LiniowkaZdrowotnePolskaMalzonek,
    LiniowkaDochodMalzonek,
    LiniowkaPodatekMalzonek,
    RyczaltSpolecznePolskaPodatnik,
    RyczaltZdrowotnePolskaPodatnik,
    RyczaltDochodPodatnik,
    RyczaltPodatekPodatnik,
    RyczaltSpolecznePolskaMalzonek,
    RyczaltZdrowotnePolskaMalzonek,
    RyczaltDochodMalzonek,
    RyczaltPodatekMalzonek,
    SkladkiZUSPoleCount
};
// The field's (and its edit's) name.
QString SkladkiZUSPoleName(TSkladkiZUSPole Pole);
// The edit's designed focus tag.
int SkladkiZUSPoleTag(TSkladkiZUSPole Pole);

class TAsystentSkladkiZUSItem : public uAsystentTopicFamily::TAsystentNodeItem<ISkladkiZusItem> {
public:
    TAsystentSkladkiZUSItem(TAsystentBaseClass* AOwner, ISkladkiZusItem* ANode);
    ISkladkiZusItem* SkladkiZUS() const { return Topic(); }
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    // Outside its collection (the modal view) the topic's own name.
    QString Caption() override;

    TAsystentField* Pole(TSkladkiZUSPole Pole) const { return FPola[size_t(Pole)]; }
    // The block a modal view focuses.
    TSkladkiZUSFocusType SkladkiZUSFocusType = TSkladkiZUSFocusType::Skala;

private:
    std::array<TAsystentField*, SkladkiZUSPoleCount> FPola{};
};

class TAsystentSkladkiZUSCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TAsystentSkladkiZUSItem, ISkladkiZusItem,
                                                            ISkladkiZusCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    ISkladkiZusCol* SkladkiZUSCol() const { return TopicCol(); }
    QString Caption() override;
    QString ItemCaption() override { return Caption(); }
    QString GetTreeCaption() override { return Caption(); }
    QString GUID() override { return QStringLiteral("8D529EEE87524D759D1B7F5EC8C442BB"); }
    TAsystentCollectionType CollectionType() override { return actZaliczki; }
    int MaxCount() override { return 1; }
    TMenuID MenuID() override { return skladki_ZUS_KRUS; }
    QString MenuPath() override { return QStringLiteral("\"Składki ZUS / KRUS\""); }
};

class TAsystentSkladkiZUSFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentSkladkiZUSFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void SetFocusFirstControl() override;

    // The split links: the amounts of the payers' forms of the taxpayer, of the spouse.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Label18Resize();
    void Label29Resize();
    void TopTextResize();

    uAsystentControls::TEdit* Edit(TSkladkiZUSPole Pole) const { return FEdits[size_t(Pole)]; }
    QLabel* TopText() const { return FTopText; }
    QWidget* lPodzialKwotPodatnik() const { return FlPodzialKwotPodatnik; }
    QWidget* lPodzialKwotMalzonek() const { return FlPodzialKwotMalzonek; }
    uAsystentControls::TSpeedButton* SpeedButton1() const { return FSpeedButton1; }
    uAsystentControls::TSpeedButton* SpeedButton2() const { return FSpeedButton2; }
    uComponents::TImage* PodatnikImage() const { return FPodatnikImage; }
    uComponents::TImage* MalzonekImage() const { return FMalzonekImage; }
    // The scale, linear and lump-sum blocks and the top one with the links.
    TShapeWidget* Rectangle(int Index) const { return FRectangles[size_t(Index - 1)]; }
    uAsystentControls::TSpeedButton* HelpButton(int Index) const { return FHelpButtons[size_t(Index - 1)]; }
    // The column heads of a block (1 to 3): the taxpayer's, the spouse's.
    QLabel* PodatnikHeader(int Block) const { return FHeaders[size_t(Block - 1)][0]; }
    QLabel* MalzonekHeader(int Block) const { return FHeaders[size_t(Block - 1)][1]; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildForm();
    void Relayout();
    void ShowPodzialKwot(TKogoDanePIT Kogo);

    std::array<uAsystentControls::TEdit*, SkladkiZUSPoleCount> FEdits{};
    std::array<TShapeWidget*, 4> FRectangles{};
    std::array<uAsystentControls::TSpeedButton*, 3> FHelpButtons{};
    std::array<std::array<QLabel*, 2>, 3> FHeaders{};
    QLabel* FTopText = nullptr;
    QWidget* FlPodzialKwotPodatnik = nullptr;
    QWidget* FlPodzialKwotMalzonek = nullptr;
    uAsystentControls::TSpeedButton* FSpeedButton1 = nullptr;
    uAsystentControls::TSpeedButton* FSpeedButton2 = nullptr;
    uComponents::TImage* FPodatnikImage = nullptr;
    uComponents::TImage* FMalzonekImage = nullptr;
    QLabel* FLabel18 = nullptr;
    QLabel* FLabel29 = nullptr;
};

void RegisterSkladkiZUSTopic();

} // namespace uAsystentSkladkiZUSFrame
