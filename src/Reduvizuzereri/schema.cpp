#include "Reduvizuzereri/schema.h"

#include "Reduvizuzereri/data.h"
#include "Reduvizuzereri/utils.h"

#include <QFile>
#include <QXmlStreamReader>
#include <climits>

namespace RycoPrep {

// ---- XML and resources

const TXmlNode* TXmlNode::child(const QString& n, Qt::CaseSensitivity cs) const {
    for (const auto& c : children)
        if (c->name.compare(n, cs) == 0) return c.get();
    return nullptr;
}

std::unique_ptr<TXmlNode> ParseXmlText(const QByteArray& utf8) {
    QXmlStreamReader r(utf8);
    auto doc = std::make_unique<TXmlNode>();
    TXmlNode* cur = doc.get();
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (++depth > 200)
                throw EPrepError(
                    QStringLiteral("Schemat danych jest uszkodzony: zbyt głębokie zagnieżdżenie."));
            auto n = std::make_unique<TXmlNode>();
            n->name = r.name().toString();
            for (const auto& a : r.attributes())
                n->attrs.insert(a.name().toString(), a.value().toString());
            n->parent = cur;
            TXmlNode* raw = n.get();
            cur->children.push_back(std::move(n));
            cur = raw;
        } else if (r.isEndElement()) {
            --depth;
            cur = cur->parent ? cur->parent : cur;
        } else if (r.isCharacters()) {
            cur->text += r.text();
        }
    }
    if (r.hasError())
        throw EPrepError(QStringLiteral("Błąd w schemacie danych (wiersz %1, kolumna %2): %3")
                             .arg(r.lineNumber())
                             .arg(r.columnNumber())
                             .arg(r.errorString()));
    return doc;
}

static thread_local QString gResourceFolder;

void SetPluginResourceFolder(const QString& folder) {
    gResourceFolder = folder;
}

bool ReadPluginResource(const QString& name, QByteArray& data) {
    QStringList candidates;
    if (!gResourceFolder.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
        !name.contains(QLatin1String(".."))) {
        candidates << gResourceFolder + QLatin1Char('/') + name
                   << gResourceFolder + QLatin1Char('/') + name + QStringLiteral(".xml");
    }
    // resource names are not case-sensitive; the shipped ones are written as their makers name them
    candidates << QStringLiteral(":/RycoZubPrep/") + name
               << QStringLiteral(":/RycoZubPrep/") + name.toUpper();
    for (const QString& c : candidates) {
        QFile f(c);
        if (f.exists() && f.open(QIODevice::ReadOnly)) {
            data = f.readAll();
            return true;
        }
    }
    return false;
}

// ---- captions, keys, attributes

TCaption TCaption::Create(const QString& text, const QString& html) {
    TCaption c;
    c.FText = text;
    c.FHTML = html;
    c.FTextExtracted = !(text.isEmpty() && !html.isEmpty());
    return c;
}

QString TCaption::AsText() {
    if (!FTextExtracted && !FHTML.isEmpty()) {
        FText = HtmlToPlainText(FHTML);
        FTextExtracted = true;
    }
    return FText;
}

QString TCaption::AsHTML_format(TKogoData kogo, int itemIndex) const {
    return ReplaceCaptionTags(FHTML, kogo, itemIndex);
}

QString TCaption::AsText_format(TKogoData kogo, int itemIndex) {
    return ReplaceCaptionTags(AsText(), kogo, itemIndex);
}

TDataKeyItem TDataKeyItem::FromString(const QString& text) {
    TDataKeyItem k;
    k.FKeyItem = text.trimmed();
    if (k.FKeyItem.startsWith(QLatin1Char('['))) {
        k.FIsOptional = true;
        k.FKeyItem = k.FKeyItem.mid(1);
        if (k.FKeyItem.endsWith(QLatin1Char(']'))) k.FKeyItem.chop(1);
    }
    return k;
}

TDataKey TDataKey::FromString(const QString& text) {
    TDataKey k;
    QString collected;
    bool lastWasOp = false;
    for (QChar c : text) {
        if (c == QLatin1Char(' ')) continue;
        if (c == QLatin1Char('&') || c == QLatin1Char('|')) {
            const TDataKeyOperator op = c == QLatin1Char('&') ? dko_And : dko_Or;
            if (lastWasOp && !k.FOperators.isEmpty()) {
                k.FOperators.last() = op;
            } else {
                k.FOperators << op;
                if (!collected.isEmpty()) k.FDataKeyItems << TDataKeyItem::FromString(collected);
                collected.clear();
            }
            lastWasOp = true;
            continue;
        }
        lastWasOp = false;
        collected += c;
    }
    if (!collected.isEmpty()) k.FDataKeyItems << TDataKeyItem::FromString(collected);
    return k;
}

int TDataKey::IndexOf(const QString& keyName) const {
    for (int i = 0; i < FDataKeyItems.size(); ++i)
        if (FDataKeyItems[i].FKeyItem == keyName) return i;
    return -1;
}

static QString schemaUpperAZ(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

bool TDataKey::SameKeys(const TValues& key1, const TValues& key2, bool ignoreCase) const {
    const int n = int(FDataKeyItems.size());
    if (key1.size() != n || key2.size() != n || n == 0) return false;
    auto text = [&](const TValue& v) { return ignoreCase ? schemaUpperAZ(v.ToString()) : v.ToString(); };
    auto itemHolds = [&](int i) {
        const bool e1 = key1[i].IsEmpty() || key1[i].ToString().isEmpty();
        const bool e2 = key2[i].IsEmpty() || key2[i].ToString().isEmpty();
        if (FDataKeyItems[i].FIsOptional) return e1 || e2 || text(key1[i]) == text(key2[i]);
        return !(e1 && e2) && text(key1[i]) == text(key2[i]);
    };
    bool group = true;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i - 1 < FOperators.size() && FOperators[i - 1] == dko_Or) {
            if (group) return true;
            group = true;
        }
        group = group && itemHolds(i);
    }
    return group;
}

// Comma-separated words with double quotes as quote characters; blanks stay part of the words.
static QStringList schemaSplitAttrWords(const QString& s) {
    QStringList words;
    int i = 0;
    const int n = int(s.size());
    while (i <= n) {
        QString w;
        if (i < n && s[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (s[i] == QLatin1Char('"')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('"')) {
                        w += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                w += s[i++];
            }
            while (i < n && s[i] != QLatin1Char(','))
                w += s[i++];
        } else {
            while (i < n && s[i] != QLatin1Char(','))
                w += s[i++];
        }
        if (!w.isEmpty()) words << w;
        ++i; // past the comma
    }
    return words;
}

void TAttributes::Load(const QString& s) {
    if (s.isEmpty()) return;
    FHasList = true;
    QString t = s;
    t.replace(QStringLiteral("^\""), QStringLiteral("\"^"));
    t.replace(QLatin1Char('\n'), QLatin1Char(','));
    t.remove(QLatin1Char('\r'));
    QStringList words = schemaSplitAttrWords(t);
    auto take = [&words](const char* w) {
        for (int i = 0; i < words.size(); ++i)
            if (words[i].trimmed().compare(QLatin1String(w), Qt::CaseInsensitive) == 0) {
                words.removeAt(i);
                return true;
            }
        return false;
    };
    if (take("PiM"))
        FDlaKogo = KogoSet(kd_wspolne);
    else if (take("P"))
        FDlaKogo = KogoSet(kd_podatnika);
    else if (take("M"))
        FDlaKogo = KogoSet(kd_malzonka);
    if (take("(del)")) FIsDel = true;
    QStringList rest;
    for (const QString& raw : words) {
        const QString w = raw.trimmed();
        const QString l = w.toLower();
        if (l.contains(QLatin1String("asempty"))) {
            const TDirection d = l.startsWith(QLatin1String("exp:"))   ? dir_Export
                                 : l.startsWith(QLatin1String("imp:")) ? dir_Import
                                                                       : dir_Undef;
            FAsEmpty[d] = true;
        } else if (l.startsWith(QLatin1String("keys="))) {
            FDataKeys << TDataKey::FromString(w.mid(5));
        } else if (w.endsWith(QLatin1Char(':'))) {
            for (const QString& piece : w.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
                bool found = false;
                const TPITType t2 = PITTypeFromTag(piece + QLatin1Char(':'), &found);
                if (found) FPITTypes |= PITTypeSet(t2);
            }
            if (FPITTypes == 0) FPITTypes = AllPITTypes;
        } else {
            rest << raw;
        }
    }
    FAttrList = rest;
}

bool TAttributes::IsAttribute(const QString& name) const {
    for (const QString& w : FAttrList) {
        const QString t = w.trimmed();
        if (t.compare(name, Qt::CaseInsensitive) == 0) return true;
        const int eq = int(t.indexOf(QLatin1Char('=')));
        if (eq > 0 && t.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    if (name.compare(QLatin1String("PiM"), Qt::CaseInsensitive) == 0) return FDlaKogo & KogoSet(kd_wspolne);
    if (name.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) return FDlaKogo & KogoSet(kd_podatnika);
    if (name.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0) return FDlaKogo & KogoSet(kd_malzonka);
    return false;
}

QString TAttributes::GetValues(const QString& name) const {
    for (const QString& w : FAttrList) {
        const QString t = w.trimmed();
        const int eq = int(t.indexOf(QLatin1Char('=')));
        if (eq > 0 && t.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return t.mid(eq + 1);
    }
    return QString();
}

QString TAttributes::filteredNumber(const QString& name) const {
    QString r;
    for (QChar c : GetValues(name))
        if (c.isDigit() || c == QLatin1Char('.')) r += c;
    return r;
}

qint64 TAttributes::GetValuesAsCurrency(const QString& name) const {
    const QString v = filteredNumber(name);
    if (v.isEmpty()) return 0;
    qint64 raw = 0;
    if (!TryReadCurrency(v, QLatin1Char('.'), raw))
        throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową kwotą.").arg(v));
    return raw;
}

double TAttributes::GetValuesAsFloat(const QString& name) const {
    const QString v = filteredNumber(name);
    if (v.isEmpty()) return 0;
    double d = 0;
    if (!TryReadDotFloat(v, d)) throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową liczbą.").arg(v));
    return d;
}

qint64 TAttributes::GetValuesAsInt(const QString& name) const {
    const QString v = filteredNumber(name);
    if (v.isEmpty()) return 0;
    bool ok = false;
    const qint64 r = v.toLongLong(&ok);
    if (!ok) throw EPrepError(QStringLiteral("\"%1\" nie jest prawidłową liczbą całkowitą.").arg(v));
    return r;
}

QString TAttributes::GetItems(int index) const {
    QString w = GetItemsRAW(index);
    if (w.startsWith(QLatin1Char('^'))) w = w.mid(1);
    return w;
}

// ---- TElementDef

TElementDef::TElementDef(TRycoDataDef* def, const TXmlNode* node) : FRycoDataDef(def), FNode(node) {}
TElementDef::~TElementDef() {
    while (!FChildElements.empty())
        FChildElements.pop_back();
}

bool TElementDef::Prepare() {
    if (FPrepared) return false;
    FPrepared = true;
    LoadDefinition();
    return true;
}

void TElementDef::readName() {
    if (FNameRead || !FNode) return;
    FNameRead = true;
    QString name =
        FNode->attrs.value(QStringLiteral("src")) + FNode->attrs.value(QStringLiteral("name")).trimmed();
    const int at = int(name.indexOf(QLatin1Char('@')));
    if (at >= 1) {
        const QString ref = name.left(at);
        FDefPath = QLatin1Char('@') + ref;
        name = name.mid(at + 1);
        if (name.isEmpty()) {
            const int bs = int(FDefPath.lastIndexOf(QLatin1Char('\\')));
            name = bs < 0 ? FDefPath : FDefPath.mid(bs + 1);
        }
    }
    FName.FromString(name);
}

QString TElementDef::GetName() {
    Prepare();
    readName();
    return FName.ToString();
}

const TDataPath& TElementDef::Name() {
    GetName();
    return FName;
}

int TElementDef::ChildCount() {
    Prepare();
    return int(FChildElements.size());
}

TElementDef* TElementDef::GetChildElement(int index) {
    Prepare();
    if (index < 0 || index >= int(FChildElements.size())) return nullptr;
    TElementDef* c = FChildElements[size_t(index)].get();
    c->Prepare();
    return c;
}

void TElementDef::AddChildElement(TElementDef* e) {
    e->FParentElement = this;
    FChildElements.emplace_back(e);
}

void TFormDef::AddChildElement(TElementDef* e) {
    TElementDef::AddChildElement(e);
    if (e->Kind() == TElementKind::Item) FItemDef = static_cast<TItemDef*>(e);
}

std::shared_ptr<TAttributes> TElementDef::Attributes() {
    Prepare();
    if (FAttributes) return FAttributes;
    if (TElementDef* r = ReferenceElement()) return r->Attributes();
    FAttributes = std::make_shared<TAttributes>();
    return FAttributes;
}

TCaption& TElementDef::Caption() {
    Prepare();
    if (FCaption.FText.isEmpty() && FCaption.FHTML.isEmpty() && FAttributes &&
        FAttributes->IsAttribute(QStringLiteral("[#]")))
        FCaption.FText = QStringLiteral("[#]");
    return FCaption;
}

TCaption& TElementDef::CaptionEx() {
    Prepare();
    return FCaptionEx;
}

QString TElementDef::GetDefPath() {
    Prepare();
    readName();
    if (!FDefPath.isEmpty()) return FDefPath;
    QString r;
    if (FParentElement)
        r = GetName().isEmpty() ? FParentElement->GetDefPath()
                                : FParentElement->GetDefPath() + QLatin1Char('\\') + GetName();
    else
        r = GetName();
    FDefPath = r;
    return r;
}

QString TElementDef::GetSimpleDefPath() {
    Prepare();
    if (FSimpleDefPathDone) return FSimpleDefPath;
    const QString own = GetNameForDataPath();
    if (FParentElement) {
        const QString p = FParentElement->GetSimpleDefPath();
        FSimpleDefPath = own.isEmpty() ? p : (p.isEmpty() ? own : p + QLatin1Char('\\') + own);
    } else {
        FSimpleDefPath = own;
    }
    FSimpleDefPathDone = true;
    return FSimpleDefPath;
}

QString TElementDef::GetDataPath(int index, TKogoData kogo, TPITType pitType) {
    Prepare();
    if (index < 1) index = 1;
    if (TElementDef* r = ReferenceElement()) return r->GetDataPath(index, kogo, pitType);
    if (!FParentElement) return GetName();
    const QString p = FParentElement->GetDataPath(index, kogo, pitType);
    return GetName().isEmpty() ? p : p + QLatin1Char('\\') + GetName();
}

QString TFormDef::GetDataPath(int, TKogoData kogo, TPITType pitType) {
    return QLatin1Char('\\') + PITTypeTag(pitType) + QStringLiteral("*\\") + GetName() + KogoTag(kogo);
}

QString TItemDef::GetName() {
    const QString n = TElementDef::GetName();
    return n.isEmpty() ? QStringLiteral("Item") : n;
}

QString TItemDef::GetDataPath(int index, TKogoData kogo, TPITType pitType) {
    if (index < 1) index = 1;
    if (TElementDef* r = ReferenceElement()) return r->GetDataPath(index, kogo, pitType);
    const QString p = FParentElement ? FParentElement->GetDataPath(index, kogo, pitType) : QString();
    return p + QLatin1Char('\\') + GetName() + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

QString TSectionDef::GetDataPath(int index, TKogoData kogo, TPITType t) {
    return FParentElement ? FParentElement->GetDataPath(index, kogo, t) : QString();
}
QString TGrupaDef::GetDataPath(int index, TKogoData kogo, TPITType t) {
    return FParentElement ? FParentElement->GetDataPath(index, kogo, t) : QString();
}

const TPITFields& TElementDef::PITFields() {
    Prepare();
    if (!FIsPITFieldsInit) {
        FIsPITFieldsInit = true;
        if (FPITFields.IsEmpty())
            if (TElementDef* r = ReferenceElement()) FPITFields = r->PITFields();
    }
    return FPITFields;
}

TCalcFormula TElementDef::Formula() {
    Prepare();
    if (!FFormula.IsEmpty())
        return FFormula.Items(0).trimmed() == QLatin1String("-") ? TCalcFormula() : FFormula;
    if (TElementDef* r = ReferenceElement()) return r->Formula();
    return TCalcFormula();
}

TFormDef* TElementDef::FormDef() {
    for (TElementDef* e = this; e; e = e->FParentElement)
        if (e->Kind() == TElementKind::Form) return static_cast<TFormDef*>(e);
    return nullptr;
}

TItemDef* TElementDef::ItemDef() {
    for (TElementDef* e = this; e; e = e->FParentElement)
        if (e->Kind() == TElementKind::Item) return static_cast<TItemDef*>(e);
    return nullptr;
}

TElementDef* TElementDef::ReferenceElement() {
    Prepare();
    readName();
    if (!FReferenceLooked && FDefPath.startsWith(QLatin1Char('@'))) {
        FReferenceLooked = true;
        FDefPath = FDefPath.mid(1);
        TElementDef* found = nullptr;
        if (FRycoDataDef->FindElementDef(FDefPath, found) && found != this) FReferenceElementDef = found;
    }
    return FReferenceElementDef;
}

QVector<TElementDef*> TElementDef::GetAsEmptyElements(TDirection d) {
    QVector<TElementDef*> r;
    if (Attributes()->GetAsEmpty(d)) r << this;
    for (int i = 0; i < ChildCount(); ++i)
        r << GetChildElement(i)->GetAsEmptyElements(d);
    return r;
}

TDlaKogo TElementDef::DlaKogoElement() {
    if (FDlaKogoElement) return FDlaKogoElement;
    const TDlaKogo own = Attributes()->DlaKogo();
    TDlaKogo r = 0;
    if (own & KogoSet(kd_wspolne))
        r = KogoSet(kd_wspolne) | KogoSet(kd_podatnika) | KogoSet(kd_malzonka);
    else if (own & KogoSet(kd_podatnika))
        r = KogoSet(kd_podatnika);
    else if (own & KogoSet(kd_malzonka))
        r = KogoSet(kd_malzonka);
    else {
        TFormDef* f = FormDef();
        if (!f || (f->Attributes()->DlaKogo() & KogoSet(kd_wspolne))) {
            const TPITFields& pf = PITFields();
            if (!pf.IsEmpty(PIT36, kd_podatnika) || !pf.IsEmpty(PIT37, kd_podatnika))
                r = KogoSet(kd_podatnika);
            if (!(pf.IsEmpty(PIT36, kd_malzonka) && pf.IsEmpty(PIT37, kd_malzonka))) {
                if (pf.Get(PIT36, kd_malzonka) == pf.Get(PIT36, kd_podatnika) ||
                    pf.Get(PIT37, kd_malzonka) == pf.Get(PIT37, kd_podatnika))
                    r = KogoSet(kd_podatnika) | KogoSet(kd_malzonka);
                else
                    r = KogoSet(kd_malzonka);
            }
        }
    }
    if (!r) r = KogoSet(kd_podatnika) | KogoSet(kd_malzonka);
    FDlaKogoElement = r;
    return r;
}

// ---- reading an element's node

void TElementDef::readParams(const TXmlNode* params) {
    auto p = [params](const char* n) {
        const TXmlNode* c = params->child(QLatin1String(n));
        return c ? c->text : QString();
    };
    FCaption = TCaption::Create(p("cpt"), p("cpt_html"));
    FCaptionEx = TCaption::Create(p("cptEx"), p("cptEx_html"));
    const QString attr = p("attr");
    if (!attr.isEmpty()) {
        FAttributes = std::make_shared<TAttributes>();
        FAttributes->Load(attr);
    } else {
        FAttributes.reset();
    }
    struct Cell {
        const char* name;
        TPITFormType t;
        TKogoData k;
    };
    static const Cell cells[] = {{"PIT36_nrpp", PIT36, kd_podatnika},  {"PIT36_nrpm", PIT36, kd_malzonka},
                                 {"PIT37_nrpp", PIT37, kd_podatnika},  {"PIT37_nrpm", PIT37, kd_malzonka},
                                 {"PIT36L_nrp", PIT36L, kd_podatnika}, {"PIT28_nrp", PIT28, kd_podatnika},
                                 {"PIT36S_nrp", PIT36S, kd_podatnika}, {"PIT36LS_nrp", PIT36LS, kd_podatnika},
                                 {"PIT28S_nrp", PIT28S, kd_podatnika}};
    for (const Cell& c : cells)
        FPITFields.Set(c.t, c.k, TFieldNumsOrSymbols::FromString(p(c.name)));
    FFormula = TCalcFormula::FromString(p("fa"));
}

static TElementDef* schemaMakeChild(TRycoDataDef* def, const TXmlNode* n) {
    const QString l = n->name.toLower();
    if (l == QLatin1String("item")) return new TItemDef(def, n);
    if (l == QLatin1String("form")) return new TFormDef(def, nullptr, n);
    if (l == QLatin1String("sekcja") || l == QLatin1String("section")) return new TSectionDef(def, n);
    if (l == QLatin1String("grupa") || l == QLatin1String("group")) return new TGrupaDef(def, n);
    if (l == QLatin1String("fieldkey")) return new TFieldKey(def, n);
    TSimpleType t;
    if (SimpleTypeFromName(l, t)) return new TSimpleDef(def, n, t);
    return nullptr;
}

void TElementDef::LoadDefinition() {
    if (!FNode) return;
    readName();
    for (const auto& c : FNode->children) {
        const QString l = c->name.toLower();
        if (l == QLatin1String("params")) {
            readParams(c.get());
            continue;
        }
        if (TElementDef* e = schemaMakeChild(FRycoDataDef, c.get())) {
            AddChildElement(e);
            e->readName();
        }
    }
}

void TSimpleDef::LoadDefinition() {
    TElementDef::LoadDefinition();
    if (FName.ToString().isEmpty() && FType != title && FType != label && FType != BR)
        FRycoDataDef->InfoMessages << QStringLiteral("Brak nazwy dla Elementu: ") +
                                          (FParentElement ? FParentElement->GetName() : QString()) +
                                          QStringLiteral("/? (") + FCaption.AsText() + QLatin1Char(')');
}

void TFieldKey::LoadDefinition() {
    TElementDef::LoadDefinition();
    for (TKogoData k : {kd_podatnika, kd_malzonka})
        for (int t = 0; t < PITFormTypeCount; ++t) {
            const TFieldNumsOrSymbols& cell = FPITFields.Get(TPITFormType(t), k);
            for (const auto& fieldRef : cell.FFieldNumsOrSymbols)
                FRycoDataDef->FieldKeys().Add(
                    TFormAndField::Create(fieldRef.FFieldNumOrSymbol, TPITFormType(t), k));
        }
}

// ---- forms and items

QString TFormDef::GetFormCaption() {
    Prepare();
    QString head;
    if (FNode && FNode->parent &&
        FNode->parent->name.compare(QLatin1String("head"), Qt::CaseInsensitive) == 0) {
        if (const TXmlNode* params = FNode->parent->child(QStringLiteral("params")))
            if (const TXmlNode* cpt = params->child(QStringLiteral("cpt"))) head = HtmlToPlainText(cpt->text);
    }
    const QString own = Caption().AsText();
    return head.isEmpty() ? own : head + QStringLiteral(": ") + own;
}

bool TFormDef::SameDataPath(int index, const QString& dataPath) {
    for (TKogoData k : {kd_wspolne, kd_podatnika, kd_malzonka})
        for (int t = 0; t < PITTypeCount; ++t)
            if (GetDataPath(index, k, TPITType(t)).compare(dataPath, Qt::CaseInsensitive) == 0) return true;
    return false;
}

TDlaKogo TFormDef::DlaKogoForm() {
    if (Attributes()->IsAttribute(QStringLiteral("PiM"))) return KogoSet(kd_wspolne);
    return KogoSet(kd_podatnika) | KogoSet(kd_malzonka);
}

int TItemDef::MaxItem() {
    if (FMaxItem != -2) return FMaxItem;
    FMaxItem = -1;
    for (const QString& w : Attributes()->Words()) {
        const QString t = w.trimmed();
        if (t.startsWith(QLatin1Char('#'))) {
            FMaxItem = INT_MAX;
            continue;
        }
        if (t.startsWith(QLatin1String("[#"))) {
            if (t.startsWith(QLatin1String("[#]")) || t.startsWith(QLatin1String("[#~]"))) {
                FMaxItem = INT_MAX;
            } else {
                QString digits;
                for (int i = 2; i < t.size() && t[i] != QLatin1Char('}'); ++i)
                    if (t[i].isDigit()) digits += t[i];
                bool ok = false;
                const int n = digits.left(9).toInt(&ok);
                FMaxItem = ok && n > 0 ? n : INT_MAX;
            }
            break;
        }
    }
    return FMaxItem;
}

void TItemDef::MergeItems(TRycoData* data, TKogoData kogo, TPITType pitType) {
    const auto attrs = Attributes();
    if (attrs->DataKeys().isEmpty()) return;
    TTreeDataNode* first = nullptr;
    if (!data->TRootData::FindNode(GetDataPath(1, kogo, pitType), first)) return;
    const int n = first->SiblingsCount();
    QVector<QString> slots(n);
    for (int i = 0; i < n; ++i) {
        const QString p = GetDataPath(i + 1, kogo, pitType);
        TTreeDataNode* x = nullptr;
        if (data->TRootData::FindNode(p, x)) slots[i] = p;
    }
    auto keyValues = [&](const QString& path, const TDataKey& key) {
        TValues vals(key.FDataKeyItems.size());
        TTreeDataNode* node = nullptr;
        if (!data->TRootData::FindNode(path, node)) return vals;
        for (TTreeDataNode* c : node->ChildList()) {
            if (!c->IsValueNode()) continue;
            const int k = key.IndexOf(c->Name().ToString());
            if (k < 0) continue;
            const TValue v = static_cast<TValueData*>(c)->Value();
            vals[k] = v.ToString().isEmpty() ? TValue() : v;
        }
        return vals;
    };
    for (const TDataKey& key : attrs->DataKeys()) {
        for (int a = n - 1; a >= 1; --a) {
            if (slots[a].isEmpty()) continue;
            const TValues ka = keyValues(slots[a], key);
            for (int b = a - 1; b >= 0; --b) {
                if (slots[b].isEmpty()) continue;
                if (key.SameKeys(ka, keyValues(slots[b], key), true)) {
                    // move a's values onto b without renumbering the others yet
                    TTreeDataNode* src = nullptr;
                    if (data->TRootData::FindNode(slots[a], src)) {
                        QList<TTreeDataNode*> vals = src->ChildList();
                        for (TTreeDataNode* v : vals)
                            if (v->IsValueNode())
                                data->GetValueData(slots[b] + QLatin1Char('\\') + v->Name().ToString(), true)
                                    ->Assign(static_cast<TValueData*>(v));
                        delete src;
                    }
                    slots[a].clear();
                    break;
                }
            }
        }
    }
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (slots[i].isEmpty()) continue;
        ++count;
        if (i + 1 != count) {
            TDataPath np(slots[i]);
            const QString itemComp = GetName() + QLatin1Char('[');
            const int at = int(slots[i].lastIndexOf(itemComp));
            QString newPath = slots[i].left(at) + itemComp + QString::number(count) + QLatin1Char(']');
            data->RenamePath(slots[i], newPath);
        }
    }
}

// ---- TRycoDataDef

TRycoDataDef::TRycoDataDef(quint16 year, qint32 version) : FYear(year), FVersion(version) {}
TRycoDataDef::~TRycoDataDef() = default;

bool TRycoDataDef::FindElementDef(const QString& defPath, TElementDef*& e) {
    e = nullptr;
    const QString norm = TDataPath::NormalizePath(defPath);
    if (norm == QLatin1String("\\") || norm == QLatin1String("\\\\")) return false;
    auto it = FSortByPath.find(LowerCase(norm));
    if (it != FSortByPath.end()) {
        e = it.value();
        return true;
    }
    QString rest = norm;
    for (int i = 0; i < 2 && rest.startsWith(QLatin1Char('\\')); ++i)
        rest = rest.mid(1);
    const QStringList comps = rest.split(QLatin1Char('\\'));
    QVector<TFormDef*> forms;
    for (int ci = 0; ci < comps.size(); ++ci) {
        const QString& comp = comps[ci];
        const bool last = ci == comps.size() - 1;
        if (forms.isEmpty()) {
            for (const auto& f : FFormsDefs) {
                f->Prepare();
                if (f->GetName().compare(comp, Qt::CaseInsensitive) == 0) {
                    if (last) {
                        e = f.get();
                        FSortByPath.insert(LowerCase(norm), e);
                        return true;
                    }
                    forms << f.get();
                }
            }
            continue;
        }
        if (!last) continue;
        std::function<TElementDef*(TElementDef*)> search = [&](TElementDef* p) -> TElementDef* {
            for (int i = 0; i < p->ChildCount(); ++i) {
                TElementDef* c = p->GetChildElement(i);
                if (c->GetName().compare(comp, Qt::CaseInsensitive) == 0) return c;
                if (TElementDef* d = search(c)) return d;
            }
            return nullptr;
        };
        for (TFormDef* f : forms)
            if (TElementDef* found = search(f)) {
                e = found;
                FSortByPath.insert(LowerCase(norm), found);
                return true;
            }
    }
    return false;
}

bool TRycoDataDef::isEmptyData(TTreeDataNode* node, TDlaKogo dlaKogo, TDirections directs) {
    return isEmptyData(node, node->Path(), dlaKogo, directs);
}

bool TRycoDataDef::isEmptyData(TTreeDataNode* node, const QString& nodePath, TDlaKogo dlaKogo,
                               TDirections directs) {
    if (node->IsEmpty(QStringList())) return true;
    const QString defPath = TDataPath(nodePath).AsDefPath();
    TElementDef* e = nullptr;
    if (!FindElementDef(defPath, e)) {
        if (TDataPath::NormalizePath(defPath) == QLatin1String("\\\\")) return false;
        throw EPrepError(QStringLiteral("Nie znaleziono elementu: ") + defPath);
    }
    if (!DlaKogoOverlap(e->DlaKogoElement(), dlaKogo)) return true;
    for (int d = 0; d < 3; ++d)
        if ((directs & DirSet(TDirection(d))) && e->Attributes()->GetAsEmpty(TDirection(d))) return true;
    if (node->ChildList().isEmpty()) return false;
    for (TTreeDataNode* c : node->ChildList())
        if (!isEmptyData(c, TTreeDataNode::PathBelow(nodePath, c), dlaKogo, directs)) return false;
    return true;
}

// ---- the reader of the year's resource

TRycoDataDefFrom2021::TRycoDataDefFrom2021(quint16 year, qint32 version) : TRycoDataDef(year, version) {
    const QString resName = QStringLiteral("Ryco") + QString::number(year) + QStringLiteral("XML");
    QByteArray bytes;
    if (!ReadPluginResource(resName, bytes))
        throw EPrepError(
            QStringLiteral("Nie znaleziono zasobów w wersji %1 dla %2 roku.").arg(version).arg(year));
    FXMLDoc = ParseXmlText(bytes);
    FResName = resName;
    const TXmlNode* root = FXMLDoc->child(QStringLiteral("root"));
    if (!root) return;
    for (const auto& h : root->children) {
        if (h->name.compare(QLatin1String("head"), Qt::CaseInsensitive) != 0) continue;
        const TXmlNode* params = h->child(QStringLiteral("params"));
        if (!params) continue;
        auto ptext = [](const TXmlNode* p, const char* n) {
            const TXmlNode* c = p->child(QLatin1String(n));
            return c ? c->text : QString();
        };
        auto menu = std::make_unique<TDataDef_MenuItem>();
        menu->FCaption = TCaption::Create(ptext(params, "cpt"), ptext(params, "cpt_html"));
        menu->FCaptionEx = TCaption::Create(ptext(params, "cptEx"), ptext(params, "cptEx_html"));
        const bool hasForms = h->child(QStringLiteral("form"), Qt::CaseInsensitive) != nullptr;
        if (!hasForms) {
            auto f = std::make_unique<TFormDef>(this, nullptr, h.get());
            f->FMenuItem = menu.get();
            menu->FFormDef = f.get();
            FFormsDefs.push_back(std::move(f));
        } else {
            for (const auto& fn : h->children) {
                if (fn->name.compare(QLatin1String("form"), Qt::CaseInsensitive) != 0) continue;
                const TXmlNode* fp = fn->child(QStringLiteral("params"));
                if (!fp) continue;
                auto f = std::make_unique<TFormDef>(this, h.get(), fn.get());
                auto child = std::make_unique<TDataDef_MenuItem>();
                child->FCaption = TCaption::Create(ptext(fp, "cpt"), ptext(fp, "cpt_html"));
                child->FCaptionEx = TCaption::Create(ptext(fp, "cptEx"), ptext(fp, "cptEx_html"));
                child->FFormDef = f.get();
                menu->FChilds.push_back(std::move(child));
                FFormsDefs.push_back(std::move(f));
            }
        }
        FMenuItems.push_back(std::move(menu));
    }
}

// ---- registry (per thread: the schema and its caches are used by one thread)

namespace schema_registry {
std::vector<std::shared_ptr<TRycoDataDef>>& schemas() {
    static thread_local std::vector<std::shared_ptr<TRycoDataDef>> s;
    return s;
}
} // namespace schema_registry

std::shared_ptr<TRycoDataDef> GetRycoDataDef(quint16 year, qint32 version) {
    auto& list = schema_registry::schemas();
    std::shared_ptr<TRycoDataDef> best;
    for (const auto& s : list) {
        if (s->Year() == year && s->Version() == version) return s;
        if (version == -1 && s->Year() == year && s->Version() > 0 &&
            (!best || s->Version() > best->Version()))
            best = s;
    }
    if (best) return best;
    if (year < TRycoDataDefFrom2021::FromYear())
        throw EPrepError(QStringLiteral("Dla %1 r. brak przygotowania danych.").arg(year));
    auto made = std::make_shared<TRycoDataDefFrom2021>(year, version);
    list.push_back(made);
    return made;
}

void ClearRycoDataDefs() {
    schema_registry::schemas().clear();
}

} // namespace RycoPrep
