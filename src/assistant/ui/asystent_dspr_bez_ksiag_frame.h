/*
 * Declares the item, collection and frame that together put one engine topic on the screen. The
 * collection is made for one person and names its item class as a template argument, the item
 * names the frame class through GetFrameClass, and the frame reads the item's field when it is
 * updated.
 */
#pragma once
// A person's special branches of agricultural production without books, taxed on the scale: one revenue
// amount, with the contributions and the scale advances.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_business.h"

class QLabel;

namespace uAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame {

class TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IDzialySpecjalneProdukcjiRolnej_BezKsiag> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // Set by CreateFields, and null while the item has no topic.
    TAsystentField* Przychod = nullptr;
};

class TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<
          TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagItem, IDzialySpecjalneProdukcjiRolnej_BezKsiag,
          IDzialySpecjalneProdukcjiRolnej_BezKsiagCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    // The double quotes and the space before the closing one are part of the string.
    QString MenuPath() override {
        return QStringLiteral("\"Działy specjalne produkcji rolnej bez ksiąg skala podatkowa \"");
    }
    TMenuID MenuID() override { return przych_dsprBezKS; }
    QString GUID() override;
    TAsystentCollectionType CollectionType() override { return actPrzychodyPolska; }
    // One entry at most, unlike the collection for branches with books, which returns -1.
    int MaxCount() override { return 1; }
    // Another name for TopicCol, giving the same pointer.
    IDzialySpecjalneProdukcjiRolnej_BezKsiagCol* FDzialySpecjalneProdukcjiRolnejSkalaCol() const {
        return TopicCol();
    }
};

class TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame(QWidget* AOwner);
    void UpdateFrame() override;
    void FillControlList() override;
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Finds a control by the name it was given in the constructor and returns it as the requested
    // type.
    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    // The constructor and UpdateFrame use the result without a null check, so the label must keep
    // this name.
    QLabel* Label2() const { return Control<QLabel>(QStringLiteral("Label2")); }

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    // The label's text with its %s still in place, from which each update starts afresh.
    QString FLabel2Text;
};

void RegisterDzialySpecjalneProdukcjiRolnejBezKsiagTopic();

} // namespace uAsystentDzialySpecjalneProdukcjiRolnejBezKsiagFrame
