// The plug-in's data file: JSON with RycoInData, Year, Version and Heads, optionally zlib-compressed.

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/transfer_xml_read.h"
#include "base/safe_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <zlib.h>

namespace RycoPrep {

// Turns the entered data into JSON and back. Saving runs from the root down: GetJSON asks each
// head to save itself, heads ask forms, forms ask items and values, and a node answering false is
// left out by its parent. Loading goes the other way through Load, which builds the nodes from the
// parsed object. The CreateFrom functions form a chain, file to bytes to string, that adds
// inflating and the import of foreign settlements before Load. Failures are raised as EPrepError.
static const char kDataFileBroken[] =
    "Plik danych jest uszkodzony lub nie jest plikiem przygotowanych danych PIT.";

// ---- saving

bool TTreeDataNode::Save(QJsonObject&) {
    // False means "nothing to write", so a node class without its own Save is skipped by its
    // parent.
    return false;
}

// Returns true only when some form had data. On false nothing has been inserted into json, so a
// head with empty forms leaves no trace in the file.
bool THeadData::Save(QJsonObject& json) {
    QJsonArray forms;
    for (TTreeDataNode* c : FChildList) {
        QJsonObject o;
        if (c->Save(o)) forms.append(o);
    }
    if (forms.isEmpty()) return false;
    json.insert(QStringLiteral("name"), FName.ToString());
    json.insert(QStringLiteral("Forms"), forms);
    return true;
}

// Splits the children by class into two arrays, since Load reads values and items from separate
// keys. Each array is written only when filled, and a form with neither is dropped.
bool TFormData::Save(QJsonObject& json) {
    QJsonArray values, items;
    for (TTreeDataNode* c : FChildList) {
        QJsonObject o;
        // This skip comes before the class check, so a child of an unexpected class raises the
        // error below only if it had something to save.
        if (!c->Save(o)) continue;
        if (c->IsValueNode())
            values.append(o);
        else if (c->NodeClass() == TNodeClass::Item)
            items.append(o);
        else
            throw EPrepError(QStringLiteral("Child typu \"%1\" w TFormData").arg(c->ClassName()));
    }
    if (values.isEmpty() && items.isEmpty()) return false;
    json.insert(QStringLiteral("name"), FName.ToString());
    if (!values.isEmpty()) json.insert(QStringLiteral("Values"), values);
    if (!items.isEmpty()) json.insert(QStringLiteral("Items"), items);
    return true;
}

bool TItemData::Save(QJsonObject& json) {
    QJsonArray values;
    for (TTreeDataNode* c : FChildList) {
        QJsonObject o;
        if (c->Save(o)) values.append(o);
    }
    if (values.isEmpty()) return false;
    json.insert(QStringLiteral("name"), FName.ToString());
    json.insert(QStringLiteral("Values"), values);
    return true;
}

bool TValueData::Save(QJsonObject& json) {
    // A nameless value could not be addressed after loading, and an empty one carries no data;
    // neither is written.
    if (FName.ToString().isEmpty() || IsEmptySorted(nullptr)) return false;
    json.insert(QStringLiteral("name"), FName.ToString());
    QString value;
    try {
        // When the conversion raises, value stays empty and the failure is noted in the root's
        // FSaveErrors. Saving continues, and the entry still gets its name and any input text.
        value = ValueAsJSONString();
    } catch (const EPrepError&) {
        if (FRootData)
            FRootData->FSaveErrors
                << FName.ToString() + QLatin1Char(':') + ClassName() + QStringLiteral(": ") +
                       QStringLiteral("Nie zapisano \"%1\" z powodu: ").arg(QStringLiteral("Enums"));
    }
    if (!value.isEmpty()) json.insert(QStringLiteral("value"), value);
    const QString input = InputText();
    // The input is stored only where it differs from the value: value "100" with input "100"
    // writes just "value", while input "50+50" writes both.
    if (!input.isEmpty() && input != value) json.insert(QStringLiteral("input"), input);
    return true;
}

// ---- TRycoData

TRycoData::TRycoData(quint16 year, qint32 version) : FYear(year), FDefVersion(version) {}

TRycoData::TRycoData(const QJsonObject& json) {
    Load(json);
}

// Assign sees its source as a TRootData, which has no year or version, so these two are copied
// here. The source must not be null.
TRycoData::TRycoData(TRycoData* source) : FYear(source->FYear), FDefVersion(source->FDefVersion) {
    Assign(source);
}

QJsonObject TRycoData::GetJSON() {
    QJsonObject root;
    root.insert(QStringLiteral("RycoInData"), QStringLiteral("1"));
    // Year and Version are written as strings because dataJsonNumber takes a JSON number for a
    // missing entry and returns 0.
    root.insert(QStringLiteral("Year"), QString::number(FYear));
    root.insert(QStringLiteral("Version"), QString::number(FDefVersion));
    QJsonArray heads;
    for (TTreeDataNode* c : FChildList) {
        QJsonObject o;
        if (c->Save(o)) heads.append(o);
    }
    // A missing "Heads" is valid: Load then sets the year and version and adds no nodes.
    if (!heads.isEmpty()) root.insert(QStringLiteral("Heads"), heads);
    return root;
}

// The result is plain UTF-8 JSON without compression, which LoadBytes and CreateFromBytes can both
// read.
QByteArray TRycoData::SaveBytes() {
    return QJsonDocument(GetJSON()).toJson(QJsonDocument::Compact);
}

void TRycoData::SaveFile(const QString& fileName) {
    if (!SafeWriteFile(fileName, SaveBytes()))
        throw EPrepError(QStringLiteral("Nie można zapisać pliku: ") + fileName);
}

QString TRycoData::AsJSONString() {
    return QString::fromUtf8(SaveBytes());
}

// Load adds to the nodes already present, so the tree is cleared first. Text that does not parse
// therefore leaves it cleared.
void TRycoData::SetAsJSONString(const QString& text) {
    Clear();
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
    Load(doc.object());
}

// A missing key and a value that is not a JSON string both give an empty string, so numbers in the
// file must be quoted to be read.
static QString dataJsonString(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Year and Version: a string read as a decimal number, checked against the range of its field.
static qint64 dataJsonNumber(const QJsonObject& o, const char* key, qint64 min, qint64 max) {
    const QJsonValue v = o.value(QLatin1String(key));
    // This 0 skips the range check, so an absent Version loads as 0. A string that is present must
    // hold a number: an empty one raises.
    if (!v.isString()) return 0;
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową liczbą całkowitą.").arg(v.toString()));
    if (n < min || n > max)
        throw EPrepError(QStringLiteral("Nieprawidłowa wartość \"%1\" w pliku danych: %2.")
                             .arg(QLatin1String(key), v.toString()));
    return n;
}

// Shared by forms and items. A missing "Values" means no values, but an array element that is not
// an object marks the file as broken.
static void dataLoadValues(TTreeDataNode* parent, const QJsonObject& o) {
    const QJsonValue vals = o.value(QLatin1String("Values"));
    if (!vals.isArray()) return;
    for (const QJsonValue& e : vals.toArray()) {
        if (!e.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
        const QJsonObject vo = e.toObject();
        TValueData* v = TTreeDataNode::Make<TValueData>(parent, dataJsonString(vo, "name"));
        v->LoadRaw(dataJsonString(vo, "value"), dataJsonString(vo, "input"));
    }
}

// Adds nodes to the tree as it reads, so an error halfway leaves those already made; call it on an
// empty tree. Missing arrays are skipped at every level, while elements that are not objects
// raise.
void TRycoData::Load(const QJsonObject& json) {
    if (json.value(QLatin1String("RycoInData")) != QJsonValue(QStringLiteral("1")))
        throw EPrepError(QString::fromUtf8(kDataFileBroken));
    // The limits passed here fit the field types, so the narrowing casts lose nothing.
    FYear = quint16(dataJsonNumber(json, "Year", 0, 9999));
    FDefVersion = qint32(dataJsonNumber(json, "Version", -1, 0x7FFFFFFF));
    const QJsonValue heads = json.value(QLatin1String("Heads"));
    if (!heads.isArray()) return;
    for (const QJsonValue& h : heads.toArray()) {
        if (!h.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
        const QJsonObject ho = h.toObject();
        THeadData* head = Make<THeadData>(this, dataJsonString(ho, "name"));
        const QJsonValue forms = ho.value(QLatin1String("Forms"));
        if (!forms.isArray()) continue;
        for (const QJsonValue& f : forms.toArray()) {
            if (!f.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
            const QJsonObject fo = f.toObject();
            TFormData* form = Make<TFormData>(head, dataJsonString(fo, "name"));
            const QJsonValue items = fo.value(QLatin1String("Items"));
            if (items.isArray()) {
                int pos = 0;
                for (const QJsonValue& it : items.toArray()) {
                    if (!it.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
                    // Counts every item of the form from 1, whatever its name, so the number is
                    // the position in the array.
                    ++pos;
                    const QJsonObject io = it.toObject();
                    TDataPath name(dataJsonString(io, "name"));
                    // The index stored in the file is replaced by the position, which closes gaps.
                    // For "abc[7]" as the second item, b is 3 and e is 5, so "abc[" + "2" + "]"
                    // gives "abc[2]". Names without both brackets stay as they are.
                    if (name.ToString().contains(QLatin1Char('[')) &&
                        name.ToString().contains(QLatin1Char(']'))) {
                        const QString s = name.ToString();
                        const int b = int(s.indexOf(QLatin1Char('[')));
                        const int e = int(s.indexOf(QLatin1Char(']'), b));
                        name.FromString(s.left(b + 1) + QString::number(pos) + s.mid(e));
                    }
                    TItemData* item = Make<TItemData>(form, name.ToString());
                    dataLoadValues(item, io);
                }
            }
            dataLoadValues(form, fo);
        }
    }
}

// Expects bare JSON: compressed data and foreign settlements go through CreateFromBytes instead.
void TRycoData::LoadBytes(const QByteArray& bytes) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &err);
    if (!doc.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
    Load(doc.object());
}

void TRycoData::LoadFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.exists()) throw EPrepError(QStringLiteral("Nie odnaleziono pliku: ") + fileName);
    if (!f.open(QIODevice::ReadOnly)) throw EPrepError(QStringLiteral("Błąd odczytu strumienia danych."));
    const QByteArray bytes = f.readAll();
    // Fewer bytes than the file's size means the read failed partway.
    if (bytes.size() < f.size()) throw EPrepError(QStringLiteral("Błąd odczytu strumienia danych."));
    LoadBytes(bytes);
}

// Succeeds only if the path leads to a form and that form's KogoData equals kogo; otherwise form
// is null. The class check is what makes the static_cast valid.
bool TRycoData::FindFormData(const QString& dataPath, TKogoData kogo, TFormData*& form) {
    form = nullptr;
    TTreeDataNode* n = nullptr;
    if (!TRootData::FindNode(dataPath, n) || n->NodeClass() != TNodeClass::Form) return false;
    auto* f = static_cast<TFormData*>(n);
    if (f->KogoData() != kogo) return false;
    form = f;
    return true;
}

bool TRycoData::FindItemData(const QString& dataPath, TItemData*& item) {
    item = nullptr;
    TTreeDataNode* n = nullptr;
    if (!TRootData::FindNode(dataPath, n) || n->NodeClass() != TNodeClass::Item) return false;
    item = static_cast<TItemData*>(n);
    return true;
}

// Returns null when the import is abandoned without a message, so callers must test the result.
// loaded tells which kind of data was met, and is set even when the import fails.
std::unique_ptr<TRycoData> TRycoData::CreateFromString(const QString& data, TLoadedDataType& loaded,
                                                       const TImportRycoZubXMLEvent& onImport) {
    loaded = ldt_RycoPrep;
    QString text = data;
    // a settlement of the main program is read by the settlement reader unless the caller brings its own
    const TImportRycoZubXMLEvent import = onImport ? onImport : RycoZubXMLImportHandler();
    {
        QString json, errText;
        // The importer sees the text first. xr_ok replaces it with the JSON it produced,
        // xr_NoRycoZubXML leaves it to be parsed as JSON, and any other answer ends the load.
        switch (import(data, json, errText)) {
        case xr_ok:
            text = json;
            loaded = ldt_RycoZub;
            break;
        case xr_NoRycoZubXML:
            break;
        default:
            loaded = ldt_RycoZub;
            if (errText.isEmpty()) return nullptr; // abandoned without a message
            throw EPrepError(errText);
        }
    }
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject()) throw EPrepError(QString::fromUtf8(kDataFileBroken));
    // Year 0 and version -1 are placeholders that Load overwrites. If Load raises, the partly
    // filled object is destroyed with r.
    auto r = std::make_unique<TRycoData>(quint16(0), -1);
    r->Load(doc.object());
    return r;
}

QByteArray PrepInflate(const QByteArray& data, qint64 maxOut) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) throw EPrepError(QStringLiteral("Dane są uszkodzone."));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char buf[65536];
    int rc = Z_OK;
    // Each pass yields at most 65536 bytes, and only the stream's end marker ends the loop
    // normally. Bytes after that marker are ignored.
    while (rc != Z_STREAM_END) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof(buf);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw EPrepError(QStringLiteral("Błąd dekompresji danych: dane są uszkodzone."));
        }
        const qint64 got = qint64(sizeof(buf) - zs.avail_out);
        // Checked before appending, so out never grows past maxOut, however far a small input
        // expands. Exactly maxOut bytes are accepted.
        if (out.size() + got > maxOut) {
            inflateEnd(&zs);
            throw EPrepError(QStringLiteral("Rozpakowane dane przekraczają dopuszczalny rozmiar."));
        }
        out.append(buf, int(got));
        // All input is used up, nothing came out and the end marker was not reached: the stream is
        // cut short.
        if (rc == Z_OK && got == 0 && zs.avail_in == 0) {
            inflateEnd(&zs);
            throw EPrepError(QStringLiteral("Błąd dekompresji danych: dane są uszkodzone."));
        }
    }
    inflateEnd(&zs);
    return out;
}

std::unique_ptr<TRycoData> TRycoData::CreateFromBytes(const QByteArray& bytes, TLoadedDataType& loaded,
                                                      const TImportRycoZubXMLEvent& onImport) {
    if (bytes.size() <= 4) throw EPrepError(QStringLiteral("Dane są uszkodzone."));
    QByteArray text;
    // Four marker bytes precede the zlib stream, hence mid(4). Data without them is taken as plain
    // text.
    if (bytes.startsWith(QByteArray("ziP\x01", 4)))
        text = PrepInflate(bytes.mid(4), MaxInflatedSize);
    else
        text = bytes;
    return CreateFromString(QString::fromUtf8(text), loaded, onImport);
}

std::unique_ptr<TRycoData> TRycoData::CreateFromFile(const QString& fileName, TLoadedDataType& loaded,
                                                     const TImportRycoZubXMLEvent& onImport) {
    QFile f(fileName);
    if (!f.exists()) throw EPrepError(QStringLiteral("Nie odnaleziono pliku: ") + fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EPrepError(QStringLiteral("Nie można otworzyć pliku: ") + fileName);
    // Reading one byte past the limit tells a file of exactly 67108864 bytes, which is accepted,
    // from a larger one without loading all of it. A 100 MiB file yields 67108865 bytes, passes
    // the short-read check and is refused as too large.
    const QByteArray bytes = f.read(MaxInflatedSize + 1);
    if (bytes.size() < std::min<qint64>(f.size(), MaxInflatedSize + 1))
        throw EPrepError(QStringLiteral("Dane są uszkodzone."));
    if (bytes.size() > MaxInflatedSize) throw EPrepError(QStringLiteral("Plik danych jest zbyt duży."));
    return CreateFromBytes(bytes, loaded, onImport);
}

} // namespace RycoPrep
