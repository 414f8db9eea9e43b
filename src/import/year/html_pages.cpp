/*
 * Turns texts with legal-basis links into HTML pages in the temporary folder and deletes them
 * again. SaveHTMLPageToTemp takes the longest path: it completes a fragment to a page, sends its
 * links through ConvertHTMLLinks to ConvertLegalBasisLink, which may write a further page for each
 * link, and then writes the page itself. Written pages are remembered in a list that
 * DeleteTempHTMLFiles empties; the mutex guards this list and the name of the last page. While the
 * web-service flag is set, PrepareHTMLForWeb reshapes a page before it is written.
 */
#include "import/year/html_pages.h"

#include "app/calc_module_ng.h"
#include "app/core.h"
#include "app/utils/utils.h"
#include "base/exception.h"
#include "base/safe_file.h"
#include "calc/framework/html_text.h"
#include "platform/process_transport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <mutex>

bool LinksTargetTop = false;

namespace html_pages {

std::mutex Lock;
QStringList TempFiles;
QString FirstCreated;
bool ForWebService = false;
QString FolderWithoutCore;

void Remember(const QString& FileName) {
    std::lock_guard<std::mutex> guard(Lock);
    if (!TempFiles.contains(FileName)) TempFiles << FileName;
}

bool Names(const QString& Text, const char* What) {
    return Text.contains(QLatin1String(What), Qt::CaseInsensitive);
}

} // namespace html_pages

// With a core its folder is returned as it is; without one the folder is prepared on each call,
// and a refusal raises, so no page name is built on it.
QString HTMLTempFolder() {
    if (Core) return Core->TempDirectory();
    const QString dir = html_pages::FolderWithoutCore.isEmpty()
                            ? TCore::DefaultTempDirectory()
                            : AddPathDelimiter(html_pages::FolderWithoutCore);
    // The check gets the path without its trailing separator, while the returned text keeps it,
    // because callers append the file name directly.
    if (!platform::TProcessTransport::PreparePrivateFolder(QDir::cleanPath(dir)))
        throw ERycoError(
            QStringLiteral("Folder tymczasowy %1 nie należy do bieżącego użytkownika.").arg(dir));
    return dir;
}

// Pages are written as UTF-8, so a head that names another code page is corrected.
void WriteHTMLFile(const QString& FileName, const QString& Text) {
    QString page = Text;
    page.replace(QStringLiteral("charset=windows-1250"), QStringLiteral("charset=utf-8"),
                 Qt::CaseInsensitive);
    if (!SafeWriteFile(FileName, page.toUtf8()))
        throw ERycoError(QStringLiteral("Nie można zapisać pliku %1.").arg(FileName));
}

void SetHTMLTempFolderWithoutCore(const QString& Folder) {
    html_pages::FolderWithoutCore = Folder;
}

void SetGenerateForWebService(bool Value) {
    html_pages::ForWebService = Value;
}
bool GenerateForWebService() {
    return html_pages::ForWebService;
}

QString FirstCreatedHTMLHelpFile() {
    std::lock_guard<std::mutex> guard(html_pages::Lock);
    return html_pages::FirstCreated;
}

QStringList TempHTMLFiles() {
    std::lock_guard<std::mutex> guard(html_pages::Lock);
    return html_pages::TempFiles;
}

QString ReplaceTaxYearTag(TCalcModuleNG* CalcModule, const QString& Text) {
    if (!CalcModule) return Text;
    return QString(Text).replace(QStringLiteral("<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>"),
                                 QString::number(CalcModule->RokPodatkowy()), Qt::CaseInsensitive);
}

// Takes one whole link and returns it rewritten, or exactly as it came when nothing can be made of
// it. The opening 8 characters and the closing tag are cut, and the rest is split at the first
// bracket: what stands before it is the target, what follows is the caption. In mode 1 the target
// is kept; in other modes it is an identifier whose text is looked up and saved as a page of its
// own.
QString ConvertLegalBasisLink(TCalcModuleNG* CalcModule, const QString& LinkText, int Mode) {
    using html_pages::Names;
    QString link = LinkText;
    const qsizetype open = link.indexOf(QLatin1String("<a href="));
    if (open >= 0) link.remove(open, 8);
    const qsizetype close = link.indexOf(QLatin1String("</a>"));
    if (close >= 0) link.remove(close, 4);
    const qsizetype gt = link.indexOf(u'>');
    QString target = (gt < 0 ? link : link.left(gt)).remove(u'"');
    QString caption = (gt < 0 ? QString() : link.mid(gt + 1)).remove(u'"');
    // The two halves may come reversed, with the identifier as the caption. An opening brace in
    // the caption, or a caption that passes the GUID test without its closing brace, marks that
    // case.
    if (caption.contains(u'{') || IsGUIDFormatText(QString(caption).remove(u'}'))) std::swap(target, caption);
    if (target.trimmed().isEmpty() || caption.trimmed().isEmpty()) return LinkText;
    // Web addresses and the two Open commands keep their link unchanged, whichever half they stand
    // in.
    for (const QString& part : {target, caption})
        if (Names(part, "http") || Names(part, "www") || Names(part, "OpenAsystent") ||
            Names(part, "OpenFormul"))
            return LinkText;
    if (Mode != 1) {
        QString html;
        if (!CalcModule || !CalcModule->GetPodstawaPrawna(target, QString(), html, nullptr) ||
            html.trimmed().isEmpty())
            return LinkText;
        const QString fileName = HTMLTempFolder() + NewTempHTMLFileName();
        WriteHTMLFile(fileName, GenerateForWebService() ? PrepareHTMLForWeb(html) : html);
        // Remembered only after the write succeeded, since WriteHTMLFile raises on failure.
        html_pages::Remember(fileName);
        target = fileName;
    }
    // The file scheme is added only when the target exists as a file, so an identifier kept by
    // mode 1 gets none.
    return QStringLiteral("<a ") + (LinksTargetTop ? QStringLiteral("target=\"_top\" ") : QString()) +
           QStringLiteral("href=\"") + (QFileInfo(target).isFile() ? QStringLiteral("file://") : QString()) +
           target + QStringLiteral("\">") + caption + QStringLiteral("</a>");
}

QString ConvertHTMLLinks(TCalcModuleNG* CalcModule, const QString& Text, int Mode) {
    QString t = DecodeLtGtEntities(Text);
    // Must come before the search, so that ConvertGUID elements are found as ordinary links too.
    t.replace(QStringLiteral("ConvertGUID"), QStringLiteral("a"));
    qsizetype pos = 0;
    for (;;) {
        const qsizetype s = t.indexOf(QLatin1String("<A HREF="), pos, Qt::CaseInsensitive);
        const qsizetype e = t.indexOf(QLatin1String("</A>"), pos, Qt::CaseInsensitive);
        if (s < 0 || e < 0) break;
        // A closing tag ahead of the next link belongs to none of the links handled here; the
        // search resumes behind its 4 characters.
        if (e < s) {
            pos = e + 4;
            continue;
        }
        const QString replaced = ConvertLegalBasisLink(CalcModule, t.mid(s, e + 4 - s), Mode);
        t.replace(s, e + 4 - s, replaced);
        // Continues behind the new text, not the old one: a link at 10 replaced by 60 characters
        // moves the search to 70. This keeps a converted link from being converted again.
        pos = s + replaced.size();
    }
    return t;
}

// Works in two passes: links whose target is an existing file are collected with their new form,
// then replaced throughout the text. Positions found in the first pass stay valid because Text is
// not changed meanwhile.
QString ConvertHelpFileLinks(const QString& Text) {
    QStringList links, converted;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype s = Text.indexOf(QLatin1String("<A HREF=\""), pos, Qt::CaseInsensitive);
        if (s < 0) break;
        const qsizetype e = Text.indexOf(QLatin1String("</A>"), s, Qt::CaseInsensitive);
        if (e < 0) break;
        pos = e + 4;
        const QString link = Text.mid(s, e + 4 - s);
        // 9 is the length of the searched opening with its quote, so the target starts there and
        // ends before the next quote.
        const qsizetype ts = 9, te = link.indexOf(u'"', ts);
        if (te < 0) continue;
        const QString target = link.mid(ts, te - ts);
        if (!QFileInfo(QString(target).remove(QStringLiteral("file://"), Qt::CaseInsensitive)).isFile())
            continue;
        // One entry per link is enough, as the final replacement covers each occurrence, whatever
        // its case.
        if (links.contains(link, Qt::CaseInsensitive)) continue;
        QString now = link;
        // This replacement goes by position and so must precede the renaming of the tag, which
        // shifts everything behind it. The length includes the closing quote, which the new text
        // supplies again before the onclick attribute.
        now.replace(ts, te + 1 - ts,
                    QString(target).remove(QStringLiteral("file://c:\\asystent\\"), Qt::CaseInsensitive) +
                        QStringLiteral("\" onclick=\"ShowHelpFrame(this)\""));
        now.replace(QStringLiteral("<a "), QStringLiteral("<helplink "), Qt::CaseInsensitive);
        now.replace(QStringLiteral("</a>"), QStringLiteral("</helplink>"), Qt::CaseInsensitive);
        links << link;
        converted << now;
    }
    QString t = Text;
    for (qsizetype i = 0; i < links.size(); ++i)
        t.replace(links[i], converted[i], Qt::CaseInsensitive);
    return t;
}

QString PrepareHTMLForWeb(const QString& Text) {
    return ConvertHelpFileLinks(ExtractHTMLBody(Text));
}

// Gives 32 hexadecimal digits and the extension. If no identifier could be made, the number of
// remembered pages serves instead, for example 3 in AsystentHtmlFile3.html. That branch takes the
// lock, so a caller must not hold it.
QString NewTempHTMLFileName() {
    const QUuid id = QUuid::createUuid();
    if (id.isNull()) {
        std::lock_guard<std::mutex> guard(html_pages::Lock);
        return QStringLiteral("AsystentHtmlFile%1.html").arg(html_pages::TempFiles.size());
    }
    return id.toString(QUuid::WithoutBraces).remove(u'-') + QStringLiteral(".html");
}

// Blank text gives an empty name and no file. The name is recorded before the page is written, but
// the page joins the deletion list only afterwards.
QString SaveHTMLPageToTemp(TCalcModuleNG* CalcModule, const QString& Text) {
    if (Text.trimmed().isEmpty()) return {};
    QString t = LinkifyURLs(Text);
    if (!t.contains(HTMLHeader)) {
        // A bare text goes into a body: a reader drops whatever stands between the head and the first tag.
        if (!t.contains(QLatin1String("<body"), Qt::CaseInsensitive))
            t = QStringLiteral("<body>") + t + QStringLiteral("</body></html>");
        t.prepend(HTMLHeader);
    }
    t = ConvertHTMLLinks(CalcModule, NormalizeHTMLBreaks(t), 0);
    const QString fileName = HTMLTempFolder() + NewTempHTMLFileName();
    {
        std::lock_guard<std::mutex> guard(html_pages::Lock);
        html_pages::FirstCreated = fileName;
    }
    WriteHTMLFile(fileName, GenerateForWebService() ? PrepareHTMLForWeb(t) : t);
    html_pages::Remember(fileName);
    return fileName;
}

void DeleteTempHTMLFiles() {
    QStringList files;
    {
        std::lock_guard<std::mutex> guard(html_pages::Lock);
        // The list is taken over under the lock and the files are removed outside it; a page
        // remembered meanwhile stays for the next call.
        files.swap(html_pages::TempFiles);
    }
    for (const QString& f : files)
        QFile::remove(f);
}
