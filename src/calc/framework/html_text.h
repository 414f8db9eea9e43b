#pragma once
// Plain routines over the HTML fragments of help pages, legal texts and messages: tags, entities,
// line breaks in tables, web addresses as links, tagged spans and tables as grids of cell texts.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

using THTMLRow = QStringList;
using THTMLTable = std::vector<THTMLRow>;
using THTMLTables = std::vector<THTMLTable>;

// The head of a page written by the program (pages are written as UTF-8).
extern const QString HTMLHeader;

QString StripHTMLTags(const QString& Text);
QString ExtractHTMLBody(const QString& Text);
QString RemoveQuotEntities(const QString& Text);
QString DecodeAmpEntities(const QString& Text);
QString DecodeNbspEntities(const QString& Text);
QString DecodeLtGtEntities(const QString& Text);
QString CleanHTMLText(const QString& Text);
QString NormalizeHTMLBreaks(const QString& Text);
QString LinkifyURLs(const QString& Text);
// Each span StartMarker..EndMarker is replaced by Handler(Core, inner text).
using TTaggedSpanHandler = std::function<QString(void* Core, const QString& Inner)>;
QString ReplaceTaggedSpans(const QString& Text, const QString& StartMarker, const QString& EndMarker,
                           const TTaggedSpanHandler& Handler, void* Core);
// Appends every table of the text (also an empty one) to Tables.
void ProcessHTMLTables(const QString& Text, THTMLTables& Tables);
