#pragma once
// What the small per-person deduction topics share: one collection per person holding at most one item,
// in the deductions group, with the same text per person as caption, tree caption and start of the item
// caption (followed by the person's name), and a help GUID and menu row of its own.

#include "assistant/ui/asystent_topic_family.h"

namespace uAsystentOdliczenieTopic {

// A topic's texts and menu row.
struct TOdliczenieTopicInfo {
    QString Podatnik;
    QString Malzonek;
    QString GuidPodatnik;
    QString GuidMalzonek;
    TMenuID MenuID;
    QString MenuPath;
};

template <class TItem, class TNode, class TCol>
class TAsystentOdliczenieCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TItem, TNode, TCol> {
public:
    using uAsystentTopicFamily::TAsystentTopicCollection<TItem, TNode, TCol>::TAsystentTopicCollection;
    virtual const TOdliczenieTopicInfo& Info() const = 0;

    QString Caption() override {
        return uAsystentTopicFamily::PerKogo(this->FKogo, Info().Podatnik, Info().Malzonek);
    }
    QString ItemCaption() override {
        return this->FKogo == kdUndef ? QString() : Caption() + this->NameSuffix();
    }
    QString GetTreeCaption() override { return Caption(); }
    int MaxCount() override { return 1; }
    QString MenuPath() override { return Info().MenuPath; }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return Info().MenuID; }
    QString GUID() override {
        return uAsystentTopicFamily::PerKogo(this->FKogo, Info().GuidPodatnik, Info().GuidMalzonek);
    }
};

} // namespace uAsystentOdliczenieTopic
