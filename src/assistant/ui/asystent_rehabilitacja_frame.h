#pragma once
// The rehabilitation expenses of a person: per month the expense on medicines and the amount to deduct,
// for the scale and for the lump sum, whether the months are computed, and the other expenses (assistance
// dog, car, guide, unlimited deductions, incontinence products) for both returns.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

#include <array>

namespace Ui {
class TAsystentRehabilitacjaFrame;
}

namespace uAsystentRehabilitacjaFrame {

class TRehabilitacjaAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IRehabilitacjaForma> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Months 1 to 12 at 0 to 11.
    std::array<TAsystentField*, 12> FSkalaLeki{}, FSkalaLekiDoOdliczenia{}, FRyczaltLeki{},
        FRyczaltLekiDoOdliczenia{};
    TAsystentField* FSkalaRehabNieObliczajAutomatem = nullptr;
    TAsystentField* FRyczaltRehabNieObliczajAutomatem = nullptr;
    TAsystentField *FPiesSkala = nullptr, *FPiesRyczalt = nullptr;
    TAsystentField *FSamochodSkala = nullptr, *FSamochodRyczalt = nullptr;
    TAsystentField *FPrzewodnikSkala = nullptr, *FPrzewodnikRyczalt = nullptr;
    TAsystentField *FOdliczeniaSkala = nullptr, *FOdliczeniaRyczalt = nullptr;
    TAsystentField *FPieluchomajtkiSkala = nullptr, *FPieluchomajtkiRyczalt = nullptr;
};

class TRehabilitacjaAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TRehabilitacjaAsystentItem, IRehabilitacjaForma,
                                                            IRehabilitacjaCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override { return QStringLiteral("Rehabilitacja"); }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_rehabilitacja; }
    QString GUID() override;
};

class TAsystentRehabilitacjaFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentRehabilitacjaFrame(QWidget* AOwner);
    ~TAsystentRehabilitacjaFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    void SetAcceptCancelContentVisible(bool Value) override;

    // The controls of the form by their names.
    template <class T> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    QWidget* Label25() const;
    QWidget* Layout1() const;
    // The frame's height from its parts (once constructed).
    void UpdateHeight();
    // The text a button of the other expenses shows.
    QString ButtonText(const QString& ButtonName) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SetInfoLabels();

    std::unique_ptr<Ui::TAsystentRehabilitacjaFrame> FUi;
    TKogoDane FKogo = kdUndef;
    bool FFirstInfoLabelSet = false;
    bool FAfterCreate = false;
};

void RegisterRehabilitacjaTopic();

} // namespace uAsystentRehabilitacjaFrame
