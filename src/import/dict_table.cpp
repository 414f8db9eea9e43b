/*
 * Loads one CSV resource into a typed record store and lets several views search and step through
 * it. Load unpacks the resource, DefineFields turns the header line into store columns, and
 * LoadLines adds one record per further line. Views share FData but keep their own selection:
 * IndiceAtual is a 1-based position with 0 for no current record, and IndexesFounds lists the
 * selected record IDs. In an unfiltered view an empty IndexesFounds stands for the whole table;
 * ensureSelection writes the list out when a call needs it.
 */
#include "import/dict_table.h"

#include "base/exception.h"

#include <QLocale>
#include <algorithm>

namespace dict_table_impl {
std::atomic<const TResourceModule*> resourceModule{nullptr};
// Polled by LoadLines before each data line; atomic so that a stop set on another thread is seen
// there.
std::atomic<bool> terminating{false};

QString upperName(const QString& s) {
    return s.toUpper();
}
} // namespace dict_table_impl

using namespace dict_table_impl;

void SetDictResourceModule(const TResourceModule* module) {
    resourceModule = module;
}
const TResourceModule* DictResourceModule() {
    return resourceModule.load();
}
bool IsTabAdrTerminating() {
    return terminating.load();
}
void SetTabAdrTerminating(bool value) {
    terminating = value;
}

// Three states: 0 starts a field, 1 collects it, 2 emits it and steps over the delimiter. The line
// a,"b,c", gives a, then b,c, then an empty value. An empty line gives an empty list, not one
// empty value.
QStringList SplitCsvLine(const QString& line, QChar D, QChar Q) {
    QStringList out;
    auto emitField = [&](const QString& f) {
        QString v = f;
        if (v.startsWith(Q)) {
            v = v.mid(1);
            if (!v.isEmpty()) v.chop(1);
        }
        v.replace(QString(2, Q), QString(Q));
        out << v;
    };
    int state = 0;
    QString field;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = line[i];
        if (state == 0) {
            if (c == D) {
                out << QString();
            } else {
                field = c;
                state = 1;
            }
            ++i;
        } else if (state == 1) {
            // The opening quote is kept in the field until emitField, since it tells here whether
            // a delimiter is content or an end.
            const bool quoted = field.startsWith(Q);
            if (c == D && !quoted) {
                // i stays on the delimiter, because state 2 is what steps over it.
                state = 2;
            } else if (c == Q && (i + 1 == n || line[i + 1] == D)) {
                field += c;
                state = 2;
                ++i;
            } else {
                field += c;
                ++i;
            }
        } else {
            emitField(field);
            field.clear();
            ++i; // the delimiter
            state = 0;
        }
    }
    if (!field.isEmpty()) emitField(field);
    // The loop emits what stands before a delimiter, so a closing one still owes the empty value
    // after it.
    if (n > 0 && line[n - 1] == D) out << QString();
    return out;
}

// ---------- TDictStore ----------

int TDictStore::AddField(const QString& name, int type, bool indexed) {
    // This number indexes FNames, FTypes, FIndexes and the values of a record alike, so they must
    // grow together.
    const int id = static_cast<int>(FNames.size());
    FNames << name;
    FTypes << type;
    // A repeated name, even in other letter case, takes over the lookup; the earlier column stays
    // but is no longer found by name.
    FByUpperName.insert(upperName(name), id);
    FIndexes.push_back(indexed ? std::make_unique<QMultiHash<QString, int>>() : nullptr);
    for (auto& r : FRecords)
        r.push_back(QVariant());
    return id;
}

int TDictStore::FieldByName(const QString& name) const {
    return FByUpperName.value(upperName(name), -1);
}

std::vector<QVariant> TDictStore::DefaultRecord() const {
    std::vector<QVariant> r(static_cast<size_t>(FNames.size()));
    for (int i = 0; i < FNames.size(); ++i)
        r[static_cast<size_t>(i)] = ToStorage(i, QVariant());
    return r;
}

// Brings a value to the form its column holds, so that search keys and records compare alike. The
// three integer types share qlonglong; a currency key must already be scaled by 10000, as
// StoreValue does. The field number is not range-checked.
QVariant TDictStore::ToStorage(int field, const QVariant& value) const {
    switch (FTypes[field]) {
    case dftBoolean:
        return QVariant(value.isValid() ? value.toBool() : false);
    case dftInteger:
    case dftInt64:
    case dftCurrency:
        return QVariant(value.isValid() ? value.toLongLong() : 0LL);
    case dftDouble:
        return QVariant(value.isValid() ? value.toDouble() : 0.0);
    case dftUTF8Text:
        return QVariant(value.isValid() ? value.toString() : QString());
    default:
        return QVariant();
    }
}

// Short records are padded with invalid values and long ones cut to the field count. The ID is the
// size after the push, so the first record gets 1, and indexes store that ID under the value's
// text.
int TDictStore::Add(std::vector<QVariant> record) {
    record.resize(static_cast<size_t>(FNames.size()));
    FRecords.push_back(std::move(record));
    const int id = static_cast<int>(FRecords.size());
    const auto& r = FRecords.back();
    for (size_t f = 0; f < FIndexes.size(); ++f)
        if (FIndexes[f]) FIndexes[f]->insert(r[f].toString(), id);
    return id;
}

// The pointer leads into FRecords, so a later Add or Clear can leave it dangling.
const std::vector<QVariant>* TDictStore::Record(int id) const {
    if (id < 1 || id > static_cast<int>(FRecords.size())) return nullptr;
    return &FRecords[static_cast<size_t>(id - 1)];
}

// Matching is case-sensitive for text. Both paths return ascending IDs, which makes the result
// order independent of whether the field is indexed.
QList<int> TDictStore::FindExact(int field, const QVariant& value) const {
    QList<int> ids;
    const QVariant key = ToStorage(field, value);
    if (FIndexes[static_cast<size_t>(field)]) {
        ids = FIndexes[static_cast<size_t>(field)]->values(key.toString());
        // QMultiHash does not hand out equal keys in insertion order.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    for (size_t i = 0; i < FRecords.size(); ++i)
        if (FRecords[i][static_cast<size_t>(field)] == key) ids << static_cast<int>(i + 1);
    return ids;
}

// Columns and index objects survive; only their contents go.
void TDictStore::Clear() {
    FRecords.clear();
    for (auto& ix : FIndexes)
        if (ix) ix->clear();
}

// ---------- TCustomSynDictionary ----------

TCustomSynDictionary::TCustomSynDictionary(bool aWmMf, const QString& aTableName, const QString& aFileName,
                                           bool aUpper)
    : fWmMf(aWmMf), fUpper(aUpper), fFileName(aFileName), FTableName(aTableName) {}

// Shares the table but not the selection: position, filter and found list start from their
// defaults, so MakeView calls ResetView to place the copy on the first record.
TCustomSynDictionary::TCustomSynDictionary(const TCustomSynDictionary& o)
    : FData(o.FData), fWmMf(o.fWmMf), fUpper(o.fUpper), fFileName(o.fFileName), FTableName(o.FTableName),
      FWorkStatus(o.FWorkStatus.load()), FFindResultIsTree(o.FFindResultIsTree) {}

TCustomSynDictionary::~TCustomSynDictionary() {
    FWorkStatus = TDictionaryWorkStatus::dwsFree;
}

void TCustomSynDictionary::ResetView() {
    fFiltered = false;
    fFilterInf.clear();
    IndexesFounds.clear();
    IDCount = 0;
    IndiceAtual = 0;
    First();
}

// A resource that cannot be read or inflated leaves dwsNoInit and an empty store, not a null
// FData. An ERycoError from a bad number passes through and leaves the status at
// dwsInitialization.
void TCustomSynDictionary::Load() {
    FWorkStatus = TDictionaryWorkStatus::dwsNoInit;
    FFindResultIsTree = false;
    FTimer.start();
    fFiltered = false;
    fFilterInf.clear();
    FData = std::make_shared<TDictTableData>(FTableName);
    QString name = FTableName + u"_DICT"_qs;
    QByteArray raw, content;
    QStringList lines;
    if (LoadResourceToStream(name, raw, DictResourceModule()) &&
        ZlibInflate(raw, content) == TZlibResult::Ok) {
        QString text = QString::fromUtf8(content);
        // A byte order mark left here would become part of the first column's name.
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        lines = text.split(u"\r\n"_qs);
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    }
    if (!lines.isEmpty()) {
        FWorkStatus = TDictionaryWorkStatus::dwsInitialization;
        FData->fCvsHeader = SplitCsvLine(lines.first());
        DefineFields();
        LoadLines(lines);
        // LoadLines reports an early stop through dwsFree, which must not be overwritten with
        // success.
        if (!IsTabAdrTerminating() && FWorkStatus != TDictionaryWorkStatus::dwsFree)
            FWorkStatus = TDictionaryWorkStatus::dwsOk;
    }
    FData->LoadStatus = FWorkStatus;
    fQueryTime = QString::number(FTimer.nsecsElapsed() / 1000) + u" µs"_qs;
}

void TCustomSynDictionary::AfterConstruction() {
    if (IsTabAdrTerminating()) {
        // The store is shared, so this empties it for the other views too.
        if (FData) FData->Store.Clear();
        FWorkStatus = TDictionaryWorkStatus::dwsFree;
    } else {
        First();
    }
}

// Meant for AddExtraFields: by then the CSV columns hold the front of fItems, and DefineFields
// afterwards looks up Prop for the appended item.
void TCustomSynDictionary::AddDerivedField(const QString& name, int type, bool indexed) {
    FData->Store.AddField(name, type, indexed);
    FData->fCvsHeader << name;
    TDictItems it;
    it.Nazwa = name;
    it.DataType = type;
    FData->fItems.push_back(it);
}

// A header cell reads name;type;find. With Nazwa;13;1 as the first cell, the store gets Indicador
// as field 0, text column Nazwa as 1 and indexed fxNazwa as 2, while fItems[0] describes the cell.
void TCustomSynDictionary::DefineFields() {
    auto& d = *FData;
    const QStringList header = d.fCvsHeader;
    d.fItems.assign(static_cast<size_t>(header.size()), TDictItems());
    d.Store.AddField(u"Indicador"_qs, dftInteger, true);
    d.fCvsHeader.clear();
    for (int i = 0; i < header.size(); ++i) {
        const QStringList parts = SplitCsvLine(header[i], u';');
        TDictItems& it = d.fItems[static_cast<size_t>(i)];
        it.Nazwa = parts.value(0).trimmed();
        it.DataType = parts.value(1).trimmed().toInt();
        it.InternalFind = parts.value(2).trimmed().toInt() == 1;
        d.fCvsHeader << it.Nazwa;
        // The unnamed column keeps its fItems slot, since LoadLines pairs values with items by
        // position.
        if (it.Nazwa.isEmpty()) continue;
        d.Store.AddField(it.Nazwa, it.DataType, false);
        if (it.InternalFind) d.Store.AddField(u"fx"_qs + it.Nazwa, it.DataType, true);
    }
    AddExtraFields();
    d.FIndicador = d.Store.FieldByName(u"Indicador"_qs);
    // Store numbers differ from CSV positions, so they are looked up by name once the columns
    // exist.
    for (auto& it : d.fItems) {
        it.Prop = it.Nazwa.isEmpty() ? -1 : d.Store.FieldByName(it.Nazwa);
        if (it.InternalFind) it.fxProp = d.Store.FieldByName(u"fx"_qs + it.Nazwa);
    }
}

QVariant TCustomSynDictionary::StoreValue(int type, const QString& text) {
    switch (type) {
    case dftBoolean: {
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        return (ok && v == 1) || text.trimmed().compare(u"T"_qs, Qt::CaseInsensitive) == 0;
    }
    case dftInteger:
    case dftInt64: {
        bool ok = false;
        const qlonglong v = text.trimmed().toLongLong(&ok);
        // Empty text is no number either, so an empty integer cell ends the load.
        if (!ok) throw ERycoError(u"'%1' nie jest poprawną liczbą całkowitą"_qs.arg(text));
        return v;
    }
    case dftCurrency:
    case dftDouble: {
        bool ok = false;
        double v = QLocale::c().toDouble(text.trimmed(), &ok);
        // Text with a decimal comma, such as 12,5, fails in the C locale and is read here.
        if (!ok) v = QLocale(QLocale::Polish).toDouble(text.trimmed(), &ok);
        // Currency is kept as a whole number of 1/10000: 12.5 becomes 125000. The cast truncates,
        // so half a unit is added away from zero first.
        if (type == dftCurrency) return ok ? static_cast<qlonglong>(v * 10000.0 + (v < 0 ? -0.5 : 0.5)) : 0LL;
        return ok ? v : 0.0;
    }
    case dftUTF8Text:
        return text;
    default:
        return QVariant();
    }
}

void TCustomSynDictionary::LoadLines(const QStringList& lines) {
    auto& d = *FData;
    for (int b = 1; b < lines.size(); ++b) {
        if (IsTabAdrTerminating()) {
            FWorkStatus = TDictionaryWorkStatus::dwsFree;
            return;
        }
        const QStringList values = SplitCsvLine(lines[b]);
        auto rec = d.Store.DefaultRecord();
        // Starts at 1 and grows with each added record, blank lines included, so Indicador equals
        // the ID that Add returns.
        rec[static_cast<size_t>(d.FIndicador)] = b;
        for (int i = 0; i < values.size() && i < static_cast<int>(d.fItems.size()); ++i) {
            const TDictItems& it = d.fItems[static_cast<size_t>(i)];
            if (it.Prop < 0) continue;
            rec[static_cast<size_t>(it.Prop)] = StoreValue(it.DataType, values[i]);
            // The fx column holds lower case text, so a search on it needs a lower case key.
            if (it.DataType == dftUTF8Text && it.fxProp >= 0)
                rec[static_cast<size_t>(it.fxProp)] = values[i].toLower();
        }
        d.Store.Add(std::move(rec));
    }
}

QString TCustomSynDictionary::NormalizeName(const QString& text) const {
    return text.toLower().trimmed();
}

int TCustomSynDictionary::Count() const {
    if (fFiltered) return IDCount;
    return FData ? FData->Store.RecordCount() : 0;
}

void TCustomSynDictionary::First() {
    IndiceAtual = (FData && FData->Store.RecordCount() > 0) ? 1 : 0;
}

// Writes out the IDs 1 to n, so position and ID coincide until a filter is set.
bool TCustomSynDictionary::FindAllAndFirst() {
    FWorkStatus = TDictionaryWorkStatus::dwsWork;
    FTimer.start();
    fFiltered = false;
    fFilterInf.clear();
    IndiceAtual = 0;
    IndexesFounds.clear();
    const int n = FData ? FData->Store.RecordCount() : 0;
    IndexesFounds.reserve(n);
    for (int i = 1; i <= n; ++i)
        IndexesFounds << i;
    IDCount = n;
    First();
    fQueryTime = QString::number(FTimer.nsecsElapsed() / 1000) + u" µs"_qs;
    FWorkStatus = TDictionaryWorkStatus::dwsOk;
    return IDCount > 0;
}

void TCustomSynDictionary::ClearFilter() {
    FindAllAndFirst();
    FFindResultIsTree = true;
}

namespace dict_table_impl {
// Runs on each way out of FindKey, so early returns and exceptions also end with dwsOk.
struct StatusGuard {
    std::atomic<TDictionaryWorkStatus>& s;
    ~StatusGuard() { s = TDictionaryWorkStatus::dwsOk; }
};
} // namespace dict_table_impl

bool TCustomSynDictionary::FindKey(const QString& field, const QVariant& keyWord) {
    return FindKey(QStringList{field}, QVariantList{keyWord});
}

// The first field goes through FindExact and can use an index; further fields only narrow that
// result by comparing text, so an indexed field belongs first. The filter text reads A=1 for one
// field and (A=1)and(B=2) for two.
bool TCustomSynDictionary::FindKey(const QStringList& fields, const QVariantList& keys) {
    FWorkStatus = TDictionaryWorkStatus::dwsWork;
    StatusGuard guard{FWorkStatus};
    fFiltered = true;
    if (fields.size() == 1) {
        fFilterInf = fields[0] + u'=' + keys.value(0).toString();
    } else {
        QStringList parts;
        for (int i = 0; i < fields.size(); ++i)
            parts << u'(' + fields[i] + u'=' + keys.value(i).toString() + u')';
        fFilterInf = parts.join(u"and"_qs);
    }
    FTimer.start();
    // Cleared before the field names are checked: an unknown name throws and leaves an empty
    // filtered selection, not the previous one.
    IndiceAtual = 0;
    IDCount = 0;
    IndexesFounds.clear();
    if (fields.isEmpty() || !FData) return false;
    const int f0 = Field(fields[0]);
    if (f0 < 0) throw ERycoError(u"Field "_qs + fields[0] + u" not found"_qs);
    QList<int> ids = FData->Store.FindExact(f0, keys.value(0));
    for (int k = 1; k < fields.size() && !ids.isEmpty(); ++k) {
        const int fk = Field(fields[k]);
        if (fk < 0) throw ERycoError(u"Field "_qs + fields[k] + u" not found"_qs);
        const QString key = keys.value(k).toString();
        QList<int> kept;
        for (int id : ids)
            if ((*FData->Store.Record(id))[static_cast<size_t>(fk)].toString() == key) kept << id;
        ids = kept;
    }
    IndexesFounds = ids;
    IDCount = static_cast<int>(ids.size());
    fQueryTime = QString::number(FTimer.nsecsElapsed() / 1000) + u" µs"_qs;
    if (IDCount > 0) First();
    return IDCount > 0;
}

// A filtered view with no hits is left alone, as its empty list is a real result. FindAllAndFirst
// moves to the first record, so the position is put back.
void TCustomSynDictionary::ensureSelection() {
    if (!fFiltered && IndexesFounds.isEmpty()) {
        const bool tree = FFindResultIsTree;
        const int pos = IndiceAtual;
        FindAllAndFirst();
        FFindResultIsTree = tree;
        IndiceAtual = pos;
    }
}

// Callers count from 0 and IndiceAtual from 1. An index out of range clears the position, after
// which Eof is true.
int TCustomSynDictionary::SetIndex(int aIndex) {
    ensureSelection();
    if (aIndex < 0 || aIndex >= Count()) {
        IndiceAtual = 0;
        return -1;
    }
    IndiceAtual = aIndex + 1;
    return aIndex;
}

int TCustomSynDictionary::GetCurrentIndex() {
    ensureSelection();
    return IndiceAtual - 1;
}

// Drops the filter first, so aID is a 0-based place in the whole table: 4 selects the record with
// ID 5.
int TCustomSynDictionary::SetTableID(int aID) {
    ClearFilter();
    if (aID < 0 || aID >= Count()) {
        IndiceAtual = 0;
        return -1;
    }
    IndiceAtual = aID + 1;
    return aID;
}

int TCustomSynDictionary::GetCurrentID() {
    ensureSelection();
    if (IndexesFounds.isEmpty() || IndiceAtual < 1 || IndiceAtual > IndexesFounds.size()) return -1;
    return IndexesFounds[IndiceAtual - 1];
}

// Unlike SetIndex this builds no list; CurrentRecord copes with its absence.
bool TCustomSynDictionary::MoveTo(int index) {
    if (index < 0 || index >= Count()) {
        IndiceAtual = 0;
        return false;
    }
    IndiceAtual = index + 1;
    return true;
}

const std::vector<QVariant>* TCustomSynDictionary::CurrentRecord() const {
    if (!FData || IndiceAtual < 1 || IndiceAtual > Count()) return nullptr;
    // No list here means an unfiltered view, where the position is itself the record ID; an empty
    // filter result has already returned above.
    if (IndexesFounds.isEmpty()) return FData->Store.Record(IndiceAtual);
    if (IndiceAtual > IndexesFounds.size()) return nullptr;
    return FData->Store.Record(IndexesFounds[IndiceAtual - 1]);
}

// The Read methods give an empty or zero value when there is no current record or the field is -1,
// as Field returns for an unknown name.
QString TCustomSynDictionary::ReadText(int field) const {
    const auto* r = CurrentRecord();
    return (r && field >= 0) ? (*r)[static_cast<size_t>(field)].toString() : QString();
}
qint64 TCustomSynDictionary::ReadInt(int field) const {
    const auto* r = CurrentRecord();
    return (r && field >= 0) ? (*r)[static_cast<size_t>(field)].toLongLong() : 0;
}
double TCustomSynDictionary::ReadDouble(int field) const {
    const auto* r = CurrentRecord();
    return (r && field >= 0) ? (*r)[static_cast<size_t>(field)].toDouble() : 0.0;
}
bool TCustomSynDictionary::ReadBool(int field) const {
    const auto* r = CurrentRecord();
    return (r && field >= 0) ? (*r)[static_cast<size_t>(field)].toBool() : false;
}
