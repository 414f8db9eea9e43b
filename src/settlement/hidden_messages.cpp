/*
 * Adds, removes and looks up message keys in three lists: the module's own session list, the list
 * of the active page view and the program-wide list. The last two are reached through
 * IRozliczenieCore and edited in place. A change to any list ends in RefreshWindows, with true
 * when the program-wide list changed; that list is also saved as comma text first.
 */
#include "settlement/hidden_messages.h"

#include "settlement/calc_module_intf.h"

#include "base/comma_text.h"

#include <QCryptographicHash>

namespace hidden_messages {

// Ignores case, so a key stored in lower case still matches.
bool ContainsKey(const QStringList& list, const QString& key) {
    for (const QString& k : list)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool RemoveKey(QStringList& list, const QString& key) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list[i].compare(key, Qt::CaseInsensitive) == 0) {
            list.removeAt(i);
            return true;
        }
    return false;
}

} // namespace hidden_messages

THiddenMessagesModule::THiddenMessagesModule(IRozliczenieCore* RozliczenieCore)
    : FRozliczenieCore(RozliczenieCore) {}

QString THiddenMessagesModule::MessageKey(const QString& Message) {
    // 32 hexadecimal digits, so a key never contains the comma that separates saved keys. Changing
    // one character of a message gives it another key, and it is no longer hidden.
    return QString::fromLatin1(
        QCryptographicHash::hash(Message.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

void THiddenMessagesModule::Add(const QString& Message, THideMessageMode HideMessageMode) {
    const QString key = MessageKey(Message);
    QStringList* target = nullptr;
    switch (HideMessageMode) {
    case hmm_ThisSession:
        target = &FList;
        break;
    case hmm_ThisFormul:
        // May be null, in which case nothing is added.
        target = FRozliczenieCore->ActivePageViewHiddenMessages();
        break;
    case hmm_AllFormul:
        target = &FRozliczenieCore->ProgramHiddenMessages();
        break;
    case hmm_Copy:
        break;
    }
    // A key already in the list causes neither a save nor a refresh.
    if (!target || hidden_messages::ContainsKey(*target, key)) return;
    target->append(key);
    if (HideMessageMode == hmm_AllFormul) {
        FRozliczenieCore->SaveProgramHiddenMessages(CommaTextJoin(*target));
        FRozliczenieCore->RefreshWindows(true);
    } else {
        FRozliczenieCore->RefreshWindows(false);
    }
}

void THiddenMessagesModule::Remove(const QString& Message) {
    const QString key = MessageKey(Message);
    bool removed = hidden_messages::RemoveKey(FList, key);
    // RemoveKey stands before the "||" so that it runs even when the session list already had the
    // key.
    if (QStringList* form = FRozliczenieCore->ActivePageViewHiddenMessages())
        removed = hidden_messages::RemoveKey(*form, key) || removed;
    QStringList& program = FRozliczenieCore->ProgramHiddenMessages();
    const bool fromProgram = hidden_messages::RemoveKey(program, key);
    // One refresh covers all three lists, and the program-wide case takes precedence.
    if (fromProgram) {
        FRozliczenieCore->SaveProgramHiddenMessages(CommaTextJoin(program));
        FRozliczenieCore->RefreshWindows(true);
    } else if (removed) {
        FRozliczenieCore->RefreshWindows(false);
    }
}

void THiddenMessagesModule::ClearThisSession() {
    const bool wasEmpty = FList.join(QLatin1Char(',')).trimmed().isEmpty();
    FList.clear();
    if (!wasEmpty) FRozliczenieCore->RefreshWindows(false);
}

bool THiddenMessagesModule::IsExists(const QString& Message, const QStringList* FormulHiddenMessages) const {
    const QString key = MessageKey(Message);
    if (hidden_messages::ContainsKey(FList, key)) return true;
    const QStringList* form =
        FormulHiddenMessages ? FormulHiddenMessages : FRozliczenieCore->ActivePageViewHiddenMessages();
    if (form && hidden_messages::ContainsKey(*form, key)) return true;
    return hidden_messages::ContainsKey(FRozliczenieCore->ProgramHiddenMessages(), key);
}

void THiddenMessagesModule::SetVisibleHiddenMessages(bool Value) {
    if (Value == FVisibleHiddenMessages) return;
    FVisibleHiddenMessages = Value;
    FRozliczenieCore->RefreshWindows(false);
}
