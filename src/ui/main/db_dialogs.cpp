/*
 * Builds two modal dialogs, one for saving a settlement and one for renaming it, together with the
 * details pane that the save dialog shows on its second tab. The pane stacks sections of one title
 * row each; the two person sections and the description section grow when they have content, and
 * hidden ones take no room. A record reaches the pane either as comma text or through its
 * interface, and both routes go through the same setters, which write a value or a placeholder and
 * then lay the sections out again. Each dialog runs inside a static function that builds it on the
 * stack, waits for it to close, and hands the edited text back only if the person confirmed.
 */
#include "ui/main/db_dialogs.h"

#include "ui/controls/icons_module.h"
#include "ui/controls/message_box.h"
#include "ui/controls/ucomponents.h"

#include "app/core.h"
#include "app/database_module.h"
#include "app/settings_module.h"
#include "base/comma_text.h"
#include "base/format_settings.h"
#include "platform/rycozubdb/rycozubdb_intf.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace db_dialogs {

// Person rows and the description box sit to the right of the section title by these indents. The
// section height covers the title row as well, so the description box itself gets 90 less
// RowHeight less 2.
constexpr int cPersonIndent = 30;
constexpr int cOpisIndent = 20;
constexpr int cOpisSectionHeight = 90;
// Besides being shown, this text marks a person section as unfilled: UpdateHideEmptyRecords
// compares the row's value with it. Write the placeholder of a person row only through this
// constant, or the section will count as filled.
const char* const cBrakDanych = "Brak danych";

// KEY=VALUE pairs of a comma text, the first '=' separating.
QString ValueOf(const QStringList& Pairs, const QString& Key) {
    // The '=' belongs to the prefix so that a key does not match a longer one: looking for NIP in
    // "NIPX=1" finds nothing. Only the prefix is cut off, so "OPIS=a=b" gives "a=b".
    const QString prefix = Key + QLatin1Char('=');
    for (const QString& p : Pairs)
        if (p.startsWith(prefix, Qt::CaseInsensitive)) return p.mid(prefix.size());
    // A missing key and a key with an empty value look the same to the callers. When a key occurs
    // twice, the first pair has already won.
    return {};
}

// A null image gives a null pixmap, so callers may pass on an icon that was not loaded.
QPixmap PixmapOf(const QImage* Image) {
    return Image ? QPixmap::fromImage(Image->scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                 : QPixmap();
}

// Null when the icon is not loaded; the row then gets no picture and its title starts at the left
// edge.
const QImage* PersonPicture() {
    TIconsModule& icons = KitIcons();
    return icons.FaRozliczenieIndywidualne ? icons.FaRozliczenieIndywidualne->GetBitmap(0xFF606060) : nullptr;
}

// Falls back to the plain Notes picture when the drawn notepad icon is not there.
const QImage* NotePicture() {
    TIconsModule& icons = KitIcons();
    return icons.FaNotepad ? icons.FaNotepad->GetBitmap(0xFF606060) : icons.Notes;
}

// Core or its settings module may be absent, in which case the message boxes carry Qt's own
// application name.
QString AppCaption() {
    return Core && Core->SettingsModule() ? Core->SettingsModule()->ApplicationName()
                                          : QApplication::applicationDisplayName();
}

// The person rows after the first (NIP or PESEL), in the order of the record text's keys.
QStringList OtherPersonKeys() {
    // Position matters here: key i of this list fills row i + 1 of a person block, so the keys
    // after the first three must run in the same order as PersonRowTitles from its second title
    // on.
    return TDataBaseModule::PersonKeys().mid(3);
}

// Fourteen titles, one per row of a person block. The first is only a starting caption, replaced
// by "NIP:" or "PESEL:" when values arrive. Adding or moving a title means changing the field list
// in SetDaneOsoby and the record text's keys in step.
const QStringList& PersonRowTitles() {
    static const QStringList titles = {QStringLiteral("Nip:"),          QStringLiteral("Imie:"),
                                       QStringLiteral("Nazwisko:"),     QStringLiteral("Data urodzenia:"),
                                       QStringLiteral("Kraj:"),         QStringLiteral("Województwo:"),
                                       QStringLiteral("Powiat:"),       QStringLiteral("Gmina:"),
                                       QStringLiteral("Ulica:"),        QStringLiteral("Nr domu:"),
                                       QStringLiteral("Nr lokalu:"),    QStringLiteral("Miejscowość:"),
                                       QStringLiteral("Kod pocztowy:"), QStringLiteral("Poczta:")};
    return titles;
}

// Day numbers of the database counted from 30-12-1899.
QString DateText(double Days) {
    // The fraction is the time of day and is dropped: 2.75 gives 1 January 1900. Rounding down,
    // not towards zero, keeps a negative number on the day it falls in, so -0.25 gives 29 December
    // 1899.
    const QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(Days)));
    return d.toString(CalcFormatSettings().ShortDateFormat);
}

// Enter confirms unless the multi-line box has the focus; Escape cancels. True when the key was taken.
bool DialogKey(QDialog* Dialog, QKeyEvent* Event, QWidget* MultiLine, const std::function<void()>& Confirm) {
    // In a multi-line box Enter must stay a line break, so it is left alone while that box has the
    // focus.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && !MultiLine->hasFocus()) {
        Confirm();
        return true;
    }
    // Rejecting leaves the form's own result flag unset, and that flag is what the static show
    // functions look at.
    if (Event->key() == Qt::Key_Escape) {
        Dialog->reject();
        return true;
    }
    // The caller has to pass an untaken key on to the base class, otherwise the usual dialog keys
    // stop working.
    return false;
}

// The parent owns the button. Without a picture it shows its text alone.
QPushButton* FooterButton(QWidget* Parent, const QString& Text, const QImage* Picture) {
    auto* b = new QPushButton(Text, Parent);
    if (Picture) b->setIcon(QIcon(QPixmap::fromImage(*Picture)));
    b->setMinimumWidth(100);
    return b;
}

} // namespace db_dialogs

// ----- one row -----

TDBRecordInfoSectionTitle::TDBRecordInfoSectionTitle(QWidget* Parent, TDBRecordInfoFrame* Frame,
                                                     const QString& Title, const QImage* Picture,
                                                     bool HideWhenEmpty)
    : QWidget(Parent), FFrame(Frame), FHideWhenEmpty(HideWhenEmpty) {
    // The height is fixed because the frame and the person block add up row heights to find their
    // own size.
    setFixedHeight(RowHeight);
    // FPicture stays null for a row without a picture, and resizeEvent uses that to decide where
    // the title begins.
    if (Picture) {
        FPicture = new QLabel(this);
        FPicture->setPixmap(db_dialogs::PixmapOf(Picture));
    }
    FTitle = new QLabel(Title, this);
    // A read-only line edit without a frame looks like a label, yet its text can still be selected
    // with the mouse. With no focus policy it stays out of the Tab order.
    FValue = new QLineEdit(this);
    FValue->setReadOnly(true);
    FValue->setFocusPolicy(Qt::NoFocus);
    FValue->setFrame(false);
    QFont bold = FValue->font();
    bold.setBold(true);
    FValue->setFont(bold);
    FValue->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
}

QString TDBRecordInfoSectionTitle::Title() const {
    return FTitle->text();
}
void TDBRecordInfoSectionTitle::SetTitle(const QString& Value) {
    FTitle->setText(Value);
}
QString TDBRecordInfoSectionTitle::Value() const {
    return FValue->text();
}

// The cursor goes back to the start so that a text wider than the box shows its beginning and not
// its end. A row created with HideWhenEmpty also hides or shows itself here, depending on the
// frame's setting; the other rows keep their visibility. Hiding a row changes the height of a
// person block, so its owner must call UpdateHeight afterwards.
void TDBRecordInfoSectionTitle::SetValue(const QString& Value) {
    FValue->setText(Value);
    FValue->setCursorPosition(0);
    if (FHideWhenEmpty) setVisible(!(Value.trimmed().isEmpty() && FFrame && FFrame->HideEmptyValues()));
}

void TDBRecordInfoSectionTitle::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    int x = 0;
    if (FPicture) {
        FPicture->setGeometry(0, 2, 16, 16);
        x = 20;
    }
    // The title column is at least 110 wide, so the values of rows with short titles line up. In a
    // row 300 wide with a picture and a title needing 90, the title runs from 20 to 130 and the
    // value gets the remaining 170.
    const int titleWidth = std::max(110, FTitle->sizeHint().width() + 6);
    FTitle->setGeometry(x, 0, titleWidth, RowHeight);
    // Clamped to zero, as a very narrow pane would otherwise give a negative width.
    FValue->setGeometry(x + titleWidth, 0, std::max(0, width() - x - titleWidth), RowHeight);
}

// ----- a person -----

TDBRekordInfoDaneOsoby::TDBRekordInfoDaneOsoby(QWidget* Parent, TDBRecordInfoFrame* Frame)
    : TFlowLayout(Parent) {
    // The rows are children of the block and are addressed by position from then on: row 0 is the
    // tax or personal number, row i + 1 is entry i of the other values.
    for (const QString& t : db_dialogs::PersonRowTitles())
        FRows.push_back(new TDBRecordInfoSectionTitle(this, Frame, t, nullptr, true));
    UpdateHeight();
}

// Both SetDaneOsoby overloads end here. Entries beyond the last row are ignored, and rows beyond a
// shorter list keep their former text, so pass a full list with empty strings for what is absent.
// The height is computed last because setting a value may hide or show its row.
void TDBRekordInfoDaneOsoby::SetValues(const QString& First, bool IsNip, const QStringList& Others) {
    FRows[0]->SetTitle(IsNip ? QStringLiteral("NIP:") : QStringLiteral("PESEL:"));
    FRows[0]->SetValue(First);
    for (int i = 0; i < Others.size() && i + 1 < int(FRows.size()); ++i)
        FRows[size_t(i + 1)]->SetValue(Others[i]);
    UpdateHeight();
}

void TDBRekordInfoDaneOsoby::SetDaneOsoby(const QString& Text) {
    using namespace db_dialogs;
    const QStringList pairs = CommaTextSplit(Text, false);
    // A NIP takes precedence; the PESEL is used only when there is none. With neither, the first
    // row is titled "PESEL:" and is empty.
    const QString nip = ValueOf(pairs, QStringLiteral("NIP"));
    QStringList others;
    for (const QString& k : OtherPersonKeys())
        others << ValueOf(pairs, k);
    SetValues(nip.isEmpty() ? ValueOf(pairs, QStringLiteral("PESEL")) : nip, !nip.isEmpty(), others);
}

void TDBRekordInfoDaneOsoby::SetDaneOsoby(IDaneOsobyF* DaneOsoby) {
    // Null leaves the former values in place; the frame then covers them with the placeholder
    // through ShowPerson.
    if (!DaneOsoby) return;
    const QString nip = DaneOsoby->GetValue(dof_NIP);
    // Zero stands for no date of birth and becomes an empty string, where formatting it would show
    // 30 December 1899.
    const double born = DaneOsoby->GetDate(dof_DataUrodzenia);
    QStringList others = {DaneOsoby->GetValue(dof_Imie), DaneOsoby->GetValue(dof_Nazwisko),
                          born != 0.0 ? db_dialogs::DateText(born) : QString()};
    // The order of this list decides which row each value lands in; it continues the titles after
    // the date of birth.
    for (int f : {dof_Kraj, dof_Wojewodztwo, dof_Powiat, dof_Gmina, dof_Ulica, dof_NrDomu, dof_NrLokalu,
                  dof_Miejscowosc, dof_KodPocztowy, dof_Poczta})
        others << DaneOsoby->GetValue(f);
    SetValues(nip.isEmpty() ? DaneOsoby->GetValue(dof_PESEL) : nip, !nip.isEmpty(), others);
}

// Goes by the values the rows hold now, so it belongs after SetValues. The block's height changes
// with it, and the frame must size the section again, as UpdateHideEmptyRecords does.
void TDBRekordInfoDaneOsoby::SetHideEmptyRecords(bool Value) {
    FHideEmptyRecords = Value;
    for (TDBRecordInfoSectionTitle* r : FRows)
        r->setVisible(!Value || !r->Value().trimmed().isEmpty());
    UpdateHeight();
}

// Asks isHidden, not isVisible: before the window is shown, isVisible is false for every row and
// the height would come out as zero. The sum is kept in FContentHeight, from which the frame sizes
// the surrounding section.
void TDBRekordInfoDaneOsoby::UpdateHeight() {
    int h = 0;
    for (TDBRecordInfoSectionTitle* r : FRows)
        if (!r->isHidden()) h += r->height();
    FContentHeight = h;
    setFixedHeight(h);
    Realign();
}

// Rows get the full width first, so the base class arranges them at their final size.
void TDBRekordInfoDaneOsoby::Realign() {
    for (TDBRecordInfoSectionTitle* r : FRows)
        r->resize(width(), r->height());
    TFlowLayout::Realign();
}

void TDBRekordInfoDaneOsoby::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    // Only the width matters, because UpdateHeight realigns by itself after changing the height. A
    // change of one pixel is ignored and not remembered: from 300 to 301 nothing happens, and a
    // further step to 302 is measured against 300 and realigns.
    if (std::abs(width() - FLastWidth) > 1) {
        FLastWidth = width();
        Realign();
    }
}

// ----- a record's details -----

TDBRecordInfoFrame::TDBRecordInfoFrame(QWidget* Parent) : QScrollArea(Parent) {
    using namespace db_dialogs;
    // The scroll area must not stretch the content, since LayoutSections sets its size from the
    // sections that are shown.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    FContent = new QWidget(this);
    setWidget(FContent);
    TIconsModule& icons = KitIcons();
    struct TDef {
        const char* Title;
        const QImage* Picture;
    };
    // The order must follow TSection, whose values serve as positions in FSections and FRows.
    const TDef defs[] = {{"Rok rozliczenia:", icons.Calendar},
                         {"Nazwa:", NotePicture()},
                         {"Opis:", NotePicture()},
                         {"Dane podatnika:", PersonPicture()},
                         {"Dane małżonka:", PersonPicture()},
                         {"Dane wysyłki:", icons.Letter},
                         {"Data utworzenia:", nullptr},
                         {"Data modyfikacji:", nullptr}};
    for (const TDef& d : defs) {
        auto* section = new QWidget(FContent);
        section->setFixedHeight(TDBRecordInfoSectionTitle::RowHeight);
        // Read before the push, the size is the index of the section being built. From the
        // creation date on, rows hide themselves when empty.
        const bool date = FSections.size() >= size_t(sDataUtworzenia);
        FSections.push_back(section);
        FRows.push_back(
            new TDBRecordInfoSectionTitle(section, this, QString::fromUtf8(d.Title), d.Picture, date));
    }
    // The blocks are children of their sections, so hiding a section hides its person as well.
    // They stay hidden until ShowPerson finds data.
    FPodatnik = new TDBRekordInfoDaneOsoby(Section(sPodatnik), this);
    FMalzonek = new TDBRekordInfoDaneOsoby(Section(sMalzonek), this);
    FPodatnik->setVisible(false);
    FMalzonek->setVisible(false);
    FOpisBox = new QPlainTextEdit(Section(sOpis));
    FOpisBox->setReadOnly(true);
    FOpisBox->setFocusPolicy(Qt::NoFocus);
    FOpisBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    FOpisBox->setVisible(false);
    // The setters put the placeholders in. They run only now because they end in LayoutSections,
    // which uses both person blocks and the description box and needs all three to exist.
    SetRok(QString());
    SetNazwa(QString());
    SetOpis(QString());
    ShowPerson(sPodatnik, FPodatnik, false);
    ShowPerson(sMalzonek, FMalzonek, false);
    Row(sDaneWysylki)->SetValue(QString::fromUtf8(cBrakDanych));
    Section(sDaneWysylki)->setVisible(false);
    Section(sDataUtworzenia)->setVisible(false);
    Section(sDataModyfikacji)->setVisible(false);
    LayoutSections();
}

void TDBRecordInfoFrame::SetRok(const QString& Value) {
    // The raw year is kept for the emptiness test in UpdateHideEmptyRecords.
    FRok = Value;
    Row(sRok)->SetValue(Value);
}

void TDBRecordInfoFrame::SetNazwa(const QString& Value) {
    // The row may show "Brak nazwy", so the hide test cannot read it back and uses this raw copy.
    // A name of blanks alone counts as empty.
    FNazwa = Value;
    Row(sNazwa)->SetValue(Value.trimmed().isEmpty() ? QStringLiteral("Brak nazwy") : Value);
}

void TDBRecordInfoFrame::SetOpis(const QString& Value) {
    FOpis = Value;
    FOpisBox->setPlainText(Value);
    // A filled description moves into the box under the title and the row's value field goes away;
    // an empty one shrinks the section to a single row holding the placeholder. The section height
    // has to change before LayoutSections, which stacks by the current heights.
    const bool filled = !Value.trimmed().isEmpty();
    Section(sOpis)->setFixedHeight(filled ? db_dialogs::cOpisSectionHeight
                                          : TDBRecordInfoSectionTitle::RowHeight);
    Row(sOpis)->SetValue(filled ? QString() : QStringLiteral("Brak opisu"));
    Row(sOpis)->ValueBox()->setVisible(!filled);
    FOpisBox->setVisible(filled);
    LayoutSections();
}

// Fill the block before calling this with Filled true, since the section height is taken from the
// block's content height. The text written to the row is also the state that
// UpdateHideEmptyRecords reads later.
void TDBRecordInfoFrame::ShowPerson(TSection Index, TDBRekordInfoDaneOsoby* Block, bool Filled) {
    Row(Index)->SetValue(Filled ? QString() : QString::fromUtf8(db_dialogs::cBrakDanych));
    Block->setVisible(Filled);
    SizePersonSection(Index, Block);
}

// Needed after every change of the block's height or visibility, because the block resizes only
// itself. A shown person takes one title row plus the height of its visible rows.
void TDBRecordInfoFrame::SizePersonSection(TSection Index, TDBRekordInfoDaneOsoby* Block) {
    Section(Index)->setFixedHeight(Block->isHidden()
                                       ? TDBRecordInfoSectionTitle::RowHeight
                                       : Block->ContentHeight() + TDBRecordInfoSectionTitle::RowHeight);
    LayoutSections();
}

void TDBRecordInfoFrame::SetRycoZubRecord(const QString& Text) {
    using namespace db_dialogs;
    const QStringList pairs = CommaTextSplit(Text, false);
    const QString created = ValueOf(pairs, QStringLiteral("DATAUTWORZENIA"));
    const QString modified = ValueOf(pairs, QStringLiteral("DATAMODYFIKACJI"));
    Row(sDataUtworzenia)->SetValue(created);
    Row(sDataModyfikacji)->SetValue(modified);
    // The date sections depend only on whether the text carries the dates. UpdateHideEmptyRecords
    // does not touch them, so this choice survives a change of the hide setting.
    Section(sDataUtworzenia)->setVisible(!created.isEmpty());
    Section(sDataModyfikacji)->setVisible(!modified.isEmpty());
    SetRok(ValueOf(pairs, QStringLiteral("ROK")));
    SetNazwa(ValueOf(pairs, QStringLiteral("NAZWA")));
    SetOpis(ValueOf(pairs, QStringLiteral("OPIS")));
    const std::pair<TSection, TDBRekordInfoDaneOsoby*> persons[] = {{sPodatnik, FPodatnik},
                                                                    {sMalzonek, FMalzonek}};
    const QString keys[] = {QStringLiteral("PODATNIK"), QStringLiteral("MALZONEK")};
    for (int i = 0; i < 2; ++i) {
        // The value is itself a comma text with the person's keys, which SetDaneOsoby splits a
        // second time.
        const QString person = ValueOf(pairs, keys[i]);
        const bool filled = !person.trimmed().isEmpty();
        // For an absent person the block keeps the previous record's values, but ShowPerson hides
        // it and puts up the placeholder.
        if (filled) persons[i].second->SetDaneOsoby(person);
        ShowPerson(persons[i].first, persons[i].second, filled);
    }
    // Comes last, as it tests the values and placeholders set above.
    UpdateHideEmptyRecords();
}

void TDBRecordInfoFrame::SetRycoZubRecord(IRycoZubRecord* Record) {
    // Null leaves the frame as it was, with the placeholders when it is new.
    if (!Record) return;
    SetRok(QString::number(Record->GetYear()));
    SetNazwa(Record->GetName());
    SetOpis(Record->GetDescription());
    const std::pair<TSection, TDBRekordInfoDaneOsoby*> persons[] = {{sPodatnik, FPodatnik},
                                                                    {sMalzonek, FMalzonek}};
    // 0 is the taxpayer and 1 the spouse, matching the order of the array above. This overload
    // does not apply the hide setting to the sections; the caller follows it with
    // UpdateHideEmptyRecords.
    for (int kogo = 0; kogo < 2; ++kogo) {
        TDanePodatnikow list;
        TIntfPtr<IDaneOsobyF> person;
        // Only the first entry of the list is shown. A failed call, an empty list, a null entry or
        // an entry without personal data all leave the pointer empty and lead to the placeholder.
        if (Record->GetPersons(kogo, list) && !list.empty() && list.front())
            person = list.front()->GetDaneOsoby();
        if (person) persons[kogo].second->SetDaneOsoby(person.Get());
        ShowPerson(persons[kogo].first, persons[kogo].second, bool(person));
    }
}

void TDBRecordInfoFrame::SetHideEmptyRecords(bool Value) {
    // An unchanged value does no work, so this setter is no way to refresh after new data; call
    // UpdateHideEmptyRecords for that.
    if (Value == FHideEmptyRecords) return;
    FHideEmptyRecords = Value;
    UpdateHideEmptyRecords();
}

// Applies the hide setting to what is loaded now. Year, name and description are judged by their
// raw copies, since their rows may show a placeholder; a person is judged by the placeholder
// itself.
void TDBRecordInfoFrame::UpdateHideEmptyRecords() {
    const QString brak = QString::fromUtf8(db_dialogs::cBrakDanych);
    const bool hide = FHideEmptyRecords;
    Section(sRok)->setVisible(!hide || !FRok.trimmed().isEmpty());
    Section(sNazwa)->setVisible(!hide || !FNazwa.trimmed().isEmpty());
    Section(sOpis)->setVisible(!hide || !FOpis.trimmed().isEmpty());
    const std::pair<TSection, TDBRekordInfoDaneOsoby*> persons[] = {{sPodatnik, FPodatnik},
                                                                    {sMalzonek, FMalzonek}};
    for (const auto& [index, block] : persons) {
        const bool placeholder = Row(index)->Value() == brak;
        Section(index)->setVisible(!hide || !placeholder);
        block->setVisible(!placeholder);
        // The rows are hidden or shown before the section is sized, because this changes the
        // content height SizePersonSection reads.
        if (!placeholder) block->SetHideEmptyRecords(hide);
        SizePersonSection(index, block);
    }
    // The shipping section stays out of sight under either setting.
    Section(sDaneWysylki)->setVisible(false);
    LayoutSections();
}

// Stacks the sections that are not hidden from the top down. With heights 20, 90 and 20 and the
// middle one hidden, the others stand at 0 and 20 and the content is 40 high. It must run after
// every change of a section's height or visibility, as no Qt layout watches them.
void TDBRecordInfoFrame::LayoutSections() {
    const int w = viewport()->width();
    int y = 0;
    for (size_t i = 0; i < FSections.size(); ++i) {
        QWidget* s = FSections[i];
        if (s->isHidden()) continue;
        s->setGeometry(0, y, w, s->height());
        FRows[i]->setGeometry(0, 0, w, TDBRecordInfoSectionTitle::RowHeight);
        y += s->height();
    }
    const int top = TDBRecordInfoSectionTitle::RowHeight;
    // Coordinates are relative to the section, so the blocks begin right below its title row.
    // Hidden blocks are placed too and are ready when shown.
    for (TDBRekordInfoDaneOsoby* b : {FPodatnik, FMalzonek})
        b->setGeometry(db_dialogs::cPersonIndent, top, std::max(0, w - db_dialogs::cPersonIndent),
                       b->ContentHeight());
    FOpisBox->setGeometry(db_dialogs::cOpisIndent, top, std::max(0, w - db_dialogs::cOpisIndent),
                          db_dialogs::cOpisSectionHeight - top - 2);
    // This size gives the scroll area its range; it must equal the height of the stack.
    FContent->resize(w, y);
}

void TDBRecordInfoFrame::resizeEvent(QResizeEvent* Event) {
    QScrollArea::resizeEvent(Event);
    // The content does not follow the viewport by itself, so a new width is carried to the
    // sections here.
    LayoutSections();
}

// ----- the save dialog -----

TDBSaveDialogForm::TDBSaveDialogForm(QObject* AOwner, IRycoZubRecord* RycoZubRecord,
                                     const THolderOf& HolderOf)
    : TFormInternal(AOwner), FRecord(RycoZubRecord), FHolderOf(HolderOf) {
    using namespace db_dialogs;
    // The record is held through a raw pointer, so the reference is taken by hand and released in
    // the destructor. A null record is allowed.
    if (FRecord) FRecord->_AddRef();
    setWindowTitle(QStringLiteral("Zapisz rozliczenie"));
    resize(460, 360);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    FTabs = new QTabWidget(this);
    root->addWidget(FTabs, 1);

    auto* savePage = new QWidget(FTabs);
    auto* page = new QVBoxLayout(savePage);
    FNameLabel = new QLabel(QStringLiteral("Podaj nazwę rozliczenia"), savePage);
    page->addWidget(FNameLabel);
    FNameBox = new QLineEdit(savePage);
    FNameBox->setPlaceholderText(QStringLiteral("Nazwa rozliczenia"));
    page->addWidget(FNameBox);
    page->addWidget(new QLabel(QStringLiteral("Opis"), savePage));
    FDescriptionBox = new QPlainTextEdit(savePage);
    FDescriptionBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves on to the next control and does not end up in the description.
    FDescriptionBox->setTabChangesFocus(true);
    page->addWidget(FDescriptionBox, 1);
    auto* exchangeRow = new QHBoxLayout;
    FExchangeFolderBox = new QCheckBox(QStringLiteral("Do foldera wymiany"), savePage);
    FExchangeFolderBox->setChecked(true);
    FExchangeFolderInfo = new QToolButton(savePage);
    if (KitIcons().Info) FExchangeFolderInfo->setIcon(QIcon(QPixmap::fromImage(*KitIcons().Info)));
    FExchangeFolderInfo->setAutoRaise(true);
    FExchangeFolderInfo->setFocusPolicy(Qt::NoFocus);
    FExchangeFolderInfo->setToolTip(QStringLiteral(
        "Zapis rozliczenia do foldera wymiany następuje wtedy gdy opcja ta jest zaznaczona oraz "
        "jednocześnie w ustawieniach programu zaznaczono \"Użyj folderu wymiany\"."));
    exchangeRow->addWidget(FExchangeFolderBox);
    exchangeRow->addWidget(FExchangeFolderInfo);
    exchangeRow->addStretch(1);
    page->addLayout(exchangeRow);
    TSettingsModule* settings = Core ? Core->SettingsModule() : nullptr;
    const bool exchange = settings && settings->GetFilesExchangeFolderActive();
    // The choice is offered only while the exchange folder is active in the settings.
    // ShowFormModal reads the hidden state as "do not save there", whatever the tick says.
    FExchangeFolderBox->setVisible(exchange);
    FExchangeFolderInfo->setVisible(exchange);
    // The remembered setting replaces the tick set above.
    if (exchange) FExchangeFolderBox->setChecked(settings->GetFilesExchangeFolder_SaveFile());
    FTabs->addTab(savePage, QStringLiteral("Zapisz"));

    FInfoFrame = new TDBRecordInfoFrame(FTabs);
    FTabs->addTab(FInfoFrame, QStringLiteral("Informacje"));

    auto* footer = new QHBoxLayout;
    FHideEmptyRecordsBox = new QCheckBox(QStringLiteral("Ukryj puste rekordy"), this);
    FHideEmptyRecordsBox->setChecked(true);
    footer->addWidget(FHideEmptyRecordsBox);
    footer->addStretch(1);
    FCancelButton = FooterButton(this, QStringLiteral("Anuluj"), KitIcons().Exit);
    FSaveButton = FooterButton(this, QStringLiteral("Zapisz"), KitIcons().Save);
    FSaveButton->setDefault(true);
    footer->addWidget(FCancelButton);
    footer->addWidget(FSaveButton);
    root->addLayout(footer);

    // The pane is filled first and the hide setting applied after. The explicit update is needed
    // because SetHideEmptyRecords returns at once when the value has not changed.
    FInfoFrame->SetRycoZubRecord(FRecord);
    FInfoFrame->SetHideEmptyRecords(FHideEmptyRecordsBox->isChecked());
    FInfoFrame->UpdateHideEmptyRecords();
    FTabs->setCurrentIndex(0);
    // The tab signal is not connected yet, so the state for the first tab is set by a direct call.
    TabChanged();
    if (FRecord) {
        FNameBox->setText(FRecord->GetName());
        FDescriptionBox->setPlainText(FRecord->GetDescription());
    }

    connect(FTabs, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
    connect(FHideEmptyRecordsBox, &QCheckBox::toggled, this,
            [this](bool On) { FInfoFrame->SetHideEmptyRecords(On); });
    // textEdited fires only for typing, so the error mark goes away as soon as the person starts
    // to correct the name.
    connect(FNameBox, &QLineEdit::textEdited, this, [this] { SetNameError(false); });
    connect(FSaveButton, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
    FNameBox->setFocus();
}

TDBSaveDialogForm::~TDBSaveDialogForm() {
    // Balances the _AddRef of the constructor.
    if (FRecord) FRecord->_Release();
}

// On entering the information tab the pane takes the name and description as typed so far; the
// record itself is not changed until the dialog is confirmed. The hide tick is shown only there,
// where it has an effect.
void TDBSaveDialogForm::TabChanged() {
    const bool info = FTabs->currentWidget() == FInfoFrame;
    FHideEmptyRecordsBox->setVisible(info);
    if (info) {
        FInfoFrame->SetNazwa(FNameBox->text());
        FInfoFrame->SetOpis(FDescriptionBox->toPlainText());
        FInfoFrame->UpdateHideEmptyRecords();
    }
}

void TDBSaveDialogForm::SetNameError(bool Value) {
    // Called for every typed character, so the fonts and style sheets are touched only when the
    // state changes.
    if (Value == FNameError) return;
    FNameError = Value;
    QFont f = FNameLabel->font();
    f.setBold(Value);
    FNameLabel->setFont(f);
    FNameLabel->setStyleSheet(Value ? QStringLiteral("color: #E74C3C;") : QString());
    FNameBox->setStyleSheet(Value ? QStringLiteral("QLineEdit { border: 1px solid #E74C3C; }") : QString());
}

void TDBSaveDialogForm::SaveClick() {
    // Save can be pressed, or Enter used, from the information tab too, hence the switch back to
    // the tab with the name field before it gets the focus.
    if (FNameBox->text().trimmed().isEmpty()) {
        SetNameError(true);
        FTabs->setCurrentIndex(0);
        FNameBox->setFocus();
        return;
    }
    // A name another record holds is used only to replace that record, as a file dialog asks: the person is
    // told which record goes, and that an e-filed return goes with its receipt.
    const std::vector<TNamedRecord> holders =
        FHolderOf ? FHolderOf(FNameBox->text()) : std::vector<TNamedRecord>();
    // Trimmed for the messages only; the lookup above received the text as typed, and
    // ShowFormModal stores it that way.
    const QString name = FNameBox->text().trimmed();
    // Shared way out for both refusals: the dialog stays open with the name selected for retyping,
    // and no record remains marked for replacement.
    const auto backToName = [this] {
        FReplaced.clear();
        FTabs->setCurrentIndex(0);
        FNameBox->setFocus();
        FNameBox->selectAll();
    };
    FReplaced.clear();
    // Only one ID can be handed back to the caller, so with several holders of the name no choice
    // is offered and another name is required.
    if (holders.size() > 1) {
        TMessageBoxForm::Show(this, db_dialogs::AppCaption(),
                              QStringLiteral("W bazie rozliczeń jest kilka rozliczeń o nazwie \"%1\" (razem "
                                             "%2), więc nie wiadomo, które z nich zastąpić.\r\nPodaj inną "
                                             "nazwę.")
                                  .arg(name)
                                  .arg(holders.size()),
                              KitIcons().Warning,
                              {TMessageBoxButton::Create(QStringLiteral("Zamknij"), false, true, true)});
        backToName();
        return;
    }
    if (holders.size() == 1) {
        const TNamedRecord& h = holders.front();
        // Passing both values in one arg call fills them in a single pass, so a name that itself
        // contains "%2" is not expanded again.
        QString text = QStringLiteral("W bazie rozliczeń jest już rozliczenie o nazwie \"%1\" (%2).")
                           .arg(name, h.Caption);
        // For a filed return the text lists what was sent and, if there is a receipt, says so
        // twice: once in the description and once among the things removed. With forms A and B and
        // a receipt the list reads "A, B, z urzędowym poświadczeniem odbioru (UPO)".
        if (!h.Filed.isEmpty())
            text +=
                QStringLiteral("\r\nJest to rozliczenie wysłane jako e-deklaracja: %1%2. Zastąpione, "
                               "zostanie usunięte z bazy rozliczeń razem %3.")
                    .arg(h.Filed.join(QStringLiteral(", ")),
                         h.Receipt ? QStringLiteral(", z urzędowym poświadczeniem odbioru (UPO)") : QString(),
                         h.Receipt ? QStringLiteral("z poświadczeniem odbioru i kopią w folderze wymiany")
                                   : QStringLiteral("z kopią w folderze wymiany"));
        else
            text += QStringLiteral("\r\nZastąpione, zostanie usunięte z bazy rozliczeń razem z kopią w "
                                   "folderze wymiany.");
        text += QStringLiteral("\r\nCzy chcesz je zastąpić?");
        // The answer is the caption of the pressed button, so the caption and the compared text
        // must stay identical. Whatever else comes back counts as a refusal.
        if (TMessageBoxForm::Show(this, db_dialogs::AppCaption(), text, KitIcons().Warning,
                                  {TMessageBoxButton::Create(QStringLiteral("Zastąp"), false, false, true),
                                   TMessageBoxButton::Create(QStringLiteral("Anuluj"), false, true, true)}) !=
            QStringLiteral("Zastąp")) {
            backToName();
            return;
        }
        // Nothing is deleted here. The ID goes out through ShowFormModal, and the replacement is
        // left to the caller.
        FReplaced = h.ID;
    }
    // Set only on this path; ShowFormModal judges by this flag and ignores the return code of
    // exec.
    FResult = true;
    accept();
}

void TDBSaveDialogForm::keyPressEvent(QKeyEvent* Event) {
    if (!db_dialogs::DialogKey(this, Event, FDescriptionBox, [this] { SaveClick(); }))
        TFormInternal::keyPressEvent(Event);
}

bool TDBSaveDialogForm::ShowFormModal(QObject* AOwner, IRycoZubRecord* RycoZubRecord,
                                      bool& SaveToExchangeFolder, const THolderOf& HolderOf,
                                      QString* Replaced) {
    // On cancel the function returns false and leaves the record, the flag and Replaced untouched.
    // On success Replaced, which may be null, gets the ID of the record to replace or an empty
    // string.
    TDBSaveDialogForm dialog(AOwner, RycoZubRecord, HolderOf);
    dialog.exec();
    if (!dialog.FResult) return false;
    if (Replaced) *Replaced = dialog.FReplaced;
    // isHidden and not isVisible, because the dialog is already closed at this point and isVisible
    // would be false for every control.
    SaveToExchangeFolder = !dialog.FExchangeFolderBox->isHidden() && dialog.FExchangeFolderBox->isChecked();
    if (RycoZubRecord) {
        RycoZubRecord->SetName(dialog.FNameBox->text());
        RycoZubRecord->SetDescription(dialog.FDescriptionBox->toPlainText());
    }
    return true;
}

// ----- the rename dialog -----

TDBRenameRecordForm::TDBRenameRecordForm(QObject* Owner, const QString& Name, const QString& Notes)
    : TFormInternal(Owner), FOldName(Name), FOldNotes(Notes) {
    using namespace db_dialogs;
    setWindowTitle(QStringLiteral("Zmień nazwę"));
    setMinimumWidth(380);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 10);
    FOldNameLabel = new QLabel(Name, this);
    FOldNameLabel->setWordWrap(true);
    QFont bold = FOldNameLabel->font();
    bold.setBold(true);
    FOldNameLabel->setFont(bold);
    root->addWidget(FOldNameLabel);
    FNameBox = new QLineEdit(Name, this);
    root->addWidget(FNameBox);
    FDescriptionLabel = new QLabel(QStringLiteral("Opis"), this);
    FDescriptionBox = new QPlainTextEdit(Notes, this);
    FDescriptionBox->setTabChangesFocus(true);
    // The notes are not offered for editing in this state, but the box still holds them and
    // ShowFormModal hands its text back.
    FDescriptionLabel->setVisible(false);
    FDescriptionBox->setVisible(false);
    root->addWidget(FDescriptionLabel);
    root->addWidget(FDescriptionBox, 1);
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    FCancelButton = FooterButton(this, QStringLiteral("Anuluj"), KitIcons().Exit);
    FPostButton = FooterButton(this, QStringLiteral("Zmień nazwę"), KitIcons().Checked);
    FPostButton->setDefault(true);
    footer->addWidget(FCancelButton);
    footer->addWidget(FPostButton);
    root->addLayout(footer);
    // The button follows each change of either field. It is also set once by hand below, as the
    // initial texts were put in before the signals were connected.
    const auto update = [this] { FPostButton->setEnabled(CanPost()); };
    connect(FNameBox, &QLineEdit::textChanged, this, update);
    connect(FDescriptionBox, &QPlainTextEdit::textChanged, this, update);
    connect(FPostButton, &QPushButton::clicked, this, [this] { PostClick(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { reject(); });
    update();
    FNameBox->setFocus();
    FNameBox->selectAll();
}

// A name is required, and something must differ from the start: with the old name "A", an empty
// field is refused, "B" is accepted, and "A" passes only if the notes changed.
bool TDBRenameRecordForm::CanPost() const {
    const QString name = FNameBox->text();
    return !name.isEmpty() && (name != FOldName || FDescriptionBox->toPlainText() != FOldNotes);
}

void TDBRenameRecordForm::PostClick() {
    // Enter arrives through DialogKey without passing the button, so its disabled state does not
    // protect this path and the check is repeated.
    if (!CanPost()) return;
    FPost = true;
    accept();
}

// Adds up the parts because the old name wraps and its height depends on the width: at 380 with
// side margins of 12 the label is measured for 356. A shown description adds its label and 100 for
// the box. The height is then fixed, so the person can change only the width.
void TDBRenameRecordForm::FitHeight() {
    const QMargins m = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    int h = m.top() + m.bottom() + FOldNameLabel->heightForWidth(width() - m.left() - m.right());
    h += spacing + FNameBox->sizeHint().height();
    if (!FDescriptionBox->isHidden()) h += spacing + FDescriptionLabel->sizeHint().height() + spacing + 100;
    h += spacing + FPostButton->sizeHint().height();
    setFixedHeight(h);
}

void TDBRenameRecordForm::showEvent(QShowEvent* Event) {
    TFormInternal::showEvent(Event);
    // The label's height can be measured only once the dialog has its width, so this waits for the
    // show event.
    FitHeight();
}

void TDBRenameRecordForm::keyPressEvent(QKeyEvent* Event) {
    if (!db_dialogs::DialogKey(this, Event, FDescriptionBox, [this] { PostClick(); }))
        TFormInternal::keyPressEvent(Event);
}

// Name and Notes go in as the current texts and are overwritten only after a confirmed change; on
// cancel both keep their values.
bool TDBRenameRecordForm::ShowFormModal(QObject* Owner, QString& Name, QString& Notes) {
    TDBRenameRecordForm dialog(Owner, Name, Notes);
    dialog.exec();
    if (!dialog.FPost) return false;
    Name = dialog.FNameBox->text();
    Notes = dialog.FDescriptionBox->toPlainText();
    return true;
}

bool TDBRenameRecordForm::ShowQuestionDialog(QObject* Owner, const QString& OldName, const QString& NewName) {
    // With equal names there is nothing to ask, and the caller may go on as if the answer were
    // yes.
    if (OldName == NewName) return true;
    const QString text = QStringLiteral("Czy zmienić nazwę rozliczenia\r\n\"") + OldName +
                         QStringLiteral("\"\r\nna\r\n\"") + NewName + QStringLiteral("\"\r\n?");
    // As in the save dialog, the result is the button's caption, so "Tak" must be the same in both
    // places.
    return TMessageBoxForm::Show(Owner, db_dialogs::AppCaption(), text, KitIcons().Question,
                                 {TMessageBoxButton::Create(QStringLiteral("Tak"), false, true, true),
                                  TMessageBoxButton::Create(QStringLiteral("Nie"), false, false, true)}) ==
           QLatin1String("Tak");
}
