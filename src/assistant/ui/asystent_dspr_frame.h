/*
 * Declares the entry, its list and its form for branches with books. The collection creates items,
 * each item holds pointers to the fields over its topic's answers, and the frame shows one item at
 * a time by binding those fields to its controls. What is visible and whether the form can be
 * accepted both depend on the same four check boxes.
 */
#pragma once
// A person's special branches of agricultural production kept with books, any number of them: the form of
// taxation and of the activity, the branch's data, and the amounts of an individual activity or of a
// partnership with the person's share (the share and the individual amounts are the same engine answers).

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_business.h"

namespace uAsystentDzialySpecjalneProdukcjiRolnejFrame {

// All the field pointers are set by CreateFields and are null without a topic, so code that reads
// them has to allow for null, as UpdateControls does.
class TAsystentDzialySpecjalneProdukcjiRolnejItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IDzialySpecjalneProdukcjiRolnej> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    // Only the amounts of the chosen form of activity report their messages.
    void UpdateControls() override;

    TAsystentField* FormaOpodatSkala = nullptr;
    TAsystentField* FormaOpodatLiniowka = nullptr;
    TAsystentField* DzialalnoscJednoosobowa = nullptr;
    TAsystentField* DzialalnoscSpolka = nullptr;
    TAsystentField* MiejsceProwadzenia = nullptr;
    TAsystentField* RodzajDzialalnosci = nullptr;
    TAsystentField* Numer = nullptr;
    TAsystentField* Rozmiar = nullptr;
    TAsystentField* Udzial = nullptr;
    TAsystentField* Przychod = nullptr;
    TAsystentField* Koszty = nullptr;
    TAsystentField* DochodStrata = nullptr;
    TAsystentField* PrzychodSpolki = nullptr;
    // This and the other two fields ending in SpolkiPodatnik share their engine answers with
    // Przychod, Koszty and DochodStrata, so a change in one set is a change of the other's answer.
    TAsystentField* PrzychodSpolkiPodatnik = nullptr;
    TAsystentField* KosztySpolki = nullptr;
    TAsystentField* KosztySpolkiPodatnik = nullptr;
    TAsystentField* DochodStrataSpolki = nullptr;
    TAsystentField* DochodStrataSpolkiPodatnik = nullptr;

private:
    // True while the base UpdateControls is running, so that a nested call does not enter it
    // again.
    bool FUpdate = false;
};

class TAsystentDzialySpecjalneProdukcjiRolnejCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TAsystentDzialySpecjalneProdukcjiRolnejItem,
                                                            IDzialySpecjalneProdukcjiRolnej,
                                                            IDzialySpecjalneProdukcjiRolnejCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    // The same short text for both persons; the full name with the person is in Caption and
    // ItemCaption.
    QString GetTreeCaption() override { return QStringLiteral("Przychód"); }
    QString MenuPath() override {
        return QStringLiteral("\"Działy specjalne produkcji rolnej z księgami \"");
    }
    TMenuID MenuID() override { return przych_DSPRzKS; }
    QString GUID() override;
    TAsystentCollectionType CollectionType() override { return actPrzychodyPolska; }
    // The value -1 stands for no limit.
    int MaxCount() override { return -1; }
};

class TAsystentDzialySpecjalneProdukcjiRolnejFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentDzialySpecjalneProdukcjiRolnejFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    void FillControlList() override;
    using TAsystentPrzychodyFrame::Accept;
    // Declaring this overload would hide the base class's other Accept methods; the using line
    // above keeps them callable.
    void Accept(QObject* Sender) override;
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton5Click();

    // Looks a control up by the name given in BuildForm; Edit and CheckBox only fix the type.
    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }
    // The four accessors return null until AfterConstruction has run.
    QVariantAnimation* SkalaCheckBoxGlowAnimation() const { return FSkalaCheckBoxGlowAnimation; }
    QVariantAnimation* LiniowkaCheckBoxGlowFloatAnimation() const {
        return FLiniowkaCheckBoxGlowFloatAnimation;
    }
    QVariantAnimation* DGCheckboxGlowFloatAnimation() const { return FDGCheckboxGlowFloatAnimation; }
    QVariantAnimation* SpolkaCheckboxGlowFloatAnimation() const { return FSpolkaCheckboxGlowFloatAnimation; }

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    void BuildForm();
    // The blocks of the forms ticked.
    void UpdateFormKind();
    // Takes the box's name, and returns false if there is no such box.
    bool Checked(const char* Name) const;

    // One glow for each check box that Accept may point to; the Skala and Liniowka ones are
    // started together, and so are the DG and Spolka ones.
    QVariantAnimation* FSkalaCheckBoxGlowAnimation = nullptr;
    QVariantAnimation* FLiniowkaCheckBoxGlowFloatAnimation = nullptr;
    QVariantAnimation* FDGCheckboxGlowFloatAnimation = nullptr;
    QVariantAnimation* FSpolkaCheckboxGlowFloatAnimation = nullptr;
};

void RegisterDzialySpecjalneProdukcjiRolnejTopic();

} // namespace uAsystentDzialySpecjalneProdukcjiRolnejFrame
