#pragma once
// What the income topics kept in a domestic and a foreign variant share: four collections per topic (each
// person, each side) over the engine's one collection, items that take only their person's nodes of their
// side, the foreign block (country, country code, method of avoiding double taxation, tax paid abroad)
// with its accept check and its pulsing check boxes, a frame height made of the blocks shown, and the
// buttons that open the contributions and the scale advances of the item.

#include "assistant/ui/asystent_form_rows.h"
#include "assistant/ui/asystent_topic_family.h"
#include "assistant/ui/asystent_zaliczki_skala_frame.h"

#include <QVariantAnimation>

#include <functional>
#include <set>

class QHBoxLayout;
class QGraphicsDropShadowEffect;
class QLabel;
class QVBoxLayout;

namespace uAsystentPrzychodyTopic {

// The rows the scale advance-payments window shows for the topic that opens it.
using uAsystentZaliczkiSkalaFrame::TZaliczkiSkalaShowModalType;
using uAsystentZaliczkiSkalaFrame::TZaliczkiSkalaShowModalTypes;

template <class TNode>
concept TPolskaNodeIntf = requires(TNode* Node) {
    { Node->GetKogo() } -> std::convertible_to<TKogoDane>;
    { Node->GetPolska() } -> std::convertible_to<bool>;
};

// The part of an income collection that does not depend on the topic's interfaces.
class TPrzychodyCollectionBase {
public:
    virtual ~TPrzychodyCollectionBase() = default;
    virtual bool Polska() const = 0;
};

// An income topic's collection of one person and one side. The person and the side are known before the
// inherited constructor wraps the engine's nodes.
template <class TItem, class TNode, class TCol>
class TAsystentPrzychodyCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TItem, TNode, TCol>,
      public TPrzychodyCollectionBase {
    using TBase = uAsystentTopicFamily::TAsystentTopicCollection<TItem, TNode, TCol>;

public:
    TAsystentPrzychodyCollection(TAsystentBaseClass* AOwner, TCol* ACol, TKogoDane AKogo, bool APolska)
        : TBase(AOwner, ACol, AKogo), FPolska(APolska) {}

    bool Polska() const override { return FPolska; }
    // Sale of things and flat-rate rental first refuse a deceased spouse's module.
    virtual bool AsksDeceasedSpouse() const { return false; }

    TAsystentItem* CreateNewItem() override {
        if (this->MenuKogo() == kdMal && AsksDeceasedSpouse())
            if (uAsystent::TAsystent* a = this->Asystent();
                a && !a->ShowDialogMantis0005927a(this->ItemCaption()))
                return nullptr;
        return TBase::CreateNewItem();
    }
    void CreateItemForNode(IAsyNode* Node) override {
        TIntfPtr<TNode> node = AsystentQuery<TNode>(Node);
        if (!node || node->GetKogo() != this->FKogo || node->GetPolska() != FPolska) return;
        NewAsystentObject<TItem>(this, node.Get());
    }
    TAsystentCollectionType CollectionType() override {
        return FPolska ? actPrzychodyPolska : actPrzychodyZagranica;
    }
    int MaxCount() override { return FPolska ? 1 : -1; }

protected:
    TIntfPtr<TNode> AddNode() override {
        // A topic whose collection makes both sides through one call.
        if constexpr (requires(TCol * C, TKogoDane K, bool P) { C->Add(K, P); }) {
            return this->FTopicCol->Add(this->FKogo, FPolska);
        } else if constexpr (!requires(TCol * C, TKogoDane K) { C->AddPolska(K); }) {
            // A topic whose engine gives the node its side adds it with the person only.
            return TBase::AddNode();
        } else {
            if (FPolska) {
                auto node = this->FTopicCol->AddPolska(this->FKogo);
                return TIntfPtr<TNode>(static_cast<TNode*>(node.Get()));
            }
            auto node = this->FTopicCol->AddZagranica(this->FKogo);
            return TIntfPtr<TNode>(static_cast<TNode*>(node.Get()));
        }
    }

    bool FPolska;
};

// The item over one node of an income topic whose node tells its side: it takes only nodes of its
// collection's person and side, and drops its own references to the answers' wrappers before they go.
template <class TNode> class TAsystentPolskaNodeItem : public uAsystentTopicFamily::TAsystentNodeItem<TNode> {
    using TBase = uAsystentTopicFamily::TAsystentNodeItem<TNode>;

public:
    using TBase::TBase;

    // Whether the item belongs to a domestic collection.
    bool Polska() const {
        auto* c = dynamic_cast<TPrzychodyCollectionBase*>(this->Owner());
        return !c || c->Polska();
    }
    void AssignIntf(IAsyNode* AAsyNode) override {
        TIntfPtr<TNode> node = AsystentQuery<TNode>(AAsyNode);
        auto* c = dynamic_cast<TAsystentCollection*>(this->Owner());
        if (!node || !c || node->GetKogo() != c->MenuKogo() || node->GetPolska() != Polska()) return;
        this->FTopic = node;
        ClearFieldRefs();
        this->DestroyFields();
        this->CreateFields();
        uAsystentTopicFamily::TAsystentTopicItem::AssignIntf(AAsyNode);
    }
    void RemoveIntf() override {
        ClearFieldRefs();
        TBase::RemoveIntf();
    }

protected:
    virtual void ClearFieldRefs() {}
};

// The item over one node of an income topic; TForeign is the topic's foreign node interface.
template <class TNode, class TForeign>
class TAsystentPrzychodyItem : public uAsystentTopicFamily::TAsystentNodeItem<TNode> {
    using TBase = uAsystentTopicFamily::TAsystentNodeItem<TNode>;

public:
    using TBase::TBase;
    ~TAsystentPrzychodyItem() override { UnhookKraj(); }

    // Whether the item belongs to a domestic collection.
    bool Polska() const {
        auto* c = dynamic_cast<TPrzychodyCollectionBase*>(this->Owner());
        return !c || c->Polska();
    }
    TForeign* Zagranica() const { return FZagranica.Get(); }

    void AssignIntf(IAsyNode* AAsyNode) override {
        TIntfPtr<TNode> node = AsystentQuery<TNode>(AAsyNode);
        auto* c = dynamic_cast<TAsystentCollection*>(this->Owner());
        if (!node || !c || node->GetKogo() != c->MenuKogo() || node->GetPolska() != Polska()) return;
        this->FTopic = node;
        UnhookKraj();
        this->DestroyFields();
        this->CreateFields();
        uAsystentTopicFamily::TAsystentTopicItem::AssignIntf(AAsyNode);
    }
    void RemoveIntf() override {
        UnhookKraj();
        FZagranica.Reset();
        TBase::RemoveIntf();
    }
    void CreateFields() override {
        TBase::CreateFields();
        UnhookKraj();
        FZagranica = this->FTopic ? AsystentQuery<TForeign>(this->FTopic.Get()) : TIntfPtr<TForeign>();
        if (!FZagranica) return;
        CreateZagranicaFields();
        // A typed country renames the item in the tree at once.
        if (FKraj) FKraj->OnUpdateList().Add([this](void*) { this->UpdateTreeItemCaption(); }, this);
    }
    QString TreeItemCaption() override {
        if (Polska()) return TBase::TreeItemCaption();
        QString s;
        auto* c = dynamic_cast<TAsystentCollection*>(this->Owner());
        if (c && (c->MenuKogo() == kdPod || c->MenuKogo() == kdMal)) s = QStringLiteral("Przychód");
        const QString kraj = FKraj ? FKraj->AsText().trimmed() : QString();
        if (!kraj.isEmpty()) s += QStringLiteral("\r\n") + kraj;
        return s;
    }

    TAsystentField* FKraj = nullptr;
    TAsystentField* FKodKraju = nullptr;
    TAsystentField* FProporcja = nullptr;
    TAsystentField* FProgresja = nullptr;
    TAsystentField* FPodatek = nullptr;

protected:
    // The wrappers of a foreign node, in the topic's order; a topic whose foreign answers run otherwise (or
    // whose shared answers come first) makes them itself and calls this for the five of the block.
    virtual void CreateZagranicaFields() {
        FKraj = this->AddField(FZagranica->GetKraj());
        FKodKraju = this->AddField(FZagranica->GetKodKraju());
        // A foreign block without a method (the capital and property returns) has no method answers.
        if constexpr (requires(TForeign * F) { F->GetProporcja(); }) {
            FProporcja = this->AddField(FZagranica->GetProporcja());
            FProgresja = this->AddField(FZagranica->GetProgresja());
        }
        FPodatek = this->AddField(FZagranica->GetPodatek());
    }
    // The foreign wrappers are gone with the fields: only the handler of a living one is removed.
    void UnhookKraj() {
        if (FKraj && std::find(this->FAsystentFields.begin(), this->FAsystentFields.end(), FKraj) !=
                         this->FAsystentFields.end())
            FKraj->OnUpdateList().Remove(this);
        FKraj = FKodKraju = FProporcja = FProgresja = FPodatek = nullptr;
    }
    TIntfPtr<TForeign> FZagranica;
};

// The item over one node of an income topic without a foreign block: it takes only nodes of its
// collection's person and side.
template <class TNode>
class TAsystentPrzychodyNodeItem : public uAsystentTopicFamily::TAsystentNodeItem<TNode> {
    using TBase = uAsystentTopicFamily::TAsystentNodeItem<TNode>;

public:
    using TBase::TBase;
    void AssignIntf(IAsyNode* AAsyNode) override {
        TIntfPtr<TNode> node = AsystentQuery<TNode>(AAsyNode);
        auto* c = dynamic_cast<TAsystentCollection*>(this->Owner());
        auto* side = dynamic_cast<TPrzychodyCollectionBase*>(this->Owner());
        if (!node || !c || !side || node->GetKogo() != c->MenuKogo() || node->GetPolska() != side->Polska())
            return;
        this->FTopic = node;
        this->DestroyFields();
        this->CreateFields();
        uAsystentTopicFamily::TAsystentTopicItem::AssignIntf(AAsyNode);
    }
};

// Registers an income topic's collection class: the creation table makes it per person and side.
// The caption of a domestic item's computed income: "Dochód obliczony z Polski i zagranicy" (41 high) when
// the item's own person has a foreign item of the topic (collection class TCollection), otherwise
// "Dochód obliczony z Polski" (17 high). The income shown is the person's own row of the return, which
// holds no foreign income of the other person.
void SetDochodLabel(QLabel* Label, bool Zagranica);
template <class TCollection> void SetDochodLabel(QLabel* Label, TAsystentItem* Item) {
    bool zagranica = false;
    auto* own = Item ? dynamic_cast<TCollection*>(Item->Owner()) : nullptr;
    uAsystent::TAsystent* a = Item ? Item->Asystent() : nullptr;
    if (own && a && own->Polska() && own->ClassState() != acsDestroy)
        for (TAsystentCollection* c : a->PrzychodyZagranica)
            if (auto* z = dynamic_cast<TCollection*>(c);
                z && z->ClassState() != acsDestroy && z->Kogo() == own->Kogo() && z->Count() > 0) {
                zagranica = true;
                break;
            }
    SetDochodLabel(Label, zagranica);
}

template <class TCollection, class TCol> void RegisterPrzychodyCollection(const QString& ClassName) {
    RegisterAsystentCollectionClass(ClassName,
                                    [](uAsystent::TAsystent* Owner, int Polska, TKogoDane Kogo,
                                       IAsyCollection* Col) -> TAsystentCollection* {
                                        TIntfPtr<TCol> col = AsystentQuery<TCol>(Col);
                                        if (!col) return nullptr;
                                        return NewAsystentObject<TCollection>(Owner, col.Get(), Kogo,
                                                                              Polska != 0);
                                    });
}

// The small controls the income frames are built of in code, carrying the designed names and Tags.
using uAsystentFormRows::NewBlock;
using uAsystentFormRows::NewCheckBox;
using uAsystentFormRows::NewEdit;
using uAsystentFormRows::NewHelpButton;
using uAsystentFormRows::NewLabel;
using uAsystentFormRows::NewLink;
using uAsystentFormRows::NewRectangleButton;
using uAsystentFormRows::NewRow;
// A block's row of "Kraj" and "Kod kraju" over their edits (Tags KrajTag, KrajTag + 1).
QHBoxLayout* NewKrajRow(QWidget* Block, int KrajTag, const char* KodKrajuLabel = "Label2");
// The foreign block "lZagranica": "Kraj" and "Kod kraju" over their edits (Tags KrajTag, KrajTag + 1) and
// the method of avoiding double taxation with its help ("Proporcja", "Progresja": MetodaTag, MetodaTag + 1).
QWidget* NewZagranicaBlock(QVBoxLayout* Column, int KrajTag, int MetodaTag);
// The contributions button on its rectangle: "Składki" over a green "ZUS / KRUS", both bold, two labels
// the clicks pass through.
QWidget* NewSkladkiButton(QWidget* Parent, const char* Rect, const char* Name, int Tag);

// The frame of an income topic.
class TAsystentPrzychodyFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentPrzychodyFrame(QWidget* AOwner);
    void AfterConstruction() override;
    // The foreign block's check before the inherited accept.
    using TAsystentTopicFrame::Accept;
    void Accept(QObject* Sender) override;
    // The foreign block's check alone: the country and the method glow, a blank country is told; true
    // when nothing is missing (always for a domestic item).
    bool AcceptZagranica();
    // One pulse of the glow, unless one is running.
    static void StartGlow(QVariantAnimation* Animation);
    void SetAcceptCancelContentVisible(bool Value) override;

    // Whether the item shown belongs to a domestic collection (true without an item).
    bool ItemPolska() const;
    // One pulse of a check box's glow; repeated while the frame's accept animation loops.
    void GlowAnimationFinish(QVariantAnimation* Sender);
    // The frame's height from the top bar, the blocks shown and the accept bar.
    void UpdateHeight();

    QVariantAnimation* ProporcjaGlowFloatAnimation() const { return FProporcjaGlowFloatAnimation; }
    QVariantAnimation* ProgresjaGlowFloatAnimation() const { return FProgresjaGlowFloatAnimation; }

    // The controls and blocks of the form by their names.
    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }

protected:
    // The foreign block's controls: "Kraj", "Proporcja" and "Progresja" (none for a topic without one).
    virtual uAsystentControls::TEdit* KrajEdit() const { return Edit(QStringLiteral("Kraj")); }
    virtual uAsystentControls::TCheckBox* ProporcjaCheckBox() const {
        return CheckBox(QStringLiteral("Proporcja"));
    }
    virtual uAsystentControls::TCheckBox* ProgresjaCheckBox() const {
        return CheckBox(QStringLiteral("Progresja"));
    }
    // The blocks that make the frame's height, shown or not, top to bottom.
    virtual std::vector<QWidget*> HeightBlocks() const = 0;
    // The rectangles that carry the frame's buttons.
    virtual std::vector<QWidget*> ButtonRectangles() const { return {}; }
    // The help entries of the foreign block: the method's help button, the label that helps choose, the
    // link label of the tax paid abroad and the topic's foreign help button.
    void AddForeignHelp(uAsystentControls::TSpeedButton* MethodHelp, uAsystentControls::TLabel* UnikaniePomoc,
                        uAsystentControls::TLabel* PodatekLink, uAsystentControls::TSpeedButton* ForeignHelp);
    // A fixed text as a help entry of a help button or an own label.
    template <class TControl> static void AddTextHelp(TControl* Control, const QString& Text) {
        if (!Control) return;
        auto* entry = new uAsystentControls::THelpController(Control, uAsystentControls::htText);
        entry->Text = Text;
        Control->AddHelpMenu(entry);
    }
    // Binds the foreign block to the item's foreign answers, the country edits with their lists.
    template <class TItem> void BindZagranica(const TItem& Item) {
        BindZagranica(Item.FKraj, Item.FKodKraju, Item.FProporcja, Item.FProgresja, Item.FPodatek);
    }
    void BindZagranica(TAsystentField* Kraj, TAsystentField* KodKraju, TAsystentField* Proporcja,
                       TAsystentField* Progresja, TAsystentField* Podatek);
    // The contributions of the item (focus on the return the topic's amounts go to).
    void ShowSkladki(TSkladkiZUSFocusType Focus = TSkladkiZUSFocusType::Skala);
    // The scale advances of the item with the rows of the set.
    void ShowZaliczki(const TZaliczkiSkalaShowModalTypes& Types);
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // The glow of a check box, finishing through GlowAnimationFinish.
    QVariantAnimation* MakeGlow(QWidget* CheckBox);

    bool FAfterCreate = false;

private:
    QVariantAnimation* FProporcjaGlowFloatAnimation = nullptr;
    QVariantAnimation* FProgresjaGlowFloatAnimation = nullptr;
};

} // namespace uAsystentPrzychodyTopic
