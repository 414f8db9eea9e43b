#include "import/year/fields_ext_attributes.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "calc/framework/resources.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <mutex>

namespace fields_ext_attributes {
const QString ResourceName = QStringLiteral("FIELDSEXTATTRIBUTES_CSV");
const char* const Columns[] = {"Analytic", "DisableTabstop", "FieldSilver"};

std::mutex Lock;
std::unique_ptr<uFieldsExtAttributes::TFieldsExtAttributes> Shared;
const TResourceModule* SharedModule = nullptr;
} // namespace fields_ext_attributes

namespace uFieldsExtAttributes {

QString TFieldsExtAttributes::NormalizeAnalytic(const QString& Analytic) {
    QString a = Analytic.trimmed();
    if (a.startsWith(u'{')) a.remove(0, 1);
    if (a.endsWith(u'}')) a.chop(1);
    return a;
}

TFieldsExtAttributes::TFieldsExtAttributes(const QString& Text, const QString& SourceName) {
    using namespace fields_ext_attributes;
    try {
        const QStringList lines =
            Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
        if (lines.isEmpty()) return;
        const QStringList header = DelimitedTextSplit(lines.first(), u',', u'"', true);
        for (int i = 0; i < header.size() && i < 3; ++i) {
            const QString expected = QString::fromLatin1(Columns[i]);
            if (header[i].trimmed().compare(expected, Qt::CaseInsensitive) != 0)
                throw ERycoError(
                    QStringLiteral("Niewłaściwa nazwa \"%1\" dla kolumny \"%2\"").arg(header[i], expected));
        }
        for (qsizetype l = 1; l < lines.size(); ++l) {
            const QStringList cells = DelimitedTextSplit(lines[l], u',', u'"', true);
            const QString analytic = cells.isEmpty() ? QString() : NormalizeAnalytic(cells[0]).toUpper();
            if (analytic.isEmpty()) continue;
            for (int a = 0; a < 2; ++a)
                if (cells.size() > a + 1 && cells[a + 1] == QLatin1String("1"))
                    FSortByAnalytic[a].insert(analytic);
        }
    } catch (const ERycoError& e) {
        throw ERycoError(SourceName + QStringLiteral(": ") + e.Message());
    }
}

TFieldsExtAttributes* TFieldsExtAttributes::Create(const TResourceModule* Module) {
    using namespace fields_ext_attributes;
    // The table comes only from the program's resources: a file planted in the current folder is never read.
    QString text;
    if (ResourceExists(ResourceName, Module))
        text = LoadResourceText(ResourceName, QStringConverter::Utf8, Module);
    else
        qInfo().noquote() << "Brak zasobu" << ResourceName << "- atrybuty pól puste";
    const QString root = Module ? Module->Root : ProgramResourceModule()->Root;
    return new TFieldsExtAttributes(text, root + u'/' + ResourceName);
}

bool TFieldsExtAttributes::IsAttrib(int Attrib, const QString& Analytic) {
    if (Attrib < 0 || Attrib > 1) return false;
    return FSortByAnalytic[Attrib].contains(NormalizeAnalytic(Analytic).toUpper());
}

IFieldsExtAttributes* SharedFieldsExtAttributes() {
    using namespace fields_ext_attributes;
    std::lock_guard<std::mutex> guard(Lock);
    if (!Shared) Shared.reset(TFieldsExtAttributes::Create(SharedModule));
    return Shared.get();
}

void ResetSharedFieldsExtAttributes(const TResourceModule* Module) {
    using namespace fields_ext_attributes;
    std::lock_guard<std::mutex> guard(Lock);
    Shared.reset();
    SharedModule = Module;
}

} // namespace uFieldsExtAttributes

void GetFieldsExtAttriutes(IFieldsExtAttributes** Attributes) {
    if (!Attributes) return;
    *Attributes = nullptr;
    try {
        *Attributes = uFieldsExtAttributes::SharedFieldsExtAttributes();
    } catch (const ERycoError& e) {
        qWarning().noquote() << e.Message();
    } catch (...) {
        qWarning() << "GetFieldsExtAttriutes: nieoczekiwany błąd";
    }
}
