#include "app/utils/ini_files.h"

#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <map>

namespace ini_files {
// A new file holds the user's settings or data: readable by its owner only. An existing file keeps its mode.
QFileDevice::Permissions NewFileMode(const QString& FileName) {
    return QFileInfo::exists(FileName) ? QFileDevice::Permissions() : OwnerOnlyFileMode;
}
} // namespace ini_files

namespace UTarkoINIFiles {

QString Key(const QString& s) {
    return s.toCaseFolded();
}

// Registry of shared contents: one parsed copy per file name.
struct TShared {
    std::shared_ptr<TFastStringList> Sections;
    int Users = 0;
};
std::map<QString, TShared>& TListaStrings() {
    static std::map<QString, TShared> registry;
    return registry;
}

std::shared_ptr<TFastStringList> GetStrings(const QString& fileName) {
    auto& e = TListaStrings()[fileName];
    if (!e.Sections) e.Sections = std::make_shared<TFastStringList>();
    ++e.Users;
    e.Sections->Use(true);
    return e.Sections;
}

void DeleteStrings(const QString& fileName) {
    auto it = TListaStrings().find(fileName);
    if (it == TListaStrings().end()) return;
    it->second.Sections->Use(false);
    if (--it->second.Users <= 0) TListaStrings().erase(it);
}

// Line breaks inside a value are written as a line break and one blank.
QString ContinuationText(const QString& line) {
    QString s = line;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return ReplaceSubText(s, QStringLiteral("\n"), QStringLiteral("\r\n "));
}

QStringList SplitLines(const QString& text) {
    QStringList r;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            r << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            start = i + 1;
        }
    }
    if (start < n) r << text.mid(start);
    return r;
}

QString ValueOf(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq >= 0 ? line.mid(eq + 1) : QString();
}

class TIniRecord : public IIniRecord {
public:
    TIniRecord(TFastMemIniFile* ini, QString section, std::shared_ptr<void> keep = {})
        : FIni(ini), FSection(std::move(section)), FKeep(std::move(keep)) {}
    bool Exists() override { return FIni->SectionExists(FSection); }
    QString ReadString(const QString& I, const QString& D) override {
        return FIni->ReadString(FSection, I, D);
    }
    void WriteString(const QString& I, const QString& V) override { FIni->WriteString(FSection, I, V); }
    int ReadInteger(const QString& I, int D) override { return FIni->ReadInteger(FSection, I, D); }
    void WriteInteger(const QString& I, int V) override { FIni->WriteInteger(FSection, I, V); }
    bool ReadBool(const QString& I, bool D) override { return FIni->ReadBool(FSection, I, D); }
    void WriteBool(const QString& I, bool V) override { FIni->WriteBool(FSection, I, V); }
    QByteArray ReadBinaryStream(const QString& I) override { return FIni->ReadBinaryStream(FSection, I); }
    QDate ReadDate(const QString& I, const QDate& D) override { return FIni->ReadDate(FSection, I, D); }
    QDateTime ReadDateTime(const QString& I, const QDateTime& D) override {
        return FIni->ReadDateTime(FSection, I, D);
    }
    double ReadFloat(const QString& I, double D) override { return FIni->ReadFloat(FSection, I, D); }
    Currency ReadCurr(const QString& I, Currency D) override { return FIni->ReadCurr(FSection, I, D); }
    QTime ReadTime(const QString& I, const QTime& D) override { return FIni->ReadTime(FSection, I, D); }
    void WriteBinaryStream(const QString& I, const QByteArray& V) override {
        FIni->WriteBinaryStream(FSection, I, V);
    }
    void WriteDate(const QString& I, const QDate& V) override { FIni->WriteDate(FSection, I, V); }
    void WriteDateTime(const QString& I, const QDateTime& V) override { FIni->WriteDateTime(FSection, I, V); }
    void WriteFloat(const QString& I, double V) override { FIni->WriteFloat(FSection, I, V); }
    void WriteCurr(const QString& I, Currency V) override { FIni->WriteCurr(FSection, I, V); }
    void WriteTime(const QString& I, const QTime& V) override { FIni->WriteTime(FSection, I, V); }
    QStringList ReadSection() override {
        QStringList l;
        FIni->ReadSection(FSection, l);
        return l;
    }
    QStringList ReadSubSections(bool Recurse) override { return FIni->ReadSubSections(FSection, Recurse); }
    QStringList ReadSectionValues() override {
        QStringList l;
        FIni->ReadSectionValues(FSection, l);
        return l;
    }
    void EraseSection() override { FIni->EraseSection(FSection); }
    void DeleteKey(const QString& I) override { FIni->DeleteKey(FSection, I); }
    bool ValueExists(const QString& I) override { return FIni->ValueExists(FSection, I); }
    std::shared_ptr<TIniSubData> GetSubData(const QString& I) override {
        return FIni->GetSubdata(FSection, I);
    }

private:
    TFastMemIniFile* FIni;
    QString FSection;
    std::shared_ptr<void> FKeep; // the nested document a record of it keeps alive
};

} // namespace UTarkoINIFiles

using namespace UTarkoINIFiles;

// ---- TFastStringList

int TFastStringList::Lookup(const TIndex& idx, const QString& key) {
    auto range = std::equal_range(idx.begin(), idx.end(), std::make_pair(key, 0),
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    if (range.first == range.second) return -1;
    return (range.second - 1)->second; // the one inserted last
}

void TFastStringList::IndexItem(int Index) {
    const TItem& it = FList[size_t(Index)];
    const qsizetype eq = it.S.indexOf(QLatin1Char('='));
    auto insert = [&](TIndex& idx, const QString& key) {
        auto pos = std::upper_bound(idx.begin(), idx.end(), key,
                                    [](const QString& k, const auto& e) { return k < e.first; });
        idx.insert(pos, {key, Index});
    };
    if (FNameListValid) insert(FNameList, Key(eq >= 0 ? it.S.left(eq) : it.S));
    // A section is found by its whole name: one named "=Podatnik" is not "Podatnik".
    if (FValueListValid && (eq >= 0 || it.InValueIndex))
        insert(FValueList, Key(eq >= 0 && !it.InValueIndex ? it.S.mid(eq + 1) : it.S));
}

void TFastStringList::UnindexItem(int Index) {
    auto drop = [&](TIndex& idx) { std::erase_if(idx, [&](const auto& e) { return e.second == Index; }); };
    if (FNameListValid) drop(FNameList);
    if (FValueListValid) drop(FValueList);
}

void TFastStringList::Rebuild() const {
    if (FNameListValid && FValueListValid) return;
    auto* self = const_cast<TFastStringList*>(this);
    self->FNameList.clear();
    self->FValueList.clear();
    self->FNameListValid = self->FValueListValid = true;
    for (int i = 0; i < Count(); ++i)
        self->IndexItem(i);
}

int TFastStringList::Add(const QString& S) {
    FList.push_back({S, nullptr, false});
    IndexItem(Count() - 1);
    return Count() - 1;
}

int TFastStringList::AddObject(const QString& S, std::shared_ptr<TFastStringList> Obj) {
    FList.push_back({S, std::move(Obj), true});
    IndexItem(Count() - 1);
    return Count() - 1;
}

void TFastStringList::AddStrings(const TFastStringList& Strings) {
    for (const auto& it : Strings.FList)
        AddObject(it.S, it.Obj);
}

void TFastStringList::Assign(const QStringList& Strings) {
    Clear();
    for (const auto& s : Strings)
        AddObject(s, nullptr);
}

QStringList TFastStringList::AsStrings() const {
    QStringList r;
    for (const auto& it : FList)
        r << it.S;
    return r;
}

void TFastStringList::Clear() {
    FList.clear();
    FNameList.clear();
    FValueList.clear();
    FNameListValid = FValueListValid = true;
}

void TFastStringList::Delete(int Index) {
    if (Index < 0 || Index >= Count()) return;
    UnindexItem(Index);
    FList.erase(FList.begin() + Index);
    for (auto* idx : {&FNameList, &FValueList})
        for (auto& e : *idx)
            if (e.second > Index) --e.second;
}

void TFastStringList::SetStrings(int Index, const QString& Value) {
    if (FList[size_t(Index)].S == Value) return;
    UnindexItem(Index);
    FList[size_t(Index)].S = Value;
    IndexItem(Index);
}

QString TFastStringList::GetName(int Index) const {
    const QString& s = FList[size_t(Index)].S;
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    return eq >= 0 ? s.left(eq) : s;
}

int TFastStringList::IndexOf(const QString& S) const {
    Rebuild();
    return Lookup(FValueList, Key(S));
}

int TFastStringList::IndexOfName(const QString& Name) const {
    Rebuild();
    return Lookup(FNameList, Key(Name));
}

std::shared_ptr<TFastStringList> TFastStringList::Clone() const {
    auto c = std::make_shared<TFastStringList>();
    for (const auto& it : FList) {
        c->FList.push_back({it.S, it.Obj ? it.Obj->Clone() : nullptr, it.InValueIndex});
        c->IndexItem(c->Count() - 1);
    }
    return c;
}

// ---- TFastMemIniFile

int TFastMemIniFile::WaitLimitSeconds = 5;

TFormatSettings TFastMemIniFile::DefaultFormatSettings() {
    TFormatSettings fs;
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QChar();
    fs.DateSeparator = QLatin1Char('-');
    fs.TimeSeparator = QLatin1Char(':');
    fs.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    fs.ShortTimeFormat = QStringLiteral("hh:mm:ss");
    fs.LongTimeFormat = QStringLiteral("hh:mm:ss");
    fs.CurrencyDecimals = 3;
    return fs;
}

TFastMemIniFile::TFastMemIniFile(const QString& FileName, bool NoWriteBOM,
                                 std::optional<TTextEncoding> AEncoding)
    : FFileName(FileName), FFormatSettings(DefaultFormatSettings()), FNoWriteBOM(NoWriteBOM) {
    FMemoryMode = FileName.isEmpty();
    if (FMemoryMode) {
        // every memory document has content of its own
        FSections = std::make_shared<TFastStringList>();
        FSections->Use(true);
    } else {
        FRegistryName = QFileInfo(FileName).absoluteFilePath();
        FSections = UTarkoINIFiles::GetStrings(FRegistryName);
    }
    FSectionsNew = std::make_shared<TFastStringList>();
    FInternalEncoding = AEncoding;
    if (!FInternalEncoding && NoWriteBOM) FInternalEncoding = TTextEncoding::Utf8;
    LoadValues(false);
}

std::unique_ptr<TFastMemIniFile> TFastMemIniFile::CreateFromString(const QString& AString) {
    auto ini = std::make_unique<TFastMemIniFile>(QString(), true, TTextEncoding::Utf8);
    ini->SetStrings(SplitLines(AString));
    return ini;
}

TFastMemIniFile::~TFastMemIniFile() {
    try {
        WriteBackSubData();
        for (auto* s : FSubDataList)
            s->FIniParent = nullptr;
        FSubDataList.clear();
        UpdateFile();
    } catch (...) {
        // a destructor cannot report; UpdateFile is the place to see write errors
    }
    FLock.reset();
    if (FMemoryMode)
        FSections->Use(false);
    else {
        if (FSections->Count() > 0 && !FSections->Used()) FSections->Clear();
        UTarkoINIFiles::DeleteStrings(FRegistryName);
    }
}

void TFastMemIniFile::RememberFileState() {
    QFileInfo info(FileName());
    if (info.exists()) {
        FFileDate = info.lastModified();
        FFileSize = info.size();
    } else {
        FFileDate = QDateTime();
        FFileSize = 0;
    }
}

bool TFastMemIniFile::FileChanged() const {
    if (FMemoryMode) return false;
    QFileInfo info(FileName());
    if (!info.exists()) return FFileSize != 0 || FFileDate.isValid();
    return info.lastModified() != FFileDate || info.size() != FFileSize;
}

void TFastMemIniFile::LoadValues(bool Force) {
    if (FMemoryMode) return;
    // another instance of the file has loaded the shared copy already
    if (!Force && FSections->Used() && UTarkoINIFiles::TListaStrings()[FRegistryName].Users > 1) {
        RememberFileState();
        return;
    }
    QFile f(FileName());
    FIsLoadValues = true;
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        int bom = 0;
        const TTextEncoding enc =
            DetectTextEncoding(bytes, &bom, FInternalEncoding.value_or(TTextEncoding::Ansi));
        if (!FInternalEncoding) FInternalEncoding = enc;
        SetStrings(SplitLines(DecodeText(bytes.mid(bom), enc)));
    } else {
        FSections->Clear();
    }
    FIsLoadValues = false;
    RememberFileState();
}

bool TFastMemIniFile::OpenForWrite() {
    if (FLock) {
        ++UseCountFileStream;
        return true;
    }
    const QString name = FileName();
    const QString dir = QFileInfo(name).absolutePath();
    if (!QDir(dir).exists() && !MakeOwnerOnlyPath(dir)) {
        errNum = -10;
        errTx = QStringLiteral("Odmowa utworzenia katalogu:\r\n\r\n \"%1\" !").arg(dir);
        return false;
    }
    auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
    QElapsedTimer timer;
    timer.start();
    bool busy = false;
    while (!lock->tryLock(0)) {
        // A lock file that cannot be written (a full disk, no right) is no lock held by someone else.
        if (lock->error() != QLockFile::LockFailedError) {
            if (busy) EndBusyCursor();
            errNum = -3;
            errTx = QStringLiteral("Nie można zapisać pliku \"%1\".").arg(name);
            throw ERycoError(errTx);
        }
        if (!busy) {
            BeginBusyCursor();
            busy = true;
        }
        if (timer.elapsed() >= qint64(WaitLimitSeconds) * 1000) {
            errNum = -20;
            errTx =
                QStringLiteral("Zbyt długi czas oczekiwania na dostęp dopliku:\r\n\r\n \"%1\" !").arg(name);
            EndBusyCursor();
            throw ERycoError(errTx);
        }
        QThread::msleep(100);
    }
    if (busy) EndBusyCursor();
    FLock = std::move(lock);
    UseCountFileStream = 1;
    return true;
}

void TFastMemIniFile::CloseWrite() {
    if (!FLock || --UseCountFileStream > 0) return;
    FLock.reset();
}

bool TFastMemIniFile::IsErased(const QString& Section) const {
    return FSectionsToDelete.contains(Section, Qt::CaseInsensitive);
}

const TFastStringList* TFastMemIniFile::SectionLines(const QString& Section) const {
    int i = FSectionsNew->IndexOf(Section);
    if (i >= 0) return FSectionsNew->GetObjects(i).get();
    if (IsErased(Section)) return nullptr;
    i = FSections->IndexOf(Section);
    return i >= 0 ? FSections->GetObjects(i).get() : nullptr;
}

TFastStringList* TFastMemIniFile::PendingSection(const QString& Section) {
    int i = FSectionsNew->IndexOf(Section);
    if (i >= 0) return FSectionsNew->GetObjects(i).get();
    std::shared_ptr<TFastStringList> copy;
    const int s = IsErased(Section) ? -1 : FSections->IndexOf(Section);
    copy = s >= 0 ? FSections->GetObjects(s)->Clone() : std::make_shared<TFastStringList>();
    FSectionsNew->AddObject(Section, copy);
    return copy.get();
}

QString TFastMemIniFile::ReadString(const QString& Section, const QString& Ident,
                                    const QString& Default) const {
    // a pending section is a whole copy: a key missing there was deleted
    const TFastStringList* lines = SectionLines(Section);
    if (!lines) return Default;
    const int k = lines->IndexOfName(Ident);
    return k >= 0 ? ValueOf(lines->GetStrings(k)) : Default;
}

void TFastMemIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    if (IsErased(Section)) UpdateSections();
    if (const TFastStringList* lines = SectionLines(Section)) {
        const int k = lines->IndexOfName(Ident);
        if (k >= 0 && lines->GetStrings(k).contains(QLatin1Char('=')) &&
            ValueOf(lines->GetStrings(k)) == Value)
            return;
    }
    TFastStringList* p = PendingSection(Section);
    const int k = p->IndexOfName(Ident);
    const QString line = Ident + QLatin1Char('=') + Value;
    if (k >= 0)
        p->SetStrings(k, line);
    else
        p->Add(line);
}

int TFastMemIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) const {
    const QString s = ReadString(Section, Ident, QString());
    if (s.isEmpty()) return Default;
    int v = 0;
    return PlatformTryStrToInt(s, v) ? v : Default;
}

void TFastMemIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    WriteString(Section, Ident, QString::number(Value));
}

bool TFastMemIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TFastMemIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace UTarkoINIFiles {
// Date formats of the record in Qt's notation (one-digit days and months accepted on reading).
QString QtDateFormat(const TFormatSettings& fs) {
    QString f = fs.ShortDateFormat;
    f.replace(QLatin1Char('/'), fs.DateSeparator);
    return f;
}
QString QtTimeFormat(const TFormatSettings& fs) {
    QString f = fs.LongTimeFormat;
    f.replace(QStringLiteral("nn"), QStringLiteral("mm"));
    return f;
}
QDate ParseDate(const QString& s, const TFormatSettings& fs) {
    const QString t = s.trimmed();
    QDate d = QDate::fromString(t, QtDateFormat(fs));
    if (!d.isValid()) {
        QString loose = QtDateFormat(fs);
        loose.replace(QStringLiteral("dd"), QStringLiteral("d"))
            .replace(QStringLiteral("MM"), QStringLiteral("M"));
        d = QDate::fromString(t, loose);
    }
    return d;
}
QTime ParseTime(const QString& s, const TFormatSettings& fs) {
    const QString t = s.trimmed();
    QTime tm = QTime::fromString(t, QtTimeFormat(fs));
    if (!tm.isValid()) tm = QTime::fromString(t, QStringLiteral("h:m:s"));
    if (!tm.isValid()) tm = QTime::fromString(t, QStringLiteral("h:m"));
    return tm;
}
} // namespace UTarkoINIFiles

QDate TFastMemIniFile::ReadDate(const QString& Section, const QString& Ident, const QDate& Default) const {
    const QString s = ReadString(Section, Ident, QString());
    if (s.isEmpty()) return Default;
    const QDate d = ParseDate(s, FFormatSettings);
    return d.isValid() ? d : Default;
}

QDateTime TFastMemIniFile::ReadDateTime(const QString& Section, const QString& Ident,
                                        const QDateTime& Default) const {
    const QString s = ReadString(Section, Ident, QString()).trimmed();
    if (s.isEmpty()) return Default;
    const qsizetype sp = s.indexOf(QLatin1Char(' '));
    const QDate d = ParseDate(sp >= 0 ? s.left(sp) : s, FFormatSettings);
    if (!d.isValid()) return Default;
    QTime t(0, 0);
    if (sp >= 0) {
        t = ParseTime(s.mid(sp + 1), FFormatSettings);
        if (!t.isValid()) return Default;
    }
    return QDateTime(d, t);
}

double TFastMemIniFile::ReadFloat(const QString& Section, const QString& Ident, double Default) const {
    QString s = ReadString(Section, Ident, QString()).trimmed();
    if (s.isEmpty()) return Default;
    if (!FFormatSettings.ThousandSeparator.isNull()) s.remove(FFormatSettings.ThousandSeparator);
    if (FFormatSettings.DecimalSeparator != QLatin1Char('.')) {
        if (s.contains(QLatin1Char('.'))) return Default;
        s.replace(FFormatSettings.DecimalSeparator, QLatin1Char('.'));
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? v : Default;
}

QTime TFastMemIniFile::ReadTime(const QString& Section, const QString& Ident, const QTime& Default) const {
    const QString s = ReadString(Section, Ident, QString());
    if (s.isEmpty()) return Default;
    const QTime t = ParseTime(s, FFormatSettings);
    return t.isValid() ? t : Default;
}

Currency TFastMemIniFile::ReadCurr(const QString& Section, const QString& Ident, Currency Default) const {
    const double v = ReadFloat(Section, Ident, Default.ToDouble());
    return Currency::FromRaw(int64_t(std::llround(v * 10000.0)));
}

void TFastMemIniFile::WriteDate(const QString& Section, const QString& Ident, const QDate& Value) {
    WriteString(Section, Ident, Value.toString(QtDateFormat(FFormatSettings)));
}

void TFastMemIniFile::WriteDateTime(const QString& Section, const QString& Ident, const QDateTime& Value) {
    WriteString(Section, Ident,
                Value.date().toString(QtDateFormat(FFormatSettings)) + QLatin1Char(' ') +
                    Value.time().toString(QtTimeFormat(FFormatSettings)));
}

void TFastMemIniFile::WriteFloat(const QString& Section, const QString& Ident, double Value) {
    QString s = QString::number(Value, 'g', QLocale::FloatingPointShortest);
    if (FFormatSettings.DecimalSeparator != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), FFormatSettings.DecimalSeparator);
    WriteString(Section, Ident, s);
}

void TFastMemIniFile::WriteTime(const QString& Section, const QString& Ident, const QTime& Value) {
    WriteString(Section, Ident, Value.toString(QtTimeFormat(FFormatSettings)));
}

void TFastMemIniFile::WriteCurr(const QString& Section, const QString& Ident, Currency Value) {
    WriteFloat(Section, Ident, Value.ToDouble());
}

QByteArray TFastMemIniFile::ReadBinaryStream(const QString& Section, const QString& Ident) const {
    const QByteArray hex = ReadString(Section, Ident, QString()).toLatin1();
    for (char c : hex)
        if (!std::isxdigit(uchar(c))) return {};
    return QByteArray::fromHex(hex);
}

void TFastMemIniFile::WriteBinaryStream(const QString& Section, const QString& Ident,
                                        const QByteArray& Value) {
    WriteString(Section, Ident, QString::fromLatin1(Value.toHex().toUpper()));
}

void TFastMemIniFile::ReadSection(const QString& Section, QStringList& Strings) const {
    Strings.clear();
    if (const TFastStringList* lines = SectionLines(Section))
        for (int i = 0; i < lines->Count(); ++i)
            Strings << lines->GetName(i);
}

IStringListPtr TFastMemIniFile::ReadSection(const QString& Section) const {
    QStringList l;
    ReadSection(Section, l);
    auto r = TStringList_::Create();
    for (const auto& s : l)
        r->Add(s);
    return r;
}

void TFastMemIniFile::ReadSections(QStringList& Strings) const {
    Strings.clear();
    for (int i = 0; i < FSections->Count(); ++i) {
        const QString name = FSections->GetStrings(i);
        if (!IsErased(name)) Strings << name;
    }
    for (int i = 0; i < FSectionsNew->Count(); ++i) {
        const QString name = FSectionsNew->GetStrings(i);
        if (IsErased(name)) {
            Strings.removeIf([&](const QString& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
        } else if (FSections->IndexOf(name) < 0 && !Strings.contains(name, Qt::CaseInsensitive)) {
            Strings << name;
        }
    }
}

QStringList TFastMemIniFile::ReadSections() const {
    QStringList l;
    ReadSections(l);
    return l;
}

QStringList TFastMemIniFile::ReadSections(const QString& Section) const {
    QStringList r;
    const QString prefix = Section + QLatin1Char('\\');
    for (const QString& s : ReadSections())
        if (s.startsWith(prefix, Qt::CaseInsensitive)) r << s;
    return r;
}

QStringList TFastMemIniFile::ReadSubSections(const QString& Section, bool Recurse) const {
    QStringList r;
    const QString prefix = Section.isEmpty() ? QString() : Section + QLatin1Char('\\');
    for (const QString& s : ReadSections()) {
        if (!s.startsWith(prefix, Qt::CaseInsensitive) || s.size() == prefix.size()) continue;
        QString rest = s.mid(prefix.size());
        if (!Recurse) rest = rest.section(QLatin1Char('\\'), 0, 0);
        if (!rest.isEmpty() && !r.contains(rest, Qt::CaseInsensitive)) r << rest;
    }
    return r;
}

void TFastMemIniFile::ReadSectionValues(const QString& Section, QStringList& Strings) const {
    Strings.clear();
    if (const TFastStringList* lines = SectionLines(Section)) Strings = lines->AsStrings();
}

IStringListPtr TFastMemIniFile::ReadSectionValues(const QString& Section) const {
    QStringList l;
    ReadSectionValues(Section, l);
    auto r = TStringList_::Create();
    for (const auto& s : l)
        r->Add(s);
    return r;
}

void TFastMemIniFile::WriteSectionValues(const QString& Section, const QStringList& Strings) {
    if (IsErased(Section)) UpdateSections();
    TFastStringList* p = PendingSection(Section);
    p->Clear();
    for (const QString& line : Strings) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = eq >= 0 ? line.left(eq) : QString();
        const int k = name.isEmpty() ? p->IndexOf(line) : p->IndexOfName(name);
        if (!name.isEmpty() && k >= 0)
            p->SetStrings(k, line);
        else if (name.isEmpty() && k >= 0 && p->GetStrings(k) == line)
            continue;
        else
            p->Add(line);
    }
}

void TFastMemIniFile::EraseSection(const QString& Section) {
    if (!SectionExists(Section) && FSectionsNew->IndexOf(Section) < 0) return;
    const int i = FSectionsNew->IndexOf(Section);
    if (i >= 0) FSectionsNew->Delete(i);
    if (!IsErased(Section)) {
        FSectionsToDelete << Section;
        FSectionsToDelete.sort(Qt::CaseInsensitive);
    }
}

void TFastMemIniFile::DeleteKey(const QString& Section, const QString& Ident) {
    if (!ValueExists(Section, Ident)) return;
    TFastStringList* p = PendingSection(Section);
    const int k = p->IndexOfName(Ident);
    if (k >= 0) p->Delete(k);
}

void TFastMemIniFile::RenameSection(const QString& OldName, const QString& NewName) {
    if (!NewName.isEmpty()) {
        QStringList values;
        ReadSectionValues(OldName, values);
        WriteSectionValues(NewName, values);
    }
    EraseSection(OldName);
}

bool TFastMemIniFile::SectionExists(const QString& Section) const {
    const TFastStringList* lines = SectionLines(Section);
    return lines && lines->Count() > 0;
}

bool TFastMemIniFile::ValueExists(const QString& Section, const QString& Ident) const {
    const TFastStringList* lines = SectionLines(Section);
    return lines && lines->IndexOfName(Ident) >= 0;
}

IIniRecordPtr TFastMemIniFile::GetRecord(const QString& Section) {
    return std::make_shared<UTarkoINIFiles::TIniRecord>(this, Section);
}

IIniSubDataPtr TFastMemIniFile::GetSubdata(const QString& Section, const QString& Ident) {
    auto sub = std::make_shared<TIniSubData>(this, Section, Ident);
    if (ValueExists(Section, Ident)) sub->FIni->SetStrings(SplitLines(ReadString(Section, Ident)));
    FSubDataList.push_back(sub.get());
    return sub;
}

void TFastMemIniFile::WriteBackSubData() {
    for (auto* s : std::vector<TIniSubData*>(FSubDataList))
        s->WriteBack();
}

void TFastMemIniFile::RemoveSubData(TIniSubData* Sub) {
    std::erase(FSubDataList, Sub);
}

QStringList TFastMemIniFile::TextLines(const TFastStringList& Sections) const {
    QStringList out;
    for (int i = 0; i < Sections.Count(); ++i) {
        out << QLatin1Char('[') + Sections.GetStrings(i) + QLatin1Char(']');
        if (auto lines = Sections.GetObjects(i))
            for (int k = 0; k < lines->Count(); ++k)
                out << ContinuationText(lines->GetStrings(k));
        out << QString();
    }
    return out;
}

void TFastMemIniFile::GetStrings(QStringList& List) const {
    List = TextLines(*FSections);
}

void TFastMemIniFile::GetStringsNew(QStringList& List) const {
    List = TextLines(*FSectionsNew);
}

void TFastMemIniFile::SetStrings(const QStringList& List) {
    FSections->Clear();
    TFastStringList* target = FIsLoadValues ? FSections.get() : FSectionsNew.get();
    if (!FIsLoadValues) FSectionsNew->Clear();
    TFastStringList* section = nullptr;
    for (const QString& raw : List) {
        const QString t = raw.trimmed();
        if (t.isEmpty() || raw.startsWith(QLatin1Char(';'))) continue;
        if (raw.startsWith(QLatin1Char('[')) && raw.endsWith(QLatin1Char(']'))) {
            const QString name = raw.mid(1, raw.size() - 2).trimmed();
            const int i = target->IndexOf(name);
            if (i >= 0) {
                section = target->GetObjects(i).get();
            } else {
                auto lines = std::make_shared<TFastStringList>();
                target->AddObject(name, lines);
                section = lines.get();
            }
            continue;
        }
        if (!section) continue;
        if (raw.size() >= 2 && raw[0] == QLatin1Char(' ') && section->Count() > 0) {
            const int last = section->Count() - 1;
            section->SetStrings(last, section->GetStrings(last) + QStringLiteral("\r\n") + raw.mid(1));
        } else {
            section->Add(raw);
        }
    }
}

void TFastMemIniFile::SetStringsNew(const QStringList& List, bool AClear) {
    if (AClear) Clear();
    QString section, key;
    QStringList values;
    bool haveKey = false;
    auto flush = [&] {
        if (!section.isEmpty() && haveKey && !values.isEmpty())
            WriteString(section, key, values.join(QStringLiteral("\r\n")).trimmed());
        haveKey = false;
        values.clear();
    };
    for (const QString& raw : List) {
        if (raw.isEmpty() || raw.startsWith(QLatin1Char(';'))) continue;
        if (raw.startsWith(QLatin1Char('[')) && raw.endsWith(QLatin1Char(']'))) {
            flush();
            section = raw.mid(1, raw.size() - 2).trimmed();
            continue;
        }
        if (raw[0] == QLatin1Char(' ')) {
            if (haveKey) values << raw.mid(1);
            continue;
        }
        flush();
        const qsizetype eq = raw.indexOf(QLatin1Char('='));
        key = eq >= 0 ? raw.left(eq) : raw;
        values << (eq >= 0 ? raw.mid(eq + 1) : QString());
        haveKey = true;
    }
    flush();
}

void TFastMemIniFile::LoadValuesNew(const QString& AFileName) {
    QFile f(AFileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    int bom = 0;
    const TTextEncoding enc =
        DetectTextEncoding(bytes, &bom, FInternalEncoding.value_or(TTextEncoding::Ansi));
    SetStringsNew(SplitLines(DecodeText(bytes.mid(bom), FInternalEncoding ? *FInternalEncoding : enc)),
                  false);
}

bool TFastMemIniFile::UpdateFileNew(const QString& AFileName) {
    if (FMemoryMode) return true;
    const QString dir = QFileInfo(AFileName).absolutePath();
    if (!QDir(dir).exists() && !MakeOwnerOnlyPath(dir)) {
        errNum = -10;
        errTx = QStringLiteral("Odmowa utworzenia katalogu:\r\n\r\n \"%1\" !").arg(dir);
        return false;
    }
    QStringList lines;
    GetStringsNew(lines);
    QString text;
    for (const auto& l : lines)
        text += l + QStringLiteral("\r\n");
    if (!SafeWriteFile(AFileName, EncodeText(text, TTextEncoding::Ansi, false), nullptr,
                       ini_files::NewFileMode(AFileName))) {
        errNum = -3;
        errTx = QStringLiteral("Błąd utworzenia pliku: \r\n\r\n \"%1\" !").arg(AFileName);
    }
    return true;
}

bool TFastMemIniFile::UpdateSections() {
    if (FileChanged()) LoadValues(true);
    for (const QString& name : FSectionsToDelete) {
        int i;
        while ((i = FSections->IndexOf(name)) >= 0)
            FSections->Delete(i);
        while ((i = FSectionsNew->IndexOf(name)) >= 0)
            FSectionsNew->Delete(i);
    }
    FSectionsToDelete.clear();
    QStringList done;
    for (int i = 0; i < FSectionsNew->Count(); ++i) {
        const QString name = FSectionsNew->GetStrings(i);
        if (done.contains(name, Qt::CaseInsensitive)) continue;
        done << name;
        auto copy = FSectionsNew->GetObjects(i)->Clone();
        const int s = FSections->IndexOf(name);
        if (s >= 0)
            FSections->SetObjects(s, copy);
        else
            FSections->AddObject(name, copy);
    }
    return true;
}

void TFastMemIniFile::UpdateFile() {
    WriteBackSubData();
    if (!GetModified() || FMemoryMode) return;
    if (!OpenForWrite())
        throw ERycoError(
            QStringLiteral("Nie można zapisać pliku \"%1\" ponieważ jest zablokowany!").arg(FileName()));
    try {
        UpdateSections();
        QStringList lines;
        GetStrings(lines);
        const QString name = FileName();
        if (lines.isEmpty()) {
            QFile::remove(name); // a file left without content is removed
        } else {
            QString text;
            for (const auto& l : lines)
                text += l + QStringLiteral("\r\n");
            const TTextEncoding enc = FInternalEncoding.value_or(TTextEncoding::Ansi);
            if (!SafeWriteFile(name, EncodeText(text, enc, !FNoWriteBOM), nullptr,
                               ini_files::NewFileMode(name))) {
                errNum = -3;
                errTx = QStringLiteral("Błąd utworzenia pliku: \r\n\r\n \"%1\" !").arg(name);
                throw ERycoError(errTx);
            }
        }
        FSectionsNew->Clear();
        FSectionsToDelete.clear();
        RememberFileState();
    } catch (...) {
        CloseWrite();
        throw;
    }
    CloseWrite();
}

bool TFastMemIniFile::Refresh() {
    if (!FileChanged()) return false;
    UpdateSections();
    return true;
}

void TFastMemIniFile::Clear() {
    FSections->Clear();
    FSectionsNew->Clear();
    FSectionsToDelete.clear();
}

void TFastMemIniFile::ClearNew() {
    FSectionsNew->Clear();
}

bool TFastMemIniFile::Lock() {
    if (LockCount == 0 && !FMemoryMode && !OpenForWrite()) return false;
    ++LockCount;
    return true;
}

bool TFastMemIniFile::Unlock() {
    if (LockCount <= 0) return false;
    if (--LockCount == 0 && !FMemoryMode) CloseWrite();
    return true;
}

bool TFastMemIniFile::GetModified() const {
    return FSectionsNew->Count() > 0 || !FSectionsToDelete.isEmpty();
}

void TFastMemIniFile::SetModified(bool Value) {
    if (!Value) return;
    for (int i = 0; i < FSections->Count(); ++i)
        PendingSection(FSections->GetStrings(i));
}

void TFastMemIniFile::ModifiedClear() {
    FSectionsNew->Clear();
    FSectionsToDelete.clear();
}

QString TFastMemIniFile::GetText() const {
    QString r;
    for (const QString& name : ReadSections()) {
        r += QLatin1Char('[') + name + QStringLiteral("]\r\n");
        if (const TFastStringList* lines = SectionLines(name))
            for (int i = 0; i < lines->Count(); ++i)
                r += ContinuationText(lines->GetStrings(i)) + QStringLiteral("\r\n");
    }
    return r;
}

void TFastMemIniFile::SetText(const QString& Value) {
    SetStrings(SplitLines(Value));
}

// ---- TIniSubData

TIniSubData::TIniSubData(TFastMemIniFile* IniParent, const QString& Section, const QString& Ident)
    : FIniParent(IniParent), FIni(std::make_unique<TFastMemIniFile>(QString())), FSection(Section),
      FIdent(Ident) {}

TIniSubData::~TIniSubData() {
    if (!FIniParent) return;
    try {
        WriteBack();
    } catch (...) {
    }
    FIniParent->RemoveSubData(this);
}

void TIniSubData::WriteBack() {
    if (FIniParent) FIniParent->WriteString(FSection, FIdent, FIni->GetText().trimmed());
}

IIniRecordPtr TIniSubData::GetRecord(const QString& Section) {
    return std::make_shared<UTarkoINIFiles::TIniRecord>(FIni.get(), Section, shared_from_this());
}

void TIniSubData::WriteSectionValues(const QStringList& Strings) {
    FIni->SetStrings(Strings);
}
