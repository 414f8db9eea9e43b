/*
 * Turns the XML of a settlement into the program's data, delivered as JSON, and hands back the
 * forms it did not take over as a second XML document. LoadXML checks and parses the text and
 * picks the definitions for its year; RycoZubXMLToRycoData must follow it, once per load, because
 * on success it gives the parsed document away. readCollections walks the main forms and their
 * annexes, readFields decides how much of a field's value is taken, and storeField finds the
 * matching data elements and writes them. The type and person of the current main form are kept in
 * members during this walk.
 */
#include "Reduvizuzereri/transfer_xml_read.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/schema.h"

#include "base/comma_text.h"
#include "base/xml_attr.h"

#include <QDate>
#include <pugixml.hpp>
#include <sstream>

namespace RycoPrep {

namespace transfer_xml_read {

// Passed for main forms, which have no form above them to take the person from.
constexpr int cModeRead = -1;

// A decimal integer attribute read as 32 bits; 0 when missing or not numeric.
qint64 intAttr(const pugi::xml_node& n, const char* name) {
    // Parsed as 64 bits first, so 3000000000 is seen to be out of range and gives 0 instead of
    // wrapping.
    bool ok = false;
    const qint64 v = XmlAttr(n, name).trimmed().toLongLong(&ok);
    return ok && v >= INT32_MIN && v <= INT32_MAX ? v : 0;
}

QString withoutBlanks(const QString& s) {
    // Drops plain and no-break spaces, so "1 234,50" becomes "1234,50".
    QString r = s;
    r.remove(QLatin1Char(' '));
    r.remove(QChar(0x00A0));
    return r;
}

// What the user typed of an amount whose box sums rows (the rows text the main program keeps with it):
// the value less the rows the program worked out, such as the sums of the person's PIT-11. Those come again
// from the forms they were worked out of, which go along; taken as typed they would count twice. False when
// no row was typed, or when a worked-out row does not read.
bool typedPartOfRows(const QString& rowsText, const QString& value, QString& typed) {
    bool anyTyped = false;
    qint64 worked = 0;
    for (const QString& row : CommaTextSplit(rowsText, true)) {
        const QStringList f = CommaTextSplit(row, true);
        const QString flag = f.value(2).trimmed();
        bool isNumber = false;
        const qint64 n = flag.toLongLong(&isNumber);
        // A row is worked out when it has a third field that is neither "false" nor a zero. An
        // empty third field therefore counts as worked out, while a row of only two fields counts
        // as typed.
        const bool calculated = f.size() >= 3 &&
                                flag.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 &&
                                !(isNumber && n == 0);
        if (!calculated) {
            anyTyped = true;
            continue;
        }
        qint64 raw = 0;
        if (!TryReadCurrency(withoutBlanks(f.value(1)), QLatin1Char(','), raw)) return false;
        worked += raw;
    }
    qint64 total = 0;
    // The typed part is what remains of the box's total, so the amounts of the typed rows are
    // never read themselves. A value of 150 with one typed row of 50 and one worked-out row of 100
    // gives 50.
    if (!anyTyped || !TryReadCurrency(withoutBlanks(value), QLatin1Char(','), total)) return false;
    // storeField reads amounts with a decimal comma, so a decimal point is changed to one here.
    typed = CurrencyRawToString(total - worked).replace(QLatin1Char('.'), QLatin1Char(','));
    return true;
}

bool isNumber(TAnalyticType t) {
    // Types whose values readFields may reduce or drop as worked out. Years, dates, texts and
    // ticks are not among them and pass unchanged.
    return t == anal_kwota || t == anal_liczba || t == anal_procent || t == anal_wyliczeniowy;
}

bool isMainFamily(const QString& family) {
    TPITFormType t;
    return PITFormTypeFromName(family, t);
}

} // namespace transfer_xml_read

const TFormatSettings& SettlementFormatSettings() {
    // storeField takes the decimal comma and the date order from here, so a change alters how
    // imported values are read.
    static const TFormatSettings fs{QLatin1Char(','), QLatin1Char(' '), QStringLiteral("dd-MM-yyyy"),
                                    QLatin1Char('-')};
    return fs;
}

QString XmlDocumentText(const pugi::xml_document& doc) {
    // Written as UTF-8 because fromStdString decodes UTF-8; this keeps Polish letters intact.
    std::ostringstream os;
    doc.save(os, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(os.str());
}

// ---- item numbers and values imported as empty

int TRycoZubXMLToRycoData::TItemNumbers::GetItemNumber(const QString& dataPathWithoutNum,
                                                       int lastAnalyticItemNum, int lastFormNum) {
    // Numbers rows per path. The number rises only when the pair of item number and form number
    // differs from that of the previous call: (1,1), (1,1), (2,1), (1,2) give 1, 1, 2, 3. Only the
    // last pair is remembered, so the fields of one row must arrive one after another to share a
    // number.
    auto it = FSortByPathWithoutNum.find(dataPathWithoutNum);
    if (it == FSortByPathWithoutNum.end()) {
        FSortByPathWithoutNum.emplace(
            dataPathWithoutNum,
            TSortByPathWithoutNum{dataPathWithoutNum, 1, lastAnalyticItemNum, lastFormNum});
        return 1;
    }
    TSortByPathWithoutNum& r = it->second;
    if (r.LastAnalyticItemNum != lastAnalyticItemNum || r.LastFormNum != lastFormNum) {
        ++r.ItemNumber;
        r.LastAnalyticItemNum = lastAnalyticItemNum;
        r.LastFormNum = lastFormNum;
    }
    return r.ItemNumber;
}

void TRycoZubXMLToRycoData::TImportedAsEmptyList::Add(TValueData* valueData) {
    // Values are gathered under the item that holds them, or under the form when there is no item,
    // so that each node is judged once with all its listed values. A value with neither is not
    // recorded.
    TTreeDataNode* node = valueData->ItemData();
    if (!node) node = valueData->FormData();
    if (!node) return;
    for (TImportedAsEmpty& e : FItems)
        if (e.ComplexData == node) {
            e.ValueDataList << valueData;
            e.IgnoredPath << valueData->Path();
            return;
        }
    FItems.push_back(TImportedAsEmpty{{valueData}, node, {valueData->Path()}});
}

// ---- the reader

TRycoZubXMLToRycoData::TRycoZubXMLToRycoData() = default;
TRycoZubXMLToRycoData::~TRycoZubXMLToRycoData() = default;

TImportRycoZubXMLResult TRycoZubXMLToRycoData::LoadXML(const QString& rycoZubXML, QString& errText) {
    errText.clear();
    // A plain text test before any parsing, which needs VERSION as the first attribute in exactly
    // this spelling. A miss means another kind of document, so errText stays empty.
    if (!rycoZubXML.contains(QLatin1String("<ROZLICZENIE VERSION=\""))) return xr_NoRycoZubXML;
    FXMLDoc = std::make_unique<pugi::xml_document>();
    const QByteArray utf8 = rycoZubXML.toUtf8();
    const pugi::xml_parse_result r =
        FXMLDoc->load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        errText = QString::fromUtf8(r.description());
        FXMLDoc.reset();
        return xr_Error;
    }
    const pugi::xml_node root = FXMLDoc->child("ROZLICZENIE");
    if (!root) {
        errText = QStringLiteral("Nie znaleziono: #document:/ROZLICZENIE");
        FXMLDoc.reset();
        return xr_Error;
    }
    FRodzajRozliczenia = qint32(transfer_xml_read::intAttr(root, "RODZAJROZLICZENIA"));
    const qint64 year = transfer_xml_read::intAttr(root, "ROKROZLICZENIA");
    // intAttr gives 0 for a missing or unreadable year, so 0 means not found.
    if (year == 0) {
        errText = QStringLiteral("W danych nie znaleziono: \"ROKROZLICZENIA\"");
        return xr_Error;
    }
    try {
        // A year without resources has its own result code, which lets the caller tell it from a
        // damaged document.
        FTransferAnaliza = TransferAnalizaForYear(year);
    } catch (const ENoResForYear&) {
        errText = QStringLiteral("Brak zasobów dla %1 roku").arg(year);
        return xr_NoResForYear;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        return xr_Error;
    }
    FRokRozliczenia = quint16(year);
    return xr_ok;
}

bool TRycoZubXMLToRycoData::RycoZubXMLToRycoData(TRycoDataDef* rycoDataDef,
                                                 std::unique_ptr<TRycoData>& rycoData,
                                                 std::unique_ptr<pugi::xml_document>& xmlDocWithOtherFormuls,
                                                 QString& errText) {
    errText.clear();
    // The asserts stop a debug build; in a release build the checks below report the same
    // conditions through errText.
    Q_ASSERT_X(FXMLDoc && FTransferAnaliza, "RycoZubXMLToRycoData", "Nie wywołano LoadXML.");
    Q_ASSERT_X(rycoDataDef, "RycoZubXMLToRycoData", "Brak definicji danych.");
    if (!FXMLDoc || !FTransferAnaliza) {
        errText = QStringLiteral("Nie wywołano LoadXML.");
        return false;
    }
    if (!rycoDataDef) {
        errText = QStringLiteral("Brak definicji danych.");
        return false;
    }
    try {
        FRycoDataDef = rycoDataDef;
        // Built in a local and handed over only after the last step. When something throws, the
        // local is freed and the caller's rycoData and document stay untouched; FRycoData is then
        // cleared because it would point at freed data.
        auto data = std::make_unique<TRycoData>(FRokRozliczenia, -1);
        FRycoData = data.get();
        FItemsToMerge.clear();
        FItemNumbers.Clear();
        FImportedAsEmpty.Clear();
        readCollections(FXMLDoc->child("ROZLICZENIE"), 1, transfer_xml_read::cModeRead);
        // Judged only after all fields are read, since a later field can still give a node real
        // content. Nodes are only marked here; the removal comes after the merging.
        for (const TImportedAsEmpty& e : FImportedAsEmpty.Items())
            if (e.ComplexData->IsEmpty(e.IgnoredPath)) e.ComplexData->SetToDelete(true);
        // Merges run in the order in which storeField first met the items.
        while (!FItemsToMerge.empty()) {
            const TItemToMerge m = FItemsToMerge.front();
            m.ItemDef->MergeItems(FRycoData, m.kogoData, m.PITType);
            FItemsToMerge.erase(FItemsToMerge.begin());
        }
        FRycoData->DeleteMarkedToDeleted(false);
        rycoData = std::move(data);
        // After this move a second call fails until LoadXML has run again.
        xmlDocWithOtherFormuls = std::move(FXMLDoc);
        FRycoData = nullptr;
        return true;
    } catch (const std::exception& e) {
        FRycoData = nullptr;
        errText = QString::fromUtf8(e.what());
        return false;
    }
}

void TRycoZubXMLToRycoData::readCollections(const pugi::xml_node& parent, int level, int personMode) {
    pugi::xml_node holder = level == 1 ? parent.child("ROZLICZENIEDATA") : parent.child("SUBFORMULS");
    std::vector<pugi::xml_node> taken;
    for (pugi::xml_node coll : holder.children("FORMULCOLLECTION")) {
        TRycoZubForm* form = nullptr;
        try {
            form = FTransferAnaliza->GetRycoZubFormBySymbol(XmlAttr(coll, "NAME"));
        } catch (const ENoExistsFormSymbol&) {
            // A collection with an unknown symbol is not read. At level 1 it also stays in the
            // document and so ends up among the other forms.
            continue;
        }
        if (level == 1) {
            // Sets the type that storeField uses for the main form and for the annexes below it. A
            // family that is no main form leaves its collection in the document.
            if (!PITFormTypeFromName(form->FormConst().Family, FPITFormType)) continue;
        }
        int n = 0;
        for (pugi::xml_node formul : coll.children("FORMUL")) {
            // Counted before the check for data, so a form without FORMULDATA still uses up its
            // number.
            ++n;
            TKogoData c;
            // Annexes below a spouse's form belong to the spouse whatever their KOGO says.
            // Otherwise "0" means the taxpayer, and any other value, even a missing one, the
            // spouse.
            if (personMode == int(kd_malzonka))
                c = kd_malzonka;
            else
                c = XmlAttr(formul, "KOGO") == QLatin1String("0") ? kd_podatnika : kd_malzonka;
            if (level == 1) FKogoMainForm = c;
            const pugi::xml_node data = formul.child("FORMULDATA");
            // Without data the annexes of this form are not read either.
            if (!data) continue;
            readFields(data, c, level, n);
            readCollections(formul, level + 1, int(c));
        }
        if (level == 1) taken.push_back(coll);
    }
    // Removed only after the loop, because removing a node while walking its siblings would break
    // the walk. The annexes go with their main form, so what is left is the collections that were
    // not taken.
    for (pugi::xml_node t : taken)
        holder.remove_child(t);
}

void TRycoZubXMLToRycoData::readFields(const pugi::xml_node& formulData, TKogoData c, int level, int n) {
    for (pugi::xml_node field : formulData.children()) {
        if (field.type() != pugi::node_element) continue;
        // An unexpected element ends the whole import, not just this form.
        if (QLatin1String(field.name()) != QLatin1String("FIELD"))
            throw EPrepError(QStringLiteral("W %1 nieznany element \"%2\"")
                                 .arg(QString::fromUtf8(formulData.name()), QString::fromUtf8(field.name())));
        // Unlike a value cleared further down, an empty field is skipped entirely and does not
        // count for its row.
        if (XmlAttr(field, "EMPTY") == QLatin1String("true")) continue;
        QString value = XmlAttr(field, "VALUE");
        const QString input = XmlAttr(field, "INPUTVALUE");
        const QString valueState = XmlAttr(field, "VALUESTATE").trimmed();
        const TAnalytic analytic(XmlAttr(field, "ANALYTIC"));
        // Amounts and numbers the main program worked out (a sum of the box's parts, the rows of the
        // person's PIT-11, a choice it makes from them) are not taken as typed: the new settlement works
        // them out again from what goes along, where a typed copy would count twice or stay when its parts
        // change. The field still counts for its row.
        if (transfer_xml_read::isNumber(analytic.AnalyticType()) &&
            XmlAttr(field, "LOCK") != QLatin1String("true")) {
            if (const QString rows = XmlAttr(field, "SUMATOROBLICZENIOWKA"); !rows.trimmed().isEmpty()) {
                QString typed;
                // When no typed part can be worked out, the value becomes empty and storeField
                // writes nothing for it.
                value = transfer_xml_read::typedPartOfRows(rows, value, typed) ? typed : QString();
            } else if (valueState == QLatin1String("2") && input.isEmpty()) {
                value.clear();
            }
        }
        // typed (an input text, or the state the main program gives a box the user set: it writes no input
        // text for a ticked option) or a default
        int state = 0;
        // An input text outranks VALUESTATE: a field with an input text and state 2 still counts
        // as typed. storeField uses the result only for tick options.
        if (!input.isEmpty() || valueState == QLatin1String("1"))
            state = 1;
        else if (valueState == QLatin1String("2"))
            state = 2;
        storeField(analytic, value, state, c, level, n);
    }
}

void TRycoZubXMLToRycoData::storeField(const TAnalytic& a, const QString& v, int s, TKogoData c, int level,
                                       int n) {
    if (a.ToString().isEmpty()) return;
    QString family;
    QStringList keys;
    // A symbol without a known field is dropped silently.
    if (!FTransferAnaliza->FindField(a, family, keys)) return;
    const TPITType k = PITFormTypePITType(FPITFormType);
    TKogoData p = a.KogoData();
    TKogoData q;
    // Two persons are in play from here on: p is used to look up the definition, q is the one
    // whose data receive the value.
    const bool personal = (k == PIT_Skala && FRodzajRozliczenia == 3) ||
                          family.compare(QLatin1String("PITO"), Qt::CaseInsensitive) == 0 ||
                          family.compare(QLatin1String("PITD"), Qt::CaseInsensitive) == 0;
    if (personal) {
        if (c == kd_malzonka) {
            // On a spouse's form the spouse's own fields are skipped and the remaining ones are
            // stored as the spouse's.
            if (p == kd_malzonka) return;
            p = kd_malzonka;
            q = kd_malzonka;
        } else {
            q = p == kd_wspolne ? kd_podatnika : p;
        }
    } else {
        // Otherwise the value goes to the person of the main form, also from an annex, whatever
        // person the field names.
        p = kd_malzonka;
        q = FKogoMainForm;
    }

    QVector<TFindElementDefsRec> recs;
    for (const QString& key : keys) {
        // The keys are tried in order and the first one that finds elements wins. Main forms use
        // the bare key, annexes prefix it with the family, as in family@key.
        const QString fieldPath = level == 1 ? key : family + QLatin1Char('@') + key;
        TFormAndField ff = TFormAndField::Create(fieldPath, FPITFormType, p);
        TKogoData found = p;
        recs.clear();
        if (FRycoDataDef->FindElementDefs(ff, DirSet(dir_Undef) | DirSet(dir_Import), recs, found)) break;
    }
    if (recs.isEmpty()) return;

    for (const TFindElementDefsRec& r : recs) {
        TElementDef* e = r.ElementDef;
        if (!e || e->IsElementReference()) continue;
        const TPITTypes et = e->Attributes()->PITTypes();
        // A set of 0 means no restriction; otherwise the current type must be in the set, first
        // for the element and then for its form.
        if (et != 0 && !(et & PITTypeSet(k))) continue;
        TFormDef* fd = e->FormDef();
        if (fd) {
            const TPITTypes ft = fd->Attributes()->PITTypes();
            if (ft != 0 && !(ft & PITTypeSet(k))) continue;
            // A form that exists only jointly takes the value under the joint person.
            if (fd->DlaKogoForm() == KogoSet(kd_wspolne)) q = kd_wspolne;
        }
        int index;
        if (TItemDef* item = e->ItemDef()) {
            // Noted once per item, person and type, however many fields the item has, so that each
            // merge runs once.
            const TItemToMerge m{item, q, k};
            if (std::find(FItemsToMerge.begin(), FItemsToMerge.end(), m) == FItemsToMerge.end())
                FItemsToMerge.push_back(m);
            // The fixed 1 and kd_podatnika make the key the same for every row and both persons,
            // so all rows of an item for this type are numbered in one run.
            index = FItemNumbers.GetItemNumber(item->GetDataPath(1, kd_podatnika, k), a.ItemNum(), n);
        } else {
            // Boxes repeated within a form are numbered on across the forms: with NumMaxInForm 3
            // and Num 2, the second form gives (2 - 1) * 3 + 2 = 5.
            index = (n - 1) * r.NumMaxInForm + r.Num;
        }
        const QString path = e->GetDataPath(index, q, k);
        // Checked only after the numbering, so a row keeps its number when its first field is
        // empty; otherwise the following rows would shift.
        if (v.isEmpty()) continue;
        TValueData* vd = FRycoData->GetValueData(path, true);
        if (!vd) continue;
        // Such a value alone does not make its item or form worth keeping; the caller marks nodes
        // that hold nothing else for deletion.
        if (e->Attributes()->GetAsEmpty(dir_Import) || e->Attributes()->GetAsEmpty(dir_Undef))
            FImportedAsEmpty.Add(vd);
        const TFormatSettings& fs = SettlementFormatSettings();
        switch (a.AnalyticType()) {
        case anal_any:
        case anal_tekst:
            vd->SetValue(TValue::FromString(v));
            break;
        case anal_kwota: {
            qint64 raw = 0;
            // An unreadable amount stops the import instead of being stored as zero; numbers,
            // percentages and dates are treated alike.
            if (!TryReadCurrency(transfer_xml_read::withoutBlanks(v), fs.DecimalSeparator, raw))
                throw EPrepError(QStringLiteral("\"%1\" nie jest poprawną kwotą.").arg(v));
            vd->SetValue(TValue::FromCurrencyRaw(raw));
            break;
        }
        case anal_liczba:
        case anal_rok:
        case anal_wyliczeniowy: {
            bool ok = false;
            const int i = transfer_xml_read::withoutBlanks(v).toInt(&ok);
            if (!ok) throw EPrepError(QStringLiteral("\"%1\" nie jest poprawną liczbą całkowitą.").arg(v));
            vd->SetValue(TValue::FromInt(i));
            break;
        }
        case anal_procent: {
            double d = 0;
            // TryReadDotFloat expects a point, so "12,5" is passed as "12.5".
            if (!TryReadDotFloat(
                    transfer_xml_read::withoutBlanks(v).replace(fs.DecimalSeparator, QLatin1Char('.')), d))
                throw EPrepError(QStringLiteral("\"%1\" nie jest poprawną liczbą.").arg(v));
            vd->SetValue(TValue::FromFloat(d));
            break;
        }
        case anal_data: {
            const QDate date = QDate::fromString(v.trimmed(), fs.ShortDateFormat);
            if (!date.isValid()) throw EPrepError(QStringLiteral("\"%1\" nie jest poprawną datą.").arg(v));
            vd->SetValue(TValue::FromDate(DateToDayNumber(date)));
            break;
        }
        case anal_logiczny: {
            // Only "-1" is a tick; any other value leaves the element as it is.
            if (v != QLatin1String("-1")) break;
            const QString num = QString::number(r.SubsymbolIndex);
            // Index 0 is a single check box, stored as "1". Other indexes are options of one
            // element, collected as a comma list. With option 2 stored, a ticked option 3 gives
            // "2,3" if its state is 1 or 2; with state 0 it is left out, so a default never joins
            // an existing choice.
            if (r.SubsymbolIndex == 0) {
                vd->SetInputText(QStringLiteral("1"));
            } else if (vd->InputText().isEmpty()) {
                vd->SetInputText(num);
            } else if (!ArrayContainsText(vd->InputText().split(QLatin1Char(',')), num, false) &&
                       (s == 1 || s == 2)) {
                vd->SetInputText(vd->InputText() + QLatin1Char(',') + num);
            }
            break;
        }
        // Nothing is stored for the parent itself.
        case anal_logiczny_parent:
            break;
        case anal_NoInitialize:
            Q_ASSERT(false);
            break;
        default:
            throw EPrepError(QStringLiteral("Nieoprogramowany typ Analytic."));
        }
    }
}

// ---- the import hook of the data file

TImportRycoZubXMLResult ImportRycoZubXML(const QString& xml, QString& jsonData, QString& errText,
                                         QString* otherForms) {
    TRycoZubXMLToRycoData reader;
    const TImportRycoZubXMLResult r = reader.LoadXML(xml, errText);
    if (r != xr_ok) return r;
    try {
        // Held here for the whole read, because the reader gets only a bare pointer to the
        // definitions.
        std::shared_ptr<TRycoDataDef> def = GetRycoDataDef(reader.RokRozliczenia(), -1);
        std::unique_ptr<TRycoData> data;
        std::unique_ptr<pugi::xml_document> other;
        if (!reader.RycoZubXMLToRycoData(def.get(), data, other, errText)) return xr_Error;
        jsonData = data->AsJSONString();
        // Passing null for otherForms is allowed; the forms not taken over are then dropped.
        if (otherForms) *otherForms = other ? XmlDocumentText(*other) : QString();
        return xr_ok;
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        return xr_Error;
    }
}

TImportRycoZubXMLEvent RycoZubXMLImportHandler(QString* otherForms) {
    // The handler keeps the bare pointer, so the string must outlive it; each successful import
    // overwrites the text.
    return [otherForms](const QString& xml, QString& json, QString& err) {
        return ImportRycoZubXML(xml, json, err, otherForms);
    };
}

} // namespace RycoPrep
