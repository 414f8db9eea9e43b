#pragma once
// A person's identification data and address: names, tax identifier, date of birth, the tax office and
// the home address, with the spouses' switches shown only where they apply. The window takes the names
// for the person's captions throughout the assistant from these items.

#include "assistant/ui/asystent_topic_family.h"

#include "assistant/engine/topics_income.h"

class QLabel;

namespace uAsystentDaneIdentyfikacyjneFrame {

class TAsystentDaneIdentyfikacyjneItem
    : public uAsystentTopicFamily::TAsystentNodeItem<IDaneIdentyfikacyjne> {
public:
    using TAsystentNodeItem::TAsystentNodeItem;
    void CreateFields() override;
    TAsystentFrameClass GetFrameClass() override;

    // The first name and surname as typed.
    TImieNazwiskoRecord ImieNazwisko();
    // All nine address answers (country to postal code) are empty.
    bool IsAddressEmpty();
    // The other person's answer on the joint return's office; writing sets it on every other item of the
    // other person's collection.
    bool PrzelacznikMalzonka();
    void SetPrzelacznikMalzonka(bool Value);
    // Takes the address of the other person's item, asking first before an empty one replaces a filled one.
    void KopiujAdres();
    // The nine address wrappers, country first.
    std::vector<TAsystentField*> Adres() const;

    TAsystentField* FImie = nullptr;
    TAsystentField* FNazwisko = nullptr;
    TAsystentField* FNipPesel = nullptr;
    TAsystentField* FDataUrodzenia = nullptr;
    TAsystentField* FKraj = nullptr;
    TAsystentField* FWojewodztwo = nullptr;
    TAsystentField* FPowiat = nullptr;
    TAsystentField* FGmina = nullptr;
    TAsystentField* FUlica = nullptr;
    TAsystentField* FNrDomu = nullptr;
    TAsystentField* FNrLokalu = nullptr;
    TAsystentField* FMiejscowosc = nullptr;
    TAsystentField* FKodPocztowy = nullptr;
    TAsystentField* FUrzadSkarbowy = nullptr;
    TAsystentField* FOrzeczenieSeparacji = nullptr;
    TAsystentField* FNieWypelniamDanychMalzonkaNaPITO = nullptr;
    TAsystentField* FWybierzTenUrzad = nullptr;
    TAsystentField* FPodatnikBezMalzonka = nullptr;
    TAsystentField* FMalzonekZmarl = nullptr;
    TAsystentField* FBrakWspolnMajatkow = nullptr;
    TAsystentField* FAdresZamieszMalzonkTakiSamJakPodatn = nullptr;

private:
    // The other person's identification collection (the first of the window's other than this one's own).
    TAsystentCollection* OtherCollection();
    // The no-spouse switch set: the spouse's data go, or the switch is cleared when the user keeps them.
    void PodatnikBezMalzonkaChange(TAsystentField* Sender);
};

class TAsystentDaneIdentyfikacyjneCollection
    : public uAsystentTopicFamily::TAsystentTopicCollection<TAsystentDaneIdentyfikacyjneItem,
                                                            IDaneIdentyfikacyjne, IDaneIdentyfikacyjneCol> {
public:
    using TAsystentTopicCollection::TAsystentTopicCollection;
    QString Caption() override;
    QString ItemCaption() override;
    QString GetTreeCaption() override;
    int MaxCount() override { return 1; }
    QString MenuPath() override { return QStringLiteral("\"Dane identyfikacyjne i adres\""); }
    TAsystentCollectionType CollectionType() override { return actDaneIdentyfikacyjne; }
    QString GUID() override;
};

class TAsystentDaneIdentyfikacyjneFrame : public uAsystentTopicFamily::TAsystentTopicFrame {
public:
    explicit TAsystentDaneIdentyfikacyjneFrame(QWidget* AOwner);
    void AfterConstruction() override;
    void UpdateFrame() override;
    using TAsystentTopicFrame::Cancel;
    // The other person's answer on the joint return's office, set when the frame was first bound, is set
    // again before the inherited cancel.
    void Cancel(QObject* Sender) override;
    void FillControlList() override;
    void KopiujAdresButtonClick();

    template <class T = QWidget> T* Control(const QString& Name) const {
        return dynamic_cast<T*>(ClientArea()->findChild<QWidget*>(Name));
    }
    uAsystentControls::TEdit* Edit(const char* Name) const {
        return Control<uAsystentControls::TEdit>(QLatin1String(Name));
    }
    uAsystentControls::TCheckBox* Check(const char* Name) const {
        return Control<uAsystentControls::TCheckBox>(QLatin1String(Name));
    }
    uAsystentControls::TSpeedButton* KopiujAdresButton() const;
    bool FirstRun() const { return FFirstRun; }

private:
    void BuildForm();
    void UpdateHeights();
    TAsystentDaneIdentyfikacyjneItem* Item() const;

    bool FFirstRun = true;
    bool FPrzelacznikMalzonka = false;
};

void RegisterDaneIdentyfikacyjneTopic();

} // namespace uAsystentDaneIdentyfikacyjneFrame
