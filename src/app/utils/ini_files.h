/*
 * Declares an in-memory INI store, the file object built on it and two narrower views of its
 * sections. TFastMemIniFile holds two TFastStringList trees, FSections and FSectionsNew, in which
 * a string can carry a nested list with the lines of a section. IIniRecord offers reads and writes
 * without a section argument, while TIniSubData wraps a whole TFastMemIniFile whose text belongs
 * to one key of a parent. An edit made through sub data therefore moves in stages: into the nested
 * document, then by WriteBack into the parent's key, then to disk with the parent's UpdateFile.
 * Parent and sub data refer to each other by raw pointer, so neither keeps the other alive.
 */
#pragma once
// INI files kept parsed in memory: reads come from memory, writes collect as pending sections
// and reach the file only on UpdateFile. Instances of one file share one parsed copy; writers of
// several processes are kept apart by a lock file and merge what another process wrote.

#include "app/utils/ansi.h"
#include "app/utils/string_list.h"
#include "base/currency.h"
#include "base/format_settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// A forward declaration is enough for the FLock pointer, but destroying a unique_ptr needs the
// complete type. That is why the constructor and destructor of TFastMemIniFile must be defined in
// a source file that includes the QLockFile header.
class QLockFile;

// Ordered strings with an attached section list each and sorted name and value indexes.
class TFastStringList {
public:
    TFastStringList() = default;
    // A memberwise copy would share the attached section lists through their shared_ptr, so an
    // edit in one copy would show in the other. Copying is therefore disabled, and Clone is the
    // explicit way to get an independent list.
    TFastStringList(const TFastStringList&) = delete;
    TFastStringList& operator=(const TFastStringList&) = delete;

    int Add(const QString& S);
    int AddObject(const QString& S, std::shared_ptr<TFastStringList> Obj);
    void AddStrings(const TFastStringList& Strings);
    void Assign(const QStringList& Strings);
    QStringList AsStrings() const;
    int Count() const { return int(FList.size()); }
    void Clear();
    void Delete(int Index);
    // The index is not checked and must lie in 0 to Count() - 1. A negative value such as -1 turns
    // into a huge size_t, so the result of a search has to be tested before it is passed here. The
    // same holds for GetObjects and SetObjects.
    QString GetStrings(int Index) const { return FList[size_t(Index)].S; }
    // Both indexes use keys taken from the strings, so a text change has to go through here and
    // not straight into FList; otherwise a search could still find the old text.
    void SetStrings(int Index, const QString& Value);
    // Returns a shared pointer, so the section list stays alive for the holder even if the item is
    // deleted or the list cleared meanwhile. It is the same list and not a copy: changes made
    // through it are seen by everyone who shares it.
    std::shared_ptr<TFastStringList> GetObjects(int Index) const { return FList[size_t(Index)].Obj; }
    // Leaves the indexes alone, since they hold strings and positions only and an attached list
    // affects neither.
    void SetObjects(int Index, std::shared_ptr<TFastStringList> Obj) {
        FList[size_t(Index)].Obj = std::move(Obj);
    }
    QString GetName(int Index) const;
    int IndexOf(const QString& S) const;
    int IndexOfName(const QString& Name) const;
    // Counts users up or down, so calls must come in pairs. After two calls with true and one with
    // false the count is 1 and Used() still holds; one false too many makes it negative, and the
    // next true would then not make the list count as used.
    void Use(bool Value) { FUseCount += Value ? 1 : -1; }
    bool Used() const { return FUseCount > 0; }
    // A deep copy (lines of sections copied too).
    std::shared_ptr<TFastStringList> Clone() const;

private:
    struct TItem {
        QString S;
        std::shared_ptr<TFastStringList> Obj;
        bool InValueIndex = false;
    };
    using TIndex = std::vector<std::pair<QString, int>>;
    void IndexItem(int Index);
    void UnindexItem(int Index);
    void Rebuild() const;
    static int Lookup(const TIndex& idx, const QString& key);

    int FUseCount = 0;
    std::vector<TItem> FList;
    // Mutable so that const searches can bring the indexes up to date through the const Rebuild.
    mutable TIndex FValueList, FNameList;
    // Start as true because an empty list and empty indexes agree. Once a flag is false, its index
    // must not be searched before it has been rebuilt.
    mutable bool FValueListValid = true, FNameListValid = true;
};

class TFastMemIniFile;
class TIniSubData;

// Access to a single section: the calls mirror those of IIniSubData but leave out the section
// name, which the implementing object has to know itself. Callers hold it through IIniRecordPtr,
// hence the virtual destructor.
class IIniRecord {
public:
    virtual ~IIniRecord() = default;
    virtual bool Exists() = 0;
    virtual QString ReadString(const QString& Ident, const QString& Default) = 0;
    virtual void WriteString(const QString& Ident, const QString& Value) = 0;
    virtual int ReadInteger(const QString& Ident, int Default) = 0;
    virtual void WriteInteger(const QString& Ident, int Value) = 0;
    virtual bool ReadBool(const QString& Ident, bool Default) = 0;
    virtual void WriteBool(const QString& Ident, bool Value) = 0;
    virtual QByteArray ReadBinaryStream(const QString& Ident) = 0;
    virtual QDate ReadDate(const QString& Ident, const QDate& Default) = 0;
    virtual QDateTime ReadDateTime(const QString& Ident, const QDateTime& Default) = 0;
    virtual double ReadFloat(const QString& Ident, double Default) = 0;
    virtual Currency ReadCurr(const QString& Ident, Currency Default) = 0;
    virtual QTime ReadTime(const QString& Ident, const QTime& Default) = 0;
    virtual void WriteBinaryStream(const QString& Ident, const QByteArray& Value) = 0;
    virtual void WriteDate(const QString& Ident, const QDate& Value) = 0;
    virtual void WriteDateTime(const QString& Ident, const QDateTime& Value) = 0;
    virtual void WriteFloat(const QString& Ident, double Value) = 0;
    virtual void WriteCurr(const QString& Ident, Currency Value) = 0;
    virtual void WriteTime(const QString& Ident, const QTime& Value) = 0;
    virtual QStringList ReadSection() = 0;
    virtual QStringList ReadSubSections(bool Recurse) = 0;
    virtual QStringList ReadSectionValues() = 0;
    virtual void EraseSection() = 0;
    virtual void DeleteKey(const QString& Ident) = 0;
    virtual bool ValueExists(const QString& Ident) = 0;
    virtual std::shared_ptr<TIniSubData> GetSubData(const QString& Ident) = 0;
};
using IIniRecordPtr = std::shared_ptr<IIniRecord>;

// Access to a nested document with the section named in each keyed call. Unlike TFastMemIniFile,
// the interface has no default arguments, so callers must pass Default to ReadString and Recurse
// to ReadSubSections.
class IIniSubData {
public:
    virtual ~IIniSubData() = default;
    virtual bool SectionExists(const QString& Section) = 0;
    virtual QString ReadString(const QString& Section, const QString& Ident, const QString& Default) = 0;
    virtual void WriteString(const QString& Section, const QString& Ident, const QString& Value) = 0;
    virtual int ReadInteger(const QString& Section, const QString& Ident, int Default) = 0;
    virtual void WriteInteger(const QString& Section, const QString& Ident, int Value) = 0;
    virtual bool ReadBool(const QString& Section, const QString& Ident, bool Default) = 0;
    virtual void WriteBool(const QString& Section, const QString& Ident, bool Value) = 0;
    virtual QByteArray ReadBinaryStream(const QString& Section, const QString& Ident) = 0;
    virtual QDate ReadDate(const QString& Section, const QString& Ident, const QDate& Default) = 0;
    virtual QDateTime ReadDateTime(const QString& Section, const QString& Ident,
                                   const QDateTime& Default) = 0;
    virtual double ReadFloat(const QString& Section, const QString& Ident, double Default) = 0;
    virtual Currency ReadCurr(const QString& Section, const QString& Ident, Currency Default) = 0;
    virtual QTime ReadTime(const QString& Section, const QString& Ident, const QTime& Default) = 0;
    virtual void WriteBinaryStream(const QString& Section, const QString& Ident, const QByteArray& Value) = 0;
    virtual void WriteDate(const QString& Section, const QString& Ident, const QDate& Value) = 0;
    virtual void WriteDateTime(const QString& Section, const QString& Ident, const QDateTime& Value) = 0;
    virtual void WriteFloat(const QString& Section, const QString& Ident, double Value) = 0;
    virtual void WriteCurr(const QString& Section, const QString& Ident, Currency Value) = 0;
    virtual void WriteTime(const QString& Section, const QString& Ident, const QTime& Value) = 0;
    virtual QStringList ReadSection(const QString& Section) = 0;
    virtual QStringList ReadSections() = 0;
    virtual QStringList ReadSections(const QString& Section) = 0;
    virtual QStringList ReadSubSections(const QString& Section, bool Recurse) = 0;
    virtual QStringList ReadSectionValues(const QString& Section) = 0;
    virtual void EraseSection(const QString& Section) = 0;
    virtual void DeleteKey(const QString& Section, const QString& Ident) = 0;
    virtual void UpdateFile() = 0;
    virtual bool ValueExists(const QString& Section, const QString& Ident) = 0;
    virtual IIniRecordPtr GetRecord(const QString& Section) = 0;
};
using IIniSubDataPtr = std::shared_ptr<TIniSubData>;

class TFastMemIniFile {
public:
    // An empty file name: memory mode (no file is ever touched).
    explicit TFastMemIniFile(const QString& FileName, bool NoWriteBOM = false,
                             std::optional<TTextEncoding> AEncoding = std::nullopt);
    // Hands the new object to the caller as a unique_ptr, since the class cannot be copied and the
    // caller becomes its sole owner.
    static std::unique_ptr<TFastMemIniFile> CreateFromString(const QString& AString);
    ~TFastMemIniFile();
    TFastMemIniFile(const TFastMemIniFile&) = delete;
    TFastMemIniFile& operator=(const TFastMemIniFile&) = delete;

    QString ReadString(const QString& Section, const QString& Ident,
                       const QString& Default = QString()) const;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    void WriteBool(const QString& Section, const QString& Ident, bool Value);
    QDate ReadDate(const QString& Section, const QString& Ident, const QDate& Default) const;
    QDateTime ReadDateTime(const QString& Section, const QString& Ident, const QDateTime& Default) const;
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;
    QTime ReadTime(const QString& Section, const QString& Ident, const QTime& Default) const;
    Currency ReadCurr(const QString& Section, const QString& Ident, Currency Default) const;
    void WriteDate(const QString& Section, const QString& Ident, const QDate& Value);
    void WriteDateTime(const QString& Section, const QString& Ident, const QDateTime& Value);
    void WriteFloat(const QString& Section, const QString& Ident, double Value);
    void WriteTime(const QString& Section, const QString& Ident, const QTime& Value);
    void WriteCurr(const QString& Section, const QString& Ident, Currency Value);
    QByteArray ReadBinaryStream(const QString& Section, const QString& Ident) const;
    void WriteBinaryStream(const QString& Section, const QString& Ident, const QByteArray& Value);

    void ReadSection(const QString& Section, QStringList& Strings) const;
    // Differs from the overload above only by the missing output list and returns an
    // IStringListPtr, not a QStringList. ReadSectionValues has the same pair.
    IStringListPtr ReadSection(const QString& Section) const;
    void ReadSections(QStringList& Strings) const;
    QStringList ReadSections() const;
    QStringList ReadSections(const QString& Section) const;
    QStringList ReadSubSections(const QString& Section, bool Recurse = false) const;
    void ReadSectionValues(const QString& Section, QStringList& Strings) const;
    IStringListPtr ReadSectionValues(const QString& Section) const;
    void WriteSectionValues(const QString& Section, const QStringList& Strings);
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);
    void RenameSection(const QString& OldName, const QString& NewName);
    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;

    IIniRecordPtr GetRecord(const QString& Section);
    // The shared pointer keeps the nested document alive but not this file, which it knows only by
    // raw pointer. Edits made through it stay in the nested document until they are written back
    // into the key.
    IIniSubDataPtr GetSubdata(const QString& Section, const QString& Ident);

    void UpdateFile();
    bool UpdateSections();
    bool Refresh();
    // Stores the name and does nothing else: no file is moved or written here. After
    // Rename("b.ini") on a.ini, FileName() gives b.ini while FFileName is still a.ini; an empty
    // name makes FileName() return FFileName again.
    void Rename(const QString& ANewFileName) { FNewFileName = ANewFileName; }
    void Clear();
    void ClearNew();
    void GetStrings(QStringList& List) const;
    void GetStringsNew(QStringList& List) const;
    void SetStrings(const QStringList& List);
    void SetStringsNew(const QStringList& List, bool AClear);
    bool UpdateFileNew(const QString& AFileName);
    void LoadValuesNew(const QString& AFileName);
    bool Lock();
    bool Unlock();
    // Tests a count and not a flag, so locks can nest: with LockCount at 2, one release leaves 1
    // and the file still reads as locked.
    bool Locked() const { return LockCount > 0; }
    bool GetModified() const;
    void SetModified(bool Value);
    void ModifiedClear();

    QString GetText() const;
    void SetText(const QString& Value);
    QString FileName() const { return FNewFileName.isEmpty() ? FFileName : FNewFileName; }
    bool MemoryMode() const { return FMemoryMode; }
    std::optional<TTextEncoding> Encoding() const { return FInternalEncoding; }
    // Gives direct access to this instance's own record, so a change affects later conversions
    // here but not other instances. The reference is valid only as long as the file object lives.
    TFormatSettings& FormatSettings() { return FFormatSettings; }

    int errNum = 0;
    QString errTx;

    // Unit settings: wait limit for file access and the format record copied into new instances.
    static int WaitLimitSeconds;
    // Returns the record by value, so changing the result does not change the defaults.
    static TFormatSettings DefaultFormatSettings();

private:
    // Lets sub data reach private members such as RemoveSubData, which takes it off the parent's
    // list.
    friend class TIniSubData;
    void LoadValues(bool Force);
    bool OpenForWrite();
    void CloseWrite();
    void RememberFileState();
    bool FileChanged() const;
    // Returns a borrowed pointer that must not outlive the section list it points into. It is
    // const because loaded lines may be shared with other instances; changes belong in the list
    // from PendingSection, which is writable.
    const TFastStringList* SectionLines(const QString& Section) const;
    TFastStringList* PendingSection(const QString& Section);
    bool IsErased(const QString& Section) const;
    // Edits in open sub data live in their own documents, so they have to be put into their keys
    // before this file's text can be complete.
    void WriteBackSubData();
    void RemoveSubData(TIniSubData* Sub);
    QStringList TextLines(const TFastStringList& Sections) const;

    QString FFileName;
    QDateTime FFileDate;
    // Kept beside the date because a size can reveal a rewrite that left the timestamp unchanged.
    qint64 FFileSize = 0;
    std::unique_ptr<QLockFile> FLock;
    int UseCountFileStream = 0;
    int LockCount = 0;
    QString FNewFileName;
    QString FRegistryName;
    std::shared_ptr<TFastStringList> FSections;
    std::shared_ptr<TFastStringList> FSectionsNew;
    TFormatSettings FFormatSettings;
    // New names must be inserted at their sorted place, comparing without case: MAIN and main
    // count as one entry. Appending at the end would break any search that relies on the order.
    QStringList FSectionsToDelete; // kept sorted, case-insensitive, no duplicates
    bool FMemoryMode = false;
    std::optional<TTextEncoding> FInternalEncoding;
    bool FNoWriteBOM = false;
    bool FIsLoadValues = false;
    // Borrowed pointers, not owned. An entry must be removed before its object is destroyed, or a
    // later walk over the list would touch freed memory.
    std::vector<TIniSubData*> FSubDataList;
};

// A nested INI document kept as the value of one key of a parent file.
class TIniSubData : public IIniSubData, public std::enable_shared_from_this<TIniSubData> {
public:
    TIniSubData(TFastMemIniFile* IniParent, const QString& Section, const QString& Ident);
    ~TIniSubData() override;

    bool SectionExists(const QString& Section) override { return FIni->SectionExists(Section); }
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) override {
        return FIni->ReadString(Section, Ident, Default);
    }
    // Changes the nested document only; the parent's key keeps its old text until WriteBack. The
    // other write, erase and delete calls forward in the same way.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value) override {
        FIni->WriteString(Section, Ident, Value);
    }
    int ReadInteger(const QString& Section, const QString& Ident, int Default) override {
        return FIni->ReadInteger(Section, Ident, Default);
    }
    void WriteInteger(const QString& Section, const QString& Ident, int Value) override {
        FIni->WriteInteger(Section, Ident, Value);
    }
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) override {
        return FIni->ReadBool(Section, Ident, Default);
    }
    void WriteBool(const QString& Section, const QString& Ident, bool Value) override {
        FIni->WriteBool(Section, Ident, Value);
    }
    QByteArray ReadBinaryStream(const QString& Section, const QString& Ident) override {
        return FIni->ReadBinaryStream(Section, Ident);
    }
    QDate ReadDate(const QString& Section, const QString& Ident, const QDate& Default) override {
        return FIni->ReadDate(Section, Ident, Default);
    }
    QDateTime ReadDateTime(const QString& Section, const QString& Ident, const QDateTime& Default) override {
        return FIni->ReadDateTime(Section, Ident, Default);
    }
    double ReadFloat(const QString& Section, const QString& Ident, double Default) override {
        return FIni->ReadFloat(Section, Ident, Default);
    }
    Currency ReadCurr(const QString& Section, const QString& Ident, Currency Default) override {
        return FIni->ReadCurr(Section, Ident, Default);
    }
    QTime ReadTime(const QString& Section, const QString& Ident, const QTime& Default) override {
        return FIni->ReadTime(Section, Ident, Default);
    }
    void WriteBinaryStream(const QString& Section, const QString& Ident, const QByteArray& Value) override {
        FIni->WriteBinaryStream(Section, Ident, Value);
    }
    void WriteDate(const QString& Section, const QString& Ident, const QDate& Value) override {
        FIni->WriteDate(Section, Ident, Value);
    }
    void WriteDateTime(const QString& Section, const QString& Ident, const QDateTime& Value) override {
        FIni->WriteDateTime(Section, Ident, Value);
    }
    void WriteFloat(const QString& Section, const QString& Ident, double Value) override {
        FIni->WriteFloat(Section, Ident, Value);
    }
    void WriteCurr(const QString& Section, const QString& Ident, Currency Value) override {
        FIni->WriteCurr(Section, Ident, Value);
    }
    void WriteTime(const QString& Section, const QString& Ident, const QTime& Value) override {
        FIni->WriteTime(Section, Ident, Value);
    }
    QStringList ReadSection(const QString& Section) override {
        // Uses the overload with an output list, because the one taking just a section returns an
        // IStringListPtr and the interface promises a QStringList.
        QStringList l;
        FIni->ReadSection(Section, l);
        return l;
    }
    QStringList ReadSections() override { return FIni->ReadSections(); }
    QStringList ReadSections(const QString& Section) override { return FIni->ReadSections(Section); }
    QStringList ReadSubSections(const QString& Section, bool Recurse) override {
        return FIni->ReadSubSections(Section, Recurse);
    }
    QStringList ReadSectionValues(const QString& Section) override {
        QStringList l;
        FIni->ReadSectionValues(Section, l);
        return l;
    }
    void EraseSection(const QString& Section) override { FIni->EraseSection(Section); }
    void DeleteKey(const QString& Section, const QString& Ident) override { FIni->DeleteKey(Section, Ident); }
    // Forwards to the nested document and does not touch the parent. To get the edits into the
    // parent's file, WriteBack and then the parent's own UpdateFile are needed.
    void UpdateFile() override { FIni->UpdateFile(); }
    bool ValueExists(const QString& Section, const QString& Ident) override {
        return FIni->ValueExists(Section, Ident);
    }
    IIniRecordPtr GetRecord(const QString& Section) override;
    // Replaces the whole nested document by the parsed lines.
    void WriteSectionValues(const QStringList& Strings);
    // Writes the document into the parent's key (while the parent is alive).
    void WriteBack();
    // The pointer is borrowed: FIni stays the owner, so it becomes invalid when this object is
    // destroyed and must not be deleted by the caller.
    TFastMemIniFile* Ini() const { return FIni.get(); }

private:
    friend class TFastMemIniFile;
    // Not owned, and the parent may be destroyed first while callers still hold this object. It
    // has to be cleared then and tested before use; the friend declaration above gives the parent
    // access to do so.
    TFastMemIniFile* FIniParent;
    std::unique_ptr<TFastMemIniFile> FIni;
    // Together they form the address of the nested text in the parent: the section and the key
    // whose value holds the document.
    QString FSection, FIdent;
};
