#pragma once
// The donations of the taxpayer and the spouse, one item per donee: the donee's name and country, and per
// person the amounts by purpose and by return, the raised COVID-19 and tablet deductions included. One
// collection serves both persons; the persons are in the field names.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

#include <map>

namespace Ui {
class TAsystentDarowiznaFrame;
}

namespace uAsystentDarowiznaFrame {

class TDarowiznaAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IDarowizna> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // The amount of a person, return and purpose by its field name ("PodatnikSkalaOpp",
    // "MalzonekLiniowkaDarowiznaLimitowanaTabletLaptopProc150KwPrzek"); none for another name.
    TAsystentField* Kwota(const QString& Name) const;
    TAsystentField* FNazwaObdarowanego = nullptr;
    TAsystentField* FKrajObdarowanego = nullptr;

private:
    std::map<QString, TAsystentField*> FKwoty;
};

class TDarowiznaAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TDarowiznaAsystentItem, IDarowizna,
                                                            IDarowiznaCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override { return QStringLiteral("Darowizny"); }
    QString ItemCaption() override { return QStringLiteral("Darowizna"); }
    QString GetTreeCaption() override { return QStringLiteral("Darowizna"); }
    int MaxCount() override { return -1; }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_darowizny; }
    QString GUID() override { return QStringLiteral("C2A554431D0A447489136AEBC31C146F"); }
};

class TAsystentDarowiznaFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentDarowiznaFrame(QWidget* AOwner);
    ~TAsystentDarowiznaFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    using TAsystentTopicFrame::Accept;
    // A donee without name and country is refused with a message; the amounts stay.
    void Accept(QObject* Sender) override;

    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return FormControl<uAsystentControls::TEdit>(Name);
    }
    template <class T> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Nazwa() const;
    uAsystentControls::TEdit* Kraj() const;

private:
    std::unique_ptr<Ui::TAsystentDarowiznaFrame> FUi;
};

// The edit names of the amounts, in the item's field order, for a person prefix ("Podatnik", "Malzonek").
QStringList KwotaEditNames(const QString& Osoba);

void RegisterDarowiznaTopic();

} // namespace uAsystentDarowiznaFrame
