#pragma once
// What the topics of the separate capital and property returns share (money capital and virtual
// currencies of the PIT-38, property sale of the PIT-39): the domestic and foreign variants of the income
// topics, whose foreign block asks the country, its code and the tax paid abroad but no method of avoiding
// double taxation; the spouse's module is refused for a deceased spouse; the frames drop the top bar when
// shown modally.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income_flat.h"

namespace uAsystentZrodlaKapitaloweTopic {

// A topic's texts and menu rows.
struct TZrodloKapitaloweInfo {
    QString Podatnik;
    QString Malzonek;
    // Domestic taxpayer and spouse, foreign taxpayer and spouse; empty for a topic without help topics.
    QString GuidPolskaPodatnik, GuidPolskaMalzonek, GuidZagranicaPodatnik, GuidZagranicaMalzonek;
    TMenuID MenuPolska;
    TMenuID MenuZagranica;
    QString MenuPath;
};

template <class TItem, class TNode, class TCol>
class TAsystentZrodloKapitaloweCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TItem, TNode, TCol> {
public:
    using uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TItem, TNode,
                                                                TCol>::TAsystentPrzychodyCollection;
    virtual const TZrodloKapitaloweInfo& Info() const = 0;

    QString Caption() override {
        return uAsystentTopicFamily::PerKogo(this->FKogo, Info().Podatnik, Info().Malzonek);
    }
    QString ItemCaption() override { return Caption() + this->NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return Info().MenuPath; }
    TMenuID MenuID() override { return this->FPolska ? Info().MenuPolska : Info().MenuZagranica; }
    QString GUID() override {
        const TZrodloKapitaloweInfo& i = Info();
        return this->FPolska
                   ? uAsystentTopicFamily::PerKogo(this->FKogo, i.GuidPolskaPodatnik, i.GuidPolskaMalzonek)
                   : uAsystentTopicFamily::PerKogo(this->FKogo, i.GuidZagranicaPodatnik,
                                                   i.GuidZagranicaMalzonek);
    }
    bool AsksDeceasedSpouse() const override { return true; }
};

// The frame: the shared income frame with the top bar only outside a modal view and the foreign block of
// the country, its code and the tax paid abroad (checked for its country alone on accept).
class TAsystentZrodloKapitaloweFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    using TAsystentPrzychodyFrame::TAsystentPrzychodyFrame;
    void UpdateFrame() override;

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }

protected:
    uAsystentControls::TEdit* KrajEdit() const override { return Edit(QStringLiteral("Kraj")); }
    // The foreign block "lZagranica": "Kraj" and "Kod kraju" over their edits, then the tax paid abroad with
    // its legal basis (the link "LInfo8") over "Podatek"; the labels carry the topic's names.
    static QWidget* NewZagranicaBlock(QVBoxLayout* Column, int KrajTag, const char* KodKrajuLabel,
                                      const char* PodatekLabel, const QString& PodstawaPrawna);
    // Binds the foreign block; the amounts of these returns ask for no return on the scale.
    void BindZagranica(TAsystentField* Kraj, TAsystentField* KodKraju, TAsystentField* Podatek);
};

// A caption over its edit in a row of a block.
void AddCaptionedEdit(QWidget* Block, QHBoxLayout* Row, const QString& Caption, const char* LabelName,
                      const char* EditName, int Tag);

} // namespace uAsystentZrodlaKapitaloweTopic
