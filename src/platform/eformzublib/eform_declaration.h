#pragma once
// The library's own reading of the program's data text, its e-filing definitions, and the declaration
// XML built from both and checked against the definition before anything is sent.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace eformzublib {

QStringList SplitCommaList(const QString& Text);
QString JoinCommaList(const QStringList& Items);
// The value of the first "Name=" line (name without regard to case).
QString LineValue(const QStringList& Lines, const QString& Name);

struct TDataForm {
    QString ID, Symbol, Alias, DigXName, Name, MDID;
    bool Korekta = false;
    QList<QPair<QString, QString>> Items; // box symbol, value element
};

struct TDataText {
    QList<TDataForm> Forms;         // in the order of the text
    QMap<QString, QString> Results; // form ID -> stored result text
};
TDataText ParseDataText(const QString& Text);

struct TDigxRow {
    QString Symbol, Path, Format;
    bool Required = false;
};
struct TDigxPart {
    QString Symbol, Element, KodFormularza, KodSystemowy, WersjaSchemy, Wariant, Namespace;
    QList<TDigxRow> Rows;
};
struct TDigx {
    TDigxPart Main;
    QList<TDigxPart> Annexes;
    bool Valid = false; // a header with a form code and a namespace, and at least one row
};
TDigx ParseDigx(const QString& Text);

// The declaration of a main form with its annexes, without authorisation data; every fault met is a line
// of Failures naming the form, the box and the fault.
QString BuildDeclaration(const TDigx& Digx, const TDataForm& Main, const QList<const TDataForm*>& Annexes,
                         QStringList& Failures);
// Applies the definition to a document: required elements, formats, no unknown element.
bool CheckDeclaration(const TDigx& Digx, const QString& Xml, const QString& FormName, QStringList& Failures);
// The person who signs a declaration (its Podmiot1); authorisation data, never logged or stored.
struct TSigner {
    QString Nip, Pesel, FirstName, LastName, BirthDate;
    QString Id() const { return Nip.isEmpty() ? Pesel : Nip; }
    // Whose amount is asked: the names and the identifier's last four digits.
    QString Text() const;
};
TSigner DeclarationSigner(const QString& Xml);
// The request document: the declaration with the authorisation element last in its root.
QString AddAuthorisation(const QString& Xml, int64_t Kwota);

} // namespace eformzublib
