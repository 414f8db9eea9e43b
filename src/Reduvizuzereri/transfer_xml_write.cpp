/*
 * The code turns the ticked items of the taxpayer's and the spouse's trees into settlement
 * documents. GenRycoZubXML walks the trees and opens a document when the first form or a change
 * between ordinary and inherited kinds calls for one; writeFormul adds a form and recurses into
 * its annexes, and writeBox fills the boxes. finishDocument sets the kind of settlement, adds the
 * checksum and moves the document to the caller's list. FDoc holds the one document being built,
 * and FFormulCollectionList points into it, so both change together on opening and closing. Typed
 * texts pass through TInputTextUtils before they reach a box.
 */
#include "Reduvizuzereri/transfer_xml_write.h"

#include "Reduvizuzereri/transfer_xml_read.h"
#include "Reduvizuzereri/utils.h"

#include "base/xml_attr.h"

#include <QCryptographicHash>
#include <QDate>
#include <pugixml.hpp>
#include <sstream>

namespace RycoPrep {

namespace transfer_xml_write {

// The raw amount becomes dotted text first and then gets the separator of fs; no thousand
// separators are put in.
QString currencyText(qint64 raw, const TFormatSettings& fs) {
    QString s = CurrencyRawToString(raw);
    s.replace(QLatin1Char('.'), fs.DecimalSeparator);
    return s;
}

// Blanks, no-break spaces and thousand separators are dropped before reading, so with a decimal
// comma "1 234,50" is read as "1234,50". Blank text counts as zero and succeeds; false means that
// the rest is not an amount.
bool readCurrency(const QString& text, const TFormatSettings& fs, qint64& raw) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    if (!fs.ThousandSeparator.isNull()) t.remove(fs.ThousandSeparator);
    if (t.isEmpty()) {
        raw = 0;
        return true;
    }
    return TryReadCurrency(t, fs.DecimalSeparator, raw);
}

// The value's text form in the settlement's formats.
QString valueText(const TValue& v, const TFormatSettings& fs) {
    switch (v.Kind()) {
    case TValueKind::Currency:
        return currencyText(v.IntValue(), fs);
    case TValueKind::Float: {
        QString s = QString::number(v.FloatValue(), 'f', 10);
        // Trailing zeros go, then the point itself: 12.5 passes from "12.5000000000" to "12.5",
        // and 3 from "3.0000000000" to "3". The loop ends once the point is gone, so the zeros of
        // a whole 100 stay.
        while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
            s.chop(1);
        return s.replace(QLatin1Char('.'), fs.DecimalSeparator);
    }
    case TValueKind::Date:
        return DayNumberToDate(v.FloatValue()).toString(fs.ShortDateFormat);
    case TValueKind::Boolean:
        // True is -1, the same form that writeBox gives to ticked boxes.
        return v.BoolValue() ? QStringLiteral("-1") : QStringLiteral("0");
    default:
        return v.ToString();
    }
}

qint64 valueCurrency(const TValue& v) {
    return ValueToCurrency(v);
}

// Digits, signs, separators and blanks only: what an amount or number typed by hand may hold.
bool plausibleNumberText(const QString& s) {
    for (QChar c : s)
        if (c.isLetter()) return false;
    return true;
}

// Every document written holds separate returns (kind 1 or 4), in which a return's own person stands in the
// taxpayer's column and the other spouse in the spouse's. The spouse's boxes come from the spouse's column
// of a joint return, so on the spouse's own return the two columns change places; written as they come,
// the main program would put them on the taxpayer.
QString ownColumnPath(const QString& path, TKogoData person) {
    if (person != kd_malzonka) return path;
    // Splitting at the dots makes just a whole part match, in exact case. One pass with else-if
    // swaps each part at most once, so "x.Podatnik.kwota" becomes "x.Malzonek.kwota" and is not
    // turned back.
    QStringList parts = path.split(QLatin1Char('.'));
    for (QString& p : parts)
        if (p == QLatin1String("Podatnik"))
            p = QStringLiteral("Malzonek");
        else if (p == QLatin1String("Malzonek"))
            p = QStringLiteral("Podatnik");
    return parts.join(QLatin1Char('.'));
}

} // namespace transfer_xml_write

// ---- typed-text conversion

TInputTextUtils TInputTextUtils::Create(const TFormatSettings& formulFormatSetting,
                                        const TFormatSettings& inputTextFormatSettings,
                                        TInputTextType inputTextType) {
    TInputTextUtils u;
    u.FormulFS = formulFormatSetting;
    u.InputTextFS = inputTextFormatSettings;
    u.InputTextType = inputTextType;
    return u;
}

// The result starts as the unchanged text, which is also what a type without a rule of its own
// gets. False means that the text holds a letter where a number is due, or that the date did not
// convert.
bool TInputTextUtils::convert(const QString& text, const TFormatSettings& from, const TFormatSettings& to,
                              TInputTextType type, QString& result) {
    result = text;
    switch (type) {
    case it_currency:
    case it_Float: {
        if (!transfer_xml_write::plausibleNumberText(text)) return false;
        QString r;
        // Separators are exchanged character by character in one pass. Two replacements in a row
        // would mix them up when the formats use the same signs the other way round: "1,234.5"
        // must become "1.234,5".
        for (QChar c : text) {
            if (c == from.DecimalSeparator)
                r += to.DecimalSeparator;
            else if (!from.ThousandSeparator.isNull() && c == from.ThousandSeparator)
                r += to.ThousandSeparator.isNull() ? QString() : QString(to.ThousandSeparator);
            else
                r += c;
        }
        result = r;
        return true;
    }
    case it_Numeric:
        if (!transfer_xml_write::plausibleNumberText(text)) return false;
        // For this type just the thousand separator is exchanged, or dropped when the target
        // format has none.
        if (!from.ThousandSeparator.isNull())
            result.replace(from.ThousandSeparator,
                           to.ThousandSeparator.isNull() ? QString() : QString(to.ThousandSeparator));
        return true;
    case it_Date:
    case it_rok:
        // A bare year such as 2023 holds no separator and stays as it is. The hyphen is tested
        // besides DateSeparator because the stored format writes its dates with hyphens while its
        // separator is a tilde.
        if (type == it_rok && !text.contains(from.DateSeparator) && !text.contains(QLatin1Char('-')))
            return true;
        return ConvertDateText(text, from, to, result);
    default:
        return true;
    }
}

// First of two steps: the text goes from InputTextFS to FormulFS and is kept in FEncodedInputText.
// ConvertInputText reads that field, so this call has to come before it. A failure leaves the
// message in ErrText as well as in the exception.
void TInputTextUtils::SetInputText(const QString& text) {
    FInputText = text;
    ErrText.clear();
    if (!convert(text, InputTextFS, FormulFS, InputTextType, FEncodedInputText)) {
        ErrText = QStringLiteral("Nie można przekształcić tekstu \"%1\".").arg(text);
        throw EPrepError(ErrText);
    }
}

// Second step, from FormulFS to the format asked for; the text comes from the last SetInputText
// and not from the caller, whose variable just receives the result.
void TInputTextUtils::ConvertInputText(const TFormatSettings& fs, QString& text) {
    if (!convert(FEncodedInputText, FormulFS, fs, InputTextType, text)) {
        ErrText = QStringLiteral("Nie można przekształcić tekstu \"%1\".").arg(FEncodedInputText);
        throw EPrepError(ErrText);
    }
}

// ---- the documents

QString RycoZubXMLDigest(const QString& elementText) {
    return QString::fromLatin1(
        QCryptographicHash::hash(elementText.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString RycoZubXMLDocumentText(const pugi::xml_document& doc) {
    return XmlDocumentText(doc);
}

// The document under construction with handles into its tree. The nodes own nothing and live as
// long as Doc does. Collections is keyed by the form symbol for top-level forms and by form, annex
// and person for nested ones.
struct TRycoDataToRycoZubXML::TOpenDoc {
    std::unique_ptr<pugi::xml_document> Doc;
    pugi::xml_node Root, Data;
    std::map<QString, pugi::xml_node> Collections;
};

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// TOpenDoc to destroy it, and the header just declares that type.
TRycoDataToRycoZubXML::TRycoDataToRycoZubXML() = default;
TRycoDataToRycoZubXML::~TRycoDataToRycoZubXML() = default;

// Prepares FDoc, its root and its data element. The text with the other forms is loaded for the
// first document alone; later ones start empty, otherwise the carried-over forms would be handed
// over more than once.
void TRycoDataToRycoZubXML::openDocument(const QString& otherText, const TTreeViews& treeViews, bool first) {
    FDoc = std::make_unique<TOpenDoc>();
    FDoc->Doc = std::make_unique<pugi::xml_document>();
    if (first && !otherText.isEmpty()) {
        const QByteArray utf8 = otherText.toUtf8();
        // load_buffer works on a copy of its own, so utf8 may go out of scope afterwards. The
        // default parse flags keep no declaration, so a loaded document has none, unlike one built
        // from nothing below.
        const pugi::xml_parse_result r = FDoc->Doc->load_buffer(utf8.constData(), size_t(utf8.size()),
                                                                pugi::parse_default, pugi::encoding_utf8);
        if (!r) throw EPrepError(QString::fromUtf8(r.description()));
        // only the settlement element and its data are taken over
        for (pugi::xml_node n = FDoc->Doc->first_child(); n;) {
            // The next sibling is fetched before the removal, since a removed node no longer leads
            // anywhere.
            pugi::xml_node next = n.next_sibling();
            if (n.type() == pugi::node_element && QLatin1String(n.name()) != QLatin1String("ROZLICZENIE"))
                FDoc->Doc->remove_child(n);
            n = next;
        }
    }
    FDoc->Root = FDoc->Doc->child("ROZLICZENIE");
    // This holds for an empty document and also for a loaded text without that element. A root
    // that was loaded keeps its own attributes, its year included, whatever FYear says.
    if (!FDoc->Root) {
        pugi::xml_node decl = FDoc->Doc->prepend_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        FDoc->Root = FDoc->Doc->append_child("ROZLICZENIE");
        FDoc->Root.append_attribute("VERSION") = "0.4";
        FDoc->Root.append_attribute("ROKROZLICZENIA") = QString::number(FYear).toUtf8().constData();
    }
    FDoc->Data = FDoc->Root.child("ROZLICZENIEDATA");
    if (!FDoc->Data) FDoc->Data = FDoc->Root.append_child("ROZLICZENIEDATA");
    if (first && !otherText.isEmpty()) {
        for (TTreeView* tv : treeViews) {
            if (!tv) continue;
            for (int i = 0; i < tv->Count(); ++i) {
                TTreeViewItem_* item = tv->Item(i);
                // An unticked item with a TagInterface stands for a carried-over form the user
                // does not want, so its collection leaves the loaded data. Ticked ones stay
                // untouched.
                if (item->Checked || !item->TagInterface()) continue;
                for (pugi::xml_node c : FDoc->Data.children("FORMULCOLLECTION"))
                    if (XmlAttr(c, "NAME").compare(item->TagInterface()->Name, Qt::CaseInsensitive) == 0) {
                        FDoc->Data.remove_child(c);
                        // The loop must end here: its iterator stands on the node just removed and
                        // cannot be moved on.
                        break;
                    }
            }
        }
    }
    // The map starts empty even for a loaded document, so carried-over collections are not entered
    // and forms from the trees get collections made by this class.
    FFormulCollectionList = &FDoc->Collections;
}

namespace transfer_xml_write {
// Whether the document holds forms of the person number (top-level instances).
bool holdsPerson(const pugi::xml_node& data, const char* kogo) {
    for (pugi::xml_node c : data.children("FORMULCOLLECTION"))
        for (pugi::xml_node f : c.children("FORMUL"))
            if (XmlAttrIs(f, "KOGO", kogo)) return true;
    return false;
}
} // namespace transfer_xml_write

// Does nothing without an open document, so the generator can call it at any change of document
// and once more at the end.
void TRycoDataToRycoZubXML::finishDocument(bool removePodzialKwot) {
    if (!FDoc) return;
    pugi::xml_node root = FDoc->Root;
    if (removePodzialKwot) {
        for (pugi::xml_node n = root.last_child(); n;) {
            // The walk goes backwards, and the neighbour is read before the node may be removed.
            pugi::xml_node prev = n.previous_sibling();
            const QLatin1String name(n.name());
            if (name == QLatin1String("PODZIALKWOTPODATNIK") || name == QLatin1String("PODZIALKWOTMALZONEK"))
                root.remove_child(n);
            n = prev;
        }
    }
    // Forms of both person numbers make kind 4, forms of one person kind 1. Carried-over forms
    // count too. The attribute has to be set before the checksum is taken, as it is part of the
    // text.
    const bool both =
        transfer_xml_write::holdsPerson(FDoc->Data, "0") && transfer_xml_write::holdsPerson(FDoc->Data, "1");
    XmlReplaceAttr(root, "RODZAJROZLICZENIA", both ? QStringLiteral("4") : QStringLiteral("1"));
    // the checksum covers the text handed over, so a carried-over one goes first and the new one comes last
    root.remove_attribute("CRC");
    std::ostringstream os;
    // Raw format without indentation gives the text of the root element with its attributes but
    // without CRC. Any change to the tree after this point would make the checksum disagree with
    // the content.
    root.print(os, "", pugi::format_raw, pugi::encoding_utf8);
    const QString digest = RycoZubXMLDigest(QString::fromStdString(os.str()));
    root.append_attribute("CRC") = digest.toUtf8().constData();
    // The document moves to the caller's list, and the rest of TOpenDoc is dropped. The list
    // pointer is cleared because the map it points to goes with it.
    FOut->push_back(std::move(FDoc->Doc));
    FDoc.reset();
    FFormulCollectionList = nullptr;
}

// Returning means success: conversion and parsing errors leave as EPrepError, and errorsText is
// just emptied. The caller's list is emptied first and then filled by finishDocument through FOut.
bool TRycoDataToRycoZubXML::GenRycoZubXML(quint16 year, TDlaKogo dlaKogo, const TTreeViews& treeViews,
                                          const QString& xmlDocWithOtherFormuls, bool removePodzialKwot,
                                          std::vector<std::unique_ptr<pugi::xml_document>>& xmlDocuments,
                                          QString& errorsText) {
    errorsText.clear();
    xmlDocuments.clear();
    FYear = year;
    // The format in which typed texts are kept, as opposed to FFSInput, the format of the boxes
    // written.
    FFSInputSource = StoredValueFormatSettings();
    FFSInput = SettlementFormatSettings();
    FOut = &xmlDocuments;
    FDoc.reset();
    bool anyOpened = false;
    TPITType lastKind = PIT_NoType;
    for (int i = 1; i <= 2; ++i) {
        const TKogoData person = i == 1 ? kd_podatnika : kd_malzonka;
        // A document of inherited kinds is closed before the next person's turn, so the inherited
        // forms of two persons do not share one. An ordinary document stays open for the spouse.
        if (IsInheritedPITType(lastKind) && FDoc) finishDocument(removePodzialKwot);
        if (!(dlaKogo & KogoSet(person))) continue;
        TTreeView* tv = treeViews[size_t(i - 1)];
        if (!tv) continue;
        // The spouse gets number 1 just when the open document already holds a person 0. With both
        // persons' ordinary returns the numbers are 0 and 1 and the kind becomes 4; a spouse alone
        // is number 0 and the kind is 1.
        QString kogo = i == 2 && FDoc && transfer_xml_write::holdsPerson(FDoc->Data, "0")
                           ? QStringLiteral("1")
                           : QStringLiteral("0");
        for (int t = 0; t < tv->Count(); ++t) {
            TTreeViewItem_* item = tv->Item(t);
            if (!item->Checked) continue;
            if (!item->TransferForm())
                continue; // a form of the imported settlement stays in the first document as it was
            const TPITType k = item->TransferForm()->PITType();
            // Ordinary and inherited kinds go to separate documents. PIT_Skala followed by
            // PIT_SkalaS closes the first document and opens a second, where numbering starts
            // again from 0. The comparison is with the last form written, so the order of items in
            // the tree decides how many documents arise.
            if (!FDoc || IsInheritedPITType(k) != IsInheritedPITType(lastKind)) {
                finishDocument(removePodzialKwot);
                openDocument(xmlDocWithOtherFormuls, treeViews, !anyOpened);
                anyOpened = true;
                kogo = QStringLiteral("0");
            }
            const QString symbol = item->TransferForm()->RycoZubFormConst().Symbol;
            pugi::xml_node coll;
            // Forms with the same symbol share a collection within a document, so the spouse's
            // form joins the taxpayer's.
            auto it = FFormulCollectionList->find(symbol);
            if (it != FFormulCollectionList->end()) {
                coll = it->second;
            } else {
                coll = FDoc->Data.append_child("FORMULCOLLECTION");
                coll.append_attribute("NAME") = symbol.toUtf8().constData();
                FFormulCollectionList->emplace(symbol, coll);
            }
            pugi::xml_node formul = coll.append_child("FORMUL");
            writeFormul(formul, item, kogo, person);
            lastKind = k;
        }
    }
    finishDocument(removePodzialKwot);
    FOut = nullptr;
    return true;
}

// Writes one form and whatever is ticked beneath it. A child with a form of its own is an annex
// and leads to a recursive call; a child without children is a single box; any other child is a
// group of boxes.
void TRycoDataToRycoZubXML::writeFormul(pugi::xml_node& formul, TTreeViewItem_* item, const QString& kogo,
                                        TKogoData person) {
    const QString symbol = item->TransferForm()->RycoZubFormConst().Symbol;
    formul.append_attribute("NAME") = symbol.toUtf8().constData();
    formul.append_attribute("KOGO") = kogo.toUtf8().constData();
    formul.append_attribute("UPO") = "";
    formul.append_child("FORMULOPTIONS");
    pugi::xml_node data = formul.append_child("FORMULDATA");
    pugi::xml_node sub;
    for (const auto& child : item->Children) {
        if (!child->Checked) continue;
        if (child->TransferForm()) {
            // The element is made at the first ticked annex, so a form without annexes has none.
            if (!sub) sub = formul.append_child("SUBFORMULS");
            const QString annex = child->TransferForm()->RycoZubFormConst().Symbol;
            // The person is part of the key, so the annexes of taxpayer and spouse stay in
            // separate collections: symbols X and Y give X_Y_podatnika or X_Y_małżonka.
            const QString key = symbol + QLatin1Char('_') + annex + QLatin1Char('_') + KogoCaption(person);
            pugi::xml_node coll;
            auto it = FFormulCollectionList->find(key);
            if (it != FFormulCollectionList->end()) {
                coll = it->second;
            } else {
                coll = sub.append_child("FORMULCOLLECTION");
                coll.append_attribute("NAME") = annex.toUtf8().constData();
                FFormulCollectionList->emplace(key, coll);
            }
            pugi::xml_node f = coll.append_child("FORMUL");
            writeFormul(f, child.get(), kogo, person);
        } else if (child->Children.empty()) {
            if (child->TransferField()) writeBox(data, *child->TransferField(), false, person);
        } else {
            // The first member of a group sets the box and never adds; later members add when
            // their field says so. The tick of the group is the one tested here.
            bool firstOne = true;
            for (const auto& g : child->Children) {
                if (g->TransferField())
                    writeBox(data, *g->TransferField(), firstOne ? false : g->TransferField()->IsAddValue(),
                             person);
                firstOne = false;
            }
        }
    }
}

// Finds or creates the box of the field's first path and sets its value and input text. When
// several fields lead to the same path they meet in one box, and the type of the path decides how
// they combine.
void TRycoDataToRycoZubXML::writeBox(pugi::xml_node& formulData, const TTransferField& field, bool add,
                                     TKogoData person) {
    const QVector<TAnalytic>& paths = field.Analytics().FAnalytics;
    if (paths.isEmpty()) return;
    const auto pathText = [&](int i) {
        return transfer_xml_write::ownColumnPath(paths[i].ToString(), person);
    };
    const QString first = pathText(0);
    pugi::xml_node f;
    for (pugi::xml_node x : formulData.children("FIELD"))
        if (XmlAttr(x, "ANALYTIC").compare(first, Qt::CaseInsensitive) == 0) {
            f = x;
            break;
        }
    const bool reused = bool(f);
    QString oldValue, oldInput;
    if (reused) {
        oldValue = XmlAttr(f, "VALUE");
        oldInput = XmlAttr(f, "INPUTVALUE");
    } else {
        f = formulData.append_child("FIELD");
        f.append_attribute("ANALYTIC") = first.toUtf8().constData();
    }
    const TValue& v = field.Value();
    // An empty value leaves the FIELD element in place, without VALUE if it is new.
    if (v.IsEmpty()) return;
    // A box may exist without VALUE, left by an empty field before, so finding the element is not
    // enough; such a box is treated as new.
    const bool hadValue = reused && f.attribute("VALUE");
    QString value;
    QString existing = oldInput;
    TInputTextType kind = it_text;
    bool useBoxInput = true;
    switch (paths.first().AnalyticType()) {
    case anal_any:
    case anal_tekst:
        value = transfer_xml_write::valueText(v, FFSInput);
        kind = it_text;
        break;
    case anal_kwota: {
        kind = it_currency;
        const QString own = transfer_xml_write::currencyText(transfer_xml_write::valueCurrency(v), FFSInput);
        if (!hadValue) {
            // a new box shows what was typed, or else its value; never the two side by side
            value = own;
            existing = field.InputText().isEmpty() ? own : QString();
        } else if (add) {
            // Adding: amounts 100 and 25 give the value 125, and an input text of 100 grows to
            // 100+25. The typed text is left out through useBoxInput, as the amount already stands
            // in the sum.
            qint64 old = 0;
            if (!transfer_xml_write::readCurrency(oldValue, FFSInput, old))
                throw EPrepError(QStringLiteral("\"%1\" nie jest poprawną kwotą.").arg(oldValue));
            value = transfer_xml_write::currencyText(old + transfer_xml_write::valueCurrency(v), FFSInput);
            existing = oldInput.isEmpty() ? own : oldInput + QLatin1Char('+') + own;
            useBoxInput = false;
        } else {
            qint64 old = 0;
            if (!transfer_xml_write::readCurrency(oldValue, FFSInput, old))
                throw EPrepError(QStringLiteral("\"%1\" nie jest poprawną kwotą.").arg(oldValue));
            // Without adding, the first amount other than zero wins and later ones leave VALUE
            // alone. A zero gives way to the new amount, and its input text goes with it.
            if (old == 0) {
                value = own;
                existing.clear();
            } else {
                value = oldValue;
            }
        }
        break;
    }
    case anal_liczba:
    case anal_wyliczeniowy:
        value = transfer_xml_write::valueText(v, FFSInput);
        kind = it_Numeric;
        break;
    case anal_procent:
        value = transfer_xml_write::valueText(v, FFSInput);
        kind = it_Float;
        break;
    case anal_data:
        // A real date has a fixed form that does not follow the format settings; a value of
        // another kind goes through valueText.
        value = v.Kind() == TValueKind::Date
                    ? DayNumberToDate(v.FloatValue()).toString(QStringLiteral("dd-MM-yyyy"))
                    : transfer_xml_write::valueText(v, FFSInput);
        existing.clear();
        kind = it_Date;
        break;
    case anal_rok:
        value = transfer_xml_write::valueText(v, FFSInput);
        existing.clear();
        kind = it_rok;
        break;
    case anal_logiczny_parent:
        value = oldValue;
        kind = it_text;
        break;
    case anal_logiczny: {
        // A box that already has a value keeps it; the choice below is made for a box without one.
        if (hadValue) {
            value = oldValue;
            kind = it_text;
            break;
        }
        if (v.Kind() == TValueKind::WordArray) {
            // Multiple choice: path number j, counted from 1, is ticked when j is among the words.
            // Words 1 and 3 over three paths give -1, 0, -1. The first path uses the box already
            // found, the others get boxes of their own.
            for (int j = 1; j <= paths.size(); ++j) {
                pugi::xml_node x = f;
                if (j > 1) {
                    x = formulData.append_child("FIELD");
                    x.append_attribute("ANALYTIC") = pathText(j - 1).toUtf8().constData();
                }
                XmlReplaceAttr(x, "VALUE",
                               WordArrayContains(v.Words(), quint16(j)) ? QStringLiteral("-1")
                                                                        : QStringLiteral("0"));
                XmlReplaceAttr(x, "VALUESTATE", QStringLiteral("1"));
                x.remove_attribute("INPUTVALUE");
            }
            return;
        }
        bool ok = v.IsIntegerKind();
        // Single choice: the number names the path, so 2 renames the box to the second path, and
        // no box is written for the others. Text that is no number, or a number out of range,
        // leaves the box on the first path.
        int n = ok ? int(v.IntValue()) : v.ToString().trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= paths.size()) XmlReplaceAttr(f, "ANALYTIC", pathText(n - 1));
        XmlReplaceAttr(f, "VALUE", QStringLiteral("-1"));
        f.remove_attribute("VALUESTATE");
        f.remove_attribute("INPUTVALUE");
        return;
    }
    case anal_NoInitialize:
        // AnalyticType replaces this mark with a real type before it returns, so the case is not
        // reached.
        Q_ASSERT(false);
        return;
    default:
        throw EPrepError(QStringLiteral("Nieoprogramowany typ Analytic."));
    }
    XmlReplaceAttr(f, "VALUE", value);
    XmlReplaceAttr(f, "VALUESTATE", QStringLiteral("1"));
    QString input;
    if (useBoxInput && !field.InputText().isEmpty()) {
        // The typed text goes from the stored format to the settlement's. Letters in an amount or
        // number raise EPrepError here and stop the whole export.
        TInputTextUtils u = TInputTextUtils::Create(FFSInput, FFSInputSource, kind);
        u.SetInputText(field.InputText());
        QString converted;
        u.ConvertInputText(FFSInput, converted);
        // A text already in the box comes first and the typed one follows in brackets: 100 and
        // then 90 give 100(90).
        if (existing.isEmpty())
            input = converted;
        else
            input = existing + QLatin1Char('(') + converted + QLatin1Char(')');
    } else {
        input = existing;
    }
    // Without any input text the attribute is removed, so that an earlier text does not remain
    // beside a newer value.
    if (!input.isEmpty())
        XmlReplaceAttr(f, "INPUTVALUE", input);
    else
        f.remove_attribute("INPUTVALUE");
}

} // namespace RycoPrep
