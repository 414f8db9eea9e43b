#pragma once
// The one way the program writes a file: the data goes to a temporary file beside the target and
// replaces the old file only once it is known to have reached the disk, so a full disk, a missing
// right or a kill never leaves the old file emptied or half-written.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QTemporaryFile>

class TSafeFileWriter {
public:
    explicit TSafeFileWriter(const QString& FileName);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    // Removes stale temporary copies of the file and opens a new temporary one. A non-empty Mode is
    // given to the file whether it is new or replaces an older one.
    bool Open(QFileDevice::Permissions Mode = {});
    bool Write(const QByteArray& Data);
    // The temporary file, for writers that stream into a device; check Commit's result all the same.
    QIODevice& Device() { return FFile; }
    // Flushes, checks that every byte was written and only then replaces the file; on any failure the
    // temporary file is removed and the old file stays as it was.
    bool Commit();
    void Cancel();

    const QString& FileName() const { return FFileName; }
    // "Nie można zapisać pliku "<name>"." with the reason.
    QString ErrorText() const;
    // The reason as the messages end with it: " Brak miejsca na dysku.", " Brak prawa zapisu.", " Folder nie
    // istnieje.", " Pod tą nazwą jest folder." or nothing.
    QString ReasonText() const;
    // The same for an errno.
    static QString ReasonTextOf(int Errno);
    // The system's reason of the first failure, and its errno (0 when unknown).
    const QString& Reason() const { return FReason; }
    int SystemError() const { return FErrno; }

private:
    void Fail(int Errno, const QString& Reason = {});
    bool GiveTargetMode();

    QString FFileName;
    QString FTarget; // FFileName with symlinks resolved: the file the rename replaces
    QTemporaryFile FFile;
    QFileDevice::Permissions FMode;
    QString FReason;
    int FErrno = 0;
    bool FFailed = false;
};

// Writes Data whole or not at all; on failure ErrorText (when given) gets TSafeFileWriter::ErrorText.
bool SafeWriteFile(const QString& FileName, const QByteArray& Data, QString* ErrorText = nullptr,
                   QFileDevice::Permissions Mode = {});

// Why no file can be written in Folder, as ReasonText says it (empty when one can, or the reason is unknown).
QString FolderWriteReasonText(const QString& Folder);

// Owner-only access, for files of the user's settings and personal data.
constexpr QFileDevice::Permissions OwnerOnlyFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Creates the folder with its parents, new ones readable by their owner only (0700).
bool MakeOwnerOnlyPath(const QString& Folder);

// For the program's own folders: made as MakeOwnerOnlyPath makes them, and one found open to others (made by
// an older version, or by hand) is closed to them when it is the user's. A symlink and its target stay as
// they are.
bool MakeOwnFolderOwnerOnly(const QString& Folder);

// A save killed between writing its temporary copy and the rename leaves "<name>.ryco-zapis-XXXXXX" beside
// the file; these are removed when the file is saved or opened again. Nothing else beside it is touched.
void RemoveStaleTemporaryCopies(const QString& FileName);
