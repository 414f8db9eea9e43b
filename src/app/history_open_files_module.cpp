#include "app/history_open_files_module.h"

#include "app/settings_module.h"
#include "app/utils/ansi.h"
#include "app/utils/compression.h"
#include "app/utils/string_list_core.h"
#include "base/exception.h"

#include <QDir>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcHistoryOpenFiles, "ryco.app.historyfiles")

THistoryOpenFilesModule::THistoryOpenFilesModule(TSettingsModule* SettingsModule)
    : FSettingsModule(SettingsModule) {}

THistoryOpenFilesModule::~THistoryOpenFilesModule() = default;

QString THistoryOpenFilesModule::EncodeHistoryFiles(const QStringList& Names) {
    // A folder in Cyrillic, say, goes as UTF-8.
    QString encoded = EncodeBase64TextKeepingCharacters(CommaTextOf(Names)).trimmed();
    encoded.remove(u'\r');
    encoded.remove(u'\n');
    return encoded;
}

QStringList THistoryOpenFilesModule::DecodeHistoryFiles(const QString& Stored) {
    const QString text = DecodeBase64TextOfEitherCode(Stored);
    return text.isEmpty() ? QStringList() : ParseCommaText(text);
}

void THistoryOpenFilesModule::AfterConstruction() {
    if (!FSettingsModule) return;
    try {
        FList = DecodeHistoryFiles(FSettingsModule->GetHistoryFiles());
    } catch (const ERycoError& e) {
        // The stored value is left as it is; the next change writes a new one.
        qCWarning(lcHistoryOpenFiles)
            << "Lista ostatnio otwieranych plików jest uszkodzona i zostaje pominięta:" << e.Message();
        FList.clear();
    }
    while (FList.size() > MaxCount)
        FList.removeLast();
}

// Paths on a case-sensitive file system: equal only as written, after removing "//", "./" and the like.
bool THistoryOpenFilesModule::SameFile(const QString& A, const QString& B) {
    return QDir::cleanPath(A) == QDir::cleanPath(B);
}

void THistoryOpenFilesModule::Add(const QString& Value) {
    for (qsizetype i = FList.size() - 1; i >= 0; --i)
        if (SameFile(FList[i], Value)) FList.removeAt(i);
    FList.prepend(Value);
    while (FList.size() > MaxCount)
        FList.removeLast();
    Persist();
}

void THistoryOpenFilesModule::Rename(const QString& OldName, const QString& NewName) {
    const qsizetype at =
        std::find_if(FList.cbegin(), FList.cend(), [&](const QString& s) { return SameFile(s, OldName); }) -
        FList.cbegin();
    if (at == FList.size()) return;
    FList[at] = NewName;
    // A file saved over another one in the list would show twice.
    for (qsizetype i = FList.size() - 1; i >= 0; --i)
        if (i != at && SameFile(FList[i], NewName)) FList.removeAt(i);
    Persist();
}

void THistoryOpenFilesModule::Delete(int Index) {
    if (Index < 0 || Index >= FList.size()) return;
    FList.removeAt(Index);
    Persist();
}

void THistoryOpenFilesModule::Clear() {
    FList.clear();
    if (FSettingsModule) {
        FSettingsModule->SetHistoryFiles(QString());
        FSettingsModule->Save();
    }
    FOnChangeList.BroadCast(this);
}

QString THistoryOpenFilesModule::GetItem(int Index) const {
    return Index >= 0 && Index < FList.size() ? FList[Index] : QString();
}

// The list follows an open or a save that has already happened: a store that cannot be written keeps it in
// memory only.
void THistoryOpenFilesModule::Persist() {
    if (FSettingsModule) {
        FSettingsModule->SetHistoryFiles(EncodeHistoryFiles(FList));
        FSettingsModule->SaveBestEffort();
    }
    FOnChangeList.BroadCast(this);
}
