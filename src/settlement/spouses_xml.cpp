/*
 * Joins a spouse's settlement to the current one, splits a joined one into two, and exchanges the
 * two persons, all on the XML tree. Each public function parses its text into a local document,
 * changes that and prints the root through Text(); outputs are cleared first and filled last, so a
 * failure leaves them empty. KOGO tells whose a form is: "0" the taxpayer's, "1" the spouse's.
 * RODZAJROZLICZENIA decides what is allowed: 1 individual, 2 single parent, 3 joint, 4 spouses
 * separately. Forms and the two person blocks under the root must change together, or data and
 * names part.
 */
#include "settlement/spouses_xml.h"

#include "base/exception.h"
#include "base/xml_attr.h"
#include "calc/framework/settlement_structure.h"

#include <pugixml.hpp>

#include <functional>
#include <sstream>

namespace spouses_xml {

const char* const kPodatnik = "PODZIALKWOTPODATNIK";
const char* const kMalzonek = "PODZIALKWOTMALZONEK";

bool Parse(const QString& text, pugi::xml_document& doc) {
    // pugixml copies the buffer, so the bytes may go when the function returns. An empty text has
    // no document element and gives false.
    const QByteArray u = text.toUtf8();
    return bool(doc.load_buffer(u.constData(), size_t(u.size())));
}

// The result is loaded again, so the old checksum goes.
QString Text(pugi::xml_node root) {
    root.remove_attribute("CRC");
    std::ostringstream os;
    // Printing the root and not the document leaves the XML declaration out; the raw format adds
    // no indents or line breaks.
    root.print(os, "", pugi::format_raw);
    return QString::fromStdString(os.str());
}

int Kind(const pugi::xml_node& root) {
    // Text that is not a number gives 0, which matches none of the kinds tested below.
    return XmlAttr(root, "RODZAJROZLICZENIA").toInt();
}

// Calls f for a form before going into it, so annexes under SUBFORMULS are visited too, each after
// its parent. Elements of other names are not entered. f may change attributes but must not remove
// the node, since the walk goes on from it.
template <class F> void ForEachFormul(pugi::xml_node n, F&& f) {
    for (pugi::xml_node c : n.children()) {
        if (QLatin1String(c.name()) == QLatin1String("FORMUL")) f(c);
        if (QLatin1String(c.name()) == QLatin1String("FORMUL") ||
            QLatin1String(c.name()) == QLatin1String("FORMULCOLLECTION") ||
            QLatin1String(c.name()) == QLatin1String("SUBFORMULS") ||
            QLatin1String(c.name()) == QLatin1String("ROZLICZENIEDATA"))
            ForEachFormul(c, f);
    }
}

bool HasSpouseForms(const pugi::xml_node& root) {
    bool found = false;
    ForEachFormul(root.child("ROZLICZENIEDATA"), [&](pugi::xml_node f) {
        if (XmlAttr(f, "KOGO").trimmed() == QLatin1String("1")) found = true;
    });
    return found;
}

// A collection or form named with the PIT/D prefix.
bool HasPITD(const pugi::xml_node& n) {
    // Unlike ForEachFormul this enters every element, whatever its name.
    for (pugi::xml_node c : n.children()) {
        const QLatin1String name(c.name());
        if ((name == QLatin1String("FORMULCOLLECTION") || name == QLatin1String("FORMUL")) &&
            XmlAttr(c, "NAME").startsWith(QLatin1String("PD_")))
            return true;
        if (HasPITD(c)) return true;
    }
    return false;
}

void SetKogo(pugi::xml_node root, const char* from, const char* to) {
    ForEachFormul(root.child("ROZLICZENIEDATA"), [&](pugi::xml_node f) {
        // Goes one way only and reaches annexes too; forms with another mark stay as they are.
        if (XmlAttr(f, "KOGO").trimmed() == QLatin1String(from)) f.attribute("KOGO").set_value(to);
    });
}

// One non-blank value of the three is enough. A value may be an attribute of the block or the
// VALUE of a child element of that name.
bool HoldsIdentification(const pugi::xml_node& block) {
    for (const char* n : {"NrIdent", "Nazwisko", "Imie"}) {
        if (!XmlAttr(block, n).trimmed().isEmpty()) return true;
        if (!XmlAttr(block.child(n), "VALUE").trimmed().isEmpty()) return true;
    }
    return false;
}

// Replaces (or adds) the root's block `name` by a copy of `source` under that name.
void PutBlock(pugi::xml_node root, const char* name, const pugi::xml_node& source) {
    pugi::xml_node old = root.child(name);
    // The copy is made before the old block is removed, which keeps the block's place among the
    // root's children. Without an old block the copy becomes the first child. The source is left
    // untouched and may belong to the same root or to another document.
    pugi::xml_node fresh = old ? root.insert_copy_after(source, old) : root.prepend_copy(source);
    fresh.set_name(name);
    if (old) root.remove_child(old);
}

void EmptyBlock(pugi::xml_node root, const char* name) {
    pugi::xml_node old = root.child(name);
    pugi::xml_node fresh = old ? root.insert_child_after(name, old) : root.append_child(name);
    if (old) root.remove_child(old);
    (void)fresh;
}

void SwapBlockNames(pugi::xml_node root) {
    // Both blocks are looked up before either is renamed; a lookup after the first rename could
    // find the block just renamed and turn it back.
    pugi::xml_node p = root.child(kPodatnik), m = root.child(kMalzonek);
    if (p) p.set_name(kMalzonek);
    if (m) m.set_name(kPodatnik);
}

// Person boxes of a joint form change places: ".Podatnik." <-> ".Malzonek.", "_Podatnik" <-> "_Malzonek".
// When the spouse's address is marked as the taxpayer's, the address boxes stay where they are.
void SwapAnalytics(pugi::xml_node formulData) {
    static const QLatin1String sameFlag(".adresosobyfizycznej.adreszamieszmalzonktakisamjakpodatn.");
    static const QLatin1String address(".adresosobyfizycznej.");
    bool sameAddress = false;
    // The mark has to be known before any box is renamed, as it may stand after the address boxes
    // it governs; hence a pass of its own.
    for (pugi::xml_node f : formulData.children("FIELD"))
        if (XmlAttr(f, "ANALYTIC").toLower().indexOf(sameFlag, 1) > 0 &&
            XmlAttr(f, "VALUE").trimmed() == QLatin1String("-1"))
            sameAddress = true;
    for (pugi::xml_node f : formulData.children("FIELD")) {
        pugi::xml_attribute a = f.attribute("ANALYTIC");
        if (!a) continue;
        QString s = QString::fromUtf8(a.value());
        const QString lower = s.toLower();
        const auto swapFirst = [&](const char* from, const char* to) {
            // Starts at 1 like the tests below, so it finds the occurrence they found and i is not
            // -1. Only that first occurrence is replaced.
            const qsizetype i = s.indexOf(QLatin1String(from), 1, Qt::CaseInsensitive);
            s.replace(i, qsizetype(strlen(from)), QLatin1String(to));
        };
        const bool isAddress = lower.indexOf(address, 1) > 0;
        // The branches exclude each other, so a box is renamed at most once: "a.Podatnik.Imie"
        // becomes "a.Malzonek.Imie" and is not turned back by the later test.
        if (lower.indexOf(QLatin1String(".podatnik."), 1) > 0) {
            if (!(sameAddress && isAddress)) swapFirst(".Podatnik.", ".Malzonek.");
        } else if (lower.indexOf(QLatin1String("_podatnik"), 1) > 0) {
            swapFirst("_Podatnik", "_Malzonek");
        } else if (lower.indexOf(QLatin1String(".malzonek."), 1) > 0) {
            // With the mark set, all the spouse's address boxes stay, matching the taxpayer's kept
            // above. Without it only the marking box itself stays, and the other address boxes
            // move.
            const bool keep = sameAddress ? isAddress : lower.indexOf(sameFlag, 1) > 0;
            if (!keep) swapFirst(".Malzonek.", ".Podatnik.");
        } else if (lower.indexOf(QLatin1String("_malzonek"), 1) > 0) {
            swapFirst("_Malzonek", "_Podatnik");
        }
        a.set_value(s.toUtf8().constData());
    }
}

TXMLFormul* EntryOf(const TXMLNode* Parent, const QString& Name) {
    // Looks at direct children only and compares case-sensitively, so an annex is resolved under
    // the form that holds it.
    for (TXMLNode* c : Parent->ChildNodes())
        if (auto* e = dynamic_cast<TXMLFormul*>(c); e && e->FType == Name) return e;
    return nullptr;
}

// A joint form's person boxes: its data and what a PIT-37 keeps of its PIT-36 (the file's element of those).
void SwapFormAnalytics(pugi::xml_node Formul) {
    SwapAnalytics(Formul.child("FORMULDATA"));
    SwapAnalytics(Formul.child("ZACHOWANEPIT36"));
}

// Kind 3: each collection by its structure entry; joint forms (and ORD-ZU) swap their person boxes,
// the others change person when their entry is enabled for both.
bool SwapJointByStructure(pugi::xml_node Collections, const TXMLNode* ParentEntry, bool Annexes) {
    bool processed = false;
    for (pugi::xml_node c : Collections.children("FORMULCOLLECTION")) {
        const QString name = XmlAttr(c, "NAME");
        TXMLFormul* entry = EntryOf(ParentEntry, name);
        if (!entry)
            throw ERycoError((Annexes ? QStringLiteral("Wystapił nieznany symbol załącznika \"%1\"!")
                                      : QStringLiteral("Wystapił nieznany symbol formularza \"%1\"!"))
                                 .arg(name));
        // On a joint form both persons share one sheet, so the boxes are renamed and KOGO is left
        // alone.
        const bool joint = entry->FWspolny || entry->FType.startsWith(QLatin1String("ORZU_"));
        for (pugi::xml_node f : c.children("FORMUL")) {
            if (joint) {
                SwapFormAnalytics(f);
            } else if (entry->GetEnabled(0) && entry->GetEnabled(1)) {
                pugi::xml_attribute k = f.attribute("KOGO");
                if (!k) k = f.append_attribute("KOGO");
                // Only "0" becomes "1"; anything else becomes "0". A form that had no KOGO has
                // just been given an empty one and so ends as "0".
                k.set_value(XmlAttr(f, "KOGO").trimmed() == QLatin1String("0") ? "1" : "0");
            }
            // Set for forms left unchanged as well: it tells that the collections held a form, not
            // that something was altered. The recursive result can be ignored, because an annex is
            // reached only through a form already counted here.
            processed = true;
            if (pugi::xml_node sub = f.child("SUBFORMULS")) SwapJointByStructure(sub, entry, true);
        }
    }
    return processed;
}

} // namespace spouses_xml

using namespace spouses_xml;

bool DolaczMalzonkaDoRozliczenia(const QString& XML, const QString& XMLMalzonka, QString& AXML,
                                 QString& Errors) {
    // Cleared before XML is read, so the caller must not pass the same string as input and output.
    AXML.clear();
    Errors.clear();
    pugi::xml_document cur, sp;
    if (!Parse(XML, cur) || !cur.child("ROZLICZENIE")) return false;
    pugi::xml_node root = cur.child("ROZLICZENIE");
    QStringList errors;
    const int kind = Kind(root);
    // A settlement of kind 4 accepts a spouse as long as none of its forms or annexes is marked
    // "1".
    if (kind == 4 && HasSpouseForms(root))
        errors << QStringLiteral(
            "W aktualnym rozliczeniu małżonków osobno dane małżonka zawierają już formularze. Aby "
            "dołączyć inne rozliczenie odłącz je i ponów dołączanie.");
    if (kind == 3)
        errors << QStringLiteral(
            "Do rozliczenia wspólnego małżonków nie można dołączyć osobnego rozliczenia małżonka. "
            "Aktualne rozliczenie przekształć na rozliczenie małżonków osobno lub na rozliczenie "
            "indywidualne i ponów dołączanie.");
    if (kind == 2)
        errors << QStringLiteral(
            "Do rozliczenia osoby samotnie wychowującej dziecko nie można dołączyć rozliczenia "
            "małżonka. Aktualne rozliczenie przekształć na rozliczenie małżonków osobno lub na "
            "rozliczenia indywidualne i ponów dołączanie.");
    // A failed parse is only noted here; it is reported after the refusals that concern the
    // current settlement.
    const bool spouseParsed = Parse(XMLMalzonka, sp);
    if (spouseParsed && HasPITD(root.child("ROZLICZENIEDATA")) &&
        HasPITD(sp.child("ROZLICZENIE").child("ROZLICZENIEDATA")))
        errors << QStringLiteral(
            "W aktualnym rozliczeniu i rozliczeniu małżonka jest załacznik PIT/D. W jednym z "
            "rozliczeń usuń PIT/D i ponów dołączanie.");
    // The refusals are collected so that the user sees all that apply at once, one per line.
    if (!errors.isEmpty()) {
        Errors = errors.join(QStringLiteral("\r\n"));
        return false;
    }
    pugi::xml_node data = root.child("ROZLICZENIEDATA");
    if (!data) return false;
    pugi::xml_node spRoot = sp.child("ROZLICZENIE");
    pugi::xml_node spData = spRoot.child("ROZLICZENIEDATA");
    if (!spouseParsed || !spRoot || !spData) {
        Errors = QStringLiteral("W danych rozliczenia małżonka brakuje sekcji %1.")
                     .arg(QStringLiteral("ROZLICZENIEDATA"));
        return false;
    }
    // Done before copying, so that the copied forms and their annexes arrive already marked as the
    // spouse's.
    SetKogo(spRoot, "0", "1");
    bool merged = false;
    for (pugi::xml_node c : spData.children("FORMULCOLLECTION")) {
        // An empty collection is skipped: it would add an empty target and count as something
        // merged.
        if (!c.first_child()) continue;
        const QString name = XmlAttr(c, "NAME");
        pugi::xml_node target;
        for (pugi::xml_node t : data.children("FORMULCOLLECTION"))
            if (XmlAttr(t, "NAME").compare(name, Qt::CaseInsensitive) == 0) {
                target = t;
                break;
            }
        if (!target) {
            // The new collection takes over the attributes, NAME among them, so a later collection
            // of the same name finds it.
            target = data.append_child("FORMULCOLLECTION");
            for (pugi::xml_attribute a : c.attributes())
                target.append_copy(a);
        }
        for (pugi::xml_node f : c.children())
            target.append_copy(f);
        merged = true;
    }
    // Nothing to copy ends in false with Errors empty, so callers cannot count on a message for
    // every failure.
    if (!merged) return false;
    root.attribute("RODZAJROZLICZENIA").set_value("4");
    // Identification already entered for the spouse wins. Otherwise the taxpayer block of the
    // joined file is copied in as the spouse block.
    if (!HoldsIdentification(root.child(kMalzonek)) && spRoot.child(kPodatnik))
        PutBlock(root, kMalzonek, spRoot.child(kPodatnik));
    AXML = Text(root);
    return true;
}

bool RozdzielRozliczeniaMalzonkow(const QString& AXML, QString& AXMLPodatnika, QString& AXMLMalzonka,
                                  QString& Errors) {
    AXMLPodatnika.clear();
    AXMLMalzonka.clear();
    Errors.clear();
    pugi::xml_document doc;
    if (!Parse(AXML, doc)) return false;
    pugi::xml_node root = doc.child("ROZLICZENIE");
    if (!root || Kind(root) != 4 || !root.child("ROZLICZENIEDATA")) return false;
    if (!HasSpouseForms(root)) {
        Errors = QStringLiteral("W aktualnym rozliczeniu małżonków nie ma formularzy małżonka.");
        return false;
    }
    const auto keepOnly = [](pugi::xml_node r, const QString& kogo) {
        pugi::xml_node data = r.child("ROZLICZENIEDATA");
        for (pugi::xml_node c = data.child("FORMULCOLLECTION"); c;) {
            // The next node is fetched before a removal, because a removed node can no longer be
            // asked for its sibling.
            pugi::xml_node next = c.next_sibling("FORMULCOLLECTION");
            for (pugi::xml_node f = c.first_child(); f;) {
                pugi::xml_node nf = f.next_sibling();
                // Only the collection's direct children are judged, so annexes stay or go with
                // their form.
                if (XmlAttr(f, "KOGO").trimmed() != kogo) c.remove_child(f);
                f = nf;
            }
            if (!c.first_child()) data.remove_child(c);
            c = next;
        }
        r.attribute("RODZAJROZLICZENIA").set_value("1");
    };
    pugi::xml_document t, m;
    t.append_copy(root);
    m.append_copy(root);
    pugi::xml_node tr = t.child("ROZLICZENIE"), mr = m.child("ROZLICZENIE");
    keepOnly(tr, QStringLiteral("0"));
    keepOnly(mr, QStringLiteral("1"));
    // Must follow keepOnly: renumbered earlier, the spouse's forms could not be told from the
    // taxpayer's.
    SetKogo(mr, "1", "0");
    // The spouse's data moves to the taxpayer block first and only then is its old block emptied;
    // the other order would lose it. The taxpayer's half keeps both blocks as they were.
    if (mr.child(kMalzonek)) PutBlock(mr, kPodatnik, mr.child(kMalzonek));
    EmptyBlock(mr, kMalzonek);
    AXMLPodatnika = Text(tr);
    AXMLMalzonka = Text(mr);
    return true;
}

bool ZamianaOsobNaRozliczeniu(const QString& XML, QString& AXML, bool (*Joint)(const QString& Symbol)) {
    AXML.clear();
    pugi::xml_document doc;
    if (!Parse(XML, doc)) return false;
    pugi::xml_node root = doc.child("ROZLICZENIE");
    if (!root) return false;
    const int kind = Kind(root);
    if (kind == 4) {
        ForEachFormul(root.child("ROZLICZENIEDATA"), [](pugi::xml_node f) {
            // The mark is read once and flipped in one visit. Two SetKogo calls would not do: "0"
            // to "1" and then "1" to "0" would leave every form at "0".
            const QString k = XmlAttr(f, "KOGO").trimmed();
            if (k == QLatin1String("0"))
                f.attribute("KOGO").set_value("1");
            else if (k == QLatin1String("1"))
                f.attribute("KOGO").set_value("0");
        });
        SwapBlockNames(root);
        AXML = Text(root);
        return true;
    }
    if (kind != 3) return false;
    bool processed = false;
    ForEachFormul(root.child("ROZLICZENIEDATA"), [&](pugi::xml_node f) {
        const QString name = XmlAttr(f, "NAME");
        // With no Joint test given, only the "ORZU_" forms count as joint. Annexes are visited too
        // and judged by their own name.
        if ((Joint && Joint(name)) || name.startsWith(QLatin1String("ORZU_"))) {
            SwapFormAnalytics(f);
        } else {
            // A form without KOGO stays without it, since setting a missing attribute does nothing
            // in pugixml.
            f.attribute("KOGO").set_value(XmlAttr(f, "KOGO").trimmed() == QLatin1String("0") ? "1" : "0");
        }
        processed = true;
    });
    if (!processed) return false;
    SwapBlockNames(root);
    AXML = Text(root);
    return true;
}

bool ZamianaOsobNaRozliczeniu(const QString& XML, QString& AXML, TXMLRozliczenie* Structure) {
    AXML.clear();
    pugi::xml_document doc;
    if (!Parse(XML, doc)) return false;
    pugi::xml_node root = doc.child("ROZLICZENIE");
    if (!root) return false;
    // Kind 4 needs no structure, and kind 3 without one falls back on form names; the overload
    // above parses the text anew.
    if (Kind(root) != 3 || !Structure) return ZamianaOsobNaRozliczeniu(XML, AXML);
    // An unknown symbol throws from here, perhaps after some forms were changed; that touches only
    // the local document, and AXML stays empty.
    if (!SwapJointByStructure(root.child("ROZLICZENIEDATA"), Structure, false)) return false;
    SwapBlockNames(root);
    AXML = Text(root);
    return true;
}
