/*
 * Declares a tree in which a node owns its children through TNodes, with TNode standing for a
 * directory, TTemat for a topic and TTematy for the root that loads the whole. Nodes are created
 * empty and filled by Create from an XML element. A search returns a TFindResult whose items point
 * into the tree without owning anything, so the tree must outlive the result and must not be
 * reopened while it is in use.
 */
#pragma once
// The users' questions of a tax year: directories and topics read from the topics XML, searched by a
// phrase, each topic a complete HTML page.

#include <QString>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}
class QByteArray;

namespace uTematy {

// TNodes holds pointers to TNode and TNode contains a TNodes, so one of them has to be announced
// first.
class TNode;

class TNodes {
public:
    int Count() const { return int(FNodes.size()); }
    // None out of range.
    TNode* GetNode(int Index) const;
    // Appends one node built from the element, including its whole subtree.
    void Add(const pugi::xml_node& Element);
    void Clear() { FNodes.clear(); }

private:
    // Sole owner of the nodes; GetNode lends out bare pointers that end with Clear or with the
    // tree.
    std::vector<std::unique_ptr<TNode>> FNodes;
};

class TNode {
public:
    TNode() = default;
    // Virtual because a TTemat is destroyed through a pointer to TNode.
    virtual ~TNode() = default;
    virtual QString Tytul() const { return FTytul; }
    // Replaces the node's content and its children; an override has to call the base version
    // first.
    virtual void Create(const pugi::xml_node& Element);
    // The topic's complete page; empty for a directory.
    virtual QString Html(bool pShowPrzycisk, const QString& pFontName, int pFontSize) const { return {}; }
    bool IsDirectory() const { return FIsDirectory; }
    double UpdateTime() const { return FUpdateTime; }
    QString TytulHtml() const { return FTytulHtml; }
    QString GUID() const { return FGUID; }
    void SetGUID(const QString& Value) { FGUID = Value; }
    TNodes& Nodes() { return FNodes; }
    const TNodes& Nodes() const { return FNodes; }

protected:
    // Tells the classes apart without a dynamic cast. The default suits the TTematy root, for
    // which Open never calls Create.
    bool FIsDirectory = true;
    // Stays 0 when the XML has no readable time.
    double FUpdateTime = 0;
    QString FTytul, FTytulHtml, FGUID;
    TNodes FNodes;
};

class TTemat : public TNode {
public:
    void Create(const pugi::xml_node& Element) override;
    QString Html(bool pShowPrzycisk, const QString& pFontName, int pFontSize) const override;
    QString Pytanie() const { return FPytanie; }
    QString PytanieHtml() const { return FPytanieHtml; }
    QString Odpowiedz() const { return FOdpowiedz; }
    QString OdpowiedzHtml() const { return FOdpowiedzHtml; }
    QString RokPodatkowy() const { return FRokPodatkowy; }
    QString PodstawaPrawna() const { return FPodstawaPrawna; }
    QString PodstawaPrawnaHtml() const { return FPodstawaPrawnaHtml; }
    QString WatekForum() const { return FWatekForum; }
    QString WatekForumHtml() const { return FWatekForumHtml; }
    QString SymbolPrzycisku() const { return FSymbolPrzycisku; }
    QString SlowaKluczowe1() const { return FSlowaKluczowe1; }
    QString SlowaKluczowe2() const { return FSlowaKluczowe2; }
    QString HtmlContent() const { return FHtmlContent; }

private:
    // Plain texts and their Html counterparts are read from separate elements, so either of a pair
    // may be empty.
    QString FPytanie, FPytanieHtml, FOdpowiedz, FOdpowiedzHtml, FRokPodatkowy, FPodstawaPrawna,
        FPodstawaPrawnaHtml, FWatekForum, FWatekForumHtml, FSymbolPrzycisku, FSlowaKluczowe1, FSlowaKluczowe2,
        FHtmlContent;
};

// Where a phrase was found, listed in the order in which TFindResult searches.
enum TLocationType { ltPrimaryKeywords, ltSecondaryKeywords, ltOther };

class TFindItem {
public:
    TFindItem(TNode* Node, TLocationType LocationType) : FNode(Node), FLocationType(LocationType) {}
    TNode* Node() const { return FNode; }
    TLocationType LocationType() const { return FLocationType; }

private:
    // Not owned; belongs to the searched tree.
    TNode* FNode;
    TLocationType FLocationType;
};

class TTematy;

class TFindResult {
public:
    // Runs the complete search at once; later changes of the tree are not reflected.
    TFindResult(TTematy* Tematy, const QString& Fraza);
    int Count() const { return int(FResult.size()); }
    // None out of range.
    const TFindItem* Item(int Index) const;
    QString Fraza() const { return FFraza; }

private:
    void Walk(const TNode* Node);
    std::vector<TFindItem> FResult;
    QString FFraza;
    // The pass in progress: Walk reads it to choose the texts to compare and stores it with new
    // hits.
    TLocationType FSearchLocation = ltPrimaryKeywords;
    [[maybe_unused]] TTematy* FTematy;
};

class TTematy : public TNode {
public:
    TTematy() = default;
    int RokPodatkowy() const { return FRokPodatkowy; }
    // False for no data; throws ERycoError "Niepoprawne dane." for a document without a root element
    // or one that is no XML.
    bool Open(const QByteArray* pXml);
    std::unique_ptr<TFindResult> Find(const QString& pValue);

private:
    // Year from the root element's attribute, 0 until a successful Open.
    int FRokPodatkowy = 0;
};

} // namespace uTematy
