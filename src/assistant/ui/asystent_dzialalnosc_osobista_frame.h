#pragma once
// A person's activity performed in person (public and civic functions, seats on boards, management
// contracts, contracts of mandate), at home or abroad: revenue and the costs of each source with the number
// of legal relationships; at home the income and loss, abroad the country, the method and the tax paid
// abroad. The frame opens the person's contributions, scale advances and exempt revenue.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

namespace uAsystentDzialalnoscOsobistaFrame {

class TAsystentDzialalnoscOsobistaItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IDzialalnoscOsobista,
                                                             IDzialalnoscOsobistaZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FDochod = nullptr;
    TAsystentField* FStrata = nullptr;
    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FKosztyArt2 = nullptr;
    TAsystentField* FKosztyArt5 = nullptr;
    TAsystentField* FKosztyArt5IloscStosunkowJeden = nullptr;
    TAsystentField* FKosztyArt5IloscStosunkowWiele = nullptr;
    TAsystentField* FKosztyArt7IloscStosunkowJeden = nullptr;
    TAsystentField* FKosztyArt7IloscStosunkowWiele = nullptr;
    TAsystentField* FKosztyArt9IloscStosunkowJeden = nullptr;
    TAsystentField* FKosztyArt9IloscStosunkowWiele = nullptr;
    TAsystentField* FKosztyArt7 = nullptr;
    TAsystentField* FKosztyArt9 = nullptr;
    TAsystentField* FPrzychDzialOsobUmZlecArt13Pkt8 = nullptr;
    TAsystentField* FKosztyDzialOsobUmZlecArt13Pkt8 = nullptr;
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

    // The text the domestic frame adds once to the three "więcej >" of the relationships.
    const QString& TextCz2() const { return FTextCz2; }

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    void BuildForm();
    void SetVariant(bool Polska);
    void ShowZwolnione();

    bool FFirstRun = true;
    QString FTextCz2;
};

void RegisterDzialalnoscOsobistaTopic();

} // namespace uAsystentDzialalnoscOsobistaFrame
