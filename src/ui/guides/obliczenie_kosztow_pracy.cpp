/*
 * Runs a three-page guide: the ticket amount, the months of each employment, and a summary that
 * compares the two. The pages keep their own input, and later pages find earlier ones through
 * FindFrameByClass on the form, so a page that isn't there has to be allowed for. Obliczenia is
 * the shared calculation behind the months page, the summary and GetObliczenia, and it returns the
 * sum and the annual cap apart, leaving the capping to its callers. The form hands the results
 * out, the costs only while the summary is the current page.
 */
#include "ui/guides/obliczenie_kosztow_pracy.h"

#include "calc/framework/text_values.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/ucomponents.h"
#include "ui/formview/formul_tooltip_sumator_form.h"
#include "ui/formview/sumator_text.h"
#include "ui/guides/koszty_pracy_limits.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace obliczenie_kosztow_pracy_cpp {
// PointSize 0 keeps the default size, and the font is left alone when neither size nor bold is
// asked for.
QLabel* Label(QWidget* Parent, const QString& Text, int PointSize = 0, bool Bold = false) {
    auto* l = new QLabel(Text, Parent);
    l->setWordWrap(true);
    if (PointSize || Bold) {
        QFont f = l->font();
        if (PointSize) f.setPointSize(PointSize);
        f.setBold(Bold);
        l->setFont(f);
    }
    return l;
}

void SetPointSize(QLabel* L, int Size) {
    QFont f = L->font();
    f.setPointSize(Size);
    L->setFont(f);
}

// Adding the switch to this layout makes it a child of the row, so hiding the row hides the switch
// and both its captions.
QWidget* SwitchRow(QWidget* Parent, uPrzewodnikControls::TSwitch* Switch) {
    auto* w = new QWidget(Parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QStringLiteral("nie"), w));
    h->addWidget(Switch);
    h->addWidget(new QLabel(QStringLiteral("tak"), w));
    h->addStretch(1);
    return w;
}
} // namespace obliczenie_kosztow_pracy_cpp

// Null when the page stands in no guide or in a form of another type; Init of the tickets page
// checks for that.
TObliczenieKosztowPracySP_Form* TObliczenieKosztowPracySP::Guide() const {
    return dynamic_cast<TObliczenieKosztowPracySP_Form*>(PrzewodnikForm());
}

// ----- tickets page -----

const TPrzewodnikFrameClassRec TObliczenieKosztowPracySP_Bilety::ClassRec{
    QStringLiteral("TObliczenieKosztowPracySP_Bilety"),
    [](QWidget* Owner) -> TPrzewodnikCustomFrame* { return new TObliczenieKosztowPracySP_Bilety(Owner); }};

TObliczenieKosztowPracySP_Bilety::TObliczenieKosztowPracySP_Bilety(QWidget* Owner)
    : TObliczenieKosztowPracySP(Owner) {
    using namespace obliczenie_kosztow_pracy_cpp;
    auto* v = new QVBoxLayout(this);
    auto* q = new QHBoxLayout;
    Fl_Bilety = Label(
        this,
        QStringLiteral(
            "Czy %podatnik posiada imienne bilety okresowe, którymi może udokumentować koszty dojazdu?"));
    auto* info = new QToolButton(this);
    if (const QImage* i = KitIcons().Info) info->setIcon(QPixmap::fromImage(*i));
    info->setToolTip(QStringLiteral(
        "Wydatki (udokumentowane wyłącznie imiennymi biletami okresowymi) na dojazd do zakładu lub "
        "zakładów pracy środkami transportu autobusowego, kolejowego, promowego lub komunikacji miejskiej."));
    q->addWidget(Fl_Bilety, 1);
    q->addWidget(info);
    v->addLayout(q);
    Fc_MaBilety = new uPrzewodnikControls::TSwitch(this);
    v->addWidget(SwitchRow(this, Fc_MaBilety));
    auto* k = new QHBoxLayout;
    Fl_Kwota = Label(this, QStringLiteral("Poniesione i udokumentowane biletami imiennymi koszty dojazdów:"));
    FSumatorButton = new QToolButton(this);
    // Without this a click on the button would take the focus from the edit, and the edit's
    // FocusOut would hide the button.
    FSumatorButton->setFocusPolicy(Qt::NoFocus);
    if (const QImage* i = KitIcons().Sum) FSumatorButton->setIcon(QPixmap::fromImage(*i));
    FSumatorButton->setFixedSize(28, 24);
    FSumatorButton->setVisible(false);
    FeKwotaBiletow = new QLineEdit(this);
    FeKwotaBiletow->setAlignment(Qt::AlignRight);
    FeKwotaBiletow->setFixedWidth(110);
    // The alignment, the sum button and the final number format follow the focus of the edit,
    // which eventFilter watches.
    FeKwotaBiletow->installEventFilter(this);
    FZl = new QLabel(QStringLiteral("zł"), this);
    k->addWidget(Fl_Kwota, 1);
    k->addWidget(FSumatorButton);
    k->addWidget(FeKwotaBiletow);
    k->addWidget(FZl);
    v->addLayout(k);
    Fl_CzyLiczyc =
        Label(this, QStringLiteral("Kwota za bilety przekracza najwyższe koszty ryczałtowe."), 0, true);
    FPytanie = Label(this, QStringLiteral("Czy mimo to kontynuować obliczanie\nkosztów ryczałtowych?"));
    FcDalej = new uPrzewodnikControls::TSwitch(this);
    v->addWidget(Fl_CzyLiczyc);
    v->addWidget(FPytanie);
    QWidget* dalejRow = SwitchRow(this, FcDalej);
    v->addWidget(dalejRow);
    v->addStretch(1);
    QObject::connect(FcDalej, &QAbstractButton::toggled, this, [dalejRow](bool) { Q_UNUSED(dalejRow); });
    // Refresh comes before setFocus because it enables the edit, and a disabled widget can't take
    // the focus.
    QObject::connect(Fc_MaBilety, &QAbstractButton::toggled, this, [this](bool On) {
        Refresh();
        if (On) FeKwotaBiletow->setFocus();
        Changed();
    });
    QObject::connect(FcDalej, &QAbstractButton::toggled, this, [this](bool) { Changed(); });
    // Runs on typing and on setText alike. With a comma as the separator, "12.5a" becomes "12,5".
    QObject::connect(FeKwotaBiletow, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FFiltering) return;
        // Only digits and the decimal separator, typed or set; a typed dot is the separator too, not a
        // character to drop (that would make 12.50 into 1250).
        const QChar sep = LocaleFormatSettings().DecimalSeparator;
        QString clean;
        for (QChar c : Text)
            if (c.isDigit() || c == sep)
                clean += c;
            else if (c == u'.' || c == u',')
                clean += sep;
        if (clean != Text) {
            // setText fires textChanged again at once; the flag makes that inner call return, and
            // the outer one goes on to refresh and report the cleaned text once.
            FFiltering = true;
            FeKwotaBiletow->setText(clean);
            FFiltering = false;
        }
        Refresh();
        Changed();
        // An amount changed by hand no longer matches the stored sum, so the sum is dropped.
        // SetEditText raises FOnSumator to keep it.
        if (!FOnSumator) FSumator.clear();
    });
    QObject::connect(FSumatorButton, &QToolButton::clicked, this, [this] { OpenSumator(); });
    // Refresh finds the row by this name, so the two strings must stay the same.
    dalejRow->setObjectName(QStringLiteral("cDalejRow"));
}

// textChanged is emitted inside setText, so the flag covers exactly this change. Used for amounts
// that come from the code, so that the stored sum isn't cleared by them.
void TObliczenieKosztowPracySP_Bilety::SetEditText(const QString& Text) {
    FOnSumator = true;
    FeKwotaBiletow->setText(Text);
    FOnSumator = false;
}

// A preset above zero turns the switch on and fills the edit. With none, the switch and the text
// stay as they are, so running this again doesn't wipe an amount already typed, though it does
// drop the stored sum.
void TObliczenieKosztowPracySP_Bilety::Init() {
    FSumator.clear();
    TObliczenieKosztowPracySP_Form* g = Guide();
    if (g && g->KwotaBiletow_Def() > Currency()) {
        Fc_MaBilety->SetIsChecked(true);
        SetEditText(CurrToStrF(g->KwotaBiletow_Def(), ffFixed, 2, LocaleFormatSettings()));
    }
    Refresh();
}

// Brings the page in line with the switch and the amount. Must run after either changes.
void TObliczenieKosztowPracySP_Bilety::Refresh() {
    const bool on = Fc_MaBilety->IsChecked();
    FeKwotaBiletow->setEnabled(on);
    FZl->setEnabled(on);
    Fl_Kwota->setVisible(on);
    // Compared with the cap for commuting and several employments together. The cap is 0 without
    // an active module, so then any positive amount brings up the question.
    const bool over = KwotaBiletow() > LimitRoczny(ActiveModuleOf(this), true, true);
    Fl_CzyLiczyc->setVisible(over);
    FPytanie->setVisible(over);
    if (QWidget* row = findChild<QWidget*>(QStringLiteral("cDalejRow"))) row->setVisible(over);
}

// Zero stands for three cases: the switch is off, the text can't be read, or the amount is zero.
// ValidateOK is what tells unreadable text from a real zero.
Currency TObliczenieKosztowPracySP_Bilety::KwotaBiletow() const {
    if (!Fc_MaBilety->IsChecked()) return {};
    Currency c;
    return TryReadPlainAmountText(FeKwotaBiletow->text(), c) ? c : Currency();
}

// The dialog works on a copy, so cancelling or a negative total leaves both the stored sum and the
// edit as they were.
void TObliczenieKosztowPracySP_Bilety::OpenSumator() {
    QString text = FSumator;
    if (!TFormulTooltipSumatorForm::ShowFormModal(this, nullptr, QString(), text)) return;
    const Currency total = KwotaFromSumatorText(text);
    if (total < Currency()) {
        // The edit takes no sign: a negative total would be written without it.
        ShowWarning(QStringLiteral("Kwota za bilety nie może być ujemna."));
        return;
    }
    FSumator = text;
    // A total of zero empties the edit instead of writing a zero amount.
    SetEditText(total == Currency() ? QString() : CurrToStrF(total, ffFixed, 2, LocaleFormatSettings()));
}

// Watches without swallowing: the event still goes to the base filter, and that result is
// returned.
bool TObliczenieKosztowPracySP_Bilety::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FeKwotaBiletow) {
        if (Event->type() == QEvent::FocusIn) {
            FeKwotaBiletow->setAlignment(Qt::AlignLeft);
            FSumatorButton->setVisible(true);
        } else if (Event->type() == QEvent::FocusOut) {
            // On leaving, a readable amount is rewritten with two decimals, so "12,5" becomes
            // "12,50". Unreadable text is left for the user to correct. Going through SetEditText
            // keeps the stored sum, as the value is only reformatted.
            Currency c;
            if (TryReadPlainAmountText(FeKwotaBiletow->text(), c))
                SetEditText(CurrToStrF(c, ffFixed, 2, LocaleFormatSettings()));
            FeKwotaBiletow->setAlignment(Qt::AlignRight);
            FSumatorButton->setVisible(false);
        }
    }
    return TObliczenieKosztowPracySP::eventFilter(Watched, Event);
}

// An amount equal to the cap still goes on. Above it the next page exists only with the second
// switch on; null means there is none, as the tickets alone beat the flat-rate costs.
TPrzewodnikFrameClass TObliczenieKosztowPracySP_Bilety::GetNextPrzewodnikClass() {
    if (KwotaBiletow() <= LimitRoczny(ActiveModuleOf(this), true, true) || FcDalej->IsChecked())
        return &TObliczenieKosztowPracySP_IleNaEtacie::ClassRec;
    return nullptr;
}

// With the switch off the text isn't looked at, so leftovers in the disabled edit don't block the
// page.
bool TObliczenieKosztowPracySP_Bilety::ValidateOK() {
    Currency c;
    if (!Fc_MaBilety->IsChecked() || TryReadPlainAmountText(FeKwotaBiletow->text(), c)) return true;
    ShowWarning(FeKwotaBiletow->text().trimmed().isEmpty()
                    ? QStringLiteral("Proszę wpisać kwotę za bilety!")
                    : QStringLiteral("Nie mogę rozpoznać kwoty za bilety!"));
    return false;
}

// ----- employments page -----

const TPrzewodnikFrameClassRec TObliczenieKosztowPracySP_IleNaEtacie::ClassRec{
    QStringLiteral("TObliczenieKosztowPracySP_IleNaEtacie"), [](QWidget* Owner) -> TPrzewodnikCustomFrame* {
        return new TObliczenieKosztowPracySP_IleNaEtacie(Owner);
    }};

TObliczenieKosztowPracySP_IleNaEtacie::TObliczenieKosztowPracySP_IleNaEtacie(QWidget* Owner)
    : TObliczenieKosztowPracySP(Owner) {
    using namespace obliczenie_kosztow_pracy_cpp;
    auto* v = new QVBoxLayout(this);
    v->addWidget(Label(this, QStringLiteral("Każdy %podatnik ma prawo do uwzględnienia zryczałtowanych")));
    v->addWidget(Label(this, QStringLiteral("kosztów pracy w związku: ")));
    v->addWidget(Label(this, QStringLiteral("- z dojazdem z innej miejscowości,")));
    v->addWidget(Label(this, QStringLiteral("- z wieloma \"etatami\" w jednym czasie.")));
    v->addWidget(Label(this, QStringLiteral("zaznacz miesiące pracy i dojazdy:"), 0, true));
    FScroll = new QScrollArea(this);
    FScroll->setWidgetResizable(true);
    // Made without a parent; setWidget below hands it to the scroll area, which then owns it
    // together with the rows inside.
    auto* box = new QWidget;
    FRows = new QVBoxLayout(box);
    FRows->setContentsMargins(0, 0, 15, 0);
    FbAddPraca = new QToolButton(box);
    FbAddPraca->setText(QStringLiteral("Kolejna praca"));
    FbAddPraca->setIcon(QPixmap::fromImage(TPrzewodnikDataModule::Instance().Picture(5)));
    FbAddPraca->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The layout keeps the rows first, then this button, then the stretch. AddPraca inserts at the
    // button's index, so new rows land after the existing ones.
    FRows->addWidget(FbAddPraca, 0, Qt::AlignLeft);
    FRows->addStretch(1);
    FScroll->setWidget(box);
    v->addWidget(FScroll, 1);
    auto* result = new QHBoxLayout;
    Fl_Obliczonakwota = Label(this, QStringLiteral("Obliczona kwota:"));
    Fl_max = new QLabel(QStringLiteral("-"), this);
    QFont f = Fl_max->font();
    f.setUnderline(true);
    Fl_max->setFont(f);
    QPalette p = Fl_max->palette();
    p.setColor(QPalette::WindowText, QColor(0x8B, 0x00, 0x8B));
    Fl_max->setPalette(p);
    result->addWidget(Fl_Obliczonakwota, 1);
    result->addWidget(Fl_max);
    v->addLayout(result);
    auto* first = new TMiesiacePracyButtons(box);
    // The digits after "mp" are read back by AddPraca to pick the next name, so the two-letter
    // prefix has to stay.
    first->setObjectName(QStringLiteral("mp1"));
    FRows->insertWidget(0, first);
    FMiesiacePracy.push_back(first);
    Bind(first);
    QObject::connect(FbAddPraca, &QToolButton::clicked, this, [this] { AddPraca(); });
    setMinimumHeight(330);
}

// Both callbacks capture this page, while the rows sit in its scroll area. A row without this step
// would show its months but never update the sum.
void TObliczenieKosztowPracySP_IleNaEtacie::Bind(TMiesiacePracyButtons* Row) {
    Row->OnChange = [this](TMiesiacePracyButtons*) { Recompute(); };
    Row->OnDelete = [this](TMiesiacePracyButtons* R) { DeletePraca(R); };
}

// The name takes the highest number in use plus one: with mp1 and mp3 left, the new row is mp4,
// even though LayOut captions it as number 3. With no rows left it starts again at mp1.
TMiesiacePracyButtons* TObliczenieKosztowPracySP_IleNaEtacie::AddPraca() {
    int highest = 0;
    for (TMiesiacePracyButtons* r : FMiesiacePracy)
        highest = std::max(highest, r->objectName().mid(2).toInt());
    auto* row = new TMiesiacePracyButtons(FScroll->widget());
    row->setObjectName(QStringLiteral("mp") + QString::number(highest + 1));
    FRows->insertWidget(FRows->indexOf(FbAddPraca), row);
    FMiesiacePracy.push_back(row);
    Bind(row);
    LayOut();
    // No Recompute is needed: a new row has no months checked, so the sum and the cap stay the
    // same.
    Changed();
    return row;
}

// A row not in the list is ignored, so a second call for the same row does nothing. The last row
// can be deleted too, which leaves an empty list and a sum of zero months.
void TObliczenieKosztowPracySP_IleNaEtacie::DeletePraca(TMiesiacePracyButtons* Row) {
    auto it = std::find(FMiesiacePracy.begin(), FMiesiacePracy.end(), Row);
    if (it == FMiesiacePracy.end()) return;
    FMiesiacePracy.erase(it);
    // The call comes from a click on the row's own button, so deleting it here would destroy an
    // object still handling its signal. deleteLater waits for the event loop, and hide takes the
    // row off the page meanwhile.
    Row->deleteLater();
    Row->hide();
    LayOut();
    Recompute();
}

// Captions follow the position in the list: after the second of three rows is deleted, the third
// reads as number 2.
void TObliczenieKosztowPracySP_IleNaEtacie::LayOut() {
    for (size_t i = 0; i < FMiesiacePracy.size(); ++i)
        FMiesiacePracy[i]->Caption()->setText(QStringLiteral("stosunek pracy ") + QString::number(i + 1) +
                                              QStringLiteral(" - miesiące:"));
}

void TObliczenieKosztowPracySP_IleNaEtacie::Init() {
    LayOut();
    Recompute();
}

// Called on a change of months, after a deletion and from Init. The cap label appears only when
// the sum is above the cap, so a sum equal to it shows none.
void TObliczenieKosztowPracySP_IleNaEtacie::Recompute() {
    QString tx;
    Currency kwota, limit;
    bool wiele = false, dojazd = false;
    Obliczenia(false, tx, kwota, limit, wiele, dojazd);
    Fl_Obliczonakwota->setText(tx);
    Fl_max->setVisible(kwota > limit);
    if (kwota > limit)
        Fl_max->setText(QStringLiteral("max. ") + CurrToStrF(limit, ffGeneral, 2, LocaleFormatSettings()));
    Changed();
}

// Adds up the employments month by month. Each worked month of each employment adds one basic or
// one raised monthly amount, and the cap is picked from what happened in the same month.
// ObliczonaKwota isn't capped here; the callers take the smaller of it and limitRoczny.
// jestDodatekZaRozlake turns commuting months into basic ones.
void TObliczenieKosztowPracySP_IleNaEtacie::Obliczenia(bool jestDodatekZaRozlake, QString& obliczeniaTx,
                                                       Currency& ObliczonaKwota, Currency& limitRoczny,
                                                       bool& byloWieleEtatow, bool& bylDojazd) {
    obliczeniaTx.clear();
    ObliczonaKwota = limitRoczny = Currency();
    byloWieleEtatow = bylDojazd = false;
    int podstawowe = 0, podwyzszone = 0;
    // Indexed by month 1 to 12, with index 0 unused. jobs counts the employments in a month,
    // commuting those with travel at the raised rate.
    int jobs[13] = {}, commuting[13] = {};
    for (TMiesiacePracyButtons* r : FMiesiacePracy)
        for (int m = 1; m <= 12; ++m) {
            const TMiesiac mi = r->GetMiesiace(m);
            // Example: one employment worked in months 1 to 12 without commuting and another in 1
            // to 3 with it give podstawowe 12 and podwyzszone 3, with jobs 2 and commuting 1 in
            // each of the first three months.
            if (!mi.jest) continue;
            if (mi.dojazd && !jestDodatekZaRozlake)
                ++podwyzszone, ++commuting[m];
            else
                ++podstawowe;
            ++jobs[m];
        }
    bool severalCommuting = false, several = false, oneCommuting = false;
    for (int m = 1; m <= 12; ++m) {
        // A month with a second employment and commuting in at least one of them. It sets both
        // result flags by itself, so later months can add none and the loop ends. In the example
        // above that is month 1.
        if (commuting[m] > 0 && jobs[m] > 1) {
            severalCommuting = true;
            break;
        }
        // These two can come from different months: two employments without travel in month 1 and
        // a single one with travel in month 2 set both.
        if (jobs[m] > 1)
            several = true;
        else if (commuting[m] > 0)
            oneCommuting = true;
    }
    TCalcModuleNG* module = ActiveModuleOf(this);
    const Currency basic = LimitMiesieczny(module, false), raised = LimitMiesieczny(module, true);
    ObliczonaKwota = basic * podstawowe + raised * podwyzszone;
    obliczeniaTx = QStringLiteral("%1 * %2 + %3 * %4 = %5")
                       .arg(podstawowe)
                       .arg(KwotaZl(basic))
                       .arg(podwyzszone)
                       .arg(KwotaZl(raised), KwotaZl(ObliczonaKwota));
    // The cap starts from the plain kind and is only ever raised. With several and oneCommuting
    // both set, the larger of their two caps wins, and both flags come out true although no month
    // had both.
    limitRoczny = LimitRoczny(module, false, false);
    if (severalCommuting) {
        byloWieleEtatow = bylDojazd = true;
        limitRoczny = std::max(limitRoczny, LimitRoczny(module, true, true));
    }
    if (several) {
        byloWieleEtatow = true;
        limitRoczny = std::max(limitRoczny, LimitRoczny(module, false, true));
    }
    if (oneCommuting) {
        bylDojazd = true;
        limitRoczny = std::max(limitRoczny, LimitRoczny(module, true, false));
    }
}

// Counts months per rate instead of money, and sorts them differently from Obliczenia: one
// commuting employment moves the whole month to the raised side. Two employments in month 3, one
// of them with travel, give 2 raised here, against 1 basic and 1 raised there.
void TObliczenieKosztowPracySP_IleNaEtacie::Obliczenia2(bool jestDodatekZaRozlake,
                                                        bool& PodstawoweWieleEtatow, int& PodstawoweIleMie,
                                                        bool& PodwzszoneWieleEtatow,
                                                        int& PodwyzszoneIleMies) {
    PodstawoweWieleEtatow = PodwzszoneWieleEtatow = false;
    PodstawoweIleMie = PodwyzszoneIleMies = 0;
    int jobs[13] = {}, commuting[13] = {};
    for (TMiesiacePracyButtons* r : FMiesiacePracy)
        for (int m = 1; m <= 12; ++m) {
            const TMiesiac mi = r->GetMiesiace(m);
            if (!mi.jest) continue;
            ++jobs[m];
            if (mi.dojazd && !jestDodatekZaRozlake) ++commuting[m];
        }
    for (int m = 1; m <= 12; ++m) {
        if (!jobs[m]) continue;
        if (commuting[m] > 0) {
            // Adds employments, not calendar months, so two of them over a full year give 24.
            PodwyzszoneIleMies += jobs[m];
            PodwzszoneWieleEtatow = PodwzszoneWieleEtatow || jobs[m] > 1;
        } else {
            PodstawoweIleMie += jobs[m];
            PodstawoweWieleEtatow = PodstawoweWieleEtatow || jobs[m] > 1;
        }
    }
}

TPrzewodnikFrameClass TObliczenieKosztowPracySP_IleNaEtacie::GetNextPrzewodnikClass() {
    return &TObliczenieKosztowPracySP_podsumowanie::ClassRec;
}

// A positive ticket amount is enough to go on without any month checked, since the summary then
// still has something to show. Otherwise one worked month in some row is needed.
bool TObliczenieKosztowPracySP_IleNaEtacie::ValidateOK() {
    if (TPrzewodnikCustomForm* g = PrzewodnikForm())
        if (auto* b = dynamic_cast<TObliczenieKosztowPracySP_Bilety*>(
                g->FindFrameByClass(&TObliczenieKosztowPracySP_Bilety::ClassRec)))
            if (b->KwotaBiletow() > Currency()) return true;
    for (TMiesiacePracyButtons* r : FMiesiacePracy)
        for (int m = 1; m <= 12; ++m)
            if (r->GetMiesiace(m).jest) return true;
    ShowWarning(QStringLiteral("Nie zaznaczono żadnego miesiąca!"));
    return false;
}

// ----- summary page -----

const TPrzewodnikFrameClassRec TObliczenieKosztowPracySP_podsumowanie::ClassRec{
    QStringLiteral("TObliczenieKosztowPracySP_podsumowanie"), [](QWidget* Owner) -> TPrzewodnikCustomFrame* {
        return new TObliczenieKosztowPracySP_podsumowanie(Owner);
    }};

TObliczenieKosztowPracySP_podsumowanie::TObliczenieKosztowPracySP_podsumowanie(QWidget* Owner)
    : TObliczenieKosztowPracySP(Owner) {
    using namespace obliczenie_kosztow_pracy_cpp;
    auto* g = new QGridLayout(this);
    // Puts a caption and its value label on one grid line and stores the label in the member
    // passed by reference. Size 0 gives plain text, a positive size a bold figure.
    auto row = [&](int R, const QString& Text, QLabel*& Value, int Size) {
        g->addWidget(Label(this, Text), R, 0);
        Value = Label(this, QStringLiteral("?"), Size, Size > 0);
        g->addWidget(Value, R, 1);
    };
    row(0, QStringLiteral("Były dojazdy z innej miejscowości:"), Fl_Dojazdy_value, 0);
    row(1, QStringLiteral("Wiele stosunków pracy w jednym miesiącu"), Fl_WieleEtatow_value, 0);
    row(2, QStringLiteral("Kwota \"KUP\" ustawowych %podatnika"), Fl_kwotaKosztow_value, 23);
    row(3, QStringLiteral("Kwota wydatków na bilety imienne"), Fl_kwotaBiletow_value, 23);
    g->setRowStretch(4, 1);
}

// Reads the two earlier pages afresh each time it runs, so the figures follow changes made there.
// Values of a page that isn't found show "?".
void TObliczenieKosztowPracySP_podsumowanie::Init() {
    using obliczenie_kosztow_pracy_cpp::SetPointSize;
    TPrzewodnikCustomForm* form = PrzewodnikForm();
    auto* etaty = form ? dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(
                             form->FindFrameByClass(&TObliczenieKosztowPracySP_IleNaEtacie::ClassRec))
                       : nullptr;
    auto* bilety = form ? dynamic_cast<TObliczenieKosztowPracySP_Bilety*>(
                              form->FindFrameByClass(&TObliczenieKosztowPracySP_Bilety::ClassRec))
                        : nullptr;
    Currency koszty;
    if (etaty) {
        QString tx;
        Currency kwota, limit;
        bool wiele = false, dojazd = false;
        etaty->Obliczenia(false, tx, kwota, limit, wiele, dojazd);
        Fl_Dojazdy_value->setText(dojazd ? QStringLiteral("tak") : QStringLiteral("nie"));
        Fl_WieleEtatow_value->setText(wiele ? QStringLiteral("tak") : QStringLiteral("nie"));
        // The capping step: a sum of 3600 with a cap of 3000 gives 3000, and a sum of 2000 stays
        // 2000.
        koszty = std::min(kwota, limit);
        Fl_kwotaKosztow_value->setText(KwotaZl(koszty));
    } else {
        for (QLabel* l : {Fl_Dojazdy_value, Fl_WieleEtatow_value, Fl_kwotaKosztow_value})
            l->setText(QStringLiteral("?"));
    }
    if (!bilety) {
        Fl_kwotaBiletow_value->setText(QStringLiteral("?"));
        SetPointSize(Fl_kwotaKosztow_value, 23);
        SetPointSize(Fl_kwotaBiletow_value, 18);
        return;
    }
    const Currency b = bilety->KwotaBiletow();
    Fl_kwotaBiletow_value->setText(KwotaZl(b));
    // The larger amount is set in 23 points and the other in 18; equal amounts both get 23.
    // Without the months page koszty is still 0, so the ticket amount gets the large size.
    SetPointSize(Fl_kwotaKosztow_value, koszty >= b ? 23 : 18);
    SetPointSize(Fl_kwotaBiletow_value, b >= koszty ? 23 : 18);
}

// ----- the guide -----

TObliczenieKosztowPracySP_Form::TObliczenieKosztowPracySP_Form(QObject* AOwner)
    : TPrzewodnikCustomForm(AOwner) {
    setWindowTitle(QStringLiteral("Przewodnik - koszty pracy"));
    l_TITLE()->setText(QStringLiteral("Obliczenie przysługujących kosztów pracy %podatnika"));
    // Sits outside the base form's title and starts hidden; SetZrodlo gives it a text and shows
    // it.
    Fl_TITLE2 = obliczenie_kosztow_pracy_cpp::Label(this, QString(), 14, true);
    QPalette p = Fl_TITLE2->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x64, 0x00));
    Fl_TITLE2->setPalette(p);
    Fl_TITLE2->hide();
    resize(555, 436);
}

// The base places its controls first, since the second title is fitted in below the main one. With
// the title's bottom at 40 and a height of 436, the image starts at 66 and gets 436 - 35 - 40 - 26
// = 335.
void TObliczenieKosztowPracySP_Form::resizeEvent(QResizeEvent* Event) {
    TPrzewodnikCustomForm::resizeEvent(Event);
    // isVisibleTo also holds before the form itself is shown, when isVisible would be false and
    // the title would miss its place.
    if (Fl_TITLE2 && Fl_TITLE2->isVisibleTo(this)) {
        const QRect t = l_TITLE()->geometry();
        Fl_TITLE2->setGeometry(t.left(), t.bottom() + 1, t.width(), 24);
        const QRect a = Image1()->geometry();
        Image1()->setGeometry(a.left(), t.bottom() + 26, a.width(),
                              std::max(0, height() - 35 - t.bottom() - 26));
    }
}

void TObliczenieKosztowPracySP_Form::CreateFirstFrame() {
    if (TPrzewodnikCustomFrame* f = CreateNextFrame(&TObliczenieKosztowPracySP_Bilety::ClassRec))
        ShowFrame(f);
}

// zrodlo_PIT11_Polska is the one source without a second title line.
void TObliczenieKosztowPracySP_Form::SetZrodlo(TObliczenieKosztowPracySP_Zrodlo Value) {
    FZrodlo = Value;
    if (Value == zrodlo_PIT11_Polska) {
        Fl_TITLE2->hide();
    } else {
        Fl_TITLE2->setText(
            Value == zrodlo_Polska
                ? QStringLiteral(
                      "łącznie z Polski i zagranicy (z wyjątkiem dot. metody wyłączenia z progresją)")
                : QStringLiteral("TYLKO z danego kraju i metody unikania podw. opodatkowania"));
        Fl_TITLE2->show();
    }
    resize(size());
    // Setting the size a widget already has sends no resize event, so the handler is called
    // directly to make room for the title at once.
    QResizeEvent e(size(), size());
    resizeEvent(&e);
}

// Init runs on whichever page is current. On the tickets page it writes the amount in; on another
// page the tickets page isn't touched here.
void TObliczenieKosztowPracySP_Form::SetKwotaBiletow_Def(Currency Value) {
    FKwotaBiletow_Def = Value;
    if (CurrentFrame()) CurrentFrame()->Init();
}

// The ticket amount is given on whichever page the guide stands. The costs and flags are filled in
// only on the summary, and obliczonokoszty tells a computed zero from costs not computed yet.
void TObliczenieKosztowPracySP_Form::GetObliczenia(Currency& KwotaKosztowBiletow, bool& obliczonokoszty,
                                                   Currency& PrzyslugujacaKwotaKosztow, bool& jestDojazd,
                                                   bool& jestWieleEtatow) {
    KwotaKosztowBiletow = PrzyslugujacaKwotaKosztow = Currency();
    obliczonokoszty = jestDojazd = jestWieleEtatow = false;
    if (auto* b = dynamic_cast<TObliczenieKosztowPracySP_Bilety*>(
            FindFrameByClass(&TObliczenieKosztowPracySP_Bilety::ClassRec)))
        KwotaKosztowBiletow = b->KwotaBiletow();
    if (!dynamic_cast<TObliczenieKosztowPracySP_podsumowanie*>(CurrentFrame())) return;
    obliczonokoszty = true;
    if (auto* e = dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(
            FindFrameByClass(&TObliczenieKosztowPracySP_IleNaEtacie::ClassRec))) {
        QString tx;
        Currency kwota, limit;
        // Obliczenia takes the several-employments flag before the commuting one, the reverse of
        // this method's own parameters. Both are bool, so a mix-up would compile.
        e->Obliczenia(false, tx, kwota, limit, jestWieleEtatow, jestDojazd);
        PrzyslugujacaKwotaKosztow = std::min(kwota, limit);
    }
}

// Off the summary page the arguments keep the values the caller gave them, so they have to be set
// before the call.
void TObliczenieKosztowPracySP_Form::GetObliczenia2(bool& PodstawoweWieleEtatow, int& PodstawoweIleMie,
                                                    bool& PodwzszoneWieleEtatow, int& PodwyzszoneIleMies) {
    if (!dynamic_cast<TObliczenieKosztowPracySP_podsumowanie*>(CurrentFrame())) return;
    if (auto* e = dynamic_cast<TObliczenieKosztowPracySP_IleNaEtacie*>(
            FindFrameByClass(&TObliczenieKosztowPracySP_IleNaEtacie::ClassRec)))
        e->Obliczenia2(false, PodstawoweWieleEtatow, PodstawoweIleMie, PodwzszoneWieleEtatow,
                       PodwyzszoneIleMies);
}
