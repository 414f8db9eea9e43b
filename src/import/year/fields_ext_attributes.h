#pragma once
// Extended attributes of form boxes (skipped by the Tab key, drawn silver), read from a CSV table.

#include "app/calc_module_ng2022.h"
#include "import/ng_exports.h"

#include <QSet>
#include <QString>

struct TResourceModule;

namespace uFieldsExtAttributes {

enum TFieldExtAttrib { fea_DisableTabstop = 0, fea_SilverField = 1 };

class TFieldsExtAttributes : public IFieldsExtAttributes {
public:
    // Parses the table; a wrong header raises ERycoError with SourceName in front.
    TFieldsExtAttributes(const QString& Text, const QString& SourceName);
    // The table of the resource module; without the resource the table is empty.
    static TFieldsExtAttributes* Create(const TResourceModule* Module = nullptr);
    bool IsAttrib(int Attrib, const QString& Analytic) override;
    static QString NormalizeAnalytic(const QString& Analytic);

private:
    QSet<QString> FSortByAnalytic[2]; // upper-case analytics per attribute
};

// The shared object; tests drop it to read another table.
IFieldsExtAttributes* SharedFieldsExtAttributes();
void ResetSharedFieldsExtAttributes(const TResourceModule* Module = nullptr);

} // namespace uFieldsExtAttributes

extern "C" {
// The shared attribute object, built on the first call; null (and a log line) when the table is damaged.
RYCO_NG_EXPORT void GetFieldsExtAttriutes(IFieldsExtAttributes** Attributes);
}
