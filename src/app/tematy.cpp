/*
 * Builds a tree of directories and topics from pugixml elements and searches it by phrase.
 * TTematy::Open parses the bytes and hands the root's "node" elements to TNodes::Add, which picks
 * the class, and Create then fills the fields and recurses into children. Texts are copied into
 * QStrings, so the XML document can go when Open returns. TFindResult walks the finished tree in
 * three passes, keeping bare pointers to its nodes. TTemat::Html turns a topic's stored texts into
 * a page through THtmlBuilder.
 */
#include "app/tematy.h"

#include "app/html_builder.h"
#include "base/exception.h"

#include <QByteArray>
#include <QSet>

#include <pugixml.hpp>

namespace uTematy {
namespace tematy_cpp {
QString Value(const pugi::xml_node& Element, const char* Name) {
    // A missing element gives an empty string, the same as an element without text, so callers
    // cannot tell the two apart.
    const pugi::xml_node c = Element.child(Name);
    return c ? QString::fromUtf8(c.text().get()) : QString();
}

bool Contains(const QString& Text, const QString& Phrase) {
    return Text.contains(Phrase, Qt::CaseInsensitive);
}
} // namespace tematy_cpp

TNode* TNodes::GetNode(int Index) const {
    return Index >= 0 && Index < Count() ? FNodes[size_t(Index)].get() : nullptr;
}

void TNodes::Add(const pugi::xml_node& Element) {
    // The presence of a "childs" element decides the class, even when it is empty: such a node is
    // a directory without children, and one lacking the element is a TTemat. Walk's cast relies on
    // this choice.
    std::unique_ptr<TNode> n =
        Element.child("childs") ? std::make_unique<TNode>() : std::make_unique<TTemat>();
    // Create is virtual and must run after construction, so that a TTemat fills its own fields
    // too.
    n->Create(Element);
    FNodes.push_back(std::move(n));
}

void TNode::Create(const pugi::xml_node& Element) {
    using namespace tematy_cpp;
    FNodes.Clear();
    FIsDirectory = true;
    bool ok = false;
    const double t = Value(Element, "UpdateTime").trimmed().replace(u',', u'.').toDouble(&ok);
    FUpdateTime = ok ? t : 0;
    FTytul = Value(Element, "Tytul");
    FTytulHtml = Value(Element, "TytulHtml");
    FGUID = Value(Element, "GUID");
    for (pugi::xml_node c : Element.child("childs").children("node"))
        FNodes.Add(c);
}

void TTemat::Create(const pugi::xml_node& Element) {
    using namespace tematy_cpp;
    // The base runs first because it sets FIsDirectory to true; setting the flag to false before
    // this call would be undone and Walk would take the topic for a directory.
    TNode::Create(Element);
    FIsDirectory = false;
    FPytanie = Value(Element, "Pytanie");
    FPytanieHtml = Value(Element, "PytanieHtml");
    FOdpowiedz = Value(Element, "Odpowiedz");
    FOdpowiedzHtml = Value(Element, "OdpowiedzHtml");
    FRokPodatkowy = Value(Element, "RokPodatkowy");
    FPodstawaPrawna = Value(Element, "PodstawaPrawna");
    FPodstawaPrawnaHtml = Value(Element, "PodstawaPrawnaHtml");
    FWatekForum = Value(Element, "WatekForum");
    FWatekForumHtml = Value(Element, "WatekForumHtml");
    FSymbolPrzycisku = Value(Element, "SymbolPrzycisku");
    FHtmlContent = Value(Element, "HtmlContent");
    FSlowaKluczowe1 = Value(Element, "Keywords1");
    FSlowaKluczowe2 = Value(Element, "Keywords2");
}

QString TTemat::Html(bool pShowPrzycisk, const QString& pFontName, int pFontSize) const {
    QString body = FHtmlContent;
    // Ready-made content wins; when it is blank, the body is put together from the separate
    // fields. Either way HtmlDocument wraps the result with the font and the button choice.
    if (body.trimmed().isEmpty()) {
        TTematRec r;
        r.RokPodatkowy = FRokPodatkowy;
        r.Tytul = FTytul, r.TytulRtf = FTytulHtml;
        r.Pytanie = FPytanie, r.PytanieRtf = FPytanieHtml;
        r.Odpowiedz = FOdpowiedz, r.OdpowiedzRtf = FOdpowiedzHtml;
        r.PodstawaPrawna = FPodstawaPrawna, r.PodstawaPrawnaRtf = FPodstawaPrawnaHtml;
        r.WatekForum = FWatekForum, r.WatekForumRtf = FWatekForumHtml;
        r.SymbolPrzycisku = FSymbolPrzycisku;
        r.GUID = FGUID;
        body = THtmlBuilder::BodyPart(r);
    }
    return THtmlBuilder::HtmlDocument(body, pFontName, pFontSize, pShowPrzycisk);
}

TFindResult::TFindResult(TTematy* Tematy, const QString& Fraza) : FFraza(Fraza), FTematy(Tematy) {
    // An empty phrase would match every text, since contains() is true for an empty string, so it
    // yields an empty result instead.
    if (Fraza.isEmpty() || !Tematy) return;
    // One full walk per location puts primary keyword hits first, then secondary ones, then the
    // rest, with document order inside a pass. A topic matching in its title alone thus follows a
    // later topic whose primary keywords match.
    for (TLocationType pass : {ltPrimaryKeywords, ltSecondaryKeywords, ltOther}) {
        FSearchLocation = pass;
        Walk(Tematy);
    }
}

const TFindItem* TFindResult::Item(int Index) const {
    return Index >= 0 && Index < Count() ? &FResult[size_t(Index)] : nullptr;
}

void TFindResult::Walk(const TNode* Node) {
    using tematy_cpp::Contains;
    for (int i = 0; i < Node->Nodes().Count(); ++i) {
        TNode* n = Node->Nodes().GetNode(i);
        if (n->IsDirectory()) {
            Walk(n);
            continue;
        }
        // The cast is valid because TTemat::Create is what clears the directory flag.
        auto* t = static_cast<TTemat*>(n);
        bool hit = false;
        switch (FSearchLocation) {
        case ltPrimaryKeywords:
            hit = Contains(t->SlowaKluczowe1(), FFraza);
            break;
        case ltSecondaryKeywords:
            hit = Contains(t->SlowaKluczowe2(), FFraza);
            break;
        case ltOther:
            for (const QString& s : {t->SlowaKluczowe1(), t->Tytul(), t->Pytanie(), t->Odpowiedz(),
                                     t->PodstawaPrawna(), t->WatekForum(), t->SymbolPrzycisku()})
                hit = hit || Contains(s, FFraza);
            break;
        }
        if (!hit) continue;
        // A topic found by an earlier pass keeps that entry and its location, so it appears once
        // with its strongest match.
        bool listed = false;
        for (const TFindItem& f : FResult)
            listed = listed || f.Node() == n;
        if (!listed) FResult.emplace_back(n, FSearchLocation);
    }
}

bool TTematy::Open(const QByteArray* pXml) {
    // The old tree goes before anything can fail, so null or damaged data leaves no nodes behind.
    // Pointers taken from it earlier, also those in a TFindResult, become invalid here.
    FNodes.Clear();
    if (!pXml) return false;
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(pXml->constData(), size_t(pXml->size()));
    pugi::xml_node root = doc.document_element();
    if (!r || !root) throw ERycoError(QStringLiteral("Niepoprawne dane."));
    // A missing attribute gives year 0.
    FRokPodatkowy = root.attribute("RokPodatkowy").as_int();
    for (pugi::xml_node c : root.children("node"))
        FNodes.Add(c);
    return true;
}

std::unique_ptr<TFindResult> TTematy::Find(const QString& pValue) {
    return std::make_unique<TFindResult>(this, pValue);
}

} // namespace uTematy
