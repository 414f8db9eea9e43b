#include "ui/controls/ui_helpers.h"

#include "calc/framework/exception.h"
#include "calc/framework/format_settings.h"

#include <QLocale>

void StringArrayAdd(QStringList& Items, const QString& Text) { Items.append(Text); }

void StringArrayAddUnique(QStringList& Items, const QString& Text) {
    if (!Items.contains(Text, Qt::CaseSensitive)) Items.append(Text);
}

bool StringArrayContainsText(const QStringList& Items, const QString& Text) {
    const QString u = QLocale().toUpper(Text);
    for (const QString& s : Items)
        if (QLocale().toUpper(s) == u) return true;
    return false;
}

double StrToFloatCommaOrPoint(const QString& Text) {
    TFormatSettings fs;
    fs.DecimalSeparator = u',';
    double v = 0;
    if (TryStrToFloat(Text, v, fs)) return v;
    fs.DecimalSeparator = u'.';
    if (TryStrToFloat(Text, v, fs)) return v;
    throw ERycoError(QStringLiteral("'%1' nie jest poprawną wartością zmiennoprzecinkową").arg(Text));
}

void ParseSVGTransform(const QString& Text, QTransform& Matrix) {
    const qsizetype open = Text.indexOf(u'(');
    const QString name = Text.left(open < 0 ? Text.size() : open).trimmed().toUpper();
    QString rest = open < 0 ? QString() : Text.mid(open + 1);
    rest.remove(u')');
    rest.replace(u' ', u',');
    std::vector<double> n;
    for (const QString& piece : rest.split(u',', Qt::SkipEmptyParts)) n.push_back(StrToFloatCommaOrPoint(piece));
    if (name == QLatin1String("MATRIX")) {
        if (n.size() < 6) throw ERycoError(QStringLiteral("Niepoprawne przekształcenie: ") + Text);
        Matrix = QTransform(n[0], n[1], 0, n[2], n[3], 0, n[4], n[5], 1);
    } else if (name == QLatin1String("TRANSLATE") && !n.empty()) {
        Matrix = QTransform(1, 0, 0, 0, 1, 0, n[0], n.size() >= 2 ? n[1] : 0, 1);
    } else if (name == QLatin1String("SCALE") && !n.empty()) {
        Matrix = QTransform(n[0], 0, 0, 0, n.size() >= 2 ? n[1] : n[0], 0, 0, 0, 1);
    }
}
