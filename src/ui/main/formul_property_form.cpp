/*
 * Holds two modal dialogs. The first copies a form's visual properties into its controls, writes
 * them back on "Akceptuj", and on request writes the same settings to the settlement's other
 * forms. The second asks whether to start a new settlement or change the current one, and returns
 * the choice as a number. Nothing is written to a form before "Akceptuj", so cancelling needs no
 * undo.
 */
#include "ui/main/formul_property_form.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/core.h"
#include "app/settings_module.h"
#include "app/utils/utils.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace formul_property_form {

// Falls back to the general title while the core or its settings do not exist.
QString Caption() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName() : ApplicationTitle();
}

// An entry that is missing, blank, "0" or "false" is off, and other text is on. For "b,,u," index
// 0 is on and index 1 off.
bool StyleOn(const QStringList& Styles, int Index) {
    if (Index >= Styles.size()) return false;
    const QString v = Styles[Index].trimmed().toLower();
    return !v.isEmpty() && v != QLatin1String("0") && v != QLatin1String("false");
}

// "b,i,u,s": bold and italic from the buttons, underline and strike-out kept.
QString StylesWith(const QString& Styles, bool Bold, bool Italic) {
    // The position carries the meaning, so an entry switched off stays as an empty place. "b,,u,s"
    // with italic only becomes ",i,u,s", and an empty string with bold becomes "b,,,". Padding to
    // four entries makes the two assignments below valid.
    QStringList s = Styles.split(u',');
    while (s.size() < 4)
        s.append(QString());
    s[0] = Bold ? QStringLiteral("b") : QString();
    s[1] = Italic ? QStringLiteral("i") : QString();
    return s.join(u',');
}

// A sample of the crossing-out: a line through the middle, or the two diagonals, inset by 3.
class TPrzekreslanieSample : public QWidget {
public:
    // The colour comes as a function asked at each painting, so a repaint is enough to follow the
    // radio buttons.
    TPrzekreslanieSample(QWidget* Parent, bool Cross, std::function<quint32()> Color)
        : QWidget(Parent), FCross(Cross), FColor(std::move(Color)) {
        setFixedSize(40, 20);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor::fromRgba(FColor()), 1));
        // In the fixed 40 by 20 widget this leaves 3 to 37 across and 3 to 17 down; the single
        // line runs at height 10.
        const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
        if (FCross) {
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.topRight());
        } else {
            p.drawLine(QPointF(3, height() / 2.0), QPointF(width() - 3, height() / 2.0));
        }
    }

private:
    bool FCross;
    std::function<quint32()> FColor;
};

} // namespace formul_property_form

// ----- form properties -----

TFormulPropertyForm::TFormulPropertyForm(QObject* AOwner, TPITFormul* PITFormul)
    : TFormInternal(AOwner), FPITFormul(PITFormul) {
    using namespace formul_property_form;
    setWindowTitle(QStringLiteral("Właściwości dokumentu"));
    auto* root = new QVBoxLayout(this);

    auto* fontGroup = new QGroupBox(QStringLiteral("Czcionka danych"), this);
    auto* fontRow = new QHBoxLayout(fontGroup);
    FDefaultFont = new QCheckBox(QStringLiteral("Domyślna"), fontGroup);
    FFontList = new QComboBox(fontGroup);
    // Printing goes through the system's fonts, so those are the printer's.
    FFontList->addItems(QFontDatabase::families());
    FFontList->setMinimumWidth(180);
    FBold = new QToolButton(fontGroup);
    FBold->setText(QStringLiteral("B"));
    FBold->setToolTip(QStringLiteral("Czcionka pogrubiona"));
    FItalic = new QToolButton(fontGroup);
    FItalic->setText(QStringLiteral("I"));
    FItalic->setToolTip(QStringLiteral("Czcionka Pochyła"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setBold(true);
    FBold->setFont(tahoma);
    tahoma.setBold(false);
    tahoma.setItalic(true);
    FItalic->setFont(tahoma);
    for (QToolButton* b : {FBold, FItalic})
        b->setCheckable(true);
    fontRow->addWidget(FDefaultFont);
    fontRow->addWidget(FFontList, 1);
    fontRow->addWidget(FBold);
    fontRow->addWidget(FItalic);
    root->addWidget(fontGroup);

    auto* colorGroup = new QGroupBox(QStringLiteral("Kolor czcionki"), this);
    auto* colorRow = new QHBoxLayout(colorGroup);
    // Radio buttons exclude each other among those with the same parent. These three sit in the
    // colour group and the line and cross pair in another, so the two choices do not disturb each
    // other.
    FColorDefault = new QRadioButton(QStringLiteral("domyślny"), colorGroup);
    FColorBlack = new QRadioButton(QStringLiteral("czarny"), colorGroup);
    FColorBlue = new QRadioButton(QStringLiteral("niebieski"), colorGroup);
    for (QRadioButton* b : {FColorDefault, FColorBlack, FColorBlue})
        colorRow->addWidget(b);
    colorRow->addStretch(1);
    root->addWidget(colorGroup);

    FUpperCase = new QCheckBox(QStringLiteral("Duże litery"), this);
    root->addWidget(FUpperCase);

    FPrzekreslanie = new QGroupBox(QStringLiteral("Przekreślanie pustych pól"), this);
    auto* crossBox = new QVBoxLayout(FPrzekreslanie);
    FPrzekreslaniePustychPol = new QCheckBox(QStringLiteral("Przekreślaj puste pola"), FPrzekreslanie);
    // ticked, the boxes are crossed out on the printout and not on the screen
    FPrzekreslaniePustychPolNaEkranie =
        new QCheckBox(QStringLiteral("Przekreślaj tylko na wydruku"), FPrzekreslanie);
    auto* enumRow = new QHBoxLayout;
    FEnumLine = new QRadioButton(FPrzekreslanie);
    FEnumCross = new QRadioButton(FPrzekreslanie);
    // The samples are children of this dialog, so the captured pointer outlives their painting.
    const auto color = [this] { return SampleColor(); };
    FSampleLine = new TPrzekreslanieSample(FPrzekreslanie, false, color);
    FSampleCross = new TPrzekreslanieSample(FPrzekreslanie, true, color);
    enumRow->addWidget(FEnumLine);
    enumRow->addWidget(FSampleLine);
    enumRow->addWidget(FEnumCross);
    enumRow->addWidget(FSampleCross);
    enumRow->addStretch(1);
    crossBox->addWidget(FPrzekreslaniePustychPol);
    crossBox->addWidget(FPrzekreslaniePustychPolNaEkranie);
    crossBox->addLayout(enumRow);
    // The group is hidden, but its controls still take part: they are loaded below and written
    // back by ApplyTo, so the form keeps its values. When the settings go to other forms, these go
    // with them.
    FPrzekreslanie->setVisible(false);
    root->addWidget(FPrzekreslanie);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    FAcceptButton = new QPushButton(QStringLiteral("Akceptuj"), this);
    if (KitIcons().Checked) FAcceptButton->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Checked)));
    FAcceptButton->setDefault(true);
    footer->addWidget(FCancelButton);
    footer->addWidget(FAcceptButton);
    root->addLayout(footer);

    // Opening: the controls from the form.
    if (FPITFormul) {
        const TFormulVisualProperty::TValues& v = FPITFormul->FormulVisualProperty().Values();
        FDefaultFont->setChecked(v.DefaultFont);
        // The comparison ignores case. A font that is not installed gives index -1, an empty
        // choice, which ApplyTo takes as leave the name alone.
        FFontList->setCurrentIndex(FFontList->findText(v.FontFamilly, Qt::MatchFixedString));
        const QStringList styles = v.FontStyles.split(u',');
        FBold->setChecked(StyleOn(styles, 0));
        FItalic->setChecked(StyleOn(styles, 1));
        (v.FontColor == ffcBlack  ? FColorBlack
         : v.FontColor == ffcBlue ? FColorBlue
                                  : FColorDefault)
            ->setChecked(true);
        FUpperCase->setChecked(FPITFormul->UpperCaseTexts());
        FPrzekreslaniePustychPol->setChecked(v.PrzekreslaniePustych);
        FPrzekreslaniePustychPolNaEkranie->setChecked(v.PrzekreslaniePustychNaEkranie);
        (v.PrzekreslaniePustychEnum == fvefvCross ? FEnumCross : FEnumLine)->setChecked(true);
    }
    // Called once by hand, as the signal is connected only afterwards and would not fire anyway if
    // the box kept its state.
    UpdateEnabled();
    connect(FDefaultFont, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    for (QRadioButton* b : {FColorDefault, FColorBlack, FColorBlue})
        connect(b, &QRadioButton::toggled, this, [this] {
            FSampleLine->update();
            FSampleCross->update();
        });
    connect(FAcceptButton, &QPushButton::clicked, this, [this] { AcceptClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

// "domyślny" has no colour of its own, so the setting of the settlement's core decides: black if
// it says so, otherwise dark blue, also when there is no form, settlement or core. The values are
// in the order alpha, red, green, blue.
quint32 TFormulPropertyForm::SampleColor() const {
    if (FColorBlack->isChecked()) return 0xFF000000u;
    if (FColorBlue->isChecked()) return 0xFF00008Bu;
    TRozliczenie* r = FPITFormul ? FPITFormul->Rozliczenie() : nullptr;
    const bool black = r && r->RozliczenieCore() && r->RozliczenieCore()->FormFontColor() == ffcBlack;
    return black ? 0xFF000000u : 0xFF00008Bu;
}

// The font controls are only disabled, not cleared: their values come back into use when
// "Domyślna" is unticked, and ApplyTo writes them in either state.
void TFormulPropertyForm::UpdateEnabled() {
    const bool own = !FDefaultFont->isChecked();
    FFontList->setEnabled(own);
    FBold->setEnabled(own);
    FItalic->setEnabled(own);
}

void TFormulPropertyForm::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    TFormInternal::keyPressEvent(Event);
}

// Writes the controls to the given form and tells whether anything changed. It serves both the
// dialog's own form and the others, so it must take existing values from Formul and not from
// FPITFormul.
bool TFormulPropertyForm::ApplyTo(TPITFormul* Formul) {
    TFormulVisualProperty& v = Formul->FormulVisualProperty();
    // Upper case belongs to the form and not to the visual property, so EndUpdate is not relied on
    // for it; it is compared before and after.
    const bool upperBefore = Formul->UpperCaseTexts();
    // The setters up to EndUpdate form one update, and EndUpdate gives the verdict for all of them
    // together. A new visual setting belongs between the two calls.
    v.BeginUpdate();
    v.SetDefaultFont(FDefaultFont->isChecked());
    if (FFontList->currentIndex() >= 0) v.SetFontFamilly(FFontList->currentText());
    // Starts from this form's own styles, so when the settings are spread to other forms each
    // keeps its own underline and strike-out.
    v.SetFontStyles(
        formul_property_form::StylesWith(v.FontStyles(), FBold->isChecked(), FItalic->isChecked()));
    v.SetFontColor(FColorBlack->isChecked() ? ffcBlack : FColorBlue->isChecked() ? ffcBlue : ffcDefault);
    Formul->SetUpperCaseTexts(FUpperCase->isChecked());
    v.SetPrzekreslaniePustychPol(FPrzekreslaniePustychPol->isChecked());
    v.SetPrzekreslaniePustychPolNaEkranie(FPrzekreslaniePustychPolNaEkranie->isChecked());
    v.SetPrzekreslaniePustychPolEnum(FEnumCross->isChecked() ? fvefvCross : fvefvLine);
    const bool changed = v.EndUpdate();
    return changed || upperBefore != Formul->UpperCaseTexts();
}

void TFormulPropertyForm::AcceptClick() {
    // The condition does the writing. If it changed nothing, the question about the other forms is
    // not asked.
    if (FPITFormul && ApplyTo(FPITFormul)) {
        TRozliczenie* r = FPITFormul->Rozliczenie();
        // With a single form there is nothing to spread to. Only the answer "Tak" goes further;
        // the loop then runs over a copy of the list, so a change of the list during the writing
        // cannot upset it.
        if (r && r->AllPITFormulList().size() > 1 &&
            TMessageBoxForm::Show(this, formul_property_form::Caption(),
                                  QStringLiteral("Czy zastosować w pozostałych otwartych formularzach?"),
                                  KitIcons().Question,
                                  {TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
                                   TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)}) ==
                QLatin1String("Tak"))
            for (TPITFormul* f : std::vector<TPITFormul*>(r->AllPITFormulList()))
                if (f != FPITFormul) ApplyTo(f);
    }
    // The dialog closes as accepted in every case, with or without changes.
    accept();
}

void TFormulPropertyForm::ShowFormModal(QObject* AOwner, TPITFormul* PITFormul) {
    TFormulPropertyForm dialog(AOwner, PITFormul);
    dialog.exec();
}

// ----- new or modify -----

TNewOrModifyDialog::TNewOrModifyDialog(QObject* AOwner) : TFormInternal(AOwner) {
    setWindowTitle(formul_property_form::Caption());
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    if (KitIcons().Question) picture->setPixmap(QPixmap::fromImage(*KitIcons().Question));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
    auto* choices = new QVBoxLayout;
    auto* noweRow = new QHBoxLayout;
    FNowe = new QCheckBox(QStringLiteral("Nowe rozliczenie"), this);
    noweRow->addWidget(FNowe);
    noweRow->addWidget(new QLabel(QStringLiteral("(zamknij bieżące)"), this));
    noweRow->addStretch(1);
    choices->addLayout(noweRow);
    FModyfikuj = new QCheckBox(QStringLiteral("Modyfikuj bieżące rozliczenie"), this);
    choices->addWidget(FModyfikuj);
    top->addLayout(choices, 1);
    root->addLayout(top);
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    FAcceptButton = new QPushButton(QStringLiteral("Akceptuj"), this);
    FCancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    FAcceptButton->setDefault(true);
    footer->addWidget(FAcceptButton);
    footer->addWidget(FCancelButton);
    root->addLayout(footer);

    // Ticked before the signals are connected, so the exclusion does not run during the setup.
    FNowe->setChecked(true);
    FAcceptButton->setEnabled(true);
    // Makes a handler that unticks the other box when its own is ticked. Ticking "Modyfikuj" while
    // "Nowe" is ticked leaves only "Modyfikuj". Unlike radio buttons, both can be left unticked,
    // because unticking has no effect on the other.
    const auto exclude = [this](QCheckBox* Other) {
        return [this, Other](bool Checked) {
            if (FLockCheck || !Checked) return;
            // Held while the other box is changed from here, so its own handler, called at once by
            // setChecked, returns without acting.
            FLockCheck = true;
            Other->setChecked(false);
            FLockCheck = false;
        };
    };
    connect(FNowe, &QCheckBox::toggled, this, exclude(FModyfikuj));
    connect(FModyfikuj, &QCheckBox::toggled, this, exclude(FNowe));
    connect(FAcceptButton, &QPushButton::clicked, this, [this] {
        // 0 stands for a new settlement and 1 for changing the current one. With both boxes empty,
        // FResult keeps the value it had before.
        if (FNowe->isChecked())
            FResult = 0;
        else if (FModyfikuj->isChecked())
            FResult = 1;
        accept();
    });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

int TNewOrModifyDialog::ShowDialog(QObject* AOwner) {
    TNewOrModifyDialog dialog(AOwner);
    // The return value of exec is not used: after "Anuluj" no choice was stored, so Result() still
    // gives the initial value, and callers tell a cancelled dialog by that.
    dialog.exec();
    return dialog.Result();
}
