#pragma once
// The settings store that stands in for the registry: one INI file per root under the user's
// XDG config folder, the key paths ("Software\Kvo_software\R2022") kept as section names.
// Key and value names compare without regard to letter case, as the registry does.

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class TRegistryRoot { CurrentUser, LocalMachine };

class TSettingsStore {
public:
    // Folder of the store files; tests point it at a temporary folder.
    static void SetRootFolder(const QString& folder);
    static QString RootFolder();
    static QString FileName(TRegistryRoot root);

    static bool KeyExists(TRegistryRoot root, const QString& key);
    static bool ValueExists(TRegistryRoot root, const QString& key, const QString& name);
    static std::optional<QString> ReadValue(TRegistryRoot root, const QString& key, const QString& name);
    static QStringList ValueNames(TRegistryRoot root, const QString& key);
    // Creates the key when missing (an empty section).
    static void CreateKey(TRegistryRoot root, const QString& key);
    static void WriteValue(TRegistryRoot root, const QString& key, const QString& name, const QString& value);
    static bool DeleteValue(TRegistryRoot root, const QString& key, const QString& name);
    // Deletes the key with every subkey; false when nothing was there.
    static bool DeleteKey(TRegistryRoot root, const QString& key);

    // Collects the writes of a block and writes the file once at its end.
    class TBatch {
    public:
        TBatch();
        ~TBatch(); // commits; errors are lost there, call Commit to see them
        void Commit();
        TBatch(const TBatch&) = delete;
        TBatch& operator=(const TBatch&) = delete;

    private:
        bool FDone = false;
    };
};

} // namespace platform
