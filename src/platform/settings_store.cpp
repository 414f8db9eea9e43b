/*
 * Keeps registry-style keys and values in one text file per root, held as a parsed copy in memory
 * that is read again when the file's time or size changes. Reads refresh that copy through
 * LoadIfChanged and search it. Writes go through Modify as closures that edit the copy, which is
 * then saved under a lock file. While a batch is open they only edit memory and queue up, and the
 * outermost Commit replays them and saves each touched file once. FileOf and Modify expect the
 * caller to hold the state's mutex.
 */
#include "platform/settings_store.h"

#include "base/safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace platform {

namespace settings_store {

// The key as its section line is read back: blanks and separators at its ends go until none is left, so
// that a name read from a damaged line ("[A\B\t\]") is written as the section it is read again as.
QString NormalizeKey(const QString& key) {
    QString k = key;
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    for (qsizetype size = -1; size != k.size();) {
        size = k.size();
        k = k.trimmed();
        while (k.startsWith(QLatin1Char('\\')))
            k.remove(0, 1);
        while (k.endsWith(QLatin1Char('\\')))
            k.chop(1);
    }
    return k;
}

QString Fold(const QString& s) {
    return s.toCaseFolded();
}

// A value has to fit on one line of the file, so line breaks become two-character escapes. The
// backslash is doubled so that the "\n" in a path such as C:\new does not read back as a line
// break.
QString EscapeValue(const QString& v) {
    QString r;
    r.reserve(v.size());
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            r += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            r += QStringLiteral("\\r");
        else
            r += c;
    }
    return r;
}

QString UnescapeValue(const QString& v) {
    QString r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        QChar c = v[i];
        // Any other escaped character stands for itself, which also undoes the doubled backslash;
        // a lone backslash at the very end is kept.
        if (c == QLatin1Char('\\') && i + 1 < v.size()) {
            QChar n = v[++i];
            if (n == QLatin1Char('n'))
                r += QLatin1Char('\n');
            else if (n == QLatin1Char('r'))
                r += QLatin1Char('\r');
            else
                r += n;
        } else {
            r += c;
        }
    }
    return r;
}

struct TSection {
    QString Name;
    std::vector<std::pair<QString, QString>> Values;
    qsizetype Find(const QString& name) const {
        const QString f = Fold(name);
        for (size_t i = 0; i < Values.size(); ++i)
            if (Fold(Values[i].first) == f) return qsizetype(i);
        return -1;
    }
};

struct TStoreFile {
    QString FileName;
    std::vector<TSection> Sections;
    // Time and size of the file as last parsed or written; a missing file counts as an invalid
    // time and size -1, so its absence is cached too.
    QDateTime Stamp;
    qint64 Size = -1;
    bool Loaded = false;
    bool Dirty = false;

    TSection* Find(const QString& key) {
        const QString f = Fold(key);
        for (auto& s : Sections)
            if (Fold(s.Name) == f) return &s;
        return nullptr;
    }

    void LoadIfChanged() {
        QFileInfo info(FileName);
        const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
        const qint64 size = info.exists() ? info.size() : -1;
        // An unchanged file leaves the copy as it is, including changes a batch has so far made
        // only in memory.
        if (Loaded && stamp == Stamp && size == Size) return;
        Sections.clear();
        Loaded = true;
        Stamp = stamp;
        Size = size;
        if (!info.exists()) return;
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly)) return;
        QStringDecoder dec(QStringDecoder::Utf8);
        const QString text = dec(f.readAll());
        TSection* cur = nullptr;
        for (const QString& raw : text.split(QLatin1Char('\n'))) {
            QString line = raw;
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                // A header repeated in another letter case or with stray separators continues the
                // section already found, so its values are merged there.
                const QString name = NormalizeKey(line.mid(1, line.size() - 2).trimmed());
                cur = Find(name);
                if (!cur) {
                    Sections.push_back({name, {}});
                    cur = &Sections.back();
                }
                continue;
            }
            if (!cur) continue;
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // The line is split at its first '=': "a=b=c" gives "a" the value "b=c". Lines without
            // '=' or without a name are passed over.
            if (eq <= 0) continue;
            const QString name = line.left(eq);
            const QString value = UnescapeValue(line.mid(eq + 1));
            const qsizetype i = cur->Find(name);
            if (i >= 0)
                cur->Values[size_t(i)].second = value;
            else
                cur->Values.emplace_back(name, value);
        }
    }

    QByteArray Serialize() const {
        QString out;
        for (const auto& s : Sections) {
            out += QLatin1Char('[') + s.Name + QStringLiteral("]\n");
            for (const auto& [n, v] : s.Values)
                out += n + QLatin1Char('=') + EscapeValue(v) + QLatin1Char('\n');
            out += QLatin1Char('\n');
        }
        return out.toUtf8();
    }
};

struct TStoreState {
    // Not recursive, so code that runs with it held, such as FileOf and Modify, must not lock it
    // again.
    QMutex Mutex;
    QString RootFolder;
    std::map<int, TStoreFile> Files;
    // Counts the open batches of the whole process, not of one thread: while one thread has a
    // batch open, the writes of others are queued with it.
    int BatchDepth = 0;
    std::map<int, std::vector<std::function<void(TStoreFile&)>>> Pending;
};

TStoreState& State() {
    static TStoreState state;
    return state;
}

TStoreFile& FileOf(TRegistryRoot root) {
    auto& st = State();
    auto& f = st.Files[int(root)];
    const QString name = TSettingsStore::FileName(root);
    if (f.FileName != name) {
        f = TStoreFile();
        f.FileName = name;
    }
    return f;
}

// Writes one file under a lock between processes: reload what another process wrote, apply our
// change again, and replace the file as a whole.
template <typename Change> void Modify(TRegistryRoot root, Change change) {
    auto& st = State();
    TStoreFile& f = FileOf(root);
    // Applied to the copy at once, so that reads inside the batch see it, and queued for Commit.
    // The queue outlives the caller, so a change has to own what it captures, and running it again
    // over its own effect must give the same result.
    if (st.BatchDepth > 0) {
        f.LoadIfChanged();
        change(f);
        f.Dirty = true;
        st.Pending[int(root)].push_back(change);
        return;
    }
    const QString cannotWrite = QStringLiteral("Nie można zapisać magazynu ustawień \"%1\".").arg(f.FileName);
    MakeOwnFolderOwnerOnly(QFileInfo(f.FileName).absolutePath());
    QLockFile lock(f.FileName + QStringLiteral(".lock"));
    // Waits up to five seconds with the state's mutex held, so settings calls of other threads
    // wait as well.
    if (!lock.tryLock(5000)) {
        // Only another holder is a lock; a lock file that cannot be written is a full disk or a missing
        // right.
        if (lock.error() == QLockFile::LockFailedError)
            throw std::runtime_error(
                QStringLiteral("Magazyn ustawień jest zablokowany: %1").arg(f.FileName).toStdString());
        throw std::runtime_error(
            (cannotWrite + FolderWriteReasonText(QFileInfo(f.FileName).absolutePath())).toStdString());
    }
    // The copy may date from before the lock was gained, so it is checked against the file again
    // before the change goes in.
    f.LoadIfChanged();
    change(f);
    TSafeFileWriter out(f.FileName);
    if (!out.Open(OwnerOnlyFileMode) || !out.Write(f.Serialize()) || !out.Commit())
        throw std::runtime_error((cannotWrite + out.ReasonText()).toStdString());
    f.Dirty = false;
    // Records our own write, so that the next call does not parse the file again.
    QFileInfo info(f.FileName);
    f.Stamp = info.lastModified();
    f.Size = info.size();
}

} // namespace settings_store

using namespace settings_store;

void TSettingsStore::SetRootFolder(const QString& folder) {
    QMutexLocker l(&State().Mutex);
    State().RootFolder = folder;
    State().Files.clear();
}

// Takes no lock of its own: FileOf reaches it through FileName with the mutex already held, and
// locking again on the same thread would deadlock.
QString TSettingsStore::RootFolder() {
    if (!State().RootFolder.isEmpty()) return State().RootFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Ryco2022Kvo");
}

QString TSettingsStore::FileName(TRegistryRoot root) {
    return RootFolder() + (root == TRegistryRoot::CurrentUser ? QStringLiteral("/HKEY_CURRENT_USER.ini")
                                                              : QStringLiteral("/HKEY_LOCAL_MACHINE.ini"));
}

bool TSettingsStore::KeyExists(TRegistryRoot root, const QString& key) {
    QMutexLocker l(&State().Mutex);
    auto& f = FileOf(root);
    f.LoadIfChanged();
    return f.Find(NormalizeKey(key)) != nullptr;
}

bool TSettingsStore::ValueExists(TRegistryRoot root, const QString& key, const QString& name) {
    return ReadValue(root, key, name).has_value();
}

std::optional<QString> TSettingsStore::ReadValue(TRegistryRoot root, const QString& key,
                                                 const QString& name) {
    QMutexLocker l(&State().Mutex);
    auto& f = FileOf(root);
    f.LoadIfChanged();
    const TSection* s = f.Find(NormalizeKey(key));
    if (!s) return std::nullopt;
    const qsizetype i = s->Find(name);
    if (i < 0) return std::nullopt;
    return s->Values[size_t(i)].second;
}

QStringList TSettingsStore::ValueNames(TRegistryRoot root, const QString& key) {
    QMutexLocker l(&State().Mutex);
    auto& f = FileOf(root);
    f.LoadIfChanged();
    QStringList r;
    if (const TSection* s = f.Find(NormalizeKey(key)))
        for (const auto& v : s->Values)
            r << v.first;
    return r;
}

void TSettingsStore::CreateKey(TRegistryRoot root, const QString& key) {
    QMutexLocker l(&State().Mutex);
    const QString k = NormalizeKey(key);
    {
        auto& f = FileOf(root);
        f.LoadIfChanged();
        if (f.Find(k)) return;
    }
    // Tested again inside, because Modify may have reloaded a file to which another process has
    // added the key since.
    Modify(root, [k](TStoreFile& f) {
        if (!f.Find(k)) f.Sections.push_back({k, {}});
    });
}

void TSettingsStore::WriteValue(TRegistryRoot root, const QString& key, const QString& name,
                                const QString& value) {
    QMutexLocker l(&State().Mutex);
    const QString k = NormalizeKey(key);
    Modify(root, [k, name, value](TStoreFile& f) {
        TSection* s = f.Find(k);
        if (!s) {
            f.Sections.push_back({k, {}});
            s = &f.Sections.back();
        }
        const qsizetype i = s->Find(name);
        if (i >= 0)
            s->Values[size_t(i)].second = value;
        else
            s->Values.emplace_back(name, value);
    });
}

bool TSettingsStore::DeleteValue(TRegistryRoot root, const QString& key, const QString& name) {
    QMutexLocker l(&State().Mutex);
    const QString k = NormalizeKey(key);
    auto& cached = FileOf(root);
    cached.LoadIfChanged();
    const TSection* cs = cached.Find(k);
    if (!cs || cs->Find(name) < 0) return false;
    Modify(root, [k, name](TStoreFile& f) {
        if (TSection* s = f.Find(k)) {
            const qsizetype i = s->Find(name);
            // The section stays even when this was its last value, so KeyExists still finds the
            // key.
            if (i >= 0) s->Values.erase(s->Values.begin() + i);
        }
    });
    return true;
}

bool TSettingsStore::DeleteKey(TRegistryRoot root, const QString& key) {
    QMutexLocker l(&State().Mutex);
    const QString k = Fold(NormalizeKey(key));
    if (k.isEmpty()) return false;
    // The added separator keeps siblings out: deleting "A\B" takes "A\B\C" along but leaves
    // "A\BC".
    auto hit = [k](const TSection& s) {
        const QString n = Fold(s.Name);
        return n == k || n.startsWith(k + QLatin1Char('\\'));
    };
    auto& cached = FileOf(root);
    cached.LoadIfChanged();
    if (std::none_of(cached.Sections.begin(), cached.Sections.end(), hit)) return false;
    Modify(root, [hit](TStoreFile& f) { std::erase_if(f.Sections, hit); });
    return true;
}

TSettingsStore::TBatch::TBatch() {
    QMutexLocker l(&State().Mutex);
    ++State().BatchDepth;
}

void TSettingsStore::TBatch::Commit() {
    if (FDone) return;
    // Set before the write, so that the destructor neither lowers the depth a second time nor
    // repeats a write that threw.
    FDone = true;
    QMutexLocker l(&State().Mutex);
    auto& st = State();
    if (--st.BatchDepth > 0) return;
    auto pending = std::move(st.Pending);
    st.Pending.clear();
    // Replayed under the lock on what is on disk now, so that other processes' writes survive.
    for (auto& entry : pending) {
        auto& changes = entry.second;
        // With the depth at 0 Modify runs this closure at once and does not queue it, so the
        // capture by reference holds. Ten changes to one root cost one lock and one file write.
        Modify(TRegistryRoot(entry.first), [&changes](TStoreFile& f) {
            for (auto& c : changes)
                c(f);
        });
    }
}

TSettingsStore::TBatch::~TBatch() {
    // An exception leaving a destructor would end the process, and this one may run while another
    // exception is already unwinding the stack.
    try {
        Commit();
    } catch (...) {
    }
}

} // namespace platform
