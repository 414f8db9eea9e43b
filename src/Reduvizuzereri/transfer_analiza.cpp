/*
 * Maps form fields to analytics and back for one year, from text tables held in the plug-in's
 * resources. TransferAnalizaForYear builds a year object on first request and caches it; its
 * constructor joins the table list, the constant rows and the form names into form objects, found
 * by family or by symbol. A form reads its own table only when a lookup first needs it. The year's
 * XML structure is likewise parsed on first use, to tell which form a child form requires. The
 * year object owns its forms, so form pointers last no longer than it does.
 */
#include "Reduvizuzereri/transfer_analiza.h"

#include "Reduvizuzereri/schema.h"

#include "base/xml_attr.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <mutex>
#include <pugixml.hpp>

namespace RycoPrep {

namespace transfer_analiza {

// The pattern holds one %1 for the year: "Ex%1_FormNames_txt" with 2023 gives
// "Ex2023_FormNames_txt".
QString resourceName(const char* pattern, int year) {
    return QString::fromLatin1(pattern).arg(year);
}

// Every integer component of a dotted key written again as that integer ("06" -> "6").
QString normalisedKey(const QString& key) {
    QStringList parts = key.split(QLatin1Char('.'));
    for (QString& p : parts) {
        bool ok = false;
        const qlonglong n = p.toLongLong(&ok);
        // toLongLong also accepts a plus sign and surrounding blanks; such parts are kept as
        // written. "A.06.+1" becomes "A.6.+1".
        if (ok && !p.isEmpty() && !p.contains(QLatin1Char('+')) && !p.contains(QLatin1Char(' ')))
            p = QString::number(n);
    }
    return parts.join(QLatin1Char('.'));
}

// The text between a part's first and second colon, trimmed and unquoted.
QString constPart(const QString& part) {
    // For "x: 'Abc')," the text after the colon is trimmed to "'Abc'),", loses the closing "),",
    // then its quotes, and leaves Abc. A part with no colon gives a null string.
    const int a = int(part.indexOf(QLatin1Char(':')));
    if (a < 0) return QString();
    const int b = int(part.indexOf(QLatin1Char(':'), a + 1));
    QString v = (b < 0 ? part.mid(a + 1) : part.mid(a + 1, b - a - 1)).trimmed();
    if (v.endsWith(QLatin1String("),")))
        v.chop(2);
    else if (v.endsWith(QLatin1Char(')')))
        v.chop(1);
    v = v.trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

// Guards the slots of cache(); hold it whenever a slot is read, filled or reset.
std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}
// One slot per year from 2021 to 2100, index 0 to 79. The range test in TransferAnalizaForYear
// must change together with this size.
std::array<std::unique_ptr<TRycoZubTransferAnaliza>, 80>& cache() {
    static std::array<std::unique_ptr<TRycoZubTransferAnaliza>, 80> c;
    return c;
}

} // namespace transfer_analiza

QStringList ReadPluginResourceLines(const QString& name) {
    QByteArray bytes;
    if (!ReadPluginResource(name, bytes))
        throw ENoResForYear(QStringLiteral("Nie znaleziono zasobu ") + name);
    // The byte order mark would otherwise become part of the first line and spoil comparisons with
    // it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // Drops just the empty piece that split leaves after a final line break, so "a\r\nb\r\n" gives
    // two lines; blank lines further up stay. An empty resource gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// ---- one form's table

TRycoZubForm::TRycoZubForm(const QString& resName, const QString& filter, const TRycoZubFormConst& formConst)
    : FFormConst(formConst), FResName(resName), FFilter(filter) {}

// FLoaded is set at the end of LoadLines, so when reading the resource throws, the next lookup
// tries again.
void TRycoZubForm::load() {
    if (FLoaded) return;
    LoadLines(ReadPluginResourceLines(FResName));
}

// Fills the maps for both directions together. FSortByAnal and FAnalByText get the same text as
// key, which is what lets GetItem and FindFirstShorter use at() on a text taken from the first.
void TRycoZubForm::addKey(const QString& key, const TAnalytic& anal) {
    FSortByNum.insert(key, anal);
    FSortByAnal[anal.ToString()].append(key);
    FAnalByText.emplace(anal.ToString(), anal);
}

// Reads lines of the form "06(07)=analytic". The left side splits at "(" into "06" and "07)", the
// bracket is cut off, and both boxes get the analytic. Lines without "=", with an empty analytic
// or outside the filter are skipped. A second call adds to the tables instead of replacing them.
void TRycoZubForm::LoadLines(const QStringList& lines) {
    for (const QString& line : lines) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq < 0) continue;
        TAnalytic anal;
        anal.FromString(line.mid(eq + 1), true);
        if (anal.ToString().isEmpty()) continue;
        if (!FFilter.isEmpty() && !anal.StartsWith(FFilter)) continue;
        const QStringList pieces = line.left(eq).trimmed().split(QLatin1Char('('));
        for (QString key : pieces) {
            while (key.endsWith(QLatin1Char(')')))
                key.chop(1);
            // a blank in front of the "(" is not part of the box number
            key = key.trimmed();
            if (key.isEmpty()) continue;
            addKey(key, anal);
            const QString norm = transfer_analiza::normalisedKey(key);
            // Stored under both spellings, so a box written "06" is found as "06" and as "6".
            // GetNumbyAnal therefore returns both.
            if (norm != key) addKey(norm, anal);
        }
    }
    FLoaded = true;
}

// The number must match a stored spelling exactly. On a miss the result is a default TAnalytic,
// which FindAnal tells apart by its empty text.
TAnalytic TRycoZubForm::GetAnalByNum(const QString& num) {
    load();
    auto it = FSortByNum.constFind(num);
    return it == FSortByNum.constEnd() ? TAnalytic() : it.value();
}

QStringList TRycoZubForm::GetNumbyAnal(const TAnalytic& anal) {
    load();
    auto it = FSortByAnal.find(anal.ToString());
    return it == FSortByAnal.end() ? QStringList() : it->second;
}

bool TRycoZubForm::HoldsAnal(const TAnalytic& anal) {
    load();
    return FSortByAnal.count(anal.ToString()) != 0;
}

// Does not load the table itself: while the form is still unloaded the count is 0 and any index
// throws. Items come in the order of the analytic texts.
TNumAndAnal TRycoZubForm::GetItem(int index) const {
    if (index < 0 || index >= int(FSortByAnal.size()))
        throw EPrepError(QStringLiteral("Indeks poza zakresem: %1").arg(index));
    auto it = FSortByAnal.begin();
    std::advance(it, index);
    return TNumAndAnal{FAnalByText.at(it->first), it->second};
}

// Looks for an analytic whose text without type begins the sought one. A beginning sorts before
// the longer text, so the search walks backwards. With AB, ABA and ABD stored and ABC sought,
// types aside, it starts at ABD, passes ABA and stops at AB. On failure findedAnal is left
// cleared.
bool TRycoZubForm::FindFirstShorter(const TAnalytic& analToFind, TAnalytic& findedAnal, bool noSameAnalType) {
    load();
    findedAnal.Clear();
    if (FSortByAnal.size() <= 1) return false;
    auto it = FSortByAnal.find(analToFind.ToString());
    if (it != FSortByAnal.end()) {
        // The exact entry itself is no answer, so the walk starts one before it; with nothing
        // before it there is no result.
        if (it == FSortByAnal.begin()) return false;
        --it;
    } else {
        it = FSortByAnal.lower_bound(analToFind.WithoutType());
        if (it == FSortByAnal.end()) return false;
    }
    const QString sought = analToFind.WithoutType();
    // At most 20 entries are tested, so a match further back is not found.
    for (int steps = 0; steps < 20; ++steps) {
        const TAnalytic& a = FAnalByText.at(it->first);
        // With noSameAnalType set, entries of the sought analytic's own type are passed over and
        // the walk goes on.
        if (!(noSameAnalType && a.AnalyticType() == analToFind.AnalyticType()) &&
            sought.startsWith(a.WithoutType(), Qt::CaseInsensitive)) {
            findedAnal = a;
            return true;
        }
        if (it == FSortByAnal.begin()) break;
        --it;
    }
    return false;
}

// ---- the year

std::vector<TRycoZubFormConst> TRycoZubTransferAnaliza::ParseFormConsts(const QStringList& lines) {
    std::vector<TRycoZubFormConst> rows;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (!line.startsWith(QLatin1String("(index:"), Qt::CaseInsensitive)) continue;
        const QStringList parts = line.split(QLatin1Char(';'));
        TRycoZubFormConst c;
        if (parts.size() > 1) c.Symbol = transfer_analiza::constPart(parts[1]);
        if (parts.size() > 2) c.Caption = transfer_analiza::constPart(parts[2]);
        if (parts.size() > 3) c.Family = transfer_analiza::constPart(parts[3]);
        if (parts.size() > 4) c.OldSymbol = transfer_analiza::constPart(parts[4]);
        rows.push_back(c);
    }
    return rows;
}

TRycoZubTransferAnaliza::TRycoZubTransferAnaliza(quint16 year) : FYear(year) {
    const QStringList tables =
        ReadPluginResourceLines(transfer_analiza::resourceName("Ex%1_spis_analiza_txt", year));
    const std::vector<TRycoZubFormConst> consts = ParseFormConsts(
        ReadPluginResourceLines(transfer_analiza::resourceName("Ex%1_RozliczenieConsts_inc_pas", year)));
    // family -> last row of that family (exact case); the rows in family order for the symbol fallback
    std::map<QString, TRycoZubFormConst> byFamily;
    for (const TRycoZubFormConst& c : consts)
        byFamily[c.Family] = c;
    // The stable sort keeps rows of one family in file order, so the symbol fallback below picks
    // the same row each time.
    std::vector<TRycoZubFormConst> inFamilyOrder(consts);
    std::stable_sort(
        inFamilyOrder.begin(), inFamilyOrder.end(),
        [](const TRycoZubFormConst& a, const TRycoZubFormConst& b) { return a.Family < b.Family; });

    QMap<QString, QString> familyLines; // lower-case table name -> entries
    for (const QString& line :
         ReadPluginResourceLines(transfer_analiza::resourceName("Ex%1_FormNames_txt", year))) {
        // Only the first "=" parts table from entries; later ones belong to the entries.
        // "T=AB=X,Y" gives table t with "AB=X", filter AB and key X, and "Y", a key without
        // filter.
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq < 0) continue;
        familyLines.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }

    for (const QString& rawTable : tables) {
        const QString table = rawTable.trimmed();
        if (table.isEmpty()) continue;
        // A table with no line here yields one empty entry, not none, so the loop still runs once
        // and takes its key from the table name.
        const QStringList entries = familyLines.value(table.toLower()).split(QLatin1Char(','));
        // A single "-" as first entry leaves the whole table out.
        if (!entries.isEmpty() && entries.first().trimmed() == QLatin1String("-")) continue;
        for (const QString& entry : entries) {
            const QStringList parts = entry.trimmed().split(QLatin1Char('='));
            QString key, filter;
            if (parts.size() == 2) {
                filter = parts[0].trimmed();
                key = parts[1].trimmed();
            } else {
                key = entry.trimmed();
            }
            if (key.isEmpty())
                key = table.mid(7).remove(QStringLiteral("_transfer_pas_analiza"), Qt::CaseInsensitive);
            const TRycoZubFormConst* row = nullptr;
            // The family is matched in exact case first; only then is the key tried as a symbol,
            // ignoring case. A key that fits neither stops the construction with an exception.
            auto f = byFamily.find(key);
            if (f != byFamily.end()) {
                row = &f->second;
            } else {
                for (const TRycoZubFormConst& c : inFamilyOrder)
                    if (c.Symbol.compare(key, Qt::CaseInsensitive) == 0) {
                        row = &c;
                        break;
                    }
            }
            if (!row) throw EPrepError(QStringLiteral("Brak const dla ") + key);
            const QString famKey = row->Family.toLower();
            // The first entry for a family wins; later ones for it are skipped.
            if (FByName.count(famKey)) continue;
            auto form = std::make_unique<TRycoZubForm>(table, filter, *row);
            // Both maps hold plain pointers and FForms owns the form. They are taken before the
            // move, which empties form but leaves the object at its address.
            FByName[famKey] = form.get();
            FBySymbol.emplace(row->Symbol.toLower(), form.get());
            FForms.push_back(std::move(form));
        }
    }
}

TRycoZubTransferAnaliza::~TRycoZubTransferAnaliza() = default;

// Throws for an unknown name, whereas FindRycoZubFormByName returns null.
TRycoZubForm* TRycoZubTransferAnaliza::GetRycoZubFormByName(const QString& formName) const {
    if (TRycoZubForm* f = FindRycoZubFormByName(formName)) return f;
    throw ENoExistsFormSymbol(QStringLiteral("Nie znaleziono ") + formName);
}

TRycoZubForm* TRycoZubTransferAnaliza::FindRycoZubFormByName(const QString& formName) const {
    auto it = FByName.find(LowerCase(formName));
    return it == FByName.end() ? nullptr : it->second;
}

TRycoZubForm* TRycoZubTransferAnaliza::GetRycoZubFormBySymbol(const QString& formSymbol) const {
    auto it = FBySymbol.find(LowerCase(formSymbol));
    if (it == FBySymbol.end()) throw ENoExistsFormSymbol(QStringLiteral("Nie znaleziono ") + formSymbol);
    return it->second;
}

TRycoZubForm* TRycoZubTransferAnaliza::GetRycoZubForm(int index) const {
    if (index < 0 || index >= int(FByName.size()))
        throw EPrepError(QStringLiteral("Indeks poza zakresem: %1").arg(index));
    auto it = FByName.begin();
    std::advance(it, index);
    return it->second;
}

// An unknown form and a field without analytic both give false, with analytic empty.
bool TRycoZubTransferAnaliza::FindAnal(const QString& formName, const TFieldNumOrSymbol& fieldSymbol,
                                       TAnalytic& analytic) const {
    analytic.Clear();
    auto it = FByName.find(LowerCase(formName));
    if (it == FByName.end()) return false;
    analytic = it->second->GetAnalByNum(fieldSymbol.ToString());
    return !analytic.ToString().isEmpty();
}

// Returns the first form in FByName order that holds the analytic, under its family name as
// written in the constants, not the lower-case key. Each form asked loads its table, so a miss
// loads those of the whole year.
bool TRycoZubTransferAnaliza::FindField(const TAnalytic& analytic, QString& formName,
                                        QStringList& fieldSymbol) const {
    Q_ASSERT(!analytic.ToString().isEmpty());
    formName.clear();
    fieldSymbol.clear();
    // Q_ASSERT disappears in release builds, so the empty analytic is turned away here as well.
    if (analytic.ToString().isEmpty()) return false;
    for (const auto& [key, form] : FByName) {
        const QStringList nums = form->GetNumbyAnal(analytic);
        if (form->HoldsAnal(analytic)) {
            formName = form->FormConst().Family;
            fieldSymbol = nums;
            return true;
        }
    }
    return false;
}

bool TRycoZubTransferAnaliza::FindRequiredForm(const QString& parentFormName, const QString& childFormName,
                                               TRycoZubForm*& requiredForm) {
    requiredForm = nullptr;
    TRycoZubForm* parent = FindRycoZubFormByName(parentFormName);
    TRycoZubForm* child = FindRycoZubFormByName(childFormName);
    if (parent && child) {
        try {
            // A result for two known names is final, even when false. Only an unknown name or a
            // caught exception goes on to the bracket test below.
            return FindRequiredForm(parent, child, requiredForm);
        } catch (const std::exception&) {
        }
    }
    // a numbered copy ("PITZG(2)") is not a form name of its own: it needs what its form needs
    if (childFormName.endsWith(QLatin1Char(')'))) {
        const int p = int(childFormName.lastIndexOf(QLatin1Char('(')));
        // "PITZG(2)" is tried again as "PITZG". The name gets shorter with each call, so this
        // ends, and p > 0 keeps a name that starts with "(" from becoming empty.
        if (p > 0) return FindRequiredForm(parentFormName, childFormName.left(p), requiredForm);
    }
    return false;
}

bool TRycoZubTransferAnaliza::FindRequiredForm(TRycoZubForm* parentForm, TRycoZubForm* childForm,
                                               TRycoZubForm*& requiredForm) {
    requiredForm = nullptr;
    if (!parentForm || !childForm) return false;
    const QString cacheKey =
        parentForm->FormConst().Symbol + QLatin1Char('|') + childForm->FormConst().Symbol;
    // A stored null means "no required form" and is an answer too, so failed searches are not
    // repeated. When the search throws, nothing is stored and the next call searches again.
    auto cached = FRequired.find(cacheKey);
    if (cached != FRequired.end()) {
        requiredForm = cached->second;
        return requiredForm != nullptr;
    }
    const bool r = findRequiredForm(parentForm, childForm, requiredForm);
    FRequired[cacheKey] = r ? requiredForm : nullptr;
    return r;
}

bool TRycoZubTransferAnaliza::findRequiredForm(TRycoZubForm* parentForm, TRycoZubForm* childForm,
                                               TRycoZubForm*& requiredForm) {
    if (!FStructureXML) {
        QByteArray bytes;
        const QString name = transfer_analiza::resourceName("Ex%1_Structure_XML", FYear);
        if (!ReadPluginResource(name, bytes))
            throw ENoResForYear(QStringLiteral("Nie znaleziono zasobu ") + name);
        auto doc = std::make_unique<pugi::xml_document>();
        // load_buffer works on its own copy of the data, so bytes may go out of scope afterwards.
        const pugi::xml_parse_result r = doc->load_buffer(bytes.constData(), size_t(bytes.size()));
        if (!r)
            throw EPrepError(QStringLiteral("Błąd w strukturze rozliczenia: ") +
                             QString::fromUtf8(r.description()));
        // Kept only after a successful parse; after an error the next call reads the resource
        // again.
        FStructureXML = std::move(doc);
    }
    const std::string parent = parentForm->FormConst().Symbol.toStdString();
    const std::string child = childForm->FormConst().Symbol.toStdString();
    for (pugi::xml_node roz : FStructureXML->document_element().children("Rozliczenie")) {
        if (!XmlAttrIs(roz, "RodzajRozliczenia", "1")) continue;
        // the parent form anywhere below the settlement, the child directly below it
        for (pugi::xpath_node pn : roz.select_nodes(".//Formul")) {
            if (!XmlAttrIs(pn.node(), "Type", parent)) continue;
            for (pugi::xml_node cn : pn.node().children("Formul")) {
                if (!XmlAttrIs(cn, "Type", child)) continue;
                // The first condition with a FormularzType decides. "parent.ABC" leads to the form
                // with symbol ABC, as mid(7) cuts off "parent."; another prefix or an unknown
                // symbol gives false. A child without such a condition lets the search go on.
                for (pugi::xml_node cond : cn.children("Condition")) {
                    const std::optional<QString> type = XmlAttrIf(cond, "FormularzType");
                    if (!type) continue;
                    const QString& v = *type;
                    if (!v.toLower().startsWith(QLatin1String("parent."))) return false;
                    try {
                        requiredForm = GetRycoZubFormBySymbol(v.mid(7));
                    } catch (const ENoExistsFormSymbol&) {
                        return false;
                    }
                    return true;
                }
            }
        }
        // Only the first settlement that passes the RodzajRozliczenia test is searched.
        return false;
    }
    return false;
}

// Takes the first form in FByName order that has a match, without comparing how long the matches
// of other forms are.
bool TRycoZubTransferAnaliza::FindFirstShorter(const TAnalytic& analToFind, TAnalytic& findedAnal,
                                               bool noSameAnalType) const {
    for (const auto& [key, form] : FByName)
        if (form->FindFirstShorter(analToFind, findedAnal, noSameAnalType)) return true;
    findedAnal.Clear();
    return false;
}

QString TRycoZubTransferAnaliza::FamilyCaption(const QString& family) const {
    auto it = FByName.find(LowerCase(family));
    return it == FByName.end() ? QString() : it->second->FormConst().Caption;
}

// The pointer belongs to the cache and is valid until ClearTransferAnalizaCache. The object is
// built while the lock is held, so its constructor must not call back here: std::mutex is not
// recursive.
TRycoZubTransferAnaliza* TransferAnalizaForYear(qint64 year) {
    // Tested before the year is narrowed to quint16 and used as an array index.
    if (year < 2021 || year > 2100) throw ENoResForYear(QStringLiteral("Brak zasobów dla %1 roku").arg(year));
    std::lock_guard<std::mutex> lock(transfer_analiza::cacheMutex());
    auto& slot = transfer_analiza::cache()[size_t(year - 2021)];
    if (!slot) {
        try {
            slot = std::make_unique<TRycoZubTransferAnaliza>(quint16(year));
        } catch (const ENoResForYear&) {
            // Replaces the message about one resource with one about the year. The slot stays
            // empty, so a later call tries again.
            throw ENoResForYear(QStringLiteral("Brak zasobów dla %1 roku").arg(year));
        }
    }
    return slot.get();
}

// Destroys the year objects with their forms, so no pointer obtained from them may be used
// afterwards.
void ClearTransferAnalizaCache() {
    std::lock_guard<std::mutex> lock(transfer_analiza::cacheMutex());
    for (auto& s : transfer_analiza::cache())
        s.reset();
}

TFormFamilyCaptionLookup TransferFamilyCaptionLookup() {
    // The year object is fetched at each call and not captured, so the lookup still works after
    // the cache is cleared. An unknown family gives an empty caption, but a year without resources
    // throws.
    return [](quint16 year, const QString& family) {
        return TransferAnalizaForYear(year)->FamilyCaption(family);
    };
}

} // namespace RycoPrep
