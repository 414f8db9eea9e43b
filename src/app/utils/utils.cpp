/*
 * Collects helpers for text and numbers, message boxes, busy cursors, opening files and addresses,
 * the command line and stored settings. Calls to the desktop go through the hooks of
 * platform::ShellServices or the platform shell functions, and a hook that is not set leads to a
 * neutral result such as 0, false or empty text. The state shared between calls, namely the title,
 * cursor counts, parameters and program path, sits in utils_state without a lock. The RegRead
 * functions store their default when a value is absent, so reading can also write.
 */
#include "app/utils/utils.h"

#include "app/utils/string_list_core.h"
#include "platform/shell_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Paths, names and numbers

QString AddPathDelimiter(const QString& Path) {
    // An empty path stays empty; adding the slash would turn it into the root folder.
    if (Path.isEmpty() || Path.endsWith(QLatin1Char('/'))) return Path;
    return Path + QLatin1Char('/');
}

// Characters are replaced one for one, so the length is kept: "a/b:c" becomes "a_b_c". Different
// names can end up the same, and an empty name stays empty.
QString SanitizeFileName(const QString& Name) {
    static const QString invalid = QStringLiteral("\"*/:<>?\\|");
    QString r = Name;
    for (QChar& c : r)
        if (c.unicode() < 32 || invalid.contains(c)) c = QLatin1Char('_');
    return r;
}

// Reads leading blanks, a sign, an optional hexadecimal prefix ("$", "0x" or "x") and then digits
// up to the end of the text. The sign precedes the prefix, so "-$10" gives -16. Trailing blanks or
// other characters make it fail, and on failure Value is left as it was.
bool PlatformTryStrToInt(const QString& Text, int& Value) {
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n && Text[i] == QLatin1Char(' '))
        ++i;
    bool neg = false;
    if (i < n && (Text[i] == QLatin1Char('-') || Text[i] == QLatin1Char('+'))) {
        neg = Text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && Text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && Text[i] == QLatin1Char('0') &&
               (Text[i + 1] == QLatin1Char('x') || Text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    } else if (i < n && (Text[i] == QLatin1Char('x') || Text[i] == QLatin1Char('X'))) {
        base = 16;
        ++i;
    }
    // Nothing after the sign or prefix, as in "-", "$" or an empty text, is not a number.
    if (i >= n) return false;
    uint64_t v = 0;
    for (; i < n; ++i) {
        const char16_t c = Text[i].unicode();
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= base) return false;
        v = v * uint64_t(base) + uint64_t(d);
        // Testing after each digit keeps v within 32 bits before the next multiplication, so the
        // 64-bit value cannot wrap around however long the text is.
        if (v > 0xFFFFFFFFull) return false;
    }
    if (base == 10) {
        // The negative range reaches one further than the positive one: "-2147483648" is accepted,
        // "2147483648" is not. The negation is done in 64 bits because 2147483648 does not fit an
        // int.
        if (neg ? v > 2147483648ull : v > 2147483647ull) return false;
        Value = neg ? int(-int64_t(v)) : int(v);
    } else {
        // hexadecimal literals may fill all 32 bits
        const int32_t bits = int32_t(uint32_t(v));
        Value = neg ? -bits : bits;
    }
    return true;
}

bool TryStrToIntHex(const QString& Text, int& Value) {
    // After "#" the digits are hexadecimal without sign or blanks, and the low 32 bits are kept,
    // so "#FFFFFFFF" gives -1. Texts without "#" follow the rules of PlatformTryStrToInt.
    if (Text.startsWith(QLatin1Char('#'))) {
        uint64_t v = 0;
        for (qsizetype i = 1; i < Text.size(); ++i) {
            const char16_t c = Text[i].unicode();
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                return false;
            v = (v << 4) | uint64_t(d);
        }
        Value = int32_t(uint32_t(v & 0xFFFFFFFFull));
        return true;
    }
    return PlatformTryStrToInt(Text, Value);
}

QString ReplaceSubText(const QString& Text, const QString& Pattern, const QString& Replacement) {
    if (Pattern.isEmpty()) return Text;
    QString r;
    r.reserve(Text.size());
    // A one-character pattern has no partial matches, so a plain copy loop is enough.
    if (Pattern.size() == 1) {
        const QChar p = Pattern[0];
        for (QChar c : Text) {
            if (c == p)
                r += Replacement;
            else
                r += c;
        }
        return r;
    }
    // Counts how many pattern characters are matched but not yet written to the result. Because a
    // breaking character does not start a match, the pattern "ab" is not found in "aab", and
    // QString::replace would give a different result here.
    qsizetype matched = 0;
    for (QChar c : Text) {
        if (matched == 0) {
            if (c == Pattern[0])
                matched = 1;
            else
                r += c;
        } else if (c == Pattern[matched]) {
            ++matched;
        } else {
            // the breaking character is copied and never starts a new match
            r += Pattern.left(matched);
            r += c;
            matched = 0;
            continue;
        }
        if (matched == Pattern.size()) {
            r += Replacement;
            matched = 0;
        }
    }
    // The text may end in the middle of a match; the characters held back still have to be
    // written.
    if (matched > 0) r += Pattern.left(matched);
    return r;
}

// Masks, flags and string arrays

bool IsTextOfMask(const QString& Text, const QString& Mask, const QString& CharSet) {
    if (Text.size() != Mask.size()) return false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // "#" stands for one character out of CharSet; other mask characters must match exactly,
        // including case.
        if (Mask[i] == QLatin1Char('#')) {
            if (!CharSet.contains(Text[i])) return false;
        } else if (Mask[i] != Text[i]) {
            return false;
        }
    }
    return true;
}

bool IsGUIDFormatText(const QString& Text) {
    static const QString chars =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Tests the shape alone: 36 characters without braces, where letters beyond F pass as well.
    return IsTextOfMask(Text, QStringLiteral("########-####-####-####-############"), chars);
}

// Bit 0 comes first and a clear bit is an empty item, so Flags 5 gives the items "1", "", "1", "".
// Bits 4 to 7 are not written.
QString FlagsToCommaText(uint8_t Flags) {
    QStringList items;
    for (int bit = 0; bit < 4; ++bit)
        items << ((Flags >> bit) & 1 ? QStringLiteral("1") : QString());
    return CommaTextOf(items);
}

uint8_t CommaTextToFlags(const QString& Text) {
    const QStringList items = ParseCommaText(Text);
    uint8_t r = 0;
    // Missing items leave their bits clear and items after the fourth are ignored, so short or
    // long texts are accepted.
    for (int bit = 0; bit < 4 && bit < items.size(); ++bit)
        if (items[bit] == QLatin1String("1")) r |= uint8_t(1u << bit);
    return r;
}

void AddString(QStringList& Array, const QString& Text) {
    Array.append(Text);
}

void AddStringUnique(QStringList& Array, const QString& Text) {
    if (!Array.contains(Text)) Array.append(Text);
}

// Message boxes

namespace utils_state {
// Held in a function so that the string is built on first use, which also works for callers that
// run during static initialization.
QString& Title() {
    static QString title = QStringLiteral("Ryco 2022 Asystent");
    return title;
}
int gBusyCount = 0;
int gBusySavedCursor = 0;
int gPushCount = 0;
QStringList* gParams = nullptr;
QString& ProgramPath() {
    static QString path;
    return path;
}
} // namespace utils_state

QString ApplicationTitle() {
    return utils_state::Title();
}
void SetApplicationTitle(const QString& Title) {
    utils_state::Title() = Title;
}

int ShowAppMessageBox(const QString& Text, const QString& Caption, int Flags) {
    auto& mb = platform::ShellServices().MessageBox;
    // With no message box hook, nothing is shown and the result is 0.
    return mb ? mb(Text, Caption, Flags) : 0;
}

// On a worker thread the box is queued to the application's thread and the call returns at once,
// so the user's answer is not available. The texts are captured by value because the box opens
// after this function has returned. Without an application object the box is shown directly.
void ShowAppMessageBoxFromAnyThread(const QString& Text, const QString& Caption, int Flags) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        ShowAppMessageBox(Text, Caption, Flags);
        return;
    }
    // Not waited for: the main thread may itself be waiting for this worker.
    QMetaObject::invokeMethod(
        app, [Text, Caption, Flags] { ShowAppMessageBox(Text, Caption, Flags); }, Qt::QueuedConnection);
}

void ShowInfoMessage(const QString& Text) {
    ShowAppMessageBox(Text, ApplicationTitle(), MB_ICONINFORMATION);
}

// Busy cursors

void SetPlatformCursor(int Cursor) {
    if (auto& f = platform::ShellServices().SetCursor) f(Cursor);
}

int GetPlatformCursor() {
    auto& f = platform::ShellServices().GetCursor;
    return f ? f() : 0;
}

void BeginBusyCursor() {
    // Only the outermost call saves the cursor; saving on a nested call would store the hourglass
    // and EndBusyCursor would then restore that.
    if (utils_state::gBusyCount == 0) {
        utils_state::gBusySavedCursor = GetPlatformCursor();
        SetPlatformCursor(crHourGlass);
    }
    ++utils_state::gBusyCount;
}

void EndBusyCursor() {
    // A surplus call is ignored, so the count cannot go negative and spoil the next pair.
    if (utils_state::gBusyCount <= 0) return;
    if (--utils_state::gBusyCount == 0) SetPlatformCursor(utils_state::gBusySavedCursor);
}

// Push and Pop keep their own count, apart from Begin and End, and finish with crDefault instead
// of the cursor that was shown before.
void PushBusyCursor() {
    SetPlatformCursor(crHourGlass);
    ++utils_state::gPushCount;
}

void PopBusyCursor() {
    if (utils_state::gPushCount > 0) --utils_state::gPushCount;
    SetPlatformCursor(utils_state::gPushCount > 0 ? crHourGlass : crDefault);
}

int BusyCursorCount() {
    return utils_state::gBusyCount;
}
int PushedBusyCursorCount() {
    return utils_state::gPushCount;
}

// Shell

namespace utils_shell {
// Callers treat a result above 32 as success, so the failure codes must stay at 32 or below.
constexpr int kSuccess = 33;
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;

// What the shell may open: web and mail addresses and existing local files. Anything else
// (other schemes, missing files) is refused.
int OpenTarget(const QString& target) {
    const QString t = target.trimmed();
    const QUrl url(t, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    QUrl toOpen;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty()) return kAccessDenied;
        toOpen = url;
    } else if (scheme == QLatin1String("mailto")) {
        toOpen = url;
    } else if (scheme == QLatin1String("file") || scheme.isEmpty()) {
        // A file address is decoded to a path, while text without a scheme is taken as the path
        // itself.
        const QString path = scheme == QLatin1String("file") ? url.toLocalFile() : t;
        if (!QFileInfo::exists(path)) return kFileNotFound;
        // A relative path is resolved against the current folder first, since the address needs a
        // full path.
        toOpen = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    } else {
        return kAccessDenied;
    }
    if (!toOpen.isValid()) return kAccessDenied;
    return platform::ShellOpenUrl(toOpen) ? kSuccess : kNoAssociation;
}
} // namespace utils_shell

bool ShellOpenFile(const QString& FileName, const QString& Parameters) {
    if (FileName.isEmpty()) return false;
    // Parameters would go to a program the file names; nothing is run, so they are not passed on.
    Q_UNUSED(Parameters);
    BeginBusyCursor();
    const int r = utils_shell::OpenTarget(FileName);
    EndBusyCursor();
    // Reduces the result code to a bool; use ShellExecuteOpen to learn the reason for a failure.
    return r > 32;
}

bool ShellOpen(const QString& FileName) {
    return ShellOpenFile(FileName, QString());
}

int ShellExecuteOpen(const QString& FileName, const QString& Parameters) {
    if (FileName.isEmpty()) return 0;
    Q_UNUSED(Parameters);
    return utils_shell::OpenTarget(FileName);
}

int OpenMailTo(QObject* Form, const QString& Address) {
    Q_UNUSED(Form); // the window comes to the front by itself when the mail program fails
    if (Address.isEmpty()) return 0;
    return ShellExecuteOpen(QStringLiteral("mailto:") + Address, QString());
}

void TrimProcessWorkingSet() {
#if defined(__GLIBC__)
    // Asks glibc to hand free heap memory back to the system; with another C library the function
    // does nothing.
    malloc_trim(0);
#endif
}

bool OpenFolderAndSelectFile(const QString& Path) {
    if (Path.isEmpty() || !QFileInfo::exists(Path)) return false;
    return platform::ShellShowFileInFolder(QFileInfo(Path).absoluteFilePath());
}

bool IsKeyDown(int VirtualKey) {
    auto& f = platform::ShellServices().IsKeyDown;
    return f ? f(VirtualKey) : false;
}

bool SetClipboardText(const QString& Text) {
    auto& f = platform::ShellServices().SetClipboardText;
    return f ? f(Text) : false;
}

QString GetClipboardText() {
    auto& f = platform::ShellServices().GetClipboardText;
    // Empty text can mean either an empty clipboard or a hook that is not set.
    return f ? f() : QString();
}

// Command line

void SetCommandLineParams(const QStringList& Params) {
    // Replaces the stored list with a copy; deleting is fine on the first call too, when the
    // pointer is still null.
    delete utils_state::gParams;
    utils_state::gParams = new QStringList(Params);
}

QStringList CommandLineParams() {
    // The list is fixed at the first call. Create the application object or call
    // SetCommandLineParams before that, or an empty list is kept. The first argument is the
    // program itself and is dropped.
    if (!utils_state::gParams) {
        QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
        if (!args.isEmpty()) args.removeFirst();
        utils_state::gParams = new QStringList(args);
    }
    return *utils_state::gParams;
}

int FindParam(const QString& Name) {
    const QStringList params = CommandLineParams();
    const QString forms[] = {Name, QLatin1Char('-') + Name, QLatin1Char('/') + Name};
    // A "name=value" parameter wins over a bare one wherever it stands: with "-log" and "/LOG=x",
    // searching "log" returns index 1. Within a pass the form decides before the position, plain
    // name first, then "-", then "/".
    for (const QString& f : forms)
        for (int i = 0; i < params.size(); ++i) {
            const qsizetype eq = params[i].indexOf(QLatin1Char('='));
            if (eq >= 0 && params[i].left(eq).compare(f, Qt::CaseInsensitive) == 0) return i;
        }
    for (const QString& f : forms)
        for (int i = 0; i < params.size(); ++i)
            if (params[i].compare(f, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool ParamExists(const QString& Name) {
    return FindParam(Name) != -1;
}

QString ParamValue(const QString& Name) {
    const int i = FindParam(Name);
    if (i < 0) return {};
    const QString p = CommandLineParams()[i];
    const qsizetype eq = p.indexOf(QLatin1Char('='));
    // Cuts at the first "=", so "path=a=b" gives "a=b". A bare parameter and a missing one both
    // give empty text; ParamExists tells them apart.
    return eq >= 0 ? p.mid(eq + 1) : QString();
}

void SetProgramFilePath(const QString& Path) {
    utils_state::ProgramPath() = Path;
}

QString ProgramFilePath() {
    // An explicitly set path comes first, then the one of the application object, then a fixed
    // name without a folder.
    if (!utils_state::ProgramPath().isEmpty()) return utils_state::ProgramPath();
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QStringLiteral("Ryco2022Kvo");
}

// Registry

void RegWriteBool(HKEY Root, const QString& Key, const QString& Name, bool Value) {
    platform::TSettingsStore::WriteValue(Root, Key, Name, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void RegWriteString(HKEY Root, const QString& Key, const QString& Name, const QString& Value) {
    platform::TSettingsStore::WriteValue(Root, Key, Name, Value);
}

void RegWriteInteger(HKEY Root, const QString& Key, const QString& Name, int Value) {
    platform::TSettingsStore::WriteValue(Root, Key, Name, QString::number(Value));
}

void RegWriteDateTime(HKEY Root, const QString& Key, const QString& Name, const QDateTime& Value) {
    // RegReadDateTimeDef parses this same format, so change both together.
    platform::TSettingsStore::WriteValue(Root, Key, Name, Value.toString(Qt::ISODateWithMs));
}

bool RegReadBoolDef(HKEY Root, const QString& Key, const QString& Name, bool Default) {
    if (auto v = platform::TSettingsStore::ReadValue(Root, Key, Name)) {
        int i = 0;
        // Any nonzero number counts as true. A stored text that is not a number gives Default but
        // stays stored; the write below happens only when the value is absent.
        return PlatformTryStrToInt(*v, i) ? i != 0 : Default;
    }
    RegWriteBool(Root, Key, Name, Default);
    return Default;
}

QString RegReadStringDef(HKEY Root, const QString& Key, const QString& Name, const QString& Default) {
    if (auto v = platform::TSettingsStore::ReadValue(Root, Key, Name)) return *v;
    RegWriteString(Root, Key, Name, Default);
    return Default;
}

int RegReadIntegerDef(HKEY Root, const QString& Key, const QString& Name, int Default) {
    if (auto v = platform::TSettingsStore::ReadValue(Root, Key, Name)) {
        int i = 0;
        // Hexadecimal text is accepted as well, so a stored "$10" reads as 16.
        return PlatformTryStrToInt(*v, i) ? i : Default;
    }
    RegWriteInteger(Root, Key, Name, Default);
    return Default;
}

QDateTime RegReadDateTimeDef(HKEY Root, const QString& Key, const QString& Name, const QDateTime& Default) {
    if (auto v = platform::TSettingsStore::ReadValue(Root, Key, Name)) {
        const QDateTime d = QDateTime::fromString(*v, Qt::ISODateWithMs);
        // A stored text that does not parse as a date gives Default and is not overwritten.
        return d.isValid() ? d : Default;
    }
    RegWriteDateTime(Root, Key, Name, Default);
    return Default;
}
