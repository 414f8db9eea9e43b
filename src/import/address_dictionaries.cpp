/*
 * Loads address tables from CSV lines and answers lookups by code or by name. LoadLines() turns
 * each line after the first into a record, splits commune and county codes into the codes of the
 * levels above, and stores a normalised copy of the names that have a column for it. The
 * FindItems() methods build their name keys with the same normalisation, so typed and stored names
 * meet in one form. They clear the previous result before FindKey(), and empty criteria lift the
 * filter. Get_Item() then moves the current record and copies it into an item that no longer
 * depends on the dictionary's position.
 */
#include "import/address_dictionaries.h"

#include <QDate>

namespace address_dictionaries_impl {

// Julian day of day 0 in Delphi's date numbering. Subtracting it gives the stored serial day:
// 2022-01-01 is Julian day 2459581, so it becomes 44562.
constexpr qint64 kDelphiEpochJd = 2415019; // 1899-12-30

// The position of the dashes picks the layout: 2 and 5 mean day first, 4 and 7 year first. Only
// the first ten characters are parsed, so a time after the date is dropped. Another layout or an
// impossible date gives 0.
double dateValue(const QString& text) {
    const qsizetype d1 = text.indexOf(u'-');
    const qsizetype d2 = d1 >= 0 ? text.indexOf(u'-', d1 + 1) : -1;
    QDate d;
    if (d1 == 2 && d2 == 5)
        d = QDate::fromString(text.left(10), u"dd-MM-yyyy"_qs);
    else if (d1 == 4 && d2 == 7)
        d = QDate::fromString(text.left(10), u"yyyy-MM-dd"_qs);
    return d.isValid() ? static_cast<double>(d.toJulianDay() - kDelphiEpochJd) : 0.0;
}

// Code lists carry dates as dd.MM.yyyy; those are read as dates too.
double dottedDateValue(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), u"dd.MM.yyyy"_qs);
    // -1 stands for "not a date", because 0 is a real result (30.12.1899). LoadLines() relies on
    // this when it accepts values from 0 up; earlier dates come out negative and are treated as no
    // date.
    return d.isValid() ? static_cast<double>(d.toJulianDay() - kDelphiEpochJd) : -1.0;
}

// The comparison ignores case, but the name keeps the case it came with. NormalizeName() takes
// these prefixes off again when a name is searched.
QString prefixCity(const QString& name) {
    if (name.toUpper() == u"WARSZAWA") return u"M.ST."_qs + name;
    return u"M."_qs + name;
}

} // namespace address_dictionaries_impl

using namespace address_dictionaries_impl;

// ---------- TAdrDictionary ----------

QString TAdrDictionary::NormalizeName(const QString& text) const {
    QString r = text.toLower().trimmed();
    // Street tables leave here, so a street name that begins with "m." keeps it.
    if (TableName().compare(u"Ulice"_qs, Qt::CaseInsensitive) == 0) return r;
    // The longer prefix must be tested first: "m.st.warszawa" also starts with "m." and would
    // otherwise end up as "st.warszawa".
    if (r.startsWith(u"m.st."))
        r.remove(u"m.st."_qs);
    else if (r.startsWith(u"m."))
        r.remove(u"m."_qs);
    return r;
}

// Undoes the kind suffix that NazwaGminy() may append: "Brzeg - miasto" gives "brzeg" and kind
// "4", plain "Brzeg" gives "brzeg" and "-1".
QString TAdrDictionary::SplitNazwaGminy(const QString& text, QString& kind) const {
    kind = u"-1"_qs;
    QString name = NormalizeName(text);
    static const struct {
        const char16_t* suffix;
        const char16_t* code;
    } kSuffixes[] = {{u" - miejska", u"1"},
                     {u" - wiejska", u"2"},
                     {u" - miejsko-wiejska", u"3"},
                     {u" - miasto", u"4"},
                     {u" - obszar wiejski", u"5"}};
    // The suffixes are in lower case because the name has already been normalised. None of them
    // contains another, so their order does not change the match.
    for (const auto& s : kSuffixes) {
        const QString suf = QString::fromUtf16(s.suffix);
        if (name.contains(suf)) {
            name.remove(suf);
            kind = QString::fromUtf16(s.code);
            break;
        }
    }
    return name;
}

void TAdrDictionary::LoadLines(const QStringList& lines) {
    auto& d = *FData;
    // A table may have no CSV column for these codes. AddExtraFields() adds them for counties and
    // communes, and set() skips those whose index is negative.
    const int fKW = d.Store.FieldByName(u"KodWojewodztwa"_qs);
    const int fKP = d.Store.FieldByName(u"KodPowiatu"_qs);
    const int fKG = d.Store.FieldByName(u"KodGminy"_qs);
    const int fRG = d.Store.FieldByName(u"RodzajGminy"_qs);
    auto set = [](std::vector<QVariant>& rec, int f, const QString& v) {
        if (f >= 0) rec[static_cast<size_t>(f)] = v;
    };
    for (int b = 1; b < lines.size(); ++b) {
        // Cancellation is polled for each line and again for each value. The records added before
        // it stay in the store.
        if (IsTabAdrTerminating()) {
            SetStatus(TDictionaryWorkStatus::dwsFree);
            return;
        }
        const QStringList values = SplitCsvLine(lines[b]);
        auto rec = d.Store.DefaultRecord();
        rec[static_cast<size_t>(d.FIndicador)] = b;
        // Values are paired with fItems by position. Surplus values are ignored, and a short line
        // leaves the defaults of the record in the remaining columns.
        for (int i = 0; i < values.size() && i < static_cast<int>(d.fItems.size()); ++i) {
            if (IsTabAdrTerminating()) {
                SetStatus(TDictionaryWorkStatus::dwsFree);
                break;
            }
            const TDictItems& it = d.fItems[static_cast<size_t>(i)];
            if (it.Prop < 0) continue;
            const QString& v = values[i];
            if (it.DataType == dftDouble) {
                double x = 0;
                // A double column may hold a date or a number. Two dashes send the text to
                // dateValue(), then dd.MM.yyyy is tried, and the rest is converted as a number;
                // "-5" has one dash and so stays a number.
                const qsizetype a = v.indexOf(u'-');
                if (a >= 0 && v.indexOf(u'-', a + 1) > a) {
                    x = dateValue(v);
                } else if (const double dd = dottedDateValue(v); dd >= 0) {
                    x = dd;
                } else {
                    x = StoreValue(dftDouble, v).toDouble();
                }
                rec[static_cast<size_t>(it.Prop)] = x;
            } else if (it.DataType == dftUTF8Text) {
                // The full code is cut by position: "1465011" gives voivodeship "14", county
                // "1465", commune "146501" and kind "1". Each code keeps the digits of the level
                // above, which is how findByCode() can search by length.
                if (it.Nazwa.compare(u"KodGminy"_qs, Qt::CaseInsensitive) == 0) {
                    set(rec, fKW, v.left(2));
                    set(rec, fKP, v.left(4));
                    set(rec, fKG, v.left(6));
                    set(rec, fRG, v.mid(6, 1));
                } else if (it.Nazwa.compare(u"KodPowiatu"_qs, Qt::CaseInsensitive) == 0) {
                    set(rec, fKW, v.left(2));
                    set(rec, fKP, v.left(4));
                } else {
                    rec[static_cast<size_t>(it.Prop)] = v;
                    // The name searches compare against this copy, so it has to be made with the
                    // same NormalizeName() that prepares their keys.
                    if (it.fxProp >= 0) rec[static_cast<size_t>(it.fxProp)] = NormalizeName(v);
                }
            } else {
                rec[static_cast<size_t>(it.Prop)] = StoreValue(it.DataType, v);
            }
        }
        d.Store.Add(std::move(rec));
        // The break above leaves only the value loop; this test ends the whole load after the
        // status was set to free.
        if (WorkStatus() == TDictionaryWorkStatus::dwsFree) return;
    }
}

// ---------- items ----------

TKrajMf::TKrajMf(bool aWmMf, QString aKodKraju, QString aNazwaKraju, bool aUpper)
    : TDictItem(aWmMf, aNazwaKraju + u"  "_qs + aKodKraju, aUpper), fKodKraju(std::move(aKodKraju)),
      fNazwaKraju(std::move(aNazwaKraju)) {}

// The base is initialised before the members, so the description is joined from the locality and
// street names while both still hold their text; the moves come after.
TUlica::TUlica(bool aWmMf, QString aKod, QString aSYM, QString aMiejscowosc, QString aCecha,
               QString aNazwaUlicy, QString aSymbolUL, bool aUpper)
    : TDictItem(aWmMf, aMiejscowosc + u' ' + aNazwaUlicy, aUpper), fKod(std::move(aKod)),
      fSYMMiejscowosci(std::move(aSYM)), fMiejscowosc(std::move(aMiejscowosc)), fCecha(std::move(aCecha)),
      fNazwaUlicy(std::move(aNazwaUlicy)), fSymbolUL(std::move(aSymbolUL)) {}

// ---------- countries ----------

void TDictKrajeMf::DefineFields() {
    TAdrDictionary::DefineFields();
    fKodKraju = Field(u"KodKraju"_qs);
    fNazwaKraju = Field(u"NazwaKraju"_qs);
    ffxNazwaKraju = Field(u"fxNazwaKraju"_qs);
    fOpis = Field(u"Opis"_qs);
}

// The code, trimmed and upper-cased, wins over the name. With both empty the filter is lifted and
// the result counts the whole table.
int TDictKrajeMf::FindItems(const QString& aKod, const QString& aNazwa) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    if (!aKod.isEmpty())
        FindKey(u"KodKraju"_qs, aKod.trimmed().toUpper());
    else if (!aNazwa.isEmpty())
        FindKey(u"fxNazwaKraju"_qs, NormalizeName(aNazwa));
    else
        ClearFilter();
    return Count();
}

// Composed from name and code instead of being read from the Opis column; empty when there is no
// current record.
QString TDictKrajeMf::Opis() {
    if (!CurrentRecord()) return {};
    return upper(ReadText(fNazwaKraju) + u' ' + ReadText(fKodKraju));
}

IDictItemPtr TDictKrajeMf::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    // The getters have already applied the upper-casing, so the item is created with false and its
    // AsUpper() says false whatever the dictionary is set to.
    return std::make_shared<TKrajMf>(fWmMf, KodKraju(), NazwaKraju(), false);
}

// ---------- voivodeships ----------

void TDictWojewodztwa::DefineFields() {
    TAdrDictionary::DefineFields();
    fKodWojewodztwa = Field(u"KodWojewodztwa"_qs);
    fNazwaWojewodztwa = Field(u"NazwaWojewodztwa"_qs);
    ffxNazwaWojewodztwa = Field(u"fxNazwaWojewodztwa"_qs);
    fOpis = Field(u"Opis"_qs);
}

// Same order of precedence as for countries, but the code is compared as given, without trimming
// or upper-casing.
int TDictWojewodztwa::FindItems(const QString& aKod, const QString& aNazwaWoj) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    if (!aKod.isEmpty())
        FindKey(u"KodWojewodztwa"_qs, aKod);
    else if (!aNazwaWoj.isEmpty())
        FindKey(u"fxNazwaWojewodztwa"_qs, NormalizeName(aNazwaWoj));
    else
        ClearFilter();
    return Count();
}

IDictItemPtr TDictWojewodztwa::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TWojewodztwo>(fWmMf, KodWojewodztwa(), NazwaWojewodztwa(), Opis(), fUpper);
}

// ---------- counties ----------

void TDictPowiaty::AddExtraFields() {
    // Gives LoadLines() a place for the first two characters of the county code. The search by a
    // two-character code needs this column.
    if (Field(u"KodWojewodztwa"_qs) < 0) AddDerivedField(u"KodWojewodztwa"_qs, dftUTF8Text, false);
}

void TDictPowiaty::DefineFields() {
    TDictWojewodztwa::DefineFields();
    fKodPowiatu = Field(u"KodPowiatu"_qs);
    fNazwaPowiatu = Field(u"NazwaPowiatu"_qs);
    ffxNazwaPowiatu = Field(u"fxNazwaPowiatu"_qs);
}

// The third and fourth characters of the county code: "1465" gives 65. A missing or non-numeric
// part gives 0, which stays below the limit of 60 for city prefixes.
int TDictPowiaty::powiatNumber() {
    bool ok = false;
    const int n = KodPowiatu().mid(2, 2).toInt(&ok);
    return ok ? n : 0;
}

QString TDictPowiaty::NazwaPowiatu() {
    QString n = ReadText(fNazwaPowiatu);
    // County 1465 named "Warszawa" is shown as "M.ST.Warszawa", while a county such as 1401 keeps
    // its bare name. An empty name gets no prefix.
    if (!n.isEmpty() && powiatNumber() >= 60) n = prefixCity(n);
    return upper(n);
}

int TDictPowiaty::FindItems(const QString& aKod, const QString& aNazwaWoj, const QString& aNazwaPowiatu) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    if (!aKod.isEmpty()) {
        // The length picks the level, so two characters list the counties of a voivodeship.
        // Another length runs no search: IDCount keeps the 0 set above and the result is flagged
        // as a tree.
        if (aKod.size() == 2)
            FindKey(u"KodWojewodztwa"_qs, aKod);
        else if (aKod.size() == 4)
            FindKey(u"KodPowiatu"_qs, aKod);
        FFindResultIsTree = IDCount == 0;
        return IDCount;
    }
    if (aNazwaWoj.isEmpty() && aNazwaPowiatu.isEmpty()) {
        ClearFilter();
        return Count();
    }
    // f and k run in parallel: each field name has its key at the same position, so both must be
    // appended together.
    QStringList f;
    QVariantList k;
    if (!aNazwaWoj.isEmpty()) {
        f << u"fxNazwaWojewodztwa"_qs;
        k << NormalizeName(aNazwaWoj);
    }
    if (!aNazwaPowiatu.isEmpty()) {
        f << u"fxNazwaPowiatu"_qs;
        k << NormalizeName(aNazwaPowiatu);
    }
    FindKey(f, k);
    FFindResultIsTree = IDCount == 0;
    return IDCount;
}

IDictItemPtr TDictPowiaty::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TPowiat>(fWmMf, KodWojewodztwa(), NazwaWojewodztwa(), KodPowiatu(),
                                     NazwaPowiatu(), Opis(), false);
}

// ---------- communes ----------

void TDictGminy::AddExtraFields() {
    // The county version is not called from here, so the voivodeship code is listed again beside
    // the two codes the commune level adds.
    for (const QString& n : {u"KodWojewodztwa"_qs, u"KodPowiatu"_qs, u"RodzajGminy"_qs})
        if (Field(n) < 0) AddDerivedField(n, dftUTF8Text, false);
}

void TDictGminy::DefineFields() {
    TDictPowiaty::DefineFields();
    fUpdateName = Field(u"UpdateName"_qs);
    fKodGminy = Field(u"KodGminy"_qs);
    fNazwaGminy = Field(u"NazwaGminy"_qs);
    ffxNazwaGminy = Field(u"fxNazwaGminy"_qs);
    fRodzajGminy = Field(u"RodzajGminy"_qs);
}

QString TDictGminy::NazwaGminy() {
    QString n = ReadText(fNazwaGminy);
    const QString kind = RodzajGminy();
    // The prefix needs both a county number from 60 and kind "1"; a name that already begins with
    // "M." is left alone. The Warsaw test compares the whole name, so this has to happen before
    // the kind suffix is appended.
    if (!n.isEmpty() && powiatNumber() >= 60 && kind == u"1") {
        if (n.toUpper() == u"WARSZAWA")
            n = u"M.ST."_qs + n;
        else if (!n.toUpper().startsWith(u"M."))
            n = u"M."_qs + n;
    }
    if (ReadBool(fUpdateName)) {
        static const char16_t* kSuffix[] = {
            nullptr, u" - miejska", u" - wiejska", u" - miejsko-wiejska", u" - miasto", u" - obszar wiejski"};
        // toInt() gives 0 for text that is not a number, so the range test also keeps the null
        // entry at index 0 from being used.
        const int k = kind.toInt();
        if (k >= 1 && k <= 5) n += QString::fromUtf16(kSuffix[k]);
    }
    return upper(n);
}

// Callers must zero IDCount first, because a length other than 2, 4, 6 or 7 runs no search and
// returns it unchanged. Seven characters are split the way LoadLines() stores them: "1465011" is
// searched as commune "146501" with kind "1".
int TDictGminy::findByCode(const QString& aKod) {
    switch (aKod.size()) {
    case 2:
        FindKey(u"KodWojewodztwa"_qs, aKod);
        break;
    case 4:
        FindKey(u"KodPowiatu"_qs, aKod);
        break;
    case 6:
        FindKey(u"KodGminy"_qs, aKod);
        break;
    case 7:
        FindKey(QStringList{u"KodGminy"_qs, u"RodzajGminy"_qs}, QVariantList{aKod.left(6), aKod.mid(6, 1)});
        break;
    default:
        break;
    }
    return IDCount;
}

// Appends a field and its key for each name given. A missing voivodeship or county name sets
// FFindResultIsTree, so the caller must reset that flag before the call, not after. kind returns
// "-1" if the commune name is empty or has no suffix.
void TDictGminy::nameCriteria(QStringList& f, QVariantList& k, const QString& woj, const QString& pow,
                              const QString& gmi, QString& kind) {
    kind = u"-1"_qs;
    if (!woj.isEmpty()) {
        f << u"fxNazwaWojewodztwa"_qs;
        k << NormalizeName(woj);
    } else {
        FFindResultIsTree = true;
    }
    if (!pow.isEmpty()) {
        f << u"fxNazwaPowiatu"_qs;
        k << NormalizeName(pow);
    } else {
        FFindResultIsTree = true;
    }
    if (!gmi.isEmpty()) {
        f << u"fxNazwaGminy"_qs;
        k << SplitNazwaGminy(gmi, kind);
    }
}

int TDictGminy::FindItems(const QString& aKod, const QString& aNazwaWoj, const QString& aNazwaPowiatu,
                          const QString& aNazwaGminy) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    if (!aKod.isEmpty()) {
        findByCode(aKod);
        // Several records under one code make a tree, one or none do not. The county search
        // differs: there an empty result sets the flag.
        FFindResultIsTree = IDCount > 1;
        return IDCount;
    }
    if (aNazwaWoj.isEmpty() && aNazwaPowiatu.isEmpty() && aNazwaGminy.isEmpty()) {
        ClearFilter();
        return Count();
    }
    QStringList f;
    QVariantList k;
    QString kind;
    nameCriteria(f, k, aNazwaWoj, aNazwaPowiatu, aNazwaGminy, kind);
    // The kind narrows the search only if the typed name carried a suffix: "Brzeg - miasto" asks
    // for kind 4, "Brzeg" leaves the kind open.
    if (kind != u"-1") {
        f << u"RodzajGminy"_qs;
        k << kind;
    }
    FindKey(f, k);
    return IDCount;
}

IDictItemPtr TDictGminy::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TGmina>(fWmMf, KodWojewodztwa(), NazwaWojewodztwa(), KodPowiatu(), NazwaPowiatu(),
                                    KodGminy(), RodzajGminy(), NazwaGminy(), Opis(), false);
}

// ---------- localities ----------

void TDictMiejscowosci::DefineFields() {
    TDictGminy::DefineFields();
    fNazwaMiejscowosci = Field(u"NazwaMiejscowosci"_qs);
    ffxNazwaMiejscowosci = Field(u"fxNazwaMiejscowosci"_qs);
    fSYMMiejscowosci = Field(u"SYM"_qs);
    fSYMPODMiejscowosci = Field(u"SYMPOD"_qs);
}

int TDictMiejscowosci::FindItems(const QString& aSYM, const QString& aKod, const QString& aNazwaWoj,
                                 const QString& aNazwaPowiatu, const QString& aNazwaGminy,
                                 const QString& aNazwaMiejscowosci) {
    IndiceAtual = 0;
    IDCount = 0;
    FFindResultIsTree = false;
    // SYM outranks the code and the names and is searched alone, leaving the tree flag off.
    if (!aSYM.isEmpty()) {
        FindKey(u"SYM"_qs, aSYM);
        return IDCount; // the count (callers read Count anyway)
    }
    if (!aKod.isEmpty()) {
        findByCode(aKod);
        FFindResultIsTree = IDCount > 1;
        return IDCount;
    }
    if (aNazwaWoj.isEmpty() && aNazwaPowiatu.isEmpty() && aNazwaGminy.isEmpty() &&
        aNazwaMiejscowosci.isEmpty()) {
        ClearFilter();
        return Count();
    }
    QStringList f;
    QVariantList k;
    QString kind;
    nameCriteria(f, k, aNazwaWoj, aNazwaPowiatu, aNazwaGminy, kind);
    // nameCriteria() sets the flag only for a missing voivodeship or county; one level deeper, a
    // missing commune name counts as well.
    if (aNazwaGminy.isEmpty()) FFindResultIsTree = true;
    if (!aNazwaMiejscowosci.isEmpty()) {
        f << u"fxNazwaMiejscowosci"_qs;
        k << NormalizeName(aNazwaMiejscowosci);
    }
    if (kind != u"-1") {
        f << u"RodzajGminy"_qs;
        k << kind;
    }
    FindKey(f, k);
    return IDCount;
}

IDictItemPtr TDictMiejscowosci::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TMiejscowosc>(
        fWmMf, KodWojewodztwa(), NazwaWojewodztwa(), KodPowiatu(), NazwaPowiatu(), KodGminy(), RodzajGminy(),
        NazwaGminy(), SYMMiejscowosci(), SYMPODMiejscowosci(), NazwaMiejscowosci(), Opis(), false);
}

// ---------- streets ----------

void TDictUlice::DefineFields() {
    TAdrDictionary::DefineFields();
    fKod = Field(u"Kod"_qs);
    fSYMMiejscowosci = Field(u"SYM"_qs);
    // Stays negative for a table without this column, which FindItems() checks before searching
    // it.
    fSymPodD = Field(u"SymPodD"_qs);
    fMiejscowosc = Field(u"Miejscowosc"_qs);
    fCecha = Field(u"Cecha"_qs);
    fNazwaUL = Field(u"NazwaUL"_qs);
    ffxNazwaUL = Field(u"fxNazwaUL"_qs);
    fSymbolUL = Field(u"SymUL"_qs);
}

int TDictUlice::FindItems(const QString& aSYM) {
    IndiceAtual = 0;
    IDCount = 0;
    if (aSYM.isEmpty()) {
        ClearFilter();
        return Count();
    }
    if (fWmMf) {
        // With fWmMf set, a SYM without a match is tried once more as SymPodD. Otherwise only the
        // SYM column is searched.
        if (!FindKey(u"SYM"_qs, aSYM) && fSymPodD >= 0) FindKey(u"SymPodD"_qs, aSYM);
    } else {
        FindKey(u"SYM"_qs, aSYM);
    }
    return IDCount;
}

IDictItemPtr TDictUlice::Get_Item(int index) {
    if (!MoveTo(index)) return nullptr;
    return std::make_shared<TUlica>(fWmMf, Kod(), SYMMiejscowosci(), Miejscowosc(), Cecha(), NazwaUL(),
                                    SymbolUL(), fUpper);
}
