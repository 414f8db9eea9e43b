#pragma once
// A person's scale-taxed sale of plant and animal products of the own farm processed otherwise than
// industrially, at home or abroad: the unregistered activity's layout with a note that sends the lump-sum
// variant of the same revenue elsewhere and one that states the year's exempt limit.

#include "assistant/ui/asystent_dzialalnosc_nierejestrowana_frame.h"

namespace uAsystentPrzetworstwoRoslinIZwierzatFrame {

class TAsystentPrzetworstwoRoslinIZwierzatItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IPrzetworstwoRoslinIZwierzat,
                                                             IPrzetworstwoRoslinIZwierzatZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FKoszty = nullptr;
};

class TAsystentPrzetworstwoRoslinIZwierzatCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentPrzetworstwoRoslinIZwierzatItem,
                                                                   IPrzetworstwoRoslinIZwierzat,
                                                                   IPrzetworstwoRoslinIZwierzatCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Sprzedaż przetworzonych produktów rolnych\""); }
    TMenuID MenuID() override { return FPolska ? przych_PRiZ : przych_zagr_PRiZ; }
    QString GUID() override { return QString(); }
};

class TAsystentPrzetworstwoRoslinIZwierzatFrame
    : public uAsystentDzialalnoscNierejestrowanaFrame::TAsystentPrzychodKosztyFrame {
public:
    explicit TAsystentPrzetworstwoRoslinIZwierzatFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;

    QLabel* Label3() const { return Control<QLabel>(QStringLiteral("Label3")); }
    QLabel* Label5() const { return Control<QLabel>(QStringLiteral("Label5")); }

protected:
    TPola Pola() const override;
    bool NodePolska() const override;

private:
    // The limit note with the tags resolved by the settlement's controller.
    void SetLimitText(TRozliczenieCore* Core);
    QString FLabel5Text;
    bool FLimitOfItem = false;
};

void RegisterPrzetworstwoRoslinIZwierzatTopic();

} // namespace uAsystentPrzetworstwoRoslinIZwierzatFrame
