/*
 * Declares the item, its collection and the frame that together make up one deduction topic. The
 * collection is tied to its item class through the template base and adds the topic's titles and
 * identifiers. The item holds a field pointer for each value and names the frame class, and the
 * frame reads those pointers directly to fill its three blocks.
 */
#pragma once
// The abolition relief of a person: per return (scale, linear tax, lump sum) how the relief is computed,
// the contributions paid abroad, the relief before the limit, the income situation and the maximum amount.

#include "assistant/ui/asystent_odliczenie_topic.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
class TAsystentUlgaAbolicyjnaFrame;
}
namespace uAsystentUlgaAbolicyjnaInternalFrame {
class TAsystentUlgaAbolicyjnaInternalFrame;
}

namespace uAsystentUlgaAbolicyjnaFrame {

using uAsystentUlgaAbolicyjnaInternalFrame::TAsystentUlgaAbolicyjnaInternalFrame;

// The field pointers are public because the frame binds them by name.
class TUlgaAbolicyjnaAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IUlgaAbolicyjna> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Null until CreateFields runs with a topic present. Each return has eight pointers, but they
    // are not grouped strictly by return below; the name tells which one a pointer belongs to.
    TAsystentField* FSposobSkalaPrzezProgram = nullptr;
    TAsystentField* FSposobSkalaSamodzielnie = nullptr;
    TAsystentField* FSkladkSpolecznDotUlgArt27gSkala = nullptr;
    TAsystentField* FSkalaOsiagnalTylkoDochody = nullptr;
    TAsystentField* FSkalaOsiagnalNIETylkoDochody = nullptr;
    TAsystentField* FSkalaNieOsiagnal = nullptr;
    TAsystentField* FSkala = nullptr;
    TAsystentField* FLiniowka = nullptr;
    TAsystentField* FSkladkSpolecznDotUlgArt27gLiniowka = nullptr;
    TAsystentField* FSposobLiniowkaPrzezProgram = nullptr;
    TAsystentField* FSposobLiniowkaSamodzielnie = nullptr;
    TAsystentField* FRyczalt = nullptr;
    TAsystentField* FSkladkSpolecznDotUlgArt27gRyczalt = nullptr;
    TAsystentField* FSposobRyczaltPrzezProgram = nullptr;
    TAsystentField* FSposobRyczaltSamodzielnie = nullptr;
    TAsystentField* FSkala_pp1UlgaArt27gPrzedLimitem = nullptr;
    TAsystentField* FRyczalt_pp1UlgaArt27gPrzedLimitem = nullptr;
    TAsystentField* FLiniowka_pp1UlgaArt27gPrzedLimitem = nullptr;
    TAsystentField* FRyczaltOsiagnalTylkoDochody = nullptr;
    TAsystentField* FRyczaltOsiagnalNIETylkoDochody = nullptr;
    TAsystentField* FRyczaltNieOsiagnal = nullptr;
    TAsystentField* FLiniowkaOsiagnalTylkoDochody = nullptr;
    TAsystentField* FLiniowkaOsiagnalNIETylkoDochody = nullptr;
    TAsystentField* FLiniowkaNieOsiagnal = nullptr;
};

// Only Info differs from the shared deduction collection; the remaining behaviour is inherited.
class TUlgaAbolicyjnaAsystentCollection
    : public uAsystentOdliczenieTopic::TAsystentOdliczenieCollection<TUlgaAbolicyjnaAsystentItem,
                                                                     IUlgaAbolicyjna, IUlgaAbolicyjnaCol> {
public:
    using TAsystentOdliczenieCollection::TAsystentOdliczenieCollection;
    const uAsystentOdliczenieTopic::TOdliczenieTopicInfo& Info() const override;
};

class TAsystentUlgaAbolicyjnaFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentUlgaAbolicyjnaFrame(QWidget* AOwner);
    ~TAsystentUlgaAbolicyjnaFrame() override;
    void AfterConstruction() override;
    // Casts the current item to TUlgaAbolicyjnaAsystentItem, so the item's fields must be created
    // before this runs.
    void UpdateFrame() override;

    // The getters return widgets that belong to the Qt parent chain; callers must not delete them.
    TAsystentUlgaAbolicyjnaInternalFrame* SkalaFrame() const;
    TAsystentUlgaAbolicyjnaInternalFrame* LiniowkaFrame() const;
    TAsystentUlgaAbolicyjnaInternalFrame* RyczaltFrame() const;
    uAsystentControls::TLabel* Label2() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

protected:
    // Acts on Enter and Leave of Label2 only, then hands the event on to the base.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Holds a type that is incomplete here, so the constructor and destructor have to stay in the
    // .cpp.
    std::unique_ptr<Ui::TAsystentUlgaAbolicyjnaFrame> FUi;
};

void RegisterUlgaAbolicyjnaTopic();

} // namespace uAsystentUlgaAbolicyjnaFrame
