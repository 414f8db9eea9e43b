/*
 * The collection allows one item, the item keeps the two fields made from its engine node, and the
 * frame shows them in two edits joined by a track bar.
 */
#pragma once
// The social insurance contributions that a person running a household paid under an activation contract
// with an unemployed person: the amounts to deduct from the scale and from the lump sum.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

namespace Ui {
// A declaration is enough for the unique_ptr member, so users of this header do not need the
// generated form header.
class TAsystentSkladkiSpolGospFrame;
}

namespace uAsystentSkladkiSpolGospFrame {

class TSkladkiSpolGospAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<ISkladkiSpolGosp> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Both pointers are null until CreateFields finds a topic. They take what AddField returns, so
    // they are not deleted here.
    TAsystentField* FSkala = nullptr;
    TAsystentField* FRyczalt = nullptr;
};

class TSkladkiSpolGospAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TSkladkiSpolGospAsystentItem, ISkladkiSpolGosp,
                                                            ISkladkiSpolGospCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override { return Caption(); }
    int MaxCount() override { return 1; }
    // The inner quotation marks are part of the returned path.
    QString MenuPath() override { return QStringLiteral("\"Składki dot. umowy aktywizacyjnej\""); }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_umowaAktywizacyjna; }
    QString GUID() override;
};

class TAsystentSkladkiSpolGospFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentSkladkiSpolGospFrame(QWidget* AOwner);
    ~TAsystentSkladkiSpolGospFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;

    // These accessors work from the constructor on, since setupUi creates the widgets there. The
    // caller does not own what they return.
    uAsystentControls::TEdit* Skala() const;
    uAsystentControls::TEdit* Ryczalt() const;
    uAsystentControls::TTrackBar* TrackBar() const;
    uAsystentControls::TSpeedButton* HelpButton() const;

private:
    // Owns only the object with the widget pointers. The widgets are children of the client area,
    // and Qt deletes them with it.
    std::unique_ptr<Ui::TAsystentSkladkiSpolGospFrame> FUi;
};

void RegisterSkladkiSpolGospTopic();

} // namespace uAsystentSkladkiSpolGospFrame
