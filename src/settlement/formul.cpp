#include "settlement/formul.h"

#include "settlement/calc_module_intf.h"
#include "settlement/value_text.h"

#include "calc/framework/comma_text.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include "settlement/xml_attr.h"

#include <pugixml.hpp>

#include <map>
#include <mutex>
#include <sstream>

namespace formul {

struct TRegistry {
    std::mutex Lock;
    std::map<QString, TPITFormulFactory> Classes;
    std::map<QString, QString> HelpGUIDs;
};

TRegistry& Registry() {
    static TRegistry r;
    return r;
}

const TFormulNameRecord& EmptyName() {
    static const TFormulNameRecord r;
    return r;
}

bool HasAttr(const pugi::xml_node& n, const char* name) { return bool(n.attribute(name)); }
bool AttrTrue(const pugi::xml_node& n, const char* name) {
    return XmlAttr(n, name).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
int AttrInt(const pugi::xml_node& n, const char* name) { return XmlAttr(n, name).toInt(); }

QString NodeText(const pugi::xml_node& n) {
    std::ostringstream os;
    n.print(os, "", pugi::format_raw);
    return QString::fromStdString(os.str());
}

QString CutAfterUnderscore(const QString& s) {
    const QString u = s.toUpper();
    const qsizetype i = u.indexOf(QLatin1Char('_'));
    return i < 0 ? u : u.left(i + 1);
}

TIntfPtr<IDataTransferItem> FindByAnalytic(IDataTransferForm* form, const QString& analytic) {
    for (int i = 0, n = form->ItemCount(); i < n; ++i) {
        auto item = form->GetItem(i);
        if (item && item->GetAnalytic().compare(analytic, Qt::CaseInsensitive) == 0) return item;
    }
    return nullptr;
}

// The old child element "SUMATOR" as the summing-sheet text.
QString SumatorText(const pugi::xml_node& sumator) {
    QStringList rows;
    for (pugi::xml_node it : sumator.children())
        if (QString::fromUtf8(it.name()).compare(QLatin1String("SUMATORITEM"), Qt::CaseInsensitive) == 0)
            rows << CommaTextJoin({XmlAttr(it, "DESCRIPTION"), XmlAttr(it, "VALUE"), QStringLiteral("0")});
    return CommaTextJoin(rows);
}

pugi::xml_node ChildNoCase(const pugi::xml_node& n, const char* name) {
    for (pugi::xml_node c : n.children())
        if (QString::fromUtf8(c.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return c;
    return {};
}

} // namespace formul

using namespace formul;

TFormulCollections::~TFormulCollections() { Clear(); }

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
    for (const auto& c : FItems) c->Clear();
    while (!FItems.empty()) FItems.pop_back();
}

void RegisterFormClass(const QString& ClassName, TPITFormulFactory Factory, const QString& HelpGUID) {
    auto& r = Registry();
    std::lock_guard g(r.Lock);
    r.Classes[ClassName] = std::move(Factory);
    r.HelpGUIDs[ClassName] = HelpGUID;
}

QString FindFormClassHelpGUID(const QString& ClassName) {
    auto& r = Registry();
    std::lock_guard g(r.Lock);
    auto it = r.HelpGUIDs.find(ClassName);
    return it == r.HelpGUIDs.end() ? QString() : it->second;
}

TPITFormulFactory FindFormClass(const QString& ClassName) {
    auto& r = Registry();
    std::lock_guard g(r.Lock);
    auto it = r.Classes.find(ClassName);
    return it == r.Classes.end() ? TPITFormulFactory() : it->second;
}

// --- TPITFormul ---

TPITFormul::TPITFormul(TFormulCollection* Collection, TKogoDanePIT Kogo, IDataTransferForm* DataTransferForm)
    : FCollection(Collection), FKogo(Kogo), FDataTransferForm(DataTransferForm) {
    TRozliczenie* r = Rozliczenie();
    if (r) {
        FIsNew = r->CreatingXMLStructure() && !r->LoadingData() && !r->LoadingFromCalc();
        if (r->RozliczenieCore()) FUpperCaseTexts = r->RozliczenieCore()->UpperCaseTexts();
        r->AllPITFormulList().push_back(this);
    }
}

TPITFormul::~TPITFormul() {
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
    const int index = Collection->GetCountKogoDanePIT(Kogo);
    const bool create = !r->LoadingFromCalc();
    TIntfPtr<IDataTransferForm> form;
    if (TPITFormul* owner = Collection->OwnerFormul()) {
        auto pit = Supports<IDataTransferPITForm>(owner->DataTransferForm());
        if (pit) form = pit->GetPIT(kind, Kogo, index, create);
    } else {
        form = r->CustomDataTransferSet()->GetPIT(kind, Kogo, index, create);
    }
    if (!form || Collection->DataTransferFormExistsInCollection(form.Get())) return nullptr;
    return form.Get();
}

TRozliczenie* TPITFormul::Rozliczenie() const { return FCollection ? FCollection->Rozliczenie() : nullptr; }
TPITFormul* TPITFormul::OwnerFormul() const { return FCollection ? FCollection->OwnerFormul() : nullptr; }
const TFormulNameRecord& TPITFormul::FormulName() const {
    return FCollection ? FCollection->FormulName() : EmptyName();
}

TFormulCollections& TPITFormul::FormulCollections() {
    if (!FFormulCollections) {
        FFormulCollections = std::make_unique<TFormulCollections>();
        CreateSubFormulCollections();
    }
    return *FFormulCollections;
}

QString TPITFormul::InternalID() const {
    return FormulName().Symbol + QString::number(int(FKogo)) + QString::number(FCollection ? FCollection->IndexOf(this) : 0);
}

void TPITFormul::SetUpperCaseTexts(bool Value) {
    if (Value == FUpperCaseTexts) return;
    FUpperCaseTexts = Value;
    FOnUpperCaseTextsChange.BroadCast(this);
}

QString TPITFormul::UPOData() const { return FDataTransferForm ? FDataTransferForm->GetUPOData() : QString(); }

void TPITFormul::SetUPOData(const QString& Value) {
    if (FDataTransferForm && FDataTransferForm->GetUPOData() != Value) FDataTransferForm->SetUPOData(Value);
}

QString TPITFormul::FilterFieldText(const QString& Analytic, const QString& Value) {
    if (!FilterChar(Analytic)) return Value;
    QString v = Value;
    v.remove(QLatin1Char('-'));
    v.remove(QLatin1Char(' '));
    return v;
}

void TPITFormul::AddToXMLNode(pugi::xml_node& Parent, bool ForMove) {
    pugi::xml_node f = Parent.append_child("FORMUL");
    XmlSetAttr(f, "NAME", FormulName().Symbol);
    XmlSetAttr(f, "KOGO", QString::number(int(FKogo)));
    TRozliczenie* r = Rozliczenie();
    const bool undoState = r && r->InUndoRedoSavingState();
    if (IDataTransferForm* form = FDataTransferForm.Get()) {
        XmlSetAttr(f, "UPO", form->GetUPOData());
        const QString note = form->GetNote();
        if (!note.trimmed().isEmpty()) XmlSetAttr(f, "NOTE", note);
        pugi::xml_node o = f.append_child("FORMULOPTIONS");
        if (!FEditAfterSendTimeStamp.IsEmpty()) XmlSetAttr(o, "EDITAFTERSENDDATESTAMP", FEditAfterSendTimeStamp.SaveText());
        XmlSetAttr(o, "UPPERCASE", FUpperCaseTexts ? QStringLiteral("true") : QStringLiteral("false"));
        const QString hidden = CommaTextJoin(FHiddenMessageList).trimmed();
        if (!hidden.isEmpty()) XmlSetAttr(o, "HIDDENMESSAGES", hidden);
        if (FVisual.DefaultFont) XmlSetAttr(o, "DEFAULTFONT", QStringLiteral("true"));
        if (!FVisual.FontFamilly.isEmpty()) XmlSetAttr(o, "FONTFAMILLY", FVisual.FontFamilly);
        XmlSetAttr(o, "FONTSTYLES", FVisual.FontStyles);
        XmlSetAttr(o, "FONTCOLOR", QString::number(FVisual.FontColor));
        if (FVisual.PrzekreslaniePustych) XmlSetAttr(o, "PRZEKRESLANIEPUSTYCH", QStringLiteral("true"));
        if (FVisual.PrzekreslaniePustychNaEkranie) XmlSetAttr(o, "PRZEKRESLANIEPUSTYCHNAEKRANIE", QStringLiteral("true"));
        XmlSetAttr(o, "PRZEKRESLANIEPUSTYCHENUM", QString::number(FVisual.PrzekreslaniePustychEnum));
        pugi::xml_node d = f.append_child("FORMULDATA");
        for (int i = 0, n = form->ItemCount(); i < n; ++i) {
            auto item = form->GetItem(i);
            if (!item || item->GetIsDuplikat()) continue;
            const QString analytic = item->GetAnalytic();
            if (!FieldIsSaved(analytic)) continue;
            if (ForMove && !FieldIsMovable(analytic)) continue;
            const bool empty = item->GetIsEmpty();
            if (empty && undoState) continue;
            pugi::xml_node x = d.append_child("FIELD");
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
        for (int i = 0; i < FFormulCollections->Count(); ++i) FFormulCollections->Items(i)->AddToXMLNodes(s);
    }
}

QString TPITFormul::GetXML() {
    pugi::xml_document doc;
    AddToXMLNode(doc);
    return NodeText(doc.first_child());
}

void TPITFormul::SetXML(const QString& Value) {
    pugi::xml_document doc;
    const QByteArray u = Value.toUtf8();
    if (!doc.load_buffer(u.constData(), size_t(u.size()))) return;
    LoadFromXMLNode(doc.first_child());
}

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
    if (r && !Direct && (r->SetXMLOnlyValuesMode() || r->InUndoRedoState())) {
        bool ok = false;
        const int kogo = XmlAttr(Node, "KOGO").toInt(&ok);
        if (!ok || kogo != int(FKogo)) return;
    }
    LoadContents(Node);
    pugi::xml_node sub = Node.child("SUBFORMULS");
    if (sub && HasFormulCollections()) {
        for (int i = 0; i < FFormulCollections->Count(); ++i) FFormulCollections->Items(i)->SetXMLLoading(true);
        for (pugi::xml_node c : sub.children("FORMULCOLLECTION"))
            for (int i = 0; i < FFormulCollections->Count(); ++i) FFormulCollections->Items(i)->LoadFromXMLNode(c);
    }
}

void TPITFormul::LoadContents(const pugi::xml_node& Node) {
    IDataTransferForm* form = FDataTransferForm.Get();
    TRozliczenie* r = Rozliczenie();
    if (!form) return;
    const QString version = r ? r->Version() : QStringLiteral("0.4");
    if (version == QLatin1String("0")) {
        int i = 0;
        for (pugi::xml_node x : Node.child("FORMULDATA").children("FIELD")) {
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
            auto item = FindByAnalytic(form, XmlAttr(x, "ANALYTIC"));
            if (!item) continue;
            item->SetCalcLockByUser(AttrTrue(x, "LOCK"));
            if (AttrTrue(x, "EMPTY")) {
                item->SetIsEmpty(true);
                continue;
            }
            const QString input = XmlAttr(x, "INPUTVALUE");
            SetItemValueFromText(item.Get(), !input.isEmpty() && item->DataType() < dtt_Bits ? input : XmlAttr(x, "VALUE"));
            item->SetInputValue(input);
        }
        return;
    }
    if (HasAttr(Node, "UPO")) SetUPOData(XmlAttr(Node, "UPO"));
    if (HasAttr(Node, "NOTE")) form->SetNote(XmlAttr(Node, "NOTE"));
    if (pugi::xml_node o = Node.child("FORMULOPTIONS")) {
        FEditAfterSendTimeStamp.LoadText(XmlAttr(o, "EDITAFTERSENDDATESTAMP"), HasAttr(o, "EDITAFTERSENDDATESTAMP"));
        if (HasAttr(o, "UPPERCASE"))
            SetUpperCaseTexts(AttrTrue(o, "UPPERCASE"));
        else if (r && r->RozliczenieCore())
            SetUpperCaseTexts(r->RozliczenieCore()->UpperCaseTexts());
        FHiddenMessageList = HasAttr(o, "HIDDENMESSAGES") ? CommaTextSplit(XmlAttr(o, "HIDDENMESSAGES"), false) : QStringList();
        if (HasAttr(o, "DEFAULTFONT")) FVisual.DefaultFont = AttrTrue(o, "DEFAULTFONT");
        FVisual.FontFamilly = XmlAttr(o, "FONTFAMILLY");
        FVisual.FontStyles = HasAttr(o, "FONTSTYLES") ? XmlAttr(o, "FONTSTYLES") : QStringLiteral(",,,");
        FVisual.FontColor = AttrInt(o, "FONTCOLOR");
        FVisual.PrzekreslaniePustych = AttrTrue(o, "PRZEKRESLANIEPUSTYCH");
        FVisual.PrzekreslaniePustychNaEkranie = AttrTrue(o, "PRZEKRESLANIEPUSTYCHNAEKRANIE");
        FVisual.PrzekreslaniePustychEnum = AttrInt(o, "PRZEKRESLANIEPUSTYCHENUM");
    }
    const bool onlyValues = r && r->SetXMLOnlyValuesMode();
    const bool clear = !r || !onlyValues || r->SetXMLOnlyValuesClearMode();
    for (pugi::xml_node x : Node.child("FORMULDATA").children("FIELD")) {
        const QString analytic = XmlAttr(x, "ANALYTIC");
        if (analytic.contains(QLatin1String("PITO.PITO_UlgaNaDzieci.PITO_pp1UlgaNaDzieci.UlgaNaDzieciObliczanaPrzezProgram")))
            continue;
        auto item = FindByAnalytic(form, analytic);
        if (!item) continue;
        item->SetCalcLockByUser(AttrTrue(x, "LOCK"));
        if (AttrTrue(x, "EMPTY")) {
            if (clear) item->SetIsEmpty(true);
        } else {
            const QString value = XmlAttr(x, "VALUE");
            QString input = XmlAttr(x, "INPUTVALUE");
            QString text = value;
            if (!input.isEmpty() && item->DataType() < dtt_Bits)
                text = item->DataType() == dtt_Text && value != input ? value : input;
            SetItemValueFromText(item.Get(), FilterFieldText(analytic, text));
            if (item->DataType() == dtt_Currency) {
                input.remove(QStringLiteral("Suma="));
                input.remove(QStringLiteral(" zł"), Qt::CaseInsensitive);
            }
            item->SetInputValue(input);
        }
        item->SetNote(XmlAttr(x, "NOTE"));
        if (pugi::xml_node s = ChildNoCase(x, "SUMATOR"))
            item->SetSumatorObliczeniowki(SumatorText(s));
        else
            item->SetSumatorObliczeniowki(XmlAttr(x, "SUMATOROBLICZENIOWKA"));
        item->SetValueState(TDataTransferValueState(AttrInt(x, "VALUESTATE")));
    }
}

QString TPITFormul::GetUpperCaseText(const QString& Analytic, const QString& Text) {
    if (FDataTransferForm) {
        auto item = FindByAnalytic(FDataTransferForm.Get(), Analytic);
        if (item && item->GetnrPola() == 600) return Text.toLower();
    }
    if (GetOverrideUpperCaseTexts(Analytic)) return Text.toUpper();
    if (!FUpperCaseTexts || GetIgnoreUpperCase(Analytic)) return Text;
    return Text.toUpper();
}

bool TPITFormul::GetIsKogoWspolny(TKogoDanePIT Kogo) const {
    const TRozliczenie* r = Rozliczenie();
    if (r && r->RodzajRozliczenia() == rrMalzonkowRazem && r->IsFormulJoint(FormulName().Index)) return true;
    return Kogo == FKogo;
}

QString TPITFormul::GetDIGXName() const {
    const QString std = FormulName().GetStdSymbol();
    const QString first = std.section(QLatin1Char('|'), 0, 0);
    return (first.isEmpty() ? FormulName().Symbol : first) + QStringLiteral(".digx");
}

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
    if (OwnerFormul() && alias.contains(QLatin1String("%n")))
        alias.replace(QLatin1String("%n"), QString::number(GetAliasIndex()));
    return alias;
}

QString TPITFormul::GetAliasByPITSymbol(const QString& StdSymbol, const QString& ParentFormSymbol, bool ZExists) const {
    QString s = StdSymbol;
    if (FKogo == kogo_malzonka) s += QStringLiteral("_M");
    const int index = GetAliasIndex();
    if (ZExists)
        s += QStringLiteral("_Z") + QString::number(index);
    else if (index > 1)
        s += QLatin1Char('_') + QString::number(index);
    if (!ParentFormSymbol.isEmpty()) s += QLatin1Char('#') + ParentFormSymbol;
    return s;
}

void TPITFormul::Delete() {
    if (FCollection) FCollection->Delete(this);
}

bool uRozliczenie::TPITB::CanMove(TPITFormul* Target, QString& Message) {
    Message.clear();
    return Target != nullptr;
}

// --- TFormulCollection ---

TFormulCollection::TFormulCollection(TRozliczenie* Rozliczenie, TPITFormul* OwnerFormul, QString PITFormulClass,
                                     const TFormulNameRecord* FormulName, bool FormularzWejsciowy)
    : FRozliczenie(Rozliczenie), FOwnerFormul(OwnerFormul), FFormulName(FormulName),
      FPITFormulClass(std::move(PITFormulClass)), FFormularzWejsciowy(FormularzWejsciowy) {}

TFormulCollection::~TFormulCollection() { Clear(); }

const TFormulNameRecord& TFormulCollection::FormulName() const { return FFormulName ? *FFormulName : EmptyName(); }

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

TPITFormul* TFormulCollection::AddNew(TKogoDanePIT Kogo) {
    const TPITFormulFactory factory = FindFormClass(FPITFormulClass);
    if (!factory) return nullptr;
    std::unique_ptr<TPITFormul> f = factory(this, Kogo);
    if (!f) return nullptr;
    FFormulCollection.push_back(std::move(f));
    TPITFormul* added = FFormulCollection.back().get();
    added->FormulCollections();
    if (FRozliczenie) FRozliczenie->SaveUndoRedoState(false, QString());
    return added;
}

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

bool TFormulCollection::Delete(TPITFormul* Formul, bool RemoveForm) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (FFormulCollection[size_t(i)].get() != Formul) {
            TPITFormul* f = FFormulCollection[size_t(i)].get();
            if (f->HasFormulCollections()) {
                TFormulCollections& subs = f->FormulCollections();
                for (int k = 0; k < subs.Count(); ++k)
                    if (subs.Items(k)->Delete(Formul, RemoveForm)) return true;
            }
            continue;
        }
        std::unique_ptr<TPITFormul> owned = std::move(FFormulCollection[size_t(i)]);
        FFormulCollection.erase(FFormulCollection.begin() + i);
        // Releasing the last reference deletes nothing in the set; the form leaves through the set.
        TIntfPtr<IDataTransferForm> form(owned->DataTransferForm());
        owned.reset();
        if (RemoveForm && form && FRozliczenie && FRozliczenie->CustomDataTransferSet())
            FRozliczenie->CustomDataTransferSet()->RemoveForm(form.Get(), false);
        return true;
    }
    return false;
}

void TFormulCollection::Clear() {
    while (!FFormulCollection.empty()) FFormulCollection.pop_back();
}

void TFormulCollection::LoadFromCalc() {
    // Rebuilding follows the set: no form is created on the way.
    const bool old = FRozliczenie && FRozliczenie->LoadingFromCalc();
    if (FRozliczenie) FRozliczenie->SetLoadingFromCalc(true);
    struct TRestore {
        TRozliczenie* R;
        bool Old;
        ~TRestore() {
            if (R) R->SetLoadingFromCalc(Old);
        }
    } restore{FRozliczenie, old};
    Clear();
    const auto grow = [this](TKogoDanePIT kogo) {
        for (;;) {
            const int before = Count();
            AddNew(kogo);
            if (Count() == before) break;
        }
    };
    if (FOwnerFormul && FRozliczenie && FRozliczenie->RodzajRozliczenia() != rrMalzonkowRazem) {
        grow(FOwnerFormul->Kogo());
    } else {
        grow(kogo_podatnika);
        grow(kogo_malzonka);
    }
    for (const auto& f : FFormulCollection)
        if (f->HasFormulCollections()) {
            TFormulCollections& subs = f->FormulCollections();
            for (int k = 0; k < subs.Count(); ++k) subs.Items(k)->LoadFromCalc();
        }
}

bool TFormulCollection::SymbolMatches(const QString& Name) const {
    const QString symbol = FormulName().Symbol;
    if (FFormularzWejsciowy) return Name.compare(symbol, Qt::CaseInsensitive) == 0;
    return CutAfterUnderscore(Name) == CutAfterUnderscore(symbol);
}

void TFormulCollection::AddToXMLNodes(pugi::xml_node& Parent) {
    if (FFormulCollection.empty()) return;
    pugi::xml_node c = Parent.append_child("FORMULCOLLECTION");
    XmlSetAttr(c, "NAME", FormulName().Symbol);
    for (const auto& f : FFormulCollection) f->AddToXMLNode(c);
}

QString TFormulCollection::GetXML() {
    pugi::xml_document doc;
    AddToXMLNodes(doc);
    return doc.first_child() ? NodeText(doc.first_child()) : QString();
}

void TFormulCollection::LoadFromXMLNode(const pugi::xml_node& Node) {
    if (!Node || !SymbolMatches(XmlAttr(Node, "NAME"))) return;
    FXMLLoading = false;
    const bool joint = FRozliczenie && FRozliczenie->RodzajRozliczenia() == rrMalzonkowRazem &&
                       FRozliczenie->IsFormulJoint(FormulName().Index);
    // Elements per person in document order.
    std::vector<pugi::xml_node> elements[2];
    for (pugi::xml_node f : Node.children("FORMUL")) {
        bool ok = false;
        int kogo = XmlAttr(f, "KOGO").toInt(&ok);
        if (!ok) continue;
        if (joint) kogo = 0;
        if (kogo != 0 && kogo != 1) continue;
        elements[kogo].push_back(f);
    }
    const bool onlyValues = FRozliczenie && FRozliczenie->SetXMLOnlyValuesMode();
    if (onlyValues || (FRozliczenie && FRozliczenie->InUndoRedoState())) {
        for (int k = 0; k < 2; ++k)
            for (size_t i = 0; i < elements[k].size(); ++i)
                if (TPITFormul* f = GetInstanceOfKogo(int(i), TKogoDanePIT(k))) f->LoadFromXMLNode(elements[k][i]);
        if (onlyValues) return;
    }
    std::vector<TPITFormul*> loaded;
    for (int k = 0; k < 2; ++k)
        for (size_t i = 0; i < elements[k].size(); ++i) {
            TPITFormul* f = GetInstanceOfKogo(int(i), TKogoDanePIT(k));
            if (!f) f = AddExternal(TKogoDanePIT(k));
            if (!f) continue;
            f->LoadFromXMLNode(elements[k][i]);
            loaded.push_back(f);
        }
    for (int i = Count() - 1; i >= 0; --i) {
        TPITFormul* f = Get(i);
        if (std::find(loaded.begin(), loaded.end(), f) == loaded.end()) Delete(f);
    }
}
