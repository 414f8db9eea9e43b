/*
 * Supplies the shared vocabulary for output forms and entered data: enumerations whose values
 * double as bit positions or array indexes, text wrappers for paths, boxes and analytics, and the
 * tables that tie a box to a form and a person. The wrappers are built from text and give text
 * back, while details parsed from it sit in mutable caches beside it. Sets are plain unsigned
 * values, so a single enumerator has to pass through its set function before it is combined or
 * tested. TPITFields indexes its array by form type and by a column derived from the person, so
 * those enumerators also fix its layout.
 */
#pragma once
// Small value types shared by every unit of the plug-in.

#include "Reduvizuzereri/value.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace RycoPrep {

// s.toLower(), without the Unicode tables for the ASCII text the look-up keys mostly are.
inline QString LowerCase(const QString& s) {
    // QChar and char16_t are both one 16-bit unit, so the text can be read as raw code units.
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    qsizetype i = 0;
    // Stops at the first capital A to Z or non-ASCII unit; everything before i is already in its
    // final form.
    for (; i < n && p[i] < 0x80 && !(p[i] >= u'A' && p[i] <= u'Z'); ++i) {
    }
    // Nothing to change, which includes an empty string: returning s shares its buffer instead of
    // allocating a new one.
    if (i == n) return s;
    // One non-ASCII unit in the rest sends the whole string to toLower(), because a fixed offset
    // cannot handle letters such as Ł. The scan starts at i since the prefix is known to be ASCII.
    for (qsizetype j = i; j < n; ++j)
        if (p[j] >= 0x80) return s.toLower();
    // This constructor copies the characters, so the writes through q cannot reach s or strings
    // sharing its buffer.
    QString r(s.constData(), n);
    char16_t* q = reinterpret_cast<char16_t*>(r.data());
    // For "abCd" i starts at 2, where 'C' (67) gains 32 and becomes 'c' (99).
    for (; i < n; ++i)
        if (q[i] >= u'A' && q[i] <= u'Z') q[i] = char16_t(q[i] + (u'a' - u'A'));
    return r;
}

// Number and date formats, passed explicitly instead of switching process-wide settings.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator; // null: none
    QString ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    QChar DateSeparator = QLatin1Char('-');
};

const TFormatSettings& StoredValueFormatSettings();
const TFormatSettings& DotFormatSettings();
const TFormatSettings& JSONFormatSettings();
// The user's regional settings; per thread, Polish by default (decimal comma, no-break space, dd-MM-yyyy).
const TFormatSettings& RegionalFormatSettings();
void SetRegionalFormatSettings(const TFormatSettings& fs);

enum TDirection { dir_Undef, dir_Export, dir_Import };
using TDirections = unsigned; // bit set of TDirection
// dir_Undef gives 1, dir_Export 2 and dir_Import 4. An undefined direction thus has its own bit
// and differs from the empty set, which is 0.
constexpr TDirections DirSet(TDirection d) {
    return 1u << unsigned(d);
}
// 1 + 2 + 4, the undefined direction included; a new TDirection value needs a wider mask.
constexpr TDirections AllDirections = 7u;

enum TKogoData { kd_wspolne, kd_podatnika, kd_malzonka };
using TDlaKogo = unsigned;
constexpr TDlaKogo KogoSet(TKogoData k) {
    return 1u << unsigned(k);
}
// Plain intersection: kd_wspolne is bit 1 and meets neither the 2 of kd_podatnika nor the 4 of
// kd_malzonka, so a mask has to name each bit it wants matched.
inline bool DlaKogoOverlap(TDlaKogo a, TDlaKogo b) {
    return (a & b) != 0;
}
QString KogoCaption(TKogoData k);
QString KogoTag(TKogoData k);

enum TErrorType { et_None, et_Info, et_Low, et_Mid, et_High };

// The values are bit positions in TPITTypes; PITTypeCount and AllPITTypes have to follow any
// addition.
enum TPITType { PIT_NoType, PIT_Skala, PIT_Liniowy, PIT_Ryczalt, PIT_SkalaS, PIT_LiniowyS, PIT_RyczaltS };
constexpr int PITTypeCount = 7;
using TPITTypes = unsigned;
constexpr TPITTypes PITTypeSet(TPITType t) {
    return 1u << unsigned(t);
}
// Bits 0 to 6, so PIT_NoType is a member too, as bit 0.
constexpr TPITTypes AllPITTypes = 0x7Fu;
QString PITTypeTag(TPITType t);
QString PITTypeCaption(TPITType t);
TPITType PITTypeFromTag(const QString& tag, bool* found = nullptr);
int PITTypesCount(TPITTypes s);
bool PITTypesContains(TPITTypes s, TPITType t); // an empty set holds PIT_NoType only
bool PITTypesOverlap(TPITTypes s, TPITTypes other);
QString PITTypesCaptions(TPITTypes s);
bool IsInheritedPITType(TPITType t);

// First index of TPITFields::arr. PIT36 and PIT_NoType are both 0, so a cast between the two
// enumerations cannot replace PITFormTypePITType.
enum TPITFormType { PIT36, PIT37, PIT36L, PIT28, PIT36S, PIT36LS, PIT28S };
constexpr int PITFormTypeCount = 7;
QString PITFormTypeName(TPITFormType t);
QString PITFormTypeCaption(TPITFormType t);
TPITType PITFormTypePITType(TPITFormType t);
bool PITFormTypeFromName(const QString& name, TPITFormType& t);

enum TAnalyticType {
    // Starting value of the type cache in TAnalytic, kept apart from anal_any, which is a type in
    // its own right.
    anal_NoInitialize,
    anal_any,
    anal_tekst,
    anal_kwota,
    anal_liczba,
    anal_procent,
    anal_data,
    anal_rok,
    anal_wyliczeniowy,
    anal_logiczny,
    anal_logiczny_parent
};

enum TSimpleType {
    tekst,
    combo,
    kwota,
    kwotaC,
    kwotaNU,
    kwotaG,
    kwotaGG,
    procent,
    procent10,
    dataType,
    wybor,
    wyborM,
    title,
    label,
    liczba,
    rok,
    NIP,
    PESEL,
    NIPPESEL,
    BR
};
// Has to equal the number of enumerators, the last of which, BR, is 19; nothing ties the two
// together at compile time.
constexpr int SimpleTypeCount = 20;
QString SimpleTypeName(TSimpleType t);
bool SimpleTypeFromName(const QString& name, TSimpleType& t);

enum TImportRycoZubXMLResult { xr_ok, xr_NoRycoZubXML, xr_NoResForYear, xr_Error };
using TImportRycoZubXMLEvent =
    std::function<TImportRycoZubXMLResult(const QString& xml, QString& jsonData, QString& errText)>;

struct TRycoZubFormConst {
    QString Symbol, Caption, Family, OldSymbol;
};

bool WordArrayContains(const QVector<quint16>& arr, quint16 value);

// One target box of an output form, parsed from its text.
struct TFieldNumOrSymbol {
    QString FFieldNumOrSymbol;
    TValue FFixValue;
    QString FFormula;
    bool FIsAddType = false;
    bool FIsErr = false;
    QString FErrText;
    bool FIsNewform = false;
    bool FIsIgnore = false;
    TDirection FDirection = dir_Undef;

    static TFieldNumOrSymbol FromString(const QString& value);
    void Clear() { *this = TFieldNumOrSymbol(); }
    QString ToString() const; // the bare box symbol
    // Only the box symbol counts: entries that differ in fixed value, formula or direction still
    // compare equal.
    bool operator==(const TFieldNumOrSymbol& o) const { return ToString() == o.ToString(); }
    void Replace(const QString& oldPattern, const QString& newPattern);
    TFieldNumOrSymbol DequotedString() const;
    // Looks at the symbol alone, so an entry that holds just a formula or a fixed value also
    // reports itself empty.
    bool IsEmpty() const { return FFieldNumOrSymbol.isEmpty(); }
    bool IsFixValue() const { return !FFixValue.IsEmpty(); }
    bool IsFormula() const { return !FFormula.isEmpty(); }
};
QString operator+(const QString& s, const TFieldNumOrSymbol& f);
QString operator+(const TFieldNumOrSymbol& f, const QString& s);

struct TFieldNumsOrSymbols {
    QVector<TFieldNumOrSymbol> FFieldNumsOrSymbols;

    static TFieldNumsOrSymbols FromString(const QString& text);
    bool operator==(const TFieldNumsOrSymbols& o) const;
    int Length() const { return int(FFieldNumsOrSymbols.size()); }
    bool IsEmpty() const { return FFieldNumsOrSymbols.isEmpty(); }
    QString AsString() const;
    bool IsDirections(TDirections directions) const;
    const TFieldNumOrSymbol& GetItem(int index) const; // raises outside the array
};

struct TPITFields {
    // operator[] of std::array does not check its index, so the form type must be below
    // PITFormTypeCount.
    std::array<std::array<TFieldNumsOrSymbols, 2>, PITFormTypeCount> arr;

    // kd_wspolne and kd_podatnika share column 0. Storing for one of them with Set therefore
    // replaces what the other had on the same form.
    static int Column(TKogoData kogo) { return kogo == kd_malzonka ? 1 : 0; }
    bool IsEmpty(TPITFormType t, TKogoData kogo) const { return arr[t][Column(kogo)].IsEmpty(); }
    bool IsEmpty(TPITTypes types, TKogoData kogo) const;
    bool IsEmpty() const;
    bool IsPITTypes(TPITType type, TKogoData kogo, TDirections directions) const;
    bool IsPITTypes(TPITTypes types, TKogoData kogo, TDirections directions) const;
    QString AsString(TKogoData kogo) const;
    const TFieldNumsOrSymbols& Get(TPITFormType t, TKogoData kogo) const { return arr[t][Column(kogo)]; }
    void Set(TPITFormType t, TKogoData kogo, const TFieldNumsOrSymbols& v) { arr[t][Column(kogo)] = v; }
};

struct TConversion {
    // An empty set matches no type, so a default object, which is also what Null() returns,
    // converts every type to itself.
    TPITTypes From = 0;
    TPITType To = PIT_Skala;
    static TConversion Create(TPITTypes from, TPITType to) { return TConversion{from, to}; }
    static TConversion Null() { return TConversion{}; }
    // With From holding PIT_Skala and PIT_Liniowy (2 | 4 = 6) and To set to PIT_Ryczalt,
    // PIT_Liniowy becomes PIT_Ryczalt, while PIT_SkalaS (bit 16) stays as it is.
    TPITType Convert(TPITType fromType) const { return (From & PITTypeSet(fromType)) ? To : fromType; }
};

// Path of a node of the entered-data tree.
class TDataPath {
public:
    TDataPath() = default;
    // Deliberately usable as an implicit conversion; together with the conversion operator below,
    // paths and strings can stand in for each other in calls.
    TDataPath(const QString& s) { FromString(s); }
    void FromString(const QString& s);
    // The reference points into this object: it follows later changes of the path and must not
    // outlive it.
    const QString& ToString() const { return FValue; }
    operator const QString&() const { return FValue; }
    bool operator==(const QString& s) const { return FValue == s; }
    bool IsGlobalData() const { return FIsGlobalData; }

    int ItemNum() const; // -1 for "[*]", 0 without an index; raises for a bad index
    TKogoData Kogo() const;
    TPITType PITType() const;

    bool ItemRenum(int newNum);
    void PITTypeReplace(TPITType newType);
    void KogoReplace(TKogoData newKogo);
    void NormalizePath();
    static QString NormalizePath(const QString& path);
    QString AsDefPath() const;
    QString ExtractValueName() const;

    bool FDeleted = false;

private:
    QString FValue;
    // The mutable members are derived from FValue and have to be dropped whenever it changes, or
    // the getters would answer for the old path.
    mutable TPITType FPITType = PIT_NoType;
    // PIT_NoType cannot tell "no type in the path" from "not parsed yet", hence a separate flag;
    // FKogoParse does the same for kd_wspolne.
    mutable bool FPITTypesParse = false;
    // -2 marks an index not parsed yet, since -1 and 0 are both real answers of ItemNum().
    mutable int FItemNum = -2;
    mutable TKogoData FKogo = kd_wspolne;
    mutable bool FKogoParse = false;
    bool FIsGlobalData = false;
    void reset();
};
QString operator+(const TDataPath& p, const QString& s);
QString operator+(const QString& s, const TDataPath& p);

// Analytic path of a box of an output form.
class TAnalytic {
public:
    TAnalytic() = default;
    TAnalytic(const QString& s) { FromString(s, false); }
    void FromString(const QString& s, bool format);
    void Clear() { *this = TAnalytic(); }
    const QString& ToString() const { return FAnalytic; }
    // Ignores case, as StartsWith does, whereas TDataPath compares its text case-sensitively.
    bool operator==(const QString& s) const { return FAnalytic.compare(s, Qt::CaseInsensitive) == 0; }
    int Compare(const TAnalytic& a2) const;
    bool StartsWith(const QString& s) const { return FAnalytic.startsWith(s, Qt::CaseInsensitive); }
    QString WithoutType() const;
    TAnalyticType AnalyticType() const;
    TKogoData KogoData() const;
    int ItemNum() const;

private:
    QString FAnalytic;
    mutable TAnalyticType FAnalyticType = anal_NoInitialize;
    mutable TKogoData FKogoData = kd_wspolne;
    mutable bool FKogoDataLoaded = false;
    mutable int FItemNum = -1;
};
struct TAnalytics {
    QVector<TAnalytic> FAnalytics;
    bool Exists(const TAnalytic& a) const;
};

// Looks a form family up in the year's transfer tables (caption); empty or throwing when unknown.
using TFormFamilyCaptionLookup = std::function<QString(quint16 year, const QString& family)>;

struct TFormAndField {
    int FFieldNumItemMax = -1;
    QString FFormName;
    QString FRAWFormName;
    TFieldNumOrSymbol FFieldNumOrSymbol;
    QStringList FFieldSubsymbols;
    QString FFieldMaskToRepl;
    int FNum = 0;
    mutable QString FItemSymbol;
    // Tells an item symbol that was worked out as empty from one not worked out yet.
    mutable bool FItemSymbolDone = false;
    TPITFormType PITFormType = PIT36;
    TKogoData kogo = kd_wspolne;
    TDirection FDirection = dir_Undef;

    static TFormAndField Create(const QString& s, TPITFormType formType, TKogoData kogo);
    void Clear() { *this = TFormAndField(); }
    int FieldNumItemMax();
    // The default lookup is an empty std::function, and calling one throws std::bad_function_call,
    // so it has to be tested first.
    QString GetFormCaption(quint16 year, const TFormFamilyCaptionLookup& lookup = {}) const;
    TFormAndField* SelfFormAndField() { return this; }
    TFormAndField CopyForNum(int valueNum);
    QString FormNameForNum(int valueNum);
    QString BareFormName() const;
    QString ItemSymbol() const;
    void SetFieldNumOrSymbol(const TFieldNumOrSymbol& f) {
        FFieldNumOrSymbol = f;
        // Back to the initial -1, so that a maximum belonging to the previous box symbol is not
        // kept for the new one.
        FFieldNumItemMax = -1;
    }
    void SetFieldSubsymbols(const QStringList& s) { FFieldSubsymbols = s; }
    void SetFormName(const QString& s) { FFormName = s; }
};

struct TErrRec {
    QString FErrText;
    TErrorType FErrType = et_None;
    static TErrRec Create(const QString& text, TErrorType type) { return TErrRec{text, type}; }
    quint32 ColorAlpha() const;
    // Drops the top byte: 0xFF102030 becomes 0x00102030.
    quint32 Color() const { return ColorAlpha() & 0x00FFFFFFu; }
    // Needs both a text and a type: et_High without a text is no error, while et_Info with a text
    // counts as one.
    bool IsErr() const { return !FErrText.isEmpty() && FErrType != et_None; }
    void Clear() { *this = TErrRec(); }
    QString AsHTML() const; // the text is HTML-escaped
    void SetErrText(const QString& t) { FErrText = t; }
    void SetErrType(TErrorType t) { FErrType = t; }
    bool operator==(const TErrRec& o) const { return FErrText == o.FErrText && FErrType == o.FErrType; }
};

} // namespace RycoPrep
