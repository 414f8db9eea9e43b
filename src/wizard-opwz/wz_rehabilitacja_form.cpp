/*
 * Runs the modal window for one person's rehabilitation expenses and keeps three things in step:
 * the entry fields, the wizard's model and the amount field the caller passes in. A change in an
 * entry or in the check box restarts a short timer; when it fires, the fields are written into the
 * model, the relief is computed there and the monthly deductible amounts are read back.
 * ShowModal() takes a snapshot of the entries before the event loop starts, and closing compares
 * against it or restores it. Fields and stored keys are paired purely by position in two arrays of
 * 28, so both must change together.
 */
#include "wizard-opwz/wz_rehabilitacja_form.h"

#include "ui/controls/browser_windows.h"
#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"
#include "wizard-opwz/data_loader.h"
#include "wizard-opwz/opwz_controls.h"
#include "wizard-opwz/wz_zestaw.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wz_rehabilitacja_form_cpp {

using UOPWZControls::TEdit;

// Used to build both the stored keys and the object names of the month fields, so they stay plain
// ASCII. Renaming one would leave amounts saved under the old key unread.
const char* const cMonthKeys[12] = {"Styczen", "Luty",     "Marzec",   "Kwiecien",    "Maj",      "Czerwiec",
                                    "Lipiec",  "Sierpien", "Wrzesien", "Pazdziernik", "Listopad", "Grudzien"};
// Captions for the screen, in the same month order as the keys. They hold UTF-8 and need
// QString::fromUtf8(), while the keys can go through QLatin1String.
const char* const cMonthNames[12] = {"styczeń",  "luty",        "marzec",   "kwiecień",
                                     "maj",      "czerwiec",    "lipiec",   "sierpień",
                                     "wrzesień", "październik", "listopad", "grudzień"};
// The state of "Nie obliczaj automatycznie", kept after the entries: without it a reload would compute the
// typed deductible amounts over again.
const QString cNieObliczajKey = QStringLiteral("rehNieObliczajAutomatycznie");

// Builds one amount field in the shared style. The filter admits both comma and point as well as
// the space, so amounts with grouped thousands can be typed. The parent owns the field.
TEdit* AmountEdit(QWidget* Parent, const QString& Name, bool Sumator) {
    auto* e = new TEdit(Parent);
    e->setObjectName(Name);
    e->SetEditStyle(UOPWZControls::es_curr);
    e->SetFilterChar(QStringLiteral("0123456789,. "));
    e->SetIsSumatorEnabled(Sumator);
    e->setMinimumHeight(24);
    e->setFixedWidth(130);
    return e;
}

QLabel* Bold(const QString& Text, QWidget* Parent) {
    auto* l = new QLabel(Text, Parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The stored keys of the entry fields, in the order of Entries().
const std::array<QString, 28>& EntryKeys() {
    // Built once, on the first call, then shared by both reading and writing. March (m = 2) gives
    // k[2] = "rehMarzec" and k[14] = "rehMarzec2".
    static const std::array<QString, 28> keys = [] {
        std::array<QString, 28> k;
        for (size_t m = 0; m < 12; ++m) {
            k[m] = QStringLiteral("reh") + QLatin1String(cMonthKeys[m]);
            k[12 + m] = k[m] + u'2';
        }
        // The four single expenses follow the 24 month keys. Their order has to match the tail of
        // Entries(), otherwise an amount would be loaded into another expense's field.
        k[24] = QStringLiteral("rehPies");
        k[25] = QStringLiteral("rehSamochod");
        k[26] = QStringLiteral("rehPrzewodnik");
        k[27] = QStringLiteral("rehOdliczeniaNielimitowane");
        return k;
    }();
    return keys;
}

} // namespace wz_rehabilitacja_form_cpp

namespace uWZRehabilitacja_Form {

using namespace wz_rehabilitacja_form_cpp;
using UOPWZControls::TDataLoader;

// A Kogo other than kogo_malzonka is taken as the taxpayer, so FKogo holds one of the two known
// values. An empty loader is created at once because IsModify() and the cancel path dereference
// FTempData.
TWZRehabilitacja_Form::TWZRehabilitacja_Form(QWidget* Owner, int Kogo, uWZ_Zestaw::TWZZestaw* WZZestaw)
    : TFormInternal(Owner), FWZZestaw(WZZestaw),
      FKogo(Kogo == kogo_malzonka ? kogo_malzonka : kogo_podatnika),
      FTempData(std::make_unique<TDataLoader>()) {
    // The taxpayer's and the spouse's windows get different object names, so the two can be told
    // apart.
    setObjectName(FKogo == kogo_malzonka ? QStringLiteral("WZRehabilitacjaMal_Form")
                                         : QStringLiteral("WZRehabilitacjaPod_Form"));
    setWindowTitle(QStringLiteral("Rehabilitacje"));
    setWindowModality(Qt::ApplicationModal);
    BuildControls();
    // Created after BuildControls(), which already connects the fields to EditChange(). That slot
    // uses the timer without a null check, so no field may change its text while the controls are
    // being built.
    FSendTimer = new uTimerInternal::TTimer(this);
    FSendTimer->setSingleShot(true);
    FSendTimer->setInterval(1);
    FSendTimer->stop();
    connect(FSendTimer, &QTimer::timeout, this, [this] { SendTimerTimer(); });
}

// Defined here, where TDataLoader is a complete type: the header merely forward-declares it, and
// the unique_ptr needs the full type to delete it.
TWZRehabilitacja_Form::~TWZRehabilitacja_Form() = default;

void TWZRehabilitacja_Form::BuildControls() {
    auto* root = new QVBoxLayout(this);
    FLabel26 = Bold(FKogo == kogo_malzonka ? QStringLiteral("Wydatki odliczane przez małżonka")
                                           : QStringLiteral("Wydatki odliczane przez podatnika"),
                    this);
    FLabel26->setObjectName(QStringLiteral("Label26"));
    root->addWidget(FLabel26);

    // The index fixes the label number and through it the help text: i = 3 becomes Label23, whose
    // click shows LinkText(23). A label has no clicked signal, so the window filters its events
    // itself.
    for (int i = 0; i < 6; ++i) {
        auto* l =
            new QLabel(i < 2 ? QStringLiteral("Więcej >") : QStringLiteral("Dodatkowe warunki >"), this);
        l->setObjectName(QStringLiteral("Label") + QString::number(20 + i));
        l->setStyleSheet(QStringLiteral("color: #1F5FA8"));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        FLinks[size_t(i)] = l;
    }

    // The row counter is advanced by the last widget placed in a row. A new cell in an existing
    // row must therefore be added before the statement holding row++.
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(Bold(QStringLiteral("LEKI"), this), row, 0);
    grid->addWidget(FLinks[1], row++, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(QStringLiteral("Miesiąc"), this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("Kwota wydana na leki"), this), row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kwota do odliczenia"), this), row++, 2);
    for (int m = 0; m < 12; ++m) {
        const QString key = QLatin1String(cMonthKeys[m]);
        FMiesiac[size_t(m)] = AmountEdit(this, u'e' + key, true);
        FMiesiac2[size_t(m)] = AmountEdit(this, u'e' + key + u'2', false);
        // Starts disabled because the model supplies these amounts. Calculate() later enables the
        // column when the check box is ticked.
        FMiesiac2[size_t(m)]->setEnabled(false);
        grid->addWidget(new QLabel(QString::fromUtf8(cMonthNames[m]), this), row, 0);
        grid->addWidget(FMiesiac[size_t(m)], row, 1);
        grid->addWidget(FMiesiac2[size_t(m)], row++, 2);
    }
    FNieObliczaj = new QCheckBox(QStringLiteral("Nie obliczaj automatycznie"), this);
    FNieObliczaj->setObjectName(QStringLiteral("cbNieObliczajAutomatycznie"));
    grid->addWidget(FNieObliczaj, row++, 1, 1, 2, Qt::AlignRight);

    grid->addWidget(Bold(QStringLiteral("INNE"), this), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("Kwota wydana na:"), this), row++, 1);
    FPies = AmountEdit(this, QStringLiteral("ePies"), true);
    FSamochod = AmountEdit(this, QStringLiteral("eSamochod"), true);
    FPrzewodnik = AmountEdit(this, QStringLiteral("ePrzewodnik"), true);
    FOdliczeniaNielimitowane = AmountEdit(this, QStringLiteral("eOdliczeniaNielimitowane"), true);
    // The table copies the edit pointers, so the four fields have to exist before it. The links
    // run backwards, from FLinks[5] to FLinks[2], to match the help texts: the dog is 25, the car
    // 24, the guide 23 and the unlimited deductions 22.
    const struct {
        const char* Caption;
        TEdit* Edit;
        QLabel* Link;
    } others[] = {{"psa asystujacego", FPies, FLinks[5]},
                  {"samochód osobowy", FSamochod, FLinks[4]},
                  {"przewodnik", FPrzewodnik, FLinks[3]},
                  {"odliczenia nielimitowane", FOdliczeniaNielimitowane, FLinks[2]}};
    for (const auto& o : others) {
        grid->addWidget(new QLabel(QString::fromUtf8(o.Caption), this), row, 0);
        grid->addWidget(o.Edit, row, 1);
        grid->addWidget(o.Link, row++, 2);
    }
    // The total is left out of Entries(): it is derived, so it is not stored, does not make the
    // window count as filled and does not start a recalculation when written.
    FKwotaOgolem = AmountEdit(this, QStringLiteral("eKwotaOgolem"), false);
    FKwotaOgolem->setEnabled(false);
    grid->addWidget(Bold(QStringLiteral("kwota ogółem"), this), row, 0);
    grid->addWidget(FKwotaOgolem, row, 1);
    grid->addWidget(FLinks[0], row++, 2);
    root->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    FbClear = new QPushButton(QStringLiteral("Wyczyść"), this);
    FbClear->setObjectName(QStringLiteral("bClear"));
    FbPost = new QPushButton(QStringLiteral("Zatwierdź"), this);
    FbPost->setObjectName(QStringLiteral("bPost"));
    FbCancel = new QPushButton(QStringLiteral("Porzuć"), this);
    FbCancel->setObjectName(QStringLiteral("bCancel"));
    // Buttons in a QDialog are auto-default, so Enter in an amount field would otherwise press one
    // of them and could clear or close the window.
    for (QPushButton* b : {FbClear, FbPost, FbCancel})
        b->setAutoDefault(false);
    buttons->addWidget(FbClear);
    buttons->addStretch(1);
    buttons->addWidget(FbPost);
    buttons->addWidget(FbCancel);
    root->addLayout(buttons);

    // Connected once all the fields exist, since Entries() would return null pointers for those
    // not yet created.
    for (TEdit* e : Entries())
        connect(e, &QLineEdit::textChanged, this, [this] { EditChange(); });
    connect(FNieObliczaj, &QCheckBox::toggled, this, [this] { EditChange(); });
    connect(FbPost, &QPushButton::clicked, this, [this] { bPostClick(); });
    connect(FbCancel, &QPushButton::clicked, this, [this] { bCancelClick(); });
    connect(FbClear, &QPushButton::clicked, this, [this] { bClearClick(); });
}

// Lays the fields out as spent amounts at 0 to 11, deductible amounts at 12 to 23 and the four
// other expenses at 24 to 27. Position i here belongs to EntryKeys()[i].
std::array<UOPWZControls::TEdit*, 28> TWZRehabilitacja_Form::Entries() const {
    std::array<TEdit*, 28> a{};
    for (size_t m = 0; m < 12; ++m) {
        a[m] = FMiesiac[m];
        a[12 + m] = FMiesiac2[m];
    }
    a[24] = FPies;
    a[25] = FSamochod;
    a[26] = FPrzewodnik;
    a[27] = FOdliczeniaNielimitowane;
    return a;
}

// ----- entries -----

void TWZRehabilitacja_Form::GetRehabilitacjaData(TDataLoader& Loader) {
    // Also serves as the basis of the change check: ShowModal() keeps one such text and IsModify()
    // compares a new one with it, so whatever is added here also counts as a change.
    const auto entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        Loader.Add(EntryKeys()[i], entries[i]);
    Loader.Add(cNieObliczajKey, FNieObliczaj);
}

void TWZRehabilitacja_Form::SetRehabilitacjaData(TDataLoader& Loader) {
    // The box first: the recalculation the entries start keeps typed deductible amounts only with it.
    Loader.ReadBool(cNieObliczajKey, FNieObliczaj);
    const auto entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        Loader.ReadCurr(EntryKeys()[i], entries[i]);
        entries[i]->SetIsModified(false);
    }
    // Changed fields have already started the timer; this call covers loading values equal to
    // those shown. The recalculation waits for the event loop, so it never sees a half-loaded set
    // of entries.
    EditChange();
}

// Looks at text, not value, so a typed zero counts as an entry. The check box is not considered:
// ticking it alone leaves the window empty, although IsModify() does report it.
bool TWZRehabilitacja_Form::IsEmpty() const {
    for (TEdit* e : Entries())
        if (!e->text().isEmpty()) return false;
    return true;
}

bool TWZRehabilitacja_Form::IsModify() {
    TDataLoader now;
    GetRehabilitacjaData(now);
    return now.Text() != FTempData->Text();
}

// ----- recalculation -----

Currency TWZRehabilitacja_Form::Calculate() {
    // While ShowModal() runs, the pointer it fetched is used; at other times the wizard's set is
    // asked anew, so the relief can also be computed with the window hidden. Either way r may be
    // null.
    uWZ_Zestaw::TRehabilitacja* r =
        FRehabilitacja ? FRehabilitacja : (FWZZestaw ? FWZZestaw->GetRehabilitacja(FKogo) : nullptr);
    const bool own = r != nullptr;
    // The box first: a set that has not had it ticked takes no deductible amount typed by hand.
    if (r) r->SetNieObliczajAutomatycznie(FNieObliczaj->isChecked());
    // The model counts months from 1 and the arrays from 0, so December is month 12 and
    // FMiesiac[11].
    for (int m = 1; m <= 12; ++m)
        if (r) r->SetKwotaLekiMiesiac(m, FMiesiac[size_t(m - 1)]->Curr());
    for (int m = 1; m <= 12; ++m)
        if (r)
            r->SetKwotaLekiMiesiac2(
                m, uWZ_Zestaw::TCurrencyRecord::Create(FMiesiac2[size_t(m - 1)]->Curr(), false));
    if (r) {
        r->SetPies(FPies->Curr());
        r->SetSamochod(FSamochod->Curr());
        r->SetPrzewodnik(FPrzewodnik->Curr());
        r->SetOdliczeniaNielimitowane(FOdliczeniaNielimitowane->Curr());
    }
    // Done even without a model, so the check box still opens and closes the deductible column.
    for (TEdit* e : FMiesiac2)
        e->setEnabled(FNieObliczaj->isChecked());
    if (!own) return Currency();
    // The order matters: the relief is computed from the amounts just written, then the model
    // refreshes its monthly deductible amounts, and the loop below copies those back to the
    // fields.
    const Currency relief = r->Calculate();
    r->UpdateKwotaLekiMiesiac2();
    for (int m = 1; m <= 12; ++m) {
        TEdit* e = FMiesiac2[size_t(m - 1)];
        // The field being typed into keeps its text until it is left.
        if (e->hasFocus()) continue;
        const uWZ_Zestaw::TCurrencyRecord v = r->KwotaLekiMiesiac2(m);
        // Without the blocker, writing the result would emit textChanged and start the timer
        // again, so a recalculation would trigger the next one.
        const QSignalBlocker quiet(e);
        // A month without an amount is shown blank rather than as zero, because IsEmpty() would
        // take any text in this column for an entry.
        if (v.IsEmpty)
            e->SetText(QString());
        else
            e->SetCurr(v.Value);
    }
    return relief;
}

// Restarting the timer merges a burst of changes into one recalculation: clearing the window may
// change 28 fields, yet the model is computed once, after the last of them.
void TWZRehabilitacja_Form::EditChange() {
    FSendTimer->stop();
    FSendTimer->start();
}

void TWZRehabilitacja_Form::SendTimerTimer() {
    FSendTimer->stop();
    const Currency relief = Calculate();
    // A zero relief leaves the total blank.
    if (relief.Raw != 0)
        FKwotaOgolem->SetCurr(relief);
    else
        FKwotaOgolem->SetText(QString());
}

// ----- showing and closing -----

void TWZRehabilitacja_Form::ShowModal(UOPWZControls::TEdit* KwotaUlgi) {
    // Remembered before the user can edit, to tell below whether the wizard's amount came from
    // earlier entries or may have been typed by hand.
    const bool wasEmpty = IsEmpty();
    FSetFirstFieldFocus = true;
    FCloseQueryLock = false;
    FClosing = false;
    // A fresh snapshot for each showing: the reference for the question about changes and the
    // state that "Porzuć" returns to.
    FTempData = std::make_unique<TDataLoader>();
    GetRehabilitacjaData(*FTempData);
    FRehabilitacja = FWZZestaw ? FWZZestaw->GetRehabilitacja(FKogo) : nullptr;
    // Resets the cached model pointer on every way out, including the early return below, so it is
    // not kept between showings. Calculate() at the end still runs within its lifetime.
    struct TRelease {
        uWZ_Zestaw::TRehabilitacja*& R;
        ~TRelease() { R = nullptr; }
    } release{FRehabilitacja};
    exec();
    // Drops a recalculation still pending when the window closed; Calculate() is called directly
    // below if there are entries to pass on.
    FSendTimer->stop();
    if (!KwotaUlgi) return;
    // Three outcomes: with entries the field is locked and shows the relief; if the entries were
    // removed this time, it is unlocked and the old relief cleared; if there were none before or
    // after, its text stays, so an amount typed in the wizard survives a look into this window.
    KwotaUlgi->setReadOnly(!IsEmpty());
    if (KwotaUlgi->isReadOnly())
        KwotaUlgi->SetCurr(Calculate());
    else if (!wasEmpty)
        KwotaUlgi->SetText(QString());
}

void TWZRehabilitacja_Form::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // A window can receive further show events, for instance when restored from minimised. The
    // flag moves the focus to January once per ShowModal() and leaves it alone afterwards.
    if (FSetFirstFieldFocus) {
        FSetFirstFieldFocus = false;
        FMiesiac[0]->setFocus(Qt::OtherFocusReason);
    }
}

void TWZRehabilitacja_Form::keyPressEvent(QKeyEvent* Event) {
    // QDialog would answer Escape with reject(). Going through close() gives it the same path as
    // the window's close button, including the question about unsaved changes.
    if (Event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

void TWZRehabilitacja_Form::bPostClick() {
    // Confirming needs no question, so CloseQuery() is told to agree at once. The entries stay in
    // the fields, where ShowModal() reads them after exec() returns.
    FCloseQueryLock = true;
    close();
}

void TWZRehabilitacja_Form::bCancelClick() {
    FCloseQueryLock = true;
    // The snapshot goes back before closing, because ShowModal() decides about the wizard's amount
    // from what the fields hold afterwards.
    SetRehabilitacjaData(*FTempData);
    close();
}

void TWZRehabilitacja_Form::bClearClick() {
    // Empties the entries but leaves the check box as it is. The window stays open and the lock is
    // not set, so closing it afterwards still asks if the entries differ from the snapshot.
    for (TEdit* e : Entries())
        e->SetText(QString());
    // Blanks the total immediately instead of waiting for the timer.
    FKwotaOgolem->SetText(QString());
}

bool TWZRehabilitacja_Form::CloseQuery() {
    // The lock means the decision has already been made by a button or by an earlier answer.
    // Unchanged entries close without a question.
    if (FCloseQueryLock || !IsModify()) return true;
    const QString answer = TMessageBoxForm::Show(
        this, QStringLiteral("Rehabilitacja"), QStringLiteral("Czy zatwierdzić zmiany?"), KitIcons().Question,
        {TMessageBoxButton::Create(QStringLiteral("Zapisz"), false, true, true),
         TMessageBoxButton::Create(QStringLiteral("Nie zapisuj"), false, false, true),
         TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, false, true)});
    // The answer is compared with the button captions above, so a caption and its comparison must
    // be changed together. "Anuluj" keeps the window open, "Nie zapisuj" restores the snapshot,
    // and any other answer keeps the entries.
    if (answer == QLatin1String("Anuluj")) return false;
    FCloseQueryLock = true;
    if (answer == QLatin1String("Nie zapisuj")) SetRehabilitacjaData(*FTempData);
    return true;
}

void TWZRehabilitacja_Form::reject() {
    if (!FClosing && !CloseQuery()) return;
    // Set before the base call, so a close event arriving while the dialog is being rejected
    // passes without asking a second time.
    FClosing = true;
    TFormInternal::reject();
}

void TWZRehabilitacja_Form::closeEvent(QCloseEvent* Event) {
    if (!FClosing && !CloseQuery()) {
        Event->ignore();
        return;
    }
    FClosing = true;
    FSendTimer->stop();
    Event->accept();
    // Ends exec() explicitly, as this override does not call the base handler, which would go
    // through reject(). ShowModal() ignores the result code and judges by the entries.
    done(QDialog::Accepted);
}

// ----- help texts -----

QString TWZRehabilitacja_Form::LinkText(int Number) const {
    const bool mal = FKogo == kogo_malzonka;
    // The person's word in the two grammatical cases the sentences need, genitive and nominative,
    // so one set of texts serves both windows.
    const QString dopelniacz = mal ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
    const QString mianownik = mal ? QStringLiteral("małżonek") : QStringLiteral("podatnik");
    const QString crlf = QStringLiteral("\r\n");
    switch (Number) {
    case 20:
        return QStringLiteral("Kwota wydatków ogółem ") + dopelniacz +
               QStringLiteral(
                   " na cele rehabilitacyjne oraz wydatki związane z ułatwieniem wykonywania czynności "
                   "życiowych");
    case 21:
        return QStringLiteral(
                   "Dolny limit odliczeń w miesiącu wynosi <limit>LimitMiesiecznyWydatekNaLeki</limit> zł.") +
               crlf +
               QStringLiteral(
                   "Program - na podstawie wpisanej kwoty wydanej na leki - obliczy kwotę możliwą do "
                   "odliczenia za dany miesiąc (tj. kwota wpisana za dany miesiąc minus "
                   "<limit>LimitMiesiecznyWydatekNaLeki</limit> zł).") +
               crlf +
               QStringLiteral(
                   "Jeśli program ma nie obliczać kwoty, wybierz \"Nie obliczaj automatycznie\" - dotyczy "
                   "przypadków gdy ") +
               mianownik +
               QStringLiteral(
                   " odlicza wydatki na leki za przynajmniej jeden dany miesiąc na kilku PIT/O (tj. "
                   "załączonych do PIT-28 i PIT-37/PIT-36).");
    case 22: {
        // An item ends at the comma, not at the end of a source line, as neighbouring literals are
        // joined. A lost comma would merge two items of the list into one.
        static const char* const lines[] = {
            "- adaptację i wyposażenie mieszkań oraz budynków mieszkalnych stosownie do potrzeb wynikających "
            "z "
            "niepełnosprawności;",
            "- przystosowanie pojazdów mechanicznych do potrzeb wynikających z niepełnosprawności;",
            "- zakup i naprawę indywidualnego sprzętu, urządzeń i narzędzi technicznych niezbędnych w "
            "rehabilitacji "
            "oraz ułatwiających wykonywanie czynności życiowych, stosownie do potrzeb wynikających z "
            "niepełnosprawności, z wyjątkiem sprzętu gospodarstwa domowego;",
            "- zakup wydawnictw i materiałów (pomocy) szkoleniowych, stosownie do potrzeb wynikających z "
            "niepełnosprawności;",
            "- odpłatność za pobyt na turnusie rehabilitacyjnym;",
            "- odpłatność za pobyt na leczeniu w zakładzie lecznictwa uzdrowiskowego, za pobyt w zakładzie "
            "rehabilitacji leczniczej, zakładach opiekuńczo-leczniczych i pielęgnacyjno-opiekuńczych oraz "
            "odpłatność za zabiegi rehabilitacyjne;",
            "- opiekę pielęgniarską w domu nad osobą niepełnosprawną w okresie przewlekłej choroby "
            "uniemożliwiającej poruszanie się oraz usługi opiekuńcze świadczone dla osób niepełnosprawnych "
            "zaliczonych do I grupy inwalidztwa;",
            "- opłacenie tłumacza języka migowego;",
            "- kolonie i obozy dla dzieci i młodzieży niepełnosprawnej oraz dzieci osób niepełnosprawnych, "
            "które "
            "nie ukończyły 25 roku życia;",
            "- odpłatny, konieczny przewóz na niezbędne zabiegi leczniczo-rehabilitacyjne osoby "
            "niepełnosprawnej – "
            "karetką transportu sanitarnego lub osoby niepełnosprawnej, zaliczonej do I lub II grupy "
            "inwalidztwa, oraz dzieci niepełnosprawnych do lat 16 – również innymi środkami transportu niż "
            "karetka transportu sanitarnego;",
            "- odpłatne przejazdy środkami transportu publicznego związane z pobytem: na turnusie "
            "rehabilitacyjnym, w zakładzie lecznictwa uzdrowiskowego, w zakładzie rehabilitacji leczniczej, "
            "zakładach opiekuńczo-leczniczych i pielęgnacyjno-opiekuńczych, na koloniach i obozach dla "
            "dzieci i "
            "młodzieży niepełnosprawnej oraz dzieci osób niepełnosprawnych, które nie ukończyły 25 roku "
            "życia."};
        QString text = QStringLiteral("Kwota ") + dopelniacz + QStringLiteral(" wydana na:");
        for (const char* l : lines)
            text += crlf + QString::fromUtf8(l);
        return text;
    }
    case 23:
        return QStringLiteral("Kwota ") + dopelniacz +
               QStringLiteral(
                   " wydana na opłacenie przewodników osób niewidomych I lub II grupy inwalidztwa oraz "
                   "osób z niepełnosprawnością narządu ruchu zaliczonych do I grupy inwalidztwa (można "
                   "odliczyć maksymalnie <limit>LimitRocznyOplaceniePrzewodnikow</limit> zł)");
    case 24:
        return QStringLiteral("Kwota ") + dopelniacz +
               QStringLiteral(
                   " wydana na używanie samochodu osobowego, stanowiącego własność (współwłasność) osoby "
                   "niepełnosprawnej lub ") +
               dopelniacz +
               QStringLiteral(
                   " mającego na utrzymaniu osobę niepełnosprawną albo dziecko niepełnosprawne, które nie "
                   "ukończyło 16 roku życia (można odliczyć maksymalnie "
                   "<limit>LimitRocznyWydatekNaSamochodOsobowy</limit> zł)");
    case 25:
        return QStringLiteral("Kwota ") + dopelniacz +
               QStringLiteral(
                   " wydana na utrzymanie psa asystującego, o którym mowa w ustawie o rehabilitacji "
                   "zawodowej (można odliczyć maksymalnie <limit>LimitRocznyUtrzymaniePsaPrzewodnika</limit> "
                   "zł)");
    // A number outside 20 to 25 gives an empty text rather than an error.
    default:
        return QString();
    }
}

void TWZRehabilitacja_Form::LabelClick(int Number) {
    // The browser shows HTML: the text's line breaks become breaks of the page.
    QString html = LinkText(Number);
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    ShowHTMLTextInBrowserForm(this, windowTitle(), html);
}

// Handles the six link labels and passes events of other objects to the base class. Enter and
// Leave just switch the underline and are passed on too, while mouse presses and releases are
// consumed here.
bool TWZRehabilitacja_Form::eventFilter(QObject* Watched, QEvent* Event) {
    for (size_t i = 0; i < FLinks.size(); ++i) {
        if (Watched != FLinks[i]) continue;
        QFont f = FLinks[i]->font();
        switch (Event->type()) {
        case QEvent::Enter:
            f.setUnderline(true);
            FLinks[i]->setFont(f);
            break;
        case QEvent::Leave:
            f.setUnderline(false);
            FLinks[i]->setFont(f);
            break;
        case QEvent::MouseButtonPress:
            FPressedLink = FLinks[i];
            return true;
        case QEvent::MouseButtonRelease:
            // A click is a press and a release on the same label.
            if (FPressedLink == FLinks[i]) {
                // Forgotten before the text opens, so one press cannot be counted for a later
                // release.
                FPressedLink = nullptr;
                LabelClick(20 + int(i));
            }
            return true;
        default:
            break;
        }
    }
    return TFormInternal::eventFilter(Watched, Event);
}

} // namespace uWZRehabilitacja_Form
