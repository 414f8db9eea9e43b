/*
 * Shows and edits one child: identity by PESEL or by name and birth date, and the relief months
 * and amounts of the taxpayer and the spouse. A user's change runs a handler that tidies the
 * controls, copies them into the model object the main form gives for this frame, and asks the
 * main form to refresh its child frames. FDetached silences the box handlers while code moves
 * boxes, and FLockOnChange keeps a refresh from starting another round. The data text is read and
 * written under the same keys, so both sides must change together.
 */
#include "wizard-opwz/wz_child_frame.h"

#include "calc/framework/identifier_checks.h"
#include "ui/controls/base_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/text_hint_helper.h"
#include "ui/controls/ucomponents.h"
#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/wz_zestaw.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace wz_child_frame_cpp {

using UOPWZControls::TCheckBox;
using UOPWZControls::TEdit;

const char* const cRoman[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
// The widths keep the headings above the boxes. January starts at 70 + 104 + 34 = 208 in the
// heading row, and at 70 + 138 = 208 in a person's row, where the whole-year box spans the "albo"
// column. This holds only while spacing and side margins stay 0.
constexpr int cMonthWidth = 34, cPersonWidth = 70, cCalyRokWidth = 104, cAlboWidth = 34, cKwotaWidth = 120;

// Children's own flag that the frame sets while it moves boxes itself; restored on leaving the scope.
struct TDetach {
    // Holds a reference to the flag, so it must not outlive the frame. Restoring the earlier value
    // rather than false lets one guard sit inside another without ending the outer one too soon.
    bool& Flag;
    bool Was;
    explicit TDetach(bool& F) : Flag(F), Was(F) { Flag = true; }
    ~TDetach() { Flag = Was; }
};

QLabel* FixedLabel(const QString& Text, int Width, QWidget* Parent, Qt::Alignment Align = Qt::AlignLeft) {
    auto* l = new QLabel(Text, Parent);
    if (Width > 0) l->setFixedWidth(Width);
    l->setAlignment(Align | Qt::AlignVCenter);
    return l;
}

// An amount as the frame's fields show it: "," decimals, blanks ignored; nothing readable gives 0.
Currency FrameAmount(QString Text) {
    // "1 234,50" becomes "1234.50" before it is read as a number.
    Text.remove(u' ');
    Text.replace(u',', u'.');
    Currency v;
    return UOPWZControls::TDataLoader::TextToCurr(Text, v) ? v : Currency();
}

bool IsEnterKey(const QKeyEvent* E) {
    return E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter;
}

} // namespace wz_child_frame_cpp

namespace uUlgaNaDzieckoWZ_Frame {

using namespace wz_child_frame_cpp;
using UOPWZControls::TCheckBox;
using UOPWZControls::TEdit;

// The controls must exist before anything below touches them, and FExHeight must be set before
// Updatecontrols, which adds it to the height. The main form may be null here; the methods test it
// before use.
TUlgaNaDziecko_Frame::TUlgaNaDziecko_Frame(IMainForm* AMainForm, QWidget* Parent)
    : QFrame(Parent), FMainForm(AMainForm) {
    BuildControls();
    FLockOnChange = false;
    lPESELStatus->hide();
    lUwagaLimitwieku->hide();
    ePESEL->SetIntLabelText(QStringLiteral("PESEL"));
    ePESEL->SetFilterChar(QStringLiteral("0123456789-"));
    eNazwiskoDziecka->SetIntLabelText(QStringLiteral("nazwisko"));
    eImieDziecka->SetIntLabelText(QStringLiteral("pierwsze imię"));
    eDataUrDziecka->SetEditStyle(UOPWZControls::es_date);
    eDataUrDziecka->SetShortDateFormat(QStringLiteral("dd-MM-yyyy"));
    eDataUrDziecka->SetDateSeparator(u'-');
    eDataUrDziecka->SetIntLabelText(QStringLiteral("data urodzenia"));
    eDataUrDziecka->SetIsCalendarEnabled(true);
    // Amount fields accept both the comma and the dot as they are typed.
    for (TEdit* e : {eKwotaNaDziecko, eKwotaNaDziecko_mal}) {
        e->SetEditStyle(UOPWZControls::es_curr);
        e->SetFilterChar(QStringLiteral("0123456789,."));
        e->SetIsSumatorEnabled(true);
    }
    // Entering any control tells the wizard which child is edited.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    FExHeight = 0;
    Updatecontrols();
}

TUlgaNaDziecko_Frame::~TUlgaNaDziecko_Frame() = default;

void TUlgaNaDziecko_Frame::BuildControls() {
    setObjectName(QString());
    setMinimumWidth(620);
    rBackground = new UOPWZControls::TOPWZRectangle(this);
    rBackground->setObjectName(QStringLiteral("rBackground"));
    rBackground->Fill = 0xFFD3D3D3;
    rBackground->Stroke = 0xFF808080;
    // The rectangle is in no layout: it lies under the other controls, and resizeEvent stretches
    // it over the frame.
    rBackground->lower();

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 6);
    root->setSpacing(4);
    lTitle = new QLabel(QStringLiteral("DANE IDENTYFIKACYJNE DZIECKA"), this);
    lTitle->setObjectName(QStringLiteral("lTitle"));
    QFont bold = lTitle->font();
    bold.setBold(true);
    lTitle->setFont(bold);
    root->addWidget(lTitle);
    Line3 = new QFrame(this);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line3->setFrameShape(QFrame::HLine);
    root->addWidget(Line3);

    lyPesel = new QWidget(this);
    lyPesel->setObjectName(QStringLiteral("lyPesel"));
    auto* pesel = new QHBoxLayout(lyPesel);
    pesel->setContentsMargins(0, 0, 0, 0);
    ePESEL = new TEdit(lyPesel);
    ePESEL->setObjectName(QStringLiteral("ePESEL"));
    ePESEL->setFixedWidth(160);
    ePESEL->setMinimumHeight(24);
    lPESELStatus = new QLabel(lyPesel);
    lPESELStatus->setObjectName(QStringLiteral("lPESELStatus"));
    lPESELStatus->setStyleSheet(QStringLiteral("color: #8B0000"));
    lAlbo = new QLabel(QStringLiteral("ALBO (jeśli dziecko nie posiada numeru PESEL)"), lyPesel);
    lAlbo->setObjectName(QStringLiteral("lAlbo"));
    pesel->addWidget(ePESEL);
    pesel->addWidget(lPESELStatus);
    pesel->addWidget(lAlbo);
    pesel->addStretch(1);
    root->addWidget(lyPesel);

    lyDane = new QWidget(this);
    lyDane->setObjectName(QStringLiteral("lyDane"));
    auto* dane = new QHBoxLayout(lyDane);
    dane->setContentsMargins(0, 0, 0, 0);
    eNazwiskoDziecka = new TEdit(lyDane);
    eNazwiskoDziecka->setObjectName(QStringLiteral("eNazwiskoDziecka"));
    eImieDziecka = new TEdit(lyDane);
    eImieDziecka->setObjectName(QStringLiteral("eImieDziecka"));
    eDataUrDziecka = new TEdit(lyDane);
    eDataUrDziecka->setObjectName(QStringLiteral("eDataUrDziecka"));
    eDataUrDziecka->setFixedWidth(130);
    for (TEdit* e : {eNazwiskoDziecka, eImieDziecka, eDataUrDziecka}) {
        e->setMinimumHeight(24);
        dane->addWidget(e);
    }
    dane->addSpacing(30);
    root->addWidget(lyDane);

    lyMiesiace = new QWidget(this);
    lyMiesiace->setObjectName(QStringLiteral("lyMiesiace"));
    auto* months = new QVBoxLayout(lyMiesiace);
    months->setContentsMargins(0, 4, 0, 0);
    months->setSpacing(2);
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    Label2 = FixedLabel(QStringLiteral("Miesiące, za które przysługuje odliczenie"), 0, lyMiesiace);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label5 = FixedLabel(QStringLiteral("Kwota przysługującego odliczenia"), 0, lyMiesiace);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    Label5->setFixedWidth(cKwotaWidth);
    // An empty stretch as wide as the person's caption, so that the headings start where the boxes
    // do.
    heads->addSpacing(cPersonWidth);
    heads->addWidget(Label2, 1);
    heads->addWidget(Label5);
    months->addLayout(heads);
    auto* monthNames = new QHBoxLayout;
    monthNames->setSpacing(0);
    monthNames->addSpacing(cPersonWidth);
    Label21 = FixedLabel(QStringLiteral("cały rok"), cCalyRokWidth, lyMiesiace);
    Label21->setObjectName(QStringLiteral("Label21"));
    lAlboMiesiace = FixedLabel(QStringLiteral("albo"), cAlboWidth, lyMiesiace, Qt::AlignHCenter);
    lAlboMiesiace->setObjectName(QStringLiteral("lAlboMiesiace"));
    monthNames->addWidget(Label21);
    monthNames->addWidget(lAlboMiesiace);
    for (int m = 1; m <= 12; ++m) {
        QLabel* l = FixedLabel(QString::fromLatin1(cRoman[m - 1]), cMonthWidth, lyMiesiace, Qt::AlignHCenter);
        l->setObjectName(QStringLiteral("lM") + QString::number(m));
        lMiesiace[size_t(m - 1)] = l;
        monthNames->addWidget(l);
    }
    monthNames->addStretch(1);
    months->addLayout(monthNames);

    // One row per person: the whole-year box, the twelve months and the amount.
    const auto row = [this](QWidget* Parent, QHBoxLayout* Layout, int Kogo, QLabel*& Person, QLabel*& Albo,
                            TCheckBox*& CalyRok, TEdit*& Kwota) {
        // Kogo is 0 for the taxpayer and 1 for the spouse. The same number is the first index of
        // cMiesiace, and the spouse's controls carry "_mal" in their object names.
        const QString suffix = Kogo == 0 ? QString() : QStringLiteral("_mal");
        Layout->setSpacing(0);
        Layout->setContentsMargins(0, 0, 0, 0);
        Person = FixedLabel(Kogo == 0 ? QStringLiteral("podatnik") : QStringLiteral("małżonek"), cPersonWidth,
                            Parent);
        Layout->addWidget(Person);
        CalyRok = new TCheckBox(Parent);
        CalyRok->setObjectName(QStringLiteral("cCalyRok") + suffix);
        CalyRok->setText(QStringLiteral("cały rok albo"));
        // The Tag tells the handlers whose box was clicked: 1 or 2 on the whole-year boxes, 10 or
        // 20 on the months. CalyRokChange and MiesiacChange compare with 2 and 20, so the numbers
        // must stay the same in both places.
        CalyRok->setProperty("Tag", Kogo == 0 ? 1 : 2);
        CalyRok->setFixedWidth(cCalyRokWidth + cAlboWidth);
        Layout->addWidget(CalyRok);
        Albo = nullptr;
        for (int m = 1; m <= 12; ++m) {
            auto* box = new TCheckBox(Parent);
            box->setObjectName(QStringLiteral("cM") + QString::number(m) + suffix);
            box->setAccessibleName(QString::fromLatin1(cRoman[m - 1]));
            box->setProperty("Tag", Kogo == 0 ? 10 : 20);
            cMiesiace[size_t(Kogo)][size_t(m - 1)] = box;
            // The box alone in a cell of its month's label width, under that label.
            auto* cell = new QWidget(Parent);
            cell->setFixedWidth(cMonthWidth);
            auto* centre = new QHBoxLayout(cell);
            centre->setContentsMargins(0, 0, 0, 0);
            box->setParent(cell);
            centre->addWidget(box, 0, Qt::AlignHCenter);
            Layout->addWidget(cell);
            connect(box, &QCheckBox::toggled, this, [this, box] { MiesiacChange(box); });
        }
        Layout->addStretch(1);
        Kwota = new TEdit(Parent);
        Kwota->setObjectName(QStringLiteral("eKwotaNaDziecko") + suffix);
        Kwota->setFixedWidth(cKwotaWidth);
        Kwota->setMinimumHeight(24);
        Layout->addWidget(Kwota);
        // CalyRok is a reference parameter, but the capture copies the pointer it holds now, so
        // the handler does not depend on the parameter after this call.
        connect(CalyRok, &QCheckBox::toggled, this, [this, CalyRok] { CalyRokChange(CalyRok); });
    };
    auto* pod = new QHBoxLayout;
    QLabel* unused = nullptr;
    row(lyMiesiace, pod, 0, Label3, unused, cCalyRok, eKwotaNaDziecko);
    Label3->setObjectName(QStringLiteral("Label3"));
    Help1 = new uComponents::TSpeedButton(lyMiesiace);
    Help1->setObjectName(QStringLiteral("Help1"));
    Help1->AssignBitmap(KitIcons().Info);
    Help1->setFixedSize(22, 22);
    Help1->Hint()->SetText(QStringLiteral(
        "Należy wpisać kwotę obliczoną na podstawie art. 27f ust. 2, 3 i 4 ustawy, tj. w przysługującej "
        "wysokości uwzględniającej\r\nw szczególności podział ulgi w ramach wspólnego limitu "
        "określonego łącznie dla obojga rodziców, opiekunów prawnych dziecka\r\nalbo rodziców "
        "zastępczych pozostających w związku małżeńskim."));
    Help1->Hint()->SetTextAlgin(Qt::AlignLeft);
    pod->addWidget(Help1);
    months->addLayout(pod);
    lUwagaLimitwieku = new QLabel(lyMiesiace);
    lUwagaLimitwieku->setObjectName(QStringLiteral("lUwagaLimitwieku"));
    months->addWidget(lUwagaLimitwieku);
    lyMiesMalzonka = new QWidget(lyMiesiace);
    lyMiesMalzonka->setObjectName(QStringLiteral("lyMiesMalzonka"));
    auto* mal = new QHBoxLayout(lyMiesMalzonka);
    row(lyMiesMalzonka, mal, 1, Label4, unused, cCalyRok_mal, eKwotaNaDziecko_mal);
    Label4->setObjectName(QStringLiteral("Label4"));
    // As wide as the help button in the taxpayer's row, so that the two amount fields stand one
    // under the other.
    mal->addSpacing(22);
    Label1 = new QLabel(QStringLiteral("albo"), lyMiesMalzonka);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    months->addWidget(lyMiesMalzonka);
    root->addWidget(lyMiesiace);

    Timer1 = new uTimerInternal::TTimer(this);
    Timer1->setInterval(1);
    // The timer would repeat every millisecond; Timer1Timer stops it at its first tick.
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Leaving the identity fields, or Enter in them, writes the child into the model.
    for (TEdit* e : {eNazwiskoDziecka, eImieDziecka, eDataUrDziecka})
        e->OnExit = [this] { DaneChanged(); };
    ePESEL->OnExit = [this] { PeselExit(); };
    // Enter is handled through the event queue because DaneChanged can hide the very field that is
    // still processing the key. In the PESEL field, too, Enter runs DaneChanged, while leaving the
    // field runs PeselExit.
    for (TEdit* e : {ePESEL, eNazwiskoDziecka, eImieDziecka, eDataUrDziecka})
        e->OnKeyDown = [this](QKeyEvent* E) {
            if (IsEnterKey(E))
                QMetaObject::invokeMethod(
                    this, [this] { DaneChanged(); }, Qt::QueuedConnection);
            return false;
        };
    connect(ePESEL, &QLineEdit::textChanged, this, [this] {
        if (FMainForm) FMainForm->UpdateDzieckiKominikat();
    });
}

// Only looks on: the event is passed to the base class, so the control still receives its focus.
// Filters were installed on the widgets that existed in the constructor, so one added later would
// not report here.
bool TUlgaNaDziecko_Frame::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn && FOnChangeControl) FOnChangeControl(this);
    return QFrame::eventFilter(Watched, Event);
}

void TUlgaNaDziecko_Frame::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    rBackground->setGeometry(rect());
}

void TUlgaNaDziecko_Frame::SetBackgroundColor(uint32_t Color) {
    rBackground->Fill = Color;
    rBackground->update();
}

uint32_t TUlgaNaDziecko_Frame::BackgroundColor() const {
    return rBackground->Fill;
}

// Rows may have been hidden or shown just before, and a layout leaves hidden widgets out of its
// size. Invalidating and activating it makes the hint count the rows as they are now.
int TUlgaNaDziecko_Frame::ContentExtent() const {
    layout()->invalidate();
    layout()->activate();
    return layout()->sizeHint().height();
}

// Changes a box without running its handler. setChecked emits toggled at once, so the guard needs
// to last only for this call.
void TUlgaNaDziecko_Frame::SetChecked(TCheckBox* Box, bool Value) {
    if (Box->isChecked() == Value) return;
    const TDetach detach(FDetached);
    Box->setChecked(Value);
}

bool TUlgaNaDziecko_Frame::AnyTicked(int Kogo) const {
    if ((Kogo == 0 ? cCalyRok : cCalyRok_mal)->isChecked()) return true;
    for (TCheckBox* b : cMiesiace[size_t(Kogo)])
        if (b->isChecked()) return true;
    return false;
}

// A spouse's amount counts even with no box ticked; an empty, unreadable or zero amount does not.
bool TUlgaNaDziecko_Frame::IsDaneMalzonkaExists() const {
    if (AnyTicked(1)) return true;
    return FrameAmount(eKwotaNaDziecko_mal->text()).Raw != 0;
}

// ----- checks -----

bool TUlgaNaDziecko_Frame::ValidPesel() {
    // Tells whether the PESEL field identifies the child, and sets the messages beside it to
    // match. It changes controls, so a call is more than a question.
    const QString t = ePESEL->text().trimmed();
    const QString wrong = QStringLiteral("błędny PESEL");
    // Only the message set by this method is taken off; another lasting error on the field stays.
    const auto clearOwnError = [&] {
        if (ePESEL->LastingErrorText() == wrong) ePESEL->SetErrorText(QString());
    };
    if (t.isEmpty()) {
        clearOwnError();
        lPESELStatus->hide();
        lAlbo->show();
        lUwagaLimitwieku->hide();
        return false;
    }
    if (RecognizeIdentifierKind(t) == 3) {
        clearOwnError();
        lAlbo->hide();
        // A number of the right form with a wrong checksum still gives true: the user sees a
        // warning, but the child counts as given by PESEL and the name fields stay hidden.
        if (CheckPESEL(t)) {
            lPESELStatus->hide();
        } else {
            lPESELStatus->setText(QStringLiteral("PESEL ma nieprawidłową sumę kontrolną"));
            lPESELStatus->show();
        }
        return true;
    }
    ePESEL->SetErrorText(wrong);
    lPESELStatus->hide();
    lAlbo->show();
    lUwagaLimitwieku->hide();
    return false;
}

// Both names need at least two characters: "Jo" passes and "J" does not. The date must also be
// readable.
bool TUlgaNaDziecko_Frame::ValidDane() {
    return eNazwiskoDziecka->text().size() >= 2 && eImieDziecka->text().size() >= 2 &&
           eDataUrDziecka->Date().isValid();
}

// The PESEL takes precedence over the date field. When its checksum is wrong the result is a null
// date, and the months are then not limited by birth.
QDate TUlgaNaDziecko_Frame::GetDataUR() {
    if (ValidPesel()) {
        const QString t = ePESEL->text().trimmed();
        return CheckPESEL(t) ? PESELToDate(t) : QDate();
    }
    return eDataUrDziecka->Date();
}

// ----- showing -----

void TUlgaNaDziecko_Frame::EnableMiesiace(int FirstMonth) {
    // Months before FirstMonth are cleared and disabled for both persons. With FirstMonth 5,
    // January to April go off and May to December can be ticked; 1 opens the whole year again. The
    // guard covers the whole method, so clearing boxes does not save to the model halfway.
    const TDetach detach(FDetached);
    for (int m = 1; m <= 12; ++m) {
        const bool on = m >= FirstMonth;
        for (int k = 0; k < 2; ++k) {
            TCheckBox* b = cMiesiace[size_t(k)][size_t(m - 1)];
            b->setEnabled(on);
            if (!on) b->setChecked(false);
        }
        lMiesiace[size_t(m - 1)]->setEnabled(on);
    }
    // Without joint settlement the spouse has no share, so old ticks and the old amount are
    // removed, not just disabled.
    if (FMainForm && !FMainForm->CzyRozliczenieWspolne()) {
        cCalyRok_mal->setChecked(false);
        for (TCheckBox* b : cMiesiace[1])
            b->setChecked(false);
        if (!eKwotaNaDziecko_mal->text().isEmpty()) eKwotaNaDziecko_mal->SetText(QString());
    }
}

// Brings visibility, enabled state, months and height in line with the current entries. It may
// clear fields and boxes, so handlers call it before they save, and it does not write to the model
// itself.
void TUlgaNaDziecko_Frame::Updatecontrols() {
    if (ValidPesel()) {
        // The two ways of giving the child exclude each other. Emptying the name fields also makes
        // ValidDane below give false, so the PESEL row and the name row are not both hidden.
        lyDane->hide();
        for (TEdit* e : {eNazwiskoDziecka, eImieDziecka, eDataUrDziecka}) {
            if (!e->text().isEmpty()) e->SetText(QString());
            e->SetErrorTextTemp(QString());
        }
    } else {
        lyDane->show();
    }
    if (ValidDane()) {
        lyPesel->hide();
        ePESEL->SetErrorTextTemp(QString());
    } else {
        lyPesel->show();
    }
    const bool joint = FMainForm && FMainForm->CzyRozliczenieWspolne();
    lyMiesMalzonka->setEnabled(joint);
    // While the whole year is ticked, Tab passes over that person's months, but a click still
    // reaches them and switches to single months.
    for (TCheckBox* b : cMiesiace[0])
        b->setFocusPolicy(cCalyRok->isChecked() ? Qt::ClickFocus : Qt::StrongFocus);
    for (TCheckBox* b : cMiesiace[1])
        b->setFocusPolicy(joint && !cCalyRok_mal->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);

    const QDate born = GetDataUR();
    // A child born in the tax year cannot have the whole year, so that tick is turned into months.
    // Born in May, first is 5: the whole-year box goes off and May to December are ticked. For
    // January all twelve months are ticked instead.
    if (born.isValid() && born.year() == FRokPodatkowy) {
        const int first = born.month();
        EnableMiesiace(first);
        const TDetach detach(FDetached);
        for (int k = 0; k < (joint ? 2 : 1); ++k) {
            TCheckBox* calyRok = k == 0 ? cCalyRok : cCalyRok_mal;
            if (!calyRok->isChecked()) continue;
            calyRok->setChecked(false);
            for (int m = first; m <= 12; ++m)
                cMiesiace[size_t(k)][size_t(m - 1)]->setChecked(true);
        }
    } else {
        EnableMiesiace(1);
    }
    // Comes after the rows were shown or hidden above, since the height is measured from the
    // visible ones.
    setFixedHeight(ContentExtent() + FExHeight);

    const bool bez = FMainForm && FMainForm->GetBezObliczen();
    // Amounts can be edited only when GetBezObliczen is on. A field that still holds text stays
    // enabled without a tick, so that the user can delete the amount.
    eKwotaNaDziecko->setEnabled(bez && (AnyTicked(0) || !eKwotaNaDziecko->text().isEmpty()));
    eKwotaNaDziecko_mal->setEnabled(bez && (AnyTicked(1) || !eKwotaNaDziecko_mal->text().isEmpty()));
    for (TEdit* e : {eKwotaNaDziecko, eKwotaNaDziecko_mal})
        if (!e->isEnabled() && e->text().isEmpty() && e->ErrorTextTemp() == QLatin1String("Zbędna kwota"))
            e->SetErrorTextTemp(QString());
}

// ----- changes -----

void TUlgaNaDziecko_Frame::ClearTickMarks() {
    for (int k = 0; k < 2; ++k) {
        (k == 0 ? cCalyRok : cCalyRok_mal)->SetErrorTextTemp(QString());
        for (TCheckBox* b : cMiesiace[size_t(k)])
            b->SetErrorTextTemp(QString());
    }
}

// The whole year and single months exclude each other, so ticking the year clears the person's
// months first. Updatecontrols may then turn the year back into months for a child born in the tax
// year, and the save has to come after that.
void TUlgaNaDziecko_Frame::CalyRokChange(TCheckBox* Sender) {
    if (FDetached) return;
    // Any tick answers the frame's "nothing ticked" marks, as it does among boxes side by side.
    if (Sender->isChecked()) ClearTickMarks();
    const int k = Sender->property("Tag").toInt() == 2 ? 1 : 0;
    if (Sender->isChecked()) {
        const TDetach detach(FDetached);
        for (TCheckBox* b : cMiesiace[size_t(k)])
            b->setChecked(false);
    }
    Updatecontrols();
    // Updatecontrols must have run by now: it enables the amount field after a tick, and Qt gives
    // no focus to a disabled widget.
    if (FMainForm && FMainForm->GetBezObliczen())
        (k == 0 ? eKwotaNaDziecko : eKwotaNaDziecko_mal)->setFocus();
    SaveToUlgaNaDziecko();
    if (FMainForm) FMainForm->UpdateChildFrames();
}

// Ticking a month takes off the same person's whole-year box through SetChecked, so CalyRokChange
// does not run and clear the month just ticked. Unticking a month skips that step and goes
// straight to the save.
void TUlgaNaDziecko_Frame::MiesiacChange(TCheckBox* Sender) {
    if (FDetached || FLockOnChange) return;
    if (Sender->isChecked()) ClearTickMarks();
    const int k = Sender->property("Tag").toInt() == 20 ? 1 : 0;
    if (FMainForm) FMainForm->LockOnChangeChildFrames(true);
    try {
        if (Sender->isChecked()) {
            SetChecked(k == 0 ? cCalyRok : cCalyRok_mal, false);
            Updatecontrols();
        }
        SaveToUlgaNaDziecko();
        if (FMainForm) FMainForm->UpdateChildFrames();
    } catch (...) {
        // The lock taken on the child frames must come off on an exception too, or they would go
        // on ignoring changes.
        if (FMainForm) FMainForm->LockOnChangeChildFrames(false);
        throw;
    }
    if (FMainForm) FMainForm->LockOnChangeChildFrames(false);
}

// The first Updatecontrols removes names and months that no longer apply, so they do not reach the
// model. The second one matches the controls to the state in which UpdateChildFrames left them.
void TUlgaNaDziecko_Frame::DaneChanged() {
    Updatecontrols();
    SaveToUlgaNaDziecko();
    if (FMainForm) FMainForm->UpdateChildFrames();
    Updatecontrols();
}

void TUlgaNaDziecko_Frame::PeselExit() {
    DaneChanged();
    // A hidden name row means the PESEL was accepted. The timer then refreshes the message once
    // more, after the current focus change has been handled.
    if (lyDane->isHidden()) Timer1->start();
    if (FMainForm) FMainForm->UpdateDzieckiKominikat();
}

void TUlgaNaDziecko_Frame::Timer1Timer() {
    Timer1->stop();
    if (FMainForm) FMainForm->UpdateDzieckiKominikat();
}

// ----- the model -----

void TUlgaNaDziecko_Frame::SaveToUlgaNaDziecko() {
    // Copies identity, whole-year ticks and months to the model; the amounts are not passed here.
    // Without a model object for this frame nothing happens.
    uWZ_Zestaw::TWZUlgaNaDziecko* u = FMainForm ? FMainForm->GetUlgaNaDziecko(this) : nullptr;
    if (!u) return;
    u->SetPesel(ePESEL->text());
    // Any text in the PESEL field, even a wrong number, leaves the names and the date empty in the
    // model.
    if (!ePESEL->text().isEmpty()) {
        u->SetNazwisko(QString());
        u->SetImie(QString());
        u->SetDataUr(QDate());
    } else {
        const QString nazwisko = eNazwiskoDziecka->text(), imie = eImieDziecka->text();
        u->SetNazwisko(nazwisko.isEmpty() ? QStringLiteral("Dziecko") : nazwisko);
        u->SetImie(imie.isEmpty() ? QString::number(u->NrSekcjiUlgi()) : imie);
        u->SetDataUr(eDataUrDziecka->Date());
    }
    const bool joint = FMainForm->CzyRozliczenieWspolne();
    u->SetCalyRok(false, cCalyRok->isChecked());
    u->SetCalyRok(true, joint && cCalyRok_mal->isChecked());
    for (int k = 0; k < 2; ++k) {
        uWZ_Zestaw::TMiesiace months;
        // Without joint settlement the spouse's set stays empty but is still written, which clears
        // months stored earlier.
        if (k == 0 || joint)
            for (int m = 1; m <= 12; ++m)
                if (cMiesiace[size_t(k)][size_t(m - 1)]->isChecked()) months.Include(m);
        u->SetMiesiace(k == 1, months);
    }
}

// Despite its name it reads only the amounts back, not the identity or the months. With
// GetBezObliczen on, the user types the amounts and they are left alone; otherwise the fields are
// read-only and show the model's figures.
void TUlgaNaDziecko_Frame::LoadFromUlgaNaDziecko() {
    uWZ_Zestaw::TWZUlgaNaDziecko* u = FMainForm ? FMainForm->GetUlgaNaDziecko(this) : nullptr;
    if (!u) return;
    if (FMainForm->GetBezObliczen()) {
        eKwotaNaDziecko->setReadOnly(false);
        eKwotaNaDziecko_mal->setReadOnly(false);
    } else {
        eKwotaNaDziecko->setReadOnly(true);
        eKwotaNaDziecko_mal->setReadOnly(true);
        eKwotaNaDziecko->SetCurr(u->Kwota(false));
        if (FMainForm->CzyRozliczenieWspolne())
            eKwotaNaDziecko_mal->SetCurr(u->Kwota(true));
        else
            eKwotaNaDziecko_mal->SetText(QString());
    }
    // Called directly, not by a click, to run the save and the refresh. Under FLockOnChange it is
    // skipped, which keeps a refresh from calling itself again.
    if (!FLockOnChange) MiesiacChange(cMiesiace[0][0]);
}

// ----- validation -----

int TUlgaNaDziecko_Frame::ValidateData() {
    // Leaves its findings as marks on the controls; the returned number is 0 whatever was found.
    const auto empty = [](TEdit* E) { return E->text().trimmed().isEmpty(); };
    if (!empty(ePESEL) || !empty(eNazwiskoDziecka) || !empty(eImieDziecka) || !empty(eDataUrDziecka)) {
        // With something entered but no PESEL, each blank one of the three other fields is marked.
        // A PESEL makes them unnecessary, so then none is marked here.
        if (empty(ePESEL)) {
            if (empty(eNazwiskoDziecka))
                eNazwiskoDziecka->SetErrorTextTemp(QStringLiteral("Brak nazwiska dziecka"));
            if (empty(eImieDziecka)) eImieDziecka->SetErrorTextTemp(QStringLiteral("Brak imienia dziecka"));
            if (empty(eDataUrDziecka)) eDataUrDziecka->SetErrorTextTemp(QStringLiteral("Brak daty"));
        }
    } else {
        ePESEL->SetErrorTextTemp(QStringLiteral("Brak PESEL"));
        eNazwiskoDziecka->SetErrorTextTemp(QStringLiteral("lub brak nazwiska"));
        eImieDziecka->SetErrorTextTemp(QStringLiteral("i imienia"));
        eDataUrDziecka->SetErrorTextTemp(QStringLiteral("i daty urodzenia"));
    }
    const bool bez = FMainForm && FMainForm->GetBezObliczen();
    const bool joint = FMainForm && FMainForm->CzyRozliczenieWspolne();
    for (int k = 0; k < 2; ++k) {
        TEdit* kwota = k == 0 ? eKwotaNaDziecko : eKwotaNaDziecko_mal;
        // Each amount mark is taken off by its own text before it is judged again, so a different
        // message on the field survives. The two marks cannot both apply: "Zbędna kwota" needs no
        // tick, "Brak kwoty" needs one.
        if (kwota->ErrorTextTemp() == QLatin1String("Zbędna kwota")) kwota->SetErrorTextTemp(QString());
        if (!AnyTicked(k) && kwota->isEnabled() && !kwota->text().isEmpty() && bez)
            kwota->SetErrorTextTemp(QStringLiteral("Zbędna kwota"));
    }
    for (int k = 0; k < (joint ? 2 : 1); ++k) {
        TEdit* kwota = k == 0 ? eKwotaNaDziecko : eKwotaNaDziecko_mal;
        if (kwota->ErrorTextTemp() == QLatin1String("Brak kwoty")) kwota->SetErrorTextTemp(QString());
        if (AnyTicked(k) && empty(kwota)) kwota->SetErrorTextTemp(QStringLiteral("Brak kwoty"));
    }
    ClearTickMarks();
    // One tick by either person is enough. Only when both have none are the boxes marked, the
    // spouse's just in a joint settlement.
    if (!AnyTicked(0) && !AnyTicked(1))
        for (int k = 0; k < (joint ? 2 : 1); ++k) {
            (k == 0 ? cCalyRok : cCalyRok_mal)->SetErrorTextTemp(QStringLiteral("Brak zaznaczania"));
            for (TCheckBox* b : cMiesiace[size_t(k)])
                b->SetErrorTextTemp(QStringLiteral("Brak zaznaczenia"));
        }
    return 0;
}

// ----- the data text -----

void TUlgaNaDziecko_Frame::Load(const QString& SectionName, UOPWZControls::TDataLoader& DataLoader) {
    // Fills the controls only; writing the child to the model is left to the handlers and the
    // caller. The keys must match those in Save.
    DataLoader.SetCurrentSectionName(SectionName);
    DataLoader.ReadString(QStringLiteral("PESEL"), ePESEL);
    DataLoader.ReadString(QStringLiteral("Nazwisko"), eNazwiskoDziecka);
    DataLoader.ReadString(QStringLiteral("Imie"), eImieDziecka);
    DataLoader.ReadDate(QStringLiteral("DataUr"), eDataUrDziecka);
    {
        // Ticks are set one by one, and a running handler would clear months when the whole year
        // arrives or save a half-read child.
        const TDetach detach(FDetached);
        DataLoader.ReadBool(QStringLiteral("CalyRokPod"), static_cast<QCheckBox*>(cCalyRok));
        DataLoader.ReadBool(QStringLiteral("CalyRokMal"), static_cast<QCheckBox*>(cCalyRok_mal));
        for (int m = 1; m <= 12; ++m) {
            DataLoader.ReadBool(QStringLiteral("MiesPod") + QString::number(m),
                                static_cast<QCheckBox*>(cMiesiace[0][size_t(m - 1)]));
            DataLoader.ReadBool(QStringLiteral("MiesMal") + QString::number(m),
                                static_cast<QCheckBox*>(cMiesiace[1][size_t(m - 1)]));
        }
    }
    DataLoader.ReadString(QStringLiteral("KwotaPod"), eKwotaNaDziecko);
    DataLoader.ReadString(QStringLiteral("KwotaMal"), eKwotaNaDziecko_mal);
    for (TEdit* e :
         {ePESEL, eNazwiskoDziecka, eImieDziecka, eDataUrDziecka, eKwotaNaDziecko, eKwotaNaDziecko_mal})
        e->SetIsModified(false);
    // Comes last because it needs all the entries: the birth date decides which of the loaded
    // months remain.
    Updatecontrols();
}

void TUlgaNaDziecko_Frame::Save(const QString& SectionName, UOPWZControls::TDataLoader& DataLoader) {
    DataLoader.SetCurrentSectionName(SectionName);
    DataLoader.Add(QStringLiteral("PESEL"), ePESEL->text());
    DataLoader.Add(QStringLiteral("Nazwisko"), eNazwiskoDziecka->text());
    DataLoader.Add(QStringLiteral("Imie"), eImieDziecka->text());
    const QDate born = eDataUrDziecka->Date();
    // An unreadable or empty date goes as a null QDateTime, together with the field's own text.
    DataLoader.Add(QStringLiteral("DataUr"), born.isValid() ? QDateTime(born, QTime(0, 0)) : QDateTime(),
                   eDataUrDziecka->text(), QString());
    DataLoader.Add(QStringLiteral("CalyRokPod"), cCalyRok->isChecked());
    DataLoader.Add(QStringLiteral("CalyRokMal"), cCalyRok_mal->isChecked());
    for (int m = 1; m <= 12; ++m) {
        DataLoader.Add(QStringLiteral("MiesPod") + QString::number(m),
                       cMiesiace[0][size_t(m - 1)]->isChecked());
        DataLoader.Add(QStringLiteral("MiesMal") + QString::number(m),
                       cMiesiace[1][size_t(m - 1)]->isChecked());
    }
    DataLoader.Add(QStringLiteral("KwotaPod"), eKwotaNaDziecko->text());
    DataLoader.Add(QStringLiteral("KwotaMal"), eKwotaNaDziecko_mal->text());
}

} // namespace uUlgaNaDzieckoWZ_Frame
