/*
 * Declares the item, the collection and the frame for the flat-rate exemption topic. The
 * collection holds the item type, the item names the frame that edits it, and the frame reads the
 * item's fields when it is updated. RegisterZwolnienieRyczaltTopic makes the collection known
 * under its class name.
 */
#pragma once
// The additional information of a flat-rate taxpayer: whether the person uses the exemption of art. 21
// ust. 6-13 for all revenue, for part of it, or not at all. The engine keeps it while the person has other
// flat-rate modules.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_income_flat.h"

namespace uAsystentZwolnienieRyczaltFrame {

class TAsystentZwolnienieRyczaltItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IOsobaKorzystaZeZwolnieniaArt21Ryczalt> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // The wrappers stay null until CreateFields runs on an item that has a topic.
    TAsystentField* TakOdCalosciPrzychodow = nullptr;
    TAsystentField* TakOdCzesciPrzychodow = nullptr;
    TAsystentField* Nie = nullptr;
};

class TAsystentZwolnienieRyczaltCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TAsystentZwolnienieRyczaltItem,
                                                            IOsobaKorzystaZeZwolnieniaArt21Ryczalt,
                                                            IOsobaKorzystaZeZwolnieniaArt21RyczaltCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    // The item repeats the collection's caption and adds the name suffix, while the tree shows the
    // caption alone.
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Dodatkowe informacje ryczałt\""); }
    TMenuID MenuID() override { return ryczalt_Zwolnienie; }
    QString GUID() override;
    TAsystentCollectionType CollectionType() override { return actZaliczki; }
    // One item at most: the answer covers the whole tax year of one person.
    int MaxCount() override { return 1; }
};

class TAsystentZwolnienieRyczaltFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentZwolnienieRyczaltFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void SetAcceptCancelContentVisible(bool Value) override;

    // Finds a widget by the object name set in the constructor. The type defaults to QWidget;
    // callers name a narrower one when they need its own methods.
    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }

private:
    // Must be called after any change to the panel, the top bar or the accept area, since the
    // height is fixed and does not follow by itself.
    void UpdateFrameHeight();
    // Owned by the client area through Qt's parent link, so the frame does not delete it.
    QWidget* FLayout = nullptr;
};

void RegisterZwolnienieRyczaltTopic();

} // namespace uAsystentZwolnienieRyczaltFrame
