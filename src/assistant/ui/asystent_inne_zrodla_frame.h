#pragma once
// A person's revenue from sources no other topic covers, at home or abroad: revenue, costs and the
// benefits of graduate internships and pupil traineeships in both variants; the domestic item adds the
// income, loss and advance and the switch for amounts that go only to the PIT-36, the foreign item the
// country, the method and the tax paid abroad.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

class QLabel;

namespace uAsystentInneZrodlaFrame {

class TAsystentInneZrodlaItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IInneZrodla, IInneZrodlaZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FKoszty = nullptr;
    TAsystentField* FZaliczka = nullptr;
    TAsystentField* FKwotyTylkoNa36 = nullptr;
    TAsystentField* FDochod = nullptr;
    TAsystentField* FStrata = nullptr;
    TAsystentField* FNaleznosciAbsolwent = nullptr;
};

class TAsystentInneZrodlaCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentInneZrodlaItem, IInneZrodla,
                                                                   IInneZrodlaCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Inne źródła\""); }
    TMenuID MenuID() override { return FPolska ? przych_inne : przych_zagr_inne; }
    QString GUID() override;
};

class TAsystentInneZrodlaFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentInneZrodlaFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;

    QLabel* Label3() const { return FLabel3; }
    QLabel* Label7() const { return FLabel7; }
    bool Polska() const { return FPolska; }

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildForm();
    void SetVariant(bool Polska);
    // The method decides whether the tax paid abroad and the exempt revenue are asked; then the height.
    void UpdateLayout();
    void UpdateMinWidth();
    void SetIncomeLabel();

    QLabel* FLabel3 = nullptr;
    QLabel* FLabel7 = nullptr;
    bool FPolska = true;
};

void RegisterInneZrodlaTopic();

} // namespace uAsystentInneZrodlaFrame
