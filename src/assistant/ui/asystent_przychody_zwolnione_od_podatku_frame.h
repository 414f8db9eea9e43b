#pragma once
// A person's revenue exempt from tax under art. 21 ust. 1 pkt 148 (employment, contracts of mandate,
// graduate internships and apprenticeships). The person has one such node at most, and the engine, not the
// user, decides whether it counts as domestic or foreign (foreign while the return has a PIT/ZG annex): the
// employment, other-sources and personally-performed-activity frames open it in a modal window.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income.h"

namespace uAsystentPrzychodyZwolnioneOdPodatkuFrame {

class TAsystentPrzychodyZwolnioneOdPodatkuItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyNodeItem<IPrzychodyZwolnioneOdPodatku> {
public:
    using TAsystentPrzychodyNodeItem::TAsystentPrzychodyNodeItem;
    IPrzychodyZwolnioneOdPodatku* PrzychodyZwolnioneOdPodatku() const { return Topic(); }
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    // The modal window's item has no collection: its caption is fixed by the node's person.
    QString Caption() override;

    TAsystentField* FPIT36PIT37_PrzychZwolnOdPodatStosPrac = nullptr;
    TAsystentField* FPIT36PIT37_PrzychZwolnOdPodatUmZlecArt13Pkt8 = nullptr;
    TAsystentField* FPIT36PIT37_PrzychZwolnOdPodatPrakAbsStazUczn = nullptr;
};

class TAsystentPrzychodyZwolnioneOdPodatkuCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentPrzychodyZwolnioneOdPodatkuItem,
                                                                   IPrzychodyZwolnioneOdPodatku,
                                                                   IPrzychodyZwolnioneOdPodatkuCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Przychody zwolnione od podatku\""); }
    TMenuID MenuID() override { return item_Unknown; }
    QString GUID() override { return QString(); }
    int MaxCount() override { return 1; }

protected:
    // Whatever the side: the person's one node, none when the person has one already.
    TIntfPtr<IPrzychodyZwolnioneOdPodatku> AddNode() override;
};

class TAsystentPrzychodyZwolnioneOdPodatkuFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentPrzychodyZwolnioneOdPodatkuFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    void SetAcceptCancelContentVisible(bool Value) override;
    void UpdateFrameHeight();
    void SpeedButton1Click();

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildForm();
    QWidget* FLayout1 = nullptr;
    bool FAfterCreate = false;
};

void RegisterPrzychodyZwolnioneOdPodatkuTopic();

} // namespace uAsystentPrzychodyZwolnioneOdPodatkuFrame
