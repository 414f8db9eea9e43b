#pragma once
// Points the settings store, the program path and the command line at a temporary folder.

#include "app/utils/utils.h"
#include "platform/settings_store.h"
#include "platform/shell_services.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The program's key in the settings store.
inline const QString kKey = QStringLiteral("Software\\Kvo_software\\R2022\\");

class AppTempTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform::TSettingsStore::SetRootFolder(dir.filePath("config"));
        SetProgramFilePath(dir.filePath("bin/Ryco2022Kvo"));
        SetCommandLineParams({});
        opened.clear();
        platform::ShellServices().OpenUrl = [this](const QUrl& u) {
            opened << u;
            return true;
        };
        platform::ShellServices().ShowFileInFolder = [this](const QString& f) {
            shown << f;
            return true;
        };
    }
    void TearDown() override {
        platform::ShellServices() = platform::TShellServices();
        platform::TSettingsStore::SetRootFolder(QString());
        SetProgramFilePath(QString());
        SetCommandLineParams({});
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    QList<QUrl> opened;
    QStringList shown;
};
