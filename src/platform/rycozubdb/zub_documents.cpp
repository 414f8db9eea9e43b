/*
 * Stores settlement documents with their persons and forms through a TZubDB connection, and keeps
 * their copies in a shared exchange folder in step. TZubZeznania reads rows into a list, walks it
 * with a cursor and hands out TZubRecord objects, which load data and persons on first need and
 * write their changes in Post. Imports get a verdict first; AddDocument then leaves filling and
 * posting to the caller, while ImportRecord posts by itself. Purge and rename note the file move
 * in rz_moves beforehand, so that FinishInterruptedMoves can settle what a dead process left. The
 * person list and the small tables read their rows into memory over the same kind of connection.
 */
#include "platform/rycozubdb/zub_documents.h"

#include "base/safe_file.h"
#include "platform/rycozubdb/import_result.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QUuid>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(lcZubDocuments, "ryco.rycozubdb.documents")

namespace rycozubdb {

namespace zub_documents {

// ReadRows takes these columns by position, 0 to 12, so the order here and the indexes there must
// change together. The data column is left out: a listing does not load the documents themselves.
const char* const kColumns =
    "id, name, description, year, kind, packed, created, modified, trash, source_path, "
    "source_time, source_year, imported";

// Escapes the LIKE wildcards with "!".
QString LikePattern(const QString& Text) {
    QString out;
    // Upper case matches what SearchText stores, and "!" must stay the ESCAPE character named in
    // TZubOsobyF::Search. The text "a_b" becomes "%A!_B%"; an empty text becomes "%%", which
    // matches any text.
    for (const QChar c : Text.toUpper()) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!')) out += QLatin1Char('!');
        out += c;
    }
    return QLatin1Char('%') + out + QLatin1Char('%');
}

QString LinkRefusedText(const QString& Path) {
    return QStringLiteral("Plik \"%1\" jest dowiązaniem symbolicznym i nie zostanie odczytany.").arg(Path);
}

// The file is opened once, and its type and size are taken from that descriptor, not from the path
// again, so what was checked is what gets read. When the file is refused Data is empty and Error
// holds the message; TooLarge, if given, tells a refusal for size from the other failures.
bool ReadExchangeFile(const QString& Path, QByteArray& Data, QString& Error, bool* TooLarge) {
    Data.clear();
    if (TooLarge) *TooLarge = false;
    const auto tooLarge = [&] {
        Data.clear();
        Error = FileTooLargeText(Path);
        if (TooLarge) *TooLarge = true;
        return false;
    };
    // Anyone who can write to the folder may put a link there: the file is opened only as itself, and a
    // FIFO or device in its place does not block the open.
    const int fd =
        ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // With O_NOFOLLOW, open reports ELOOP when the last part of the path is a link, which is
        // why that code gets the message about links.
        Error = errno == ELOOP ? LinkRefusedText(Path) : QStringLiteral("Nie można odczytać pliku: ") + Path;
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Error = QStringLiteral("Nie można odczytać pliku: ") + Path;
        return false;
    }
    if (st.st_size > RozliczenieSizeLimit) {
        ::close(fd);
        return tooLarge();
    }
    QFile f;
    // AutoCloseHandle passes the descriptor to f, which closes it on the way out; the earlier
    // returns have to close it themselves.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        Error = QStringLiteral("Nie można odczytać pliku: ") + Path;
        return false;
    }
    // The file may grow after its size was taken: no more than the limit is ever read.
    Data = f.read(RozliczenieSizeLimit + 1);
    // One byte more than the limit was asked for: a file of exactly the limit passes, and one byte
    // over shows here.
    if (Data.size() > RozliczenieSizeLimit) return tooLarge();
    return true;
}

// The test is that the data parse to the end as XML with a root element. Year comes from an
// attribute of the root or, while that gives 0, from an element of the same name further down. It
// stays 0 when neither holds a number, so callers must be ready for a settlement without a year.
bool IsSettlementXML(const QByteArray& Data, int& Year) {
    QXmlStreamReader xml(Data);
    bool root = false;
    Year = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && !root) {
            root = true;
            for (const auto& a : xml.attributes())
                if (a.name().compare(QLatin1String("ROKROZLICZENIA"), Qt::CaseInsensitive) == 0)
                    Year = a.value().toInt();
        } else if (xml.isStartElement() && Year == 0 &&
                   xml.name().compare(QLatin1String("ROKROZLICZENIA"), Qt::CaseInsensitive) == 0) {
            // readElementText expects text only: a child element inside raises a reader error, and
            // the data are then refused by the last line.
            Year = xml.readElementText().trimmed().toInt();
        }
    }
    return root && !xml.hasError();
}

bool WriteFileAtomically(const QString& Path, const QByteArray& Data, QString& Error) {
    // A link put in the shared folder under the copy's name is replaced, not written through to its target.
    if (QFileInfo(Path).isSymLink() && !QFile::remove(Path)) {
        Error = QStringLiteral("Nie można zapisać pliku \"%1\".").arg(Path);
        return false;
    }
    // The exchange files hold the settlements' personal data, as the database does: owner-only.
    return SafeWriteFile(Path, Data, &Error, OwnerOnlyFileMode);
}

// Something of that name, a link too (never followed).
bool PathExists(const QString& Path) {
    struct stat st;
    // lstat fails as well when the folder cannot be reached, so false means "not seen" and not
    // "surely absent". FinishInterruptedMoves depends on this difference when neither file of a
    // note is found.
    return ::lstat(QFile::encodeName(Path).constData(), &st) == 0;
}

// Brings an ID to the spelling the documents are stored under, braces and upper case, because the
// SQL compares IDs as plain text. Text that is not a UUID, and the nil UUID too, gives an empty
// string, which callers treat as "no ID".
QString NormalizedID(const QString& Text) {
    const QUuid u = QUuid::fromString(Text.trimmed());
    return u.isNull() ? QString() : u.toString(QUuid::WithBraces).toUpper();
}

TStopHook StopHook = nullptr;

void SetStopHook(TStopHook Hook) {
    StopHook = Hook;
}

// Delete and Rename call this between moving the file and committing, and Delete once more after
// the commit, so a hook sees exactly those half-done states. Without a hook it does nothing.
void StopPoint(const char* Moment) {
    if (StopHook) StopHook(Moment);
}

// With this suffix the name no longer ends in ".RycoZub", so the folder scan of
// ImportExchangeFiles passes the file over. MoveNoteIsSound expects the same suffix: after a
// change here, purge notes already stored would count as unsound.
const QString kAsideSuffix = QStringLiteral(".usuwany");

// The move is written down on its own before the transaction that makes it, so that a process that dies
// before the commit leaves word of the copy to bring back.
bool NoteMove(TZubDB* Db, const QString& ID, const QString& Op, const QString& From, const QString& To) {
    QSqlQuery q(Db->Db());
    // A document has one note at most, so an older one is dropped first. State 0 stands for a move
    // whose record change is not committed; MarkMoveDone turns it to 1.
    return Db->Exec(q, QStringLiteral("DELETE FROM rz_moves WHERE doc_id = ?"), {ID}) &&
           Db->Exec(q,
                    QStringLiteral("INSERT INTO rz_moves (doc_id, op, from_path, to_path, state) "
                                   "VALUES (?, ?, ?, ?, 0)"),
                    {ID, Op, From, To});
}

// Inside the transaction: the commit that keeps the record's change keeps the word that the move stands.
bool MarkMoveDone(TZubDB* Db, const QString& ID) {
    QSqlQuery q(Db->Db());
    if (!Db->Exec(q, QStringLiteral("UPDATE rz_moves SET state = 1 WHERE doc_id = ?"), {ID})) return false;
    if (q.numRowsAffected() == 1) return true;
    // Another connection's recovery took the note before this transaction held it.
    Db->SetError(
        QStringLiteral("Baza danych jest w tej chwili porządkowana przez inne uruchomienie programu. "
                       "Spróbuj ponownie."));
    return false;
}

// A failure is logged and not returned, since the document's change is already settled by then.
// The note that stays is dealt with by a later FinishInterruptedMoves.
void ForgetMove(TZubDB* Db, const QString& ID) {
    QSqlQuery q(Db->Db());
    if (!Db->Exec(q, QStringLiteral("DELETE FROM rz_moves WHERE doc_id = ?"), {ID}))
        qCWarning(lcZubDocuments).noquote() << "Nie usunięto zapisu przeniesienia kopii" << ID;
}

// The transaction of a document change that moves its exchange copy (none: From empty), with the move
// noted before it and forgotten again on every way out but a kill.
class TNotedMove {
public:
    TNotedMove(TZubDB* Db, const QString& ID) : FDb(Db), FID(ID) {}
    // The order carries the meaning: the note is written with state 0 before the transaction
    // opens, and state 1 is set inside it. A rollback therefore puts the note back to 0, and a
    // commit makes 1 lasting together with the record's change. After false no transaction of this
    // object is left open.
    bool Begin(const QString& Op, const QString& From, const QString& To) {
        // Without a copy to move there is nothing to note, and during a batch the move goes ahead
        // without a note.
        FNoted = !From.isEmpty() && !FDb->Batching();
        if (FNoted && !NoteMove(FDb, FID, Op, From, To)) return false;
        if (!FDb->Begin() || (FNoted && !MarkMoveDone(FDb, FID))) return Fail();
        return true;
    }
    // Rollback has to come before Done: deleted inside the transaction, the note would come back
    // with the rollback. The result is false so that callers can return it directly.
    bool Fail() {
        FDb->Rollback();
        Done();
        return false;
    }
    void Done() {
        // The exchange clears the flag first, so a second call, as after Fail, deletes nothing
        // twice.
        if (std::exchange(FNoted, false)) ForgetMove(FDb, FID);
    }
    // The copy at Path could not be moved (errno Error): the change is refused, Text naming the copy.
    bool FailMoving(const QString& Text, const QString& Path, int Error) {
        // The message is set after the clean-up, so that nothing the rollback or the note's
        // deletion reports can take its place.
        Fail();
        FDb->SetError(Text.arg(QDir::toNativeSeparators(Path)) + TSafeFileWriter::ReasonTextOf(Error));
        return false;
    }

private:
    TZubDB* FDb;
    QString FID;
    bool FNoted = false;
};

// A note names two files of one folder, both the document's own exchange copies: anything else (a note
// written by another hand into a shared store) moves nothing.
bool MoveNoteIsSound(const QString& ID, const QString& Op, const QString& From, const QString& To) {
    const QFileInfo from(From), to(To);
    if (!from.isAbsolute() || !to.isAbsolute() || from.absolutePath() != to.absolutePath()) return false;
    // For the ID {X}, "/w/A.{X}.RycoZub" to "/w/B.{X}.RycoZub" is a sound rename, and
    // "/w/A.{X}.RycoZub" to "/w/A.{X}.RycoZub.usuwany" a sound purge. Another folder, another ID
    // or a leading dot makes the note unsound.
    const QString tail = u'.' + ID + QStringLiteral(".RycoZub");
    if (!from.fileName().endsWith(tail) || from.fileName().startsWith(u'.')) return false;
    if (Op == QLatin1String("rename")) return to.fileName().endsWith(tail) && !to.fileName().startsWith(u'.');
    return Op == QLatin1String("purge") && To == From + kAsideSuffix;
}

// Moves a file without following a link and never over another file.
bool MoveNoReplace(const QString& From, const QString& To) {
    // The kernel checks and moves in one step, so a file that turns up at To in between is not
    // lost, as it would be with ::rename. A file system without RENAME_NOREPLACE gives false too.
    return ::renameat2(AT_FDCWD, QFile::encodeName(From).constData(), AT_FDCWD,
                       QFile::encodeName(To).constData(), RENAME_NOREPLACE) == 0;
}

// Settles each noted move by its state. State 0 with just the moved file present puts the copy
// back under its old name; state 1 of a purge deletes the file put aside; a committed rename needs
// nothing more. The note is then deleted. Every note gets a transaction of its own, so trouble
// with one does not undo another.
void FinishInterruptedMoves(TZubDB* Db) {
    // The loop needs a Begin and Commit for each note, which a running batch would not leave to
    // it.
    if (Db->Batching()) return;
    QSqlQuery q(Db->Db());
    if (!Db->Exec(q, QStringLiteral("SELECT doc_id FROM rz_moves"))) {
        // This method has no result, so a failure here must not stay behind as the connection's
        // last error and be taken for the caller's own.
        Db->ClearError();
        return;
    }
    QStringList ids;
    while (q.next())
        ids << q.value(0).toString();
    // The IDs are read out completely before the loop, because the loop runs its own statements on
    // the same query object.
    q.finish();
    for (const QString& id : ids) {
        // Without a transaction none of the remaining notes can be taken; they wait for the next
        // run.
        if (!Db->Begin()) break;
        // Taking the note waits for a live process that holds it in its transaction: what it then reads
        // is that process's outcome.
        if (!Db->Exec(q, QStringLiteral("UPDATE rz_moves SET state = state WHERE doc_id = ?"), {id}) ||
            !Db->Exec(q,
                      QStringLiteral("SELECT op, from_path, to_path, state FROM rz_moves WHERE doc_id = ?"),
                      {id})) {
            Db->Rollback();
            continue;
        }
        // No row means that another process settled the note after the list was read; the DELETE
        // below then finds nothing.
        if (q.next()) {
            const QString op = q.value(0).toString(), from = q.value(1).toString(),
                          to = q.value(2).toString();
            // State 1 is written inside the transaction that changes the record, so reading it
            // here proves that the change was stored.
            const bool committed = q.value(3).toInt() != 0;
            q.finish();
            // An unsound note is logged and then deleted like the rest, with no file touched.
            if (!MoveNoteIsSound(id, op, from, to)) {
                qCWarning(lcZubDocuments).noquote()
                    << "Pominięto nieprawidłowy zapis przeniesienia kopii" << id;
            } else if (!committed && !PathExists(to) && !PathExists(from)) {
                // The folder is not here (another computer's, a removable disk): the note waits for a
                // connection that sees it.
                Db->Rollback();
                continue;
            } else if (!committed && PathExists(to) && !PathExists(from)) {
                // The store kept the record as it was: so does its copy.
                if (!MoveNoReplace(to, from))
                    qCWarning(lcZubDocuments).noquote() << "Nie przywrócono kopii rozliczenia" << from;
            } else if (committed && op == QLatin1String("purge") && PathExists(to) &&
                       ::unlink(QFile::encodeName(to).constData()) != 0) {
                qCWarning(lcZubDocuments).noquote() << "Nie usunięto pliku foldera wymiany" << to;
            }
        }
        q.finish();
        if (!Db->Exec(q, QStringLiteral("DELETE FROM rz_moves WHERE doc_id = ?"), {id}) || !Db->Commit())
            Db->Rollback();
    }
    Db->ClearError();
}

} // namespace zub_documents

// ---------------------------------------------------------------- persons

QString TZubOsoba::GetValue(int Index) {
    // The birth date is held as a day number in FBirth and not among FValues, so it is turned into
    // text here. No date, and an index out of range, give a null string.
    if (Index == dof_DataUrodzenia)
        return FBirth == 0.0 ? QString() : DaysToDate(FBirth).toString(QStringLiteral("dd-MM-yyyy"));
    return Index >= 0 && Index < kDaneOsobyFieldCount ? FValues[size_t(Index)] : QString();
}

// Takes the birth date alone and ignores every other index. FTouched points at the owning record's
// flag, which makes its Post rewrite the persons; it is null once the record is gone or has
// dropped the block.
void TZubOsoba::SetDate(int Index, double Value) {
    if (Index != dof_DataUrodzenia) return;
    FBirth = Value;
    if (FTouched) *FTouched = true;
}

void TZubOsoba::SetValue(int Index, const QString& Value) {
    // The birth date is ignored here, so code copying a person must pass it through SetDate, as
    // ImportRecord does.
    if (Index < 0 || Index >= kDaneOsobyFieldCount || Index == dof_DataUrodzenia) return;
    FValues[size_t(Index)] = Value;
    if (FTouched) *FTouched = true;
}

// The fields are stored as a JSON array in the order of TDaneOsobyField. A field's position is its
// only name in the database: renumbering the enum would make stored persons read wrongly.
QString TZubOsoba::FieldsText() const {
    QJsonArray a;
    for (const QString& v : FValues)
        a.append(v);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

void TZubOsoba::SetFieldsText(const QString& Text) {
    const QJsonArray a = QJsonDocument::fromJson(Text.toUtf8()).array();
    // A shorter array leaves the remaining fields empty, and text that is no JSON array empties
    // them all. Old values do not survive in either case.
    for (int i = 0; i < kDaneOsobyFieldCount; ++i)
        FValues[size_t(i)] = i < a.size() ? a[i].toString() : QString();
}

bool TZubOsoba::IsEmpty() const {
    if (FBirth != 0.0) return false;
    // Counting starts at 1 because field 0 holds the document's ID or the person's key, which is
    // set even for a person with nothing filled in.
    for (int i = 1; i < kDaneOsobyFieldCount; ++i)
        if (!FValues[size_t(i)].trimmed().isEmpty()) return false;
    return true;
}

// Decides which entry of the person list a person replaces: by NIP, else by PESEL, else by names
// and birth date. The prefix keeps equal digits of different kinds apart: PESEL 123 without a NIP
// gives "P:123", NIP 123 gives "N:123". A person stored by name and later given a NIP gets another
// key, and so another entry.
QString TZubOsoba::PersonKey() const {
    const QString nip = FValues[dof_NIP].trimmed(), pesel = FValues[dof_PESEL].trimmed();
    if (!nip.isEmpty()) return QStringLiteral("N:") + nip;
    if (!pesel.isEmpty()) return QStringLiteral("P:") + pesel;
    return QStringLiteral("O:") + FValues[dof_Imie].trimmed().toUpper() + QLatin1Char('|') +
           FValues[dof_Nazwisko].trimmed().toUpper() + QLatin1Char('|') + QString::number(qint64(FBirth));
}

// This text serves both Search, which looks for upper-case parts of it, and the order of the
// person list, which therefore goes by NIP first.
QString TZubOsoba::SearchText() const {
    QStringList parts;
    for (int i : {dof_NIP, dof_PESEL, dof_Imie, dof_Nazwisko, dof_Miejscowosc, dof_Ulica})
        parts << FValues[size_t(i)].trimmed();
    return parts.join(QLatin1Char(' ')).toUpper();
}

// ---------------------------------------------------------------- record

TZubRecord::TZubRecord(TZubDB* Db, const TDocumentRow& Row, bool IsNew) : FDb(Db), FRow(Row), FIsNew(IsNew) {
    // A new record has nothing stored, so both parts count as loaded; otherwise EnsureData would
    // look for a row that does not exist yet and fail.
    if (IsNew) {
        FDataLoaded = true;
        FPersonsLoaded = true;
    }
    FPack = Row.Packed;
}

TZubRecord::~TZubRecord() {
    // A person block may outlive its record: it then stops marking the record.
    for (auto& p : FPersons)
        p.second->FTouched = nullptr;
}

// Loads the stored persons once, in the order in which Post numbered them. After a failed query
// the flag stays false, so the next call tries again.
bool TZubRecord::EnsurePersons() {
    if (FPersonsLoaded) return true;
    QSqlQuery q(DbPtr()->Db());
    if (!DbPtr()->Exec(
            q,
            QStringLiteral("SELECT kogo, birth, fields FROM rz_persons WHERE doc_id = ? ORDER BY kogo, pos"),
            {FRow.ID}))
        return false;
    FPersons.clear();
    while (q.next()) {
        TIntfPtr<TZubOsoba> o(new TZubOsoba);
        o->FBirth = q.value(1).toDouble();
        o->SetFieldsText(q.value(2).toString());
        o->FValues[dof_ID] = FRow.ID;
        o->FTouched = &FPersonsTouched;
        FPersons.emplace_back(q.value(0).toInt(), o);
    }
    FPersonsLoaded = true;
    return true;
}

// Blocks already handed out are cut off from the record, so later changes to them have no effect
// on it. Counting as loaded keeps EnsurePersons from bringing the stored persons back, and the
// touched flag makes Post delete them.
void TZubRecord::ClearPersons() {
    for (auto& p : FPersons)
        p.second->FTouched = nullptr;
    FPersons.clear();
    FPersonsLoaded = true;
    FPersonsTouched = true;
}

// Gives the first person of that kind, or adds an empty one. Asking for a missing person is thus
// already a change, and the next Post rewrites the persons. The block returned is the record's
// own: what the caller sets in it is what Post stores.
TIntfPtr<IDaneOsobyF> TZubRecord::GetPerson(int Kogo, int) {
    EnsurePersons();
    for (auto& p : FPersons)
        if (p.first == Kogo) return TIntfPtr<IDaneOsobyF>(p.second.Get());
    TIntfPtr<TZubOsoba> o(new TZubOsoba);
    o->FValues[dof_ID] = FRow.ID;
    o->FTouched = &FPersonsTouched;
    FPersons.emplace_back(Kogo, o);
    FPersonsTouched = true;
    return TIntfPtr<IDaneOsobyF>(o.Get());
}

// Unlike GetPerson it adds nobody. False stands both for a failed read and for no person of that
// kind.
bool TZubRecord::GetPersons(int Kogo, TDanePodatnikow& Persons) {
    Persons.clear();
    if (!EnsurePersons()) return false;
    for (auto& p : FPersons)
        if (p.first == Kogo) Persons.emplace_back(new TZubDanePodatnika(p.second.Get()));
    return !Persons.empty();
}

// Persons added by GetPerson but left blank are not counted.
int TZubRecord::PersonCount() {
    EnsurePersons();
    int n = 0;
    for (auto& p : FPersons)
        if (!p.second->IsEmpty()) ++n;
    return n;
}

// The first call after loading or after a Post starts a new list, so the caller has to add the
// whole set again: two forms posted, then one AddForm and a Post, leave one form stored. The
// record keeps the returned object, so a number or status set on it before Post is stored too.
TIntfPtr<IRycoZubForm> TZubRecord::AddForm(const QString& Caption, const QString& Symbol) {
    if (!FFormsTouched) FForms.clear();
    FFormsTouched = true;
    TIntfPtr<TZubForm> f(new TZubForm);
    f->FCaption = Caption;
    f->FSymbol = Symbol;
    FForms.push_back(f);
    return TIntfPtr<IRycoZubForm>(f.Get());
}

// Reads the database and not the forms added since, so those appear after Post. A form counts as
// filed when its reference number is not blank. A new record and a failed query both give an empty
// list.
std::vector<IRycoZubRecord::TFiledForm> TZubRecord::GetFiledForms() {
    std::vector<TFiledForm> out;
    QSqlQuery q(DbPtr()->Db());
    if (FIsNew ||
        !DbPtr()->Exec(q,
                       QStringLiteral("SELECT caption, refno, status FROM rz_forms WHERE doc_id = ? "
                                      "ORDER BY pos"),
                       {FRow.ID}))
        return out;
    while (q.next())
        if (!q.value(1).toString().trimmed().isEmpty())
            out.push_back({q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toInt()});
    return out;
}

bool TZubRecord::EnsureData() {
    if (FDataLoaded) return true;
    QSqlQuery q(DbPtr()->Db());
    // The size is asked first: a record over the limit is refused before its data are read.
    const QString length =
        DbPtr()->Driver() == sd_MSSQL ? QStringLiteral("DATALENGTH(data)") : QStringLiteral("LENGTH(data)");
    if (!DbPtr()->Exec(q, QStringLiteral("SELECT %1, packed FROM rz_documents WHERE id = ?").arg(length),
                       {FRow.ID}))
        return false;
    if (!q.next()) {
        DbPtr()->SetError(QStringLiteral("Nie znaleziono dokumentu."));
        return false;
    }
    // Packed and plain data have different limits, so the flag is read together with the length.
    const bool packed = q.value(1).toInt() != 0;
    const qint64 size = q.value(0).toLongLong();
    q.finish();
    if (packed ? size > PackedSizeLimit() : size > RozliczenieSizeLimit) {
        DbPtr()->SetError(FileTooLargeText(FRow.Name));
        return false;
    }
    if (!DbPtr()->Exec(q, QStringLiteral("SELECT data, packed FROM rz_documents WHERE id = ?"), {FRow.ID}))
        return false;
    if (!q.next()) {
        DbPtr()->SetError(QStringLiteral("Nie znaleziono dokumentu."));
        return false;
    }
    // The row may have been changed between the two queries, so the flag is taken again with the
    // data it describes, and plain data are measured a second time.
    FRow.Packed = q.value(1).toInt() != 0;
    const QByteArray stored = q.value(0).toByteArray();
    try {
        if (!FRow.Packed && stored.size() > RozliczenieSizeLimit) throw EDataTooLarge();
        FData = FRow.Packed ? UnpackData(stored) : stored;
    } catch (const EDataTooLarge&) {
        DbPtr()->SetError(FileTooLargeText(FRow.Name));
        return false;
    } catch (const std::exception&) {
        DbPtr()->SetError(QStringLiteral("Dokument w bazie danych jest uszkodzony."));
        return false;
    }
    // From here FData is unpacked, while FPack remembers how it was stored, so that Post writes it
    // in the same form unless SaveData asks for another.
    FPack = FRow.Packed;
    FDataLoaded = true;
    return true;
}

// Meant for two calls: the first with Data null to learn Size, the second with a buffer of at
// least that size. The exchange folder is looked at in the first call only, so a file arriving in
// between cannot change the bytes the size was given for. The bytes are always the unpacked ones;
// Flag tells just how they are stored.
bool TZubRecord::LoadData(char* Data, int& Size, bool& Flag, bool, const QString& ExchangeFolder,
                          bool DeleteFile) {
    DbPtr()->ClearError();
    if (!EnsureData()) return false;
    if (!ExchangeFolder.trimmed().isEmpty() && Data == nullptr) {
        // A newer exchange file of this document replaces what the database holds.
        const QString path = QDir(ExchangeFolder).absoluteFilePath(ExchangeFileName(FRow.Name, FRow.ID));
        // Just a regular file newer than the record is read: with the record changed at 10:00, a
        // file of 10:05 is considered and one of 09:55 is left alone. A newer file that is
        // unreadable or no settlement is passed over, and the stored data are given.
        const QFileInfo fi(path);
        if (fi.isSymLink()) {
            // Whoever can write to the shared folder could point the record at any file of this person's.
            qCWarning(lcZubDocuments).noquote() << zub_documents::LinkRefusedText(path);
        } else if (fi.isFile() && fi.lastModified().toUTC() > TextTime(FRow.Modified)) {
            QByteArray bytes;
            QString error;
            int year = 0;
            bool tooLarge = false;
            if (zub_documents::ReadExchangeFile(path, bytes, error, &tooLarge) &&
                zub_documents::IsSettlementXML(bytes, year)) {
                // The copy this record's own save wrote is always newer than the record: it is kept for the
                // other computer, not taken as a new version and deleted. A newer version is deleted only
                // once the store holds it (Post): until then it is nowhere else.
                if (bytes != FData) {
                    // The new version is taken into memory only. FDataChanged makes the next Post
                    // store it, and FExchangeFile lets that Post remove the file afterwards.
                    FData = bytes;
                    FDataChanged = true;
                    FExchangeFile = path;
                    FExchangeDelete = DeleteFile;
                }
            } else if (tooLarge) {
                // The newer version is refused, not passed over for the older one without a word.
                DbPtr()->SetError(error);
                return false;
            }
        }
    }
    Flag = FPack;
    if (Data == nullptr) {
        Size = int(FData.size());
        return true;
    }
    if (Size < FData.size()) {
        DbPtr()->SetError(QStringLiteral("Bufor danych jest za mały."));
        return false;
    }
    memcpy(Data, FData.constData(), size_t(FData.size()));
    Size = int(FData.size());
    return true;
}

// Copies the bytes, so the caller's buffer may go at once. Nothing reaches the database before
// Post, and marking the data as loaded keeps EnsureData from replacing them with the stored ones.
// A null Data or a Size of 0 or less makes the document empty.
void TZubRecord::SaveData(const char* Data, int Size, bool Pack) {
    FData = Size > 0 && Data ? QByteArray(Data, Size) : QByteArray();
    FPack = Pack;
    FDataLoaded = true;
    FDataChanged = true;
}

// Persons are loaded and data packed before Begin, so a failure there leaves no transaction to
// undo. The changes are written from a copy of the row, and FRow and the flags follow only after
// the commit; a failed Post therefore still knows what is unsaved and can be repeated.
bool TZubRecord::Post(bool Temporary) {
    TZubDB* db = DbPtr();
    db->ClearError();
    if (!db->IsOpen()) {
        db->SetError(QStringLiteral("Brak połączenia z bazą danych."));
        return false;
    }
    // The persons are stored by deleting them and inserting the whole list, so the list has to be
    // complete before that.
    if (!EnsurePersons()) return false;
    QByteArray stored;
    if (FDataChanged) {
        try {
            stored = FPack ? PackData(FData) : FData;
        } catch (const std::exception&) {
            db->SetError(QStringLiteral("Nie można spakować dokumentu."));
            return false;
        }
    }
    const QString now = NowText();
    // "pending" is set by AddDocument and ImportRecord and becomes the time of this Post, equal to
    // Modified. A later edit moves only Modified on, and that is how the verdicts know a document
    // was changed after its import.
    const bool imported = !FRow.SourcePath.isEmpty() && FRow.Imported == QLatin1String("pending");
    TDocumentRow row = FRow;
    row.Kind = Temporary ? 2 : 0;
    row.Modified = now;
    if (imported) row.Imported = now;
    if (FRestore) row.Trash = false;
    if (row.Created.isEmpty()) row.Created = now;
    if (!db->Begin()) return false;
    QSqlQuery q(db->Db());
    bool ok;
    if (FIsNew) {
        ok = db->Exec(
            q,
            QStringLiteral("INSERT INTO rz_documents (id, name, description, year, kind, packed, data, "
                           "created, modified, trash, source_path, source_time, source_year, imported) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {row.ID, row.Name, row.Description, row.Year, row.Kind, int(FPack), stored, row.Created,
             row.Modified, 0, row.SourcePath, row.SourceTime, row.SourceYear, row.Imported});
    } else {
        ok = db->Exec(
            q,
            QStringLiteral("UPDATE rz_documents SET name = ?, description = ?, year = ?, kind = ?, "
                           "modified = ?, trash = ?, source_path = ?, source_time = ?, source_year = ?, "
                           "imported = ? WHERE id = ?"),
            {row.Name, row.Description, row.Year, row.Kind, row.Modified, int(row.Trash), row.SourcePath,
             row.SourceTime, row.SourceYear, row.Imported, row.ID});
        // Data and packed flag are written together, and only when the data changed, so the flag
        // cannot part from the bytes it describes.
        if (ok && FDataChanged)
            ok = db->Exec(q, QStringLiteral("UPDATE rz_documents SET data = ?, packed = ? WHERE id = ?"),
                          {stored, int(FPack), row.ID});
    }
    if (ok && (FPersonsTouched || FIsNew)) {
        // All rows are replaced, with pos counted anew from 0, which gives EnsurePersons the same
        // order back.
        ok = db->Exec(q, QStringLiteral("DELETE FROM rz_persons WHERE doc_id = ?"), {row.ID});
        int pos = 0;
        for (auto& p : FPersons) {
            if (!ok) break;
            ok = db->Exec(
                q,
                QStringLiteral(
                    "INSERT INTO rz_persons (doc_id, kogo, pos, birth, fields) VALUES (?, ?, ?, ?, ?)"),
                {row.ID, p.first, pos++, p.second->FBirth, p.second->FieldsText()});
            if (ok && !p.second->IsEmpty()) {
                // The person list keeps the newest data of each person.
                const QString key = p.second->PersonKey();
                // Deleting before inserting serves a known and a new person alike. A blank person
                // gets no entry, as its key would be shared by all the blank ones.
                ok = db->Exec(q, QStringLiteral("DELETE FROM rz_people WHERE pkey = ?"), {key}) &&
                     db->Exec(q,
                              QStringLiteral("INSERT INTO rz_people (pkey, birth, fields, search, modified) "
                                             "VALUES (?, ?, ?, ?, ?)"),
                              {key, p.second->FBirth, p.second->FieldsText(), p.second->SearchText(), now});
            }
        }
    }
    if (ok && (FFormsTouched || FIsNew)) {
        ok = db->Exec(q, QStringLiteral("DELETE FROM rz_forms WHERE doc_id = ?"), {row.ID});
        int pos = 0;
        for (auto& f : FForms) {
            if (!ok) break;
            ok = db->Exec(q,
                          QStringLiteral("INSERT INTO rz_forms (doc_id, pos, caption, symbol, refno, status) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {row.ID, pos++, f->FCaption, f->FSymbol, f->FRefNo, f->FStatus});
        }
    }
    if (!ok) {
        db->Rollback();
        return false;
    }
    if (!db->Commit()) return false;
    if (!FExchangeFile.isEmpty()) {
        // What the file brought is stored: it may go now. A file that stays holds what the store holds.
        if (FExchangeDelete && !QFile::remove(FExchangeFile))
            qCWarning(lcZubDocuments).noquote() << "Nie usunięto pliku foldera wymiany" << FExchangeFile;
        FExchangeFile.clear();
    }
    // The copied row still carries the earlier packed flag; FPack is the form in which the data
    // now stand in the database.
    FRow = row;
    FRow.Packed = FPack;
    FIsNew = false;
    FDataChanged = false;
    FPersonsTouched = false;
    FFormsTouched = false;
    FRestore = false;
    return true;
}

// ---------------------------------------------------------------- document list

bool TZubZeznania::ReadRows(const QString& Where, const QVariantList& Params,
                            std::vector<TDocumentRow>& Rows) {
    // Where holds SQL with "?" marks and the values go in Params, so texts from users and files do
    // not become part of the statement. The newest change comes first, which makes the front row
    // of a verdict's query the latest match; the ID settles equal times.
    Rows.clear();
    QSqlQuery q(FDb->Db());
    q.setForwardOnly(true);
    if (!FDb->Exec(q,
                   QStringLiteral("SELECT %1 FROM rz_documents%2 ORDER BY modified DESC, id")
                       .arg(QLatin1String(zub_documents::kColumns),
                            Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where),
                   Params))
        return false;
    while (q.next()) {
        TDocumentRow r;
        r.ID = q.value(0).toString();
        r.Name = q.value(1).toString();
        r.Description = q.value(2).toString();
        r.Year = q.value(3).toInt();
        r.Kind = q.value(4).toInt();
        r.Packed = q.value(5).toInt() != 0;
        r.Created = q.value(6).toString();
        r.Modified = q.value(7).toString();
        r.Trash = q.value(8).toInt() != 0;
        r.SourcePath = q.value(9).toString();
        r.SourceTime = q.value(10).toString();
        r.SourceYear = q.value(11).toInt();
        r.Imported = q.value(12).toString();
        Rows.push_back(r);
    }
    return true;
}

// Finds trashed documents too. False means either no such row or a failed query; callers tell them
// apart by the last error, which therefore has to be cleared beforehand.
bool TZubZeznania::FindRow(const QString& ID, TDocumentRow& Row) {
    std::vector<TDocumentRow> rows;
    if (!ReadRows(QStringLiteral("id = ?"), {ID}, rows) || rows.empty()) return false;
    Row = rows.front();
    return true;
}

void TZubZeznania::SetIDFilter(const QString& IDs, bool WithTrash) {
    FIDFilter = SplitQuotedList(IDs);
    FWithTrash = WithTrash;
}

bool TZubZeznania::Open() {
    FDb->ClearError();
    // The cursor and both held records are dropped before the filters are applied, so unsaved
    // changes in them are not part of the new list. Records the caller still holds live on by
    // their own count.
    FCurrent.Reset();
    FCursorRecord.Reset();
    FCursorRecordIndex = -1;
    FIndex = 0;
    QStringList where;
    QVariantList params;
    if (!FWithTrash) where << QStringLiteral("trash = 0");
    if (FKindFilter >= 0) {
        where << QStringLiteral("kind = ?");
        params << FKindFilter;
    }
    if (!FIDFilter.isEmpty()) {
        // One mark for each ID: two IDs give "id IN (?,?)".
        QStringList marks;
        for (const QString& id : FIDFilter) {
            marks << QStringLiteral("?");
            params << id;
        }
        where << QStringLiteral("id IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    if (!FDb->IsOpen()) {
        FRows.clear();
        FDb->SetError(QStringLiteral("Brak połączenia z bazą danych."));
        return false;
    }
    return ReadRows(where.join(QStringLiteral(" AND ")), params, FRows);
}

// A record set by Append, AddDocument or ImportRecord comes before the row under the cursor. The
// cursor's record is kept while the index stays the same, so repeated calls give one object, and
// changes made through it are still there when Post asks for it.
TIntfPtr<IRycoZubRecord> TZubZeznania::GetCurrentRecord() {
    if (FCurrent) return TIntfPtr<IRycoZubRecord>(FCurrent.Get());
    if (FIndex < 0 || FIndex >= int(FRows.size())) return {};
    if (FCursorRecordIndex != FIndex || !FCursorRecord) {
        FCursorRecord = new TZubRecord(FDb.Get(), FRows[size_t(FIndex)], false);
        FCursorRecordIndex = FIndex;
    }
    return TIntfPtr<IRycoZubRecord>(FCursorRecord.Get());
}

// Drops an appended record, posted or not, and moves on from the cursor's old place: after Append
// at row 0, Next leads to row 1.
void TZubZeznania::Next() {
    FCurrent.Reset();
    ++FIndex;
}

// The new record exists in memory only until Post. Its year starts as the one before the current
// year, so in 2024 it is 2023.
void TZubZeznania::Append(bool) {
    TDocumentRow row;
    row.ID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    row.Year = QDate::currentDate().year() - 1;
    FCurrent = new TZubRecord(FDb.Get(), row, true);
}

bool TZubZeznania::Post(bool Temporary) {
    TIntfPtr<IRycoZubRecord> cur = GetCurrentRecord();
    if (!cur) {
        FDb->SetError(QStringLiteral("Nie wybrano dokumentu."));
        return false;
    }
    // The cast holds because GetCurrentRecord hands out nothing but TZubRecord objects.
    auto* rec = static_cast<TZubRecord*>(cur.Get());
    if (rec->IsNew() && rec->GetName().trimmed().isEmpty()) rec->SetName(QStringLiteral("Rozliczenie"));
    return rec->Post(Temporary);
}

// Without Purge this just marks the row, and the exchange copy stays. A purge goes in a fixed
// order: note the move, delete the rows, put the copy aside, commit, delete the file put aside.
// Until the commit each step can be taken back, and the file is destroyed only when the record is
// surely gone.
bool TZubZeznania::Delete(const QString& ID, bool Purge, const QString& ExchangeFolder) {
    FDb->ClearError();
    TDocumentRow row;
    if (!FindRow(ID, row)) {
        if (FDb->GetLastError().isEmpty()) FDb->SetError(QStringLiteral("Nie znaleziono dokumentu."));
        return false;
    }
    QSqlQuery q(FDb->Db());
    if (!Purge) return FDb->Exec(q, QStringLiteral("UPDATE rz_documents SET trash = 1 WHERE id = ?"), {ID});
    // A copy left in the folder would come back as the record at the next import: the record goes only
    // with its copy, which is put aside (not a settlement file any more) until the record is gone.
    QString copy, aside;
    if (!ExchangeFolder.trimmed().isEmpty()) {
        copy = QDir(ExchangeFolder).absoluteFilePath(ExchangeFileName(row.Name, row.ID));
        aside = copy + zub_documents::kAsideSuffix;
        // From here on an empty aside means that there is no copy to move, bring back or delete.
        if (!zub_documents::PathExists(copy)) aside.clear();
    }
    zub_documents::TNotedMove move(FDb.Get(), ID);
    if (!move.Begin(QStringLiteral("purge"), aside.isEmpty() ? QString() : copy, aside)) return false;
    const bool ok = FDb->Exec(q, QStringLiteral("DELETE FROM rz_forms WHERE doc_id = ?"), {ID}) &&
                    FDb->Exec(q, QStringLiteral("DELETE FROM rz_persons WHERE doc_id = ?"), {ID}) &&
                    FDb->Exec(q, QStringLiteral("DELETE FROM rz_documents WHERE id = ?"), {ID});
    if (!ok) return move.Fail();
    if (!aside.isEmpty() &&
        ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(aside).constData()) != 0) {
        // errno is saved at once, since the calls that follow may overwrite it.
        const int error = errno;
        // The copy was not moved, so the later steps must not touch it. If it vanished in the
        // meantime the purge goes on without it; any other reason undoes the whole change.
        aside.clear();
        if (error != ENOENT && error != ENOTDIR)
            return move.FailMoving(
                QStringLiteral("Nie można usunąć kopii rozliczenia z foldera wymiany: \"%1\"."), copy, error);
    }
    zub_documents::StopPoint("purge-aside");
    if (!FDb->Commit()) {
        // The rows are still there, so their copy goes back under its own name before the note is
        // dropped.
        if (!aside.isEmpty())
            ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(copy).constData());
        move.Done();
        return false;
    }
    zub_documents::StopPoint("purge-committed");
    // The record is already gone at this point, so a file that cannot be deleted is logged and the
    // purge still counts as done.
    if (!aside.isEmpty() && ::unlink(QFile::encodeName(aside).constData()) != 0)
        qCWarning(lcZubDocuments).noquote() << "Nie usunięto pliku foldera wymiany" << aside;
    move.Done();
    return true;
}

// A blank ID brings the whole trash back. True says that the statement ran, not that a document of
// that ID was found.
bool TZubZeznania::Restore(const QString& ID) {
    FDb->ClearError();
    QSqlQuery q(FDb->Db());
    if (ID.trimmed().isEmpty())
        return FDb->Exec(q, QStringLiteral("UPDATE rz_documents SET trash = 0 WHERE trash <> 0"));
    return FDb->Exec(q, QStringLiteral("UPDATE rz_documents SET trash = 0 WHERE id = ?"), {ID});
}

// The list is read first and each document purged in its own turn, so one that fails stays in the
// trash without stopping the others. The result counts those purged. No folder is passed on, so
// exchange copies are left where they are.
int TZubZeznania::EmptyTrash() {
    std::vector<TDocumentRow> rows;
    if (!ReadRows(QStringLiteral("trash <> 0"), {}, rows)) return 0;
    int n = 0;
    for (const auto& r : rows)
        if (Delete(r.ID, true, QString())) ++n;
    return n;
}

bool TZubZeznania::Rename(const QString& ID, const QString& NewCaption, const QString& NewNotes,
                          const QString& ExchangeFolder) {
    FDb->ClearError();
    TDocumentRow row;
    if (NewCaption.trimmed().isEmpty() || !FindRow(ID, row)) {
        if (FDb->GetLastError().isEmpty()) FDb->SetError(QStringLiteral("Nie znaleziono dokumentu."));
        return false;
    }
    // The exchange copy takes the new name with the record, or neither changes.
    QString from, to;
    if (!ExchangeFolder.trimmed().isEmpty()) {
        const QDir dir(ExchangeFolder);
        from = dir.absoluteFilePath(ExchangeFileName(row.Name, ID));
        to = dir.absoluteFilePath(ExchangeFileName(NewCaption, ID));
        // With from empty only the record changes: either both names lead to the same file or
        // there is no copy.
        if (from == to || !zub_documents::PathExists(from)) from.clear();
    }
    zub_documents::TNotedMove move(FDb.Get(), ID);
    if (!move.Begin(QStringLiteral("rename"), from, to)) return false;
    QSqlQuery q(FDb->Db());
    if (!FDb->Exec(
            q, QStringLiteral("UPDATE rz_documents SET name = ?, description = ?, modified = ? WHERE id = ?"),
            {NewCaption, NewNotes, NowText(), ID}))
        return move.Fail();
    // The file is moved after the UPDATE succeeded and before the commit, so a refused statement
    // leaves it untouched and a refused move can still undo the statement.
    if (!from.isEmpty() &&
        ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        return move.FailMoving(
            QStringLiteral("Nie można zmienić nazwy kopii rozliczenia w folderze wymiany: \"%1\"."), from,
            errno);
    }
    zub_documents::StopPoint("rename-moved");
    const bool committed = FDb->Commit();
    // The record keeps its name: so does its copy.
    if (!committed && !from.isEmpty())
        ::rename(QFile::encodeName(to).constData(), QFile::encodeName(from).constData());
    move.Done();
    return committed;
}

// Judges a file without changing anything: first the file itself and the year, then the database.
// A document imported from the same path for the same year is looked for first, and Match is
// filled only when one is found; otherwise a document of the same name and year is what counts.
uint8_t TZubZeznania::DocumentVerdict(const QString& FileName, int Year, bool Overwrite,
                                      TDocumentRow* Match) {
    using namespace zub_documents;
    const QFileInfo fi(FileName);
    if (!fi.isFile()) return ir_Err_FileNotFound;
    if (Year < 2017 || Year > QDate::currentDate().year()) return ir_Err_DateOdBounds;
    if (fi.size() == 0) return ir_Err_FileNull;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return ir_Err_FileCorrupted;
    const QByteArray head = f.read(6);
    if (head.size() < 6) return ir_Err_FileCorrupted;
    // The literal is split because F is a hex digit: in one piece it would be read as part of the
    // \xFF before it. The length is given to match the six bytes read.
    if (head != QByteArray("\xFF\xFF\xFF"
                           "F3I",
                           6))
        return ir_Err_FileNotRyco;
    // Times are compared as texts here and below, so the format of TimeText has to sort in the
    // order of time.
    const QString fileTime = TimeText(fi.lastModified());
    std::vector<TDocumentRow> rows;
    if (!ReadRows(QStringLiteral("source_path = ? AND source_year = ?"), {fi.absoluteFilePath(), Year}, rows))
        return ir_Err_Indefinite;
    if (rows.empty()) {
        if (!ReadRows(QStringLiteral("name = ? AND year = ? AND trash = 0"), {fi.completeBaseName(), Year},
                      rows))
            return ir_Err_Indefinite;
        // With Overwrite a document of the same name is not replaced: the file becomes a further
        // document beside it.
        return rows.empty() || Overwrite ? ir_OK_ToAppend : ir_SameExists;
    }
    const TDocumentRow& d = rows.front();
    if (Match) *Match = d;
    // A document imported at 10:00 from a file of 09:00, with the file changed at 12:00, gives
    // ir_OwerwriteDate; edited at 11:00 in between, it gives ir_ConflictAfter. An older file gives
    // ir_ConflictBefore. Overwrite turns these and a trashed match into ir_OK_ToOwerwrite, but an
    // unchanged file stays ir_Exists.
    uint8_t v;
    if (d.Trash)
        v = ir_ConflictDeleted;
    else if (fileTime == d.SourceTime)
        return ir_Exists;
    else if (fileTime > d.SourceTime)
        v = d.Modified > d.Imported ? ir_ConflictAfter : ir_OwerwriteDate;
    else
        v = ir_ConflictBefore;
    return Overwrite ? uint8_t(ir_OK_ToOwerwrite) : v;
}

uint8_t TZubZeznania::CheckDocument(const QString& FileName, int, int Year) {
    FDb->ClearError();
    return DocumentVerdict(FileName, Year, false, nullptr);
}

// Prepares the current record and stores nothing: the caller still has to give it data and persons
// and call Post. Any verdict other than the two OK ones is returned with the current record left
// as it was.
uint8_t TZubZeznania::AddDocument(const QString& FileName, int, int Year, bool Overwrite) {
    using namespace zub_documents;
    FDb->ClearError();
    TDocumentRow match;
    const uint8_t v = DocumentVerdict(FileName, Year, Overwrite, &match);
    const QFileInfo fi(FileName);
    if (v == ir_OK_ToAppend) {
        Append(false);
        FCurrent->SetName(fi.completeBaseName());
        FCurrent->SetYear(Year);
    } else if (v == ir_OK_ToOwerwrite) {
        // FRestore brings the document back from the trash when it is posted, and the old persons
        // are cleared so that just those filled in now are stored.
        FCurrent = new TZubRecord(FDb.Get(), match, false);
        FCurrent->FRestore = true;
        FCurrent->ClearPersons();
    } else
        return v;
    TDocumentRow& r = FCurrent->Row();
    r.SourcePath = fi.absoluteFilePath();
    r.SourceTime = TimeText(fi.lastModified());
    r.SourceYear = Year;
    r.Imported = QStringLiteral("pending");
    return v;
}

// The counterpart of DocumentVerdict for a record of another store. It is matched by ID first,
// then by name and year. The size is asked with an empty folder, so no exchange file can stand in
// for the source's stored data.
uint8_t TZubZeznania::RecordVerdict(IRycoZubRecord* Source, bool Overwrite, TDocumentRow* Match) {
    using namespace zub_documents;
    if (!Source) return ir_Err_FileNotFound;
    int size = 0;
    bool flag = false;
    if (!Source->LoadData(nullptr, size, flag, false, QString(), false)) return ir_Err_FileCorrupted;
    if (size <= 0) return ir_Err_FileNull;
    const QString sourceTime = TimeText(Source->GetModifyDate());
    TDocumentRow d;
    if (!FindRow(Source->GetID(), d)) {
        // FindRow gives false for a failed query too; this works because both callers clear the
        // last error before coming here.
        if (!FDb->GetLastError().isEmpty()) return ir_Err_Indefinite;
        std::vector<TDocumentRow> rows;
        if (!ReadRows(QStringLiteral("name = ? AND year = ? AND trash = 0"),
                      {Source->GetName(), Source->GetYear()}, rows))
            return ir_Err_Indefinite;
        return rows.empty() || Overwrite ? ir_OK_ToAppend : ir_SameExists;
    }
    if (Match) *Match = d;
    // A document that did not come from an import has no source time, so its own last change is
    // compared instead.
    const QString known = d.SourceTime.isEmpty() ? d.Modified : d.SourceTime;
    uint8_t v;
    if (d.Trash)
        v = ir_ConflictDeleted;
    else if (sourceTime == known)
        return ir_Exists;
    else if (sourceTime > known)
        v = !d.Imported.isEmpty() && d.Modified > d.Imported ? ir_ConflictAfter : ir_OwerwriteDate;
    else
        v = ir_ConflictBefore;
    return Overwrite ? uint8_t(ir_OK_ToOwerwrite) : v;
}

uint8_t TZubZeznania::CheckRecord(IRycoZubRecord* Source) {
    FDb->ClearError();
    return RecordVerdict(Source, false, nullptr);
}

// Copies the source with its data and persons into this database and posts it at once. The copy
// becomes the current record only after a successful Post; until then the list's state is
// unchanged.
uint8_t TZubZeznania::ImportRecord(IRycoZubRecord* Source, bool Overwrite) {
    using namespace zub_documents;
    FDb->ClearError();
    TDocumentRow match;
    const uint8_t v = RecordVerdict(Source, Overwrite, &match);
    if (v != ir_OK_ToAppend && v != ir_OK_ToOwerwrite) return v;
    int size = 0;
    bool packed = false;
    // The first call gives the size for the buffer, the second fills it.
    if (!Source->LoadData(nullptr, size, packed, false, QString(), false)) return ir_Err_FileCorrupted;
    QByteArray data(size, Qt::Uninitialized);
    if (!Source->LoadData(data.data(), size, packed, false, QString(), false)) return ir_Err_FileCorrupted;
    TIntfPtr<TZubRecord> rec;
    if (v == ir_OK_ToOwerwrite) {
        rec = new TZubRecord(FDb.Get(), match, false);
        rec->FRestore = true;
    } else {
        TDocumentRow row;
        row.ID = match.ID.isEmpty() ? NormalizedID(Source->GetID()) : match.ID;
        TDocumentRow clash;
        // The source's ID is kept when it is valid and free here, so that the next import finds
        // the document by it; otherwise a new one is made.
        if (row.ID.isEmpty() || FindRow(row.ID, clash))
            row.ID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        row.Created = TimeText(Source->GetCreateDate());
        rec = new TZubRecord(FDb.Get(), row, true);
    }
    rec->SetName(Source->GetName());
    rec->SetDescription(Source->GetDescription());
    rec->SetYear(Source->GetYear());
    rec->SaveData(data.constData(), int(data.size()), packed);
    rec->ClearPersons();
    for (int kogo : {0, 1}) {
        TDanePodatnikow persons;
        if (!Source->GetPersons(kogo, persons)) continue;
        for (auto& p : persons) {
            TIntfPtr<IDaneOsobyF> from = p->GetDaneOsoby();
            TIntfPtr<IDaneOsobyF> to = rec->GetPerson(kogo, 0);
            // Field 0 is skipped because GetPerson has already put this document's ID there. The
            // birth date follows separately, as SetValue ignores it.
            for (int i = 1; i < kDaneOsobyFieldCount; ++i)
                if (i != dof_DataUrodzenia) to->SetValue(i, from->GetValue(i));
            to->SetDate(dof_DataUrodzenia, from->GetDate(dof_DataUrodzenia));
            // One person of each kind is taken, the first.
            break;
        }
    }
    TDocumentRow& r = rec->Row();
    r.SourceTime = TimeText(Source->GetModifyDate());
    r.Imported = QStringLiteral("pending");
    r.SourcePath = QStringLiteral("record:") + Source->GetID();
    if (!rec->Post(Source->IsTemporary())) return ir_Err_Indefinite;
    FCurrent = rec;
    return v;
}

// Works out the path and writes nothing. The file's name is built from the record's name and ID,
// as in Rename and Delete, so they find the same file again.
bool TZubZeznania::CanSaveToExchangeFolder(const QString& Folder, const QString& ID, QString& FileName) {
    FDb->ClearError();
    TDocumentRow row;
    if (Folder.trimmed().isEmpty() || !QFileInfo(Folder).isDir() || !FindRow(ID, row)) return false;
    FileName = QDir(Folder).absoluteFilePath(ExchangeFileName(row.Name, row.ID));
    return true;
}

bool TZubZeznania::SaveToExchangeFolder(const QString& Folder, const QString& ID, bool Overwrite,
                                        QString& FileName, QString& ErrorText) {
    QString path;
    if (!CanSaveToExchangeFolder(Folder, ID, path)) {
        ErrorText = QStringLiteral("Nie można zapisać dokumentu w folderze wymiany plików.");
        return false;
    }
    if (QFile::exists(path) && !Overwrite) {
        ErrorText = QStringLiteral("Plik już istnieje: ") + path;
        return false;
    }
    TDocumentRow row;
    FindRow(ID, row);
    TIntfPtr<TZubRecord> rec(new TZubRecord(FDb.Get(), row, false));
    // EnsureData unpacks, so the exchange file holds the plain settlement even when the database
    // keeps it packed. That lets LoadData and ImportExchangeFiles compare its bytes with the
    // record's.
    if (!rec->EnsureData()) {
        ErrorText = FDb->GetLastError();
        return false;
    }
    if (!zub_documents::WriteFileAtomically(path, rec->Data(), ErrorText)) return false;
    FileName = path;
    return true;
}

// Takes the files one by one: a bad one adds its message to Errors and the rest go on. The result
// is true only when no file failed, though others may have been stored even then. AddedIDs also
// names existing documents that got a newer version, in the quoted form SetIDFilter reads.
bool TZubZeznania::ImportExchangeFiles(const QString& FolderOrFiles, bool, bool DeleteFile, QString& AddedIDs,
                                       QString& Skipped, QString& Errors) {
    using namespace zub_documents;
    FDb->ClearError();
    QStringList files;
    const QFileInfo target(FolderOrFiles.trimmed());
    if (!FolderOrFiles.trimmed().isEmpty() && target.isDir()) {
        const QDir dir(target.absoluteFilePath());
        for (const QString& f : dir.entryList({QStringLiteral("*.RycoZub")}, QDir::Files, QDir::Name))
            files << dir.absoluteFilePath(f);
    } else
        files = SplitQuotedList(FolderOrFiles);
    QStringList added, skipped, errors;
    for (const QString& path : files) {
        QByteArray bytes;
        QString error;
        int year = 0;
        const QFileInfo fi(path);
        // A link is never followed: it may lead anywhere the person can read.
        if (fi.isSymLink()) {
            errors << LinkRefusedText(path);
            continue;
        }
        if (!fi.isFile()) {
            errors << QStringLiteral("Nie znalazłem pliku: ") + path;
            continue;
        }
        if (!ReadExchangeFile(path, bytes, error)) {
            errors << error;
            continue;
        }
        if (!IsSettlementXML(bytes, year)) {
            errors << QStringLiteral("Plik nie zawiera rozliczenia: ") + path;
            continue;
        }
        // "<name>.<ID>.RycoZub": the ID is the last part before the extension.
        const QString base = fi.completeBaseName();
        const int dot = base.lastIndexOf(QLatin1Char('.'));
        // "Spring.2023.{ID}.RycoZub" gives the name "Spring.2023" and the ID. In
        // "Spring.2023.RycoZub" the last part is no ID, so the name is "Spring" and the document
        // gets a new ID.
        const QString id = dot > 0 ? NormalizedID(base.mid(dot + 1)) : QString();
        const QString name = dot > 0 ? base.left(dot) : base;
        TDocumentRow row;
        TIntfPtr<TZubRecord> rec;
        if (!id.isEmpty() && FindRow(id, row)) {
            // A file no newer than the record brings nothing new; it is listed as skipped, and
            // removed if the caller asked for files to be deleted.
            if (TimeText(fi.lastModified()) <= row.Modified) {
                skipped << path;
                if (DeleteFile) QFile::remove(path);
                continue;
            }
            rec = new TZubRecord(FDb.Get(), row, false);
            // The file the document wrote itself is not a new version.
            if (rec->EnsureData() && rec->Data() == bytes) {
                skipped << path;
                if (DeleteFile) QFile::remove(path);
                continue;
            }
        } else {
            // A valid ID from the file name is kept, so a later file of the same document is
            // matched to it. A settlement without a year gets the one before the current year.
            row = TDocumentRow();
            row.ID = id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper() : id;
            row.Name = name;
            row.Year = year > 0 ? year : QDate::currentDate().year() - 1;
            rec = new TZubRecord(FDb.Get(), row, true);
        }
        rec->SaveData(bytes.constData(), int(bytes.size()), false);
        if (!rec->Post(false)) {
            errors << FDb->GetLastError();
            continue;
        }
        added << QLatin1Char('"') + rec->GetID() + QLatin1Char('"');
        // The file goes only after its content was stored; after a failed Post it stays and can be
        // imported again.
        if (DeleteFile) QFile::remove(path);
    }
    AddedIDs = added.join(QLatin1Char(','));
    Skipped = skipped.join(QLatin1Char('\n'));
    Errors = errors.join(QLatin1Char('\n'));
    if (!errors.isEmpty()) FDb->SetError(Errors);
    return errors.isEmpty();
}

// ---------------------------------------------------------------- person list

bool TZubOsobyF::Query(const QString& Where, const QVariantList& Params) {
    // The list is emptied before the query. Search and FilterByID return nothing, so after a
    // failure an empty list is what their callers see.
    FPeople.clear();
    FIndex = 0;
    QSqlQuery q(FDb->Db());
    if (!FDb->IsOpen() ||
        !FDb->Exec(q,
                   QStringLiteral("SELECT pkey, birth, fields FROM rz_people%1 ORDER BY search")
                       .arg(Where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Where),
                   Params))
        return false;
    while (q.next()) {
        TIntfPtr<TZubOsoba> o(new TZubOsoba);
        o->FBirth = q.value(1).toDouble();
        o->SetFieldsText(q.value(2).toString());
        // In this list the ID field carries the person's key, the value FilterByID looks for, and
        // not a document's ID.
        o->FValues[dof_ID] = q.value(0).toString();
        FPeople.push_back(o);
    }
    return true;
}

bool TZubOsobyF::Open() {
    return Query(QString(), {});
}

// Loads the matching persons itself; an Open afterwards would replace them with the full list.
void TZubOsobyF::Search(int, const QString& Text, int) {
    Query(QStringLiteral("search LIKE ? ESCAPE '!'"), {zub_documents::LikePattern(Text.trimmed())});
}

void TZubOsobyF::FilterByID(int, int, const QString& ID, int) {
    Query(QStringLiteral("pkey = ?"), {ID.trimmed()});
}

// The block belongs to the list in memory: changes made to it are not written to the database.
TIntfPtr<IDaneOsobyF> TZubOsobyF::GetCurrent() {
    if (FIndex < 0 || FIndex >= int(FPeople.size())) return {};
    return TIntfPtr<IDaneOsobyF>(FPeople[size_t(FIndex)].Get());
}

// ---------------------------------------------------------------- small tables

bool TZubTable::AppendRow(const QDateTime& Date, const QString& Key, const QString& Name,
                          const QString& Data) {
    QSqlQuery q(FDb->Db());
    // The named tables share rz_tables and are kept apart by tbl, so every statement here has to
    // carry FName. Rows already read do not change with the database; the next Open shows the new
    // state.
    return FDb->Exec(
        q, QStringLiteral("INSERT INTO rz_tables (tbl, rdate, rkey, rname, rdata) VALUES (?, ?, ?, ?, ?)"),
        {FName, TimeText(Date), Key, Name, Data});
}

// Rows are known by key and data together, so identical rows are deleted at once.
bool TZubTable::DeleteRow(const QString& Key, const QString& Data) {
    QSqlQuery q(FDb->Db());
    return FDb->Exec(q, QStringLiteral("DELETE FROM rz_tables WHERE tbl = ? AND rkey = ? AND rdata = ?"),
                     {FName, Key, Data});
}

// The row's date stays as it was, and all rows with the old key and data are changed.
bool TZubTable::UpdateRow(const QString& OldKey, const QString& OldData, const QString& NewKey,
                          const QString& NewName, const QString& NewData) {
    QSqlQuery q(FDb->Db());
    return FDb->Exec(
        q,
        QStringLiteral(
            "UPDATE rz_tables SET rkey = ?, rname = ?, rdata = ? WHERE tbl = ? AND rkey = ? AND rdata = ?"),
        {NewKey, NewName, NewData, FName, OldKey, OldData});
}

bool TZubTable::Open() {
    FRows.clear();
    FIndex = 0;
    QSqlQuery q(FDb->Db());
    if (!FDb->IsOpen() ||
        !FDb->Exec(q,
                   QStringLiteral(
                       "SELECT rdate, rkey, rname, rdata FROM rz_tables WHERE tbl = ? ORDER BY rdate, rkey"),
                   {FName}))
        return false;
    while (q.next())
        FRows.push_back(
            {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return true;
}

// Reads the current row without moving on, so a loop has to call Next. Past the end it gives false
// and leaves the outputs untouched.
bool TZubTable::ReadRow(QDateTime& Date, QString& Key, QString& Name, QString& Data) {
    if (Eof()) return false;
    const auto& r = FRows[size_t(FIndex)];
    Date = TextTime(r[0]);
    Key = r[1];
    Name = r[2];
    Data = r[3];
    return true;
}

} // namespace rycozubdb
