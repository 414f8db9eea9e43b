/*
 * Holds the 2022 tax settlement: it builds the top-level form collections, writes and reads the
 * settlement as XML, changes its kind, takes in older documents and exchanges person data as text.
 * The figures live in a data-transfer set made by the year's calculation module, and the forms are
 * views that LoadFromCalc rebuilds from it. One table of person values drives the XML blocks, the
 * clearing methods and the database text, so its row order is shared by all of them. Loading runs
 * in a fixed order: loading flag on, persons, forms, flag off, then Calculate. A change of kind
 * swaps the whole set and puts the old one back when a step throws, and undo saving is held back
 * until the result is complete.
 */
#include "settlement/rozliczenie_2022.h"

#include "settlement/calc_module_intf.h"
#include "settlement/formul.h"
#include "settlement/settlement_xml.h"
#include "settlement/summary_report.h"
#include "settlement/value_text.h"

#include "base/exception.h"
#include "base/format_settings.h"
#include "base/xml_attr.h"
#include "calc/framework/identifier_checks.h"
#include "calc/framework/settlement_structure.h"
#include "transfer/year/person_view.h"
#include "transfer/year/transfer_exports.h"
#include "transfer/year/year_forms.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace rozliczenie_2022 {

// The document's text appended straight to its UTF-8 bytes.
class TUtf8Writer : public pugi::xml_writer {
public:
    // Keeps a reference, not a copy: the byte array must outlive the writer, as the local one in
    // GetXML does.
    explicit TUtf8Writer(QByteArray& Out) : FOut(Out) {}
    // pugixml may hand the document over in several pieces, so each call appends. The bytes are
    // decoded once at the end, and a multi-byte character lying on the border of two pieces is
    // then whole again.
    void write(const void* Data, size_t Size) override {
        FOut.append(static_cast<const char*>(Data), qsizetype(Size));
    }

private:
    QByteArray& FOut;
};

using TGetter = TIntfPtr<IDataTransferItem> (*)(IPodatnik*);

// One person value as the data-transfer item of the person view.
template <auto Get> TIntfPtr<IDataTransferItem> PersonItem(IPodatnik* p) {
    // The getter is a template argument, so each instance has the plain TGetter signature although
    // the getters return different item types (text, date, logical). That is what lets one array
    // hold them all.
    return TIntfPtr<IDataTransferItem>((p->*Get)().Get());
}

// The position of a row is part of the contract. Rows count from 1 and there are 40; ItemText and
// SetItemText use rows 1 to 14, ClearOsobaUrzadIAdres 5 to 15, an import stops after row 18, and
// ClearPodsumowanie skips 19, 39 and 40. A row inserted in the middle shifts all of these numbers.
// The names are also the element and attribute names in the XML, so a changed name no longer finds
// the values of saved documents.
const std::pair<const char*, TGetter> kPersonValues[] = {
    {"NrIdent", &PersonItem<&IPodatnik::GetNrIdent>},
    {"Nazwisko", &PersonItem<&IPodatnik::GetNazwisko>},
    {"Imie", &PersonItem<&IPodatnik::GetImie>},
    {"DataUrodzenia", &PersonItem<&IPodatnik::GetDataUrodzenia>},
    {"Kraj", &PersonItem<&IPodatnik::GetKraj>},
    {"Wojewodztwo", &PersonItem<&IPodatnik::GetWojewodztwo>},
    {"Powiat", &PersonItem<&IPodatnik::GetPowiat>},
    {"Gmina", &PersonItem<&IPodatnik::GetGmina>},
    {"Ulica", &PersonItem<&IPodatnik::GetUlica>},
    {"NrDomu", &PersonItem<&IPodatnik::GetNrDomu>},
    {"NrLokalu", &PersonItem<&IPodatnik::GetNrLokalu>},
    {"Miescowosc", &PersonItem<&IPodatnik::GetMiescowosc>},
    {"KodPocztowy", &PersonItem<&IPodatnik::GetKodPocztowy>},
    {"Poczta", &PersonItem<&IPodatnik::GetPoczta>},
    {"UrzadSkarbowy", &PersonItem<&IPodatnik::GetUrzadSkarbowy>},
    {"WykazTenUrzad", &PersonItem<&IPodatnik::GetWykazTenUrzad>},
    {"MalzonekZmarl", &PersonItem<&IPodatnik::GetMalzonekZmarl>},
    {"BrakWspolnMajatkow", &PersonItem<&IPodatnik::GetBrakWspolnMajatkow>},
    {"KwotyTylkoNa36", &PersonItem<&IPodatnik::GetKwotyTylkoNa36>},
    {"KwSkladekZUSZdrowotnychDoOdliczObliczAuto",
     &PersonItem<&IPodatnik::GetKwSkladekZUSZdrowotnychDoOdliczObliczAuto>},
    {"PodzialKwSkladekZUSPITWejscObliczAuto",
     &PersonItem<&IPodatnik::GetPodzialKwSkladekZUSPITWejscObliczAuto>},
    {"PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto",
     &PersonItem<&IPodatnik::GetPodzialKwOdliczenOdDochPrzychPITWejscObliczAuto>},
    {"PodzialKwSkladekZdrowotnychPITWejscObliczAuto",
     &PersonItem<&IPodatnik::GetPodzialKwSkladekZdrowotnychPITWejscObliczAuto>},
    {"RazemKwOdliczenOdDochPrzychPITWejsc", &PersonItem<&IPodatnik::GetRazemKwOdliczenOdDochPrzychPITWejsc>},
    {"RazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc",
     &PersonItem<&IPodatnik::GetRazemKwOdliczenOdDochPrzychSklCzlonkPITWejsc>},
    {"KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37",
     &PersonItem<&IPodatnik::GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT36PIT37>},
    {"KwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28",
     &PersonItem<&IPodatnik::GetKwOdliczenOdDochPrzychSklCzlonkPITWejscZTegoOdliczNaPIT28>},
    {"KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37",
     &PersonItem<&IPodatnik::GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37>},
    {"KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28",
     &PersonItem<&IPodatnik::GetKwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28>},
    {"RazemKwSkladekZUSPITWejsc", &PersonItem<&IPodatnik::GetRazemKwSkladekZUSPITWejsc>},
    {"KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37",
     &PersonItem<&IPodatnik::GetKwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37>},
    {"KwSkladekZUSPITWejscZTegoOdliczNaPIT28",
     &PersonItem<&IPodatnik::GetKwSkladekZUSPITWejscZTegoOdliczNaPIT28>},
    {"RazemKwSkladekZdrowotnychPITWejsc", &PersonItem<&IPodatnik::GetRazemKwSkladekZdrowotnychPITWejsc>},
    {"KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37",
     &PersonItem<&IPodatnik::GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37>},
    {"KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L",
     &PersonItem<&IPodatnik::GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L>},
    {"KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28",
     &PersonItem<&IPodatnik::GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28>},
    {"LacznaKwSkladekZUS", &PersonItem<&IPodatnik::GetLacznaKwSkladekZUS>},
    {"LacznaKwSkladekZdrowotnych", &PersonItem<&IPodatnik::GetLacznaKwSkladekZdrowotnych>},
    {"LacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154",
     &PersonItem<&IPodatnik::GetLacznaKwSkladekZUSZwolnionychArt21Ust1Pkt148Pkt152Pkt153Pkt154>},
    {"LacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148",
     &PersonItem<&IPodatnik::GetLacznaKwSkladekZdrowotnychZwolnionychArt21Ust1Pkt148>}};

// Indexed by TKogoDanePIT cast from 0 and 1: the taxpayer's block comes first, the spouse's
// second.
const char* const kBlocks[2] = {"PODZIALKWOTPODATNIK", "PODZIALKWOTMALZONEK"};

// Rows of kPersonValues: 1 NrIdent, 2 Nazwisko, 3 Imie, 4 DataUrodzenia, 5 to 14 the address.
constexpr int kRowNazwisko = 2, kRowImie = 3, kRowAdres = 5;
// The names of the address values in the database's person text, rows 5 to 14.
const char* const kAdresNames[10] = {"KRAJ",   "WOJEWODZTWO", "POWIAT",      "GMINA",       "ULICA",
                                     "NRDOMU", "NRLOKALU",    "MIEJSCOWOSC", "KODPOCZTOWY", "POCZTA"};
// Day zero of the dates the data set keeps as a number of days: 1 January 1900 is day 2 and 1
// January 2000 is day 36526. Reading and writing the birth date must use the same base, or it
// shifts on the way through the database text.
const QDate kDateBase(1899, 12, 30);

// Row counts from 1 and must lie within kPersonValues, as nothing checks it. A person without the
// item gives an empty text, the same as an item with no value.
QString ItemText(IPodatnik* p, int Row) {
    TIntfPtr<IDataTransferItem> item = kPersonValues[Row - 1].second(p);
    return item ? item->GetAsString().trimmed() : QString();
}

// An empty text marks the item as empty instead of storing a text of no length. The test is made
// on the text as given, so the caller trims first; LineValue does.
void SetItemText(IPodatnik* p, int Row, const QString& Value) {
    TIntfPtr<IDataTransferItem> item = kPersonValues[Row - 1].second(p);
    if (!item) return;
    if (Value.isEmpty())
        item->SetIsEmpty(true);
    else
        item->SetAsString(Value);
}

// The equals sign belongs to the key, so a name that merely begins like another does not match.
// The first matching line wins and everything after its first equals sign is the value:
// "ULICA=Nowa = 3" gives "Nowa = 3". A missing line and a line without a value both give an empty
// text. The line must begin with the name, as leading blanks are not skipped.
QString LineValue(const QStringList& Lines, const char* Name) {
    const QString key = QString::fromLatin1(Name) + QLatin1Char('=');
    for (const QString& line : Lines)
        if (line.startsWith(key, Qt::CaseInsensitive)) return line.mid(key.size()).trimmed();
    return {};
}

// Two ranges of the form enumeration, both ends included. The test depends on the order of the
// enumerators: a new one placed inside a range becomes an input form without any change here.
bool IsInputKind(int k) {
    return (k >= PIT40A11A_18 && k <= PIT8C_11) || (k >= PITR_20 && k <= PIT11_29);
}

// Per-form state that lives only in the instance, carried over a rebuild by the form it holds.
struct TFormulState {
    // CollectState fills the fields by position from a braced list, so their order must match it.
    // The four bools stand side by side, and two of them exchanged would still compile.
    QStringList Hidden;
    TPITFormul::TVisual Visual;
    bool UpperCase, Tree, Print, Send;
    qint64 Stamp;
};

// Walks the forms depth first and notes the state under the data form, not under the TPITFormul,
// because a rebuild may replace the latter while the data form stays the same. A form without a
// data form is left out, but its attachments are still visited. The keys are plain pointers and
// the map owns nothing, so it serves only while the data set lives.
void CollectState(TFormulCollections& cs, std::map<IDataTransferForm*, TFormulState>& out) {
    for (int i = 0; i < cs.Count(); ++i) {
        TFormulCollection* c = cs.Items(i);
        for (int k = 0; k < c->Count(); ++k) {
            TPITFormul* f = c->Get(k);
            if (f->DataTransferForm())
                out[f->DataTransferForm()] = {f->HiddenMessageList(),
                                              f->FormulVisualProperty().Values(),
                                              f->UpperCaseTexts(),
                                              f->TreeViewExpanded(),
                                              f->PrintFormul(),
                                              f->SendFormul(),
                                              f->EditAfterSendTimeStamp().AsInt()};
            if (f->HasFormulCollections()) CollectState(f->FormulCollections(), out);
        }
    }
}

// The counterpart of CollectState, run after the rebuild. A form that was not there before finds
// no entry and keeps the state it was made with. A null data form finds none either, since
// CollectState stores no null key.
void ApplyState(TFormulCollections& cs, const std::map<IDataTransferForm*, TFormulState>& in) {
    for (int i = 0; i < cs.Count(); ++i) {
        TFormulCollection* c = cs.Items(i);
        for (int k = 0; k < c->Count(); ++k) {
            TPITFormul* f = c->Get(k);
            auto it = in.find(f->DataTransferForm());
            if (it != in.end()) {
                f->HiddenMessageList() = it->second.Hidden;
                f->FormulVisualProperty().SetValues(it->second.Visual);
                f->SetUpperCaseTexts(it->second.UpperCase);
                f->SetTreeViewExpanded(it->second.Tree);
                f->SetPrintFormul(it->second.Print);
                f->SetSendFormul(it->second.Send);
                f->EditAfterSendTimeStamp().SetAsInt(it->second.Stamp);
            }
            if (f->HasFormulCollections()) ApplyState(f->FormulCollections(), in);
        }
    }
}

// Tests the class and not the kind number, so classes derived from either would pass too. A null
// pointer gives false.
bool IsPIT36or37(TPITFormul* f) {
    return dynamic_cast<uRozliczenie::TPIT36*>(f) || dynamic_cast<uRozliczenie::TPIT37*>(f);
}

// A joint return names one office. When neither person is marked as the one whose office it shows, the
// taxpayer's is, as in a joint settlement that is read from a file: the spouse's own office is then not asked
// for by the joint return (a deceased spouse's settlement keeps both offices).
void MarkJointReturnsOffice(IDataTransferSet* Set, const std::vector<TPITFormul*>& Forms) {
    // Without a set both entries are null and the next test ends the method; a joint return needs
    // both persons.
    TIntfPtr<IPodatnik> p[2] = {Set ? Set->GetPodatnik(kogo_podatnika) : nullptr,
                                Set ? Set->GetPodatnik(kogo_malzonka) : nullptr};
    if (!p[0] || !p[1]) return;
    const auto set = [](const TIntfPtr<IDataTransferBool>& Item) { return Item && Item->GetAsBool(); };
    // A mark on either person is an answer already given, and a deceased spouse keeps both
    // offices; in both cases nothing is changed.
    for (const TIntfPtr<IPodatnik>& person : p)
        if (set(person->GetWykazTenUrzad()) || set(person->GetMalzonekZmarl())) return;
    // Only top-level forms count. A settlement without a PIT-36 or PIT-37 of its own has no joint
    // return whose office would need choosing.
    if (std::none_of(Forms.begin(), Forms.end(),
                     [](TPITFormul* f) { return !f->OwnerFormul() && IsPIT36or37(f); }))
        return;
    if (TIntfPtr<IDataTransferBool> own = p[0]->GetWykazTenUrzad()) own->SetAsBool(true);
}

// Both persons' blocks of the settlement's document.
// Without WithStates (the modification reference) the values' states stay out: a calculation that only
// settles a state is no change of the person's.
void AddPersonBlocks(pugi::xml_node& Root, IDataTransferSet* Set, bool WithStates) {
    // The block is added before the person is looked up, so a missing person still leaves an empty
    // block. SetXMLPodsumowanieData tells this apart from a document without the block: an empty
    // block clears the values, while an absent one leaves them alone during loading.
    for (int kogo = 0; kogo < 2; ++kogo) {
        pugi::xml_node block = Root.append_child(kBlocks[kogo]);
        TIntfPtr<IPodatnik> p = Set ? Set->GetPodatnik(TKogoDanePIT(kogo)) : nullptr;
        if (!p) continue;
        // The values are written twice, first as attributes of the block and then as child
        // elements. On reading, the element is preferred and the attribute is used only when the
        // element is missing; only the element can carry the state.
        for (const auto& [name, getter] : kPersonValues) {
            TIntfPtr<IDataTransferItem> item = getter(p.Get());
            const QString value = item ? GetItemValueText(item.Get()) : QString();
            XmlSetAttr(block, name, value);
        }
        for (const auto& [name, getter] : kPersonValues) {
            TIntfPtr<IDataTransferItem> item = getter(p.Get());
            pugi::xml_node e = block.append_child(name);
            // The element is written for a missing item too, with an empty value and, when states
            // are wanted, state 0. The layout of the block thus does not depend on which items the
            // person has.
            XmlSetAttr(e, "VALUE", item ? GetItemValueText(item.Get()) : QString());
            if (WithStates)
                XmlSetAttr(e, "VALUESTATE", QString::number(item ? int(item->GetValueState()) : 0));
        }
    }
}

// What the window set on a set beside its data: the set that replaces it (another kind, a state gone back
// to) checks and shares the identification boxes as it did.
struct TSetSettings {
    bool Bufor = false;
    bool Komunikaty = false;
    bool Identyfikacyjne = false;
    bool CheckAll = false;
    // Takes a snapshot by value, so it stays good after the set it was read from is replaced.
    // Without a set it gives four times false. The list must follow the order of the fields above.
    static TSetSettings Of(IDataTransferSet* Set) {
        if (!Set) return {};
        return {Set->GetBuforDanychIdentyfikacyjnychAktywny(),
                Set->GetKomunikatyNaZakladcePodsumowaniaAktywne(),
                Set->GetKomunikatyDanychIdentyfikacyjnychAktywne(), Set->GetCheckAllErrors()};
    }
    void ApplyTo(IDataTransferSet* Set) const {
        if (!Set) return;
        Set->SetBuforDanychIdentyfikacyjnychAktywny(Bufor);
        Set->SetKomunikatyNaZakladcePodsumowaniaAktywne(Komunikaty);
        Set->SetKomunikatyDanychIdentyfikacyjnychAktywne(Identyfikacyjne);
        Set->SetCheckAllErrors(CheckAll);
    }
};

// A filed form's e-filing record: its reference, the stored results and its receipt annexes.
struct TFiling {
    QString Ref, Results;
    std::vector<QString> Receipts;
    TKogoDanePIT Kogo = kogo_podatnika;
    bool Return = false; // of a PIT-36 or PIT-37
};

// Null stands for "no receipts", both for a missing form and for a form without such a collection,
// so the callers test one pointer only.
TFormulCollection* ReceiptsOf(TPITFormul* Formul) {
    return Formul ? Formul->Receipts() : nullptr;
}

// Must run before the data set is replaced. The receipts are copied as XML text because their form
// instances belong to the old state and may be gone when AddReceipts puts them back. Forms with a
// blank reference were not filed and are skipped.
std::vector<TFiling> Filings(const std::vector<TPITFormul*>& Forms) {
    std::vector<TFiling> out;
    for (TPITFormul* f : Forms) {
        const QString ref = f->GeteDekNrRef().trimmed();
        if (ref.isEmpty()) continue;
        TFiling filing{ref, f->UPOData(), {}, f->Kogo(), IsPIT36or37(f)};
        if (TFormulCollection* c = ReceiptsOf(f))
            for (int i = 0; i < c->Count(); ++i)
                filing.Receipts.push_back(c->Get(i)->GetXML());
        out.push_back(std::move(filing));
    }
    return out;
}

// The change of kind between one taxpayer or a single parent and spouses apart keeps the person's own
// return: a filed return's reference goes with it, its stored results and receipt too, as only the person's
// answer to the question about filed forms takes them away. Every other change makes a new return, never
// sent, which the converter gives no reference: the earlier filing's receipt stays under its person's new
// return (a join's under the joint one) as that filing's own.
bool KeepsOwnReturn(TDataTransfer_RodzajRozliczenia From, TDataTransfer_RodzajRozliczenia To) {
    return ZmianaZachowujeZwrotOsoby(From, To);
}

// Fills gaps only: results already on the form stay, and receipts are added only to an empty
// collection, so a second call for the same form does not double them.
void AddReceipts(TPITFormul* Formul, const TFiling& Filing) {
    if (Formul->UPOData().isEmpty()) Formul->SetUPOData(Filing.Results);
    TFormulCollection* c = ReceiptsOf(Formul);
    if (c && c->Count() == 0)
        for (const QString& xml : Filing.Receipts)
            if (TPITFormul* receipt = c->AddExternal(Formul->Kogo())) receipt->SetXML(xml);
}

// Forms: a copy of the list, which a receipt added grows.
void KeepFilings(std::vector<TFiling> Filed, const std::vector<TPITFormul*> Forms, bool NewReturns) {
    // First pass: forms that still carry a reference after the change are matched with the filings
    // noted before it. A reference that matches no filing is removed together with its results.
    for (TPITFormul* f : Forms) {
        const QString ref = f->GeteDekNrRef().trimmed();
        if (ref.isEmpty()) continue;
        const auto it =
            std::find_if(Filed.begin(), Filed.end(), [&](const TFiling& F) { return F.Ref == ref; });
        if (it == Filed.end()) {
            f->SeteDekNrRef(QString());
            f->SetUPOData(QString());
            continue;
        }
        AddReceipts(f, *it);
        // Each filing is used up by the form that takes it. With one filing of reference A and two
        // forms showing A, the first form gets the receipts and the second loses its reference.
        // What is left in Filed has found no form.
        Filed.erase(it);
    }
    // When the person's own return goes on, the filings left over are dropped here; only a change
    // that makes new returns goes on to place them.
    if (!NewReturns) return;
    std::vector<TPITFormul*> returns;
    for (TPITFormul* f : Forms)
        if (!f->OwnerFormul() && IsPIT36or37(f)) returns.push_back(f);
    if (returns.empty()) return;
    std::vector<TPITFormul*> kept;
    for (const TFiling& filing : Filed) {
        if (!filing.Return) continue;
        // The filing goes to its person's new return, or to the first return when that person has
        // none. In a join with one joint return in the taxpayer's name, his filing finds it as his
        // own; hers finds no return of her own, falls back to the same one and is skipped because
        // it is already in kept.
        const auto own = std::find_if(returns.begin(), returns.end(),
                                      [&](TPITFormul* f) { return f->Kogo() == filing.Kogo; });
        TPITFormul* f = own != returns.end() ? *own : returns.front();
        // One filing to one return: a second (her own one of a join) leaves the joint return's to it.
        if (std::find(kept.begin(), kept.end(), f) != kept.end()) continue;
        AddReceipts(f, filing);
        // The receipts showing the filing keep its results as their own; the return is not the one sent.
        f->KeepReceipts();
        // Clearing comes last: AddReceipts has just put the filing's results on this return, and
        // KeepReceipts has to run while they are still there.
        f->SeteDekNrRef(QString());
        f->SetUPOData(QString());
        kept.push_back(f);
    }
}

} // namespace rozliczenie_2022

using namespace rozliczenie_2022;

// Built once on the first call, in the row order of kPersonValues, and kept for the life of the
// program, so the returned reference stays good.
const QStringList& PodzialKwotNames() {
    static const QStringList names = [] {
        QStringList l;
        for (const auto& p : kPersonValues)
            l << QString::fromLatin1(p.first);
        return l;
    }();
    return names;
}

// Initialize is called here and not left to the base constructor, because during that one virtual
// calls would not yet reach this class. With no set given, only the kind is passed on.
TRozliczenie_2022::TRozliczenie_2022(IRozliczenieCore* RozliczenieCore,
                                     TDataTransfer_RodzajRozliczenia RodzajRozliczenia)
    : TRozliczenie(RozliczenieCore, RodzajRozliczenia) {
    Initialize(RodzajRozliczenia, nullptr);
}

// The kind comes from the set. Without a set the settlement starts as one of a single taxpayer,
// like the other constructor called with rrPodatnika.
TRozliczenie_2022::TRozliczenie_2022(IRozliczenieCore* RozliczenieCore, IDataTransferSet* Set)
    : TRozliczenie(RozliczenieCore, Set ? Set->GetRodzajRozliczenia() : rrPodatnika) {
    Initialize(Set ? Set->GetRodzajRozliczenia() : rrPodatnika, Set);
}

TRozliczenie_2022::~TRozliczenie_2022() = default;

// Wraps an existing set. Building the settlement is not a change made by the user, so the modified
// mark is reset and the first undo state is saved only on the finished object.
std::unique_ptr<TRozliczenie_2022> TRozliczenie_2022::Recreate(IRozliczenieCore* RozliczenieCore,
                                                               IDataTransferSet* Set) {
    if (!Set) throw ERycoError(QStringLiteral("Brak zestawu danych rozliczenia."));
    auto r = std::make_unique<TRozliczenie_2022>(RozliczenieCore, Set);
    r->ResetModified();
    r->SaveUndoRedoState(true, QString());
    return r;
}

std::unique_ptr<TRozliczenie_2022> TRozliczenie_2022::Recreate(IRozliczenieCore* RozliczenieCore,
                                                               const QString& XML) {
    // The kind has to be known before the object exists, as the constructor takes it and SetXML
    // does not switch it. The range test also guards the cast to the enumeration below.
    const int kind = GetRodzajRozliczeniaFromXML(XML);
    if (kind < rrPodatnika || kind > rrMalzonkowOsobno)
        throw ERycoError(QStringLiteral("Nieprawidłowe dane. Nie zawierają rodzaju rozliczenia."));
    auto r = std::make_unique<TRozliczenie_2022>(RozliczenieCore, TDataTransfer_RodzajRozliczenia(kind));
    r->SetXML(XML);
    r->ResetModified();
    // The text just read is handed over as the first undo state, where the other Recreate passes
    // an empty one.
    r->SaveUndoRedoState(true, XML);
    return r;
}

// Gives the name of the form class for a kind. An input kind loses everything from its first
// underscore: PIT11_29 becomes PIT11 and then TPIT11_2022. Other kinds keep their full name,
// underscore included. FormulClassByGUID looks up class names of the same pattern.
QString TRozliczenie_2022::FormulClassName(int Kind) {
    QString name = Ryco2022Name(TRyco_2022(Kind));
    const qsizetype u = name.indexOf(QLatin1Char('_'));
    // Versions of one form share a class (PIT-11 of two versions, PIT-R ...).
    if (u > 0 && IsInputKind(Kind)) name = name.left(u);
    return QStringLiteral("T") + name + QStringLiteral("_2022");
}

// Decides which kinds get a collection of their own in CreateFormulCollections. A kind missing
// from this list and from the input ranges gets none at the settlement's level.
bool TRozliczenie_2022::IsTopLevelKind(int Kind) {
    switch (Kind) {
    case PIT37:
    case PIT36:
    case PIT36S:
    case PIT36L:
    case PIT36LS:
    case PIT38:
    case PIT39:
    case PIT28:
    case PIT28S:
    case PIT16A:
    case PITCFC:
    case ZAP3:
    case NIP7:
    case DSF1:
    case APAP:
    case UPO:
    case PITOP:
    case PITOPBIS:
    case PITCSR:
    case PITRB:
    case PITDZ:
        return true;
    default:
        return IsInputKind(Kind);
    }
}

bool TRozliczenie_2022::IsFormularzWejsciowy(int Kind) const {
    return IsInputKind(Kind);
}

bool TRozliczenie_2022::IsInputFormKind(int Kind) {
    return IsInputKind(Kind);
}

bool TRozliczenie_2022::IsFormulJoint(int Kind) const {
    return Kind == PIT37 || Kind == PIT36 || Kind == PIT36S;
}

// Both failures throw before SetDataTransferSet, so a settlement is not left holding a null set
// from here.
void TRozliczenie_2022::MakeDataTransferSet() {
    if (!FCalcModuleNG) throw ERycoError(QStringLiteral("Brak modułu obliczeniowego roku."));
    TIntfPtr<IDataTransferSet> set = FCalcModuleNG->CreateDataTransferSet(uint8_t(RodzajRozliczenia()));
    if (!set) throw ERycoError(QStringLiteral("Nie można utworzyć zestawu danych."));
    SetDataTransferSet(set.Get());
}

// The index in the symbol table doubles as the kind number, so the table must stay in the order of
// the enumeration. The collection receives the address of the table's entry, hence the reference
// to the table instead of a local copy.
void TRozliczenie_2022::CreateFormulCollections() {
    const TFormulNameArray& names = cFormulSymbols();
    for (int k = 0; k < int(names.size()); ++k)
        if (IsTopLevelKind(k))
            FormulCollections().Add(std::make_unique<TFormulCollection>(this, nullptr, FormulClassName(k),
                                                                        &names[size_t(k)], IsInputKind(k)));
}

void TRozliczenie_2022::InitDataTransferSet() {
    TRozliczenie::InitDataTransferSet();
    IDataTransferSet* set = CustomDataTransferSet();
    if (!set) return;
    // The set's own kind wins over the one the settlement was built with, unless the set does not
    // know it. Later code asks RodzajRozliczenia, which must agree with the data.
    if (set->GetRodzajRozliczenia() != rrUndefined) SetRodzaj(set->GetRodzajRozliczenia());
    UpdateOPP_DefaultKRS();
    UpdateOPP_DefaultName();
    UpdateOPP_DefaultCel();
    // The persons' identification boxes and the forms' stay one value.
    set->SetBuforDanychIdentyfikacyjnychAktywny(true);
    // Without a core both message settings are off, as is the check of all errors below.
    SetKomunikatyPodsumowanie(FRozliczenieCore && FRozliczenieCore->KomunikatyPodsumowanie());
    set->SetCheckAllErrors(FRozliczenieCore && FRozliczenieCore->CheckAllErrors());
}

// Both message flags are written together, which is why the getter below can answer from one of
// them.
void TRozliczenie_2022::SetKomunikatyPodsumowanie(bool Value) {
    if (IDataTransferSet* set = CustomDataTransferSet()) {
        set->SetKomunikatyDanychIdentyfikacyjnychAktywne(Value);
        set->SetKomunikatyNaZakladcePodsumowaniaAktywne(Value);
    }
}

bool TRozliczenie_2022::GetKomunikatyPodsumowanie() {
    IDataTransferSet* set = CustomDataTransferSet();
    return set && set->GetKomunikatyDanychIdentyfikacyjnychAktywne();
}

void TRozliczenie_2022::SetOPP_DefaultKRS(const QString& Value) {
    if (IDataTransferSet* set = CustomDataTransferSet()) set->SetOPP_DefaultKRS(Value);
}

void TRozliczenie_2022::SetOPP_DefaultName(const QString& Value) {
    if (IDataTransferSet* set = CustomDataTransferSet()) set->SetOPP_DefaultName(Value);
}

void TRozliczenie_2022::SetOPP_DefaultCel(const QString& Value) {
    if (IDataTransferSet* set = CustomDataTransferSet()) set->SetOPP_DefaultCel(Value);
}

bool TRozliczenie_2022::GetLoadingData() {
    return CustomDataTransferSet() ? CustomDataTransferSet()->GetLoadingData() : false;
}

void TRozliczenie_2022::DoSetLoadingData(bool Value) {
    if (CustomDataTransferSet()) CustomDataTransferSet()->SetLoadingData(Value);
}

void TRozliczenie_2022::DeepEmpty() {
    if (CustomDataTransferSet()) CustomDataTransferSet()->DeepEmpty();
}

// The new set is made first: when that fails the method throws and the old set and kind are
// untouched. The settings are read from the old set while it is still the current one. Only the
// set and the kind change here; the forms are not reloaded.
void TRozliczenie_2022::RecreateDataTransferSet(TDataTransfer_RodzajRozliczenia Kind) {
    TIntfPtr<IDataTransferSet> set =
        FCalcModuleNG ? FCalcModuleNG->CreateDataTransferSet(uint8_t(Kind)) : nullptr;
    if (!set) throw ERycoError(QStringLiteral("Nie można utworzyć zestawu danych."));
    TSetSettings::Of(CustomDataTransferSet()).ApplyTo(set.Get());
    SetRodzaj(Kind);
    SetDataTransferSet(set.Get());
}

QString TRozliczenie_2022::GetPodsumowanieRaport() {
    return GeneratePodsumowanieRaport(CustomDataTransferSet());
}

// Rebuilds the forms from the data set. Hidden messages, visual settings and the print and send
// choices live only in the form instances, so they are collected before the rebuild and put back
// after it; in the other order they would be lost.
void TRozliczenie_2022::LoadFromCalc() {
    std::map<IDataTransferForm*, TFormulState> state;
    CollectState(FormulCollections(), state);
    // The earlier value is kept and restored, not simply set to false, so a call made inside
    // another loading does not end the outer one's flag. When a collection throws, the flag is
    // still restored, but no state is applied and no undo state is saved.
    const bool old = FLoadingFromCalc;
    FLoadingFromCalc = true;
    try {
        for (int i = 0; i < FormulCollections().Count(); ++i)
            FormulCollections().Items(i)->LoadFromCalc();
    } catch (...) {
        FLoadingFromCalc = old;
        throw;
    }
    FLoadingFromCalc = old;
    ApplyState(FormulCollections(), state);
    SaveUndoRedoState(false, QString());
}

void TRozliczenie_2022::Calculate() {
    if (CustomDataTransferSet()) CustomDataTransferSet()->Calculate();
}

QString TRozliczenie_2022::GetXML() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("ROZLICZENIE");
    IDataTransferSet* set = CustomDataTransferSet();
    XmlSetAttr(root, "VERSION", QStringLiteral("0.4"));
    // The year comes from the calculation module; 2022 is only the fallback when there is none.
    XmlSetAttr(root, "ROKROZLICZENIA", QString::number(FCalcModuleNG ? FCalcModuleNG->RokPodatkowy() : 2022));
    XmlSetAttr(root, "RODZAJROZLICZENIA", QString::number(int(RodzajRozliczenia())));
    XmlSetAttr(root, "DEFAULTOPPKRS", set ? set->GetOPP_DefaultKRS() : QString());
    XmlSetAttr(root, "DEFAULTOPPNAME", set ? set->GetOPP_DefaultName() : QString());
    XmlSetAttr(root, "KWOTYAUTORYZACYJNE", KwotyAutoryzacyjne());
    // While the modification reference is being made the value states stay out, so two such texts
    // differ only where the person's data differ.
    AddPersonBlocks(root, set, !InGettingModified());
    pugi::xml_node data = root.append_child("ROZLICZENIEDATA");
    for (int i = 0; i < FormulCollections().Count(); ++i)
        FormulCollections().Items(i)->AddToXMLNodes(data);
    QByteArray utf8;
    rozliczenie_2022::TUtf8Writer writer(utf8);
    // Raw format adds no indentation or line breaks, and printing the root node instead of the
    // document leaves out the XML declaration.
    root.print(writer, "", pugi::format_raw);
    // The modification reference is only ever compared with another one: the checksum, a digest of the
    // rest, would tell nothing more and costs a pass over the whole text.
    if (FInUndoRedoState || InGettingModified()) return QString::fromUtf8(utf8);
    return AddRozliczenieCRCToUtf8(std::move(utf8));
}

// Reads a settlement into this object. The text is first brought to the current version, then the
// header, the persons and the forms are taken in that order. The kind in the document must be
// present but is not applied here; Recreate has already chosen the object by it. The checks up to
// the loading flag throw or return without having changed any data.
void TRozliczenie_2022::SetXML(const QString& Value) {
    const QString fixed = FixRozliczenieXMLVersion(Value);
    const std::unique_ptr<pugi::xml_document> doc = TakeParsedRozliczenieXML(fixed);
    if (!doc)
        throw ERycoError(
            QStringLiteral("Błąd podczas odczytu danych.\r\nStruktura pliku jest nieprawidłowa."));
    const pugi::xml_node root = doc->child("ROZLICZENIE");
    // A document without the settlement's root holds nothing to read.
    if (!root) return;
    if (!root.attribute("RODZAJROZLICZENIA"))
        throw ERycoError(QStringLiteral("Nieprawidłowe dane. Nie zawierają rodzaju rozliczenia."));
    // From here to the end the flag must be released on both paths, hence the catch below.
    // SetXMLPodsumowanieData reads it and treats a missing person block differently while it is
    // on.
    SetLoadingData(true);
    try {
        // Values merged into a settlement leave its own header as it is: version, year, default
        // organisation and authorisation amounts.
        if (!SetXMLOnlyValuesMode()) {
            // A document without a version or year is taken as "0", so values left from an earlier
            // content do not pass for its own.
            SetVersion(root.attribute("VERSION") ? XmlAttr(root, "VERSION") : QStringLiteral("0"));
            SetRok(root.attribute("ROKROZLICZENIA") ? XmlAttr(root, "ROKROZLICZENIA") : QStringLiteral("0"));
            IDataTransferSet* set = CustomDataTransferSet();
            // The default organisation is left alone when it is locked. Otherwise the document's
            // values go in first, and only those still empty are filled from the defaults.
            if (set && !LoadOPPLock()) {
                if (root.attribute("DEFAULTOPPKRS")) set->SetOPP_DefaultKRS(XmlAttr(root, "DEFAULTOPPKRS"));
                if (root.attribute("DEFAULTOPPNAME"))
                    set->SetOPP_DefaultName(XmlAttr(root, "DEFAULTOPPNAME"));
                if (set->GetOPP_DefaultKRS().isEmpty()) UpdateOPP_DefaultKRS();
                if (set->GetOPP_DefaultName().isEmpty()) UpdateOPP_DefaultName();
            }
            // A blank entry keeps the authorisation amounts that are already set.
            const QString kwoty = XmlAttr(root, "KWOTYAUTORYZACYJNE").trimmed();
            if (!kwoty.isEmpty()) SetKwotyAutoryzacyjne(kwoty);
        }
        // The persons go in before the forms. The root is passed on whole, as the method finds
        // both blocks itself.
        SetXMLPodsumowanieData(root);
        const pugi::xml_node data = root.child("ROZLICZENIEDATA");
        for (pugi::xml_node c : data.children("FORMULCOLLECTION"))
            for (int i = 0; i < FormulCollections().Count(); ++i)
                FormulCollections().Items(i)->LoadFromXMLNode(c);
        // Collections whose forms the document does not hold lose their instances.
        if (!SetXMLOnlyValuesMode()) FormulCollections().DeleteFormsAbsentFrom(data);
    } catch (...) {
        SetLoadingData(false);
        throw;
    }
    // The flag goes off before the calculation, which then runs once over the complete data. After
    // an exception there is no calculation, only the flag is released.
    SetLoadingData(false);
    Calculate();
}

// Fills the persons' values from the settlement's root, for loading as well as for importing. An
// import that leaves the summary out, or a settlement without a set, ends at once.
void TRozliczenie_2022::SetXMLPodsumowanieData(const pugi::xml_node& RozliczenieXMLNode) {
    IDataTransferSet* set = CustomDataTransferSet();
    if (FImportDontPodsumowanie || !set) return;
    const bool importing = FRozliczenieCore && FRozliczenieCore->Importing();
    const bool loading = LoadingData();
    // A value's text goes in as the block holds it; an empty one keeps the value when the import says so.
    const auto take = [&](IDataTransferItem* Item, const QString& Value) {
        // Blank means empty or only spaces. The false returned when the old value is kept tells
        // the caller to leave the value's state alone too.
        const bool blank = Value.trimmed().isEmpty();
        if (blank && FImportDontClearValueOnPodsumowanie) return false;
        // Outside loading an item is emptied before its new text goes in, so nothing of the old
        // value is left under it. With "120" the item is emptied and then set to 120; with an
        // empty text it is set and then marked empty by the line below.
        if (!blank && !loading) Item->SetIsEmpty(true);
        SetItemValueFromText(Item, Value);
        if (Value.isEmpty()) Item->SetIsEmpty(true);
        return true;
    };
    for (int kogo = 0; kogo < 2; ++kogo) {
        TIntfPtr<IPodatnik> p = set->GetPodatnik(TKogoDanePIT(kogo));
        if (!p) continue;
        // No root, or no block of the person: every value of the person is emptied. A settlement read from
        // a document without the block (a text import's) is told nothing of the person: its values stay as
        // a new settlement has them, the automatic splits on, as with the same forms typed.
        const pugi::xml_node block =
            RozliczenieXMLNode ? RozliczenieXMLNode.child(kBlocks[kogo]) : pugi::xml_node();
        if (RozliczenieXMLNode && !block && loading) continue;
        // Counts rows only while importing, items the person lacks included. Rows 1 to 18, NrIdent
        // to BrakWspolnMajatkow, are handled; the 19th ends the loop, so the amounts and splits
        // after it are not even emptied.
        int n = 0;
        for (const auto& [name, getter] : kPersonValues) {
            // An import of a document of another year takes the persons and their offices only.
            if (importing && ++n > 18) break;
            TIntfPtr<IDataTransferItem> item = getter(p.Get());
            if (!item) continue;
            // Looking up a child of a null node is harmless in pugixml and gives a null node
            // again. Without a block, control therefore falls through to the last branch, which
            // empties the value.
            if (const pugi::xml_node e = block.child(name)) {
                if (!take(item.Get(), XmlAttr(e, "VALUE"))) continue;
                bool ok = false;
                const int state = XmlAttr(e, "VALUESTATE").toInt(&ok);
                // A missing or unreadable state becomes undefined instead of 0, since toInt gives
                // 0 on failure and that would look like a stored state. The state is set after the
                // value, so the document's state is the one that remains.
                item->SetValueState(ok ? TDataTransferValueState(state) : vs_undefined);
            } else if (block.attribute(name)) {
                take(item.Get(), XmlAttr(block, name));
            } else {
                item->SetIsEmpty(true);
            }
        }
    }
}

void TRozliczenie_2022::ConvertRodzajRozliczenia(TDataTransfer_RodzajRozliczenia Kind) {
    // The same kind changes nothing: no new set, no calculation and no undo state.
    if (Kind == RodzajRozliczenia()) return;
    // Holding the old set here keeps it alive after it has been replaced; the catch below needs it
    // to go back.
    TIntfPtr<IDataTransferSet> old(CustomDataTransferSet());
    const TDataTransfer_RodzajRozliczenia oldKind = RodzajRozliczenia();
    // Settings and filings are both read before the swap, because afterwards the forms show the
    // new set.
    const TSetSettings settings = TSetSettings::Of(old.Get());
    std::vector<rozliczenie_2022::TFiling> filed = rozliczenie_2022::Filings(AllPITFormulList());
    // The persons travel in a document of their own, their blocks written and read back as in the file;
    // the rest of the settlement's document is not needed for them.
    QString persons;
    {
        pugi::xml_document doc;
        pugi::xml_node root = doc.append_child("ROZLICZENIE");
        // The states are written too, as this text is the only way the persons reach the new set.
        AddPersonBlocks(root, old.Get(), true);
        std::ostringstream os;
        root.print(os, "", pugi::format_raw);
        persons = QString::fromStdString(os.str());
    }
    // One undo state, of the finished change: the loading below would save one that lacks the persons'
    // data, which a redo then gave back instead.
    const bool saving = UndoRedoSaveEnabled();
    // The earlier setting is put back at the end and in the catch, so a caller that had switched
    // undo saving off finds it still off.
    SetUndoRedoSaveEnabled(false);
    try {
        // The transform returns another set. When it is refused the exception leaves with the old
        // set still in place, and the catch merely sets it again.
        TIntfPtr<IDataTransferSet> fresh =
            FCalcModuleNG ? FCalcModuleNG->TransformZestawToRodzajRozliczenia(old.Get(), uint8_t(Kind))
                          : nullptr;
        if (!fresh) throw ERycoError(QStringLiteral("Zmiana rodzaju rozliczenia jest niedostępna."));
        SetDataTransferSet(fresh.Get());
        SetRodzaj(Kind);
        // The transform gives the new set calculated, a first state of it before the persons' data go in: a
        // summed box holds its rows, not the value carried over as typed (read back, that value became a
        // typed row beside the rows and doubled the amount).
        LoadFromCalc();
        pugi::xml_document doc;
        const QByteArray u = persons.toUtf8();
        doc.load_buffer(u.constData(), size_t(u.size()));
        // Switched on only after LoadFromCalc, so the persons' values are the only part written
        // under the flag here.
        SetLoadingData(true);
        TIntfPtr<IPodatnik> p[2] = {fresh->GetPodatnik(kogo_podatnika), fresh->GetPodatnik(kogo_malzonka)};
        for (int kogo = 0; kogo < 2; ++kogo) {
            if (!p[kogo]) continue;
            const pugi::xml_node block = doc.child("ROZLICZENIE").child(kBlocks[kogo]);
            for (const auto& [name, getter] : kPersonValues)
                if (const pugi::xml_node e = block.child(name))
                    if (TIntfPtr<IDataTransferItem> item = getter(p[kogo].Get())) {
                        // The value goes first and its state second, so the stored state has the
                        // last word. A missing or unreadable state counts as 0 here.
                        SetItemValueFromText(item.Get(), XmlAttr(e, "VALUE"));
                        item->SetValueState(TDataTransferValueState(XmlAttr(e, "VALUESTATE").toInt()));
                    }
        }
        // Must follow the persons' values, as it looks at their office marks and at whether the
        // spouse has died.
        if (Kind == rrMalzonkowRazem)
            rozliczenie_2022::MarkJointReturnsOffice(fresh.Get(), AllPITFormulList());
        SetLoadingData(false);
    } catch (...) {
        // The exception may come before the flag was raised or after, so the counter is asked
        // first; releasing a flag that was not taken would upset the balance.
        if (FLoadingDataRef > 0) SetLoadingData(false);
        // The way back mirrors the way there: old set, old kind, forms rebuilt from it, settings,
        // calculation. Undo saving is restored last, so none of these steps leaves a state behind,
        // and then the exception goes on to the caller.
        SetDataTransferSet(old.Get());
        SetRodzaj(oldKind);
        LoadFromCalc();
        settings.ApplyTo(old.Get());
        Calculate();
        SetUndoRedoSaveEnabled(saving);
        throw;
    }
    settings.ApplyTo(CustomDataTransferSet());
    // The list is asked for anew, because the rebuild may have replaced the forms that were listed
    // when the filings were noted.
    rozliczenie_2022::KeepFilings(std::move(filed), AllPITFormulList(),
                                  !rozliczenie_2022::KeepsOwnReturn(oldKind, Kind));
    Calculate();
    // Saving has to be enabled again before the next line, which records the one undo state of the
    // whole change.
    SetUndoRedoSaveEnabled(saving);
    SaveUndoRedoState(true, QString());
}

// Answers whether a form may be removed and gives the text for the user when it may not. The
// general rule comes first, the last top-level form stays, then the rules for attachments that
// others depend on.
bool TRozliczenie_2022::CanDeleteFormul(TFormulCollection* FormulCollection, TPITFormul* PITFormul,
                                        QString& CanDeleteMessage) {
    CanDeleteMessage.clear();
    int mains = 0;
    for (TPITFormul* f : AllPITFormulList())
        if (!f->OwnerFormul()) ++mains;
    // Attachments do not count: a settlement with one PIT-37 and three attachments has one main
    // form, and that one cannot go. An attachment passes this test whatever the count is.
    if (PITFormul && !PITFormul->OwnerFormul() && mains == 1) {
        CanDeleteMessage =
            QStringLiteral("Rozliczenie musi zawierać dokumenty. Nie można usunąć jedynego dokumentu. Aby "
                           "usunąć ten najpierw dodaj inny formularz.");
        return false;
    }
    // A missing form or collection is refused without a message.
    if (!FormulCollection || !PITFormul) return false;
    bool result = true;
    TPITFormul* owner = PITFormul->OwnerFormul();
    // Finds the first collection among the owner's attachments whose symbol begins with the
    // prefix, so that a version number after the underscore does not matter. Null means the owner
    // has no such attachment.
    const auto ownerCollection = [&](const QString& prefix) -> TFormulCollection* {
        if (!owner || !owner->HasFormulCollections()) return nullptr;
        for (int i = 0; i < owner->FormulCollections().Count(); ++i)
            if (owner->FormulCollections().Items(i)->FormulName().Symbol.startsWith(prefix))
                return owner->FormulCollections().Items(i);
        return nullptr;
    };
    if (dynamic_cast<uRozliczenie::TPITD*>(PITFormul) && owner) {
        const int ownerKind = owner->FormulName().Index;
        // The dependence of PIT-2K on PIT/D is checked only under these four owners; under another
        // owner PIT/D can be removed freely.
        const bool checked =
            ownerKind == PIT37 || ownerKind == PIT36 || ownerKind == PIT36S || ownerKind == PIT28;
        TFormulCollection* pit2k = ownerCollection(cFormulSymbols()[PIT2K].Symbol);
        if (checked && pit2k && pit2k->Count() > 0) {
            CanDeleteMessage =
                QStringLiteral("Aby móc usunąć załącznik PIT/D dołączony do \r\n") +
                owner->FormulName().Caption +
                QStringLiteral(" należy najpierw usunąć załącznik PIT-2K dołączony do tego formularza.");
            result = false;
        }
    } else if (dynamic_cast<uRozliczenie::TPITB*>(PITFormul) && owner) {
        TFormulCollection* br = ownerCollection(QStringLiteral("PBR_"));
        TFormulCollection* z = ownerCollection(QStringLiteral("PZ_"));
        const bool dependent = (br && br->GetCountKogoDanePIT(PITFormul->Kogo()) > 0) ||
                               (z && z->GetCountKogoDanePIT(PITFormul->Kogo()) > 0);
        // Counted for each person apart. With two PIT/B and one PIT/BR of the same person, the
        // first PIT/B may go, as one remains to carry the PIT/BR; the second is refused. The
        // spouse's PIT/B does not count for the taxpayer.
        result = !(dependent && FormulCollection->GetCountKogoDanePIT(PITFormul->Kogo()) == 1);
        CanDeleteMessage =
            QStringLiteral("Aby móc usunąć załącznik PIT/B dołączony do ") + owner->FormulName().Caption +
            QStringLiteral(" należy najpierw usunąć wszystkie załączniki zależne od niego (tj. PIT/BR, "
                           "PIT/Z) dołączone do tego formularza.");
    }
    // One pass turns four spaces into two, so the replacement is repeated until no double space is
    // left.
    while (CanDeleteMessage.contains(QLatin1String("  ")))
        CanDeleteMessage.replace(QLatin1String("  "), QLatin1String(" "));
    return result;
}

QString TRozliczenie_2022::FormulClassByGUID(const QString& GUID) {
    return FormulClassByGUID(GUID, kogo_podatnika);
}

// Looks up the identifier of the year's class but returns the name without the year, which
// AddFormulByGUID compares with its own list. The result depends on the person. A blank identifier
// returns early, and classes without an identifier are skipped, so two blanks do not count as a
// match.
QString TRozliczenie_2022::FormulClassByGUID(const QString& GUID, TKogoDanePIT Kogo) {
    if (GUID.trimmed().isEmpty()) return {};
    const std::pair<const char*, const char*> classes[] = {{"TPIT11_2022", "TPIT11"},
                                                           {"TPITR_2022", "TPITR"},
                                                           {"TPIT40A11A_2022", "TPIT40A11A"},
                                                           {"TPIT8C_2022", "TPIT8C"}};
    for (const auto& [yearClass, baseClass] : classes) {
        const QString help = FindFormClassHelpGUID(QString::fromLatin1(yearClass), Kogo);
        if (!help.trimmed().isEmpty() && help.compare(GUID, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(baseClass);
    }
    return {};
}

// Two passes over the table: the exact symbol first, then the first entry with the same part up to
// the underscore. A symbol P11_99 that is not in the table is cut to P11_ and gets the caption of
// the first P11_ entry. A symbol unknown in both ways gives an empty text.
QString TRozliczenie_2022::GetFormulCaptionBySymbol(const QString& Symbol) {
    const auto cut = [](const QString& s) {
        const qsizetype i = s.indexOf(QLatin1Char('_'));
        return i < 0 ? s : s.left(i + 1);
    };
    // A symbol of the table names its own form (P11_29 is PIT-11(29), not the first PIT-11 of the table).
    for (const TFormulNameRecord& r : cFormulSymbols())
        if (r.Symbol.compare(Symbol, Qt::CaseInsensitive) == 0) return r.Caption;
    const QString wanted = cut(Symbol);
    for (const TFormulNameRecord& r : cFormulSymbols())
        if (cut(r.Symbol).compare(wanted, Qt::CaseInsensitive) == 0) return r.Caption;
    return {};
}

namespace rozliczenie_2022 {

// Pairs of the old symbol's beginning and the beginning that replaces it this year, used by
// OldRycoSymbolMatches. What follows the beginning is kept.
const char* const kYearRenames[][2] = {{"ZAP3_3", "Z3_6"},    {"PITZ_6B", "PZ_11"},   {"PIT2K_8C", "P2K_9"},
                                       {"PITM_7B", "PM_9"},   {"SERA_3A", "SERA_3B"}, {"SSEA_2", "SEA_2A"},
                                       {"SSER_5A", "SER_5B"}, {"UPOA_4", "UPO_4S1"}};

// Does nothing when the form or the box is missing, so callers need not check which version of the
// form they have.
void SetBool(IDataTransferForm* Form, const QString& Analytic, bool Value) {
    if (!Form) return;
    if (auto item = Form->FindItemByAnalytic(Analytic)) item->SetAsBool(Value);
}

// Three answers: 1 ticked, 0 not ticked, -1 when there is no form or no such box. CanAdd relies on
// the third to leave such forms out of its decision.
int BoolState(IDataTransferForm* Form, const QString& Analytic) {
    auto item = Form ? Form->FindItemByAnalytic(Analytic) : nullptr;
    return item ? (item->GetAsBool() ? 1 : 0) : -1;
}

// The sorting key of an old form, taken from its first field with symbol 4. A missing field or a
// value that is not a whole number gives -1, which sorts before 0 and above.
int OldFormKey(const pugi::xml_node& Form) {
    for (pugi::xml_node f : Form.child("DATA_FIELDS").children("FIELD"))
        if (XmlAttr(f, "SYMBOL") == QLatin1String("4")) {
            bool ok = false;
            const int v = XmlAttr(f, "VALUE").trimmed().toInt(&ok);
            return ok ? v : -1;
        }
    return -1;
}

// Searches the whole tree below the node, as attachments lie inside their owner's form, and stops
// at the first match. Element names are compared without regard to case, the symbols by the
// settlement's own rule.
bool HoldsOldForm(const pugi::xml_node& Node, const TRozliczenie& R, const QString& Symbol) {
    for (pugi::xml_node c : Node.children()) {
        if (QString::fromUtf8(c.name()).compare(QLatin1String("FORM"), Qt::CaseInsensitive) == 0 &&
            R.OldRycoSymbolMatches(XmlAttr(c, "SYMBOL"), Symbol))
            return true;
        if (HoldsOldForm(c, R, Symbol)) return true;
    }
    return false;
}

} // namespace rozliczenie_2022

// Builds an empty settlement from a structure description: each form entry is offered to the
// collections of the new settlement, which create the matching forms.
std::unique_ptr<TRozliczenie_2022> TRozliczenie_2022::CreateStructure(IRozliczenieCore* RozliczenieCore,
                                                                      TXMLRozliczenie* XMLRozliczenie,
                                                                      TFormulEvent OnCreateFormul) {
    if (!XMLRozliczenie) throw ERycoError(QStringLiteral("Brak struktury rozliczenia."));
    auto r = std::make_unique<TRozliczenie_2022>(
        RozliczenieCore, TDataTransfer_RodzajRozliczenia(XMLRozliczenie->RodzajRozliczenia()));
    r->SetOnCreateFormul(std::move(OnCreateFormul));
    r->FCreatingXMLStructure = true;
    r->SetUndoRedoSaveEnabled(false);
    // Shared by the normal and the failing path. The caller's handler is dropped so that it is not
    // called after this method has returned, and undo saving is switched on before the state is
    // saved, or the first state would be missing.
    const auto finish = [&] {
        r->SetOnCreateFormul({});
        r->FCreatingXMLStructure = false;
        r->SetUndoRedoSaveEnabled(true);
        r->SaveUndoRedoState(true, QString());
    };
    try {
        for (TXMLNode* child : XMLRozliczenie->ChildNodes())
            if (auto* entry = dynamic_cast<TXMLFormul*>(child))
                for (int i = 0; i < r->FormulCollections().Count(); ++i)
                    r->FormulCollections().Items(i)->CreateStructure(entry);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return r;
}

TPITFormul* TRozliczenie_2022::CanAdd(TFormulCollection* FormulCollection, TKogoDanePIT Kogo) {
    if (!FormulCollection) return nullptr;
    if (!FormulCollection->OwnerFormul() &&
        FormulCollection->FormulName().Symbol.startsWith(QLatin1String("P40A_"))) {
        // Without a core nobody can be asked, and the answer counts as cancelled. The question
        // comes before the form is added, so a refusal leaves nothing to take back.
        const TPIT40A10ADialogResult answer =
            FRozliczenieCore ? FRozliczenieCore->ShowPIT40A11ADialog() : uPIT40A10ADialog_Cancel;
        if (answer == uPIT40A10ADialog_Cancel) return nullptr;
        TPITFormul* f = TRozliczenie::CanAdd(FormulCollection, Kogo);
        // The ticked box strikes a title out, so it is the box of the title not chosen: the answer
        // PIT-11A ticks the one that strikes out PIT-40A.
        if (f)
            SetBool(f->DataTransferForm(),
                    answer == uPIT40A10ADialog_PIT11A
                        ? QStringLiteral("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT40A.Logiczny")
                        : QStringLiteral("PIT40A11Awer21.PIT40A11A.PIT40A11A_SkresleniePIT11A.Logiczny"),
                    true);
        return f;
    }
    TXMLFormul* entry = FormulCollection->GetXMLFormul();
    TXMLFormulType* type = entry ? entry->GetFormulTypeRef() : nullptr;
    // A form whose structure does not name both title boxes has no S variant, and the base class
    // adds it without a question.
    if (!type || type->FNTypeAnalytic.isEmpty() || type->FSTypeAnalytic.isEmpty())
        return TRozliczenie::CanAdd(FormulCollection, Kogo);
    // s and n gather what is already known about the variant. The structure can only ask for S;
    // forms of the same symbol already in the settlement can point to either.
    bool s = false, n = false;
    for (TXMLNode* child : entry->ChildNodes())
        if (auto* c = dynamic_cast<TXMLCondition*>(child); c && c->FIsSType && c->FFormularzSType) s = true;
    // The box of a title is its strike-out: the S variant strikes out the ordinary title (the N box), the
    // ordinary variant the S title, as a form built from the structure has them.
    for (TPITFormul* f : AllPITFormulList()) {
        if (f->FormulName().Symbol != FormulCollection->FormulName().Symbol) continue;
        // Only a clear pair counts: N box ticked and S box not means an S form, the reverse an
        // ordinary one. Both ticked, neither ticked or a missing box says nothing.
        const int nv = BoolState(f->DataTransferForm(), type->FNTypeAnalytic);
        const int sv = BoolState(f->DataTransferForm(), type->FSTypeAnalytic);
        if (nv == 1 && sv == 0) s = true;
        if (nv == 0 && sv == 1) n = true;
    }
    // S wins when both hints are there. Cancel stands for "not known yet" here and leads to the
    // question below.
    TPITSDialogResult variant = s   ? TPITSDialogResult::S
                                : n ? TPITSDialogResult::N
                                    : TPITSDialogResult::Cancel;
    // The two titles come from one text split at its first slash: "A / B" offers "A" and "B", and
    // "A/B/C" offers "A" and "B/C".
    if (variant == TPITSDialogResult::Cancel && FRozliczenieCore)
        variant = FRozliczenieCore->ShowPITSDialog(type->FTitle.section(QLatin1Char('/'), 0, 0).trimmed(),
                                                   type->FTitle.section(QLatin1Char('/'), 1).trimmed());
    if (variant == TPITSDialogResult::Cancel) return nullptr;
    TPITFormul* f = TRozliczenie::CanAdd(FormulCollection, Kogo);
    // Both boxes are written, one ticked and one cleared, so a value the new form may have started
    // with does not remain.
    if (f) {
        SetBool(f->DataTransferForm(), type->FNTypeAnalytic, variant == TPITSDialogResult::S);
        SetBool(f->DataTransferForm(), type->FSTypeAnalytic, variant == TPITSDialogResult::N);
    }
    return f;
}

// Finds the form class for the taxpayer first and then for the spouse, and adds the form for the
// person it was found for. A class without an entry in the list, such as TPIT11, goes on to the
// base class.
TPITFormul* TRozliczenie_2022::AddFormulByGUID(const QString& GUID) {
    const std::pair<const char*, const char*> targets[] = {
        {"TPIT8C", "P8C_11"}, {"TPIT40A11A", "P40A_21"}, {"TPITR", "PR_21"}};
    for (const TKogoDanePIT kogo : {kogo_podatnika, kogo_malzonka}) {
        const QString cls = FormulClassByGUID(GUID, kogo);
        for (const auto& [name, symbol] : targets) {
            if (cls != QLatin1String(name)) continue;
            // A spouse's form needs a settlement with a spouse, so a single one is first changed
            // to a joint one. When that is refused, or there is no core to ask, no form is added.
            // The collection is looked up only after the change.
            if (kogo == kogo_malzonka && (RodzajRozliczenia() == rrPodatnika ||
                                          RodzajRozliczenia() == rrOsobySamotnieWychowujacejDziecko))
                if (!FRozliczenieCore || !FRozliczenieCore->ConvertRozliczenie(rrMalzonkowRazem, true, false))
                    return nullptr;
            TFormulCollection* c = FormulCollections().GetCollectionBySymbol(QString::fromLatin1(symbol));
            return c ? c->AddExternal(kogo) : nullptr;
        }
    }
    return TRozliczenie::AddFormulByGUID(GUID);
}

TDataTransfer_RozliczCzyje TRozliczenie_2022::GetRozliczCzyje() {
    IDataTransferSet* set = CustomDataTransferSet();
    return set && set->GetRozliczPrzedsiebiorstwoWSpadku() ? rc_RozliczPrzedsiebiorstwoWSpadku
                                                           : rc_RozliczOsobaFizyczna;
}

// A missing set, person or item reads as "not deceased", and the setter below does nothing in the
// same cases.
bool TRozliczenie_2022::GetMalzonekZmarl(TKogoDanePIT Kogo) {
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo) : nullptr;
    auto item = p ? p->GetMalzonekZmarl() : nullptr;
    return item && item->GetAsBool();
}

void TRozliczenie_2022::SetMalzonekZmarl(TKogoDanePIT Kogo, bool Value) {
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo) : nullptr;
    if (auto item = p ? p->GetMalzonekZmarl() : nullptr) item->SetAsBool(Value);
}

void TRozliczenie_2022::ClearPodsumowanie(TKogoDanePIT Kogo) {
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo) : nullptr;
    if (!p) return;
    int row = 0;
    for (const auto& [name, getter] : kPersonValues) {
        ++row;
        // KwotyTylkoNa36 and the two totals of exempt contributions keep their values. The numbers
        // are rows of kPersonValues counted from 1 and must follow any change of the table.
        if (row == 19 || row == 39 || row == 40) continue;
        if (TIntfPtr<IDataTransferItem> item = getter(p.Get())) item->SetIsEmpty(true);
    }
    // This value has no row in the table, so the loop does not reach it.
    if (auto item = p->GetPodatnikBezMalzonka()) item->SetIsEmpty(true);
}

// Clears the address and the tax office but leaves the person's number, names and birth date, rows
// 1 to 4, as they are.
void TRozliczenie_2022::ClearOsobaUrzadIAdres(TKogoDanePIT Kogo) {
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo) : nullptr;
    if (!p) return;
    // Kraj .. Poczta are rows 5 to 14, the tax office row 15.
    for (int row = 5; row <= 15; ++row)
        if (TIntfPtr<IDataTransferItem> item = kPersonValues[row - 1].second(p.Get()))
            item->SetAsString(QString());
}

// The general rule is tried first, then the renames of this year. ZAP3_3 becomes Z3_6 and is
// compared with the wanted symbol; either may be the beginning of the other, so a suffix on one
// side does not prevent a match.
bool TRozliczenie_2022::OldRycoSymbolMatches(const QString& OldSymbol, const QString& Symbol) const {
    if (TRozliczenie::OldRycoSymbolMatches(OldSymbol, Symbol)) return true;
    for (const auto& rule : kYearRenames) {
        const QString a = QString::fromLatin1(rule[0]);
        if (!OldSymbol.startsWith(a, Qt::CaseInsensitive)) continue;
        QString s = OldSymbol;
        s.replace(s.indexOf(a, 0, Qt::CaseInsensitive), a.size(), QString::fromLatin1(rule[1]));
        if (Symbol.startsWith(s, Qt::CaseInsensitive) || s.startsWith(Symbol, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int TRozliczenie_2022::OldRycoFormSequence(const pugi::xml_node& Form) {
    return OldFormKey(Form);
}

// Puts the PIT/O forms under the node in ascending order of their key. They only trade places
// among themselves, so other elements stay where they were: keys 3, 1, 2 become 1, 3, 2 and then
// 1, 2, 3. Equal keys are not exchanged.
void TRozliczenie_2022::SortOldRycoForms(pugi::xml_node& Node) {
    std::vector<pugi::xml_node> forms;
    for (pugi::xml_node c : Node.children())
        if (QString::fromUtf8(c.name()).compare(QLatin1String("FORM"), Qt::CaseInsensitive) == 0 &&
            OldRycoSymbolMatches(XmlAttr(c, "SYMBOL"), cFormulSymbols()[size_t(PITO)].Symbol))
            forms.push_back(c);
    for (size_t i = 0; i < forms.size(); ++i)
        for (size_t j = i + 1; j < forms.size(); ++j)
            if (OldFormKey(forms[j]) < OldFormKey(forms[i])) {
                // Exchange the two elements in the document, then in the list.
                pugi::xml_node mark = Node.insert_child_after(pugi::node_comment, forms[j]);
                // The temporary comment holds the place of the later form. Once that form has
                // moved before the earlier one its old place would be unknown; the earlier form
                // then goes before the comment, which is removed. This also works for neighbours.
                Node.insert_move_before(forms[j], forms[i]);
                Node.insert_move_before(forms[i], mark);
                Node.remove_child(mark);
                // The list must follow the document, as the next comparisons and moves take their
                // positions from it.
                std::swap(forms[i], forms[j]);
            }
}

// The mere presence of the setting marks the spouse as deceased; its value is not read and the
// mark is not taken back here. AfterImportOldRycoXML later chooses the offices by this mark.
void TRozliczenie_2022::BeforeImportOldRycoXML(pugi::xml_node& Node) {
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(kogo_podatnika) : nullptr;
    for (pugi::xml_node c : Node.children("SETTING"))
        if (XmlAttr(c, "ATTRIBUTE") == QLatin1String("MalzonekZmarl") && p)
            if (auto item = p->GetMalzonekZmarl()) item->SetAsBool(true);
}

// Warns about a converted ZAP-3 and then works out the persons' tax offices from the imported
// forms, as the offices follow from where each return is addressed.
void TRozliczenie_2022::AfterImportOldRycoXML(pugi::xml_node& Node) {
    if (HoldsOldForm(Node, *this, QStringLiteral("ZAP3_3")) && FRozliczenieCore) {
        const QString year = QString::number(FCalcModuleNG ? FCalcModuleNG->RokPodatkowy() : 2022);
        const QString app = FRozliczenieCore->ApplicationName();
        FRozliczenieCore->MessageWarning(
            QStringLiteral(
                "UWAGA: ZAP-3 został utworzony przez użytkownika w wersji 3 za pomocą programu Ryco ") +
            year + QStringLiteral(" Zub a teraz próbowano otworzyć go za pomocą innego ") +
            QStringLiteral("programu (tj. ") + app +
            QStringLiteral(") z ZAP-3 w wersji 4. Nastąpiło otwarcie ZAP-3 w ") +
            QStringLiteral("wersji 4 po konwersji wykonanej przez program z wersji 3."));
    }
    IDataTransferSet* set = CustomDataTransferSet();
    if (!set) return;
    TIntfPtr<IPodatnik> persons[2] = {set->GetPodatnik(kogo_podatnika), set->GetPodatnik(kogo_malzonka)};
    std::vector<TPITFormul*> mains;
    for (TPITFormul* f : AllPITFormulList())
        if (!f->OwnerFormul()) mains.push_back(f);
    // The first non-blank office among the person's top-level forms, in list order. With the
    // second argument true, PIT-36 and PIT-37 are passed over, which gives the office of the
    // person's other forms.
    const auto office = [&](TKogoDanePIT kogo, bool skip36and37) {
        for (TPITFormul* f : mains) {
            if (f->Kogo() != kogo || (skip36and37 && IsPIT36or37(f))) continue;
            const QString o = f->GetUrzadAdresowaniaZeznania().trimmed();
            if (!o.isEmpty()) return o;
        }
        return QString();
    };
    // An office that was not found leaves the person's present one in place.
    const auto write = [&](TKogoDanePIT kogo, const QString& o) {
        if (o.isEmpty() || !persons[kogo]) return;
        if (auto item = persons[kogo]->GetUrzadSkarbowy()) item->SetAsString(o);
    };
    const auto wykaz = [&](TKogoDanePIT kogo) {
        if (persons[kogo])
            if (auto item = persons[kogo]->GetWykazTenUrzad()) item->SetAsBool(true);
    };
    const auto zmarl = [&] {
        auto item = persons[0] ? persons[0]->GetMalzonekZmarl() : nullptr;
        return item && item->GetAsBool();
    };
    switch (RodzajRozliczenia()) {
    case rrPodatnika:
    case rrOsobySamotnieWychowujacejDziecko:
        write(kogo_podatnika, office(kogo_podatnika, false));
        break;
    case rrMalzonkowOsobno:
        write(kogo_podatnika, office(kogo_podatnika, false));
        write(kogo_malzonka, office(kogo_malzonka, false));
        break;
    case rrMalzonkowRazem: {
        // Three cases for a joint settlement: only PIT-36 or PIT-37, a deceased spouse, and joint
        // returns mixed with other forms. Without any top-level form the first does not apply,
        // since all_of is true for an empty list.
        const bool only36and37 = !mains.empty() && std::all_of(mains.begin(), mains.end(), IsPIT36or37);
        if (only36and37) {
            const QString o = office(kogo_podatnika, false);
            // With joint returns alone only the taxpayer's office is known, so only his is
            // written. It is marked as the one shown unless the spouse has died.
            write(kogo_podatnika, o);
            if (!zmarl()) wykaz(kogo_podatnika);
        } else if (zmarl()) {
            write(kogo_podatnika, office(kogo_podatnika, false));
            write(kogo_malzonka, office(kogo_malzonka, false));
        } else {
            const QString o = office(kogo_podatnika, false);
            if (!o.isEmpty()) {
                // A person gets the office and the mark only when that person's own forms name the
                // same one. Take a joint PIT-37 listed first at office A, the taxpayer's PIT-38 at
                // A and the spouse's PIT-38 at B: the taxpayer gets A and the mark, the spouse
                // gets neither. With both at A, both are marked.
                if (office(kogo_podatnika, true).compare(o, Qt::CaseInsensitive) == 0) {
                    write(kogo_podatnika, o);
                    wykaz(kogo_podatnika);
                }
                if (office(kogo_malzonka, false).compare(o, Qt::CaseInsensitive) == 0) {
                    write(kogo_malzonka, o);
                    wykaz(kogo_malzonka);
                }
            }
        }
        break;
    }
    default:
        break;
    }
    // Must come after the switch: when ZAP-3 and PIT-16A are the only top-level forms, the offices
    // written there are taken out again.
    const bool onlyZap3 = !mains.empty() && std::all_of(mains.begin(), mains.end(), [](TPITFormul* f) {
        return dynamic_cast<uRozliczenie::TZAP3*>(f) || dynamic_cast<uRozliczenie::TPIT16A*>(f);
    });
    if (onlyZap3)
        for (auto& p : persons)
            if (p)
                if (auto item = p->GetUrzadSkarbowy()) item->SetAsString(QString());
}

// The old form tells its person only in its description. It is put in capitals first, so "żony"
// matches, and the stem "MAŁŻON" covers the word's various endings. No description, or one without
// these words, means the taxpayer.
TKogoDanePIT TRozliczenie_2022::GetOldRycoFormKogo(const pugi::xml_node& FormNode) {
    if (!FormNode.attribute("DESCRIPTION")) return kogo_podatnika;
    const QString d = XmlAttr(FormNode, "DESCRIPTION").toUpper();
    return d.contains(QStringLiteral("ŻONY")) || d.contains(QStringLiteral("MAŁŻON")) ? kogo_malzonka
                                                                                      : kogo_podatnika;
}

TDaneOsobyRecord TRozliczenie_2022::GetDaneOsobyRecord(TKogoDanePIT Kogo) {
    TDaneOsobyRecord o;
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo) : nullptr;
    if (!p) return o;
    o.NrIdent = p->GetNrIdent() ? p->GetNrIdent()->GetAsString().trimmed() : QString();
    o.Imie = ItemText(p.Get(), kRowImie);
    o.Nazwisko = ItemText(p.Get(), kRowNazwisko);
    // An empty birth date leaves the record's date invalid, which GetOsobaDataToDataBaseRecord
    // uses to leave the line out. A part of a day is cut off by the conversion to whole days.
    if (TIntfPtr<IDataTransferDate> d = p->GetDataUrodzenia(); d && !d->GetIsEmpty())
        o.DataUrodzenia = kDateBase.addDays(qint64(d->GetAsDate()));
    // The ten fields must stand in the order of rows 5 to 14, as the loop pairs them by position
    // alone.
    QString* adres[10] = {&o.Kraj,   &o.Wojewodztwo, &o.Powiat,     &o.Gmina,       &o.Ulica,
                          &o.NrDomu, &o.NrLokalu,    &o.Miescowosc, &o.KodPocztowy, &o.Poczta};
    for (int i = 0; i < 10; ++i)
        *adres[i] = ItemText(p.Get(), kRowAdres + i);
    return o;
}

// The leading colons are needed: without them the name would be looked up in the class first and
// find this method instead of the free function.
void TRozliczenie_2022::AddOsobaToDataBaseRecord(IRycoZubRecord* Record, int Kogo) {
    ::AddOsobaToDataBaseRecord(Record, Kogo, GetDaneOsobyRecord(TKogoDanePIT(Kogo)));
}

// Writes the person as lines of the form NAME=value, without the empty ones. Each line ends with a
// line break, the last one too; a person with no data gives an empty text, not a lone break.
QString TRozliczenie_2022::GetOsobaDataToDataBaseRecord(TKogoDanePIT Kogo) {
    const TDaneOsobyRecord o = GetDaneOsobyRecord(Kogo);
    QStringList lines;
    auto add = [&lines](const char* name, const QString& value) {
        if (!value.isEmpty()) lines << QString::fromLatin1(name) + QLatin1Char('=') + value;
    };
    // One number serves as either identifier: when it passes the NIP check it is written as NIP,
    // otherwise as PESEL. Reading relies on the same check.
    add(CheckNIP(o.NrIdent) ? "NIP" : "PESEL", o.NrIdent);
    add("IMIE", o.Imie);
    add("NAZWISKO", o.Nazwisko);
    if (o.DataUrodzenia.isValid()) add("DATAURODZENIA", DateToStr(o.DataUrodzenia, CalcFormatSettings()));
    const QString adres[10] = {o.Kraj,   o.Wojewodztwo, o.Powiat,     o.Gmina,       o.Ulica,
                               o.NrDomu, o.NrLokalu,    o.Miescowosc, o.KodPocztowy, o.Poczta};
    for (int i = 0; i < 10; ++i)
        add(kAdresNames[i], adres[i]);
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The reverse of GetOsobaDataToDataBaseRecord. A line missing from the text clears its value
// instead of keeping it, which fits a writer that leaves empty values out: the person read in does
// not keep parts of the previous one.
void TRozliczenie_2022::SetOsobaDataFromDataBaseRecord(const QString& DaneOsoby, TKogoDanePIT Kogo) {
    IDataTransferSet* set = CustomDataTransferSet();
    TIntfPtr<IPodatnik> p = set ? set->GetPodatnik(Kogo) : nullptr;
    if (!p) return;
    QString text = DaneOsoby;
    // Both kinds of line ending are accepted, and without this the split would leave a carriage
    // return at the end of each line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString nip = LineValue(lines, "NIP");
    // A NIP that fails its check is ignored and the PESEL line is used; when that is missing too,
    // the number is cleared.
    SetItemText(p.Get(), 1, CheckNIP(nip) ? nip : LineValue(lines, "PESEL"));
    SetItemText(p.Get(), kRowImie, LineValue(lines, "IMIE"));
    SetItemText(p.Get(), kRowNazwisko, LineValue(lines, "NAZWISKO"));
    if (TIntfPtr<IDataTransferDate> d = p->GetDataUrodzenia()) {
        QDate date;
        // The text must be in the format used for writing, hence the same settings on both sides.
        // A missing or unreadable date clears the value.
        if (TryStrToDate(LineValue(lines, "DATAURODZENIA"), date, CalcFormatSettings()))
            d->SetAsDate(double(kDateBase.daysTo(date)));
        else
            d->SetIsEmpty(true);
    }
    for (int i = 0; i < 10; ++i)
        SetItemText(p.Get(), kRowAdres + i, LineValue(lines, kAdresNames[i]));
}
