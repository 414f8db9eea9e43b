#pragma once
// The settlement files opened or saved most recently, newest first, kept in the setting HistoryFiles.

#include "calc/framework/notify_event_list.h"

#include <QString>
#include <QStringList>

class TSettingsModule;

class THistoryOpenFilesModule {
public:
    static constexpr int MaxCount = 10;

    // Nothing is read before AfterConstruction.
    explicit THistoryOpenFilesModule(TSettingsModule* SettingsModule);
    ~THistoryOpenFilesModule();
    THistoryOpenFilesModule(const THistoryOpenFilesModule&) = delete;
    THistoryOpenFilesModule& operator=(const THistoryOpenFilesModule&) = delete;

    // Loads the list from the settings; a damaged value gives an empty list and stays stored.
    void AfterConstruction();

    // Puts the file at the top, once.
    void Add(const QString& Value);
    // The first entry naming OldName becomes NewName; nothing is saved when none does.
    void Rename(const QString& OldName, const QString& NewName);
    void Delete(int Index);
    void Clear();

    QString GetItem(int Index) const;
    int GetCount() const { return int(FList.size()); }
    int Count() const { return GetCount(); }
    // Broadcast with the module as sender after every change.
    TNotifyEventList& OnChange() { return FOnChangeList; }

    // The stored form of a list and back; Decode throws ERycoError on a damaged value.
    static QString EncodeHistoryFiles(const QStringList& Names);
    static QStringList DecodeHistoryFiles(const QString& Stored);

private:
    void Persist();
    static bool SameFile(const QString& A, const QString& B);

    TSettingsModule* FSettingsModule;
    QStringList FList;
    TNotifyEventList FOnChangeList;
};
