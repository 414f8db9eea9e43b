#pragma once
// A person's business at the flat rate on recorded revenue, at home or abroad: run alone and/or in a
// partnership, the partnership's name, tax identifier and the person's share, and per rate the revenue of
// the partnership and of the person, each without the exemption, under the exemption of art. 21 ust. 6-13
// and set under art. 17. Each rate is a folding section of the frame, made in code, that opens by itself
// when the item is shown with an amount in it and stays disabled until a form of activity is chosen.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_income_flat.h"

#include "ui/controls/flat_progress.h"

#include <array>

class QLabel;
class QPushButton;
namespace uComponents {
class TImage;
}

namespace uAsystentDGRyczaltFrame {

class TDGRyczaltAsystentItem;

// One rate of an item: the wrappers of its six amounts (the partnership's and the person's at home; the
// foreign ones are never made). The wrappers belong to the item's fields.
class TDGRyczaltStawkaAsystentItem {
public:
    explicit TDGRyczaltStawkaAsystentItem(TDGRyczaltAsystentItem* AOwnerItem) : OwnerItem(AOwnerItem) {}
    void CreateFields(IRyczaltStawka* RyczaltSpolka, IRyczaltStawka* RyczaltStawka);
    void Clear();

    TDGRyczaltAsystentItem* OwnerItem;
    TAsystentField *SpolkaPolskaNieobjety = nullptr, *SpolkaPolskaObjety = nullptr,
                   *SpolkaPolskaArt17 = nullptr;
    TAsystentField *SpolkaZagranicaNieobjety = nullptr, *SpolkaZagranicaObjety = nullptr,
                   *SpolkaZagranicaArt17 = nullptr;
    TAsystentField *PodatnikPolskaNieobjety = nullptr, *PodatnikPolskaObjety = nullptr,
                   *PodatnikPolskaArt17 = nullptr;
    TAsystentField *PodatnikZagranicaNieobjety = nullptr, *PodatnikZagranicaObjety = nullptr,
                   *PodatnikZagranicaArt17 = nullptr;
};

class TDGRyczaltAsystentItem : public uAsystentPrzychodyTopic::TAsystentPolskaNodeItem<IDzialGospRyczalt> {
public:
    TDGRyczaltAsystentItem(TAsystentBaseClass* AOwner, IDzialGospRyczalt* ADGRyczalt);

    IDzialGospRyczalt* DGRyczalt() const { return Topic(); }
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;
    // The rate objects in the order of the frame's sections: 3, 5,5, 8,5, 10, 12,5, 15 and 17 per cent.
    std::array<TDGRyczaltStawkaAsystentItem*, 7> Stawki() {
        return {&Stawka3, &Stawka55, &Stawka85, &Stawka10, &Stawka125, &Stawka15, &Stawka17};
    }

    TDGRyczaltStawkaAsystentItem Stawka3{this}, Stawka55{this}, Stawka85{this}, Stawka10{this},
        Stawka125{this}, Stawka15{this}, Stawka17{this};
    TAsystentField *DzialalnoscJednoosobowa = nullptr, *DzialalnoscSpolka = nullptr, *NazwaSpolki = nullptr,
                   *Udzial = nullptr, *IdentyfikatorPodatkowy = nullptr;

    // The wrapper over an answer of the item's fields (the rate objects add theirs through it).
    TAsystentField* AddStawkaField(IAsyField* Field) { return AddField(Field); }

protected:
    void ClearFieldRefs() override;
};

class TDGRyczaltAsystentCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TDGRyczaltAsystentItem, IDzialGospRyczalt,
                                                                   IDzialGospRyczaltCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    bool AsksDeceasedSpouse() const override { return true; }
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return FKogo == kdUndef ? QString() : QStringLiteral("Przychód"); }
    QString MenuPath() override { return QStringLiteral("\"Działalność gospodarcza ryczałt\""); }
    TMenuID MenuID() override { return FPolska ? ryczalt_DG : ryczalt_zagr_DG; }
    QString GUID() override;
    int MaxCount() override { return -1; }
};

// The body of a rate section: the partnership's and the person's columns of three amounts, placed as
// designed.
class TLayout : public QWidget {
public:
    explicit TLayout(QWidget* AOwner);
    void CreateControls();
    void ConnectControls(TDGRyczaltStawkaAsystentItem* Item);
    bool IsEmpty() const;
    void SetSpolka(bool Spolka);
    double HeightInternal() const { return FHeightInternal; }
    // The six edits in the order of their Tags.
    std::array<uAsystentControls::TEdit*, 6> Edits() const {
        return {SpolkaPolskaNieobjety,   SpolkaPolskaObjety,   SpolkaPolskaArt17,
                PodatnikPolskaNieobjety, PodatnikPolskaObjety, PodatnikPolskaArt17};
    }

    uAsystentControls::TEdit *SpolkaPolskaNieobjety = nullptr, *SpolkaPolskaObjety = nullptr,
                             *SpolkaPolskaArt17 = nullptr;
    uAsystentControls::TEdit *SpolkaZagranicaNieobjety = nullptr, *SpolkaZagranicaObjety = nullptr,
                             *SpolkaZagranicaArt17 = nullptr;
    uAsystentControls::TEdit *PodatnikPolskaNieobjety = nullptr, *PodatnikPolskaObjety = nullptr,
                             *PodatnikPolskaArt17 = nullptr;
    uAsystentControls::TEdit *PodatnikZagranicaNieobjety = nullptr, *PodatnikZagranicaObjety = nullptr,
                             *PodatnikZagranicaArt17 = nullptr;
    std::array<QWidget*, 5> FSpolkaLabel{}, FDGLabel{};
    uAsystentControls::TSpeedButton *FSpolkaHelp1 = nullptr, *FSpolkaHelp2 = nullptr, *FDGHelp1 = nullptr,
                                    *FDGHelp2 = nullptr;
    TShapeWidget *FSpolkaRectangle = nullptr, *FDGRectangle = nullptr;

private:
    double FHeightInternal = 0;
};

// A rate section: a fold bar over the body; folded it is the bar alone.
class TRectangle : public TShapeWidget {
public:
    explicit TRectangle(QWidget* AOwner);
    void AfterConstruction();
    void CreateControls();
    void DisctonnectEvents();
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    bool EnabledInternal() const { return FEnabledInternal; }
    void SetEnabledInternal(bool Value);
    void ExpandButtonClick();
    void SectionEditChange(QObject* Sender);

    std::function<void()> FOnExpanded;
    // A press on the section (while no form of activity is chosen: the check boxes glow).
    std::function<void()> OnMouseDown;
    TRectangle* ExpandRectangle = nullptr;
    uComponents::TImage* ExpandImage = nullptr;
    QLabel* ExpandLabel = nullptr;
    QPushButton* ExpandButton = nullptr;
    TLayout* DGStawkaLayout = nullptr;
    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* Event) override;

private:
    bool FExpander = false;
    bool FExpanded = false;
    bool FEnabledInternal = true;
    std::vector<QMetaObject::Connection> FEditConnections;
};

class TAsystentDGRyczaltFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    explicit TAsystentDGRyczaltFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    using TAsystentPrzychodyFrame::Accept;
    void Accept(QObject* Sender) override;
    void FillControlList() override;

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    // The sections in the order of their rates.
    const std::array<TRectangle*, 7>& Sections() const { return FSections; }
    QVariantAnimation* DJCheckBoxGlowAnimation() const { return FDJCheckBoxGlowAnimation; }
    QVariantAnimation* SpolkaCheckBoxGlowAnimation() const { return FSpolkaCheckBoxGlowAnimation; }

    void UpdateRateSections();
    void GlowFormCheckBoxes();
    void UpdateFrameHeight();
    void SpeedButton1Click();
    void SpeedButton4Click();

protected:
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;

private:
    void BuildForm();
    TDGRyczaltAsystentItem* Item() const;

    std::array<TRectangle*, 7> FSections{};
    QVariantAnimation* FDJCheckBoxGlowAnimation = nullptr;
    QVariantAnimation* FSpolkaCheckBoxGlowAnimation = nullptr;
};

void RegisterDGRyczaltTopic();

} // namespace uAsystentDGRyczaltFrame
