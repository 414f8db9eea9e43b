#pragma once
// A person's unregistered activity at home or abroad: revenue and costs, and abroad the country, the
// method of avoiding double taxation and, under the proportional method, the tax paid abroad. The frame's
// layout is shared with the scale-taxed sale of processed farm products.

#include "assistant/ui/asystent_przychody_topic.h"

#include "assistant/engine/topics_business.h"

class QLabel;
class TRozliczenieCore;

namespace uAsystentDzialalnoscNierejestrowanaFrame {

class TAsystentDzialalnoscNierejestrowanaItem
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyItem<IDzialalnoscNierejestrowana,
                                                             IDzialalnoscNierejestrowanaZagranica> {
public:
    using TAsystentPrzychodyItem::TAsystentPrzychodyItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    TAsystentField* FPrzychod = nullptr;
    TAsystentField* FKoszty = nullptr;
};

class TAsystentDzialalnoscNierejestrowanaCollection
    : public uAsystentPrzychodyTopic::TAsystentPrzychodyCollection<TAsystentDzialalnoscNierejestrowanaItem,
                                                                   IDzialalnoscNierejestrowana,
                                                                   IDzialalnoscNierejestrowanaCol> {
public:
    using TAsystentPrzychodyCollection::TAsystentPrzychodyCollection;
    QString Caption() override;
    QString ItemCaption() override { return Caption() + NameSuffix(); }
    QString GetTreeCaption() override { return Caption(); }
    QString MenuPath() override { return QStringLiteral("\"Działalność nierejestrowana\""); }
    TMenuID MenuID() override { return FPolska ? przych_DN : przych_zagr_DN; }
    QString GUID() override { return QString(); }
};

// The frame of revenue and costs with the foreign block above them; the two topics differ in their top
// text, their help and the processing topic's two notes under the amounts.
class TAsystentPrzychodKosztyFrame : public uAsystentPrzychodyTopic::TAsystentPrzychodyFrame {
public:
    void UpdateFrame() override;
    void FillControlList() override;

    template <class T = QWidget> T* Control(const QString& Name) const { return FormControl<T>(Name); }
    uAsystentControls::TEdit* Edit(const QString& Name) const {
        return Control<uAsystentControls::TEdit>(Name);
    }
    uAsystentControls::TCheckBox* CheckBox(const QString& Name) const {
        return Control<uAsystentControls::TCheckBox>(Name);
    }

    void ShowZagranica(bool Polska);
    void UpdateFrameHeight();
    void UpdateMinWidth();

protected:
    TAsystentPrzychodKosztyFrame(QWidget* AOwner, bool Przetworstwo);

    uAsystentControls::TEdit* KrajEdit() const override { return Edit(QStringLiteral("Kraj")); }
    uAsystentControls::TCheckBox* ProporcjaCheckBox() const override {
        return CheckBox(QStringLiteral("Proporcja"));
    }
    uAsystentControls::TCheckBox* ProgresjaCheckBox() const override {
        return CheckBox(QStringLiteral("Progresja"));
    }
    std::vector<QWidget*> HeightBlocks() const override;
    std::vector<QWidget*> ButtonRectangles() const override;
    void resizeEvent(QResizeEvent* Event) override;
    // The item's answers (none without an item; the foreign ones none for a domestic item).
    struct TPola {
        TAsystentField *Kraj = nullptr, *KodKraju = nullptr, *Proporcja = nullptr, *Progresja = nullptr,
                       *Podatek = nullptr, *Przychod = nullptr, *Koszty = nullptr;
    };
    virtual TPola Pola() const = 0;
    // Whether the item shown is a domestic one; an item's side never changes.
    virtual bool NodePolska() const = 0;

private:
    void BuildForm(bool Przetworstwo);
};

class TAsystentDzialalnoscNierejestrowanaFrame : public TAsystentPrzychodKosztyFrame {
public:
    explicit TAsystentDzialalnoscNierejestrowanaFrame(QWidget* AOwner);
    void AfterConstruction() override;

protected:
    TPola Pola() const override;
    bool NodePolska() const override;
};

void RegisterDzialalnoscNierejestrowanaTopic();

} // namespace uAsystentDzialalnoscNierejestrowanaFrame
