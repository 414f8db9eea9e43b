// The import dialog's rewriting of the source for the person options, done on the XML document.

#include "ui/main/import_form.h"

#include "base/xml_attr.h"

#include <QSet>

#include <pugixml.hpp>

#include <sstream>

namespace import_form_transformations_cpp {

bool ParseImportXML(const QString& Text, pugi::xml_document& Doc) {
    const QByteArray u = Text.toUtf8();
    return bool(Doc.load_buffer(u.constData(), size_t(u.size())));
}

QString PrintImportXML(pugi::xml_node Root) {
    // The text is loaded again: its old checksum no longer holds.
    Root.remove_attribute("CRC");
    std::ostringstream os;
    Root.print(os, "", pugi::format_raw);
    return QString::fromStdString(os.str());
}

template <class F> void ForEachElement(pugi::xml_node N, F&& Action) {
    for (pugi::xml_node c : N.children()) {
        Action(c);
        ForEachElement(c, Action);
    }
}

// PODATNIK and MALZONEK exchanged at once, letter case ignored; the rest of the path as it was.
QString ExchangePersonWords(const QString& Path) {
    QString out;
    out.reserve(Path.size());
    for (qsizetype i = 0; i < Path.size();) {
        if (Path.mid(i, 8).compare(QLatin1String("PODATNIK"), Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("MALZONEK");
            i += 8;
        } else if (Path.mid(i, 8).compare(QLatin1String("MALZONEK"), Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("PODATNIK");
            i += 8;
        } else {
            out += Path.at(i++);
        }
    }
    return out;
}

// The written form of the words in Original kept: "Podatnik" becomes "Malzonek", "PODATNIK" "MALZONEK".
QString ExchangeKeepingCase(const QString& Original) {
    const QString upper = ExchangePersonWords(Original);
    QString out = upper;
    for (qsizetype i = 0; i < Original.size() && i < out.size(); ++i)
        if (Original.at(i).isLower()) out[i] = out.at(i).toLower();
    return out;
}

} // namespace import_form_transformations_cpp

using namespace import_form_transformations_cpp;

QString TImportForm::SwapPersonsXML(const QString& XML, bool KeepAnalytics) {
    pugi::xml_document doc;
    if (!ParseImportXML(XML, doc)) return XML;
    pugi::xml_node root = doc.document_element();
    // A counterpart is a whole analytic path of the source.
    QSet<QString> paths;
    if (!KeepAnalytics)
        ForEachElement(root, [&paths](pugi::xml_node N) {
            if (QLatin1String(N.name()) == QLatin1String("FIELD") && N.attribute("ANALYTIC"))
                paths.insert(XmlAttr(N, "ANALYTIC").toUpper());
        });
    ForEachElement(root, [&](pugi::xml_node N) {
        const QLatin1String name(N.name());
        if (name == QLatin1String("FORMUL")) {
            pugi::xml_attribute kogo = N.attribute("KOGO");
            const QString k = QString::fromUtf8(kogo.value()).trimmed();
            if (k == QLatin1String("0"))
                kogo.set_value("1");
            else if (k == QLatin1String("1"))
                kogo.set_value("0");
        } else if (QString::fromLatin1(name).compare(QLatin1String("PODZIALKWOTPODATNIK"),
                                                     Qt::CaseInsensitive) == 0) {
            N.set_name("PODZIALKWOTMALZONEK");
        } else if (QString::fromLatin1(name).compare(QLatin1String("PODZIALKWOTMALZONEK"),
                                                     Qt::CaseInsensitive) == 0) {
            N.set_name("PODZIALKWOTPODATNIK");
        } else if (!KeepAnalytics && name == QLatin1String("FIELD")) {
            pugi::xml_attribute a = N.attribute("ANALYTIC");
            if (!a) return;
            const QString path = QString::fromUtf8(a.value());
            const QString upper = path.toUpper();
            const bool podatnik = upper.contains(QLatin1String("PODATNIK"));
            if (!podatnik && !upper.contains(QLatin1String("MALZONEK"))) return;
            QString counterpart = upper;
            counterpart.replace(podatnik ? QLatin1String("PODATNIK") : QLatin1String("MALZONEK"),
                                podatnik ? QLatin1String("MALZONEK") : QLatin1String("PODATNIK"));
            if (paths.contains(counterpart)) a.set_value(ExchangeKeepingCase(path).toUtf8().constData());
        }
    });
    return PrintImportXML(root);
}

QString TImportForm::PrepareImportXML(const QString& XML, int BaseKind, bool MoveToSpouse, bool SwapPersons) {
    if (MoveToSpouse && (BaseKind == 1 || BaseKind == 2)) {
        pugi::xml_document doc;
        if (!ParseImportXML(XML, doc)) return XML;
        pugi::xml_node root = doc.document_element();
        ForEachElement(doc, [](pugi::xml_node N) {
            pugi::xml_attribute k = N.attribute("RODZAJROZLICZENIA");
            const QString v = QString::fromUtf8(k.value()).trimmed();
            if (k && (v == QLatin1String("1") || v == QLatin1String("2"))) k.set_value("4");
        });
        return SwapPersonsXML(PrintImportXML(root), true);
    }
    if (SwapPersons && (BaseKind == 3 || BaseKind == 4)) return SwapPersonsXML(XML, BaseKind == 4);
    return XML;
}
