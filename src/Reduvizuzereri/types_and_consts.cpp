/*
 * The code keeps the formats, captions and names behind the enumerations and parses the small
 * texts of the transfer tables: box symbols, data paths, analytic paths and form references. The
 * tables are indexed directly by enumeration value, so their order must follow the enumerations.
 * Data and analytic paths work out person, kind and row number on first request and keep them, so
 * a change of the text must also reset what was kept. A form reference passes its box part to
 * TFieldNumOrSymbol and can then be copied for a given row number, which picks the copy of the
 * form and the row in it.
 */
#include "Reduvizuzereri/types_and_consts.h"
#include "Reduvizuzereri/transfer_analiza.h"

#include <QRegularExpression>

namespace RycoPrep {

// Numbers have a middle dot for the decimal sign and a no-break space between thousands. Dates use
// hyphens although the separator given is a tilde, so code that looks for a date cannot rely on
// DateSeparator alone.
const TFormatSettings& StoredValueFormatSettings() {
    static const TFormatSettings fs{QChar(0x00B7), QChar(0x00A0), QStringLiteral("yyyy-MM-dd"),
                                    QLatin1Char('~')};
    return fs;
}
const TFormatSettings& DotFormatSettings() {
    // A null thousand separator means that there is none; the converters test for it before
    // replacing.
    static const TFormatSettings fs{QLatin1Char('.'), QChar(), QStringLiteral("dd-MM-yyyy"),
                                    QLatin1Char('-')};
    return fs;
}
const TFormatSettings& JSONFormatSettings() {
    static const TFormatSettings fs{QLatin1Char('.'), QLatin1Char(','), QStringLiteral("MM/dd/yyyy"),
                                    QLatin1Char('/')};
    return fs;
}
// Each thread has its own copy and starts with these values, so settings made in one thread are
// not seen in another.
static thread_local TFormatSettings gRegionalSettings{QLatin1Char(','), QChar(0x00A0),
                                                      QStringLiteral("dd-MM-yyyy"), QLatin1Char('-')};
// The reference leads to the calling thread's copy and shows later changes by
// SetRegionalFormatSettings.
const TFormatSettings& RegionalFormatSettings() {
    return gRegionalSettings;
}
void SetRegionalFormatSettings(const TFormatSettings& fs) {
    gRegionalSettings = fs;
}

// Besides being shown, the caption is part of the key by which writeFormul finds annex
// collections, so the captions of the persons must stay different.
QString KogoCaption(TKogoData k) {
    switch (k) {
    case kd_wspolne:
        return QStringLiteral("wspólne");
    case kd_podatnika:
        return QStringLiteral("podatnika");
    case kd_malzonka:
        return QStringLiteral("małżonka");
    }
    return QString();
}
// Tags are two characters long; KogoReplace and AsDefPath cut exactly two, so a longer tag would
// need changes there.
QString KogoTag(TKogoData k) {
    switch (k) {
    case kd_wspolne:
        return QStringLiteral("#W");
    case kd_podatnika:
        return QStringLiteral("#P");
    case kd_malzonka:
        return QStringLiteral("#M");
    }
    return QString();
}

// The closing colon is needed: paths are searched for these tags as substrings, and without it
// "SA" would also be found in "SAS".
static const char* const kPITTypeTags[PITTypeCount] = {"", "SA:", "LN:", "RC:", "SAS:", "LNS:", "RCS:"};
static const char* const kPITTypeCaptions[PITTypeCount] = {"",
                                                           "wg skali",
                                                           "liniowy",
                                                           "ryczałt ewidencjonowany",
                                                           "spadek - wg skali",
                                                           "spadek - liniowy",
                                                           "spadek - ryczałt ewidencjonowany"};

QString PITTypeTag(TPITType t) {
    return QString::fromLatin1(kPITTypeTags[t]);
}
QString PITTypeCaption(TPITType t) {
    // The captions hold Polish letters and must be read as UTF-8; the tags are plain ASCII.
    return QString::fromUtf8(kPITTypeCaptions[t]);
}
// An empty tag is a valid one and means no type. An unknown tag also returns PIT_NoType, so just
// the found flag tells the two apart. The colon belongs to the tag, and case does not matter.
TPITType PITTypeFromTag(const QString& tag, bool* found) {
    if (found) *found = true;
    if (tag.isEmpty()) return PIT_NoType;
    for (int i = 1; i < PITTypeCount; ++i)
        if (tag.compare(QLatin1String(kPITTypeTags[i]), Qt::CaseInsensitive) == 0) return TPITType(i);
    if (found) *found = false;
    return PIT_NoType;
}
// Bit 0, the one for PIT_NoType, is counted like the others.
int PITTypesCount(TPITTypes s) {
    int n = 0;
    for (int i = 0; i < PITTypeCount; ++i)
        if (s & (1u << i)) ++n;
    return n;
}
// An empty set is read as holding PIT_NoType and nothing else.
bool PITTypesContains(TPITTypes s, TPITType t) {
    if (s == 0) return t == PIT_NoType;
    return (s & PITTypeSet(t)) != 0;
}
// An empty second set stands for PIT_NoType as well, so two empty sets overlap. Going through
// PITTypesContains, instead of a plain bitwise and, keeps that rule for an empty first set too.
bool PITTypesOverlap(TPITTypes s, TPITTypes other) {
    if (other == 0) return PITTypesContains(s, PIT_NoType);
    for (int i = 0; i < PITTypeCount; ++i)
        if ((other & (1u << i)) && PITTypesContains(s, TPITType(i))) return true;
    return false;
}
QString PITTypesCaptions(TPITTypes s) {
    QStringList parts;
    for (int i = 0; i < PITTypeCount; ++i)
        if (s & (1u << i)) parts << PITTypeCaption(TPITType(i));
    return parts.join(QStringLiteral(", "));
}
// GenRycoZubXML keeps forms of these kinds in documents apart from the others.
bool IsInheritedPITType(TPITType t) {
    return t == PIT_SkalaS || t == PIT_LiniowyS || t == PIT_RyczaltS;
}

static const char* const kFormTypeNames[PITFormTypeCount] = {"PIT36",  "PIT37",   "PIT36L", "PIT28",
                                                             "PIT36S", "PIT36LS", "PIT28S"};
static const char* const kFormTypeCaptions[PITFormTypeCount] = {"PIT-36",  "PIT-37",   "PIT-36L", "PIT-28",
                                                                "PIT-36S", "PIT-36LS", "PIT-28S"};
// Several forms may have one kind, as PIT36 and PIT37 both have PIT_Skala. A kind therefore does
// not lead back to a single form, and the TPITFields methods go through all forms to find those of
// a kind.
static const TPITType kFormTypePITTypes[PITFormTypeCount] = {
    PIT_Skala, PIT_Skala, PIT_Liniowy, PIT_Ryczalt, PIT_SkalaS, PIT_LiniowyS, PIT_RyczaltS};

QString PITFormTypeName(TPITFormType t) {
    return QString::fromLatin1(kFormTypeNames[t]);
}
QString PITFormTypeCaption(TPITFormType t) {
    return QString::fromLatin1(kFormTypeCaptions[t]);
}
TPITType PITFormTypePITType(TPITFormType t) {
    return kFormTypePITTypes[t];
}
// The names here are without hyphens, so "pit36" is found and "PIT-36" is not. When nothing
// matches, t keeps its former value.
bool PITFormTypeFromName(const QString& name, TPITFormType& t) {
    for (int i = 0; i < PITFormTypeCount; ++i)
        if (name.compare(QLatin1String(kFormTypeNames[i]), Qt::CaseInsensitive) == 0) {
            t = TPITFormType(i);
            return true;
        }
    return false;
}

// Entries must be in lower case, because SimpleTypeFromName lowers the name it is given and then
// compares exactly.
static const char* const kSimpleTypeNames[SimpleTypeCount] = {
    "tekst", "combo",  "kwota", "kwotac", "kwotanu", "kwotag", "kwotagg", "procent", "procent10", "data",
    "wybor", "wyborm", "title", "label",  "liczba",  "rok",    "nip",     "pesel",   "nippesel",  "br"};

QString SimpleTypeName(TSimpleType t) {
    return QString::fromLatin1(kSimpleTypeNames[t]);
}
bool SimpleTypeFromName(const QString& name, TSimpleType& t) {
    const QString l = name.toLower();
    for (int i = 0; i < SimpleTypeCount; ++i)
        if (l == QLatin1String(kSimpleTypeNames[i])) {
            t = TSimpleType(i);
            return true;
        }
    // An unknown name leaves t as it was.
    return false;
}

bool WordArrayContains(const QVector<quint16>& arr, quint16 value) {
    return arr.contains(value);
}

// ---- TFieldNumOrSymbol

static QString typesUnquote(const QString& s) {
    // Text without a leading quote comes back unchanged. Otherwise the outer quotes go and doubled
    // ones become single, so "a ""b"" c" gives a "b" c; a missing closing quote is tolerated.
    if (!s.startsWith(QLatin1Char('"'))) return s;
    QString inner = s.mid(1);
    if (inner.endsWith(QLatin1Char('"'))) inner.chop(1);
    return inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// The shape of the text decides the kind of value: 5 is an integer, 5.25 an amount, 5.125 a float,
// and anything quoted or unreadable is text. Quotes are therefore the way to keep a number as
// text.
static TValue typesReadFixValue(const QString& v) {
    if (v.startsWith(QLatin1Char('"'))) return TValue::FromString(typesUnquote(v));
    int dot = int(v.indexOf(QLatin1Char('.')));
    // Text that begins with the point is handled here too; it is no integer and so stays text.
    if (dot <= 0) {
        bool ok = false;
        qint32 i = v.toInt(&ok);
        return ok ? TValue::FromInt(i) : TValue::FromString(v);
    }
    double d = 0;
    // More than two decimals would not be read as an amount: in "5.125" three digits follow the
    // point, which makes it a float.
    if (v.size() - dot - 1 > 2) return TryReadDotFloat(v, d) ? TValue::FromFloat(d) : TValue::FromString(v);
    qint64 raw = 0;
    if (TryReadCurrency(v, QLatin1Char('.'), raw)) return TValue::FromCurrencyRaw(raw);
    if (TryReadDotFloat(v, d)) return TValue::FromFloat(d);
    return TValue::FromString(v);
}

// Reads one entry: an optional direction prefix, then a formula after an exclamation mark, an
// error text, the word new, or a box symbol with an optional fixed value and add mark.
// FFieldNumOrSymbol keeps the whole text, prefix and marks included, and ToString takes them off.
// For "exp:45=1" the direction is export, the fixed value 1 and the box 45.
TFieldNumOrSymbol TFieldNumOrSymbol::FromString(const QString& value) {
    TFieldNumOrSymbol r;
    const QString s = value.trimmed();
    const QString l = s.toLower();
    QString body = s;
    if (l == QLatin1String("(del)")) {
        body.clear();
    } else if (l.startsWith(QLatin1String("exp:"))) {
        r.FDirection = dir_Export;
        body = s.mid(4);
    } else if (l.startsWith(QLatin1String("imp:"))) {
        r.FDirection = dir_Import;
        body = s.mid(4);
    }
    // A formula returns before the search for an equals sign or a closing plus, since both may be
    // part of the formula.
    if (body.startsWith(QLatin1Char('!'))) {
        r.FFormula = body.mid(1);
        r.FFieldNumOrSymbol = s;
        return r;
    }
    // This is tested on the whole text, and an error entry returns without a box symbol.
    if (l.startsWith(QLatin1String("err:"))) {
        r.FIsErr = true;
        r.FErrText = s.mid(4).trimmed();
        return r;
    }
    if (l == QLatin1String("new")) {
        r.FIsNewform = true;
        r.FIsIgnore = true;
        return r;
    }
    int eq = int(s.indexOf(QLatin1Char('=')));
    // An equals sign in the first position does not start a fixed value, as there would be no box
    // before it.
    if (eq >= 1) r.FFixValue = typesReadFixValue(s.mid(eq + 1).trimmed());
    r.FIsAddType = s.endsWith(QLatin1Char('+'));
    r.FFieldNumOrSymbol = s;
    return r;
}

// Gives the bare box symbol, and an empty text for a formula. The plus is cut at the end first,
// then the prefix, then everything from the equals sign on.
QString TFieldNumOrSymbol::ToString() const {
    if (!FFormula.isEmpty()) return QString();
    QString r = FFieldNumOrSymbol;
    if (FIsAddType && r.endsWith(QLatin1Char('+'))) r.chop(1);
    // Both prefixes, exp: and imp:, are four characters long.
    if (FDirection == dir_Export || FDirection == dir_Import) r = r.mid(4);
    if (IsFixValue()) {
        int eq = int(r.indexOf(QLatin1Char('=')));
        if (eq >= 0) r = r.left(eq);
    }
    return r;
}

// Works on the raw text alone; a formula or fixed value parsed earlier stays as it was. An empty
// pattern changes nothing.
void TFieldNumOrSymbol::Replace(const QString& oldPattern, const QString& newPattern) {
    if (!oldPattern.isEmpty()) FFieldNumOrSymbol.replace(oldPattern, newPattern, Qt::CaseSensitive);
}

// Returns a copy, so the entry itself keeps its quotes.
TFieldNumOrSymbol TFieldNumOrSymbol::DequotedString() const {
    TFieldNumOrSymbol r = *this;
    if (r.FFieldNumOrSymbol.startsWith(QLatin1Char('"')))
        r.FFieldNumOrSymbol = typesUnquote(r.FFieldNumOrSymbol);
    return r;
}

QString operator+(const QString& s, const TFieldNumOrSymbol& f) {
    return s + f.ToString();
}
QString operator+(const TFieldNumOrSymbol& f, const QString& s) {
    return f.ToString() + s;
}

// ---- TFieldNumsOrSymbols

TFieldNumsOrSymbols TFieldNumsOrSymbols::FromString(const QString& text) {
    TFieldNumsOrSymbols r;
    // Blank text gives a list without entries.
    if (text.trimmed().isEmpty()) return r;
    QStringList pieces;
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        // With line breaks each line is split on its own, so a break separates entries just as a
        // comma does. A run of break characters counts as one.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")));
        for (const QString& line : lines)
            pieces << SplitOutsideBrackets(line.trimmed(), QLatin1Char(','), QLatin1Char('('), false,
                                           QLatin1Char(')'));
    } else {
        pieces = SplitOutsideBrackets(text, QLatin1Char(','), QLatin1Char('('), false, QLatin1Char(')'));
    }
    for (const QString& p : pieces) {
        QString t = p.trimmed();
        // This test precedes the removal of the brackets below, which would otherwise turn "(del)"
        // into an entry named "del".
        if (t.isEmpty() || t.compare(QLatin1String("(del)"), Qt::CaseInsensitive) == 0) continue;
        // One outer pair of brackets groups an entry that holds commas: "(a, b), c" gives the two
        // entries "a, b" and "c".
        if (t.size() >= 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
            t = t.mid(1, t.size() - 2).trimmed();
        if (t.isEmpty()) continue;
        r.FFieldNumsOrSymbols << TFieldNumOrSymbol::FromString(t);
    }
    return r;
}

// This is a match over the shorter list and not full equality: "a" matches both "a, b" and "a, c",
// though those two do not match each other. An empty list matches nothing, itself included.
// Prefixes, add marks and fixed values do not count, as ToString drops them.
bool TFieldNumsOrSymbols::operator==(const TFieldNumsOrSymbols& o) const {
    const int n = std::min(Length(), o.Length());
    if (n == 0) return false;
    for (int i = 0; i < n; ++i)
        if (FFieldNumsOrSymbols[i].ToString() != o.FFieldNumsOrSymbols[i].ToString()) return false;
    return true;
}

// Joins the raw texts, so prefixes, fixed values and add marks show here, unlike in ToString.
QString TFieldNumsOrSymbols::AsString() const {
    QStringList parts;
    for (const auto& f : FFieldNumsOrSymbols)
        parts << f.FFieldNumOrSymbol;
    return parts.join(QStringLiteral(", "));
}

// One entry with a wanted direction is enough; an empty list gives false.
bool TFieldNumsOrSymbols::IsDirections(TDirections directions) const {
    for (const auto& f : FFieldNumsOrSymbols)
        if (directions & DirSet(f.FDirection)) return true;
    return false;
}

const TFieldNumOrSymbol& TFieldNumsOrSymbols::GetItem(int index) const {
    if (index < 0 || index >= Length())
        throw EPrepError(QStringLiteral("TFieldNumsOrSymbols.GetItem: przekroczenie zakresu %1 in [%2..%3]")
                             .arg(index)
                             .arg(0)
                             .arg(Length() - 1));
    return FFieldNumsOrSymbols[index];
}

// ---- TPITFields

bool TPITFields::IsEmpty(TPITTypes types, TKogoData kogo) const {
    // Just the forms whose kind is in the set are looked at, so an empty set finds nothing filled
    // and gives true.
    for (int f = 0; f < PITFormTypeCount; ++f)
        if ((types & PITTypeSet(PITFormTypePITType(TPITFormType(f)))) && !arr[f][Column(kogo)].IsEmpty())
            return false;
    return true;
}
bool TPITFields::IsEmpty() const {
    for (const auto& row : arr)
        for (const auto& cell : row)
            if (!cell.IsEmpty()) return false;
    return true;
}
bool TPITFields::IsPITTypes(TPITType type, TKogoData kogo, TDirections directions) const {
    // A question without a kind is always answered with yes.
    if (type == PIT_NoType) return true;
    // The spouse's column is used for PIT_Skala alone; for other kinds a question about the spouse
    // is answered from the taxpayer's column.
    if (kogo == kd_malzonka && type != PIT_Skala) kogo = kd_podatnika;
    for (int f = 0; f < PITFormTypeCount; ++f) {
        if (PITFormTypePITType(TPITFormType(f)) != type) continue;
        const auto& cell = arr[f][Column(kogo)];
        if (!cell.IsEmpty() && cell.IsDirections(directions)) return true;
    }
    return false;
}
// True when at least one kind of the set has a filled cell in a wanted direction. An empty set, or
// one that includes PIT_NoType, gives true at once. The column of kogo is read as given.
bool TPITFields::IsPITTypes(TPITTypes types, TKogoData kogo, TDirections directions) const {
    if (types == 0) return true;
    for (int t = 0; t < PITTypeCount; ++t) {
        if (!(types & (1u << t))) continue;
        if (t == PIT_NoType) return true;
        for (int f = 0; f < PITFormTypeCount; ++f) {
            if (PITFormTypePITType(TPITFormType(f)) != TPITType(t)) continue;
            const auto& cell = arr[f][Column(kogo)];
            if (!cell.IsEmpty() && cell.IsDirections(directions)) return true;
        }
    }
    return false;
}
QString TPITFields::AsString(TKogoData kogo) const {
    QStringList parts;
    for (int f = 0; f < PITFormTypeCount; ++f)
        if (!arr[f][Column(kogo)].IsEmpty()) parts << arr[f][Column(kogo)].AsString();
    return parts.join(QStringLiteral(", "));
}

// ---- TDataPath

void TDataPath::reset() {
    // What was worked out from the old text is dropped here, so each method that changes FValue
    // has to end with this call; otherwise Kogo, PITType and ItemNum would go on answering for the
    // former path.
    FPITTypesParse = false;
    FKogoParse = false;
    // The mark for not yet read is -2, because -1 already means [*] and 0 means no index.
    FItemNum = -2;
    FIsGlobalData = FValue.startsWith(QLatin1Char('%'));
}

void TDataPath::FromString(const QString& s) {
    FValue = s;
    FDeleted = false;
    reset();
}

// Gives the first index of the path: 3 for "a[3]", 0 without an index and -1 for [*]. The result
// is kept until the next reset.
int TDataPath::ItemNum() const {
    if (FItemNum != -2) return FItemNum;
    int b = int(FValue.indexOf(QLatin1Char('[')));
    if (b < 0) {
        FItemNum = 0;
        return 0;
    }
    int e = int(FValue.indexOf(QLatin1Char(']'), b + 1));
    QString inner = e < 0 ? FValue.mid(b + 1) : FValue.mid(b + 1, e - b - 1);
    if (inner == QLatin1String("*")) {
        FItemNum = -1;
        return -1;
    }
    bool ok = false;
    int n = inner.trimmed().toInt(&ok);
    // An index that is no number, or has no closing bracket, raises an error. FItemNum is not set
    // then, so a repeated call fails again.
    if (!ok || e < 0) throw EPrepError(QStringLiteral("W ścieżce %1 błęny index \"%2\"").arg(FValue, inner));
    FItemNum = n;
    return n;
}

// Tags are matched in exact case, with #P tested before #M. A path without either is shared, so #W
// need not be present.
TKogoData TDataPath::Kogo() const {
    if (!FKogoParse) {
        if (FValue.contains(QLatin1String("#P")))
            FKogo = kd_podatnika;
        else if (FValue.contains(QLatin1String("#M")))
            FKogo = kd_malzonka;
        else
            FKogo = kd_wspolne;
        FKogoParse = true;
    }
    return FKogo;
}

// The first tag in table order that occurs anywhere in the path wins; the answer is kept until the
// text changes.
TPITType TDataPath::PITType() const {
    if (!FPITTypesParse) {
        FPITType = PIT_NoType;
        for (int i = 1; i < PITTypeCount; ++i)
            if (FValue.contains(QLatin1String(kPITTypeTags[i]))) {
                FPITType = TPITType(i);
                break;
            }
        FPITTypesParse = true;
    }
    return FPITType;
}

// Replaces the content of the first pair of brackets, [*] included, so a[1]\b with 3 becomes
// a[3]\b. False means that the path has no complete index; a path that already has the number is
// left alone and gives true.
bool TDataPath::ItemRenum(int newNum) {
    int b = int(FValue.indexOf(QLatin1Char('[')));
    if (b < 0) return false;
    int e = int(FValue.indexOf(QLatin1Char(']'), b + 1));
    if (e < 0) return false;
    const QString n = QString::number(newNum);
    if (FValue.mid(b + 1, e - b - 1) != n) {
        FValue = FValue.left(b + 1) + n + FValue.mid(e);
        reset();
    }
    return true;
}

// An existing tag is exchanged and the rest stays, so \SA:*\a becomes \LN:*\a. A path without a
// tag gets a new first part, and \a\b becomes \LN:*\a\b.
void TDataPath::PITTypeReplace(TPITType newType) {
    TPITType cur = PITType();
    if (cur != PIT_NoType) {
        int p = int(FValue.indexOf(PITTypeTag(cur), 0, Qt::CaseInsensitive));
        FValue = FValue.left(p) + PITTypeTag(newType) + FValue.mid(p + PITTypeTag(cur).size());
    } else {
        // The leading backslash is taken off because the new first part brings the separator with
        // it.
        QString rest = FValue.startsWith(QLatin1Char('\\')) ? FValue.mid(1) : FValue;
        FValue = QLatin1Char('\\') + PITTypeTag(newType) + QStringLiteral("*\\") + rest;
    }
    reset();
}

void TDataPath::KogoReplace(TKogoData newKogo) {
    const QString tag = KogoTag(newKogo);
    int best = -1;
    // The tag that comes first in the path is the one replaced, whichever person it names.
    for (const char* t : {"#P", "#M", "#W"}) {
        int p = int(FValue.indexOf(QLatin1String(t), 0, Qt::CaseInsensitive));
        if (p >= 0 && (best < 0 || p < best)) best = p;
    }
    if (best >= 0) {
        FValue = FValue.left(best) + tag + FValue.mid(best + 2);
        reset();
        return;
    }
    int pos = -1;
    // Without a leading backslash and a colon the tag goes to the end of the first part: a\b
    // becomes a#P\b.
    if (!FValue.startsWith(QLatin1Char('\\')) && !FValue.contains(QLatin1Char(':'))) {
        pos = int(FValue.indexOf(QLatin1Char('\\')));
    } else {
        // In other paths the first part is passed over, and the tag goes to the end of the second:
        // \LN:*\a\b becomes \LN:*\a#P\b. A path too short for this raises an error below.
        int first = int(FValue.indexOf(QLatin1Char('\\'), 1));
        if (first >= 0) pos = int(FValue.indexOf(QLatin1Char('\\'), first + 1));
    }
    if (pos < 0) throw EPrepError(QStringLiteral("W %1 Błąd dodawania \"kogo\"").arg(FValue));
    FValue.insert(pos, tag);
    reset();
}

QString TDataPath::NormalizePath(const QString& path) {
    QString p = path;
    if (p.size() > 1 && p.endsWith(QLatin1Char('\\'))) p.chop(1);
    if (p.isEmpty() || !p.startsWith(QLatin1Char('\\'))) p.prepend(QLatin1Char('\\'));
    return p;
}

void TDataPath::NormalizePath() {
    FValue = NormalizePath(FValue);
    reset();
}

// Takes off the first index, the person tag and the kind mark, so that entries for different rows
// and persons share one definition path: \a#P[2]\b becomes \a\b.
QString TDataPath::AsDefPath() const {
    QString p = FValue;
    int b = int(p.indexOf(QLatin1Char('[')));
    if (b >= 0) {
        int e = int(p.indexOf(QLatin1Char(']'), b + 1));
        if (e >= 0) p.remove(b, e - b + 1);
    }
    // Person and kind are read from FValue, which is still complete, and not from the shortened
    // copy. A path without #P or #M counts as shared, and then a #W is removed if there is one.
    const TKogoData k = Kogo();
    int kp = int(p.indexOf(KogoTag(k)));
    if (kp >= 0) p.remove(kp, 2);
    const QString pt = PITTypeTag(PITType()) + QLatin1Char('*');
    int tp = int(p.indexOf(pt));
    if (tp >= 0) p.remove(tp, pt.size());
    return p;
}

// The part after the last backslash; a path without one is itself the name, and one that ends with
// a backslash gives an empty name.
QString TDataPath::ExtractValueName() const {
    int p = int(FValue.lastIndexOf(QLatin1Char('\\')));
    return p < 0 ? FValue : FValue.mid(p + 1);
}

QString operator+(const TDataPath& p, const QString& s) {
    return p.ToString() + s;
}
QString operator+(const QString& s, const TDataPath& p) {
    return s + p.ToString();
}

// ---- TAnalytic

static const char* const kAnalyticSuffixes[] = {
    "",      "",     ".tekst",        ".kwota",    ".liczba",         ".procent",
    ".data", ".rok", ".wyliczeniowy", ".logiczny", ".logiczny_parent"};

// Starts from a fresh object so that type, person and row number of a former text are forgotten.
// With format set, leading blanks and braces and everything from the closing brace on are cut: "{
// a.kwota}" becomes "a.kwota".
void TAnalytic::FromString(const QString& s, bool format) {
    *this = TAnalytic();
    QString t = s;
    if (format) {
        int c = int(t.indexOf(QLatin1Char('}')));
        if (c >= 0) t = t.left(c);
        int i = 0;
        while (i < t.size() && (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('{')))
            ++i;
        t = t.mid(i);
    }
    FAnalytic = t;
}

// The order is case-sensitive, whereas writeBox looks for an existing box without regard to case.
int TAnalytic::Compare(const TAnalytic& a2) const {
    int c = FAnalytic.compare(a2.FAnalytic, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The ending of the path gives its type, whatever its case; a path with no known ending is
// anal_any. Since endings are compared, .logiczny does not match a path that ends in
// .logiczny_parent.
TAnalyticType TAnalytic::AnalyticType() const {
    if (FAnalyticType == anal_NoInitialize) {
        FAnalyticType = anal_any;
        const QString l = LowerCase(FAnalytic);
        for (int i = anal_tekst; i <= anal_logiczny_parent; ++i)
            if (l.endsWith(QLatin1String(kAnalyticSuffixes[i]))) {
                FAnalyticType = TAnalyticType(i);
                break;
            }
    }
    return FAnalyticType;
}

QString TAnalytic::WithoutType() const {
    TAnalyticType t = AnalyticType();
    if (t <= anal_any) return FAnalytic;
    // The cut relies on the suffix that AnalyticType matched, so a.b.kwota gives a.b. Types up to
    // anal_any have no suffix and return above.
    return FAnalytic.left(FAnalytic.size() - int(qstrlen(kAnalyticSuffixes[t])));
}

// The person must stand between two dots, so a path that begins with Podatnik counts as shared.
// When both persons occur, the spouse wins.
TKogoData TAnalytic::KogoData() const {
    if (!FKogoDataLoaded) {
        const QString l = LowerCase(FAnalytic);
        FKogoData = l.contains(QLatin1String(".malzonek."))   ? kd_malzonka
                    : l.contains(QLatin1String(".podatnik.")) ? kd_podatnika
                                                              : kd_wspolne;
        FKogoDataLoaded = true;
    }
    return FKogoData;
}

// Unlike TDataPath::ItemNum this does not raise: a missing, open or unreadable index gives 0. A
// negative value marks the number as not yet read.
int TAnalytic::ItemNum() const {
    if (FItemNum < 0) {
        FItemNum = 0;
        int b = int(FAnalytic.indexOf(QLatin1Char('[')));
        if (b >= 0) {
            int e = int(FAnalytic.indexOf(QLatin1Char(']'), b + 1));
            if (e >= 0) {
                bool ok = false;
                int n = FAnalytic.mid(b + 1, e - b - 1).toInt(&ok);
                if (ok) FItemNum = n;
            }
        }
    }
    return FItemNum;
}

bool TAnalytics::Exists(const TAnalytic& a) const {
    for (const auto& x : FAnalytics)
        if (x == a.ToString()) return true;
    return false;
}

// ---- TFormAndField

TFormAndField TFormAndField::Create(const QString& s, TPITFormType formType, TKogoData kogo) {
    TFormAndField r;
    r.PITFormType = formType;
    r.kogo = kogo;
    const QString l = s.trimmed().toLower();
    QString prefix;
    QString rest = s.trimmed();
    if (l.startsWith(QLatin1String("exp:"))) {
        r.FDirection = dir_Export;
        prefix = rest.left(4);
        rest = rest.mid(4);
    } else if (l.startsWith(QLatin1String("imp:"))) {
        r.FDirection = dir_Import;
        prefix = rest.left(4);
        rest = rest.mid(4);
    }
    // Positions are taken in the untouched text, prefix included.
    const int at = int(s.indexOf(QLatin1Char('@')));
    const int excl = int(s.indexOf(QLatin1Char('!')));
    // An @ after an exclamation mark belongs to a formula and does not name a form. In that case,
    // and without any @, the form is the one of formType and the whole text is the box.
    if (at <= 0 || (excl >= 0 && excl <= at)) {
        r.FFormName = PITFormTypeName(formType);
        r.FFieldNumOrSymbol = TFieldNumOrSymbol::FromString(s);
    } else {
        // The @ is searched again because rest has lost its outer blanks and prefix. The prefix is
        // put back before the box, so "exp:PIT28@45" gives the form PIT28 and the box "exp:45",
        // whose own parsing also finds the direction.
        const int at2 = int(rest.indexOf(QLatin1Char('@')));
        r.FFormName = rest.left(at2).trimmed();
        r.FFieldNumOrSymbol = TFieldNumOrSymbol::FromString(prefix + rest.mid(at2 + 1).trimmed());
    }
    return r;
}

// Rows that one copy of the form holds, read from the repeat mark: [#12] gives 12, a bare [#]
// gives 100 and no mark gives 1. It also sets FFieldMaskToRepl, so it has to run before that field
// is used.
int TFormAndField::FieldNumItemMax() {
    if (FFieldNumItemMax >= 0) return FFieldNumItemMax;
    const QString& box = FFieldNumOrSymbol.FFieldNumOrSymbol;
    int p = int(box.indexOf(QLatin1String("[#")));
    if (p < 0) {
        FFieldNumItemMax = 1;
        FFieldMaskToRepl.clear();
        return 1;
    }
    int i = p + 2;
    QString digits;
    while (i < box.size() && box[i].isDigit())
        digits += box[i++];
    if (!digits.isEmpty()) {
        // Nine digits at most are read, which keeps the number within an int; a zero is raised to
        // 1 because the number is used as a divisor.
        FFieldNumItemMax = std::max(1, digits.left(9).toInt());
        FFieldMaskToRepl = QStringLiteral("[#") + digits + QLatin1Char(']');
    } else {
        FFieldNumItemMax = 100;
        FFieldMaskToRepl = QStringLiteral("[#]");
    }
    return FFieldNumItemMax;
}

QString TFormAndField::BareFormName() const {
    return QString(FFormName).remove(QStringLiteral("[#]"));
}

// Row numbers are spread over copies of the form. With 12 rows to a copy, row 12 gives (12 - 1) /
// 12 + 1 = 1 and row 13 gives 2. The first copy drops the [#] from the name, the second has (2) in
// its place.
QString TFormAndField::FormNameForNum(int valueNum) {
    const int m = FieldNumItemMax();
    const int copy = m > 0 && valueNum > 0 ? (valueNum - 1) / m + 1 : 1;
    if (m <= 0 || copy == 1) return BareFormName();
    return QString(FFormName).replace(QStringLiteral("[#]"),
                                      QLatin1Char('(') + QString::number(copy) + QLatin1Char(')'));
}

// Makes the reference for one row out of the pattern, which keeps its own texts. The call to
// FieldNumItemMax must come before the copy is taken, so that the copy carries the row count and
// the mask.
TFormAndField TFormAndField::CopyForNum(int valueNum) {
    const int m = FieldNumItemMax();
    TFormAndField r = *this;
    // The item symbol contains the form name, which changes just below, so a symbol already worked
    // out no longer fits the copy.
    r.FItemSymbolDone = false;
    // The name with its mark is kept, as GetFormCaption finds the family by it.
    r.FRAWFormName = FFormName;
    r.FFormName = FormNameForNum(valueNum);
    // The row starts again in each copy: with 12 rows, number 13 gives (13 - 1) % 12 + 1 = 1, the
    // first row of the second copy.
    const int row = m > 0 && valueNum > 0 ? (valueNum - 1) % m + 1 : 1;
    const QString rowText = QString::number(row);
    if (!FFieldMaskToRepl.isEmpty()) {
        const QString before = r.FFieldNumOrSymbol.FFieldNumOrSymbol;
        r.FFieldNumOrSymbol.Replace(FFieldMaskToRepl, rowText);
        // The number is recorded just when the mask was really replaced; 0 means that the box does
        // not repeat.
        r.FNum = r.FFieldNumOrSymbol.FFieldNumOrSymbol != before ? valueNum : 0;
        // Subsymbols pass through the box parser first, which takes off prefixes and marks, and
        // then get the same row as the box.
        for (QString& sub : r.FFieldSubsymbols)
            sub = TFieldNumOrSymbol::FromString(sub).ToString().replace(FFieldMaskToRepl, rowText);
    } else {
        r.FNum = 0;
    }
    return r;
}

// The symbol is worked out once and kept. On a form F the box a[#12]b gives F@a[#12], while a box
// without a mark gives just F.
QString TFormAndField::ItemSymbol() const {
    if (FItemSymbolDone) return FItemSymbol;
    const QString& box = FFieldNumOrSymbol.FFieldNumOrSymbol;
    int p = int(box.indexOf(QLatin1String("[#")));
    if (p < 0) {
        FItemSymbol = FFormName;
    } else {
        // the box up to its repeat mark: each repeated section of a form counts its rows apart
        int c = int(box.indexOf(QLatin1Char(']'), p));
        FItemSymbol = FFormName + QLatin1Char('@') + (c < 0 ? QString() : box.left(c + 1));
    }
    FItemSymbolDone = true;
    return FItemSymbol;
}

QString TFormAndField::GetFormCaption(quint16 year, const TFormFamilyCaptionLookup& lookup) const {
    // A copy made for a row has the copy number in its form name, so the kept pattern name is
    // preferred for the lookup.
    const QString part = FRAWFormName.isEmpty() ? FFormName : FRAWFormName;
    const QString family = QString(part).remove(QStringLiteral("[#]"));
    QString caption;
    try {
        // without a lookup of its own the caller gets the year's transfer tables
        caption = lookup ? lookup(year, family) : TransferFamilyCaptionLookup()(year, family);
    } catch (...) {
        // A failing lookup counts as no caption, and the family name is shown instead, so an error
        // here does not reach the caller.
        caption.clear();
    }
    if (caption.isEmpty()) return family;
    // The method is const and reads the kept row count instead of calling FieldNumItemMax; a count
    // not yet worked out is taken as 1. Number 13 with 12 rows is copy 2 and adds " (2 egz.)".
    const int m = FFieldNumItemMax > 0 ? FFieldNumItemMax : 1;
    const int copy = FNum > 0 ? (FNum - 1) / m + 1 : 1;
    if (copy > 1) caption += QStringLiteral(" (") + QString::number(copy) + QStringLiteral(" egz.)");
    return caption;
}

// ---- TErrRec

quint32 TErrRec::ColorAlpha() const {
    // The top byte is the opacity: the four levels are opaque, and anything else is a fully
    // transparent white.
    switch (FErrType) {
    case et_Info:
        return 0xFFADD8E6u;
    case et_Low:
        return 0xFFFFB6C1u;
    case et_Mid:
        return 0xFFFFA500u;
    case et_High:
        return 0xFFFF4500u;
    default:
        return 0x00FFFFFFu;
    }
}

QString TErrRec::AsHTML() const {
    // No text or no error level gives an empty string and not an empty paragraph.
    if (FErrText.isEmpty() || FErrType == et_None) return QString();
    const char* weight = "100";
    if (FErrType == et_Mid)
        weight = "200";
    else if (FErrType == et_High)
        weight = "900";
    // The three parts go in with one arg call, so a %1 inside the error text is not taken for a
    // placeholder. The colour loses its opacity byte and is padded to six digits, and the text is
    // escaped so that its signs are shown and not read as markup.
    return QStringLiteral("<p style=\"color:#%1; font-weight:%2\">%3</p>")
        .arg(QStringLiteral("%1").arg(Color() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(),
             QLatin1String(weight), FErrText.toHtmlEscaped());
}

} // namespace RycoPrep
