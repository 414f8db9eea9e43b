/*
 * Carries a settlement of an earlier year over into one of the current tax year. The source XML is
 * first rewritten in its tree, where box paths and some form names get their current names, and
 * only then loaded into a given settlement or a new one. The same rewritten tree is then searched
 * for amounts that pass to later years; some are filled in, others become reminders in the message
 * for the user. Whether the source is from the year just before decides which boxes are renamed,
 * which lists are summed and which reminders appear. Children on PIT/O annexes of sources up to
 * 2021 are moved to the first slots at the end.
 */
#include "calc/framework/text_values.h"
#include "settlement/import_manager_2022.h"

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/rozliczenie_2022.h"
#include "settlement/rules_2022.h"
#include "settlement/settlement_xml.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "base/xml_attr.h"

#include <pugixml.hpp>

#include <QDate>

#include <functional>
#include <sstream>
#include <utility>

namespace carry_over {

// Old path and new path, applied for a source of any year. The housing rows produce paths that
// cHousingExpEarlier and cHousingRelEarlier search for, so a change to one table needs the same
// change in the other.
const char* const cGroup1[][2] = {
    {"PITTP.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst",
     "GlowWStosDoPITTP.PITTPNew.DaneIdentOsFiz.IdPESELLubNIP.Tekst"},
    {"PITTP.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst",
     "GlowWStosDoPITTP.PITTPNew.DaneIdentOsFiz.Nazwisko.Tekst"},
    {"PITTP.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst",
     "GlowWStosDoPITTP.PITTPNew.DaneIdentOsFiz.Imie.Tekst"},
    {"PITTP.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data",
     "GlowWStosDoPITTP.PITTPNew.DaneIdentOsFiz.DataUrodzenia.Data"},
    {"PITTP.PITTP_KodPodstawDzialalnWgPKD1.Tekst",
     "GlowWStosDoPITTP.PITTPNew.PITTPNew_KodPodstawDzialalnWgPKD1.Tekst"},
    {"PITTP.PITTP_KodPodstawDzialalnWgPKD2.Tekst",
     "GlowWStosDoPITTP.PITTPNew.PITTPNew_KodPodstawDzialalnWgPKD2.Tekst"},
    {"PIT36.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
     "PIT36.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
     "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"},
    {"PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
     "PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
     "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota"},
    {"PIT28.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota",
     "PIT28.PIT28_OdliczMieszkOdPrzychPoLimicie.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"},
    {"PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
     "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
     "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
    {"PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
     "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
     "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota"},
    {"PIT28.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota",
     "PIT28.PIT28_OdliczMieszkOdPodPoLimicie.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota"},
};
// Used only for the year just before: what was left for later years becomes what was not deducted
// in earlier years. The order of the rows matters for rPIT28 and rPIT28S. The old opening amount
// is sent to "delete" first, then the closing amount takes over its path. In the reverse order the
// closing amount would be renamed and then sent to "delete" as well.
const char* const cGroup4[][2] = {
    {"rPIT36L.PIT36L.PIT36L_WartWierzytZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36L.PIT36L.PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36L_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatWierzyt.Kwota"},
    {"rPIT36L.PIT36L.PIT36L_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36L.PIT36L.PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36L_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatZobow.Kwota"},
    {"rPIT36LS.PIT36L.PIT36L_WartWierzytZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36LS.PIT36L.PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36L_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatWierzyt.Kwota"},
    {"rPIT36LS.PIT36L.PIT36L_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36LS.PIT36L.PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36L_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatZobow.Kwota"},
    {"rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_WartWierzytZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatWierzyt.Kwota"},
    {"rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatZobow.Kwota"},
    {"rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_WartWierzytZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatWierzyt.Kwota"},
    {"rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatZobow.Kwota"},
    {"rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_WartWierzytZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatWierzyt.Kwota"},
    {"rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
     "rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatZobow.Kwota"},
    {"rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota",
     "rPIT36S.PIT36.PIT36PIT37.Podatnik.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodat.Kwota"},
    {"PITIP.PITIP_WartWierzytZmnPodstOpodKolejnLatPod.Kwota",
     "PITIP.PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat.PITIP_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodatWierzyt.Kwota"},
    {"PITIP.PITIP_WartZobowZmnPodstOpodKolejnLatPod.Kwota",
     "PITIP.PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat.PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodatZobow."
     "Kwota"},
    {"PITIP.PITIP_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota",
     "PITIP.PITIP_NieodlWPoprzedLatZmniejszPodstOblPodat.PITIP_ppNieodlWPoprzedLatZmniejszPodstOblPodat."
     "Kwota"},
    {"rPIT28.PIT28.PIT28_WartNieodlWPoprzedLatZmniejszPrzych.PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych."
     "Kwota",
     "delete"},
    {"rPIT28.PIT28.PIT28_WartNierozliczZmniejszPrzychNaKolejnLata.Kwota",
     "rPIT28.PIT28.PIT28_WartNieodlWPoprzedLatZmniejszPrzych.PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych."
     "Kwota"},
    {"rPIT28S.PIT28.PIT28_WartNieodlWPoprzedLatZmniejszPrzych.PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych."
     "Kwota",
     "delete"},
    {"rPIT28S.PIT28.PIT28_WartNierozliczZmniejszPrzychNaKolejnLata.Kwota",
     "rPIT28S.PIT28.PIT28_WartNieodlWPoprzedLatZmniejszPrzych.PIT28_ppWartNieodlWPoprzedLatZmniejszPrzych."
     "Kwota"},
    {"rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota",
     "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodat.Kwota"},
    {"rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota",
     "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodat.Kwota"},
    {"rPIT36L.PIT36L.PIT36L_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota",
     "rPIT36L.PIT36L.PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36L_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodat.Kwota"},
    {"rPIT36LS.PIT36L.PIT36L_ZmniejszPodstOblPodatDoOdliczWKolejnLat.Kwota",
     "rPIT36LS.PIT36L.PIT36L_NieodlWPoprzedLatZmniejszPodstOblPodat.PIT36L_"
     "ppNieodlWPoprzedLatZmniejszPodstOblPodat.Kwota"},
};

// Old path = new text, set by name: a name already present keeps its place and takes the new text.
class TRenameList {
public:
    // Changing a line in place matters because Apply depends on the order; moving it to the end
    // would change which later lines act on its result.
    void Set(const QString& Old, const QString& New) {
        for (auto& l : FLines)
            if (l.first.compare(Old, Qt::CaseInsensitive) == 0) {
                l.second = New;
                return;
            }
        FLines.emplace_back(Old, New);
    }
    // Every line in list order, each on what the earlier ones made.
    QString Apply(QString Analytic) const {
        // The search does not stop at the first match. With the lines A = B and B = C the path A
        // ends as C, but with B = C before A = B it ends as B.
        for (const auto& l : FLines)
            if (Analytic.compare(l.first, Qt::CaseInsensitive) == 0) Analytic = l.second;
        return Analytic;
    }

private:
    std::vector<std::pair<QString, QString>> FLines;
};

// Visits the tree depth first in document order and goes below FIELD elements too. The callback
// may change attributes but must not remove the node it gets, since the walk goes on from that
// node. A null node has no children, so nothing happens.
void ForEachField(pugi::xml_node Node, const std::function<void(pugi::xml_node)>& F) {
    for (pugi::xml_node c : Node.children()) {
        if (std::string(c.name()) == "FIELD") F(c);
        ForEachField(c, F);
    }
}

// The same walk for forms and their collections, the elements whose NAME is rewritten for the S
// variant.
void ForEachNamed(pugi::xml_node Node, const std::function<void(pugi::xml_node)>& F) {
    for (pugi::xml_node c : Node.children()) {
        const std::string n = c.name();
        if (n == "FORMUL" || n == "FORMULCOLLECTION") F(c);
        ForEachNamed(c, F);
    }
}

// The value of the first box of the path in the document; empty when there is none.
QString FirstFieldValue(pugi::xml_node Root, const QString& Analytic) {
    QString value;
    bool found = false;
    // The walk cannot be stopped, so the flag keeps the first match. A first box with an empty
    // value still wins over a later filled one, and a caller cannot tell it from a missing box.
    ForEachField(Root, [&](pugi::xml_node f) {
        if (!found && XmlAttr(f, "ANALYTIC").compare(Analytic, Qt::CaseInsensitive) == 0) {
            found = true;
            value = XmlAttr(f, "VALUE");
        }
    });
    return value;
}

// The text is written as UTF-8 because fromStdString reads UTF-8. ImportPrieviousYear both loads
// this text and searches it literally for a collection name.
QString DocText(const pugi::xml_document& Doc) {
    std::ostringstream out;
    Doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

QString Amount(const TCurrencyRecord& r) {
    return CurrToStrF(r.Value, ffNumber, 2, CalcFormatSettings());
}

// Empty, zero and negative amounts all count as nothing to remind of.
bool Positive(const TCurrencyRecord& r) {
    return !r.Empty() && r.Value > Currency();
}

// Any number other than 1 gives the taxpayer. The words are in the genitive, to fit after a form
// name in the reminders.
QString KogoWord(int Kogo) {
    return Kogo == 1 ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
}

// Works on its own copy of the text; the tag may be written in any letter case.
QString ReplaceYearTag(QString Text, int Year) {
    return Text.replace(QStringLiteral("<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok>"),
                        QString::number(Year), Qt::CaseInsensitive);
}

// The element of an instance in the source document; null when the source lacks it.
pugi::xml_node SourceElement(pugi::xml_node Data, TPITFormul* Formul) {
    // An annex is searched for inside its owner's element, so the function first finds the owner
    // by calling itself and then goes down into SUBFORMULS. If any level is missing, the result is
    // a null node.
    pugi::xml_node place = Data;
    if (TPITFormul* owner = Formul->OwnerFormul()) {
        const pugi::xml_node o = SourceElement(Data, owner);
        if (!o) return {};
        place = o.child("SUBFORMULS");
        if (!place) return {};
    }
    const QString symbol = Formul->FormulName().Symbol.toUpper();
    // The stem is the symbol up to and including its first underscore, so P36_X gives P36_.
    // Without an underscore indexOf returns -1, the length becomes 0 and the stem is empty.
    const QString stem = symbol.left(symbol.indexOf(QLatin1Char('_')) + 1);
    pugi::xml_node collection;
    // The full name is tried first over all collections, so a collection with a different ending
    // is taken only when no exact one exists.
    for (pugi::xml_node c : place.children("FORMULCOLLECTION"))
        if (XmlAttr(c, "NAME").toUpper() == symbol) {
            collection = c;
            break;
        }
    if (!collection && !stem.isEmpty())
        for (pugi::xml_node c : place.children("FORMULCOLLECTION")) {
            const QString n = XmlAttr(c, "NAME").toUpper();
            // Matches a form whose name differs only after the underscore. A collection without an
            // underscore gives an empty text here and cannot match, since the stem is not empty at
            // this point.
            if (n.left(n.indexOf(QLatin1Char('_')) + 1) == stem) {
                collection = c;
                break;
            }
        }
    // A null collection has no children, so the loop is skipped. The first form of the same person
    // is taken: two instances of one form for one person would both lead to this element.
    for (pugi::xml_node f : collection.children("FORMUL"))
        if (XmlAttr(f, "KOGO").trimmed() == QString::number(int(Formul->Kogo()))) return f;
    return {};
}

// A missing form, a missing box and an unreadable amount all return the same default record, so
// the caller needs no separate checks.
TCurrencyRecord SourceAmount(pugi::xml_node Data, TPITFormul* Formul, const QString& Analytic) {
    TCurrencyRecord r;
    const pugi::xml_node e = SourceElement(Data, Formul);
    // Looks only at the form's own boxes, not at those of its annexes, unlike ForEachField.
    for (pugi::xml_node f : e.child("FORMULDATA").children("FIELD"))
        if (XmlAttr(f, "ANALYTIC").toUpper() == Analytic.toUpper()) {
            Currency v;
            if (TryReadPlainAmountText(XmlAttr(f, "VALUE"), v)) r = TCurrencyRecord::Create(v, false);
            break;
        }
    return r;
}

// Puts a blank line between messages but none before the first, so an untouched text stays empty.
void Append(QString& Msg, const QString& Text) {
    if (!Msg.isEmpty()) Msg += QStringLiteral("\r\n\r\n");
    Msg += Text;
}

// The forms of the source, by the names of their collections, once each and in order.
QStringList SourceFormNames(pugi::xml_node Data) {
    // A collection without a FORMUL element is left out, so an empty collection does not count as
    // a form of the source.
    QStringList out;
    for (pugi::xml_node c : Data.children("FORMULCOLLECTION"))
        if (c.child("FORMUL")) {
            const QString name = XmlAttr(c, "NAME").trimmed();
            if (!out.contains(name)) out << name;
        }
    return out;
}

// A source with forms of which the year keeps none gives an empty settlement: the report says so.
void AppendNothingCarried(QString& Msg, const QStringList& Forms, int ImportingYear, int TaxYear) {
    // A year of zero or less is left out of the sentence; the import passes -1 when the source's
    // year could not be read.
    Append(Msg, QStringLiteral("Z importowanego rozliczenia%1 nie przeniesiono żadnego formularza: jego "
                               "formularzy (%2) nie można przenieść do rozliczenia za %3 r.")
                    .arg(ImportingYear > 0 ? QStringLiteral(" za %1 r.").arg(ImportingYear) : QString(),
                         Forms.join(QStringLiteral(", ")), QString::number(TaxYear)));
}

// The 38 boxes of one child of a PIT/O annex.
QStringList ChildBoxes(int Slot) {
    // Gives 4 identity boxes, then 15 per person (whole year, month 1, the month choice, months 2
    // to 12, the number of months), then 2 amounts per person: 4 + 30 + 4 = 38. MoveChild pairs
    // two such lists by index, so the order must not depend on the slot.
    const QString child = QStringLiteral("PITO_DaneIdentyfikacyjneDziecka[%1].").arg(Slot);
    QStringList out;
    for (const char* leaf : {"PITO_PESELDziecka.Tekst", "PITO_ImieDziecka.Tekst",
                             "PITO_NazwiskoDziecka.Tekst", "PITO_DataUrDziecka.Data"})
        out << QStringLiteral("PITO.") + child + QLatin1String(leaf);
    for (const char* who : {"Podatnik", "Malzonek"}) {
        const QString stem =
            QStringLiteral("PITO.%1.%2PITO_OdliczeniePITOsobaFizyczna.").arg(QLatin1String(who), child);
        out << stem + QStringLiteral("PITO_OdliczenieCalyRok.Logiczny")
            << stem + QStringLiteral("PITO_OdliczenieMiesiac.1.Logiczny")
            << stem + QStringLiteral("PITO_OdliczenieMiesiac.Wyliczeniowy");
        for (int m = 2; m <= 12; ++m)
            out << stem + QStringLiteral("PITO_OdliczenieMiesiac.%1.Logiczny").arg(m);
        out << stem + QStringLiteral("PITO_LiczbaMiesiecyUlgaNaDzieci.Liczba");
    }
    // A second loop keeps the amounts of both persons behind all month boxes, and MoveChild writes
    // the boxes in this order.
    for (const char* who : {"Podatnik", "Malzonek"}) {
        const QString stem =
            QStringLiteral("PITO.%1.%2PITO_OdliczeniePITOsobaFizyczna.").arg(QLatin1String(who), child);
        out << stem + QStringLiteral("PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.PITO_"
                                     "ppPrzyslugOdliczenieZTytUlgiNaDzieci.Kwota")
            << stem + QStringLiteral("PITO_PrzyslugOdliczenieZTytUlgiNaDzieci.Kwota");
    }
    return out;
}

// A slot counts as taken as soon as one of its boxes is filled, even if the child has no name. A
// box that the form does not have counts as empty.
bool SlotEmpty(IDataTransferForm* Form, int Slot) {
    for (const QString& a : ChildBoxes(Slot)) {
        auto i = Form->FindItemByAnalytic(a);
        if (i && !i->GetIsEmpty()) return false;
    }
    return true;
}

void MoveChild(IDataTransferForm* From, int FromSlot, IDataTransferForm* To, int ToSlot) {
    // Both lists come from the same function, so index i means the same box in both slots.
    const QStringList src = ChildBoxes(FromSlot), dst = ChildBoxes(ToSlot);
    for (qsizetype i = 0; i < src.size(); ++i) {
        auto s = From->FindItemByAnalytic(src[i]);
        auto d = To->FindItemByAnalytic(dst[i]);
        // A box missing on either side is skipped, and an empty source box leaves the target
        // untouched.
        if (!s || !d || s->GetIsEmpty()) continue;
        // The type of the target box decides how the value is read from the source and written.
        switch (d->DataType()) {
        case dtt_Text:
            d->SetAsString(s->GetAsString());
            break;
        case dtt_Currency:
            d->SetAsCurr(s->GetAsCurr());
            break;
        case dtt_DateTime:
            d->SetAsDate(s->GetAsDate());
            break;
        case dtt_Bool:
            d->SetAsBool(s->GetAsBool());
            break;
        default:
            break;
        }
        d->SetNote(s->GetNote());
        // Emptying the source box is what frees the slot, so that PackPITOChildren can move a
        // later child into it.
        s->SetIsEmpty(true);
        s->SetNote(QString());
    }
}

// The listed children of the PIT/O annexes of each form stand in the first slots, in their order.
void PackPITOChildren(TRozliczenie* Rozliczenie) {
    TFormulCollections& top = Rozliczenie->FormulCollections();
    for (int c = 0; c < top.Count(); ++c) {
        TFormulCollection* col = top.Items(c);
        for (int i = 0; i < col->Count(); ++i) {
            TPITFormul* owner = col->Get(i);
            // Annexes hang below a form, so a form without collections of its own has no PIT/O to
            // pack.
            if (!owner || !owner->HasFormulCollections()) continue;
            TFormulCollection* pito =
                owner->FormulCollections().GetCollectionBySymbol(cFormulSymbols()[PITO].Symbol);
            if (!pito || pito->Count() == 0) continue;
            // Joins the slots of all PIT/O annexes of one form into a single row, eight for each
            // annex. A child can thus move from a second annex into a free slot of the first, but
            // never to the annex of another form.
            std::vector<std::pair<IDataTransferForm*, int>> positions;
            for (int k = 0; k < pito->Count(); ++k)
                if (TPITFormul* f = pito->Get(k); f && f->DataTransferForm())
                    for (int slot = 1; slot <= 8; ++slot)
                        positions.emplace_back(f->DataTransferForm(), slot);
            // Each filled slot moves to the first empty one before it, which keeps the children in
            // order. With children in slots 1, 3 and 4, slot 3 goes to 2, and then 4 goes to 3,
            // which has just become free.
            for (size_t p = 0; p < positions.size(); ++p) {
                if (SlotEmpty(positions[p].first, positions[p].second)) continue;
                for (size_t e = 0; e < p; ++e)
                    if (SlotEmpty(positions[e].first, positions[e].second)) {
                        MoveChild(positions[p].first, positions[p].second, positions[e].first,
                                  positions[e].second);
                        // Without this the inner loop would go on with a slot that has just been
                        // emptied.
                        break;
                    }
            }
        }
    }
}

// The housing amounts of the previous year's forms, summed over the whole source document: those from the
// year just before, or the wider lists of an earlier year.
const char* const cHousingExpDirect[] = {
    "PIT37.PIT36PIT37.Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
    "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "rPIT36.PIT36.PIT36PIT37.Podatnik.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
    "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "rPIT36.PIT36.PIT36PIT37.Malzonek.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
    "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "rPIT28.PIT28.PIT28_OdliczMieszkOdPrzychPoLimicie.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"};
// The relief from tax, counterpart of the expenses deducted from income. Here the PIT-36 path has
// no person part, unlike the expenses list, so one row is enough.
const char* const cHousingRelDirect[] = {
    "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
    "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
    "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
    "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
    "rPIT28.PIT28.PIT28_OdliczMieszkOdPodPoLimicie.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota"};
// Paths for a source that is not from the year just before. They include the forms of the path
// with and without the "r" prefix, and the ones that cGroup1 produces, so the list must be
// searched after the renaming.
const char* const cHousingExpEarlier[] = {
    "PIT37.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
    "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "PIT36.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
    "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu.PIT36PIT37_"
    "WydatkiMieszkDoOdliczeniaWLatachNastepnych.Kwota",
    "PIT28.PIT28_OdliczMieszkOdPrzychPoLimicie.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota",
    "rPIT28.PIT28.PIT28_OdliczMieszkOdPrzychPoLimicie.PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast.Kwota"};
// The relief from tax for the same older sources. A box has one path at a time, so listing both
// spellings does not count it twice.
const char* const cHousingRelEarlier[] = {
    "PIT37.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
    "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
    "PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
    "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
    "rPIT36.PIT36.PIT36PIT37.PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat.PIT36PIT37_"
    "UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych.Kwota",
    "PIT28.PIT28_OdliczMieszkOdPodPoLimicie.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota",
    "rPIT28.PIT28.PIT28_OdliczMieszkOdPodPoLimicie.PIT28_UlgiMieszkDoOdliczOdPodWLatachNast.Kwota"};

// The PIT/D box for housing expenses. AppendHousingReminders also puts this path in braces to find
// the placeholder in its text, so the two must agree letter for letter.
const QString cPITDExpPath = QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota");
// The PIT/D box for housing relief from tax, used as a placeholder in the same way.
const QString cPITDRelPath = QStringLiteral("PITD.PITD_KwotaOdliczBezPokryciaWLatachUbieglych.Kwota");

// The positive amounts of the listed boxes anywhere in the document, added up.
TCurrencyRecord SumOfBoxes(pugi::xml_node Root, const char* const* Paths, size_t Count) {
    // Adds up each matching box, so amounts from several forms or from both spouses come together.
    // Negative and unreadable values are left out instead of lowering the sum: boxes of 100, -30
    // and 50 give 150.
    TCurrencyRecord sum;
    for (size_t i = 0; i < Count; ++i) {
        // Both sides are put in upper case, since paths are compared without regard to letter case
        // throughout the import.
        const QString path = QString::fromLatin1(Paths[i]).toUpper();
        ForEachField(Root, [&](pugi::xml_node f) {
            if (XmlAttr(f, "ANALYTIC").toUpper() != path) return;
            Currency v;
            if (TryReadPlainAmountText(XmlAttr(f, "VALUE"), v) && v > Currency())
                sum.Add(TCurrencyRecord::Create(v, false));
        });
    }
    return sum;
}

// The forms whose amounts for later years are read from their own element in the source.
enum TCarriedForm { cfNone, cfPIT38, cfPITIP, cfPIT36, cfPIT36L, cfPIT36LS };

// Tells the form by its class, not by its name. A null pointer or any other form gives cfNone,
// which no row of cCarriedAmounts has, so such a form reads nothing.
TCarriedForm CarriedForm(TPITFormul* F) {
    if (dynamic_cast<uRozliczenie::TPIT38*>(F)) return cfPIT38;
    if (dynamic_cast<uRozliczenie::TPITIP*>(F)) return cfPITIP;
    if (dynamic_cast<TPIT36N_2022*>(F)) return cfPIT36;
    if (dynamic_cast<TPIT36LN_2022*>(F)) return cfPIT36L;
    if (dynamic_cast<TPIT36LS_2022*>(F)) return cfPIT36LS;
    return cfNone;
}

// Chooses the sentence in CarriedReminder. The rtLoss text is put together from the form name, the
// person and the trade, so one value serves several rows.
enum TReminderText { rtPIT38, rtPITIP, rtLoss };
// The trades a loss on receivables and liabilities comes from, as the loss reminders name them.
const char* const cTrades[] = {
    "transakcji handlowych zawartych w ramach pozarolniczej działalności gospodarczej), którą należy "
    "uwzględnić na ",
    "transakcji handlowych zawartych w ramach działów specjalnych produkcji rolnej), którą należy uwzględnić "
    "na ",
    "transakcji handlowych zawartych w ramach sprzedaży przetworzonych produktów roślinnych i zwierzęcych), "
    "którą należy uwzględnić na "};

// An amount of the previous year that goes on to later years and is not imported: the user is reminded of
// it. The reminders come group by group, within a group person by person, in the order of the rows.
struct TCarriedAmount {
    // Sets the order of the reminders. AppendCarriedReminders takes the group of the last row as
    // the highest, so groups must not fall further down the table.
    int Group;
    // A row is read only for forms of this kind.
    TCarriedForm Form;
    // Only rows of cfPIT36 may contain %1, because only for them is the person filled in.
    const char* Path; // %1: the person's part of a PIT-36
    TReminderText Text;
    // Must be set for rtLoss rows; the other texts name their form themselves and ignore it.
    const char* FormName = nullptr; // of a loss: the return it goes on
    // When false the person is left out of the loss sentence, as for PIT-36LS.
    bool NamesPerson = true;
    // Index into cTrades, so it must be 0, 1 or 2.
    int Trade = 0;
};
// The index of a row is also its index in TCarriedFound::Amounts. A new row needs no other change
// as long as its group is not higher than that of the last row.
const TCarriedAmount cCarriedAmounts[] = {
    {0, cfPIT38, "PIT38.PIT38_KosztNiepotrWRokPodatWalutWirtual.Kwota", rtPIT38},
    {1, cfPITIP, "PITIP.PITIP_StrataPoZmniejszDoOdliczWKolejnLat.Kwota", rtPITIP},
    {2, cfPIT36L, "rPIT36L.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota", rtLoss, "PIT-36L"},
    {2, cfPIT36L, "rPIT36L.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota", rtLoss, "PIT-36L",
     true, 1},
    {2, cfPIT36LS, "rPIT36LS.PIT36L.PIT36L_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota", rtLoss, "PIT-36LS",
     false},
    {3, cfPIT36, "rPIT36.PIT36.PIT36PIT37.%1.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDG.Kwota", rtLoss,
     "PIT-36"},
    {3, cfPIT36, "rPIT36.PIT36.PIT36PIT37.%1.PIT36_StrataPoZmniejszDoOdliczWKolejnLatDSPR.Kwota", rtLoss,
     "PIT-36", true, 1},
    {3, cfPIT36, "rPIT36.PIT36.PIT36PIT37.%1.PIT36_StrataPoZmniejszDoOdliczWKolejnLatSPRZ.Kwota", rtLoss,
     "PIT-36", true, 2},
};
constexpr size_t cCarriedCount = std::size(cCarriedAmounts);

// What the carrying over found in the source for its reminders.
struct TCarriedFound {
    // Sums over the whole source, not split by person, because PIT/D takes them as one amount
    // each.
    TCurrencyRecord HousingExp, HousingRel;
    // The second index is 0 for the taxpayer and 1 for the spouse, as in KogoWord. Entries that
    // are not read keep their default value and give no reminder.
    TCurrencyRecord Amounts[cCarriedCount][2]; // by row of cCarriedAmounts and person
};

// Each form's carried amounts from its element in the source; a joint PIT-36 holds both persons' parts.
void ReadCarriedAmounts(const std::vector<TPITFormul*>& Forms, pugi::xml_node Data, bool Joint,
                        TCarriedFound& Found) {
    for (TPITFormul* f : Forms) {
        const TCarriedForm form = CarriedForm(f);
        // Used directly as an array index, so the person of a form must be 0 or 1.
        const int k = int(f->Kogo());
        for (size_t row = 0; row < cCarriedCount; ++row) {
            const TCarriedAmount& c = cCarriedAmounts[row];
            if (c.Form != form) continue;
            const QString path = QString::fromLatin1(c.Path);
            // Outside PIT-36 the form belongs to one person and its path has no person part. The
            // amount is assigned, not added, so of several such forms of one person the last one
            // read counts.
            if (form != cfPIT36) {
                Found.Amounts[row][k] = SourceAmount(Data, f, path);
            } else if (Joint) {
                // One joint form fills both entries, whatever person the form itself is marked
                // with.
                Found.Amounts[row][0] = SourceAmount(Data, f, path.arg(QStringLiteral("Podatnik")));
                Found.Amounts[row][1] = SourceAmount(Data, f, path.arg(QStringLiteral("Malzonek")));
            } else {
                // On a separate PIT-36 the filer always stands in the "Podatnik" part, also when
                // the filer is the spouse. Only the entry it is stored in follows the person of
                // the form.
                Found.Amounts[row][k] = SourceAmount(Data, f, path.arg(QStringLiteral("Podatnik")));
            }
        }
    }
}

// A settlement of identification forms only carries no tax office and no address.
void ClearOfficesOfIdentificationOnly(TRozliczenie* Target, const std::vector<TPITFormul*>& Forms) {
    // Starts true and only a main form of another kind turns it false, so a settlement without any
    // main form is cleared too.
    bool onlyInfo = true;
    // Annexes have an owner and are skipped; only main forms decide.
    for (TPITFormul* f : Forms)
        if (!f->OwnerFormul())
            onlyInfo = onlyInfo &&
                       (dynamic_cast<uRozliczenie::TPIT16A*>(f) || dynamic_cast<uRozliczenie::TZAP3*>(f));
    if (onlyInfo)
        if (auto* r2022 = dynamic_cast<TRozliczenie_2022*>(Target)) {
            // Both persons are cleared, whichever of them the forms belong to.
            r2022->ClearOsobaUrzadIAdres(kogo_podatnika);
            r2022->ClearOsobaUrzadIAdres(kogo_malzonka);
        }
}

// Builds the sentence for one row and one person; the caller has already checked that the amount
// is positive.
QString CarriedReminder(const TCarriedAmount& Row, int Kogo, const TCurrencyRecord& Value, int TaxYear) {
    const QString who = KogoWord(Kogo), amount = Amount(Value);
    switch (Row.Text) {
    case rtPIT38: {
        // The source year is written as the tax year less one. That holds because these reminders
        // are made only for a source from the year just before.
        const QString y = QString::number(TaxYear - 1);
        return QStringLiteral("Na PIT-38 ") + who + QStringLiteral(" za ") + y +
               QStringLiteral(
                   " r. wykazano kwotę kosztów uzyskania przychodów, które nie zostały potrącone w ") +
               y + QStringLiteral(" r. (łącznie ") + amount +
               QStringLiteral(
                   " zł) - program nie może zaimportować tej kwoty, bo należy przenieść ją na PIT-38 ") +
               who + QStringLiteral(" lub/i odpowiedni PIT/ZG ") + who +
               QStringLiteral(" (całość lub proporcjonalnie). Samodzielnie uwzględnij tę kwotę.");
    }
    case rtPITIP:
        return QStringLiteral("Pamiętaj o rozliczeniu na załączniku PIT/IP ") + who +
               QStringLiteral(" kwoty ") + amount +
               QStringLiteral(
                   " zł - wystąpiła kwota przechodnia na kolejne lata (\"Strata po zmniejszeniu - do "
                   "odliczenia w kolejnych latach\"), którą należy uwzględnić na PIT/IP załączonym do "
                   "PIT-36 / PIT-36L / PIT-36S / PIT-36LS.");
    // Leaves the switch for the loss sentence below, which is the only one that uses FormName,
    // NamesPerson and Trade.
    case rtLoss:
        break;
    }
    const QString form = QString::fromLatin1(Row.FormName);
    // The form name appears twice: after "zeznaniu" and at the very end, which is why each text in
    // cTrades ends with "na ".
    return QStringLiteral("Pamiętaj o rozliczeniu na zeznaniu ") + form +
           (Row.NamesPerson ? u' ' + who : QString()) + QStringLiteral(" kwoty ") + amount +
           QStringLiteral(
               " zł - wystąpiła kwota przechodnia na kolejne lata (\"Strata po zmniejszeniach - do "
               "odliczenia w kolejnych latach\" dot. wierzytelności i zobowiązań wynikających z ") +
           QString::fromUtf8(cTrades[Row.Trade]) + form + u'.';
}

void AppendCarriedReminders(QString& Msg, const TCarriedFound& Found, int TaxYear) {
    // The group is the outer loop and the person the middle one. A joint PIT-36 thus gives all
    // losses of the taxpayer first and then those of the spouse, not row by row in turn. Each row
    // is looked at for each group, which is cheap for so small a table.
    for (int group = 0; group <= cCarriedAmounts[cCarriedCount - 1].Group; ++group)
        for (int k = 0; k < 2; ++k)
            for (size_t row = 0; row < cCarriedCount; ++row)
                if (cCarriedAmounts[row].Group == group && Positive(Found.Amounts[row][k]))
                    Append(Msg, CarriedReminder(cCarriedAmounts[row], k, Found.Amounts[row][k], TaxYear));
}

// The housing amounts of the source go on a PIT/D: a reminder to attach one, or, when the source's PIT/D
// cannot be filled because the settlement being filled has none, a text per amount.
void AppendHousingReminders(QString& Msg, const TCarriedFound& Found, bool Direct, bool PITDInSource,
                            bool PITDMissing, const QString& ImportedYear, int TaxYear,
                            const std::function<QString(const QString&)>& Field) {
    // One positive amount is enough to go on; the combined text below then prints both.
    if (!Positive(Found.HousingExp) && !Positive(Found.HousingRel)) return;
    // Without a PIT/D in the source the user is told to attach one. This applies to older sources
    // too, with a wording that allows for the amounts having been used since.
    if (!PITDInSource) {
        QString t =
            Direct
                ? QStringLiteral("Pamiętaj o załączeniu PIT/D do jednego z zeznań za "
                                 "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r. - wystąpiły "
                                 "kwoty przechodnie na kolejne lata, które należy uwzględnić na PIT/D w "
                                 "poz. {PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota} (___* zł) i/lub poz. "
                                 "{PITD.PITD_KwotaOdliczBezPokryciaWLatachUbieglych.Kwota} (___** zł).")
                : QStringLiteral("Na importowanym rozliczeniu w zeznaniu(-ach) wystąpiły kwoty przechodnie "
                                 "na kolejne lata, które uwzględnia się na PIT/D w kolejnych latach "
                                 "podatkowych - pamiętaj o załączeniu PIT/D do jednego z zeznań za "
                                 "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r., jeśli nie "
                                 "rozliczyłeś jeszcze tych kwot (od dochodu/przychodu ___* zł, od podatku "
                                 "___** zł).");
        t = ReplaceYearTag(t, TaxYear);
        // Only the text for the year just before has these placeholders; in the other one the two
        // calls find nothing.
        t.replace(QLatin1Char('{') + cPITDExpPath + QLatin1Char('}'), Field(cPITDExpPath));
        t.replace(QLatin1Char('{') + cPITDRelPath + QLatin1Char('}'), Field(cPITDRelPath));
        // The longer mark must be replaced first, because "___*" is also the beginning of "___**".
        // In the other order the relief would get the amount of the expenses, followed by a stray
        // asterisk.
        t.replace(QStringLiteral("___**"), Amount(Found.HousingRel));
        t.replace(QStringLiteral("___*"), Amount(Found.HousingExp));
        Append(Msg, t);
        return;
    }
    // Reached when the source has a PIT/D. A message is needed only if the source is from the year
    // just before and the settlement being filled has no PIT/D to take the amounts.
    if (!Direct || !PITDMissing) return;
    // Piece begins after the year and ends with an open bracket, which the text after the amount
    // closes. Both amounts share the rest of the sentence.
    auto text = [&](const QString& Piece, const TCurrencyRecord& Value, const QString& Path) {
        return ReplaceYearTag(
            QStringLiteral("Na PIT-36/PIT-37/PIT-28 za ") + ImportedYear + Piece + Amount(Value) +
                QStringLiteral(" zł) - program nie może zaimportować tej kwoty, bo w rozliczeniu za "
                               "<rok>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</rok> r. nie "
                               "utworzono PIT/D. Samodzielnie uwzględnij tę kwotę na PIT/D w poz. ") +
                Field(Path) +
                QStringLiteral(", jeśli nie została jeszcze uwzględniona, np. na PIT/D poza "
                               "programem."),
            TaxYear);
    };
    // Each amount is checked and reported on its own, so the message can hold one paragraph or
    // two.
    if (Positive(Found.HousingExp))
        Append(Msg, text(QStringLiteral(" r. wykazano kwotę(-y) wydatków mieszkaniowych do odliczenia od "
                                        "dochodu/przychodu w latach następnych (łącznie "),
                         Found.HousingExp, cPITDExpPath));
    if (Positive(Found.HousingRel))
        Append(Msg, text(QStringLiteral(" r. wykazano kwotę(-y) ulg mieszkaniowych do odliczenia od "
                                        "podatku/ryczałtu w latach następnych (łącznie "),
                         Found.HousingRel, cPITDRelPath));
}

} // namespace carry_over

using namespace carry_over;

// Collects all renames in one list and applies them in a single walk at the end. Only the NAME
// attributes of the S variant are changed before that. The caller must do this before it loads the
// text or reads amounts, since both use the new paths.
void TImportManager_2022::RewritePrieviousYear(pugi::xml_node Root, int Year) {
    ICalcModuleNG* m = RozliczenieCore() ? RozliczenieCore()->ActiveCalcModule() : nullptr;
    // Without a calculation module the source is treated as an older one. An unreadable year
    // arrives as -1, which also makes it an older source and passes the test for years before
    // 2019.
    const bool direct = m && m->RokPodatkowy() == Year + 1;
    TRenameList list;
    // Comes first, so that the lines added later can still act on what these produce.
    for (const auto& row : cGroup1)
        list.Set(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
    if (Year < 2019) {
        const QString from = QStringLiteral("PITCFC.PITCFC_ZagrSpolkaKontrolowana."),
                      to = QStringLiteral("PITCFC.PITCFC_ZagrJednKontrolowana.");
        // From the country down, the leaves are the same on both sides: there only the parent part
        // of the path changes.
        const char* const leaves[][2] = {
            {"PITCFC_NazwaZagrSpKontrolow.Tekst", "PITCFC_NazwaZagrJednKontrolow.Tekst"},
            {"PITCFC_KodKrajuWydaniaNrIdentZagrSpKontrolow.Tekst",
             "PITCFC_KodKrajuWydaniaNrIdentZagrJednKontrolow.Tekst"},
            {"PITCFC_NrIdentZagrSpKontrolow.Tekst", "PITCFC_NrIdentZagrJednKontrolow.Tekst"},
            {"Kraj.Tekst", "Kraj.Tekst"},
            {"Miejscowosc.Tekst", "Miejscowosc.Tekst"},
            {"KodPocztowy.Tekst", "KodPocztowy.Tekst"},
            {"Ulica.Tekst", "Ulica.Tekst"},
            {"NrDomu.Tekst", "NrDomu.Tekst"},
            {"NrLokalu.Tekst", "NrLokalu.Tekst"}};
        for (const auto& l : leaves)
            list.Set(from + QLatin1String(l[0]), to + QLatin1String(l[1]));
    }
    // An ordinary path text to the rename list: the FIELD element stays in the tree and only loses
    // its former path.
    const QString del = QStringLiteral("delete");
    // For the year just before, amounts left for later years become the opening amounts of the new
    // year. For any other source they would be out of date, so the other branch sends several of
    // them to "delete".
    if (direct) {
        list.Set(QStringLiteral("PITCFC.PITCFC_KwDoOdliczWNastep5Lat.Kwota"),
                 QStringLiteral(
                     "PITCFC.PITCFC_KwArt30fUst6NieodWLatPoprz.PITCFC_ppKwArt30fUst6NieodWLatPoprz.Kwota"));
        // Must stand before the line that renames the closing amount to this same path. Otherwise
        // that amount would go to "delete" too.
        list.Set(QStringLiteral("PITBR.PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk.Kwota"), del);
        list.Set(QStringLiteral("PITBR.PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst.Kwota"),
                 QStringLiteral("PITBR.PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczPodst.Kwota"));
        list.Set(QStringLiteral("PITBR.PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk.Kwota"),
                 QStringLiteral("PITBR.PITBR_KKNieodliczWPoprzLatArt26eUst8OdliczDodatk.Kwota"));
        for (const auto& row : cGroup4)
            list.Set(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
    } else {
        // Here the amounts left for later years are sent to "delete" instead of moving to an
        // opening box.
        list.Set(QStringLiteral("PITBR.PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczPodst.Kwota"), del);
        list.Set(QStringLiteral("PITBR.PITBR_KwKKDoOdliczWLatNastepArt26eUst8OdliczDodatk.Kwota"), del);
        list.Set(QStringLiteral("PITIP.PITIP_WartWierzytZmnPodstOpodKolejnLatPod.Kwota"), del);
        list.Set(QStringLiteral("PITIP.PITIP_WartZobowZmnPodstOpodKolejnLatPod.Kwota"), del);
    }
    // The S variant: the N variant struck out and the S variant kept, read before any renaming.
    const char* const sPairs[][2] = {
        {"PIT28.SkresleniePIT28.Logiczny", "PIT28.SkresleniePIT28S.Logiczny"},
        {"PIT36PIT37.SkresleniePIT36.Logiczny", "PIT36PIT37.SkresleniePIT36S.Logiczny"},
        {"PIT36.PIT36PIT37.SkresleniePIT36.Logiczny", "PIT36.PIT36PIT37.SkresleniePIT36S.Logiczny"},
        {"PIT36L.SkresleniePIT36L.Logiczny", "PIT36L.SkresleniePIT36LS.Logiczny"}};
    // Both boxes must be present with exactly these values: a missing box reads as an empty text,
    // which is not "0". The first pair that fits makes the whole document an S settlement.
    bool s = false;
    for (const auto& p : sPairs)
        if (FirstFieldValue(Root, QLatin1String(p[0])) == QLatin1String("-1") &&
            FirstFieldValue(Root, QLatin1String(p[1])) == QLatin1String("0")) {
            s = true;
            break;
        }
    // Adds a line from each path to the same path behind a prefix: PIT28.KRSOPP.Tekst becomes
    // rPIT28.PIT28.KRSOPP.Tekst. The list compares whole paths, so the result is not prefixed
    // again.
    auto prefixed = [&](const QString& Prefix, const QStringList& Paths) {
        for (const QString& p : Paths)
            list.Set(p, Prefix + p);
    };
    const QStringList opp = {QStringLiteral("KRSOPP.Tekst"), QStringLiteral("KRSOPP.NazwaOPP.Tekst"),
                             QStringLiteral("CelSzczegolowyOPP.Tekst"),
                             QStringLiteral("PrzekazanieOPPDanych.Logiczny")};
    // The parameter Root is a path text here and hides the XML node of the same name.
    auto withRoot = [](const QString& Root, const QStringList& Leaves) {
        QStringList out;
        for (const QString& l : Leaves)
            out << Root + l;
        return out;
    };
    // The PIT-36 rows below pick from this list by position: 0 is the identifier, 1 the tax
    // office, 2 to 4 the name and birth date. A new entry belongs at the end.
    const QStringList ident = {QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                               QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst"),
                               QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                               QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
                               QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data")};
    if (s) {
        // The underscore keeps the prefixes apart: P36L_ does not begin with P36_. No result
        // matches another entry either, so the order is free.
        const std::pair<const char*, const char*> prefixes[] = {
            {"P28_", "P28S_"}, {"P36L_", "P36LS_"}, {"P36_", "P36S_"}};
        for (const auto& prefix : prefixes) {
            const char* from = prefix.first;
            const char* to = prefix.second;
            // Changes the name of the collection and of its forms alike, so P36_X becomes P36S_X
            // in both. Only the beginning is replaced; the ending keeps its letters.
            ForEachNamed(Root, [from, to](pugi::xml_node n) {
                const QString name = XmlAttr(n, "NAME");
                if (name.startsWith(QLatin1String(from), Qt::CaseInsensitive))
                    XmlReplaceAttr(n, "NAME", QLatin1String(to) + name.mid(qsizetype(strlen(from))));
            });
        }
        // The S variant gets its own prefix and the signature of "ZarzadcySukcesyj"; address boxes
        // are not in these lists.
        prefixed(QStringLiteral("rPIT28S."),
                 withRoot(QStringLiteral("PIT28."), ident + opp) +
                     QStringList{QStringLiteral("PIT28.PIT28_ImieNazwPodpisZarzadcySukcesyj.Tekst")});
        prefixed(QStringLiteral("rPIT36LS."),
                 withRoot(QStringLiteral("PIT36L."), ident + opp) +
                     QStringList{QStringLiteral("PIT36L.PIT36L_ImieNazwPodpisZarzadcySukcesyj.Tekst")});
        // Written out by hand because the tax office stands directly below this part, while the
        // other identity boxes lie below "Podatnik".
        const QString p36 = QStringLiteral("PIT36.PIT36PIT37.");
        prefixed(
            QStringLiteral("rPIT36S."),
            QStringList{p36 + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst"),
                        p36 + QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst"),
                        p36 + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst"),
                        p36 + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.Imie.Tekst"),
                        p36 + QStringLiteral("Podatnik.DaneIdentyfikacyjneOsobyFizycznej.DataUr.Data")} +
                withRoot(p36, opp) +
                QStringList{p36 + QStringLiteral("PIT36_ImieNazwPodpisZarzadcySukcesyj.Tekst")});
    } else {
        // The post office has to stay last: PIT-36 below takes only the first nine entries and so
        // leaves it out.
        const QStringList address = {QStringLiteral("Kraj.Tekst"),        QStringLiteral("Wojewodztwo.Tekst"),
                                     QStringLiteral("Powiat.Tekst"),      QStringLiteral("Gmina.Tekst"),
                                     QStringLiteral("Ulica.Tekst"),       QStringLiteral("NrDomu.Tekst"),
                                     QStringLiteral("NrLokalu.Tekst"),    QStringLiteral("Miejscowosc.Tekst"),
                                     QStringLiteral("KodPocztowy.Tekst"), QStringLiteral("Poczta.Tekst")};
        // The boxes that strike out one of the two identifiers; they are prefixed for PIT-28 and
        // PIT-36 but not for PIT-36L.
        const QStringList strike = {
            QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny"),
            QStringLiteral("DaneIdentyfikacyjneOsobyFizycznej.SkresleniePESEL.Logiczny")};
        prefixed(QStringLiteral("rPIT28."),
                 withRoot(QStringLiteral("PIT28."), strike + ident) +
                     withRoot(QStringLiteral("PIT28.AdresOsobyFizycznej."), address) +
                     withRoot(QStringLiteral("PIT28."), opp) +
                     QStringList{QStringLiteral("PIT28.PIT28_ImieNazwiskoPelnomocnika.Tekst")});
        prefixed(QStringLiteral("rPIT36L."),
                 withRoot(QStringLiteral("PIT36L."), ident + opp) +
                     QStringList{QStringLiteral("PIT36L.PIT36L_ImieINazwiskoPelnomocnika.Tekst")});
        const QString p36 = QStringLiteral("PIT36.PIT36PIT37.");
        // Gathers the rows for both persons, each with an identity and an address part of its own.
        // The tax office, the OPP boxes and the name of the "Pelnomocnika" are shared and stand
        // without a person.
        QStringList rows;
        for (const char* who : {"Podatnik.", "Malzonek."})
            rows << withRoot(p36 + QLatin1String(who), strike + QStringList{ident[0]});
        rows << p36 + QStringLiteral("UrzadAdresowaniaZeznRocznPIT.Tekst");
        for (const char* who : {"Podatnik.", "Malzonek."})
            rows << withRoot(p36 + QLatin1String(who), QStringList{ident[2], ident[3], ident[4]})
                 << withRoot(p36 + QLatin1String(who) + QStringLiteral("AdresOsobyFizycznej."),
                             address.mid(0, 9));
        rows << withRoot(p36, opp) << p36 + QStringLiteral("PIT36PIT37_ImieNazwiskoPelnomocnika.Tekst");
        prefixed(QStringLiteral("rPIT36."), rows);
    }
    // Each box goes once through the complete list. The attribute is written only when the path
    // really changed, so boxes without a rename stay as they were.
    ForEachField(Root, [&](pugi::xml_node f) {
        const QString a = XmlAttr(f, "ANALYTIC");
        const QString b = list.Apply(a);
        if (b != a) XmlReplaceAttr(f, "ANALYTIC", b);
    });
}

// With CurrentRozliczenie given, that settlement is filled and the result is a null pointer.
// Without it a new settlement is made and handed to the caller. ExistingRozliczenie is only asked
// whether it has a PIT/D. Errors are passed on as exceptions after the import state has been
// reset.
std::unique_ptr<TRozliczenie> TImportManager_2022::ImportPrieviousYear(TRozliczenie* CurrentRozliczenie,
                                                                       const QString& pXML, QString& Msg,
                                                                       TRozliczenie* ExistingRozliczenie) {
    Msg.clear();
    // Read before anything is loaded, so it shows the state of the existing settlement before the
    // import.
    bool existingPITD = false;
    if (ExistingRozliczenie)
        for (TPITFormul* f : ExistingRozliczenie->AllPITFormulList())
            existingPITD = existingPITD || dynamic_cast<uRozliczenie::TPITD*>(f);
    bool ok = false;
    const int year = GetRokRozliczeniaFromXML(pXML).trimmed().toInt(&ok);
    // The value -1 stands for an unreadable year; it is not an error and the import goes on as for
    // an old source.
    const int importingYear = ok ? year : -1;
    ICalcModuleNG* m = RozliczenieCore() ? RozliczenieCore()->ActiveCalcModule() : nullptr;
    // Without a calculation module the tax year is taken as 2022, the year this manager serves.
    const int taxYear = m ? m->RokPodatkowy() : 2022;
    const bool direct = taxYear == importingYear + 1;
    // The year, the import type and the importing flag are set before loading and reset together
    // in the ending step below.
    SetImportingYear(importingYear);
    SetImportType(itPrieviousYear);
    if (RozliczenieCore()) RozliczenieCore()->SetImporting(true);

    std::unique_ptr<TRozliczenie> owned;
    TRozliczenie* target = CurrentRozliczenie;
    // Holds target by reference, so it also unlocks a settlement that is created later. It runs on
    // success and on failure alike, and target may still be null when the text cannot be parsed.
    auto ending = [&] {
        if (target) target->SetLoadOPPLock(false);
        if (RozliczenieCore()) RozliczenieCore()->SetImporting(false);
        SetImportType(itNone);
        SetImportingYear(-1);
    };
    pugi::xml_document doc;
    try {
        const QByteArray utf8 = pXML.toUtf8();
        // Thrown inside the try block, so that a malformed file also resets the import state.
        if (!doc.load_buffer(utf8.constData(), size_t(utf8.size())))
            throw ERycoError(
                QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa."));
        // Without this element the node is null and the rewriting finds nothing to change.
        pugi::xml_node root = doc.child("ROZLICZENIE");
        RewritePrieviousYear(root, importingYear);
        // Taken after the rewriting, as the settlement loads from this text and not from the tree.
        const QString text = DocText(doc);
        if (target) {
            // The lock goes on before the XML is set and comes off in the ending step.
            target->SetLoadOPPLock(true);
            target->SetXML(text);
        } else {
            // Checked before the cast to the enum, so that no settlement is made with a kind
            // outside the known range.
            const int kind = GetRodzajRozliczeniaFromXML(text);
            if (kind < rrPodatnika || kind > rrMalzonkowOsobno)
                throw ERycoError(QStringLiteral("Nieprawidłowe dane. Nie zawierają rodzaju rozliczenia."));
            owned =
                std::make_unique<TRozliczenie_2022>(RozliczenieCore(), TDataTransfer_RodzajRozliczenia(kind));
            target = owned.get();
            // A new settlement is marked as loading before its XML is set and stays so until the
            // import has ended. A settlement given by the caller keeps the mark it came with.
            target->SetLoadingData(true);
            target->SetLoadOPPLock(true);
            target->SetXML(text);
        }
        // A plain text search: it needs NAME to be the first attribute of the element and its
        // prefix to be in capitals. It looks at the source, so it also holds when the new
        // settlement did not keep the form.
        const bool pitdInSource = text.contains(QStringLiteral("FORMULCOLLECTION NAME=\"PD_"));
        target->SetNType();

        TCarriedFound found;
        // Read from the rewritten tree and not from the loaded settlement, so amounts count even
        // if their form was not carried over.
        found.HousingExp = direct ? SumOfBoxes(root, cHousingExpDirect, std::size(cHousingExpDirect))
                                  : SumOfBoxes(root, cHousingExpEarlier, std::size(cHousingExpEarlier));
        found.HousingRel = direct ? SumOfBoxes(root, cHousingRelDirect, std::size(cHousingRelDirect))
                                  : SumOfBoxes(root, cHousingRelEarlier, std::size(cHousingRelEarlier));
        const std::vector<TPITFormul*> all = target->AllPITFormulList();
        // The year just before fills the new PIT/D with the housing sums when the source had one.
        if (direct && pitdInSource)
            for (TPITFormul* f : all)
                if (dynamic_cast<uRozliczenie::TPITD*>(f)) {
                    // Set after loading and without a check for a positive amount, so sums of
                    // nothing are written too.
                    f->SetCurrencyRecord(found.HousingExp, cPITDExpPath);
                    f->SetCurrencyRecord(found.HousingRel, cPITDRelPath);
                }
        // The forms come from the loaded settlement, the amounts from the source tree. A form that
        // was not carried over therefore gives no reminder of this kind.
        ReadCarriedAmounts(all, root.child("ROZLICZENIEDATA"),
                           target->RodzajRozliczenia() == rrMalzonkowRazem, found);
        ClearOfficesOfIdentificationOnly(target, all);

        // PIT/D counts as missing only when an existing settlement was passed and has none; with
        // no such settlement the texts per amount do not appear.
        AppendHousingReminders(Msg, found, direct, pitdInSource, ExistingRozliczenie && !existingPITD,
                               target->Rok(), taxYear, [m](const QString& Analytic) {
                                   // Without a module the box numbers in the texts stay empty.
                                   return m ? m->ConvertAnalyticToFieldNumber(Analytic) : QString();
                               });
        // The texts speak of the year just before, so an older source gets none of them.
        if (direct) AppendCarriedReminders(Msg, found, taxYear);
        // Reported only when the source did have forms; an empty source leading to an empty
        // settlement is no surprise to the user.
        if (const QStringList forms = SourceFormNames(root.child("ROZLICZENIEDATA"));
            !forms.isEmpty() && target->AllPITFormulList().empty())
            AppendNothingCarried(Msg, forms, importingYear, taxYear);
    } catch (...) {
        // The state is reset before the exception goes on. A settlement made here is freed as the
        // function is left, while one given by the caller keeps whatever was loaded up to then.
        ending();
        if (owned) owned->SetLoadingData(false);
        throw;
    }
    ending();
    // Only a settlement made here was marked as loading, so only its mark is taken off.
    if (owned) target->SetLoadingData(false);
    // Runs after the locks are off, on the finished settlement. An unreadable year is -1 and
    // passes this test too. From 2022 on the children stay in the slots they had.
    if (importingYear <= 2021) PackPITOChildren(target);
    // The amounts have to be stored before the next call frees the list.
    target->StoreKwotyAutoryzacyjne();
    target->FreeKwotaAutoryzacyjnaList();
    // Null when the caller's own settlement was filled; a null result is therefore no sign of
    // failure.
    return owned;
}
