#pragma once
// The PIT-WZ wizard's data text: INI-like sections of key=value lines in an in-memory store, with the
// value of a wizard edit or check box put in and read back, so that a field's shown text and its summing
// or calendar input come back as they were. Amounts are written exactly, with "." as decimal separator.

#include "base/currency.h"

#include <QDate>
#include <QString>

#include <memory>

class QCheckBox;
class QRadioButton;
class TFastMemIniFile;

namespace UOPWZControls {

class TEdit;

class TDataLoader {
public:
    TDataLoader();
    ~TDataLoader();
    TDataLoader(const TDataLoader&) = delete;
    TDataLoader& operator=(const TDataLoader&) = delete;

    QString CurrentSectionName() const { return FCurrentSectionName; }
    void SetCurrentSectionName(const QString& Value) { FCurrentSectionName = Value; }
    QString Text() const;
    void SetText(const QString& Value);

    // Writing in the current section.
    void Add(const QString& Key, const QString& Value);
    void Add(const QString& Key, const char* Value) { Add(Key, QString::fromUtf8(Value)); }
    void Add(const QString& Key, int Value, const QString& AsString, const QString& InputText);
    void Add(const QString& Key, Currency Value, const QString& AsString, const QString& InputText);
    void Add(const QString& Key, const QDateTime& Value, const QString& AsString, const QString& InputText);
    void Add(const QString& Key, bool Value);
    void Add(const QString& Key, TEdit* Edit);
    void Add(const QString& Key, QCheckBox* CheckBox);
    // Writing in a named section.
    void WriteBool(const QString& SectionName, const QString& Key, bool Value);
    void WriteCurr(const QString& SectionName, const QString& Key, Currency Value);
    void WriteDate(const QString& SectionName, const QString& Key, const QDate& Value);
    void WriteInt(const QString& SectionName, const QString& Key, int Value);
    void WriteString(const QString& SectionName, const QString& Key, const QString& Value);

    // Reading into controls (a check box or radio button without running its change handlers).
    void ReadString(const QString& Key, TEdit* Edit);
    void ReadBool(const QString& Key, QCheckBox* CheckBox);
    void ReadBool(const QString& Key, QRadioButton* RadioButton);
    void ReadDate(const QString& Key, TEdit* Edit);
    void ReadInt(const QString& Key, TEdit* Edit);
    void ReadCurr(const QString& Key, TEdit* Edit);

    // Reading values; missing or unreadable values give false, 0, no date or an empty text.
    bool ReadBool(const QString& Key) const { return ReadBool(FCurrentSectionName, Key); }
    Currency ReadCurr(const QString& Key) const { return ReadCurr(FCurrentSectionName, Key); }
    QDate ReadDate(const QString& Key) const { return ReadDate(FCurrentSectionName, Key); }
    int ReadInt(const QString& Key) const { return ReadInt(FCurrentSectionName, Key); }
    QString ReadString(const QString& Key) const { return ReadString(FCurrentSectionName, Key); }
    bool ReadBool(const QString& SectionName, const QString& Key) const;
    Currency ReadCurr(const QString& SectionName, const QString& Key) const;
    // A date alone: a stored text with a time part does not read.
    QDate ReadDate(const QString& SectionName, const QString& Key) const;
    int ReadInt(const QString& SectionName, const QString& Key) const;
    QString ReadString(const QString& SectionName, const QString& Key) const;

    // A count the text states of numbered sections (Prefix + "1", "2", ...), no more than are there in a row.
    int SectionCount(const QString& Prefix, int Stated) const;

    // The amount's text in the store ("1234.5") and back.
    static QString CurrText(Currency Value);
    static bool TextToCurr(const QString& Text, Currency& Value);

private:
    TFastMemIniFile& Ini() const;
    void AddSuffixes(const QString& Key, const QString& AsString, const QString& InputText);
    QDateTime ReadDateTime(const QString& Key) const;

    mutable std::unique_ptr<TFastMemIniFile> fini;
    QString FCurrentSectionName;
};

} // namespace UOPWZControls
