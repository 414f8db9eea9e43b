/*
 * Reads and writes named strings under one key of the current user's settings store and keeps the
 * recent-file list on top of them. The list is stored as one value in comma text, so CommaText and
 * FromCommaText must stay a matching pair for the paths it holds. The settings object is made at
 * the first request and makes the list at its first use. The list reaches the store through
 * ParamsInstance, not through the object that owns it.
 */
#include "Reduvizuzereri/windows/params.h"

#include "platform/settings_store.h"

#include <QDir>

namespace RycoPrep {

namespace params_cpp {
const QString cKey = QStringLiteral("SOFTWARE\\ZubSoft\\InRycoZub\\Params");
std::unique_ptr<TParams>& instance() {
    static std::unique_ptr<TParams> p;
    return p;
}
} // namespace params_cpp

QString CommaText(const QStringList& Items) {
    QStringList out;
    for (const QString& s : Items) {
        // The item a "b" is written as "a ""b""", and FromCommaText turns it back into a "b".
        if (s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"')))
            out << QLatin1Char('"') + QString(s).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                       QLatin1Char('"');
        else
            out << s;
    }
    return out.join(QLatin1Char(','));
}

QStringList FromCommaText(const QString& Text) {
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    while (i < n) {
        QString item;
        if (Text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (Text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && Text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += Text[i++];
            }
            // Text between a closing quote and the next comma is dropped.
            while (i < n && Text[i] != QLatin1Char(','))
                ++i;
        } else {
            while (i < n && Text[i] != QLatin1Char(','))
                item += Text[i++];
        }
        ++i; // the comma
        // Empty items are left out, so a,,b gives two items.
        if (!item.isEmpty()) out << item;
    }
    return out;
}

THistoryFiles::THistoryFiles() {
    Flist = FromCommaText(ParamsInstance().ReadString(QStringLiteral("HistoryFiles")));
}

void THistoryFiles::SetAsString(const QString& Text) {
    // Changes the list in memory only; AddFile is what writes it to the store.
    Flist = Text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void THistoryFiles::AddFile(const QString& FileName) {
    const QString name = QDir::cleanPath(FileName);
    // Runs from the end so that removeAt does not shift the items still to be compared.
    for (qsizetype i = Flist.size() - 1; i >= 0; --i)
        if (QDir::cleanPath(Flist[i]) == name) Flist.removeAt(i);
    Flist.insert(0, name);
    ParamsInstance().WriteString(QStringLiteral("HistoryFiles"), CommaText(Flist));
}

QString TParams::ReadString(const QString& Name) const {
    return platform::TSettingsStore::ReadValue(platform::TRegistryRoot::CurrentUser, params_cpp::cKey, Name)
        .value_or(QString());
}

void TParams::WriteString(const QString& Name, const QString& Value) {
    platform::TSettingsStore::WriteValue(platform::TRegistryRoot::CurrentUser, params_cpp::cKey, Name, Value);
}

THistoryFiles& TParams::HistoryFiles() {
    if (!FHistoryFiles) FHistoryFiles = std::make_unique<THistoryFiles>();
    return *FHistoryFiles;
}

TParams& ParamsInstance() {
    auto& p = params_cpp::instance();
    if (!p) p = std::make_unique<TParams>();
    return *p;
}

void FreeParamsInstance() {
    // References obtained earlier from ParamsInstance or HistoryFiles dangle after this.
    params_cpp::instance().reset();
}

} // namespace RycoPrep
