#pragma once
// One child of the child relief: its PESEL, names and birth date and, for each person, the months of the
// relief and the amounts. The children live in a collection of the relief's item and are accepted and
// cancelled together with it.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_deductions.h"

namespace uAsystentUlgaNaDzieciFrame {
class TUlgaNaDzieciAsystentItem;
class TAsystentUlgaNaDzieciFrame;
} // namespace uAsystentUlgaNaDzieciFrame

namespace uAsystentUlgaNaDzieciDzieckoFrame {

class TUlgaNaDzieciDzieckoAsystentItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IUlgaNaDzieciDziecko> {
public:
    TUlgaNaDzieciDzieckoAsystentItem(TAsystentBaseClass* AOwner, IUlgaNaDzieciDziecko* ANode,
                                     bool AIsNew = false)
        : TAsystentNodeItem(AOwner, ANode), FIsNew(AIsNew) {}
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    // The engine node goes; a saved child leaves one saved child fewer in the relief.
    void Delete() override;
    void OnFieldChanged(TAsystentField* Sender) override;
    QString Caption() override;
    QString TreeItemCaption() override;

    IUlgaNaDzieciDziecko* UlgaNaDzieciDziecko() const { return Topic(); }
    bool IsNew() const { return FIsNew; }
    void ClearIsNew() { FIsNew = false; }
    // The relief's item the child belongs to (none outside one).
    uAsystentUlgaNaDzieciFrame::TUlgaNaDzieciAsystentItem* UlgaItem() const;

    TAsystentField* FPesel = nullptr;
    TAsystentField* FImie = nullptr;
    TAsystentField* FNazwisko = nullptr;
    TAsystentField* FDataUrodzenia = nullptr;
    // Per person (0 taxpayer, 1 spouse): the whole year, the twelve months, the two amounts.
    TAsystentField* FOdliczenieCalyRok[2] = {};
    TAsystentField* FMiesiac[2][12] = {};
    TAsystentField* FPrzyslugujacaKwota[2] = {};
    TAsystentField* FppPrzyslugujacaKwota[2] = {};

private:
    // Added by the user one at a time and not accepted yet.
    bool FIsNew;
};

class TUlgaNaDzieciDzieckoAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TUlgaNaDzieciDzieckoAsystentItem,
                                                            IUlgaNaDzieciDziecko, IUlgaNaDzieciDzieckoCol> {
public:
    TUlgaNaDzieciDzieckoAsystentCollection(TAsystentBaseClass* AOwner, IUlgaNaDzieciDzieckoCol* ACol);
    TAsystentItem* CreateNewItem() override;
    QString Caption() override { return QStringLiteral("Dzieci"); }
    QString ItemCaption() override { return QStringLiteral("Dziecko"); }
    QString GetTreeCaption() override { return ItemCaption(); }
    int MaxCount() override { return -1; }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    // The wrapper of a child the engine has just made; none when the collection stays empty.
    TAsystentItem* AddItemWidthIntf(IAsyNode* Node);
    TUlgaNaDzieciDzieckoAsystentItem* Child(int Index) const {
        return static_cast<TUlgaNaDzieciDzieckoAsystentItem*>(Item(Index));
    }
};

class TAsystentUlgaNaDzieciDzieckoFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentUlgaNaDzieciDzieckoFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    using TAsystentTopicFrame::Accept;
    using TAsystentTopicFrame::Cancel;
    // Both go to the relief's frame: the child is accepted or put back with the whole relief.
    void Accept(QObject* Sender) override;
    void Cancel(QObject* Sender) override;
    // Only one bar of the relief and its children shows at a time.
    void SetAcceptCancelContentVisible(bool Value) override;

    TUlgaNaDzieciDzieckoAsystentItem* Dziecko() const;
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return FormControl<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return FormControl<uAsystentControls::TCheckBox>(Name);
    }
    QLabel* PersonLabel(TKogoDane Kogo) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildForm();
    // Any frame of the window shows its bar: this one shows its own.
    void ShowOwnBarWhenAnyShows();
    uAsystentUlgaNaDzieciFrame::TAsystentUlgaNaDzieciFrame* UlgaFrame() const;
    bool FHandlersAttached = false;
};

} // namespace uAsystentUlgaNaDzieciDzieckoFrame
