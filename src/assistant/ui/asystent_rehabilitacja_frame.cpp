/*
 * Lets the user enter one person's rehabilitation deductions, with each amount kept twice: once
 * for the tax scale (Skala) and once for the lump sum (Ryczalt). The item reads both halves of the
 * engine topic and makes a field for each value; UpdateFrame then binds those fields to edits
 * whose object names are put together from a month or expense stem and a suffix. The person's
 * texts come from FKogo, which UpdateFrame stores before anything reads it: the labels are filled
 * once, while the button texts are composed at each click. The frame sets its own height, which
 * starts only after AfterConstruction and is refreshed when the wrapped label is resized or the
 * accept/cancel strip is switched.
 */
#include "assistant/ui/asystent_rehabilitacja_frame.h"

#include "ui_asystent_rehabilitacja_frame.h"

#include "ui/controls/browser_windows.h"

#include <QEvent>

namespace uAsystentRehabilitacjaFrame {

using namespace uAsystentTopicFamily;
using uAsystentControls::TEdit;

namespace {

// These are stems of the edits' object names, not display texts, which is why they carry no Polish
// letters. UpdateFrame appends a suffix, so entry 0 gives StyczenSkala and StyczenRyczalt;
// renaming an edit in the form means changing the stem here.
const char* const kMiesiace[12] = {"Styczen", "Luty",     "Marzec",   "Kwiecien",    "Maj",      "Czerwiec",
                                   "Lipiec",  "Sierpien", "Wrzesien", "Pazdziernik", "Listopad", "Grudzien"};

// The lines of the unlimited deductions: the button's list and the link label's.
const QStringList kListaA = {
    QStringLiteral("- adaptację i wyposażenie mieszkań oraz budynków mieszkalnych stosownie do potrzeb "
                   "wynikających z niepełnosprawności;"),
    QStringLiteral("- przystosowanie pojazdów mechanicznych do potrzeb wynikających z niepełnosprawności;"),
    QStringLiteral("- zakup i naprawę indywidualnego sprzętu, urządzeń i narzędzi technicznych niezbędnych w "
                   "rehabilitacji oraz ułatwiających wykonywanie czynności życiowych, stosownie do potrzeb "
                   "wynikających z niepełnosprawności, z wyjątkiem sprzętu gospodarstwa domowego;"),
    QStringLiteral("- zakup wydawnictw i materiałów (pomocy) szkoleniowych, stosownie do potrzeb "
                   "wynikających z niepełnosprawności;"),
    QStringLiteral("- odpłatność za pobyt na turnusie rehabilitacyjnym;"),
    QStringLiteral("- odpłatność za pobyt na leczeniu w zakładzie lecznictwa uzdrowiskowego, za pobyt w "
                   "zakładzie rehabilitacji leczniczej, zakładach opiekuńczo-leczniczych i "
                   "pielęgnacyjno-opiekuńczych oraz odpłatność za zabiegi rehabilitacyjne;"),
    QStringLiteral("- opiekę pielęgniarską w domu nad osobą niepełnosprawną w okresie przewlekłej choroby "
                   "uniemożliwiającej poruszanie się oraz usługi opiekuńcze świadczone dla osób "
                   "niepełnosprawnych zaliczonych do I grupy inwalidztwa;"),
    QStringLiteral("- opłacenie tłumacza języka migowego;"),
    QStringLiteral("- kolonie i obozy dla dzieci i młodzieży niepełnosprawnej oraz dzieci osób "
                   "niepełnosprawnych, które nie ukończyły 25. roku życia;"),
    QStringLiteral("- odpłatny, konieczny przewóz na niezbędne zabiegi leczniczo-rehabilitacyjne osoby "
                   "niepełnosprawnej – karetką transportu sanitarnego lub osoby niepełnosprawnej, zaliczonej "
                   "do I lub II grupy inwalidztwa, oraz dzieci niepełnosprawnych do lat 16 – również innymi "
                   "środkami transportu niż karetka transportu sanitarnego;"),
    QStringLiteral(
        "- odpłatne przejazdy środkami transportu publicznego związane z pobytem: na turnusie "
        "rehabilitacyjnym, w zakładzie lecznictwa uzdrowiskowego, w zakładzie rehabilitacji leczniczej, "
        "zakładach opiekuńczo-leczniczych i pielęgnacyjno-opiekuńczych, na koloniach i obozach dla dzieci i "
        "młodzieży niepełnosprawnej oraz dzieci osób niepełnosprawnych, które nie ukończyły 25. roku życia."),
};
// SetInfoLabels puts this list into the LInfo4 link, while ButtonText uses the list above for
// OdliczeniaButton. The two differ in wording and in number of lines, so an edit to one does not
// carry over to the other.
const QStringList kListaB = {
    QStringLiteral("- adaptację i wyposażenie mieszkań oraz budynków mieszkalnych stosownie do potrzeb "
                   "wynikających z niepełnosprawności;"),
    QStringLiteral("- przystosowanie pojazdów mechanicznych do potrzeb wynikających z niepełnosprawności;"),
    QStringLiteral(
        "- zakup, naprawę lub najem wyrobów medycznych wymienionych w wykazie wyrobów medycznych określonym "
        "w przepisach wydanych na podstawie art. 38 ust. 4 ustawy z dnia 12 maja 2011 r. o refundacji leków, "
        "środków spożywczych specjalnego przeznaczenia żywieniowego oraz wyrobów medycznych (Dz. U. z 2022 "
        "r. poz. 523, 1292, 1559 i 2054) oraz wyposażenia umożliwiającego ich używanie zgodnie z "
        "przewidzianym zastosowaniem, z wyjątkiem pieluchomajtek, pieluch anatomicznych, chłonnych majtek, "
        "podkładów i wkładów anatomicznych;"),
    QStringLiteral("- zakup, naprawę lub najem indywidualnego sprzętu, urządzeń i narzędzi niezbędnych w "
                   "rehabilitacji oraz ułatwiających wykonywanie czynności życiowych, stosownie do potrzeb "
                   "wynikających z niepełnosprawności, oraz wyposażenia umożliwiającego ich używanie zgodnie "
                   "z przewidzianym zastosowaniem, niewymienionych w wykazie, o którym mowa w myślniku "
                   "powyższym, z wyjątkiem sprzętu gospodarstwa domowego;"),
    QStringLiteral("- zakup wydawnictw i materiałów (pomocy) szkoleniowych, stosownie do potrzeb "
                   "wynikających z niepełnosprawności;"),
    QStringLiteral("- odpłatność za pobyt na turnusie rehabilitacyjnym;"),
    QStringLiteral("- odpłatność za pobyt w zakładzie lecznictwa uzdrowiskowego, zakładzie rehabilitacji "
                   "leczniczej, zakładzie opiekuńczo-leczniczym, zakładzie pielęgnacyjno-opiekuńczym;"),
    QStringLiteral(
        "- odpłatność za pobyt opiekuna osoby niepełnosprawnej zaliczonej do I grupy inwalidztwa lub dzieci "
        "niepełnosprawnych do lat 16, przebywającego z osobą niepełnosprawną na turnusie rehabilitacyjnym, w "
        "zakładzie lecznictwa uzdrowiskowego lub zakładzie rehabilitacji leczniczej;"),
    QStringLiteral("- odpłatność za zabiegi rehabilitacyjne lub leczniczo-rehabilitacyjne;"),
    QStringLiteral("- opiekę pielęgniarską w domu nad osobą niepełnosprawną w okresie przewlekłej choroby "
                   "uniemożliwiającej poruszanie się oraz usługi opiekuńcze świadczone dla osób "
                   "niepełnosprawnych zaliczonych do I grupy inwalidztwa;"),
    QStringLiteral("- opłacenie tłumacza języka migowego;"),
    QStringLiteral("- kolonie i obozy dla dzieci i młodzieży niepełnosprawnej oraz dzieci osób "
                   "niepełnosprawnych, które nie ukończyły 25. roku życia;"),
    QStringLiteral(
        "- odpłatny przewóz osoby niepełnosprawnej – karetką transportu sanitarnego lub osoby "
        "niepełnosprawnej, zaliczonej do I lub II grupy inwalidztwa, oraz dzieci niepełnosprawnych do lat 16 "
        "– również innymi środkami transportu niż karetka transportu sanitarnego;"),
    QStringLiteral(
        "- odpłatne przejazdy środkami transportu publicznego związane z pobytem na turnusie "
        "rehabilitacyjnym, zakładzie lecznictwa uzdrowiskowego, zakładzie rehabilitacji leczniczej, "
        "zakładzie opiekuńczo-leczniczym, zakładzie pielęgnacyjno-opiekuńczym, na koloniach i obozach dla "
        "dzieci i młodzieży niepełnosprawnej oraz dzieci osób niepełnosprawnych, które nie ukończyły 25. "
        "roku życia, opiekuna osoby niepełnosprawnej zaliczonej do I grupy inwalidztwa lub dzieci "
        "niepełnosprawnych do lat 16, przebywającego z osobą niepełnosprawną na turnusie rehabilitacyjnym "
        "lub w zakładzie lecznictwa uzdrowiskowego, lub zakładzie rehabilitacji leczniczej."),
};
// The lines, each after a line break.
QString Lines(const QStringList& List) {
    // The break goes before each line, so the result can be joined directly to a heading that ends
    // in a colon. Two entries a and b give break, a, break, b, with no break at the end; an empty
    // list gives an empty string.
    QString s;
    for (const QString& l : List)
        s += QStringLiteral("\r\n") + l;
    return s;
}

} // namespace

// Makes the fields in pairs from the two halves of the topic, so that UpdateFrame can bind a scale
// and a lump-sum edit for each value. The base call comes first, and the topic is checked only
// after it.
void TRehabilitacjaAsystentItem::CreateFields() {
    TAsystentNodeItem::CreateFields();
    if (!FTopic) return;
    TIntfPtr<IRehabilitacja> skala = FTopic->GetSkala(), ryczalt = FTopic->GetRyczalt();
    // Both halves are needed. If either is missing, the method stops before adding any field of
    // its own, so the item never has the fields of just one half.
    if (!skala || !ryczalt) return;
    // The engine counts months from 1 and the arrays from 0: m = 1 fills element 0 and m = 12
    // fills element 11. The other three loops follow the same rule, and UpdateFrame relies on it
    // when it pairs the elements with kMiesiace.
    for (uint8_t m = 1; m <= 12; ++m)
        FSkalaLeki[m - 1] = AddField(skala->GetLeki(m));
    for (uint8_t m = 1; m <= 12; ++m)
        FSkalaLekiDoOdliczenia[m - 1] = AddField(skala->GetLekiDoOdliczenia(m));
    for (uint8_t m = 1; m <= 12; ++m)
        FRyczaltLeki[m - 1] = AddField(ryczalt->GetLeki(m));
    for (uint8_t m = 1; m <= 12; ++m)
        FRyczaltLekiDoOdliczenia[m - 1] = AddField(ryczalt->GetLekiDoOdliczenia(m));
    // These two are the switches that turn off the automatic calculation. They are bound to their
    // own controls and not to edits, and each half has its own, so one can be off while the other
    // stays on.
    FSkalaRehabNieObliczajAutomatem = AddField(skala->GetRehabNieObliczajAutomatem());
    FRyczaltRehabNieObliczajAutomatem = AddField(ryczalt->GetRehabNieObliczajAutomatem());
    FPiesSkala = AddField(skala->GetPies());
    FPiesRyczalt = AddField(ryczalt->GetPies());
    FSamochodSkala = AddField(skala->GetSamochod());
    FSamochodRyczalt = AddField(ryczalt->GetSamochod());
    FPrzewodnikSkala = AddField(skala->GetPrzewodnik());
    FPrzewodnikRyczalt = AddField(ryczalt->GetPrzewodnik());
    FOdliczeniaSkala = AddField(skala->GetNielimitowane());
    FOdliczeniaRyczalt = AddField(ryczalt->GetNielimitowane());
    FPieluchomajtkiSkala = AddField(skala->GetPieluchomajtki());
    FPieluchomajtkiRyczalt = AddField(ryczalt->GetPieluchomajtki());
    // The lump-sum amounts go onto a separate return (not the switch).
    for (TAsystentField* f : FRyczaltLeki)
        if (f) f->Pole0005927c = true;
    for (TAsystentField* f : FRyczaltLekiDoOdliczenia)
        if (f) f->Pole0005927c = true;
    // The five lump-sum expenses get the same flag as the lump-sum months above. Their scale
    // counterparts are left as AddField made them, so a new lump-sum amount has to be added to
    // this list too.
    for (TAsystentField* f :
         {FPiesRyczalt, FSamochodRyczalt, FPrzewodnikRyczalt, FOdliczeniaRyczalt, FPieluchomajtkiRyczalt})
        if (f) f->Pole0005927c = true;
}

TAsystentFrameClass TRehabilitacjaAsystentItem::GetFrameClass() {
    return MakeTopicFrame<TAsystentRehabilitacjaFrame>();
}

QString TRehabilitacjaAsystentCollection::Caption() {
    return PerKogo(FKogo, QStringLiteral("Rehabilitacje podatnika"),
                   QStringLiteral("Rehabilitacje małżonka"));
}

QString TRehabilitacjaAsystentCollection::ItemCaption() {
    // With no person set there is no one to name, so the caption is empty and the name suffix is
    // left out as well.
    if (FKogo == kdUndef) return {};
    return PerKogo(FKogo, QStringLiteral("Rehabilitacja podatnika"),
                   QStringLiteral("Rehabilitacja małżonka")) +
           NameSuffix();
}

QString TRehabilitacjaAsystentCollection::GetTreeCaption() {
    return PerKogo(FKogo, QStringLiteral("Rehabilitacja podatnika"),
                   QStringLiteral("Rehabilitacja małżonka"));
}

QString TRehabilitacjaAsystentCollection::GUID() {
    // Each side has its own identifier, so the taxpayer's collection and the spouse's can be told
    // apart by it.
    return PerKogo(FKogo, QStringLiteral("2D2C1DD6A28646ACADA14762E0DC6DCB"),
                   QStringLiteral("7EF15BC5CDD94414B615D792C84D5F01"));
}

// ---------------------------------------------------------------- frame

TAsystentRehabilitacjaFrame::TAsystentRehabilitacjaFrame(QWidget* AOwner)
    : TAsystentTopicFrame(AOwner), FUi(std::make_unique<Ui::TAsystentRehabilitacjaFrame>()) {
    // Has to be false before the form is set up, because UpdateHeight tests it and can be reached
    // through the event filter installed below.
    FAfterCreate = false;
    FUi->setupUi(ClientArea());
    // Label25 wraps, so its height follows its width. The filter reports its resizes to
    // eventFilter, which recomputes the frame's height.
    FUi->Label25->installEventFilter(this);
    // The text is composed at the click and not here, since FKogo is known only after UpdateFrame.
    // The button's object name selects the text, so it must be one of the names that ButtonText
    // compares with.
    const auto show = [this](uAsystentControls::TSpeedButton* Button) {
        connect(Button, &QAbstractButton::clicked, this, [this, Button] {
            ShowHTMLTextInBrowserForm(this, QString(), ButtonText(Button->objectName()));
        });
    };
    show(FUi->PiesButton);
    show(FUi->SamochodButton);
    show(FUi->PrzewodnikButton);
    show(FUi->OdliczeniaButton);
}

// Defined here, where the generated form header is included, because deleting the form object
// through its smart pointer needs the complete class.
TAsystentRehabilitacjaFrame::~TAsystentRehabilitacjaFrame() = default;

QWidget* TAsystentRehabilitacjaFrame::Label25() const {
    return FUi->Label25;
}
QWidget* TAsystentRehabilitacjaFrame::Layout1() const {
    return FUi->Layout1;
}

void TAsystentRehabilitacjaFrame::AfterConstruction() {
    // Armed before the base call, so that an UpdateFrame made during it can already build the
    // labels. FAfterCreate is set after that call for the opposite reason: heights are not to be
    // computed before construction is finished.
    FFirstInfoLabelSet = true;
    TAsystentTopicFrame::AfterConstruction();
    FAfterCreate = true;
}

void TAsystentRehabilitacjaFrame::UpdateFrame() {
    TAsystentTopicFrame::UpdateFrame();
    auto* item = dynamic_cast<TRehabilitacjaAsystentItem*>(AsystentItem());
    // An item of another class leaves the stored person, the labels and the height as they were.
    if (!item) return;
    // Stored before SetInfoLabels runs below, which chooses its wording by this value; ButtonText
    // reads it later, at a click.
    FKogo = item->NodeKogo();
    // Finds the edit by name and passes the rate along with the field. Name suffix, field and rate
    // have to agree in each call: a Skala edit goes with a Skala field and TStawka::Skala.
    const auto bind = [this](const QString& Name, TAsystentField* Field, TStawka Stawka) {
        Bind(Edit(Name), Field, Stawka);
    };
    Bind(FUi->SkalaRehabNieObliczajAutomatem, item->FSkalaRehabNieObliczajAutomatem);
    for (int m = 0; m < 12; ++m) {
        const QString month = QLatin1String(kMiesiace[m]);
        // For m = 0 the names are StyczenSkala, bound to FSkalaLeki[0], and
        // StyczenSkalaOdliczenia, bound to FSkalaLekiDoOdliczenia[0]. The first holds the amount
        // spent, the second the amount to deduct.
        bind(month + QStringLiteral("Skala"), item->FSkalaLeki[size_t(m)], TStawka::Skala);
        bind(month + QStringLiteral("SkalaOdliczenia"), item->FSkalaLekiDoOdliczenia[size_t(m)],
             TStawka::Skala);
    }
    Bind(FUi->RyczaltRehabNieObliczajAutomatem, item->FRyczaltRehabNieObliczajAutomatem);
    for (int m = 0; m < 12; ++m) {
        const QString month = QLatin1String(kMiesiace[m]);
        // The same pairing for the lump sum: m = 11 gives GrudzienRyczalt and
        // GrudzienRyczaltOdliczenia, bound to element 11 of their arrays.
        bind(month + QStringLiteral("Ryczalt"), item->FRyczaltLeki[size_t(m)], TStawka::Ryczalt);
        bind(month + QStringLiteral("RyczaltOdliczenia"), item->FRyczaltLekiDoOdliczenia[size_t(m)],
             TStawka::Ryczalt);
    }
    bind(QStringLiteral("PiesSkala"), item->FPiesSkala, TStawka::Skala);
    bind(QStringLiteral("PiesRyczalt"), item->FPiesRyczalt, TStawka::Ryczalt);
    bind(QStringLiteral("SamochodSkala"), item->FSamochodSkala, TStawka::Skala);
    bind(QStringLiteral("SamochodRyczalt"), item->FSamochodRyczalt, TStawka::Ryczalt);
    bind(QStringLiteral("PrzewodnikSkala"), item->FPrzewodnikSkala, TStawka::Skala);
    bind(QStringLiteral("PrzewodnikRyczalt"), item->FPrzewodnikRyczalt, TStawka::Ryczalt);
    bind(QStringLiteral("OdliczeniaSkala"), item->FOdliczeniaSkala, TStawka::Skala);
    bind(QStringLiteral("OdliczeniaRyczalt"), item->FOdliczeniaRyczalt, TStawka::Ryczalt);
    // Like its sisters, the scale amount makes sure the person's scale return exists.
    bind(QStringLiteral("PieluchomajtkiSkala"), item->FPieluchomajtkiSkala, TStawka::Skala);
    bind(QStringLiteral("PieluchomajtkiRyczalt"), item->FPieluchomajtkiRyczalt, TStawka::Ryczalt);
    // Runs after the binding, so each track bar is updated from edits that already have this
    // item's fields. The names are built from the stem: Pies leads to PiesTrackBar, PiesSkala and
    // PiesRyczalt. A row whose track bar is not found is skipped.
    for (const char* row : {"Pies", "Samochod", "Przewodnik", "Odliczenia", "Pieluchomajtki"}) {
        const QString r = QLatin1String(row);
        if (auto* t = Control<uAsystentControls::TTrackBar>(r + QStringLiteral("TrackBar")))
            t->Update(Edit(r + QStringLiteral("Skala")), Edit(r + QStringLiteral("Ryczalt")));
    }
    SetInfoLabels();
    // Comes last because the text set by SetInfoLabels can change the height that Label25 needs.
    UpdateHeight();
}

void TAsystentRehabilitacjaFrame::SetInfoLabels() {
    // Built once, for the person of the first item shown.
    if (!FFirstInfoLabelSet) return;
    // Cleared at once, so later updates return at the check above and neither rebuild the texts
    // nor add the help a second time.
    FFirstInfoLabelSet = false;
    const QString kogo = OsobaText(FKogo, true);
    // A second form of the person's name, needed because it is the subject of a sentence in the
    // medicines text below, while the other texts use the form from OsobaText. Any value other
    // than kdPod gives the spouse.
    const QString kto = FKogo == kdPod ? QStringLiteral("podatnik") : QStringLiteral("małżonek");
    FUi->Label25->setText(
        QStringLiteral(
            "Wydatki na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności "
            "życiowych odliczane przez ") +
        kogo);
    FUi->LInfo1->SetAdditionalInfoLink(
        QStringLiteral("Kwota ") + kogo +
        QStringLiteral(" wydana na utrzymanie psa asystującego, o którym mowa w ustawie "
                       "o rehabilitacji zawodowej"));
    // The person is named twice in this sentence, which is why the text is split into pieces
    // around it.
    FUi->LInfo2->SetAdditionalInfoLink(
        QStringLiteral("Kwota ") + kogo +
        QStringLiteral(" wydana na używanie samochodu osobowego, stanowiącego własność (współwłasność) osoby "
                       "niepełnosprawnej lub ") +
        kogo +
        QStringLiteral(
            " mającego na utrzymaniu osobę niepełnosprawną albo dziecko niepełnosprawne, które nie "
            "ukończyło 16. roku życia"));
    FUi->LInfo3->SetAdditionalInfoLink(
        QStringLiteral("Kwota ") + kogo +
        QStringLiteral(" wydana na opłacenie przewodników osób niewidomych I lub II "
                       "grupy inwalidztwa oraz osób z niepełnosprawnością narządu ruchu "
                       "zaliczonych do I grupy inwalidztwa"));
    // Lines begins with a line break, so the first entry starts on a new line under the heading.
    FUi->LInfo4->SetAdditionalInfoLink(QStringLiteral("Kwota ") + kogo + QStringLiteral(" wydana na:") +
                                       Lines(kListaB));
    FUi->LInfo5->SetAdditionalInfoLink(
        QStringLiteral("Kwota ") + kogo +
        QStringLiteral(" wydana na pieluchomajtki, pieluchy anatomiczne, chłonne majtki, "
                       "podkłady, wkłady anatomiczne"));
    // The monthly limit is written as a named tag instead of a figure, in the sentence on the
    // lower limit and again in the one on the subtraction, so both refer to the same value. The
    // text also tells the user when to choose the switch that stops the calculation.
    const QString leki =
        QStringLiteral(
            "Dolny limit odliczeń w miesiącu wynosi <limit>LimitMiesiecznyWydatekNaLeki</limit> zł.\r\n"
            "Program - na podstawie wpisanej kwoty wydanej na leki (o których mowa w ustawie z dnia 6 "
            "września 2001 r. - Prawo farmaceutyczne) - obliczy kwotę możliwą do odliczenia za dany miesiąc "
            "(tj. kwota wpisana za dany miesiąc minus <limit>LimitMiesiecznyWydatekNaLeki</limit> zł).\r\n"
            "Jeśli program ma nie obliczać kwoty, wybierz \"Nie obliczaj automatycznie\" - dotyczy "
            "przypadków gdy ") +
        kto +
        QStringLiteral(
            " odlicza wydatki na leki (o których mowa w ustawie z dnia 6 września 2001 r. - Prawo "
            "farmaceutyczne) za przynajmniej jeden dany miesiąc na kilku PIT/O (tj. załączonych do PIT-28 i "
            "PIT-37/PIT-36).");
    // Both labels get the same text, so it is composed once and a change to it reaches both.
    FUi->Label31->SetAdditionalInfoLink(leki);
    FUi->Label27->SetAdditionalInfoLink(leki);
    AddHelp(FUi->HelpButton, uAsystentControls::htPlikiPomocy, QStringLiteral("Dodatkowe informacje"),
            QStringLiteral("PITO.Podatnik.PITO_Rehabilitacyjne.Kwota"));
}

// Chooses the long explanation by the button's object name and puts in the person from the latest
// UpdateFrame. The wording is separate from that of the LInfo links, so a change in the rules may
// have to be made in both places.
QString TAsystentRehabilitacjaFrame::ButtonText(const QString& ButtonName) const {
    const QString kogo = OsobaText(FKogo, true);
    if (ButtonName == u"PiesButton")
        return QStringLiteral("Kwota ") + kogo +
               QStringLiteral(
                   " wydana na utrzymanie przez osoby niewidome i niedowidzące zaliczone do I lub II grupy "
                   "inwalidztwa oraz osoby z niepełnosprawnością narządu ruchu zaliczone do I grupy "
                   "inwalidztwa psa asystującego, o którym mowa w ustawie o rehabilitacji zawodowej");
    if (ButtonName == u"PrzewodnikButton")
        return QStringLiteral("Kwota ") + kogo +
               QStringLiteral(
                   " wydana na opłacenie przewodników osób niewidomych I lub II grupy inwalidztwa oraz osób "
                   "z niepełnosprawnością narządu ruchu zaliczonych do I grupy inwalidztwa");
    if (ButtonName == u"SamochodButton")
        return QStringLiteral("Kwota ") + kogo +
               QStringLiteral(
                   " wydana na używanie samochodu osobowego, stanowiącego własność (współwłasność) osoby "
                   "niepełnosprawnej zaliczonej do I lub II grupy inwalidztwa lub ") +
               kogo +
               QStringLiteral(
                   " mającego na utrzymaniu osobę niepełnosprawną zaliczoną do I lub II grupy inwalidztwa "
                   "albo dzieci niepełnosprawne, które nie ukończyły 16. roku życia, dla potrzeb związanych "
                   "z koniecznym przewozem na niezbędne zabiegi leczniczo-rehabilitacyjne");
    if (ButtonName == u"OdliczeniaButton")
        return QStringLiteral("Kwota ") + kogo + QStringLiteral(" wydana na:") + Lines(kListaA);
    // An unknown name gives an empty text, so a button added to the form needs a branch here as
    // well as a call in the constructor.
    return {};
}

void TAsystentRehabilitacjaFrame::UpdateHeight() {
    // Until construction is finished the parts have no final sizes, so early requests are ignored;
    // UpdateFrame calls this method again later.
    if (!FAfterCreate) return;
    // The frame is as tall as its bar, the months and expenses and the wrapped text under them.
    FUi->Layout1->adjustSize();
    QLabel* l = FUi->Label25;
    // A label that has been laid out is asked how tall its wrapped text is at its present width. A
    // width of 1 or less is taken as not laid out yet, and the size hint is used.
    const int label = l->width() > 1 ? l->heightForWidth(l->width()) : l->sizeHint().height();
    // With a bar of 24, a Layout1 hint of 600 and a label of 32, the sum is 656. The outline adds
    // 4 to make 660, and a visible strip of 40 brings the frame to 700.
    int h = TopBar()->height() + FUi->Layout1->sizeHint().height() + label;
    if (AcceptCancelContentVisible()) h += AcceptCancelContent()->height();
    // The frame's outline, the dashed line and the client area's margins.
    h += 4;
    setFixedHeight(h);
}

void TAsystentRehabilitacjaFrame::SetAcceptCancelContentVisible(bool Value) {
    TAsystentTopicFrame::SetAcceptCancelContentVisible(Value);
    // Called after the base has switched the strip, because UpdateHeight asks whether it is
    // visible.
    UpdateHeight();
}

bool TAsystentRehabilitacjaFrame::eventFilter(QObject* Watched, QEvent* Event) {
    // Qt sends the resize event after the geometry has changed, so UpdateHeight already reads the
    // label's new width. The event is not consumed here: it goes on to the base filter, whose
    // answer is returned.
    if (Watched == FUi->Label25 && Event->type() == QEvent::Resize) UpdateHeight();
    return TAsystentTopicFrame::eventFilter(Watched, Event);
}

// Ties the collection class to its engine interface under the given name. The items and their
// frame need no entry of their own here, since the frame is supplied by the item's GetFrameClass.
void RegisterRehabilitacjaTopic() {
    RegisterTopicCollection<TRehabilitacjaAsystentCollection, IRehabilitacjaCol>(
        QStringLiteral("TRehabilitacjaAsystentCollection"));
}

} // namespace uAsystentRehabilitacjaFrame
