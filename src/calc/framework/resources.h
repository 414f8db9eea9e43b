#pragma once

#include "base/resource_module.h"
#include "base/zlib_stream.h"
// Named data resources carried by the program, read through one layer.
// A module is a resource root (the program's own embedded Qt resources by default, or a
// folder on disk); names are matched without regard to case (stored upper case).

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <memory>

class QIODevice;

// The program's own resources.
const TResourceModule* ProgramResourceModule();

// Content of a resource stored as "ziP" 0x01 + zlib stream is inflated; other content is copied.
bool LoadResourceToStream(const QString& name, QByteArray& target, const TResourceModule* module = nullptr);
bool ResourceExists(const QString& name, const TResourceModule* module = nullptr);
// Raises ERycoError "Nie odnaleziono zasobów: " + name when missing.
std::unique_ptr<QIODevice> GetResourceStream(const QString& name, const TResourceModule* module = nullptr);
QString LoadResourceText(const QString& name, QStringConverter::Encoding encoding = QStringConverter::Utf8,
                         const TResourceModule* module = nullptr);
// Text in code page 1250 or any other encoding Qt knows by name.
QString LoadResourceTextByCodec(const QString& name, const char* codecName,
                                const TResourceModule* module = nullptr);
void CopyResourceToStream(const QString& name, QByteArray& target, const TResourceModule* module = nullptr);
bool SaveResourceToFile(const QString& name, const QString& fileName,
                        const TResourceModule* module = nullptr);
void ClearResourceCache();
