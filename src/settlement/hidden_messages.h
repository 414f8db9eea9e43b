#pragma once
// Check messages the user hid: for this window's session, for one form, or program-wide. A message
// is known by its key, the MD5 of its text as upper-case hexadecimal.

#include <QString>
#include <QStringList>

#include <cstdint>

class IRozliczenieCore;

enum THideMessageMode { hmm_Copy = 0, hmm_ThisSession = 1, hmm_ThisFormul = 2, hmm_AllFormul = 3 };

class THiddenMessagesModule {
public:
    explicit THiddenMessagesModule(IRozliczenieCore* RozliczenieCore);

    static QString MessageKey(const QString& Message);

    void Add(const QString& Message, THideMessageMode HideMessageMode);
    void Remove(const QString& Message);
    void ClearThisSession();
    // True when the key is in the session list, the given form's list (nullptr: the form of the active
    // page view) or the program-wide list.
    bool IsExists(const QString& Message, const QStringList* FormulHiddenMessages = nullptr) const;

    void BeginUpdate() { FHiddenMessagesCount = 0; }
    void IncHiddenMessageCount() { ++FHiddenMessagesCount; }
    void EndUpdate() {
        if (FHiddenMessagesCount == 0) FVisibleHiddenMessages = false;
    }

    bool VisibleHiddenMessages() const { return FVisibleHiddenMessages; }
    void SetVisibleHiddenMessages(bool Value);
    uint32_t HiddenMessagesCount() const { return FHiddenMessagesCount; }
    bool IsExistsHiddenMessages() const { return FHiddenMessagesCount != 0; }
    const QStringList& SessionList() const { return FList; }

private:
    IRozliczenieCore* FRozliczenieCore;
    QStringList FList;
    bool FVisibleHiddenMessages = false;
    uint32_t FHiddenMessagesCount = 0;
};
