/*
 * Supplies the shared helpers that the year's form rules are built from: box-path lookups,
 * captions, e-filing names and the choice of the data form behind a new instance. The rule tables
 * and the box sets hold upper-cased paths, and a lookup has to bring its path to the same case
 * before it can match. Field readers go through one null-tolerant item search, so a missing form
 * or box yields an empty result instead of a crash. FindTopForm asks the settlement's set for a
 * form, while FindAnnexForm first recognises the owner's interface, settles the person and index,
 * and then asks the owner. Both look up without creating while the settlement is being loaded from
 * the calculation, and both refuse a form its collection already shows.
 */
#include "settlement/rules_2022.h"
#include "settlement/value_text.h"

#include "calc/framework/identifier_checks.h"
#include "transfer/year/data_transfer_set.h"
#include "transfer/year/year_wrappers.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <vector>

// ---------------------------------------------------------------- shared helpers

QString CurrencyToText2022(Currency Value, const TFormatSettings& Settings) {
    // Two decimals and number grouping are fixed here; the separators come from Settings, so the
    // caller decides them and not the system locale.
    return CurrToStrF(Value, ffNumber, 2, Settings);
}

// A version 5 UUID is computed from its input, so the same form symbol and block name give the
// same ID on every run. Changing the namespace, the slash or the spelling of either name changes
// the ID and loses whatever was stored under the old one. The slash also keeps the pairs "AB", "C"
// and "A", "BC" apart.
QString FieldOrderBlockID(const QString& FormSymbol, const QString& BlockName) {
    static const QUuid ns = QUuid::fromString(u"{6D1F4C2A-9B3E-5A70-8C41-2E7B9D0A5F13}");
    return QUuid::createUuidV5(ns, FormSymbol + u'/' + BlockName).toString(QUuid::WithoutBraces).toUpper();
}

// A 36-character ID loses its four hyphens, so the name is "FO" followed by 32 upper-case hex
// digits.
QString FieldOrderResourceName(const QString& BlockID) {
    QString id = BlockID;
    id.remove(u'-');
    return QStringLiteral("FO") + id.toUpper();
}

namespace rules_2022 {

// The sets are read for every box a settlement saves: an ASCII path (nearly all are) is upper-cased here,
// as QString::toUpper does it, into the thread's own buffer instead of a new text through the full case
// tables.
bool In(const TBoxSet& Set, const QString& Analytic) {
    if (Set.isEmpty()) return false;
    const qsizetype n = Analytic.size();
    const char16_t* p = QStringView(Analytic).utf16();
    // The buffer keeps its memory from call to call, and being per thread it needs no lock. The
    // set only compares against it, so the next call may overwrite it.
    thread_local QString upper;
    upper.resize(n);
    auto* out = reinterpret_cast<char16_t*>(upper.data());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        // One character outside ASCII drops the half-filled buffer and upper-cases the whole path
        // through Qt, because such a letter may need the case tables or even change the length of
        // the text.
        if (c >= 0x80) return Set.contains(Analytic.toUpper());
        // For example 'a' is 97 and becomes 65, 'A'; digits, dots and upper-case letters pass
        // unchanged.
        out[i] = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    }
    return Set.contains(upper);
}

// The pattern is anchored at both ends and allows exactly one segment of letters and digits before
// the identity node. "PIT37.DaneIdentyfikacyjneOsobyFizycznej.Nazwisko.Tekst" matches, while the
// same path with a further node in front does not.
bool PersonIdentityBox(const QString& Analytic) {
    static const QRegularExpression box(
        QStringLiteral("^[A-Z0-9]+\\.DaneIdentyfikacyjneOsobyFizycznej\\.(NumerID\\.Tekst|Nazwisko\\.Tekst|"
                       "Imie\\.Tekst|DataUr\\.Data)$"),
        QRegularExpression::CaseInsensitiveOption);
    return box.match(Analytic).hasMatch();
}

// Keys are upper-cased because In compares with an upper-cased path. Root is glued on as it
// stands, so it must bring its own closing dot.
TBoxSet Boxes(std::initializer_list<const char*> Paths, const QString& Root) {
    TBoxSet s;
    for (const char* p : Paths)
        s.insert((Root + QString::fromUtf8(p)).toUpper());
    return s;
}

// Both ends are included: "A.%1.B" from 1 to 3 gives A.1.B, A.2.B and A.3.B. When From is greater
// than To the set is empty.
TBoxSet Rows(const QString& Pattern, int From, int To) {
    TBoxSet s;
    for (int n = From; n <= To; ++n)
        s.insert(Pattern.arg(n).toUpper());
    return s;
}

// A null form or an empty path gives an empty pointer, so callers need to test only the result.
TIntfPtr<IDataTransferItem> Item(IDataTransferForm* Form, const QString& Analytic) {
    if (!Form || Analytic.isEmpty()) return {};
    return Form->FindItemByAnalytic(Analytic);
}

// An empty box counts as not ticked, and emptiness is tested before the value is read as a bool.
bool Ticked(IDataTransferForm* Form, const QString& Analytic) {
    auto item = Item(Form, Analytic);
    return item && !item->GetIsEmpty() && item->GetAsBool();
}

QString FieldText(IDataTransferForm* Form, const QString& Analytic) {
    auto item = Item(Form, Analytic);
    // The value alone: the item's text form carries its field number before "=".
    return item ? GetItemValueText(item.Get()) : QString();
}

TCurrencyRecord FieldCurrency(IDataTransferForm* Form, const QString& Analytic) {
    TCurrencyRecord r;
    // The record is marked as not empty even when the box is missing or holds another data type;
    // only a currency item sets Value.
    r.FEmpty = false;
    auto item = Item(Form, Analytic);
    if (item && item->DataType() == dtt_Currency) r.Value = item->GetAsCurr();
    return r;
}

// Lets a number typed with separators be checked: "123-456-78-90" becomes "1234567890". Other
// characters stay and are left for the check to judge.
QString Stripped(const QString& Value) {
    QString v = Value;
    v.remove(u'-');
    v.remove(u' ');
    return v;
}
bool NotPESEL(const QString& Value) {
    return !CheckPESEL(Stripped(Value));
}
bool NotNIP(const QString& Value) {
    return !CheckNIP(Stripped(Value));
}

// Returns 0 for an instance without a settlement, which matches neither 3 nor 4 in the caption
// functions and so leads to their default branch.
int Rodzaj(const TPITFormul* Formul) {
    const TRozliczenie* r = Formul->Rozliczenie();
    return r ? int(r->RodzajRozliczenia()) : 0;
}

// An empty word returns the bare caption, without a trailing space.
QString Append(const TPITFormul* Formul, const QString& Word) {
    const QString c = Formul->FormulName().Caption;
    return Word.isEmpty() ? c : c + u' ' + Word;
}

// The person is named only in kinds 3 and 4; in the others the caption stands alone.
QString CaptionA(const TPITFormul* Formul) {
    const int k = Rodzaj(Formul);
    return Append(Formul, k == 3 || k == 4 ? KogoToText(Formul->Kogo()) : QString());
}

// Differs from CaptionA in kind 3, where the form is marked as joint instead of carrying a
// person's name.
QString CaptionB(const TPITFormul* Formul) {
    const int k = Rodzaj(Formul);
    return Append(Formul, k == 4   ? KogoToText(Formul->Kogo())
                          : k == 3 ? QStringLiteral("wspólny")
                                   : QString());
}

// An annex follows its owner: in kind 3 it is called joint only under a PIT-36 or PIT-37 instance.
// The casts accept a null owner and give null, so a form without an owner gets its person's name.
QString CaptionC(const TPITFormul* Formul) {
    TPITFormul* owner = Formul->OwnerFormul();
    if (Rodzaj(Formul) == 3 && (dynamic_cast<TPIT36_2022*>(owner) || dynamic_cast<TPIT37_2022*>(owner)))
        return Append(Formul, QStringLiteral("wspólny"));
    return Append(Formul, KogoToText(Formul->Kogo()));
}

QString EFilingDIGXName(const TPITFormul* Formul) {
    return EFilingName(TRyco_2022(Formul->FormulName().Index)).Symbol + QStringLiteral(".digx");
}

// AliasOfSymbol decides whether the alias is built from the form's own symbol or from its family
// name. Record.Symbol must be filled before the alias, since the alias call may read it.
void StandardSendName(TPITFormul* Formul, TFormulSendNameRecord& Record, const QString& ParentSymbol,
                      bool ZExists, bool AliasOfSymbol) {
    const TEFilingName n = EFilingName(TRyco_2022(Formul->FormulName().Index));
    Record.Symbol = n.Symbol;
    Record.Alias =
        Formul->GetAliasByPITSymbol(AliasOfSymbol ? Record.Symbol : n.Family, ParentSymbol, ZExists);
    Record.Caption = Formul->GetCaption();
}

QString FirstMessageContaining(IDataTransferItem* Item, const QString& Part);

// The KRS box has priority: the amount box is examined only when the first has no matching
// message. The result is empty when neither box has one.
QString OPPMessageText(TPITFormul* Formul, const QString& KRSAnalytic, const QString& AmountAnalytic) {
    IDataTransferForm* form = Formul->DataTransferForm();
    auto krs = Item(form, KRSAnalytic);
    if (krs) {
        // The search is for an exact, case-sensitive fragment, so this literal must keep step with
        // the wording of the calculation's message; a changed letter makes the message go unfound.
        const QString m = FirstMessageContaining(
            krs.Get(), QStringLiteral("Wykorzystaj prawo do wskazania organizacji pożytku publicznego, "
                                      "której Urząd Skarbowy przekaże 1% "
                                      "podatku! Dla OPP możesz przeznaczyć"));
        if (!m.isEmpty()) return m;
    }
    auto amount = Item(form, AmountAnalytic);
    if (amount) {
        const QString m = FirstMessageContaining(
            amount.Get(), QStringLiteral("Możesz przekazać dla organizacji pożytku publicznego kwotę "));
        if (!m.isEmpty()) {
            TFormatSettings fs;
            fs.DecimalSeparator = u',';
            fs.ThousandSeparator = u' ';
            fs.CurrencyString = QStringLiteral("zł");
            return QStringLiteral("Wnioskowana kwota to: ") +
                   CurrToStrF(amount->GetAsCurr(), ffCurrency, 2, fs) + QStringLiteral("\r\n") + m;
        }
    }
    return {};
}

// Messages are tried in index order and the first hit is returned whole, not just the part
// searched for. Item must not be null, which the callers test beforehand.
QString FirstMessageContaining(IDataTransferItem* Item, const QString& Part) {
    for (int i = 0, n = Item->ErrorCount(); i < n; ++i) {
        auto e = Item->GetError(i);
        if (e && e->GetText().contains(Part)) return e->GetText();
    }
    return {};
}

// Keys are stored upper-cased, so a reader must look up an upper-cased path. Returning the object
// lets the rules be chained.
TFormRules& TFormRules::Lst(std::initializer_list<const char*> Paths, TListType Type, const QString& Root) {
    for (const char* p : Paths)
        Lists.insert((Root + QString::fromUtf8(p)).toUpper(), Type);
    return *this;
}

TFormRules& TFormRules::LstRows(const QString& Pattern, int From, int To, TListType Type) {
    for (int n = From; n <= To; ++n)
        Lists.insert(Pattern.arg(n).toUpper(), Type);
    return *this;
}

// Unlike the keys in Lists, the paths of a group keep their case and the order in which they were
// given.
TFormRules& TFormRules::Group(std::initializer_list<const char*> Paths, const QString& Root) {
    QStringList g;
    for (const char* p : Paths)
        g << Root + QString::fromUtf8(p);
    Groups.push_back(g);
    return *this;
}

TFormRules& TFormRules::Address(const QString& Node, bool WithGroup) {
    // A node may be given with or without its closing dot; both spellings lead to the same keys.
    const QString n = Node.endsWith(u'.') ? Node : Node + u'.';
    Lst({"Kraj.Tekst"}, ltKraj, n).Lst({"Wojewodztwo.Tekst"}, ltWojewodztwo, n);
    Lst({"Powiat.Tekst"}, ltPowiat, n).Lst({"Gmina.Tekst"}, ltGmina, n);
    if (WithGroup) Group({"Kraj.Tekst", "Wojewodztwo.Tekst", "Powiat.Tekst", "Gmina.Tekst"}, n);
    return *this;
}

} // namespace rules_2022

namespace rules_2022 {

// A plain function for each interface, so that its address fits into the table of OwnerSupports.
template <class I> bool Has(IDataTransferForm* Form) {
    return bool(Supports<I>(Form));
}

// The pointer a query gives is of the asked interface, so the check goes through its type.
bool OwnerSupports(IDataTransferForm* Form, const QUuid& IID) {
    using TCheck = bool (*)(IDataTransferForm*);
    // An interface absent from this table counts as unsupported even if the form has it. A new
    // owner type named in a call to FindAnnexForm therefore needs a row here, or no annex form
    // will be found for it.
    static const std::vector<std::pair<QUuid, TCheck>> checks{
        {IDataTransferPITSkala::IID, Has<IDataTransferPITSkala>},
        {IDataTransferPIT36L::IID, Has<IDataTransferPIT36L>},
        {IDataTransferPIT38::IID, Has<IDataTransferPIT38>},
        {IDataTransferPIT39::IID, Has<IDataTransferPIT39>},
        {IDataTransferPIT28::IID, Has<IDataTransferPIT28>},
        {IDataTransferPITCFC::IID, Has<IDataTransferPITCFC>},
        {IDataTransferPIT16A::IID, Has<IDataTransferPIT16A>},
        {IDataTransferZAP3::IID, Has<IDataTransferZAP3>},
        {IDataTransferPITOP::IID, Has<IDataTransferPITOP>},
        {IDataTransferNIP7::IID, Has<IDataTransferNIP7>},
        {IDataTransferDSF1::IID, Has<IDataTransferDSF1>},
        {IDataTransferAPAP::IID, Has<IDataTransferAPAP>},
        {IDataTransferPITCSR::IID, Has<IDataTransferPITCSR>},
        {IDataTransferPITRB::IID, Has<IDataTransferPITRB>},
        {IDataTransferPITDZ::IID, Has<IDataTransferPITDZ>},
        {IDataTransferSSER::IID, Has<IDataTransferSSER>},
        {IDataTransferPIT11::IID, Has<IDataTransferPIT11>}};
    if (!Form) return false;
    for (const auto& [id, check] : checks)
        if (id == IID) return check(Form);
    return false;
}

// True for the first instance of its person in collection order. With the persons taxpayer,
// spouse, spouse, the instances at 0 and 1 are first and the one at 2 is not. An instance outside
// a collection, or whose person is not in it yet, also counts as first.
bool FirstOfPerson(const TPITFormul* Formul) {
    TFormulCollection* c = Formul->OwnerFormulCollection();
    if (!c) return true;
    for (int i = 0; i < c->Count(); ++i)
        if (c->Get(i)->Kogo() == Formul->Kogo()) return c->Get(i) == Formul;
    return true;
}

// The mirror of FirstOfPerson, searching from the end: in the same example the instances at 0 and
// 2 are last.
bool LastOfPerson(const TPITFormul* Formul) {
    TFormulCollection* c = Formul->OwnerFormulCollection();
    if (!c) return true;
    for (int i = c->Count() - 1; i >= 0; --i)
        if (c->Get(i)->Kogo() == Formul->Kogo()) return c->Get(i) == Formul;
    return true;
}

bool OwnerIsS(const TPITFormul* Formul) {
    TPITFormul* owner = Formul->OwnerFormul();
    return owner && owner->DataTransferForm() && owner->DataTransferForm()->GetSTypeFormul();
}

// An owner without a data form is handled too, as Ticked accepts null and answers false.
bool OwnerTicked(const TPITFormul* Formul, const QString& Analytic) {
    TPITFormul* owner = Formul->OwnerFormul();
    return owner && Ticked(owner->DataTransferForm(), Analytic);
}

// Gives the first collection of the kind directly under this instance, without descending further;
// null when there is none.
TFormulCollection* CollectionOfKind(TPITFormul* Formul, TRyco_2022 Kind) {
    if (!Formul || !Formul->HasFormulCollections()) return nullptr;
    TFormulCollections& cs = Formul->FormulCollections();
    for (int i = 0; i < cs.Count(); ++i)
        if (cs.Items(i)->FormulName().Index == int(Kind)) return cs.Items(i);
    return nullptr;
}

// The annex getters of the owners whose wrapper has no kind-based access.
TIntfPtr<IDataTransferForm> PlainFormGetter(IDataTransferForm* Owner, TRyco_2022 Kind, int Index, bool Create,
                                            TUSPRodzajPowiazan Variant) {
    // Brings the differing wrapper types to the one interface type that the function returns.
    auto up = [](auto p) { return TIntfPtr<IDataTransferForm>(p.Get()); };
    switch (Kind) {
    case UPO:
        // The first interface the owner supports decides: its answer is returned even if empty,
        // and the following ones are not tried.
        if (auto o = Supports<IDataTransferPITOP>(Owner)) return up(o->GetDataTransferUPOA(Index, Create));
        if (auto o = Supports<IDataTransferNIP7>(Owner)) return up(o->GetDataTransferUPOA(Index, Create));
        if (auto o = Supports<IDataTransferDSF1>(Owner)) return up(o->GetDataTransferUPOA(Index, Create));
        if (auto o = Supports<IDataTransferAPAP>(Owner)) return up(o->GetDataTransferUPOA(Index, Create));
        if (auto o = Supports<IDataTransferPITDZ>(Owner)) return up(o->GetDataTransferUPOA(Index, Create));
        break;
    case ORDZU:
        if (auto o = Supports<IDataTransferDSF1>(Owner)) return up(o->GetDataTransferORDZU(Index, Create));
        if (auto o = Supports<IDataTransferPITDZ>(Owner)) return up(o->GetDataTransferORDZU(Index, Create));
        break;
    // Both slip kinds share one getter, and only Variant tells them apart.
    case USPW1:
    case USPW2:
        if (auto o = Supports<IDataTransferDSF1>(Owner))
            return up(o->GetDataTransferUSPW(Index, Create, Variant));
        break;
    case APAPZ:
        if (auto o = Supports<IDataTransferAPAP>(Owner)) return up(o->GetDataTransferAPAP(Index, Create));
        break;
    case PITDZZ:
        if (auto o = Supports<IDataTransferPITDZ>(Owner)) return up(o->GetDataTransferPITDZ(Index, Create));
        break;
    case NIP7B2_5:
        if (auto o = Supports<IDataTransferNIP7>(Owner))
            return up(o->GetDataTransferNIP7IdZagr(Index, Create));
        break;
    case NIP7C3_5:
        if (auto o = Supports<IDataTransferNIP7>(Owner))
            return up(o->GetDataTransferNIP7AdrDzial(Index, Create));
        break;
    case NIP7D2_5:
        if (auto o = Supports<IDataTransferNIP7>(Owner))
            return up(o->GetDataTransferNIP7RachDzial(Index, Create));
        break;
    case PITR_21:
        if (auto o = Supports<IDataTransferPIT11>(Owner)) return up(o->GetDataTransferPITR(Index, Create));
        break;
    case PITCFI:
        if (auto o = Supports<IDataTransferPITCFC>(Owner)) return up(o->GetDataTransferCFI(Index, Create));
        break;
    default:
        break;
    }
    return {};
}

// Finds the set's data form for a new top-level instance. The pointer returned is borrowed: the
// local reference ends with this call, and the form belongs to the set. Null means that there is
// no set, no form, or that the form is already shown.
IDataTransferForm* FindTopForm(TFormulCollection* Collection, TKogoDanePIT Kogo) {
    TRozliczenie* r = Collection->Rozliczenie();
    IDataTransferSet* set = r ? r->CustomDataTransferSet() : nullptr;
    if (!set) return nullptr;
    // The number of instances the person already has serves as the next zero-based index: with two
    // present, the new one asks for index 2.
    const int i = Collection->GetCountKogoDanePIT(Kogo);
    // False while loading from the calculation, so that loading picks up the forms present and
    // does not add new ones to the set.
    const bool c = !r->LoadingFromCalc();
    // A joint return is the taxpayer's form whoever asks.
    const TKogoDanePIT joint = r->RodzajRozliczenia() == rrMalzonkowRazem ? kogo_podatnika : Kogo;
    auto up = [](auto p) { return TIntfPtr<IDataTransferForm>(p.Get()); };
    TIntfPtr<IDataTransferForm> form;
    switch (Collection->FormulName().Index) {
    case PIT37:
        form = up(set->GetPITSkala(joint, c, rp_PIT37));
        break;
    case PIT36:
        form = up(set->GetPITSkala(joint, c, rp_PIT36));
        break;
    case PIT36S:
        form = up(set->GetPITSkala(joint, c, rp_PIT36S));
        break;
    // From here on the person asked for is used even in a joint settlement; only the three kinds
    // above go to the taxpayer.
    case PIT36L:
        form = up(set->GetPIT36L(Kogo, c));
        break;
    case PIT36LS:
        form = up(set->GetPIT36LS(Kogo, c));
        break;
    case PIT38:
        form = up(set->GetPIT38(Kogo, c));
        break;
    case PIT39:
        form = up(set->GetPIT39(Kogo, c));
        break;
    case PIT28:
        form = up(set->GetPIT28(Kogo, c));
        break;
    case PIT28S:
        form = up(set->GetPIT28S(Kogo, c));
        break;
    case PIT16A:
        form = up(set->GetPIT16A(Kogo, c));
        break;
    case PITCFC:
        form = up(set->GetPITCFC(Kogo, i, c));
        break;
    case ZAP3:
        form = up(set->GetZAP3(Kogo, c));
        break;
    case NIP7:
        form = up(set->GetNIP7(Kogo, c));
        break;
    case DSF1:
        form = up(set->GetDSF1(Kogo, i, c));
        break;
    case APAP:
        form = up(set->GetAPAP(Kogo, i, c));
        break;
    case PITCSR:
        form = up(set->GetPITCSR(Kogo, c));
        break;
    case PITRB:
        form = up(set->GetPITRB(Kogo, c));
        break;
    case PITDZ:
        form = up(set->GetPITDZ(Kogo, c));
        break;
    case PITOP:
        form = up(set->GetPITOP(Kogo, i, c));
        break;
    case PITOPBIS:
        form = up(set->GetPITOPBIS(i, c));
        break;
    case PIT11_28:
        form = up(set->GetPIT11_28(Kogo, i, c));
        break;
    case PIT11_29:
        form = up(set->GetPIT11_29(Kogo, i, c));
        break;
    case PITR_21:
        form = up(set->GetPITR_21(Kogo, i, c));
        break;
    case PIT40A11A_21:
        form = up(set->GetPIT40A11A(Kogo, i, c));
        break;
    case PIT8C_11:
        form = up(set->GetPIT8C(Kogo, i, c));
        break;
    default:
        return TPITFormul::FindFormForNewInstance(Collection, Kogo);
    }
    // Kinds asked for without an index can give the form that is already on display, so a second
    // instance over the same data is refused here.
    if (!form || Collection->DataTransferFormExistsInCollection(form.Get())) return nullptr;
    return form.Get();
}

// Finds the owner's data form for a new annex and reports in Kogo whose annex it is. Kogo is
// written only once a listed owner interface has been recognised; the earlier exits leave it as
// the caller set it.
IDataTransferForm* FindAnnexForm(TFormulCollection* Collection, TKogoDanePIT Asked,
                                 std::initializer_list<QUuid> Owners, TPersonRule Rule, TKogoDanePIT& Kogo,
                                 int Slip) {
    TPITFormul* owner = Collection->OwnerFormul();
    TRozliczenie* r = Collection->Rozliczenie();
    if (!owner || !r || !owner->DataTransferForm()) return nullptr;
    IDataTransferForm* of = owner->DataTransferForm();
    const QUuid* found = nullptr;
    for (const QUuid& id : Owners)
        if (OwnerSupports(of, id)) {
            // The order of Owners is the order of preference. The pointer leads into the caller's
            // list, which lives until this call returns.
            found = &id;
            break;
        }
    if (!found) return nullptr;
    // The owner's person is the default, and only an owner of the PITSkala interface can depart
    // from it below.
    Kogo = owner->Kogo();
    if (*found == IDataTransferPITSkala::IID) {
        if (Rule == prSameOnly && Asked != owner->Kogo()) return nullptr;
        // With prAsked the person asked for always wins; with prK only in a joint settlement.
        // Asking for the spouse under the taxpayer's form with prK thus gives the spouse there,
        // and the taxpayer in the other kinds.
        if (Rule == prAsked || (Rule == prK && r->RodzajRozliczenia() == rrMalzonkowRazem)) Kogo = Asked;
    }
    // Counted only after the person is settled, as the count depends on it. For a new slip the
    // other kind is added below: one USPW1 and two USPW2 of the person give a new USPW1 the index
    // 1 + 2 = 3. While loading, the index stays within its own kind.
    int index = Collection->GetCountKogoDanePIT(Kogo);
    const bool create = !r->LoadingFromCalc();
    const auto kind = TRyco_2022(Collection->FormulName().Index);
    // Both slips stand in one list of the owner's data: a new one goes after those of the other kind, or
    // it would take the other's (as one slip changed for the other does, while both are there).
    if (Slip && create)
        if (TFormulCollection* other = CollectionOfKind(owner, kind == USPW1 ? USPW2 : USPW1))
            index += other->GetCountKogoDanePIT(Kogo);
    const TUSPRodzajPowiazan variant = Slip == 1 ? urpUsp1 : Slip == 2 ? urpUsp2 : urpUspDefault;
    TIntfPtr<IDataTransferForm> form;
    if (auto pit = Supports<IDataTransferPITForm>(of)) {
        const bool skala = *found == IDataTransferPITSkala::IID;
        // Slips are told apart by variant and annexes of a PITSkala owner by person; for the
        // remaining owners the index alone is enough.
        form = Slip    ? pit->GetPIT(kind, index, create, variant)
               : skala ? pit->GetPIT(kind, Kogo, index, create)
                       : pit->GetPIT(kind, index, create, urpUspDefault);
    }
    // Owners whose annexes the kind-based access does not reach (APA-P, NIP-7 parts ...).
    if (!form) form = PlainFormGetter(of, kind, index, create, variant);
    if (!form || Collection->DataTransferFormExistsInCollection(form.Get())) return nullptr;
    return form.Get();
}

} // namespace rules_2022
