/*
 * Keeps two process-wide settings, the download services and the module folder. The services are a
 * plain pointer that isn't deleted here, so the object must outlive its use.
 */
#include "app/utils/module_download.h"

#include <QDir>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcModules, "ryco.app.modules")

namespace module_download {
IModuleDownloadServices* gDownloadServices = nullptr;
QString gModuleFolder;
} // namespace module_download

void SetModuleDownloadServices(IModuleDownloadServices* Services) {
    module_download::gDownloadServices = Services;
}
IModuleDownloadServices* ModuleDownloadServices() {
    return module_download::gDownloadServices;
}

// Setting an empty folder brings back the default under the local application data.
QString ModuleFolder() {
    if (!module_download::gModuleFolder.isEmpty()) return module_download::gModuleFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("modules"));
}
void SetModuleFolder(const QString& Folder) {
    module_download::gModuleFolder = Folder;
}
