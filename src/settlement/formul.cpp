/*
 * Keeps the tree of tax forms of a settlement: a collection owns the forms of one kind, a form
 * owns collections of its annexes, and the box values live in the calculation's transfer form it
 * points to. Saving walks this tree into XML; loading matches XML forms to existing ones by person
 * and position, adds the lacking ones and deletes the surplus. Undo, merging of values, moving an
 * annex and rebuilding from the calculation reuse these paths, steered by flags on the settlement
 * that must be put back afterwards. Adding and deleting also keep the structure entry's counts in
 * step.
 */
#include "settlement/formul.h"

#include "settlement/calc_module_intf.h"
#include "settlement/value_text.h"

#include "settlement/hidden_messages.h"
#include "settlement/import_manager.h"
#include "settlement/rules_2022.h"

#include "base/comma_text.h"
#include "base/exception.h"
#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "calc/framework/settlement_structure.h"
#include "calc/framework/text_boxes.h"
#include "calc/y2022/pit36-37/pit_skala.h"
#include "transfer/sorted_key_list.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/field_map_family.h"
#include "transfer/year/person_view.h"
#include "transfer/year/year_wrappers.h"

#include <pugixml.hpp>

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringMatcher>

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace formul {

// The form classes by name, with their help identifiers per person. RegisterFormClass fills the
// three maps together under the lock, so a name found in one of them is present in the others too.
struct TRegistry {
    std::mutex Lock;
    std::map<QString, TPITFormulFactory> Classes;
    std::map<QString, QString> HelpGUIDs;
    std::map<QString, QString> HelpGUIDsMalzonka;
};

TRegistry& Registry() {
    // Built on first use, so a registration that runs while another source file's static objects
    // are being initialised already finds it ready.
    static TRegistry r;
    return r;
}

const TFormulNameRecord& EmptyName() {
    static const TFormulNameRecord r;
    return r;
}

bool HasAttr(const pugi::xml_node& n, const char* name) {
    return bool(n.attribute(name));
}
// Read in place: no other character folds to a letter of "true", so the bytes tell it.
bool TextIsTrue(const char* v) {
    // The tests stop at the first mismatch, and the closing zero of a shorter text matches no
    // letter, so bytes past its end are not read. The last test refuses longer texts such as
    // "trues".
    return (v[0] | 0x20) == 't' && (v[1] | 0x20) == 'r' && (v[2] | 0x20) == 'u' && (v[3] | 0x20) == 'e' &&
           !v[4];
}
bool AttrTrue(const pugi::xml_node& n, const char* name) {
    return TextIsTrue(XmlAttrBytes(n, name));
}
int TextToInt(const char* v) {
    // Plain digits are read in place; anything else as Qt reads it.
    int value = 0, i = 0;
    // Nine digits fit an int, so this loop needs no overflow check: "123456789" is returned at
    // once. A tenth digit, a sign or a space leaves something after the loop and goes to Qt, which
    // answers 0 for text it cannot read or a number that does not fit.
    for (; i < 9 && v[i] >= '0' && v[i] <= '9'; ++i)
        value = value * 10 + (v[i] - '0');
    if (i > 0 && !v[i]) return value;
    return *v ? QString::fromUtf8(v).toInt() : 0;
}
int AttrInt(const pugi::xml_node& n, const char* name) {
    return TextToInt(XmlAttrBytes(n, name));
}

// An empty box that holds nothing besides: no lock, typed text, note or rows, and no value state.
bool PlainEmpty(IDataTransferItem* Item) {
    // Does not ask whether the box is empty; the caller has to test GetIsEmpty first, as
    // AddToXMLNode does before it leaves a box out of an undo state.
    return !Item->GetCalcLockByUser() && Item->GetInputValue().isEmpty() && Item->GetNote().isEmpty() &&
           Item->GetSumatorObliczeniowki().isEmpty() && Item->GetValueState() == vs_undefined;
}

// The element of a return's record of the join it was made by.
const char* const cPolaczenie = "POLACZENIE";

// The PIT-36/PIT-37 model behind a form, the one form with a record of a join.
TPITSkala* ZeznanieSkali(IDataTransferForm* Form) {
    // Two steps may fail: the interface may have another implementation behind it, or the model
    // may be of another form. Both give null, which callers take as "no record of a join".
    auto* form = dynamic_cast<TDataTransferForm*>(Form);
    return form ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
}

// The element of a PIT-37's boxes that only a PIT-36 shows and the PIT-37 keeps switched on: what its PIT-36
// held there goes on with it (to a joint return, or back to a PIT-36), the file opened anew too.
const char* const cZachowane36 = "ZACHOWANEPIT36";

// Those boxes of a PIT-37, each with its analytic path on the PIT-36; none on a PIT-36.
std::vector<std::pair<QString, TPoleFormularza*>> ZachowaneZPIT36(IDataTransferForm* Form) {
    std::vector<std::pair<QString, TPoleFormularza*>> kept;
    auto* form = dynamic_cast<TDataTransferForm*>(Form);
    auto* zeznanie = form ? dynamic_cast<TPITSkala*>(form->Form()) : nullptr;
    if (!zeznanie || zeznanie->CzyPIT36()) return kept;
    const QString map = zeznanie->GetSTypeFormul() ? QStringLiteral("FillDataTransferPIT36S")
                                                   : QStringLiteral("FillDataTransferPIT36");
    // The boxes the PIT-37's own items point to are collected first; then the PIT-36 map is
    // walked, and what is not among them and is still enabled is returned. These are the boxes the
    // ordinary FORMULDATA of the PIT-37 does not carry.
    QSet<const TPoleFormularza*> shown;
    for (int i = 0, n = form->ItemCount(); i < n; ++i)
        if (auto* item = dynamic_cast<TDataTransferItem*>(form->GetItem(i).Get()); item && item->PFBox())
            shown.insert(item->PFBox());
    for (const auto& [analytic, box] : FieldMapBoxes(map, zeznanie))
        if (!shown.contains(box) && box->GetEnabled()) kept.emplace_back(analytic, box);
    return kept;
}

// What a kept box holds of the person's: a value typed (a mark set) or a lock, and what was typed.
bool HoldsEntry(TPoleFormularza* Box) {
    // A computed box counts only under the user's lock, because otherwise its value is a result
    // that the calculation makes again.
    if (Box->GetIsResultField() && !Box->GetCalcLockByUser()) return false;
    if (Box->GetCalcLockByUser() || !Box->GetImputValue().isEmpty()) return true;
    if (Box->GetEmpty()) return false;
    // A mark that is not ticked is not empty, yet it holds nothing entered, so a logical box
    // counts only when it is true.
    return !dynamic_cast<TPFLogiczne*>(Box) || Box->GetAsVariant().toBool();
}

void MakePlainEmpty(IDataTransferItem* Item) {
    if (!Item->GetIsEmpty()) Item->SetIsEmpty(true);
    Item->SetCalcLockByUser(false);
    Item->SetInputValue(QString());
    Item->SetNote(QString());
    Item->SetValueState(vs_undefined);
}

QString NodeText(const pugi::xml_node& n) {
    std::ostringstream os;
    // Raw format adds no indentation or line breaks, so the text depends on the content alone.
    // IsModified compares such texts character by character.
    n.print(os, "", pugi::format_raw);
    return QString::fromStdString(os.str());
}

// Gives the key under which names of one family compare equal: upper case, cut just after the
// first underscore. A name without an underscore is kept whole, so "ab" gives "AB" and "ab_1"
// gives "AB_".
QString CutAfterUnderscore(const QString& s) {
    const QString u = s.toUpper();
    const qsizetype i = u.indexOf(QLatin1Char('_'));
    return i < 0 ? u : u.left(i + 1);
}

// The old child element "SUMATOR" as the summing-sheet text.
QString SumatorText(const pugi::xml_node& sumator) {
    // Comma text in two layers: a row is joined from its description, value and a fixed "0", then
    // the rows are joined once more, so separators inside a description are quoted at both layers.
    // Children of other names are skipped.
    QStringList rows;
    for (pugi::xml_node it : sumator.children())
        if (QString::fromUtf8(it.name()).compare(QLatin1String("SUMATORITEM"), Qt::CaseInsensitive) == 0)
            rows << CommaTextJoin({XmlAttr(it, "DESCRIPTION"), XmlAttr(it, "VALUE"), QStringLiteral("0")});
    return CommaTextJoin(rows);
}

// The attributes a box's element may carry, found in one walk over them: an element has few, and asking for
// each by name walked them all once per name. The first of a name counts, as with a lookup by name.
struct TFieldAttrs {
    enum { kAnalytic, kLock, kEmpty, kValue, kInputValue, kNote, kSumator, kValueState, kCount };
    // The pointers lead into the document's own memory, so an instance may be used only while the
    // document stays loaded and unchanged. An absent attribute keeps "", which reads as empty
    // text, false and 0, just like one that is present but empty.
    const char* Values[kCount] = {"", "", "", "", "", "", "", ""};

    explicit TFieldAttrs(const pugi::xml_node& n) {
        bool found[kCount] = {};
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const int i = Index(a.name());
            if (i < kCount && !found[i]) {
                found[i] = true;
                Values[i] = a.value();
            }
        }
    }
    // The first letter leaves at most two candidates and strcmp decides, with case mattering.
    // kCount serves both as the size of the array and as the answer for a name that is not wanted.
    static int Index(const char* name) {
        auto is = [name](const char* known, int i) {
            return std::strcmp(name, known) == 0 ? i : int(kCount);
        };
        switch (name[0]) {
        case 'A':
            return is("ANALYTIC", kAnalytic);
        case 'L':
            return is("LOCK", kLock);
        case 'E':
            return is("EMPTY", kEmpty);
        case 'V':
            if (const int i = is("VALUE", kValue); i != kCount) return i;
            return is("VALUESTATE", kValueState);
        case 'I':
            return is("INPUTVALUE", kInputValue);
        case 'N':
            return is("NOTE", kNote);
        case 'S':
            return is("SUMATOROBLICZENIOWKA", kSumator);
        default:
            return kCount;
        }
    }
    QString Text(int i) const {
        // Most are absent: the empty text is made once.
        static const QString empty = QString::fromUtf8("");
        return *Values[i] ? QString::fromUtf8(Values[i]) : empty;
    }
    bool True(int i) const { return TextIsTrue(Values[i]); }
    int Int(int i) const { return TextToInt(Values[i]); }
};

pugi::xml_node ChildNoCase(const pugi::xml_node& n, const char* name) {
    // Matching ignores case because the element it is used for comes from older documents; the
    // first match counts, and a null node is returned when there is none.
    for (pugi::xml_node c : n.children())
        if (QString::fromUtf8(c.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return c;
    return {};
}

// Sets the settlement's InGettingModified flag for a scope. The destructor puts back the former
// value rather than false, so scopes may nest, and it does so when an exception leaves the scope
// as well. A form without a settlement passes null, and then nothing happens.
struct TFlagGuard {
    TRozliczenie* R;
    bool Old;
    TFlagGuard(TRozliczenie* r, bool v) : R(r), Old(r ? r->InGettingModified() : false) {
        if (R) R->SetInGettingModified(v);
    }
    ~TFlagGuard() {
        if (R) R->SetInGettingModified(Old);
    }
};

// "˙" marks a line break in the older program's texts.
QString OldRycoText(const QString& Text) {
    QString t = Text;
    t.replace(QChar(0x02D9), QStringLiteral("\r\n"));
    return t;
}

bool EntryJoint(TXMLFormul* Entry) {
    return Entry && Entry->FWspolny;
}

// The platform's yes/no reading: a number (non-zero is yes), "true" or "false" in any case.
bool TryTextToBool(const QString& Text, bool& Value) {
    // Value is written only when the text could be read: "2" gives yes, "0" gives no, " TRUE "
    // gives yes, and "abc" returns false with Value left as it was.
    const QString t = Text.trimmed();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok) {
        Value = d != 0;
        return true;
    }
    // The comma matters: the assignment sets Value and the function then returns true for "was
    // read". Returning the assignment itself would report the text "false" as unreadable.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return Value = true, true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return Value = false, true;
    return false;
}

} // namespace formul

QString KogoToText(TKogoDanePIT Kogo) {
    return Kogo == kogo_malzonka ? QStringLiteral("małżonka") : QStringLiteral("podatnika");
}

TIntfPtr<IDataTransferItem> FindFormFieldByAnalytic(IDataTransferForm* form, const QString& analytic) {
    if (!form || analytic.isEmpty()) return nullptr;
    // The form's own index first (a settlement reads thousands of fields); it also answers by symbol,
    // so only an item of that very analytic counts.
    if (auto item = form->FindItemByAnalytic(analytic)) {
        // Nearly always the very text: the byte comparison answers before the case-blind one.
        const QString own = item->GetAnalytic();
        if (SameKeyText(own, analytic) || CaseFoldCompare(own, analytic) == 0) return item;
    }
    // Reached when the index knows nothing or answered with an item found by its symbol. The first
    // item in form order whose analytic matches without regard to case is taken, so a miss costs a
    // walk over the whole form.
    for (int i = 0, n = form->ItemCount(); i < n; ++i) {
        auto item = form->GetItem(i);
        if (item && CaseFoldCompare(item->GetAnalytic(), analytic) == 0) return item;
    }
    return nullptr;
}

using namespace formul;

TFormulCollections::~TFormulCollections() {
    Clear();
}

// Takes ownership. The returned pointer stays good until Clear, since growth of the list moves the
// owning pointers and not the collections themselves.
TFormulCollection* TFormulCollections::Add(std::unique_ptr<TFormulCollection> Item) {
    FItems.push_back(std::move(Item));
    return FItems.back().get();
}

TFormulCollection* TFormulCollections::GetCollectionBySymbol(const QString& Value) const {
    for (const auto& c : FItems)
        if (c->FormulName().Symbol == Value) return c.get();
    return nullptr;
}

void TFormulCollections::Clear() {
    // First the forms of all collections are released while every collection still stands, then
    // the collections go from last to first. Destroying a collection together with its forms would
    // have forms reporting their deletion with part of the tree already gone.
    for (const auto& c : FItems)
        c->Clear();
    while (!FItems.empty())
        FItems.pop_back();
}

// Compares by SymbolMatches, as loading does. A null Parent has no children and therefore empties
// all collections, which is how an undo state without any annexes removes them.
void TFormulCollections::DeleteFormsAbsentFrom(const pugi::xml_node& Parent) {
    for (const auto& col : FItems) {
        bool present = false;
        for (pugi::xml_node c : Parent.children("FORMULCOLLECTION"))
            if (col->SymbolMatches(XmlAttr(c, "NAME"))) present = true;
        // Forms go from the end, so deleting one does not shift those still to be deleted.
        if (!present)
            while (col->Count() > 0)
                col->Delete(col->Get(col->Count() - 1));
    }
}

void RegisterFormClass(const QString& ClassName, TPITFormulFactory Factory, const QString& HelpGUID,
                       const QString& HelpGUIDMalzonka) {
    auto& r = Registry();
    std::lock_guard g(r.Lock);
    // Registering a class name again replaces its factory and help. The spouse's help falls back
    // to the taxpayer's when none is given, so the lookup needs no such case.
    r.Classes[ClassName] = std::move(Factory);
    r.HelpGUIDs[ClassName] = HelpGUID;
    r.HelpGUIDsMalzonka[ClassName] = HelpGUIDMalzonka.isEmpty() ? HelpGUID : HelpGUIDMalzonka;
}

QString FindFormClassHelpGUID(const QString& ClassName, TKogoDanePIT Kogo) {
    auto& r = Registry();
    std::lock_guard g(r.Lock);
    const auto& map = Kogo == kogo_malzonka ? r.HelpGUIDsMalzonka : r.HelpGUIDs;
    auto it = map.find(ClassName);
    return it == map.end() ? QString() : it->second;
}

TPITFormulFactory FindFormClass(const QString& ClassName) {
    auto& r = Registry();
    std::lock_guard g(r.Lock);
    auto it = r.Classes.find(ClassName);
    // The factory is handed out as a copy, so the lock is no longer held when it runs and builds a
    // form. An unknown class gives an empty factory, which AddNew tests before calling.
    return it == r.Classes.end() ? TPITFormulFactory() : it->second;
}

// --- TFormulVisualProperty ---

TFormulVisualProperty::TFormulVisualProperty(IRozliczenieCore* RozliczenieCore)
    : FRozliczenieCore(RozliczenieCore) {
    if (FRozliczenieCore) {
        FValues.FontFamilly = FRozliczenieCore->FormFontFamilly();
        // The handler captures this, and the object's address is also the key it is filed under;
        // the destructor removes it by that key, or a later saving of the settings would call into
        // a freed object.
        if (TNotifyEventList* e = FRozliczenieCore->OnSettingsSave())
            e->Add([this](void*) { SettingsSaved(); }, this);
    }
}

TFormulVisualProperty::~TFormulVisualProperty() {
    if (FRozliczenieCore)
        if (TNotifyEventList* e = FRozliczenieCore->OnSettingsSave()) e->Remove(this);
}

// The one way to report a change. Between BeginUpdate and EndUpdate it only remembers that
// something changed, and EndUpdate then tells the listeners once.
void TFormulVisualProperty::Changed() {
    FFormulPropertyChanged = true;
    if (!FFormulPropertyUpdating) FOnFormulPropertyChange.BroadCast(this);
}

void TFormulVisualProperty::SetValues(const TValues& Value) {
    TValues v = Value;
    // An empty family stands for the program's own and is replaced before the comparison, so
    // giving an empty one while that font is already set counts as no change. SetFontFamilly
    // follows the same rule.
    if (v.FontFamilly.isEmpty() && FRozliczenieCore) v.FontFamilly = FRozliczenieCore->FormFontFamilly();
    if (v == FValues) return;
    FValues = v;
    Changed();
}

namespace formul_cpp {
// Sets one stored option and tells the listeners, only on a change.
template <class T> bool SetVisualValue(T& Field, const T& Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}
} // namespace formul_cpp

void TFormulVisualProperty::SetDefaultFont(bool Value) {
    if (formul_cpp::SetVisualValue(FValues.DefaultFont, Value)) Changed();
}

void TFormulVisualProperty::SetPrzekreslaniePustychPol(bool Value) {
    if (formul_cpp::SetVisualValue(FValues.PrzekreslaniePustych, Value)) Changed();
}

void TFormulVisualProperty::SetPrzekreslaniePustychPolNaEkranie(bool Value) {
    if (formul_cpp::SetVisualValue(FValues.PrzekreslaniePustychNaEkranie, Value)) Changed();
}

void TFormulVisualProperty::SetFontStyles(const QString& Value) {
    if (FValues.FontStyles == Value) return;
    FValues.FontStyles = Value;
    Changed();
}

void TFormulVisualProperty::SetFontColor(TFormulFontColor Value) {
    if (FValues.FontColor == int(Value)) return;
    FValues.FontColor = int(Value);
    Changed();
}

void TFormulVisualProperty::SetPrzekreslaniePustychPolEnum(TPrzekreslaniePustychPolEnum Value) {
    if (FValues.PrzekreslaniePustychEnum == int(Value)) return;
    FValues.PrzekreslaniePustychEnum = int(Value);
    Changed();
}

void TFormulVisualProperty::SetFontFamilly(const QString& Value) {
    const QString v = Value.isEmpty() && FRozliczenieCore ? FRozliczenieCore->FormFontFamilly() : Value;
    if (FValues.FontFamilly == v) return;
    FValues.FontFamilly = v;
    Changed();
}

// A single flag marks the update, so pairs do not nest: an inner EndUpdate ends the outer one too.
// The changed mark is cleared here, which is why the result of EndUpdate speaks only of what
// happened in between.
void TFormulVisualProperty::BeginUpdate() {
    FFormulPropertyUpdating = true;
    FFormulPropertyChanged = false;
}

bool TFormulVisualProperty::EndUpdate() {
    FFormulPropertyUpdating = false;
    if (!FFormulPropertyChanged) return false;
    FOnFormulPropertyChange.BroadCast(this);
    return true;
}

void TFormulVisualProperty::SettingsSaved() {
    // Saved settings reach a form only where it draws on them, through the default font or the
    // default colour; others are spared the repaint.
    if (FValues.DefaultFont || FValues.FontColor == ffcDefault) FOnFormulPropertyChange.BroadCast(this);
}

QString TFormulVisualProperty::EffectiveFontFamilly() const {
    // DefaultFont governs family and styles together, while the colour has its own default value:
    // a form with DefaultFont set and a colour chosen takes the program's font but keeps that
    // colour.
    return FValues.DefaultFont && FRozliczenieCore ? FRozliczenieCore->FormFontFamilly()
                                                   : FValues.FontFamilly;
}

QString TFormulVisualProperty::EffectiveFontStyles() const {
    return FValues.DefaultFont && FRozliczenieCore ? FRozliczenieCore->FormFontStyles() : FValues.FontStyles;
}

TFormulFontColor TFormulVisualProperty::EffectiveFontColor() const {
    if (FValues.FontColor != ffcDefault || !FRozliczenieCore) return TFormulFontColor(FValues.FontColor);
    return TFormulFontColor(FRozliczenieCore->FormFontColor());
}

quint32 TFormulVisualProperty::EffectiveFontColorARGB() const {
    return EffectiveFontColor() == ffcBlack ? 0xFF000000u : 0xFF00008Bu;
}

// --- TPITFormul ---

TPITFormul::TPITFormul(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* DataTransferForm)
    : FCollection(Collection), FKogo(Kogo), FDataTransferForm(DataTransferForm) {
    TRozliczenie* r = Rozliczenie();
    FVisual = std::make_unique<TFormulVisualProperty>(r ? r->RozliczenieCore() : nullptr);
    if (r) {
        // A form counts as new only when it arises from building the structure by hand, not while
        // data are loaded or the tree is rebuilt from the calculation. LoadFromXMLNode takes the
        // mark away again.
        FIsNew = r->CreatingXMLStructure() && !r->LoadingData() && !r->LoadingFromCalc();
        if (r->RozliczenieCore()) FUpperCaseTexts = r->RozliczenieCore()->UpperCaseTexts();
        // The settlement's flat list holds plain pointers to forms at every depth. The form enters
        // itself here and leaves in the destructor, so nobody else has to keep that list in step.
        r->AllPITFormulList().push_back(this);
    }
}

TPITFormul::~TPITFormul() {
    // Annexes are freed first, while the form that their collections name as owner is still whole.
    // Each annex takes itself off the settlement's flat list in the same way.
    FFormulCollections.reset();
    if (TRozliczenie* r = Rozliczenie()) {
        auto& all = r->AllPITFormulList();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }
}

IDataTransferForm* TPITFormul::FindFormForNewInstance(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    TRozliczenie* r = Collection->Rozliczenie();
    if (!r || !r->CustomDataTransferSet()) return nullptr;
    const auto kind = TRyco_2022(Collection->FormulName().Index);
    // The number of forms this person already has is also the index of the next one: with two
    // present, index 2 asks for the third. So this must be called before the new form enters the
    // collection.
    const int index = Collection->GetCountKogoDanePIT(Kogo);
    // While the tree is rebuilt from the calculation, the set is only read. Otherwise the loop in
    // TFormulCollection::LoadFromCalc would get a fresh form each time and not end.
    const bool create = !r->LoadingFromCalc();
    TIntfPtr<IDataTransferForm> form;
    if (TPITFormul* owner = Collection->OwnerFormul()) {
        auto pit = Supports<IDataTransferPITForm>(owner->DataTransferForm());
        if (pit) form = pit->GetPIT(kind, Kogo, index, create);
    } else {
        form = r->CustomDataTransferSet()->GetPIT(kind, Kogo, index, create);
    }
    // A form that one of the collection's instances already shows is refused, so two instances of
    // a kind do not share the same boxes.
    if (!form || Collection->DataTransferFormExistsInCollection(form.Get())) return nullptr;
    return form.Get();
}

TRozliczenie* TPITFormul::Rozliczenie() const {
    return FCollection ? FCollection->Rozliczenie() : nullptr;
}
TPITFormul* TPITFormul::OwnerFormul() const {
    return FCollection ? FCollection->OwnerFormul() : nullptr;
}
const TFormulNameRecord& TPITFormul::FormulName() const {
    return FCollection ? FCollection->FormulName() : EmptyName();
}

TFormulCollections& TPITFormul::FormulCollections() {
    // Built on first use. The member is set before CreateSubFormulCollections runs, so a call back
    // into this method from there gets the list under construction instead of starting again.
    if (!FFormulCollections) {
        FFormulCollections = std::make_unique<TFormulCollections>();
        CreateSubFormulCollections();
    }
    return *FFormulCollections;
}

QString TPITFormul::InternalID() const {
    // Symbol, person and position are joined without separators: the second form in the
    // collection, of person 1 and with symbol X, gives "X11". The position shifts when an earlier
    // form is deleted, so the text identifies a form only for the moment.
    return FormulName().Symbol + QString::number(int(FKogo)) +
           QString::number(FCollection ? FCollection->IndexOf(this) : 0);
}

void TPITFormul::SetUpperCaseTexts(bool Value) {
    if (Value == FUpperCaseTexts) return;
    FUpperCaseTexts = Value;
    FOnUpperCaseTextsChange.BroadCast(this);
}

QString TPITFormul::UPOData() const {
    return FDataTransferForm ? FDataTransferForm->GetUPOData() : QString();
}

void TPITFormul::SetUPOData(const QString& Value) {
    if (FDataTransferForm && FDataTransferForm->GetUPOData() != Value) FDataTransferForm->SetUPOData(Value);
}

// For the analytics FilterChar picks, hyphens and spaces are dropped, so "123-456 78" becomes
// "12345678"; other boxes keep their text untouched.
QString TPITFormul::FilterFieldText(const QString& Analytic, const QString& Value) {
    if (!FilterChar(Analytic)) return Value;
    QString v = Value;
    v.remove(QLatin1Char('-'));
    v.remove(QLatin1Char(' '));
    return v;
}

// Writes the form with its annexes in one of several manners: in full, as an undo state without
// plain empty boxes, as a fingerprint of its contents for IsModified, or, with ForMove, with only
// the boxes that may travel to another return. The settlement's flags choose between the first
// three, so a caller has to set them beforehand.
void TPITFormul::AddToXMLNode(pugi::xml_node& Parent, bool ForMove) {
    pugi::xml_node f = Parent.append_child("FORMUL");
    XmlSetAttr(f, "NAME", FormulName().Symbol);
    XmlSetAttr(f, "KOGO", QString::number(int(FKogo)));
    TRozliczenie* r = Rozliczenie();
    const bool undoState = r && r->InUndoRedoSavingState();
    const bool fingerprint = r && r->InGettingModified();
    if (IDataTransferForm* form = FDataTransferForm.Get()) {
        XmlSetAttr(f, "UPO", form->GetUPOData());
        const QString note = form->GetNote();
        if (!note.trimmed().isEmpty()) XmlSetAttr(f, "NOTE", note);
        // What the boxes do not tell: the record of the join the return was made by, for a later split.
        if (const TPITSkala* zeznanie = formul::ZeznanieSkali(form); zeznanie && !ForMove && !fingerprint) {
            pugi::xml_node k = f.append_child(formul::cPolaczenie);
            zeznanie->ZapiszStanPolaczenia(k);
            // The element is appended before it is known whether there is anything to record, and
            // taken out again when no attribute was written. Loading then treats the return as one
            // without a join.
            if (!k.first_attribute()) f.remove_child(k);
        }
        // What a PIT-37 keeps of its PIT-36 that its own boxes do not show: each box as the conversion copies
        // it.
        if (!ForMove && !fingerprint) {
            pugi::xml_node k = f.append_child(formul::cZachowane36);
            for (const auto& [analytic, box] : formul::ZachowaneZPIT36(form)) {
                if (!formul::HoldsEntry(box)) continue;
                // The box's own saving writes into a scratch element, whose attributes are then
                // copied to a FIELD named by the PIT-36 path. That path, not the PIT-37's own
                // naming, is what LoadContents looks the box up by.
                pugi::xml_document scratch;
                pugi::xml_node holder = scratch.append_child("x");
                box->SaveToNodeConvert(holder, false);
                pugi::xml_node e = k.append_child("FIELD");
                XmlSetAttr(e, "ANALYTIC", analytic);
                for (pugi::xml_attribute a : holder.first_child().attributes())
                    e.append_attribute(a.name()) = a.value();
            }
            if (!k.first_child()) f.remove_child(k);
        }
        pugi::xml_node o = f.append_child("FORMULOPTIONS");
        if (!FEditAfterSendTimeStamp.IsEmpty())
            XmlSetAttr(o, "EDITAFTERSENDDATESTAMP", FEditAfterSendTimeStamp.SaveText());
        XmlSetAttr(o, "UPPERCASE", FUpperCaseTexts ? QStringLiteral("true") : QStringLiteral("false"));
        const QString hidden = CommaTextJoin(FHiddenMessageList).trimmed();
        if (!hidden.isEmpty()) XmlSetAttr(o, "HIDDENMESSAGES", hidden);
        const TVisual& v = FVisual->Values();
        if (v.DefaultFont) XmlSetAttr(o, "DEFAULTFONT", QStringLiteral("true"));
        if (!v.FontFamilly.isEmpty()) XmlSetAttr(o, "FONTFAMILLY", v.FontFamilly);
        XmlSetAttr(o, "FONTSTYLES", v.FontStyles);
        XmlSetAttr(o, "FONTCOLOR", QString::number(v.FontColor));
        if (v.PrzekreslaniePustych) XmlSetAttr(o, "PRZEKRESLANIEPUSTYCH", QStringLiteral("true"));
        if (v.PrzekreslaniePustychNaEkranie)
            XmlSetAttr(o, "PRZEKRESLANIEPUSTYCHNAEKRANIE", QStringLiteral("true"));
        XmlSetAttr(o, "PRZEKRESLANIEPUSTYCHENUM", QString::number(v.PrzekreslaniePustychEnum));
        pugi::xml_node d = f.append_child("FORMULDATA");
        for (int i = 0, n = form->ItemCount(); i < n; ++i) {
            auto item = form->GetItem(i);
            if (!item || item->GetIsDuplikat()) continue;
            const QString analytic = item->GetAnalytic();
            if (!FieldIsSaved(analytic)) continue;
            if (ForMove && !FieldIsMovable(analytic)) continue;
            if (fingerprint) {
                // Only what the user typed tells a changed form.
                pugi::xml_node x = d.append_child("FIELD");
                // The element stands even for a blank box and carries no analytic, so its place in
                // the list tells the box. An amount moved from one box to the next therefore
                // changes the fingerprint.
                const QString own = item->GetIsEmpty() ? QString() : item->GetAsText();
                if (!own.isEmpty()) XmlSetAttr(x, "VALUE", own);
                if (const QString in = item->GetInputValue(); !in.isEmpty()) XmlSetAttr(x, "INPUTVALUE", in);
                if (const QString n = item->GetNote(); !n.isEmpty()) XmlSetAttr(x, "NOTE", n);
                if (const QString sm = item->GetSumatorObliczeniowki(); !sm.isEmpty())
                    XmlSetAttr(x, "SUMATOROBLICZENIOWKA", sm);
                continue;
            }
            const bool empty = item->GetIsEmpty();
            // An undo state leaves out the empty boxes that hold nothing else; loading the state gives
            // them back that way (LoadContents).
            if (empty && undoState && formul::PlainEmpty(item.Get())) continue;
            pugi::xml_node x = d.append_child("FIELD");
            // Attributes are left out when they hold nothing, which the reader takes as empty or
            // false. EMPTY has to stay the first attribute, because SwapPersonsInMovedXML finds
            // empty fields by a pattern that expects it directly after the element's name.
            if (empty) XmlSetAttr(x, "EMPTY", QStringLiteral("true"));
            if (!analytic.isEmpty()) XmlSetAttr(x, "ANALYTIC", analytic);
            if (item->GetCalcLockByUser()) XmlSetAttr(x, "LOCK", QStringLiteral("true"));
            const QString value = GetItemValueText(item.Get());
            if (!value.isEmpty()) XmlSetAttr(x, "VALUE", value);
            XmlSetAttr(x, "VALUESTATE", QString::number(int(item->GetValueState())));
            const QString input = item->GetInputValue();
            if (!input.isEmpty()) XmlSetAttr(x, "INPUTVALUE", input);
            const QString itemNote = item->GetNote();
            if (!itemNote.isEmpty()) XmlSetAttr(x, "NOTE", itemNote);
            const QString sum = item->GetSumatorObliczeniowki();
            if (!sum.isEmpty()) XmlSetAttr(x, "SUMATOROBLICZENIOWKA", sum);
        }
    }
    if (HasFormulCollections()) {
        pugi::xml_node s = f.append_child("SUBFORMULS");
        for (int i = 0; i < FFormulCollections->Count(); ++i)
            FFormulCollections->Items(i)->AddToXMLNodes(s);
    }
    // Runs after the form and its annexes have been written, in every manner of writing,
    // fingerprints and move texts included.
    if (r && r->OnCreateFormul()) r->OnCreateFormul()(this);
}

QString TPITFormul::GetXML() {
    pugi::xml_document doc;
    AddToXMLNode(doc);
    return NodeText(doc.first_child());
}

void TPITFormul::SetXML(const QString& Value) {
    pugi::xml_document doc;
    const QByteArray u = Value.toUtf8();
    // Text that cannot be parsed leaves the form as it was, because nothing is touched before the
    // document has loaded.
    if (!doc.load_buffer(u.constData(), size_t(u.size()))) return;
    LoadFromXMLNode(doc.first_child());
}

// Loads without the check of the person. Move needs this: the text it carries still names the
// person of the old return, while the new annex may belong to the other one.
void TPITFormul::SetXMLDirect(const QString& Value) {
    pugi::xml_document doc;
    const QByteArray u = Value.toUtf8();
    if (!doc.load_buffer(u.constData(), size_t(u.size()))) return;
    LoadFromXMLNode(doc.first_child(), true);
}

void TPITFormul::LoadFromXMLNode(const pugi::xml_node& Node, bool Direct) {
    if (!Node) return;
    FIsNew = false;
    TRozliczenie* r = Rozliczenie();
    // Merged values and undo states are matched by position, so the person is checked again here:
    // an element of the other person, or one without a readable number, changes nothing.
    if (r && !Direct && (r->SetXMLOnlyValuesMode() || r->InUndoRedoState())) {
        bool ok = false;
        const int kogo = XmlAttr(Node, "KOGO").toInt(&ok);
        if (!ok || kogo != int(FKogo)) return;
    }
    LoadContents(Node);
    pugi::xml_node sub = Node.child("SUBFORMULS");
    if (sub && HasFormulCollections()) {
        // Each list is marked as awaiting its data and drops the mark when it accepts an element,
        // so the marks must all be set before the first element is handed out.
        for (int i = 0; i < FFormulCollections->Count(); ++i)
            FFormulCollections->Items(i)->SetXMLLoading(true);
        // An element is offered to every list, and the list decides by its symbol whether to read
        // it. The order of elements in the document thus need not be that of the lists.
        for (pugi::xml_node c : sub.children("FORMULCOLLECTION"))
            for (int i = 0; i < FFormulCollections->Count(); ++i)
                FFormulCollections->Items(i)->LoadFromXMLNode(c);
    }
    // Annexes of a kind the document does not hold go, as the settlement's own forms do, or an undone
    // addition of an annex would stay; an undo state names every annex of the form even when none is left.
    if (HasFormulCollections() && !(r && r->SetXMLOnlyValuesMode()) && (sub || (r && r->InUndoRedoState())))
        FFormulCollections->DeleteFormsAbsentFrom(sub);
}

// Reads the boxes by the document's version: "0" pairs fields with boxes by position, "0.1" finds
// them by analytic and knows few attributes, and later ones carry the full set of options, notes
// and value states. A form without a settlement is read as "0.4". The early branches return before
// the options, so these keep their present values.
void TPITFormul::LoadContents(const pugi::xml_node& Node) {
    IDataTransferForm* form = FDataTransferForm.Get();
    TRozliczenie* r = Rozliczenie();
    if (!form) return;
    const QString version = r ? r->Version() : QStringLiteral("0.4");
    if (version == QLatin1String("0")) {
        int i = 0;
        for (pugi::xml_node x : Node.child("FORMULDATA").children("FIELD")) {
            // Fields have no names in this version; the n-th element belongs to the n-th box, and
            // surplus elements are ignored. The counter also advances over a missing item, or the
            // following values would slip by one box.
            if (i >= form->ItemCount()) break;
            auto item = form->GetItem(i++);
            if (!item) continue;
            item->SetCalcLockByUser(AttrTrue(x, "LOCK"));
            SetItemValueFromText(item.Get(), XmlAttr(x, "VALUE"));
            item->SetInputValue(XmlAttr(x, "INPUTVALUE"));
        }
        return;
    }
    if (version == QLatin1String("0.1")) {
        for (pugi::xml_node x : Node.child("FORMULDATA").children("FIELD")) {
            auto item = FindFormFieldByAnalytic(form, XmlAttr(x, "ANALYTIC"));
            if (!item) continue;
            item->SetCalcLockByUser(AttrTrue(x, "LOCK"));
            if (AttrTrue(x, "EMPTY")) {
                item->SetIsEmpty(true);
                continue;
            }
            const QString input = XmlAttr(x, "INPUTVALUE");
            // For types ordered before dtt_Bits the typed text, when there is one, is read instead
            // of the stored value; the other types take VALUE.
            SetItemValueFromText(
                item.Get(), !input.isEmpty() && item->DataType() < dtt_Bits ? input : XmlAttr(x, "VALUE"));
            item->SetInputValue(input);
        }
        return;
    }
    if (HasAttr(Node, "UPO")) SetUPOData(XmlAttr(Node, "UPO"));
    if (HasAttr(Node, "NOTE")) form->SetNote(XmlAttr(Node, "NOTE"));
    // A document without the record (an older one, or one of a return no join made) leaves none.
    if (TPITSkala* zeznanie = formul::ZeznanieSkali(form); zeznanie && !(r && r->SetXMLOnlyValuesMode()))
        zeznanie->UstawStanPolaczenia(Node.child(formul::cPolaczenie));
    if (pugi::xml_node o = Node.child("FORMULOPTIONS")) {
        FEditAfterSendTimeStamp.LoadText(XmlAttr(o, "EDITAFTERSENDDATESTAMP"),
                                         HasAttr(o, "EDITAFTERSENDDATESTAMP"));
        // A document that does not state the choice gets the program's present setting rather than
        // the form's former one.
        if (HasAttr(o, "UPPERCASE"))
            SetUpperCaseTexts(AttrTrue(o, "UPPERCASE"));
        else if (r && r->RozliczenieCore())
            SetUpperCaseTexts(r->RozliczenieCore()->UpperCaseTexts());
        FHiddenMessageList = HasAttr(o, "HIDDENMESSAGES")
                                 ? CommaTextSplit(XmlAttr(o, "HIDDENMESSAGES"), false)
                                 : QStringList();
        TVisual v = FVisual->Values();
        if (HasAttr(o, "DEFAULTFONT")) v.DefaultFont = AttrTrue(o, "DEFAULTFONT");
        v.FontFamilly = XmlAttr(o, "FONTFAMILLY");
        v.FontStyles = HasAttr(o, "FONTSTYLES") ? XmlAttr(o, "FONTSTYLES") : QStringLiteral(",,,");
        v.FontColor = AttrInt(o, "FONTCOLOR");
        v.PrzekreslaniePustych = AttrTrue(o, "PRZEKRESLANIEPUSTYCH");
        v.PrzekreslaniePustychNaEkranie = AttrTrue(o, "PRZEKRESLANIEPUSTYCHNAEKRANIE");
        v.PrzekreslaniePustychEnum = AttrInt(o, "PRZEKRESLANIEPUSTYCHENUM");
        // The options are gathered in a copy and set in one go, so listeners hear of a load at
        // most once, and not at all when nothing differs.
        FVisual->SetValues(v);
    }
    const bool onlyValues = r && r->SetXMLOnlyValuesMode();
    // Clearing is off only for a merge of values without the clear mode; a normal load, an undo
    // and a form without a settlement all overwrite. The branches below that test this flag are
    // what keeps entries already present in the form.
    const bool clear = !r || !onlyValues || r->SetXMLOnlyValuesClearMode();
    // A previous-year import collects the authorisation amounts from the fields it reads.
    TImportManager* importer = r && r->RozliczenieCore() ? r->RozliczenieCore()->ImportManager() : nullptr;
    if (importer && importer->ImportType() != itPrieviousYear) importer = nullptr;
    // An undo state holds no element for a plain empty box: every box it does not name is one.
    std::set<QString> named;
    const bool undoState = r && r->InUndoRedoState() && !onlyValues;
    for (pugi::xml_node x : Node.child("FORMULDATA").children("FIELD")) {
        const TFieldAttrs a(x);
        const QString analytic = a.Text(a.kAnalytic);
        // Called before any field is skipped, so an amount is noticed even when this form has no
        // box of that name.
        if (importer) importer->ImportKwotaAutoryzacyjna(this, x);
        // Static, so that the search table is made once and not for each of the many fields.
        static const QStringMatcher computedRelief(
            QStringLiteral("PITO.PITO_UlgaNaDzieci.PITO_pp1UlgaNaDzieci.UlgaNaDzieciObliczanaPrzezProgram"));
        if (computedRelief.indexIn(analytic) >= 0) continue;
        auto item = FindFormFieldByAnalytic(form, analytic);
        if (!item) continue;
        // Values merged in without clearing: a box the source leaves empty stays as it is, its state, its
        // typed text, its lock and its note with it; so does one the source does not say whose value it is
        // (what its own calculation left) where it holds the same value or this form computes the box itself.
        if (!clear) {
            if (a.True(a.kEmpty)) continue;
            if (TDataTransferValueState(a.Int(a.kValueState)) == vs_undefined &&
                (item->GetValueState() == vs_default ||
                 (!item->GetIsEmpty() && GetItemValueText(item.Get()) == a.Text(a.kValue))))
                continue;
        }
        item->SetCalcLockByUser(a.True(a.kLock));
        if (a.True(a.kEmpty)) {
            if (clear) item->SetIsEmpty(true);
            // Text that could not be read (a date such as 31-02-2022) stays with its finding.
            if (const QString input = a.Text(a.kInputValue); clear && !input.isEmpty()) {
                SetItemValueFromText(item.Get(), input);
                item->SetInputValue(input);
            }
        } else {
            const QString value = a.Text(a.kValue);
            QString input = a.Text(a.kInputValue);
            QString text = value;
            // A text box whose value differs from the typed text takes the value: with VALUE "ABC"
            // and INPUTVALUE "abc" it shows "ABC" and keeps "abc" as typed. Other types ordered
            // before dtt_Bits are read again from the typed text.
            if (!input.isEmpty() && item->DataType() < dtt_Bits)
                text = item->DataType() == dtt_Text && value != input ? value : input;
            SetItemValueFromText(item.Get(), FilterFieldText(analytic, text));
            // Only the kept typed text is trimmed, after the value has been read: "Suma=10 zł"
            // stays as "10".
            if (item->DataType() == dtt_Currency) {
                input.remove(QStringLiteral("Suma="));
                input.remove(QStringLiteral(" zł"), Qt::CaseInsensitive);
            }
            item->SetInputValue(input);
        }
        // Merged without clearing, a box keeps the person's note where the source holds none for it.
        if (clear || !a.Text(a.kNote).isEmpty()) item->SetNote(a.Text(a.kNote));
        // The summing sheet of older documents is a child element and takes precedence over the
        // attribute; with neither, the sheet is set empty.
        if (pugi::xml_node s = ChildNoCase(x, "SUMATOR"))
            item->SetSumatorObliczeniowki(SumatorText(s));
        else
            item->SetSumatorObliczeniowki(a.Text(a.kSumator));
        // Set last, so that the stored state replaces whatever state the setters above left on the
        // box.
        item->SetValueState(TDataTransferValueState(a.Int(a.kValueState)));
        if (undoState) named.insert(analytic.toUpper());
    }
    // Counterpart of the omission in AddToXMLNode. Names are compared in upper case, and the boxes
    // that saving skips, duplicates and unsaved ones, are passed over here too, since their
    // absence from the state says nothing about them.
    if (undoState)
        for (int i = 0, n = form->ItemCount(); i < n; ++i) {
            auto item = form->GetItem(i);
            if (!item || item->GetIsDuplikat() || named.count(item->GetAnalytic().toUpper()) ||
                !FieldIsSaved(item->GetAnalytic()))
                continue;
            formul::MakePlainEmpty(item.Get());
        }
    // The boxes a PIT-37 keeps of its PIT-36, back where the file found them.
    if (pugi::xml_node k = Node.child(formul::cZachowane36); k && !onlyValues) {
        // The list is asked for after the fields have been loaded, so it reflects the form in its
        // loaded state. A stored path that is no longer among the kept boxes is dropped.
        QHash<QString, TPoleFormularza*> kept;
        for (const auto& [analytic, box] : formul::ZachowaneZPIT36(form))
            kept.insert(analytic.toUpper(), box);
        for (pugi::xml_node e : k.children("FIELD"))
            if (TPoleFormularza* box = kept.value(XmlAttr(e, "ANALYTIC").toUpper())) box->LoadFromNode(e, 0);
    }
}

QString TPITFormul::GetUpperCaseText(const QString& Analytic, const QString& Text) {
    // The e-filing reference stands as the gateway gave it, the receipt's own letters.
    if (FDataTransferForm) {
        auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), Analytic);
        if (item && item->GetnrPola() == 600) return Text;
    }
    // The order decides: boxes that force capitals get them even with the option off, then a form
    // without the option or a box on the ignore list keeps its text, and the rest is raised.
    if (GetOverrideUpperCaseTexts(Analytic)) return Text.toUpper();
    if (!FUpperCaseTexts || GetIgnoreUpperCase(Analytic)) return Text;
    return Text.toUpper();
}

// On a joint settlement a joint form answers yes for both persons; otherwise a form belongs only
// to the person it was made for.
bool TPITFormul::GetIsKogoWspolny(TKogoDanePIT Kogo) const {
    const TRozliczenie* r = Rozliczenie();
    if (r && r->RodzajRozliczenia() == rrMalzonkowRazem) {
        // The structure entry tells a joint form; without one the year's list of joint forms does.
        TXMLFormul* entry = GetXMLFormul();
        if (entry ? entry->FWspolny : r->IsFormulJoint(FormulName().Index)) return true;
    }
    return Kogo == FKogo;
}

QString TPITFormul::GetDIGXName() const {
    const QString std = FormulName().GetStdSymbol();
    // The standard symbol may list several names split by "|", and the first one names the file:
    // "A|B" gives "A.digx". If that part is empty, the form's own symbol is used.
    const QString first = std.section(QLatin1Char('|'), 0, 0);
    return (first.isEmpty() ? FormulName().Symbol : first) + QStringLiteral(".digx");
}

// One-based number among the owner's annexes of the same symbol and person: with two of the
// taxpayer's and one of the spouse's, the spouse's gets 1. A form without an owner gets 0, which
// the alias routines treat as "no number".
int TPITFormul::GetAliasIndex() const {
    TPITFormul* owner = OwnerFormul();
    if (!owner || !owner->HasFormulCollections()) return 0;
    int count = 0;
    TFormulCollections& cs = owner->FormulCollections();
    for (int i = 0; i < cs.Count(); ++i) {
        TFormulCollection* c = cs.Items(i);
        if (c->FormulName().Symbol != FormulName().Symbol) continue;
        for (int k = 0; k < c->Count(); ++k) {
            if (c->Get(k)->Kogo() != FKogo) continue;
            ++count;
            if (c->Get(k) == this) return count;
        }
    }
    return count;
}

QString TPITFormul::GetAliasByOsoba(const QString& PodatnikAlias, const QString& MalzonekAlias) const {
    QString alias = FKogo == kogo_malzonka ? MalzonekAlias : PodatnikAlias;
    // The number replaces "%n" for annexes only: "B%n" on the second copy gives "B2". A top-level
    // form has no number and keeps the text as it is.
    if (OwnerFormul() && alias.contains(QLatin1String("%n")))
        alias.replace(QLatin1String("%n"), QString::number(GetAliasIndex()));
    return alias;
}

QString TPITFormul::GetAliasByPITSymbol(const QString& StdSymbol, const QString& ParentFormSymbol,
                                        bool ZExists) const {
    QString s = StdSymbol;
    if (FKogo == kogo_malzonka) s += QStringLiteral("_M");
    const int index = GetAliasIndex();
    // With ZExists the number is written even for the first copy, otherwise only from the second
    // on. For symbol X of the spouse, second copy under parent P, the results are "X_M_Z2#P" and
    // "X_M_2#P"; the taxpayer's first copy without a parent is plain "X".
    if (ZExists)
        s += QStringLiteral("_Z") + QString::number(index);
    else if (index > 1)
        s += QLatin1Char('_') + QString::number(index);
    if (!ParentFormSymbol.isEmpty()) s += QLatin1Char('#') + ParentFormSymbol;
    return s;
}

// The collection destroys the form, so after this call neither the object nor its members may be
// used.
void TPITFormul::Delete() {
    if (FCollection) FCollection->Delete(this);
}

bool uRozliczenie::TPITB::CanMove(TPITFormul* Target, QString& Message) {
    Message.clear();
    TXMLFormul* entry = GetXMLFormul();
    TPITFormul* owner = OwnerFormul();
    if (!entry || !Target || !owner) return false;
    // Forms that depend on this one travel with it only when it is the person's last copy, as in
    // Move; while another copy remains they stay behind and cannot collide with anything on the
    // target.
    if (OwnerFormulCollection()->GetCountKogoDanePIT(Kogo()) != 1 || entry->FDependentConditionList.isEmpty())
        return true;
    bool result = true;
    for (TXMLCondition* c : entry->FDependentConditionList) {
        TXMLFormul* parent = c->OwnFormul();
        if (!parent || parent->FMaxCount != 1) continue;
        TPITFormul* mine = owner->FormulBySymbolFirst(parent->FType, int(Kogo()));
        // A conflict is a dependent form limited to one copy that both this return and the target
        // hold. Message then names the one to remove; with several conflicts it names the last
        // found.
        if (mine && Target->FormulBySymbolFirst(parent->FType)) {
            Message = QStringLiteral("Aby przenieść ") + FormulName().Caption +
                      QStringLiteral(", usuń załącznik ") + mine->FormulName().Caption +
                      QStringLiteral(" dla jednego z formularzy.");
            result = false;
        }
    }
    return result;
}

// --- TFormulCollection ---

TFormulCollection::TFormulCollection(TRozliczenie* Rozliczenie, TPITFormul* OwnerFormul,
                                     QString PITFormulClass, const TFormulNameRecord* FormulName,
                                     bool FormularzWejsciowy)
    : FRozliczenie(Rozliczenie), FOwnerFormul(OwnerFormul), FFormulName(FormulName),
      FPITFormulClass(std::move(PITFormulClass)), FFormularzWejsciowy(FormularzWejsciowy) {}

TFormulCollection::~TFormulCollection() {
    // Clear comes first because it resets the counts on the bound structure entry; releasing the
    // entry beforehand would leave the old counts standing there.
    Clear();
    ReleaseXMLFormul();
}

const TFormulNameRecord& TFormulCollection::FormulName() const {
    return FFormulName ? *FFormulName : EmptyName();
}

int TFormulCollection::GetCountKogoDanePIT(TKogoDanePIT Kogo) const {
    int n = 0;
    for (const auto& f : FFormulCollection)
        if (f->Kogo() == Kogo) ++n;
    return n;
}

TPITFormul* TFormulCollection::GetInstanceOfKogo(int Index, TKogoDanePIT Kogo) const {
    for (const auto& f : FFormulCollection)
        if (f->Kogo() == Kogo && Index-- == 0) return f.get();
    return nullptr;
}

bool TFormulCollection::DataTransferFormExistsInCollection(IDataTransferForm* Form) const {
    if (!Form) return false;
    for (const auto& f : FFormulCollection)
        if (f->DataTransferForm() == Form) return true;
    return false;
}

int TFormulCollection::IndexOf(const TPITFormul* Formul) const {
    for (size_t i = 0; i < FFormulCollection.size(); ++i)
        if (FFormulCollection[i].get() == Formul) return int(i);
    return -1;
}

// Builds a form through the registered factory, places it, prepares its annex lists and reports
// the new count. Null means that nothing was added, either because the class is unknown or because
// the factory declined; LoadFromCalc takes this as the end of the person's forms.
TPITFormul* TFormulCollection::AddNew(TKogoDanePIT Kogo) {
    const TPITFormulFactory factory = FindFormClass(FPITFormulClass);
    if (!factory) return nullptr;
    std::unique_ptr<TPITFormul> f = factory(this, Kogo);
    if (!f) return nullptr;
    // The taxpayer's forms of a kind come before the spouse's, as a file read back has them.
    const auto at = std::find_if(FFormulCollection.begin(), FFormulCollection.end(),
                                 [&](const std::unique_ptr<TPITFormul>& g) { return g->Kogo() > f->Kogo(); });
    TPITFormul* added = FFormulCollection.insert(at, std::move(f))->get();
    // The annex lists must exist before AfterConstruction, which puts them in the order of the
    // structure and does nothing without them.
    added->FormulCollections();
    added->AfterConstruction();
    SetStructureCount(Kogo, GetCountKogoDanePIT(Kogo));
    // The undo state is asked for last, when the form stands in its place with its lists and
    // count, so that the state does not record a half-built tree.
    if (FRozliczenie) FRozliczenie->SaveUndoRedoState(false, QString());
    return added;
}

// Adds a form with the settlement's initialising flag raised, except during undo or a rebuild from
// the calculation, where the values come from elsewhere. The former flag returns on success and on
// an exception alike.
TPITFormul* TFormulCollection::AddExternal(TKogoDanePIT Kogo) {
    if (!FRozliczenie) return AddNew(Kogo);
    const bool old = FRozliczenie->InitializingValues();
    FRozliczenie->SetInitializingValues(!FRozliczenie->InUndoRedoState() && !FRozliczenie->LoadingFromCalc());
    try {
        TPITFormul* f = AddNew(Kogo);
        FRozliczenie->SetInitializingValues(old);
        return f;
    } catch (...) {
        FRozliczenie->SetInitializingValues(old);
        throw;
    }
}

// Removes the form from this list or from any list below it and tells whether it was found. Apart
// from destroying the instance, it has to tell the settlement, release the calculation's form,
// correct the structure's count and hand the remaining copies their typed amounts back, in that
// order.
bool TFormulCollection::Delete(TPITFormul* Formul, bool RemoveForm) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (FFormulCollection[size_t(i)].get() != Formul) {
            TPITFormul* f = FFormulCollection[size_t(i)].get();
            if (f->HasFormulCollections()) {
                TFormulCollections& subs = f->FormulCollections();
                // A form that is not the one sought is searched through its own annexes, so a
                // caller may start from any list above the form.
                for (int k = 0; k < subs.Count(); ++k)
                    if (subs.Items(k)->Delete(Formul, RemoveForm)) return true;
            }
            continue;
        }
        // The later copies of an annex are numbered again: what they hold typed stays with them.
        std::vector<std::pair<TPITFormul*, TPITFormul::TTypedBoxes>> typed;
        if (FOwnerFormul)
            for (const auto& f : FFormulCollection)
                if (f.get() != Formul) typed.emplace_back(f.get(), f->TypedAmounts());
        // Told before the instance leaves the list, while the settlement can still find it in its
        // place.
        if (FRozliczenie) FRozliczenie->FormulDeleting(Formul);
        std::unique_ptr<TPITFormul> owned = std::move(FFormulCollection[size_t(i)]);
        // The emptied slot goes before the instance is destroyed, so code that walks the
        // collection during destruction meets no null pointer.
        FFormulCollection.erase(FFormulCollection.begin() + i);
        const TKogoDanePIT kogo = owned->Kogo();
        // Releasing the last reference deletes nothing in the set; the form leaves through the set.
        TIntfPtr<IDataTransferForm> form(owned->DataTransferForm());
        // Must precede the check below: the destructor takes the instance off the settlement's
        // flat list, and if it were still listed, heldElsewhere would find the form held by the
        // very instance being deleted.
        owned.reset();
        // A person's PIT-36 and PIT-37 share the calculation's form: the one replacing the other keeps it.
        const auto heldElsewhere = [&] {
            const auto& all = FRozliczenie->AllPITFormulList();
            return std::any_of(all.begin(), all.end(),
                               [&](const TPITFormul* f) { return f->DataTransferForm() == form.Get(); });
        };
        if (RemoveForm && form && FRozliczenie && FRozliczenie->CustomDataTransferSet() && !heldElsewhere())
            FRozliczenie->CustomDataTransferSet()->RemoveForm(form.Get(), false);
        // Only a bound entry is corrected, with the count as it is after the removal.
        if (FXMLFormul) SetStructureCount(kogo, GetCountKogoDanePIT(kogo));
        for (const auto& [f, boxes] : typed)
            f->KeepTypedAmounts(boxes);
        return true;
    }
    return false;
}

TPITFormul::TTypedBoxes TPITFormul::TypedAmounts() {
    TTypedBoxes out;
    IDataTransferForm* form = DataTransferForm();
    for (int i = 0, n = form ? form->ItemCount() : 0; i < n; ++i) {
        TIntfPtr<IDataTransferItem> item = form->GetItem(i);
        // The type is compared without its top bit. Only amounts marked as the user's are
        // collected; computed ones follow the copy's new number by themselves.
        if (item && (int(item->DataType()) & 0x7F) == dtt_Currency && !item->GetIsEmpty() &&
            item->GetValueState() == vs_user)
            out.push_back({item->GetAnalytic(), GetItemValueText(item.Get()),
                           item->SubfieldCount() > 0 && !SubFieldsIsVisible(item->GetAnalytic())});
    }
    return out;
}

// Puts the amounts taken by TypedAmounts back after the copies have been renumbered. Boxes are
// found by analytic, so one that the form no longer has is skipped.
void TPITFormul::KeepTypedAmounts(const TTypedBoxes& Boxes) {
    IDataTransferForm* form = DataTransferForm();
    if (!form) return;
    for (const TTypedBox& box : Boxes) {
        TIntfPtr<IDataTransferItem> item = form->FindItemByAnalytic(box.Analytic);
        if (!item) continue;
        // A total typed where its sub-boxes were not shown: with them in place, its one entry takes it.
        if (box.SubFieldsHidden && SubFieldsIsVisible(box.Analytic)) {
            TIntfPtr<IDataTransferItem> entry;
            int entries = 0;
            for (int s = 0; s < item->SubfieldCount(); ++s)
                if (TIntfPtr<IDataTransferItem> sub = item->GetSubField(s);
                    sub && sub.Get() != item.Get() && (int(sub->DataType()) & 0x7F) == dtt_Currency &&
                    !sub->IsResultField()) {
                    ++entries;
                    entry = sub;
                }
            // Only a single editable sub-box that is still empty can take the total: 100 typed as
            // a total goes to that entry. With two entries the division is not known, so the
            // amount falls through and is held on the total itself.
            if (entries == 1 && entry->GetIsEmpty()) {
                SetItemValueFromText(entry.Get(), box.Text);
                continue;
            }
        }
        // Else the amount stays where it was typed, over what the copy's new place calculates there, which
        // then reports the difference.
        if (GetItemValueText(item.Get()) == box.Text) continue;
        SetItemValueFromText(item.Get(), box.Text);
        item->SetCalcLockByUser(true);
    }
}

void TFormulCollection::Clear() {
    // Takes forms from the end and tells the settlement of each while it still exists. Unlike
    // Delete, it does not ask the set to remove the calculation's forms, which lets LoadFromCalc
    // rebuild the list from them.
    while (!FFormulCollection.empty()) {
        if (FRozliczenie) FRozliczenie->FormulDeleting(FFormulCollection.back().get());
        FFormulCollection.pop_back();
    }
    ResetStructureCounts();
}

void TFormulCollection::LoadFromCalc() {
    // Rebuilding follows the set: no form is created on the way.
    const bool old = FRozliczenie && FRozliczenie->LoadingFromCalc();
    if (FRozliczenie) FRozliczenie->SetLoadingFromCalc(true);
    // Puts the flag back on every way out, including the early return below and an exception
    // thrown while a form is being built.
    struct TRestore {
        TRozliczenie* R;
        bool Old;
        ~TRestore() {
            if (R) R->SetLoadingFromCalc(Old);
        }
    } restore{FRozliczenie, old};
    Clear();
    // A list the kind's structure does not place under this owner is not read from a file either: the set
    // may hold such annexes (a change of kind carries them), but the settlement does not.
    if (!BoundForLoading()) return;
    const auto grow = [this](TKogoDanePIT kogo) {
        for (;;) {
            // The set does not say how many forms it holds, so forms are added until the count
            // stops rising. With three in the set, the fourth try adds nothing and ends the loop.
            const int before = Count();
            AddNew(kogo);
            if (Count() == before) break;
        }
    };
    // Outside a joint settlement a return's annexes are read only for the return's own person;
    // top-level lists and joint settlements are read for both, the taxpayer first.
    if (FOwnerFormul && FRozliczenie && FRozliczenie->RodzajRozliczenia() != rrMalzonkowRazem) {
        grow(FOwnerFormul->Kogo());
    } else {
        grow(kogo_podatnika);
        grow(kogo_malzonka);
    }
    for (const auto& f : FFormulCollection)
        if (f->HasFormulCollections()) {
            TFormulCollections& subs = f->FormulCollections();
            for (int k = 0; k < subs.Count(); ++k)
                subs.Items(k)->LoadFromCalc();
        }
}

// Input forms must match in full. For the others the part up to the first underscore suffices, so
// an element named X_1 is accepted by a list whose symbol is X_2.
bool TFormulCollection::SymbolMatches(const QString& Name) const {
    const QString symbol = FormulName().Symbol;
    if (FFormularzWejsciowy) return Name.compare(symbol, Qt::CaseInsensitive) == 0;
    return CutAfterUnderscore(Name) == CutAfterUnderscore(symbol);
}

void TFormulCollection::AddToXMLNodes(pugi::xml_node& Parent) {
    // An empty list leaves no element at all; DeleteFormsAbsentFrom reads that absence as "no
    // forms of this kind".
    if (FFormulCollection.empty()) return;
    pugi::xml_node c = Parent.append_child("FORMULCOLLECTION");
    XmlSetAttr(c, "NAME", FormulName().Symbol);
    for (const auto& f : FFormulCollection)
        f->AddToXMLNode(c);
}

QString TFormulCollection::GetXML() {
    pugi::xml_document doc;
    AddToXMLNodes(doc);
    return doc.first_child() ? NodeText(doc.first_child()) : QString();
}

// Tells whether a list may be filled from a document. It may not when the structure describes the
// kind but places it only under another owner. Without a structure, or with a kind unknown to it,
// reading goes on.
bool TFormulCollection::BoundForLoading() {
    TXMLRozliczenie* structure = FRozliczenie ? FRozliczenie->XMLRozliczenie() : nullptr;
    if (!structure || GetXMLFormul()) return true;
    // A kind the structure does not describe at all is still read.
    for (TXMLFormul* e : structure->FFormulList)
        if (e->FType == FormulName().Symbol) return false;
    return true;
}

// Reads one collection element: sorts its forms by person, matches them by position to the
// instances present, adds the missing ones and finally deletes those the document does not hold.
// An element of another kind, one the import excludes or one that has no place here leaves the
// list untouched.
void TFormulCollection::LoadFromXMLNode(const pugi::xml_node& Node) {
    if (!Node || !SymbolMatches(XmlAttr(Node, "NAME"))) return;
    IRozliczenieCore* core = FRozliczenie ? FRozliczenie->RozliczenieCore() : nullptr;
    if (TImportManager* m = core ? core->ImportManager() : nullptr;
        m && !m->CanImportAnalytic(FormulName().Symbol, QStringLiteral("*")))
        return;
    if (!BoundForLoading()) return;
    FXMLLoading = false;
    const bool joint = FRozliczenie && FRozliczenie->RodzajRozliczenia() == rrMalzonkowRazem &&
                       FRozliczenie->IsFormulJoint(FormulName().Index);
    // Elements per person in document order.
    std::vector<pugi::xml_node> elements[2];
    for (pugi::xml_node f : Node.children("FORMUL")) {
        const QString text = XmlAttr(f, "KOGO");
        TKogoDanePIT kogo = kogo_podatnika;
        // The entry may refuse a number that a joint form still accepts. Text that is no number is
        // skipped in either case, because it tells nothing about the person.
        if (!TPITFormul::GetKogoFromText(GetXMLFormul(), text, kogo)) {
            bool number = false;
            text.trimmed().toInt(&number);
            if (!joint || !number) continue;
        }
        // Without a structure entry the year's list of joint forms tells a joint form.
        if (joint) kogo = kogo_podatnika;
        elements[int(kogo)].push_back(f);
    }
    const bool onlyValues = FRozliczenie && FRozliczenie->SetXMLOnlyValuesMode();
    // Present forms take their values here by position. A merge of values ends at this point and
    // neither adds nor deletes forms; an undo state goes on below, where the set of forms itself
    // is brought into line.
    if (onlyValues || (FRozliczenie && FRozliczenie->InUndoRedoState())) {
        for (int k = 0; k < 2; ++k)
            for (size_t i = 0; i < elements[k].size(); ++i)
                if (TPITFormul* f = GetInstanceOfKogo(int(i), TKogoDanePIT(k)))
                    f->LoadFromXMLNode(elements[k][i]);
        if (onlyValues) return;
    }
    std::vector<TPITFormul*> loaded;
    for (int k = 0; k < 2; ++k)
        for (size_t i = 0; i < elements[k].size(); ++i) {
            TPITFormul* f = GetInstanceOfKogo(int(i), TKogoDanePIT(k));
            // Elements are handled in order, so the form added for position i becomes the person's
            // i-th and the next lookup by position still fits.
            if (!f) f = AddExternal(TKogoDanePIT(k));
            if (!f) continue;
            f->LoadFromXMLNode(elements[k][i]);
            loaded.push_back(f);
        }
    // From the end, because Delete shortens the list; an index already passed is not needed again.
    for (int i = Count() - 1; i >= 0; --i) {
        TPITFormul* f = Get(i);
        if (std::find(loaded.begin(), loaded.end(), f) == loaded.end()) Delete(f);
    }
}

// --- TPITFormul: structure, moving, messages, fingerprint, sending, old-file import ---

TXMLFormul* TPITFormul::GetXMLFormul() const {
    return FCollection ? FCollection->GetXMLFormul() : nullptr;
}

bool TPITFormul::IsFormularzWejsciowy() const {
    // The structure's group decides when the entry has one; the year's own list is asked only
    // without it.
    if (TXMLFormul* e = GetXMLFormul())
        if (TXMLFormulGroup* g = e->GetFormulGroup()) return g->FID == 3;
    const TRozliczenie* r = Rozliczenie();
    return r && r->IsFormularzWejsciowy(FormulName().Index);
}

void TPITFormul::CreateStructure(TXMLFormul* XMLFormul) {
    if (!XMLFormul) return;
    if (TXMLFormulType* t = XMLFormul->GetFormulTypeRef(); t && FDataTransferForm) {
        // The two boxes are set to opposite values: with the entry's flag on, the FNTypeAnalytic
        // box is ticked and the FSTypeAnalytic box cleared. UpdateControl applies the same
        // negation on the way back.
        const bool s = XMLFormul->GetFormularzSType(int(FKogo));
        if (!t->FNTypeAnalytic.isEmpty())
            if (auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), t->FNTypeAnalytic))
                item->SetAsBool(s);
        if (!t->FSTypeAnalytic.isEmpty())
            if (auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), t->FSTypeAnalytic))
                item->SetAsBool(!s);
    }
    TFormulCollections& cs = FormulCollections();
    for (TXMLNode* child : XMLFormul->ChildNodes())
        if (auto* entry = dynamic_cast<TXMLFormul*>(child))
            for (int i = 0; i < cs.Count(); ++i)
                cs.Items(i)->CreateStructure(entry);
}

void TPITFormul::SetNType() {
    TXMLFormul* e = GetXMLFormul();
    TXMLFormulType* t = e ? e->GetFormulTypeRef() : nullptr;
    if (!t || t->FSTypeAnalytic.isEmpty() || !FDataTransferForm) return;
    if (auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), t->FSTypeAnalytic))
        item->SetAsBool(true);
}

QString TPITFormul::GetXMLMoveFormul() {
    // Raised just while the text is written and lowered on an exception too, so code called during
    // the writing can tell a move from a save.
    FMovingFormul = true;
    try {
        pugi::xml_document doc;
        AddToXMLNode(doc, true);
        FMovingFormul = false;
        return NodeText(doc.first_child());
    } catch (...) {
        FMovingFormul = false;
        throw;
    }
}

QString TPITFormul::SwapPersonsInMovedXML(const QString& XML) {
    static const QString pod = QStringLiteral(".Podatnik."), mal = QStringLiteral(".Malzonek.");
    QString text = XML;
    std::vector<std::pair<QString, QString>> pairs;
    std::set<QString> seen;
    for (qsizetype from = 0;;) {
        const qsizetype i = text.indexOf(pod, from, Qt::CaseInsensitive);
        if (i < 0) break;
        const qsizetype q = text.indexOf(QLatin1Char('"'), i);
        if (q < 0) break;
        // A stretch runs from ".Podatnik." through the closing quote, so "A.Podatnik.X" pairs with
        // ".Malzonek.X" and its quote. Including the quote keeps X from matching a longer path
        // that merely begins the same. A path without a counterpart in the text is left alone, and
        // a repeated one is taken once.
        const QString stretch = text.mid(i, q - i + 1);
        const QString paired = mal + stretch.mid(pod.size());
        if (seen.insert(stretch.toUpper()).second && text.contains(paired, Qt::CaseInsensitive))
            pairs.emplace_back(stretch, paired);
        from = q + 1;
    }
    // Through marks, so that the two persons' values change places.
    const auto mark = [](char side, size_t k) {
        // The characters around the number are not allowed in XML 1.0 content, so a mark cannot be
        // confused with a value. The closing one also keeps mark 1 from matching the start of mark
        // 10.
        return QString(QChar(1)) + QLatin1Char(side) + QString::number(k) + QChar(2);
    };
    for (size_t k = 0; k < pairs.size(); ++k) {
        text.replace(pairs[k].first, mark('A', k), Qt::CaseInsensitive);
        text.replace(pairs[k].second, mark('B', k), Qt::CaseInsensitive);
    }
    for (size_t k = 0; k < pairs.size(); ++k) {
        text.replace(mark('A', k), pairs[k].second);
        text.replace(mark('B', k), pairs[k].first);
    }
    static const QRegularExpression empty(QStringLiteral("<FIELD\\s+EMPTY\\s*=\\s*\"true\"[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Loading would empty the boxes such fields name, and with them what the target return has
    // already filled in, so empty fields are not carried over.
    text.remove(empty);
    return text;
}

namespace formul {
// The person's data a form's own identification box shows, by the ending of its analytic.
TIntfPtr<IDataTransferItem> PersonValue(IPodatnik* P, const QString& Analytic) {
    if (Analytic.endsWith(QStringLiteral(".NumerID.Tekst"), Qt::CaseInsensitive))
        return TIntfPtr<IDataTransferItem>(P->GetNrIdent().Get());
    if (Analytic.endsWith(QStringLiteral(".Nazwisko.Tekst"), Qt::CaseInsensitive))
        return TIntfPtr<IDataTransferItem>(P->GetNazwisko().Get());
    if (Analytic.endsWith(QStringLiteral(".Imie.Tekst"), Qt::CaseInsensitive))
        return TIntfPtr<IDataTransferItem>(P->GetImie().Get());
    if (Analytic.endsWith(QStringLiteral(".DataUr.Data"), Qt::CaseInsensitive))
        return TIntfPtr<IDataTransferItem>(P->GetDataUrodzenia().Get());
    return {};
}

void TakePersonStates(TRozliczenie* R, TPITFormul* F) {
    IDataTransferSet* set = R->CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(F->Kogo()) : TIntfPtr<IPodatnik>();
    IDataTransferForm* form = F->DataTransferForm();
    if (!p || !form) return;
    for (int i = 0, n = form->ItemCount(); i < n; ++i) {
        auto item = form->GetItem(i);
        // Leaves out boxes that are blank, have a state already or travel with the move. What
        // remains was filled on the target without a known source.
        if (!item || item->GetIsDuplikat() || item->GetIsEmpty() || item->GetValueState() != vs_undefined ||
            F->FieldIsMovable(item->GetAnalytic()))
            continue;
        const TIntfPtr<IDataTransferItem> own = PersonValue(p.Get(), item->GetAnalytic());
        // The state is taken over only when the box shows the same text as the person's data; a
        // box showing something else keeps its undefined state.
        if (own && !own->GetIsEmpty() && GetItemValueText(own.Get()) == GetItemValueText(item.Get()))
            item->SetValueState(own->GetValueState());
    }
}
} // namespace formul

// Moves this annex, with the forms depending on it, to another return by writing them as text,
// deleting them and loading the text into new forms there. Once the deletion has run, this object
// no longer exists, so the rest works with the locals taken at the start. New is the moved annex,
// or null on failure.
bool TPITFormul::Move(TPITFormul* Target, TPITFormul*& New) {
    New = nullptr;
    TPITFormul* owner = OwnerFormul();
    TRozliczenie* r = Rozliczenie();
    if (!owner || !Target || !r || Target == owner) return false;
    QString message;
    if (!CanMove(Target, message)) return false;
    // Both switches hold for the whole move: no undo state is taken of the halfway tree, and the
    // boxes count as being loaded. Each way out below has to turn them back.
    r->SetUndoRedoSaveEnabled(false);
    r->SetLoadingData(true);
    // Full texts of both returns, taken before anything changes; the handler below loads them
    // again if a step fails.
    const QString ownerXML = owner->GetXML(), targetXML = Target->GetXML();
    TXMLFormul* ownEntry = GetXMLFormul();
    const bool targetJoint = EntryJoint(Target->GetXMLFormul());
    // An annex's two persons' blocks are its return's person and the other one, on a joint return the
    // taxpayer and the spouse: from the spouse's own return to a joint one they change places too.
    const bool swap = targetJoint ? !EntryJoint(owner->GetXMLFormul()) && owner->Kogo() != kogo_podatnika
                                  : owner->Kogo() != Target->Kogo();
    // Onto a return that is not joint, or for an annex that is itself joint, the target's person
    // counts. Onto a joint return the annex stays with the person it came from: one from the
    // spouse's own return becomes the spouse's annex there.
    const TKogoDanePIT newKogo = (!targetJoint || EntryJoint(ownEntry)) ? Target->Kogo() : owner->Kogo();
    std::vector<TFormulRecord> records;
    std::vector<TPITFormul*> added;
    try {
        if (ownEntry && OwnerFormulCollection()->GetCountKogoDanePIT(FKogo) == 1) {
            // Two conditions may lead to the same form; the set lets it be recorded once, or it
            // would be deleted and added twice.
            std::set<TPITFormul*> taken;
            for (TXMLCondition* c : ownEntry->FDependentConditionList) {
                TXMLFormul* dependent = c->OwnFormul();
                TFormulCollection* dc =
                    dependent && owner->HasFormulCollections()
                        ? owner->FormulCollections().GetCollectionBySymbol(dependent->FType)
                        : nullptr;
                for (int k = 0; dc && k < dc->Count(); ++k)
                    if (TPITFormul* f = dc->Get(k); f->Kogo() == FKogo && taken.insert(f).second)
                        records.push_back({dc->PITFormulClass(), f->GetXMLMoveFormul(), f});
            }
        }
        // This annex is recorded last and so deleted after the forms that depend on it; below it
        // is added first, before them.
        records.push_back({FCollection->PITFormulClass(), GetXMLMoveFormul(), this});
        if (swap)
            for (TFormulRecord& rec : records)
                rec.XML = SwapPersonsInMovedXML(rec.XML);
        // From here on this annex is gone: only the records are used.
        for (TFormulRecord& rec : records)
            rec.FormulToDelete->Delete();
        const auto add = [&](const TFormulRecord& rec) {
            TFormulCollection* tc = nullptr;
            TFormulCollections& targets = Target->FormulCollections();
            // Looked up by form class, not by symbol. A target without such a list makes the move
            // fail, and the exception leads to the restoring of both returns.
            for (int i = 0; i < targets.Count() && !tc; ++i)
                if (targets.Items(i)->PITFormulClass() == rec.FormulClass) tc = targets.Items(i);
            TPITFormul* f = tc ? tc->AddExternal(newKogo) : nullptr;
            if (!f)
                throw ERycoError(QStringLiteral("Nie można przenieść załącznika do wskazanego formularza."));
            f->SetXMLDirect(rec.XML);
            return f;
        };
        New = add(records.back());
        added.push_back(New);
        for (size_t i = 0; i + 1 < records.size(); ++i)
            added.push_back(add(records[i]));
    } catch (...) {
        // New may point to a form that the restoring removes, so it is cleared first. The switches
        // return only after both texts are loaded, which keeps the repair out of the undo history
        // as well.
        New = nullptr;
        owner->SetXMLDirect(ownerXML);
        Target->SetXMLDirect(targetXML);
        r->SetUndoRedoSaveEnabled(true);
        r->SetLoadingData(false);
        throw;
    }
    r->SetUndoRedoSaveEnabled(true);
    r->SetLoadingData(false);
    // The boxes the move does not carry (the person's data) were filled by the calculation that ends the
    // loading, which tells no box who wrote it: each takes the state its person's data hold, as on an annex
    // added there (a date read from the PESEL then follows the PESEL, and reads back so).
    for (TPITFormul* f : added)
        formul::TakePersonStates(r, f);
    if (IDataTransferSet* set = r->CustomDataTransferSet()) set->RemoveShortLocks();
    // One undo state covers the whole move, since saving was off during it; a single undo
    // therefore takes the annex back.
    r->SaveUndoRedoState(false, QString());
    return true;
}

// Finds the first form with a finding of one of the given weights: the form itself comes before
// its annexes, and these in the order of their lists. No weights means no form.
TPITFormul* TPITFormul::IsErrorMessageFormul(const QList<TDataTransferErrorWeight>& Weights,
                                             bool CheckSubFormuls) {
    if (Weights.isEmpty()) return nullptr;
    TRozliczenie* r = Rozliczenie();
    IRozliczenieCore* core = r ? r->RozliczenieCore() : nullptr;
    // Hidden messages are passed over only when the program is not set to check them; with that
    // setting on, the module stays null and every finding counts.
    THiddenMessagesModule* hidden =
        core && !core->CheckHiddenMessages() ? core->HiddenMessagesModule() : nullptr;
    if (IDataTransferForm* form = FDataTransferForm.Get())
        for (int i = 0, n = form->ItemCount(); i < n; ++i) {
            auto item = form->GetItem(i);
            if (!item) continue;
            for (int e = 0, m = item->ErrorCount(); e < m; ++e) {
                auto error = item->GetError(e);
                if (!error || !Weights.contains(error->GetWeight())) continue;
                if (hidden && hidden->IsExists(error->GetText(), &FHiddenMessageList)) continue;
                return this;
            }
        }
    if (CheckSubFormuls && HasFormulCollections())
        for (int i = 0; i < FFormulCollections->Count(); ++i) {
            TFormulCollection* c = FFormulCollections->Items(i);
            for (int k = 0; k < c->Count(); ++k)
                if (TPITFormul* f = c->Get(k)->IsErrorMessageFormul(Weights, true)) return f;
        }
    return nullptr;
}

void TPITFormul::SaveModified() {
    TFlagGuard g(Rozliczenie(), true);
    FSaveModified = GetXML();
}

// Writes the fingerprint anew under the same flag as SaveModified and compares the texts. A form
// for which SaveModified has not run compares against whatever FSaveModified initially holds.
bool TPITFormul::IsModified() {
    TFlagGuard g(Rozliczenie(), true);
    return GetXML() != FSaveModified;
}

// Freezes the texts of the boxes under upper-case analytics while the set is told that data are
// saved for sending; FixedText reads them until LoadDataFromSend drops them. The set's flag is
// lowered on an exception too.
void TPITFormul::SaveDataToSend() {
    TRozliczenie* r = Rozliczenie();
    IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
    if (set) set->SetSavingDataToSend(true);
    try {
        FFixedTexts.clear();
        if (IDataTransferForm* form = FDataTransferForm.Get())
            for (int i = 0, n = form->ItemCount(); i < n; ++i) {
                auto item = form->GetItem(i);
                if (!item) continue;
                QString text = GetItemValueText(item.Get());
                if (item->DataType() == dtt_Text && !text.trimmed().isEmpty()) {
                    // The pair must be replaced before the single characters, or one line break
                    // would give two marks: "a", CR LF, "b" becomes "aţb".
                    text.replace(QStringLiteral("\r\n"), QStringLiteral("ţ"));
                    text.replace(QLatin1Char('\n'), QStringLiteral("ţ"));
                    text.replace(QLatin1Char('\r'), QStringLiteral("ţ"));
                }
                FFixedTexts[item->GetAnalytic().toUpper()] = text;
            }
    } catch (...) {
        if (set) set->SetSavingDataToSend(false);
        throw;
    }
    if (set) set->SetSavingDataToSend(false);
}

void TPITFormul::LoadDataFromSend() {
    FFixedTexts.clear();
}

QString TPITFormul::FixedText(const QString& Analytic) const {
    const auto it = FFixedTexts.find(Analytic.toUpper());
    return it == FFixedTexts.end() ? QString() : it->second;
}

bool TPITFormul::HasImportOldRycoXMLNode() const {
    return FImportOldRycoXMLNode != nullptr;
}

void TPITFormul::SetImportOldRycoXMLNode(const pugi::xml_node& Value) {
    if (!Value) return;
    // Only the node's address is kept, not a copy, so the document must stay loaded until
    // FinishImportOldRycoXML has run.
    FImportOldRycoXMLNode = Value.internal_object();
    TRozliczenie* r = Rozliczenie();
    if (IDataTransferForm* form = FDataTransferForm.Get())
        for (pugi::xml_node x : Value.child("DATA_FIELDS").children("FIELD")) {
            if (!x.attribute("SYMBOL")) continue;
            auto item = form->FindItem(XmlAttr(x, "SYMBOL"));
            if (!item) continue;
            const QString value = XmlAttr(x, "VALUE");
            switch (item->DataType()) {
            case dtt_Text:
                // A text box prefers the printed text when the file has one;
                // FinishImportOldRycoXML later sets VALUE as the typed text.
                item->SetAsString(FilterFieldText(
                    item->GetAnalytic(),
                    OldRycoText(x.attribute("OUTPUTTEXT") ? XmlAttr(x, "OUTPUTTEXT") : value)));
                break;
            case dtt_Bool:
                item->SetAsBool(value.toUpper() == QLatin1String("TRUE") ||
                                value.toUpper() == QLatin1String("01"));
                break;
            case dtt_Bits:
                item->SetAsText(value);
                break;
            case dtt_DateTime: {
                QDate d;
                // A date that cannot be read is left out and the box stays as it was.
                if (TryStrToDate(value.trimmed(), d, CalcFormatSettings()))
                    SetItemValueFromText(item.Get(), value.trimmed());
                break;
            }
            default:
                SetItemValueFromText(item.Get(), value);
            }
            if (x.attribute("NOTE")) item->SetNote(XmlAttr(x, "NOTE"));
            if (x.attribute("SUM")) item->SetSumatorObliczeniowki(XmlAttr(x, "SUM"));
            if (XmlAttr(x, "LOCK") == QLatin1String("1")) item->SetCalcLockByUser(true);
        }
    if (pugi::xml_node children = Value.child("CHILD_FORMS"); children && r)
        r->ImportOldRycoXMLNode(FormulCollections(), children);
}

void TPITFormul::FinishImportOldRycoXML() {
    if (!FImportOldRycoXMLNode) return;
    const pugi::xml_node node(FImportOldRycoXMLNode);
    // Cleared before the work, so a second call does nothing and no address outlives the import.
    // The typed texts are set in this separate pass, after the values and annexes of the first
    // one.
    FImportOldRycoXMLNode = nullptr;
    IDataTransferForm* form = FDataTransferForm.Get();
    if (!form) return;
    for (pugi::xml_node x : node.child("DATA_FIELDS").children("FIELD")) {
        if (!x.attribute("SYMBOL")) continue;
        auto item = form->FindItem(XmlAttr(x, "SYMBOL"));
        if (item && item->DataType() == dtt_Text) item->SetInputValue(OldRycoText(XmlAttr(x, "VALUE")));
    }
}

TPITFormul* TPITFormul::AddSubFormul(const TPITFormul* Sample, TKogoDanePIT Kogo) {
    if (!Sample) return nullptr;
    TFormulCollections& cs = FormulCollections();
    const QString sampleClass =
        Sample->OwnerFormulCollection() ? Sample->OwnerFormulCollection()->PITFormulClass() : QString();
    // The first pass looks for a list of the sample's own class, the second for one of the same
    // form index. A list of the exact class thus wins even if a merely related one stands before
    // it.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < cs.Count(); ++i) {
            TFormulCollection* c = cs.Items(i);
            const bool fits = pass == 0 ? (!sampleClass.isEmpty() && c->PITFormulClass() == sampleClass)
                                        : c->FormulName().Index == Sample->FormulName().Index;
            if (fits) return c->AddExternal(Kogo);
        }
    return nullptr;
}

TPITFormul* TPITFormul::AddSubFormul(const QString& FormulSymbol, TKogoDanePIT Kogo) {
    TFormulCollection* c = FormulCollections().GetCollectionBySymbol(FormulSymbol);
    return c ? c->AddExternal(Kogo) : nullptr;
}

bool TPITFormul::GetCanAddSubFormul(TKogoDanePIT Kogo) {
    TFormulCollections& cs = FormulCollections();
    for (int i = 0; i < cs.Count(); ++i)
        if (cs.Items(i)->GetCanAdd(Kogo)) return true;
    return false;
}

TPITFormul* TPITFormul::FormulBySymbolFirst(const QString& Symbol, int Kogo) {
    // Looks at direct annexes only. A negative Kogo stands for either person, and a form whose
    // lists were not yet built answers null without building them.
    if (!HasFormulCollections()) return nullptr;
    for (int i = 0; i < FFormulCollections->Count(); ++i) {
        TFormulCollection* c = FFormulCollections->Items(i);
        for (int k = 0; k < c->Count(); ++k)
            if (TPITFormul* f = c->Get(k);
                f->FormulName().Symbol == Symbol && (Kogo < 0 || int(f->Kogo()) == Kogo))
                return f;
    }
    return nullptr;
}

int TPITFormul::FormulBySymbolCount(const QString& Symbol, int Kogo) {
    int n = 0;
    if (!HasFormulCollections()) return 0;
    for (int i = 0; i < FFormulCollections->Count(); ++i) {
        TFormulCollection* c = FFormulCollections->Items(i);
        for (int k = 0; k < c->Count(); ++k)
            if (TPITFormul* f = c->Get(k);
                f->FormulName().Symbol == Symbol && (Kogo < 0 || int(f->Kogo()) == Kogo))
                ++n;
    }
    return n;
}

bool TPITFormul::PodatnikBezMalzonka() {
    const QString analytic = GetPodatnikBezMalzonkaAnalytic();
    if (analytic.isEmpty() || !FDataTransferForm) return false;
    return GetFormFieldBool(FDataTransferForm.Get(), analytic);
}

void TPITFormul::SetPodatnikBezMalzonka(bool Value) {
    const QString analytic = GetPodatnikBezMalzonkaAnalytic();
    if (analytic.isEmpty() || !FDataTransferForm) return;
    auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), analytic);
    if (!item || item->DataType() != dtt_Bool) return;
    item->SetAsBool(Value);
    // The mark affects the calculation, so the settlement is calculated at once; reading the mark
    // in PodatnikBezMalzonka does not.
    if (TRozliczenie* r = Rozliczenie()) r->Calculate();
}

// --- TFormulCollection: structure, messages ---

TXMLFormul* TFormulCollection::GetXMLFormul() {
    if (!FRozliczenie) return nullptr;
    // A structure made anew for another kind drops what was cached (destroy notification).
    TXMLRozliczenie* structure = FRozliczenie->XMLRozliczenie();
    if (FXMLFormul || !structure) return FXMLFormul;
    const QString symbol = FormulName().Symbol;
    for (TXMLFormul* e : structure->FFormulList) {
        if (e->FType != symbol) continue;
        TXMLFormul* parent = e->GetParentFormul();
        if (parent ? (!FOwnerFormul || parent->FType != FOwnerFormul->FormulName().Symbol)
                   : FOwnerFormul != nullptr)
            continue;
        FXMLFormul = e;
        // The entry may outlive this list. The handler holds only a weak reference and then does
        // nothing, instead of writing through a dangling pointer.
        std::weak_ptr<TFormulCollection*> alive = FAlive;
        auto handler = [alive](TXMLNode* node) {
            if (auto p = alive.lock(); p && (*p)->FXMLFormul == node) (*p)->FXMLFormul = nullptr;
        };
        auto& list = e->FOnDestroy;
        // Slots emptied by ReleaseXMLFormul are used again, so lists that come and go do not make
        // the entry's handler list grow.
        const auto free = std::find_if(list.begin(), list.end(), [](const auto& h) { return !h; });
        if (free != list.end()) {
            *free = handler;
            FXMLFormulSlot = size_t(free - list.begin());
        } else {
            list.push_back(handler);
            FXMLFormulSlot = list.size() - 1;
        }
        return e;
    }
    return nullptr;
}

void TFormulCollection::ReleaseXMLFormul() {
    if (FXMLFormul && FXMLFormulSlot < FXMLFormul->FOnDestroy.size())
        FXMLFormul->FOnDestroy[FXMLFormulSlot] = nullptr;
    FXMLFormul = nullptr;
}

bool TFormulCollection::GetCanAdd(TKogoDanePIT Kogo) {
    TXMLFormul* e = GetXMLFormul();
    if (!e || !e->GetEnabled(int(Kogo))) return false;
    // A limit of 0 means none. With a limit of 2 and two forms present for the person, a third is
    // refused; the entry must also be enabled and every condition under it fulfilled.
    if (e->FMaxCount != 0 && GetCountKogoDanePIT(Kogo) >= e->FMaxCount) return false;
    for (TXMLNode* child : e->ChildNodes())
        if (auto* c = dynamic_cast<TXMLCondition*>(child); c && !c->GetIsResult(int(Kogo))) return false;
    return true;
}

void TFormulCollection::SetStructureCount(TKogoDanePIT Kogo, int Value) {
    TXMLFormul* e = GetXMLFormul();
    if (!e) return;
    // A negative count is stored as 0, and with no form left the type flag is cleared too, so the
    // next form does not inherit it.
    const int v = std::max(0, Value);
    e->SetCount(int(Kogo), v);
    if (v == 0) e->SetFormularzSType(int(Kogo), false);
}

void TFormulCollection::UpdateStructureCounts() {
    for (const auto& f : FFormulCollection)
        SetStructureCount(f->Kogo(), GetCountKogoDanePIT(f->Kogo()) - 1);
}

void TFormulCollection::ResetStructureCounts() {
    // Only an entry already bound: freeing instances never reads the structure.
    TXMLFormul* e = FXMLFormul;
    if (!e) return;
    const auto reset = [e](int kogo) {
        e->SetCount(kogo, 0);
        e->SetFormularzSType(kogo, false);
    };
    // When the spouses settle separately, the entry also holds the counts for the other spouse's
    // return, so only the owner's person is reset; otherwise both are.
    if (FOwnerFormul && FRozliczenie && FRozliczenie->RodzajRozliczenia() == rrMalzonkowOsobno) {
        reset(int(FOwnerFormul->Kogo()));
    } else {
        reset(0);
        reset(1);
    }
}

// Brings the number of forms to what the structure entry asks for, per person: surplus ones are
// deleted from the end, missing ones added, and each then passes the entry on to its own annexes.
// In the delete-only mode just the surplus goes.
void TFormulCollection::CreateStructure(TXMLFormul* XMLFormul) {
    if (!XMLFormul || XMLFormul->FType != FormulName().Symbol) return;
    TXMLFormul* parent = XMLFormul->GetParentFormul();
    std::vector<TKogoDanePIT> persons;
    if (parent && parent->GetEnabled(1))
        persons.push_back(FOwnerFormul ? FOwnerFormul->Kogo() : kogo_podatnika);
    else
        persons = {kogo_podatnika, kogo_malzonka};
    const bool deleteOnly = FRozliczenie && FRozliczenie->CreatingXMLStructureDeleteOnlyMainFormul();
    const auto trim = [this](TKogoDanePIT kogo, int keep) {
        // Deletes the person's last form until the wanted number remains: with three and one to
        // keep, the third goes first and then the second, so the earlier ones keep their places.
        while (GetCountKogoDanePIT(kogo) > keep)
            Delete(GetInstanceOfKogo(GetCountKogoDanePIT(kogo) - 1, kogo));
    };
    for (TKogoDanePIT kogo : persons) {
        const int k = int(kogo);
        if (XMLFormul->GetIsCollection() && !XMLFormul->CollectionFormulList().isEmpty()) {
            const std::vector<TXMLFormul*> list(XMLFormul->CollectionFormulList().begin(),
                                                XMLFormul->CollectionFormulList().end());
            // Counts are read before anything is deleted, because Delete writes new counts into
            // the structure. The single count in the other branch is read ahead for the same
            // reason.
            std::vector<int> counts;
            for (TXMLFormul* e : list)
                counts.push_back(e->GetCount(k));
            trim(kogo, int(list.size()));
            if (deleteOnly) continue;
            const int have = GetCountKogoDanePIT(kogo);
            // After trimming there are no more forms than entries, so the index stays within the
            // list. Entries beyond the present forms lead to a new one only if their count is
            // above 0.
            for (int i = 0; i < have; ++i)
                GetInstanceOfKogo(i, kogo)->CreateStructure(list[size_t(i)]);
            for (size_t i = size_t(have); i < list.size(); ++i)
                if (counts[i] > 0)
                    if (TPITFormul* f = AddExternal(kogo)) f->CreateStructure(list[i]);
        } else {
            const int count = XMLFormul->GetCount(k);
            trim(kogo, count);
            if (deleteOnly) continue;
            for (int i = 0; i < count; ++i) {
                TPITFormul* f = GetInstanceOfKogo(i, kogo);
                if (!f) f = AddExternal(kogo);
                if (f) f->CreateStructure(XMLFormul);
            }
        }
    }
}

TPITFormul* TFormulCollection::IsErrorMessageFormul(const QList<TDataTransferErrorWeight>& Weights) {
    for (const auto& f : FFormulCollection)
        if (f->IsErrorMessage(Weights, true)) return f.get();
    return nullptr;
}

// --- TPITFormul: values of boxes, locks, identity and e-filing names, XML attribute routines ---

bool GetFormFieldBool(IDataTransferForm* Form, const QString& Analytic) {
    auto item = FindFormFieldByAnalytic(Form, Analytic);
    return item && item->DataType() == dtt_Bool && item->GetAsBool();
}

// Reads lines of "symbol=value" and sets the boxes found by symbol. Lines without a name and
// unknown symbols are skipped; the value runs to the end of the line, further "=" included.
void SetFormulValuesFromText(TPITFormul* Formul, const QString& Text) {
    IDataTransferForm* form = Formul ? Formul->DataTransferForm() : nullptr;
    if (!form) return;
    QString lines = Text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        auto item = form->FindItem(line.left(eq));
        if (!item) continue;
        const QString value = line.mid(eq + 1);
        bool b = false;
        // A yes/no box takes any reading known to TryTextToBool, such as "1" or "True"; text that
        // is none of these goes to the box unchanged, like that of other types.
        if (item->DataType() == dtt_Bool && formul::TryTextToBool(value, b))
            item->SetAsBool(b);
        else
            item->SetAsText(value);
    }
}

void TPITFormul::AfterConstruction() {
    TXMLFormul* entry = Rozliczenie() ? GetXMLFormul() : nullptr;
    if (!entry || !FFormulCollections) return;
    std::vector<TXMLFormul*> forms;
    for (TXMLNode* child : entry->ChildNodes())
        if (auto* e = dynamic_cast<TXMLFormul*>(child)) forms.push_back(e);
    // With fewer lists than entries the order cannot be brought into line, so it is left as it
    // stands.
    if (forms.empty() || FFormulCollections->Count() < int(forms.size())) return;
    for (int k = 0; k < int(forms.size()); ++k)
        for (int i = k; i < FFormulCollections->Count(); ++i)
            if (FFormulCollections->Items(i)->FormulName().Symbol == forms[size_t(k)]->FType) {
                FFormulCollections->Swap(k, i);
                break;
            }
}

Qt::Alignment TPITFormul::BoxTextAlignment(const QString& Analytic, bool SubField, int DataType) {
    // A choice made for the box wins; only the default goes on to the type, where the top bit is
    // ignored: whole numbers and dates are centred, amounts and fractions set right, the rest
    // left.
    switch (TextAlign(Analytic, SubField)) {
    case ftaLeft:
        return Qt::AlignLeft;
    case ftaCenter:
        return Qt::AlignHCenter;
    case ftaRight:
        return Qt::AlignRight;
    case ftaDefault:
        break;
    }
    switch (DataType & 0x7F) {
    case dtt_Integer:
    case dtt_DateTime:
        return Qt::AlignHCenter;
    case dtt_Float:
    case dtt_Currency:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Carries the form's type box back into the structure entry, negated as in CreateStructure.
// Changes of other boxes are ignored.
void TPITFormul::UpdateControl(const QString& Analytic) {
    TXMLFormul* entry = GetXMLFormul();
    TXMLFormulType* type = entry ? entry->GetFormulTypeRef() : nullptr;
    if (!type || type->FSTypeAnalytic.isEmpty() || Analytic.toUpper() != type->FSTypeAnalytic.toUpper())
        return;
    entry->SetFormularzSType(int(FKogo), !GetFormFieldBool(FDataTransferForm.Get(), Analytic));
}

bool TPITFormul::DeleteSubFormul(TPITFormul* PITFormul) {
    if (!PITFormul || !HasFormulCollections()) return false;
    for (int i = 0; i < FFormulCollections->Count(); ++i)
        if (FFormulCollections->Items(i)->Delete(PITFormul)) return true;
    return false;
}

TFormulCollection* TPITFormul::GetOwnerFormulCollection() const {
    const QString symbol = FormulName().Symbol;
    if (TPITFormul* owner = OwnerFormul()) {
        if (owner->HasFormulCollections())
            if (TFormulCollection* c = owner->FormulCollections().GetCollectionBySymbol(symbol)) return c;
    } else if (TRozliczenie* r = Rozliczenie()) {
        if (TFormulCollection* c = r->FormulCollections().GetCollectionBySymbol(symbol)) return c;
    }
    // Reached when no list of that symbol is found where it is expected; the form's own collection
    // is then the answer.
    return FCollection;
}

// Climbs to the topmost return above an annex; a form without an owner gets null, not itself.
TPITFormul* TPITFormul::GetLastOwnerFormul() const {
    TPITFormul* top = OwnerFormul();
    while (top && top->OwnerFormul())
        top = top->OwnerFormul();
    return top;
}

void TPITFormul::SetCurrencyRecord(const TCurrencyRecord& Value, const QString& Analytic) {
    // An empty record leaves the box as it is, which differs from writing an amount of 0.
    if (Value.FEmpty) return;
    auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), Analytic);
    if (item && item->DataType() == dtt_Currency) item->SetAsCurr(Value.Value);
}

Currency TPITFormul::GetFieldCurrency(const QString& Analytic) {
    auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), Analytic);
    // A missing box and one of another type both give a default amount, so the result alone does
    // not tell whether the box exists.
    return item && item->DataType() == dtt_Currency ? item->GetAsCurr() : Currency();
}

QString TPITFormul::GetFieldText(const QString& Analytic) {
    auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), Analytic);
    return item ? GetItemValueText(item.Get()) : QString();
}

void TPITFormul::CalcLock(bool Value) {
    if (IDataTransferForm* form = FDataTransferForm.Get())
        for (int i = 0, n = form->ItemCount(); i < n; ++i)
            if (auto item = form->GetItem(i)) item->SetCalcLock(Value);
    if (HasFormulCollections())
        for (int i = 0; i < FFormulCollections->Count(); ++i)
            FFormulCollections->Items(i)->CalcLock(Value);
}

const QStringList& TPITFormul::GetAllFieldAnalytics() {
    // Filled once, on the first call with a form present, and not renewed afterwards; analytics
    // containing "_PARENT" are left out.
    if (!FCacheAllFieldsAnalitycsFilled && FDataTransferForm) {
        IDataTransferForm* form = FDataTransferForm.Get();
        for (int i = 0, n = form->ItemCount(); i < n; ++i)
            if (auto item = form->GetItem(i)) {
                const QString a = item->GetAnalytic();
                if (!a.toUpper().contains(QLatin1String("_PARENT"))) FCacheAllFieldsAnalitycs << a;
            }
        FCacheAllFieldsAnalitycsFilled = true;
    }
    return FCacheAllFieldsAnalitycs;
}

// Fills the list and returns the MD5 of its lines as upper-case hex. Entries a and b are hashed as
// "a", CR LF, "b", since the trailing line end is trimmed; joining them otherwise would change the
// digest of an unchanged order.
QString TPITFormul::FieldsOrder(QStringList& Value) {
    GetFieldsOrderList(Value);
    // The list's text: every line ended by CR LF, then trimmed.
    QString text;
    for (const QString& s : Value)
        text += s + QStringLiteral("\r\n");
    return QString::fromLatin1(
        QCryptographicHash::hash(text.trimmed().toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

bool TPITFormul::GetKogoFromText(TXMLFormul* XMLFormul, const QString& Text, TKogoDanePIT& Kogo) {
    bool ok = false;
    const int k = Text.trimmed().toInt(&ok);
    if (!ok) return false;
    TXMLRozliczenie* structure = XMLFormul ? XMLFormul->GetRozliczenie() : nullptr;
    // On a joint form of a joint settlement any number means the taxpayer, for there is one form
    // for both. Otherwise only 0 and 1 are accepted, and on refusal Kogo keeps its former value.
    if (XMLFormul && XMLFormul->FWspolny && structure && structure->RodzajRozliczenia() == rrMalzonkowRazem) {
        Kogo = kogo_podatnika;
        return true;
    }
    if (k != 0 && k != 1) return false;
    Kogo = TKogoDanePIT(k);
    return true;
}

QString TPITFormul::GetSendCaption() {
    const QString caption = GetCaption();
    const TRozliczenie* r = Rozliczenie();
    if (!r || r->RodzajRozliczenia() != rrMalzonkowOsobno) return caption;
    const QString word = KogoToText(FKogo);
    QString c = caption;
    // The person's word is taken out wherever it stands and put at the end once: "podatnika X" and
    // "X" both become "X podatnika".
    c.remove(word, Qt::CaseInsensitive);
    return c.trimmed() + u' ' + word;
}

TFormulSendNameRecord TPITFormul::GetFormulSendNameRecord() {
    TFormulSendNameRecord rec;
    DoGetFormulSendNameRecord(rec);
    // Only a record that has a caption gets the addition, so an empty record stays recognisable as
    // empty.
    if (!rec.IsEmpty() && !rec.Caption.trimmed().isEmpty() && GetIsKorekta())
        rec.Caption += QStringLiteral(" korekta");
    return rec;
}

QString TPITFormul::GetOsobaDescription() {
    TRozliczenie* r = Rozliczenie();
    const int kind = r ? int(r->RodzajRozliczenia()) : 0;
    if (kind != rrMalzonkowRazem && kind != rrMalzonkowOsobno) return {};
    // An annex is its return's: named where the return is (a receipt is added as the taxpayer's under
    // either spouse's return).
    if (TPITFormul* owner = OwnerFormul())
        if (QString o = owner->GetOsobaDescription(); !o.isEmpty()) return o;
    const TKogoDanePIT other = Kogo() == kogo_malzonka ? kogo_podatnika : kogo_malzonka;
    bool twin = false;
    for (TPITFormul* f : r->AllPITFormulList())
        twin = twin || (f != this && f->Kogo() == other && f->FormulName().Index == FormulName().Index &&
                        !f->OwnerFormul() == !OwnerFormul());
    if (!twin) return {};
    IDataTransferSet* set = r->CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo()) : TIntfPtr<IPodatnik>();
    QString name;
    if (p) {
        const auto text = [](const TIntfPtr<IDataTransferString>& Item) {
            return Item ? Item->GetAsString().trimmed() : QString();
        };
        name = (text(p->GetImie()) + u' ' + text(p->GetNazwisko())).trimmed();
    }
    // With no name entered, a general word for the person stands in, so that twin forms still have
    // different captions.
    if (!name.isEmpty()) return name;
    return Kogo() == kogo_malzonka ? QStringLiteral("małżonek") : QStringLiteral("podatnik");
}

bool uRozliczenie::TPITO::SpouseDataLeftOut() {
    auto tick = FindFormFieldByAnalytic(
        DataTransferForm(), QStringLiteral("PITO.PITO_NieWypelniamDanychMalzonkaNaPITO.Logiczny"));
    return tick && tick->GetAsBool();
}

bool uRozliczenie::TPITO::NamesChild() {
    IDataTransferForm* form = DataTransferForm();
    const QString child = QStringLiteral("PITO.PITO_DaneIdentyfikacyjneDziecka[");
    for (int i = 0; form && i < form->ItemCount(); ++i) {
        TIntfPtr<IDataTransferItem> item = form->GetItem(i);
        const QString a = item ? item->GetAnalytic() : QString();
        if (!a.startsWith(child, Qt::CaseInsensitive)) continue;
        // Only the start and the end of the path are compared, which leaves the index between them
        // open: one filled box of any child's row is enough.
        for (const char* leaf : {"].PITO_PESELDziecka.Tekst", "].PITO_ImieDziecka.Tekst",
                                 "].PITO_NazwiskoDziecka.Tekst", "].PITO_DataUrDziecka.Data"})
            if (a.endsWith(QLatin1String(leaf), Qt::CaseInsensitive) && !item->GetIsEmpty() &&
                !GetItemValueText(item.Get()).trimmed().isEmpty())
                return true;
    }
    return false;
}

QString TPITFormul::GetCaptionWithOsoba() {
    const QString osoba = GetOsobaDescription();
    return osoba.isEmpty() ? FormulName().Caption
                           : FormulName().Caption + QStringLiteral(" (") + osoba + u')';
}

QString TPITFormul::GeteDekNrRef() {
    // Looked up by the same box number that GetUpperCaseText exempts, so the reference is read
    // back in the letters it was stored in.
    auto item = FDataTransferForm ? FDataTransferForm->FindItem(600) : nullptr;
    return item ? GetItemValueText(item.Get()) : QString();
}

void TPITFormul::SeteDekNrRef(const QString& Value) {
    if (auto item = FDataTransferForm ? FDataTransferForm->FindItem(600) : nullptr)
        SetItemValueFromText(item.Get(), Value);
}

// Records a filing: stores the reference and clears the stamp of a later edit. The result tells
// whether anything differed, so repeating the call with the same reference returns false once the
// box holds it.
bool TPITFormul::SetFiled(const QString& Ref) {
    bool changed = false;
    if (GeteDekNrRef() != Ref) {
        SeteDekNrRef(Ref);
        changed = true;
    }
    if (!FEditAfterSendTimeStamp.IsEmpty()) {
        FEditAfterSendTimeStamp.SetEmpty();
        changed = true;
    }
    return changed;
}

namespace formul_cpp_receipts {
TIntfPtr<IDataTransferItem> Item(TPITFormul* Upo, const char* Analytic) {
    IDataTransferForm* form = Upo ? Upo->DataTransferForm() : nullptr;
    return form ? form->FindItemByAnalytic(QLatin1String(Analytic)) : TIntfPtr<IDataTransferItem>();
}
// Tells a receipt that keeps its own copy of the results from one that shows the return's current
// ones. CurrentReceipt, KeepReceipts and ReceiptOfAnotherReturn all rest on this difference.
bool OwnResults(TPITFormul* Upo) {
    auto item = Item(Upo, "UPOA.UpoData");
    return item && !item->GetAsString().isEmpty();
}
} // namespace formul_cpp_receipts

TFormulCollection* TPITFormul::Receipts() {
    if (!HasFormulCollections()) return nullptr;
    TFormulCollections& cs = FormulCollections();
    for (int i = 0; i < cs.Count(); ++i)
        if (cs.Items(i)->FormulName().Index == int(UPO))
            // A receipt added where the file has no place for it would be gone once the file is opened anew.
            return cs.Items(i)->BoundForLoading() ? cs.Items(i) : nullptr;
    return nullptr;
}

bool TPITFormul::HasReceipt() {
    // Results alone are not enough: the active calculation module must find a current receipt in
    // them. Without a module the answer is no.
    const QString results = UPOData();
    TRozliczenie* r = Rozliczenie();
    ICalcModuleNG* module = r && r->RozliczenieCore() ? r->RozliczenieCore()->ActiveCalcModule() : nullptr;
    return !results.isEmpty() && module && !module->ExtractCurrentUPO(results).isEmpty();
}

TPITFormul* TPITFormul::CurrentReceipt() {
    if (TFormulCollection* c = Receipts())
        for (int i = 0; i < c->Count(); ++i)
            if (!formul_cpp_receipts::OwnResults(c->Get(i))) return c->Get(i);
    return nullptr;
}

TPITFormul* TPITFormul::AttachReceipt() {
    TFormulCollection* c = Receipts();
    if (!c || !HasReceipt()) return nullptr;
    // A receipt already showing the current filing is returned as it is, so repeated calls do not
    // pile up copies.
    if (TPITFormul* shown = CurrentReceipt()) return shown;
    return c->AddExternal(kogo_podatnika);
}

// Gives receipts that show the current results a copy of their own, so that they survive when the
// return's results change. It has to run while the return still holds the old results. Receipts
// with nothing to keep are deleted, and the return value speaks only of such deletions.
bool TPITFormul::KeepReceipts() {
    TFormulCollection* c = Receipts();
    if (!c) return false;
    const bool receipt = HasReceipt();
    bool kept = false, removed = false;
    for (int i = c->Count() - 1; i >= 0; --i) {
        TPITFormul* upo = c->Get(i);
        // Already has its own copy from an earlier filing and must not be overwritten with the
        // present one.
        if (formul_cpp_receipts::OwnResults(upo)) continue;
        if (auto item = receipt ? formul_cpp_receipts::Item(upo, "UPOA.UpoData") : nullptr) {
            item->SetAsString(UPOData());
            kept = true;
        } else {
            removed = c->Delete(upo) || removed;
        }
    }
    // A receipt never attached is not lost with the results either.
    if (receipt && !kept)
        if (auto item = formul_cpp_receipts::Item(c->AddExternal(kogo_podatnika), "UPOA.UpoData"))
            item->SetAsString(UPOData());
    return removed;
}

bool TPITFormul::DropReceipts() {
    TFormulCollection* c = Receipts();
    bool removed = false;
    // Goes from the end because the list shrinks. Delete stands to the left of the "or" on
    // purpose: on the right it would be skipped as soon as one removal had succeeded.
    for (int i = c ? c->Count() - 1 : -1; i >= 0; --i)
        removed = c->Delete(c->Get(i)) || removed;
    return removed;
}

void TPITFormul::ForgetKeptReceipt() {
    // With its own copy emptied, the receipt counts as showing the return's current results again.
    if (auto item = formul_cpp_receipts::Item(this, "UPOA.UpoData"); item && !item->GetAsString().isEmpty())
        item->SetAsString(QString());
}

QString TPITFormul::ReceiptReference() {
    auto item = formul_cpp_receipts::Item(this, "UPOA.IDDokumentu");
    return item ? item->GetAsString().trimmed() : QString();
}

bool TPITFormul::ReceiptOfAnotherReturn() {
    TPITFormul* owner = OwnerFormul();
    // A correction carries the receipts of the filings before it; a receipt showing the current filing is
    // the return's own.
    if (!dynamic_cast<uRozliczenie::TUPO*>(this) || !owner || !formul_cpp_receipts::OwnResults(this) ||
        owner->GetIsKorekta())
        return false;
    const QString ref = ReceiptReference();
    // A receipt without a reference cannot be matched to the return and counts as another's. Both
    // references are trimmed before the comparison, whose letters must agree in case.
    return ref.isEmpty() || ref != owner->GeteDekNrRef().trimmed();
}

bool TPITFormul::GetIsKorekta() {
    const QString analytic = GetCelZlozeniaKorektaAnalytic();
    // A form without a box for corrections gives an empty analytic and is never a correction;
    // SetIsKorekta ignores it likewise.
    return !analytic.isEmpty() && GetFormFieldBool(FDataTransferForm.Get(), analytic);
}

void TPITFormul::SetIsKorekta(bool Value) {
    const QString analytic = GetCelZlozeniaKorektaAnalytic();
    if (analytic.isEmpty()) return;
    auto item = FindFormFieldByAnalytic(FDataTransferForm.Get(), analytic);
    if (item && item->DataType() == dtt_Bool) item->SetAsBool(Value);
}

QString TPITFormul::GetOPPMessageText(const QString& FirstAnalytic, const QString& SecondAnalytic) {
    return rules_2022::OPPMessageText(this, FirstAnalytic, SecondAnalytic);
}

QString TPITFormul::GetXMLNodeString(const pugi::xml_node& Node, const char* Name) {
    return XmlAttr(Node, Name);
}

void TPITFormul::SetXMLNodeString(pugi::xml_node& Node, const char* Name, const QString& Value) {
    // An empty value is not written, and reading an absent attribute gives empty text, so the two
    // agree. To clear an attribute already present, this call is not enough.
    if (!Value.isEmpty()) XmlSetAttr(Node, Name, Value);
}

bool TPITFormul::GetXMLNodeBoolean(const pugi::xml_node& Node, const char* Name) {
    return formul::AttrTrue(Node, Name);
}

void TPITFormul::SetXMLNodeBoolean(pugi::xml_node& Node, const char* Name, bool Value) {
    // False is expressed by leaving the attribute out; GetXMLNodeBoolean reads its absence as
    // false.
    if (Value) XmlSetAttr(Node, Name, QStringLiteral("true"));
}

// Together with TPITFormul::CalcLock this reaches annexes at every depth. The earlier state of a
// box is not remembered, so unlocking clears the lock on all boxes below, whoever set it.
void TFormulCollection::CalcLock(bool Value) {
    for (const auto& f : FFormulCollection)
        f->CalcLock(Value);
}
