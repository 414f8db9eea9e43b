/*
 * Builds the rows of an HTML table as one growing string, where the cell count modulo 3 decides
 * when a row opens and closes.
 */
#include "ui/formview/html_table_maker.h"

void THTMLTableMaker::Clear() {
    FHTML.clear();
    FCounter = 0;
}

void THTMLTableMaker::AddToTable(const QString& Value) {
    // Blank pieces take no cell and leave no gap.
    if (Value.trimmed().isEmpty()) return;
    if (FCounter % 3 == 0) FHTML += QStringLiteral("<tr>");
    FHTML += QStringLiteral("<td>") + Value + QStringLiteral("</td>");
    if (FCounter % 3 == 2) FHTML += QStringLiteral("</tr>");
    ++FCounter;
}

void THTMLTableMaker::AddFormulHeader(const QString& Value) {
    // A partly filled row is closed before the heading's own row.
    if (FCounter % 3 != 0) FHTML += QStringLiteral("</tr>");
    FHTML += QStringLiteral("<tr><td><h2>") + Value + QStringLiteral("</h2></td></tr>");
    FCounter = 0;
}

QString THTMLTableMaker::HTML() const {
    if (FHTML.trimmed().isEmpty()) return {};
    return QStringLiteral("<table width=\"100%\">") + FHTML + QStringLiteral("</table>");
}
