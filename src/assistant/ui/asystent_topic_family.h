#pragma once
// What every assistant topic shares: an item over one engine node of the topic with a field wrapper per
// answer, a collection over the engine's collection of such nodes (usually one per person), and a frame
// built from the topic's form whose controls are bound to the item's fields. A topic derives its three
// classes from these and adds its answers, texts and checks.

#include "assistant/ui/asystent.h"
#include "assistant/ui/asystent_base_frame.h"
#include "assistant/ui/asystent_controls.h"
#include "assistant/ui/asystent_controls_buttons.h"
#include "assistant/ui/asystent_field.h"

#include <concepts>

namespace uAsystentTopicFamily {

// The return an amount goes onto: the scale (PIT-36/37), the linear tax (PIT-36L) or the lump sum (PIT-28).
enum class TStawka { Skala, Liniowka, Ryczalt };

// The requirement of an amount of that return for the person; none for a topic without a person.
uAsystentControls::TAsystentFormulRequire FormulRequireOf(TStawka Stawka, TKogoDane Kogo);
// "Podatnik" / "Małżonek", or in the genitive "podatnika" / "małżonka"; the taxpayer's word without a person.
QString OsobaText(TKogoDane Kogo, bool Dopelniacz = false);
// The year the frames' "{rok}" stands for: the tax year of the window's calculation module less one.
int RokPoprzedni(uAsystent::TAsystent* Asystent);
// The text with every "{osoba}" and "{rok}" replaced, whatever their case.
QString ReplacePlaceholders(QString Text, const QString& Osoba, int Rok);
// The texts per person of a collection: the taxpayer's, the spouse's, none for a collection without one.
inline QString PerKogo(TKogoDane Kogo, const QString& Podatnik, const QString& Malzonek) {
    return Kogo == kdPod ? Podatnik : Kogo == kdMal ? Malzonek : QString();
}

// The part of a topic item that does not depend on the node's interface.
class TAsystentTopicItem : public TAsystentItem {
public:
    using TAsystentItem::TAsystentItem;
    // The person of the engine node (none for a node without one).
    virtual TKogoDane NodeKogo() const { return kdUndef; }

protected:
    // A wrapper over the answer field, appended to the item's fields in creation order.
    TAsystentField* AddField(IAsyField* Field) {
        return Field ? NewAsystentObject<TAsystentField>(this, Field) : nullptr;
    }
    template <class TField> TAsystentField* AddField(const TIntfPtr<TField>& Field) {
        return AddField(static_cast<IAsyField*>(Field.Get()));
    }
};

template <class TNode>
concept TKogoNodeIntf = requires(TNode* Node) {
    { Node->GetKogo() } -> std::convertible_to<TKogoDane>;
};

// The item over one node of interface TNode; the topic keeps its own field references in CreateFields.
template <class TNode> class TAsystentNodeItem : public TAsystentTopicItem {
public:
    TAsystentNodeItem(TAsystentBaseClass* AOwner, TNode* ANode)
        : TAsystentTopicItem(AOwner, ANode), FTopic(ANode) {}
    ~TAsystentNodeItem() override { FTopic.Reset(); }

    TNode* Topic() const { return FTopic.Get(); }
    TKogoDane NodeKogo() const override {
        if constexpr (TKogoNodeIntf<TNode>)
            return FTopic ? FTopic->GetKogo() : kdUndef;
        else
            return kdUndef;
    }

    // A rebuilt engine offers a node: taken when it is of the topic and, with a person, of the collection's.
    void AssignIntf(IAsyNode* AAsyNode) override {
        TIntfPtr<TNode> node = AsystentQuery<TNode>(AAsyNode);
        if (!node) return;
        if constexpr (TKogoNodeIntf<TNode>) {
            auto* c = dynamic_cast<TAsystentCollection*>(Owner());
            if (!c || node->GetKogo() != c->MenuKogo()) return;
        }
        FTopic = node;
        DestroyFields();
        CreateFields();
        TAsystentTopicItem::AssignIntf(AAsyNode);
    }
    void RemoveIntf() override {
        FTopic.Reset();
        TAsystentTopicItem::RemoveIntf();
    }

protected:
    TIntfPtr<TNode> FTopic;
};

// The collection over the engine's collection TCol of nodes TNode, wrapped by items TItem. With a person
// (the node tells its person) it holds that person's nodes only and asks about the spouse before it adds
// the spouse's; without one it holds every node.
template <class TItem, class TNode, class TCol> class TAsystentTopicCollection : public TAsystentCollection {
public:
    static constexpr bool PerPerson = TKogoNodeIntf<TNode>;

    TAsystentTopicCollection(TAsystentBaseClass* AOwner, TCol* ACol, TKogoDane AKogo = kdUndef)
        : TAsystentCollection(AOwner, ACol), FKogo(AKogo), FTopicCol(ACol) {}
    ~TAsystentTopicCollection() override { FTopicCol.Reset(); }

    TKogoDane Kogo() const { return FKogo; }
    TCol* TopicCol() const { return FTopicCol.Get(); }
    TKogoDane MenuKogo() override { return FKogo; }

    TAsystentItem* CreateNewItem() override {
        if (MenuKogo() == kdMal)
            if (uAsystent::TAsystent* a = Asystent(); a && !a->ShowDialogMantis0005674()) return nullptr;
        if (!FTopicCol) return nullptr;
        TIntfPtr<TNode> node = AddNode();
        if (!node) return nullptr;
        // An engine that keeps one node per person hands back the one it has: its item stays the only one.
        for (TAsystentItem* i : AsystentItems())
            if (i->AsyNode() == static_cast<IAsyNode*>(node.Get())) return i;
        return NewAsystentObject<TItem>(this, node.Get());
    }
    void CreateItemForNode(IAsyNode* Node) override {
        TIntfPtr<TNode> node = AsystentQuery<TNode>(Node);
        if (!node) return;
        if constexpr (PerPerson)
            if (node->GetKogo() != FKogo) return;
        NewAsystentObject<TItem>(this, node.Get());
    }
    void AssignIntf(IAsyNode* AAsyNode) override {
        FTopicCol.Reset();
        TIntfPtr<TCol> col = AsystentQuery<TCol>(AAsyNode);
        if (!col) return;
        FTopicCol = col;
        TAsystentCollection::AssignIntf(AAsyNode);
    }
    void RemoveIntf() override {
        FTopicCol.Reset();
        TAsystentCollection::RemoveIntf();
    }

protected:
    // The engine's new node of the topic (none when it refuses); topics whose collection adds otherwise
    // override it.
    virtual TIntfPtr<TNode> AddNode() {
        if constexpr (PerPerson && requires(TCol * C, TKogoDane K) { C->Add(K); })
            return FTopicCol->Add(FKogo);
        else if constexpr (requires(TCol * C) { C->Add(); })
            return FTopicCol->Add();
        else
            return {};
    }
    // The person's name for an item caption, " (first name surname)", cut to MaxLength (-1: whole); empty
    // without a person or a name.
    QString NameSuffix(int MaxLength = -1) {
        uAsystent::TAsystent* a = Asystent();
        return FKogo == kdUndef || !a ? QString() : a->ImieNazwisko0005710(FKogo, MaxLength);
    }

    TKogoDane FKogo;
    TIntfPtr<TCol> FTopicCol;
};

// Registers a topic collection class under its name for the controller's creation table; the engine's
// collection is offered as TCol, a person-less topic is made once (Kogo kdUndef).
template <class TCollection, class TCol> void RegisterTopicCollection(const QString& ClassName) {
    RegisterAsystentCollectionClass(
        ClassName,
        [](uAsystent::TAsystent* Owner, int, TKogoDane Kogo, IAsyCollection* Col) -> TAsystentCollection* {
            TIntfPtr<TCol> col = AsystentQuery<TCol>(Col);
            if (!col) return nullptr;
            if constexpr (std::is_constructible_v<TCollection, TAsystentBaseClass*, TCol*, TKogoDane>)
                return NewAsystentObject<TCollection>(Owner, col.Get(), Kogo);
            else
                return NewAsystentObject<TCollection>(Owner, col.Get());
        });
}

// The frame of a topic: the base frame with the topic's form in its client area. AfterConstruction runs
// once the form is set up (MakeTopicFrame calls it), UpdateFrame each time the item is given or updated.
class TAsystentTopicFrame : public TAsystentBaseFrame {
public:
    explicit TAsystentTopicFrame(QWidget* AOwner);

    // Plain labels let the mouse through; the own labels take their designed texts. Topics add their help
    // entries after the inherited one.
    virtual void AfterConstruction();
    // The inherited look and caption, then "{osoba}" and "{rok}" in the form's texts.
    void UpdateFrame() override;

    // The person of the item shown (none without an item or a person).
    TKogoDane ItemKogo() const;
    // The field wrappers of the item in creation order (none without an item).
    TAsystentField* Field(int Index) const;

protected:
    // Binds an edit or check box to a field; an amount edit also takes the requirement of its return for
    // the item's person (a frame without a person leaves it as it is).
    void Bind(uAsystentControls::TEdit* Edit, TAsystentField* Field);
    void Bind(uAsystentControls::TEdit* Edit, TAsystentField* Field, TStawka Stawka);
    void Bind(uAsystentControls::TCheckBox* CheckBox, TAsystentField* Field);
    // The help entry of a help button with the Info picture.
    static void AddHelp(uAsystentControls::TSpeedButton* Button, uAsystentControls::THelpType HelpType,
                        const QString& Caption, const QString& Key);
    // The legal-basis entry of a label.
    static void AddPodstawaPrawna(uAsystentControls::TLabel* Label, const QString& Key);
    // The form's own labels.
    std::vector<uAsystentControls::TLabel*> OwnLabels() const;
    // The form's control of that name and class (none for another class).
    template <class T> T* FormControl(const QString& Name) const {
        return dynamic_cast<T*>(ClientArea()->findChild<QWidget*>(Name));
    }
    // "{osoba}" and "{rok}" in the current texts of the form's labels and check boxes: a second run finds
    // none left.
    void ReplacePlaceholders();
    // The genitive ("podatnika", "małżonka") in place of the nominative for "{osoba}".
    bool FOsobaDopelniacz = false;
};

// The frame class of a topic: makes the frame in its host and runs its AfterConstruction.
template <class TFrame> TAsystentFrameClass MakeTopicFrame() {
    return [](QWidget* Host) -> IAsystentFrame* {
        auto* f = new TFrame(Host);
        f->AfterConstruction();
        return f;
    };
}

} // namespace uAsystentTopicFamily
