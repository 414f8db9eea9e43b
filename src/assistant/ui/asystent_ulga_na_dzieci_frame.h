#pragma once
// The child relief: one case per settlement shared by both persons, with how each computes the relief and
// which income limit each meets, its children (a collection of the item) and its extra refund (an item of
// its own shown in a modal window). The relief's frame and its children's frames are accepted and
// cancelled together.

#include "assistant/ui/asystent_topic_family.h"
#include "assistant/ui/asystent_ulga_na_dzieci_dodatkowy_zwrot_frame.h"
#include "assistant/ui/asystent_ulga_na_dzieci_dziecko_frame.h"

#include "assistant/engine/topics_deductions.h"

#include <QPointer>

class QLabel;

namespace uAsystentUlgaNaDzieciFrame {

using uAsystentUlgaNaDzieciDodatkowyZwrotFrame::TUlgaNaDzieciAsystentDodatkowyZwrotItem;
using uAsystentUlgaNaDzieciDzieckoFrame::TUlgaNaDzieciDzieckoAsystentCollection;

class TUlgaNaDzieciAsystentItem : public uAsystentTopicFamily::TAsystentNodeItem<IUlgaNaDzieci> {
public:
    TUlgaNaDzieciAsystentItem(TAsystentBaseClass* AOwner, IUlgaNaDzieci* ANode, bool AIsNew = false)
        : TAsystentNodeItem(AOwner, ANode), IsNew(AIsNew) {}
    ~TUlgaNaDzieciAsystentItem() override;
    void CreateFields() override;
    void CreateCollections() override;
    void AssignIntf(IAsyNode* AAsyNode) override;
    void RemoveIntf() override;
    void AfterCreateFrame() override;
    void SaveAsText() override;
    void LoadAsText() override;
    void OnFieldChanged(TAsystentField* Sender) override;
    TAsystentFrameClass GetFrameClass() override;

    IUlgaNaDzieci* UlgaNaDzieci() const { return Topic(); }
    // The children collection (the item's first collection); none before it is made.
    TUlgaNaDzieciDzieckoAsystentCollection* Dzieci() const;
    bool IsChildsModified();
    void SaveChildsCount();
    void DeleteNotSavedChilds();
    void DecSavedChildsCount();
    int SavedChildsCount() const { return FSavedChildsCount; }

    // Made by the user's add and not accepted yet.
    bool IsNew;
    TUlgaNaDzieciAsystentDodatkowyZwrotItem* UlgaNaDzieciAsystentDodatkowyZwrotItem = nullptr;

    TAsystentField* FKwotaDzielonaMiedzyMalzonkow = nullptr;
    TAsystentField* FPodatnikSposobObliczaniaSamodzielnie = nullptr;
    TAsystentField* FPodatnikSposobObliczaniaPrzezProgramMiesiace = nullptr;
    TAsystentField* FPodatnikSposobObliczaniaPrzezProgram = nullptr;
    TAsystentField* FMalzonekSposobObliczaniaSamodzielnie = nullptr;
    TAsystentField* FMalzonekSposobObliczaniaPrzezProgramMiesiace = nullptr;
    TAsystentField* FMalzonekSposobObliczaniaPrzezProgram = nullptr;
    TAsystentField* FPodatnikDochodMalzonkowWZwiazkuPrzezCalyRok = nullptr;
    TAsystentField* FPodatnikDochodOsSamotnieWychowujacejDziecko = nullptr;
    TAsystentField* FPodatnikDochodOsNiePozostajacejWZwiazku = nullptr;
    TAsystentField* FMalzonekDochodMalzonkowWZwiazkuPrzezCalyRok = nullptr;
    TAsystentField* FMalzonekDochodOsSamotnieWychowujacejDziecko = nullptr;
    TAsystentField* FMalzonekDochodOsNiePozostajacejWZwiazku = nullptr;

private:
    unsigned FChildsCount = 0;
    int FSavedChildsCount = 0;
    // The frame FChildsCount was counted for: a frame asked again for its children keeps the count.
    QPointer<QWidget> FChildsCountFrame;
};

class TUlgaNaDzieciAsystentCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TUlgaNaDzieciAsystentItem, IUlgaNaDzieci,
                                                            IUlgaNaDzieciCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    TAsystentItem* CreateNewItem() override;
    QString Caption() override { return QStringLiteral("Ulgi na dzieci"); }
    QString ItemCaption() override { return QStringLiteral("Ulga na dzieci"); }
    QString GetTreeCaption() override { return ItemCaption(); }
    int MaxCount() override { return 1; }
    TAsystentCollectionType CollectionType() override { return actOdliczenia; }
    TMenuID MenuID() override { return odlicz_ulgaNaDzieci; }
    QString GUID() override { return QStringLiteral("9506DD7EEE2F4D66841BDAC797BBDDCF"); }
};

class TAsystentUlgaNaDzieciFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentUlgaNaDzieciFrame(QWidget* AOwner);
    ~TAsystentUlgaNaDzieciFrame() override;
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    using TAsystentTopicFrame::Accept;
    using TAsystentTopicFrame::Cancel;
    void Accept(QObject* Sender) override;
    void Cancel(QObject* Sender) override;

    // Count children made at once (1 to 11), each with its frame.
    void AddChildren(int Count);
    // The children's text forms stored (Save) or put back, then their collection frame released.
    void AcceptCancel(bool Save);
    void DodatkowyZwrotButtonClick();
    // The title bar, the layouts shown and the bar when it shows.
    void UpdateHeight();
    void SetAcceptCancelContentVisible(bool Value) override;

    TUlgaNaDzieciAsystentItem* Ulga() const;
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return FormControl<uAsystentControls::TCheckBox>(Name);
    }
    QWidget* Layout(const QString& Name) const { return FormControl<QWidget>(Name); }
    // The count button of Count children (11: "więcej dzieci >").
    uAsystentControls::TSpeedButton* CountButton(int Count) const;
    uAsystentControls::TSpeedButton* DodatkowyZwrotButton() const;
    QLabel* PersonLabel(TKogoDane Kogo) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildForm();
    bool FHandlersAttached = false;
};

void RegisterUlgaNaDzieciTopic();

} // namespace uAsystentUlgaNaDzieciFrame
