/*
 * Answers queries for the legal-basis or help text of a box, or of a list of identifiers, with an
 * HTML page built from one XML resource. StartLoading runs a thread that parses the resource and
 * flattens its texts into three lists in document order; Wait holds queries until that is done,
 * after which they read without a lock. A query without identifiers gets them from the box table,
 * filtered by conditions; the texts found are then joined in document order, with marks for gaps
 * and with footnotes. A text's index in its list stands for its place in the document, and the gap
 * marks rest on this. Reset frees the data that queries refer to, so none may be running then.
 */
#include "import/year/legal_texts.h"

#include "app/utils/utils.h"
#include "base/comma_text.h"
#include "base/xml_attr.h"
#include "calc/framework/resources.h"
#include "transfer/data_transfer_intf.h"
#include "transfer/year/year_wrappers.h"

#include <QByteArray>
#include <QDebug>
#include <QRegularExpression>
#include <QStringDecoder>

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace legal_texts {

const QString ResourceName = QStringLiteral("PODSTAWAPRAWNA");

QString Text(const pugi::xml_node& n) {
    return QString::fromUtf8(n.text().get());
}
bool StartsWith(const pugi::xml_node& n, const char* prefix) {
    return std::strncmp(n.name(), prefix, std::strlen(prefix)) == 0;
}

// The first CDATA child and the CDATA that directly follows it.
bool ReadCData(const pugi::xml_node& elem, QString& Data, QString& Przypisy) {
    for (pugi::xml_node c = elem.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_cdata) continue;
        Data = QString::fromUtf8(c.value());
        const pugi::xml_node next = c.next_sibling();
        // The default parsing makes no node of white space alone, so two sections on separate
        // lines are still direct neighbours. Any other node between them means no footnote
        // identifiers.
        Przypisy = next && next.type() == pugi::node_cdata ? QString::fromUtf8(next.value()) : QString();
        return true;
    }
    return false;
}

// An element without CDATA gives null and the callers skip it; an empty CDATA section still makes
// an entry.
std::unique_ptr<uDataWrap::TMyData> MakeData(const pugi::xml_node& elem) {
    auto d = std::make_unique<uDataWrap::TMyData>();
    if (!ReadCData(elem, d->FData, d->FPrzypisyGuids)) return nullptr;
    d->FGuid = XmlAttr(elem, "EaGuid");
    d->FIdUstawy = XmlAttr(elem, "IdUstawy");
    return d;
}

// The first child element holds the title; trimming and upper case make the comparisons with
// PRZYPIS and TABELA independent of spelling.
QString TitleOf(const pugi::xml_node& elem) {
    for (pugi::xml_node c = elem.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return Text(c).trimmed().toUpper();
    return {};
}

// Walks depth first and adds a parent before its children, which gives the list its document
// order.
void CollectTexts(const pugi::xml_node& node, uDataWrap::TMyDataList& List) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (StartsWith(c, "Elem")) {
            const QString title = TitleOf(c);
            // A footnote group is left out with everything below it, whereas a TABELA only gets no
            // entry of its own and its children are still visited.
            if (title == QLatin1String("PRZYPIS")) continue;
            if (title != QLatin1String("TABELA"))
                if (auto d = MakeData(c)) List.Add(std::move(d));
        }
        CollectTexts(c, List);
    }
}

// The counterpart of CollectTexts: it takes only what that one leaves out, namely the element
// children under Childs of a PRZYPIS group, and goes no deeper into the group.
void CollectFootnotes(const pugi::xml_node& node, uDataWrap::TMyDataList& List) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (StartsWith(c, "Elem") && TitleOf(c) == QLatin1String("PRZYPIS")) {
            for (pugi::xml_node f = c.child("Childs").first_child(); f; f = f.next_sibling())
                if (f.type() == pugi::node_element)
                    if (auto d = MakeData(f)) List.Add(std::move(d));
            continue;
        }
        CollectFootnotes(c, List);
    }
}

// Filled by the loader, read only after Loaded (release/acquire).
struct TLoaded {
    // Kept after loading because IdsOfBox reads the box tables from the tree at each query.
    pugi::xml_document Document;
    uDataWrap::TMyDataList Podstawy, Pliki, Przypisy;
};

std::mutex Lock;
std::condition_variable Done;
std::atomic<bool> Loaded{false};
// Guarded by Lock, unlike Loaded, which Wait first reads without it.
bool Started = false;
std::thread Loader;
std::unique_ptr<TLoaded> Data;

// A resource that is there but gives no document is told to the user; the lookups then answer empty.
void ReportLoadFailure(const QString& Reason) {
    const QString message = QStringLiteral("Błąd odczytu zasobu %1: %2").arg(ResourceName, Reason);
    qWarning().noquote() << message;
    // This runs on the loader thread, hence the message call that accepts any thread.
    ShowAppMessageBoxFromAnyThread(message, QStringLiteral("Błąd"), MB_ICONERROR);
}

// Body of the loader thread. Whatever happens, a missing resource and an exception included, it
// must end by setting Loaded, or Wait would block forever; an exception leaving it would terminate
// the program.
void Load(TLoaded* Target, const TResourceModule* Module) {
    try {
        QByteArray bytes;
        if (!ResourceExists(ResourceName, Module)) {
            qInfo().noquote() << "Brak zasobu" << ResourceName << "- podstawy prawne i pliki pomocy puste";
        } else if (!LoadResourceToStream(ResourceName, bytes, Module)) {
            ReportLoadFailure(QStringLiteral("nie można odczytać danych"));
        } else {
            // pugixml knows no code page 1250: such a resource is turned into UTF-8 first.
            if (bytes.left(200).toLower().contains("windows-1250")) {
                QStringDecoder decoder("windows-1250");
                bytes = QString(decoder(bytes)).toUtf8();
            }
            // The encoding is given explicitly, so the code page still named in the declaration of
            // a converted resource has no effect.
            const pugi::xml_parse_result r = Target->Document.load_buffer(
                bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
            if (!r) {
                // A failed parse can leave part of a tree; it is dropped so that lookups find no
                // box rather than some of them.
                Target->Document.reset();
                ReportLoadFailure(QString::fromUtf8(r.description()));
            } else {
                const pugi::xml_node root = Target->Document.child("Root");
                CollectTexts(root.child("PodstawaPrawna"), Target->Podstawy);
                CollectTexts(root.child("PlikiPomocy"), Target->Pliki);
                CollectFootnotes(root.child("PodstawaPrawna"), Target->Przypisy);
            }
        }
    } catch (...) {
        // the tables stay as far as they got
    }
    {
        // The flag is set under the lock so that the notification cannot fall between the check of
        // a waiting thread and its sleep and be lost.
        std::lock_guard<std::mutex> guard(Lock);
        Loaded.store(true, std::memory_order_release);
    }
    Done.notify_all();
}

const TLoaded& Wait() {
    if (!Loaded.load(std::memory_order_acquire)) {
        // Called before the lock is taken, because StartLoading locks the same non-recursive
        // mutex. It does nothing when loading has already begun.
        uDataWrap::StartLoading();
        std::unique_lock<std::mutex> guard(Lock);
        Done.wait(guard, [] { return Loaded.load(std::memory_order_acquire); });
    }
    return *Data;
}

} // namespace legal_texts

namespace uDataWrap {

// Of entries with the same identifier the first is the one found, but later ones still take a
// place, so indexes keep matching the document order. Keys are in upper case, as in IndexOf.
void TMyDataList::Add(std::unique_ptr<TMyData> Data) {
    const QString key = Data->FGuid.toUpper();
    if (!FIndex.contains(key)) FIndex.insert(key, int(FItems.size()));
    FItems.push_back(std::move(Data));
}

int TMyDataList::IndexOf(const QString& Guid) const {
    return FIndex.value(Guid.toUpper(), -1);
}

// Only the first call after the start or a Reset has an effect, so its Module is the one that
// counts. Data is created before the thread, which fills it through a plain pointer, and must
// outlive it.
void StartLoading(const TResourceModule* Module) {
    using namespace legal_texts;
    std::lock_guard<std::mutex> guard(Lock);
    if (Started) return;
    Started = true;
    Loaded.store(false, std::memory_order_relaxed);
    Data = std::make_unique<TLoaded>();
    Loader = std::thread(Load, Data.get(), Module);
}

void Reset() {
    using namespace legal_texts;
    std::thread loader;
    {
        std::lock_guard<std::mutex> guard(Lock);
        // The thread is moved out under the lock but joined without it: Load needs the lock to
        // finish, and joining while holding it would deadlock. Data is freed only after the join.
        loader.swap(Loader);
    }
    if (loader.joinable()) loader.join();
    std::lock_guard<std::mutex> guard(Lock);
    Started = false;
    Loaded.store(false, std::memory_order_relaxed);
    Data.reset();
}

} // namespace uDataWrap

namespace legal_texts {
// Joins the loader when the program ends.
struct TLoaderJoin {
    // Destroying a joinable thread terminates the program. LoaderJoin is defined after Loader,
    // Data and the lock, so it is destroyed before them and the thread ends while they still
    // exist.
    ~TLoaderJoin() {
        if (Loader.joinable()) Loader.join();
    }
} LoaderJoin;
} // namespace legal_texts

namespace legal_texts {

// The head names code page 1250; WriteHTMLFile changes that to utf-8 in the pages it saves.
const QString LegalHead = QStringLiteral(
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
    "charset=windows-1250\"><style>"
    "body { font: 12px verdana, sans-serif; line-height: 1.4; }div, sup { font: 10px verdana, sans-serif; "
    "line-height: 1.2; }table {   border: 1px solid black; border-top-style: none; }td { border-style: none; "
    "}"
    "</style> </head><body>");
const QString HelpHead = QStringLiteral(
    "<!DOCTYPE html><html><head><META http-equiv=Content-Type content=\"text/html; "
    "charset=windows-1250\"><style>"
    "body { font: 12px verdana, sans-serif; line-height: 1.4 }div, sup { font: 10px verdana, sans-serif; "
    "line-height: 1.2 }table {   border: 1px solid black; border-top-style: none; }td { border-style: none; }"
    "</style> </head><body>");
const QString Gap = QStringLiteral("(...)");

QStringList UniqueLines(const QString& Text) {
    QStringList out;
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const QString t = line.trimmed();
        if (!t.isEmpty() && !out.contains(t, Qt::CaseInsensitive)) out << t;
    }
    return out;
}

// Found texts of a list, sorted by their position in the document.
std::vector<int> Found(const uDataWrap::TMyDataList& List, const QStringList& Ids) {
    // Unknown identifiers drop out silently and repeated ones count once: entries at 7, 3 and 7
    // give 3, 7.
    std::vector<int> found;
    for (const QString& id : Ids) {
        const int i = List.IndexOf(id);
        if (i >= 0 && std::find(found.begin(), found.end(), i) == found.end()) found.push_back(i);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Follows footnotes for two levels, those of the texts and those of these footnotes, and stops
// there, so footnotes that refer to each other cannot loop. The starting identifiers are looked up
// among the legal-basis texts, also when HelpHtml calls. The result is in document order, not in
// the order of reference.
QString FootnoteHtml(const TLoaded& D, const QStringList& Ids) {
    QStringList level1, level2;
    for (const QString& id : UniqueLines(Ids.join(u'\n'))) {
        const int i = D.Podstawy.IndexOf(id);
        if (i >= 0) level1 << UniqueLines(D.Podstawy.At(i)->FPrzypisyGuids);
    }
    for (const QString& id : level1) {
        const int i = D.Przypisy.IndexOf(id);
        if (i >= 0) level2 << UniqueLines(D.Przypisy.At(i)->FPrzypisyGuids);
    }
    QStringList texts;
    for (int i : Found(D.Przypisy, UniqueLines((level1 + level2).join(u'\n'))))
        texts << D.Przypisy.At(i)->FData;
    return texts.join(QStringLiteral("<BR><BR>"));
}

void AppendFootnotes(QString& Out, const QString& Footnotes) {
    if (!Out.trimmed().isEmpty() && !Footnotes.trimmed().isEmpty())
        Out += QStringLiteral("<BR><BR><hr><div>") + Footnotes + QStringLiteral("</div><br>");
}

// Neighbouring finds from the same act form a run, which is followed by its footnotes; a rule
// separates the runs. With 4, 5 and 9 from one act and 20 from another, 4 and 5 are joined by
// breaks, a gap mark stands between 5 and 9, and 20 starts a new run without a mark.
QString LegalHtml(const TLoaded& D, const QString& IdList) {
    const std::vector<int> found = Found(D.Podstawy, UniqueLines(IdList));
    QString out;
    size_t r = 0;
    while (r < found.size()) {
        const QString act = D.Podstawy.At(found[r])->FIdUstawy;
        QStringList runIds;
        size_t e = r;
        for (; e < found.size() && D.Podstawy.At(found[e])->FIdUstawy == act; ++e) {
            const uDataWrap::TMyData* t = D.Podstawy.At(found[e]);
            if (e > r) {
                // An index more than one above the previous means that texts were left out; the
                // mark is not repeated when the output already ends with one.
                if (found[e] > found[e - 1] + 1 && !out.trimmed().endsWith(Gap))
                    out += QStringLiteral("<BR><BR>(...)");
                out += QStringLiteral("<BR><BR>");
            }
            out += t->FData;
            runIds << t->FGuid;
        }
        AppendFootnotes(out, FootnoteHtml(D, runIds));
        r = e;
        if (r < found.size()) out += QStringLiteral("<BR><BR><hr><BR>");
    }
    // No text gives an empty result without a head, so callers can tell it from a page.
    return out.isEmpty() ? out : LegalHead + out + QStringLiteral("</body></html>");
}

// Unlike LegalHtml it does not divide by act: gaps are marked over the whole list and the
// footnotes come once at the end.
QString HelpHtml(const TLoaded& D, const QString& IdList) {
    const QStringList ids = UniqueLines(IdList);
    const std::vector<int> found = Found(D.Pliki, ids);
    QString out;
    for (size_t k = 0; k < found.size(); ++k) {
        if (k > 0) {
            if (found[k] > found[k - 1] + 1 && !out.isEmpty()) out += QStringLiteral("<BR><BR>(...)");
            out += QStringLiteral("<BR><BR>");
        }
        out += D.Pliki.At(found[k])->FData;
    }
    AppendFootnotes(out, FootnoteHtml(D, ids));
    return out.isEmpty() ? out : HelpHead + out + QStringLiteral("</body></html>");
}

// The box path of the conditions: no last dotted part, no "[...]" indexes.
QString ConditionPath(const QString& ElemId) {
    QString path = ElemId;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot >= 0) path.truncate(dot);
    static const QRegularExpression index(QStringLiteral("\\[[^\\]]*\\]"));
    return path.remove(index);
}

// The condition is a list separated by semicolons, and an item must equal the whole phrase with
// the path, ignoring case. An item naming a short form is also taken with both longer paths:
// "Dotyczy PIT36.B" adds "Dotyczy rPIT36.PIT36.B" and "Dotyczy rPIT36S.PIT36.B".
bool ConditionApplies(const QString& Condition, const QString& Path) {
    QStringList items;
    for (const QString& raw : DelimitedTextSplit(Condition, u';', u'"', true)) {
        const QString item = raw.trimmed();
        items << item;
        // Without its first letter the pattern fits both the positive and the negative phrase; the
        // final dot keeps PIT36 from matching PIT36L.
        const struct {
            const char16_t *from, *to1, *to2;
        } variants[] = {{u"otyczy PIT36.", u"otyczy rPIT36.PIT36.", u"otyczy rPIT36S.PIT36."},
                        {u"otyczy PIT28.", u"otyczy rPIT28.PIT28.", u"otyczy rPIT28S.PIT28."},
                        {u"otyczy PIT36L.", u"otyczy rPIT36L.PIT36L.", u"otyczy rPIT36LS.PIT36L."}};
        for (const auto& v : variants) {
            const QString from = QString::fromUtf16(v.from);
            if (item.contains(from, Qt::CaseInsensitive)) {
                items << QString(item).replace(from, QString::fromUtf16(v.to1), Qt::CaseInsensitive)
                      << QString(item).replace(from, QString::fromUtf16(v.to2), Qt::CaseInsensitive);
                break;
            }
        }
    }
    // An exclusion outweighs an inclusion, and a path that is not mentioned does not apply.
    if (items.contains(QStringLiteral("Nie dotyczy ") + Path, Qt::CaseInsensitive)) return false;
    return items.contains(QStringLiteral("Dotyczy ") + Path, Qt::CaseInsensitive);
}

// Only a text with "Nie dotyczy" can exclude, and only when it names the form or variant that
// Object reports; an object with none of the three interfaces excludes nothing. The dots around
// the names keep PIT36 apart from PIT36L.
bool DynamicApplies(const QString& T, IInterface* Object) {
    const bool nie = T.contains(QStringLiteral("Nie dotyczy"));
    if (auto skala = Supports<IDataTransferPITSkala>(Object)) {
        if (!nie) return true;
        if (skala->GetCzyJestem() == jestem_PIT36) {
            if (skala->GetWariantS() == 2)
                return !T.contains(QStringLiteral(".rPIT36S.")) && !T.contains(QStringLiteral(".PIT36."));
            return !T.contains(QStringLiteral(".rPIT36.")) && !T.contains(QStringLiteral(".PIT36."));
        }
        if (skala->GetCzyJestem() == jestem_PIT37) return !T.contains(QStringLiteral(".PIT37."));
        return true;
    }
    if (auto pit36l = Supports<IDataTransferPIT36L>(Object)) {
        if (!nie) return true;
        return pit36l->GetWariantS() == 2 ? !T.contains(QStringLiteral(".rPIT36LS."))
                                          : !T.contains(QStringLiteral(".rPIT36L."));
    }
    if (auto pit28 = Supports<IDataTransferPIT28>(Object)) {
        if (!nie) return true;
        return pit28->GetCzymJestem() == cjPIT28_PIT28S ? !T.contains(QStringLiteral(".rPIT28S."))
                                                        : !T.contains(QStringLiteral(".rPIT28."));
    }
    return true;
}

// An XML name cannot start with a digit, so the table puts one character before the 36 of the
// identifier. It is cut off and braces are added, the form in which the lists are searched.
QString BraceName(const pugi::xml_node& n) {
    return QStringLiteral("{") + QString::fromUtf8(n.name()).mid(1, 36) + QStringLiteral("}");
}

// The identifiers the box table gives for a box.
QString IdsOfBox(const TLoaded& D, const char* Table, const QString& ElemId, IInterface* Object) {
    const bool isPath = ElemId.contains(u'.');
    const QByteArray name = ("N" + uPodstawaPrawnaImpl::BoxKey(ElemId)).toUtf8();
    // A missing table or box gives a null node, the loop does not run and the result is empty.
    const pugi::xml_node box = D.Document.child("Root").child(Table).child(name.constData());
    QStringList ids;
    for (pugi::xml_node e = box.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        bool applies;
        // A dynamic condition takes precedence, and Condition is then not read. Condition needs a
        // dotted path, so a box given by a bare key or GUID never meets it; an entry with neither
        // attribute applies.
        if (const std::optional<QString> dyn = XmlAttrIf(e, "DynamicCondition"))
            applies = DynamicApplies(*dyn, Object);
        else if (const std::optional<QString> cond = XmlAttrIf(e, "Condition"))
            applies = isPath && ConditionApplies(*cond, ConditionPath(ElemId));
        else
            applies = true;
        if (!applies) continue;
        ids << BraceName(e);
        // The children of an entry that applies are taken along without a check of their own.
        for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) ids << BraceName(c);
    }
    return ids.join(u'\n').trimmed();
}

} // namespace legal_texts

namespace uPodstawaPrawnaImpl {

// A path gives its last part but one, so A.B.C becomes B; a GUID of 38 characters loses its
// braces; anything else stays as it is.
QString BoxKey(const QString& ElemId) {
    if (ElemId.contains(u'.')) {
        const QStringList parts = ElemId.split(u'.');
        return parts.size() >= 2 ? parts[parts.size() - 2] : ElemId;
    }
    if (ElemId.size() == 38 && ElemId.startsWith(u'{') && ElemId.endsWith(u'}')) return ElemId.mid(1, 36);
    return ElemId;
}

// Identifiers given in PodstawaId win; ElemId and Object matter only when it is blank.
QString PodstawaPrawnaHtml(const QString& ElemId, const QString& PodstawaId, IInterface* Object) {
    using namespace legal_texts;
    const TLoaded& d = Wait();
    QString html = !PodstawaId.trimmed().isEmpty()
                       ? LegalHtml(d, PodstawaId.trimmed())
                       : LegalHtml(d, IdsOfBox(d, "ReferPodstawa", ElemId, Object));
    // The texts can carry gap marks of their own beside the added ones; two marks with one to four
    // breaks between them become one.
    for (const char* gaps :
         {"(...)<BR><BR><BR><BR>(...)", "(...)<BR><BR><BR>(...)", "(...)<BR><BR>(...)", "(...)<BR>(...)"})
        html.replace(QLatin1String(gaps), Gap);
    return html;
}

QString PlikiPomocyHtml(const QString& ElemId, const QString& PodstawaId, IInterface* Object) {
    using namespace legal_texts;
    const TLoaded& d = Wait();
    if (!PodstawaId.trimmed().isEmpty()) return HelpHtml(d, PodstawaId.trimmed());
    return HelpHtml(d, IdsOfBox(d, "ReferPliki", ElemId, Object));
}

} // namespace uPodstawaPrawnaImpl

namespace legal_texts {
template <typename F>
void Answer(F Lookup, const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, void* Object) {
    // Without a place for the answer no lookup is made.
    if (!Html) return;
    QString html;
    try {
        // Object must have been passed as an IInterface pointer, since a cast from void adjusts
        // nothing.
        html = Lookup(ng_exports::FromUtf16(ElemId), ng_exports::FromUtf16(PodstawaId),
                      static_cast<IInterface*>(Object));
    } catch (...) {
        // An exception must not leave an exported function; the caller gets an empty text instead.
        html.clear();
    }
    *Html = ng_exports::ToUtf16(html);
}
} // namespace legal_texts

void GetPodstawaPrawna(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, void* Object) {
    legal_texts::Answer(uPodstawaPrawnaImpl::PodstawaPrawnaHtml, ElemId, PodstawaId, Html, Object);
}

void GetPlikiPomocy(const char16_t* ElemId, const char16_t* PodstawaId, char16_t** Html, void* Object) {
    legal_texts::Answer(uPodstawaPrawnaImpl::PlikiPomocyHtml, ElemId, PodstawaId, Html, Object);
}
