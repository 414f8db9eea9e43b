/*
 * Builds the window for donations, with one donee per item and amounts for the taxpayer and the
 * spouse, from the table kKwoty. Each row is used once per person: CreateFields turns it into a
 * field stored in FKwoty under prefix plus field name, and UpdateFrame finds the edit by prefix
 * plus edit name and binds it to that field. The strings in the table must therefore match the
 * control names on the form. Binding runs through Kwota(), so the item's fields have to exist
 * before the frame is updated. Accept lets the window close its entry only when the donee's name
 * or country is filled.
 */
#include "assistant/ui/asystent_darowizna_frame.h"

#include "ui_asystent_darowizna_frame.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/main/main_form.h"

namespace uAsystentDarowiznaFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TEdit;

namespace {

using TGetter = TIntfPtr<IAsyCurrency> (IKwotyDarowizny::*)();

// One amount of a person: its field name and edit name after the person's prefix, its return and answer.
struct TKwotaDarowizny {
    // Key part for FKwoty. It follows the person's prefix, so "SkalaOpp" becomes
    // "PodatnikSkalaOpp". It is kept apart from the edit name because the two spellings differ in
    // some rows.
    const char* Pole;
    // Object name of the edit on the form after the same prefix. It can differ from the field name
    // in case ("SkalaOPP"), in wording ("Linia..." for "Liniowka...") or by being cut short
    // ("...KwDoO"), so neither name can be derived from the other.
    const char* Edycja;
    // Selects which of the person's nodes holds the amount, and together with the person decides
    // the edit's formula requirement.
    TStawka Stawka;
    // Called on the node selected by Stawka, so rows for different returns can share one getter
    // and still reach different amounts.
    TGetter Getter;
    // Marked as an amount of a separate return.
    bool Pole0005927c;
};

using K = IKwotyDarowizny;
// 31 rows, giving 62 entries in FKwoty for the two persons. Row order matters: it is the order in
// which fields are created, and the flag is applied by row index. The flag can't be worked out
// from the return: "RyczaltOpp" and "LiniowkaKsztalcenie" carry it, while the lump-sum and linear
// rows for COVID-19 and tablets don't.
const TKwotaDarowizny kKwoty[] = {
    {"SkalaOpp", "SkalaOPP", TStawka::Skala, &K::GetDarowiznaLimitowanaPozytekPublicznyKw, false},
    {"RyczaltOpp", "RyczaltOPP", TStawka::Ryczalt, &K::GetDarowiznaLimitowanaPozytekPublicznyKw, true},
    {"SkalaKult", "SkalaKult", TStawka::Skala, &K::GetDarowiznaLimitowanaKultReligijnyKw, false},
    {"RyczaltKult", "RyczaltKult", TStawka::Ryczalt, &K::GetDarowiznaLimitowanaKultReligijnyKw, true},
    {"SkalaKrew", "SkalaKrew", TStawka::Skala, &K::GetDarowiznaLimitowanaKrwiodawstwoKw, false},
    {"RyczaltKrew", "RyczaltKrew", TStawka::Ryczalt, &K::GetDarowiznaLimitowanaKrwiodawstwoKw, true},
    {"SkalaKsztalcenie", "SkalaKsztalcenie", TStawka::Skala, &K::GetDarowiznaLimitowanaKsztalcenieKw, false},
    {"RyczaltKsztalcenie", "RyczaltKsztalcenie", TStawka::Ryczalt, &K::GetDarowiznaLimitowanaKsztalcenieKw,
     true},
    {"LiniowkaKsztalcenie", "LiniowkaKsztalcenie", TStawka::Liniowka, &K::GetDarowiznaLimitowanaKsztalcenieKw,
     true},
    {"SkalaOdbudowa", "SkalaOdbudowa", TStawka::Skala, &K::GetDarowiznaLimitowanaOdbudowaKw, false},
    {"RyczaltOdbudowa", "RyczaltOdbudowa", TStawka::Ryczalt, &K::GetDarowiznaLimitowanaOdbudowaKw, true},
    {"SkalaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek",
     "SkalaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek", TStawka::Skala,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek, false},
    {"SkalaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz",
     "SkalaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz", TStawka::Skala,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz, false},
    {"SkalaDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz",
     "SkalaDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDo", TStawka::Skala,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz, false},
    {"RyczaltDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek",
     "RyczaltDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek", TStawka::Ryczalt,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek, false},
    {"RyczaltDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz",
     "RyczaltDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoO", TStawka::Ryczalt,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz, false},
    {"RyczaltDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz",
     "RyczaltDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekI", TStawka::Ryczalt,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz, false},
    {"LiniowkaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek",
     "LiniaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek", TStawka::Liniowka,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwPrzek, false},
    {"LiniowkaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz",
     "LiniaDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoO", TStawka::Liniowka,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc150KwDoOdlicz, false},
    {"LiniowkaDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz",
     "LiniaDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekI", TStawka::Liniowka,
     &K::GetDarowiznaLimitowanaPrzeciwCOVID19Proc100KwPrzekIDoOdlicz, false},
    {"SkalaDarowiznaLimitowanaTabletLaptopProc150KwPrzek",
     "SkalaDarowiznaLimitowanaTabletLaptopProc150KwPrzek", TStawka::Skala,
     &K::GetDarowiznaLimitowanaTabletLaptopProc150KwPrzek, false},
    {"SkalaDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz",
     "SkalaDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz", TStawka::Skala,
     &K::GetDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz, false},
    {"SkalaDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz",
     "SkalaDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOd", TStawka::Skala,
     &K::GetDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz, false},
    {"RyczaltDarowiznaLimitowanaTabletLaptopProc150KwPrzek",
     "RyczaltDarowiznaLimitowanaTabletLaptopProc150KwPrzek", TStawka::Ryczalt,
     &K::GetDarowiznaLimitowanaTabletLaptopProc150KwPrzek, false},
    {"RyczaltDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz",
     "RyczaltDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz", TStawka::Ryczalt,
     &K::GetDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz, false},
    {"RyczaltDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz",
     "RyczaltDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDo", TStawka::Ryczalt,
     &K::GetDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz, false},
    {"LiniowkaDarowiznaLimitowanaTabletLaptopProc150KwPrzek",
     "LiniowkaDarowiznaLimitowanaTabletLaptopProc150KwPrzek", TStawka::Liniowka,
     &K::GetDarowiznaLimitowanaTabletLaptopProc150KwPrzek, false},
    {"LiniowkaDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz",
     "LiniowkaDarowiznaLimitowanaTabletLaptopProc150KwDoOdlic", TStawka::Liniowka,
     &K::GetDarowiznaLimitowanaTabletLaptopProc150KwDoOdlicz, false},
    {"LiniowkaDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz",
     "LiniowkaDarowiznaLimitowanaTabletLaptopProc100KwPrzekID", TStawka::Liniowka,
     &K::GetDarowiznaLimitowanaTabletLaptopProc100KwPrzekIDoOdlicz, false},
    {"SkalaInneUstawy", "SkalaInneUstawy", TStawka::Skala, &K::GetDarowiznaOdrebneUstawyKw, false},
    {"RyczaltInneUstawy", "RyczaltInneUstawy", TStawka::Ryczalt, &K::GetDarowiznaOdrebneUstawyKw, true},
};

// The purposes whose scale and lump-sum amounts share a track bar.
const char* const kTrackBars[] = {"OPP", "Kult", "Krew", "Odbudowa", "InneUstawy"};

// These prefixes start both the field names and the edit names, so they must be spelled as in
// CreateFields. UpdateFrame compares with "Podatnik" and takes anything else for the spouse.
const char* const kOsoby[] = {"Podatnik", "Malzonek"};

} // namespace

QStringList KwotaEditNames(const QString& Osoba) {
    QStringList l;
    // Names come from the table alone, so a name is returned whether or not the form has such an
    // edit.
    for (const TKwotaDarowizny& k : kKwoty)
        l << Osoba + QLatin1String(k.Edycja);
    return l;
}

// ---------------------------------------------------------------- item

void TDarowiznaAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    // Old pointers are dropped before the topic is checked. An item without a topic then answers
    // null for its amounts and donee fields instead of returning fields from an earlier call.
    FKwoty.clear();
    FNazwaObdarowanego = FKrajObdarowanego = nullptr;
    if (!FTopic) return;
    // Creates one person's fields, records them in FKwoty and returns them in table order.
    const auto amounts = [this](const QString& Osoba) {
        const bool pod = Osoba == u"Podatnik";
        // The order here must equal the numeric values of TStawka, since int(k.Stawka) is the
        // index below. A different order would silently tie amounts to the wrong return.
        TIntfPtr<IKwotyDarowizny> nodes[3] = {
            pod ? FTopic->GetPodatnikSkala() : FTopic->GetMalzonekSkala(),
            pod ? FTopic->GetPodatnikLiniowka() : FTopic->GetMalzonekLiniowka(),
            pod ? FTopic->GetPodatnikRyczalt() : FTopic->GetMalzonekRyczalt()};
        std::vector<TAsystentField*> made;
        for (const TKwotaDarowizny& k : kKwoty) {
            IKwotyDarowizny* node = nodes[int(k.Stawka)].Get();
            // A missing node gives a null field, not a skipped row.
            TAsystentField* f = node ? AddField((node->*k.Getter)()) : nullptr;
            FKwoty[Osoba + QLatin1String(k.Pole)] = f;
            // Nulls are pushed too, so that element i still belongs to row i of the table when the
            // flags are set.
            made.push_back(f);
        }
        return made;
    };
    // Relies on Made running parallel to kKwoty. Only flagged rows are written; other fields keep
    // the value they were created with.
    const auto mark = [](const std::vector<TAsystentField*>& Made) {
        for (size_t i = 0; i < Made.size(); ++i)
            if (Made[i] && kKwoty[i].Pole0005927c) Made[i]->Pole0005927c = true;
    };
    mark(amounts(QStringLiteral("Podatnik")));
    // The spouse's list is held because it is needed again after the donee's fields are added.
    // Fields are added as taxpayer's amounts, spouse's amounts, name, country.
    const std::vector<TAsystentField*> spouse = amounts(QStringLiteral("Malzonek"));
    FNazwaObdarowanego = AddField(FTopic->GetNazwaObdarowanego());
    FKrajObdarowanego = AddField(FTopic->GetKrajObdarowanego());
    mark(spouse);
    // The spouse's amounts run the spouse's checks when committed.
    for (TAsystentField* f : spouse)
        if (f) f->SetKogo(kdMal);
}

TAsystentField* TDarowiznaAsystentItem::Kwota(const QString& Name) const {
    const auto it = FKwoty.find(Name);
    // Null has two meanings here: the name is unknown, or the name is known but its return node
    // was missing when the fields were created.
    return it == FKwoty.end() ? nullptr : it->second;
}

TAsystentFrameClass TDarowiznaAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentDarowiznaFrame>();
}

// ---------------------------------------------------------------- frame

TAsystentDarowiznaFrame::TAsystentDarowiznaFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentDarowiznaFrame>()) {
    FUi->setupUi(ClientArea());
}

// Defined here, where the generated form class is complete. The header only declares that class,
// and unique_ptr can't delete an incomplete type.
TAsystentDarowiznaFrame::~TAsystentDarowiznaFrame() = default;

TEdit* TAsystentDarowiznaFrame::Nazwa() const {
    return FUi->Nazwa;
}
TEdit* TAsystentDarowiznaFrame::Kraj() const {
    return FUi->Kraj;
}

void TAsystentDarowiznaFrame::AfterConstruction() {
    TAsystentTopicFrame::AfterConstruction();
    using uAsystentControls::htPlikiPomocy;
    // One title serves all six help buttons. The first four look up their help by a field path,
    // the last two by an identifier in braces.
    const QString info = QStringLiteral("Dodatkowe informacje");
    AddHelp(FUi->HelpButton1, htPlikiPomocy, info,
            QStringLiteral("PITO.Podatnik.PITO_DarowiznaLimitowanaPozytekPubliczny.PITO_"
                           "pp1DarowiznaLimitowanaPozytekPubliczny.Kwota"));
    AddHelp(FUi->HelpButton2, htPlikiPomocy, info,
            QStringLiteral("PITO.Podatnik.PITO_DarowiznaLimitowanaKultReligijny.PITO_"
                           "pp1DarowiznaLimitowanaKultReligijny.Kwota"));
    AddHelp(FUi->HelpButton3, htPlikiPomocy, info,
            QStringLiteral("PITO.Podatnik.PITO_DarowiznaLimitowanaKrwiodawstwo.PITO_"
                           "pp1DarowiznaLimitowanaKrwiodawstwo.Kwota"));
    AddHelp(FUi->HelpButton4, htPlikiPomocy, info,
            QStringLiteral("PITO.Podatnik.PITO_DarowiznaOdrebneUstawy.PITO_pp1DarowiznaOdrebneUstawy.Kwota"));
    AddHelp(FUi->HelpButton5, htPlikiPomocy, info, QStringLiteral("{414215BF-B4D6-41a5-8B7E-87D52FFF87AA}"));
    AddHelp(FUi->HelpButton6, htPlikiPomocy, info, QStringLiteral("{0620B5BB-ED1E-4299-9B0F-C597AE16B3FC}"));
    for (int n = 1; n <= 24; ++n) {
        auto* b = Control<uAsystentControls::TSpeedButton>(QStringLiteral("SpeedButton%1").arg(n));
        // A number without a button on the form is passed over.
        if (!b) continue;
        b->AssignBitmap(KitIcons().Info);
        // The hint depends on the button's number: odd ones, such as SpeedButton1, explain the
        // value donated, and even ones, such as SpeedButton2, the amount to deduct. Renumbering
        // buttons on the form would swap these texts.
        b->Hint()->SetText(
            n % 2 == 1 ? QStringLiteral(
                             "Wartość przekazanej darowizny, do której można zastosować dany % odliczenia")
                       : QStringLiteral("Kwota do odliczenia (odpowiadająca danemu % wartości darowizny)"));
    }
    const QString art26 = QStringLiteral("{8D157EA5-B662-4C05-A4DE-8BB338AA0DEE}");
    // The first five labels share one legal basis; the remaining four each have their own.
    for (uAsystentControls::TLabel* l : {FUi->LInfo1, FUi->LInfo2, FUi->LInfo3, FUi->LInfo4, FUi->LInfo5})
        AddPodstawaPrawna(l, art26);
    AddPodstawaPrawna(FUi->LInfo6, QStringLiteral("{BCCA58AF-EACD-4FB7-8F71-68DEC98B86F3}"));
    AddPodstawaPrawna(FUi->LInfo7, QStringLiteral("{65E760CD-043D-437D-9F1D-CE0CA6AAAB93}"));
    AddPodstawaPrawna(FUi->LInfo8, QStringLiteral("{DDE975FA-2377-4E7E-B311-5CC8D2DA4C14}"));
    AddPodstawaPrawna(FUi->LInfo9, QStringLiteral("{9CBB5704-B1F5-4265-A984-4E69452F6A44}"));
    FUi->Nazwa->SetDictionarySymbol(QStringLiteral("nazwa"));
    FUi->Kraj->SetDictionarySymbol(QStringLiteral("kraj"));
    FUi->Kraj->SetListType(ltKraj);
}

void TAsystentDarowiznaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TDarowiznaAsystentItem*>(AsystentItem());
    // With no item, or one of another type, only the inherited update takes place and the captions
    // stay as they were.
    if (!item) return;
    Bind(FUi->Nazwa, item->FNazwaObdarowanego);
    Bind(FUi->Kraj, item->FKrajObdarowanego);
    for (const char* o : kOsoby) {
        const QString osoba = QLatin1String(o);
        // Must agree with CreateFields, where the fields under "Malzonek" are given kdMal.
        const TKogoDane kogo = osoba == u"Podatnik" ? kdPod : kdMal;
        for (const TKwotaDarowizny& k : kKwoty) {
            TEdit* e = Edit(osoba + QLatin1String(k.Edycja));
            if (!e) continue;
            // The edit is found by one spelling and its field by the other: "PodatnikSkalaOPP" is
            // bound to "PodatnikSkalaOpp". The field may be null when the person's node for that
            // return is missing.
            e->SetAsystentField(item->Kwota(osoba + QLatin1String(k.Pole)));
            e->SetFormulRequire(FormulRequireOf(k.Stawka, kogo));
        }
        for (const char* t : kTrackBars) {
            // Uses the edit spelling, so "OPP" leads to "PodatnikOPPTrackBar" with the edits
            // "PodatnikSkalaOPP" and "PodatnikRyczaltOPP". The bars come after the amounts loop,
            // when both edits already have this item's fields.
            const QString cel = QLatin1String(t);
            if (auto* bar = Control<uAsystentControls::TTrackBar>(osoba + cel + QStringLiteral("TrackBar")))
                bar->Update(Edit(osoba + QStringLiteral("Skala") + cel),
                            Edit(osoba + QStringLiteral("Ryczalt") + cel));
        }
    }
    uAsystent::TAsystent* a = item->Asystent();
    // Without an assistant the name is empty and the caption reads "Kwoty darowizn podatnika na
    // cele:".
    const QString pod = a ? a->ImieNazwisko0005710(kdPod, 17) : QString();
    const QString mal = a ? a->ImieNazwisko0005710(kdMal, 17) : QString();
    FUi->Label9->setText(QStringLiteral("Kwoty darowizn podatnika") + pod + QStringLiteral(" na cele:"));
    FUi->Label18->setText(QStringLiteral("Kwoty darowizn małżonka") + mal + QStringLiteral(" na cele:"));
}

void TAsystentDarowiznaFrame::FillControlList() {
    // The inherited call comes first because the loop numbers the list it leaves. Tag 0 counts as
    // unnumbered, so three untagged controls get 0, 1 and 2, while a control with another tag
    // keeps it.
    TAsystentTopicFrame::FillControlList();
    // No control has a designed number: the field order is the keyboard order.
    for (size_t i = 0; i < ControlList().size(); ++i)
        if (ControlTag(ControlList()[i]) == 0) SetControlTag(ControlList()[i], int(i));
}

void TAsystentDarowiznaFrame::Accept(QObject* Sender) {
    // Either value is enough, and text made only of spaces counts as empty. When both are blank
    // the inherited Accept isn't called.
    if (!FUi->Nazwa->text().trimmed().isEmpty() || !FUi->Kraj->text().trimmed().isEmpty()) {
        TAsystentTopicFrame::Accept(Sender);
        return;
    }
    for (TEdit* e : {FUi->Nazwa, FUi->Kraj}) {
        e->SetLoopGlowAnimation(true);
        e->StartGlowAnimation();
    }
    // While all frames are accepted at once the glow alone tells which frame stayed.
    if (!LoopAcceptedAnimation()) {
        uAsystent::TAsystent* a = AsystentItem() ? AsystentItem()->Asystent() : nullptr;
        // The message belongs to the main form when the assistant has one, otherwise to this
        // frame. The cast gives both branches of the conditional a common type.
        QObject* owner = a && a->MainForm() ? static_cast<QObject*>(a->MainForm()) : this;
        TMessageBoxForm::Show(owner, QStringLiteral("Asystent"),
                              QStringLiteral("Dane identyfikacyjne nie mogą pozostać puste."),
                              KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Ok"), false, true, true)});
    }
    for (TEdit* e : {FUi->Nazwa, FUi->Kraj})
        e->StopGlowAnimation();
}

void RegisterDarowiznaTopic() {
    // Ties the collection class to the IDarowiznaCol topic under the class name given as text;
    // renaming the class doesn't change that text.
    RegisterTopicCollection<TDarowiznaAsystentCollection, IDarowiznaCol>(
        QStringLiteral("TDarowiznaAsystentCollection"));
}

} // namespace uAsystentDarowiznaFrame
