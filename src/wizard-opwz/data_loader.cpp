/*
 * Turns wizard fields into lines of an in-memory INI text and back. The Add overloads write to the
 * current section, and a typed field can take up to three keys: the plain value, "_v" for the
 * shown text and "_i" for the input text. The Read methods that take a control put these back in a
 * fixed order. Text written through WriteString is first reduced to one line. The section name has
 * to be set before Add or a read without a section name is used.
 */
#include "wizard-opwz/data_loader.h"

#include "app/utils/ini_files.h"
#include "base/format_settings.h"
#include "calc/framework/text_values.h"
#include "wizard-opwz/opwz_controls.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace data_loader_cpp {

// The store's own formats: "." decimals, no thousands separator, "dd-MM-yyyy" dates.
const TFormatSettings& StoreFormats() {
    // Built on the first call and shared from then on, so amounts do not depend on the regional
    // settings of the machine.
    static const TFormatSettings fs = [] {
        TFormatSettings s;
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = QChar();
        s.DateSeparator = u'-';
        s.TimeSeparator = u':';
        s.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
        return s;
    }();
    return fs;
}

// A value is one line: a line break becomes a blank, so that it never adds a key.
QString OneLine(QString Value) {
    // The pair goes first: "a\r\nb" becomes "a b", while replacing the single characters first
    // would leave two blanks.
    Value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Value.replace(u'\r', u' ');
    Value.replace(u'\n', u' ');
    return Value;
}

} // namespace data_loader_cpp

namespace UOPWZControls {

using namespace data_loader_cpp;

TDataLoader::TDataLoader() = default;
TDataLoader::~TDataLoader() = default;

// The store is created on first use, also from const methods, which is why fini is mutable. Text
// on a new loader therefore works without a SetText before it.
TFastMemIniFile& TDataLoader::Ini() const {
    if (!fini) fini = std::make_unique<TFastMemIniFile>(QString());
    return *fini;
}

QString TDataLoader::Text() const {
    return Ini().GetText();
}
void TDataLoader::SetText(const QString& Value) {
    Ini().SetText(Value);
}

QString TDataLoader::CurrText(Currency Value) {
    return CurrToStrF(Value, ffGeneral, 4, StoreFormats());
}

bool TDataLoader::TextToCurr(const QString& Text, Currency& Value) {
    return TryReadStoredAmountText(Text.trimmed(), StoreFormats(), Value);
}

void TDataLoader::Add(const QString& Key, const QString& Value) {
    WriteString(FCurrentSectionName, Key, Value);
}

// Empty parts write no line, so a plain field costs one key. The control readers take a missing
// "_v" as "show the value itself".
void TDataLoader::AddSuffixes(const QString& Key, const QString& AsString, const QString& InputText) {
    if (!AsString.isEmpty()) WriteString(FCurrentSectionName, Key + QStringLiteral("_v"), AsString);
    if (!InputText.isEmpty()) WriteString(FCurrentSectionName, Key + QStringLiteral("_i"), InputText);
}

// An untouched field and a typed zero are kept apart. Value 0 with both texts empty writes "Key=",
// which reads back as an empty field; value 0 with the shown text "0" writes "Key=0" and
// "Key_v=0".
void TDataLoader::Add(const QString& Key, int Value, const QString& AsString, const QString& InputText) {
    const bool any = Value != 0 || !AsString.isEmpty() || !InputText.isEmpty();
    WriteString(FCurrentSectionName, Key, any ? QString::number(Value) : QString());
    AddSuffixes(Key, AsString, InputText);
}

void TDataLoader::Add(const QString& Key, Currency Value, const QString& AsString, const QString& InputText) {
    const bool any = Value.Raw != 0 || !AsString.isEmpty() || !InputText.isEmpty();
    WriteString(FCurrentSectionName, Key, any ? CurrText(Value) : QString());
    AddSuffixes(Key, AsString, InputText);
}

void TDataLoader::Add(const QString& Key, const QDateTime& Value, const QString& AsString,
                      const QString& InputText) {
    // No date writes an empty value: the shown text comes back through the "_v" line.
    QString text;
    // Midnight counts as "no time" and is left out, so a plain date stays readable for ReadDate. A
    // time of 14:30 adds " 14:30:00" after the date.
    if (Value.isValid()) {
        text = StoredDateText(Value.date());
        if (Value.time() != QTime(0, 0)) text += u' ' + Value.time().toString(QStringLiteral("hh:mm:ss"));
    }
    WriteString(FCurrentSectionName, Key, text);
    AddSuffixes(Key, AsString, InputText);
}

void TDataLoader::Add(const QString& Key, bool Value) {
    WriteBool(FCurrentSectionName, Key, Value);
}

// The edit's style picks the overload. A text edit stores its text alone; the other styles also
// pass the shown and input texts, so a date field with unreadable content still keeps what it
// showed. A null edit writes nothing.
void TDataLoader::Add(const QString& Key, TEdit* Edit) {
    if (!Edit) return;
    switch (Edit->EditStyle()) {
    case es_text:
        Add(Key, Edit->text());
        break;
    case es_date: {
        const QDate d = Edit->Date();
        Add(Key, d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime(), Edit->text(), Edit->InputText());
        break;
    }
    case es_curr:
        Add(Key, Edit->Curr(), Edit->text(), Edit->InputText());
        break;
    case es_int:
        Add(Key, Edit->Int(), Edit->text(), Edit->InputText());
        break;
    }
}

void TDataLoader::Add(const QString& Key, QCheckBox* CheckBox) {
    if (CheckBox) Add(Key, CheckBox->isChecked());
}

void TDataLoader::WriteBool(const QString& SectionName, const QString& Key, bool Value) {
    Ini().WriteBool(SectionName, Key, Value);
}

// Unlike Add, this has no empty form: a zero amount is written as a zero.
void TDataLoader::WriteCurr(const QString& SectionName, const QString& Key, Currency Value) {
    Ini().WriteString(SectionName, Key, CurrText(Value));
}

void TDataLoader::WriteDate(const QString& SectionName, const QString& Key, const QDate& Value) {
    Ini().WriteString(SectionName, Key, Value.isValid() ? StoredDateText(Value) : QString());
}

void TDataLoader::WriteInt(const QString& SectionName, const QString& Key, int Value) {
    Ini().WriteInteger(SectionName, Key, Value);
}

void TDataLoader::WriteString(const QString& SectionName, const QString& Key, const QString& Value) {
    Ini().WriteString(SectionName, Key, OneLine(Value));
}

void TDataLoader::ReadString(const QString& Key, TEdit* Edit) {
    if (Edit) Edit->SetText(ReadString(Key));
}

void TDataLoader::ReadBool(const QString& Key, QCheckBox* CheckBox) {
    if (!CheckBox) return;
    const QSignalBlocker quiet(CheckBox);
    CheckBox->setChecked(ReadBool(Key));
}

void TDataLoader::ReadBool(const QString& Key, QRadioButton* RadioButton) {
    if (!RadioButton) return;
    const QSignalBlocker quiet(RadioButton);
    RadioButton->setChecked(ReadBool(Key));
}

// The first blank splits date from time, and a text without one means midnight. A time that does
// not parse makes the whole value invalid rather than falling back to the date.
QDateTime TDataLoader::ReadDateTime(const QString& Key) const {
    const QString s = ReadString(Key).trimmed();
    const qsizetype sp = s.indexOf(u' ');
    QDate d;
    if (!TryReadStoredDateText(sp < 0 ? s : s.left(sp), d)) return {};
    const QTime t = sp < 0 ? QTime(0, 0) : QTime::fromString(s.mid(sp + 1), QStringLiteral("hh:mm:ss"));
    return t.isValid() ? QDateTime(d, t) : QDateTime();
}

// The order matters: the value goes in first, then a stored "_v" text replaces what the field
// shows, and the input text comes last. With an empty value and a "_v" text, the field shows that
// text alone.
void TDataLoader::ReadDate(const QString& Key, TEdit* Edit) {
    if (!Edit) return;
    if (!ReadString(Key).isEmpty())
        Edit->SetDate(ReadDateTime(Key).date());
    else
        Edit->SetText(QString());
    if (const QString v = ReadString(Key + QStringLiteral("_v")); !v.isEmpty()) Edit->SetText(v);
    Edit->SetInputText(ReadString(Key + QStringLiteral("_i")));
}

void TDataLoader::ReadInt(const QString& Key, TEdit* Edit) {
    if (!Edit) return;
    if (!ReadString(Key).isEmpty())
        Edit->SetInt(ReadInt(Key));
    else
        Edit->SetText(QString());
    if (const QString v = ReadString(Key + QStringLiteral("_v")); !v.isEmpty()) Edit->SetText(v);
    Edit->SetInputText(ReadString(Key + QStringLiteral("_i")));
}

void TDataLoader::ReadCurr(const QString& Key, TEdit* Edit) {
    if (!Edit) return;
    if (!ReadString(Key).isEmpty())
        Edit->SetCurr(ReadCurr(Key));
    else
        Edit->SetText(QString());
    if (const QString v = ReadString(Key + QStringLiteral("_v")); !v.isEmpty()) Edit->SetText(v);
    Edit->SetInputText(ReadString(Key + QStringLiteral("_i")));
}

bool TDataLoader::ReadBool(const QString& SectionName, const QString& Key) const {
    return Ini().ReadBool(SectionName, Key, false);
}

// A failed parse returns a fresh Currency, so nothing the parser may have left in v gets out.
Currency TDataLoader::ReadCurr(const QString& SectionName, const QString& Key) const {
    Currency v;
    return TextToCurr(ReadString(SectionName, Key), v) ? v : Currency();
}

QDate TDataLoader::ReadDate(const QString& SectionName, const QString& Key) const {
    QDate d;
    return TryReadStoredDateText(ReadString(SectionName, Key), d) ? d : QDate();
}

// Stops at the first gap: with Stated 5 and sections 1, 2 and 4 present the result is 2. A zero or
// negative Stated gives 0.
int TDataLoader::SectionCount(const QString& Prefix, int Stated) const {
    int n = 0;
    while (n < Stated && Ini().SectionExists(Prefix + QString::number(n + 1)))
        ++n;
    return n;
}

int TDataLoader::ReadInt(const QString& SectionName, const QString& Key) const {
    return Ini().ReadInteger(SectionName, Key, 0);
}

QString TDataLoader::ReadString(const QString& SectionName, const QString& Key) const {
    return Ini().ReadString(SectionName, Key, QString());
}

} // namespace UOPWZControls
